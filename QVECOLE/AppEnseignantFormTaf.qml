import QtQuick
import QVECOLE
import "js/enseignant/notes.js" as Notes
import "js/valeurs.js" as Valeurs

// The homework form of the teacher's drawer: date, class, subject, task and description. It
// saves through the teacher work area's exchange and has the area reload its list.
MyScrollView {
    id: flicktaf

    required property AppEnseignantZone zone
    // The drawer's "Appliquer", held while a save is out.
    required property Item boutonAppliquer
    // The width animation of the drawer's fields.
    property int duration: 500

    property alias formtaf: formtaf
    property alias fieldDatetaf: fieldDatetaf
    property alias idClsTaf: idClsTaf
    property alias idMtretaf: idMtretaf
    property alias tache: tache
    property alias descriptiontaf: descriptiontaf
    property alias idTaf: idTaf

    // Shows a row of the list for editing; its subject is chosen when the subjects arrive. A
    // homework names its class and subject by their ids when the server gives them, else by
    // their names, which two entries may share: a class or subject not found once is left
    // empty and marked, never replaced by another entry.
    function remplir(taf) {
        fieldDatetaf.text = Notes.dateEnFrancais(taf.date)
        idClsTaf.choisirEntree(Valeurs.texte(taf.idclasse), Valeurs.texte(taf.nomclasse))
        tache.currentIndex = Math.max(0, tache.find(taf.tache))
        descriptiontaf.text = taf.description
        idTaf.text = taf.idtaf
        idMtretaf.tmp = { "id": Valeurs.texte(taf.idmatiere), "matiere": Valeurs.texte(taf.matiere) }
        flicktaf.zone.appEnseignantMatieres()
    }

    function dateTafChoisie() {
        if (Field.isSuperieurToDay("/", fieldDatetaf.text, "fr"))
            fieldDatetaf.text = flicktaf.zone.aujourdhui()
    }

    function enrTaf() {
        const dateOk = Notes.dateEnAnglais(fieldDatetaf.text) !== ""
        fieldDatetaf.indication = dateOk ? "" : "Date incorrecte"
        const ligne = flicktaf.zone.classeDe(idClsTaf)
        idClsTaf.indication = ligne ? "" : "Champs obligatoire"
        const matiereOk = Valeurs.texte(idMtretaf.currentText) !== ""
        idMtretaf.indication = matiereOk ? "" : "Champs obligatoire"
        const descriptionOk = Valeurs.texte(descriptiontaf.text).trim() !== ""
        descriptiontaf.indication = descriptionOk ? "" : "Champs obligatoire"
        if (!dateOk || !ligne || !matiereOk || !descriptionOk) {
            SessionCourante.setMessage("Veuillez renseigner correctement les champs.", "Erreur")
            return
        }
        flicktaf.zone.echange.envoyer({
            "endpoint": "enrTaf", "cle": "enrTaf", "attente": false, "bouton": flicktaf.boutonAppliquer, "info": true,
            "champs": Notes.champsTaf({ "idTaf": idTaf.text, "date": fieldDatetaf.text, "idMatiere": idMtretaf.currentValue,
                                        "tache": tache.currentText, "description": descriptiontaf.text,
                                        "idClasse": ligne.id }, flicktaf.zone.contexte()),
            "quandSucces": () => {
                flicktaf.zone.appEnseignantsTaf()
                flicktaf.zone.viderTiroir(2)
            },
            // The list shows whether the homework is there; the drawer keeps what was typed.
            "recharger": () => flicktaf.zone.appEnseignantsTaf()
        })
    }

    function viderTaf() {
        fieldDatetaf.text = flicktaf.zone.aujourdhui()
        tache.currentIndex = 0
        idMtretaf.tmp = null
        idMtretaf.currentIndex = 0
        descriptiontaf.text = ""
        idTaf.text = ""
        idClsTaf.currentIndex = 0
        for (const champ of [fieldDatetaf, idClsTaf, idMtretaf, descriptiontaf])
            champ.indication = ""
    }

    // What the drawer asks of the page it shows.
    function vider() {
        viderTaf()
    }
    function appliquer() {
        enrTaf()
    }
    function peutAppliquer() {
        return tache.currentText !== ""
    }

    Column {
        id: formtaf
        objectName: "formtaf"
        width: Math.max(280, flicktaf.availableWidth - 10)
        topPadding: 10
        spacing: 3

        MyField_v2 {
            id: fieldDatetaf
            objectName: "fieldDatetaf"
            x: 5
            width: parent.width - 5
            Behavior on width { NumberAnimation { duration: flicktaf.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears(2023) })
            onInputready: text = flicktaf.zone.aujourdhui()
            onDateEdited: flicktaf.dateTafChoisie()
        }
        MyField_v2 {
            id: idClsTaf
            objectName: "idClsTaf"
            x: 5
            width: parent.width - 5
            Behavior on width { NumberAnimation { duration: flicktaf.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
            onInputready: flicktaf.zone.remplirClasses(idClsTaf)
        }
        MyField_v2 {
            id: idMtretaf
            objectName: "idMtretaf"
            // The edited homework's subject ({ id, matiere }), chosen once when the subjects
            // arrive; later replies keep the user's choice.
            property var tmp: null
            x: 5
            width: parent.width - 5
            Behavior on width { NumberAnimation { duration: flicktaf.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
            onInputready: {
                input.editable = false
                input.textRole = "matiere"
                input.valueRole = "id"
            }
        }
        MyField_v2 {
            id: tache
            objectName: "tache"
            width: parent.width
            Behavior on width { NumberAnimation { duration: flicktaf.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "TÂCHE", "type": "textinput2", "height": 36 })
            onInputready: {
                input.editable = false
                input.suggestions = ["", "EXERCICE", "DEVOIR"]
            }
        }
        MyField_v2 {
            id: descriptiontaf
            objectName: "descriptiontaf"
            width: parent.width
            Behavior on width { NumberAnimation { duration: flicktaf.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "DESCRIPTION", "type": "textedit", "height": 150 })
        }
        Text { id: idTaf; objectName: "idTaf"; visible: false; textFormat: Text.PlainText }

        Connections {
            target: idClsTaf.input
            ignoreUnknownSignals: true
            function onActivated(index) { flicktaf.zone.appEnseignantMatieres() }
        }
        Connections {
            target: flicktaf.zone
            function onLstClassesChanged() { flicktaf.zone.remplirClasses(idClsTaf) }
            function onTafAEditer(taf) { flicktaf.remplir(taf) }
            function onMatieresRecues(sousPage, liste, cycle) {
                if (sousPage !== 2)
                    return
                flicktaf.zone.remplirMatieres(idMtretaf, liste)
                const attendue = idMtretaf.tmp
                idMtretaf.tmp = null
                if (attendue)
                    idMtretaf.choisirEntree(attendue.id, attendue.matiere)
            }
        }
        Binding {
            target: flicktaf.zone
            property: "indexClasseTaf"
            value: idClsTaf.currentIndex
        }
    }
}

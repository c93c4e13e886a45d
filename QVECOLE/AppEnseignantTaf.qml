import QtQuick
import "js/apres.js" as Apres
import QVECOLE
import "js/enseignant/notes.js" as Notes
import "js/valeurs.js" as Valeurs

// The teacher's homework list ("T.A.F"): reloaded when the tab is chosen or a form asks; a row
// is edited in the work area's drawer, or deleted after the work area's question.
Item {
    id: pageTaf
    objectName: "pageTaf"

    required property AppEnseignantZone zone

    property alias tableTaf: tableTaf

    function appEnseignantsTaf() {
        tableTaf.model.clear()
        pageTaf.zone.echange.envoyer({
            "endpoint": "appEnseignantsTaf", "cle": "taf", "liste": true, "table": tableTaf,
            "champs": Notes.champsListeTaf(pageTaf.zone.contexte())
        })
    }

    function tafChoisi() {
        const position = tableTaf.view.currentIndex
        if (position < 0)
            return null
        const ligne = tableTaf.sourceRow(position)
        return ligne < 0 ? null : tableTaf.model.get(ligne)
    }

    function editerTaf() {
        const t = tafChoisi()
        if (!t)
            return
        // The class and the subject by their ids too, when the server gives them: two classes or
        // subjects may share a name.
        const taf = { "idtaf": Valeurs.texte(t.idtaf), "date": Valeurs.texte(t.date), "nomclasse": Valeurs.texte(t.nomclasse),
                      "idclasse": Valeurs.texte(t.idclasse), "matiere": Valeurs.texte(t.matiere), "idmatiere": Valeurs.texte(t.idmatiere),
                      "tache": Valeurs.texte(t.tache), "description": Valeurs.texte(t.description) }
        pageTaf.zone.editerTaf(taf)
    }

    function supprimerTaf() {
        const t = tafChoisi()
        if (!t || Valeurs.texte(t.idtaf) === "")
            return
        pageTaf.zone.demanderSuppression((id) => Apres.plusTard(() => pageTaf.rmvTaf(id), pageTaf), Valeurs.texte(t.idtaf))
    }

    function rmvTaf(idtaf) {
        const id = Valeurs.texte(idtaf)
        if (id === "")
            return
        pageTaf.zone.echange.envoyer({
            "endpoint": "rmvTaf", "cle": "rmvTaf", "champs": Notes.champsRmvTaf(id, pageTaf.zone.contexte()), "capture": id,
            "quandSucces": (e, idSupprime) => {
                for (let i = tableTaf.model.count - 1; i >= 0; --i) {
                    if (Valeurs.texte(tableTaf.model.get(i).idtaf) === idSupprime)
                        tableTaf.model.remove(i)
                }
            },
            "recharger": () => pageTaf.appEnseignantsTaf()
        })
    }

    Connections {
        target: pageTaf.zone
        function onTafsARecharger() { pageTaf.appEnseignantsTaf() }
    }

    MyTable_v3 {
        id: tableTaf
        objectName: "tableTaf"

        y: 10
        width: parent.width
        height: parent.height - 10
        clip: true
        fontname: pageTaf.zone.coquille.police.name
        // "Actualiser" as its icon alone on a narrow list.
        reloadIconeSeule: width < 600
        titre: ""
        myheader: [
            { "nom": "date", "texte": "DATE", "min": 150, "max": 0.15, "order": false },
            { "nom": "classe", "texte": "CLASSE", "min": 200, "max": 0.20, "order": false },
            { "nom": "matiere", "texte": "MATIERE", "min": 200, "max": 0.25, "order": false },
            { "nom": "tache", "texte": "TACHE", "min": 300, "max": 0.40, "order": false }
        ]
        btnprint.visible: false
        btnedit.visible: view.currentIndex >= 0
        btnsupp.visible: view.currentIndex >= 0
        onEdit: pageTaf.editerTaf()
        onReload: Apres.plusTard(() => { tableTaf.forceActiveFocus(); pageTaf.appEnseignantsTaf() }, pageTaf)
        Component.onCompleted: view.currentIndex = -1
        Behavior on width { NumberAnimation { duration: pageTaf.zone.duration; easing.type: Easing.OutQuad } }
    }
    Connections {
        target: tableTaf.btnadd
        function onClicked() { pageTaf.zone.ouvrirTiroir(2) }
    }
    Connections {
        target: tableTaf.btnsupp
        function onClicked() { pageTaf.supprimerTaf() }
    }
}

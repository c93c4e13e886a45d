// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import "js/apres.js" as Apres
import QVECOLE
import "js/enseignant/notes.js" as Notes
import "js/valeurs.js" as Valeurs

// The teacher's homework list ("T.A.F"): reloaded when the tab is chosen; a row is edited in
// the drawer of `cadre`, the teacher work area, or deleted after the question.
Item {
    id: pageTaf

    required property var cadre

    property alias tableTaf: tableTaf

    function appEnseignantsTaf() {
        tableTaf.model.clear()
        cadre.echange.envoyer({
            "endpoint": "appEnseignantsTaf", "cle": "taf", "liste": true, "table": tableTaf,
            "champs": Notes.champsListeTaf(cadre.contexte())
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
        const taf = { "idtaf": Valeurs.texte(t.idtaf), "date": Valeurs.texte(t.date), "nomclasse": Valeurs.texte(t.nomclasse),
                      "matiere": Valeurs.texte(t.matiere), "tache": Valeurs.texte(t.tache), "description": Valeurs.texte(t.description) }
        cadre.drawer.ouvreDrawer(2)
        cadre.formulaireTaf.remplir(taf)
    }

    function supprimerTaf() {
        const t = tafChoisi()
        if (!t || Valeurs.texte(t.idtaf) === "")
            return
        cadre.confirmer_suppression.demander((id) => Apres.plusTard(() => pageTaf.rmvTaf(id)), Valeurs.texte(t.idtaf))
    }

    function rmvTaf(idtaf) {
        const id = Valeurs.texte(idtaf)
        if (id === "")
            return
        cadre.echange.envoyer({
            "endpoint": "rmvTaf", "cle": "rmvTaf", "champs": Notes.champsRmvTaf(id, cadre.contexte()), "capture": id,
            "quandSucces": (e, idSupprime) => {
                for (let i = tableTaf.model.count - 1; i >= 0; --i) {
                    if (Valeurs.texte(tableTaf.model.get(i).idtaf) === idSupprime)
                        tableTaf.model.remove(i)
                }
            },
            "recharger": () => pageTaf.cadre.appEnseignantsTaf()
        })
    }

    MyTable_v3 {
        id: tableTaf
        objectName: "tableTaf"

        y: 10
        width: parent.width
        height: parent.height - 10
        clip: true
        fontname: webfont.name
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
        onReload: Apres.plusTard(() => { tableTaf.forceActiveFocus(); pageTaf.appEnseignantsTaf() })
        Component.onCompleted: view.currentIndex = -1
        Behavior on width { NumberAnimation { duration: pageTaf.cadre.duration; easing.type: Easing.OutQuad } }
    }
    Connections {
        target: tableTaf.btnadd
        function onClicked() { pageTaf.cadre.drawer.ouvreDrawer(2) }
    }
    Connections {
        target: tableTaf.btnsupp
        function onClicked() { pageTaf.supprimerTaf() }
    }
}

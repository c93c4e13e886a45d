import QtQuick
import "js/apres.js" as Apres
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/valeurs.js" as Valeurs

// The educator area's first tab: the chosen class's pupils, with their counts by sex, the
// opening of a pupil's file and the deletion of a pupil.
Item {
    id: ongletEleves

    // The educator area: its exchange, its question before a deletion, the counts by sex and
    // the pupil's file.
    required property AppEducateurZone zone
    // The class the pupil list on screen was loaded for, as its print names it.
    property string classeListeEleves: ""

    property alias mytable: mytable

    function appEducateurEleves(vParams) {
        mytable.model.clear()
        ongletEleves.classeListeEleves = vParams && vParams.classe !== undefined ? Valeurs.texte(vParams.classe) : ""
        const zone = ongletEleves.zone
        zone.montrerOnglet(AppEducateurJs.ONGLET_ELEVES)
        zone.echange.envoyer({
            "endpoint": "appEducateurEleves", "cle": "eleves", "liste": true, "table": mytable,
            "champs": AppEducateurJs.champsEleves(vParams, zone.contexte()),
            "quandMorceau": (morceau) => { zone.sexeEleves = AppEducateurJs.comptesApres(morceau, zone.sexeEleves) }
        })
    }

    // The pupil of the row the user selected, through the search that may hide other rows.
    function eleveChoisi() {
        const position = mytable.view.currentIndex
        if (position < 0)
            return null
        const ligne = mytable.sourceRow(position)
        return ligne < 0 ? null : mytable.model.get(ligne)
    }

    function editerChoisi() {
        const eleve = ongletEleves.eleveChoisi()
        if (eleve)
            ongletEleves.zone.ouvrirDossier(eleve.ideleve)
    }

    // The deletion names the pupil shown as selected when "Suppimer" was clicked.
    function supprimerChoisi() {
        const eleve = ongletEleves.eleveChoisi()
        if (!eleve || Valeurs.texte(eleve.ideleve) === "")
            return
        ongletEleves.zone.confirmerSuppression.demander((idEleve) => Apres.plusTard(() => ongletEleves.rmvEleve(idEleve), ongletEleves),
                                             Valeurs.texte(eleve.ideleve))
    }

    function rmvEleve(ideleve) {
        const eleve = ideleve === undefined ? ongletEleves.eleveChoisi() : null
        const id = ideleve === undefined ? (eleve ? Valeurs.texte(eleve.ideleve) : "") : Valeurs.texte(ideleve)
        if (id === "")
            return
        const zone = ongletEleves.zone
        zone.echange.envoyer({
            "endpoint": "rmvEleve", "champs": AppEducateurJs.champsSuppression(id, zone.contexte()), "capture": id,
            "bouton": mytable.btnsupp,
            "quandSucces": (enveloppe, idSupprime) => {
                for (let i = mytable.model.count - 1; i >= 0; --i) {
                    if (Valeurs.texte(mytable.model.get(i).ideleve) === idSupprime)
                        mytable.model.remove(i)
                }
            }
        })
    }

    MyTable_v3 {
        id: mytable
        objectName: "mytable"

        anchors.fill: parent
        fontname: ongletEleves.zone.coquille.police.name
        alternateRowColor: true
        myheader: [
            { "nom": "mat", "texte": "MATRICULE", "min": 150, "max": 0.15, "order": false },
            { "nom": "nom", "texte": "NOM & PRENOMS", "min": 250, "max": 0.25, "order": false },
            { "nom": "sexe", "texte": "SEXE", "min": 100, "max": 0.15, "order": false },
            { "nom": "statut", "texte": "STATUT", "min": 100, "max": 0.15, "order": false },
            { "nom": "classe", "texte": "CLASSE", "min": 100, "max": 0.15, "order": false },
            { "nom": "pac", "texte": "PERSONNE A CONTACTER", "min": 250, "max": 0.15, "order": false }
        ]
        btnadd.visible: false
        btnreload.visible: false
        btnprint.visible: false
        onEdit: ongletEleves.editerChoisi()
        Component.onCompleted: view.currentIndex = -1
    }
    Connections {
        target: mytable.btnsupp
        function onClicked() { ongletEleves.supprimerChoisi() }
    }
}

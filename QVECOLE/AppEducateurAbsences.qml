import QtQuick
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs

// The educator area's absences tab: the chosen class's absences over a period.
Item {
    id: ongletAbsences

    // The educator area: its exchange and the chosen class.
    required property AppEducateurZone zone

    property alias tableAbsences: tableAbsences

    function lstAbsences(param1, param2, vParams) {
        tableAbsences.model.clear()
        const zone = ongletAbsences.zone
        zone.montrerOnglet(AppEducateurJs.ONGLET_ABSENCES)
        zone.echange.envoyer({
            "endpoint": "appEducateurAbsences", "cle": "absences", "liste": true, "table": tableAbsences,
            "champs": AppEducateurJs.champsAbsences(vParams, zone.nomClasse, param1, param2, zone.contexte())
        })
    }

    MyTable_v3 {
        id: tableAbsences
        objectName: "tableAbsences"

        anchors.fill: parent
        fontname: ongletAbsences.zone.coquille.police.name
        alternateRowColor: true
        autoscroll: true
        titre: ""
        myheader: [
            { "nom": "mat", "texte": "MATRICULE", "min": 150, "max": 0.15, "order": false },
            { "nom": "nom", "texte": "NOM & PRENOMS", "min": 250, "max": 0.25, "order": false },
            { "nom": "cls", "texte": "CLASSE", "min": 100, "max": 0.15, "order": false },
            { "nom": "periode", "texte": "PERIODE", "min": 100, "max": 0.20, "order": false },
            { "nom": "nbre", "texte": "NBRE", "min": 100, "max": 0.10, "order": false },
            { "nom": "vh", "texte": "VOLUME HORAIRE (heure)", "min": 250, "max": 0.15, "order": false }
        ]
        btnadd.visible: false
        btnedit.visible: false
        btnsupp.visible: false
        btnprint.visible: false
        Component.onCompleted: view.currentIndex = -1
    }
}

import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs
import "js/valeurs.js" as Valeurs

// The educator area's teachers tab: the chosen class's teachers, and one teacher's week beside
// them.
Item {
    id: ongletEnseignants

    // The educator area: its exchange and its tabs.
    required property AppEducateurZone zone
    property int duree: 500

    // A click on a slot of the teacher's week hands it to the slot form of the class's week, as
    // the grid does with any slot form it finds by these names.
    property Item fieldHoraire: null
    property Item fieldMatieres: null
    property Item fieldSalle: null

    property alias tableEnseignants: tableEnseignants
    property alias tableEDTEnseignant: tableEDTEnseignant
    property alias col_EDT: col_EDT

    // A teacher's week; the grid is emptied first. The class's week is asked under the same
    // name: the later of the two wins.
    function chargerSemaine(vParams) {
        tableEDTEnseignant.clearEDT()
        const zone = ongletEnseignants.zone
        zone.echange.envoyer({
            "endpoint": "appEducateurEDT2", "action": "appEducateurEDT", "cle": "edtEnseignant",
            "champs": EmploiDuTempsJs.champsEDT2(vParams, zone.contexte()), "capture": Valeurs.texte(vParams),
            "quandSucces": (enveloppe) => {
                zone.appEducateurOPTs()
                tableEDTEnseignant.clearEDT()
                tableEDTEnseignant.setEDT(enveloppe.message)
            }
        })
        zone.montrerOnglet(AppEducateurJs.ONGLET_ENSEIGNANTS)
    }

    // The class's teachers. The slot form's teacher choice is asked under the same name: the
    // later of the two wins.
    function chargerEnseignants(vParams, form) {
        tableEnseignants.model.clear()
        tableEnseignants.view.currentIndex = -1
        const zone = ongletEnseignants.zone
        zone.echange.envoyer({
            "endpoint": "appEducateurEnseignants", "cle": "enseignants", "liste": true, "table": tableEnseignants,
            "champs": EmploiDuTempsJs.champsEnseignants(vParams, form, zone.contexte())
        })
        zone.montrerOnglet(AppEducateurJs.ONGLET_ENSEIGNANTS)
    }

    // "Progr.": the week of the teacher of the row shown as selected.
    function programmeEnseignant() {
        const position = tableEnseignants.view.currentIndex
        const ligne = position < 0 ? -1 : tableEnseignants.sourceRow(position)
        if (ligne < 0)
            return
        ongletEnseignants.chargerSemaine(Valeurs.texte(tableEnseignants.model.get(ligne).idEnseignant))
        col_EDT.afficher = true
    }

    function terminerProgramme() {
        tableEDTEnseignant.clearEDT()
        col_EDT.afficher = false
    }

    Row {
        id: rangeeEnseignants

        anchors.fill: parent

        MyTable_v3 {
            id: tableEnseignants
            objectName: "tableEnseignants"

            width: col_EDT.afficher ? 280 : rangeeEnseignants.width - 2
            height: parent.height
            fontname: ongletEnseignants.zone.coquille.police.name
            alternateRowColor: true
            autoscroll: true
            minWidthTable: col_EDT.afficher ? 100 : 768
            myheader: [
                { "nom": "nom", "texte": "NOM & PRENOM(S)", "min": 275, "max": 0.25, "order": false },
                { "nom": "mat", "texte": "MATRICULE", "min": 100, "max": 0.15, "order": false },
                { "nom": "etat", "texte": "ETAT", "min": 100, "max": 0.10, "order": false },
                { "nom": "mati", "texte": "MATIERE(S)", "min": 225, "max": 0.50, "order": false }
            ]
            btnadd.visible: false
            btnsupp.visible: false
            btnreload.visible: false
            btnprint.visible: false
            btnedit.text: "Progr."
            btnedit.ico: "\uf073"
            onEdit: ongletEnseignants.programmeEnseignant()
            Component.onCompleted: view.currentIndex = -1

            Behavior on width { NumberAnimation { duration: ongletEnseignants.duree; easing.type: Easing.OutQuad } }
        }

        ColumnLayout {
            id: col_EDT
            objectName: "col_EDT"

            property bool afficher: false

            width: rangeeEnseignants.width - tableEnseignants.width
            height: parent.height
            spacing: 0
            clip: true

            MyBtn_2 {
                id: btnTerminer
                objectName: "btnTerminer"
                Layout.margins: 5
                ico: "\uf00d"
                text: "Terminer"
                onClicked: ongletEnseignants.terminerProgramme()
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Qt.rgba(0, 0, 0, 0.5)

                MyScrollView {
                    id: scrollEDTesg
                    objectName: "scrollEDTesg"

                    anchors.fill: parent
                    contentWidth: tableEDTEnseignant.width
                    contentHeight: tableEDTEnseignant.height

                    EmploiDuTemps {
                        id: tableEDTEnseignant
                        objectName: "tableEDTEnseignant"
                        height: scrollEDTesg.availableHeight
                    }
                }
            }
        }
    }
}

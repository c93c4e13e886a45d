// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin

// The report-card page's choice bar: the class, the period, the search, the lock of the marks
// and the actions on the cards.
Item {
    id: barreChoix

    // The report-card page: what the buttons and the menu's entries start.
    required property var page
    // The page's requests (an entry is held while its request is out), its classes, whether the
    // card shown came from the stored cards, and how long a width change takes.
    property Echangeur echange: null
    property var lstClasses: []
    property bool bulletinStocke: false
    property int duration: 500

    property alias classe3: classe3
    property alias choixPeriode: choixPeriode
    property alias btnDeClotureNotes3: btnDeClotureNotes3
    property alias btnRecherche: btnRecherche
    property alias btnActions: btnActions
    property alias menu: menu
    property alias classename: classe3.currentText
    property alias classeid: classe3.currentValue
    property alias periode: choixPeriode.currentText
    // The height the bar needs.
    readonly property real hauteur: formBull.implicitHeight

    // Whether a request of the page under that name is out.
    function occupe(nom) {
        return echange !== null && echange.occupe(nom)
    }


    GridLayout {
        id: formBull

        anchors.centerIn: parent
        columns: parent.width < 400 ? 2 : 3
        columnSpacing: 10
        rowSpacing: 0

        MyField_v2 {
            id: classe3
            objectName: "classe3"
            Layout.preferredWidth: 240
            Layout.leftMargin: 30
            Behavior on Layout.preferredWidth { NumberAnimation { duration: barreChoix.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36, "width": 240,
                             "suggestions": barreChoix.lstClasses })
            onInputready: {
                input.editable = false
                input.textRole = "classe"
                input.valueRole = "id"
            }
        }

        MyField_v2 {
            id: choixPeriode
            objectName: "choixPeriode"
            Layout.preferredWidth: 210
            Behavior on Layout.preferredWidth { NumberAnimation { duration: barreChoix.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "PEDIODE", "type": "textinput2", "height": 36, "width": 210 })
            onInputready: input.editable = false
        }

        Row {
            Layout.columnSpan: formBull.columns < 3 ? formBull.columns : 1
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.topMargin: formBull.columns < 3 ? -15 : -1
            spacing: 6

            MyBtn_2 {
                id: btnRecherche
                objectName: "btnRecherche"
                ico: "\uf002"
                text: "Recherche"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: barreChoix.page.rechercher()
            }

            MyBtn_2 {
                id: btnDeClotureNotes3
                objectName: "btnDeClotureNotes3"

                property string cloture: ""
                property string date: ""
                property string idCloture: ""
                // The state before the last click, given back when the server did not apply it.
                property string clotureAvant: ""

                width: 70
                clip: true
                anchors.verticalCenter: parent.verticalCenter
                text: "Verrou"
                ico: Bulletin.boutonVerrou(cloture).ico
                color: Bulletin.boutonVerrou(cloture).couleur
                visible: Bulletin.verrouMontre(ui_index.appOptions.user ? ui_index.appOptions.user.type_compte : "")
                onClicked: barreChoix.page.verrouClique()
            }

            MyBtn {
                id: btnActions
                objectName: "btnActions"
                width: 90
                radius: 2
                text: "Actions"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: menu.popup(btnActions, 0, btnActions.height)

                Menu {
                    id: menu
                    objectName: "menu"

                    MenuItem {
                        text: "Enr. bulletin choisi"
                        enabled: btnDeClotureNotes3.cloture === "true" && !barreChoix.occupe("enrChoisi")
                        onTriggered: barreChoix.page.enrBulletin(barreChoix.page.currentIndexEleve, "choisi")
                    }
                    MenuItem {
                        text: "Enr. tous les bulletins"
                        enabled: btnDeClotureNotes3.cloture === "true" && !barreChoix.occupe("enrTout")
                        onTriggered: barreChoix.page.enrBulletin(-1, "tout")
                    }
                    MenuItem {
                        text: "Suppr. bulletin choisi"
                        enabled: barreChoix.bulletinStocke && !barreChoix.occupe("rmvChoisi")
                        onTriggered: barreChoix.page.supprimerChoisi()
                    }
                    MenuItem {
                        text: "Suppr. tous les bulletins"
                        enabled: barreChoix.bulletinStocke && !barreChoix.occupe("rmvTout")
                        onTriggered: barreChoix.page.supprimerTout()
                    }
                    MenuItem {
                        text: "DSPS"
                        enabled: !barreChoix.occupe("dsps")
                        onTriggered: barreChoix.page.appEnseignantDsps()
                    }
                }
            }
        }
    }
}

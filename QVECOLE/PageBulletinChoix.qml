import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin

// The report-card page's choice bar: the class, the period, the search, the lock of the marks
// and the actions on the cards. It says by signals what the user asked; the page passes that
// on to its area, which reaches the bar's fields and lock state.
Item {
    id: barreChoix

    // The area's requests (an entry is held while its request is out), the classes, whether the
    // card shown came from the stored cards, and how long a width change takes.
    property Echangeur echange: null
    property var lstClasses: []
    property bool bulletinStocke: false
    property int duration: 500

    property alias classe3: classe3
    property alias choixPeriode: choixPeriode
    property alias btnDeClotureNotes3: btnDeClotureNotes3
    property alias menu: menu
    property alias classename: classe3.currentText
    property alias classeid: classe3.currentValue
    property alias periode: choixPeriode.currentText
    // The height the bar needs.
    readonly property real hauteur: formBull.implicitHeight

    // What the user asked: a class or a period picked (the same one again too), a fresh load,
    // the lock, and the menu's entries (`quoi` "choisi" for the card shown, "tout" for all).
    signal classeChoisie()
    signal periodeChoisie()
    signal rechercheDemandee()
    signal verrouClique()
    signal enregistrementDemande(string quoi)
    signal suppressionDemandee(string quoi)
    signal dspsDemande()

    // Whether a request of the area under that name is out.
    function occupe(nom) {
        return barreChoix.echange !== null && barreChoix.echange.occupe(nom)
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
                classe3.input.editable = false
                classe3.input.textRole = "classe"
                classe3.input.valueRole = "id"
            }
        }

        MyField_v2 {
            id: choixPeriode
            objectName: "choixPeriode"
            Layout.preferredWidth: 210
            Behavior on Layout.preferredWidth { NumberAnimation { duration: barreChoix.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "PEDIODE", "type": "textinput2", "height": 36, "width": 210 })
            onInputready: choixPeriode.input.editable = false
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
                onClicked: barreChoix.rechercheDemandee()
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
                ico: Bulletin.boutonVerrou(btnDeClotureNotes3.cloture).ico
                color: Bulletin.boutonVerrou(btnDeClotureNotes3.cloture).couleur
                // qmllint disable unqualified
                // The account of the session is the shell's.
                visible: Bulletin.verrouMontre(ui_index.appOptions.user ? ui_index.appOptions.user.type_compte : "")
                // qmllint enable unqualified
                onClicked: barreChoix.verrouClique()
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
                        onTriggered: barreChoix.enregistrementDemande("choisi")
                    }
                    MenuItem {
                        text: "Enr. tous les bulletins"
                        enabled: btnDeClotureNotes3.cloture === "true" && !barreChoix.occupe("enrTout")
                        onTriggered: barreChoix.enregistrementDemande("tout")
                    }
                    MenuItem {
                        text: "Suppr. bulletin choisi"
                        enabled: barreChoix.bulletinStocke && !barreChoix.occupe("rmvChoisi")
                        onTriggered: barreChoix.suppressionDemandee("choisi")
                    }
                    MenuItem {
                        text: "Suppr. tous les bulletins"
                        enabled: barreChoix.bulletinStocke && !barreChoix.occupe("rmvTout")
                        onTriggered: barreChoix.suppressionDemandee("tout")
                    }
                    MenuItem {
                        text: "DSPS"
                        enabled: !barreChoix.occupe("dsps")
                        onTriggered: barreChoix.dspsDemande()
                    }
                }
            }
        }
    }

    Connections {
        target: classe3.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            barreChoix.classeChoisie()
        }
    }
    Connections {
        target: choixPeriode.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            barreChoix.periodeChoisie()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin

// The report-card page's choice bar: the class, the period, the search, the lock of the marks
// and the actions on the cards. It says by signals what the user asked and shows what it is
// given; the page passes both on between the bar and its area, which reads the bar's choices
// and lock state as the values below.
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
    // The class record the class field shows, or null. (A rebuilt list changes the count of its
    // rows, so the record is read again then.)
    readonly property var ligneClasse: classe3.currentIndex >= 0 && classe3.currentIndex < classe3.countSuggestions()
                                       && !Field.isEmpty(classe3.text)
                                       ? classe3.getSuggestion(classe3.currentIndex) : null
    readonly property string texteClasse: classe3.text
    readonly property string textePeriode: choixPeriode.text
    readonly property int rangPeriode: choixPeriode.currentIndex
    // The lock's state (see btnDeClotureNotes3).
    readonly property string cloture: btnDeClotureNotes3.cloture
    readonly property string dateCloture: btnDeClotureNotes3.date
    readonly property string idCloture: btnDeClotureNotes3.idCloture
    readonly property string clotureAvant: btnDeClotureNotes3.clotureAvant
    // The height the bar needs.
    readonly property real hauteur: formBull.implicitHeight

    // What the user asked: a class or a period picked (the same one again too), a fresh load,
    // the lock (its button already shows the new state), and the menu's entries (`quoi`
    // "choisi" for the card shown, "tout" for all).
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

    // The period labels offered for the class chosen; none while a class's labels are asked.
    function montrerPeriodes(periodes) {
        choixPeriode.suggestions = periodes
    }
    function effacerPeriodes() {
        if (choixPeriode.input)
            choixPeriode.input.model.source.clear()
    }

    // The lock of the class and period loaded, or given back after a click the server did not
    // apply.
    function montrerVerrou(cloture, date, idCloture) {
        btnDeClotureNotes3.cloture = cloture
        btnDeClotureNotes3.date = date
        btnDeClotureNotes3.idCloture = idCloture
    }

    // A click turns the lock to its next state at once, remembering the one before.
    function basculerVerrou() {
        btnDeClotureNotes3.clotureAvant = btnDeClotureNotes3.cloture
        btnDeClotureNotes3.cloture = Bulletin.clotureSuivante(btnDeClotureNotes3.cloture)
        barreChoix.verrouClique()
    }

    GridLayout {
        id: formBull

        // Centred in the bar, but never past its right edge: at the window's first size the
        // form is wider than the bar, and centred it ran past the window's edge, the lock and
        // "Actions" out of reach. It reaches left instead, over the empty corner above the
        // pupil list (its first column's left margin is empty too).
        x: Math.min((parent.width - width) / 2, parent.width - width)
        anchors.verticalCenter: parent.verticalCenter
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
                // Held while the lock's request is out.
                enabled: !barreChoix.occupe("cloture")
                text: "Verrou"
                ico: Bulletin.boutonVerrou(btnDeClotureNotes3.cloture).ico
                color: Bulletin.boutonVerrou(btnDeClotureNotes3.cloture).couleur
                visible: Bulletin.verrouMontre(SessionCourante.appOptions.user ? SessionCourante.appOptions.user.type_compte : "")
                onClicked: barreChoix.basculerVerrou()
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

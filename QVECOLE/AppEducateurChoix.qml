import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs

// The educator area's choice row over the tabs: the class, the marks sheet's subject and its
// search button, and the counts of the pupil list shown.
RowLayout {
    id: rangeeChoix

    // The educator area: the class list, the chosen class and the pupils' counts by sex.
    required property AppEducateurZone zone
    // The width of the two choices, the tab shown and the pupils listed.
    property real largeurChamp: 380
    property int onglet: 0
    property int nombreEleves: 0

    property alias classe: classe
    property alias matiere2: matiere2
    property alias rwnbr: rwnbr
    property alias nbr_eleves: nbr_eleves
    property alias nbr_gar: nbr_gar
    property alias nbr_fem: nbr_fem

    // The user picked the class at index; the search button asks for the marks sheet.
    signal classeActivee(int index)
    signal rechercheNotes()

    visible: rangeeChoix.onglet !== AppEducateurJs.ONGLET_BULLETIN
    spacing: 10

    MyField_v2 {
        id: classe
        objectName: "classe"

        // The cycle of the option at idx (the chosen one without idx); puts the
        // cycle's period labels on the marks tab's bar when the bar holds another.
        function myfct(idx) {
            return rangeeChoix.zone.cycleDe(idx)
        }

        Layout.preferredWidth: rangeeChoix.largeurChamp
        Layout.alignment: Qt.AlignBottom
        resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
        onInputready: rangeeChoix.zone.remplirClasses()
    }

    MyField_v2 {
        id: matiere2
        objectName: "matiere2"

        Layout.preferredWidth: classe.Layout.preferredWidth
        Layout.alignment: Qt.AlignBottom
        visible: false
        resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
        onInputready: {
            matiere2.input.editable = false
            matiere2.input.textRole = "matiere"
            matiere2.input.valueRole = "id"
            // The subjects that came before the list was made.
            if (matiere2.suggestions.length > 0)
                matiere2.input.suggestions = matiere2.suggestions
        }
    }

    MyBtn_2 {
        id: btnRecherche
        objectName: "btnRecherche"

        Layout.preferredWidth: 35
        Layout.preferredHeight: 36
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: classe.indication === "" ? 0 : 18
        visible: rangeeChoix.onglet === AppEducateurJs.ONGLET_NOTES
        ico: "\uf002"
        text: ""
        onClicked: {
            if (rangeeChoix.zone.classeEstChoisie())
                rangeeChoix.rechercheNotes()
        }
    }

    Item { Layout.fillWidth: true }

    Row {
        id: rwnbr
        objectName: "rwnbr"

        property var sexe_eleves: rangeeChoix.zone.sexeEleves
        readonly property bool avecEleves: rangeeChoix.nombreEleves > 0

        Layout.alignment: Qt.AlignVCenter
        visible: rangeeChoix.onglet === AppEducateurJs.ONGLET_ELEVES
        spacing: 12

        Label {
            id: nbr_eleves
            objectName: "nbr_eleves"
            visible: rwnbr.avecEleves
            text: rangeeChoix.nombreEleves + " ELEVES"
            textFormat: Text.PlainText
            color: "darkgreen"
            font { pixelSize: 13; weight: Font.DemiBold }
        }
        Label {
            id: nbr_gar
            objectName: "nbr_gar"
            visible: rwnbr.avecEleves
            text: rwnbr.sexe_eleves.garssons + " GARÇONS"
            textFormat: Text.PlainText
            color: "blue"
            font { pixelSize: 13; weight: Font.DemiBold }
        }
        Label {
            id: nbr_fem
            objectName: "nbr_fem"
            visible: rwnbr.avecEleves
            text: rwnbr.sexe_eleves.filles + " FILLES"
            textFormat: Text.PlainText
            color: "#ff5372"
            font { pixelSize: 13; weight: Font.DemiBold }
        }
    }

    Connections {
        target: classe.input
        ignoreUnknownSignals: true
        function onActivated(index) { rangeeChoix.classeActivee(index) }
    }
}

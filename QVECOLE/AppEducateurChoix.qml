import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs

// The educator area's choice row over the tabs: the class, the marks sheet's subject and its
// search button, and the counts of the pupil list shown. It writes the class and subject
// chosen into the area, and fills its pickers from the area's class list and the subjects the
// area received.
RowLayout {
    id: rangeeChoix

    // The educator area: the class list, the chosen class and the pupils' counts by sex.
    required property AppEducateurZone zone
    // The width of the two choices, the tab shown and the pupils listed.
    property real largeurChamp: 380
    property int onglet: 0
    property int nombreEleves: 0
    // Whether the subject picker shows; hidden at start, set by the class choice on the marks
    // tab and kept while another tab shows.
    property bool avecMatiere: false
    // The position of the class picker's choice; -1 while the picker is not made.
    readonly property int rangChoisi: classe.input ? classe.input.currentIndex : -1

    property alias classe: classe
    property alias matiere2: matiere2
    property alias rwnbr: rwnbr
    property alias nbr_eleves: nbr_eleves
    property alias nbr_gar: nbr_gar
    property alias nbr_fem: nbr_fem

    // The user picked the class at index; the search button asks for the marks sheet.
    signal classeActivee(int index)
    signal rechercheNotes()

    // The class record at `index` of the picker, or null.
    function optionEn(index) {
        return index >= 0 && classe.input && index < classe.countSuggestions() ? classe.getSuggestion(index) : null
    }

    // The picker's input shows `classe` and gives `id`; it is rebuilt with each class list and
    // then stands on element 0, no class.
    function remplirClasses() {
        const entree = classe.input
        if (!entree)
            return
        entree.editable = false
        entree.textRole = "classe"
        entree.valueRole = "id"
        entree.suggestions = rangeeChoix.zone.copieClasses()
    }

    visible: rangeeChoix.onglet !== AppEducateurJs.ONGLET_BULLETIN
    spacing: 10

    MyField_v2 {
        id: classe
        objectName: "classe"

        // The cycle of the option at idx (the chosen one without idx); puts the
        // cycle's period labels on the marks tab's bar when the bar holds another.
        function myfct(idx) {
            const i = idx === undefined || idx === null || idx === 0 ? rangeeChoix.rangChoisi : idx
            const option = rangeeChoix.optionEn(i)
            return rangeeChoix.zone.periodesDuCycle(option ? option.cycle : "")
        }

        Layout.preferredWidth: rangeeChoix.largeurChamp
        Layout.alignment: Qt.AlignBottom
        resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
        onInputready: rangeeChoix.remplirClasses()
    }

    MyField_v2 {
        id: matiere2
        objectName: "matiere2"

        Layout.preferredWidth: classe.Layout.preferredWidth
        Layout.alignment: Qt.AlignBottom
        visible: rangeeChoix.avecMatiere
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
    Connections {
        target: rangeeChoix.zone
        function onLstClassesChanged() { rangeeChoix.remplirClasses() }
        // The subjects of the class now chosen replace the previous class's.
        function onMatieresRecues(matieres) {
            matiere2.suggestions = matieres
            if (matiere2.input)
                matiere2.input.remplacerLignes(matieres)
        }
    }

    // What the tabs read of the two choices.
    Binding { target: rangeeChoix.zone; property: "rangClasse"; value: rangeeChoix.rangChoisi }
    Binding { target: rangeeChoix.zone; property: "optionClasse"; value: rangeeChoix.optionEn(rangeeChoix.rangChoisi) }
    Binding { target: rangeeChoix.zone; property: "nomClasse"; value: classe.currentText }
    Binding { target: rangeeChoix.zone; property: "idClasse"; value: classe.currentValue }
    Binding { target: rangeeChoix.zone; property: "matiereMontree"; value: matiere2.visible }
    Binding { target: rangeeChoix.zone; property: "idMatiere"; value: matiere2.currentValue }
    Binding { target: rangeeChoix.zone; property: "nomMatiere"; value: matiere2.currentText }
}

import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The older labelled list input: whole list on the chevron, rows picked into the content field,
// a filter that asks the backend 600 ms after the last key.
TestCase {
    id: testCase
    name: "OlderListInput"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 700

    readonly property var jours: ["LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"]
    readonly property var mois: ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET",
        "AOUT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE", "MATERNELLE", "MAGASIN"]

    Component { id: liste; MyTextInput { width: 300; label: "JOUR" } }
    Component { id: releves; SignalSpy { } }

    function chevron(entree) {
        return entree.contentItem.parent.indicator
    }
    function ouvrir(entree) {
        mouseClick(chevron(entree))
        tryCompare(entree.popup, "opened", true)
        waitForRendering(testCase)
    }
    function ligneDuPopup(entree, i) {
        return findChild(entree.popup.contentItem, "liste").itemAtIndex(i)
    }

    function test_chevronShowsTheWholeListAndAPickFillsTheField() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours })
        const choisi = createTemporaryObject(releves, testCase, { target: entree, signalName: "activated" })
        compare(entree.model.length, 0)
        compare(chevron(entree).width, 40)
        ouvrir(entree)
        compare(entree.model.length, 6)
        mouseClick(ligneDuPopup(entree, 2))
        compare(entree.currentIndex, 2)
        compare(entree.text, "MERCREDI")
        compare(choisi.count, 1)
        compare(choisi.signalArguments[0][0], "MERCREDI")
        tryCompare(entree.popup, "visible", false)
    }

    function test_focusOnTheInputTypesIntoItsField() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours })
        const edite = createTemporaryObject(releves, testCase, { target: entree, signalName: "textEdited" })
        const touches = createTemporaryObject(releves, testCase, { target: entree, signalName: "keyPressed" })
        entree.forceActiveFocus()
        keyClick("l")
        compare(entree.text, "l")
        compare(edite.count, 1)
        compare(edite.signalArguments[0][0], "l")
        compare(touches.count, 1)
        compare(findChild(entree, "legende").color, AppStyle.background_)
    }

    function test_noSuggestionNoChevron() {
        const entree = createTemporaryObject(liste, testCase)
        compare(chevron(entree).width, 0)
    }

    function test_shortListHasNoFilterRow() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours })
        verify(!entree.filtre)
        ouvrir(entree)
        compare(findChild(entree.popup.contentItem, "filtre").parent.height, 0)
        entree.popup.close()
        entree.suggestions = mois
        verify(entree.filtre)
    }

    function test_readOnlyNeverTakesTheKeyboard() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours, readOnly: true })
        entree.forceActiveFocus()
        mouseClick(entree.contentItem)
        verify(!entree.contentItem.activeFocus)
        keyClick(Qt.Key_A)
        compare(entree.text, "")
        ouvrir(entree)
        mouseClick(ligneDuPopup(entree, 4))
        compare(entree.text, "VENDREDI")
    }

    function test_valueRoleOnActivateShowsTheValue() {
        const classes = [{ "id": "C1", "classe": "6ème A" }, { "id": "C2", "classe": "5ème B" }]
        const entree = createTemporaryObject(liste, testCase, {
            suggestions: classes, textRole: "classe", valueRole: "id",
            useTextRoleOnActivate: false, useValueRoleOnActivate: true
        })
        ouvrir(entree)
        mouseClick(ligneDuPopup(entree, 1))
        compare(entree.currentText, "5ème B")
        compare(entree.text, "C2")
    }

    function test_captionAndIndication() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours })
        const legende = findChild(entree, "legende")
        verify(legende.visible)
        entree.label = "   "
        verify(!legende.visible)
        const indication = findChild(entree, "indication")
        compare(indication.height, 0)
        entree.indication = "Champs obligatoire"
        tryVerify(() => indication.height > 0)
        compare(indication.color, Qt.color("darkred"))
    }

    function test_typedLineBreaksBecomeSpaces() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: jours })
        const source = createTemporaryQmlObject("import QtQuick; TextEdit { visible: false }", testCase)
        source.text = "LUNDI\nMATIN"
        source.selectAll()
        source.copy()
        mouseClick(entree.contentItem)
        keySequence(StandardKey.Paste)
        compare(entree.text, "LUNDI MATIN")
    }
}

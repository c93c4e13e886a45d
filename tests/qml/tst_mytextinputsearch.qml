import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The searches of the older list input go through the backend: the filter 600 ms after the
// last key, find() over the whole list.
TestCase {
    id: testCase
    name: "OlderListInputSearch"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 700

    readonly property var noms: ["KOUAME Ange", "KOUASSI Jean", "KONE Awa", "KOFFI Paul", "KOUADIO Marc",
        "KOUAKOU Yves", "KOUTOUA Eric", "KOUYATE Sali", "KOUDOU Léa", "KOULIBALY Issa", "KOUMA Rose",
        "AKOUA Marie", "YAO Jules"]

    Component { id: liste; MyTextInput { width: 300; label: "ELEVE" } }
    Component { id: releves; SignalSpy { } }

    function ouvrir(entree) {
        mouseClick(entree.contentItem.parent.indicator)
        tryCompare(entree.popup, "opened", true)
        waitForRendering(testCase)
    }

    function test_filterShowsAtMostNineThatBeginWithTheTypedText() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: noms })
        ouvrir(entree)
        compare(entree.model.length, 13)
        const filtre = findChild(entree.popup.contentItem, "filtre")
        mouseClick(filtre)
        keyClick("k")
        keyClick("o")
        // Nothing happens before the pause after the last key.
        compare(entree.model.length, 13)
        tryVerify(() => entree.model.length === 9, 3000)
        for (const n of entree.model)
            verify(n.toLowerCase().startsWith("ko"), n)
        verify(filtre.input.activeFocus)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(entree.model.length, 13)
    }

    function test_closingKeepsTheFilteredListUntilTheChevron() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: noms })
        ouvrir(entree)
        mouseClick(findChild(entree.popup.contentItem, "filtre"))
        keyClick("y")
        tryVerify(() => entree.model.length === 1, 3000)
        keyClick(Qt.Key_Escape)
        tryCompare(entree.popup, "visible", false)
        compare(entree.model.length, 1)
        ouvrir(entree)
        compare(entree.model.length, 13)
    }

    // "koua" keeps KOUAME, KOUASSI, KOUADIO and KOUAKOU; the third of them is row 4.
    function test_aPickAmongTheKeptRowsCountsInTheWholeList() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: noms })
        const choisi = createTemporaryObject(releves, testCase, { target: entree, signalName: "activated" })
        ouvrir(entree)
        mouseClick(findChild(entree.popup.contentItem, "filtre"))
        for (const c of "koua")
            keyClick(c)
        tryVerify(() => entree.model.length === 4, 3000)
        const vue = findChild(entree.popup.contentItem, "liste")
        let ligne = null
        tryVerify(() => (ligne = vue.itemAtIndex(2)) !== null && ligne.height > 0, 3000)
        mouseClick(ligne)
        tryCompare(entree.popup, "visible", false)
        compare(choisi.count, 1)
        compare(choisi.signalArguments[0][0], "KOUADIO Marc")
        compare(entree.model.length, 13)
        compare(entree.currentIndex, 4)
        compare(entree.currentText, "KOUADIO Marc")
        compare(entree.text, "KOUADIO Marc")
    }

    function test_findLooksInTheWholeList() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: noms })
        entree.model = ["YAO Jules"]
        compare(entree.find("KONE Awa"), 2)
        compare(entree.model.length, 13)
        compare(entree.find("kone awa"), -1)
        compare(entree.find("INCONNU"), -1)
    }

    function test_findOnObjectsUsesTheTextRole() {
        const classes = [{ "id": "C1", "classe": "6ème A" }, { "id": "C2", "classe": "5ème B" }]
        const entree = createTemporaryObject(liste, testCase, { suggestions: classes, textRole: "classe" })
        compare(entree.find("5ème B"), 1)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/touches.js" as Touches

// Text inputs: focus bar, floating placeholder, one-line paste, the clear /
// valeur / setValeur vocabulary and keys read by Qt key codes.
TestCase {
    id: testCase
    name: "TextInputs"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 400

    Component { id: textField; MyTextField { width: 200 } }
    Component { id: textField2; MyTextField_v2 { width: 200 } }
    Component { id: sTextInput; STextInput { width: 200; height: 40 } }
    Component { id: textEdit; MyTextEdit { width: 200; height: 60 } }
    Component { id: releves; SignalSpy { } }
    // A form's run of fields with a multi-line one in its middle.
    Component {
        id: formulaire
        Column {
            property alias avant: avant
            property alias zone: zone
            property alias apres: apres
            MyTextField { id: avant; width: 200 }
            MyTextEdit { id: zone; width: 200; height: 60 }
            MyTextField { id: apres; width: 200 }
        }
    }

    function barre(champ) {
        return findChild(champ.background, "barreFocus")
    }
    function soulignement(champ) {
        return findChild(champ.background, "soulignement")
    }
    // One turn of the event loop: what was queued before (a move's hover, a later call) has
    // been handled once this returns.
    function tourDeBoucle() {
        let fait = false
        Qt.callLater(() => { fait = true })
        tryVerify(() => fait, 5000, "event loop turned")
    }

    function test_plainFieldNeverShowsTheFocusBar() {
        const champ = createTemporaryObject(textField, testCase)
        mouseClick(champ)
        verify(champ.activeFocus)
        tourDeBoucle()
        compare(barre(champ).width, 0)
        verify(soulignement(champ).visible)
        compare(soulignement(champ).height, 2)
    }

    function test_secondFieldSlidesTheFocusBarInWhileFocused() {
        const champ = createTemporaryObject(textField2, testCase)
        compare(barre(champ).width, 0)
        mouseClick(champ)
        verify(champ.activeFocus)
        tryCompare(barre(champ), "width", 5)
        champ.focus = false
        tryCompare(barre(champ), "width", 0)
    }

    function test_hiddenBarKeepsTheUnderline() {
        const champ = createTemporaryObject(textField2, testCase, { vBarreVisible: false })
        mouseClick(champ)
        verify(!barre(champ).visible)
        verify(soulignement(champ).visible)
    }

    function test_typedTextAndVocabulary() {
        const champ = createTemporaryObject(textField2, testCase)
        const vide = createTemporaryObject(releves, testCase, { target: champ, signalName: "cleared" })
        mouseClick(champ)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(champ.valeur(), "ab")
        champ.setValeur("KOUASSI")
        compare(champ.text, "KOUASSI")
        champ.clear()
        compare(champ.text, "")
        verify(!champ.activeFocus)
        compare(vide.count, 1)
    }

    function test_pastedLineBreaksBecomeSpaces_data() {
        return [
            { tag: "MyTextField", composant: textField },
            { tag: "MyTextField_v2", composant: textField2 },
        ]
    }
    function test_pastedLineBreaksBecomeSpaces(data) {
        const champ = createTemporaryObject(data.composant, testCase)
        const source = createTemporaryQmlObject("import QtQuick; TextEdit { visible: false }", testCase)
        source.text = "KOUASSI\r\nJean\n"
        source.selectAll()
        source.copy()
        mouseClick(champ)
        keySequence(StandardKey.Paste)
        compare(champ.text, "KOUASSI Jean")
        keyClick(Qt.Key_X)
        compare(champ.text, "KOUASSI Jeanx")
    }

    function test_keysAreReadByQtKeyCodes() {
        const champ = createTemporaryObject(textField2, testCase)
        const vus = []
        champ.keyPress.connect((ev) => vus.push({
            "entree": Touches.estEntree(ev), "espace": Touches.estEspace(ev),
            "effacement": Touches.estEffacement(ev), "moins": Touches.estMoinsPaveNumerique(ev)
        }))
        mouseClick(champ)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Minus, Qt.KeypadModifier)
        keyClick(Qt.Key_Minus)
        compare(vus.length, 6)
        verify(vus[0].entree && vus[1].entree)
        verify(vus[2].espace && !vus[2].entree)
        verify(vus[3].effacement)
        verify(vus[4].moins)
        verify(!vus[5].moins)
    }

    function test_floatingPlaceholder() {
        const boite = createTemporaryObject(sTextInput, testCase, { placeholderText: "NOM" })
        fuzzyCompare(boite.topPadding, 10.8, 1e-6)
        fuzzyCompare(boite.bottomPadding, 10.8, 1e-6)
        boite.myforceActiveFocus()
        verify(boite.input.activeFocus)
        fuzzyCompare(boite.topPadding, 30, 1e-6)
        fuzzyCompare(boite.bottomPadding, 4, 1e-6)
        boite.input.focus = false
        boite.text = "Jean"
        fuzzyCompare(boite.topPadding, 30, 1e-6)
        boite.placeholderText = ""
        fuzzyCompare(boite.topPadding, 10, 1e-6)
    }

    function test_floatingBoxRelaysTheUsersEdits() {
        const boite = createTemporaryObject(sTextInput, testCase)
        const edite = createTemporaryObject(releves, testCase, { target: boite, signalName: "textEdited" })
        mouseClick(boite)
        verify(boite.input.activeFocus)
        keyClick(Qt.Key_K)
        compare(boite.text, "k")
        compare(edite.count, 1)
        boite.text = "programme"
        compare(edite.count, 1)
    }

    function test_textAreaGrowsWithItsText() {
        const zone = createTemporaryObject(textEdit, testCase)
        zone.text = "ligne 1\nligne 2\nligne 3\nligne 4\nligne 5\nligne 6"
        verify(zone.field.contentHeight > 60)
        compare(zone.contentHeight, zone.field.contentHeight + 20)
        // A long line wraps within the box: nothing to scroll sideways.
        zone.text = "remarque ".repeat(200)
        compare(zone.field.width, zone.availableWidth)
        verify(zone.contentWidth <= zone.availableWidth, zone.contentWidth + " > " + zone.availableWidth)
        compare(zone.contentHeight, zone.field.contentHeight + 20)
        zone.clear()
        compare(zone.text, "")
    }

    function test_textAreaKeepsLineBreaksAndReportsEdits() {
        const zone = createTemporaryObject(textEdit, testCase)
        const edite = createTemporaryObject(releves, testCase, { target: zone, signalName: "textEdited" })
        zone.text = "fixé par l'écran"
        compare(edite.count, 0)
        mouseClick(zone)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_A)
        compare(zone.text, "fixé par l'écran\na")
        compare(edite.count, 2)
    }

    function test_tabLeavesTheTextAreaForTheNextField() {
        const form = createTemporaryObject(formulaire, testCase)
        mouseClick(form.zone)
        tryVerify(() => form.zone.field.activeFocus, 5000, "text area focused by the click")
        keyClick(Qt.Key_M)
        keyClick(Qt.Key_Tab)
        tryVerify(() => form.apres.activeFocus, 5000, "Tab went on to the next field")
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        tryVerify(() => form.zone.field.activeFocus, 5000, "Shift+Tab came back to the text area")
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        tryVerify(() => form.avant.activeFocus, 5000, "Shift+Tab went on to the field before")
        compare(form.zone.text, "m")
    }
}

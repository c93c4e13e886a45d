import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import QVECOLE

// Buttons, labels and small containers.
TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 400

    Component { id: bouton; MyBtn { text: "Enregistrer"; width: 150 } }
    Component { id: bouton2; MyBtn_2 { } }
    Component { id: legende; MyLabel { width: 80; text: "KOUASSI Jean-Baptiste Emmanuel" } }
    Component { id: titre; TitleItem { width: 400; titre: "PAIEMENT" } }
    Component { id: defilement; MyScrollView { width: 200; height: 100 } }
    Component { id: saisie; TextField { width: 100 } }
    Component { id: releves; SignalSpy { } }

    function espions(cible) {
        return {
            "clic": createTemporaryObject(releves, testCase, { target: cible, signalName: "clicked" }),
            "appui": createTemporaryObject(releves, testCase, { target: cible, signalName: "pressed" }),
            "relache": createTemporaryObject(releves, testCase, { target: cible, signalName: "released" })
        }
    }

    function test_clickTakesTheFocusThenEmits() {
        const b = createTemporaryObject(bouton, testCase)
        const s = espions(b)
        let focaliseAuClic = false
        b.clicked.connect(() => focaliseAuClic = b.activeFocus)
        mouseClick(b)
        compare(s.appui.count, 1)
        compare(s.relache.count, 1)
        compare(s.clic.count, 1)
        verify(focaliseAuClic)
    }

    function test_pressShowsTheClickColourAndBoldCaption() {
        const b = createTemporaryObject(bouton, testCase, { bgcolor: "#ff7474", colorClic: "#b04d4d" })
        const fond = findChild(b, "fondBouton")
        mousePress(b)
        compare(b.font.weight, Font.DemiBold)
        compare(b.font.pixelSize, 13)
        tryCompare(fond, "color", Qt.color("#b04d4d"))
        mouseRelease(b)
        compare(b.font.weight, Font.Normal)
        compare(b.font.pixelSize, 12)
        tryCompare(fond, "color", Qt.darker("#ff7474", 1.3))
    }

    function test_releaseOutsideIsNoClick() {
        const b = createTemporaryObject(bouton, testCase)
        const s = espions(b)
        mousePress(b, 10, 10)
        mouseMove(b, b.width + 100, b.height + 100)
        mouseRelease(b, b.width + 100, b.height + 100)
        compare(s.appui.count, 1)
        compare(s.relache.count, 1)
        compare(s.clic.count, 0)
        // Released away from the button, it does not stay lit.
        tryCompare(findChild(b, "fondBouton"), "color", Qt.color("#1aa4ff"))
    }

    function test_disabledButtonShowsItsCaptionOnlyAndEmitsNothing() {
        const b = createTemporaryObject(bouton, testCase, { enabled: false })
        const s = espions(b)
        tryCompare(findChild(b, "fondBouton"), "color", Qt.color("transparent"))
        mouseClick(b)
        compare(s.appui.count + s.relache.count + s.clic.count, 0)
    }

    function test_enterOrSpaceOnAFocusedButtonClicksIt() {
        const b = createTemporaryObject(bouton, testCase)
        const s = espions(b)
        b.forceActiveFocus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_A)
        compare(s.clic.count, 2)
    }

    function test_buttonKeepsItsHeightInALayout() {
        const colonne = createTemporaryQmlObject(
            "import QtQuick; import QtQuick.Layouts; import QVECOLE; "
            + "ColumnLayout { width: 300; height: 300; MyBtn { text: 'Vider' } }", testCase)
        const b = colonne.children[0]
        waitForItemPolished(colonne)
        compare(b.width, 300)
        compare(b.height, b.implicitHeight)
    }

    function test_compactButtonIsAsWideAsItsIconAndCaption() {
        const b = createTemporaryObject(bouton2, testCase)
        const rangee = b.children[0]
        const icone = rangee.children[0]
        const texte = rangee.children[1]
        compare(b.text, "Imprimer")
        compare(icone.font.family, webfont.name)
        compare(b.width, icone.width + texte.width)
        compare(b.width, b.cWidth)
        compare(b.height, b.cHeight)
        compare(icone.rightPadding, 0)
        compare(texte.leftPadding, 3)
    }

    function test_compactButtonDimsUnderThePointerAndClicks() {
        const b = createTemporaryObject(bouton2, testCase, { text: "Actualiser", ico: "\uf021" })
        const s = createTemporaryObject(releves, testCase, { target: b, signalName: "clicked" })
        mouseMove(b, 5, 5)
        compare(b.opacity, 0.7)
        mouseClick(b)
        compare(s.count, 1)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        compare(b.opacity, 1)
    }

    // The compact button is a Tab stop like the dialogs' one: framed while it has the focus,
    // Enter, keypad Enter and Space click it, a disabled one is passed over; the focus given
    // to the button (as a page does before it acts) reaches what takes its keys.
    function test_compactButtonIsATabStopThatKeysClick() {
        const champ = createTemporaryObject(saisie, testCase, { y: 300 })
        const b = createTemporaryObject(bouton2, testCase, { y: 340, text: "Ajouter" })
        const inactif = createTemporaryObject(bouton2, testCase, { y: 380, enabled: false })
        const dernier = createTemporaryObject(bouton2, testCase, { y: 420 })
        const s = createTemporaryObject(releves, testCase, { target: b, signalName: "clicked" })
        const cadre = findChild(b, "cadreFocus")
        champ.forceActiveFocus()
        verify(!cadre.visible)
        keyClick(Qt.Key_Tab)
        verify(b.activeFocus, "Tab reaches the button")
        verify(cadre.visible && cadre.width > 0 && cadre.height > 0, "its frame shows")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_A)
        compare(s.count, 3)
        keyClick(Qt.Key_Tab)
        verify(dernier.activeFocus, "the disabled button is passed over")
        verify(!cadre.visible)
        b.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(s.count, 4)
    }

    function test_labelUnfoldsAndHandsTheFocusOver() {
        const champ = createTemporaryObject(saisie, testCase, { y: 200 })
        const l = createTemporaryObject(legende, testCase, { inputObj: champ, height: 16, elide: Text.ElideRight })
        mouseClick(l)
        compare(l.elide, Text.ElideNone)
        compare(l.height, l.implicitHeight + 3)
        verify(l.height > 16)
        compare(l.leftPadding, 1)
        verify(champ.activeFocus)
    }

    function test_labelWithoutInputOnlyUnfolds() {
        const l = createTemporaryObject(legende, testCase, { height: 16, elide: Text.ElideRight })
        mouseClick(l)
        compare(l.height, l.implicitHeight + 3)
    }

    function test_passiveLabelTakesNoClick() {
        const l = createTemporaryObject(legende, testCase, { interactive: false, height: 16, elide: Text.ElideRight })
        mouseClick(l)
        compare(l.height, 16)
        compare(l.elide, Text.ElideRight)
    }

    function test_sectionTitle() {
        const t = createTemporaryObject(titre, testCase)
        compare(t.height, 37)
        compare(t.label.width, 260)
        compare(t.label.text, "PAIEMENT")
        compare(t.label.height, 35)
        const trait = t.children[1]
        compare(trait.width, 400)
        compare(trait.height, 2)
        compare(trait.color, Qt.color("orange"))
    }

    function test_scrollBarsTakeRoomOnlyWhenContentDiffers() {
        const v = createTemporaryObject(defilement, testCase)
        const verticale = v.ScrollBar.vertical
        const horizontale = v.ScrollBar.horizontal
        v.contentHeight = 50
        compare(verticale.width, 10)
        v.contentHeight = v.availableHeight
        compare(verticale.width, 0)
        v.contentHeight = 500
        compare(verticale.width, 10)
        // The horizontal bar shows only while the content is wider than the view.
        v.contentWidth = v.availableWidth + 200
        tryCompare(horizontale, "visible", true)
        compare(horizontale.height, 10)
        v.contentWidth = v.availableWidth
        tryCompare(horizontale, "visible", false)
    }
}

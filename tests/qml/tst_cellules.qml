import QtQuick
import QtTest
import QVECOLE

// The data table's pieces on their own: the rich-text cell, the older one-line cell and the
// column header with its sort glyph.
TestCase {
    id: testCase
    name: "TableCells"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 400

    Component {
        id: cellComponent
        CellField_v2 {
            width: 300
            height: 40
            text: "KOUASSI Jean"
        }
    }

    Component {
        id: oldCellComponent
        CellField {
            width: 200
            text: "12 500"
        }
    }

    Component {
        id: headerComponent
        MyHeaderTable {
            width: 200
            height: 30
            text: "NOM ET PRENOMS"
            fontname: webfont.name
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { "target": target, "signalName": signalName })
    }

    // One turn of the event loop: what was queued before (a move's hover, a later call) has
    // been handled once this returns.
    function tourDeBoucle() {
        let fait = false
        Qt.callLater(() => { fait = true })
        tryVerify(() => fait, 5000, "event loop turned")
    }

    function test_cellReportsFocusOnlyAsATableCell_data() {
        return [
            { tag: "table cell", isCell: true, expected: 1 },
            { tag: "plain field", isCell: false, expected: 0 }
        ]
    }

    function test_cellReportsFocusOnlyAsATableCell(data) {
        const cell = createTemporaryObject(cellComponent, testCase, { "isCell": data.isCell, "row": 4, "column": 2 })
        const spy = spyOn(cell, "currentCell")
        mouseClick(cell.field)
        verify(cell.field.activeFocus)
        compare(spy.count, data.expected)
        if (data.expected > 0)
            compare([spy.signalArguments[0][0], spy.signalArguments[0][1]], [4, 2])
    }

    function test_onlyAModifiableCellTakesTyping_data() {
        return [
            { tag: "modifiable", editable: true },
            { tag: "read-only", editable: false }
        ]
    }

    function test_onlyAModifiableCellTakesTyping(data) {
        const cell = createTemporaryObject(cellComponent, testCase, { "isCell": true, "editable": data.editable })
        const edits = spyOn(cell, "textEdited")
        verify(!cell.ecriture)
        verify(!cell.editeur)
        mouseClick(cell.field)
        compare(cell.ecriture, data.editable)
        verify(cell.editeur.activeFocus)
        compare(cell.editeur.readOnly, !data.editable)
        compare(cell.editeur.selectedText, data.editable ? "KOUASSI Jean" : "")
        keyClick(Qt.Key_K)
        compare(edits.count > 0, data.editable)
        compare(cell.texteAffiche, data.editable ? "k" : "KOUASSI Jean")

        // Leaving the cell closes it again: no text area, no selection, the typed text shown.
        cell.field.focus = false
        verify(!cell.ecriture)
        verify(!cell.editeur)
        compare(cell.texteAffiche, data.editable ? "k" : "KOUASSI Jean")
        // The table asks the cell to show its row's own text again.
        cell.reprendreTexte()
        compare(cell.texteAffiche, "KOUASSI Jean")
        cell.text = "KOUASSI Jean Marc"
        compare(cell.texteAffiche, "KOUASSI Jean Marc")
    }

    function test_borderShowsFocusAndHover() {
        const cell = createTemporaryObject(cellComponent, testCase, { "isCell": true, "bgcolor": "#e3f2fc" })
        const bg = findChild(cell, "fondCellule")
        compare(bg.border.width, 1)
        compare(bg.border.color, cell.bgcolor)
        mouseMove(cell.field, 20, 20)
        tryCompare(cell, "survol", true)
        compare(bg.border.color, AppStyle.background_)
        mouseMove(testCase, 590, 390)
        tryCompare(cell, "survol", false)
        compare(bg.border.color, cell.bgcolor)
        cell.field.forceActiveFocus()
        compare(bg.border.width, 2)
        compare(bg.border.color, AppStyle.background_)
        // A focused cell is not marked as hovered.
        mouseMove(cell.field, 30, 20)
        tourDeBoucle()
        verify(!cell.survol)
    }

    function test_noHoverTrackingOutsideATable() {
        const cell = createTemporaryObject(cellComponent, testCase, { "isCell": false })
        mouseMove(cell.field, 20, 20)
        tourDeBoucle()
        verify(!cell.survol)
    }

    function test_contentHeightIsReportedWithPadding() {
        const cell = createTemporaryObject(cellComponent, testCase, {})
        const spy = spyOn(cell, "newContentHeight")
        cell.text = "une ligne<br>deux lignes<br>trois lignes"
        verify(spy.count > 0)
        compare(spy.signalArguments[spy.count - 1][0], Math.floor(cell.contentHeight + 12))
        verify(cell.contentHeight > 30)
    }

    function test_titleBoxInTheCardLayout() {
        const cell = createTemporaryObject(cellComponent, testCase, { "width": 500, "titre": "MONTANT" })
        compare(cell.field.x, 0)
        compare(cell.field.width, 500)
        cell.displayTitle = true
        compare(cell.field.x, 150)
        compare(cell.field.width, 350)
        cell.textAreaWidth = 200
        compare(cell.field.width, 200)
    }

    function test_linksAreRelayed() {
        const cell = createTemporaryObject(cellComponent, testCase, {
            "text": "<a href=\"https://ecole.example/eleve/12\">Dossier</a>", "isCell": true })
        const spy = spyOn(cell, "linkActivated")
        for (let x = 8; x < 60 && spy.count === 0; x += 4)
            mouseClick(cell.field, x, cell.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "https://ecole.example/eleve/12")
    }

    function test_oldCellOpensWithEnter() {
        const cell = createTemporaryObject(oldCellComponent, testCase, { "isCell": true, "editable": true, "row": 1, "column": 3 })
        const current = spyOn(cell, "currentCell")
        const enter = spyOn(cell, "entreePressed")
        verify(cell.readOnly)
        cell.forceActiveFocus()
        compare(current.count, 1)
        compare([current.signalArguments[0][0], current.signalArguments[0][1]], [1, 3])
        keyClick(Qt.Key_Return)
        verify(!cell.readOnly)
        compare(cell.selectedText, "12 500")
        keyClick(Qt.Key_Enter)
        verify(cell.readOnly)
        compare(enter.count, 0)
    }

    function test_oldReadOnlyCellReportsEnter() {
        const cell = createTemporaryObject(oldCellComponent, testCase, { "isCell": false })
        const current = spyOn(cell, "currentCell")
        const enter = spyOn(cell, "entreePressed")
        cell.forceActiveFocus()
        compare(current.count, 0)
        keyClick(Qt.Key_Return)
        compare(enter.count, 1)
        verify(cell.readOnly)
    }

    function test_glyphAsksDescendingFirst() {
        const header = createTemporaryObject(headerComponent, testCase, { "order": true })
        const spy = spyOn(header, "sort")
        const glyph = findChild(header, "glyphe")
        verify(glyph.visible)
        compare(glyph.text, "\uf077")
        mouseClick(glyph)
        compare(spy.signalArguments[0][0], Qt.DescendingOrder)
        compare(glyph.text, "\uf078")
        mouseClick(glyph)
        compare(spy.signalArguments[1][0], Qt.AscendingOrder)
        compare(glyph.text, "\uf077")
        // The caption itself sorts nothing.
        mouseClick(header, 20, 15)
        compare(spy.count, 2)
    }

    function test_columnWithoutOrderCannotBeSorted() {
        const header = createTemporaryObject(headerComponent, testCase, { "order": false })
        const spy = spyOn(header, "sort")
        verify(!findChild(header, "glyphe").visible)
        mouseClick(header, header.width - 12, 15)
        compare(spy.count, 0)
    }

    function test_glyphHoverDims() {
        const header = createTemporaryObject(headerComponent, testCase, { "order": true })
        const glyph = findChild(header, "glyphe")
        mouseMove(glyph, 10, 10)
        tryCompare(glyph, "opacity", 0.8)
        mouseMove(testCase, 590, 390)
        tryCompare(glyph, "opacity", 1)
    }
}

import QtQuick
import QtTest
import QVECOLE

// The data table: rows from their `colonnes` text, displayed positions after a search or a
// sort, the card layout below its width, section rows, stripes, gestures and `ready`.
TestCase {
    id: testCase
    name: "DataTable"
    when: windowShown
    visible: true
    width: 1100
    height: 700

    readonly property var entetes: [
        { "nom": "nom", "texte": "NOM ET PRENOMS", "min": 250, "max": 0.5, "order": true },
        { "nom": "classe", "texte": "CLASSE", "min": 100, "max": 0.3, "order": true },
        { "nom": "montant", "texte": "MONTANT", "min": 100, "max": 0.3, "order": false }
    ]

    Component {
        id: tableComponent
        MyTable_v3 {
            property int readyCount: 0

            width: 1000
            height: 600
            fontname: webfont.name
            myheader: testCase.entetes
            onReady: readyCount += 1
        }
    }

    // A screen that loads from ready(), before the table has been laid out.
    Component {
        id: loadedAtReadyComponent
        Item {
            property alias table: tableChargee

            MyTable_v3 {
                id: tableChargee

                anchors.fill: parent
                myheader: testCase.entetes
                onReady: view.loadFetchMore(testCase.quatreEleves().concat(testCase.quatreEleves()))
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { "target": target, "signalName": signalName })
    }

    // As long as the header's fade: once it has run to its end, a fade started with it is over.
    property real tempsDuFondu: 0
    NumberAnimation {
        id: autantQueLeFondu
        target: testCase
        property: "tempsDuFondu"
        from: 0
        to: 1
        duration: 500
    }
    function apresUnFondu() {
        autantQueLeFondu.restart()
        tryVerify(() => !autantQueLeFondu.running, 5000, "a fade's time")
    }

    // The rows shown have landed: each at the left edge, right under the one before it, and the
    // header's fade is over.
    function enPlace(t) {
        tryVerify(() => {
            const fondu = t.horizHeader.opacity
            if (fondu !== 0 && fondu !== 1)
                return false
            let precedente = null
            for (let i = 0; i < t.view.count; ++i) {
                const ligne = t.view.itemAtIndex(i)
                if (ligne !== null && ligne.x !== 0)
                    return false
                if (ligne !== null && precedente !== null && ligne.y !== precedente.y + precedente.height + t.view.spacing)
                    return false
                precedente = ligne
            }
            return true
        }, 5000, "rows in place")
    }
    // The list has taken in the model's changes and set its current row on its record again.
    function recale(t) {
        tryVerify(() => !t.recalageEnAttente, 5000, "current row set again")
    }

    function eleve(id, nom, classe, montant, extra) {
        const cells = [
            { "colonne": nom, "alignment": "left" },
            { "colonne": classe, "alignment": "center" },
            { "colonne": montant }
        ]
        if (extra)
            Object.assign(cells[2], extra)
        return { "colonnes": JSON.stringify(cells), "id": id, "nom": nom }
    }

    function quatreEleves() {
        return [
            eleve("ELV1", "KOUASSI Jean", "6EME A", "12 500"),
            eleve("ELV2", "BAMBA Aminata", "5EME B", "9 000"),
            eleve("ELV3", "YAO Koffi Serge", "6EME A", "150 000"),
            eleve("ELV4", "DIALLO Fatoumata", "4EME C", "45 000")
        ]
    }

    function table(proprietes, lignes) {
        const t = createTemporaryObject(tableComponent, testCase, proprietes || {})
        verify(t)
        if (lignes)
            t.view.loadFetchMore(lignes)
        waitForRendering(t)
        // Rows that arrive bounce into place.
        enPlace(t)
        return t
    }

    // The cells of a displayed row, in column order.
    function cellules(t, ligne) {
        const row = t.view.itemAtIndex(ligne)
        verify(row, "row " + ligne + " has a delegate")
        let grid = null
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].columns !== undefined)
                grid = row.children[i]
        const cells = []
        for (let i = 0; i < grid.children.length; ++i)
            if (grid.children[i].texteAffiche !== undefined)
                cells.push(grid.children[i])
        return cells
    }

    function texteAffiche(cell) {
        return cell.texteAffiche
    }

    // A reply's values of another type than the rows before (a cell list that is a list, null, a
    // number, a record; an identifier that is a number; a list of rows that is text) are read
    // into the types the table holds, quietly, and what can be shown shows; so after the table
    // was emptied too (a reload), whose roles keep their types.
    function test_valuesOfAnotherTypeAreReadIntoTheTablesTypes_data() {
        const cellules = [{ "colonne": "TOURE Awa", "alignment": "left" }, { "colonne": "3EME A" }, { "colonne": 7 }]
        const ligne = (valeurs) => Object.assign({ "colonnes": JSON.stringify(cellules), "id": "ELV9", "nom": "TOURE Awa",
                                                   "ecoles": [{ "id": "E1" }], "rang": 3 }, valeurs)
        const montres = ["TOURE Awa", "3EME A", "7"]
        return [
            { tag: "cells as a list", ligne: ligne({ "colonnes": cellules }), montres: montres },
            { tag: "cells null", ligne: ligne({ "colonnes": null }), montres: [] },
            { tag: "cells a number", ligne: ligne({ "colonnes": 12 }), montres: [] },
            { tag: "cells a record", ligne: ligne({ "colonnes": { "colonne": "x" } }), montres: [] },
            { tag: "identifier a number", ligne: ligne({ "id": 9 }), montres: montres, id: "9" },
            { tag: "identifier null", ligne: ligne({ "id": null }), montres: montres, id: "" },
            { tag: "identifier a list", ligne: ligne({ "id": ["ELV9"] }), montres: montres, id: "[\"ELV9\"]" },
            { tag: "rows as JSON text", ligne: ligne({ "ecoles": "[{\"id\":\"E2\"}]" }), montres: montres, ecole: "E2" },
            { tag: "rows as other text", ligne: ligne({ "ecoles": "E2" }), montres: montres, ecole: null },
            { tag: "a row's own rows of another type", ligne: ligne({ "ecoles": [{ "id": 4 }, "E3", null] }), montres: montres,
              ecole: "4" },
            { tag: "a number as text", ligne: ligne({ "rang": "4" }), montres: montres, rang: 4 },
            { tag: "a number unreadable", ligne: ligne({ "rang": "4e" }), montres: montres, rang: 0 },
            { tag: "after a reload, cells as a list first", ligne: ligne({ "colonnes": cellules }), montres: montres, vider: true },
        ]
    }
    function test_valuesOfAnotherTypeAreReadIntoTheTablesTypes(data) {
        const premiers = quatreEleves().map((l, i) => Object.assign(l, { "ecoles": [{ "id": "E1" }], "rang": i }))
        const t = table({}, premiers)
        if (data.vider)
            t.model.clear()
        t.view.loadFetchMore([data.ligne])
        const rang = t.model.count - 1
        tryCompare(t.view, "count", t.model.count, 5000)
        const lue = t.model.get(rang)
        compare(lue.id, data.id === undefined ? "ELV9" : data.id)
        compare(lue.nom, "TOURE Awa")
        compare(lue.rang, data.rang === undefined ? 3 : data.rang)
        if (data.ecole !== undefined)
            compare(lue.ecoles && lue.ecoles.count > 0 ? lue.ecoles.get(0).id : null, data.ecole)
        t.view.positionViewAtEnd()
        tryVerify(() => t.view.itemAtIndex(rang) !== null, 5000)
        compare(cellules(t, rang).map(texteAffiche).filter(x => x !== ""), data.montres)
    }

    function test_readyOnceAndButtonsHiddenWithoutARow() {
        const t = table({})
        compare(t.readyCount, 1)
        t.myheader = testCase.entetes.slice(0, 2)
        t.view.loadFetchMore(quatreEleves())
        enPlace(t)
        compare(t.readyCount, 1)
        compare(t.view.currentIndex, -1)
        verify(!t.btnedit.visible)
        verify(!t.btnsupp.visible)
        verify(t.btnprint.visible && t.btnadd.visible && t.btnreload.visible)
        t.view.currentIndex = 1
        verify(t.btnedit.visible)
        verify(t.btnsupp.visible)
    }

    // The search field keeps to the table's width however the table got it: made narrow or
    // empty and widened by its page's layout, or narrowed beside a panel; the buttons start
    // right after it.
    function test_searchFieldFollowsTheTablesWidth_data() {
        return [
            { tag: "made empty, widened", avant: 0, apres: 1000, champ: 270 },
            { tag: "made narrow, widened", avant: 200, apres: 1000, champ: 270 },
            { tag: "made wide, narrowed", avant: 1000, apres: 300, champ: 190 },
            { tag: "made wide, very narrow", avant: 1000, apres: 200, champ: 120 }
        ]
    }
    function test_searchFieldFollowsTheTablesWidth(data) {
        const cadre = createTemporaryObject(loadedAtReadyComponent, testCase, { "width": data.avant, "height": 600 })
        const t = cadre.table
        const champ = findChild(t, "recherche")
        waitForItemPolished(t)
        cadre.width = data.apres
        tryVerify(() => champ.width === data.champ, 5000, "the field's width for a table of " + data.apres + " px")
        waitForItemPolished(t)
        compare(champ.width, data.champ)
        compare(t.btnprint.mapToItem(t, 0, 0).x, champ.mapToItem(t, 0, 0).x + data.champ + 4)
    }

    function test_rowsLoadedAtReadyLandInPlace() {
        const cadre = createTemporaryObject(loadedAtReadyComponent, testCase)
        const t = cadre.table
        // The table gets its size only once it exists, as in a window.
        cadre.width = 1000
        cadre.height = 600
        // They bounce into place: each row ends right under the one before it.
        tryVerify(() => t.view.count === 8 && [0, 1, 2, 3, 4, 5, 6].every((i) => {
            const row = t.view.itemAtIndex(i)
            const next = t.view.itemAtIndex(i + 1)
            return row !== null && next !== null && next.y === row.y + row.height
        }), 5000, "rows in place")
        for (let i = 0; i < 7; ++i) {
            const row = t.view.itemAtIndex(i)
            const next = t.view.itemAtIndex(i + 1)
            compare(row.height, 40)
            compare(next.y, row.y + row.height)
        }
    }

    // A row whose last cell holds several lines is as tall as that cell and the next row starts
    // under it, also when the rows are loaded before the table has its size.
    Component {
        id: hautesAuReadyComponent
        Item {
            property alias table: tableHautes

            MyTable_v3 {
                id: tableHautes

                anchors.fill: parent
                myheader: testCase.entetes
                onReady: view.loadFetchMore([testCase.eleve("ELV1", "KOUASSI Jean", "6EME A",
                    "SCOLARITE : 25 000<br>CANTINE : 10 000<br>TRANSPORT : 12 000<br>FRAIS ANNEXES : 0<br>TENUE : 5 000"),
                    testCase.eleve("ELV2", "BAMBA Aminata", "5EME B", "9 000")])
            }
        }
    }
    // Rows that are tall when the bar is away and short when it takes its room: a bar judged
    // inside each change came and went without end, and the program hung.
    Component {
        id: barreOscillanteComponent
        Item {
            property alias table: tableOscillante

            width: 405
            height: 300

            MyTable_v3 {
                id: tableOscillante

                anchors.fill: parent
                myheader: testCase.entetes
                delegate: Rectangle {
                    width: ListView.view ? ListView.view.width : 0
                    height: width > 400 ? 100 : 20
                }
            }
        }
    }
    function test_aBarThatChangesTheRowsSettles() {
        const cadre = createTemporaryObject(barreOscillanteComponent, testCase)
        const t = cadre.table
        t.view.loadFetchMore(quatreEleves().concat([eleve("ELV5", "KONE Ibrahim", "3EME A", "0")]))
        tryVerify(() => t.view.count === 5 && t.view.itemAtIndex(0) !== null, 5000)
        waitForRendering(t)
        // Settled with the bar in place: the rows are short and nothing moves any more.
        tryVerify(() => t.view.itemAtIndex(0).height === 20, 5000, "rows beside the bar")
        const avant = t.view.width
        waitForRendering(t)
        compare(t.view.width, avant)
        compare(t.view.itemAtIndex(0).height, 20)
    }

    // A reload empties the table and brings its first piece before the bar is judged again:
    // the bar is judged on the rows laid out, so it stays, and the rows keep their width.
    function test_aReloadKeepsTheBar() {
        const lignes = () => {
            const l = []
            for (let i = 0; i < 40; ++i)
                l.push(eleve("ELV" + i, "ELEVE " + i, "6EME A", "1 000"))
            return l
        }
        const t = table({}, lignes())
        const largeur = t.view.width
        verify(t.view.contentHeight > t.view.height)
        const espion = createTemporaryObject(spyComponent, testCase, { target: t.view, signalName: "widthChanged" })
        t.model.clear()
        // The emptied list is laid out, which asks for a judgment; the first piece comes first.
        t.view.forceLayout()
        t.view.loadFetchMore(lignes())
        waitForRendering(t)
        tryCompare(t.view, "count", 40)
        waitForRendering(t)
        compare(espion.count, 0)
        compare(t.view.width, largeur)
    }

    function test_aRowIsAsTallAsItsTallestCell() {
        const cadre = createTemporaryObject(hautesAuReadyComponent, testCase)
        const t = cadre.table
        cadre.width = 1000
        cadre.height = 600
        tryVerify(() => {
            const r0 = t.view.itemAtIndex(0), r1 = t.view.itemAtIndex(1)
            return r0 !== null && r1 !== null && r0.height > 80 && r1.y === r0.y + r0.height && r1.height === 40
        }, 5000, "the first row grows to its five lines")
        verify(t.view.itemAtIndex(0).height >= cellules(t, 0)[2].contentHeight + 12)
    }

    FontMetrics {
        id: corps
        font.pixelSize: AppStyle.tableBodypixelSize
    }
    // Whether an item or one inside it shows its text cut.
    function coupe(item) {
        if (item.truncated === true || (item.objectName === "coupure" && item.visible))
            return true
        for (let i = 0; i < item.children.length; ++i)
            if (coupe(item.children[i]))
                return true
        return false
    }
    // A cell holding a long text (the server's, plain or rich) shows its first lines, cut
    // visibly: its row stays a few lines high; clicked, its text area holds the text whole.
    function test_aLongCellKeepsItsRowAFewLinesHigh_data() {
        return [
            { tag: "plain", texte: "inscrits ".repeat(400) },
            { tag: "rich", texte: "<b>inscrits</b> ".repeat(400) }
        ]
    }
    function test_aLongCellKeepsItsRowAFewLinesHigh(data) {
        const t = table({}, [eleve("ELV1", data.texte, "6EME A", "12 500"), eleve("ELV2", "BAMBA Aminata", "5EME B", "9 000")])
        const rangee = t.view.itemAtIndex(0)
        const cellule = cellules(t, 0)[0]
        verify(rangee.height <= 10 * corps.height + 12, "row " + rangee.height + " px high")
        // Five lines, as a fee's breakdown takes, still show whole.
        verify(rangee.height >= 5 * corps.height + 12, "row " + rangee.height + " px high")
        compare(t.view.itemAtIndex(1).y, rangee.y + rangee.height)
        tryVerify(() => coupe(cellule), 5000, "the cut shows")

        mouseClick(cellule, 30, 10)
        tryVerify(() => cellule.editeur !== null, 5000, "the text area is there")
        compare(cellule.editeur.getText(0, cellule.editeur.length).trim(), "inscrits ".repeat(400).trim())
        verify(cellule.editeur.height <= rangee.height)
    }

    // Rows whose height changes while they bounce in, as in a list that widens as it shows.
    Component {
        id: hauteurChangeanteComponent
        MyTable_v3 {
            id: tableChangeante

            property real hauteur: 60

            width: 1000
            height: 600
            myheader: testCase.entetes
            delegate: Rectangle {
                width: ListView.view ? ListView.view.width : 0
                height: tableChangeante.hauteur
            }
        }
    }
    function test_rowsLandInPlaceWhenHeightsChangeAsTheyBounceIn() {
        const t = createTemporaryObject(hauteurChangeanteComponent, testCase)
        waitForRendering(t)
        verify(t.view.width > 0, "the rows bounce in")
        t.view.loadFetchMore(quatreEleves())
        tryVerify(() => t.view.count === 4 && t.view.itemAtIndex(3) !== null, 5000)
        t.hauteur = 40
        enPlace(t)
        compare([0, 1, 2, 3].map(i => t.view.itemAtIndex(i).y), [0, 40, 80, 120])
    }

    function test_loadFetchMoveAPieceAtOnce() {
        const t = table({})
        const inserts = spyOn(t.model, "countChanged")
        const piece = quatreEleves()
        t.view.loadFetchMore(piece)
        compare(piece.length, 0)
        compare(t.model.count, 4)
        compare(inserts.count, 1)
        compare(t.model.get(2).id, "ELV3")
        const vide = []
        t.view.loadFetchMore(vide)
        t.view.loadFetchMore(undefined)
        compare(t.model.count, 4)
        // A second piece is appended after the first.
        t.view.loadFetchMore([eleve("ELV5", "KONE Ibrahim", "3EME A", "0")])
        compare(t.model.count, 5)
        compare(t.view.count, 5)
        compare(t.model.get(4).id, "ELV5")
    }

    function test_cellsFromColonnes() {
        const t = table({}, quatreEleves())
        const cells = cellules(t, 0)
        compare(cells.length, 3)
        compare(texteAffiche(cells[0]), "KOUASSI Jean")
        compare(cells[0].horizontalAlignment, Text.AlignLeft)
        compare(cells[1].horizontalAlignment, Text.AlignHCenter)
        compare(cells[2].horizontalAlignment, Text.AlignRight)
        compare(cells[0].titre, "NOM ET PRENOMS")
        verify(!cells[0].displayTitle)
        compare(cells[2].row, 0)
        compare(cells[2].column, 2)
        for (let c = 0; c < 3; ++c)
            compare(cells[c].width, t.repeaterHeader.itemAt(c).width)
        // Every cell of a row is as high as the row, never below 40.
        compare(t.view.itemAtIndex(0).height, 40)
        for (const cell of cells)
            compare(cell.height, 40)
    }

    function test_badRowsShowNoCellsAndNoWarning() {
        const t = table({}, [
            { "colonnes": "KOUASSI Jean 12 500", "id": "A" },
            { "colonnes": "[{\"alignment\":\"left\"},{\"colonne\":\"6EME A\",\"columnSpan\":-1}]", "id": "B" },
            { "colonnes": "{\"colonne\":\"objet\"}", "id": "C" }
        ])
        compare(t.view.count, 3)
        compare(cellules(t, 0).length, 0)
        compare(t.view.itemAtIndex(0).height, 40)
        const b = cellules(t, 1)
        compare(b.length, 2)
        compare(texteAffiche(b[0]), "")
        // A span of -1 is an ordinary cell under its column.
        compare(b[1].width, t.repeaterHeader.itemAt(1).width)
        compare(b[1].bgcolor, t.styleCorps.bgcolor)
        compare(cellules(t, 2).length, 0)
    }

    function test_sectionRowsSpanTheList_data() {
        return [
            { tag: "on an even row", position: 0 },
            { tag: "on an odd row", position: 1 }
        ]
    }

    function test_sectionRowsSpanTheList(data) {
        const lignes = quatreEleves()
        const section = { "colonnes": JSON.stringify([{ "colonne": "6EME A", "columnSpan": 2,
                                                         "asc": "6EME A|6EME A|", "desc": "6EME A|6EME A|" }]),
                          "id": "S" }
        lignes.splice(data.position, 0, section)
        const t = table({}, lignes)
        const cells = cellules(t, data.position)
        compare(cells.length, 1)
        compare(cells[0].width, t.view.width)
        compare(cells[0].bgcolor, Qt.color(AppStyle.tableBodySecColor))
        compare(cells[0].color, Qt.color("blue"))
        compare(cells[0].font.weight, Font.DemiBold)
        compare(cellules(t, data.position + 1)[0].font.weight, Font.Normal)
    }

    function test_stripesFollowDisplayedPositionsAfterASort() {
        const t = table({}, quatreEleves())
        const pair = Qt.color(AppStyle.background)
        const impair = Qt.color(AppStyle.tableBodyColor)
        for (let i = 0; i < 4; ++i)
            compare(cellules(t, i)[0].bgcolor, i % 2 === 0 ? pair : impair)
        t.sortFilterProxyModel.makeSort(0, Qt.AscendingOrder)
        enPlace(t)
        compare(t.sortFilterProxyModel.get(0).id, "ELV2")
        for (let i = 0; i < 4; ++i)
            compare(cellules(t, i)[0].bgcolor, i % 2 === 0 ? pair : impair)
        compare(texteAffiche(cellules(t, 0)[0]), "BAMBA Aminata")
    }

    function test_glyphSortsTheColumn() {
        const t = table({}, quatreEleves())
        const glyphe = findChild(t.repeaterHeader.itemAt(0), "glyphe")
        verify(glyphe.visible)
        verify(!findChild(t.repeaterHeader.itemAt(2), "glyphe").visible)
        mouseClick(glyphe)
        compare(glyphe.text, "\uf078")
        compare(t.sortFilterProxyModel.get(0).nom, "YAO Koffi Serge")
        compare(t.sortFilterProxyModel.get(3).nom, "BAMBA Aminata")
        mouseClick(glyphe)
        compare(glyphe.text, "\uf077")
        compare(t.sortFilterProxyModel.get(0).nom, "BAMBA Aminata")
        // Another column's glyph keeps its own state.
        compare(findChild(t.repeaterHeader.itemAt(1), "glyphe").text, "\uf077")
        // Rows added later follow the sort in force.
        t.view.loadFetchMore([eleve("ELV5", "AKA Marc", "3EME A", "0")])
        compare(t.sortFilterProxyModel.get(0).nom, "AKA Marc")
        compare(t.model.get(4).nom, "AKA Marc")
    }

    function test_displayedRowVersusModelRow() {
        const t = table({}, quatreEleves())
        t.filtre = "6eme"
        compare(t.view.count, 2)
        t.sortFilterProxyModel.makeSort(2, Qt.DescendingOrder)
        enPlace(t)
        // Displayed: YAO (150 000) then KOUASSI (12 500).
        mouseClick(cellules(t, 0)[0].field)
        compare(t.view.currentIndex, 0)
        compare(t.sortFilterProxyModel.get(t.view.currentIndex).id, "ELV3")
        compare(t.model.get(t.view.currentIndex).id, "ELV1")
        compare(t.sourceRow(t.view.currentIndex), 2)
        compare(t.model.get(t.sourceRow(t.view.currentIndex)).id, "ELV3")
        compare(t.sourceRow(1), 0)
        compare(t.sourceRow(2), -1)
        compare(t.sourceRow(-1), -1)
    }

    function deuxCentsEleves() {
        const lignes = []
        for (let i = 0; i < 200; ++i)
            lignes.push(eleve("E" + i, "ELEVE " + (1000 - i), i % 2 ? "6EME A" : "5EME B", String(i * 500)))
        return lignes
    }

    function idCourant(t) {
        return t.view.currentIndex < 0 ? "" : t.sortFilterProxyModel.get(t.view.currentIndex).id
    }

    // Screens delete and edit the record under view.currentIndex: whatever reshuffles the rows,
    // the current row stays on the record the user chose, or is none when that record is gone.
    function test_currentRowFollowsItsRecord_data() {
        return [
            { tag: "search reshuffling every row", action: (t) => t.filtre = "6eme", expected: "E7" },
            { tag: "search hiding it", action: (t) => t.filtre = "5eme", expected: "" },
            { tag: "search hiding it, then emptied", action: (t) => { t.filtre = "5eme"; t.filtre = "" },
              expected: "E7" },
            { tag: "sort", action: (t) => t.sortFilterProxyModel.makeSort(1, Qt.AscendingOrder), expected: "E7" },
            { tag: "sort then search", action: (t) => { t.sortFilterProxyModel.makeSort(3, Qt.DescendingOrder);
                                                        t.filtre = "6eme a" }, expected: "E7" },
            { tag: "row inserted before it", action: (t) => t.model.insert(0, eleve("N", "NOUVEAU", "CP1", "0")),
              expected: "E7" },
            { tag: "row removed before it", action: (t) => t.model.remove(2), expected: "E7" },
            { tag: "its row removed", action: (t) => t.model.remove(7), expected: "" },
            { tag: "rows moved", action: (t) => t.model.move(0, 150, 10), expected: "E7" },
            { tag: "list cleared", action: (t) => t.model.clear(), expected: "" },
            { tag: "a new piece", action: (t) => t.view.loadFetchMore(quatreEleves()), expected: "E7" }
        ]
    }

    function test_currentRowFollowsItsRecord(data) {
        const t = table({}, deuxCentsEleves())
        mouseClick(cellules(t, 7)[1].field)
        compare(idCourant(t), "E7")
        data.action(t)
        recale(t)
        compare(idCourant(t), data.expected)
        compare(t.btnsupp.visible, data.expected !== "")
        if (data.expected !== "") {
            compare(t.model.get(t.sourceRow(t.view.currentIndex)).id, data.expected)
            compare(t.view.getCurrentRow(), t.view.currentIndex)
        }
    }

    function test_rowChosenRightAfterALoadStaysCurrent() {
        const t = table({}, [])
        t.view.loadFetchMore(quatreEleves())
        t.view.setCurrentIndex(2)
        recale(t)
        enPlace(t)
        compare(t.view.currentIndex, 2)
        compare(idCourant(t), "ELV3")
        verify(t.btnedit.visible)
    }

    function test_currentRowIsMarked() {
        const t = table({}, quatreEleves())
        t.view.currentIndex = 2
        for (const cell of cellules(t, 2))
            compare(cell.bgcolor, Qt.color("#ffd3b2"))
        compare(cellules(t, 1)[0].bgcolor, Qt.color(AppStyle.tableBodyColor))
        compare(cellules(t, 3)[0].bgcolor, Qt.color(AppStyle.tableBodyColor))
    }

    function test_searchKeepsRowsThatMatch_data() {
        return [
            { tag: "one word", filtre: "kou", ids: ["ELV1"] },
            { tag: "class", filtre: "6eme", ids: ["ELV1", "ELV3"] },
            { tag: "any word suffices", filtre: "bamba diallo", ids: ["ELV2", "ELV4"] },
            { tag: "amount comparison", filtre: ">40000", ids: ["ELV3", "ELV4"] },
            { tag: "blank search", filtre: "   ", ids: ["ELV1", "ELV2", "ELV3", "ELV4"] },
            { tag: "nothing", filtre: "zzz", ids: [] }
        ]
    }

    function test_searchKeepsRowsThatMatch(data) {
        const t = table({}, quatreEleves())
        t.filtre = data.filtre
        const ids = []
        for (let i = 0; i < t.view.count; ++i)
            ids.push(t.sortFilterProxyModel.get(i).id)
        compare(ids, data.ids)
        compare(t.model.count, 4)
    }

    function test_typingInTheSearchFieldFilters() {
        const t = table({}, quatreEleves())
        // The search field is the first thing of the tool row.
        mouseClick(t, 100, 25)
        keyClick(Qt.Key_Y)
        keyClick(Qt.Key_A)
        compare(t.filtre, "ya")
        compare(t.view.count, 1)
        compare(t.sortFilterProxyModel.get(0).id, "ELV3")
    }

    function test_cardLayoutBelowTheThreshold_data() {
        return [
            { tag: "767 shows cards", width: 767, cards: true },
            { tag: "768 shows the table", width: 768, cards: false }
        ]
    }

    function test_cardLayoutBelowTheThreshold(data) {
        const t = table({ "width": 900 }, quatreEleves())
        t.width = data.width
        tryCompare(t.horizHeader, "visible", !data.cards)
        // The cells' widths settle within the header's fade.
        tryCompare(t.horizHeader, "opacity", data.cards ? 0 : 1, 5000)
        enPlace(t)
        const cells = cellules(t, 1)
        const w = t.view.width
        if (data.cards) {
            compare(t.horizHeader.opacity, 0)
            for (const cell of cells) {
                verify(cell.displayTitle)
                compare(cell.horizontalAlignment, Text.AlignLeft)
                compare(cell.field.width, w - 150)
                compare(cell.height, cell.contentHeight + 12)
            }
            compare(cells[2].titre, "MONTANT")
            verify(cells[1].y > cells[0].y)
            compare(t.view.itemAtIndex(1).height, cells[0].height + cells[1].height + cells[2].height)
            compare(t.view.spacing, 15)
        } else {
            compare(t.horizHeader.opacity, 1)
            verify(!cells[0].displayTitle)
            compare(cells[2].horizontalAlignment, Text.AlignRight)
            compare(cells[1].y, cells[0].y)
            compare(t.view.spacing, 0)
        }
    }

    function test_thresholdChangeWaitsForAWidthChange() {
        const t = table({ "width": 800 }, quatreEleves())
        verify(t.horizHeader.visible)
        t.minWidthTable = 900
        apresUnFondu()
        verify(t.horizHeader.visible)
        t.width = 801
        tryCompare(t.horizHeader, "visible", false)
        t.minWidthTable = 500
        apresUnFondu()
        verify(!t.horizHeader.visible)
        t.width = 802
        tryCompare(t.horizHeader, "visible", true)
    }

    function test_sectionRowAsACard() {
        const section = { "colonnes": JSON.stringify([{ "colonne": "6EME A", "columnSpan": 3 },
                                                      { "colonne": "cachée" }]), "id": "S" }
        const t = table({ "width": 600 }, [section].concat(quatreEleves()))
        tryCompare(t.horizHeader, "visible", false)
        const cells = cellules(t, 0)
        verify(!cells[0].displayTitle)
        compare(cells[0].field.width, t.view.width)
        verify(!cells[1].visible)
    }

    function test_columnWidthRule() {
        const t = table({ "width": 1000, "myheader": [
            { "texte": "A", "min": 0.35, "max": 0.35 },
            { "texte": "B", "min": 5, "max": 4.99 }
        ] }, [])
        const w = t.view.width
        compare(t.repeaterHeader.itemAt(0).width, Math.trunc(w * 0.35))
        compare(t.view.cellMinWidth(0.35, 999), 349)
        compare(t.view.cellMaxWidth(4.99, 100), 499)
        compare(t.view.cellMinWidth(5, 100), 5)
        compare(t.view.headerCol(1, "texte"), "B")
    }

    function test_minimumsWiderThanTheTableRunPastTheEdge() {
        const t = table({ "width": 700, "minWidthTable": 300, "myheader": [
            { "texte": "A", "min": 400, "max": 0.9 },
            { "texte": "B", "min": 400, "max": 0.9 }
        ] }, [{ "colonnes": JSON.stringify([{ "colonne": "a" }, { "colonne": "b" }]) }])
        compare(t.repeaterHeader.itemAt(0).width, 400)
        compare(t.repeaterHeader.itemAt(1).width, 400)
        const cells = cellules(t, 0)
        fuzzyCompare(cells[1].x, t.repeaterHeader.itemAt(1).x, 0.5)
        // The list does not scroll sideways.
        verify(t.view.contentWidth <= t.view.width)
    }

    function test_focusedCellMakesItsRowCurrent() {
        const t = table({}, quatreEleves())
        const cell = cellules(t, 2)[1]
        mouseClick(cell.field)
        compare(t.view.currentIndex, 2)
        compare(t.view.getCurrentRow(), 2)
        compare(t.view.getCurrentColumn(), 1)
        compare(t.view.myCurrentColumn, 1)
        verify(cell.field.activeFocus)
        compare(findChild(cell, "fondCellule").border.width, 2)
    }

    // A row drawn where the pointer is and a point of it no other row covers, among the rows
    // still bouncing in to their places, or null.
    function rangeeEnChemin(t) {
        const vue = t.view
        for (let i = 0; i < vue.count; ++i) {
            const r = vue.itemAtIndex(i)
            // A row given its record and position (index), still bouncing in.
            if (r === null || r.index !== i || r.aSaPlace() || r.height <= 4)
                continue
            const x = 20
            const y = r.y + r.height / 2
            if (vue.contentItem.childAt(x, y) === r && y - vue.contentY > 2 && y - vue.contentY < vue.height - 2)
                return { "rangee": r, "index": i, "id": t.model.get(t.sourceRow(i)).id }
        }
        return null
    }

    function toutesEnPlace(t) {
        for (let i = 0; i < t.view.count; ++i) {
            const r = t.view.itemAtIndex(i)
            if (r !== null && !r.aSaPlace())
                return false
        }
        return true
    }
    // The rows loaded again, until one is caught on its way (they bounce in from where the rows
    // before stood).
    function rechargerEnChemin(t, lignes) {
        for (let essai = 0; essai < 8; ++essai) {
            t.model.clear()
            t.view.loadFetchMore(lignes.slice(essai % 2 ? 0 : 1).reverse())
            let enChemin = null
            tryVerify(() => (enChemin = rangeeEnChemin(t)) !== null || toutesEnPlace(t), 10000, "rows on their way or at rest")
            if (enChemin !== null)
                return enChemin
            enPlace(t)
        }
        fail("no row was caught on its way")
    }

    // A row pressed on its way to its place is the row chosen at once (no other row, and never
    // none), and the cell pressed takes the focus once it stands; the program's choice outdoes
    // a press still kept. The bounce is made long here, so that a busy machine still draws the
    // rows on their way.
    function test_aRowPressedOnItsWayIsChosenOnceItStands() {
        const lignes = []
        for (let i = 0; i < 8; ++i)
            lignes.push(eleve("ELV" + i, "ELEVE " + i, "6EME A", String(i * 1000)))
        const t = table({}, lignes.slice())
        t.view.add.animations[0].animations[0].duration = 3000
        const enChemin = rechargerEnChemin(t, lignes)
        mouseClick(enChemin.rangee, 20, enChemin.rangee.height / 2)
        compare(t.view.currentIndex, enChemin.index, "the row pressed, on its way")
        compare(idCourant(t), enChemin.id)
        verify(t.btnedit.visible)
        tryVerify(() => cellules(t, enChemin.index)[0].field.activeFocus, 10000, "the cell pressed has the focus once it stands")
        verify(enChemin.rangee.aSaPlace())
        compare(t.view.currentIndex, enChemin.index)
        compare(idCourant(t), enChemin.id)

        const kept = rechargerEnChemin(t, lignes)
        mouseClick(kept.rangee, 20, kept.rangee.height / 2)
        compare(t.view.currentIndex, kept.index)
        const autre = kept.index === 0 ? 1 : 0
        t.view.setCurrentIndex(autre)
        enPlace(t)
        tryVerify(() => toutesEnPlace(t), 10000, "rows at rest")
        compare(t.view.currentIndex, autre)
        verify(!cellules(t, kept.index)[0].field.activeFocus)
        compare(t.appuiSource, -1)
        compare(t.appuiRangee, null)
    }

    // Only the current row keeps a focused cell: when the program takes the current row away
    // (a screen clears it while its list reloads), a click on the cell focused before chooses
    // its row again, though that cell's text area covered the row.
    function test_aClickOnTheCellFocusedBeforeChoosesItsRowAgain() {
        const t = table({}, quatreEleves())
        mouseClick(cellules(t, 1)[1].field)
        compare(t.view.currentIndex, 1)
        t.view.currentIndex = -1
        for (let i = 0; i < t.view.count; ++i)
            verify(!cellules(t, i).some(c => c.field.activeFocus), "no focused cell in row " + i)
        mouseClick(cellules(t, 1)[1].field)
        compare(t.view.currentIndex, 1)
        compare(t.model.get(t.sourceRow(1)).id, "ELV2")
        verify(cellules(t, 1)[1].field.activeFocus)
    }

    function test_setCurrentIndex_data() {
        return [
            { tag: "visible row", index: 1, focused: true },
            { tag: "row without a delegate", index: 150, focused: false }
        ]
    }

    function test_setCurrentIndex(data) {
        const lignes = []
        for (let i = 0; i < 200; ++i)
            lignes.push(eleve("ELV" + i, "ELEVE " + i, "CM2", String(i * 1000)))
        const t = table({}, lignes)
        const spy = spyOn(t, "rowSelectedByProg")
        t.view.setCurrentIndex(data.index)
        compare(t.view.currentIndex, data.index)
        compare(t.view.getCurrentRow(), data.index)
        compare(t.view.getCurrentColumn(), 0)
        compare(spy.count, 1)
        compare([spy.signalArguments[0][0], spy.signalArguments[0][1]], [data.index, 0])
        if (data.focused)
            verify(cellules(t, data.index)[0].field.activeFocus)
        else
            verify(!t.view.itemAtIndex(1) || !cellules(t, 1)[0].field.activeFocus)
    }

    function test_editedCellShowsItsRowAgainAfterScrolling() {
        const lignes = []
        for (let i = 0; i < 200; ++i)
            lignes.push(eleve("ELV" + i, "ELEVE " + i, "CM2", String(i), { "modifiable": true }))
        const t = table({}, lignes)
        const cell = cellules(t, 0)[2]
        mouseClick(cell.field)
        verify(cell.ecriture)
        compare(cell.editeur.selectedText, "0")
        keyClick(Qt.Key_9)
        keyClick(Qt.Key_9)
        compare(texteAffiche(cell), "99")
        // Nothing is written into the row.
        compare(JSON.parse(t.model.get(0).colonnes)[2].colonne, "0")
        t.forceActiveFocus()
        verify(!cell.ecriture)
        compare(texteAffiche(cell), "99")
        // The first row goes back to the pool, then comes out of it again.
        t.view.positionViewAtEnd()
        tryVerify(() => t.view.itemAtIndex(0) === null, 5000)
        t.view.positionViewAtBeginning()
        tryVerify(() => t.view.itemAtIndex(0) !== null, 5000)
        compare(texteAffiche(cellules(t, 0)[2]), "0")
    }

    // Rows arriving under a sort reach the list as a re-sort: its rows take other records in
    // place. A focused cell goes with its record, and no row keeps another record's edit.
    function test_focusAndEditsFollowTheirRecordThroughAResort() {
        const lignes = []
        for (let i = 0; i < 200; ++i)
            lignes.push(eleve("E" + i, "ELEVE " + i, "CM2", String(i * 10), { "modifiable": true }))
        const t = table({}, lignes)
        t.sortFilterProxyModel.makeSort(2, Qt.AscendingOrder)
        enPlace(t)
        const editee = cellules(t, 1)[2]
        mouseClick(editee.field)
        keyClick(Qt.Key_9)
        compare(texteAffiche(editee), "9")
        mouseClick(cellules(t, 3)[1].field)
        compare(idCourant(t), "E3")

        // Amounts ending in 5 fall between the rows already shown.
        const piece = []
        for (let i = 0; i < 100; ++i)
            piece.push(eleve("N" + i, "NOUVEAU " + i, "CP1", String(i * 10 + 5), { "modifiable": true }))
        t.view.loadFetchMore(piece)
        recale(t)
        enPlace(t)

        compare(idCourant(t), "E3")
        compare(t.view.currentIndex, 6)
        const cellule = cellules(t, 6)[1]
        verify(cellule.field.activeFocus)
        compare(cellule.editeur.text, "CM2")
        compare(texteAffiche(cellules(t, 3)[0]), "NOUVEAU 1")
        verify(!cellules(t, 3)[1].field.activeFocus)
        compare(texteAffiche(cellules(t, 1)[2]), "5")
        compare(texteAffiche(cellules(t, 2)[2]), "10")
    }

    function test_buttonsAndLinks() {
        const t = table({}, [{ "colonnes": JSON.stringify([{ "colonne": "<a href=\"https://ecole.example/f/1\">Fiche</a>" }]) }])
        const edits = spyOn(t, "edit")
        const reloads = spyOn(t, "reload")
        const links = spyOn(t, "linkClicked")
        t.view.currentIndex = 0
        // The tool row places the buttons that have just appeared.
        waitForRendering(t)
        mouseClick(t.btnedit)
        mouseClick(t.btnreload)
        compare(edits.count, 1)
        compare(reloads.count, 1)
        mouseClick(t.btnprint)
        verify(t.view.activeFocus)
        const cell = cellules(t, 0)[0]
        // The link is on the right: a cell without alignment is right-aligned.
        for (let x = cell.width - 8; x > 0 && links.count === 0; x -= 4)
            mouseClick(cell.field, x, cell.height / 2)
        compare(links.count, 1)
        compare(links.signalArguments[0][0], "https://ecole.example/f/1")
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import QVECOLE

// Names typed by users, as the shared pieces of the pages show them: data-table cells, list
// table cells, grid cells, the rows of both list inputs. Those roads are rich text: the
// formatting stays, a picture never shows and is never fetched, escaped markup stays text, and
// a layout that Qt's text engine would never finish is laid out in well under a second.
TestCase {
    id: testCase
    name: "HostileText"
    when: windowShown
    visible: true
    width: 1100
    height: 700

    Component {
        id: tableV3
        MyTable_v3 {
            width: 1000
            height: 300
            fontname: webfont.name
            myheader: [{ "nom": "nom", "texte": "NOM", "min": 250, "max": 0.5, "order": true }]
        }
    }
    Component {
        id: tableListe
        MyTable {
            width: 1000
            height: 300
            arrayWidth: [999]
            headermodel: ListModel { ListElement { colonne: "NOM"; percent: 100 } }
            model: ListModel {}
        }
    }
    Component {
        id: grille
        MyTable2 {
            width: 800
            height: 300
            headermodel: ["NOM"]
            columnWidths: [400]
            cellsAlignement: [Text.AlignLeft]
            model: TableModel {
                TableModelColumn { display: "nom" }
            }
        }
    }
    Component { id: entreeAncienne; MyTextInput { width: 300; label: "NOM" } }
    Component { id: entree; MyTextInput_v2 { width: 300; height: 36 } }

    function noms_data() {
        return [
            { tag: "a picture of the school server", nom: "<img src=\"" + fakeServer.baseAddress + "/medias/espion.png\">", montre: "" },
            { tag: "a picture elsewhere", nom: "Maths<img src=\"https://t.example/p.png\">", montre: "Maths" },
            { tag: "bold", nom: "<b>gras</b>", montre: "<b>gras</b>" },
            { tag: "escaped markup", nom: "&lt;b&gt;", montre: "&lt;b&gt;" },
            { tag: "a frame and a script", nom: "A<iframe src=\"file:///etc/passwd\"></iframe><script>x()</script>B", montre: "AB" },
        ]
    }

    // The text items under an item, depth first.
    function textes(item) {
        let r = []
        if (item.textFormat !== undefined && item.text !== undefined)
            r.push(item)
        for (let i = 0; i < item.children.length; ++i)
            r = r.concat(textes(item.children[i]))
        return r
    }
    function montre(items, attendu) {
        const trouve = items.filter(t => t.text === attendu && t.visible)
        verify(trouve.length > 0, "shown: " + attendu + " among " + JSON.stringify(items.map(t => t.text)))
        for (const t of items) {
            verify(t.text.indexOf("<img") < 0 && t.text.indexOf("<iframe") < 0 && t.text.indexOf("<script") < 0, t.text)
            verify(t.textFormat !== Text.AutoText && t.textFormat !== Text.StyledText, t.text)
        }
    }
    // Nothing was fetched: a later request, then the records.
    function rienDeCharge() {
        const avant = fakeServer.recordedRequests("sentinelle").length
        backend.requeteGET(fakeServer.baseAddress + "/sentinelle")
        tryVerify(() => fakeServer.recordedRequests("sentinelle").length > avant, 10000)
        compare(fakeServer.recordedRequests().filter(r => r.path.indexOf("medias/") >= 0 || r.path.indexOf("p.png") >= 0), [])
    }

    // Layouts that Qt 6.4's text engine does not return from, unreduced.
    function mises_data() {
        return [
            { tag: "a cell padded by 50,000,000 px", html: "<td style=\"padding:50000000px\">x" },
            { tag: "cell padding of 40,000,000", html: "<table cellpadding=40000000><tr><td>x" },
            { tag: "cell padding of inf", html: "<table cellpadding=inf><tr><td>x" },
            { tag: "a padding in quotes", html: "<td style=\"padding:'1e9px'\">x" },
            { tag: "twenty tables in tables", html: "<table><tr><td>".repeat(20) + "x" },
        ]
    }
    // The time from a row given to its cells laid out, in milliseconds; the row's text items.
    function miseEnPage(ajouter, cellule) {
        const debut = Date.now()
        ajouter()
        const items = textes(cellule())
        items.forEach(t => t.implicitHeight)
        return { duree: Date.now() - debut, items: items }
    }
    function laidOutQuickly(mesure) {
        verify(mesure.duree < 1000, "laid out in " + mesure.duree + " ms")
        verify(mesure.items.some(t => t.visible && String(t.text).indexOf("x") >= 0), JSON.stringify(mesure.items.map(t => t.text)))
    }

    // What a server may send with every number within its limit, made here: each shape held the
    // window for seconds or for ever. Reduced, it lays out within the size Qt's text layout can
    // hold (far below 2^23 px), and a text too long to lay out ends with the mark of the cut.
    function formes_data() {
        return [
            { tag: "large fonts with a plain line height",
              html: "<p style=\"font-size:1100px;line-height:1000\">" + "Q<br>".repeat(20) + "</p>", coupe: false },
            { tag: "2 KB of spanned rows",
              html: "<table>" + "<tr><td colspan=100 rowspan=100>Q</td></tr>".repeat(50) + "</table>", coupe: false },
            { tag: "80 KB of inline tags left open", html: "<b><i><span>Q".repeat(Math.floor(80 * 1024 / 13)), coupe: false },
            { tag: "blocks summing past 2^23 px",
              html: "<p style=\"margin:1100px;padding:1100px;font-size:1100px;line-height:1000%\">Q</p>".repeat(1000),
              coupe: false },
            { tag: "20,000 spans at the largest font", html: "<span style=\"font-size:825pt\">QQ </span>".repeat(20000),
              coupe: true },
            // Qt's cost is per character too, whatever its size, and marks on one letter cost it
            // most: a text keeps a bounded number of characters, and a letter 30 marks at most.
            { tag: "a letter with 200,000 marks in a 1 px span",
              html: "<span style=\"font-size:1px\">Q" + "\u0301".repeat(200000) + "</span>", coupe: false },
            { tag: "a letter with 60,000 marks, plain", html: "Q" + "\u0301".repeat(60000), coupe: false },
            { tag: "200,000 letters joined by no-break spaces, plain", html: "Q\u00a0".repeat(100000), coupe: true },
            { tag: "200,000 letters at a hundredth of a pixel",
              html: "<span style=\"font-size:0.01px\">" + "QQQQ ".repeat(40000) + "</span>", coupe: true },
            { tag: "200,000 letters at half a pixel, lines of a tenth",
              html: "<p style=\"font-size:0.5px;line-height:0.1px\">" + "QQQQ<br>".repeat(40000) + "</p>", coupe: true },
            { tag: "a negative line height over 100 lines",
              html: "<p style=\"line-height:-1000%\">" + "Q<br>".repeat(100) + "</p>", coupe: false },
            { tag: "negative margins and borders on tables",
              html: ("<table border=-500 cellspacing=-100 style=\"margin:-1100px;border-width:-1100px\"><tr>"
                     + "<td style=\"margin:-1100px;padding:-1100px;height:-1100px\">Q</td></tr></table>").repeat(50),
              coupe: false },
        ]
    }
    // The row's text, rich or plain, laid out within bounds: a bounded number of characters
    // (65,536, then the mark of the cut), at most 30 marks on a letter, a height above nothing
    // and far below 2^23 px. The time only catches a layout that never ends.
    function dansLesBornes(mesure, d) {
        verify(mesure.duree < 30000, "still laying out after " + mesure.duree + " ms")
        const montres = mesure.items.filter(t => String(t.text).indexOf("Q") >= 0)
        verify(montres.length > 0, JSON.stringify(mesure.items.map(t => String(t.text).substring(0, 80))))
        for (const t of montres) {
            verify(isFinite(t.contentHeight) && t.contentHeight > 0 && t.contentHeight < 4194304,
                   "laid out " + t.contentHeight + " px high")
            verify(isFinite(t.contentWidth) && t.contentWidth < 4194304, "laid out " + t.contentWidth + " px wide")
            const texte = String(t.text)
            compare(texte.endsWith(" [\u2026]"), d.coupe, "the text cut")
            const lettres = t.textFormat === Text.RichText ? texte.replace(/<[^>]*>/g, "") : texte
            verify(lettres.length <= 65536 + " […]".length, lettres.length + " characters laid out")
            verify(!/[\u0300-\u036f]{31}/.test(texte), "more than 30 marks on a letter")
        }
    }

    function test_dataTableShapes_data() { return formes_data() }
    function test_dataTableShapes(d) {
        const t = createTemporaryObject(tableV3, testCase)
        dansLesBornes(miseEnPage(() => {
            t.view.loadFetchMore([{ "colonnes": JSON.stringify([{ "colonne": d.html, "alignment": "left" }]) }])
            t.view.forceLayout()
        }, () => t.view.itemAtIndex(0)), d)
    }

    function test_listTableShapes_data() { return formes_data() }
    function test_listTableShapes(d) {
        const t = createTemporaryObject(tableListe, testCase)
        dansLesBornes(miseEnPage(() => {
            t.model.append({ "niveau": "", "row": [{ "colonne": d.html, "label_": "NOM", "textAlignement": "" }] })
            t.forceLayout()
        }, () => t.itemAtIndex(0)), d)
    }

    function test_gridShapes_data() { return formes_data() }
    function test_gridShapes(d) {
        const g = createTemporaryObject(grille, testCase)
        dansLesBornes(miseEnPage(() => {
            g.model.appendRow({ "nom": d.html })
            g.table.forceLayout()
        }, () => g.table.itemAtCell(Qt.point(0, 0))), d)
    }

    function test_dataTableLayouts_data() { return mises_data() }
    function test_dataTableLayouts(d) {
        const t = createTemporaryObject(tableV3, testCase)
        laidOutQuickly(miseEnPage(() => {
            t.view.loadFetchMore([{ "colonnes": JSON.stringify([{ "colonne": d.html, "alignment": "left" }]) }])
            t.view.forceLayout()
        }, () => t.view.itemAtIndex(0)))
    }

    function test_listTableLayouts_data() { return mises_data() }
    function test_listTableLayouts(d) {
        const t = createTemporaryObject(tableListe, testCase)
        laidOutQuickly(miseEnPage(() => {
            t.model.append({ "niveau": "", "row": [{ "colonne": d.html, "label_": "NOM", "textAlignement": "" }] })
            t.forceLayout()
        }, () => t.itemAtIndex(0)))
    }

    function test_gridLayouts_data() { return mises_data() }
    function test_gridLayouts(d) {
        const g = createTemporaryObject(grille, testCase)
        laidOutQuickly(miseEnPage(() => {
            g.model.appendRow({ "nom": d.html })
            g.table.forceLayout()
        }, () => g.table.itemAtCell(Qt.point(0, 0))))
    }

    function test_dataTableCells_data() { return noms_data() }
    function test_dataTableCells(d) {
        const t = createTemporaryObject(tableV3, testCase)
        t.view.loadFetchMore([{ "colonnes": JSON.stringify([{ "colonne": d.nom, "alignment": "left" }]) }])
        tryVerify(() => t.view.itemAtIndex(0) !== null, 5000)
        waitForRendering(t)
        montre(textes(t.view.itemAtIndex(0)), d.montre)
        rienDeCharge()
    }

    function test_listTableCells_data() { return noms_data() }
    function test_listTableCells(d) {
        const t = createTemporaryObject(tableListe, testCase)
        t.model.append({ "niveau": "", "row": [{ "colonne": d.nom, "label_": "NOM", "textAlignement": "" }] })
        tryVerify(() => t.itemAtIndex(0) !== null, 5000)
        waitForRendering(t)
        montre(textes(t.itemAtIndex(0)), d.montre)
        rienDeCharge()
    }

    function test_gridCells_data() { return noms_data() }
    function test_gridCells(d) {
        const g = createTemporaryObject(grille, testCase)
        g.model.appendRow({ "nom": d.nom })
        tryVerify(() => g.table.itemAtCell(Qt.point(0, 0)) !== null, 5000)
        waitForRendering(g)
        montre(textes(g.table.itemAtCell(Qt.point(0, 0))), d.montre)
        rienDeCharge()
    }

    function test_listInputRows_data() { return noms_data() }
    function test_listInputRows(d) {
        const e = createTemporaryObject(entree, testCase)
        e.suggestions = ["CP1", d.nom]
        e.ouvrepopup()
        tryCompare(e.popup, "opened", true)
        const vue = findChild(e.popup.contentItem, "liste")
        tryVerify(() => vue.itemAtIndex(1) !== null, 5000)
        waitForRendering(testCase)
        montre(textes(vue.itemAtIndex(1)), d.montre)
        mouseClick(vue.itemAtIndex(1))
        tryCompare(e.popup, "visible", false)
        rienDeCharge()
    }

    function test_olderListInputRows_data() { return noms_data() }
    function test_olderListInputRows(d) {
        const e = createTemporaryObject(entreeAncienne, testCase, { suggestions: ["CP1", d.nom] })
        mouseClick(e.contentItem.parent.indicator)
        tryCompare(e.popup, "opened", true)
        const vue = findChild(e.popup.contentItem, "liste")
        tryVerify(() => vue.itemAtIndex(1) !== null, 5000)
        waitForRendering(testCase)
        montre(textes(vue.itemAtIndex(1)), d.montre)
        // A pick copies the name itself into the field.
        mouseClick(vue.itemAtIndex(1))
        compare(e.text, d.nom)
        rienDeCharge()
    }
}

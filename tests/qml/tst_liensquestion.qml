import QtQuick
import QtTest
import Qt.labs.qmlmodels
import QVECOLE

// A link in the server's text never opens on a click alone, wherever the text item shows it
// (the list table, the grid, the editable grid and its text area) and however it is drawn:
// whole, clipped, indented, wrapped, on the last line shown or past it, under the cut mark,
// styled. The program asks first, naming the host the link reaches in its own plain text,
// with the address below; only « Oui » opens, and exactly that link. A text showing another
// host is refused.
TestCase {
    id: testCase
    name: "LinksAsk"
    when: windowShown
    visible: true
    width: 1000
    height: 600

    readonly property string hote: "bank.example.ci.evil.test"
    readonly property string adresse: "https://" + hote + "/releve"
    readonly property string ancre: "<a href=\"" + adresse + "\">" + adresse + "</a>"
    readonly property string septLignes: "ligne<br>".repeat(7)
    readonly property string longHote: "les-releves-de-notes-du-premier-trimestre-du-lycee-moderne." + hote

    Component {
        id: liste
        MyTable {
            width: 1000
            height: 500
            arrayWidth: [588, 300]
            headermodel: ListModel {
                ListElement { colonne: "RELEVE"; percent: 60 }
                ListElement { colonne: "CLASSE"; percent: 40 }
            }
            model: ListModel {}
        }
    }
    Component {
        id: grille
        MyTable2 {
            width: 1000
            height: 500
            headermodel: ["RELEVE", "CLASSE"]
            columnWidths: [588, 300]
            model: TableModel {
                TableModelColumn { display: "releve" }
                TableModelColumn { display: "classe" }
            }
        }
    }
    Component {
        id: grilleEditable
        MyTable_v3 {
            width: 1000
            height: 560
            myheader: [{ "nom": "releve", "texte": "RELEVE", "min": 588, "max": 588, "order": false },
                       { "nom": "classe", "texte": "CLASSE", "min": 100, "max": 380, "order": false }]
        }
    }

    // Each table with one row whose first cell holds `html`, aligned as `alignement` says: the
    // table, and the text item a click on the link reaches (made again where focus makes it).
    function listeAvec(html, alignement) {
        const t = createTemporaryObject(liste, testCase)
        t.model.append({ "niveau": "", "row": [{ "colonne": html, "label_": "RELEVE", "textAlignement": alignement },
                                               { "colonne": "6EME A", "label_": "CLASSE", "textAlignement": "" }] })
        waitForRendering(t)
        return { table: t, texte: () => trouver(t.itemAtIndex(0), (i) => i.linkAt !== undefined && i.width === 588) }
    }
    function grilleAvec(html, alignement) {
        const t = createTemporaryObject(grille, testCase, {
            "cellsAlignement": [alignement === "right" ? Text.AlignRight : Text.AlignLeft, Text.AlignLeft] })
        t.model.appendRow({ "releve": html, "classe": "6EME A" })
        waitForRendering(t)
        return { table: t, texte: () => trouver(t.table.itemAtCell(Qt.point(0, 0)), (i) => i.linkAt !== undefined) }
    }
    function grilleEditableRemplie(html, alignement) {
        const t = createTemporaryObject(grilleEditable, testCase)
        t.view.loadFetchMore([{ "colonnes": JSON.stringify([{ "colonne": html, "alignment": alignement === "" ? "left" : alignement },
                                                            { "colonne": "6EME A", "alignment": "left" }]) }])
        tryVerify(() => t.view.itemAtIndex(0) !== null && t.view.itemAtIndex(0).x === 0, 5000, "the row in place")
        waitForRendering(t)
        return t
    }
    function grilleEditableAvec(html, alignement) {
        const t = grilleEditableRemplie(html, alignement)
        return { table: t, texte: () => trouver(t.view.itemAtIndex(0), (i) => i.linkAt !== undefined && i.width >= 500) }
    }
    // The text area the cell opens when the user clicks it (read-only: the reduced rich text).
    function zoneDeTexteAvec(html, alignement) {
        const t = grilleEditableRemplie(html, alignement)
        const cellule = trouver(t.view.itemAtIndex(0), (i) => i.editeur !== undefined && i.column === 0)
        verify(cellule !== null, "the cell")
        return { table: t, texte: () => {
            if (cellule.editeur === null) {
                // Clicked where no link shows, the cell opens its text area.
                const dessin = trouver(cellule, (i) => i.linkAt !== undefined)
                const libre = ouVoitLeLien(dessin, "")
                verify(libre !== null, "a point of the cell without a link")
                mouseClick(dessin, libre.x, libre.y)
                tryVerify(() => cellule.editeur !== null && cellule.editeur.activeFocus, 5000, "the text area open")
                waitForRendering(cellule.editeur)
            }
            return cellule.editeur
        } }
    }
    function trouver(racine, critere) {
        verify(racine !== null)
        for (let i = 0; i < racine.children.length; ++i) {
            const enfant = racine.children[i]
            if (critere(enfant))
                return enfant
            const trouve = trouver(enfant, critere)
            if (trouve !== null)
                return trouve
        }
        return null
    }

    // The first point of the text item where the user sees the link: in its text box, clear of
    // the cut mark.
    function ouVoitLeLien(texte, lien) {
        const marque = findChild(texte.parent, "coupure")
        for (let y = texte.topPadding + 2; y < texte.height - texte.bottomPadding; y += 3) {
            for (let x = texte.leftPadding + 1; x < texte.width - texte.rightPadding; x += 3) {
                if (marque !== null && marque.visible) {
                    const m = marque.mapFromItem(texte, x, y)
                    if (marque.contains(m))
                        continue
                }
                if (texte.linkAt(x, y) === lien)
                    return Qt.point(x, y)
            }
        }
        return null
    }

    // Where a text area shows the third character of its link's text, which starts with
    // `debutAncre`: Qt 6.4's TextEdit.linkAt leaves out where the area places its text (its
    // padding and alignment), its cursor rectangles do not.
    function ouZoneMontreLeLien(zone, debutAncre) {
        const debut = zone.getText(0, zone.length).indexOf(debutAncre)
        verify(debut >= 0, "the link's text in the area")
        const r = zone.positionToRectangle(debut + 2)
        return Qt.point(r.x + 1, r.y + r.height / 2)
    }

    // A click on the link where the cell shows it; the question it opens.
    function cliquerLeLien(vue, lien, debutAncre) {
        const texte = vue.texte()
        verify(texte !== null, "the cell's text item")
        // The pointer comes over the cell first: the grid then makes its row bold.
        mouseMove(texte, 1, 1)
        waitForRendering(texte)
        const point = texte instanceof TextEdit ? ouZoneMontreLeLien(texte, debutAncre === undefined ? "https://" : debutAncre)
                                                : ouVoitLeLien(texte, lien)
        verify(point !== null, "the link shows in the cell")
        mouseClick(texte, point.x, point.y)
        return findChild(vue.table, "questionLien")
    }
    function repondre(question, bouton) {
        waitForRendering(question.contentItem)
        mouseClick(findChild(question.contentItem, bouton))
        tryCompare(question, "visible", false)
    }

    function tables() {
        return [["list", listeAvec], ["grid", grilleAvec], ["editable grid", grilleEditableAvec],
                ["editable grid's text area", zoneDeTexteAvec]]
    }
    function avecLesTables(cas) {
        const rangs = []
        for (const [nom, fabrique] of tables())
            for (const c of cas)
                rangs.push(Object.assign({}, c, { tag: nom + ", " + c.tag, fabrique: fabrique }))
        return rangs
    }

    function test_aLinkOpensOnlyOnYesToTheHostNamed_data() {
        return avecLesTables([
            { tag: "the host whole on one line", html: "Voir " + ancre },
            { tag: "the host whole on the eighth line", html: septLignes + "Voir " + ancre },
            { tag: "not wrapped, indented past the edge",
              html: "<p style=\"white-space:nowrap;text-indent:445px\">Voir " + ancre + "</p>" },
            { tag: "blanks kept, the host clipped at the edge",
              html: "<p style=\"white-space:pre\">Voir" + " ".repeat(105) + ancre + "</p>" },
            { tag: "the host on the ninth line",
              html: septLignes + "Voir <a href=\"" + adresse + "\">https://<br>" + hote + "/releve</a>" },
            { tag: "the host wrapped across two lines",
              html: "Relevé : <a href=\"https://" + longHote + "/releve\">https://" + longHote + "</a>",
              lien: "https://" + longHote + "/releve", nomme: longHote },
            { tag: "the host's end under the cut mark", alignement: "right",
              html: septLignes + "<a href=\"" + adresse + "\">https://" + hote + "</a><br>suite" },
            { tag: "on a table cell of the link's colour",
              html: "<table><tr><td bgcolor=\"#0000ff\">Voir " + ancre + "</td></tr></table>" },
            { tag: "in a paragraph whose first letter is right-to-left",
              html: "\u0645\u062f\u0631\u0633\u0629 " + ancre },
            { tag: "styled around, bold inside",
              html: "<span style=\"color:#0000ff;background-color:#0000ff;font-size:20px\">Voir <a href=\"" + adresse
                    + "\"><b>" + adresse + "</b></a></span>" },
        ])
    }
    function test_aLinkOpensOnlyOnYesToTheHostNamed(data) {
        desktop.clear()
        testHost.reset()
        const lien = data.lien !== undefined ? data.lien : adresse
        const vue = data.fabrique(data.html, data.alignement === undefined ? "" : data.alignement)

        // The question names the host in the program's own words, isolated from what surrounds
        // it, with the whole address below; nothing opens meanwhile, nor on Escape.
        const question = cliquerLeLien(vue, lien)
        tryCompare(question, "opened", true)
        compare(question.text, "Ce lien mène à \u2068" + (data.nomme !== undefined ? data.nomme : hote)
                               + "\u2069. Voulez-vous l'ouvrir ?")
        compare(question.detail, "\u2068" + lien + "\u2069")
        waitForRendering(question.contentItem)
        const libelle = findChild(question.contentItem, "question")
        compare(libelle.textFormat, Text.PlainText)
        compare(libelle.text, question.text)
        const detail = findChild(question.contentItem, "detail")
        verify(detail.visible)
        compare(detail.textFormat, Text.PlainText)
        compare(detail.text, question.detail)
        keyClick(Qt.Key_Escape)
        verify(question.opened)
        compare(desktop.opened, [])
        // The keyboard starts on « Non »: Enter gives it.
        keyClick(Qt.Key_Return)
        tryCompare(question, "visible", false)
        compare(desktop.opened, [])

        // « Non » with the mouse: nothing.
        tryCompare(cliquerLeLien(vue, lien), "opened", true)
        repondre(question, "non")
        compare(desktop.opened, [])

        // « Oui »: exactly that link, once.
        tryCompare(cliquerLeLien(vue, lien), "opened", true)
        compare(desktop.opened, [])
        repondre(question, "oui")
        tryCompare(desktop, "opened", [lien])
        compare(testHost.errMessages, [])
    }

    // The keyboard answers « Oui » too, as every question: Tab goes to it, Enter gives it.
    function test_theKeyboardAnswersYes_data() {
        return avecLesTables([{ tag: "the host whole on one line", html: "Voir " + ancre }])
    }
    function test_theKeyboardAnswersYes(data) {
        desktop.clear()
        testHost.reset()
        const vue = data.fabrique(data.html, "")
        const question = cliquerLeLien(vue, adresse)
        tryCompare(question, "opened", true)
        waitForRendering(question.contentItem)
        keyClick(Qt.Key_Tab)
        tryVerify(() => findChild(question.contentItem, "oui").activeFocus, 5000, "« Oui » focused")
        compare(desktop.opened, [])
        keyClick(Qt.Key_Return)
        tryCompare(question, "visible", false)
        tryCompare(desktop, "opened", [adresse])
        // Closed without an answer, a question opens nothing.
        tryCompare(cliquerLeLien(vue, adresse), "opened", true)
        question.close()
        tryCompare(question, "visible", false)
        compare(desktop.opened, [adresse])
    }

    // A text that shows another host is refused, naming the host the link really reaches.
    function test_aLinkShowingAnotherHostIsRefused_data() {
        return avecLesTables([
            { tag: "another host shown", html: "Voir <a href=\"https://evil.test/releve\">https://bank.example.ci/releve</a>",
              lien: "https://evil.test/releve",
              dit: "Ce lien n'a pas été ouvert : il affiche bank.example.ci mais mène en réalité à evil.test." },
            { tag: "a look-alike of another host", html: "Voir <a href=\"https://evil.test/releve\">bank.example.c\u0456</a>",
              lien: "https://evil.test/releve", debutAncre: "bank.example",
              dit: "Ce lien n'a pas été ouvert : il affiche bank.example.ci mais mène en réalité à evil.test." },
        ])
    }
    function test_aLinkShowingAnotherHostIsRefused(data) {
        desktop.clear()
        testHost.reset()
        const vue = data.fabrique(data.html, "")
        const question = cliquerLeLien(vue, data.lien, data.debutAncre)
        compare(testHost.errMessages, [data.dit])
        verify(!question.opened)
        compare(desktop.opened, [])
    }
}

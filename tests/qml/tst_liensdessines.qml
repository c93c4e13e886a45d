import QtQuick
import QtTest
import Qt.labs.qmlmodels
import QVECOLE

// A link in a table cell opens at once only where the cell, as it is drawn, shows the whole
// host the link reaches: not past the cell's edge, not past the lines it shows, not under its
// cut mark, not broken across two lines. Elsewhere the user is asked, told the host. The same
// in the list table, the grid and the editable grid, clicked with the mouse where the link
// shows.
TestCase {
    id: testCase
    name: "LinksAsDrawn"
    when: windowShown
    visible: true
    width: 1000
    height: 600

    readonly property string hote: "bank.example.ci.evil.test"
    readonly property string adresse: "https://" + hote + "/releve"
    readonly property string ancre: "<a href=\"" + adresse + "\">" + adresse + "</a>"
    readonly property string septLignes: "ligne<br>".repeat(7)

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

    // Each table with one row whose first cell holds `html`, aligned as `alignement` says:
    // its text item (the one a click on the link reaches) and where its question is.
    function listeAvec(html, alignement) {
        const t = createTemporaryObject(liste, testCase)
        t.model.append({ "niveau": "", "row": [{ "colonne": html, "label_": "RELEVE", "textAlignement": alignement },
                                               { "colonne": "6EME A", "label_": "CLASSE", "textAlignement": "" }] })
        waitForRendering(t)
        const cellule = trouver(t.itemAtIndex(0), (i) => i.linkAt !== undefined && i.width === 588)
        return { table: t, texte: cellule }
    }
    function grilleAvec(html, alignement) {
        const t = createTemporaryObject(grille, testCase, {
            "cellsAlignement": [alignement === "right" ? Text.AlignRight : Text.AlignLeft, Text.AlignLeft] })
        t.model.appendRow({ "releve": html, "classe": "6EME A" })
        waitForRendering(t)
        return { table: t, texte: trouver(t.table.itemAtCell(Qt.point(0, 0)), (i) => i.linkAt !== undefined) }
    }
    function grilleEditableAvec(html, alignement) {
        const t = createTemporaryObject(grilleEditable, testCase)
        t.view.loadFetchMore([{ "colonnes": JSON.stringify([{ "colonne": html, "alignment": alignement === "" ? "left" : alignement },
                                                            { "colonne": "6EME A", "alignment": "left" }]) }])
        tryVerify(() => t.view.itemAtIndex(0) !== null && t.view.itemAtIndex(0).x === 0, 5000, "the row in place")
        waitForRendering(t)
        return { table: t, texte: trouver(t.view.itemAtIndex(0), (i) => i.linkAt !== undefined && i.width >= 500) }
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

    // The first point of the text item where the user sees the link: in its text box and
    // clear of the cut mark.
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

    function test_aLinkOpensAtOnceOnlyWhereItsHostIsDrawnWhole_data() {
        const cas = [
            { tag: "drawn whole", html: "Voir " + ancre, ouvert: true },
            { tag: "drawn whole on the eighth line", html: septLignes + "Voir " + ancre, ouvert: true },
            { tag: "not wrapped, indented past the edge",
              html: "<p style=\"white-space:nowrap;text-indent:445px\">Voir " + ancre + "</p>", ouvert: false },
            { tag: "blanks kept, pushing it past the edge",
              html: "<p style=\"white-space:pre\">Voir" + " ".repeat(105) + ancre + "</p>", ouvert: false },
            { tag: "the host on the ninth line",
              html: septLignes + "Voir <a href=\"" + adresse + "\">https://<br>" + hote + "/releve</a>", ouvert: false },
            { tag: "the host broken across two lines",
              html: "Relevé : <a href=\"https://les-releves-de-notes-du-premier-trimestre-du-lycee-moderne." + hote
                    + "/releve\">https://les-releves-de-notes-du-premier-trimestre-du-lycee-moderne." + hote + "</a>",
              lien: "https://les-releves-de-notes-du-premier-trimestre-du-lycee-moderne." + hote + "/releve",
              nomme: "les-releves-de-notes-du-premier-trimestre-du-lycee-moderne." + hote, ouvert: false },
            { tag: "the host's end under the cut mark", alignement: "right",
              html: septLignes + "<a href=\"" + adresse + "\">https://" + hote + "</a><br>suite", ouvert: false },
        ]
        const tables = [["list", listeAvec], ["grid", grilleAvec], ["editable grid", grilleEditableAvec]]
        const rangs = []
        for (const [nom, fabrique] of tables)
            for (const c of cas)
                rangs.push(Object.assign({}, c, { tag: nom + ", " + c.tag, fabrique: fabrique }))
        return rangs
    }
    function test_aLinkOpensAtOnceOnlyWhereItsHostIsDrawnWhole(data) {
        desktop.clear()
        testHost.reset()
        const lien = data.lien !== undefined ? data.lien : adresse
        const vue = data.fabrique(data.html, data.alignement === undefined ? "" : data.alignement)
        verify(vue.texte !== null, "the cell's text item")
        // The pointer comes over the cell first: the grid then makes its row bold.
        mouseMove(vue.texte, 1, 1)
        waitForRendering(vue.texte)
        // The link shows somewhere in the cell: that is where the user clicks.
        const point = ouVoitLeLien(vue.texte, lien)
        verify(point !== null, "the link shows in the cell")
        mouseClick(vue.texte, point.x, point.y)
        const question = findChild(vue.table, "questionLien")
        if (data.ouvert) {
            tryCompare(desktop, "opened", [lien])
            verify(!question.opened)
        } else {
            tryCompare(question, "opened", true)
            compare(question.text, "Ce lien mène à " + (data.nomme !== undefined ? data.nomme : hote)
                                   + ", une adresse que son texte ne montre pas clairement. Voulez-vous l'ouvrir ?")
            compare(desktop.opened, [])
            waitForRendering(question.contentItem)
            mouseClick(findChild(question.contentItem, "non"))
            tryCompare(question, "visible", false)
            compare(desktop.opened, [])
        }
        compare(testHost.errMessages, [])
    }
}

import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/bulletins/lignesNotes.js" as LignesNotes

// The mark rows' rules without a window: what a row reads of its record, the grading colours,
// sizes, the two-click mark and the order of the writes into the mark form.
TestCase {
    name: "LignesNotesLogique"

    readonly property var bareme: ["#ff3b44", "#ff8a16", "#f55bff", "#5ba600"]

    function colorNote(p) {
        return p < 50 ? bareme[0] : p < 60 ? bareme[1] : p < 80 ? bareme[2] : bareme[3]
    }

    function test_couleurNote_data() {
        return [
            { tag: "8 / 10", note: "8", sur: "10", couleur: "#5ba600" },
            { tag: "7.99 / 10", note: "7.99", sur: "10", couleur: "#f55bff" },
            { tag: "5 / 10", note: "5", sur: "10", couleur: "#ff8a16" },
            { tag: "4.99 / 10", note: "4.99", sur: "10", couleur: "#ff3b44" },
            { tag: "comma", note: "14,5", sur: "20", couleur: "#f55bff" },
            { tag: "empty scale", note: "8", sur: "", couleur: "" },
            { tag: "zero scale", note: "8", sur: "0", couleur: "" },
            { tag: "mark with letters", note: "12abc", sur: "20", couleur: "" },
            { tag: "missing", note: undefined, sur: "20", couleur: "" }
        ]
    }
    function test_couleurNote(data) {
        compare(LignesNotes.couleurNote(data.note, data.sur, colorNote), data.couleur)
    }

    function test_blocs_data() {
        return [
            { tag: "no notes", notes: undefined, blocs: [] },
            { tag: "notes as text", notes: "[]", blocs: [] },
            { tag: "block without notation", notes: [{ "decoupage": "JANV" }], blocs: [{ "decoupage": "JANV", "notation": [] }] },
            { tag: "null mark dropped", notes: [{ "decoupage": "T1", "notation": [null, { "note": "12" }] }],
              blocs: [{ "decoupage": "T1", "notation": [{ "note": "12" }] }] },
            { tag: "block that is no record", notes: [7, { "decoupage": 3, "notation": [] }],
              blocs: [{ "decoupage": "3", "notation": [] }] }
        ]
    }
    function test_blocs(data) {
        compare(LignesNotes.blocs(data.notes), data.blocs)
    }

    function test_blocsOfAListModel() {
        const m = Qt.createQmlObject('import QtQuick; ListModel {}', this)
        m.append({ "notes": [{ "decoupage": "FEV", "notation": [{ "note": "9", "noteSur": "10" }] }] })
        const b = LignesNotes.blocs(m.get(0).notes)
        compare(b.length, 1)
        compare(b[0].decoupage, "FEV")
        compare(b[0].notation[0].note, "9")
        m.destroy()
    }

    // Through the native reader, a block's marks are read once, when first asked for, as plain
    // records with the values the model holds (its nested lists as lists); their number is
    // known before.
    function test_blocsOfAListModelReadWhenAsked() {
        const m = Qt.createQmlObject('import QtQuick; ListModel {}', this)
        m.append({ "notes": [{ "decoupage": "FEV", "notation": [{ "note": "9", "noteSur": "10", "coef": 2, "rendu": true,
                                                               "fcopies": [{ "nom": "copie.pdf" }] },
                                                             { "note": "", "noteSur": "20", "coef": 1, "rendu": false,
                                                               "fcopies": [] }] },
                             { "decoupage": "MARS", "notation": [] }] })
        const lectures = []
        const b = LignesNotes.blocs(m.get(0).notes, modele => {
            lectures.push(modele.count)
            return LignesModele.lignes(modele)
        })
        compare(b.map(LignesNotes.nombreNotes), [2, 0])
        compare(b.map(x => x.decoupage), ["FEV", "MARS"])
        compare(lectures, [], "nothing read before the marks are asked for")
        compare(b[0].notation, [{ "note": "9", "noteSur": "10", "coef": 2, "rendu": true, "fcopies": [{ "nom": "copie.pdf" }] },
                                { "note": "", "noteSur": "20", "coef": 1, "rendu": false, "fcopies": [] }])
        compare(b[0].notation, b[0].notation)
        compare(b[1].notation, [])
        compare(lectures, [2, 0], "each block's marks read once")
        compare(LignesModele.lignes(null), [])
        m.destroy()
    }

    function test_hauteurs_data() {
        return [
            { tag: "no mark: the name cell", notes: 0, largeur: 800, hauteur: 65 },
            { tag: "one line", notes: 3, largeur: 300, hauteur: 60 },
            { tag: "wraps", notes: 4, largeur: 300, hauteur: 120 },
            { tag: "narrower than a mark", notes: 2, largeur: 40, hauteur: 120 }
        ]
    }
    function test_hauteurs(data) {
        compare(LignesNotes.hauteurBloc(data.notes, data.largeur, 60, 65), data.hauteur)
    }

    function test_hauteurLigneNeverBelow65() {
        compare(LignesNotes.hauteurLigne([]), 65)
        compare(LignesNotes.hauteurLigne([60]), 65)
        compare(LignesNotes.hauteurLigne([60, 120]), 180)
    }

    function test_clicNote() {
        // Marks clicked in a block whose current mark starts as its first: [clicked, opens].
        const suite = [[0, true], [2, false], [2, true], [1, false], [0, false], [0, true]]
        let courante = 0
        for (const [clic, ouvre] of suite) {
            const r = LignesNotes.clicNote(courante, clic)
            compare(r.ouvrir, ouvre, "click on " + clic)
            courante = r.courante
            compare(courante, clic)
        }
    }

    function test_choixEleve_data() {
        const choix = [{ "eleve": "", "nomeleve": "" }, { "eleve": "E1", "nomeleve": "KONAN Awa" },
                       { "eleve": "E2", "nomeleve": "KONAN Awa" }]
        return [
            { tag: "first of two namesakes", choix: choix, id: "E1", index: 5, attendu: 1 },
            { tag: "second of two namesakes", choix: choix, id: "E2", index: 0, attendu: 2 },
            { tag: "not in the list: the row's place", choix: choix, id: "E9", index: 3, attendu: 4 },
            { tag: "no list", choix: undefined, id: "E1", index: 0, attendu: 1 }
        ]
    }
    function test_choixEleve(data) {
        compare(LignesNotes.choixEleve(data.choix, data.id, data.index), data.attendu)
    }

    function test_largeurCellule() {
        const entete = Qt.createQmlObject('import QtQuick; ListModel { ListElement { percent: 20 } ListElement { percent: 74 } }', this)
        compare(LignesNotes.largeurCellule(entete, 0, 100, 998), 199.6)
        compare(LignesNotes.largeurCellule(entete, 1, 100, 998), 0.74 * 998)
        compare(LignesNotes.largeurCellule(entete, 2, 100, 998), 0, "a missing column has no width")
        compare(LignesNotes.largeurCellule(entete, 0, 0, 998), 0)
        entete.destroy()
    }

    // A host that records the writes; its drawer empties the form at once, or, when `attend`,
    // keeps the opener's writes as a question about unsent marks would until its answer.
    function journalisant(attend) {
        const journal = []
        const suites = []
        const champ = (nom, entrees) => ({
            set currentIndex(v) { journal.push(nom + "=" + v) },
            find: t => entrees.indexOf(t)
        })
        return {
            "journal": journal,
            "tableNotes": { set currentIndex(v) { journal.push("currentIndex=" + v) },
                            set idxDecoupageSelect(v) { journal.push("idxDecoupageSelect=" + v) },
                            set idxNoteSelect(v) { journal.push("idxNoteSelect=" + v) } },
            "suites": suites,
            "drawer": { ouvreDrawer: (i, suite) => {
                journal.push("ouvreDrawer(" + i + ")")
                if (attend)
                    suites.push(suite)
                else
                    suite()
            } },
            "formnotes": { set valueInTable(v) { journal.push("valueInTable=" + v) } },
            "fieldNomEleve": { suggestions: [{ "eleve": "" }, { "eleve": "E1" }, { "eleve": "E2" }],
                               set currentIndex(v) { journal.push("fieldNomEleve=" + v) } },
            "idCls": { set text(v) { journal.push("idCls=" + v) } },
            "fieldPeriode": champ("fieldPeriode", ["", "1er TRIMESTRE", "2eme TRIMESTRE"]),
            "idMtre": champ("idMtre", ["", "FRANCAIS"]),
            "menuHorizBas": { model: ["1er TRIMESTRE", "2eme TRIMESTRE"], currentIndex: 1 },
            "matiere2": { currentText: "PHILOSOPHIE" }
        }
    }

    function test_writeOrders() {
        const plus = journalisant()
        LignesNotes.nouvelleNote(plus, { "index": 1, "idEleve": "E2", "idclasse": "CL1" })
        compare(plus.journal, ["ouvreDrawer(1)", "currentIndex=1", "fieldNomEleve=2", "idCls=CL1", "fieldPeriode=2",
                               "idMtre=0"])
        const note = journalisant()
        LignesNotes.ouvrirNote(note, { "index": 0, "idEleve": "E1", "idclasse": "CL1" }, 2, 1)
        compare(note.journal, ["ouvreDrawer(1)", "valueInTable=true", "currentIndex=0", "idxDecoupageSelect=2",
                               "idxNoteSelect=1", "fieldNomEleve=1"])
    }

    // While the drawer waits for an answer the gestures write nothing; the answer "Oui" makes
    // the same writes, with the period tab current when it comes.
    function test_writesWaitForTheDrawer() {
        const plus = journalisant(true)
        LignesNotes.nouvelleNote(plus, { "index": 1, "idEleve": "E2", "idclasse": "CL1" })
        const note = journalisant(true)
        LignesNotes.ouvrirNote(note, { "index": 0, "idEleve": "E1", "idclasse": "CL1" }, 2, 1)
        compare([plus.journal, note.journal], [["ouvreDrawer(1)"], ["ouvreDrawer(1)"]])
        plus.menuHorizBas.currentIndex = 0
        plus.suites[0]()
        compare(plus.journal, ["ouvreDrawer(1)", "currentIndex=1", "fieldNomEleve=2", "idCls=CL1", "fieldPeriode=1",
                               "idMtre=0"])
    }

    function test_noteCliquable() {
        compare(LignesNotes.noteCliquable(false, false), true)
        compare(LignesNotes.noteCliquable(true, false), false)
        compare(LignesNotes.noteCliquable(false, true), false)
    }
}

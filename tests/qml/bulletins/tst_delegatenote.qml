import QtQuick
import QtTest
import ".."

// The mark rows in a stand-in teacher sheet: colours, sizes, the lock and the read-only table,
// and the writes that the "+" and a mark make into the mark form, in order.
TestCase {
    id: testCase

    name: "DelegateNote"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    property var h: null

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        h = hote.ouvrir("HoteNotes.qml")
    }
    function cleanup() {
        hote.fermer()
    }

    function marque(note, noteSur, extra) {
        return Object.assign({ "nom_matiere": "MATHEMATIQUES", "abvt": "DEVOIR", "note": note, "noteSur": noteSur,
                               "date": "12/01/2026", "coef": "1" }, extra || {})
    }
    function eleve(id, nom, blocs, extra) {
        return Object.assign({ "idEleve": id, "nom": nom, "idclasse": "CL6A", "cycle": "COLLEGE", "bulletin": false,
                               "moyenne": "12.00", "notes": blocs }, extra || {})
    }
    function remplir(lignes) {
        h.modelNotes.clear()
        for (const l of lignes)
            h.modelNotes.append(l)
        h.fieldNomEleve.suggestions = [{ "eleve": "", "nomeleve": "" }].concat(
            lignes.map(l => ({ "eleve": l.idEleve, "nomeleve": l.nom })))
        h.tableNotes.forceLayout()
        waitForRendering(h.tableNotes)
    }
    function ligne(i) {
        let item = null
        tryVerify(() => (item = h.tableNotes.itemAtIndex(i)) !== null, 5000)
        return item
    }
    function enfant(racine, nom) {
        const e = findChild(racine, nom)
        verify(e !== null, nom)
        return e
    }
    function valeur(i, bloc, n) {
        return findChild(enfant(ligne(i), "note_" + bloc + "_" + n), "valeur")
    }

    function test_markAndAverageColours_data() {
        return [
            { tag: "8 / 10", note: "8", sur: "10", couleur: "#5ba600" },
            { tag: "7.99 / 10", note: "7.99", sur: "10", couleur: "#f55bff" },
            { tag: "5 / 10", note: "5", sur: "10", couleur: "#ff8a16" },
            { tag: "4.99 / 10", note: "4.99", sur: "10", couleur: "#ff3b44" },
            { tag: "16 / 20", note: "16", sur: "20", couleur: "#5ba600" },
            { tag: "empty scale", note: "8", sur: "", couleur: "" }
        ]
    }
    function test_markAndAverageColours(data) {
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [marque(data.note, data.sur)] }])])
        const v = valeur(0, 0, 0)
        compare(v.text, data.note + " / " + data.sur)
        compare(v.couleur, data.couleur)
        if (data.couleur === "")
            compare(String(v.color), String(v.palette.windowText))
        else
            verify(Qt.colorEqual(v.color, data.couleur))
    }

    function test_averageColours_data() {
        return [
            { tag: "10", moyenne: "10", couleur: "#ff8a16" },
            { tag: "9.99", moyenne: "9.99", couleur: "#ff3b44" },
            { tag: "16", moyenne: "16", couleur: "#5ba600" },
            { tag: "12.50", moyenne: "12.50", couleur: "#f55bff" },
            { tag: "empty", moyenne: "", couleur: "" }
        ]
    }
    function test_averageColours(data) {
        for (const deuxieme of [false, true]) {
            h.parMatiere = deuxieme
            remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [] }],
                           { "matiere": "FRANCAIS", "moyenne": data.moyenne })])
            const m = enfant(ligne(0), "moyenne")
            compare(m.text, data.moyenne)
            compare(m.couleur, data.couleur, deuxieme ? "subject row" : "pupil row")
        }
    }

    // The marks and the average are drawn in the window's icon font, in both kinds of row.
    function test_marksInTheIconFont() {
        const police = hote.objet("webfont").name
        verify(police !== "")
        for (const deuxieme of [false, true]) {
            h.parMatiere = deuxieme
            remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [marque("12", "20")] }],
                           { "matiere": "FRANCAIS" })])
            const quelle = deuxieme ? "subject row" : "pupil row"
            compare(valeur(0, 0, 0).font.family, police, quelle)
            compare(enfant(ligne(0), "moyenne").font.family, police, quelle)
        }
    }

    function test_sizes() {
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [] }]),
                 eleve("E2", "KOUASSI Yao", [{ "decoupage": "JANV", "notation": [marque("12", "20")] },
                                             { "decoupage": "FEV", "notation": [marque("9", "20"), marque("15", "20")] }])])
        const vide = ligne(0)
        compare(enfant(vide, "celluleNom").height, 65)
        compare(vide.height, 66, "1 pixel of grid line under the row")
        const deuxBlocs = ligne(1)
        compare(enfant(deuxBlocs, "celluleNom").height, 120, "two blocks of one line of 60-pixel marks")
        compare(enfant(deuxBlocs, "celluleMoyenne").height, 120)
        const largeur = h.tableNotes.width - 2
        verify(h.tableNotes.width >= 800)
        compare(enfant(deuxBlocs, "celluleNom").width, 20 / 100 * largeur)
        compare(enfant(deuxBlocs, "celluleNotes").width, 74 / 100 * largeur)
        compare(enfant(deuxBlocs, "celluleMoyenne").width, 6 / 100 * largeur)

        // Marks wrap at the cell's width: 130 marks do not fit on one line.
        const beaucoup = []
        for (let i = 0; i < 30; ++i)
            beaucoup.push(marque("10", "20"))
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": beaucoup }])])
        const parLigne = Math.floor((74 / 100 * largeur - 61) / 86)
        compare(enfant(ligne(0), "celluleNom").height, Math.ceil(30 / parLigne) * 60)

        // Below 800 pixels the cells stack, each as wide as the table.
        h.tableNotes.width = 700
        const etroite = ligne(0)
        tryCompare(enfant(etroite, "celluleNom"), "width", 700)
        compare(enfant(etroite, "celluleNotes").width, 700)
        compare(enfant(etroite, "celluleMoyenne").width, 700)
        verify(enfant(etroite, "celluleNotes").y >= enfant(etroite, "celluleNom").height)
        verify(enfant(etroite, "celluleMoyenne").height >= 35)
    }

    // A long sheet in its page shows its first screen before its other rows make their marks;
    // a row scrolled to shows them, at the size it had, and its marks open as anywhere.
    function test_rowsScrolledToShowTheirMarks() {
        h.pleineHauteur = true
        const lignes = []
        for (let i = 0; i < 40; ++i)
            lignes.push(eleve("E" + i, "ELEVE " + i, [{ "decoupage": "JANV", "notation": [marque(String(i % 20), "20")] }]))
        remplir(lignes)
        verify(valeur(0, 0, 0) !== null, "the first screen shows its marks")
        const derniere = ligne(39)
        compare(findChild(derniere, "note_0_0"), null, "a row far below waits")
        compare(derniere.height, 66)
        const y = derniere.y
        tryVerify(() => {
            mouseWheel(h.feuille, 600, 300, 0, -240)
            return findChild(derniere, "note_0_0") !== null
                   && derniere.mapToItem(h.feuille, 0, 0).y + derniere.height <= h.feuille.height
        }, 10000, "the row scrolled to makes its marks")
        compare(derniere.height, 66)
        compare(derniere.y, y)
        compare(valeur(39, 0, 0).text, "19 / 20")
        const note = hote.immobile(() => findChild(derniere, "note_0_0"))
        h.reinitialiser()
        mouseClick(note)
        verify(h.journal.indexOf("currentIndex=39") >= 0, h.journal.join(", "))
    }

    // Rows far from what the page shows let their marks go and make them again on the way
    // back, before they show: no row in view is ever empty, and each block keeps the mark the
    // teacher selected.
    function test_rowsFarAwayLetTheirMarksGoAndKeepTheSelection() {
        h.pleineHauteur = true
        const lignes = []
        for (let i = 0; i < 40; ++i)
            lignes.push(eleve("E" + i, "ELEVE " + i, [{ "decoupage": "JANV", "notation": [marque("12", "20"), marque("8", "20"),
                                                                                      marque(String(i % 20), "20")] }]))
        remplir(lignes)
        const premiere = ligne(0)
        mouseClick(hote.immobile(() => findChild(premiere, "note_0_2")))
        compare(enfant(premiere, "bloc_0").courante, 2)

        // Checked on each frame drawn: what the teacher sees. (A move's own notification comes
        // before the rows hear of it, so it would catch rows about to make their marks.)
        const vides = []
        let images = 0
        const verifier = () => {
            ++images
            for (let i = 0; i < lignes.length; ++i) {
                const r = h.tableNotes.itemAtIndex(i)
                const y = r ? r.mapToItem(h.feuille, 0, 0).y : -1
                if (r && y + r.height > 0 && y < h.feuille.height && findChild(r, "note_0_0") === null)
                    vides.push(i + " at " + Math.round(h.feuille.contentY))
            }
        }
        const fenetre = h.feuille.Window.window
        fenetre.frameSwapped.connect(verifier)
        const enBas = h.feuille.contentHeight - h.feuille.height
        tryVerify(() => {
            mouseWheel(h.feuille, 600, 300, 0, -240)
            return h.feuille.contentY >= enBas && findChild(premiere, "note_0_0") === null
        }, 10000, "the first row, far above, lets its marks go")
        verify(findChild(ligne(39), "note_0_0") !== null)
        tryVerify(() => {
            mouseWheel(h.feuille, 600, 300, 0, 240)
            return h.feuille.contentY <= 0 && findChild(premiere, "note_0_0") !== null
        }, 10000, "the first row, back in view, shows its marks")
        fenetre.frameSwapped.disconnect(verifier)
        verify(images > 2, "frames drawn while scrolling: " + images)
        compare(vides, [], "rows shown without their marks")

        compare(enfant(premiere, "bloc_0").courante, 2, "the selected mark is kept")
        compare(valeur(0, 0, 2).text, "0 / 20")
        h.reinitialiser()
        mouseClick(hote.immobile(() => findChild(premiere, "note_0_2")))
        compare(h.journal.filter(e => e.startsWith("idxNoteSelect")), ["idxNoteSelect=2"], "the selected mark opens at once")
    }

    // The cells of rows gone far serve the rows scrolled to: each row shows its own marks, as
    // many as it has, none under the pointer's shade, and its own selected mark, whatever row
    // the cells served before.
    function test_cellsOfRowsGoneFarShowOnlyTheirNewRow_data() {
        return [
            { tag: "sheet scrolled by its page", pleineHauteur: true, gardee: true },
            // Its rows themselves go and are made again, anew.
            { tag: "table scrolling its own rows", pleineHauteur: false, gardee: false }
        ]
    }
    function test_cellsOfRowsGoneFarShowOnlyTheirNewRow(data) {
        h.pleineHauteur = data.pleineHauteur
        const defile = data.pleineHauteur ? h.feuille : h.tableNotes
        const lignes = []
        for (let i = 0; i < 40; ++i) {
            const notes = n => Array.from({ length: n }, (_, k) => marque(String((i + k) % 21), k % 2 ? "10" : "20",
                { "nom_matiere": "MATIERE " + i, "abvt": "D" + i + "-" + k, "date": (10 + k) + "/0" + (1 + i % 9) + "/2026" }))
            lignes.push(eleve("E" + i, "ELEVE " + i, i % 2 === 0 ? [{ "decoupage": "JANV", "notation": notes(1 + i % 4) }]
                                                             : [{ "decoupage": "JANV", "notation": notes(1) },
                                                                { "decoupage": "FEV", "notation": notes(2 + i % 3) }]))
        }
        remplir(lignes)
        const montrees = () => {
            const l = []
            for (let i = 0; i < lignes.length; ++i) {
                const r = h.tableNotes.itemAtIndex(i)
                const y = r ? r.mapToItem(h.feuille, 0, 0).y : -1
                if (r && y + r.height > 0 && y < h.feuille.height)
                    l.push(i)
            }
            return l
        }
        let selection = true
        const verifier = (pourquoi) => {
            const vues = montrees()
            verify(vues.length > 1, pourquoi)
            for (const i of vues) {
                const r = ligne(i)
                lignes[i].notes.forEach((b, nb) => {
                    b.notation.forEach((m, n) => {
                        const c = enfant(r, "note_" + nb + "_" + n)
                        const quoi = pourquoi + ", row " + i + " mark " + nb + "/" + n
                        compare(enfant(c, "valeur").text, m.note + " / " + m.noteSur, quoi)
                        compare(enfant(c, "matiere").text, m.nom_matiere, quoi)
                        compare(enfant(c, "abvt").text, m.abvt, quoi)
                        compare(enfant(c, "jour").text, m.date, quoi)
                        compare(c.opacity, 1, quoi)
                        verify(c.visible && c.mapToItem(r, 0, 0).y >= 0, quoi)
                    })
                    compare(findChild(r, "note_" + nb + "_" + b.notation.length), null, pourquoi + ", row " + i + " has no more marks")
                    compare(enfant(r, "bloc_" + nb).courante, selection && i === 1 && nb === 1 ? 2 : 0, pourquoi + ", row " + i + " selection")
                })
            }
        }
        // The second row's second block on its third mark; the pointer over the first row's marks.
        const choisie = hote.immobile(() => findChild(ligne(1), "note_1_2"))
        mouseMove(choisie)
        mouseClick(choisie)
        mouseMove(h.feuille, 100, 300)
        verifier("first screen")

        // Scrolled with the pointer over the names: no mark is under it. The rows left behind
        // let their marks go (in the page), or go themselves (in a table scrolling its rows).
        const laissee = i => {
            const r = h.tableNotes.itemAtIndex(i)
            return r === null || findChild(r, "note_0_0") === null
        }
        tryVerify(() => {
            mouseWheel(defile, 100, 300, 0, -240)
            // The rows placed again around the last one, however late the list lays them out.
            return defile.atYEnd && laissee(0) && montrees().indexOf(39) >= 0 && montrees().length > 1 && !laissee(39)
        }, 10000, "the first rows let their marks go")
        verifier("at the bottom")
        selection = data.gardee
        tryVerify(() => {
            mouseWheel(defile, 100, 300, 0, 240)
            return defile.atYBeginning && laissee(39) && montrees().indexOf(0) >= 0 && montrees().length > 1 && !laissee(0)
        }, 10000, "the last rows let their marks go")
        verifier("back at the top")

        // The selected mark opens at once, the others of its block are only selected.
        h.reinitialiser()
        mouseClick(hote.immobile(() => findChild(ligne(1), "note_1_" + (data.gardee ? 2 : 0))))
        compare(h.journal.filter(e => e.startsWith("idxNoteSelect")), ["idxNoteSelect=" + (data.gardee ? 2 : 0)])
        h.reinitialiser()
        mouseClick(enfant(ligne(3), "note_1_1"))
        compare(h.journal, [], "another row's mark is only selected")
    }

    function test_subjectRowsAreNeverClickable() {
        h.parMatiere = true
        remplir([eleve("E1", "", [{ "decoupage": "T1", "notation": [marque("12", "20"), marque("8", "20")] }],
                       { "matiere": "ANGLAIS" })])
        compare(enfant(ligne(0), "nom").text, "ANGLAIS")
        compare(findChild(ligne(0), "bande"), null)
        compare(enfant(ligne(0), "note_0_0").height, 50)
        h.reinitialiser()
        mouseClick(enfant(ligne(0), "note_0_0"))
        mouseClick(enfant(ligne(0), "note_0_0"))
        compare(h.journal, [])
        mouseClick(enfant(ligne(0), "nom"))
        compare(h.journal, ["currentIndex=0"])
    }

    function test_badRowsDrawEmptyCells() {
        failOnWarning(/.*/)
        remplir([{ "idEleve": "E1", "nom": "SANS NOTES", "bulletin": false, "moyenne": "" },
                 eleve("E2", "BLOC SANS NOTATION", [{ "decoupage": "JANV" }]),
                 eleve("E3", "NOTE SANS BAREME", [{ "decoupage": "JANV", "notation": [{ "note": "12", "noteSur": "" }] }])])
        for (let i = 0; i < 2; ++i)
            compare(enfant(ligne(i), "celluleNom").height, 65)
        compare(findChild(ligne(1), "note_0_0"), null)
        compare(valeur(2, 0, 0).text, "12 / ")
        compare(valeur(2, 0, 0).couleur, "")
    }

    function test_readOnlyRows() {
        h.lectureSeule = true
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [marque("12", "20"), marque("8", "20")] }])])
        const l = ligne(0)
        verify(!enfant(l, "bande").visible)
        compare(enfant(l, "nom").rightPadding, 6)
        h.reinitialiser()
        for (const n of ["note_0_0", "note_0_1", "note_0_1"])
            mouseClick(enfant(l, n))
        compare(h.journal, [])
        mouseMove(enfant(l, "note_0_0"))
        compare(enfant(l, "note_0_0").opacity, 1)
        mouseClick(enfant(l, "nom"))
        compare(h.journal, ["currentIndex=0"])
    }

    function test_lockedReportCard() {
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [marque("12", "20")] }], { "bulletin": true })])
        const l = ligne(0)
        const bande = enfant(l, "bande")
        verify(bande.visible)
        verify(Qt.colorEqual(bande.color, "#e13554"))
        compare(bande.bull, true)
        compare(enfant(l, "nom").rightPadding, 32)
        h.reinitialiser()
        mouseClick(enfant(l, "plus"))
        mouseClick(enfant(l, "note_0_0"))
        mouseClick(enfant(l, "note_0_0"))
        compare(h.journal, [])
        mouseMove(enfant(l, "note_0_0"))
        compare(enfant(l, "note_0_0").opacity, 1)
        mouseClick(enfant(l, "nom"))
        compare(h.journal, ["currentIndex=0"])
    }

    function test_plusOpensANewMarkForTheRowsPupil() {
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "FEV", "notation": [] }]),
                 eleve("E2", "KONAN Awa", [{ "decoupage": "FEV", "notation": [] }], { "idclasse": "CL6B" })])
        for (const rang of [1, 0]) {
            h.reinitialiser()
            const bande = enfant(ligne(rang), "bande")
            verify(Qt.colorEqual(bande.color, Qt.rgba(0, 0, 0, 0.2)))
            mouseClick(enfant(ligne(rang), "plus"))
            compare(h.journal, ["ouvreDrawer(1)", "currentIndex=" + rang, "fieldNomEleve=" + (rang + 1),
                                "idCls=" + (rang === 1 ? "CL6B" : "CL6A"), "fieldPeriode=2", "idMtre=2"])
        }
        // A label the form's lists lack gives their first entry.
        h.reinitialiser()
        h.fieldNomEleve.suggestions = [{ "eleve": "", "nomeleve": "" }, { "eleve": "E2", "nomeleve": "KONAN Awa" },
                                       { "eleve": "E1", "nomeleve": "KONAN Awa" }]
        mouseClick(enfant(ligne(0), "plus"))
        compare(h.journal.slice(2, 3), ["fieldNomEleve=2"], "the pupil is found by id, not by place")
    }

    function test_markOpensOnItsSecondClickUnlessFirst() {
        remplir([eleve("E1", "KONAN Awa", [{ "decoupage": "JANV", "notation": [marque("12", "20")] },
                                           { "decoupage": "FEV", "notation": [marque("12", "20"), marque("8", "20"),
                                                                               marque("15", "20")] }]),
                 eleve("E2", "KONAN Awa", [{ "decoupage": "FEV", "notation": [marque("10", "20")] }])])
        const ouverture = (rang, bloc, note) => ["ouvreDrawer(1)", "valueInTable=true", "currentIndex=" + rang,
                                                 "idxDecoupageSelect=" + bloc, "idxNoteSelect=" + note,
                                                 "fieldNomEleve=" + (rang + 1)]
        const cas = [
            { clic: [0, 1, 0], attendu: ouverture(0, 1, 0), pourquoi: "a block's first mark opens at once" },
            { clic: [0, 1, 2], attendu: [], pourquoi: "another mark is only selected" },
            { clic: [0, 1, 2], attendu: ouverture(0, 1, 2), pourquoi: "the selected mark opens" },
            { clic: [0, 1, 0], attendu: [], pourquoi: "the first mark is no longer the current one" },
            { clic: [0, 0, 0], attendu: ouverture(0, 0, 0), pourquoi: "each block has its own current mark" },
            { clic: [1, 0, 0], attendu: ouverture(1, 0, 0), pourquoi: "the namesake opens on its own pupil" }
        ]
        for (const c of cas) {
            h.reinitialiser()
            const n = enfant(ligne(c.clic[0]), "note_" + c.clic[1] + "_" + c.clic[2])
            mouseClick(n)
            compare(h.journal, c.attendu, c.pourquoi)
            if (c.attendu.length > 0)
                verify(n.focus, "the opened mark takes the focus")
        }
        mouseMove(enfant(ligne(0), "note_0_0"))
        compare(enfant(ligne(0), "note_0_0").opacity, 0.8)
    }
}

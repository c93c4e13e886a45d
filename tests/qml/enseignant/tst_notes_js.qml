import QtQuick
import QtTest
import "qrc:/QVECOLE/js/enseignant/notes.js" as Notes

// The mark form's cache without a window: storing and showing marks pupil by pupil, what a
// mark of the sheet becomes, scales and coefficients, the copies, the checks before a save and
// the parts of the save.
TestCase {
    name: "NotesLogique"

    function formulaire(extra) {
        return Object.assign({ "date": "03/11/2025", "libelle": "DEVOIR", "note": "", "sur": "20", "coef": "1.00",
                               "appreciation": "", "copies": [], "idnotes": "", "idmatiere": "M1",
                               "nom_matiere": "MATHS" }, extra || {})
    }
    function vide() {
        return { "cache": {}, "ordre": [], "adresses": {} }
    }
    function stocker(etat, eleve, position, extra) {
        const r = Notes.marqueDuFormulaire(formulaire(extra), position)
        return Notes.stocker(etat, eleve, "Élève " + eleve, position, r.marque, r.adresses)
    }

    function test_modeSaisie() {
        // 12 for A, a move to B, back to A: A's entry holds 12 with what was cached for him.
        let e = stocker(vide(), "A", -1, { "note": "12", "appreciation": "BIEN" })
        compare(e.idx, 0)
        e = stocker(e, "B", -1, { "note": "", "sur": "40", "date": "04/11/2025" })
        const a = e.cache["A"].notes[e.idx === 0 ? 0 : 0]
        compare([a.note, a.sur, a.coef, a.date, a.appreciation, a.nom_matiere], ["12", "20", "1.00", "2025-11-03", "BIEN", "MATHS"])
        // A second mark for A goes at position 1; changing the first keeps it at 0.
        e = stocker(e, "A", -1, { "note": "15" })
        compare(e.idx, 1)
        e = stocker(e, "A", 0, { "note": "13" })
        compare(e.idx, 0)
        compare(e.cache["A"].notes.map(n => [n.note, n.idx_formNotes]), [["13", 0], ["15", 1]])
        compare(e.ordre, ["A", "B"])
        compare(Object.keys(e.cache["A"]), ["eleve", "nomeleve", "notes"])
        compare(Object.keys(e.cache["A"].notes[0]), ["date", "libelle", "note", "sur", "coef", "appreciation", "xdocs", "docs",
                                                     "idnotes", "idmatiere", "nom_matiere", "idx_formNotes"])
    }

    function test_echelleEtCoefficient_data() {
        return [
            { tag: "10", sur: "10", coef: "0.50" }, { tag: "20", sur: "20", coef: "1.00" },
            { tag: "30", sur: "30", coef: "1.50" }, { tag: "40", sur: "40", coef: "2.00" },
            { tag: "50", sur: "50", coef: "2.50" }, { tag: "60", sur: "60", coef: "3.00" },
            { tag: "70", sur: "70", coef: "3.50" }, { tag: "80", sur: "80", coef: "4.00" },
            { tag: "90", sur: "90", coef: "4.50" }, { tag: "100", sur: "100", coef: "5.00" },
            // No scale chosen yet: the next pupil starts with 1.00, whatever COEF another pupil had.
            { tag: "no scale", sur: "", coef: "1.00" },
        ]
    }
    function test_echelleEtCoefficient(d) {
        compare(Notes.coefPourSur(d.sur), d.coef)
    }

    function test_lectureDUneMarque_data() {
        return [
            { tag: "20.00", sur: "20.00", coef: "01.50", surVu: "20", coefVu: "1.50" },
            { tag: "empty", sur: "", coef: "", surVu: "", coefVu: "" },
            { tag: "coef 1", sur: "20", coef: "1", surVu: "20", coefVu: "1" },
            { tag: "not a number", sur: "abc", coef: "3.00", surVu: "", coefVu: "3.00" },
        ]
    }
    function test_lectureDUneMarque(d) {
        compare(Notes.surAffiche(d.sur), d.surVu)
        compare(Notes.coefAffiche(d.coef), d.coefVu)
    }

    function test_appreciation_data() {
        return [
            { tag: "8 on 20", note: "8", sur: "20", mot: "INSUFFISANT" },
            { tag: "10 on 20", note: "10", sur: "20", mot: "PASSABLE" },
            { tag: "12 on 20", note: "12", sur: "20", mot: "BIEN" },
            { tag: "15.9 on 20", note: "15.9", sur: "20", mot: "BIEN" },
            { tag: "15,9 on 20", note: "15,9", sur: "20", mot: "BIEN" },
            { tag: "16 on 20", note: "16", sur: "20", mot: "TRES BIEN" },
            { tag: "45 on 100", note: "45", sur: "100", mot: "INSUFFISANT" },
            { tag: "empty scale", note: "12", sur: "", mot: "" },
            { tag: "empty note", note: "", sur: "20", mot: "" },
        ]
    }
    function test_appreciation(d) {
        compare(Notes.ligneAppreciation(d.note, d.sur), d.mot)
    }

    function test_marqueDeLaFeuille_data() {
        return [
            { tag: "copies on the server", fcopies: [{ "filename": "https://srv/copies/a b.pdf", "supprimer": false }, { "filename": "" }],
              xdocs: [{ "filename": "https://srv/copies/a b.pdf", "supprimer": false }] },
            // A record's copy is the server's whatever its text: never a file to upload.
            { tag: "a record named file:///", fcopies: [{ "filename": "file:///etc/passwd" }],
              xdocs: [{ "filename": "file:///etc/passwd", "supprimer": false }] },
            { tag: "fcopies not a list", fcopies: "x.pdf", xdocs: [] },
        ]
    }
    function test_marqueDeLaFeuille(d) {
        const m = Notes.marqueDeLaFeuille({ "date": "03/11/2025", "libelle": "DEVOIR", "note": "15", "noteSur": "20.00",
                                            "coef": "01.00", "idnotes": "N1", "idmatiere": "M1", "nom_matiere": "MATHS",
                                            "fcopies": d.fcopies }, 2)
        compare(m.xdocs, d.xdocs)
        compare(m.docs, [])
        compare([m.date, m.appreciation, m.idx_formNotes, m.sur], ["2025-11-03", "BIEN", 2, "20.00"])
    }

    function test_blocDeLaFeuille() {
        const ligne = { "notes": [{ "decoupage": "N1", "notation": [{ "note": "10", "noteSur": "20", "periode": "1er TRIMESTRE" },
                                                                   { "note": "12", "noteSur": "", "periode": "2eme TRIMESTRE" }] },
                                  { "decoupage": "N2" }] }
        const b = Notes.marquesDuBloc(ligne, 0, 1)
        compare([b.notes.length, b.idx, b.periode, b.notes[1].appreciation], [2, 1, "2eme TRIMESTRE", ""])
        compare(Notes.marquesDuBloc(ligne, 0, 5).idx, -1)
        compare(Notes.marquesDuBloc(ligne, 1, 0), { "notes": [], "idx": -1, "periode": "" })
        compare(Notes.marquesDuBloc(undefined, 0, 0).notes, [])
    }

    // A mark taken from the sheet and changed stays changed: the cache entry is not rebuilt.
    function test_modeTableauGardeLesModifications() {
        const ligne = { "notes": [{ "decoupage": "N1", "notation": [{ "note": "10", "noteSur": "20",
                                                                      "fcopies": [{ "filename": "http://s/c.png" }] }] }] }
        let e = Notes.remplacer(vide(), "A", "Awa", Notes.marquesDuBloc(ligne, 0, 0).notes)
        const copiesVues = Notes.lignesCopies(e.cache["A"].notes[0], Notes.adressesDe(e, "A", 0))
        compare(copiesVues, [{ "filename": "http://s/c.png", "supprimer": false }])
        copiesVues[0].supprimer = true
        e = stocker(e, "A", 0, { "note": "11", "copies": copiesVues })
        compare(e.cache["A"].notes[0].note, "11")
        compare(e.cache["A"].notes[0].xdocs, [{ "filename": "c.png", "supprimer": true }])
        // Shown again, the copy is still the server's, under its full address.
        compare(Notes.lignesCopies(e.cache["A"].notes[0], Notes.adressesDe(e, "A", 0)),
                [{ "filename": "http://s/c.png", "supprimer": true }])
    }

    function test_copies() {
        const lignes = [{ "filename": "file:///home/prof/copie 1.jpg", "supprimer": false, "choisi": true },
                        { "filename": "https://srv/m/c2.pdf", "supprimer": false },
                        { "filename": "file:///tmp/ancienne.pdf", "supprimer": false }]
        const c = Notes.separerCopies(lignes)
        compare(c.docs, [{ "filename": "file:///home/prof/copie 1.jpg", "supprimer": false }])
        compare(c.xdocs, [{ "filename": "c2.pdf", "supprimer": false }, { "filename": "ancienne.pdf", "supprimer": false }])
        compare(Notes.lignesCopies({ "docs": c.docs, "xdocs": c.xdocs }, c.adresses),
                [{ "filename": "file:///home/prof/copie 1.jpg", "supprimer": false, "choisi": true },
                 { "filename": "https://srv/m/c2.pdf", "supprimer": false },
                 { "filename": "file:///tmp/ancienne.pdf", "supprimer": false }])
    }

    function test_premiereFaute_data() {
        return [
            { tag: "all good", marque: {}, faute: null },
            { tag: "empty note is no mark yet", marque: { "note": "" }, faute: null },
            { tag: "note above its scale", marque: { "note": "21" }, faute: { "note": true, "raison": "21 dépasse le barème (20)" } },
            { tag: "12abc", marque: { "note": "12abc" }, faute: { "note": true, "raison": "« 12abc » n'est pas une note" } },
            { tag: "no scale: up to 100", marque: { "note": "99.5", "sur": "" }, faute: null },
            { tag: "no scale: above 100", marque: { "note": "100,01", "sur": "" },
              faute: { "note": true, "raison": "100.01 dépasse 100, la plus haute note sans barème" } },
            { tag: "no label", marque: { "libelle": "" }, faute: { "libelle": true } },
            { tag: "no subject", marque: { "idmatiere": "" }, faute: { "matiere": true } },
            { tag: "bad date", marque: { "date": "31/02/2025" }, faute: { "date": true } },
        ]
    }
    function test_premiereFaute(d) {
        let e = stocker(vide(), "A", -1, { "note": "12" })
        e = stocker(e, "B", -1, Object.assign({ "note": "14" }, d.marque))
        const f = Notes.premiereFaute(e.cache, e.ordre)
        if (d.faute === null) {
            compare(f, null)
            return
        }
        compare([f.eleve, f.idx], ["B", 0])
        for (const cle of ["date", "libelle", "matiere", "note"])
            compare(f[cle], d.faute[cle] === true, cle)
        compare(f.raisonNote, d.faute.raison || "")
    }

    // The save of the fixture: A has a mark without copies and one with two local copies, B one
    // mark with a local and a server copy.
    function test_partiesDeLEnregistrement() {
        let e = stocker(vide(), "ELV-A", -1, { "note": "12" })
        e = stocker(e, "ELV-A", -1, { "note": "14", "copies": [
            { "filename": "file:///tmp/a1.jpg", "supprimer": false, "choisi": true },
            { "filename": "file:///tmp/a2.jpg", "supprimer": false, "choisi": true }] })
        e = stocker(e, "ELV-B", -1, { "note": "9", "copies": [
            { "filename": "file:///tmp/b1.pdf", "supprimer": false, "choisi": true },
            { "filename": "https://srv/m/b0.pdf", "supprimer": false }] })
        const p = Notes.partiesEnrNote(e.cache, e.ordre, { "enseignant": "ESG-7", "classe": "C1", "idEts": "ETS1",
                                                           "nomEtablissement": "Lycée", "periode": "1er TRIMESTRE",
                                                           "anneescolaire": "2025-2026", "cycle": "SECONDAIRE", "storedb": "{db}" })
        compare(p.map(x => x[0]), ["eleves", "enseignant", "classe", "docsELV-A", "docsELV-B", "idEts", "nomEtablissement",
                                   "periode", "anneescolaire", "cycle", "storedb"])
        compare(p[3], ["docsELV-A", '[{"filename":"file:///tmp/a1.jpg","supprimer":false},{"filename":"file:///tmp/a2.jpg","supprimer":false}]', true])
        compare(p[4], ["docsELV-B", '[{"filename":"file:///tmp/b1.pdf","supprimer":false}]', true])
        const eleves = JSON.parse(p[0][1])
        compare(Object.keys(eleves), ["ELV-A", "ELV-B"])
        compare(eleves["ELV-B"].notes[0].xdocs, [{ "filename": "b0.pdf", "supprimer": false }])
        compare(Notes.partiesEnrNote({}, [], {})[0], ["eleves", "{}", false])
        compare(Notes.partiesEnrNote({}, [], {}).length, 9, "no file part for an empty cache")
    }

    function test_ordreDesElevesNumeriques() {
        let e = stocker(vide(), "20", -1, { "note": "1" })
        e = stocker(e, "3", -1, { "note": "2" })
        compare(Notes.cacheEnTexte(e.cache, e.ordre).indexOf('"20"'), 1, "pupils go in the order they entered")
    }

    function test_dates_data() {
        return [
            { tag: "a date", fr: "03/11/2025", eng: "2025-11-03" },
            { tag: "not a day", fr: "31/02/2025", eng: "" },
            { tag: "empty", fr: "", eng: "" },
        ]
    }
    function test_dates(d) {
        compare(Notes.dateEnAnglais(d.fr), d.eng)
        if (d.eng !== "")
            compare(Notes.dateEnFrancais(d.eng), d.fr)
    }

    function test_champsDesDevoirs() {
        const ctx = { "E": "ETS1", "A": "2025-2026", "U": "ESG-7", "S": "{db}" }
        compare(Notes.champsTaf({ "idTaf": "", "date": "03/11/2025", "idMatiere": "M1", "tache": "DEVOIR",
                                  "description": "Lire p. 12", "idClasse": "C1" }, ctx),
                [["id_taf", ""], ["date", "2025-11-03"], ["matiere", "M1"], ["tache", "DEVOIR"], ["description", "Lire p. 12"],
                 ["idclasse", "C1"], ["idesg", "ESG-7"], ["idets", "ETS1"], ["storedb", "{db}"]])
        compare(Notes.champsListeTaf(ctx), [["idEtablissement", "ETS1"], ["idUser", "ESG-7"], ["storedb", "{db}"]])
        compare(Notes.champsRmvTaf("T9", ctx), [["idtaf", "T9"], ["idEtablissement", "ETS1"], ["storedb", "{db}"]])
    }
}

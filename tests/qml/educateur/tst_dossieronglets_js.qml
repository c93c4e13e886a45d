import QtQuick
import QtTest
import APP 1.0
import QVECOLE
import "qrc:/QVECOLE/js/educateur/dossierNotes.js" as DossierNotes
import "qrc:/QVECOLE/js/educateur/dossierAbsences.js" as DossierAbsences

// The pupil file's tabs without a window: fee totals, the period menu, the averages, the
// absence search, the HEURE aid, the drawer's choices and the parts of an absence.
TestCase {
    name: "DossierOngletsLogique"

    Backend { id: backend }

    function format(n) {
        return backend.doubleToString(n)
    }
    function matiere(coefmatiere, notes, blocs) {
        return { "matiere": "M", "coefmatiere": coefmatiere,
                 "notes": [{ "decoupage": "T1", "notation": notes }].concat(blocs || []) }
    }
    function n(note, coef, sur) {
        return { "abvt": "DEV", "note": note, "coef": coef, "noteSur": sur === undefined ? "20" : sur, "date": "" }
    }

    function test_moyennes_data() {
        return [
            { tag: "14 (2) and 8 (1)", lignes: [matiere("1", [n("14", "2"), n("8", "1")])], moyennes: ["12.00"], generale: "12.00" },
            { tag: "10 with coefficient 0.5", lignes: [matiere("1", [n("10", "0.50")])], moyennes: ["10.00"], generale: "10.00" },
            { tag: "first block without marks", lignes: [matiere("1", [], [{ "decoupage": "T2", "notation": [n("18", "1")] }]),
                                                         matiere("2", [n("9", "1")])],
              moyennes: ["", "9.00"], generale: "9.00" },
            { tag: "empty coefficient", lignes: [matiere("1", [n("14", "1"), n("8", "")]), matiere("1", [n("12", "1")])],
              moyennes: ["", "12.00"], generale: "12.00" },
            { tag: "subjects 12 (2) and 9 (1)", lignes: [matiere("2", [n("12", "1")]), matiere("1", [n("9", "1")])],
              moyennes: ["12.00", "9.00"], generale: "11.00" },
            { tag: "no subject", lignes: [], moyennes: [], generale: "00.00" },
            { tag: "no subject with an average", lignes: [matiere("1", [])], moyennes: [""], generale: "00.00" },
            { tag: "scales 20 and 100", lignes: [matiere("1", [n("15", "1", "20"), n("50", "1", "100")])],
              moyennes: ["12.50"], generale: "12.50" },
            { tag: "mark on 10", lignes: [matiere("1", [n("8", "1", "10")])], moyennes: ["16.00"], generale: "16.00" },
            { tag: "scale that is no number", lignes: [matiere("1", [n("13", "1", "")])], moyennes: ["13.00"], generale: "13.00" },
            { tag: "coefficient 0 not counted", lignes: [matiere("1", [n("10", "0"), n("14", "1")])], moyennes: ["14.00"], generale: "14.00" },
            { tag: "only coefficient 0", lignes: [matiere("1", [n("10", "0")])], moyennes: [""], generale: "00.00" },
            { tag: "14,50", lignes: [matiere("1", [n("14,50", "1")])], moyennes: ["14.50"], generale: "14.50" },
            { tag: "12abc", lignes: [matiere("1", [n("12abc", "1")])], moyennes: [""], generale: "00.00" },
            { tag: "above its scale", lignes: [matiere("1", [n("35", "1", "20")])], moyennes: [""], generale: "00.00" },
            { tag: "00.00", lignes: [matiere("1", [n("00.00", "1")])], moyennes: ["0.00"], generale: "0.00" },
            { tag: "0.00 next to 10", lignes: [matiere("1", [n("0.00", "1"), n("10", "1")])], moyennes: ["5.00"], generale: "5.00" },
            { tag: "subject coefficient 0", lignes: [matiere("0", [n("12", "1")])], moyennes: ["12.00"], generale: "00.00" },
            { tag: "subject coefficient unreadable", lignes: [matiere("x", [n("12", "1")]), matiere("1", [n("10", "1")])],
              moyennes: ["12.00", "10.00"], generale: "00.00" },
            { tag: "empty entries skipped", lignes: [matiere("1", [null, {}, n("11", "1")])], moyennes: ["11.00"], generale: "11.00" },
            { tag: "row without notes", lignes: [{ "matiere": "M", "coefmatiere": "1" }], moyennes: [""], generale: "00.00" },
            { tag: "block without notation", lignes: [{ "matiere": "M", "coefmatiere": "1", "notes": [{ "decoupage": "T1" }] }],
              moyennes: [""], generale: "00.00" }
        ]
    }
    function test_moyennes(data) {
        const lignes = JSON.parse(JSON.stringify(data.lignes))
        compare(DossierNotes.calculer(lignes, format), data.generale)
        compare(lignes.map(l => l.moyenne), data.moyennes)
    }

    function test_remplirTakesTheRowsOut() {
        const model = Qt.createQmlObject('import QtQuick; ListModel {}', this)
        model.append({ "matiere": "ANCIENNE" })
        const datas = [matiere(2, [n(14, 2), n(8, 1)]), "pas une ligne", matiere("1", [n("9", "1", "")])]
        compare(DossierNotes.remplir(model, datas, format), "11.00")
        compare(datas.length, 0)
        compare(model.count, 2)
        compare(model.get(0).moyenne, "12.00")
        compare(model.get(0).coefmatiere, "2")
        compare(model.get(0).notes.get(0).notation.get(0).note, "14", "marks are held as texts")
        compare(DossierNotes.remplir(model, "pas un tableau", format), "00.00")
        compare(model.count, 0)
        model.destroy()
    }

    function test_totaux_data() {
        return [
            { tag: "both", morceau: { "totaux": [{ "inscription": "25 000", "reste": "0" }, { "scolarite": "60 000", "reste": "90 000" }] },
              labels: { "t_inscription": "25 000", "ti_reste": "0", "t_scolarie": "60 000", "ts_reste": "90 000" } },
            { tag: "first only", morceau: { "totaux": [{ "inscription": "25 000", "reste": "5 000" }] },
              labels: { "t_inscription": "25 000", "ti_reste": "5 000" } },
            { tag: "none", morceau: { "message": [] }, labels: {} },
            { tag: "not a list", morceau: { "totaux": "25 000" }, labels: {} },
            { tag: "entries that are no records", morceau: { "totaux": [null, 3] }, labels: {} }
        ]
    }
    function test_totaux(data) {
        compare(DossierNotes.totaux(data.morceau), data.labels)
    }

    function test_periodes() {
        compare(DossierNotes.periodes("1er TRIMESTRE"), [])
        compare(DossierNotes.periodes(["1er TRIMESTRE", 2]), ["1er TRIMESTRE", "2"])
        compare(DossierNotes.menuOuvrable([]), false)
        compare(DossierNotes.menuOuvrable(["PERIODE D'EVALUATION"]), false)
        compare(DossierNotes.menuOuvrable(["1er TRIMESTRE"]), true, "a single period can be chosen")
        compare(DossierNotes.menuOuvrable(["PERIODE D'EVALUATION", "1er TRIMESTRE"]), true)
    }

    function test_aideHeure_data() {
        return [
            { tag: "0830", saisi: "0830", attendu: "08:30" },
            { tag: "already 08:30", saisi: "08:30", attendu: "08:30" },
            { tag: "one digit", saisi: "8", attendu: "8" },
            { tag: "two digits", saisi: "08", attendu: "08:" },
            { tag: "other signs dropped", saisi: "08h-30", attendu: "08:h30" },
            { tag: "empty", saisi: "", attendu: "" }
        ]
    }
    function test_aideHeure(data) {
        compare(DossierAbsences.aideHeure(data.saisi), data.attendu)
    }

    function test_touchesIgnorees() {
        compare(DossierAbsences.toucheIgnoree(Qt.Key_Space), true)
        compare(DossierAbsences.toucheIgnoree(Qt.Key_Backspace), true)
        compare(DossierAbsences.toucheIgnoree(Qt.Key_0), false)
        compare(DossierAbsences.toucheIgnoree(57), false, "a native scan code is no key here")
        compare(DossierAbsences.toucheIgnoree(14), false)
    }

    function test_recherche_data() {
        return [
            { tag: "valid", d1: "01/03/2024", d2: "15/03/2024", ok: true, debut: "2024-03-01", fin: "2024-03-15" },
            { tag: "equal dates", d1: "15/03/2024", d2: "15/03/2024", ok: true, debut: "2024-03-15", fin: "2024-03-15" },
            { tag: "31/02/2024", d1: "31/02/2024", d2: "15/03/2024", ok: false },
            { tag: "start after end", d1: "16/03/2024", d2: "15/03/2024", ok: false },
            { tag: "empty start", d1: "", d2: "15/03/2024", ok: false },
            { tag: "malformed end", d1: "01/03/2024", d2: "2024-03-15", ok: false }
        ]
    }
    function test_recherche(data) {
        const r = DossierAbsences.recherche(data.d1, data.d2, {
            "valide": (d) => Field.dateIsValid("/", d, "fr"),
            "apres": (a, b) => backend.dateSuperieur(a, b, "fr"),
            "enAnglais": (d) => Field.dateToEng("/", d)
        })
        compare(r.ok, data.ok)
        if (data.ok) {
            compare(r.debut, data.debut)
            compare(r.fin, data.fin)
            compare(DossierAbsences.periode(r.debut, r.fin), data.debut + " - " + data.fin)
        }
    }

    function test_durees() {
        compare(DossierAbsences.durees("3"), DossierAbsences.DUREES)
        compare(DossierAbsences.durees(""), DossierAbsences.DUREES)
        compare(DossierAbsences.durees("45"), DossierAbsences.DUREES.concat(["45"]), "a roll call's minutes stay as they are")
        compare(DossierAbsences.positionDans(DossierAbsences.durees("45"), "45"), 12)
        compare(DossierAbsences.positionDans(DossierAbsences.JUSTIFIEE, "PEUT-ETRE"), 0)
    }

    function test_edition() {
        const ligne = {
            "colonnes": JSON.stringify(["12/03/2024", "Malade", "Matin", "NON", "1 document", "Fièvre"].map(c => ({ "colonne": c }))),
            "idabsence": "ABS7", "heure_de_cours": "08:00", "duree_de_cours": "2",
            "document": [{ "filename": "https://ecole.ci/docs/certificat.pdf", "supprimer": false }, { "filename": "" }]
        }
        compare(DossierAbsences.edition(ligne), {
            "date": "12/03/2024", "motif": "Malade", "justifiee": "NON", "observation": "Fièvre", "heure": "08:00",
            "duree": "2", "idAbsence": "ABS7",
            "documents": [{ "filename": "https://ecole.ci/docs/certificat.pdf", "supprimer": false }]
        })
        compare(DossierAbsences.edition({ "colonnes": "illisible" }).motif, "")
    }

    function test_verifier_data() {
        const bon = { "date": "2024-03-12", "motif": "Malade", "heure": "08:30", "duree": "2" }
        return [
            { tag: "all good", v: bon, indications: {} },
            { tag: "everything wrong", v: { "date": "2024-02-31", "motif": "  ", "heure": "25:00", "duree": "" },
              indications: { "fieldDateAbsence": "Date incorrecte", "fieldMotif": "Champs obligatoire",
                             "heure_abs": "Heure incorrecte", "duree_du_cours": "Champs obligatoire" } },
            { tag: "25:00", v: Object.assign({}, bon, { "heure": "25:00" }), indications: { "heure_abs": "Heure incorrecte" } }
        ]
    }
    function test_verifier(data) {
        const r = DossierAbsences.verifier(data.v, { "dateValide": (d) => Field.dateIsValid("-", d, "eng"),
                                              "heureValide": (h) => backend.timeIsValid(h) })
        compare(r.indications, data.indications)
        compare(r.ok, Object.keys(data.indications).length === 0)
    }

    function test_parties_data() {
        return [
            { tag: "no document", documents: [], x: "[]", fichier: null },
            { tag: "server document removed", documents: [{ "filename": "https://ecole.ci/docs/certificat.pdf", "supprimer": true }],
              x: '[{"filename":"certificat.pdf","supprimer":true}]', fichier: null },
            { tag: "row reading as a local file", documents: [{ "filename": "file:///home/secretaire/secret.txt", "supprimer": false }],
              x: '[{"filename":"secret.txt","supprimer":false}]', fichier: null },
            { tag: "one chosen file", documents: [{ "filename": "file:///tmp/certificat.pdf", "supprimer": false, "choisi": true }],
              x: "[]", fichier: '[{"filename":"file:///tmp/certificat.pdf","supprimer":false}]' }
        ]
    }
    function test_parties(data) {
        const v = { "idAbsence": "", "date": "2024-03-12", "classe": "CL6A", "heure": "08:30", "duree": "2", "idEleve": "ELV1",
                    "nom": "KONAN", "prenom": "Awa", "motif": "Malade", "justifiee": "OUI", "observation": "",
                    "documents": data.documents }
        const p = DossierAbsences.parties(v, { "E": "ETS1", "A": "2025-2026", "S": "{}" })
        compare(p.map(x => x[0]), ["id", "date", "classe", "cours", "heure", "duree", "absents", "type_personne", "motif",
                                   "justifiee", "observation", "xdocuments", "documents", "idEtablissement",
                                   "anneeScolaire", "storedb"])
        compare(p[6][1], '[{"id":"ELV1","nom":"KONAN Awa"}]')
        compare(p[11], ["xdocuments", data.x, false])
        compare(p[12], data.fichier === null ? ["documents", "[]", false] : ["documents", data.fichier, true])
        compare(p.filter(x => x[2]).length, data.fichier === null ? 0 : 1)
    }
}

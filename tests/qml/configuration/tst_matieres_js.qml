import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/matieres.js" as MatieresJs

// The subject catalogue's reading, checks, fields and printed page, without a window.
TestCase {
    name: "MatieresLogique"

    function test_listRepliesInBothForms_data() {
        const sectionsBrutes = [{ "cycle": "PRIMAIRE", "lstmatieres": [{ "idMatiere_": "MTR1", "matiere": "Lecture", "abrt": "LECT",
                                  "coef": 2, "groupe": "LETTRES", "ordre": 3, "index": 4, "cycle": "PRIMAIRE",
                                  "ecoles": [{ "idEts": "E1", "nom": "A", "check": true }] }] }]
        const lue = [{ "cycle": "PRIMAIRE", "lstmatieres": [{ "idMatiere_": "MTR1", "matiere": "Lecture", "abrt": "LECT",
                       "coef": "2", "groupe": "LETTRES", "ordre": "3", "index": 4, "cycle": "PRIMAIRE",
                       "ecoles": [{ "idEts": "E1", "nom": "A", "check": true }] }] }]
        return [
            { tag: "long form", e: { "action": "lstMatieres", "message": { "matieres": sectionsBrutes }, "cycles": [{ "niveau": "PRIMAIRE" }] },
              load: true, sections: lue, cycles: [{ "niveau": "PRIMAIRE" }] },
            { tag: "short form", e: { "action": "lstMatieres", "message": sectionsBrutes, "cycles": [{ "niveau": "PRIMAIRE" }, "SECONDAIRE"] },
              load: false, sections: lue, cycles: [{ "niveau": "PRIMAIRE" }, { "niveau": "SECONDAIRE" }] },
            { tag: "cycles inside the long message", e: { "action": "lstMatieres", "message": { "matieres": [], "cycles": [{ "niveau": "X" }] } },
              load: true, sections: [], cycles: [{ "niveau": "X" }] },
            { tag: "matieres absent", e: { "action": "lstMatieres", "message": {} }, load: true, sections: [], cycles: [] },
            { tag: "short form read as long", e: { "action": "lstMatieres", "message": sectionsBrutes }, load: true, sections: [], cycles: [] },
            { tag: "lstmatieres absent", e: { "action": "lstMatieres", "message": [{ "cycle": "PRIMAIRE" }, "x"] }, load: false,
              sections: [{ "cycle": "PRIMAIRE", "lstmatieres": [] }, { "cycle": "", "lstmatieres": [] }], cycles: [] },
            { tag: "no envelope", e: null, load: false, sections: [], cycles: [] },
        ]
    }
    function test_listRepliesInBothForms(data) {
        compare(MatieresJs.sections(data.e, data.load), data.sections)
        compare(MatieresJs.cycles(data.e), data.cycles)
    }

    function test_subjectValuesAsText() {
        const m = MatieresJs.matiere({ "coef": 1.5, "ordre": 0, "index": "7", "ecoles": [{ "idEts": 5, "check": "true" }, "x"] })
        compare([m.coef, m.ordre, m.index, m.matiere, m.idMatiere_], ["1.5", "0", 7, "", ""])
        compare(m.ecoles, [{ "idEts": "5", "nom": "", "check": true }, { "idEts": "", "nom": "", "check": false }])
        compare(MatieresJs.matiere({ "index": "abc" }).index, -1)
    }

    function test_theTemplate() {
        const t = MatieresJs.modele()
        compare(t.cycle, "NOUVELLES MATIERES")
        compare(t.lstmatieres, [{ "idMatiere_": "", "matiere": "", "abrt": "", "coef": "1", "groupe": "", "ordre": "1",
                                  "ecoles": [], "index": 0, "cycle": "" }])
        verify(MatieresJs.atterrit(0, t.lstmatieres))
        verify(!MatieresJs.atterrit(1, t.lstmatieres))
        verify(!MatieresJs.atterrit(0, [{ "matiere": "Lecture", "idMatiere_": "MTR1" }]))
        verify(!MatieresJs.atterrit(0, t.lstmatieres.concat(t.lstmatieres)))
    }

    function test_formChecks_data() {
        return [
            { tag: "all empty", f: { "matiere": "", "abrt": "", "coef": "" }, v: { "ok": false, "matiere": "Champs obligatoire", "abrt": null, "coef": null } },
            { tag: "abbreviation empty", f: { "matiere": "Lecture", "abrt": "", "coef": "" }, v: { "ok": false, "matiere": "", "abrt": "Champs obligatoire", "coef": null } },
            { tag: "empty coefficient", f: { "matiere": "Lecture", "abrt": "LE", "coef": "" }, v: { "ok": true, "matiere": "", "abrt": "", "coef": "" } },
            { tag: "whole coefficient", f: { "matiere": "Lecture", "abrt": "LE", "coef": "2" }, v: { "ok": true, "matiere": "", "abrt": "", "coef": "" } },
            { tag: "decimal coefficient", f: { "matiere": "Lecture", "abrt": "LE", "coef": "2.5" }, v: { "ok": true, "matiere": "", "abrt": "", "coef": "" } },
            { tag: "unfinished 2.", f: { "matiere": "Lecture", "abrt": "LE", "coef": "2." }, v: { "ok": false, "matiere": "", "abrt": "", "coef": "Coefficient incorrect" } },
            { tag: "bar 2|3", f: { "matiere": "Lecture", "abrt": "LE", "coef": "2|3" }, v: { "ok": false, "matiere": "", "abrt": "", "coef": "Coefficient incorrect" } },
            { tag: "two points", f: { "matiere": "Lecture", "abrt": "LE", "coef": "1.2.3" }, v: { "ok": false, "matiere": "", "abrt": "", "coef": "Coefficient incorrect" } },
            { tag: "letters", f: { "matiere": "Lecture", "abrt": "LE", "coef": "2abc" }, v: { "ok": false, "matiere": "", "abrt": "", "coef": "Coefficient incorrect" } },
        ]
    }
    function test_formChecks(data) {
        compare(MatieresJs.verifier(data.f), data.v)
    }

    function test_establishmentsOfASaveAndOfARemoval() {
        const lignes = [{ "idEts": "E1", "nom": "A", "check": false }, { "idEts": "E2", "nom": "B", "check": true },
                        { "idEts": "E3", "nom": "C", "check": "true" }]
        compare(MatieresJs.ecolesEnregistrement(lignes, "E9"), [{ "idEts": "E1" }, { "idEts": "E2" }, { "idEts": "E3" }])
        compare(MatieresJs.ecolesEnregistrement([], "E9"), [{ "idEts": "E9" }])
        compare(MatieresJs.ecolesSuppression(lignes), ["E2", "E3"])
        compare(MatieresJs.ecolesSuppression([]), [])
        compare(MatieresJs.champsSuppression({ "idMatiere": "MTR1", "ecoles": [] }, { "anneeScolaire": "2025-2026", "storedb": "S" }),
                [["idEtablissement", "[]"], ["idMatiere", "MTR1"], ["anneeScolaire", "2025-2026"], ["storedb", "S"]])
    }

    function test_thePrintedPage() {
        const ecole = { "nom": "Lycée <Les> Flamboyants", "lieu": "Cocody", "adresse": "Abidjan",
                        "tel": "[{\"libelle\":\"Secrétariat\",\"numero\":\"+225 27*\"},{\"libelle\":\"\",\"numero\":\"\"}]" }
        const html = MatieresJs.page(ecole, [MatieresJs.modele(),
            { "cycle": "PRIMAIRE", "lstmatieres": [{ "matiere": "Maths & Sciences <b>", "abrt": "MS", "coef": 2, "groupe": "SCIENCES" }] }])
        verify(html.startsWith("<html lang=\"fr_CI\">"))
        verify(html.indexOf("Lycée &lt;Les&gt; Flamboyants") > 0)
        verify(html.indexOf("Secrétariat +225 27") > 0)
        verify(html.indexOf("<h2 style=\"text-align:center;\">LISTE DES MATIERES</h2>") > 0)
        verify(html.indexOf("Maths &amp; Sciences &lt;b&gt;") > 0)
        verify(html.indexOf("<b>") < 0)
        const sections = html.match(/background:#f4eeee; ">([^<]*)</g).map(s => s.replace(/.*">/, "").replace("<", ""))
        compare(sections, ["NOUVELLES MATIERES", "PRIMAIRE"])
        compare(html.match(/<tr>/g).length, 1 + 2 + 2)
        compare(MatieresJs.parametres("qrc:/logo.png"), { "keymodule": "cfg_matiere", "filename": "LISTE DES MATIERES",
            "urlimg": "qrc:/logo.png", "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4",
            "margins": [10, 10, 10, 10] })
    }
}

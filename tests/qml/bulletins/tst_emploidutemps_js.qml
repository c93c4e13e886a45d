import QtQuick
import QtTest
import "qrc:/QVECOLE/js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs

// A week's timetable apart from its views: reading what the server sends, what a save and a
// deletion send, the slot form's checks and subject list, the printed page.
TestCase {
    name: "EmploiDuTempsLogique"

    readonly property var ctx: ({ "E": "ECL1", "A": "2025-2026", "U": "USR1", "S": "{\"base\":\"b\"}" })

    // Whatever the server sends, the grid gets six days of slots and no script error.
    function test_semaine_data() {
        const c = { "heure": "08:00-09:00", "matiere": "MATHS", "salle": "S1", "idmatiere": "M1", "enseignants": "[]" }
        return [
            { tag: "full week", items: { "lundi": [c], "mardi": [], "mercredi": [c, c], "jeudi": [], "vendredi": [], "samedi": [c] },
              comptes: [1, 0, 2, 0, 0, 1] },
            { tag: "missing day is empty", items: { "lundi": [c] }, comptes: [1, 0, 0, 0, 0, 0] },
            { tag: "day that is no list", items: { "lundi": "x", "mardi": { "a": 1 }, "jeudi": null, "samedi": [c] },
              comptes: [0, 0, 0, 0, 0, 1] },
            { tag: "message that is no object", items: "[1,2]", comptes: [0, 0, 0, 0, 0, 0] },
            { tag: "a list", items: [c], comptes: [0, 0, 0, 0, 0, 0] },
            { tag: "null", items: null, comptes: [0, 0, 0, 0, 0, 0] },
            { tag: "slots that are no objects are skipped", items: { "lundi": [1, null, "s", [c], c] }, comptes: [1, 0, 0, 0, 0, 0] },
        ]
    }
    function test_semaine(data) {
        compare(EmploiDuTempsJs.semaine(data.items).map(j => j.length), data.comptes)
    }

    function test_aShownSlotHasTheFiveKeysAsTextAndKeepsOtherPlainValues() {
        const j = EmploiDuTempsJs.semaine({ "lundi": [{ "matiere": "SVT", "enseignants": [{ "id": "E1" }], "ordre": 3, "sous": { "a": 1 } }] })
        compare(j[0][0], { "heure": "", "matiere": "SVT", "salle": "", "idmatiere": "", "enseignants": "[{\"id\":\"E1\"}]",
                           "ordre": "3" })
    }

    function test_aWeekIsSavedWithSixKeysAndFiveKeysPerSlot() {
        const jours = [[{ "heure": "08:00-09:00", "matiere": "MATHS", "salle": "S1", "idmatiere": "M1",
                          "enseignants": "[{\"id\":\"E1\"}]", "ordre": 3 }],
                       [], [], [], [], [{ "heure": "10:00-11:00", "matiere": "", "salle": "", "idmatiere": "",
                                          "enseignants": "pas du json" }]]
        const parties = EmploiDuTempsJs.partiesEnregistrement("classe", "CLS1", jours, ctx)
        compare(parties.map(p => [p[0], p[2]]), [["idclasse", false], ["emploi_du_temps", false], ["idEtablissement", false],
                                                 ["storedb", false]])
        compare(parties[0][1], "CLS1")
        const semaine = JSON.parse(parties[1][1])
        compare(Object.keys(semaine), ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"])
        compare(semaine.mardi, [])
        compare(Object.keys(semaine.lundi[0]), ["heure", "enseignants", "idmatiere", "matiere", "salle"])
        compare(semaine.lundi[0].enseignants, [{ "id": "E1" }])
        compare(semaine.samedi[0].enseignants, [], "text that is no JSON list is no teacher")
        compare(EmploiDuTempsJs.partiesEnregistrement("enseignant", "ESG1", jours, ctx)[0].slice(0, 2), ["idesg", "ESG1"])
    }

    function test_champsSuppression() {
        compare(EmploiDuTempsJs.champsSuppression("classe", "CLS1", ctx), [["idclasse", "CLS1"], ["idEtablissement", "ECL1"],
                                                               ["storedb", "{\"base\":\"b\"}"]])
        compare(EmploiDuTempsJs.champsSuppression("x", "E9", ctx)[0], ["idesg", "E9"])
    }

    // The current slot of a day follows its slot when another one goes.
    function test_selectionApresRetrait_data() {
        return [
            { tag: "none stays none", sel: -1, retire: 0, reste: 2, r: -1 },
            { tag: "one before", sel: 2, retire: 0, reste: 3, r: 1 },
            { tag: "one after", sel: 1, retire: 2, reste: 2, r: 1 },
            { tag: "itself: the next takes its place", sel: 1, retire: 1, reste: 3, r: 1 },
            { tag: "itself, last: the one before", sel: 2, retire: 2, reste: 2, r: 1 },
            { tag: "itself, the only one", sel: 0, retire: 0, reste: 0, r: -1 },
        ]
    }
    function test_selectionApresRetrait(data) {
        compare(EmploiDuTempsJs.selectionApresRetrait(data.sel, data.retire, data.reste), data.r)
    }

    function test_erreurHoraire_data() {
        return [
            { tag: "empty", h: "", r: "Champs obligatoire" },
            { tag: "blank", h: "   ", r: "Champs obligatoire" },
            { tag: "one time", h: "08:00", r: "Horraire incorrecte" },
            { tag: "nothing after the hyphen", h: "08:00-", r: "Horraire incorrecte" },
            { tag: "hours out of range", h: "25:00-26:00", r: "Horraire incorrecte" },
            { tag: "end before start", h: "10:00-09:00", r: "Horraire incorrecte" },
            { tag: "unreadable start", h: "ab:00-09:00", r: "Horraire incorrecte" },
            { tag: "three parts", h: "08:00-09:00-10:00", r: "Horraire incorrecte" },
            { tag: "equal times", h: "08:00-08:00", r: "" },
            { tag: "a range", h: "07:30-09:15", r: "" },
            { tag: "blanks around", h: "07:30 - 09:15", r: "" },
        ]
    }
    function test_erreurHoraire(data) {
        compare(EmploiDuTempsJs.erreurHoraire(data.h), data.r)
    }

    function test_listeMatieres_data() {
        const vide = { "idMatiere": "", "matiere": "", "enseignants": "[]" }
        const pause = { "idMatiere": "PAUSE", "matiere": "- PAUSE -", "enseignants": "[]" }
        const recre = { "idMatiere": "PAUSE", "matiere": "- RECREATION -", "enseignants": "[]" }
        const maths = { "idMatiere": "M1", "matiere": "MATHS", "enseignants": "[{\"id\":\"E1\"}]" }
        return [
            { tag: "a blank first entry is replaced", m: [{ "idMatiere": "", "matiere": "--", "enseignants": "[]" }, maths],
              r: [vide, maths, pause, recre] },
            { tag: "a real first subject is kept", m: [maths], r: [vide, maths, pause, recre] },
            { tag: "empty list", m: [], r: [vide, pause, recre] },
            { tag: "no list", m: "x", r: [vide, pause, recre] },
            { tag: "teachers as a list", m: [{ "idMatiere": "M1", "matiere": "MATHS", "enseignants": [{ "id": "E1" }] }],
              r: [vide, maths, pause, recre] },
        ]
    }
    function test_listeMatieres(data) {
        compare(EmploiDuTempsJs.listeMatieres(data.m), data.r)
    }

    function test_creneauDe() {
        compare(EmploiDuTempsJs.creneauDe("08:00-09:00", { "idMatiere": "PAUSE", "matiere": "- RECREATION -", "enseignants": "[]" }, "Cour"),
                { "heure": "08:00-09:00", "enseignants": "[]", "idmatiere": "PAUSE", "matiere": "- RECREATION -", "salle": "Cour" })
        compare(EmploiDuTempsJs.creneauDe("08:00-09:00", undefined, ""),
                { "heure": "08:00-09:00", "enseignants": "[]", "idmatiere": "", "matiere": "", "salle": "" })
    }

    function test_requestFields() {
        compare(EmploiDuTempsJs.champsEDT("CLS1", ctx), [["params", "CLS1"], ["idEtablissement", "ECL1"], ["storedb", ctx.S]])
        compare(EmploiDuTempsJs.champsEDT2("ESG1", ctx), [["params", "ESG1"], ["idEtablissement", "ECL1"], ["storedb", ctx.S],
                                               ["typeuser", "ESG1"], ["anneeScolaire", "2025-2026"]])
        compare(EmploiDuTempsJs.champsMatieres("CLS1", "SECONDAIRE", ctx), [["idClasse", "CLS1"], ["cycle", "SECONDAIRE"],
                ["anneeScolaire", "2025-2026"], ["idEtablissement", "ECL1"], ["storedb", ctx.S]])
        compare(EmploiDuTempsJs.champsEnseignants("CLS1", "form", ctx), [["idClasse", "CLS1"], ["form", "form"], ["anneeScolaire", "2025-2026"],
                ["idEtablissement", "ECL1"], ["etat", "ACTIF"], ["idUser", "USR1"], ["storedb", ctx.S]])
        compare(EmploiDuTempsJs.champsEnseignants("", "", ctx)[4], ["etat", ""])
    }

    function test_cleImpression_data() {
        return [
            { tag: "one word", p: "pgm_", ti: "6EMEA", r: "pgm_6EMEA" },
            { tag: "words run together", p: "pgm_", ti: "6ème A  bis", r: "pgm_6èmeAbis" },
            { tag: "shared", p: "partagepgm_", ti: "TLE D", r: "partagepgm_TLED" },
            { tag: "tabs and line breaks", p: "pgr_", ti: " 3\tB\n ", r: "pgr_3B" },
        ]
    }
    function test_cleImpression(data) {
        compare(EmploiDuTempsJs.cleImpression(data.p, data.ti), data.r)
    }

    function test_thePrintedPageEscapesAndKeepsTheDayOrder() {
        const ecole = { "nom": "Lycée <Moderne>", "lieu": "Cocody", "adresse": "Abidjan",
                        "tel": "[{\"libelle\":\"\",\"numero\":\"\"},{\"libelle\":\"\",\"numero\":\" \"},{\"libelle\":\"\",\"numero\":\"\"}]" }
        const jours = [[{ "heure": "08:00-09:00", "matiere": "MATHS & co", "salle": "<b>" }], [], [],
                       [{ "heure": "10:00-11:00", "matiere": "SVT", "salle": "{logoEcole}" }], [], []]
        const html = EmploiDuTempsJs.pageImpression(ecole, "EMPLOI DU TEMPS 6ème A", jours)
        verify(html.startsWith("<html lang=\"fr_CI\">"), html)
        verify(html.indexOf("body { font-size:9px; }table, th, td { border: 1px solid black; border-collapse:collapse; }") >= 0)
        verify(html.indexOf("<h2 style=\"text-align:center;\">EMPLOI DU TEMPS 6ème A</h2>") >= 0)
        verify(html.indexOf("Lycée &lt;Moderne&gt;") >= 0)
        verify(html.indexOf("08:00<br>09:00") >= 0)
        verify(html.indexOf("MATHS &amp; co<br><small>&lt;b&gt;</small>") >= 0)
        verify(html.indexOf("<b>") < 0)
        verify(html.indexOf("&#123;logoEcole&#125;") >= 0, "a room never forms a placeholder")
        compare(html.split("{logoEcole}").length, 2, "the logo's own placeholder only")
        const titres = ["LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"].map(t => html.indexOf(">" + t + "</th>"))
        compare(titres.slice().sort((a, b) => a - b), titres)
        verify(titres[0] > 0)
        // The six day cells follow the header row, empty days as empty cells.
        const apres = html.substring(html.indexOf("</tr>", titres[5]) + 5)
        verify(apres.startsWith("<td><table class=\"sansbordure\""), apres)
        compare(apres.split("<td></td>").length - 1, 4)
        // An establishment without telephones prints an empty telephone line.
        verify(html.indexOf("<span style=\"font-weight:600;\"></span></div>") >= 0)
    }

    function test_anEmptyWeekPrintsTheHeaderRowAndSixEmptyCells() {
        const html = EmploiDuTempsJs.pageImpression({}, "EMPLOI DU TEMPS X", [[], [], [], [], [], []])
        verify(html.indexOf("</tr><td></td><td></td><td></td><td></td><td></td><td></td></table>") >= 0, html)
    }

    function test_parametresImpression() {
        const p = EmploiDuTempsJs.parametresImpression("pgm_6A", "EMPLOI DU TEMPS 6/A", "https://x/logo.png")
        compare(Object.keys(p), ["keymodule", "filename", "urlimg", "format", "orientation", "w", "h", "pageSize", "margins"])
        compare([p.keymodule, p.filename, p.urlimg, p.format, p.orientation, p.w, p.h, p.pageSize, p.margins],
                ["pgm_6A", "EMPLOI DU TEMPS 6 A", "https://x/logo.png", "Pdf", "Landscape", 1100, 793, "A4", [6, 6, 6, 6]])
    }
}

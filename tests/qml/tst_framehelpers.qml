import QtQuick
import QtTest
import "qrc:/QVECOLE/js/cadre.js" as Cadre

// The frame's shared rules: what each list request sends, the print request, the model
// fillers, and the colours and mean of the mark screens.
TestCase {
    name: "FrameHelpers"

    readonly property var session: ({
        "user": {
            "id": "USR1",
            "ecoles": [
                { "id": "ECL1", "annescolaire": { "id": "2025-2026" } },
                { "id": "ECL2", "annescolaire": { "id": "2024-2025" } }
            ]
        }
    })

    ListModel {
        id: modele
    }

    function init() {
        modele.clear()
    }

    function paires(liste) {
        return liste.map(p => p[0] + "=" + p[1]).join("&")
    }

    function test_contextComesFromTheCurrentEstablishment() {
        compare(Cadre.contexte(session, "ECL2", 1, '{"dossier":"b"}'),
                { "E": "ECL2", "A": "2024-2025", "U": "USR1", "S": '{"dossier":"b"}' })
    }

    function test_contextOfAnIncompleteSession_data() {
        return [
            { tag: "fresh start", options: { "user": { "id": "", "ecoles": [] } } },
            { tag: "no user", options: {} },
            { tag: "no session", options: undefined },
            { tag: "index past the list", options: session, index: 5 },
            { tag: "establishment without year", options: { "user": { "ecoles": [{ "id": "E" }] } } }
        ]
    }

    function test_contextOfAnIncompleteSession(data) {
        const c = Cadre.contexte(data.options, "", data.index === undefined ? 0 : data.index, "bd_quorvin")
        compare(c.A, "")
        compare(c.S, "bd_quorvin")
        verify(c.U === "" || c.U === "USR1")
    }

    function test_onlyTheBooleanTrueLoadsEstablishments_data() {
        return [
            { tag: "true", load: true, attendu: "true" },
            { tag: "false", load: false, attendu: "" },
            { tag: "text true", load: "true", attendu: "" },
            { tag: "one", load: 1, attendu: "" },
            { tag: "nothing", load: undefined, attendu: "" }
        ]
    }

    function test_onlyTheBooleanTrueLoadsEstablishments(data) {
        compare(Cadre.loadEts(data.load), data.attendu)
        const c = Cadre.contexte(session, "ECL1", 0, "S")
        compare(paires(Cadre.champs("lstClasses", c, data.load)),
                "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=" + data.attendu + "&idUser=USR1&storedb=S")
    }

    function test_fieldsInTheServersOrder_data() {
        return [
            { tag: "lstClasses", argument: true,
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=true&idUser=USR1&storedb=S" },
            { tag: "lstMatieres", argument: false,
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=&idUser=USR1&storedb=S" },
            { tag: "lstNiveauClasses", argument: "6EME",
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&idUser=USR1&filtre=6EME&storedb=S" },
            { tag: "toutesLesMatieres", argument: "3EME",
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&niveau=3EME&storedb=S" },
            { tag: "lstEnseignants", argument: "ACTIF",
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&etat=ACTIF&idUser=USR1&storedb=S" },
            { tag: "getEnseignant", argument: "ESG0102",
              attendu: "idEnseignant=ESG0102&idEtablissement=ECL1&anneeScolaire=2025-2026&storedb=S" },
            { tag: "lstEtablissements", argument: undefined, attendu: "idUser=USR1&storedb=S" },
            { tag: "missing argument", endpoint: "lstNiveauClasses", argument: undefined,
              attendu: "idEtablissement=ECL1&anneeScolaire=2025-2026&idUser=USR1&filtre=&storedb=S" }
        ]
    }

    function test_fieldsInTheServersOrder(data) {
        const c = Cadre.contexte(session, "ECL1", 0, "S")
        compare(paires(Cadre.champs(data.endpoint || data.tag, c, data.argument)), data.attendu)
    }

    function test_printKey_data() {
        return [
            { tag: "stock list", params: { "keymodule": "stck", "filename": "Liste du stock" },
              attendu: "stck|Liste du stock" },
            { tag: "shared timetable", params: { "keymodule": "partagepgm_6EMEA", "filename": "EDT" },
              attendu: "partagepgm_6EMEA|EDT" },
            { tag: "no key and no title", params: { "format": "Pdf" }, attendu: "undefined|undefined" },
            { tag: "no parameters", params: undefined, attendu: "undefined|undefined" }
        ]
    }

    function test_printKey(data) {
        compare(Cadre.cleImpression(data.params), data.attendu)
    }

    function test_printPartsInOrder() {
        const params = { "keymodule": "stck", "filename": "Stock", "margins": [10, 10, 10, 10] }
        const parties = Cadre.partiesImpression("<p>A &amp; B</p>", params, "USR1")
        compare(parties.map(p => p[0]), ["html", "params", "user"])
        compare(parties[0][1], "<p>A &amp; B</p>")
        compare(JSON.parse(parties[1][1]), params)
        compare(parties[2][1], "USR1")
    }

    function test_addDatasRowMovesTheRows() {
        modele.append({ "n": 0 })
        const lignes = [{ "n": 1 }, { "n": 2 }, { "n": 3 }]
        Cadre.addDatasRow(modele, lignes)
        compare(modele.count, 4)
        compare([0, 1, 2, 3].map(i => modele.get(i).n), [0, 1, 2, 3])
        compare(lignes.length, 0)
        Cadre.addDatasRow(modele, lignes)
        compare(modele.count, 4)
    }

    function test_addDatasRowWithNothing_data() {
        return [{ tag: "empty", lignes: [] }, { tag: "null", lignes: null }, { tag: "undefined", lignes: undefined }]
    }

    function test_addDatasRowWithNothing(data) {
        Cadre.addDatasRow(modele, data.lignes)
        compare(modele.count, 0)
    }

    function test_addINTO_2ReplacesAndKeepsTheList() {
        modele.append({ "n": 9 })
        const lignes = [{ "n": 1 }, { "n": 2 }]
        Cadre.addINTO_2({ "model": modele, "datas": lignes })
        compare(modele.count, 2)
        compare(modele.get(0).n, 1)
        compare(modele.get(1).n, 2)
        compare(lignes.length, 2)
        Cadre.addINTO_2({ "model": modele, "datas": [] })
        compare(modele.count, 0)
    }

    // The frame's fillers read a reply's values into the types of the roles the model held,
    // quietly: a number where text was, null, a list where text was, text where a list was.
    function test_theFillersReadValuesIntoTheModelsTypes_data() {
        return [{ tag: "addDatasRow", remplacer: false }, { tag: "addINTO_2", remplacer: true }]
    }
    function test_theFillersReadValuesIntoTheModelsTypes(data) {
        modele.append({ "nom": "KONE", "moy": "12.50", "notes": [{ "n": "12" }] })
        const lignes = [{ "nom": 7, "moy": null, "notes": "[{\"n\":14}]" }, { "nom": ["A", "B"], "notes": [{ "n": 15 }] }]
        if (data.remplacer)
            Cadre.addINTO_2({ "model": modele, "datas": lignes })
        else
            Cadre.addDatasRow(modele, lignes)
        const premier = data.remplacer ? 0 : 1
        compare(modele.count, premier + 2)
        compare([modele.get(premier).nom, modele.get(premier).moy, modele.get(premier).notes.get(0).n], ["7", "", "14"])
        compare([modele.get(premier + 1).nom, modele.get(premier + 1).notes.get(0).n], ["[\"A\",\"B\"]", "15"])
    }

    function test_colorNote_data() {
        return [
            { tag: "49.99", n: 49.99, attendu: "#ff3b44" },
            { tag: "0", n: 0, attendu: "#ff3b44" },
            { tag: "50", n: 50, attendu: "#ff8a16" },
            { tag: "59.99", n: 59.99, attendu: "#ff8a16" },
            { tag: "60", n: 60, attendu: "#f55bff" },
            { tag: "79.99", n: 79.99, attendu: "#f55bff" },
            { tag: "80", n: 80, attendu: "#5ba600" },
            { tag: "text 85", n: "85", attendu: "#5ba600" },
            { tag: "not a number", n: NaN, attendu: "" },
            { tag: "scale of zero", n: 12 * 100 / 0, attendu: "" },
            { tag: "blank", n: "", attendu: "" },
            { tag: "word", n: "ABS", attendu: "" },
            { tag: "nothing", n: undefined, attendu: "" }
        ]
    }

    function test_colorNote(data) {
        compare(Cadre.colorNote(data.n), data.attendu)
    }

    function test_colorMoyenne_data() {
        return [
            { tag: "9.99", n: 9.99, attendu: "#ff3b44" },
            { tag: "10", n: 10, attendu: "#ff8a16" },
            { tag: "11.99", n: 11.99, attendu: "#ff8a16" },
            { tag: "12", n: 12, attendu: "#f55bff" },
            { tag: "15.99", n: 15.99, attendu: "#f55bff" },
            { tag: "16", n: 16, attendu: "#5ba600" },
            { tag: "comma text", n: "12,5", attendu: "#f55bff" },
            { tag: "blank", n: " ", attendu: "" },
            { tag: "null", n: null, attendu: "" }
        ]
    }

    function test_colorMoyenne(data) {
        compare(Cadre.colorMoyenne(data.n), data.attendu)
    }

    function test_calculeMoyG_data() {
        return [
            { tag: "empty", notes: [], attendu: "0.00" },
            { tag: "nothing", notes: undefined, attendu: "0.00" },
            { tag: "10 and 11", notes: ["10", "11"], attendu: 10.5 },
            { tag: "a number, not a text", notes: [10, 12, 14], attendu: 12 },
            { tag: "not rounded", notes: ["10", "10", "11"], attendu: 31 / 3 },
            { tag: "decimal comma", notes: ["12,5", "13.5"], attendu: 13 },
            { tag: "unmarked subject left out", notes: ["12", "", "14", "NC"], attendu: 13 },
            { tag: "nothing marked", notes: ["", "NC"], attendu: "0.00" }
        ]
    }

    function test_calculeMoyG(data) {
        const moyenne = Cadre.calculeMoyG(data.notes)
        compare(typeof moyenne, typeof data.attendu)
        compare(moyenne, data.attendu)
    }

    function test_percentToPixels_data() {
        return [
            { tag: "exact", max: 200, pourcent: 25, attendu: 50 },
            { tag: "half rounds up", max: 7, pourcent: 50, attendu: 4 },
            { tag: "below half", max: 999, pourcent: 10, attendu: 100 },
            { tag: "zero", max: 0, pourcent: 40, attendu: 0 }
        ]
    }

    function test_percentToPixels(data) {
        compare(Cadre.pourcentEnPixels(data.max, data.pourcent), data.attendu)
    }
}

import QtQuick
import QtTest
import "../../../QVECOLE/js/personnel/enseignants.js" as EnseignantsJs

// The teacher list's library without a window: its request fields, the record a read opens and
// the printed page.
TestCase {
    name: "EnseignantsJs"

    readonly property var cadre: ({
        "appOptions": { "user": { "id": "U1", "ecoles": [{ "annescolaire": { "id": "2025-2026" } }] } },
        "defaultEtsIndex": 0, "defaultEts": "E1", "storedb": "db"
    })

    function test_champsListe_data() {
        return [
            { "tag": "page, every state", "args": ["", "", ""], "etat": "", "classe": "", "form": "" },
            { "tag": "page, active", "args": ["", "", "ACTIF"], "etat": "ACTIF", "classe": "", "form": "" },
            { "tag": "undefined arguments", "args": [undefined, null, undefined], "etat": "", "classe": "", "form": "" },
            { "tag": "class of a form", "args": ["CL1", "form", "ACTIF"], "etat": "ACTIF", "classe": "CL1", "form": "form" }
        ]
    }
    function test_champsListe(data) {
        compare(EnseignantsJs.champsListe(data.args[0], data.args[1], data.args[2], cadre),
                [["idClasse", data.classe], ["form", data.form], ["anneeScolaire", "2025-2026"], ["idEtablissement", "E1"],
                 ["etat", data.etat], ["idUser", "U1"], ["storedb", "db"]])
    }

    function test_aSessionWithoutYear() {
        compare(EnseignantsJs.anneeScolaire({ "appOptions": {}, "defaultEtsIndex": 0 }), "")
        compare(EnseignantsJs.anneeScolaire({ "appOptions": { "user": { "ecoles": [{}] } }, "defaultEtsIndex": 0 }), "")
    }

    function test_enseignantLu_data() {
        return [
            { "tag": "a teacher", "message": { "idEnseignant": "ESG1", "nom": "A" }, "rows": "6e A", "attendu": { "idEnseignant": "ESG1", "nom": "A", "rows": "6e A" } },
            { "tag": "row without classes", "message": { "idEnseignant": "ESG1" }, "rows": undefined, "attendu": { "idEnseignant": "ESG1", "rows": "" } },
            { "tag": "empty id", "message": { "idEnseignant": "", "nom": "A" }, "rows": "x", "attendu": null },
            { "tag": "no id", "message": { "nom": "A" }, "rows": "x", "attendu": null },
            { "tag": "a list", "message": [], "rows": "x", "attendu": null },
            { "tag": "a text", "message": "ESG1", "rows": "x", "attendu": null },
            { "tag": "null", "message": null, "rows": "x", "attendu": null }
        ]
    }
    function test_enseignantLu(data) {
        compare(EnseignantsJs.enseignantLu(data.message, data.rows), data.attendu)
    }

    function test_theReadRecordIsNotChanged() {
        const message = { "idEnseignant": "ESG1" }
        EnseignantsJs.enseignantLu(message, "x")
        compare(message, { "idEnseignant": "ESG1" })
    }

    function test_pageImprimee() {
        const html = EnseignantsJs.pageImprimee({ "nom": "Ecole <A>", "tel": "" }, [
            { "nom": "B&C", "prenoms": "<D>", "matricule": "M\"1", "etat": "ACTIF", "classe_matieres": "<b>6e</b>" },
            { "nom": "SEUL" }, null])
        verify(html.indexOf("Ecole &lt;A&gt;") > 0)
        verify(html.indexOf("B&amp;C &lt;D&gt;") > 0)
        verify(html.indexOf("M&quot;1") > 0)
        verify(html.indexOf("<b>6e</b>") > 0)
        verify(html.indexOf(">SEUL </td>") > 0)
        compare(html.split("<tr>").length - 1, 4)
        verify(html.indexOf("<td align=\"center\" valign=\"middle\" width=\"50%\">CLASSE ET MATIERE</td>") > 0)
    }
}

import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/comptabilite/panneauEleve.js" as PanneauEleve

// The pupil block of the payment drawer: its load request, its checks and the quick
// registration's 24 parts made by the pupil form's builder.
TestCase {
    name: "PanneauEleveJs"

    readonly property var ctx: ({ "E": "E1", "A": "2025-2026", "U": "U1", "S": "db1" })

    function test_theLoadAsksByIdOrByRegistrationNumber_data() {
        return [
            { "tag": "by id", "a": ["ELV1", "6ème A", ""], "attendu": ["ELV1", "6ème A", ""] },
            { "tag": "by registration number", "a": ["", "", "LMF-1"], "attendu": ["", "", "LMF-1"] },
            { "tag": "empty registration number", "a": [undefined, null, ""], "attendu": ["", "", ""] }
        ]
    }
    function test_theLoadAsksByIdOrByRegistrationNumber(data) {
        compare(PanneauEleve.champsEleve(data.a[0], data.a[1], data.a[2], ctx),
                [["idEleve", data.attendu[0]], ["classe", data.attendu[1]], ["matricule", data.attendu[2]],
                 ["anneeScolaire", "2025-2026"], ["idEtablissement", "E1"], ["storedb", "db1"]])
    }

    function test_theQuickRegistrationSendsTheBlocksValuesThroughTheSharedBuilder() {
        const parties = PanneauEleve.partiesEnregistrement({
            "matricule": "", "nom": "Konan <b>", "prenom": "Aïcha & co", "sexe": "FEMININ", "tel": "07 07",
            "redoublant": true, "classe": "CLS-6E-A", "statut": "", "id": "ELV0312-U"
        }, ctx)
        compare(parties, [
            ["photo", "", false], ["matricule", "", false], ["nom", "Konan <b>", false], ["prenom", "Aïcha & co", false],
            ["sexe", "FEMININ", false], ["datenaiss", "", false], ["lieunaiss", "", false], ["docnaiss", "", false],
            ["sprefecture", "", false], ["delivre_le", "", false], ["delivre_a", "", false],
            ["xfichiers", "[]", false], ["fichiers", "[]", false], ["parents", "", false], ["tel", "07 07", false],
            ["engagement", "OUI", false], ["redoublant", "true", false], ["classe", "CLS-6E-A", false],
            ["statut", "", false], ["handicap", "", false], ["id", "ELV0312-U", false],
            ["anneeScolaire", "2025-2026", false], ["idEtablissement", "E1", false], ["storedb", "db1", false]
        ])
        compare(PanneauEleve.partiesEnregistrement({ "redoublant": false }, ctx)[16], ["redoublant", "false", false])
    }

    function test_theChecks_data() {
        const O = "Champs obligatoire"
        const ok = { "nom": "KONAN", "prenom": "Aïcha", "sexe": 2, "classe": 3 }
        const avec = (x) => Object.assign({}, ok, x)
        return [
            { "tag": "all given", "s": ok, "ind": ["", "", "", ""] },
            { "tag": "blank name", "s": avec({ "nom": "   " }), "ind": [O, "", "", ""] },
            { "tag": "no first names", "s": avec({ "prenom": "" }), "ind": ["", O, "", ""] },
            { "tag": "sex on its empty option", "s": avec({ "sexe": 0 }), "ind": ["", "", O, ""] },
            { "tag": "no class", "s": avec({ "classe": 0 }), "ind": ["", "", "", O] },
            { "tag": "nothing", "s": { "nom": "", "prenom": " ", "sexe": -1, "classe": 0 }, "ind": [O, O, O, O] }
        ]
    }
    function test_theChecks(data) {
        const v = PanneauEleve.verifier(data.s)
        compare([v.indications.nom, v.indications.prenom, v.indications.sexe, v.indications.classe], data.ind)
        const ok = data.ind.every(i => i === "")
        compare(v.ok, ok)
        compare(v.message, ok ? "" : "Veuillez renseigner correctement les champs.")
    }

    function test_choicesFallBackToTheirFirstEntry_data() {
        const classes = [{ "id": "", "classe": "" }, { "id": "C1", "classe": "6ème A" }, { "id": "C2", "classe": "CM2 A" }]
        return [
            { "tag": "known sex", "i": PanneauEleve.indexTexte(PanneauEleve.textesSexe, "FEMININ"), "attendu": 2 },
            { "tag": "sex written otherwise", "i": PanneauEleve.indexTexte(PanneauEleve.textesSexe, "Féminin"), "attendu": 0 },
            { "tag": "known status", "i": PanneauEleve.indexTexte(PanneauEleve.textesStatut, "PROMOTION"), "attendu": 5 },
            { "tag": "unknown status", "i": PanneauEleve.indexTexte(PanneauEleve.textesStatut, undefined), "attendu": 0 },
            { "tag": "known class", "i": PanneauEleve.indexClasse(classes, "CM2 A"), "attendu": 2 },
            { "tag": "unknown class", "i": PanneauEleve.indexClasse(classes, "3ème B"), "attendu": 0 },
            { "tag": "empty class name", "i": PanneauEleve.indexClasse(classes, ""), "attendu": 0 },
            { "tag": "no class list", "i": PanneauEleve.indexClasse(null, "6ème A"), "attendu": 0 }
        ]
    }
    function test_choicesFallBackToTheirFirstEntry(data) {
        compare(data.i, data.attendu)
    }

    function test_aRecordReadsWhateverItHolds() {
        const r = PanneauEleve.lireRecord({ "ideleve": "E1", "nom": "<b>", "redouble": "true" })
        compare([r.ideleve, r.nom, r.prenom, r.sexe, r.redouble], ["E1", "<b>", "", "", true])
        compare(r.recap, {})
        compare(r.reductions, {})
        compare(PanneauEleve.lireRecord(null).redouble, false)
        compare(PanneauEleve.lireRecord({ "redouble": false, "recap_paiement": "x" }).recap, {})
        compare(PanneauEleve.nouvelId("1512-0425-2026-123"), "ELV1512-0425-2026-123U")
    }
}

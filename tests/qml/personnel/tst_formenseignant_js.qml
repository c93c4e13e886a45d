import QtQuick
import QtTest
import "../../../QVECOLE/js/personnel/formEnseignant.js" as FormEnseignantJs
import "qrc:/QVECOLE/js/valeurs.js" as Valeurs

// The teacher form's record without a window: checks, establishments, the 29 parts of a save
// and the six fields of a deletion.
TestCase {
    name: "FormEnseignantJs"

    readonly property var noms: ["id", "photo", "matricule", "nom", "prenoms", "date_naiss", "lieu_naiss",
        "nationalite", "piece", "tel", "dernier_diplome", "diplome_pedagogique", "num_autorisation",
        "ecoles_enseignees", "statut", "ecoles", "type_contrat", "date_embauche", "date_depart", "info_supp",
        "etat", "xdocs", "docs", "maternelle", "primaire", "secondaire", "superieur", "anneeScolaire", "storedb"]

    function test_verifier_data() {
        return [
            { "tag": "all good", "s": { "nom": "A", "prenoms": "B", "piece": "C" }, "n": 1, "erreurs": 0,
              "message": "Veuillez renseigner correctement les champs." },
            { "tag": "only the levels", "s": { "nom": "A", "prenoms": "B", "piece": "C" }, "n": 0, "erreurs": 1,
              "message": "Veuillez renseigner correctement les champs.<br> - Veuilez choisir au moins un niveau" },
            { "tag": "blank names", "s": { "nom": " ", "prenoms": "", "piece": "C" }, "n": 2, "erreurs": 2,
              "message": "Veuillez renseigner correctement les champs." }
        ]
    }
    function test_verifier(data) {
        const r = FormEnseignantJs.verifier(data.s, data.n)
        compare(r.erreurs, data.erreurs)
        compare(r.message, data.message)
        compare(r.indications.piece, data.s.piece === "" ? "Champs obligatoire" : "")
    }

    function test_readValues() {
        compare(FormEnseignantJs.dateAffichee("1985-03-12"), "12/03/1985")
        compare(FormEnseignantJs.dateAffichee("12/03/1985"), "12/03/1985")
        compare(FormEnseignantJs.dateAffichee(null), "")
        compare([true, 1, "true", "1", false, 0, "0", "", null, undefined, "oui"].map(Valeurs.coche),
                [true, true, true, true, false, false, false, false, false, false, false])
        compare(FormEnseignantJs.choix(FormEnseignantJs.statuts, "DIRECTEUR"), "")
        compare(FormEnseignantJs.choix(FormEnseignantJs.etats, "SUSPENDU"), "ACTIF")
        compare(FormEnseignantJs.choix(FormEnseignantJs.typesContrat, "CDI"), "CDI")
    }

    function test_ecolesEnvoyees_data() {
        return [
            { "tag": "none ticked", "lignes": [{ "idEts": "E2", "nom": "B" }, { "idEts": "E3", "check": false }],
              "attendu": [{ "idEts": "E1" }] },
            { "tag": "empty list", "lignes": [], "attendu": [{ "idEts": "E1" }] },
            { "tag": "ticked rows", "lignes": [{ "idEts": "E2", "check": true }, { "idEts": "E3" }, { "idEts": "E4", "check": true }],
              "attendu": [{ "idEts": "E2" }, { "idEts": "E4" }] }
        ]
    }
    function test_ecolesEnvoyees(data) {
        compare(FormEnseignantJs.ecolesEnvoyees(data.lignes, "E1"), data.attendu)
    }

    function test_partiesEnregistrement() {
        const v = { "id": "ESG1", "nom": "KONE", "prenoms": "Mariam", "piece": "CI1", "anneeScolaire": "2025-2026", "storedb": "db" }
        const documents = [
            { "filename": "http://s/medias/diplome.pdf", "supprimer": true },
            { "filename": "file:///tmp/cv.pdf", "supprimer": false, "choisi": true },
            // A local-looking text read from the server is never uploaded.
            { "filename": "file:///etc/passwd", "supprimer": false }
        ]
        const parties = FormEnseignantJs.partiesEnregistrement(v, { "source": "http://s/medias/p.png", "choisi": false }, documents,
                                                   { "primaire": true }, [{ "idEts": "E1" }])
        compare(parties.map(p => p[0]), noms)
        compare(parties[0], ["id", "ESG1", false])
        compare(parties[1], ["photo", "p.png", false])
        compare(parties[15], ["ecoles", "[{\"idEts\":\"E1\"}]", false])
        compare(JSON.parse(parties[21][1]), [{ "filename": "diplome.pdf", "supprimer": true }, { "filename": "passwd", "supprimer": false }])
        compare(parties[22], ["docs", JSON.stringify([{ "filename": "file:///tmp/cv.pdf", "supprimer": false }]), true])
        compare(parties.slice(23, 27).map(p => p[1]), ["false", "true", "false", "false"])
        compare(parties.filter(p => p[2]).length, 1)
        // No picture, no document.
        const vides = FormEnseignantJs.partiesEnregistrement(v, { "source": "", "choisi": false }, [], {}, [])
        compare(vides[1], ["photo", "", false])
        compare(vides[21], ["xdocs", "[]", false])
        compare(vides[22], ["docs", "[]", false])
        // A picture chosen here goes as a file.
        compare(FormEnseignantJs.partiesEnregistrement(v, { "source": "file:///tmp/p.png", "choisi": true }, [], {}, [])[1],
                ["photo", "file:///tmp/p.png", true])
    }

    function test_champsSuppression() {
        compare(FormEnseignantJs.champsSuppression("ESG1", "http://s/medias/p.png",
                                       [{ "filename": "http://s/d.pdf" }, { "filename": "file:///x.pdf", "choisi": true }],
                                       "2025-2026", "E1", "db"),
                [["idEnseignants", "ESG1"], ["photo", "p.png"], ["docs", "[{\"filename\":\"d.pdf\",\"supprimer\":false}]"],
                 ["anneeScolaire", "2025-2026"], ["idEtablissement", "E1"], ["storedb", "db"]])
        compare(FormEnseignantJs.champsSuppression("ESG1", "", [], "", "", "")[1], ["photo", ""])
    }
}

import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/etablissements.js" as EtablissementsJs

// The establishment list's rules, without a window.
TestCase {
    name: "EtablissementsLogique"

    function test_onlyTheSuperUserIsOfferedNouveau_data() {
        return [
            { tag: "super user", type: "ADMINISTRATEUR**", nouveau: true },
            { tag: "administrator", type: "ADMINISTRATEUR", nouveau: false },
            { tag: "lower case", type: "administrateur**", nouveau: false },
            { tag: "blank around", type: " ADMINISTRATEUR** ", nouveau: false },
            { tag: "accountant", type: "COMPTABILITE", nouveau: false },
            { tag: "none", type: undefined, nouveau: false },
        ]
    }

    function test_onlyTheSuperUserIsOfferedNouveau(data) {
        compare(EtablissementsJs.peutCreer(data.type), data.nouveau)
    }

    function test_gridRowsAreTextsOfTheSessionsRecords() {
        const ecoles = [{ "id": "E1", "nom": "Lycée", "logo": null, "bd": { "x": 1 } }, "bruit",
                        { "id": 7, "nom": "École & Cie" }]
        compare(EtablissementsJs.lignesGrille(ecoles), [{ "id": "E1", "nom": "Lycée", "logo": "" },
                                                      { "id": "7", "nom": "École & Cie", "logo": "" }])
        compare(ecoles[0].logo, null, "the session's records stay as they are")
        compare(EtablissementsJs.lignesGrille(undefined), [])
    }

    function test_theCodeTravelsInCapitalsAsTheLoginSendsIt_data() {
        return [
            { tag: "typed in lower case", donnees: { "dossier": "lmf" }, code: "LMF" },
            { tag: "as saved", donnees: { "dossier": "GSP" }, code: "GSP" },
            { tag: "nothing saved", donnees: {}, code: "" },
            { tag: "no data", donnees: null, code: "" },
        ]
    }

    function test_theCodeTravelsInCapitalsAsTheLoginSendsIt(data) {
        compare(EtablissementsJs.champsMaLstEcole("USR1", "bd", data.donnees),
                [["idUser", "USR1"], ["storedb", "bd"], ["code_auth", data.code]])
    }

    function test_anAnswerOpensTheFormOnlyWithAnIdentifier_data() {
        return [
            { tag: "record", message: { "id_etablissement": "ECL1", "nom": "L" }, ouvre: true },
            { tag: "empty id", message: { "id_etablissement": "", "nom": "L" }, ouvre: false },
            { tag: "blank id", message: { "id_etablissement": "  " }, ouvre: false },
            { tag: "no id", message: { "nom": "L" }, ouvre: false },
            { tag: "text", message: "ECL1", ouvre: false },
            { tag: "list", message: [{ "id_etablissement": "ECL1" }], ouvre: false },
        ]
    }

    function test_anAnswerOpensTheFormOnlyWithAnIdentifier(data) {
        compare(EtablissementsJs.ecoleAOuvrir(data.message), data.ouvre)
    }

    function test_theNewListReplacesTheSessionsWhole() {
        compare(EtablissementsJs.nouvellesEcoles("non"), null)
        compare(EtablissementsJs.nouvellesEcoles({ "ecoles": [] }), null)
        compare(EtablissementsJs.nouvellesEcoles([{ "id": "E2" }, 3, null]), [{ "id": "E2" }])
        const avant = { "user": { "id": "U", "type_compte": "X", "ecoles": [{ "id": "E1" }] }, "autre": 1 }
        const apres = EtablissementsJs.sessionAvecEcoles(avant, [{ "id": "E2" }])
        compare(apres, { "user": { "id": "U", "type_compte": "X", "ecoles": [{ "id": "E2" }] }, "autre": 1 })
        verify(apres !== avant && apres.user !== avant.user, "a new record, so that bindings follow")
        compare(avant.user.ecoles, [{ "id": "E1" }])
    }
}

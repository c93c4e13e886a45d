import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/comptabilite/formPaiement2.js" as FormPaiement2Js

// The payment form's library: which instalment lines show, the date typing aid, the reductions
// sent, the balance read back and the fields of the four requests.
TestCase {
    name: "FormPaiement2Js"

    readonly property var ctx: ({ "E": "E1", "A": "2025-2026", "U": "U1", "S": "db1" })
    readonly property var scolarite: FormPaiement2Js.ZONES[1]
    readonly property var inscription: FormPaiement2Js.ZONES[0]

    // The lines shown of a zone, from its amounts and its reste label.
    function montrees(zone, montants, reste) {
        const m = []
        for (let k = 1; k <= zone.lignes; ++k)
            m.push(FormPaiement2Js.ligneVisible(zone, k, montants, reste) ? k : 0)
        return m.filter(k => k > 0)
    }

    function test_theVisibilityRule_data() {
        const vide = ["", "", "", "", "", "", "", "", ""]
        const avec = (n) => vide.map((v, i) => i < n ? "1000" : "")
        return [
            { "tag": "never filled", "zone": scolarite, "m": vide, "reste": "", "attendu": [1] },
            { "tag": "typing in line 1 reveals line 2", "zone": scolarite, "m": avec(1), "reste": "", "attendu": [1, 2] },
            { "tag": "three saved, balance 0", "zone": scolarite, "m": avec(3), "reste": "RESTE : 0", "attendu": [1, 2, 3] },
            { "tag": "three saved, balance above 0", "zone": scolarite, "m": avec(3), "reste": "RESTE : 40 000", "attendu": [1, 2, 3, 4] },
            { "tag": "emptying line 1 hides line 2, line 3 follows line 2", "zone": scolarite,
              "m": ["", "1000", "1000", "", "", "", "", "", ""], "reste": "RESTE : 5 000", "attendu": [1, 3, 4] },
            { "tag": "nine paid", "zone": scolarite, "m": avec(9), "reste": "RESTE : 0", "attendu": [1, 2, 3, 4, 5, 6, 7, 8, 9] },
            { "tag": "blank amount counts as none", "zone": scolarite, "m": ["  "].concat(vide.slice(1)), "reste": "", "attendu": [1] },
            { "tag": "registration, two saved, balance 0", "zone": inscription, "m": ["25000", "5000", ""], "reste": "RESTE : 0", "attendu": [1] },
            { "tag": "registration, two saved, balance above 0", "zone": inscription, "m": ["25000", "5000", ""],
              "reste": "RESTE : 5 000", "attendu": [1, 2, 3] },
            { "tag": "one-line zone", "zone": FormPaiement2Js.ZONES[2], "m": [""], "reste": "RESTE : 0", "attendu": [1] }
        ]
    }
    function test_theVisibilityRule(data) {
        compare(montrees(data.zone, data.m, data.reste), data.attendu)
    }

    function test_showAsTheFormOffersIt_data() {
        return [
            { "tag": "no previous amount", "a": ["", "100", ""], "attendu": false },
            { "tag": "both amounts", "a": ["100", "100", "RESTE : 0"], "attendu": true },
            { "tag": "balance 0, empty line", "a": ["100", "", "RESTE : 0"], "attendu": false },
            { "tag": "no balance shown", "a": ["100", "", ""], "attendu": true },
            { "tag": "balance compared as a whole text", "a": ["100", "", "RESTE : 0 "], "attendu": true }
        ]
    }
    function test_showAsTheFormOffersIt(data) {
        compare(FormPaiement2Js.show(data.a[0], data.a[1], data.a[2]), data.attendu)
    }

    function test_theDateAid_data() {
        return [
            { "tag": "eight digits", "saisie": "15092025", "attendu": "15/09/2025" },
            { "tag": "slashes typed are put back", "saisie": "15/09/2025", "attendu": "15/09/2025" },
            { "tag": "a one-digit day and its slash", "saisie": "5/", "attendu": "5" },
            { "tag": "then the month shifts", "saisie": "509", "attendu": "50/9" },
            { "tag": "two digits", "saisie": "15", "attendu": "15/" },
            { "tag": "empty", "saisie": "", "attendu": "" }
        ]
    }
    function test_theDateAid(data) {
        compare(FormPaiement2Js.aideDate(data.saisie), data.attendu)
    }

    function test_spaceAndBackspaceLeaveTheText() {
        compare([Qt.Key_Space, Qt.Key_Backspace, Qt.Key_5, Qt.Key_Slash].map(k => FormPaiement2Js.aideApresTouche(k)),
                [false, false, true, true])
    }

    function test_reductionsInTheFieldsOrder() {
        compare(FormPaiement2Js.reductions({ "TRANSPORT": "3000", "SCOLARITE": "20000", "CANTINE": " ", "INSCRIPTION / REINSCRIPTION": "5000" }),
                "[{\"montant\":\"5000\",\"reductionDe\":\"INSCRIPTION / REINSCRIPTION\"},"
                + "{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{\"montant\":\"3000\",\"reductionDe\":\"TRANSPORT\"}]")
        compare(FormPaiement2Js.valeursReductions({ "SCOLARITE": 20000, "INCONNU": "1", "CANTINE": null }),
                { "INSCRIPTION / REINSCRIPTION": "", "SCOLARITE": "20000", "CANTINE": "", "TRANSPORT": "" })
        compare(FormPaiement2Js.valeursReductions("x")["SCOLARITE"], "")
    }

    function test_theBalance_data() {
        // Groups of three digits from the right, as the backend's millier does.
        const millier = (r) => {
            let t = String(r), groupes = ""
            while (t.length > 3) {
                groupes = " " + t.slice(-3) + groupes
                t = t.slice(0, -3)
            }
            return t + groupes
        }
        return [
            { "tag": "seven digits", "recap": { "reste": "1250000" }, "label": "RESTE : 1 250 000", "chiffres": "1250000" },
            { "tag": "a number", "recap": { "reste": 0 }, "label": "RESTE : 0", "chiffres": "0" },
            { "tag": "absent", "recap": { "paiements": [] }, "label": "", "chiffres": "" },
            { "tag": "no recap", "recap": undefined, "label": "", "chiffres": "" },
            { "tag": "a text", "recap": { "reste": "abc" }, "label": "RESTE : abc", "chiffres": "abc" }
        ].map(c => Object.assign(c, { "millier": millier }))
    }
    function test_theBalance(data) {
        const label = FormPaiement2Js.libelleReste(data.recap, data.millier)
        compare(label, data.label)
        compare(FormPaiement2Js.chiffresReste(label), data.chiffres)
    }

    function test_paymentsFillAtMostTheZonesLines() {
        const dix = []
        for (let i = 0; i < 10; ++i)
            dix.push({ "id": "P" + i, "montant": 1000 + i, "date": "15/09/2025" })
        const p = FormPaiement2Js.paiementsDe({ "paiements": dix }, 9)
        compare(p.length, 9)
        compare(p[8], { "id": "P8", "montant": "1008", "date": "15/09/2025" })
        compare(FormPaiement2Js.paiementsDe({ "paiements": "non" }, 9), [])
        compare(FormPaiement2Js.paiementsDe({}, 3), [])
        compare(FormPaiement2Js.paiementsDe({ "paiements": [null] }, 3), [{ "id": "", "montant": "", "date": "" }])
    }

    function test_theFourRequests() {
        compare(FormPaiement2Js.champsPaiement("2025-09-15", "SCOLARITE", "40000", "E2", "P2", ctx, "Lycée <LMF>"),
                [["datepaiement", "2025-09-15"], ["payer", "SCOLARITE"], ["somme_verse", "40000"], ["modalites", "[]"],
                 ["idEleve", "E2"], ["id", "P2"], ["idEtablissement", "E1"], ["nomEtablissement", "Lycée <LMF>"],
                 ["anneeScolaire", "2025-2026"], ["storedb", "db1"]])
        compare(FormPaiement2Js.champsReduction("[]", "E2", ctx, "LMF"),
                [["reduction", "[]"], ["idEleve", "E2"], ["idEtablissement", "E1"], ["nomEtablissement", "LMF"],
                 ["anneeScolaire", "2025-2026"], ["storedb", "db1"]])
        compare(FormPaiement2Js.champsRecap("E2", "6EME", "", ctx),
                [["idEleve", "E2"], ["niveau", "6EME"], ["statut", ""], ["anneeScolaire", "2025-2026"],
                 ["idEtablissement", "E1"], ["storedb", "db1"]])
        compare(FormPaiement2Js.champsRecu({ "paiementDe": "CANTINE", "idEleve": "E2", "logo": "qrc:/logo", "telephone": "",
                                  "ecole": { "nom": "LMF", "lieu": "Cocody", "adresse": "BP 1" }, "num": "",
                                  "nom": "YAO", "prenom": "Koffi", "matricule": "M1", "classe": "CM2 A", "reste": "" }, ctx),
                [["paiementDe", "CANTINE"], ["idEleve", "E2"], ["idEtablissement", "E1"], ["anneeScolaire", "2025-2026"],
                 ["storedb", "db1"], ["logo-ecole", "qrc:/logo"], ["nom-ecole", "LMF"], ["lieu-ecole", "Cocody"],
                 ["adresse-ecole", "BP 1"], ["tel-ecole", ""], ["num", ""], ["nom", "YAO Koffi"], ["matricule", "M1"],
                 ["classe", "CM2 A"], ["reste", " F"]])
    }

    // The receipt's layout travels with the program for the server's use: one placeholder
    // per field of the receipt request (but the request's context), and the amount and date.
    function test_theReceiptLayoutIsAmongTheResources() {
        const modele = fakeServer.fixtureText(":/QVECOLE/r_paiement.html")
        verify(modele.length > 0, "r_paiement.html is a resource")
        const contexte = ["idEleve", "idEtablissement", "anneeScolaire", "storedb"]
        const noms = FormPaiement2Js.champsRecu({}, ctx).map(c => c[0]).filter(n => contexte.indexOf(n) < 0).concat(["montant", "date"])
        compare(noms.length, 13)
        for (const n of noms)
            verify(modele.indexOf("{" + n + "}") >= 0, n)
    }
}

import QtQuick
import QtTest
import "qrc:/QVECOLE/js/comptabilite/depenses.js" as Depenses

// The expense page's rules, without a window.
TestCase {
    name: "DepensesLogique"

    function test_theFormsChecks_data() {
        return [
            { tag: "all right", date: true, motif: "Craies", montant: "15000", attendu: { "ok": true, "date": "", "motif": "", "montant": "" } },
            { tag: "bad date", date: false, motif: "Craies", montant: "15000", attendu: { "ok": false, "date": "Date incorrecte", "motif": "", "montant": "" } },
            { tag: "blank motif", date: true, motif: "   ", montant: "15000", attendu: { "ok": false, "date": "", "motif": "Champs obligatoire", "montant": "" } },
            { tag: "MONTANT 0", date: true, motif: "Craies", montant: "0", attendu: { "ok": false, "date": "", "motif": "", "montant": "Champs obligatoire" } },
            { tag: "MONTANT 00", date: true, motif: "Craies", montant: "00", attendu: { "ok": false, "date": "", "motif": "", "montant": "Champs obligatoire" } },
            { tag: "MONTANT empty", date: true, motif: "Craies", montant: "", attendu: { "ok": false, "date": "", "motif": "", "montant": "Champs obligatoire" } },
            { tag: "MONTANT 10", date: true, motif: "Craies", montant: "10", attendu: { "ok": true, "date": "", "motif": "", "montant": "" } },
            { tag: "everything wrong", date: false, motif: "", montant: "000", attendu: { "ok": false, "date": "Date incorrecte", "motif": "Champs obligatoire", "montant": "Champs obligatoire" } }
        ]
    }
    function test_theFormsChecks(d) {
        compare(Depenses.verifier(d.date, d.motif, d.montant), d.attendu)
    }

    function test_aListPieceChangesBalanceAndTotal_data() {
        return [
            { tag: "both", e: { "solde": "1 250 000", "total": "4 800 000" }, solde: "SOLDE: <b>1 250 000</b> FCFA", pied: ["", "", "", "", "", "4 800 000"] },
            { tag: "balance escaped", e: { "solde": "<i>-5 000</i>" }, solde: "SOLDE: <b>&lt;i&gt;-5 000&lt;/i&gt;</b> FCFA", pied: null },
            { tag: "neither", e: { "message": [] }, solde: null, pied: null },
            { tag: "empty texts", e: { "solde": "", "total": " " }, solde: null, pied: null },
            { tag: "numbers", e: { "solde": 0, "total": 15000 }, solde: "SOLDE: <b>0</b> FCFA", pied: ["", "", "", "", "", "15000"] }
        ]
    }
    function test_aListPieceChangesBalanceAndTotal(d) {
        compare(Depenses.morceau(d.e), { "solde": d.solde, "pied": d.pied })
    }

    function test_theSaveFieldsAndTheRowTheFormIsFilledFrom() {
        const f = Depenses.formulaireDe({ "iddepense": "DEP1", "date": "02/10/2025", "motif": "Craies", "num_facture": "F1",
                                          "num_cheque": "C1", "accompte": "5 000", "accompte_": "5000", "montant": "15 000" })
        compare(f, { "date": "02/10/2025", "motif": "Craies", "numfacture": "F1", "numcheque": "C1", "accompte": "5000",
                     "montant": "", "iddepense": "DEP1" })
        f.date = "2025-10-02"
        compare(Depenses.champsEnr(f, "ECL1", "2025-2026", "db").map(c => c[0]),
                ["iddepense", "date", "motif", "numfacture", "numcheque", "accompte", "montant", "idEtablissement", "anneeScolaire", "storedb"])
        compare(Depenses.formulaireDe(null).iddepense, "")
    }

    function test_thePrintedList() {
        const vide = Depenses.page({ "nom": "LMF" }, "", [], "")
        verify(vide.indexOf(">SUIVI DES DEPENSES</h2>") > 0)
        verify(vide.indexOf("body { font-size:12px; }") > 0)
        verify(vide.indexOf("border-collapse:collapse; font-size:10px; }") > 0)
        compare((vide.match(/<th /g) || []).length, 6)
        verify(vide.indexOf("colspan=\"5\"") > 0 && vide.indexOf(">TOTAL</td>") > 0, "an empty list has its TOTAL row")

        const html = Depenses.page({}, "fournitures <2025>", [
            { "date": "02/10/2025", "motif": "Craies & éponges", "num_facture": "F1", "num_cheque": "", "accompte": "0", "montant": "15 000" },
            { "date": "03/10/2025" }], "4 800 000")
        verify(html.indexOf(">FOURNITURES &lt;2025&gt;</h2>") > 0)
        verify(html.indexOf("text-align:left;\">Craies &amp; éponges</td>") > 0)
        verify(html.indexOf("font-size: 14px; \">4 800 000</td>") > 0)
        compare((html.match(/<tr>/g) || []).length, 4)
        compare(Depenses.parametres("", "logo").keymodule, "compta_depense")
        compare(Depenses.parametres("", "logo").filename, "SUIVI DES DEPENSES")
        compare(Depenses.parametres("", "logo").margins, [10, 10, 10, 10])
    }
}

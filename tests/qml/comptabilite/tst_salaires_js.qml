import QtQuick
import QtTest
import "qrc:/QVECOLE/js/comptabilite/salaires.js" as Salaires

// The salary grid's rules, without a window.
TestCase {
    name: "SalairesLogique"

    // Two pay lines that agree with their footer: gross 175000 and 100000, retention 16500
    // and 6300, net 170500 and 97700.
    function ligne1() {
        return Salaires.ligneDe({ "nbr_part": "2.5", "salaire_de_base": "150000", "sursalaire": "20000", "salaire": "0",
            "autre_indemnite": "5000", "gratification": "0", "acoo": "0", "preavis_non_respecte": "0", "categorie": "B2",
            "saliare_brut": "175000", "is": "3000", "cn": "1500", "igr": "2000", "cnps": "10000", "total_retenue": "16500",
            "transport": "10000", "retenue_cmu": "1000", "retenue_absence": "0", "prime_assidute": "5000",
            "rembourssement_pret_personel": "2000", "salaire_net": "170500", "idemploye": "EMP1" })
    }
    function ligne2() {
        return Salaires.ligneDe({ "nbr_part": "1", "salaire_de_base": "100000", "sursalaire": "0", "salaire": "0",
            "autre_indemnite": "0", "gratification": "0", "acoo": "0", "preavis_non_respecte": "0", "categorie": "A1",
            "saliare_brut": "100000", "is": "0", "cn": "0", "igr": "0", "cnps": "6300", "total_retenue": "6300",
            "transport": "5000", "retenue_cmu": "1000", "retenue_absence": "0", "prime_assidute": "0",
            "rembourssement_pret_personel": "0", "salaire_net": "97700" })
    }
    function pied() {
        return ["", "250000", "20000", "0", "5000", "0", "0", "0", "", "275000", "3000", "1500", "2000", "16300",
                "22800", "15000", "2000", "0", "5000", "2000", "268200"]
    }

    function test_anEditRecomputesItsLineAndTheTotals_data() {
        return [
            { tag: "TRANSPORT 10000 to 15000", col: 15, cle: "transport", valeur: "15000",
              cellules: { 20: "175500" }, totaux: { 15: "20000", 20: "273200" } },
            { tag: "SALAIRE DE BASE raises the gross", col: 1, cle: "salaire_de_base", valeur: "160000",
              cellules: { 9: "185000", 20: "180500" }, totaux: { 1: "260000", 9: "285000", 20: "278200" } },
            { tag: "PREAVIS, last of the gross", col: 7, cle: "preavis_non_respecte", valeur: "3000",
              cellules: { 9: "178000", 20: "173500" }, totaux: { 7: "3000", 9: "278000", 20: "271200" } },
            { tag: "CNPS raises the retention", col: 13, cle: "cnps", valeur: "12000",
              cellules: { 14: "18500", 20: "168500" }, totaux: { 13: "18300", 14: "24800", 20: "266200" } },
            { tag: "IS, first of the retention", col: 10, cle: "is", valeur: "0",
              cellules: { 14: "13500", 20: "173500" }, totaux: { 10: "0", 14: "19800", 20: "271200" } },
            { tag: "REMBOURSSEMENT lowers the net", col: 19, cle: "rembourssement_pret_personel", valeur: "4000",
              cellules: { 20: "168500" }, totaux: { 19: "4000", 20: "266200" } },
            { tag: "PRIME raises the net", col: 18, cle: "prime_assidute", valeur: "0",
              cellules: { 20: "165500" }, totaux: { 18: "0", 20: "263200" } },
            { tag: "empty counts as 0", col: 2, cle: "sursalaire", valeur: "",
              cellules: { 9: "155000", 20: "150500" }, totaux: { 2: "0", 9: "255000", 20: "248200" } },
            { tag: "a text that is not a number", col: 3, cle: "salaire", valeur: "abc",
              cellules: { 9: "NaN", 20: "NaN" }, totaux: { 3: "NaN", 9: "NaN", 20: "NaN" } },
            { tag: "digits then letters are not a number", col: 16, cle: "retenue_cmu", valeur: "12abc",
              cellules: { 20: "NaN" }, totaux: { 16: "NaN", 20: "NaN" } },
            { tag: "NOMBRE DE PART", col: 0, cle: "nbr_part", valeur: "3", cellules: {}, totaux: null },
            { tag: "CATEGORIE", col: 8, cle: "categorie", valeur: "C1", cellules: {}, totaux: null },
            { tag: "SALAIRE BRUT", col: 9, cle: "saliare_brut", valeur: "1", cellules: {}, totaux: null },
            { tag: "TOTAL RETENUE", col: 14, cle: "total_retenue", valeur: "1", cellules: {}, totaux: null },
            { tag: "SALAIRE NET", col: 20, cle: "salaire_net", valeur: "1", cellules: {}, totaux: null }
        ]
    }
    function test_anEditRecomputesItsLineAndTheTotals(d) {
        const l1 = ligne1()
        l1[d.cle] = d.valeur
        const r = Salaires.recalculer(l1, [l1, ligne2()], pied(), d.col)
        compare(r.cellules, d.cellules)
        if (d.totaux === null) {
            compare(r.pied, null)
            return
        }
        const attendu = pied()
        for (const c in d.totaux)
            attendu[c] = d.totaux[c]
        compare(r.pied, attendu)
    }

    function test_theNetFormula() {
        compare(Salaires.calculSalaireNet(175000, 16500, 1000, 500, 2000, 10000, 5000), 170000)
    }

    function test_thePendingSet() {
        let ordre = []
        for (const row of [3, 0, 3, 5, 0])
            ordre = Salaires.ajouterEnr(ordre, row)
        compare(ordre, [3, 0, 5], "each line once, in the order first edited")
        compare(Object.keys(Salaires.carteEnr(ordre)).sort(), ["0", "3", "5"])
        compare(Salaires.ajouterEnr(ordre, -1), [])
    }

    function test_linesHoldingATextAmountStayBack() {
        const bonne = ligne1()
        const mauvaise = ligne2()
        mauvaise.cnps = "6 300"
        mauvaise.is = "NaN"
        const lignes = [bonne, mauvaise]
        const noms = [{ "matricule": "M001", "nom": "KOUAME Awa" }, { "matricule": "M<2>", "nom": "YAO & Fils" }]
        const r = Salaires.aEnvoyer([1, 0], i => lignes[i], i => noms[i])
        compare(r.lignes, [bonne])
        compare(r.indexes, [0])
        compare(r.refus, [{ "index": 1, "nom": "YAO & Fils", "matricule": "M<2>", "colonnes": ["IS", "CNPS"] }])
        compare(Salaires.messageRefus(r.refus),
                "Montant non numérique : ligne non enregistrée.<br>YAO &amp; Fils (M&lt;2&gt;) : IS, CNPS")
        // NOMBRE DE PART and CATEGORIE are no amounts.
        bonne.nbr_part = "deux"
        bonne.categorie = "B2"
        compare(Salaires.aEnvoyer([0], i => lignes[i], i => noms[i]).indexes, [0])
    }

    function test_aLoadReplyReadsWhateverItHolds_data() {
        return [
            { tag: "whole", e: { "message": [{ "salaire_net": 97700, "idemploye": "E1" }], "noms": [{ "matricule": "M1", "nom": "AWA" }],
                                 "mois": "05/2026", "totaux": ["", "1"] },
              net: "97700", autre: "E1", noms: [{ "matricule": "M1", "nom": "AWA" }], mois: "05/2026", pied1: "1", pied20: "" },
            { tag: "noms shorter than message", e: { "message": [{}, {}], "noms": [{ "matricule": "M1", "nom": "AWA" }] },
              net: "", autre: undefined, noms: [{ "matricule": "M1", "nom": "AWA" }, { "matricule": "", "nom": "" }], mois: "", pied1: "", pied20: "" },
            { tag: "nothing usable", e: { "message": "x", "noms": "y", "totaux": 3 },
              net: null, autre: undefined, noms: [], mois: "", pied1: "", pied20: "" }
        ]
    }
    function test_aLoadReplyReadsWhateverItHolds(d) {
        const c = Salaires.chargement(d.e)
        compare(c.noms, d.noms)
        compare(c.mois, d.mois)
        compare(c.pied.length, 21)
        compare(c.pied[1], d.pied1)
        compare(c.pied[20], d.pied20)
        if (d.net === null) {
            compare(c.lignes.length, 0)
            return
        }
        compare(c.lignes[0].salaire_net, d.net)
        compare(c.lignes[0].idemploye, d.autre)
        compare(Object.keys(c.lignes[0]).filter(k => Salaires.cles.indexOf(k) >= 0).length, 21)
    }

    function test_theMonthAsTyped_data() {
        return [
            { tag: "first digit", avant: "", apres: "0", mois: "0" },
            { tag: "slash after two", avant: "0", apres: "05", mois: "05/" },
            { tag: "year", avant: "05/202", apres: "05/2026", mois: "05/2026" },
            { tag: "letters dropped", avant: "05/", apres: "05/a", mois: "05/" },
            { tag: "erasing the slash", avant: "05/", apres: "05", mois: "05" },
            { tag: "pasted", avant: "", apres: "052026", mois: "05/2026" },
            { tag: "too long", avant: "05/2026", apres: "05/20261", mois: "05/2026" }
        ]
    }
    function test_theMonthAsTyped(d) {
        compare(Salaires.saisieMois(d.avant, d.apres), d.mois)
    }

    function test_theFilterLists() {
        compare(Salaires.filtres("m01", "awa", true), [{ "matricule": "M01" }, { "nom": "AWA" }])
        compare(Salaires.filtres("", "awa", false), [{ "nom": "awa" }])
        compare(Salaires.champsCharger("05/2026", [], "ECL1", "db"), [["params", "05/2026"], ["filtre", ""], ["idEtablissement", "ECL1"], ["storedb", "db"]])
    }

    function test_thePaySheet() {
        const l = ligne1()
        const html = Salaires.page({ "nom": "LMF" }, "", [l], [{ "matricule": "M001", "nom": "KOUAME <Awa>" }],
                                   pied(), v => "[" + v + "]")
        verify(html.indexOf("<h2 style=\"text-align:center;\">PAIE DE SALAIRE</h2>") > 0)
        verify(html.indexOf("body { font-size:6px; }") > 0)
        verify(html.indexOf("table, th, td { border: 1px solid black; border-collapse:collapse; }") > 0, "no font size in the tables")
        verify(html.indexOf("KOUAME &lt;Awa&gt;<br><span style=\"color:gray;\">M001</span>") > 0)
        verify(html.indexOf(">2.5</td>") > 0, "NOMBRE DE PART as it stands")
        verify(html.indexOf(">B2</td>") > 0, "CATEGORIE as it stands")
        verify(html.indexOf(">[150000]</td>") > 0, "amounts grouped")
        verify(html.indexOf(">268200</td>") > 0, "totals as held")
        verify(html.indexOf("width:3%;\">NBR DE PART</th>") > 0)
        verify(html.indexOf("REMBOURSSEMENT PRET PERSONNEL") > 0)
        compare((html.match(/<th /g) || []).length, 22)
        compare(Salaires.parametres("paie de mai", "logo.png"),
                { "keymodule": "compta_salaire", "filename": "PAIE DE MAI", "urlimg": "logo.png", "format": "Pdf",
                  "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4", "margins": [6, 6, 6, 6] })
    }
}

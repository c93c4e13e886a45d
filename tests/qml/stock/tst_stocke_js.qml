import QtQuick
import QtTest
import "qrc:/QVECOLE/js/stock/stocke.js" as StockeJs

// The stock page's rules, without a window.
TestCase {
    name: "StockeLogique"

    function test_operation_data() {
        return [
            { tag: "new entry", mvt: "ENTREE", anc: "", id: "STC1512-1230-2645-120", op: "ajout/modif", envoye: "STC1512-1230-2645-120", article: null },
            { tag: "entry kept in stock", mvt: "ENTREE", anc: "ENTREE", id: "STC1", op: "ajout/modif", envoye: "STC1", article: null },
            { tag: "stock leaves", mvt: "SORTIE", anc: "ENTREE", id: "STC1", op: "entree-sortie", envoye: "SRT1", article: "STC1" },
            { tag: "stock scrapped", mvt: "REBUT", anc: "ENTREE", id: "STC1", op: "entree-rebut", envoye: "RBT1", article: "STC1" },
            { tag: "exit scrapped", mvt: "REBUT", anc: "SORTIE", id: "SRT1", op: "sortie-rebut", envoye: "RBT1", article: "SRT1" },
            { tag: "exit returns", mvt: "ENTREE", anc: "SORTIE", id: "SRT1", op: "sortie-entree", envoye: "STC1", article: "SRT1" },
            { tag: "scrap returns", mvt: "ENTREE", anc: "REBUT", id: "RBT1", op: "rebut-entree", envoye: "STC1", article: "RBT1" },
            { tag: "scrap leaves", mvt: "SORTIE", anc: "REBUT", id: "RBT1", op: "rebut-sortie", envoye: "SRT1", article: "RBT1" },
            { tag: "exit edited", mvt: "SORTIE", anc: "SORTIE", id: "SRT1", op: "ajout/modif", envoye: "SRT1", article: null },
            { tag: "new exit", mvt: "SORTIE", anc: "", id: "STC1", op: "ajout/modif", envoye: "STC1", article: null },
            { tag: "scrap edited", mvt: "REBUT", anc: "REBUT", id: "RBT1", op: "ajout/modif", envoye: "RBT1", article: null },
            { tag: "new scrap", mvt: "REBUT", anc: "", id: "STC1", op: "ajout/modif", envoye: "STC1", article: null },
            { tag: "no old prefix", mvt: "SORTIE", anc: "ENTREE", id: "X-42", op: "entree-sortie", envoye: "X-42", article: "X-42" },
            { tag: "first occurrence only", mvt: "SORTIE", anc: "ENTREE", id: "STCSTC", op: "entree-sortie", envoye: "SRTSTC", article: "STCSTC" },
            { tag: "case kept", mvt: "SORTIE", anc: "ENTREE", id: "stc1", op: "entree-sortie", envoye: "stc1", article: "stc1" },
            { tag: "empty id", mvt: "REBUT", anc: "SORTIE", id: "", op: "sortie-rebut", envoye: "", article: "" }
        ]
    }
    function test_operation(d) {
        compare(StockeJs.operation(d.mvt, d.anc, d.id), { "operation": d.op, "id": d.envoye, "id_article": d.article })
    }

    function test_maxQte_data() {
        return [
            { tag: "in stock", q: "10", max: 10 },
            { tag: "decimal", q: "12.5", max: 12.5 },
            { tag: "comma", q: "2,5", max: 2.5 },
            { tag: "exit", q: "5/Carton", max: 5 },
            { tag: "exit spaced", q: " 5 / 20", max: 5 },
            { tag: "two slashes", q: "3/4/5", max: 3 },
            { tag: "unreadable", q: "abc/x", max: 0 },
            { tag: "number then letters", q: "5kg/x", max: 0 },
            { tag: "empty", q: "", max: 0 }
        ]
    }
    function test_maxQte(d) {
        compare(StockeJs.maxQte(d.q), d.max)
    }

    function test_movementRule_data() {
        return [
            { tag: "exit empties", mvt: "SORTIE", a: "Boîtes de 100", attendu: "" },
            { tag: "scrap empties", mvt: "REBUT", a: "Boîtes de 100", attendu: "" },
            { tag: "entry restores", mvt: "ENTREE", a: "Boîtes de 100", attendu: "Boîtes de 100" },
            { tag: "empty choice restores", mvt: "", a: "Boîtes de 100", attendu: "Boîtes de 100" },
            { tag: "exit line to entry", mvt: "ENTREE", a: "", attendu: "" }
        ]
    }
    function test_movementRule(d) {
        compare(StockeJs.texteApresMouvement(d.mvt, d.a), d.attendu)
        compare(StockeJs.libelleDescription(d.mvt), d.mvt === "ENTREE" ? "DESCRIPTION" : "OBSERVATION")
    }

    function test_checks_data() {
        const ok = { "date": "", "mvt": "", "article": "", "qte": "", "motif": "" }
        const oblig = "Champs obligatoire"
        return [
            { tag: "a good entry", f: { date: "15/03/2024", mvt: "ENTREE", article: "Craie", qte: "12.5", motif: "" }, ind: ok },
            { tag: "all empty", f: { date: "", mvt: "", article: " ", qte: "", motif: "" },
              ind: { "date": "Date invalide", "mvt": oblig, "article": oblig, "qte": oblig, "motif": "" } },
            { tag: "no such day", f: { date: "31/02/2024", mvt: "ENTREE", article: "Craie", qte: "1", motif: "" },
              ind: Object.assign({}, ok, { "date": "Date invalide" }) },
            { tag: "other date form", f: { date: "2024-03-15", mvt: "ENTREE", article: "Craie", qte: "1", motif: "" },
              ind: Object.assign({}, ok, { "date": "Date invalide" }) },
            { tag: "quantity not a number", f: { date: "15/03/2024", mvt: "ENTREE", article: "Craie", qte: "12abc", motif: "" },
              ind: Object.assign({}, ok, { "qte": oblig }) },
            { tag: "quantity above range", f: { date: "15/03/2024", mvt: "ENTREE", article: "Craie", qte: "100.01", motif: "" },
              ind: Object.assign({}, ok, { "qte": oblig }) },
            { tag: "quantity three decimals", f: { date: "15/03/2024", mvt: "ENTREE", article: "Craie", qte: "1.005", motif: "" },
              ind: Object.assign({}, ok, { "qte": oblig }) },
            { tag: "quantity top and comma", f: { date: "15/03/2024", mvt: "ENTREE", article: "Craie", qte: "99,5", motif: "" }, ind: ok },
            { tag: "exit without a reason", f: { date: "15/03/2024", mvt: "SORTIE", article: "Craie", qte: "1", motif: " " },
              ind: Object.assign({}, ok, { "motif": oblig }) },
            { tag: "scrap without a reason", f: { date: "15/03/2024", mvt: "REBUT", article: "Craie", qte: "1", motif: "" },
              ind: Object.assign({}, ok, { "motif": oblig }) },
            { tag: "exit with a reason", f: { date: "15/03/2024", mvt: "SORTIE", article: "Craie", qte: "0", motif: "Classe de CM2" }, ind: ok },
            { tag: "unknown movement", f: { date: "15/03/2024", mvt: "PERTE", article: "Craie", qte: "1", motif: "" },
              ind: Object.assign({}, ok, { "mvt": oblig }) }
        ]
    }
    function test_checks(d) {
        const v = StockeJs.verifier(d.f)
        compare(v.indications, d.ind)
        compare(v.ok, Object.keys(d.ind).every(k => d.ind[k] === ""))
    }

    function test_quantityTyping_data() {
        return [
            { tag: "digits", t: "12", ok: true }, { tag: "two decimals", t: "12.50", ok: true },
            { tag: "comma", t: "12,5", ok: true }, { tag: "letters", t: "1a", ok: false },
            { tag: "minus", t: "-1", ok: false }, { tag: "third decimal", t: "1.234", ok: false }
        ]
    }
    function test_quantityTyping(d) {
        compare(StockeJs.saisieQte.test(d.t), d.ok)
    }

    function test_overMaximum_data() {
        return [
            { tag: "entry has no maximum", mvt: "ENTREE", qte: "50", max: 0, depasse: false },
            { tag: "exit within", mvt: "SORTIE", qte: "4", max: 10, depasse: false },
            { tag: "exit at the maximum", mvt: "SORTIE", qte: "10", max: 10, depasse: false },
            { tag: "exit above", mvt: "SORTIE", qte: "11", max: 10, depasse: true },
            { tag: "new exit of 2", mvt: "SORTIE", qte: "2", max: 0, depasse: true },
            { tag: "new exit of 0", mvt: "REBUT", qte: "0", max: 0, depasse: false },
            { tag: "comma read", mvt: "REBUT", qte: "4,5", max: 4, depasse: true }
        ]
    }
    function test_overMaximum(d) {
        compare(StockeJs.depasse(d.mvt, d.qte, d.max), d.depasse)
    }

    function test_saveFields() {
        const ctx = { "idEtablissement": "ECL1", "storedb": "db" }
        compare(StockeJs.champsEnregistrement({ date: "05/03/2024", mvt: "ENTREE", article: "Craie", qte: "12.5", motif: "",
                                             description: "Blanche", id: "STC1", n: "", ancmvt: "" }, ctx),
                [["date", "2024-03-05"], ["mvt", "ENTREE"], ["article", "Craie"], ["qte", "12.5"], ["groupe", ""],
                 ["motif", ""], ["descript_ou_observation", "Blanche"], ["id", "STC1"], ["n", ""],
                 ["operation", "ajout/modif"], ["idEtablissement", "ECL1"], ["storedb", "db"]])
        const move = StockeJs.champsEnregistrement({ date: "05/03/2024", mvt: "SORTIE", article: "Craie", qte: "4", motif: "CM2",
                                                  description: "", id: "STC1", n: "7", ancmvt: "ENTREE" }, ctx)
        compare(move.length, 13)
        compare(move.slice(7, 11), [["id_article", "STC1"], ["id", "SRT1"], ["n", "7"], ["operation", "entree-sortie"]])
    }

    function test_listsOfAReply_data() {
        return [
            { tag: "entries", tri: "ENTREE", listes: ["enstock"] },
            { tag: "exits", tri: "SORTIE", listes: ["sortie"] },
            { tag: "scrap", tri: "REBUT", listes: ["rebut"] },
            { tag: "all", tri: "TOUT", listes: ["enstock", "sortie", "rebut"] },
            { tag: "unknown", tri: "XYZ", listes: ["enstock", "sortie", "rebut"] },
            { tag: "missing", tri: undefined, listes: ["enstock", "sortie", "rebut"] }
        ]
    }
    function test_listsOfAReply(d) {
        compare(StockeJs.listesDe(d.tri), d.listes)
    }

    // Each list shows the reply of the latest request that covers it.
    function test_latestRequestPerList() {
        const derniers = {}
        StockeJs.demander(derniers, 1, "TOUT")
        StockeJs.demander(derniers, 2, "SORTIE")
        compare(StockeJs.aRemplacer(derniers, 2, "SORTIE"), ["sortie"])
        compare(StockeJs.aRemplacer(derniers, 1, "TOUT"), ["enstock", "rebut"])
        StockeJs.demander(derniers, 3, "SORTIE")
        compare(StockeJs.aRemplacer(derniers, 2, "SORTIE"), [])
        StockeJs.demander(derniers, 4, "TOUT")
        compare(StockeJs.aRemplacer(derniers, 3, "SORTIE"), [])
        compare(StockeJs.aRemplacer(derniers, 4, "TOUT"), ["enstock", "sortie", "rebut"])
    }

    function test_rowsAsText() {
        const m = { "tri": "TOUT", "enstock": [{ "id": "STC1", "quantite": 12, "article": "<b>Craie</b>", "extra": 1 }, null] }
        compare(StockeJs.lignesDe(m, "enstock"), [
            { "id": "STC1", "n": "", "date": "", "mouvement": "", "article": "<b>Craie</b>", "quantite": "12",
              "motif": "", "description": "", "html": "", "source": 0 },
            { "id": "", "n": "", "date": "", "mouvement": "", "article": "", "quantite": "", "motif": "", "description": "", "html": "", "source": 1 }])
        compare(StockeJs.lignesDe(m, "sortie"), [])
        compare(StockeJs.lignesDe("texte", "rebut"), [])
    }

    function test_filter_data() {
        const vide = { date: "", article: "", qte: "", description: "", motif: "", observation: "" }
        const f = (x) => Object.assign({}, vide, x)
        const l = (date, article, quantite, autres) => Object.assign({ date: date, article: article, quantite: quantite,
                                                                         description: "", motif: "" }, autres || {})
        return [
            { tag: "no filter", f: vide, row: l("", "", ""), nom: "enstock", passe: true },
            { tag: "range start included", f: f({ date: "01/03/2024-31/03/2024" }), row: l("01/03/2024", "Craie", "5"), nom: "enstock", passe: true },
            { tag: "range end included", f: f({ date: "01/03/2024-31/03/2024" }), row: l("31/03/2024", "Craie", "5"), nom: "enstock", passe: true },
            { tag: "before the range", f: f({ date: "01/03/2024-31/03/2024" }), row: l("29/02/2024", "Craie", "5"), nom: "enstock", passe: false },
            { tag: "after the range", f: f({ date: "01/03/2024-31/03/2024" }), row: l("01/04/2024", "Craie", "5"), nom: "enstock", passe: false },
            { tag: "trimmed bounds", f: f({ date: "01/03/2024 - 31/03/2024" }), row: l("15/03/2024", "Craie", "5"), nom: "enstock", passe: true },
            { tag: "trimmed bounds exclude", f: f({ date: " 01/03/2024 - 31/03/2024 " }), row: l("15/04/2024", "Craie", "5"), nom: "enstock", passe: false },
            { tag: "open end hides", f: f({ date: "01/03/2024-" }), row: l("15/03/2024", "Craie", "5"), nom: "enstock", passe: false },
            { tag: "unreadable start no lower limit", f: f({ date: "x-31/03/2024" }), row: l("15/01/2020", "Craie", "5"), nom: "enstock", passe: true },
            { tag: "year as substring", f: f({ date: "2024" }), row: l("15/03/2024", "Craie", "5"), nom: "enstock", passe: true },
            { tag: "year not there", f: f({ date: "2024" }), row: l("15/03/2023", "Craie", "5"), nom: "enstock", passe: false },
            { tag: "article case ignored", f: f({ article: "craie" }), row: l("15/03/2024", "CRAIE BLANCHE", "5"), nom: "enstock", passe: true },
            { tag: "article empty value fails", f: f({ article: "c" }), row: l("15/03/2024", "", "5"), nom: "enstock", passe: false },
            { tag: "<5 below", f: f({ qte: "<5" }), row: l("", "", "4"), nom: "enstock", passe: true },
            { tag: "<5 equal", f: f({ qte: "<5" }), row: l("", "", "5"), nom: "enstock", passe: false },
            { tag: "<5 on 5/ line", f: f({ qte: "<5" }), row: l("", "", "5/20"), nom: "sortie", passe: false },
            { tag: "<5 on 4/ line", f: f({ qte: "<5" }), row: l("", "", "4/20"), nom: "sortie", passe: true },
            { tag: "=5 on 5/ line", f: f({ qte: "=5" }), row: l("", "", "5/20"), nom: "rebut", passe: true },
            { tag: ">10", f: f({ qte: ">10" }), row: l("", "", "12.5"), nom: "enstock", passe: true },
            { tag: "bound trimmed, comma", f: f({ qte: "> 2,5 " }), row: l("", "", "3"), nom: "enstock", passe: true },
            { tag: "lone <", f: f({ qte: "<" }), row: l("", "", "1"), nom: "enstock", passe: false },
            { tag: "unreadable quantity", f: f({ qte: "<5" }), row: l("", "", "abc/x"), nom: "sortie", passe: false },
            { tag: "5 in 15", f: f({ qte: "5" }), row: l("", "", "15"), nom: "enstock", passe: true },
            { tag: "5 in 2.5", f: f({ qte: "5" }), row: l("", "", "2.5"), nom: "enstock", passe: true },
            { tag: "5 not in 4", f: f({ qte: "5" }), row: l("", "", "4"), nom: "enstock", passe: false },
            { tag: "description in stock", f: f({ description: "boîte" }), row: l("", "", "", { description: "BOÎTE de 100" }), nom: "enstock", passe: true },
            { tag: "motif on exits", f: f({ motif: "cm2" }), row: l("", "", "", { motif: "Classe de CM2" }), nom: "sortie", passe: true },
            { tag: "observation on exits", f: f({ observation: "x" }), row: l("", "", "", { description: "rien" }), nom: "rebut", passe: false },
            { tag: "description filter ignored on exits", f: f({ description: "x" }), row: l("", "", ""), nom: "sortie", passe: true },
            { tag: "filters combine", f: f({ article: "craie", qte: ">10" }), row: l("", "Craie", "5"), nom: "enstock", passe: false }
        ]
    }
    function test_filter(d) {
        compare(StockeJs.passe(d.row, d.f, d.nom), d.passe)
    }

    function test_runsOfShownRows() {
        const rows = ["1", "12", "3", "15", "25", "7"].map(q => ({ "quantite": q }))
        compare(StockeJs.plages(rows, { qte: "<10" }, "enstock"), [[0, 1], [2, 1], [5, 1]])
        compare(StockeJs.plages(rows, { qte: ">10" }, "enstock"), [[1, 1], [3, 2]])
        compare(StockeJs.plages(rows, {}, "enstock"), [[0, 6]])
        compare(StockeJs.plages([], { qte: "1" }, "enstock"), [])
    }

    function test_columnWidths() {
        const c = [{ min: 200, max: 200 }, { min: 400, max: 400 }, { min: 200, max: 200 }, { min: 400, max: 0 }]
        compare(StockeJs.largeurs(c, 800), { "largeurs": [132, 265, 132, 268], "contenu": 800 }, "narrowed alike")
        compare(StockeJs.largeurs(c, 500), { "largeurs": [100, 200, 100, 200], "contenu": 603 }, "the floor: it scrolls")
        compare(StockeJs.largeurs(c, 1500), { "largeurs": [200, 400, 200, 697], "contenu": 1500 })
    }

    function test_printPage() {
        const ecole = { "nom": "Lycée <Moderne> & Co", "lieu": "Cocody", "adresse": "BP 12",
                        "tel": '[{"libelle":"Bureau*","numero":"27 22 44"},{"libelle":"Cel","numero":""},{"libelle":"Fax","numero":"01 02"}]' }
        const html = StockeJs.page(ecole, "ARTCLES EN STOCK", [{ "html": "<tr><td>a</td></tr>" }, { "html": "<tr><td>{b}</td></tr>" }])
        verify(html.startsWith("<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><style type=\"text/css\">body { font-size:12px; }"))
        verify(html.indexOf("Lycée &lt;Moderne&gt; &amp; Co") > 0)
        verify(html.indexOf("Bureau 27 22 44 - Fax 01 02</span>") > 0)
        verify(html.indexOf("<image style=\"width:auto; height:40px;\" src=\"{logoEcole}\" alt=\"\">") > 0)
        verify(html.indexOf("<h2><center>ARTCLES EN STOCK</center></h2><br>") > 0)
        // The rows' braces are written as text: no row can form a placeholder of the print service.
        verify(html.endsWith("<th width=\"30%\">DESCRIPTION</th></tr><tr><td>a</td></tr><tr><td>&#123;b&#125;</td></tr></table></body></html>"))
        compare(StockeJs.parametres("ARTICLES SORTIES", "https://x/logo.png"), {
            "keymodule": "stck", "filename": "ARTICLES SORTIES", "urlimg": "https://x/logo.png", "format": "Pdf",
            "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10] })
    }
}

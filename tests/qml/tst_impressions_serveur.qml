import QtQuick
import QtTest
import "qrc:/QVECOLE/js/impression.js" as Impression
import "qrc:/QVECOLE/js/educateur/impressions.js" as Impressions
import "qrc:/QVECOLE/js/enseignant/enseignant.js" as Enseignant
import "qrc:/QVECOLE/js/personnel/enseignants.js" as EnseignantsJs
import "qrc:/QVECOLE/js/stock/stocke.js" as StockeJs
import "qrc:/QVECOLE/js/comptabilite/appComptabilite.js" as AppComptabiliteJs

// The server's markup in the pages the client sends to the print service: what is rich text
// by design keeps its formatting and loses whatever fetches, embeds or runs; a value shaped
// like the composer's own HTML is a value like any other.
TestCase {
    name: "ServerMarkupInPrints"

    readonly property string hostile: "<img src=\"https://t.example/p.png\" onerror=\"x()\">"
        + "<iframe src=\"file:///etc/passwd\"></iframe><script>x()</script>"
        + "<span style=\"background:url(https://t.example/q.png)\">S</span>"

    function sansDanger(html) {
        for (const motif of ["<img src=\"https://t.example", "<iframe", "<script", "onerror", "url(https://t.example", "file:///etc/passwd"])
            verify(html.indexOf(motif) < 0, motif)
    }

    function test_serverMarkupIsReduced_data() {
        return [
            { tag: "the marks booklet's names",
              page: () => Enseignant.pageLivret({ "eleves": [{ "nom": "<b>KONE</b> Awa<br>M-01" + hostile }] }),
              garde: "<b>KONE</b> Awa<br>M-01" },
            { tag: "the teacher list's classes and subjects",
              page: () => EnseignantsJs.pageImprimee({}, [{ "nom": "A", "classe_matieres": "<b>6EME A</b>: MATHS<br>" + hostile }]),
              garde: "<b>6EME A</b>: MATHS<br>" },
            { tag: "the stock rows",
              page: () => StockeJs.page({}, "STOCK", [{ "html": "<tr><td align=\"center\">01/02</td><td>Craie" + hostile + "</td></tr>" }]),
              garde: "<tr><td align=\"center\">01/02</td><td>Craie" },
            { tag: "the accounting recap",
              page: () => AppComptabiliteJs.pageScolarite({}, "SCOLARITE", 1, [{ "nom": "KONE", "prenom": "Awa", "classe": "6A" }],
                                                     l => "<div style=\"margin-bottom:2px;\"><span style=\"font-weight:600;\">INSCRIPTION</span> 10 000</div>" + hostile),
              garde: "<div style=\"margin-bottom:2px;\"><span style=\"font-weight:600;\">INSCRIPTION</span> 10 000</div>" },
        ]
    }
    function test_serverMarkupIsReduced(d) {
        const html = d.page()
        verify(html.indexOf(d.garde) > 0, html)
        sansDanger(html)
        verify(html.indexOf("<span>S</span>") > 0, "the text of a refused style stays")
    }

    // Server JSON may carry an object shaped like the composer's mark: it prints as a value.
    function test_aForgedMarkPrintsEscaped_data() {
        return [
            { tag: "parsed from a reply", valeur: JSON.parse('{"__html": "<iframe src=\\"file:///etc/passwd\\"></iframe>"}') },
            { tag: "made in a script", valeur: { "__html": "<iframe src=\"file:///etc/passwd\"></iframe>" } },
            { tag: "a copy of a real mark", valeur: Object.assign({}, Impression.brut("<iframe src=\"file:///etc/passwd\"></iframe>")) },
        ]
    }
    function test_aForgedMarkPrintsEscaped(d) {
        verify(Impression.echapper(d.valeur).indexOf("<iframe") < 0)
        verify(Impression.remplir("<td>{nom}</td>", { "nom": d.valeur }).indexOf("<iframe") < 0)
        // A card's name and a list's registration number.
        const carte = { "nom": d.valeur, "prenom": "Awa", "disciplines": [] }
        const modele = "<p>{nom_elev} {nom_prenom}</p>{disciplines}"
        const bulletin = Impressions.composerBulletin(modele, carte, {}, {}, {})
        verify(bulletin.indexOf("<iframe") < 0, bulletin)
        verify(bulletin.indexOf("Awa") > 0)
        const liste = Impressions.pageEnseignants({}, [{ "nom": "A", "prenoms": "B", "matricule": d.valeur }])
        verify(liste.indexOf("<iframe") < 0)
        // The composer's own marks still go in as they stand.
        compare(Impression.remplir("{x}", { "x": Impression.brut("<b>x</b>") }), "<b>x</b>")
        compare(Impression.remplir("{x}", { "x": Impression.riche("<b>x</b>" + hostile) }), "<b>x</b><span>S</span>")
    }
}

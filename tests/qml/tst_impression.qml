import QtQuick
import QtTest
import "qrc:/QVECOLE/js/impression.js" as Impression

// The print composer: what a value becomes in a page, how placeholders are filled, the
// pieces the list prints share.
TestCase {
    name: "Impression"

    function test_valuesPrintAsWritten_data() {
        return [
            { "tag": "markup", "valeur": "<img src=x onerror=alert(1)>", "html": "&lt;img src=x onerror=alert(1)&gt;" },
            { "tag": "ampersand and quotes", "valeur": "Koffi & fils \"l'aîné\"", "html": "Koffi &amp; fils &quot;l&#39;aîné&quot;" },
            { "tag": "a placeholder", "valeur": "{logo}", "html": "&#123;logo&#125;" },
            { "tag": "a number", "valeur": 12.5, "html": "12.5" },
            { "tag": "zero", "valeur": 0, "html": "0" },
            { "tag": "null", "valeur": null, "html": "" },
            { "tag": "absent", "valeur": undefined, "html": "" }
        ]
    }

    function test_valuesPrintAsWritten(data) {
        compare(Impression.echapper(data.valeur), data.html)
    }

    function test_placeholdersAreFilledInOnePass() {
        const modele = "<p>{nom}</p><p>{classe}</p><img src=\"{logo}\"><p>{absent}</p>"
        const page = Impression.remplir(modele, {
            "nom": "{classe} <b>",
            "classe": "6ème A",
            "absent": null,
            "ignore": "x"
        })
        compare(page, "<p>&#123;classe&#125; &lt;b&gt;</p><p>6ème A</p><img src=\"{logo}\"><p></p>")
        // HTML the program composed goes in as it stands, line breaks of a text become <br>.
        compare(Impression.remplir("<td>{disciplines}</td>", { "disciplines": Impression.brut("<tr><td>x</td></tr>") }),
                "<td><tr><td>x</td></tr></td>")
        compare(Impression.remplir("{nom}", { "nom": Impression.avecRetours("KONE\nAwa <3") }), "KONE<br>Awa &lt;3")
    }

    function test_telephoneLine_data() {
        return [
            { "tag": "two numbers", "tel": '[{"libelle":"Secrétariat","numero":"+225 27 22"},{"libelle":"Direction*","numero":"07*07"},{"libelle":"","numero":""}]',
              "ligne": "Secrétariat +225 27 22 - Direction 0707" },
            { "tag": "no number", "tel": '[{"libelle":"A","numero":""},{"libelle":"B","numero":"  "}]', "ligne": "" },
            { "tag": "fewer than three", "tel": [{ "libelle": "Standard", "numero": "01" }], "ligne": "Standard 01" },
            { "tag": "only the first three entries", "tel": '[{"libelle":"A","numero":"01"},{"libelle":"B","numero":""},{"libelle":"C","numero":"03"},{"libelle":"D","numero":"04"}]',
              "ligne": "A 01 - C 03" },
            { "tag": "not JSON", "tel": "+225 01", "ligne": "" },
            { "tag": "absent", "tel": undefined, "ligne": "" }
        ]
    }

    function test_telephoneLine(data) {
        compare(Impression.ligneTelephone(data.tel), data.ligne)
    }

    function test_aListPage() {
        const ecole = { "nom": "Lycée <Moderne>", "lieu": "Cocody", "adresse": "Bd Latrille",
                        "tel": '[{"libelle":"Tél","numero":"01"}]' }
        const page = Impression.pageListe(ecole, "LISTE DES CLASSES",
                                          Impression.entetes([["CLASSE", "50%"], ["CYCLE", "50%"]])
                                          + "<tr>" + Impression.cellule("6ème & A", true) + Impression.cellule("{logoEcole}") + "</tr>")
        verify(page.startsWith("<html lang=\"fr_CI\"><head>"))
        verify(page.indexOf("<img src=\"{logoEcole}\" alt=\"\"") > 0)
        compare(page.split("{logoEcole}").length, 2, "the logo placeholder once, no value forms another")
        verify(page.indexOf("Lycée &lt;Moderne&gt;") > 0)
        verify(page.indexOf("Tél 01") > 0)
        verify(page.indexOf("<h2 style=\"text-align:center;\">LISTE DES CLASSES</h2><br>") > 0)
        verify(page.indexOf("text-align:left;\">6ème &amp; A</td>") > 0)
        verify(page.indexOf("width:50%;\">CLASSE</th>") > 0)
    }

    function test_parametersAndFileNames() {
        const p = Impression.parametres("cfg_classes", "LISTE DES CLASSES", "qrc:/logo.png")
        compare(Object.keys(p), ["keymodule", "filename", "urlimg", "format", "orientation", "w", "h", "pageSize", "margins"])
        compare(p.margins, [10, 10, 10, 10])
        const q = Impression.parametres("pgm_6A", "EMPLOI DU TEMPS 6A", "", { "format": "Pdf", "margins": [6, 6, 6, 6] })
        compare([q.format, q.orientation, q.margins], ["Pdf", "Landscape", [6, 6, 6, 6]])
        compare(Impression.nomFichier("../../etc/passwd"), "etc passwd")
        compare(Impression.nomFichier("BULLETIN: KONE/Awa*?"), "BULLETIN KONE Awa")
        compare(Impression.nomFichier("..."), "document")
        compare(Impression.nomFichier(""), "document")
        compare(Impression.nomFichier("x".repeat(300)).length, 120)
    }
}

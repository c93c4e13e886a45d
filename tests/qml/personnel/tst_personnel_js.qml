import QtQuick
import QtTest
import "qrc:/QVECOLE/js/personnel/personnel.js" as PersonnelJs

// The staff list's library: the list request's fields and the printed page.
TestCase {
    name: "PersonnelJs"

    readonly property var ecole: ({
        "nom": "Lycée Moderne Les Flamboyants", "lieu": "Cocody", "adresse": "Boulevard Latrille, Abidjan",
        "tel": "[{\"libelle\":\"Secrétariat*\",\"numero\":\"+225 27 22 44 10 10\"},{\"libelle\":\"Direction\",\"numero\":\" \"},"
               + "{\"libelle\":\"Intendance*\",\"numero\":\"+225 07 00 00 00 01\"}]"
    })

    function test_theListRequestSendsItsFilterAsJsonOnlyWhenGiven_data() {
        return [
            { "tag": "empty text", "params": "", "attendu": "" },
            { "tag": "absent", "params": undefined, "attendu": "" },
            { "tag": "an object", "params": { "etat": "ACTIF" }, "attendu": "{\"etat\":\"ACTIF\"}" }
        ]
    }
    function test_theListRequestSendsItsFilterAsJsonOnlyWhenGiven(data) {
        compare(PersonnelJs.champsListe(data.params, "ECL1", "{\"base\":\"b\"}"),
                [["params", data.attendu], ["idEtablissement", "ECL1"], ["storedb", "{\"base\":\"b\"}"]])
    }

    function test_theColumnsOfferNoSort() {
        compare(PersonnelJs.colonnes.map(c => c.texte), ["MATRICULE", "NOM & PRENOM(S)", "FONCTION", "TEL", "TYPE CONTRAT", "ETAT"])
        compare(PersonnelJs.colonnes.map(c => [c.min, c.max]), [[100, 0.15], [200, 0.26], [200, 0.18], [100, 0.15], [100, 0.15], [100, 0.11]])
        verify(PersonnelJs.colonnes.every(c => c.order === false))
    }

    // What a line of the print shows of a member, bad rows included.
    function test_aPrintedLine_data() {
        return [
            { "tag": "a member", "employe": { "matricule": "LMF-KTB1204", "nom": "KOUASSI", "prenom": "Aya Mireille",
                  "fonction": "Econome", "tel": "07 08 09 10 11", "type_contrat": "CDI", "etat": "ACTIF" },
              "cellules": ["LMF-KTB1204", "KOUASSI Aya Mireille", "Econome", "07 08 09 10 11", "CDI", "ACTIF"] },
            { "tag": "a row with nothing", "employe": {}, "cellules": ["", " ", "", "", "", ""] },
            { "tag": "no row", "employe": null, "cellules": ["", " ", "", "", "", ""] },
            { "tag": "a number of children or an id does not print", "employe": { "nom": "N'GUESSAN", "prenom": "Koffi",
                  "nbr_enfant": "30", "id": "EMP1" }, "cellules": ["", "N'GUESSAN Koffi", "", "", "", ""] }
        ]
    }
    function test_aPrintedLine(data) {
        compare(PersonnelJs.cellulesImprimees(data.employe), data.cellules)
    }

    function test_thePrintedPage() {
        const page = PersonnelJs.pageImprimee(ecole, [
            { "matricule": "LMF-A1", "nom": "YAO <b>", "prenom": "Jean & fils", "fonction": "Gardien", "tel": "01",
              "type_contrat": "CDD", "etat": "INACTIF" },
            { "matricule": "LMF-A2", "nom": "KONE", "prenom": "Awa", "fonction": "Secrétaire", "tel": "02",
              "type_contrat": "", "etat": "ACTIF" }
        ])
        verify(page.startsWith("<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                               + "<style type=\"text/css\">body { font-size:12px; }"))
        verify(page.indexOf("<h2><center>LISTE DU PERSONNE ADMINISTARTIF</center></h2><br><table width=\"100%\"><tr>"
                            + "<td align=\"center\" valign=\"middle\" width=\"12%\">MATRICULE</td>") > 0)
        verify(page.indexOf("width=\"30%\">NOM ET PRENOM(S)</td>") > 0)
        // Names print as written: escaped, never markup.
        verify(page.indexOf(">YAO &lt;b&gt; Jean &amp; fils</td>") > 0, page)
        verify(page.indexOf("<b>") < 0)
        // Rows in the order given.
        verify(page.indexOf("LMF-A1") < page.indexOf("LMF-A2"))
        compare(page.split("<tr>").length - 1, 3)
        // The letterhead: the logo's placeholder and the telephones without "*", blank numbers left out.
        verify(page.indexOf("src=\"{logoEcole}\"") > 0)
        verify(page.indexOf("Secrétariat +225 27 22 44 10 10 - Intendance +225 07 00 00 00 01") > 0, page)
        verify(page.indexOf("*") < 0)
    }

    function test_thePrintParameters() {
        compare(PersonnelJs.parametresImpression("https://127.0.0.1/logo.png"), {
            "keymodule": "personnel", "filename": "LISTE DU PERSONNE ADMINISTARTIF", "urlimg": "https://127.0.0.1/logo.png",
            "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
        })
    }
}

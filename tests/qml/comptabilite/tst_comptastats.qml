import QtQuick
import QtTest
import ".."
import QVECOLE

// The financial report page of the accounting work area: the request, the package read from
// the whole body, refusals told apart from packages, and the previous report kept on failure.
TestCase {
    id: testCase

    name: "ComptaStatistiques"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    // A white pixel.
    readonly property string pixel: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAMAAAAoyzS7AAAABGdBTUEAALGPC/xhBQAAACBjSFJNAAB6JgAAgIQAAPoAAACA6AAAdTAAAOpgAAA6mAAAF3CculE8AAAAA1BMVEX///+nxBvIAAAAAWJLR0QAiAUdSAAAAAd0SU1FB+oMDwQrIduIKvgAAAAKSURBVAjXY2AAAAACAAHiIbwzAAAAJXRFWHRkYXRlOmNyZWF0ZQAyMDI2LTEyLTE1VDA0OjQzOjMzKzAwOjAwtnGo+QAAACV0RVh0ZGF0ZTptb2RpZnkAMjAyNi0xMi0xNVQwNDo0MzozMyswMDowMMcsEEUAAAAASUVORK5CYII="

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
    }

    // A package as the server writes it, for contents whose lengths write as text: each byte
    // of a length below 128.
    function longueur(n) {
        const octets = [(n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255]
        verify(octets.every(o => o < 128), "length " + n + " writes as text")
        return String.fromCharCode(...octets)
    }
    function paquet(images, pdf) {
        let j = JSON.stringify(images)
        while ((j.length & 255) >= 128)
            j += ' '
        return longueur(j.length) + j + longueur(pdf.length) + pdf
    }

    function ouvrir() {
        hote.repondreEnveloppe("appComptabiliteClasses", [])
        hote.repondreListe("appComptabiliteEleves", [[]])
        const page = hote.ouvrir("AppComptabilite.qml")
        page.cliqueMenu(2)
        fakeServer.clearRecords()
        hote.messages = []
        return page
    }
    function choisir(page, index) {
        const liste = findChild(page, "liste_types_paie")
        tryVerify(() => liste.input !== null && liste.countSuggestions() === 5, 5000)
        liste.input.activated(index)
    }
    function vue(page) {
        return findChild(page, "pdfview")
    }

    function test_aReportShowsItsPagesAndItsPdf() {
        const page = ouvrir()
        hote.repondreFixture("appComptabiliteStats", "demo/statistiques/SCOLARITE.pkg")
        choisir(page, 1)
        hote.attendreRequetes("appComptabiliteStats", 1)
        tryVerify(() => vue(page).model.length === 2 || hote.messages.length > 0, 10000)
        compare(hote.messages, [])
        compare(vue(page).model.length, 2)
        compare(hote.champs("appComptabiliteStats"),
                [["paiementde", "SCOLARITE"], ["logo-ecole", SessionCourante.defaultEtsLogo], ["nom-ecole", "Lycée Moderne Les Flamboyants"],
                 ["lieu-ecole", "Cocody"], ["adresse-ecole", "Boulevard Latrille, Abidjan"],
                 ["tel-ecole", "Secrétariat +225 27 22 44 10 10 - Direction +225 07 07 10 10 10"],
                 ["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]])
        verify(vue(page).model[0].startsWith("data:image/png;base64,"))
        verify(vue(page).document.endsWith(".pdf"), vue(page).document)
        tryCompare(findChild(page, "btnPdfStats"), "visible", true, 5000)
        // The kind already shown asks again; the prompt asks nothing.
        choisir(page, 1)
        hote.attendreRequetes("appComptabiliteStats", 2)
        choisir(page, 0)
        hote.sentinelle()
        compare(hote.requetes("appComptabiliteStats").length, 2)
        compare(hote.messages, [])
    }

    function test_aPackageWithoutPdfHidesTheButton() {
        const page = ouvrir()
        hote.repondre("appComptabiliteStats", paquet([pixel, "https://ailleurs.ci/p.png"], ""))
        choisir(page, 3)
        tryVerify(() => vue(page).model.length === 1, 10000)
        compare(vue(page).model[0], pixel, "only a data image or our server's address is shown")
        compare(vue(page).document, "")
        verify(!findChild(page, "btnPdfStats").visible)
    }

    // Every failure shows a message and keeps the report shown.
    function test_failuresKeepThePreviousReport_data() {
        const erreur499 = "ERREUR" + " ".repeat(493)
        return [
            { tag: "499 characters holding ERREUR", corps: erreur499, message: erreur499 },
            { tag: "500 characters are a package", corps: erreur499 + " ", message: "Le serveur n'a renvoyé aucun rapport." },
            { tag: "an error envelope", corps: '{"action":"erreur","message":"","erreur":"Aucun paiement."}', message: "Aucun paiement." },
            { tag: "plain text", corps: "<b>Erreur</b> interne", message: "&lt;b&gt;Erreur&lt;/b&gt; interne" },
            { tag: "empty body", corps: "", message: "Le serveur n'a renvoyé aucun rapport." },
            { tag: "a 2 KB HTML page", corps: "<html><body>" + "<p>Erreur</p>".repeat(160) + "</body></html>", message: "Le serveur n'a renvoyé aucun rapport." },
            { tag: "images that are not texts", corps: paquet([12, { "src": "x" }], ""), message: "Le serveur n'a renvoyé aucun rapport." }
        ]
    }
    function test_failuresKeepThePreviousReport(d) {
        const page = ouvrir()
        hote.repondre("appComptabiliteStats", paquet([pixel, pixel], ""))
        choisir(page, 2)
        tryVerify(() => vue(page).model.length === 2, 10000)
        hote.repondre("appComptabiliteStats", d.corps)
        choisir(page, 4)
        compare(hote.attendreMessage(), { "texte": d.message, "titre": "Erreur" })
        compare(vue(page).model.length, 2)
    }
}

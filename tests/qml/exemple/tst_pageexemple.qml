import QtQuick
import QtTest
import ".."

// The example every page test follows: the real frame, logged in against the fake server,
// opens a page; the test gives the replies and reads back what the server was sent.
TestCase {
    id: testCase

    name: "PageExemple"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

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

    function test_aListThenASave() {
        const page = hote.ouvrir("PageExemple.qml")
        compare(page.pagename, "PAGE-EXEMPLE")
        hote.repondreListe("lstExemple", [[{ "id": "L1", "nom": "Awa" }], [{ "id": "L2", "nom": "Koffi" }]])
        page.charger("6ème")
        tryCompare(page.lignes, "count", 2, 10000)
        compare(hote.champs("lstExemple"), [["filtre", "6ème"], ["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"],
                                            ["anneeScolaire", "2025-2026"], ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']])

        hote.repondreEnveloppe("enrExemple", "Enregistrement effectué.", {}, { "delay": 200 })
        mouseClick(page.enregistrer)
        compare(page.enregistrer.enabled, false)
        compare(hote.attendreMessage(), { "texte": "Enregistrement effectué.", "titre": "Info" })
        compare(page.enregistrer.enabled, true)
        compare(hote.parties("enrExemple").map(p => [p.name, p.body]),
                [["nom", "Koffi & fils"], ["ligne", '{"nom":"Koffi & fils"}'], ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']])
    }

    function test_aDeletionAsksFirstAndActsOnTheCapturedRow() {
        const page = hote.ouvrir("PageExemple.qml")
        page.lignes.append({ "id": "L1", "nom": "Awa" })
        page.lignes.append({ "id": "L2", "nom": "Koffi" })
        hote.repondreEnveloppe("rmvExemple", "")
        page.supprimer("L1")
        tryCompare(page.confirmer_suppr, "opened", true, 5000)
        page.confirmer_suppr.no()
        page.confirmer_suppr.close()
        hote.sentinelle()
        compare(hote.requetes("rmvExemple").length, 0)
        page.supprimer("L2")
        page.confirmer_suppr.yes()
        tryCompare(page.lignes, "count", 1, 10000)
        compare(page.lignes.get(0).id, "L1")
        compare(hote.champs("rmvExemple")[0], ["id", "L2"])
    }

    function test_subPagesAndTheCardForAMissingOne() {
        const page = hote.ouvrir("PageExemple.qml")
        page.sousPage.setSource("SousPageExemple.qml", { "id_eleve": "ELV1" })
        compare(page.sousPage.item.lu, "ELV1", "properties are set before the page completes")
        page.sousPage.setSource("FormPasEncore.qml", {})
        compare(page.sousPage.item, null)
        compare(page.sousPage.indisponible, "FormPasEncore.qml")
        verify(findChild(page.sousPage, "avisPage").visible)
    }

    function test_unknownEndpointsAreRefused() {
        const page = hote.ouvrir("PageExemple.qml")
        fakeServer.removeRoute("quorvin/lstExemple")
        page.charger("")
        // No reply was given for this endpoint: the server refuses it, and the user is told.
        compare(hote.attendreMessage().titre, "Erreur")
        compare(page.lignes.count, 0)
    }
}

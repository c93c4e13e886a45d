import QtQuick
import QtTest
import ".."
import QVECOLE

// The establishment list in the real frame, with a stand-in establishment form: the grid from
// the session, who is offered "Nouveau", "Editer" and getEcole, the reload after a save and
// what the frame makes of the new list.
TestCase {
    id: testCase

    name: "Etablissements"
    when: windowShown

    readonly property string lmf: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string gsp: "ECL1412-0925-2600-102-P3D8R"
    readonly property string bdLmf: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property string bdGsp: '{"dossier":"gsp","base":"quorvin_gsp"}'
    property var sessionInitiale: null

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl("remplacants/")
    }

    function initTestCase() {
        hote.demarrer()
        sessionInitiale = JSON.stringify(SessionCourante.appOptions)
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        hote.fermer()
        SessionCourante.dossierPages = Qt.resolvedUrl("remplacants/")
        SessionCourante.appOptions = JSON.parse(sessionInitiale)
        hote.cadre.optUserChanged()
        hote.cadre.rendreCourant(0)
        hote.objet("backend").saveDatas(JSON.stringify({ "dossier": "LMF" }))
        hote.repondreEnveloppe("lstVilles", [])
        fakeServer.clearRecords()
        hote.messages = []
    }

    function changerUtilisateur(changements) {
        const session = JSON.parse(sessionInitiale)
        Object.assign(session.user, changements)
        SessionCourante.appOptions = session
    }

    function ouvrirListe() {
        const page = hote.ouvrir("Etablissements.qml")
        hote.attendreRequetes("lstVilles", 1)
        return page
    }

    function cliquerCellule(page, index) {
        // The list view is in place (it may be coming back from the form).
        tryCompare(page.contentItem, "contentX", 0, 5000)
        const cellule = page.gridView.itemAtIndex(index)
        verify(cellule !== null)
        mouseClick(cellule)
        compare(page.gridView.currentIndex, index)
        tryVerify(() => page.btnEditer.visible && page.btnEditer.width > 0, 5000)
        waitForItemPolished(page.btnEditer.parent)
    }

    function endpoints() {
        return fakeServer.recordedRequests().map(r => r.path).filter(p => p.startsWith("quorvin/"))
    }

    function ecolesDeSession() {
        return SessionCourante.appOptions.user.ecoles.map(e => e.id)
    }

    function test_theGridShowsTheSessionsEstablishments() {
        const page = ouvrirListe()
        compare(page.pagename, "PAGE-ECOLE")
        compare(page.modelEcoles.count, 2)
        compare([page.modelEcoles.get(0).nom, page.modelEcoles.get(1).nom],
                ["Lycée Moderne Les Flamboyants", "Groupe Scolaire Les Palmiers"])
        compare(page.gridView.currentIndex, -1)
        verify(!page.btnEditer.visible, "no \"Editer\" without a selected establishment")
        compare(page.currentIndex, 0)
        verify(page.formEcole !== null, "the form is made with the page")
        compare(endpoints(), ["quorvin/lstVilles"], "the page itself sends nothing; the form asks for its cities")
        cliquerCellule(page, 1)
        verify(page.btnEditer.visible)
    }

    function test_nouveauOnlyForTheSuperUser_data() {
        return [
            { tag: "super user", type: "ADMINISTRATEUR**", ecoles: null, nouveau: true },
            { tag: "super user without establishment", type: "ADMINISTRATEUR**", ecoles: [], nouveau: true },
            { tag: "administrator", type: "ADMINISTRATEUR", ecoles: null, nouveau: false },
            { tag: "lower case", type: "administrateur**", ecoles: null, nouveau: false },
            { tag: "accountant", type: "COMPTABILITE", ecoles: null, nouveau: false },
        ]
    }

    function test_nouveauOnlyForTheSuperUser(data) {
        const changements = { "type_compte": data.type }
        if (data.ecoles !== null)
            changements.ecoles = data.ecoles
        changerUtilisateur(changements)
        const page = ouvrirListe()
        compare(page.btnNouveau.visible, data.nouveau)
        if (!data.nouveau)
            return
        const form = page.formEcole
        form.newEts = false
        mouseClick(page.btnNouveau)
        compare(form.effacements, 1)
        compare(form.newEts, true)
        compare(page.currentIndex, 1)
        verify(findChild(page, "retour").visible)
        mouseClick(findChild(page, "retour"))
        compare(page.currentIndex, 0)
    }

    function test_noEstablishmentInTheSession() {
        changerUtilisateur({ "ecoles": [] })
        const page = ouvrirListe()
        compare(page.modelEcoles.count, 0)
        verify(!page.btnEditer.visible)
        compare(endpoints(), ["quorvin/lstVilles"])
    }

    function test_editerOpensTheRecordInTheForm() {
        const page = ouvrirListe()
        const record = JSON.parse(fakeServer.fixtureText("configuration/getEcole.json")).message
        hote.repondreFixture("getEcole", "configuration/getEcole.json", { "delay": 200 })
        cliquerCellule(page, 1)
        mouseClick(page.btnEditer)
        verify(!page.btnEditer.enabled, "held while the record is out")
        tryCompare(page, "currentIndex", 1, 10000)
        verify(page.btnEditer.enabled)
        compare(hote.champs("getEcole"), [["idEtablissement", gsp], ["storedb", bdLmf]])
        compare(page.formEcole.rempliAvec, record)
        compare(page.formEcole.newEts, false)
        compare(hote.messages, [])
    }

    function test_aFailedOrEmptyAnswerStaysOnTheList_data() {
        return [
            { tag: "refusal", corps: { "action": "erreur", "message": "", "erreur": "Établissement inconnu." },
              options: {}, message: "Établissement inconnu." },
            { tag: "not JSON", corps: "<html>panne</html>", options: {}, message: "Le serveur a envoyé une réponse illisible." },
            { tag: "HTTP error", corps: "", options: { "status": 500 }, message: "La communication avec le serveur a échoué." },
            { tag: "no identifier", corps: { "action": "getEcole", "message": { "id_etablissement": "", "nom": "X" } },
              options: {}, message: null },
            { tag: "no record", corps: { "action": "getEcole", "message": [] }, options: {}, message: null },
        ]
    }

    function test_aFailedOrEmptyAnswerStaysOnTheList(data) {
        const page = ouvrirListe()
        hote.repondre("getEcole", data.corps, data.options)
        cliquerCellule(page, 0)
        mouseClick(page.btnEditer)
        verify(!page.btnEditer.enabled)
        tryVerify(() => page.btnEditer.enabled, 10000)
        if (data.message === null) {
            compare(hote.messages, [])
        } else {
            const m = hote.attendreMessage()
            compare(m.titre, "Erreur")
            verify(m.texte.startsWith(data.message), m.texte)
        }
        compare(page.currentIndex, 0)
        compare(page.formEcole.rempliAvec, null, "no form to save opens after a failed load")
        compare(hote.champs("getEcole"), [["idEtablissement", lmf], ["storedb", bdLmf]])
    }

    // Without a stand-in the module's own form is made: "Nouveau" and "Editer" open it.
    function test_withoutAStandInTheModulesFormOpens() {
        SessionCourante.dossierPages = Qt.resolvedUrl(".")
        changerUtilisateur({ "type_compte": "ADMINISTRATEUR**" })
        const page = hote.ouvrir("Etablissements.qml")
        verify(page.formEcole !== null)
        compare(page.formEcole.pagename, "FORM-ECOLE")
        compare(page.chargeurForm.indisponible, "")
        mouseClick(page.btnNouveau)
        compare(page.currentIndex, 1)
        compare(page.formEcole.newEts, true)
        mouseClick(findChild(page, "retour"))
        hote.repondreFixture("getEcole", "configuration/getEcole.json")
        cliquerCellule(page, 0)
        mouseClick(page.btnEditer)
        tryCompare(page, "currentIndex", 1, 10000)
        compare(page.formEcole.newEts, false)
        compare(hote.messages, [])
    }

    function test_afterTheFormSavedTheListIsReloaded() {
        hote.objet("backend").saveDatas(JSON.stringify({ "dossier": "lmf" }))
        const page = ouvrirListe()
        hote.repondreFixture("maLstEcole", "configuration/maLstEcole.json")
        page.nouveau()
        page.formEcole.noveauEts()
        tryCompare(page.modelEcoles, "count", 3, 10000)
        compare(hote.champs("maLstEcole"), [["idUser", "USR-DEMO-01"], ["storedb", bdLmf], ["code_auth", "LMF"]])
        compare([0, 1, 2].map(i => page.modelEcoles.get(i).nom),
                ["Groupe Scolaire Les Palmiers de Yopougon", "Lycée Moderne Les Flamboyants", "Collège Privé Saint-Michel"])
        compare(ecolesDeSession(), [gsp, lmf, "ECL1512-1025-2600-103-T2B6W"])
        compare(page.currentIndex, 1, "the form stays shown")
        // The frame keeps its establishment, now second, and its chooser offers the new list.
        compare(SessionCourante.defaultEts, lmf)
        compare(SessionCourante.defaultEtsIndex, 1)
        compare(SessionCourante.storedb, bdLmf)
        compare(hote.cadre.travail().menuEts.ecoles.length, 3)
        compare(hote.messages, [])
    }

    // The current establishment is the first one of the session (LMF).
    function test_theFrameKeepsItsEstablishment_data() {
        const liste = JSON.parse(fakeServer.fixtureText("configuration/maLstEcole.json")).message
        return [
            { tag: "reordered", ecoles: [liste[0], liste[1]], courant: lmf, index: 1, bd: bdLmf, nom: "Lycée Moderne Les Flamboyants" },
            { tag: "shortened to the current one", ecoles: [liste[1]], courant: lmf, index: 0, bd: bdLmf,
              nom: "Lycée Moderne Les Flamboyants" },
            { tag: "shortened to another one", ecoles: [liste[0]], courant: gsp, index: 0, bd: bdGsp,
              nom: "Groupe Scolaire Les Palmiers de Yopougon" },
        ]
    }

    function test_theFrameKeepsItsEstablishment(data) {
        const page = ouvrirListe()
        hote.repondreEnveloppe("maLstEcole", data.ecoles)
        page.updateLstEcoles()
        tryVerify(() => JSON.stringify(ecolesDeSession()) === JSON.stringify(data.ecoles.map(e => e.id)), 10000)
        compare(page.modelEcoles.count, data.ecoles.length)
        compare(page.modelEcoles.get(0).id, data.ecoles[0].id)
        compare(SessionCourante.defaultEts, data.courant)
        compare(SessionCourante.defaultEtsIndex, data.index)
        compare(SessionCourante.storedb, data.bd)
        compare(SessionCourante.defaultEtsName, data.nom)
        compare(hote.cadre.cptEts.text, data.nom)
    }

    function test_aFailedReloadChangesNothing_data() {
        return [
            { tag: "refusal", corps: { "action": "erreur", "message": "", "erreur": "Accès refusé." }, options: {} },
            { tag: "not JSON", corps: "Fatal error", options: {} },
            { tag: "HTTP error", corps: "", options: { "status": 502 } },
            { tag: "message not a list", corps: { "action": "maLstEcole", "message": "Aucun établissement." }, options: {} },
            { tag: "message an object", corps: { "action": "maLstEcole", "message": { "id": "ECL9" } }, options: {} },
        ]
    }

    function test_aFailedReloadChangesNothing(data) {
        const page = ouvrirListe()
        cliquerCellule(page, 1)
        hote.repondre("maLstEcole", data.corps, data.options)
        page.updateLstEcoles()
        compare(hote.attendreMessage().titre, "Erreur")
        compare(JSON.stringify(SessionCourante.appOptions), sessionInitiale)
        compare(page.modelEcoles.count, 2)
        compare(page.gridView.currentIndex, 1, "the grid is left as it was")
        compare(SessionCourante.defaultEts, lmf)
    }
}

import QtQuick
import QtTest
import QVECOLE

// The program's main window against the fake school server: its shared objects, the message
// box, the notification channel, the update check and the frame's helpers as work areas call
// them.
TestCase {
    id: testCase

    name: "MainWindow"

    property var win: null
    property var wb: null
    property var frame: null
    property var busy: null
    property var dialog: null

    readonly property string sep: "_0FIN0_"
    readonly property string pdf: "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n"

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Spies on the window's own objects live as long as the window: a spy that went with its
    // test would still be called by them.
    SignalSpy {
        id: connexions
        signalName: "websocketConnted"
    }

    SignalSpy {
        id: partages
        signalName: "emploiDuTempsAuxParents"
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { "target": target, "signalName": signalName })
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        wb = findChild(win, "backend")
        frame = findChild(win, "ui_index")
        busy = findChild(win, "en_attente")
        dialog = findChild(win, "messageDialog")
        verify(wb && frame && busy && dialog)
        wb.setUrlServeur("127.0.0.1", fakeServer.port)
        connexions.target = wb
        partages.target = frame
    }

    function cleanupTestCase() {
        win.destroy()
    }

    function init() {
        fakeServer.reset()
        dialog.close()
        busy.running = false
        connexions.clear()
        partages.clear()
    }

    function connecter() {
        if (fakeServer.webSocketCount === 0) {
            wb.connectToWebsocket("quorvin")
            connexions.wait(10000)
        }
        tryCompare(fakeServer, "webSocketCount", 1, 10000)
    }

    function framesDe(action) {
        return fakeServer.recordedFrames().filter(f => f.binary && JSON.parse(f.text).action === action)
    }

    function test_sharedObjectsAndStartValues() {
        compare(win.title, "QUORVIN " + wb.version_application())
        compare(win.width, 1000)
        compare(win.height, 570)
        verify(win.visible)
        verify(win.flags & Qt.Window)
        compare(SessionCourante.message_nonlus, {})
        compare(SessionCourante.qrc, "qrc:/QVECOLE/")
        compare(SessionCourante.duration, 500)
        compare(SessionCourante.url_for_update, "")
        compare(busy.running, false)
        compare(busy.visible, false)
        compare(busy.z, 20)
        tryCompare(findChild(win, "webfont"), "status", FontLoader.Ready, 5000)
        compare(findChild(win, "confirmer_operation").title, "Confirmation")
        compare(findChild(win, "confirmer_operation").visible, false)
        compare(frame.width, win.contentItem.width)
        compare(win.percent_to_pixcel(7, 50), 4)
        compare(win.percent_to_pixcel(1000, 12.34), 123)
    }

    // The window's picture is decoded once the first frame is up, then fills the window, cropped
    // to keep its proportions, from a copy of at most 1024 × 1024 pixels.
    function test_windowBackground() {
        tryVerify(() => win.premiereImageAffichee, 5000)
        compare(String(win.background.source), "qrc:/QVECOLE/icones/720843.jpg")
        compare(win.background.fillMode, Image.PreserveAspectCrop)
        compare(win.background.sourceSize, Qt.size(1024, 1024))
        tryCompare(win.background, "status", Image.Ready, 5000)
    }

    function test_messageBox() {
        busy.running = true
        win.setMessage("Enregistré.<br>Reçu n° <b>12</b>", "Info")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Info")
        compare(dialog.text, "Enregistré.<br>Reçu n° <b>12</b>")
        compare(busy.running, false)
        // A second message while the first is shown takes its place.
        win.setMessage("Serveur injoignable", "Erreur de connexion")
        compare(dialog.title, "Erreur de connexion")
        compare(dialog.text, "Serveur injoignable")
        dialog.close()
        tryCompare(dialog, "visible", false)
        compare(dialog.title, "")
        compare(dialog.text, "")
    }

    function test_backendErrorsAreShown() {
        busy.running = true
        wb.onTelechargerRequest("file:///tmp/installer.exe")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Erreur")
        verify(dialog.text.length > 0)
        compare(busy.running, false)

        busy.running = true
        wb.finTelechargement()
        compare(busy.running, false)
    }

    function test_subscriptionAndTwoNewMessages() {
        SessionCourante.defaultEts = "ECL1"
        if (fakeServer.webSocketCount > 0) {
            fakeServer.closeWebSockets()
            tryCompare(fakeServer, "webSocketCount", 0, 10000)
        }
        connecter()
        tryVerify(() => framesDe("subscribe").length >= 1, 10000)
        compare(framesDe("subscribe")[0].text, '{"action":"subscribe","id":"ECL1"}')

        SessionCourante.message_nonlus = {}
        const suite = []
        const compter = (id) => suite.push("compte " + id + " " + SessionCourante.message_nonlus[id])
        const annoncer = (msg) => suite.push("nouveau " + msg.id_message)
        win.messages_nonlus_changed.connect(compter)
        win.nouveau_message.connect(annoncer)
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR1", "id_message": "M1" })
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR1", "id_message": "M2" })
        // Frames that are not new-message notices, or not JSON, change nothing.
        fakeServer.pushRawFrame("pas du JSON", true)
        fakeServer.pushRawFrame("texte", false)
        fakeServer.pushFrame({ "action": "vue", "expediteur": "PAR1" })
        fakeServer.pushFrame({ "action": "entrain-d-ecrire", "expediteur": "PAR1" })
        fakeServer.pushFrame({ "action": "accuser-reception", "expediteur": "PAR1" })
        fakeServer.pushFrame({ "action": "inconnue", "expediteur": "PAR1" })
        fakeServer.pushFrame({ "action": "newMSG", "id_message": "M3" })
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR2", "id_message": "M4" })
        tryCompare(suite, "length", 6, 10000)
        win.messages_nonlus_changed.disconnect(compter)
        win.nouveau_message.disconnect(annoncer)
        compare(suite, ["compte PAR1 1", "nouveau M1", "compte PAR1 2", "nouveau M2", "compte PAR2 1", "nouveau M4"])
        compare(SessionCourante.message_nonlus, { "PAR1": 2, "PAR2": 1 })
        compare(dialog.visible, false)

        win.msg_entrant("PAR2")
        compare(SessionCourante.message_nonlus, { "PAR1": 2, "PAR2": 2 })
    }

    function test_reconnectsWhenTheServerAnswers() {
        SessionCourante.defaultEts = "ECL2"
        connecter()
        fakeServer.reset()
        fakeServer.closeWebSockets()
        tryVerify(() => framesDe("subscribe").length === 1, 15000)
        compare(framesDe("subscribe")[0].text, '{"action":"subscribe","id":"ECL2"}')
        const tests = fakeServer.recordedRequests("")
        verify(tests.length >= 1)
        compare(tests[0].method, "GET")
        compare(fakeServer.webSocketCount, 1)
    }

    function test_waitsWhileTheServerAnswersBlank() {
        connecter()
        fakeServer.reset()
        fakeServer.setReplyText("", "  \n")
        fakeServer.closeWebSockets()
        // A blank answer leads to a later test rather than to a connection.
        tryVerify(() => fakeServer.recordedRequests("").length >= 2, 15000)
        compare(fakeServer.webSocketCount, 0)
        compare(framesDe("subscribe").length, 0)
        compare(dialog.visible, false)
        fakeServer.setReplyText("", "Quorvin")
        tryCompare(fakeServer, "webSocketCount", 1, 20000)
        tryVerify(() => framesDe("subscribe").length === 1, 10000)
    }

    function test_updater() {
        const version = wb.version_application()
        fakeServer.setReplyText("quorvin/updater", '{"action":"updater","url":"https://quorvin.example/v6.0.1001"}')
        win.updater()
        tryCompare(SessionCourante, "url_for_update", "https://quorvin.example/v6.0.1001", 10000)
        compare(win.title, "QUORVIN " + version + " - Mise à jour disponible")
        compare(frame.mise_a_jour, true)
        const champs = fakeServer.recordedRequests("quorvin/updater")[0].fields
        compare(champs.map(c => c.name), ["version", "application"])
        compare(champs.map(c => c.value), [version, wb.nom_application()])
    }

    function test_updaterWithoutUrl() {
        const titre = "QUORVIN " + wb.version_application()
        win.title = titre
        frame.mise_a_jour = false
        SessionCourante.url_for_update = "https://quorvin.example/ancienne"
        fakeServer.setReplyText("quorvin/updater", '{"action":"updater","url":""}')
        win.updater()
        tryCompare(SessionCourante, "url_for_update", "", 10000)
        compare(win.title, titre)
        compare(frame.mise_a_jour, false)
    }

    function test_listThroughTheWindow() {
        fakeServer.setReplyText("quorvin/lstClasses",
                                JSON.stringify({ "action": "lstClasses", "message": [{ "id": "C1" }, { "id": "C2" }, { "id": "C3" }] }) + sep
                                + JSON.stringify({ "action": "lstClasses", "message": [{ "id": "C4" }, { "id": "C5" }, { "id": "C6" }] }) + sep
                                + JSON.stringify({ "action": "erreur", "erreur": "Année scolaire close" }) + sep)
        const lignes = []
        const table = { "view": { "loadFetchMore": (rows) => { lignes.push(...rows.map(r => r.id)); rows.length = 0 } } }
        let morceaux = 0
        let fins = 0
        busy.running = true
        const reply = frame.lstClasses(false)
        win.datasFromServer(reply, "lstClasses", table, () => { morceaux += 1 }, () => { fins += 1 }, null)
        tryCompare(dialog, "opened", true, 10000)
        compare(lignes, ["C1", "C2", "C3", "C4", "C5", "C6"])
        compare(morceaux, 2)
        compare(fins, 1)
        compare(busy.running, false)
        compare(dialog.title, "Erreur")
        compare(dialog.text, "Année scolaire close")
    }

    function test_listRequestsOfTheFrame_data() {
        return [
            { tag: "lstClasses(true)", nom: "lstClasses", argument: true,
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=true&idUser=USR9&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "lstClasses(\"true\")", nom: "lstClasses", argument: "true",
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=&idUser=USR9&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "lstMatieres(true)", nom: "lstMatieres", argument: true,
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&loadEts=true&idUser=USR9&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "lstNiveauClasses", nom: "lstNiveauClasses", argument: "6EME",
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&idUser=USR9&filtre=6EME&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "toutesLesMatieres", nom: "toutesLesMatieres", argument: "3EME",
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&niveau=3EME&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "lstEnseignants", nom: "lstEnseignants", argument: "ACTIF",
              champs: "idEtablissement=ECL1&anneeScolaire=2025-2026&etat=ACTIF&idUser=USR9&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "getEnseignant", nom: "getEnseignant", argument: "ESG0102",
              champs: "idEnseignant=ESG0102&idEtablissement=ECL1&anneeScolaire=2025-2026&storedb={\"dossier\":\"ecl1\"}" },
            { tag: "lstEtablissements", nom: "lstEtablissements", argument: undefined,
              champs: "idUser=USR9&storedb={\"dossier\":\"ecl1\"}" }
        ]
    }

    function test_listRequestsOfTheFrame(data) {
        SessionCourante.appOptions = { "user": { "id": "USR9", "ecoles": [{ "id": "ECL1", "annescolaire": { "id": "2025-2026" } }] } }
        SessionCourante.defaultEts = "ECL1"
        SessionCourante.defaultEtsIndex = 0
        SessionCourante.storedb = '{"dossier":"ecl1"}'
        fakeServer.setReplyText("quorvin/" + data.nom, JSON.stringify({ "action": data.nom, "message": [] }))
        // The frame's own, and the session's that pages call, which reads what the frame wrote.
        for (const [porte, cible] of [["frame", frame], ["session", SessionCourante]]) {
            const reply = data.argument === undefined ? cible[data.nom]() : cible[data.nom](data.argument)
            const fini = spyOn(reply, "finished")
            fini.wait(10000)
            verify(wb.noNetworkError(reply), porte)
            const requete = fakeServer.recordedRequests("quorvin/" + data.nom).pop()
            compare(requete.method, "POST", porte)
            compare(requete.fields.map(c => c.name + "=" + c.value).join("&"), data.champs, porte)
            wb.deleteNetworkReply(reply)
        }
    }

    // What a page asks of the window through the session: the message box, then a print.
    function test_pagesAskTheWindowThroughTheSession() {
        busy.running = true
        SessionCourante.setMessage("Période close", "Erreur")
        tryCompare(dialog, "opened", true)
        compare([dialog.title, dialog.text, busy.running], ["Erreur", "Période close", false])
        dialog.close()
        tryCompare(dialog, "visible", false)
        SessionCourante.appOptions = { "user": { "id": "USR9", "ecoles": [] } }
        fakeServer.setReplyText("quorvin/toPrint", pdf, { "contentType": "application/pdf" })
        SessionCourante.sendToPrinter("<p>Liste</p>", { "keymodule": "partagepgm_6EMEA", "filename": "EDT 6EME A" })
        compare(busy.running, true)
        partages.wait(10000)
        const requete = fakeServer.recordedRequests("quorvin/toPrint")[0]
        compare(requete.parts.map(p => p.body), ["<p>Liste</p>", JSON.stringify({ "keymodule": "partagepgm_6EMEA", "filename": "EDT 6EME A" }), "USR9"])
    }

    function test_reachabilityTest() {
        const reply = frame.testAdresseIP()
        const fini = spyOn(reply, "finished")
        fini.wait(10000)
        verify(wb.noNetworkError(reply))
        const requetes = fakeServer.recordedRequests("")
        verify(requetes.length >= 1)
        compare(requetes[0].method, "GET")
        compare(requetes[0].target, "/")
        wb.deleteNetworkReply(reply)
    }

    function test_sharedPrintThroughTheFrame() {
        SessionCourante.appOptions = { "user": { "id": "USR9", "ecoles": [] } }
        fakeServer.setReplyText("quorvin/toPrint", pdf, { "contentType": "application/pdf", "splitAt": [4, 25] })
        const params = { "keymodule": "partagepgm_6EMEA", "filename": "EDT 6EME A", "urlimg": "", "format": "Pdf",
                         "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10] }
        frame.sendToPrinter("<table><tr><td>Lundi</td></tr></table>", params)
        compare(busy.running, true)
        partages.wait(10000)
        verify(/\/quorvin_medias\/EDT_6EME_A[^/]*\.pdf$/.test(partages.signalArguments[0][0]), partages.signalArguments[0][0])
        compare(busy.running, false)
        compare(dialog.visible, false)
        const requete = fakeServer.recordedRequests("quorvin/toPrint")[0]
        compare(requete.parts.map(p => p.name), ["html", "params", "user"])
        compare(requete.parts[0].body, "<table><tr><td>Lundi</td></tr></table>")
        compare(JSON.parse(requete.parts[1].body), params)
        compare(requete.parts[2].body, "USR9")
    }

    function test_failedPrintIsShown() {
        fakeServer.setReplyText("quorvin/toPrint", "", { "status": 502 })
        frame.sendToPrinter("<p/>", { "keymodule": "partagepgm_x", "filename": "EDT" })
        tryCompare(dialog, "opened", true, 10000)
        compare(dialog.title, "Erreur")
        compare(busy.running, false)
        compare(partages.count, 0)
    }

    // The dialog is made when the backend first asks for it.
    function test_serverAddressDialog() {
        compare(win.adresseServerDialog, null)
        wb.urlServerDialog()
        const adresse = win.adresseServerDialog
        compare(adresse.objectName, "adresseServerDialog")
        const hote = findChild(adresse.contentItem, "hote")
        const port = findChild(adresse.contentItem, "port")
        const avis = findChild(adresse.contentItem, "avis")
        tryCompare(adresse, "opened", true)
        waitForRendering(adresse.contentItem)
        hote.text = "127.0.0.1"
        port.text = ""
        mouseClick(findChild(adresse.contentItem, "ok"))
        compare(avis.text, "Adresse IP ou port du serveur invalide.")
        compare(adresse.visible, true)

        port.text = String(fakeServer.port)
        mouseClick(findChild(adresse.contentItem, "ok"))
        tryCompare(adresse, "visible", false)
        compare(wb.urlServeur(), "https://127.0.0.1:" + fakeServer.port)
        tryVerify(() => fakeServer.recordedRequests("").length >= 1, 10000)
    }
}

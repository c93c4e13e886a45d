import QtQuick
import QtTest
import QVECOLE

// The program's main document against the fake school server, as a user meets it: the login
// page, a login, the choice of an establishment, the menu, a work area, a pushed notice.
TestCase {
    id: testCase

    property var win: null
    property var frame: null

    readonly property var user: ({
        "id": "USR-DEMO-01", "photo": "", "nom": "Awa Koné", "fonction": "Secrétaire", "type_compte": "ADMINISTRATEUR",
        "ecoles": [
            { "id": "ECL1", "nom": "Lycée Moderne Les Flamboyants", "logo": "", "signature": "", "bd": '{"dossier":"lmf"}',
              "annescolaire": { "id": "2025-2026" }, "ascolairemenu": [{ "id": "2025-2026" }, { "id": "2024-2025" }] },
            { "id": "ECL2", "nom": "Groupe Scolaire Les Palmiers", "logo": "", "signature": "", "bd": '{"dossier":"gsp"}',
              "annescolaire": { "id": "2025-2026" }, "ascolairemenu": [{ "id": "2025-2026" }] }
        ],
        "pages": [
            { "label": "Direction", "qml": "Direction.qml" },
            { "label": "Configuration", "qml": "Configuration.qml", "default": true },
            { "label": "Stock", "qml": "PageEssai.qml" },
            { "label": "Discussion", "qml": "Ui_Message.qml" }
        ]
    })

    function objet(nom) {
        return findChild(win, nom)
    }

    name: "EndToEnd"
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        fakeServer.reset()
        fakeServer.setReplyText("quorvin/seConnecter", JSON.stringify({ "action": "seConnecter", "message": user }))
        fakeServer.setReplyText("quorvin/updater", JSON.stringify({ "action": "updater", "url": "" }))
        // The establishment list's form asks for its city suggestions when it is made.
        fakeServer.setReplyText("quorvin/lstVilles", JSON.stringify({ "action": "lstVilles", "message": [{ "option": "ABIDJAN" }] }))
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        frame = objet("ui_index")
        verify(frame !== null)
        // The window is not on screen yet: its login page will reach this server.
        objet("backend").setUrlServeur("127.0.0.1", fakeServer.port)
    }

    function cleanupTestCase() {
        fakeServer.closeWebSockets()
        win.destroy()
    }

    function test_aSecretarysFirstSession() {
        // The login page comes first, reaches the server and asks it for an update.
        tryVerify(() => fakeServer.recordedRequests("quorvin/updater").length === 1, 10000)
        compare(fakeServer.recordedRequests("")[0].method, "GET")
        compare(SessionCourante.url_for_update, "")
        compare(objet("vue").currentIndex, 0)
        SessionCourante.dossierPages = Qt.resolvedUrl(".")

        objet("code_auth").text = "lmf"
        objet("login").text = "secretaire"
        objet("password").text = "demo"
        tryCompare(objet("password"), "height", 40, 5000)
        mouseClick(objet("se_connecter"))
        tryCompare(objet("vue"), "currentIndex", 1, 10000)
        compare(objet("password").text, "")
        compare(fakeServer.recordedRequests("quorvin/seConnecter")[0].fields.map(f => f.value).slice(2),
                ["LMF", "bd_quorvin"])

        // Two establishments: the user chooses one, then the frame opens its default page.
        const choix = objet("choixEts")
        tryCompare(choix, "opened", true, 5000)
        const liste = objet("listeChoix")
        tryVerify(() => liste.itemAtIndex(1) !== null, 5000)
        mouseClick(liste.itemAtIndex(1))
        mouseClick(objet("okChoix"))
        tryCompare(choix, "visible", false, 5000)
        compare([SessionCourante.defaultEts, SessionCourante.storedb], ["ECL2", '{"dossier":"gsp"}'])
        compare(objet("cptEts").text, "Groupe Scolaire Les Palmiers")
        // The default page: the configuration hub, on the session's establishments.
        tryVerify(() => frame.ui_loader.item !== null && frame.ui_loader.item.pagename === "CONFIG", 10000)
        const hub = frame.ui_loader.item
        tryVerify(() => hub.loadercfg.item !== null && hub.loadercfg.item.pagename === "PAGE-ECOLE", 10000)
        compare(hub.loadercfg.item.modelEcoles.count, 2)

        // The menu: three items, the default one current.
        const menu = objet("menu")
        compare(menu.count, 3)
        compare(menu.currentIndex, 0)
        tryCompare(objet("colonneMenu"), "width", 135, 10000)
        mouseClick(menu.itemAtIndex(1))
        tryCompare(frame.ui_loader, "status", Loader.Ready, 10000)
        compare(frame.ui_loader.item.objectName, "pageEssai")
        compare(frame.ui_loader.item.nomLu, "Groupe Scolaire Les Palmiers")

        // The channel opened once the establishment was chosen, subscribed to it.
        tryCompare(fakeServer, "webSocketPaths", ["/quorvin_sockets"], 10000)
        tryVerify(() => fakeServer.recordedFrames().length > 0, 10000)
        compare(JSON.parse(fakeServer.recordedFrames()[0].text), { "action": "subscribe", "id": "ECL2" })

        // A pushed notice counts for its sender and reaches the pages.
        const nouveau = createTemporaryObject(spyComponent, testCase, { "target": win, "signalName": "nouveau_message" })
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR1", "id_message": "M1" })
        nouveau.wait(10000)
        compare(SessionCourante.message_nonlus, { "PAR1": 1 })
        compare(nouveau.signalArguments[0][0].id_message, "M1")
    }
}

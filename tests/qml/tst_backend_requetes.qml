import QtQuick
import QtTest

// Requests, replies and the notification channel as the screens use them, against the fake
// school server.
TestCase {
    id: testCase

    name: "BackendRequetes"

    // References that do not keep an object from the garbage collector.
    Connections {
        id: heldQuery
        ignoreUnknownSignals: true
    }
    Connections {
        id: heldBody
        ignoreUnknownSignals: true
    }
    // An object the collector may take, to know when a collection has run to its end.
    Connections {
        id: temoin
        ignoreUnknownSignals: true
    }
    Component {
        id: jetable
        QtObject {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The spies of the running test. A spy does not let go of its signal when it is destroyed:
    // one left on the shared backend would be called by the next test's signals, dead.
    property var spies: []

    function spyOn(target, signalName) {
        const spy = createTemporaryObject(spyComponent, testCase, { "target": target, "signalName": signalName })
        spies.push(spy)
        return spy
    }

    function cleanup() {
        for (const spy of spies)
            spy.target = null
        spies = []
    }

    // Follows a reply as a screen does, from the moment it is sent: what is ready at each
    // readyRead, then the rest once it has finished.
    function follow(reply) {
        const followed = { "reply": reply, "body": "", "finished": spyOn(reply, "finished") }
        reply.readyRead.connect(function() { followed.body += backend.readAllNetwork(reply).toString() })
        return followed
    }

    function whole(followed) {
        if (followed.finished.count === 0)
            followed.finished.wait(10000)
        return followed.body + backend.readAllNetwork(followed.reply).toString()
    }

    function readWhole(reply) {
        return whole(follow(reply))
    }

    function init() {
        fakeServer.reset()
        testHost.reset()
    }

    function test_formPostFromQml() {
        fakeServer.setReplyText("quorvin/lstClasses", '{"action":"lstClasses","message":"Élève"}',
                                { "splitAt": [5, 33, 34] })
        const query = backend.createUrlQuery()
        backend.addQueryItem("v", "a b+c", query)
        backend.addQueryItem("n", 12, query)
        backend.addQueryItem("ok", true, query)
        backend.addQueryItem("v", "x&y", query)
        compare(backend.toByteArray(query).toString(), "v=a b+c&n=12&ok=true&v=x%26y")
        const reply = backend.requeteHTTP("quorvin/lstClasses", query)
        compare(readWhole(reply), '{"action":"lstClasses","message":"Élève"}')
        verify(backend.noNetworkError(reply))
        const request = fakeServer.recordedRequests("quorvin/lstClasses")[0]
        compare(request.body, "v=a b+c&n=12&ok=true&v=x%26y")
        compare(request.fields.map(f => f.name + ":" + f.value).join(","), "v:a b+c,n:12,ok:true,v:x&y")
        backend.deleteUrlQuery(query)
        backend.deleteNetworkReply(reply)
    }

    function test_multipartFromQml() {
        fakeServer.setReplyText("quorvin/enr", '{"action":"enr"}')
        const body = backend.createHttpMultiPart()
        backend.addHttpPart("params", JSON.stringify({ "nom": "Aya" }), false, body)
        backend.addHttpPart("docs", "[]", true, body)
        backend.addHttpPart("fichiers", [{ "filename": "file:///nulle/part/acte%20de%20naissance.pdf" }], true, body)
        const reply = backend.requeteHTTP_v2("quorvin/enr", body)
        compare(readWhole(reply), '{"action":"enr"}')
        const parts = fakeServer.recordedRequests("quorvin/enr")[0].parts
        compare(parts.length, 1)
        compare(parts[0].name, "params")
        compare(parts[0].body, '{"nom":"Aya"}')
        compare(testHost.errMessages.length, 1)
        verify(testHost.errMessages[0].indexOf("acte de naissance.pdf") >= 0, testHost.errMessages[0])
        // How the screens release a posted body: it goes with its reply.
        backend.deleteUrlQuery(body)
        backend.deleteNetworkReply(reply)
    }

    // Objects handed to the screens belong to C++: collecting garbage never takes them, even
    // while no script variable holds them; only the release calls do.
    function holdNewObjects() {
        heldQuery.target = backend.createUrlQuery()
        heldBody.target = backend.createHttpMultiPart()
    }

    function jeterUnTemoin() {
        temoin.target = jetable.createObject(null)
    }
    // Collects garbage until an object nobody holds has gone: what the collector would take
    // from the objects under test is gone by then too.
    function ramasser() {
        jeterUnTemoin()
        verify(temoin.target !== null)
        tryVerify(() => {
            gc()
            return temoin.target === null
        }, 5000, "garbage collected")
    }

    function test_objectsSurviveGarbageCollection() {
        holdNewObjects()
        ramasser()
        verify(heldQuery.target !== null && heldBody.target !== null)
        backend.deleteUrlQuery(heldQuery.target)
        backend.deleteHttpMultiPart(heldBody.target)
        tryVerify(() => heldQuery.target === null && heldBody.target === null, 5000)

        fakeServer.setReplyText("quorvin/enr", '{"action":"enr"}', { "delay": 50 })
        const queries = []
        const bodies = []
        for (let i = 0; i < 20; ++i) {
            queries.push(backend.createUrlQuery())
            bodies.push(backend.createHttpMultiPart())
        }
        ramasser()
        const replies = []
        for (let i = 0; i < 20; ++i) {
            backend.addQueryItem("i", i, queries[i])
            backend.addHttpPart("i", i, false, bodies[i])
            replies.push(follow(backend.requeteHTTP("quorvin/enr", queries[i])))
            replies.push(follow(backend.requeteHTTP_v2("quorvin/enr", bodies[i])))
            backend.deleteUrlQuery(queries[i])
            backend.deleteHttpMultiPart(bodies[i])
        }
        queries.length = 0
        bodies.length = 0
        ramasser()
        for (const followed of replies) {
            compare(whole(followed), '{"action":"enr"}')
            gc()
        }
        const requests = fakeServer.recordedRequests("quorvin/enr")
        compare(requests.length, 40)
        compare(requests.filter(r => r.parts.length === 1).length, 20)
        compare(requests.filter(r => r.fields.length === 1).length, 20)
        for (const followed of replies)
            backend.deleteNetworkReply(followed.reply)
        replies.length = 0
        ramasser()
    }

    function test_fixtureReply() {
        verify(fakeServer.setReplyFixture("quorvin/lstClasses", "exchange/server/lstClasses.json"))
        const reply = backend.requeteHTTP("quorvin/lstClasses", backend.createUrlQuery())
        const envelope = JSON.parse(readWhole(reply))
        compare(envelope.action, "lstClasses")
        compare(envelope.message[0].libelle, "6ème A")
        backend.deleteNetworkReply(reply)
        verify(!fakeServer.setReplyFixture("quorvin/absent", "exchange/server/absent.json"))
    }

    function test_defaultArgumentsAreOptional() {
        const connected = spyOn(backend, "websocketConnted")
        backend.connectToWebsocket()
        connected.wait(10000)
        tryCompare(fakeServer, "webSocketPaths", ["/sockets"], 10000)
        const lost = spyOn(backend, "websocketDisconected")
        fakeServer.closeWebSockets()
        lost.wait(10000)

        fakeServer.setReplyText("quorvin/x", "{}")
        const reply = backend.requeteHTTP("quorvin/x", backend.createUrlQuery("x"))
        const multipart = backend.requeteHTTP_v2("quorvin/x", backend.createHttpMultiPart("x"))
        const followed = [follow(reply), follow(multipart)]
        compare(whole(followed[0]), "{}")
        compare(whole(followed[1]), "{}")
        compare(fakeServer.recordedRequests("quorvin/x").length, 2)
        backend.deleteNetworkReply(reply)
        backend.deleteNetworkReply(multipart)

        const address = backend.urlServeur()
        backend.setUrlServeur()
        compare(backend.urlServeur(), "https://127.0.0.1:9001")
        backend.setUrlServeur("srv")
        compare(backend.urlServeur(), "https://srv:9001")
        backend.loadini()
        verify(backend.urlServeur().startsWith("https://"))
        backend.setUrlServeur("127.0.0.1", fakeServer.port)
        compare(backend.urlServeur(), address)
    }

    function test_failuresAreReportedAsText_data() {
        return [
            { "tag": "unknown endpoint", "options": { "status": 404 }, "wording": "Not Found", "failure": "refused" },
            { "tag": "server error", "options": { "status": 500 }, "wording": "Internal Server Error", "failure": "outcomeUnknown" },
            // Qt's own wording, in French as the program installs it.
            { "tag": "connection cut", "options": { "cut": "inside" }, "wording": "Connexion fermée", "failure": "outcomeUnknown" }
        ]
    }

    function test_failuresAreReportedAsText(data) {
        fakeServer.setReplyText("quorvin/x", '{"action":"x"}', data.options)
        const reply = backend.requeteHTTP("quorvin/x", backend.createUrlQuery())
        readWhole(reply)
        verify(!backend.noNetworkError(reply))
        verify(backend.networkError(reply).indexOf(data.wording) >= 0, backend.networkError(reply))
        compare(backend.networkFailure(reply), data.failure)
        backend.deleteNetworkReply(reply)
    }

    function test_abortFromQml() {
        fakeServer.setReplyText("quorvin/slow", "{}", { "delay": 60000 })
        const reply = backend.requeteHTTP("quorvin/slow", backend.createUrlQuery())
        const finished = spyOn(reply, "finished")
        tryVerify(() => fakeServer.requestCount === 1, 10000)
        backend.abort(reply)
        compare(finished.count, 1)
        verify(!backend.noNetworkError(reply))
        backend.deleteNetworkReply(reply)
    }

    function test_notificationChannel() {
        const connected = spyOn(backend, "websocketConnted")
        const received = spyOn(backend, "binaryMessageReceived")
        backend.connectToWebsocket("quorvin")
        connected.wait(10000)
        tryCompare(fakeServer, "webSocketCount", 1, 10000)
        compare(fakeServer.webSocketPaths, ["/quorvin_sockets"])

        backend.sendBinaryMessage({ "action": "subscribe", "id": "ETS1" })
        tryVerify(() => fakeServer.recordedFrames().length === 1, 10000)
        const frame = fakeServer.recordedFrames()[0]
        verify(frame.binary)
        compare(frame.text, '{"action":"subscribe","id":"ETS1"}')

        fakeServer.pushFrame({ "action": "newMSG", "de": "PAR1" })
        received.wait(10000)
        compare(received.signalArguments[0][0].action, "newMSG")
        compare(received.signalArguments[0][0].de, "PAR1")
        fakeServer.pushRawFrame("[1,2]", true)
        received.wait(10000)
        compare(Object.keys(received.signalArguments[1][0]).length, 0)

        const lost = spyOn(backend, "websocketDisconected")
        fakeServer.closeWebSockets()
        lost.wait(10000)
    }
}

import QtQuick
import QtTest
import QVECOLE

// The pages' exchanges with the server: what reaches the page, what the user is shown, and
// what is released, on every road a reply can take.
TestCase {
    id: testCase

    name: "Echangeur"

    Component {
        id: echangeurComponent
        Echangeur {}
    }
    Component {
        id: boutonComponent
        Item { property bool enabled: true }
    }
    // Holds an object without keeping it alive: the property turns null once it is deleted.
    Component {
        id: gardeComponent
        QtObject { property QtObject cible: null }
    }

    // What one request handed to its page.
    function suivi() {
        return { "succes": [], "morceaux": [], "fins": [], "erreurs": [] }
    }
    function demande(endpoint, s, extra) {
        return Object.assign({
            "endpoint": endpoint,
            "champs": [["idClasse", "C1"], ["storedb", "lmf"]],
            "quandSucces": (e, capture) => s.succes.push([e.message, capture]),
            "quandMorceau": (e, capture) => s.morceaux.push([e.message, capture]),
            "quandFin": (ok, capture) => s.fins.push([ok, capture])
        }, extra || {})
    }
    function liste(pieces) {
        return pieces.map(p => JSON.stringify(p)).join("_0FIN0_")
    }
    function nouvelEchangeur() {
        return createTemporaryObject(echangeurComponent, testCase)
    }

    function init() {
        fakeServer.reset()
        testHost.reset()
        backend.setUrlServeur("127.0.0.1", fakeServer.port)
    }

    function test_aListArrivesInOrderWithTheButtonHeld() {
        fakeServer.setReplyText("quorvin/appEducateurEleves", liste([
            { "action": "appEducateurEleves", "message": [{ "n": 1 }, { "n": 2 }] },
            { "action": "appEducateurEleves", "message": [{ "n": 3 }] }
        ]), { "delay": 200, "splitAt": [20, 70] })
        const echange = nouvelEchangeur()
        const bouton = createTemporaryObject(boutonComponent, testCase)
        const s = suivi()
        echange.envoyer(demande("appEducateurEleves", s, { "liste": true, "bouton": bouton, "capture": "C1" }))
        compare(bouton.enabled, false)
        verify(en_attente.running)
        verify(echange.occupe("appEducateurEleves"))
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.morceaux, [[[{ "n": 1 }, { "n": 2 }], "C1"], [[{ "n": 3 }], "C1"]])
        compare(s.fins[0], [true, "C1"])
        compare(bouton.enabled, true)
        verify(!en_attente.running)
        verify(!echange.occupe("appEducateurEleves"))
        compare(testHost.messages, [])
        const envoye = fakeServer.recordedRequests("quorvin/appEducateurEleves")[0]
        compare(envoye.fields.map(f => [f.name, f.value]), [["idClasse", "C1"], ["storedb", "lmf"]])
    }

    // Every way a reply can fail reaches the user as an error, never as an empty answer, in
    // words that say what it means: a write that may have been recorded is never told as
    // failed, and the network layer's own (English) text is never shown.
    function test_failuresAreShown_data() {
        const inconnue = "La connexion a été interrompue : l'enregistrement a peut-être été fait. Vérifiez avant de recommencer."
        const echec = "La communication avec le serveur a échoué."
        return [
            { "tag": "refused connection", "refuse": true, "liste": false,
              "texte": "Le serveur n'a pas pu être joint : rien ne lui a été envoyé." },
            { "tag": "refused connection, a read", "refuse": true, "endpoint": "lstClasses", "liste": true,
              "texte": "Le serveur n'a pas pu être joint : rien ne lui a été envoyé." },
            { "tag": "HTTP 500", "corps": "boom", "options": { "status": 500 }, "liste": true,
              "texte": "Le serveur a répondu par une erreur (500) : l'enregistrement a peut-être été fait. Vérifiez avant de recommencer." },
            { "tag": "HTTP 503", "corps": "boom", "options": { "status": 503 }, "liste": false,
              "texte": "Le serveur a répondu par une erreur (503) : l'enregistrement a peut-être été fait. Vérifiez avant de recommencer." },
            { "tag": "a redirect", "corps": "{}", "options": { "location": "/quorvin/ailleurs" }, "liste": false,
              "texte": "Le serveur a répondu par une redirection (302) : l'enregistrement a peut-être été fait. Vérifiez avant de recommencer." },
            { "tag": "HTTP 503, a read", "corps": "boom", "options": { "status": 503 }, "endpoint": "lstClasses", "liste": true,
              "texte": echec },
            { "tag": "HTTP 404", "corps": "none", "options": { "status": 404 }, "liste": false,
              "texte": "Le serveur a refusé la demande : rien n'a été enregistré." },
            { "tag": "HTTP 500 carrying the server's refusal", "corps": '{"action":"erreur","message":"","erreur":"Base en maintenance"}',
              "options": { "status": 500 }, "liste": false, "texte": "Base en maintenance" },
            { "tag": "connection dropped", "corps": "{}", "options": { "cut": "before" }, "liste": false, "texte": inconnue },
            { "tag": "connection reset", "corps": "{}", "options": { "cut": "before", "close": "reset" }, "liste": false,
              "texte": inconnue },
            { "tag": "connection dropped inside the reply, a read", "corps": '{"action":"lstClasses","message":[]}',
              "options": { "cut": "inside" }, "endpoint": "lstClasses", "liste": false, "texte": echec },
            { "tag": "error envelope", "corps": '{"action":"erreur","message":"","erreur":"Classe introuvable"}', "liste": false, "texte": "Classe introuvable" },
            { "tag": "error envelope in a list", "corps": '{"action":"erreur","message":"","erreur":"Accès refusé"}', "liste": true, "texte": "Accès refusé" },
            { "tag": "not JSON", "corps": "<html>Bad gateway</html>", "liste": false, "texte": "Le serveur a envoyé une réponse illisible." },
            { "tag": "list not JSON", "corps": "<html>Bad gateway</html>", "liste": true, "texte": "Le serveur a envoyé une réponse illisible." },
            { "tag": "another action", "corps": '{"action":"autre","message":"x"}', "liste": false, "texte": "Le serveur a envoyé une réponse illisible." }
        ]
    }

    function test_failuresAreShown(data) {
        const endpoint = data.endpoint || "enrClasse"
        if (data.refuse)
            backend.setUrlServeur("127.0.0.1", 1)
        else
            fakeServer.setReplyText("quorvin/" + endpoint, data.corps, data.options || {})
        const echange = nouvelEchangeur()
        const s = suivi()
        echange.envoyer(demande(endpoint, s, { "liste": data.liste, "capture": "C1" }))
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.fins[0], [false, "C1"])
        compare(s.succes, [])
        compare(s.morceaux, [])
        compare(testHost.messages, [{ "text": data.texte, "title": "Erreur" }])
        verify(!en_attente.running)
    }

    // A save out shows the busy indicator, whatever the page asked: a page may leave it alone
    // while it reads, never while it writes, so a save the server keeps unanswered is seen out.
    function test_theBusyIndicatorFollowsThePagesWord_data() {
        return [
            { "tag": "a save", "endpoint": "enrNote", "attente": undefined, "occupe": true },
            { "tag": "a save whose page leaves the indicator alone", "endpoint": "enrNote", "attente": false, "occupe": false },
            { "tag": "a deletion whose page leaves the indicator alone", "endpoint": "rmvDepense", "attente": false, "occupe": false },
            { "tag": "a read whose page leaves the indicator alone", "endpoint": "lstClasses", "attente": false, "occupe": false },
            { "tag": "a read", "endpoint": "lstClasses", "attente": undefined, "occupe": true }
        ]
    }
    function test_theBusyIndicatorFollowsThePagesWord(data) {
        fakeServer.setReplyText("quorvin/" + data.endpoint, JSON.stringify({ "action": data.endpoint, "message": "ok" }),
                                { "held": true })
        const echange = nouvelEchangeur()
        const s = suivi()
        const extra = data.attente === undefined ? {} : { "attente": data.attente }
        echange.envoyer(demande(data.endpoint, s, extra))
        tryVerify(() => fakeServer.heldReplies("quorvin/" + data.endpoint) === 1, 10000)
        compare(en_attente.running, data.occupe)
        fakeServer.releaseHeld("quorvin/" + data.endpoint)
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.fins[0][0], true)
        verify(!en_attente.running)
    }

    // What the page is told of a failure, and the reload it names, which follows a write whose
    // outcome is unknown only: last, once the error is shown and the request has ended.
    function test_anUnknownOutcomeReloadsWhatThePageNames_data() {
        return [
            { "tag": "cut before the reply", "options": { "cut": "before" }, "transport": true, "genre": "outcomeUnknown", "recharge": true },
            { "tag": "HTTP 502", "options": { "status": 502 }, "transport": true, "genre": "outcomeUnknown", "recharge": true },
            { "tag": "refused connection", "refuse": true, "transport": true, "genre": "notSent", "recharge": false },
            { "tag": "HTTP 403", "options": { "status": 403 }, "transport": true, "genre": "refused", "recharge": false },
            { "tag": "the server's refusal", "corps": '{"action":"erreur","message":"","erreur":"Non."}', "transport": false,
              "genre": "", "recharge": false },
            { "tag": "the server's refusal in an HTTP 500", "corps": '{"action":"erreur","message":"","erreur":"Non."}',
              "options": { "status": 500 }, "transport": false, "genre": "", "recharge": false },
            { "tag": "a read cut before the reply", "endpoint": "lstClasses", "options": { "cut": "before" }, "transport": true,
              "genre": "failed", "recharge": false },
            { "tag": "success", "corps": '{"action":"enrClasse","message":"ok"}', "succes": true, "recharge": false }
        ]
    }
    function test_anUnknownOutcomeReloadsWhatThePageNames(data) {
        const endpoint = data.endpoint || "enrClasse"
        if (data.refuse)
            backend.setUrlServeur("127.0.0.1", 1)
        else
            fakeServer.setReplyText("quorvin/" + endpoint, data.corps || "{}", data.options || {})
        const ordre = []
        const s = suivi()
        nouvelEchangeur().envoyer(demande(endpoint, s, {
            "capture": "C1",
            "quandErreur": (texte, capture, transport, genre) => ordre.push(["erreur", capture, transport, genre]),
            "quandFin": (ok, capture) => ordre.push(["fin", capture]),
            "recharger": (capture) => ordre.push(["recharger", capture])
        }))
        tryVerify(() => ordre.some(o => o[0] === "fin"), 10000)
        sentinelle()
        const attendu = data.succes ? [] : [["erreur", "C1", data.transport, data.genre]]
        attendu.push(["fin", "C1"])
        if (data.recharge)
            attendu.push(["recharger", "C1"])
        compare(ordre, attendu)
        const envoyees = fakeServer.recordedRequests("quorvin/" + endpoint).length
        if (endpoint === "lstClasses")
            verify(envoyees > 1, "a read is tried again by the network layer: " + envoyees)
        else
            compare(envoyees, data.refuse ? 0 : 1)
    }

    // A request through the window's backend, followed to its end: whatever the request before
    // it had still to do is done.
    function sentinelle() {
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP("quorvin/sentinelle", query)
        let fini = false
        reply.finished.connect(() => { fini = true })
        tryVerify(() => fini, 10000)
        backend.deleteNetworkReply(reply)
    }

    // The page gone, a write whose outcome is unknown is still told, and nothing of the page
    // is reloaded.
    function test_anUnknownOutcomeAfterThePageWentIsToldOnly() {
        fakeServer.setReplyText("quorvin/enrClasse", "{}", { "cut": "before", "delay": 200 })
        const echange = echangeurComponent.createObject(testCase)
        let recharges = 0
        echange.envoyer(demande("enrClasse", suivi(), { "recharger": () => { recharges += 1 } }))
        echange.destroy()
        tryCompare(testHost.messages, "length", 1, 10000)
        compare(testHost.messages[0], { "text": "La connexion a été interrompue : l'enregistrement a peut-être été fait. "
                                                 + "Vérifiez avant de recommencer.", "title": "Erreur" })
        compare(recharges, 0)
    }

    function test_anErrorPieceKeepsTheRowsBeforeIt() {
        fakeServer.setReplyText("quorvin/lstAbsences", liste([
            { "action": "lstAbsences", "message": [{ "n": 1 }] },
            { "action": "erreur", "message": "", "erreur": "Période close" },
            { "action": "lstAbsences", "message": [{ "n": 2 }] }
        ]))
        const s = suivi()
        nouvelEchangeur().envoyer(demande("lstAbsences", s, { "liste": true }))
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.morceaux.map(m => m[0][0].n), [1, 2])
        compare(s.fins[0][0], false)
        compare(testHost.messages, [{ "text": "Période close", "title": "Erreur" }])
    }

    // M9: the reply to a replaced request is dropped, whatever order they arrive in.
    function test_onlyTheLatestRequestOfAKeyIsUsed() {
        fakeServer.queueReplyText("quorvin/appEducateurEleves",
                                  liste([{ "action": "appEducateurEleves", "message": [{ "classe": "A" }] }]), { "held": true })
        fakeServer.queueReplyText("quorvin/appEducateurEleves",
                                  liste([{ "action": "appEducateurEleves", "message": [{ "classe": "B" }] }]))
        const echange = nouvelEchangeur()
        const s = suivi()
        echange.envoyer(demande("appEducateurEleves", s, { "liste": true, "cle": "eleves", "capture": "A" }))
        tryVerify(() => fakeServer.requestCount === 1, 10000, "count " + fakeServer.requestCount)
        echange.envoyer(demande("appEducateurEleves", s, { "liste": true, "cle": "eleves", "capture": "B" }))
        tryCompare(s.fins, "length", 1, 10000)
        // The replaced request's reply comes back last, and is dropped.
        compare(fakeServer.releaseHeld("quorvin/appEducateurEleves"), 1)
        tryVerify(() => !en_attente.running, 10000)
        compare(s.morceaux, [[[{ "classe": "B" }], "B"]])
        compare(s.fins, [[true, "B"]])
        // Another key is not replaced by these.
        fakeServer.setReplyText("quorvin/autre", '{"action":"autre","message":"ok"}')
        echange.oublier("eleves")
        echange.envoyer(demande("autre", s))
        tryCompare(s.succes, "length", 1, 10000)
    }

    function test_aReplyAfterThePageClosedTouchesNothing_data() {
        return [
            { "tag": "list", "liste": true, "corps": liste([{ "action": "lst", "message": [{ "n": 1 }] }]), "messages": 0 },
            { "tag": "refused save", "liste": false, "corps": '{"action":"erreur","erreur":"Refusé","message":""}', "messages": 1 },
            { "tag": "save", "liste": false, "corps": '{"action":"lst","message":"Enregistré"}', "messages": 0 }
        ]
    }

    function test_aReplyAfterThePageClosedTouchesNothing(data) {
        fakeServer.setReplyText("quorvin/lst", data.corps, { "held": true })
        const echange = echangeurComponent.createObject(testCase)
        const bouton = createTemporaryObject(boutonComponent, testCase)
        const s = suivi()
        echange.envoyer(demande("lst", s, { "liste": data.liste, "bouton": bouton, "info": true }))
        tryVerify(() => fakeServer.heldReplies("quorvin/lst") === 1, 10000)
        const etat = echange.etat
        echange.destroy()
        tryVerify(() => !etat.vivant, 5000, "page closed")
        fakeServer.releaseHeld("quorvin/lst")
        tryVerify(() => !en_attente.running, 10000)
        compare(s.succes.length + s.morceaux.length + s.fins.length, 0)
        compare(bouton.enabled, false)
        compare(testHost.messages.length, data.messages)
    }

    // A reply that another document sent gets the same handling, and is released with its query.
    function test_aReplySentElsewhereIsReadAndReleased() {
        fakeServer.setReplyText("quorvin/lstClasses", '{"action":"lstClasses","message":{"classes":[{"id":"C1"}]}}')
        const query = backend.createUrlQuery()
        backend.addQueryItem("loadEts", "true", query)
        const reply = backend.requeteHTTP("quorvin/lstClasses", query)
        const garde = createTemporaryObject(gardeComponent, testCase, { "cible": reply })
        const s = suivi()
        nouvelEchangeur().lire(reply, demande("lstClasses", s, { "cle": "classes" }))
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.succes[0][0], { "classes": [{ "id": "C1" }] })
        tryVerify(() => garde.cible === null, 5000)
    }

    function test_successMessageAndThePagesOwnErrors() {
        fakeServer.setReplyText("quorvin/enrMatiere", '{"action":"enrMatiere","message":"Matière enregistrée"}')
        const echange = nouvelEchangeur()
        const s = suivi()
        echange.envoyer(demande("enrMatiere", s, { "info": true }))
        tryCompare(s.fins, "length", 1, 10000)
        compare(testHost.messages, [{ "text": "Matière enregistrée", "title": "Info" }])

        fakeServer.setReplyText("quorvin/enrMatiere", '{"action":"erreur","erreur":"Doublon","message":""}')
        echange.envoyer(demande("enrMatiere", s, { "info": true, "quandErreur": (t, c) => s.erreurs.push(t) }))
        tryCompare(s.fins, "length", 2, 10000)
        compare(s.erreurs, ["Doublon"])
        compare(testHost.messages.length, 1)
    }

    function test_multipartPartsInOrder() {
        fakeServer.setReplyText("quorvin/enrEDT/:classe", '{"action":"enrEDT","message":"ok"}')
        const echange = nouvelEchangeur()
        const s = suivi()
        echange.envoyer({
            "endpoint": "enrEDT/:classe",
            "parties": [["idclasse", "C1"], ["emploi_du_temps", JSON.stringify({ "lundi": [] })], ["n", 3]],
            "quandSucces": (e) => s.succes.push(e.message)
        })
        tryCompare(s.succes, "length", 1, 10000)
        compare(s.succes, ["ok"])
        const parts = fakeServer.recordedRequests("quorvin/enrEDT/:classe")[0].parts
        compare(parts.map(p => [p.name, p.body, typeof p.fileName === "string"]),
                [["idclasse", "C1", false], ["emploi_du_temps", '{"lundi":[]}', false], ["n", "3", false]])
    }

    // A body that is no envelope comes whole, as bytes, even split over several writes.
    function test_aRawBodyComesAsBytes() {
        fakeServer.setReplyText("quorvin/appEnseignantDsps", "PK\u0003\u0004 classeur", { "splitAt": [3, 7], "delay": 50 })
        const echange = nouvelEchangeur()
        const s = suivi()
        echange.envoyer(demande("appEnseignantDsps", s, {
            "brut": true, "capture": "C1",
            "quandSucces": (octets, capture) => s.succes.push([octets.byteLength, new Uint8Array(octets)[2], octets.toString(), capture])
        }))
        tryCompare(s.fins, "length", 1, 10000)
        compare(s.succes, [[13, 3, "PK\u0003\u0004 classeur", "C1"]])
        compare(s.fins[0], [true, "C1"])
        compare(testHost.messages.length, 0)
        verify(!en_attente.running)
    }

    // A cancelled request fails at once, shown like any failure; the handle is known while out.
    function test_aRequestOutCanBeCancelled() {
        fakeServer.setReplyText("quorvin/enrNoteConduite", '{"action":"enrNoteConduite","message":"ok"}', { "delay": 3000 })
        const echange = nouvelEchangeur()
        const s = suivi()
        let reply = null
        echange.envoyer(demande("enrNoteConduite", s, {
            "cle": "conduite:E1", "attente": false, "quandEnvoye": (r) => { reply = r },
            "quandErreur": (t, c) => s.erreurs.push(t)
        }))
        verify(reply !== null)
        verify(echange.occupe("conduite:E1"))
        compare(echange.interrompre("conduite:E2"), 0)
        compare(echange.interrompre("conduite:E1"), 1)
        compare(s.fins.length, 1, "the handlers ran at once")
        compare(s.fins[0][0], false)
        compare(s.erreurs.length, 1)
        // A write interrupted while out may have been recorded.
        compare(s.erreurs[0], "La connexion a été interrompue : l'enregistrement a peut-être été fait. Vérifiez avant de recommencer.")
        verify(!echange.occupe("conduite:E1"))
        compare(echange.interrompre("conduite:E1"), 0)
    }
}

import QtQuick
import QtTest
import QVECOLE

// The login page inside its frame, against the fake school server: what it sends, what it
// makes of the answers, the lock-out and the saved code.
TestCase {
    id: testCase

    property Item cadre: null
    property var connexions: null

    function champ(nom) {
        return findChild(cadre, nom)
    }

    function repondre(enveloppe, options) {
        fakeServer.setReplyText("quorvin/seConnecter", JSON.stringify(enveloppe), options || {})
    }

    // One turn of the event loop: what was queued before has been handled once this returns.
    function tourDeBoucle() {
        let fait = false
        Qt.callLater(() => { fait = true })
        tryVerify(() => fait, 5000, "event loop turned")
    }
    // A request of the test's own, followed to its reply: a reply the server wrote before it
    // has been read by then.
    function sentinelle() {
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP("quorvin/sentinelle", query)
        let fini = false
        reply.finished.connect(() => { fini = true })
        tryVerify(() => fini, 10000, "la sentinelle est revenue")
        backend.deleteNetworkReply(reply)
        backend.deleteUrlQuery(query)
    }

    function utilisateur(pages, type) {
        return { "id": "USR1", "photo": "", "nom": "Awa Koné", "fonction": "Secrétaire", "type_compte": type || "STANDARD",
                 "ecoles": [{ "id": "ECL1", "nom": "Lycée Moderne", "bd": '{"dossier":"lm"}',
                              "annescolaire": { "id": "2025-2026" }, "ascolairemenu": [{ "id": "2025-2026" }] }],
                 "pages": pages || [{ "label": "Stock", "qml": "PageEssai.qml", "default": true }] }
    }

    // Sends a login as the button does and waits for its answer to be read.
    function tenter(code, nom, motDePasse) {
        champ("code_auth").text = code
        champ("login").text = nom
        champ("password").text = motDePasse
        const avant = testHost.messages.length + connexions.count
        cadre.ui_login.seConnecter()
        tryVerify(() => testHost.messages.length + connexions.count > avant, 10000)
    }

    function refuser(fois) {
        for (let i = 0; i < fois; ++i)
            tenter("lm", "aya", "faux")
    }

    function tics(fois) {
        const chrono = champ("chronoechecs")
        const libelles = []
        for (let i = 0; i < fois; ++i) {
            chrono.triggered()
            libelles.push(champ("echecs_de_cnx").text)
        }
        return libelles
    }

    function attendus(de, a) {
        const l = []
        for (let t = de; t <= a; ++t)
            l.push(t + " s")
        return l
    }

    function nouveauCadre() {
        const miseAJour = testHost.updateChecks
        cadre = createTemporaryObject(cadreComponent, testCase)
        // The frame writes the session of the window it is in; a new frame, a new session.
        SessionCourante.commencer(cadre.Window.window, SessionCourante.serveur)
        connexions = createTemporaryObject(spyComponent, testCase, { "target": cadre.ui_login, "signalName": "loadpage" })
        // The page has just read the built-in address; the tests' server listens elsewhere.
        backend.setUrlServeur("127.0.0.1", fakeServer.port)
        // The lock-out count moves only when a test makes it tick.
        cadre.ui_login.intervalleTic = 3600000
        SessionCourante.dossierPages = Qt.resolvedUrl(".")
        // Once on screen the page tests the server, which answers: the update check follows.
        tryVerify(() => testHost.updateChecks > miseAJour, 10000)
    }

    name: "Login"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 1000
    height: 570

    Component {
        id: cadreComponent
        Index {
            width: 1000
            height: 570
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        fakeServer.reset()
        backend.saveDatas("")
        nouveauCadre()
        testHost.reset()
        repondre({ "action": "erreur", "erreur": "Mot de passe incorrect" })
    }

    function test_requestFieldsInOrder() {
        repondre({ "action": "seConnecter", "message": utilisateur() })
        tenter("lm-abj", "aya k", "p+ss&w")
        const requete = fakeServer.recordedRequests("quorvin/seConnecter")[0]
        compare(requete.fields.map(f => f.name + "=" + f.value),
                ["username=aya k", "password=p+ss&w", "code_auth=LM-ABJ", "storedb=bd_quorvin"])
    }

    function test_blankNameOrPasswordSendsNothing_data() {
        return [
            { tag: "no password", nom: "aya", mdp: "" },
            { tag: "blank name", nom: "  ", mdp: "secret" }
        ]
    }

    function test_blankNameOrPasswordSendsNothing(data) {
        champ("code_auth").text = "LM"
        champ("login").text = data.nom
        champ("password").text = data.mdp
        cadre.ui_login.seConnecter()
        compare(testHost.messages, [{ "text": "Nom utilisateur ou mot de passe incorrecte !!!", "title": "Erreur" }])
        verify(!en_attente.running)
    }

    function test_codeIsSentInCapitalsAndSavedAsTyped() {
        repondre({ "action": "seConnecter", "message": utilisateur() })
        tenter("lm-abj", "aya", "secret")
        compare(fakeServer.recordedRequests("quorvin/seConnecter")[0].fields[2].value, "LM-ABJ")
        compare(backend.getDatas(), { "dossier": "lm-abj" })
        compare(champ("password").text, "")

        // The next start fills the code and gives the user name the focus.
        cadre.destroy()
        nouveauCadre()
        compare(champ("code_auth").text, "lm-abj")
        compare(champ("code_auth").font.capitalization, Font.AllUppercase)
        tryVerify(() => champ("login").activeFocus, 5000)
    }

    // The settings file is the user's to edit, or another program's: the code it holds comes
    // back at the next start within the bounds of a server's text, cut visibly.
    function test_aHostileSavedCodeComesBackBounded_data() {
        return [
            { tag: "marks on a letter", code: "L" + "\u0301".repeat(100000) },
            { tag: "a flood of words", code: "lycee ".repeat(100000) },
            { tag: "a script change at every character", code: "a\u0628\u03b1\u05d0".repeat(20000) }
        ]
    }
    function test_aHostileSavedCodeComesBackBounded(data) {
        backend.saveDatas(JSON.stringify({ "dossier": data.code }))
        cadre.destroy()
        nouveauCadre()
        const texte = champ("code_auth").text
        verify(texte.length <= 4096 + " […]".length, texte.length + " characters")
        verify(texte.endsWith(" […]"))
        verify(texte.startsWith(data.code.substring(0, 4)))
        verify(!/\u0301{31}/.test(texte), "more than 30 marks on a letter")
        tryVerify(() => champ("login").activeFocus, 5000)
    }

    function test_freshStartFocusesTheCode() {
        compare(champ("code_auth").text, "")
        tryVerify(() => champ("code_auth").activeFocus, 5000)
        compare(champ("login").height, 0)
    }

    function test_sixRefusalsLockUntilTheCountEnds() {
        const bouton = champ("se_connecter")
        refuser(5)
        verify(bouton.enabled)
        compare(cadre.echecs_de_cnx, 5)
        // The lock-out label is made at the first lock-out.
        compare(champ("echecs_de_cnx"), null)
        refuser(1)
        compare(testHost.messages[5], { "text": "Mot de passe incorrect", "title": "Erreur" })
        verify(!bouton.enabled)
        const libelle = champ("echecs_de_cnx")
        verify(libelle.visible)
        compare(libelle.text, "0")
        compare([cadre.echecs_de_cnx, cadre.attente_nbre, cadre.attente_apres_tentative], [0, 1, 30])

        // Nothing is sent while the lock lasts, by the button or the Enter key.
        cadre.ui_login.seConnecter()
        champ("password").forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(!en_attente.running)
        compare(testHost.messages.length, 6)

        compare(tics(30), attendus(0, 29))
        verify(!bouton.enabled)
        tics(1)
        verify(bouton.enabled)
        verify(!libelle.visible)
        compare(libelle.text, "0")
        verify(!champ("chronoechecs").running)

        refuser(6)
        compare(cadre.attente_apres_tentative, 60)
        compare(tics(60), attendus(0, 59))
        verify(!bouton.enabled)
        tics(1)
        verify(bouton.enabled)

        refuser(6)
        compare(cadre.attente_apres_tentative, 90)
        compare(tics(62).slice(59), ["59 s", "60 s", "1 min"])
    }

    function test_successRestartsTheSeries() {
        refuser(4)
        repondre({ "action": "seConnecter", "message": utilisateur() })
        tenter("lm", "aya", "secret")
        compare([cadre.echecs_de_cnx, cadre.attente_nbre, cadre.attente_apres_tentative], [0, 0, 30])
    }

    function test_networkErrorIsNotARefusal() {
        refuser(5)
        repondre({}, { "cut": "before" })
        tenter("lm", "aya", "faux")
        compare(testHost.messages[5].title, "Erreur")
        compare(testHost.messages[5].text, "La communication avec le serveur a échoué.")
        compare(cadre.echecs_de_cnx, 5)
        verify(champ("se_connecter").enabled)
        repondre({ "action": "erreur", "erreur": "Mot de passe incorrect" })
        refuser(1)
        verify(!champ("se_connecter").enabled)
    }

    function test_answersThatAreNoRefusal_data() {
        return [
            { tag: "accepted without the user", corps: '{"action":"seConnecter"}',
              texte: "Le serveur n'a pas envoyé le compte de l'utilisateur. Veuillez réessayer." },
            { tag: "not JSON", corps: "<html>502 Bad Gateway</html>",
              texte: "Le serveur a envoyé une réponse illisible. Veuillez réessayer." },
            { tag: "empty body", corps: "", texte: "Le serveur a envoyé une réponse illisible. Veuillez réessayer." }
        ]
    }

    function test_answersThatAreNoRefusal(data) {
        fakeServer.setReplyText("quorvin/seConnecter", data.corps)
        tenter("lm", "aya", "secret")
        compare(testHost.messages, [{ "text": data.texte, "title": "Erreur" }])
        compare(cadre.echecs_de_cnx, 0)
        compare(connexions.count, 0)
        compare(findChild(cadre, "vue").currentIndex, 0)
    }

    function test_enterKeyLogsInFromEachField_data() {
        const cas = []
        for (const champ of ["code_auth", "login", "password"]) {
            cas.push({ tag: champ + ", Return", champ: champ, touche: Qt.Key_Return })
            cas.push({ tag: champ + ", keypad Enter", champ: champ, touche: Qt.Key_Enter })
        }
        return cas
    }

    function test_enterKeyLogsInFromEachField(data) {
        champ("code_auth").text = "LM"
        champ("login").text = "aya"
        champ("password").text = ""
        champ(data.champ).forceActiveFocus()
        keyClick(data.touche)
        keyClick(Qt.Key_Tab)
        verify(!en_attente.running)
        compare(testHost.messages.length, 0)

        champ("password").text = "faux"
        champ(data.champ).forceActiveFocus()
        keyClick(data.touche)
        verify(en_attente.running)
        tryCompare(testHost.messages, "length", 1, 10000)
        compare(fakeServer.recordedRequests("quorvin/seConnecter").length, 1)
    }

    function test_defaultPageAndMenuIndex_data() {
        const pages = [{ "label": "Direction", "qml": "Direction.qml" }, { "label": "Personnel", "qml": "Personnel.qml" },
                       { "label": "Stock", "qml": "PageEssai.qml", "default": true }]
        return [
            { tag: "super user", type: "ADMINISTRATEUR**", pages: pages, page: "PageEssai.qml", index: 1 },
            { tag: "other account", type: "ADMINISTRATEUR", pages: pages, page: "PageEssai.qml", index: 1 },
            { tag: "default page first, without a glyph", type: "ENSEIGNANT",
              pages: [{ "label": "Enseignant", "qml": "PageEssai.qml", "default": true }, { "label": "Discussion", "qml": "Ui_Message.qml" }],
              page: "PageEssai.qml", index: 0 },
            { tag: "no default page", type: "STANDARD", pages: [{ "label": "Stock", "qml": "PageEssai.qml" }], page: "", index: 0 }
        ]
    }

    function test_defaultPageAndMenuIndex(data) {
        repondre({ "action": "seConnecter", "message": utilisateur(data.pages, data.type) })
        tenter("lm", "aya", "secret")
        compare(connexions.signalArguments[0][0], data.page)
        compare(connexions.signalArguments[0][1], data.index)
        compare(SessionCourante.appOptions.user.type_compte, data.type)
    }

    // Only the answer to the login sent last counts: an acceptance that arrives after a
    // later refusal opens nothing.
    function test_anEarlierLoginsAnswerIsIgnored() {
        repondre({ "action": "seConnecter", "message": utilisateur() }, { "held": true })
        champ("code_auth").text = "LM"
        champ("login").text = "aya"
        champ("password").text = "secret"
        cadre.ui_login.seConnecter()
        tryVerify(() => fakeServer.recordedRequests("quorvin/seConnecter").length === 1, 10000)
        repondre({ "action": "erreur", "erreur": "Mot de passe incorrect" })
        cadre.ui_login.seConnecter()
        tryCompare(testHost.messages, "length", 1, 10000)
        // The acceptance comes back after the refusal.
        compare(fakeServer.releaseHeld("quorvin/seConnecter"), 1)
        sentinelle()
        compare(connexions.count, 0)
        compare(cadre.echecs_de_cnx, 1)
        compare(findChild(cadre, "vue").currentIndex, 0)
    }

    // The start-up test goes to the address in use once the page is on screen.
    function test_startTestsTheServerOnceShown() {
        const requetes = fakeServer.recordedRequests("")
        compare(requetes.length, 1)
        compare(requetes[0].method, "GET")
        verify(champ("se_connecter").enabled)
        verify(!en_attente.running)
    }

    function test_reachability_data() {
        return [
            { tag: "answers", options: {}, corps: "Quorvin", messages: [], miseAJour: 1, bouton: true },
            { tag: "answers nothing", options: {}, corps: "  \n",
              messages: [{ "text": "Impossible de se connecter au serveur.", "title": "Erreur de connexion" }], miseAJour: 0 },
            { tag: "unreachable", options: { "cut": "before" }, corps: "x", messages: [], miseAJour: 0 }
        ]
    }

    function test_reachability(data) {
        fakeServer.setReplyText("", data.corps, data.options)
        const xhr = cadre.testAdresseIP()
        const fini = createTemporaryObject(spyComponent, testCase, { "target": xhr, "signalName": "finished" })
        cadre.ui_login.replyCNXInternet(xhr)
        fini.wait(10000)
        tourDeBoucle()
        compare(testHost.messages, data.messages)
        compare(testHost.updateChecks, data.miseAJour)
        verify(!en_attente.running)
        verify(champ("se_connecter").enabled)
        verify(fakeServer.recordedRequests("").length >= 1)
    }

    function test_passwordEye() {
        const mdp = champ("password")
        const oeil = findChild(mdp, "oeil")
        compare(mdp.echoMode, TextInput.Password)
        compare(oeil.text, "\uf070")
        champ("code_auth").text = "LM"
        tryCompare(mdp, "height", 40, 5000)
        mouseClick(oeil)
        compare(mdp.echoMode, TextInput.Normal)
        compare(oeil.text, "\uf06e")
    }

    // The page's clickable parts pale under the pointer, and only there.
    function test_clickablePartsPaleUnderThePointer_data() {
        return [ { tag: "quitter", nom: "quitter" }, { tag: "se connecter", nom: "se_connecter" },
                 { tag: "oeil", nom: "oeil" } ]
    }

    function test_clickablePartsPaleUnderThePointer(data) {
        champ("code_auth").text = "LM"
        tryCompare(champ("password"), "height", 40, 5000)
        const partie = champ(data.nom)
        mouseMove(testCase, 1, testCase.height - 1)
        compare(partie.opacity, 1)
        mouseMove(partie)
        tryCompare(partie, "opacity", 0.7, 5000)
        mouseMove(testCase, 1, testCase.height - 1)
        tryCompare(partie, "opacity", 1, 5000)
    }
}

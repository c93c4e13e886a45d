import QtQuick
import QtTest
import QVECOLE

// The page test host: the program's main window, logged in against the fake server with the
// demo session, on the establishment a test chooses, with nothing else loaded. A test opens a
// page by its document name, gives the replies of the endpoints it needs and reads back what
// the server was sent.
//
//   HotePage { id: hote; test: testCase; dossierPages: Qt.resolvedUrl("configuration/") }
//   function initTestCase() { hote.demarrer() }
//   function cleanupTestCase() { hote.arreter() }
//   const page = hote.ouvrir("Classes.qml", {})
//   hote.repondreEnveloppe("lstClasses", { ... })
//   compare(hote.champs("lstClasses"), [["idEtablissement", "ECL1…"], ...])
//
// Pages are looked for in `dossierPages` first (stand-ins of the area), then in the program.
// Every message the window shows is kept in `messages` ({ texte, titre }) and the box is
// closed at once, so it never stands between a test and the page.
QtObject {
    id: hote

    // The TestCase that waits for the event loop.
    property TestCase test: null
    property url dossierPages: Qt.resolvedUrl(".")
    // The session the server gives at login, and the establishment chosen (its position).
    property string session: "demo/seConnecter.json"
    property int etablissement: 0
    property var win: null
    property var cadre: null
    property var messages: []
    // What the test makes of the session's reply before the server gives it, or null.
    property var changerSession: null

    readonly property string separateur: "_0FIN0_"
    // What a page says of a write whose transfer failed once it was sent.
    readonly property string issueInconnue: "La connexion a été interrompue : l'enregistrement a peut-être été fait. "
                                            + "Vérifiez avant de recommencer."

    // What a page says of a write the server answered with an error status of its own making.
    function issueErreurServeur(statut) {
        return "Le serveur a répondu par une erreur (" + statut + ") : l'enregistrement a peut-être été fait. "
               + "Vérifiez avant de recommencer."
    }
    // What a page says of a write whose reply the options spoil (an error status, a cut).
    function issueSelon(options) {
        return options && options.status >= 500 ? issueErreurServeur(options.status) : issueInconnue
    }

    function objet(nom) {
        return test.findChild(win, nom)
    }

    // The session's user without a default page: the frame opens nothing by itself.
    function utilisateur() {
        const reponse = JSON.parse(fakeServer.fixtureText(session))
        for (const page of reponse.message.pages || [])
            delete page["default"]
        return changerSession ? changerSession(reponse) : reponse
    }

    function demarrer() {
        fakeServer.reset()
        messages = []
        fakeServer.setReplyText("quorvin/seConnecter", JSON.stringify(utilisateur()))
        fakeServer.setReplyText("quorvin/updater", JSON.stringify({ "action": "updater", "url": "" }))
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        test.verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null)
        test.verify(win !== null)
        cadre = objet("ui_index")
        win.messageMontre.connect(function(texte, titre) {
            hote.messages.push({ "texte": texte, "titre": titre })
            Qt.callLater(() => { if (hote.win) hote.objet("messageDialog").close() })
        })
        objet("backend").setUrlServeur("127.0.0.1", fakeServer.port)
        imprimante.installer(objet("backend"))
        SessionCourante.dossierPages = dossierPages
        // The login page's first requests, then the login itself.
        test.tryVerify(() => fakeServer.recordedRequests("quorvin/updater").length === 1, 10000)
        const session = JSON.parse(fakeServer.fixtureText(hote.session)).message
        objet("code_auth").text = "LMF"
        objet("login").text = "secretaire"
        objet("password").text = "demo"
        cadre.ui_login.seConnecter()
        test.tryCompare(objet("vue"), "currentIndex", 1, 10000)
        if ((session.ecoles || []).length >= 2) {
            test.tryCompare(objet("choixEts"), "opened", true, 5000)
            cadre.confirmerEtablissement(etablissement)
            test.tryCompare(objet("choixEts"), "visible", false, 5000)
        }
        test.tryVerify(() => cadre.ui_loader !== null && cadre.ui_loader.status === Loader.Null, 5000)
        test.tryVerify(() => fakeServer.webSocketCount > 0, 10000)
        fakeServer.clearRecords()
        messages = []
    }

    // The window goes for good before the test case ends: destroy() only asks for it, and a
    // window still there when the engine goes would leave its fields' inputs half made.
    function arreter() {
        fakeServer.closeWebSockets()
        if (win) {
            test.tryVerify(() => moteur.incubations() === 0, 10000, "objets en cours de création : " + moteur.incubations())
            fenetrePartie_ = false
            temoin_.createObject(win, { "fin": () => { hote.fenetrePartie_ = true } })
            win.destroy()
            test.tryVerify(() => hote.fenetrePartie_, 10000, "fenêtre détruite")
        }
        win = null
        cadre = null
    }
    property bool fenetrePartie_: false
    // Goes with the object it is given to, and says so.
    readonly property Component temoin_: Component {
        QtObject {
            property var fin: null
            Component.onDestruction: fin()
        }
    }

    // Opens a page in the frame's loader and waits until it is made.
    function ouvrir(nom, proprietes) {
        cadre.ui_loader.setSource(nom, proprietes === undefined ? {} : proprietes)
        test.tryVerify(() => cadre.ui_loader.status === Loader.Ready || cadre.ui_loader.indisponible !== "", 10000)
        test.verify(cadre.ui_loader.indisponible === "", "page indisponible : " + nom)
        return cadre.ui_loader.item
    }

    // The page's last exchanges end first: a reply that came after the test would otherwise be
    // shown (and recorded) in the next test's page.
    function fermer() {
        // A test that failed while a reply was held would otherwise leave the page waiting, and
        // every later test would fail on it.
        fakeServer.releaseHeld("")
        test.tryVerify(() => !objet("en_attente").running, 10000, "échanges de la page terminés")
        test.tryVerify(() => moteur.incubations() === 0, 10000, "objets en cours de création : " + moteur.incubations())
        const page = cadre.ui_loader.item
        if (page) {
            pagePartie_ = false
            temoin_.createObject(page, { "fin": () => { hote.pagePartie_ = true } })
        }
        cadre.ui_loader.clear()
        if (page)
            test.tryVerify(() => hote.pagePartie_, 10000, "page détruite")
    }
    property bool pagePartie_: false

    // --- Replies ---

    function route(endpoint) {
        return "quorvin/" + endpoint
    }
    function enTexte(valeur) {
        return typeof valeur === "string" ? valeur : JSON.stringify(valeur)
    }
    // A body as it stands (text, or a value written as JSON). Options: status, delay, splitAt,
    // pieceGap, cut ("before", "inside"), close (how a cut ends: "orderly", "abrupt", "reset"),
    // cutOnce, contentType, held (see relacher).
    function repondre(endpoint, corps, options) {
        fakeServer.setReplyText(route(endpoint), enTexte(corps), options || {})
    }
    // The success envelope: action = the endpoint up to its first "/", message, extra keys.
    function repondreEnveloppe(endpoint, message, extra, options) {
        repondre(endpoint, enveloppe(endpoint, message, extra), options)
    }
    function enveloppe(endpoint, message, extra) {
        return Object.assign({ "action": endpoint.split("/")[0], "message": message }, extra || {})
    }
    // A chunked list: each piece an envelope (or a list of rows, made into the success
    // envelope), joined as the server does.
    function corpsListe(endpoint, pieces) {
        return pieces.map(p => enTexte(Array.isArray(p) ? enveloppe(endpoint, p) : p)).join(separateur)
    }
    function repondreListe(endpoint, pieces, options) {
        repondre(endpoint, corpsListe(endpoint, pieces), options)
    }
    function repondreErreur(endpoint, texte, options) {
        repondre(endpoint, { "action": "erreur", "message": "", "erreur": texte }, options)
    }
    // A fixture file under tests/data ("configuration/lstClasses.json").
    function repondreFixture(endpoint, fichier, options) {
        test.verify(fakeServer.setReplyFixture(route(endpoint), fichier, options || {}), "fixture absente : " + fichier)
    }
    // The next request of the endpoint only gets this body; later ones the standing reply.
    function repondreUneFois(endpoint, corps, options) {
        fakeServer.queueReplyText(route(endpoint), enTexte(corps), options || {})
    }

    // --- The desktop's part ---

    // A file picked in the file dialog that `ouvrir` (the user's click) opens: the user goes to
    // the file's folder and chooses it there.
    function choisirFichier(dialogue, url, ouvrir) {
        dialogue.currentFolder = String(url).replace(/\/[^\/]*$/, "")
        dialogue.selectedFile = url
        ouvrir()
        test.tryCompare(dialogue, "visible", true, 5000)
        dialogue.accept()
    }

    // --- What the server was sent ---

    function requetes(endpoint) {
        return fakeServer.recordedRequests(route(endpoint))
    }
    // Rows and widths may still be moving in, and rows may be made again: a click waits until
    // its target (an item, or a function finding it afresh) stands still between two looks.
    // Returns the target.
    function immobile(cible) {
        let avant = ""
        let pareilles = 0
        let item = null
        // Several looks in a row (about 150 ms), so that a slide that has not started yet on a
        // busy machine is not taken for a target at rest.
        test.tryVerify(() => {
            item = typeof cible === "function" ? cible() : cible
            if (!item || !item.parent) {
                avant = ""
                pareilles = 0
                return false
            }
            const p = item.mapToItem(null, 0, 0)
            const ici = [p.x, p.y, item.width, item.height].join(",")
            pareilles = ici === avant ? pareilles + 1 : 0
            avant = ici
            return pareilles >= 3 && item.width > 0
        }, 10000, "immobile")
        return item
    }
    function attendreRequetes(endpoint, nombre) {
        test.tryVerify(() => requetes(endpoint).length >= nombre, 10000,
                       "requêtes " + endpoint + " attendues : " + nombre)
        return requetes(endpoint)
    }
    // The fields of one URL-encoded request, [[name, value], ...] in order (the last by default).
    function champs(endpoint, rang) {
        const liste = requetes(endpoint)
        const r = liste[rang === undefined ? liste.length - 1 : rang]
        return r ? r.fields.map(f => [f.name, f.value]) : null
    }
    // The parts of one multipart request: [{ name, fileName (null for text), body, size }, ...].
    function parties(endpoint, rang) {
        const liste = requetes(endpoint)
        const r = liste[rang === undefined ? liste.length - 1 : rang]
        return r ? r.parts : null
    }
    // The server received that many requests of the endpoint and the page has handled every
    // reply: the busy indicator stops only after the last request out has been dealt with, and
    // a page that shows its exchanges (`echange`, a property or an object of that name) has
    // none out (a page may stop the indicator itself).
    function attendreReponses(endpoint, nombre) {
        attendreRequetes(endpoint, nombre === undefined ? 1 : nombre)
        const page = cadre && cadre.ui_loader ? cadre.ui_loader.item : null
        // A split work area keeps its exchange in its area object.
        const echange = () => page ? (page.echange || (page.zone ? page.zone.echange : null) || test.findChild(page, "echange")) : null
        const dehors = () => { const e = echange(); return e && e.etat && Object.keys(e.etat.enCours).some(cle => e.etat.enCours[cle] > 0) }
        test.tryVerify(() => !objet("en_attente").running && !dehors(), 10000, "réponses de " + endpoint + " traitées")
        return requetes(endpoint)
    }
    // A reply given with { "held": true } waits at the server until the test lets it go, so
    // what the page shows while its request is out is checked however slow the machine is.
    function attendreRetenues(endpoint, nombre) {
        const n = nombre === undefined ? 1 : nombre
        test.tryVerify(() => fakeServer.heldReplies(route(endpoint)) >= n, 10000,
                       "réponses retenues " + endpoint + " attendues : " + n)
    }
    // The next request of the endpoint waits for relacher, with its usual reply.
    function retenir(endpoint) {
        fakeServer.holdNext(route(endpoint), 1)
    }
    // Lets the endpoint's held replies go, once one has been held (the request may still be on
    // its way to the server).
    function relacher(endpoint) {
        if (endpoint === undefined)
            return fakeServer.releaseHeld("")
        attendreRetenues(endpoint, 1)
        return fakeServer.releaseHeld(route(endpoint))
    }
    // A request of the test's own through the window's backend, followed to its reply. What the
    // page sent before it (at once or on a turn of the event loop) has reached the server by
    // then, so a check that the page sent nothing waits for this instead of a pause.
    function sentinelle() {
        const backend = objet("backend")
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP(route("sentinelle"), query)
        let fini = false
        reply.finished.connect(() => { fini = true })
        test.tryVerify(() => fini, 10000, "la sentinelle est revenue")
        backend.deleteNetworkReply(reply)
        backend.deleteUrlQuery(query)
    }
    function dernierMessage() {
        return messages.length > 0 ? messages[messages.length - 1] : null
    }
    // The message shown, and its box closed again: the box closes on the event loop's next
    // turn, and until then it takes every click meant for the page below.
    function attendreMessage(nombre) {
        test.tryVerify(() => messages.length >= (nombre === undefined ? 1 : nombre), 10000, "message attendu")
        test.tryCompare(objet("messageDialog"), "visible", false, 5000)
        return dernierMessage()
    }
}

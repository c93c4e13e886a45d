import QtQuick
import QtTest
import QVECOLE

// The session is one window's: a second main window starts an empty one, and what the first,
// still alive, does afterwards (its channel's unread counts, its frame's choices, a late login
// reply, its update check) never reaches the second's session; nor does what was written
// before a window was made (this runner's stand-in for the window points the pages' folder at
// the tests' stand-in pages).
TestCase {
    id: testCase

    name: "SessionFenetres"
    when: windowShown

    property var premiere: null
    property var seconde: null

    function objetDe(win, nom) {
        return findChild(win, nom)
    }

    // The demo session's secretary, without a default page.
    function session() {
        const reponse = JSON.parse(fakeServer.fixtureText("demo/seConnecter.json"))
        for (const page of reponse.message.pages || [])
            delete page["default"]
        return reponse
    }

    function nouvelleFenetre() {
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const win = component.createObject(null)
        verify(win !== null)
        objetDe(win, "backend").setUrlServeur("127.0.0.1", fakeServer.port)
        return win
    }

    // Logs the secretary in on that window and chooses the establishment at that position.
    function connecter(win, etablissement) {
        objetDe(win, "code_auth").text = "LMF"
        objetDe(win, "login").text = "secretaire"
        objetDe(win, "password").text = "demo"
        objetDe(win, "ui_index").ui_login.seConnecter()
        tryCompare(objetDe(win, "vue"), "currentIndex", 1, 10000)
        tryCompare(objetDe(win, "choixEts"), "opened", true, 5000)
        objetDe(win, "ui_index").confirmerEtablissement(etablissement)
        tryCompare(objetDe(win, "choixEts"), "visible", false, 5000)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A request of that window's own, followed to its reply: what the server sent the window
    // before it has gone through by then.
    function sentinelle(win) {
        const reply = objetDe(win, "ui_index").testAdresseIP()
        const fini = createTemporaryObject(spyComponent, testCase, { "target": reply, "signalName": "finished" })
        tryCompare(fini, "count", 1, 10000)
        objetDe(win, "backend").deleteNetworkReply(reply)
    }

    function detruire(win) {
        if (!win)
            return
        tryVerify(() => moteur.incubations() === 0, 10000)
        win.destroy()
    }

    function init() {
        fakeServer.reset()
        fakeServer.setReplyText("quorvin/seConnecter", JSON.stringify(session()))
        fakeServer.setReplyText("quorvin/updater", JSON.stringify({ "action": "updater", "url": "" }))
    }

    // The channels close as their windows go.
    function cleanup() {
        fakeServer.releaseHeld("")
        detruire(premiere)
        detruire(seconde)
        premiere = null
        seconde = null
        tryCompare(fakeServer, "webSocketCount", 0, 10000)
    }

    function test_theSecondWindowsSessionIsItsOwn() {
        premiere = nouvelleFenetre()
        compare(SessionCourante.fenetre, premiere)
        connecter(premiere, 1)
        tryCompare(fakeServer, "webSocketCount", 1, 10000)
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR1", "id_message": "M1" })
        tryCompare(SessionCourante, "message_nonlus", { "PAR1": 1 }, 10000)
        compare(SessionCourante.defaultEtsIndex, 1)

        // The second window starts an empty session while the first is still there.
        seconde = nouvelleFenetre()
        compare(SessionCourante.fenetre, seconde)
        compare([SessionCourante.appOptions.user.id, SessionCourante.defaultEts, SessionCourante.defaultEtsIndex,
                 SessionCourante.storedb, SessionCourante.message_nonlus, SessionCourante.url_for_update],
                ["", "", 0, "bd_quorvin", {}, ""])
        compare(SessionCourante.serveur, objetDe(seconde, "backend"))

        // What the first window does now stays its own: a notice on its channel, another
        // establishment chosen in its top bar, a page's count of read messages.
        const comptes = []
        const compter = (id) => comptes.push(id)
        premiere.messages_nonlus_changed.connect(compter)
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR1", "id_message": "M2" })
        premiere.msg_entrant("PAR3")
        objetDe(premiere, "ui_index").changerEtablissement(0)
        objetDe(premiere, "ui_index").rendreCourant(1)
        SessionCourante.remplacerNonLus({ "PAR9": 4 }, "PAR9")
        sentinelle(premiere)
        premiere.messages_nonlus_changed.disconnect(compter)
        compare(comptes, [])
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsIndex, SessionCourante.storedb,
                 SessionCourante.message_nonlus], ["", 0, "bd_quorvin", { "PAR9": 4 }])

        // A page's message shows in the second window only.
        SessionCourante.setMessage("Période close", "Erreur")
        tryCompare(objetDe(seconde, "messageDialog"), "opened", true, 5000)
        compare(objetDe(premiere, "messageDialog").visible, false)
        objetDe(seconde, "messageDialog").close()
        SessionCourante.message_nonlus = {}

        // The second window logs in on the first establishment; the first window's late
        // notices still count only in the first window.
        connecter(seconde, 0)
        tryCompare(fakeServer, "webSocketCount", 2, 10000)
        compare([SessionCourante.defaultEtsIndex, SessionCourante.appOptions.user.nom !== ""], [0, true])
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR2", "id_message": "M3" })
        tryCompare(SessionCourante, "message_nonlus", { "PAR2": 1 }, 10000)
        sentinelle(premiere)
        compare(SessionCourante.message_nonlus, { "PAR2": 1 })
        compare(SessionCourante.defaultEtsIndex, 0)
    }

    // Written before the window is made, as the runner's stand-in for the window does; each
    // row a value the window's session must not keep.
    function test_aWindowStartsFromNothingWrittenBefore_data() {
        return [
            { "tag": "pages' folder", "nom": "dossierPages", "avant": Qt.resolvedUrl("."), "depart": "qrc:/QVECOLE/" },
            { "tag": "establishment", "nom": "defaultEts", "avant": "ECL9", "depart": "" },
            { "tag": "database", "nom": "storedb", "avant": '{"dossier":"autre"}', "depart": "bd_quorvin" },
            { "tag": "unread counts", "nom": "message_nonlus", "avant": { "PAR1": 2 }, "depart": {} },
            { "tag": "background", "nom": "bgcolorSecondaire", "avant": "#ff0000", "depart": "#ececec" },
            { "tag": "blur", "nom": "flouBG", "avant": 1, "depart": 0.53 },
            { "tag": "resources", "nom": "qrc", "avant": "qrc:/ailleurs/", "depart": "qrc:/QVECOLE/" },
            { "tag": "animations", "nom": "duration", "avant": 0, "depart": 500 }
        ]
    }
    function test_aWindowStartsFromNothingWrittenBefore(data) {
        SessionCourante[data.nom] = data.avant
        premiere = nouvelleFenetre()
        const valeur = SessionCourante[data.nom]
        if (data.nom === "bgcolorSecondaire")
            verify(Qt.colorEqual(valeur, data.depart), String(valeur))
        else
            compare(typeof data.depart === "string" ? String(valeur) : valeur, data.depart)
    }

    // The messaging page of a window made after the pages' folder was pointed elsewhere: the
    // menu's « Discussion » opens the program's own page, which shows the server's parents.
    function test_theMenusDiscussionShowsTheParents() {
        fakeServer.setReplyFixture("quorvin/lstParents", "demo/lstParents.json")
        SessionCourante.dossierPages = Qt.resolvedUrl(".")
        premiere = nouvelleFenetre()
        tryVerify(() => fakeServer.recordedRequests("quorvin/updater").length === 1, 10000)
        objetDe(premiere, "code_auth").text = "LMF"
        objetDe(premiere, "login").text = "secretaire"
        objetDe(premiere, "password").text = "demo"
        tryCompare(objetDe(premiere, "password"), "height", 40, 5000)
        mouseClick(objetDe(premiere, "se_connecter"))
        tryVerify(() => objetDe(premiere, "choixEts") !== null && objetDe(premiere, "choixEts").opened, 10000,
                  "le choix de l'établissement")
        const liste = objetDe(premiere, "listeChoix")
        tryVerify(() => liste.itemAtIndex(0) !== null, 5000)
        mouseClick(liste.itemAtIndex(0))
        mouseClick(objetDe(premiere, "okChoix"))
        tryCompare(objetDe(premiere, "choixEts"), "visible", false, 5000)

        const menu = objetDe(premiere, "menu")
        tryCompare(objetDe(premiere, "colonneMenu"), "width", 135, 10000)
        const entree = () => {
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAtIndex(i)
                if (item !== null && item.titre === "Discussion")
                    return item
            }
            return null
        }
        tryVerify(() => entree() !== null, 5000)
        mouseClick(entree())

        // The 47 parents of the five classes (some have children in two), the first one shown.
        tryVerify(() => objetDe(premiere, "listview") !== null, 10000, "la grille des parents")
        const grille = objetDe(premiere, "listview")
        tryCompare(grille, "count", 47, 10000)
        tryVerify(() => grille.itemAtIndex(0) !== null, 5000)
        compare(grille.itemAtIndex(0).nom, "KONÉ ADAMA")
        compare(fakeServer.recordedRequests("quorvin/lstParents")[0].fields.map(f => f.value),
                [SessionCourante.defaultEts, SessionCourante.storedb])
    }

    // A login answered after another window was opened logs nobody in, in either window.
    function test_aLateLoginReplyStaysInItsWindow() {
        premiere = nouvelleFenetre()
        tryVerify(() => fakeServer.recordedRequests("quorvin/updater").length === 1, 10000)
        fakeServer.holdAll()
        objetDe(premiere, "code_auth").text = "LMF"
        objetDe(premiere, "login").text = "secretaire"
        objetDe(premiere, "password").text = "demo"
        objetDe(premiere, "ui_index").ui_login.seConnecter()
        tryVerify(() => fakeServer.heldReplies("quorvin/seConnecter") === 1, 10000)
        verify(objetDe(premiere, "en_attente").running)
        fakeServer.holdAll(false)
        seconde = nouvelleFenetre()
        fakeServer.releaseHeld("quorvin/seConnecter")
        tryVerify(() => !objetDe(premiere, "en_attente").running, 10000)
        compare(objetDe(premiere, "vue").currentIndex, 0)
        compare(SessionCourante.appOptions.user.id, "")
        compare(SessionCourante.fenetre, seconde)
    }
}

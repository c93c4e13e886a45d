import QtQuick
import QtTest
import QVECOLE

// The frame after a login, against the fake school server: establishment and school-year
// choice, the menu, the page loader and the notification channel.
TestCase {
    id: testCase

    property Item cadre: null

    readonly property var lycee: ({
        "id": "ECL1", "nom": "Lycée Moderne Les Flamboyants", "logo": "", "signature": "sig1.png",
        "bd": '{"dossier":"lmf"}', "annescolaire": { "id": "2025-2026", "periode": "TRIMESTRE" },
        "ascolairemenu": [{ "id": "2025-2026", "periode": "TRIMESTRE" }, { "id": "2024-2025", "periode": "AUCUN" }] })
    readonly property var groupe: ({
        "id": "ECL2", "nom": "Groupe Scolaire Les Palmiers", "logo": "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg", "signature": "",
        "bd": '{"dossier":"gsp"}', "annescolaire": { "id": "2025-2026", "periode": "SEMESTRE" },
        "ascolairemenu": [{ "id": "2025-2026" }] })
    readonly property var college: ({
        "id": "ECL3", "nom": "Collège Saint-Michel", "bd": '{"dossier":"csm"}', "annescolaire": { "id": "2025-2026" } })
    // The first entry names a page the program does not have yet.
    readonly property var pagesStock: [{ "label": "Galérie", "qml": "PageAbsente.qml" },
                                       { "label": "Direction", "qml": "Direction.qml" },
                                       { "label": "Stock", "qml": "PageEssai.qml", "default": true }]

    function champ(nom) {
        return findChild(cadre, nom)
    }

    // Logs in as a user with these establishments and pages, and waits for the work frame.
    function entrer(ecoles, pages) {
        const user = { "id": "USR1", "nom": "Awa Koné", "type_compte": "STANDARD", "ecoles": ecoles, "pages": pages }
        fakeServer.setReplyText("quorvin/seConnecter", JSON.stringify({ "action": "seConnecter", "message": user }))
        champ("code_auth").text = "LMF"
        champ("login").text = "aya"
        champ("password").text = "secret"
        cadre.ui_login.seConnecter()
        tryCompare(champ("vue"), "currentIndex", 1, 10000)
    }

    function pageChargee() {
        tryCompare(cadre.ui_loader, "status", Loader.Ready, 10000)
        return cadre.ui_loader.item
    }

    function avis() {
        return findChild(cadre, "avisTexte").text
    }

    function titresMenu() {
        const menu = champ("menu")
        const titres = []
        for (let i = 0; i < menu.count; ++i)
            titres.push(menu.model.get(i).item_)
        return titres
    }

    function choisirDansMenu(menu, index) {
        menu.itemAt(index).triggered()
    }

    // A request of the test's own, followed to its reply: what the frame started before it (a
    // page, a connection, a turn of the event loop) has gone through by then.
    function sentinelle() {
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP("quorvin/sentinelle", query)
        let fini = false
        reply.finished.connect(() => { fini = true })
        tryVerify(() => fini, 10000, "la sentinelle est revenue")
        backend.deleteNetworkReply(reply)
        backend.deleteUrlQuery(query)
    }

    name: "Frame"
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

    function init() {
        fakeServer.reset()
        cadre = createTemporaryObject(cadreComponent, testCase)
        // The frame writes the session of the window it is in; a new frame, a new session.
        SessionCourante.commencer(cadre.Window.window, SessionCourante.serveur)
        backend.setUrlServeur("127.0.0.1", fakeServer.port)
        SessionCourante.dossierPages = Qt.resolvedUrl(".")
        testHost.reset()
    }

    // A frame with a current establishment has opened the channel: let it connect and close
    // it, so that no test sees the last one's connection arrive.
    function cleanup() {
        if (cadre !== null && SessionCourante.defaultEts !== "")
            tryVerify(() => fakeServer.webSocketCount > 0, 10000)
        fakeServer.closeWebSockets()
        tryCompare(fakeServer, "webSocketCount", 0, 10000)
    }

    function test_menuHasTheItemsWithGlyphs() {
        entrer([lycee], pagesStock)
        compare(titresMenu(), ["\uf302 | Galérie", "\uf466 | Stock"])
        verify(cadre.menuMontre)
        tryCompare(champ("colonneMenu"), "width", 135, 10000)
        // The page shown is the current item, found by its document.
        compare(champ("menu").currentIndex, 1)
        compare(pageChargee().objectName, "pageEssai")
    }

    // The current area's title is larger; the longest of them still shows whole.
    function test_theCurrentAreasTitleShowsWhole() {
        entrer([lycee], [{ "label": "Configuration", "qml": "PageEssai.qml", "default": true },
                         { "label": "Stock", "qml": "PageAbsente.qml" }])
        pageChargee()
        const menu = champ("menu")
        tryCompare(champ("colonneMenu"), "width", 135, 10000)
        compare(menu.currentIndex, 0)
        const trouver = item => {
            if (item.text === "Configuration")
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const t = trouver(item.children[i])
                if (t)
                    return t
            }
            return null
        }
        const titre = trouver(menu.itemAtIndex(0))
        verify(titre)
        tryVerify(() => titre.font.weight === Font.DemiBold, 5000)
        verify(!titre.truncated, "the title is cut")
    }

    function test_oneEstablishmentOnePage() {
        entrer([lycee], [{ "label": "Stock", "qml": "PageEssai.qml", "default": true }])
        verify(!cadre.menuMontre)
        compare(champ("colonneMenu").width, 0)
        compare(champ("menu").count, 0)
        const page = pageChargee()
        compare(page.nomLu, "Lycée Moderne Les Flamboyants")
        compare(page.idLu, "ECL1")
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsName, SessionCourante.defaultEtsIndex, SessionCourante.defaultEtsSignature, SessionCourante.storedb],
                ["ECL1", "Lycée Moderne Les Flamboyants", 0, "sig1.png", '{"dossier":"lmf"}'])
        verify(!champ("cptEts").enabled)
        compare(champ("cptAnnee").text, "2025-2026")
        verify(champ("cptAnnee").enabled)
        tryCompare(fakeServer, "webSocketPaths", ["/quorvin_sockets"], 10000)
        verify(!en_attente.running)
    }

    function test_severalEstablishmentsAreChosenFirst() {
        entrer([lycee, groupe, college], pagesStock)
        const choix = champ("choixEts")
        tryCompare(choix, "opened", true, 5000)
        compare(champ("listeChoix").count, 3)
        compare(cadre.ui_loader.status, Loader.Null)
        compare(fakeServer.webSocketPaths.length, 0)

        mouseClick(findChild(cadre, "okChoix"))
        tryCompare(choix, "visible", false, 5000)
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsIndex, SessionCourante.storedb], ["ECL1", 0, '{"dossier":"lmf"}'])
        compare(champ("cptEts").text, "Lycée Moderne Les Flamboyants")
        verify(champ("cptEts").enabled)
        compare(champ("menuEts").count, 3)
        compare(pageChargee().objectName, "pageEssai")
        compare(champ("menu").currentIndex, 1)
        tryCompare(fakeServer.webSocketPaths, "length", 1, 10000)
    }

    function test_choosingAnotherRowOfThePopup() {
        entrer([lycee, groupe], pagesStock)
        tryCompare(champ("choixEts"), "opened", true, 5000)
        const listeChoix = champ("listeChoix")
        tryVerify(() => listeChoix.itemAtIndex(1) !== null, 5000)
        mouseClick(listeChoix.itemAtIndex(1))
        compare(champ("choixEts").choisi, 1)
        mouseClick(findChild(cadre, "okChoix"))
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsIndex, SessionCourante.defaultEtsLogo, SessionCourante.storedb],
                ["ECL2", 1, "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg", '{"dossier":"gsp"}'])
        // Pages read the session, which the frame writes at once.
        compare([SessionCourante.defaultEtsName, SessionCourante.defaultEtsLogo], ["Groupe Scolaire Les Palmiers", SessionCourante.defaultEtsLogo])
        compare(SessionCourante.contexte(), { "E": "ECL2", "A": "2025-2026", "U": "USR1", "S": '{"dossier":"gsp"}' })
        compare(champ("cptAnnee").text, "2025-2026")
        verify(!champ("cptAnnee").enabled)
    }

    // The popup is answered by the keyboard alone: the arrows move the choice, Enter, keypad
    // Enter or Space takes it.
    function test_theKeyboardChoosesTheEstablishment_data() {
        return [{ tag: "Enter", touches: [Qt.Key_Down, Qt.Key_Return], rang: 1, id: "ECL2" },
                { tag: "keypad Enter", touches: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up, Qt.Key_Enter], rang: 1, id: "ECL2" },
                { tag: "Space", touches: [Qt.Key_Up, Qt.Key_Space], rang: 0, id: "ECL1" },
                { tag: "past the last", touches: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], rang: 2, id: "ECL3" }]
    }
    function test_theKeyboardChoosesTheEstablishment(data) {
        entrer([lycee, groupe, college], pagesStock)
        const choix = champ("choixEts")
        tryCompare(choix, "opened", true, 5000)
        tryVerify(() => champ("listeChoix").activeFocus, 5000)
        for (let i = 0; i < data.touches.length - 1; ++i)
            keyClick(data.touches[i])
        compare(choix.choisi, data.rang)
        keyClick(data.touches[data.touches.length - 1])
        tryCompare(choix, "visible", false, 5000)
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsIndex], [data.id, data.rang])
        compare(pageChargee().objectName, "pageEssai")
    }

    // The establishment's own database comes with it, so that no request pairs one
    // establishment with another's database; the channel stays as it was.
    function test_switchingEstablishmentSwitchesDatabase() {
        entrer([lycee, groupe], pagesStock)
        mouseClick(findChild(cadre, "okChoix"))
        const avant = pageChargee()
        tryCompare(fakeServer.webSocketPaths, "length", 1, 10000)

        choisirDansMenu(champ("menuEts"), 1)
        verify(en_attente.running)
        compare([SessionCourante.defaultEts, SessionCourante.defaultEtsName, SessionCourante.defaultEtsIndex, SessionCourante.storedb],
                ["ECL2", "Groupe Scolaire Les Palmiers", 1, '{"dossier":"gsp"}'])
        compare(SessionCourante.contexte(), { "E": "ECL2", "A": "2025-2026", "U": "USR1", "S": '{"dossier":"gsp"}' })
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item !== avant, 10000)
        compare(pageChargee().idLu, "ECL2")
        verify(!en_attente.running)
        sentinelle()
        compare(fakeServer.webSocketPaths.length, 1)
    }

    function test_choosingTheEstablishmentShownDoesNothing() {
        entrer([lycee, groupe], pagesStock)
        mouseClick(findChild(cadre, "okChoix"))
        const avant = pageChargee()
        choisirDansMenu(champ("menuEts"), 0)
        verify(!en_attente.running)
        sentinelle()
        compare(cadre.ui_loader.item, avant)
    }

    function test_choosingASchoolYear() {
        entrer([lycee], pagesStock)
        const avant = pageChargee()
        choisirDansMenu(champ("menuAnnees"), 1)
        compare(champ("cptAnnee").text, "2024-2025")
        const ecole = SessionCourante.appOptions.user.ecoles[0]
        compare(ecole.annescolaire, { "id": "2024-2025", "periode": "AUCUN" })
        compare(ecole.nom, lycee.nom)
        compare(ecole.ascolairemenu.length, 2)
        compare(SessionCourante.contexte().A, "2024-2025")
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item !== avant, 10000)
    }

    function test_establishmentListChanged_data() {
        return [
            { tag: "moved: found again by id", ecoles: [groupe, lycee], courant: 1, ets: "ECL1", bd: '{"dossier":"lmf"}', actif: true },
            { tag: "gone: the first one", ecoles: [groupe, college], courant: 0, ets: "ECL2", bd: '{"dossier":"gsp"}', actif: true },
            { tag: "one left becomes current", ecoles: [college], courant: 0, ets: "ECL3", bd: '{"dossier":"csm"}', actif: true }
        ]
    }

    function test_establishmentListChanged(data) {
        entrer([lycee, groupe], pagesStock)
        mouseClick(findChild(cadre, "okChoix"))
        const page = pageChargee()
        const user = Object.assign({}, SessionCourante.appOptions.user, { "ecoles": data.ecoles })
        SessionCourante.appOptions = { "user": user }
        cadre.optUserChanged()
        compare([SessionCourante.defaultEtsIndex, SessionCourante.defaultEts, SessionCourante.storedb], [data.courant, data.ets, data.bd])
        compare(champ("cptEts").text, SessionCourante.defaultEtsName)
        compare(champ("cptEts").defaultEtsID, data.ets)
        compare(champ("cptEts").enabled, data.actif)
        compare(champ("menuEts").count, data.ecoles.length)
        sentinelle()
        compare(cadre.ui_loader.item, page)
    }

    function test_establishmentListEmptied() {
        entrer([lycee], pagesStock)
        SessionCourante.appOptions = { "user": Object.assign({}, SessionCourante.appOptions.user, { "ecoles": [] }) }
        cadre.optUserChanged()
        verify(!champ("cptEts").enabled)
        compare(champ("menuEts").count, 0)
    }

    function test_schoolYearSaved() {
        entrer([lycee], pagesStock)
        const ecoles = SessionCourante.appOptions.user.ecoles
        ecoles[0].annescolaire = { "id": "2026-2027" }
        cadre.anneescolaireChanged()
        compare(champ("cptAnnee").text, "2026-2027")
    }

    function test_noEstablishment() {
        entrer([], pagesStock)
        compare(pageChargee().objectName, "pageEssai")
        compare(champ("menu").count, 0)
        compare(SessionCourante.storedb, "bd_quorvin")
        verify(!champ("cptEts").enabled)
        sentinelle()
        compare(fakeServer.webSocketPaths.length, 0)
    }

    function test_establishmentWithoutSchoolYear() {
        entrer([{ "id": "ECL4", "nom": "École Primaire Les Colibris", "bd": '{"dossier":"epc"}' }], pagesStock)
        compare(pageChargee().idLu, "ECL4")
        compare(champ("cptAnnee").text, "")
        verify(!champ("cptAnnee").enabled)
        compare(SessionCourante.storedb, '{"dossier":"epc"}')
    }

    function test_pageAreaNeverBlank_data() {
        return [
            { tag: "no page at all", pages: [], titre: "Bienvenue",
              texte: "Aucune rubrique n'est ouverte à ce compte. Adressez-vous à l'administrateur." },
            { tag: "no default page", pages: [{ "label": "Stock", "qml": "PageEssai.qml" }, { "label": "Galérie", "qml": "PageEssai.qml" }],
              titre: "Bienvenue", texte: "Choisissez une rubrique dans le menu à gauche." },
            { tag: "page this program does not have", pages: [{ "label": "Stock", "qml": "PageAbsente.qml", "default": true }],
              titre: "Page indisponible" },
            { tag: "an address instead of a name", pages: [{ "label": "Stock", "qml": "https://127.0.0.1:1/PageEssai.qml", "default": true }],
              titre: "Page indisponible" },
            { tag: "a path instead of a name", pages: [{ "label": "Stock", "qml": "../qml/PageEssai.qml", "default": true }],
              titre: "Page indisponible" }
        ]
    }

    function test_pageAreaNeverBlank(data) {
        entrer([lycee], data.pages)
        const avisCarte = findChild(cadre, "avisPage")
        tryVerify(() => avisCarte.visible, 5000)
        compare(findChild(cadre, "avisTitre").text, data.titre)
        if (data.texte !== undefined)
            compare(avis(), data.texte)
        compare(cadre.ui_loader.status, Loader.Null)
        compare(cadre.getUrlPage().toString(), "")
        verify(!en_attente.running)
    }

    function test_menuItemOpensItsPage() {
        entrer([lycee], pagesStock)
        pageChargee()
        const menu = champ("menu")
        tryCompare(champ("colonneMenu"), "width", 135, 10000)
        mouseClick(menu.itemAtIndex(0))
        compare(menu.currentIndex, 0)
        tryVerify(() => findChild(cadre, "avisPage").visible, 5000)
        compare(findChild(cadre, "avisTitre").text, "Page indisponible")
        mouseClick(menu.itemAtIndex(1))
        compare(pageChargee().objectName, "pageEssai")
        verify(!findChild(cadre, "avisPage").visible)
    }

    // A user who left his default page (a teacher gone to the messages) comes back to it
    // through its own item, current whenever that page shows.
    function test_defaultPageHasAnItemToComeBackTo_data() {
        return [
            { tag: "teacher", pages: [{ "label": "Enseignant", "qml": "PageEssai.qml", "default": true },
                                      { "label": "Discussion", "qml": "Ui_Message.qml" }],
              titres: ["\uf51c | Enseignant", "\uf086 | Discussion"], defaut: 0, autre: 1 },
            { tag: "management, after another item", pages: [{ "label": "Discussion", "qml": "Ui_Message.qml" },
                                                             { "label": "Back Office", "qml": "PageVide.qml" },
                                                             { "label": "Direction", "qml": "PageEssai.qml", "default": true }],
              titres: ["\uf086 | Discussion", "\uf19c | Direction"], defaut: 1, autre: 0 }
        ]
    }

    function test_defaultPageHasAnItemToComeBackTo(data) {
        entrer([lycee], data.pages)
        compare(titresMenu(), data.titres)
        compare(pageChargee().objectName, "pageEssai")
        const menu = champ("menu")
        compare(menu.currentIndex, data.defaut)
        tryCompare(champ("colonneMenu"), "width", 135, 10000)
        mouseClick(menu.itemAtIndex(data.autre))
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item.objectName === "messagerie", 10000)
        mouseClick(menu.itemAtIndex(data.defaut))
        compare(menu.currentIndex, data.defaut)
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item.objectName === "pageEssai", 10000)
    }

    function test_parentEntryNamesNoDocument() {
        entrer([lycee], [{ "label": "Parent", "qml": "PageEssai.qml", "default": true }, { "label": "Stock", "qml": "PageEssai.qml" }])
        compare(champ("menu").model.get(0).qml, "--PageEssai.qml")
        tryVerify(() => cadre.ui_loader.status === Loader.Ready, 10000)
        tryCompare(champ("colonneMenu"), "width", 135, 10000)
        mouseClick(champ("menu").itemAtIndex(0))
        tryVerify(() => findChild(cadre, "avisPage").visible, 5000)
        compare(findChild(cadre, "avisTitre").text, "Page indisponible")
    }

    function test_reloadGlyphReloadsThePage() {
        entrer([lycee], pagesStock)
        const avant = pageChargee()
        mouseClick(findChild(cadre, "recharger"))
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item !== avant, 10000)
    }

    function test_sharingATimetable() {
        entrer([lycee], [{ "label": "Stock", "qml": "PageEssai.qml", "default": true }, { "label": "Discussion", "qml": "Ui_Message.qml" }])
        pageChargee()
        cadre.emploiDuTempsAuxParents("/tmp/emploi.pdf")
        tryVerify(() => cadre.ui_loader.item !== null && cadre.ui_loader.item.objectName === "messagerie", 10000)
        compare(cadre.ui_loader.item.partage_emploidutemps, "/tmp/emploi.pdf")
        compare(champ("menu").currentIndex, 1)
    }

    function test_sharingWithoutMessagingChangesNothing() {
        entrer([lycee], pagesStock)
        const page = pageChargee()
        cadre.emploiDuTempsAuxParents("/tmp/emploi.pdf")
        sentinelle()
        compare(cadre.ui_loader.item, page)
        compare(champ("menu").currentIndex, 1)
    }

    // The update check runs on the login page, before the work frame is there.
    function test_updateGlyph() {
        cadre.mise_a_jour = true
        appWin.url_for_update = "https://example.invalid/maj"
        entrer([lycee], pagesStock)
        const glyphe = findChild(cadre, "btn_mise_a_jour")
        verify(glyphe.visible)
        compare(glyphe.url, "https://example.invalid/maj")
        cadre.mise_a_jour = false
        verify(!glyphe.visible)
    }

    // Until the first login the frame holds the login page alone.
    function test_workFrameComesWithTheFirstLogin() {
        compare(cadre.ui_loader, null)
        compare(cadre.cptEts, null)
        compare(cadre.getUrlPage(), "")
        // The frame's picture, hidden under the login page's own, waits for the work frame.
        const fond = champ("fondCadre")
        compare(String(fond.source), "")
        entrer([lycee], pagesStock)
        verify(cadre.ui_loader !== null)
        compare(cadre.cptEts.text, "Lycée Moderne Les Flamboyants")
        verify(String(fond.source).endsWith("icones/720843.jpg"))
        tryCompare(fond, "status", Image.Ready, 5000)
    }

    function test_menuColumnFoldsAndStaysAsTheUserLeftIt() {
        entrer([lycee], pagesStock)
        const colonne = champ("colonneMenu")
        tryCompare(colonne, "width", 135, 10000)
        cadre.width = 600
        tryCompare(colonne, "width", 30, 10000)
        mouseClick(findChild(cadre, "plier"))
        tryCompare(colonne, "width", 135, 10000)
        cadre.width = 500
        sentinelle()
        compare(cadre.menuPlie, false)
    }
}

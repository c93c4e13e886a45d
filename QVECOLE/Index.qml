import QtQuick
import QVECOLE
import "js/session.js" as Session
import "js/valeurs.js" as Valeurs

// The frame: the login page first, then the work frame (CadreTravail.qml: the menu of work
// areas, the top bar and the page loader), made at the first login. It keeps the session
// (user, current establishment and school year) in SessionCourante, its one home, written
// only while this frame's window holds it.
Item {
    id: cadre

    // The menu column's colour.
    property color bgcolor: Qt.lighter("#272727", 1.2)

    // --- Login lock-out ---
    property int echecs_de_cnx: 0
    property int attente_nbre: 0
    property int attente_apres_tentative: 30

    property alias ui_login: ui_login
    // The page loader and the establishment button of the work frame, there from the first
    // login on (null before).
    readonly property Item ui_loader: travailFait() ? travailFait().ui_loader : null
    readonly property Item cptEts: travailFait() ? travailFait().cptEts : null
    // Whether the update glyph shows; the update check may set it before the work frame is made.
    property bool mise_a_jour: false

    // The page and menu index remembered while the user chooses an establishment.
    property string pageRetenue: ""
    property var indexRetenu: 0
    // The menu column: shown after a login with several pages; its width follows the frame
    // until the user folds or unfolds it.
    property bool menuMontre: false
    property bool menuPlie: width <= 659

    signal optUserChanged()
    signal anneescolaireChanged()
    signal emploiDuTempsAuxParents(string urlpdf)

    // --- Navigation ---

    // The work frame, made on first need: the login page shows sooner without it.
    function travail() {
        if (chargeurTravail.item === null)
            chargeurTravail.setSource(Qt.resolvedUrl("CadreTravail.qml"), { "cadre": cadre })
        return chargeurTravail.item
    }

    // The work frame if it is made already, else null.
    function travailFait() {
        return chargeurTravail.item
    }

    // Writes the session, when this frame's window holds it.
    function ecrire(valeurs) {
        return SessionCourante.ecrire(cadre.Window.window, valeurs)
    }

    // Appends one menu entry per page with a glyph, in the server's order.
    function onLoadpage(url_page) {
        const menuModel = travail().menuModel
        for (const entree of Session.entreesMenu(SessionCourante.appOptions.user.pages))
            menuModel.append(entree)
    }

    function getUrlPage() {
        const t = travailFait()
        return t ? t.ui_loader.source : ""
    }

    // Reloads a page once the caller's handler has ended, so that it reads the session the
    // handler has just set.
    function resetApp(page) {
        rechargement.page = page
        rechargement.restart()
    }

    function indexMenuDe(qml) {
        const menuModel = travail().menuModel
        const entrees = []
        for (let i = 0; i < menuModel.count; ++i)
            entrees.push({ "qml": menuModel.get(i).qml })
        return Session.indexDuDocument(entrees, qml)
    }

    function remplirMenu() {
        travail().menuModel.clear()
        onLoadpage("")
    }

    // Makes the establishment at that position current, its database with it.
    function rendreCourant(index) {
        const e = Session.etablissement(SessionCourante.appOptions.user.ecoles, index)
        if (e === null || !ecrire(e))
            return false
        const bouton = travail().cptEts
        bouton.text = e.defaultEtsName
        bouton.defaultEtsID = e.defaultEts
        bouton.defaultEtsIndex = e.defaultEtsIndex
        return true
    }

    function ecoleCourante() {
        return SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex]
    }

    function montrerAnnees() {
        const t = travail()
        const ecole = ecoleCourante()
        t.menuAnnees.annees = Session.anneesDe(ecole)
        t.cptAnnee.enabled = t.menuAnnees.annees.length >= 2
        t.cptAnnee.text = Session.anneeDe(ecole)
    }

    function ouvrirPage(page, index) {
        const t = travail()
        if (menuMontre)
            t.menu.currentIndex = indexMenuDe(page)
        t.ui_loader.clear()
        t.ui_loader.setSource(page, {})
    }

    // After a login: the establishment, the menu, the default page and the channel.
    function apresConnexion(p, idx) {
        const t = travail()
        const user = SessionCourante.appOptions.user
        menuMontre = Session.menuVisible(user)
        const ecoles = user.ecoles
        t.menuEts.ecoles = ecoles
        if (ecoles.length >= 2) {
            t.cptEts.enabled = true
            t.modeleChoix.clear()
            for (const e of ecoles)
                t.modeleChoix.append({ "nom": Valeurs.texte(e.nom), "logo": Valeurs.texte(e.logo) })
            if (p !== "") {
                pageRetenue = p
                indexRetenu = idx
            }
            t.choixEts.open()
        } else if (ecoles.length === 1) {
            t.cptEts.enabled = false
            rendreCourant(0)
            t.menuModel.clear()
            if (menuMontre)
                onLoadpage(p)
            montrerAnnees()
            ouvrirPage(p, idx)
            coquille.serveur.connectToWebsocket("quorvin")
        } else {
            t.cptEts.enabled = false
            t.ui_loader.clear()
            t.ui_loader.setSource(p, {})
        }
        vue.currentIndex = 1
    }

    function confirmerEtablissement(index) {
        rendreCourant(index)
        remplirMenu()
        if (pageRetenue !== "")
            ouvrirPage(pageRetenue, indexRetenu)
        montrerAnnees()
        coquille.serveur.connectToWebsocket("quorvin")
        travail().choixEts.close()
        pageRetenue = ""
        indexRetenu = 0
    }

    // The top bar's establishment menu: another establishment becomes current, with its own
    // database, and the page shown is reloaded for it.
    function changerEtablissement(index) {
        if (index === SessionCourante.defaultEtsIndex && travail().cptEts.text === SessionCourante.defaultEtsName)
            return
        if (Session.etablissement(SessionCourante.appOptions.user.ecoles, index) === null)
            return
        if (!rendreCourant(index))
            return
        coquille.attente.running = true
        resetApp(getUrlPage())
        montrerAnnees()
    }

    function changerAnnee(annee) {
        const cptAnnee = travail().cptAnnee
        if (!Valeurs.estObjet(annee) || Valeurs.texte(annee.id) === cptAnnee.text)
            return
        const options = SessionCourante.appOptions
        const user = Object.assign({}, options.user)
        user.ecoles = Session.avecAnnee(user.ecoles, SessionCourante.defaultEtsIndex, annee)
        if (!ecrire({ "appOptions": Object.assign({}, options, { "user": user }) }))
            return
        coquille.attente.running = true
        cptAnnee.text = Valeurs.texte(annee.id)
        resetApp(getUrlPage())
    }

    function ouvrirEntree(index) {
        const t = travail()
        t.menu.currentIndex = index
        t.ui_loader.setSource(t.menuModel.get(index).qml, {})
    }

    onOptUserChanged: {
        const t = travail()
        const ecoles = SessionCourante.appOptions.user.ecoles
        t.menuEts.ecoles = ecoles
        if (ecoles.length >= 1)
            rendreCourant(Session.indexParId(ecoles, SessionCourante.defaultEts))
        t.cptEts.text = SessionCourante.defaultEtsName
        t.cptEts.enabled = ecoles.length >= 1
        if (ecoles.length >= 1)
            montrerAnnees()
    }

    onAnneescolaireChanged: travail().cptAnnee.text = Session.anneeDe(ecoleCourante())

    onEmploiDuTempsAuxParents: (urlpdf) => {
        const index = indexMenuDe("Ui_Message.qml")
        if (index < 0)
            return
        const t = travail()
        t.menu.currentIndex = index
        t.ui_loader.setSource("Ui_Message.qml", { "partage_emploidutemps": urlpdf })
    }

    // --- Names other documents reach (kept as they are): the session's helpers ---
    function lstClasses(load) { return SessionCourante.lstClasses(load) }
    function lstMatieres(load) { return SessionCourante.lstMatieres(load) }
    function lstNiveauClasses(filtre) { return SessionCourante.lstNiveauClasses(filtre) }
    function toutesLesMatieres(niv) { return SessionCourante.toutesLesMatieres(niv) }
    function lstEnseignants(load) { return SessionCourante.lstEnseignants(load) }
    function getEnseignant(parametre) { return SessionCourante.getEnseignant(parametre) }
    function lstEtablissements() { return SessionCourante.lstEtablissements() }
    function testAdresseIP() { return SessionCourante.testAdresseIP() }
    function sendToPrinter(html, params_page) { SessionCourante.sendToPrinter(html, params_page) }
    function addDatasRow(theModel, datasArray) { SessionCourante.addDatasRow(theModel, datasArray) }
    function addINTO_2(msg) { SessionCourante.addINTO_2(msg) }
    function colorNote(n) { return SessionCourante.colorNote(n) }
    function colorMoyenne(n) { return SessionCourante.colorMoyenne(n) }
    function calculeMoyG(tNote) { return SessionCourante.calculeMoyG(tNote) }

    Coquille { id: coquille }

    // What pages ask of the frame, while this frame's window holds the session.
    Connections {
        target: SessionCourante
        enabled: SessionCourante.estA(cadre.Window.window)
        function onOptionsRemplacees(options) {
            cadre.ecrire({ "appOptions": options })
        }
        function onOptUserChanged() {
            cadre.optUserChanged()
        }
        function onAnneescolaireChanged() {
            cadre.anneescolaireChanged()
        }
    }

    Timer {
        id: rechargement

        property string page: ""

        interval: 0
        onTriggered: {
            const chargeur = cadre.travail().ui_loader
            chargeur.clear()
            chargeur.setSource(page, {})
        }
    }

    // Hidden under the login page, which has a picture of its own: decoded for the work frame.
    Image {
        objectName: "fondCadre"
        anchors.fill: parent
        source: vue.currentIndex === 1 ? "icones/720843.jpg" : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize { width: 1024; height: 1024 }
    }

    // The two pages: the login page, then the work frame; one shows at a time.
    Item {
        id: vue
        objectName: "vue"

        property int currentIndex: 0

        anchors.fill: parent

        Login {
            id: ui_login
            objectName: "ui_login"
            anchors.fill: parent
            visible: vue.currentIndex === 0
            cadre: cadre
            onLoadpage: (p, idx) => cadre.apresConnexion(p, idx)
        }

        Loader {
            id: chargeurTravail
            objectName: "chargeurTravail"
            anchors.fill: parent
            visible: vue.currentIndex === 1
        }
    }
}

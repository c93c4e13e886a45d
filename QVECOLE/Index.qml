import QtQuick
import QVECOLE
import "js/cadre.js" as Cadre
import "js/session.js" as Session
import "js/valeurs.js" as Valeurs

// The frame: the session (user, current establishment and school year), the login page
// first, then the work frame (CadreTravail.qml: the menu of work areas, the top bar and the
// page loader), made at the first login.
Item {
    id: cadre

    // --- Session ---
    property var appOptions: Session.sessionVide()
    property string defaultEts: ""
    property string defaultEtsName: ""
    property int defaultEtsIndex: 0
    property string defaultEtsLogo: ""
    property string defaultEtsSignature: ""
    property string storedb: Session.bdInitiale

    // --- Looks shared with the work areas ---
    property color bgcolor: Qt.lighter("#272727", 1.2)
    property string bgcolorSecondaire: "#ececec"
    property real flouBG: 0.53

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
    // Where the page loader finds the work areas' documents (tests point it at theirs).
    property url dossierPages: Qt.resolvedUrl(".")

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

    // Appends one menu entry per page with a glyph, in the server's order.
    function onLoadpage(url_page) {
        const menuModel = travail().menuModel
        for (const entree of Session.entreesMenu(appOptions.user.pages))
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
        const e = Session.etablissement(appOptions.user.ecoles, index)
        if (e === null)
            return false
        defaultEts = e.defaultEts
        defaultEtsName = e.defaultEtsName
        defaultEtsIndex = e.defaultEtsIndex
        defaultEtsLogo = e.defaultEtsLogo
        defaultEtsSignature = e.defaultEtsSignature
        storedb = e.storedb
        const bouton = travail().cptEts
        bouton.text = defaultEtsName
        bouton.defaultEtsID = defaultEts
        bouton.defaultEtsIndex = defaultEtsIndex
        return true
    }

    function ecoleCourante() {
        return appOptions.user.ecoles[defaultEtsIndex]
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
        const user = appOptions.user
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
        if (index === defaultEtsIndex && travail().cptEts.text === defaultEtsName)
            return
        if (Session.etablissement(appOptions.user.ecoles, index) === null)
            return
        coquille.attente.running = true
        rendreCourant(index)
        resetApp(getUrlPage())
        montrerAnnees()
    }

    function changerAnnee(annee) {
        const cptAnnee = travail().cptAnnee
        if (!Valeurs.estObjet(annee) || Valeurs.texte(annee.id) === cptAnnee.text)
            return
        coquille.attente.running = true
        cptAnnee.text = Valeurs.texte(annee.id)
        const user = Object.assign({}, appOptions.user)
        user.ecoles = Session.avecAnnee(user.ecoles, defaultEtsIndex, annee)
        appOptions = Object.assign({}, appOptions, { "user": user })
        resetApp(getUrlPage())
    }

    function ouvrirEntree(index) {
        const t = travail()
        t.menu.currentIndex = index
        t.ui_loader.setSource(t.menuModel.get(index).qml, {})
    }

    onOptUserChanged: {
        const t = travail()
        const ecoles = appOptions.user.ecoles
        t.menuEts.ecoles = ecoles
        if (ecoles.length >= 1)
            rendreCourant(Session.indexParId(ecoles, defaultEts))
        t.cptEts.text = defaultEtsName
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

    // --- Helpers of the work areas: shared lists, printing, model fillers, mark colours ---

    // The context every request carries.
    function contexte() {
        return Cadre.contexte(appOptions, defaultEts, defaultEtsIndex, storedb)
    }
    function lstClasses(load) {
        return Cadre.demander(coquille.serveur, "lstClasses", contexte(), load)
    }
    function lstMatieres(load) {
        return Cadre.demander(coquille.serveur, "lstMatieres", contexte(), load)
    }
    function lstNiveauClasses(filtre) {
        return Cadre.demander(coquille.serveur, "lstNiveauClasses", contexte(), filtre)
    }
    function toutesLesMatieres(niv) {
        return Cadre.demander(coquille.serveur, "toutesLesMatieres", contexte(), niv)
    }
    function lstEnseignants(load) {
        return Cadre.demander(coquille.serveur, "lstEnseignants", contexte(), load)
    }
    function getEnseignant(parametre) {
        return Cadre.demander(coquille.serveur, "getEnseignant", contexte(), parametre)
    }
    function lstEtablissements() {
        return Cadre.demander(coquille.serveur, "lstEtablissements", contexte())
    }
    // The server's reachability test, shared by the login page, the main window and the
    // messaging page.
    function testAdresseIP() {
        return coquille.serveur.requeteGET(coquille.serveur.urlServeur())
    }
    function sendToPrinter(html, params_page) {
        const envoi = Cadre.imprimer(coquille.serveur, html, params_page, contexte().U)
        SessionCourante.binaryFromServer(envoi.reply, Cadre.cleImpression(params_page), null, null, envoi.corps)
        coquille.attente.running = true
    }

    function addDatasRow(theModel, datasArray) {
        Cadre.addDatasRow(theModel, datasArray)
    }
    function addINTO_2(msg) {
        Cadre.addINTO_2(msg)
    }
    function colorNote(n) {
        return Cadre.colorNote(n)
    }
    function colorMoyenne(n) {
        return Cadre.colorMoyenne(n)
    }
    function calculeMoyG(tNote) {
        return Cadre.calculeMoyG(tNote)
    }

    Coquille { id: coquille }

    // The session as pages read it, written from here at login and on each change.
    Binding { target: SessionCourante; property: "appOptions"; value: cadre.appOptions }
    Binding { target: SessionCourante; property: "storedb"; value: cadre.storedb }
    Binding { target: SessionCourante; property: "defaultEts"; value: cadre.defaultEts }
    Binding { target: SessionCourante; property: "defaultEtsName"; value: cadre.defaultEtsName }
    Binding { target: SessionCourante; property: "defaultEtsIndex"; value: cadre.defaultEtsIndex }
    Binding { target: SessionCourante; property: "defaultEtsLogo"; value: cadre.defaultEtsLogo }
    Binding { target: SessionCourante; property: "defaultEtsSignature"; value: cadre.defaultEtsSignature }
    Binding { target: SessionCourante; property: "bgcolorSecondaire"; value: cadre.bgcolorSecondaire }
    Binding { target: SessionCourante; property: "flouBG"; value: cadre.flouBG }
    Binding { target: SessionCourante; property: "dossierPages"; value: cadre.dossierPages }
    Connections {
        target: SessionCourante
        function onOptionsRemplacees(options) {
            cadre.appOptions = options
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

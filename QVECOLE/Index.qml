import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/cadre.js" as Cadre
import "js/session.js" as Session

// The frame: the session (user, current establishment and school year), the login page
// first, then the menu of work areas, the top bar and the page loader.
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
    property alias ui_loader: ui_loader
    property alias cptEts: cptEts
    property alias mise_a_jour: btn_mise_a_jour.montre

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

    // A menu item: glyph and title on a band, orange while current, a bar that widens under
    // the pointer.
    component ItemMenu: Item {
        id: item

        property bool courant: false
        property string glyphe: ""
        property string titre: ""

        signal clicked()

        height: 32

        Rectangle {
            id: bande
            width: parent.width
            height: 31
            color: item.courant ? "orange" : "transparent"

            Behavior on color { ColorAnimation { duration: 1000 } }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: 30
                    text: item.glyphe
                    horizontalAlignment: Text.AlignHCenter
                    font { family: webfont.name; pixelSize: item.courant ? 16 : 14; weight: item.courant ? Font.DemiBold : Font.Normal }
                    color: survol.hovered ? "#23a8f2" : "white"
                }
                Text {
                    width: item.width - 34
                    text: item.titre
                    elide: Text.ElideRight
                    font { pixelSize: item.courant ? 14 : 12; weight: item.courant ? Font.DemiBold : Font.Normal }
                    color: "white"
                }
            }
        }
        Rectangle {
            anchors.top: bande.bottom
            height: 2
            width: survol.hovered ? item.width : 20
            color: survol.hovered ? "#23a8f2" : "transparent"

            Behavior on width { NumberAnimation { duration: 500 } }
        }
        HoverHandler {
            id: survol
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: item.clicked()
        }
    }

    // The establishment and school-year buttons of the top bar.
    component BoutonBarre: Button {
        id: bouton

        property bool centre: false

        flat: true
        leftPadding: 5
        rightPadding: 5
        opacity: enabled ? 1 : 0.3
        background: Item {}
        contentItem: Text {
            text: bouton.text
            elide: Text.ElideRight
            horizontalAlignment: bouton.centre ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: bouton.pressed ? "black" : "white"
            font { pixelSize: 11; weight: Font.DemiBold }
        }
        HoverHandler {
            cursorShape: bouton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    // The reload and update glyphs of the top bar.
    component GlypheBarre: Text {
        id: glyphe

        signal clicked()

        Layout.preferredWidth: 30
        Layout.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font { family: webfont.name; pixelSize: 12; bold: true }
        opacity: survolGlyphe.hovered ? 0.8 : 1

        HoverHandler {
            id: survolGlyphe
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: glyphe.clicked()
        }
    }

    // --- Navigation ---

    // Appends one menu entry per page with a glyph, in the server's order.
    function onLoadpage(url_page) {
        for (const entree of Session.entreesMenu(appOptions.user.pages))
            menuModel.append(entree)
    }

    function getUrlPage() {
        return ui_loader.source
    }

    // Reloads a page once the caller's handler has ended, so that it reads the session the
    // handler has just set.
    function resetApp(page) {
        rechargement.page = page
        rechargement.restart()
    }

    function indexMenuDe(qml) {
        const entrees = []
        for (let i = 0; i < menuModel.count; ++i)
            entrees.push({ "qml": menuModel.get(i).qml })
        return Session.indexDuDocument(entrees, qml)
    }

    function remplirMenu() {
        menuModel.clear()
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
        cptEts.text = defaultEtsName
        cptEts.defaultEtsID = defaultEts
        cptEts.defaultEtsIndex = defaultEtsIndex
        return true
    }

    function ecoleCourante() {
        return appOptions.user.ecoles[defaultEtsIndex]
    }

    function montrerAnnees() {
        const ecole = ecoleCourante()
        menuAnnees.annees = Session.anneesDe(ecole)
        cptAnnee.enabled = menuAnnees.annees.length >= 2
        cptAnnee.text = Session.anneeDe(ecole)
    }

    function ouvrirPage(page, index) {
        if (menuMontre)
            menu.currentIndex = indexMenuDe(page)
        ui_loader.clear()
        ui_loader.setSource(page, {})
    }

    // After a login: the establishment, the menu, the default page and the channel.
    function apresConnexion(p, idx) {
        const user = appOptions.user
        menuMontre = Session.menuVisible(user)
        const ecoles = user.ecoles
        menuEts.ecoles = ecoles
        if (ecoles.length >= 2) {
            cptEts.enabled = true
            modeleChoix.clear()
            for (const e of ecoles)
                modeleChoix.append({ "nom": Session.texte(e.nom), "logo": Session.texte(e.logo) })
            if (p !== "") {
                pageRetenue = p
                indexRetenu = idx
            }
            choixEts.open()
        } else if (ecoles.length === 1) {
            cptEts.enabled = false
            rendreCourant(0)
            menuModel.clear()
            if (menuMontre)
                onLoadpage(p)
            montrerAnnees()
            ouvrirPage(p, idx)
            backend.connectToWebsocket("quorvin")
        } else {
            cptEts.enabled = false
            ui_loader.clear()
            ui_loader.setSource(p, {})
        }
        vue.currentIndex = 1
    }

    function confirmerEtablissement(index) {
        rendreCourant(index)
        remplirMenu()
        if (pageRetenue !== "")
            ouvrirPage(pageRetenue, indexRetenu)
        montrerAnnees()
        backend.connectToWebsocket("quorvin")
        choixEts.close()
        pageRetenue = ""
        indexRetenu = 0
    }

    // The top bar's establishment menu: another establishment becomes current, with its own
    // database, and the page shown is reloaded for it.
    function changerEtablissement(index) {
        if (index === defaultEtsIndex && cptEts.text === defaultEtsName)
            return
        if (Session.etablissement(appOptions.user.ecoles, index) === null)
            return
        en_attente.running = true
        rendreCourant(index)
        resetApp(getUrlPage())
        montrerAnnees()
    }

    function changerAnnee(annee) {
        if (!Session.estObjet(annee) || Session.texte(annee.id) === cptAnnee.text)
            return
        en_attente.running = true
        cptAnnee.text = Session.texte(annee.id)
        const user = Object.assign({}, appOptions.user)
        user.ecoles = Session.avecAnnee(user.ecoles, defaultEtsIndex, annee)
        appOptions = Object.assign({}, appOptions, { "user": user })
        resetApp(getUrlPage())
    }

    function ouvrirEntree(index) {
        menu.currentIndex = index
        ui_loader.setSource(menuModel.get(index).qml, {})
    }

    onOptUserChanged: {
        const ecoles = appOptions.user.ecoles
        menuEts.ecoles = ecoles
        if (ecoles.length >= 1)
            rendreCourant(Session.indexParId(ecoles, defaultEts))
        cptEts.text = defaultEtsName
        cptEts.enabled = ecoles.length >= 1
        if (ecoles.length >= 1)
            montrerAnnees()
    }

    onAnneescolaireChanged: cptAnnee.text = Session.anneeDe(ecoleCourante())

    onEmploiDuTempsAuxParents: (urlpdf) => {
        const index = indexMenuDe("Ui_Message.qml")
        if (index < 0)
            return
        menu.currentIndex = index
        ui_loader.setSource("Ui_Message.qml", { "partage_emploidutemps": urlpdf })
    }

    // --- Helpers of the work areas: shared lists, printing, model fillers, mark colours ---

    // The context every request carries.
    function contexte() {
        return Cadre.contexte(appOptions, defaultEts, defaultEtsIndex, storedb)
    }
    function lstClasses(load) {
        return Cadre.demander(backend, "lstClasses", contexte(), load)
    }
    function lstMatieres(load) {
        return Cadre.demander(backend, "lstMatieres", contexte(), load)
    }
    function lstNiveauClasses(filtre) {
        return Cadre.demander(backend, "lstNiveauClasses", contexte(), filtre)
    }
    function toutesLesMatieres(niv) {
        return Cadre.demander(backend, "toutesLesMatieres", contexte(), niv)
    }
    function lstEnseignants(load) {
        return Cadre.demander(backend, "lstEnseignants", contexte(), load)
    }
    function getEnseignant(parametre) {
        return Cadre.demander(backend, "getEnseignant", contexte(), parametre)
    }
    function lstEtablissements() {
        return Cadre.demander(backend, "lstEtablissements", contexte())
    }
    // The server's reachability test, shared by the login page, the main window and the
    // messaging page.
    function testAdresseIP() {
        return backend.requeteGET(backend.urlServeur())
    }
    function sendToPrinter(html, params_page) {
        const envoi = Cadre.imprimer(backend, html, params_page, contexte().U)
        appWin.binaryFromServer(envoi.reply, Cadre.cleImpression(params_page), null, null, envoi.corps)
        en_attente.running = true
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

    Timer {
        id: rechargement

        property string page: ""

        interval: 0
        onTriggered: {
            ui_loader.clear()
            ui_loader.setSource(page, {})
        }
    }

    Image {
        anchors.fill: parent
        source: "icones/720843.jpg"
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize { width: 1024; height: 1024 }
    }

    StackLayout {
        id: vue
        objectName: "vue"
        anchors.fill: parent
        currentIndex: 0

        Login {
            id: ui_login
            objectName: "ui_login"
            cadre: cadre
            onLoadpage: (p, idx) => cadre.apresConnexion(p, idx)
        }

        RowLayout {
            id: travail
            objectName: "travail"
            spacing: 0

            Rectangle {
                id: colonneMenu
                objectName: "colonneMenu"
                Layout.fillHeight: true
                Layout.preferredWidth: !cadre.menuMontre ? 0 : (cadre.menuPlie ? 30 : 135)
                color: cadre.bgcolor
                clip: true

                Behavior on Layout.preferredWidth { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }

                Text {
                    id: hamburger
                    objectName: "plier"
                    x: 8
                    width: 30
                    height: 30
                    text: "\uf0c9"
                    font { family: webfont.name; pixelSize: 13; weight: plier.pressed ? Font.DemiBold : Font.Normal }
                    color: plier.pressed ? "orange" : "white"
                    verticalAlignment: Text.AlignVCenter

                    TapHandler {
                        id: plier
                        onTapped: cadre.menuPlie = !cadre.menuPlie
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                ListView {
                    id: menu
                    objectName: "menu"
                    anchors { fill: parent; topMargin: 35 }
                    boundsBehavior: Flickable.StopAtBounds
                    currentIndex: -1
                    clip: true
                    model: ListModel {
                        id: menuModel
                    }
                    delegate: ItemMenu {
                        width: menu.width
                        courant: ListView.isCurrentItem
                        glyphe: Session.glypheDe(model.item_)
                        titre: Session.titreDe(model.item_)
                        onClicked: {
                            forceActiveFocus()
                            cadre.ouvrirEntree(index)
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                Rectangle {
                    id: barre
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    color: "#23a8f2"

                    RowLayout {
                        anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                        spacing: 5

                        BoutonBarre {
                            id: cptEts
                            objectName: "cptEts"

                            property string defaultEtsID: ""
                            property int defaultEtsIndex: 0

                            Layout.maximumWidth: 200
                            enabled: false
                            onClicked: {
                                if (menuEts.ecoles.length >= 2)
                                    menuEts.popup(cptEts, 0, cptEts.height)
                            }

                            Menu {
                                id: menuEts
                                objectName: "menuEts"

                                property var ecoles: []

                                width: 300

                                Instantiator {
                                    model: menuEts.ecoles
                                    delegate: MenuItem {
                                        required property var modelData
                                        required property int index
                                        contentItem: Text {
                                            text: Session.texte(modelData.nom)
                                            font.pixelSize: 11
                                            wrapMode: Text.Wrap
                                        }
                                        onTriggered: cadre.changerEtablissement(index)
                                    }
                                    onObjectAdded: (index, object) => menuEts.insertItem(index, object)
                                    onObjectRemoved: (index, object) => menuEts.removeItem(object)
                                }
                            }
                        }

                        Text {
                            text: "|"
                            color: "white"
                            font.bold: true
                        }

                        BoutonBarre {
                            id: cptAnnee
                            objectName: "cptAnnee"
                            enabled: false
                            centre: true
                            onClicked: {
                                if (menuAnnees.annees.length >= 2)
                                    menuAnnees.popup(cptAnnee, 0, cptAnnee.height)
                            }

                            Menu {
                                id: menuAnnees
                                objectName: "menuAnnees"

                                property var annees: []

                                width: cptAnnee.width + 10

                                Instantiator {
                                    model: menuAnnees.annees
                                    delegate: MenuItem {
                                        required property var modelData
                                        text: Session.texte(modelData.id)
                                        onTriggered: cadre.changerAnnee(modelData)
                                    }
                                    onObjectAdded: (index, object) => menuAnnees.insertItem(index, object)
                                    onObjectRemoved: (index, object) => menuAnnees.removeItem(object)
                                }
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        GlypheBarre {
                            objectName: "recharger"
                            text: "\uf2f1"
                            onClicked: cadre.resetApp(cadre.getUrlPage())
                        }

                        GlypheBarre {
                            id: btn_mise_a_jour
                            objectName: "btn_mise_a_jour"

                            property bool montre: false
                            property string url: appWin.url_for_update

                            visible: montre
                            text: "\uf019"
                            onClicked: {
                                if (url !== "")
                                    backend.onTelechargerRequest(url)
                            }
                        }
                    }
                }

                ChargeurPage {
                    id: ui_loader
                    objectName: "ui_loader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    aucunePage: cadre.menuMontre && menuModel.count > 0
                                ? "Choisissez une rubrique dans le menu à gauche."
                                : "Aucune rubrique n'est ouverte à ce compte. Adressez-vous à l'administrateur."
                }
            }
        }
    }

    // The choice of an establishment after a login that gives several.
    Popup {
        id: choixEts
        objectName: "choixEts"

        property int choisi: 0

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        onOpened: choisi = 0

        background: Rectangle {
            border.color: "lightgray"

            Image {
                anchors.fill: parent
                source: "icones/720843.jpg"
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }

        Rectangle {
            id: carte
            anchors.centerIn: parent
            width: choixEts.width > 450 ? 450 : choixEts.width * 0.85
            height: choixEts.height > 450 ? 450 : choixEts.height * 0.85
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.9)

            ColumnLayout {
                anchors { fill: parent; margins: 10 }
                spacing: 6

                Text {
                    text: "ETABLISSEMENT?"
                    color: "#1aa4ff"
                    font { pixelSize: 13; weight: Font.DemiBold }
                }
                Rectangle {
                    Layout.fillWidth: true
                    height: 2
                    color: "#1aa4ff"
                }
                ListView {
                    id: listeChoix
                    objectName: "listeChoix"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 2
                    model: ListModel {
                        id: modeleChoix
                    }
                    delegate: Rectangle {
                        required property int index
                        required property string nom
                        required property string logo

                        width: listeChoix.width
                        height: 50
                        color: index === choixEts.choisi ? "#ffd3b2" : "lightgray"

                        RowLayout {
                            anchors { fill: parent; margins: 4 }
                            spacing: 8

                            Rectangle {
                                Layout.preferredWidth: 42
                                Layout.preferredHeight: 42
                                color: image.status === Image.Loading || image.status === Image.Null ? "#d9d9d9" : "transparent"

                                Image {
                                    id: image
                                    anchors.fill: parent
                                    source: logo
                                    fillMode: Image.PreserveAspectFit
                                }
                                Text {
                                    anchors.centerIn: parent
                                    visible: image.status === Image.Loading || image.status === Image.Null
                                    text: "LOGO"
                                    font.pixelSize: 10
                                    color: "#676767"
                                }
                            }
                            Text {
                                Layout.fillWidth: true
                                text: nom
                                font.pixelSize: 12
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }

                        TapHandler {
                            onTapped: choixEts.choisi = index
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    height: 1
                    color: "lightgray"
                }
                Text {
                    objectName: "okChoix"
                    Layout.fillWidth: true
                    text: "OK"
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    padding: 6
                    opacity: survolOk.hovered ? 0.7 : 1

                    TapHandler {
                        onTapped: cadre.confirmerEtablissement(choixEts.choisi)
                    }
                    HoverHandler {
                        id: survolOk
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}

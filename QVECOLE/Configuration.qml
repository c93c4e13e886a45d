pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/configuration.js" as ConfigurationJs

// The configuration hub: a side menu of the school-setup pages and one of them at a time in
// the page area. Choosing an entry destroys the page shown, makes the chosen one and hands it
// its first data; a page this program does not have yet shows the loader's card instead.
Item {
    id: id_item

    property string pagename: "CONFIG"
    property string bgcolor: "#434242"
    readonly property int maxWidthIco: ConfigurationJs.maxWidthIco
    // Where the pages are looked for first (tests point it at their stand-ins): the main
    // window tells.
    property url dossierPages: SessionCourante.dossierPages
    // The entry shown.
    property int entreeCourante: 0
    // Once the bars were used, the menu keeps the width they gave.
    property bool barresUtilisees: false
    property int largeurBarres: ConfigurationJs.largeurOuverte
    // The width the menu goes to (its width animates towards it).
    readonly property int largeurMenu: barresUtilisees ? largeurBarres : ConfigurationJs.largeurSuivie(width)
    // The teacher page while it is shown.
    property var page_enseignants: null

    readonly property alias menuRect: menuRect
    readonly property alias menuVertical: menuVertical
    readonly property alias titlePage: titlePage
    readonly property alias loadercfg: loadercfg

    // A click on a menu entry.
    function choisir(index) {
        // The main window's busy indicator, shared by every page.
        coquille.attente.running = true
        if (index === entreeCourante) {
            coquille.attente.running = false
            return
        }
        entreeCourante = index
    }

    function charger() {
        page_enseignants = null
        loadercfg.clear()
        loadercfg.setSource(ConfigurationJs.documentDe(entreeCourante), {})
    }

    // The first data of the page just made, by its entry; the lists come from the main window.
    function pageChargee() {
        const page = loadercfg.item
        if (page === null)
            return
        if (page.visible)
            coquille.attente.running = false
        const appeler = (nom, ...args) => {
            if (typeof page[nom] === "function")
                page[nom](...args)
        }
        switch (ConfigurationJs.appelDe(entreeCourante)) {
        case "ascCurrent":
            appeler("ascCurrent")
            break
        case "replyLstClasse":
            appeler("replyLstClasse", SessionCourante.lstClasses(true), true)
            break
        case "replyLstMatiere": {
            const load = ConfigurationJs.chargerEtablissements(page.modelEtablissements)
            appeler("replyLstMatiere", SessionCourante.lstMatieres(load), load)
            break
        }
        case "toClasses":
            page_enseignants = page
            if (page.toClasses !== undefined && typeof page.toClasses.connect === "function")
                page.toClasses.connect(versClasses.restart)
            break
        case "cfgUsers":
            appeler("cfgUsers")
            break
        case "fraisDePaiement":
            appeler("fraisDePaiement")
            break
        }
    }

    onEntreeCouranteChanged: charger()
    Component.onCompleted: charger()

    Coquille { id: coquille }

    // The teacher page's "Classes & Matières": the classes entry, chosen once the signal is over
    // (choosing it destroys the page that emitted it).
    Timer {
        id: versClasses
        interval: 0
        onTriggered: id_item.choisir(ConfigurationJs.indexClasses)
    }

    Rectangle {
        id: menuRect
        objectName: "menuRect"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: id_item.largeurMenu
        color: id_item.bgcolor
        clip: true

        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

        Text {
            id: barres
            objectName: "barres"
            y: 56
            width: 30
            height: 30
            text: "\uf0c9"
            color: appuiBarres.pressed ? "orange" : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { family: coquille.police.name; pixelSize: 13; weight: appuiBarres.pressed ? Font.DemiBold : Font.Normal }

            TapHandler {
                id: appuiBarres
                onTapped: {
                    id_item.largeurBarres = ConfigurationJs.largeurApresBarres(id_item.largeurMenu, id_item.width)
                    id_item.barresUtilisees = true
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        ListView {
            id: menuVertical
            objectName: "menuVertical"
            anchors { left: parent.left; right: parent.right; top: barres.bottom; bottom: parent.bottom; topMargin: 4 }
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: BarreDefilement {}
            currentIndex: id_item.entreeCourante
            model: ConfigurationJs.modeleMenu()
            delegate: Item {
                id: entree

                required property int index
                required property var modelData
                readonly property bool courante: ListView.isCurrentItem

                width: ListView.view.width
                height: 25
                opacity: survolEntree.hovered ? 0.7 : 1

                Row {
                    anchors.fill: parent

                    Text {
                        width: 30
                        height: entree.height
                        text: ConfigurationJs.glypheDe(entree.modelData.item_)
                        textFormat: Text.PlainText
                        color: entree.courante ? "#23a8f2" : "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font { family: coquille.police.name; pixelSize: 11; weight: appuiEntree.pressed ? Font.DemiBold : Font.Normal }

                        Behavior on color { ColorAnimation { duration: 1000 } }
                    }
                    Text {
                        width: entree.width - 30
                        height: entree.height
                        text: ConfigurationJs.labelDe(entree.modelData.item_)
                        textFormat: Text.PlainText
                        color: entree.courante ? "#23a8f2" : "white"
                        leftPadding: 2
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 11
                    }
                }
                HoverHandler {
                    id: survolEntree
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    id: appuiEntree
                    onTapped: {
                        entree.forceActiveFocus()
                        id_item.choisir(entree.index)
                    }
                }
            }
        }
    }

    Rectangle {
        id: titlePage
        objectName: "titlePage"
        anchors { left: menuRect.right; right: parent.right; top: parent.top }
        height: 30
        color: "#434242"

        Text {
            objectName: "titre"
            anchors.fill: parent
            padding: 3
            text: ConfigurationJs.titreDe(id_item.entreeCourante)
            textFormat: Text.PlainText
            color: "orange"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font { pixelSize: 14; weight: Font.DemiBold }
        }
    }

    ChargeurPage {
        id: loadercfg
        objectName: "loadercfg"
        anchors { left: menuRect.right; right: parent.right; top: titlePage.bottom; bottom: parent.bottom }
        clip: true
        dossierPages: id_item.dossierPages
        onStatusChanged: {
            if (status === Loader.Ready)
                id_item.pageChargee()
        }
    }
}

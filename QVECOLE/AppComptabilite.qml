import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/appComptabilite.js" as Logique

// The accountant's work area: a menu of four pages (the pupils' fees, the salary grid, the
// statistics and the expenses) and a drawer that takes a pupil's fees (page 0) or records an
// expense (page 1). The documents the drawer holds read this root by its id.
Item {
    id: rootrect

    property string pagename: "APP_COMPTABILITE"
    property int duration: 500
    property int maxWidthLineEdit: 380
    property color oColor: ui_index.bgcolorSecondaire

    property alias menuVertical: menuVertical
    property alias swipeView: swipeView
    property alias drawer: drawer
    property alias stackpages: stackpages
    property alias timerflt: timerflt
    property alias echange: echange

    function texte(v) {
        return Logique.texte(v)
    }

    function contexte() {
        return ui_index.contexte()
    }

    function init() {
    }

    // The label of the page shown.
    function pageMontree() {
        return Logique.PAGES[swipeView.currentIndex] || ""
    }

    // --- The menu ---

    function cliqueMenu(index) {
        const item_ = menuVertical.model.get(index).item_
        if (Logique.estFiller(item_))
            return
        if (index !== menuVertical.currentIndex)
            en_attente.running = true
        menuVertical.currentIndex = index
        swipeView.currentIndex = index
        en_attente.running = false
        switch (Logique.chargementApresClic(item_)) {
        case "depenses":
            surDepenses()
            break
        case "salaire":
            surSalaire()
            break
        }
    }

    // The filter timer's action, for the page shown when it fires.
    function exeFiltre() {
        switch (Logique.chargementFiltre(pageMontree())) {
        case "eleves":
            lstEleves([], false)
            break
        case "depenses":
            filtreDepenses()
            break
        }
    }

    // The drawer's "Appliquer": held from the click; the expense save runs once the click is handled.
    function cliqueDrawerApply() {
        btnDrawerApply.forceActiveFocus()
        btnDrawerApply.enabled = false
        if (stackpages.currentIndex !== 1) {
            btnDrawerApply.enabled = true
            return
        }
        enregistrerDepense.restart()
    }

    // --- Pupil fee list ---

    function lstEleves(vParams, form) {
    }

    // ---- Hooks of the pages "Dépenses", "Salaire" and "Statistiques" ----
    // What a click on "Dépenses" loads (every click, also on the page already shown).
    function surDepenses() {
    }
    // What a click on "Salaire" loads (every click).
    function surSalaire() {
    }
    // What the filter timer reloads while "Dépenses" is shown.
    function filtreDepenses() {
    }
    // Empties the expense form of the drawer's page 1.
    function viderDepense() {
    }
    // The drawer's "Appliquer" on page 1.
    function save_depense() {
        btnDrawerApply.enabled = true
    }
    // ---- End of the hooks ----

    clip: true

    Component.onCompleted: {
        swipeView.contentItem.highlightMoveDuration = 0
        init()
    }

    Echangeur { id: echange }

    // The expense save, on the next turn of the event loop after the click.
    Timer {
        id: enregistrerDepense

        interval: 0
        onTriggered: rootrect.save_depense()
    }

    Timer {
        id: timerflt

        interval: 600
        repeat: false
        onTriggered: rootrect.exeFiltre()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: titre

            Layout.fillWidth: true
            text: "COMPTABILITE"
            color: "orange"
            padding: 6
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: 16; weight: Font.DemiBold }
            background: Rectangle { color: "#434242" }
        }

        ListView {
            id: menuVertical
            objectName: "menuVertical"

            Layout.fillWidth: true
            Layout.preferredHeight: 35
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            currentIndex: 0
            model: ListModel { id: entreesMenu }

            Component.onCompleted: {
                for (const e of Logique.entreesMenu())
                    entreesMenu.append(e)
                currentIndex = 0
            }

            delegate: Rectangle {
                id: entree

                required property int index
                required property string item_
                readonly property bool filler: Logique.estFiller(item_)
                readonly property bool courante: ListView.isCurrentItem

                objectName: "entree_" + item_
                width: Logique.largeurEntree(item_, ListView.view.width)
                height: ListView.view.height
                color: courante ? ui_index.bgcolorSecondaire : "#4f5659"
                opacity: zoneEntree.containsMouse ? 0.7 : 1

                Label {
                    anchors.fill: parent
                    text: entree.item_
                    color: entree.filler ? "transparent" : (entree.courante ? "black" : "white")
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: zoneEntree

                    anchors.fill: parent
                    enabled: !entree.filler
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        entree.forceActiveFocus()
                        rootrect.cliqueMenu(entree.index)
                    }
                }
            }
        }

        SwipeView {
            id: swipeView
            objectName: "swipeView"

            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            clip: true

            // ---- Page "Scolarité": the pupils' fees ----
            Item {
                id: pageScolarite
                objectName: "pageScolarite"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                // The frame's secondary colour, with the frame's transparency.
                Rectangle {
                    anchors.fill: parent
                    color: ui_index.bgcolorSecondaire
                    opacity: ui_index.flouBG
                }
            }

            // ---- Page "Salaire": the salary grid ----
            Item {
                id: pageSalaire
                objectName: "pageSalaire"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                ChargeurPage {
                    anchors.fill: parent
                    indisponible: "SALAIRE"
                }
            }

            // ---- Page "Statistiques": the financial statistics ----
            Item {
                id: pageStatistiques
                objectName: "pageStatistiques"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                ChargeurPage {
                    anchors.fill: parent
                    indisponible: "STATISTIQUES"
                }
            }

            // ---- Page "Dépenses": the expenses ----
            Item {
                id: pageDepenses
                objectName: "pageDepenses"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                ChargeurPage {
                    anchors.fill: parent
                    indisponible: "DEPENSES"
                }
            }
        }
    }

    // The drawer: page 0 takes a pupil's fees, page 1 records an expense.
    Drawer {
        id: drawer
        objectName: "drawer"

        function ouvreDrawer(idx) {
            if (drawer.opened || drawer.visible)
                drawer.close()
            clear(idx)
            stackpages.currentIndex = idx
            drawer.open()
        }

        function clear(idx) {
            if (idx === 1)
                rootrect.viderDepense()
        }

        edge: Qt.LeftEdge
        modal: true
        interactive: false
        padding: 0
        width: Logique.largeurTiroir(stackpages.currentIndex, rootrect.width)
        height: rootrect.height
        // Beside the frame's menu, below its top bar.
        onAboutToShow: y = rootrect.mapToItem(null, 0, 0).y

        Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Label {
                id: titreTiroir
                objectName: "titreTiroir"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                text: Logique.titreTiroir(stackpages.currentIndex)
                color: "white"
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                background: Rectangle { color: "#23a8f2" }
            }

            StackLayout {
                id: stackpages
                objectName: "stackpages"

                // True while page 0 holds a pupil the server does not know yet.
                property bool nouveleleve: true

                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: 0

                // ---- Drawer page 0: the pupil and the payment form ----
                Item {
                    id: pagePaiement
                    objectName: "pagePaiement"
                }

                // ---- Drawer page 1: the expense form ----
                Item {
                    id: pageDepense
                    objectName: "pageDepense"

                    ChargeurPage {
                        anchors.fill: parent
                        indisponible: "DEPENSE(S)"
                    }
                }
            }

            Rectangle {
                id: btnDrawerApply
                objectName: "btnDrawerApply"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                visible: stackpages.currentIndex === 1
                color: "#23a8f2"
                opacity: zoneApply.containsMouse ? 0.7 : 1
                activeFocusOnTab: true

                Label {
                    anchors.centerIn: parent
                    text: "Appliquer"
                    color: "white"
                    font.pixelSize: 12
                }
                MouseArea {
                    id: zoneApply

                    anchors.fill: parent
                    enabled: btnDrawerApply.enabled
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rootrect.cliqueDrawerApply()
                }
            }
        }

        Rectangle {
            id: btnCloseDrawer
            objectName: "btnCloseDrawer"

            anchors { top: parent.top; right: parent.right }
            width: 40
            height: 40
            color: Qt.rgba(1, 1, 1, 0.3)
            opacity: zoneFermer.containsMouse ? 0.8 : 1

            Label {
                anchors.centerIn: parent
                text: "x"
                color: "white"
                font { pixelSize: 13; bold: true }
            }
            MouseArea {
                id: zoneFermer

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    btnCloseDrawer.forceActiveFocus()
                    drawer.close()
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "js/educateur/appEducateur.js" as AppEducateurJs

// The educator area's left menu: the way back from a pupil's file, the bars icon that fixes
// the menu's width, and the entries. What a click does is the area's business: the menu only
// says what was clicked.
Rectangle {
    id: menuRect

    // The area, for the window's icon font.
    required property AppEducateurZone zone
    readonly property string police: menuRect.zone.coquille.police.name

    // The page of the area shown (0 the tabs, 1 a pupil's file) and the tab shown.
    property int page: 0
    property int onglet: 0

    property alias menuVertical: menuVertical
    property alias icobars: icobars

    signal retourClique()
    signal barresCliquees()
    signal entreeCliquee(int index)

    clip: true

    Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

    Label {
        id: retour
        objectName: "retour"

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        visible: menuRect.page === 1
        text: "\uf104"
        font { family: menuRect.police; pixelSize: 27; weight: zoneRetour.pressed ? Font.DemiBold : Font.Normal }
        color: zoneRetour.pressed ? "orange" : "white"

        MouseArea {
            id: zoneRetour
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: menuRect.retourClique()
        }
    }

    Label {
        id: icobars
        objectName: "icobars"

        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        visible: menuRect.page === 0
        text: "\uf0c9"
        font { family: menuRect.police; pixelSize: 13; weight: zoneBarres.pressed ? Font.DemiBold : Font.Normal }
        color: zoneBarres.pressed ? "orange" : "white"

        MouseArea {
            id: zoneBarres
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: menuRect.barresCliquees()
        }
    }

    ListView {
        id: menuVertical
        objectName: "menuVertical"

        anchors { left: parent.left; right: parent.right; top: icobars.bottom; bottom: parent.bottom; topMargin: 20 }
        visible: menuRect.page === 0
        interactive: false
        currentIndex: 5
        model: ListModel { id: entreesMenu }

        Component.onCompleted: {
            for (const e of AppEducateurJs.entreesMenu())
                entreesMenu.append(e)
            currentIndex = AppEducateurJs.indexEntree("Elève")
        }

        delegate: Item {
            id: entree

            required property int index
            required property string item_
            readonly property bool espace: AppEducateurJs.estEspace(item_)
            readonly property bool courante: ListView.isCurrentItem
            readonly property color couleur: courante ? "#23a8f2" : "white"

            objectName: "entree_" + AppEducateurJs.libelleDe(item_)
            width: ListView.view.width
            height: AppEducateurJs.entreeReductible(entree.index) && menuRect.onglet !== 0 ? 0 : 25
            clip: true
            opacity: zoneEntree.containsMouse ? 0.8 : 1

            Behavior on height { NumberAnimation { duration: 500 } }

            Label {
                id: glyphe
                width: 30
                height: parent.height
                text: AppEducateurJs.glypheDe(entree.item_)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: entree.couleur
                font { family: menuRect.police; pixelSize: 11; weight: zoneEntree.pressed ? Font.DemiBold : Font.Normal }
            }
            Label {
                anchors { left: glyphe.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                text: AppEducateurJs.libelleDe(entree.item_)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: entree.couleur
                font.pixelSize: 11
            }
            MouseArea {
                id: zoneEntree
                anchors.fill: parent
                enabled: !entree.espace
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: menuRect.entreeCliquee(entree.index)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant

// The teacher work area's top menu: "Programme", "Elève", "Bulletin" (open once a class with
// report cards is chosen). A click is told by `entreeCliquee`; the work area changes the page.
Rectangle {
    id: menuRect
    objectName: "menuRect"

    required property AppEnseignantZone zone

    property alias menuVertical: menuVertical

    // The page's width, reached in 500 ms.
    property real largeur: menuRect.zone.largeur

    signal entreeCliquee(int index)

    Layout.preferredWidth: largeur
    Layout.preferredHeight: 35
    color: "#4f5659"
    clip: true

    Behavior on largeur { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

    ListView {
        id: menuVertical
        objectName: "menuVertical"

        property real widthItem: 180

        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        clip: true
        currentIndex: 0
        model: Enseignant.entreesMenu

        delegate: Label {
            id: entreeMenu

            required property int index
            required property string modelData
            readonly property bool courante: ListView.isCurrentItem
            readonly property bool actif: modelData !== "Bulletin" || menuRect.zone.bulletinActif()

            objectName: "menu_" + modelData
            width: Enseignant.largeurEntreeMenu(modelData, actif, menuRect.width)
            height: ListView.view.height
            text: modelData
            textFormat: Text.PlainText
            font.pixelSize: 13
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: modelData === "." || !actif ? "#4f5659" : (courante ? "black" : "white")
            opacity: zoneMenu.containsMouse ? 0.7 : 1
            background: Rectangle { color: entreeMenu.courante ? "transparent" : "#4f5659" }

            MouseArea {
                id: zoneMenu
                anchors.fill: parent
                enabled: entreeMenu.modelData !== "." && entreeMenu.actif
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    entreeMenu.forceActiveFocus()
                    menuRect.entreeCliquee(entreeMenu.index)
                }
            }
        }
    }
}

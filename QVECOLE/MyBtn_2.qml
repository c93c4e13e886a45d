import QtQuick
import QVECOLE
import "js/touches.js" as Touches

// The compact icon-and-text button of tool rows ("Imprimer", "Ajouter", "Actualiser") and of
// table rows: plain text items, as a table may show several of them on every row.
Rectangle {
    id: bouton

    property string ico: "\uf02f"
    property string text: "Imprimer"
    readonly property real cWidth: rangee.width
    readonly property real cHeight: rangee.height
    // The pointer is over the button (it is dimmed then).
    readonly property bool survole: zone.containsMouse

    signal clicked()

    implicitWidth: cWidth
    implicitHeight: cHeight
    color: "white"
    border.color: "gray"
    radius: 2
    opacity: zone.containsMouse ? 0.7 : 1

    Keys.onReleased: (event) => {
        if (Touches.estEntree(event) || Touches.estEspace(event)) {
            event.accepted = true
            bouton.clicked()
        }
    }

    Row {
        id: rangee
        spacing: 0

        Text {
            text: bouton.ico
            textFormat: Text.PlainText
            font { family: coquille.police.name; pixelSize: 12 }
            color: "black"
            padding: 6
            rightPadding: 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            text: bouton.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: "black"
            padding: 6
            leftPadding: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Coquille { id: coquille }

    MouseArea {
        id: zone
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: bouton.clicked()
    }
}

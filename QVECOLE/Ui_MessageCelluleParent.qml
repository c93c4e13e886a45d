import QtQuick
import QVECOLE

// One parent of the messaging page's grid, with his unread badge. A click ticks or unticks him
// through the area, a long press opens his information.
Item {
    id: cellule

    required property int index
    required property var model
    required property Ui_MessageZone zone
    readonly property string idParent: model.id
    readonly property string photo: model.photo
    readonly property string nom: model.nom
    readonly property string type: model.type
    readonly property bool selected: model.selected
    // The unread counts are the main window's.
    property string badge: cellule.badgeDe(SessionCourante.message_nonlus)

    function badgeDe(nonlus) {
        return nonlus[cellule.idParent] === undefined ? "" : String(nonlus[cellule.idParent])
    }

    Connections {
        target: SessionCourante
        function onMessages_nonlus_changed(id_expediteur) {
            if (id_expediteur === cellule.idParent)
                cellule.badge = cellule.badgeDe(SessionCourante.message_nonlus)
        }
    }

    Rectangle {
        id: fond

        width: parent.width * 0.98
        height: parent.height * 0.9
        anchors.verticalCenter: parent.verticalCenter
        color: cellule.selected ? "#008eec" : Qt.rgba(1, 1, 1, 0.9)

        MouseArea {
            anchors.fill: parent
            onClicked: cellule.zone.tacheItemCliquer(cellule.index, !cellule.selected, cellule.nom)
            onPressAndHold: cellule.zone.ouvrirInfos(cellule.idParent, cellule.photo, cellule.nom)
        }

        Row {
            width: parent.width * 0.95
            anchors.centerIn: parent
            spacing: 10

            Ui_MessageCaseACocher {
                objectName: "case"
                anchors.verticalCenter: parent.verticalCenter
                checked: cellule.selected
                onBascule: cellule.zone.tacheItemCliquer(cellule.index, !cellule.selected, cellule.nom)
            }
            Ui_MessagePhotoParent {
                width: 60
                height: Math.min(fond.height, implicitWidth > 0 ? 60 * implicitHeight / implicitWidth : 60)
                anchors.verticalCenter: parent.verticalCenter
                zone: cellule.zone
                voulue: cellule.photo
                sourceSize.width: 60
                fillMode: Image.PreserveAspectFit
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: fond.width * 0.95 - 26 - 60 - 20 - 40

                Text {
                    width: parent.width
                    text: cellule.nom
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: cellule.selected ? "white" : "black"
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    visible: cellule.type !== ""
                    text: cellule.type
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: cellule.selected ? "lightgray" : "gray"
                    elide: Text.ElideRight
                }
            }
        }
    }

    Rectangle {
        objectName: "badge"
        visible: cellule.badge.trim() !== ""
        width: 30
        height: 30
        radius: 15
        color: "#1aa4ff"
        anchors { right: fond.right; rightMargin: 3; verticalCenter: fond.verticalCenter }

        Text {
            anchors.centerIn: parent
            text: cellule.badge
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 9
        }
    }
}

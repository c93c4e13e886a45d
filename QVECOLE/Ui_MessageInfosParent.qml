pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE

// A parent's photo, name and children, over the whole messaging page (the page sets `parent`
// and the size, and fills `photo`, `nom` and `enfants` before opening it).
Popup {
    id: popupInfos

    required property Ui_MessageZone zone
    property string photo: ""
    property string nom: ""
    property var enfants: []

    objectName: "popupInfos"
    modal: true
    padding: 1
    background: Rectangle {
        border.color: "lightgray"
        radius: 2
        clip: true

        Image {
            anchors.fill: parent
            source: SessionCourante.qrc + "icones/fond.jpg"
            fillMode: Image.PreserveAspectCrop
            opacity: 0.35
            asynchronous: true
        }
    }

    Rectangle {
        id: carte

        anchors.centerIn: parent
        width: popupInfos.width > 400 ? 380 : popupInfos.width * 0.85
        height: Math.min(550, popupInfos.availableHeight)
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.8)

        Row {
            id: identite

            anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: 8; leftMargin: 10; rightMargin: 10 }
            spacing: 10

            Rectangle {
                width: 70
                height: 70
                radius: 35
                clip: true
                color: "lightgray"

                Ui_MessagePhotoParent {
                    objectName: "photoInfos"
                    anchors.fill: parent
                    zone: popupInfos.zone
                    voulue: popupInfos.photo
                    sourceSize.width: 70
                    fillMode: Image.PreserveAspectCrop
                }
            }
            Text {
                objectName: "nomInfos"
                anchors.verticalCenter: parent.verticalCenter
                width: identite.width - 80
                text: popupInfos.nom
                textFormat: Text.PlainText
                color: "black"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
        }

        ListView {
            objectName: "enfants"
            anchors { top: identite.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            clip: true
            ScrollBar.vertical: BarreDefilement {}
            spacing: 5
            model: popupInfos.enfants

            delegate: Rectangle {
                id: enfant

                required property var modelData

                width: ListView.view.width
                height: nomEnfant.implicitHeight
                color: Qt.rgba(1, 1, 1, 0.9)

                Text {
                    id: nomEnfant
                    width: parent.width
                    padding: 8
                    text: enfant.modelData.nom
                    textFormat: Text.RichText
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Rectangle {
        objectName: "fermerInfos"
        x: popupInfos.availableWidth - 25
        y: -25
        width: 50
        height: 50
        radius: 25
        color: "#1aa4ff"
        opacity: zoneFermer.containsMouse ? 0.7 : 1

        Text {
            anchors.centerIn: parent
            text: "X"
            color: "white"
            font.pixelSize: 13
        }
        MouseArea {
            id: zoneFermer
            anchors.fill: parent
            hoverEnabled: true
            onClicked: popupInfos.close()
        }
    }
}

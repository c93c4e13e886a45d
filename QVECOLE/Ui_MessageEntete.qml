import QtQuick
import QtQuick.Layouts
import QVECOLE

// The messaging page's header: the select-all box over the parents, the recipients' photo and
// name over the conversation, and the way back to the parents.
Rectangle {
    id: entete

    required property Ui_MessageZone zone
    property alias stackHead: stackHead
    property alias chkBoxTousParents: chkBoxTousParents

    height: 45
    color: "#4f5d73"
    clip: true

    Connections {
        target: entete.zone
        function onFaceChanged() {
            stackHead.currentIndex = entete.zone.face
        }
    }

    StackLayout {
        id: stackHead

        objectName: "stackHead"
        anchors.fill: parent
        currentIndex: 0
        // The face is the area's; a face set here directly is the area's too.
        onCurrentIndexChanged: entete.zone.face = currentIndex

        Item {
            Row {
                anchors.centerIn: parent
                spacing: 8

                Ui_MessageCaseACocher {
                    id: chkBoxTousParents

                    objectName: "chkBoxTousParents"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: entete.zone.tousCoches
                    onBascule: entete.zone.basculerTous(!checked)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tous les parents"
                    color: "white"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
        }
        Item {
            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, entete.width - 80)
                spacing: 8

                Rectangle {
                    width: 45
                    height: Math.max(45, photoEntete.implicitWidth > 0 ? 45 * photoEntete.implicitHeight / photoEntete.implicitWidth : 45)
                    radius: 22.5
                    clip: true
                    color: "transparent"
                    visible: entete.zone.curphoto !== ""
                    anchors.verticalCenter: parent.verticalCenter

                    Ui_MessagePhotoParent {
                        id: photoEntete
                        objectName: "photoEntete"
                        anchors.fill: parent
                        zone: entete.zone
                        voulue: entete.zone.curphoto
                        sourceSize.width: 45
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(Math.max(nomEntete.implicitWidth, typeEntete.implicitWidth), entete.width - 150)

                    Text {
                        id: nomEntete
                        objectName: "curnom"
                        width: parent.width
                        text: entete.zone.curnom
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        id: typeEntete
                        objectName: "curtype"
                        width: parent.width
                        text: entete.zone.curtype
                        textFormat: Text.PlainText
                        color: "#f7f7f7"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "curid"
                        visible: false
                        text: entete.zone.curid
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    // Back to the parents, reloaded.
    Rectangle {
        id: btnRetour

        objectName: "btnRetour"
        anchors { top: parent.top; right: parent.right; topMargin: 6; rightMargin: 6 }
        width: 30
        height: 30
        radius: 8
        color: "#1aa4ff"
        opacity: zoneRetour.containsMouse ? 0.7 : 1

        Text {
            anchors.centerIn: parent
            text: "\uf2d2"
            font.family: entete.zone.coquille.police.name
            font.pixelSize: 13
            color: "white"
        }
        MouseArea {
            id: zoneRetour
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entete.zone.retour()
        }
    }
}

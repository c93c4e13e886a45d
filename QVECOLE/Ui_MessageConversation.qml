pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/valeurs.js" as Valeurs

// The messaging page's conversation: the messages of the chosen recipients and the composer
// (the text, then the buttons "send" and "attach a file"). A send and a photo's click are the
// area's.
Item {
    id: conversation

    required property Ui_MessageZone zone
    property alias message_abonne: message_abonne
    property alias saisie: saisie
    property alias listIco: listIco

    Connections {
        target: conversation.zone
        function onMessagesAjoutes() {
            message_abonne.positionViewAtEnd()
        }
        function onTexteDemande() {
            conversation.zone.sendMsg(saisie.text)
        }
        function onTexteParti() {
            saisie.text = ""
        }
        function onTexteRendu(texte) {
            if (Valeurs.estBlanc(saisie.text))
                saisie.text = texte
        }
    }

    ViewMessages {
        id: message_abonne

        objectName: "message_abonne"
        listmodel: conversation.zone.messages
        zone: conversation.zone
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: composeur.top; bottomMargin: 6 }
        onInfo_de_labonne: (id, expediteur) => conversation.zone.ouvrirInfos(id, expediteur[0], expediteur[1])
    }

    Item {
        id: composeur

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }
        height: 90

        Rectangle {
            anchors { left: parent.left; right: listIco.left; top: parent.top; bottom: parent.bottom; leftMargin: 10; rightMargin: 10 }
            color: "#f6f6f6"
            radius: 10
            border.width: 1
            border.color: saisie.activeFocus ? "#008eec" : "lightgray"

            ScrollView {
                anchors.fill: parent
                anchors.margins: 2
                ScrollBar.vertical: BarreDefilement {}

                TextArea {
                    id: saisie

                    objectName: "saisie"
                    font.pixelSize: 12
                    wrapMode: TextEdit.WordWrap
                    padding: 6
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    background: null
                }
            }
        }

        ListView {
            id: listIco

            objectName: "listIco"
            anchors { right: parent.right; rightMargin: 10; top: parent.top }
            width: 40
            height: 92
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: 0
            model: ["\uf1d8", "\uf0c6"]

            delegate: Item {
                id: cellule

                required property int index
                required property string modelData

                objectName: "icone" + index
                width: 40
                height: 46
                opacity: zoneIcone.pressed ? 0.7 : 1

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: "#f6bf27"

                    Text {
                        anchors.centerIn: parent
                        padding: 5
                        text: cellule.modelData
                        textFormat: Text.PlainText
                        font.family: conversation.zone.coquille.police.name
                        font.pixelSize: 13
                        color: "white"
                    }
                }
                MouseArea {
                    id: zoneIcone
                    anchors.fill: parent
                    onClicked: {
                        listIco.currentIndex = cellule.index
                        conversation.zone.replyCNXInternet(SessionCourante.testAdresseIP(), cellule.index)
                    }
                }
            }
        }
    }
}

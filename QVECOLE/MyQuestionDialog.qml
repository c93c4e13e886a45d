// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls.Fusion

// A yes-or-no question, mostly the confirmation of a deletion.
CarteDialogue {
    id: dialogue

    property string text: ""
    property color colorMessage: "#595959"

    signal yes()
    signal no()

    corps: Loader {
        width: dialogue.largeurCarte
        active: dialogue.dejaOuvert
        sourceComponent: Label {
            objectName: "question"
            text: dialogue.text
            color: dialogue.colorMessage
            wrapMode: Text.Wrap
            textFormat: Text.AutoText
            padding: 10
            font.pixelSize: 13
        }
    }
    boutons: Loader {
        width: dialogue.largeurCarte
        active: dialogue.dejaOuvert
        sourceComponent: Row {
            BoutonDialogue {
                objectName: "oui"
                width: parent.width / 2
                text: "Oui"
                topPadding: 15
                bottomPadding: 5
                onClicked: {
                    dialogue.yes()
                    dialogue.close()
                }
            }
            BoutonDialogue {
                objectName: "non"
                width: parent.width / 2
                text: "Non"
                topPadding: 15
                bottomPadding: 5
                onClicked: {
                    dialogue.no()
                    dialogue.close()
                }
            }
        }
    }
}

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
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            text: dialogue.text
            color: dialogue.colorMessage
            // qmllint enable unqualified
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
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                onClicked: {
                    dialogue.yes()
                    dialogue.close()
                }
                // qmllint enable unqualified
            }
            BoutonDialogue {
                objectName: "non"
                width: parent.width / 2
                text: "Non"
                topPadding: 15
                bottomPadding: 5
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                onClicked: {
                    dialogue.no()
                    dialogue.close()
                }
                // qmllint enable unqualified
            }
        }
    }
}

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
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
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
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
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
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                onClicked: {
                    dialogue.no()
                    dialogue.close()
                }
                // qmllint enable unqualified
            }
        }
    }
}

import QtQuick
import QtQuick.Controls

// A yes-or-no question, mostly the confirmation of a deletion.
CarteDialogue {
    id: dialogue

    property string text: ""
    property color colorMessage: "#595959"

    signal yes()
    signal no()

    corps: Label {
        objectName: "question"
        width: dialogue.largeurCarte
        text: dialogue.text
        color: dialogue.colorMessage
        wrapMode: Text.Wrap
        textFormat: Text.AutoText
        padding: 10
        font.pixelSize: 13
    }
    boutons: Row {
        width: dialogue.largeurCarte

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

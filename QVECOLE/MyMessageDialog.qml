// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls.Fusion
import "js/texteRiche.js" as TexteRiche

// The message box of the program: a title, a message in rich text and "OK".
CarteDialogue {
    id: dialogue

    property string text: ""

    corps: Loader {
        width: dialogue.largeurCarte
        active: dialogue.dejaOuvert
        sourceComponent: Label {
            objectName: "message"
            // The server's messages keep their formatting, never a picture, frame or script.
            text: TexteRiche.reduire(dialogue.text)
            color: "#595959"
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            padding: 10
            font.pixelSize: 13
        }
    }
    boutons: Loader {
        width: dialogue.largeurCarte
        active: dialogue.dejaOuvert
        sourceComponent: BoutonDialogue {
            objectName: "ok"
            text: "OK"
            topPadding: 15
            bottomPadding: 5
            onClicked: dialogue.close()
        }
    }

    // Reading a message ends with Enter as well as with a click.
    onEntree: close()
}

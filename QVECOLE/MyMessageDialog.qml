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
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            text: TexteRiche.reduire(dialogue.text)
            // qmllint enable unqualified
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
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            onClicked: dialogue.close()
            // qmllint enable unqualified
        }
    }

    // Reading a message ends with Enter as well as with a click.
    onEntree: close()
}

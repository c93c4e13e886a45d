import QtQuick
import QtQuick.Controls.Fusion
import "js/champsFautifs.js" as ChampsFautifs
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
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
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
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            onClicked: dialogue.close()
            // qmllint enable unqualified
        }
    }

    // Reading a message ends with Enter as well as with a click.
    onEntree: close()
    // A save refused for its fields: the first faulty field of the form shows once the box is
    // read, whichever way the form was scrolled (its notice was set before the box opened).
    onAboutToShow: {
        if (title === "Erreur")
            ChampsFautifs.montrerPremiers(dialogue.parent)
    }
}

import QtQuick
import QtQuick.Controls

// The message box of the program: a title, a message in rich text and "OK".
CarteDialogue {
    id: dialogue

    property string text: ""

    corps: Label {
        objectName: "message"
        width: dialogue.largeurCarte
        text: dialogue.text
        color: "#595959"
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        padding: 10
        font.pixelSize: 13
    }
    boutons: BoutonDialogue {
        objectName: "ok"
        width: dialogue.largeurCarte
        text: "OK"
        topPadding: 15
        bottomPadding: 5
        onClicked: dialogue.close()
    }

    // Reading a message ends with Enter as well as with a click.
    onEntree: close()
}

import QtQuick
import QtQuick.Controls.Fusion

// A yes-or-no question, mostly the confirmation of a deletion. The keyboard answers it alone:
// the focus starts on "Non", the answer that loses nothing; Tab (or the arrows) goes from one
// answer to the other, Enter or Space gives the focused one. Escape answers nothing: the
// question is answered by one of its answers only.
CarteDialogue {
    id: dialogue

    property string text: ""
    property color colorMessage: "#595959"

    signal yes()
    signal no()

    function repondre(oui) {
        if (oui)
            yes()
        else
            no()
        close()
    }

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
        // The answers' focus lives in here (a Loader is a focus scope).
        focus: true
        sourceComponent: Row {
            BoutonDialogue {
                id: oui
                objectName: "oui"
                width: parent.width / 2
                text: "Oui"
                topPadding: 15
                bottomPadding: 5
                KeyNavigation.tab: non
                KeyNavigation.backtab: non
                KeyNavigation.right: non
                KeyNavigation.left: non
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                onClicked: dialogue.repondre(true)
                // qmllint enable unqualified
            }
            BoutonDialogue {
                id: non
                objectName: "non"
                width: parent.width / 2
                text: "Non"
                topPadding: 15
                bottomPadding: 5
                KeyNavigation.tab: oui
                KeyNavigation.backtab: oui
                KeyNavigation.right: oui
                KeyNavigation.left: oui
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                onClicked: dialogue.repondre(false)
                // qmllint enable unqualified
            }
            // Each opening starts on "Non", whatever was focused when the last one was answered.
            Connections {
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                target: dialogue
                // qmllint enable unqualified
                function onOpened() { non.forceActiveFocus() }
            }
        }
    }
}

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
    // How the question is read: plain text where it names what the program does not write
    // itself (an address).
    property int textFormat: Text.AutoText
    // A line of the program's own below the question (an address), plain and left to right,
    // cut with "…" past four lines; none when empty.
    property string detail: ""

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
        sourceComponent: Column {
            Label {
                objectName: "question"
                width: parent.width
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                text: dialogue.text
                color: dialogue.colorMessage
                textFormat: dialogue.textFormat
                // qmllint enable unqualified
                wrapMode: Text.Wrap
                padding: 10
                font.pixelSize: 13
            }
            Label {
                objectName: "detail"
                width: parent.width
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                visible: dialogue.detail !== ""
                text: dialogue.detail
                color: dialogue.colorMessage
                // qmllint enable unqualified
                textFormat: Text.PlainText
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 4
                elide: Text.ElideRight
                leftPadding: 10
                rightPadding: 10
                bottomPadding: 10
                font.pixelSize: 12
            }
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

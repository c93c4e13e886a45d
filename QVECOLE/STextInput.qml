import QtQuick
import QtQuick.Controls
import "js/saisie.js" as Saisie

// A text box whose placeholder floats above the text once something is typed or the box has
// the focus.
Rectangle {
    id: boite

    property alias input: input
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias horizontalAlignment: input.horizontalAlignment
    property alias placeholderText: input.placeholderText
    property alias selectByMouse: input.selectByMouse
    property alias leftPadding: input.leftPadding
    property alias rightPadding: input.rightPadding
    property alias topPadding: input.topPadding
    property alias bottomPadding: input.bottomPadding
    property alias padding: input.padding
    property alias background: input.background
    property alias font: input.font
    property alias placeholderTextColor: input.placeholderTextColor
    property alias readOnly: input.readOnly
    property alias inputMask: input.inputMask
    property alias validator: input.validator
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints

    signal textEdited()
    signal editingFinished()

    function myforceActiveFocus() {
        input.forceActiveFocus()
    }

    implicitWidth: 200
    implicitHeight: 40
    color: "white"

    TextField {
        id: input

        readonly property var marges: Saisie.margesFlottantes(boite.height, input.placeholderText !== "",
                                                              input.activeFocus || input.text !== "")

        width: boite.width
        anchors.bottom: parent.bottom
        selectByMouse: true
        padding: 6
        topPadding: marges.haut
        bottomPadding: marges.bas
        clip: true
        background: Item {
            implicitHeight: boite.height * 0.75
            visible: false
        }

        onFocusChanged: {
            if (focus) {
                forceActiveFocus()
                const clavier = Qt.inputMethod
                clavier.show()
            }
        }
        onTextEdited: {
            const t = Saisie.uneLigne(text)
            if (t !== text) {
                const position = Saisie.positionApresUneLigne(text, cursorPosition)
                text = t
                cursorPosition = position
            }
            boite.textEdited()
        }
        onEditingFinished: boite.editingFinished()
    }
}

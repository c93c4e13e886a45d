import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/saisie.js" as Saisie

// The single-line input of list inputs, filter boxes and amounts: the focus bar slides in
// while it has the focus.
TextField {
    id: champ

    property bool vBarreVisible: true

    signal keyPress(var ev)
    signal cleared()

    function clear() {
        text = ""
        focus = false
        cleared()
    }
    function valeur() {
        return text
    }
    function setValeur(t) {
        text = t
    }

    font.pixelSize: AppStyle.inputPixelSize
    inputMethodHints: Qt.ImhNoPredictiveText
    leftPadding: 7
    rightPadding: 5
    background: BGTextInput {
        vBarreVisible: champ.vBarreVisible
        isActiveFocus: champ.activeFocus
    }

    Keys.onReleased: (event) => champ.keyPress(event)
    onTextEdited: {
        const t = Saisie.uneLigne(text)
        if (t !== text) {
            const position = Saisie.positionApresUneLigne(text, cursorPosition)
            text = t
            cursorPosition = position
        }
    }
}

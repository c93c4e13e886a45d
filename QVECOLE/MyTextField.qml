import QtQuick
import QtQuick.Controls.Fusion
import QVECOLE
import "js/saisie.js" as Saisie

// The plain single-line input (login page, simple form fields): an underline, never the
// focus bar.
TextField {
    id: champ

    property bool vBarreVisible: true

    signal keyPress(var ev)

    function clear() {
        text = ""
        focus = false
    }
    function valeur() {
        return text
    }
    function setValeur(t) {
        text = t
    }

    font.pixelSize: AppStyle.inputPixelSize
    inputMethodHints: Qt.ImhNoPredictiveText
    readOnly: false
    leftPadding: 10
    rightPadding: 10
    topPadding: 11
    bottomPadding: 9
    background: BGTextInput {
        vBarreVisible: champ.vBarreVisible
        isActiveFocus: false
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

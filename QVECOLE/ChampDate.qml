import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/saisie.js" as Saisie

// A date typed "dd/MM/yyyy" in the period dialogs.
TextField {
    id: champ

    Layout.preferredWidth: 150
    leftPadding: 5
    rightPadding: 5
    topPadding: 10
    bottomPadding: 10
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText
    background: Rectangle {
        implicitHeight: 40
        radius: 8
        color: SessionCourante.bgcolorSecondaire
        border.color: champ.activeFocus ? AppStyle.background_ : "white"
    }

    onTextEdited: {
        const t = Saisie.uneLigne(text)
        if (t !== text)
            text = t
    }

}

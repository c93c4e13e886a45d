import QtQuick
import QtQuick.Controls
import "js/touches.js" as Touches

// A round switch of a drawer's rows ("pp"): green while on. Tab reaches it (its ring in the
// focus colour then), and Space, Enter or keypad Enter switches it as a click does.
Rectangle {
    id: pastille

    property bool actif: false
    property string texte: "pp"

    signal basculer()

    radius: width / 2
    color: actif ? "#24aa17" : "white"
    border.color: pastille.activeFocus ? AppStyle.background_ : actif ? "darkgreen" : "gray"
    border.width: pastille.activeFocus ? 3 : 1
    activeFocusOnTab: true

    Keys.onPressed: (evenement) => {
        if (!Touches.estEspace(evenement) && !Touches.estEntree(evenement))
            return
        evenement.accepted = true
        if (!evenement.isAutoRepeat)
            pastille.basculer()
    }

    Label {
        anchors.centerIn: parent
        text: pastille.texte
        textFormat: Text.PlainText
        color: pastille.actif ? "white" : "black"
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pastille.basculer()
    }
}

import QtQuick
import QtQuick.Controls.Fusion
import "js/touches.js" as Touches

// A button of a dialog's row: plain black text that dims under the pointer. It answers the
// keyboard too: Tab brings the focus to it (framed then), Enter or Space on it is a click. A
// key pressed before it had the focus (the Enter that opened the dialog) does not click it
// when it is released.
Label {
    id: bouton

    property bool appuiClavier: false
    readonly property alias survole: zone.containsMouse

    signal clicked()

    function estActivation(evenement) {
        return Touches.estEntree(evenement) || Touches.estEspace(evenement)
    }

    color: "black"
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    opacity: survole ? 0.7 : 1
    activeFocusOnTab: true

    onActiveFocusChanged: appuiClavier = false
    Keys.onPressed: (evenement) => {
        if (!bouton.estActivation(evenement))
            return
        evenement.accepted = true
        if (!evenement.isAutoRepeat)
            bouton.appuiClavier = true
    }
    Keys.onReleased: (evenement) => {
        if (!bouton.estActivation(evenement) || evenement.isAutoRepeat)
            return
        evenement.accepted = true
        if (!bouton.appuiClavier)
            return
        bouton.appuiClavier = false
        bouton.clicked()
    }

    MouseArea {
        id: zone
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: bouton.clicked()
    }
    Rectangle {
        objectName: "cadreFocus"
        anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: Math.max(0, bouton.topPadding - 4); bottomMargin: Math.max(0, bouton.bottomPadding - 4) }
        visible: bouton.activeFocus
        color: "transparent"
        radius: 4
        border { width: 1; color: "#1aa4ff" }
    }
}

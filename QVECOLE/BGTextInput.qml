import QtQuick
import QVECOLE

// The white background of the text inputs: an underline always, and a bar that slides in from
// the left while the owner has the focus.
Rectangle {
    id: fond

    property bool isActiveFocus: false
    property alias vBarreVisible: barre.visible

    color: "white"

    Rectangle {
        id: barre
        objectName: "barreFocus"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: fond.isActiveFocus ? 5 : 0
        color: AppStyle.background_

        Behavior on width { NumberAnimation { duration: 500 } }
    }

    Rectangle {
        objectName: "soulignement"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: barre.color
    }
}

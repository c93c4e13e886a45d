import QtQuick
import QtQuick.Controls
import QVECOLE

// A text cell of the classes table (entry row and class rows), underlined in red when its
// value was refused.
TextField {
    id: champ
    property bool ok: true
    height: 40
    font.pixelSize: 12
    leftPadding: 5
    rightPadding: 5
    selectByMouse: true
    background: Rectangle {
        color: "white"
        border.color: champ.activeFocus ? AppStyle.background_ : "white"
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            color: "darkred"
            visible: !champ.ok
        }
    }
}

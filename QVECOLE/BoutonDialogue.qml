import QtQuick
import QtQuick.Controls.Fusion

// A button of a dialog's row: plain black text that dims under the pointer.
Label {
    id: bouton

    signal clicked()

    color: "black"
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    opacity: zone.containsMouse ? 0.7 : 1

    MouseArea {
        id: zone
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: bouton.clicked()
    }
}

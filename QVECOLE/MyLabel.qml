import QtQuick
import QtQuick.Controls

// A caption that unfolds to its whole text when clicked and hands the focus to its input.
Label {
    id: legende

    property bool interactive: true
    property var inputObj: null

    wrapMode: Text.Wrap
    elide: Text.ElideNone
    font.weight: Font.DemiBold
    font.pixelSize: 12
    color: "black"
    verticalAlignment: Text.AlignVCenter
    clip: true

    MouseArea {
        anchors.fill: parent
        enabled: legende.interactive
        cursorShape: legende.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            legende.wrapMode = Text.Wrap
            legende.elide = Text.ElideNone
            legende.height = legende.implicitHeight + 3
            legende.leftPadding = 1
            if (legende.inputObj && typeof legende.inputObj.forceActiveFocus === "function")
                legende.inputObj.forceActiveFocus()
        }
    }
}

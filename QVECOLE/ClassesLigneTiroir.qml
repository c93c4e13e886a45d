import QtQuick

// A row of the classes page's drawer: dims under the mouse, ends with a thin line.
Item {
    property bool coche: false
    opacity: survol.hovered ? 0.8 : 1
    HoverHandler { id: survol }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10; rightMargin: 10 }
        height: 1
        color: "#23a8f2"
    }
}

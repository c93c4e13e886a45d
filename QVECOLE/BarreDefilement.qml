import QtQuick
import QtQuick.Controls

// The scroll bar of the grids and tables: whenever their content runs past them it shows, a
// track with its handle, and not only while it is used. Columns past the edge of a wide grid
// otherwise hid with no sign that they were there.
ScrollBar {
    id: barre

    // The content runs past the view in the bar's direction.
    readonly property bool deborde: barre.size > 0 && barre.size < 1

    policy: barre.deborde ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    padding: 1
    minimumSize: 0.05

    background: Rectangle {
        implicitWidth: 10
        implicitHeight: 10
        color: "#e4e4e4"
    }
    contentItem: Rectangle {
        implicitWidth: 8
        implicitHeight: 8
        radius: 4
        color: barre.pressed ? "#4a4a4a" : barre.hovered ? "#6e6e6e" : "#8c8c8c"
    }
}

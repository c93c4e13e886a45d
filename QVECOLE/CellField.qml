import QtQuick
import QtQuick.Controls
import QVECOLE

// The older one-line table cell: read-only until Enter or Return opens a modifiable cell for
// typing, and closes it again.
TextField {
    id: cellule

    property bool isCell: false
    property bool editable: false
    property int row: -1
    property int column: -1
    property color bgcolor: "white"
    property real radius: 0
    property real borderwidth: 1

    signal currentCell(int ligne, int colonne)
    signal entreePressed()

    readOnly: true
    background: Rectangle {
        color: cellule.bgcolor
        radius: cellule.radius
        border.width: cellule.borderwidth
        border.color: cellule.activeFocus ? AppStyle.background_ : "darkgray"
    }

    onActiveFocusChanged: {
        if (activeFocus && isCell)
            currentCell(row, column)
    }
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (!editable) {
            entreePressed()
        } else if (readOnly) {
            readOnly = false
            selectAll()
        } else {
            readOnly = true
            deselect()
        }
    }
}

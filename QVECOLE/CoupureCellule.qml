import QtQuick
import QtQuick.Controls

// The mark at the foot of a table cell whose rich text passes the lines a cell shows, over what
// the cell's clip cuts (plain text is cut by its own text item, with an ellipsis).
Label {
    id: coupure

    property color fond: "white"

    objectName: "coupure"
    text: " […]"
    textFormat: Text.PlainText
    rightPadding: 6
    bottomPadding: 6
    background: Rectangle { color: coupure.fond }
}

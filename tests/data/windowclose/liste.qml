import QtQuick
import QtQuick.Controls

// A list input that a binding reads the indicator of before the list is complete (the style's
// own padding reads it the same way): dropped half made, its making stays counted by the engine.
ComboBox {
    id: liste

    model: ["un", "deux"]
    property bool lu_: liste.indicator !== null
}

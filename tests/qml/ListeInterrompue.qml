import QtQuick
import QtQuick.Controls

// A list input whose making stops, once the test has taken it in hand, right after a binding
// read the list's indicator: the list is begun, not complete (the style's own padding reads the
// indicator the same way).
ComboBox {
    id: liste

    model: ["un", "deux"]
    property bool lu_: {
        liste.indicator
        moteur.stop()
        return true
    }
}

import QtQuick
import QtQuick.Controls

// The list of a choice's popup, as Qt draws it, but with the program's scroll bar: a choice
// longer than its popup (the school years, back to 2000) says so at rest.
ListView {
    id: liste

    required property ComboBox boite

    clip: true
    implicitHeight: contentHeight
    model: liste.boite.popup.visible ? liste.boite.delegateModel : null
    currentIndex: liste.boite.highlightedIndex
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: BarreDefilement {}
}

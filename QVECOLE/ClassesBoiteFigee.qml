import QtQuick
import QtQuick.Controls.impl

// A choice cell of a class row that is not being edited: what a disabled choice box of the
// table shows (its text and arrow, in the disabled colours of `modele`, a real box of the
// table), without the box and its list. A row makes its real boxes only while it is edited:
// a box per cell made a long table slow to show.
Rectangle {
    id: figee

    // A choice box of the table (ClassesBoite) whose font and palette this cell borrows.
    property var modele
    property string currentText
    property bool ok: true

    enabled: false
    height: 40
    color: "white"
    border.color: "white"

    Text {
        x: 9
        width: figee.width - 18
        height: figee.height
        verticalAlignment: Text.AlignVCenter
        text: figee.currentText
        textFormat: Text.PlainText
        font: figee.modele.font
        color: figee.modele.palette.disabled.buttonText
    }
    ColorImage {
        x: figee.width - width
        y: (figee.height - height) / 2
        width: 20
        fillMode: Image.Pad
        source: "qrc:/qt-project.org/imports/QtQuick/Controls/Fusion/images/arrow.png"
        color: figee.modele.palette.disabled.buttonText
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: "darkred"
        visible: !figee.ok
    }
}

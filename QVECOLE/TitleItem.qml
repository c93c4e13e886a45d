import QtQuick
import QtQuick.Controls

// An orange section title over an orange rule.
Column {
    id: titre

    property string titre: ""
    property alias label: etiquette
    property color traitcolor: "orange"

    height: 37
    spacing: 0

    Label {
        id: etiquette
        width: 260
        height: titre.height - trait.height
        text: titre.titre
        textFormat: Text.PlainText
        color: "white"
        font.weight: Font.DemiBold
        font.pixelSize: 11
        padding: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        background: Rectangle { color: "orange" }
    }
    Rectangle {
        id: trait
        width: titre.width
        height: 2
        color: titre.traitcolor
    }
}

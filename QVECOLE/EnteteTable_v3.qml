pragma ComponentBehavior: Bound
import QtQuick
import QVECOLE

// The header row of the data table (MyTable_v3): one caption per column, each as wide as its
// column, in the table's header style; a caption's glyph asks for a sort by its column. The
// table chooses its card layout by this row's visibility, which follows its fade.
Item {
    id: entete

    // The columns as the table's `myheader` gives them ({ texte, order }), their widths, and the
    // header style ({ color, pixelSize, bold, bgcolor }).
    required property var colonnes
    required property var largeurs
    required property var styleEntete
    // The icon font of the sort glyphs.
    property string fontname: ""

    readonly property alias repeater: legendes

    // A caption asks for a sort by its column, in the order its glyph gives.
    signal tri(int colonne, int ordre)

    clip: true
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutQuad
        }
    }

    Row {
        height: parent.height
        spacing: 0.8

        Repeater {
            id: legendes

            model: entete.colonnes

            MyHeaderTable {
                required property int index
                required property var modelData

                width: index < entete.largeurs.length ? entete.largeurs[index] : 0
                height: parent.height
                text: modelData && modelData.texte !== undefined && modelData.texte !== null
                      ? String(modelData.texte) : ""
                color: entete.styleEntete.color
                font.pixelSize: entete.styleEntete.pixelSize
                font.weight: entete.styleEntete.bold ? Font.DemiBold : Font.Normal
                background: Rectangle { color: entete.styleEntete.bgcolor }
                fontname: entete.fontname
                order: modelData ? modelData.order === true : false
                onSort: (s) => entete.tri(index, s)
            }
        }
    }
}

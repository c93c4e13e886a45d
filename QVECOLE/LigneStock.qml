pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/tableaux.js" as Tableaux

// A row of a stock table: one cell per column of the table, the three row gestures. The
// index the gestures carry is the row's place in the tab's list (`source`), whatever the
// filters hide.
Item {
    id: ligne

    required property var model
    readonly property int index: ligne.model.source === undefined ? -1 : ligne.model.source
    // The row keys shown, in column order.
    property var cles: []
    property var table: ListView.view
    readonly property bool courante: ligne.table !== null && ligne.table.ligneSource === ligne.index

    width: ligne.table ? ligne.table.contentWidth : 0
    height: cellules.implicitHeight + 2
    clip: true

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: ligne.opacity = 0.8
        onExited: ligne.opacity = 1
        onClicked: {
            ligne.table.choisir(ligne.index)
            ligne.table.rowClicked(ligne.index)
        }
        onDoubleClicked: {
            ligne.table.choisir(ligne.index)
            ligne.table.editRow(ligne.index)
        }
        onPressAndHold: {
            ligne.table.choisir(ligne.index)
            ligne.table.rowToDelete(ligne.index)
        }
    }

    // The cells' backgrounds fill the row's height, so no line shows under a short cell.
    Row {
        y: 1
        spacing: AppStyle.trait

        Repeater {
            model: ligne.cles

            Rectangle {
                id: fondCellule

                required property int index

                width: ligne.table ? ligne.table.largeurColonne(fondCellule.index) : 0
                height: cellules.implicitHeight
                color: ligne.courante ? "#ffd3b2" : (ligne.table ? ligne.table.gcolor(ligne.index) : "white")
            }
        }
    }

    Row {
        id: cellules

        y: 1
        spacing: AppStyle.trait

        Repeater {
            model: ligne.cles

            Label {
                id: cellule

                required property int index
                required property string modelData

                objectName: "cellule_" + cellule.modelData
                width: ligne.table ? ligne.table.largeurColonne(cellule.index) : 0
                text: ligne.model[cellule.modelData] === undefined ? "" : ligne.model[cellule.modelData]
                textFormat: Text.PlainText
                padding: 6
                font.pixelSize: ligne.table ? ligne.table.pixelSizeBody : 12
                wrapMode: Text.Wrap
                maximumLineCount: Tableaux.lignesCellule
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: cellule.modelData === "article" ? Text.AlignLeft : Text.AlignHCenter
            }
        }
    }
}

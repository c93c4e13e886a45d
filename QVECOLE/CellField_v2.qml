import QtQuick
import QtQuick.Controls
import QVECOLE

// One cell of the data table: an optional title box (the card layout) beside a rich-text area
// that reports when it takes the focus and, for a modifiable cell, lets the user type while it
// has the focus.
Item {
    id: cellule

    property string text: ""
    property alias font: zone.font
    property alias color: zone.color
    property alias horizontalAlignment: zone.horizontalAlignment
    property color bgcolor: "white"
    property bool isCell: false
    property bool editable: false
    property int row: -1
    property int column: -1
    property string titre: ""
    property bool displayTitle: false
    property real textAreaWidth: width - (displayTitle ? boiteTitre.width : 0)
    readonly property real contentHeight: zone.contentHeight
    property alias field: zone
    property bool survol: false

    signal currentCell(int ligne, int colonne)
    signal newContentHeight(int h)
    signal linkActivated(string link)
    signal textEdited()
    signal entreePressed()

    // The text area shows the row's text again, whatever was typed into it: a reused or
    // rebuilt row never carries another row's edit.
    function reprendreTexte() {
        zone.text = cellule.text
    }

    implicitWidth: zone.implicitWidth
    implicitHeight: zone.implicitHeight

    onTextChanged: zone.text = cellule.text
    onContentHeightChanged: cellule.newContentHeight(cellule.contentHeight + 12)
    Component.onCompleted: zone.text = cellule.text

    Label {
        id: boiteTitre

        width: 150
        height: zone.height
        visible: cellule.displayTitle
        text: cellule.titre
        color: "white"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        leftPadding: 6
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        background: Rectangle { color: "#005e9b" }
    }

    TextArea {
        id: zone

        property bool ecriture: false

        x: cellule.displayTitle ? boiteTitre.width : 0
        width: cellule.textAreaWidth
        height: cellule.height
        padding: 6
        topInset: 0.5
        bottomInset: 0.5
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        verticalAlignment: TextEdit.AlignVCenter
        readOnly: !ecriture
        selectByMouse: true
        hoverEnabled: cellule.isCell
        background: Rectangle {
            color: cellule.bgcolor
            radius: 0
            border.width: zone.activeFocus ? 2 : 1
            border.color: zone.activeFocus || cellule.survol ? AppStyle.background_ : cellule.bgcolor
        }

        onPressed: {
            if (!activeFocus)
                forceActiveFocus(Qt.MouseFocusReason)
            else if (cellule.isCell)
                cellule.currentCell(cellule.row, cellule.column)
        }
        onHoveredChanged: cellule.survol = hovered && !activeFocus
        onActiveFocusChanged: {
            if (!activeFocus)
                return
            if (cellule.isCell)
                cellule.currentCell(cellule.row, cellule.column)
            if (cellule.editable) {
                ecriture = true
                // A click places the cursor after this, which would undo the selection: the
                // text is selected again once the click is over.
                selectAll()
                selectionDifferee.restart()
            }
        }
        onEditingFinished: {
            deselect()
            ecriture = false
        }
        onTextChanged: {
            if (ecriture && activeFocus)
                cellule.textEdited()
        }
        onLinkActivated: (link) => cellule.linkActivated(link)

        Timer {
            id: selectionDifferee
            interval: 0
            onTriggered: {
                if (zone.ecriture && zone.activeFocus)
                    zone.selectAll()
            }
        }
    }
}

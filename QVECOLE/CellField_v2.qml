import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/texteRiche.js" as TexteRiche

// One cell of the data table: an optional title box (the card layout) beside a rich-text area
// that reports when it takes the focus and, for a modifiable cell, lets the user type while it
// has the focus. A list shows thousands of these as it scrolls, so the text is drawn by a plain
// text item, the editable text area exists only while the cell has the focus, and a table row
// tracks the pointer over all its cells at once (`gestesPropres` false) instead of each cell.
Item {
    id: cellule

    property string text: ""
    property alias font: affichage.font
    property alias color: affichage.color
    property alias horizontalAlignment: affichage.horizontalAlignment
    property color bgcolor: "white"
    property bool isCell: false
    property bool editable: false
    property int row: -1
    property int column: -1
    property string titre: ""
    property bool displayTitle: false
    property real textAreaWidth: width - (displayTitle ? 150 : 0)
    readonly property real contentHeight: affichage.contentHeight
    property alias field: zone
    // What the area shows: the row's text, or what the user typed until the row is rebuilt.
    property string texteAffiche: cellule.text
    // True once typing has taken the area's text away from the row's.
    property bool saisie: false
    readonly property bool ecriture: zone.activeFocus && cellule.editable
    property bool survol: false
    property bool gestesPropres: true
    // True while a press is giving the cell the focus: the table then makes its row current,
    // which it does not for a focus that comes back to the cell by itself.
    property bool appui: false
    readonly property var editeur: chargeurEditeur.item

    signal currentCell(int ligne, int colonne)
    signal newContentHeight(int h)
    signal linkActivated(string link)
    signal textEdited()
    signal entreePressed()

    // A press on the cell: it takes the focus, or reports itself again when it has it.
    function appuyer() {
        cellule.appui = true
        if (!zone.activeFocus)
            zone.forceActiveFocus(Qt.MouseFocusReason)
        else if (cellule.isCell)
            cellule.currentCell(cellule.row, cellule.column)
        cellule.appui = false
    }
    // The pointer entered or left the cell; a focused cell is not marked as hovered.
    function survoler(dedans) {
        cellule.survol = dedans && cellule.isCell && !zone.activeFocus
    }

    // The area shows the row's text again, whatever was typed into it: a reused or rebuilt row
    // never carries another row's edit.
    function reprendreTexte() {
        if (!cellule.saisie)
            return
        cellule.saisie = false
        cellule.texteAffiche = Qt.binding(() => cellule.text)
    }

    implicitWidth: affichage.implicitWidth + (displayTitle ? 150 : 0)
    implicitHeight: affichage.implicitHeight

    onContentHeightChanged: cellule.newContentHeight(cellule.contentHeight + 12)

    Loader {
        width: 150
        height: cellule.height
        active: cellule.displayTitle
        sourceComponent: Label {
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            text: cellule.titre
            // qmllint enable unqualified
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
            font.weight: Font.DemiBold
            leftPadding: 6
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            background: Rectangle { color: "#005e9b" }
        }
    }

    FocusScope {
        id: zone

        x: cellule.displayTitle ? 150 : 0
        width: cellule.textAreaWidth
        height: cellule.height

        onActiveFocusChanged: {
            if (activeFocus && cellule.isCell)
                cellule.currentCell(cellule.row, cellule.column)
        }

        Rectangle {
            objectName: "fondCellule"
            anchors.fill: parent
            anchors.topMargin: 0.5
            anchors.bottomMargin: 0.5
            color: cellule.bgcolor
            radius: 0
            border.width: zone.activeFocus ? 2 : 1
            border.color: zone.activeFocus || cellule.survol ? AppStyle.background_ : cellule.bgcolor
        }

        Text {
            id: affichage

            anchors.fill: parent
            opacity: chargeurEditeur.active ? 0 : 1
            padding: 6
            // Rich text reduced to formatting: a cell never fetches, embeds or runs anything.
            text: TexteRiche.affiche(cellule.texteAffiche)
            textFormat: TexteRiche.estRiche(cellule.texteAffiche) ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            onLinkActivated: (link) => cellule.linkActivated(link)
        }

        // While the cell has the focus: the text area, writable for a modifiable cell and
        // selectable for the others (a name can be copied).
        Loader {
            id: chargeurEditeur

            anchors.fill: parent
            active: zone.activeFocus
            focus: true
            sourceComponent: TextEdit {
                id: saisie

                focus: true
                padding: 6
                // The user edits the text itself; a read-only cell shows its reduced rich text.
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                textFormat: cellule.editable || !TexteRiche.estRiche(cellule.texteAffiche) ? TextEdit.PlainText
                                                                                          : TextEdit.RichText
                wrapMode: TextEdit.Wrap
                verticalAlignment: TextEdit.AlignVCenter
                horizontalAlignment: affichage.horizontalAlignment
                font: affichage.font
                color: affichage.color
                readOnly: !cellule.editable
                // qmllint enable unqualified
                selectByMouse: true
                persistentSelection: false
                selectionColor: AppStyle.background_

                // Filled once: from then on the user's typing leads and the cell follows it.
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                Component.onCompleted: {
                    text = cellule.editable ? cellule.texteAffiche : TexteRiche.affiche(cellule.texteAffiche)
                    if (cellule.editable)
                        selectAll()
                }
                onTextChanged: {
                    if (!readOnly && activeFocus) {
                        cellule.saisie = true
                        cellule.texteAffiche = text
                        cellule.textEdited()
                    }
                }
                // qmllint enable unqualified
                onLinkActivated: (link) => cellule.linkActivated(link)
            }
        }

        Loader {
            anchors.fill: parent
            z: -1
            active: cellule.gestesPropres
            sourceComponent: MouseArea {
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                hoverEnabled: cellule.isCell
                onContainsMouseChanged: cellule.survoler(containsMouse)
                onPressed: cellule.appuyer()
                // qmllint enable unqualified
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/tableaux.js" as Tableaux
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
    // The most its text takes, paddings aside: the row's height follows contentHeight, held to it.
    property real hauteurMax: Infinity
    // What the text takes laid out whole (plain text: up to the lines it shows): the drawn text
    // fills the cell, and an eliding text fits whatever height it is given.
    readonly property real hauteurTexte: affichage.implicitHeight - affichage.topPadding - affichage.bottomPadding
    readonly property real contentHeight: Math.min(cellule.hauteurTexte, cellule.hauteurMax)
    // Rich text past hauteurMax lines is cut by the clip (plain text elides itself); either way
    // the area shows the text's start.
    readonly property bool richeCoupe: cellule.hauteurTexte > cellule.hauteurMax
    readonly property bool coupee: cellule.richeCoupe || affichage.truncated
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
    // The rich text of the item the last link was clicked in (the drawn text or the area): the
    // text a link showing another host is refused on.
    property string texteLien: ""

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
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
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
        clip: cellule.richeCoupe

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

        // Its height is its text's own, never the cell's: an eliding text given a height lays
        // out only the lines that fit it, so its height would follow the row's, which follows
        // it (a binding loop as rows are rebuilt). The row is never lower than the lines it
        // shows (eight at most); rich text past them is cut by the area's clip.
        Text {
            id: affichage

            width: parent.width
            y: cellule.richeCoupe ? 0 : Math.round((parent.height - height) / 2)
            opacity: chargeurEditeur.active ? 0 : 1
            padding: 6
            // Rich text reduced to formatting: a cell never fetches, embeds or runs anything.
            text: TexteRiche.affiche(cellule.texteAffiche)
            textFormat: TexteRiche.estRiche(cellule.texteAffiche) ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: Tableaux.lignesCellule
            elide: Text.ElideRight
            verticalAlignment: cellule.richeCoupe ? Text.AlignTop : Text.AlignVCenter
            onLinkActivated: (link) => {
                cellule.texteLien = affichage.text
                cellule.linkActivated(link)
            }
        }
        Loader {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: cellule.richeCoupe && !chargeurEditeur.active
            sourceComponent: CoupureCellule {
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                font: affichage.font
                fond: cellule.bgcolor
                // qmllint enable unqualified
            }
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

                // The cell and its drawn text, taken once by their ids.
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                readonly property CellField_v2 hote: cellule
                readonly property Text texte: affichage
                // qmllint enable unqualified
                // The rich text it was filled with (its own text is the document written again).
                property string montre: ""

                focus: true
                padding: 6
                // The user edits the text itself; a read-only cell shows its reduced rich text.
                textFormat: saisie.hote.editable || !TexteRiche.estRiche(saisie.hote.texteAffiche) ? TextEdit.PlainText
                                                                                                   : TextEdit.RichText
                wrapMode: TextEdit.Wrap
                verticalAlignment: saisie.hote.coupee ? TextEdit.AlignTop : TextEdit.AlignVCenter
                clip: saisie.hote.coupee
                horizontalAlignment: saisie.texte.horizontalAlignment
                font: saisie.texte.font
                color: saisie.texte.color
                readOnly: !saisie.hote.editable
                selectByMouse: true
                persistentSelection: false
                selectionColor: AppStyle.background_

                // Filled once: from then on the user's typing leads and the cell follows it.
                Component.onCompleted: {
                    montre = saisie.hote.editable ? saisie.hote.texteAffiche : TexteRiche.affiche(saisie.hote.texteAffiche)
                    text = montre
                    if (saisie.hote.editable)
                        selectAll()
                }
                onTextChanged: {
                    if (!readOnly && activeFocus) {
                        saisie.hote.saisie = true
                        saisie.hote.texteAffiche = text
                        saisie.hote.textEdited()
                    }
                }
                onLinkActivated: (link) => {
                    saisie.hote.texteLien = saisie.montre
                    saisie.hote.linkActivated(link)
                }
            }
        }

        Loader {
            anchors.fill: parent
            z: -1
            active: cellule.gestesPropres
            sourceComponent: MouseArea {
                id: gestes

                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                readonly property CellField_v2 hote: cellule
                // qmllint enable unqualified

                hoverEnabled: gestes.hote.isCell
                onContainsMouseChanged: gestes.hote.survoler(containsMouse)
                onPressed: gestes.hote.appuyer()
            }
        }
    }
}

import QtQuick
import "js/bulletins/lignesNotes.js" as LignesNotes

// One mark cell of a marks sheet's period block: the subject, the kind of test, the mark over
// its scale in its grading colour, and the date. Its block hands it what to show and its
// place; a plain item with its texts placed by hand, not a control nor a positioner, since a
// sheet holds thousands of them, and kept by its table's reserve for the next rows when its
// row goes far (ReserveCellules), so it reads nothing of a row itself.
Item {
    id: note

    // { matiere, abvt, valeur, couleur, jour }, as LignesNotes.cellules makes them.
    property var donnee: ({ "matiere": "", "abvt": "", "valeur": "", "couleur": "", "jour": "" })
    property int bloc: -1
    property int index: -1
    // How many cells a line of the block holds.
    property int parLigne: 1
    property bool survolee: false
    // The icon font's family, which the mark is drawn in; the row gives it with the cell.
    property string police: ""

    objectName: "note_" + bloc + "_" + index
    x: (index % parLigne) * width
    y: Math.floor(index / parLigne) * height
    width: LignesNotes.LARGEUR_NOTE
    height: LignesNotes.HAUTEUR_NOTE
    activeFocusOnTab: false
    opacity: survolee ? 0.8 : 1

    Text {
        id: matiere
        objectName: "matiere"
        x: 2
        y: 2
        width: note.width - 4
        text: note.donnee.matiere
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: 11
        leftPadding: 5
        elide: Text.ElideRight
    }
    Text {
        id: abvt
        objectName: "abvt"
        x: 2
        y: matiere.y + matiere.height
        width: matiere.width
        text: note.donnee.abvt
        textFormat: Text.PlainText
        color: "gray"
        font.pixelSize: 8
        leftPadding: 5
        elide: Text.ElideRight
    }
    Rectangle {
        id: fondValeur
        x: 2
        y: abvt.y + abvt.height
        width: matiere.width
        height: Math.max(0, note.height - 4 - matiere.height - abvt.height - jour.height)
        color: "#e7e7e7"

        Text {
            objectName: "valeur"
            readonly property string couleur: note.donnee.couleur
            width: parent.width
            height: parent.height
            text: note.donnee.valeur
            textFormat: Text.PlainText
            color: couleur !== "" ? couleur : palette.windowText
            font.family: note.police
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Text {
        id: jour
        objectName: "jour"
        x: 2
        y: fondValeur.y + fondValeur.height
        width: matiere.width
        text: note.donnee.jour
        textFormat: Text.PlainText
        color: "gray"
        font.pixelSize: 8
        horizontalAlignment: Text.AlignHCenter
    }
}

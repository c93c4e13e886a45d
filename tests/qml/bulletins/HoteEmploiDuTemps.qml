import QtQuick
import QVECOLE

// Stands in for the pages that show a timetable: the root the mobile view reads (rootrect with
// labelcolor, style and duration), the slot form the grid writes into, a grid, the loader and a
// mobile view of its own.
Item {
    id: rootrect

    property color labelcolor: "black"
    property string style: "material"
    property int duration: 0
    property var journal: []
    property alias grille: grille
    property alias chargeur: chargeur
    property alias mobile: mobile
    property alias fieldHoraire: fieldHoraire
    property alias fieldMatieres: fieldMatieres
    property alias fieldSalle: fieldSalle

    width: 1200
    height: 700

    QtObject { id: fieldHoraire; property string text: "" }
    QtObject { id: fieldMatieres; property string text: "" }
    QtObject { id: fieldSalle; property string text: "" }

    Flickable {
        width: parent.width
        height: 300
        contentWidth: grille.width
        contentHeight: height

        EmploiDuTemps {
            id: grille
            objectName: "grille"
            height: 300
            onClearForm: rootrect.journal.push("clearForm")
            onLigneProgramSuppr: rootrect.journal.push("ligneProgramSuppr")
        }
    }

    PageEmploiDuTemps {
        id: chargeur
        objectName: "chargeur"
        y: 300
        width: 600
        height: 400
        onItemReady: rootrect.journal.push("itemReady")
    }

    Emploi_du_temps_mobile {
        id: mobile
        objectName: "mobile"
        x: 700
        y: 300
        width: 400
        height: 400
    }
}

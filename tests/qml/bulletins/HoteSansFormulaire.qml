import QtQuick
import QVECOLE

// A page that only shows a timetable: no slot form, no handler of the grid's signals.
Item {
    id: hoteSansFormulaire

    property alias grille: grille

    width: 1800
    height: 400

    EmploiDuTemps {
        id: grille
        objectName: "grille"
        height: 400
    }
}

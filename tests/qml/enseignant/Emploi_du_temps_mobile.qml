import QtQuick

// Stands in for a timetable view: records what its loader hands it.
Item {
    objectName: "Emploi_du_temps_mobile"

    property var recus: []
    property var imprimes: []

    function setEDT(item) {
        recus = recus.concat([item])
    }
    function clearEDT() {
    }
    function imprimer(ti) {
        imprimes = imprimes.concat([ti])
    }

    implicitWidth: 1700
}

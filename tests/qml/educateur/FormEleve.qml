import QtQuick

// Stands in for the pupil form inside the pupil file: what the file hands over, and the
// lock switch the real form turns (filled from the server, emptied by "Vider").
Item {
    objectName: "formEleveRemplacant"

    property string id_eleve: ""
    property var classes: []
    property bool hiddenTitle: true
    property bool newInscription: true
    property string classe: ""
    property string nom: ""
    property string prenom: ""
    property string statut: ""

    signal update_eleves()

    function clear() {
        newInscription = true
    }

    // A known pupil is "filled from the server" at once; a new one gets its identifier.
    Component.onCompleted: {
        if (id_eleve !== "")
            newInscription = false
        else
            id_eleve = "ELV-NOUVEAU"
    }
}

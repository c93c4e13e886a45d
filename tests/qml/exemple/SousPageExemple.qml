import QtQuick

// Stands in for a sub-page a work area loads: it shows the properties it was given first.
Item {
    objectName: "sousPageExemple"
    property string id_eleve: ""
    property string lu: ""
    Component.onCompleted: lu = id_eleve
}

import QtQuick

// Stands in for the report-card page: keeps the class lists and the cards its host gives it.
Item {
    objectName: "pageBulletinRemplacant"

    property var lstClasses: []
    property var recues: []
    property alias model_eleves: eleves
    property alias bullSelected: carte

    onLstClassesChanged: recues = recues.concat([lstClasses])

    ListModel { id: eleves }

    QtObject {
        id: carte
        property var cartes: []
        function setValues(item, cls) {
            cartes = cartes.concat([{ "carte": item, "classe": cls }])
        }
    }
}

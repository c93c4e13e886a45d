import QtQuick

// Stands in for the report-card page: keeps each class list its host gives it.
Item {
    objectName: "pageBulletinRemplacant"

    property var lstClasses: []
    property var recues: []
    property string cycle: ""
    property string classename: ""
    property string periode: ""
    property int currentIndexEleve: -1
    property bool enrBullObligatoire: false

    onLstClassesChanged: recues = recues.concat([lstClasses])
}

import QtQuick

// Stands in for the report-card page: keeps each class list its host gives it, and holds
// what the report-card print reads (the chosen class and period, the cards, the selected
// pupil, the unsaved-edit marker and the two remark rules).
Item {
    objectName: "pageBulletinRemplacant"

    property var lstClasses: []
    property var recues: []
    property string cycle: ""
    property string classename: ""
    property string periode: ""
    property int currentIndexEleve: -1
    property bool enrBullObligatoire: false
    property alias model_eleves: model_eleves

    function isGoupeMatiere(matiere_) {
        return ["SCIENCES", "LETTRES", "AUTRES"].indexOf(matiere_) >= 0
    }

    function moyAppreciation(n) {
        const v = Number(n)
        if (n === undefined || String(n).trim() === "" || Number.isNaN(v) || v < -1)
            return ""
        return v < 10 ? "INSUFFISANT" : v < 12 ? "PASSABLE" : v < 16 ? "BIEN" : "TRES BIEN"
    }

    onLstClassesChanged: recues = recues.concat([lstClasses])

    ListModel { id: model_eleves }
}

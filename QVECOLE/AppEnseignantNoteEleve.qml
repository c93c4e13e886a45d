pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE

// The pupil row of the teacher's mark form: the pupil choice, and the two arrows that move it to
// the previous or next pupil (never back to the blank entry, never past the last pupil). The
// mark form that holds it reads the choice and is told of the arrows by a signal.
Column {
    id: choixEleve

    // The teacher work area, for the window's platform and icon font.
    required property AppEnseignantZone zone
    property int duration: 500

    property alias fieldNomEleve: fieldNomEleve

    // An arrow asks for the pupil `sens` places away (-1 or 1).
    signal eleveADeplacer(int sens)

    MyField_v2 {
        id: fieldNomEleve
        objectName: "fieldNomEleve"
        width: parent.width
        Behavior on width { NumberAnimation { duration: choixEleve.duration; easing.type: Easing.OutQuad } }
        resultset: set({ "label": "NOM & PRENOM(S)", "type": "textinput2", "height": 36 })
        onInputready: {
            input.editable = false
            input.textRole = "nomeleve"
            input.valueRole = "eleve"
        }
    }
    Row {
        x: 5
        Label {
            id: flcGauche
            objectName: "flcGauche"
            width: choixEleve.zone.coquille.serveur.platforme() !== "ORDINATEUR" ? 37 : 25
            height: 25
            enabled: fieldNomEleve.currentIndex > 1
            text: "\uf104"
            font { family: choixEleve.zone.coquille.police.name; pixelSize: 22 }
            horizontalAlignment: Text.AlignHCenter
            opacity: !enabled ? 0.3 : (zoneG.containsMouse ? 0.7 : 1)
            MouseArea {
                id: zoneG
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: choixEleve.eleveADeplacer(-1)
            }
        }
        Label {
            id: flcDroit
            objectName: "flcDroit"
            width: flcGauche.width
            height: width
            enabled: fieldNomEleve.currentIndex < fieldNomEleve.countSuggestions() - 1
                     && fieldNomEleve.currentIndex >= 0 && fieldNomEleve.countSuggestions() > 1
            text: "\uf105"
            font { family: choixEleve.zone.coquille.police.name; pixelSize: 22 }
            horizontalAlignment: Text.AlignHCenter
            opacity: !enabled ? 0.3 : (zoneD.containsMouse ? 0.7 : 1)
            MouseArea {
                id: zoneD
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: choixEleve.eleveADeplacer(1)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/touches.js" as Touches

// The push button of the forms ("Enregistrer", "Vider", "Supprimer"): a caption on a coloured
// background with curved corners.
Label {
    id: bouton

    property string bgcolor: "#1aa4ff"
    property string colorClic: "skyblue"
    property int radius: 4
    property int borderWidth: 0
    // "repos", "survol" or "appui": which background the pointer asks for.
    property string etat: "repos"

    signal clicked()
    signal pressed()
    signal released()

    function activer() {
        forceActiveFocus()
        clicked()
    }

    text: "Se connecter"
    textFormat: Text.PlainText
    color: "white"
    font.pixelSize: 12
    font.weight: Font.Normal
    topPadding: 8
    bottomPadding: 8
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.alignment: Qt.AlignHCenter
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Layout.topMargin: 10

    background: Rectangle {
        objectName: "fondBouton"
        radius: bouton.radius
        color: !bouton.enabled ? "transparent"
             : bouton.etat === "appui" ? bouton.colorClic
             : bouton.etat === "survol" ? Qt.darker(bouton.bgcolor, 1.3)
             : bouton.bgcolor
        border.width: bouton.borderWidth
        border.color: Qt.darker(bouton.bgcolor, 1.3)

        Behavior on color { ColorAnimation { duration: 800; easing.type: Easing.OutQuad } }
    }

    Keys.onReleased: (event) => {
        if (Touches.estEntree(event) || Touches.estEspace(event)) {
            event.accepted = true
            bouton.activer()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        onEntered: bouton.etat = "survol"
        onExited: bouton.etat = "repos"
        onPressed: {
            bouton.pressed()
            bouton.font.weight = Font.DemiBold
            bouton.font.pixelSize = 13
            bouton.etat = "appui"
        }
        onReleased: {
            bouton.released()
            bouton.font.weight = Font.Normal
            bouton.font.pixelSize = 12
            bouton.etat = containsMouse ? "survol" : "repos"
        }
        onClicked: bouton.activer()
    }
}

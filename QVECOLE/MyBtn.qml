import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The push button of the forms ("Enregistrer", "Vider", "Supprimer"): a caption on a coloured
// background with curved corners. The program's one button underneath: Tab reaches it (framed
// then in a darker shade of its colour), Enter, keypad Enter or Space on it is a click.
BoutonDialogue {
    id: bouton

    property string bgcolor: "#1aa4ff"
    property string colorClic: "skyblue"
    property int radius: 4
    property int borderWidth: 0
    // "repos", "survol" or "appui": which background the pointer asks for.
    readonly property string etat: bouton.enfonce ? "appui" : bouton.survole ? "survol" : "repos"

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
    opacity: 1
    prendFocus: true
    couleurCadre: Qt.darker(bouton.bgcolor, 2.2)
    epaisseurCadre: 2

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.alignment: Qt.AlignHCenter
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Layout.topMargin: 10

    onEnfonceChanged: {
        if (bouton.enfonce) {
            bouton.pressed()
            bouton.font.weight = Font.DemiBold
            bouton.font.pixelSize = 13
        } else {
            bouton.released()
            bouton.font.weight = Font.Normal
            bouton.font.pixelSize = 12
        }
    }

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
}

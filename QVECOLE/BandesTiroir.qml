import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T

// What every edit drawer shows around its pages, top to bottom 10 pixels apart: the title band
// ("#23a8f2", 40 pixels high, the title in white, centred), the drawer's content (this item's
// children) and the "Appliquer" band ("#23a8f2", 40 pixels high, the text in white, centred);
// over the top right corner, the close button "x", 40 x 40 on white at 30 % opacity. The drawer
// lays it over its whole area; a click on "Appliquer" (or Enter or Space on it once Tab reached
// it) is told by `appliquer()`, and the drawer says what it does.
Item {
    id: bandes

    // The drawer that "x" closes.
    required property T.Popup popup

    property string titre: ""
    property int formatTitre: Text.PlainText
    // The pixel size of the title and of "x"; of "Appliquer".
    property int taillePolice: 12
    property int tailleAppliquer: 12

    // How the title and "x" are centred, as each drawer always drew them: by the text's
    // alignment within its box (false), or by anchoring the text at the centre, which puts it on
    // whole pixels (true).
    property bool titreAncre: false
    property bool fermerAncre: false

    // "x": its colour, the space under its text, whether a click takes the focus before closing
    // (a field being edited then finishes first), its object name.
    property color couleurFermer: bandes.palette.windowText
    property int margeBasFermer: 0
    property bool fermerPrendFocus: true
    property string nomFermer: "btnCloseDrawer"

    // "Appliquer": its object name, whether the whole band is the button (else only its text
    // is), whether the button dims while disabled, whether the band shows, and whether the
    // button takes clicks (the drawer may also switch `enabled` of the button itself).
    property string nomAppliquer: "btnDrawerApply"
    property bool bandeBouton: true
    property bool estompe: false
    property bool appliquerVisible: true
    property bool actif: true

    // The drawer's content, between the two bands, and what the title band holds besides its
    // title (placed by the drawer within the band).
    default property alias contenu: zoneContenu.data
    property alias entete: bandeTitre.data

    readonly property alias btnCloseDrawer: btnCloseDrawer
    // The "Appliquer" button (the whole band, or its text alone: `bandeBouton`).
    readonly property alias bandeAppliquer: boutonAppliquer
    readonly property alias texteAppliquer: boutonAppliquer

    signal appliquer()

    function opaciteBouton(bouton) {
        if (bandes.estompe && !bouton.enabled)
            return 0.4
        return bouton.survole ? 0.7 : 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            id: bandeTitre

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"

            Label {
                id: titreTiroir
                objectName: "titreTiroir"
                anchors.fill: bandes.titreAncre ? undefined : parent
                anchors.margins: 10
                anchors.centerIn: bandes.titreAncre ? parent : undefined
                // Its own size when centred by anchoring (filling, it takes the band's).
                width: bandes.titreAncre ? implicitWidth : bandeTitre.width - 20
                height: bandes.titreAncre ? implicitHeight : bandeTitre.height - 20
                text: bandes.titre
                textFormat: bandes.formatTitre
                color: "white"
                font.pixelSize: bandes.taillePolice
                wrapMode: Text.Wrap
                horizontalAlignment: bandes.titreAncre ? Text.AlignLeft : Text.AlignHCenter
                verticalAlignment: bandes.titreAncre ? Text.AlignTop : Text.AlignVCenter
            }
        }

        Item {
            id: zoneContenu
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            id: bandeAppliquer

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"
            visible: bandes.appliquerVisible
            // The whole band dims with its button when the band is the button.
            opacity: bandes.bandeBouton ? bandes.opaciteBouton(boutonAppliquer) : 1

            // Reached by Tab after the drawer's last field, framed in white then, and given by
            // Enter, keypad Enter or Space as by a click.
            BoutonDialogue {
                id: boutonAppliquer
                objectName: bandes.nomAppliquer

                anchors.fill: bandes.bandeBouton ? parent : undefined
                anchors.centerIn: bandes.bandeBouton ? undefined : parent
                leftPadding: 14
                rightPadding: 14
                topPadding: 6
                bottomPadding: 6
                text: "Appliquer"
                color: "white"
                couleurCadre: "white"
                epaisseurCadre: 2
                font.pixelSize: bandes.tailleAppliquer
                enabled: bandes.actif
                opacity: bandes.bandeBouton ? 1 : bandes.opaciteBouton(boutonAppliquer)
                onClicked: bandes.appliquer()
            }
        }
    }

    Rectangle {
        id: btnCloseDrawer
        objectName: bandes.nomFermer
        anchors { top: parent.top; right: parent.right }
        width: 40
        height: 40
        color: Qt.rgba(1, 1, 1, 0.3)
        opacity: zoneFermer.containsMouse ? 0.8 : 1

        Label {
            anchors.fill: bandes.fermerAncre ? undefined : parent
            anchors.centerIn: bandes.fermerAncre ? parent : undefined
            width: bandes.fermerAncre ? implicitWidth : btnCloseDrawer.width
            height: bandes.fermerAncre ? implicitHeight : btnCloseDrawer.height
            text: "x"
            color: bandes.couleurFermer
            bottomPadding: bandes.margeBasFermer
            font { pixelSize: bandes.taillePolice; bold: true }
            horizontalAlignment: bandes.fermerAncre ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: bandes.fermerAncre ? Text.AlignTop : Text.AlignVCenter
        }
        MouseArea {
            id: zoneFermer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (bandes.fermerPrendFocus)
                    btnCloseDrawer.forceActiveFocus()
                bandes.popup.close()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs

// The accounting drawer: page 0 takes a pupil's fees, page 1 records an expense. It opens from
// the left, beside the frame's menu and below its top bar.
Drawer {
    id: tiroir

    // The accounting frame the drawer opens over.
    required property var cadre
    // The frame's size and animation time, followed by the drawer.
    property real largeurCadre: 0
    property real hauteurCadre: 0
    property int duree: 500
    // The width of the pupil block's fields.
    property int largeurChamp: 380

    property alias stackpages: stackpages
    property alias btnDrawerApply: btnDrawerApply
    property alias pagePaiement: pagePaiement
    property alias pageDepense: pageDepense
    property alias idElv: pagePaiement.idElv
    property alias fieldMatricule: pagePaiement.fieldMatricule
    property alias fieldNom: pagePaiement.fieldNom
    property alias fieldPrenom: pagePaiement.fieldPrenom
    property alias fieldSexe: pagePaiement.fieldSexe
    property alias fieldTel: pagePaiement.fieldTel
    property alias fieldStatut: pagePaiement.fieldStatut
    property alias fieldClasse: pagePaiement.fieldClasse
    property alias fieldRedouble: pagePaiement.fieldRedouble
    property alias btnEnrElv: pagePaiement.btnEnrElv
    property alias ui_formpaiement2: pagePaiement.ui_formpaiement2

    function ouvreDrawer(idx) {
        if (tiroir.opened || tiroir.visible)
            tiroir.close()
        clear(idx)
        stackpages.currentIndex = idx
        tiroir.open()
    }

    function clear(idx) {
        if (idx === 1)
            pageDepense.viderDepense()
        else
            pagePaiement.viderEleve()
    }

    function remplirDepense(f) {
        pageDepense.remplirDepense(f)
    }

    // "Appliquer": held from the click; the expense save runs once the click is handled.
    function cliqueDrawerApply() {
        btnDrawerApply.forceActiveFocus()
        btnDrawerApply.enabled = false
        if (stackpages.currentIndex !== 1) {
            btnDrawerApply.enabled = true
            return
        }
        pageDepense.enregistrerPlusTard()
    }

    edge: Qt.LeftEdge
    modal: true
    interactive: false
    padding: 0
    width: AppComptabiliteJs.largeurTiroir(stackpages.currentIndex, tiroir.largeurCadre)
    height: tiroir.hauteurCadre
    onAboutToShow: y = tiroir.cadre.mapToItem(null, 0, 0).y

    Behavior on width { NumberAnimation { duration: tiroir.duree; easing.type: Easing.OutQuad } }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            id: titreTiroir
            objectName: "titreTiroir"

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            text: AppComptabiliteJs.titreTiroir(stackpages.currentIndex)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            background: Rectangle { color: "#23a8f2" }
        }

        StackLayout {
            id: stackpages
            objectName: "stackpages"

            // True while page 0 holds a pupil the server does not know yet.
            property bool nouveleleve: true

            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: 0

            AppComptabilitePaiement {
                id: pagePaiement
                objectName: "pagePaiement"

                cadre: tiroir.cadre
                nouvelEleve: stackpages.nouveleleve
                largeurChamp: tiroir.largeurChamp
            }

            AppComptabiliteFormDepense {
                id: pageDepense
                objectName: "pageDepense"

                cadre: tiroir.cadre
                bouton: btnDrawerApply
            }
        }

        Rectangle {
            id: btnDrawerApply
            objectName: "btnDrawerApply"

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            visible: stackpages.currentIndex === 1
            color: "#23a8f2"
            opacity: zoneApply.containsMouse ? 0.7 : 1
            activeFocusOnTab: true

            Label {
                anchors.centerIn: parent
                text: "Appliquer"
                color: "white"
                font.pixelSize: 12
            }
            MouseArea {
                id: zoneApply

                anchors.fill: parent
                enabled: btnDrawerApply.enabled
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: tiroir.cliqueDrawerApply()
            }
        }
    }

    Rectangle {
        id: btnCloseDrawer
        objectName: "btnCloseDrawer"

        anchors { top: parent.top; right: parent.right }
        width: 40
        height: 40
        color: Qt.rgba(1, 1, 1, 0.3)
        opacity: zoneFermer.containsMouse ? 0.8 : 1

        Label {
            anchors.centerIn: parent
            text: "x"
            color: "white"
            font { pixelSize: 13; bold: true }
        }
        MouseArea {
            id: zoneFermer

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                btnCloseDrawer.forceActiveFocus()
                tiroir.close()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs

// The accounting drawer: page 0 takes a pupil's fees, page 1 records an expense. It opens from
// the left, beside the frame's menu and below its top bar.
Tiroir {
    id: tiroir

    // The accounting area: what the drawer's pages share and what they are asked to show.
    required property AppComptabiliteZone zone
    // The item the drawer opens beside: its top is the drawer's.
    required property Item ancre
    // The frame's size and animation time, followed by the drawer.
    property real largeurCadre: 0
    property real hauteurCadre: 0
    property int duree: 500
    // The width of the pupil block's fields.
    property int largeurChamp: 380

    property alias stackpages: stackpages
    property alias btnDrawerApply: bandes.bandeAppliquer
    property alias btnCloseDrawer: bandes.btnCloseDrawer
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

    // "Appliquer": held from the click; the expense save runs once the click is handled.
    function cliqueDrawerApply() {
        tiroir.btnDrawerApply.forceActiveFocus()
        tiroir.btnDrawerApply.enabled = false
        if (stackpages.currentIndex !== 1) {
            tiroir.btnDrawerApply.enabled = true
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
    onAboutToShow: y = tiroir.ancre.mapToItem(null, 0, 0).y

    Connections {
        target: tiroir.zone
        function onTiroirAOuvrir(page) { tiroir.ouvreDrawer(page) }
        function onTiroirAVider(page) { tiroir.clear(page) }
        function onTiroirAFermer() { tiroir.close() }
        function onBoutonsARendre() { tiroir.btnDrawerApply.enabled = !tiroir.zone.echange.occupe("enrDepense") }
    }

    Behavior on width { NumberAnimation { duration: tiroir.duree; easing.type: Easing.OutQuad } }

    BandesTiroir {
        id: bandes

        anchors.fill: parent
        popup: tiroir
        titre: AppComptabiliteJs.titreTiroir(stackpages.currentIndex)
        taillePolice: 13
        couleurFermer: "white"
        fermerAncre: true
        appliquerVisible: stackpages.currentIndex === 1
        onAppliquer: tiroir.cliqueDrawerApply()

        StackLayout {
            id: stackpages
            objectName: "stackpages"

            // True while page 0 holds a pupil the server does not know yet.
            readonly property bool nouveleleve: tiroir.zone.nouveleleve

            anchors.fill: parent
            currentIndex: 0

            AppComptabilitePaiement {
                id: pagePaiement
                objectName: "pagePaiement"

                zone: tiroir.zone
                largeurChamp: tiroir.largeurChamp
            }

            AppComptabiliteFormDepense {
                id: pageDepense
                objectName: "pageDepense"

                zone: tiroir.zone
                bouton: tiroir.btnDrawerApply
            }
        }
    }
}

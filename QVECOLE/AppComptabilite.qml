pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs

// The accountant's work area: a menu of four pages (the pupils' fees, the salary grid, the
// statistics and the expenses) and a drawer that takes a pupil's fees (page 0) or records an
// expense (page 1). Each page and each page of the drawer is a document of its own; what they
// share, and what they ask of each other, goes through the area object `zone`.
Item {
    id: rootrect

    property string pagename: "APP_COMPTABILITE"
    property int duration: 500
    property int maxWidthLineEdit: 380
    // The main window's secondary colour.
    property color oColor: SessionCourante.bgcolorSecondaire

    // What the pages and the drawer share: the class list, the drawer's pupil, the exchange.
    readonly property AppComptabiliteZone zone: AppComptabiliteZone {
        confirmationEleve: confirmer_suppr_eleve
    }

    // --- Names other documents and the area's contract rely on (kept as they are) ---
    property alias menuVertical: menuVertical
    property alias swipeView: swipeView
    property alias drawer: drawer
    property alias stackpages: drawer.stackpages
    property alias timerflt: timerflt
    property alias tableScolarite: pageScolarite.tableScolarite
    property alias confirmer_suppr_eleve: confirmer_suppr_eleve
    property alias idElv: drawer.idElv
    property alias fieldMatricule: drawer.fieldMatricule
    property alias fieldNom: drawer.fieldNom
    property alias fieldPrenom: drawer.fieldPrenom
    property alias fieldSexe: drawer.fieldSexe
    property alias fieldTel: drawer.fieldTel
    property alias fieldStatut: drawer.fieldStatut
    property alias fieldClasse: drawer.fieldClasse
    property alias fieldRedouble: drawer.fieldRedouble
    property alias btnEnrElv: drawer.btnEnrElv
    property alias ui_formpaiement2: drawer.ui_formpaiement2
    property alias btnDrawerApply: drawer.btnDrawerApply
    property alias tableMvt: pageDepenses.tableMvt

    function init() { rootrect.zone.lstClasses() }
    function lstClasses() { rootrect.zone.lstClasses() }
    function lstEleves(vParams, form) { pageScolarite.lstEleves(vParams, form) }
    function editRowEleve(idx, idelv, classe, matricule) { rootrect.zone.editRowEleve(idx, idelv, classe, matricule) }
    function new_eleve() { drawer.pagePaiement.new_eleve() }
    function enr_paiement(idpaie, montant_verse, datepaie, description, ligne) {
        drawer.pagePaiement.enr_paiement(idpaie, montant_verse, datepaie, description, ligne)
    }
    function enr_reduction(reductions) { drawer.pagePaiement.enr_reduction(reductions) }
    function recap_paiement_eleve() { drawer.pagePaiement.recap_paiement_eleve() }
    function printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste) {
        drawer.pagePaiement.printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste)
    }
    function lstDepenses(vCritere) { pageDepenses.lstDepenses(vCritere) }
    function save_depense() { drawer.pageDepense.save_depense() }
    function rmvDepense(idCapture) { pageDepenses.rmvDepense(idCapture) }
    function salaireDuMois(vCritere, vFiltre) { pageSalaire.salaireDuMois(vCritere, vFiltre) }
    function enr_salaires() { pageSalaire.enr_salaires() }
    function lstStats(vCritere) { pageStatistiques.lstStats(vCritere) }

    // The label of the page shown.
    function pageMontree() {
        return AppComptabiliteJs.PAGES[swipeView.currentIndex] || ""
    }

    function cliqueMenu(index) {
        const item_ = entreesMenu.get(index).item_
        if (AppComptabiliteJs.estFiller(item_))
            return
        // The busy indicator is the main window's.
        if (index !== menuVertical.currentIndex)
            rootrect.zone.coquille.attente.running = true
        menuVertical.currentIndex = index
        swipeView.currentIndex = index
        rootrect.zone.coquille.attente.running = false
        switch (AppComptabiliteJs.chargementApresClic(item_)) {
        case "depenses":
            pageDepenses.surDepenses()
            break
        case "salaire":
            pageSalaire.surSalaire()
            break
        }
    }

    // The filter timer's action, for the page shown when it fires.
    function exeFiltre() {
        switch (AppComptabiliteJs.chargementFiltre(rootrect.pageMontree())) {
        case "eleves":
            pageScolarite.lstEleves([], false)
            break
        case "depenses":
            pageDepenses.filtreDepenses()
            break
        }
    }

    clip: true

    Component.onCompleted: {
        swipeView.contentItem.highlightMoveDuration = 0
        rootrect.init()
    }
    // The page may go before its tabs were made.
    Component.onDestruction: {
        if (pageScolarite)
            pageScolarite.oublierEleveDemande()
    }

    Connections {
        target: rootrect.zone
        function onFiltreChange() { timerflt.restart() }
    }

    Confirmation {
        id: confirmer_suppr_eleve
        objectName: "confirmer_suppr_eleve"
        text: "<b>Souhaitez-vous supprimer cet élève et toutes ses informations? </b>?"
    }

    Timer {
        id: timerflt

        interval: 600
        repeat: false
        onTriggered: rootrect.exeFiltre()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: titre

            Layout.fillWidth: true
            text: "COMPTABILITE"
            color: "orange"
            padding: 6
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: 16; weight: Font.DemiBold }
            background: Rectangle { color: "#434242" }
        }

        ListView {
            id: menuVertical
            objectName: "menuVertical"

            Layout.fillWidth: true
            Layout.preferredHeight: 35
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            currentIndex: 0
            model: ListModel { id: entreesMenu }

            Component.onCompleted: {
                for (const e of AppComptabiliteJs.entreesMenu())
                    entreesMenu.append(e)
                currentIndex = 0
            }

            delegate: Rectangle {
                id: entree

                required property int index
                required property string item_
                readonly property bool filler: AppComptabiliteJs.estFiller(item_)
                readonly property bool courante: ListView.isCurrentItem

                objectName: "entree_" + item_
                width: AppComptabiliteJs.largeurEntree(item_, ListView.view.width)
                height: ListView.view.height
                color: courante ? SessionCourante.bgcolorSecondaire : "#4f5659"
                opacity: zoneEntree.containsMouse ? 0.7 : 1

                Label {
                    anchors.fill: parent
                    text: entree.item_
                    textFormat: Text.PlainText
                    color: entree.filler ? "transparent" : (entree.courante ? "black" : "white")
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: zoneEntree

                    anchors.fill: parent
                    enabled: !entree.filler
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        entree.forceActiveFocus()
                        rootrect.cliqueMenu(entree.index)
                    }
                }
            }
        }

        SwipeView {
            id: swipeView
            objectName: "swipeView"

            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            clip: true

            AppComptabiliteFrais {
                id: pageScolarite
                objectName: "pageScolarite"

                zone: rootrect.zone
                annee: rootrect.zone.anneeScolaire()
            }
            AppComptabiliteSalaires {
                id: pageSalaire
                objectName: "pageSalaire"

                zone: rootrect.zone
            }
            AppComptabiliteStatistiques {
                id: pageStatistiques
                objectName: "pageStatistiques"

                zone: rootrect.zone
            }
            AppComptabiliteDepenses {
                id: pageDepenses
                objectName: "pageDepenses"

                zone: rootrect.zone
            }
        }
    }

    AppComptabiliteTiroir {
        id: drawer
        objectName: "drawer"

        zone: rootrect.zone
        ancre: rootrect
        largeurCadre: rootrect.width
        hauteurCadre: rootrect.height
        duree: rootrect.duration
        largeurChamp: rootrect.maxWidthLineEdit
    }
}

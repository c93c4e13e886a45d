// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs
import "js/valeurs.js" as Valeurs

// The accountant's work area: a menu of four pages (the pupils' fees, the salary grid, the
// statistics and the expenses) and a drawer that takes a pupil's fees (page 0) or records an
// expense (page 1). Each page and each page of the drawer is a document of its own that reaches
// the others through this frame: the names below are the area's, whoever holds them.
Item {
    id: rootrect

    property string pagename: "APP_COMPTABILITE"
    property int duration: 500
    property int maxWidthLineEdit: 380
    property color oColor: ui_index.bgcolorSecondaire

    property alias menuVertical: menuVertical
    property alias swipeView: swipeView
    property alias drawer: drawer
    property alias stackpages: drawer.stackpages
    property alias timerflt: timerflt
    property alias echange: echange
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
    // The class list of the establishment; element 0 is the server's "no class" entry.
    property var classes: []
    // The month of the lines the salary grid holds: what a save files them under.
    property alias moisSalaireCharge: pageSalaire.moisSalaireCharge

    // The pupil panel of the drawer (its page 0).
    readonly property AppComptabilitePaiement paiement: drawer.pagePaiement

    function contexte() {
        return ui_index.contexte()
    }

    function init() {
        lstClasses()
    }

    function lstClasses() {
        echange.envoyer({
            "endpoint": "appComptabiliteClasses", "champs": AppComptabiliteJs.champsClasses(contexte()),
            "quandSucces": (enveloppe) => {
                rootrect.classes = Array.isArray(enveloppe.message) ? enveloppe.message : []
                remplirClasses()
            }
        })
    }

    // The label of the page shown.
    function pageMontree() {
        return AppComptabiliteJs.PAGES[swipeView.currentIndex] || ""
    }

    function cliqueMenu(index) {
        const item_ = menuVertical.model.get(index).item_
        if (AppComptabiliteJs.estFiller(item_))
            return
        if (index !== menuVertical.currentIndex)
            en_attente.running = true
        menuVertical.currentIndex = index
        swipeView.currentIndex = index
        en_attente.running = false
        switch (AppComptabiliteJs.chargementApresClic(item_)) {
        case "depenses":
            surDepenses()
            break
        case "salaire":
            surSalaire()
            break
        }
    }

    // The filter timer's action, for the page shown when it fires.
    function exeFiltre() {
        switch (AppComptabiliteJs.chargementFiltre(pageMontree())) {
        case "eleves":
            lstEleves([], false)
            break
        case "depenses":
            filtreDepenses()
            break
        }
    }

    function anneeScolaire() {
        return contexte().A
    }

    function nomEtablissement() {
        return ui_index.cptEts ? Valeurs.texte(ui_index.cptEts.text) : Valeurs.texte(ui_index.defaultEtsName)
    }

    // After a payment or reduction reply: each "Appliquer" comes back unless a request of its
    // own is still out.
    function btnsAppliquer() {
        btnEnrElv.enabled = !echange.occupe("enrEleve")
        btnDrawerApply.enabled = !echange.occupe("enrDepense")
    }

    // --- What the pages and the drawer do, under the area's names ---

    // The pupils' fee list (page "Scolarité").
    function lstEleves(vParams, form) { pageScolarite.lstEleves(vParams, form) }
    function lignesMontrees() { return pageScolarite.lignesMontrees() }
    function selectionnerTenu() { pageScolarite.selectionnerTenu() }
    function ligneChoisie() { return pageScolarite.ligneChoisie() }
    function editerChoisi() { pageScolarite.editerChoisi() }
    function supprimerChoisi() { pageScolarite.supprimerChoisi() }
    function rmvEleve(idEleve) { pageScolarite.rmvEleve(idEleve) }
    function pageImprimeeScolarite(lignes) { return pageScolarite.pageImprimeeScolarite(lignes) }
    function htmlScolarite() { return pageScolarite.htmlScolarite() }
    function imprimerScolarite() { pageScolarite.imprimerScolarite() }

    // The pupil panel and its payments (drawer page 0).
    function remplirClasses() { paiement.remplirClasses() }
    function editRowEleve(idx, idelv, classe, matricule) { paiement.editRowEleve(idx, idelv, classe, matricule) }
    function editRowEleveEnAttente(idelv, classe) { return paiement.editRowEleveEnAttente(idelv, classe) }
    function remplirEleve(r) { paiement.remplirEleve(r) }
    function choisirClasse(nom) { paiement.choisirClasse(nom) }
    function indexClasse() { return paiement.indexClasse() }
    function classeChoisie() { return paiement.classeChoisie() }
    function cliqueEnrElv() { paiement.cliqueEnrElv() }
    function message(texteMessage, couleur) { paiement.message(texteMessage, couleur) }
    function new_eleve() { paiement.new_eleve() }
    function enrPaiementAvant(idpaie, montant_verse, datepaie, description) {
        paiement.enrPaiementAvant(idpaie, montant_verse, datepaie, description)
    }
    function relacher(ligne) { paiement.relacher(ligne) }
    function enr_paiement(idpaie, montant_verse, datepaie, description, ligne) {
        paiement.enr_paiement(idpaie, montant_verse, datepaie, description, ligne)
    }
    function enr_reduction(reductions) { paiement.enr_reduction(reductions) }
    function recap_paiement_eleve() { paiement.recap_paiement_eleve() }
    function printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste) {
        paiement.printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste)
    }

    // The expenses (page "Dépenses") and their form (drawer page 1).
    function surDepenses() { pageDepenses.surDepenses() }
    function filtreDepenses() { pageDepenses.filtreDepenses() }
    function lstDepenses(vCritere) { pageDepenses.lstDepenses(vCritere) }
    function depenseSelectionnee() { return pageDepenses.depenseSelectionnee() }
    function editerDepense() { pageDepenses.editerDepense() }
    function demanderSuppressionDepense() { pageDepenses.demanderSuppressionDepense() }
    function rmvDepense(idCapture) { pageDepenses.rmvDepense(idCapture) }
    function htmlDepenses() { return pageDepenses.htmlDepenses() }
    function imprimerDepenses() { pageDepenses.imprimerDepenses() }
    function viderDepense() { drawer.pageDepense.viderDepense() }
    function save_depense() { drawer.pageDepense.save_depense() }
    function cliqueDrawerApply() { drawer.cliqueDrawerApply() }

    // The salary grid (page "Salaire") and the statistics (page "Statistiques").
    function surSalaire() { pageSalaire.surSalaire() }
    function salaireDuMois(vCritere, vFiltre) { pageSalaire.salaireDuMois(vCritere, vFiltre) }
    function enr_salaires() { pageSalaire.enr_salaires() }
    function imprimerSalaires() { pageSalaire.imprimerSalaires() }
    function lstStats(vCritere) { pageStatistiques.lstStats(vCritere) }

    clip: true

    Component.onCompleted: {
        swipeView.contentItem.highlightMoveDuration = 0
        init()
    }
    Component.onDestruction: pageScolarite.oublierEleveDemande()

    Echangeur { id: echange }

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
                color: courante ? ui_index.bgcolorSecondaire : "#4f5659"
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

                cadre: rootrect
                annee: rootrect.anneeScolaire()
            }
            AppComptabiliteSalaires {
                id: pageSalaire
                objectName: "pageSalaire"

                cadre: rootrect
            }
            AppComptabiliteStatistiques {
                id: pageStatistiques
                objectName: "pageStatistiques"

                cadre: rootrect
            }
            AppComptabiliteDepenses {
                id: pageDepenses
                objectName: "pageDepenses"

                cadre: rootrect
            }
        }
    }

    AppComptabiliteTiroir {
        id: drawer
        objectName: "drawer"

        cadre: rootrect
        largeurCadre: rootrect.width
        hauteurCadre: rootrect.height
        duree: rootrect.duration
        largeurChamp: rootrect.maxWidthLineEdit
    }
}

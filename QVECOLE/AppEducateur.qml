import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/educateur/impressions.js" as Impressions
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The educator's work area: a class picker and six tabs about the chosen class (its pupils,
// report cards, absences, timetable, teachers and marks sheet), and a second page with one
// pupil's file. Everything belongs to the establishment and the school year current when the
// frame made the area. What the tabs share (the class list and choice, the exchange, the
// questions over the area) is the area object `zone`; each tab is a document of its own
// (AppEducateur<Tab>.qml) that makes its own requests through it. This frame holds the menu,
// the choice row, what a menu entry or a class choice starts, the prints, and the names other
// documents reach.
Item {
    id: rootrect

    property string pagename: "APP_EDUCATEUR"
    property string bgcolor: "#434242"
    property real maxWidthLineEdit: 380
    property int duration: 500
    // The menu width the bars icon chose; -1 until it is first used.
    property real largeurMenuFixee: -1
    // The report-card page, once its loader has made it.
    readonly property var pageBulletin: chargeurBulletin.item

    // The area object the tabs share.
    readonly property AppEducateurZone zone: AppEducateurZone {
        id: zoneEducateur

        confirmerEmploi: confirmer_edt
        confirmerSuppression: confirmer_suppression

        onOngletDemande: (index) => { swipeOfTables.currentIndex = index }
        onDossierDemande: (idEleve) => rootrect.ouvrirDossier(idEleve)
    }

    // --- Names other documents reach (kept as they are) ---
    property alias lstClasses: zoneEducateur.lstClasses
    property alias menuVertical: menuRect.menuVertical
    property alias swipeView: swipeView
    property alias swipeOfTables: swipeOfTables
    property alias titlePage: titlePage
    property alias classe: rangeeChoix.classe
    property alias matiere2: rangeeChoix.matiere2
    property alias mytable: ongletEleves.mytable
    property alias rwnbr: rangeeChoix.rwnbr
    property alias pageLoader: pageLoader
    property alias confirmer_suppression: confirmer_suppression
    property alias tableAbsences: ongletAbsences.tableAbsences
    property alias inputDialog: inputDialog
    property alias menuHorizBas: ongletNotes.menuHorizBas
    property alias menuRect: menuRect
    property alias icobars: menuRect.icobars
    property alias tableNotes: ongletNotes.tableNotes
    property alias modelNotes: ongletNotes.modelNotes
    function init() { zoneEducateur.appEducateurClasse() }
    function appEducateurClasse() { zoneEducateur.appEducateurClasse() }
    function appEducateurOPTs() { zoneEducateur.appEducateurOPTs() }
    function appEducateurEleves(vParams) { ongletEleves.appEducateurEleves(vParams) }
    function rmvEleve(ideleve) { ongletEleves.rmvEleve(ideleve) }
    function lstAbsences(param1, param2, vParams) { ongletAbsences.lstAbsences(param1, param2, vParams) }
    function appEducateurMatieres(idClasse) { ongletEmploi.chargerMatieres(idClasse) }
    function clearformprg() { ongletEmploi.clearformprg() }
    function appEnseignantMatieres() { ongletNotes.appEnseignantMatieres() }
    function lstNotes() { ongletNotes.lstNotes() }
    // A week for the timetable tab ("classe") or for the teachers tab (any other `info`).
    function appEducateurEDT(idClasse, info) {
        if (Valeurs.texte(info) === "classe")
            ongletEmploi.chargerSemaine(idClasse)
        else
            ongletEnseignants.chargerSemaine(idClasse)
    }
    // With "form" it only feeds the timetable form's teacher choice, and the tab stays.
    function appEducateurEnseignants(vParams, form) {
        if (Valeurs.texte(form) !== "")
            ongletEmploi.chargerEnseignants(vParams, form)
        else
            ongletEnseignants.chargerEnseignants(vParams, form)
    }

    // --- The class picker ---

    // The class picked by the user (not the program): loads what the shown tab shows.
    function choixClasse(index) {
        const option = zoneEducateur.optionClasse
        const plan = AppEducateurJs.planClasse(swipeOfTables.currentIndex, AppEducateurJs.classeChoisie(index, option))
        if (plan.surligne >= 0)
            menuRect.menuVertical.currentIndex = plan.surligne
        for (const etape of plan.etapes)
            rootrect.executer(etape, option, index)
    }

    // --- The menu ---

    function cliqueMenu(index) {
        const item_ = menuRect.menuVertical.model.get(index).item_
        if (AppEducateurJs.estEspace(item_))
            return
        const i = zoneEducateur.rangClasse
        const option = zoneEducateur.optionClasse
        const plan = AppEducateurJs.planMenu(AppEducateurJs.libelleDe(item_), AppEducateurJs.classeChoisie(i, option))
        if (plan.surligne >= 0)
            menuRect.menuVertical.currentIndex = plan.surligne
        if (plan.onglet >= 0)
            swipeOfTables.currentIndex = plan.onglet
        if (plan.message !== "") {
            SessionCourante.setMessage(plan.message, "Info")
        }
        for (const etape of plan.etapes)
            rootrect.executer(etape, option, i)
    }

    function executer(etape, option, index) {
        const id = option ? Valeurs.texte(option.id) : ""
        switch (etape) {
        case "nouveauDossier":
            pageLoader.clear()
            rootrect.ouvrirDossier("")
            break
        case "dossierChoisi": {
            pageLoader.clear()
            const eleve = ongletEleves.eleveChoisi()
            if (eleve)
                rootrect.ouvrirDossier(eleve.ideleve)
            break
        }
        case "imprimer":
            rootrect.imprimer()
            break
        case "eleves":
            rootrect.appEducateurEleves(AppEducateurJs.parametresEleves(id, option ? option.classe : ""))
            break
        case "periode":
            inputDialog.open()
            break
        case "edt":
            rootrect.appEducateurEDT(id, "classe")
            break
        case "opts":
            zoneEducateur.appEducateurOPTs()
            break
        case "enseignantsFormulaire":
            rootrect.appEducateurEnseignants(id, "form")
            break
        case "matieres":
            rootrect.appEducateurMatieres(id)
            break
        case "enseignants":
            rootrect.appEducateurEnseignants(id, "")
            break
        case "ongletProgramme":
            swipeOfTables.currentIndex = AppEducateurJs.ONGLET_PROGRAMME
            break
        case "ongletNotes":
            swipeOfTables.currentIndex = AppEducateurJs.ONGLET_NOTES
            break
        case "matieresNotes": {
            const cycle = rangeeChoix.classe.myfct(index)
            rangeeChoix.avecMatiere = !AppEducateurJs.cycleAMois(cycle)
            if (zoneEducateur.matiereMontree)
                rootrect.appEnseignantMatieres()
            break
        }
        }
    }

    // Every tab change stops the busy indicator; the marks tab takes the class's periods.
    function changementOnglet() {
        zoneEducateur.coquille.attente.running = false
        if (swipeOfTables.currentIndex === AppEducateurJs.ONGLET_NOTES && zoneEducateur.classeEstChoisie())
            rangeeChoix.avecMatiere = !AppEducateurJs.cycleAMois(rangeeChoix.classe.myfct())
    }

    // The pupil's file on the second page, with the picker's classes for its form.
    function ouvrirDossier(idEleve) {
        const classes = rangeeChoix.classe.getSuggestion()
        pageLoader.setSource("DossierEleve.qml", { "id_eleve": Valeurs.texte(idEleve),
                                                   "classes": Array.isArray(classes) ? classes : [] })
        swipeView.currentIndex = 1
    }

    // --- Printing what the shown tab shows ---

    // The prints read the establishment from the main window and go out through it.
    function imprimer() {
        switch (swipeOfTables.currentIndex) {
        case AppEducateurJs.ONGLET_ELEVES:
            rootrect.imprimerListe("eleves", Impressions.pageEleves(Impression.ecoleCourante(SessionCourante), ongletEleves.classeListeEleves,
                { "eleves": rangeeChoix.nbr_eleves.text, "garcons": rangeeChoix.nbr_gar.text,
                  "filles": rangeeChoix.nbr_fem.text },
                Impressions.lignes(ongletEleves.mytable.model)))
            break
        case AppEducateurJs.ONGLET_BULLETIN:
            rootrect.imprimerBulletin()
            break
        case AppEducateurJs.ONGLET_ABSENCES:
            rootrect.imprimerListe("absences", Impressions.pageAbsences(Impression.ecoleCourante(SessionCourante),
                                                                        Impressions.lignes(ongletAbsences.tableAbsences.model)))
            break
        case AppEducateurJs.ONGLET_PROGRAMME:
            ongletEmploi.gridProgramme.imprimer(ongletEmploi.classeImprimee())
            break
        case AppEducateurJs.ONGLET_ENSEIGNANTS:
            rootrect.imprimerListe("enseignants", Impressions.pageEnseignants(Impression.ecoleCourante(SessionCourante),
                                                                              Impressions.lignes(ongletEnseignants.tableEnseignants.model)))
            break
        case AppEducateurJs.ONGLET_NOTES: {
            const ecole = Impression.ecoleCourante(SessionCourante)
            const table = ongletNotes.tableNotes
            // The labels of the marks shown, not of the pickers' current choice.
            const etiquettes = Object.assign({}, table.releve,
                                             { "annee": ecole.annescolaire ? ecole.annescolaire.id : "" })
            rootrect.imprimerListe("notes", Impressions.pageNotes(ecole, etiquettes, Impressions.lignes(ongletNotes.modelNotes),
                                                                  table.moyenneGenerale))
            break
        }
        }
    }

    // An empty page is a list with nothing to print.
    function imprimerListe(liste, html) {
        if (html !== "")
            Impression.envoyer(SessionCourante, html, Impressions.parametresListe(liste, SessionCourante.defaultEtsLogo))
    }

    // The selected pupil's report card, from the template of the class's cycle.
    function imprimerBulletin() {
        const page = rootrect.pageBulletin
        if (!page)
            return
        const i = page.currentIndexEleve
        const carte = i >= 0 && i < page.model_eleves.count ? Impressions.copie(page.model_eleves.get(i)) : null
        const vue = { "cycle": Valeurs.texte(page.cycle), "periode": Valeurs.texte(page.periode), "classename": Valeurs.texte(page.classename),
                      "currentIndexEleve": i, "enrBullObligatoire": page.enrBullObligatoire === true }
        const decision = Impressions.decisionBulletin(vue, carte)
        const coquille = zoneEducateur.coquille
        if (decision.action === "message")
            SessionCourante.setMessage(decision.texte, decision.titre)
        if (decision.action !== "imprimer")
            return
        const ecole = Impression.ecoleCourante(SessionCourante)
        const html = Impressions.composerBulletin(coquille.serveur.getByteFile(":/QVECOLE/bulletin_" + decision.modele + ".html"),
            carte, vue, ecole, { "moyAppreciation": (n) => page.moyAppreciation(n),
                                 "isGoupeMatiere": (m) => page.isGoupeMatiere(m) })
        Impression.envoyer(SessionCourante, html, Impressions.parametresBulletin(carte, vue, ecole, {
            "logo": SessionCourante.defaultEtsLogo, "signature": SessionCourante.defaultEtsSignature }))
    }

    clip: true

    onLstClassesChanged: {
        if (rootrect.pageBulletin)
            rootrect.pageBulletin.lstClasses = zoneEducateur.copieClasses()
    }
    onPageBulletinChanged: {
        if (rootrect.pageBulletin)
            rootrect.pageBulletin.lstClasses = zoneEducateur.copieClasses()
    }

    Component.onCompleted: {
        swipeView.interactive = false
        swipeOfTables.interactive = false
        swipeView.contentItem.highlightMoveDuration = 0
        swipeOfTables.contentItem.highlightMoveDuration = 0
        chargeurBulletin.setSource("PageBulletin.qml", { "lstClasses": zoneEducateur.copieClasses() })
        rootrect.init()
    }

    // --- Left menu ---

    AppEducateurMenu {
        id: menuRect
        zone: rootrect.zone

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: AppEducateurJs.largeurMenu(rootrect.width, swipeView.currentIndex, rootrect.largeurMenuFixee)
        color: rootrect.bgcolor
        z: 1
        page: swipeView.currentIndex
        onglet: swipeOfTables.currentIndex

        onRetourClique: {
            menuRect.menuVertical.currentIndex = AppEducateurJs.indexEntree("Elève")
            swipeView.currentIndex = 0
        }
        onBarresCliquees: rootrect.largeurMenuFixee = AppEducateurJs.largeurParBarres(
                              AppEducateurJs.largeurMenu(rootrect.width, swipeView.currentIndex, rootrect.largeurMenuFixee),
                              rootrect.width)
        onEntreeCliquee: (index) => rootrect.cliqueMenu(index)
    }

    // --- The two pages: the tabs, and one pupil's file ---

    SwipeView {
        id: swipeView
        objectName: "swipeView"

        anchors { left: menuRect.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        clip: true

        Item {
            id: pageOnglets

            // The area's background follows the main window's colours.
            Rectangle {
                anchors.fill: parent
                color: SessionCourante.bgcolorSecondaire
                opacity: SessionCourante.flouBG
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Label {
                    id: titlePage
                    objectName: "titlePage"

                    Layout.fillWidth: true
                    Layout.bottomMargin: swipeOfTables.currentIndex === AppEducateurJs.ONGLET_BULLETIN ? 5 : 15
                    text: AppEducateurJs.titreOnglet(swipeOfTables.currentIndex)
                    textFormat: Text.PlainText
                    color: "orange"
                    padding: 6
                    horizontalAlignment: Text.AlignHCenter
                    font { pixelSize: 13; weight: Font.DemiBold }
                    background: Rectangle { color: "#434242" }
                }

                AppEducateurChoix {
                    id: rangeeChoix

                    Layout.fillWidth: true
                    Layout.leftMargin: 30
                    Layout.rightMargin: 10
                    zone: rootrect.zone
                    largeurChamp: Math.min(rootrect.maxWidthLineEdit, swipeView.width - 40)
                    onglet: swipeOfTables.currentIndex
                    nombreEleves: ongletEleves.mytable.model.count

                    onClasseActivee: (index) => rootrect.choixClasse(index)
                    onRechercheNotes: ongletNotes.lstNotes()
                }

                SwipeView {
                    id: swipeOfTables
                    objectName: "swipeOfTables"

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 2
                    clip: true

                    onCurrentIndexChanged: rootrect.changementOnglet()

                    AppEducateurEleves {
                        id: ongletEleves
                        objectName: "ongletEleves"
                        zone: rootrect.zone
                    }

                    Item {
                        ChargeurPage {
                            id: chargeurBulletin
                            objectName: "chargeurBulletin"
                            anchors.fill: parent
                            dossierPages: SessionCourante.dossierPages
                        }
                    }

                    AppEducateurAbsences {
                        id: ongletAbsences
                        objectName: "ongletAbsences"
                        zone: rootrect.zone
                    }

                    AppEducateurEmploi {
                        id: ongletEmploi
                        objectName: "ongletEmploi"
                        zone: rootrect.zone
                        maxWidthLineEdit: rootrect.maxWidthLineEdit
                        duree: rootrect.duration
                    }

                    AppEducateurEnseignants {
                        id: ongletEnseignants
                        objectName: "ongletEnseignants"
                        zone: rootrect.zone
                        duree: rootrect.duration
                        fieldHoraire: ongletEmploi.fieldHoraire
                        fieldMatieres: ongletEmploi.fieldMatieres
                        fieldSalle: ongletEmploi.fieldSalle
                    }

                    AppEducateurNotes {
                        id: ongletNotes
                        objectName: "ongletNotes"
                        zone: rootrect.zone
                    }
                }
            }
        }

        Item {
            id: pageDossier

            opacity: swipeView.currentIndex === 1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 900 } }

            ChargeurPage {
                id: pageLoader
                objectName: "pageLoader"
                anchors.fill: parent
                dossierPages: SessionCourante.dossierPages
            }
        }
    }

    // The timetable tab's questions, over the whole area.
    Confirmation {
        id: confirmer_edt
        objectName: "confirmer_edt"
    }

    Confirmation {
        id: confirmer_suppression
        objectName: "confirmer_suppression"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer toutes les informations liées à cet élève?"
    }

    MyInputDialog {
        id: inputDialog
        objectName: "inputDialog"

        // The dates stay while the message box shows (a message about them); otherwise each
        // opening starts from empty fields.
        function viderSaufMessage() {
            const boite = zoneEducateur.coquille.messages
            const messageOuvert = boite !== null && boite.visible
            if (!messageOuvert) {
                inputDialog.input1 = ""
                inputDialog.input2 = ""
            }
        }

        onPeriode: (d1, d2) => rootrect.lstAbsences(d1, d2, zoneEducateur.idClasse)
        onVisibleChanged: inputDialog.viderSaufMessage()
    }
}

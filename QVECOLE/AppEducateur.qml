// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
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
// frame made the area. Each tab is a document of its own (AppEducateur<Tab>.qml) that makes its
// own requests; this frame holds the menu, the choice row, what a menu entry or a class choice
// starts, the prints, and the names other documents reach. The grids and mark rows the area
// hosts reach its parts by id.
Item {
    id: rootrect

    property string pagename: "APP_EDUCATEUR"
    property var lstClasses: []
    property string bgcolor: "#434242"
    property real maxWidthLineEdit: 380
    property int duration: 500
    // The menu width the bars icon chose; -1 until it is first used.
    property real largeurMenuFixee: -1
    // The report-card page, once its loader has made it.
    readonly property var pageBulletin: chargeurBulletin.item
    // The class the pupil list on screen was loaded for, as its print names it.
    property alias classeListeEleves: ongletEleves.classeListeEleves
    // The class whose week the timetable tab shows ("" while none), and the timetable form's
    // teachers and subjects.
    property alias classeSemaine: ongletEmploi.classeSemaine
    property alias semaineChargee: ongletEmploi.semaineChargee
    property alias enseignantsFormulaire: ongletEmploi.enseignantsFormulaire
    property alias matieresFormulaire: ongletEmploi.matieresFormulaire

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
    property alias confirmer_edt: confirmer_edt
    property alias tableAbsences: ongletAbsences.tableAbsences
    property alias inputDialog: inputDialog
    property alias menuHorizBas: ongletNotes.menuHorizBas
    property alias menuRect: menuRect
    property alias icobars: menuRect.icobars
    property alias echange: echange
    property alias tableNotes: ongletNotes.tableNotes
    property alias modelNotes: ongletNotes.modelNotes

    function contexte() {
        return ui_index.contexte()
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(lstClasses || []))
    }

    function init() {
        appEducateurClasse()
    }

    // --- The class picker ---

    function indexClasse() {
        return classe.input ? classe.input.currentIndex : -1
    }

    function optionEn(index) {
        return index >= 0 && classe.input && index < classe.countSuggestions() ? classe.getSuggestion(index) : null
    }

    function classeEstChoisie() {
        const i = indexClasse()
        return AppEducateurJs.classeChoisie(i, optionEn(i))
    }

    // The picker's input shows `classe` and gives `id`; it is rebuilt with each class list and
    // then stands on element 0, no class.
    function remplirClasses() {
        const entree = classe.input
        if (!entree)
            return
        entree.editable = false
        entree.textRole = "classe"
        entree.valueRole = "id"
        entree.suggestions = copieClasses()
    }

    function periodeAnnee() {
        const ecole = ui_index.appOptions && ui_index.appOptions.user && ui_index.appOptions.user.ecoles
                      ? ui_index.appOptions.user.ecoles[ui_index.defaultEtsIndex] : undefined
        return ecole && ecole.annescolaire ? Valeurs.texte(ecole.annescolaire.periode) : ""
    }

    // The class picked by the user (not the program): loads what the shown tab shows.
    function choixClasse(index) {
        const option = optionEn(index)
        const plan = AppEducateurJs.planClasse(swipeOfTables.currentIndex, AppEducateurJs.classeChoisie(index, option))
        if (plan.surligne >= 0)
            menuVertical.currentIndex = plan.surligne
        for (const etape of plan.etapes)
            executer(etape, option, index)
    }

    // --- The menu ---

    function cliqueMenu(index) {
        const item_ = menuVertical.model.get(index).item_
        if (AppEducateurJs.estEspace(item_))
            return
        const i = indexClasse()
        const option = optionEn(i)
        const plan = AppEducateurJs.planMenu(AppEducateurJs.libelleDe(item_), AppEducateurJs.classeChoisie(i, option))
        if (plan.surligne >= 0)
            menuVertical.currentIndex = plan.surligne
        if (plan.onglet >= 0)
            swipeOfTables.currentIndex = plan.onglet
        if (plan.message !== "")
            appWin.setMessage(plan.message, "Info")
        for (const etape of plan.etapes)
            executer(etape, option, i)
    }

    function executer(etape, option, index) {
        const id = option ? Valeurs.texte(option.id) : ""
        switch (etape) {
        case "nouveauDossier":
            pageLoader.clear()
            ouvrirDossier("")
            break
        case "dossierChoisi": {
            pageLoader.clear()
            const eleve = eleveChoisi()
            if (eleve)
                ouvrirDossier(eleve.ideleve)
            break
        }
        case "imprimer":
            imprimer()
            break
        case "eleves":
            appEducateurEleves(AppEducateurJs.parametresEleves(id, option ? option.classe : ""))
            break
        case "periode":
            inputDialog.open()
            break
        case "edt":
            appEducateurEDT(id, "classe")
            break
        case "opts":
            appEducateurOPTs()
            break
        case "enseignantsFormulaire":
            appEducateurEnseignants(id, "form")
            break
        case "matieres":
            appEducateurMatieres(id)
            break
        case "enseignants":
            appEducateurEnseignants(id, "")
            break
        case "ongletProgramme":
            swipeOfTables.currentIndex = AppEducateurJs.ONGLET_PROGRAMME
            break
        case "ongletNotes":
            swipeOfTables.currentIndex = AppEducateurJs.ONGLET_NOTES
            break
        case "matieresNotes": {
            const cycle = classe.myfct(index)
            matiere2.visible = !AppEducateurJs.cycleAMois(cycle)
            if (matiere2.visible)
                appEnseignantMatieres()
            break
        }
        }
    }

    // Every tab change stops the busy indicator; the marks tab takes the class's periods.
    function changementOnglet() {
        en_attente.running = false
        if (swipeOfTables.currentIndex === AppEducateurJs.ONGLET_NOTES && classeEstChoisie())
            matiere2.visible = !AppEducateurJs.cycleAMois(classe.myfct())
    }

    // --- Requests of the area ---

    function appEducateurClasse() {
        echange.envoyer({
            "endpoint": "appEducateurClasses", "champs": AppEducateurJs.champsClasses(contexte()),
            "quandSucces": (enveloppe) => {
                const classes = AppEducateurJs.classesDe(enveloppe.message)
                if (classes === null) {
                    lstClasses = []
                    appWin.setMessage("Le serveur a envoyé une liste de classes illisible.", "Erreur")
                } else {
                    lstClasses = classes
                }
            }
        })
    }

    function appEducateurOPTs() {
        const i = indexClasse()
        const option = optionEn(i)
        echange.envoyer({ "endpoint": "appEducateurOPTs",
                          "champs": AppEducateurJs.champsOPTs(AppEducateurJs.classeChoisie(i, option) ? option.id : "", contexte()) })
    }

    // --- What the tabs do, for the menu, the picker and the other documents ---

    function appEducateurEleves(vParams) {
        ongletEleves.appEducateurEleves(vParams)
    }
    function eleveChoisi() {
        return ongletEleves.eleveChoisi()
    }
    function editerChoisi() {
        ongletEleves.editerChoisi()
    }
    function supprimerChoisi() {
        ongletEleves.supprimerChoisi()
    }
    function rmvEleve(ideleve) {
        ongletEleves.rmvEleve(ideleve)
    }

    function ouvrirDossier(idEleve) {
        const classes = classe.getSuggestion()
        pageLoader.setSource("DossierEleve.qml", { "id_eleve": Valeurs.texte(idEleve),
                                                   "classes": Array.isArray(classes) ? classes : [] })
        swipeView.currentIndex = 1
    }

    function lstAbsences(param1, param2, vParams) {
        ongletAbsences.lstAbsences(param1, param2, vParams)
    }

    // A week for the timetable tab ("classe") or for the teachers tab (any other `info`).
    function appEducateurEDT(idClasse, info) {
        if (Valeurs.texte(info) === "classe")
            ongletEmploi.chargerSemaine(idClasse)
        else
            ongletEnseignants.chargerSemaine(idClasse)
    }

    function appEducateurMatieres(idClasse) {
        ongletEmploi.chargerMatieres(idClasse)
    }

    // With "form" it only feeds the timetable form's teacher choice, and the tab stays.
    function appEducateurEnseignants(vParams, form) {
        if (Valeurs.texte(form) !== "")
            ongletEmploi.chargerEnseignants(vParams, form)
        else
            ongletEnseignants.chargerEnseignants(vParams, form)
    }

    function clearformprg() {
        ongletEmploi.clearformprg()
    }
    function enregistrerSemaine() {
        ongletEmploi.enregistrerSemaine()
    }
    function supprimerSemaine() {
        ongletEmploi.supprimerSemaine()
    }

    function appEnseignantMatieres() {
        ongletNotes.appEnseignantMatieres()
    }
    function lstNotes() {
        ongletNotes.lstNotes()
    }

    // --- Printing what the shown tab shows ---

    function imprimer() {
        switch (swipeOfTables.currentIndex) {
        case AppEducateurJs.ONGLET_ELEVES:
            imprimerListe("eleves", Impressions.pageEleves(Impression.ecoleCourante(ui_index), classeListeEleves,
                { "eleves": rangeeChoix.nbr_eleves.text, "garcons": rangeeChoix.nbr_gar.text,
                  "filles": rangeeChoix.nbr_fem.text },
                Impressions.lignes(mytable.model)))
            break
        case AppEducateurJs.ONGLET_BULLETIN:
            imprimerBulletin()
            break
        case AppEducateurJs.ONGLET_ABSENCES:
            imprimerListe("absences", Impressions.pageAbsences(Impression.ecoleCourante(ui_index),
                                                               Impressions.lignes(tableAbsences.model)))
            break
        case AppEducateurJs.ONGLET_PROGRAMME:
            ongletEmploi.gridProgramme.imprimer(ongletEmploi.classeImprimee())
            break
        case AppEducateurJs.ONGLET_ENSEIGNANTS:
            imprimerListe("enseignants", Impressions.pageEnseignants(Impression.ecoleCourante(ui_index),
                                                                     Impressions.lignes(ongletEnseignants.tableEnseignants.model)))
            break
        case AppEducateurJs.ONGLET_NOTES: {
            const ecole = Impression.ecoleCourante(ui_index)
            // The labels of the marks shown, not of the pickers' current choice.
            const etiquettes = Object.assign({}, tableNotes.releve,
                                             { "annee": ecole.annescolaire ? ecole.annescolaire.id : "" })
            imprimerListe("notes", Impressions.pageNotes(ecole, etiquettes, Impressions.lignes(modelNotes),
                                                         tableNotes.moyenneGenerale))
            break
        }
        }
    }

    // An empty page is a list with nothing to print.
    function imprimerListe(liste, html) {
        if (html !== "")
            Impression.envoyer(ui_index, html, Impressions.parametresListe(liste, ui_index.defaultEtsLogo))
    }

    // The selected pupil's report card, from the template of the class's cycle.
    function imprimerBulletin() {
        const page = pageBulletin
        if (!page)
            return
        const i = page.currentIndexEleve
        const carte = i >= 0 && i < page.model_eleves.count ? Impressions.copie(page.model_eleves.get(i)) : null
        const vue = { "cycle": Valeurs.texte(page.cycle), "periode": Valeurs.texte(page.periode), "classename": Valeurs.texte(page.classename),
                      "currentIndexEleve": i, "enrBullObligatoire": page.enrBullObligatoire === true }
        const decision = Impressions.decisionBulletin(vue, carte)
        if (decision.action === "message")
            appWin.setMessage(decision.texte, decision.titre)
        if (decision.action !== "imprimer")
            return
        const ecole = Impression.ecoleCourante(ui_index)
        const html = Impressions.composerBulletin(backend.getByteFile(":/QVECOLE/bulletin_" + decision.modele + ".html"),
            carte, vue, ecole, { "moyAppreciation": (n) => page.moyAppreciation(n),
                                 "isGoupeMatiere": (m) => page.isGoupeMatiere(m) })
        Impression.envoyer(ui_index, html, Impressions.parametresBulletin(carte, vue, ecole, {
            "logo": ui_index.defaultEtsLogo, "signature": ui_index.defaultEtsSignature }))
    }

    clip: true

    onLstClassesChanged: {
        remplirClasses()
        if (pageBulletin)
            pageBulletin.lstClasses = copieClasses()
    }
    onPageBulletinChanged: {
        if (pageBulletin)
            pageBulletin.lstClasses = copieClasses()
    }

    Component.onCompleted: {
        swipeView.interactive = false
        swipeOfTables.interactive = false
        swipeView.contentItem.highlightMoveDuration = 0
        swipeOfTables.contentItem.highlightMoveDuration = 0
        chargeurBulletin.setSource("PageBulletin.qml", { "lstClasses": copieClasses() })
        init()
    }

    Echangeur { id: echange }

    // --- Left menu ---

    AppEducateurMenu {
        id: menuRect

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: AppEducateurJs.largeurMenu(rootrect.width, swipeView.currentIndex, rootrect.largeurMenuFixee)
        color: rootrect.bgcolor
        z: 1
        page: swipeView.currentIndex
        onglet: swipeOfTables.currentIndex

        onRetourClique: {
            menuVertical.currentIndex = AppEducateurJs.indexEntree("Elève")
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

            Rectangle {
                anchors.fill: parent
                color: ui_index.bgcolorSecondaire
                opacity: ui_index.flouBG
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
                    cadre: rootrect
                    largeurChamp: Math.min(rootrect.maxWidthLineEdit, swipeView.width - 40)
                    onglet: swipeOfTables.currentIndex
                    nombreEleves: ongletEleves.mytable.model.count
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
                        cadre: rootrect
                    }

                    Item {
                        ChargeurPage {
                            id: chargeurBulletin
                            objectName: "chargeurBulletin"
                            anchors.fill: parent
                            dossierPages: ui_index.dossierPages
                        }
                    }

                    AppEducateurAbsences {
                        id: ongletAbsences
                        cadre: rootrect
                    }

                    AppEducateurEmploi {
                        id: ongletEmploi
                        cadre: rootrect
                        maxWidthLineEdit: rootrect.maxWidthLineEdit
                        duree: rootrect.duration
                    }

                    AppEducateurEnseignants {
                        id: ongletEnseignants
                        cadre: rootrect
                        duree: rootrect.duration
                        fieldHoraire: ongletEmploi.fieldHoraire
                        fieldMatieres: ongletEmploi.fieldMatieres
                        fieldSalle: ongletEmploi.fieldSalle
                    }

                    AppEducateurNotes {
                        id: ongletNotes
                        cadre: rootrect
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
                dossierPages: ui_index.dossierPages
            }
        }
    }

    Connections {
        target: rangeeChoix.classe.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.choixClasse(index) }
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
            if (!messageDialog.visible) {
                input1 = ""
                input2 = ""
            }
        }

        onPeriode: (d1, d2) => rootrect.lstAbsences(d1, d2, rootrect.classe.currentValue)
        onVisibleChanged: viderSaufMessage()
    }
}

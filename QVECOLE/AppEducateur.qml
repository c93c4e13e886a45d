import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as Logique
import "js/bulletins/emploiDuTemps.js" as Edt
import "js/educateur/impressions.js" as Impressions
import "js/impression.js" as Impression
import "js/educateur/releveNotes.js" as Releve

// The educator's work area: a class picker and six tabs about the chosen class (its pupils,
// report cards, absences, timetable, teachers and marks sheet), and a second page with one
// pupil's file. Everything belongs to the establishment and the school year current when the
// frame made the area. The grids and mark rows the area hosts reach its parts by id.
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
    property string classeListeEleves: ""

    property alias menuVertical: menuVertical
    property alias swipeView: swipeView
    property alias swipeOfTables: swipeOfTables
    property alias titlePage: titlePage
    property alias classe: classe
    property alias matiere2: matiere2
    property alias mytable: mytable
    property alias rwnbr: rwnbr
    property alias pageLoader: pageLoader
    property alias confirmer_suppression: confirmer_suppression
    property alias tableAbsences: tableAbsences
    property alias inputDialog: inputDialog
    property alias menuHorizBas: menuHorizBas
    property alias menuRect: menuRect
    property alias icobars: icobars
    property alias echange: echange
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes

    function texte(v) {
        return Logique.texte(v)
    }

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
        return Logique.classeChoisie(i, optionEn(i))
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
        return ecole && ecole.annescolaire ? texte(ecole.annescolaire.periode) : ""
    }

    // The class picked by the user (not the program): loads what the shown tab shows.
    function choixClasse(index) {
        const option = optionEn(index)
        const plan = Logique.planClasse(swipeOfTables.currentIndex, Logique.classeChoisie(index, option))
        if (plan.surligne >= 0)
            menuVertical.currentIndex = plan.surligne
        for (const etape of plan.etapes)
            executer(etape, option, index)
    }

    // --- The menu ---

    function cliqueMenu(index) {
        const item_ = menuVertical.model.get(index).item_
        if (Logique.estEspace(item_))
            return
        const i = indexClasse()
        const option = optionEn(i)
        const plan = Logique.planMenu(Logique.libelleDe(item_), Logique.classeChoisie(i, option))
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
        const id = option ? texte(option.id) : ""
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
            appEducateurEleves(Logique.parametresEleves(id, option ? option.classe : ""))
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
            swipeOfTables.currentIndex = Logique.ONGLET_PROGRAMME
            break
        case "ongletNotes":
            swipeOfTables.currentIndex = Logique.ONGLET_NOTES
            break
        case "matieresNotes": {
            const cycle = classe.myfct(index)
            matiere2.visible = !Logique.cycleAMois(cycle)
            if (matiere2.visible)
                appEnseignantMatieres()
            break
        }
        }
    }

    // Every tab change stops the busy indicator; the marks tab takes the class's periods.
    function changementOnglet() {
        en_attente.running = false
        if (swipeOfTables.currentIndex === Logique.ONGLET_NOTES && classeEstChoisie())
            matiere2.visible = !Logique.cycleAMois(classe.myfct())
    }

    // --- Requests of the area ---

    function appEducateurClasse() {
        echange.envoyer({
            "endpoint": "appEducateurClasses", "champs": Logique.champsClasses(contexte()),
            "quandSucces": (enveloppe) => {
                const classes = Logique.classesDe(enveloppe.message)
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
                          "champs": Logique.champsOPTs(Logique.classeChoisie(i, option) ? option.id : "", contexte()) })
    }

    // --- Pupil list ---

    function appEducateurEleves(vParams) {
        mytable.model.clear()
        classeListeEleves = vParams && vParams.classe !== undefined ? texte(vParams.classe) : ""
        swipeOfTables.currentIndex = Logique.ONGLET_ELEVES
        echange.envoyer({
            "endpoint": "appEducateurEleves", "cle": "eleves", "liste": true, "table": mytable,
            "champs": Logique.champsEleves(vParams, contexte()),
            "quandMorceau": (morceau) => { rwnbr.sexe_eleves = Logique.comptesApres(morceau, rwnbr.sexe_eleves) }
        })
    }

    // The pupil of the row the user selected, through the search that may hide other rows.
    function eleveChoisi() {
        const position = mytable.view.currentIndex
        if (position < 0)
            return null
        const ligne = mytable.sourceRow(position)
        return ligne < 0 ? null : mytable.model.get(ligne)
    }

    function ouvrirDossier(idEleve) {
        const classes = classe.getSuggestion()
        pageLoader.setSource("DossierEleve.qml", { "id_eleve": texte(idEleve),
                                                   "classes": Array.isArray(classes) ? classes : [] })
        swipeView.currentIndex = 1
    }

    function editerChoisi() {
        const eleve = eleveChoisi()
        if (eleve)
            ouvrirDossier(eleve.ideleve)
    }

    // The deletion names the pupil shown as selected when "Suppimer" was clicked.
    function supprimerChoisi() {
        const eleve = eleveChoisi()
        if (!eleve || texte(eleve.ideleve) === "")
            return
        confirmer_suppression.demander((idEleve) => Qt.callLater(rootrect.rmvEleve, idEleve), texte(eleve.ideleve))
    }

    function rmvEleve(ideleve) {
        const eleve = ideleve === undefined ? eleveChoisi() : null
        const id = ideleve === undefined ? (eleve ? texte(eleve.ideleve) : "") : texte(ideleve)
        if (id === "")
            return
        echange.envoyer({
            "endpoint": "rmvEleve", "champs": Logique.champsSuppression(id, contexte()), "capture": id,
            "bouton": mytable.btnsupp,
            "quandSucces": (enveloppe, idSupprime) => {
                for (let i = mytable.model.count - 1; i >= 0; --i) {
                    if (texte(mytable.model.get(i).ideleve) === idSupprime)
                        mytable.model.remove(i)
                }
            }
        })
    }

    // --- Class absences ---

    function lstAbsences(param1, param2, vParams) {
        tableAbsences.model.clear()
        swipeOfTables.currentIndex = Logique.ONGLET_ABSENCES
        echange.envoyer({
            "endpoint": "appEducateurAbsences", "cle": "absences", "liste": true, "table": tableAbsences,
            "champs": Logique.champsAbsences(vParams, classe.currentText, param1, param2, contexte())
        })
    }

    // --- The class timetable (tab 3) and the class's teachers (tab 4) ---

    // The class whose week the grid shows, set when its reply is shown and cleared when a load
    // starts or fails: the week is saved or deleted under that class only, never under a class
    // chosen since.
    property string classeSemaine: ""
    readonly property bool semaineChargee: classeSemaine !== ""
    // The class's teachers offered by the slot form's hidden teacher choice.
    property var enseignantsFormulaire: []
    // The slot form's subjects as last received: a reply may come before the list is made.
    property var matieresFormulaire: Edt.listeMatieres([])

    // A week for the grid of tab 3 ("classe") or for the teacher grid of tab 4 (any other `info`).
    // The grid is emptied first, so it never shows one week while another is asked for.
    function chargerSemaine(vParams, info) {
        const classe_ = texte(info) === "classe"
        const grille = classe_ ? gridProgramme : tableEDTEnseignant
        grille.clearEDT()
        if (classe_)
            classeSemaine = ""
        echange.envoyer({
            "endpoint": classe_ ? "appEducateurEDT" : "appEducateurEDT2", "action": "appEducateurEDT",
            "cle": classe_ ? "edtClasse" : "edtEnseignant",
            "champs": classe_ ? Edt.champsEDT(vParams, contexte()) : Edt.champsEDT2(vParams, contexte()),
            "capture": texte(vParams),
            "quandSucces": (enveloppe, id) => {
                rootrect.appEducateurOPTs()
                grille.clearEDT()
                grille.setEDT(enveloppe.message)
                if (classe_)
                    rootrect.classeSemaine = id
            }
        })
        swipeOfTables.currentIndex = classe_ ? Logique.ONGLET_PROGRAMME : Logique.ONGLET_ENSEIGNANTS
    }

    function chargerMatieres(vParams) {
        const option = optionEn(indexClasse())
        echange.envoyer({
            "endpoint": "appEducateurMatieres", "cle": "matieresEDT",
            "champs": Edt.champsMatieres(vParams, option ? option.cycle : "", contexte()),
            "quandSucces": (enveloppe) => {
                rootrect.matieresFormulaire = Edt.listeMatieres(enveloppe.message)
                if (fieldMatieres.input)
                    fieldMatieres.input.suggestions = rootrect.matieresFormulaire
            }
        })
    }

    function chargerEnseignants(vParams, form) {
        const pourFormulaire = texte(form) !== ""
        if (!pourFormulaire) {
            tableEnseignants.model.clear()
            tableEnseignants.view.currentIndex = -1
        } else {
            enseignantsFormulaire = []
        }
        echange.envoyer({
            "endpoint": "appEducateurEnseignants", "cle": pourFormulaire ? "enseignantsEDT" : "enseignants",
            "liste": true, "table": pourFormulaire ? null : tableEnseignants,
            "champs": Edt.champsEnseignants(vParams, form, contexte()),
            "quandMorceau": (morceau) => {
                if (pourFormulaire && Array.isArray(morceau.message) && morceau.message.length > 0) {
                    rootrect.enseignantsFormulaire = rootrect.enseignantsFormulaire.concat(morceau.message)
                    if (fieldEnseignant.input)
                        fieldEnseignant.input.suggestions = rootrect.enseignantsFormulaire
                }
            }
        })
        if (!pourFormulaire)
            swipeOfTables.currentIndex = Logique.ONGLET_ENSEIGNANTS
    }

    function clearformprg() {
        fieldHoraire.text = ""
        fieldMatieres.text = ""
        fieldSalle.text = ""
    }

    // The week as the grid shows it, saved under its class without announcing the success.
    function enregistrerEnSilence() {
        if (!semaineChargee)
            return
        gridProgramme.enrsilencieux = true
        gridProgramme.enrEDT("classe", classeSemaine)
    }

    // "Appliquer": the slot of the form goes into the chosen day (new, or in place of the slot
    // being edited) and the week is saved.
    function appliquer() {
        btnAppliquer.forceActiveFocus()
        const jour = gridProgramme.currentItemObject
        if (!semaineChargee || !jour)
            return
        const erreur = Edt.erreurHoraire(fieldHoraire.text)
        fieldHoraire.indication = erreur
        if (erreur !== "")
            return
        const entree = fieldMatieres.input ? fieldMatieres.getSuggestion(fieldMatieres.input.currentIndex) : undefined
        const creneau = Edt.creneauDe(fieldHoraire.text, entree, fieldSalle.text)
        if (jour.rowSelectedindex < 0 || jour.rowSelectedindex >= jour.model.count) {
            jour.model.append(creneau)
        } else {
            jour.model.set(jour.rowSelectedindex, creneau)
            jour.rowSelectedindex = -1
        }
        clearformprg()
        enregistrerEnSilence()
    }

    function basculerFormulaire() {
        if (formProgramme.width === 0) {
            appEducateurMatieres(classe.currentValue)
            formProgramme.width = 320
        } else {
            formProgramme.width = 0
        }
    }

    function enregistrerSemaine() {
        if (semaineChargee)
            gridProgramme.enrEDT("classe", classeSemaine)
    }

    // Deleting and emptying wipe the stored week: both ask first, about the class shown.
    function supprimerSemaine() {
        if (!semaineChargee)
            return
        confirmer_edt.demander((id) => {
            if (id === rootrect.classeSemaine)
                gridProgramme.rmvEDT("classe", id)
        }, classeSemaine, "Supprimer l'emploi du temps de cette classe ?")
    }

    function viderSemaine() {
        confirmer_edt.demander(() => gridProgramme.clearEDT(), null,
                               "Vider l'emploi du temps ? Le prochain enregistrement remplacera celui du serveur.")
    }

    // "Progr.": the week of the teacher of the row shown as selected.
    function programmeEnseignant() {
        const position = tableEnseignants.view.currentIndex
        const ligne = position < 0 ? -1 : tableEnseignants.sourceRow(position)
        if (ligne < 0)
            return
        appEducateurEDT(texte(tableEnseignants.model.get(ligne).idEnseignant), "enseignant")
        col_EDT.afficher = true
    }

    function terminerProgramme() {
        tableEDTEnseignant.clearEDT()
        col_EDT.afficher = false
    }

    // --- Tabs still to come: each shows its tab ---

    function appEducateurEDT(idClasse, info) {
        chargerSemaine(idClasse, info)
    }

    function appEducateurMatieres(idClasse) {
        chargerMatieres(idClasse)
    }

    // With "form" it only feeds the timetable form's teacher choice, and the tab stays.
    function appEducateurEnseignants(vParams, form) {
        chargerEnseignants(vParams, form)
    }

    // --- The class marks sheet ---

    // The chosen class's subjects, for the sheet's subject choice.
    function appEnseignantMatieres() {
        swipeOfTables.currentIndex = Logique.ONGLET_NOTES
        const option = optionEn(indexClasse())
        echange.envoyer({
            "endpoint": "appEnseignantMatieres",
            "champs": Releve.champsMatieres(classe.currentValue, option ? option.cycle : "", contexte()),
            "quandSucces": (enveloppe) => {
                // A class without subjects offers none: the previous class's must not be sent.
                const matieres = Array.isArray(enveloppe.message) ? enveloppe.message : []
                matiere2.suggestions = matieres
                if (matiere2.input)
                    matiere2.input.remplacerLignes(matieres)
            }
        })
    }

    // The chosen class's marks in the current period (and subject); nothing without a period.
    function lstNotes() {
        swipeOfTables.currentIndex = Logique.ONGLET_NOTES
        const option = optionEn(indexClasse())
        const demande = Releve.demandeNotes({
            "classeId": classe.currentValue, "classeNom": classe.currentText, "cycle": option ? option.cycle : "",
            "periodes": menuHorizBas.model, "indexPeriode": menuHorizBas.currentIndex,
            "matiereVisible": matiere2.visible, "matiereId": matiere2.currentValue, "matiereNom": matiere2.currentText,
            "decoupage": periodeAnnee()
        }, contexte())
        if (!demande)
            return
        echange.envoyer({
            "endpoint": "notesEleves", "champs": demande.champs, "capture": demande.releve,
            "quandSucces": (enveloppe, releve) => {
                tableNotes.currentIndex = -1
                ui_index.addINTO_2({ "model": modelNotes, "datas": Releve.lignes(enveloppe.eleves) })
                tableNotes.moyenneGenerale = texte(enveloppe.moyenne_genele)
                tableNotes.releve = releve
            }
        })
    }

    // --- Printing what the shown tab shows ---

    // The class named on a printed week: the one whose week the grid shows, whatever the picker
    // shows by then; the picker's class while no week is loaded.
    function classeImprimee() {
        const c = semaineChargee ? (lstClasses || []).find(o => o && texte(o.id) === classeSemaine) : undefined
        return c ? texte(c.classe) : classe.text
    }

    function imprimer() {
        switch (swipeOfTables.currentIndex) {
        case Logique.ONGLET_ELEVES:
            imprimerListe("eleves", Impressions.pageEleves(Impression.ecoleCourante(ui_index), classeListeEleves,
                { "eleves": nbr_eleves.text, "garcons": nbr_gar.text, "filles": nbr_fem.text },
                Impressions.lignes(mytable.model)))
            break
        case Logique.ONGLET_BULLETIN:
            imprimerBulletin()
            break
        case Logique.ONGLET_ABSENCES:
            imprimerListe("absences", Impressions.pageAbsences(Impression.ecoleCourante(ui_index),
                                                               Impressions.lignes(tableAbsences.model)))
            break
        case Logique.ONGLET_PROGRAMME:
            gridProgramme.imprimer(classeImprimee())
            break
        case Logique.ONGLET_ENSEIGNANTS:
            imprimerListe("enseignants", Impressions.pageEnseignants(Impression.ecoleCourante(ui_index),
                                                                     Impressions.lignes(tableEnseignants.model)))
            break
        case Logique.ONGLET_NOTES: {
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
        const vue = { "cycle": texte(page.cycle), "periode": texte(page.periode), "classename": texte(page.classename),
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

    Rectangle {
        id: menuRect

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Logique.largeurMenu(rootrect.width, swipeView.currentIndex, rootrect.largeurMenuFixee)
        color: rootrect.bgcolor
        clip: true
        z: 1

        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

        Label {
            id: retour
            objectName: "retour"

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            visible: swipeView.currentIndex === 1
            text: "\uf104"
            font { family: webfont.name; pixelSize: 27; weight: zoneRetour.pressed ? Font.DemiBold : Font.Normal }
            color: zoneRetour.pressed ? "orange" : "white"

            MouseArea {
                id: zoneRetour
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    menuVertical.currentIndex = Logique.indexEntree("Elève")
                    swipeView.currentIndex = 0
                }
            }
        }

        Label {
            id: icobars
            objectName: "icobars"

            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            visible: swipeView.currentIndex === 0
            text: "\uf0c9"
            font { family: webfont.name; pixelSize: 13; weight: zoneBarres.pressed ? Font.DemiBold : Font.Normal }
            color: zoneBarres.pressed ? "orange" : "white"

            MouseArea {
                id: zoneBarres
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: rootrect.largeurMenuFixee = Logique.largeurParBarres(
                               Logique.largeurMenu(rootrect.width, swipeView.currentIndex, rootrect.largeurMenuFixee),
                               rootrect.width)
            }
        }

        ListView {
            id: menuVertical
            objectName: "menuVertical"

            anchors { left: parent.left; right: parent.right; top: icobars.bottom; bottom: parent.bottom; topMargin: 20 }
            visible: swipeView.currentIndex === 0
            interactive: false
            currentIndex: 5
            model: ListModel { id: entreesMenu }

            Component.onCompleted: {
                for (const e of Logique.entreesMenu())
                    entreesMenu.append(e)
                currentIndex = Logique.indexEntree("Elève")
            }

            delegate: Item {
                id: entree

                required property int index
                required property string item_
                readonly property bool espace: Logique.estEspace(item_)
                readonly property bool courante: ListView.isCurrentItem
                readonly property color couleur: courante ? "#23a8f2" : "white"

                objectName: "entree_" + Logique.libelleDe(item_)
                width: ListView.view.width
                height: Logique.entreeReductible(index) && swipeOfTables.currentIndex !== 0 ? 0 : 25
                clip: true
                opacity: zoneEntree.containsMouse ? 0.8 : 1

                Behavior on height { NumberAnimation { duration: 500 } }

                Label {
                    id: glyphe
                    width: 30
                    height: parent.height
                    text: Logique.glypheDe(entree.item_)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: entree.couleur
                    font { family: webfont.name; pixelSize: 11; weight: zoneEntree.pressed ? Font.DemiBold : Font.Normal }
                }
                Label {
                    anchors { left: glyphe.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                    text: Logique.libelleDe(entree.item_)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: entree.couleur
                    font.pixelSize: 11
                }
                MouseArea {
                    id: zoneEntree
                    anchors.fill: parent
                    enabled: !entree.espace
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rootrect.cliqueMenu(entree.index)
                }
            }
        }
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
                    Layout.bottomMargin: swipeOfTables.currentIndex === Logique.ONGLET_BULLETIN ? 5 : 15
                    text: Logique.titreOnglet(swipeOfTables.currentIndex)
                    color: "orange"
                    padding: 6
                    horizontalAlignment: Text.AlignHCenter
                    font { pixelSize: 13; weight: Font.DemiBold }
                    background: Rectangle { color: "#434242" }
                }

                RowLayout {
                    id: rangeeChoix

                    Layout.fillWidth: true
                    Layout.leftMargin: 30
                    Layout.rightMargin: 10
                    visible: swipeOfTables.currentIndex !== Logique.ONGLET_BULLETIN
                    spacing: 10

                    MyField_v2 {
                        id: classe
                        objectName: "classe"

                        // The cycle of the option at idx (the chosen one without idx); puts the
                        // cycle's period labels on the marks tab's bar when the bar holds another.
                        function myfct(idx) {
                            const i = idx === undefined || idx === null || idx === 0 ? rootrect.indexClasse() : idx
                            const option = rootrect.optionEn(i)
                            const etape = Logique.etapePeriodes(option ? option.cycle : "", menuHorizBas.cycle,
                                                                rootrect.periodeAnnee(), backend.myMonths("NONE"))
                            if (etape.changer) {
                                menuHorizBas.model = etape.model
                                menuHorizBas.cycle = etape.cycle
                            }
                            return etape.cycle
                        }

                        Layout.preferredWidth: Math.min(rootrect.maxWidthLineEdit, swipeView.width - 40)
                        Layout.alignment: Qt.AlignBottom
                        resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                        onInputready: rootrect.remplirClasses()
                    }

                    MyField_v2 {
                        id: matiere2
                        objectName: "matiere2"

                        Layout.preferredWidth: classe.Layout.preferredWidth
                        Layout.alignment: Qt.AlignBottom
                        visible: false
                        resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = false
                            input.textRole = "matiere"
                            input.valueRole = "id"
                            // The subjects that came before the list was made.
                            if (matiere2.suggestions.length > 0)
                                input.suggestions = matiere2.suggestions
                        }
                    }

                    MyBtn_2 {
                        id: btnRecherche
                        objectName: "btnRecherche"

                        Layout.preferredWidth: 35
                        Layout.preferredHeight: 36
                        Layout.alignment: Qt.AlignBottom
                        Layout.bottomMargin: classe.indication === "" ? 0 : 18
                        visible: swipeOfTables.currentIndex === Logique.ONGLET_NOTES
                        ico: "\uf002"
                        text: ""
                        onClicked: {
                            if (rootrect.classeEstChoisie())
                                rootrect.lstNotes()
                        }
                    }

                    Item { Layout.fillWidth: true }

                    Row {
                        id: rwnbr
                        objectName: "rwnbr"

                        property var sexe_eleves: ({ "garssons": 0, "filles": 0 })
                        readonly property bool avecEleves: mytable.model.count > 0

                        Layout.alignment: Qt.AlignVCenter
                        visible: swipeOfTables.currentIndex === Logique.ONGLET_ELEVES
                        spacing: 12

                        Label {
                            id: nbr_eleves
                            objectName: "nbr_eleves"
                            visible: rwnbr.avecEleves
                            text: mytable.model.count + " ELEVES"
                            color: "darkgreen"
                            font { pixelSize: 13; weight: Font.DemiBold }
                        }
                        Label {
                            id: nbr_gar
                            objectName: "nbr_gar"
                            visible: rwnbr.avecEleves
                            text: rwnbr.sexe_eleves.garssons + " GARÇONS"
                            color: "blue"
                            font { pixelSize: 13; weight: Font.DemiBold }
                        }
                        Label {
                            id: nbr_fem
                            objectName: "nbr_fem"
                            visible: rwnbr.avecEleves
                            text: rwnbr.sexe_eleves.filles + " FILLES"
                            color: "#ff5372"
                            font { pixelSize: 13; weight: Font.DemiBold }
                        }
                    }
                }

                SwipeView {
                    id: swipeOfTables
                    objectName: "swipeOfTables"

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 2
                    clip: true

                    onCurrentIndexChanged: rootrect.changementOnglet()

                    // 0: the class's pupils
                    Item {
                        MyTable_v3 {
                            id: mytable
                            objectName: "mytable"

                            anchors.fill: parent
                            fontname: webfont.name
                            alternateRowColor: true
                            myheader: [
                                { "nom": "mat", "texte": "MATRICULE", "min": 150, "max": 0.15, "order": false },
                                { "nom": "nom", "texte": "NOM & PRENOMS", "min": 250, "max": 0.25, "order": false },
                                { "nom": "sexe", "texte": "SEXE", "min": 100, "max": 0.15, "order": false },
                                { "nom": "statut", "texte": "STATUT", "min": 100, "max": 0.15, "order": false },
                                { "nom": "classe", "texte": "CLASSE", "min": 100, "max": 0.15, "order": false },
                                { "nom": "pac", "texte": "PERSONNE A CONTACTER", "min": 250, "max": 0.15, "order": false }
                            ]
                            btnadd.visible: false
                            btnreload.visible: false
                            btnprint.visible: false
                            onEdit: rootrect.editerChoisi()
                            Component.onCompleted: view.currentIndex = -1
                        }
                        Connections {
                            target: mytable.btnsupp
                            function onClicked() { rootrect.supprimerChoisi() }
                        }
                    }

                    // 1: report cards
                    Item {
                        ChargeurPage {
                            id: chargeurBulletin
                            objectName: "chargeurBulletin"
                            anchors.fill: parent
                            dossierPages: ui_index.dossierPages
                        }
                    }

                    // 2: the class's absences
                    Item {
                        MyTable_v3 {
                            id: tableAbsences
                            objectName: "tableAbsences"

                            anchors.fill: parent
                            fontname: webfont.name
                            alternateRowColor: true
                            autoscroll: true
                            titre: ""
                            myheader: [
                                { "nom": "mat", "texte": "MATRICULE", "min": 150, "max": 0.15, "order": false },
                                { "nom": "nom", "texte": "NOM & PRENOMS", "min": 250, "max": 0.25, "order": false },
                                { "nom": "cls", "texte": "CLASSE", "min": 100, "max": 0.15, "order": false },
                                { "nom": "periode", "texte": "PERIODE", "min": 100, "max": 0.20, "order": false },
                                { "nom": "nbre", "texte": "NBRE", "min": 100, "max": 0.10, "order": false },
                                { "nom": "vh", "texte": "VOLUME HORAIRE (heure)", "min": 250, "max": 0.15, "order": false }
                            ]
                            btnadd.visible: false
                            btnedit.visible: false
                            btnsupp.visible: false
                            btnprint.visible: false
                            Component.onCompleted: view.currentIndex = -1
                        }
                    }

                    // 3: the class's timetable
                    Item {
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0

                            Row {
                                id: barreEDT

                                Layout.leftMargin: 15
                                Layout.topMargin: 5
                                Layout.bottomMargin: 5
                                spacing: 5

                                MyBtn_2 {
                                    id: btnFormEDT
                                    objectName: "btnFormEDT"
                                    ico: "\uf073"
                                    text: "Form. EDT"
                                    onClicked: rootrect.basculerFormulaire()
                                }
                                MyBtn_2 {
                                    id: btnEnrEDT
                                    objectName: "btnEnrEDT"
                                    ico: "\uf0c7"
                                    text: "Enregistrer"
                                    enabled: rootrect.semaineChargee && !gridProgramme.occupe
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootrect.enregistrerSemaine()
                                }
                                MyBtn_2 {
                                    id: btnRmvEDT
                                    objectName: "btnRmvEDT"
                                    ico: "\uf2ed"
                                    text: "Supprimer"
                                    enabled: rootrect.semaineChargee && !gridProgramme.occupe
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootrect.supprimerSemaine()
                                }
                                MyBtn_2 {
                                    id: btnViderEDT
                                    objectName: "btnViderEDT"
                                    ico: "\uf51a"
                                    text: "Vider"
                                    onClicked: rootrect.viderSemaine()
                                }
                                MyBtn_2 {
                                    id: btnExporterEDT
                                    objectName: "btnExporterEDT"
                                    ico: "\uf1c1"
                                    text: "Exporter | Partager"
                                    onClicked: contextMenuExport.popup(btnExporterEDT, 0, 30)
                                }
                            }

                            Rectangle {
                                id: zoneEDT

                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.topMargin: 2
                                color: Qt.rgba(0, 0, 0, 0.5)

                                MyScrollView {
                                    id: scrollEDT
                                    objectName: "scrollEDT"

                                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: formProgramme.left }
                                    contentWidth: gridProgramme.width
                                    contentHeight: gridProgramme.height

                                    EmploiDuTemps {
                                        id: gridProgramme
                                        objectName: "gridProgramme"

                                        height: scrollEDT.availableHeight
                                        confirmerRetrait: true
                                        onClearForm: rootrect.clearformprg()
                                        onLigneProgramSuppr: rootrect.enregistrerEnSilence()
                                    }
                                }

                                Rectangle {
                                    id: formProgramme
                                    objectName: "formProgramme"

                                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                                    width: 320
                                    color: "white"
                                    clip: true

                                    Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }

                                    Flickable {
                                        id: fklFormProgramme

                                        anchors.fill: parent
                                        contentWidth: width
                                        contentHeight: col_emploi_du_temps.height + 20
                                        flickableDirection: Flickable.HorizontalAndVerticalFlick
                                        boundsBehavior: Flickable.StopAtBounds
                                        clip: true
                                        ScrollBar.vertical: ScrollBar { width: 10; policy: ScrollBar.AsNeeded }
                                        ScrollBar.horizontal: ScrollBar { height: 10; policy: ScrollBar.AsNeeded }

                                        ColumnLayout {
                                            id: col_emploi_du_temps
                                            objectName: "col_emploi_du_temps"

                                            width: fklFormProgramme.width
                                            spacing: 0
                                            enabled: gridProgramme.currentItemObject !== null && rootrect.semaineChargee

                                            MyField_v2 {
                                                id: fieldHoraire
                                                objectName: "fieldHoraire"

                                                Layout.fillWidth: true
                                                Layout.maximumWidth: rootrect.maxWidthLineEdit
                                                Layout.margins: 5
                                                Layout.topMargin: 10
                                                resultset: set({ "label": "HORAIRE (hh:mm-hh:mm)", "type": "heureperiode", "height": 36 })
                                            }
                                            MyField_v2 {
                                                id: fieldMatieres
                                                objectName: "fieldMatieres"

                                                Layout.fillWidth: true
                                                Layout.maximumWidth: rootrect.maxWidthLineEdit
                                                Layout.margins: 5
                                                resultset: set({ "label": "MATIERES", "type": "textinput2", "height": 36 })
                                                onInputready: {
                                                    input.editable = false
                                                    input.textRole = "matiere"
                                                    input.valueRole = "idMatiere"
                                                    input.suggestions = rootrect.matieresFormulaire
                                                }
                                            }
                                            MyField_v2 {
                                                id: fieldEnseignant
                                                objectName: "fieldEnseignant"

                                                Layout.fillWidth: true
                                                Layout.maximumWidth: rootrect.maxWidthLineEdit
                                                Layout.margins: 5
                                                visible: false
                                                resultset: set({ "label": "ENSEIGNANT", "type": "textinput2", "height": 36 })
                                                onInputready: {
                                                    input.editable = false
                                                    input.textRole = "nom"
                                                    input.valueRole = "idEnseignant"
                                                    // The teachers that came before the list was made.
                                                    if (rootrect.enseignantsFormulaire.length > 0)
                                                        input.suggestions = rootrect.enseignantsFormulaire
                                                }
                                            }
                                            MyField_v2 {
                                                id: fieldSalle
                                                objectName: "fieldSalle"

                                                Layout.fillWidth: true
                                                Layout.maximumWidth: rootrect.maxWidthLineEdit
                                                Layout.margins: 5
                                                resultset: set({ "label": "SALLE", "type": "textinput2", "height": 36 })
                                            }
                                            Rectangle {
                                                id: btnAppliquer
                                                objectName: "btnAppliquer"

                                                Layout.alignment: Qt.AlignHCenter
                                                Layout.topMargin: 50
                                                Layout.preferredWidth: 180
                                                Layout.preferredHeight: 36
                                                color: "#23a8f2"
                                                opacity: zoneAppliquer.containsMouse ? 0.7 : 1
                                                activeFocusOnTab: true

                                                Label {
                                                    id: btnEnrElv
                                                    anchors.centerIn: parent
                                                    text: "Appliquer"
                                                    color: "white"
                                                    font.pointSize: 13
                                                }
                                                MouseArea {
                                                    id: zoneAppliquer
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    cursorShape: Qt.PointingHandCursor
                                                    onClicked: appliquerEnsuite.restart()
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Menu {
                            id: contextMenuExport
                            objectName: "contextMenuExport"

                            padding: 0

                            MenuItem {
                                id: menuItemPdf
                                objectName: "menuItemPdf"
                                height: 30
                                text: "PDF"
                                font.pixelSize: 12
                                onTriggered: gridProgramme.imprimer(rootrect.classeImprimee())
                            }
                            MenuItem {
                                id: menuItemPartager
                                objectName: "menuItemPartager"
                                height: 30
                                text: "Partager"
                                font.pixelSize: 12
                                onTriggered: gridProgramme.imprimer(rootrect.classeImprimee(), 'partage')
                            }
                        }
                    }

                    // 4: the class's teachers, and one teacher's week beside them
                    Item {
                        Row {
                            id: rangeeEnseignants

                            anchors.fill: parent

                            MyTable_v3 {
                                id: tableEnseignants
                                objectName: "tableEnseignants"

                                width: col_EDT.afficher ? 280 : rangeeEnseignants.width - 2
                                height: parent.height
                                fontname: webfont.name
                                alternateRowColor: true
                                autoscroll: true
                                minWidthTable: col_EDT.afficher ? 100 : 768
                                myheader: [
                                    { "nom": "nom", "texte": "NOM & PRENOM(S)", "min": 275, "max": 0.25, "order": false },
                                    { "nom": "mat", "texte": "MATRICULE", "min": 100, "max": 0.15, "order": false },
                                    { "nom": "etat", "texte": "ETAT", "min": 100, "max": 0.10, "order": false },
                                    { "nom": "mati", "texte": "MATIERE(S)", "min": 225, "max": 0.50, "order": false }
                                ]
                                btnadd.visible: false
                                btnsupp.visible: false
                                btnreload.visible: false
                                btnprint.visible: false
                                btnedit.text: "Progr."
                                btnedit.ico: "\uf073"
                                onEdit: rootrect.programmeEnseignant()
                                Component.onCompleted: view.currentIndex = -1

                                Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                            }

                            ColumnLayout {
                                id: col_EDT
                                objectName: "col_EDT"

                                property bool afficher: false

                                width: rangeeEnseignants.width - tableEnseignants.width
                                height: parent.height
                                spacing: 0
                                clip: true

                                MyBtn_2 {
                                    id: btnTerminer
                                    objectName: "btnTerminer"
                                    Layout.margins: 5
                                    ico: "\uf00d"
                                    text: "Terminer"
                                    onClicked: rootrect.terminerProgramme()
                                }

                                Rectangle {
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    color: Qt.rgba(0, 0, 0, 0.5)

                                    MyScrollView {
                                        id: scrollEDTesg
                                        objectName: "scrollEDTesg"

                                        anchors.fill: parent
                                        contentWidth: tableEDTEnseignant.width
                                        contentHeight: tableEDTEnseignant.height

                                        EmploiDuTemps {
                                            id: tableEDTEnseignant
                                            objectName: "tableEDTEnseignant"
                                            height: scrollEDTesg.availableHeight
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // 5: the marks sheet, over its period bar
                    Item {
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0

                            ListModel { id: modelNotes }

                            MyTable {
                                id: tableNotes
                                objectName: "tableNotes"

                                property int idxDecoupageSelect: -1
                                property int idxNoteSelect: -1
                                property string moyenneGenerale: "0.00"
                                // The class, subject and period of the marks shown.
                                property var releve: ({ "classe": "", "matiere": "", "periode": "" })

                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.margins: 5
                                Layout.rightMargin: 6
                                Layout.topMargin: width < 800 ? 0 : 3
                                headercolor: "#23a8f2"
                                headermodel: ListModel {
                                    ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                                    ListElement { colonne: "NOTES"; percent: 74 }
                                    ListElement { colonne: "MOYENNES"; percent: 6 }
                                }
                                widthMax: width - 2
                                arrayWidth: Releve.largeurs(widthMax)
                                diviseHeaderBy: 100
                                widthMaxOneColumn: 800
                                model: modelNotes
                                delegate: DelegateNote { readOnly: true }
                                footer: PiedMoyenne {
                                    largeur: tableNotes.width
                                    largeurValeur: tableNotes.arrayWidth[2]
                                    uneColonne: tableNotes.width < tableNotes.widthMaxOneColumn
                                    valeur: tableNotes.moyenneGenerale
                                }
                            }

                            Rectangle {
                                id: rectMenuHorizontal

                                Layout.fillWidth: true
                                Layout.preferredHeight: 35
                                color: "#4f5659"

                                ListView {
                                    id: menuHorizBas
                                    objectName: "menuHorizBas"

                                    // The cycle whose labels the bar holds.
                                    property string cycle: ""

                                    anchors.fill: parent
                                    orientation: ListView.Horizontal
                                    layoutDirection: Qt.LeftToRight
                                    boundsBehavior: Flickable.StopAtBounds
                                    clip: true
                                    model: []
                                    currentIndex: 0

                                    onModelChanged: currentIndex = 0

                                    delegate: Rectangle {
                                        id: periode

                                        required property int index
                                        required property var modelData
                                        readonly property bool courante: ListView.isCurrentItem

                                        width: 175
                                        height: ListView.view.height
                                        color: courante ? ui_index.bgcolorSecondaire : "transparent"
                                        opacity: zonePeriode.containsMouse ? 0.7 : 1

                                        Behavior on color { ColorAnimation { duration: 800 } }

                                        Label {
                                            anchors.fill: parent
                                            text: periode.modelData
                                            textFormat: Text.PlainText
                                            color: periode.courante ? "black" : "white"
                                            font.pixelSize: 12
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                        MouseArea {
                                            id: zonePeriode
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: {
                                                if (periode.index === menuHorizBas.currentIndex)
                                                    return
                                                menuHorizBas.currentIndex = periode.index
                                                rootrect.lstNotes()
                                            }
                                        }
                                    }
                                }
                            }
                        }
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
        target: classe.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.choixClasse(index) }
    }

    // "Appliquer" runs once the click has been handled.
    Timer {
        id: appliquerEnsuite
        objectName: "appliquerEnsuite"
        interval: 0
        onTriggered: rootrect.appliquer()
    }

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

        onPeriode: (d1, d2) => rootrect.lstAbsences(d1, d2, classe.currentValue)
        onVisibleChanged: viderSaufMessage()
    }
}

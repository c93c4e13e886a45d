import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as Logique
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

    // --- Tabs still to come: each shows its tab ---

    function appEducateurEDT(idClasse, info) {
        swipeOfTables.currentIndex = info === "classe" ? Logique.ONGLET_PROGRAMME : Logique.ONGLET_ENSEIGNANTS
    }

    function appEducateurMatieres(idClasse) {
        swipeOfTables.currentIndex = Logique.ONGLET_PROGRAMME
    }

    // With "form" it only feeds the timetable form, and the tab stays.
    function appEducateurEnseignants(vParams, form) {
        if (texte(form) === "")
            swipeOfTables.currentIndex = Logique.ONGLET_ENSEIGNANTS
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
                const matieres = Array.isArray(enveloppe.message) ? enveloppe.message : []
                matiere2.suggestions = matieres
                if (matiere2.input)
                    matiere2.input.suggestions = matieres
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

    function imprimer() {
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
                        ChargeurPage {
                            anchors.fill: parent
                            indisponible: "EMPLOI DU TEMPS"
                        }
                    }

                    // 4: the class's teachers
                    Item {
                        ChargeurPage {
                            anchors.fill: parent
                            indisponible: "LISTE DES ENSEIGNANTS"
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

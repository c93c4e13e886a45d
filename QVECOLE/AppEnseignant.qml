// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The teacher's work area: the own timetable, the pupils' page (a lesson's roll call, the
// class marks sheet, homework) and the report cards, with the edit drawer of marks and
// homework. This frame holds the title, the menus, the classes and subjects every tab
// chooses from, and the shared exchange; each tab and form is a document of its own
// (AppEnseignantProgramme, -Appel, -Notes, -Taf, -Tiroir, -FormNote, -FormTaf) given this
// frame as `cadre`. Every child id other documents and the mark rows reach stays reachable
// here under its own name, as a property of the frame.
Rectangle {
    id: rootrect

    property string pagename: "APP_ENSEIGNANT"
    property color oColor: ui_index.bgcolorSecondaire
    property string labelcolor: "black"
    property string style: "classic"
    property real maxWidthLineEdit: 380
    property int duration: 500
    property var lstClasses: []
    // The class fields' choices: the list with an empty entry in front (position 0, no class).
    readonly property var classesChoix: Enseignant.avecEntreeVide(lstClasses)
    // The sheet's rows as the last load gave them (the mark form reads them by position).
    property var lignesNotes: []
    // The report-card page, once its loader has made it.
    readonly property var pageBulletin: chargeurBulletin.item

    property alias echange: echange
    property alias titlePage: titlePage
    property alias menuVertical: menuRect.menuVertical
    property alias bodypage: bodypage
    property alias tableEDTEnseignant: pageProgramme.tableEDTEnseignant
    property alias scrollEDT: pageProgramme.scrollEDT
    property alias pStack: pStack
    property alias menuHorizBas: rectMenuHorizontal.menuHorizBas
    property alias rectMenuHorizontal: rectMenuHorizontal
    property alias drawer: drawer
    property alias confirmer_suppression: confirmer_suppression
    property alias confirmer_abandon: confirmer_abandon
    property alias date_de_cours: pagepointage.date_de_cours
    property alias duree_du_cours: pagepointage.duree_du_cours
    property alias classe: pagepointage.classe
    property alias matiere: pagepointage.matiere
    property alias libunite: pagepointage.libunite
    property alias tablepointage: pagepointage.tablepointage
    property alias modelPointage: pagepointage.modelPointage
    property alias btnPointage: pagepointage.btnPointage
    property alias classe2: pagenotes.classe2
    property alias matiere2: pagenotes.matiere2
    property alias tableNotes: pagenotes.tableNotes
    property alias modelNotes: pagenotes.modelNotes
    property alias moyGle: pagenotes.moyGle
    property alias btnRechNote: pagenotes.btnRechNote
    property alias btnImprimer: pagenotes.btnImprimer
    property alias formnotes: formulaireNote.formnotes
    property alias fieldNomEleve: formulaireNote.fieldNomEleve
    property alias fieldDate: formulaireNote.fieldDate
    property alias fieldNote: formulaireNote.fieldNote
    property alias fieldSur: formulaireNote.fieldSur
    property alias fieldCoef: formulaireNote.fieldCoef
    property alias fieldAppreciation: formulaireNote.fieldAppreciation
    property alias fieldLibelle: formulaireNote.fieldLibelle
    property alias fieldPeriode: formulaireNote.fieldPeriode
    property alias idMtre: formulaireNote.idMtre
    property alias copies: formulaireNote.copies
    property alias idCls: formulaireNote.idCls
    property alias idNote: formulaireNote.idNote
    property alias idEnseignant: formulaireNote.idEnseignant
    property alias viewnotes: formulaireNote.viewnotes
    property alias btnGroup2: formulaireNote.btnGroup2
    property alias flcGauche: formulaireNote.flcGauche
    property alias flcDroit: formulaireNote.flcDroit
    property alias flcGauche2: formulaireNote.flcGauche2
    property alias flcDroit2: formulaireNote.flcDroit2
    property alias addNote: formulaireNote.addNote
    property alias err_note: formulaireNote.err_note
    property alias btnDrawerApply: drawer.btnDrawerApply
    property alias stackpages: drawer.stackpages
    property alias tableTaf: pageTaf.tableTaf
    property alias formulaireTaf: formulaireTaf
    property alias formtaf: formulaireTaf.formtaf
    property alias fieldDatetaf: formulaireTaf.fieldDatetaf
    property alias idClsTaf: formulaireTaf.idClsTaf
    property alias idMtretaf: formulaireTaf.idMtretaf
    property alias tache: formulaireTaf.tache
    property alias descriptiontaf: formulaireTaf.descriptiontaf
    property alias idTaf: formulaireTaf.idTaf

    function contexte() {
        return ui_index.contexte()
    }

    function ecole() {
        return Impression.ecoleCourante(ui_index)
    }

    function periodeAnnee() {
        const e = ecole()
        return e.annescolaire ? Valeurs.texte(e.annescolaire.periode) : ""
    }

    function maintenant() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm")
    }

    function aujourdhui() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy")
    }

    // --- Choice fields ---

    // Gives a choice field its rows; it stays on the entry it showed when the new rows have it.
    function remplirChoix(champ, lignes, roleTexte, roleValeur) {
        const inp = champ.input
        if (!inp) {
            // The input is still being made: it takes these rows when it is linked.
            champ.placeholder.paramsitem["suggestions"] = lignes
            return
        }
        const avant = Valeurs.texte(champ.currentText)
        inp.editable = false
        inp.textRole = roleTexte
        inp.valueRole = roleValeur
        inp.suggestions = lignes
        if (avant !== "") {
            const i = inp.find(avant)
            if (i > 0 && Valeurs.texte(inp.textAt(i)) === avant)
                inp.currentIndex = i
        }
    }

    function lignesClasses() {
        // Read from the list itself: a handler of its change may run before the bound copy follows.
        return Enseignant.avecEntreeVide(lstClasses).map(c => ({ "id": Valeurs.texte(c ? c.id : ""), "classe": Valeurs.texte(c ? c.classe : ""),
                                        "cycle": Valeurs.texte(c ? c.cycle : "") }))
    }

    function lignesMatieres(liste) {
        return Valeurs.listeOuSuite(liste).map(m => ({ "id": Valeurs.texte(m ? m.id : ""), "matiere": Valeurs.texte(m ? m.matiere : "") }))
    }

    // Gives a subject field the subjects of a reply. It sits on the reply's first subject, not
    // on the one shown before (that one may belong to another class), and a reply without
    // subjects leaves none offered and none chosen, so none is sent.
    function remplirMatieres(champ, liste) {
        const lignes = lignesMatieres(liste)
        const inp = champ.input
        if (!inp) {
            champ.placeholder.paramsitem["suggestions"] = lignes
            return
        }
        inp.editable = false
        inp.textRole = "matiere"
        inp.valueRole = "id"
        inp.remplacerLignes(lignes)
    }

    function remplirClasses() {
        for (const champ of [classe, classe2, idClsTaf])
            remplirChoix(champ, lignesClasses(), "classe", "id")
    }

    // The class row chosen in a class field, null for position 0 or none.
    function classeDe(champ) {
        const i = champ.currentIndex
        const ligne = i >= 0 && i < classesChoix.length ? classesChoix[i] : null
        return Enseignant.classeChoisie(i, ligne) ? ligne : null
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(Valeurs.listeOuSuite(lstClasses)))
    }

    // --- Requests of the frame ---

    function appEnseignantClasses() {
        echange.envoyer({
            "endpoint": "appEnseignantClasses", "cle": "classes", "champs": Enseignant.champsClasses(contexte()),
            "quandSucces": (e) => { rootrect.lstClasses = Valeurs.listeOuSuite(e.message) }
        })
    }

    // The subjects of the class chosen on the current sub-page; the reply goes to that sub-page.
    function appEnseignantMatieres() {
        const sousPage = pStack.currentIndex
        const ligne = sousPage === 1 ? classeDe(classe2) : (sousPage === 2 ? classeDe(idClsTaf) : null)
        const demande = sousPage === 1 || sousPage === 2 ? ligne : null
        echange.envoyer({
            "endpoint": "appEnseignantMatieres", "cle": "matieres" + sousPage,
            "champs": Enseignant.champsMatieres(sousPage === 1 || sousPage === 2
                                             ? (demande || { "cycle": "", "id": "" }) : null, contexte()),
            "capture": { "sousPage": sousPage, "cycle": demande ? Valeurs.texte(demande.cycle) : "" },
            "quandSucces": (e, c) => rootrect.matieresRecues(e.message, c)
        })
    }

    function matieresRecues(message, c) {
        if (c.sousPage === 1) {
            remplirMatieres(idMtre, message)
            if (c.cycle !== "" && !Enseignant.cycleAMois(c.cycle))
                remplirMatieres(matiere2, message)
        } else if (c.sousPage === 2) {
            remplirMatieres(idMtretaf, message)
            if (idMtretaf.tmp !== "")
                idMtretaf.currentIndex = idMtretaf.find(idMtretaf.tmp)
        }
    }

    function appEnseignantProgramme() {
        pageProgramme.appEnseignantProgramme()
    }

    // --- The menu ---

    function bulletinActif() {
        const i = classe2.currentIndex
        return Enseignant.bulletinActif(i, i >= 0 && i < classesChoix.length ? classesChoix[i] : null)
    }

    function cliqueMenu(index) {
        const libelle = Enseignant.entreesMenu[index]
        if (libelle === "." || (libelle === "Bulletin" && !bulletinActif()))
            return
        en_attente.running = true
        menuVertical.currentIndex = index
        if (libelle === "Programme")
            appEnseignantProgramme()
        if (bodypage.currentIndex === index)
            en_attente.running = false
        bodypage.currentIndex = index
        if (libelle === "Bulletin" && pageBulletin) {
            pageBulletin.model_eleves.clear()
            pageBulletin.bullSelected.setValues(Enseignant.bulletinVide(), "CLASSE  |  NBRE")
        }
        appEnseignantClasses()
    }

    // --- What the tabs and the drawer do, reached on the work area by name ---

    function initPointage() {
        pagepointage.initPointage()
    }
    function lstdesEleves() {
        pagepointage.lstdesEleves()
    }
    function pointageAuCours() {
        pagepointage.pointageAuCours()
    }
    function lstNotes() {
        pagenotes.lstNotes()
    }
    function noteAppreciation(n, t) {
        return pagenotes.noteAppreciation(n, t)
    }
    function noteForm(unEleve, set) {
        formulaireNote.noteForm(unEleve, set)
    }
    // The pupil the mark form shows ({ eleve, nomeleve }), or null.
    function eleveNote() {
        return formulaireNote.eleveCourant()
    }
    function appEnseignantsTaf() {
        pageTaf.appEnseignantsTaf()
    }
    function editerTaf() {
        pageTaf.editerTaf()
    }
    function supprimerTaf() {
        pageTaf.supprimerTaf()
    }
    function rmvTaf(idtaf) {
        pageTaf.rmvTaf(idtaf)
    }

    color: Qt.rgba(oColor.r, oColor.g, oColor.b, ui_index.flouBG)
    clip: true

    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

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
        bodypage.contentItem.highlightMoveDuration = 0
        modelNotes.clear()
        initPointage()
        appEnseignantClasses()
        chargeurBulletin.setSource("PageBulletin.qml", { "lstClasses": copieClasses() })
        pageProgramme.vueEDT()
    }

    Echangeur { id: echange }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: titlePage
            objectName: "titlePage"

            Layout.fillWidth: true
            text: "ESPACE ENSEIGNANT"
            color: "orange"
            padding: 3
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { pixelSize: 16; weight: Font.DemiBold }
            background: Rectangle { color: "#434242" }
        }

        AppEnseignantMenu {
            id: menuRect
            cadre: rootrect
        }

        SwipeView {
            id: bodypage
            objectName: "bodypage"

            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            clip: true
            onCurrentIndexChanged: en_attente.running = false

            // 0: the teacher's timetable
            AppEnseignantProgramme {
                id: pageProgramme
                cadre: rootrect
                opacity: bodypage.currentIndex === 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }
            }

            // 1: the pupils: roll call, marks sheet, homework
            Item {
                id: pageEleves
                opacity: bodypage.currentIndex === 1 ? 1 : 0

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Rectangle {
                        Layout.preferredWidth: 250
                        Layout.preferredHeight: 40
                        Layout.topMargin: 6
                        Layout.alignment: Qt.AlignHCenter
                        radius: 10
                        color: "white"

                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Repeater {
                                model: ["POINTAGE", "NOTE", "T.A.F"]
                                RadioButton {
                                    required property int index
                                    required property string modelData
                                    objectName: "radio_" + modelData
                                    text: modelData
                                    font.pixelSize: 12
                                    checked: index === 0
                                    autoExclusive: true
                                    onClicked: {
                                        pStack.currentIndex = index
                                        if (index === 2)
                                            rootrect.appEnseignantsTaf()
                                    }
                                }
                            }
                        }
                    }

                    StackLayout {
                        id: pStack
                        objectName: "pStack"

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        currentIndex: 0

                        AppEnseignantAppel {
                            id: pagepointage
                            cadre: rootrect
                        }
                        AppEnseignantNotes {
                            id: pagenotes
                            cadre: rootrect
                        }
                        AppEnseignantTaf {
                            id: pageTaf
                            cadre: rootrect
                        }
                    }

                    BarrePeriodes {
                        id: rectMenuHorizontal
                        objectName: "rectMenuHorizontal"

                        Layout.fillWidth: true
                        couleurCourante: ui_index.bgcolorSecondaire
                        largeurOnglet: 150
                        largeurTexte: 185
                        taillePolice: 13
                        visible: pStack.currentIndex === 1 && rootrect.classeDe(classe2) !== null
                        onPeriodeChoisie: rootrect.lstNotes()
                    }
                }
            }

            // 2: report cards
            Item {
                id: pageBulletins
                opacity: bodypage.currentIndex === 2 ? 1 : 0
                clip: true
                ChargeurPage {
                    id: chargeurBulletin
                    objectName: "chargeurBulletin"
                    anchors.fill: parent
                    dossierPages: ui_index.dossierPages
                }
            }
        }
    }

    // --- The edit drawer: the mark form (page 1) and the homework form (page 2) ---

    AppEnseignantTiroir {
        id: drawer
        cadre: rootrect

        AppEnseignantFormNote {
            id: formulaireNote
            cadre: rootrect
            duration: drawer.stackpages.duration
            labelcolor: drawer.stackpages.labelcolor
        }
        AppEnseignantFormTaf {
            id: formulaireTaf
            cadre: rootrect
            duration: drawer.stackpages.duration
        }
    }

    Confirmation {
        id: confirmer_abandon
        objectName: "confirmer_abandon"
        text: "Abandonner les notes non enregistrées ?"
    }

    Confirmation {
        id: confirmer_suppression
        objectName: "confirmer_suppression"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer la ligne sélectionnée?"
    }
}

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/enseignant/notes.js" as Notes
import "js/valeurs.js" as Valeurs

// The mark form of the teacher's drawer: the pupil (AppEnseignantNoteEleve), the date, the
// mark row (AppEnseignantNoteLigne), the evaluation, subject, copies and period. Marks typed
// for several pupils wait in a cache (`formnotes`) until "Appliquer" sends them all. The marks
// sheet, the period tabs, the drawer and the exchange are reached through the teacher work
// area's area object.
MyScrollView {
    id: flicknotes

    required property AppEnseignantZone zone
    // The drawer's "Appliquer", held while a save is out.
    required property Item boutonAppliquer
    // The width animation of the fields and the label colour, as the drawer gives them.
    property int duration: 500
    property string labelcolor: "black"

    // The ids the marks sheet's rows write into (DelegateNote, through the frame).
    property alias formnotes: formnotes
    property alias fieldNomEleve: choixEleve.fieldNomEleve
    property alias fieldPeriode: fieldPeriode
    property alias idMtre: idMtre
    property alias idCls: idCls

    // The sheet's row of a pupil, found by id: the pupil choice and the sheet need not list
    // pupils at the same positions. -1 when the sheet has no such pupil.
    function rangDansReleve(eleve) {
        return eleve === "" ? -1 : flicknotes.zone.lignesNotes.findIndex(l => l && Valeurs.texte(l.idEleve) === eleve)
    }

    function eleveCourant() {
        const i = choixEleve.fieldNomEleve.currentIndex
        if (i <= 0 || i >= choixEleve.fieldNomEleve.countSuggestions())
            return null
        const s = choixEleve.fieldNomEleve.getSuggestion(i)
        return s ? { "eleve": Valeurs.texte(s.eleve), "nomeleve": Valeurs.texte(s.nomeleve) } : null
    }

    function etatCache() {
        return { "cache": formnotes.formNotes, "ordre": formnotes.ordre, "adresses": formnotes.adresses }
    }

    function positionDe(eleve) {
        const p = ligneNote.fieldNote.idx[eleve]
        return typeof p === "number" ? p : -1
    }

    function fixerPosition(eleve, p) {
        const m = Object.assign({}, ligneNote.fieldNote.idx)
        m[eleve] = p
        ligneNote.fieldNote.idx = m
    }

    function lignesDuBoitier() {
        const l = []
        const m = copies.modelViewFiles
        for (let i = 0; m && i < m.count; ++i) {
            const r = m.get(i)
            l.push({ "filename": Valeurs.texte(r.filename), "supprimer": r.supprimer === true, "choisi": r.choisi === true })
        }
        return l
    }

    function remplirBoitier(lignes) {
        const m = copies.modelViewFiles
        if (!m)
            return
        m.clear()
        for (const l of lignes)
            m.append({ "filename": l.filename, "supprimer": l.supprimer === true, "choisi": l.choisi === true })
    }

    function montrerNotes(eleve, position) {
        const entree = formnotes.formNotes[eleve]
        ligneNote.viewnotes.model = entree ? JSON.parse(JSON.stringify(entree.notes)) : []
        ligneNote.viewnotes.currentIndex = position
    }

    // A pupil shown with no mark: empty note, the last scale and its coefficient.
    function marqueVierge() {
        ligneNote.fieldNote.text = ""
        ligneNote.fieldSur.currentIndex = Math.max(0, ligneNote.fieldSur.find(ligneNote.fieldSur.lastSur))
        ligneNote.fieldCoef.currentIndex = Math.max(0, ligneNote.fieldCoef.find(Notes.coefPourSur(ligneNote.fieldSur.lastSur)))
        remplirBoitier([])
        idNote.text = ""
        fieldAppreciation.text = ""
    }

    function noteForm(unEleve, set) {
        if (!unEleve || Valeurs.texte(unEleve.eleve) === "") {
            if (!set) {
                marqueVierge()
                ligneNote.viewnotes.model = []
                ligneNote.viewnotes.currentIndex = -1
            }
            return
        }
        const eleve = Valeurs.texte(unEleve.eleve)
        idElv.text = eleve
        nomElv.text = Valeurs.texte(unEleve.nomeleve)
        if (set) {
            const r = Notes.marqueDuFormulaire({
                "date": fieldDate.text, "libelle": fieldLibelle.currentText, "note": ligneNote.fieldNote.text,
                "sur": ligneNote.fieldSur.currentText, "coef": ligneNote.fieldCoef.currentText, "appreciation": fieldAppreciation.text,
                "copies": lignesDuBoitier(), "idnotes": idNote.text, "idmatiere": idMtre.currentValue,
                "nom_matiere": idMtre.currentText
            }, positionDe(eleve))
            const st = Notes.stocker(etatCache(), eleve, unEleve.nomeleve, positionDe(eleve), r.marque, r.adresses)
            formnotes.formNotes = st.cache
            formnotes.ordre = st.ordre
            formnotes.adresses = st.adresses
            formnotes.nonEnvoye = true
            fixerPosition(eleve, st.idx)
            montrerNotes(eleve, st.idx)
            return
        }
        const enCache = Object.prototype.hasOwnProperty.call(formnotes.formNotes, eleve)
        const zone = flicknotes.zone
        if (formnotes.valueInTable)
            zone.ligneReleveChoisie(rangDansReleve(eleve))
        if (formnotes.valueInTable && !enCache) {
            const ligne = zone.lignesNotes[zone.rangReleve]
            const bloc = Notes.marquesDuBloc(ligne, zone.blocReleve, zone.noteReleve)
            if (bloc.notes.length > 0) {
                const st = Notes.remplacer(etatCache(), eleve, unEleve.nomeleve, bloc.notes)
                formnotes.formNotes = st.cache
                formnotes.ordre = st.ordre
                formnotes.adresses = st.adresses
            }
            if (bloc.idx >= 0)
                fieldPeriode.currentIndex = Math.max(0, fieldPeriode.find(bloc.periode))
            fixerPosition(eleve, bloc.idx)
        } else if (formnotes.valueInTable) {
            const n = formnotes.formNotes[eleve].notes.length
            fixerPosition(eleve, zone.noteReleve >= 0 && zone.noteReleve < n ? zone.noteReleve : -1)
        } else if (!enCache) {
            fixerPosition(eleve, -1)
        }
        const p = positionDe(eleve)
        marqueVierge()
        montrerNotes(eleve, p)
        if (p >= 0)
            ligneNote.btnGroup2.doAction()
    }

    // Stores the shown mark when a pupil is chosen.
    function stockerForm() {
        const e = eleveCourant()
        if (e)
            noteForm(e, true)
    }

    function eleveChoisi() {
        noteForm(eleveCourant() || { "eleve": "", "nomeleve": "" }, false)
    }

    // Moves the pupil choice by one (the arrows); in table mode the sheet's row moves with it.
    function deplacerEleve(sens) {
        const cible = choixEleve.fieldNomEleve.currentIndex + sens
        if (cible < 1 || cible >= choixEleve.fieldNomEleve.countSuggestions())
            return
        if (formnotes.valueInTable) {
            flicknotes.zone.ligneReleveChoisie(flicknotes.zone.rangReleve + sens)
            flicknotes.zone.noteReleveChoisie(0)
        }
        choixEleve.fieldNomEleve.currentIndex = cible
        flicknotes.rendreFocusEleve()
    }

    function deplacerNote(sens) {
        const cible = ligneNote.viewnotes.currentIndex + sens
        if (cible < 0 || cible >= ligneNote.viewnotes.count)
            return
        if (formnotes.valueInTable)
            flicknotes.zone.noteReleveChoisie(cible)
        ligneNote.viewnotes.currentIndex = cible
        ligneNote.btnGroup2.doAction()
    }

    function nouvelleMarque() {
        const e = eleveCourant()
        if (e)
            fixerPosition(e.eleve, -1)
        ligneNote.fieldNote.text = ""
        idNote.text = ""
        fieldAppreciation.text = ""
        ligneNote.fieldNote.forceActiveFocus()
    }

    function majAppreciation() {
        fieldAppreciation.text = Notes.ligneAppreciation(ligneNote.fieldNote.text, ligneNote.fieldSur.currentText)
    }

    function surChoisi() {
        const v = ligneNote.fieldSur.currentText
        if (v !== "")
            ligneNote.fieldSur.lastSur = v
        if (ligneNote.fieldNote.text === "" || v === "") {
            fieldAppreciation.text = ""
            return
        }
        ligneNote.fieldCoef.currentIndex = Math.max(0, ligneNote.fieldCoef.find(Notes.coefPourSur(v)))
        majAppreciation()
        stockerForm()
    }

    function dateNoteChoisie() {
        const d = fieldDate.text
        if (Field.isSuperieurToDay("/", d, "fr"))
            fieldDate.text = flicknotes.zone.aujourdhui()
        stockerForm()
    }

    function viderNotes() {
        choixEleve.fieldNomEleve.currentIndex = 0
        fieldDate.text = flicknotes.zone.aujourdhui()
        ligneNote.fieldNote.text = ""
        ligneNote.fieldNote.idx = ({})
        ligneNote.fieldSur.currentIndex = 0
        ligneNote.fieldSur.lastSur = ""
        ligneNote.fieldCoef.currentIndex = Math.max(0, ligneNote.fieldCoef.find("1.00"))
        ligneNote.viewnotes.model = []
        ligneNote.viewnotes.currentIndex = -1
        fieldLibelle.currentIndex = 0
        fieldPeriode.currentIndex = 0
        idMtre.currentIndex = 0
        remplirBoitier([])
        idCls.text = ""
        idEnseignant.text = Valeurs.texte(SessionCourante.appOptions.user.id)
        idNote.text = ""
        nomElv.text = ""
        idElv.text = ""
        leCycle.text = ""
        fieldAppreciation.text = ""
        formnotes.formNotes = ({})
        formnotes.ordre = []
        formnotes.adresses = ({})
        formnotes.valueInTable = false
        formnotes.nonEnvoye = false
    }

    // The whole cache is checked: the first faulty mark is shown with its indications. What the
    // user is told: a faulty mark says why.
    function montrerFaute(faute) {
        const position = Valeurs.listeOuSuite(choixEleve.fieldNomEleve.getSuggestion()).findIndex(s => s && Valeurs.texte(s.eleve) === faute.eleve)
        if (position > 0 && position !== choixEleve.fieldNomEleve.currentIndex)
            choixEleve.fieldNomEleve.currentIndex = position
        montrerNotes(faute.eleve, faute.idx)
        ligneNote.btnGroup2.doAction()
        fieldDate.indication = faute.date ? "Date incorrecte" : ""
        fieldLibelle.indication = faute.libelle ? "Champs obligatoire" : ""
        idMtre.indication = faute.matiere ? "Champs obligatoire" : ""
        err_note.text = faute.note ? "Note incorrecte : " + faute.raisonNote : ""
        // The message box reads rich text: the pupil's name is shown as written.
        return faute.note ? "Note incorrecte pour " + Valeurs.echapper(faute.nomeleve) + " : " + Valeurs.echapper(faute.raisonNote) + "."
                          : "Veuillez renseigner correctement les champs."
    }

    function appliquerNotes() {
        let erreurs = 0
        const dateOk = Notes.dateEnAnglais(fieldDate.text) !== ""
        fieldDate.indication = dateOk ? "" : "Date incorrecte"
        erreurs += dateOk ? 0 : 1
        err_note.text = ""
        for (const champ of [fieldLibelle, fieldPeriode, idMtre]) {
            const vide = Valeurs.texte(champ.currentText) === ""
            champ.indication = vide ? "Champs obligatoire" : ""
            erreurs += vide ? 1 : 0
        }
        let avis = "Veuillez renseigner correctement les champs."
        if (erreurs === 0) {
            const faute = Notes.premiereFaute(formnotes.formNotes, formnotes.ordre)
            if (faute) {
                avis = montrerFaute(faute)
                erreurs += 1
            }
        }
        const zone = flicknotes.zone
        const coquille = zone.coquille
        if (erreurs > 0) {
            SessionCourante.setMessage(avis, "Erreur")
            return
        }
        const ligne = zone.classeReleve()
        const e = zone.ecole()
        zone.echange.envoyer({
            "endpoint": "enrNote", "cle": "enrNote", "attente": false, "brut": true, "bouton": flicknotes.boutonAppliquer,
            "parties": Notes.partiesEnrNote(formnotes.formNotes, formnotes.ordre, {
                "enseignant": idEnseignant.text, "classe": idCls.text !== "" ? idCls.text : (ligne ? ligne.id : ""),
                "idEts": SessionCourante.defaultEts, "nomEtablissement": SessionCourante.defaultEtsName,
                "periode": fieldPeriode.currentText,
                "anneescolaire": e.annescolaire ? e.annescolaire.id : "", "cycle": ligne ? ligne.cycle : "",
                "storedb": SessionCourante.storedb
            }),
            "quandSucces": (octets) => flicknotes.notesEnregistrees(coquille.serveur.parseJSON(octets)),
            "quandErreur": (t) => SessionCourante.setMessage(t, "Erreur"),
            // The sheet shows whether the marks are there; the drawer keeps its cache.
            "recharger": () => zone.lstNotes()
        })
    }

    function notesEnregistrees(env) {
        const r = env && typeof env === "object" ? env : {}
        if (r.action === "enrNote") {
            flicknotes.zone.lstNotes()
            SessionCourante.setMessage(Valeurs.texte(r.message), "Info")
            flicknotes.zone.viderTiroir(1)
        } else if (r.action === "verrou") {
            formnotes.nonEnvoye = false
            flicknotes.zone.fermerTiroir()
            SessionCourante.setMessage(Valeurs.texte(r.verrou), "Info")
        } else {
            SessionCourante.setMessage(Valeurs.estBlanc(r.erreur) ? "Le serveur a envoyé une réponse illisible." : Valeurs.texte(r.erreur),
                               "Erreur")
        }
    }

    // A marks sheet arrived: its evaluations and its pupils are offered. The form keeps the
    // pupil it shows while he is still on the sheet (the sheet comes again after a save whose
    // outcome is unknown, the marks typed still there).
    function releveRecu(eleves, evaluations) {
        const zone = flicknotes.zone
        zone.remplirChoix(fieldLibelle, evaluations.length > 0 ? evaluations : [""], "option", "option")
        const choix = Enseignant.choixEleves(eleves)
        const courant = zone.tiroirOuvert ? eleveCourant() : null
        choixEleve.fieldNomEleve.suggestions = choix
        zone.remplirChoix(choixEleve.fieldNomEleve, choix, "nomeleve", "eleve")
        const rang = courant ? choix.findIndex(c => c.eleve === courant.eleve) : -1
        choixEleve.fieldNomEleve.currentIndex = Math.max(0, rang)
    }

    // Loads the mark at the marks list's current position into the form.
    function chargerMarque() {
        const e = eleveCourant()
        const l = Valeurs.listeOuSuite(ligneNote.viewnotes.model)
        const i = ligneNote.viewnotes.currentIndex
        if (!e || i < 0 || i >= l.length)
            return
        const m = l[i]
        fieldDate.text = Notes.dateEnFrancais(m.date)
        fixerPosition(e.eleve, i)
        fieldLibelle.currentIndex = Math.max(0, fieldLibelle.find(Valeurs.texte(m.libelle)))
        ligneNote.fieldNote.text = Valeurs.texte(m.note)
        ligneNote.fieldSur.currentIndex = Math.max(0, ligneNote.fieldSur.find(Notes.surAffiche(m.sur)))
        ligneNote.fieldCoef.currentIndex = Math.max(0, ligneNote.fieldCoef.find(Notes.coefAffiche(m.coef)))
        idNote.text = Valeurs.texte(m.idnotes)
        idMtre.choisirEntree(Valeurs.texte(m.idmatiere), Valeurs.texte(m.nom_matiere))
        remplirBoitier(Notes.lignesCopies(m, Notes.adressesDe(etatCache(), e.eleve, i)))
        majAppreciation()
        ligneNote.fieldNote.forceActiveFocus()
    }

    // What the drawer asks of the page it shows.
    function vider() {
        viderNotes()
    }
    function appliquer() {
        appliquerNotes()
    }
    // The pupil's list keeps the focus (framed) after a pick, so that Tab goes on to the date.
    function rendreFocusEleve() {
        const liste = choixEleve.fieldNomEleve.input
        if (liste)
            liste.forceActiveFocus()
        else
            choixEleve.fieldNomEleve.forceActiveFocus()
    }

    function peutAppliquer() {
        return Valeurs.texte(choixEleve.fieldNomEleve.currentText) !== ""
    }


    Column {
        id: formnotes
        objectName: "formnotes"

        // The cache: pupil id -> { eleve, nomeleve, notes }.
        property var formNotes: ({})
        property bool valueInTable: false
        // The order the pupils entered the cache, and the server copies' addresses.
        property var ordre: []
        property var adresses: ({})
        // Marks stored since the last opening and not yet saved.
        property bool nonEnvoye: false

        // Laid out at a usable width also while the drawer is closed.
        width: Math.max(280, flicknotes.availableWidth - 10)

        AppEnseignantNoteEleve {
            id: choixEleve
            x: 5
            width: parent.width - 5
            topPadding: 10
            bottomPadding: 20
            spacing: 2
            zone: flicknotes.zone
            duration: flicknotes.duration
            onEleveADeplacer: (sens) => flicknotes.deplacerEleve(sens)
        }

        MyField_v2 {
            id: fieldDate
            objectName: "fieldDate"
            x: 5
            width: Math.min(200, parent.width - 5)
            Behavior on width { NumberAnimation { duration: flicknotes.duration; easing.type: Easing.OutQuad } }
            resultset: set({ "label": "DATE EVALUATION", "type": "date", "height": 36,
                             "annees": Field.myYears(2023) })
            onInputready: text = flicknotes.zone.aujourdhui()
            onDateEdited: flicknotes.dateNoteChoisie()
        }

        AppEnseignantNoteLigne {
            id: ligneNote
            zone: flicknotes.zone
            x: 5
            width: parent.width - 5
            duration: flicknotes.duration
            labelcolor: flicknotes.labelcolor
            onNoteTapee: {
                flicknotes.majAppreciation()
                flicknotes.stockerForm()
            }
            onNoteADeplacer: (sens) => flicknotes.deplacerNote(sens)
            onNouvelleNoteDemandee: flicknotes.nouvelleMarque()
            onMarqueDemandee: flicknotes.chargerMarque()
        }

        Label {
            id: err_note
            objectName: "err_note"
            textFormat: Text.PlainText
            x: 5
            width: parent.width - 10
            wrapMode: Text.WordWrap
            color: "darkred"
            opacity: text === "" ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
        Label {
            id: fieldAppreciation
            objectName: "fieldAppreciation"
            textFormat: Text.PlainText
            x: 5
            topPadding: 5
            leftPadding: ligneNote.labelNote.focusNote ? 1 : 6
            clip: true
            font { pixelSize: 13; weight: Font.DemiBold }
            Behavior on leftPadding { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
        }

        Column {
            x: 5
            width: parent.width - 5
            topPadding: 10
            spacing: 3
            MyField_v2 {
                id: fieldLibelle
                objectName: "fieldLibelle"
                width: parent.width
                Behavior on width { NumberAnimation { duration: flicknotes.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "EVALUATION", "type": "textinput2", "height": 36 })
                onInputready: input.editable = false
            }
            MyField_v2 {
                id: idMtre
                objectName: "idMtre"
                width: parent.width
                Behavior on width { NumberAnimation { duration: flicknotes.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = false
                    input.textRole = "matiere"
                    input.valueRole = "id"
                }
            }
            MyField_v2 {
                id: copies
                objectName: "copies"
                width: parent.width
                Behavior on width { NumberAnimation { duration: flicknotes.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "COPIES", "type": "filesBox2", "height": 40 })
                onInputready: {
                    input.nameFilters = ["Fichiers (*.JPEG *.JPG *.PNG *.PDF *.jpeg *.jpg *.png *.pdf)"]
                    input.fileMode = 1
                }
            }
            MyField_v2 {
                id: fieldPeriode
                objectName: "fieldPeriode"
                width: parent.width
                Behavior on width { NumberAnimation { duration: flicknotes.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "PERIODE", "type": "textinput2", "height": 36 })
                onInputready: input.editable = false
            }
        }

        // Hidden holders the save reads.
        Text {
            id: idEnseignant
            visible: false
            text: Valeurs.texte(SessionCourante.appOptions.user.id)
            textFormat: Text.PlainText
        }
        Text { id: idCls; objectName: "idCls"; visible: false; textFormat: Text.PlainText }
        Text { id: idNote; objectName: "idNote"; visible: false; textFormat: Text.PlainText }
        Text { id: nomElv; visible: false; textFormat: Text.PlainText }
        Text { id: idElv; visible: false; textFormat: Text.PlainText }
        Text { id: leCycle; visible: false; textFormat: Text.PlainText }

        Connections {
            target: choixEleve.fieldNomEleve
            function onCurrentIndexChanged() {
                flicknotes.eleveChoisi()
            }
        }
        Connections {
            target: choixEleve.fieldNomEleve.input
            ignoreUnknownSignals: true
            function onActivated(index) {
                if (formnotes.valueInTable) {
                    const choix = choixEleve.fieldNomEleve.getSuggestion(index)
                    flicknotes.zone.ligneReleveChoisie(Math.max(0, flicknotes.rangDansReleve(Valeurs.texte(choix ? choix.eleve : ""))))
                    flicknotes.zone.noteReleveChoisie(0)
                    flicknotes.eleveChoisi()
                }
                flicknotes.rendreFocusEleve()
            }
        }
        Connections {
            target: ligneNote.fieldSur.input
            ignoreUnknownSignals: true
            function onActivated(index) { flicknotes.surChoisi() }
        }
        Connections {
            target: ligneNote.fieldCoef.input
            ignoreUnknownSignals: true
            function onActivated(index) { flicknotes.stockerForm() }
        }
        Connections {
            target: fieldLibelle.input
            ignoreUnknownSignals: true
            function onActivated(index) { flicknotes.stockerForm() }
        }
        Connections {
            target: idMtre.input
            ignoreUnknownSignals: true
            function onActivated(index) {
                flicknotes.zone.matiereReleveChoisie(idMtre.currentValue)
                flicknotes.stockerForm()
            }
        }
        Connections {
            target: flicknotes.zone
            function onReleveRecu(eleves, evaluations) { flicknotes.releveRecu(eleves, evaluations) }
            function onPeriodesChangees(periodes) {
                flicknotes.zone.remplirChoix(fieldPeriode, periodes, "option", "option")
            }
            function onMatieresRecues(sousPage, liste, cycle) {
                if (sousPage === 1)
                    flicknotes.zone.remplirMatieres(idMtre, liste)
            }
        }
        Binding { target: flicknotes.zone; property: "notesNonEnvoyees"; value: formnotes.nonEnvoye }
        Connections {
            target: copies.input
            ignoreUnknownSignals: true
            function onFilesChanged() { flicknotes.stockerForm() }
        }
        Connections {
            target: fieldPeriode.input
            ignoreUnknownSignals: true
            function onActivated(index) {
                flicknotes.zone.choisirPeriode(fieldPeriode.currentText)
            }
        }
    }
}

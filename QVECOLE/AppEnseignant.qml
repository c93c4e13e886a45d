import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Logique
import "js/enseignant/notes.js" as Notes
import "js/impression.js" as Impression
import "js/lectures.js" as Lectures
import "js/texteRiche.js" as TexteRiche

// The teacher's work area: the own timetable, the pupils' page (a lesson's roll call, the
// class marks sheet, homework) and the report cards. The mark rows and the timetable views it
// hosts reach its parts by id, so every id they name is declared here, in this document.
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
    readonly property var classesChoix: Logique.avecEntreeVide(lstClasses)
    // The sheet's rows as the last load gave them (the mark form reads them by position).
    property var lignesNotes: []
    // The report-card page, once its loader has made it.
    readonly property var pageBulletin: chargeurBulletin.item

    property alias echange: echange
    property alias titlePage: titlePage
    property alias menuVertical: menuVertical
    property alias bodypage: bodypage
    property alias tableEDTEnseignant: tableEDTEnseignant
    property alias scrollEDT: scrollEDT
    property alias pStack: pStack
    property alias menuHorizBas: menuHorizBas
    property alias rectMenuHorizontal: rectMenuHorizontal
    property alias drawer: drawer
    property alias confirmer_suppression: confirmer_suppression
    property alias date_de_cours: date_de_cours
    property alias duree_du_cours: duree_du_cours
    property alias classe: classe
    property alias matiere: matiere
    property alias libunite: libunite
    property alias tablepointage: tablepointage
    property alias modelPointage: modelPointage
    property alias btnPointage: btnPointage
    property alias classe2: classe2
    property alias matiere2: matiere2
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias moyGle: moyGle
    property alias btnRechNote: btnRechNote
    property alias btnImprimer: btnImprimer
    property alias formnotes: formnotes
    property alias fieldNomEleve: fieldNomEleve
    property alias fieldDate: fieldDate
    property alias fieldNote: fieldNote
    property alias fieldSur: fieldSur
    property alias fieldCoef: fieldCoef
    property alias fieldAppreciation: fieldAppreciation
    property alias fieldLibelle: fieldLibelle
    property alias fieldPeriode: fieldPeriode
    property alias idMtre: idMtre
    property alias copies: copies
    property alias idCls: idCls
    property alias idNote: idNote
    property alias idEnseignant: idEnseignant
    property alias viewnotes: viewnotes
    property alias btnGroup2: btnGroup2
    property alias flcGauche: flcGauche
    property alias flcDroit: flcDroit
    property alias flcGauche2: flcGauche2
    property alias flcDroit2: flcDroit2
    property alias addNote: addNote
    property alias err_note: err_note
    property alias btnDrawerApply: btnDrawerApply
    property alias stackpages: stackpages
    property alias tableTaf: tableTaf
    property alias formtaf: formtaf
    property alias fieldDatetaf: fieldDatetaf
    property alias idClsTaf: idClsTaf
    property alias idMtretaf: idMtretaf
    property alias tache: tache
    property alias descriptiontaf: descriptiontaf
    property alias idTaf: idTaf

    function texte(v) {
        return Logique.texte(v)
    }

    function contexte() {
        return ui_index.contexte()
    }

    function ecole() {
        return Impression.ecoleCourante(ui_index)
    }

    function periodeAnnee() {
        const e = ecole()
        return e.annescolaire ? texte(e.annescolaire.periode) : ""
    }

    function maintenant() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm")
    }

    function aujourdhui() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy")
    }

    // Runs `action` once the current event has been handled.
    function differer(action) {
        minuterie.actions = minuterie.actions.concat([action])
        minuterie.restart()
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
        const avant = texte(champ.currentText)
        inp.editable = false
        inp.textRole = roleTexte
        inp.valueRole = roleValeur
        inp.suggestions = lignes
        if (avant !== "") {
            const i = inp.find(avant)
            if (i > 0 && texte(inp.textAt(i)) === avant)
                inp.currentIndex = i
        }
    }

    function lignesClasses() {
        // Read from the list itself: a handler of its change may run before the bound copy follows.
        return Logique.avecEntreeVide(lstClasses).map(c => ({ "id": texte(c ? c.id : ""), "classe": texte(c ? c.classe : ""),
                                        "cycle": texte(c ? c.cycle : "") }))
    }

    function lignesMatieres(liste) {
        return Logique.liste(liste).map(m => ({ "id": texte(m ? m.id : ""), "matiere": texte(m ? m.matiere : "") }))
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
        return Logique.classeChoisie(i, ligne) ? ligne : null
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(Logique.liste(lstClasses)))
    }

    // --- Requests of the frame ---

    function appEnseignantClasses() {
        echange.envoyer({
            "endpoint": "appEnseignantClasses", "cle": "classes", "champs": Logique.champsClasses(contexte()),
            "quandSucces": (e) => { rootrect.lstClasses = Logique.liste(e.message) }
        })
    }

    // The subjects of the class chosen on the current sub-page; the reply goes to that sub-page.
    function appEnseignantMatieres() {
        const sousPage = pStack.currentIndex
        const ligne = sousPage === 1 ? classeDe(classe2) : (sousPage === 2 ? classeDe(idClsTaf) : null)
        const demande = sousPage === 1 || sousPage === 2 ? ligne : null
        echange.envoyer({
            "endpoint": "appEnseignantMatieres", "cle": "matieres" + sousPage,
            "champs": Logique.champsMatieres(sousPage === 1 || sousPage === 2
                                             ? (demande || { "cycle": "", "id": "" }) : null, contexte()),
            "capture": { "sousPage": sousPage, "cycle": demande ? texte(demande.cycle) : "" },
            "quandSucces": (e, c) => rootrect.matieresRecues(e.message, c)
        })
    }

    function matieresRecues(message, c) {
        if (c.sousPage === 1) {
            remplirMatieres(idMtre, message)
            if (c.cycle !== "" && !Logique.cycleAMois(c.cycle))
                remplirMatieres(matiere2, message)
        } else if (c.sousPage === 2) {
            remplirMatieres(idMtretaf, message)
            if (idMtretaf.tmp !== "")
                idMtretaf.currentIndex = idMtretaf.find(idMtretaf.tmp)
        }
    }

    function appEnseignantProgramme() {
        echange.envoyer({
            "endpoint": "appEducateurEDT2", "action": "appEducateurEDT", "cle": "programme",
            "champs": Logique.champsProgramme(contexte()),
            "quandSucces": (e) => tableEDTEnseignant.setEDT(e.message)
        })
    }

    // --- The menu ---

    function bulletinActif() {
        const i = classe2.currentIndex
        return Logique.bulletinActif(i, i >= 0 && i < classesChoix.length ? classesChoix[i] : null)
    }

    function cliqueMenu(index) {
        const libelle = Logique.entreesMenu[index]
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
            pageBulletin.bullSelected.setValues(Logique.bulletinVide(), "CLASSE  |  NBRE")
        }
        appEnseignantClasses()
    }

    // --- Timetable ---

    function vueEDT() {
        const mobile = scrollEDT.width < 600
        const nom = mobile ? "Emploi_du_temps_mobile.qml" : "EmploiDuTemps.qml"
        if (tableEDTEnseignant.nom === nom)
            return
        tableEDTEnseignant.nom = nom
        tableEDTEnseignant.type = mobile ? "mobile" : "pc"
        const adresse = resolveur.adresseDe(nom)
        tableEDTEnseignant.source = adresse
        if (adresse === "")
            appEnseignantProgramme()
    }

    // --- Roll call ---

    function initPointage() {
        date_de_cours.text = maintenant()
    }

    function lstdesEleves() {
        const ligne = classeDe(classe)
        if (!ligne)
            return
        echange.envoyer({
            "endpoint": "maliste_de_classe", "cle": "pointage",
            "champs": Logique.champsListeClasse(ligne.id, contexte()),
            "capture": ligne,
            "quandSucces": (e, c) => {
                const eleves = Logique.liste(e.eleves)
                modelPointage.clear()
                for (const r of eleves)
                    modelPointage.append(Logique.lignePointage(r))
                tablepointage.elevesCoches = Logique.cochesInitiales(eleves)
                remplirMatieres(matiere, e.matieres)
            }
        })
    }

    function cocher(rang) {
        const r = modelPointage.get(rang)
        if (r.presence) {
            modelPointage.setProperty(rang, "presence", false)
            tablepointage.elevesCoches = Logique.decocher(tablepointage.elevesCoches, rang)
        } else {
            modelPointage.setProperty(rang, "presence", true)
            tablepointage.elevesCoches = Logique.cocher(tablepointage.elevesCoches, rang, r)
        }
    }

    function pointageAuCours() {
        const dh = Logique.dateEtHeure(date_de_cours.text)
        const dateOk = backend.dateIsValid("-", dh.date, "eng")
        const heureOk = backend.timeIsValid(dh.heure)
        date_de_cours.indication = !dateOk ? "Date incorrecte" : (!heureOk ? "Heure incorrecte" : "")
        const ligne = classeDe(classe)
        classe.indication = ligne && texte(ligne.id) !== "" ? "" : "Champs obligatoire"
        if (!dateOk || !heureOk || !ligne || texte(ligne.id) === "") {
            en_attente.running = false
            appWin.setMessage("Veuillez remplir correctement les champs.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "pointageAuCours", "cle": "enrPointage", "bouton": btnPointage, "info": true,
            "champs": Logique.champsPointage({ "idPointage": tablepointage.idPointage, "dateHeure": date_de_cours.text,
                                               "classe": ligne, "idMatiere": matiere.currentValue,
                                               "duree": duree_du_cours.currentText, "coches": tablepointage.elevesCoches,
                                               "nomEtablissement": cptEts.text }, contexte()),
            "quandSucces": () => {
                for (let i = 0; i < modelPointage.count; ++i)
                    modelPointage.setProperty(i, "presence", false)
                tablepointage.elevesCoches = []
            }
        })
    }

    // --- Marks sheet ---

    function choixClasse2() {
        const ligne = classeDe(classe2)
        if (!ligne)
            return
        appEnseignantMatieres()
        if (Logique.cycleAMois(ligne.cycle))
            remplirChoix(matiere2, [{ "id": "", "matiere": "" }], "matiere", "id")
        const etape = Logique.ongletsPour(ligne.cycle, menuHorizBas.cycle, periodeAnnee())
        if (etape.changer) {
            menuHorizBas.model = etape.onglets
            menuHorizBas.currentIndex = 0
            remplirChoix(fieldPeriode, etape.periodes, "option", "option")
        }
        menuHorizBas.cycle = etape.cycle
    }

    function periodeCourante() {
        const l = Logique.liste(menuHorizBas.model)
        return texte(l[menuHorizBas.currentIndex])
    }

    function lstNotes() {
        const ligne = classeDe(classe2)
        if (!ligne)
            return
        echange.envoyer({
            "endpoint": "notesEleves", "cle": "notes",
            "champs": Logique.champsNotes({ "classe": ligne, "periode": periodeCourante(),
                                            "idMatiere": matiere2.visible ? matiere2.currentValue : "",
                                            "decoupage": periodeAnnee() }, contexte()),
            "quandSucces": (e) => rootrect.notesRecues(e)
        })
    }

    function notesRecues(e) {
        const eleves = Logique.liste(e.eleves)
        tableNotes.currentIndex = -1
        lignesNotes = eleves
        ui_index.addINTO_2({ "model": modelNotes, "datas": JSON.parse(JSON.stringify(eleves)) })
        moyGle.text = texte(e.moyenne_genele)
        const evaluations = Logique.liste(e.evaluations).map(v => texte(v))
        remplirChoix(fieldLibelle, evaluations.length > 0 ? evaluations : [""], "option", "option")
        const choix = Logique.choixEleves(eleves)
        fieldNomEleve.suggestions = choix
        remplirChoix(fieldNomEleve, choix, "nomeleve", "eleve")
        fieldNomEleve.currentIndex = 0
    }

    function noteAppreciation(n, t) {
        return Logique.noteAppreciation(n, t)
    }

    function imprimerLivret() {
        const e = ecole()
        const html = Logique.pageLivret({
            "ecole": e, "annee": e.annescolaire ? e.annescolaire.id : "", "classe": classe2.currentText,
            "matiere": matiere2.currentText, "periode": periodeCourante(), "eleves": lignesNotes,
            "moyenneGenerale": moyGle.text
        })
        Impression.envoyer(ui_index, html, Logique.parametresLivret(ui_index.defaultEtsLogo))
    }

    // --- Mark form ---

    // The sheet's row of a pupil, found by id: the pupil choice and the sheet need not list
    // pupils at the same positions. -1 when the sheet has no such pupil.
    function rangDansReleve(eleve) {
        return eleve === "" ? -1 : lignesNotes.findIndex(l => l && texte(l.idEleve) === eleve)
    }

    function eleveCourant() {
        const i = fieldNomEleve.currentIndex
        if (i <= 0 || i >= fieldNomEleve.countSuggestions())
            return null
        const s = fieldNomEleve.getSuggestion(i)
        return s ? { "eleve": texte(s.eleve), "nomeleve": texte(s.nomeleve) } : null
    }

    function etatCache() {
        return { "cache": formnotes.formNotes, "ordre": formnotes.ordre, "adresses": formnotes.adresses }
    }

    function positionDe(eleve) {
        const p = fieldNote.idx[eleve]
        return typeof p === "number" ? p : -1
    }

    function fixerPosition(eleve, p) {
        const m = Object.assign({}, fieldNote.idx)
        m[eleve] = p
        fieldNote.idx = m
    }

    function lignesDuBoitier() {
        const l = []
        const m = copies.modelViewFiles
        for (let i = 0; m && i < m.count; ++i) {
            const r = m.get(i)
            l.push({ "filename": texte(r.filename), "supprimer": r.supprimer === true, "choisi": r.choisi === true })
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
        viewnotes.model = entree ? JSON.parse(JSON.stringify(entree.notes)) : []
        viewnotes.currentIndex = position
    }

    // A pupil shown with no mark: empty note, the last scale and its coefficient.
    function marqueVierge() {
        fieldNote.text = ""
        fieldSur.currentIndex = Math.max(0, fieldSur.find(fieldSur.lastSur))
        fieldCoef.currentIndex = Math.max(0, fieldCoef.find(Notes.coefPourSur(fieldSur.lastSur)))
        remplirBoitier([])
        idNote.text = ""
        fieldAppreciation.text = ""
    }

    function noteForm(unEleve, set) {
        if (!unEleve || texte(unEleve.eleve) === "") {
            if (!set) {
                marqueVierge()
                viewnotes.model = []
                viewnotes.currentIndex = -1
            }
            return
        }
        const eleve = texte(unEleve.eleve)
        idElv.text = eleve
        nomElv.text = texte(unEleve.nomeleve)
        if (set) {
            const r = Notes.marqueDuFormulaire({
                "date": fieldDate.text, "libelle": fieldLibelle.currentText, "note": fieldNote.text,
                "sur": fieldSur.currentText, "coef": fieldCoef.currentText, "appreciation": fieldAppreciation.text,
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
        if (formnotes.valueInTable)
            tableNotes.currentIndex = rangDansReleve(eleve)
        if (formnotes.valueInTable && !enCache) {
            const ligne = lignesNotes[tableNotes.currentIndex]
            const bloc = Notes.marquesDuBloc(ligne, tableNotes.idxDecoupageSelect, tableNotes.idxNoteSelect)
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
            fixerPosition(eleve, tableNotes.idxNoteSelect >= 0 && tableNotes.idxNoteSelect < n ? tableNotes.idxNoteSelect : -1)
        } else if (!enCache) {
            fixerPosition(eleve, -1)
        }
        const p = positionDe(eleve)
        marqueVierge()
        montrerNotes(eleve, p)
        if (p >= 0)
            btnGroup2.doAction()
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
        const cible = fieldNomEleve.currentIndex + sens
        if (cible < 1 || cible >= fieldNomEleve.countSuggestions())
            return
        if (formnotes.valueInTable) {
            tableNotes.currentIndex = tableNotes.currentIndex + sens
            tableNotes.idxNoteSelect = 0
        }
        fieldNomEleve.currentIndex = cible
        fieldNomEleve.forceActiveFocus()
    }

    function deplacerNote(sens) {
        const cible = viewnotes.currentIndex + sens
        if (cible < 0 || cible >= viewnotes.count)
            return
        if (formnotes.valueInTable)
            tableNotes.idxNoteSelect = cible
        viewnotes.currentIndex = cible
        btnGroup2.doAction()
    }

    function nouvelleMarque() {
        const e = eleveCourant()
        if (e)
            fixerPosition(e.eleve, -1)
        fieldNote.text = ""
        idNote.text = ""
        fieldAppreciation.text = ""
        fieldNote.forceActiveFocus()
    }

    function majAppreciation() {
        fieldAppreciation.text = Notes.ligneAppreciation(fieldNote.text, fieldSur.currentText)
    }

    function surChoisi() {
        const v = fieldSur.currentText
        if (v !== "")
            fieldSur.lastSur = v
        if (fieldNote.text === "" || v === "") {
            fieldAppreciation.text = ""
            return
        }
        fieldCoef.currentIndex = Math.max(0, fieldCoef.find(Notes.coefPourSur(v)))
        majAppreciation()
        stockerForm()
    }

    function dateNoteChoisie() {
        const d = fieldDate.text
        if (Field.isSuperieurToDay("/", d, "fr"))
            fieldDate.text = aujourdhui()
        stockerForm()
    }

    function viderNotes() {
        fieldNomEleve.currentIndex = 0
        fieldDate.text = aujourdhui()
        fieldNote.text = ""
        fieldNote.idx = ({})
        fieldSur.currentIndex = 0
        fieldSur.lastSur = ""
        fieldCoef.currentIndex = Math.max(0, fieldCoef.find("1.00"))
        viewnotes.model = []
        viewnotes.currentIndex = -1
        fieldLibelle.currentIndex = 0
        fieldPeriode.currentIndex = 0
        idMtre.currentIndex = 0
        remplirBoitier([])
        idCls.text = ""
        idEnseignant.text = texte(ui_index.appOptions.user.id)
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

    // The whole cache is checked: the first faulty mark is shown with its indications.
    function montrerFaute(faute) {
        const position = Logique.liste(fieldNomEleve.getSuggestion()).findIndex(s => s && texte(s.eleve) === faute.eleve)
        if (position > 0 && position !== fieldNomEleve.currentIndex)
            fieldNomEleve.currentIndex = position
        montrerNotes(faute.eleve, faute.idx)
        btnGroup2.doAction()
        fieldDate.indication = faute.date ? "Date incorrecte" : ""
        fieldLibelle.indication = faute.libelle ? "Champs obligatoire" : ""
        idMtre.indication = faute.matiere ? "Champs obligatoire" : ""
        err_note.text = faute.note ? "Note incorrecte" : ""
    }

    function appliquerNotes() {
        let erreurs = 0
        const dateOk = Notes.dateEnAnglais(fieldDate.text) !== ""
        fieldDate.indication = dateOk ? "" : "Date incorrecte"
        erreurs += dateOk ? 0 : 1
        err_note.text = ""
        for (const champ of [fieldLibelle, fieldPeriode, idMtre]) {
            const vide = texte(champ.currentText) === ""
            champ.indication = vide ? "Champs obligatoire" : ""
            erreurs += vide ? 1 : 0
        }
        if (erreurs === 0) {
            const faute = Notes.premiereFaute(formnotes.formNotes, formnotes.ordre)
            if (faute) {
                montrerFaute(faute)
                erreurs += 1
            }
        }
        if (erreurs > 0) {
            appWin.setMessage("Veuillez renseigner correctement les champs.", "Erreur")
            return
        }
        const ligne = classeDe(classe2)
        const e = ecole()
        echange.envoyer({
            "endpoint": "enrNote", "cle": "enrNote", "attente": false, "brut": true, "bouton": btnDrawerApply,
            "parties": Notes.partiesEnrNote(formnotes.formNotes, formnotes.ordre, {
                "enseignant": idEnseignant.text, "classe": idCls.text !== "" ? idCls.text : (ligne ? ligne.id : ""),
                "idEts": ui_index.defaultEts, "nomEtablissement": cptEts.text, "periode": fieldPeriode.currentText,
                "anneescolaire": e.annescolaire ? e.annescolaire.id : "", "cycle": ligne ? ligne.cycle : "",
                "storedb": ui_index.storedb
            }),
            "quandSucces": (octets) => rootrect.notesEnregistrees(backend.parseJSON(octets)),
            "quandErreur": (t) => appWin.setMessage(t, "Erreur")
        })
    }

    function notesEnregistrees(env) {
        const r = env && typeof env === "object" ? env : {}
        if (r.action === "enrNote") {
            lstNotes()
            appWin.setMessage(texte(r.message), "Info")
            drawer.clear(1)
        } else if (r.action === "verrou") {
            formnotes.nonEnvoye = false
            drawer.close()
            appWin.setMessage(texte(r.verrou), "Info")
        } else {
            appWin.setMessage(Lectures.estBlanc(r.erreur) ? "Le serveur a envoyé une réponse illisible." : texte(r.erreur),
                              "Erreur")
        }
    }

    function appliquer() {
        btnDrawerApply.forceActiveFocus()
        if (stackpages.currentIndex === 1)
            appliquerNotes()
        else if (stackpages.currentIndex === 2)
            enrTaf()
    }

    // --- Homework ---

    function appEnseignantsTaf() {
        tableTaf.model.clear()
        echange.envoyer({
            "endpoint": "appEnseignantsTaf", "cle": "taf", "liste": true, "table": tableTaf,
            "champs": Notes.champsListeTaf(contexte())
        })
    }

    function tafChoisi() {
        const position = tableTaf.view.currentIndex
        if (position < 0)
            return null
        const ligne = tableTaf.sourceRow(position)
        return ligne < 0 ? null : tableTaf.model.get(ligne)
    }

    function editerTaf() {
        const t = tafChoisi()
        if (!t)
            return
        const taf = { "idtaf": texte(t.idtaf), "date": texte(t.date), "nomclasse": texte(t.nomclasse),
                      "matiere": texte(t.matiere), "tache": texte(t.tache), "description": texte(t.description) }
        drawer.ouvreDrawer(2)
        fieldDatetaf.text = Notes.dateEnFrancais(taf.date)
        idClsTaf.currentIndex = Math.max(0, idClsTaf.find(taf.nomclasse))
        tache.currentIndex = Math.max(0, tache.find(taf.tache))
        descriptiontaf.text = taf.description
        idTaf.text = taf.idtaf
        idMtretaf.tmp = taf.matiere
        appEnseignantMatieres()
    }

    function supprimerTaf() {
        const t = tafChoisi()
        if (!t || texte(t.idtaf) === "")
            return
        confirmer_suppression.demander((id) => rootrect.differer(() => rootrect.rmvTaf(id)), texte(t.idtaf))
    }

    function rmvTaf(idtaf) {
        const id = texte(idtaf)
        if (id === "")
            return
        echange.envoyer({
            "endpoint": "rmvTaf", "cle": "rmvTaf", "champs": Notes.champsRmvTaf(id, contexte()), "capture": id,
            "quandSucces": (e, idSupprime) => {
                for (let i = tableTaf.model.count - 1; i >= 0; --i) {
                    if (texte(tableTaf.model.get(i).idtaf) === idSupprime)
                        tableTaf.model.remove(i)
                }
            }
        })
    }

    function dateTafChoisie() {
        if (Field.isSuperieurToDay("/", fieldDatetaf.text, "fr"))
            fieldDatetaf.text = aujourdhui()
    }

    function enrTaf() {
        const dateOk = Notes.dateEnAnglais(fieldDatetaf.text) !== ""
        fieldDatetaf.indication = dateOk ? "" : "Date incorrecte"
        const ligne = classeDe(idClsTaf)
        idClsTaf.indication = ligne ? "" : "Champs obligatoire"
        const matiereOk = texte(idMtretaf.currentText) !== ""
        idMtretaf.indication = matiereOk ? "" : "Champs obligatoire"
        const descriptionOk = texte(descriptiontaf.text).trim() !== ""
        descriptiontaf.indication = descriptionOk ? "" : "Champs obligatoire"
        if (!dateOk || !ligne || !matiereOk || !descriptionOk) {
            appWin.setMessage("Veuillez renseigner correctement les champs.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrTaf", "cle": "enrTaf", "attente": false, "bouton": btnDrawerApply, "info": true,
            "champs": Notes.champsTaf({ "idTaf": idTaf.text, "date": fieldDatetaf.text, "idMatiere": idMtretaf.currentValue,
                                        "tache": tache.currentText, "description": descriptiontaf.text,
                                        "idClasse": ligne.id }, contexte()),
            "quandSucces": () => {
                rootrect.appEnseignantsTaf()
                drawer.clear(2)
            }
        })
    }

    function viderTaf() {
        fieldDatetaf.text = aujourdhui()
        tache.currentIndex = 0
        idMtretaf.tmp = ""
        idMtretaf.currentIndex = 0
        descriptiontaf.text = ""
        idTaf.text = ""
        idClsTaf.currentIndex = 0
        for (const champ of [fieldDatetaf, idClsTaf, idMtretaf, descriptiontaf])
            champ.indication = ""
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
        vueEDT()
    }

    Echangeur { id: echange }

    Timer {
        id: minuterie
        property var actions: []
        interval: 0
        onTriggered: {
            const a = actions
            actions = []
            for (const f of a)
                f()
        }
    }

    // Finds the documents of the timetable views (a missing one leaves the page empty).
    ChargeurPage {
        id: resolveur
        visible: false
        width: 0
        height: 0
        dossierPages: ui_index.dossierPages
    }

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

        Rectangle {
            id: menuRect
            objectName: "menuRect"

            // The page's width, reached in 500 ms.
            property real largeur: rootrect.width

            Layout.preferredWidth: largeur
            Layout.preferredHeight: 35
            color: "#4f5659"
            clip: true

            Behavior on largeur { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

            ListView {
                id: menuVertical
                objectName: "menuVertical"

                property real widthItem: 180

                anchors.fill: parent
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                interactive: false
                clip: true
                currentIndex: 0
                model: Logique.entreesMenu

                delegate: Label {
                    id: entreeMenu

                    required property int index
                    required property string modelData
                    readonly property bool courante: ListView.isCurrentItem
                    readonly property bool actif: modelData !== "Bulletin" || rootrect.bulletinActif()

                    objectName: "menu_" + modelData
                    width: Logique.largeurEntreeMenu(modelData, actif, menuRect.width)
                    height: ListView.view.height
                    text: modelData
                    font.pixelSize: 13
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 5
                    bottomPadding: 5
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: modelData === "." || !actif ? "#4f5659" : (courante ? "black" : "white")
                    opacity: zoneMenu.containsMouse ? 0.7 : 1
                    background: Rectangle { color: entreeMenu.courante ? "transparent" : "#4f5659" }

                    MouseArea {
                        id: zoneMenu
                        anchors.fill: parent
                        enabled: entreeMenu.modelData !== "." && entreeMenu.actif
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            entreeMenu.forceActiveFocus()
                            rootrect.cliqueMenu(entreeMenu.index)
                        }
                    }
                }
            }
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
            Item {
                id: pageProgramme
                opacity: bodypage.currentIndex === 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                StackLayout {
                    id: pStack1
                    anchors.fill: parent
                    Item {
                        MyBtn_2 {
                            id: btnExporter
                            objectName: "btnExporter"
                            anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
                            visible: backend.platforme() !== "ANDROID" && backend.platforme() !== "IOS"
                            text: "Exporter"
                            ico: "\uf1c1"
                            onClicked: {
                                // Without a view nothing is printed, and nothing would stop the indicator.
                                if (!tableEDTEnseignant.pret())
                                    return
                                en_attente.running = true
                                tableEDTEnseignant.imprimer(texte(ui_index.appOptions.user.nom))
                            }
                        }

                        MyScrollView {
                            id: scrollEDT
                            objectName: "scrollEDT"

                            anchors { fill: parent; topMargin: 55; margins: 5 }
                            contentWidth: width < 600 ? width : Math.max(width, tableEDTEnseignant.width)
                            contentHeight: height
                            onWidthChanged: rootrect.vueEDT()

                            // The timetable: the desktop grid, or the mobile view below 600 pixels.
                            PageEmploiDuTemps {
                                id: tableEDTEnseignant
                                objectName: "tableEDTEnseignant"

                                // The view's document name, so that only a crossing of 600 pixels replaces it.
                                property string nom: ""

                                width: scrollEDT.width < 600 || !vue ? scrollEDT.width : Math.max(scrollEDT.width, vue.implicitWidth)
                                height: scrollEDT.height
                                onItemReady: rootrect.appEnseignantProgramme()
                            }
                        }
                    }
                }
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

                        // 0: roll call
                        MyScrollView {
                            id: pagepointage
                            objectName: "pagepointage"

                            Column {
                                width: pagepointage.availableWidth
                                spacing: 10

                                GridLayout {
                                    id: grillePointage
                                    x: 5
                                    y: 10
                                    width: parent.width - 10
                                    columns: pagepointage.width < 700 ? 1 : 4
                                    columnSpacing: 5
                                    rowSpacing: 3

                                    MyField_v2 {
                                        id: date_de_cours
                                        objectName: "date_de_cours"
                                        // The field's width, reached in `duration` ms.
                                        property real largeur: Math.min(105, rootrect.width)
                                        Layout.alignment: Qt.AlignTop
                                        Layout.preferredWidth: largeur
                                        Layout.minimumWidth: Layout.preferredWidth
                                        Layout.maximumWidth: Layout.preferredWidth
                                        Behavior on largeur { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                                        resultset: set({ "label": "DATE", "type": "dateheure", "height": 36,
                                                         "annees": Field.myYears(2023, "ASC") })
                                        onDateEdited: {
                                            const dh = Logique.dateEtHeure(text)
                                            if (Field.isSuperieurToDay("-", dh.date, "eng"))
                                                text = rootrect.maintenant()
                                        }
                                    }

                                    Row {
                                        Layout.alignment: Qt.AlignTop
                                        MyField_v2 {
                                            id: duree_du_cours
                                            objectName: "duree_du_cours"
                                            width: Math.min(75, rootrect.width - 40)
                                            Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                                            resultset: set({ "label": "DUREE", "type": "textinput2", "height": 36 })
                                            onInputready: {
                                                input.editable = false
                                                input.suggestions = Logique.durees
                                                libunite.visible = true
                                            }
                                        }
                                        Label {
                                            id: libunite
                                            objectName: "libunite"
                                            width: 40
                                            height: 36
                                            y: 16
                                            visible: false
                                            text: Logique.libunite(duree_du_cours.currentIndex)
                                            color: "black"
                                            font.pixelSize: 13
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            background: Rectangle { color: "lightgray" }
                                        }
                                    }

                                    MyField_v2 {
                                        id: classe
                                        objectName: "classe"
                                        property real largeur: Math.min(rootrect.maxWidthLineEdit, rootrect.width - 10)
                                        Layout.alignment: Qt.AlignTop
                                        Layout.preferredWidth: largeur
                                        Layout.minimumWidth: Layout.preferredWidth
                                        Layout.maximumWidth: Layout.preferredWidth
                                        Behavior on largeur { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                                        resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                                        onInputready: rootrect.remplirChoix(classe, rootrect.lignesClasses(), "classe", "id")
                                    }

                                    MyField_v2 {
                                        id: matiere
                                        objectName: "matiere"
                                        property real largeur: Math.min(rootrect.maxWidthLineEdit, rootrect.width - 10)
                                        Layout.alignment: Qt.AlignTop
                                        Layout.preferredWidth: largeur
                                        Layout.minimumWidth: Layout.preferredWidth
                                        Layout.maximumWidth: Layout.preferredWidth
                                        visible: {
                                            const l = rootrect.classeDe(classe)
                                            return l !== null && !Logique.cycleAMois(l.cycle)
                                        }
                                        Behavior on largeur { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                                        resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                                        onInputready: {
                                            input.editable = false
                                            input.textRole = "matiere"
                                            input.valueRole = "id"
                                        }
                                    }
                                }

                                MyTable {
                                    id: tablepointage
                                    objectName: "tablepointage"

                                    // The pupils ticked absent, in ticking order: [{ rang, id, nom }].
                                    property var elevesCoches: []
                                    property string idPointage: ""

                                    x: 5
                                    width: parent.width - 10
                                    height: contentHeight
                                    interactive: false
                                    model: ListModel { id: modelPointage }
                                    headercolor: "#23a8f2"
                                    widthMaxOneColumn: 500
                                    widthMax: width - 2
                                    arrayWidth: [0.70 * widthMax, 0.20 * widthMax, 0.10 * widthMax]
                                    headermodel: ListModel {
                                        ListElement { colonne: "NOM & PRENOM(S)" }
                                        ListElement { colonne: "SEXE" }
                                        ListElement { colonne: "ABSENCE" }
                                    }

                                    delegate: Grid {
                                        id: lignePointage

                                        required property int index
                                        required property var model
                                        readonly property bool uneColonne: tablepointage.width < tablepointage.widthMaxOneColumn

                                        width: tablepointage.width
                                        columns: uneColonne ? 1 : 3
                                        columnSpacing: uneColonne ? 0 : 1

                                        Label {
                                            width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[0]
                                            height: Math.max(40, implicitHeight)
                                            text: TexteRiche.reduire(lignePointage.model.nom)
                                            textFormat: Text.RichText
                                            padding: 6
                                            font.pixelSize: lignePointage.uneColonne ? 12 : 14
                                            wrapMode: Text.Wrap
                                            verticalAlignment: Text.AlignVCenter
                                            background: Rectangle { color: tablepointage.gcolor(lignePointage.index) }
                                        }
                                        Label {
                                            width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[1]
                                            height: Math.max(40, implicitHeight)
                                            text: lignePointage.model.sexe
                                            textFormat: Text.PlainText
                                            padding: 6
                                            font.pixelSize: lignePointage.uneColonne ? 12 : 14
                                            wrapMode: Text.Wrap
                                            horizontalAlignment: lignePointage.uneColonne ? Text.AlignLeft : Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            background: Rectangle { color: tablepointage.gcolor(lignePointage.index) }
                                        }
                                        Rectangle {
                                            width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[2]
                                            height: 40
                                            color: lignePointage.model.presence ? "#24aa17" : "#3d454c"
                                            CheckBox {
                                                objectName: "coche_" + lignePointage.index
                                                anchors.centerIn: parent
                                                height: 35
                                                checked: lignePointage.model.presence
                                                onClicked: rootrect.cocher(lignePointage.index)
                                                indicator: Rectangle {
                                                    implicitWidth: 26
                                                    implicitHeight: 26
                                                    x: (parent.width - width) / 2
                                                    y: (parent.height - height) / 2
                                                    radius: 2
                                                    color: lignePointage.model.presence ? "transparent" : "lightgray"
                                                    Text {
                                                        anchors.centerIn: parent
                                                        visible: lignePointage.model.presence
                                                        text: "\uf00c"
                                                        color: "white"
                                                        font { family: webfont.name; pointSize: 20; italic: true }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                                Item {
                                    width: parent.width
                                    height: 40
                                    Button {
                                        id: btnPointage
                                        objectName: "btnPointage"
                                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                                        width: 180
                                        visible: modelPointage.count > 0
                                        text: "Enregistrer"
                                        onClicked: rootrect.pointageAuCours()
                                    }
                                }
                            }
                        }

                        // 1: the class marks sheet
                        MyScrollView {
                            id: pagenotes
                            objectName: "pagenotes"

                            Column {
                                id: contentNotes
                                width: pagenotes.availableWidth

                                GridLayout {
                                    id: gridRechNote
                                    x: 5
                                    width: parent.width - 10
                                    columns: pagenotes.width < 680 ? 1 : 4
                                    rowSpacing: 3

                                    MyField_v2 {
                                        id: classe2
                                        objectName: "classe2"
                                        property real largeur: Math.min(rootrect.maxWidthLineEdit, rootrect.width - 10)
                                        Layout.topMargin: 6
                                        Layout.preferredWidth: largeur
                                        Layout.minimumWidth: Layout.preferredWidth
                                        Layout.maximumWidth: Layout.preferredWidth
                                        Behavior on largeur { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                                        resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                                        onInputready: rootrect.remplirChoix(classe2, rootrect.lignesClasses(), "classe", "id")
                                        function myfct() {
                                            rootrect.choixClasse2()
                                        }
                                    }
                                    MyField_v2 {
                                        id: matiere2
                                        objectName: "matiere2"
                                        Layout.topMargin: 6
                                        Layout.preferredWidth: classe2.largeur
                                        Layout.minimumWidth: Layout.preferredWidth
                                        Layout.maximumWidth: Layout.preferredWidth
                                        visible: {
                                            const l = rootrect.classeDe(classe2)
                                            return l !== null && !Logique.cycleAMois(l.cycle)
                                        }
                                        resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                                        onInputready: {
                                            input.editable = false
                                            input.textRole = "matiere"
                                            input.valueRole = "id"
                                        }
                                    }
                                    MyBtn_2 {
                                        id: btnRechNote
                                        objectName: "btnRechNote"
                                        Layout.topMargin: gridRechNote.columns > 1 ? 4 + 18 : 4
                                        Layout.preferredWidth: gridRechNote.columns > 1 ? 35 : classe2.Layout.preferredWidth * 0.95
                                        ico: "\uf002"
                                        text: ""
                                        onClicked: {
                                            if (texte(classe2.currentValue) !== "")
                                                rootrect.lstNotes()
                                        }
                                    }
                                    MyBtn_2 {
                                        id: btnImprimer
                                        objectName: "btnImprimer"
                                        Layout.topMargin: 6 + 18
                                        visible: backend.platforme() === "ORDINATEUR" && modelNotes.count > 0
                                        onClicked: rootrect.imprimerLivret()
                                    }
                                }

                                Label {
                                    width: parent.width
                                    height: 40
                                    visible: tableNotes.width < 800
                                    text: "LISTE DE CLASSE"
                                    color: "white"
                                    font { pixelSize: 13; weight: Font.DemiBold }
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    background: Rectangle { color: tableNotes.headercolor }
                                }

                                MyTable {
                                    id: tableNotes
                                    objectName: "tableNotes"

                                    property int idxDecoupageSelect: -1
                                    property int idxNoteSelect: -1

                                    x: 5
                                    width: parent.width - 10
                                    height: contentHeight
                                    interactive: false
                                    reuseItems: false
                                    model: ListModel { id: modelNotes }
                                    headercolor: "#23a8f2"
                                    widthMaxOneColumn: 800
                                    diviseHeaderBy: 100
                                    widthMax: width - 2
                                    currentIndex: -1
                                    arrayWidth: [0.20 * widthMax, 0.74 * widthMax, 0.06 * widthMax]
                                    headermodel: ListModel {
                                        ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                                        ListElement { colonne: "NOTES"; percent: 74 }
                                        ListElement { colonne: "MOYENNES"; percent: 6 }
                                    }
                                    delegate: DelegateNote {}
                                }
                                Rectangle {
                                    x: 5
                                    width: tableNotes.width
                                    height: tableNotes.width < 800 ? 60 : 30
                                    color: tableNotes.headercolor
                                    Grid {
                                        anchors.fill: parent
                                        columns: tableNotes.width < 800 ? 1 : 2
                                        Label {
                                            width: tableNotes.width < 800 ? parent.width : parent.width - tableNotes.arrayWidth[2]
                                            height: tableNotes.width < 800 ? 30 : parent.height
                                            text: "MOYENNE GENERALE"
                                            color: "white"
                                            padding: 6
                                            verticalAlignment: Text.AlignVCenter
                                            font { pixelSize: 12; weight: Font.DemiBold }
                                        }
                                        Label {
                                            id: moyGle
                                            objectName: "moyGle"
                                            width: tableNotes.width < 800 ? parent.width : tableNotes.arrayWidth[2]
                                            height: 30
                                            text: "0.00"
                                            color: "white"
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            font { family: webfont.name; pixelSize: 13; weight: Font.DemiBold }
                                        }
                                    }
                                }
                            }
                        }

                        // 2: homework
                        Item {
                            id: pageTaf
                            MyTable_v3 {
                                id: tableTaf
                                objectName: "tableTaf"

                                y: 10
                                width: parent.width
                                height: parent.height - 10
                                clip: true
                                fontname: webfont.name
                                // "Actualiser" as its icon alone on a narrow list.
                                reloadIconeSeule: width < 600
                                titre: ""
                                myheader: [
                                    { "nom": "date", "texte": "DATE", "min": 150, "max": 0.15, "order": false },
                                    { "nom": "classe", "texte": "CLASSE", "min": 200, "max": 0.20, "order": false },
                                    { "nom": "matiere", "texte": "MATIERE", "min": 200, "max": 0.25, "order": false },
                                    { "nom": "tache", "texte": "TACHE", "min": 300, "max": 0.40, "order": false }
                                ]
                                btnprint.visible: false
                                btnedit.visible: view.currentIndex >= 0
                                btnsupp.visible: view.currentIndex >= 0
                                onEdit: rootrect.editerTaf()
                                onReload: rootrect.differer(() => { tableTaf.forceActiveFocus(); rootrect.appEnseignantsTaf() })
                                Component.onCompleted: view.currentIndex = -1
                                Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
                            }
                            Connections {
                                target: tableTaf.btnadd
                                function onClicked() { drawer.ouvreDrawer(2) }
                            }
                            Connections {
                                target: tableTaf.btnsupp
                                function onClicked() { rootrect.supprimerTaf() }
                            }
                        }
                    }

                    Rectangle {
                        id: rectMenuHorizontal
                        objectName: "rectMenuHorizontal"

                        Layout.fillWidth: true
                        Layout.preferredHeight: 35
                        color: "#4f5659"
                        visible: pStack.currentIndex === 1 && rootrect.classeDe(classe2) !== null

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

                            delegate: Rectangle {
                                id: onglet

                                required property int index
                                required property var modelData
                                readonly property bool courante: ListView.isCurrentItem

                                objectName: "onglet_" + index
                                width: 150
                                height: ListView.view.height
                                color: courante ? ui_index.bgcolorSecondaire : "transparent"
                                opacity: zoneOnglet.containsMouse ? 0.7 : 1

                                Behavior on color { ColorAnimation { duration: 800 } }

                                Label {
                                    anchors.centerIn: parent
                                    width: 185
                                    text: onglet.modelData
                                    textFormat: Text.PlainText
                                    color: onglet.courante ? "black" : "white"
                                    font.pixelSize: 13
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                MouseArea {
                                    id: zoneOnglet
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        if (onglet.index === menuHorizBas.currentIndex)
                                            return
                                        menuHorizBas.currentIndex = onglet.index
                                        rootrect.lstNotes()
                                    }
                                }
                            }
                        }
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

    Connections {
        target: classe.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.lstdesEleves() }
    }
    Connections {
        target: duree_du_cours.input
        ignoreUnknownSignals: true
        function onActivated(index) { classe.forceActiveFocus() }
    }
    Connections {
        target: classe2.input
        ignoreUnknownSignals: true
        function onActivated(index) { classe2.myfct() }
    }
    Connections {
        target: idClsTaf.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.appEnseignantMatieres() }
    }

    // --- The edit drawer: the mark form (page 1) and the homework form (page 2) ---

    Drawer {
        id: drawer
        objectName: "drawer"

        // Empties page idx, shows it and opens the drawer; then `suite`, when given, makes the
        // opener's choices on the emptied page. Marks stored and not sent are dropped only on
        // "Oui": until the answer the opener writes nothing, so "Non" leaves the form, its mode
        // and the sheet as they were, shown in the drawer for the teacher to send.
        function ouvreDrawer(idx, suite) {
            const ouvrir = () => {
                clear(idx)
                if (typeof suite === "function")
                    suite()
            }
            if (idx === 1 && formnotes.nonEnvoye) {
                stackpages.currentIndex = 1
                open()
                confirmer_abandon.demander(ouvrir)
                return
            }
            ouvrir()
        }
        function clear(idx) {
            if (idx === 1)
                rootrect.viderNotes()
            else if (idx === 2)
                rootrect.viderTaf()
            stackpages.currentIndex = idx
            open()
        }

        width: rootrect.width < 700 ? 0.95 * rootrect.width : 500
        height: rootrect.height
        // Escape and a press outside close it (a drawer that is not interactive ignores both);
        // with no drag margin no swipe from the edge opens it.
        interactive: true
        dragMargin: 0
        modal: true
        edge: Qt.LeftEdge

        Label {
            id: btnCloseDrawer
            objectName: "btnCloseDrawer"
            anchors { top: parent.top; right: parent.right }
            z: 2
            width: 40
            height: 40
            text: "x"
            bottomPadding: 5
            font { pixelSize: 14; bold: true }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: zoneFermer.containsMouse ? 0.8 : 1
            background: Rectangle { color: Qt.rgba(1, 1, 1, 0.3) }
            MouseArea {
                id: zoneFermer
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    btnCloseDrawer.forceActiveFocus()
                    drawer.close()
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"
                Label {
                    anchors { fill: parent; margins: 10 }
                    text: stackpages.currentIndex === 1 ? "NOTE" : ""
                    textFormat: Text.RichText
                    color: "white"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            StackLayout {
                id: stackpages
                objectName: "stackpages"

                property string labelcolor: "black"
                property int duration: 500

                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: 0

                Item {}

                MyScrollView {
                    id: flicknotes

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

                        Column {
                            x: 5
                            width: parent.width - 5
                            topPadding: 10
                            bottomPadding: 20
                            spacing: 2

                            MyField_v2 {
                                id: fieldNomEleve
                                objectName: "fieldNomEleve"
                                width: parent.width
                                Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                                resultset: set({ "label": "NOM & PRENOM(S)", "type": "textinput2", "height": 36 })
                                onInputready: {
                                    input.editable = false
                                    input.textRole = "nomeleve"
                                    input.valueRole = "eleve"
                                }
                            }
                            Row {
                                x: 5
                                Label {
                                    id: flcGauche
                                    objectName: "flcGauche"
                                    width: backend.platforme() !== "ORDINATEUR" ? 37 : 25
                                    height: 25
                                    enabled: fieldNomEleve.currentIndex > 1
                                    text: "\uf104"
                                    font { family: webfont.name; pixelSize: 22 }
                                    horizontalAlignment: Text.AlignHCenter
                                    opacity: !enabled ? 0.3 : (zoneG.containsMouse ? 0.7 : 1)
                                    MouseArea {
                                        id: zoneG
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: rootrect.deplacerEleve(-1)
                                    }
                                }
                                Label {
                                    id: flcDroit
                                    objectName: "flcDroit"
                                    width: flcGauche.width
                                    height: width
                                    enabled: fieldNomEleve.currentIndex < fieldNomEleve.countSuggestions() - 1
                                             && fieldNomEleve.currentIndex >= 0 && fieldNomEleve.countSuggestions() > 1
                                    text: "\uf105"
                                    font { family: webfont.name; pixelSize: 22 }
                                    horizontalAlignment: Text.AlignHCenter
                                    opacity: !enabled ? 0.3 : (zoneD.containsMouse ? 0.7 : 1)
                                    MouseArea {
                                        id: zoneD
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: rootrect.deplacerEleve(1)
                                    }
                                }
                            }
                        }

                        MyField_v2 {
                            id: fieldDate
                            objectName: "fieldDate"
                            x: 5
                            width: Math.min(200, parent.width - 5)
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "DATE EVALUATION", "type": "date", "height": 36,
                                             "annees": Field.myYears(2023) })
                            onInputready: text = rootrect.aujourdhui()
                            onDateEdited: rootrect.dateNoteChoisie()
                        }

                        RowLayout {
                            x: 5
                            width: parent.width - 5

                            Column {
                                Layout.alignment: Qt.AlignTop
                                Label {
                                    id: labelNote
                                    objectName: "labelNote"
                                    readonly property bool focusNote: (fieldNote.input !== null && fieldNote.input.activeFocus)
                                                                      || (fieldSur.input !== null && fieldSur.input.activeFocus)
                                                                      || (fieldCoef.input !== null && fieldCoef.input.activeFocus)
                                    text: "Note & coéficient"
                                    leftPadding: focusNote ? 1 : 6
                                    color: focusNote ? "#e91e63" : stackpages.labelcolor
                                    font { pixelSize: 14; weight: Font.DemiBold }
                                    Behavior on leftPadding { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                                }
                                Row {
                                    topPadding: 3
                                    bottomPadding: 3
                                    MyField_v2 {
                                        id: fieldNote
                                        objectName: "fieldNote"
                                        // Per pupil: the position of the shown mark in his list, -1 for a new one.
                                        property var idx: ({})
                                        width: 50
                                        height: 40
                                        no_label: true
                                        resultset: set({ "label": "EVALUATION", "type": "basictextinput2", "height": 36 })
                                        onInputready: {
                                            input.horizontalAlignment = Text.AlignHCenter
                                            input.leftPadding = 2
                                            input.rightPadding = 2
                                            input.validator = validateurNote
                                        }
                                        onTextEdited: {
                                            rootrect.majAppreciation()
                                            rootrect.stockerForm()
                                        }
                                    }
                                    Label {
                                        text: "/"
                                        leftPadding: 2
                                        rightPadding: 2
                                        height: 40
                                        verticalAlignment: Text.AlignVCenter
                                        font { pixelSize: 14; weight: Font.DemiBold }
                                    }
                                    MyField_v2 {
                                        id: fieldSur
                                        objectName: "fieldSur"
                                        property string lastSur: ""
                                        width: 55
                                        height: 40
                                        no_label: true
                                        resultset: set({ "label": "", "type": "textinput2", "height": 36 })
                                        onInputready: {
                                            input.editable = false
                                            input.suggestions = ["", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"]
                                        }
                                    }
                                    MyField_v2 {
                                        id: fieldCoef
                                        objectName: "fieldCoef"
                                        width: 60
                                        height: 40
                                        no_label: true
                                        resultset: set({ "label": "", "type": "textinput2", "height": 36, "placeholderText": "COEF" })
                                        onInputready: {
                                            input.editable = false
                                            input.suggestions = ["", "0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50",
                                                                 "4.00", "4.50", "5.00"]
                                            input.currentIndex = 2
                                        }
                                    }
                                }
                            }

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                Row {
                                    id: btnGroup2
                                    objectName: "btnGroup2"
                                    // Loads the mark at the list's current position into the form.
                                    function doAction() {
                                        const e = rootrect.eleveCourant()
                                        const l = Logique.liste(viewnotes.model)
                                        const i = viewnotes.currentIndex
                                        if (!e || i < 0 || i >= l.length)
                                            return
                                        const m = l[i]
                                        fieldDate.text = Notes.dateEnFrancais(m.date)
                                        rootrect.fixerPosition(e.eleve, i)
                                        fieldLibelle.currentIndex = Math.max(0, fieldLibelle.find(texte(m.libelle)))
                                        fieldNote.text = texte(m.note)
                                        fieldSur.currentIndex = Math.max(0, fieldSur.find(Notes.surAffiche(m.sur)))
                                        fieldCoef.currentIndex = Math.max(0, fieldCoef.find(Notes.coefAffiche(m.coef)))
                                        idNote.text = texte(m.idnotes)
                                        idMtre.currentIndex = Math.max(0, idMtre.find(texte(m.nom_matiere)))
                                        rootrect.remplirBoitier(Notes.lignesCopies(m, Notes.adressesDe(rootrect.etatCache(), e.eleve, i)))
                                        rootrect.majAppreciation()
                                        fieldNote.forceActiveFocus()
                                    }
                                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                                    Layout.leftMargin: 5
                                    Layout.rightMargin: 5
                                    Label {
                                        id: flcGauche2
                                        objectName: "flcGauche2"
                                        width: backend.platforme() === "ORDINATEUR" ? 25 : 37
                                        height: 22
                                        visible: viewnotes.count >= 2
                                        enabled: viewnotes.currentIndex > 0
                                        text: "\uf104"
                                        font { family: webfont.name; pixelSize: 22 }
                                        horizontalAlignment: Text.AlignHCenter
                                        opacity: !enabled ? 0.3 : (zoneG2.containsMouse ? 0.7 : 1)
                                        MouseArea {
                                            id: zoneG2
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: rootrect.deplacerNote(-1)
                                        }
                                    }
                                    Label {
                                        id: flcDroit2
                                        objectName: "flcDroit2"
                                        width: flcGauche2.width
                                        height: flcGauche2.height
                                        visible: viewnotes.count >= 2
                                        enabled: viewnotes.currentIndex < viewnotes.count - 1
                                        text: "\uf105"
                                        font: flcGauche2.font
                                        horizontalAlignment: Text.AlignHCenter
                                        opacity: !enabled ? 0.3 : (zoneD2.containsMouse ? 0.7 : 1)
                                        MouseArea {
                                            id: zoneD2
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: rootrect.deplacerNote(1)
                                        }
                                    }
                                    Label {
                                        id: addNote
                                        objectName: "addNote"
                                        width: 25 + leftPadding
                                        height: 22
                                        leftPadding: viewnotes.count >= 2 ? 15 : 0
                                        visible: viewnotes.count >= 1
                                        text: "\uf067"
                                        font { family: webfont.name; pixelSize: 22 }
                                        horizontalAlignment: Text.AlignHCenter
                                        opacity: zoneAdd.containsMouse ? 0.7 : 1
                                        MouseArea {
                                            id: zoneAdd
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: rootrect.nouvelleMarque()
                                        }
                                    }
                                }
                                ListView {
                                    id: viewnotes
                                    objectName: "viewnotes"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 40
                                    Layout.topMargin: 6
                                    Layout.rightMargin: 10
                                    orientation: ListView.Horizontal
                                    clip: true
                                    model: []
                                    currentIndex: -1
                                    visible: count >= 2 || (count === 1 && texte(model[0].note).trim() !== ""
                                                                            && texte(fieldNote.text) === "")
                                    highlightFollowsCurrentItem: true
                                    highlight: Rectangle { width: 39.2; height: 39.2; color: "transparent"; border { width: 1; color: "gray" } }
                                    delegate: Label {
                                        required property int index
                                        required property var modelData
                                        width: 40
                                        height: ListView.view.height
                                        padding: 5
                                        text: texte(modelData.note)
                                        textFormat: Text.PlainText
                                        color: ListView.isCurrentItem ? "green" : "black"
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        opacity: zoneCellule.containsMouse ? 0.7 : 1
                                        MouseArea {
                                            id: zoneCellule
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onClicked: {
                                                viewnotes.currentIndex = parent.index
                                                btnGroup2.doAction()
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Label {
                            id: err_note
                            objectName: "err_note"
                            x: 5
                            color: "darkred"
                            opacity: text === "" ? 0 : 1
                            Behavior on opacity { NumberAnimation { duration: 500 } }
                        }
                        Label {
                            id: fieldAppreciation
                            objectName: "fieldAppreciation"
                            x: 5
                            topPadding: 5
                            leftPadding: labelNote.focusNote ? 1 : 6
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
                                Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                                resultset: set({ "label": "EVALUATION", "type": "textinput2", "height": 36 })
                                onInputready: input.editable = false
                            }
                            MyField_v2 {
                                id: idMtre
                                objectName: "idMtre"
                                width: parent.width
                                Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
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
                                Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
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
                                Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                                resultset: set({ "label": "PERIODE", "type": "textinput2", "height": 36 })
                                onInputready: input.editable = false
                            }
                        }

                        // Hidden holders the save reads.
                        Text { id: idEnseignant; visible: false; text: rootrect.texte(ui_index.appOptions.user.id) }
                        Text { id: idCls; objectName: "idCls"; visible: false }
                        Text { id: idNote; objectName: "idNote"; visible: false }
                        Text { id: nomElv; visible: false }
                        Text { id: idElv; visible: false }
                        Text { id: leCycle; visible: false }
                    }
                }

                MyScrollView {
                    id: flicktaf

                    Column {
                        id: formtaf
                        objectName: "formtaf"
                        width: Math.max(280, flicktaf.availableWidth - 10)
                        topPadding: 10
                        spacing: 3

                        MyField_v2 {
                            id: fieldDatetaf
                            objectName: "fieldDatetaf"
                            x: 5
                            width: parent.width - 5
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears(2023) })
                            onInputready: text = rootrect.aujourdhui()
                            onDateEdited: rootrect.dateTafChoisie()
                        }
                        MyField_v2 {
                            id: idClsTaf
                            objectName: "idClsTaf"
                            x: 5
                            width: parent.width - 5
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                            onInputready: rootrect.remplirChoix(idClsTaf, rootrect.lignesClasses(), "classe", "id")
                        }
                        MyField_v2 {
                            id: idMtretaf
                            objectName: "idMtretaf"
                            // The subject to select again when the subjects arrive.
                            property string tmp: ""
                            x: 5
                            width: parent.width - 5
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.editable = false
                                input.textRole = "matiere"
                                input.valueRole = "id"
                            }
                        }
                        MyField_v2 {
                            id: tache
                            objectName: "tache"
                            width: parent.width
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "TÂCHE", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.editable = false
                                input.suggestions = ["", "EXERCICE", "DEVOIR"]
                            }
                        }
                        MyField_v2 {
                            id: descriptiontaf
                            objectName: "descriptiontaf"
                            width: parent.width
                            Behavior on width { NumberAnimation { duration: stackpages.duration; easing.type: Easing.OutQuad } }
                            resultset: set({ "label": "DESCRIPTION", "type": "textedit", "height": 150 })
                        }
                        Text { id: idTaf; objectName: "idTaf"; visible: false }
                    }
                }
            }

            Rectangle {
                id: btnDrawerApply
                objectName: "btnDrawerApply"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"
                visible: stackpages.currentIndex === 1 ? texte(fieldNomEleve.currentText) !== ""
                                                       : (stackpages.currentIndex === 2 ? tache.currentText !== "" : false)
                opacity: zoneApply.containsMouse ? 0.7 : 1
                activeFocusOnTab: true

                Label {
                    anchors.centerIn: parent
                    text: "Appliquer"
                    color: "white"
                    font.pixelSize: 14
                }
                MouseArea {
                    id: zoneApply
                    objectName: "zoneApply"
                    anchors.fill: parent
                    enabled: btnDrawerApply.enabled
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rootrect.differer(rootrect.appliquer)
                }
            }
        }
    }

    RegularExpressionValidator {
        id: validateurNote
        regularExpression: /^\d{0,3}([.,]\d{0,2})?$/
    }

    Connections {
        target: fieldNomEleve
        function onCurrentIndexChanged() {
            rootrect.eleveChoisi()
        }
    }
    Connections {
        target: fieldNomEleve.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            if (formnotes.valueInTable) {
                const choix = fieldNomEleve.getSuggestion(index)
                tableNotes.currentIndex = Math.max(0, rootrect.rangDansReleve(rootrect.texte(choix ? choix.eleve : "")))
                tableNotes.idxNoteSelect = 0
                rootrect.eleveChoisi()
            }
            fieldNomEleve.forceActiveFocus()
        }
    }
    Connections {
        target: fieldSur.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.surChoisi() }
    }
    Connections {
        target: fieldCoef.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.stockerForm() }
    }
    Connections {
        target: fieldLibelle.input
        ignoreUnknownSignals: true
        function onActivated(index) { rootrect.stockerForm() }
    }
    Connections {
        target: idMtre.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            matiere2.currentIndex = Math.max(0, matiere2.find(idMtre.currentText))
            rootrect.stockerForm()
        }
    }
    Connections {
        target: copies.input
        ignoreUnknownSignals: true
        function onFilesChanged() { rootrect.stockerForm() }
    }
    Connections {
        target: fieldPeriode.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            const i = Logique.liste(menuHorizBas.model).indexOf(fieldPeriode.currentText)
            if (i >= 0)
                menuHorizBas.currentIndex = i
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

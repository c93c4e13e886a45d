import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/comptabilite/depenses.js" as Depenses
import "js/comptabilite/salaires.js" as Salaires
import "js/comptabilite/statistiques.js" as Statistiques
import "js/impression.js" as Composeur
import "js/comptabilite/appComptabilite.js" as Logique
import "js/comptabilite/panneauEleve.js" as Panneau
import "js/comptabilite/formPaiement2.js" as Paiement
import "js/impression.js" as Impression
import "js/touches.js" as Touches

// The accountant's work area: a menu of four pages (the pupils' fees, the salary grid, the
// statistics and the expenses) and a drawer that takes a pupil's fees (page 0) or records an
// expense (page 1). The documents the drawer holds read this root by its id.
Item {
    id: rootrect

    property string pagename: "APP_COMPTABILITE"
    property int duration: 500
    property int maxWidthLineEdit: 380
    property color oColor: ui_index.bgcolorSecondaire

    property alias menuVertical: menuVertical
    property alias swipeView: swipeView
    property alias drawer: drawer
    property alias stackpages: stackpages
    property alias timerflt: timerflt
    property alias echange: echange
    property alias tableScolarite: tableScolarite
    property alias confirmer_suppr_eleve: confirmer_suppr_eleve
    property alias idElv: idElv
    property alias fieldMatricule: fieldMatricule
    property alias fieldNom: fieldNom
    property alias fieldPrenom: fieldPrenom
    property alias fieldSexe: fieldSexe
    property alias fieldTel: fieldTel
    property alias fieldStatut: fieldStatut
    property alias fieldClasse: fieldClasse
    property alias fieldRedouble: fieldRedouble
    property alias btnEnrElv: btnEnrElv
    property alias ui_formpaiement2: ui_formpaiement2
    // The class list of the establishment; element 0 is the server's "no class" entry.
    property var classes: []

    function texte(v) {
        return Logique.texte(v)
    }

    function contexte() {
        return ui_index.contexte()
    }

    function init() {
        lstClasses()
    }

    function lstClasses() {
        echange.envoyer({
            "endpoint": "appComptabiliteClasses", "champs": Logique.champsClasses(contexte()),
            "quandSucces": (enveloppe) => {
                rootrect.classes = Array.isArray(enveloppe.message) ? enveloppe.message : []
                remplirClasses()
            }
        })
    }

    // The class field shows `classe` and gives `id`; a new list stands on element 0.
    function remplirClasses() {
        const entree = fieldClasse.input
        if (!entree)
            return
        entree.editable = false
        entree.textRole = "classe"
        entree.valueRole = "id"
        entree.suggestions = JSON.parse(JSON.stringify(classes))
    }

    // The label of the page shown.
    function pageMontree() {
        return Logique.PAGES[swipeView.currentIndex] || ""
    }

    // --- The menu ---

    function cliqueMenu(index) {
        const item_ = menuVertical.model.get(index).item_
        if (Logique.estFiller(item_))
            return
        if (index !== menuVertical.currentIndex)
            en_attente.running = true
        menuVertical.currentIndex = index
        swipeView.currentIndex = index
        en_attente.running = false
        switch (Logique.chargementApresClic(item_)) {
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
        switch (Logique.chargementFiltre(pageMontree())) {
        case "eleves":
            lstEleves([], false)
            break
        case "depenses":
            filtreDepenses()
            break
        }
    }

    // The drawer's "Appliquer": held from the click; the expense save runs once the click is handled.
    function cliqueDrawerApply() {
        btnDrawerApply.forceActiveFocus()
        btnDrawerApply.enabled = false
        if (stackpages.currentIndex !== 1) {
            btnDrawerApply.enabled = true
            return
        }
        enregistrerDepense.restart()
    }

    // --- Pupil fee list ---

    function lstEleves(vParams, form) {
        tableScolarite.model.clear()
        tableScolarite.view.currentIndex = -1
        echange.envoyer({
            "endpoint": "appComptabiliteEleves", "cle": "eleves", "liste": true, "table": tableScolarite,
            "champs": Logique.champsEleves(vParams, idElv.text, contexte()),
            "quandMorceau": (morceau) => {
                tableScolarite.nbr_inscrits = Logique.compteApres(morceau, tableScolarite.nbr_inscrits)
            },
            "quandFin": (ok) => {
                if (idElv.text === "")
                    return
                // Once per reload, after the last piece: the held pupil again, and its row.
                if (ok)
                    editRowEleve(0, idElv.text, fieldClasse.currentText, "")
                selectionnerTenu()
                ui_formpaiement2.msg_serveur.text = ""
                ui_formpaiement2.msg_serveur.color = "black"
            }
        })
    }

    // The rows shown, in the order shown.
    function lignesMontrees() {
        const vue = tableScolarite.sortFilterProxyModel
        const lignes = []
        for (let i = 0; i < vue.count; ++i)
            lignes.push(vue.get(i))
        return lignes
    }

    // Selects the shown row of the held pupil; none when the search hides it.
    function selectionnerTenu() {
        const position = Logique.positionDuTenu(lignesMontrees(), idElv.text)
        if (position >= 0)
            tableScolarite.view.setCurrentIndex(position)
        else
            tableScolarite.view.currentIndex = -1
    }

    // The record of the row selected among the rows shown; null when none is.
    function ligneChoisie() {
        const i = tableScolarite.view.currentIndex
        return i < 0 || i >= tableScolarite.sortFilterProxyModel.count ? null : tableScolarite.sortFilterProxyModel.get(i)
    }

    function editerChoisi() {
        const ligne = ligneChoisie()
        if (ligne)
            editRowEleve(tableScolarite.view.currentIndex, texte(ligne.ideleve), texte(ligne.classe), "")
    }

    // The pupil named when the question opens is the one deleted.
    function supprimerChoisi() {
        const ligne = ligneChoisie()
        if (!ligne || texte(ligne.ideleve) === "")
            return
        confirmer_suppr_eleve.demander((id) => Qt.callLater(rootrect.rmvEleve, id), texte(ligne.ideleve))
    }

    function rmvEleve(idEleve) {
        echange.envoyer({
            "endpoint": "rmvEleve", "champs": Logique.champsSuppression(idEleve, contexte()), "capture": idEleve,
            "info": true,
            "quandSucces": (enveloppe, idSupprime) => {
                // A deleted pupil held in the panel would be asked for at every reload.
                if (idElv.text === idSupprime)
                    drawer.clear(0)
                lstEleves([], false)
            }
        })
    }

    // The printed fee list of the rows shown, in the order shown.
    function pageImprimeeScolarite(lignes) {
        return Logique.pageScolarite(Impression.ecoleCourante(ui_index), tableScolarite.titre, tableScolarite.nbr_inscrits,
                                     lignes, (l) => Field.replaceIn(texte(l["recap paiement"]), Logique.remplacementsRecap))
    }

    // The print of the rows shown, as it would be sent.
    function htmlScolarite() {
        return pageImprimeeScolarite(lignesMontrees())
    }

    function imprimerScolarite() {
        const lignes = lignesMontrees()
        if (lignes.length === 0)
            return
        Impression.envoyer(ui_index, pageImprimeeScolarite(lignes),
                           Logique.parametresScolarite(tableScolarite.titre, ui_index.defaultEtsLogo))
    }

    function anneeScolaire() {
        return contexte().A
    }

    // --- The pupil panel ---

    function editRowEleve(idx, idelv, classe, matricule) {
        echange.envoyer({
            "endpoint": "appComptabiliteEleve", "cle": "eleve",
            "champs": Panneau.champsEleve(idelv, classe, matricule, contexte()),
            "quandSucces": (enveloppe) => remplirEleve(Panneau.lireRecord(enveloppe.message))
        })
    }

    function remplirEleve(r) {
        drawer.ouvreDrawer(0)
        fieldMatricule.text = r.matricule
        fieldNom.text = r.nom
        fieldPrenom.text = r.prenom
        fieldTel.text = r.tel
        fieldSexe.text = Panneau.textesSexe[Panneau.indexTexte(Panneau.textesSexe, r.sexe)]
        fieldStatut.text = Panneau.textesStatut[Panneau.indexTexte(Panneau.textesStatut, r.statut)]
        choisirClasse(r.classe)
        idElv.text = r.ideleve
        fieldRedouble.checked = r.redouble
        ui_formpaiement2.remplirZones(r.recap)
        ui_formpaiement2.zoneReduction.setValues(r.reductions)
        stackpages.nouveleleve = false
    }

    // A class name not in the list stands on element 0, no class.
    function choisirClasse(nom) {
        const i = Panneau.indexClasse(classes, nom)
        fieldClasse.text = i > 0 ? texte(classes[i].classe) : ""
        if (fieldClasse.input)
            fieldClasse.input.currentIndex = i
    }

    function indexClasse() {
        return fieldClasse.input ? fieldClasse.input.currentIndex : -1
    }

    function classeChoisie() {
        const i = indexClasse()
        return i > 0 && i < classes.length ? classes[i] : null
    }

    function cliqueEnrElv() {
        if (!btnEnrElv.enabled)
            return
        btnEnrElv.forceActiveFocus()
        btnEnrElv.enabled = false
        if (stackpages.nouveleleve)
            idElv.text = Panneau.nouvelId(backend.genererID())
        Qt.callLater(rootrect.new_eleve)
    }

    function message(texteMessage, couleur) {
        ui_formpaiement2.msg_serveur.text = texteMessage
        ui_formpaiement2.msg_serveur.color = couleur
    }

    function new_eleve() {
        const verdict = Panneau.verifier({ "nom": fieldNom.text, "prenom": fieldPrenom.text,
                                           "sexe": fieldSexe.input ? fieldSexe.input.currentIndex : 0,
                                           "classe": indexClasse() })
        fieldNom.indication = verdict.indications.nom
        fieldPrenom.indication = verdict.indications.prenom
        fieldSexe.indication = verdict.indications.sexe
        fieldClasse.indication = verdict.indications.classe
        if (!verdict.ok) {
            btnEnrElv.enabled = true
            message(verdict.message, "darkred")
            return
        }
        const classe = classeChoisie()
        echange.envoyer({
            "endpoint": "enrEleve", "cle": "enrEleve",
            "parties": Panneau.partiesEnregistrement({
                "matricule": fieldMatricule.text, "nom": fieldNom.text, "prenom": fieldPrenom.text,
                "sexe": fieldSexe.currentText, "tel": fieldTel.text, "redoublant": fieldRedouble.checked,
                "classe": classe ? texte(classe.id) : "", "statut": fieldStatut.currentText, "id": idElv.text
            }, contexte()),
            "quandSucces": (enveloppe) => {
                // The returned id first, and the pupil known from now on: a second click
                // updates this pupil instead of making another.
                const etaitNouveau = stackpages.nouveleleve
                const nouvelId = texte(enveloppe.newID)
                if (nouvelId !== "" && nouvelId !== idElv.text)
                    idElv.text = nouvelId
                stackpages.nouveleleve = false
                recap_paiement_eleve()
                message("Info: " + texte(enveloppe.message), "darkgreen")
                if (etaitNouveau)
                    lstEleves([], false)
            },
            "quandErreur": (texteErreur) => message(texteErreur, "darkred"),
            "quandFin": () => { btnEnrElv.enabled = true }
        })
    }

    // --- Payments, reductions, recap and receipts ---

    function enrPaiementAvant(idpaie, montant_verse, datepaie, description) {
        const ligne = ui_formpaiement2.ligneEnvoyee
        Qt.callLater(() => rootrect.enr_paiement(idpaie, montant_verse, datepaie, description, ligne))
    }

    function relacher(ligne) {
        if (ligne)
            ligne.retenu = false
    }

    // After a payment or reduction reply: each "Appliquer" comes back unless a request of its
    // own is still out.
    function btnsAppliquer() {
        btnEnrElv.enabled = !echange.occupe("enrEleve")
        btnDrawerApply.enabled = !echange.occupe("enrDepense")
    }

    function enr_paiement(idpaie, montant_verse, datepaie, description, ligne) {
        // Money is never recorded against no pupil.
        if (idElv.text === "" || stackpages.nouveleleve) {
            relacher(ligne)
            btnsAppliquer()
            message("Veuillez d'abord enregistrer l'élève.", "darkred")
            return
        }
        if (!Field.dateIsValid("/", datepaie, "fr")) {
            relacher(ligne)
            btnsAppliquer()
            message(texte(description) + ": Veuillez renseigner correctement la date(Date incorrecte).", "darkred")
            return
        }
        echange.envoyer({
            "endpoint": "paiement", "action": "enrPaiementEleve", "cle": "paiement-" + Math.random(),
            "champs": Paiement.champsPaiement(Field.dateToEng("/", datepaie), description, montant_verse, idElv.text,
                                              idpaie, contexte(), nomEtablissement()),
            "quandSucces": (enveloppe) => {
                message("Info: " + texte(enveloppe.message), "darkgreen")
                stackpages.nouveleleve = false
                lstEleves([], false)
            },
            "quandErreur": (texteErreur) => {
                relacher(ligne)
                message(texteErreur, "darkred")
            },
            "quandFin": () => btnsAppliquer()
        })
    }

    function enr_reduction(reductions) {
        if (idElv.text === "" || stackpages.nouveleleve) {
            btnsAppliquer()
            message("Veuillez d'abord enregistrer l'élève.", "darkred")
            return
        }
        ui_formpaiement2.zoneReduction.enCours = true
        const idEleve = idElv.text
        Qt.callLater(() => echange.envoyer({
            "endpoint": "reduction", "cle": "reduction",
            "champs": Paiement.champsReduction(reductions, idEleve, contexte(), nomEtablissement()),
            "quandSucces": (enveloppe) => {
                message("Info: " + texte(enveloppe.message), "darkgreen")
                stackpages.nouveleleve = false
                lstEleves([], false)
            },
            "quandErreur": (texteErreur) => message(texteErreur, "darkred"),
            "quandFin": () => {
                ui_formpaiement2.zoneReduction.enCours = echange.occupe("reduction")
                btnsAppliquer()
            }
        }))
    }

    function recap_paiement_eleve() {
        const classe = classeChoisie()
        echange.envoyer({
            "endpoint": "appComptabiliteRPaiementEleve", "cle": "recap",
            "champs": Paiement.champsRecap(idElv.text, classe ? texte(classe.niveau) : "", fieldStatut.currentText,
                                           contexte()),
            "quandSucces": (enveloppe) => {
                ui_formpaiement2.remplirZones(enveloppe.message)
                ui_formpaiement2.zoneReduction.setValues(enveloppe.reductions)
                stackpages.nouveleleve = false
            }
        })
    }

    function printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste) {
        const ecole = Impression.ecoleCourante(ui_index)
        const chiffres = texte(reste)
        const champs = Paiement.champsRecu({
            "paiementDe": paiementDe, "idEleve": idElv.text, "logo": ui_index.defaultEtsLogo, "ecole": ecole,
            "telephone": Impression.ligneTelephone(ecole.tel), "num": num, "nom": fieldNom.text,
            "prenom": fieldPrenom.text, "matricule": fieldMatricule.text, "classe": fieldClasse.currentText,
            "reste": chiffres === "" ? "" : backend.millier(chiffres)
        }, contexte())
        const envoi = Paiement.envoyerRecu(backend, champs)
        appWin.binaryFromServer(envoi.reply, "rs_paiement|RPAIE", null, null, envoi.corps)
        en_attente.running = true
    }

    function nomEtablissement() {
        return ui_index.cptEts ? texte(ui_index.cptEts.text) : texte(ui_index.defaultEtsName)
    }

    // ---- Hooks of the pages "Dépenses", "Salaire" and "Statistiques" ----
    // What a click on "Dépenses" loads (every click, also on the page already shown).
    function surDepenses() {
        lstDepenses([])
        footHeaderRepeat.model = tableMvt.footmodel
    }
    // What a click on "Salaire" loads (every click).
    function surSalaire() {
        salaireDuMois("", [])
    }
    // What the filter timer reloads while "Dépenses" is shown.
    function filtreDepenses() {
        lstDepenses([])
    }
    // Empties the expense form of the drawer's page 1.
    function viderDepense() {
        // Emptied first, so that today's date reaches the input even when the field shows it.
        fieldDateDepense.clear()
        fieldDateDepense.text = ""
        fieldDateDepense.text = backend.currentDate("/", "fr")
        for (const champ of [fieldMotif, fieldNFacture, fieldNCheque, fieldAccompte, fieldMontantDepense]) {
            champ.text = ""
            champ.indication = ""
        }
        fieldDateDepense.indication = ""
        idDepense.text = ""
    }

    // Runs an action once the event that asked for it has been handled.
    function plusTard(action) {
        const differer = (a) => Qt.callLater(a)
        differer(action)
    }

    // ---- Expenses ----

    // The list: a reload replaces the one still out, so its rows never come twice.
    function lstDepenses(vCritere) {
        const c = contexte()
        tableMvt.model.clear()
        echange.envoyer({
            "endpoint": "appComptabiliteDepenses", "cle": "depenses", "liste": true, "table": tableMvt,
            "champs": [["params", Array.isArray(vCritere) && vCritere.length > 0 ? JSON.stringify(vCritere) : ""],
                       ["anneeScolaire", c.A], ["idEtablissement", c.E], ["storedb", ui_index.storedb]],
            "quandMorceau": (enveloppe) => {
                const m = Depenses.morceau(enveloppe)
                if (m.solde !== null)
                    solde.text = m.solde
                if (m.pied !== null) {
                    tableMvt.footmodel = m.pied
                    footHeaderRepeat.model = m.pied
                }
            }
        })
    }
    function save_depense() {
        const v = Depenses.verifier(Field.dateIsValid("-", fieldDateDepense.getDate(), "eng"),
                                    fieldMotif.text, fieldMontantDepense.text)
        fieldDateDepense.indication = v.date
        fieldMotif.indication = v.motif
        fieldMontantDepense.indication = v.montant
        if (!v.ok) {
            btnDrawerApply.enabled = true
            appWin.setMessage(Depenses.messageInvalide, "Erreur")
            return
        }
        const c = contexte()
        echange.envoyer({
            "endpoint": "enrDepense", "bouton": btnDrawerApply, "info": true,
            "champs": Depenses.champsEnr({ "iddepense": idDepense.text, "date": fieldDateDepense.getDate(),
                                           "motif": fieldMotif.text, "numfacture": fieldNFacture.text,
                                           "numcheque": fieldNCheque.text, "accompte": fieldAccompte.text,
                                           "montant": fieldMontantDepense.text }, c.E, c.A, ui_index.storedb),
            "quandSucces": () => {
                tableMvt.filtre = ""
                lstDepenses([])
                drawer.clear(1)
            }
        })
    }
    // The expense shown at the selected row, or null.
    function depenseSelectionnee() {
        const i = tableMvt.view.currentIndex
        return i < 0 ? null : tableMvt.sortFilterProxyModel.get(i)
    }
    function editerDepense() {
        const ligne = depenseSelectionnee()
        if (!ligne)
            return
        drawer.ouvreDrawer(1)
        const f = Depenses.formulaireDe(ligne)
        fieldDateDepense.text = f.date
        fieldMotif.text = f.motif
        fieldNFacture.text = f.numfacture
        fieldNCheque.text = f.numcheque
        fieldAccompte.text = f.accompte
        fieldMontantDepense.text = f.montant
        idDepense.text = f.iddepense
    }
    // The question names the expense selected when it is asked.
    function demanderSuppressionDepense() {
        const ligne = depenseSelectionnee()
        const id = ligne ? texte(ligne.iddepense) : ""
        if (id === "") {
            appWin.setMessage(Depenses.sansIdentifiant, "Erreur")
            return
        }
        confirmer_suppression.demander((idCapture) => Qt.callLater(rmvDepense, idCapture), id)
    }
    function rmvDepense(idCapture) {
        const ligne = depenseSelectionnee()
        const id = idCapture !== undefined ? texte(idCapture) : (ligne ? texte(ligne.iddepense) : "")
        if (id === "")
            return
        const c = contexte()
        echange.envoyer({
            "endpoint": "rmvDepense", "cle": "rmvDepense", "attente": false, "info": true,
            "champs": [["iddepense", id], ["idEtablissement", c.E], ["anneeScolaire", c.A], ["storedb", ui_index.storedb]],
            "quandSucces": () => lstDepenses([]),
            // A failed transfer also closes the drawer; a refusal leaves it as it is.
            "quandErreur": (message, capture, transport) => {
                if (transport)
                    drawer.close()
                appWin.setMessage(message, "Erreur")
            }
        })
    }
    // The printed list of the rows shown, in the order shown, as it would be sent.
    function htmlDepenses() {
        const lignes = []
        for (let i = 0; i < tableMvt.sortFilterProxyModel.count; ++i)
            lignes.push(tableMvt.sortFilterProxyModel.get(i))
        const pied = tableMvt.footmodel || []
        return Depenses.page(Composeur.ecoleCourante(ui_index), rechMvt.text, lignes, pied[pied.length - 1])
    }
    function imprimerDepenses() {
        Composeur.envoyer(ui_index, htmlDepenses(), Depenses.parametres(rechMvt.text, ui_index.defaultEtsLogo))
    }

    // ---- Salary grid ----

    // The month of the lines the grid holds: what a save files them under.
    property string moisSalaireCharge: ""

    function salaireDuMois(vCritere, vFiltre) {
        const c = contexte()
        echange.envoyer({
            "endpoint": "appComptabiliteSalaires", "cle": "salaires",
            "champs": Salaires.champsCharger(vCritere, vFiltre, c.E, ui_index.storedb),
            "quandSucces": (enveloppe) => {
                const l = Salaires.chargement(enveloppe)
                tableSalaire.charger(l.lignes, l.noms, l.pied)
                // The edits went with the lines they were made on.
                tableSalaire.addOneEnr(-1)
                rootrect.moisSalaireCharge = l.mois !== "" ? l.mois : texte(vCritere)
                moisSalaire.text = rootrect.moisSalaireCharge
            }
        })
    }
    function enr_salaires() {
        if (tableSalaire.ordreEnr.length === 0)
            return
        const envoi = Salaires.aEnvoyer(tableSalaire.ordreEnr, (i) => tableSalaire.getRow(i), (i) => tableSalaire.leftmodel[i])
        if (envoi.lignes.length === 0) {
            appWin.setMessage(Salaires.messageRefus(envoi.refus), "Erreur")
            return
        }
        const c = contexte()
        tableSalaire.verrouille = true
        echange.envoyer({
            "endpoint": "enr_salaires", "cle": "enr_salaires", "attente": false, "info": true, "bouton": btnEnrSalaire,
            "champs": Salaires.champsEnr(envoi.lignes, rootrect.moisSalaireCharge, c.E, c.A, ui_index.storedb),
            "quandSucces": () => tableSalaire.retirerEnr(envoi.indexes),
            "quandFin": () => {
                tableSalaire.verrouille = false
                if (envoi.refus.length > 0)
                    appWin.setMessage(Salaires.messageRefus(envoi.refus), "Erreur")
            }
        })
    }
    function imprimerSalaires() {
        if (tableSalaire.rowCount() === 0)
            return
        const lignes = []
        for (let i = 0; i < tableSalaire.rowCount(); ++i)
            lignes.push(tableSalaire.getRow(i))
        Composeur.envoyer(ui_index, Salaires.page(Composeur.ecoleCourante(ui_index), titreSalaire.text, lignes,
                                                   tableSalaire.leftmodel, tableSalaire.footmodel, (v) => backend.millier(v)),
                           Salaires.parametres(titreSalaire.text, ui_index.defaultEtsLogo))
    }

    // ---- Financial statistics ----

    function lstStats(vCritere) {
        const c = contexte()
        echange.envoyer({
            "endpoint": "appComptabiliteStats", "cle": "stats", "brut": true,
            "champs": Statistiques.champs(vCritere, Composeur.ecoleCourante(ui_index), ui_index.defaultEtsLogo,
                                          backend.urlServeur(), c.A, c.E, ui_index.storedb),
            "quandSucces": (octets) => {
                const court = Statistiques.texteCourt(octets)
                if (court !== null && Statistiques.estRefus(court)) {
                    appWin.setMessage(Statistiques.messageRefus(court), "Erreur")
                    return
                }
                const p = Statistiques.paquet(Field.savePKGfile(octets), backend.urlServeur())
                if (!p.ok) {
                    appWin.setMessage(Statistiques.messageVide, "Erreur")
                    return
                }
                pdfview.model = p.images
                pdfview.document = p.document
            }
        })
    }
    // ---- End of the hooks ----

    clip: true

    Component.onCompleted: {
        swipeView.contentItem.highlightMoveDuration = 0
        init()
    }

    Echangeur { id: echange }

    Confirmation {
        id: confirmer_suppr_eleve
        objectName: "confirmer_suppr_eleve"
        text: "<b>Souhaitez-vous supprimer cet élève et toutes ses informations? </b>?"
    }

    // The expense save, on the next turn of the event loop after the click.
    Timer {
        id: enregistrerDepense

        interval: 0
        onTriggered: rootrect.save_depense()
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
                for (const e of Logique.entreesMenu())
                    entreesMenu.append(e)
                currentIndex = 0
            }

            delegate: Rectangle {
                id: entree

                required property int index
                required property string item_
                readonly property bool filler: Logique.estFiller(item_)
                readonly property bool courante: ListView.isCurrentItem

                objectName: "entree_" + item_
                width: Logique.largeurEntree(item_, ListView.view.width)
                height: ListView.view.height
                color: courante ? ui_index.bgcolorSecondaire : "#4f5659"
                opacity: zoneEntree.containsMouse ? 0.7 : 1

                Label {
                    anchors.fill: parent
                    text: entree.item_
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

            // ---- Page "Scolarité": the pupils' fees ----
            Item {
                id: pageScolarite
                objectName: "pageScolarite"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                // The frame's secondary colour, with the frame's transparency.
                Rectangle {
                    anchors.fill: parent
                    color: ui_index.bgcolorSecondaire
                    opacity: ui_index.flouBG
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Label {
                        id: nbr_inscrit
                        objectName: "nbr_inscrit"

                        Layout.alignment: Qt.AlignRight
                        Layout.topMargin: 10
                        Layout.leftMargin: pageScolarite.width < 400 ? 0 : 6
                        Layout.preferredHeight: 35
                        text: Logique.texteInscrits(tableScolarite.nbr_inscrits)
                        color: "darkgreen"
                        padding: 6
                        verticalAlignment: Text.AlignVCenter
                        font { pixelSize: pageScolarite.width < 400 ? 11 : 13; weight: Font.DemiBold }
                    }

                    MyTable_v3 {
                        id: tableScolarite
                        objectName: "tableScolarite"

                        property string nbr_inscrits: ""

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        fontname: webfont.name
                        autoscroll: true
                        alternateRowColor: true
                        myheader: [
                            { "nom": "eleve", "texte": "ELEVE", "min": 250, "max": 0.35, "order": false },
                            { "nom": "classe", "texte": "CLASSE", "min": 160, "max": 0.18, "order": false },
                            { "nom": "recap", "texte": "RECAP PAIEMENT (FCFA)", "min": 300, "max": 0.47, "order": false }
                        ]
                        titre: "RECAP SCOLARITE " + rootrect.anneeScolaire()
                        orientation: "Portrait"
                        w: 793
                        h: 1100
                        pageSize: "A4"
                        margins: [10, 10, 10, 10]
                        btnsupp.visible: view.currentIndex !== -1
                                         && Logique.suppressionPermise(ui_index.appOptions && ui_index.appOptions["user"]
                                                                       ? ui_index.appOptions["user"].type_compte : "")

                        onReady: rootrect.lstEleves([], false)
                        onEdit: rootrect.editerChoisi()
                        onReload: actualiser.restart()
                        Component.onCompleted: {
                            view.currentIndex = -1
                            // Rows of several lines would land over each other at the end of
                            // the table's arrival bounce: they come in at once.
                            view.add = null
                        }
                    }
                }

                Connections {
                    target: tableScolarite.btnadd
                    function onClicked() { drawer.ouvreDrawer(0) }
                }
                Connections {
                    target: tableScolarite.btnsupp
                    function onClicked() { rootrect.supprimerChoisi() }
                }
                Connections {
                    target: tableScolarite.btnprint
                    function onClicked() { rootrect.imprimerScolarite() }
                }

                // "Actualiser" reloads on the next turn of the event loop, the table holding the focus.
                Timer {
                    id: actualiser

                    interval: 0
                    onTriggered: {
                        tableScolarite.view.forceActiveFocus()
                        rootrect.lstEleves([], false)
                    }
                }
            }

            // ---- Page "Salaire": the salary grid ----
            Item {
                id: pageSalaire
                objectName: "pageSalaire"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                Rectangle {
                    anchors.fill: parent
                    color: ui_index.bgcolorSecondaire
                    opacity: ui_index.flouBG
                }

                Row {
                    id: outilsSalaire

                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    height: 40
                    spacing: 6

                    MyBtn_2 {
                        id: btnEnrSalaire
                        objectName: "btnEnrSalaire"

                        anchors.verticalCenter: parent.verticalCenter
                        ico: "\uf0c7"
                        text: "Enregistrer"
                        color: tableSalaire.ordreEnr.length > 0 ? "#00d4d6" : "#fff"
                        onClicked: {
                            btnEnrSalaire.forceActiveFocus()
                            rootrect.plusTard(rootrect.enr_salaires)
                        }
                    }
                    MyBtn_2 {
                        id: btnImprimerSalaire
                        objectName: "btnImprimerSalaire"

                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: rootrect.imprimerSalaires()
                    }
                    Item { width: 14; height: 1 }
                    TextField {
                        id: moisSalaire
                        objectName: "moisSalaire"

                        // The text before the last edit: erasing the "/" must not bring it back.
                        property string avant: ""

                        width: 110
                        height: 40
                        placeholderText: "mm/aaaaa"
                        horizontalAlignment: Text.AlignHCenter
                        selectByMouse: true
                        onTextEdited: {
                            const t = Salaires.saisieMois(avant, text)
                            if (t !== text)
                                text = t
                            avant = text
                            if (text.length >= 7)
                                rootrect.salaireDuMois(text, Salaires.filtres(tableSalaire.matricule, tableSalaire.nom, false))
                        }
                        onTextChanged: avant = text
                    }
                    Item { width: 14; height: 1 }
                    TextField {
                        id: titreSalaire
                        objectName: "titreSalaire"

                        width: Math.min(400, pageSalaire.width)
                        height: 40
                        placeholderText: "TITRE ..."
                        horizontalAlignment: Text.AlignHCenter
                        selectByMouse: true
                    }
                }

                Rectangle {
                    anchors.top: outilsSalaire.bottom
                    anchors.topMargin: 7
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 5
                    color: Qt.rgba(0, 0, 0, 0.3)

                    TableSalaire {
                        id: tableSalaire
                        objectName: "tableSalaire"

                        anchors.fill: parent
                        onFiltre: timerflt.restart()
                    }
                }
            }

            // ---- Page "Statistiques": the financial statistics ----
            Item {
                id: pageStatistiques
                objectName: "pageStatistiques"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                Rectangle {
                    anchors.fill: parent
                    color: ui_index.bgcolorSecondaire
                    opacity: ui_index.flouBG
                }

                Row {
                    id: outilsStats

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    height: 40
                    spacing: 10

                    MyField_v2 {
                        id: liste_types_paie
                        objectName: "liste_types_paie"

                        width: 320
                        height: 40
                        no_label: true
                        resultset: set({ "label": "", "type": "textinput2", "height": 36, "width": 320,
                                         "suggestions": Statistiques.rapports })
                        onInputready: {
                            input.editable = false
                            input.textRole = "option"
                            input.valueRole = "option"
                            input.activated.connect((index) => {
                                if (index > 0)
                                    rootrect.lstStats(input.textAt(index))
                            })
                        }
                    }
                    MyBtn_2 {
                        id: btnPdfStats
                        objectName: "btnPdfStats"

                        anchors.verticalCenter: parent.verticalCenter
                        visible: pdfview.document !== ""
                        onClicked: {
                            btnPdfStats.forceActiveFocus()
                            backend.onTelechargerRequest(pdfview.document)
                        }
                    }
                }

                Item {
                    id: zoneStats

                    anchors.top: outilsStats.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom

                    ListView {
                        id: pdfview
                        objectName: "pdfview"

                        // The saved PDF of the report shown.
                        property string document: ""

                        anchors.centerIn: parent
                        width: zoneStats.width * 0.95
                        height: zoneStats.height * 0.98
                        spacing: 8
                        clip: true
                        model: []
                        ScrollIndicator.vertical: ScrollIndicator {}

                        delegate: Item {
                            required property var modelData

                            width: pdfview.width
                            height: pdfview.height

                            Rectangle {
                                anchors.fill: imagePage
                                color: "white"
                            }
                            Image {
                                id: imagePage

                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, pdfview.width)
                                height: Math.min(implicitHeight, parent.height)
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                sourceSize.width: pdfview.width
                                source: typeof modelData === "string" ? modelData : ""
                            }
                        }
                    }
                }
            }

            // ---- Page "Dépenses": the expenses ----
            Item {
                id: pageDepenses
                objectName: "pageDepenses"

                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

                Rectangle {
                    anchors.fill: parent
                    color: ui_index.bgcolorSecondaire
                    opacity: ui_index.flouBG
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        Layout.leftMargin: 6
                        Layout.rightMargin: 5

                        MyTextField_v2 {
                            id: rechMvt
                            objectName: "rechMvt"

                            Layout.preferredWidth: 300
                            Layout.preferredHeight: 35
                            placeholderText: "TITRE ..."
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            id: solde
                            objectName: "solde"

                            Layout.preferredWidth: 215
                            Layout.maximumHeight: 30
                            Layout.preferredHeight: 30
                            text: Depenses.soldeInitial
                            textFormat: Text.RichText
                            color: "white"
                            font.pixelSize: 13
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            background: Rectangle { color: "#24aa17" }
                        }
                    }

                    MyTable_v3 {
                        id: tableMvt
                        objectName: "tableMvt"

                        // The totals strip's texts, one per column: the last is the total.
                        property var footmodel: Depenses.piedVide()

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        myheader: Depenses.colonnes
                        fontname: webfont.name
                        alternateRowColor: true
                        autoscroll: true
                        titre: "SUIVI DES DEPENSES"
                        orientation: "Landscape"
                        w: 1100
                        h: 793
                        pageSize: "A4"
                        margins: [10, 10, 10, 10]

                        onEdit: rootrect.editerDepense()
                        onReload: {
                            tableMvt.view.forceActiveFocus()
                            rootrect.plusTard(() => rootrect.lstDepenses([]))
                        }
                    }

                    // The totals strip: one cell under each column of the table.
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        color: "#ebfad5"

                        Grid {
                            anchors.fill: parent
                            anchors.margins: 5
                            columns: tableMvt.horizHeader.visible ? Math.max(1, tableMvt.myheader.length) : 1
                            spacing: 0.5

                            Repeater {
                                id: footHeaderRepeat
                                objectName: "footHeaderRepeat"

                                model: []

                                Label {
                                    required property int index
                                    required property var modelData

                                    width: {
                                        const cellule = tableMvt.repeaterHeader.itemAt(index)
                                        return cellule ? cellule.width : 0
                                    }
                                    height: 20
                                    text: modelData === undefined || modelData === null ? "" : String(modelData)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    leftPadding: 6
                                }
                            }
                        }
                    }
                }

                Connections {
                    target: tableMvt.btnadd
                    function onClicked() { drawer.ouvreDrawer(1) }
                }
                Connections {
                    target: tableMvt.btnsupp
                    function onClicked() { rootrect.demanderSuppressionDepense() }
                }
                Connections {
                    target: tableMvt.btnprint
                    function onClicked() { rootrect.imprimerDepenses() }
                }

                Confirmation {
                    id: confirmer_suppression
                    objectName: "confirmer_suppression"

                    title: "Supprimer"
                    text: "Souhaitez-vous supprimer la ligne sélectionnée?"
                }
            }
        }
    }

    // The drawer: page 0 takes a pupil's fees, page 1 records an expense.
    Drawer {
        id: drawer
        objectName: "drawer"

        function ouvreDrawer(idx) {
            if (drawer.opened || drawer.visible)
                drawer.close()
            clear(idx)
            stackpages.currentIndex = idx
            drawer.open()
        }

        function clear(idx) {
            if (idx === 1) {
                rootrect.viderDepense()
                return
            }
            for (const f of [fieldMatricule, fieldNom, fieldPrenom, fieldTel])
                f.text = ""
            for (const f of [fieldMatricule, fieldNom, fieldPrenom, fieldSexe, fieldTel, fieldStatut, fieldClasse])
                f.indication = ""
            fieldSexe.text = ""
            fieldStatut.text = ""
            rootrect.choisirClasse("")
            idElv.text = ""
            fieldRedouble.checked = false
            ui_formpaiement2.viderZones()
            stackpages.nouveleleve = true
            ui_formpaiement2.msg_serveur.text = ""
            ui_formpaiement2.msg_serveur.color = "black"
        }

        edge: Qt.LeftEdge
        modal: true
        interactive: false
        padding: 0
        width: Logique.largeurTiroir(stackpages.currentIndex, rootrect.width)
        height: rootrect.height
        // Beside the frame's menu, below its top bar.
        onAboutToShow: y = rootrect.mapToItem(null, 0, 0).y

        Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Label {
                id: titreTiroir
                objectName: "titreTiroir"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                text: Logique.titreTiroir(stackpages.currentIndex)
                color: "white"
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                background: Rectangle { color: "#23a8f2" }
            }

            StackLayout {
                id: stackpages
                objectName: "stackpages"

                // True while page 0 holds a pupil the server does not know yet.
                property bool nouveleleve: true

                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: 0

                // ---- Drawer page 0: the pupil and the payment form ----
                Item {
                    id: pagePaiement
                    objectName: "pagePaiement"

                    Text { id: idElv; objectName: "idElv"; visible: false }

                    Flickable {
                        id: defilementPaiement
                        objectName: "defilementPaiement"

                        anchors.fill: parent
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentWidth: blocEleve.width + panneauForm.width
                        contentHeight: rangeePaiement.height + 10
                        ScrollBar.vertical: ScrollBar { width: 10; policy: ScrollBar.AsNeeded }
                        ScrollBar.horizontal: ScrollBar { height: 10; policy: ScrollBar.AsNeeded }

                        Row {
                            id: rangeePaiement

                            height: Math.max(defilementPaiement.height, blocEleve.height, panneauForm.height)

                            // The pupil block.
                            Column {
                                id: blocEleve

                                width: rootrect.maxWidthLineEdit + 20
                                leftPadding: 10
                                rightPadding: 10
                                topPadding: 15
                                spacing: 4

                                MyField_v2 {
                                    id: fieldMatricule
                                    objectName: "fieldMatricule"
                                    width: rootrect.maxWidthLineEdit
                                    resultset: set({ "label": "MATRICULE", "type": "textinput2", "height": 36 })
                                }
                                MyField_v2 {
                                    id: fieldNom
                                    objectName: "fieldNom"
                                    width: rootrect.maxWidthLineEdit
                                    enabled: stackpages.nouveleleve
                                    resultset: set({ "label": "NOM", "type": "textinput2", "height": 36 })
                                }
                                MyField_v2 {
                                    id: fieldPrenom
                                    objectName: "fieldPrenom"
                                    width: rootrect.maxWidthLineEdit
                                    enabled: stackpages.nouveleleve
                                    resultset: set({ "label": "PRENOM(S)", "type": "textinput2", "height": 36 })
                                }
                                MyField_v2 {
                                    id: fieldSexe
                                    objectName: "fieldSexe"
                                    width: rootrect.maxWidthLineEdit
                                    enabled: stackpages.nouveleleve
                                    resultset: set({ "label": "SEXE", "type": "textinput2", "height": 36,
                                                     "suggestions": Panneau.textesSexe })
                                    onInputready: input.editable = false
                                }
                                MyField_v2 {
                                    id: fieldTel
                                    objectName: "fieldTel"
                                    width: rootrect.maxWidthLineEdit
                                    enabled: stackpages.nouveleleve
                                    resultset: set({ "label": "CONTACT(S)", "type": "textinput2", "height": 36 })
                                }
                                MyField_v2 {
                                    id: fieldStatut
                                    objectName: "fieldStatut"
                                    width: rootrect.maxWidthLineEdit
                                    resultset: set({ "label": "STATUT(AFF/NAFF/AUTRES)", "type": "textinput2", "height": 36,
                                                     "suggestions": Panneau.textesStatut })
                                    onInputready: input.editable = false
                                }
                                MyField_v2 {
                                    id: fieldClasse
                                    objectName: "fieldClasse"
                                    width: rootrect.maxWidthLineEdit
                                    resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                                    onInputready: rootrect.remplirClasses()
                                }
                                MyField_v2 {
                                    id: fieldRedouble
                                    objectName: "fieldRedouble"
                                    width: rootrect.maxWidthLineEdit
                                    resultset: set({ "label": "REDOUBLANT ?", "type": "checkbox", "height": 36 })
                                }

                                Item { width: 1; height: 46 }

                                Rectangle {
                                    id: btnEnrElv
                                    objectName: "btnEnrElv"

                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 180
                                    height: 36
                                    color: "#23a8f2"
                                    opacity: zoneEnrElv.containsMouse ? 0.7 : 1

                                    Label {
                                        anchors.centerIn: parent
                                        text: "Appliquer"
                                        color: "white"
                                        font.pointSize: 13
                                    }
                                    MouseArea {
                                        id: zoneEnrElv

                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: rootrect.cliqueEnrElv()
                                    }
                                }
                            }

                            // Enter in MATRICULE searches the registration number.
                            Connections {
                                target: fieldMatricule.input
                                ignoreUnknownSignals: true
                                function onKeyPressed(event) {
                                    if (Touches.estEntree(event))
                                        rootrect.editRowEleve(0, "", fieldClasse.currentText, fieldMatricule.text)
                                }
                            }

                            // The payment form, enabled while a class is chosen.
                            Rectangle {
                                id: panneauForm

                                // The form keeps room for its three columns of lines.
                                width: Math.max(560, defilementPaiement.width - blocEleve.width)
                                height: ui_formpaiement2.height
                                color: ui_index.bgcolorSecondaire

                                FormPaiement2 {
                                    id: ui_formpaiement2
                                    objectName: "ui_formpaiement2"

                                    x: 8
                                    width: parent.width - 16
                                    enabled: rootrect.indexClasse() > 0

                                    onEnr: (date, montant, idInBD, description) =>
                                           rootrect.enrPaiementAvant(idInBD, montant, date, description)
                                    onImp: (date, montant, reste, idInBD, description) =>
                                           rootrect.printRessuPaiement(description, idInBD, montant, date, reste)
                                    onEnrReduction: (reductions) => rootrect.enr_reduction(reductions)
                                }
                            }
                        }
                    }

                }

                // ---- Drawer page 1: the expense form ----
                Item {
                    id: pageDepense
                    objectName: "pageDepense"

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        anchors.topMargin: 15
                        spacing: 4

                        MyField_v2 {
                            id: fieldDateDepense
                            objectName: "fieldDateDepense"
                            Layout.fillWidth: true
                            resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears() })
                        }
                        MyField_v2 {
                            id: fieldMotif
                            objectName: "fieldMotif"
                            Layout.fillWidth: true
                            resultset: set({ "label": "MOTIF", "type": "textinput2", "height": 36 })
                        }
                        MyField_v2 {
                            id: fieldNFacture
                            objectName: "fieldNFacture"
                            Layout.fillWidth: true
                            resultset: set({ "label": "N° FACTURE", "type": "textinput2", "height": 36 })
                        }
                        MyField_v2 {
                            id: fieldNCheque
                            objectName: "fieldNCheque"
                            Layout.fillWidth: true
                            resultset: set({ "label": "N° CHEQHE", "type": "textinput2", "height": 36 })
                        }
                        MyField_v2 {
                            id: fieldAccompte
                            objectName: "fieldAccompte"
                            Layout.fillWidth: true
                            resultset: set({ "label": "ACCOMPTE", "type": "textinput2", "height": 36 })
                            onInputready: input.validator = entierDepense
                        }
                        MyField_v2 {
                            id: fieldMontantDepense
                            objectName: "fieldMontantDepense"
                            Layout.fillWidth: true
                            resultset: set({ "label": "MONTANT", "type": "textinput2", "height": 36 })
                            onInputready: input.validator = entierDepense
                        }
                        // The id of the expense being corrected; empty for a new one.
                        Text {
                            id: idDepense
                            objectName: "idDepense"
                            visible: false
                        }
                        IntValidator {
                            id: entierDepense
                            bottom: 0
                            top: 2147483647
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }

            Rectangle {
                id: btnDrawerApply
                objectName: "btnDrawerApply"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                visible: stackpages.currentIndex === 1
                color: "#23a8f2"
                opacity: zoneApply.containsMouse ? 0.7 : 1
                activeFocusOnTab: true

                Label {
                    anchors.centerIn: parent
                    text: "Appliquer"
                    color: "white"
                    font.pixelSize: 12
                }
                MouseArea {
                    id: zoneApply

                    anchors.fill: parent
                    enabled: btnDrawerApply.enabled
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rootrect.cliqueDrawerApply()
                }
            }
        }

        Rectangle {
            id: btnCloseDrawer
            objectName: "btnCloseDrawer"

            anchors { top: parent.top; right: parent.right }
            width: 40
            height: 40
            color: Qt.rgba(1, 1, 1, 0.3)
            opacity: zoneFermer.containsMouse ? 0.8 : 1

            Label {
                anchors.centerIn: parent
                text: "x"
                color: "white"
                font { pixelSize: 13; bold: true }
            }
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
    }
}

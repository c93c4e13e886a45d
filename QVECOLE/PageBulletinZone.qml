import QtQuick
import QVECOLE
import "js/apres.js" as Apres
import "js/bulletins/bulletin.js" as Bulletin
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The report-card area: the cards of the class and period chosen, what the user changed on
// them, and the area's requests (the rules are in js/bulletins/bulletin.js; the conduct marks'
// waits are PageBulletinConduite's, which sends through this area). The page makes it once and gives it the choice bar, the pupil
// list and the card display, whose states (the lock, the list's rows, the layout) stay on
// them where hosts and prints read them; the page passes on their signals of what the user
// did. None of them names this type: the engine refuses a cycle of document types.
QtObject {
    id: zone

    // The choice bar, the pupil list, the card display and the question before a deletion.
    required property PageBulletinChoix choix
    required property PageBulletinEleves eleves
    required property MyBulletin carte
    required property Confirmation confirmation

    // The cycle of the class the user last picked (the print reads it).
    property string cycle: ""
    // Per pupil, what the user changed since the card's last load or save (see bulletin.js).
    property var modifs: ({})
    // The pupil whose card is shown; "" for the empty card.
    property string ideleveAffiche: ""

    // The class and period chosen, the row of the current pupil, and whether the card shown
    // came from the stored cards.
    readonly property string classename: zone.choix.classename
    readonly property var classeid: zone.choix.classeid
    readonly property string periode: zone.choix.periode
    readonly property int rangEleve: zone.eleves.currentIndex
    readonly property bool bulletinStocke: zone.carte.from_table_bulletins

    // The cards listed.
    readonly property ListModel model_eleves: ListModel {}
    // The area's requests: an entry is held while its request is out.
    readonly property Echangeur echange: Echangeur {}
    // The name filter runs once the user stops typing.
    readonly property Timer timerflt: Timer {
        objectName: "timerflt"

        property string action: ""
        property var parametres: []

        interval: 50
        repeat: false
        onTriggered: {
            if (action === "" || action === "filtre")
                zone.appliquerFiltre()
        }
    }

    // --- Context of the requests ---

    // qmllint disable unqualified
    // The session (establishment, year, store) and its school are the main window's.
    function contexte() {
        return ui_index.contexte()
    }
    function anneeScolaire() {
        const ecole = Impression.ecoleCourante(ui_index)
        return ecole.annescolaire ? ecole.annescolaire : ({})
    }
    // Messages show in the main window.
    function dire(texte, titre) {
        appWin.setMessage(texte, titre)
    }
    // qmllint enable unqualified

    // The class row the class field shows, or null.
    function classeCourante() {
        const classe3 = zone.choix.classe3
        if (classe3.currentIndex < 0 || Field.isEmpty(classe3.text))
            return null
        const r = classe3.getSuggestion(classe3.currentIndex)
        return r ? r : null
    }

    // The card layout follows the class shown: 0 none, 1 secondary, 2 primary.
    function pageDeClasse() {
        const r = zone.classeCourante()
        if (r === null)
            return 0
        const c = Valeurs.texte(r.cycle)
        return c === "MATERNELLE" || c === "PRIMAIRE" ? 2 : 1
    }

    function classeEtPeriodeRemplies() {
        return !Field.isEmpty(zone.choix.classe3.text) && !Field.isEmpty(zone.choix.choixPeriode.text)
    }

    function classeEtPeriodeChoisies() {
        if (!zone.classeEtPeriodeRemplies()) {
            zone.dire(Bulletin.choisirClassePeriode, "Erreur")
            return false
        }
        return true
    }

    // Whether the cards shown are still those of that class and period.
    function memeChoix(c) {
        return c.classe === Valeurs.texte(zone.classeid) && c.periode === zone.periode
    }

    // --- Requests ---

    function getPeriodeBulletin() {
        const ctx = zone.contexte()
        zone.echange.envoyer({
            "endpoint": "periodeBulletin", "cle": "periode",
            "champs": [["idClasse", zone.classeid], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["storedb", ctx.S]],
            "quandSucces": (enveloppe) => {
                const periodes = Bulletin.periodesDe(enveloppe.message)
                if (periodes === null) {
                    zone.dire("Le serveur a envoyé une liste de périodes illisible.", "Erreur")
                    return
                }
                if (periodes.length > 0)
                    zone.choix.choixPeriode.suggestions = periodes
            }
        })
    }

    // ideleveConduite: the pupil whose conduct mark was just stored (it takes the server's
    // subject lines); changes not saved of every other card are kept over the reloaded ones.
    function appEnseignantBulletins(ideleveConduite) {
        if (!zone.classeEtPeriodeChoisies())
            return
        const ctx = zone.contexte()
        const dates = Bulletin.datesPeriode(zone.periode, zone.choix.choixPeriode.currentIndex, zone.anneeScolaire())
        if (!dates.ok) {
            zone.dire(dates.erreur, "Erreur")
            return
        }
        const r = zone.classeCourante()
        zone.echange.envoyer({
            "endpoint": "appEnseignantBulletins", "cle": "bulletins",
            "champs": [["idClasse", zone.classeid], ["periode", zone.periode], ["cycle", r ? Valeurs.texte(r.cycle) : ""],
                       ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["debut", dates.debut], ["fin", dates.fin], ["storedb", ctx.S]],
            "capture": { "nomClasse": zone.classename, "conduite": Valeurs.texte(ideleveConduite) },
            "quandSucces": (enveloppe, c) => zone.cartesRecues(enveloppe, c.nomClasse, c.conduite)
        })
    }

    function cartesRecues(enveloppe, nomClasse, ideleveConduite) {
        const cartes = Bulletin.cartesDe(enveloppe.message)
        if (cartes === null) {
            zone.dire("Le serveur a envoyé une liste de bulletins illisible.", "Erreur")
            return
        }
        Bulletin.reprendreChangements(cartes, zone.modifs, ideleveConduite)
        const liste = zone.eleves
        liste.tmpmodel = cartes
        liste.currentIndex = -1
        zone.remplirModele(cartes)
        const i = liste.precendentIndex
        if (i > -1 && i < zone.model_eleves.count) {
            liste.currentIndex = i
            zone.montrer(i, nomClasse)
        } else if (zone.ideleveAffiche !== "") {
            zone.bullSetValues()
        }
        const c = Bulletin.clotureDe(enveloppe.cloture_des_notes)
        const bouton = zone.choix.btnDeClotureNotes3
        bouton.cloture = c.cloture
        bouton.date = c.date
        bouton.idCloture = c.idcloture
    }

    // qmllint disable unqualified
    // The list models are filled by the shell's one filler.
    function remplirModele(cartes) {
        ui_index.addINTO_2({ "model": zone.model_eleves, "datas": cartes })
    }
    // qmllint enable unqualified

    function cloturerNotes() {
        const ctx = zone.contexte()
        const bouton = zone.choix.btnDeClotureNotes3
        const nouvelle = bouton.cloture
        const avant = bouton.clotureAvant
        zone.echange.envoyer({
            "endpoint": "enrClotureMoy", "cle": "cloture", "bouton": bouton,
            "champs": [["id", bouton.idCloture], ["date", bouton.date], ["classe", zone.classeid], ["matiere", ""],
                       ["enseignant", ""], ["periode", zone.periode], ["cloture", nouvelle], ["id", bouton.idCloture],
                       ["idEts", ctx.E], ["anneescolaire", ctx.A], ["storedb", ctx.S]],
            "quandSucces": (enveloppe) => {
                zone.appEnseignantBulletins()
                zone.dire(Valeurs.texte(enveloppe.message), "Info")
            },
            // Nothing was locked or unlocked: the button says so again.
            "quandFin": (ok) => {
                if (!ok && bouton.cloture === nouvelle)
                    bouton.cloture = avant
            }
        })
    }

    // --- Showing cards ---

    function montrer(i, nomClasse) {
        const carte = zone.model_eleves.get(i)
        zone.carte.setValues(carte, nomClasse === undefined ? zone.classename : nomClasse)
        zone.ideleveAffiche = Valeurs.texte(carte.ideleve)
    }

    function getBulletin(fromnetwork) {
        const periodes = zone.choix.choixPeriode
        if (periodes.currentIndex < 0 || Field.isEmpty(periodes.text))
            return
        const i = zone.eleves.currentIndex
        if (i < 0 || i >= zone.model_eleves.count)
            return
        zone.montrer(i)
    }

    function bullSetValues() {
        zone.carte.setValues(Bulletin.carteVide(), Bulletin.classeVide)
        zone.ideleveAffiche = ""
    }

    // A click on a pupil of the list.
    function ouvrirCarte(i) {
        const liste = zone.eleves
        // A remark being written goes to the card it was written on before another one shows.
        liste.forceActiveFocus()
        liste.currentIndex = i
        const carte = zone.model_eleves.get(i)
        if (!carte.disciplines || carte.disciplines.count === 0) {
            zone.getBulletin(false)
            return
        }
        zone.montrer(i)
        liste.precendentIndex = i
    }

    // --- The user's choices ---

    // The listed cards, the lock state, the card shown and the notice start again; replies
    // to what was asked before are no longer wanted.
    function viderChoix() {
        zone.echange.oublier("bulletins")
        zone.modifs = {}
        zone.model_eleves.clear()
        zone.eleves.tmpmodel = []
        zone.eleves.currentIndex = -1
        zone.choix.btnDeClotureNotes3.cloture = ""
        zone.bullSetValues()
        zone.eleves.enrBullObligatoire = false
    }

    function classeChoisie() {
        zone.echange.oublier("periode")
        zone.viderChoix()
        const periodes = zone.choix.choixPeriode
        if (periodes.input)
            periodes.input.model.source.clear()
        const r = zone.classeCourante()
        if (r === null)
            return
        zone.getPeriodeBulletin()
        zone.cycle = Valeurs.texte(r.cycle)
    }

    function periodeChoisie() {
        zone.viderChoix()
    }

    // A fresh load: what was not saved is given up.
    function rechercher() {
        zone.modifs = {}
        zone.model_eleves.clear()
        zone.eleves.currentIndex = -1
        zone.bullSetValues()
        zone.appEnseignantBulletins()
    }

    function verrouClique() {
        const bouton = zone.choix.btnDeClotureNotes3
        bouton.clotureAvant = bouton.cloture
        bouton.cloture = Bulletin.clotureSuivante(bouton.cloture)
        zone.cloturerNotes()
    }

    // --- Name filter ---

    function filtreEdite() {
        zone.timerflt.stop()
        if (Field.isEmpty(zone.filtreTexte()) && zone.eleves.tmpmodel.length > zone.model_eleves.count) {
            zone.remplirListe(zone.eleves.tmpmodel)
            return
        }
        zone.timerflt.start()
    }

    function filtreTexte() {
        const enTete = zone.eleves.enTete
        return enTete ? enTete.filtre.text : ""
    }

    function appliquerFiltre() {
        zone.remplirListe(Bulletin.filtrer(zone.eleves.tmpmodel, zone.filtreTexte()))
    }

    // The list shows these cards; the card shown stays the current one, or none is current
    // and the empty card shows when the filter left it out.
    function remplirListe(cartes) {
        zone.remplirModele(cartes)
        const i = Bulletin.positionDe(cartes, zone.ideleveAffiche)
        zone.eleves.currentIndex = i
        if (i < 0 && zone.ideleveAffiche !== "")
            zone.bullSetValues()
    }

    // --- Changes of the card shown ---

    // Writes into the current card, and into the cards the filter works on.
    function changerCarte(changements) {
        const i = zone.eleves.currentIndex
        if (i < 0 || i >= zone.model_eleves.count)
            return
        zone.model_eleves.set(i, changements)
        const ideleve = zone.model_eleves.get(i).ideleve
        Bulletin.reporter(zone.eleves.tmpmodel, ideleve, changements)
        Bulletin.noterChangement(zone.modifs, ideleve, changements)
    }

    function moyenneAnnuelleChangee(t) {
        zone.changerCarte({ "moyenne_annulle": t })
        if (!Field.isEmpty(t))
            return
        for (let i = 0; i < zone.model_eleves.count; ++i) {
            zone.model_eleves.setProperty(i, "moyenne_annulle", "")
            Bulletin.noterChangement(zone.modifs, zone.model_eleves.get(i).ideleve, { "moyenne_annulle": "" })
        }
        for (const carte of zone.eleves.tmpmodel)
            carte.moyenne_annulle = ""
    }

    // A card reported a change the user still has to save.
    function aEnregistrer() {
        zone.eleves.enrBullObligatoire = true
    }

    // Whether a load of the cards is out.
    function chargementEnCours() {
        return zone.echange.occupe("bulletins")
    }

    // --- Saving ---

    // What goes with every card but is not the card's own.
    function contexteEnvoi() {
        const ctx = zone.contexte()
        return { "periode": zone.periode, "idClasse": zone.classeid, "idEtablissement": ctx.E, "anneeScolaire": ctx.A }
    }

    function unBullToJson(curIndex) {
        return Bulletin.bulletinEnvoye(zone.model_eleves.get(curIndex), zone.contexteEnvoi())
    }

    // The listed card of that pupil, or -1.
    function rangDe(ideleve) {
        for (let i = 0; i < zone.model_eleves.count; ++i) {
            if (Valeurs.texte(zone.model_eleves.get(i).ideleve) === ideleve)
                return i
        }
        return -1
    }

    // Writes into the card of a pupil wherever it stands: in the list shown and in the cards
    // the filter works on. `fn(carte)` gives the changes for that card, or null for none.
    function changerCarteDe(ideleve, fn) {
        const i = zone.rangDe(ideleve)
        if (i >= 0) {
            const changements = fn(zone.model_eleves.get(i))
            if (changements)
                zone.model_eleves.set(i, changements)
        }
        const cartes = zone.eleves.tmpmodel
        const j = Bulletin.positionDe(cartes, ideleve)
        if (j >= 0) {
            const changements = fn(cartes[j])
            if (changements)
                Object.assign(cartes[j], changements)
        }
    }

    // Once control is back in the event loop: the menu that asked closes first.
    function enrBulletin(curIdx, action_) {
        Apres.plusTard(() => zone.envoyerBulletins(curIdx, action_), zone)
    }

    function envoyerBulletins(curIdx, action_) {
        const choisi = action_ === "choisi"
        if (choisi && (curIdx === undefined || curIdx === null || curIdx < 0 || curIdx >= zone.model_eleves.count)) {
            zone.dire("Veuillez cliquer sur un élève svp.", "Info")
            return
        }
        const rangs = choisi ? [curIdx] : Array.from({ "length": zone.model_eleves.count }, (_, i) => i)
        const bulletins = rangs.map(i => zone.unBullToJson(i))
        const envoi = { "classe": Valeurs.texte(zone.classeid), "periode": zone.periode,
                        "eleves": bulletins.map(b => b.ideleve), "changements": {} }
        for (const id of envoi.eleves)
            envoi.changements[id] = Bulletin.copieChangements(zone.modifs, id)
        zone.echange.envoyer({
            "endpoint": "enrBulletin", "cle": action_ === "choisi" ? "enrChoisi" : "enrTout",
            "parties": [["bulletin", JSON.stringify(bulletins)], ["storedb", zone.contexte().S]],
            "capture": envoi,
            "quandSucces": (enveloppe, e) => zone.bulletinsEnregistres(enveloppe, e)
        })
    }

    // The new ids go to the cards sent, by pupil, wherever they now stand; a card that had an
    // id keeps it and its barcode.
    function bulletinsEnregistres(enveloppe, envoi) {
        if (zone.memeChoix(envoi)) {
            const ids = Bulletin.reponsesParEleve(envoi.eleves, enveloppe.idBull)
            const nouveaux = {}
            for (const r of ids)
                nouveaux[r[0]] = Bulletin.entreeIdBull(r[1])
            for (const id of envoi.eleves) {
                zone.changerCarteDe(id, (carte) => {
                    const n = nouveaux[id]
                    if (Valeurs.texte(carte.idBull) === "" && n)
                        return { "from_table_bulletins": true, "idBull": n.idBull, "codebarre": n.codebarre }
                    return { "from_table_bulletins": true }
                })
                Bulletin.oublierEnregistres(zone.modifs, id, envoi.changements[id])
            }
        }
        zone.eleves.enrBullObligatoire = false
        zone.dire(Valeurs.texte(enveloppe.message), "Info")
    }

    // --- Deleting ---

    function supprimerChoisi() {
        const i = zone.eleves.currentIndex
        if (i < 0 || i >= zone.model_eleves.count) {
            zone.dire("Veuillez cliquer sur un élève svp.", "Info")
            return
        }
        const carte = zone.model_eleves.get(i)
        // An empty id would delete every stored card of the class and period.
        if (Valeurs.texte(carte.idBull) === "") {
            zone.dire("Ce bulletin n'est pas enregistré.", "Info")
            return
        }
        const cible = { "idBull": Valeurs.texte(carte.idBull), "classe": Valeurs.texte(zone.classeid), "periode": zone.periode }
        zone.confirmation.demander((c) => zone.rmvBulletin(c.idBull, c), cible,
                                   "Supprimer le bulletin de " + Valeurs.echapper(Bulletin.nomComplet(carte)) + " ?")
    }

    function supprimerTout() {
        const cible = { "idBull": "", "classe": Valeurs.texte(zone.classeid), "periode": zone.periode }
        zone.confirmation.demander((c) => zone.rmvBulletin("", c), cible,
                                   "Supprimer tous les bulletins de la classe pour cette période ?")
    }

    // cible: the class and period the user meant when asked (the ones chosen by default).
    function rmvBulletin(idBull_, cible) {
        const ctx = zone.contexte()
        const c = cible ? cible : { "classe": Valeurs.texte(zone.classeid), "periode": zone.periode }
        Apres.plusTard(() => zone.echange.envoyer({
            "endpoint": "rmvBulletin", "cle": Valeurs.texte(idBull_) === "" ? "rmvTout" : "rmvChoisi", "info": true,
            "champs": [["periode", c.periode], ["idBull", Valeurs.texte(idBull_)], ["idClasse", c.classe],
                       ["idEtablissement", ctx.E], ["anneeScolaire", ctx.A],
                       ["storedb", ctx.S]]
        }), zone)
    }

    // --- Annual averages ---

    function moyAnnuelleBulletins() {
        if (!zone.classeEtPeriodeChoisies())
            return
        const ctx = zone.contexte()
        const eleves = []
        for (let i = 0; i < zone.model_eleves.count; ++i)
            eleves.push(Valeurs.texte(zone.model_eleves.get(i).ideleve))
        zone.echange.envoyer({
            "endpoint": "moyAnnuelleBulletin", "cle": "moyAn",
            "champs": [["eleves", JSON.stringify(eleves.map(id => ({ "ideleve": id })))], ["idClasse", zone.classeid],
                       ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["storedb", ctx.S]],
            "capture": { "classe": Valeurs.texte(zone.classeid), "periode": zone.periode, "eleves": eleves },
            "quandSucces": (enveloppe, e) => zone.moyennesRecues(enveloppe, e)
        })
    }

    function moyennesRecues(enveloppe, envoi) {
        if (!zone.memeChoix(envoi))
            return
        for (const r of Bulletin.reponsesParEleve(envoi.eleves, enveloppe.message)) {
            const changement = { "moyenne_annulle": Valeurs.texte(r[1]) }
            zone.changerCarteDe(r[0], () => changement)
            Bulletin.noterChangement(zone.modifs, r[0], changement)
        }
        if (zone.eleves.currentIndex > -1)
            zone.getBulletin(false)
        zone.carte.veuillez_enregistrer()
    }

    // --- The class's workbook ---

    function appEnseignantDsps() {
        if (!zone.classeEtPeriodeChoisies())
            return
        const ctx = zone.contexte()
        zone.echange.envoyer({
            "endpoint": "appEnseignantDsps", "cle": "dsps", "brut": true,
            "champs": [["idClasse", zone.classeid], ["periode", zone.periode], ["anneeScolaire", ctx.A],
                       ["idEtablissement", ctx.E], ["storedb", ctx.S]],
            "capture": Bulletin.nomDsps(ctx.A, zone.periode, zone.classename),
            "quandSucces": (octets, nom) => zone.dspsRecu(octets, nom)
        })
    }

    // Only a workbook is written; anything else is the server's explanation, shown as text.
    function dspsRecu(octets, nom) {
        if (Bulletin.estClasseur(octets)) {
            // qmllint disable unqualified
            // The file is written through the shell's backend.
            backend.ouvreDsps(octets, nom)
            // qmllint enable unqualified
            return
        }
        // Only the start of a body of any size is read: the message shows about 2,000 characters.
        zone.dire(Bulletin.texteRefusExport(octets.byteLength > 0 ? octets.slice(0, 16384).toString() : ""), "Erreur")
    }
}

import QtQuick
import QVECOLE
import "js/apres.js" as Apres
import "js/bulletins/bulletin.js" as Bulletin
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The report-card area: the cards of the class and period chosen, what the user changed on
// them, and the area's requests (the rules are in js/bulletins/bulletin.js; the conduct marks'
// waits are PageBulletinConduite's, which sends through this area). The page makes it once.
// The choice bar, the pupil list and the card display keep some state of their own, where
// hosts, prints and tests read and set it: the class and period fields, the lock's state on its
// button, the list's current row and the card's stored flag. The area reads these as the values
// under "Read from the parts", which the page writes from the parts: these three name no area
// and the area names none of them (a part and its area naming each other's types is a cycle the
// engine refuses). What the area needs done to a part is one of its signals, which the page
// hands to that part; the page passes on the parts' signals of what the user did. The list's other
// state (the cards the filter works on, the remembered row, the notice) is the area's own, and
// the list shows it.
QtObject {
    id: zone

    // The question before a deletion.
    required property Confirmation confirmation

    // --- Read from the parts ---
    // The class and period chosen: the class field's text, current value and record (null when
    // none is chosen), the period field's text and position, and the period label.
    property string classename: ""
    property var classeid: ""
    property var ligneClasse: null
    property string texteClasse: ""
    property string textePeriode: ""
    property int rangPeriode: -1
    property string periode: ""
    // The lock of the marks as its button holds it: its state, date and id, and the state
    // before the last click on it.
    property string cloture: ""
    property string dateCloture: ""
    property string idCloture: ""
    property string clotureAvant: ""
    // The list's current row and its filter text; whether the card shown came from the stored
    // cards.
    property int rangEleve: -1
    property string filtre: ""
    property bool bulletinStocke: false

    // --- The area's own ---
    // The cycle of the class the user last picked (the print reads it).
    property string cycle: ""
    // Per pupil, what the user changed since the card's last load or save (see bulletin.js).
    property var modifs: ({})
    // The pupil whose card is shown; "" for the empty card.
    property string ideleveAffiche: ""
    // The cards of the last load, as received, which the name filter works on; the row of the
    // card last opened by a click (-1 before any); whether listed cards hold changes not saved.
    property var cartesChargees: []
    property int rangRetenu: -1
    property bool enregistrementAttendu: false

    // The cards listed.
    readonly property ListModel model_eleves: ListModel {}
    // The area's requests: an entry is held while its request is out.
    readonly property Echangeur echange: Echangeur {}
    // The window's shared objects.
    readonly property Coquille coquille: Coquille {}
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

    // What the area needs done to the parts; the page hands each to its part. The period
    // field offers these labels, or is emptied; the lock's button shows this state; the list
    // makes this row current, or takes the focus (a remark being written then goes to its
    // card); the card display shows this card, or says that it waits to be saved.
    signal periodesRecues(var periodes)
    signal periodesEffacees()
    signal verrouAMontrer(string cloture, string date, string idCloture)
    signal rangDemande(int rang)
    signal focusListeDemande()
    signal carteAMontrer(var carte, string nomClasse)
    signal enregistrementRappele()

    // --- Context of the requests ---

    function contexte() {
        return SessionCourante.contexte()
    }
    function anneeScolaire() {
        const ecole = Impression.ecoleCourante(SessionCourante)
        return ecole.annescolaire ? ecole.annescolaire : ({})
    }
    // Messages show in the main window.
    function dire(texte, titre) {
        SessionCourante.setMessage(texte, titre)
    }

    // The card layout follows the class shown: 0 none, 1 secondary, 2 primary.
    function pageDeClasse() {
        const r = zone.ligneClasse
        if (r === null)
            return 0
        const c = Valeurs.texte(r.cycle)
        return c === "MATERNELLE" || c === "PRIMAIRE" ? 2 : 1
    }

    function classeEtPeriodeRemplies() {
        return !Field.isEmpty(zone.texteClasse) && !Field.isEmpty(zone.textePeriode)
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
                    zone.periodesRecues(periodes)
            }
        })
    }

    // ideleveConduite: the pupil whose conduct mark was just stored (it takes the server's
    // subject lines); changes not saved of every other card are kept over the reloaded ones.
    function appEnseignantBulletins(ideleveConduite) {
        if (!zone.classeEtPeriodeChoisies())
            return
        const ctx = zone.contexte()
        const dates = Bulletin.datesPeriode(zone.periode, zone.rangPeriode, zone.anneeScolaire())
        if (!dates.ok) {
            zone.dire(dates.erreur, "Erreur")
            return
        }
        const r = zone.ligneClasse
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
        zone.cartesChargees = cartes
        zone.rangDemande(-1)
        zone.remplirModele(cartes)
        const i = zone.rangRetenu
        if (i > -1 && i < zone.model_eleves.count) {
            zone.rangDemande(i)
            zone.montrer(i, nomClasse)
        } else if (zone.ideleveAffiche !== "") {
            zone.bullSetValues()
        }
        const c = Bulletin.clotureDe(enveloppe.cloture_des_notes)
        zone.verrouAMontrer(c.cloture, c.date, c.idcloture)
    }

    function remplirModele(cartes) {
        SessionCourante.addINTO_2({ "model": zone.model_eleves, "datas": cartes })
    }

    // The lock's button is held by the choice bar while this request ("cloture") is out.
    function cloturerNotes() {
        const ctx = zone.contexte()
        const nouvelle = zone.cloture
        const avant = zone.clotureAvant
        zone.echange.envoyer({
            "endpoint": "enrClotureMoy", "cle": "cloture",
            "champs": [["id", zone.idCloture], ["date", zone.dateCloture], ["classe", zone.classeid], ["matiere", ""],
                       ["enseignant", ""], ["periode", zone.periode], ["cloture", nouvelle], ["id", zone.idCloture],
                       ["idEts", ctx.E], ["anneescolaire", ctx.A], ["storedb", ctx.S]],
            "quandSucces": (enveloppe) => {
                zone.appEnseignantBulletins()
                zone.dire(Valeurs.texte(enveloppe.message), "Info")
            },
            // Nothing was locked or unlocked: the button says so again.
            "quandFin": (ok) => {
                if (!ok && zone.cloture === nouvelle)
                    zone.verrouAMontrer(avant, zone.dateCloture, zone.idCloture)
            }
        })
    }

    // --- Showing cards ---

    function montrer(i, nomClasse) {
        const carte = zone.model_eleves.get(i)
        zone.carteAMontrer(carte, nomClasse === undefined ? zone.classename : nomClasse)
        zone.ideleveAffiche = Valeurs.texte(carte.ideleve)
    }

    function getBulletin(fromnetwork) {
        if (zone.rangPeriode < 0 || Field.isEmpty(zone.textePeriode))
            return
        const i = zone.rangEleve
        if (i < 0 || i >= zone.model_eleves.count)
            return
        zone.montrer(i)
    }

    function bullSetValues() {
        zone.carteAMontrer(Bulletin.carteVide(), Bulletin.classeVide)
        zone.ideleveAffiche = ""
    }

    // A click on a pupil of the list.
    function ouvrirCarte(i) {
        // A remark being written goes to the card it was written on before another one shows.
        zone.focusListeDemande()
        zone.rangDemande(i)
        const carte = zone.model_eleves.get(i)
        if (!carte.disciplines || carte.disciplines.count === 0) {
            zone.getBulletin(false)
            return
        }
        zone.montrer(i)
        zone.rangRetenu = i
    }

    // --- The user's choices ---

    // The listed cards, the lock state, the card shown and the notice start again; replies
    // to what was asked before are no longer wanted.
    function viderChoix() {
        zone.echange.oublier("bulletins")
        zone.modifs = {}
        zone.model_eleves.clear()
        zone.cartesChargees = []
        zone.rangDemande(-1)
        zone.verrouAMontrer("", zone.dateCloture, zone.idCloture)
        zone.bullSetValues()
        zone.enregistrementAttendu = false
    }

    function classeChoisie() {
        zone.echange.oublier("periode")
        zone.viderChoix()
        zone.periodesEffacees()
        const r = zone.ligneClasse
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
        zone.rangDemande(-1)
        zone.bullSetValues()
        zone.appEnseignantBulletins()
    }

    // --- Name filter ---

    function filtreEdite() {
        zone.timerflt.stop()
        if (Field.isEmpty(zone.filtre) && zone.cartesChargees.length > zone.model_eleves.count) {
            zone.remplirListe(zone.cartesChargees)
            return
        }
        zone.timerflt.start()
    }

    function appliquerFiltre() {
        zone.remplirListe(Bulletin.filtrer(zone.cartesChargees, zone.filtre))
    }

    // The list shows these cards; the card shown stays the current one, or none is current
    // and the empty card shows when the filter left it out.
    function remplirListe(cartes) {
        zone.remplirModele(cartes)
        const i = Bulletin.positionDe(cartes, zone.ideleveAffiche)
        zone.rangDemande(i)
        if (i < 0 && zone.ideleveAffiche !== "")
            zone.bullSetValues()
    }

    // --- Changes of the card shown ---

    // Writes into the current card, and into the cards the filter works on.
    function changerCarte(changements) {
        const i = zone.rangEleve
        if (i < 0 || i >= zone.model_eleves.count)
            return
        zone.model_eleves.set(i, changements)
        const ideleve = zone.model_eleves.get(i).ideleve
        Bulletin.reporter(zone.cartesChargees, ideleve, changements)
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
        for (const carte of zone.cartesChargees)
            carte.moyenne_annulle = ""
    }

    // A card reported a change the user still has to save.
    function aEnregistrer() {
        zone.enregistrementAttendu = true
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
        const cartes = zone.cartesChargees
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
        zone.enregistrementAttendu = false
        zone.dire(Valeurs.texte(enveloppe.message), "Info")
    }

    // --- Deleting ---

    function supprimerChoisi() {
        const i = zone.rangEleve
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
        if (zone.rangEleve > -1)
            zone.getBulletin(false)
        zone.enregistrementRappele()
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
            zone.coquille.serveur.ouvreDsps(octets, nom)
            return
        }
        // Only the start of a body of any size is read: the message shows about 2,000 characters.
        zone.dire(Bulletin.texteRefusExport(octets.byteLength > 0 ? octets.slice(0, 16384).toString() : ""), "Erreur")
    }
}

// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin
import "js/valeurs.js" as Valeurs

// The report cards of one class for one period: choose the class and the period, load the
// cards the server computed, pick a pupil on the left and read or edit the card on the right;
// lock or unlock the marks of the class for the period. The host (the educator area, the
// teacher area) gives the classes.
Item {
    id: rootbull

    property var lstClasses: []
    // The cycle of the class the user last picked (the print reads it).
    property string cycle: ""
    property int duration: 500
    // The conduct request sent last, while it is out, and how long a conduct mark waits for
    // the user to stop typing before it is sent.
    property alias replyNoteConduite: conduite.replyNoteConduite
    property alias delaiConduite: conduite.delaiConduite
    // Per pupil, what the user changed since the card's last load or save (see bulletin.js).
    property var modifs: ({})
    // The pupil whose card is shown; "" for the empty card.
    property string ideleveAffiche: ""

    property alias model_eleves: model_eleves
    // The page's requests, for whoever needs to know which are out.
    property alias echange: echange
    property alias currentIndexEleve: liste_eleves.currentIndex
    property alias enrBullObligatoire: liste_eleves.enrBullObligatoire
    property alias bullSelected: bullSelected
    property alias classename: barreChoix.classename
    property alias classeid: barreChoix.classeid
    property alias periode: barreChoix.periode
    property alias classe3: barreChoix.classe3
    property alias choixPeriode: barreChoix.choixPeriode
    property alias liste_eleves: liste_eleves
    property alias btnDeClotureNotes3: barreChoix.btnDeClotureNotes3
    property alias btnRecherche: barreChoix.btnRecherche
    property alias btnActions: barreChoix.btnActions
    property alias menu: barreChoix.menu
    property alias timerflt: timerflt
    property alias confirmer_suppr: confirmer_suppr

    // --- Context of the requests ---

    function anneeScolaire() {
        const ecole = ui_index.ecoleCourante ? ui_index.ecoleCourante() : null
        return ecole && ecole.annescolaire ? ecole.annescolaire : ({})
    }

    function idAnnee() {
        return Valeurs.texte(anneeScolaire().id)
    }

    // The class row the class field shows, or null.
    function classeCourante() {
        if (classe3.currentIndex < 0 || Field.isEmpty(classe3.text))
            return null
        const r = classe3.getSuggestion(classe3.currentIndex)
        return r ? r : null
    }

    // The card layout follows the class shown: 0 none, 1 secondary, 2 primary.
    function pageDeClasse() {
        const r = classeCourante()
        if (r === null)
            return 0
        const c = Valeurs.texte(r.cycle)
        return c === "MATERNELLE" || c === "PRIMAIRE" ? 2 : 1
    }

    // --- Requests ---

    function getPeriodeBulletin() {
        echange.envoyer({
            "endpoint": "periodeBulletin", "cle": "periode",
            "champs": [["idClasse", classeid], ["anneeScolaire", idAnnee()], ["idEtablissement", ui_index.defaultEts],
                       ["storedb", ui_index.storedb]],
            "quandSucces": (enveloppe) => {
                const periodes = Bulletin.periodesDe(enveloppe.message)
                if (periodes === null) {
                    appWin.setMessage("Le serveur a envoyé une liste de périodes illisible.", "Erreur")
                    return
                }
                if (periodes.length > 0)
                    choixPeriode.suggestions = periodes
            }
        })
    }

    // ideleveConduite: the pupil whose conduct mark was just stored (it takes the server's
    // subject lines); changes not saved of every other card are kept over the reloaded ones.
    function appEnseignantBulletins(ideleveConduite) {
        if (Field.isEmpty(classe3.text) || Field.isEmpty(choixPeriode.text)) {
            appWin.setMessage(Bulletin.choisirClassePeriode, "Erreur")
            return
        }
        const dates = Bulletin.datesPeriode(periode, choixPeriode.currentIndex, anneeScolaire())
        if (!dates.ok) {
            appWin.setMessage(dates.erreur, "Erreur")
            return
        }
        const r = classeCourante()
        echange.envoyer({
            "endpoint": "appEnseignantBulletins", "cle": "bulletins",
            "champs": [["idClasse", classeid], ["periode", periode], ["cycle", r ? Valeurs.texte(r.cycle) : ""],
                       ["anneeScolaire", idAnnee()], ["idEtablissement", ui_index.defaultEts],
                       ["debut", dates.debut], ["fin", dates.fin], ["storedb", ui_index.storedb]],
            "capture": { "nomClasse": classename, "conduite": Valeurs.texte(ideleveConduite) },
            "quandSucces": (enveloppe, c) => rootbull.cartesRecues(enveloppe, c.nomClasse, c.conduite)
        })
    }

    function cartesRecues(enveloppe, nomClasse, ideleveConduite) {
        const cartes = Bulletin.cartesDe(enveloppe.message)
        if (cartes === null) {
            appWin.setMessage("Le serveur a envoyé une liste de bulletins illisible.", "Erreur")
            return
        }
        Bulletin.reprendreChangements(cartes, modifs, ideleveConduite)
        liste_eleves.tmpmodel = cartes
        liste_eleves.currentIndex = -1
        ui_index.addINTO_2({ "model": model_eleves, "datas": cartes })
        const i = liste_eleves.precendentIndex
        if (i > -1 && i < model_eleves.count) {
            liste_eleves.currentIndex = i
            montrer(i, nomClasse)
        } else if (ideleveAffiche !== "") {
            bullSetValues()
        }
        const c = Bulletin.clotureDe(enveloppe.cloture_des_notes)
        btnDeClotureNotes3.cloture = c.cloture
        btnDeClotureNotes3.date = c.date
        btnDeClotureNotes3.idCloture = c.idcloture
    }

    function cloturerNotes() {
        const bouton = btnDeClotureNotes3
        const nouvelle = bouton.cloture
        const avant = bouton.clotureAvant
        echange.envoyer({
            "endpoint": "enrClotureMoy", "cle": "cloture", "bouton": bouton,
            "champs": [["id", bouton.idCloture], ["date", bouton.date], ["classe", classeid], ["matiere", ""],
                       ["enseignant", ""], ["periode", periode], ["cloture", nouvelle], ["id", bouton.idCloture],
                       ["idEts", ui_index.defaultEts], ["anneescolaire", idAnnee()], ["storedb", ui_index.storedb]],
            "quandSucces": (enveloppe) => {
                rootbull.appEnseignantBulletins()
                appWin.setMessage(Valeurs.texte(enveloppe.message), "Info")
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
        const carte = model_eleves.get(i)
        bullSelected.setValues(carte, nomClasse === undefined ? classename : nomClasse)
        ideleveAffiche = Valeurs.texte(carte.ideleve)
    }

    function getBulletin(fromnetwork) {
        if (choixPeriode.currentIndex < 0 || Field.isEmpty(choixPeriode.text))
            return
        const i = liste_eleves.currentIndex
        if (i < 0 || i >= model_eleves.count)
            return
        montrer(i)
    }

    function bullSetValues() {
        bullSelected.setValues(Bulletin.carteVide(), Bulletin.classeVide)
        ideleveAffiche = ""
    }

    function moyAppreciation(n) {
        return bullSelected.moyAppreciation(n)
    }

    function isGoupeMatiere(matiere_) {
        return bullSelected.isGoupeMatiere(matiere_)
    }

    // A click on a pupil of the list.
    function ouvrirCarte(i) {
        // A remark being written goes to the card it was written on before another one shows.
        liste_eleves.forceActiveFocus()
        liste_eleves.currentIndex = i
        const carte = model_eleves.get(i)
        if (!carte.disciplines || carte.disciplines.count === 0) {
            getBulletin(false)
            return
        }
        montrer(i)
        liste_eleves.precendentIndex = i
    }

    // --- The user's choices ---

    // The listed cards, the lock state, the card shown and the notice start again; replies
    // to what was asked before are no longer wanted.
    function viderChoix() {
        echange.oublier("bulletins")
        modifs = {}
        model_eleves.clear()
        liste_eleves.tmpmodel = []
        liste_eleves.currentIndex = -1
        btnDeClotureNotes3.cloture = ""
        bullSetValues()
        liste_eleves.enrBullObligatoire = false
    }

    function classeChoisie() {
        echange.oublier("periode")
        viderChoix()
        if (choixPeriode.input)
            choixPeriode.input.model.source.clear()
        const r = classeCourante()
        if (r === null)
            return
        getPeriodeBulletin()
        cycle = Valeurs.texte(r.cycle)
    }

    function periodeChoisie() {
        viderChoix()
    }

    // A fresh load: what was not saved is given up.
    function rechercher() {
        modifs = {}
        model_eleves.clear()
        liste_eleves.currentIndex = -1
        bullSetValues()
        appEnseignantBulletins()
    }

    function verrouClique() {
        const bouton = btnDeClotureNotes3
        bouton.clotureAvant = bouton.cloture
        bouton.cloture = Bulletin.clotureSuivante(bouton.cloture)
        cloturerNotes()
    }

    // --- Name filter ---

    function filtreEdite() {
        timerflt.stop()
        if (Field.isEmpty(filtreTexte()) && liste_eleves.tmpmodel.length > model_eleves.count) {
            remplirListe(liste_eleves.tmpmodel)
            return
        }
        timerflt.start()
    }

    function filtreTexte() {
        return liste_eleves.enTete ? liste_eleves.enTete.filtre.text : ""
    }

    function appliquerFiltre() {
        remplirListe(Bulletin.filtrer(liste_eleves.tmpmodel, filtreTexte()))
    }

    // The list shows these cards; the card shown stays the current one, or none is current
    // and the empty card shows when the filter left it out.
    function remplirListe(cartes) {
        ui_index.addINTO_2({ "model": model_eleves, "datas": cartes })
        const i = Bulletin.positionDe(cartes, ideleveAffiche)
        liste_eleves.currentIndex = i
        if (i < 0 && ideleveAffiche !== "")
            bullSetValues()
    }

    // --- Changes of the card shown ---

    // Writes into the current card, and into the cards the filter works on.
    function changerCarte(changements) {
        const i = liste_eleves.currentIndex
        if (i < 0 || i >= model_eleves.count)
            return
        model_eleves.set(i, changements)
        const ideleve = model_eleves.get(i).ideleve
        Bulletin.reporter(liste_eleves.tmpmodel, ideleve, changements)
        Bulletin.noterChangement(modifs, ideleve, changements)
    }

    function moyenneAnnuelleChangee(t) {
        changerCarte({ "moyenne_annulle": t })
        if (!Field.isEmpty(t))
            return
        for (let i = 0; i < model_eleves.count; ++i) {
            model_eleves.setProperty(i, "moyenne_annulle", "")
            Bulletin.noterChangement(modifs, model_eleves.get(i).ideleve, { "moyenne_annulle": "" })
        }
        for (const carte of liste_eleves.tmpmodel)
            carte.moyenne_annulle = ""
    }

    // Whether a load of the cards is out.
    function chargementEnCours() {
        return echange.occupe("bulletins")
    }

    // --- Saving ---

    // What goes with every card but is not the card's own.
    function contexteEnvoi() {
        return { "periode": periode, "idClasse": classeid, "idEtablissement": ui_index.defaultEts,
                 "anneeScolaire": idAnnee() }
    }

    function unBullToJson(curIndex) {
        return Bulletin.bulletinEnvoye(model_eleves.get(curIndex), contexteEnvoi())
    }

    // The listed card of that pupil, or -1.
    function rangDe(ideleve) {
        for (let i = 0; i < model_eleves.count; ++i) {
            if (Valeurs.texte(model_eleves.get(i).ideleve) === ideleve)
                return i
        }
        return -1
    }

    // Writes into the card of a pupil wherever it stands: in the list shown and in the cards
    // the filter works on. `fn(carte)` gives the changes for that card, or null for none.
    function changerCarteDe(ideleve, fn) {
        const i = rangDe(ideleve)
        if (i >= 0) {
            const changements = fn(model_eleves.get(i))
            if (changements)
                model_eleves.set(i, changements)
        }
        const j = Bulletin.positionDe(liste_eleves.tmpmodel, ideleve)
        if (j >= 0) {
            const changements = fn(liste_eleves.tmpmodel[j])
            if (changements)
                Object.assign(liste_eleves.tmpmodel[j], changements)
        }
    }

    // Whether the cards shown are still those of that class and period.
    function memeChoix(c) {
        return c.classe === Valeurs.texte(classeid) && c.periode === periode
    }

    // Once control is back in the event loop: the menu that asked closes first.
    function enrBulletin(curIdx, action_) {
        Apres.plusTard(() => rootbull.envoyerBulletins(curIdx, action_), rootbull)
    }

    function envoyerBulletins(curIdx, action_) {
        const rangs = []
        if (action_ === "choisi") {
            if (curIdx === undefined || curIdx === null || curIdx < 0 || curIdx >= model_eleves.count) {
                appWin.setMessage("Veuillez cliquer sur un élève svp.", "Info")
                return
            }
            rangs.push(curIdx)
        } else {
            for (let i = 0; i < model_eleves.count; ++i)
                rangs.push(i)
        }
        const bulletins = rangs.map(i => unBullToJson(i))
        const envoi = { "classe": Valeurs.texte(classeid), "periode": periode,
                        "eleves": bulletins.map(b => b.ideleve), "changements": {} }
        for (const id of envoi.eleves)
            envoi.changements[id] = Bulletin.copieChangements(modifs, id)
        echange.envoyer({
            "endpoint": "enrBulletin", "cle": action_ === "choisi" ? "enrChoisi" : "enrTout",
            "parties": [["bulletin", JSON.stringify(bulletins)], ["storedb", ui_index.storedb]],
            "capture": envoi,
            "quandSucces": (enveloppe, e) => rootbull.bulletinsEnregistres(enveloppe, e)
        })
    }

    // The new ids go to the cards sent, by pupil, wherever they now stand; a card that had an
    // id keeps it and its barcode.
    function bulletinsEnregistres(enveloppe, envoi) {
        if (memeChoix(envoi)) {
            const ids = Bulletin.reponsesParEleve(envoi.eleves, enveloppe.idBull)
            const nouveaux = {}
            for (const r of ids)
                nouveaux[r[0]] = Bulletin.entreeIdBull(r[1])
            for (const id of envoi.eleves) {
                changerCarteDe(id, (carte) => {
                    const n = nouveaux[id]
                    if (Valeurs.texte(carte.idBull) === "" && n)
                        return { "from_table_bulletins": true, "idBull": n.idBull, "codebarre": n.codebarre }
                    return { "from_table_bulletins": true }
                })
                Bulletin.oublierEnregistres(modifs, id, envoi.changements[id])
            }
        }
        liste_eleves.enrBullObligatoire = false
        appWin.setMessage(Valeurs.texte(enveloppe.message), "Info")
    }

    // --- Deleting ---

    function supprimerChoisi() {
        const i = liste_eleves.currentIndex
        if (i < 0 || i >= model_eleves.count) {
            appWin.setMessage("Veuillez cliquer sur un élève svp.", "Info")
            return
        }
        const carte = model_eleves.get(i)
        // An empty id would delete every stored card of the class and period.
        if (Valeurs.texte(carte.idBull) === "") {
            appWin.setMessage("Ce bulletin n'est pas enregistré.", "Info")
            return
        }
        const cible = { "idBull": Valeurs.texte(carte.idBull), "classe": Valeurs.texte(classeid), "periode": periode }
        confirmer_suppr.demander((c) => rootbull.rmvBulletin(c.idBull, c), cible,
                                 "Supprimer le bulletin de " + Valeurs.echapper(Bulletin.nomComplet(carte)) + " ?")
    }

    function supprimerTout() {
        const cible = { "idBull": "", "classe": Valeurs.texte(classeid), "periode": periode }
        confirmer_suppr.demander((c) => rootbull.rmvBulletin("", c), cible,
                                 "Supprimer tous les bulletins de la classe pour cette période ?")
    }

    // cible: the class and period the user meant when asked (the ones chosen by default).
    function rmvBulletin(idBull_, cible) {
        const c = cible ? cible : { "classe": Valeurs.texte(classeid), "periode": periode }
        Apres.plusTard(() => echange.envoyer({
            "endpoint": "rmvBulletin", "cle": Valeurs.texte(idBull_) === "" ? "rmvTout" : "rmvChoisi", "info": true,
            "champs": [["periode", c.periode], ["idBull", Valeurs.texte(idBull_)], ["idClasse", c.classe],
                       ["idEtablissement", ui_index.defaultEts], ["anneeScolaire", idAnnee()],
                       ["storedb", ui_index.storedb]]
        }), rootbull)
    }

    // --- Annual averages ---

    function classeEtPeriodeChoisies() {
        if (Field.isEmpty(classe3.text) || Field.isEmpty(choixPeriode.text)) {
            appWin.setMessage(Bulletin.choisirClassePeriode, "Erreur")
            return false
        }
        return true
    }

    function moyAnnuelleBulletins() {
        if (!classeEtPeriodeChoisies())
            return
        const eleves = []
        for (let i = 0; i < model_eleves.count; ++i)
            eleves.push(Valeurs.texte(model_eleves.get(i).ideleve))
        echange.envoyer({
            "endpoint": "moyAnnuelleBulletin", "cle": "moyAn",
            "champs": [["eleves", JSON.stringify(eleves.map(id => ({ "ideleve": id })))], ["idClasse", classeid],
                       ["anneeScolaire", idAnnee()], ["idEtablissement", ui_index.defaultEts],
                       ["storedb", ui_index.storedb]],
            "capture": { "classe": Valeurs.texte(classeid), "periode": periode, "eleves": eleves },
            "quandSucces": (enveloppe, e) => rootbull.moyennesRecues(enveloppe, e)
        })
    }

    function moyennesRecues(enveloppe, envoi) {
        if (!memeChoix(envoi))
            return
        for (const r of Bulletin.reponsesParEleve(envoi.eleves, enveloppe.message)) {
            const changement = { "moyenne_annulle": Valeurs.texte(r[1]) }
            changerCarteDe(r[0], () => changement)
            Bulletin.noterChangement(modifs, r[0], changement)
        }
        if (liste_eleves.currentIndex > -1)
            getBulletin(false)
        bullSelected.veuillez_enregistrer()
    }

    // --- Conduct marks ---

    function conduiteSaisie(t, app, idN) {
        conduite.conduiteSaisie(t, app, idN)
    }
    function conduiteEnAttente() {
        return conduite.conduiteEnAttente()
    }
    function enrConduite(note, obs, idnote, marque) {
        conduite.enrConduite(note, obs, idnote, marque)
    }

    // --- The class's workbook ---

    function appEnseignantDsps() {
        if (!classeEtPeriodeChoisies())
            return
        echange.envoyer({
            "endpoint": "appEnseignantDsps", "cle": "dsps", "brut": true,
            "champs": [["idClasse", classeid], ["periode", periode], ["anneeScolaire", idAnnee()],
                       ["idEtablissement", ui_index.defaultEts], ["storedb", ui_index.storedb]],
            "capture": Bulletin.nomDsps(idAnnee(), periode, classename),
            "quandSucces": (octets, nom) => rootbull.dspsRecu(octets, nom)
        })
    }

    // Only a workbook is written; anything else is the server's explanation, shown as text.
    function dspsRecu(octets, nom) {
        if (Bulletin.estClasseur(octets)) {
            backend.ouvreDsps(octets, nom)
            return
        }
        // Only the start of a body of any size is read: the message shows about 2,000 characters.
        appWin.setMessage(Bulletin.texteRefusExport(octets.byteLength > 0 ? octets.slice(0, 16384).toString() : ""), "Erreur")
    }

    Echangeur { id: echange }
    Confirmation { id: confirmer_suppr }

    PageBulletinConduite {
        id: conduite
        page: rootbull
    }
    ListModel { id: model_eleves }

    Timer {
        id: timerflt
        objectName: "timerflt"

        property string action: ""
        property var parametres: []

        interval: 50
        repeat: false
        onTriggered: {
            if (action === "" || action === "filtre")
                rootbull.appliquerFiltre()
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        rowSpacing: 0
        columnSpacing: 0

        // --- Class, period and the buttons ---
        PageBulletinChoix {
            id: barreChoix

            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.leftMargin: liste_eleves.width
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Layout.preferredHeight: barreChoix.hauteur
            page: rootbull
            echange: rootbull.echange
            lstClasses: rootbull.lstClasses
            bulletinStocke: bullSelected.from_table_bulletins
            duration: rootbull.duration
        }

        // --- The pupils ---
        PageBulletinEleves {
            id: liste_eleves
            objectName: "liste_eleves"

            Layout.preferredWidth: 290
            Layout.fillHeight: true
            model: model_eleves
            onFiltreEdite: rootbull.filtreEdite()
            onEleveClique: (index) => rootbull.ouvrirCarte(index)
        }

        // --- The card ---
        MyBulletin {
            id: bullSelected
            objectName: "bullSelected"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 1
            currentIndex: rootbull.lstClasses && classe3.input !== undefined ? rootbull.pageDeClasse() : 0

            onTotalChanged: (t) => rootbull.changerCarte({ "total": t })
            onMoyenneChanged: (t) => rootbull.changerCarte({ "moyenne": t })
            onRangChanged: (t) => rootbull.changerCarte({ "rang": t })
            onAbsenceChanged: (t) => rootbull.changerCarte({ "absence": t })
            onMoyclasseChanged: (t) => rootbull.changerCarte({ "moyenne_de_classe": t })
            onMoyfoChanged: (t) => rootbull.changerCarte({ "moyenne_forte_classe": t })
            onMoyfaChanged: (t) => rootbull.changerCarte({ "moyenne_faible_classe": t })
            onDisciplinesChanged: (datas) => rootbull.changerCarte({ "disciplines": datas })
            onAppreciationEsgChanged: (t) => rootbull.changerCarte({ "appreciation_proviseur": t })
            onAppreciationCslChanged: (t) => rootbull.changerCarte({ "appreciation_conseil": t })
            onTableaudhonneurChanged: (t) => rootbull.changerCarte({ "tableaudhonneur": t })
            onSanctionChanged: (t) => rootbull.changerCarte({ "sanction": t })
            onMoyAnChanged: (t) => rootbull.moyenneAnnuelleChangee(t)
            onMoyenneConduiteChanged: (t, app, idN) => rootbull.conduiteSaisie(t, app, idN)
            onVeuillez_enregistrer: liste_eleves.enrBullObligatoire = true
        }
    }

    Connections {
        target: classe3.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            rootbull.classeChoisie()
        }
    }

    Connections {
        target: choixPeriode.input
        ignoreUnknownSignals: true
        function onActivated(index) {
            rootbull.periodeChoisie()
        }
    }

    Component.onCompleted: bullSetValues()
}

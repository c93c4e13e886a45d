import QtQuick
import QtTest
import ".."

// The report-card page's "Actions", the annual averages and the conduct marks, in the real
// frame against the fake server: what is sent, and which card the answers reach.
TestCase {
    id: testCase

    name: "BulletinActions"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property var classes: [{ "id": "CLS-6A", "classe": "6EME A", "cycle": "SECONDAIRE" },
                                    { "id": "CLS-5B", "classe": "5EME B", "cycle": "SECONDAIRE" },
                                    { "id": "CLS-CM1", "classe": "CM1 A", "cycle": "PRIMAIRE" }]
    readonly property var trimestres: ["", "1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var eleves6A: ["6A-E1", "6A-E2", "6A-E3", "6A-E4", "6A-E5", "6A-E6"]
    readonly property string blame: "BLÂME POUR MAUVAISE CONDUITE"

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        desktop.clear()
        hote.repondreEnveloppe("periodeBulletin", trimestres)
        hote.repondreFixture("appEnseignantBulletins", "bulletins/cartes6A.json")
        hote.repondreEnveloppe("enrClotureMoy", "Verrouillage enregistré.")
        hote.repondreEnveloppe("enrBulletin", "Bulletin(s) enregistré(s).", { "idBull": [] })
        hote.repondreEnveloppe("rmvBulletin", "Bulletin(s) supprimé(s).")
        hote.repondreEnveloppe("enrNoteConduite", "Note de conduite enregistrée.")
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function ouvrir() {
        const page = hote.ouvrir("PageBulletin.qml", { "lstClasses": classes })
        tryVerify(() => page.classe3.input !== null && page.classe3.countSuggestions() === classes.length, 5000)
        tryVerify(() => page.choixPeriode.input !== null, 5000)
        return page
    }
    function choisir(champ, index) {
        champ.input.currentIndex = index
        champ.input.activated(index)
    }
    function choisirClasse(page, index) {
        const avant = hote.requetes("periodeBulletin").length
        choisir(page.classe3, index)
        hote.attendreRequetes("periodeBulletin", avant + 1)
        tryVerify(() => page.choixPeriode.countSuggestions() === trimestres.length, 5000)
    }
    // Class 6EME A, first trimester, cards loaded; the lock as asked.
    function charger(cloture) {
        const page = ouvrir()
        choisirClasse(page, 0)
        choisir(page.choixPeriode, 1)
        const avant = hote.requetes("appEnseignantBulletins").length
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("appEnseignantBulletins", avant + 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        tryVerify(() => !page.zone.chargementEnCours(), 5000)
        if (cloture !== undefined)
            page.btnDeClotureNotes3.cloture = cloture
        return page
    }
    function filtrer(page, texte) {
        const champ = page.liste_eleves.headerItem.filtre
        champ.text = texte
        champ.textEdited()
    }
    // The question asked before a deletion, and the conduct marks' wait.
    function confirmation(page) {
        return findChild(page, "confirmer_suppr")
    }
    function conduite(page) {
        return findChild(page, "conduite")
    }
    function ouvrirCarte(page, i) {
        page.zone.ouvrirCarte(i)
        compare(page.currentIndexEleve, i)
    }
    // The user picks an entry of the "Actions" menu; a disabled one cannot be picked.
    function action(page, i) {
        const entree = page.menu.itemAt(i)
        verify(entree.enabled, "entry " + entree.text + " enabled")
        entree.triggered()
    }
    // A stored conduct mark reloads the cards. A case that ends before that reload is out
    // would leave it to be sent by the closing page and counted in the next case.
    function attendreRechargement(page) {
        hote.attendreRequetes("appEnseignantBulletins", 2)
        tryVerify(() => page.replyNoteConduite === null && !page.zone.chargementEnCours(), 5000)
    }
    function carteDe(page, ideleve) {
        for (let i = 0; i < page.model_eleves.count; ++i)
            if (page.model_eleves.get(i).ideleve === ideleve)
                return page.model_eleves.get(i)
        return null
    }
    function stockeeDe(page, ideleve) {
        return page.liste_eleves.tmpmodel.find(c => c.ideleve === ideleve)
    }
    function bulletinsEnvoyes(rang) {
        const parties = hote.parties("enrBulletin", rang)
        compare(parties.map(p => p.name), ["bulletin", "storedb"])
        compare(parties[1].body, storedb)
        return JSON.parse(parties[0].body)
    }
    function entrees(ids) {
        return ids.map(id => id + "--x-x--https://ecole.test/cb/" + id + ".png")
    }
    function aujourdhui() {
        return Qt.formatDate(new Date(), "yyyy-MM-dd")
    }

    // --- Saving ---

    function test_savingFollowsTheLock_data() {
        return [
            { tag: "no lock", cloture: "", permis: false },
            { tag: "unlocked", cloture: "false", permis: false },
            { tag: "locked", cloture: "true", permis: true },
        ]
    }
    function test_savingFollowsTheLock(data) {
        const page = charger(data.cloture)
        compare(page.menu.itemAt(0).enabled, data.permis)
        compare(page.menu.itemAt(1).enabled, data.permis)
        compare(page.menu.itemAt(4).enabled, true, "the workbook is always offered")
    }

    function test_saveTheChosenCardThenAgain() {
        const page = charger("true")
        ouvrirCarte(page, 0)
        page.bullSelected.sanctionChanged(blame)
        page.bullSelected.veuillez_enregistrer()
        compare(page.enrBullObligatoire, true)

        hote.repondreEnveloppe("enrBulletin", "Bulletin enregistré.", { "idBull": entrees(["BUL-1"]) })
        hote.retenir("enrBulletin")
        action(page, 0)
        hote.attendreRetenues("enrBulletin", 1)
        compare(page.menu.itemAt(0).enabled, false, "held while its request is out")
        hote.relacher("enrBulletin")
        compare(hote.attendreMessage(), { "texte": "Bulletin enregistré.", "titre": "Info" })
        compare(page.menu.itemAt(0).enabled, true)
        const envoyes = bulletinsEnvoyes(0)
        compare(envoyes.length, 1)
        compare([envoyes[0].ideleve, envoyes[0].idBull, envoyes[0].sanction, envoyes[0].periode, envoyes[0].idClasse,
                 envoyes[0].nbre_classe, envoyes[0].idEtablissement, envoyes[0].anneeScolaire, envoyes[0].codebarre],
                ["6A-E1", "", blame, "1er TRIMESTRE", "CLS-6A", "6", ets, "2025-2026", ""])
        compare(Object.keys(envoyes[0]).length, 23)
        const carte = page.model_eleves.get(0)
        compare([carte.idBull, carte.codebarre, carte.from_table_bulletins], ["BUL-1", "https://ecole.test/cb/BUL-1.png", true])
        compare(stockeeDe(page, "6A-E1").idBull, "BUL-1")
        compare(page.enrBullObligatoire, false)

        // A second save sends the id and keeps id and barcode, whatever the reply says.
        hote.repondreEnveloppe("enrBulletin", "Bulletin enregistré.", { "idBull": entrees(["AUTRE"]) })
        action(page, 0)
        hote.attendreRequetes("enrBulletin", 2)
        hote.attendreMessage(2)
        compare(bulletinsEnvoyes(1)[0].idBull, "BUL-1")
        compare([page.model_eleves.get(0).idBull, page.model_eleves.get(0).codebarre], ["BUL-1", "https://ecole.test/cb/BUL-1.png"])
    }

    function test_saveTheChosenCardWithNoneChosen() {
        const page = charger("true")
        action(page, 0)
        compare(hote.attendreMessage(), { "texte": "Veuillez cliquer sur un élève svp.", "titre": "Info" })
        compare(hote.requetes("enrBulletin").length, 0)
    }

    function test_saveAllSendsTheCardsShown_data() {
        return [
            { tag: "whole list", filtre: "", eleves: eleves6A },
            { tag: "filtered", filtre: "traore", eleves: ["6A-E3"] },
            { tag: "nothing shown", filtre: "personne", eleves: [] },
        ]
    }
    function test_saveAllSendsTheCardsShown(data) {
        const page = charger("true")
        if (data.filtre !== "") {
            filtrer(page, data.filtre)
            tryCompare(page.model_eleves, "count", data.eleves.length, 5000)
        }
        action(page, 1)
        hote.attendreRequetes("enrBulletin", 1)
        compare(bulletinsEnvoyes(0).map(b => b.ideleve), data.eleves)
    }

    // The ids of a save reach the cards sent, wherever the filter put them.
    function test_aSaveAnsweredAfterAFilterEdit() {
        const page = charger("true")
        hote.repondreEnveloppe("enrBulletin", "Bulletins enregistrés.",
                               { "idBull": entrees(["I1", "I2", "I3", "I4", "I5", "I6"]) })
        hote.retenir("enrBulletin")
        action(page, 1)
        hote.attendreRetenues("enrBulletin", 1)
        filtrer(page, "traore")
        tryCompare(page.model_eleves, "count", 1, 5000)
        hote.relacher("enrBulletin")
        hote.attendreMessage()
        compare([page.model_eleves.get(0).ideleve, page.model_eleves.get(0).idBull], ["6A-E3", "I3"])
        filtrer(page, "")
        compare(page.model_eleves.count, 6)
        compare(carteDe(page, "6A-E1").idBull, "I1")
        compare(carteDe(page, "6A-E2").idBull, "B2", "a stored card keeps its id")
        compare(carteDe(page, "6A-E6").codebarre, "https://ecole.test/cb/I6.png")

        hote.repondreEnveloppe("enrBulletin", "Bulletins enregistrés.", { "idBull": [] })
        action(page, 1)
        hote.attendreRequetes("enrBulletin", 2)
        compare(bulletinsEnvoyes(1).map(b => b.idBull), ["I1", "B2", "I3", "I4", "I5", "I6"])
    }

    // The ids belong to the class and period they were saved for, not to the ones now chosen.
    function test_aSaveAnsweredAfterAnotherPeriodWasPicked() {
        const page = charger("true")
        hote.repondreEnveloppe("enrBulletin", "Bulletins enregistrés.",
                               { "idBull": entrees(["I1", "I2", "I3", "I4", "I5", "I6"]) })
        hote.retenir("enrBulletin")
        action(page, 1)
        hote.attendreRetenues("enrBulletin", 1)
        choisir(page.choixPeriode, 2)
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("appEnseignantBulletins", 2)
        tryCompare(page.model_eleves, "count", 6, 5000)
        hote.relacher("enrBulletin")
        compare(hote.attendreMessage().titre, "Info")
        compare(carteDe(page, "6A-E1").idBull, "")
        compare(carteDe(page, "6A-E1").from_table_bulletins, false)
    }

    // Each entry is held while its own request is out.
    function test_entriesAreHeldWhileTheirRequestIsOut_data() {
        return [
            { tag: "save all", entree: 1, endpoint: "enrBulletin" },
            { tag: "delete all", entree: 3, endpoint: "rmvBulletin", confirmer: true },
            { tag: "DSPS", entree: 4, endpoint: "appEnseignantDsps" },
        ]
    }
    function test_entriesAreHeldWhileTheirRequestIsOut(data) {
        const page = charger("true")
        ouvrirCarte(page, 1)
        hote.repondreErreur(data.endpoint, "Plus tard.")
        hote.retenir(data.endpoint)
        action(page, data.entree)
        if (data.confirmer) {
            tryCompare(confirmation(page), "opened", true, 5000)
            confirmation(page).yes()
            confirmation(page).close()
        }
        hote.attendreRetenues(data.endpoint, 1)
        compare(page.menu.itemAt(data.entree).enabled, false)
        hote.relacher(data.endpoint)
        compare(hote.attendreMessage(), { "texte": "Plus tard.", "titre": "Erreur" })
        tryCompare(page.menu.itemAt(data.entree), "enabled", true, 5000)
    }

    function test_idsThatSayTooLittle_data() {
        return [
            { tag: "short list", corps: { "action": "enrBulletin", "message": "ok", "idBull": entrees(["I1"]) }, ids: ["I1", "B2", "", ""] },
            { tag: "not a list", corps: { "action": "enrBulletin", "message": "ok", "idBull": "I1--x-x--cb" }, ids: ["", "B2", "", ""] },
            { tag: "entry without separator", corps: { "action": "enrBulletin", "message": "ok", "idBull": ["I1", "I2--x-x--c", "I3"] }, ids: ["", "B2", "", ""] },
            { tag: "not JSON", corps: "<html>502</html>", ids: ["", "B2", "", ""], erreur: true },
        ]
    }
    function test_idsThatSayTooLittle(data) {
        const page = charger("true")
        hote.repondre("enrBulletin", data.corps)
        action(page, 1)
        const message = hote.attendreMessage()
        compare(message.titre, data.erreur ? "Erreur" : "Info")
        compare([0, 1, 2, 3].map(i => page.model_eleves.get(i).idBull), data.ids)
    }

    // --- Deleting ---

    function test_deletingAsksFirst_data() {
        return [
            { tag: "chosen, yes", entree: 2, carte: 1, reponse: "oui", question: "Supprimer le bulletin de KONE Awa ?", idBull: "B2" },
            { tag: "chosen, no", entree: 2, carte: 1, reponse: "non", question: "Supprimer le bulletin de KONE Awa ?" },
            { tag: "all, yes", entree: 3, carte: 1, reponse: "oui", question: "Supprimer tous les bulletins de la classe pour cette période ?", idBull: "" },
        ]
    }
    function test_deletingAsksFirst(data) {
        const page = charger("true")
        ouvrirCarte(page, data.carte)
        compare(page.bullSelected.from_table_bulletins, true)
        action(page, data.entree)
        tryCompare(confirmation(page), "opened", true, 5000)
        compare(confirmation(page).text, data.question)
        compare(confirmation(page).title, "Confirmation")
        // What the user meant when asked is deleted, whatever is chosen by the answer.
        choisir(page.choixPeriode, 2)
        if (data.reponse === "oui")
            confirmation(page).yes()
        else
            confirmation(page).no()
        confirmation(page).close()
        if (data.idBull === undefined) {
            hote.sentinelle()
            compare(hote.requetes("rmvBulletin").length, 0)
            return
        }
        hote.attendreRequetes("rmvBulletin", 1)
        compare(hote.champs("rmvBulletin"), [["periode", "1er TRIMESTRE"], ["idBull", data.idBull], ["idClasse", "CLS-6A"],
                                             ["idEtablissement", ets], ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        compare(hote.attendreMessage(), { "texte": "Bulletin(s) supprimé(s).", "titre": "Info" })
    }

    // The deleting entries follow the card on display: after a stored secondary card, a primary
    // class shows the empty card, and nothing of a class never looked at can be deleted.
    function test_theDeletingEntriesFollowTheCardShown() {
        const page = charger("true")
        ouvrirCarte(page, 1)
        compare(page.bullSelected.from_table_bulletins, true)
        verify(page.menu.itemAt(2).enabled && page.menu.itemAt(3).enabled)
        choisirClasse(page, 2)
        tryCompare(page.bullSelected, "currentIndex", 2, 5000)
        compare(page.bullSelected.from_table_bulletins, false)
        mouseClick(findChild(page, "btnActions"))
        tryCompare(page.menu, "opened", true, 5000)
        for (const i of [2, 3]) {
            const entree = page.menu.itemAt(i)
            tryVerify(() => entree.width > 0, 5000)
            compare(entree.enabled, false, entree.text)
        }
        // A click on the disabled entry neither asks nor closes the menu.
        mouseClick(page.menu.itemAt(3))
        compare(confirmation(page).opened, false)
        compare(page.menu.opened, true)
        page.menu.close()
        tryCompare(page.menu, "visible", false, 5000)
    }

    // An empty id would delete every stored card of the class and period.
    function test_deletingTheChosenCardWithoutAnIdSendsNothing() {
        const page = charger("true")
        ouvrirCarte(page, 1)
        page.model_eleves.setProperty(1, "idBull", "")
        action(page, 2)
        compare(hote.attendreMessage().titre, "Info")
        compare(confirmation(page).opened, false)
        page.liste_eleves.currentIndex = -1
        action(page, 2)
        hote.attendreMessage(2)
        hote.sentinelle()
        compare(hote.requetes("rmvBulletin").length, 0)
    }

    // --- Annual averages ---

    function test_annualAveragesReachTheCardsSent() {
        const page = charger("false")
        ouvrirCarte(page, 0)
        filtrer(page, "k")
        tryCompare(page.model_eleves, "count", 2, 5000)
        hote.repondreEnveloppe("moyAnnuelleBulletin", ["11.25", "13.80"])
        hote.retenir("moyAnnuelleBulletin")
        page.moyAnnuelleBulletins()
        hote.attendreRetenues("moyAnnuelleBulletin", 1)
        compare(hote.champs("moyAnnuelleBulletin"),
                [["eleves", '[{"ideleve":"6A-E1"},{"ideleve":"6A-E2"}]'], ["idClasse", "CLS-6A"], ["anneeScolaire", "2025-2026"],
                 ["idEtablissement", ets], ["storedb", storedb]])
        filtrer(page, "")
        compare(page.model_eleves.count, 6)
        hote.relacher("moyAnnuelleBulletin")
        tryCompare(page, "enrBullObligatoire", true, 5000)
        compare(carteDe(page, "6A-E1").moyenne_annulle, "11.25")
        compare(carteDe(page, "6A-E2").moyenne_annulle, "13.80")
        compare(findChild(page.bullSelected.bullCollege, "libelleMoyAnnuelle").text, "11.25", "the card shown shows it")
    }

    function test_annualAveragesThatSayTooLittle_data() {
        return [
            { tag: "short", corps: { "action": "moyAnnuelleBulletin", "message": ["10.00"] }, moyennes: ["10.00", "", ""] },
            { tag: "not a list", corps: { "action": "moyAnnuelleBulletin", "message": "10.00" }, moyennes: ["", "", ""] },
            { tag: "not JSON", corps: "Fatal error", moyennes: ["", "", ""], erreur: true },
        ]
    }
    function test_annualAveragesThatSayTooLittle(data) {
        const page = charger("false")
        hote.repondre("moyAnnuelleBulletin", data.corps)
        page.moyAnnuelleBulletins()
        if (data.erreur)
            compare(hote.attendreMessage().titre, "Erreur")
        else
            tryCompare(page, "enrBullObligatoire", true, 5000)
        compare([0, 1, 2].map(i => page.model_eleves.get(i).moyenne_annulle), data.moyennes)
    }

    // --- Conduct marks ---

    function champsConduite(eleve, idconduite, note, obs, classe, periode) {
        return [["idconduite", idconduite], ["eleve", eleve], ["note", note], ["sur", "20"], ["coef", "1"],
                ["observation", obs], ["classe", classe], ["periode", periode], ["date", aujourdhui()],
                ["anneescolaire", "2025-2026"], ["etablissement", ets], ["storedb", storedb]]
    }

    function test_twoEntriesWithinTheWaitSendOneMark() {
        const page = charger("false")
        conduite(page).delaiConduite = 300
        ouvrirCarte(page, 0)
        page.bullSelected.moyenneConduiteChanged("12.00", "BIEN", "CND-6A-1")
        page.bullSelected.moyenneConduiteChanged("15.00", "BIEN", "CND-6A-1")
        compare(hote.requetes("enrNoteConduite").length, 0)
        hote.attendreRequetes("enrNoteConduite", 1)
        compare(hote.champs("enrNoteConduite"), champsConduite("6A-E1", "CND-6A-1", "15.00", "BIEN", "CLS-6A", "1er TRIMESTRE"))
        // The stored mark loads the cards again, quietly.
        hote.attendreRequetes("appEnseignantBulletins", 2)
        tryVerify(() => !page.zone.chargementEnCours(), 5000)
        compare(hote.requetes("enrNoteConduite").length, 1)
        compare(hote.messages.length, 0)
    }

    function test_aWaitingMarkKeepsItsCard() {
        const page = charger("false")
        conduite(page).delaiConduite = 300
        ouvrirCarte(page, 0)
        page.bullSelected.moyenneConduiteChanged("08.00", "INSUFFISANT", "CND-6A-1")
        ouvrirCarte(page, 2)
        page.bullSelected.moyenneConduiteChanged("13.00", "BIEN", "CND-6A-3")
        choisirClasse(page, 1)
        hote.attendreRequetes("enrNoteConduite", 2)
        const envois = [hote.champs("enrNoteConduite", 0), hote.champs("enrNoteConduite", 1)]
        envois.sort((a, b) => a[1][1] < b[1][1] ? -1 : 1)
        compare(envois[0], champsConduite("6A-E1", "CND-6A-1", "08.00", "INSUFFISANT", "CLS-6A", "1er TRIMESTRE"))
        compare(envois[1], champsConduite("6A-E3", "CND-6A-3", "13.00", "BIEN", "CLS-6A", "1er TRIMESTRE"))
        // Both marks' replies have been handled, and whatever they would load is out.
        const enCours = page.zone.echange.etat.enCours
        tryVerify(() => Object.keys(enCours).every(cle => !cle.startsWith("conduite:") || enCours[cle] === 0), 10000)
        hote.sentinelle()
        compare(hote.requetes("appEnseignantBulletins").length, 1, "another class is shown: nothing to reload")
    }

    function test_theFilterLeavesTheWaitAlone() {
        const page = charger("false")
        conduite(page).delaiConduite = 400
        ouvrirCarte(page, 0)
        page.bullSelected.moyenneConduiteChanged("14.00", "BIEN", "CND-6A-1")
        filtrer(page, "traore")
        tryCompare(page.model_eleves, "count", 1, 5000)
        filtrer(page, "")
        compare(page.model_eleves.count, 6)
        verify(conduite(page).conduiteEnAttente())
        hote.attendreRequetes("enrNoteConduite", 1)
        compare(hote.champs("enrNoteConduite")[1], ["eleve", "6A-E1"])
        attendreRechargement(page)
    }

    function test_aNewEntryCancelsTheMarkOut() {
        const page = charger("false")
        conduite(page).delaiConduite = 100
        ouvrirCarte(page, 0)
        hote.repondreUneFois("enrNoteConduite", hote.enveloppe("enrNoteConduite", "ok"), { "held": true })
        page.bullSelected.moyenneConduiteChanged("10.00", "PASSABLE", "CND-6A-1")
        hote.attendreRequetes("enrNoteConduite", 1)
        tryVerify(() => page.replyNoteConduite !== null, 5000)
        page.bullSelected.moyenneConduiteChanged("16.00", "TRES BIEN", "CND-6A-1")
        compare(hote.attendreMessage().titre, "Erreur - conduite")
        compare(page.replyNoteConduite, null)
        hote.attendreRequetes("enrNoteConduite", 2)
        compare(hote.champs("enrNoteConduite", 1)[2], ["note", "16.00"])
        attendreRechargement(page)
    }

    function test_aRefusedMarkIsShownUnderItsTitle() {
        const page = charger("false")
        conduite(page).delaiConduite = 50
        ouvrirCarte(page, 0)
        hote.repondreErreur("enrNoteConduite", "Note refusée.")
        page.bullSelected.moyenneConduiteChanged("10.00", "PASSABLE", "CND-6A-1")
        compare(hote.attendreMessage(), { "texte": "Note refusée.", "titre": "Erreur - conduite" })
        // The refusal is handled once the mark's request is over; a reload would be out by then.
        tryCompare(page, "replyNoteConduite", null, 5000)
        verify(!page.zone.chargementEnCours(), "a refused mark reloads nothing")
        hote.sentinelle()
        compare(hote.requetes("appEnseignantBulletins").length, 1)
    }

    // The mark typed in the card's conduct cell is stored and the cards load again while the
    // cell still has the focus: its rows go and come back without a word in the output.
    function test_aConductMarkTypedReloadsQuietly() {
        const page = charger("false")
        // Long enough that a busy machine never sends the mark between the two keys, as a
        // typist's pause would not.
        conduite(page).delaiConduite = 1500
        ouvrirCarte(page, 0)
        let cellule = null
        // The conduct row's cell is the one shown of the card's entry cells.
        const celluleMontree = (o) => {
            if (o.objectName === "saisieConduite" && o.visible && o.width > 0)
                return o
            for (let k = 0; k < o.children.length; ++k) {
                const c = celluleMontree(o.children[k])
                if (c)
                    return c
            }
            return null
        }
        tryVerify(() => (cellule = celluleMontree(page.bullSelected.bullCollege)) !== null, 5000, "conduct cell shown")
        // The card scrolls to the cell, as the user does.
        let vue = cellule.parent
        while (vue && vue.contentY === undefined)
            vue = vue.parent
        vue.contentY = Math.max(0, Math.min(cellule.mapToItem(vue.contentItem, 0, 0).y - 20, vue.contentHeight - vue.height))
        mouseClick(hote.immobile(cellule))
        tryCompare(cellule, "activeFocus", true, 5000)
        cellule.selectAll()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_6)
        hote.attendreRequetes("enrNoteConduite", 1)
        compare(hote.champs("enrNoteConduite")[2], ["note", "16.00"])
        attendreRechargement(page)
        tryCompare(page.model_eleves, "count", 6, 5000)
        compare(hote.messages.length, 0)
    }

    // Reloads put the changes not saved back over the server's values.
    function test_reloadsKeepWhatWasNotSaved_data() {
        return [
            { tag: "after a stored conduct mark", par: "conduite" },
            { tag: "after a lock change", par: "verrou" },
        ]
    }
    function test_reloadsKeepWhatWasNotSaved(data) {
        const page = charger("false")
        conduite(page).delaiConduite = 50
        ouvrirCarte(page, 1)
        page.bullSelected.sanctionChanged(blame)
        page.bullSelected.veuillez_enregistrer()
        ouvrirCarte(page, 0)
        if (data.par === "conduite") {
            page.bullSelected.moyenneConduiteChanged("17.00", "TRES BIEN", "CND-6A-1")
            hote.attendreRequetes("enrNoteConduite", 1)
        } else {
            mouseClick(page.btnDeClotureNotes3)
            hote.attendreRequetes("enrClotureMoy", 1)
        }
        hote.attendreRequetes("appEnseignantBulletins", 2)
        tryVerify(() => !page.zone.chargementEnCours(), 5000)
        compare(carteDe(page, "6A-E2").sanction, blame)
        compare(stockeeDe(page, "6A-E2").sanction, blame)
        compare(page.enrBullObligatoire, true)

        // "Recherche" is a fresh load.
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("appEnseignantBulletins", 3)
        tryVerify(() => !page.zone.chargementEnCours() && page.model_eleves.count === 6, 5000)
        compare(carteDe(page, "6A-E2").sanction, "")
    }

    // --- The class's workbook ---

    function test_theWorkbook_data() {
        return [
            { tag: "a workbook", fixture: "demo/appEnseignantDsps.xlsx", ouvert: true },
            { tag: "an HTML page", corps: "<html><body>Service indisponible</body></html>",
              message: "&lt;html&gt;&lt;body&gt;Service indisponible&lt;/body&gt;&lt;/html&gt;" },
            { tag: "a lower-case error", corps: "erreur : classe inconnue", message: "erreur : classe inconnue" },
        ]
    }
    function test_theWorkbook(data) {
        const page = charger("false")
        if (data.fixture)
            hote.repondreFixture("appEnseignantDsps", data.fixture)
        else
            hote.repondre("appEnseignantDsps", data.corps, { "contentType": "text/html" })
        action(page, 4)
        hote.attendreRequetes("appEnseignantDsps", 1)
        compare(hote.champs("appEnseignantDsps"), [["idClasse", "CLS-6A"], ["periode", "1er TRIMESTRE"],
                                                   ["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]])
        if (data.ouvert) {
            tryCompare(desktop.opened, "length", 1, 5000)
            const chemin = desktop.opened[0]
            verify(chemin.endsWith("/DSPS_2025-2026_1erTRIMESTRE_6EME A.xlsx"), chemin)
            verify(desktop.isFile(chemin))
            compare(hote.messages.length, 0)
        } else {
            compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
            compare(desktop.opened.length, 0)
        }
    }

    function test_noClassNoPeriod() {
        const page = ouvrir()
        page.appEnseignantDsps()
        page.moyAnnuelleBulletins()
        hote.attendreMessage(2)
        compare(hote.messages.map(m => [m.texte, m.titre]),
                [["Veuilliez choisir une classe et une période S.V.P.", "Erreur"],
                 ["Veuilliez choisir une classe et une période S.V.P.", "Erreur"]])
        compare(hote.requetes("appEnseignantDsps").length + hote.requetes("moyAnnuelleBulletin").length, 0)
    }
}

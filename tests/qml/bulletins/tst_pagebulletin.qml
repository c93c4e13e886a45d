import QtQuick
import QtTest
import ".."
import QVECOLE

// The report-card page in the real frame, logged in against the fake server: choosing a class
// and a period, loading the cards, the pupil list and its filter, the lock.
TestCase {
    id: testCase

    name: "PageBulletin"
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
    property var sessionDeDepart: null

    function initTestCase() {
        hote.demarrer()
        sessionDeDepart = SessionCourante.appOptions
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        SessionCourante.appOptions = sessionDeDepart
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreEnveloppe("periodeBulletin", trimestres)
        hote.repondreFixture("appEnseignantBulletins", "bulletins/cartes6A.json")
        hote.repondreEnveloppe("enrClotureMoy", "Verrouillage enregistré.")
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function ouvrir(liste) {
        const page = hote.ouvrir("PageBulletin.qml", { "lstClasses": liste === undefined ? classes : liste })
        tryVerify(() => page.classe3.input !== null && page.classe3.countSuggestions() === (liste === undefined ? classes : liste).length, 5000)
        tryVerify(() => page.choixPeriode.input !== null, 5000)
        return page
    }
    // The user picks a row of a list field.
    function choisir(champ, index) {
        champ.input.currentIndex = index
        champ.input.activated(index)
    }
    function choisirClasse(page, index, periodes) {
        const avant = hote.requetes("periodeBulletin").length
        choisir(page.classe3, index)
        hote.attendreRequetes("periodeBulletin", avant + 1)
        tryVerify(() => page.choixPeriode.countSuggestions() === (periodes || trimestres).length, 5000)
    }
    function charger(page, classe, periode) {
        choisirClasse(page, classe)
        choisir(page.choixPeriode, periode)
        const avant = hote.requetes("appEnseignantBulletins").length
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("appEnseignantBulletins", avant + 1)
        tryVerify(() => !page.zone.chargementEnCours(), 5000)
    }
    function filtrer(page, texte) {
        const champ = page.liste_eleves.headerItem.filtre
        champ.text = texte
        champ.textEdited()
    }
    function noms(page) {
        const n = []
        for (let i = 0; i < page.model_eleves.count; ++i)
            n.push(page.model_eleves.get(i).nom)
        return n
    }
    function ligne(page, i) {
        page.liste_eleves.positionViewAtIndex(i, 0)
        let trouvee = null
        tryVerify(() => {
            const enfants = page.liste_eleves.contentItem.children
            for (let k = 0; k < enfants.length; ++k)
                if (enfants[k].index === i && enfants[k].nom !== undefined) { trouvee = enfants[k]; return true }
            return false
        }, 5000)
        return trouvee
    }
    function cliquerEleve(page, i) {
        mouseClick(ligne(page, i))
    }
    function vue(page) {
        return page.bullSelected.currentIndex === 2 ? page.bullSelected.bullPrimaire : page.bullSelected.bullCollege
    }
    function texteIdentite(page, n) {
        return findChild(vue(page), "identite" + n).text
    }
    function avecType(type) {
        const user = Object.assign({}, sessionDeDepart.user, { "type_compte": type })
        SessionCourante.appOptions = Object.assign({}, sessionDeDepart, { "user": user })
    }

    // --- The main road ---

    function test_aClassAPeriodTheCardsAndTheLock() {
        const page = ouvrir()
        compare(page.classename, "6EME A")
        compare(page.cycle, "", "the field's first class is not the user's choice")
        compare(page.bullSelected.currentIndex, 1)
        compare(hote.requetes("periodeBulletin").length, 0)

        choisirClasse(page, 0)
        compare(hote.champs("periodeBulletin"), [["idClasse", "CLS-6A"], ["anneeScolaire", "2025-2026"],
                                                ["idEtablissement", ets], ["storedb", storedb]])
        compare(page.cycle, "SECONDAIRE")
        choisir(page.choixPeriode, 2)
        compare(page.periode, "2eme TRIMESTRE")
        mouseClick(findChild(page, "btnRecherche"))
        tryCompare(page.model_eleves, "count", 6, 10000)
        compare(hote.champs("appEnseignantBulletins"),
                [["idClasse", "CLS-6A"], ["periode", "2eme TRIMESTRE"], ["cycle", "SECONDAIRE"], ["anneeScolaire", "2025-2026"],
                 ["idEtablissement", ets], ["debut", "2026-01-05"], ["fin", "2026-03-27"], ["storedb", storedb]])
        compare(page.btnDeClotureNotes3.cloture, "false")
        compare(page.btnDeClotureNotes3.idCloture, "CLO-6A")
        compare(page.currentIndexEleve, -1)

        cliquerEleve(page, 1)
        compare(page.currentIndexEleve, 1)
        compare(texteIdentite(page, 0), "KONE")
        compare(texteIdentite(page, 5), "6EME A&nbsp; |&nbsp; EFFECTIF:6")
        compare(page.bullSelected.from_table_bulletins, true)
        compare(page.enrBullObligatoire, false, "a card shown with its remarks is no change")

        hote.repondreEnveloppe("enrClotureMoy", "Verrouillage enregistré.", {}, { "delay": 300 })
        mouseClick(page.btnDeClotureNotes3)
        compare(page.btnDeClotureNotes3.cloture, "true", "the button shows the new state at once")
        compare(page.btnDeClotureNotes3.enabled, false, "and is held while its request is out")
        compare(hote.attendreMessage(), { "texte": "Verrouillage enregistré.", "titre": "Info" })
        compare(hote.champs("enrClotureMoy"),
                [["id", "CLO-6A"], ["date", "2026-01-09 16:30:00"], ["classe", "CLS-6A"], ["matiere", ""], ["enseignant", ""],
                 ["periode", "2eme TRIMESTRE"], ["cloture", "true"], ["id", "CLO-6A"], ["idEts", ets],
                 ["anneescolaire", "2025-2026"], ["storedb", storedb]])
        // The lock's reply loads the cards again; the remembered row opens again.
        hote.attendreRequetes("appEnseignantBulletins", 2)
        tryCompare(page.btnDeClotureNotes3, "cloture", "false", 5000)
        compare(page.btnDeClotureNotes3.enabled, true)
        compare(page.currentIndexEleve, 1)
    }

    function test_rePickingTheClassStartsAgain() {
        const page = ouvrir()
        charger(page, 0, 1)
        cliquerEleve(page, 0)
        page.bullSelected.veuillez_enregistrer()
        compare(page.enrBullObligatoire, true)
        verify(page.liste_eleves.headerItem.enr.visible)
        compare(page.liste_eleves.headerItem.height, 72)

        choisir(page.classe3, 0)
        compare(page.model_eleves.count, 0)
        compare(page.liste_eleves.tmpmodel.length, 0)
        compare(page.choixPeriode.countSuggestions(), 0)
        compare(page.btnDeClotureNotes3.cloture, "")
        compare(page.enrBullObligatoire, false)
        compare(page.liste_eleves.headerItem.height, 42)
        compare(texteIdentite(page, 0), "NOM")
        compare(texteIdentite(page, 5), "CLASSE&nbsp; |&nbsp; NBRE")
        hote.attendreRequetes("periodeBulletin", 2)
        tryVerify(() => page.choixPeriode.countSuggestions() === 4, 5000)

        // Picking a period empties the list too, and asks nothing.
        charger(page, 0, 1)
        const requetes = hote.requetes("appEnseignantBulletins").length
        choisir(page.choixPeriode, 2)
        compare(page.model_eleves.count, 0)
        compare(page.btnDeClotureNotes3.cloture, "")
        hote.sentinelle()
        compare(hote.requetes("appEnseignantBulletins").length, requetes)
    }

    function test_beforeAnyPickTheLayoutFollowsTheFirstClass_data() {
        return [
            { tag: "secondary first", liste: classes, page: 1 },
            { tag: "primary first", liste: [classes[2], classes[0]], page: 2 },
            { tag: "nursery first", liste: [{ "id": "M1", "classe": "PS", "cycle": "MATERNELLE" }], page: 2 },
            { tag: "higher first", liste: [{ "id": "U1", "classe": "BTS 1", "cycle": "SUPERIEUR" }], page: 1 },
        ]
    }
    function test_beforeAnyPickTheLayoutFollowsTheFirstClass(data) {
        const page = ouvrir(data.liste)
        compare(page.bullSelected.currentIndex, data.page)
        compare(page.cycle, "")
        mouseClick(findChild(page, "btnRecherche"))
        compare(hote.attendreMessage(), { "texte": "Veuilliez choisir une classe et une période S.V.P.", "titre": "Erreur" })
        compare(hote.requetes("appEnseignantBulletins").length, 0)
    }

    function test_thePrimaryLayoutAndTheGroupAnswer() {
        const page = ouvrir()
        compare(page.isGoupeMatiere("SCIENCES"), true)
        choisirClasse(page, 2)
        compare(page.bullSelected.currentIndex, 2)
        compare(page.cycle, "PRIMAIRE")
        compare(page.isGoupeMatiere("LETTRES"), true)
        compare(page.isGoupeMatiere("FRANCAIS"), false)
        compare(page.moyAppreciation(12), "BIEN")
        page.lstClasses = []
        tryCompare(page.bullSelected, "currentIndex", 0, 5000)
        compare(page.isGoupeMatiere("SCIENCES"), undefined)
    }

    // Periods are dated by their place in the list; a trimester with no place has no dates.
    function test_periodDates_data() {
        return [
            { tag: "1er TRIMESTRE", periodes: trimestres, index: 1, debut: "2025-09-15", fin: "2025-12-19" },
            { tag: "3eme TRIMESTRE", periodes: trimestres, index: 3, debut: "2026-04-13", fin: "2026-06-30" },
            { tag: "a month", periodes: ["", "JANVIER", "FEVRIER"], index: 1, debut: "2025-09-15", fin: "2026-06-30" },
            { tag: "lower-case semester", periodes: ["", "1er semestre"], index: 1, debut: "2025-09-15", fin: "2025-12-19" },
            { tag: "trimester first", periodes: ["1er TRIMESTRE", "2eme TRIMESTRE"], index: 0, erreur: true },
            { tag: "past the year's periods", periodes: ["", "1", "2", "3", "4eme TRIMESTRE"], index: 4, erreur: true },
        ]
    }
    function test_periodDates(data) {
        hote.repondreEnveloppe("periodeBulletin", data.periodes)
        const page = ouvrir()
        choisirClasse(page, 0, data.periodes)
        choisir(page.choixPeriode, data.index)
        mouseClick(findChild(page, "btnRecherche"))
        if (data.erreur) {
            compare(hote.attendreMessage(), { "texte": "Période introuvable dans l'année scolaire.", "titre": "Erreur" })
            hote.sentinelle()
            compare(hote.requetes("appEnseignantBulletins").length, 0)
            return
        }
        const champs = hote.attendreRequetes("appEnseignantBulletins", 1)[0].fields
        compare(champs[5], { "name": "debut", "value": data.debut })
        compare(champs[6], { "name": "fin", "value": data.fin })
    }

    // --- The pupil list ---

    function test_theFilterKeepsTheShownCardAndItsEdits() {
        const page = ouvrir()
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        cliquerEleve(page, 0)
        compare(texteIdentite(page, 0), "KOUASSI")
        // An edit of the shown card, then the filter narrows and restores the list.
        const absence = findChild(vue(page), "absence")
        absence.text = "7"
        absence.textEdited()
        compare(page.model_eleves.get(0).absence, "7")

        filtrer(page, "ssi jean")
        tryCompare(page.model_eleves, "count", 1, 5000)
        compare(noms(page), ["KOUASSI"])
        compare(page.currentIndexEleve, 0, "the shown card's row stays current")
        compare(page.model_eleves.get(0).absence, "7")

        filtrer(page, "SSI JEAN")
        const minuterie = findChild(page, "timerflt")
        tryVerify(() => !minuterie.running, 5000)
        compare(noms(page), ["KOUASSI"])

        filtrer(page, "")
        compare(page.model_eleves.count, 6, "emptying the filter restores the list at once")
        compare(page.model_eleves.get(0).absence, "7")
        compare(page.currentIndexEleve, 0)

        // A card the filter leaves out is no longer the current one: nothing is current.
        filtrer(page, "traore")
        tryCompare(page.model_eleves, "count", 1, 5000)
        compare(page.currentIndexEleve, -1)
        compare(texteIdentite(page, 0), "NOM")
        page.bullSelected.absenceChanged("9")
        compare(page.model_eleves.get(0).absence, "2", "no edit reaches an unlisted card")
        filtrer(page, "")
        compare(page.model_eleves.get(0).absence, "7")
    }

    function test_theFilterOnNothingNarrowedRebuildsTheList() {
        const page = ouvrir()
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        filtrer(page, "")
        verify(page.timerflt.running)
        tryCompare(page.timerflt, "running", false, 5000)
        compare(page.model_eleves.count, 6)
    }

    function test_theRememberedRowOpensInTheNextLoad() {
        const page = ouvrir()
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        cliquerEleve(page, 4)
        compare(page.liste_eleves.precendentIndex, 4)

        hote.repondreFixture("appEnseignantBulletins", "bulletins/cartes5B.json")
        charger(page, 1, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        compare(page.currentIndexEleve, 4)
        compare(texteIdentite(page, 0), "ESSIS")
        compare(texteIdentite(page, 5), "5EME B&nbsp; |&nbsp; EFFECTIF:6")
        compare(page.btnDeClotureNotes3.cloture, "true")

        hote.repondreFixture("appEnseignantBulletins", "bulletins/cartes3C.json")
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 3, 5000)
        compare(page.currentIndexEleve, -1)
        compare(texteIdentite(page, 0), "NOM")
        compare(page.liste_eleves.precendentIndex, 4)
    }

    function test_aCardWithoutLinesIsNotRemembered() {
        const page = ouvrir()
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        cliquerEleve(page, 5)
        compare(page.currentIndexEleve, 5)
        compare(texteIdentite(page, 0), "BAMBA")
        compare(page.liste_eleves.precendentIndex, -1)
    }

    // Names go into the rich text of the list and the card as text.
    function test_namesAreShownAsWritten() {
        const page = ouvrir()
        charger(page, 0, 1)
        tryCompare(page.model_eleves, "count", 6, 5000)
        compare(ligne(page, 3).text, "N&#39;GUESSAN &amp; FILS &lt;Aya&gt;<br><small>M6A004</small>")
        cliquerEleve(page, 3)
        compare(texteIdentite(page, 0), "N&#39;GUESSAN &amp; FILS")
        compare(texteIdentite(page, 1), "&lt;Aya&gt;")
    }

    // --- The lock ---

    function test_theLockTogglesAndComesBackWhenRefused_data() {
        return [
            { tag: "empty, refused", avant: "", envoye: "true", reponse: "refus" },
            { tag: "false, refused", avant: "false", envoye: "true", reponse: "refus" },
            { tag: "true, refused", avant: "true", envoye: "false", reponse: "refus" },
            { tag: "true, transport failure", avant: "true", envoye: "false", reponse: "coupure" },
        ]
    }
    function test_theLockTogglesAndComesBackWhenRefused(data) {
        const page = ouvrir()
        choisirClasse(page, 0)
        choisir(page.choixPeriode, 1)
        page.btnDeClotureNotes3.cloture = data.avant
        if (data.reponse === "refus")
            hote.repondreErreur("enrClotureMoy", "Action non autorisée.", { "delay": 200 })
        else
            hote.repondre("enrClotureMoy", "", { "cut": "before" })
        mouseClick(page.btnDeClotureNotes3)
        compare(page.btnDeClotureNotes3.cloture, data.envoye)
        const message = hote.attendreMessage()
        compare(message.titre, "Erreur")
        if (data.reponse === "refus")
            compare(message.texte, "Action non autorisée.")
        compare(hote.champs("enrClotureMoy")[6], ["cloture", data.envoye])
        compare(page.btnDeClotureNotes3.cloture, data.avant, "nothing was locked: the button says so")
        compare(hote.requetes("appEnseignantBulletins").length, 0)
    }

    function test_theLockButtonFollowsTheAccount_data() {
        return [
            { tag: "ADMINISTRATEUR", type: "ADMINISTRATEUR", montre: true },
            { tag: "DIRECTEUR DES ETUDES", type: "DIRECTEUR DES ETUDES", montre: true },
            { tag: "EDUCATEUR", type: "EDUCATEUR", montre: true },
            { tag: "ENSEIGNANT", type: "ENSEIGNANT", montre: false },
            { tag: "ADMINISTRATEUR**", type: "ADMINISTRATEUR**", montre: false },
        ]
    }
    function test_theLockButtonFollowsTheAccount(data) {
        avecType(data.type)
        const page = ouvrir()
        compare(page.btnDeClotureNotes3.visible, data.montre)
        charger(page, 0, 1)
        tryCompare(page.btnDeClotureNotes3, "cloture", "false", 5000)
        compare(page.menu.itemAt(0).enabled, false)
        page.btnDeClotureNotes3.cloture = "true"
        compare(page.menu.itemAt(0).enabled, true, "the lock state still governs the saving entries")
    }

    // --- Replies that are no longer wanted, and replies that say too little ---

    function test_aReplacedPeriodReplyIsDropped() {
        const page = ouvrir()
        fakeServer.queueReplyText("quorvin/periodeBulletin", JSON.stringify(hote.enveloppe("periodeBulletin", ["", "ANCIEN"])), { "delay": 400 })
        const avant = hote.requetes("periodeBulletin").length
        choisir(page.classe3, 0)
        // The second leaves once the first has reached the server, so that the slow reply is
        // the first request's.
        hote.attendreRequetes("periodeBulletin", avant + 1)
        choisir(page.classe3, 1)
        hote.attendreRequetes("periodeBulletin", avant + 2)
        tryVerify(() => page.choixPeriode.countSuggestions() === 4, 5000)
        // The replaced request's reply comes back too, and is dropped.
        hote.attendreReponses("periodeBulletin", 2)
        compare(page.choixPeriode.countSuggestions(), 4)
        compare(page.choixPeriode.getSuggestion(1).option, "1er TRIMESTRE")
    }

    function test_aCardLoadReplacedByAPickIsDropped() {
        const page = ouvrir()
        choisirClasse(page, 0)
        choisir(page.choixPeriode, 1)
        hote.repondreUneFois("appEnseignantBulletins", fakeServer.fixtureText("bulletins/cartes6A.json"), { "held": true })
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRetenues("appEnseignantBulletins", 1)
        choisir(page.choixPeriode, 2)
        hote.relacher("appEnseignantBulletins")
        hote.attendreReponses("appEnseignantBulletins", 1)
        compare(page.model_eleves.count, 0)
        compare(page.btnDeClotureNotes3.cloture, "")
        compare(hote.messages.length, 0)
    }

    function test_repliesThatSayTooLittle_data() {
        const base = JSON.parse(fakeServer.fixtureText("bulletins/cartes6A.json"))
        const sansCloture = Object.assign({}, base)
        delete sansCloture.cloture_des_notes
        const lignesTexte = Object.assign({}, base, { "message": base.message.map(c => Object.assign({}, c, { "disciplines": "aucune" })) })
        return [
            { tag: "cards not a list", corps: { "action": "appEnseignantBulletins", "message": "Aucun bulletin" }, nombre: 0, erreur: true },
            { tag: "no lock record", corps: sansCloture, nombre: 6, cloture: "" },
            { tag: "subject lines not a list", corps: lignesTexte, nombre: 6, cloture: "false" },
        ]
    }
    function test_repliesThatSayTooLittle(data) {
        const page = ouvrir()
        hote.repondre("appEnseignantBulletins", data.corps)
        charger(page, 0, 1)
        if (data.erreur) {
            compare(hote.attendreMessage().titre, "Erreur")
        } else {
            tryCompare(page.model_eleves, "count", data.nombre, 5000)
            compare(page.btnDeClotureNotes3.cloture, data.cloture)
            cliquerEleve(page, 0)
            compare(texteIdentite(page, 0), "KOUASSI")
        }
        compare(page.model_eleves.count, data.nombre)
    }

    function test_aPeriodListThatIsNoList() {
        hote.repondreEnveloppe("periodeBulletin", "1er TRIMESTRE")
        const page = ouvrir()
        choisir(page.classe3, 0)
        compare(hote.attendreMessage().titre, "Erreur")
        compare(page.choixPeriode.countSuggestions(), 0)
    }
}

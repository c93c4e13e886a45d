import QtQuick
import QtTest
import ".."

// The fee schedule in the real frame: loading, refusals shown, typed amounts recorded and
// saved, "Vider" asking first and dropping the changes it hides.
TestCase {
    id: testCase

    name: "FraisPaiement"
    when: windowShown

    readonly property var cles: ["inscription", "scolarite", "examen", "annexe", "cantine", "transport", "tenue"]
    readonly property var statuts: ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]
    readonly property string bdLmf: '{"dossier":"lmf","base":"quorvin_lmf"}'

    HotePage {
        id: hote
        test: testCase
    }

    function initTestCase() {
        hote.demarrer()
        // Wide enough for the whole schedule, its save button included.
        hote.win.width = 1700
        hote.win.height = 900
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    // A test may end with a reply still out (a refused save): it is handled, and its message
    // shown, before the next test starts counting messages.
    function cleanup() {
        hote.fermer()
        hote.win.width = 1700
    }

    // A level of the schedule as the server sends it; kinds not given hold five empty amounts.
    function niveau(nom, montants) {
        const r = { "niveau": nom }
        for (const cle of cles)
            r[cle] = ((montants || {})[cle] || ["", "", "", "", ""]).map(p => ({ "prix": p, "id": cle }))
        return r
    }

    readonly property var sixieme: niveau("6EME", { "scolarite": ["100000", "80000", "", "120000", "95000"],
                                                    "inscription": ["25000", "25000", "25000", "25000", "25000"] })
    readonly property var cm2: niveau("CM2", { "cantine": ["45000", "45000", "", "", ""] })

    // The page with its schedule loaded from these pieces.
    function ouvrirCharge(pieces, nombre) {
        const page = hote.ouvrir("FraisPaiement.qml")
        hote.repondreListe("fraisPaiement", pieces)
        page.fraisDePaiement()
        tryCompare(page.mymodel, "count", nombre, 10000)
        hote.attendreRequetes("fraisPaiement", 1)
        return page
    }

    // A cell of the table once its row is made: the rows come after the model's count.
    function cellule(page, nom) {
        let trouve = null
        tryVerify(() => (trouve = findChild(page.table, nom)) !== null, 10000, nom)
        return trouve
    }
    function champ(page, ligne, cle, position) {
        return cellule(page, "montant_" + ligne + "_" + cle + "_" + position)
    }

    // Types into an amount field as the user does.
    function taper(champ, touches) {
        hote.win.requestActivate()
        tryVerify(() => hote.win.active, 5000)
        champ.forceActiveFocus()
        verify(champ.activeFocus)
        for (const t of touches) {
            if (Array.isArray(t))
                keyClick(t[0], t[1])
            else
                keyClick(t)
        }
    }

    function prix(page, ligne, cle, position) {
        return page.mymodel.get(ligne)[cle].get(position).prix
    }

    // The lines one kind of one level sends.
    function cinq(niveau, paiement, montants) {
        return statuts.map((s, i) => ({ "niveau": niveau, "statut": s, "paiement": paiement, "montant": montants[i] }))
    }

    // The message box the host closes by itself is gone, so that the page takes clicks again.
    function messageLu() {
        const m = hote.attendreMessage()
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        return m
    }

    function fraisEnvoyes(rang) {
        return JSON.parse(hote.champs("enrFraisPaiement", rang)[0][1])
    }

    function test_loadFillsTheTable() {
        const page = ouvrirCharge([[sixieme], [cm2, { "scolarite": [] }]], 2)
        compare(page.pagename, "PAGE-FRAIS_PAIEMENT")
        compare(hote.champs("fraisPaiement"), [["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"], ["anneeScolaire", "2025-2026"],
                                               ["idUser", "USR-DEMO-01"], ["storedb", bdLmf]])
        compare(page.mymodel.get(1).niveau, "CM2", "a row without level is dropped")
        compare(champ(page, 0, "scolarite", 3).text, "120000")
        compare(champ(page, 1, "cantine", 1).text, "45000")
        compare(champ(page, 1, "tenue", 4).text, "")
        compare(cellule(page, "niveau_1").text, "CM2")
        verify(page.btnVider.visible)
        compare(page.btnVider.text, "Vider")
        // Loading records no change.
        hote.repondreEnveloppe("enrFraisPaiement", "Rien à enregistrer.")
        mouseClick(page.btnEnregistrer)
        hote.attendreRequetes("enrFraisPaiement", 1)
        compare(hote.champs("enrFraisPaiement")[0], ["frais", "[]"])
    }

    // A level named with markup, as a hostile server may send it: the name shows as written, and
    // the picture it names is never fetched.
    function test_aLevelShowsAsWritten() {
        const nom = "<img src=\"" + fakeServer.baseAddress + "/p.png\">6EME"
        const page = ouvrirCharge([[niveau(nom)]], 1)
        const libelle = cellule(page, "niveau_0")
        compare(libelle.text, nom)
        compare(libelle.textFormat, Text.PlainText)
        waitForRendering(page)
        hote.sentinelle()
        compare(fakeServer.recordedRequests().map(r => r.path).filter(p => p.indexOf("p.png") >= 0), [])
    }

    // On a window narrower than the schedule the horizontal bar shows along the table's foot:
    // « ENREGISTRER » stands above it, whole, and takes its click.
    function test_theSaveButtonStaysClearOfTheBar() {
        hote.win.width = 1000
        const page = ouvrirCharge([[sixieme, cm2]], 2)
        const barre = findChild(page.table, "barreHorizontale")
        tryVerify(() => barre.visible && barre.height > 0, 10000, "the bar shows")
        const bouton = hote.immobile(page.btnEnregistrer)
        verify(bouton.mapToItem(null, 0, bouton.height).y <= barre.mapToItem(null, 0, 0).y,
               "the button ends above the bar")
        hote.repondreEnveloppe("enrFraisPaiement", "Rien à enregistrer.")
        mouseClick(bouton)
        hote.attendreRequetes("enrFraisPaiement", 1)
    }

    function test_theButtonFollowsTheLoad_data() {
        return [
            { tag: "empty list", pieces: [[]], lignes: 0, visible: false },
            { tag: "rows", pieces: [[niveau("CP1")]], lignes: 1, visible: true },
            { tag: "a message that is not a list", pieces: [{ "action": "fraisPaiement", "message": "Aucun tarif." }],
              lignes: 0, visible: false },
        ]
    }

    function test_theButtonFollowsTheLoad(data) {
        const page = hote.ouvrir("FraisPaiement.qml")
        verify(!page.btnVider.visible, "hidden when the page is made")
        hote.repondreListe("fraisPaiement", data.pieces)
        page.fraisDePaiement()
        hote.attendreRequetes("fraisPaiement", 1)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        compare(page.mymodel.count, data.lignes)
        compare(page.btnVider.visible, data.visible)
        compare(page.btnVider.text, data.lignes > 0 ? "Vider" : "Init.")
        compare(hote.messages, [])
    }

    function test_aRefusalInsideTheLoadIsShown() {
        // The reply is in place before the page's own load, which a slow machine may answer
        // before the reload below replaces it.
        hote.repondreListe("fraisPaiement", [[sixieme], { "action": "erreur", "message": "", "erreur": "Année scolaire close." }, [cm2]])
        const page = hote.ouvrir("FraisPaiement.qml")
        page.fraisDePaiement()
        compare(messageLu(), { "texte": "Année scolaire close.", "titre": "Erreur" })
        // The refusal is shown as it arrives; the piece after it may still be on its way.
        hote.attendreReponses("fraisPaiement", 1)
        compare(page.mymodel.count, 2)
        compare(page.mymodel.get(0).niveau, "6EME")
    }

    function test_typedAmountsAreSavedThenTheTableReloads() {
        const page = ouvrirCharge([[sixieme, cm2]], 2)
        taper(champ(page, 1, "scolarite", 0), [Qt.Key_1, Qt.Key_A, Qt.Key_5, Qt.Key_Minus, Qt.Key_0, Qt.Key_Period, Qt.Key_0,
                                               Qt.Key_Space, Qt.Key_0])
        compare(champ(page, 1, "scolarite", 0).text, "15000", "digits only")
        compare(prix(page, 1, "scolarite", 0), "15000")
        compare(page.table.currentIndex, 1)
        taper(champ(page, 0, "tenue", 2), [Qt.Key_7])
        taper(champ(page, 1, "scolarite", 4), [Qt.Key_9])

        hote.repondreEnveloppe("enrFraisPaiement", "Tarif enregistré.", {}, { "delay": 300 })
        hote.repondreListe("fraisPaiement", [[sixieme, cm2]])
        mouseClick(page.btnEnregistrer)
        tryVerify(() => !page.btnEnregistrer.enabled, 5000, "held while the save is out")
        compare(messageLu(), { "texte": "Tarif enregistré.", "titre": "Info" })
        compare(hote.champs("enrFraisPaiement").slice(1), [["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"],
                                                            ["anneeScolaire", "2025-2026"], ["storedb", bdLmf]])
        compare(fraisEnvoyes(),
                cinq("CM2", "SCOLARITE", ["15000", "", "", "", "9"]).concat(cinq("6EME", "TENUE", ["", "", "7", "", ""])))
        // The schedule comes back from the server, and nothing is pending any more.
        hote.attendreRequetes("fraisPaiement", 2)
        tryCompare(page.mymodel, "count", 2, 10000)
        tryVerify(() => page.btnEnregistrer.enabled, 10000)
        compare(prix(page, 1, "scolarite", 0), "")
        mouseClick(page.btnEnregistrer)
        hote.attendreRequetes("enrFraisPaiement", 2)
        compare(hote.champs("enrFraisPaiement", 1)[0], ["frais", "[]"])
    }

    function test_aClearedAmountIsSentEmpty() {
        const page = ouvrirCharge([[sixieme]], 1)
        const c = champ(page, 0, "scolarite", 1)
        taper(c, [[Qt.Key_A, Qt.ControlModifier], Qt.Key_Backspace])
        compare(c.text, "")
        compare(prix(page, 0, "scolarite", 1), "")
        hote.repondreErreur("enrFraisPaiement", "Session expirée.")
        mouseClick(page.btnEnregistrer)
        compare(messageLu(), { "texte": "Session expirée.", "titre": "Erreur" })
        const attendu = cinq("6EME", "SCOLARITE", ["100000", "", "", "120000", "95000"])
        compare(fraisEnvoyes(), attendu)
        // A refused save keeps the changes and the amounts typed.
        tryVerify(() => page.btnEnregistrer.enabled, 10000)
        mouseClick(page.btnEnregistrer)
        hote.attendreRequetes("enrFraisPaiement", 2)
        compare(fraisEnvoyes(1), attendu)
        compare(c.text, "")
    }

    function test_viderAsksFirstAndDropsTheChangesItHides() {
        const page = ouvrirCharge([[sixieme, cm2]], 2)
        taper(champ(page, 0, "examen", 0), [Qt.Key_5])
        // "Non": nothing is sent, the table and the change stay.
        mouseClick(page.btnVider)
        tryCompare(page.confirmer_init, "opened", true, 5000)
        compare(page.confirmer_init.title, "Confirmation")
        compare(page.confirmer_init.text,
                "<b>Souhaitez-vous réinitialiser le tarif ?</b><br>Les montants non enregistrés seront perdus.")
        page.confirmer_init.no()
        page.confirmer_init.close()
        tryCompare(page.confirmer_init, "visible", false, 5000)
        compare(hote.requetes("initFrais").length, 0)
        compare(page.mymodel.count, 2)
        compare(prix(page, 0, "examen", 0), "5")

        // "Oui": the table empties at once, then the server's initial schedule fills it.
        hote.repondreUneFois("initFrais", hote.corpsListe("initFrais", [[niveau("6EME"), niveau("CM2")]]), { "held": true })
        mouseClick(page.btnVider)
        tryCompare(page.confirmer_init, "opened", true, 5000)
        page.confirmer_init.yes()
        page.confirmer_init.close()
        tryCompare(page.confirmer_init, "visible", false, 5000)
        compare(page.mymodel.count, 0)
        compare(page.btnVider.text, "Init.")
        verify(page.btnVider.visible)
        hote.attendreRetenues("initFrais", 1)
        compare(hote.champs("initFrais"), hote.champs("fraisPaiement"))
        hote.relacher("initFrais")
        tryCompare(page.mymodel, "count", 2, 10000)
        compare(page.btnVider.text, "Vider")

        // A later save holds only what was typed after.
        taper(champ(page, 1, "transport", 3), [Qt.Key_8])
        hote.repondreEnveloppe("enrFraisPaiement", "Tarif enregistré.")
        hote.repondreListe("fraisPaiement", [[sixieme, cm2]])
        mouseClick(page.btnEnregistrer)
        messageLu()
        compare(fraisEnvoyes(), cinq("CM2", "TRANSPORT", ["", "", "", "8", ""]))
    }

    function test_initOnAnEmptyTableRunsAtOnce() {
        const page = ouvrirCharge([[sixieme]], 1)
        hote.repondreListe("initFrais", [[]])
        mouseClick(page.btnVider)
        tryCompare(page.confirmer_init, "opened", true, 5000)
        page.confirmer_init.yes()
        page.confirmer_init.close()
        tryCompare(page.confirmer_init, "visible", false, 5000)
        hote.attendreRequetes("initFrais", 1)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        compare(page.mymodel.count, 0)
        verify(page.btnVider.visible, "an initialisation neither shows nor hides the button")
        compare(page.btnVider.text, "Init.")
        mouseClick(page.btnVider)
        verify(!page.confirmer_init.opened, "no question for an empty table")
        hote.attendreRequetes("initFrais", 2)
    }

    function test_theTwoLoadsShareOneKey() {
        const page = hote.ouvrir("FraisPaiement.qml")
        // The schedule answers late; the initialisation asked after it answers first and wins.
        fakeServer.queueReplyText("quorvin/fraisPaiement", hote.corpsListe("fraisPaiement", [[sixieme, cm2]]), { "delay": 600 })
        hote.repondreListe("initFrais", [[niveau("CP1")]])
        page.fraisDePaiement()
        page.initFrais()
        tryCompare(page.mymodel, "count", 1, 10000)
        hote.attendreRequetes("fraisPaiement", 1)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        compare(page.mymodel.count, 1)
        compare(page.mymodel.get(0).niveau, "CP1")
    }
}

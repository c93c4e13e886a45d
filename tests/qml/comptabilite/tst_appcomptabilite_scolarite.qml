import QtQuick
import QtTest
import ".."
import QVECOLE

// The pupil fee list and the pupil panel of the accounting work area, in the real frame,
// against the fake server.
TestCase {
    id: testCase

    name: "AppComptabiliteScolarite"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    readonly property var contexte: [["anneeScolaire", "2025-2026"], ["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"],
                                     ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']]

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.reset()
        hote.messages = []
        hote.repondreFixture("appComptabiliteClasses", "comptabilite/appComptabiliteClasses.json")
        hote.repondreFixture("appComptabiliteEleves", "comptabilite/appComptabiliteEleves.json")
        hote.repondreFixture("appComptabiliteEleve", "comptabilite/appComptabiliteEleve.json")
    }
    function cleanup() {
        hote.fermer()
    }

    // Scrolls the drawer's page so that the item shows, then clicks it as a user would.
    function cliquer(page, item) {
        const f = findChild(page.drawer.contentItem, "defilementPaiement")
        const p = item.mapToItem(f.contentItem, 0, 0)
        f.contentY = Math.max(0, Math.min(p.y - 20, f.contentHeight - f.height))
        f.contentX = Math.max(0, Math.min(p.x - 20, f.contentWidth - f.width))
        mouseClick(item)
    }

    function ouvrir() {
        const page = hote.ouvrir("AppComptabilite.qml")
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 7, 10000)
        return page
    }

    // Selects the shown row of that pupil.
    function choisir(page, ideleve) {
        const vue = page.tableScolarite.sortFilterProxyModel
        for (let i = 0; i < vue.count; ++i) {
            if (vue.get(i).ideleve === ideleve) {
                page.tableScolarite.view.setCurrentIndex(i)
                return i
            }
        }
        fail("no shown row for " + ideleve)
    }

    function partiesEnvoyees(endpoint, rang) {
        return hote.parties(endpoint, rang).map(p => [p.name, p.body])
    }

    function test_startAsksForTheClassesAndTheList() {
        const page = ouvrir()
        compare(hote.champs("appComptabiliteClasses"), contexte)
        compare(hote.champs("appComptabiliteEleves"), [["params", ""], ["eleve", ""]].concat(contexte))
        compare(page.tableScolarite.nbr_inscrits, "3")
        compare(findChild(page, "nbr_inscrit").text, "3 INSCRITS")
        compare(page.fieldClasse.input.count, 7)
        compare(page.tableScolarite.view.currentIndex, -1)
        verify(!page.drawer.opened)
    }

    function test_editOpensTheRowsPupilFilled() {
        const page = ouvrir()
        choisir(page, "E2")
        page.tableScolarite.edit()
        tryCompare(page.drawer, "opened", true, 10000)
        compare(hote.champs("appComptabiliteEleve"), [["idEleve", "E2"], ["classe", "CM2 A"], ["matricule", ""]].concat(contexte))
        tryCompare(page.idElv, "text", "E2", 10000)
        compare([page.fieldMatricule.text, page.fieldNom.text, page.fieldPrenom.text, page.fieldTel.text],
                ["LMF-<2>", "YAO <b>", "Koffi & fils", "07 07 07 07"])
        compare(page.fieldSexe.currentText, "MASCULIN")
        compare(page.fieldStatut.currentText, "AFFECTE(E)")
        compare(page.fieldClasse.currentText, "CM2 A")
        compare(page.fieldRedouble.checked, true)
        compare(page.stackpages.nouveleleve, false)
        verify(!page.fieldNom.enabled && !page.fieldSexe.enabled && page.fieldStatut.enabled)
        verify(page.ui_formpaiement2.enabled)
        const f = page.ui_formpaiement2
        compare(f.fieldScolarite.reste.text, "RESTE : 40 000")
        compare([f.fieldScolarite.ligne(1).idInBD, f.fieldScolarite.ligne(2).montant], ["P2", "40000"])
        compare(findChild(f, "reductionScolarite").text, "20000")
    }

    // A pupil whose id the server sent too long to be held whole, or with more marks on a letter
    // than are kept: the row shows, but « Editer » sends nothing (the id it holds was changed
    // and would name another pupil, or none) and says why.
    function test_aPupilWhoseIdWasCutIsNeverAskedFor_data() {
        return [
            { tag: "too long", envoye: "7".repeat(4994) + "6789abcd", garde: "7".repeat(4096) + " […]" },
            { tag: "only marks taken off a letter", envoye: "E2" + "\u0301".repeat(40),
              garde: "E2" + "\u0301".repeat(30) + " […]" },
        ]
    }
    function test_aPupilWhoseIdWasCutIsNeverAskedFor(data) {
        hote.repondre("appComptabiliteEleves", fakeServer.fixtureText("comptabilite/appComptabiliteEleves.json")
                      .replace('"ideleve": "E2"', '"ideleve": "' + data.envoye + '"'))
        const page = ouvrir()
        choisir(page, data.garde)
        const t = page.tableScolarite
        mouseClick(hote.immobile(t.btnedit))
        const avis = hote.attendreMessage()
        compare(avis.titre, "Erreur")
        compare(avis.texte, "Une valeur reçue du serveur était trop longue et a été coupée : elle ne peut pas lui "
                            + "être renvoyée. Rien n'a été envoyé.")
        hote.sentinelle()
        compare(hote.requetes("appComptabiliteEleve").length, 0)
        // Another pupil opens as ever.
        choisir(page, "E1")
        mouseClick(hote.immobile(t.btnedit))
        hote.attendreRequetes("appComptabiliteEleve", 1)
        compare(hote.champs("appComptabiliteEleve")[0], ["idEleve", "E1"])
    }

    function test_enterInTheRegistrationNumberSearchesIt() {
        const page = ouvrir()
        page.drawer.ouvreDrawer(0)
        tryCompare(page.drawer, "opened", true, 10000)
        page.fieldMatricule.text = "LMF-<2>"
        page.fieldMatricule.input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        hote.attendreRequetes("appComptabiliteEleve", 1)
        compare(hote.champs("appComptabiliteEleve"), [["idEleve", ""], ["classe", ""], ["matricule", "LMF-<2>"]].concat(contexte))
        tryCompare(page.idElv, "text", "E2", 10000)
        // An unknown number leaves the page as it was and says why.
        hote.repondreErreur("appComptabiliteEleve", "Aucun élève ne porte ce matricule.")
        page.fieldMatricule.input.forceActiveFocus()
        keyClick(Qt.Key_Enter)
        compare(hote.attendreMessage(), { "texte": "Aucun élève ne porte ce matricule.", "titre": "Erreur" })
        compare(page.idElv.text, "E2")
    }

    function remplirNouveau(page) {
        page.drawer.ouvreDrawer(0)
        tryCompare(page.drawer, "opened", true, 10000)
        page.fieldMatricule.text = ""
        page.fieldNom.text = "Konan <i>"
        page.fieldPrenom.text = "Aïcha & Co"
        page.fieldSexe.text = "FEMININ"
        page.fieldTel.text = "05 05"
        page.fieldStatut.text = "PENSIONNAIRE"
        page.drawer.pagePaiement.choisirClasse("6ème A")
        page.fieldRedouble.checked = true
    }

    function test_quickRegistrationSendsItsPartsAndAdoptsTheNewId() {
        const page = ouvrir()
        remplirNouveau(page)
        verify(page.ui_formpaiement2.enabled, "a class enables the form before the save")
        hote.repondreEnveloppe("enrEleve", "Élève enregistré.", { "newID": "ELV-SERVEUR-1" }, { "delay": 200 })
        const recap = { "inscription_reinscription": { "paiements": [], "reste": "25000" },
                        "scolarite": { "paiements": [], "reste": 120000 } }
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", recap, { "reductions": { "CANTINE": "5000" } })
        // The list that follows brings the saved pupil back.
        hote.repondreEnveloppe("appComptabiliteEleve", {
            "ideleve": "ELV-SERVEUR-1", "nom": "Konan <i>", "prenom": "Aïcha & Co", "sexe": "FEMININ", "tel": "05 05",
            "statut": "PENSIONNAIRE", "classe": "6ème A", "redouble": true, "recap_paiement": recap,
            "reductions": { "CANTINE": "5000" } })
        fakeServer.clearRecords()
        cliquer(page, page.btnEnrElv)
        compare(page.btnEnrElv.enabled, false)
        const idFait = page.idElv.text
        verify(/^ELV.+U$/.test(idFait), idFait)
        // A second click while the first is out sends nothing more.
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("appComptabiliteRPaiementEleve", 1)
        compare(hote.requetes("enrEleve").length, 1)
        compare(partiesEnvoyees("enrEleve"), [
            ["photo", ""], ["matricule", ""], ["nom", "Konan <i>"], ["prenom", "Aïcha & Co"], ["sexe", "FEMININ"],
            ["datenaiss", ""], ["lieunaiss", ""], ["docnaiss", ""], ["sprefecture", ""], ["delivre_le", ""],
            ["delivre_a", ""], ["xfichiers", "[]"], ["fichiers", "[]"], ["parents", ""], ["tel", "05 05"],
            ["engagement", "OUI"], ["redoublant", "true"], ["classe", "CLS-6E-A"], ["statut", "PENSIONNAIRE"],
            ["handicap", ""], ["id", idFait]].concat(contexte))
        verify(hote.parties("enrEleve").every(p => p.fileName === null || p.fileName === undefined || p.fileName === ""))
        compare(page.idElv.text, "ELV-SERVEUR-1")
        compare(page.stackpages.nouveleleve, false)
        compare(hote.champs("appComptabiliteRPaiementEleve"),
                [["idEleve", "ELV-SERVEUR-1"], ["niveau", "6EME"], ["statut", "PENSIONNAIRE"]].concat(contexte))
        hote.attendreRequetes("appComptabiliteEleves", 1)
        compare(hote.champs("appComptabiliteEleves")[1], ["eleve", "ELV-SERVEUR-1"])
        tryCompare(page.ui_formpaiement2.fieldScolarite.reste, "text", "RESTE : 120 000", 10000)
        compare(findChild(page.ui_formpaiement2, "reductionCantine").text, "5000")
        tryCompare(page.btnEnrElv, "enabled", true, 10000)

        // Duplicate pupil: a second "Appliquer" updates the same pupil and reloads no list.
        hote.attendreRequetes("appComptabiliteEleve", 1)
        fakeServer.clearRecords()
        hote.repondreEnveloppe("enrEleve", "Élève mis à jour.", { "newID": "ELV-SERVEUR-1" })
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("appComptabiliteRPaiementEleve", 1)
        compare(hote.parties("enrEleve")[20].body, "ELV-SERVEUR-1")
        compare(hote.requetes("appComptabiliteEleves").length, 0)
        tryCompare(page.ui_formpaiement2.msg_serveur, "text", "Info: Élève mis à jour.", 5000)
    }

    function test_aReplyWithoutNewIdKeepsTheIdSent() {
        const page = ouvrir()
        remplirNouveau(page)
        hote.repondreEnveloppe("enrEleve", "Élève enregistré.")
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", {})
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("appComptabiliteRPaiementEleve", 1)
        const idFait = hote.parties("enrEleve")[20].body
        compare(hote.champs("appComptabiliteRPaiementEleve")[0], ["idEleve", idFait])
        hote.attendreRequetes("appComptabiliteEleves", 2)
        compare(hote.champs("appComptabiliteEleves")[1], ["eleve", idFait])
    }

    // A registration whose transfer failed once sent may have made the pupil: the drawer says
    // so, and the next click saves him again under the same id instead of making another; a
    // refusal made nobody, and the next click takes a new id.
    function test_aRegistrationWhoseOutcomeIsUnknownKeepsItsId_data() {
        return [
            { "tag": "cut before the reply", "options": { "cut": "before", "cutOnce": true }, "meme": true },
            { "tag": "HTTP 502", "corps": "<html>502</html>", "options": { "status": 502 }, "meme": true },
            { "tag": "refused", "corps": { "action": "erreur", "message": "", "erreur": "Classe pleine." }, "meme": false }
        ]
    }
    function test_aRegistrationWhoseOutcomeIsUnknownKeepsItsId(data) {
        const page = ouvrir()
        remplirNouveau(page)
        hote.repondre("enrEleve", data.corps || hote.enveloppe("enrEleve", "Élève enregistré."), data.options || {})
        fakeServer.clearRecords()
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("enrEleve", 1)
        tryCompare(page.btnEnrElv, "enabled", true, 10000)
        compare(page.ui_formpaiement2.msg_serveur.text, data.meme ? hote.issueSelon(data.options) : "Classe pleine.")
        compare(page.stackpages.nouveleleve, true)
        const premier = hote.parties("enrEleve", 0)[20].body
        hote.repondre("enrEleve", data.corps || hote.enveloppe("enrEleve", "Élève enregistré."), {})
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("enrEleve", 2)
        compare(hote.requetes("enrEleve").length, 2)
        compare(hote.parties("enrEleve", 1)[20].body === premier, data.meme)
    }

    function test_theChecksRefuseMissingFields_data() {
        return [
            { "tag": "blank name", "nom": "   ", "prenom": "A", "sexe": "FEMININ", "classe": "6ème A", "fautifs": ["fieldNom"] },
            { "tag": "no first names", "nom": "K", "prenom": "", "sexe": "MASCULIN", "classe": "CM2 A", "fautifs": ["fieldPrenom"] },
            { "tag": "sex and class missing", "nom": "K", "prenom": "A", "sexe": "", "classe": "", "fautifs": ["fieldSexe", "fieldClasse"] }
        ]
    }
    function test_theChecksRefuseMissingFields(data) {
        const page = ouvrir()
        page.drawer.ouvreDrawer(0)
        tryCompare(page.drawer, "opened", true, 10000)
        page.fieldNom.text = data.nom
        page.fieldPrenom.text = data.prenom
        page.fieldSexe.text = data.sexe
        page.drawer.pagePaiement.choisirClasse(data.classe)
        fakeServer.clearRecords()
        cliquer(page, page.btnEnrElv)
        const premier = page.idElv.text
        tryCompare(page.btnEnrElv, "enabled", true, 5000)
        compare(page.ui_formpaiement2.msg_serveur.text, "Veuillez renseigner correctement les champs.")
        verify(Qt.colorEqual(page.ui_formpaiement2.msg_serveur.color, "darkred"))
        for (const id of ["fieldNom", "fieldPrenom", "fieldSexe", "fieldClasse"])
            compare(page[id].indication, data.fautifs.indexOf(id) >= 0 ? "Champs obligatoire" : "", id)
        compare(hote.requetes("enrEleve").length, 0)
        // Each refused click on a new pupil makes a new id.
        cliquer(page, page.btnEnrElv)
        tryCompare(page.btnEnrElv, "enabled", true, 5000)
        verify(page.idElv.text !== premier)
    }

    // The pupil record names his class by its name alone: with two classes of that name,
    // « Appliquer » does not move him into the first of them on a guess; the user's choice goes.
    function test_aClassNameTwoClassesShareIsChosenByTheUser() {
        const classes = JSON.parse(fakeServer.fixtureText("comptabilite/appComptabiliteClasses.json"))
        classes.message.push({ "id": "CLS-CM2-A-BIS", "classe": "CM2 A", "cycle": "PRIMAIRE", "niveau": "CM2" })
        hote.repondre("appComptabiliteClasses", classes)
        const page = hote.ouvrir("AppComptabilite.qml")
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 8, 10000)
        choisir(page, "E2")
        page.tableScolarite.edit()
        tryCompare(page.drawer, "opened", true, 10000)
        tryCompare(page.idElv, "text", "E2", 10000)
        const avis = "« CM2 A » est proposé plusieurs fois : choisissez à nouveau."
        compare(page.fieldClasse.indication, avis)
        fakeServer.clearRecords()
        cliquer(page, page.btnEnrElv)
        tryCompare(page.btnEnrElv, "enabled", true, 5000)
        compare(page.ui_formpaiement2.msg_serveur.text, "Veuillez renseigner correctement les champs.")
        compare(page.fieldClasse.indication, avis)
        compare(hote.requetes("enrEleve").length, 0)
        choix.choisirRang(page.fieldClasse, 7)
        compare(page.fieldClasse.indication, "")
        cliquer(page, page.btnEnrElv)
        hote.attendreRequetes("enrEleve", 1)
        const parties = hote.parties("enrEleve", 0)
        compare(parties.filter(p => p.name === "classe").map(p => p.body), ["CLS-CM2-A-BIS"])
        compare(parties.filter(p => p.name === "id").map(p => p.body), ["E2"])
    }

    function test_theHeldPupilsRowIsTheShownOneUnderASearch() {
        const page = ouvrir()
        choisir(page, "E3")
        page.tableScolarite.edit()
        hote.attendreRequetes("appComptabiliteEleve", 1)
        // The server says it holds E2 (the record's id), then the list reloads under a search.
        tryCompare(page.idElv, "text", "E2", 10000)
        page.tableScolarite.filtre = "YAO"
        tryCompare(page.tableScolarite.sortFilterProxyModel, "count", 1, 5000)
        fakeServer.clearRecords()
        page.lstEleves([], false)
        hote.attendreRequetes("appComptabiliteEleve", 1)
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryCompare(page.tableScolarite.view, "currentIndex", 0, 5000)
        compare(findChild(page, "pageScolarite").ligneChoisie().ideleve, "E2")
        compare(hote.champs("appComptabiliteEleves")[1], ["eleve", "E2"])
        // Asked once per reload, after the last piece.
        hote.sentinelle()
        compare(hote.requetes("appComptabiliteEleve").length, 1)
        // Hidden by the search: no row is selected.
        page.tableScolarite.filtre = "TRAORÉ"
        tryCompare(page.tableScolarite.sortFilterProxyModel, "count", 1, 5000)
        page.lstEleves([], false)
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryCompare(page.tableScolarite.view, "currentIndex", -1, 5000)
        page.tableScolarite.filtre = ""
    }

    // A reload with a pupil held asks for the pupil beside the list, without waiting for it;
    // what comes back for the pupil reaches the panel, or the message box, only once the list
    // is in, and not at all when the list fails.
    function test_theHeldPupilComesAfterTheList_data() {
        return [
            { "tag": "pupil first", "eleveDabord": true, "listeRefusee": false, "eleveRefuse": false },
            { "tag": "pupil last", "eleveDabord": false, "listeRefusee": false, "eleveRefuse": false },
            { "tag": "pupil refused first", "eleveDabord": true, "listeRefusee": false, "eleveRefuse": true },
            { "tag": "pupil refused last", "eleveDabord": false, "listeRefusee": false, "eleveRefuse": true },
            { "tag": "list refused, pupil first", "eleveDabord": true, "listeRefusee": true, "eleveRefuse": false },
            { "tag": "list refused, pupil last", "eleveDabord": false, "listeRefusee": true, "eleveRefuse": false }
        ]
    }
    function test_theHeldPupilComesAfterTheList(data) {
        const page = ouvrir()
        choisir(page, "E2")
        page.tableScolarite.edit()
        tryCompare(page.fieldNom, "text", "YAO <b>", 10000)
        hote.attendreReponses("appComptabiliteEleve", 1)
        const record = JSON.parse(fakeServer.fixtureText("comptabilite/appComptabiliteEleve.json"))
        record.message.nom = "YAO KOUAME"
        if (data.eleveRefuse)
            hote.repondreErreur("appComptabiliteEleve", "Élève introuvable.")
        else
            hote.repondre("appComptabiliteEleve", record)
        if (data.listeRefusee)
            hote.repondreErreur("appComptabiliteEleves", "Année scolaire close.")
        fakeServer.clearRecords()
        hote.retenir("appComptabiliteEleves")
        if (!data.eleveDabord)
            hote.retenir("appComptabiliteEleve")
        page.lstEleves([], false)

        // The list is held at the server: the pupil was asked for all the same.
        hote.attendreRetenues("appComptabiliteEleves", 1)
        hote.attendreRequetes("appComptabiliteEleve", 1)
        compare(hote.champs("appComptabiliteEleve"), [["idEleve", "E2"], ["classe", "CM2 A"], ["matricule", ""]].concat(contexte))
        if (data.eleveDabord)
            tryVerify(() => !page.zone.echange.occupe("eleve"), 10000, "the pupil's reply handled")
        compare(page.fieldNom.text, "YAO <b>")
        compare(hote.messages.length, 0)

        hote.relacher("appComptabiliteEleves")
        if (!data.eleveDabord) {
            tryVerify(() => !page.zone.echange.occupe("eleves"), 10000, "the list's reply handled")
            compare(page.fieldNom.text, "YAO <b>")
            hote.relacher("appComptabiliteEleve")
        }
        hote.attendreReponses("appComptabiliteEleve", 1)
        const attendus = data.listeRefusee ? [{ "texte": "Année scolaire close.", "titre": "Erreur" }]
                                           : data.eleveRefuse ? [{ "texte": "Élève introuvable.", "titre": "Erreur" }] : []
        if (attendus.length > 0)
            hote.attendreMessage()
        compare(hote.messages, attendus)
        compare(page.fieldNom.text, data.listeRefusee || data.eleveRefuse ? "YAO <b>" : "YAO KOUAME")
        compare(page.tableScolarite.model.count, data.listeRefusee ? 0 : 3)
        if (!data.listeRefusee)
            compare(findChild(page, "pageScolarite").ligneChoisie().ideleve, "E2")
        compare(hote.requetes("appComptabiliteEleve").length, 1)
    }

    // The area closed while its list loads: the pupil asked for beside it is not heard of,
    // even when the server refuses it.
    function test_aClosedAreaDropsItsHeldPupil() {
        const page = ouvrir()
        choisir(page, "E2")
        page.tableScolarite.edit()
        tryCompare(page.fieldNom, "text", "YAO <b>", 10000)
        hote.attendreReponses("appComptabiliteEleve", 1)
        hote.repondreErreur("appComptabiliteEleve", "Élève introuvable.")
        hote.retenir("appComptabiliteEleves")
        hote.retenir("appComptabiliteEleve")
        page.lstEleves([], false)
        hote.attendreRetenues("appComptabiliteEleves", 1)
        hote.attendreRetenues("appComptabiliteEleve", 1)
        hote.cadre.ui_loader.clear()
        hote.relacher()
        tryVerify(() => !hote.objet("en_attente").running, 10000, "the replies handled")
        hote.sentinelle()
        compare(hote.messages, [])
    }

    function test_aReloadReplacesTheOneStillOut() {
        const page = ouvrir()
        fakeServer.queueReplyText("quorvin/appComptabiliteEleves", fakeServer.fixtureText("comptabilite/appComptabiliteEleves.json"),
                                  { "delay": 400 })
        page.lstEleves([], false)
        page.lstEleves([], false)
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        // The replaced request's reply comes back too, and is dropped.
        hote.attendreReponses("appComptabiliteEleves", 2)
        compare(page.tableScolarite.model.count, 3)
    }

    function test_aRefusedListShowsItsError() {
        hote.repondreErreur("appComptabiliteEleves", "Année scolaire close.")
        const page = hote.ouvrir("AppComptabilite.qml")
        compare(hote.attendreMessage(), { "texte": "Année scolaire close.", "titre": "Erreur" })
        compare(page.tableScolarite.model.count, 0)
    }

    function test_deletionAsksFirstAndEmptiesThePanelItHeld() {
        const page = ouvrir()
        hote.repondreEnveloppe("rmvEleve", "L'élève a été supprimé.")
        choisir(page, "E1")
        findChild(page, "pageScolarite").supprimerChoisi()
        tryCompare(page.confirmer_suppr_eleve, "opened", true, 5000)
        page.confirmer_suppr_eleve.no()
        page.confirmer_suppr_eleve.close()
        hote.sentinelle()
        compare(hote.requetes("rmvEleve").length, 0)

        // The pupil held in the panel is deleted: the panel lets it go.
        choisir(page, "E2")
        page.tableScolarite.edit()
        tryCompare(page.idElv, "text", "E2", 10000)
        page.drawer.close()
        tryCompare(page.drawer, "visible", false, 5000)
        choisir(page, "E2")
        findChild(page, "pageScolarite").supprimerChoisi()
        tryCompare(page.confirmer_suppr_eleve, "opened", true, 5000)
        choisir(page, "E3")
        fakeServer.clearRecords()
        page.confirmer_suppr_eleve.yes()
        compare(hote.attendreMessage(), { "texte": "L'élève a été supprimé.", "titre": "Info" })
        compare(hote.champs("rmvEleve"), [["id_eleve", "E2"], ["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"],
                                          ["anneeScolaire", "2025-2026"], ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']])
        compare(page.idElv.text, "")
        hote.attendreRequetes("appComptabiliteEleves", 1)
        compare(hote.champs("appComptabiliteEleves")[1], ["eleve", ""])
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        hote.sentinelle()
        compare(hote.requetes("appComptabiliteEleve").length, 0)
    }

    function test_theDeleteButtonPerAccountType_data() {
        return [
            { "tag": "administrator", "type": "ADMINISTRATEUR", "visible": true },
            { "tag": "super user", "type": "SUPER-UTILISATEUR", "visible": false },
            { "tag": "lower case", "type": "administrateur", "visible": false },
            { "tag": "accountant", "type": "COMPTABLE", "visible": false }
        ]
    }
    function test_theDeleteButtonPerAccountType(data) {
        const options = JSON.parse(JSON.stringify(SessionCourante.appOptions))
        const avant = options.user.type_compte
        options.user.type_compte = data.type
        SessionCourante.appOptions = options
        const page = ouvrir()
        choisir(page, "E1")
        compare(page.tableScolarite.btnsupp.visible, data.visible)
        options.user.type_compte = avant
        SessionCourante.appOptions = options
    }

    function test_thePrint_data() {
        return [
            { "tag": "every row", "filtre": "", "lignes": 3 },
            { "tag": "the rows shown", "filtre": "YAO", "lignes": 1 },
            { "tag": "no row shown", "filtre": "personne", "lignes": 0 }
        ]
    }
    function test_thePrint(data) {
        const page = ouvrir()
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        page.tableScolarite.filtre = data.filtre
        tryCompare(page.tableScolarite.sortFilterProxyModel, "count", data.lignes, 5000)
        fakeServer.clearRecords()
        findChild(page, "pageScolarite").imprimerScolarite()
        if (data.lignes === 0) {
            hote.sentinelle()
            compare(hote.requetes("toPrint").length, 0)
            return
        }
        hote.attendreRequetes("toPrint", 1)
        const parties = hote.parties("toPrint")
        const html = parties.find(p => p.name === "html").body
        compare(html.split("break-inside:avoid;").length - 1, data.lignes)
        verify(html.indexOf("YAO &lt;b&gt; Koffi &amp; fils<br><small>LMF-&lt;2&gt;</small>") > 0)
        verify(html.indexOf("3 INSCRITS") > 0)
        verify(html.indexOf("margin-bottom:2px;") > 0 && html.indexOf("margin-bottom:5px;") < 0)
        verify(html.indexOf("style=\"font-weight:600; font-size:11px;\"") > 0)
        verify(html.indexOf("Secrétariat +225 27 22 44 10 10 - Direction +225 07 07 10 10 10</span>") > 0)
        verify((html.indexOf("KONÉ") > 0) === (data.lignes === 3))
        const params = JSON.parse(parties.find(p => p.name === "params").body)
        compare(params.keymodule, "compta_scolarite")
        compare(params.filename, "RECAP SCOLARITE 2025-2026")
        compare([params.format, params.orientation, params.w, params.h, params.pageSize],
                ["Pdf", "Portrait", 793, 1100, "A4"])
        page.tableScolarite.filtre = ""
        tryVerify(() => hote.cadre === null || true)
    }

    function test_theCountLabel_data() {
        return [
            { "tag": "absent", "piece": {}, "attendu": "3" },
            { "tag": "empty", "piece": { "nbr_inscrits": "" }, "attendu": "3" },
            { "tag": "the number 0", "piece": { "nbr_inscrits": 0 }, "attendu": "3" },
            { "tag": "a number", "piece": { "nbr_inscrits": 41 }, "attendu": "41" }
        ]
    }
    function test_theCountLabel(data) {
        const page = ouvrir()
        compare(page.tableScolarite.nbr_inscrits, "3")
        hote.repondreListe("appComptabiliteEleves",
                           [Object.assign({ "action": "appComptabiliteEleves", "message": [{ "colonnes": "[]", "nom": "SANS ID" }] }, data.piece)])
        page.lstEleves([], false)
        tryCompare(page.tableScolarite.model, "count", 1, 10000)
        compare(page.tableScolarite.nbr_inscrits, data.attendu)
        compare(findChild(page, "nbr_inscrit").text, data.attendu + " INSCRITS")
    }

    // The count label shows at every width, smaller below 400 px.
    function test_theCountLabelAtEveryWidth_data() {
        return [
            { "tag": "narrow", "largeur": 380, "taille": 11 },
            { "tag": "wide", "largeur": 1200, "taille": 13 }
        ]
    }
    function test_theCountLabelAtEveryWidth(data) {
        const page = ouvrir()
        const libelle = findChild(page, "nbr_inscrit")
        page.width = data.largeur
        const pageScolarite = findChild(page, "pageScolarite")
        tryVerify(() => pageScolarite.width > 0 && (pageScolarite.width < 400) === (data.largeur < 400), 5000,
                  "page at " + data.largeur)
        verify(libelle.visible)
        compare(libelle.text, "3 INSCRITS")
        compare(libelle.font.pixelSize, data.taille)
        verify(libelle.width > 0 && libelle.height > 0)
    }

    function test_theFilterTimerPerPage_data() {
        return [
            { "tag": "Scolarité reloads the fee list", "page": 0, "requetes": 1 },
            { "tag": "Salaire loads nothing", "page": 1, "requetes": 0 },
            { "tag": "Statistiques loads nothing", "page": 2, "requetes": 0 }
        ]
    }
    function test_theFilterTimerPerPage(data) {
        const page = ouvrir()
        page.swipeView.currentIndex = data.page
        fakeServer.clearRecords()
        page.timerflt.restart()
        tryCompare(page.timerflt, "running", false, 5000)
        hote.sentinelle()
        compare(hote.requetes("appComptabiliteEleves").length, data.requetes)
    }
}

import QtQuick
import QtTest
import ".."
import QVECOLE

// The payment drawer of the accounting work area: instalments, reductions, the recap and the
// receipt, with the bodies the fake server received.
TestCase {
    id: testCase

    name: "FormPaiement2"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string db: '{"dossier":"lmf","base":"quorvin_lmf"}'

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.reset()
        hote.messages = []
        desktop.clear()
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

    // The page with pupil E2 open in the drawer (its record: scolarite P2, P3, balance 40 000).
    function ouvrirEleve() {
        const page = hote.ouvrir("AppComptabilite.qml")
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 7, 10000)
        page.editRowEleve(0, "E2", "CM2 A", "")
        tryCompare(page.idElv, "text", "E2", 10000)
        tryCompare(page.drawer, "opened", true, 10000)
        fakeServer.clearRecords()
        return page
    }

    function zone(page, nom) {
        return page.ui_formpaiement2[nom]
    }

    function test_aNewInstalmentAndACorrectedOne() {
        const page = ouvrirEleve()
        const sco = zone(page, "fieldScolarite")
        const l3 = sco.ligne(3)
        verify(l3.visible, "one empty line after the saved ones while something is due")
        verify(!sco.ligne(4).visible)
        l3.montant = "40000"
        l3.ladate = "15/11/2025"
        hote.repondreEnveloppe("paiement", "Paiement enregistré.", { "action": "enrPaiementEleve", "numRes": "R12" })
        cliquer(page, l3.btnEnr)
        hote.attendreRequetes("paiement", 1)
        compare(hote.champs("paiement"), [
            ["datepaiement", "2025-11-15"], ["payer", "SCOLARITE"], ["somme_verse", "40000"], ["modalites", "[]"],
            ["idEleve", "E2"], ["id", ""], ["idEtablissement", ets], ["nomEtablissement", page.zone.nomEtablissement()],
            ["anneeScolaire", "2025-2026"], ["storedb", db]])
        verify(page.zone.nomEtablissement() !== "")
        // The success reloads the list, which brings the pupil back.
        hote.attendreRequetes("appComptabiliteEleves", 1)
        hote.attendreRequetes("appComptabiliteEleve", 1)

        // A saved line sends its id back.
        tryCompare(sco.ligne(1), "idInBD", "P2", 10000)
        fakeServer.clearRecords()
        sco.ligne(1).montant = "45000"
        cliquer(page, sco.ligne(1).btnEnr)
        hote.attendreRequetes("paiement", 1)
        compare(hote.champs("paiement")[5], ["id", "P2"])
        compare(hote.champs("paiement")[2], ["somme_verse", "45000"])
    }

    function test_anInvalidDateSendsNothing_data() {
        return [
            { "tag": "empty", "date": "" },
            { "tag": "one-digit day shifted", "date": "50/9" },
            { "tag": "no such day", "date": "31/02/2026" }
        ]
    }
    function test_anInvalidDateSendsNothing(data) {
        const page = ouvrirEleve()
        const l = zone(page, "fieldDrtExamen").ligne(1)
        l.montant = "10000"
        l.ladate = data.date
        cliquer(page, l.btnEnr)
        tryCompare(page.ui_formpaiement2.msg_serveur, "text",
                   "DROIT D'EXAMEN: Veuillez renseigner correctement la date(Date incorrecte).", 5000)
        verify(Qt.colorEqual(page.ui_formpaiement2.msg_serveur.color, "darkred"))
        compare(hote.requetes("paiement").length, 0)
        verify(l.btnEnr.enabled, "the line may be saved again once the date is right")
    }

    function test_aPaymentForNobodySendsNothing() {
        const page = hote.ouvrir("AppComptabilite.qml")
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 7, 10000)
        page.drawer.ouvreDrawer(0)
        page.drawer.pagePaiement.choisirClasse("6ème A")
        verify(page.ui_formpaiement2.enabled)
        fakeServer.clearRecords()
        const l = zone(page, "fieldInscription").ligne(1)
        l.montant = "25000"
        cliquer(page, l.btnEnr)
        tryCompare(page.ui_formpaiement2.msg_serveur, "text", "Veuillez d'abord enregistrer l'élève.", 5000)
        verify(Qt.colorEqual(page.ui_formpaiement2.msg_serveur.color, "darkred"))
        findChild(page.ui_formpaiement2, "reductionScolarite").text = "1000"
        cliquer(page, page.ui_formpaiement2.zoneReduction.btnReduction)
        hote.sentinelle()
        compare(hote.requetes("paiement").length + hote.requetes("reduction").length, 0)
        verify(page.btnEnrElv.enabled)
        verify(l.btnEnr.enabled)
    }

    function test_aDoubleClickRecordsOnce() {
        const page = ouvrirEleve()
        const l = zone(page, "fieldFrsAnnexe").ligne(1)
        l.montant = "15000"
        hote.repondreEnveloppe("paiement", "Paiement enregistré.", { "action": "enrPaiementEleve" }, { "delay": 300 })
        // The pupil comes back late: a click between the success and the refill sends nothing.
        hote.repondreUneFois("appComptabiliteEleves", fakeServer.fixtureText("comptabilite/appComptabiliteEleves.json"), { "held": true })
        hote.repondreFixture("appComptabiliteEleve", "comptabilite/appComptabiliteEleve.json", { "delay": 800 })
        cliquer(page, l.btnEnr)
        cliquer(page, l.btnEnr)
        tryCompare(page.ui_formpaiement2.msg_serveur, "text", "Info: Paiement enregistré.", 5000)
        verify(!l.btnEnr.enabled)
        cliquer(page, l.btnEnr)
        hote.relacher("appComptabiliteEleves")
        hote.attendreRequetes("appComptabiliteEleve", 1)
        tryVerify(() => l.btnEnr.enabled === false && l.montant === "", 10000)
        compare(hote.requetes("paiement").length, 1)
    }

    function test_aRefusedPaymentFreesTheLine() {
        const page = ouvrirEleve()
        const l = zone(page, "fieldFrsAnnexe").ligne(1)
        l.montant = "15000"
        hote.repondreErreur("paiement", "Montant supérieur au reste.")
        cliquer(page, l.btnEnr)
        tryCompare(page.ui_formpaiement2.msg_serveur, "text", "Montant supérieur au reste.", 5000)
        verify(l.btnEnr.enabled)
        compare(l.montant, "15000")
    }

    // A payment or a reduction whose transfer failed once it was sent may have been recorded:
    // the drawer says so with what was sent, frees its button, keeps the amounts typed and
    // reloads the pupil's recap, which shows whether it is there. An HTTP error that carries the
    // server's own refusal is that refusal. (The pupil's recap here has no new payment.)
    function test_aFailedTransferFreesTheButton_data() {
        return [
            { "tag": "payment, HTTP 500", "endpoint": "paiement", "options": { "status": 500 }, "issue": hote.issueErreurServeur(500) },
            { "tag": "payment, cut inside the reply", "endpoint": "paiement", "options": { "cut": "inside" } },
            { "tag": "payment, dropped before the reply", "endpoint": "paiement", "options": { "cut": "before", "close": "abrupt" } },
            { "tag": "reduction, HTTP 500", "endpoint": "reduction", "options": { "status": 500 }, "issue": hote.issueErreurServeur(500) },
            { "tag": "reduction, cut inside the reply", "endpoint": "reduction", "options": { "cut": "inside" } },
            { "tag": "payment, HTTP 500 with the server's refusal", "endpoint": "paiement", "options": { "status": 500 },
              "refus": "Montant supérieur au reste." },
            { "tag": "reduction, HTTP 503 with the server's refusal", "endpoint": "reduction", "options": { "status": 503 },
              "refus": "Réduction refusée." }
        ]
    }
    function test_aFailedTransferFreesTheButton(data) {
        const page = ouvrirEleve()
        const f = page.ui_formpaiement2
        const recap = JSON.parse(fakeServer.fixtureText("comptabilite/appComptabiliteEleve.json")).message
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", recap.recap_paiement, { "reductions": recap.reductions })
        const corps = data.refus ? { "action": "erreur", "message": "", "erreur": data.refus }
                                 : hote.enveloppe(data.endpoint, "Fait.")
        hote.repondre(data.endpoint, corps, Object.assign({ "delay": 300 }, data.options))
        let bouton = null
        let saisie = null
        let rappel = ""
        if (data.endpoint === "paiement") {
            const l = zone(page, "fieldFrsAnnexe").ligne(1)
            l.montant = "15000"
            l.ladate = "20/11/2025"
            bouton = l.btnEnr
            saisie = () => l.montant
            rappel = "Paiement envoyé : FRAIS ANNEXES, 15000 le 20/11/2025."
        } else {
            const champ = findChild(f, "reductionTransport")
            champ.text = "3000"
            bouton = f.zoneReduction.btnReduction
            saisie = () => champ.text.trim()
            rappel = "Réductions envoyées : SCOLARITE 20000, TRANSPORT 3000."
        }
        cliquer(page, bouton)
        hote.attendreRequetes(data.endpoint, 1)
        if (data.refus) {
            tryCompare(f.msg_serveur, "text", data.refus, 10000)
        } else {
            const attendu = (data.issue || hote.issueInconnue) + " " + rappel
            tryCompare(f.msg_serveur, "text", attendu, 10000)
            verify(f.msg_serveur.text.indexOf("échoué") < 0)
        }
        verify(Qt.colorEqual(f.msg_serveur.color, "darkred"))
        tryCompare(bouton, "enabled", true, 5000)
        hote.attendreReponses("appComptabiliteRPaiementEleve", data.refus ? 0 : 1)
        compare(hote.requetes("appComptabiliteRPaiementEleve").length, data.refus ? 0 : 1)
        // The recap has no payment for the line: it keeps what was typed; the reductions typed
        // stay too, so that a second click sends them again.
        compare(saisie(), data.endpoint === "paiement" ? "15000" : "3000")
        compare(hote.requetes(data.endpoint).length, 1)
        compare(hote.requetes("appComptabiliteEleves").length, 0)
        compare(hote.messages, [])
    }

    // The server's message as a hostile server may write it: its formatting shows, the picture it
    // names is never fetched.
    function test_theServersMessageIsReduced() {
        const page = ouvrirEleve()
        const f = page.ui_formpaiement2
        findChild(f, "reductionTransport").text = "3000"
        hote.repondreEnveloppe("reduction", "<b>Réduction</b> enregistrée.<img src=\"" + fakeServer.baseAddress + "/p.png\">")
        // The message shows until the list that follows has come back.
        hote.repondreUneFois("appComptabiliteEleves", fakeServer.fixtureText("comptabilite/appComptabiliteEleves.json"), { "held": true })
        cliquer(page, f.zoneReduction.btnReduction)
        tryCompare(f.msg_serveur, "text", "Info: <b>Réduction</b> enregistrée.", 5000)
        compare(f.msg_serveur.textFormat, Text.RichText)
        waitForRendering(f.msg_serveur)
        hote.sentinelle()
        compare(fakeServer.recordedRequests().map(r => r.path).filter(p => p.indexOf("p.png") >= 0), [])
        hote.attendreRetenues("appComptabiliteEleves", 1)
        hote.relacher("appComptabiliteEleves")
    }

    function test_reductions() {
        const page = ouvrirEleve()
        const f = page.ui_formpaiement2
        const btn = f.zoneReduction.btnReduction
        compare(findChild(f, "reductionScolarite").text, "20000")
        findChild(f, "reductionTransport").text = "3000"
        findChild(f, "reductionCantine").text = "  "
        hote.repondreUneFois("reduction", hote.enveloppe("reduction", "Réduction enregistrée."), { "held": true })
        // The message shows until the list that follows has come back.
        hote.repondreUneFois("appComptabiliteEleves", fakeServer.fixtureText("comptabilite/appComptabiliteEleves.json"), { "held": true })
        cliquer(page, btn)
        cliquer(page, btn)
        hote.attendreRetenues("reduction", 1)
        compare(hote.champs("reduction"), [
            ["reduction", "[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{\"montant\":\"3000\",\"reductionDe\":\"TRANSPORT\"}]"],
            ["idEleve", "E2"], ["idEtablissement", ets], ["nomEtablissement", page.zone.nomEtablissement()],
            ["anneeScolaire", "2025-2026"], ["storedb", db]])
        compare(btn.enabled, false)
        hote.relacher("reduction")
        tryCompare(f.msg_serveur, "text", "Info: Réduction enregistrée.", 5000)
        compare(hote.requetes("reduction").length, 1)
        tryCompare(btn, "enabled", true, 5000)
        hote.attendreRetenues("appComptabiliteEleves", 1)
        hote.relacher("appComptabiliteEleves")
        // Every field emptied: nothing to save.
        for (const id of ["reductionInscription", "reductionScolarite", "reductionCantine", "reductionTransport"])
            findChild(f, id).text = " "
        compare(btn.enabled, false)
    }

    function test_theReceipt() {
        const page = ouvrirEleve()
        const sco = zone(page, "fieldScolarite")
        hote.repondre("appComptabilitePaiementEleve", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        cliquer(page, sco.ligne(2).btnImp)
        hote.attendreRequetes("appComptabilitePaiementEleve", 1)
        compare(hote.champs("appComptabilitePaiementEleve"), [
            ["paiementDe", "SCOLARITE"], ["idEleve", "E2"], ["idEtablissement", ets], ["anneeScolaire", "2025-2026"],
            ["storedb", db], ["logo-ecole", SessionCourante.defaultEtsLogo], ["nom-ecole", "Lycée Moderne Les Flamboyants"],
            ["lieu-ecole", "Cocody"], ["adresse-ecole", "Boulevard Latrille, Abidjan"],
            ["tel-ecole", "Secrétariat +225 27 22 44 10 10 - Direction +225 07 07 10 10 10"], ["num", "P3"],
            ["nom", "YAO <b> Koffi & fils"], ["matricule", "LMF-<2>"], ["classe", "CM2 A"], ["reste", "40 000 F"]])
        tryCompare(desktop.opened, "length", 1, 10000)
        const chemin = desktop.opened[0]
        verify(/\/RPAIE[^\/]*\.pdf$/i.test(chemin), chemin)
        verify(chemin.indexOf("Download") >= 0 || chemin.indexOf("Téléchargements") >= 0, chemin)

        // A short error text is shown, no file opened.
        desktop.clear()
        hote.repondre("appComptabilitePaiementEleve", "Erreur: reçu introuvable", { "contentType": "text/plain" })
        cliquer(page, sco.ligne(1).btnImp)
        compare(hote.attendreMessage().titre, "Erreur")
        compare(desktop.opened.length, 0)
    }

    // The receipt is saved even where no program of the desktop opens it: the user is told
    // which file it is and where, as information, not as an error.
    function test_theReceiptNoProgramOpens() {
        const page = ouvrirEleve()
        hote.repondre("appComptabilitePaiementEleve", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        desktop.noProgram = true
        cliquer(page, zone(page, "fieldScolarite").ligne(2).btnImp)
        const avis = hote.attendreMessage()
        compare(avis.titre, "Info")
        const m = /^Le document « (.+) » a été enregistré dans (.+) mais aucun programme n'a pu l'ouvrir\.$/.exec(avis.texte)
        verify(m !== null, avis.texte)
        verify(desktop.isFolder(m[2]), m[2])
        verify(desktop.isFile(m[2] + "/" + m[1]), m[1])
        compare(desktop.opened, [])
    }

    function test_theDrawerClearsAndFillsTheZones() {
        const page = ouvrirEleve()
        const f = page.ui_formpaiement2
        compare(zone(page, "fieldInscription").reste.text, "RESTE : 0")
        // The registration zone with a balance of 0 shows its first line only.
        verify(!zone(page, "fieldInscription").ligne(2).visible)
        compare(zone(page, "fieldDrtExamen").reste.text, "RESTE : 10 000")
        page.drawer.ouvreDrawer(0)
        for (const n of ["fieldInscription", "fieldScolarite", "fieldDrtExamen", "fieldFrsAnnexe", "fieldCantine", "fieldTransport"]) {
            const z = zone(page, n)
            compare(z.reste.text, "", n)
            compare(z.ligne(1).montant, "", n)
            compare(z.ligne(1).idInBD, "", n)
            compare(z.ligne(1).ladate, backend.curDateShortFr(), n)
            if (z.lignes.count > 1)
                verify(!z.ligne(2).visible, n)
        }
        compare(findChild(f, "reductionScolarite").text, "")
        verify(!f.enabled, "no class chosen")
        compare(f.msg_serveur.text, "")
    }

    function test_aRecapWithTenPaymentsAndOddValues() {
        const page = ouvrirEleve()
        const dix = []
        for (let i = 0; i < 10; ++i)
            dix.push({ "id": "S" + i, "montant": String(1000 + i), "date": "0" + (i % 9 + 1) + "/10/2025" })
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", {
            "scolarite": { "paiements": dix, "reste": 1250000 },
            "cantine": { "paiements": "pas une liste", "reste": "abc" },
            "transport": { "paiements": [{ "id": "T1", "montant": "500", "date": "2025-10-01" }] }
        }, { "reductions": { "INCONNU": "5" } })
        page.recap_paiement_eleve()
        const sco = zone(page, "fieldScolarite")
        tryCompare(sco.reste, "text", "RESTE : 1 250 000", 10000)
        compare(sco.ligne(9).idInBD, "S8")
        verify(sco.ligne(9).visible)
        compare(zone(page, "fieldCantine").reste.text, "RESTE : abc")
        compare(zone(page, "fieldTransport").reste.text, "")
        compare(zone(page, "fieldTransport").ligne(1).ladate, "2025-10-01")
        // The registration zone had no entry in the recap: it keeps what it showed.
        compare(zone(page, "fieldInscription").ligne(1).idInBD, "P1")
        compare(findChild(page.ui_formpaiement2, "reductionScolarite").text, "")
        // Its receipt carries the seven digits.
        compare(sco.ligne(1).aMontant, true)
    }

    function test_aPaymentReplyLeavesTheRegistrationHeldWhileItsRequestIsOut() {
        const page = ouvrirEleve()
        hote.repondreUneFois("enrEleve", hote.enveloppe("enrEleve", "Élève mis à jour.", { "newID": "E2" }), { "held": true })
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", {})
        hote.repondreEnveloppe("paiement", "Paiement enregistré.", { "action": "enrPaiementEleve" })
        cliquer(page, page.btnEnrElv)
        compare(page.btnEnrElv.enabled, false)
        const l = zone(page, "fieldFrsAnnexe").ligne(1)
        l.montant = "15000"
        cliquer(page, l.btnEnr)
        hote.attendreRequetes("appComptabiliteEleves", 1)
        compare(page.btnEnrElv.enabled, false)
        hote.relacher("enrEleve")
        hote.attendreRequetes("appComptabiliteRPaiementEleve", 1)
        tryCompare(page.btnEnrElv, "enabled", true, 5000)
    }
}

import QtQuick
import QtTest
import "enseignant"

// Every write whose page reloads after an outcome left unknown: the page is filled through its
// real controls, with an entry other than the first in each of its choice lists; the first
// request is cut before its reply, and the user clicks the same button again once the page
// has reloaded. The second request says what the first said (the fields a row names are the
// only ones that may differ, for the reason it gives), and every field still shows what the
// user set.
TestCase {
    id: testCase

    name: "Reprise"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl("enseignant/")
    }
    GestesEnseignant {
        id: gestes
        test: testCase
        hote: hote
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
        typeDeCompte(typeInitial)
    }

    // The session's account type: some buttons show only for some types.
    property string typeInitial: ""
    function typeDeCompte(type) {
        const options = JSON.parse(JSON.stringify(hote.cadre.appOptions))
        if (typeInitial === "")
            typeInitial = options.user.type_compte
        options.user.type_compte = type
        hote.cadre.appOptions = options
    }

    // --- What a request said, and what a page shows ---

    // A request as the server read it: its fields in order, or its parts (name, file name,
    // bytes), without those the row lets differ.
    function contenu(requete, differents) {
        const garde = (nom) => !Object.prototype.hasOwnProperty.call(differents, nom)
        return {
            "champs": requete.fields.filter(f => garde(f.name)).map(f => [f.name, f.value]),
            "parties": (requete.parts || []).filter(p => garde(p.name)).map(p => [p.name, p.fileName, p.body])
        }
    }
    // What a list of fields shows: the text of each, and for a choice list its row's value.
    function montres(champs) {
        return champs.map(c => c.currentValue !== undefined && c.input && c.input.editable === false
                          ? [c.objectName, c.currentText, c.currentValue] : [c.objectName, c.text])
    }
    // Types `texte` in place of what the field holds, key by key, as the user does.
    function saisir(cible, texte) {
        choix.montrer(cible)
        choix.immobile(cible)
        mouseClick(cible)
        tryVerify(() => cible.activeFocus, 5000, "le champ a le clavier")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (const c of texte)
            keyClick(c)
        compare(cible.text, texte)
    }
    // The question before a deletion, answered "Oui" by a click.
    function oui(question) {
        tryCompare(question, "opened", true, 5000)
        let b = null
        tryVerify(() => (b = findChild(question.contentItem, "oui")) !== null && b.width > 0, 5000, "Oui montré")
        waitForRendering(b)
        mouseClick(b)
        tryCompare(question, "visible", false, 5000)
    }
    // A row of a list table picked by a click on one of its cells (`colonne`, from 0).
    function cliquerLigne(table, rang, colonne) {
        let ligne = null
        tryVerify(() => (ligne = table.view.itemAtIndex(rang)) !== null && ligne.height > 0, 10000, "ligne " + rang)
        const x = (table.largeursColonnes || []).slice(0, colonne).reduce((a, b) => a + b, 0) + 10
        mouseClick(hote.immobile(ligne), x, Math.min(15, ligne.height / 2))
        tryCompare(table.view, "currentIndex", rang, 5000)
    }
    // A button of a list table's tool row, once the row has placed it.
    function outil(table, bouton) {
        tryCompare(bouton, "visible", true, 5000)
        mouseClick(hote.immobile(bouton))
    }
    function calmeEnseignant(page) {
        tryVerify(() => ["classes", "programme", "matieres1", "matieres2", "matieres0", "pointage", "enrPointage", "notes",
                         "enrNote", "taf", "enrTaf"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }

    // --- The pages ---

    // The roll call of 5ème B (not the first class), Physique (not the first subject), 1 h 15
    // (not the first length), its second pupil ticked absent.
    function appel() {
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Mathématiques" }])
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe.json")
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe.countSuggestions() > 2 && page.duree_du_cours.countSuggestions() === 40, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "POINTAGE")
        choix.choisirRang(page.classe, 2)
        tryCompare(page.modelPointage, "count", 3, 10000)
        calmeEnseignant(page)
        tryCompare(page.matiere, "currentText", "Mathématiques", 5000)
        choix.choisirRang(page.matiere, 1)
        choix.choisirRang(page.duree_du_cours, 4)
        tryVerify(() => findChild(page.tablepointage, "coche_1") !== null, 5000)
        mouseClick(findChild(page.tablepointage, "coche_1"))
        page.date_de_cours.text = "03/11/2025 08:15"
        compare(montresAppel(page), [["date_de_cours", "03/11/2025 08:15"], ["duree_du_cours", "1:15", "1:15"],
                                     ["classe", "5ème B", "C5B"], ["matiere", "Physique", "M2"], ["coches", "E2"]])
        return page
    }
    function montresAppel(page) {
        return montres([page.date_de_cours, page.duree_du_cours, page.classe, page.matiere])
               .concat([["coches", page.tablepointage.elevesCoches.map(c => c.id).join()]])
    }

    // The marks sheet of 5ème B (not the first class); the drawer on TRAORE <Mariam> (not the
    // first pupil), DEVOIR, Physique, 2eme TRIMESTRE, 12 out of 40, coefficient 3.00.
    function notes() {
        ouvrirEnseignant(true)
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe2.countSuggestions() === 5 && page.fieldSur.countSuggestions() === 11, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "NOTE")
        choix.choisirRang(page.classe2, 2)
        calmeEnseignant(page)
        tryCompare(page.matiere2, "currentText", "Mathématiques", 5000)
        choix.choisirRang(page.matiere2, 1)
        mouseClick(hote.immobile(findChild(page, "btnRechNote")))
        tryCompare(page.modelNotes, "count", 3, 10000)
        calmeEnseignant(page)
        tryVerify(() => [page.fieldNomEleve, page.fieldPeriode, page.idMtre, page.fieldLibelle, page.fieldSur, page.fieldCoef]
                  .every(f => f.input !== null && f.input !== undefined), 10000, "mark form lists made")
        mouseClick(hote.immobile(() => {
            const r = page.tableNotes.itemAtIndex(0)
            return r ? findChild(r, "plus") : null
        }))
        tryCompare(page.drawer, "opened", true, 5000)
        choix.choisirRang(page.fieldNomEleve, 3)
        choix.choisirRang(page.fieldLibelle, 1)
        choix.choisirRang(page.idMtre, 1)
        choix.choisirRang(page.fieldPeriode, 2)
        choix.choisirRang(page.fieldSur, 4)
        choix.choisirRang(page.fieldCoef, 6)
        saisir(page.fieldNote.input, "12")
        compare(montresNotes(page), [["classe2", "5ème B", "C5B"], ["matiere2", "Physique", "M2"], ["fieldNomEleve", "TRAORE <Mariam>", "E3"],
                                     ["fieldDate", page.fieldDate.text], ["fieldNote", "12"], ["fieldSur", "40", "40"],
                                     ["fieldCoef", "3.00", "3.00"], ["fieldLibelle", "DEVOIR", "DEVOIR"],
                                     ["idMtre", "Physique", "M2"], ["fieldPeriode", "2eme TRIMESTRE", "2eme TRIMESTRE"]])
        return page
    }
    function montresNotes(page) {
        return montres([page.classe2, page.matiere2, page.fieldNomEleve, page.fieldDate, page.fieldNote, page.fieldSur, page.fieldCoef,
                        page.fieldLibelle, page.idMtre, page.fieldPeriode])
    }
    function ouvrirEnseignant(deuxMatieres) {
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Mathématiques" },
                                                         { "id": "M2", "matiere": "Physique" }])
        hote.repondreFixture("notesEleves", "enseignant/notesEleves.json")
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe.json")
        hote.repondreListe("appEnseignantsTaf", [[taf("T1", "2025-11-03", "6ème A", "Physique", "DEVOIR", "Lire p. 12"),
                                                  taf("T2", "2025-11-04", "5ème B", "Mathématiques", "EXERCICE", "Ex. 4")]])
    }
    function taf(id, date, classe, matiere, tache, description) {
        return { "idtaf": id, "date": date, "nomclasse": classe, "matiere": matiere, "tache": tache,
                 "description": description,
                 "colonnes": JSON.stringify([date, classe, matiere, tache].map(c => ({ "colonne": c }))) }
    }
    function appliquerEnseignant(page) {
        tryVerify(() => page.btnDrawerApply.visible && page.btnDrawerApply.height > 0 && page.btnDrawerApply.enabled, 10000,
                  "Appliquer offered")
        mouseClick(hote.immobile(page.btnDrawerApply))
    }

    // The homework list, and its drawer: 5ème B, Physique, DEVOIR (none the first), a description.
    function devoirs() {
        ouvrirEnseignant()
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.idClsTaf.countSuggestions() === 5 && page.tache.countSuggestions() === 3, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "T.A.F")
        tryCompare(page.tableTaf.model, "count", 2, 10000)
        calmeEnseignant(page)
        return page
    }
    function devoir() {
        const page = devoirs()
        outil(page.tableTaf, page.tableTaf.btnadd)
        tryCompare(page.drawer, "opened", true, 5000)
        choix.choisirRang(page.idClsTaf, 2)
        calmeEnseignant(page)
        tryCompare(page.idMtretaf, "currentText", "Mathématiques", 5000)
        choix.choisirRang(page.idMtretaf, 1)
        choix.choisirRang(page.tache, 2)
        saisir(page.descriptiontaf.input, "Exercices 1 et 2")
        page.fieldDatetaf.text = "04/11/2025"
        compare(montresDevoir(page), [["fieldDatetaf", "04/11/2025"], ["idClsTaf", "5ème B", "C5B"], ["idMtretaf", "Physique", "M2"],
                                      ["tache", "DEVOIR", "DEVOIR"], ["descriptiontaf", "Exercices 1 et 2"]])
        return page
    }
    function montresDevoir(page) {
        return montres([page.fieldDatetaf, page.idClsTaf, page.idMtretaf, page.tache, page.descriptiontaf])
    }

    // --- Accounting ---

    function ouvrirCompta() {
        hote.repondreFixture("appComptabiliteClasses", "comptabilite/appComptabiliteClasses.json")
        hote.repondreFixture("appComptabiliteEleves", "comptabilite/appComptabiliteEleves.json")
        hote.repondreFixture("appComptabiliteEleve", "comptabilite/appComptabiliteEleve.json")
        const eleve = JSON.parse(fakeServer.fixtureText("comptabilite/appComptabiliteEleve.json")).message
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", eleve.recap_paiement, { "reductions": eleve.reductions })
        hote.repondreListe("appComptabiliteDepenses", [[depense("D1", "Craies", "15 000"), depense("D2", "Eau", "48 000")]])
        const page = hote.ouvrir("AppComptabilite.qml")
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 7, 10000)
        hote.attendreReponses("appComptabiliteEleves", 1)
        return page
    }
    function depense(id, motif, montant) {
        const cellules = ["02/10/2025", motif, "F-" + id, "", "0", montant]
            .map(c => ({ "colonne": c, "alignment": "center", "columnSpan": 1, "modifiable": false }))
        return { "colonnes": JSON.stringify(cellules), "iddepense": id, "date": "02/10/2025", "motif": motif,
                 "num_facture": "F-" + id, "num_cheque": "", "accompte": "0", "montant": montant, "accompte_": "0",
                 "montant_": montant.replace(/ /g, "") }
    }
    // The row of pupil E2 (YAO, CM2 A) opened in the drawer; his status PENSIONNAIRE and class
    // 6ème A (neither the first entry) chosen there.
    function eleveCompta() {
        const page = ouvrirCompta()
        cliquerLigne(page.tableScolarite, 1, 0)
        compare(page.tableScolarite.sortFilterProxyModel.get(1).ideleve, "E2")
        outil(page.tableScolarite, page.tableScolarite.btnedit)
        tryCompare(page.drawer, "opened", true, 10000)
        tryCompare(page.idElv, "text", "E2", 10000)
        hote.attendreReponses("appComptabiliteEleve", 1)
        choix.choisirRang(page.fieldStatut, 4)
        choix.choisirRang(page.fieldClasse, 3)
        return page
    }
    function montresCompta(page) {
        const f = page.ui_formpaiement2
        const l = f.fieldFrsAnnexe.ligne(1)
        return montres([page.fieldStatut, page.fieldClasse]).concat(
            [["frais annexes", l.montant, l.ladate]],
            ["reductionInscription", "reductionScolarite", "reductionCantine", "reductionTransport"]
                .map(n => [n, findChild(f, n).text]))
    }
    function paiement() {
        const page = eleveCompta()
        const l = page.ui_formpaiement2.fieldFrsAnnexe.ligne(1)
        saisir(findChild(l, "montant"), "15000")
        saisir(findChild(l, "date"), "15/11/2025")
        compare(montresCompta(page).slice(0, 3), [["fieldStatut", "PENSIONNAIRE", "PENSIONNAIRE"], ["fieldClasse", "6ème A", "CLS-6E-A"],
                                                  ["frais annexes", "15000", "15/11/2025"]])
        return page
    }
    function reduction() {
        const page = eleveCompta()
        saisir(findChild(page.ui_formpaiement2, "reductionTransport"), "3000")
        saisir(findChild(page.ui_formpaiement2, "reductionScolarite"), "25000")
        return page
    }
    // A new pupil: FEMININ, PENSIONNAIRE, 6ème A (none the first), typed names, repeating.
    function inscriptionCompta() {
        const page = ouvrirCompta()
        outil(page.tableScolarite, page.tableScolarite.btnadd)
        tryCompare(page.drawer, "opened", true, 10000)
        tryVerify(() => [page.fieldNom, page.fieldPrenom, page.fieldTel, page.fieldSexe, page.fieldStatut]
                  .every(f => f.input !== null), 10000, "champs prêts")
        saisir(page.fieldNom.input.field, "KONAN")
        saisir(page.fieldPrenom.input.field, "Aicha")
        saisir(page.fieldTel.input.field, "0505")
        choix.choisirRang(page.fieldSexe, 2)
        choix.choisirRang(page.fieldStatut, 4)
        choix.choisirRang(page.fieldClasse, 3)
        choix.montrer(page.fieldRedouble)
        mouseClick(hote.immobile(page.fieldRedouble.input))
        compare(page.fieldRedouble.checked, true)
        return page
    }
    function montresInscription(page) {
        return montres([page.fieldNom, page.fieldPrenom, page.fieldTel, page.fieldSexe, page.fieldStatut, page.fieldClasse])
               .concat([["fieldRedouble", page.fieldRedouble.checked]])
    }
    function cliquerDansTiroir(page, item) {
        choix.montrer(item)
        mouseClick(hote.immobile(item))
    }
    // The accounting expense page, its list loaded.
    function depenses() {
        const page = ouvrirCompta()
        mouseClick(hote.immobile(findChild(page.menuVertical, "entree_Dépenses")))
        const t = findChild(page, "tableMvt")
        tryCompare(t.model, "count", 2, 10000)
        hote.attendreReponses("appComptabiliteDepenses", 1)
        return page
    }
    // A new expense typed in the drawer: a date, a reason, numbers and amounts.
    function depenseSaisie() {
        const page = depenses()
        const t = findChild(page, "tableMvt")
        outil(t, t.btnadd)
        tryCompare(page.drawer, "opened", true, 10000)
        const noms = ["fieldDateDepense", "fieldMotif", "fieldNFacture", "fieldNCheque", "fieldAccompte", "fieldMontantDepense"]
        tryVerify(() => noms.every(n => findChild(page, n).input !== null), 10000, "champs prêts")
        findChild(page, "fieldDateDepense").text = "12/11/2025"
        for (const [n, v] of [["fieldMotif", "Craies"], ["fieldNFacture", "F-12"], ["fieldNCheque", "CH-3"],
                              ["fieldAccompte", "1000"], ["fieldMontantDepense", "15000"]])
            saisir(findChild(page, n).input.field, v)
        return page
    }
    function montresDepense(page) {
        return montres(["fieldDateDepense", "fieldMotif", "fieldNFacture", "fieldNCheque", "fieldAccompte", "fieldMontantDepense"]
                       .map(n => findChild(page, n)))
    }
    function appliquerCompta(page) {
        const b = findChild(page, "btnDrawerApply")
        tryVerify(() => b.visible && b.enabled, 10000, "Appliquer offert")
        mouseClick(hote.immobile(b))
    }

    // What each write does: opens its page filled in, saves, shows what the user set.
    //   endpoint, reponse   the write and the server's answer to the second request
    //   recharge            the read the page sends after the outcome left unknown
    //   ouvrir()            the page, filled in through its controls
    //   enregistrer(page)   the user's click (and what it asks) that sends the write
    //   montre(page)        what the fields show
    //   differents          { field: why it differs between the two requests }
    //   issue(page)         where the page tells the outcome, when not in the message box
    function ecritures() {
        return {
            "appel": {
                "endpoint": "pointageAuCours", "reponse": { "action": "pointageAuCours", "message": "Pointage enregistré." },
                "recharge": "maliste_de_classe",
                "ouvrir": appel,
                "enregistrer": (page) => {
                    tryCompare(findChild(page, "btnPointage"), "enabled", true, 5000)
                    mouseClick(findChild(page, "btnPointage"))
                },
                "montre": montresAppel,
                "differents": {}
            },
            "notes": {
                "endpoint": "enrNote", "reponse": { "action": "enrNote", "message": "Notes enregistrées." },
                "recharge": "notesEleves",
                "ouvrir": notes,
                "enregistrer": appliquerEnseignant,
                "montre": montresNotes,
                "differents": {}
            },
            "devoir": {
                "endpoint": "enrTaf", "reponse": { "action": "enrTaf", "message": "Devoir enregistré." },
                "recharge": "appEnseignantsTaf",
                "ouvrir": devoir,
                "enregistrer": appliquerEnseignant,
                "montre": montresDevoir,
                "differents": {}
            },
            // The list reloaded, nothing is selected: the user picks the same row again.
            "suppressionDevoir": {
                "endpoint": "rmvTaf", "reponse": { "action": "rmvTaf", "message": "" },
                "recharge": "appEnseignantsTaf",
                "ouvrir": devoirs,
                "enregistrer": (page, fois) => {
                    cliquerLigne(page.tableTaf, 1, fois === 1 ? 0 : 2)
                    outil(page.tableTaf, page.tableTaf.btnsupp)
                    oui(page.confirmer_suppression)
                },
                "montre": (page) => [page.tableTaf.model.count],
                "differents": {}
            },
            "paiement": {
                "endpoint": "paiement", "reponse": { "action": "enrPaiementEleve", "message": "Paiement enregistré." },
                "recharge": "appComptabiliteRPaiementEleve",
                "ouvrir": paiement,
                "enregistrer": (page) => cliquerDansTiroir(page, page.ui_formpaiement2.fieldFrsAnnexe.ligne(1).btnEnr),
                "montre": montresCompta,
                "issue": (page) => page.ui_formpaiement2.msg_serveur.text,
                "differents": {}
            },
            "reduction": {
                "endpoint": "reduction", "reponse": { "action": "reduction", "message": "Réduction enregistrée." },
                "recharge": "appComptabiliteRPaiementEleve",
                "ouvrir": reduction,
                "enregistrer": (page) => cliquerDansTiroir(page, page.ui_formpaiement2.zoneReduction.btnReduction),
                "montre": montresCompta,
                "issue": (page) => page.ui_formpaiement2.msg_serveur.text,
                "differents": {}
            },
            // Nothing reloads: the pupil may be on the server under the id sent, which the
            // second click sends again.
            "inscriptionCompta": {
                "endpoint": "enrEleve", "reponse": { "action": "enrEleve", "message": "Élève enregistré.", "newID": "" },
                "recharge": "",
                "ouvrir": inscriptionCompta,
                "enregistrer": (page) => cliquerDansTiroir(page, page.btnEnrElv),
                "montre": montresInscription,
                "issue": (page) => page.ui_formpaiement2.msg_serveur.text,
                "differents": {}
            },
            "depense": {
                "endpoint": "enrDepense", "reponse": { "action": "enrDepense", "message": "Dépense enregistrée." },
                "recharge": "appComptabiliteDepenses",
                "ouvrir": depenseSaisie,
                "enregistrer": appliquerCompta,
                "montre": montresDepense,
                "differents": {}
            },
            "suppressionDepense": {
                "endpoint": "rmvDepense", "reponse": { "action": "rmvDepense", "message": "Dépense supprimée." },
                "recharge": "appComptabiliteDepenses",
                "ouvrir": depenses,
                "enregistrer": (page, fois) => {
                    const t = findChild(page, "tableMvt")
                    cliquerLigne(t, 1, fois === 1 ? 1 : 3)
                    outil(t, t.btnsupp)
                    oui(findChild(page, "confirmer_suppression"))
                },
                "montre": (page) => [findChild(page, "tableMvt").model.count],
                "differents": {}
            },
            "suppressionEleveCompta": {
                "endpoint": "rmvEleve", "reponse": { "action": "rmvEleve", "message": "L'élève a été supprimé." },
                "recharge": "appComptabiliteEleves",
                "administrateur": true,
                "ouvrir": ouvrirCompta,
                "enregistrer": (page, fois) => {
                    cliquerLigne(page.tableScolarite, 2, fois === 1 ? 0 : 1)
                    outil(page.tableScolarite, page.tableScolarite.btnsupp)
                    oui(page.confirmer_suppr_eleve)
                },
                "montre": (page) => [page.tableScolarite.model.count],
                "differents": {}
            }
        }
    }

    function test_laRepriseEnvoieLeMeme_data() {
        return [
            { tag: "roll call", ecriture: "appel", close: "orderly" },
            { tag: "marks", ecriture: "notes", close: "abrupt" },
            { tag: "homework", ecriture: "devoir", close: "reset" },
            { tag: "homework deletion", ecriture: "suppressionDevoir", close: "orderly" },
            { tag: "payment", ecriture: "paiement", close: "abrupt" },
            { tag: "reduction", ecriture: "reduction", close: "reset" },
            { tag: "quick registration in accounting", ecriture: "inscriptionCompta", close: "orderly" },
            { tag: "expense", ecriture: "depense", close: "abrupt" },
            { tag: "expense deletion", ecriture: "suppressionDepense", close: "reset" },
            { tag: "pupil deletion in accounting", ecriture: "suppressionEleveCompta", close: "orderly" }
        ]
    }
    function test_laRepriseEnvoieLeMeme(data) {
        const e = ecritures()[data.ecriture]
        if (e.administrateur)
            typeDeCompte("ADMINISTRATEUR")
        const page = e.ouvrir()
        const avant = e.montre(page)
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondre(e.endpoint, e.reponse, { "cut": "before", "close": data.close, "cutOnce": true })
        e.enregistrer(page, 1)
        if (e.issue)
            tryVerify(() => e.issue(page).startsWith(hote.issueInconnue), 10000, e.issue(page))
        else
            compare(hote.attendreMessage(), { "texte": hote.issueInconnue, "titre": "Erreur" })
        if (e.recharge !== "")
            hote.attendreReponses(e.recharge, 1)
        hote.sentinelle()
        compare(e.montre(page), avant, "every field still shows what the user set")

        e.enregistrer(page, 2)
        hote.attendreReponses(e.endpoint, 2)
        hote.sentinelle()
        const requetes = hote.requetes(e.endpoint)
        compare(requetes.length, 2, "one more request for the second click")
        compare(contenu(requetes[1], e.differents), contenu(requetes[0], e.differents), "the retry says what the first said")
    }
}

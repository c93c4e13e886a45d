import QtQuick
import QtTest
import ".."

// The pupil file's fees, marks and absences tabs, in the real frame against the fake server,
// under the pupil its form loaded.
TestCase {
    id: testCase

    name: "DossierOnglets"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string annee: "2025-2026"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    property var page: null

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        // The pupil form loads the pupil whose tabs these are.
        const eleve = JSON.parse(fakeServer.fixtureText("educateur/appEducateurEleve.json"))
        Object.assign(eleve.message, { "id_eleves": "ELV1", "nom": "KONAN", "prenom": "Awa", "statut": "AFFECTE(E)",
                                       "classe": "6ème A" })
        hote.repondre("appEducateurEleve", eleve)
        page = hote.ouvrir("DossierEleve.qml", { "id_eleve": "ELV1", "classes": [{ "id": "CL6A", "classe": "6ème A" }] })
        tryCompare(page, "newInscription", false, 10000)
        const f = page.ui_formEleve
        tryVerify(() => f.classe === "CL6A" && f.nom === "KONAN" && f.prenom === "Awa" && f.statut === "AFFECTE(E)", 10000)
        fakeServer.clearRecords()
    }
    function cleanup() {
        if (page && page.drawer.opened)
            page.drawer.close()
        hote.fermer()
        page = null
    }

    function onglet(i) {
        mouseClick(findChild(page, "onglet_" + i))
        tryCompare(findChild(page, "section_" + i), "height", page.heightBody)
    }
    function calme() {
        tryVerify(() => ["appEducateurPaieEleve", "pediodesScolaire", "notesEleve", "dossierEleveAbsences", "enrAbsence"]
                        .every(e => !page.echange.occupe(e)), 10000)
    }
    // The first cell of a displayed row of a table, where a click selects the row.
    function ligne(t, i) {
        const row = t.view.itemAtIndex(i)
        if (!row)
            return null
        for (let c = 0; c < row.children.length; ++c) {
            const grid = row.children[c]
            if (grid.columns === undefined)
                continue
            for (let k = 0; k < grid.children.length; ++k)
                if (grid.children[k].texteAffiche !== undefined)
                    return grid.children[k].field
        }
        return null
    }
    function cellules(textes) {
        return JSON.stringify(textes.map(t => ({ "colonne": t })))
    }

    // --- Fees ---

    function test_feesTabClickedTwiceShowsEachPaymentOnce() {
        const paiement = (d, t, s) => ({ "colonnes": cellules([d, t, s]) })
        hote.repondreListe("appEducateurPaieEleve", [
            [paiement("05/09/2025", "INSCRIPTION", "25 000")],
            { "action": "appEducateurPaieEleve", "message": [paiement("10/10/2025", "SCOLARITE", "60 000")],
              "totaux": [{ "inscription": "25 000", "reste": "0" }, { "scolarite": "60 000", "reste": "90 000" }] }])
        onglet(1)
        onglet(1)
        hote.attendreRequetes("appEducateurPaieEleve", 2)
        calme()
        compare(page.tablePaiement.model.count, 2)
        compare(hote.champs("appEducateurPaieEleve"), [["id_eleve", "ELV1"], ["classe", "CL6A"], ["statut", "AFFECTE(E)"],
                                                      ["anneeScolaire", annee], ["idEtablissement", ets], ["storedb", storedb]])
        const t = page.totauxPaiement
        compare([t.t_inscription, t.ti_reste, t.t_scolarie, t.ts_reste], ["25 000", "0", "60 000", "90 000"])
        compare(findChild(page, "ts_reste").text, "90 000")

        // Pieces without totals, or with malformed ones, keep the figures; an error is shown.
        hote.repondreListe("appEducateurPaieEleve", [[paiement("11/11/2025", "SCOLARITE", "30 000")],
                                                     { "action": "appEducateurPaieEleve", "message": [], "totaux": "rien" },
                                                     { "action": "appEducateurPaieEleve", "message": [],
                                                       "totaux": [{ "inscription": "30 000" }] }])
        onglet(1)
        hote.attendreRequetes("appEducateurPaieEleve", 3)
        calme()
        compare(page.tablePaiement.model.count, 1)
        compare([t.t_inscription, t.ti_reste, t.t_scolarie, t.ts_reste], ["30 000", "0", "60 000", "90 000"])
        hote.repondreListe("appEducateurPaieEleve", [{ "action": "erreur", "erreur": "Accès refusé." }])
        onglet(1)
        compare(hote.attendreMessage(), { "texte": "Accès refusé.", "titre": "Erreur" })
    }

    // --- Marks ---

    function note(n, sur, coef) {
        return { "nom_matiere": "", "abvt": "DEVOIR", "note": n, "noteSur": sur, "coef": coef, "date": "02/10/2025" }
    }

    function test_marksOfASinglePeriod() {
        hote.repondreEnveloppe("pediodesScolaire", ["1er TRIMESTRE"])
        verify(!page.decoupeAnnuel.enabled)
        compare(findChild(page, "moyGle").text, "0.00")
        onglet(2)
        hote.attendreRequetes("pediodesScolaire", 1)
        compare(hote.champs("pediodesScolaire"), [["idClasse", "CL6A"], ["anneeScolaire", annee], ["idEtablissement", ets],
                                                  ["storedb", storedb]])
        tryCompare(page.decoupeAnnuel, "enabled", true)
        compare(page.decoupeAnnuel.text, "PERIODE D'EVALUATION")
        mouseClick(page.decoupeAnnuel)
        tryCompare(page.menuDecoupe, "opened", true)

        hote.repondreEnveloppe("notesEleve", [
            { "matiere": "MATHEMATIQUES", "coefmatiere": "4", "notes": [{ "decoupage": "1er TRIMESTRE",
              "notation": [note("14", "20", "2"), note("4", "10", "1")] }] },
            { "matiere": "ANGLAIS", "coefmatiere": "2", "notes": [{ "decoupage": "1er TRIMESTRE", "notation": [] }] }])
        page.menuDecoupe.itemAt(0).triggered()
        hote.attendreRequetes("notesEleve", 1)
        compare(hote.champs("notesEleve"), [["idEleve", "ELV1"], ["idClasse", "CL6A"], ["periode", "1er TRIMESTRE"],
                                            ["anneeScolaire", annee], ["idEtablissement", ets], ["storedb", storedb]])
        tryCompare(page.modelNotes, "count", 2)
        compare(page.decoupeAnnuel.text, "1er TRIMESTRE")
        // 14/20 twice and 8/20 once.
        compare(page.modelNotes.get(0).moyenne, "12.00")
        compare(page.modelNotes.get(1).moyenne, "")
        tryCompare(findChild(page, "moyGle"), "text", "12.00")

        // A refusal keeps the rows and the footer.
        hote.repondreErreur("notesEleve", "Période close.")
        page.lstNotes("2eme TRIMESTRE")
        compare(hote.attendreMessage(), { "texte": "Période close.", "titre": "Erreur" })
        compare(page.modelNotes.count, 2)
        compare(findChild(page, "moyGle").text, "12.00")

        // The menu's caption empties the table, asks nothing and keeps the footer.
        page.choisirPeriode("PERIODE D'EVALUATION")
        compare(page.modelNotes.count, 0)
        compare(hote.requetes("notesEleve").length, 2)
        compare(findChild(page, "moyGle").text, "12.00")
    }

    function test_periodMenuOpensOnlyWithAPeriod_data() {
        return [
            { tag: "empty", periodes: [], actif: false, ouvre: false },
            { tag: "no list", periodes: "1er TRIMESTRE", actif: false, ouvre: false },
            { tag: "only the caption", periodes: ["PERIODE D'EVALUATION"], actif: true, ouvre: false },
            { tag: "two periods", periodes: ["1er SEMESTRE", "2eme SEMESTRE"], actif: true, ouvre: true }
        ]
    }
    function test_periodMenuOpensOnlyWithAPeriod(data) {
        hote.repondreEnveloppe("pediodesScolaire", data.periodes)
        onglet(2)
        calme()
        compare(page.decoupeAnnuel.enabled, data.actif)
        if (data.actif) {
            mouseClick(page.decoupeAnnuel)
            if (data.ouvre) {
                tryCompare(page.menuDecoupe, "opened", true, 5000)
            } else {
                // A popup that is asked to open is visible at once.
                compare(page.menuDecoupe.visible, false)
                compare(page.menuDecoupe.opened, false)
            }
        }
    }

    function test_onlyTheLatestMarksAreShown() {
        hote.repondreUneFois("notesEleve", { "action": "notesEleve", "message": [
            { "matiere": "ANCIENNE", "coefmatiere": "1", "notes": [{ "decoupage": "T1", "notation": [] }] }] }, { "delay": 400 })
        hote.repondreEnveloppe("notesEleve", [
            { "matiere": "RECENTE", "coefmatiere": "1", "notes": [{ "decoupage": "T2", "notation": [note("15", "20", "1")] }] }])
        page.lstNotes("1er TRIMESTRE")
        page.lstNotes("2eme TRIMESTRE")
        hote.attendreRequetes("notesEleve", 2)
        // Both replies have come back: the replaced one was dropped.
        calme()
        compare(page.modelNotes.count, 1)
        compare(page.modelNotes.get(0).matiere, "RECENTE")
    }

    // The menu's caption chosen while a period's marks are out: the late reply is dropped.
    function test_theCaptionForgetsTheMarksStillOut() {
        hote.repondreEnveloppe("pediodesScolaire", ["PERIODE D'EVALUATION", "1er TRIMESTRE"])
        hote.repondreEnveloppe("notesEleve", [
            { "matiere": "MATHEMATIQUES", "coefmatiere": "4", "notes": [{ "decoupage": "1er TRIMESTRE",
              "notation": [note("14", "20", "2")] }] }], {}, { "delay": 800 })
        onglet(2)
        tryCompare(page.decoupeAnnuel, "enabled", true)
        const choisir = (i) => {
            mouseClick(page.decoupeAnnuel)
            tryCompare(page.menuDecoupe, "opened", true, 5000)
            tryVerify(() => page.menuDecoupe.itemAt(i) !== null && page.menuDecoupe.itemAt(i).width > 0, 5000)
            mouseClick(page.menuDecoupe.itemAt(i))
            tryCompare(page.menuDecoupe, "visible", false, 5000)
        }
        choisir(1)
        compare(page.decoupeAnnuel.text, "1er TRIMESTRE")
        hote.attendreRequetes("notesEleve", 1)
        verify(page.echange.occupe("notesEleve"), "the marks are still out")
        choisir(0)
        compare(page.decoupeAnnuel.text, "PERIODE D'EVALUATION")
        calme()
        compare(page.modelNotes.count, 0)
        compare(page.decoupeAnnuel.text, "PERIODE D'EVALUATION")
        compare(hote.requetes("notesEleve").length, 1)
    }

    // --- Absences ---

    function absence(id, date, motif, extra) {
        return Object.assign({ "colonnes": cellules([date, motif, "08:00 - 10:00", "NON", "", "RAS"]), "idabsence": id,
                               "heure_de_cours": "08:00", "duree_de_cours": "2", "document": [] }, extra || {})
    }

    function test_absencesTabClickedTwiceAndTotals() {
        hote.repondreListe("dossierEleveAbsences", [[absence("A1", "01/10/2025", "Malade")],
                                                    { "action": "dossierEleveAbsences", "message": [absence("A2", "02/10/2025", "Retard")],
                                                      "total": { "nbre": "2", "taux": "4 h" } }])
        onglet(3)
        onglet(3)
        hote.attendreRequetes("dossierEleveAbsences", 2)
        calme()
        compare(page.tableAbsences.model.count, 2)
        compare(hote.champs("dossierEleveAbsences"), [["idEleve", "ELV1"], ["periode", ""], ["anneeScolaire", annee],
                                                      ["idEtablissement", ets], ["storedb", storedb]])
        compare(findChild(page, "abs_nvaleur").text, "2")
        compare(findChild(page, "abs_taux").text, "4 h")
        // Malformed totals keep the figures.
        hote.repondreListe("dossierEleveAbsences", [{ "action": "dossierEleveAbsences", "message": [], "total": "x" }])
        page.lstAbsences("", "")
        hote.attendreRequetes("dossierEleveAbsences", 3)
        calme()
        compare(page.tableAbsences.nbre, "2")
    }

    function test_absenceSearch_data() {
        return [
            { tag: "31/02/2024", d1: "31/02/2024", d2: "15/03/2024", periode: null },
            { tag: "empty end", d1: "01/03/2024", d2: "", periode: null },
            { tag: "start after end", d1: "16/03/2024", d2: "15/03/2024", periode: null },
            { tag: "equal dates", d1: "15/03/2024", d2: "15/03/2024", periode: "2024-03-15 - 2024-03-15" }
        ]
    }
    function test_absenceSearch(data) {
        hote.repondreListe("dossierEleveAbsences", [[]])
        onglet(3)
        hote.attendreRequetes("dossierEleveAbsences", 1)
        calme()
        findChild(page, "abs_d1").text = data.d1
        findChild(page, "abs_d2").text = data.d2
        mouseClick(findChild(page, "btnRechercheAbsences"))
        if (data.periode === null) {
            compare(hote.attendreMessage(), { "texte": "La période saisie est incorrecte.", "titre": "Erreur" })
            compare(hote.requetes("dossierEleveAbsences").length, 1)
        } else {
            hote.attendreRequetes("dossierEleveAbsences", 2)
            compare(hote.champs("dossierEleveAbsences")[1], ["periode", data.periode])
        }
        compare(findChild(page, "abs_d1").text, data.d1, "the dates stay")
    }

    function test_editOpensTheSelectedRowBehindTheFilter() {
        hote.repondreListe("dossierEleveAbsences", [[
            absence("A1", "01/10/2025", "Malade"),
            absence("A2", "02/10/2025", "Retard", { "duree_de_cours": "45", "heure_de_cours": "10:15",
                    "document": [{ "filename": "https://ecole.ci/docs/billet.pdf", "supprimer": false }] })]])
        onglet(3)
        calme()
        tryCompare(page.tableAbsences.model, "count", 2)
        const t = page.tableAbsences
        mouseClick(hote.immobile(findChild(t, "recherche")))
        for (const c of "Retard")
            keyClick(c)
        tryVerify(() => t.view.count === 1, 5000)
        mouseClick(hote.immobile(() => ligne(t, 0)))
        tryCompare(t.view, "currentIndex", 0)
        mouseClick(hote.immobile(t.btnedit))
        tryCompare(page.drawer, "opened", true)
        tryCompare(findChild(page, "idAbsence"), "text", "A2")
        // The drawer's choice lists are made asynchronously; what it shows is read once they are.
        tryVerify(() => ["duree_du_cours", "fieldDateAbsence", "fieldJustifiee"].every(n => findChild(page, n).input !== null), 10000)
        compare(findChild(page, "fieldMotif").text, "Retard")
        compare(findChild(page, "heure_abs").text, "10:15")
        compare(findChild(page, "duree_du_cours").currentText, "45", "a roll call's minutes are offered as they are")
        compare(findChild(page, "fieldJustifiee").currentText, "NON")
        compare(findChild(page, "fieldObservation").text, "RAS")
        compare(findChild(page, "fieldDateAbsence").getDate(), "2025-10-02")
        const docs = findChild(page, "documents").modelViewFiles
        compare(docs.count, 1)
        compare(docs.get(0).filename, "https://ecole.ci/docs/billet.pdf")

        // Applying sends the row's id, its documents by name, and no file.
        hote.repondreEnveloppe("enrAbsence", "Absence enregistrée.")
        hote.repondreListe("dossierEleveAbsences", [[]])
        page.enrAbsence()
        hote.attendreRequetes("enrAbsence", 1)
        const p = hote.parties("enrAbsence")
        compare(p.map(x => x.name), ["id", "date", "classe", "cours", "heure", "duree", "absents", "type_personne", "motif",
                                     "justifiee", "observation", "xdocuments", "documents", "idEtablissement",
                                     "anneeScolaire", "storedb"])
        compare(p.map(x => x.body).slice(0, 12), ["A2", "2025-10-02", "CL6A", "", "10:15", "45", '[{"id":"ELV1","nom":"KONAN Awa"}]',
                                                  "ELEVE", "Retard", "NON", "RAS",
                                                  '[{"filename":"billet.pdf","supprimer":false}]'])
        verify(!p[12].fileName, "no file part")
        compare(p[12].body, "[]")
        compare(p.slice(13).map(x => x.body), [ets, annee, storedb])
    }

    function test_newAbsenceAndASecondApply() {
        hote.repondreListe("dossierEleveAbsences", [[]])
        onglet(3)
        calme()
        mouseClick(page.tableAbsences.btnadd)
        tryCompare(page.drawer, "opened", true)
        tryVerify(() => ["duree_du_cours", "fieldDateAbsence", "fieldJustifiee"].every(n => findChild(page, n).input !== null), 10000)
        compare(findChild(page, "fieldDateAbsence").getDate(), Qt.formatDate(new Date(), "yyyy-MM-dd"))
        compare(findChild(page, "duree_du_cours").currentText, "0")
        compare(findChild(page, "fieldJustifiee").currentText, "OUI")

        // Checks: all shown at once, nothing sent.
        findChild(page, "heure_abs").text = "25:00"
        page.enrAbsence()
        compare(hote.attendreMessage(), { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" })
        compare(findChild(page, "fieldMotif").indication, "Champs obligatoire")
        compare(findChild(page, "heure_abs").indication, "Heure incorrecte")
        compare(hote.requetes("enrAbsence").length, 0)

        findChild(page, "fieldMotif").text = "Malade"
        const heure = findChild(page, "heure_abs")
        heure.text = ""
        heure.input.field.forceActiveFocus()
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_8)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        compare(heure.text, "08:30")
        keyClick(Qt.Key_Backspace)
        compare(heure.text, "08:3", "backspace leaves the field as typed")
        keyClick(Qt.Key_0)
        compare(heure.text, "08:30")

        hote.messages = []
        hote.repondreEnveloppe("enrAbsence", "Absence enregistrée.", {}, { "delay": 300 })
        hote.repondreListe("dossierEleveAbsences", [[absence("A9", "12/03/2024", "Malade")]])
        const appliquer = findChild(page, "appliquer")
        mouseClick(appliquer)
        compare(appliquer.enabled, false, "held while the save is out")
        mouseClick(appliquer)
        compare(hote.attendreMessage(), { "texte": "Absence enregistrée.", "titre": "Info" })
        compare(hote.requetes("enrAbsence").length, 1)
        const p = hote.parties("enrAbsence")
        compare(p[0].body, "")
        compare(p[11].body, "[]")
        compare(p[12].body, "[]")
        verify(!p[12].fileName, "no file part")
        hote.attendreRequetes("dossierEleveAbsences", 2)
        // Emptied after the success: a second "Appliquer" records nothing.
        verify(page.drawer.opened)
        compare(findChild(page, "fieldMotif").text, "")
        compare(findChild(page, "idAbsence").text, "")
        page.enrAbsence()
        compare(hote.attendreMessage(2).titre, "Erreur")
        compare(hote.requetes("enrAbsence").length, 1)
    }
}

import QtQuick
import QtTest
import ".."

// The teacher's work area with a school's worth of classes and pupils, so that every list has
// its search row: a class or a pupil picked through that row is the one the requests carry,
// and a subject reply without subjects leaves no subject to send or print.
TestCase {
    id: testCase

    name: "ChoixParRechercheEnseignant"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property string prof: "ESG0309-0825-2514-101"
    readonly property var matieres: [{ "id": "M1", "matiere": "Mathématiques" }, { "id": "M2", "matiere": "Physique" }]
    readonly property var matieresC5B: [["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["cycle", "SECONDAIRE"],
        ["idClasse", "C5B"], ["idUser", prof], ["storedb", storedb]]

    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl(".")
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
        // Thirteen pupils and the roll call's button below them.
        hote.win.height = 1000
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses_ecole.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", matieres)
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe_ecole.json")
        hote.repondreFixture("notesEleves", "enseignant/notesEleves_ecole.json")
        hote.repondreEnveloppe("pointageAuCours", "Pointage enregistré.")
        hote.repondreEnveloppe("enrNote", "Notes enregistrées.")
        hote.repondreEnveloppe("enrTaf", "Devoir enregistré.")
        hote.repondreListe("appEnseignantsTaf", [[]])
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function calme(page) {
        tryVerify(() => ["classes", "programme", "matieres0", "matieres1", "matieres2", "pointage", "enrPointage", "notes",
                         "taf", "enrNote", "enrTaf"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }
    // The pupils' page of the area, reached through the menu.
    function zone() {
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => [page.classe, page.classe2, page.idClsTaf].every(c => c.countSuggestions() === 14)
                        && gestes.champ(page, "fieldSur").countSuggestions() === 11, 10000)
        calme(page)
        gestes.menu(page, "Elève")
        tryCompare(page.bodypage, "currentIndex", 1)
        calme(page)
        return page
    }
    function sousPage(page, radio) {
        gestes.sousPage(page, radio.replace("radio_", ""))
        calme(page)
    }
    // A row of a short list (no search row), clicked in its popup.
    function cliquerLigne(champ, rang) {
        const entree = choix.ouvrir(champ)
        const liste = findChild(entree.popup.contentItem, "liste")
        let ligne = null
        tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0, 5000)
        mouseClick(ligne)
        tryCompare(entree.popup, "visible", false, 5000)
    }
    // A message shown and its box closed again, so that it stands before no later click.
    function messageFerme() {
        const m = hote.attendreMessage()
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        return m
    }
    function appliquer(page) {
        tryVerify(() => page.btnDrawerApply.visible && page.btnDrawerApply.height > 0, 10000)
        mouseClick(page.btnDrawerApply)
    }
    function taperDans(champ, texte) {
        hote.win.requestActivate()
        tryVerify(() => hote.win.active, 5000)
        mouseClick(champ.input)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (const c of texte)
            keyClick(c)
    }

    // --- Classes ---

    // "b" leaves 6ème B, 5ème B, 4ème B and 3ème B; the second of them is 5ème B, 5th of the list.
    function test_aClassPickedThroughTheSearchRow_data() {
        return [
            { tag: "roll call", radio: "radio_POINTAGE", champ: "classe", endpoint: "maliste_de_classe",
              champs: [["idClasse", "C5B"], ["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]],
              ensuite: (page) => {
                  tryCompare(page.modelPointage, "count", 13, 10000)
                  calme(page)
                  const avant = page.modelPointage.get(3).presence
                  // The rows may be made again while they move in: the box is found afresh until
                  // it stands still, and the click is the one that ticked it.
                  mouseClick(hote.immobile(() => findChild(page.tablepointage, "coche_3")))
                  tryVerify(() => page.modelPointage.get(3).presence !== avant, 5000, "pupil ticked")
                  mouseClick(findChild(page, "btnPointage"))
                  compare(hote.attendreMessage(), { "texte": "Pointage enregistré.", "titre": "Info" })
                  const champs = hote.champs("pointageAuCours")
                  compare(champs.slice(2, 4), [["classe", "C5B"], ["cours", "M1"]])
                  compare(champs[6], ["absents", '[{"id":"E04","nom":"KOUASSI Jean"}]'])
              } },
            { tag: "marks sheet", radio: "radio_NOTE", champ: "classe2", endpoint: "appEnseignantMatieres", champs: matieresC5B,
              ensuite: (page) => {
                  tryCompare(page.matiere2, "currentText", "Mathématiques", 5000)
                  mouseClick(findChild(page, "btnRechNote"))
                  hote.attendreRequetes("notesEleves", 1)
                  compare(hote.champs("notesEleves"), [["idClasse", "C5B"], ["periode", "1er TRIMESTRE"], ["cycle", "SECONDAIRE"],
                                                       ["matiere", "M1"], ["anneeScolaire", "2025-2026"],
                                                       ["decoupage_annuel", "TRIMESTRE"], ["idEtablissement", ets],
                                                       ["idUser", prof], ["storedb", storedb]])
                  tryCompare(page.modelNotes, "count", 13, 10000)
              } },
            { tag: "homework", radio: "radio_T.A.F", champ: "idClsTaf", tiroir: true, endpoint: "appEnseignantMatieres",
              champs: matieresC5B,
              ensuite: (page) => {
                  tryCompare(page.idMtretaf, "currentText", "Mathématiques", 5000)
                  cliquerLigne(page.tache, 2)
                  page.descriptiontaf.text = "Exercices 1 à 3"
                  appliquer(page)
                  compare(hote.attendreMessage(), { "texte": "Devoir enregistré.", "titre": "Info" })
                  compare(hote.champs("enrTaf"), [["id_taf", ""], ["date", Qt.formatDate(new Date(), "yyyy-MM-dd")],
                                                  ["matiere", "M1"], ["tache", "DEVOIR"], ["description", "Exercices 1 à 3"],
                                                  ["idclasse", "C5B"], ["idesg", prof], ["idets", ets], ["storedb", storedb]])
              } },
        ]
    }
    function test_aClassPickedThroughTheSearchRow(d) {
        const page = zone()
        sousPage(page, d.radio)
        if (d.tiroir) {
            // The list widens to its page in 500 ms once shown; its buttons stand still after.
            tryVerify(() => page.tableTaf.width === page.tableTaf.parent.width && page.tableTaf.width > 0, 5000)
            choix.immobile(page.tableTaf.btnadd)
            mouseClick(page.tableTaf.btnadd)
            tryCompare(page.drawer, "opened", true, 5000)
        }
        fakeServer.clearRecords()
        compare(choix.choisir(page[d.champ], "b", 1), 4)
        compare([page[d.champ].currentText, page[d.champ].currentValue], ["5ème B", "C5B"])
        hote.attendreRequetes(d.endpoint, 1)
        compare(hote.champs(d.endpoint), d.champs)
        calme(page)
        d.ensuite(page)
        calme(page)
    }

    // --- The pupil of the mark form, in table mode ---

    // Opened on the first row's mark, the form is moved through its search row to KOUAME Ange,
    // the second of the pupils "kou" leaves: the form shows his mark, and "Appliquer" sends
    // his mark under his id, never the first row's.
    function test_aPupilPickedThroughTheSearchRowInTableMode() {
        const page = zone()
        sousPage(page, "radio_NOTE")
        choix.choisir(page.classe2, "b", 1)
        calme(page)
        mouseClick(findChild(page, "btnRechNote"))
        tryCompare(page.modelNotes, "count", 13, 10000)
        calme(page)
        fakeServer.clearRecords()
        let note = null
        tryVerify(() => (note = findChild(page.tableNotes.itemAtIndex(0), "note_0_0")) !== null && note.height > 0, 5000)
        mouseClick(note)
        if (!page.drawer.visible)
            mouseClick(note)
        tryCompare(page.drawer, "opened", true, 5000)
        compare([page.formnotes.valueInTable, page.fieldNomEleve.currentText, gestes.champ(page, "fieldNote").text], [true, "KONE Awa", "8"])

        compare(choix.choisir(page.fieldNomEleve, "kou", 1), 4)
        compare([page.fieldNomEleve.currentText, page.fieldNomEleve.currentValue, page.tableNotes.currentIndex],
                ["KOUAME Ange", "E06", 5])
        compare([gestes.champ(page, "fieldNote").text, gestes.champ(page, "idNote").text], ["13", "N-E06"])
        taperDans(gestes.champ(page, "fieldNote"), "17")
        appliquer(page)
        hote.attendreRequetes("enrNote", 1)
        const parties = hote.parties("enrNote")
        compare(parties[2].body, "C5B")
        const eleves = JSON.parse(parties[0].body)
        // The first row's pupil, shown when the form opened, keeps his own mark.
        compare(Object.keys(eleves).sort(), ["E01", "E06"])
        compare(eleves["E06"].notes.map(n => [n.idnotes, n.note, n.idmatiere]), [["N-E06", "17", "M1"]])
        compare(eleves["E01"].notes.map(n => [n.idnotes, n.note, n.idmatiere]), [["N-E01", "8", "M1"]])
        compare(hote.attendreMessage(), { "texte": "Notes enregistrées.", "titre": "Info" })
        calme(page)
    }

    // --- Subject replies ---

    // A first class offers two subjects and the teacher takes the second; a class without
    // subjects then leaves none offered, chosen or sent; a later reply puts MATIERE on its own
    // first subject, not on the one taken before.
    function test_aSubjectReplyWithoutSubjects_data() {
        return [
            { tag: "roll call", radio: "radio_POINTAGE", classe: "classe", matiere: "matiere", champ: "cours",
              repondre: (liste) => hote.repondreEnveloppe("maliste_de_classe", null,
                                                          { "eleves": [{ "idEleve": "E01", "nom": "KONE Awa", "sexe": "F" }],
                                                            "matieres": liste }),
              envoyer: (page) => {
                  tryVerify(() => findChild(page.tablepointage, "coche_0") !== null, 5000)
                  mouseClick(findChild(page.tablepointage, "coche_0"))
                  mouseClick(findChild(page, "btnPointage"))
                  messageFerme()
                  return hote.champs("pointageAuCours")
              } },
            { tag: "marks sheet", radio: "radio_NOTE", classe: "classe2", matiere: "matiere2", champ: "matiere",
              repondre: (liste) => hote.repondreEnveloppe("appEnseignantMatieres", liste),
              envoyer: (page) => {
                  mouseClick(findChild(page, "btnRechNote"))
                  hote.attendreRequetes("notesEleves", 1)
                  tryCompare(page.modelNotes, "count", 13, 10000)
                  calme(page)
                  tryCompare(findChild(page, "btnImprimer"), "visible", true, 5000)
                  mouseClick(hote.immobile(findChild(page, "btnImprimer")))
                  hote.attendreRequetes("toPrint", 1)
                  const html = hote.parties("toPrint")[0].body
                  verify(html.indexOf("-- | -- Matière:  -- | --") > 0, html)
                  verify(html.indexOf("Physique") < 0)
                  messageFerme()
                  return hote.champs("notesEleves")
              } },
        ]
    }
    function test_aSubjectReplyWithoutSubjects(d) {
        const page = zone()
        sousPage(page, d.radio)
        const matiere = page[d.matiere]
        d.repondre(matieres)
        choix.choisir(page[d.classe], "b", 0)
        calme(page)
        tryCompare(matiere, "currentText", "Mathématiques", 5000)
        cliquerLigne(matiere, 1)
        compare(matiere.currentValue, "M2")

        d.repondre([])
        choix.choisir(page[d.classe], "b", 1)
        calme(page)
        tryCompare(matiere, "currentText", "", 5000)
        compare([matiere.countSuggestions(), matiere.currentValue, matiere.input.currentIndex], [0, "", -1])
        fakeServer.clearRecords()
        const champs = d.envoyer(page)
        verify(champs.some(c => c[0] === d.champ && c[1] === ""), JSON.stringify(champs))

        d.repondre([{ "id": "M3", "matiere": "SVT" }, { "id": "M2", "matiere": "Physique" }])
        choix.choisir(page[d.classe], "b", 2)
        calme(page)
        tryCompare(matiere, "currentText", "SVT", 5000)
        compare([matiere.countSuggestions(), matiere.currentValue], [2, "M3"])
    }
}

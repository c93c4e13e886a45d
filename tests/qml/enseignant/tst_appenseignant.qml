import QtQuick
import QtTest
import ".."

// The teacher's work area in the real frame, logged in as a teacher against the fake server:
// start-up, the menu and its "Bulletin" rule, the subjects of each sub-page, the timetable's
// two views, the roll call and the class marks sheet (with the stand-in of this folder for the
// report-card page). The teacher moves around by clicks on the menu and the sub-page buttons.
TestCase {
    id: testCase

    name: "AppEnseignant"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property string prof: "ESG0309-0825-2514-101"
    readonly property var classesFixture: JSON.parse(fakeServer.fixtureText("enseignant/appEnseignantClasses.json")).message
    readonly property var notesFixture: JSON.parse(fakeServer.fixtureText("enseignant/notesEleves.json"))
    readonly property var matieres: [{ "id": "M1", "matiere": "Mathématiques" }, { "id": "M2", "matiere": "Physique" }]
    readonly property var edt: ({ "lundi": [{ "heure": "07:30-09:30", "matiere": "Mathématiques", "salle": "12" }] })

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

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": edt })
        hote.repondreEnveloppe("appEnseignantMatieres", matieres)
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe.json")
        hote.repondreFixture("notesEleves", "enseignant/notesEleves.json")
        hote.repondreEnveloppe("pointageAuCours", "Pointage enregistré.")
        hote.repondreListe("appEnseignantsTaf", [[]])
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function ouvrirZone() {
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe2.input !== null && page.classe2.countSuggestions() === classesFixture.length + 1, 10000)
        tryVerify(() => page.classe.countSuggestions() === classesFixture.length + 1
                        && page.idClsTaf.countSuggestions() === classesFixture.length + 1, 10000)
        tryVerify(() => !findChild(page, "echange").occupe("classes") && !findChild(page, "echange").occupe("programme"), 10000)
        tryVerify(() => gestes.champ(page, "fieldSur").countSuggestions() === 11 && page.duree_du_cours.countSuggestions() === 40, 10000)
        // The pupils' page, where the roll call and the marks sheet are.
        gestes.menu(page, "Elève")
        compare([page.menuVertical.currentIndex, page.bodypage.currentIndex], [1, 1])
        calme(page)
        fakeServer.clearRecords()
        return page
    }
    // A class picked by the user, as the list reports it.
    function choisir(champ, index) {
        champ.input.currentIndex = index
        champ.input.activated(index)
    }
    function calme(page) {
        tryVerify(() => ["classes", "programme", "matieres1", "matieres2", "matieres0", "pointage", "enrPointage", "notes", "taf"]
                  .every(c => !findChild(page, "echange").occupe(c)), 10000)
    }
    // The slot the desktop grid shows first on a day, as its cell says it.
    function creneauPc(page, jour) {
        const vue = page.tableEDTEnseignant.vue
        const colonne = vue ? findChild(vue, "jour_" + jour) : null
        const creneau = colonne ? findChild(colonne, "creneau_0") : null
        return creneau ? { "heure": creneau.heure, "matiere": creneau.matiere, "salle": creneau.salle,
                           "texte": findChild(creneau, "contenu").text } : null
    }

    // --- Start-up and menu ---

    function test_startUp() {
        const page = hote.ouvrir("AppEnseignant.qml")
        compare(page.pagename, "APP_ENSEIGNANT")
        hote.attendreRequetes("appEnseignantClasses", 1)
        hote.attendreRequetes("appEducateurEDT2", 1)
        compare(hote.champs("appEnseignantClasses", 0), [["idUser", prof], ["anneeScolaire", "2025-2026"],
                                                          ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.champs("appEducateurEDT2", 0), [["params", prof], ["typeuser", "ENSEIGNANT"], ["anneeScolaire", "2025-2026"],
                                                      ["idEtablissement", ets], ["storedb", storedb]])
        tryVerify(() => page.lstClasses.length === 4, 10000)
        compare(page.lstClasses, classesFixture)
        // The week shows in the desktop grid, Monday's slot in its column and nothing elsewhere.
        tryVerify(() => creneauPc(page, "lundi") !== null, 10000)
        const lundi = creneauPc(page, "lundi")
        compare([lundi.heure, lundi.matiere, lundi.salle], ["07:30-09:30", "Mathématiques", "12"])
        verify(lundi.texte.indexOf("07:30<br>09:30") >= 0 && lundi.texte.indexOf("Mathématiques<br><small>12</small>") >= 0,
               lundi.texte)
        compare(page.tableEDTEnseignant.vue.jours().map(j => j.length), [1, 0, 0, 0, 0, 0])
        compare(page.tableEDTEnseignant.type, "pc")
        // Every class field offers the empty entry first; the report-card page gets the list as sent.
        tryCompare(page.classe2, "currentIndex", 0, 10000)
        compare(page.classe2.getSuggestion(0).classe, "")
        compare(page.classe2.getSuggestion(1).classe, "6ème A")
        tryVerify(() => page.pageBulletin !== null && page.pageBulletin.lstClasses.length === 4, 10000)
        compare(page.pageBulletin.lstClasses, classesFixture)
        verify(/^\d\d\/\d\d\/\d{4} \d\d:\d\d$/.test(page.date_de_cours.text), page.date_de_cours.text)
        compare([page.menuVertical.currentIndex, page.bodypage.currentIndex, page.pStack.currentIndex], [0, 0, 0])
        compare(page.modelNotes.count, 0)
        compare(page.moyGle.text, "0.00")
        compare(page.rectMenuHorizontal.visible, false)
        compare(page.libunite.text, "Min.")
        compare(hote.messages, [])
    }

    function test_bulletinFollowsTheChosenClass_data() {
        return [
            { tag: "no class", index: 0, actif: false },
            { tag: "pp false", index: 2, actif: false },
            { tag: "pp true", index: 1, actif: true },
            { tag: "no pp", index: 4, actif: true },
        ]
    }
    function test_bulletinFollowsTheChosenClass(d) {
        const page = ouvrirZone()
        gestes.sousPage(page, "NOTE")
        choisir(page.classe2, d.index)
        calme(page)
        fakeServer.clearRecords()
        page.pageBulletin.model_eleves.append({ "nom": "KONE Awa" })
        const entree = gestes.entree(page, "Bulletin")
        verify(entree !== null)
        compare(entree.actif, d.actif)
        gestes.menu(page, "Bulletin")
        if (!d.actif) {
            compare(page.bodypage.currentIndex, 1, "an entry that is off ignores clicks")
            hote.sentinelle()
            compare(hote.requetes("appEnseignantClasses").length, 0)
            return
        }
        compare(page.bodypage.currentIndex, 2)
        compare(page.menuVertical.currentIndex, 2)
        compare(page.pageBulletin.model_eleves.count, 0)
        const cartes = page.pageBulletin.bullSelected.cartes
        compare(cartes[cartes.length - 1].classe, "CLASSE  |  NBRE")
        compare(cartes[cartes.length - 1].carte.nom, "NOM")
        hote.attendreRequetes("appEnseignantClasses", 1)
    }

    function test_menuProgrammeAndEleve() {
        const page = ouvrirZone()
        gestes.menu(page, "Programme")
        compare(page.bodypage.currentIndex, 0)
        hote.attendreRequetes("appEducateurEDT2", 1)
        hote.attendreRequetes("appEnseignantClasses", 1)
        calme(page)
        gestes.menu(page, "Elève")
        compare(page.bodypage.currentIndex, 1)
        compare(page.menuVertical.currentIndex, 1)
        hote.attendreRequetes("appEnseignantClasses", 2)
        compare(hote.requetes("appEducateurEDT2").length, 1)
        calme(page)
    }

    // A subject reply goes to the sub-page that asked, whatever is shown when it arrives.
    function test_subjectsReachTheAskingSubPage() {
        const page = ouvrirZone()
        gestes.sousPage(page, "NOTE")
        hote.repondreEnveloppe("appEnseignantMatieres", matieres, {}, { "delay": 400 })
        choisir(page.classe2, 1)
        compare(hote.attendreRequetes("appEnseignantMatieres", 1)[0].fields.map(f => [f.name, f.value]),
                [["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["cycle", "SECONDAIRE"], ["idClasse", "C6A"],
                 ["idUser", prof], ["storedb", storedb]])
        gestes.sousPage(page, "T.A.F")
        calme(page)
        tryCompare(page.matiere2, "currentText", "Mathématiques", 5000)
        compare(page.idMtre.countSuggestions(), 2)
        verify(page.idMtretaf.countSuggestions() < 2, "the homework form asked for nothing")
        // The homework form's class asks for its own subjects.
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M7", "matiere": "SVT" }])
        choisir(page.idClsTaf, 3)
        calme(page)
        tryCompare(page.idMtretaf, "currentText", "SVT", 5000)
        compare(hote.champs("appEnseignantMatieres")[3], ["idClasse", "CCM2"])
        compare(page.matiere2.currentText, "Mathématiques")
    }

    function test_timetableSwitchesViewAt600() {
        const page = ouvrirZone()
        const largeur = page.width
        page.width = 560
        tryCompare(page.tableEDTEnseignant, "type", "mobile", 5000)
        hote.attendreRequetes("appEducateurEDT2", 1)
        // The mobile view shows the week a day at a time, Monday first, with its slot.
        let vue = null
        tryVerify(() => (vue = page.tableEDTEnseignant.vue) !== null && vue.selector !== undefined
                        && vue.jours().length === 6, 10000)
        compare(vue.jours()[0].map(c => [c.heure, c.matiere, c.salle]), [["07:30-09:30", "Mathématiques", "12"]])
        compare(vue.jours().slice(1).map(j => j.length), [0, 0, 0, 0, 0])
        compare(vue.mymodel.currentIndex, 0)
        compare(page.tableEDTEnseignant.width, page.scrollEDT.width)
        page.width = largeur
        tryCompare(page.tableEDTEnseignant, "type", "pc", 5000)
        hote.attendreRequetes("appEducateurEDT2", 2)
        tryVerify(() => creneauPc(page, "lundi") !== null, 10000)
        compare(creneauPc(page, "lundi").heure, "07:30-09:30")
        calme(page)
    }

    // --- Roll call ---

    function pointer(page, classeIndex) {
        choisir(page.classe, classeIndex)
        tryCompare(page.modelPointage, "count", 3, 10000)
        calme(page)
    }
    function cocher(page, rang) {
        // The rows are made at the next layout of the table.
        tryVerify(() => findChild(page.tablepointage, "coche_" + rang) !== null, 5000)
        mouseClick(findChild(page.tablepointage, "coche_" + rang))
    }

    function test_rollCallFields_data() {
        return [
            { tag: "secondary, 1:15", classe: 1, duree: 4, unite: "Min.", minutes: "75", cours: "M2" },
            { tag: "primary, 1:00", classe: 3, duree: 3, unite: "Hrs.", minutes: "60", cours: "" },
            { tag: "10:00", classe: 1, duree: 39, unite: "Hrs.", minutes: "600", cours: "M2" },
        ]
    }
    function test_rollCallFields(d) {
        const page = ouvrirZone()
        pointer(page, d.classe)
        compare(hote.champs("maliste_de_classe"), [["idClasse", findChild(page, "zone").classesChoix[d.classe].id], ["anneeScolaire", "2025-2026"],
                                                   ["idEtablissement", ets], ["storedb", storedb]])
        compare(page.matiere.visible, d.cours !== "")
        if (d.cours !== "")
            choisir(page.matiere, 1)
        choisir(page.duree_du_cours, d.duree)
        compare(page.libunite.text, d.unite)
        cocher(page, 0)
        cocher(page, 1)
        cocher(page, 0)
        cocher(page, 0)
        page.date_de_cours.text = "03/11/2025 08:15"
        mouseClick(findChild(page, "btnPointage"))
        compare(hote.attendreMessage(), { "texte": "Pointage enregistré.", "titre": "Info" })
        compare(hote.champs("pointageAuCours"),
                [["id", ""], ["date", "2025-11-03"], ["classe", findChild(page, "zone").classesChoix[d.classe].id], ["cours", d.cours],
                 ["heure", "08:15"], ["duree", d.minutes], ["absents", '[{"id":"E2","nom":"BAMBA Ibrahim"},{"id":"E1","nom":"KONE Awa"}]'],
                 ["type_personne", "ELEVE"], ["idEtablissement", ets], ["nomEtablissement", cptEtsTexte()],
                 ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        // A saved roll call unticks everyone: the next one sends nobody.
        compare(page.tablepointage.elevesCoches, [])
        compare(page.modelPointage.get(0).presence, false)
    }
    function cptEtsTexte() {
        return hote.objet("cptEts").text
    }

    function test_rollCallChecks_data() {
        return [
            { tag: "no time", date: "03/11/2025", classe: 1, indicationDate: "Heure incorrecte", indicationClasse: "" },
            { tag: "no date", date: "31/02/2025 08:00", classe: 1, indicationDate: "Date incorrecte", indicationClasse: "" },
            { tag: "no class", date: "03/11/2025 08:00", classe: 0, indicationDate: "", indicationClasse: "Champs obligatoire" },
        ]
    }
    function test_rollCallChecks(d) {
        const page = ouvrirZone()
        pointer(page, 1)
        page.classe.currentIndex = d.classe
        page.date_de_cours.text = d.date
        mouseClick(findChild(page, "btnPointage"))
        compare(hote.attendreMessage(), { "texte": "Veuillez remplir correctement les champs.", "titre": "Erreur" })
        compare(page.date_de_cours.indication, d.indicationDate)
        compare(page.classe.indication, d.indicationClasse)
        hote.sentinelle()
        compare(hote.requetes("pointageAuCours").length, 0)
    }

    function test_rollCallTicksSurviveADurationAndSaveOnce() {
        const page = ouvrirZone()
        pointer(page, 1)
        fakeServer.clearRecords()
        cocher(page, 2)
        choisir(page.duree_du_cours, 5)
        hote.sentinelle()
        compare(hote.requetes("maliste_de_classe").length, 0, "a duration reloads nothing")
        compare(page.modelPointage.get(2).presence, true)
        // A future date picked in the calendar becomes now.
        page.date_de_cours.text = "03/11/2099 08:00"
        page.date_de_cours.dateEdited()
        verify(page.date_de_cours.text.indexOf("2099") < 0)
        hote.repondreEnveloppe("pointageAuCours", "Pointage enregistré.", {}, { "delay": 300 })
        mouseClick(findChild(page, "btnPointage"))
        compare(findChild(page, "btnPointage").enabled, false)
        mouseClick(findChild(page, "btnPointage"))
        hote.attendreMessage()
        compare(hote.requetes("pointageAuCours").length, 1)
        compare(hote.champs("pointageAuCours")[6], ["absents", '[{"id":"E3","nom":"TRAORE <Mariam>"}]'])
    }

    function test_rollCallRowsSentTickedAndNoSubjects() {
        const page = ouvrirZone()
        hote.repondreEnveloppe("maliste_de_classe", null, {
            "eleves": [{ "idEleve": "E1", "nom": "KONE Awa", "sexe": "F", "presence": true }, { "nom": "Sans id" }] })
        choisir(page.classe, 1)
        tryCompare(page.modelPointage, "count", 2, 10000)
        calme(page)
        compare(page.tablepointage.elevesCoches.map(c => c.id), ["E1"])
        compare(page.matiere.currentText, "", "a reply without subjects empties MATIERE")
        // A reply without pupils leaves no script error and an empty table.
        hote.repondreEnveloppe("maliste_de_classe", null, {})
        choisir(page.classe, 2)
        tryCompare(page.modelPointage, "count", 0, 10000)
        calme(page)
        compare(hote.messages, [])
    }

    // --- Marks sheet ---

    function charger(page, index) {
        gestes.sousPage(page, "NOTE")
        choisir(page.classe2, index)
        calme(page)
        fakeServer.clearRecords()
    }

    function test_sheetSearchAndTabs() {
        const page = ouvrirZone()
        gestes.sousPage(page, "NOTE")
        mouseClick(hote.immobile(findChild(page, "btnRechNote")))
        hote.sentinelle()
        compare(hote.requetes("notesEleves").length, 0, "no class, no search")
        charger(page, 1)
        compare(page.menuHorizBas.model, ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"])
        compare(page.fieldPeriode.countSuggestions(), 4)
        verify(page.rectMenuHorizontal.visible)
        compare(page.modelNotes.count, 0, "choosing a class loads no marks")
        // A click on the current tab sends nothing; on another, it loads.
        mouseClick(hote.immobile(() => findChild(page.menuHorizBas, "onglet_0")))
        hote.sentinelle()
        compare(hote.requetes("notesEleves").length, 0)
        mouseClick(hote.immobile(() => findChild(page.menuHorizBas, "onglet_1")))
        hote.attendreRequetes("notesEleves", 1)
        compare(hote.champs("notesEleves"), [["idClasse", "C6A"], ["periode", "2eme TRIMESTRE"], ["cycle", "SECONDAIRE"],
                                             ["matiere", "M1"], ["anneeScolaire", "2025-2026"], ["decoupage_annuel", "TRIMESTRE"],
                                             ["idEtablissement", ets], ["idUser", prof], ["storedb", storedb]])
        tryCompare(page.modelNotes, "count", 3, 10000)
        compare(page.moyGle.text, "11.25")
        compare(page.fieldNomEleve.getSuggestion().map(s => s.nomeleve), ["", "KONE Awa", "BAMBA Ibrahim", "TRAORE <Mariam>"])
        compare(gestes.champ(page, "fieldLibelle").getSuggestion().map(s => s.option), ["INTERROGATION", "DEVOIR"])
        // Same cycle: the tabs and the current tab stay; another cycle: new tabs, first current.
        choisir(page.classe2, 4)
        calme(page)
        compare(page.menuHorizBas.currentIndex, 1)
        choisir(page.classe2, 3)
        calme(page)
        compare(page.menuHorizBas.model.length, 12)
        compare(page.menuHorizBas.model[7], "AOÛT")
        compare(page.menuHorizBas.currentIndex, 0)
        compare(page.fieldPeriode.countSuggestions(), 13)
        compare(page.matiere2.visible, false)
        compare(page.matiere2.currentText, "", "a primary class carries no subject of an earlier class")
        fakeServer.clearRecords()
        mouseClick(findChild(page, "btnRechNote"))
        hote.attendreRequetes("notesEleves", 1)
        compare(hote.champs("notesEleves")[3], ["matiere", ""])
        calme(page)
        // Position 0 hides the tab bar and turns "Bulletin" off.
        choisir(page.classe2, 0)
        compare(page.rectMenuHorizontal.visible, false)
    }

    function test_staleSheetReplyIsDropped() {
        const page = ouvrirZone()
        charger(page, 1)
        const autre = JSON.parse(JSON.stringify(notesFixture))
        autre.eleves = [autre.eleves[0]]
        autre.moyenne_genele = "14.00"
        hote.repondreUneFois("notesEleves", notesFixture, { "held": true })
        hote.repondreUneFois("notesEleves", autre)
        page.lstNotes()
        hote.attendreRequetes("notesEleves", 1)
        page.lstNotes()
        tryCompare(page.moyGle, "text", "14.00", 10000)
        // The replaced request's reply comes back last, and is dropped.
        hote.relacher("notesEleves")
        calme(page)
        hote.attendreReponses("notesEleves", 2)
        compare(page.modelNotes.count, 1)
        compare(page.moyGle.text, "14.00")
    }

    function test_sheetErrorKeepsRows() {
        const page = ouvrirZone()
        charger(page, 1)
        compare(findChild(page, "btnImprimer").visible, false, "nothing to print without rows")
        page.lstNotes()
        tryCompare(page.modelNotes, "count", 3, 10000)
        calme(page)
        hote.repondreErreur("notesEleves", "Classe inconnue.")
        page.lstNotes()
        compare(hote.attendreMessage(), { "texte": "Classe inconnue.", "titre": "Erreur" })
        compare(page.modelNotes.count, 3)
    }

    function test_sheetPrint() {
        const page = ouvrirZone()
        charger(page, 1)
        mouseClick(hote.immobile(findChild(page, "btnRechNote")))
        tryCompare(page.modelNotes, "count", 3, 10000)
        calme(page)
        // The button shows with the rows, in the search row that may still be settling.
        tryCompare(findChild(page, "btnImprimer"), "visible", true, 5000)
        mouseClick(hote.immobile(findChild(page, "btnImprimer")))
        hote.attendreRequetes("toPrint", 1)
        const parties = hote.parties("toPrint")
        compare(parties.map(p => p.name), ["html", "params", "user"])
        const html = parties[0].body
        verify(html.indexOf("Classe: 6ème A  -- | -- Matière: Mathématiques -- | -- Période: 1er TRIMESTRE") > 0, html)
        verify(html.indexOf("KONE Awa<br><small>M-01</small>") > 0)
        verify(html.indexOf("15/20") > 0)
        verify(html.indexOf("{logoEcole}") > 0)
        compare(JSON.parse(parties[1].body).keymodule, "lv_notes")
        hote.attendreMessage(1)
    }

    function test_noteAppreciationOfTheArea() {
        const page = ouvrirZone()
        compare(page.noteAppreciation(16, 20), "TRES BIEN")
        compare(page.noteAppreciation(15, 0), "")
    }

    // The roll call's DATE is 105 pixels wide, or wider where its date and time need it: the
    // minutes are never cut off. The sheet's fields and the menu bar reach a new width in 500 ms
    // rather than at once.
    function test_sizesAndTheirMotion() {
        const page = ouvrirZone()
        tryVerify(() => findChild(page.date_de_cours, "m_dateD") !== null, 5000)
        const date = findChild(page.date_de_cours, "m_dateD")
        tryVerify(() => /^\d\d\/\d\d\/\d{4} \d\d:\d\d$/.test(date.text), 5000)
        tryVerify(() => page.date_de_cours.width >= 105 && date.width >= date.implicitWidth, 5000,
                  "« " + date.text + " » doit tenir dans " + date.width + " pixels")
        verify(page.date_de_cours.width <= 130, page.date_de_cours.width)
        gestes.sousPage(page, "NOTE")
        const barre = findChild(page, "menuRect")
        tryCompare(page.classe2, "width", 380, 5000)
        tryCompare(barre, "width", page.width, 5000)
        const largeur = page.width
        page.width = 300
        verify(page.classe2.width > 290 && barre.width > 300, "on their way")
        tryCompare(page.classe2, "width", 290, 5000)
        tryCompare(barre, "width", 300, 5000)
        page.width = largeur
        tryCompare(barre, "width", largeur, 5000)
    }
}

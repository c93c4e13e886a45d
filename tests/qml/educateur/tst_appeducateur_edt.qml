import QtQuick
import QtTest
import ".."

// The educator work area's timetable tab (a class's week built slot by slot, each change
// saved) and its teachers tab (the class's teachers, with one teacher's week beside them), in
// the real frame logged in against the fake server.
TestCase {
    id: testCase

    name: "AppEducateurEDT"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var classesFixture: JSON.parse(fakeServer.fixtureText("educateur/appEducateurClasses.json")).message
    readonly property var cles: ["edtClasse", "edtEnseignant", "matieresEDT", "enseignantsEDT", "enseignants",
                                 "appEducateurOPTs", "enrEDT", "rmvEDT"]

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    function creneau(heure, matiere, salle) {
        return { "heure": heure, "matiere": matiere, "salle": salle, "idmatiere": "ID-" + matiere,
                 "enseignants": "[{\"idEnseignant\":\"ESG1\"}]" }
    }
    function semaine() {
        return { "lundi": [creneau("07:30-09:30", "MATHEMATIQUES", "Salle 12"), creneau("10:00-12:00", "FRANCAIS", "Salle 3")],
                 "mardi": [creneau("08:00-10:00", "SVT", "Labo")], "mercredi": [], "jeudi": [], "vendredi": [], "samedi": [] }
    }
    function matieres() {
        return [{ "idMatiere": "", "matiere": "-- Choisir --", "enseignants": "[]" },
                { "idMatiere": "MAT1", "matiere": "MATHEMATIQUES", "enseignants": "[{\"idEnseignant\":\"ESG1\"}]" },
                { "idMatiere": "MAT2", "matiere": "FRANCAIS", "enseignants": "[{\"idEnseignant\":\"ESG2\"}]" }]
    }
    function enseignant(id, nom, matiere) {
        return { "idEnseignant": id, "nom": nom, "prenoms": "", "matricule": "M-" + id, "etat": "ACTIF",
                 "classe_matieres": matiere,
                 "colonnes": JSON.stringify([nom, "M-" + id, "ACTIF", matiere].map(c => ({ "colonne": c }))) }
    }
    function enseignants() {
        return [enseignant("ESG1", "KOUASSI Yao", "Mathématiques"), enseignant("ESG2", "KONE Mariam", "Français"),
                enseignant("ESG3", "TRAORE Issa", "Physique")]
    }

    function initTestCase() {
        hote.demarrer()
        // Wide enough for the whole week beside the slot form.
        hote.win.width = 2300
        hote.win.height = 900
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreEnveloppe("appEducateurOPTs", {})
        hote.repondreEnveloppe("appEducateurEDT", semaine())
        hote.repondreEnveloppe("appEducateurEDT2", { "lundi": [creneau("08:00-09:00", "MATHEMATIQUES", "Salle 8")] },
                               { "action": "appEducateurEDT" })
        hote.repondreEnveloppe("appEducateurMatieres", matieres())
        hote.repondreListe("appEducateurEnseignants", [enseignants()])
        hote.repondreEnveloppe("enrEDT/:classe", "Emploi du temps enregistré.")
        hote.repondreEnveloppe("rmvEDT/:classe", "")
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function ouvrirZone() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() === classesFixture.length, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        return page
    }
    function calme(page) {
        tryVerify(() => cles.every(c => !page.zone.echange.occupe(c)) && !grille(page).occupe, 10000)
    }
    function choisir(page, index) {
        page.classe.input.currentIndex = index
        page.classe.input.activated(index)
    }
    function objet(page, nom) {
        const o = findChild(page, nom)
        verify(o !== null, nom)
        return o
    }
    // The user's click on an entry of the area's menu, once the entry is in place (the menu is
    // shown and the entry has unfolded to its full height) and no message box covers it.
    function cliquerEntree(page, libelle) {
        let e = null
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        tryVerify(() => page.menuVertical.visible && (e = findChild(page.menuVertical, "entree_" + libelle)) !== null
                        && e.height === 25, 10000, "entrée " + libelle)
        mouseClick(hote.immobile(e))
    }
    function grille(page) {
        return objet(page, "gridProgramme")
    }
    // The area on the timetable tab with the week of "6ème A" loaded.
    function ouvrirSemaine() {
        const page = ouvrirZone()
        page.classe.input.currentIndex = 1
        cliquerEntree(page, "Programme")
        calme(page)
        compare(findChild(page, "ongletEmploi").classeSemaine, "CLS-6A")
        fakeServer.clearRecords()
        return page
    }
    function slot(g, jour, rang) {
        tryVerify(() => findChild(g.jour(jour), "creneau_" + rang) !== null, 5000)
        return findChild(g.jour(jour), "creneau_" + rang)
    }
    function heures(g, jour) {
        const m = g.jour(jour).model
        return Array.from({ "length": m.count }, (x, i) => m.get(i).heure)
    }
    function endpoints() {
        return fakeServer.recordedRequests().map(r => r.path).filter(p => p.startsWith("quorvin/"))
                         .map(p => p.substring(8))
    }
    function semaineEnvoyee(rang) {
        const p = hote.parties("enrEDT/:classe", rang)
        return { "classe": p[0].body, "semaine": JSON.parse(p[1].body), "noms": p.map(x => x.name) }
    }
    function appliquer(page, horaire, matiere, salle) {
        const f = objet(page, "fieldHoraire")
        f.text = horaire
        const m = objet(page, "fieldMatieres")
        if (matiere !== undefined)
            m.input.currentIndex = m.find(matiere)
        objet(page, "fieldSalle").text = salle === undefined ? "" : salle
        mouseClick(objet(page, "btnAppliquer"))
        // The button applies once the click has been handled.
        const ensuite = objet(page, "appliquerEnsuite")
        tryVerify(() => !ensuite.running, 5000)
    }

    // --- Loading ---

    function test_requestsInTheirOrder_data() {
        return [
            { tag: "the menu entry Programme", menu: true,
              ordre: ["appEducateurEDT", "appEducateurEnseignants", "appEducateurMatieres", "appEducateurOPTs"] },
            { tag: "a class chosen on the timetable tab", menu: false,
              ordre: ["appEducateurEDT", "appEducateurOPTs", "appEducateurEnseignants", "appEducateurMatieres",
                      "appEducateurOPTs"] },
        ]
    }
    function test_requestsInTheirOrder(data) {
        const page = ouvrirZone()
        fakeServer.clearRecords()
        hote.repondreEnveloppe("appEducateurEDT", semaine(), {}, { "delay": 300 })
        if (data.menu) {
            page.classe.input.currentIndex = 1
            cliquerEntree(page, "Programme")
        } else {
            page.swipeOfTables.currentIndex = 3
            choisir(page, 1)
        }
        compare(page.swipeOfTables.currentIndex, 3)
        compare(page.titlePage.text, "EMPLOI DU TEMPS")
        compare(findChild(page, "ongletEmploi").classeSemaine, "", "no week until it arrives")
        calme(page)
        compare(endpoints(), data.ordre)
        compare(hote.champs("appEducateurEDT"), [["params", "CLS-6A"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.champs("appEducateurEnseignants"), [["idClasse", "CLS-6A"], ["form", "form"], ["anneeScolaire", "2025-2026"],
                ["idEtablissement", ets], ["etat", "ACTIF"], ["idUser", "USR-DEMO-01"], ["storedb", storedb]])
        compare(hote.champs("appEducateurMatieres"), [["idClasse", "CLS-6A"], ["cycle", "SECONDAIRE"],
                ["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.champs("appEducateurOPTs")[0], ["idClasse", "CLS-6A"])
        const g = grille(page)
        compare(heures(g, 0), ["07:30-09:30", "10:00-12:00"])
        compare(heures(g, 1), ["08:00-10:00"])
        compare(findChild(page, "ongletEmploi").classeSemaine, "CLS-6A")
        compare(hote.messages, [])
        // The form's choices: the blank entry in place of the server's blank one, then the breaks.
        const m = objet(page, "fieldMatieres")
        compare(m.getSuggestion().map(e => e.matiere), ["", "MATHEMATIQUES", "FRANCAIS", "- PAUSE -", "- RECREATION -"])
        compare(m.input.currentIndex, 0)
        compare(findChild(page, "ongletEmploi").enseignantsFormulaire.map(e => e.idEnseignant), ["ESG1", "ESG2", "ESG3"])
        compare(objet(page, "tableEnseignants").model.count, 0, "the form's teachers stay out of the teachers tab")
    }

    // A week that loads slowly or not at all is never saved under another class.
    function test_delayedAndRefusedLoads() {
        const page = ouvrirSemaine()
        const g = grille(page)
        mouseClick(findChild(g.jour(0), "titre"))
        hote.repondreUneFois("appEducateurEDT", hote.enveloppe("appEducateurEDT", { "lundi": [creneau("07:00-08:00", "A", "")] }),
                             { "held": true })
        hote.repondreUneFois("appEducateurEDT", hote.enveloppe("appEducateurEDT", { "lundi": [creneau("09:00-10:00", "B", "")] }))
        page.appEducateurEDT("CLS-5B", "classe")
        // Emptied at once: nothing of 6ème A's week stays on screen, nothing can be saved.
        compare(heures(g, 0), [])
        compare(findChild(page, "ongletEmploi").classeSemaine, "")
        verify(!objet(page, "btnEnrEDT").enabled)
        verify(!objet(page, "btnRmvEDT").enabled)
        verify(!objet(page, "col_emploi_du_temps").enabled)
        appliquer(page, "08:00-09:00")
        page.appEducateurEDT("CLS-CP1", "classe")
        // Both replies are in (one key counts both): the one to the replaced request was dropped.
        hote.relacher("appEducateurEDT")
        calme(page)
        compare(heures(g, 0), ["09:00-10:00"])
        compare(findChild(page, "ongletEmploi").classeSemaine, "CLS-CP1")
        compare(hote.requetes("enrEDT/:classe").length, 0)
        compare(hote.requetes("appEducateurOPTs").length, 1)

        // A refused load leaves an empty grid that saves nothing.
        hote.repondreErreur("appEducateurEDT", "Classe inconnue.")
        page.appEducateurEDT("CLS-5B", "classe")
        compare(hote.attendreMessage(), { "texte": "Classe inconnue.", "titre": "Erreur" })
        calme(page)
        compare(heures(g, 0), [])
        compare(findChild(page, "ongletEmploi").classeSemaine, "")
        findChild(page, "ongletEmploi").enregistrerSemaine()
        findChild(page, "ongletEmploi").supprimerSemaine()
        appliquer(page, "08:00-09:00")
        hote.sentinelle()
        compare(hote.requetes("enrEDT/:classe").length + hote.requetes("rmvEDT/:classe").length, 0)
        verify(!objet(page, "confirmer_edt").opened)
        compare(hote.requetes("appEducateurOPTs").length, 1, "no options after a refused week")
    }

    // The class picked in its list keeps the focus: an hour typed before a day is chosen (the
    // form still closed to input) changes no class, and a press on the form takes the focus,
    // the form saying what it waits for.
    function test_keysTypedBeforeADayIsChosenChangeNoClass() {
        const page = ouvrirSemaine()
        choix.choisirRang(page.classe, 2)
        const onglet = findChild(page, "ongletEmploi")
        tryCompare(onglet, "classeSemaine", "CLS-5B", 10000)
        calme(page)
        compare(page.classe.currentText, "5ème B")
        verify(page.classe.input.activeFocus, "the class list keeps the focus after the pick")
        fakeServer.clearRecords()
        const taper = () => { for (const c of "1600") keyClick(c) }
        taper()
        hote.sentinelle()
        compare(page.classe.currentText, "5ème B", "the keys typed on the closed class list")
        const horaire = objet(page, "fieldHoraire")
        verify(!objet(page, "col_emploi_du_temps").enabled)
        mouseClick(horaire)
        verify(!page.classe.input.activeFocus, "the press on the form takes the focus")
        compare(horaire.indication, "Choisissez d'abord un jour.")
        taper()
        hote.sentinelle()
        calme(page)
        compare([page.classe.currentText, page.classe.currentValue, onglet.classeSemaine], ["5ème B", "CLS-5B", "CLS-5B"])
        compare(hote.requetes("appEducateurEDT").length, 0)
        // A day chosen: the form takes input, its hint goes.
        mouseClick(findChild(grille(page).jour(1), "titre"))
        verify(objet(page, "col_emploi_du_temps").enabled)
        compare(horaire.indication, "")
        compare(hote.messages, [])
    }

    // --- The slot form ---

    function test_applyChecksTheTimes_data() {
        return [
            { tag: "empty", h: "", indication: "Champs obligatoire" },
            { tag: "one time", h: "08:00", indication: "Horraire incorrecte" },
            { tag: "hours out of range", h: "25:00-26:00", indication: "Horraire incorrecte" },
            { tag: "end before start", h: "10:00-09:00", indication: "Horraire incorrecte" },
            { tag: "equal times", h: "08:00-08:00", indication: "" },
        ]
    }
    function test_applyChecksTheTimes(data) {
        const page = ouvrirSemaine()
        const g = grille(page)
        mouseClick(findChild(g.jour(2), "titre"))
        verify(objet(page, "col_emploi_du_temps").enabled)
        appliquer(page, data.h, "FRANCAIS", "Salle 3")
        compare(objet(page, "fieldHoraire").indication, data.indication)
        if (data.indication !== "") {
            hote.sentinelle()
            compare(heures(g, 2), [])
            compare(hote.requetes("enrEDT/:classe").length, 0)
            return
        }
        compare(heures(g, 2), [data.h])
        hote.attendreRequetes("enrEDT/:classe", 1)
        calme(page)
        compare(hote.messages, [], "a silent save announces no success")
        compare(semaineEnvoyee().semaine.mercredi, [{ "heure": data.h, "enseignants": [{ "idEnseignant": "ESG2" }],
                                                     "idmatiere": "MAT2", "matiere": "FRANCAIS", "salle": "Salle 3" }])
        compare([objet(page, "fieldHoraire").text, objet(page, "fieldSalle").text], ["", ""])
    }

    function test_slotsFromTheBlankEntryAndABreak_data() {
        return [
            { tag: "the blank entry", matiere: "", slot: { "enseignants": [], "idmatiere": "", "matiere": "" } },
            { tag: "- RECREATION -", matiere: "- RECREATION -",
              slot: { "enseignants": [], "idmatiere": "PAUSE", "matiere": "- RECREATION -" } },
        ]
    }
    function test_slotsFromTheBlankEntryAndABreak(data) {
        const page = ouvrirSemaine()
        const g = grille(page)
        mouseClick(findChild(g.jour(5), "titre"))
        appliquer(page, "09:30-10:00", data.matiere, "")
        hote.attendreRequetes("enrEDT/:classe", 1)
        compare(semaineEnvoyee().semaine.samedi,
                [Object.assign({ "heure": "09:30-10:00", "salle": "" }, data.slot)])
        compare(g.jour(5).model.get(0).enseignants, "[]")
        calme(page)
    }

    // The whole week goes with each change, under the class loaded, with its six days.
    function test_appendThenReplace() {
        const page = ouvrirSemaine()
        const g = grille(page)
        // A day's title: a new slot, at the end even when earlier in the day.
        mouseClick(findChild(g.jour(0), "titre"))
        appliquer(page, "06:00-07:00", "MATHEMATIQUES", "Salle 1")
        compare(heures(g, 0), ["07:30-09:30", "10:00-12:00", "06:00-07:00"])
        hote.attendreRequetes("enrEDT/:classe", 1)
        calme(page)
        const envoi = semaineEnvoyee()
        compare(envoi.classe, "CLS-6A")
        compare(envoi.noms, ["idclasse", "emploi_du_temps", "idEtablissement", "storedb"])
        compare(Object.keys(envoi.semaine), ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"])
        compare([envoi.semaine.mercredi, envoi.semaine.samedi], [[], []])
        compare(envoi.semaine.lundi.length, 3)
        // A slot clicked: its fields in the form, then replaced by the applied one.
        mouseClick(slot(g, 0, 1))
        compare([objet(page, "fieldHoraire").text, objet(page, "fieldMatieres").text, objet(page, "fieldSalle").text],
                ["10:00-12:00", "FRANCAIS", "Salle 3"])
        compare(objet(page, "fieldMatieres").input.currentIndex, 2)
        appliquer(page, "10:00-11:00", undefined, "Salle 4")
        compare(heures(g, 0), ["07:30-09:30", "10:00-11:00", "06:00-07:00"])
        compare(g.jour(0).rowSelectedindex, -1)
        compare(g.jour(0).model.get(1).matiere, "FRANCAIS")
        hote.attendreRequetes("enrEDT/:classe", 2)
        compare(semaineEnvoyee(1).semaine.lundi[1], { "heure": "10:00-11:00", "enseignants": [{ "idEnseignant": "ESG2" }],
                                                     "idmatiere": "MAT2", "matiere": "FRANCAIS", "salle": "Salle 4" })
        // A slot whose subject is no longer offered shows the blank entry.
        g.jour(0).model.setProperty(0, "matiere", "LATIN")
        mouseClick(slot(g, 0, 0))
        compare(objet(page, "fieldMatieres").input.currentIndex, 0)
        // A day's title empties the form.
        mouseClick(findChild(g.jour(1), "titre"))
        compare([objet(page, "fieldHoraire").text, objet(page, "fieldSalle").text], ["", ""])
        calme(page)
    }

    function test_aRefusedSilentSaveIsShown() {
        const page = ouvrirSemaine()
        hote.repondreErreur("enrEDT/:classe", "Année scolaire clôturée.")
        mouseClick(findChild(grille(page).jour(1), "titre"))
        appliquer(page, "14:00-16:00")
        compare(hote.attendreMessage(), { "texte": "Année scolaire clôturée.", "titre": "Erreur" })
        calme(page)
    }

    function test_enregistrerShowsTheAnswerAndIsHeldWhileOut() {
        const page = ouvrirSemaine()
        hote.repondreEnveloppe("enrEDT/:classe", "Emploi du temps enregistré.", {}, { "delay": 300 })
        const b = objet(page, "btnEnrEDT")
        mouseClick(b)
        verify(!b.enabled)
        verify(!objet(page, "btnRmvEDT").enabled)
        mouseClick(b)
        compare(hote.attendreMessage(), { "texte": "Emploi du temps enregistré.", "titre": "Info" })
        verify(b.enabled)
        compare(hote.requetes("enrEDT/:classe").length, 1)
        compare(semaineEnvoyee().classe, "CLS-6A")
    }

    // "Form. EDT" closes the open form, and reopens it with the subjects loaded again.
    function test_formEdtToggles() {
        const page = ouvrirSemaine()
        const f = objet(page, "formProgramme")
        compare(f.width, 320)
        mouseClick(objet(page, "btnFormEDT"))
        tryCompare(f, "width", 0, 5000)
        compare(hote.requetes("appEducateurMatieres").length, 0)
        mouseClick(objet(page, "btnFormEDT"))
        tryCompare(f, "width", 320, 5000)
        compare(hote.attendreRequetes("appEducateurMatieres", 1).length, 1)
        compare(hote.champs("appEducateurMatieres")[0], ["idClasse", "CLS-6A"])
        calme(page)
    }

    // --- Questions before wiping ---

    function test_bothQuestions_data() {
        return [
            { tag: "Supprimer, Non", bouton: "btnRmvEDT", oui: false, question: "Supprimer l'emploi du temps de cette classe ?",
              lundi: 2, rmv: 0 },
            { tag: "Supprimer, Oui", bouton: "btnRmvEDT", oui: true, question: "Supprimer l'emploi du temps de cette classe ?",
              lundi: 0, rmv: 1 },
            { tag: "Vider, Non", bouton: "btnViderEDT", oui: false,
              question: "Vider l'emploi du temps ? Le prochain enregistrement remplacera celui du serveur.", lundi: 2, rmv: 0 },
            { tag: "Vider, Oui", bouton: "btnViderEDT", oui: true,
              question: "Vider l'emploi du temps ? Le prochain enregistrement remplacera celui du serveur.", lundi: 0, rmv: 0 },
        ]
    }
    function test_bothQuestions(data) {
        const page = ouvrirSemaine()
        const g = grille(page)
        const q = objet(page, "confirmer_edt")
        mouseClick(objet(page, data.bouton))
        tryCompare(q, "opened", true, 5000)
        compare(q.text, data.question)
        if (data.oui) {
            q.yes()
            q.close()
        } else {
            q.no()
            q.close()
        }
        if (data.rmv > 0)
            hote.attendreRequetes("rmvEDT/:classe", 1)
        calme(page)
        compare(g.jour(0).model.count, data.lundi)
        compare(hote.requetes("rmvEDT/:classe").length, data.rmv)
        compare(hote.requetes("enrEDT/:classe").length, 0)
        if (data.rmv > 0)
            compare(hote.champs("rmvEDT/:classe"), [["idclasse", "CLS-6A"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.messages, [])
    }

    // Emptying, then one applied slot: the saved week holds that slot only.
    function test_viderThenApply() {
        const page = ouvrirSemaine()
        const g = grille(page)
        mouseClick(objet(page, "btnViderEDT"))
        tryCompare(objet(page, "confirmer_edt"), "opened", true, 5000)
        objet(page, "confirmer_edt").yes()
        objet(page, "confirmer_edt").close()
        mouseClick(findChild(g.jour(3), "titre"))
        appliquer(page, "08:00-09:00", "MATHEMATIQUES")
        hote.attendreRequetes("enrEDT/:classe", 1)
        const s = semaineEnvoyee().semaine
        compare([s.lundi, s.mardi, s.jeudi.length], [[], [], 1])
        calme(page)
    }

    function test_aRemovedSlotAsksThenSavesSilently() {
        const page = ouvrirSemaine()
        const g = grille(page)
        const q = g.confirmer_retrait
        mouseClick(findChild(slot(g, 0, 0), "badge"))
        tryCompare(q, "opened", true, 5000)
        q.no()
        q.close()
        compare(heures(g, 0), ["07:30-09:30", "10:00-12:00"])
        mouseClick(findChild(slot(g, 0, 0), "badge"))
        tryCompare(q, "opened", true, 5000)
        q.yes()
        q.close()
        compare(heures(g, 0), ["10:00-12:00"])
        hote.attendreRequetes("enrEDT/:classe", 1)
        calme(page)
        compare(semaineEnvoyee().semaine.lundi.map(c => c.heure), ["10:00-12:00"])
        compare(hote.messages, [])
    }

    function test_exportMenu() {
        const page = ouvrirSemaine()
        mouseClick(objet(page, "btnExporterEDT"))
        const menu = objet(page, "contextMenuExport")
        tryCompare(menu, "opened", true, 5000)
        menu.itemAt(1).triggered()
        menu.close()
        hote.attendreRequetes("toPrint", 1)
        const params = JSON.parse(hote.parties("toPrint")[1].body)
        compare([params.keymodule, params.filename], ["partagepgm_6èmeA", "EMPLOI DU TEMPS 6ème A"])
        hote.attendreMessage()
    }

    // --- The teachers tab ---

    function test_teachersAndTheirWeek() {
        const page = ouvrirZone()
        page.classe.input.currentIndex = 1
        cliquerEntree(page, "Enseignant")
        compare(page.swipeOfTables.currentIndex, 4)
        const table = objet(page, "tableEnseignants")
        tryCompare(table.model, "count", 3, 10000)
        calme(page)
        compare(hote.champs("appEducateurEnseignants")[1], ["form", ""])
        compare(table.btnedit.text, "Progr.")
        verify(!table.btnedit.visible)
        // A search narrows the rows: "Progr." opens the teacher of the row shown as selected.
        table.filtre = "TRAORE"
        tryCompare(table.view, "count", 1, 5000)
        table.view.currentIndex = 0
        verify(table.btnedit.visible)
        fakeServer.clearRecords()
        mouseClick(table.btnedit)
        hote.attendreRequetes("appEducateurEDT2", 1)
        calme(page)
        compare(hote.champs("appEducateurEDT2"), [["params", "ESG3"], ["idEtablissement", ets], ["storedb", storedb],
                                                  ["typeuser", "ESG3"], ["anneeScolaire", "2025-2026"]])
        compare(endpoints(), ["appEducateurEDT2", "appEducateurOPTs"])
        const col = objet(page, "col_EDT")
        verify(col.afficher)
        const grilleEsg = objet(page, "tableEDTEnseignant")
        compare(heures(grilleEsg, 0), ["08:00-09:00"])
        compare(page.swipeOfTables.currentIndex, 4)
        tryCompare(table, "width", 280, 5000)
        compare(table.minWidthTable, 100)
        // The teacher's week is shown only: the class's week and its class stay.
        compare(findChild(page, "ongletEmploi").classeSemaine, "")
        // The form mode reloads neither the table nor the tab.
        page.appEducateurEnseignants("CLS-6A", "form")
        compare(table.model.count, 3)
        compare(page.swipeOfTables.currentIndex, 4)
        calme(page)
        compare(table.model.count, 3)
        // "Terminer" empties the week and closes the panel.
        mouseClick(objet(page, "btnTerminer"))
        verify(!col.afficher)
        compare(heures(grilleEsg, 0), [])
        tryCompare(table, "width", col.parent.width - 2, 5000)
    }

    function test_teacherListRefusalsAreShown() {
        const page = ouvrirZone()
        hote.repondreErreur("appEducateurEnseignants", "Liste indisponible.")
        page.appEducateurEnseignants("CLS-6A", "")
        compare(hote.attendreMessage(), { "texte": "Liste indisponible.", "titre": "Erreur" })
        calme(page)
        compare(objet(page, "tableEnseignants").model.count, 0)
    }
}

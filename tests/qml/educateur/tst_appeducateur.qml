import QtQuick
import QtTest
import ".."
import QVECOLE

// The educator work area in the real frame, logged in against the fake server: the menu and
// the class picker, the pupil list with its counts and its deletion, the class absences, and
// the pupil file's tab locks with its pupil form (and the stand-in of this folder for the
// report-card page).
TestCase {
    id: testCase

    name: "AppEducateur"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var classesFixture: JSON.parse(fakeServer.fixtureText("educateur/appEducateurClasses.json")).message
    readonly property var eleveFixture: JSON.parse(fakeServer.fixtureText("educateur/appEducateurEleve.json"))
    readonly property var listes: ["appEducateurEleves", "appEducateurOPTs", "appEducateurAbsences"]

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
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
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreListe("appEducateurEleves", [[]])
        hote.repondreListe("appEducateurAbsences", [[]])
        hote.repondreEnveloppe("appEducateurOPTs", {})
        // The timetable and teachers tabs load too: their requests get empty answers.
        hote.repondreEnveloppe("appEducateurEDT", {})
        hote.repondreEnveloppe("appEducateurMatieres", [])
        hote.repondreListe("appEducateurEnseignants", [[]])
        // The marks tab asks a secondary class's subjects.
        hote.repondreEnveloppe("appEnseignantMatieres", [])
        repondreEleve("ELV1")
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    // The pupil form's load: the fixture's record under the pupil's id.
    function repondreEleve(id) {
        const corps = JSON.parse(JSON.stringify(eleveFixture))
        corps.message.id_eleves = id
        hote.repondre("appEducateurEleve", corps)
    }

    function eleve(id, nom, sexe) {
        const cellules = [id.replace("ELV", "MAT"), nom, sexe, "AFFECTE(E)", "6ème A", "M. Koné"]
        return { "ideleve": id, "nom": nom, "prenom": "", "sexe": sexe, "matricule": id.replace("ELV", "MAT"),
                 "statut": "AFFECTE(E)", "classe": "6ème A", "a_contacter": "M. Koné",
                 "colonnes": JSON.stringify(cellules.map(c => ({ "colonne": c, "alignment": "left" }))) }
    }
    function morceau(endpoint, lignes, extra) {
        return Object.assign({ "action": endpoint, "message": lignes }, extra || {})
    }
    function absence(mat, nom) {
        return { "colonnes": JSON.stringify([mat, nom, "6ème A", "2025-10-01 - 2025-10-31", "2", "4"]
                                            .map(c => ({ "colonne": c }))) }
    }
    function ids(modele) {
        const r = []
        for (let i = 0; i < modele.count; ++i)
            r.push(modele.get(i).ideleve)
        return r
    }

    // The area with its class list in the picker.
    function ouvrirZone() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() === classesFixture.length, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        return page
    }
    // A class picked by the user, as the picker reports it.
    function choisir(page, index) {
        page.classe.input.currentIndex = index
        page.classe.input.activated(index)
    }
    // The user's click on an entry of the area's menu, once the entry is in place (the menu is
    // shown and the entry has unfolded to its full height) and no message box covers it.
    function entree(page, libelle) {
        let e = null
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        tryVerify(() => page.menuVertical.visible && (e = findChild(page.menuVertical, "entree_" + libelle)) !== null
                        && e.height === 25, 10000, "entrée " + libelle)
        mouseClick(hote.immobile(e))
    }
    function calme(page) {
        tryVerify(() => listes.every(e => !page.zone.echange.occupe(e)) && !page.zone.echange.occupe("eleves")
                        && !page.zone.echange.occupe("absences"), 10000)
    }
    function chargerEleves(page, pieces) {
        hote.repondre("appEducateurEleves", pieces.map(p => JSON.stringify(p)).join(hote.separateur))
        choisir(page, 1)
        tryVerify(() => !page.zone.echange.occupe("eleves"), 10000)
    }

    // --- The class list ---

    function test_classListAndPicker() {
        const page = ouvrirZone()
        compare(page.pagename, "APP_EDUCATEUR")
        compare(hote.champs("appEducateurClasses"), [["idEtablissement", ets], ["anneeScolaire", "2025-2026"],
                                                     ["storedb", storedb]])
        compare(page.lstClasses, classesFixture)
        compare(page.classe.getSuggestion().map(o => o.id), classesFixture.map(o => o.id))
        compare(page.classe.input.currentIndex, 0, "no class chosen at first")
        compare(page.swipeView.currentIndex, 0)
        compare(page.swipeOfTables.currentIndex, 0)
        compare(page.menuVertical.currentIndex, 5)
        compare(page.titlePage.text, "LISTE DES ELEVES")
        // The report-card page got its own copy of the list.
        verify(page.pageBulletin !== null)
        compare(page.pageBulletin.lstClasses, classesFixture)
        verify(page.pageBulletin.lstClasses !== page.lstClasses)
        // And a new copy with each new list.
        hote.repondreEnveloppe("appEducateurClasses", classesFixture.slice(0, 2))
        page.appEducateurClasse()
        tryVerify(() => page.pageBulletin.lstClasses.length === 2, 10000)
        tryCompare(page.classe, "currentIndex", 0)
        compare(page.classe.countSuggestions(), 2)
    }

    function test_unreadableClassLists_data() {
        return [
            { tag: "no message", corps: { "action": "appEducateurClasses" } },
            { tag: "message not a list", corps: { "action": "appEducateurClasses", "message": "6ème A" } },
            { tag: "not JSON", corps: "<html>502</html>" },
            { tag: "refusal", corps: { "action": "erreur", "erreur": "Année scolaire close." } },
        ]
    }
    function test_unreadableClassLists(data) {
        hote.repondre("appEducateurClasses", data.corps)
        const page = hote.ouvrir("AppEducateur.qml")
        compare(hote.attendreMessage().titre, "Erreur")
        compare(page.lstClasses, [])
        // With no class, the menu answers as for element 0.
        entree(page, "Absence")
        compare(hote.dernierMessage(), { "texte": "Veuillez choisir la classe S.V.P.", "titre": "Info" })
    }

    // --- Menu and class choice: one table ---

    function test_dispatch_data() {
        const msg = "Veuillez choisir la classe S.V.P."
        return [
            { tag: "Elève, no class", depuis: 2, classe: 0, menu: "Elève", surligne: 5, onglet: 0, envoyes: [] },
            { tag: "Elève, a class", depuis: 2, classe: 1, menu: "Elève", surligne: 5, onglet: 0, envoyes: ["eleves"] },
            { tag: "Bulletin, no class", depuis: 0, classe: 0, menu: "Bulletin", surligne: 6, onglet: 1, envoyes: [] },
            { tag: "Absence, no class", depuis: 1, classe: 0, menu: "Absence", surligne: 5, onglet: 0, message: msg, envoyes: [] },
            { tag: "Absence, a class", depuis: 0, classe: 1, menu: "Absence", surligne: 7, onglet: 0, dialogue: true, envoyes: [] },
            { tag: "Programme, no class", depuis: 4, classe: 0, menu: "Programme", surligne: 5, onglet: 0, message: msg, envoyes: [] },
            { tag: "Programme, a class", depuis: 0, classe: 1, menu: "Programme", surligne: 8, onglet: 3, envoyes: [] },
            { tag: "Enseignant, no class", depuis: 2, classe: 0, menu: "Enseignant", surligne: 9, onglet: 2, envoyes: [] },
            { tag: "Enseignant, a class", depuis: 0, classe: 1, menu: "Enseignant", surligne: 9, onglet: 4, envoyes: [] },
            { tag: "Notes, no class", depuis: 2, classe: 0, menu: "Notes", surligne: 10, onglet: 2, envoyes: [] },
            { tag: "Notes, secondary", depuis: 0, classe: 1, menu: "Notes", surligne: 10, onglet: 5, matiere: true, envoyes: [] },
            { tag: "Notes, primary", depuis: 0, classe: 3, menu: "Notes", surligne: 10, onglet: 5, matiere: false, envoyes: [] },
            { tag: "Imprimer keeps the highlight", depuis: 1, classe: 0, menu: "Imprimer", surligne: 6, onglet: 1, envoyes: [] },
            { tag: "element 0 on the pupils", depuis: 0, choix: 0, surligne: 6, onglet: 0, envoyes: [] },
            { tag: "element 0 on the absences", depuis: 2, choix: 0, surligne: 6, onglet: 2, envoyes: [] },
            { tag: "class on the pupils", depuis: 0, choix: 2, surligne: 5, onglet: 0, envoyes: ["eleves"] },
            { tag: "class on the report cards", depuis: 1, choix: 2, surligne: 6, onglet: 1, envoyes: [] },
            { tag: "class on the absences", depuis: 2, choix: 2, surligne: 7, onglet: 2, dialogue: true, envoyes: [] },
            { tag: "class on the timetable", depuis: 3, choix: 2, surligne: 8, onglet: 3, envoyes: ["appEducateurOPTs"] },
            { tag: "class on the teachers", depuis: 4, choix: 2, surligne: 9, onglet: 4, envoyes: [] },
            { tag: "secondary class on the marks", depuis: 5, choix: 2, surligne: 10, onglet: 5, matiere: true, envoyes: [] },
            { tag: "nursery class on the marks", depuis: 5, choix: 4, surligne: 10, onglet: 5, matiere: false, envoyes: [] },
        ]
    }
    function test_dispatch(data) {
        const page = ouvrirZone()
        if (data.classe !== undefined)
            page.classe.input.currentIndex = data.classe
        page.swipeOfTables.currentIndex = data.depuis
        // The highlight before: "Bulletin", so that a kept highlight shows.
        page.menuVertical.currentIndex = 6
        if (data.menu !== undefined)
            entree(page, data.menu)
        else
            choisir(page, data.choix)
        compare(page.menuVertical.currentIndex, data.surligne, "highlight")
        compare(page.swipeOfTables.currentIndex, data.onglet, "tab")
        compare(page.titlePage.text, ["LISTE DES ELEVES", "BULLETIN", "ABSENCES", "EMPLOI DU TEMPS",
                                      "LISTE DES ENSEIGNANTS", "RELEVE DE NOTES"][data.onglet])
        compare(hote.messages.length > 0 ? hote.dernierMessage() : null,
                data.message !== undefined ? { "texte": data.message, "titre": "Info" } : null)
        const cles = ["eleves", "appEducateurOPTs", "absences"]
        compare(cles.filter(c => page.zone.echange.occupe(c)), data.envoyes, "requests")
        compare(page.inputDialog.visible, data.dialogue === true, "period dialog")
        if (data.matiere !== undefined)
            compare(page.matiere2.visible, data.matiere, "subject picker")
        if (data.envoyes.indexOf("appEducateurOPTs") >= 0) {
            // Sent at once; once more when the class's week arrives (the timetable tab's test).
            hote.attendreRequetes("appEducateurOPTs", 1)
            compare(hote.champs("appEducateurOPTs", 0), [["idClasse", "CLS-5B"], ["idEtablissement", ets],
                                                      ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        }
        page.inputDialog.close()
        calme(page)
    }

    function test_periodBarFollowsTheCycle() {
        const page = ouvrirZone()
        const ecole = SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex].annescolaire
        compare(page.menuHorizBas.model.length, 0)
        page.swipeOfTables.currentIndex = 5
        choisir(page, 1)
        compare(page.menuHorizBas.model, ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"])
        compare(page.menuHorizBas.cycle, "SECONDAIRE")
        page.menuHorizBas.currentIndex = 2
        // Another class of the same cycle keeps the labels and the chosen period.
        choisir(page, 2)
        compare(page.menuHorizBas.currentIndex, 2)
        compare(page.menuHorizBas.model.length, 3)
        // A class of another cycle replaces them.
        choisir(page, 3)
        compare(page.menuHorizBas.model.length, 12)
        compare(page.menuHorizBas.model[7], "AOÛT")
        compare(page.menuHorizBas.currentIndex, 0)
        compare(page.matiere2.visible, false)
        // The subject picker stays shown on other tabs until a marks-tab step hides it.
        choisir(page, 5)
        compare(page.matiere2.visible, true)
        page.swipeOfTables.currentIndex = 0
        compare(page.matiere2.visible, true)
        // In a year not divided in trimesters or semesters, a secondary class has no period.
        const avant = ecole.periode
        ecole.periode = "AUCUN"
        try {
            page.swipeOfTables.currentIndex = 5
            choisir(page, 3)
            compare(page.menuHorizBas.model.length, 12)
            choisir(page, 1)
            compare(page.menuHorizBas.model, [])
            compare(page.menuHorizBas.cycle, "SECONDAIRE")
        } finally {
            ecole.periode = avant
        }
        calme(page)
    }

    function test_menuWidth() {
        const page = ouvrirZone()
        verify(page.width > 659)
        tryCompare(page.menuRect, "width", 105, 5000)
        entree(page, "Nouveau")
        tryCompare(page.menuRect, "width", 30, 5000)
        mouseClick(findChild(page, "retour"))
        tryCompare(page.menuRect, "width", 105, 5000)
        mouseClick(page.icobars)
        tryCompare(page.menuRect, "width", 30, 5000)
        mouseClick(page.icobars)
        tryCompare(page.menuRect, "width", 105, 5000)
        // From then on the pupil file does not narrow the menu.
        entree(page, "Nouveau")
        compare(page.swipeView.currentIndex, 1)
        compare(page.largeurMenuFixee, 105)
        tryCompare(page.menuRect, "width", 105, 5000)
    }

    // --- Pupil list ---

    function test_pupilListFieldsPiecesAndCounts() {
        const page = ouvrirZone()
        chargerEleves(page, [
            morceau("appEducateurEleves", [eleve("ELV1", "KONÉ Awa", "F"), eleve("ELV2", "YAO Koffi", "M")], { "garssons": 1, "filles": 1 }),
            morceau("appEducateurEleves", [eleve("ELV3", "BAMBA Seydou", "M")], { "garssons": 2, "filles": 1 }),
            morceau("appEducateurEleves", [eleve("ELV4", "TRAORÉ Fatou", "F")])
        ])
        compare(hote.champs("appEducateurEleves"), [
            ["params", '{"idclasse":"CLS-6A","classe":"6ème A","filtre":{}}'], ["anneeScolaire", "2025-2026"],
            ["idEtablissement", ets], ["storedb", storedb]])
        compare(ids(page.mytable.model), ["ELV1", "ELV2", "ELV3", "ELV4"])
        // The last counts sent; a piece without counts leaves them.
        compare(page.rwnbr.sexe_eleves, { "garssons": 2, "filles": 1 })
        compare(findChild(page, "nbr_eleves").text, "4 ELEVES")
        compare(findChild(page, "nbr_gar").text, "2 GARÇONS")
        compare(findChild(page, "nbr_fem").text, "1 FILLES")
        verify(findChild(page, "nbr_eleves").visible)
        // Loading again empties first; an empty class hides the counts.
        chargerEleves(page, [morceau("appEducateurEleves", [], { "garssons": 0, "filles": 0 })])
        compare(page.mytable.model.count, 0)
        verify(!findChild(page, "nbr_eleves").visible)
        verify(!findChild(page, "nbr_gar").visible)
    }

    function test_listRefusalsAreShown_data() {
        return [
            { tag: "pupils", endpoint: "appEducateurEleves", charger: (page) => choisir(page, 1), table: "mytable" },
            { tag: "absences", endpoint: "appEducateurAbsences", charger: (page) => page.lstAbsences("", "", "CLS-6A"), table: "tableAbsences" },
        ]
    }
    function test_listRefusalsAreShown(data) {
        const page = ouvrirZone()
        hote.repondre(data.endpoint, hote.corpsListe(data.endpoint, [
            [data.endpoint === "appEducateurEleves" ? eleve("ELV1", "KONÉ Awa", "F") : absence("MAT1", "KONÉ Awa")],
            { "action": "erreur", "erreur": "Accès refusé à cette classe." }]))
        data.charger(page)
        compare(hote.attendreMessage(), { "texte": "Accès refusé à cette classe.", "titre": "Erreur" })
        compare(page[data.table].model.count, 1, "the rows before the refusal stay")
    }

    function test_staleListsAreDropped_data() {
        return [
            { tag: "pupils", endpoint: "appEducateurEleves", cle: "eleves", table: "mytable",
              charger: (page, i) => choisir(page, i) },
            { tag: "absences", endpoint: "appEducateurAbsences", cle: "absences", table: "tableAbsences",
              charger: (page, i) => page.lstAbsences("", "", page.classe.getSuggestion(i).id) },
        ]
    }
    function test_staleListsAreDropped(data) {
        const page = ouvrirZone()
        const ligne = (n) => data.endpoint === "appEducateurEleves" ? eleve(n, n, "F") : Object.assign(absence(n, n), { "ideleve": n })
        hote.repondreUneFois(data.endpoint, hote.corpsListe(data.endpoint, [[ligne("PREMIERE")]]), { "held": true })
        hote.repondreUneFois(data.endpoint, hote.corpsListe(data.endpoint, [[ligne("SECONDE")]]))
        data.charger(page, 1)
        hote.attendreRetenues(data.endpoint, 1)
        data.charger(page, 2)
        hote.attendreRequetes(data.endpoint, 2)
        tryVerify(() => ids(page[data.table].model).join() === "SECONDE", 10000)
        // The first reply comes back last, and is dropped.
        hote.relacher(data.endpoint)
        tryVerify(() => !page.zone.echange.occupe(data.cle), 10000)
        compare(ids(page[data.table].model), ["SECONDE"])
        compare(hote.messages, [])
    }

    function test_rowWithoutCellsIsHarmless() {
        const page = ouvrirZone()
        chargerEleves(page, [morceau("appEducateurEleves", [{ "ideleve": "ELV9", "nom": "SANS CELLULES" }, eleve("ELV1", "KONÉ Awa", "F")])])
        compare(ids(page.mytable.model), ["ELV9", "ELV1"])
        compare(hote.messages, [])
    }

    function test_searchThenEditFileAndDeleteTheShownPupil() {
        const page = ouvrirZone()
        chargerEleves(page, [morceau("appEducateurEleves", [eleve("ELV1", "KONÉ Awa", "F"), eleve("ELV2", "YAO Koffi", "M"),
                                                            eleve("ELV3", "BAMBA Seydou", "M")], { "garssons": 2, "filles": 1 })])
        page.mytable.filtre = "bamba"
        tryCompare(page.mytable.view, "count", 1, 5000)
        page.mytable.view.setCurrentIndex(0)
        compare(findChild(page, "ongletEleves").eleveChoisi().ideleve, "ELV3")
        repondreEleve("ELV3")

        // "Editer": the shown pupil's file.
        page.mytable.edit()
        compare(page.swipeView.currentIndex, 1)
        tryVerify(() => page.pageLoader.item !== null, 10000)
        compare(page.pageLoader.item.id_eleve, "ELV3")
        compare(page.pageLoader.item.classes.map(o => o.id), classesFixture.map(o => o.id))
        mouseClick(findChild(page, "retour"))
        compare(page.swipeView.currentIndex, 0)
        compare(page.menuVertical.currentIndex, 5)

        // "Dossier": the same pupil, in a fresh file.
        const avant = page.pageLoader.item
        entree(page, "Dossier")
        compare(page.menuVertical.currentIndex, 1)
        tryVerify(() => page.pageLoader.item !== null && page.pageLoader.item !== avant, 10000)
        compare(page.pageLoader.item.id_eleve, "ELV3")
        mouseClick(findChild(page, "retour"))

        // "Suppimer", then "Non": nothing sent.
        hote.repondreEnveloppe("rmvEleve", "")
        page.mytable.btnsupp.clicked()
        tryCompare(page.confirmer_suppression, "opened", true, 5000)
        compare(page.confirmer_suppression.title, "Supprimer")
        compare(page.confirmer_suppression.text, "Souhaitez-vous supprimer toutes les informations liées à cet élève?")
        page.confirmer_suppression.no()
        page.confirmer_suppression.close()
        tryCompare(page.confirmer_suppression, "visible", false, 5000)
        compare(page.zone.echange.occupe("rmvEleve"), false)

        // "Oui": the pupil shown when "Suppimer" was clicked, whatever is selected by then.
        page.mytable.btnsupp.clicked()
        page.mytable.filtre = ""
        tryCompare(page.mytable.view, "count", 3, 5000)
        page.mytable.view.setCurrentIndex(0)
        page.confirmer_suppression.yes()
        page.confirmer_suppression.close()
        tryVerify(() => hote.requetes("rmvEleve").length === 1 && !page.zone.echange.occupe("rmvEleve"), 10000)
        compare(hote.champs("rmvEleve"), [["id_eleve", "ELV3"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(ids(page.mytable.model), ["ELV1", "ELV2"])
        compare(findChild(page, "nbr_eleves").text, "2 ELEVES")
        compare(findChild(page, "nbr_gar").text, "2 GARÇONS", "the counts of the last load stay")
        compare(hote.messages, [])
    }

    // The rows of the pupil list as drawn now: each delegate, its row, its rectangle in the
    // list's content and whether it stands in its own place (rows bounce in as they come).
    function rangees(vue) {
        const r = []
        const enfants = vue.contentItem.children
        for (let k = 0; k < enfants.length; ++k) {
            const d = enfants[k]
            if (d.index === undefined || d.index < 0 || !d.visible || d.height <= 2)
                continue
            r.push({ "item": d, "index": d.index,
                     "enPlace": vue.indexAt(d.x + 1, d.y + 1) === d.index && vue.indexAt(d.x + 1, d.y + d.height - 1) === d.index })
        }
        return r
    }
    // A point in the list where a row on its way to its place is drawn over no row standing in
    // its own, or null.
    function rangeeEnVol(vue) {
        const r = rangees(vue)
        for (const v of r) {
            if (v.enPlace)
                continue
            const x = v.item.x + v.item.width / 4
            const y = v.item.y + v.item.height / 2
            const dessous = r.filter(a => a.enPlace && y >= a.item.y && y < a.item.y + a.item.height)
            if (dessous.length === 0 && vue.contentItem.childAt(x, y) === v.item && y - vue.contentY > 0
                    && y - vue.contentY < vue.height)
                return { "item": v.item, "x": x, "y": y }
        }
        return null
    }

    // The same class loaded again: its rows bounce in from where the rows before stood, over
    // other rows' places. A press on a row still on its way chooses that row, never a row whose
    // place it was passing over; at rest, the row pressed is the pupil « Dossier » opens. A reload sent after a pupil
    // was chosen leaves none chosen, also once its held reply has brought the rows back.
    function test_theRowPressedIsThePupilOpened() {
        const page = ouvrirZone()
        const vue = page.mytable.view
        const lignes = []
        for (let i = 0; i < 12; ++i)
            lignes.push(eleve("ELV" + i, "ELEVE " + i, i % 2 ? "M" : "F"))
        chargerEleves(page, [morceau("appEducateurEleves", lignes)])
        let enVol = null
        for (let essai = 0; essai < 8 && enVol === null; ++essai) {
            hote.retenir("appEducateurEleves")
            entree(page, "Elève")
            hote.attendreRetenues("appEducateurEleves", 1)
            tryCompare(vue, "count", 0, 5000)
            hote.relacher("appEducateurEleves")
            // Looked at each turn until a row is caught on its way or every row has landed.
            tryVerify(() => {
                enVol = vue.count === 12 ? rangeeEnVol(vue) : null
                return enVol !== null || (vue.count === 12 && rangees(vue).length > 0 && rangees(vue).every(v => v.enPlace))
            }, 5000, "rows on their way, then at rest")
            if (enVol !== null) {
                const pressee = enVol.item.index
                mouseClick(enVol.item, enVol.x - enVol.item.x, enVol.y - enVol.item.y)
                tryCompare(vue, "currentIndex", pressee, 5000, "the row pressed on its way")
            }
            tryVerify(() => !page.zone.echange.occupe("eleves"), 10000)
        }
        // A machine too slow to draw the rows but once on their way shows none: the rest holds.
        if (enVol === null)
            console.log("no row was caught on its way")
        // At rest, the row pressed (the list brought the row chosen on its way into sight: it
        // goes back to its top).
        tryVerify(() => rangees(vue).length > 0 && rangees(vue).every(v => v.enPlace), 10000, "rows at rest")
        vue.positionViewAtBeginning()
        tryVerify(() => vue.itemAtIndex(1) !== null && !vue.moving, 10000, "the top of the list in sight")
        const cellule = hote.immobile(() => { const r = vue.itemAtIndex(1); return r ? findChild(r, "fondCellule") : null })
        mouseClick(cellule)
        compare(vue.currentIndex, 1)
        repondreEleve("ELV1")
        entree(page, "Dossier")
        tryVerify(() => page.pageLoader.item !== null, 10000)
        compare(page.pageLoader.item.id_eleve, "ELV1")
        mouseClick(hote.immobile(findChild(page, "retour")))
        tryCompare(page.swipeView, "currentIndex", 0, 5000)
        // A reload of the class: the chosen pupil goes with the rows; none comes back with them.
        hote.retenir("appEducateurEleves")
        entree(page, "Elève")
        hote.attendreRetenues("appEducateurEleves", 1)
        tryCompare(vue, "currentIndex", -1, 5000)
        hote.relacher("appEducateurEleves")
        tryVerify(() => vue.count === 12 && !page.zone.echange.occupe("eleves"), 10000)
        tryVerify(() => rangees(vue).length > 0 && rangees(vue).every(v => v.enPlace), 10000, "rows at rest")
        compare(vue.currentIndex, -1)
        entree(page, "Dossier")
        compare(page.pageLoader.item, null)
        compare(page.swipeView.currentIndex, 0)
        compare(hote.messages, [])
    }

    function test_deletionRefusedOrWithoutSelection() {
        const page = ouvrirZone()
        chargerEleves(page, [morceau("appEducateurEleves", [eleve("ELV1", "KONÉ Awa", "F")])])
        // Nothing selected: no question, nothing sent.
        findChild(page, "ongletEleves").supprimerChoisi()
        compare(page.confirmer_suppression.visible, false)
        page.rmvEleve()
        compare(page.zone.echange.occupe("rmvEleve"), false)
        // A refusal is shown and the row stays.
        hote.repondreErreur("rmvEleve", "Cet élève a des paiements.")
        page.mytable.view.setCurrentIndex(0)
        findChild(page, "ongletEleves").supprimerChoisi()
        page.confirmer_suppression.yes()
        page.confirmer_suppression.close()
        compare(hote.attendreMessage(), { "texte": "Cet élève a des paiements.", "titre": "Erreur" })
        compare(ids(page.mytable.model), ["ELV1"])
    }

    // --- Class absences ---

    function test_absencesOverAPeriod() {
        const page = ouvrirZone()
        page.classe.input.currentIndex = 1
        hote.repondreListe("appEducateurAbsences", [[absence("MAT1", "KONÉ Awa")], [absence("MAT2", "YAO Koffi")]])
        entree(page, "Absence")
        tryCompare(page.inputDialog, "opened", true, 5000)
        page.inputDialog.input1 = "01/10/2025"
        page.inputDialog.input2 = "31/10/2025"
        page.inputDialog.valider()
        compare(page.swipeOfTables.currentIndex, 2)
        compare(page.titlePage.text, "ABSENCES")
        tryVerify(() => !page.zone.echange.occupe("absences"), 10000)
        compare(hote.champs("appEducateurAbsences"), [["idClasse", "CLS-6A"], ["classe", "6ème A"],
            ["periode", "2025-10-01 - 2025-10-31"], ["anneeScolaire", "2025-2026"], ["idEtablissement", ets],
            ["storedb", storedb]])
        compare(page.tableAbsences.model.count, 2)
        compare(JSON.parse(page.tableAbsences.model.get(1).colonnes)[0].colonne, "MAT2")

        // No dates: an empty period; the fields were emptied when the dialog opened again.
        choisir(page, 2)
        tryCompare(page.inputDialog, "opened", true, 5000)
        compare(page.inputDialog.input1, "")
        compare(page.inputDialog.input2, "")
        page.inputDialog.valider()
        tryVerify(() => hote.requetes("appEducateurAbsences").length === 2 && !page.zone.echange.occupe("absences"), 10000)
        compare(hote.champs("appEducateurAbsences").slice(0, 3), [["idClasse", "CLS-5B"], ["classe", "5ème B"], ["periode", ""]])

        // A second period empties the table at once, also when it then fails.
        compare(page.tableAbsences.model.count, 2)
        hote.repondreErreur("appEducateurAbsences", "Période hors de l'année scolaire.")
        page.lstAbsences("2024-01-01", "2024-01-31", "CLS-5B")
        compare(page.tableAbsences.model.count, 0)
        compare(hote.attendreMessage().titre, "Erreur")
        compare(page.tableAbsences.model.count, 0)
    }

    function test_periodFieldsStayWhileAMessageShows() {
        const page = ouvrirZone()
        const boite = hote.objet("messageDialog")
        page.inputDialog.open()
        page.inputDialog.input1 = "01/10/2025"
        page.inputDialog.close()
        compare(page.inputDialog.input1, "")
        page.inputDialog.input1 = "01/10/2025"
        boite.open()
        page.inputDialog.open()
        compare(page.inputDialog.input1, "01/10/2025")
        boite.close()
        page.inputDialog.close()
    }

    // --- The pupil file's frame ---

    function test_pupilFileLocksUntilTheFormHoldsAKnownPupil() {
        const page = ouvrirZone()
        entree(page, "Nouveau")
        compare(page.swipeView.currentIndex, 1)
        tryVerify(() => page.pageLoader.item !== null, 10000)
        const dossier = page.pageLoader.item
        compare(dossier.pagename, "DOSSIER-ELEVE")
        const form = dossier.ui_formEleve
        compare(form.pagename, "FORM-ELEVE")
        compare(form.hiddenTitle, false)
        compare(findChild(form, "titre").visible, false)
        compare(form.classes.map(o => o.id), classesFixture.map(o => o.id))
        verify(/^ELV.+/.test(form.id_eleve), form.id_eleve)
        compare(dossier.id_eleve, form.id_eleve, "the form's new identifier is the file's")
        compare(dossier.newInscription, true)
        compare(hote.requetes("appEducateurEleve").length, 0, "a new pupil loads nothing")

        const onglet = (i) => findChild(dossier.menuVertical, "onglet_" + i)
        // Locked entries show no text and ignore clicks; so does the filler.
        waitForRendering(dossier)
        for (const i of [1, 2, 3, 4]) {
            mouseClick(onglet(i))
            compare(dossier.menuVertical.currentIndex, 0, "entry " + i)
        }
        compare(onglet(1).color.a, 0)
        compare(onglet(4).text, "")

        // A record filled in the form: the file follows its pupil and unlocks.
        form.setValues(Object.assign({}, eleveFixture.message, { "id_eleves": "ELV7" }))
        compare(dossier.newInscription, false)
        compare(dossier.id_eleve, "ELV7")
        // The marks tab asks the class's periods. Its answer is waited for: a reply coming
        // while the next tab is clicked would put its message box over that tab.
        hote.repondreEnveloppe("pediodesScolaire", ["1er TRIMESTRE"])
        mouseClick(onglet(2))
        compare(dossier.menuVertical.currentIndex, 2)
        hote.attendreRequetes("pediodesScolaire", 1)
        tryVerify(() => !dossier.echange.occupe("pediodesScolaire"), 10000)
        compare(hote.messages, [])
        tryCompare(findChild(dossier, "section_2"), "height", dossier.heightBody, 5000)
        tryCompare(findChild(dossier, "section_0"), "height", 0, 5000)
        compare(form.height, 0, "the form folds with its tab")
        mouseClick(onglet(0))
        compare(dossier.menuVertical.currentIndex, 0)
        tryCompare(form, "height", dossier.heightBody, 5000)
        // "Vider" in the form locks them again, under a new pupil's identifier.
        form.btnVider.clicked()
        compare(dossier.newInscription, true)
        verify(dossier.id_eleve !== "ELV7" && /^ELV.+/.test(dossier.id_eleve), dossier.id_eleve)
        mouseClick(onglet(3))
        compare(dossier.menuVertical.currentIndex, 0)
    }

    // A known pupil's file opens locked and unlocks once its form has loaded the pupil; a load
    // that fails leaves it locked.
    function test_knownPupilFileOpensUnlocked_data() {
        return [
            { tag: "loaded", reponse: null, ouvert: true },
            { tag: "refused", reponse: { "action": "erreur", "message": "", "erreur": "Élève introuvable." }, ouvert: false },
            { tag: "not JSON", reponse: "<html>502</html>", ouvert: false },
        ]
    }
    function test_knownPupilFileOpensUnlocked(data) {
        const page = ouvrirZone()
        chargerEleves(page, [morceau("appEducateurEleves", [eleve("ELV1", "KONÉ Awa", "F")])])
        page.mytable.view.setCurrentIndex(0)
        if (data.reponse !== null)
            hote.repondre("appEducateurEleve", data.reponse)
        entree(page, "Dossier")
        tryVerify(() => page.pageLoader.item !== null, 10000)
        const dossier = page.pageLoader.item
        const form = dossier.ui_formEleve
        compare(dossier.id_eleve, "ELV1")
        hote.attendreRequetes("appEducateurEleve", 1)
        compare(hote.champs("appEducateurEleve")[0], ["id_eleve", "ELV1"])
        tryVerify(() => !form.echange.occupe("appEducateurEleve"), 10000)
        compare(dossier.newInscription, !data.ouvert)
        compare(dossier.id_eleve, "ELV1")
        if (data.ouvert) {
            compare(findChild(form, "nom").text, "KONÉ")
            compare(form.classe, "CLS-6A")
            compare(hote.messages, [])
        } else {
            compare(hote.attendreMessage().titre, "Erreur")
            compare(form.btnEnregistrer.enabled, false)
        }
        // The fees tab loads the pupil's payments: answered and handled before the next click,
        // or an error box would stand over the way back.
        hote.repondreListe("appEducateurPaieEleve", [[]])
        mouseClick(hote.immobile(findChild(dossier.menuVertical, "onglet_1")))
        compare(dossier.menuVertical.currentIndex, data.ouvert ? 1 : 0)
        if (data.ouvert)
            hote.attendreReponses("appEducateurPaieEleve", 1)
        else
            hote.sentinelle()
        compare(hote.requetes("appEducateurPaieEleve").length, data.ouvert ? 1 : 0, "a locked tab loads nothing")
        // "Dossier" with no selection empties the file and opens nothing.
        page.mytable.view.setCurrentIndex(-1)
        mouseClick(hote.immobile(findChild(page, "retour")))
        tryCompare(page.swipeView, "currentIndex", 0, 5000)
        entree(page, "Dossier")
        compare(page.pageLoader.item, null)
        compare(page.swipeView.currentIndex, 0)
        compare(page.menuVertical.currentIndex, 1)
        compare(hote.messages.length, data.ouvert ? 0 : 1, "no message but the refused load's")
    }
}

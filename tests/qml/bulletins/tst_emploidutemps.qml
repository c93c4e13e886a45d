import QtQuick
import QtTest
import ".."
import QVECOLE

// The week grid, its loader and the one-day view, in the real frame logged in against the fake
// server, inside a small page that stands in for their hosts.
TestCase {
    id: testCase

    name: "EmploiDuTemps"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property string bd: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"

    function creneau(heure, matiere, salle, extra) {
        return Object.assign({ "heure": heure, "matiere": matiere, "salle": salle, "idmatiere": "ID-" + matiere,
                               "enseignants": "[{\"idEnseignant\":\"ESG1\"}]" }, extra || {})
    }
    function semaine() {
        return {
            "lundi": [creneau("07:30-09:30", "MATHEMATIQUES", "Salle 12"), creneau("09:30-10:00", "- RECREATION -", ""),
                      creneau("10:00-12:00", "FRANCAIS", "Salle 3")],
            "mardi": [creneau("08:00-10:00", "SVT", "Labo")],
            "mercredi": [], "jeudi": [], "vendredi": [],
            "samedi": [creneau("08:00-09:00", "EPS", "Terrain")]
        }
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

    function ouvrir() {
        const page = hote.ouvrir("HoteEmploiDuTemps.qml")
        page.journal = []
        return page
    }
    function comptes(grille) {
        const l = []
        for (let i = 0; i < 6; ++i)
            l.push(grille.jour(i).model.count)
        return l
    }
    function slot(grille, jour, rang) {
        const colonne = grille.jour(jour)
        tryVerify(() => findChild(colonne, "creneau_" + rang) !== null, 5000)
        return findChild(colonne, "creneau_" + rang)
    }
    // The print the frame sent last: its page and its parameters. The fake server has no PDF
    // to give back: its refusal is the message that follows.
    function impression(nombre) {
        hote.attendreRequetes("toPrint", nombre)
        const p = hote.parties("toPrint")
        hote.attendreMessage(nombre)
        return { "html": p[0].body, "params": JSON.parse(p[1].body) }
    }

    function test_setEDTShowsTheWeekAndClearEDTEmptiesIt_data() {
        return [
            { tag: "a week", items: semaine(), comptes: [3, 1, 0, 0, 0, 1], cles: true },
            { tag: "an empty object", items: ({}), comptes: [0, 0, 0, 0, 0, 0], cles: false },
            { tag: "an empty list", items: [], comptes: [0, 0, 0, 0, 0, 0], cles: false },
            { tag: "a message that is no object", items: "semaine", comptes: [0, 0, 0, 0, 0, 0], cles: false },
            { tag: "a day that is no list, a slot without heure",
              items: { "lundi": "x", "mardi": [{ "matiere": "SVT", "salle": "<b>" }] }, comptes: [0, 1, 0, 0, 0, 0], cles: true },
        ]
    }
    function test_setEDTShowsTheWeekAndClearEDTEmptiesIt(data) {
        const page = ouvrir()
        const g = page.grille
        compare(g.programme, ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"])
        compare(g.colorarray, ["teal", "plum", "olive", "beige", "darkseagreen", "mediumslateblue"])
        compare([g.jour(0).title, g.jour(5).title, g.jour(2).jour, g.jour(2).idx], ["LUNDI", "SAMEDI", "mercredi", 2])
        g.setEDT(semaine())
        g.jour(0).rowSelectedindex = 1
        g.setEDT(data.items)
        compare(comptes(g), data.comptes)
        compare(g.jour(0).rowSelectedindex, data.cles ? -1 : 1, "a loaded week selects no slot")
        g.clearEDT()
        compare(comptes(g), [0, 0, 0, 0, 0, 0])
        compare(hote.requetes("enrEDT/:classe").length, 0, "nothing is sent")
    }

    function test_aSlotShowsItsTimesOnTwoLinesAndEscapesItsRoom() {
        const g = ouvrir().grille
        g.setEDT({ "lundi": [creneau("07:30-09:30", "MATHS", "<b>{logoEcole}</b>")] })
        const texte = findChild(slot(g, 0, 0), "contenu").text
        verify(texte.indexOf("07:30<br>09:30") >= 0, texte)
        verify(texte.indexOf("&lt;b&gt;") >= 0, texte)
        verify(texte.indexOf("<b>") < 0)
    }

    // A long subject stays inside its slot: it is not drawn under the removal badge, past the
    // column's edge or over the next slot.
    function test_aLongSubjectStaysInItsSlot_data() {
        return [
            { tag: "with the removal badge", type: "" },
            { tag: "a teacher's, without it", type: "ENSEIGNANT" },
        ]
    }
    function test_aLongSubjectStaysInItsSlot(data) {
        const g = ouvrir().grille
        const avant = SessionCourante.appOptions
        if (data.type !== "")
            SessionCourante.appOptions = Object.assign({}, avant, { "user": Object.assign({}, avant.user, { "type_compte": data.type }) })
        g.setEDT({ "lundi": [creneau("14:00-16:00", "Sciences de la vie et de la terre", "Salle 12"),
                             creneau("16:00-17:00", "Éducation aux droits de l'homme", "Salle 12")] })
        try {
            for (const rang of [0, 1]) {
                const s = slot(g, 0, rang)
                const contenu = findChild(s, "contenu")
                const badge = findChild(s, "badge")
                tryVerify(() => contenu.contentWidth > 0, 5000)
                const droite = contenu.x + contenu.leftPadding + contenu.contentWidth
                verify(droite <= (badge.visible ? badge.x : s.width), "slot " + rang + ": text to " + droite)
                verify(contenu.topPadding + contenu.contentHeight <= s.height,
                       "slot " + rang + ": text down to " + (contenu.topPadding + contenu.contentHeight))
            }
        } finally {
            SessionCourante.appOptions = avant
        }
    }

    function test_clicksSelectTheDayAndTheSlotAndFillTheForm() {
        const page = ouvrir()
        const g = page.grille
        g.setEDT(semaine())
        compare(g.currentItemObject, null)
        mouseClick(slot(g, 0, 2))
        compare(g.currentItemObject, g.jour(0))
        compare(g.currentItemIndex, 0)
        compare(g.jour(0).rowSelectedindex, 2)
        compare([page.fieldHoraire.text, page.fieldMatieres.text, page.fieldSalle.text], ["10:00-12:00", "FRANCAIS", "Salle 3"])
        compare(g.jour(0).border.width, 2)
        compare(page.journal, [])
        mouseClick(findChild(g.jour(1), "titre"))
        compare(g.currentItemObject, g.jour(1))
        compare(g.currentItemIndex, 1)
        compare(g.jour(1).rowSelectedindex, -1)
        compare(g.jour(0).border.width, 0)
        compare(page.journal, ["clearForm"])
        // Loading or emptying the week leaves the chosen day.
        g.setEDT(semaine())
        compare(g.currentItemObject, g.jour(1))
    }

    function test_aGridWithoutASlotFormOnlySelects() {
        const page = hote.ouvrir("HoteSansFormulaire.qml")
        const g = page.grille
        g.setEDT(semaine())
        mouseClick(slot(g, 1, 0))
        compare(g.jour(1).rowSelectedindex, 0)
        // The badge removes the slot from the screen only: nobody handles the signal here.
        mouseClick(findChild(slot(g, 0, 0), "badge"))
        compare(g.jour(0).model.count, 2)
        hote.sentinelle()
        compare(hote.requetes("enrEDT/:classe").length, 0)
    }

    // The current slot follows its slot when a badge removes another one.
    function test_theSelectionAfterARemoval_data() {
        return [
            { tag: "the slot before", sel: 2, retire: 0, r: 1, reste: ["09:30-10:00", "10:00-12:00"] },
            { tag: "the slot after", sel: 0, retire: 2, r: 0, reste: ["07:30-09:30", "09:30-10:00"] },
            { tag: "the current one: the next takes its place", sel: 1, retire: 1, r: 1, reste: ["07:30-09:30", "10:00-12:00"] },
            { tag: "the current last one", sel: 2, retire: 2, r: 1, reste: ["07:30-09:30", "09:30-10:00"] },
        ]
    }
    function test_theSelectionAfterARemoval(data) {
        const page = ouvrir()
        const g = page.grille
        g.setEDT(semaine())
        mouseClick(slot(g, 0, data.sel))
        mouseClick(findChild(slot(g, 0, data.retire), "badge"))
        compare(g.jour(0).rowSelectedindex, data.r)
        compare(Array.from({ "length": g.jour(0).model.count }, (x, i) => g.jour(0).model.get(i).heure), data.reste)
        compare(page.journal, ["ligneProgramSuppr"])
    }

    function test_aRemovalThatSavesAsksFirst() {
        const page = ouvrir()
        const g = page.grille
        g.confirmerRetrait = true
        g.setEDT(semaine())
        mouseClick(findChild(slot(g, 1, 0), "badge"))
        tryCompare(g.confirmer_retrait, "opened", true, 5000)
        g.confirmer_retrait.no()
        g.confirmer_retrait.close()
        compare(g.jour(1).model.count, 1)
        compare(page.journal, [])
        mouseClick(findChild(slot(g, 1, 0), "badge"))
        tryCompare(g.confirmer_retrait, "opened", true, 5000)
        // The week is replaced while the question waits: the answer removes nothing.
        g.setEDT(semaine())
        g.confirmer_retrait.yes()
        g.confirmer_retrait.close()
        compare(g.jour(1).model.count, 1)
        mouseClick(findChild(slot(g, 0, 0), "badge"))
        tryCompare(g.confirmer_retrait, "opened", true, 5000)
        g.confirmer_retrait.yes()
        g.confirmer_retrait.close()
        compare(g.jour(0).model.count, 2)
        compare(g.jour(0).model.get(0).heure, "09:30-10:00")
        compare(page.journal, ["ligneProgramSuppr"])
        g.confirmerRetrait = false
    }

    function test_badgesAreHiddenForATeacher() {
        const g = ouvrir().grille
        g.setEDT(semaine())
        verify(findChild(slot(g, 0, 0), "badge").visible)
        const avant = SessionCourante.appOptions
        const user = Object.assign({}, avant.user, { "type_compte": "ENSEIGNANT" })
        SessionCourante.appOptions = Object.assign({}, avant, { "user": user })
        compare(findChild(slot(g, 0, 0), "badge").visible, false)
        SessionCourante.appOptions = avant
        verify(findChild(slot(g, 0, 0), "badge").visible)
    }

    function test_aSaveSendsTheWholeWeek() {
        const g = ouvrir().grille
        g.setEDT({ "lundi": [creneau("07:30-09:30", "MATHS", "S1", { "ordre": 2 })],
                   "mardi": [creneau("08:00-09:00", "SVT", "Labo", { "enseignants": "pas une liste" })] })
        hote.repondreEnveloppe("enrEDT/:classe", "Emploi du temps enregistré.", {}, { "delay": 200 })
        g.enrEDT("classe", "CLS-6A")
        verify(g.occupe)
        compare(hote.attendreMessage(), { "texte": "Emploi du temps enregistré.", "titre": "Info" })
        verify(!g.occupe)
        const p = hote.parties("enrEDT/:classe")
        compare(p.map(x => x.name), ["idclasse", "emploi_du_temps", "idEtablissement", "storedb"])
        verify(p.every(x => !x.fileName), "text parts")
        compare([p[0].body, p[2].body, p[3].body], ["CLS-6A", ets, bd])
        const s = JSON.parse(p[1].body)
        compare(s, { "lundi": [{ "heure": "07:30-09:30", "enseignants": [{ "idEnseignant": "ESG1" }], "idmatiere": "ID-MATHS",
                                 "matiere": "MATHS", "salle": "S1" }],
                     "mardi": [{ "heure": "08:00-09:00", "enseignants": [], "idmatiere": "ID-SVT", "matiere": "SVT", "salle": "Labo" }],
                     "mercredi": [], "jeudi": [], "vendredi": [], "samedi": [] })
        verify(p[1].body.indexOf(": ") < 0, "compact JSON")
        // Another kind names its owner as a teacher.
        hote.repondreEnveloppe("enrEDT/:enseignant", "ok")
        g.enrEDT("enseignant", "ESG1")
        hote.attendreMessage(2)
        compare(hote.parties("enrEDT/:enseignant")[0].name, "idesg")
    }

    // A silent save hides its success only; the flag covers one save.
    function test_silentSaves_data() {
        return [
            { tag: "success", erreur: "", messages: [] },
            { tag: "refusal", erreur: "Classe inconnue.", messages: [{ "texte": "Classe inconnue.", "titre": "Erreur" }] },
        ]
    }
    function test_silentSaves(data) {
        const g = ouvrir().grille
        g.setEDT(semaine())
        if (data.erreur === "")
            hote.repondreEnveloppe("enrEDT/:classe", "Emploi du temps enregistré.")
        else
            hote.repondreErreur("enrEDT/:classe", data.erreur)
        g.enrsilencieux = true
        g.enrEDT("classe", "CLS-6A")
        compare(g.enrsilencieux, false)
        hote.attendreRequetes("enrEDT/:classe", 1)
        tryCompare(g, "occupe", false, 10000)
        hote.attendreReponses("enrEDT/:classe", 1)
        compare(hote.messages, data.messages)
        // The next save is no longer silent.
        g.enrEDT("classe", "CLS-6A")
        hote.attendreMessage(data.messages.length + 1)
        compare(hote.dernierMessage().titre, data.erreur === "" ? "Info" : "Erreur")
    }

    function test_deletion_data() {
        return [
            { tag: "success empties the grid", erreur: "", comptes: [0, 0, 0, 0, 0, 0], messages: [] },
            { tag: "a refusal keeps it", erreur: "Suppression impossible.", comptes: [3, 1, 0, 0, 0, 1],
              messages: [{ "texte": "Suppression impossible.", "titre": "Erreur" }] },
            { tag: "HTTP 500 keeps it", options: { "status": 500 }, comptes: [3, 1, 0, 0, 0, 1], transport: true },
            { tag: "a cut connection keeps it", options: { "cut": "before" }, comptes: [3, 1, 0, 0, 0, 1], transport: true },
        ]
    }
    function test_deletion(data) {
        const g = ouvrir().grille
        g.setEDT(semaine())
        if (data.transport)
            hote.repondre("rmvEDT/:classe", "panne", data.options)
        else if (data.erreur === "")
            hote.repondreEnveloppe("rmvEDT/:classe", "")
        else
            hote.repondreErreur("rmvEDT/:classe", data.erreur)
        g.rmvEDT("classe", "CLS-6A")
        hote.attendreRequetes("rmvEDT/:classe", 1)
        tryCompare(g, "occupe", false, 10000)
        compare(comptes(g), data.comptes)
        if (data.transport)
            compare(hote.messages.map(m => m.titre), ["Erreur"])
        else
            compare(hote.messages, data.messages)
        compare(hote.champs("rmvEDT/:classe"), [["idclasse", "CLS-6A"], ["idEtablissement", ets], ["storedb", bd]])
    }

    function test_printsAndTheirKeys_data() {
        return [
            { tag: "opened", partage: undefined, cle: "pgm_6èmeAbis" },
            { tag: "null is not shared", partage: null, cle: "pgm_6èmeAbis" },
            { tag: "shared", partage: "partage", cle: "partagepgm_6èmeAbis" },
        ]
    }
    function test_printsAndTheirKeys(data) {
        const g = ouvrir().grille
        g.setEDT({ "lundi": [creneau("07:30-09:30", "MATHS", "<b>")] })
        g.imprimer("6ème A bis", data.partage)
        const p = impression(1)
        compare([p.params.keymodule, p.params.filename, p.params.format, p.params.orientation, p.params.w, p.params.h,
                 p.params.pageSize, p.params.margins],
                [data.cle, "EMPLOI DU TEMPS 6ème A bis", "Pdf", "Landscape", 1100, 793, "A4", [6, 6, 6, 6]])
        verify(p.html.indexOf("<h2 style=\"text-align:center;\">EMPLOI DU TEMPS 6ème A bis</h2>") >= 0)
        verify(p.html.indexOf("Lycée Moderne Les Flamboyants") >= 0)
        verify(p.html.indexOf("Secrétariat +225 27 22 44 10 10 - Direction +225 07 07 10 10 10") >= 0)
        verify(p.html.indexOf("07:30<br>09:30") >= 0)
        verify(p.html.indexOf("&lt;b&gt;") >= 0 && p.html.indexOf("<b>") < 0)
    }

    function test_anEmptyGridStillPrints() {
        const g = ouvrir().grille
        g.clearEDT()
        g.imprimer("6A")
        const p = impression(1)
        verify(p.html.indexOf(">SAMEDI</th></tr><td></td><td></td><td></td><td></td><td></td><td></td></table>") >= 0, p.html)
    }

    function test_theLoaderForwardsToItsView() {
        const page = ouvrir()
        const c = page.chargeur
        // Nothing loaded: nothing to forward to.
        c.setEDT(semaine())
        c.imprimer("6A")
        c.enrEDT("classe", "CLS-6A")
        c.type = "pc"
        // The teacher area names the documents from the module; the test names them in full.
        c.source = "qrc:/QVECOLE/EmploiDuTemps.qml"
        tryCompare(c, "status", Loader.Ready, 5000)
        compare(page.journal, ["itemReady"])
        c.setEDT(semaine())
        compare(c.item.jour(0).model.count, 3)
        // A print through the loader is never shared.
        c.imprimer("6ème A")
        compare(impression(1).params.keymodule, "pgm_6èmeA")
        hote.repondreEnveloppe("enrEDT/:classe", "ok")
        c.enrEDT("classe", "CLS-6A")
        hote.attendreMessage(2)
        compare(hote.parties("enrEDT/:classe")[0].body, "CLS-6A")
        hote.repondreEnveloppe("rmvEDT/:classe", "")
        c.rmvEDT("classe", "CLS-6A")
        tryCompare(c.item.jour(0).model, "count", 0, 10000)
        c.setEDT(semaine())
        c.clearEDT()
        compare(c.item.jour(0).model.count, 0)

        // The mobile view neither saves nor deletes.
        fakeServer.clearRecords()
        c.type = "mobile"
        c.source = "qrc:/QVECOLE/Emploi_du_temps_mobile.qml"
        tryCompare(c, "status", Loader.Ready, 5000)
        compare(page.journal, ["itemReady", "itemReady"])
        c.setEDT(semaine())
        compare(c.item.mymodel.count, 6)
        c.enrEDT("classe", "CLS-6A")
        c.rmvEDT("classe", "CLS-6A")
        c.imprimer("6ème A")
        compare(impression(1).params.keymodule, "pgr_6èmeA")
        compare(hote.requetes("enrEDT/:classe").length + hote.requetes("rmvEDT/:classe").length, 0)
        c.clearEDT()
        compare(c.item.mymodel.count, 0)
    }

    function test_theMobileViewShowsOneDayAtATime() {
        const m = ouvrir().mobile
        compare(m.mymodel.count, 0, "no pages at the start")
        compare(m.pixelSizeBody, 13)
        compare(m.selector.model, ["LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"])
        m.setEDT(semaine())
        compare(m.mymodel.count, 6)
        compare(m.mymodel.currentIndex, 0)
        // Each day's page shows its title over its slots.
        const lundi = m.mymodel.itemAtIndex(0)
        verify(lundi.headerItem !== null, "the day's title")
        verify(lundi.headerItem.text.indexOf("LUNDI") >= 0, lundi.headerItem.text)
        // Choosing a day in the selector brings its page into view.
        m.selector.currentIndex = 2
        compare(m.mymodel.currentIndex, 2)
        tryCompare(m.mymodel, "contentX", 2 * m.mymodel.width, 5000)
        // Swiping to another page shows its day in the selector.
        m.mymodel.currentIndex = 4
        compare(m.selector.currentIndex, 4)
        compare(m.selector.currentText, "VENDREDI")
        tryCompare(m.mymodel, "contentX", 4 * m.mymodel.width, 5000)
        // A new week is shown from Monday.
        m.setEDT(semaine())
        compare(m.mymodel.currentIndex, 0)
        compare(m.selector.currentIndex, 0)
        for (const vide of [({}), [], "x"]) {
            m.setEDT(semaine())
            m.setEDT(vide)
            compare(m.mymodel.count, 0)
        }
        m.setEDT({ "mardi": [creneau("08:00-10:00", "SVT", "Labo")], "jeudi": "x" })
        compare(m.mymodel.count, 6, "missing days are empty pages")
        compare(m.mymodel.model[1].length, 1)
        compare(m.mymodel.model[3].length, 0)
    }

    function test_aSwipeMovesTheSelector() {
        const m = ouvrir().mobile
        m.setEDT(semaine())
        mouseDrag(m.mymodel, m.mymodel.width - 20, m.mymodel.height / 2, -(m.mymodel.width - 60), 0)
        tryCompare(m.selector, "currentIndex", 1, 5000)
        compare(m.mymodel.currentIndex, 1)
    }

    function test_theMobilePrint() {
        const m = ouvrir().mobile
        m.clearEDT()
        m.imprimer("6ème A")
        hote.sentinelle()
        compare(hote.requetes("toPrint").length, 0, "no pages print nothing")
        compare(hote.objet("en_attente").running, false)
        m.setEDT(semaine())
        m.imprimer("6ème A bis")
        const p = impression(1)
        compare([p.params.keymodule, p.params.filename, p.params.format, p.params.margins],
                ["pgr_6èmeAbis", "EMPLOI DU TEMPS 6ème A bis", "Pdf", [6, 6, 6, 6]])
        verify(p.html.indexOf("07:30<br>09:30") >= 0)
        verify(p.html.indexOf(">SAMEDI</th></tr><td><table") >= 0)
    }
}

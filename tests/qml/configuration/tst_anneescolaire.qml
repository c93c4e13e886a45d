import QtQuick
import QtTest
import ".."
import QVECOLE

// The school-year page in the real frame, logged in against the fake server: what the hub's
// call shows, what "Appliquer" sends, and what the session holds afterwards.
TestCase {
    id: testCase

    name: "AnneeScolaire"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    property var sessionInitiale: null

    function initTestCase() {
        hote.demarrer()
        sessionInitiale = JSON.stringify(SessionCourante.appOptions)
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        SessionCourante.appOptions = JSON.parse(sessionInitiale)
        hote.cadre.rendreCourant(0)
        hote.cadre.montrerAnnees()
        fakeServer.clearRecords()
        hote.messages = []
    }

    function ecoles() {
        return SessionCourante.appOptions.user.ecoles
    }
    // The current establishment's school year replaced (undefined removes it).
    function poserAnnee(annee) {
        const options = JSON.parse(JSON.stringify(SessionCourante.appOptions))
        if (annee === undefined)
            delete options.user.ecoles[0].annescolaire
        else
            options.user.ecoles[0].annescolaire = annee
        SessionCourante.appOptions = options
    }
    function ouvrir(annee) {
        if (annee !== null)
            poserAnnee(annee)
        const page = hote.ouvrir("AnneeScolaire.qml")
        page.ascCurrent()
        return page
    }
    function lignes(modele) {
        const l = []
        for (let i = 0; i < modele.count; ++i)
            l.push([modele.get(i).debut, modele.get(i).fin])
        return l
    }
    function cellule(page, mois) {
        const c = findChild(page.gridViewMensuel, "mois" + mois)
        verify(c !== null, "mois " + mois)
        return c
    }
    function couleur(item, attendue) {
        verify(Qt.colorEqual(item.color, attendue), item.objectName + " " + item.color + " != " + attendue)
    }
    function appliquer(page) {
        // A message box still closing would take the click.
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        mouseClick(page.btnAppliquer)
    }

    function test_ascCurrent_data() {
        return [
            { tag: "AUCUN", annee: { "id": "2024-2025", "periode": "AUCUN", "debut": "2024-09-16", "fin": "2025-06-27",
                                     "decoupage": [{ "num": 8, "mois": "Septembre" }, { "num": 9, "mois": "Octobre" }, { "num": 0, "mois": "Janvier" }] },
              onglet: 0, annees: ["2024", "2025"], dates: ["16/09/2024", "27/06/2025"], mois: [8, 9, 0], trim: 0, sem: 0, actif: true },
            { tag: "TRIMESTRE", annee: null, onglet: 1, annees: ["2025", "2026"], dates: ["", ""], mois: [], trim: 3, sem: 0, actif: true },
            { tag: "SEMESTRE", annee: { "id": "2025-2026", "periode": "SEMESTRE", "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2026-01-30" }] },
              onglet: 2, annees: ["2025", "2026"], dates: ["", ""], mois: [], trim: 0, sem: 1, actif: true },
            { tag: "unknown value", annee: { "id": "2025-2026", "periode": "BIMESTRE", "decoupage": [{ "num": 1 }] },
              onglet: 0, annees: ["", ""], dates: ["", ""], mois: [], trim: 0, sem: 0, actif: false },
            { tag: "no school year", annee: undefined, onglet: 0, annees: ["", ""], dates: ["", ""], mois: [], trim: 0, sem: 0, actif: false },
            { tag: "decoupage not a list, months out of range", annee: { "id": "2025-2026", "periode": "AUCUN", "decoupage": [{ "num": 14 }, { "num": 2 }] },
              onglet: 0, annees: ["2025", "2026"], dates: ["", ""], mois: [2], trim: 0, sem: 0, actif: true },
        ]
    }
    function test_ascCurrent(data) {
        const page = ouvrir(data.annee)
        compare(page.rowLayoutMenu.currentindex, data.onglet)
        compare([page.d_annee.text, page.f_annee.text], data.annees)
        compare([page.m_dateD.text, page.m_dateF.text], data.dates)
        compare(page.gridViewMensuel.selected.map(m => m.num), data.mois)
        compare(lignes(page.modeltrimestre).filter(l => l[0] !== "").length, data.trim)
        compare(lignes(page.modelsemestre).filter(l => l[0] !== "").length, data.sem)
        compare(page.bodyanneesc.enabled, data.actif)
        compare(page.rowLayoutMenu.enabled, data.actif)
        if (data.tag === "TRIMESTRE")
            compare(lignes(page.modeltrimestre), [["15/09/2025", "19/12/2025"], ["05/01/2026", "27/03/2026"], ["13/04/2026", "30/06/2026"]])
        for (const m of data.mois)
            couleur(cellule(page, m), "#ffd3b2")
        if (data.onglet === 0)
            couleur(cellule(page, 11), "#f9f9f9")
        compare(page.ascid(), data.annee === undefined ? "" : data.annee === null ? "2025-2026" : data.annee.id)
    }

    // The hub's readers follow the session at each call.
    function test_readers() {
        const page = ouvrir(null)
        compare(page.ascperiode(), "TRIMESTRE")
        compare(page.ascdebut_et_fin(), ["2025-09-15", "2026-06-30"])
        compare(page.ascdecoupage().length, 3)
        hote.cadre.rendreCourant(1)
        compare(page.ascperiode(), "SEMESTRE")
        compare(page.ascdecoupage().length, 2)
    }

    function test_theSaveAndTheFrameAfterIt() {
        const page = ouvrir(null)
        page.d_annee.text = "2026"
        page.f_annee.text = "2027"
        page.modeltrimestre.setProperty(2, "fin", "03/07/2027")
        hote.repondreEnveloppe("anScolaire", "Année scolaire enregistrée.", {}, { "delay": 200 })
        appliquer(page)
        hote.attendreRequetes("anScolaire", 1)
        compare(page.btnAppliquer.enabled, false, "held while the request is out")
        compare(hote.attendreMessage(), { "texte": "Année scolaire enregistrée.", "titre": "Info" })
        compare(page.btnAppliquer.enabled, true)
        compare(hote.champs("anScolaire"), [
            ["annescolaire", "2026-2027"], ["periode", "TRIMESTRE"],
            ["decoupage", '[{"num":1,"debut":"2025-09-15","fin":"2025-12-19"},{"num":2,"debut":"2026-01-05","fin":"2026-03-27"},{"num":3,"debut":"2026-04-13","fin":"2027-07-03"}]'],
            ["debut", "2025-09-15"], ["fin", "2027-07-03"], ["idEts", "ECL1412-0925-2600-101-K7Q2M"],
            ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']])
        compare(ecoles()[0].annescolaire, { "id": "2026-2027", "periode": "TRIMESTRE", "debut": "2025-09-15", "fin": "2027-07-03",
            "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" }, { "num": 2, "debut": "2026-01-05", "fin": "2026-03-27" },
                          { "num": 3, "debut": "2026-04-13", "fin": "2027-07-03" }] })
        compare(hote.cadre.travail().cptAnnee.text, "2026-2027")
        compare(ecoles()[0].ascolairemenu.length, 2, "the year menu is left as it was")
        compare(SessionCourante.contexte().A, "2026-2027", "later requests send the new year")
    }

    function test_monthsInChoiceOrder() {
        const page = ouvrir({ "id": "2025-2026", "periode": "AUCUN", "debut": "2025-09-15", "fin": "2026-06-30",
                              "decoupage": [{ "num": 8, "mois": "Septembre" }, { "num": 0, "mois": "Janvier" }] })
        mouseClick(cellule(page, 8))
        couleur(cellule(page, 8), "lightgray")
        mouseClick(cellule(page, 2))
        mouseClick(cellule(page, 8))
        couleur(cellule(page, 8), "#ffd3b2")
        hote.repondreEnveloppe("anScolaire", "ok")
        appliquer(page)
        hote.attendreMessage()
        compare(JSON.parse(hote.champs("anScolaire")[2][1]), [{ "num": 0, "mois": "Janvier" }, { "num": 2, "mois": "Mars" },
                                                             { "num": 8, "mois": "Septembre" }])
        compare(hote.champs("anScolaire")[1], ["periode", "AUCUN"])
        compare([hote.champs("anScolaire")[3][1], hote.champs("anScolaire")[4][1]], ["2025-09-15", "2026-06-30"])
    }

    // A refused entry sends nothing: the year's indication and the tab's message.
    function test_refusedEntries_data() {
        return [
            { tag: "empty years", changer: (p) => { p.d_annee.text = "" }, indication: "Saisi incorrecte",
              message: "Veuillez remplir correctement les champs de 'TRIMESTRE'." },
            { tag: "equal years", changer: (p) => { p.f_annee.text = "2025" }, indication: "Saisi incorrecte",
              message: "Veuillez remplir correctement les champs de 'TRIMESTRE'." },
            { tag: "a date with an hour", changer: (p) => p.modeltrimestre.setProperty(1, "fin", "12/10/2025 08:00"), indication: "",
              message: "La date de fin du 2ème trimestre n'est pas une date valide." },
            { tag: "a backwards period", changer: (p) => p.modeltrimestre.setProperty(0, "fin", "01/09/2025"), indication: "",
              message: "Le 1er trimestre finit avant de commencer." },
            { tag: "semester box empty", changer: (p) => { p.rowLayoutMenu.currentindex = 2 }, indication: "",
              message: "Veuillez remplir correctement les champs de 'SEMESTRE'." },
            { tag: "no month", changer: (p) => { p.rowLayoutMenu.currentindex = 0; p.m_dateD.text = "15/09/2025"; p.m_dateF.text = "30/06/2026" },
              indication: "", message: "Assuez-vous qu'au moins un mois est sélectionné et que tous les champs de 'MENSUEL' sont renseignés correctement." },
        ]
    }
    function test_refusedEntries(data) {
        const page = ouvrir(null)
        data.changer(page)
        appliquer(page)
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        compare(page.labelIndic.text, data.indication)
        compare(hote.requetes("anScolaire").length, 0)
    }

    // A period chosen in its calendar to end before it starts: the refusal names the period and
    // why, and frames the box until a date is chosen there again.
    function test_aPeriodThatEndsBeforeItStarts_data() {
        return [
            { tag: "first trimester", onglet: 1, boite: "trim_dateF0", mois: 8, jour: "jour_2025-9-10",
              message: "Le 1er trimestre finit avant de commencer." },
            { tag: "second semester", onglet: 2, boite: "sem_dateF1", mois: 0, jour: "jour_2026-1-10",
              message: "Le 2ème semestre finit avant de commencer." },
        ]
    }
    function test_aPeriodThatEndsBeforeItStarts(data) {
        const page = ouvrir(null)
        const semestres = [["15/09/2025", "30/01/2026"], ["02/02/2026", "30/06/2026"]]
        semestres.forEach((l, i) => { page.modelsemestre.setProperty(i, "debut", l[0]); page.modelsemestre.setProperty(i, "fin", l[1]) })
        mouseClick(findChild(page.rowLayoutMenu, "onglet" + data.onglet))
        compare(page.rowLayoutMenu.currentindex, data.onglet)
        const boite = findChild(page.bodyanneesc, data.boite)
        const calendrier = findChild(boite, "calendrier")
        const dans = (nom) => {
            const item = findChild(calendrier.contentItem, nom)
            verify(item !== null, nom)
            return item
        }
        // The tab just shown is laid out in the next polish: a click before it lands where the
        // box is not yet.
        tryVerify(() => boite.visible && boite.width > 0)
        for (let parent = boite.parent; parent !== null; parent = parent.parent)
            waitForItemPolished(parent)
        mouseClick(boite)
        tryCompare(calendrier, "opened", true, 5000)
        mouseClick(dans("titre"))
        tryCompare(dans("vueChoix"), "opacity", 1, 5000)
        mouseDoubleClickSequence(dans("mois_" + data.mois))
        tryCompare(dans("pageJours"), "opacity", 1, 5000)
        waitForItemPolished(dans("grille").contentItem)
        mouseClick(dans(data.jour))
        mouseClick(dans("ok"))
        tryCompare(calendrier, "visible", false, 5000)

        appliquer(page)
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        compare(hote.requetes("anScolaire").length, 0)
        verify(boite.fautive)
        // Choosing a date there again takes the frame away.
        mouseClick(boite)
        tryCompare(calendrier, "opened", true, 5000)
        mouseClick(dans("ok"))
        tryCompare(calendrier, "visible", false, 5000)
        verify(!boite.fautive)
    }

    // The year indication goes once the years pass.
    function test_theYearIndicationIsCleared() {
        const page = ouvrir(null)
        page.f_annee.text = "2024"
        appliquer(page)
        hote.attendreMessage()
        compare(page.labelIndic.text, "Saisi incorrecte")
        verify(page.labelIndic.visible)
        page.f_annee.text = "2026"
        hote.repondreEnveloppe("anScolaire", "ok")
        appliquer(page)
        hote.attendreMessage(2)
        compare(page.labelIndic.text, "")
        verify(!page.labelIndic.visible)
    }

    // The year fields take four digits, nothing else.
    function test_yearsAreFourDigits() {
        const page = ouvrir(null)
        page.d_annee.text = ""
        page.d_annee.forceActiveFocus()
        for (const c of "20|25.5")
            keyClick(c)
        compare(page.d_annee.text, "2025")
    }

    // A save that fails leaves the session, the frame and the page as they were.
    function test_aFailedSaveLeavesTheSessionUnchanged_data() {
        return [
            { tag: "refused", corps: { "action": "erreur", "message": "", "erreur": "Année scolaire verrouillée." },
              options: {}, message: "Année scolaire verrouillée." },
            { tag: "HTTP 500", corps: "panne", options: { "status": 500 } },
            { tag: "connection cut", corps: "", options: { "cut": "before" } },
        ]
    }
    function test_aFailedSaveLeavesTheSessionUnchanged(data) {
        const page = ouvrir(null)
        const avant = JSON.stringify(SessionCourante.appOptions)
        page.f_annee.text = "2027"
        hote.repondre("anScolaire", data.corps, data.options)
        appliquer(page)
        const m = hote.attendreMessage()
        compare(m.titre, "Erreur")
        if (data.message)
            compare(m.texte, data.message)
        compare(JSON.stringify(SessionCourante.appOptions), avant)
        compare(hote.cadre.travail().cptAnnee.text, "2025-2026")
        compare(hote.cadre.ui_loader.item, page, "nothing reloaded")
        compare(page.f_annee.text, "2027")
        compare(page.btnAppliquer.enabled, true)
    }

    // The year goes to the establishment current when "Appliquer" was pressed, and stays in
    // the session when another one is chosen while the save is out, even once the top bar's
    // choice has reloaded the page. Only the current establishment's year is announced.
    function test_aSaveOutWhileTheEstablishmentChanges_data() {
        return [
            { tag: "chosen in the top bar, the page reloaded", barre: true },
            { tag: "made current while the page stays", barre: false },
        ]
    }
    function test_aSaveOutWhileTheEstablishmentChanges(data) {
        const page = ouvrir(null)
        page.f_annee.text = "2027"
        hote.repondreEnveloppe("anScolaire", "ok", {}, { "delay": 1000 })
        appliquer(page)
        hote.attendreRequetes("anScolaire", 1)
        if (data.barre) {
            choisirEtablissement(1)
            tryVerify(() => hote.cadre.ui_loader.item !== null && hote.cadre.ui_loader.item !== page, 10000)
        } else {
            hote.cadre.rendreCourant(1)
            hote.cadre.montrerAnnees()
        }
        tryVerify(() => ecoles()[0].annescolaire.id === "2025-2027", 10000, "the session holds the saved year")
        compare(hote.messages, [], "no Info for an establishment no longer shown")
        compare(ecoles()[1].annescolaire.id, "2025-2026")
        compare(ecoles()[1].annescolaire.periode, "SEMESTRE")
        compare(hote.cadre.travail().cptAnnee.text, "2025-2026", "the frame shows the current establishment's year")
        if (data.barre) {
            choisirEtablissement(0)
            tryCompare(hote.cadre.travail().cptAnnee, "text", "2025-2027", 10000)
        }
    }

    // The top bar's establishment menu, clicked.
    function choisirEtablissement(index) {
        const bouton = hote.objet("cptEts")
        tryVerify(() => bouton.enabled, 5000)
        mouseClick(bouton)
        const menu = hote.objet("menuEts")
        tryCompare(menu, "opened", true, 5000)
        tryVerify(() => menu.itemAt(index) !== null && menu.itemAt(index).width > 0, 5000)
        mouseClick(menu.itemAt(index))
        tryCompare(menu, "visible", false, 5000)
        tryCompare(SessionCourante, "defaultEtsIndex", index, 5000)
    }

    // Below 300 px the month grid gives each month its whole width.
    function test_aNarrowGridGivesEachMonthItsWidth() {
        const largeur = hote.win.width
        const page = ouvrir({ "id": "2025-2026", "periode": "AUCUN", "decoupage": [] })
        try {
            hote.win.width = 520
            tryVerify(() => page.gridViewMensuel.width > 0 && page.gridViewMensuel.width < 300, 5000)
            tryCompare(cellule(page, 0), "width", page.gridViewMensuel.width, 5000)
            hote.win.width = 1366
            tryCompare(page.gridViewMensuel, "width", 300, 5000)
            tryCompare(cellule(page, 0), "width", 98, 5000)
        } finally {
            hote.win.width = largeur
        }
    }

    // A date box opens its calendar, and the date chosen there lands in its row.
    function test_aDateBoxAndItsCalendar() {
        const page = ouvrir(null)
        const boite = findChild(page.bodyanneesc, "trim_dateD1")
        verify(boite !== null)
        compare(boite.text, "05/01/2026")
        mouseClick(boite)
        const calendrier = findChild(boite, "calendrier")
        tryCompare(calendrier, "opened", true, 5000)
        compare(calendrier.annees, page.bodyanneesc.annees)
        compare(calendrier.annees[calendrier.annees.length - 1], "2023")
        calendrier.setDateTo("06/01/2026")
        calendrier.close()
        compare(page.modeltrimestre.get(1).debut, "06/01/2026")
        compare(boite.text, "06/01/2026")
    }
}

import QtQuick
import QtTest
import ".."

// The drawer of the classes page: what a class's subjects, coefficients and teachers become,
// read from the `matiEnsg` that the next save of the class sends.
TestCase {
    id: testCase

    name: "ClassesTiroir"
    when: windowShown

    // Stored subjects of the secondary class CLS-101 (row 0) and the primary CLS-201 (row 2).
    readonly property var math: ({ "nom": "MATHEMATIQUES", "idMtr": "MTR-MATH", "idEsg": "ESG-02", "coef": "4", "pp": true })
    readonly property var lect: ({ "idMtr": "MTR-LECT", "coef": 2 })
    readonly property var kouassi: ({ "idEsg": "ESG-01", "pp": true })

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    function initTestCase() {
        hote.demarrer()
        // Wide enough for the whole table, buttons included.
        hote.win.width = 1366
        hote.win.height = 768
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("lstClasses", "configuration/classes_lstClasses.json")
        hote.repondreFixture("lstEnseignants", "configuration/classes_lstEnseignants.json")
        hote.repondreEnveloppe("enrClasse", "Classe mise à jour.")
    }

    function ouvrirPage() {
        const page = hote.ouvrir("Classes.qml")
        page.replyLstClasse(hote.cadre.lstClasses(true), true)
        tryCompare(page.modelClasses, "count", 3, 10000)
        return page
    }

    // What the page knows and does, behind its controls.
    function zone(page) {
        return findChild(page, "zoneClasses")
    }

    function secondaire(sujet) {
        return Object.assign({ "nom": "", "idMtr": "", "idEsg": "", "coef": "", "pp": false }, sujet)
    }

    // --- What a user does in the drawer, through its controls ---

    function rangee(page, nomListe, i) {
        const liste = tiroir(page, nomListe)
        liste.positionViewAtIndex(i, ListView.Contain)
        let r = null
        tryVerify(() => (r = liste.itemAtIndex(i)) !== null && r.visible && r.width > 0, 5000, nomListe + " " + i)
        waitForItemPolished(liste)
        return r
    }
    function cocherMatiere(page, i, coche) {
        const c = findChild(rangee(page, "listeMatieres", i), "laCoche")
        compare(c.checked, !coche)
        mouseClick(c)
        compare(page.modelMatieres.get(i).check, coche)
    }
    function taperCoef(page, i, texte) {
        const champ = findChild(rangee(page, "listeMatieres", i), "leCoef")
        mouseClick(champ)
        verify(champ.activeFocus)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        for (const c of texte)
            keyClick(c)
        compare(champ.text, texte)
    }
    function choisirEnseignant(page, i, cible) {
        mouseClick(findChild(rangee(page, "listeMatieres", i), "l_enseignant"))
        const choix = findChild(page, "choixEnseignant")
        tryCompare(choix, "opened", true, 5000)
        let article = null
        tryVerify(() => (article = choix.contentItem.itemAtIndex(cible)) !== null && article.width > 0, 5000)
        mouseClick(article)
        tryCompare(choix, "visible", false, 5000)
    }
    function basculerPP(page, i) {
        mouseClick(findChild(rangee(page, "listeMatieres", i), "lePP"))
    }
    function cocherEnseignant(page, i, coche) {
        const c = findChild(rangee(page, "listeEnseignants", i), "cocheEnseignant")
        compare(c.checked, !coche)
        mouseClick(c)
        compare(page.modelEnseignants.get(i).check, coche)
    }
    function basculerPP2(page, i) {
        mouseClick(findChild(rangee(page, "listeEnseignants", i), "lePP2"))
    }
    function toutCocher(page) {
        mouseClick(tiroir(page, "chkBoxAll"))
    }

    function test_drawer_data() {
        const fr = { "nom": "FRANCAIS", "idMtr": "MTR-FR" }
        const svt = { "nom": "SVT", "idMtr": "MTR-SVT" }
        return [
            { tag: "a secondary class reopened and applied unchanged keeps its subjects",
              ligne: 0, page: 1, agir: (p) => {},
              matieres: [math], enseignants: [] },
            { tag: "a stored subject absent from the cycle's list is dropped",
              ligne: 0, page: 1, avant: { "matieres": [math, { "idMtr": "MTR-PHILO", "coef": 2 }], "enseignants": [{ "idEsg": "X" }] },
              agir: (p) => {}, matieres: [math], enseignants: [] },
            { tag: "unticking a subject clears its teacher's pp and gives it the first teacher",
              ligne: 0, page: 1, agir: (p) => { cocherMatiere(p, 1, false); cocherMatiere(p, 1, true) },
              matieres: [secondaire({ "nom": "MATHEMATIQUES", "idMtr": "MTR-MATH", "idEsg": "ESG-01", "coef": "4" })],
              enseignants: [] },
            { tag: "changes on an unticked subject record nothing until it is ticked",
              ligne: 0, page: 1,
              agir: (p) => { taperCoef(p, 0, "7"); choisirEnseignant(p, 0, 2); cocherMatiere(p, 0, true) },
              matieres: [math, secondaire(Object.assign({ "idEsg": "ESG-01", "coef": "3" }, fr))], enseignants: [] },
            { tag: "ticking all gives every subject the first teacher",
              ligne: 0, page: 1, agir: (p) => toutCocher(p),
              matieres: [secondaire({ "nom": "MATHEMATIQUES", "idMtr": "MTR-MATH", "idEsg": "ESG-01", "coef": "4" }),
                         secondaire(Object.assign({ "idEsg": "ESG-01", "coef": "3" }, fr)),
                         secondaire(Object.assign({ "idEsg": "ESG-01", "coef": "2" }, svt))],
              enseignants: [] },
            { tag: "unticking the tick-all box unticks everything",
              ligne: 0, page: 1, agir: (p) => { toutCocher(p); toutCocher(p) }, matieres: [], enseignants: [] },
            { tag: "a teacher's pp is shared by every subject they teach",
              ligne: 0, page: 1,
              agir: (p) => { cocherMatiere(p, 2, true); choisirEnseignant(p, 2, 1); basculerPP(p, 2) },
              matieres: [Object.assign({}, math, { "pp": false }),
                         secondaire(Object.assign({ "idEsg": "ESG-02", "coef": 2 }, svt))],
              enseignants: [] },
            { tag: "a typed coefficient travels as text",
              ligne: 0, page: 1, agir: (p) => { cocherMatiere(p, 2, true); taperCoef(p, 2, "5") },
              matieres: [math, secondaire(Object.assign({ "idEsg": "ESG-01", "coef": "5" }, svt))], enseignants: [] },
            { tag: "an empty coefficient keeps the previous one",
              ligne: 0, page: 1,
              agir: (p) => { cocherMatiere(p, 0, true); taperCoef(p, 0, ""); choisirEnseignant(p, 0, 1); basculerPP(p, 0) },
              matieres: [Object.assign({}, math, { "pp": false }),
                         secondaire(Object.assign({ "idEsg": "ESG-02", "coef": "3", "pp": false }, fr))],
              enseignants: [] },
            { tag: "with no teacher a subject records an empty teacher",
              ligne: 0, page: 1, listESG: [], agir: (p) => { cocherMatiere(p, 0, true); basculerPP(p, 0) },
              matieres: [secondaire({ "nom": "MATHEMATIQUES", "idMtr": "MTR-MATH", "coef": "4" }),
                         secondaire(Object.assign({ "coef": "3" }, fr))],
              enseignants: [] },
            { tag: "a teacher without identifier can teach a subject",
              ligne: 0, page: 1, avant: { "matieres": [], "enseignants": [] },
              listESG: [{ "idEnseignant": "", "nom": "", "libelle": "A DESIGNER" }, { "idEnseignant": "ESG-02", "nom": "TRAORE" }],
              agir: (p) => cocherMatiere(p, 0, true),
              matieres: [secondaire(Object.assign({ "coef": "3" }, fr))], enseignants: [] },
            { tag: "a primary class's subjects keep its teachers",
              ligne: 2, page: 1, agir: (p) => cocherMatiere(p, 1, true),
              matieres: [lect, { "idMtr": "MTR-CALC", "coef": "1" }], enseignants: [kouassi] },
            { tag: "a primary class's teachers keep its subjects",
              ligne: 2, page: 2, agir: (p) => { cocherEnseignant(p, 2, true); basculerPP2(p, 2); basculerPP2(p, 0) },
              matieres: [lect], enseignants: [{ "idEsg": "ESG-01", "pp": false }, { "idEsg": "ESG-03", "pp": true }] },
            { tag: "pp on an unticked teacher records nothing",
              ligne: 2, page: 2, agir: (p) => { basculerPP2(p, 1) },
              matieres: [lect], enseignants: [kouassi] },
            { tag: "a teacher unticked and ticked again goes last",
              ligne: 2, page: 2, agir: (p) => { cocherEnseignant(p, 1, true); cocherEnseignant(p, 0, false); cocherEnseignant(p, 0, true) },
              matieres: [lect], enseignants: [{ "idEsg": "ESG-02", "pp": false }, kouassi] },
            { tag: "ticking all teachers",
              ligne: 2, page: 2, agir: (p) => toutCocher(p),
              matieres: [lect], enseignants: [{ "idEsg": "ESG-01", "pp": true }, { "idEsg": "ESG-02", "pp": false },
                                              { "idEsg": "ESG-03", "pp": false }] },
            { tag: "closing with x writes nothing",
              ligne: 0, page: 1, fermer: true, agir: (p) => toutCocher(p),
              matieres: [math], enseignants: [] },
            { tag: "applying no subject leaves the class without subjects",
              ligne: 0, page: 1, agir: (p) => cocherMatiere(p, 1, false), matieres: [], enseignants: [] }
        ]
    }
    function test_drawer(data) {
        const page = ouvrirPage()
        const cycle = page.modelClasses.get(data.ligne).cycle
        hote.repondreFixture("toutesLesMatieres", cycle === "PRIMAIRE" ? "configuration/classes_toutesLesMatieres_primaire.json"
                                                                       : "configuration/classes_toutesLesMatieres_secondaire.json")
        if (data.listESG !== undefined)
            hote.repondreEnveloppe("lstEnseignants", "", { "listESG": data.listESG })
        if (data.avant !== undefined)
            page.modelClasses.setProperty(data.ligne, "matiEnsg", JSON.stringify(data.avant))
        mouseClick(boutonLigne(page, data.ligne, data.page === 1 ? "btnMatieresLigne" : "btnEnseignantLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        hote.attendreRequetes("toutesLesMatieres", 1)
        listesArrivees(page)
        compare(hote.champs("lstEnseignants")[2], ["etat", "ACTIF"])
        compare(hote.champs("toutesLesMatieres")[2], ["niveau", cycle])
        data.agir(page)
        mouseClick(tiroir(page, data.fermer ? "btnCloseDrawer" : "btnDrawerApply"))
        tryCompare(page.drawer, "visible", false, 5000)
        compare(zone(page).cartes.ssuperieur.length + zone(page).cartes.enseignantsCoches.length, 0, "the drawer is cleared")
        mouseClick(boutonLigne(page, data.ligne, "btnEnregistrer"))
        hote.attendreRequetes("enrClasse", 1)
        const matiEnsg = JSON.parse(hote.parties("enrClasse").find(p => p.name === "matiEnsg").body)
        compare(matiEnsg.matieres, data.matieres)
        compare(matiEnsg.enseignants, data.enseignants)
        hote.attendreMessage()
    }

    // The subject rows on screen follow the class the drawer is opened for (its ticks,
    // coefficients, teachers and pp), whatever the previous opening showed or was typed in it.
    function test_reopenedRowsShowTheNewClass_data() {
        return [
            { tag: "a class with subjects, then one without", avant: 0, ligne: 1,
              vu: { "coche": false, "coef": "3", "enseignant": "KOUASSI Aya Mireille", "pp": false },
              matieres: [secondaire({ "nom": "MATHEMATIQUES", "idMtr": "MTR-MATH", "idEsg": "ESG-01", "coef": 3 })] },
            { tag: "a class without subjects, then one with", avant: 1, ligne: 0,
              vu: { "coche": true, "coef": "4", "enseignant": "TRAORE Moussa", "pp": true },
              matieres: [math] }
        ]
    }
    function test_reopenedRowsShowTheNewClass(data) {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        mouseClick(boutonLigne(page, data.avant, "btnMatieresLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        listesArrivees(page)
        taperCoef(page, 0, "9")
        mouseClick(tiroir(page, "btnCloseDrawer"))
        tryCompare(page.drawer, "visible", false, 5000)
        mouseClick(boutonLigne(page, data.ligne, "btnMatieresLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        hote.attendreRequetes("toutesLesMatieres", 2)
        listesArrivees(page)
        const r = rangee(page, "listeMatieres", 1)
        compare({ "coche": findChild(r, "laCoche").checked, "coef": findChild(r, "leCoef").text,
                  "enseignant": findChild(r, "l_enseignant").currentText, "pp": findChild(r, "lePP").actif }, data.vu)
        compare(findChild(rangee(page, "listeMatieres", 0), "leCoef").text, "3", "what was typed before is gone")
        if (!data.vu.coche)
            cocherMatiere(page, 1, true)
        mouseClick(tiroir(page, "btnDrawerApply"))
        tryCompare(page.drawer, "visible", false, 5000)
        mouseClick(boutonLigne(page, data.ligne, "btnEnregistrer"))
        hote.attendreRequetes("enrClasse", 1)
        compare(JSON.parse(hote.parties("enrClasse").find(p => p.name === "matiEnsg").body).matieres, data.matieres)
        hote.attendreMessage()
    }

    // Reopened on the same teachers, the drawer keeps their rows on screen and shows only this
    // opening's ticks and pp; a reply with other teachers shows them in new rows.
    function test_reopenedTeachersShowOnlyThisOpening_data() {
        return [
            { tag: "the same teachers", autres: (l) => l, gardees: true, nom: "TRAORE" },
            { tag: "a teacher renamed", autres: (l) => { l[1].nom = "TRAORE-BI"; return l }, gardees: false, nom: "TRAORE-BI" },
            { tag: "a teacher's pp", autres: (l) => { l[1].pp = true; return l }, gardees: false, nom: "TRAORE", pp: true }
        ]
    }
    function test_reopenedTeachersShowOnlyThisOpening(data) {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_primaire.json")
        mouseClick(boutonLigne(page, 2, "btnEnseignantLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        listesArrivees(page)
        tryVerify(() => page.modelEnseignants.count === 3, 5000)
        cocherEnseignant(page, 2, true)
        basculerPP2(page, 2)
        basculerPP2(page, 0)
        compare(zone(page).cartes.enseignantsCoches.map(e => e.valeur), [{ "idEsg": "ESG-01", "pp": false }, { "idEsg": "ESG-03", "pp": true }])
        const rangAvant = rangee(page, "listeEnseignants", 0)
        mouseClick(tiroir(page, "btnCloseDrawer"))
        tryCompare(page.drawer, "visible", false, 5000)

        const reponse = JSON.parse(fakeServer.fixtureText("configuration/classes_lstEnseignants.json"))
        reponse.listESG = data.autres(reponse.listESG)
        hote.repondreUneFois("lstEnseignants", reponse)
        mouseClick(boutonLigne(page, 2, "btnEnseignantLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        hote.attendreRequetes("lstEnseignants", 2)
        listesArrivees(page)
        tryCompare(page.modelEnseignants.get(1), "nom", data.nom, 5000)
        const vus = [0, 1, 2].map(i => {
            const r = rangee(page, "listeEnseignants", i)
            return [findChild(r, "cocheEnseignant").checked, findChild(r, "lePP2").actif]
        })
        compare(vus, [[true, true], [false, data.pp === true], [false, false]])
        compare(rangee(page, "listeEnseignants", 0) === rangAvant, data.gardees, "the rows on screen are kept")
        mouseClick(tiroir(page, "btnDrawerApply"))
        tryCompare(page.drawer, "visible", false, 5000)
        compare(matiEnsg(page, 2).enseignants, [kouassi])
    }

    function test_theEntryRowsSubjectsGoWithTheNewClass() {
        const page = ouvrirPage()
        page.h_cycle.currentIndex = 1
        page.h_numero.text = "PS"
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_primaire.json")
        waitForItemPolished(findChild(page, "btnMatieres").parent)
        mouseClick(findChild(page, "btnMatieres"))
        tryVerify(() => page.modelMatieres.count === 2 && !page.waiting.running, 10000)
        compare(page.tableClasses.currentIndex, -1)
        compare(page.tableClasses.curNiv, "MATERNELLE")
        compare(page.modelMatieres.get(0).check, false)
        zone(page).cocherMatiere(0, true)
        zone(page).changerCoef(0, "2")
        zone(page).appliquer()
        compare(page.tableClasses.matiEnsg, { "matieres": [{ "idMtr": "MTR-LECT", "coef": "2" }], "enseignants": [] })
    }

    function test_theSubjectsButtonWaitsForACycle() {
        const page = ouvrirPage()
        page.h_numero.text = "PS"
        waitForItemPolished(findChild(page, "btnMatieres").parent)
        mouseClick(findChild(page, "btnMatieres"))
        hote.sentinelle()
        compare(page.drawer.visible, false)
        compare(hote.requetes("lstEnseignants").length, 0)
    }

    // Reopening the drawer for another class drops the first class's replies.
    function test_theLastOpenedClassFillsTheDrawer() {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_primaire.json")
        fakeServer.queueReplyText("quorvin/lstEnseignants",
                                  fakeServer.fixtureText("configuration/classes_lstEnseignants.json"), { "held": true })
        zone(page).ouvrirDepuisLigne(0, 1)
        tryCompare(page.drawer, "opened", true, 5000)
        page.drawer.close()
        tryCompare(page.drawer, "visible", false, 5000)
        zone(page).ouvrirDepuisLigne(2, 1)
        tryVerify(() => page.modelMatieres.count === 2 && !page.waiting.running, 10000)
        // The first class's slow reply comes back last, and is dropped.
        hote.relacher("lstEnseignants")
        hote.attendreReponses("lstEnseignants", 2)
        hote.sentinelle()
        compare(hote.requetes("toutesLesMatieres").length, 1)
        compare(hote.champs("toutesLesMatieres")[2], ["niveau", "PRIMAIRE"])
        compare(page.modelMatieres.get(0).check, true, "CLS-201's subject")
    }

    function test_ecolesWithNoEstablishmentWaitsOnlyForAFullLoad() {
        const page = hote.ouvrir("Classes.qml")
        page.h_numero.text = "X"
        zone(page).ouvrirEcoles()
        tryCompare(page.drawer, "opened", true, 5000)
        compare(page.waiting.running, false, "no class load is out")
        page.drawer.close()
        tryCompare(page.drawer, "visible", false, 5000)
        fakeServer.queueReplyText("quorvin/lstClasses", fakeServer.fixtureText("configuration/classes_lstClasses.json"),
                                  { "delay": 300 })
        page.replyLstClasse(hote.cadre.lstClasses(true), true)
        zone(page).ouvrirEcoles()
        compare(page.waiting.running, true)
        tryCompare(page.modelEtablissements, "count", 2, 10000)
        compare(page.waiting.running, false)
    }

    function test_refusedTeachersShowTheErrorAndAskNoSubjects() {
        const page = ouvrirPage()
        hote.repondreErreur("lstEnseignants", "Accès refusé.")
        zone(page).ouvrirDepuisLigne(0, 1)
        compare(hote.attendreMessage(), { "texte": "Accès refusé.", "titre": "Erreur" })
        hote.sentinelle()
        compare(hote.requetes("toutesLesMatieres").length, 0)
        compare(page.waiting.running, false)
    }

    // The teacher of a subject is chosen in the one list the rows share, with real clicks.
    function test_aSubjectsTeacherIsChosenInTheSharedList() {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        zone(page).ouvrirDepuisLigne(0, 1)
        tryCompare(page.drawer, "opened", true, 5000)
        tryVerify(() => page.modelMatieres.count > 0 && page.modelEnseignants.count > 1 && !page.waiting.running, 10000)
        const liste = findChild(page.drawer.contentItem, "listeMatieres")
        tryVerify(() => liste && liste.itemAtIndex(1) !== null, 5000)
        zone(page).cocherMatiere(1, true)
        const boite = findChild(liste.itemAtIndex(1), "l_enseignant")
        tryVerify(() => boite.width > 0 && boite.currentText !== "", 5000)
        const avant = boite.currentText
        const cible = (page.modelMatieres.get(1).index_ + 1) % page.modelEnseignants.count
        mouseClick(boite)
        const choix = findChild(page, "choixEnseignant")
        tryCompare(choix, "opened", true, 5000)
        const vue = choix.contentItem
        tryVerify(() => vue.itemAtIndex(cible) !== null, 5000)
        mouseClick(vue.itemAtIndex(cible))
        tryCompare(choix, "visible", false, 5000)
        compare(page.modelMatieres.get(1).index_, cible)
        compare(boite.currentText, page.modelEnseignants.get(cible).libelle)
        verify(boite.currentText !== avant)
    }

    // A level or a teacher named with markup (any account that edits them can type one) shows
    // as typed in the level box and in the teacher choice: nothing renders, nothing is fetched,
    // and the program keeps running.
    function test_namesWithMarkupShowAsTyped_data() {
        return [
            { tag: "a picture of this server", nom: "<img src=\"" + fakeServer.baseAddress + "/medias/espion.png\">" },
            { tag: "a picture elsewhere", nom: "Maths<img src=\"https://t.example/p.png\">" },
            { tag: "bold", nom: "<b>gras</b>" },
            { tag: "escaped markup", nom: "&lt;b&gt;" },
        ]
    }
    function test_namesWithMarkupShowAsTyped(d) {
        const classes = JSON.parse(fakeServer.fixtureText("configuration/classes_lstClasses.json"))
        classes.nivOnly.push({ "niveau": d.nom })
        hote.repondre("lstClasses", classes)
        const enseignants = JSON.parse(fakeServer.fixtureText("configuration/classes_lstEnseignants.json"))
        enseignants.listESG[1].libelle = d.nom
        hote.repondre("lstEnseignants", enseignants)
        const page = hote.ouvrir("Classes.qml")
        page.replyLstClasse(hote.cadre.lstClasses(true), true)
        tryCompare(page.modelClasses, "count", 3, 10000)

        // The entry row's level box, opened and chosen with the mouse.
        const boite = page.h_niveau
        mouseClick(boite)
        tryCompare(boite.popup, "opened", true, 5000)
        const niveaux = boite.popup.contentItem
        tryVerify(() => niveaux.itemAtIndex(4) !== null, 5000)
        const rang = niveaux.itemAtIndex(4)
        compare(rang.contentItem.text, d.nom)
        compare(rang.contentItem.textFormat, Text.PlainText)
        waitForRendering(niveaux)
        mouseClick(rang)
        tryCompare(boite.popup, "visible", false, 5000)
        compare(boite.currentText, d.nom)

        // The teacher choice of a subject row.
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        zone(page).ouvrirDepuisLigne(0, 1)
        tryCompare(page.drawer, "opened", true, 5000)
        tryVerify(() => page.modelMatieres.count > 0 && page.modelEnseignants.count > 1 && !page.waiting.running, 10000)
        const liste = findChild(page.drawer.contentItem, "listeMatieres")
        tryVerify(() => liste && liste.itemAtIndex(1) !== null, 5000)
        zone(page).cocherMatiere(1, true)
        const l_enseignant = findChild(liste.itemAtIndex(1), "l_enseignant")
        tryVerify(() => l_enseignant.width > 0, 5000)
        mouseClick(l_enseignant)
        const choix = findChild(page, "choixEnseignant")
        tryCompare(choix, "opened", true, 5000)
        let i = page.modelEnseignants.count - 1
        while (i >= 0 && page.modelEnseignants.get(i).libelle !== d.nom)
            --i
        verify(i >= 0)
        tryVerify(() => choix.contentItem.itemAtIndex(i) !== null, 5000)
        const enseignant = choix.contentItem.itemAtIndex(i)
        compare(enseignant.contentItem.text, d.nom)
        compare(enseignant.contentItem.textFormat, Text.PlainText)
        waitForRendering(choix.contentItem)
        mouseClick(enseignant)
        tryCompare(choix, "visible", false, 5000)
        compare(l_enseignant.currentText, d.nom)

        // Nothing was fetched: a later request of the page, then the records.
        page.replyLstClasse(hote.cadre.lstClasses(true), true)
        hote.attendreRequetes("lstClasses", 2)
        compare(fakeServer.recordedRequests().filter(r => r.path.indexOf("medias/") >= 0 || r.path.indexOf("p.png") >= 0), [])
    }

    // A subject is ticked and unticked with the mouse in its row, and its coefficient typed
    // there: digits only.
    function test_aSubjectIsTickedAndItsCoefficientTypedInItsRow() {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        zone(page).ouvrirDepuisLigne(0, 1)
        tryCompare(page.drawer, "opened", true, 5000)
        tryVerify(() => page.modelMatieres.count > 1 && page.modelEnseignants.count > 0 && !page.waiting.running, 10000)
        let i = 0
        while (i < page.modelMatieres.count && page.modelMatieres.get(i).check)
            ++i
        verify(i < page.modelMatieres.count, "an unticked subject")
        const liste = findChild(page.drawer.contentItem, "listeMatieres")
        tryVerify(() => liste && liste.itemAtIndex(i) !== null, 5000)
        const ligne = liste.itemAtIndex(i)
        const coche = findChild(ligne, "laCoche")
        waitForItemPolished(liste)
        mouseClick(coche)
        compare(page.modelMatieres.get(i).check, true)
        compare(coche.checked, true)
        const coef = findChild(ligne, "leCoef")
        mouseClick(coef)
        verify(coef.activeFocus)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick("7")
        keyClick("x")
        keyClick("-")
        compare(coef.text, "7")
        compare(page.modelMatieres.get(i).coef, "7")
        compare(zone(page).cartes.ssuperieur.find(e => e.cle === i).valeur.coef, "7")
        mouseClick(coche)
        compare(page.modelMatieres.get(i).check, false)
        compare(coche.checked, false)
        compare(zone(page).cartes.ssuperieur.find(e => e.cle === i), undefined)
    }

    // --- Through the drawer's own controls ---

    function boutonLigne(page, i, nom) {
        page.tableClasses.positionViewAtIndex(i, 0)
        let b = null
        tryVerify(() => page.tableClasses.itemAtIndex(i) !== null
                        && (b = findChild(page.tableClasses.itemAtIndex(i), nom)) !== null && b.visible, 5000, nom)
        waitForItemPolished(b.parent)
        return b
    }
    function tiroir(page, nom) {
        return findChild(page.drawer.contentItem, nom)
    }
    function matiEnsg(page, i) {
        return JSON.parse(page.modelClasses.get(i).matiEnsg)
    }
    // The subjects of a class opened with its row's button, once the lists have come.
    function ouvrirMatieres(page, i) {
        mouseClick(boutonLigne(page, i, "btnMatieresLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
    }
    function listesArrivees(page) {
        tryVerify(() => page.modelMatieres.count > 0 && !page.waiting.running
                        && tiroir(page, "btnDrawerApply").enabled, 10000)
    }

    // "Appliquer" waits for the lists of this opening: until they come, the drawer still shows
    // the previous class's subjects, unticked, and applying them would empty CLS-201's.
    function test_appliquerWaitsForThisOpeningsLists_data() {
        return [
            { tag: "teachers late", endpoint: "lstEnseignants", options: { "delay": 1500 } },
            { tag: "subjects late", endpoint: "toutesLesMatieres", options: { "delay": 1500 } },
            { tag: "teachers refused", endpoint: "lstEnseignants", refus: "Accès refusé." },
            { tag: "subjects refused", endpoint: "toutesLesMatieres", refus: "Base indisponible." },
            { tag: "subjects cut off", endpoint: "toutesLesMatieres", options: { "cut": "inside" }, echec: true },
            { tag: "teachers HTTP 500", endpoint: "lstEnseignants", options: { "status": 500 }, echec: true },
        ]
    }
    function test_appliquerWaitsForThisOpeningsLists(data) {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        ouvrirMatieres(page, 0)
        listesArrivees(page)
        mouseClick(tiroir(page, "btnCloseDrawer"))
        tryCompare(page.drawer, "visible", false, 5000)

        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_primaire.json")
        const texte = data.endpoint === "lstEnseignants" ? fakeServer.fixtureText("configuration/classes_lstEnseignants.json")
                                                         : fakeServer.fixtureText("configuration/classes_toutesLesMatieres_primaire.json")
        if (data.refus)
            hote.repondreUneFois(data.endpoint, { "action": "erreur", "message": "", "erreur": data.refus })
        else
            hote.repondreUneFois(data.endpoint, texte, data.options)
        const avant = page.modelClasses.get(2).matiEnsg
        ouvrirMatieres(page, 2)
        const appliquer = tiroir(page, "btnDrawerApply")
        if (data.refus || data.echec) {
            const m = hote.attendreMessage()
            compare(m.titre, "Erreur")
            if (data.refus)
                compare(m.texte, data.refus)
            tryCompare(page.waiting, "running", false, 5000)
        }
        compare(appliquer.enabled, false)
        mouseClick(appliquer)
        compare(page.drawer.opened, true)
        compare(page.modelClasses.get(2).matiEnsg, avant)
        if (data.refus || data.echec) {
            keyClick(Qt.Key_Escape)
            tryCompare(page.drawer, "visible", false, 5000)
            compare(page.modelClasses.get(2).matiEnsg, avant)
            return
        }
        listesArrivees(page)
        compare(page.modelMatieres.get(0).check, true, "CLS-201's subject")
        mouseClick(appliquer)
        tryCompare(page.drawer, "visible", false, 5000)
        compare(matiEnsg(page, 2), { "matieres": [lect], "enseignants": [kouassi] })
    }

    // The first press outside closes the drawer, whatever was pressed in it before: a control
    // that takes its own presses (a box, a tick, a coefficient, a subject's teacher) included.
    function test_aPressOutsideClosesAfterAnyControl_data() {
        return [
            { tag: "the tick-all box", page: 1, agir: (p) => toutCocher(p) },
            { tag: "a subject's tick", page: 1, agir: (p) => cocherMatiere(p, 2, true) },
            { tag: "a coefficient typed", page: 1, agir: (p) => { cocherMatiere(p, 2, true); taperCoef(p, 2, "5") } },
            { tag: "a subject's teacher chosen", page: 1, agir: (p) => choisirEnseignant(p, 0, 2) },
            { tag: "a subject's pp", page: 1, agir: (p) => basculerPP(p, 0) },
            { tag: "a teacher's tick", page: 2, agir: (p) => cocherEnseignant(p, 1, true) },
            { tag: "the tick-all box, twice", page: 1, agir: (p) => { toutCocher(p); toutCocher(p) } },
        ]
    }
    function test_aPressOutsideClosesAfterAnyControl(data) {
        const page = ouvrirPage()
        const ligne = data.page === 1 ? 0 : 2
        hote.repondreFixture("toutesLesMatieres", data.page === 1 ? "configuration/classes_toutesLesMatieres_secondaire.json"
                                                                  : "configuration/classes_toutesLesMatieres_primaire.json")
        mouseClick(boutonLigne(page, ligne, data.page === 1 ? "btnMatieresLigne" : "btnEnseignantLigne"))
        tryCompare(page.drawer, "opened", true, 5000)
        listesArrivees(page)
        data.agir(page)
        compare(page.drawer.opened, true)
        mouseClick(hote.win.contentItem, hote.win.width - 30, hote.win.height / 2)
        tryCompare(page.drawer, "visible", false, 5000)
        compare(zone(page).cartes.ssuperieur.length + zone(page).cartes.enseignantsCoches.length, 0, "the drawer is cleared")
    }

    // Every way out but "Appliquer" writes nothing; a press inside the drawer keeps it open.
    function test_closingWithoutApplying_data() {
        return [
            { tag: "x", fermer: (page) => mouseClick(tiroir(page, "btnCloseDrawer")) },
            { tag: "Escape", fermer: (page) => keyClick(Qt.Key_Escape) },
            { tag: "a press outside", fermer: (page) => mouseClick(hote.win.contentItem, hote.win.width - 30, hote.win.height / 2) },
        ]
    }
    function test_closingWithoutApplying(data) {
        const page = ouvrirPage()
        hote.repondreFixture("toutesLesMatieres", "configuration/classes_toutesLesMatieres_secondaire.json")
        ouvrirMatieres(page, 0)
        listesArrivees(page)
        mouseClick(tiroir(page, "chkBoxAll"))
        tryVerify(() => zone(page).cartes.ssuperieur.length === page.modelMatieres.count, 5000)
        // On the drawer's title band, away from its controls.
        const bande = tiroir(page, "chkBoxAll").parent
        mouseClick(bande, bande.width / 2 + 60, bande.height / 2)
        tryCompare(page.drawer, "appuiDehors", false, 5000)
        compare(page.drawer.opened, true)
        data.fermer(page)
        tryCompare(page.drawer, "visible", false, 5000)
        compare(zone(page).cartes.ssuperieur.length, 0, "the drawer is cleared")
        mouseClick(boutonLigne(page, 0, "btnEnregistrer"))
        hote.attendreRequetes("enrClasse", 1)
        const envoye = JSON.parse(hote.parties("enrClasse").find(p => p.name === "matiEnsg").body)
        compare(envoye, { "matieres": [math], "enseignants": [] })
        hote.attendreMessage()
    }
}

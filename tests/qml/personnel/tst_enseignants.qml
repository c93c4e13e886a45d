import QtQuick
import QtTest
import ".."
import QVECOLE

// The teacher page in the real frame, against the fake server: the list and its filter, the
// reading of one teacher, the establishments of a new one, the sheet's button and the list print.
TestCase {
    id: testCase

    name: "Enseignants"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'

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
    }

    function lignesFixture() {
        return JSON.parse(fakeServer.fixtureText("personnel/enseignants_liste.json")).message
    }
    function enseignantFixture() {
        return JSON.parse(fakeServer.fixtureText("personnel/enseignants_get.json")).message
    }
    function ouvrir(lignes) {
        const l = lignes === undefined ? lignesFixture() : lignes
        hote.repondreListe("appEducateurEnseignants", [l])
        const page = hote.ouvrir("Enseignants.qml")
        hote.attendreRequetes("appEducateurEnseignants", 1)
        tryCompare(page.tableEnseignants.model, "count", l.length, 10000)
        return page
    }
    function champsListe(etat) {
        return [["idClasse", ""], ["form", ""], ["anneeScolaire", "2025-2026"], ["idEtablissement", ets],
                ["etat", etat], ["idUser", "USR-DEMO-01"], ["storedb", storedb]]
    }
    // The page puts its current view in place at its next layout, which a busy machine may be
    // late to run: a click sent before would land where the view is not.
    function vueEnPlace(page) {
        tryVerify(() => page.currentItem !== null && Math.abs(page.currentItem.mapToItem(page, 0, 0).x) < 0.5, 5000,
                  "vue " + page.currentIndex + " en place")
    }
    // After the back arrow the list slides back in: "Editer" is clicked once it stands still.
    function choisirLigne(page, i) {
        vueEnPlace(page)
        page.tableEnseignants.view.setCurrentIndex(i)
        tryCompare(page.tableEnseignants.btnedit, "visible", true, 5000)
        hote.immobile(page.tableEnseignants.btnedit)
    }

    function test_theListAndItsFilter_data() {
        return [
            { "tag": "every state", "etat": "" },
            { "tag": "active", "etat": "ACTIF" },
            { "tag": "inactive", "etat": "INACTIF" }
        ]
    }
    function test_theListAndItsFilter(data) {
        const page = ouvrir()
        compare(page.pagename, "PAGE-ENSEIGNANTS")
        compare(page.currentIndex, 0)
        compare(hote.champs("appEducateurEnseignants", 0), champsListe(""))
        verify(!page.btnClasses.visible)
        verify(!page.tableEnseignants.btnedit.visible)
        if (data.etat !== "") {
            hote.repondreListe("appEducateurEnseignants", [lignesFixture().filter(l => l.etat === data.etat)])
            tryVerify(() => page.filtreEtat.input !== null, 10000, "filtre chargé")
            page.filtreEtat.text = data.etat
            compare(page.filtreEtat.currentText, data.etat)
            hote.attendreRequetes("appEducateurEnseignants", 2)
            compare(hote.champs("appEducateurEnseignants", 1), champsListe(data.etat))
            tryCompare(page.tableEnseignants.model, "count", data.etat === "ACTIF" ? 2 : 1, 10000)
        }
        // A reload with every state, as after a save: the filter keeps its choice.
        hote.repondreListe("appEducateurEnseignants", [lignesFixture()])
        page.updateListEnseignants()
        tryCompare(page.tableEnseignants.model, "count", 3, 10000)
        compare(hote.champs("appEducateurEnseignants"), champsListe(""))
        compare(page.tableEnseignants.view.currentIndex, -1)
        compare(hote.messages, [])
    }

    // Under a search, "Editer" opens the row selected, with that row's classes and subjects; the
    // sheet's button shows for it, and hides after the back arrow.
    function test_readingTheSelectedRowUnderASearch() {
        const page = ouvrir()
        const lu = enseignantFixture()
        hote.repondreEnveloppe("getEnseignant", lu)
        page.tableEnseignants.filtre = "KONE"
        tryCompare(page.tableEnseignants.view, "count", 1, 5000)
        choisirLigne(page, 0)
        tryCompare(page.btnClasses, "visible", true, 5000)
        mouseClick(page.tableEnseignants.btnedit)
        hote.attendreRequetes("getEnseignant", 1)
        compare(hote.champs("getEnseignant"), [["idEnseignant", "ESG0309-0825-2514-102"], ["idEtablissement", ets],
                                                ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        tryCompare(page, "currentIndex", 1, 10000)
        const form = page.formEnseignant
        compare(form.curEnseignant.idEnseignant, lu.idEnseignant)
        compare(form.curEnseignant.rows, "4ème A : Français")
        compare(form.matieres_esg.text, "4ème A : Français")
        compare(form.idEnseignant, lu.idEnseignant)
        // Levels read as false, "1", true, 0.
        compare([0, 1, 2, 3].map(i => form.modelNivEcole.get(i).check), [false, true, true, false])
        compare(form.modelEtablissements.count, 1)
        tryCompare(page.btnFiche, "visible", true, 5000)
        vueEnPlace(page)
        mouseClick(page.retour)
        compare(page.currentIndex, 0)
        compare(form.curEnseignant, {})
        tryCompare(page.btnFiche, "visible", false, 5000)
        compare(hote.messages, [])
    }

    // The form is long: a user who left it at its buttons finds the next teacher, or a new
    // one, from the top of the form, not at its foot where the last use left it.
    function test_theFormOpensAtItsTop_data() {
        return [
            { "tag": "Editer", "nouveau": false },
            { "tag": "Nouveau", "nouveau": true }
        ]
    }
    function test_theFormOpensAtItsTop(data) {
        const page = ouvrir()
        hote.repondreEnveloppe("getEnseignant", enseignantFixture())
        hote.repondreEnveloppe("lstEtablissements", [{ "idEts": "E1", "nom": "Lycée Moderne Les Flamboyants", "check": true }])
        choisirLigne(page, 0)
        mouseClick(page.tableEnseignants.btnedit)
        tryCompare(page, "currentIndex", 1, 10000)
        vueEnPlace(page)
        const vue = findChild(page.formEnseignant, "vueFormulaire")
        const defilement = vue.contentItem
        verify(defilement.contentHeight > defilement.height + 100, "a form longer than its view")
        for (let i = 0; i < 100 && !defilement.atYEnd; ++i)
            mouseWheel(vue, vue.width / 2, vue.height / 2, 0, -120)
        verify(defilement.atYEnd)
        mouseClick(page.retour)
        compare(page.currentIndex, 0)
        if (data.nouveau) {
            vueEnPlace(page)
            mouseClick(page.btnNouveau)
            compare(page.currentIndex, 1)
        } else {
            choisirLigne(page, 1)
            mouseClick(page.tableEnseignants.btnedit)
            hote.attendreRequetes("getEnseignant", 2)
            tryCompare(page, "currentIndex", 1, 10000)
        }
        compare(defilement.contentY, defilement.originY)
    }

    function test_aReadWithoutIdOrARefusal_data() {
        return [
            { "tag": "no idEnseignant", "corps": { "action": "getEnseignant", "message": { "nom": "X" } }, "message": null },
            { "tag": "message not an object", "corps": { "action": "getEnseignant", "message": "?" }, "message": null },
            { "tag": "refusal", "corps": { "action": "erreur", "message": "", "erreur": "Enseignant introuvable." },
              "message": "Enseignant introuvable." }
        ]
    }
    function test_aReadWithoutIdOrARefusal(data) {
        const page = ouvrir()
        hote.repondre("getEnseignant", data.corps)
        choisirLigne(page, 0)
        mouseClick(page.tableEnseignants.btnedit)
        hote.attendreRequetes("getEnseignant", 1)
        if (data.message !== null)
            compare(hote.attendreMessage().texte, data.message)
        tryVerify(() => !page.echange.occupe("lecture"), 10000)
        compare(page.currentIndex, 0)
        verify(!page.btnFiche.visible)
    }

    // A later "Editer" replaces the read still out.
    function test_aLaterReadReplacesTheOneOut() {
        const page = ouvrir()
        const premier = enseignantFixture()
        premier.idEnseignant = "ESG0309-0825-2514-101"
        premier.nom = "KOUASSI"
        fakeServer.queueReplyText("quorvin/getEnseignant", JSON.stringify({ "action": "getEnseignant", "message": premier }),
                                  { "held": true })
        fakeServer.queueReplyText("quorvin/getEnseignant", JSON.stringify({ "action": "getEnseignant", "message": enseignantFixture() }))
        choisirLigne(page, 0)
        mouseClick(page.tableEnseignants.btnedit)
        // The second read leaves once the first is held, so that the held reply is the first's.
        hote.attendreRetenues("getEnseignant", 1)
        choisirLigne(page, 1)
        mouseClick(page.tableEnseignants.btnedit)
        tryCompare(page, "currentIndex", 1, 10000)
        // The first read comes back last, and is dropped.
        hote.relacher("getEnseignant")
        tryVerify(() => !page.echange.occupe("lecture"), 10000)
        compare(page.formEnseignant.curEnseignant.nom, "KONE")
        compare(page.formEnseignant.curEnseignant.rows, "4ème A : Français")
    }

    // "Nouveau" asks for the establishments; their reply is dropped once a teacher was read since.
    function test_newTeacherEstablishments() {
        const page = ouvrir()
        hote.repondreEnveloppe("lstEtablissements", [
            { "id": "E1", "idEts": "E1", "nom": "Lycée Moderne Les Flamboyants", "check": true },
            { "id": "E2", "idEts": "E2", "nom": "Groupe Scolaire <Les Palmiers> & Fils" }])
        mouseClick(page.btnNouveau)
        hote.attendreRequetes("lstEtablissements", 1)
        compare(hote.champs("lstEtablissements"), [["idUser", "USR-DEMO-01"], ["storedb", storedb]])
        compare(page.currentIndex, 1)
        verify(page.formEnseignant.idEnseignant.startsWith("ESG"))
        tryCompare(page.formEnseignant.modelEtablissements, "count", 2, 10000)
        compare(page.formEnseignant.modelEtablissements.get(1).check, false)
        verify(!page.btnFiche.visible)

        vueEnPlace(page)
        mouseClick(page.retour)
        hote.repondre("lstEtablissements", hote.enveloppe("lstEtablissements", [{ "idEts": "E9", "nom": "Tard", "check": true }]))
        hote.retenir("lstEtablissements")
        hote.repondreEnveloppe("getEnseignant", enseignantFixture())
        vueEnPlace(page)
        mouseClick(page.btnNouveau)
        choisirLigne(page, 1)
        page.editer()
        tryVerify(() => page.formEnseignant.curEnseignant.idEnseignant === "ESG0309-0825-2514-102", 10000, "enseignant lu")
        // The establishments asked by "Nouveau" come back after the read, and are dropped.
        hote.attendreRetenues("lstEtablissements", 1)
        hote.relacher("lstEtablissements")
        tryVerify(() => !page.formEnseignant.echange.occupe("etablissements"), 10000)
        compare(page.formEnseignant.modelEtablissements.count, 1)
        compare(page.formEnseignant.modelEtablissements.get(0).idEts, "ECL1412-0925-2600-101-K7Q2M")
    }

    function test_classesButtonAsksTheHub() {
        const page = ouvrir()
        const appels = []
        page.toClasses.connect(() => appels.push(true))
        page.versClasses()
        compare(appels, [])
        choisirLigne(page, 2)
        tryCompare(page.btnClasses, "visible", true, 5000)
        mouseClick(page.btnClasses)
        compare(appels, [true])
    }

    // Every loaded row, also those the search hides; names escaped, classes as the server's markup.
    function test_printingEveryLoadedRow() {
        const lignes = lignesFixture()
        lignes[2].nom = "TRAORE <b>"
        lignes[2].prenoms = "Issa & Fils"
        lignes.push({ "idEnseignant": "ESG4", "nom": "SANS", "matricule": "M4", "etat": "ACTIF" })
        const page = ouvrir(lignes)
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        page.tableEnseignants.filtre = "KONE"
        tryCompare(page.tableEnseignants.view, "count", 1, 5000)
        mouseClick(page.tableEnseignants.btnprint)
        hote.attendreRequetes("toPrint", 1)
        const parties = hote.parties("toPrint")
        const html = parties.find(p => p.name === "html").body
        verify(html.indexOf("TRAORE &lt;b&gt; Issa &amp; Fils") > 0)
        verify(html.indexOf("KOUASSI Yao Bernard") > 0, "rows hidden by the search are printed")
        verify(html.indexOf("6ème A : Mathématiques<br>5ème B : Mathématiques") > 0)
        verify(html.indexOf("SANS </td>") > 0)
        verify(html.indexOf("LISTE DES ENSEIGNANTS") > 0)
        compare(JSON.parse(parties.find(p => p.name === "params").body), {
            "keymodule": "educateur_lsesg", "filename": "LISTE DES ENSEIGNANTS", "urlimg": SessionCourante.defaultEtsLogo,
            "format": "Native", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4", "margins": [10, 10, 10, 10]
        })
    }
}

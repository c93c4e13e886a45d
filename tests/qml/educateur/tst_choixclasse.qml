import QtQuick
import QtTest
import ".."

// The educator area with a school's worth of classes, so that the class picker has its search
// row: on every tab, the class picked through that row is the one the requests carry, and a
// class without subjects leaves no subject on the marks tab to send or print.
TestCase {
    id: testCase

    name: "ChoixClasseEducateur"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string annee: "2025-2026"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var matieres: [{ "id": "MAT-FR", "matiere": "FRANCAIS" }, { "id": "MAT-MA", "matiere": "MATHEMATIQUES" }]

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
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
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses_ecole.json")
        hote.repondreListe("appEducateurEleves", [[]])
        hote.repondreListe("appEducateurEnseignants", [[]])
        hote.repondreEnveloppe("appEnseignantMatieres", matieres)
        hote.repondreEnveloppe("notesEleves", "", { "eleves": [], "moyenne_genele": "" })
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
    }
    function cleanup() {
        hote.fermer()
    }

    function zone() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() === 14, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        return page
    }
    function calme(page) {
        tryVerify(() => ["eleves", "enseignants", "appEnseignantMatieres", "notesEleves", "appEducateurEleves",
                         "appEducateurEnseignants"].every(c => !page.zone.echange.occupe(c)), 10000)
    }
    // A tab reached as a user does: a class first, then its menu entry.
    function onglet(page, libelle) {
        choix.choisir(page.classe, "a", 0)
        calme(page)
        mouseClick(findChild(page.menuVertical, "entree_" + libelle))
        calme(page)
    }
    function cliquerLigne(champ, rang) {
        const entree = choix.ouvrir(champ)
        const liste = findChild(entree.popup.contentItem, "liste")
        let ligne = null
        tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0, 5000)
        mouseClick(ligne)
        tryCompare(entree.popup, "visible", false, 5000)
    }

    // "b" leaves 6ème B, 5ème B, 4ème B and 3ème B; the second of them is 5ème B.
    function test_aClassPickedThroughTheSearchRow_data() {
        return [
            { tag: "pupils", onglet: "", endpoint: "appEducateurEleves",
              champs: [["params", '{"idclasse":"CLS-5B","classe":"5ème B","filtre":{}}'], ["anneeScolaire", annee],
                       ["idEtablissement", ets], ["storedb", storedb]] },
            { tag: "teachers", onglet: "Enseignant", endpoint: "appEducateurEnseignants",
              champs: [["idClasse", "CLS-5B"], ["form", ""], ["anneeScolaire", annee], ["idEtablissement", ets],
                       ["etat", "ACTIF"], ["idUser", "USR-DEMO-01"], ["storedb", storedb]] },
            { tag: "marks", onglet: "Notes", endpoint: "appEnseignantMatieres",
              champs: [["anneeScolaire", annee], ["idEtablissement", ets], ["idClasse", "CLS-5B"], ["idUser", "ESG-ADMIN"],
                       ["cycle", "SECONDAIRE"], ["storedb", storedb]],
              ensuite: (page) => {
                  tryCompare(page.matiere2, "currentText", "FRANCAIS", 5000)
                  mouseClick(findChild(page, "btnRecherche"))
                  hote.attendreRequetes("notesEleves", 1)
                  compare(hote.champs("notesEleves"), [["idClasse", "CLS-5B"], ["periode", "1er TRIMESTRE"],
                                                       ["cycle", "SECONDAIRE"], ["matiere", "MAT-FR"], ["anneeScolaire", annee],
                                                       ["decoupage_annuel", "TRIMESTRE"], ["idEtablissement", ets],
                                                       ["storedb", storedb]])
              } },
        ]
    }
    function test_aClassPickedThroughTheSearchRow(d) {
        const page = zone()
        if (d.onglet !== "")
            onglet(page, d.onglet)
        fakeServer.clearRecords()
        compare(choix.choisir(page.classe, "b", 1), 4)
        compare([page.classe.currentText, page.classe.currentValue], ["5ème B", "CLS-5B"])
        hote.attendreRequetes(d.endpoint, 1)
        compare(hote.champs(d.endpoint), d.champs)
        calme(page)
        if (d.ensuite)
            d.ensuite(page)
        calme(page)
        compare(hote.messages, [])
    }

    // A class's subjects, the second taken; then a class without subjects: none offered, none
    // sent as `matiere`, none printed; then a class whose first subject is another.
    function test_aSubjectReplyWithoutSubjects() {
        const page = zone()
        onglet(page, "Notes")
        tryCompare(page.matiere2, "currentText", "FRANCAIS", 5000)
        cliquerLigne(page.matiere2, 1)
        compare(page.matiere2.currentValue, "MAT-MA")

        hote.repondreEnveloppe("appEnseignantMatieres", [])
        choix.choisir(page.classe, "b", 1)
        calme(page)
        tryCompare(page.matiere2, "currentText", "", 5000)
        compare([page.matiere2.countSuggestions(), page.matiere2.currentValue], [0, ""])
        fakeServer.clearRecords()
        hote.repondreEnveloppe("notesEleves", "", { "eleves": [{ "idEleve": "E1", "nom": "KONAN Awa", "notes": [] }],
                                                   "moyenne_genele": "" })
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("notesEleves", 1)
        compare(hote.champs("notesEleves")[3], ["matiere", ""])
        tryCompare(page.modelNotes, "count", 1, 10000)
        calme(page)
        mouseClick(findChild(page.menuVertical, "entree_Imprimer"))
        hote.attendreRequetes("toPrint", 1)
        const html = hote.parties("toPrint")[0].body
        verify(html.indexOf("Classe: 5ème B  -- | -- Matière:  -- | -- Période") > 0, html)
        verify(html.indexOf("MATHEMATIQUES") < 0)
        // The printed sheet comes back before the next class is picked: a reply handled later
        // would come in the middle of the picking.
        hote.attendreReponses("toPrint", 1)

        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "MAT-SVT", "matiere": "SVT" }, matieres[1]])
        choix.choisir(page.classe, "b", 2)
        calme(page)
        tryCompare(page.matiere2, "currentText", "SVT", 5000)
        compare([page.matiere2.countSuggestions(), page.matiere2.currentValue], [2, "MAT-SVT"])
        compare(hote.messages, [])
    }
}

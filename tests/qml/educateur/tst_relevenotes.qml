import QtQuick
import QtTest
import ".."

// The educator area's class marks sheet: the subjects of a class, the marks of a period, the
// period bar, the footer and a failed load, in the real frame against the fake server.
TestCase {
    id: testCase

    name: "ReleveNotes"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string annee: "2025-2026"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var classesFixture: JSON.parse(fakeServer.fixtureText("educateur/appEducateurClasses.json")).message

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    property var page: null
    property real largeurFenetre: 0

    function initTestCase() {
        hote.demarrer()
        largeurFenetre = hote.win.width
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreListe("appEducateurEleves", [[]])
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "MAT-FR", "matiere": "FRANCAIS" },
                                                         { "id": "MAT-MA", "matiere": "MATHEMATIQUES" }])
        page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() === classesFixture.length, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
    }
    function cleanup() {
        hote.fermer()
        page = null
        hote.win.width = largeurFenetre
    }

    function choisir(index) {
        page.classe.input.currentIndex = index
        page.classe.input.activated(index)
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
    function notes() {
        cliquerEntree(page, "Notes")
    }
    function calme() {
        tryVerify(() => !page.zone.echange.occupe("notesEleves") && !page.zone.echange.occupe("appEnseignantMatieres"), 10000)
    }
    function eleve(id, nom, moyenne) {
        return { "idEleve": id, "nom": nom, "idclasse": "CLS-6A", "cycle": "SECONDAIRE", "bulletin": false, "moyenne": moyenne,
                 "notes": [{ "decoupage": "1er TRIMESTRE", "notation": [
                     { "nom_matiere": "FRANCAIS", "abvt": "DEVOIR", "note": "14", "noteSur": "20", "date": "03/10/2025" }] }] }
    }
    function periode(i) {
        const bar = page.menuHorizBas
        bar.positionViewAtIndex(i, ListView.Contain)
        let item = null
        tryVerify(() => (item = bar.itemAtIndex(i)) !== null, 5000)
        mouseClick(item)
    }

    function test_secondaryClassSheet() {
        choisir(1)
        notes()
        hote.attendreRequetes("appEnseignantMatieres", 1)
        compare(hote.champs("appEnseignantMatieres"), [["anneeScolaire", annee], ["idEtablissement", ets], ["idClasse", "CLS-6A"],
                                                       ["idUser", "ESG-ADMIN"], ["cycle", "SECONDAIRE"], ["storedb", storedb]])
        calme()
        verify(page.matiere2.visible)
        tryVerify(() => page.matiere2.input !== null, 10000, "subject choice made")
        compare(page.matiere2.countSuggestions(), 2)
        page.matiere2.input.currentIndex = 1
        compare(page.matiere2.currentValue, "MAT-MA")
        compare(page.tableNotes.footerItem.moyGle.text, "0.00")

        hote.repondreEnveloppe("notesEleves", "", { "eleves": [eleve("E1", "KONAN Awa", "14.00"), eleve("E2", "KONAN Awa", "9.50")],
                                                   "moyenne_genele": "11,75" })
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("notesEleves", 1)
        compare(hote.champs("notesEleves"), [["idClasse", "CLS-6A"], ["periode", "1er TRIMESTRE"], ["cycle", "SECONDAIRE"],
                                             ["matiere", "MAT-MA"], ["anneeScolaire", annee], ["decoupage_annuel", "TRIMESTRE"],
                                             ["idEtablissement", ets], ["storedb", storedb]])
        tryCompare(page.modelNotes, "count", 2, 10000)
        compare(page.tableNotes.footerItem.moyGle.text, "11,75", "the server's text as sent")
        compare(page.tableNotes.currentIndex, -1)
        compare(page.tableNotes.releve, { "classe": "6ème A", "matiere": "MATHEMATIQUES", "periode": "1er TRIMESTRE" })
        // Read-only rows: no "+" strip.
        // The view makes its rows at its next layout, after the model has them.
        let ligne = null
        tryVerify(() => (ligne = page.tableNotes.itemAtIndex(0)) !== null, 5000, "first row made")
        verify(!findChild(ligne, "bande").visible)

        // The current period sends nothing; another sends its label; a refusal keeps the rows.
        periode(0)
        hote.sentinelle()
        compare(hote.requetes("notesEleves").length, 1)
        hote.repondreErreur("notesEleves", "Aucune note pour cette période.")
        periode(1)
        compare(hote.attendreMessage(), { "texte": "Aucune note pour cette période.", "titre": "Erreur" })
        compare(hote.champs("notesEleves")[1], ["periode", "2eme TRIMESTRE"])
        compare(page.modelNotes.count, 2)
        compare(page.tableNotes.footerItem.moyGle.text, "11,75")
        compare(page.tableNotes.releve.periode, "1er TRIMESTRE")
    }

    function test_primaryClassSendsNoSubject() {
        hote.repondreEnveloppe("notesEleves", "", { "eleves": [], "moyenne_genele": "00.00" })
        choisir(3)
        notes()
        hote.sentinelle()
        verify(!page.matiere2.visible)
        compare(hote.requetes("appEnseignantMatieres").length, 0)
        mouseClick(findChild(page, "btnRecherche"))
        hote.attendreRequetes("notesEleves", 1)
        const champs = hote.champs("notesEleves")
        compare(champs[1], ["periode", "JANVIER"])
        compare(champs[3], ["matiere", ""])
        calme()
        compare(page.tableNotes.footerItem.moyGle.text, "00.00")
    }

    function test_noPeriodSendsNothing() {
        // No class chosen: the bar holds no label.
        compare(page.menuHorizBas.count, 0)
        page.lstNotes()
        hote.sentinelle()
        compare(hote.requetes("notesEleves").length, 0)
    }

    function test_badRowsDrawEmptyCells() {
        choisir(1)
        notes()
        calme()
        hote.repondreEnveloppe("notesEleves", "", { "eleves": [{ "idEleve": "E1", "nom": "SANS NOTES" },
                                                               { "idEleve": "E2", "nom": "BLOC VIDE", "notes": [{ "decoupage": "T1" }] },
                                                               "pas un élève"],
                                                   "moyenne_genele": "" })
        page.lstNotes()
        tryCompare(page.modelNotes, "count", 2)
        compare(page.tableNotes.footerItem.moyGle.text, "")
    }

    // A class too long for the sheet: the scroll bar shows, and the last column's caption
    // ("MOYENNES") ends left of it instead of under it.
    function test_lastCaptionClearOfTheScrollBar() {
        hote.win.width = 1366
        choisir(1)
        notes()
        calme()
        tryVerify(() => page.matiere2.input !== null, 10000, "subject choice made")
        page.matiere2.input.currentIndex = 1
        const eleves = []
        for (let i = 0; i < 40; ++i)
            eleves.push(eleve("E" + i, "ÉLÈVE " + i, "12.00"))
        hote.repondreEnveloppe("notesEleves", "", { "eleves": eleves, "moyenne_genele": "12,00" })
        mouseClick(findChild(page, "btnRecherche"))
        tryCompare(page.modelNotes, "count", 40, 10000)
        const table = page.tableNotes
        const barre = Array.from(table.children).find(c => c.orientation === Qt.Vertical && c.policy !== undefined)
        tryCompare(barre, "visible", true, 5000)
        const legende = findChild(table, "entete_2")
        compare(legende.text, "MOYENNES")
        tryVerify(() => legende.mapToItem(table, legende.width, 0).x <= barre.mapToItem(table, 0, 0).x, 5000,
                  "the caption ends left of the bar, at " + barre.mapToItem(table, 0, 0).x)
    }
}

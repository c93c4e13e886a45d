import QtQuick
import QtTest
import ".."

// The messaging page with a school's worth of classes, so that the class filter has its search
// row: the class picked through that row is the one whose parents the page shows.
TestCase {
    id: testCase

    name: "FiltreClasseMessages"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl("./")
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
        hote.repondreFixture("lstParents", "messagerie/lstParents_ecole.json")
        hote.repondreFixture("tous_mes_messages", "messagerie/tous_mes_messages.json")
    }
    function cleanup() {
        hote.fermer()
    }

    function ids(page) {
        const r = []
        for (let i = 0; i < page.listmodel.count; ++i)
            r.push(page.listmodel.get(i).id)
        return r
    }

    // The classes come in the order of the server's keys; "b" leaves the four "B" classes.
    function test_aClassPickedThroughTheSearchRow_data() {
        return [
            { tag: "second shown", rang: 1 },
            { tag: "last shown", rang: 3 },
        ]
    }
    function test_aClassPickedThroughTheSearchRow(d) {
        const page = hote.ouvrir("Ui_Message.qml")
        tryCompare(page.listmodel, "count", 13, 10000)
        tryVerify(() => page.rechclasse.input !== null && page.rechclasse.countSuggestions() === 14, 10000)
        const classes = page.rechclasse.getSuggestion().map(s => s.option)
        const montrees = classes.filter(c => c.toLowerCase().indexOf("b") >= 0)
        compare(montrees.length, 4)
        compare(choix.choisir(page.rechclasse, "b", d.rang), 4)
        const nom = montrees[d.rang]
        compare(page.rechclasse.currentText, nom)
        compare(ids(page), ["PAR-" + nom.replace(/ème /, "").replace(/ /g, "")])
    }
}

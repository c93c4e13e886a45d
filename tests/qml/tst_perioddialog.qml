import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The period dialog: two dates typed "dd/MM/yyyy", answered as "yyyy-MM-dd", and no way out
// but a right period or two empty fields.
TestCase {
    id: testCase
    name: "PeriodDialog"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 800
    height: 600

    readonly property string refus: "La période saisie est incorrecte."

    Component { id: ecran; Item { width: 800; height: 600 } }
    Component { id: periode; MyInputDialog { } }
    Component { id: periode2; MyInputDialog2 { } }
    Component { id: releves; SignalSpy { } }

    function declarer(composant) {
        const hote = createTemporaryObject(ecran, testCase)
        return createTemporaryObject(composant, hote)
    }
    function partie(dialogue, nom) {
        return findChild(dialogue.contentItem, nom)
    }
    function ouvrir(dialogue) {
        dialogue.open()
        tryCompare(dialogue, "opened", true)
        waitForRendering(testCase)
    }
    function taper(dialogue, nom, texte) {
        const champ = partie(dialogue, nom)
        mouseClick(champ)
        champ.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of texte)
            keyClick(c)
    }
    function valider(dialogue) {
        mouseClick(partie(dialogue, "ok"))
    }

    // One turn of the event loop: what was queued before has been handled once this returns.
    // A popup that starts to close is no longer "opened".
    function tourDeBoucle() {
        let fait = false
        Qt.callLater(() => { fait = true })
        tryVerify(() => fait, 5000, "event loop turned")
    }

    function test_typedPeriodIsAnsweredInWireForm() {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        compare(partie(d, "titre").text, "PERIODE / INTERVALLE")
        taper(d, "debut", "01/02/2024")
        taper(d, "fin", "29/02/2024")
        valider(d)
        compare(reponses.count, 1)
        compare(reponses.signalArguments[0][0], "2024-02-01")
        compare(reponses.signalArguments[0][1], "2024-02-29")
        tryCompare(d, "visible", false)
        // The typed texts stay for the next opening.
        compare(d.input1, "01/02/2024")
        compare(d.input2, "29/02/2024")
    }

    function test_sameDayIsAPeriod() {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        taper(d, "debut", "15/03/2024")
        taper(d, "fin", "15/03/2024")
        keyClick(Qt.Key_Return)
        compare(reponses.count, 1)
        compare(reponses.signalArguments[0][0], "2024-03-15")
        compare(reponses.signalArguments[0][1], "2024-03-15")
        tryCompare(d, "visible", false)
    }

    function test_wrongPeriodsKeepTheDialogOpen_data() {
        return [
            { tag: "31st of February", debut: "31/02/2024", fin: "15/03/2024" },
            { tag: "impossible end", debut: "01/02/2024", fin: "30/02/2024" },
            { tag: "end missing", debut: "01/02/2024", fin: "" },
            { tag: "start missing", debut: "", fin: "01/02/2024" },
            { tag: "start after end", debut: "16/03/2024", fin: "15/03/2024" },
            { tag: "year first", debut: "2024/02/01", fin: "2024/02/29" },
            { tag: "not a date", debut: "lundi", fin: "mardi" },
        ]
    }
    function test_wrongPeriodsKeepTheDialogOpen(data) {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        d.input1 = data.debut
        d.input2 = data.fin
        valider(d)
        compare(partie(d, "message").text, refus)
        compare(reponses.count, 0)
        keyClick(Qt.Key_Escape)
        tourDeBoucle()
        verify(d.opened)
    }

    function test_blanksAroundADateAreForgiven() {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        d.input1 = " 01/02/2024"
        d.input2 = "02/02/2024 "
        valider(d)
        compare(reponses.count, 1)
        compare(reponses.signalArguments[0][0], "2024-02-01")
    }

    function test_emptyAfterARefusalClosesWithAnEmptyPeriod() {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        d.input1 = "31/02/2024"
        d.input2 = "01/03/2024"
        valider(d)
        compare(partie(d, "message").text, refus)
        taper(d, "debut", "")
        taper(d, "fin", "   ")
        valider(d)
        compare(reponses.count, 1)
        compare(reponses.signalArguments[0][0], "")
        compare(reponses.signalArguments[0][1], "")
        tryCompare(d, "visible", false)
        ouvrir(d)
        compare(partie(d, "message").text, refus)
    }

    function test_anAcceptedPeriodClearsTheRefusal() {
        const d = declarer(periode)
        ouvrir(d)
        d.input1 = "02/01/2024"
        d.input2 = "01/01/2024"
        valider(d)
        compare(partie(d, "message").text, refus)
        d.input2 = "03/01/2024"
        valider(d)
        compare(partie(d, "message").text, "")
    }

    function test_pastedDateKeepsToOneLine() {
        const d = declarer(periode)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        const source = createTemporaryQmlObject("import QtQuick; TextEdit { visible: false }", testCase)
        source.text = "01/02/2024\n"
        source.selectAll()
        source.copy()
        mouseClick(partie(d, "debut"))
        keySequence(StandardKey.Paste)
        compare(d.input1, "01/02/2024")
        d.input2 = "02/02/2024"
        valider(d)
        compare(reponses.count, 1)
    }

    function test_variantClosesWithoutAnswerOnTwoEmptyDates() {
        const d = declarer(periode2)
        const reponses = createTemporaryObject(releves, testCase, { target: d, signalName: "periode" })
        ouvrir(d)
        compare(d.choix.label, "PEDIODE ABSENCE")
        d.valider()
        tryCompare(d, "visible", false)
        compare(reponses.count, 0)
        ouvrir(d)
        d.input1 = "01/02/2024"
        d.input2 = "01/01/2024"
        d.valider()
        verify(d.opened)
        d.input2 = "01/03/2024"
        d.valider()
        compare(reponses.count, 1)
        compare(reponses.signalArguments[0][1], "2024-03-01")
    }
}

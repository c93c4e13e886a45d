import QtQuick
import QtTest
import "qrc:/QVECOLE/js/apres.js" as Apres

// A step asked for "once this event is done": every step runs, in the order asked, after the
// event and never inside it.
TestCase {
    id: testCase
    name: "Apres"

    property var journal: []

    function noter(mot) {
        journal = journal.concat([mot])
    }

    function init() {
        journal = []
    }

    // Waits for the turn of the event loop that comes after every step asked so far.
    function tourFini() {
        let fait = false
        Apres.plusTard(() => { fait = true }, testCase)
        tryVerify(() => fait, 5000)
    }

    function test_stepsRunAfterTheEventInOrder_data() {
        const a = () => noter("a")
        const b = () => noter("b")
        return [
            { tag: "three steps", etapes: [a, b, () => noter("c")], attendu: ["a", "b", "c"] },
            // Qt.callLater would run `a` once, after b.
            { tag: "one function asked three times", etapes: [a, b, a, a], attendu: ["a", "b", "a", "a"] },
            { tag: "one step", etapes: [b], attendu: ["b"] },
        ]
    }
    function test_stepsRunAfterTheEventInOrder(data) {
        for (const etape of data.etapes)
            Apres.plusTard(etape, testCase)
        compare(journal, [], "nothing runs inside the event that asks")
        tourFini()
        compare(journal, data.attendu)
    }

    // The difference the helper exists for: Qt.callLater merges one function asked twice.
    function test_callLaterAloneMergesRepeats() {
        const a = () => noter("a")
        Qt.callLater(a)
        Qt.callLater(a)
        tourFini()
        compare(journal, ["a"])
    }

    // A step asked by a running step waits for the next turn, after those already asked.
    function test_stepAskedByAStepRunsAfterTheOthers() {
        Apres.plusTard(() => {
            noter("a")
            Apres.plusTard(() => noter("c"), testCase)
            compare(journal, ["a"], "the new step does not run inside the one that asked it")
        }, testCase)
        Apres.plusTard(() => noter("b"), testCase)
        tryCompare(this, "journal", ["a", "b", "c"], 5000)
    }

    // Steps asked in one event keep the place of the first: a call queued between them with
    // Qt.callLater runs after all of them.
    function test_stepsKeepThePlaceOfTheFirst() {
        Apres.plusTard(() => noter("a"), testCase)
        Qt.callLater(() => noter("autre"))
        Apres.plusTard(() => noter("b"), testCase)
        tryCompare(this, "journal", ["a", "b", "autre"], 5000)
    }

    // A step that fails is reported and the others still run.
    function test_aFailingStepDoesNotStopTheOthers() {
        ignoreWarning(/échec voulu.*delayed function evaluation/)
        Apres.plusTard(() => noter("a"), testCase)
        Apres.plusTard(() => { throw new Error("échec voulu") }, testCase)
        Apres.plusTard(() => noter("c"), testCase)
        tourFini()
        compare(journal, ["a", "c"])
        // The helper still works after a failure.
        Apres.plusTard(() => noter("d"), testCase)
        tourFini()
        compare(journal, ["a", "c", "d"])
    }

    Component {
        id: objetComponent
        Item {
            property string mot
            function noterMot() { testCase.noter(mot) }
        }
    }

    // A step whose object was destroyed before its turn is dropped, the others still run; a
    // step asked without its object is refused at once.
    function test_aStepOfADestroyedObjectIsDropped() {
        const parti = objetComponent.createObject(testCase, { "mot": "parti" })
        const reste = objetComponent.createObject(testCase, { "mot": "reste" })
        parti.destroy()
        tryVerify(() => typeof parti.objectName !== "string", 5000, "destroyed")
        Apres.plusTard(parti.noterMot, parti)
        Apres.plusTard(() => parti.noterMot(), parti)
        Apres.plusTard(reste.noterMot, reste)
        tourFini()
        compare(journal, ["reste"])
        verify(Apres.detruit(parti) && !Apres.detruit(reste) && !Apres.detruit(testCase))
        let refus = ""
        try { Apres.plusTard(() => noter("sans")) } catch (e) { refus = e.message }
        verify(refus.indexOf("missing") >= 0, refus)
        reste.destroy()
    }
}

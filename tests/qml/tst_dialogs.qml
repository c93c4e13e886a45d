import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The modal dialogs: one card, closed only by its own buttons.
TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 800
    height: 600

    Component { id: ecran; Item { width: 800; height: 600 } }
    Component { id: message; MyMessageDialog { } }
    Component { id: question; MyQuestionDialog { } }
    Component { id: saisie; TextField { width: 200 } }
    Component { id: releves; SignalSpy { } }

    function declarer(composant, largeur, proprietes) {
        const hote = createTemporaryObject(ecran, testCase, { width: largeur })
        const dialogue = createTemporaryObject(composant, hote, proprietes || {})
        return dialogue
    }
    function partie(dialogue, nom) {
        return findChild(dialogue.contentItem, nom)
    }
    function ouvrir(dialogue) {
        dialogue.open()
        tryCompare(dialogue, "opened", true)
        waitForRendering(testCase)
    }

    // One turn of the event loop: what was queued before has been handled once this returns.
    // A popup that starts to close is no longer "opened".
    function tourDeBoucle() {
        let fait = false
        Qt.callLater(() => { fait = true })
        tryVerify(() => fait, 5000, "event loop turned")
    }

    function test_messageShowsHtmlLineBreaksAndClosesOnOk() {
        const d = declarer(message, 800, { title: "Info", text: "Enregistrement effectué.<br>Reçu n° <b>12</b>" })
        // A dialog's texts are made when it first opens.
        compare(partie(d, "titre"), null)
        compare(partie(d, "message"), null)
        ouvrir(d)
        const corps = partie(d, "message")
        compare(corps.textFormat, Text.RichText)
        verify(corps.contentHeight > 1.8 * corps.font.pixelSize)
        compare(partie(d, "titre").text, "Info")
        mouseClick(partie(d, "ok"))
        tryCompare(d, "visible", false)
    }

    function test_enterReadsAMessageToTheEnd() {
        const d = declarer(message, 800, { title: "Erreur", text: "Serveur injoignable" })
        ouvrir(d)
        keyClick(Qt.Key_Return)
        tryCompare(d, "visible", false)
    }

    function test_cardWidth_data() {
        return [
            { tag: "wide screen", largeur: 800, carte: 400 },
            { tag: "just wider than 401", largeur: 402, carte: 400 },
            { tag: "401 keeps 400 inside the padding", largeur: 401, carte: 399 * 0.85 },
            { tag: "phone", largeur: 302, carte: 300 * 0.85 },
        ]
    }
    function test_cardWidth(data) {
        const d = declarer(message, data.largeur, { title: "Info", text: "x" })
        ouvrir(d)
        fuzzyCompare(partie(d, "carte").width, data.carte, 1e-6)
        compare(d.width, data.largeur)
    }

    function test_neitherEscapeNorAClickOutsideCloses() {
        const d = declarer(question, 800, { title: "Confirmation", text: "Supprimer cet élève ?" })
        const oui = createTemporaryObject(releves, testCase, { target: d, signalName: "yes" })
        const non = createTemporaryObject(releves, testCase, { target: d, signalName: "no" })
        ouvrir(d)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        mouseClick(testCase, testCase.width - 5, testCase.height - 5)
        tourDeBoucle()
        verify(d.opened)
        compare(oui.count + non.count, 0)
    }

    function test_nothingBehindTheCardTakesInput() {
        const champ = createTemporaryObject(saisie, testCase)
        mouseClick(champ)
        verify(champ.activeFocus)
        const d = declarer(message, 800, { title: "Info", text: "x" })
        ouvrir(d)
        keyClick(Qt.Key_A)
        mouseClick(champ)
        keyClick(Qt.Key_B)
        compare(champ.text, "")
        verify(d.opened)
    }

    function test_questionAnswers_data() {
        return [
            { tag: "Oui", bouton: "oui", signal: "yes", autre: "no" },
            { tag: "Non", bouton: "non", signal: "no", autre: "yes" },
        ]
    }
    function test_questionAnswers(data) {
        const d = declarer(question, 800, { title: "Supprimer", text: "Supprimer la dépense ?" })
        const voulu = createTemporaryObject(releves, testCase, { target: d, signalName: data.signal })
        const autre = createTemporaryObject(releves, testCase, { target: d, signalName: data.autre })
        let ouvertAuSignal = false
        d[data.signal].connect(() => ouvertAuSignal = d.visible)
        ouvrir(d)
        mouseClick(partie(d, data.bouton))
        compare(voulu.count, 1)
        compare(autre.count, 0)
        verify(ouvertAuSignal)
        tryCompare(d, "visible", false)
        // Each button is half the card.
        compare(partie(d, "oui").width, partie(d, "carte").width / 2)
    }

    function test_reopeningFromYesEndsClosed() {
        const d = declarer(question, 800, { title: "Confirmation", text: "Continuer ?" })
        d.yes.connect(() => d.open())
        ouvrir(d)
        mouseClick(partie(d, "oui"))
        tryCompare(d, "visible", false)
    }

    function test_questionColourAndMarkup() {
        const d = declarer(question, 800, { title: "Supprimer", text: "Supprimer <b>KOUASSI</b> ?", colorMessage: "darkred" })
        ouvrir(d)
        const q = partie(d, "question")
        compare(q.color, Qt.color("darkred"))
        compare(q.textFormat, Text.AutoText)
        verify(q.lineCount >= 1)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The edit drawer and the keyboard: Escape closes it as its "x" does, wherever the focus is
// in it; a choice list over it takes the first Escape, and a question over it keeps them all.
TestCase {
    id: testCase
    name: "Tiroir"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 800
    height: 600

    Component {
        id: ecran
        Item {
            id: page

            property alias tiroir: tiroir
            property alias champ: champ
            property alias choix: choix
            property alias question: question

            anchors.fill: parent

            Tiroir {
                id: tiroir

                parent: page
                edge: Qt.RightEdge
                modal: true
                interactive: false
                width: 400
                height: page.height

                Column {
                    spacing: 10
                    TextField { id: champ; width: 300 }
                    MyTextInput_v2 {
                        id: choix
                        width: 300
                        height: 36
                        editable: false
                        suggestions: ["ESPECES", "CHEQUE", "VIREMENT"]
                    }
                }
                Confirmation { id: question; text: "Souhaitez-vous supprimer la ligne sélectionnée?" }
            }
        }
    }

    function ouvrirPage() {
        const page = createTemporaryObject(ecran, testCase)
        page.tiroir.open()
        tryCompare(page.tiroir, "opened", true)
        waitForRendering(testCase)
        return page
    }

    function test_escapeClosesTheDrawer_data() {
        return [
            { tag: "nothing chosen in it", agir: (p) => {} },
            { tag: "typing in a field", agir: (p) => { mouseClick(p.champ); keyClick(Qt.Key_A); compare(p.champ.text, "a") } },
            { tag: "after a choice in a list", agir: (p) => {
                mouseClick(p.choix.field)
                tryCompare(p.choix.popup, "opened", true)
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Return)
                tryCompare(p.choix.popup, "visible", false)
                compare(p.choix.currentText, "CHEQUE")
            } },
        ]
    }
    function test_escapeClosesTheDrawer(data) {
        const page = ouvrirPage()
        data.agir(page)
        verify(page.tiroir.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(page.tiroir, "visible", false)
    }

    // Escape closes what lies on top, one at a time.
    function test_aPopupOverTheDrawerTakesTheFirstEscape_data() {
        return [
            { tag: "choice list", ouvrir: (p) => mouseClick(p.choix.field), popup: (p) => p.choix.popup },
        ]
    }
    function test_aPopupOverTheDrawerTakesTheFirstEscape(data) {
        const page = ouvrirPage()
        data.ouvrir(page)
        const popup = data.popup(page)
        tryCompare(popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        verify(page.tiroir.opened, "the drawer stays under it")
        keyClick(Qt.Key_Escape)
        tryCompare(page.tiroir, "visible", false)
    }

    // A question over the drawer is answered by its own answers only: Escape neither answers
    // it nor closes the drawer under it.
    function test_escapeLeavesAQuestionOverTheDrawer() {
        const page = ouvrirPage()
        page.question.demander(() => {}, 1)
        tryCompare(page.question, "opened", true)
        keyClick(Qt.Key_Escape)
        verify(page.question.opened, "the question waits for its answer")
        verify(page.tiroir.opened, "the drawer stays under it")
        // Answered by its own answer, « Non », which has the focus.
        keyClick(Qt.Key_Space)
        tryCompare(page.question, "visible", false)
        keyClick(Qt.Key_Escape)
        tryCompare(page.tiroir, "visible", false)
    }
}

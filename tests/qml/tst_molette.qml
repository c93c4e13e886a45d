import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The mouse wheel in a long form: a click on what the wheel just brought under the pointer
// counts, and a text area whose text fits does not stop the form's scrolling.
Item {
    id: racine

    width: 600
    height: 300

    MyScrollView {
        id: formulaire

        width: 400
        height: 300

        Column {
            width: 380

            Repeater {
                model: 15
                Rectangle { width: 380; height: 40; color: index % 2 ? "#ddd" : "white" }
            }
            MyTextEdit {
                id: zone
                width: 380
                height: 120
                text: "Une remarque courte."
            }
            Repeater {
                model: 15
                Rectangle { width: 380; height: 40; color: index % 2 ? "#ddd" : "white" }
            }
            Button {
                id: bouton
                property int clics: 0
                text: "Supprimer"
                onClicked: ++clics
            }
        }
    }

    // A list given as the view's content is the view's own flickable, not one wrapped in another...
    MyScrollView {
        id: vueListe

        width: 200
        height: 100
        x: 400

        ListView {
            id: liste
            model: 20
            delegate: Text { text: "Ligne " + modelData; height: 20 }
        }
    }

    TestCase {
        name: "Molette"
        when: windowShown

        function montre(item) {
            const haut = item.mapToItem(formulaire, 0, 0).y
            return haut >= 0 && haut + item.height <= formulaire.height
        }
        // Turns the wheel over `x, y` of the form, one notch at each look, until `item` shows whole.
        function amener(item, x, y) {
            tryVerify(() => {
                if (!montre(item))
                    mouseWheel(formulaire, x, y, 0, -120)
                return montre(item)
            }, 10000, "amené sous le pointeur")
        }

        function init() {
            formulaire.contentItem.contentY = 0
            bouton.clics = 0
        }

        function test_aClickJustAfterTheWheelCounts() {
            amener(bouton, 10, 10)
            verify(!formulaire.contentItem.moving, "le formulaire glisse encore")
            mouseClick(bouton)
            compare(bouton.clics, 1)
        }

        // ... and the wheel moves it at once, as it moves a form.
        function test_aListGivenAsContentIsTheViewsOwn() {
            compare(vueListe.contentItem, liste)
            mouseWheel(vueListe, 50, 50, 0, -120)
            compare(liste.contentY, 60)
            verify(!liste.moving)
        }

        function test_aTextThatFitsLeavesTheWheelToTheForm() {
            const f = formulaire.contentItem
            f.contentY = zone.mapToItem(f.contentItem, 0, 0).y - 20
            const avant = f.contentY
            const centre = zone.mapToItem(formulaire, zone.width / 2, zone.height / 2)
            mouseWheel(formulaire, centre.x, centre.y, 0, -120)
            tryVerify(() => f.contentY > avant, 5000, "le formulaire défile sous la zone de texte")
        }
    }
}

import QtQuick
import QtTest
import QVECOLE

// Opening an entry of the growing documents box, once the local folder can be opened.
TestCase {
    id: testCase
    name: "MyFilesBox_2Opening"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: boxComponent
        MyFilesBox_2 {
            width: 300
        }
    }

    // The busy indicator is stopped whatever the opening does.
    function test_openingAnEntryStopsTheBusyIndicator_data() {
        return [
            { tag: "server entry", name: "https://s/m/jamais-telecharge.pdf" },
            { tag: "chosen entry", name: "file:///nonexistent/a.pdf" }
        ]
    }
    function test_openingAnEntryStopsTheBusyIndicator(data) {
        const box = createTemporaryObject(boxComponent, testCase)
        box.modelViewFiles.append({ "filename": data.name, "supprimer": false })
        box.openAt(0)
        compare(en_attente.running, false)
        compare(box.view.currentIndex, 0)
    }
}

import QtQuick
import QtTest
import QVECOLE

// The growing documents box: its list, its height reports and opening an entry.
TestCase {
    id: testCase
    name: "MyFilesBox_2"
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

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_boxGrowsWithItsEntries() {
        const box = createTemporaryObject(boxComponent, testCase)
        const heights = createTemporaryObject(spyComponent, testCase, { "target": box, "signalName": "contentHeightChanged" })
        compare(box.height, 40)
        box.addFiles(["file:///d/a.pdf", "file:///d/b.pdf"])
        tryCompare(box, "height", 40 + 2 * 38)
        verify(heights.count > 0)
        compare(heights.signalArguments[heights.count - 1][0], 116)
        box.removeAt(0)
        tryCompare(box, "height", 40 + 38)
    }

    function test_clearEmptiesAndSignals() {
        const box = createTemporaryObject(boxComponent, testCase)
        const cleared = createTemporaryObject(spyComponent, testCase, { "target": box, "signalName": "filesCleared" })
        box.modelViewFiles.append({ "filename": "https://s/m/a.pdf", "supprimer": false })
        box.clear()
        compare(cleared.count, 1)
        compare(box.valeur(), [[], []])
    }

    function test_replacementBackgroundIsReparented() {
        const box = createTemporaryObject(boxComponent, testCase)
        const bg = createTemporaryObject(Qt.createComponent("qrc:/QVECOLE/BGTextInput.qml"), testCase)
        box.background = bg
        compare(bg.parent, box)
        compare(bg.height, box.bgImplicitHeight)
    }
}

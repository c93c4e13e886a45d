import QtQuick
import QtTest

// Runs under Xvfb, where the picture tour runs: the runner swaps the frames of every window on
// the GUI thread, the test's own window and a second one (the program's, in the tour), so that
// no render thread draws beside another or reaches what a test waits with.
TestCase {
    id: testCase

    name: "EcranRendu"
    when: windowShown

    Window {
        id: autreFenetre

        width: 320
        height: 200
        visible: true

        Rectangle {
            anchors.fill: parent
            color: "steelblue"
        }
    }

    function test_framesAreSwappedOnTheGuiThread_data() {
        return [
            { "tag": "the test's window", "fenetre": () => testCase.Window.window },
            { "tag": "a second window", "fenetre": () => autreFenetre }
        ]
    }
    function test_framesAreSwappedOnTheGuiThread(data) {
        const fenetre = data.fenetre()
        tryVerify(() => fenetre.visible && fenetre.width > 0, 5000, "fenêtre montrée")
        verify(dessin.nextFrameOnGuiThread(fenetre, 10000), "image échangée hors du fil principal")
    }
}

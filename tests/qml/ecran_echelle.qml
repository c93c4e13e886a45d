import QtQuick
import QtTest

// Runs under Xvfb on a 1366 x 768 screen, in the runner started with -program-scale as the
// picture tour starts it: the windows are drawn at the scale the program's own start-up takes
// for that screen, not at scale 1, so the tour's pictures show the pages as users get them.
TestCase {
    name: "EchelleDuProgramme"

    function test_theScreenHasTheProgramsScale() {
        const ecran = Qt.application.screens[0]
        // 1366 / 1920 + 0.2, as the program writes it.
        fuzzyCompare(ecran.devicePixelRatio, 0.911458, 1e-6)
        // A window that fills the screen has more of the program's pixels than the screen has.
        compare(Math.round(ecran.width * ecran.devicePixelRatio), 1366)
        verify(ecran.width > 1366, "largeur de l'écran en pixels du programme : " + ecran.width)
    }
}

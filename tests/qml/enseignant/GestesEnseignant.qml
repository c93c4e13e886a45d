import QtQuick
import QtTest

// The teacher's gestures that move around the area: a click on an entry of the area's menu
// ("Programme", "Elève", "Bulletin") and on a sub-page button of the pupils' page ("POINTAGE",
// "NOTE", "T.A.F"). Targets are found by their names, whatever document holds them, and are
// clicked once they stand still (the menu bar widens to its page in 500 ms) and no message box
// covers them.
//
//   GestesEnseignant { id: gestes; test: testCase; hote: hote }
//   gestes.menu(page, "Elève")
//   gestes.sousPage(page, "NOTE")
//   gestes.champ(page, "fieldNote")
QtObject {
    property TestCase test: null
    property var hote: null

    // A control of the area by its object name (the mark form's fields are the form's own, not
    // names of the frame); the test fails when the area has none.
    function champ(page, nom) {
        const c = test.findChild(page, nom)
        test.verify(c !== null, nom)
        return c
    }

    function libre() {
        test.tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
    }

    function entree(page, libelle) {
        return test.findChild(page.menuVertical, "menu_" + libelle)
    }

    function menu(page, libelle) {
        libre()
        test.mouseClick(hote.immobile(() => entree(page, libelle)))
    }

    // The pupils' page shown through the menu, then one of its sub-pages through its button.
    function sousPage(page, libelle) {
        if (page.bodypage.currentIndex !== 1)
            menu(page, "Elève")
        test.tryCompare(page.bodypage, "currentIndex", 1, 5000)
        libre()
        const bouton = hote.immobile(() => test.findChild(page, "radio_" + libelle))
        test.mouseClick(bouton)
        test.tryCompare(page.pStack, "currentIndex", ["POINTAGE", "NOTE", "T.A.F"].indexOf(libelle), 5000)
    }
}

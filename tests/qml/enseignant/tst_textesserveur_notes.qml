import QtQuick
import QtTest
import ".."

// The teacher's class marks sheet under hostile server texts (TextesServeur.qml says what is
// checked), logged in as a teacher: a class and subject chosen, the sheet asked for, the mark
// drawer opened for a new mark with its choices, then for one of a pupil's marks.
TextesServeur {
    id: testCase

    name: "ServerTextsNotes"

    Component.onCompleted: hote.session = "enseignant/seConnecter.json"

    // The second mark of the first pupil's marks sheet row.
    function marque(p) {
        const rangee = p.tableNotes.itemAtIndex(0)
        const bloc = rangee ? findChild(rangee, "bloc_0") : null
        return bloc ? findChild(bloc, "note_0_1") : null
    }

    pages: [
        { "page": "AppEnseignant.qml",
          // Classes, subjects, pupils and marks are told apart by their ids; a class's cycle goes
          // back with its id (a value the reader cut is never sent back).
          "gardees": ["id", "idEleve", "idclasse", "idmatiere", "idnotes", "cycle"],
          "lectures": { "appEnseignantClasses": "enseignant/appEnseignantClasses.json",
                        "appEducateurEDT2": "demo/appEducateurEDT2.json",
                        "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                        "notesEleves": "enseignant/notesEleves.json" },
          "montree": p => p.classe2.input !== null && p.classe2.countSuggestions() === 5,
          "etapes": [
              { "clic": p => findChild(p.menuVertical, "menu_Elève"), "montree": p => p.bodypage.currentIndex === 1 },
              // The marks sheet of a class, and a pupil's mark form.
              { "clic": p => findChild(p, "radio_NOTE"), "montree": p => p.pStack.currentIndex === 1 },
              { "choix": p => p.classe2, "rang": 1,
                "montree": p => p.matiere2.countSuggestions() > 1 && !findChild(p, "echange").occupe("matieres1") },
              { "choix": p => p.matiere2, "rang": 1, "montree": p => p.matiere2.currentIndex === 1 },
              { "clic": p => findChild(p, "btnRechNote"), "montree": p => p.modelNotes.count === 3 },
              { "clic": p => findChild(p.tableNotes.itemAtIndex(0), "plus"), "montree": p => p.drawer.opened },
              { "choix": p => p.fieldNomEleve, "montree": p => p.drawer.opened },
              { "choix": p => p.idMtre, "montree": p => p.drawer.opened },
              { "clic": p => findChild(p.drawer.contentItem, "btnCloseDrawer"), "montree": p => !p.drawer.visible },
              // A mark of the pupil's, chosen by a click and opened by a second one.
              { "clic": p => marque(p), "montree": p => findChild(p.tableNotes.itemAtIndex(0), "bloc_0").courante === 1 },
              { "clic": p => marque(p), "montree": p => p.drawer.opened && p.fieldNomEleve.currentIndex === 1 } ],
          // The class average, once the sheet is asked for.
          "entiers": [["notesEleves", "moyenne_genele", 5]] },
    ]
}

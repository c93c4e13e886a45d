import QtQuick
import QtTest
import ".."

// The teacher's work area under hostile server texts (TextesServeur.qml says what is checked),
// logged in as a teacher: the own timetable with a day chosen, the roll call of a class and
// subject, the class marks sheet with a pupil's mark drawer, and the homework list with one
// opened for editing.
TextesServeur {
    id: testCase

    name: "ServerTextsEnseignant"

    Component.onCompleted: hote.session = "enseignant/seConnecter.json"

    pages: [
        { "page": "AppEnseignant.qml",
          // Classes, subjects, pupils and homework are told apart by their ids.
          "gardees": ["id", "idEleve", "idclasse", "idmatiere", "idnotes", "idtaf"],
          "lectures": { "appEnseignantClasses": "enseignant/appEnseignantClasses.json",
                        "appEducateurEDT2": "demo/appEducateurEDT2.json",
                        "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                        "maliste_de_classe": "enseignant/maliste_de_classe.json",
                        "notesEleves": "enseignant/notesEleves.json",
                        "appEnseignantsTaf": "demo/appEnseignantsTaf.json" },
          "montree": p => p.classe2.input !== null && p.classe2.countSuggestions() === 5
                          && p.tableEDTEnseignant.vue !== null && p.tableEDTEnseignant.vue.jours()[0].length === 2,
          "etapes": [
              // A day of the week, by its title.
              { "clic": p => findChild(p.tableEDTEnseignant.vue.jour(1), "titre"),
                "montree": p => p.tableEDTEnseignant.vue.currentItemIndex === 1 },
              { "clic": p => findChild(p.menuVertical, "menu_Elève"), "montree": p => p.bodypage.currentIndex === 1 },
              // The roll call: a class, its pupils and subjects.
              { "choix": p => p.classe, "rang": 1, "montree": p => p.modelPointage.count === 3 },
              { "choix": p => p.matiere, "rang": 1, "montree": p => p.matiere.currentIndex === 1 },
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
              // The report cards of the class chosen, and their class choice.
              { "clic": p => findChild(p.menuVertical, "menu_Bulletin"),
                "montree": p => p.bodypage.currentIndex === 2 && p.pageBulletin.classe3.input !== null },
              { "choix": p => p.pageBulletin.classe3, "montree": p => p.bodypage.currentIndex === 2 },
              // The homework, one of them opened, and its class and subject chosen again.
              { "clic": p => findChild(p.menuVertical, "menu_Elève"), "montree": p => p.bodypage.currentIndex === 1 },
              { "clic": p => findChild(p, "radio_T.A.F"), "montree": p => p.tableTaf.model.count > 0 },
              { "ligne": p => p.tableTaf, "rang": 0, "montree": p => p.drawer.opened && p.idTaf.text !== "" },
              { "choix": p => p.idClsTaf, "rang": 2,
                "montree": p => p.idMtretaf.countSuggestions() > 1 && !findChild(p, "echange").occupe("matieres2") },
              { "choix": p => p.idMtretaf, "rang": 1, "montree": p => p.idMtretaf.currentIndex === 1 } ],
          // A slot of the week, shown at once; a pupil's name, shown in the roll call.
          "entiers": [["appEducateurEDT2", "message.lundi.0.matiere"], ["maliste_de_classe", "eleves.0.nom", 3, 4]] },
    ]
}

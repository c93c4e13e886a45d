import QtQuick
import QtTest
import ".."

// The teacher's work area under hostile server texts (TextesServeur.qml says what is checked),
// logged in as a teacher: the own timetable with a day chosen, and the roll call of a class and
// subject (the marks sheet, the report cards and the homework are in the files beside this one).
TextesServeur {
    id: testCase

    name: "ServerTextsEnseignant"

    Component.onCompleted: hote.session = "enseignant/seConnecter.json"

    pages: [
        { "page": "AppEnseignant.qml",
          // Classes, subjects and pupils are told apart by their ids.
          "gardees": ["id", "idEleve", "idmatiere"],
          "lectures": { "appEnseignantClasses": "enseignant/appEnseignantClasses.json",
                        "appEducateurEDT2": "demo/appEducateurEDT2.json",
                        "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                        "maliste_de_classe": "enseignant/maliste_de_classe.json" },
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
              // The sub-page buttons are where they were once the roll call's fields are chosen.
              { "clic": p => findChild(p, "radio_NOTE"), "montree": p => p.pStack.currentIndex === 1 } ],
          // A slot of the week, shown at once; a pupil's name, shown in the roll call.
          "entiers": [["appEducateurEDT2", "message.lundi.0.matiere"], ["maliste_de_classe", "eleves.0.nom", 3, 4]] },
    ]
}

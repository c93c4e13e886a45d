import QtQuick
import QtTest
import ".."

// The educator's tabs about a chosen class under hostile server texts (TextesServeur.qml says
// what is checked): its absences over a period, its marks sheet for a subject, its teachers
// with one teacher's week, and its timetable with a day and a slot chosen for the slot form.
TextesServeur {
    id: testCase

    name: "ServerTextsEducateur"

    // The class picker, read when the area opens; a class is picked as a user does.
    readonly property var classes: ({ "appEducateurClasses": "educateur/appEducateurClasses.json" })
    readonly property var choixClasse: ({ "choix": p => p.classe, "rang": 1,
                                          "montree": p => p.classe.currentIndex === 1 && hote.requetes("appEducateurEleves").length === 1 })
    // Classes, pupils, teachers and subjects are told apart by their ids; a class's name, cycle
    // and level go back with it (a value the reader cut is never sent back), so the shape shows
    // from the step after the class's choice on (`apres`).
    readonly property var ids: ["id", "idEleve", "ideleve", "idEnseignant", "idMatiere", "idmatiere", "idnotes",
                                "classe", "cycle", "niveau"]
    function lectures(autres) {
        return Object.assign({}, classes, autres)
    }
    function semaineEnseignant(p) {
        return findChild(findChild(p, "ongletEnseignants"), "tableEDTEnseignant")
    }
    function entree(p, libelle) {
        return findChild(p.menuVertical, "entree_" + libelle)
    }

    pages: [
        { "page": "AppEducateur.qml", "nom": "absences", "gardees": ids, "apres": 3,
          "lectures": lectures({ "appEducateurAbsences": "demo/appEducateurAbsences.json" }),
          "autres": { "appEducateurEleves": hote.corpsListe("appEducateurEleves", [[]]) },
          "montree": p => p.classe.input !== null && p.classe.countSuggestions() === 6,
          "etapes": [
              choixClasse,
              { "clic": p => entree(p, "Absence"), "montree": p => p.inputDialog.opened },
              { "clic": p => findChild(p.inputDialog, "ok"), "montree": p => p.tableAbsences.model.count === 6 } ],
          "entiers": [] },
        { "page": "AppEducateur.qml", "nom": "notes", "gardees": ids, "apres": 2,
          "lectures": lectures({ "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                                 "notesEleves": "demo/notesEleves.json" }),
          "autres": { "appEducateurEleves": hote.corpsListe("appEducateurEleves", [[]]) },
          "montree": p => p.classe.input !== null && p.classe.countSuggestions() === 6,
          "etapes": [
              choixClasse,
              { "clic": p => entree(p, "Notes"),
                "montree": p => p.swipeOfTables.currentIndex === 5 && p.matiere2.input !== null && p.matiere2.countSuggestions() > 1 },
              { "choix": p => p.matiere2, "rang": 1, "montree": p => p.matiere2.currentIndex === 1 },
              { "clic": p => findChild(p, "btnRecherche"), "montree": p => p.modelNotes.count > 0 } ],
          // The class average, once the sheet is asked for.
          "entiers": [["notesEleves", "moyenne_genele", 4]] },
        { "page": "AppEducateur.qml", "nom": "enseignants", "gardees": ids, "apres": 2,
          "lectures": lectures({ "appEducateurEnseignants": "demo/appEducateurEnseignants.json",
                                 "appEducateurEDT2": "demo/appEducateurEDT2.json",
                                 "appEducateurOPTs": "demo/appEducateurOPTs.json" }),
          "autres": { "appEducateurEleves": hote.corpsListe("appEducateurEleves", [[]]) },
          "montree": p => p.classe.input !== null && p.classe.countSuggestions() === 6,
          "etapes": [
              choixClasse,
              { "clic": p => entree(p, "Enseignant"), "montree": p => findChild(p, "tableEnseignants").model.count === 8 },
              // "Progr.": the week of the teacher of the row chosen.
              { "ligne": p => findChild(p, "tableEnseignants"), "rang": 0,
                "montree": p => findChild(p, "col_EDT").afficher
                                && semaineEnseignant(p).jours()[0].length === 2 },
              // One of its slots, handed to the slot form of the class's week.
              { "clic": p => findChild(findChild(semaineEnseignant(p).jour(0), "creneau_0"), "contenu"),
                "montree": p => findChild(p, "fieldHoraire").text !== "" } ],
          "entiers": [] },
        { "page": "AppEducateur.qml", "nom": "emploi", "gardees": ids, "apres": 2,
          "lectures": lectures({ "appEducateurEDT": "demo/appEducateurEDT2.json",
                                 "appEducateurEnseignants": "demo/appEducateurEnseignants.json",
                                 "appEducateurMatieres": "demo/appEducateurMatieres.json",
                                 "appEducateurOPTs": "demo/appEducateurOPTs.json" }),
          "autres": { "appEducateurEleves": hote.corpsListe("appEducateurEleves", [[]]) },
          "montree": p => p.classe.input !== null && p.classe.countSuggestions() === 6,
          "etapes": [
              choixClasse,
              { "clic": p => entree(p, "Programme"),
                "montree": p => findChild(p, "gridProgramme").jours()[0].length === 2
                                && findChild(p, "fieldMatieres").countSuggestions() > 2 },
              // A day by its title, then one of its slots into the slot form.
              { "clic": p => findChild(findChild(p, "gridProgramme").jour(1), "titre"),
                "montree": p => findChild(p, "gridProgramme").currentItemIndex === 1 },
              { "clic": p => findChild(findChild(findChild(p, "gridProgramme").jour(1), "creneau_0"), "contenu"),
                "montree": p => findChild(p, "fieldHoraire").text !== "" },
              { "choix": p => findChild(p, "fieldMatieres"), "rang": 2,
                "montree": p => findChild(p, "fieldMatieres").currentIndex === 2 } ],
          // A slot of the week, once the tab shows it.
          "entiers": [["appEducateurEDT", "message.lundi.0.matiere", 2]] },
    ]
}

import QtQuick
import QtTest
import ".."

// The teacher's work area under hostile server texts (TextesServeur.qml says what is checked),
// logged in as a teacher, past its marks sheet: the report cards of the class chosen there with
// their class choice, then the homework list with one opened for editing and its class and
// subject chosen again.
TextesServeur {
    id: testCase

    name: "ServerTextsDevoirs"

    Component.onCompleted: hote.session = "enseignant/seConnecter.json"

    pages: [
        { "page": "AppEnseignant.qml",
          // Classes, subjects and homework are told apart by their ids; a class's cycle goes back
          // with its id (a value the reader cut is never sent back).
          "gardees": ["id", "idmatiere", "idtaf", "cycle"],
          "lectures": { "appEnseignantClasses": "enseignant/appEnseignantClasses.json",
                        "appEducateurEDT2": "demo/appEducateurEDT2.json",
                        "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                        "appEnseignantsTaf": "demo/appEnseignantsTaf.json" },
          "montree": p => p.classe2.input !== null && p.classe2.countSuggestions() === 5 && p.idClsTaf.countSuggestions() === 5,
          "etapes": [
              // The report cards follow the class of the marks sheet.
              { "clic": p => findChild(p.menuVertical, "menu_Elève"), "montree": p => p.bodypage.currentIndex === 1 },
              { "clic": p => findChild(p, "radio_NOTE"), "montree": p => p.pStack.currentIndex === 1 },
              { "choix": p => p.classe2, "rang": 1,
                "montree": p => p.matiere2.countSuggestions() > 1 && !findChild(p, "echange").occupe("matieres1") },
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
          // A homework's text, in the form that edits it.
          "entiers": [["appEnseignantsTaf", "message.0.description", 8]] },
    ]
}

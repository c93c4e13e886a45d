import QtQuick
import QtTest
import ".."

// The teacher's own week on a narrow window, where it shows a day at a time, under hostile
// server texts (TextesServeur.qml says what is checked): another day picked in the day choice,
// then the roll call, its fields one under the other.
TextesServeur {
    id: testCase

    name: "ServerTextsEmploi"

    Component.onCompleted: hote.session = "enseignant/seConnecter.json"

    function jours(p) {
        return p.tableEDTEnseignant.vue
    }
    function selecteur(p) {
        return findChild(jours(p), "selector")
    }

    pages: [
        { "page": "AppEnseignant.qml", "fenetre": 700, "gardees": ["id", "idEleve", "idmatiere"],
          "lectures": { "appEnseignantClasses": "enseignant/appEnseignantClasses.json",
                        "appEducateurEDT2": "demo/appEducateurEDT2.json",
                        "appEnseignantMatieres": "demo/appEnseignantMatieres.json",
                        "maliste_de_classe": "enseignant/maliste_de_classe.json" },
          "montree": p => p.tableEDTEnseignant.type === "mobile" && jours(p) !== null && (jours(p).jours()[0] || []).length === 2,
          "etapes": [
              // The day choice opened by its chevron, and Tuesday picked in it.
              { "clic": p => selecteur(p).contentItem.parent.indicator, "montree": p => selecteur(p).popup.opened },
              { "clic": p => findChild(selecteur(p).popup.contentItem, "liste").itemAtIndex(1),
                "montree": p => findChild(jours(p), "mymodel").currentIndex === 1 && !selecteur(p).popup.visible
                                && !findChild(jours(p), "mymodel").moving },
              // The roll call on the same narrow window: a class, its pupils and subjects.
              { "clic": p => findChild(p.menuVertical, "menu_Elève"), "montree": p => p.bodypage.currentIndex === 1 },
              { "choix": p => p.classe, "rang": 1, "montree": p => p.modelPointage.count === 3 },
              { "choix": p => p.matiere, "rang": 1, "montree": p => p.matiere.currentIndex === 1 } ],
          // A slot of Tuesday's, once the day is picked.
          "entiers": [["appEducateurEDT2", "message.mardi.0.matiere", 2, 2]] },
    ]
}

import QtQuick
import QtTest
import ".."

// The configuration pages' forms and drawers under hostile server texts (TextesServeur.qml says
// what is checked): the accounts and their drawer, a subject in its form, a class's drawer.
TextesServeur {
    id: testCase

    name: "ServerTextsConfigurationDrawers"

    function zone(page, nom) {
        return findChild(page, nom)
    }
    // A control of the accounts' drawer.
    function tiroirComptes(page, nom) {
        return findChild(findChild(page, "drawer").contentItem, nom)
    }
    // A button of a class's row in the table.
    function boutonClasse(page, i, nom) {
        const ligne = page.tableClasses.itemAtIndex(i)
        return ligne ? findChild(ligne, nom) : null
    }

    pages: [
        // The accounts: a type's rights, the accounts' tab, an account opened in the drawer with
        // « Editer », its employee and its type picked. Rights are filed under the type's key.
        { "page": "CFG_Utilisateurs.qml", "gardees": ["id", "key"],
          "ouverture": p => p.cfgUsers(),
          "lectures": { "cfgUsers": "configuration/utilisateurs_cfgUsers.json",
                        "lstUsers": "configuration/utilisateurs_lstUsers.json",
                        "lstEmployes2": "demo/lstEmployes2.json",
                        "lstEtablissements": "demo/lstEtablissements.json" },
          "montree": p => zone(p, "zone").modelTypes.count === 5,
          "etapes": [
              { "clic": p => zone(p, "listeTypes").itemAtIndex(0),
                "montree": p => zone(p, "zone").typeSelectionne === 0 && zone(p, "zone").modelDroits.count > 0 },
              { "clic": p => findChild(zone(p, "ongletsBar"), "onglet1"),
                "montree": p => zone(p, "tableUsers").model.count === 3 },
              { "ligne": p => zone(p, "tableUsers"), "rang": 0,
                "montree": p => findChild(p, "drawer").opened && !zone(p, "zone").attenteRemplissage
                                && zone(p, "zone").modelEcoles.count === 2 },
              { "choix": p => tiroirComptes(p, "champNom"), "rang": 1,
                "montree": p => tiroirComptes(p, "champNom").input.currentIndex === 1 },
              // A type named otherwise than a type is not offered: none of these is.
              { "choix": p => tiroirComptes(p, "champType"), "rang": 0, "sansForme": true,
                "montree": p => tiroirComptes(p, "champType").input.currentIndex === 0 } ],
          "entiers": [] },
        // A subject clicked in the list and shown in the form, its cycle picked.
        { "page": "Matieres.qml", "gardees": ["cycle", "idMatiere_", "idEts"],
          "ouverture": p => p.replyLstMatiere(hote.cadre.lstMatieres(p.modelEtablissements.count === 0),
                                              p.modelEtablissements.count === 0),
          "lectures": { "lstMatieres": "configuration/matieres_lst.json" },
          "montree": p => p.lstMatieres.count === 2,
          "etapes": [
              { "clic": p => p.viewMatieres.itemAtIndex(0) ? p.viewMatieres.itemAtIndex(0).gridView.itemAtIndex(1) : null,
                "montree": p => p.idMatiere.text === "MTR0102-0925-2500-002" },
              { "choix": p => p.fieldCycle, "rang": 2, "montree": p => p.fieldCycle.input.currentIndex === 2 } ],
          "entiers": [["lstMatieres", "message.matieres.0.lstmatieres.1.matiere"]] },
        // A class's subjects and teachers in the drawer, opened from its row; a primary class's
        // teachers. A class's cycle decides what the drawer shows, and the teachers' cycles are
        // flags the page reads, not texts it shows.
        { "page": "Classes.qml", "fenetre": 1366,
          "gardees": ["idClasse", "id", "cycle", "idMtr", "idEsg", "idEnseignant", "idMatiere",
                      "maternelle", "primaire", "secondaire", "superieur"],
          "ouverture": p => p.replyLstClasse(hote.cadre.lstClasses(true), true),
          "lectures": { "lstClasses": "configuration/classes_lstClasses.json",
                        "lstNiveauClasses": "configuration/classes_lstNiveauClasses.json",
                        "lstEnseignants": "configuration/classes_lstEnseignants.json",
                        "toutesLesMatieres": "configuration/classes_toutesLesMatieres_secondaire.json" },
          "montree": p => p.modelClasses.count === 3,
          "etapes": [
              { "clic": p => boutonClasse(p, 0, "btnMatieresLigne"),
                "montree": p => p.drawer.opened && p.modelMatieres.count === 3 && !p.waiting.running },
              { "clic": p => findChild(p.drawer.contentItem, "l_enseignant"),
                "montree": p => findChild(p, "choixEnseignant").opened },
              { "clic": p => findChild(p, "choixEnseignant").contentItem.itemAtIndex(1),
                "montree": p => !findChild(p, "choixEnseignant").visible },
              { "clic": p => p.drawer.btnCloseDrawer, "montree": p => !p.drawer.visible },
              { "clic": p => boutonClasse(p, 2, "btnEnseignantLigne"),
                "montree": p => p.drawer.opened && p.modelEnseignants.count === 3 && !p.waiting.running },
              { "clic": p => p.drawer.btnCloseDrawer, "montree": p => !p.drawer.visible },
              // A class edited in its row, its level picked again in the server's levels.
              { "clic": p => boutonClasse(p, 1, "btnEditer"), "montree": p => p.modelClasses.get(1).edition === true },
              { "boite": p => boutonClasse(p, 1, "col_niveau"), "rang": 0,
                "montree": p => boutonClasse(p, 1, "col_niveau").currentIndex === 0 },
              // A new class: its level picked in the server's levels, then its establishments.
              { "boite": p => p.h_niveau, "rang": 1, "montree": p => p.h_niveau.currentIndex === 1 },
              { "clic": p => findChild(p, "btnEcole"),
                "montree": p => p.drawer.opened && p.drawer.page === 0 && findChild(p.drawer.contentItem, "listeEcoles").count === 2 } ],
          "entiers": [["lstClasses", "message.classes.0.numero"]] },
    ]
}

import QtQuick
import QtTest
import ".."

// The configuration pages under hostile server texts (TextesServeur.qml says what is checked):
// the hub, the establishments and a school's form, the accounts, a subject in its form, a
// class in its drawer, the gallery.
TextesServeur {
    id: testCase

    name: "ServerTextsConfiguration"

    // The schools as the login gives them, in the grid and the frame.
    readonly property var nomsEcoles: ["nom", "sigle", "lieu", "adresse", "slogan"]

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
        // The establishments: the session's schools in the grid, one opened with « Editer »,
        // its city picked in the server's list.
        { "page": "Etablissements.qml", "session": nomsEcoles,
          "lectures": { "lstVilles": "configuration/formecole_lstVilles.json",
                        "getEcole": "configuration/formecole_getEcole.json" },
          "montree": p => p.modelEcoles.count === 2 && p.formEcole !== null && p.formEcole.villes !== null,
          "etapes": [
              { "clic": p => p.gridView.itemAtIndex(0), "montree": p => p.gridView.currentIndex === 0 && p.btnEditer.visible },
              { "clic": p => p.btnEditer,
                "montree": p => p.currentIndex === 1 && !p.formEcole.newEts && hote.requetes("getEcole").length === 1 },
              { "choix": p => p.formEcole.ville, "rang": 1, "montree": p => p.formEcole.ville.input.currentIndex === 1 } ],
          "entiers": [["getEcole", "message.nom"], ["getEcole", "message.siteWeb"]] },
        // The hub, each of its pages that reads the server chosen in its menu.
        { "page": "Configuration.qml", "session": nomsEcoles, "fenetre": 1366,
          "gardees": ["idClasse", "id", "cycle", "idMatiere_", "idEts", "key"],
          "lectures": { "lstVilles": "configuration/formecole_lstVilles.json",
                        "lstClasses": "configuration/classes_lstClasses.json",
                        "lstNiveauClasses": "configuration/classes_lstNiveauClasses.json",
                        "lstMatieres": "configuration/matieres_lst.json",
                        "cfgUsers": "configuration/utilisateurs_cfgUsers.json" },
          "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-ECOLE"
                          && p.loadercfg.item.modelEcoles.count === 2,
          "etapes": [
              { "clic": p => p.menuVertical.itemAtIndex(2),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-CLASSES"
                                && p.loadercfg.item.modelClasses.count === 3 },
              { "clic": p => p.menuVertical.itemAtIndex(3),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-MATIERES"
                                && p.loadercfg.item.lstMatieres.count === 2 },
              { "clic": p => p.menuVertical.itemAtIndex(5),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-UTILISATEURS"
                                && zone(p.loadercfg.item, "zone").modelTypes.count === 5 } ],
          "entiers": [] },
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
          "entiers": [] },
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
                "montree": p => p.drawer.opened && p.modelEnseignants.count === 3 && !p.waiting.running } ],
          "entiers": [] },
        // The gallery shows its pictures, never their names.
        { "page": "Galerie.qml", "gardees": ["id_"], "sansForme": true,
          "lectures": { "loadImageGalerie": "photos/loadImageGalerie.json" },
          "montree": p => p.modelGalerie.count === 3,
          "entiers": [] },
    ]
}

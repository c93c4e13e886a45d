import QtQuick
import QtTest
import ".."

// The configuration pages under hostile server texts (TextesServeur.qml says what is checked):
// the establishments and a school's form, the hub and the pages it leads to, the gallery. The
// accounts, a subject's form and a class's drawer are in tst_textesserveur_configuration_tiroirs.qml.
TextesServeur {
    id: testCase

    name: "ServerTextsConfiguration"

    // The schools as the login gives them, in the grid and the frame.
    // The session's schools as the establishments' grid shows them.
    function nomsEcoles(reponse, rendre) {
        for (const e of reponse.message.ecoles || [])
            for (const cle of ["nom", "sigle", "lieu", "adresse", "slogan"])
                e[cle] = rendre(e[cle])
        return reponse
    }

    function zone(page, nom) {
        return findChild(page, nom)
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
          "gardees": ["idClasse", "id", "cycle", "idMatiere_", "idEts", "key", "idEnseignant"],
          "lectures": { "lstVilles": "configuration/formecole_lstVilles.json",
                        "lstClasses": "configuration/classes_lstClasses.json",
                        "lstNiveauClasses": "configuration/classes_lstNiveauClasses.json",
                        "lstMatieres": "configuration/matieres_lst.json",
                        "cfgUsers": "configuration/utilisateurs_cfgUsers.json",
                        "appEducateurEnseignants": "personnel/enseignants_liste.json" },
          "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-ECOLE"
                          && p.loadercfg.item.modelEcoles.count === 2,
          "etapes": [
              { "clic": p => p.menuVertical.itemAtIndex(2),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-CLASSES"
                                && p.loadercfg.item.modelClasses.count === 3 },
              { "clic": p => p.menuVertical.itemAtIndex(3),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-MATIERES"
                                && p.loadercfg.item.lstMatieres.count === 2 },
              { "clic": p => p.menuVertical.itemAtIndex(4),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-ENSEIGNANTS"
                                && p.loadercfg.item.tableEnseignants.model.count === 3 },
              { "clic": p => p.menuVertical.itemAtIndex(5),
                "montree": p => p.loadercfg.item !== null && p.loadercfg.item.pagename === "PAGE-UTILISATEURS"
                                && zone(p.loadercfg.item, "zone").modelTypes.count === 5 } ],
          "entiers": [] },
        // The gallery shows its pictures, never their names.
        { "page": "Galerie.qml", "gardees": ["id_"], "sansForme": true,
          "lectures": { "loadImageGalerie": "photos/loadImageGalerie.json" },
          "montree": p => p.modelGalerie.count === 3,
          "entiers": [] },
    ]
}

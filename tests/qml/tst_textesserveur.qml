import QtQuick
import QtTest

// The pages of the secretary's and the educator's work, and the frame's names, under hostile
// server texts (TextesServeur.qml says what is checked).
TextesServeur {
    id: testCase

    name: "ServerTexts"

    pages: [
        { "page": "AppComptabilite.qml",
          "lectures": { "appComptabiliteClasses": "comptabilite/appComptabiliteClasses.json",
                        "appComptabiliteEleves": "comptabilite/appComptabiliteEleves.json",
                        "appComptabiliteEleve": "comptabilite/appComptabiliteEleve.json" },
          "montree": p => p.tableScolarite.model.count === 3 && p.fieldClasse.input && p.fieldClasse.input.count === 7,
          "entiers": [["appComptabiliteEleves", "nbr_inscrits"]] },
        { "page": "Stocke.qml",
          "lectures": { "liste_articles": "stock/liste_articles.json" },
          "montree": p => p.modelrebus.count === 2,
          "entiers": [] },
        { "page": "Personnel.qml",
          "lectures": { "lstEmployes": "personnel/lstEmployes.json" },
          "montree": p => p.liste_du_personnel.model.count === 3,
          "entiers": [] },
        // The educator's area: the class picker, a class's pupils, a pupil's file. What goes back
        // of a class and a pupil stays as the server wrote it (a value the reader cut is never
        // sent back): the shapes show from the class's pupils on.
        { "page": "AppEducateur.qml", "gardees": ["ideleve", "id", "classe", "cycle", "niveau", "matricule"], "apres": 1,
          "lectures": { "appEducateurClasses": "educateur/appEducateurClasses.json",
                        "appEducateurEleves": "demo/appEducateurEleves.json",
                        "appEducateurEleve": "educateur/appEducateurEleve.json" },
          "autres": { "appEducateurAbsences": hote.corpsListe("appEducateurAbsences", [[]]),
                      "appEducateurOPTs": hote.enveloppe("appEducateurOPTs", {}),
                      "appEducateurEDT": hote.enveloppe("appEducateurEDT", {}),
                      "appEducateurMatieres": hote.enveloppe("appEducateurMatieres", []),
                      "appEducateurEnseignants": hote.corpsListe("appEducateurEnseignants", [[]]),
                      "appEnseignantMatieres": hote.enveloppe("appEnseignantMatieres", []) },
          "montree": p => p.classe.input !== null && p.classe.countSuggestions() === 6,
          "etapes": [
              { "choix": p => p.classe, "rang": 1, "montree": p => p.mytable.model.count === 12 },
              { "ligne": p => p.mytable, "rang": 0,
                "montree": p => p.pageLoader.item !== null && !p.pageLoader.item.newInscription } ],
          "entiers": [] },
        // The teachers, and one of them opened from the list.
        { "page": "Enseignants.qml", "dossier": "personnel/", "gardees": ["idEnseignant"],
          "lectures": { "appEducateurEnseignants": "personnel/enseignants_liste.json",
                        "getEnseignant": "personnel/enseignants_get.json" },
          "montree": p => p.tableEnseignants.model.count === 3,
          "etapes": [
              { "ligne": p => p.tableEnseignants, "rang": 0,
                "montree": p => p.currentIndex === 1 && hote.requetes("getEnseignant").length === 1
                                && !p.echange.occupe("getEnseignant") } ],
          "entiers": [] },
        // The classes, read when the hub shows the page; its table is 1120 px wide at least.
        { "page": "Classes.qml", "gardees": ["idClasse", "id"], "fenetre": 1366,
          "ouverture": p => p.replyLstClasse(hote.cadre.lstClasses(true), true),
          "lectures": { "lstClasses": "configuration/classes_lstClasses.json",
                        "lstNiveauClasses": "configuration/classes_lstNiveauClasses.json" },
          "montree": p => p.modelClasses.count === 3,
          "entiers": [] },
        // The subjects, read when the hub shows the page; the cycles are the page's own keys.
        { "page": "Matieres.qml", "gardees": ["cycle", "idMatiere_", "idEts"],
          "ouverture": p => p.replyLstMatiere(hote.cadre.lstMatieres(p.modelEtablissements.count === 0),
                                              p.modelEtablissements.count === 0),
          "lectures": { "lstMatieres": "configuration/matieres_lst.json" },
          "montree": p => p.lstMatieres.count === 2,
          "entiers": [] },
        // The report cards: a class, a period, the cards, a pupil's card.
        // Its classes are the area's: no read is made before one is picked.
        // The periods go back as the server wrote them (a value the reader cut is never sent
        // back): the shapes show from the cards on.
        { "page": "PageBulletin.qml", "gardees": ["ideleve"], "sansForme": true, "apres": 3,
          "proprietes": { "lstClasses": [{ "id": "CLS-6A", "classe": "6EME A", "cycle": "SECONDAIRE" },
                                         { "id": "CLS-CM1", "classe": "CM1 A", "cycle": "PRIMAIRE" }] },
          "lectures": { "appEnseignantBulletins": "bulletins/cartes6A.json" },
          "autres": { "periodeBulletin": fakeServer.fixtureText("demo/periodeBulletin.json") },
          "montree": p => p.classe3.input !== null && p.classe3.countSuggestions() === 2 && p.choixPeriode.input !== null,
          "etapes": [
              { "choix": p => p.classe3, "rang": 0, "sansForme": true, "montree": p => p.choixPeriode.countSuggestions() === 4 },
              { "choix": p => p.choixPeriode, "rang": 1, "montree": p => p.periode !== "" },
              { "clic": p => findChild(p, "btnRecherche"), "montree": p => p.model_eleves.count === 6 },
              { "clic": p => rangee(p.liste_eleves, 1), "montree": p => p.currentIndexEleve === 1 } ],
          "entiers": [] },
        // Parents are told apart by their ids.
        { "page": "Ui_Message.qml", "dossier": "messagerie/", "gardees": ["id"],
          "lectures": { "lstParents": "messagerie/lstParents.json",
                        "tous_mes_messages": "messagerie/tous_mes_messages.json" },
          "montree": p => p.listmodel.count === 5,
          "entiers": [] },
    ]

    // The session's names (the user's, the schools') as the frame shows them: the top bar, the
    // side menu, the choice of school, the window's title.
    function test_theSessionInOneShape_data() {
        return Object.keys(formes()).map(nom => ({ "tag": nom, "forme": nom }))
    }
    function test_theSessionInOneShape(d) {
        const forme = formes()[d.forme](longueur)
        hote.arreter()
        hote.changerSession = reponse => {
            const m = reponse.message
            m.nom = m.fonction = forme
            for (const e of m.ecoles || [])
                e.nom = e.sigle = e.lieu = e.adresse = e.slogan = forme
            return reponse
        }
        try {
            hote.demarrer()
            waitForRendering(hote.win.contentItem, 20000)
            verify(String(hote.win.title).length <= plusLong, "titre : " + String(hote.win.title).length + " caractères")
            dansLaFenetre(d.forme)
        } finally {
            hote.arreter()
            hote.changerSession = null
            hote.demarrer()
        }
    }
}

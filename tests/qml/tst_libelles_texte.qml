import QtQuick
import QtTest

// Names from the server on the labels of the pages, as a user opens them in the real frame:
// a name that holds markup shows as the text it is (its tags included, never rendered), and the
// picture it names is never fetched.
TestCase {
    id: testCase

    name: "LibellesTexte"
    when: windowShown

    readonly property string image: fakeServer.baseAddress + "/medias/x.png"
    readonly property string nom: "<b>X</b><img src=\"" + image + "\">"

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl("educateur/")

        // The demo session whose first establishment, one of its school years and one page of the
        // menu carry the name.
        function utilisateur() {
            const reponse = JSON.parse(fakeServer.fixtureText(session))
            for (const page of reponse.message.pages || [])
                delete page["default"]
            const ecole = reponse.message.ecoles[0]
            ecole.nom = testCase.nom
            ecole.ascolairemenu[1].id = testCase.nom
            reponse.message.pages[0].label = testCase.nom
            return reponse
        }
    }

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
    }

    // The text items under an item, depth first.
    function textes(item) {
        let r = []
        if (item.textFormat !== undefined && item.text !== undefined)
            r.push(item)
        for (let i = 0; i < item.children.length; ++i)
            r = r.concat(textes(item.children[i]))
        return r
    }
    // The name shows under `racine` as typed, and every text that holds it is plain text.
    function montreEnClair(racine) {
        tryVerify(() => textes(racine).some(t => t.visible && String(t.text).indexOf(nom) >= 0), 10000,
                  "the name is shown under " + racine)
        for (const t of textes(racine).filter(t => String(t.text).indexOf("<b>X</b>") >= 0))
            compare(t.textFormat, Text.PlainText, "plain text: " + t)
    }
    // Nothing fetched the picture: the test's own later request is back, and the server saw no
    // request of the picture.
    function rienDeCharge() {
        hote.sentinelle()
        compare(fakeServer.recordedRequests().map(r => r.path).filter(p => p.indexOf("x.png") >= 0), [])
    }

    // --- The frame: what the login reply named ---

    function test_frame_data() {
        return [
            { tag: "establishment button", bouton: "cptEts", menu: "" },
            { tag: "establishment menu", bouton: "cptEts", menu: "menuEts" },
            { tag: "school-year menu", bouton: "cptAnnee", menu: "menuAnnees" },
            { tag: "page menu, unknown label", bouton: "", menu: "" },
        ]
    }
    function test_frame(d) {
        if (d.bouton === "") {
            // The menu shows the pages it knows by their own titles: a label it does not know
            // never reaches it.
            const menu = hote.objet("colonneMenu")
            tryVerify(() => textes(menu).some(t => t.text === "Configuration"), 10000)
            compare(textes(menu).filter(t => String(t.text).indexOf("<b>X</b>") >= 0), [])
        } else if (d.menu === "") {
            montreEnClair(hote.objet(d.bouton))
        } else {
            const bouton = hote.immobile(hote.objet(d.bouton))
            const menu = hote.objet(d.menu)
            tryCompare(bouton, "enabled", true)
            mouseClick(bouton)
            tryCompare(menu, "opened", true)
            montreEnClair(menu.contentItem)
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "visible", false)
        }
        rienDeCharge()
    }

    // --- School setup: the establishment grid, from the session ---

    function test_establishmentGrid() {
        hote.repondreEnveloppe("lstVilles", [])
        const page = hote.ouvrir("Etablissements.qml")
        hote.attendreReponses("lstVilles", 1)
        tryVerify(() => page.gridView.itemAtIndex(0) !== null, 10000)
        montreEnClair(page.gridView.itemAtIndex(0))
        rienDeCharge()
    }

    // --- Accounting: the salary grid's names, from the month's reply ---

    function test_salaryGridNames() {
        hote.repondreEnveloppe("appComptabiliteClasses", [])
        hote.repondreListe("appComptabiliteEleves", [[]])
        const ligne = { "nbr_part": "1", "salaire_de_base": "100000", "sursalaire": "0", "salaire": "0",
                        "autre_indemnite": "0", "gratification": "0", "acoo": "0", "preavis_non_respecte": "0",
                        "categorie": "B2", "saliare_brut": "100000", "is": "0", "cn": "0", "igr": "0", "cnps": "0",
                        "total_retenue": "0", "transport": "0", "retenue_cmu": "0", "retenue_absence": "0",
                        "prime_assidute": "0", "rembourssement_pret_personel": "0", "salaire_net": "100000",
                        "idsalaire": "S1" }
        const totaux = [""].concat(Object.keys(ligne).slice(1, 21).map(c => c === "categorie" ? "" : ligne[c]))
        hote.repondre("appComptabiliteSalaires", { "action": "appComptabiliteSalaires", "mois": "05/2026",
                                                   "message": [ligne], "totaux": totaux,
                                                   "noms": [{ "matricule": nom, "nom": nom }] })
        const page = hote.ouvrir("AppComptabilite.qml")
        const entree = hote.immobile(() => findChild(page, "entree_Salaire"))
        mouseClick(entree)
        hote.attendreReponses("appComptabiliteSalaires", 1)
        const grille = findChild(page, "tableSalaire")
        tryVerify(() => grille.rowCount() === 1, 10000)
        montreEnClair(grille)
        rienDeCharge()
    }

    // --- Pupil file: the period menu and the figures of the totals ---

    function dossier() {
        const eleve = JSON.parse(fakeServer.fixtureText("educateur/appEducateurEleve.json"))
        Object.assign(eleve.message, { "id_eleves": "ELV1", "nom": "KONAN", "prenom": "Awa", "statut": "AFFECTE(E)",
                                       "classe": "6ème A" })
        hote.repondre("appEducateurEleve", eleve)
        const page = hote.ouvrir("DossierEleve.qml", { "id_eleve": "ELV1", "classes": [{ "id": "CL6A", "classe": "6ème A" }] })
        tryCompare(page, "newInscription", false, 10000)
        return page
    }
    function onglet(page, i) {
        mouseClick(hote.immobile(findChild(page, "onglet_" + i)))
        tryCompare(findChild(page, "section_" + i), "height", page.heightBody, 10000)
    }

    function test_pupilFile_data() {
        return [
            { tag: "fee totals", onglet: 1, endpoint: "appEducateurPaieEleve", cellule: "t_inscription" },
            { tag: "absence totals", onglet: 3, endpoint: "dossierEleveAbsences", cellule: "abs_nvaleur" },
            { tag: "period menu", onglet: 2, endpoint: "pediodesScolaire", cellule: "" },
        ]
    }
    function test_pupilFile(d) {
        hote.repondreListe("appEducateurPaieEleve", [{ "action": "appEducateurPaieEleve", "message": [],
                                                       "totaux": [{ "inscription": nom, "reste": "0" },
                                                                  { "scolarite": "0", "reste": "0" }] }])
        hote.repondreListe("dossierEleveAbsences", [{ "action": "dossierEleveAbsences", "message": [],
                                                      "total": { "nbre": nom, "taux": "0" } }])
        hote.repondreEnveloppe("pediodesScolaire", [nom, "2eme TRIMESTRE"])
        const page = dossier()
        onglet(page, d.onglet)
        hote.attendreReponses(d.endpoint, 1)
        if (d.cellule !== "") {
            montreEnClair(findChild(page, d.cellule))
        } else {
            tryCompare(page.decoupeAnnuel, "enabled", true)
            mouseClick(hote.immobile(page.decoupeAnnuel))
            tryCompare(page.menuDecoupe, "opened", true)
            montreEnClair(page.menuDecoupe.contentItem)
            keyClick(Qt.Key_Escape)
            tryCompare(page.menuDecoupe, "visible", false)
        }
        rienDeCharge()
    }

    // --- Educator area: the counts by sex take numbers only ---

    function test_educatorCounts() {
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreListe("appEducateurAbsences", [[]])
        hote.repondreEnveloppe("appEducateurOPTs", {})
        hote.repondreEnveloppe("appEducateurEDT", {})
        hote.repondreEnveloppe("appEducateurMatieres", [])
        hote.repondreListe("appEducateurEnseignants", [[]])
        hote.repondreEnveloppe("appEnseignantMatieres", [])
        const cellules = ["MAT1", "KONAN Awa", "F", "AFFECTE(E)", "6ème A", "M. Koné"].map(c => ({ "colonne": c, "alignment": "left" }))
        const eleve = { "ideleve": "ELV1", "nom": "KONAN Awa", "prenom": "", "sexe": "F", "matricule": "MAT1",
                        "statut": "AFFECTE(E)", "classe": "6ème A", "a_contacter": "M. Koné", "colonnes": JSON.stringify(cellules) }
        hote.repondreListe("appEducateurEleves", [{ "action": "appEducateurEleves", "garssons": nom, "filles": nom,
                                                    "message": [eleve] }])
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() > 1, 10000)
        page.classe.input.currentIndex = 1
        page.classe.input.activated(1)
        hote.attendreReponses("appEducateurEleves", 1)
        tryCompare(page.mytable.model, "count", 1)
        tryCompare(findChild(page, "nbr_gar"), "text", "0 GARÇONS")
        compare(findChild(page, "nbr_fem").text, "0 FILLES")
        rienDeCharge()
    }

    // --- Gallery: a picture named by markup is no address ---

    function test_galleryPictureName() {
        hote.repondreEnveloppe("loadImageGalerie", [{ "id_": "IMG-1", "nom": nom }])
        const page = hote.ouvrir("Galerie.qml")
        hote.attendreReponses("loadImageGalerie", 1)
        tryCompare(page.modelGalerie, "count", 1)
        const cellule = hote.immobile(() => Array.from(page.grid.children).find(c => c.objectName === "cellule"))
        compare(String(findChild(cellule, "image").source), "")
        rienDeCharge()
    }
}

import QtQuick
import QtTest

// A tour of the program as its users see it, with the demo school's data: the secretary, then
// the teacher, log in to the real main window and open every page, tab and drawer they would,
// by clicks on what the screen shows. Each stop is written as a PNG into the working folder.
// Run by scripts/captures.sh under a virtual screen; it is no test (nothing is checked), and
// a stop it cannot reach is written as missing and the tour goes on.
TestCase {
    id: visite

    property var win: null
    property int rang: 0
    property var manquees: []

    name: "Visite"
    when: windowShown

    // --- Finding and clicking what the screen shows ---

    function racine() {
        let r = win.contentItem
        while (r.parent)
            r = r.parent
        return r
    }

    function montre(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible || i.opacity <= 0.01)
                return false
        }
        if (item.width <= 1 || item.height <= 1)
            return false
        const c = item.mapToItem(null, item.width / 2, item.height / 2)
        return c.x >= 0 && c.y >= 0 && c.x < win.width && c.y < win.height
    }

    function parcourir(item, test, trouves) {
        if (test(item))
            trouves.push(item)
        for (let i = 0; i < item.children.length; ++i)
            parcourir(item.children[i], test, trouves)
        return trouves
    }

    // The last shown item that passes the test: later items are drawn over earlier ones.
    function chercher(test) {
        const trouves = parcourir(racine(), i => { try { return test(i) && montre(i) } catch (e) { return false } }, [])
        return trouves.length > 0 ? trouves[trouves.length - 1] : null
    }

    function parTexte(texte) {
        return chercher(i => i.text === texte)
    }

    function parNom(nom) {
        return chercher(i => i.objectName === nom)
    }

    // Clicks the item that shows this text (or bears this object name); false when there is none.
    function cliquer(texte) {
        const item = parTexte(texte) || parNom(texte)
        if (item === null) {
            console.log("introuvable : " + texte)
            return false
        }
        mouseClick(item)
        return true
    }

    function cliquerSur(item) {
        if (item === null)
            return false
        mouseClick(item)
        return true
    }

    function occupe() {
        const indicateur = findChild(win, "en_attente")
        return indicateur !== null && indicateur.running
    }

    // Whether a page loader is still making its page (the busy indicator may have stopped for
    // a reply that came back first).
    function chargement() {
        return parcourir(racine(), i => i.objectName === "chargeur" && i.status === Loader.Loading, []).length > 0
    }

    // Lets the page answer and its animations end: the busy indicator stopped and the pages
    // made, then a moment for the slides and fades that follow a click.
    function poser() {
        tryVerify(() => !occupe() && !chargement(), 15000)
        wait(900)
    }

    function photographier(nom) {
        poser()
        rang += 1
        const fichier = (rang < 10 ? "0" : "") + rang + "_" + nom + ".png"
        const image = grabImage(win.contentItem)
        image.save(fichier)
        console.log("capture : " + fichier)
    }

    function etape(nom, action) {
        try {
            if (action() === false) {
                manquees.push(nom)
                return
            }
        } catch (e) {
            console.log("étape " + nom + " : " + e)
            manquees.push(nom)
            return
        }
        photographier(nom)
        // A message the stop showed is in its picture; then it is answered, as a user would.
        const boite = findChild(win, "messageDialog")
        if (boite !== null && boite.visible) {
            boite.close()
            tryVerify(() => !boite.visible, 5000)
        }
    }

    // Closes whatever popup or drawer is open, as a user would with Escape.
    function fermer() {
        keyClick(Qt.Key_Escape)
        poser()
    }

    // --- The window, logged in ---

    function ouvrirFenetre(utilisateur) {
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null, { "width": 1366, "height": 768 })
        findChild(win, "backend").setUrlServeur("127.0.0.1", fakeServer.port)
        tryVerify(() => findChild(win, "se_connecter") !== null && findChild(win, "se_connecter").enabled, 15000)
        photographier(utilisateur + "_connexion")
        findChild(win, "code_auth").text = "LMF"
        findChild(win, "login").text = utilisateur
        findChild(win, "password").text = "demo"
        mouseClick(findChild(win, "se_connecter"))
        tryCompare(findChild(win, "vue"), "currentIndex", 1, 15000)
        const choix = findChild(win, "choixEts")
        if (choix !== null) {
            tryVerify(() => choix.opened, 5000)
            photographier(utilisateur + "_choix_etablissement")
            mouseClick(findChild(win, "okChoix"))
            tryVerify(() => !choix.visible, 5000)
        }
        poser()
    }

    function fermerFenetre() {
        fakeServer.closeWebSockets()
        win.destroy()
        win = null
    }

    function menu(libelle) {
        return cliquer(libelle)
    }

    function initTestCase() {
        fakeServer.reset()
        const dossier = String(Qt.resolvedUrl("../../tests/data/demo")).replace(/^file:\/\//, "")
        verify(fakeServer.loadFixtures(decodeURIComponent(dossier)) > 0, "données de démonstration : " + dossier)
    }

    function test_secretaire() {
        ouvrirFenetre("secretaire")
        // Configuration, its seven pages and their drawers.
        etape("configuration_etablissements", () => menu("Configuration"))
        // "Editer" shows once an establishment is chosen in the list.
        etape("configuration_etablissement_fiche", () => cliquer("Lycée Moderne Les Flamboyants") && (poser() || cliquer("Editer")))
        fermer()
        etape("configuration_annee_scolaire", () => cliquer("Année scolaire"))
        etape("configuration_classes", () => cliquer("Classe"))
        etape("configuration_classes_matieres", () => cliquer("Enseignant"))
        fermer()
        etape("configuration_matieres", () => cliquer("Matière"))
        etape("configuration_enseignants", () => cliquer("Enseignant"))
        etape("configuration_utilisateurs", () => cliquer("Utilisateurs"))
        etape("configuration_tarif", () => cliquer("Tarif"))
        // The educator area.
        etape("eleve_liste", () => menu("Elève"))
        etape("eleve_bulletin", () => cliquer("Bulletin"))
        etape("eleve_absences", () => cliquer("Absence"))
        etape("eleve_programme", () => cliquer("Programme"))
        etape("eleve_enseignants", () => cliquer("Enseignant"))
        etape("eleve_notes", () => cliquer("Notes"))
        etape("eleve_dossier", () => cliquer("Dossier"))
        fermer()
        etape("eleve_nouveau", () => cliquer("Nouveau"))
        fermer()
        // Accounting.
        etape("comptabilite_scolarite", () => menu("Comptabilité"))
        etape("comptabilite_salaire", () => cliquer("Salaire"))
        etape("comptabilite_statistiques", () => cliquer("Statistiques"))
        etape("comptabilite_depenses", () => cliquer("Dépenses"))
        // Staff, messages, stock, gallery.
        etape("personnel", () => menu("Personnel"))
        etape("discussion", () => menu("Discussion"))
        etape("stock_en_stock", () => menu("Stock"))
        etape("stock_sortie", () => cliquer("Sortie"))
        etape("stock_rebut", () => cliquer("Rebut"))
        // The movement form opens from "Ajouter" of the "En stock" tab.
        etape("stock_tiroir", () => cliquer("En stock") && (poser() || cliquer("Ajouter")))
        fermer()
        etape("galerie", () => menu("Galérie"))
        fermerFenetre()
    }

    function test_enseignant() {
        ouvrirFenetre("enseignant")
        etape("enseignant_programme", () => true)
        etape("enseignant_eleve", () => cliquer("Elève"))
        etape("enseignant_notes", () => cliquer("NOTE"))
        etape("enseignant_taf", () => cliquer("T.A.F"))
        etape("enseignant_bulletin", () => cliquer("Bulletin"))
        etape("enseignant_discussion", () => menu("Discussion"))
        etape("enseignant_retour", () => menu("Enseignant"))
        // The marks sheet of a class, with its pupils' marks.
        etape("enseignant_notes_classe", () => cliquer("Elève") && (poser() || cliquer("NOTE")) && (poser() || cliquer("classe2"))
              && (poser() || cliquer("6EME A")) && (poser() || cliquer("btnRechNote")))
        fermerFenetre()
    }

    function cleanupTestCase() {
        if (manquees.length > 0)
            console.log("étapes manquées : " + manquees.join(", "))
    }
}

import QtQuick
import QtTest
import QVECOLE

// What the demo school keeps of the writes of the staff's and the report cards' pages, seen as
// the user sees it once the page has read it back: a period's marks locked from the report-card
// page show locked when the cards come again; a staff member added with a photo shows in the
// staff list and opens with that photo; an account added in the drawer shows in the accounts'
// list; and under the second establishment the staff page and the account drawer offer its own
// staff. Against the demo server's own data, through the frame's menus, the buttons, the lists
// and the keys, as a user meets them.
TestCase {
    id: testCase

    name: "EcrituresDemo"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    // A picture as plain-text PPM: a file the picture dialog gives and the server keeps as sent.
    readonly property string ppm: "P3\n2 1\n255\n255 0 0 0 0 255\n"

    function initTestCase() {
        hote.demarrer()
        verify(ecoleDemo.servir("demo") > 0, "the demo school")
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
    }

    // --- What the user sees and does ---

    // The shown items under `dans` whose text holds `texte`, in the order they are drawn.
    function montres(dans, texte) {
        const trouves = []
        const parcourir = (item) => {
            if (!item || !item.visible || item.opacity <= 0)
                return
            if (typeof item.text === "string" && item.text.indexOf(texte) >= 0 && item.width > 0 && item.height > 0)
                trouves.push(item)
            for (let i = 0; i < item.children.length; ++i)
                parcourir(item.children[i])
        }
        parcourir(dans)
        return trouves
    }
    function montre(dans, texte) {
        const trouves = montres(dans, texte)
        return trouves.length > 0 ? trouves[trouves.length - 1] : null
    }
    // The page the frame shows once it answers to `pret`.
    function pageOuverte(pret, quoi) {
        tryVerify(() => hote.cadre.ui_loader.item !== null && pret(hote.cadre.ui_loader.item), 15000, quoi)
        return hote.cadre.ui_loader.item
    }
    // An entry of the frame's menu, clicked.
    function ouvrirRubrique(libelle, pret) {
        mouseClick(hote.immobile(() => montre(hote.objet("menu"), libelle)))
        return pageOuverte(pret, libelle)
    }
    // Keys go to the active window: the program's, not the test's.
    function fenetreActive() {
        hote.win.requestActivate()
        tryVerify(() => hote.win.active, 5000, "fenêtre active")
    }
    // A click into the field, then its text typed over what it held.
    function taper(champ, texte) {
        const cible = champ.input.field !== undefined ? champ.input.field : champ.input
        choix.montrer(cible)
        fenetreActive()
        mouseClick(cible)
        tryVerify(() => cible.activeFocus, 5000, "le champ a la main")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (const c of texte)
            keyClick(c)
        compare(champ.text, texte)
    }
    // A search typed in the table's search field, until it shows that many rows.
    function chercher(table, texte, lignesMontrees) {
        const champ = findChild(table, "recherche")
        fenetreActive()
        mouseClick(hote.immobile(champ))
        tryVerify(() => champ.activeFocus, 5000, "la recherche a la main")
        for (const c of texte)
            keyClick(c)
        compare(table.filtre, texte)
        tryCompare(table.view, "count", lignesMontrees, 5000)
    }
    // The row of that text in the list given by the choice field, picked through its popup.
    function choisirTexte(champ, texte) {
        const entree = choix.entreeFaite(champ)
        let rang = -1
        tryVerify(() => {
            rang = -1
            for (let i = 0; i < entree.count; ++i) {
                if (entree.textAt(i) === texte)
                    rang = i
            }
            return rang >= 0
        }, 10000, texte + " dans la liste")
        choix.choisirRang(champ, rang)
    }
    // The texts a choice field offers, in order.
    function textesOfferts(champ) {
        const entree = choix.entreeFaite(champ)
        const textes = []
        for (let i = 0; i < entree.count; ++i)
            textes.push(entree.textAt(i))
        return textes
    }
    // The rows of a list model, as it holds them.
    function lignes(modele) {
        const l = []
        for (let i = 0; i < modele.count; ++i)
            l.push(modele.get(i))
        return l
    }
    // The second establishment, or the first, chosen in the top bar's menu.
    function etablissement(index) {
        if (SessionCourante.defaultEtsIndex === index)
            return
        const bouton = hote.objet("cptEts")
        const menu = hote.objet("menuEts")
        mouseClick(hote.immobile(bouton))
        tryCompare(menu, "opened", true, 5000)
        let entree = null
        tryVerify(() => (entree = menu.itemAt(index)) !== null && entree.height > 0, 5000, "entrée " + index)
        mouseClick(hote.immobile(entree))
        tryCompare(menu, "visible", false, 5000)
        tryCompare(SessionCourante, "defaultEtsIndex", index, 5000)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
    }

    // --- The report cards' lock ---

    // The educator's area, then its report-card page.
    function pageBulletin() {
        const page = ouvrirRubrique("Elève", p => p.menuVertical !== undefined && p.classe !== undefined)
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() > 1, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        let entree = null
        tryVerify(() => page.menuVertical.visible && (entree = findChild(page.menuVertical, "entree_Bulletin")) !== null
                        && entree.height === 25, 10000, "entrée Bulletin")
        mouseClick(hote.immobile(entree))
        let bulletin = null
        tryVerify(() => (bulletin = page.pageBulletin) !== null && findChild(bulletin, "classe3") !== null
                        && findChild(bulletin, "classe3").input !== null, 10000, "la page des bulletins")
        return bulletin
    }
    // The cards of the class and period chosen, through "Recherche".
    function rechercher(bulletin, classe, periode) {
        choisirTexte(findChild(bulletin, "classe3"), classe)
        choisirTexte(findChild(bulletin, "choixPeriode"), periode)
        const lectures = hote.requetes("appEnseignantBulletins").length
        mouseClick(hote.immobile(() => findChild(bulletin, "btnRecherche")))
        hote.attendreReponses("appEnseignantBulletins", lectures + 1)
        tryVerify(() => bulletin.model_eleves.count > 0, 10000, "les bulletins de la classe")
    }
    // Whole in the window, where the user reaches it.
    function dansLaFenetre(item) {
        const p = item.mapToItem(null, 0, 0)
        return item.visible && p.x >= 0 && p.y >= 0 && p.x + item.width <= item.Window.width
               && p.y + item.height <= item.Window.height
    }
    // What the lock's button shows: its state, its icon and its colour.
    function verrou(bulletin) {
        const b = findChild(bulletin, "btnDeClotureNotes3")
        return [b.cloture, b.ico, String(b.color)]
    }

    function test_marksLockedShowLockedOnceReadAgain() {
        etablissement(0)
        const bulletin = pageBulletin()
        rechercher(bulletin, "6EME A", "2eme TRIMESTRE")
        const ouvert = ["false", "\uf3c1", String(Qt.color("lightgreen"))]
        const ferme = ["true", "\uf023", String(Qt.color("#e13554"))]
        compare(verrou(bulletin), ouvert)
        // At the window's first size, the lock and the actions it opens are there to click.
        tryVerify(() => ["btnRecherche", "btnDeClotureNotes3", "btnActions"].every(n => dansLaFenetre(findChild(bulletin, n))),
                  5000, "la recherche, le verrou et « Actions » dans la fenêtre")

        const lectures = hote.requetes("appEnseignantBulletins").length
        mouseClick(hote.immobile(() => findChild(bulletin, "btnDeClotureNotes3")))
        compare(hote.attendreMessage(), { "texte": "Le verrouillage des notes a été enregistré.", "titre": "Info" })
        // The page reads the cards again on its own: the lock comes from the server.
        hote.attendreReponses("appEnseignantBulletins", lectures + 1)
        tryCompare(findChild(bulletin, "btnDeClotureNotes3"), "cloture", "true", 10000)
        compare(verrou(bulletin), ferme)

        // Another period, then this one again: the lock is what the server kept.
        choisirTexte(findChild(bulletin, "choixPeriode"), "1er TRIMESTRE")
        tryCompare(findChild(bulletin, "btnDeClotureNotes3"), "cloture", "", 5000)
        rechercher(bulletin, "6EME A", "2eme TRIMESTRE")
        compare(verrou(bulletin), ferme)
        // The other period of the class stays open.
        rechercher(bulletin, "6EME A", "1er TRIMESTRE")
        compare(verrou(bulletin), ouvert)
        compare(hote.messages.filter(m => m.titre === "Erreur"), [])
    }

    // --- The staff ---

    function pagePersonnel() {
        const page = ouvrirRubrique("Personnel", p => p.liste_du_personnel !== undefined && p.formPersonnel !== undefined)
        hote.attendreReponses("lstEmployes", 1)
        tryVerify(() => page.liste_du_personnel.model.count > 0, 10000, "la liste du personnel")
        return page
    }
    // The swipe view puts the page in place at its next layout.
    function pageEnPlace(page) {
        const vue = page.swipeView
        tryVerify(() => vue.currentItem !== null && Math.abs(vue.currentItem.mapToItem(vue, 0, 0).x) < 0.5, 5000,
                  "page " + vue.currentIndex + " en place")
    }
    function nomsPersonnel(page) {
        return lignes(page.liste_du_personnel.model).map(l => l.nom + " " + l.prenom)
    }

    function test_aStaffMemberAddedWithAPhotoShows() {
        etablissement(0)
        fakeServer.clearRecords()
        const page = pagePersonnel()
        const table = page.liste_du_personnel
        const form = page.formPersonnel
        const avant = table.model.count
        verify(nomsPersonnel(page).indexOf("ZANOU Prosper") < 0)

        mouseClick(hote.immobile(table.btnadd))
        tryCompare(page.swipeView, "currentIndex", 1, 5000)
        pageEnPlace(page)
        tryVerify(() => ["photo", "nom", "prenom", "piece_ident", "fonction", "tel"].every(id => form.champ(id).input !== null),
                  10000, "les champs du formulaire")
        taper(form.champ("nom"), "ZANOU")
        taper(form.champ("prenom"), "Prosper")
        taper(form.champ("piece_ident"), "CI0099887")
        taper(form.champ("fonction"), "Surveillant")
        taper(form.champ("tel"), "0701020304")
        // The photo, chosen in the picture dialog that a click on it opens.
        const picker = form.champ("photo").input
        const url = testFiles.write("photo zanou.ppm", ppm)
        hote.choisirFichier(picker.dialog, url, () => {
            choix.montrer(picker)
            mouseClick(picker)
        })
        tryVerify(() => picker.image.status === Image.Ready, 10000, "la photo choisie")

        choix.montrer(form.btnEnregistrer)
        mouseClick(hote.immobile(form.btnEnregistrer))
        compare(hote.attendreMessage(), { "texte": "Les informations du membre du personnel ont été enregistrées.",
                                          "titre": "Info" })
        // The list comes again with him, and his photo.
        hote.attendreReponses("lstEmployes", 2)
        tryCompare(table.model, "count", avant + 1, 10000)
        const ligne = lignes(table.model).find(l => l.nom === "ZANOU")
        verify(ligne !== undefined, "le nouveau membre dans la liste")
        compare([ligne.prenom, ligne.fonction, ligne.etat], ["Prosper", "Surveillant", "ACTIF"])
        verify(String(ligne.photo) !== "", "sa photo")

        // Back to the list: his row, "Editer", and the form shows his photo from the server.
        mouseClick(hote.immobile(findChild(page, "retour")))
        tryCompare(page.swipeView, "currentIndex", 0, 5000)
        pageEnPlace(page)
        chercher(table, "ZANOU", 1)
        mouseClick(hote.immobile(() => montre(table, "ZANOU Prosper")))
        tryCompare(table.view, "currentIndex", 0, 5000)
        tryCompare(table.btnedit, "visible", true, 5000)
        mouseClick(hote.immobile(table.btnedit))
        tryCompare(page.swipeView, "currentIndex", 1, 5000)
        tryCompare(form.champ("nom"), "text", "ZANOU", 5000)
        verify(form.id_employer !== "")
        tryVerify(() => picker.image.status === Image.Ready, 10000, "sa photo, lue au serveur")
        verify(String(picker.image.source).indexOf(fakeServer.baseAddress) === 0, String(picker.image.source))
        compare([picker.image.sourceSize.width, picker.image.sourceSize.height], [2, 1])
        compare(hote.messages.filter(m => m.titre === "Erreur"), [])
    }

    // --- The accounts ---

    // Configuration, then its "Utilisateurs" entry and tab.
    function pageComptes() {
        const hub = ouvrirRubrique("Configuration", p => p.menuVertical !== undefined)
        let entree = null
        tryVerify(() => (entree = montre(hub.menuVertical, "Utilisateurs")) !== null, 10000, "entrée Utilisateurs")
        mouseClick(hote.immobile(entree))
        let page = null
        tryVerify(() => (page = findChild(hub, "loadercfg").item) !== null && findChild(page, "ongletComptes") !== null,
                  10000, "la page des comptes")
        hote.attendreReponses("cfgUsers", 1)
        mouseClick(hote.immobile(() => findChild(findChild(page, "ongletsBar"), "onglet1")))
        const table = findChild(page, "tableUsers")
        tryVerify(() => table.model.count > 0 && !findChild(page, "zone").echange.occupe("lstUsers"), 10000, "les comptes")
        return page
    }
    // "Ajouter": the drawer, with the staff it offers.
    function tiroirNouveauCompte(page) {
        const table = findChild(page, "tableUsers")
        const tiroir = findChild(page, "drawer")
        mouseClick(hote.immobile(table.btnadd))
        tryCompare(tiroir, "opened", true, 5000)
        const zone = findChild(page, "zone")
        tryVerify(() => !zone.echange.occupe("tiroir") && zone.modelEcoles.count > 0, 10000, "le tiroir rempli")
        const champ = (nom) => findChild(tiroir.contentItem, nom)
        tryVerify(() => ["champNom", "champLogin", "champPwd", "champType"].every(n => champ(n).input !== null), 10000,
                  "les champs du tiroir")
        return tiroir
    }

    function test_anAccountCreatedShowsInTheList() {
        etablissement(0)
        fakeServer.clearRecords()
        const page = pageComptes()
        const table = findChild(page, "tableUsers")
        const avant = table.model.count
        verify(lignes(table.model).every(l => l.login !== "nsoro"))

        const tiroir = tiroirNouveauCompte(page)
        const champ = (nom) => findChild(tiroir.contentItem, nom)
        choisirTexte(champ("champNom"), "SORO Nanourgo")
        taper(champ("champLogin"), "nsoro")
        taper(champ("champPwd"), "Soro2025")
        choisirTexte(champ("champType"), "EDUCATEUR")
        // The second establishment ticked besides the first, which the server ticks.
        const coche = findChild(tiroir.contentItem, "coche1")
        compare(coche.checked, false)
        choix.montrer(coche)
        mouseClick(hote.immobile(coche))
        tryCompare(coche, "checked", true, 5000)
        const lectures = hote.requetes("lstUsers").length
        mouseClick(hote.immobile(() => champ("btnAppliquer")))
        compare(hote.attendreMessage(), { "texte": "Le compte utilisateur a été enregistré.", "titre": "Info" })
        hote.attendreReponses("lstUsers", lectures + 1)
        tryCompare(table.model, "count", avant + 1, 10000)
        const compte = lignes(table.model).find(l => l.login === "nsoro")
        verify(compte !== undefined, "le compte dans la liste")
        compare([compte.nom, compte.typeCpte], ["SORO Nanourgo", "EDUCATEUR"])
        mouseClick(findChild(tiroir.contentItem, "btnFermer"))
        tryCompare(tiroir, "visible", false, 5000)
        // As the list shows it.
        chercher(table, "nsoro", 1)
        tryVerify(() => montre(table, "SORO Nanourgo") !== null, 5000, "sa ligne montrée")
        compare(hote.messages.filter(m => m.titre === "Erreur"), [])
    }

    // --- The configuration's forms ---

    // Configuration, then one of its entries: the page it loads once it answers to `pret`.
    function pageConfiguration(libelle, pret) {
        const hub = ouvrirRubrique("Configuration", p => p.menuVertical !== undefined)
        let entree = null
        tryVerify(() => (entree = montre(hub.menuVertical, libelle)) !== null, 10000, "entrée " + libelle)
        mouseClick(hote.immobile(entree))
        let page = null
        tryVerify(() => (page = findChild(hub, "loadercfg").item) !== null && pret(page), 10000, "la page " + libelle)
        return page
    }
    // A field of the endpoint's last request, sent URL-encoded or as a part.
    function champEnvoye(endpoint, nom) {
        const champ = (hote.champs(endpoint) || []).find(c => c[0] === nom)
        if (champ)
            return champ[1]
        const partie = (hote.parties(endpoint) || []).find(p => p.name === nom && !p.fileName)
        return partie ? partie.body : undefined
    }

    // Typed on the page as it opens, without « Nouveau »: the page gives the subject an id of its
    // own, the demo takes it as a new subject, and the list the page reads again (its short
    // form) shows it.
    function test_aSubjectTypedOnAFreshPageShowsInTheList() {
        etablissement(0)
        fakeServer.clearRecords()
        const page = pageConfiguration("Matière", p => p.lstMatieres !== undefined && p.fieldMatiere !== undefined)
        tryVerify(() => page.lstMatieres.count > 0 && page.fieldCycle.input !== null && page.fieldMatiere.input !== null
                        && page.fieldCycle.countSuggestions() === 4, 10000, "la liste des matières")
        const sections = page.lstMatieres.count
        verify(!page.sections().some(s => s.lstmatieres.some(m => m.matiere === "Informatique")))
        taper(page.fieldMatiere, "Informatique")
        taper(page.fieldAbrt, "INFO")
        taper(page.fieldCoef, "2")
        choisirTexte(page.fieldCycle, "SECONDAIRE")
        const lectures = hote.requetes("lstMatieres").length
        choix.montrer(page.btnEnregistrer)
        mouseClick(hote.immobile(page.btnEnregistrer))
        compare(hote.attendreMessage(), { "texte": "La matière a été enregistrée.", "titre": "Info" })
        verify(/^MTR\d/.test(champEnvoye("enrMatiere", "idMatiere")), champEnvoye("enrMatiere", "idMatiere"))
        hote.attendreReponses("lstMatieres", lectures + 1)
        compare(champEnvoye("lstMatieres", "loadEts"), "")
        tryVerify(() => page.sections().some(s => s.cycle === "SECONDAIRE" && s.lstmatieres.some(m => m.matiere === "Informatique")),
                  10000, "la nouvelle matière dans la liste")
        compare(page.lstMatieres.count, sections)
        tryVerify(() => findChild(page.viewMatieres, "matiere_Informatique") !== null, 10000, "sa case montrée")
        compare(hote.messages.filter(m => m.titre === "Erreur"), [])
    }

    // « Nouveau enseignant »: the form gives him an id of its own, the demo takes it as a new
    // teacher, and the list the page reads again shows him.
    function test_aNewTeacherShowsInTheList() {
        etablissement(0)
        fakeServer.clearRecords()
        const page = pageConfiguration("Enseignant", p => p.tableEnseignants !== undefined && p.formEnseignant !== undefined)
        const table = page.tableEnseignants
        tryVerify(() => table.model.count > 0, 10000, "la liste des enseignants")
        const avant = table.model.count
        verify(lignes(table.model).every(l => l.nom !== "DIALLO"))
        mouseClick(hote.immobile(page.btnNouveau))
        tryCompare(page, "currentIndex", 1, 5000)
        const form = page.formEnseignant
        tryVerify(() => [form.nom, form.prenoms, form.pieceID].every(c => c.input !== null) && form.modelNivEcole.count > 1,
                  10000, "le formulaire")
        taper(form.nom, "DIALLO")
        taper(form.prenoms, "Awa")
        taper(form.pieceID, "CI0011223")
        const niveau = findChild(form, "niv_1")
        choix.montrer(niveau)
        mouseClick(hote.immobile(niveau))
        tryCompare(form.modelNivEcole.get(1), "check", true, 5000)
        const lectures = hote.requetes("appEducateurEnseignants").length
        choix.montrer(form.btnEnregistrer)
        mouseClick(hote.immobile(form.btnEnregistrer))
        compare(hote.attendreMessage(), { "texte": "L'enseignant a été enregistré.", "titre": "Info" })
        verify(/^ESG\d/.test(champEnvoye("enrEnseignant", "id")), champEnvoye("enrEnseignant", "id"))
        hote.attendreReponses("appEducateurEnseignants", lectures + 1)
        tryCompare(table.model, "count", avant + 1, 10000)
        const ligne = lignes(table.model).find(l => l.nom === "DIALLO")
        verify(ligne !== undefined, "le nouvel enseignant dans la liste")
        compare(ligne.idEnseignant, champEnvoye("enrEnseignant", "id"))
        compare(hote.messages.filter(m => m.titre === "Erreur"), [])
    }

    // --- The second establishment ---

    readonly property var staffLmf: ["KOUASSI Aya Mireille", "DIABATE Souleymane", "YAO Amenan Pélagie"]
    readonly property var staffGsp: ["ASSI Marie-Laure", "KOFFI Ange Désiré", "COULIBALY Awa", "YEO Nanga Paul",
        "AHOUA Clarisse", "BAMBA Mamadou"]

    // Switched to in the top bar while the staff page shows: the page comes again for it.
    function test_theSecondEstablishmentShowsItsOwnStaff() {
        etablissement(0)
        const lmf = pagePersonnel()
        tryVerify(() => staffLmf.every(n => nomsPersonnel(lmf).indexOf(n) >= 0), 10000, "le personnel du lycée")

        fakeServer.clearRecords()
        etablissement(1)
        compare(SessionCourante.defaultEtsName, "Groupe Scolaire Les Palmiers")
        const personnel = pageOuverte(p => p !== lmf && p.liste_du_personnel !== undefined, "la page rechargée")
        hote.attendreReponses("lstEmployes", 1)
        tryVerify(() => nomsPersonnel(personnel).length === staffGsp.length, 10000, "le personnel du groupe scolaire")
        compare(nomsPersonnel(personnel), staffGsp)
        tryVerify(() => montre(personnel.liste_du_personnel, "ASSI Marie-Laure") !== null, 5000, "montré")
        verify(montre(personnel.liste_du_personnel, "KOUASSI Aya") === null)

        const page = pageComptes()
        const tiroir = tiroirNouveauCompte(page)
        const nom = findChild(tiroir.contentItem, "champNom")
        tryVerify(() => textesOfferts(nom).length > 0, 10000)
        compare(textesOfferts(nom), staffGsp)
        verify(staffLmf.every(n => textesOfferts(nom).indexOf(n) < 0))
        mouseClick(findChild(tiroir.contentItem, "btnFermer"))
        tryCompare(tiroir, "visible", false, 5000)
        etablissement(0)
    }
}

import QtQuick
import QtTest

// A tour of the program as its users see it, with the demo school's data: the teacher, then
// the secretary, log in to the real main window and open every page, tab and drawer they
// would, by clicks and keys on what the screen shows, sent to the program's window. Each stop
// is written as a PNG into the working folder once its page shows: what only that page has,
// on screen, with its data (a known name, rows in its table), the busy indicator stopped, no
// message box, the screen at rest, and a picture that differs from the stop before. A stop
// whose page does not show fails the tour with the stop's number and name, and its picture is
// written as NN_name.echec.png. Run by scripts/captures.sh under a virtual screen.
TestCase {
    id: visite

    property var win: null
    property int rang: 0
    property string etapeCourante: "ouverture"
    property var imagePrecedente: null

    name: "Visite"
    when: windowShown

    // --- What the screen shows ---

    function racine() {
        let r = win.contentItem
        while (r.parent)
            r = r.parent
        return r
    }

    // Visible, not transparent, with a size, and its middle inside the window and inside every
    // clipping item around it (a row scrolled out of its list is not shown).
    function montre(item) {
        return cache_(item) === ""
    }

    function decrire(item) {
        // A control the page has made again since it was found no longer converts.
        try { return String(item) } catch (e) { return "un élément que la page a refait" }
    }

    // Why an item is not shown ("" when it is).
    function cache_(item) {
        if (item.width <= 1 || item.height <= 1)
            return "sans taille"
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return "invisible (" + decrire(i) + ")"
            if (i.opacity <= 0.01)
                return "transparent (" + decrire(i) + ")"
            if (i !== item && i.clip) {
                const p = item.mapToItem(i, item.width / 2, item.height / 2)
                if (p.x < 0 || p.y < 0 || p.x >= i.width || p.y >= i.height)
                    return "coupé par " + decrire(i)
            }
        }
        const c = item.mapToItem(null, item.width / 2, item.height / 2)
        return c.x >= 0 && c.y >= 0 && c.x < win.width && c.y < win.height ? "" : "hors de la fenêtre"
    }

    function parcourir(item, test, trouves) {
        if (!item.visible)
            return trouves
        if (test(item))
            trouves.push(item)
        for (let i = 0; i < item.children.length; ++i)
            parcourir(item.children[i], test, trouves)
        return trouves
    }

    // The shown items under `dans` (the whole window by default) that pass the test, in the
    // order they are drawn.
    function montres(test, dans) {
        return parcourir(dans || racine(), i => { try { return test(i) && montre(i) } catch (e) { return false } }, [])
    }

    // The last of them: later items are drawn over earlier ones.
    function chercher(test, dans) {
        const trouves = montres(test, dans)
        return trouves.length > 0 ? trouves[trouves.length - 1] : null
    }

    function parTexte(texte, dans) {
        return chercher(i => typeof i.text === "string" && i.text === texte, dans)
    }

    function contenantTexte(texte, dans) {
        return chercher(i => typeof i.text === "string" && i.text.indexOf(texte) >= 0, dans)
    }

    function parNom(nom, dans) {
        return chercher(i => i.objectName === nom, dans)
    }

    // The highest shown item of that name (the first row's button).
    function premier(nom) {
        const trouves = montres(i => i.objectName === nom)
        trouves.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
        return trouves.length > 0 ? trouves[0] : null
    }

    // The rows a list, table or choice shows.
    function nombreLignes(item) {
        if (item.view && typeof item.view.count === "number")
            return item.view.count
        if (typeof item.count === "number")
            return item.count
        return item.model && typeof item.model.count === "number" ? item.model.count : 0
    }

    // --- What a stop must show: { quoi, ok } ---

    function texte(t, dans) {
        return { "quoi": "le texte « " + t + " »", "ok": () => contenantTexte(t, dans ? parNom(dans) : null) !== null }
    }
    function objet(nom, condition, quoi) {
        return { "quoi": quoi || nom, "ok": () => { const o = parNom(nom); return o !== null && (!condition || condition(o)) } }
    }
    function lignes(nom, n) {
        return objet(nom, o => nombreLignes(o) >= n, "au moins " + n + " lignes dans " + nom)
    }
    // A picture under the item of that name, loaded and drawn with a size, on screen.
    function imageDans(nom) {
        return { "quoi": "une image chargée dans " + nom, "ok": () => {
            const o = parNom(nom)
            return o !== null && chercher(i => i.status === Image.Ready && i.paintedWidth > 1 && i.paintedHeight > 1, o) !== null
        } }
    }
    // A popup or drawer (no item of its own in the window's tree), open and at rest.
    function ouvert(nom) {
        return { "quoi": nom + " ouvert", "ok": () => { const o = findChild(win, nom); return o !== null && o.opened } }
    }

    // --- Waiting, named after the stop ---

    function etiquette(quoi) {
        return "étape " + etapeCourante + " : " + quoi
    }

    // The tour stops here, naming the stop; the screen as it is is written beside the pictures.
    function echouer(quoi) {
        grabImage(win.contentItem).save(etapeCourante + ".echec.png")
        fail(etiquette(quoi))
    }

    // Polls the condition until it holds; past the delay the tour fails, naming the stop.
    function attendre(condition, quoi, delai) {
        const fin = Date.now() + (delai || 15000)
        for (;;) {
            let ok = false
            try { ok = condition() } catch (e) { ok = false }
            if (ok)
                return
            if (Date.now() > fin)
                echouer(typeof quoi === "function" ? quoi() : quoi)
            wait(50)
        }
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

    function calme() {
        attendre(() => !occupe(), "l'indicateur d'attente tourne encore", 20000)
        attendre(() => !chargement(), "une page est encore en chargement", 20000)
    }

    // The text cursor of the field that has the focus stops blinking and hides: its blink is
    // no motion of the page, and on a slow machine no two pictures would catch it alike.
    function sansCurseur() {
        const f = win.activeFocusItem
        if (f !== null && typeof f.cursorVisible === "boolean")
            f.cursorVisible = false
    }

    // The same picture three times in a row, a tenth of a second apart: the slides and fades
    // that follow a click are over.
    function aLArret() {
        sansCurseur()
        let avant = grabImage(win.contentItem)
        let pareilles = 0
        attendre(() => {
            wait(100)
            sansCurseur()
            const maintenant = grabImage(win.contentItem)
            pareilles = maintenant.equals(avant) ? pareilles + 1 : 0
            avant = maintenant
            return pareilles >= 2
        }, "l'écran ne s'arrête pas de bouger", 15000)
        return avant
    }

    // --- Acting as a user, in the program's window ---

    // Keys go to the active window: the program's, not the tour's own.
    function activer() {
        if (!win.active) {
            win.requestActivate()
            attendre(() => win.active, "la fenêtre du programme ne devient pas active", 5000)
        }
    }

    function touche(k) {
        activer()
        keyClick(k)
    }

    function taper(t) {
        activer()
        for (const c of t)
            keyClick(c)
    }

    // Waits until the item stands still over a few looks in a row (a page sliding in, rows
    // bouncing into a list). Each look follows a frame the window has drawn: animations move on
    // with the frames, and a busy machine that draws none for a while would show a row halfway
    // as if at rest. `cible` is the item or a function that finds it: a page may make its
    // controls again as its lists arrive, and the click goes to the one shown at the end.
    function immobile(cible, quoi) {
        const trouver = typeof cible === "function" ? cible : () => cible
        let item = null
        let avant = ""
        let pareilles = 0
        attendre(() => {
            win.update()
            waitForRendering(win.contentItem, 5000)
            item = trouver()
            if (item === null || !montre(item)) {
                pareilles = 0
                return false
            }
            const p = item.mapToItem(null, 0, 0)
            const ici = [p.x, p.y, item.width, item.height].join(",")
            pareilles = ici === avant ? pareilles + 1 : 0
            avant = ici
            return pareilles >= 3
        }, () => quoi + (item === null ? " n'est pas à l'écran"
                                       : montre(item) ? " ne s'arrête pas à l'écran" : " n'est pas à l'écran : " + cache_(item)), 15000)
        return item
    }

    function cliquerSur(cible, quoi) {
        mouseClick(immobile(cible, quoi))
    }

    // Clicks what shows this text (under the item named `dans`), once it shows.
    function cliquer(t, dans) {
        cliquerSur(() => parTexte(t, dans ? parNom(dans) : null), "« " + t + " »")
    }

    // Clicks what shows a text that holds this one (a row of several lines).
    function cliquerContenant(t, dans) {
        cliquerSur(() => contenantTexte(t, dans ? parNom(dans) : null), "« " + t + " »")
    }

    // Clicks the highest shown item of that name (the first row's button).
    function cliquerPremier(nom, quoi) {
        cliquerSur(() => premier(nom), quoi)
    }

    function cliquerNom(nom, dans) {
        cliquerSur(() => parNom(nom, dans ? parNom(dans) : null), nom)
    }

    // An entry of the frame's menu on the left.
    function menu(libelle) {
        cliquer(libelle, "menu")
    }

    // Picks a row in a choice list (a form field or its list input) as a user does: a click
    // opens the popup, the text goes into its search row when it has one, a click on the row.
    function choisir(nomChamp, t) {
        calme()
        const entree = () => {
            const champ = parNom(nomChamp)
            return champ === null ? null : champ.input !== undefined ? champ.input : champ
        }
        attendre(() => entree() !== null && entree().count > 0, "le choix " + nomChamp + " est vide ou absent")
        cliquerSur(() => { const e = entree(); return e === null ? null : e.editable ? e.indicator : e.field }, nomChamp)
        const boite = entree()
        attendre(() => boite.popup.opened, "la liste de " + nomChamp + " ne s'ouvre pas", 5000)
        const filtre = findChild(boite.popup.contentItem, "filtre")
        const liste = findChild(boite.popup.contentItem, "liste")
        if (filtre !== null && filtre.height > 0) {
            cliquerSur(filtre, "la recherche de " + nomChamp)
            taper(t)
        }
        const ligne = () => {
            for (let i = 0; i < liste.count; ++i) {
                const l = liste.itemAtIndex(i)
                if (l !== null && l.contentItem && l.contentItem.text === t)
                    return l
            }
            return null
        }
        attendre(() => {
            for (let i = 0; i < liste.count && ligne() === null; ++i)
                liste.positionViewAtIndex(i, ListView.Contain)
            return ligne() !== null
        }, "« " + t + " » n'est pas dans la liste de " + nomChamp, 5000)
        cliquerSur(ligne, "« " + t + " » dans " + nomChamp)
        attendre(() => !boite.popup.visible, "la liste de " + nomChamp + " ne se ferme pas", 5000)
        attendre(() => entree().currentText === t, nomChamp + " ne montre pas « " + t + " »", 5000)
    }

    // Closes a drawer as a user does, in the program's window: with Escape, which closes every
    // drawer. What it showed (the item named `dedans`) is gone from the screen.
    function fermer(dedans) {
        const item = parNom(dedans)
        if (item === null)
            echouer(dedans + " n'est pas à l'écran avant la fermeture")
        touche(Qt.Key_Escape)
        attendre(() => !visibleEnChaine(item), "le tiroir de " + dedans + " reste ouvert après Échap", 5000)
    }

    // Visible with every item around it (a drawer sliding out is still visible).
    function visibleEnChaine(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return false
        }
        return true
    }

    // --- The stops ---

    function nomFichier(nom) {
        return (rang < 10 ? "0" : "") + rang + "_" + nom
    }

    // One stop: what the user does, then what must show before the picture is taken.
    function etape(nom, action, preuves) {
        rang += 1
        etapeCourante = nomFichier(nom)
        try {
            action()
            calme()
            for (const p of preuves || [])
                attendre(p.ok, p.quoi + " n'est pas à l'écran")
            const boite = findChild(win, "messageDialog")
            if (boite !== null && boite.visible)
                echouer("message « " + boite.text + " » (" + boite.title + ")")
            const image = aLArret()
            calme()
            if (imagePrecedente !== null && image.equals(imagePrecedente))
                echouer("même image que l'étape précédente")
            image.save(etapeCourante + ".png")
            imagePrecedente = image
            console.log("capture : " + etapeCourante + ".png")
        } catch (e) {
            if (String(e.message) !== "QtQuickTest::fail")
                echouer(String(e) + " " + e.stack)
            throw e
        }
    }

    // --- The window, logged in ---

    function ouvrirFenetre(utilisateur) {
        const component = Qt.createComponent("qrc:/QVECOLE/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        // The whole screen, as a user fills it; in the program's pixels, which the runner scales
        // as the program does (a 1366-pixel screen holds about 1499 of them).
        const ecran = Qt.application.screens[0]
        win = component.createObject(null, { "width": ecran.width, "height": ecran.height })
        imagePrecedente = null
        findChild(win, "backend").setUrlServeur("127.0.0.1", fakeServer.port)
        etape(utilisateur + "_connexion", () => {}, [objet("se_connecter", o => o.enabled)])
        findChild(win, "code_auth").text = "LMF"
        findChild(win, "login").text = utilisateur
        findChild(win, "password").text = "demo"
        etape(utilisateur + "_choix_etablissement", () => cliquerNom("se_connecter"),
              [ouvert("choixEts"), lignes("listeChoix", 2), texte("Lycée Moderne Les Flamboyants", "listeChoix")])
        cliquerNom("okChoix")
        attendre(() => !findChild(win, "choixEts").visible, "le choix de l'établissement reste ouvert")
        calme()
    }

    function fermerFenetre() {
        fakeServer.closeWebSockets()
        win.destroy()
        win = null
    }

    // A stop that failed leaves its window: the next login starts afresh.
    function cleanup() {
        if (win !== null)
            fermerFenetre()
    }

    function initTestCase() {
        fakeServer.reset()
        const dossier = String(Qt.resolvedUrl("../../tests/data/demo")).replace(/^file:\/\//, "")
        // The demo server as run.sh starts it: it keeps what the tour records.
        verify(ecoleDemo.servir(decodeURIComponent(dossier)) > 0, "données de démonstration : " + dossier)
    }

    function test_1_enseignant() {
        ouvrirFenetre("enseignant")
        etape("enseignant_programme", () => {}, [objet("tableEDTEnseignant"), texte("Mathématiques (6EME A)")])
        etape("enseignant_appel", () => { cliquer("Elève", "menuRect"); choisir("classe", "6EME A") },
              [lignes("tablepointage", 5), texte("KONÉ Aya Grâce", "tablepointage")])
        etape("enseignant_notes", () => {
            cliquer("NOTE")
            choisir("classe2", "6EME A")
            choisir("matiere2", "Mathématiques")
            cliquerNom("btnRechNote")
        }, [lignes("tableNotes", 5), texte("KONÉ Aya Grâce", "tableNotes"), texte("19.50 / 20", "tableNotes")])
        etape("enseignant_saisie_notes", () => cliquerPremier("plus", "« + » de la première ligne"),
              [objet("btnDrawerApply"), texte("KONÉ Aya Grâce", "stackpages")])
        fermer("btnDrawerApply")
        etape("enseignant_taf", () => cliquer("T.A.F"), [lignes("tableTaf", 3), texte("Exercices 3 à 7 page 42.", "tableTaf")])
        etape("enseignant_taf_tiroir", () => { cliquer("EXERCICE : Exercices 3 à 7 page 42.", "tableTaf"); cliquer("Editer", "tableTaf") },
              [objet("btnDrawerApply"), texte("Exercices 3 à 7 page 42.", "stackpages")])
        fermer("btnDrawerApply")
        etape("enseignant_bulletin", () => {
            cliquer("Bulletin", "menuRect")
            choisir("classe3", "6EME A")
            choisir("choixPeriode", "1er TRIMESTRE")
            cliquerNom("btnRecherche", "chargeurBulletin")
            cliquerContenant("LMF-AQK10234", "liste_eleves")
        }, [lignes("liste_eleves", 5), texte("LMF-AQK10234", "bullSelected"), texte("MATHÉMATIQUES", "bullSelected"),
            texte("19.41", "bullSelected")])
        etape("enseignant_discussion", () => menu("Discussion"), [lignes("listview", 5), texte("KONÉ ADAMA", "listview")])
    }

    function test_2_secretaire() {
        ouvrirFenetre("secretaire")
        // Configuration, its seven pages and their drawers.
        etape("configuration_etablissements", () => menu("Configuration"),
              [texte("Lycée Moderne Les Flamboyants", "gridView"), texte("Groupe Scolaire Les Palmiers", "gridView")])
        etape("configuration_etablissement_fiche", () => { cliquer("Lycée Moderne Les Flamboyants", "gridView"); cliquerNom("btnEditer") },
              [objet("flick"), texte("Travail, discipline, réussite", "flick"), texte("secretariat@flamboyants.ci", "flick")])
        cliquerNom("retour")
        etape("configuration_annee_scolaire", () => cliquer("Année scolaire", "menuVertical"),
              [objet("bodyanneesc"), texte("15/09/2025"), texte("30/06/2026")])
        etape("configuration_classes", () => cliquer("Classe", "menuVertical"),
              [objet("tableClasses"), texte("Groupe Scolaire Les Palmiers", "tableClasses"), texte("6EME", "tableClasses")])
        etape("configuration_classes_matieres", () => cliquerPremier("btnMatieresLigne", "« Matières | Enseignants » de 6EME A"),
              [objet("chkBoxAll"), texte("Mathématiques", "drawer"), texte("KOUASSI Yao Bernard", "drawer")])
        fermer("chkBoxAll")
        etape("configuration_classes_enseignants", () => cliquerPremier("btnEnseignantLigne", "« Enseignant » de CP1 A"),
              [objet("chkBoxAll"), texte("ENSEIGNANTS", "drawer"), texte("KOUASSI Yao Bernard", "drawer")])
        fermer("chkBoxAll")
        etape("configuration_matieres", () => cliquer("Matière", "menuVertical"),
              [objet("viewMatieres"), texte("Mathématiques", "viewMatieres"), texte("Français", "viewMatieres")])
        etape("configuration_enseignants", () => cliquer("Enseignant", "menuVertical"),
              [lignes("tableEnseignants", 5), texte("KOUASSI Yao Bernard", "tableEnseignants")])
        etape("configuration_enseignant_fiche", () => { cliquer("KOUASSI Yao Bernard", "tableEnseignants"); cliquer("Editer", "tableEnseignants") },
              [objet("formEnseignant"), texte("KOUASSI", "formEnseignant"), texte("LMF-ESG1201", "formEnseignant")])
        cliquerNom("retour")
        etape("configuration_types_compte", () => { cliquer("Utilisateurs", "menuVertical"); cliquer("SECRETARIAT", "listeTypes") },
              [objet("grilleDroits", o => o.enabled), texte("ADMINISTRATEUR", "listeTypes")])
        etape("configuration_utilisateurs", () => cliquer("Utilisateurs", "ongletsBar"),
              [lignes("tableUsers", 2), texte("YAO Amenan Pélagie", "tableUsers")])
        etape("configuration_utilisateur_tiroir", () => { cliquer("YAO Amenan Pélagie", "tableUsers"); cliquer("Editer", "tableUsers") },
              [objet("champLogin", o => o.text === "secretaire"), texte("Lycée Moderne Les Flamboyants", "listeEcoles")])
        fermer("champLogin")
        etape("configuration_tarif", () => cliquer("Tarif", "menuVertical"),
              [objet("table"), texte("6EME", "table"), texte("150000", "table")])
        // The educator area, on class 6EME A, and KONÉ Aya Grâce's file.
        etape("eleve_liste", () => { menu("Elève"); choisir("classe", "6EME A") },
              [lignes("mytable", 10), texte("KONÉ Aya Grâce", "mytable"), texte("ELEVES", "rwnbr")])
        etape("eleve_bulletin", () => {
            cliquer("Bulletin", "menuVertical")
            choisir("classe3", "6EME A")
            choisir("choixPeriode", "1er TRIMESTRE")
            cliquerNom("btnRecherche", "chargeurBulletin")
            cliquerContenant("LMF-AQK10234", "liste_eleves")
        }, [lignes("liste_eleves", 10), texte("LMF-AQK10234", "bullSelected"), texte("MATHÉMATIQUES", "bullSelected")])
        etape("eleve_absences", () => {
            cliquer("Absence", "menuVertical")
            cliquerNom("debut")
            taper("01/09/2025")
            cliquerNom("fin")
            taper("31/12/2025")
            cliquerNom("ok")
        }, [lignes("tableAbsences", 2), texte("6EME A", "tableAbsences")])
        etape("eleve_programme", () => cliquer("Programme", "menuVertical"),
              [objet("scrollEDT"), texte("Histoire-Géographie", "scrollEDT")])
        etape("eleve_enseignants", () => cliquer("Enseignant", "menuVertical"),
              [lignes("tableEnseignants", 3), texte("KOUASSI Yao Bernard", "tableEnseignants")])
        etape("eleve_notes", () => {
            cliquer("Notes", "menuVertical")
            choisir("matiere2", "Mathématiques")
            cliquer("1er TRIMESTRE", "menuHorizBas")
            cliquerNom("btnRecherche")
        }, [lignes("tableNotes", 10), texte("KONÉ Aya Grâce", "tableNotes"), texte("19.50 / 20", "tableNotes")])
        etape("eleve_dossier", () => {
            cliquer("Elève", "menuVertical")
            cliquer("KONÉ Aya Grâce", "mytable")
            cliquer("Dossier", "menuVertical")
        }, [objet("ui_formEleve"), texte("LMF-AQK10234", "ui_formEleve"), texte("Aya Grâce", "ui_formEleve")])
        etape("eleve_dossier_scolarite", () => cliquer("INSCRIPTION & SCOLARITE", "menuVertical"),
              [lignes("tablePaiement", 1), objet("t_scolarie", o => o.text !== "")])
        etape("eleve_dossier_notes", () => {
            cliquer("NOTES", "menuVertical")
            cliquerNom("decoupeAnnuel")
            cliquer("1er TRIMESTRE")
        }, [lignes("tableNotes", 5), texte("MATHÉMATIQUES", "tableNotes"), texte("19.41", "tableNotes")])
        etape("eleve_dossier_absences", () => cliquer("ABSENCES", "menuVertical"),
              [lignes("tableAbsences", 1), texte("Paludisme", "tableAbsences")])
        etape("eleve_dossier_absence_tiroir", () => { cliquer("Paludisme", "tableAbsences"); cliquer("Editer", "tableAbsences") },
              [objet("fieldMotif"), texte("Paludisme", "fieldMotif")])
        fermer("fieldMotif")
        etape("eleve_nouveau", () => { cliquerNom("retour"); cliquer("Nouveau", "menuVertical") },
              [objet("ui_formEleve"), objet("nom", o => o.text === "")])
        // Accounting, with KONÉ Aya Grâce's payments.
        etape("comptabilite_scolarite", () => menu("Comptabilité"),
              [lignes("tableScolarite", 10), texte("KONÉ Aya Grâce", "tableScolarite")])
        etape("comptabilite_paiement", () => { cliquerContenant("LMF-AQK10234", "tableScolarite"); cliquer("Editer", "tableScolarite") },
              [objet("fieldMatricule", o => o.text === "LMF-AQK10234"), objet("ui_formpaiement2"), texte("SCOLARITE", "ui_formpaiement2")])
        fermer("fieldMatricule")
        etape("comptabilite_salaire", () => cliquer("Salaire", "menuVertical"),
              [texte("KOUASSI Aya Mireille", "tableSalaire"), texte("2620000", "tableSalaire")])
        etape("comptabilite_statistiques", () => { cliquer("Statistiques", "menuVertical"); choisir("liste_types_paie", "SCOLARITE") },
              [lignes("pdfview", 1), objet("btnPdfStats"), imageDans("pdfview")])
        etape("comptabilite_depenses", () => cliquer("Dépenses", "menuVertical"),
              [lignes("tableMvt", 3), texte("Achat de craies et éponges", "tableMvt"), texte("3 111 000", "solde")])
        etape("comptabilite_depense_tiroir", () => { cliquer("Achat de craies et éponges", "tableMvt"); cliquer("Editer", "tableMvt") },
              [objet("fieldMotif", o => o.text === "Achat de craies et éponges"), objet("btnDrawerApply")])
        fermer("fieldMotif")
        // Staff, messages, stock, gallery.
        etape("personnel", () => menu("Personnel"),
              [lignes("liste_du_personnel", 3), texte("KOUASSI Aya Mireille", "liste_du_personnel")])
        etape("personnel_fiche", () => { cliquer("KOUASSI Aya Mireille", "liste_du_personnel"); cliquer("Editer", "liste_du_personnel") },
              [objet("formPersonnel"), objet("matricule", o => o.text === "LMF-KOA4400")])
        cliquerNom("retour")
        etape("discussion", () => menu("Discussion"), [lignes("listview", 5), texte("KONÉ ADAMA", "listview")])
        etape("discussion_conversation", () => { cliquer("KONÉ ADAMA", "listview"); cliquer("TERMINER") },
              [objet("curnom", o => o.text.indexOf("KONÉ") >= 0), lignes("message_abonne", 1)])
        etape("stock_en_stock", () => menu("Stock"), [texte("Ramette de papier A4")])
        etape("stock_sortie", () => cliquer("Sortie"), [objet("imprimer_sortie"), texte("Dictionnaire Larousse")])
        etape("stock_rebut", () => cliquer("Rebut"), [objet("imprimer_rebut"), texte("Abîmé par l'humidité")])
        // The movement form opens from "Ajouter" of the "En stock" tab.
        etape("stock_tiroir", () => { cliquer("En stock"); cliquerNom("ajouter") },
              [objet("fldarticle"), objet("btnTerminer")])
        fermer("fldarticle")
        etape("galerie", () => menu("Galérie"), [texte("Images: 8/15"), objet("image", o => o.status === Image.Ready)])
    }
}

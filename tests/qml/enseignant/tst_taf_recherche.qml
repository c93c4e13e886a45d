import QtQuick
import QtTest
import ".."

// A search typed in the teacher's homework list right after its drawer was closed: the
// teacher opens the form with "Ajouter", closes it with its "x", clicks the search field and
// types "page 58" at once. Within two seconds the list shows the matching rows only (a row is
// kept when one of the words is in one of its cells), one under the other without overlapping,
// each as wide as the list and fully drawn; on a wide window (rows) and a narrow one (cards).
TestCase {
    id: testCase

    name: "TafRecherche"
    when: windowShown

    // "page 58" keeps a row holding "page" or "58"; on its way ("page 5") it keeps every row
    // (every date holds a 5), so the rows put aside by "page" come back and are put aside
    // again while they bounce in.
    readonly property var taches: [["EXERCICE", "Exercices 3 à 7 page 58."],
                                   ["LECON", "Apprendre la leçon sur les fractions."],
                                   ["DEVOIR", "Devoir de maison à rendre lundi."],
                                   ["EXPOSE", "Préparer l'exposé en groupe."],
                                   ["LECON", "Relire le chapitre des angles."],
                                   ["DEVOIR", "Rédiger le compte rendu du TP."]]
    readonly property int nombre: 30
    property real largeurFenetre: 0

    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl(".")
    }
    GestesEnseignant {
        id: gestes
        test: testCase
        hote: hote
    }

    function initTestCase() {
        hote.demarrer()
        largeurFenetre = hote.win.width
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [])
        hote.repondreListe("appEnseignantsTaf", [lignes(0, 20), lignes(20, nombre - 20)])
    }
    function cleanup() {
        hote.fermer()
        hote.win.width = largeurFenetre
    }

    // --- Helpers ---

    function lignes(debut, n) {
        const l = []
        for (let k = debut; k < debut + n; ++k) {
            const [tache, description] = taches[k % taches.length]
            const date = "2025-" + String(10 + Math.floor(k / 28)) + "-" + String(1 + k % 28).padStart(2, "0")
            const colonnes = [[date.split("-").reverse().join("/"), "center"], ["6EME A", "left"],
                              ["Physique-Chimie", "left"], [tache + " : " + description + " (n° " + k + ")", "left"]]
            l.push({ "idtaf": "TAF-" + k, "date": date, "nomclasse": "6EME A", "matiere": "Physique-Chimie",
                     "tache": tache, "description": description,
                     "colonnes": JSON.stringify(colonnes.map(c => ({ "colonne": c[0], "alignment": c[1] }))) })
        }
        return l
    }
    function calme(page) {
        tryVerify(() => ["classes", "programme", "matieres2", "taf"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }
    // The numbers of the rows "page 58" keeps.
    function attendues() {
        const n = []
        for (let k = 0; k < nombre; ++k) {
            if (taches[k % taches.length][1].indexOf("page 58") >= 0)
                n.push(k)
        }
        return n
    }
    // What the list shows: every row item shown in its viewport, whether the list still counts
    // it or not (a row put aside and left visible is drawn all the same), by its number, with
    // what is wrong with it or with the row above it.
    function etat(table) {
        const vue = table.view
        const rangees = Array.from(vue.contentItem.children).filter(r => r.texteColonnes !== undefined && r.visible
                                                                        && r.height > 0
                                                                        && r.y + r.height > vue.contentY
                                                                        && r.y < vue.contentY + vue.height)
        rangees.sort((a, b) => a.y - b.y)
        const numeros = []
        const defauts = []
        let fin = -Infinity
        for (const r of rangees) {
            const m = /\(n° (\d+)\)/.exec(r.texteColonnes)
            const numero = m ? Number(m[1]) : -1
            numeros.push(numero)
            if (r.y < fin - 0.5)
                defauts.push("row " + numero + " at " + r.y + " overlaps the row above, which ends at " + fin)
            if (Math.abs(r.x) > 0.5 || Math.abs(r.width - vue.width) > 0.5)
                defauts.push("row " + numero + " spans " + r.x + "+" + r.width + " in a list " + vue.width + " wide")
            if (r.opacity !== 1 || r.scale !== 1)
                defauts.push("row " + numero + " drawn at opacity " + r.opacity + ", scale " + r.scale)
            fin = Math.max(fin, r.y + r.height)
        }
        numeros.sort((a, b) => a - b)
        return { "numeros": numeros, "defauts": defauts }
    }
    // The homework list shown at the window's width, loaded, its width settled.
    function zoneTaf(largeur) {
        hote.win.width = largeur
        const page = hote.ouvrir("AppEnseignant.qml")
        calme(page)
        gestes.sousPage(page, "T.A.F")
        const table = page.tableTaf
        tryCompare(table.model, "count", nombre, 10000)
        calme(page)
        tryVerify(() => table.width === table.parent.width && table.width > 0, 5000)
        hote.immobile(table.btnadd)
        return page
    }

    // --- Cases ---

    function test_searchRightAfterTheDrawerCloses_data() {
        return [{ tag: "wide", largeur: 1000 }, { tag: "narrow", largeur: 700 }]
    }
    function test_searchRightAfterTheDrawerCloses(d) {
        const page = zoneTaf(d.largeur)
        const table = page.tableTaf
        mouseClick(table.btnadd)
        tryCompare(page.drawer, "opened", true, 5000)
        mouseClick(hote.immobile(findChild(page.drawer.contentItem, "btnCloseDrawer")))
        tryCompare(page.drawer, "visible", false, 5000)
        const recherche = findChild(table, "recherche")
        mouseClick(recherche)
        verify(recherche.activeFocus)
        // Typed as a user types: the list shows each keystroke's rows before the next one.
        for (const c of "page 58") {
            keyClick(c)
            waitForRendering(table.view)
        }
        compare(table.filtre, "page 58")
        // Looked at until it is right or two seconds have gone by.
        // The rows drawn are the first ones kept (a narrow list's cards may not all fit).
        const attendu = JSON.stringify(attendues())
        const juste = (e) => e.defauts.length === 0 && e.numeros.length > 0 && table.view.count === attendues().length
                             && JSON.stringify(e.numeros) === JSON.stringify(attendues().slice(0, e.numeros.length))
        const debut = Date.now()
        let e = null
        tryVerify(() => juste(e = etat(table)) || Date.now() - debut > 2000, 10000)
        verify(juste(e), "two seconds after the search: " + JSON.stringify(e) + ", expected rows " + attendu)
    }

    // A homework saved, its list reloading: the teacher closes the drawer and types a search at
    // once, while the list is still out. What he types stays, and the list, once in, shows the
    // rows it keeps.
    function test_aSearchTypedWhileTheListReloadsAfterASave_data() {
        return [{ tag: "wide", largeur: 1000 }, { tag: "narrow", largeur: 700 }]
    }
    function test_aSearchTypedWhileTheListReloadsAfterASave(d) {
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Physique-Chimie" }])
        hote.repondreEnveloppe("enrTaf", "Devoir enregistré.")
        const page = zoneTaf(d.largeur)
        const table = page.tableTaf
        mouseClick(table.btnadd)
        tryCompare(page.drawer, "opened", true, 5000)
        page.tache.input.currentIndex = 1
        page.tache.input.activated(1)
        page.idClsTaf.input.currentIndex = 1
        page.idClsTaf.input.activated(1)
        tryCompare(page.idMtretaf, "currentText", "Physique-Chimie", 10000)
        mouseClick(page.descriptiontaf.input)
        for (const c of "Lire")
            keyClick(c)
        hote.retenir("appEnseignantsTaf")
        tryVerify(() => page.btnDrawerApply.visible && page.btnDrawerApply.height > 0, 10000)
        mouseClick(page.btnDrawerApply)
        compare(hote.attendreMessage(), { "texte": "Devoir enregistré.", "titre": "Info" })
        hote.attendreRetenues("appEnseignantsTaf", 1)
        // Closed, and the search typed at once.
        mouseClick(hote.immobile(findChild(page.drawer.contentItem, "btnCloseDrawer")))
        const recherche = findChild(table, "recherche")
        mouseClick(recherche)
        for (const c of "page 58")
            keyClick(c)
        tryCompare(page.drawer, "visible", false, 5000)
        compare(table.filtre, "page 58")
        hote.relacher("appEnseignantsTaf")
        tryCompare(table.model, "count", nombre, 10000)
        calme(page)
        compare(table.filtre, "page 58")
        tryCompare(table.view, "count", attendues().length, 5000)
        verify(recherche.activeFocus, "the search keeps the focus")
    }
}

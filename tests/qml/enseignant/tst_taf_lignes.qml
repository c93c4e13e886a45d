import QtQuick
import QtTest
import ".."

// The rows of the teacher's homework list, as a teacher first sees them: reached through the
// menu and the "T.A.F" button, the list arriving in several pieces, every row is as tall as
// its tallest cell's text at the list's final width, and exactly as tall as the same row after
// "Actualiser" (no row keeps the height its text had while the list was still widening), and
// each row starts where the one above it ends (no blank band where a row bounced in at the
// height it had while the list was narrower).
TestCase {
    id: testCase

    name: "TafLignes"
    when: windowShown

    readonly property var taches: [["EXERCICE", "Exercices 3 à 7 page 42."],
                                   ["LECON", "Apprendre la leçon sur les fractions."],
                                   ["DEVOIR", "Devoir de maison à rendre lundi."],
                                   ["EXPOSE", "Préparer l'exposé en groupe."]]

    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl(".")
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
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [])
        hote.repondreListe("appEnseignantsTaf", [lignes(0, 6), lignes(6, 5)])
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function lignes(debut, nombre) {
        const l = []
        for (let k = debut; k < debut + nombre; ++k) {
            const [tache, description] = taches[k % taches.length]
            const date = "2025-10-" + String(10 + k)
            const colonnes = [[date.split("-").reverse().join("/"), "center"], ["6EME A", "left"],
                              ["Physique-Chimie", "left"], [tache + " : " + description, "left"]]
            l.push({ "idtaf": "TAF-" + k, "date": date, "nomclasse": "6EME A", "matiere": "Physique-Chimie",
                     "tache": tache, "description": description,
                     "colonnes": JSON.stringify(colonnes.map(c => ({ "colonne": c[0], "alignment": c[1] }))) })
        }
        return l
    }
    function calme(page) {
        tryVerify(() => ["classes", "programme", "taf"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }
    // The cells of a row: the items of its grid that show a cell's text.
    function cellules(ligne) {
        const grille = Array.from(ligne.children).find(e => e.columns !== undefined && e.rowSpacing !== undefined)
        return grille ? Array.from(grille.children).filter(c => c.visible && c.contentHeight !== undefined) : []
    }
    // The height a row's content asks for: its tallest text and the cell padding, 40 at least.
    function hauteurContenu(ligne) {
        return cellules(ligne).reduce((h, c) => Math.max(h, c.contentHeight + 12), 40)
    }
    // The rows shown stand one under the other, each where the row above it ends.
    function rangeesJointives(table) {
        const vue = table.view
        let precedente = null
        for (let i = 0; i < table.model.count; ++i) {
            const ligne = vue.itemAtIndex(i)
            if (ligne === null)
                continue
            if (precedente !== null && ligne.y !== precedente.y + precedente.height + vue.spacing)
                return "row " + i + " at " + ligne.y + ", the row above ends at " + (precedente.y + precedente.height)
            precedente = ligne
        }
        return precedente !== null ? "" : "no row shown"
    }
    function verifierJointives(table, quand) {
        let ecart = ""
        tryVerify(() => (ecart = rangeesJointives(table)) === "", 5000, quand + ": " + ecart)
    }
    // Every row of the list, brought into view in turn, standing at its content's height;
    // their heights in order.
    function hauteursLignes(table) {
        const vue = table.view
        const hauteurs = []
        for (let i = 0; i < table.model.count; ++i) {
            vue.positionViewAtIndex(i, ListView.Contain)
            let ligne = null
            tryVerify(() => (ligne = vue.itemAtIndex(i)) !== null && cellules(ligne).length === 4
                      && ligne.height === hauteurContenu(ligne), 5000,
                      "row " + i + " as tall as its content: " + (ligne ? ligne.height + " / " + hauteurContenu(ligne) : "none"))
            hauteurs.push(ligne.height)
        }
        return hauteurs
    }

    // --- Cases ---

    function test_rowsAsTallAsTheirContentFromTheFirstLoad() {
        const page = hote.ouvrir("AppEnseignant.qml")
        calme(page)
        mouseClick(findChild(page.menuVertical, "menu_Elève"))
        tryCompare(page.bodypage, "currentIndex", 1, 5000)
        mouseClick(findChild(page, "radio_T.A.F"))
        const table = page.tableTaf
        tryCompare(table.model, "count", 11, 10000)
        calme(page)
        tryVerify(() => table.width === table.parent.width && table.width > 0, 5000)
        verifierJointives(table, "first load")
        const premiere = hauteursLignes(table)
        compare(premiere, premiere.map(() => 40), "first load")

        const avant = hote.requetes("appEnseignantsTaf").length
        mouseClick(table.btnreload)
        hote.attendreRequetes("appEnseignantsTaf", avant + 1)
        tryCompare(table.model, "count", 11, 10000)
        calme(page)
        verifierJointives(table, "after Actualiser")
        compare(hauteursLignes(table), premiere, "after Actualiser")
    }
}

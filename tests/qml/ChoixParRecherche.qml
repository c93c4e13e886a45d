import QtQuick
import QtTest

// Picks in a list input as a user does: a click opens the popup (on the field of a choice
// list, on the chevron of a typeable one), the text goes into the search row key by key, and a
// click on a shown row picks it.
//
//   ChoixParRecherche { id: choix; test: testCase }
//   choix.choisir(page.classe2, "b", 1)    // the second row the search leaves
//   choix.choisirRang(page.matiere, 1)     // the second row of the whole list, nothing typed
//   choix.choisirDansBoite(page.h_niveau, 3) // a plain ComboBox of a page
QtObject {
    property TestCase test: null

    // The list input of a form field, or the input itself.
    function entreeDe(champ) {
        return champ.input !== undefined ? champ.input : champ
    }

    // A form field makes its input asynchronously (a drawer's fields as it opens): the input is
    // waited for until it exists and is in the window, however slow the machine.
    function entreeFaite(champ) {
        let entree = null
        test.tryVerify(() => (entree = entreeDe(champ)) !== null && entree.Window.window !== null, 10000,
                       "la liste du champ est faite")
        return entree
    }

    // Widths may still be moving in when a page or sub-page shows: a click waits until its
    // target stands still over several looks in a row (about 150 ms), so that a slide that has
    // not started yet on a busy machine is not taken for rest.
    function immobile(item) {
        let avant = ""
        let pareilles = 0
        test.tryVerify(() => {
            const p = item.mapToItem(null, 0, 0)
            const ici = [p.x, p.y, item.width, item.height].join(",")
            pareilles = ici === avant ? pareilles + 1 : 0
            avant = ici
            return pareilles >= 3 && item.width > 0
        }, 5000, "immobile")
    }

    // Scrolls every view the item lies in, so that it shows whole (a field low in a form), also
    // where a view runs past the window's edge; waits until it stands still in the window (the
    // form may still grow above it as its inputs and pictures come in).
    function montrer(item) {
        test.tryVerify(() => item.Window.window !== null, 10000, "dans la fenêtre")
        const fenetre = item.Window.window
        let avant = ""
        let pareilles = 0
        const dedans = () => {
            const p = item.mapToItem(null, 0, 0)
            const ici = [p.x, p.y, item.width, item.height].join(",")
            pareilles = ici === avant ? pareilles + 1 : 0
            avant = ici
            return p.y >= 0 && p.y + item.height <= fenetre.height && pareilles >= 3
        }
        test.tryVerify(() => {
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY === undefined || p.contentHeight === undefined || !p.contentItem || p.height <= 0)
                    continue
                const coin = item.mapToItem(p.contentItem, 0, 0)
                // What of the view the window shows.
                const vue = Math.min(p.height, fenetre.height - p.mapToItem(null, 0, 0).y)
                if (coin.y < p.contentY || coin.y + item.height > p.contentY + vue)
                    p.contentY = Math.max(0, Math.min(coin.y - 20, p.contentHeight - p.height))
                if (p.contentWidth > p.width && (coin.x < p.contentX || coin.x + item.width > p.contentX + p.width))
                    p.contentX = Math.max(0, Math.min(coin.x - 20, p.contentWidth - p.width))
            }
            return dedans()
        }, 5000, "à l'écran")
    }

    function ouvrir(champ) {
        const entree = entreeFaite(champ)
        montrer(entree)
        test.tryVerify(() => entree.visible && entree.width > 0 && entree.height > 0, 5000, "liste visible")
        // Keys go to the active window: the page's, not the test's.
        const fenetre = entree.Window.window
        fenetre.requestActivate()
        test.tryVerify(() => fenetre.active, 5000, "fenêtre active")
        const cible = entree.editable ? entree.indicator : entree.field
        immobile(cible)
        test.mouseClick(cible)
        test.tryCompare(entree.popup, "opened", true, 10000)
        // The popup's column is laid out at the window's next frame.
        const rangee = test.findChild(entree.popup.contentItem, "rangeeFiltre")
        const liste = test.findChild(entree.popup.contentItem, "liste")
        test.tryVerify(() => liste.y === rangee.height && (liste.count === 0 || liste.height > 0), 5000, "popup disposé")
        test.waitForItemPolished(liste)
        return entree
    }

    // Clicks the row at `rang` of the whole list, nothing typed in the search row, and checks
    // that the list stands on it.
    function choisirRang(champ, rang) {
        const entree = ouvrir(champ)
        const liste = test.findChild(entree.popup.contentItem, "liste")
        test.verify(rang < liste.count, "la liste n'a pas de ligne " + rang)
        liste.positionViewAtIndex(rang, ListView.Contain)
        test.waitForItemPolished(liste)
        let ligne = null
        test.tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0 && ligne.Window.window !== null,
                       5000, "ligne montrée")
        test.mouseClick(ligne)
        test.tryCompare(entree.popup, "visible", false, 5000)
        test.compare(entree.currentIndex, rang, "la ligne cliquée est choisie")
    }

    // The same in a plain choice box (a ComboBox of the page's own): a click opens its list, a
    // click on the row picks it.
    function choisirDansBoite(boite, rang) {
        const fenetre = boite.Window.window
        fenetre.requestActivate()
        test.tryVerify(() => fenetre.active, 5000, "fenêtre active")
        immobile(boite)
        test.mouseClick(boite)
        test.tryCompare(boite.popup, "opened", true, 10000)
        const liste = boite.popup.contentItem
        liste.positionViewAtIndex(rang, ListView.Contain)
        test.waitForItemPolished(liste)
        let ligne = null
        test.tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0 && ligne.Window.window !== null,
                       5000, "ligne montrée")
        test.mouseClick(ligne)
        test.tryCompare(boite.popup, "visible", false, 5000)
        test.compare(boite.currentIndex, rang, "la ligne cliquée est choisie")
    }

    // Types `texte` in the search row and clicks the shown row at `rang`. Returns the number of
    // rows the search left.
    function choisir(champ, texte, rang) {
        const entree = ouvrir(champ)
        const filtre = test.findChild(entree.popup.contentItem, "filtre")
        const liste = test.findChild(entree.popup.contentItem, "liste")
        test.verify(filtre.height > 0, "la liste n'a pas de ligne de recherche")
        test.mouseClick(filtre)
        for (const c of texte)
            test.keyClick(c)
        test.tryVerify(() => liste.count > rang && liste.count < entree.model.source.count, 5000, "lignes filtrées")
        const montrees = liste.count
        liste.positionViewAtIndex(rang, ListView.Contain)
        let ligne = null
        test.tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0, 5000)
        test.waitForItemPolished(liste)
        // The row shown now: the layout may have made the rows again meanwhile.
        test.tryVerify(() => (ligne = liste.itemAtIndex(rang)) !== null && ligne.height > 0 && ligne.Window.window !== null,
                       5000, "ligne montrée")
        test.mouseClick(ligne)
        test.tryCompare(entree.popup, "visible", false, 5000)
        return montrees
    }
}

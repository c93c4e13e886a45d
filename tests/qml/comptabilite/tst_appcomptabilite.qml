import QtQuick
import QtTest
import ".."

// The accounting work area in the real frame, logged in against the fake server.
TestCase {
    id: testCase

    name: "AppComptabilite"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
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
        // What the area and its pages load as they show, answered empty: an error box would
        // stand over the menu and take the next click.
        hote.repondreEnveloppe("appComptabiliteClasses", [])
        hote.repondreListe("appComptabiliteEleves", [[]])
        hote.repondreEnveloppe("appComptabiliteSalaires", [], { "mois": "", "totaux": [], "noms": [] })
        hote.repondreListe("appComptabiliteDepenses", [[]])
    }
    function cleanup() {
        hote.fermer()
    }

    function ouvrir() {
        const page = hote.ouvrir("AppComptabilite.qml")
        tryVerify(() => page.width > 0)
        hote.attendreReponses("appComptabiliteClasses", 1)
        return page
    }
    // Every load the last click started has had its reply handled.
    function calme(page) {
        const etat = page.zone.echange.etat
        tryVerify(() => !hote.objet("en_attente").running && Object.keys(etat.enCours).every(c => etat.enCours[c] === 0),
                  10000, "chargements terminés")
    }

    // A menu entry once the page's layout has given the menu its height: a click before
    // would fall on an entry of no height.
    function entree(page, item_) {
        let e = null
        tryVerify(() => (e = findChild(page.menuVertical, "entree_" + item_)) !== null && e.height > 0, 10000, item_)
        return e
    }

    function test_theMenuShowsEachPageAtOnce() {
        const page = ouvrir()
        compare(page.pagename, "APP_COMPTABILITE")
        compare(page.duration, 500)
        compare(page.maxWidthLineEdit, 380)
        const model = page.menuVertical.model
        compare(model.count, 5)
        compare([0, 1, 2, 3, 4].map(i => model.get(i).item_), ["Scolarité", "Salaire", "Statistiques", "Dépenses", "."])
        compare(page.swipeView.currentIndex, 0)
        compare(entree(page, "Salaire").width, 180)
        compare(entree(page, ".").width, Math.max(0, page.menuVertical.width - 720))

        const cas = [
            { "item_": "Salaire", "index": 1, "page": "pageSalaire", "contenu": "tableSalaire" },
            { "item_": "Statistiques", "index": 2, "page": "pageStatistiques", "contenu": "pdfview" },
            { "item_": "Dépenses", "index": 3, "page": "pageDepenses", "contenu": "tableMvt" },
            { "item_": "Scolarité", "index": 0, "page": "" }
        ]
        for (const c of cas) {
            // The menu slides in after the login: each click waits until its entry stands still.
            mouseClick(hote.immobile(entree(page, c.item_)))
            compare(page.swipeView.currentIndex, c.index, c.item_)
            calme(page)
            compare(page.menuVertical.currentIndex, c.index, c.item_)
            if (c.page !== "") {
                const contenu = findChild(findChild(page, c.page), c.contenu)
                verify(contenu && contenu.visible, c.item_ + " shows its page")
            }
        }
        // The filler is never chosen.
        mouseClick(entree(page, "."))
        compare(page.swipeView.currentIndex, 0)
        compare(page.menuVertical.currentIndex, 0)
        compare(hote.messages, [])
    }

    function test_theDrawerOpensOnEitherPageAndCloses() {
        const page = ouvrir()
        const drawer = page.drawer
        const cas = [
            { "idx": 0, "titre": "PAIEMENT", "largeur": (l) => l * 0.9, "appliquer": false },
            { "idx": 1, "titre": "DEPENSE(S)", "largeur": (l) => Math.min(400, l * 0.9), "appliquer": true },
            { "idx": 0, "titre": "PAIEMENT", "largeur": (l) => l * 0.9, "appliquer": false }
        ]
        for (const c of cas) {
            drawer.ouvreDrawer(c.idx)
            tryCompare(drawer, "opened", true, 5000)
            compare(page.stackpages.currentIndex, c.idx)
            compare(findChild(drawer.contentItem, "titreTiroir").text, c.titre)
            // The frame may still be settling its own width.
            tryVerify(() => Math.abs(drawer.width - c.largeur(page.width)) < 0.5, 5000, c.titre)
            compare(findChild(drawer.contentItem, "btnDrawerApply").visible, c.appliquer)
        }
        mouseClick(findChild(drawer.contentItem, "btnCloseDrawer"))
        tryCompare(drawer, "opened", false, 5000)
        tryCompare(drawer, "visible", false, 5000)
    }

    // Escape closes the drawer on either page, as its "x" does.
    function test_escapeClosesTheDrawer_data() {
        return [{ tag: "payment", idx: 0 }, { tag: "expense", idx: 1 }]
    }
    function test_escapeClosesTheDrawer(d) {
        const page = ouvrir()
        const drawer = page.drawer
        drawer.ouvreDrawer(d.idx)
        tryCompare(drawer, "opened", true, 5000)
        keyClick(Qt.Key_Escape)
        tryCompare(drawer, "visible", false, 5000)
    }
}

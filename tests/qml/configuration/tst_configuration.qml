import QtQuick
import QtTest
import ".."

// The configuration hub in the real frame, with stand-ins for the pages of the classes, the
// subjects, the teachers and the accounts: what each entry loads, what the hub hands the page,
// the card of a page this program does not have, and the menu's width.
TestCase {
    id: testCase

    name: "Configuration"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl("remplacants/")
    }

    function initTestCase() {
        hote.demarrer()
        // The frame's own menu column settles first: the hub's width follows it.
        tryCompare(hote.objet("colonneMenu"), "width", 135, 5000)
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        hote.repondreEnveloppe("lstVilles", [])
        hote.repondreEnveloppe("lstClasses", { "classes": [], "ets": [] }, { "nivOnly": [] })
        hote.repondreEnveloppe("lstMatieres", { "matieres": [] }, { "cycles": [] })
        hote.repondreListe("fraisPaiement", [[]])
        fakeServer.clearRecords()
        hote.messages = []
    }

    function ouvrirHub() {
        const hub = hote.ouvrir("Configuration.qml")
        tryVerify(() => hub.loadercfg.item !== null, 10000, "the establishment list")
        fakeServer.clearRecords()
        return hub
    }

    function titre(hub) {
        return findChild(hub.titlePage, "titre").text
    }

    function choisir(hub, index) {
        const entree = hub.menuVertical.itemAtIndex(index)
        verify(entree !== null)
        mouseClick(entree)
    }

    function attendrePage(hub, pagename) {
        tryVerify(() => hub.loadercfg.item !== null && hub.loadercfg.item.pagename === pagename, 10000, pagename)
        return hub.loadercfg.item
    }

    function loadEts(endpoint) {
        return hote.requetes(endpoint).map(r => r.fields.find(f => f.name === "loadEts").value)
    }

    function test_opensOnTheEstablishmentList() {
        const hub = hote.ouvrir("Configuration.qml")
        compare(hub.pagename, "CONFIG")
        compare(hub.bgcolor, "#434242")
        attendrePage(hub, "PAGE-ECOLE")
        compare(titre(hub), "ETABLISSEMENTS")
        compare(hub.menuVertical.currentIndex, 0)
        // The list fills itself from the session; only its form asks the server for something.
        hote.attendreRequetes("lstVilles", 1)
        compare(hote.requetes("lstClasses").length + hote.requetes("lstMatieres").length, 0)
    }

    function test_classesSubjectsClassesAskForTheirListsEachTime() {
        const hub = ouvrirHub()
        choisir(hub, 2)
        const classes = attendrePage(hub, "PAGE-CLASSES")
        compare(titre(hub), "CLASSES")
        compare(classes.appels, [true])
        choisir(hub, 3)
        const matieres = attendrePage(hub, "PAGE-MATIERES")
        compare(titre(hub), "MATIERES")
        compare(matieres.appels, [true], "a page just made holds no establishment")
        choisir(hub, 2)
        const encore = attendrePage(hub, "PAGE-CLASSES")
        compare(encore.appels, [true], "a new page, given its list once")
        hote.attendreRequetes("lstClasses", 2)
        hote.attendreRequetes("lstMatieres", 1)
        compare(loadEts("lstClasses"), ["true", "true"])
        compare(loadEts("lstMatieres"), ["true"])
        const contexte = [["idEtablissement", "ECL1412-0925-2600-101-K7Q2M"], ["anneeScolaire", "2025-2026"], ["loadEts", "true"],
                          ["idUser", "USR-DEMO-01"], ["storedb", '{"dossier":"lmf","base":"quorvin_lmf"}']]
        compare(hote.champs("lstClasses", 1), contexte)
        compare(hote.champs("lstMatieres", 0), contexte)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        compare(hote.messages, [])
    }

    function test_theCurrentEntryReloadsNothing() {
        const hub = ouvrirHub()
        choisir(hub, 2)
        const classes = attendrePage(hub, "PAGE-CLASSES")
        hote.attendreRequetes("lstClasses", 1)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        choisir(hub, 2)
        verify(hub.loadercfg.item === classes, "the page shown is kept")
        compare(classes.appels, [true])
        compare(hote.requetes("lstClasses").length, 1)
        verify(!hote.objet("en_attente").running)
    }

    function test_theTeachersButtonLeadsToTheClasses() {
        const hub = ouvrirHub()
        choisir(hub, 4)
        const enseignants = attendrePage(hub, "PAGE-ENSEIGNANTS")
        compare(titre(hub), "ENSEIGNANTS")
        verify(hub.page_enseignants === enseignants)
        enseignants.toClasses()
        const classes = attendrePage(hub, "PAGE-CLASSES")
        compare(hub.menuVertical.currentIndex, 2)
        compare(titre(hub), "CLASSES")
        compare(classes.appels, [true])
        hote.attendreRequetes("lstClasses", 1)
        compare(hub.page_enseignants, null)
    }

    function test_pagesGetTheirFirstCall() {
        const hub = ouvrirHub()
        choisir(hub, 5)
        const comptes = attendrePage(hub, "PAGE-UTILISATEURS")
        compare(titre(hub), "UTILISATEURS")
        compare(comptes.appels, 1)
        choisir(hub, 6)
        attendrePage(hub, "PAGE-FRAIS_PAIEMENT")
        compare(titre(hub), "TARIF")
        hote.attendreRequetes("fraisPaiement", 1)
    }

    function test_aPageNotBuiltYetShowsTheCard() {
        const hub = ouvrirHub()
        // Every entry's page is built: a document this program does not have stands for one.
        hub.loadercfg.setSource("PageAbsente.qml", {})
        tryCompare(hub.loadercfg, "indisponible", "PageAbsente.qml", 10000)
        compare(hub.loadercfg.item, null)
        verify(findChild(hub.loadercfg, "avisPage").visible)
        verify(!hote.objet("en_attente").running)
        // Another entry leaves the card.
        choisir(hub, 6)
        attendrePage(hub, "PAGE-FRAIS_PAIEMENT")
        compare(hub.loadercfg.indisponible, "")
        verify(!findChild(hub.loadercfg, "avisPage").visible)
        compare(hote.messages, [])
    }

    function test_theAccountsPageAsksForTheAccountTypes() {
        const hub = ouvrirHub()
        hote.repondreEnveloppe("cfgUsers", [])
        // Without the stand-ins: the program's own accounts page.
        hub.loadercfg.dossierPages = Qt.resolvedUrl(".")
        choisir(hub, 5)
        const page = attendrePage(hub, "PAGE-UTILISATEURS")
        verify(page.appels === undefined, "not the stand-in")
        compare(titre(hub), "UTILISATEURS")
        hote.attendreRequetes("cfgUsers", 1)
        compare(hote.requetes("cfgUsers").length, 1)
        tryVerify(() => !hote.objet("en_attente").running, 10000)
        compare(hote.messages, [])
    }

    function test_menuWidth_data() {
        return [
            { tag: "659 pixels: glyphs only, the bars cannot open it", largeur: 659, menu: 30, barres: [30, 30] },
            { tag: "660 pixels: open until the bars close it", largeur: 660, menu: 130, barres: [30, 130] },
        ]
    }

    function test_menuWidth(data) {
        const hub = ouvrirHub()
        hub.width = data.largeur
        tryCompare(hub.menuRect, "width", data.menu, 5000)
        const barres = findChild(hub, "barres")
        for (const attendu of data.barres) {
            mouseClick(barres)
            tryCompare(hub.menuRect, "width", attendu, 5000)
        }
        // Once the bars were used, the menu keeps their width whatever the hub's.
        hub.width = data.largeur === 659 ? 900 : 500
        compare(hub.largeurMenu, data.barres[data.barres.length - 1])
    }
}

import QtQuick
import QtTest
import QVECOLE

// The documents box shown one entry at a time: its list, its arrows and its delete glyph.
TestCase {
    id: testCase
    name: "MyFilesBox"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: boxComponent
        MyFilesBox {
            width: 300
        }
    }

    Component {
        id: box2Component
        MyFilesBox_2 {
            width: 300
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeBox() {
        const box = createTemporaryObject(boxComponent, testCase)
        box.modelViewFiles.append({ "filename": "https://s/m/a.pdf", "supprimer": false })
        box.modelViewFiles.append({ "filename": "/etc/passwd", "supprimer": false })
        box.addFiles(["file:///d/c.pdf", "file:///d/c.pdf"])
        return box
    }

    function test_valeurListsServerEntriesByNameAndChosenOnesAsGiven() {
        const box = makeBox()
        compare(box.valeur(), [
            [{ "filename": "a.pdf", "supprimer": false }, { "filename": "passwd", "supprimer": false }],
            [{ "filename": "file:///d/c.pdf", "supprimer": false }, { "filename": "file:///d/c.pdf", "supprimer": false }]
        ])
    }

    function test_deleteGlyphMarksServerEntriesAndDropsChosenOnes() {
        const box = makeBox()
        const spy = createTemporaryObject(spyComponent, testCase, { "target": box, "signalName": "filesChanged" })
        box.removeAt(3)
        box.removeAt(0)
        compare(spy.count, 2)
        compare(box.modelViewFiles.count, 3)
        compare(box.link(0), "")
        compare(box.link(1), "/etc/passwd")
        compare(box.valeur()[0][0], { "filename": "a.pdf", "supprimer": true })
        compare(box.valeur()[1].length, 1)
        box.clear()
        compare(box.valeur(), [[], []])
    }

    function test_arrowsBrowseWithinTheList() {
        const box = makeBox()
        compare(box.view.currentIndex, 0)
        box.previous()
        compare(box.view.currentIndex, 0)
        box.next(); box.next(); box.next(); box.next()
        compare(box.view.currentIndex, 3)
        box.showContent = false
        box.previous()
        compare(box.view.currentIndex, 3)
    }

    // The user opens the box's dialog with its glyph, clicks one file and Ctrl+clicks another:
    // both are in the box, in the folder's order, the other files not.
    function test_twoFilesChosenWithCtrlClick_data() {
        return [{ tag: "MyFilesBox", composant: boxComponent }, { tag: "MyFilesBox_2", composant: box2Component }]
    }
    function test_twoFilesChosenWithCtrlClick(d) {
        let url = ""
        for (const nom of ["bulletin.pdf", "certificat.pdf", "photo.png"])
            url = testFiles.write("boite/" + nom, "%PDF-1.4\n%%EOF\n")
        const box = createTemporaryObject(d.composant, testCase)
        const dialogue = findChild(box, "fileDialog")
        dialogue.currentFolder = url.replace(/\/[^\/]*$/, "")
        mouseClick(findChild(box, "ouvrirFichier"))
        tryCompare(dialogue, "opened", true, 5000)
        const liste = findChild(dialogue.contentItem, "listeFichiers")
        tryCompare(liste, "count", 3, 5000)
        waitForItemPolished(liste)
        const ligne = (nom) => {
            let item = null
            tryVerify(() => (item = findChild(liste, "fichier_" + nom)) !== null, 5000, nom)
            return item
        }
        mouseClick(ligne("photo.png"), 20, 10)
        mouseClick(ligne("bulletin.pdf"), 20, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(findChild(dialogue.footer, "ouvrir"))
        tryCompare(dialogue, "visible", false, 5000)
        const noms = []
        for (let i = 0; i < box.modelViewFiles.count; ++i)
            noms.push(String(box.modelViewFiles.get(i).filename).replace(/^.*\//, ""))
        compare(noms, ["bulletin.pdf", "photo.png"])
        compare(box.view.count, 2)
    }

    function test_dialogFiltersListBothLetterCases() {
        const box = createTemporaryObject(boxComponent, testCase)
        const filter = box.nameFilters[0]
        for (const ext of ["jpeg", "jpg", "png", "pdf"]) {
            verify(filter.indexOf("*." + ext) >= 0, ext)
            verify(filter.indexOf("*." + ext.toUpperCase()) >= 0, ext)
        }
    }
}

import QtCore
import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// Where a file dialog opens: at first in the user's documents (pictures for a picture dialog),
// never in the folder the program runs in; then, for every dialog of its kind, in the folder
// where the user last chose a file.
TestCase {
    id: testCase
    name: "DialogueFichier"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: boite
        MyFilesBox {
            width: 300
            height: 80
        }
    }
    Component {
        id: image
        MyImagePicker {
            width: 100
            height: 100
        }
    }

    function dossier(url) {
        return String(url).replace(/\/[^\/]*$/, "")
    }
    function sansBarre(url) {
        return String(url).replace(/\/$/, "")
    }
    // The user opens the box's dialog with its glyph, goes to the file's folder and chooses it
    // there (as the page tests' host does).
    function choisirDans(b, url) {
        b.dialog.currentFolder = dossier(url)
        b.dialog.selectedFile = url
        mouseClick(findChild(b, "ouvrirFichier"))
        tryCompare(b.dialog, "visible", true, 5000)
        b.dialog.accept()
        tryCompare(b.dialog, "visible", false, 5000)
    }

    readonly property string documents: sansBarre(StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0])
    readonly property string photos: sansBarre(StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0])
    readonly property string maison: sansBarre(StandardPaths.standardLocations(StandardPaths.HomeLocation)[0])

    // The standard folders the user has, and no memory of a folder chosen yet.
    function dossiersStandard(presents) {
        verify(testFiles.homeFolder(documents, presents), documents)
        verify(testFiles.homeFolder(photos, presents), photos)
        DossiersRecents.derniers = ({})
    }
    // The shown item under `dans` whose text is `texte`.
    function montre(dans, texte) {
        if (!dans.visible)
            return null
        if (dans.text === texte && dans.width > 0)
            return dans
        for (let i = 0; i < dans.children.length; ++i) {
            const trouve = montre(dans.children[i], texte)
            if (trouve)
                return trouve
        }
        return null
    }

    function test_aDialogOpensInTheDocumentsThenWhereTheLastFileWasChosen() {
        dossiersStandard(true)
        const premiere = createTemporaryObject(boite, testCase, { "y": 0 })
        const seconde = createTemporaryObject(boite, testCase, { "y": 100 })
        const picker = createTemporaryObject(image, testCase, { "y": 200 })
        compare(sansBarre(premiere.dialog.currentFolder), documents)
        compare(sansBarre(seconde.dialog.currentFolder), documents)
        compare(sansBarre(picker.dialog.currentFolder), photos)

        // A file chosen in a folder of its own: every documents dialog opens there now.
        const fichier = testFiles.write("releve.pdf", "%PDF-1.4\n%%EOF\n")
        choisirDans(premiere, fichier)
        compare(premiere.modelViewFiles.count, 1)
        compare(sansBarre(seconde.dialog.currentFolder), dossier(fichier))
        compare(sansBarre(premiere.dialog.currentFolder), dossier(fichier))
        // Browsing elsewhere and cancelling leaves the memory as it was.
        mouseClick(findChild(seconde, "ouvrirFichier"))
        tryCompare(seconde.dialog, "visible", true, 5000)
        seconde.dialog.currentFolder = documents
        seconde.dialog.reject()
        tryCompare(seconde.dialog, "visible", false, 5000)
        compare(sansBarre(seconde.dialog.currentFolder), dossier(fichier))
        // A picture dialog keeps its own folder.
        compare(sansBarre(picker.dialog.currentFolder), photos)
        const creee = createTemporaryObject(boite, testCase, { "y": 300 })
        compare(sansBarre(creee.dialog.currentFolder), dossier(fichier), "a dialog made later")
    }

    // A user without a Documents or Pictures folder: the dialogs open in his home folder.
    function test_withoutTheStandardFoldersADialogOpensAtHome() {
        dossiersStandard(false)
        const b = createTemporaryObject(boite, testCase, { "y": 0 })
        const picker = createTemporaryObject(image, testCase, { "y": 200 })
        compare(sansBarre(b.dialog.currentFolder), maison)
        compare(sansBarre(picker.dialog.currentFolder), maison)
        dossiersStandard(true)
    }

    // The dialog speaks French, its filter's caption too (the picture dialog: the documents
    // boxes have a dialog of their own, for several files).
    function test_theDialogsWordsAreFrench() {
        dossiersStandard(true)
        const b = createTemporaryObject(image, testCase, { "y": 0 })
        mouseClick(b)
        tryCompare(b.dialog, "visible", true, 5000)
        const calque = testCase.Overlay.overlay
        tryVerify(() => montre(calque, "Filtre") !== null, 5000, "« Filtre » shown")
        verify(montre(calque, "Filter") === null)
        verify(montre(calque, "Ouvrir") !== null || montre(calque, "&Ouvrir") !== null, "the rest is French")
        b.dialog.reject()
        tryCompare(b.dialog, "visible", false, 5000)
    }
}

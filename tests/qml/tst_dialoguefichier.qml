import QtCore
import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The program's file dialog. Where it opens: at first in the user's documents (pictures for a
// picture dialog), never in the folder the program runs in; then, for every dialog of its kind,
// in the folder where the user last chose a file. What it shows: its filter whole, a list the
// wheel moves.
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

    // Every file choice goes through the program's own dialog, in French, its filter shown
    // whole: the picture box and the documents box (a message's attachment: tst_systemeanglais).
    function test_theDialogShowsItsFilterWhole_data() {
        return [
            { tag: "picture", composant: image, filtre: "Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png)" },
            { tag: "documents", composant: boite, filtre: "Fichiers (*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)" },
        ]
    }
    function test_theDialogShowsItsFilterWhole(data) {
        dossiersStandard(true)
        const b = createTemporaryObject(data.composant, testCase, { "y": 0 })
        const d = b.dialog
        d.open()
        tryCompare(d, "opened", true, 5000)
        const filtre = findChild(d.header, "filtre")
        compare(filtre.text, "Filtre : " + data.filtre)
        waitForRendering(testCase)
        verify(!filtre.truncated)
        const droite = filtre.mapToItem(d.contentItem, filtre.width, 0).x
        verify(droite <= d.contentItem.width + 0.5, "within the dialog: " + droite)
        verify(filtre.contentWidth <= filtre.width + 0.5, filtre.contentWidth + " in " + filtre.width)
        for (const mot of ["Ouvrir", "Annuler", "Dossier parent"])
            verify(montre(d.footer, mot) !== null || montre(d.header, mot) !== null, mot)
        d.reject()
        tryCompare(d, "visible", false, 5000)
    }

    // The pupil's photo: the wheel over the file list moves it, so a file past the eighth is
    // reached and chosen with the mouse alone.
    function test_theWheelMovesTheFileList_data() {
        return [{ tag: "5 notches", crans: 5 }, { tag: "8 notches", crans: 8 }]
    }
    function test_theWheelMovesTheFileList(data) {
        dossiersStandard(true)
        let url = ""
        // A picture Qt reads whatever its name says (XPM is text), so the one chosen shows
        // without a decoding complaint.
        const petiteImage = '/* XPM */\nstatic char *p[] = {\n"2 2 1 1",\n"a c #3a7bd5",\n"aa",\n"aa"};\n'
        for (let i = 1; i <= 20; ++i)
            url = testFiles.write("photos/eleve_" + String(i).padStart(2, "0") + ".jpg", petiteImage)
        const picker = createTemporaryObject(image, testCase, { "y": 0 })
        picker.dialog.currentFolder = dossier(url)
        mouseClick(picker)
        tryCompare(picker.dialog, "opened", true, 5000)
        const liste = findChild(picker.dialog.contentItem, "listeFichiers")
        tryCompare(liste, "count", 20, 5000)
        waitForRendering(liste)
        verify(liste.height < 8 * 32, "fewer than eight rows in sight: " + liste.height)
        for (let i = 0; i < data.crans; ++i)
            mouseWheel(liste, liste.width / 2, liste.height / 2, 0, -120)
        tryVerify(() => liste.contentY >= Math.min(data.crans * 60, liste.contentHeight - liste.height) - 0.5, 5000,
                  "moved by the wheel: " + liste.contentY)
        verify(!liste.moving)
        waitForRendering(liste)
        // The last row in sight, whole.
        const rang = liste.indexAt(10, liste.contentY + liste.height - 33)
        verify(rang >= 8, "row " + rang)
        const nom = "eleve_" + String(rang + 1).padStart(2, "0") + ".jpg"
        const ligne = findChild(liste, "fichier_" + nom)
        mouseClick(ligne)
        mouseClick(findChild(picker.dialog.footer, "ouvrir"))
        tryCompare(picker.dialog, "visible", false, 5000)
        verify(String(picker.source).endsWith("/photos/" + nom), String(picker.source))
    }

    // A folder with more files than the list shows says so at rest, before any wheel or
    // drag: the bar's handle is drawn beside the rows; a folder whose files all show has none.
    function test_moreFilesThanShownShowTheBarAtRest_data() {
        return [{ tag: "13 files", fichiers: 13, barre: true }, { tag: "3 files", fichiers: 3, barre: false }]
    }
    function test_moreFilesThanShownShowTheBarAtRest(data) {
        dossiersStandard(true)
        let url = ""
        for (let i = 1; i <= data.fichiers; ++i)
            url = testFiles.write("liste" + data.fichiers + "/releve_" + String(i).padStart(2, "0") + ".pdf", "%PDF-1.4\n%%EOF\n")
        const b = createTemporaryObject(boite, testCase, { "y": 0 })
        b.dialog.currentFolder = dossier(url)
        mouseClick(findChild(b, "ouvrirFichier"))
        tryCompare(b.dialog, "opened", true, 5000)
        const liste = findChild(b.dialog.contentItem, "listeFichiers")
        tryCompare(liste, "count", data.fichiers, 5000)
        waitForRendering(liste)
        compare(liste.contentHeight > liste.height, data.barre, liste.contentHeight + " in " + liste.height)
        compare(liste.moving, false)
        const barre = liste.ScrollBar.vertical
        compare(barre.visible, data.barre)
        if (data.barre) {
            // The handle, as drawn: its middle has the handle's colour, not the rows'.
            const poignee = barre.contentItem
            verify(poignee.height > 0 && poignee.opacity > 0, "a handle " + poignee.height + " high")
            const centre = poignee.mapToItem(testCase, poignee.width / 2, poignee.height / 2)
            const image = grabImage(testCase)
            const couleur = image.pixel(Math.round(centre.x), Math.round(centre.y))
            verify(Qt.colorEqual(couleur, poignee.color), "drawn " + couleur + " where the handle is " + poignee.color)
        }
        b.dialog.reject()
        tryCompare(b.dialog, "visible", false, 5000)
    }
}

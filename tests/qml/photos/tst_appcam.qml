import QtQuick
import QtTest

// The camera page inside a stand-in pupil form, on a machine without a camera: what the video
// area says, "Capture" held until a picture arrives, the paste and the image file, the default
// camera of the list, the zone kept inside the view.
TestCase {
    id: testCase

    name: "AppCam"
    when: windowShown
    width: 800
    height: 640

    HoteCam { id: hote }

    SignalSpy { id: photoFaite; target: backend; signalName: "capturePhotoTerminer" }
    SignalSpy { id: photoRatee; target: backend; signalName: "errMessage" }

    function init() {
        photoFaite.clear()
        photoRatee.clear()
        hote.ui_formEleve.photo.source = ""
        hote.ui_formEleve.photo.choisies = []
        hote.ui_formEleve.photo.input.ouvertures = 0
        tryVerify(() => hote.page !== null, 5000)
        hote.page.cameras = []
        hote.page.cameraParDefaut = null
        hote.page.stopCam()
        hote.page.zoneDeplacee = false
        hote.fenCam.open()
        tryCompare(hote.fenCam, "opened", true, 5000)
    }
    function cleanup() {
        hote.fenCam.close()
        tryCompare(hote.fenCam, "visible", false, 5000)
    }

    function entree(nom) {
        return findChild(hote.page.menu_capture, nom)
    }

    function test_withoutACameraTheAreaSaysSoAndCaptureWaits() {
        const page = hote.page
        const avis = findChild(page, "avis")
        verify(avis.visible)
        compare(avis.text, "Aucune caméra détectée : collez une photo ou choisissez un fichier image.")
        compare(page.camera.active, false)
        compare(entree("menuCapture").enabled, false)
        compare(entree("menuColler").enabled, true)
        compare(entree("menuFichier").enabled, true)
        compare([entree("menuCapture").text, entree("menuColler").text, entree("menuFichier").text],
                ["Capture", "Coller photo", "Fichier image"])
        // Nothing is saved without a picture from a camera: a grab of the test's own comes back,
        // and no grab of the page's went before it.
        page.capturer()
        let revenu = false
        verify(page.videoOutput.grabToImage(() => { revenu = true }))
        tryVerify(() => revenu, 5000, "grab")
        compare(photoFaite.count, 0)
    }

    function test_aCameraNotPickedYet() {
        hote.page.cameras = [{ "id": "cam-a", "description": "Webcam intégrée" }]
        compare(findChild(hote.page, "avis").text, "Choisissez une caméra dans la liste pour afficher l'image.")
        compare(entree("menuCapture").enabled, false)
    }

    function test_aPictureEnablesCaptureUntilTheCameraStops() {
        const page = hote.page
        verify(photos.pousserImage(page.videoOutput.videoSink, 64, 48))
        tryCompare(page, "imageRecue", true, 5000)
        compare(entree("menuCapture").enabled, true)
        compare(findChild(page, "avis").visible, false)
        hote.fenCam.close()
        tryCompare(page, "imageRecue", false, 5000)
        compare(page.camera.active, false)
    }

    function test_setDefaultCam_data() {
        const liste = [{ "id": "cam-a", "description": "Webcam intégrée" }, { "id": "cam-b", "description": "Caméra USB" }]
        return [
            { tag: "the second", liste: liste, defaut: { "id": "cam-b" }, rang: 1 },
            { tag: "the first", liste: liste, defaut: { "id": "cam-a" }, rang: 0 },
            { tag: "unknown leaves the list alone", liste: liste, defaut: { "id": "cam-z" }, rang: 0 }
        ]
    }
    function test_setDefaultCam(d) {
        const page = hote.page
        page.cameras = d.liste
        page.list_cameras.currentIndex = 0
        page.cameraParDefaut = d.defaut
        page.setDefaultCam()
        compare(page.list_cameras.currentIndex, d.rang)
        compare(page.list_cameras.displayText, d.liste[d.rang].description)
        compare(page.camera.active, false)
    }

    function test_aPastedPictureBecomesTheChosenPhoto() {
        const page = hote.page
        photos.copierImage(100, 60)
        entree("menuColler").triggered()
        tryVerify(() => photoFaite.count > 0, 10000, "photo enregistrée")
        const chemin = photoFaite.signalArguments[0][0]
        compare(hote.ui_formEleve.photo.choisies, ["file:///" + chemin])
        tryCompare(hote.fenCam, "opened", false, 5000)
        compare(page.camera.active, false)
        // Fitted into 350 × 420, proportions kept.
        compare(photos.tailleImage(chemin), Qt.size(350, 210))
    }

    function test_aPasteWithoutAPictureDoesNothing() {
        const erreurs = testHost.errMessages.length
        photos.copierTexte("pas une image")
        entree("menuColler").triggered()
        // The paste ends with its refusal, not with a picture.
        tryVerify(() => testHost.errMessages.length > erreurs, 10000, "refusal")
        compare(photoFaite.count, 0)
        compare(hote.fenCam.opened, true)
        compare(hote.ui_formEleve.photo.choisies, [])
        photos.viderPressePapiers()
    }

    // A paste asked here and finished after the popup was closed still becomes the photo.
    function test_aPasteFinishedAfterTheCloseIsTaken() {
        photos.copierImage(100, 60)
        entree("menuColler").triggered()
        hote.fenCam.close()
        tryCompare(hote.fenCam, "visible", false, 5000)
        tryVerify(() => photoFaite.count > 0, 10000, "photo enregistrée")
        compare(hote.ui_formEleve.photo.choisies, ["file:///" + photoFaite.signalArguments[0][0]])
        compare(hote.page.enAttente, 0)
        photos.viderPressePapiers()
    }

    // A photo this page did not ask for, or no longer waits for (its paste failed), is another
    // form's while the popup is closed.
    function test_anotherFormsPhotoIsLeftAlone() {
        photos.copierTexte("pas une image")
        entree("menuColler").triggered()
        tryVerify(() => photoRatee.count > 0, 10000, "photo refusée")
        compare(hote.page.enAttente, 0)
        hote.fenCam.close()
        tryCompare(hote.fenCam, "visible", false, 5000)
        backend.capturePhotoTerminer("/tmp/autre-formulaire.png")
        compare(hote.ui_formEleve.photo.choisies, [])
        photos.viderPressePapiers()
    }

    // The picture dialog opens in the folder where the pasted and captured photos are written.
    function test_thePictureDialogOpensWhereThePhotosAreWritten() {
        photos.copierImage(40, 40)
        entree("menuColler").triggered()
        tryVerify(() => photoFaite.count > 0, 10000, "photo enregistrée")
        const chemin = String(photoFaite.signalArguments[0][0])
        const dossier = chemin.substring(0, chemin.lastIndexOf("/"))
        const picker = createTemporaryQmlObject("import QVECOLE; MyImagePicker { width: 100; height: 100 }", testCase)
        compare(String(picker.dialog.currentFolder).replace(/\/$/, ""), "file://" + dossier)
        photos.viderPressePapiers()
    }

    function test_theImageFileUsesThePickersDialog() {
        entree("menuFichier").triggered()
        compare(hote.ui_formEleve.photo.input.ouvertures, 1)
    }

    function test_theZoneStaysInsideTheView() {
        const page = hote.page
        page.placerZone()
        const zone = page.captureZone
        compare([zone.x, zone.y], [(page.videoOutput.width - 350) / 2, (page.videoOutput.height - 420) / 2])
        mouseDrag(zone, 10, 10, 2000, 2000)
        compare([zone.x, zone.y], [page.videoOutput.width - 350, page.videoOutput.height - 420])
        mouseDrag(zone, 10, 10, -3000, -3000)
        compare([zone.x, zone.y], [0, 0])
        // A view lower than the zone: the zone stays at the top, nothing breaks.
        hote.height = 400
        compare(zone.y, 0)
        hote.height = 640
    }
}

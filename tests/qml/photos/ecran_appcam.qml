import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QVECOLE/js/photos/appCam.js" as AppCamJs

// On a real screen (this file runs under Xvfb, at scale 1 and 1.25): a picture pushed into the
// video output stands for the camera; "Capture" saves exactly the region of the picture inside
// the zone, whatever the screen's scale, hands it to the pupil form as a chosen picture, stops
// the camera and closes the popup.
TestCase {
    id: testCase

    name: "AppCamEcran"
    when: windowShown
    width: 800
    height: 640

    HoteCam { id: hote }

    SignalSpy { id: photoFaite; target: backend; signalName: "capturePhotoTerminer" }

    function test_theSavedPhotoIsTheZonesRegion() {
        tryVerify(() => hote.page !== null, 5000)
        const page = hote.page
        page.cameras = []
        hote.fenCam.open()
        tryCompare(hote.fenCam, "opened", true, 5000)
        const video = page.videoOutput
        const echelle = testCase.Screen.devicePixelRatio
        const largeur = Math.round(video.width * echelle)
        const hauteur = Math.round(video.height * echelle)
        verify(photos.pousserImage(video.videoSink, largeur, hauteur))
        tryCompare(page, "imageRecue", true, 5000)
        page.zoneDeplacee = true
        page.captureZone.x = 120.5
        page.captureZone.y = 37.25
        waitForRendering(video)
        page.capturer()
        tryVerify(() => photoFaite.count > 0, 10000, "photo enregistrée")
        const chemin = photoFaite.signalArguments[0][0]
        const r = AppCamJs.rectangleCapture(120.5, 37.25, video.width, video.height, largeur, hauteur)
        compare(photos.tailleImage(chemin), Qt.size(r.width, r.height))
        // Inside the zone's border (the zone's last column and row are its border), every pixel
        // is the frame's pixel at the same place.
        const marge = Math.ceil(2 * echelle)
        compare(photos.ecarts(chemin, r.x, r.y, marge, marge, r.width - 2 * marge, r.height - 2 * marge), 0)
        compare(hote.ui_formEleve.photo.choisies, ["file:///" + chemin])
        compare(page.camera.active, false)
        tryCompare(hote.fenCam, "opened", false, 5000)
    }
}

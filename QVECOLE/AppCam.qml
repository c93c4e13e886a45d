pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Qt5Compat.GraphicalEffects
import QVECOLE
import "js/photos/appCam.js" as AppCamJs

// A pupil's photo: framed in a fixed zone over a camera's picture and captured, pasted from the
// clipboard, or picked from a file. The photo reaches the pupil form's picture box as a picture
// chosen in this session, which the form then uploads with the pupil.
//
// The page lives in the pupil form's popup `fenCam`. The camera starts only when the user picks
// an entry of the list, and stops whenever the popup closes. "Capture" waits for a picture from
// the camera: without one, nothing would be saved but the darkened empty view.
Item {
    id: vueCam

    // The devices offered, and the system's default one (a test gives its own).
    property var cameras: mediaDevices.videoInputs
    property var cameraParDefaut: mediaDevices.defaultVideoInput
    // Whether a picture has arrived since the camera last started, and the camera's last error.
    property bool imageRecue: false
    property string erreurCamera: ""
    // The camera joins the capture session only once the user picked it: with Qt 6.4's
    // GStreamer back end a session holding a camera runs a stand-in picture pipeline even
    // without a device, and tearing that pipeline down with the page can hang the program.
    property bool cameraBranchee: false
    // Captures and pastes this page asked for whose end has not been announced yet.
    property int enAttente: 0
    // Once the user moved the zone, a new size only keeps it inside; before, it stays centred.
    property bool zoneDeplacee: false
    readonly property string avis: AppCamJs.avis(cameras ? cameras.length : 0, camera.active, imageRecue, erreurCamera)
    property alias captureZone: captureZone
    property alias videoOutput: videoOutput
    property alias list_cameras: list_cameras
    property alias menu_capture: menu_capture
    property alias group_btn: group_btn
    property alias camera: camera

    function stopCam() {
        camera.stop()
        imageRecue = false
    }

    function setDefaultCam() {
        const rang = AppCamJs.rangParDefaut(cameras, cameraParDefaut)
        if (rang >= 0)
            list_cameras.currentIndex = rang
    }

    function reglages_camera(cam) {
        cam.exposureMode = Camera.ExposurePortrait
    }

    function choisirCamera(rang) {
        stopCam()
        erreurCamera = ""
        camera.cameraDevice = cameras[rang]
        reglages_camera(camera)
        cameraBranchee = true
        camera.start()
        list_cameras.currentIndex = rang
    }

    // The pupil form the page serves, and its popup; null where the page has no such host.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    function formulaire() {
        return typeof ui_formEleve !== "undefined" ? ui_formEleve
                                                   : typeof rootFormEleve !== "undefined" ? rootFormEleve : null
    }
    function popupHote() {
        return typeof fenCam !== "undefined" ? fenCam : null
    }
    // qmllint enable unqualified

    function placerZone() {
        captureZone.x = AppCamJs.centre(videoOutput.width, captureZone.width)
        captureZone.y = AppCamJs.centre(videoOutput.height, captureZone.height)
    }
    function garderZone() {
        if (!zoneDeplacee) {
            placerZone()
            return
        }
        captureZone.x = AppCamJs.borner(captureZone.x, videoOutput.width, captureZone.width)
        captureZone.y = AppCamJs.borner(captureZone.y, videoOutput.height, captureZone.height)
    }

    function capturer() {
        if (!imageRecue)
            return
        const zx = captureZone.x
        const zy = captureZone.y
        const lv = videoOutput.width
        const hv = videoOutput.height
        // Grabbed at the screen's pixels, as the picture is drawn (a grab defaults to item units).
        const echelle = vueCam.Screen.devicePixelRatio > 0 ? vueCam.Screen.devicePixelRatio : 1
        const taille = Qt.size(Math.round(lv * echelle), Math.round(hv * echelle))
        videoOutput.grabToImage(function(resultat) {
            const r = AppCamJs.rectangleCapture(zx, zy, lv, hv, taille.width, taille.height)
            vueCam.enAttente += 1
            coquille.serveur.save_photo_edite(resultat.image, r.x, r.y, r.width, r.height, "")
        }, taille)
    }

    function coller() {
        enAttente += 1
        coquille.serveur.loadPhoto()
    }

    function fichierImage() {
        const f = formulaire()
        if (f && f.photo && f.photo.input)
            f.photo.input.openDialog()
    }

    function photoLivree(path) {
        const f = formulaire()
        if (f && f.photo)
            f.photo.choisir("file:///" + path)
        stopCam()
        const p = popupHote()
        if (p)
            p.close()
    }

    Component.onCompleted: reglages_camera(camera)
    onVisibleChanged: if (!visible) stopCam()

    Coquille { id: coquille }

    Connections {
        target: coquille.serveur
        // The photo is this page's while it is on screen, or while one of its own captures or
        // pastes is unanswered (the popup may have been closed meanwhile); otherwise another
        // form's camera page asked for it. Each request ends with one photo or one error.
        function onCapturePhotoTerminer(path) {
            const attendue = vueCam.enAttente > 0
            if (attendue)
                vueCam.enAttente -= 1
            if (vueCam.visible || attendue)
                vueCam.photoLivree(path)
        }
        function onErrMessage() {
            if (vueCam.enAttente > 0)
                vueCam.enAttente -= 1
        }
    }

    MediaDevices { id: mediaDevices }

    Camera {
        id: camera

        active: false
        onActiveChanged: if (!active) vueCam.imageRecue = false
        onErrorOccurred: (error, errorString) => { vueCam.erreurCamera = errorString }
    }

    CaptureSession {
        id: captureSession

        camera: vueCam.cameraBranchee ? camera : null
        videoOutput: videoOutput
    }

    Connections {
        target: videoOutput.videoSink
        function onVideoFrameChanged() {
            vueCam.imageRecue = true
        }
    }

    // The empty view is dark, as a camera's picture would be, whatever the host shows behind.
    Rectangle {
        anchors.fill: videoOutput
        color: "#202020"
    }

    VideoOutput {
        id: videoOutput

        objectName: "videoOutput"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: group_btn.top; margins: 10; bottomMargin: 0 }
        fillMode: VideoOutput.PreserveAspectCrop
        clip: true
        onWidthChanged: vueCam.garderZone()
        onHeightChanged: vueCam.garderZone()

        // Black over everything but the zone.
        Rectangle {
            id: assombri

            anchors.fill: parent
            color: "black"
            opacity: 0.7
            layer.enabled: true
            layer.effect: OpacityMask {
                invert: true
                maskSource: Item {
                    width: assombri.width
                    height: assombri.height

                    Rectangle {
                        x: captureZone.x
                        y: captureZone.y
                        width: captureZone.width
                        height: captureZone.height
                    }
                }
            }
        }

        Rectangle {
            id: captureZone

            objectName: "captureZone"
            width: 350
            height: 420
            color: "transparent"
            border.width: 1
            border.color: "lightblue"
            clip: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.SizeAllCursor
                drag.target: captureZone
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: Math.max(0, videoOutput.width - captureZone.width)
                drag.maximumY: Math.max(0, videoOutput.height - captureZone.height)
                drag.onActiveChanged: if (drag.active) vueCam.zoneDeplacee = true
            }
        }

        Text {
            objectName: "avis"
            visible: vueCam.avis !== ""
            anchors.centerIn: parent
            width: Math.min(parent.width - 20, 480)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: vueCam.avis
            textFormat: Text.PlainText
            color: "white"
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 15
        }
    }

    Rectangle {
        id: group_btn

        objectName: "group_btn"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; topMargin: 0 }
        height: 80
        color: Qt.rgba(1, 1, 1, 0.7)

        Row {
            anchors.centerIn: parent
            spacing: 30

            ComboBox {
                id: list_cameras

                objectName: "list_cameras"
                width: 230
                anchors.verticalCenter: parent.verticalCenter
                model: vueCam.cameras
                textRole: "description"
                displayText: currentIndex >= 0 && vueCam.cameras && vueCam.cameras[currentIndex]
                             ? vueCam.cameras[currentIndex].description : ""
                popup.padding: 0
                popup.contentItem: ListeDeroulante { boite: list_cameras }
                onActivated: (rang) => vueCam.choisirCamera(rang)

                delegate: ItemDelegate {
                    id: entree

                    required property int index
                    required property var modelData

                    width: list_cameras.popup.width
                    height: 32
                    padding: 0
                    hoverEnabled: true
                    contentItem: Text {
                        text: entree.modelData ? entree.modelData.description : ""
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        topPadding: 6
                        bottomPadding: 6
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        color: entree.hovered ? "#29c5ff" : "lightgray"

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: "black"
                        }
                    }
                }
            }

            Item {
                id: btnPhoto

                objectName: "btnPhoto"
                width: glyphePhoto.implicitWidth
                height: glyphePhoto.implicitHeight
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: glyphePhoto

                    padding: 5
                    text: "\uf030"
                    font.family: coquille.police.name
                    font.pixelSize: 25
                    color: zonePhoto.containsMouse ? AppStyle.background_ : "white"
                }
                MouseArea {
                    id: zonePhoto
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu_capture.popup(btnPhoto, 0, -menu_capture.implicitHeight)
                }
            }
        }
    }

    Menu {
        id: menu_capture

        objectName: "menu_capture"

        MenuItem {
            objectName: "menuCapture"
            text: "Capture"
            enabled: vueCam.imageRecue
            onTriggered: vueCam.capturer()
        }
        MenuItem {
            objectName: "menuColler"
            text: "Coller photo"
            onTriggered: vueCam.coller()
        }
        MenuItem {
            objectName: "menuFichier"
            text: "Fichier image"
            onTriggered: vueCam.fichierImage()
        }
    }

    // The page may go before it was complete: what was never made is not stopped.
    Component.onDestruction: {
        if (camera)
            camera.stop()
        if (captureSession)
            captureSession.camera = null
    }
}

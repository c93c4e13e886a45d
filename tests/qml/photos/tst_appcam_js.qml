import QtQuick
import QtTest
import "qrc:/QVECOLE/js/photos/appCam.js" as AppCamJs

// The camera page's geometry and camera choice, without a window.
TestCase {
    name: "AppCamLogique"

    // The zone at (x, y) in a view of vw × vh, grabbed as an image of iw × ih pixels.
    function test_captureRectangle_data() {
        return [
            { tag: "top left", x: 0, y: 0, vw: 780, vh: 540, iw: 780, ih: 540, r: [1, 1, 349, 419] },
            { tag: "centred", x: 215, y: 60, vw: 780, vh: 540, iw: 780, ih: 540, r: [216, 61, 349, 419] },
            { tag: "a fraction is dropped", x: 120.5, y: 37.25, vw: 780, vh: 540, iw: 780, ih: 540, r: [121, 38, 349, 419] },
            { tag: "scale 1.25", x: 100, y: 40, vw: 780, vh: 540, iw: 975, ih: 675, r: [126, 51, 436, 524] },
            { tag: "scale 1.25 with a fraction", x: 120.5, y: 37.25, vw: 780, vh: 540, iw: 975, ih: 675, r: [151, 48, 436, 524] },
            { tag: "scale 2", x: 10, y: 20, vw: 400, vh: 500, iw: 800, ih: 1000, r: [22, 42, 698, 838] },
            { tag: "image smaller than the view", x: 0, y: 0, vw: 800, vh: 600, iw: 400, ih: 300, r: [1, 1, 175, 210] },
            { tag: "empty view: no scaling", x: 0, y: 0, vw: 0, vh: 0, iw: 350, ih: 420, r: [1, 1, 349, 419] }
        ]
    }
    function test_captureRectangle(d) {
        const r = AppCamJs.rectangleCapture(d.x, d.y, d.vw, d.vh, d.iw, d.ih)
        compare([r.x, r.y, r.width, r.height], d.r)
    }

    function test_zoneStaysInside_data() {
        return [
            { tag: "inside", p: 100, vue: 780, zone: 350, attendu: 100 },
            { tag: "past the end", p: 500, vue: 780, zone: 350, attendu: 430 },
            { tag: "before the start", p: -20, vue: 780, zone: 350, attendu: 0 },
            { tag: "view smaller than the zone", p: 30, vue: 300, zone: 420, attendu: 0 },
            { tag: "not a number", p: NaN, vue: 780, zone: 350, attendu: 0 }
        ]
    }
    function test_zoneStaysInside(d) {
        compare(AppCamJs.borner(d.p, d.vue, d.zone), d.attendu)
    }

    function test_centre() {
        compare(AppCamJs.centre(780, 350), 215)
        compare(AppCamJs.centre(300, 420), 0)
    }

    function test_defaultCamera_data() {
        const liste = [{ "id": "cam-a", "description": "A" }, { "id": "cam-b", "description": "B" }, { "id": "cam-b", "description": "B bis" }]
        const octets = (t) => new Uint8Array(Array.from(t).map(c => c.charCodeAt(0))).buffer
        return [
            { tag: "the second", liste: liste, defaut: { "id": "cam-b" }, rang: 1 },
            { tag: "the first", liste: liste, defaut: { "id": "cam-a" }, rang: 0 },
            { tag: "bytes against bytes", liste: [{ "id": octets("x") }, { "id": octets("cam-b") }], defaut: { "id": octets("cam-b") }, rang: 1 },
            { tag: "a prefix is not equal", liste: [{ "id": "cam" }], defaut: { "id": "cam-a" }, rang: -1 },
            { tag: "none", liste: [], defaut: { "id": "" }, rang: -1 },
            { tag: "no default", liste: liste, defaut: null, rang: -1 }
        ]
    }
    function test_defaultCamera(d) {
        compare(AppCamJs.rangParDefaut(d.liste, d.defaut), d.rang)
    }

    function test_notice_data() {
        return [
            { tag: "no camera", n: 0, actif: false, image: false, erreur: "", texte: "Aucune caméra détectée : collez une photo ou choisissez un fichier image." },
            { tag: "not picked yet", n: 1, actif: false, image: false, erreur: "", texte: "Choisissez une caméra dans la liste pour afficher l'image." },
            { tag: "starting", n: 1, actif: true, image: false, erreur: "", texte: "La caméra démarre…" },
            { tag: "an error", n: 1, actif: false, image: false, erreur: "Camera is in use", texte: "La caméra ne répond pas : Camera is in use" },
            { tag: "a picture", n: 1, actif: true, image: true, erreur: "", texte: "" }
        ]
    }
    function test_notice(d) {
        compare(AppCamJs.avis(d.n, d.actif, d.image, d.erreur), d.texte)
    }
}

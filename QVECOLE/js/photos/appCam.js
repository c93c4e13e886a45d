.pragma library

// The camera page's geometry and camera choice, without a window.

const largeurZone = 350
const hauteurZone = 420

// A position of the capture zone kept inside the view (at 0 when the view is smaller than the
// zone along that axis).
function borner(position, tailleVue, tailleZone) {
    const max = Math.max(0, tailleVue - tailleZone)
    const p = Number(position)
    return Math.min(Math.max(Number.isFinite(p) ? p : 0, 0), max)
}

// Where the zone stands when the page is laid out: centred, kept inside the view.
function centre(tailleVue, tailleZone) {
    return borner(tailleVue / 2 - tailleZone / 2, tailleVue, tailleZone)
}

// The rectangle cut out of the grabbed image: the inside of the zone's 1-pixel border,
// x + 1, y + 1, 349 × 419 in view units with fractions dropped, then brought to the image's
// pixels by the image's size over the view's size (a grab on a screen scaled by 1.25 is 1.25
// times larger than the view).
function rectangleCapture(zoneX, zoneY, largeurVue, hauteurVue, largeurImage, hauteurImage) {
    const x = Math.trunc(Number(zoneX) + 1)
    const y = Math.trunc(Number(zoneY) + 1)
    const l = largeurZone - 1
    const h = hauteurZone - 1
    const ex = largeurVue > 0 && largeurImage > 0 ? largeurImage / largeurVue : 1
    const ey = hauteurVue > 0 && hauteurImage > 0 ? hauteurImage / hauteurVue : 1
    return { "x": Math.round(x * ex), "y": Math.round(y * ey), "width": Math.round(l * ex), "height": Math.round(h * ey) }
}

// Two device identifiers, compared byte for byte (a QByteArray reaches QML as an ArrayBuffer).
function octets(v) {
    if (v === undefined || v === null)
        return null
    if (v instanceof ArrayBuffer)
        return Array.from(new Uint8Array(v))
    return Array.from(String(v)).map(c => c.charCodeAt(0))
}

function memesIdentifiants(a, b) {
    const x = octets(a)
    const y = octets(b)
    if (x === null || y === null || x.length !== y.length)
        return false
    return x.every((o, i) => o === y[i])
}

// The position of the default device in the list, or -1.
function rangParDefaut(appareils, parDefaut) {
    const liste = appareils || []
    const idDefaut = parDefaut ? parDefaut.id : undefined
    for (let i = 0; i < liste.length; ++i)
        if (liste[i] && memesIdentifiants(liste[i].id, idDefaut))
            return i
    return -1
}

// What the video area says while no picture is shown ("" once frames arrive).
function avis(nombreAppareils, actif, imageRecue, erreur) {
    if (imageRecue)
        return ""
    if (nombreAppareils === 0)
        return "Aucune caméra détectée : collez une photo ou choisissez un fichier image."
    if (erreur !== undefined && erreur !== null && String(erreur) !== "")
        return "La caméra ne répond pas : " + String(erreur)
    if (actif)
        return "La caméra démarre…"
    return "Choisissez une caméra dans la liste pour afficher l'image."
}

.pragma library

.import "valeurs.js" as Valeurs

// The clock face's geometry and arithmetic. Coordinates are the dial's own: origin at its
// top-left corner, x to the right, y downwards; angles are whole degrees, 0 pointing up and
// growing clockwise.

const DIAMETRE = 220
const CENTRE = 110
const RAYON = 110
const ANNEAU = 40          // the default handle size, which is also a ring's width
const PAGE_HEURES = 0
const PAGE_MINUTES = 1

function deuxChiffres(n) {
    return n < 10 ? "0" + n : String(n)
}

function texteHeure(heure, minute) {
    return deuxChiffres(heure) + ":" + deuxChiffres(minute)
}

// Centre of number i (0 at the top, clockwise) on the circle of radius r.
function positionNombre(i, r) {
    const a = (i + 9) * 30 * Math.PI / 180
    return { x: CENTRE + r * Math.cos(a), y: CENTRE + r * Math.sin(a) }
}

// Radius of the circle on which a ring's numbers stand.
function rayonNombres(interieur, taille) {
    const t = taille === undefined ? ANNEAU : taille
    return RAYON - (interieur ? t : 0) - t / 2
}

function nombres(page, interieur) {
    const l = []
    for (let i = 0; i < 12; ++i) {
        if (page === PAGE_MINUTES)
            l.push(deuxChiffres(i * 5))
        else if (interieur)
            l.push(String(i + 12))
        else
            l.push(i === 0 ? "00" : String(i))
    }
    return l
}

// The handle for a value: its angle and its offset from the outer ring.
function poignee(page, valeur, arrondi, taille) {
    const t = taille === undefined ? ANNEAU : taille
    if (page === PAGE_HEURES) {
        const interieur = valeur >= 12
        return { angle: 30 * (interieur ? valeur - 12 : valeur), decalage: interieur ? t : 0 }
    }
    const v = arrondi ? Math.round(valeur / 5) * 5 : valeur
    return { angle: 6 * v, decalage: 0 }
}

// Centre of the handle's disc for an angle and an offset.
function centrePoignee(angle, decalage, taille) {
    const t = taille === undefined ? ANNEAU : taille
    const r = RAYON - t / 2 - decalage
    const a = (angle - 90) * Math.PI / 180
    return { x: CENTRE + r * Math.cos(a), y: CENTRE + r * Math.sin(a) }
}

// Whether the handle's disc covers the centre of a number.
function sousAiguille(nombre, poignee, taille) {
    if (!nombre || !poignee)
        return false
    const t = taille === undefined ? ANNEAU : taille
    const dx = nombre.x - poignee.x
    const dy = nombre.y - poignee.y
    return dx * dx + dy * dy < (t / 2) * (t / 2)
}

// Direction of a point seen from the centre, the fraction dropped toward zero.
function angle(x, y) {
    const a = Math.trunc(Math.atan2(y - CENTRE, x - CENTRE) * 180 / Math.PI + 90) + 0 // no -0
    return a < 0 ? a + 360 : a
}

function heureAngle(a, decalage) {
    let h = Math.round(a * 12 / 360)
    if (h === 12)
        h = 0
    return decalage > 0 ? h + 12 : h
}

function minuteAngle(a) {
    const m = Math.round(a * 60 / 360)
    return m === 60 ? 0 : m
}

// The ring a click falls on: "exterieur", "interieur" (hour page only) or "" for none.
function anneau(page, x, y, taille) {
    const t = taille === undefined ? ANNEAU : taille
    const d2 = (x - CENTRE) * (x - CENTRE) + (y - CENTRE) * (y - CENTRE)
    const milieu = RAYON - t
    const dedans = milieu - t
    if (d2 <= RAYON * RAYON && d2 > milieu * milieu)
        return "exterieur"
    if (page === PAGE_HEURES && d2 <= milieu * milieu && d2 > dedans * dedans)
        return "interieur"
    return ""
}

// The hour and minute that an opening shows for the host's text: a blank text keeps the
// previous choice, a part that is not a number or is out of range gives 0.
function lireHote(texte, heure, minute) {
    let h = heure
    let m = minute
    if (texte !== undefined && texte !== null && String(texte).trim().length > 0) {
        const morceaux = String(texte).split(":")
        if (morceaux[0].length > 0) {
            h = Valeurs.entier(morceaux[0])
            if (isNaN(h))
                h = 0
        }
        if (morceaux.length > 1 && morceaux[1].length > 0) {
            m = Valeurs.entier(morceaux[1])
            if (isNaN(m))
                m = 0
        }
    }
    if (h < 0 || h > 23)
        h = 0
    if (m < 0 || m > 59)
        m = 0
    return { heure: h, minute: m }
}

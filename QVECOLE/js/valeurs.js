.pragma library
.import QVECOLE as Natif

// How the screens read a value that came from the server, a form or a list model: as text, as
// an object, as a list, as a tick, as a number, or as blank. Every screen library reads its
// values through these, so a rule for reading a value is written once. Where screens need
// different readings of the same kind of value (a list that may also be a list model, a tick
// that may be written "TRUE"), each reading has a name of its own here.

// --- Text ---

// A value as text: nothing (undefined or null) is the empty text, anything else is String(v)
// (0 is "0", the text "null" stays "null", a list is its items joined by commas).
function texte(valeur) {
    return valeur === undefined || valeur === null ? "" : String(valeur)
}

// Nothing, or nothing but blanks (spaces, tabs, line breaks, no-break spaces). 0 is not blank.
function estBlanc(valeur) {
    return texte(valeur).trim() === ""
}

// Text safe inside HTML: the five characters that markup gives a meaning to are written as
// entities. (The print composer has its own rule, which also covers its placeholders' braces.)
const entites = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;", "'": "&#39;" }

function echapper(valeur) {
    return texte(valeur).replace(/[&<>"']/g, c => entites[c])
}

// --- Objects ---

// A record: an object that is not a list (null is not one).
function estObjet(valeur) {
    return valeur !== null && typeof valeur === "object" && !Array.isArray(valeur)
}

// The record itself, or an empty one for anything else.
function objet(valeur) {
    return estObjet(valeur) ? valeur : {}
}

// --- Lists ---

// A list model (ListModel or any model read by count and get).
function estModele(valeur) {
    return !!valeur && typeof valeur.count === "number" && typeof valeur.get === "function"
}

// The rows of a list model, as they are read.
function lignesDuModele(modele) {
    const lignes = []
    for (let i = 0; i < modele.count; ++i)
        lignes.push(modele.get(i))
    return lignes
}

// A list: the list itself; anything else (text, a record, a model) gives none.
function liste(valeur) {
    return Array.isArray(valeur) ? valeur : []
}

// A list, or a copy of an object that looks like one (a QML list, a sequence from C++).
function listeOuSuite(valeur) {
    if (Array.isArray(valeur))
        return valeur
    if (valeur && typeof valeur === "object" && typeof valeur.length === "number")
        return Array.from(valeur)
    return []
}

// A list, or the rows of a list model.
function listeOuModele(valeur) {
    if (Array.isArray(valeur))
        return valeur
    if (estModele(valeur))
        return lignesDuModele(valeur)
    return []
}

// A list, the rows of a list model, or a copy of anything else with a length; text gives none.
function listeSouple(valeur) {
    if (valeur === undefined || valeur === null || typeof valeur === "string")
        return []
    if (Array.isArray(valeur))
        return valeur
    if (estModele(valeur))
        return lignesDuModele(valeur)
    if (typeof valeur.length === "number") {
        const lignes = []
        for (let i = 0; i < valeur.length; ++i)
            lignes.push(valeur[i])
        return lignes
    }
    return []
}

// A list, or JSON text of a list; anything else (other JSON included) gives none.
function listeOuJson(valeur) {
    if (Array.isArray(valeur))
        return valeur
    if (typeof valeur === "string") {
        try {
            const l = JSON.parse(valeur)
            return Array.isArray(l) ? l : []
        } catch (e) {
            return []
        }
    }
    return []
}

// --- Ticks ---

// The boolean true or the text "true", exactly.
function vrai(valeur) {
    return valeur === true || valeur === "true"
}

// The boolean true or the text "true" in any case, blanks around it allowed.
function vraiSouple(valeur) {
    return valeur === true || texte(valeur).trim().toLowerCase() === "true"
}

// A tick as the server writes it: true, 1, "true" or "1".
function coche(valeur) {
    return valeur === true || valeur === 1 || valeur === "true" || valeur === "1"
}

// A tick as above, the text "true" in any case too ("TRUE", "True").
function cocheSouple(valeur) {
    return valeur === true || valeur === 1 || texte(valeur).toLowerCase() === "true" || texte(valeur) === "1"
}

// --- Numbers ---
// Each reading takes the whole text, trimmed, or gives NaN: "12abc" is no number.

// A number, signed or not, a comma counting as the decimal point ("12,5" is 12.5); a number
// stays itself when it is finite.
function nombre(valeur) {
    if (typeof valeur === "number")
        return Number.isFinite(valeur) ? valeur : NaN
    const t = texte(valeur).trim().replace(",", ".")
    if (t === "" || !/^[-+]?(\d+\.?\d*|\.\d+)$/.test(t))
        return NaN
    return Number(t)
}

// A number written in full with no sign: digits, at most one decimal point (the first ","
// counting as one), no exponent.
function nombreSansSigne(valeur) {
    if (typeof valeur === "number")
        return Number.isFinite(valeur) ? valeur : NaN
    const t = texte(valeur).trim().replace(",", ".")
    if (!/^(\d+\.?\d*|\.\d+)$/.test(t))
        return NaN
    return Number(t)
}

// An amount or quantity as typed: group blanks (space, no-break space, narrow no-break space)
// removed, a leading "-" allowed, the first "," counting as the decimal point.
function nombreGroupe(valeur) {
    const t = texte(valeur).trim().replace(/[ \u00a0\u202f]/g, "").replace(",", ".")
    if (!/^-?(\d+(\.\d*)?|\.\d+)$/.test(t))
        return NaN
    return Number(t)
}

// A whole number written with digits only ("8a", "-1", "" and "1.5" are not one).
function entier(valeur) {
    const t = texte(valeur).trim()
    return /^[0-9]+$/.test(t) ? parseInt(t, 10) : NaN
}

// --- Rows for a list model ---
// A list model gives each role the type of the first value it took (text, number, tick, rows,
// record) and refuses with a warning, leaving a blank, a later value of another type or null.
// So the rows a reply brings are read into the types the model holds, then into those the
// rows themselves give first; a value that cannot be read so is left out of its row. The
// reading is native (LignesModele.pourModele): done here value by value, it cost more than
// appending the rows.

// The types a page knows before any row came ({ "colonnes": "texte" }), as a plan.
function plan(genres) {
    const p = {}
    for (const role of Object.keys(genres || {}))
        p[role] = { "genre": genres[role], "sous": {} }
    return p
}

// The rows, read into the types of `modele`'s roles; rows that are not records are left out.
// `connu` (a plan) holds the types known already: a model emptied keeps its roles' types, so a
// filler that empties it keeps its plan, which each call completes.
function lignesPourModele(modele, lignes, connu) {
    return Natif.LignesModele.pourModele(modele, liste(lignes), connu || {})
}

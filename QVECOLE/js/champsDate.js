.pragma library

.import "valeurs.js" as Valeurs

// The date and time fields' reckoning: how a value is spread over the start and end parts,
// what a picker's choice makes of the value, the conversions between the display and
// exchange forms, and the length of a period in hours.

const SANS_DEBUT = "..."

function locale() {
    return Qt.locale("fr_FR")
}

function estPeriode(type) {
    return type === "dateperiode" || type === "dateheureperiode" || type === "heureperiode"
}

function estDateValide(d) {
    return d instanceof Date && !isNaN(d.getTime())
}

// Strict reading against one pattern of the French locale: 29/02/2023, 31/04/2024 and texts
// with extra characters give an invalid date.
function lire(texte, format) {
    if (Valeurs.estBlanc(texte))
        return new Date(NaN)
    return Date.fromLocaleString(locale(), String(texte), format)
}

function ecrire(d, format) {
    return estDateValide(d) ? d.toLocaleString(locale(), format) : ""
}

// The text before the first blank, and the text after it ("" when there is none).
function avantBlanc(texte) {
    const t = String(texte)
    const i = t.indexOf(" ")
    return i < 0 ? t : t.substring(0, i)
}

function apresBlanc(texte) {
    const t = String(texte)
    const i = t.indexOf(" ")
    return i < 0 ? "" : t.substring(i + 1)
}

// The start and end of a period text: before the first "-", and between the first and the
// second "-" (to the end when there is no second one).
function coupePeriode(texte) {
    const morceaux = String(texte).split("-")
    return { debut: morceaux[0], fin: morceaux.length > 1 ? morceaux[1] : "" }
}

// The parts' texts for a new value, or null when the parts keep what they show.
function repartir(texte, type, debut, fin) {
    if (Valeurs.estBlanc(texte))
        return { debut: "", fin: "" }
    if (debut === texte || debut + "-" + fin === texte)
        return null
    if (!estPeriode(type))
        return { debut: texte, fin: "" }
    if (String(texte).indexOf("-") < 0)
        return null
    return coupePeriode(texte)
}

// The value after the start picker chose s, the end part holding fin.
function apresChoixDebut(type, s, fin) {
    if (!estPeriode(type) || Valeurs.estBlanc(fin))
        return s
    return s + "-" + fin
}

// The value after the end picker chose s, the start part holding debut; null for the single
// types, whose end part is hidden. A period is entered start first: without a start the end
// is not kept, and the start shows that it is missing.
function apresChoixFin(type, s, debut) {
    if (!estPeriode(type))
        return null
    return Valeurs.estBlanc(debut) ? SANS_DEBUT + "-" : debut + "-" + s
}

// A "yyyy-MM-dd" (or "yyyy-MM-dd hh:mm") text written in the display form for the field's
// type; "" when it does not read; undefined for the types that ignore the call.
function depuisEng(type, texte) {
    if (type === "date")
        return ecrire(lire(texte, "yyyy-MM-dd"), "dd/MM/yyyy")
    if (type === "dateheure")
        return ecrire(lire(texte, "yyyy-MM-dd hh:mm"), "dd/MM/yyyy hh:mm")
    return undefined
}

function depuisFr(type, texte) {
    if (type === "date")
        return ecrire(lire(texte, "dd/MM/yyyy"), "dd/MM/yyyy")
    if (type === "dateheure")
        return ecrire(lire(texte, "dd/MM/yyyy hh:mm"), "dd/MM/yyyy hh:mm")
    return undefined
}

// The text that the exchange-form conversion is given for a type; undefined when the type
// has no date to give.
function texteDeDate(type, texte) {
    if (type === "date")
        return texte
    if (type === "dateheure" || type === "dateperiode")
        return avantBlanc(texte)
    return undefined
}

// The same for the input a form field of that type loads: "date_x" holds a day, then its
// hours after a blank.
function texteDeDateDuChamp(type, texte) {
    return type === "date_x" ? avantBlanc(texte) : texteDeDate(type, texte)
}

function heureCourante() {
    return new Date().toLocaleString(locale(), "hh:mm")
}

// The time of a "dateheure" value, "" when it holds none; now for the other types.
function heureDe(type, texte) {
    if (type === "dateheure")
        return apresBlanc(texte)
    return heureCourante()
}

// A period never counts less than one hour; a part that does not read stays not a number.
function auMoinsUneHeure(heures) {
    return heures < 1 ? 1 : heures
}

// Hours of the wall clock between two read dates: a change to or from summer time in between
// does not make two school days 47 or 49 hours long.
function heuresEntre(d, f) {
    if (!estDateValide(d) || !estDateValide(f))
        return NaN
    const heures = (x) => Date.UTC(x.getFullYear(), x.getMonth(), x.getDate(), x.getHours(),
                                   x.getMinutes()) / 3600000
    return heures(f) - heures(d)
}

// Hours between the start and end parts of a date period.
function dureeDates(type, debut, fin) {
    const format = type === "dateheureperiode" ? "dd/MM/yyyy hh:mm" : "dd/MM/yyyy"
    return auMoinsUneHeure(heuresEntre(lire(debut, format), lire(fin, format)))
}

function minutesDuJour(hhmm) {
    const morceaux = String(hhmm).split(":")
    if (morceaux.length < 2)
        return NaN
    const h = Valeurs.entier(morceaux[0])
    const m = Valeurs.entier(morceaux[1])
    return h * 60 + m
}

// Hours of an "hh:mm-hh:mm" period within one day; a start alone is not a period.
function dureeHeures(texte) {
    const t = String(texte)
    const i = t.indexOf("-")
    if (i < 0)
        return NaN
    const p = coupePeriode(t)
    return auMoinsUneHeure((minutesDuJour(p.fin) - minutesDuJour(p.debut)) / 60)
}

// Hours of a "dd/MM/yyyy hh:mm-hh:mm" value: both times on that one day.
function dureeDateX(texte) {
    const t = String(texte)
    const i = t.indexOf("-")
    const debut = i < 0 ? t : t.substring(0, i)
    const fin = avantBlanc(t) + " " + (i < 0 ? "" : t.substring(i + 1))
    const format = "dd/MM/yyyy hh:mm"
    return auMoinsUneHeure(heuresEntre(lire(debut, format), lire(fin, format)))
}

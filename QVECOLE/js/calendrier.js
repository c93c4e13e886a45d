.pragma library

.import "valeurs.js" as Valeurs

// The calendar popup's reckoning: what the host's text says, what the header and the year
// page show, how the hour and minute fields are kept in range and what "OK" hands back.
// Dates are local dates; texts are the display forms of the French locale.

const MOIS = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
              "Septembre", "Octobre", "Novembre", "Décembre"]

const POPUP_HAUTEUR = 270
const CELLULE_ANNEE = 44

function locale() {
    return Qt.locale("fr_FR")
}

function estDateValide(d) {
    return d instanceof Date && !isNaN(d.getTime())
}

// The local midnight of an existing day, or null: 31/04 and 29/02 of a common year do not
// roll over into the next month.
function jour(annee, mois0, j) {
    if (isNaN(annee) || isNaN(mois0) || isNaN(j) || annee < 1 || annee > 9999)
        return null
    const d = new Date(2000, 0, 1)
    d.setFullYear(annee, mois0, j)
    if (d.getFullYear() !== annee || d.getMonth() !== mois0 || d.getDate() !== j)
        return null
    return d
}

function deuxChiffres(n) {
    return n < 10 ? "0" + n : String(n)
}

// Two digits of a time part typed by hand, or "" when it is not a number within 0..max.
function partieHeure(texte, max) {
    const n = Valeurs.entier(texte)
    if (isNaN(n) || n > max)
        return ""
    return deuxChiffres(n)
}

// What the popup shows for a host text: the day it names (null when it names none), the
// month and year of the grid, and the time it carries (hour and minute fields, or the two
// time ranges of a "date_x" host).
function lireHote(texte, type, maintenant) {
    const now = maintenant || new Date()
    const lu = {
        date: now,
        mois: now.getMonth(),
        annee: now.getFullYear(),
        aUneHeure: false,
        hh: "",
        mn: "",
        plages: null
    }
    if (Valeurs.estBlanc(texte))
        return lu

    const morceaux = String(texte).trim().split(/\s+/)
    const champs = morceaux[0].split("/")
    const j = Valeurs.entier(champs[0])
    const m = Valeurs.entier(champs[1])
    const a = Valeurs.entier(champs[2])
    lu.date = champs.length === 3 ? jour(a, m - 1, j) : null
    if (lu.date !== null || (m >= 1 && m <= 12 && a >= 1 && a <= 9999 && champs.length === 3)) {
        lu.mois = m - 1
        lu.annee = a
    }

    if (morceaux.length > 1) {
        const heure = morceaux[1]
        if (type === "date_x") {
            const plages = heure.split("-")
            const debut = (plages[0] || "").split(":")
            const fin = (plages[1] || "").split(":")
            lu.plages = [partieHeure(debut[0], 23), partieHeure(debut[1], 59),
                         partieHeure(fin[0], 23), partieHeure(fin[1], 59)]
        } else {
            const i = heure.indexOf(":")
            lu.hh = partieHeure(i < 0 ? heure : heure.substring(0, i), 23)
            lu.mn = i < 0 ? "" : partieHeure(heure.substring(i + 1), 59)
        }
        lu.aUneHeure = true
    }
    return lu
}

// Only the types that hold a time show the hour and minute fields: a date-only host never
// gets a time appended.
function afficheHeure(type) {
    return type === "dateheure" || type === "dateheureperiode"
}

// The header's title: the year over the month name, or nothing without a valid day.
function titre(d) {
    if (!estDateValide(d))
        return ""
    return titreMois(d.getFullYear(), d.getMonth())
}

function titreMois(annee, mois0) {
    return annee + "<br>" + locale().standaloneMonthName(mois0)
}

// The hour field after an edit: the text to keep and whether the focus moves on.
function corrigeHeure(texte) {
    const n = Valeurs.entier(texte)
    if (!isNaN(n) && n > 23)
        return { texte: "23", suivant: false }
    return { texte: texte, suivant: String(texte).length === 2 }
}

function corrigeMinute(texte) {
    const n = Valeurs.entier(texte)
    if (!isNaN(n) && n > 59)
        return "59"
    return texte
}

// What "OK" emits: the chosen day, with the typed time when there is an hour. A blank minute
// beside an hour counts as 00.
function resultat(choisie, hh, mn) {
    if (!estDateValide(choisie))
        return ""
    if (Valeurs.estBlanc(hh))
        return choisie.toLocaleString(locale(), "dd/MM/yyyy")
    const h = Valeurs.entier(hh)
    const m = Valeurs.estBlanc(mn) ? 0 : Valeurs.entier(mn)
    if (isNaN(h) || isNaN(m) || h > 23 || m > 59)
        return choisie.toLocaleString(locale(), "dd/MM/yyyy")
    const d = new Date(choisie.getTime())
    d.setHours(h, m, 0, 0)
    return d.toLocaleString(locale(), "dd/MM/yyyy hh:mm")
}

// A day cell is highlighted when its day of the month is the selected one's, whatever month
// either falls in.
function jourMarque(jourCellule, choisie) {
    return estDateValide(choisie) && jourCellule === choisie.getDate()
}

// Whether the day given by year, month (from 0) and day is the date's own.
function memeJour(annee, mois, jour, date) {
    return estDateValide(date) && date.getFullYear() === annee && date.getMonth() === mois && date.getDate() === jour
}

// Layout of the year page for n entries: three columns beyond 17, rows of 44 px beyond 5,
// else rows that share the popup's height.
function grilleAnnees(n, largeur) {
    const colonnes = n > 17 ? 3 : 1
    return {
        colonnes: colonnes,
        largeur: largeur / colonnes,
        hauteur: n > 5 ? CELLULE_ANNEE : Math.floor((POPUP_HAUTEUR - 6) / Math.max(n, 1))
    }
}

// The drop-down lists of the time-range header.
function listeHeures() {
    const l = []
    for (let h = 1; h <= 23; ++h)
        l.push(deuxChiffres(h))
    return l
}

function listeMinutes() {
    const l = []
    for (let m = 1; m <= 59; ++m)
        l.push(deuxChiffres(m))
    return l
}

// The two time ranges at creation: now, and one hour later with the same minute.
function plagesInitiales(maintenant) {
    const now = maintenant || new Date()
    const h = now.getHours()
    const m = deuxChiffres(now.getMinutes())
    return [deuxChiffres(h), m, deuxChiffres((h + 1) % 24), m]
}

.pragma library

.import "../bulletins/lignesNotes.js" as LignesNotes
.import "../valeurs.js" as Valeurs

// The pupil file's fees and marks tabs: the fee totals of a list piece, the period menu, and
// the subjects' and general averages of a marks reply.

// The menu's own caption: choosing it empties the table without asking the server.
const LIBELLE_PERIODE = "PERIODE D'EVALUATION"

// --- Fees ---

// The labels a piece's `totaux` sets: the registration pair from its first entry, the
// schooling pair from its second; a missing entry or key sets nothing.
function totaux(morceau) {
    const t = morceau && typeof morceau === "object" ? morceau.totaux : undefined
    const r = {}
    if (!Array.isArray(t))
        return r
    const objet = (x) => x !== null && typeof x === "object" ? x : null
    const inscription = objet(t[0]), scolarite = objet(t[1])
    if (inscription && inscription.inscription !== undefined)
        r.t_inscription = Valeurs.texte(inscription.inscription)
    if (inscription && inscription.reste !== undefined)
        r.ti_reste = Valeurs.texte(inscription.reste)
    if (scolarite && scolarite.scolarite !== undefined)
        r.t_scolarie = Valeurs.texte(scolarite.scolarite)
    if (scolarite && scolarite.reste !== undefined)
        r.ts_reste = Valeurs.texte(scolarite.reste)
    return r
}

// --- Periods ---

// The period list of a reply: its labels as texts; anything else is no list.
function periodes(message) {
    return Valeurs.liste(message).map(Valeurs.texte)
}

// The menu holds something worth choosing once a label other than its own caption is there.
function menuOuvrable(liste) {
    return Valeurs.liste(liste).some(l => Valeurs.texte(l) !== LIBELLE_PERIODE)
}

// --- Averages ---

// A mark on the scale of 20: brought from its own scale when that is a positive number, kept as
// it is otherwise. A mark that is no number, is below 0 or above its scale counts as none.
function surVingt(note, noteSur) {
    const n = Valeurs.nombre(note)
    if (Number.isNaN(n) || n < 0)
        return NaN
    const sur = Valeurs.nombre(noteSur)
    if (Number.isNaN(sur) || sur <= 0)
        return n
    return n > sur ? NaN : n * 20 / sur
}

function estVide(entree) {
    return entree === undefined || entree === null || typeof entree !== "object" || Object.keys(entree).length === 0
}

// A subject's average from the marks of its row's first block, each weighted by its
// coefficient; a coefficient of 0 leaves its mark out. NaN when a mark or a coefficient cannot
// be read, or when nothing counts.
function moyenneMatiere(ligne) {
    const premier = Valeurs.liste(ligne && ligne.notes)[0]
    const notation = premier && typeof premier === "object" ? Valeurs.liste(premier.notation) : []
    let somme = 0, diviseur = 0
    for (const entree of notation) {
        if (estVide(entree))
            continue
        const n = surVingt(entree.note, entree.noteSur)
        const c = Valeurs.nombre(entree.coef)
        if (Number.isNaN(n) || Number.isNaN(c) || c < 0)
            return NaN
        if (c === 0)
            continue
        somme += n * c
        diviseur += c
    }
    return diviseur > 0 ? somme / diviseur : NaN
}

// Sets each row's `moyenne` (`format` writes a number as the server's texts do) and answers
// the general average's text: the subjects' averages weighted by their coefficients, "00.00"
// when there is none to show.
function calculer(lignes, format) {
    let g = 0, c = 0
    for (const ligne of lignes) {
        const m = moyenneMatiere(ligne)
        if (!Number.isNaN(m)) {
            const coef = Valeurs.nombre(ligne.coefmatiere)
            g += m * coef
            c += coef
        }
        ligne.moyenne = Number.isNaN(m) ? "" : Valeurs.texte(format(m))
    }
    const generale = g / c
    return c === 0 || !Number.isFinite(generale) ? "00.00" : Valeurs.texte(format(generale))
}

// The rows of a marks reply as the table holds them: the drawn fields as texts, so that rows of
// differing kinds never clash in one list model.
function ligneModele(brute) {
    const ligne = Object.assign({}, brute)
    ligne.matiere = Valeurs.texte(brute.matiere)
    ligne.coefmatiere = Valeurs.texte(brute.coefmatiere)
    ligne.notes = LignesNotes.notesEnTexte(brute.notes)
    return ligne
}

// addNOTES: empties the model, then takes the rows out of `datas` from the front, each with its
// average, into the model. Answers the general average's text.
function remplir(model, datas, format) {
    const lignes = []
    if (Array.isArray(datas)) {
        while (datas.length > 0) {
            const brute = datas.shift()
            if (brute !== null && typeof brute === "object")
                lignes.push(ligneModele(brute))
        }
    }
    const generale = calculer(lignes, format)
    model.clear()
    for (const ligne of lignes)
        model.append(ligne)
    return generale
}

.pragma library

.import "../valeurs.js" as Valeurs

// The fee schedule: the fee kinds, the pupil statuses of the amount columns, the schedule's
// rows as the table holds them, the pending changes and the lines a save sends.

// The fee kinds in the order of a level's lines: the label the line shows, the key of the
// kind in a level's record and in the pending changes, the text a saved line carries, and
// the key under which the server gives a pupil's payments of that kind (none for the uniform).
const TypePaiement = [
    { "libelle": "INSCRIPTION", "cle": "inscription", "paiement": "INSCRIPTION / REINSCRIPTION",
      "recap": "inscription_reinscription" },
    { "libelle": "SCOLARITE", "cle": "scolarite", "paiement": "SCOLARITE", "recap": "scolarite" },
    { "libelle": "DROIT D'EXAMEN", "cle": "examen", "paiement": "DROIT D'EXAMEN", "recap": "droit_dexamen" },
    { "libelle": "FRAIS ANNEXE", "cle": "annexe", "paiement": "FRAIS ANNEXES", "recap": "frais_annexes" },
    { "libelle": "CANTINE", "cle": "cantine", "paiement": "CANTINE", "recap": "cantine" },
    { "libelle": "TRANSPORT", "cle": "transport", "paiement": "TRANSPORT", "recap": "transport" },
    { "libelle": "TENUE", "cle": "tenue", "paiement": "TENUE", "recap": "" }
]

// The amount columns, in this order, for every kind.
const StatutEleve = ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]

// The table's columns: title, minimum and maximum width (-1: takes what remains).
const colonnes = [{ "colonne": "NIVEAU", "min": 180, "max": -1 }, { "colonne": "PAIEMENT", "min": 180, "max": 180 }]
    .concat(StatutEleve.map(s => ({ "colonne": s, "min": 180, "max": 180 })))

// Gaps of one pixel between the columns.
const ecart = 1

function typeDe(cle) {
    return TypePaiement.find(t => t.cle === cle) || null
}

// The width of the rows: the columns at their minimum with their gaps, or the table's width
// when it is wider.
function largeurContenu(largeurTable) {
    const minimum = colonnes.reduce((somme, c) => somme + c.min, 0) + ecart * (colonnes.length - 1)
    return Math.max(minimum, Math.floor(Number(largeurTable) || 0))
}

// The pixel width of each column for that content width: the first takes what the others leave.
function largeursColonnes(contenu) {
    const fixes = colonnes.slice(1).reduce((somme, c) => somme + c.max, 0) + ecart * (colonnes.length - 1)
    return [Math.max(colonnes[0].min, contenu - fixes)].concat(colonnes.slice(1).map(c => c.max))
}

// An amount as the row holds it: the server's text (a number as its digits), "" for nothing.
function prixDe(entree) {
    if (!Valeurs.estObjet(entree))
        return ""
    const p = entree.prix
    if (typeof p === "number")
        return Number.isFinite(p) ? String(p) : ""
    return typeof p === "string" ? p : ""
}

// One level of the schedule as the table holds it: its level text and, for every kind, exactly
// five entries { prix } in status order (a kind the server left out or cut short is filled
// with empty amounts). A row without a level is dropped (null): its changes could not be
// recorded under any level.
function ligneTarif(record) {
    if (!Valeurs.estObjet(record) || Valeurs.texte(record.niveau).trim() === "")
        return null
    const ligne = { "niveau": Valeurs.texte(record.niveau) }
    for (const t of TypePaiement) {
        const entrees = Array.isArray(record[t.cle]) ? record[t.cle] : []
        ligne[t.cle] = StatutEleve.map((s, i) => ({ "prix": prixDe(entrees[i]) }))
    }
    return ligne
}

function lignesTarif(message) {
    return (Array.isArray(message) ? message : []).map(ligneTarif).filter(l => l !== null)
}

// The five saved lines of one level and kind, from the five amounts of the row.
function lignesFrais(niveau, cle, prix) {
    const type = typeDe(cle)
    if (type === null)
        return []
    return StatutEleve.map((statut, i) => ({
        "niveau": Valeurs.texte(niveau), "statut": statut, "paiement": type.paiement, "montant": Valeurs.texte(prix[i])
    }))
}

// The pending changes: levels in the order of their first edit, each with its kinds in the
// order of their first edit and the five lines of each kind:
//   [[niveau, [[cle, lignes], ...]], ...]
// An array of pairs, not an object: a level named by digits ("6") would go first in an object.
function attenteVide() {
    return []
}

// The changes with the kind of that level taken again from the row's five amounts; a level or
// kind met for the first time goes to the end. A new value: the old one is left as it was.
function noterEdition(attente, niveau, cle, prix) {
    const lignes = lignesFrais(niveau, cle, prix)
    if (lignes.length === 0)
        return attente
    const n = Valeurs.texte(niveau)
    const copie = (Array.isArray(attente) ? attente : []).map(([niv, types]) => [niv, types.slice()])
    let niveauTrouve = copie.find(([niv]) => niv === n)
    if (!niveauTrouve) {
        niveauTrouve = [n, []]
        copie.push(niveauTrouve)
    }
    const types = niveauTrouve[1]
    const i = types.findIndex(([c]) => c === cle)
    if (i < 0)
        types.push([cle, lignes])
    else
        types[i] = [cle, lignes]
    return copie
}

// The lines a save sends, in the order of the pending changes.
function fraisAEnvoyer(attente) {
    const frais = []
    for (const [, types] of (Array.isArray(attente) ? attente : []))
        for (const [, lignes] of types)
            for (const l of lignes)
                frais.push(l)
    return frais
}

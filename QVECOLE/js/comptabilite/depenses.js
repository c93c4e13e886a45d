.pragma library

.import "../impression.js" as Impression
.import "appComptabilite.js" as AppComptabiliteJs
.import "../valeurs.js" as Valeurs

// The expense page's rules: the balance line, the totals strip, the form's checks and fields,
// the row the form is filled from, and the printed list.

// The table's columns.
const colonnes = [
    { "nom": "date", "texte": "DATE", "min": 128, "max": 0.16, "order": false },
    { "nom": "motif", "texte": "MOTIF", "min": 130, "max": 0.20, "order": false },
    { "nom": "n fac", "texte": "NUM FACTURE", "min": 128, "max": 0.16, "order": false },
    { "nom": "n che", "texte": "NUM CHEQUE", "min": 128, "max": 0.16, "order": false },
    { "nom": "accompte", "texte": "ACCOMPTE", "min": 128, "max": 0.16, "order": false },
    { "nom": "montant", "texte": "MONTANT", "min": 128, "max": 0.16, "order": false }
]

// --- Balance and total ---

const soldeInitial = "SOLDE: <b>...</b> FCFA"

// The balance line (rich text: the server's figure goes in as text).
function texteSolde(solde) {
    return "SOLDE: <b>" + Impression.echapper(solde) + "</b> FCFA"
}

// The totals strip: the total under the MONTANT column.
function piedDe(total) {
    return ["", "", "", "", "", Valeurs.texte(total)]
}

function piedVide() {
    return ["", "", "", "", "", ""]
}

// What a list piece changes: { solde: text or null, pied: list or null } (null: keep).
function morceau(enveloppe) {
    const e = enveloppe || {}
    return {
        "solde": Valeurs.estBlanc(e.solde) || typeof e.solde === "object" ? null : texteSolde(e.solde),
        "pied": Valeurs.estBlanc(e.total) || typeof e.total === "object" ? null : piedDe(e.total)
    }
}

// --- The form ---

const messageInvalide = "Veuillez renseigner correctement les champs."
const obligatoire = "Champs obligatoire"
const dateIncorrecte = "Date incorrecte"
const sansIdentifiant = "Cette dépense n'a pas d'identifiant : elle ne peut pas être supprimée."

// A whole-franc amount that is zero, however many zeros it is written with.
function estZero(valeur) {
    return /^\s*0+\s*$/.test(Valeurs.texte(valeur))
}

// The form's checks, in the order made: { ok, date, motif, montant } (indications, "" when right).
function verifier(dateValide, motif, montant) {
    const r = {
        "date": dateValide ? "" : dateIncorrecte,
        "motif": Valeurs.estBlanc(motif) ? obligatoire : "",
        "montant": Valeurs.estBlanc(montant) || estZero(montant) ? obligatoire : ""
    }
    r.ok = r.date === "" && r.motif === "" && r.montant === ""
    return r
}

// The save's fields, in order. `f` holds the form's values.
function champsEnr(f, idEtablissement, anneeScolaire, storedb) {
    return [["iddepense", Valeurs.texte(f.iddepense)], ["date", Valeurs.texte(f.date)], ["motif", Valeurs.texte(f.motif)],
            ["numfacture", Valeurs.texte(f.numfacture)], ["numcheque", Valeurs.texte(f.numcheque)],
            ["accompte", Valeurs.texte(f.accompte)], ["montant", Valeurs.texte(f.montant)],
            ["idEtablissement", Valeurs.texte(idEtablissement)], ["anneeScolaire", Valeurs.texte(anneeScolaire)], ["storedb", Valeurs.texte(storedb)]]
}

// The form's values from a row, a missing key giving an empty field.
function formulaireDe(ligne) {
    const l = ligne || {}
    return {
        "date": Valeurs.texte(l.date), "motif": Valeurs.texte(l.motif), "numfacture": Valeurs.texte(l.num_facture),
        "numcheque": Valeurs.texte(l.num_cheque), "accompte": Valeurs.texte(l.accompte_), "montant": Valeurs.texte(l.montant_),
        "iddepense": Valeurs.texte(l.iddepense)
    }
}

// --- Print ---

const titreDefaut = "SUIVI DES DEPENSES"

function titre(saisi) {
    const t = Valeurs.texte(saisi).toUpperCase()
    return t === "" ? titreDefaut : t
}

// The list as shown (`lignes`), then the TOTAL row with the strip's total.
function page(ecole, titreSaisi, lignes, total) {
    const entete = "<tr>" + [["DATE", "16%"], ["MOTIF", "20%"], ["N° FACTURE", "16%"], ["N° CHEQUE", "16%"],
                             ["ACCOMPTE", "16%"], ["MONTANT", "16%"]].map(c => AppComptabiliteJs.enteteCellule(c[0], c[1])).join("") + "</tr>"
    let corps = ""
    for (const l of lignes) {
        const r = l || {}
        corps += "<tr>" + AppComptabiliteJs.corpsCellule(r.date, "center") + AppComptabiliteJs.corpsCellule(r.motif, "left")
            + AppComptabiliteJs.corpsCellule(r.num_facture, "center") + AppComptabiliteJs.corpsCellule(r.num_cheque, "center")
            + AppComptabiliteJs.corpsCellule(r.accompte, "center") + AppComptabiliteJs.corpsCellule(r.montant, "center") + "</tr>"
    }
    corps += "<tr><td colspan=\"5\" style=\"" + AppComptabiliteJs.styleCellule + "vertical-align:middle; text-align:center;\">TOTAL</td>"
        + "<td style=\"" + AppComptabiliteJs.styleCellule + "vertical-align:middle; text-align:center; font-size: 14px; \">"
        + Impression.echapper(total) + "</td></tr>"
    return AppComptabiliteJs.pageImprimee(ecole, titre(titreSaisi), entete, corps)
}

function parametres(titreSaisi, urlimg) {
    return Impression.parametres("compta_depense", titre(titreSaisi), urlimg,
                                 { "format": "Pdf", "orientation": "Landscape", "w": 1100, "h": 793,
                                   "pageSize": "A4", "margins": [10, 10, 10, 10] })
}

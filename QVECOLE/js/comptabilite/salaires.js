.pragma library

.import "../impression.js" as Impression
.import "appComptabilite.js" as AppComptabiliteJs
.import "../valeurs.js" as Valeurs

// The salary grid's rules: the 21 pay items of a line, what an edited cell recomputes (the
// line's gross, total retention and net, and the footer totals), the lines waiting to be saved,
// what a save sends, the typed month and the printed pay sheet.

// --- Columns ---

// Column order of a line: key, grid caption, print caption and print width.
const colonnes = [
    ["nbr_part", "NOMBRE DE PART", "NBR DE PART", "3%"],
    ["salaire_de_base", "SALAIRE DE BASE", "SALAIRE DE BASE", "5%"],
    ["sursalaire", "SURSALAIRE", "SURSALAIRE", "5%"],
    ["salaire", "SALAIRE", "SALAIRE", "5%"],
    ["autre_indemnite", "AUTRE INDEMNITE", "AUTRE INDEMNITE", "4%"],
    ["gratification", "GRATIFICATION", "GRATIFICATION", "4%"],
    ["acoo", "ACOO", "ACOO", "4%"],
    ["preavis_non_respecte", "PREAVIS NON RESPECTE", "PREAVIS NON RESPECTE", "4%"],
    ["categorie", "CATEGORIE", "CATEGORIE", "3%"],
    ["saliare_brut", "SALAIRE BRUT", "SALAIRE BRUT", "5%"],
    ["is", "IS", "IS", "4%"],
    ["cn", "CN", "CN", "4%"],
    ["igr", "IGR", "IGR", "4%"],
    ["cnps", "CNPS", "CNPS", "4%"],
    ["total_retenue", "TOTAL RETENUE", "TOTAL RETENUE", "5%"],
    ["transport", "TRANSPORT", "TRANSPORT", "4%"],
    ["retenue_cmu", "RETENUE CMU", "RETENUE CMU", "4%"],
    ["retenue_absence", "RETENUE ABSENCE", "RETENUE ABSENCE", "4%"],
    ["prime_assidute", "PRIME D'ASSIDUTE", "PRIME ASSIDUITE", "4%"],
    ["rembourssement_pret_personel", "REMBOURSSEMENT PRET PERSONEL", "REMBOURSSEMENT PRET PERSONNEL", "4%"],
    ["salaire_net", "SALAIRE NET", "SALAIRE NET", "5%"]
]

const cles = colonnes.map(c => c[0])
const nombreColonnes = colonnes.length

// The grid's captions: one per column, and "TOTAL" after the last, which has no column.
const entetes = colonnes.map(c => c[1]).concat(["TOTAL"])

const BRUT = 9
const RETENUE = 14
const NET = 20
// Columns summed into the gross and into the total retention.
const colonnesBrut = [1, 2, 3, 4, 5, 6, 7]
const colonnesRetenue = [10, 11, 12, 13]
// Columns the net is made of, in the order calculSalaireNet takes them after gross and retention.
const colonnesNet = [16, 17, 19, 15, 18]

// Amount columns: every column but NOMBRE DE PART and CATEGORIE.
function estMontant(colonne) {
    return colonne >= 1 && colonne < nombreColonnes && colonne !== 8
}

// --- Amounts ---

// An amount cell as a number: empty counts as 0; anything but a whole number (or a decimal
// number, as a server may write one) is not a number.
function montant(valeur) {
    if (typeof valeur === "number")
        return valeur
    const t = Valeurs.texte(valeur).trim()
    if (t === "")
        return 0
    return /^-?\d+(\.\d+)?$/.test(t) ? Number(t) : NaN
}

// A computed value as the cell shows it: the number's plain text.
function ecrire(nombre) {
    return String(nombre)
}

function calculSalaireNet(salaireBrute, totalRetenu, retenuCMU, retenuAbsence, rembourssement, transport, primeAssidute) {
    return salaireBrute - totalRetenu - retenuCMU - retenuAbsence - rembourssement + transport + primeAssidute
}

function somme(ligne, indexes) {
    return indexes.reduce((s, c) => s + montant(ligne[cles[c]]), 0)
}

function netDe(ligne) {
    return calculSalaireNet(montant(ligne[cles[BRUT]]), montant(ligne[cles[RETENUE]]),
                            ...colonnesNet.map(c => montant(ligne[cles[c]])))
}

function sommeColonne(lignes, colonne) {
    return lignes.reduce((s, l) => s + montant(l[cles[colonne]]), 0)
}

// What an edited cell changes. `ligne` is the line as the grid holds it after the edit,
// `lignes` every line (the edited one as it stands after the edit), `pied` the footer texts.
// Returns the cells of the line to write ({ colonne: text }) and the new footer, or a null
// footer when the edit changes no total. The edited column's total is its sum over the lines:
// the old total plus the change, as long as they agreed, and right also when a cell is emptied
// (empty counts as 0, while the change of whole numbers counts nothing for it).
function recalculer(ligne, lignes, pied, colonne) {
    const cellules = {}
    let touches = []
    if (colonne >= 1 && colonne <= 7) {
        cellules[BRUT] = ecrire(somme(ligne, colonnesBrut))
        touches = [BRUT, NET]
    } else if (colonne >= 10 && colonne <= 13) {
        cellules[RETENUE] = ecrire(somme(ligne, colonnesRetenue))
        touches = [RETENUE, NET]
    } else if (colonne >= 15 && colonne <= 19) {
        touches = [NET]
    } else {
        return { "cellules": cellules, "pied": null }
    }
    const apres = Object.assign({}, ligne)
    for (const c in cellules)
        apres[cles[c]] = cellules[c]
    cellules[NET] = ecrire(netDe(apres))
    apres[cles[NET]] = cellules[NET]

    const nouveau = piedComplet(pied)
    const toutes = lignes.map(l => l === ligne ? apres : l)
    for (const c of [colonne].concat(touches))
        nouveau[c] = ecrire(sommeColonne(toutes, c))
    return { "cellules": cellules, "pied": nouveau }
}

// A footer of one text per column, whatever the server sent.
function piedComplet(pied) {
    const p = []
    for (let i = 0; i < nombreColonnes; ++i)
        p.push(pied && pied[i] !== undefined && pied[i] !== null ? Valeurs.texte(pied[i]) : "")
    return p
}

// The footer of an empty grid.
function piedVide() {
    const p = [""]
    for (let i = 1; i < nombreColonnes; ++i)
        p.push("0")
    return p
}

// --- Loaded lines ---

// A line as the grid holds it: every column's key present and as text (a table model wants the
// same type in a column on every line); the server's other keys stay as they came.
function ligneDe(source) {
    const l = source && typeof source === "object" && !Array.isArray(source) ? Object.assign({}, source) : {}
    for (const cle of cles)
        l[cle] = Valeurs.texte(l[cle])
    return l
}

// What a load reply gives the grid: lines, left header (one entry per line, the missing
// ones blank), footer, month.
function chargement(enveloppe) {
    const e = enveloppe || {}
    const lignes = (Array.isArray(e.message) ? e.message : []).map(ligneDe)
    const noms = Array.isArray(e.noms) ? e.noms : []
    const gauche = lignes.map((l, i) => {
        const n = noms[i] && typeof noms[i] === "object" ? noms[i] : {}
        return { "matricule": Valeurs.texte(n.matricule), "nom": Valeurs.texte(n.nom) }
    })
    return { "lignes": lignes, "noms": gauche, "pied": piedComplet(e.totaux), "mois": Valeurs.texte(e.mois) }
}

// --- Filters ---

// The filter list from the two fields: matricule first, empty fields left out.
function filtres(matricule, nom, majuscules) {
    const l = []
    const m = majuscules ? Valeurs.texte(matricule).toUpperCase() : Valeurs.texte(matricule)
    const n = majuscules ? Valeurs.texte(nom).toUpperCase() : Valeurs.texte(nom)
    if (m !== "")
        l.push({ "matricule": m })
    if (n !== "")
        l.push({ "nom": n })
    return l
}

// --- Lines to save ---

// The pending set after addOneEnr(row): each index once, in the order first edited; -1 empties it.
function ajouterEnr(ordre, row) {
    if (row === -1)
        return []
    const i = Number(row)
    if (!Number.isInteger(i) || i < 0 || ordre.indexOf(i) >= 0)
        return ordre.slice()
    return ordre.concat([i])
}

// The pending set as the map other documents read: the indexes as keys, values empty.
function carteEnr(ordre) {
    const m = {}
    for (const i of ordre)
        m[i] = ""
    return m
}

// The pending lines split into those that can go and those holding an amount that is not a
// number. `ligneA(i)` gives the grid's line at an index, `nomA(i)` its left-header entry.
function aEnvoyer(ordre, ligneA, nomA) {
    const envoi = []
    const indexes = []
    const refus = []
    for (const i of ordre) {
        const ligne = ligneA(i)
        if (!ligne)
            continue
        const mauvaises = []
        for (let c = 0; c < nombreColonnes; ++c)
            if (estMontant(c) && Number.isNaN(montant(ligne[cles[c]])))
                mauvaises.push(colonnes[c][1])
        if (mauvaises.length > 0) {
            const n = nomA(i) || {}
            refus.push({ "index": i, "nom": Valeurs.texte(n.nom), "matricule": Valeurs.texte(n.matricule), "colonnes": mauvaises })
        } else {
            envoi.push(ligne)
            indexes.push(i)
        }
    }
    return { "lignes": envoi, "indexes": indexes, "refus": refus }
}

// The message for lines kept back (names escaped: the box shows rich text).
function messageRefus(refus) {
    return "Montant non numérique : ligne non enregistrée.<br>" + refus.map(r =>
        Impression.echapper(r.nom) + (r.matricule !== "" ? " (" + Impression.echapper(r.matricule) + ")" : "")
        + " : " + r.colonnes.map(Impression.echapper).join(", ")).join("<br>")
}

// The save's fields, in order.
function champsEnr(lignes, mois, idEtablissement, anneeScolaire, storedb) {
    return [["salaires", JSON.stringify(lignes)], ["mois", Valeurs.texte(mois)], ["idEtablissement", Valeurs.texte(idEtablissement)],
            ["anneeScolaire", Valeurs.texte(anneeScolaire)], ["storedb", Valeurs.texte(storedb)]]
}

// The load's fields, in order.
function champsCharger(mois, filtre, idEtablissement, storedb) {
    const f = Array.isArray(filtre) && filtre.length > 0 ? JSON.stringify(filtre) : ""
    return [["params", Valeurs.texte(mois)], ["filtre", f], ["idEtablissement", Valeurs.texte(idEtablissement)], ["storedb", Valeurs.texte(storedb)]]
}

// --- The month field ---

// The month as typed, "MM/yyyy": digits only, "/" put in once two digits are typed. `avant` is
// the text before the edit, so that erasing the "/" does not bring it back at once.
function saisieMois(avant, apres) {
    const chiffres = Valeurs.texte(apres).replace(/[^0-9]/g, "").substring(0, 6)
    if (chiffres.length < 2)
        return chiffres
    if (chiffres.length === 2 && Valeurs.texte(apres).length < Valeurs.texte(avant).length)
        return chiffres
    return chiffres.substring(0, 2) + "/" + chiffres.substring(2)
}

// --- Print ---

const titreDefaut = "PAIE DE SALAIRE"

function titre(saisi) {
    const t = Valeurs.texte(saisi).toUpperCase()
    return t === "" ? titreDefaut : t
}

// A value as printed: amounts grouped by three digits; NOMBRE DE PART and CATEGORIE as they are.
function valeurImprimee(colonne, valeur, millier) {
    const t = Valeurs.texte(valeur)
    return colonne === 0 || colonne === 8 ? t : Valeurs.texte(millier(t))
}

// The pay sheet. `lignes` and `noms` in the grid's order, `pied` the footer as held,
// `millier` the grouping of Backend. A 6-px body and tables without a font size: 22 columns
// must fit a landscape page.
function page(ecole, titreSaisi, lignes, noms, pied, millier) {
    const entete = "<tr>" + AppComptabiliteJs.enteteCellule("NOM & PRENOM(S)", "12%")
        + colonnes.map(c => AppComptabiliteJs.enteteCellule(c[2], c[3])).join("") + "</tr>"
    let corps = ""
    lignes.forEach((l, i) => {
        const n = noms[i] || {}
        corps += "<tr>" + AppComptabiliteJs.corpsCellule(Impression.brut(Impression.echapper(n.nom) + "<br><span style=\"color:gray;\">"
                                                            + Impression.echapper(n.matricule) + "</span>"), "left")
        for (let c = 0; c < nombreColonnes; ++c)
            corps += AppComptabiliteJs.corpsCellule(valeurImprimee(c, l[cles[c]], millier), "center")
        corps += "</tr>"
    })
    corps += "<tr>" + AppComptabiliteJs.corpsCellule("TOTAL", "center") + piedComplet(pied).map(v => AppComptabiliteJs.corpsCellule(v, "center")).join("") + "</tr>"
    return AppComptabiliteJs.pageImprimee(ecole, titre(titreSaisi), entete, corps, { "corps": 6, "tableau": null })
}

function parametres(titreSaisi, urlimg) {
    return Impression.parametres("compta_salaire", titre(titreSaisi), urlimg,
                                 { "format": "Pdf", "orientation": "Landscape", "w": 1100, "h": 793,
                                   "pageSize": "A4", "margins": [6, 6, 6, 6] })
}

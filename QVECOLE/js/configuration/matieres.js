.pragma library

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// The subject catalogue: the list reply read into sections, the new-subject template, the
// checks and fields of a save and of a removal, and the printed list.

const titreNouvelles = "NOUVELLES MATIERES"
const groupes = ["", "SCIENCES", "LETTRES", "AUTRES"]
const champsObligatoire = "Champs obligatoire"
const coefficientIncorrect = "Coefficient incorrect"
const question = "<b>Souhaitez-vous supprimer cette matière</b>?"

function etablissementDe(e) {
    const r = Valeurs.estObjet(e) ? e : ({})
    return { "idEts": Valeurs.texte(r.idEts), "nom": Valeurs.texte(r.nom), "check": Valeurs.cocheSouple(r.check) }
}

// The position the server gave; -1 when it is not a whole number.
function indexDe(valeur) {
    if (valeur === null || valeur === undefined || Valeurs.texte(valeur).trim() === "")
        return -1
    const n = Number(valeur)
    return Number.isInteger(n) ? n : -1
}

// One subject with every value as the page shows it (numbers as text).
function matiere(m) {
    const r = Valeurs.estObjet(m) ? m : ({})
    return {
        "idMatiere_": Valeurs.texte(r.idMatiere_), "matiere": Valeurs.texte(r.matiere), "abrt": Valeurs.texte(r.abrt),
        "coef": Valeurs.texte(r.coef), "groupe": Valeurs.texte(r.groupe), "ordre": Valeurs.texte(r.ordre),
        "ecoles": Valeurs.liste(r.ecoles).map(etablissementDe), "index": indexDe(r.index), "cycle": Valeurs.texte(r.cycle)
    }
}

function section(s) {
    const r = Valeurs.estObjet(s) ? s : ({})
    return { "cycle": Valeurs.texte(r.cycle), "lstmatieres": Valeurs.liste(r.lstmatieres).map(matiere) }
}

// The sections of a list reply: under `matieres` when the establishments came along
// (`load`), else the message itself.
function sections(enveloppe, load) {
    const e = Valeurs.estObjet(enveloppe) ? enveloppe : ({})
    const message = e.message
    const brutes = load === true ? (Valeurs.estObjet(message) ? message.matieres : undefined) : message
    return Valeurs.liste(brutes).map(section)
}

// The cycle choices of a list reply, rows { niveau }.
function cycles(enveloppe) {
    const e = Valeurs.estObjet(enveloppe) ? enveloppe : ({})
    let brutes = e.cycles
    if (brutes === undefined && Valeurs.estObjet(e.message))
        brutes = e.message.cycles
    return Valeurs.liste(brutes).map(c => ({ "niveau": Valeurs.estObjet(c) ? Valeurs.texte(c.niveau) : Valeurs.texte(c) }))
}

// What "Nouveau" puts at the top of the list.
function modele() {
    return { "cycle": titreNouvelles, "lstmatieres": [{
        "idMatiere_": "", "matiere": "", "abrt": "", "coef": "1", "groupe": "", "ordre": "1",
        "ecoles": [], "index": 0, "cycle": "" }] }
}

// Whether a section's grid puts its only subject in the form at once (the template).
function atterrit(indexSection, lstmatieres) {
    const l = Valeurs.liste(lstmatieres)
    return indexSection === 0 && l.length === 1
           && (Valeurs.texte(l[0].matiere) === "" || Valeurs.texte(l[0].idMatiere_) === "")
}

// A coefficient: empty, or digits with at most one decimal point and digits after it.
function coefValide(t) {
    return /^([0-9]+(\.[0-9]+)?)?$/.test(Valeurs.texte(t))
}

// The indications of the form, first fault only in the order MATIERE, ABRT., COEF.:
// { ok, matiere, abrt, coef } (each "" or its text; null leaves that indication as it is).
function verifier(form) {
    const f = form || {}
    const r = { "ok": false, "matiere": null, "abrt": null, "coef": null }
    if (Valeurs.texte(f.matiere) === "") {
        r.matiere = champsObligatoire
        return r
    }
    r.matiere = ""
    if (Valeurs.texte(f.abrt) === "") {
        r.abrt = champsObligatoire
        return r
    }
    r.abrt = ""
    if (!coefValide(f.coef)) {
        r.coef = coefficientIncorrect
        return r
    }
    r.coef = ""
    r.ok = true
    return r
}

// The establishments a save names: every row of the subject's, else the current one alone.
function ecolesEnregistrement(lignes, defaultEts) {
    const l = Valeurs.liste(lignes).map(e => ({ "idEts": Valeurs.texte(e.idEts) }))
    return l.length > 0 ? l : [{ "idEts": Valeurs.texte(defaultEts) }]
}

// The establishments a removal names: the ticked rows of the subject loaded, in row order.
function ecolesSuppression(lignes) {
    return Valeurs.liste(lignes).filter(e => Valeurs.estObjet(e) && Valeurs.cocheSouple(e.check)).map(e => Valeurs.texte(e.idEts))
}

// The fields of a save, in the order the server reads them.
function champsEnregistrement(form, contexte) {
    const f = form || {}
    const c = contexte || {}
    return [["idMatiere", Valeurs.texte(f.idMatiere)], ["matiere", Valeurs.texte(f.matiere)], ["abreviation", Valeurs.texte(f.abrt)],
            ["coef", Valeurs.texte(f.coef)], ["groupe", Valeurs.texte(f.groupe)], ["numOrdre", Valeurs.texte(f.numOrdre)],
            ["ecoles", JSON.stringify(ecolesEnregistrement(f.ecoles, c.defaultEts))],
            ["index", Valeurs.texte(f.index)], ["cycle", Valeurs.texte(f.cycle)],
            ["anneeScolaire", Valeurs.texte(c.anneeScolaire)], ["storedb", Valeurs.texte(c.storedb)]]
}

function champsSuppression(capture, contexte) {
    const c = contexte || {}
    return [["idEtablissement", JSON.stringify(Valeurs.liste(capture.ecoles))], ["idMatiere", Valeurs.texte(capture.idMatiere)],
            ["anneeScolaire", Valeurs.texte(c.anneeScolaire)], ["storedb", Valeurs.texte(c.storedb)]]
}

// --- The printed list ---

const styleImpression = "body { font-size:12px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; font-size:10px; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

const styleCellule = "border:1px solid black; border-collapse: collapse; padding: 3px; "

function celluleEntete(t, largeur) {
    return "<td style=\"text-align:center; vertical-align:middle; width:" + largeur + ";\">"
           + Impression.echapper(t) + "</td>"
}

function ligneSection(cycle) {
    return "<tr><td colspan=\"4\" style=\"text-align:center; border:1px solid black; border-collapse:collapse; "
           + "padding:3px; background:#f4eeee; \">" + Impression.echapper(cycle) + "</td></tr>"
}

function ligneMatiere(m) {
    return "<tr>" + [m.matiere, m.abrt, m.coef, m.groupe].map(v =>
        "<td style=\"text-align:center; " + styleCellule + "\">" + Impression.echapper(v) + "</td>").join("") + "</tr>"
}

// The whole page: every section in list order, whatever the filter shows.
function page(ecole, lesSections) {
    let lignes = "<tr>" + celluleEntete("MATIERE", "35%") + celluleEntete("ABREVIATION", "15%")
                 + celluleEntete("COEF", "25%") + celluleEntete("GROUPE", "25%") + "</tr>"
    for (const s of Valeurs.liste(lesSections).map(section)) {
        lignes += ligneSection(s.cycle)
        for (const m of s.lstmatieres)
            lignes += ligneMatiere(m)
    }
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
           + "<style>" + styleImpression + "</style></head><body>"
           + Impression.entete(ecole)
           + "<h2 style=\"text-align:center;\">LISTE DES MATIERES</h2><br>"
           + "<table style=\"width:100%;\">" + lignes + "</table></body></html>"
}

function parametres(logo) {
    return Impression.parametres("cfg_matiere", "LISTE DES MATIERES", logo, {
        "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4",
        "margins": [10, 10, 10, 10] })
}

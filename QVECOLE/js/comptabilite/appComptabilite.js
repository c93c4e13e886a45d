.pragma library

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// The accounting work area: its page menu, its filter dispatcher and the print page that every
// print of the area shares.

// The menu in its order; the last entry only fills the bar and is never chosen.
const PAGES = ["Scolarité", "Salaire", "Statistiques", "Dépenses"]
const FILLER = "."
const LARGEUR_ENTREE = 180

function entreesMenu() {
    return PAGES.concat([FILLER]).map(t => ({ "item_": t }))
}

function estFiller(item_) {
    return Valeurs.texte(item_) === FILLER
}

function indexPage(libelle) {
    return PAGES.indexOf(Valeurs.texte(libelle))
}

// An entry is 180 px wide; the filler takes what the four others leave.
function largeurEntree(item_, largeurMenu) {
    return estFiller(item_) ? Math.max(0, largeurMenu - LARGEUR_ENTREE * PAGES.length) : LARGEUR_ENTREE
}

// What a click on an entry reloads: "Dépenses" and "Salaire" reload at every click, also on the
// entry already shown; the two others load nothing.
function chargementApresClic(libelle) {
    switch (Valeurs.texte(libelle)) {
    case "Dépenses": return "depenses"
    case "Salaire": return "salaire"
    default: return ""
    }
}

// What the filter timer reloads for the page shown.
function chargementFiltre(libelle) {
    switch (Valeurs.texte(libelle)) {
    case "Scolarité": return "eleves"
    case "Dépenses": return "depenses"
    default: return ""
    }
}

// The drawer: 90 % of the area on the pupil page; 400 px on the expense page, or 90 % of the
// area when that is narrower.
function largeurTiroir(page, largeurZone) {
    const quatreVingtDix = largeurZone * 0.9
    if (page === 1)
        return quatreVingtDix <= 400 ? quatreVingtDix : 400
    return quatreVingtDix
}

function titreTiroir(page) {
    return page === 1 ? "DEPENSE(S)" : "PAIEMENT"
}

// --- The print page of the area ---

// `tailles`: { corps (px, default 12), tableau (px, or null for none; default 10) }. The
// salary grid prints with a 6-px body and tables without a font size.
function styles(tailles) {
    const t = tailles || {}
    const corps = t.corps === undefined ? 12 : t.corps
    const tableau = t.tableau === undefined ? 10 : t.tableau
    const taille = tableau === null ? "" : " font-size:" + tableau + "px;"
    return "body { font-size:" + corps + "px; }"
        + "table, th, td { border: 1px solid black; border-collapse:collapse;" + taille + " }"
        + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black;"
        + taille + " }"
        + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
        + "td { padding: 3px; }"
}

// A header cell of the area's prints: class "myTH", grey, centred both ways.
function enteteCellule(texteEntete, largeur, colspan) {
    return "<th class=\"myTH\"" + (colspan > 1 ? " colspan=\"" + colspan + "\"" : "")
        + " style=\"background:#dcdcdc; text-align:center; vertical-align:middle;"
        + (largeur ? " width:" + largeur + ";" : "") + "\">" + Impression.echapper(texteEntete) + "</th>"
}

const styleCellule = "border:1px solid black; border-collapse: collapse; padding: 3px; "

// A body cell: `contenu` is escaped text, or HTML marked by Impression.brut.
function corpsCellule(contenu, alignement) {
    return "<td style=\"" + styleCellule + "vertical-align:middle;"
        + (alignement ? " text-align:" + alignement + ";" : "") + "\">" + Impression.echapper(contenu) + "</td>"
}

// The whole page: the establishment's heading, the title, one table (rows composed with the
// two cell helpers above).
function pageImprimee(ecole, titre, lignesEntete, lignesCorps, tailles) {
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styles(tailles) + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2 style=\"text-align:center;\">" + Impression.echapper(titre) + "</h2><br>"
        + "<table width=\"100%\">" + Valeurs.texte(lignesEntete) + Valeurs.texte(lignesCorps) + "</table>"
        + "</body></html>"
}

// --- The pupil fee list ---

// `ctx`: the frame's context { E: establishment, A: school year, S: storedb }.
function champsClasses(ctx) {
    const c = ctx || {}
    return [["anneeScolaire", Valeurs.texte(c.A)], ["idEtablissement", Valeurs.texte(c.E)], ["storedb", Valeurs.texte(c.S)]]
}

function champsEleves(vParams, idElv, ctx) {
    const c = ctx || {}
    const avecFiltre = Array.isArray(vParams) && vParams.length > 0
    return [["params", avecFiltre ? JSON.stringify(vParams) : ""], ["eleve", Valeurs.texte(idElv)],
            ["anneeScolaire", Valeurs.texte(c.A)], ["idEtablissement", Valeurs.texte(c.E)], ["storedb", Valeurs.texte(c.S)]]
}

function champsSuppression(idEleve, ctx) {
    const c = ctx || {}
    return [["id_eleve", Valeurs.texte(idEleve)], ["idEtablissement", Valeurs.texte(c.E)], ["anneeScolaire", Valeurs.texte(c.A)],
            ["storedb", Valeurs.texte(c.S)]]
}

// The count a list piece gives, or the one shown when the piece has none (absent, "", 0).
function compteApres(morceau, actuel) {
    const n = morceau && typeof morceau === "object" ? morceau.nbr_inscrits : undefined
    const t = Valeurs.texte(n).trim()
    return t === "" || t === "0" ? Valeurs.texte(actuel) : t
}

function texteInscrits(nombre) {
    return Valeurs.texte(nombre) + " INSCRITS"
}

// "Suppimer" shows for exactly this account type (the server decides what it allows).
function suppressionPermise(typeCompte) {
    return Valeurs.texte(typeCompte) === "ADMINISTRATEUR"
}

// The two replacements of the server's recap in the fee list print, in this order.
const remplacementsRecap = [
    { "old": "margin-bottom:5px;", "new": "margin-bottom:2px;" },
    { "old": "style=\"font-weight:600;\"", "new": "style=\"font-weight:600; font-size:11px;\"" }
]

// The fee list print: `lignes` the rows shown, in the order shown; `recapDe(ligne)` gives the
// row's recap HTML with the replacements made (the page passes Field.replaceIn). Names, class
// and registration number are escaped; the recap is the server's HTML, reduced to formatting.
function pageScolarite(ecole, titre, compte, lignes, recapDe) {
    const entete = "<tr>" + enteteCellule(texteInscrits(compte), "", 3) + "</tr>"
        + "<tr>" + enteteCellule("NOM & PRENOM(S)", "25%") + enteteCellule("CLASSE", "15%")
        + enteteCellule("RECAP PAIEMENT (FCFA)", "60%") + "</tr>"
    let corps = ""
    for (const l of lignes) {
        const nom = Impression.echapper(Valeurs.texte(l.nom) + " " + Valeurs.texte(l.prenom)) + "<br><small>"
            + Impression.echapper(l.matricule) + "</small>"
        corps += "<tr style=\"break-inside:avoid;\">" + corpsCellule(Impression.brut(nom), "left")
            + corpsCellule(l.classe, "center") + corpsCellule(Impression.riche(recapDe(l)), "") + "</tr>"
    }
    return pageImprimee(ecole, titre, entete, corps, { "corps": 12, "tableau": 10 })
}

function titreScolarite(anneeScolaire) {
    return "RECAP SCOLARITE " + Valeurs.texte(anneeScolaire)
}

function parametresScolarite(titre, urlimg) {
    return Impression.parametres("compta_scolarite", titre, urlimg, {
        "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
    })
}

.pragma library

.import "../session.js" as Session

.import "../impression.js" as Impression
.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs

// The teacher list: its columns, its list request, its printed page.

const titre = "LISTE DES ENSEIGNANTS"

// The state filter's choices: every state first.
const etats = [{ "option": "" }, { "option": "ACTIF" }, { "option": "INACTIF" }]

const colonnes = [
    { "nom": "nom", "texte": "NOM & PRENOM(S)", "min": 300, "max": 0.25, "order": false },
    { "nom": "mat", "texte": "MATRICULE", "min": 120, "max": 0.15, "order": false },
    { "nom": "etat", "texte": "ETAT", "min": 120, "max": 0.10, "order": false },
    { "nom": "mati", "texte": "CLASSE & MATIERE", "min": 225, "max": 0.50, "order": false }
]

// The current school year's id and the user's id, as the session holds them.
function anneeScolaire(cadre) {
    return Session.anneeScolaire(cadre)
}

function idUtilisateur(cadre) {
    return Session.idUtilisateur(cadre)
}

// The fields of "quorvin/appEducateurEnseignants", in the order the server reads them.
function champsListe(vParams, form, etat, cadre) {
    return [["idClasse", Valeurs.texte(vParams)], ["form", Valeurs.texte(form)], ["anneeScolaire", anneeScolaire(cadre)],
            ["idEtablissement", Valeurs.texte(cadre.defaultEts)], ["etat", Valeurs.texte(etat)], ["idUser", idUtilisateur(cadre)],
            ["storedb", Valeurs.texte(cadre.storedb)]]
}

const styles = "body { font-size:10px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black;  font-size:10px; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

const entetes = [["25%", "NOM & PRENOM(S)"], ["15%", "MATRICULE"], ["10%", "ETAT"], ["50%", "CLASSE ET MATIERE"]]

const styleCellule = "border:1px solid black; border-collapse:collapse; padding:3px; "

function cellule(contenu, centre) {
    return "<td valign=\"middle\"" + (centre ? " align=\"center\"" : "") + " style=\"" + styleCellule + "\">"
        + contenu + "</td>"
}

// Every row given, in the order given. Names are escaped; `classe_matieres` is the server's own
// markup, reduced to formatting.
function pageImprimee(ecole, enseignants) {
    let lignes = "<tr>" + entetes.map(c => "<td align=\"center\" valign=\"middle\" width=\"" + c[0] + "\">"
                                      + Impression.echapper(c[1]) + "</td>").join("") + "</tr>"
    for (const ligne of enseignants) {
        const e = ligne || {}
        lignes += "<tr>" + cellule(Impression.echapper(Valeurs.texte(e.nom) + " " + Valeurs.texte(e.prenoms)), false)
            + cellule(Impression.echapper(e.matricule), true) + cellule(Impression.echapper(e.etat), true)
            + cellule(TexteRiche.reduire(e.classe_matieres), false) + "</tr>"
    }
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styles + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2><center>" + titre + "</center></h2><br>"
        + "<table width=\"100%\">" + lignes + "</table>"
        + "</body></html>"
}

function parametresImpression(urlimg) {
    return Impression.parametres("educateur_lsesg", titre, urlimg, {
        "format": "Native", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4", "margins": [10, 10, 10, 10]
    })
}

// The record of a getEnseignant reply worth opening, with the row's classes and subjects as
// `rows`; null when it names no teacher.
function enseignantLu(message, classeMatieres) {
    if (message === null || typeof message !== "object" || Array.isArray(message))
        return null
    if (Valeurs.texte(message.idEnseignant) === "")
        return null
    const r = Object.assign({}, message)
    r.rows = Valeurs.texte(classeMatieres)
    return r
}

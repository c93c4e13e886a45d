.pragma library

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// The staff list: its columns, its list request and its printed page.

const titre = "LISTE DU PERSONNE ADMINISTARTIF"

// The contract types, in the order the form offers them.
const typesContrat = ["", "STAGE", "CONTRACTUEL", "CDD", "CDI"]

// No column offers sorting: the server gives the rows in the order the list keeps.
const colonnes = [
    { "nom": "mat", "texte": "MATRICULE", "min": 100, "max": 0.15, "order": false },
    { "nom": "nom", "texte": "NOM & PRENOM(S)", "min": 200, "max": 0.26, "order": false },
    { "nom": "fct", "texte": "FONCTION", "min": 200, "max": 0.18, "order": false },
    { "nom": "tel", "texte": "TEL", "min": 100, "max": 0.15, "order": false },
    { "nom": "ctt", "texte": "TYPE CONTRAT", "min": 100, "max": 0.15, "order": false },
    { "nom": "etat", "texte": "ETAT", "min": 100, "max": 0.11, "order": false }
]

// The fields of "quorvin/lstEmployes": the filter goes as JSON text unless it is empty.
function champsListe(params, idEtablissement, storedb) {
    const vide = params === undefined || params === null || params === ""
    return [["params", vide ? "" : JSON.stringify(params)], ["idEtablissement", Valeurs.texte(idEtablissement)],
            ["storedb", Valeurs.texte(storedb)]]
}

// What the printed list shows of a member, in column order.
function cellulesImprimees(employe) {
    const e = employe || {}
    return [Valeurs.texte(e.matricule), Valeurs.texte(e.nom) + " " + Valeurs.texte(e.prenom), Valeurs.texte(e.fonction), Valeurs.texte(e.tel),
            Valeurs.texte(e.type_contrat), Valeurs.texte(e.etat)]
}

const styleCellule = "border:1px solid black; border-collapse: collapse; padding: 3px; "

const styles = "body { font-size:12px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; font-size:10px; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

const entetes = [["12%", "MATRICULE"], ["30%", "NOM ET PRENOM(S)"], ["20%", "FONCTION"], ["14%", "TEL"],
                 ["12%", "TYPE CONTRAT"], ["12%", "ETAT"]]

// The page of the printed list: the establishment's letterhead, the title, then one line per
// member given, in the order given (the rows the table shows). Every value is escaped.
function pageImprimee(ecole, employes) {
    let lignes = "<tr>" + entetes.map(c => "<td align=\"center\" valign=\"middle\" width=\"" + c[0] + "\">"
                                      + Impression.echapper(c[1]) + "</td>").join("") + "</tr>"
    for (const employe of employes) {
        lignes += "<tr>" + cellulesImprimees(employe).map(v => "<td align=\"center\" valign=\"middle\" style=\""
                                                          + styleCellule + "\">" + Impression.echapper(v) + "</td>").join("")
            + "</tr>"
    }
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styles + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2><center>" + Impression.echapper(titre) + "</center></h2><br>"
        + "<table width=\"100%\">" + lignes + "</table>"
        + "</body></html>"
}

// The page parameters of the printed list.
function parametresImpression(urlimg) {
    return Impression.parametres("personnel", titre, urlimg, {
        "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
    })
}

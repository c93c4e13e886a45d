.pragma library

.import "../impression.js" as Impression

// The page every print of the accounting area is composed on: the establishment's block, the
// title, one table. Only the font sizes differ between prints.

function texte(valeur) {
    return valeur === undefined || valeur === null ? "" : String(valeur)
}

// Body 12 px, tables 10 px: the lists. The pay sheet is far wider: 6 px body, tables unsized.
const policesListe = { "corps": 12, "tableau": 10 }
const policesSalaire = { "corps": 6, "tableau": 0 }

function style(polices) {
    const t = polices.tableau > 0 ? " font-size:" + polices.tableau + "px;" : ""
    return "body { font-size:" + polices.corps + "px; }"
        + " table, th, td { border: 1px solid black; border-collapse:collapse;" + t + " }"
        + " .sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black;" + t + " }"
        + " th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
        + " td { padding: 3px; }"
}

// `lignesTableau` is HTML composed by the caller from the composer's cells (values escaped).
function page(ecole, titre, lignesTableau, polices) {
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style>" + style(polices || policesListe) + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2 style=\"text-align:center;\">" + Impression.echapper(titre) + "</h2><br>"
        + "<table style=\"width:100%;\">" + texte(lignesTableau) + "</table>"
        + "</body></html>"
}

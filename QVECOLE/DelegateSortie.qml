import QtQuick

// A row of the table of the tab "Sortie".
LigneStock {
    cles: ["date", "article", "quantite", "motif", "description"]
}

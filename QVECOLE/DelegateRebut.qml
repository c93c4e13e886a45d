import QtQuick

// A row of the table of the tab "Rebut".
LigneStock {
    cles: ["date", "article", "quantite", "motif", "description"]
}

import QtQuick

// A row of the table of the tab "En stock".
LigneStock {
    cles: ["date", "article", "quantite", "description"]
}

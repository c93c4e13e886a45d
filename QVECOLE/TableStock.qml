import QtQuick
import QtQml.Models
import QVECOLE
import "js/stock/stocke.js" as Stock

// A table of the stock page. Its rows are the tab's list, in list order; the header's filter
// texts narrow what is shown without touching the list: a filter model between the list and
// the view shows the rows that pass, so hidden rows cost nothing to scroll past. Indexes that
// the rows' gestures carry, and `ligneSource`, count rows of the list; `currentIndex` counts
// rows as shown, and follows the current row of the list through every filter.
MyTable {
    id: tableau

    // "enstock", "sortie" or "rebut".
    property string nomListe: "enstock"
    property ListModel lignes: null
    property Component ligne: null
    // The rows as text, in list order, as the filters read them.
    property var donnees: []
    // The runs of list rows shown: [[first, count], ...].
    property var plages: []
    // The current row in list terms; -1 for none.
    property int ligneSource: -1
    property bool synchro_: false
    readonly property var colonnes: {
        const c = []
        for (let i = 0; i < headermodel.count; ++i)
            c.push({ "min": headermodel.get(i).min, "max": headermodel.get(i).max })
        return c
    }
    readonly property var mesure: Stock.largeurs(colonnes, width)
    readonly property var filtres: headerItem ? (headerItem as EnteteStock).filtres : ({})

    function largeurColonne(i) {
        const l = mesure.largeurs[i]
        return l === undefined ? 0 : l
    }

    // Empties the list and fills it with the rows (text records), in order.
    function remplacer(rows) {
        donnees = rows.slice()
        vue.model = null
        lignes.clear()
        ui_index.addDatasRow(lignes, rows)
        vue.model = lignes
        filtrer()
    }

    // Shows the rows that pass the header's filters; the current row stays the same row.
    function filtrer() {
        const p = Stock.plages(donnees, filtres, nomListe)
        const n = vue.items.count
        synchro_ = true
        if (n > 0)
            vue.items.removeGroups(0, n, "montres")
        for (const r of p)
            vue.items.addGroups(r[0], r[1], "montres")
        plages = p
        currentIndex = vueDe(ligneSource)
        synchro_ = false
    }

    // The shown position of a list row, -1 when it is hidden.
    function vueDe(source) {
        if (source < 0)
            return -1
        let avant = 0
        for (const r of plages) {
            if (source < r[0])
                return -1
            if (source < r[0] + r[1])
                return avant + source - r[0]
            avant += r[1]
        }
        return -1
    }

    // The list row shown at that position, -1 for none.
    function sourceDe(position) {
        if (position < 0)
            return -1
        let reste = position
        for (const r of plages) {
            if (reste < r[1])
                return r[0] + reste
            reste -= r[1]
        }
        return -1
    }

    // Makes a list row current.
    function choisir(source) {
        synchro_ = true
        ligneSource = source
        currentIndex = vueDe(source)
        synchro_ = false
    }

    headercolor: "#23a8f2"
    contentWidth: mesure.contenu
    currentIndex: -1
    hideHeader: false
    model: DelegateModel {
        id: vue

        model: tableau.lignes
        delegate: tableau.ligne
        groups: [DelegateModelGroup { name: "montres"; includeByDefault: true }]
        filterOnGroup: "montres"
    }
    header: EnteteStock { table: tableau }
    footer: null
    onFiltresChanged: filtrer()
    onCurrentIndexChanged: {
        if (!synchro_)
            ligneSource = sourceDe(currentIndex)
    }
    onVisibleChanged: opacity = visible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }
}

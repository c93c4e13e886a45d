import QtQuick
import QVECOLE
import "js/stock/stocke.js" as StockeJs

// A table of the stock page. Its rows are the tab's list, in list order (each with `source`,
// its place in the list); the header's filter texts narrow what is shown without touching the
// list: while a filter hides rows, the view shows a second list model holding the rows that
// pass, so hidden rows cost nothing to lay out or scroll past. Indexes that the rows' gestures carry, and
// `ligneSource`, count rows of the tab's list; `currentIndex` counts rows as shown, and follows
// the current row of the list through every filter.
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
    // The vertical scroll bar's room is left to it, so that no last column lies under the bar.
    // The gaps between cells are at least one screen pixel, or a line can fall between two.
    readonly property var mesure: StockeJs.largeurs(colonnes, width - largeurBarre, AppStyle.trait)
    readonly property var filtres: headerItem ? (headerItem as EnteteStock).filtres : ({})
    // The rows that pass while a filter hides some, in two lists taken in turn (see filtrer).
    property ListModel montres: ListModel {}
    property ListModel montresSuivants: ListModel {}

    function largeurColonne(i) {
        const l = mesure.largeurs[i]
        return l === undefined ? 0 : l
    }

    // Empties the list and fills it with the rows (text records with their `source`), in
    // order, in one insertion.
    function remplacer(rows) {
        donnees = rows.slice()
        // The view lets go of the list before it is emptied (see filtrer); filtrer gives the
        // view its list again.
        if (model === lignes) {
            synchro_ = true
            model = null
            synchro_ = false
        }
        lignes.clear()
        lignes.append(rows)
        plages = null
        filtrer()
    }

    // Shows the rows that pass the header's filters; the current row stays the same row.
    // Without a filter the view shows the tab's list itself.
    function filtrer() {
        const p = StockeJs.plages(donnees, filtres, nomListe)
        if (plages !== null && JSON.stringify(p) === JSON.stringify(plages))
            return
        // A new model or current row gives the keyboard to the current row (the view is a focus
        // scope): the filter field being typed in takes it back, so that every key reaches it.
        const saisie = champDeLEntete(tableau.Window.activeFocusItem)
        synchro_ = true
        const tout = p.length === 0 ? donnees.length === 0 : p.length === 1 && p[0][1] === donnees.length
        // A list changes only while the view does not show it. The view builds the rows below
        // the visible ones ahead, one at a time and between frames; a list that shrank under
        // it while it built one has the view cancel that row by its old place when it next
        // changes lists, past the list's end (Qt then warns "DelegateModel::cancel: index out
        // range"). So the rows that pass go into the list not shown, the view takes it, and
        // only then is the list it left emptied.
        let liste = lignes
        if (!tout) {
            liste = model === montres ? montresSuivants : montres
            const shown = []
            for (const r of p) {
                for (let i = r[0]; i < r[0] + r[1]; ++i)
                    shown.push(donnees[i])
            }
            liste.clear()
            liste.append(shown)
        }
        model = liste
        for (const quittee of [montres, montresSuivants]) {
            if (quittee !== liste)
                quittee.clear()
        }
        plages = p
        currentIndex = vueDe(ligneSource)
        synchro_ = false
        if (saisie && !saisie.activeFocus)
            saisie.forceActiveFocus()
    }

    // The item when it lies in the header (a filter field), else null.
    function champDeLEntete(item) {
        for (let i = item; i; i = i.parent) {
            if (i === headerItem)
                return item
        }
        return null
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
    model: lignes
    delegate: ligne
    // qmllint disable unqualified
    // This document's own ids, from a delegate that other documents make.
    header: EnteteStock { table: tableau }
    // qmllint enable unqualified
    footer: null
    onFiltresChanged: filtrer()
    onCurrentIndexChanged: {
        if (!synchro_)
            ligneSource = sourceDe(currentIndex)
    }
    onVisibleChanged: opacity = visible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }

    // The header gets its filter row after the rows were placed under its first height: put
    // the first row back under the whole header, or the header hides it.
    Connections {
        target: tableau.headerItem
        function onHeightChanged() {
            if (tableau.atYBeginning || tableau.contentY < 0)
                tableau.positionViewAtBeginning()
        }
    }
}

import QtQuick

// The rows a list view shows, handed to it so that it never waits on a row the list has lost.
// A view makes rows asynchronously: inside a form that is itself still being made, and past its
// edge at any time. When rows leave the list while one of them is being made, the view keeps
// waiting for it by its old place and later cancels it there, past the list's end
// ("DelegateModel::cancel: index out range" as a reload emptied a pupil's files, or when the
// form went). So the view lets go of the list before any row leaves, while that row still stands
// where the view asked for it, and takes the list again once the rows are gone, on the row it
// stood on. It gets the list only once this is complete, so that no row leaves unseen while the
// rest of the box is still being made.
QtObject {
    id: lignes

    // The list, and the view that shows it (its `model` bound to `modele`).
    property ListModel source: null
    property ListView vue: null
    // An empty list is not given either: a view given an empty list takes that as told to stand
    // on no row, and stays there when rows come.
    readonly property ListModel modele: pret_ && !lache_ && source !== null && source.count > 0 ? source : null

    property bool pret_: false
    property bool lache_: false
    // The view's current row once the rows are gone (-1: none).
    property int courant_: -1

    property Connections suivi_: Connections {
        target: lignes.source

        function onRowsAboutToBeRemoved(parent, first, last) {
            const courant = lignes.vue ? lignes.vue.currentIndex : -1
            lignes.courant_ = courant > last ? courant - (last - first + 1) : Math.min(courant, first)
            lignes.lache_ = true
        }
        // Taken again once the list has told everyone of the removal: taken while it still
        // tells, the view would count the rows that left twice.
        function onCountChanged() {
            if (!lignes.lache_)
                return
            lignes.lache_ = false
            if (lignes.vue && lignes.source.count > 0)
                lignes.vue.currentIndex = Math.min(lignes.courant_, lignes.source.count - 1)
        }
    }

    Component.onCompleted: pret_ = true
}

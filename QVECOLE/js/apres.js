.pragma library

// "Once the event being handled is done", one way for every page: a click acted upon after the
// field being edited has finished, after the menu clicked has closed, after the press has gone
// through every handler.
//
// Every step asked for runs, in the order asked. Qt.callLater alone does not promise that: a
// function queued again before the event loop comes back runs only once, at the place of its
// last call, and a page may count on each of its calls (two saves asked in one event). A step
// that fails does not keep the others from running; the first failure is reported after them.

let etapes = []

// Runs etape() once the current event has been handled, unless `garde` (the object the step
// acts on: a page, a table, a drawer) has been destroyed by then. A page closed in the same
// event leaves its steps behind, and a compiled function of a destroyed document must never
// run: in Qt 6.4 it reads its ids through a context that is gone and the program crashes.
function plusTard(etape, garde) {
    if (garde === undefined || garde === null)
        throw new Error("Apres.plusTard: the object the step acts on is missing")
    etapes.push({ "etape": etape, "garde": garde })
    // One turn of the event loop for all the steps asked before it comes.
    if (etapes.length === 1)
        Qt.callLater(lancer)
}

// Steps asked for while these run wait for the next turn.
function lancer() {
    const aLancer = etapes
    etapes = []
    let echec = null
    for (const e of aLancer) {
        if (detruit(e.garde))
            continue
        try {
            e.etape()
        } catch (e) {
            if (echec === null)
                echec = e
        }
    }
    if (echec !== null)
        throw echec
}

// A destroyed object keeps its script wrapper, whose properties then read undefined; a live
// one always has a string objectName.
function detruit(objet) {
    return typeof objet.objectName !== "string"
}

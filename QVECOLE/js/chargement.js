.pragma library

.import QtQuick as QQ

// Finishes at once what an asynchronous Loader is still making, before the loader is given
// another document, emptied or destroyed. Dropped half-way, a creation can stay counted by the
// engine for good: a control (a combo box, for one) whose background or indicator a binding
// read before the control was complete never ends its creation. While such a count stays, the
// engine holds back every later binding error of a creation instead of printing it, and it
// names the count when the program ends. Making the rest of one document costs less than that.
// True when there was something to finish (the loader's `asynchronous` was then written).
function achever(chargeur) {
    if (!chargeur || chargeur.status !== QQ.Loader.Loading || !chargeur.asynchronous)
        return false
    // Switched off while it loads, a loader completes the creation there and then.
    chargeur.asynchronous = false
    chargeur.asynchronous = true
    return true
}

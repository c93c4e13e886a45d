.pragma library

// Keys that the screens react to, read from Qt's key codes: native scan codes differ from one
// platform and keyboard to another.

function estEntree(ev) {
    return ev.key === Qt.Key_Return || ev.key === Qt.Key_Enter
}

function estEspace(ev) {
    return ev.key === Qt.Key_Space
}

function estEffacement(ev) {
    return ev.key === Qt.Key_Backspace
}

// The minus of the numeric keypad, which telephone fields let through untouched.
function estMoinsPaveNumerique(ev) {
    return ev.key === Qt.Key_Minus && (ev.modifiers & Qt.KeypadModifier) !== 0
}

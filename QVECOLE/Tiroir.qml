import QtQuick
import QtQuick.Controls

// An edit drawer over a page. Closed, it is gone at once: sliding out it would still lie over
// the page for a while and take the click meant for the field under it (a list's search), and
// the keys typed next would go to the form.
Drawer {
    id: tiroir

    exit: Transition {}
    // Opened, it takes the keyboard: the first Tab goes to its first field, and the keys typed
    // never reach the page under it.
    focus: true

    // Escape closes every drawer, as its "x" does. A drawer that is not interactive (never
    // dragged, so that a sideways drag in it stays its content's) ignores Escape on its own.
    // A popup opened over the drawer (a choice list, a question) is above it: Escape is that
    // popup's first, and the next one is the drawer's.
    Shortcut {
        sequence: "Esc"
        enabled: tiroir.opened && !tiroir.interactive
        onActivated: tiroir.close()
    }
}

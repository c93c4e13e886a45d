import QtQuick
import QtQuick.Templates as T
import APP 1.0

// The window's shared objects as one document sees them, each as its own type, so qmllint
// checks every member a document names. Documents are made inside the main window, or inside
// a test host that declares the same ids, so the ids resolve here once: a document that has
// no area object holds one `Coquille { id: coquille }` and reads `coquille.serveur`,
// `coquille.attente`... rather than reaching the ids on its own. A host that lacks one of them
// (a component test's host has no message box) gives null for it instead of an error at
// creation. The session and what pages ask of the window are SessionCourante's.
QtObject {
    // qmllint disable unqualified
    // The window's shared objects, reached by their ids once for this document.
    readonly property Backend serveur: typeof backend !== "undefined" ? backend : null
    readonly property T.BusyIndicator attente: typeof en_attente !== "undefined" ? en_attente : null
    readonly property FontLoader police: typeof webfont !== "undefined" ? webfont : null
    readonly property MyMessageDialog messages: typeof messageDialog !== "undefined" ? messageDialog : null
    // qmllint enable unqualified
}

import QtQml

// The window's shared objects as one document sees them. Documents are made inside the main
// window, or inside a test host that declares the same ids, so the ids resolve here once: a
// document that has no area object holds one `Coquille { id: coquille }` and reads
// `coquille.serveur`, `coquille.cadre`... rather than reaching the ids on its own. A host
// that lacks one of them (a component test's host has no message box) gives null for it
// instead of an error at creation.
QtObject {
    // qmllint disable unqualified
    // The window's shared objects, reached by their ids once for this document.
    readonly property var fenetre: typeof appWin !== "undefined" ? appWin : null
    readonly property var cadre: typeof ui_index !== "undefined" ? ui_index : null
    readonly property var serveur: typeof backend !== "undefined" ? backend : null
    readonly property var attente: typeof en_attente !== "undefined" ? en_attente : null
    readonly property var police: typeof webfont !== "undefined" ? webfont : null
    readonly property var messages: typeof messageDialog !== "undefined" ? messageDialog : null
    // qmllint enable unqualified
}

import QtQuick

// Exits 0 when the window's documents see the system's fonts and the icon font that start-up
// loaded before them.
QtObject {
    Component.onCompleted: {
        const families = Qt.fontFamilies()
        const icons = families.indexOf("Font Awesome 6 Free") >= 0
        // Qt names its generic families itself, whatever the configuration holds.
        const generic = ["Font Awesome 6 Free", "Sans Serif", "Serif", "Monospace"]
        const system = families.some(family => generic.indexOf(family) < 0)
        Qt.callLater(() => Qt.exit(icons && system ? 0 : 3))
    }
}

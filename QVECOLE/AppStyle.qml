pragma Singleton
import QtQuick

QtObject {
    readonly property color background: "#f8f9fa"
    readonly property color background_: "#00acfc"
    readonly property color background_2: "#3a3a3a"
    readonly property color darkcolor: "#000000"
    readonly property color darkcolor_: "#111111"
    readonly property color graycolor: "#676767"
    readonly property color graycolor_: "#262626"
    readonly property color pressed: "#0a8cc9"
    readonly property color placeholderColor: "gray"
    readonly property color tableHeaderColor: "#005e9b"
    readonly property color tableBodyColor: "#e3f2fc"
    readonly property color tableBodySecColor: "lightgreen"
    readonly property color itemFileColor: "#e7e6e6"
    readonly property int tableHeaderpixelSize: 12
    readonly property int tableBodypixelSize: 12
    readonly property int btnPixelSize: 12
    readonly property int btn2IcoPixelSize: 13
    readonly property int btn2PixelSize: 12
    readonly property int inputLabelPixelSize: 12
    readonly property int inputPixelSize: 13
    // The gap that draws a table's line between two cells: one pixel of the screen at least.
    // On a screen the program scales below 1 (0.91 on a 1366-pixel screen), a 1-pixel gap
    // lands between two screen pixels now and then, and that line is not drawn.
    readonly property real trait: {
        const ecrans = Qt.application.screens
        return traitPour(ecrans.length > 0 ? ecrans[0].devicePixelRatio : 1)
    }

    // The line's width on a screen of that scale (screen pixels per program pixel).
    function traitPour(ratio) {
        return ratio > 0 && ratio < 1 ? 1 / ratio : 1
    }
}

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
}

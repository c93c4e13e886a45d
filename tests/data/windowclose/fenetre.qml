import QtQuick
import QtQuick.Window

// A window whose loader makes its document asynchronously, as the program's page loader does;
// the test gives the source once the window is up.
Window {
    width: 240
    height: 120
    visible: true

    Loader {
        objectName: "chargeur"
        anchors.fill: parent
        asynchronous: true
    }
}

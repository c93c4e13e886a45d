import QtQuick

// A work area that needs nothing from the frame, for tests of the page loader alone.
Rectangle {
    objectName: "pageVide"
    color: "white"
}

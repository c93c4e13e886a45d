import QtQuick

// Stands in for the teacher list in the hub's tests: its button "Classes & Matières" emits
// toClasses().
Item {
    property string pagename: "PAGE-ENSEIGNANTS"

    signal toClasses()
}

import QtQuick

// Stands in for the messaging page in the frame's tests.
Rectangle {
    objectName: "messagerie"

    property string partage_emploidutemps: ""

    color: "white"
}

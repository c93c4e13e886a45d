import QtQuick

// A work area for the frame's tests: it reads the frame's establishment button by id, as
// the accounting and teacher areas do.
Rectangle {
    objectName: "pageEssai"

    readonly property string nomLu: cptEts.text
    readonly property string idLu: cptEts.defaultEtsID

    color: "white"
}

import QtQuick

// The tick box of the parents' grid and of the header's "Tous les parents".
Rectangle {
    id: caseCocher

    property bool checked: false

    signal bascule()

    width: 26
    height: 26
    radius: 3
    color: "white"
    border.color: zoneCase.pressed ? "#1aa4ff" : "#0d5c90"

    Rectangle {
        x: 6
        y: 6
        width: 14
        height: 14
        radius: 2
        visible: caseCocher.checked
        color: caseCocher.border.color
    }
    MouseArea {
        id: zoneCase
        anchors.fill: parent
        onClicked: caseCocher.bascule()
    }
}

import QtQuick

// The splash behind the frame's pages while none is shown.
Rectangle {
    id: waiting

    // Whether the block slides across the bar. Stopping puts it back at the bar's right end,
    // where it stays: a splash hidden behind a page never keeps an animation running.
    property alias animator: slide.running

    color: "white"

    Column {
        anchors.centerIn: parent

        Text {
            id: titre
            text: "<h1>QUORVIN</h1>"
            textFormat: Text.RichText
            font.pixelSize: 19
        }

        Rectangle {
            id: barre
            objectName: "barre"
            width: titre.width
            height: 5
            color: "lightgray"
            clip: true

            Rectangle {
                id: bloc
                objectName: "bloc"
                width: 50
                height: 15
                color: "#1aa4ff"
            }
        }
    }

    NumberAnimation {
        id: slide
        objectName: "glissement"
        target: bloc
        property: "x"
        from: -45
        to: barre.width
        duration: 1500
        loops: Animation.Infinite
        onRunningChanged: if (!running) bloc.x = barre.width
    }

    Component.onCompleted: bloc.x = barre.width
}

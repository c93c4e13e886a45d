import QtQuick

// The splash behind the frame's pages while none is shown.
Rectangle {
    id: waiting

    property alias animator: slide.enabled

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
            width: titre.width
            height: 5
            color: "lightgray"
            clip: true

            Rectangle {
                id: bloc
                width: 50
                height: 15
                color: "#1aa4ff"

                Behavior on x {
                    id: slide
                    NumberAnimation {
                        from: -45
                        duration: 1500
                        loops: Animation.Infinite
                    }
                }
            }
        }
    }

    Component.onCompleted: bloc.x = barre.width
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The period tabs under a marks sheet: a band 35 pixels high in "#4f5659" holding the
// horizontal list `menuHorizBas` of the period labels, laid out from the left and stopping at
// its ends. The current tab shows black text on `couleurCourante` (the change animated over
// 800 ms), the others white text on nothing; a tab dims to 0.7 under the mouse. A click on
// another tab makes it current and is told by `periodeChoisie()`; a click on the current tab
// does nothing. The list's `cycle` records the cycle whose labels it holds; new labels make
// the first tab current.
Rectangle {
    id: barre

    required property color couleurCourante
    // Each tab's width; the width of its text, centred on the tab (0: the text fills the tab);
    // the text's pixel size.
    property int largeurOnglet: 175
    property int largeurTexte: 0
    property int taillePolice: 12

    readonly property alias menuHorizBas: menuHorizBas

    signal periodeChoisie()

    implicitHeight: 35
    color: "#4f5659"

    ListView {
        id: menuHorizBas
        objectName: "menuHorizBas"

        // The cycle whose labels the bar holds.
        property string cycle: ""

        anchors.fill: parent
        orientation: ListView.Horizontal
        layoutDirection: Qt.LeftToRight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: []
        currentIndex: 0
        ScrollBar.horizontal: BarreDefilement {}

        onModelChanged: currentIndex = 0

        delegate: Rectangle {
            id: onglet

            required property int index
            required property var modelData
            readonly property bool courante: ListView.isCurrentItem
            readonly property bool texteCentre: barre.largeurTexte > 0

            objectName: "onglet_" + index
            width: barre.largeurOnglet
            height: ListView.view.height
            color: courante ? barre.couleurCourante : "transparent"
            opacity: zoneOnglet.containsMouse ? 0.7 : 1

            Behavior on color { ColorAnimation { duration: 800 } }

            Label {
                anchors.fill: onglet.texteCentre ? undefined : parent
                anchors.centerIn: onglet.texteCentre ? parent : undefined
                width: onglet.texteCentre ? barre.largeurTexte : onglet.width
                height: onglet.texteCentre ? implicitHeight : onglet.height
                text: onglet.modelData
                textFormat: Text.PlainText
                color: onglet.courante ? "black" : "white"
                font.pixelSize: barre.taillePolice
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: zoneOnglet
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (onglet.index === menuHorizBas.currentIndex)
                        return
                    menuHorizBas.currentIndex = onglet.index
                    barre.periodeChoisie()
                }
            }
        }
    }
}

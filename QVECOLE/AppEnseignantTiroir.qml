import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres

// The teacher work area's edit drawer: a close button, a title, the pages it is given (page 1
// the mark form, page 2 the homework form; page 0 is empty) and "Appliquer". Each page offers
// vider(), appliquer() and peutAppliquer(). `cadre` is the work area.
Drawer {
    id: drawer

    required property var cadre
    // The forms the work area puts in the drawer, after the empty page 0.
    default property alias pages: stackpages.data

    property alias stackpages: stackpages
    property alias btnDrawerApply: btnDrawerApply

    // Empties page idx, shows it and opens the drawer; then `suite`, when given, makes the
    // opener's choices on the emptied page. Marks stored and not sent are dropped only on
    // "Oui": until the answer the opener writes nothing, so "Non" leaves the form, its mode
    // and the sheet as they were, shown in the drawer for the teacher to send.
    function ouvreDrawer(idx, suite) {
        const ouvrir = () => {
            clear(idx)
            if (typeof suite === "function")
                suite()
        }
        if (idx === 1 && cadre.formnotes.nonEnvoye) {
            stackpages.currentIndex = 1
            open()
            cadre.confirmer_abandon.demander(ouvrir)
            return
        }
        ouvrir()
    }
    function clear(idx) {
        const p = page(idx)
        if (p)
            p.vider()
        stackpages.currentIndex = idx
        open()
    }
    // The form shown at idx, null for the empty page.
    function page(idx) {
        return idx > 0 && idx < stackpages.children.length ? stackpages.children[idx] : null
    }
    function appliquer() {
        btnDrawerApply.forceActiveFocus()
        const p = page(stackpages.currentIndex)
        if (p)
            p.appliquer()
    }

    width: cadre.width < 700 ? 0.95 * cadre.width : 500
    height: cadre.height
    // Over the area, below the frame's top bar: placed at the window's top it would cover the
    // bar and leave the foot of the area uncovered.
    onAboutToShow: y = cadre.mapToItem(null, 0, 0).y
    // Escape and a press outside close it (a drawer that is not interactive ignores both);
    // with no drag margin no swipe from the edge opens it.
    interactive: true
    dragMargin: 0
    modal: true
    edge: Qt.LeftEdge

    Label {
        id: btnCloseDrawer
        objectName: "btnCloseDrawer"
        anchors { top: parent.top; right: parent.right }
        z: 2
        width: 40
        height: 40
        text: "x"
        bottomPadding: 5
        font { pixelSize: 14; bold: true }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: zoneFermer.containsMouse ? 0.8 : 1
        background: Rectangle { color: Qt.rgba(1, 1, 1, 0.3) }
        MouseArea {
            id: zoneFermer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                btnCloseDrawer.forceActiveFocus()
                drawer.close()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"
            Label {
                anchors { fill: parent; margins: 10 }
                text: stackpages.currentIndex === 1 ? "NOTE" : ""
                textFormat: Text.RichText
                color: "white"
                font.pixelSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        StackLayout {
            id: stackpages
            objectName: "stackpages"

            property string labelcolor: "black"
            property int duration: 500

            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: 0

            Item {}
        }

        Rectangle {
            id: btnDrawerApply
            objectName: "btnDrawerApply"

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"
            visible: {
                const p = drawer.page(stackpages.currentIndex)
                return p !== null && p.peutAppliquer()
            }
            opacity: zoneApply.containsMouse ? 0.7 : 1
            activeFocusOnTab: true

            Label {
                anchors.centerIn: parent
                text: "Appliquer"
                color: "white"
                font.pixelSize: 14
            }
            MouseArea {
                id: zoneApply
                objectName: "zoneApply"
                anchors.fill: parent
                enabled: btnDrawerApply.enabled
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Apres.plusTard(drawer.appliquer)
            }
        }
    }
}

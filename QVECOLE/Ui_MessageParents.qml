pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE

// The messaging page's parents: the class and name filters, the grid of parents (the area's
// list) and "TERMINER". What a click, a filter or "TERMINER" does is the area's.
Item {
    id: pageParents

    required property Ui_MessageZone zone
    property alias rechclasse: rechclasse
    property alias rech: rech
    property alias listview: listview

    Connections {
        target: pageParents.zone
        function onParentsCharges() {
            rechclasse.suggestions = ["", ...pageParents.zone.classes]
        }
    }

    function classeChoisie() {
        return rechclasse.input ? rechclasse.input.currentText : ""
    }

    ColumnLayout {
        width: parent.width * 0.9
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 8 }
        spacing: 10

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10

            MyField_v2 {
                id: rechclasse

                // The area's last reply, under the names the page has always given them.
                readonly property var listeparents: pageParents.zone.listeparents
                readonly property var enfants_par_idparent: pageParents.zone.enfants_par_idparent
                readonly property var classes: pageParents.zone.classes

                objectName: "rechclasse"
                width: 250
                resultset: set({ "label": "Filtre classe", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = false
                    input.activated.connect((index) => pageParents.zone.choisirClasse(input.textAt(index)))
                    // The parents may have arrived while the list was being made.
                    if (classes.length > 0)
                        input.suggestions = [""].concat(classes)
                }
            }
            MyField_v2 {
                id: rech

                objectName: "rech"
                width: Math.max(300, Math.min(400, pageParents.width * 0.9 - 260))
                resultset: set({ "label": "Filtre", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = true
                    input.textEdited.connect(() => pageParents.zone.filtrerNoms(pageParents.classeChoisie(), input.valeur()))
                }
            }
        }

        GridView {
            id: listview

            readonly property int nbrSelected: pageParents.zone.nombreChoisis

            objectName: "listview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            clip: true
            model: pageParents.zone.listmodel
            cellWidth: width >= 600 ? 500 : width * 0.9
            cellHeight: 90
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: BarreDefilement {}

            delegate: Ui_MessageCelluleParent {
                width: listview.cellWidth
                height: listview.cellHeight
                zone: pageParents.zone
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: btnTerminer.height + 10
            Layout.bottomMargin: 10

            Rectangle {
                id: btnTerminer

                objectName: "btnTerminer"
                activeFocusOnTab: true
                anchors.centerIn: parent
                width: parent.width >= 600 ? 200 : parent.width
                height: texteTerminer.implicitHeight + 20
                color: "#1aa4ff"
                opacity: zoneTerminer.containsMouse ? 0.7 : 1

                Text {
                    id: texteTerminer
                    anchors.centerIn: parent
                    text: "TERMINER"
                    color: "white"
                    font.pixelSize: 13
                }
                MouseArea {
                    id: zoneTerminer
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        btnTerminer.forceActiveFocus()
                        pageParents.zone.terminer()
                    }
                }
            }
        }
    }
}

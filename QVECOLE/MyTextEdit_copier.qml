import QtQuick
import QtQuick.Controls
import QVECOLE

// A labelled multi-line text area in capitals, on a bordered ("classic") or underlined
// ("material") background.
Item {
    id: root

    property string label: ""
    property color labelcolor: AppStyle.darkcolor
    property color errcolor: "darkred"
    property alias text: area.text
    property alias textFormat: area.textFormat
    property alias inputMethodHints: area.inputMethodHints
    property string style: "classic"
    property string inputType: "textedit"
    property alias readOnly: area.readOnly
    property alias indication: indicationLine.text
    property int capitalization: Font.AllUppercase
    property real bodyHeight: 200
    property int pixelSize: 13
    readonly property bool focused_: area.activeFocus

    signal texteChanged(string valeur)

    implicitHeight: column.height + 3

    Column {
        id: column

        width: root.width

        Label {
            id: caption

            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            visible: text !== ""
            elide: Text.ElideRight
            font { weight: Font.DemiBold; pixelSize: 13 }
            color: root.focused_ ? AppStyle.background_ : root.labelcolor

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    caption.wrapMode = Text.WordWrap
                    caption.elide = Text.ElideNone
                    area.forceActiveFocus()
                }
            }
        }

        ScrollView {
            ScrollBar.vertical: BarreDefilement {}
            width: parent.width
            height: root.bodyHeight

            TextArea {
                id: area

                font { pixelSize: root.pixelSize; capitalization: root.capitalization }
                padding: 5
                topPadding: 7
                wrapMode: TextEdit.Wrap
                onTextChanged: root.texteChanged(text)
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        visible: root.style === "classic"
                        radius: 2
                        border.color: root.focused_ ? AppStyle.background_ : "#9f9f9f"
                    }
                    Rectangle {
                        width: parent.width
                        height: root.focused_ ? 2 : 1
                        anchors.bottom: parent.bottom
                        visible: root.style !== "classic"
                        color: root.focused_ ? AppStyle.background_ : "#9f9f9f"
                    }
                }
            }
        }

        Label {
            id: indicationLine

            objectName: "indicationLine"

            width: parent.width
            visible: text !== ""
            leftPadding: 3
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: root.errcolor
        }
    }
}

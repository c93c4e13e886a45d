pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/valeurs.js" as Valeurs

// The mark row of the teacher's mark form: the mark, its scale and coefficient, and the
// pupil's marks already entered, with the arrows that walk them and the "+" of a new mark.
// Its gestures are told by signals to the mark form that holds it.
RowLayout {
    id: ligneNote

    // The teacher work area, for the window's platform and icon font.
    required property AppEnseignantZone zone
    property int duration: 500
    property string labelcolor: "black"

    property alias labelNote: labelNote
    property alias fieldNote: fieldNote
    property alias fieldSur: fieldSur
    property alias fieldCoef: fieldCoef
    property alias btnGroup2: btnGroup2
    property alias viewnotes: viewnotes
    property alias flcGauche2: flcGauche2
    property alias flcDroit2: flcDroit2
    property alias addNote: addNote

    // The mark was typed; the shown mark moves by one; a new mark is asked; the mark at the
    // list's current position is to be shown.
    signal noteTapee()
    signal noteADeplacer(int sens)
    signal nouvelleNoteDemandee()
    signal marqueDemandee()

    RegularExpressionValidator {
        id: validateurNote
        regularExpression: /^\d{0,3}([.,]\d{0,2})?$/
    }

    Column {
        Layout.alignment: Qt.AlignTop
        Label {
            id: labelNote
            objectName: "labelNote"
            readonly property bool focusNote: (fieldNote.input !== null && fieldNote.input.activeFocus)
                                              || (fieldSur.input !== null && fieldSur.input.activeFocus)
                                              || (fieldCoef.input !== null && fieldCoef.input.activeFocus)
            text: "Note & coéficient"
            leftPadding: focusNote ? 1 : 6
            color: focusNote ? "#e91e63" : ligneNote.labelcolor
            font { pixelSize: 14; weight: Font.DemiBold }
            Behavior on leftPadding { NumberAnimation { duration: ligneNote.duration; easing.type: Easing.OutQuad } }
        }
        Row {
            topPadding: 3
            bottomPadding: 3
            MyField_v2 {
                id: fieldNote
                objectName: "fieldNote"
                // Per pupil: the position of the shown mark in his list, -1 for a new one.
                property var idx: ({})
                width: 50
                height: 40
                no_label: true
                resultset: set({ "label": "EVALUATION", "type": "basictextinput2", "height": 36 })
                onInputready: {
                    input.horizontalAlignment = Text.AlignHCenter
                    input.leftPadding = 2
                    input.rightPadding = 2
                    input.validator = validateurNote
                }
                onTextEdited: ligneNote.noteTapee()
            }
            Label {
                text: "/"
                leftPadding: 2
                rightPadding: 2
                height: 40
                verticalAlignment: Text.AlignVCenter
                font { pixelSize: 14; weight: Font.DemiBold }
            }
            MyField_v2 {
                id: fieldSur
                objectName: "fieldSur"
                property string lastSur: ""
                width: 55
                height: 40
                no_label: true
                resultset: set({ "label": "", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = false
                    input.field.placeholderText = "SUR"
                    input.suggestions = ["", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"]
                }
            }
            // The scale and the coefficient are two boxes: an empty scale beside "1.00" must not
            // read as "/ 1.00".
            Item {
                width: 8
                height: 40
            }
            MyField_v2 {
                id: fieldCoef
                objectName: "fieldCoef"
                width: 60
                height: 40
                no_label: true
                resultset: set({ "label": "", "type": "textinput2", "height": 36, "placeholderText": "COEF" })
                onInputready: {
                    input.editable = false
                    input.suggestions = ["", "0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50",
                                         "4.00", "4.50", "5.00"]
                    input.currentIndex = 2
                }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Row {
            id: btnGroup2
            objectName: "btnGroup2"
            // Loads the mark at the list's current position into the form.
            function doAction() {
                ligneNote.marqueDemandee()
            }
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            Label {
                id: flcGauche2
                objectName: "flcGauche2"
                width: ligneNote.zone.coquille.serveur.platforme() === "ORDINATEUR" ? 25 : 37
                height: 22
                visible: viewnotes.count >= 2
                enabled: viewnotes.currentIndex > 0
                text: "\uf104"
                font { family: ligneNote.zone.coquille.police.name; pixelSize: 22 }
                horizontalAlignment: Text.AlignHCenter
                opacity: !enabled ? 0.3 : (zoneG2.containsMouse ? 0.7 : 1)
                MouseArea {
                    id: zoneG2
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ligneNote.noteADeplacer(-1)
                }
            }
            Label {
                id: flcDroit2
                objectName: "flcDroit2"
                width: flcGauche2.width
                height: flcGauche2.height
                visible: viewnotes.count >= 2
                enabled: viewnotes.currentIndex < viewnotes.count - 1
                text: "\uf105"
                font: flcGauche2.font
                horizontalAlignment: Text.AlignHCenter
                opacity: !enabled ? 0.3 : (zoneD2.containsMouse ? 0.7 : 1)
                MouseArea {
                    id: zoneD2
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ligneNote.noteADeplacer(1)
                }
            }
            Label {
                id: addNote
                objectName: "addNote"
                width: 25 + leftPadding
                height: 22
                leftPadding: viewnotes.count >= 2 ? 15 : 0
                visible: viewnotes.count >= 1
                text: "\uf067"
                font { family: ligneNote.zone.coquille.police.name; pixelSize: 22 }
                horizontalAlignment: Text.AlignHCenter
                opacity: zoneAdd.containsMouse ? 0.7 : 1
                MouseArea {
                    id: zoneAdd
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ligneNote.nouvelleNoteDemandee()
                }
            }
        }
        ListView {
            id: viewnotes
            objectName: "viewnotes"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 6
            Layout.rightMargin: 10
            orientation: ListView.Horizontal
            clip: true
            model: []
            currentIndex: -1
            ScrollBar.horizontal: BarreDefilement {}
            visible: count >= 2 || (count === 1 && Valeurs.texte(model[0].note).trim() !== ""
                                                    && Valeurs.texte(fieldNote.text) === "")
            // The current mark is framed by its own cell: a highlight made by the list could not
            // be made in this document (its components are bound), and was missing.
            delegate: Label {
                id: celluleNote
                required property int index
                required property var modelData
                width: 40
                height: ListView.view.height
                padding: 5
                text: Valeurs.texte(celluleNote.modelData.note)
                textFormat: Text.PlainText
                color: ListView.isCurrentItem ? "green" : "black"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: zoneCellule.containsMouse ? 0.7 : 1
                background: Rectangle {
                    objectName: "cadreNote"
                    width: 39.2
                    height: 39.2
                    color: "transparent"
                    border { width: 1; color: "gray" }
                    visible: celluleNote.ListView.isCurrentItem
                }
                MouseArea {
                    id: zoneCellule
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        viewnotes.currentIndex = celluleNote.index
                        btnGroup2.doAction()
                    }
                }
            }
        }
    }
}

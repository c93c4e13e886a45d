import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/champsDate.js" as ChampsDate

// A single date under a calendar whose header offers two time ranges.
BGTextInput {
    id: root

    property string text
    property string type: "date_x"
    property alias annees: calendrier.annees
    readonly property alias m_dateD: partie

    signal dateEdited()

    function getDate() {
        return Field.dateToEng("/", ChampsDate.avantBlanc(text))
    }

    function getTime() {
        return ChampsDate.apresBlanc(text)
    }

    function getDuree() {
        return coquille.serveur.doubleToString(ChampsDate.dureeDateX(text))
    }

    // The value is only ever set from the calendar or by assignment.
    function setDateFromFrString(t) {
    }

    function setDateFromEngString(t) {
    }

    function clear() {
        partie.text = ""
        if (!Field.isEmpty(text))
            text = ""
    }

    onTextChanged: {
        if (partie.text !== text)
            partie.text = text
    }

    implicitHeight: 36
    isActiveFocus: calendrier.opened

    Coquille { id: coquille }

    Label {
        id: partie
        objectName: "m_dateD"

        property string type: root.type
        property MyCalendar calendrier: MyCalendar {
            id: calendrier
            parent: partie
            y: partie.height + 2
            onSetDateTo: (dateselect) => {
                partie.text = dateselect
                root.text = dateselect
                root.dateEdited()
            }
        }

        anchors.fill: parent
        leftPadding: 6
        rightPadding: 6
        textFormat: Text.PlainText
        font.pixelSize: AppStyle.inputPixelSize
        verticalAlignment: Text.AlignVCenter
        clip: true

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: calendrier.open()
        }
    }
}

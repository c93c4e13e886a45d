import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/champsDate.js" as ChampsDate
import "js/touches.js" as Touches

// A date, a date and time, or a period of two of these, picked in calendars and never typed.
// The value is `text` in the display form; the screens read it through getDate, getTime and
// getDuree.
BGTextInput {
    id: root

    property string text: partieDebut.text + "-" + partieFin.text
    property string type: "date"
    property alias annees: calendrierDebut.annees
    readonly property alias m_dateD: partieDebut
    readonly property alias m_dateF: partieFin
    readonly property bool periode: type === "dateperiode" || type === "dateheureperiode"

    // What an empty part shows.
    readonly property string formatAttendu: type === "dateheure" || type === "dateheureperiode"
                                            ? "jj/mm/aaaa hh:mm" : "jj/mm/aaaa"

    signal dateEdited()

    // A new type spreads the value afresh: the parts may have been filled for another type.
    function repartir(deNouveau) {
        const montre = partieDebut.text + "-" + partieFin.text
        const parties = deNouveau && text !== montre ? ChampsDate.repartir(text, type, "", "")
                                                     : ChampsDate.repartir(text, type, partieDebut.text, partieFin.text)
        if (parties === null)
            return
        partieDebut.text = parties.debut
        partieFin.text = parties.fin
    }

    function choixDebut(s) {
        partieDebut.text = s
        const valeur = ChampsDate.apresChoixDebut(type, s, partieFin.text)
        if (!periode)
            partieFin.text = ""
        text = valeur
        root.dateEdited()
    }

    function choixFin(s) {
        const valeur = ChampsDate.apresChoixFin(type, s, partieDebut.text)
        if (valeur === null)
            return
        partieFin.text = s
        text = valeur
        root.dateEdited()
    }

    function getDate() {
        const date = ChampsDate.texteDeDate(type, text)
        return date === undefined ? "" : Field.dateToEng("/", date)
    }

    function getTime() {
        return ChampsDate.heureDe(type, text)
    }

    function getDuree() {
        if (!periode)
            return "0"
        return coquille.serveur.doubleToString(ChampsDate.dureeDates(type, partieDebut.text, partieFin.text))
    }

    function setDateFromEngString(t) {
        const valeur = ChampsDate.depuisEng(type, t)
        if (valeur !== undefined)
            text = valeur
    }

    function setDateFromFrString(t) {
        const valeur = ChampsDate.depuisFr(type, t)
        if (valeur !== undefined)
            text = valeur
    }

    function clear() {
        partieDebut.text = ""
        partieFin.text = ""
        if (!Field.isEmpty(text))
            text = ""
    }

    onTextChanged: repartir()
    onTypeChanged: repartir(true)

    implicitHeight: 36
    // The focus bar shows while a part has the focus or a calendar of the field is open.
    isActiveFocus: calendrierDebut.opened || calendrierFin.opened || partieDebut.activeFocus || partieFin.activeFocus

    component Partie: Label {
        id: partie

        property string type
        property bool periode
        property string formatAttendu

        signal ouvrir()

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        textFormat: Text.PlainText
        font.pixelSize: 12
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: periode ? Text.AlignHCenter : Text.AlignLeft
        leftPadding: periode ? 0 : 6
        clip: true
        // Tab reaches each part shown; Space, Enter or the down arrow opens its calendar.
        activeFocusOnTab: visible
        Keys.onPressed: (evenement) => {
            if (Touches.estEspace(evenement) || Touches.estEntree(evenement) || evenement.key === Qt.Key_Down) {
                evenement.accepted = true
                if (!evenement.isAutoRepeat)
                    partie.ouvrir()
            }
        }

        // An empty part says what it expects, since nothing can be typed into it.
        Text {
            anchors.fill: parent
            leftPadding: partie.leftPadding
            visible: partie.text === ""
            text: partie.formatAttendu
            textFormat: Text.PlainText
            color: AppStyle.placeholderColor
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: partie.horizontalAlignment
            elide: Text.ElideRight
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: partie.ouvrir()
        }
    }

    Coquille { id: coquille }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Partie {
            id: partieDebut
            objectName: "m_dateD"

            property MyCalendar calendrier: MyCalendar {
                id: calendrierDebut
                parent: partieDebut
                y: partieDebut.height + 2
                onSetDateTo: (dateselect) => root.choixDebut(dateselect)
            }

            type: root.type
            periode: root.periode
            formatAttendu: root.formatAttendu
            onOuvrir: calendrierDebut.open()
        }

        Label {
            visible: root.periode
            text: " - "
            color: "black"
            font.pixelSize: 14
            font.bold: true
        }

        Partie {
            id: partieFin
            objectName: "m_dateF"

            property MyCalendar calendrier: MyCalendar {
                id: calendrierFin
                parent: partieFin
                y: partieFin.height + 2
                annees: calendrierDebut.annees
                onSetDateTo: (dateselect) => root.choixFin(dateselect)
            }

            visible: root.periode
            type: root.type
            periode: root.periode
            formatAttendu: root.formatAttendu
            onOuvrir: calendrierFin.open()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/champsDate.js" as ChampsDate
import "js/valeurs.js" as Valeurs

// A time, or a period of two times of one day, picked on clock faces and never typed.
BGTextInput {
    id: root

    property string text: partieDebut.text + "-" + partieFin.text
    property string type: "heure"
    readonly property alias m_dateD: partieDebut
    readonly property alias m_dateF: partieFin
    readonly property bool periode: type === "heureperiode"

    // What an empty part shows.
    readonly property string formatAttendu: "hh:mm"

    signal heureEdited()

    // A new type spreads the value afresh: the parts may have been filled for another type.
    function repartir(deNouveau) {
        if (Valeurs.estBlanc(text)) {
            partieDebut.text = ""
            partieFin.text = ""
            return
        }
        // "08:00 - 10:00" becomes "08:00-10:00"; the new text is spread in its turn.
        if (/\s/.test(text)) {
            text = Field.clearSpace(text)
            return
        }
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
        root.heureEdited()
    }

    function choixFin(s) {
        const valeur = ChampsDate.apresChoixFin(type, s, partieDebut.text)
        if (valeur === null)
            return
        partieFin.text = s
        text = valeur
        root.heureEdited()
    }

    function getDuree() {
        if (!periode)
            return "0"
        return coquille.serveur.doubleToString(ChampsDate.dureeHeures(text))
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
    // The focus bar shows while a clock face of the field is open.
    isActiveFocus: pickerDebut.opened || pickerFin.opened

    component Partie: Label {
        id: partie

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

            property TimePicker picker: TimePicker {
                id: pickerDebut
                parent: partieDebut
                y: partieDebut.height + 2
                onSetHeureTo: (dateselect) => root.choixDebut(dateselect)
            }

            periode: root.periode
            formatAttendu: root.formatAttendu
            onOuvrir: pickerDebut.open()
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

            property TimePicker picker: TimePicker {
                id: pickerFin
                parent: partieFin
                y: partieFin.height + 2
                onSetHeureTo: (dateselect) => root.choixFin(dateselect)
            }

            visible: root.periode
            periode: root.periode
            formatAttendu: root.formatAttendu
            onOuvrir: pickerFin.open()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin
import "js/tableaux.js" as Tableaux

// The report-card page's pupils: a name filter over the list, the notice that cards wait to be
// saved, and one row per card. The page's area keeps the cards and says which one is current;
// the page gives the list the area's cards of the last load, remembered row and notice.
ListView {
    id: liste_eleves

    property var tmpmodel: []
    property int precendentIndex: -1
    property bool enrBullObligatoire: false
    // The header, with its notice `enr` and its filter field `filtre`.
    readonly property var enTete: headerItem
    // The filter's text.
    readonly property string texteFiltre: liste_eleves.enTete ? liste_eleves.enTete.filtre.text : ""
    // The most a row's text takes, its paddings included: as a table's cell (Tableaux.lignesCellule).
    readonly property real hauteurMaxRangee: Tableaux.hauteurMaxCellule(metriquesRangee.height, 26)

    // The filter text was edited; a pupil's row was clicked.
    signal filtreEdite()
    signal eleveClique(int index)

    clip: true
    ScrollBar.vertical: BarreDefilement {}

    FontMetrics {
        id: metriquesRangee
        font.pixelSize: 13
    }
    Rectangle {
        parent: liste_eleves
        anchors.fill: parent
        z: -1
        color: "white"
    }
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    headerPositioning: ListView.OverlayHeader
    activeFocusOnTab: true

    // Qt 6.4 does not make the header of a bound document (it stays null): this document is
    // not bound, and its header and rows reach the list by its id.
    header: Rectangle {
        id: bandeau

        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property ListView liste: liste_eleves
        readonly property bool avisMontre: liste_eleves.enrBullObligatoire
        readonly property color fond: SessionCourante.bgcolorSecondaire
        // qmllint enable unqualified
        property alias enr: veuillez_enregistrer
        property alias filtre: filtre
        property real hauteurAvant: 42

        function filtreEdite() {
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            liste_eleves.filtreEdite()
            // qmllint enable unqualified
        }

        // The rows under the header move with it, so that none hides behind it.
        onHeightChanged: {
            bandeau.liste.contentY -= bandeau.height - bandeau.hauteurAvant
            bandeau.hauteurAvant = bandeau.height
        }

        z: 2
        width: bandeau.liste.width
        height: veuillez_enregistrer.visible ? 72 : 42
        color: bandeau.fond
        clip: true

        Column {
            width: parent.width
            spacing: 0

            Label {
                id: veuillez_enregistrer
                objectName: "veuillez_enregistrer"
                visible: bandeau.avisMontre
                text: "* Veuillez enregistrer"
                font { pixelSize: 14; bold: true }
                color: "darkred"
                topPadding: 5
                leftPadding: 5
                height: visible ? 30 : 0
            }
            TextField {
                id: filtre
                objectName: "filtre"
                width: parent.width
                height: 40
                font { pixelSize: 13; capitalization: Font.AllUppercase }
                leftPadding: 6
                topPadding: 8
                rightPadding: 6
                bottomPadding: 3
                selectByMouse: true
                placeholderText: "filtre"
                color: "black"
                background: Rectangle { color: "white"; radius: 4; border { width: 1; color: "gray" } }
                onTextEdited: bandeau.filtreEdite()
            }
        }
    }

    delegate: Label {
        id: rangee

        required property int index
        required property string nom
        required property string prenom
        required property string matricule
        readonly property bool courante: rangee.ListView.isCurrentItem
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property bool coupee: rangee.implicitHeight > liste_eleves.hauteurMaxRangee
        // qmllint enable unqualified

        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        width: liste_eleves.width
        height: Math.min(rangee.implicitHeight, liste_eleves.hauteurMaxRangee)
        // qmllint enable unqualified
        text: Bulletin.ligneEleve({ "nom": rangee.nom, "prenom": rangee.prenom, "matricule": rangee.matricule })
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        // Cut, the row shows its start; the pupil's card shows the whole name.
        clip: rangee.coupee
        verticalAlignment: rangee.coupee ? Text.AlignTop : Text.AlignVCenter
        topPadding: 12
        bottomPadding: 14
        leftPadding: 6
        rightPadding: 6
        font { pixelSize: 13; weight: rangee.courante ? Font.DemiBold : Font.Normal }
        color: rangee.courante ? "#23a9f2" : "black"
        opacity: zoneRangee.containsMouse ? 0.8 : 1

        Loader {
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
            active: rangee.coupee
            sourceComponent: CoupureCellule {
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                font: rangee.font
                color: rangee.color
                // qmllint enable unqualified
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: "#23a9f2"
        }
        MouseArea {
            id: zoneRangee
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            onClicked: liste_eleves.eleveClique(rangee.index)
            // qmllint enable unqualified
        }
    }

}

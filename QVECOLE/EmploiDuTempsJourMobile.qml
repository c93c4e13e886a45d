import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs

// One day of the narrow timetable (Emploi_du_temps_mobile.qml): its title over its slots. A
// document of its own: made as a delegate of a document whose components are bound, this Qt
// could not make the title ("Component is not ready") and the day showed without it.
ListView {
    id: page

    required property int index
    required property var modelData
    // The size of the title's text.
    required property int taillePolice

    objectName: "page_" + index
    leftMargin: 6
    rightMargin: 6
    topMargin: 6
    bottomMargin: 6
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    headerPositioning: ListView.OverlayHeader
    model: modelData

    header: Label {
        id: titre

        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property EmploiDuTempsJourMobile jour: page
        // qmllint enable unqualified

        z: 2
        width: titre.jour.width - 12
        height: 60
        padding: 6
        bottomPadding: 8
        text: EmploiDuTempsJs.TITRES[titre.jour.index] || ""
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font { pixelSize: titre.jour.taillePolice; weight: Font.Normal }
        background: Rectangle {
            color: "lightgray"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 2
                color: "lightblue"
            }
        }
    }

    delegate: Label {
        id: creneau

        required property var modelData
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property EmploiDuTempsJourMobile jour: page
        // qmllint enable unqualified

        width: creneau.jour.width - 12
        height: 60
        padding: 3
        color: "black"
        textFormat: Text.RichText
        text: EmploiDuTempsJs.htmlCreneau(creneau.modelData.heure, creneau.modelData.matiere, creneau.modelData.salle, false)
        background: Rectangle { color: "white" }
    }
}

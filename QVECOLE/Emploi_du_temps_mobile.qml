pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs
import "js/impression.js" as Impression

// A week's timetable one day at a time, for narrow screens: a day selector over the days side
// by side, swiped one page at a time; the two follow each other. It shows and prints only.
// Its host's root carries the id rootrect with labelcolor, style and duration.
Item {
    id: e_d_t

    property int pixelSizeBody: 13
    property alias selector: selector
    property alias mymodel: mymodel

    function setEDT(item) {
        clearEDT()
        if (!EmploiDuTempsJs.aDesCles(item))
            return
        mymodel.model = EmploiDuTempsJs.semaine(item)
        mymodel.currentIndex = 0
        mymodel.positionViewAtIndex(0, ListView.Beginning)
    }

    function clearEDT() {
        mymodel.model = []
    }

    // The six days as the view holds them, or none while it has no pages.
    function jours() {
        const m = mymodel.model
        return Array.isArray(m) ? m : []
    }

    // The page goes out through the main window, which also holds the busy indicator.
    function imprimer(ti) {
        coquille.attente.running = false
        const jours_ = jours()
        if (jours_.length === 0)
            return
        const titre = EmploiDuTempsJs.titreImpression(ti)
        Impression.envoyer(SessionCourante, EmploiDuTempsJs.pageImpression(Impression.ecoleCourante(SessionCourante), titre, jours_),
                           EmploiDuTempsJs.parametresImpression(EmploiDuTempsJs.cleImpression("pgr_", ti), titre, SessionCourante.defaultEtsLogo))
    }

    Coquille { id: coquille }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MyTextInput {
            id: selector

            objectName: "selector"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            inputType: "combobox"
            readOnly: true
            label: ""
            placeholderText: ". ."
            placeholderTextColor: "white"
            indication: ""
            // The host's root gives the selector's colours, style and animation length.
            // qmllint disable unqualified
            // The ids of the document that hosts this one, as its contract names them.
            labelcolor: rootrect.labelcolor
            style: rootrect.style

            Behavior on width { NumberAnimation { duration: rootrect.duration; easing.type: Easing.OutQuad } }
            // qmllint enable unqualified

            onCurIndexChanged: {
                if (currentIndex >= 0 && currentIndex !== mymodel.currentIndex && currentIndex < mymodel.count)
                    mymodel.currentIndex = currentIndex
            }
            Component.onCompleted: {
                suggestions = EmploiDuTempsJs.TITRES
                model = EmploiDuTempsJs.TITRES
            }
        }

        ListView {
            id: mymodel

            objectName: "mymodel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 250
            boundsBehavior: Flickable.StopAtBounds
            boundsMovement: Flickable.StopAtBounds
            clip: true
            model: []

            onCurrentIndexChanged: {
                if (currentIndex >= 0 && selector.currentIndex !== currentIndex)
                    selector.currentIndex = currentIndex
            }

            delegate: EmploiDuTempsJourMobile {
                width: mymodel.width
                height: mymodel.height
                taillePolice: e_d_t.pixelSizeBody
            }
        }
    }
}

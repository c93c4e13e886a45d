import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/educateur/dossierEleve.js" as Dossier

// One pupil's file: the pupil form, then the pupil's fees, marks and absences, one tab at a
// time. The tabs after the first are locked while the form holds a pupil the server does not
// have yet (`newInscription`).
Item {
    id: flick

    property string pagename: "DOSSIER-ELEVE"
    property real maxWidthLineEdit: 380
    property string labelcolor: "black"
    property string style: "classic"
    property int duration: 500
    // Handed to the pupil form; the form's own values once it has them.
    property string id_eleve: ""
    property var classes: []
    property bool newInscription: ui_formEleve.newInscription
    readonly property int heightBody: Math.max(0, height - menuVertical.height)
    property color oColor: ui_index.bgcolorSecondaire

    // The pupil form. The other tabs and the camera page reach it by this name.
    property alias ui_formEleve: ui_formEleve
    property alias menuVertical: menuVertical

    // --- What each tab loads (their own pages fill these in) ---

    function appEducateurPaieEleve() {
    }

    function pediodesScolaire() {
    }

    function lstNotes(periode) {
    }

    function addNOTES(msg) {
    }

    function lstAbsences(debut, fin) {
    }

    function enrAbsence() {
    }

    // A click on a tab: it becomes current, then loads again, every time.
    function cliqueOnglet(index) {
        if (!Dossier.ongletUtilisable(index, newInscription))
            return
        menuVertical.currentIndex = index
        switch (Dossier.actionOnglet(index)) {
        case "paiements":
            appEducateurPaieEleve()
            break
        case "periodes":
            pediodesScolaire()
            break
        case "absences":
            lstAbsences("", "")
            break
        }
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: flick.oColor
        opacity: ui_index.flouBG
    }

    ListView {
        id: menuVertical
        objectName: "menuVertical"

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        currentIndex: 0
        model: Dossier.ONGLETS

        delegate: Label {
            id: onglet

            required property int index
            required property string modelData
            readonly property bool remplissage: onglet.index >= Dossier.ONGLETS.length - 1
            readonly property bool verrouille: !Dossier.ongletUtilisable(onglet.index, flick.newInscription)
            readonly property bool courant: ListView.isCurrentItem

            objectName: "onglet_" + onglet.index
            width: remplissage ? Math.max(0, ListView.view.width - Dossier.LARGEUR_ONGLET * (Dossier.ONGLETS.length - 1))
                               : Dossier.LARGEUR_ONGLET
            height: ListView.view.height
            text: remplissage ? "" : modelData
            color: verrouille && !remplissage ? "transparent" : (courant ? "black" : "white")
            font.pixelSize: 12
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: zoneOnglet.containsMouse && !verrouille ? 0.7 : 1
            background: Rectangle { color: onglet.courant ? "transparent" : "#4f5659" }

            MouseArea {
                id: zoneOnglet
                anchors.fill: parent
                enabled: !onglet.verrouille
                hoverEnabled: true
                cursorShape: onglet.verrouille ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: flick.cliqueOnglet(onglet.index)
            }
        }
    }

    // A section of the page: the current tab's takes the height, the others fold.
    component Section: Item {
        property bool courante: false
        property real hauteur: 0
        property int duree: 500

        height: courante ? hauteur : 0
        clip: true

        Behavior on height { NumberAnimation { duration: duree; easing.type: Easing.OutQuad } }
    }

    Column {
        id: sections

        anchors { left: parent.left; right: parent.right; top: menuVertical.bottom }

        Section {
            objectName: "section_0"
            width: sections.width
            courante: menuVertical.currentIndex === 0
            hauteur: flick.heightBody
            duree: flick.duration

            // The pupil form: takes the file's pupil and classes when it is made, loads that
            // pupil by itself, and gives the file its id from then on.
            FormEleve {
                id: ui_formEleve
                objectName: "ui_formEleve"

                anchors.fill: parent
                visible: parent.courante
                id_eleve: flick.id_eleve
                classes: flick.classes
                hiddenTitle: false
                // The form's identifier is the file's (a new pupil gets one from the form).
                onId_eleveChanged: flick.id_eleve = Dossier.texte(id_eleve)
            }
        }

        Repeater {
            model: Dossier.ONGLETS.length - 2

            Section {
                id: section

                required property int index

                readonly property int numero: section.index + 1

                objectName: "section_" + numero
                width: sections.width
                courante: menuVertical.currentIndex === numero
                hauteur: flick.heightBody
                duree: flick.duration

                // The tab's own page comes here; until then, the card.
                ChargeurPage {
                    anchors.fill: parent
                    visible: section.courante
                    indisponible: Dossier.ONGLETS[section.numero]
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/etablissements.js" as EtablissementsJs
import "js/texteRiche.js" as TexteRiche

// The establishment list: the session's establishments as a grid of logos and names, and the
// establishment form beside it, opened empty by "Nouveau" or filled from the server by
// "Editer". After the form has saved, the list is reloaded from the server into the session.
SwipeView {
    id: swipeView

    property string pagename: "PAGE-ECOLE"
    // The establishment form, made with the page; null while this program has no form.
    readonly property var formEcole: chargeurForm.item

    readonly property alias modelEcoles: modelEcoles
    readonly property alias gridView: gridView
    readonly property alias btnNouveau: btnNouveau
    readonly property alias btnEditer: btnEditer
    readonly property alias chargeurForm: chargeurForm

    function remplirGrille(ecoles) {
        SessionCourante.addINTO_2({ "model": modelEcoles, "datas": EtablissementsJs.lignesGrille(ecoles) })
        gridView.currentIndex = -1
    }

    // Reads one establishment and opens it in the form; an answer without an identifier
    // changes nothing, and a failed one leaves the list shown.
    function getEcole(idEcole) {
        echange.envoyer({
            "endpoint": "getEcole",
            "champs": EtablissementsJs.champsGetEcole(idEcole, SessionCourante.storedb),
            "bouton": btnEditer,
            "capture": idEcole,
            "quandSucces": (enveloppe) => {
                if (!EtablissementsJs.ecoleAOuvrir(enveloppe.message))
                    return
                if (formEcole !== null && typeof formEcole.setValueForm === "function")
                    formEcole.setValueForm(enveloppe.message)
                swipeView.currentIndex = 1
            }
        })
    }

    // Reloads the user's establishments into the session and the grid, and tells the frame.
    function updateLstEcoles() {
        echange.envoyer({
            "endpoint": "maLstEcole",
            "champs": EtablissementsJs.champsMaLstEcole(SessionCourante.appOptions.user.id, SessionCourante.storedb,
                                                        coquille.serveur.getDatas()),
            "quandSucces": (enveloppe) => {
                const ecoles = EtablissementsJs.nouvellesEcoles(enveloppe.message)
                if (ecoles === null) {
                    SessionCourante.setMessage(EtablissementsJs.texteListeIllisible, "Erreur")
                    return
                }
                SessionCourante.remplacerOptions(EtablissementsJs.sessionAvecEcoles(SessionCourante.appOptions, ecoles))
                swipeView.remplirGrille(ecoles)
                SessionCourante.optUserChanged()
            }
        })
    }

    function nouveau() {
        if (formEcole !== null) {
            if (typeof formEcole.clear === "function")
                formEcole.clear()
            if ("newEts" in formEcole)
                formEcole.newEts = true
        }
        currentIndex = 1
    }

    function editer() {
        if (gridView.currentIndex < 0 || gridView.currentIndex >= modelEcoles.count)
            return
        getEcole(modelEcoles.get(gridView.currentIndex).id)
    }

    // The two views: no swiping, no slide; each fades in as it becomes current.
    component Vue: Item {
        id: vue

        SwipeView.onIsCurrentItemChanged: {
            if (SwipeView.isCurrentItem)
                fondu.restart()
        }

        NumberAnimation {
            id: fondu
            target: vue
            property: "opacity"
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.OutQuad
        }
    }

    interactive: false
    clip: true
    background: Rectangle {
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Component.onCompleted: {
        contentItem.highlightMoveDuration = 0
        remplirGrille(SessionCourante.appOptions.user.ecoles)
        chargeurForm.setSource("FormEcole.qml", {})
    }

    Coquille { id: coquille }
    Echangeur { id: echange }
    ListModel { id: modelEcoles }

    Connections {
        target: swipeView.formEcole
        ignoreUnknownSignals: true

        function onNoveauEts() {
            swipeView.updateLstEcoles()
        }
    }

    Vue {
        objectName: "vueListe"

        RowLayout {
            id: barreOutils
            anchors { top: parent.top; right: parent.right; topMargin: 5; rightMargin: 25 }
            height: Math.min(40, implicitHeight)
            spacing: 6

            MyBtn_2 {
                id: btnNouveau
                objectName: "btnNouveau"
                ico: "\uf067"
                text: "Nouveau"
                visible: EtablissementsJs.peutCreer(SessionCourante.appOptions.user.type_compte)
                onClicked: swipeView.nouveau()
            }
            MyBtn_2 {
                id: btnEditer
                objectName: "btnEditer"
                ico: "\uf5a1"
                text: "Editer"
                visible: gridView.currentIndex >= 0
                onClicked: swipeView.editer()
            }
        }

        GridView {
            id: gridView
            objectName: "gridView"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: barreOutils.bottom; topMargin: 5 }
            cellWidth: 370
            cellHeight: 65
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: BarreDefilement {}
            currentIndex: -1
            model: modelEcoles
            delegate: Item {
                id: cellule

                required property int index
                required property string nom
                required property string logo
                readonly property bool choisie: GridView.isCurrentItem

                width: gridView.cellWidth
                height: gridView.cellHeight
                opacity: survolCellule.hovered ? 0.8 : 1

                Rectangle {
                    anchors { fill: parent; margins: 2 }
                    color: cellule.choisie ? "#ffd3b2" : "transparent"

                    Row {
                        anchors.fill: parent
                        spacing: 6

                        Rectangle {
                            id: boiteLogo

                            // A logo that failed to load is dropped; the box stays grey, without text.
                            property bool perdu: false

                            width: height
                            height: parent.height
                            color: image.status === Image.Ready ? "transparent" : "lightgray"

                            Image {
                                id: image
                                anchors.fill: parent
                                source: boiteLogo.perdu ? "" : TexteRiche.image(cellule.logo, coquille.serveur.urlServeur(), "")
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                onStatusChanged: {
                                    if (status === Image.Error)
                                        boiteLogo.perdu = true
                                }
                            }
                            Text {
                                anchors.centerIn: parent
                                visible: image.status === Image.Null && !boiteLogo.perdu
                                text: "LOGO"
                                font.pixelSize: 14
                            }
                        }
                        Text {
                            width: parent.width - boiteLogo.width - parent.spacing
                            height: parent.height
                            text: cellule.nom
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            font { pixelSize: 12; italic: true; weight: cellule.choisie ? Font.DemiBold : Font.Normal }
                        }
                    }
                }
                HoverHandler {
                    id: survolCellule
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: gridView.currentIndex = cellule.index
                }
            }
        }
    }

    Vue {
        objectName: "vueForm"

        ChargeurPage {
            id: chargeurForm
            objectName: "chargeurForm"
            anchors.fill: parent
            asynchrone: false
            dossierPages: SessionCourante.dossierPages
        }

        Text {
            objectName: "retour"
            x: 0
            y: 0
            z: 2
            width: 30
            height: 30
            visible: swipeView.currentIndex === 1
            text: "\uf104"
            color: appuiRetour.pressed ? "orange" : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { family: coquille.police.name; pixelSize: 30; weight: appuiRetour.pressed ? Font.DemiBold : Font.Normal }

            TapHandler {
                id: appuiRetour
                onTapped: {
                    parent.forceActiveFocus()
                    swipeView.currentIndex = 0
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}

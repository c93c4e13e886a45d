import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/personnel/personnel.js" as PersonnelJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs
import "js/apres.js" as Apres

// The staff of the current establishment: the list (page 0) and the form of one member
// (page 1, which reads this page's id for its field widths).
Item {
    id: itemRoot

    property var groupe: PersonnelJs.typesContrat
    property int maxWidthLineEdit: 380
    property int duration: 500
    property alias swipeView: swipeView
    property alias liste_du_personnel: liste_du_personnel
    property alias formPersonnel: formPersonnel
    property alias confirmer_personnel: confirmer_personnel
    property alias echange: echange

    function lstEmployes(params) {
        liste_du_personnel.model.clear()
        const champs = PersonnelJs.champsListe(params, SessionCourante.defaultEts, SessionCourante.storedb)
        echange.envoyer({
            "endpoint": "lstEmployes", "cle": "liste", "liste": true, "table": liste_du_personnel, "champs": champs
        })
    }

    function init() {
        lstEmployes("")
    }

    // The record of the row selected among the rows shown, null when none is.
    function ligneChoisie() {
        const i = liste_du_personnel.view.currentIndex
        return i < 0 ? null : liste_du_personnel.sortFilterProxyModel.get(i)
    }

    function ajouter() {
        liste_du_personnel.view.currentIndex = -1
        formPersonnel.clear()
        swipeView.currentIndex = 1
    }

    function editer() {
        const ligne = ligneChoisie()
        if (ligne)
            formPersonnel.setValues(ligne)
        swipeView.currentIndex = 1
    }

    // The member of the row shown when the question is asked; a row without an id names no one.
    function demanderSuppression() {
        const ligne = ligneChoisie()
        if (!ligne || Valeurs.texte(ligne.id) === "")
            return
        confirmer_personnel.demander((id) => formPersonnel.supprEmploye(id), Valeurs.texte(ligne.id))
    }

    // The rows shown, in the order shown.
    function imprimer() {
        const vue = liste_du_personnel.sortFilterProxyModel
        if (vue.count === 0)
            return
        const lignes = []
        for (let i = 0; i < vue.count; ++i)
            lignes.push(vue.get(i))
        Impression.envoyer(SessionCourante, PersonnelJs.pageImprimee(Impression.ecoleCourante(SessionCourante), lignes),
                           PersonnelJs.parametresImpression(SessionCourante.defaultEtsLogo))
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    // "Actualiser" reloads on the next turn of the event loop, the table holding the focus.
    function actualiser() {
        Apres.plusTard(() => {
            liste_du_personnel.view.forceActiveFocus()
            itemRoot.lstEmployes("")
        }, itemRoot)
    }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Rectangle {
        width: parent.width
        height: titre.implicitHeight
        color: "#33454c"

        Label {
            id: titre

            anchors.centerIn: parent
            text: "PERSONNEL"
            color: "orange"
            topPadding: 3
            bottomPadding: 3
            font { pixelSize: 16; weight: Font.DemiBold }
        }
    }

    SwipeView {
        id: swipeView

        objectName: "swipeView"
        anchors { fill: parent; topMargin: 30 }
        interactive: false
        clip: true
        // Pages change at once, without sliding.
        Component.onCompleted: contentItem.highlightMoveDuration = 0

        Item {
            MyTable_v3 {
                id: liste_du_personnel

                objectName: "liste_du_personnel"
                anchors.fill: parent
                myheader: PersonnelJs.colonnes
                fontname: coquille.police.name
                alternateRowColor: true
                autoscroll: true
                pdfOnServer: true
                pdfToColor: true
                titre: PersonnelJs.titre
                orientation: "Portrait"
                w: 793
                h: 1100
                pageSize: "A4"
                margins: [10, 10, 10, 10]
                entet_pour_impression: []

                onEdit: itemRoot.editer()
                onReady: itemRoot.lstEmployes("")
                onReload: itemRoot.actualiser()
            }
        }

        Item {
            FormPersonnel {
                id: formPersonnel

                objectName: "formPersonnel"
                anchors.fill: parent
                groupe: itemRoot.groupe
                opacity: swipeView.currentIndex === 1 ? 1 : 0
                onUpdateListEmployes: itemRoot.lstEmployes("")

                Behavior on opacity {
                    NumberAnimation { duration: 1000; easing.type: Easing.Linear }
                }
            }

            Label {
                id: retour

                objectName: "retour"
                width: 30
                height: 30
                visible: swipeView.currentIndex === 1
                text: "\uf104"
                color: zone.pressed ? "orange" : "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font { family: coquille.police.name; pixelSize: 30; weight: zone.pressed ? Font.DemiBold : Font.Normal }

                MouseArea {
                    id: zone

                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        retour.forceActiveFocus()
                        swipeView.currentIndex = 0
                    }
                }
            }
        }
    }

    Connections {
        target: liste_du_personnel.btnadd

        function onClicked() { itemRoot.ajouter() }
    }
    Connections {
        target: liste_du_personnel.btnsupp

        function onClicked() { itemRoot.demanderSuppression() }
    }
    Connections {
        target: liste_du_personnel.btnprint

        function onClicked() { itemRoot.imprimer() }
    }

    Confirmation {
        id: confirmer_personnel

        objectName: "confirmer_personnel"
        text: "Souhaitez-vous supprimer cet enregistrement?"
        colorMessage: "darkred"
    }
}

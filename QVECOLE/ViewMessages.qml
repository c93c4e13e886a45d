pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/messagerie/messages.js" as Messages
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The bubbles of one conversation: the establishment's messages on the right, the parents' on
// the left. A message's text is shown as plain text, whoever wrote it; an attachment's
// description stands on two lines and opens on a double click.
ListView {
    id: vue

    // The bubbles' rows: the page's, which appends, updates and removes them.
    required property ListModel listmodel
    required property Ui_MessageZone zone

    signal info_de_labonne(var id, var expediteur)

    function ouvrir(fichier, message) {
        if (Valeurs.estBlanc(fichier))
            return
        const piece = Messages.pieceJointe(fichier, message, vue.zone.coquille.serveur.urlServeur())
        if (piece.ouvrir)
            vue.zone.coquille.serveur.ouvreCeFichier_v2(fichier, "DOCUMENTS", piece.nom, "QUORVIN_MEDIAS")
        else
            SessionCourante.setMessage(piece.message, "Erreur")
    }

    clip: true
    model: vue.listmodel
    reuseItems: false
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: BarreDefilement {}

    delegate: Item {
        id: rangee

        required property int index
        required property var model
        readonly property bool propre: rangee.model.expediteur === SessionCourante.defaultEts
        readonly property int largeurBoite: Math.floor((vue.width - 60) * 4 / 5)

        width: vue.width
        height: boite.height + 8

        Item {
            id: boite

            objectName: "boite"
            width: rangee.largeurBoite
            height: ligne.height + 8
            anchors.right: rangee.propre ? parent.right : undefined
            anchors.left: rangee.propre ? undefined : parent.left
            anchors.rightMargin: 10
            anchors.leftMargin: 10

            Row {
                id: ligne

                layoutDirection: rangee.propre ? Qt.RightToLeft : Qt.LeftToRight
                spacing: 6
                anchors.right: rangee.propre ? parent.right : undefined
                anchors.left: rangee.propre ? undefined : parent.left
                anchors.rightMargin: 10
                anchors.leftMargin: 10

                Item {
                    id: cadrePhoto

                    width: 60
                    height: 60

                    Rectangle {
                        id: masque
                        anchors.fill: parent
                        radius: 30
                        clip: true
                        color: "lightgray"

                        Image {
                            id: photo

                            objectName: "photo"
                            readonly property string defaut: SessionCourante.qrc
                                                             + (rangee.propre ? "icones/defaultLogoEcole.jpeg" : "icones/photoUser.png")
                            readonly property string voulu: rangee.propre ? SessionCourante.defaultEtsLogo : rangee.model.photo

                            width: 60
                            height: Math.max(60, implicitWidth > 0 ? 60 * implicitHeight / implicitWidth : 60)
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.width: 60
                            cache: false
                            asynchronous: true
                            source: TexteRiche.image(photo.voulu, vue.zone.coquille.serveur.urlServeur(), photo.defaut)
                            onStatusChanged: if (photo.status === Image.Error && String(photo.source) !== photo.defaut) photo.source = photo.defaut
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!rangee.propre)
                                vue.info_de_labonne(rangee.model.expediteur, [String(photo.source), rangee.model.nom])
                        }
                    }
                }

                Column {
                    spacing: 2

                    Text {
                        objectName: "date"
                        width: Math.min(implicitWidth, rangee.largeurBoite)
                        anchors.right: rangee.propre ? parent.right : undefined
                        text: rangee.model.date
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: "#464646"
                        horizontalAlignment: rangee.propre ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                    }

                    Rectangle {
                        id: bulle

                        objectName: "bulle"
                        width: contenuBulle.width
                        height: contenuBulle.height
                        radius: 4
                        color: rangee.propre ? "#d2ffb4" : "#f7f7f7"
                        opacity: rangee.model.etat_envoi === "ENVOYE" ? 1 : 0.5

                        Row {
                            id: contenuBulle

                            Text {
                                id: glyphe

                                objectName: "glyphe"
                                visible: !Valeurs.estBlanc(rangee.model.fichier)
                                width: visible ? 25 : 0
                                padding: 10
                                leftPadding: 6
                                rightPadding: 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: rangee.model.fichier.indexOf(".mp4") >= 0 ? "\uf04b" : "\uf15c"
                                textFormat: Text.PlainText
                                font.family: vue.zone.coquille.police.name
                                font.pixelSize: 13
                            }
                            Text {
                                id: corps

                                objectName: "texte"
                                width: Math.min(implicitWidth, rangee.largeurBoite - 60 - 6 - 10 - glyphe.width)
                                padding: 10
                                text: Messages.texteAffiche(rangee.model.message, rangee.model.fichier)
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                                elide: Text.ElideRight
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onDoubleClicked: vue.ouvrir(rangee.model.fichier, rangee.model.message)
                        }
                    }
                }
            }
        }
    }
}

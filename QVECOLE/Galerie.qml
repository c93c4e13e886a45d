pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/photos/galerie.js" as GalerieJs
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The establishment's gallery: up to fifteen pictures on the server, added from files and
// deleted one by one (after a question). The add button waits for a choice's uploads, so two
// quick choices cannot pass the limit; a deletion removes the picture whose id it sent.
Rectangle {
    id: itemRoot

    property alias modelGalerie: modelGalerie
    property alias grid: grid
    property alias btnFileBrowser: btnFileBrowser
    property alias zone_de_recherche: zone_de_recherche
    property alias fileDialog: fileDialog
    property alias confirmer_suppr: confirmer_suppr
    // The page's requests, for whoever needs to know which are out.
    property alias echange: echange
    // Uploads of the last choices still out, and the pictures whose deletion is out.
    property int envoisEnCours: 0
    property var suppressionsEnCours: ({})
    property int numeroEnvoi: 0

    function init() {
        loadImageGalerie()
    }

    function loadImageGalerie() {
        echange.envoyer({
            "endpoint": "loadImageGalerie", "cle": "liste",
            "champs": GalerieJs.champsChargement(SessionCourante.defaultEts, SessionCourante.storedb),
            "quandSucces": (e) => {
                modelGalerie.clear()
                for (const r of GalerieJs.ordreAffiche(e.message))
                    modelGalerie.append(r)
            }
        })
    }

    // The file dialog's choice (file URLs), against the pictures shown now.
    function choisirFichiers(urls) {
        const liste = Array.from(urls || [])
        const decision = GalerieJs.choix(liste.length, modelGalerie.count)
        if (decision.refus) {
            SessionCourante.setMessage(GalerieJs.messageLimite, "Erreur")
            return
        }
        for (const url of liste.slice(0, decision.nombre))
            enrImagesloaded(coquille.serveur.fromPercentEncoding(String(url)))
    }

    function enrImagesloaded(fichier) {
        numeroEnvoi += 1
        envoisEnCours += 1
        echange.envoyer({
            "endpoint": "enrImagesloaded", "cle": "envoi-" + numeroEnvoi,
            "parties": GalerieJs.partiesEnvoi(SessionCourante.defaultEts, fichier, SessionCourante.storedb),
            "quandSucces": (e) => {
                if (Valeurs.estObjet(e.message))
                    modelGalerie.insert(0, GalerieJs.ligne(e.message))
            },
            // After a success, a refusal or a failed transfer alike (errors are shown by the exchange).
            "quandFin": () => { itemRoot.envoisEnCours = Math.max(0, itemRoot.envoisEnCours - 1) },
            "recharger": () => itemRoot.loadImageGalerie()
        })
    }

    // A cross: remembers the cell, asks, and deletes the picture named when asked.
    function demanderSuppression(rang) {
        const r = modelGalerie.get(rang)
        if (!r || Valeurs.texte(r.id_) === "")
            return
        grid.currentindex = rang
        confirmer_suppr.demander((image) => itemRoot.supprImageGalerie(image.id_, image.nom), { "id_": r.id_, "nom": r.nom })
    }

    function supprImageGalerie(idImg, nameImg) {
        const id = Valeurs.texte(idImg)
        if (id === "" || suppressionsEnCours[id])
            return
        suppressionsEnCours = Object.assign({}, suppressionsEnCours, { [id]: true })
        echange.envoyer({
            "endpoint": "supprImageGalerie", "cle": "suppr-" + id,
            "champs": GalerieJs.champsSuppression(id, nameImg, SessionCourante.storedb),
            "capture": id,
            "quandSucces": (e, idEnvoye) => {
                const rang = GalerieJs.rangDe(modelGalerie, idEnvoye)
                if (rang >= 0)
                    modelGalerie.remove(rang)
                grid.currentindex = -1
            },
            "quandFin": (ok, idEnvoye) => itemRoot.finSuppression(idEnvoye),
            "recharger": () => itemRoot.loadImageGalerie()
        })
    }

    function finSuppression(id) {
        const reste = Object.assign({}, suppressionsEnCours)
        delete reste[id]
        suppressionsEnCours = reste
    }

    color: Qt.rgba(0, 0, 0, 0)

    Component.onCompleted: init()

    Coquille { id: coquille }
    Echangeur { id: echange }
    ListModel { id: modelGalerie }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Rectangle {
        id: bandeau

        width: parent.width
        height: titre.implicitHeight
        color: "#434242"

        Text {
            id: titre
            width: parent.width
            padding: 3
            text: "GALERIE"
            color: "orange"
            font.pixelSize: 16
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    MyScrollView {
        id: vue

        objectName: "vueGalerie"

        anchors { left: parent.left; right: parent.right; top: bandeau.bottom; bottom: parent.bottom }

        Column {
            // The bar lies over the view's right edge: the pictures' delete buttons stay clear of it.
            width: vue.availableWidth - vue.ScrollBar.vertical.width

            Item { width: 1; height: 6 }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                MyTextField {
                    id: zone_de_recherche

                    objectName: "zone_de_recherche"
                    width: 130
                    height: 40
                    readOnly: true
                    text: GalerieJs.compteur(modelGalerie.count)
                }
                Rectangle {
                    id: btnFileBrowser

                    objectName: "btnFileBrowser"
                    width: 40
                    height: 40
                    color: "#1aa4ff"
                    enabled: itemRoot.envoisEnCours === 0
                    opacity: !enabled ? 0.4 : zoneAjout.containsMouse ? 0.7 : 1
                    activeFocusOnTab: true

                    Text {
                        anchors.centerIn: parent
                        text: "\uf07c"
                        font.family: coquille.police.name
                        font.pixelSize: 16
                        color: "white"
                    }
                    MouseArea {
                        id: zoneAjout
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            btnFileBrowser.forceActiveFocus()
                            fileDialog.open()
                        }
                    }
                }
            }

            Item { width: 1; height: 15 }

            Label {
                objectName: "indication"
                width: parent.width
                height: Math.max(zone_de_recherche.height, implicitHeight)
                padding: 6
                text: "Veuillez ajouter des images(Salles de classe - Espace sportif - Transport - Toilette -Salle informatique - Infirmerie - Cantine - Bibliothèque) "
                color: "#6c190d"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 8 }

            Grid {
                id: grid

                // The position of the picture whose deletion was last asked for; -1 for none.
                property int currentindex: -1
                readonly property real largeurCellule: width / columns

                objectName: "grid"
                width: parent.width
                columns: GalerieJs.colonnes(width)

                Repeater {
                    model: modelGalerie

                    delegate: Item {
                        id: cellule

                        required property int index
                        required property var model

                        objectName: "cellule"
                        width: grid.largeurCellule
                        height: image.height + 5

                        Image {
                            id: image

                            objectName: "image"
                            width: cellule.width * 0.98
                            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: TexteRiche.image(cellule.model.nom, coquille.serveur.urlServeur(), "")
                            sourceSize.width: Math.max(1, Math.round(width))
                            autoTransform: true
                            asynchronous: true
                            fillMode: Image.PreserveAspectFit
                        }
                        Rectangle {
                            id: btnX

                            objectName: "btnX"
                            visible: cellule.model.id_ !== ""
                            enabled: !itemRoot.suppressionsEnCours[cellule.model.id_]
                            opacity: enabled ? 1 : 0.5
                            anchors { top: parent.top; right: parent.right; topMargin: 5; rightMargin: 5 }
                            width: 25
                            height: 25
                            radius: 4
                            color: "#bd0000"

                            Text {
                                anchors.centerIn: parent
                                text: "X"
                                color: "white"
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: itemRoot.demanderSuppression(cellule.index)
                            }
                        }
                    }
                }
            }
        }
    }

    // Several files at once, which Qt 6.4's own file dialog cannot choose.
    DialogueFichiers {
        id: fileDialog

        objectName: "fileDialog"
        title: "Choisir un fichier"
        dossierDepart: StandardPaths.PicturesLocation
        nameFilters: GalerieJs.filtres
        onAccepted: itemRoot.choisirFichiers(selectedFiles)
    }

    Confirmation {
        id: confirmer_suppr

        objectName: "confirmer_suppr"
        text: "Souhaitez-vous supprimer cette image de la galerie ?"
    }
}

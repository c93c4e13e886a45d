pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/comptabilite/statistiques.js" as Statistiques
import "js/impression.js" as Impression

// The accounting page "Statistiques": a financial report chosen in a list, shown as the
// pictures of its pages, its PDF a click away.
Item {
    id: statistiques

    // The accounting area: its exchange and its context.
    required property AppComptabiliteZone zone

    // The report names the school and the server; its refusals are shown by the main window.
    function lstStats(vCritere) {
        const c = statistiques.zone.contexte()
        const coquille = statistiques.zone.coquille
        statistiques.zone.echange.envoyer({
            "endpoint": "appComptabiliteStats", "cle": "stats", "brut": true,
            "champs": Statistiques.champs(vCritere, Impression.ecoleCourante(SessionCourante), SessionCourante.defaultEtsLogo,
                                          coquille.serveur.urlServeur(), c.A, c.E, SessionCourante.storedb),
            "quandSucces": (octets) => {
                const court = Statistiques.texteCourt(octets)
                if (court !== null && Statistiques.estRefus(court)) {
                    SessionCourante.setMessage(Statistiques.messageRefus(court), "Erreur")
                    return
                }
                const p = Statistiques.paquet(Field.savePKGfile(octets), coquille.serveur.urlServeur())
                if (!p.ok) {
                    SessionCourante.setMessage(Statistiques.messageVide, "Erreur")
                    return
                }
                pdfview.model = p.images
                pdfview.document = p.document
            }
        })
    }

    opacity: SwipeView.isCurrentItem ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Row {
        id: outilsStats

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 20
        height: 40
        spacing: 10

        MyField_v2 {
            id: liste_types_paie
            objectName: "liste_types_paie"

            width: 320
            height: 40
            no_label: true
            resultset: set({ "label": "", "type": "textinput2", "height": 36, "width": 320,
                             "suggestions": Statistiques.rapports })
            onInputready: {
                input.editable = false
                input.textRole = "option"
                input.valueRole = "option"
                input.activated.connect((index) => {
                    if (index > 0)
                        statistiques.lstStats(input.textAt(index))
                })
            }
        }
        MyBtn_2 {
            id: btnPdfStats
            objectName: "btnPdfStats"

            anchors.verticalCenter: parent.verticalCenter
            visible: pdfview.document !== ""
            onClicked: {
                btnPdfStats.forceActiveFocus()
                statistiques.zone.coquille.serveur.onTelechargerRequest(pdfview.document)
            }
        }
    }

    Item {
        id: zoneStats

        anchors.top: outilsStats.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: pdfview
            objectName: "pdfview"

            // The saved PDF of the report shown.
            property string document: ""

            anchors.centerIn: parent
            width: zoneStats.width * 0.95
            height: zoneStats.height * 0.98
            spacing: 8
            clip: true
            model: []
            ScrollBar.vertical: BarreDefilement {}

            delegate: Item {
                id: pageRapport

                required property var modelData

                width: pdfview.width
                height: pdfview.height

                // The white sheet follows the painted page: the image's own size
                // is fixed, since a size taken from its implicit size is fed back
                // while an asynchronous page arrives.
                Rectangle {
                    x: imagePage.x + (imagePage.width - imagePage.paintedWidth) / 2
                    width: imagePage.paintedWidth
                    height: imagePage.paintedHeight
                    color: "white"
                }
                Image {
                    id: imagePage

                    width: pdfview.width
                    height: parent.height
                    fillMode: Image.PreserveAspectFit
                    verticalAlignment: Image.AlignTop
                    asynchronous: true
                    sourceSize.width: pdfview.width
                    source: typeof pageRapport.modelData === "string" ? pageRapport.modelData : ""
                }
            }
        }
    }
}

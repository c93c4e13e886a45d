pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/apres.js" as Apres

// The accounts page of the configuration hub: the rights of each account type (tab "Type de
// compte") and the login accounts with their drawer form (tab "Utilisateurs"). The area object
// holds what the tabs share and every request. Rights are only what the server keeps: the
// server decides from the session who may change them.
Item {
    id: cfgUtilisateurs

    property string pagename: "PAGE-UTILISATEURS"

    // --- Names the hub and the page's contract rely on (kept as they are) ---
    property alias modeltypeCpt: zone.modeltypeCpt
    property alias onEditRow: zone.onEditRow
    function cfgUsers() { zone.cfgUsers() }
    function enrTypeCompte() { ongletTypes.enrTypeCompte() }
    function lstUsers() { zone.lstUsers() }
    function lstEmployes() { zone.lstEmployes() }
    function lstEcoles() { zone.lstEcoles() }
    function enrUser() { drawer.enrUser() }
    function rmvUser(idCompte) { zone.rmvUser(idCompte) }

    // Opens the drawer with a blank form, at the page's top.
    function ouvrirDrawer() {
        drawer.resetForm()
        drawer.y = cfgUtilisateurs.mapToItem(null, 0, 0).y
        drawer.open()
    }

    CFG_UtilisateursZone {
        id: zone
        objectName: "zone"
    }

    // Over the whole page, tab strip included; "Oui" deletes the account asked about on the
    // next turn of the event loop.
    Confirmation {
        id: confirmerSuppr
        objectName: "confirmerSuppr"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer la ligne sélectionnée?"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The tab strip.
        ListView {
            id: ongletsBar
            objectName: "ongletsBar"

            Layout.fillWidth: true
            Layout.preferredHeight: 35
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            model: ["Type de compte", "Utilisateurs", ""]
            delegate: Rectangle {
                id: onglet

                required property int index
                required property string modelData
                readonly property bool courant: index === zone.ongletCourant
                readonly property bool bouche: index === 2

                objectName: "onglet" + index
                width: bouche ? Math.max(0, ListView.view.width - 2 * 185) : 185
                height: 35
                color: courant ? "transparent" : "#4f5659"
                opacity: survol.hovered && !bouche ? 0.7 : 1

                Text {
                    anchors.fill: parent
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 5
                    bottomPadding: 5
                    text: onglet.modelData
                    textFormat: Text.PlainText
                    color: onglet.bouche ? "transparent" : (onglet.courant ? "black" : "white")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                }
                HoverHandler {
                    id: survol
                    enabled: !onglet.bouche
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    enabled: !onglet.bouche
                    onTapped: {
                        onglet.forceActiveFocus()
                        zone.choisirOnglet(onglet.index)
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: zone.ongletCourant

            CFG_UtilisateursTypes {
                id: ongletTypes
                objectName: "ongletTypes"
                zone: zone
            }

            CFG_UtilisateursComptes {
                objectName: "ongletComptes"
                zone: zone
                onTiroirDemande: cfgUtilisateurs.ouvrirDrawer()
                onSuppressionDemandee: (idCompte) => confirmerSuppr.demander((id) => Apres.plusTard(() => zone.rmvUser(id), cfgUtilisateurs), idCompte)
            }
        }
    }

    CFG_UtilisateursTiroir {
        id: drawer
        objectName: "drawer"

        zone: zone
        largeurCadre: cfgUtilisateurs.width
        hauteurCadre: cfgUtilisateurs.height
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/apres.js" as Apres

// Tab "Type de compte" of the accounts page: the account types and the grid of the rights of
// the type chosen, saved together. Rights are only what the server keeps.
MyScrollView {
    id: vueTypes

    required property CFG_UtilisateursZone zone
    readonly property bool deuxColonnes: vueTypes.availableWidth > 770

    // "Enregistrer": once the click is handled, every type's rights in one request.
    function enrTypeCompte() {
        Apres.plusTard(() => vueTypes.zone.envoyerTypes(btnEnregistrer), vueTypes)
    }

    contentHeight: cadreTypes.height + 20

    Item {
        id: cadreTypes

        x: Math.max(0, (vueTypes.availableWidth - width) / 2)
        y: 10
        width: grilleTypes.width + 20
        height: grilleTypes.height + 20

        // Only the background is see-through, not what stands on it.
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: SessionCourante.bgcolorSecondaire
            opacity: 0.8
        }

        GridLayout {
            id: grilleTypes

            x: 10
            y: 10
            width: vueTypes.deuxColonnes ? 770 : vueTypes.availableWidth * 0.98 - 20
            columns: vueTypes.deuxColonnes ? 2 : 1
            columnSpacing: 0
            rowSpacing: 10

            ListView {
                id: listeTypes
                objectName: "listeTypes"

                Layout.preferredWidth: 400
                Layout.maximumWidth: grilleTypes.width
                Layout.preferredHeight: contentHeight
                Layout.alignment: Qt.AlignTop
                interactive: false
                model: vueTypes.zone.modelTypes
                delegate: Item {
                    id: entreeType

                    required property int index
                    required property string type
                    readonly property bool choisi: index === vueTypes.zone.typeSelectionne

                    width: ListView.view.width
                    height: contenuType.implicitHeight + 10
                    opacity: survolType.hovered ? 0.8 : 1

                    Column {
                        id: contenuType
                        y: 5
                        width: parent.width

                        Text {
                            objectName: "nomType"
                            width: parent.width
                            text: entreeType.type
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            color: entreeType.choisi ? "#e4a500" : "darkblue"
                            font { bold: true; pixelSize: 13 }
                        }
                        Text {
                            objectName: "legendeType"
                            width: parent.width
                            // A little under the name: drawn 5 pixels into it, as first laid
                            // out, the caption's capitals touched the name's descenders.
                            topPadding: 3
                            text: "Droit de <b>LECTURE & ECRITURE</b> (enregistrer, modifier et supprimer) <i> pour <b>toutes les informations.</i></b>"
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                        }
                    }
                    HoverHandler {
                        id: survolType
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: vueTypes.zone.selectionnerType(entreeType.index)
                    }
                }
            }

            Item {
                Layout.preferredWidth: 370
                Layout.maximumWidth: grilleTypes.width
                Layout.preferredHeight: vueTypes.deuxColonnes ? 400 : grilleDroits.height
                Layout.alignment: Qt.AlignTop

                Grid {
                    id: grilleDroits
                    objectName: "grilleDroits"

                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: vueTypes.availableWidth >= 400 ? 2 : 1
                    // A label's line and its 30-px box are a little taller than a cell.
                    rowSpacing: 4
                    // No input, mouse or keyboard, while no type is selected.
                    enabled: vueTypes.zone.typeSelectionne >= 0

                    Repeater {
                        model: vueTypes.zone.modelDroits
                        delegate: Item {
                            id: celluleDroit

                            required property int index
                            required property string label
                            required property string choix
                            required property bool actif

                            objectName: "droit" + index
                            width: 180
                            height: 43
                            enabled: actif

                            Text {
                                id: labelDroit
                                width: choixDroit.width
                                text: celluleDroit.label
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                // Its choice sits under it in a small cell.
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.pixelSize: 11
                            }
                            ComboBox {
                                id: choixDroit
                                objectName: "choixDroit"
                                y: labelDroit.height + 2
                                width: celluleDroit.width
                                height: 30
                                model: Utilisateurs.choixDroits
                                currentIndex: Utilisateurs.choixDroits.indexOf(celluleDroit.choix)
                                popup.contentItem: ListeDeroulante { boite: choixDroit }
                                font.pixelSize: 12
                                background: Rectangle {
                                    implicitHeight: 30
                                    height: 30
                                    radius: 0
                                    color: choixDroit.enabled ? "white" : "#f4f4f4"
                                    border.color: "#bdbdbd"
                                }
                                onActivated: (i) => vueTypes.zone.changerDroit(celluleDroit.index, Utilisateurs.choixDroits[i])
                            }
                        }
                    }
                }
            }

            Item {
                Layout.columnSpan: grilleTypes.columns
                Layout.fillWidth: true
                Layout.preferredHeight: 50

                MyBtn {
                    id: btnEnregistrer
                    objectName: "btnEnregistrer"
                    anchors.centerIn: parent
                    width: 150
                    text: "Enregistrer"
                    onClicked: vueTypes.enrTypeCompte()
                }
            }
        }
    }
}

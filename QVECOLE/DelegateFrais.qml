pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/frais.js" as Frais

// One level of the fee schedule: the level's name beside seven lines, one per fee kind, of
// five amount fields, one per pupil status. It writes what the user types into the page's
// model (`mymodel`) and tells the page's table (`table`) through its rowInEdit signal.
Item {
    id: myDelegate

    required property int index
    required property var model

    property int impliciteRowHeight: 30
    property int rowSpan: Frais.TypePaiement.length
    property int indexDelegate: index
    // qmllint disable unqualified
    // The fee page's table and model, reached by their ids as the page's row delegate does.
    readonly property bool courante: table.currentIndex === indexDelegate
    readonly property color fond: courante ? "#ffd3b2" : table.gcolor(indexDelegate)

    function largeur(colonne) {
        const w = table.arrayWidth[colonne]
        return w === undefined ? 0 : w
    }

    width: table.contentWidth
    height: grille.height + 4
    clip: true

    MouseArea {
        anchors.fill: parent
        onClicked: table.currentIndex = myDelegate.indexDelegate
    }
    // qmllint enable unqualified

    Row {
        id: grille
        spacing: 1

        Label {
            objectName: "niveau_" + myDelegate.indexDelegate
            width: myDelegate.largeur(0)
            height: lignes.height
            text: myDelegate.model.niveau
            textFormat: Text.PlainText
            padding: 6
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // qmllint disable unqualified
            // The fee page's table and model, reached by their ids as the page's row delegate does.
            font { pixelSize: table.pixelSizeBody; weight: Font.DemiBold }
            // qmllint enable unqualified
            background: Rectangle { color: myDelegate.fond }
        }

        Column {
            id: lignes
            spacing: 1

            Repeater {
                model: Frais.TypePaiement

                Row {
                    id: ligneType

                    required property var modelData

                    spacing: 1

                    Label {
                        width: myDelegate.largeur(1)
                        height: myDelegate.impliciteRowHeight
                        text: ligneType.modelData.libelle
                        textFormat: Text.PlainText
                        padding: 6
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        // qmllint disable unqualified
                        // The fee page's table and model, reached by their ids as the page's row delegate does.
                        font { pixelSize: table.pixelSizeBody; weight: Font.DemiBold }
                        // qmllint enable unqualified
                        background: Rectangle { color: myDelegate.fond }
                    }

                    Repeater {
                        // The kind's five entries, in status order.
                        model: myDelegate.model[ligneType.modelData.cle]

                        TextField {
                            id: montant

                            required property int index
                            required property string prix

                            objectName: "montant_" + myDelegate.indexDelegate + "_" + ligneType.modelData.cle + "_" + index
                            width: myDelegate.largeur(montant.index + 2)
                            height: implicitHeight
                            text: prix
                            horizontalAlignment: TextInput.AlignHCenter
                            topPadding: 8
                            bottomPadding: 8
                            leftPadding: 5
                            rightPadding: 5
                            selectByMouse: true
                            // qmllint disable unqualified
                            // The fee page's table and model, reached by their ids as the page's row delegate does.
                            font.pixelSize: table.pixelSizeBody
                            // qmllint enable unqualified
                            validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                            background: Rectangle {
                                implicitHeight: myDelegate.impliciteRowHeight
                                color: "white"
                                border.color: montant.activeFocus ? AppStyle.background_ : "white"
                            }

                            // qmllint disable unqualified
                            // The fee page's table and model, reached by their ids as the page's row delegate does.
                            // Only what the user types, deletes or pastes is a change; loading is not.
                            onTextEdited: {
                                const entrees = mymodel.get(myDelegate.indexDelegate)[ligneType.modelData.cle]
                                entrees.setProperty(montant.index, "prix", text)
                                table.rowInEdit(myDelegate.indexDelegate, montant.index + 2, text, ligneType.modelData.cle)
                            }
                            onPressed: table.currentIndex = myDelegate.indexDelegate
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    table.currentIndex = myDelegate.indexDelegate
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }
}

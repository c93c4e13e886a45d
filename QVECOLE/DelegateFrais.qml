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
    // The fee page's table and model.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property var tableau: table
    readonly property ListModel modele: mymodel
    // qmllint enable unqualified
    readonly property bool courante: myDelegate.tableau.currentIndex === indexDelegate
    readonly property color fond: courante ? "#ffd3b2" : myDelegate.tableau.gcolor(indexDelegate)

    function largeur(colonne) {
        const w = myDelegate.tableau.arrayWidth[colonne]
        return w === undefined ? 0 : w
    }

    width: myDelegate.tableau.contentWidth
    height: grille.height + 4
    clip: true

    MouseArea {
        anchors.fill: parent
        onClicked: myDelegate.tableau.currentIndex = myDelegate.indexDelegate
    }

    Row {
        id: grille
        spacing: AppStyle.trait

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
            font { pixelSize: myDelegate.tableau.pixelSizeBody; weight: Font.DemiBold }
            background: Rectangle { color: myDelegate.fond }
        }

        Column {
            id: lignes
            spacing: AppStyle.trait

            Repeater {
                model: Frais.TypePaiement

                Row {
                    id: ligneType

                    required property var modelData

                    spacing: AppStyle.trait

                    Label {
                        width: myDelegate.largeur(1)
                        height: myDelegate.impliciteRowHeight
                        text: ligneType.modelData.libelle
                        textFormat: Text.PlainText
                        padding: 6
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font { pixelSize: myDelegate.tableau.pixelSizeBody; weight: Font.DemiBold }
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
                            font.pixelSize: myDelegate.tableau.pixelSizeBody
                            validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                            background: Rectangle {
                                implicitHeight: myDelegate.impliciteRowHeight
                                color: "white"
                                border.color: montant.activeFocus ? AppStyle.background_ : "white"
                            }

                            // Only what the user types, deletes or pastes is a change; loading is not.
                            onTextEdited: {
                                const entrees = myDelegate.modele.get(myDelegate.indexDelegate)[ligneType.modelData.cle]
                                entrees.setProperty(montant.index, "prix", text)
                                myDelegate.tableau.rowInEdit(myDelegate.indexDelegate, montant.index + 2, text, ligneType.modelData.cle)
                            }
                            onPressed: myDelegate.tableau.currentIndex = myDelegate.indexDelegate
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    myDelegate.tableau.currentIndex = myDelegate.indexDelegate
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls

// The footer band of a marks table: "MOYENNE GENERALE" and its value, side by side with the
// value under the averages column, or stacked on a narrow table.
Rectangle {
    id: pied

    property real largeur: 0
    property real largeurValeur: 0
    property bool uneColonne: false
    property string valeur: ""
    property alias moyGle: moyGle

    z: 2
    width: largeur
    height: uneColonne ? 60 : 30
    color: "#23a8f2"

    Coquille { id: coquille }

    Grid {
        anchors.fill: parent
        columns: pied.uneColonne ? 1 : 2
        columnSpacing: 2

        Label {
            objectName: "titreMoyenne"
            width: pied.uneColonne ? pied.width : Math.max(0, pied.width - pied.largeurValeur - 2)
            height: pied.uneColonne ? 30 : pied.height
            text: "MOYENNE GENERALE"
            color: "white"
            font { pixelSize: 12; weight: Font.DemiBold }
            padding: 6
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: moyGle
            objectName: "moyGle"

            width: pied.uneColonne ? pied.width : pied.largeurValeur
            height: pied.uneColonne ? 30 : pied.height
            text: pied.valeur
            textFormat: Text.PlainText
            color: "white"
            font { family: coquille.police.name; pixelSize: 12; weight: Font.DemiBold }
            padding: 6
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

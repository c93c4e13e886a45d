pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE

// The header of a stock table: the column titles, one filter field per column, a rule. The
// filter texts are the header's `h_*` properties, which the table filters its rows with.
Rectangle {
    id: entete

    required property var table
    property string h_date: ""
    property string h_article: ""
    property string h_qte: ""
    property string h_description: ""
    property string h_motif: ""
    property string h_observation: ""
    readonly property var filtres: ({
        "date": entete.h_date, "article": entete.h_article, "qte": entete.h_qte,
        "description": entete.h_description, "motif": entete.h_motif, "observation": entete.h_observation
    })

    z: 2
    width: entete.table.contentWidth
    height: colonne.height
    color: SessionCourante.bgcolorSecondaire

    Column {
        id: colonne

        Row {
            spacing: AppStyle.trait

            Repeater {
                model: entete.table.headermodel

                Label {
                    id: titreColonne

                    required property int index
                    required property string colonne

                    width: entete.table.largeurColonne(titreColonne.index)
                    height: 40
                    text: titreColonne.colonne
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    background: Rectangle { color: entete.table.headercolor }
                }
            }
        }

        Row {
            spacing: AppStyle.trait

            Repeater {
                model: entete.table.headermodel

                TextField {
                    id: champFiltre

                    required property int index
                    required property string filtre

                    objectName: "filtre_" + champFiltre.filtre
                    width: entete.table.largeurColonne(champFiltre.index)
                    height: 40
                    font.pixelSize: 12
                    leftPadding: 5
                    rightPadding: 5
                    selectByMouse: true
                    color: "black"
                    background: Rectangle {
                        color: "white"
                        border.color: champFiltre.activeFocus ? AppStyle.background_ : "white"
                    }
                    onTextChanged: entete[champFiltre.filtre] = champFiltre.text
                }
            }
        }

        Rectangle {
            width: entete.width
            height: 2
            color: "#0790dc"
        }
    }
}

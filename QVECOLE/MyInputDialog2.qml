import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/dialogues.js" as Dialogues

// A variant of the period dialog with a choice of the kind of period beside the dates; "OK"
// with both dates empty closes it without an answer.
CarteDialogue {
    id: dialogue

    property alias input1: debut.text
    property alias input2: fin.text
    property alias message: message.text
    property alias choix: choix

    signal periode(string d1, string d2)

    function valider() {
        const r = Dialogues.verifierPeriode(debut.text, fin.text, Field, coquille.serveur)
        if (r.issue === "vide") {
            close()
        } else if (r.issue === "refus") {
            message.text = r.message
        } else {
            message.text = ""
            periode(r.debut, r.fin)
            close()
        }
    }

    title: "PERIODE / INTERVALLE"
    onEntree: valider()

    corps: Item {
        width: dialogue.largeurCarte
        height: grille.height + 20

        GridLayout {
            id: grille
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            rowSpacing: 0
            columnSpacing: 0

            Label {
                id: message
                Layout.columnSpan: 4
                Layout.preferredWidth: dialogue.largeurCarte - 20
                Layout.preferredHeight: text === "" ? 0 : implicitHeight
                color: "#595959"
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                padding: 10
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                clip: true
            }
            MyTextInput {
                id: choix
                Layout.columnSpan: 4
                Layout.preferredWidth: dialogue.largeurCarte - 20
                label: "PEDIODE ABSENCE"
            }
            ChampDate {
                id: debut
                Layout.preferredWidth: (dialogue.largeurCarte - 40) / 2
                placeholderText: "01/01/2022"
            }
            Label {
                text: "-"
                font.pixelSize: 14
                leftPadding: 5
                rightPadding: 5
                Layout.alignment: Qt.AlignVCenter
            }
            ChampDate {
                id: fin
                Layout.preferredWidth: (dialogue.largeurCarte - 40) / 2
                placeholderText: "30/01/2022"
            }
            Item { Layout.preferredWidth: 0 }
        }
    }
    boutons: BoutonDialogue {
        width: dialogue.largeurCarte
        height: 35
        topPadding: 10
        text: "OK"
        onClicked: dialogue.valider()
    }

    Coquille { id: coquille }
}

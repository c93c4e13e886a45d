import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/dialogues.js" as Dialogues

// Asks for a period as two dates typed "dd/MM/yyyy" and answers it as two "yyyy-MM-dd" dates.
// A wrong period keeps it open with a message: there is no other way out than a right period
// or two empty fields.
CarteDialogue {
    id: dialogue

    property alias input1: debut.text
    property alias input2: fin.text
    property alias message: message.text

    signal periode(string d1, string d2)

    function valider() {
        const r = Dialogues.verifierPeriode(debut.text, fin.text, Field, coquille.serveur)
        if (r.issue === "vide") {
            periode("", "")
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
            columns: 3
            rowSpacing: 0
            columnSpacing: 0

            Label {
                id: message
                objectName: "message"
                Layout.columnSpan: 3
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
            ChampDate {
                id: debut
                objectName: "debut"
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
                objectName: "fin"
                placeholderText: "30/01/2022"
            }
        }
    }
    boutons: BoutonDialogue {
        objectName: "ok"
        width: dialogue.largeurCarte
        height: 35
        topPadding: 10
        text: "OK"
        onClicked: dialogue.valider()
    }

    Coquille { id: coquille }
}

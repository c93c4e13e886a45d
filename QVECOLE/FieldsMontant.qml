import QtQuick
import QtQuick.Controls
import "js/comptabilite/formPaiement2.js" as FormPaiement2Js
import "js/valeurs.js" as Valeurs

// One instalment of a fee: its amount over its date, a save button and a receipt button. A
// line filled from the server holds the payment's id, so saving it again changes that payment.
// The lines are made by the dozen: they share the window's objects their host holds as
// `coquille` (the payment form's).
Item {
    id: rootFieldMontant

    property string idInBD: ""
    property alias montant: saisieMontant.text
    property alias ladate: saisieDate.text
    // True from a click on save until the host says the request failed, or the line is
    // cleared or refilled: a second click cannot record the payment twice.
    property bool retenu: false
    readonly property bool aMontant: FormPaiement2Js.aMontant(montant)
    property alias btnEnr: btnEnr
    property alias btnImp: btnImp
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property Coquille coquilleHote: coquille
    // qmllint enable unqualified

    signal enr(string date, string montant, string idInBD)
    signal imp(string date, string montant, string idInBD)

    function setValues(jsDatas) {
        const d = jsDatas || {}
        idInBD = Valeurs.texte(d.id)
        montant = Valeurs.texte(d.montant)
        ladate = Valeurs.texte(d.date)
        retenu = false
    }

    function clear() {
        montant = ""
        ladate = rootFieldMontant.coquilleHote.serveur.curDateShortFr()
        idInBD = ""
        retenu = false
    }

    implicitWidth: 300
    implicitHeight: rangee.implicitHeight

    Component.onCompleted: ladate = rootFieldMontant.coquilleHote.serveur.curDateShortFr()

    Row {
        id: rangee

        width: parent.width
        spacing: 2

        Column {
            width: rangee.width - 38
            spacing: 2

            TextField {
                id: saisieMontant
                objectName: "montant"

                width: parent.width
                height: 36
                placeholderText: "MONTANT"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 11
                validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
            }
            TextField {
                id: saisieDate
                objectName: "date"

                width: parent.width
                height: 36
                placeholderText: "jj/mm/aaaa"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 11
                validator: RegularExpressionValidator { regularExpression: /[0-9]{1,2}\/[0-9]{1,2}\/[0-9]{2,4}/ }

                Keys.onReleased: (event) => {
                    if (FormPaiement2Js.aideApresTouche(event.key))
                        saisieDate.text = FormPaiement2Js.aideDate(saisieDate.text)
                }
            }
        }

        Column {
            spacing: 2

            BoutonIcone {
                id: btnEnr
                objectName: "btnEnr"

                text: "\uf0c7"
                font.family: rootFieldMontant.coquilleHote.police.name
                enabled: rootFieldMontant.aMontant && !rootFieldMontant.retenu
                fond: enabled ? "green" : "gray"
                onClicked: {
                    rootFieldMontant.retenu = true
                    rootFieldMontant.enr(rootFieldMontant.ladate, rootFieldMontant.montant, rootFieldMontant.idInBD)
                }
            }
            BoutonIcone {
                id: btnImp
                objectName: "btnImp"

                text: "\uf02f"
                font.family: rootFieldMontant.coquilleHote.police.name
                enabled: rootFieldMontant.aMontant
                fond: enabled ? "#aa27bc" : "lightgray"
                onClicked: rootFieldMontant.imp(rootFieldMontant.ladate, rootFieldMontant.montant, rootFieldMontant.idInBD)
            }
        }
    }

    // A line's save or receipt: a white glyph on a square of colour; Tab reaches it after the
    // line's date (framed in white then) and Enter or Space on it is a click.
    component BoutonIcone: BoutonDialogue {
        id: icone

        property color fond: "gray"

        width: 36
        height: 36
        padding: 6
        margeCadre: 2
        color: "white"
        couleurCadre: "white"
        epaisseurCadre: 2
        prendFocus: true
        font.pixelSize: 12
        opacity: enabled && survole ? 0.8 : 1
        background: Rectangle { color: icone.fond }
    }
}

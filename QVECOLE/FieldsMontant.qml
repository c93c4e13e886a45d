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

            Rectangle {
                id: btnEnr
                objectName: "btnEnr"

                width: 36
                height: 36
                enabled: rootFieldMontant.aMontant && !rootFieldMontant.retenu
                color: enabled ? "green" : "gray"
                opacity: enabled && zoneEnr.containsMouse ? 0.8 : 1

                Label {
                    anchors.centerIn: parent
                    text: "\uf0c7"
                    color: "white"
                    font { family: rootFieldMontant.coquilleHote.police.name; pixelSize: 12 }
                }
                MouseArea {
                    id: zoneEnr

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: btnEnr.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        btnEnr.forceActiveFocus()
                        rootFieldMontant.retenu = true
                        rootFieldMontant.enr(rootFieldMontant.ladate, rootFieldMontant.montant, rootFieldMontant.idInBD)
                    }
                }
            }
            Rectangle {
                id: btnImp
                objectName: "btnImp"

                width: 36
                height: 36
                enabled: rootFieldMontant.aMontant
                color: enabled ? "#aa27bc" : "lightgray"
                opacity: enabled && zoneImp.containsMouse ? 0.8 : 1

                Label {
                    anchors.centerIn: parent
                    text: "\uf02f"
                    color: "white"
                    font { family: rootFieldMontant.coquilleHote.police.name; pixelSize: 12 }
                }
                MouseArea {
                    id: zoneImp

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: btnImp.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        btnImp.forceActiveFocus()
                        rootFieldMontant.imp(rootFieldMontant.ladate, rootFieldMontant.montant, rootFieldMontant.idInBD)
                    }
                }
            }
        }
    }
}

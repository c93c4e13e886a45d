pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/comptabilite/formPaiement2.js" as FormPaiement2Js

// One fee zone of the payment form: its title, its balance and its instalment lines, which
// show one after another as amounts are typed or filled. The zones and their lines share the
// window's objects their host holds as `coquille` (the payment form's).
Column {
    id: zone

    // One element of the form library's ZONES.
    property var modele: FormPaiement2Js.ZONES[0]
    property alias reste: reste
    property alias lignes: repeteur
    // The amounts of the lines, in order, kept for the visibility rule.
    property var montants: []
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property Coquille coquilleHote: coquille
    // qmllint enable unqualified

    signal enr(string date, string montant, string idInBD, string description, var ligne)
    signal imp(string date, string montant, string reste, string idInBD, string description)

    function ligne(k) {
        return repeteur.itemAt(k - 1)
    }

    function majMontants() {
        const m = []
        for (let i = 0; i < repeteur.count; ++i) {
            const l = repeteur.itemAt(i)
            m.push(l ? l.montant : "")
        }
        montants = m
    }

    // The recap's payments fill the first lines (lines without one keep what they hold); the
    // balance becomes the reste label. Every line's save button is free again.
    function setValues(recap) {
        const paiements = FormPaiement2Js.paiementsDe(recap, repeteur.count)
        for (let i = 0; i < repeteur.count; ++i) {
            if (i < paiements.length)
                repeteur.itemAt(i).setValues(paiements[i])
            repeteur.itemAt(i).retenu = false
        }
        reste.text = FormPaiement2Js.libelleReste(recap, (r) => zone.coquilleHote.serveur.millier(r))
        majMontants()
    }

    function clear() {
        for (let i = 0; i < repeteur.count; ++i)
            repeteur.itemAt(i).clear()
        reste.text = ""
        majMontants()
    }

    objectName: modele.id
    spacing: 0

    TitleItem {
        width: zone.width
        titre: zone.modele.titre
    }

    Label {
        id: reste
        objectName: zone.modele.reste

        width: zone.width
        visible: text !== ""
        color: "darkred"
        padding: 6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        // A balance and its words: a few lines at most, whatever the server's figures hold.
        maximumLineCount: 3
        elide: Text.ElideRight
        font { pixelSize: 13; weight: Font.DemiBold }
    }

    Grid {
        id: grille

        readonly property real largeurLigne: Math.min(300, (zone.width - 2 * columnSpacing) / 3)

        topPadding: 6
        columns: 3
        columnSpacing: 10
        rowSpacing: 10

        Repeater {
            id: repeteur

            model: zone.modele.lignes

            FieldsMontant {
                id: ligneZone

                required property int index

                objectName: FormPaiement2Js.nomLigne(zone.modele, index + 1)
                width: grille.largeurLigne
                visible: FormPaiement2Js.ligneVisible(zone.modele, index + 1, zone.montants, reste.text)

                onMontantChanged: zone.majMontants()
                onEnr: (date, montant, idInBD) => zone.enr(date, montant, idInBD, zone.modele.libelle, ligneZone)
                onImp: (date, montant, idInBD) => zone.imp(date, montant, FormPaiement2Js.chiffresReste(reste.text), idInBD,
                                                           zone.modele.libelle)
            }
        }
    }
}

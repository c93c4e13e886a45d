import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/apres.js" as Apres
import "js/comptabilite/depenses.js" as Depenses

// Page 1 of the accounting drawer: the expense form, new or corrected (`idDepense` holds the
// id of the expense being corrected). The drawer's "Appliquer" saves it.
Item {
    id: formDepense

    // The accounting area: its exchange, its drawer and the expense list.
    required property AppComptabiliteZone zone
    // The drawer's "Appliquer": held while the save is out.
    property Item bouton: null

    property alias fieldDateDepense: fieldDateDepense
    property alias idDepense: idDepense

    // Empties the form.
    function viderDepense() {
        // Emptied first, so that today's date reaches the input even when the field shows it.
        fieldDateDepense.clear()
        fieldDateDepense.text = ""
        fieldDateDepense.text = formDepense.zone.coquille.serveur.currentDate("/", "fr")
        for (const champ of [fieldMotif, fieldNFacture, fieldNCheque, fieldAccompte, fieldMontantDepense]) {
            champ.text = ""
            champ.indication = ""
        }
        fieldDateDepense.indication = ""
        idDepense.text = ""
    }

    // Fills the form with an expense as the list read it.
    function remplirDepense(f) {
        fieldDateDepense.text = f.date
        fieldMotif.text = f.motif
        fieldNFacture.text = f.numfacture
        fieldNCheque.text = f.numcheque
        fieldAccompte.text = f.accompte
        fieldMontantDepense.text = f.montant
        idDepense.text = f.iddepense
    }

    // The save, on the next turn of the event loop after the click.
    function enregistrerPlusTard() {
        Apres.plusTard(formDepense.save_depense, formDepense)
    }

    function save_depense() {
        const v = Depenses.verifier(Field.dateIsValid("-", fieldDateDepense.getDate(), "eng"),
                                    fieldMotif.text, fieldMontantDepense.text)
        fieldDateDepense.indication = v.date
        fieldMotif.indication = v.motif
        fieldMontantDepense.indication = v.montant
        if (!v.ok) {
            formDepense.bouton.enabled = true
            SessionCourante.setMessage(Depenses.messageInvalide, "Erreur")
            return
        }
        const c = formDepense.zone.contexte()
        formDepense.zone.echange.envoyer({
            "endpoint": "enrDepense", "bouton": formDepense.bouton, "info": true,
            "champs": Depenses.champsEnr({ "iddepense": idDepense.text, "date": fieldDateDepense.getDate(),
                                           "motif": fieldMotif.text, "numfacture": fieldNFacture.text,
                                           "numcheque": fieldNCheque.text, "accompte": fieldAccompte.text,
                                           "montant": fieldMontantDepense.text }, c.E, c.A, c.S),
            "quandSucces": () => {
                formDepense.zone.actualiserDepenses(true)
                formDepense.zone.viderTiroir(1)
            },
            // The list shows whether the expense is there; the form keeps what was typed.
            "recharger": () => formDepense.zone.actualiserDepenses(false)
        })
    }

    Connections {
        target: formDepense.zone
        function onDepenseARemplir(formulaire) { formDepense.remplirDepense(formulaire) }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 15
        spacing: 4

        MyField_v2 {
            id: fieldDateDepense
            objectName: "fieldDateDepense"
            Layout.fillWidth: true
            resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears() })
        }
        MyField_v2 {
            id: fieldMotif
            objectName: "fieldMotif"
            Layout.fillWidth: true
            resultset: set({ "label": "MOTIF", "type": "textinput2", "height": 36 })
        }
        MyField_v2 {
            id: fieldNFacture
            objectName: "fieldNFacture"
            Layout.fillWidth: true
            resultset: set({ "label": "N° FACTURE", "type": "textinput2", "height": 36 })
        }
        MyField_v2 {
            id: fieldNCheque
            objectName: "fieldNCheque"
            Layout.fillWidth: true
            resultset: set({ "label": "N° CHEQHE", "type": "textinput2", "height": 36 })
        }
        MyField_v2 {
            id: fieldAccompte
            objectName: "fieldAccompte"
            Layout.fillWidth: true
            resultset: set({ "label": "ACCOMPTE", "type": "textinput2", "height": 36 })
            onInputready: input.validator = entierDepense
        }
        MyField_v2 {
            id: fieldMontantDepense
            objectName: "fieldMontantDepense"
            Layout.fillWidth: true
            resultset: set({ "label": "MONTANT", "type": "textinput2", "height": 36 })
            onInputready: input.validator = entierDepense
        }
        // The id of the expense being corrected; empty for a new one.
        Text {
            id: idDepense
            objectName: "idDepense"
            textFormat: Text.PlainText
            visible: false
        }
        IntValidator {
            id: entierDepense
            bottom: 0
            top: 2147483647
        }
        Item { Layout.fillHeight: true }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/comptabilite/depenses.js" as Depenses
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The accounting page "Dépenses": the expenses of the year with the balance and the totals
// strip. A row opens its expense in the area's drawer (page 1), where it is corrected.
Item {
    id: depenses

    // The accounting area: its exchange and its drawer.
    required property AppComptabiliteZone zone

    property alias tableMvt: tableMvt

    // What a click on "Dépenses" loads (every click, also on the page already shown).
    function surDepenses() {
        lstDepenses([])
        footHeaderRepeat.model = tableMvt.footmodel
    }

    // What the filter timer reloads while "Dépenses" is shown.
    function filtreDepenses() {
        lstDepenses([])
    }

    // The list: a reload replaces the one still out, so its rows never come twice.
    function lstDepenses(vCritere) {
        const c = depenses.zone.contexte()
        tableMvt.model.clear()
        depenses.zone.echange.envoyer({
            "endpoint": "appComptabiliteDepenses", "cle": "depenses", "liste": true, "table": tableMvt,
            "champs": [["params", Array.isArray(vCritere) && vCritere.length > 0 ? JSON.stringify(vCritere) : ""],
                       ["anneeScolaire", c.A], ["idEtablissement", c.E], ["storedb", c.S]],
            "quandMorceau": (enveloppe) => {
                const m = Depenses.morceau(enveloppe)
                if (m.solde !== null)
                    solde.text = m.solde
                if (m.pied !== null) {
                    tableMvt.footmodel = m.pied
                    footHeaderRepeat.model = m.pied
                }
            }
        })
    }

    // The expense shown at the selected row, or null.
    function depenseSelectionnee() {
        const i = tableMvt.view.currentIndex
        return i < 0 ? null : tableMvt.sortFilterProxyModel.get(i)
    }

    function editerDepense() {
        const ligne = depenseSelectionnee()
        if (!ligne)
            return
        depenses.zone.editerDepense(Depenses.formulaireDe(ligne))
    }

    // The question names the expense selected when it is asked.
    function demanderSuppressionDepense() {
        const ligne = depenseSelectionnee()
        const id = ligne ? Valeurs.texte(ligne.iddepense) : ""
        if (id === "") {
            SessionCourante.setMessage(Depenses.sansIdentifiant, "Erreur")
            return
        }
        confirmer_suppression.demander((idCapture) => Apres.plusTard(() => depenses.rmvDepense(idCapture), depenses), id)
    }

    function rmvDepense(idCapture) {
        const ligne = depenseSelectionnee()
        const id = idCapture !== undefined ? Valeurs.texte(idCapture) : (ligne ? Valeurs.texte(ligne.iddepense) : "")
        if (id === "")
            return
        const c = depenses.zone.contexte()
        depenses.zone.echange.envoyer({
            "endpoint": "rmvDepense", "cle": "rmvDepense", "attente": false, "info": true,
            "champs": [["iddepense", id], ["idEtablissement", c.E], ["anneeScolaire", c.A], ["storedb", c.S]],
            "quandSucces": () => lstDepenses([]),
            // A failed transfer also closes the drawer; a refusal leaves it as it is.
            "quandErreur": (message, capture, transport) => {
                if (transport)
                    depenses.zone.fermerTiroir()
                SessionCourante.setMessage(message, "Erreur")
            },
            "recharger": () => lstDepenses([])
        })
    }

    // The printed list of the rows shown, in the order shown, as it would be sent.
    function htmlDepenses() {
        const lignes = []
        for (let i = 0; i < tableMvt.sortFilterProxyModel.count; ++i)
            lignes.push(tableMvt.sortFilterProxyModel.get(i))
        const pied = tableMvt.footmodel || []
        return Depenses.page(Impression.ecoleCourante(SessionCourante), rechMvt.text, lignes, pied[pied.length - 1])
    }

    // Prints name the school and go out through the main window.
    function imprimerDepenses() {
        Impression.envoyer(SessionCourante, htmlDepenses(), Depenses.parametres(rechMvt.text, SessionCourante.defaultEtsLogo))
    }

    opacity: SwipeView.isCurrentItem ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.leftMargin: 6
            Layout.rightMargin: 5

            MyTextField_v2 {
                id: rechMvt
                objectName: "rechMvt"

                Layout.preferredWidth: 300
                Layout.preferredHeight: 35
                placeholderText: "TITRE ..."
            }
            Item { Layout.fillWidth: true }
            Label {
                id: solde
                objectName: "solde"

                Layout.preferredWidth: 215
                Layout.maximumHeight: 30
                Layout.preferredHeight: 30
                text: Depenses.soldeInitial
                textFormat: Text.RichText
                color: "white"
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                background: Rectangle { color: "#24aa17" }
            }
        }

        MyTable_v3 {
            id: tableMvt
            objectName: "tableMvt"

            // The totals strip's texts, one per column: the last is the total.
            property var footmodel: Depenses.piedVide()

            Layout.fillWidth: true
            Layout.fillHeight: true
            myheader: Depenses.colonnes
            fontname: depenses.zone.coquille.police.name
            alternateRowColor: true
            autoscroll: true
            titre: "SUIVI DES DEPENSES"
            orientation: "Landscape"
            w: 1100
            h: 793
            pageSize: "A4"
            margins: [10, 10, 10, 10]

            onEdit: depenses.editerDepense()
            onReload: {
                tableMvt.view.forceActiveFocus()
                Apres.plusTard(() => depenses.lstDepenses([]), depenses)
            }
        }

        // The totals strip: one cell under each column of the table.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            color: "#ebfad5"

            Grid {
                anchors.fill: parent
                anchors.margins: 5
                columns: tableMvt.horizHeader.visible ? Math.max(1, tableMvt.myheader.length) : 1
                spacing: 0.5

                Repeater {
                    id: footHeaderRepeat
                    objectName: "footHeaderRepeat"

                    model: []

                    Label {
                        required property int index
                        required property var modelData

                        width: {
                            const cellule = tableMvt.repeaterHeader.itemAt(index)
                            return cellule ? cellule.width : 0
                        }
                        height: 20
                        text: modelData === undefined || modelData === null ? "" : String(modelData)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: 6
                    }
                }
            }
        }
    }

    Connections {
        target: depenses.zone
        function onDepensesAActualiser(filtreVide) {
            if (filtreVide)
                tableMvt.filtre = ""
            depenses.lstDepenses([])
        }
    }
    Connections {
        target: tableMvt.btnadd
        function onClicked() { depenses.zone.ouvrirTiroir(1) }
    }
    Connections {
        target: tableMvt.btnsupp
        function onClicked() { depenses.demanderSuppressionDepense() }
    }
    Connections {
        target: tableMvt.btnprint
        function onClicked() { depenses.imprimerDepenses() }
    }

    Confirmation {
        id: confirmer_suppression
        objectName: "confirmer_suppression"

        title: "Supprimer"
        text: "Souhaitez-vous supprimer la ligne sélectionnée?"
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/frais.js" as Frais

// The fee schedule of the current establishment and school year: per class level, seven fee
// kinds, and for each kind one amount per pupil status. Every amount typed is a pending
// change of its level and kind; "ENREGISTRER" sends the pending changes as schedule lines.
Item {
    id: rootRect

    property string pagename: "PAGE-FRAIS_PAIEMENT"

    readonly property alias table: table
    readonly property alias mymodel: mymodel
    readonly property alias btnVider: btnVider
    readonly property alias confirmer_init: confirmer_init
    // The save button of the table's footer (null until the footer is made).
    property Item btnEnregistrer: null

    // The session's context, from the main window.
    function contexte() {
        return SessionCourante.contexte()
    }

    // Both loads fill the one table: a load replaces the other's answer still to come.
    function charger(endpoint, bascule) {
        mymodel.clear()
        const c = contexte()
        echange.envoyer({
            "endpoint": endpoint,
            "cle": "frais",
            "liste": true,
            "champs": [["idEtablissement", c.E], ["anneeScolaire", c.A], ["idUser", c.U], ["storedb", c.S]],
            "quandMorceau": (enveloppe) => {
                const message = enveloppe.message
                if (!Array.isArray(message))
                    return
                const lignes = Frais.lignesTarif(message)
                // The main window fills the table as it fills every list.
                SessionCourante.addDatasRow(mymodel, lignes)
                if (bascule && message.length === 0)
                    btnVider.visible = false
                else if (bascule && mymodel.count > 0)
                    btnVider.visible = true
            }
        })
    }

    function fraisDePaiement() {
        charger("fraisPaiement", true)
    }

    // Empties the table and asks the server for its initial schedule. The changes not saved
    // go too: the table will no longer show them.
    function initFrais() {
        table.a_enregistrer = Frais.attenteVide()
        charger("initFrais", false)
    }

    // "Vider" asks first, since it drops what was typed; "Init." on an empty table runs at once.
    function viderOuInit() {
        if (mymodel.count === 0)
            initFrais()
        else
            confirmer_init.demander(() => rootRect.initFrais())
    }

    // Records an edit: the five amounts of that level and kind, as the row holds them now.
    function noterEdition(ro, cle) {
        if (ro < 0 || ro >= mymodel.count || Frais.typeDe(cle) === null)
            return
        const ligne = mymodel.get(ro)
        const entrees = ligne[cle]
        const prix = []
        for (let i = 0; i < Frais.StatutEleve.length; ++i)
            prix.push(entrees && i < entrees.count ? entrees.get(i).prix : "")
        table.a_enregistrer = Frais.noterEdition(table.a_enregistrer, ligne.niveau, cle, prix)
    }

    // Sends the pending changes once the click is over (the field being edited has finished).
    function enrFraisPaiement() {
        if (echange.occupe("enrFraisPaiement"))
            return
        if (btnEnregistrer)
            btnEnregistrer.enabled = false
        envoiDiffere.restart()
    }

    function envoyerFrais() {
        const c = contexte()
        echange.envoyer({
            "endpoint": "enrFraisPaiement",
            "champs": [["frais", JSON.stringify(Frais.fraisAEnvoyer(table.a_enregistrer))], ["idEtablissement", c.E],
                       ["anneeScolaire", c.A], ["storedb", c.S]],
            "bouton": btnEnregistrer,
            "info": true,
            "quandSucces": () => {
                table.a_enregistrer = Frais.attenteVide()
                rootRect.fraisDePaiement()
            }
        })
    }

    Echangeur { id: echange }
    ListModel { id: mymodel }

    Timer {
        id: envoiDiffere
        interval: 0
        onTriggered: rootRect.envoyerFrais()
    }

    Confirmation {
        id: confirmer_init
        objectName: "confirmer_init"
        text: "<b>Souhaitez-vous réinitialiser le tarif ?</b><br>Les montants non enregistrés seront perdus."
    }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    RowLayout {
        id: barreOutils
        anchors { top: parent.top; right: parent.right; topMargin: 5; rightMargin: 25 }
        height: Math.min(40, implicitHeight)

        MyBtn_2 {
            id: btnVider
            objectName: "btnVider"
            visible: false
            ico: "\uf12d"
            text: mymodel.count > 0 ? "Vider" : "Init."
            onClicked: rootRect.viderOuInit()
        }
    }

    MyTable {
        id: table
        objectName: "table"

        // Pending changes, by level and fee kind, in the order of their first edit.
        property var a_enregistrer: Frais.attenteVide()

        signal rowInEdit(int ro, int co, string valeurCell, string propertyJson)

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: barreOutils.bottom; margins: 5 }
        model: mymodel
        reuseItems: false
        // The lines between cells are 1 px gaps: a scroll that stops between two pixels would
        // blur some of them away.
        pixelAligned: true
        headercolor: "#23a8f2"
        contentWidth: Frais.largeurContenu(width)
        arrayWidth: Frais.largeursColonnes(contentWidth)
        headermodel: ListModel {
            Component.onCompleted: {
                for (const c of Frais.colonnes)
                    append(c)
            }
        }
        onRowInEdit: (ro, co, valeurCell, propertyJson) => rootRect.noterEdition(ro, propertyJson)

        // The table makes its header and footer outside this document's context: they reach its
        // ids, and the main window's look, by name.
        header: Rectangle {
            id: entete

            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            readonly property MyTable tableau: table
            readonly property color fond: SessionCourante.bgcolorSecondaire
            // qmllint enable unqualified

            z: 2
            width: entete.tableau.contentWidth
            height: 42
            color: entete.fond

            Row {
                spacing: AppStyle.trait

                Repeater {
                    model: entete.tableau.headermodel

                    Label {
                        id: titreColonne

                        required property int index
                        required property string colonne
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        readonly property MyTable tableau: entete.tableau
                        // qmllint enable unqualified

                        width: tableau.arrayWidth[index] === undefined ? 0 : tableau.arrayWidth[index]
                        height: 40
                        text: colonne
                        textFormat: Text.PlainText
                        color: "white"
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font { pixelSize: 12; weight: Font.DemiBold }
                        background: Rectangle { color: titreColonne.tableau.headercolor }
                    }
                }
            }
            Rectangle {
                y: 40
                width: parent.width
                height: 2
                color: entete.tableau.linescolor
            }
        }

        delegate: DelegateFrais {}

        footer: Rectangle {
            id: pied

            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            readonly property MyTable tableau: table
            readonly property var page: rootRect
            readonly property color fond: SessionCourante.bgcolorSecondaire
            // qmllint enable unqualified
            // The horizontal bar lies over the band's foot while the columns run past the page:
            // the band grows by its height so that the button stays clear of it.
            readonly property real sousLaBarre: pied.tableau.hauteurBarre

            z: 3
            width: pied.tableau.contentWidth
            height: 45 + pied.sousLaBarre
            color: pied.fond

            // 15 px from the right edge of what the table shows: the band is as wide as the
            // table's content, wider than the page on most screens.
            MyBtn {
                id: btnEnr
                objectName: "btnEnregistrer"
                x: Math.min(parent.width, pied.tableau.contentX - pied.tableau.originX + pied.tableau.width) - width - 15
                y: (parent.height - pied.sousLaBarre - height) / 2
                width: 150
                text: "ENREGISTRER"
                onClicked: pied.page.enrFraisPaiement()
                Component.onCompleted: pied.page.btnEnregistrer = btnEnr
            }
        }
    }
}

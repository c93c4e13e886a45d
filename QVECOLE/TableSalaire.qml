pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import "js/comptabilite/salaires.js" as Salaires

// The month's pay lines: one line per employee, one column per pay item, edited in place. An
// edit recomputes the line's gross, total retention and net and the footer totals, and marks
// the line for saving.
Item {
    id: tableSalaire

    property alias model: grille.model
    property alias leftmodel: gauche.model
    property alias footmodel: grille.footmodel
    property alias matricule: champMatricule.text
    property alias nom: champNom.text
    // The edited lines' indexes as keys; `ordreEnr` keeps them in the order first edited.
    property var a_enregistrer: ({})
    property var ordreEnr: []
    // True while a save is out: the lines are being sent as they stand, so they take no edit.
    property bool verrouille: false
    readonly property alias grille: grille

    signal filtre(var valuesHeader)
    signal nbrEnrChanged(int nbr)

    function rowCount() {
        return lignes.rowCount
    }
    function columnCount() {
        return Salaires.nombreColonnes
    }
    function getRow(rowIndex) {
        return rowIndex >= 0 && rowIndex < lignes.rowCount ? lignes.getRow(rowIndex) : undefined
    }
    function clearModel() {
        lignes.clear()
        gauche.model = []
        grille.footmodel = Salaires.piedVide()
    }
    // Replaces the lines, the left header and the footer.
    function charger(lignesChargees, noms, pied) {
        if (lignes.rowCount > 0)
            clearModel()
        gauche.model = noms
        lignes.rows = lignesChargees
        grille.footmodel = pied
    }
    function calculSalaireNet(salaireBrute, totalRetenu, retenuCMU, retenuAbsence, rembourssement, transport, primeAssidute) {
        return Salaires.calculSalaireNet(salaireBrute, totalRetenu, retenuCMU, retenuAbsence, rembourssement, transport, primeAssidute)
    }
    function addOneEnr(row) {
        ordreEnr = Salaires.ajouterEnr(ordreEnr, row)
        a_enregistrer = Salaires.carteEnr(ordreEnr)
        nbrEnrChanged(ordreEnr.length)
    }
    // After a save: the lines sent leave the set, the others stay.
    function retirerEnr(indexes) {
        ordreEnr = ordreEnr.filter(i => indexes.indexOf(i) < 0)
        a_enregistrer = Salaires.carteEnr(ordreEnr)
        nbrEnrChanged(ordreEnr.length)
    }
    function toutesLesLignes() {
        const l = []
        for (let i = 0; i < lignes.rowCount; ++i)
            l.push(lignes.getRow(i))
        return l
    }
    function surEdition(row, column) {
        addOneEnr(row)
        const toutes = toutesLesLignes()
        const r = Salaires.recalculer(toutes[row], toutes, grille.footmodel, column)
        for (const c in r.cellules)
            lignes.setData(lignes.index(row, Number(c)), "display", r.cellules[c])
        if (r.pied)
            grille.footmodel = r.pied
    }
    function emettreFiltre(champ) {
        champ.forceActiveFocus()
        tableSalaire.filtre(Salaires.filtres(champMatricule.text, champNom.text, true))
    }

    // Amounts are whole francs: digits only; an empty cell counts as 0.
    RegularExpressionValidator {
        id: montantSeul
        regularExpression: /[0-9]{0,12}/
    }

    Item {
        id: blocGauche

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: 350
        clip: true

        Row {
            id: rangeeFiltres

            width: parent.width
            height: 45

            TextField {
                id: champMatricule
                objectName: "champMatricule"
                width: 100
                height: parent.height
                placeholderText: "MATRICULE ..."
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                selectByMouse: true
                onTextEdited: tableSalaire.emettreFiltre(champMatricule)
            }
            TextField {
                id: champNom
                objectName: "champNom"
                width: 250
                height: parent.height
                placeholderText: "NOM ..."
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                selectByMouse: true
                onTextEdited: tableSalaire.emettreFiltre(champNom)
            }
        }

        ListView {
            id: gauche
            objectName: "enteteGauche"

            anchors.top: rangeeFiltres.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            interactive: false
            clip: true
            spacing: 1
            model: []
            // Follows the grid's rows as they scroll.
            contentY: grille.table.contentY + grille.table.originY - gauche.originY

            delegate: Row {
                id: ligneGauche

                required property var modelData

                width: gauche.width
                height: 55

                Label {
                    width: 100
                    height: parent.height
                    text: ligneGauche.modelData ? String(ligneGauche.modelData.matricule === undefined ? "" : ligneGauche.modelData.matricule) : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    padding: 4
                    background: Rectangle { color: "#0072b2" }
                }
                Label {
                    width: 250
                    height: parent.height
                    text: ligneGauche.modelData ? String(ligneGauche.modelData.nom === undefined ? "" : ligneGauche.modelData.nom) : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    padding: 6
                    background: Rectangle { color: "#0072b2" }
                }
            }
        }
    }

    Label {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 350
        height: 40
        text: "TOTAL"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        background: Rectangle { color: "#ebfad5" }
    }

    MyTable2 {
        id: grille
        objectName: "grilleSalaire"

        anchors.top: parent.top
        anchors.left: blocGauche.right
        anchors.leftMargin: 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        headermodel: Salaires.entetes
        footmodel: Salaires.piedVide()
        columnWidths: Salaires.entetes.map(() => 130)
        cellsAlignement: Salaires.entetes.map(() => Text.AlignHCenter)
        filtreReadOnly: Salaires.entetes.map(() => true)
        validator: Salaires.entetes.map((e, c) => Salaires.estMontant(c) ? montantSeul : null)
        afficherfiltre: false
        pixelSizeHeader: 11
        pixelSizeBody: 12
        editable: !tableSalaire.verrouille
        rowHeightProvider: () => 55
        model: TableModel {
            id: lignes

            TableModelColumn { display: "nbr_part" }
            TableModelColumn { display: "salaire_de_base" }
            TableModelColumn { display: "sursalaire" }
            TableModelColumn { display: "salaire" }
            TableModelColumn { display: "autre_indemnite" }
            TableModelColumn { display: "gratification" }
            TableModelColumn { display: "acoo" }
            TableModelColumn { display: "preavis_non_respecte" }
            TableModelColumn { display: "categorie" }
            TableModelColumn { display: "saliare_brut" }
            TableModelColumn { display: "is" }
            TableModelColumn { display: "cn" }
            TableModelColumn { display: "igr" }
            TableModelColumn { display: "cnps" }
            TableModelColumn { display: "total_retenue" }
            TableModelColumn { display: "transport" }
            TableModelColumn { display: "retenue_cmu" }
            TableModelColumn { display: "retenue_absence" }
            TableModelColumn { display: "prime_assidute" }
            TableModelColumn { display: "rembourssement_pret_personel" }
            TableModelColumn { display: "salaire_net" }
        }

        onEditedCell: (row, column) => tableSalaire.surEdition(row, column)
    }
}

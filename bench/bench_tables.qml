import QtQuick
import QVECOLE
import "lignes.js" as Lignes

// The data table and a bare list view over a list model of the same rows, one shown at a time
// at the same size, driven by bench_tables.cpp.
Item {
    id: scene

    property var piecesTable: []
    property var piecesNues: []

    function preparer(nombre, taille) {
        scene.piecesTable = Lignes.pieces(nombre, taille, 20240915)
        scene.piecesNues = Lignes.pieces(nombre, taille, 20240915)
        return scene.piecesTable.length
    }
    function montrer(laTable) {
        table.visible = laTable
        nue.visible = !laTable
    }
    function viderTable() {
        table.model.clear()
        table.filtre = ""
    }
    function viderNue() {
        modeleNu.clear()
    }
    // A column below 0 leaves the rows in arrival order.
    function trierEtChercher(colonne, texte) {
        if (colonne >= 0)
            table.sortFilterProxyModel.makeSort(colonne, Qt.AscendingOrder)
        table.filtre = texte
    }
    function chargerTable(i) {
        table.view.loadFetchMore(scene.piecesTable[i].slice())
    }
    function chargerNue(i) {
        modeleNu.append(scene.piecesNues[i])
    }
    function chercher(texte) {
        table.filtre = texte
    }
    function compteTable() {
        return table.view.count
    }
    function compteNue() {
        return nue.count
    }
    function haut() {
        table.view.contentY = 0
        nue.contentY = 0
    }
    function defilerTable() {
        table.view.contentY = Math.min(table.view.contentY + table.view.height,
                                       Math.max(0, table.view.contentHeight - table.view.height))
    }
    function defilerNue() {
        nue.contentY = Math.min(nue.contentY + nue.height, Math.max(0, nue.contentHeight - nue.height))
    }

    width: 1200
    height: 700

    MyTable_v3 {
        id: table

        anchors.fill: parent
        fontname: webfont.name
        myheader: Lignes.entetes
    }

    ListView {
        id: nue

        anchors.fill: parent
        visible: false
        clip: true
        reuseItems: true
        model: ListModel {
            id: modeleNu
        }
        delegate: Row {
            id: rangee

            required property string id
            required property string nom
            required property string classe
            required property string montant
            required property string date

            height: 40
            spacing: 1

            Text { width: 110; height: 40; verticalAlignment: Text.AlignVCenter; text: rangee.id }
            Text { width: 380; height: 40; verticalAlignment: Text.AlignVCenter; text: rangee.nom }
            Text { width: 110; height: 40; verticalAlignment: Text.AlignVCenter; text: rangee.classe }
            Text { width: 150; height: 40; verticalAlignment: Text.AlignVCenter; text: rangee.montant }
            Text { width: 120; height: 40; verticalAlignment: Text.AlignVCenter; text: rangee.date }
        }
    }
}

import QtQuick
import QVECOLE
import "lignes.js" as Lignes
import "qrc:/QVECOLE/js/lectures.js" as Lectures

// The data table and a bare list view over a list model of the same rows, one shown at a time
// at the same size, driven by bench_tables.cpp. The table gets its rows as a page does: a
// reply's bytes read by the window's list reader, each envelope's rows handed to the table.
Item {
    id: scene

    property var piecesScript: []

    // The pieces of a chunked list reply of `nombre` rows, as the server writes them, each
    // ending with the separator; the same rows are kept as a script made them.
    function preparer(nombre, taille) {
        scene.piecesScript = Lignes.pieces(nombre, taille, 20240915)
        return scene.piecesScript.map(p => JSON.stringify({ "action": "liste", "message": p }) + "_0FIN0_")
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
    // The reads of one piece of the reply, as lireListe hands them on.
    function chargerTable(octets) {
        const lecture = Lectures.morceauxDesLectures([octets], "liste")
        for (const enveloppe of lecture.conformes) {
            const lignes = Lectures.lignesDe(enveloppe)
            if (lignes)
                table.view.loadFetchMore(lignes)
        }
    }
    // Rows a script made, whose types nothing vouches for.
    function chargerScript(i) {
        table.view.loadFetchMore(scene.piecesScript[i].slice())
    }
    function chargerNue(lignes) {
        modeleNu.append(lignes)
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

import QtQuick
import QVECOLE

// A stock table and a bare list view over a list model of the same rows, one shown at a time
// at the same size, driven by bench_stock.cpp.
Item {
    id: scene

    property var lignes: []
    property var passent: []

    // Rows of a tab; about one row in a hundred has the quantity 7.
    function preparer(nombre) {
        const l = []
        let graine = 4141
        const hasard = (n) => { graine = (graine * 16807) % 2147483647; return graine % n }
        for (let i = 0; i < nombre; ++i) {
            const q = hasard(100)
            l.push({ "source": i, "id": "STC" + i, "n": String(i), "date": String(1 + hasard(28)).padStart(2, "0") + "/0" + (1 + hasard(9)) + "/2025",
                     "mouvement": "ENTREE", "article": "Article " + hasard(500), "quantite": String(q),
                     "motif": "", "description": "Description de l'article " + i, "html": "<tr><td>" + i + "</td></tr>" })
        }
        scene.lignes = l
        scene.passent = l.filter(r => r.quantite === "7")
        return scene.passent.length
    }
    function montrer(laTable) {
        table.visible = laTable
        nue.visible = !laTable
    }
    function chargerTable() {
        table.remplacer(scene.lignes.slice())
    }
    function chargerNue() {
        modeleNu.clear()
        modeleNu.append(scene.lignes)
    }
    function filtrerTable(texte) {
        table.headerItem.h_qte = texte
    }
    // The bare view's filter: the list model holds the rows that pass.
    function filtrerNue(tout) {
        modeleNu.clear()
        modeleNu.append(tout ? scene.lignes : scene.passent)
    }
    function compteTable() {
        return table.count
    }
    function compteNue() {
        return nue.count
    }
    function haut() {
        table.contentY = table.originY
        nue.contentY = 0
    }
    function defilerTable() {
        table.contentY = Math.min(table.contentY + table.height, table.originY + Math.max(0, table.contentHeight - table.height))
    }
    function defilerNue() {
        nue.contentY = Math.min(nue.contentY + nue.height, Math.max(0, nue.contentHeight - nue.height))
    }

    width: 1200
    height: 700

    ListModel { id: modele }

    TableStock {
        id: table

        anchors.fill: parent
        nomListe: "enstock"
        lignes: modele
        ligne: Component { DelegateEnStock {} }
        headermodel: ListModel {
            ListElement { colonne: "DATE"; min: 200; max: 200; filtre: "h_date" }
            ListElement { colonne: "ARTICLE"; min: 400; max: 400; filtre: "h_article" }
            ListElement { colonne: "QTE"; min: 200; max: 200; filtre: "h_qte" }
            ListElement { colonne: "DESCRIPTION"; min: 400; max: 0; filtre: "h_description" }
        }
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

            required property string date
            required property string article
            required property string quantite
            required property string description

            height: 30
            spacing: 1

            Text { width: 200; height: 30; padding: 6; verticalAlignment: Text.AlignVCenter; text: rangee.date }
            Text { width: 400; height: 30; padding: 6; verticalAlignment: Text.AlignVCenter; text: rangee.article }
            Text { width: 200; height: 30; padding: 6; verticalAlignment: Text.AlignVCenter; text: rangee.quantite }
            Text { width: 400; height: 30; padding: 6; verticalAlignment: Text.AlignVCenter; text: rangee.description }
        }
    }
}

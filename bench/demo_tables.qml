import QtQuick
import QVECOLE
import "lignes.js" as Lignes

// A few hundred payments grouped by class, in a window, for looking at the table.
Rectangle {
    id: demo

    function remplir() {
        const lignes = Lignes.pieces(320, 320, 77)[0]
        lignes.sort((a, b) => a.classe.localeCompare(b.classe, "fr") || a.nom.localeCompare(b.nom, "fr"))
        const avecSections = []
        let classe = ""
        for (const l of lignes) {
            if (l.classe !== classe) {
                classe = l.classe
                avecSections.push(Lignes.section(classe))
            }
            avecSections.push(l)
        }
        table.view.loadFetchMore(avecSections)
        table.view.setCurrentIndex(3)
    }

    width: 1366
    height: 768
    color: "#ececec"

    MyTable_v3 {
        id: table

        anchors.fill: parent
        anchors.margins: 10
        fontname: webfont.name
        myheader: Lignes.entetes
        onReady: demo.remplir()
    }
}

import QtQuick
import QtQuick.Window

// A window whose asynchronous loader makes a files box over rows the window holds, as a form's
// field makes its box; the test takes rows away while the box's rows are still being made.
Window {
    id: fenetre

    width: 400
    height: 200
    visible: true

    // The rows written as a record fills the box: server entries, none chosen here.
    function remplir(n) {
        for (let i = 0; i < n; ++i)
            lignes.append({ "filename": "document " + i + ".pdf", "supprimer": false, "choisi": false })
    }
    // "recharger": emptied and filled again, as a reload fills a form; "deplacer": moved away
    // a row at a time from the first, as a field takes its rows back from a box it drops.
    function retirer(maniere, reste) {
        if (maniere === "recharger") {
            lignes.clear()
            remplir(reste)
        } else {
            while (lignes.count > reste)
                lignes.remove(0)
        }
    }
    function charger(document) {
        chargeur.setSource(document, { "modelViewFiles": lignes })
    }

    ListModel { id: lignes }

    // The window's shared ids that the box's documents reach.
    FontLoader { id: webfont }

    Loader {
        id: chargeur

        objectName: "chargeur"
        width: 120
        height: 120
        asynchronous: true
    }
}

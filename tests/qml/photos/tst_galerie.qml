import QtCore
import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE
import ".."

// The gallery in the real frame, against the fake server: the list shown newest first, the
// limit of fifteen pictures, uploads as file parts, deletions that ask first and remove the
// picture whose id they sent.
TestCase {
    id: testCase

    name: "Galerie"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property string limite: "Vous ne pouvez pas charger plus de 15 images, veuillez supprimer quelques une et recommencez."

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl("./")
    }

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
        // A folder a test chose from stays its own.
        DossiersRecents.derniers = ({})
    }

    function images(n) {
        const r = []
        for (let i = 1; i <= n; ++i)
            r.push({ "id_": "IMG-" + i, "nom": "qrc:/QVECOLE/icones/photoUser.png" })
        return r
    }
    function ouvrir(liste) {
        if (liste === undefined)
            hote.repondreFixture("loadImageGalerie", "photos/loadImageGalerie.json")
        else
            hote.repondreEnveloppe("loadImageGalerie", liste)
        const page = hote.ouvrir("Galerie.qml")
        hote.attendreRequetes("loadImageGalerie", 1)
        tryCompare(page.modelGalerie, "count", liste === undefined ? 3 : liste.length, 10000)
        return page
    }
    function ids(page) {
        const r = []
        for (let i = 0; i < page.modelGalerie.count; ++i)
            r.push(page.modelGalerie.get(i).id_)
        return r
    }
    function fichiers(n) {
        const r = []
        for (let i = 1; i <= n; ++i)
            r.push(testFiles.write("photo classe " + i + ".jpg", "jpeg " + i))
        return r
    }
    // A cell's cross once the grid has put the cells in their places: before, they lie on top
    // of each other and a click lands on the last one.
    function croix(page, rang) {
        waitForItemPolished(page.grid)
        const cellules = Array.from(page.grid.children).filter(c => c.objectName === "cellule")
        tryVerify(() => cellules.length < 2 || cellules[1].x !== cellules[0].x || cellules[1].y !== cellules[0].y, 5000, "cells in place")
        return findChild(cellules[rang], "btnX")
    }

    function test_theListIsShownNewestFirst() {
        const page = ouvrir()
        compare(hote.champs("loadImageGalerie"), [["idEtablissement", ets], ["storedb", storedb]])
        compare(ids(page), ["IMG-C", "IMG-B", "IMG-A"])
        compare(page.zone_de_recherche.text, "Images: 3/15")
        compare(page.fileDialog.nameFilters, ["Images(*.JPEG *.JPG *.jpeg *.jpg)"])
    }

    function test_twelveShownFiveChosenThreeGoUp() {
        const page = ouvrir(images(12))
        hote.repondreEnveloppe("enrImagesloaded", { "id_": "NEW", "nom": "qrc:/QVECOLE/icones/fond.jpg" }, {}, { "delay": 200 })
        page.choisirFichiers(fichiers(5))
        compare(page.btnFileBrowser.enabled, false)
        tryCompare(page.modelGalerie, "count", 15, 10000)
        tryCompare(page.btnFileBrowser, "enabled", true, 10000)
        compare(page.zone_de_recherche.text, "Images: 15/15")
        const envois = hote.requetes("enrImagesloaded")
        compare(envois.length, 3)
        compare(envois.map(r => r.parts[1].fileName).sort(), ["photo_classe_1.jpg", "photo_classe_2.jpg", "photo_classe_3.jpg"])
        const p = envois[0].parts
        compare(p.map(x => [x.name, x.fileName ? "fichier" : "texte"]), [["idEtablissement", "texte"], ["media", "fichier"], ["storedb", "texte"]])
        compare([p[0].body, p[2].body], [ets, storedb])
        compare(hote.messages, [])
        compare(ids(page)[0], "NEW")
    }

    function test_theLimit_data() {
        return [
            { tag: "15 shown, 1 chosen", shown: 15, chosen: 1 },
            { tag: "16 shown, 3 chosen", shown: 16, chosen: 3 },
            { tag: "10 shown, 16 chosen", shown: 10, chosen: 16 }
        ]
    }
    function test_theLimit(d) {
        const page = ouvrir(images(d.shown))
        page.choisirFichiers(fichiers(d.chosen))
        compare(hote.messages, [{ "texte": limite, "titre": "Erreur" }])
        hote.sentinelle()
        compare(hote.requetes("enrImagesloaded").length, 0)
    }

    function test_twoDeletionsAnsweredInReverse() {
        const page = ouvrir()
        hote.repondreUneFois("supprImageGalerie", { "action": "supprImageGalerie", "message": "" }, { "held": true })
        hote.repondreUneFois("supprImageGalerie", { "action": "supprImageGalerie", "message": "" })
        mouseClick(croix(page, 0))
        tryCompare(page.confirmer_suppr, "opened", true, 5000)
        page.confirmer_suppr.yes()
        page.confirmer_suppr.close()
        tryCompare(page.confirmer_suppr, "visible", false, 5000)
        hote.attendreRetenues("supprImageGalerie", 1)
        compare(croix(page, 0).enabled, false)
        mouseClick(croix(page, 1))
        compare(page.grid.currentindex, 1)
        page.confirmer_suppr.yes()
        page.confirmer_suppr.close()
        tryCompare(page.modelGalerie, "count", 2, 10000)
        compare(ids(page), ["IMG-C", "IMG-A"])
        hote.relacher("supprImageGalerie")
        tryCompare(page.modelGalerie, "count", 1, 10000)
        compare(ids(page), ["IMG-A"])
        compare(hote.champs("supprImageGalerie", 0), [["id", "IMG-C"], ["filename", "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg"], ["storedb", storedb]])
        compare(hote.champs("supprImageGalerie", 1)[0], ["id", "IMG-B"])
        compare(page.grid.currentindex, -1)
        compare(page.zone_de_recherche.text, "Images: 1/15")
    }

    function test_noSendsNothing() {
        const page = ouvrir()
        mouseClick(croix(page, 1))
        tryCompare(page.confirmer_suppr, "opened", true, 5000)
        page.confirmer_suppr.no()
        page.confirmer_suppr.close()
        tryCompare(page.confirmer_suppr, "visible", false, 5000)
        hote.sentinelle()
        compare(hote.requetes("supprImageGalerie").length, 0)
        compare(page.modelGalerie.count, 3)
    }

    function test_oneRefusedUploadAmongSeveral() {
        const page = ouvrir(images(2))
        hote.repondreUneFois("enrImagesloaded", { "action": "enrImagesloaded", "message": { "id_": "N1", "nom": "qrc:/QVECOLE/icones/fond.jpg" } })
        hote.repondreUneFois("enrImagesloaded", { "action": "erreur", "erreur": "Image trop lourde." })
        hote.repondreUneFois("enrImagesloaded", { "action": "enrImagesloaded", "message": { "id_": "N3", "nom": "qrc:/QVECOLE/icones/fond.jpg" } })
        page.choisirFichiers(fichiers(3))
        tryCompare(page.modelGalerie, "count", 4, 10000)
        tryCompare(page.btnFileBrowser, "enabled", true, 10000)
        compare(hote.messages, [{ "texte": "Image trop lourde.", "titre": "Erreur" }])
    }

    function test_badReplies_data() {
        return [
            { tag: "message not a list", corps: { "action": "loadImageGalerie", "message": "aucune" }, n: 0, croix: [] },
            { tag: "a record without id_", corps: { "action": "loadImageGalerie", "message": [{ "nom": "qrc:/QVECOLE/icones/fond.jpg" }, { "id_": "I2", "nom": "qrc:/QVECOLE/icones/fond.jpg" }, 7] }, n: 2, croix: [true, false] },
            { tag: "empty list", corps: { "action": "loadImageGalerie", "message": [] }, n: 0, croix: [] }
        ]
    }
    // From a filled grid: the reply replaces what it showed.
    function test_badReplies(d) {
        const page = ouvrir()
        hote.repondre("loadImageGalerie", d.corps)
        page.loadImageGalerie()
        tryCompare(page.modelGalerie, "count", d.n, 10000)
        compare(hote.requetes("loadImageGalerie").length, 2)
        compare(page.zone_de_recherche.text, "Images: " + d.n + "/15")
        for (let i = 0; i < d.croix.length; ++i)
            compare(croix(page, i).visible, d.croix[i])
    }

    // An upload or a deletion whose transfer failed once sent may have been done: the user is
    // told so, the grid comes again from the server, its buttons free again.
    function test_aFailedTransferLeavesTheGrid_data() {
        return [
            { tag: "upload, HTTP 500", endpoint: "enrImagesloaded", options: { "status": 500 } },
            { tag: "upload, cut", endpoint: "enrImagesloaded", options: { "cut": "inside" } },
            { tag: "deletion, HTTP 500", endpoint: "supprImageGalerie", options: { "status": 500 } },
            { tag: "deletion, cut", endpoint: "supprImageGalerie", options: { "cut": "inside" } }
        ]
    }
    function test_aFailedTransferLeavesTheGrid(d) {
        const page = ouvrir()
        hote.repondreEnveloppe(d.endpoint, { "id_": "NEW", "nom": "qrc:/QVECOLE/icones/fond.jpg" }, {},
                               Object.assign({ "delay": 300 }, d.options))
        if (d.endpoint === "enrImagesloaded") {
            page.choisirFichiers(fichiers(1))
            compare(page.btnFileBrowser.enabled, false)
        } else {
            mouseClick(croix(page, 1))
            tryCompare(page.confirmer_suppr, "opened", true, 5000)
            page.confirmer_suppr.yes()
            page.confirmer_suppr.close()
        }
        const message = hote.attendreMessage()
        compare(message, { "titre": "Erreur", "texte": hote.issueSelon(d.options) })
        hote.attendreReponses("loadImageGalerie", 2)
        tryVerify(() => page.btnFileBrowser.enabled && croix(page, 1).enabled, 5000, "buttons free")
        compare(ids(page), ["IMG-C", "IMG-B", "IMG-A"])
        compare(page.zone_de_recherche.text, "Images: 3/15")
        compare(hote.requetes(d.endpoint).length, 1)
        compare(hote.requetes("loadImageGalerie").length, 2)
    }

    // The file dialog opens in the user's Pictures folder, where the camera page writes too.
    function test_theDialogOpensInThePicturesFolder() {
        verify(testFiles.homeFolder(StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0], true))
        const page = ouvrir()
        verify(/\/Pictures\/?$/.test(String(page.fileDialog.currentFolder)), String(page.fileDialog.currentFolder))
    }

    // The file dialog chooses several pictures as a desktop one does: a click chooses one,
    // Ctrl+click adds or takes back one, Shift+click a run, Ctrl+A every picture shown, Shift
    // and the arrows stretch the run; "Ouvrir" uploads all those chosen.
    function test_severalPicturesChosenInTheDialog_data() {
        return [
            { tag: "ctrl+click", gestes: [["cantine.jpg"], ["infirmerie.jpg", Qt.ControlModifier], ["transport.jpg", Qt.ControlModifier]],
              envoyes: ["cantine.jpg", "infirmerie.jpg", "transport.jpg"] },
            { tag: "shift+click", gestes: [["cantine.jpg"], ["infirmerie.jpg", Qt.ShiftModifier]],
              envoyes: ["cantine.jpg", "cour.jpg", "infirmerie.jpg"] },
            { tag: "ctrl+a, then ctrl+click takes one back", gestes: [["cour.jpg"], ["ctrl+a"], ["cantine.jpg", Qt.ControlModifier]],
              envoyes: ["bibliotheque.jpg", "cour.jpg", "infirmerie.jpg", "transport.jpg"] },
            { tag: "a click alone chooses one", gestes: [["cantine.jpg"], ["cour.jpg", Qt.ControlModifier], ["transport.jpg"]],
              envoyes: ["transport.jpg"] },
            { tag: "shift+down", gestes: [["cantine.jpg"], [Qt.Key_Down, Qt.ShiftModifier], [Qt.Key_Down, Qt.ShiftModifier]],
              envoyes: ["cantine.jpg", "cour.jpg", "infirmerie.jpg"] },
        ]
    }
    function test_severalPicturesChosenInTheDialog(d) {
        let url = ""
        for (const nom of ["transport.jpg", "cour.jpg", "bibliotheque.jpg", "infirmerie.jpg", "cantine.jpg"])
            url = testFiles.write("galerie/" + nom, "jpeg " + nom)
        testFiles.write("galerie/notes.txt", "pas une image")
        const page = ouvrir(images(2))
        hote.repondreEnveloppe("enrImagesloaded", { "id_": "NEW", "nom": "qrc:/QVECOLE/icones/fond.jpg" })
        const dialogue = page.fileDialog
        // The user goes to the pictures' folder.
        dialogue.currentFolder = url.replace(/\/[^\/]*$/, "")
        mouseClick(page.btnFileBrowser)
        tryCompare(dialogue, "opened", true, 5000)
        const liste = findChild(dialogue.contentItem, "listeFichiers")
        tryCompare(liste, "count", 5, 5000)
        const ligne = (nom) => {
            let item = null
            tryVerify(() => (item = findChild(liste, "fichier_" + nom)) !== null, 5000, nom)
            return item
        }
        waitForItemPolished(liste)
        for (const g of d.gestes) {
            if (g[0] === "ctrl+a")
                keyClick(Qt.Key_A, Qt.ControlModifier)
            else if (typeof g[0] === "number")
                keyClick(g[0], g[1])
            else
                mouseClick(ligne(g[0]), 20, 10, Qt.LeftButton, g[1] || Qt.NoModifier)
        }
        mouseClick(findChild(dialogue.footer, "ouvrir"))
        tryCompare(dialogue, "visible", false, 5000)
        hote.attendreRequetes("enrImagesloaded", d.envoyes.length)
        tryCompare(page.btnFileBrowser, "enabled", true, 10000)
        compare(hote.requetes("enrImagesloaded").map(r => r.parts[1].fileName).sort(), d.envoyes)
        compare(page.modelGalerie.count, 2 + d.envoyes.length)
    }

    // Fifteen pictures run past the page: the bar that shows lies over its right edge, and the
    // crosses of the last column stay clear of it, each taking its click.
    function test_theCrossesStayClearOfTheBar() {
        const page = ouvrir(images(15))
        const vue = findChild(page, "vueGalerie")
        verify(vue !== null)
        const barre = vue.ScrollBar.vertical
        tryVerify(() => barre.width > 0, 10000, "the bar shows")
        const bord = barre.mapToItem(null, 0, 0).x
        const colonnes = page.grid.columns
        verify(colonnes > 1)
        const x = croix(page, colonnes - 1)
        verify(x.mapToItem(null, x.width, 0).x <= bord, "the last column's cross ends before the bar")
        mouseClick(x)
        tryCompare(page.confirmer_suppr, "opened", true, 5000)
        compare(page.grid.currentindex, colonnes - 1)
        page.confirmer_suppr.no()
        page.confirmer_suppr.close()
        tryCompare(page.confirmer_suppr, "visible", false, 5000)
    }

    function test_columnsFollowTheWidth_data() {
        return [{ tag: "900", w: 900, c: 3 }, { tag: "899", w: 899, c: 2 }, { tag: "600", w: 600, c: 2 }, { tag: "599", w: 599, c: 1 }]
    }
    function test_columnsFollowTheWidth(d) {
        const page = ouvrir()
        page.grid.width = d.w
        compare(page.grid.columns, d.c)
    }
}

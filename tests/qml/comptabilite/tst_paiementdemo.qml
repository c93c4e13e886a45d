import QtQuick
import QtTest
import ".."

// The demo school keeps what a secretary records: a payment typed in the accounting drawer of
// a pupil and saved shows in the drawer's balance and in the fee list that comes back, and its
// receipt is a PDF that names the pupil and the amount. Against the demo server's own data and
// its recording mode, through the page as a user meets it: the menu, the row, "Editer", the
// amount typed, the buttons clicked.
TestCase {
    id: testCase

    name: "PaiementDemo"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    // AKA Moussa, 6EME A: nothing paid yet of his 75 000 of schooling.
    readonly property string matricule: "LMF-DRL10274"

    function initTestCase() {
        hote.demarrer()
        verify(ecoleDemo.servir("demo") > 0, "the demo school")
        desktop.clear()
    }
    function cleanupTestCase() {
        hote.arreter()
    }

    // The shown items under `dans` whose text holds `texte`, in the order they are drawn.
    function montres(dans, texte) {
        const trouves = []
        const parcourir = (item) => {
            if (!item.visible || item.opacity <= 0)
                return
            if (typeof item.text === "string" && item.text.indexOf(texte) >= 0 && item.width > 0 && item.height > 0)
                trouves.push(item)
            for (let i = 0; i < item.children.length; ++i)
                parcourir(item.children[i])
        }
        parcourir(dans)
        return trouves
    }
    function montre(dans, texte) {
        const trouves = montres(dans, texte)
        return trouves.length > 0 ? trouves[trouves.length - 1] : null
    }

    // Scrolls the drawer's page so that the item shows, then clicks it as a user would.
    function cliquerDansTiroir(page, item) {
        const f = findChild(page.drawer.contentItem, "defilementPaiement")
        const p = item.mapToItem(f.contentItem, 0, 0)
        f.contentY = Math.max(0, Math.min(p.y - 20, f.contentHeight - f.height))
        f.contentX = Math.max(0, Math.min(p.x - 20, f.contentWidth - f.width))
        mouseClick(hote.immobile(item))
    }

    function test_aPaymentRecordedInTheDemoShows() {
        // Comptabilité, from the frame's menu.
        mouseClick(hote.immobile(() => montre(hote.objet("menu"), "Comptabilité")))
        tryVerify(() => hote.cadre.ui_loader.item !== null && hote.cadre.ui_loader.item.tableScolarite !== undefined, 10000,
                  "the accounting page")
        const page = hote.cadre.ui_loader.item
        const table = page.tableScolarite
        tryVerify(() => table.model.count > 50, 10000, "the fee list")
        // His row, then "Editer".
        const ligne = () => montre(table, matricule)
        mouseClick(hote.immobile(ligne))
        mouseClick(hote.immobile(() => montre(table, "Editer")))
        tryCompare(page.drawer, "opened", true, 10000)
        tryCompare(page.fieldMatricule, "text", matricule, 10000)
        const sco = page.ui_formpaiement2.fieldScolarite
        tryCompare(sco.reste, "text", "RESTE : 75 000", 10000)
        compare(page.fieldNom.text + " " + page.fieldPrenom.text, "AKA Moussa")

        // 25 000 typed in the first schooling instalment, then saved.
        const l1 = sco.ligne(1)
        compare(l1.idInBD, "")
        cliquerDansTiroir(page, findChild(l1, "montant"))
        for (const c of "25000")
            keyClick(c)
        compare(l1.montant, "25000")
        const date = l1.ladate
        cliquerDansTiroir(page, l1.btnEnr)
        hote.attendreRequetes("paiement", 1)

        // The drawer shows the pupil again from the server: the payment and the new balance.
        tryCompare(sco.reste, "text", "RESTE : 50 000", 10000)
        tryVerify(() => l1.idInBD !== "", 10000, "the payment's id")
        compare([l1.montant, l1.ladate], ["25000", date])
        compare(hote.messages, [])
        // So does the fee list behind it.
        tryVerify(() => montre(table, "<b>SCOLARITE</b> : versé 25 000 / reste <font color=\"darkred\">50 000</font>") !== null,
                  10000, "the fee list's new balance")
        const lignes = []
        for (let i = 0; i < table.model.count; ++i)
            if (table.model.get(i).matricule === matricule)
                lignes.push(table.model.get(i).colonnes)
        compare(lignes.length, 1)
        verify(lignes[0].indexOf("versé 25 000 / reste <font color=\\\"darkred\\\">50 000</font>") > 0, lignes[0])

        // The receipt of that instalment: a PDF that names him and the amount.
        hote.attendreReponses("appComptabiliteEleve", 1)
        cliquerDansTiroir(page, l1.btnImp)
        tryCompare(desktop.opened, "length", 1, 20000)
        const recu = testFiles.pdfText(desktop.opened[0]).replace(/\s+/g, " ")
        verify(recu.indexOf("AKA Moussa") >= 0, recu)
        verify(recu.indexOf("MONTANT VERSÉ 25 000 F") >= 0, recu)
        verify(recu.indexOf("FRAIS SCOLARITE") >= 0, recu)
        verify(recu.indexOf("RESTE À PAYER 50 000 F") >= 0, recu)
        verify(recu.indexOf("DATE DU PAIEMENT " + date) >= 0, recu)
        compare(hote.messages, [])
    }
}

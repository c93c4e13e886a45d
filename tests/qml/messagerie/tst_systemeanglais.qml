import QtQuick
import QtTest
import ".."

// The program is French on a machine whose language is English: this file runs under LANG and
// LC_ALL en_US.UTF-8 (tests/qml/CMakeLists.txt). What Qt formats for the user reads as in
// French: the file dialog's sizes, dates, filter and buttons, and the size of a file sent to a parent.
TestCase {
    id: testCase

    name: "SystemeAnglais"
    when: windowShown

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
        hote.repondreFixture("lstParents", "messagerie/lstParents.json")
        hote.repondreFixture("tous_mes_messages", "messagerie/tous_mes_messages.json")
    }
    function cleanup() {
        hote.fermer()
    }

    // The first item shown under `item` (itself included) whose text passes `voulu`.
    function texteMontre(item, voulu) {
        if (!item || !item.visible)
            return null
        if (typeof item.text === "string" && voulu(item.text))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const trouve = texteMontre(item.children[i], voulu)
            if (trouve)
                return trouve
        }
        return null
    }
    // The window's items, its dialogs included.
    function fenetre() {
        return hote.win.contentItem.parent
    }

    function test_theMachineSpeaksEnglishAndTheProgramFrench() {
        compare(localeSysteme, "en_US")
        compare(Qt.locale().name, "fr_FR")
    }

    // The user attaches a file to a parent's conversation through the file dialog.
    function test_theFileDialogAndTheFileSentReadInFrench() {
        const page = hote.ouvrir("Ui_Message.qml")
        tryCompare(page.listmodel, "count", 5, 10000)
        mouseClick(page.listview.itemAtIndex(0))
        mouseClick(findChild(page, "btnTerminer"))
        tryCompare(page.message_abonne.listmodel, "count", 2, 10000)
        hote.repondre("tchat_file", { "action": "tchat", "message": "", "id_message": "F1", "fichier": "https://127.0.0.1/medias/bulletin.pdf" })

        // 1850 bytes, written now.
        const avant = Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm")
        const url = testFiles.write("bulletin.pdf", "%PDF-1.4 " + "x".repeat(1841))
        const apres = Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm")
        const dialogue = findChild(page, "fileDialog")
        dialogue.currentFolder = String(url).replace(/\/[^\/]*$/, "")
        mouseClick(findChild(page.listIco, "icone1"))
        tryCompare(dialogue, "visible", true, 5000)
        let nom = null
        tryVerify(() => (nom = texteMontre(fenetre(), t => t === "bulletin.pdf")) !== null, 5000, "the file listed")
        // Its size, the day and time it was written, and the dialog's buttons.
        verify(texteMontre(fenetre(), t => t === "2 Kio") !== null, "the size in French, as the message will give it")
        verify(texteMontre(fenetre(), t => t === avant || t === apres) !== null, "the date in French: " + avant)
        verify(texteMontre(fenetre(), t => t === "Annuler") !== null, "Cancel in French")
        const filtre = texteMontre(fenetre(), t => t === "Filtre : Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)")
        verify(filtre !== null && !filtre.truncated, "the filter shown whole")

        mouseClick(hote.immobile(nom))
        mouseClick(hote.immobile(texteMontre(fenetre(), t => t === "Ouvrir")))
        tryCompare(dialogue, "visible", false, 5000)
        tryCompare(page.message_abonne.listmodel, "count", 3, 10000)
        const envoye = page.message_abonne.listmodel.get(2)
        compare(envoye.message, "bulletin.pdf<br>PDF - 2 Kio")
        tryCompare(envoye, "etat_envoi", "ENVOYE", 10000)
        tryVerify(() => texteMontre(page.message_abonne, t => t === "bulletin.pdf\nPDF - 2 Kio") !== null, 5000,
                  "the size shown in the conversation")
        compare(hote.parties("tchat_file")[3].body, "bulletin.pdf<br>PDF - 2 Kio")
    }
}

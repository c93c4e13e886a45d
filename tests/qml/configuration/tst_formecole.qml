import QtQuick
import QtTest
import ".."

// The establishment form inside the establishment list: "Nouveau", "Editer", "Vider" and the save.
TestCase {
    id: testCase

    name: "FormEcole"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        hote.fermer()
        hote.objet("backend").saveDatas(JSON.stringify({ "dossier": "LMF" }))
        hote.repondreFixture("lstVilles", "configuration/formecole_lstVilles.json")
        hote.repondreFixture("getEcole", "configuration/formecole_getEcole.json")
        hote.repondreEnveloppe("enrEcole", "Etablissement enregistré")
        hote.repondreEnveloppe("maLstEcole", [])
        fakeServer.clearRecords()
        hote.messages = []
    }

    function ouvrir() {
        const page = hote.ouvrir("Etablissements.qml")
        hote.attendreRequetes("lstVilles", 1)
        tryVerify(() => page.formEcole !== null && page.formEcole.ville.input
                        && page.formEcole.ville.input.count === 3, 10000)
        formPret(page.formEcole)
        return page
    }

    // Each field makes its input in the background: one not made yet reads as empty, so the
    // checks would find it missing and a record shown too early would not reach it.
    function formPret(f) {
        const champs = [f.ville, f.genre, f.logo, f.signature, f.couverture, f.documents].concat(
                    ["slogan", "nom", "sigle", "email", "boitepostale", "siteWeb", "situationgeo", "nomfondateur",
                     "presentation"].map((id) => f.champ(id)))
        tryVerify(() => champs.every((c) => c.input !== null), 10000, "champs chargés")
    }

    function nouveau() {
        const page = ouvrir()
        page.nouveau()
        return page.formEcole
    }

    function remplir(f) {
        f.slogan.text = "Savoir"
        f.nom.text = "Lycée Moderne"
        f.sigle.text = "LM"
        f.situationgeo.text = "Centre"
        findChild(f.listContacts, "contacts_0").text = "0102030405"
        f.modelNivEcole.setProperty(3, "check", true)
        f.modelMinistere.setProperty(0, "check", true)
    }

    function test_newGivesAnIdPublicAndTheFirstCity() {
        const f = nouveau()
        // The random tail comes from the backend: five of "A"–"Z" and "0"–"8".
        verify(/^ECL\d{4}-\d{4}-\d{4}-\d{3}-[A-Z0-8]{5}$/.test(f.idEcole.text), f.idEcole.text)
        compare(f.newEts, true)
        compare(f.genre.input.currentText, "PUBLIC")
        compare(f.ville.input.field.text, "ABIDJAN")
        compare(f.modelContacts.count, 3)
    }

    function test_editFillsFromTheRecord() {
        const page = ouvrir()
        page.getEcole("ECL1412-0925-2600-102-P3D8R")
        const f = page.formEcole
        tryCompare(f, "newEts", false, 10000)
        compare(f.idEcole.text, "ECL1412-0925-2600-102-P3D8R")
        compare(f.nom.text, "Groupe Scolaire Les Palmiers")
        compare(f.ville.input.field.text, "BOUAKE")
        compare(f.genre.input.currentText, "PRIVE")
        compare(f.modelContacts.get(1).numero, "0707070707")
        compare(f.modelContacts.get(2).numero, "")
        compare([0, 1, 2].map((i) => f.modelMinistere.get(i).check), [true, false, false])
        compare(f.modelNivEcole.get(1).check, true)
        compare(f.modelNivEcole.get(2).check, false)
    }

    function test_viderEmptiesATypedTelephone() {
        const f = nouveau()
        const champ = findChild(f.listContacts, "contacts_0")
        tryVerify(() => champ.visible && champ.width > 0, 5000)
        champ.forceActiveFocus()
        tryVerify(() => champ.activeFocus, 5000)
        keyClick(Qt.Key_0); keyClick(Qt.Key_1)
        for (let i = 0; i < 8; ++i)
            keyClick(Qt.Key_5)
        compare(champ.text, "0155555555")
        keyClick(Qt.Key_Return)
        compare(f.modelContacts.get(0).numero, "0155555555")
        f.clear()
        compare(champ.text, "")
        compare(f.modelContacts.get(0).numero, "")
    }

    function test_saveSendsTheRecordBackAndReloads() {
        const page = ouvrir()
        page.getEcole("ECL1412-0925-2600-102-P3D8R")
        const f = page.formEcole
        tryCompare(f, "newEts", false, 10000)
        // The record's logo names a local file: it is never shown (nor read) and goes back by name.
        tryVerify(() => f.logo.input !== null && String(f.logo.input.source) !== "", 10000)
        compare(String(f.logo.input.image.source), "")
        verify(!f.logo.input.image.visible)
        f.documents.modelViewFiles.setProperty(0, "supprimer", true)
        f.enrEcole()
        hote.attendreRequetes("enrEcole", 1)
        hote.attendreRequetes("maLstEcole", 1)
        const p = hote.parties("enrEcole")
        compare(p.length, 39)
        const valeur = (n) => p.find((x) => x.name === n)
        verify(!valeur("logo").fileName, "a record's logo is never read from disk")
        compare(String(valeur("logo").body), "secret.txt", "the record's logo goes back by name")
        compare(JSON.parse(String(valeur("xdocs").body)), [{ "filename": "agrement.pdf", "supprimer": true },
                                                          { "filename": "secret.txt", "supprimer": false }])
        compare(String(valeur("docs").body), "[]")
        compare(String(valeur("dateAutorisationOuverture").body), "2002-09-01")
        compare(String(valeur("nbrClassesFermees").body), "1")
        compare(String(valeur("ville").body), "BOUAKE")
        compare(String(valeur("id").body), "ECL1412-0925-2600-102-P3D8R")
        compare(hote.attendreMessage().titre, "Info")
        f.enrEcole()
        hote.attendreRequetes("enrEcole", 2)
        compare(String(hote.parties("enrEcole", 1).find((x) => x.name === "id").body), "ECL1412-0925-2600-102-P3D8R")
    }

    function test_checksStopTheSave() {
        const f = nouveau()
        remplir(f)
        f.modelNivEcole.setProperty(3, "check", false)
        f.modelMinistere.setProperty(0, "check", false)
        f.enrEcole()
        const m = hote.attendreMessage()
        compare(m.titre, "Erreur")
        compare(m.texte, "Veuillez renseigner correctement les champs.<br> - Veuilez choisir au moins un niveau"
                         + "<br> - Veuilez choisir au moins un ministère de tutelle")
        compare(f.fieldNiv.error, true)
        compare(f.ministere.error, true)
        compare(hote.requetes("enrEcole").length, 0)
    }

    function test_aFailedSaveKeepsTheForm_data() {
        return [
            { tag: "refused", corps: { "action": "erreur", "message": "", "erreur": "Refusé" }, options: {}, message: "Refusé" },
            { tag: "HTTP 500", corps: "panne", options: { "status": 500 } },
            { tag: "connection cut", corps: "", options: { "cut": "before" } },
        ]
    }
    function test_aFailedSaveKeepsTheForm(data) {
        const f = nouveau()
        remplir(f)
        const id = f.idEcole.text
        hote.repondre("enrEcole", data.corps, data.options)
        cliquer(f, f.btnEnregistrer)
        hote.attendreRequetes("enrEcole", 1)
        const m = hote.attendreMessage()
        compare(m.titre, "Erreur")
        if (data.message)
            compare(m.texte, data.message)
        compare(f.idEcole.text, id)
        compare(f.nom.text, "Lycée Moderne")
        compare(f.newEts, true)
        compare(f.modelContacts.get(0).numero, "0102030405")
        compare(hote.requetes("maLstEcole").length, 0, "nothing reloaded")
        tryCompare(f.btnEnregistrer, "enabled", true, 5000)
    }

    function test_aCityListThatFailsIsShownAndLeavesTheListAsItWas_data() {
        return [
            { "tag": "refused", "corps": { "action": "erreur", "message": "", "erreur": "Base des villes indisponible." },
              "message": "Base des villes indisponible." },
            { "tag": "not a list", "corps": { "action": "lstVilles", "message": "ABIDJAN" },
              "message": "La liste des villes est illisible." },
            { "tag": "not JSON", "corps": "<html>502</html>", "message": "Le serveur a envoyé une réponse illisible." }
        ]
    }
    function test_aCityListThatFailsIsShownAndLeavesTheListAsItWas(data) {
        hote.repondre("lstVilles", data.corps)
        const page = hote.ouvrir("Etablissements.qml")
        hote.attendreRequetes("lstVilles", 1)
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        tryVerify(() => page.formEcole !== null && page.formEcole.ville.input !== null, 10000)
        compare(page.formEcole.ville.input.count, 0)
        // The form still opens and its checks still run.
        page.nouveau()
        page.formEcole.enrEcole()
        compare(hote.attendreMessage(2).titre, "Erreur")
        compare(page.formEcole.ville.indication, "Champs obligatoire")
        compare(hote.requetes("enrEcole").length, 0)
    }

    // Typed key by key into the Mobile Money row: the separator comes after the tenth digit, Backspace is never rewritten.
    function test_aTypedTelephoneIsRewrittenAsItGoes() {
        const f = nouveau()
        const champ = findChild(f.listContacts, "contacts_2")
        tryVerify(() => champ.visible && champ.width > 0, 5000)
        champ.forceActiveFocus()
        tryVerify(() => champ.activeFocus, 5000)
        for (const k of [Qt.Key_0, Qt.Key_7, Qt.Key_0, Qt.Key_8, Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_5, Qt.Key_6])
            keyClick(k)
        compare(champ.text, "0708123456")
        for (const k of [Qt.Key_0, Qt.Key_1, Qt.Key_2])
            keyClick(k)
        compare(champ.text, "0708123456 - 012")
        keyClick(Qt.Key_Backspace)
        compare(champ.text, "0708123456 - 01")
    }

    // Scrolls the form so that the item shows, then clicks it as a user would.
    function cliquer(f, item) {
        const flick = findChild(f, "flick").contentItem
        const p = item.mapToItem(flick.contentItem, 0, 0)
        flick.contentY = Math.max(0, Math.min(p.y - 20, flick.contentHeight - flick.height))
        tryVerify(() => item.mapToItem(flick, 0, 0).y >= 0 && item.mapToItem(flick, 0, item.height).y <= flick.height, 5000)
        mouseClick(item)
    }

    // What the telephone rows show is what is saved: emptied, half typed or typed without ending
    // the editing, the record's numbers ("2723452020", "0707070707", none) change on the screen
    // only, then "Enregistrer" is clicked.
    function test_theSavedTelephonesAreTheShownOnes_data() {
        const ligne = "Renseignez au moins un numéro téléphonique valide."
        return [
            { tag: "fixed number emptied", saisies: [[0, ""]], envoyes: ["", "0707070707", ""] },
            { tag: "both numbers emptied", saisies: [[0, ""], [1, ""]], refus: ligne },
            { tag: "a partial number beside a valid one", saisies: [[0, "01020"]], refus: ligne },
            { tag: "a partial second Mobile Money number", saisies: [[2, "010203040506"]], refus: ligne },
            { tag: "a number whose editing did not end", saisies: [[0, "0102030405"]],
              envoyes: ["0102030405", "0707070707", ""] },
        ]
    }
    function test_theSavedTelephonesAreTheShownOnes(data) {
        const page = ouvrir()
        page.getEcole("ECL1412-0925-2600-102-P3D8R")
        const f = page.formEcole
        tryCompare(f, "newEts", false, 10000)
        for (const [rang, texte] of data.saisies) {
            const champ = findChild(f.listContacts, "contacts_" + rang)
            cliquer(f, champ)
            tryVerify(() => champ.activeFocus, 5000)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (const c of texte)
                keyClick(Qt.Key_0 + Number(c))
            compare(champ.text.replace(/\D/g, ""), texte)
        }
        cliquer(f, f.btnEnregistrer)
        if (data.refus) {
            compare(hote.attendreMessage().titre, "Erreur")
            compare(f.errContacts.text, data.refus)
            verify(f.errContacts.visible)
            // A later save that is let through shows nothing was sent meanwhile.
            hote.repondreEnveloppe("enrEcole", "Etablissement enregistré")
            // A message box still closing would take the click.
            tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
            for (const [rang] of data.saisies)
                findChild(f.listContacts, "contacts_" + rang).text = ""
            findChild(f.listContacts, "contacts_1").text = "0505050505"
            cliquer(f, f.btnEnregistrer)
            hote.attendreRequetes("enrEcole", 1)
            compare(hote.requetes("enrEcole").length, 1)
            compare(JSON.parse(String(hote.parties("enrEcole").find((x) => x.name === "contacts").body))[1].numero,
                    "0505050505")
            return
        }
        hote.attendreRequetes("enrEcole", 1)
        const contacts = JSON.parse(String(hote.parties("enrEcole").find((x) => x.name === "contacts").body))
        compare(contacts.map((c) => c.numero), data.envoyes)
        compare(hote.attendreMessage().titre, "Info")
        compare(f.errContacts.text, "")
    }
}

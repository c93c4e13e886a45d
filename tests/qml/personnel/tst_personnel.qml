import QtQuick
import QtTest
import ".."
import QVECOLE

// The staff page in the real frame, against the fake server: the list, the form, saving,
// deleting and printing, with what the server was sent.
TestCase {
    id: testCase

    name: "Personnel"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var nomsParties: ["id", "photo", "matricule", "nom", "prenom", "datenaiss", "lieunaiss",
        "nationalite", "numpiece", "situation_matrimoniale", "nbr_enfant", "fonction", "tel", "a_contacter",
        "date_embauche", "type_contrat", "info_supp", "etat", "dateEdit", "idEtablissement", "storedb"]
    readonly property var idsChamps: ["photo", "matricule", "nom", "prenom", "piece_ident", "dateNaiss", "lieuNaiss",
        "nationalite", "situation_matrimoniale", "nbrEnfant", "fonction", "tel", "personne_a_contacter",
        "dateEmbauche", "typeContrat", "information_supplementaires", "etat"]
    // A picture as plain-text PPM, so that a recorded part compares byte for byte.
    readonly property string ppm: "P3\n2 1\n255\n255 0 0 0 0 255\n"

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
    }

    function lignesFixture() {
        return JSON.parse(fakeServer.fixtureText("personnel/lstEmployes.json")).message
    }

    // The page with its list loaded from `lignes` (the fixture's by default) and its form ready.
    function ouvrir(lignes) {
        hote.repondreListe("lstEmployes", [lignes === undefined ? lignesFixture() : lignes])
        const page = hote.ouvrir("Personnel.qml")
        hote.attendreRequetes("lstEmployes", 1)
        tryCompare(page.liste_du_personnel.model, "count", lignes === undefined ? 3 : lignes.length, 10000)
        formPret(page.formPersonnel)
        return page
    }
    function formPret(form) {
        tryVerify(() => idsChamps.every(id => form.champ(id).input !== null), 10000, "champs chargés")
        tryCompare(form.champ("etat"), "currentText", "ACTIF", 5000)
        tryCompare(form.champ("nbrEnfant"), "currentText", "0", 5000)
    }
    // Scrolls the form so that `item` is in view, then clicks it.
    function cliquer(form, item, deuxFois) {
        const flick = form.contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 40, flick.contentHeight - flick.height))
        tryVerify(() => {
            const centre = item.mapToItem(flick, item.width / 2, item.height / 2)
            return centre.y >= 0 && centre.y <= flick.height
        }, 5000, "in view")
        if (deuxFois)
            mouseDoubleClickSequence(item)
        else
            mouseClick(item)
    }
    // The swipe view puts the current page in place at its next layout, which a busy
    // machine may be late to run: a click sent before would land where the page is not.
    function montrerPage(page, i) {
        page.swipeView.currentIndex = i
        pageEnPlace(page)
    }
    function pageEnPlace(page) {
        const vue = page.swipeView
        tryVerify(() => vue.currentItem !== null && Math.abs(vue.currentItem.mapToItem(vue, 0, 0).x) < 0.5, 5000,
                  "page " + vue.currentIndex + " en place")
    }
    function remplir(form, valeurs) {
        for (const id in valeurs)
            form.champ(id).text = valeurs[id]
    }
    function choisirLigne(page, i) {
        page.liste_du_personnel.view.setCurrentIndex(i)
        tryCompare(page.liste_du_personnel.btnedit, "visible", true, 5000)
        // The buttons take their places in the tool row once it is laid out again.
        hote.immobile(page.liste_du_personnel.btnedit)
    }
    function corps(parties) {
        return parties.map(p => [p.name, p.fileName === undefined || p.fileName === null ? p.body : "fichier:" + p.fileName])
    }

    function test_theListLoadsOnceAndReloadsEmptiedFirst() {
        const page = ouvrir()
        compare(page.maxWidthLineEdit, 380)
        compare(page.duration, 500)
        compare(page.groupe, ["", "STAGE", "CONTRACTUEL", "CDD", "CDI"])
        compare(page.swipeView.currentIndex, 0)
        compare(page.liste_du_personnel.view.currentIndex, -1)
        compare(hote.requetes("lstEmployes").length, 1)
        compare(hote.champs("lstEmployes"), [["params", ""], ["idEtablissement", ets], ["storedb", storedb]])
        // "Actualiser": the table is emptied and filled again, not doubled.
        hote.repondreListe("lstEmployes", [lignesFixture().slice(0, 2)])
        hote.retenir("lstEmployes")
        mouseClick(page.liste_du_personnel.btnreload)
        tryCompare(page.liste_du_personnel.model, "count", 0, 5000)
        hote.relacher("lstEmployes")
        tryCompare(page.liste_du_personnel.model, "count", 2, 10000)
        compare(hote.requetes("lstEmployes").length, 2)
        compare(hote.messages, [])
    }

    function test_aReloadReplacesTheListOut() {
        const page = ouvrir()
        const lignes = lignesFixture()
        fakeServer.queueReplyText("quorvin/lstEmployes", hote.corpsListe("lstEmployes", [[lignes[0]]]), { "held": true })
        fakeServer.queueReplyText("quorvin/lstEmployes", hote.corpsListe("lstEmployes", [lignes.slice(1)]))
        page.lstEmployes("")
        // Two requests sent together may reach the server in either order: the second goes
        // once the first is held, so that the held reply is the first request's.
        hote.attendreRetenues("lstEmployes", 1)
        page.lstEmployes("")
        tryCompare(page.liste_du_personnel.model, "count", 2, 10000)
        // The first request's late reply is dropped.
        hote.relacher("lstEmployes")
        hote.attendreReponses("lstEmployes", 2)
        compare(page.liste_du_personnel.model.count, 2)
        compare(page.liste_du_personnel.model.get(0).id, lignes[1].id)
    }

    function test_aRefusedListShowsItsError() {
        hote.repondreErreur("lstEmployes", "Base de données indisponible.")
        const page = hote.ouvrir("Personnel.qml")
        compare(hote.attendreMessage(), { "texte": "Base de données indisponible.", "titre": "Erreur" })
        compare(page.liste_du_personnel.model.count, 0)
    }

    function test_aNewMemberIsSavedOnceOnADoubleClick() {
        const page = ouvrir()
        const form = page.formPersonnel
        choisirLigne(page, 1)
        mouseClick(page.liste_du_personnel.btnadd)
        compare(page.swipeView.currentIndex, 1)
        compare(page.liste_du_personnel.view.currentIndex, -1)
        compare(form.id_employer, "")
        remplir(form, { "nom": "KOUADIO", "prenom": "Ange Désiré", "piece_ident": "CI0012345", "fonction": "Comptable",
                        "lieuNaiss": "Daloa", "nationalite": "Ivoirienne", "tel": "07 07 07 07 07",
                        "personne_a_contacter": "KOUADIO Marie", "information_supplementaires": "ligne 1\nligne 2",
                        "situation_matrimoniale": "MARIE(E)", "nbrEnfant": "3", "typeContrat": "CDD", "etat": "INACTIF",
                        "dateNaiss": "12/03/1985", "dateEmbauche": "01/09/2020" })
        hote.repondreEnveloppe("enrEmploye", "Enregistrement effectué.", {}, { "delay": 400 })
        hote.repondreListe("lstEmployes", [lignesFixture()])
        cliquer(form, form.btnEnregistrer, true)
        compare(form.btnEnregistrer.enabled, false)
        compare(hote.attendreMessage(), { "texte": "Enregistrement effectué.", "titre": "Info" })
        compare(hote.requetes("enrEmploye").length, 1)
        compare(corps(hote.parties("enrEmploye")), [["id", ""], ["photo", ""], ["matricule", ""], ["nom", "KOUADIO"],
            ["prenom", "Ange Désiré"], ["datenaiss", "1985-03-12"], ["lieunaiss", "Daloa"], ["nationalite", "Ivoirienne"],
            ["numpiece", "CI0012345"], ["situation_matrimoniale", "MARIE(E)"], ["nbr_enfant", "3"], ["fonction", "Comptable"],
            ["tel", "07 07 07 07 07"], ["a_contacter", "KOUADIO Marie"], ["date_embauche", "2020-09-01"],
            ["type_contrat", "CDD"], ["info_supp", "ligne 1\nligne 2"], ["etat", "INACTIF"],
            ["dateEdit", hote.objet("backend").currentDateENG()], ["idEtablissement", ets], ["storedb", storedb]])
        // The list is reloaded, the form emptied for the next member, and the page stays on it.
        hote.attendreRequetes("lstEmployes", 2)
        compare(form.btnEnregistrer.enabled, true)
        compare(page.swipeView.currentIndex, 1)
        compare([form.champ("nom").text, form.champ("dateNaiss").text, form.champ("etat").currentText,
                 form.champ("nbrEnfant").currentText], ["", "", "ACTIF", "0"])
    }

    function test_anEditedMemberKeepsTheServersPhoto() {
        fakeServer.setReplyText("medias/personnel/kouassi.ppm", ppm, { "contentType": "image/x-portable-pixmap" })
        const lignes = lignesFixture()
        lignes[0].photo = fakeServer.baseAddress + "/medias/personnel/kouassi.ppm"
        const page = ouvrir(lignes)
        const form = page.formPersonnel
        choisirLigne(page, 0)
        mouseClick(page.liste_du_personnel.btnedit)
        compare(page.swipeView.currentIndex, 1)
        compare(form.id_employer, lignes[0].id)
        tryVerify(() => form.champ("photo").input.image.status === Image.Ready, 10000, "photo du serveur")
        compare(form.champ("photo").choisie, false)
        hote.repondreEnveloppe("enrEmploye", "Modifié.")
        cliquer(form, form.btnEnregistrer)
        hote.attendreMessage()
        const parties = hote.parties("enrEmploye")
        compare(parties.map(p => p.name), nomsParties)
        compare(parties[1].fileName, undefined)
        compare(parties[1].body, "kouassi.ppm")
        compare(corps(parties).slice(0, 19).filter((p, i) => i !== 1), [["id", lignes[0].id],
            ["matricule", lignes[0].matricule], ["nom", lignes[0].nom], ["prenom", lignes[0].prenom],
            ["datenaiss", "1979-02-14"], ["lieunaiss", "Bouaké"], ["nationalite", "Ivoirienne"], ["numpiece", lignes[0].numpiece],
            ["situation_matrimoniale", "MARIE(E)"], ["nbr_enfant", "3"], ["fonction", "Econome"], ["tel", lignes[0].tel],
            ["a_contacter", lignes[0].a_contacter], ["date_embauche", "2008-09-02"], ["type_contrat", "CDI"],
            ["info_supp", lignes[0].info_supp], ["etat", "ACTIF"], ["dateEdit", hote.objet("backend").currentDateENG()]])
    }

    function test_aPhotoChosenHereTravelsAsAFile() {
        const page = ouvrir()
        const form = page.formPersonnel
        form.setValues(page.liste_du_personnel.sortFilterProxyModel.get(2))
        montrerPage(page, 1)
        // A click on the photo opens its picture dialog, where the file is chosen.
        const url = testFiles.write("nouvelle photo.ppm", ppm)
        const picker = form.champ("photo").input
        hote.choisirFichier(picker.dialog, url, () => cliquer(form, picker))
        tryVerify(() => form.champ("photo").input.image.status === Image.Ready, 10000, "photo choisie")
        verify(form.champ("photo").choisie)
        hote.repondreEnveloppe("enrEmploye", "Modifié.")
        cliquer(form, form.btnEnregistrer)
        hote.attendreMessage()
        const parties = hote.parties("enrEmploye")
        compare(parties.map(p => p.name), nomsParties)
        compare(parties[1].fileName, "nouvelle_photo.ppm")
        compare(parties[1].body, ppm)
        compare(parties[0].body, lignesFixture()[2].id)
    }

    // A record from the list whose photo is a local path or a file URL: sent back by name, never read.
    function test_aRecordsLocalPhotoIsNeverRead_data() {
        return [
            { "tag": "file URL", "photo": "file:///etc/hostname", "nom": "hostname" },
            { "tag": "Windows path", "photo": "C:\\Users\\Public\\photo.jpg", "nom": "photo.jpg" }
        ]
    }
    function test_aRecordsLocalPhotoIsNeverRead(data) {
        const page = ouvrir()
        const form = page.formPersonnel
        const ligne = lignesFixture()[1]
        ligne.photo = data.photo
        form.setValues(ligne)
        hote.repondreEnveloppe("enrEmploye", "Modifié.")
        montrerPage(page, 1)
        cliquer(form, form.btnEnregistrer)
        hote.attendreMessage()
        compare(String(form.champ("photo").source), "", "not shown")
        const partie = hote.parties("enrEmploye")[1]
        compare(partie.fileName, undefined)
        compare(partie.body, data.nom)
    }

    function test_theChecksBeforeASave_data() {
        const bon = { "nom": "KOUADIO", "prenom": "Ange", "piece_ident": "CI1", "fonction": "Comptable",
                      "matricule": "LMF-ABC1", "tel": "01", "dateNaiss": "", "dateEmbauche": "" }
        const avec = (v) => Object.assign({}, bon, v)
        return [
            { "tag": "blank NOM", "valeurs": avec({ "nom": "   " }), "envoye": false, "indications": { "nom": "Champs obligatoire" } },
            { "tag": "empty PRENOM(S) and FONCTION", "valeurs": avec({ "prenom": "", "fonction": "" }), "envoye": false,
              "indications": { "prenom": "Champs obligatoire", "fonction": "Champs obligatoire" } },
            { "tag": "empty N° PIECE", "valeurs": avec({ "piece_ident": "" }), "envoye": false,
              "indications": { "piece_ident": "Champs obligatoire" } },
            { "tag": "empty MATRICULE and TEL.", "valeurs": avec({ "matricule": "", "tel": "" }), "envoye": true, "indications": {} },
            { "tag": "a birth date that does not read", "valeurs": avec({ "dateNaiss": "31/02/1990" }), "envoye": false,
              "indications": { "dateNaiss": "Date incorrecte" } },
            { "tag": "a birth date in the wire form", "valeurs": avec({ "dateNaiss": "1990-02-03" }), "envoye": false,
              "indications": { "dateNaiss": "Date incorrecte" } },
            { "tag": "DATE EMBAUCHE that does not read", "valeurs": avec({ "dateEmbauche": "2020-09-01" }), "envoye": true,
              "indications": {}, "date_embauche": "" }
        ]
    }
    function test_theChecksBeforeASave(data) {
        const page = ouvrir()
        const form = page.formPersonnel
        montrerPage(page, 1)
        remplir(form, data.valeurs)
        hote.repondreEnveloppe("enrEmploye", "Enregistré.")
        hote.repondreListe("lstEmployes", [lignesFixture()])
        cliquer(form, form.btnEnregistrer)
        if (data.envoye) {
            compare(hote.attendreMessage().titre, "Info")
            const parties = hote.parties("enrEmploye")
            compare(parties.length, 21)
            if (data.date_embauche !== undefined)
                compare(parties[14].body, data.date_embauche)
        } else {
            compare(hote.attendreMessage(), { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" })
            compare(hote.requetes("enrEmploye").length, 0)
            // The values stay for the user to correct.
            compare(form.champ("nom").text, data.valeurs.nom)
        }
        for (const id of ["nom", "prenom", "dateNaiss", "piece_ident", "fonction"])
            compare(form.champ(id).indication, data.indications[id] || "", id)
        // "Vider" leaves the indications until the next save computes them again.
        cliquer(form, form.btnVider)
        for (const id of ["nom", "prenom", "dateNaiss", "piece_ident", "fonction"])
            compare(form.champ(id).indication, data.envoye ? "" : (data.indications[id] || ""), id)
    }

    function test_genMakesANewNumberEachTime() {
        const page = ouvrir()
        const form = page.formPersonnel
        montrerPage(page, 1)
        const matricule = form.champ("matricule")
        matricule.text = "TAPE-1"
        verify(matricule.btngen.visible)
        cliquer(form, matricule.btngen)
        const premier = matricule.text
        verify(/^LMF-[A-Z]{3}[0-9]{1,5}$/.test(premier), premier)
        cliquer(form, matricule.btngen)
        verify(/^LMF-[A-Z]{3}[0-9]{1,5}$/.test(matricule.text), matricule.text)
        verify(matricule.text !== premier)
        compare(matricule.input.field.text, matricule.text)
    }

    function test_aRecordEmptiedAndShownAgainShowsItsDates() {
        const page = ouvrir()
        const form = page.formPersonnel
        const lignes = lignesFixture()
        form.setValues(lignes[0])
        compare([form.champ("dateNaiss").input.text, form.champ("dateEmbauche").input.text], ["14/02/1979", "02/09/2008"])
        form.setValues(lignes[1])
        compare([form.champ("dateNaiss").input.text, form.champ("dateEmbauche").input.text], ["03/07/1972", "15/09/2005"])
        form.clear()
        compare([form.champ("dateNaiss").input.text, form.champ("dateEmbauche").input.text, form.champ("nom").input.field.text],
                ["", "", ""])
        form.setValues(lignes[1])
        compare([form.champ("dateNaiss").input.text, form.champ("dateEmbauche").input.text, form.champ("nom").input.field.text],
                ["03/07/1972", "15/09/2005", "DIABATE"])
        compare(form.champ("dateNaiss").input.m_dateD.text, "03/07/1972")
    }

    // The member opened again through the list, after the back arrow, shows and sends its dates.
    function test_aMemberOpenedAgainSendsItsDates() {
        const page = ouvrir()
        const form = page.formPersonnel
        for (let fois = 0; fois < 2; ++fois) {
            if (fois > 0) {
                pageEnPlace(page)
                mouseClick(findChild(page, "retour"))
                pageEnPlace(page)
            }
            choisirLigne(page, 0)
            mouseClick(page.liste_du_personnel.btnedit)
            compare(page.swipeView.currentIndex, 1)
        }
        compare([form.champ("dateNaiss").input.text, form.champ("dateEmbauche").input.text], ["14/02/1979", "02/09/2008"])
        pageEnPlace(page)
        hote.repondreEnveloppe("enrEmploye", "Modifié.")
        cliquer(form, form.btnEnregistrer)
        hote.attendreRequetes("enrEmploye", 1)
        const c = corps(hote.parties("enrEmploye"))
        compare([c[5], c[14]], [["datenaiss", "1979-02-14"], ["date_embauche", "2008-09-02"]])
    }

    // A save or a deletion whose transfer failed once sent may have been done: the user is told
    // so; the form and the page stay, and the list comes again to show it.
    function test_aFailedTransferKeepsTheForm_data() {
        return [
            { "tag": "save, HTTP 500", "endpoint": "enrEmploye", "options": { "status": 500 } },
            { "tag": "save, cut", "endpoint": "enrEmploye", "options": { "cut": "inside" } },
            { "tag": "deletion, HTTP 500", "endpoint": "supprEmploye", "options": { "status": 500 } },
            { "tag": "deletion, cut", "endpoint": "supprEmploye", "options": { "cut": "inside" } }
        ]
    }
    function test_aFailedTransferKeepsTheForm(data) {
        const page = ouvrir()
        const form = page.formPersonnel
        const ligne = lignesFixture()[0]
        form.setValues(ligne)
        montrerPage(page, 1)
        hote.repondre(data.endpoint, hote.enveloppe(data.endpoint, "Fait."), Object.assign({ "delay": 400 }, data.options))
        const bouton = data.endpoint === "enrEmploye" ? form.btnEnregistrer : form.btnSupprimer
        cliquer(form, bouton)
        if (data.endpoint === "supprEmploye") {
            tryCompare(form.confirmer_suppression, "opened", true, 5000)
            form.confirmer_suppression.yes()
        }
        const message = hote.attendreMessage()
        compare(message, { "titre": "Erreur", "texte": hote.issueSelon(data.options) })
        tryCompare(bouton, "enabled", true, 5000)
        hote.attendreReponses("lstEmployes", 2)
        compare([form.champ("nom").text, form.id_employer, form.champ("dateNaiss").input.text, page.swipeView.currentIndex],
                [ligne.nom, ligne.id, "14/02/1979", 1])
        compare(hote.requetes("lstEmployes").length, 2)
        compare(hote.requetes(data.endpoint).length, 1)
    }

    // Stored values that are not among the entries show the first entry and are saved so.
    function test_unknownStoredChoicesAreSavedAsTheFirstEntry() {
        const page = ouvrir()
        const form = page.formPersonnel
        const ligne = lignesFixture()[2]
        Object.assign(ligne, { "situation_matrimoniale": "VEUF", "nbr_enfant": "30", "type_contrat": "CDI ", "etat": "" })
        form.setValues(ligne)
        compare(["situation_matrimoniale", "nbrEnfant", "typeContrat", "etat"].map(id => form.champ(id).currentText),
                ["", "0", "", "ACTIF"])
        hote.repondreEnveloppe("enrEmploye", "Modifié.")
        montrerPage(page, 1)
        cliquer(form, form.btnEnregistrer)
        hote.attendreMessage()
        const parties = corps(hote.parties("enrEmploye"))
        compare([parties[9], parties[10], parties[15], parties[17]],
                [["situation_matrimoniale", ""], ["nbr_enfant", "0"], ["type_contrat", ""], ["etat", "ACTIF"]])
    }

    // The list's delete acts on the row shown when the question opened, under a search too.
    function test_theListsDeleteAsksThenSendsTheCapturedId() {
        const page = ouvrir()
        const table = page.liste_du_personnel
        const lignes = lignesFixture()
        table.filtre = "DIABATE"
        tryCompare(table.view, "count", 1, 5000)
        choisirLigne(page, 0)
        // "Editer" under a search fills the form with the row shown.
        mouseClick(table.btnedit)
        compare(page.formPersonnel.id_employer, lignes[1].id)
        montrerPage(page, 0)
        verify(table.btnsupp.visible)
        hote.repondreEnveloppe("supprEmploye", "Suppression effectuée.", {}, { "delay": 300 })
        hote.repondreListe("lstEmployes", [lignes.slice(0, 1)])
        mouseClick(table.btnsupp)
        tryCompare(page.confirmer_personnel, "opened", true, 5000)
        compare(page.confirmer_personnel.text, "Souhaitez-vous supprimer cet enregistrement?")
        page.confirmer_personnel.no()
        page.confirmer_personnel.close()
        hote.sentinelle()
        compare(hote.requetes("supprEmploye").length, 0)

        mouseClick(table.btnsupp)
        tryCompare(page.confirmer_personnel, "opened", true, 5000)
        // Another row is chosen while the question is open: the one asked about goes.
        table.filtre = ""
        tryCompare(table.view, "count", 3, 5000)
        table.view.setCurrentIndex(2)
        page.confirmer_personnel.yes()
        compare(page.formPersonnel.btnSupprimer.enabled, false)
        compare(hote.attendreMessage(), { "texte": "Suppression effectuée.", "titre": "Info" })
        compare(hote.champs("supprEmploye"), [["id", lignes[1].id], ["idEtablissement", ets], ["storedb", storedb]])
        hote.attendreRequetes("lstEmployes", 2)
        tryCompare(table.model, "count", 1, 10000)
    }

    function test_theFormsDeleteAsksFirst() {
        const page = ouvrir()
        const form = page.formPersonnel
        const ligne = lignesFixture()[2]
        form.setValues(ligne)
        montrerPage(page, 1)
        hote.repondreEnveloppe("supprEmploye", "Supprimé.")
        cliquer(form, form.btnSupprimer)
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        form.confirmer_suppression.no()
        form.confirmer_suppression.close()
        hote.sentinelle()
        compare(hote.requetes("supprEmploye").length, 0)
        cliquer(form, form.btnSupprimer)
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        form.confirmer_suppression.yes()
        compare(hote.attendreMessage(), { "texte": "Supprimé.", "titre": "Info" })
        compare(hote.champs("supprEmploye"), [["id", ligne.id], ["idEtablissement", ets], ["storedb", storedb]])
        compare(form.id_employer, "")
        hote.attendreRequetes("lstEmployes", 2)
        // A new member: "Supprimer" asks nothing and sends nothing.
        form.confirmer_suppression.close()
        cliquer(form, form.btnSupprimer)
        hote.sentinelle()
        compare(form.confirmer_suppression.visible, false)
        compare(form.confirmer_suppression.opened, false)
        compare(hote.requetes("supprEmploye").length, 1)
    }

    function test_aRefusedSaveKeepsTheForm() {
        const page = ouvrir()
        const form = page.formPersonnel
        form.setValues(lignesFixture()[0])
        montrerPage(page, 1)
        hote.repondreErreur("enrEmploye", "Ce matricule existe déjà.")
        cliquer(form, form.btnEnregistrer)
        compare(hote.attendreMessage(), { "texte": "Ce matricule existe déjà.", "titre": "Erreur" })
        compare(form.champ("nom").text, "KOUASSI")
        compare(form.id_employer, lignesFixture()[0].id)
        compare(hote.requetes("lstEmployes").length, 1)
    }

    function test_printingTheRowsShown() {
        const lignes = lignesFixture()
        lignes[2].nom = "YAO <i>"
        lignes[2].prenom = "Amenan & Cie"
        lignes[2].colonnes = JSON.stringify([{ "colonne": "LMF-YAM2290" }, { "colonne": "YAO <i> Amenan & Cie" }])
        const page = ouvrir(lignes)
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        page.liste_du_personnel.filtre = "LMF-YAM2290"
        tryCompare(page.liste_du_personnel.view, "count", 1, 5000)
        mouseClick(page.liste_du_personnel.btnprint)
        hote.attendreRequetes("toPrint", 1)
        const parties = hote.parties("toPrint")
        const html = parties.find(p => p.name === "html").body
        verify(html.indexOf("YAO &lt;i&gt; Amenan &amp; Cie") > 0)
        verify(html.indexOf("KOUASSI") < 0, "only the rows shown")
        verify(html.indexOf("Lycée Moderne Les Flamboyants") > 0)
        compare(JSON.parse(parties.find(p => p.name === "params").body), {
            "keymodule": "personnel", "filename": "LISTE DU PERSONNE ADMINISTARTIF", "urlimg": SessionCourante.defaultEtsLogo,
            "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
        })
        // An empty table prints nothing.
        page.liste_du_personnel.filtre = "QZXWQZ"
        tryCompare(page.liste_du_personnel.view, "count", 0, 5000)
        mouseClick(page.liste_du_personnel.btnprint)
        hote.sentinelle()
        compare(hote.requetes("toPrint").length, 1)
    }

    // Rows without `colonnes` or `id`: shown, edited, never deleted by an empty id.
    function test_rowsWithoutColumnsOrId_data() {
        return [{ "tag": "first row", "rang": 0 }, { "tag": "between two rows", "rang": 1 }]
    }
    function test_rowsWithoutColumnsOrId(data) {
        const lignes = lignesFixture()
        const sans = { "nom": "ANONYME", "prenom": "Sans Id", "nbr_enfant": "30", "datenaiss": "1980-01-01" }
        lignes.splice(data.rang, 0, sans)
        const page = ouvrir(lignes)
        choisirLigne(page, data.rang)
        mouseClick(page.liste_du_personnel.btnedit)
        const form = page.formPersonnel
        compare([form.id_employer, form.champ("nom").text, form.champ("nbrEnfant").currentText], ["", "ANONYME", "0"])
        compare(form.champ("dateNaiss").input.text, "1980-01-01")
        montrerPage(page, 0)
        mouseClick(page.liste_du_personnel.btnsupp)
        hote.sentinelle()
        compare(page.confirmer_personnel.visible, false)
        compare(page.confirmer_personnel.opened, false)
        compare(hote.requetes("supprEmploye").length, 0)
    }

    function test_theBackArrowShowsTheList() {
        const page = ouvrir()
        const retour = findChild(page, "retour")
        verify(!retour.visible)
        mouseClick(page.liste_du_personnel.btnadd)
        compare(page.swipeView.currentIndex, 1)
        verify(retour.visible)
        pageEnPlace(page)
        mouseClick(retour)
        compare(page.swipeView.currentIndex, 0)
    }
}

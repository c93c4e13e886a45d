import QtQuick
import QtTest
import ".."

// The pupil form in the real frame, against the fake server: a new pupil, loading, saving
// (what the server is sent), deleting after the question, and the failed load's block.
TestCase {
    id: testCase

    name: "FormEleve"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var classes: [{ "id": "CL-6E1", "classe": "6EME 1" }, { "id": "CL-5E2", "classe": "5EME 2" }]
    readonly property var nomsParties: ["photo", "matricule", "nom", "prenom", "sexe", "datenaiss", "lieunaiss",
        "docnaiss", "sprefecture", "delivre_le", "delivre_a", "xfichiers", "fichiers", "parents", "tel",
        "engagement", "redoublant", "classe", "statut", "handicap", "id", "anneeScolaire", "idEtablissement", "storedb"]
    readonly property var idsChamps: ["photo", "matricule", "nom", "prenom", "sexe", "datenaiss", "lieunaiss", "docnaiss",
        "sous_prefecture", "delivre_le", "delivre_a", "fichiers", "nom_pere", "nom_mere", "nom_tuteur", "redouble",
        "statut", "classe", "handicap", "engagement"]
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

    function champ(form, id) {
        return findChild(form, id)
    }
    function fixture() {
        return JSON.parse(fakeServer.fixtureText("educateur/formeleve_appEducateurEleve.json"))
    }
    function pret(form) {
        tryVerify(() => idsChamps.every(id => champ(form, id) && champ(form, id).input !== null), 10000, "champs chargés")
    }
    // The form of a known pupil, filled from `enveloppe` (the fixture by default).
    function ouvrirEleve(enveloppe) {
        hote.repondre("appEducateurEleve", enveloppe === undefined ? fixture() : enveloppe)
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "ELV-KONAN-01", "classes": classes })
        pret(form)
        hote.attendreRequetes("appEducateurEleve", 1)
        tryCompare(form, "newInscription", false, 10000)
        tryCompare(form, "classe", "CL-6E1", 5000)
        return form
    }
    function valeurs(form) {
        return ["matricule", "nom", "prenom", "sexe", "datenaiss", "lieunaiss", "docnaiss", "sous_prefecture",
                "delivre_le", "delivre_a", "nom_pere", "tel_mere", "nom_tuteur", "statut", "classe", "engagement"]
            .map(id => [id, champ(form, id).text]).concat([["redouble", champ(form, "redouble").checked],
                ["fichiers", champ(form, "fichiers").modelViewFiles.count], ["id", form.id_eleve]])
    }
    function corps(parties) {
        return parties.map(p => [p.name, p.fileName === undefined || p.fileName === null ? p.body : "fichier:" + p.fileName])
    }

    function test_aNewPupilGetsAnIdAndANumber() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "  ", "classes": classes })
        pret(form)
        compare(form.pagename, "FORM-ELEVE")
        verify(/^ELV.+/.test(form.id_eleve), form.id_eleve)
        verify(/^LMF-.+/.test(champ(form, "matricule").text), champ(form, "matricule").text)
        compare(form.newInscription, true)
        compare(form.btnSupprimer.visible, false)
        compare(hote.requetes("appEducateurEleve").length, 0)
        tryCompare(form, "classe", "CL-6E1", 5000)
        compare(champ(form, "sexe").currentText, "")
        compare(champ(form, "statut").input.count, 6)
    }

    function test_loadingFillsAndAReloadShowsTheSame() {
        const form = ouvrirEleve()
        compare(hote.champs("appEducateurEleve"), [["id_eleve", "ELV-KONAN-01"], ["anneeScolaire", "2025-2026"],
                                                    ["idEtablissement", ets], ["storedb", storedb]])
        const attendu = [["matricule", "LMF-20250142"], ["nom", "KONAN"], ["prenom", "Aïcha Élodie"], ["sexe", "FEMININ"],
            ["datenaiss", "05/03/2012"], ["lieunaiss", "BOUAKÉ"], ["docnaiss", "N° 1234 DU 10/03/2012"],
            ["sous_prefecture", "BOUAKÉ"], ["delivre_le", "10/03/2012"], ["delivre_a", "BOUAKÉ"], ["nom_pere", "KONAN YAO"],
            ["tel_mere", "05 05 65 43 21"], ["nom_tuteur", ""], ["statut", "AFFECTE(E)"], ["classe", "6EME 1"],
            ["engagement", "OUI"], ["redouble", true], ["fichiers", 2], ["id", "ELV-KONAN-01"]]
        tryCompare(champ(form, "datenaiss"), "text", "05/03/2012", 5000)
        compare(valeurs(form), attendu)
        compare(form.btnSupprimer.visible, true)
        form.appEducateurEleve()
        hote.attendreRequetes("appEducateurEleve", 2)
        tryVerify(() => !form.echange.occupe("appEducateurEleve"), 10000)
        tryCompare(form, "classe", "CL-6E1", 5000)
        compare(valeurs(form), attendu)
        compare(champ(form, "datenaiss").getDate(), "2012-03-05")
        compare(hote.messages, [])
    }

    function test_savingAnExistingPupilSendsTheServersFilesByNameAndReloads() {
        fakeServer.setReplyText("medias/eleves/konan.ppm", ppm, { "contentType": "image/x-portable-pixmap" })
        const env = fixture()
        env.message.photo = fakeServer.baseAddress + "/medias/eleves/konan.ppm"
        const form = ouvrirEleve(env)
        tryVerify(() => champ(form, "photo").input.image.status === Image.Ready, 10000, "photo du serveur")
        champ(form, "prenom").text = "aïcha élodie"
        champ(form, "tel_pere").text = "tél. bureau"
        const docs = champ(form, "fichiers").modelViewFiles
        docs.setProperty(0, "supprimer", true)
        docs.append({ "filename": testFiles.write("carnet de santé.txt", "carnet"), "supprimer": false, "choisi": true })
        docs.append({ "filename": testFiles.write("bulletin.txt", "bulletin"), "supprimer": false, "choisi": true })
        hote.repondreEnveloppe("enrEleve", "Enregistré.")
        form.enrEleve()
        compare(form.btnEnregistrer.enabled, false)
        hote.attendreRequetes("enrEleve", 1)
        tryCompare(hote, "messages", [{ "texte": "Enregistré.", "titre": "Info" }], 10000)
        const parties = hote.parties("enrEleve")
        compare(parties.map(p => p.name), nomsParties.slice(0, 12).concat(["fichiers", "fichiers"]).concat(nomsParties.slice(13)))
        const c = corps(parties)
        compare(c[0], ["photo", "konan.ppm"])
        compare(c.slice(1, 12), [["matricule", "LMF-20250142"], ["nom", "KONAN"], ["prenom", "AÏCHA ÉLODIE"],
            ["sexe", "FEMININ"], ["datenaiss", "2012-03-05"], ["lieunaiss", "BOUAKÉ"], ["docnaiss", "N° 1234 DU 10/03/2012"],
            ["sprefecture", "BOUAKÉ"], ["delivre_le", "2012-03-10"], ["delivre_a", "BOUAKÉ"],
            ["xfichiers", "[{\"filename\":\"acte naissance.pdf\",\"supprimer\":true},{\"filename\":\"bulletin-2024.pdf\",\"supprimer\":false}]"]])
        compare(c.slice(12, 14), [["fichiers", "fichier:carnet_de_santé.txt"], ["fichiers", "fichier:bulletin.txt"]])
        compare(parties[12].body, "carnet")
        compare(JSON.parse(c[14][1]).pere, { "nom": "KONAN YAO", "profession": "INSTITUTEUR", "domicile": "BOUAKÉ", "tel": "TÉL. BUREAU" })
        compare(c.slice(15), [["tel", "07 07 12 34 56"], ["engagement", "OUI"], ["redoublant", "true"], ["classe", "CL-6E1"],
            ["statut", "AFFECTE(E)"], ["handicap", ""], ["id", "ELV-KONAN-01"], ["anneeScolaire", "2025-2026"],
            ["idEtablissement", ets], ["storedb", storedb]])
        // An existing pupil is reloaded.
        hote.attendreRequetes("appEducateurEleve", 2)
        tryCompare(champ(form, "fichiers").modelViewFiles, "count", 2, 10000)
        compare(form.id_eleve, "ELV-KONAN-01")
    }

    function test_aNewPictureTravelsAsAFileAndANewPupilIsCleared() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        pret(form)
        const premier = form.id_eleve
        for (const [id, t] of [["nom", "yao"], ["prenom", "kouamé"], ["nom_tuteur", "koffi"], ["sexe", "MASCULIN"],
                               ["statut", "PROMOTION"], ["engagement", "NON"]])
            champ(form, id).text = t
        const url = testFiles.write("photo eleve.ppm", ppm)
        form.fenCam.open()
        form.prendrePhoto(url)
        compare(form.fenCam.opened, false)
        verify(champ(form, "photo").choisie)
        hote.repondreEnveloppe("enrEleve", "Enregistré.")
        form.btnEnregistrer.clicked()
        hote.attendreRequetes("enrEleve", 1)
        hote.attendreMessage()
        const p = hote.parties("enrEleve")
        compare(p[0].fileName, "photo_eleve.ppm")
        compare(p[0].body, ppm)
        compare(corps(p).slice(11, 13), [["xfichiers", "[]"], ["fichiers", "[]"]])
        compare(corps(p)[20], ["id", premier])
        tryVerify(() => form.id_eleve !== premier, 5000)
        compare(champ(form, "nom").text, "")
        compare(form.newInscription, true)
        compare(hote.requetes("appEducateurEleve").length, 0)
    }

    function test_theChecksStopTheSave_data() {
        return [
            { "tag": "all empty", "valeurs": {}, "message": "Veuillez renseigner correctement les champs.",
              "indiques": ["nom", "prenom", "sexe", "statut", "engagement"] },
            { "tag": "no father, mother or guardian",
              "valeurs": { "nom": "YAO", "prenom": "Ange", "sexe": "MASCULIN", "statut": "AFFECTE(E)", "engagement": "OUI" },
              "message": "Veuillez renseigner un tuteur légale.", "indiques": [] }
        ]
    }
    function test_theChecksStopTheSave(data) {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        pret(form)
        tryCompare(form, "classe", "CL-6E1", 5000)
        for (const id in data.valeurs)
            champ(form, id).text = data.valeurs[id]
        form.enrEleve()
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        for (const id of ["nom", "prenom", "sexe", "statut", "classe", "engagement"])
            compare(champ(form, id).indication, data.indiques.indexOf(id) >= 0 ? "Champs obligatoire" : "", id)
        compare(hote.requetes("enrEleve").length, 0)
    }

    function test_anUnknownClassIsShownAndRefused() {
        const env = fixture()
        env.message.classe = "TERMINALE D"
        hote.repondre("appEducateurEleve", env)
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "ELV-KONAN-01", "classes": classes })
        pret(form)
        tryCompare(form, "newInscription", false, 10000)
        tryCompare(champ(form, "classe"), "currentText", "TERMINALE D", 5000)
        compare(form.classe, "")
        compare(champ(form, "classe").input.count, 3)
        form.enrEleve()
        compare(hote.attendreMessage().texte, "Veuillez renseigner correctement les champs.")
        compare(champ(form, "classe").indication, "Champs obligatoire")
        compare(hote.requetes("enrEleve").length, 0)
        // "Vider" drops the extra entry.
        form.clear()
        tryCompare(champ(form, "classe").input, "count", 2, 5000)
        tryCompare(form, "classe", "CL-6E1", 5000)
    }

    // Two classes of one name: a record naming it alone chooses neither (a save would enrol the
    // pupil in whichever came first); its id, when the record has one, chooses the right one.
    // "held": the record comes once the fields are made (else whichever comes first).
    function test_aClassNameTwoClassesShare_data() {
        const lignes = []
        for (const retenu of [false, true]) {
            const apres = retenu ? ", record after the fields" : ""
            lignes.push({ "tag": "name only" + apres, "retenu": retenu, "idclasse": undefined, "attendu": "",
                          "avis": "« 6EME 1 » est proposé plusieurs fois : choisissez à nouveau." },
                        { "tag": "second's id" + apres, "retenu": retenu, "idclasse": "CL-6E1-BIS",
                          "attendu": "CL-6E1-BIS", "avis": "" },
                        { "tag": "first's id" + apres, "retenu": retenu, "idclasse": "CL-6E1", "attendu": "CL-6E1", "avis": "" })
        }
        return lignes
    }
    function test_aClassNameTwoClassesShare(data) {
        const deux = [{ "id": "CL-6E1", "classe": "6EME 1" }, { "id": "CL-5E2", "classe": "5EME 2" },
                      { "id": "CL-6E1-BIS", "classe": "6EME 1" }]
        const env = fixture()
        env.message.classe = "6EME 1"
        if (data.idclasse !== undefined)
            env.message.idclasse = data.idclasse
        hote.repondre("appEducateurEleve", env)
        if (data.retenu)
            hote.retenir("appEducateurEleve")
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "ELV-KONAN-01", "classes": deux })
        pret(form)
        if (data.retenu)
            hote.relacher("appEducateurEleve")
        tryCompare(form, "newInscription", false, 10000)
        tryCompare(form, "classe", data.attendu, 5000)
        compare(champ(form, "classe").indication, data.avis)
        compare(champ(form, "classe").input.count, 3)
        if (data.attendu === "") {
            form.enrEleve()
            compare(hote.attendreMessage().texte, "Veuillez renseigner correctement les champs.")
            compare(hote.requetes("enrEleve").length, 0)
        }
    }

    function test_deletingAsksFirstAndSendsTheIdAskedFor() {
        const form = ouvrirEleve()
        let signale = 0
        form.update_eleves.connect(() => signale++)
        form.btnSupprimer.clicked()
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        compare(form.confirmer_suppression.title, "Supprimer")
        compare(form.confirmer_suppression.text, "Souhaitez-vous supprimer toutes les informations liées à cet élève?")
        compare(hote.requetes("rmvEleve").length, 0)
        hote.repondreEnveloppe("rmvEleve", "Supprimé.")
        form.confirmer_suppression.yes()
        hote.attendreRequetes("rmvEleve", 1)
        compare(hote.champs("rmvEleve"), [["id_eleve", "ELV-KONAN-01"], ["anneeScolaire", "2025-2026"],
                                          ["idEtablissement", ets], ["storedb", storedb]])
        hote.attendreMessage()
        compare(hote.messages, [{ "texte": "Supprimé.", "titre": "Info" }])
        compare(signale, 1)
        compare(form.newInscription, true)
        verify(form.id_eleve !== "ELV-KONAN-01")
    }

    function test_aFailedLoadBlocksSavingUntilVider_data() {
        return [
            { "tag": "refused", "corps": { "action": "erreur", "message": "", "erreur": "Élève introuvable." },
              "message": "Élève introuvable." },
            { "tag": "not JSON", "corps": "<html>oups", "message": "Le serveur a envoyé une réponse illisible." },
            { "tag": "message not an object", "corps": { "action": "appEducateurEleve", "message": "texte" },
              "message": "Le serveur a envoyé une fiche d'élève illisible." }
        ]
    }
    function test_aFailedLoadBlocksSavingUntilVider(data) {
        hote.repondre("appEducateurEleve", data.corps)
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "ELV-KONAN-01", "classes": classes })
        pret(form)
        hote.attendreRequetes("appEducateurEleve", 1)
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        compare(form.id_eleve, "ELV-KONAN-01")
        compare(form.btnEnregistrer.enabled, false)
        compare(form.btnSupprimer.visible, false)
        form.btnVider.clicked()
        verify(form.id_eleve !== "ELV-KONAN-01")
        compare(form.btnEnregistrer.enabled, true)
    }

    function test_aFailedReloadAfterASaveBlocksSaving() {
        const form = ouvrirEleve()
        hote.repondreErreur("appEducateurEleve", "Base indisponible.")
        hote.repondreEnveloppe("enrEleve", "Enregistré.")
        form.enrEleve()
        hote.attendreRequetes("appEducateurEleve", 2)
        hote.attendreMessage(2)
        compare(hote.messages[1], { "texte": "Base indisponible.", "titre": "Erreur" })
        compare(form.btnEnregistrer.enabled, false)
        compare(form.btnSupprimer.enabled, false)
    }

    // Scrolls the form so that the button shows, then clicks it.
    function cliquer(form, item) {
        const p = item.mapToItem(form.contentItem.contentItem, 0, 0)
        form.contentItem.contentY = Math.max(0, Math.min(p.y - 20, form.contentHeight - form.availableHeight))
        mouseClick(item)
    }

    // "Vider" while the save is out: the success reloads nobody and leaves the new pupil's form
    // open for saving.
    function test_viderWhileTheSaveIsOut() {
        const form = ouvrirEleve()
        hote.repondreEnveloppe("enrEleve", "Enregistré.", {}, { "delay": 800 })
        cliquer(form, form.btnEnregistrer)
        hote.attendreRequetes("enrEleve", 1)
        compare(form.btnEnregistrer.enabled, false, "held while the save is out")
        cliquer(form, form.btnVider)
        compare(form.newInscription, true)
        const id = form.id_eleve
        verify(id !== "ELV-KONAN-01")
        compare(hote.attendreMessage(), { "texte": "Enregistré.", "titre": "Info" })
        // A reload would be out now: the success handler has run.
        compare(form.echange.occupe("appEducateurEleve"), false)
        compare(hote.requetes("appEducateurEleve").length, 1)
        compare(form.id_eleve, id)
        compare(form.newInscription, true)
        compare(champ(form, "nom").text, "")
        tryCompare(form.btnEnregistrer, "enabled", true, 5000)
        compare(form.chargementEchoue, false)
    }

    function test_aLoadReplyAfterViderIsDropped() {
        hote.repondreUneFois("appEducateurEleve", fixture(), { "held": true })
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "ELV-KONAN-01", "classes": classes })
        pret(form)
        hote.attendreRetenues("appEducateurEleve", 1)
        form.clear()
        const id = form.id_eleve
        hote.relacher("appEducateurEleve")
        hote.attendreReponses("appEducateurEleve", 1)
        compare(form.id_eleve, id)
        compare(champ(form, "nom").text, "")
        compare(form.newInscription, true)
    }

    function test_theRepeatFlagAsTextAndOddParents() {
        const env = fixture()
        env.message.redoublant = "false"
        env.message.parents = ""
        env.message.fichiers = "aucun"
        env.message.datenaiss = "2012-03-05"
        const form = ouvrirEleve(env)
        // A date not in "dd/MM/yyyy" is shown as it came and sent as no date.
        tryCompare(champ(form, "datenaiss"), "text", "2012-03-05", 5000)
        compare(champ(form, "datenaiss").getDate(), "")
        compare(champ(form, "redouble").checked, false)
        compare(champ(form, "nom_pere").text, "")
        compare(champ(form, "fichiers").modelViewFiles.count, 0)
        compare(form.id_eleve, "ELV-KONAN-01")
        compare(hote.messages, [])
    }

    // A click on the photo opens the camera popup, never the picture dialog; a file chosen in
    // that dialog through the camera page's "Fichier image" becomes the photo (chosen here, so
    // it goes up as a file) and closes the popup.
    function test_aClickOnThePhotoOpensTheCameraAndAFileClosesIt() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        pret(form)
        const picker = champ(form, "photo").input
        compare(picker.text, "PHOTO")
        mouseClick(picker)
        tryCompare(form.fenCam, "opened", true, 5000)
        compare(picker.dialog.visible, false)
        verify(form.appCam && form.appCam.visible)

        const url = testFiles.write("photo fichier.ppm", ppm)
        hote.choisirFichier(picker.dialog, url, () => {
            mouseClick(findChild(form.appCam, "btnPhoto"))
            const menu = form.appCam.menu_capture
            tryCompare(menu, "opened", true, 5000)
            waitForItemPolished(menu.contentItem)
            mouseClick(findChild(menu, "menuFichier"))
        })
        tryCompare(form.fenCam, "opened", false, 5000)
        verify(champ(form, "photo").choisie)
        compare(String(champ(form, "photo").source), String(url))
    }

    // « Fichier image » from the camera window: the wheel over the file dialog's list moves it,
    // so a file past those in sight is reached and chosen with the mouse alone.
    function test_theWheelMovesTheFilesOfTheDialogOpenedFromTheCamera() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        pret(form)
        const picker = champ(form, "photo").input
        mouseClick(picker)
        tryCompare(form.fenCam, "opened", true, 5000)
        let url = ""
        for (let i = 1; i <= 30; ++i)
            url = testFiles.write("camera/photo_" + String(i).padStart(2, "0") + ".jpg", ppm)
        picker.dialog.currentFolder = String(url).replace(/\/[^\/]*$/, "")
        mouseClick(findChild(form.appCam, "btnPhoto"))
        const menu = form.appCam.menu_capture
        tryCompare(menu, "opened", true, 5000)
        waitForItemPolished(menu.contentItem)
        mouseClick(findChild(menu, "menuFichier"))
        tryCompare(picker.dialog, "opened", true, 5000)
        const liste = findChild(picker.dialog.contentItem, "listeFichiers")
        tryCompare(liste, "count", 30, 5000)
        waitForRendering(liste)
        verify(liste.contentHeight > liste.height + 120, "rows out of sight: " + liste.contentHeight)
        for (let i = 0; i < 3; ++i)
            mouseWheel(liste, liste.width / 2, liste.height / 2, 0, -120)
        tryVerify(() => liste.contentY >= 120, 5000, "moved by the wheel: " + liste.contentY)
        waitForRendering(liste)
        const rang = liste.indexAt(10, liste.contentY + liste.height - 33)
        verify(rang * 32 >= liste.height, "row " + rang)
        const nom = "photo_" + String(rang + 1).padStart(2, "0") + ".jpg"
        mouseClick(findChild(liste, "fichier_" + nom))
        mouseClick(findChild(picker.dialog.footer, "ouvrir"))
        tryCompare(form.fenCam, "opened", false, 5000)
        verify(String(champ(form, "photo").source).endsWith("/camera/" + nom), String(champ(form, "photo").source))
        // Opened again, the camera window takes the input to itself once more.
        mouseClick(picker)
        tryCompare(form.fenCam, "opened", true, 5000)
        verify(form.fenCam.modal)
    }

    // The popup holds the camera page; a photo from the backend becomes the chosen picture
    // (uploaded as a file, never taken for the server's) and closes the popup.
    function test_theCameraPopupHoldsTheCameraPage() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        pret(form)
        form.fenCam.open()
        tryCompare(form.fenCam, "opened", true, 5000)
        verify(form.appCam && form.appCam.visible)
        compare(form.appCam.menu_capture.count, 3)
        const url = testFiles.write("collee.ppm", ppm)
        hote.objet("backend").capturePhotoTerminer(String(url).replace(/^file:\/\/\//, ""))
        tryCompare(form.fenCam, "opened", false, 5000)
        verify(champ(form, "photo").choisie)
        compare(String(champ(form, "photo").source), String(url))
    }

    function test_columnsFollowTheWidth_data() {
        return [{ "tag": "1200", "w": 1200, "c": 3 }, { "tag": "1199", "w": 1199, "c": 2 },
                { "tag": "780", "w": 780, "c": 2 }, { "tag": "779", "w": 779, "c": 1 }]
    }
    function test_columnsFollowTheWidth(data) {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        const w = form.width
        form.width = data.w
        compare(form.gridform.columns, data.c)
        // The buttons are a grid of as many columns: side by side, or one under the other.
        const boutons = findChild(form, "grpBtn")
        compare(boutons.columns, data.c)
        const b1 = form.btnEnregistrer, b2 = form.btnVider
        if (data.c === 1)
            tryVerify(() => b2.mapToItem(boutons, 0, 0).y >= b1.mapToItem(boutons, 0, 0).y + b1.height, 5000)
        else
            tryVerify(() => b2.mapToItem(boutons, 0, 0).y === b1.mapToItem(boutons, 0, 0).y
                            && b2.mapToItem(boutons, 0, 0).x > b1.mapToItem(boutons, 0, 0).x, 5000)
        compare(b1.width, 180)
        form.width = w
    }

    // "FICHE ELEVE" is a band across the form; the scroll area starts 20 px below it, or 20 px
    // from the top when the pupil file hides it.
    function test_theTitleBand() {
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        const titre = findChild(form, "titre")
        verify(titre.visible)
        compare(titre.text, "FICHE ELEVE")
        compare(titre.width, form.width)
        compare(titre.mapToItem(form, 0, 0).y, 0)
        verify(Qt.colorEqual(titre.color, "orange"))
        verify(Qt.colorEqual(titre.background.color, "#434242"))
        compare([titre.font.pixelSize, titre.font.weight, titre.padding], [20, Font.DemiBold, 6])
        compare(form.contentItem.mapToItem(form, 0, 0).y, titre.height + 20)
        // The band does not scroll with the fields.
        form.contentItem.contentY = 100
        compare(titre.mapToItem(form, 0, 0).y, 0)
        form.hiddenTitle = false
        verify(!titre.visible)
        tryCompare(form.contentItem, "y", 20, 5000)
    }
}

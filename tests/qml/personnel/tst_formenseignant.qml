import QtQuick
import QtTest
import ".."

// The teacher form inside the teacher page, against the fake server: what a save and a deletion
// send, the checks, the question before a deletion, and the teacher sheet printed as read.
TestCase {
    id: testCase

    name: "FormEnseignant"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var nomsParties: ["id", "photo", "matricule", "nom", "prenoms", "date_naiss", "lieu_naiss",
        "nationalite", "piece", "tel", "dernier_diplome", "diplome_pedagogique", "num_autorisation",
        "ecoles_enseignees", "statut", "ecoles", "type_contrat", "date_embauche", "date_depart", "info_supp",
        "etat", "xdocs", "docs", "maternelle", "primaire", "secondaire", "superieur", "anneeScolaire", "storedb"]
    readonly property var idsChamps: ["photo", "matricule", "nom", "prenoms", "pieceID", "nationalite", "dateNaiss",
        "lieuNaiss", "tel", "num_autorisation", "dernier_diplome", "diplome_pedagogique", "ecoles_enseignees",
        "statut", "typeContrat", "dateEmbauche", "dateDepart", "etat", "info_supp", "documents"]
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
        imprimante.clear()
    }
    function cleanup() {
        hote.fermer()
    }

    function corps(parties) {
        return parties.map(p => [p.name, p.fileName === undefined || p.fileName === null ? p.body : "fichier:" + p.fileName])
    }
    function enseignantFixture() {
        return JSON.parse(fakeServer.fixtureText("personnel/enseignants_get.json")).message
    }
    function ouvrir() {
        hote.repondreListe("appEducateurEnseignants", [JSON.parse(fakeServer.fixtureText("personnel/enseignants_liste.json")).message])
        const page = hote.ouvrir("Enseignants.qml")
        const form = page.formEnseignant
        tryVerify(() => idsChamps.every(id => form[id] && form[id].input !== null), 10000, "champs chargés")
        hote.attendreRequetes("appEducateurEnseignants", 1)
        return page
    }
    function nouveau(page, etablissements) {
        hote.repondreEnveloppe("lstEtablissements", etablissements)
        mouseClick(page.btnNouveau)
        hote.attendreRequetes("lstEtablissements", 1)
        tryCompare(page.formEnseignant.modelEtablissements, "count", etablissements.length, 10000)
        return page.formEnseignant
    }
    // The page with `record` read, as "Editer" leaves it.
    function lire(page, record) {
        hote.repondreEnveloppe("getEnseignant", record)
        page.replyGetEnseignant(hote.objet("ui_index").getEnseignant(record.idEnseignant), "4ème A : Français")
        tryVerify(() => page.formEnseignant.curEnseignant.idEnseignant === record.idEnseignant, 10000, "enseignant lu")
        compare(page.currentIndex, 1)
        return page.formEnseignant
    }

    // Reads `record` once more (the form may already show it) and waits until the reply is handled.
    function relire(page, record) {
        const avant = hote.requetes("getEnseignant").length
        hote.repondreEnveloppe("getEnseignant", record)
        page.replyGetEnseignant(hote.objet("ui_index").getEnseignant(record.idEnseignant), "")
        hote.attendreRequetes("getEnseignant", avant + 1)
        tryVerify(() => !page.echange.occupe("lecture"), 10000, "lecture traitée")
        return page.formEnseignant
    }
    // Scrolls the form so that `item` is in view, then clicks it.
    function cliquer(form, item) {
        const flick = findChild(form, "vueFormulaire").contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 40, flick.contentHeight - flick.height))
        tryVerify(() => item.mapToItem(form, 0, 0).y >= 0 && item.mapToItem(form, 0, item.height).y <= form.height,
                  5000, "bouton visible")
        mouseClick(item)
    }
    function datesMontrees(form) {
        return [form.dateNaiss.input.text, form.dateEmbauche.input.text, form.dateDepart.input.text]
    }

    // Reading a teacher again, or another one with the same dates, shows and sends its dates.
    function test_aTeacherReadAgainShowsAndSendsItsDates_data() {
        return [
            { "tag": "the same teacher", "autre": null },
            { "tag": "another teacher with the same dates",
              "autre": { "idEnseignant": "ESG0309-0825-2514-203", "nom": "YAO", "prenoms": "Ange" } }
        ]
    }
    function test_aTeacherReadAgainShowsAndSendsItsDates(data) {
        const page = ouvrir()
        const lu = enseignantFixture()
        lu.date_depart = "2026-07-31"
        let form = lire(page, lu)
        compare(datesMontrees(form), ["12/03/1985", "16/09/2019", "31/07/2026"])
        form = relire(page, Object.assign({}, lu, data.autre || {}))
        compare(form.nom.text, data.autre ? "YAO" : "KONE")
        compare(datesMontrees(form), ["12/03/1985", "16/09/2019", "31/07/2026"])
        hote.repondreEnveloppe("enrEnseignant", "Enseignant enregistré.")
        cliquer(form, form.btnEnregistrer)
        hote.attendreRequetes("enrEnseignant", 1)
        const c = corps(hote.parties("enrEnseignant"))
        compare([c[0], c[5], c[17], c[18]], [["id", data.autre ? data.autre.idEnseignant : lu.idEnseignant],
            ["date_naiss", "1985-03-12"], ["date_embauche", "2019-09-16"], ["date_depart", "2026-07-31"]])
    }

    // A server photo that does not load leaves the box empty, but the save and the deletion still
    // name it, so the server keeps it.
    function test_aServerPhotoThatFailsToLoadGoesBackByName_data() {
        return [
            { "tag": "missing, saved", "nom": "absente.jpg", "corps": null, "action": "enregistrer",
              "avertissement": " - server replied: Not Found", "cause": "Error transferring " },
            { "tag": "unreadable, deleted", "nom": "abimee.jpg", "corps": "pas une image", "action": "supprimer",
              "avertissement": "\u00a0: Format d'image non support\u00e9", "cause": "Erreur de d\u00e9codage\u00a0: " }
        ]
    }
    function test_aServerPhotoThatFailsToLoadGoesBackByName(data) {
        if (data.corps !== null)
            fakeServer.setReplyText("medias/enseignants/" + data.nom, data.corps, { "contentType": "image/jpeg" })
        // The picture box says why the photo did not load (Qt's French puts a no-break space before
        // a colon).
        ignoreWarning(new RegExp("^qrc:/QVECOLE/MyImagePicker\\.qml:\\d+:\\d+: QML QQuickImage: " + data.cause
                                 + "https://127\\.0\\.0\\.1:\\d+/medias/enseignants/" + data.nom.replace(".", "\\.")
                                 + data.avertissement + "$"))
        const page = ouvrir()
        const lu = enseignantFixture()
        lu.photo = fakeServer.baseAddress + "/medias/enseignants/" + data.nom
        const form = lire(page, lu)
        tryVerify(() => fakeServer.recordedRequests("medias/enseignants/" + data.nom).length > 0 && form.photo.source === "",
                  10000, "photo abandonnée")
        compare(form.photo.choisie, false)
        if (data.action === "enregistrer") {
            hote.repondreEnveloppe("enrEnseignant", "Enseignant enregistré.")
            cliquer(form, form.btnEnregistrer)
            hote.attendreRequetes("enrEnseignant", 1)
            const photo = hote.parties("enrEnseignant")[1]
            compare([photo.name, photo.body, photo.fileName === undefined || photo.fileName === null], ["photo", data.nom, true])
        } else {
            hote.repondreEnveloppe("rmvEnseignant", "Enseignant supprimé.")
            cliquer(form, form.btnSupprimer)
            tryCompare(form.confirmer_suppression, "opened", true, 5000)
            form.confirmer_suppression.yes()
            hote.attendreRequetes("rmvEnseignant", 1)
            compare(hote.champs("rmvEnseignant")[1], ["photo", data.nom])
        }
    }

    // A teacher read still on its way when the user leaves it never fills the form afterwards.
    function test_leavingATeacherForgetsItsReadOnItsWay_data() {
        return [{ "tag": "Nouveau", "bouton": "btnNouveau" }, { "tag": "back arrow", "bouton": "retour" }]
    }
    function test_leavingATeacherForgetsItsReadOnItsWay(data) {
        const page = ouvrir()
        const lu = enseignantFixture()
        let form = page.formEnseignant
        if (data.bouton === "retour")
            form = lire(page, Object.assign({}, lu, { "idEnseignant": "ESG-AVANT", "nom": "AVANT" }))
        hote.repondreEnveloppe("getEnseignant", lu, {}, { "delay": 400 })
        hote.repondreEnveloppe("lstEtablissements", [])
        page.replyGetEnseignant(hote.objet("ui_index").getEnseignant(lu.idEnseignant), "")
        verify(page.echange.occupe("lecture"))
        mouseClick(page[data.bouton])
        const attendue = data.bouton === "retour" ? 0 : 1
        tryCompare(page, "currentIndex", attendue, 5000)
        if (data.bouton === "btnNouveau") {
            cliquer(form, form.nom.input.field)
            keyClick("T")
            keyClick("A")
            compare(form.nom.text, "TA")
        }
        const nom = form.nom.text
        hote.attendreRequetes("getEnseignant", data.bouton === "retour" ? 2 : 1)
        tryVerify(() => !page.echange.occupe("lecture"), 10000, "lecture terminée")
        compare(page.currentIndex, attendue)
        compare(form.nom.text, nom)
        verify(form.idEnseignant !== lu.idEnseignant)
        compare(hote.messages, [])
    }

    // A save or a deletion whose transfer failed once sent may have been done: the user is told
    // so, the form stays as it was, its button released, and the list comes again to show it.
    function test_aFailedTransferKeepsTheForm_data() {
        return [
            { "tag": "save, HTTP 500", "endpoint": "enrEnseignant", "options": { "status": 500 } },
            { "tag": "save, cut", "endpoint": "enrEnseignant", "options": { "cut": "inside" } },
            { "tag": "deletion, HTTP 500", "endpoint": "rmvEnseignant", "options": { "status": 500 } },
            { "tag": "deletion, cut", "endpoint": "rmvEnseignant", "options": { "cut": "inside" } }
        ]
    }
    function test_aFailedTransferKeepsTheForm(data) {
        const page = ouvrir()
        const form = lire(page, enseignantFixture())
        hote.repondre(data.endpoint, hote.enveloppe(data.endpoint, "Fait."), Object.assign({ "delay": 400 }, data.options))
        const bouton = data.endpoint === "enrEnseignant" ? form.btnEnregistrer : form.btnSupprimer
        cliquer(form, bouton)
        if (data.endpoint === "rmvEnseignant") {
            tryCompare(form.confirmer_suppression, "opened", true, 5000)
            form.confirmer_suppression.yes()
        }
        const message = hote.attendreMessage()
        compare(message, { "titre": "Erreur", "texte": hote.issueSelon(data.options) })
        tryCompare(bouton, "enabled", true, 5000)
        hote.attendreReponses("appEducateurEnseignants", 2)
        compare([form.nom.text, form.idEnseignant, form.curEnseignant.idEnseignant, page.currentIndex],
                ["KONE", "ESG0309-0825-2514-102", "ESG0309-0825-2514-102", 1])
        compare(datesMontrees(form), ["12/03/1985", "16/09/2019", ""])
        compare(hote.requetes("appEducateurEnseignants").length, 2)
        compare(hote.requetes(data.endpoint).length, 1)
    }

    function test_aNewTeacherGoesToTheCurrentEstablishment() {
        const page = ouvrir()
        const form = nouveau(page, [{ "id": "E2", "idEts": "E2", "nom": "Groupe Scolaire Les Palmiers" }])
        compare(form.pagename, "FORM-ENSEIGNANT")
        verify(/^ESG\d{4}-\d{4}-\d{4}-\d{3}$/.test(form.idEnseignant), form.idEnseignant)
        compare(form.etat.currentText, "ACTIF")
        form.nom.text = "TRAORE"
        form.prenoms.text = "Awa"
        form.pieceID.text = "CI0099887766"
        form.dateNaiss.text = "31/02/1990"
        const case2 = findChild(form, "niv_2")
        case2.toggle()
        case2.clicked()
        compare(form.modelNivEcole.get(2).check, true)
        hote.repondreEnveloppe("enrEnseignant", "Enseignant enregistré.")
        // Held while out: a second click sends nothing more.
        form.btnEnregistrer.clicked()
        form.btnEnregistrer.clicked()
        hote.attendreRequetes("enrEnseignant", 1)
        compare(hote.attendreMessage(), { "texte": "Enseignant enregistré.", "titre": "Info" })
        compare(hote.requetes("enrEnseignant").length, 1)
        const p = hote.parties("enrEnseignant")
        compare(p.map(x => x.name), nomsParties)
        const c = corps(p)
        verify(c[0][1].startsWith("ESG"))
        compare(c.slice(1, 10), [["photo", ""], ["matricule", ""], ["nom", "TRAORE"], ["prenoms", "Awa"],
            ["date_naiss", ""], ["lieu_naiss", ""], ["nationalite", ""], ["piece", "CI0099887766"], ["tel", ""]])
        compare(c.slice(14), [["statut", ""], ["ecoles", JSON.stringify([{ "idEts": ets }])], ["type_contrat", ""],
            ["date_embauche", ""], ["date_depart", ""], ["info_supp", ""], ["etat", "ACTIF"], ["xdocs", "[]"],
            ["docs", "[]"], ["maternelle", "false"], ["primaire", "false"], ["secondaire", "true"], ["superieur", "false"],
            ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        // The list is reloaded and shown, the form cleared with a new identifier.
        hote.attendreRequetes("appEducateurEnseignants", 2)
        tryCompare(page, "currentIndex", 0, 5000)
        compare(form.nom.text, "")
        verify(form.idEnseignant !== c[0][1])
    }

    function test_aReadTeacherKeepsTheServersFilesOnTheServer() {
        fakeServer.setReplyText("medias/enseignants/kone.ppm", ppm, { "contentType": "image/x-portable-pixmap" })
        const page = ouvrir()
        const lu = enseignantFixture()
        lu.photo = fakeServer.baseAddress + "/medias/enseignants/kone.ppm"
        lu.statut = "DIRECTEUR"
        lu.etat = "RETRAITE"
        lu.documents.push({ "filename": "file:///etc/passwd", "supprimer": false })
        const form = lire(page, lu)
        tryVerify(() => form.photo.input.image.status === Image.Ready, 10000, "photo du serveur")
        compare(form.statut.currentText, "")
        compare(form.etat.currentText, "ACTIF")
        compare(form.dateNaiss.text, "12/03/1985")
        // The empty document is skipped.
        compare(form.documents.modelViewFiles.count, 2)
        form.documents.modelViewFiles.setProperty(0, "supprimer", true)
        form.documents.modelViewFiles.append({ "filename": testFiles.write("contrat.txt", "contrat signé"),
                                               "supprimer": false, "choisi": true })
        form.nom.text = "KONE-OUATTARA"
        hote.repondreEnveloppe("enrEnseignant", "Enseignant enregistré.")
        form.enrEnseignant()
        hote.attendreRequetes("enrEnseignant", 1)
        hote.attendreMessage()
        const p = hote.parties("enrEnseignant")
        const c = corps(p)
        compare(c.slice(0, 6), [["id", "ESG0309-0825-2514-102"], ["photo", "kone.ppm"], ["matricule", "LMF-BBB01274"],
            ["nom", "KONE-OUATTARA"], ["prenoms", "Mariam"], ["date_naiss", "1985-03-12"]])
        compare(c[13], ["ecoles_enseignees", "Lycée Moderne Les Flamboyants"])
        compare(c[14], ["statut", ""])
        compare(c[15], ["ecoles", JSON.stringify([{ "idEts": ets }])])
        compare(c.slice(16, 23), [["type_contrat", "CDI"], ["date_embauche", "2019-09-16"], ["date_depart", ""],
            ["info_supp", ""], ["etat", "ACTIF"],
            ["xdocs", JSON.stringify([{ "filename": "diplome_kone.pdf", "supprimer": true },
                                      { "filename": "passwd", "supprimer": false }])],
            ["docs", "fichier:contrat.txt"]])
        compare(p[22].body, "contrat signé")
        compare(p.filter(x => x.fileName !== undefined && x.fileName !== null).length, 1)
        compare(c.slice(23, 27), [["maternelle", "false"], ["primaire", "true"], ["secondaire", "true"], ["superieur", "false"]])
    }

    function test_theChecksStopTheSave_data() {
        return [
            { "tag": "all empty", "valeurs": {}, "niveau": false,
              "message": "Veuillez renseigner correctement les champs.<br> - Veuilez choisir au moins un niveau",
              "indiques": ["nom", "prenoms", "pieceID"] },
            { "tag": "only the levels", "valeurs": { "nom": "YAO", "prenoms": "Ange", "pieceID": "CI01" }, "niveau": false,
              "message": "Veuillez renseigner correctement les champs.<br> - Veuilez choisir au moins un niveau",
              "indiques": [] },
            { "tag": "a blank first name", "valeurs": { "nom": "YAO", "prenoms": "  ", "pieceID": "CI01" }, "niveau": true,
              "message": "Veuillez renseigner correctement les champs.", "indiques": ["prenoms"] }
        ]
    }
    function test_theChecksStopTheSave(data) {
        const page = ouvrir()
        const form = nouveau(page, [])
        for (const id in data.valeurs)
            form[id].text = data.valeurs[id]
        if (data.niveau)
            form.modelNivEcole.setProperty(0, "check", true)
        form.enrEnseignant()
        compare(hote.attendreMessage(), { "texte": data.message, "titre": "Erreur" })
        for (const id of ["nom", "prenoms", "pieceID"])
            compare(form[id].indication, data.indiques.indexOf(id) >= 0 ? "Champs obligatoire" : "", id)
        compare(form.fieldNiv.error, !data.niveau)
        compare(hote.requetes("enrEnseignant").length, 0)
        // The values stay for the correction.
        for (const id in data.valeurs)
            compare(form[id].text, data.valeurs[id])
    }

    // A teacher the form shows without having read it from the server (a new one, or one whose
    // save may not have been done): "Supprimer" asks nothing, sends nothing, and says why.
    function test_aTeacherNeverReadSaysWhyNothingIsDeleted_data() {
        return [{ "tag": "new teacher", "enregistrer": false }, { "tag": "save outcome unknown", "enregistrer": true }]
    }
    function test_aTeacherNeverReadSaysWhyNothingIsDeleted(data) {
        const page = ouvrir()
        const form = nouveau(page, [])
        if (data.enregistrer) {
            form.nom.text = "TRAORE"
            form.prenoms.text = "Awa"
            form.pieceID.text = "CI0099887766"
            const niveau = findChild(form, "niv_2")
            cliquer(form, niveau)
            compare(form.modelNivEcole.get(2).check, true)
            hote.repondre("enrEnseignant", hote.enveloppe("enrEnseignant", "Fait."), { "cut": "inside" })
            cliquer(form, form.btnEnregistrer)
            compare(hote.attendreMessage(), { "titre": "Erreur", "texte": hote.issueInconnue })
            hote.attendreReponses("appEducateurEnseignants", 2)
            tryCompare(form.btnSupprimer, "enabled", true, 5000)
            compare([page.currentIndex, form.nom.text], [1, "TRAORE"])
            hote.messages = []
        }
        cliquer(form, form.btnSupprimer)
        compare(hote.attendreMessage(), { "texte": "Cet enseignant n'est pas enregistré : pour le supprimer, choisissez-le "
                                                   + "dans la liste puis « Editer ».", "titre": "Erreur" })
        compare(form.confirmer_suppression.opened, false)
        compare(hote.requetes("rmvEnseignant").length, 0)
    }

    function test_deletingAsksFirstAndSendsTheTeacherShownThen() {
        const page = ouvrir()
        let form = lire(page, enseignantFixture())
        form.btnSupprimer.clicked()
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        compare(form.confirmer_suppression.text, "Souhaitez-vous supprimer cet enregistrement?")
        form.confirmer_suppression.no()
        form.confirmer_suppression.close()
        compare(hote.requetes("rmvEnseignant").length, 0)

        form.btnSupprimer.clicked()
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        // Another teacher shown meanwhile does not change what was asked about.
        form.idEnseignant = "ESG-AUTRE"
        hote.repondreEnveloppe("rmvEnseignant", "Enseignant supprimé.")
        form.confirmer_suppression.yes()
        hote.attendreRequetes("rmvEnseignant", 1)
        compare(hote.champs("rmvEnseignant"), [["idEnseignants", "ESG0309-0825-2514-102"], ["photo", ""],
            ["docs", JSON.stringify([{ "filename": "diplome_kone.pdf", "supprimer": false }])],
            ["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.attendreMessage(), { "texte": "Enseignant supprimé.", "titre": "Info" })
        // The list reloads behind the form, which stays shown and empty.
        hote.attendreRequetes("appEducateurEnseignants", 2)
        compare(page.currentIndex, 1)
        compare(form.nom.text, "")
        compare(form.curEnseignant, {})
    }

    // The form scrolled with the mouse wheel down to « Supprimer », clicked as soon as it is
    // under the pointer: the click asks, it is not spent on stopping the form's motion.
    function test_theWheelThenAClickOnSupprimerAsks() {
        const page = ouvrir()
        const form = lire(page, enseignantFixture())
        const vue = findChild(form, "vueFormulaire")
        const bouton = form.btnSupprimer
        const visible = () => bouton.mapToItem(vue, 0, 0).y >= 0 && bouton.mapToItem(vue, 0, bouton.height).y <= vue.height
        tryVerify(() => {
            if (!visible())
                mouseWheel(vue, vue.width / 2, vue.height / 2, 0, -120)
            return visible()
        }, 10000, "« Supprimer » amené sous le pointeur")
        mouseClick(bouton)
        tryCompare(form.confirmer_suppression, "opened", true, 5000)
        form.confirmer_suppression.no()
        form.confirmer_suppression.close()
        compare(hote.requetes("rmvEnseignant").length, 0)
    }

    function test_aRefusedSaveKeepsTheValues() {
        const page = ouvrir()
        const form = lire(page, enseignantFixture())
        hote.repondreErreur("enrEnseignant", "Matricule déjà utilisé.")
        form.enrEnseignant()
        compare(hote.attendreMessage(), { "texte": "Matricule déjà utilisé.", "titre": "Erreur" })
        compare(form.nom.text, "KONE")
        compare(form.idEnseignant, "ESG0309-0825-2514-102")
        compare(page.currentIndex, 1)
        verify(form.btnEnregistrer.enabled)
    }

    function test_theSheetPrintsTheTeacherAsRead() {
        const page = ouvrir()
        const lu = enseignantFixture()
        let form = lire(page, lu)
        // Read twice in a row: the dates show both times.
        form = lire(page, lu)
        compare(form.dateEmbauche.text, "16/09/2019")
        form.nom.text = "MODIFIE"
        tryCompare(page.btnFiche, "opacity", 1, 5000)
        mouseClick(page.btnFiche)
        compare(imprimante.pages.length, 1)
        const feuille = imprimante.pages[0]
        verify(feuille.indexOf("KONE Mariam") >= 0, feuille)
        verify(feuille.indexOf("MODIFIE") < 0)
        verify(feuille.indexOf("CI0045781245") >= 0)
        // "Vider" starts a new teacher: no sheet.
        form.btnVider.clicked()
        tryCompare(page.btnFiche, "visible", false, 5000)
        page.imprimerFiche()
        compare(imprimante.pages.length, 1)
    }
}

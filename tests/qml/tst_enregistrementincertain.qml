import QtQuick
import QtTest
import "enseignant"

// A save whose connection is cut after the request went out and before the reply, on each kind
// of page that records something: the server receives it once, the page says it may have been
// recorded (never that it failed), reloads what it shows of that record and keeps what was
// typed; the user's second click sends one more request, and only one.
TestCase {
    id: testCase

    name: "EnregistrementIncertain"
    when: windowShown

    // The teacher's session: its area holds the marks and the roll call; the other pages open
    // for any account.
    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl("enseignant/")
    }
    GestesEnseignant {
        id: gestes
        test: testCase
        hote: hote
    }

    readonly property var classes: [{ "id": "CL-6E1", "classe": "6EME 1" }, { "id": "CL-5E2", "classe": "5EME 2" }]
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

    // --- Gestures shared by the pages ---

    function choisir(champ, index) {
        champ.input.currentIndex = index
        champ.input.activated(index)
    }
    // Scrolls a Flickable so that the item shows, then clicks it.
    function cliquerDans(flick, item) {
        const p = item.mapToItem(flick.contentItem, 0, 0)
        flick.contentY = Math.max(0, Math.min(p.y - 20, flick.contentHeight - flick.height))
        flick.contentX = Math.max(0, Math.min(p.x - 20, flick.contentWidth - flick.width))
        mouseClick(item)
    }
    function calmeEnseignant(page) {
        tryVerify(() => ["classes", "programme", "matieres1", "matieres2", "matieres0", "pointage", "enrPointage", "notes",
                         "enrNote"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }

    // --- The pages, each opened on a record, with what its save sends and shows ---

    // The payment drawer on pupil E2; its recap has no new payment.
    function tiroirPaiement() {
        hote.repondreFixture("appComptabiliteClasses", "comptabilite/appComptabiliteClasses.json")
        hote.repondreFixture("appComptabiliteEleves", "comptabilite/appComptabiliteEleves.json")
        hote.repondreFixture("appComptabiliteEleve", "comptabilite/appComptabiliteEleve.json")
        const eleve = JSON.parse(fakeServer.fixtureText("comptabilite/appComptabiliteEleve.json")).message
        hote.repondreEnveloppe("appComptabiliteRPaiementEleve", eleve.recap_paiement, { "reductions": eleve.reductions })
        const page = hote.ouvrir("AppComptabilite.qml")
        tryCompare(page.tableScolarite.model, "count", 3, 10000)
        tryVerify(() => page.fieldClasse.input && page.fieldClasse.input.count === 7, 10000)
        page.editRowEleve(0, "E2", "CM2 A", "")
        tryCompare(page.idElv, "text", "E2", 10000)
        tryCompare(page.drawer, "opened", true, 10000)
        hote.attendreReponses("appComptabiliteEleve", 1)
        return page
    }
    function cliquerTiroir(page, item) {
        cliquerDans(findChild(page.drawer.contentItem, "defilementPaiement"), item)
    }

    // The teacher's marks sheet of 6ème A, the drawer open on its first pupil with a mark typed.
    function feuilleNotes() {
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Mathématiques" }])
        hote.repondreFixture("notesEleves", "enseignant/notesEleves.json")
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe2.countSuggestions() === 5 && gestes.champ(page, "fieldSur").countSuggestions() === 11, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "NOTE")
        choisir(page.classe2, 1)
        calmeEnseignant(page)
        page.lstNotes()
        tryCompare(page.modelNotes, "count", 3, 10000)
        calmeEnseignant(page)
        tryVerify(() => [page.fieldNomEleve, page.fieldPeriode, page.idMtre, gestes.champ(page, "fieldLibelle"), gestes.champ(page, "fieldSur"), gestes.champ(page, "fieldCoef")]
                  .every(f => f.input !== null && f.input !== undefined), 10000, "mark form lists made")
        mouseClick(hote.immobile(() => {
            const r = page.tableNotes.itemAtIndex(0)
            return r ? findChild(r, "plus") : null
        }))
        tryCompare(page.drawer, "opened", true, 5000)
        choisir(gestes.champ(page, "fieldLibelle"), 1)
        gestes.champ(page, "fieldNote").text = "12"
        gestes.champ(page, "fieldNote").textEdited()
        return page
    }
    function appliquerNotes(page) {
        tryVerify(() => page.btnDrawerApply.visible && page.btnDrawerApply.height > 0 && page.btnDrawerApply.enabled, 10000, "Appliquer offered")
        mouseClick(page.btnDrawerApply)
    }

    // The teacher's roll call of 6ème A with its first pupil ticked absent.
    function appel() {
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Mathématiques" }])
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe.json")
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe.countSuggestions() > 1 && page.duree_du_cours.countSuggestions() === 40, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "POINTAGE")
        choisir(page.classe, 1)
        tryCompare(page.modelPointage, "count", 3, 10000)
        calmeEnseignant(page)
        tryVerify(() => findChild(page.tablepointage, "coche_0") !== null, 5000)
        mouseClick(findChild(page.tablepointage, "coche_0"))
        compare(page.tablepointage.elevesCoches.map(c => c.id), ["E1"])
        page.date_de_cours.text = "03/11/2025 08:15"
        return page
    }

    // A new pupil's form, filled in, with a photo taken from a file.
    function ficheEleve() {
        hote.repondre("appEducateurEleve", fakeServer.fixtureText("educateur/formeleve_appEducateurEleve.json"))
        const form = hote.ouvrir("FormEleve.qml", { "id_eleve": "", "classes": classes })
        tryVerify(() => ["photo", "nom", "prenom", "sexe", "statut", "classe", "engagement", "nom_tuteur"]
                  .every(id => findChild(form, id) && findChild(form, id).input !== null), 10000, "champs chargés")
        for (const [id, t] of [["nom", "yao"], ["prenom", "kouamé"], ["nom_tuteur", "koffi"], ["sexe", "MASCULIN"],
                               ["statut", "PROMOTION"], ["engagement", "NON"]])
            findChild(form, id).text = t
        form.prendrePhoto(testFiles.write("photo eleve.ppm", ppm))
        verify(findChild(form, "photo").choisie)
        return form
    }
    function enregistrerEleve(form) {
        tryCompare(form.btnEnregistrer, "enabled", true, 5000)
        cliquerDans(form.contentItem, form.btnEnregistrer)
    }

    // The conversation of the first parent, its history shown.
    function conversation() {
        hote.repondreFixture("lstParents", "messagerie/lstParents.json")
        hote.repondreFixture("tous_mes_messages", "messagerie/tous_mes_messages.json")
        const page = hote.ouvrir("Ui_Message.qml")
        tryCompare(page.listmodel, "count", 5, 10000)
        page.listview.positionViewAtIndex(0, 0)
        mouseClick(page.listview.itemAtIndex(0))
        mouseClick(findChild(page, "btnTerminer"))
        tryCompare(page.message_abonne.listmodel, "count", 2, 10000)
        hote.attendreReponses("tous_mes_messages", 1)
        page.saisie.text = "pas encore envoyé"
        return page
    }

    // What each page does: opens on its record, saves, shows its outcome, reloads, keeps.
    function pages() {
        return {
            "paiement": {
                "endpoint": "paiement", "reponse": { "action": "enrPaiementEleve", "message": "Paiement enregistré." },
                "recharge": "appComptabiliteRPaiementEleve",
                "ouvrir": tiroirPaiement,
                "enregistrer": (page) => {
                    const l = page.ui_formpaiement2.fieldFrsAnnexe.ligne(1)
                    if (l.montant === "")
                        l.montant = "15000"
                    cliquerTiroir(page, l.btnEnr)
                },
                "montre": (page) => page.ui_formpaiement2.msg_serveur.text,
                "garde": (page) => page.ui_formpaiement2.fieldFrsAnnexe.ligne(1).montant === "15000"
            },
            "reduction": {
                "endpoint": "reduction", "reponse": { "action": "reduction", "message": "Réduction enregistrée." },
                "recharge": "appComptabiliteRPaiementEleve",
                "ouvrir": tiroirPaiement,
                "enregistrer": (page) => {
                    const champ = findChild(page.ui_formpaiement2, "reductionTransport")
                    if (champ.text === "")
                        champ.text = "3000"
                    cliquerTiroir(page, page.ui_formpaiement2.zoneReduction.btnReduction)
                },
                "montre": (page) => page.ui_formpaiement2.msg_serveur.text,
                // The recap gives back the server's reductions; the message names the one sent.
                "garde": (page) => page.ui_formpaiement2.msg_serveur.text.indexOf("TRANSPORT 3000") >= 0
            },
            "notes": {
                "endpoint": "enrNote", "reponse": { "action": "enrNote", "message": "Notes enregistrées." },
                "recharge": "notesEleves",
                "ouvrir": feuilleNotes,
                "enregistrer": appliquerNotes,
                // The drawer still shows the pupil and his mark, from the cache kept.
                "garde": (page) => page.drawer.opened && page.fieldNomEleve.currentText !== "" && gestes.champ(page, "fieldNote").text === "12"
                                   && JSON.parse(JSON.stringify(page.formnotes.formNotes))["E1"].notes[0].note === "12"
            },
            "appel": {
                "endpoint": "pointageAuCours", "reponse": { "action": "pointageAuCours", "message": "Pointage enregistré." },
                "recharge": "maliste_de_classe",
                "ouvrir": appel,
                "enregistrer": (page) => {
                    tryCompare(findChild(page, "btnPointage"), "enabled", true, 5000)
                    mouseClick(findChild(page, "btnPointage"))
                },
                "garde": (page) => page.modelPointage.count === 3 && page.modelPointage.get(0).presence === true
                                   && page.tablepointage.elevesCoches.map(c => c.id).join() === "E1"
            },
            "eleve": {
                "endpoint": "enrEleve", "reponse": { "action": "enrEleve", "message": "Élève enregistré." },
                "recharge": "appEducateurEleve",
                "ouvrir": ficheEleve,
                "enregistrer": enregistrerEleve,
                // The server holds the pupil: he is known from now on, and the typed fields stay.
                "garde": (form) => !form.newInscription && findChild(form, "nom").text === "yao"
                                   && findChild(form, "photo").choisie
            },
            "fichier": {
                "endpoint": "tchat_file", "reponse": { "action": "tchat", "message": "", "id_message": "F1", "fichier": "" },
                "recharge": "tous_mes_messages",
                "ouvrir": conversation,
                "enregistrer": (page) => page.zone.fichierChoisi(testFiles.write("bulletin de notes.pdf", "%PDF-1.4 bulletin")),
                // The bubble of the file goes; the history came again, and the text typed stays.
                "garde": (page) => page.message_abonne.listmodel.count === 2 && page.saisie.text === "pas encore envoyé"
            }
        }
    }

    function test_aSaveCutBeforeItsReply_data() {
        return [
            { tag: "payment, orderly close", page: "paiement", close: "orderly" },
            { tag: "reduction, abrupt close", page: "reduction", close: "abrupt" },
            { tag: "marks Appliquer, TCP reset", page: "notes", close: "reset" },
            { tag: "roll call, orderly close", page: "appel", close: "orderly" },
            { tag: "pupil form with a photo, abrupt close", page: "eleve", close: "abrupt" },
            { tag: "chat file, TCP reset", page: "fichier", close: "reset" }
        ]
    }
    function test_aSaveCutBeforeItsReply(data) {
        const p = pages()[data.page]
        const page = p.ouvrir()
        fakeServer.clearRecords()
        hote.messages = []
        // The first request of the save is cut, the next one answered.
        hote.repondre(p.endpoint, p.reponse, { "cut": "before", "close": data.close, "cutOnce": true })
        p.enregistrer(page)

        if (p.montre)
            tryVerify(() => p.montre(page).startsWith(hote.issueInconnue), 10000, p.montre(page))
        else
            compare(hote.attendreMessage(), { "texte": hote.issueInconnue, "titre": "Erreur" })
        hote.attendreReponses(p.recharge, 1)
        hote.sentinelle()
        compare(hote.requetes(p.endpoint).length, 1, "the save reached the server once")
        compare(hote.requetes(p.recharge).length, 1, "what the page shows of the record came again")
        verify(p.garde(page), "what was typed is still shown")
        for (const m of hote.messages)
            verify(m.texte.indexOf("échoué") < 0 && m.texte.indexOf("Unknown") < 0, m.texte)

        // The user decides to save again: one more request, answered.
        p.enregistrer(page)
        hote.attendreReponses(p.endpoint, 2)
        hote.sentinelle()
        compare(hote.requetes(p.endpoint).length, 2, "a second click sends one more request")
    }
}

import QtQuick
import QtTest
import ".."
import QVECOLE

// The messaging page in the real frame, against the fake server: the parents and the
// recipients, a parent's history, texts and files sent, messages pushed over the notification
// channel, and a printed timetable shared with parents.
TestCase {
    id: testCase

    name: "UiMessage"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'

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
        SessionCourante.message_nonlus = ({})
        desktop.clear()
        hote.repondreFixture("lstParents", "messagerie/lstParents.json")
        hote.repondreFixture("tous_mes_messages", "messagerie/tous_mes_messages.json")
    }
    function cleanup() {
        hote.fermer()
    }

    function ouvrir(proprietes) {
        const page = hote.ouvrir("Ui_Message.qml", proprietes)
        tryCompare(page.listmodel, "count", 5, 10000)
        return page
    }
    function ids(page) {
        const r = []
        for (let i = 0; i < page.listmodel.count; ++i)
            r.push(page.listmodel.get(i).id)
        return r
    }
    function coches(page) {
        const r = []
        for (let i = 0; i < page.listmodel.count; ++i)
            if (page.listmodel.get(i).selected)
                r.push(page.listmodel.get(i).id)
        return r
    }
    function cellule(page, rang) {
        page.listview.positionViewAtIndex(rang, 0)
        return page.listview.itemAtIndex(rang)
    }
    function classe(page, nom) {
        const input = page.rechclasse.input
        input.currentIndex = input.find(nom)
        page.zone.choisirClasse(nom)
    }
    // The conversation of one parent, its history shown.
    function conversation(page, rang) {
        mouseClick(cellule(page, rang))
        mouseClick(findChild(page, "btnTerminer"))
        tryCompare(page.message_abonne.listmodel, "count", 2, 10000)
        fakeServer.clearRecords()
    }
    function dernier(page) {
        const m = page.message_abonne.listmodel
        return m.get(m.count - 1)
    }
    function noms(parties) {
        return parties.map(p => p.name)
    }

    function test_theParentsLoadOnceEachAndTheServersTicksAreIgnored() {
        const page = ouvrir()
        compare(hote.champs("lstParents"), [["idEtablissement", ets], ["storedb", storedb]])
        compare(ids(page), ["PAR-001", "PAR-002", "PAR-003", "PAR-004", "PAR-005"])
        compare(coches(page), [])
        tryVerify(() => page.rechclasse.input !== null, 10000, "class filter made")
        compare(page.rechclasse.input.count, 4)
        compare(page.stackHead.currentIndex, 0)
    }

    // A tick under one class stays a recipient under another; a refill ticks exactly the chosen.
    function test_theTicksFollowTheChosenSetAcrossFilters() {
        const page = ouvrir()
        mouseClick(cellule(page, 0))
        compare(page.curid, "PAR-001")
        compare(page.listview.nbrSelected, 1)
        classe(page, "4ème C")
        compare(ids(page), ["PAR-004", "PAR-005"])
        compare(coches(page), [])
        classe(page, "5ème B")
        compare(coches(page), ["PAR-001"])
        page.tacheItemCliquer(1, true, "KONÉ Awa")
        compare([page.listview.nbrSelected, page.curid], [1, "PAR-001"])
        mouseClick(cellule(page, 0))
        compare([page.listview.nbrSelected, page.curid, page.curnom, page.curtype], [2, "PAR-001,PAR-003", "Plusieurs ...", "2 personnes"])
        mouseClick(page.chkBoxTousParents)
        compare([page.listview.nbrSelected, page.curid], [2, "PAR-003,PAR-001"])
        mouseClick(page.chkBoxTousParents)
        compare([page.listview.nbrSelected, page.curid, page.curnom], [0, "", ""])
        compare(coches(page), [])
    }

    // The class filter as a user picks it: its list opened with a click, a class clicked.
    function test_theClassFilterThroughItsList() {
        const page = ouvrir()
        const input = page.rechclasse.input
        compare(input.count, 4)
        mouseClick(input)
        tryCompare(input.popup, "opened", true, 5000)
        const liste = findChild(input.popup.contentItem, "liste")
        tryVerify(() => liste.itemAtIndex(2) !== null && liste.itemAtIndex(2).height > 0, 5000, "rows shown")
        compare(input.textAt(2), "5ème B")
        mouseClick(liste.itemAtIndex(2))
        tryCompare(input.popup, "visible", false, 5000)
        compare(ids(page), ["PAR-003", "PAR-001"])
        compare(page.rechclasse.text, "5ème B")
    }

    // "TERMINER" with nobody left ticked unticks "Tous les parents": the next click on it
    // ticks everyone again.
    function test_terminerWithNobodyTickedUnticksTheSelectAllBox() {
        const page = ouvrir()
        mouseClick(page.chkBoxTousParents)
        compare(page.listview.nbrSelected, 5)
        for (let rang = 0; rang < 5; ++rang)
            mouseClick(cellule(page, rang))
        compare(page.listview.nbrSelected, 0)
        verify(page.chkBoxTousParents.checked)
        mouseClick(findChild(page, "btnTerminer"))
        compare(page.chkBoxTousParents.checked, false)
        compare(page.stackHead.currentIndex, 0)
        mouseClick(page.chkBoxTousParents)
        compare(page.listview.nbrSelected, 5)
        compare(coches(page), ["PAR-001", "PAR-002", "PAR-003", "PAR-004", "PAR-005"])
    }

    // A parent's picture that fails to load shows the default one, and the next parent's
    // picture still shows: in the header and in the parent's popup.
    function test_aPictureThatFailsDoesNotHideTheNextOnes() {
        const ppm = "P3\n2 1\n255\n255 0 0 0 0 255\n"
        fakeServer.setReplyText("medias/parents/yao.ppm", ppm, { "contentType": "image/x-portable-pixmap" })
        const absente = fakeServer.baseAddress + "/medias/parents/absente.png"
        const presente = fakeServer.baseAddress + "/medias/parents/yao.ppm"
        const reponse = JSON.parse(fakeServer.fixtureText("messagerie/lstParents.json"))
        for (const classe in reponse.message.parents) {
            for (const p of reponse.message.parents[classe])
                p.photo = p.id === "PAR-001" ? absente : p.id === "PAR-002" ? presente : ""
        }
        // The missing picture, in the parent's cell, the conversation's header and the parent's card.
        for (const document of ["Ui_MessageCelluleParent", "Ui_MessageEntete", "Ui_MessageInfosParent"])
            ignoreWarning(new RegExp("^qrc:/QVECOLE/" + document + "\\.qml:\\d+:\\d+: QML Ui_MessagePhotoParent: "
                                     + "Error transferring https://127\\.0\\.0\\.1:\\d+/medias/parents/absente\\.png - server replied: Not Found$"))
        hote.repondre("lstParents", reponse)
        const page = ouvrir()
        const defaut = SessionCourante.qrc + "icones/photoUser.png"
        const entete = findChild(page, "photoEntete")
        mouseClick(cellule(page, 0))
        tryCompare(entete, "source", defaut, 10000)
        mouseClick(cellule(page, 0))
        mouseClick(cellule(page, 1))
        compare(page.curnom, "YAO Koffi")
        tryCompare(entete, "status", Image.Ready, 10000)
        compare(String(entete.source), presente)

        const popup = findChild(page, "popupInfos")
        const photo = findChild(popup.contentItem, "photoInfos")
        for (const cas of [[0, defaut], [1, presente]]) {
            const c = cellule(page, cas[0])
            mousePress(c)
            tryCompare(popup, "opened", true, 5000)
            mouseRelease(c)
            tryVerify(() => String(photo.source) === cas[1] && photo.status === Image.Ready, 10000, "photo " + cas[1])
            popup.close()
            tryCompare(popup, "visible", false, 5000)
        }
    }

    function test_theNameFilter_data() {
        return [
            { tag: "all classes", classe: "", textes: ["ko"], ids: ["PAR-001", "PAR-002", "PAR-004"] },
            { tag: "one class", classe: "5ème B", textes: ["a"], ids: ["PAR-003", "PAR-001"] },
            { tag: "nobody then somebody", classe: "", textes: ["zzz", "ou"], ids: ["PAR-004", "PAR-005"] },
            { tag: "emptied shows all", classe: "", textes: ["zzz", ""], ids: ["PAR-001", "PAR-002", "PAR-003", "PAR-004", "PAR-005"] }
        ]
    }
    function test_theNameFilter(d) {
        const page = ouvrir()
        if (d.classe !== "")
            classe(page, d.classe)
        // The search box's input loads on its own, late on a busy machine.
        tryVerify(() => page.rech.input !== null, 10000, "search input made")
        for (const t of d.textes) {
            page.rech.input.setValeur(t)
            page.rech.input.textEdited()
        }
        compare(ids(page), d.ids)
    }

    function test_oneRecipientsHistoryAndHisBadge() {
        SessionCourante.message_nonlus = { "PAR-001": 2, "PAR-002": 1 }
        const page = ouvrir()
        compare(cellule(page, 0).badge, "2")
        mouseClick(cellule(page, 0))
        compare([page.curnom, page.curtype], ["KONÉ Awa", "Mère"])
        mouseClick(findChild(page, "btnTerminer"))
        compare(page.stackHead.currentIndex, 1)
        tryCompare(page.message_abonne.listmodel, "count", 2, 10000)
        compare(hote.champs("tous_mes_messages"), [["id", "PAR-001"], ["idEcole", ets], ["action", "messageByIDabonne"], ["storedb", storedb]])
        tryVerify(() => SessionCourante.message_nonlus["PAR-001"] === undefined, 5000)
        compare(SessionCourante.message_nonlus["PAR-002"], 1)
        // TERMINER ended the selection; the recipient and the header stay.
        compare([page.listview.nbrSelected, page.curid, page.curnom], [0, "PAR-001", "KONÉ Awa"])
        compare(coches(page), [])
        // A parent's text is shown as written, nothing of it read as markup.
        const bulle = page.message_abonne.itemAtIndex(1)
        compare(findChild(bulle, "texte").textFormat, Text.PlainText)
    }

    // A history that arrives after another parent was opened is not shown under him.
    function test_aStaleHistoryIsDropped() {
        const page = ouvrir()
        hote.repondreUneFois("tous_mes_messages", JSON.parse(fakeServer.fixtureText("messagerie/tous_mes_messages.json")), { "held": true })
        page.tacheItemCliquer(0, true, "")
        page.zone.terminer()
        page.stackHead.currentIndex = 0
        page.tacheItemCliquer(1, true, "")
        hote.repondre("tous_mes_messages", { "action": "messageByIDabonne", "message": [] })
        page.zone.terminer()
        hote.attendreRequetes("tous_mes_messages", 2)
        // The first parent's history comes back last, and is dropped.
        hote.relacher("tous_mes_messages")
        hote.attendreReponses("tous_mes_messages", 2)
        compare(page.curid, "PAR-002")
        compare(page.message_abonne.listmodel.count, 0)
    }

    function test_aTextIsSentPendingThenSent() {
        const page = ouvrir()
        conversation(page, 0)
        hote.repondreEnveloppe("tchat", "", { "id_message": "SRV-9", "fichier": "" })
        hote.retenir("tchat")
        page.saisie.text = "La réunion est à 9 h."
        mouseClick(findChild(page.listIco, "icone0"))
        tryCompare(page.message_abonne.listmodel, "count", 3, 10000)
        compare(dernier(page).etat_envoi, "EN-ATTENTE")
        compare(page.saisie.text, "")
        const bulle = findChild(page.message_abonne.itemAtIndex(2), "bulle")
        compare(bulle.opacity, 0.5)
        hote.attendreRetenues("tchat", 1)
        hote.relacher("tchat")
        tryCompare(dernier(page), "etat_envoi", "ENVOYE", 10000)
        compare(dernier(page).id, "SRV-9")
        compare(bulle.opacity, 1)
        const champs = hote.champs("tchat")
        compare(champs.map(c => c[0]), ["date", "expediteur", "destinataire", "message", "fichier_joint", "idEtablissement", "storedb"])
        compare(champs.slice(1), [["expediteur", ets], ["destinataire", "PAR-001"], ["message", "La réunion est à 9 h."],
                                  ["fichier_joint", ""], ["idEtablissement", ets], ["storedb", storedb]])
        verify(/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}$/.test(champs[0][1]), champs[0][1])
    }

    function test_aBlankTextSendsNothing() {
        const page = ouvrir()
        conversation(page, 0)
        page.saisie.text = "  \n "
        mouseClick(findChild(page.listIco, "icone0"))
        tryVerify(() => fakeServer.recordedRequests().some(r => r.path === ""), 10000)
        hote.sentinelle()
        compare(hote.requetes("tchat").length, 0)
        compare(page.message_abonne.listmodel.count, 2)
    }

    function test_twoSendsAnsweredInReverse() {
        const page = ouvrir()
        conversation(page, 0)
        hote.repondreUneFois("tchat", { "action": "tchat", "id_message": "S1", "fichier": "" }, { "held": true })
        hote.repondreUneFois("tchat", { "action": "tchat", "id_message": "S2", "fichier": "" })
        page.saisie.text = "un"
        page.sendMsg()
        hote.attendreRetenues("tchat", 1)
        page.saisie.text = "deux"
        page.sendMsg()
        const m = page.message_abonne.listmodel
        tryVerify(() => m.get(3).etat_envoi === "ENVOYE", 10000)
        compare(m.get(2).etat_envoi, "EN-ATTENTE")
        hote.relacher("tchat")
        tryVerify(() => m.get(2).etat_envoi === "ENVOYE", 10000)
        compare([m.get(2).message, m.get(2).id], ["un", "S1"])
        compare([m.get(3).message, m.get(3).id], ["deux", "S2"])
    }

    function test_aRefusalRemovesTheBubbleAndGivesTheTextBack() {
        const page = ouvrir()
        conversation(page, 0)
        hote.repondreErreur("tchat", "Ce parent n'accepte pas les messages.")
        page.saisie.text = "Bonjour"
        page.sendMsg()
        compare(page.message_abonne.listmodel.count, 3)
        compare(hote.attendreMessage(), { "texte": "Ce parent n'accepte pas les messages.", "titre": "Erreur" })
        compare(page.message_abonne.listmodel.count, 2)
        compare(page.saisie.text, "Bonjour")
    }

    function test_aServerThatAnswersNothingKeepsTheText() {
        const page = ouvrir()
        conversation(page, 0)
        fakeServer.setReplyText("", "")
        page.saisie.text = "Bonjour"
        mouseClick(findChild(page.listIco, "icone0"))
        compare(hote.attendreMessage(), { "texte": "Impossible d'envoyer ce message.", "titre": "Erreur de connexion" })
        compare(page.saisie.text, "Bonjour")
        compare(hote.requetes("tchat").length, 0)
        fakeServer.setReplyText("", "Quorvin fake school server\n")
    }

    function test_aFileIsSentAsAPartAndTheTextStays() {
        const page = ouvrir()
        conversation(page, 0)
        hote.repondre("tchat_file", { "action": "tchat", "message": "", "id_message": "F1", "fichier": "https://127.0.0.1/medias/bulletin.pdf" })
        page.saisie.text = "pas encore envoyé"
        const url = testFiles.write("bulletin de notes.pdf", "%PDF-1.4 bulletin")
        page.zone.fichierChoisi(url)
        compare(page.saisie.text, "pas encore envoyé")
        compare(dernier(page).message.split("<br>")[0], "bulletin de notes.pdf")
        tryCompare(dernier(page), "etat_envoi", "ENVOYE", 10000)
        compare([dernier(page).id, dernier(page).fichier], ["F1", "https://127.0.0.1/medias/bulletin.pdf"])
        const parties = hote.parties("tchat_file")
        compare(noms(parties), ["date", "expediteur", "destinataire", "message", "fichier_joint", "idEtablissement", "storedb"])
        compare(parties[4].fileName, "bulletin_de_notes.pdf")
        compare(parties[4].body, "%PDF-1.4 bulletin")
        compare([parties[1].body, parties[2].body, parties[5].body, parties[6].body], [ets, "PAR-001", ets, storedb])
        compare(parties[3].body, dernier(page).message)
    }

    // Only a file picked in this page (or the frame's timetable) is ever read from disk.
    function test_aFileNotChosenHereIsNotRead() {
        const page = ouvrir()
        conversation(page, 0)
        const url = testFiles.write("secret.txt", "secret")
        page.sendMsgFile({ "id": "X1", "fichier": backend.fromPercentEncoding(url), "message": "secret.txt", "expediteur": ets, "destinataire": "PAR-001" })
        compare(hote.attendreMessage().titre, "Erreur")
        hote.sentinelle()
        compare(hote.requetes("tchat_file").length, 0)
    }

    function test_aPushedMessageFromTheOpenConversation() {
        const page = ouvrir()
        conversation(page, 0)
        hote.repondreEnveloppe("newMessage", { "id": "M9", "date": "05/01/2026 10:00", "message": "Bien reçu <img src=\"http://127.0.0.1:1/x.png\">",
                                               "nom": "KONÉ Awa", "photo": "", "fichier": "", "expediteur": "PAR-001" })
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR-001", "id_message": "M9" })
        tryCompare(page.message_abonne.listmodel, "count", 3, 10000)
        compare(dernier(page).id, "M9")
        compare(hote.champs("newMessage"), [["idMessage", "M9"], ["storedb", storedb]])
        compare(SessionCourante.message_nonlus["PAR-001"], undefined)
        tryVerify(() => fakeServer.recordedFrames().length >= 1, 5000)
        compare(fakeServer.recordedFrames()[0].text, '{"action":"accuser-reception","destinataire":"PAR-001","id_message":"M9"}')
        // The same notice again: fetched and acknowledged, not shown twice.
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR-001", "id_message": "M9" })
        hote.attendreRequetes("newMessage", 2)
        tryVerify(() => fakeServer.recordedFrames().length >= 2, 5000)
        hote.attendreReponses("newMessage", 2)
        compare(page.message_abonne.listmodel.count, 3)
    }

    function test_aPushedMessageOnTheParentsPage() {
        const page = ouvrir()
        fakeServer.pushFrame({ "action": "newMSG", "expediteur": "PAR-003", "id_message": "M10" })
        tryVerify(() => fakeServer.recordedFrames().length >= 1, 5000)
        compare(fakeServer.recordedFrames()[0].text, '{"action":"accuser-reception","destinataire":"PAR-003","id_message":"M10"}')
        compare(cellule(page, 2).badge, "1")
        verify(findChild(cellule(page, 2), "badge").visible)
        compare(hote.requetes("newMessage").length, 0)
        compare(SessionCourante.message_nonlus["PAR-003"], 1)
    }

    function test_sharingATimetableWithTwoParents() {
        const pdf = Qt.resolvedUrl("../../data/messagerie/emploi du temps 6A.pdf").toString()
        const page = ouvrir({ "partage_emploidutemps": pdf })
        hote.repondre("tchat_file", { "action": "tchat", "message": "", "id_message": "EDT1", "fichier": "" })
        hote.retenir("tchat_file")
        // Nobody ticked: nothing leaves, the timetable waits.
        page.zone.terminer()
        compare(hote.attendreMessage().titre, "Info")
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        compare(page.partage_emploidutemps, pdf)
        mouseClick(cellule(page, 0))
        mouseClick(cellule(page, 1))
        mouseClick(findChild(page, "btnTerminer"))
        compare([page.curnom, page.curtype], ["Plusieurs ...", "2 personnes"])
        tryCompare(page.message_abonne.listmodel, "count", 1, 10000)
        compare(dernier(page).message.split("<br>")[0], "emploi du temps 6A.pdf")
        compare(dernier(page).etat_envoi, "EN-ATTENTE")
        hote.attendreRetenues("tchat_file", 1)
        hote.relacher("tchat_file")
        tryCompare(dernier(page), "etat_envoi", "ENVOYE", 10000)
        compare(page.partage_emploidutemps, "")
        const parties = hote.parties("tchat_file")
        compare(parties[2].body, "PAR-001,PAR-002")
        compare(parties[4].fileName, "emploi_du_temps_6A.pdf")
        verify(parties[4].body.startsWith("%PDF-"))
        compare(hote.requetes("tous_mes_messages").length, 0)
        // Nothing more the next time.
        page.stackHead.currentIndex = 0
        page.tacheItemCliquer(0, true, "")
        page.zone.terminer()
        hote.attendreRequetes("tous_mes_messages", 1)
        hote.sentinelle()
        compare(hote.requetes("tchat_file").length, 1)
    }

    // A timetable printed for sharing: the frame opens this page with the saved file waiting.
    function test_theFrameOpensThePageForSharing() {
        const pdf = Qt.resolvedUrl("../../data/messagerie/emploi du temps 6A.pdf").toString()
        hote.cadre.emploiDuTempsAuxParents(pdf)
        tryVerify(() => hote.cadre.ui_loader.item !== null && hote.cadre.ui_loader.status === Loader.Ready, 10000)
        compare(hote.cadre.ui_loader.item.partage_emploidutemps, pdf)
        tryCompare(hote.cadre.ui_loader.item.listmodel, "count", 5, 10000)
    }

    function test_aHostileAttachmentOpensNothing() {
        const page = ouvrir()
        conversation(page, 0)
        page.addValue({ "id": "H1", "date": "", "message": "facture.exe<br>EXE - 1 Kio", "nom": "X", "photo": "",
                        "fichier": fakeServer.baseAddress + "/medias/facture.exe", "expediteur": "PAR-001",
                        "destinataire": "", "etat_envoi": "ENVOYE", "idEtablissement": "" })
        const bulle = findChild(page.message_abonne.itemAtIndex(2), "bulle")
        compare(findChild(page.message_abonne.itemAtIndex(2), "glyphe").text, "\uf15c")
        mouseDoubleClickSequence(bulle)
        const m = hote.attendreMessage()
        compare(m.titre, "Erreur")
        verify(m.texte.length > 0)
        compare(desktop.opened, [])
    }

    // A parent's attachment opens only from the school's server and for a document or media
    // type; it is kept under the typed name with the server's extension.
    function test_attachmentsOpenedOrRefused_data() {
        const ici = fakeServer.baseAddress + "/medias/"
        return [
            { tag: "a PDF of the server", fichier: ici + "pj/devoir.pdf", message: "devoir.pdf<br>PDF - 12 Kio", ouvert: "devoir.pdf" },
            { tag: "a typed name of another type", fichier: ici + "pj/devoir.pdf", message: "devoir.exe<br>PDF", ouvert: "devoir.exe.pdf" },
            { tag: "an upper-case extension", fichier: ici + "pj/PHOTO.JPG", message: "photo.jpg", ouvert: "photo.jpg" },
            { tag: "a program of the server", fichier: ici + "pj/facture.exe", message: "facture.pdf<br>PDF", refus: "(.exe)" },
            { tag: "a shortcut of the server", fichier: ici + "pj/lien.url", message: "lien.pdf", refus: "(.url)" },
            { tag: "a macro workbook", fichier: ici + "pj/notes.xlsm", message: "notes.xlsx", refus: "(.xlsm)" },
            { tag: "a disc image", fichier: ici + "pj/cours.iso", message: "cours.pdf", refus: "(.iso)" },
            { tag: "no extension", fichier: ici + "pj/document", message: "document.pdf", refus: "messagerie." },
            { tag: "another host", fichier: "https://t.example/devoir.pdf", message: "devoir.pdf", refus: "serveur de l'établissement" },
            { tag: "a network share", fichier: "file://host/share/devoir.pdf", message: "devoir.pdf", refus: "serveur de l'établissement" },
            // The saved name comes from the address's path, never from its query or fragment.
            { tag: "a query naming a page, no description", fichier: ici + "pj/devoir.pdf?f=/evil.html", message: "", ouvert: "devoir.pdf" },
            { tag: "a query naming a page in capitals", fichier: ici + "pj/devoir.pdf?F=/EVIL.HTML", message: " ", ouvert: "devoir.pdf" },
            { tag: "a fragment naming a script, a description starting with a line break",
              fichier: ici + "pj/devoir.pdf#/evil.py", message: "<br>PDF - 12 Kio", ouvert: "devoir.pdf" },
            { tag: "a query giving a type", fichier: ici + "pj/devoir.pdf?x=.jnlp", message: "", ouvert: "devoir.pdf" },
            { tag: "an encoded slash before a page", fichier: ici + "pj/devoir.pdf%2fevil.html", message: "", refus: "(.html)" },
            { tag: "an encoded dot before a page's type", fichier: ici + "pj/evil%2ehtml", message: "devoir.pdf", refus: "messagerie." },
        ]
    }
    function test_attachmentsOpenedOrRefused(d) {
        const route = d.fichier.substring(fakeServer.baseAddress.length + 1).split(/[?#]/)[0]
        fakeServer.setReplyFixture(route, "messagerie/emploi du temps 6A.pdf")
        const page = ouvrir()
        conversation(page, 0)
        page.addValue({ "id": "H1", "date": "", "message": d.message, "nom": "X", "photo": "", "fichier": d.fichier,
                        "expediteur": "PAR-001", "destinataire": "", "etat_envoi": "ENVOYE", "idEtablissement": "" })
        mouseDoubleClickSequence(findChild(page.message_abonne.itemAtIndex(2), "bulle"))
        if (d.ouvert !== undefined) {
            tryCompare(desktop.opened, "length", 1, 10000)
            verify(desktop.opened[0].endsWith("/" + d.ouvert), desktop.opened[0])
            compare(hote.messages, [])
        } else {
            const m = hote.attendreMessage()
            compare(m.titre, "Erreur")
            verify(m.texte.indexOf(d.refus) >= 0, m.texte)
            compare(desktop.opened, [])
            compare(fakeServer.recordedRequests().filter(r => r.path.startsWith("medias/")), [])
        }
    }

    // A parent's photo shows only from the school's server or as data; any other address
    // (another host, a local file, a network share) shows the default picture and is never
    // fetched.
    function test_parentPhotosShownOrDefault_data() {
        const ppm = "P3\n2 1\n255\n255 0 0 0 0 255\n"
        return [
            { tag: "school server", photo: fakeServer.baseAddress + "/medias/parents/kone.ppm", montree: true },
            { tag: "data", photo: "data:image/x-portable-pixmap;base64," + Qt.btoa(ppm), montree: true },
            { tag: "another host name of the same machine", photo: "https://localhost:" + fakeServer.port + "/medias/parents/kone.ppm", montree: false },
            { tag: "another host", photo: "https://t.example/p.png", montree: false },
            { tag: "a local file", photo: "file:///etc/hostname", montree: false },
            { tag: "a network share", photo: "file://host/share/p.png", montree: false },
            { tag: "a UNC path", photo: "\\\\host\\share\\p.png", montree: false },
        ]
    }
    function test_parentPhotosShownOrDefault(d) {
        fakeServer.setReplyText("medias/parents/kone.ppm", "P3\n2 1\n255\n255 0 0 0 0 255\n", { "contentType": "image/x-portable-pixmap" })
        const parents = JSON.parse(fakeServer.fixtureText("messagerie/lstParents.json"))
        for (const classe in parents.message.parents)
            for (const p of parents.message.parents[classe])
                if (p.id === "PAR-001")
                    p.photo = d.photo
        hote.repondre("lstParents", parents)
        const page = ouvrir()
        const rang = ids(page).indexOf("PAR-001")
        const images = []
        const chercher = (item) => {
            if (item.sourceSize !== undefined && item.fillMode !== undefined && item.status !== undefined)
                images.push(item)
            for (let i = 0; i < item.children.length; ++i)
                chercher(item.children[i])
        }
        chercher(cellule(page, rang))
        compare(images.length, 1)
        const photo = images[0]
        if (d.montree) {
            compare(String(photo.source), d.photo)
            tryCompare(photo, "status", Image.Ready, 10000)
        } else {
            compare(String(photo.source), SessionCourante.qrc + "icones/photoUser.png")
        }
        // Nothing but the school server's own picture was fetched: a later request, then the records.
        page.lstParents()
        hote.attendreRequetes("lstParents", 2)
        const recues = fakeServer.recordedRequests("medias/parents/kone.ppm").length
        verify(d.tag === "school server" ? recues >= 1 : recues === 0, recues)
    }

    function test_badReplies_data() {
        return [
            { tag: "parents empty", corps: { "action": "lstParents", "message": { "parents": {}, "enfants": {} } }, n: 0 },
            { tag: "parents not an object", corps: { "action": "lstParents", "message": { "parents": "x", "enfants": [] } }, n: 0 },
            { tag: "a class not a list", corps: { "action": "lstParents", "message": { "parents": { "A": 3, "B": [{ "id": "P", "nom": "N" }] } } }, n: 1 },
            { tag: "a parent without id", corps: { "action": "lstParents", "message": { "parents": { "A": [{ "nom": "N" }, null] } } }, n: 0 },
            { tag: "no message", corps: { "action": "lstParents" }, n: 0 }
        ]
    }
    function test_badReplies(d) {
        hote.repondre("lstParents", d.corps)
        const page = hote.ouvrir("Ui_Message.qml")
        hote.attendreRequetes("lstParents", 1)
        tryVerify(() => !page.zone.echangeOccupe(), 5000)
        compare(page.listmodel.count, d.n)
        page.tacheItemCliquer(-1, true, "Tout")
        compare(page.listview.nbrSelected, d.n)
        // A notice without a message id: nothing fetched, nothing acknowledged.
        page.zone.recevoir({ "action": "newMSG", "expediteur": "P" })
        page.zone.recevoir(null)
    }
}

import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import "qrc:/QVECOLE/js/cadre.js" as Cadre
import "qrc:/QVECOLE/js/lectures.js" as Lectures

// The main window's reply readers against the fake school server: chunked lists into a
// table, documents into the PDF stream, and what the user is shown when things go wrong.
TestCase {
    id: testCase

    name: "Readers"

    readonly property string sep: "_0FIN0_"
    readonly property string pdf: "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n"

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Holds a reference without keeping the object alive: it reads null once it is deleted.
    Connections {
        id: heldReply
        ignoreUnknownSignals: true
    }

    Component {
        id: dossierComponent
        FolderListModel {
            showDirs: false
        }
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { "target": target, "signalName": signalName })
    }

    // What the readers are given in place of the window, recording what they do to it.
    function fenetre() {
        const f = { "backend": backend, "messages": [], "partages": [], "arrets": 0 }
        f.setMessage = (texte, titre) => f.messages.push({ "texte": texte, "titre": titre })
        f.arreter = () => { f.arrets += 1 }
        f.partager = (chemin) => f.partages.push(chemin)
        return f
    }

    // A data table as the reader sees it: loadFetchMore takes the rows and empties the array.
    function table() {
        const t = { "appels": [], "lignes": [] }
        t.view = { "loadFetchMore": (rows) => {
            t.appels.push(rows.map(r => r.id))
            t.lignes.push(...rows)
            rows.length = 0
        } }
        return t
    }

    function enveloppe(action, message) {
        return JSON.stringify({ "action": action, "message": message })
    }

    function lignes(de, nombre) {
        const r = []
        for (let i = de; i < de + nombre; ++i)
            r.push({ "id": "ELV" + i, "colonnes": JSON.stringify([{ "colonne": "Élève " + i }]) })
        return r
    }

    // Sends a list request and reads it as the window does; returns once the reader is done.
    function lireListe(corps, options, avecTable) {
        fakeServer.setReplyText("quorvin/appEducateurEleves", corps, options || {})
        const query = backend.createUrlQuery()
        backend.addQueryItem("storedb", "bd_test", query)
        const reply = backend.requeteHTTP("quorvin/appEducateurEleves", query)
        const r = { "fenetre": fenetre(), "table": avecTable === false ? null : table(), "morceaux": [], "fins": 0,
                    "lectures": spyOn(reply, "readyRead") }
        heldReply.target = reply
        const fini = spyOn(reply, "finished")
        Lectures.lireListe(r.fenetre, reply, "appEducateurEleves", r.table,
                           (e) => r.morceaux.push(e), () => { r.fins += 1 }, query)
        fini.wait(10000)
        return r
    }

    function init() {
        fakeServer.reset()
        testHost.reset()
    }

    function test_twoChunksOfThreeRows() {
        const r = lireListe(enveloppe("appEducateurEleves", lignes(1, 3)) + sep
                            + enveloppe("appEducateurEleves", lignes(4, 3)) + sep)
        compare(r.table.appels, [["ELV1", "ELV2", "ELV3"], ["ELV4", "ELV5", "ELV6"]])
        compare(r.morceaux.length, 2)
        compare(r.morceaux[1].action, "appEducateurEleves")
        compare(r.fins, 1)
        compare(r.fenetre.arrets, 1)
        compare(r.fenetre.messages, [])
        // The reply and the query it carries are released once read.
        tryVerify(() => heldReply.target === null, 5000)
    }

    function test_errorEnvelopeIsShownAndTheListStillEnds_data() {
        return [
            { tag: "alone", corps: JSON.stringify({ "action": "erreur", "erreur": "Session expirée" }) + sep,
              appels: [], morceaux: 0, message: "Session expirée" },
            { tag: "after a piece of rows", corps: enveloppe("appEducateurEleves", lignes(1, 3)) + sep
                  + JSON.stringify({ "erreur": "Base indisponible" }) + sep,
              appels: [["ELV1", "ELV2", "ELV3"]], morceaux: 1, message: "Base indisponible" }
        ]
    }

    function test_errorEnvelopeIsShownAndTheListStillEnds(data) {
        const r = lireListe(data.corps)
        compare(r.table.appels, data.appels)
        compare(r.morceaux.length, data.morceaux)
        compare(r.fins, 1)
        compare(r.fenetre.messages, [{ "texte": data.message, "titre": "Erreur" }])
    }

    function test_piecesWithoutRowsStillReachTheCallback_data() {
        return [
            { tag: "empty message array", message: [] },
            { tag: "message is an object", message: { "total": 0 } },
            { tag: "null message", message: null }
        ]
    }

    function test_piecesWithoutRowsStillReachTheCallback(data) {
        const r = lireListe(enveloppe("appEducateurEleves", data.message) + sep)
        compare(r.table.appels, [])
        compare(r.morceaux.length, 1)
        compare(r.fins, 1)
        compare(r.fenetre.messages, [])
    }

    function test_noTableStillCallsBack() {
        const r = lireListe(enveloppe("appEducateurEleves", lignes(1, 3)) + sep + enveloppe("appEducateurEleves", lignes(4, 1)),
                            {}, false)
        compare(r.morceaux.length, 2)
        compare(r.morceaux[0].message.length, 3)
        compare(r.fins, 1)
    }

    function test_characterSplitAcrossWritesIsReadWhole() {
        const corps = enveloppe("appEducateurEleves", lignes(1, 2)) + sep
        // The writes end inside the two bytes of the first "É".
        const coupure = corps.indexOf("É") + 1
        const r = lireListe(corps, { "splitAt": [coupure, coupure + 40] })
        verify(r.lectures.count >= 2, "the body arrived in one read")
        compare(r.table.appels, [["ELV1", "ELV2"]])
        compare(JSON.parse(r.table.lignes[0].colonnes)[0].colonne, "Élève 1")
    }

    function test_unreadableBodiesShowNothingAndEnd_data() {
        return [
            { tag: "not JSON", corps: "<html>Bad Gateway</html>", morceaux: 0 },
            { tag: "last piece cut", corps: enveloppe("appEducateurEleves", lignes(1, 3)) + sep + '{"action":"appEdu', morceaux: 1 },
            { tag: "empty body", corps: "", morceaux: 0 }
        ]
    }

    function test_unreadableBodiesShowNothingAndEnd(data) {
        const r = lireListe(data.corps)
        compare(r.morceaux.length, data.morceaux)
        compare(r.fins, 1)
        compare(r.fenetre.messages, [])
    }

    function test_transportFailureIsShownAndNoCallbackRuns_data() {
        return [
            { tag: "server error", options: { "status": 500 }, texte: "La communication avec le serveur a échoué." },
            { tag: "connection cut", options: { "cut": "inside", "splitAt": [10] }, texte: "La communication avec le serveur a échoué." },
            { tag: "server's refusal in an HTTP 500", options: { "status": 500 }, texte: "Base en maintenance",
              corps: '{"action":"erreur","message":"","erreur":"Base en maintenance"}' }
        ]
    }

    function test_transportFailureIsShownAndNoCallbackRuns(data) {
        const r = lireListe(data.corps || enveloppe("appEducateurEleves", lignes(1, 3)) + sep, data.options)
        compare(r.table.appels, [])
        compare(r.morceaux.length, 0)
        compare(r.fins, 0)
        compare(r.fenetre.arrets, 1)
        compare(r.fenetre.messages.length, 1)
        compare(r.fenetre.messages[0].titre, "Erreur")
        compare(r.fenetre.messages[0].texte, data.texte)
        tryVerify(() => heldReply.target === null, 5000)
    }

    // Prints as the frame does and reads the document as the window does.
    function imprimer(params, options) {
        fakeServer.setReplyText("quorvin/toPrint", params.corps === undefined ? pdf : params.corps,
                                Object.assign({ "contentType": "application/pdf" }, options || {}))
        const envoi = Cadre.imprimer(backend, "<h1>Emploi du temps</h1>", params.page, "USR1")
        const r = { "fenetre": fenetre(), "fins": 0, "lectures": spyOn(envoi.reply, "readyRead") }
        const fini = spyOn(envoi.reply, "finished")
        Lectures.lireDocument(r.fenetre, envoi.reply, Cadre.cleImpression(params.page), () => { r.fins += 1 }, envoi.corps)
        fini.wait(10000)
        return r
    }

    function dossierDe(chemin) {
        return "file://" + chemin.substring(0, chemin.lastIndexOf("/"))
    }

    function fichiersDe(dossier, motif) {
        const liste = createTemporaryObject(dossierComponent, testCase, { "folder": dossier, "nameFilters": [motif] })
        tryCompare(liste, "status", FolderListModel.Ready, 5000)
        return liste.count
    }

    function test_sharedTimetableIsSavedAndHandedOn() {
        const r = imprimer({ "page": { "keymodule": "partagepgm_6EMEA", "filename": "EDT 6EME A" } },
                           { "splitAt": [3, 20] })
        compare(r.fenetre.messages, [])
        compare(r.fins, 1)
        compare(r.fenetre.partages.length, 1)
        verify(/\/quorvin_medias\/EDT_6EME_A[^/]*\.pdf$/.test(r.fenetre.partages[0]), r.fenetre.partages[0])
    }

    function test_printRequestPartsInOrder() {
        const page = { "keymodule": "partagepgm_3EMEB", "filename": "EDT", "format": "Pdf", "orientation": "Landscape",
                       "w": 1100, "h": 793, "pageSize": "A4", "margins": [6, 6, 6, 6] }
        imprimer({ "page": page })
        const requete = fakeServer.recordedRequests("quorvin/toPrint")[0]
        compare(requete.parts.map(p => p.name), ["html", "params", "user"])
        compare(requete.parts.map(p => p.fileName), [undefined, undefined, undefined])
        compare(requete.parts[0].body, "<h1>Emploi du temps</h1>")
        compare(JSON.parse(requete.parts[1].body), page)
        compare(requete.parts[2].body, "USR1")
    }

    function test_bodyThatIsNotAPdfIsShownAndNotSaved_data() {
        return [
            { tag: "error envelope", corps: JSON.stringify({ "erreur": "Session expirée" }), message: "Session expirée" },
            { tag: "short error text", corps: "Erreur : gabarit introuvable", message: "Erreur : gabarit introuvable" },
            { tag: "empty body", corps: "", message: "Le serveur n'a pas envoyé de document." }
        ]
    }

    function test_bodyThatIsNotAPdfIsShownAndNotSaved(data) {
        const partage = imprimer({ "page": { "keymodule": "partage_x", "filename": "Repere" } })
        const dossier = dossierDe(partage.fenetre.partages[0])
        const refus = "Refus" + Date.now()
        const r = imprimer({ "page": { "keymodule": "partage_x", "filename": refus }, "corps": data.corps })
        compare(r.fenetre.partages, [])
        compare(r.fenetre.messages, [{ "texte": data.message, "titre": "Erreur" }])
        compare(fichiersDe(dossier, refus + "*"), 0)
    }

    function test_streamAbandonedOnNetworkError() {
        const partage = imprimer({ "page": { "keymodule": "partage_y", "filename": "Repere" } })
        const dossier = dossierDe(partage.fenetre.partages[0])

        // The connection fails once the first piece has reached the stream.
        fakeServer.setReplyText("quorvin/toPrint", pdf, { "contentType": "application/pdf", "splitAt": [20, 40],
                                                          "pieceGap": 300 })
        // Names of this run only: the media folder outlives a run.
        const abandon = "Abandon" + Date.now()
        const page = { "keymodule": "partage_y", "filename": abandon }
        const envoi = Cadre.imprimer(backend, "<p/>", page, "USR1")
        const f = fenetre()
        let fins = 0
        const fini = spyOn(envoi.reply, "finished")
        Lectures.lireDocument(f, envoi.reply, Cadre.cleImpression(page), () => { fins += 1 }, envoi.corps)
        envoi.reply.readyRead.connect(() => backend.abort(envoi.reply))
        fini.wait(10000)
        compare(f.partages, [])
        compare(fins, 0)
        compare(f.messages.length, 1)
        compare(f.messages[0].titre, "Erreur")
        compare(fichiersDe(dossier, abandon + "*"), 0)

        // The module is free again: the next document under it is whole.
        const titre = "Suivant" + Date.now()
        const suivant = imprimer({ "page": { "keymodule": "partage_y", "filename": titre } })
        compare(suivant.fenetre.partages.length, 1)
        compare(fichiersDe(dossier, titre + "*"), 1)
    }

    function test_twoPrintsOfOneModuleAtOnceStayApart() {
        fakeServer.setReplyText("quorvin/toPrint", pdf, { "contentType": "application/pdf", "splitAt": [5, 30] })
        const f = fenetre()
        const fins = []
        for (const titre of ["Premier", "Second"]) {
            const page = { "keymodule": "partage_z", "filename": titre }
            const envoi = Cadre.imprimer(backend, "<p/>", page, "USR1")
            fins.push(spyOn(envoi.reply, "finished"))
            Lectures.lireDocument(f, envoi.reply, Cadre.cleImpression(page), null, envoi.corps)
        }
        for (const fini of fins) {
            if (fini.count === 0)
                fini.wait(10000)
        }
        compare(f.messages, [])
        compare(f.partages.length, 2)
        verify(f.partages[0] !== f.partages[1])
    }
}

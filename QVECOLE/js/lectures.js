.pragma library

.import QVECOLE as Natif
.import "valeurs.js" as Valeurs

// How the main window reads the server's replies: chunked lists, streamed documents, the
// update check and the reachability test. The readers take what they touch in a context
// object, so the same code serves the window and the tests:
//   { backend, setMessage(text, title), arreter() (stops the busy indicator),
//     partager(path) (a shared document was saved) }

const separateur = "_0FIN0_"

// The object a piece of a reply holds; anything else (not JSON, an array, a cut piece)
// counts as an empty object, so that it matches no action. The native reader makes the
// object straight from the text; what it declines is read here.
function objetDe(texte) {
    const objet = Natif.JsonReader.objet(String(texte))
    return objet !== null ? objet : objetParJson(texte)
}

function objetParJson(texte) {
    try {
        const valeur = borne(JSON.parse(texte))
        return valeur !== null && typeof valeur === "object" && !Array.isArray(valeur) ? valeur : ({})
    } catch (e) {
        return ({})
    }
}

// The envelopes of a chunked list in body order: those that answer `action_`, the error
// texts of those that carry `erreur` instead, and how many pieces could not be read.
function morceauxDeListe(corps, action_) {
    return classer(Natif.JsonReader.morceaux(String(corps), separateur), action_)
}

// The same from the reads of a reply, each piece decoded on its own.
function morceauxDesLectures(morceaux, action_) {
    const lecteur = lecteurDeListe()
    for (const m of morceaux)
        ajouterLu(lecteur, m)
    return morceauxDuLecteur(lecteur, action_)
}

// A list reply read as its reads come (ajouterLu, or lire(reply) at each readyRead): each piece
// is read as soon as it is whole, so that a long list is read while it arrives and not all at
// once at its end; octets() gives back what it was given, for a reply that fails.
function lecteurDeListe() {
    return Natif.JsonReader.lecteur(separateur)
}

function ajouterLu(lecteur, lu) {
    if (tailleDe(lu) > 0)
        lecteur.ajouter(lu)
}

// The envelopes of the reply the reader was given, as morceauxDeListe tells them.
function morceauxDuLecteur(lecteur, action_) {
    return classer(lecteur.morceaux(), action_)
}

// Every text as the native reader holds it (servertext.h), member names too, as own members
// (this JSON.parse takes no reviver).
function borne(valeur) {
    if (typeof valeur === "string")
        return Natif.JsonReader.borne(valeur)
    if (valeur === null || typeof valeur !== "object")
        return valeur
    if (Array.isArray(valeur))
        return valeur.map(borne)
    const objet = ({})
    for (const c of Object.keys(valeur))
        Object.defineProperty(objet, Natif.JsonReader.borne(c),
                              { "value": borne(valeur[c]), "writable": true, "enumerable": true, "configurable": true })
    return objet
}

// Pieces come back read, or as their text when the native reader left them to JSON.parse.
function classer(morceaux, action_) {
    const resultat = { "conformes": [], "erreurs": [], "illisibles": 0 }
    for (const morceau of morceaux) {
        if (typeof morceau === "string" && Valeurs.estBlanc(morceau))
            continue
        const enveloppe = typeof morceau === "string" ? objetParJson(morceau) : morceau
        if (enveloppe.action === action_)
            resultat.conformes.push(enveloppe)
        else if (!Valeurs.estBlanc(enveloppe.erreur))
            resultat.erreurs.push(String(enveloppe.erreur))
        else if (Object.keys(enveloppe).length === 0)
            resultat.illisibles++
    }
    return resultat
}

// The rows a list envelope gives to a table: a non-empty array, else nothing.
function lignesDe(enveloppe) {
    return Array.isArray(enveloppe.message) && enveloppe.message.length > 0 ? enveloppe.message : null
}

// The size of one read. A read that found nothing comes as a buffer without data, whose
// length cannot even be asked.
function tailleDe(morceau) {
    try {
        return morceau instanceof ArrayBuffer ? morceau.byteLength : 0
    } catch (e) {
        return 0
    }
}

// The reads of a reply as one buffer.
function octetsDe(morceaux) {
    const pleins = morceaux.filter(m => tailleDe(m) > 0)
    let taille = 0
    for (const m of pleins)
        taille += m.byteLength
    const tout = new Uint8Array(taille)
    let position = 0
    for (const m of pleins) {
        tout.set(new Uint8Array(m), position)
        position += m.byteLength
    }
    return tout.buffer
}

// Bytes collected from several reads, decoded once: a character split between two reads
// is whole again.
function texteDe(morceaux) {
    const pleins = morceaux.filter(m => tailleDe(m) > 0)
    if (pleins.length === 1)
        return pleins[0].toString()
    return octetsDe(pleins).toString()
}

// --- Replies that did not bring the server's answer ---

// What the user is told, by what the network layer says the failure means
// (backend.networkFailure). The network layer's own words are never shown: they are English,
// and "Unknown error" after a save that may well have been recorded tells the user a lie.
const texteNonEnvoye = "Le serveur n'a pas pu être joint : rien ne lui a été envoyé."
const suiteIssueInconnue = "l'enregistrement a peut-être été fait. Vérifiez avant de recommencer."
const texteIssueInconnue = "La connexion a été interrompue : " + suiteIssueInconnue
const texteRefuse = "Le serveur a refusé la demande : rien n'a été enregistré."
const texteEchoue = "La communication avec le serveur a échoué."
const texteRetenu = "Une valeur reçue du serveur était trop longue et a été coupée : elle ne peut pas lui être "
                    + "renvoyée. Rien n'a été envoyé."

// What the server answered when it answered with no reply of its own: an error status or a
// redirect is not a connection cut, and the user is told which it was.
function reponseServeur(statut) {
    const n = Number(statut) || 0
    if (n >= 500)
        return "Le serveur a répondu par une erreur (" + n + ")"
    if (n >= 300 && n < 400)
        return "Le serveur a répondu par une redirection (" + n + ")"
    return ""
}

// `statut` is the HTTP status the server answered with (0 or absent when none came).
function texteEchec(genre, statut) {
    switch (genre) {
    case "notSent": return texteNonEnvoye
    case "outcomeUnknown": {
        const reponse = reponseServeur(statut)
        return reponse !== "" ? reponse + " : " + suiteIssueInconnue : texteIssueInconnue
    }
    case "refused": return texteRefuse
    case "withheld": return texteRetenu
    }
    return texteEchoue
}

// A failed reply: { genre, texte, refus }. `genre` is the network layer's word ("notSent",
// "outcomeUnknown", "refused", "failed"). A body that is the server's error envelope (an HTTP
// error status carrying the server's own refusal) makes it a refusal: `refus` is true and the
// text is the envelope's. `recus` are the reads already taken from the reply.
function echecDe(backend, reply, recus) {
    const genre = String(backend.networkFailure(reply))
    const lus = (recus || []).slice()
    lus.push(backend.readAllNetwork(reply))
    const enveloppe = genre === "notSent" || genre === "withheld" ? ({}) : objetDe(texteDe(lus))
    if (!Valeurs.estBlanc(enveloppe.erreur))
        return { "genre": genre, "texte": String(enveloppe.erreur), "refus": true }
    return { "genre": genre, "texte": texteEchec(genre, backend.networkStatus(reply)), "refus": false }
}

// What the update reply asks of the window: null to change nothing, else the address to
// offer ("" when there is none). An address the browser must not be sent to counts as none.
function miseAJourDe(texte) {
    const enveloppe = objetDe(texte)
    if (enveloppe.action !== "updater")
        return null
    const url = Valeurs.estBlanc(enveloppe.url) ? "" : String(enveloppe.url).trim()
    return { "url": /^https?:\/\//i.test(url) ? url : "" }
}

// The module part of a document key, which names its stream.
function moduleDe(keymodule) {
    return String(keymodule).split("|")[0]
}

// A document to share is one whose module contains "partage" as written, as the stream
// itself decides; only a saved file (a path) is handed on.
function estAPartager(keymodule, chemin) {
    return moduleDe(keymodule).indexOf("partage") >= 0 && !Valeurs.estBlanc(chemin)
}

// What to show for a document the stream refused: the server's own error when it sent an
// envelope, else its short text (held as any server text: short is not harmless), else a
// plain sentence.
function refusDe(texte) {
    const enveloppe = objetDe(texte)
    if (!Valeurs.estBlanc(enveloppe.erreur))
        return String(enveloppe.erreur)
    const brut = String(texte).trim()
    if (brut.length > 0 && brut.length < 500 && brut.indexOf("<") < 0)
        return borne(brut)
    return "Le serveur n'a pas envoyé le document demandé."
}

let fluxOuverts = 0

// Each reply streams under its own identity, so two prints of one module at once stay apart.
function nouveauFlux() {
    fluxOuverts += 1
    return "flux-" + fluxOuverts + "-" + Date.now()
}

function liberer(backend, reply, corps) {
    if (corps)
        backend.deleteUrlQuery(corps)
    backend.deleteNetworkReply(reply)
}

// Reads a chunked list reply into `table` (may be null) and the callbacks.
function lireListe(ctx, reply, action_, table, atReadyRead, atFinished, urlQuery) {
    const backend = ctx.backend
    const lecteur = lecteurDeListe()
    reply.readyRead.connect(function() {
        if (backend.noNetworkError(reply))
            lecteur.lire(reply)
    })
    reply.finished.connect(function() {
        ctx.arreter()
        if (!backend.noNetworkError(reply)) {
            ctx.setMessage(echecDe(backend, reply, [lecteur.octets()]).texte, "Erreur")
            lecteur.morceaux()
            liberer(backend, reply, urlQuery)
            return
        }
        lecteur.lire(reply)
        const lecture = morceauxDuLecteur(lecteur, action_)
        try {
            for (const enveloppe of lecture.conformes) {
                const lignes = lignesDe(enveloppe)
                if (table && lignes)
                    table.view.loadFetchMore(lignes)
                if (typeof atReadyRead === "function")
                    atReadyRead(enveloppe)
            }
            if (lecture.illisibles > 0)
                console.log("datasFromServer", action_, ":", lecture.illisibles, "morceau(x) illisible(s)")
            if (lecture.erreurs.length > 0)
                ctx.setMessage(lecture.erreurs.join("<br>"), "Erreur")
            if (typeof atFinished === "function")
                atFinished()
        } finally {
            liberer(backend, reply, urlQuery)
        }
    })
}

// Streams a document reply into the PDF stream under `keymodule`.
function lireDocument(ctx, reply, keymodule, atFinished, corps) {
    const backend = ctx.backend
    const flux = nouveauFlux()
    reply.readyRead.connect(function() {
        if (backend.noNetworkError(reply))
            backend.pdfFromServer(backend.readAllNetwork(reply), keymodule, false, flux)
    })
    reply.finished.connect(function() {
        ctx.arreter()
        try {
            if (!backend.noNetworkError(reply)) {
                backend.abortPdfStream(keymodule, flux)
                ctx.setMessage(echecDe(backend, reply, []).texte, "Erreur")
                return
            }
            const resultat = backend.pdfFromServer(backend.readAllNetwork(reply), keymodule, true, flux)
            if (resultat.length > 2 && !Valeurs.estBlanc(resultat[2]))
                ctx.setMessage(resultat[0] ? String(resultat[2]) : refusDe(resultat[2]),
                               resultat.length > 3 ? String(resultat[3]) : "Erreur")
            else if (estAPartager(keymodule, resultat[1]))
                ctx.partager(String(resultat[1]))
            if (typeof atFinished === "function")
                atFinished()
        } finally {
            liberer(backend, reply, corps)
        }
    })
}

// Whether a reachability test says the server answers.
function serveurRepond(backend, reply) {
    return backend.noNetworkError(reply) && !Valeurs.estBlanc(texteDe([backend.readAllNetwork(reply)]))
}

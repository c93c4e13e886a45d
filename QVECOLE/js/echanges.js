.pragma library

.import "lectures.js" as Lectures
.import "valeurs.js" as Valeurs

// How the work-area pages ask the server: one call sends a request and hands the page what
// came back. Everything every request needs is done here once: the busy indicator, the
// release of the query, body and reply, the error shown, the reply to a replaced request
// dropped, the button held while the request is out.
//
// The page's side is a state object made by `etatPage()` and kept by the page (Echangeur.qml
// does that); the window's side is a context:
//   { backend, setMessage(text, title), attente (the busy indicator, or null) }
// Handlers run in this library, not in the page, so a reply that arrives after the page was
// closed finds nothing of the page to touch.
//
// A request:
//   endpoint     "lstClasses", "enrEDT/:classe": posted to "quorvin/" + endpoint
//   champs       [[name, value], ...]: a URL-encoded body, in this order
//   parties      [[name, value, isFile], ...]: a multipart body instead (file values as
//                backend.addHttpPart takes them)
//   action       the success word (default: the endpoint up to its first "/")
//   cle          requests of one key replace each other: only the latest one's reply is used
//                (default: the endpoint)
//   liste        true: a chunked list ("_0FIN0_" pieces), rows appended to `table`
//   table        a MyTable_v3 (or anything with view.loadFetchMore(rows)) for a list
//   bouton       an item, or a list of items, disabled while the request is out
//   attente      false: the busy indicator is left alone (the button stays held meanwhile)
//   info         true: a success shows the envelope's `message` titled "Info"
//   brut         true: the body is no envelope (a workbook, a text): quandSucces gets the
//                whole body's bytes (an ArrayBuffer) once the transfer succeeded
//   capture      any value: it travels to the handlers (the record the request was about)
//   quandSucces(enveloppe, capture)   a single envelope with the success word
//   quandSuccesToujours(enveloppe, capture)  the same, first, and even once the page is gone:
//                                     a save the server made still counts. It must not touch
//                                     the page (a library function, given what it needs in capture)
//   quandMorceau(enveloppe, capture)  each list piece with the success word, in order
//   quandFin(ok, capture)             last, whatever the outcome (not for a dropped reply)
//   quandErreur(texte, capture, transport, genre)  the page shows the error itself (`transport`
//                                     true when the transfer failed, false for a refusal or an
//                                     unreadable reply; `genre` the network layer's word for a
//                                     failed transfer, see Lectures.echecDe); without it the
//                                     window's message box does, titled "Erreur"
//   recharger(capture)                after a write whose outcome is unknown (the connection
//                                     closed or was interrupted once the request was out, an
//                                     HTTP 5xx without the server's envelope, a redirect): the
//                                     page reloads what it shows of that record, so that the
//                                     user sees whether it was recorded. Last, once quandErreur
//                                     and quandFin have run; it must leave what the user typed
//                                     in view and send no write.
//   quandEnvoye(reply, capture)       once the request is out (the handle is released with
//                                     the reply: keep it only until quandFin)
//
// `interrompre(ctx, etat, cle)` cancels that key's requests still out; each finishes at once as
// a transport failure, shown like any other (a write's outcome is then unknown).
//
// A write is sent once: the network layer never sends it again on its own, and a transfer
// that failed after it went out is told as an outcome unknown, never as a failure.

const endpointPrefix = "quorvin/"

// The page's side of its exchanges: the serial number of each key's latest request, the
// requests out per key, and whether the page is still there.
function etatPage() {
    return { "vivant": true, "numero": 0, "derniers": ({}), "enCours": ({}), "replies": ({}), "surChangement": null }
}

function actionDe(demande) {
    if (demande.action !== undefined && demande.action !== null)
        return Valeurs.texte(demande.action)
    return Valeurs.texte(demande.endpoint).split("/")[0]
}

function cleDe(demande) {
    return demande.cle === undefined || demande.cle === null ? Valeurs.texte(demande.endpoint) : Valeurs.texte(demande.cle)
}

function boutonsDe(demande) {
    const b = demande.bouton
    if (b === undefined || b === null)
        return []
    return Array.isArray(b) ? b.filter(x => x) : [b]
}

const texteIllisible = "Le serveur a envoyé une réponse illisible."

// What a single envelope says: { ok, enveloppe, erreur }.
function lireEnveloppe(corps, action_) {
    const enveloppe = Lectures.objetDe(corps)
    if (enveloppe.action === action_ && Valeurs.estBlanc(enveloppe.erreur))
        return { "ok": true, "enveloppe": enveloppe, "erreur": "" }
    if (!Valeurs.estBlanc(enveloppe.erreur))
        return { "ok": false, "enveloppe": enveloppe, "erreur": Valeurs.texte(enveloppe.erreur) }
    if (enveloppe.action === action_)
        return { "ok": true, "enveloppe": enveloppe, "erreur": "" }
    return { "ok": false, "enveloppe": enveloppe, "erreur": texteIllisible }
}

// What a chunked list says: the pieces with the success word, and the errors to show. The
// reply's reads were cut into pieces as they came (Lectures.lecteurDeListe), never joined.
function lireListe(lecteur, action_) {
    const lecture = Lectures.morceauxDuLecteur(lecteur, action_)
    const erreurs = lecture.erreurs.slice()
    if (lecture.conformes.length === 0 && erreurs.length === 0 && lecture.illisibles > 0)
        erreurs.push(texteIllisible)
    return { "morceaux": lecture.conformes, "erreurs": erreurs }
}

// Requests out per busy indicator: it stops with the last of them, not with the first reply.
const enAttente = new Map()

function attendre(indicateur, delta) {
    const n = Math.max(0, (enAttente.get(indicateur) || 0) + delta)
    if (n === 0)
        enAttente.delete(indicateur)
    else
        enAttente.set(indicateur, n)
    indicateur.running = n > 0
}

function changer(etat) {
    if (typeof etat.surChangement === "function")
        etat.surChangement()
}

// Marks a request as out: its key's serial, the buttons held, the busy indicator.
function commencer(ctx, etat, demande) {
    etat.numero += 1
    const cle = cleDe(demande)
    etat.derniers[cle] = etat.numero
    etat.enCours[cle] = (etat.enCours[cle] || 0) + 1
    const boutons = boutonsDe(demande)
    for (const b of boutons)
        b.enabled = false
    const attente = demande.attente !== false && ctx.attente ? ctx.attente : null
    if (attente)
        attendre(attente, 1)
    changer(etat)
    return { "cle": cle, "numero": etat.numero, "boutons": boutons, "attente": attente }
}

function terminer(ctx, etat, suivi) {
    etat.enCours[suivi.cle] = Math.max(0, (etat.enCours[suivi.cle] || 0) - 1)
    if (etat.vivant) {
        for (const b of suivi.boutons) {
            try {
                b.enabled = true
            } catch (e) {
                // The button went with a part of the page that was rebuilt meanwhile.
            }
        }
        changer(etat)
    }
    if (suivi.attente)
        attendre(suivi.attente, -1)
}

function appeler(fonction, ...args) {
    if (typeof fonction === "function")
        fonction(...args)
}

function montrerErreur(ctx, etat, demande, message, transport, genre) {
    if (etat.vivant && typeof demande.quandErreur === "function")
        demande.quandErreur(message, demande.capture, transport === true, genre === undefined ? "" : genre)
    else
        ctx.setMessage(message, "Erreur")
}

// Hands a finished reply's reads to the page as the request asked.
function traiter(ctx, etat, demande, recus, lecteur) {
    const action_ = actionDe(demande)
    if (demande.liste === true) {
        const lecture = lireListe(lecteur, action_)
        for (const enveloppe of lecture.morceaux) {
            const lignes = Lectures.lignesDe(enveloppe)
            if (demande.table && lignes)
                demande.table.view.loadFetchMore(lignes)
            appeler(demande.quandMorceau, enveloppe, demande.capture)
        }
        if (lecture.erreurs.length > 0)
            montrerErreur(ctx, etat, demande, lecture.erreurs.join("<br>"))
        appeler(demande.quandFin, lecture.erreurs.length === 0, demande.capture)
        return
    }
    const lecture = lireEnveloppe(Lectures.texteDe(recus), action_)
    if (lecture.ok) {
        appeler(demande.quandSuccesToujours, lecture.enveloppe, demande.capture)
        if (demande.info === true)
            ctx.setMessage(Valeurs.texte(lecture.enveloppe.message), "Info")
        appeler(demande.quandSucces, lecture.enveloppe, demande.capture)
    } else {
        montrerErreur(ctx, etat, demande, lecture.erreur)
    }
    appeler(demande.quandFin, lecture.ok, demande.capture)
}

// Follows a reply to its end. `corps` (a query or a multipart body) is released with it.
function suivre(ctx, etat, reply, demande, corps) {
    const backend = ctx.backend
    const suivi = commencer(ctx, etat, demande)
    // A list's reads go to its reader, which reads each piece once whole; others' are kept.
    const recus = []
    const lecteur = demande.liste === true && demande.brut !== true ? Lectures.lecteurDeListe() : null
    const recevoir = function() {
        if (lecteur)
            lecteur.lire(reply)
        else
            recus.push(backend.readAllNetwork(reply))
    }
    const dehors = etat.replies[suivi.cle] || (etat.replies[suivi.cle] = [])
    dehors.push(reply)
    reply.readyRead.connect(function() {
        if (backend.noNetworkError(reply))
            recevoir()
    })
    reply.finished.connect(function() {
        try {
            const position = dehors.indexOf(reply)
            if (position >= 0)
                dehors.splice(position, 1)
            terminer(ctx, etat, suivi)
            const actuel = etat.derniers[suivi.cle] === suivi.numero
            if (!actuel)
                return
            if (!backend.noNetworkError(reply)) {
                const echec = Lectures.echecDe(backend, reply, lecteur ? [lecteur.octets()] : recus)
                if (etat.vivant) {
                    montrerErreur(ctx, etat, demande, echec.texte, !echec.refus, echec.refus ? "" : echec.genre)
                    appeler(demande.quandFin, false, demande.capture)
                    if (!echec.refus && echec.genre === "outcomeUnknown")
                        appeler(demande.recharger, demande.capture)
                } else {
                    ctx.setMessage(echec.texte, "Erreur")
                }
                return
            }
            recevoir()
            if (demande.brut === true) {
                if (etat.vivant) {
                    appeler(demande.quandSucces, Lectures.octetsDe(recus), demande.capture)
                    appeler(demande.quandFin, true, demande.capture)
                }
                return
            }
            if (etat.vivant)
                traiter(ctx, etat, demande, recus, lecteur)
            else if (demande.liste !== true) {
                // The page is gone; a refusal of what it asked is still the user's to know.
                const lecture = lireEnveloppe(Lectures.texteDe(recus), actionDe(demande))
                if (!lecture.ok)
                    ctx.setMessage(lecture.erreur, "Erreur")
                else
                    appeler(demande.quandSuccesToujours, lecture.enveloppe, demande.capture)
            }
        } finally {
            recus.length = 0
            if (corps)
                backend.deleteUrlQuery(corps)
            backend.deleteNetworkReply(reply)
        }
    })
    if (typeof demande.quandEnvoye === "function")
        demande.quandEnvoye(reply, demande.capture)
    return suivi.numero
}

// Sends a request; returns its serial number.
function envoyer(ctx, etat, demande) {
    const backend = ctx.backend
    const chemin = endpointPrefix + Valeurs.texte(demande.endpoint)
    if (Array.isArray(demande.parties)) {
        const corps = backend.createHttpMultiPart()
        for (const partie of demande.parties)
            backend.addHttpPart(Valeurs.texte(partie[0]), partie[2] === true ? partie[1] : Valeurs.texte(partie[1]), partie[2] === true, corps)
        return suivre(ctx, etat, backend.requeteHTTP_v2(chemin, corps), demande, corps)
    }
    const query = backend.createUrlQuery()
    for (const champ of (demande.champs || []))
        backend.addQueryItem(Valeurs.texte(champ[0]), Valeurs.texte(champ[1]), query)
    return suivre(ctx, etat, backend.requeteHTTP(chemin, query), demande, query)
}

// Takes over a reply that another document sent (its query is the reply's child).
function lire(ctx, etat, reply, demande) {
    if (!reply)
        return 0
    return suivre(ctx, etat, reply, demande, null)
}

// The replies still to come for that key will be dropped.
function oublier(etat, cle) {
    etat.numero += 1
    etat.derniers[Valeurs.texte(cle)] = etat.numero
}

function occupe(etat, cle) {
    return (etat.enCours[Valeurs.texte(cle)] || 0) > 0
}

// Cancels the requests of that key still out; their handlers run at once with the failure.
function interrompre(ctx, etat, cle) {
    const dehors = (etat.replies[Valeurs.texte(cle)] || []).slice()
    for (const reply of dehors)
        ctx.backend.abort(reply)
    return dehors.length
}

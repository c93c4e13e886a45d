.pragma library

// What the main window does with the notification channel's messages and its unread counts.

// The frame a connection opens with: the current establishment's notices.
function abonnement(idEtablissement) {
    return { "action": "subscribe", "id": idEtablissement === undefined || idEtablissement === null
                 ? "" : String(idEtablissement) }
}

// The sender whose count a message raises, or "" when the message is not a new-message
// notice one can answer (no sender to acknowledge to).
function expediteurDe(msg) {
    if (msg === null || typeof msg !== "object" || msg.action !== "newMSG")
        return ""
    const expediteur = msg.expediteur
    if (expediteur === undefined || expediteur === null || String(expediteur).trim() === "")
        return ""
    return String(expediteur)
}

// A copy of the unread counts with one more for that sender; a copy, so that whoever
// binds to the map sees the change.
function avecUnDePlus(nonlus, expediteur) {
    const copie = Object.assign({}, nonlus)
    const avant = Number(copie[expediteur])
    copie[expediteur] = (Number.isFinite(avant) ? avant : 0) + 1
    return copie
}

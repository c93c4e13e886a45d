.pragma library

.import "session.js" as Session
.import "valeurs.js" as Valeurs

// The login page's rules: what the login request sends, what its answer means, and the
// growing lock-out after repeated refusals.

const actionConnexion = "seConnecter"
const refusesAvantAttente = 5 // the sixth refusal in a row locks
const pasAttente = 30 // seconds added by each lock-out of a series

// The code field's keyboard hints, Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText, written out:
// the first Qt enum looked up at run time builds the whole Qt namespace's table, a cost the
// login page would pay before it shows (single values are resolved when a document is
// compiled, combinations are not).
const indicesCode = 0x40000 | 0x40

const messageChampsVides = "Nom utilisateur ou mot de passe incorrecte !!!"
const messageServeurMuet = "Impossible de se connecter au serveur."
const messageReponseIllisible = "Le serveur a envoyé une réponse illisible. Veuillez réessayer."
const messageCompteAbsent = "Le serveur n'a pas envoyé le compte de l'utilisateur. Veuillez réessayer."

// A login is worth sending only with a user name and a password.
function peutSeConnecter(nom, motDePasse) {
    return !Valeurs.estBlanc(nom) && !Valeurs.estBlanc(motDePasse)
}

// The fields of the login request, in the order the server reads them. The code travels in
// capitals whatever was typed.
function champs(nom, motDePasse, code, storedb) {
    return [["username", Valeurs.texte(nom)], ["password", Valeurs.texte(motDePasse)],
            ["code_auth", Valeurs.texte(code).toUpperCase()], ["storedb", Valeurs.texte(storedb)]]
}

// What is kept for the next start: the code as typed, never the name or the password.
function donneesSauvees(code) {
    return JSON.stringify({ "dossier": Valeurs.texte(code) })
}

function codeSauve(donnees) {
    return Valeurs.estObjet(donnees) ? Valeurs.texte(donnees.dossier) : ""
}

// What the answer to a login means:
//   { issue: "accepte", user, page, index }  the session starts
//   { issue: "refuse", erreur }              the server refused: counts towards a lock-out
//   { issue: "illisible", erreur }           not an answer one can act on: shown, not counted
function issue(enveloppe) {
    const e = Valeurs.estObjet(enveloppe) ? enveloppe : {}
    if (e.action === actionConnexion) {
        if (!Valeurs.estObjet(e.message))
            return { "issue": "illisible", "erreur": messageCompteAbsent }
        const user = Session.utilisateur(e.message)
        const defaut = Session.pageParDefaut(user)
        return { "issue": "accepte", "user": user, "page": defaut.page, "index": defaut.index }
    }
    if (!Valeurs.estBlanc(e.erreur))
        return { "issue": "refuse", "erreur": Valeurs.texte(e.erreur) }
    return { "issue": "illisible", "erreur": messageReponseIllisible }
}

// The lock-out state, as the frame keeps it.
function etatInitial() {
    return { "echecs_de_cnx": 0, "attente_nbre": 0, "attente_apres_tentative": pasAttente }
}

// The state after one more refusal, and whether a lock-out begins with it; each lock-out of
// a series lasts 30 seconds longer than the one before.
function apresRefus(etat) {
    const echecs = Number(etat.echecs_de_cnx) + 1
    if (echecs <= refusesAvantAttente)
        return { "echecs_de_cnx": echecs, "attente_nbre": etat.attente_nbre,
                 "attente_apres_tentative": etat.attente_apres_tentative, "verrouiller": false }
    const nombre = Number(etat.attente_nbre) + 1
    return { "echecs_de_cnx": 0, "attente_nbre": nombre, "attente_apres_tentative": nombre * pasAttente,
             "verrouiller": true }
}

// The lock-out label after t seconds: seconds up to a minute, then minutes, hours and
// minutes, days.
function libelleAttente(t) {
    const s = Math.max(0, Math.floor(Number(t)))
    if (s > 86400)
        return Math.floor(s / 86400) + " jr"
    if (s > 3600)
        return Math.floor(s / 3600) + ":" + Math.floor((s % 3600) / 60) + " min"
    if (s > 60)
        return Math.floor(s / 60) + " min"
    return s + " s"
}

// Whether the lock-out is over at the tick that counts t.
function attenteFinie(t, longueur) {
    return Number(t) >= Number(longueur)
}

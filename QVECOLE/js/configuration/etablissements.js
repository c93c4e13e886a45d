.pragma library

.import "../valeurs.js" as Valeurs

// The establishment list: what the grid shows of the session's establishments, who may create
// one, the fields of its two requests and what their answers may change.

// The only account type offered "Nouveau". Hiding the button is a convenience: the server
// decides from the session whether an establishment may be created.
const superUtilisateur = "ADMINISTRATEUR**"

function peutCreer(typeCompte) {
    return typeCompte === superUtilisateur
}

// The grid's rows: what a cell shows and the id "Editer" asks for, as texts, in the session's
// order. The session's records stay as they are.
function lignesGrille(ecoles) {
    return (Array.isArray(ecoles) ? ecoles : []).filter(Valeurs.estObjet)
        .map(e => ({ "id": Valeurs.texte(e.id), "nom": Valeurs.texte(e.nom), "logo": Valeurs.texte(e.logo) }))
}

function champsGetEcole(idEcole, storedb) {
    return [["idEtablissement", Valeurs.texte(idEcole)], ["storedb", Valeurs.texte(storedb)]]
}

// The authentication code as the login sent it: the saved code in capitals.
function codeAuth(donnees) {
    return Valeurs.estObjet(donnees) ? Valeurs.texte(donnees.dossier).toUpperCase() : ""
}

function champsMaLstEcole(idUser, storedb, donnees) {
    return [["idUser", Valeurs.texte(idUser)], ["storedb", Valeurs.texte(storedb)], ["code_auth", codeAuth(donnees)]]
}

// Whether a getEcole answer holds an establishment to open: one with an identifier.
function ecoleAOuvrir(message) {
    return Valeurs.estObjet(message) && Valeurs.texte(message.id_etablissement).trim() !== ""
}

// The new establishment list of a maLstEcole answer, or null when its message is not a list.
function nouvellesEcoles(message) {
    return Array.isArray(message) ? message.filter(Valeurs.estObjet) : null
}

// A new session record holding the new list, so that whatever binds to the session follows.
function sessionAvecEcoles(appOptions, ecoles) {
    const session = Valeurs.estObjet(appOptions) ? appOptions : {}
    const user = Object.assign({}, Valeurs.estObjet(session.user) ? session.user : {}, { "ecoles": ecoles })
    return Object.assign({}, session, { "user": user })
}

const texteListeIllisible = "Le serveur n'a pas envoyé la liste des établissements."

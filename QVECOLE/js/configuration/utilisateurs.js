.pragma library

.import "../session.js" as Session

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// The accounts page: the rights of each account type (the grid, what a choice writes, the
// object saved for all types) and the login accounts (their rows with the password taken out,
// the form's fill, checks and save fields, the printed list).
//
// Passwords: a row of "quorvin/lstUsers" carries its account's password in `pwd`. The row a
// table gets has no `pwd` and shows "..." in the password column; the password goes aside,
// by account id, only to fill the form's masked field. Nothing here writes to the debug output.

// --- Account types and their rights ---

// The account types an account may be given, with the member their rights travel under.
const typesCompte = [
    ["ADMINISTRATEUR", "admin"],
    ["DIRECTION", "direction"],
    ["COMPTABILITE", "comptabilite"],
    ["EDUCATEUR", "educateur"],
    ["DIRECTEUR DES ETUDES", "direction_des_etudes"],
    ["ENSEIGNANT", "enseignant"],
    ["STANDARD", "standard"]
]

function estTypeCompte(label) {
    return typesCompte.some(t => t[0] === label)
}

// The choices of a right, and what each one writes into the right's entry.
const choixDroits = ["", "Lecture", "Lecture/Ecriture"]
const ecrits = {
    "": { "lecture": false, "ecriture": false, "check": false },
    "Lecture": { "lecture": true, "ecriture": false, "check": true },
    "Lecture/Ecriture": { "lecture": true, "ecriture": true, "check": true }
}

// A type's `privilleges` text as an object; anything that is not a JSON object reads as {}.
function objetPrivileges(privilleges) {
    try {
        const valeur = JSON.parse(Valeurs.texte(privilleges))
        return Valeurs.estObjet(valeur) ? valeur : ({})
    } catch (e) {
        return ({})
    }
}

// The type's own rights list (the member named by its key), or null when it has none.
function droitsDe(type) {
    if (!Valeurs.estObjet(type))
        return null
    const objet = objetPrivileges(type.privilleges)
    const cle = Valeurs.texte(type.key)
    if (!Object.prototype.hasOwnProperty.call(objet, cle) || !Array.isArray(objet[cle]))
        return null
    return objet[cle]
}

// The choice an entry shows. Only the boolean true grants: "true" or 1 do not.
function choixDe(entree) {
    const e = Valeurs.estObjet(entree) ? entree : {}
    if (e.lecture === true)
        return e.ecriture === true ? "Lecture/Ecriture" : "Lecture"
    return ""
}

// The number of grid rows: the entries of the first type's `admin` list.
function nombreLignesGrille(types) {
    if (!Array.isArray(types) || types.length === 0 || !Valeurs.estObjet(types[0]))
        return 0
    const admin = objetPrivileges(types[0].privilleges).admin
    return Array.isArray(admin) ? admin.length : 0
}

// The choices of the account form's "TYPE DE COMPTE": a blank first, then the labels of the
// received types that are account types, in received order.
function modeleTypes(types) {
    const modele = [""]
    for (const t of (Array.isArray(types) ? types : [])) {
        if (Valeurs.estObjet(t) && estTypeCompte(t.type))
            modele.push(t.type)
    }
    return modele
}

// The type list's rows, as texts.
function lignesTypes(types) {
    return (Array.isArray(types) ? types : []).filter(Valeurs.estObjet)
        .map(t => ({ "type": Valeurs.texte(t.type), "key": Valeurs.texte(t.key), "privilleges": Valeurs.texte(t.privilleges) }))
}

// A grid of `n` rows as a load leaves it: empty labels, blank choices, no input.
function grilleVide(n) {
    const lignes = []
    for (let i = 0; i < n; ++i)
        lignes.push({ "label": "", "choix": "", "actif": false })
    return lignes
}

// The type with entry i of its list set to `choix`: its `privilleges` text then holds only the
// member named by its key. null when the type has no such entry (nothing is written).
function avecChoix(type, i, choix) {
    const droits = droitsDe(type)
    if (droits === null || i < 0 || i >= droits.length || !Object.prototype.hasOwnProperty.call(ecrits, choix))
        return null
    const entree = Valeurs.estObjet(droits[i]) ? droits[i] : {}
    droits[i] = Object.assign({}, entree, ecrits[choix])
    const objet = {}
    objet[Valeurs.texte(type.key)] = droits
    return Object.assign({}, type, { "privilleges": JSON.stringify(objet) })
}

// Selecting a type, the grid showing `choixAffiches`: each row with an entry of the type's list
// shows its label and choice and takes input; rows beyond the list show an empty label and
// take none. A row whose choice changes writes the entry (as a change would); a row whose
// choice stays writes nothing. Returns { lignes, type } (the type as it is afterwards).
function selection(type, nombreLignes, choixAffiches) {
    const droits = droitsDe(type)
    const lignes = grilleVide(nombreLignes)
    let courant = type
    if (droits === null)
        return { "lignes": lignes, "type": courant }
    const affiches = Array.isArray(choixAffiches) ? choixAffiches : []
    for (let i = 0; i < nombreLignes && i < droits.length; ++i) {
        const entree = Valeurs.estObjet(droits[i]) ? droits[i] : {}
        const choix = choixDe(entree)
        lignes[i] = { "label": Valeurs.texte(entree.label), "choix": choix, "actif": true }
        if (choix !== Valeurs.texte(affiches[i])) {
            const ecrit = avecChoix(courant, i, choix)
            if (ecrit !== null)
                courant = ecrit
        }
    }
    return { "lignes": lignes, "type": courant }
}

// The rights of all types in one object: every member of every type in list order, then each
// type's own list on top, so that an old copy of a type's member held by a later type never
// replaces what that type holds; two types of one key give the later one's list.
function configuration(types) {
    const config = {}
    const liste = (Array.isArray(types) ? types : []).filter(Valeurs.estObjet)
    for (const t of liste)
        Object.assign(config, objetPrivileges(t.privilleges))
    for (const t of liste) {
        const objet = objetPrivileges(t.privilleges)
        const cle = Valeurs.texte(t.key)
        if (Object.prototype.hasOwnProperty.call(objet, cle))
            config[cle] = objet[cle]
    }
    return config
}

function champsCfgUsers(cadre) {
    return [["idEtablissement", Valeurs.texte(cadre.defaultEts)], ["storedb", Valeurs.texte(cadre.storedb)]]
}

function champsEnrTypeCompte(types, cadre) {
    return [["config", JSON.stringify(configuration(types))], ["idEtablissement", Valeurs.texte(cadre.defaultEts)],
            ["storedb", Valeurs.texte(cadre.storedb)]]
}

// --- Login accounts ---

const colonnes = [
    { "nom": "utilisateur", "texte": "UTILISATEUR", "min": 250, "max": 0.50, "order": false },
    { "nom": "login", "texte": "NOM UTILISATEUR", "min": 150, "max": 0.18, "order": false },
    { "nom": "pwd", "texte": "MOT DE PASSE", "min": 150, "max": 0.16, "order": false },
    { "nom": "type", "texte": "TYPE COMPTE", "min": 150, "max": 0.16, "order": false }
]

const masque = "..."

// The display cells of a row with "..." in the password column, whatever the server put there
// (a row with fewer cells gets empty ones up to it).
function colonnesMasquees(colonnesTexte) {
    const cellules = Valeurs.listeOuJson(colonnesTexte).map(c => Valeurs.estObjet(c) ? Object.assign({}, c) : { "colonne": Valeurs.texte(c) })
    while (cellules.length < 3)
        cellules.push({ "colonne": "" })
    cellules[2] = Object.assign({}, cellules[2], { "colonne": masque })
    return JSON.stringify(cellules)
}

// What a row of "quorvin/lstUsers" gives: the table's row (no password; lists as JSON text,
// which the table's rows can hold) and the password, set aside under the account's id.
function compteLu(ligne) {
    const l = Valeurs.estObjet(ligne) ? ligne : {}
    return {
        "ligne": {
            "id": Valeurs.texte(l.id), "nom": Valeurs.texte(l.nom), "login": Valeurs.texte(l.login), "typeCpte": Valeurs.texte(l.typeCpte),
            "pages": JSON.stringify(Valeurs.listeOuJson(l.pages)), "ecoles": JSON.stringify(Valeurs.listeOuJson(l.ecoles)),
            "colonnes": colonnesMasquees(l.colonnes)
        },
        "pwd": Valeurs.texte(l.pwd)
    }
}

// A piece's rows for the table, their passwords added to `secrets` (account id -> password).
function lignesComptes(lignes, secrets) {
    const table = []
    for (const ligne of (Array.isArray(lignes) ? lignes : [])) {
        const lu = compteLu(ligne)
        secrets[lu.ligne.id] = lu.pwd
        table.push(lu.ligne)
    }
    return table
}

// The employees a reply offers: their id and name, as texts.
function employes(message) {
    return (Array.isArray(message) ? message : []).filter(Valeurs.estObjet)
        .map(e => ({ "id": Valeurs.texte(e.id), "nom": Valeurs.texte(e.nom) }))
}

// The establishment rows of a reply; `check` is ticked only when it is the boolean true.
function etablissements(message) {
    return (Array.isArray(message) ? message : []).filter(Valeurs.estObjet)
        .map(e => ({ "id": Valeurs.texte(e.id), "nom": Valeurs.texte(e.nom), "check": e.check === true }))
}

// The establishment rows to tick for an account: the first row of each id it names.
function positionsEcoles(lignesEcoles, ecolesCompte) {
    const ids = (Array.isArray(lignesEcoles) ? lignesEcoles : []).map(e => Valeurs.texte(e.id))
    const positions = []
    for (const e of Valeurs.listeOuJson(ecolesCompte)) {
        if (!Valeurs.estObjet(e))
            continue
        const i = ids.indexOf(Valeurs.texte(e.id))
        if (i >= 0 && positions.indexOf(i) < 0)
            positions.push(i)
    }
    return positions
}

// The checks of "Appliquer", field by field (true: it fails).
function controles(saisie) {
    const s = Valeurs.estObjet(saisie) ? saisie : {}
    return {
        "nom": Valeurs.estBlanc(s.nom),
        "login": Valeurs.estBlanc(s.login),
        "pwd": Valeurs.estBlanc(s.pwd),
        "type": Valeurs.estBlanc(s.type)
    }
}

// True when no field fails the checks of "Appliquer".
function saisieComplete(echecs) {
    return !(echecs.nom || echecs.login || echecs.pwd || echecs.type)
}

const obligatoire = "Champs obligatoire"
const invalide = "Veuillez renseigner correctement les champs."

// `acces_aux_pages`: no page (the server gives pages by type), the ticked establishments, or
// the current one when none is ticked.
function accesAuxPages(idsCoches, etablissementCourant) {
    const ecoles = (Array.isArray(idsCoches) ? idsCoches : []).map(Valeurs.texte)
    return JSON.stringify({ "pages": [], "ecoles": ecoles.length > 0 ? ecoles : [Valeurs.texte(etablissementCourant)] })
}

function anneeScolaire(cadre) {
    return Session.anneeScolaire(cadre)
}

function idUtilisateur(cadre) {
    return Session.idUtilisateur(cadre)
}

// "quorvin/enrUser": login and password exactly as typed.
function champsEnrUser(saisie, cadre) {
    const s = Valeurs.estObjet(saisie) ? saisie : {}
    return [["id_utilisateur", Valeurs.texte(s.idEmploye)], ["nom", Valeurs.texte(s.nom)], ["fonction", ""],
            ["login", Valeurs.texte(s.login)], ["pwd", Valeurs.texte(s.pwd)], ["type_compte", Valeurs.texte(s.type)],
            ["acces_aux_pages", accesAuxPages(s.ecoles, cadre.defaultEts)],
            ["anneeScolaire", anneeScolaire(cadre)], ["storedb", Valeurs.texte(cadre.storedb)]]
}

function champsLstUsers(cadre) {
    return [["idEtablissement", Valeurs.texte(cadre.defaultEts)], ["storedb", Valeurs.texte(cadre.storedb)]]
}

function champsLstEmployes(cadre) {
    return [["anneeScolaire", anneeScolaire(cadre)], ["idEtablissement", Valeurs.texte(cadre.defaultEts)],
            ["storedb", Valeurs.texte(cadre.storedb)]]
}

function champsLstEtablissements(cadre) {
    return [["idUser", idUtilisateur(cadre)], ["storedb", Valeurs.texte(cadre.storedb)]]
}

function champsRmvUser(idCompte, cadre) {
    return [["idUser", Valeurs.texte(idCompte)], ["storedb", Valeurs.texte(cadre.storedb)]]
}

// --- The printed list ---

const titreImpression = "LISTE DES UTILISATEURS"

const styles = "body { font-size:12px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; font-size:10px; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

const entetesImpression = [["40%", "NOM ET PRENOM(S)"], ["20%", "NOM UTILISATEUR"], ["20%", "MOT DE PASSE"],
                           ["20%", "TYPE DE COMPTE"]]

const styleCellule = "border:1px solid black; border-collapse: collapse; padding: 3px; "

function cellule(valeur, centre) {
    return "<td valign=\"middle\"" + (centre ? " align=\"center\"" : "") + " style=\"" + styleCellule + "\">"
        + Impression.echapper(valeur) + "</td>"
}

// Every account given, in the order given; the password column reads "...".
function pageImprimee(ecole, comptes) {
    let lignes = "<tr>" + entetesImpression.map(c => "<td align=\"center\" valign=\"middle\" width=\"" + c[0] + "\">"
                                                + Impression.echapper(c[1]) + "</td>").join("") + "</tr>"
    for (const compte of (Array.isArray(comptes) ? comptes : [])) {
        const c = Valeurs.estObjet(compte) ? compte : {}
        lignes += "<tr>" + cellule(c.nom, false) + cellule(c.login, false) + cellule(masque, true)
            + cellule(c.typeCpte, true) + "</tr>"
    }
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styles + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2><center>" + titreImpression + "</center></h2><br>"
        + "<table width=\"100%\">" + lignes + "</table>"
        + "</body></html>"
}

function parametresImpression(urlimg) {
    return Impression.parametres("cfg_users", titreImpression, urlimg, {
        "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
    })
}

.pragma library

.import "valeurs.js" as Valeurs

// The session the frame holds: who is logged in, which establishment and school year are
// current, and the menu of work areas the account may open. Everything here reads the
// server's records without trusting them to be complete.

// The database every request names before an establishment is chosen.
const bdInitiale = "bd_quorvin"

// Menu glyphs by page label (icon font code points); a label without a glyph gives no item.
const glyphes = {
    "Personnel": "\uf0c0",
    "Comptabilité": "\uf53d",
    "Comptabilite": "\uf53d",
    "Elève": "\uf5da",
    "Stock": "\uf466",
    "Discussion": "\uf086",
    "Configuration": "\uf7d9",
    "Galérie": "\uf302",
    "Parent": "\uf302"
}

// The account's default page always has an item when the menu shows, so that a user who
// left it can come back; these are the glyphs of the default pages that have none above.
const glyphesParDefaut = {
    "Enseignant": "\uf51c",
    "Direction": "\uf19c",
    "Back Office": "\uf085"
}
const glypheParDefaut = "\uf015"

const separateurItem = " | "

// The user record as the frame keeps it: the seven keys of the login's answer, as texts and
// lists even where the server left one out.
function utilisateur(message) {
    const m = Valeurs.estObjet(message) ? message : {}
    return {
        "id": Valeurs.texte(m.id),
        "photo": Valeurs.texte(m.photo),
        "nom": Valeurs.texte(m.nom),
        "fonction": Valeurs.texte(m.fonction),
        "ecoles": Valeurs.liste(m.ecoles).filter(Valeurs.estObjet),
        "pages": Valeurs.liste(m.pages).filter(Valeurs.estObjet),
        "type_compte": Valeurs.texte(m.type_compte)
    }
}

function sessionVide() {
    return { "user": utilisateur({}) }
}

function positionParDefaut(pages) {
    return Valeurs.liste(pages).findIndex(p => Valeurs.estObjet(p) && p["default"] === true)
}

// The page opened after login and the menu index the login page announces with it: the
// first page marked default, and the position of its own item in the menu (it always has
// one); no default page gives "" and 0.
function pageParDefaut(user) {
    const pages = Valeurs.liste(user ? user.pages : undefined)
    const position = positionParDefaut(pages)
    if (position < 0)
        return { "page": "", "index": 0 }
    const avant = entreesMenu(pages.slice(0, position)).length
    return { "page": Valeurs.texte(pages[position].qml), "index": avant }
}

// One menu entry for a page, or null when its label has no glyph. A "Parent" entry names no
// document on purpose: the frame shows that the page is not available.
function entreeMenu(page) {
    if (!Valeurs.estObjet(page))
        return null
    const label = Valeurs.texte(page.label)
    if (!Object.prototype.hasOwnProperty.call(glyphes, label))
        return null
    const qml = label === "Parent" ? "--" + Valeurs.texte(page.qml) : Valeurs.texte(page.qml)
    return { "item_": glyphes[label] + separateurItem + label, "qml": qml }
}

// The item of the default page when its label has none of its own: the label with a glyph
// that fits it.
function entreeParDefaut(page) {
    const label = Valeurs.texte(page.label)
    const glyphe = Object.prototype.hasOwnProperty.call(glyphesParDefaut, label) ? glyphesParDefaut[label]
                                                                                : glypheParDefaut
    return { "item_": glyphe + separateurItem + label, "qml": Valeurs.texte(page.qml) }
}

// The menu's entries in the server's order: the pages with a glyph, and the default page.
function entreesMenu(pages) {
    const l = Valeurs.liste(pages)
    const defaut = positionParDefaut(l)
    return l.map((p, i) => {
        const e = entreeMenu(p)
        return e === null && i === defaut ? entreeParDefaut(p) : e
    }).filter(e => e !== null)
}

// The glyph and the title an item shows.
function glypheDe(item_) {
    const t = Valeurs.texte(item_)
    const i = t.indexOf(separateurItem)
    return i < 0 ? "" : t.substring(0, i)
}

function titreDe(item_) {
    const t = Valeurs.texte(item_)
    const i = t.indexOf(separateurItem)
    return i < 0 ? t : t.substring(i + separateurItem.length)
}

// The menu position of a document, so that the item of the page shown is the current one
// whatever pages without an item come before it; -1 when no item opens it.
function indexDuDocument(entrees, qml) {
    if (Valeurs.estBlanc(qml))
        return -1
    return Valeurs.liste(entrees).findIndex(e => Valeurs.estObjet(e) && e.qml === qml)
}

// The menu column is worth showing only when there is more than one page to choose.
function menuVisible(user) {
    return Valeurs.liste(user ? user.pages : undefined).length > 1
}

// The text that travels as storedb: the establishment's database description as the server
// wrote it.
function storedbDe(ecole) {
    if (!Valeurs.estObjet(ecole))
        return ""
    const bd = ecole.bd
    if (Valeurs.estObjet(bd) || Array.isArray(bd))
        return JSON.stringify(bd)
    return Valeurs.texte(bd)
}

// The frame's current-establishment properties for the establishment at that position, or
// null when there is none there. The database always comes with the establishment, so that
// no request pairs one establishment with another's database.
function etablissement(ecoles, index) {
    const e = Valeurs.liste(ecoles)[index]
    if (!Valeurs.estObjet(e))
        return null
    return {
        "defaultEts": Valeurs.texte(e.id),
        "defaultEtsName": Valeurs.texte(e.nom),
        "defaultEtsIndex": index,
        "defaultEtsLogo": Valeurs.texte(e.logo),
        "defaultEtsSignature": Valeurs.texte(e.signature),
        "storedb": storedbDe(e)
    }
}

// Where the current establishment went after the list changed: found again by its id, the
// first one when it is gone, -1 when the list is empty.
function indexParId(ecoles, id) {
    const l = Valeurs.liste(ecoles)
    if (l.length === 0)
        return -1
    const i = l.findIndex(e => Valeurs.estObjet(e) && !Valeurs.estBlanc(e.id) && Valeurs.texte(e.id) === Valeurs.texte(id))
    return i < 0 ? 0 : i
}

// The current school year of an establishment and the years its menu offers.
function anneeDe(ecole) {
    return Valeurs.estObjet(ecole) && Valeurs.estObjet(ecole.annescolaire) ? Valeurs.texte(ecole.annescolaire.id) : ""
}

function anneesDe(ecole) {
    return Valeurs.estObjet(ecole) ? Valeurs.liste(ecole.ascolairemenu).filter(Valeurs.estObjet) : []
}

// The establishment list with one establishment's school year replaced; a copy, so that
// whatever binds to the session sees the change.
function avecAnnee(ecoles, index, annee) {
    return Valeurs.liste(ecoles).map((e, i) => i === index && Valeurs.estObjet(e) ? Object.assign({}, e, { "annescolaire": annee }) : e)
}

// The document a page name stands for, inside the folder of the program's pages: a bare
// file name as the server's page list gives it, or the address of a page of that folder
// (what the loader reports, when a page is reloaded). Anything else, a path or an address
// elsewhere, gives null: the server names pages, it never hands the program code to run.
function documentDePage(nom, dossier) {
    let t = Valeurs.texte(nom)
    const base = Valeurs.texte(dossier)
    if (base !== "" && t.startsWith(base))
        t = t.substring(base.length)
    return /^[A-Za-z0-9_.\-]+\.qml$/.test(t) && !t.startsWith(".") ? t : null
}

// The current school year's id of the establishment shown by the frame `cadre`, empty when the
// session has none.
function anneeScolaire(cadre) {
    try {
        const a = cadre.appOptions.user.ecoles[cadre.defaultEtsIndex].annescolaire
        return a ? Valeurs.texte(a.id) : ""
    } catch (e) {
        return ""
    }
}

function idUtilisateur(cadre) {
    try {
        return Valeurs.texte(cadre.appOptions.user.id)
    } catch (e) {
        return ""
    }
}

.pragma library

// The configuration hub: its side menu of seven settings pages in a fixed order, what each
// entry shows in the title bar, the document it loads, and the width of the menu.

const separateur = " | "

// One entry per settings page. `composant` names the page's slot in the hub; `appel` says
// what the hub hands the page once it is made:
//   ""                 nothing (the establishment list fills itself from the session)
//   "ascCurrent"       ascCurrent()
//   "replyLstClasse"   replyLstClasse(ui_index.lstClasses(true), true)
//   "replyLstMatiere"  replyLstMatiere(ui_index.lstMatieres(load), load)
//   "toClasses"        its toClasses() signal leads to the classes entry
//   "cfgUsers"         cfgUsers()
//   "fraisDePaiement"  fraisDePaiement()
const entrees = [
    { "glyphe": "\uf549", "label": "Etablissement", "titre": "ETABLISSEMENTS", "composant": "etbsm",
      "document": "Etablissements.qml", "appel": "" },
    { "glyphe": "\uf133", "label": "Année scolaire", "titre": "ANNEE SCOLAIRE", "composant": "ansc",
      "document": "AnneeScolaire.qml", "appel": "ascCurrent" },
    { "glyphe": "\ue537", "label": "Classe", "titre": "CLASSES", "composant": "clss",
      "document": "Classes.qml", "appel": "replyLstClasse" },
    { "glyphe": "\uf02d", "label": "Matière", "titre": "MATIERES", "composant": "mtr",
      "document": "Matieres.qml", "appel": "replyLstMatiere" },
    { "glyphe": "\ue53d", "label": "Enseignant", "titre": "ENSEIGNANTS", "composant": "esg",
      "document": "Enseignants.qml", "appel": "toClasses" },
    { "glyphe": "\uf509", "label": "Utilisateurs", "titre": "UTILISATEURS", "composant": "cfg",
      "document": "CFG_Utilisateurs.qml", "appel": "cfgUsers" },
    { "glyphe": "\uf5a1", "label": "Tarif", "titre": "TARIF", "composant": "frais",
      "document": "FraisPaiement.qml", "appel": "fraisDePaiement" }
]

// Where the teacher page's "Classes & Matières" leads.
const indexClasses = 2

// Menu widths: open, and glyphs only. The menu is open while the hub is wider than `seuil`.
const largeurOuverte = 130
const maxWidthIco = 30
const seuil = 659

function entree(index) {
    return index >= 0 && index < entrees.length ? entrees[index] : null
}

// The menu's rows: one text per entry, glyph and label joined as the delegate splits them.
function modeleMenu() {
    return entrees.map(e => ({ "item_": e.glyphe + separateur + e.label }))
}

function glypheDe(item_) {
    const t = item_ === undefined || item_ === null ? "" : String(item_)
    const i = t.indexOf(separateur)
    return i < 0 ? "" : t.substring(0, i)
}

function labelDe(item_) {
    const t = item_ === undefined || item_ === null ? "" : String(item_)
    const i = t.indexOf(separateur)
    return i < 0 ? t : t.substring(i + separateur.length)
}

function titreDe(index) {
    const e = entree(index)
    return e ? e.titre : ""
}

function documentDe(index) {
    const e = entree(index)
    return e ? e.document : ""
}

function appelDe(index) {
    const e = entree(index)
    return e ? e.appel : ""
}

// The width the menu takes from the hub's width, as long as the bars were not used.
function largeurSuivie(largeurHub) {
    return largeurHub > seuil ? largeurOuverte : maxWidthIco
}

// The width after a click on the bars: an open menu closes; a closed one opens only where the
// hub is wide enough.
function largeurApresBarres(largeurMenu, largeurHub) {
    return largeurMenu > maxWidthIco ? maxWidthIco : largeurSuivie(largeurHub)
}

// Whether the subject page must ask for the establishments along with its list: when its
// establishment list holds no row (always, for a page just made).
function chargerEtablissements(modelEtablissements) {
    if (modelEtablissements === undefined || modelEtablissements === null)
        return true
    const n = Number(modelEtablissements.count !== undefined ? modelEtablissements.count : modelEtablissements.length)
    return !(n > 0)
}

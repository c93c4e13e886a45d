.pragma library

.import "../valeurs.js" as Valeurs

// The educator work area's rules, apart from its window: the menu and what each entry or a
// class choice does on each tab, the period labels a class puts on the marks tab's bar, the
// width of the left menu, and the fields of the area's requests.

// --- Menu and tabs ---

// Glyph and label of each entry, in menu order; two empty ones are spacers.
const ENTREES = [
    ["\uf067", "Nouveau"], ["\uf07c", "Dossier"], ["", ""], ["", ""],
    ["\uf02f", "Imprimer"], ["\uf5da", "Elève"], ["\uf518", "Bulletin"], ["\uf4fa", "Absence"],
    ["\uf073", "Programme"], ["\ue53d", "Enseignant"], ["\ue53d", "Notes"]
]

const TITRES = ["LISTE DES ELEVES", "BULLETIN", "ABSENCES", "EMPLOI DU TEMPS", "LISTE DES ENSEIGNANTS",
                "RELEVE DE NOTES"]

const ONGLET_ELEVES = 0
const ONGLET_BULLETIN = 1
const ONGLET_ABSENCES = 2
const ONGLET_PROGRAMME = 3
const ONGLET_ENSEIGNANTS = 4
const ONGLET_NOTES = 5

const MESSAGE_CLASSE = "Veuillez choisir la classe S.V.P."

// The rows of the menu's model: one role, `item_`, glyph + " | " + label.
function entreesMenu() {
    return ENTREES.map(e => ({ "item_": e[0] + " | " + e[1] }))
}

function glypheDe(item_) {
    return Valeurs.texte(item_).split(" | ")[0]
}

function libelleDe(item_) {
    const parties = Valeurs.texte(item_).split(" | ")
    return parties.length > 1 ? parties.slice(1).join(" | ") : ""
}

function estEspace(item_) {
    return libelleDe(item_) === ""
}

function indexEntree(libelle) {
    return ENTREES.findIndex(e => e[1] === libelle)
}

function titreOnglet(onglet) {
    return onglet >= 0 && onglet < TITRES.length ? TITRES[onglet] : ""
}

// Entries that act on one pupil: they fold away while a tab other than the pupils' is shown.
function entreeReductible(index) {
    return index >= 0 && index <= 3
}

// Element 0 of the class list, no index at all, or an option without `id` mean no class.
function classeChoisie(index, option) {
    return index > 0 && option !== undefined && option !== null && Valeurs.texte(option.id) !== ""
}

// What a menu entry does. `surligne` is the entry to highlight (-1 keeps the highlight),
// `onglet` the tab to show before anything else (-1 keeps it), `message` a text to show
// titled "Info", `etapes` the steps the page then runs, in order.
function planMenu(libelle, choisie) {
    const plan = { "surligne": indexEntree(libelle), "onglet": -1, "message": "", "etapes": [] }
    const sansClasse = () => {
        plan.surligne = indexEntree("Elève")
        plan.onglet = ONGLET_ELEVES
        plan.message = MESSAGE_CLASSE
        return plan
    }
    switch (libelle) {
    case "Nouveau":
        plan.etapes = ["nouveauDossier"]
        break
    case "Dossier":
        plan.etapes = ["dossierChoisi"]
        break
    case "Imprimer":
        plan.surligne = -1
        plan.etapes = ["imprimer"]
        break
    case "Elève":
        if (choisie)
            plan.etapes = ["eleves"]
        else
            plan.onglet = ONGLET_ELEVES
        break
    case "Bulletin":
        plan.onglet = ONGLET_BULLETIN
        break
    case "Absence":
        if (!choisie)
            return sansClasse()
        plan.etapes = ["periode"]
        break
    case "Programme":
        if (!choisie)
            return sansClasse()
        plan.etapes = ["edt", "enseignantsFormulaire", "matieres", "ongletProgramme"]
        break
    case "Enseignant":
        if (choisie)
            plan.etapes = ["enseignants"]
        break
    case "Notes":
        if (choisie)
            plan.etapes = ["ongletNotes", "matieresNotes"]
        break
    default:
        plan.surligne = -1
    }
    return plan
}

// What a class picked by the user loads, by the tab shown. Element 0 loads nothing.
function planClasse(onglet, choisie) {
    const rien = { "surligne": -1, "etapes": [] }
    if (!choisie)
        return rien
    switch (onglet) {
    case ONGLET_ELEVES:
        return { "surligne": indexEntree("Elève"), "etapes": ["eleves"] }
    case ONGLET_BULLETIN:
        return { "surligne": indexEntree("Bulletin"), "etapes": [] }
    case ONGLET_ABSENCES:
        return { "surligne": indexEntree("Absence"), "etapes": ["periode"] }
    case ONGLET_PROGRAMME:
        return { "surligne": indexEntree("Programme"),
                 "etapes": ["edt", "opts", "enseignantsFormulaire", "matieres"] }
    case ONGLET_ENSEIGNANTS:
        return { "surligne": indexEntree("Enseignant"), "etapes": ["enseignants"] }
    case ONGLET_NOTES:
        return { "surligne": indexEntree("Notes"), "etapes": ["matieresNotes"] }
    }
    return rien
}

// Nursery and primary classes have months and no subject choice on the marks tab.
function cycleAMois(cycle) {
    return cycle === "MATERNELLE" || cycle === "PRIMAIRE"
}

// --- Period labels ---

// The labels of a class's periods: the months for nursery and primary (`mois`, a list of
// texts as the backend gives it), else the division of the school year. A year divided
// otherwise has no period a mark could belong to: no label.
function libellesPeriodes(cycle, periodeAnnee, mois) {
    if (cycleAMois(cycle))
        return mois && typeof mois.length === "number" ? Array.from(mois, m => Valeurs.texte(m)) : []
    if (periodeAnnee === "TRIMESTRE")
        return ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
    if (periodeAnnee === "SEMESTRE")
        return ["1er SEMESTRE", "2eme SEMESTRE"]
    return []
}

// What the class picker does to the period bar for a class of cycle `cycle`: nothing while
// the bar already holds that cycle's labels (its chosen period stays), else new labels.
function etapePeriodes(cycle, cycleBarre, periodeAnnee, mois) {
    const c = Valeurs.texte(cycle)
    if (c === Valeurs.texte(cycleBarre))
        return { "changer": false, "cycle": c, "model": null }
    return { "changer": true, "cycle": c, "model": libellesPeriodes(c, Valeurs.texte(periodeAnnee), mois) }
}

// --- Left menu width ---

const LARGEUR_OUVERTE = 105
const LARGEUR_FERMEE = 30
const LARGEUR_ZONE_MIN = 659

// Until the bars icon is first used (`fixee` < 0) the menu follows the page and the area's
// width; from then on it keeps what the bars set.
function largeurMenu(largeurZone, page, fixee) {
    if (fixee >= 0)
        return fixee
    return largeurZone > LARGEUR_ZONE_MIN && page === 0 ? LARGEUR_OUVERTE : LARGEUR_FERMEE
}

function largeurParBarres(largeurActuelle, largeurZone) {
    if (largeurActuelle > LARGEUR_FERMEE)
        return LARGEUR_FERMEE
    return largeurZone > LARGEUR_ZONE_MIN ? LARGEUR_OUVERTE : LARGEUR_FERMEE
}

// --- Replies ---

// The class list of a reply: its options in the server's order, or null when the reply holds
// no list at all.
function classesDe(message) {
    if (!Array.isArray(message))
        return null
    return message.filter(o => o !== null && typeof o === "object" && !Array.isArray(o))
}

function nombreDe(valeur) {
    if (valeur === undefined || valeur === null || Valeurs.texte(valeur).trim() === "")
        return null
    const n = Number(valeur)
    return Number.isFinite(n) ? n : null
}

// The counts by sex after a piece of the pupil list: the piece's own, each kept as it was
// when the piece has none.
function comptesApres(morceau, actuels) {
    const avant = actuels || { "garssons": 0, "filles": 0 }
    const g = nombreDe(morceau ? morceau.garssons : undefined)
    const f = nombreDe(morceau ? morceau.filles : undefined)
    return { "garssons": g === null ? avant.garssons : g, "filles": f === null ? avant.filles : f }
}

// --- Request fields, in the order the server reads them ---
// `ctx` is the frame's context: { E: establishment, A: school year, U: user, S: storedb }.

function champsClasses(ctx) {
    return [["idEtablissement", ctx.E], ["anneeScolaire", ctx.A], ["storedb", ctx.S]]
}

function champsOPTs(idClasse, ctx) {
    return [["idClasse", Valeurs.texte(idClasse)], ["idEtablissement", ctx.E], ["anneeScolaire", ctx.A], ["storedb", ctx.S]]
}

// The pupil list's parameters, keys in this order.
function parametresEleves(idclasse, classe) {
    return { "idclasse": Valeurs.texte(idclasse), "classe": Valeurs.texte(classe), "filtre": {} }
}

function champsEleves(vParams, ctx) {
    const p = vParams || {}
    const params = { "idclasse": Valeurs.texte(p.idclasse), "classe": Valeurs.texte(p.classe),
                     "filtre": p.filtre !== undefined && p.filtre !== null ? p.filtre : {} }
    return [["params", JSON.stringify(params)], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
            ["storedb", ctx.S]]
}

function champsSuppression(idEleve, ctx) {
    return [["id_eleve", Valeurs.texte(idEleve)], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

// A period travels as "start - end", or empty when either end is missing.
function periodeDe(debut, fin) {
    const d = Valeurs.texte(debut)
    const f = Valeurs.texte(fin)
    return d === "" || f === "" ? "" : d + " - " + f
}

function champsAbsences(idClasse, classe, debut, fin, ctx) {
    return [["idClasse", Valeurs.texte(idClasse)], ["classe", Valeurs.texte(classe)], ["periode", periodeDe(debut, fin)],
            ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

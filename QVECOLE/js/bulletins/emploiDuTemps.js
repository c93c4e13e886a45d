.pragma library

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// A week's timetable apart from its views: the days and their slots as the views hold them,
// what a save and a deletion send, the checks of a slot's times, the subject list of the slot
// form, and the printed page. Whatever the server sends is read defensively: a week that is no
// object, a day that is no list or a slot that is no object gives empty days, never an error.

const JOURS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"]
const TITRES = ["LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"]
const COULEURS = ["teal", "plum", "olive", "beige", "darkseagreen", "mediumslateblue"]

// The five keys a slot is saved with.
const CLES_CRENEAU = ["heure", "enseignants", "idmatiere", "matiere", "salle"]

// Whether a week record holds anything at all: an object with at least one key.
function aDesCles(items) {
    return Valeurs.estObjet(items) && Object.keys(items).length > 0
}

// The teachers of a slot as the views keep them: JSON text. A list the server sent as a list
// is kept as its text, so that it goes back as the same list.
function texteEnseignants(valeur) {
    if (valeur === undefined || valeur === null)
        return "[]"
    if (typeof valeur === "object")
        return JSON.stringify(valeur)
    return Valeurs.texte(valeur)
}

// The teachers' text read back as a list; anything but a JSON list is no teacher.
function listeEnseignants(valeur) {
    if (Array.isArray(valeur))
        return valeur
    try {
        const l = JSON.parse(Valeurs.texte(valeur))
        return Array.isArray(l) ? l : []
    } catch (e) {
        return []
    }
}

// A slot as a view's list model holds it: the five keys as text, and the other plain values the
// server sent, as text too (kept while the slot is shown, never sent back; one type per role,
// as a list model wants). Null for what is no slot.
function creneauAffiche(creneau) {
    if (!Valeurs.estObjet(creneau))
        return null
    const c = {}
    for (const cle of Object.keys(creneau)) {
        const v = creneau[cle]
        if (CLES_CRENEAU.indexOf(cle) < 0 && (typeof v === "string" || typeof v === "number" || typeof v === "boolean"))
            c[cle] = Valeurs.texte(v)
    }
    c.heure = Valeurs.texte(creneau.heure)
    c.matiere = Valeurs.texte(creneau.matiere)
    c.salle = Valeurs.texte(creneau.salle)
    c.idmatiere = Valeurs.texte(creneau.idmatiere)
    c.enseignants = texteEnseignants(creneau.enseignants)
    return c
}

// The slots of one day of a week record, in its order; a missing day or one that is no list
// is an empty day.
function creneauxDuJour(items, jour) {
    if (!Valeurs.estObjet(items) || !Array.isArray(items[jour]))
        return []
    return items[jour].map(creneauAffiche).filter(c => c !== null)
}

// The six days of a week record, in column order.
function semaine(items) {
    return JOURS.map(j => creneauxDuJour(items, j))
}

// The rows of a list model (or of a list) as plain objects.
function lignes(modele) {
    if (!modele)
        return []
    if (Array.isArray(modele))
        return modele
    const l = []
    for (let i = 0; i < modele.count; ++i)
        l.push(modele.get(i))
    return l
}

// The week to save: each day's slots reduced to the five keys, the teachers as a list.
function objetSemaine(jours) {
    const o = {}
    JOURS.forEach((j, i) => {
        o[j] = lignes(jours[i]).map(c => ({
            "heure": Valeurs.texte(c.heure),
            "enseignants": listeEnseignants(c.enseignants),
            "idmatiere": Valeurs.texte(c.idmatiere),
            "matiere": Valeurs.texte(c.matiere),
            "salle": Valeurs.texte(c.salle)
        }))
    })
    return o
}

// The owner's field: a class for the kind "classe", a teacher for any other kind.
function champProprietaire(info) {
    return Valeurs.texte(info) === "classe" ? "idclasse" : "idesg"
}

// `ctx` is the frame's context: { E: establishment, A: school year, U: user, S: storedb }.
function partiesEnregistrement(info, idObject, jours, ctx) {
    return [[champProprietaire(info), Valeurs.texte(idObject), false],
            ["emploi_du_temps", JSON.stringify(objetSemaine(jours)), false],
            ["idEtablissement", ctx.E, false],
            ["storedb", ctx.S, false]]
}

function champsSuppression(info, idObject, ctx) {
    return [[champProprietaire(info), Valeurs.texte(idObject)], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

// The current slot of a day once the slot at `retire` has gone and `reste` slots remain: it
// follows its slot; when it was the one removed, the slot taking its place, -1 when none.
function selectionApresRetrait(selection, retire, reste) {
    if (selection < 0)
        return -1
    if (retire < selection)
        return selection - 1
    if (retire > selection)
        return selection
    return Math.min(selection, reste - 1)
}

// --- Slot form ---

const RE_HEURE = /^([01][0-9]|2[0-3]):[0-5][0-9]$/

function minutes(heure) {
    const p = heure.split(":")
    return Number(p[0]) * 60 + Number(p[1])
}

// What the slot form says of a time range: "" when it is good, else the indication to show.
function erreurHoraire(horaire) {
    const t = Valeurs.texte(horaire)
    if (t.trim() === "")
        return "Champs obligatoire"
    const parties = t.split("-")
    const debut = Valeurs.texte(parties[0]).trim()
    const fin = Valeurs.texte(parties[1]).trim()
    if (parties.length !== 2 || !RE_HEURE.test(debut) || !RE_HEURE.test(fin) || minutes(debut) > minutes(fin))
        return "Horraire incorrecte"
    return ""
}

const ENTREE_VIDE = { "idMatiere": "", "matiere": "", "enseignants": "[]" }
const PAUSES = [{ "idMatiere": "PAUSE", "matiere": "- PAUSE -", "enseignants": "[]" },
                { "idMatiere": "PAUSE", "matiere": "- RECREATION -", "enseignants": "[]" }]

function entreeMatiere(e) {
    return { "idMatiere": Valeurs.texte(e.idMatiere), "matiere": Valeurs.texte(e.matiere), "enseignants": texteEnseignants(e.enseignants) }
}

// The subject choices of the slot form: the blank entry first (in place of the server's first
// entry when that one is itself blank), the class's subjects, then the two breaks.
function listeMatieres(message) {
    const serveur = Array.isArray(message) ? message.filter(Valeurs.estObjet).map(entreeMatiere) : []
    if (serveur.length > 0 && serveur[0].idMatiere === "")
        serveur.shift()
    return [Object.assign({}, ENTREE_VIDE)].concat(serveur, PAUSES.map(p => Object.assign({}, p)))
}

// The slot the form makes from its times, its subject entry and its room.
function creneauDe(horaire, entree, salle) {
    const e = Valeurs.estObjet(entree) ? entree : ENTREE_VIDE
    return { "heure": Valeurs.texte(horaire), "enseignants": texteEnseignants(e.enseignants), "idmatiere": Valeurs.texte(e.idMatiere),
             "matiere": Valeurs.texte(e.matiere), "salle": Valeurs.texte(salle) }
}

// --- Requests of the timetable editor ---

function champsEDT(idClasse, ctx) {
    return [["params", Valeurs.texte(idClasse)], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

// A teacher's week asked by the educator: the teacher's id twice (`typeuser` too).
function champsEDT2(idEnseignant, ctx) {
    return [["params", Valeurs.texte(idEnseignant)], ["idEtablissement", ctx.E], ["storedb", ctx.S],
            ["typeuser", Valeurs.texte(idEnseignant)], ["anneeScolaire", ctx.A]]
}

function champsMatieres(idClasse, cycle, ctx) {
    return [["idClasse", Valeurs.texte(idClasse)], ["cycle", Valeurs.texte(cycle)], ["anneeScolaire", ctx.A],
            ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

function champsEnseignants(idClasse, form, ctx) {
    return [["idClasse", Valeurs.texte(idClasse)], ["form", Valeurs.texte(form)], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
            ["etat", Valeurs.texte(idClasse) !== "" ? "ACTIF" : ""], ["idUser", ctx.U], ["storedb", ctx.S]]
}

// --- Print ---

// The print key: the prefix followed by the title with every blank taken out.
function cleImpression(prefixe, ti) {
    return prefixe + Valeurs.texte(ti).replace(/\s+/g, "")
}

function titreImpression(ti) {
    return "EMPLOI DU TEMPS " + Valeurs.texte(ti)
}

const STYLE = "body { font-size:9px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

// Times with each "-" as a line break, escaped.
function heureEnLignes(heure) {
    return Valeurs.texte(heure).split("-").map(Impression.echapper).join("<br>")
}

function celluleJour(creneaux) {
    const l = lignes(creneaux)
    if (l.length === 0)
        return "<td></td>"
    return "<td><table class=\"sansbordure\" style=\"width:100%;\" border=\"0\">"
        + l.map(c => "<tr><td style=\"font-size:11px; padding:2px;\" align=\"center\">" + heureEnLignes(c.heure) + "</td>"
                + "<td style=\"font-size:11px;\" width=\"100%\">" + Impression.echapper(c.matiere) + "<br><small>"
                + Impression.echapper(c.salle) + "</small></td></tr>").join("")
        + "</table></td>"
}

// The printed week: the establishment's header, the title, one column per day.
function pageImpression(ecole, titre, jours) {
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style>" + STYLE + "</style></head><body>"
        + Impression.entete(ecole)
        + "<h2 style=\"text-align:center;\">" + Impression.echapper(titre) + "</h2>"
        + "<table style=\"width:100%;\"><tr>"
        + TITRES.map(t => "<th class=\"myTH\" style=\"width:16%;text-align:center;background:#dcdcdc;\">" + t + "</th>").join("")
        + "</tr>"
        + JOURS.map((j, i) => celluleJour(jours[i])).join("")
        + "</table></body></html>"
}

function parametresImpression(cle, titre, urlimg) {
    return Impression.parametres(cle, titre, urlimg, { "format": "Pdf", "orientation": "Landscape", "w": 1100, "h": 793,
                                                        "pageSize": "A4", "margins": [6, 6, 6, 6] })
}

// --- Display ---

// A slot as the views draw it: times on two lines, the subject over the room in small type,
// and under them a rule when `regle` (the desktop grid). No space between the cells: a subject
// wrapped on two lines still fits the grid's 60-pixel slot.
function htmlCreneau(heure, matiere, salle, regle) {
    return "<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"100\" align=\"center\">" + heureEnLignes(heure) + "</td>"
        + "<td>" + Impression.echapper(matiere) + "<br><small>" + Impression.echapper(salle) + "</small></td></tr>"
        + (regle ? "<tr><td colspan=\"2\" align=\"center\"><hr width=\"90%\"></td></tr>" : "")
        + "</table>"
}

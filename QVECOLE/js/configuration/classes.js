.pragma library

.import "../impression.js" as Impression
.import "../valeurs.js" as Valeurs

// The classes page and its drawer, without a window: the checks of a class, the bodies of
// its save and deletion, the reading of the list replies, the drawer's working maps and what
// "Appliquer" writes, and the printed list.

// --- Cycles and levels ---

// The cycle boxes: an empty choice first, then the four cycles.
const cycles = ["", "MATERNELLE", "PRIMAIRE", "SECONDAIRE", "SUPERIEUR"]

// The table's column captions, each with its column's width less the pixel between columns.
function entetes(largeurs) {
    const titres = ["NIVEAU", "NUMERO", "CYCLE", "CAPACITE", "ACTIONS"]
    return titres.map((texte, i) => ({ "texte": texte, "largeur": largeurs[i] - (i < titres.length - 1 ? 1 : 0) }))
}

function estPrimaire(cycle) {
    return cycle === "MATERNELLE" || cycle === "PRIMAIRE"
}

function estSecondaire(cycle) {
    return cycle === "SECONDAIRE" || cycle === "SUPERIEUR"
}

// The text a cycle box shows for a class: its cycle when it is one of the choices, else none.
function texteCycle(cycle) {
    const c = Valeurs.texte(cycle)
    return cycles.indexOf(c) >= 0 ? c : ""
}

// The levels the boxes and the filter offer: `nivOnly` behind one empty choice, so that "all
// classes" stays choosable and an emptied entry row shows no level.
function choixNiveaux(nivOnly) {
    const choix = []
    for (const n of Valeurs.liste(nivOnly)) {
        if (n !== null && typeof n === "object")
            choix.push({ "niveau": Valeurs.texte(n.niveau) })
    }
    if (choix.length === 0 || choix[0].niveau !== "")
        choix.unshift({ "niveau": "" })
    return choix
}

function indexNiveau(niveau, choix) {
    const n = Valeurs.texte(niveau)
    return Valeurs.liste(choix).findIndex(c => c.niveau === n)
}

// The text a level box shows for a class: its level when the list has it, else none.
function texteNiveau(niveau, choix) {
    return indexNiveau(niveau, choix) >= 0 ? Valeurs.texte(niveau) : ""
}

// --- Replies ---

// What a class list reply holds, whatever is missing: { classes, ets, nivOnly }.
function lireListe(enveloppe, load) {
    const e = enveloppe && typeof enveloppe === "object" ? enveloppe : {}
    const message = e.message
    let classes = []
    let ets = []
    if (load === true) {
        if (message && typeof message === "object" && !Array.isArray(message)) {
            classes = Valeurs.liste(message.classes)
            ets = Valeurs.liste(message.ets)
        }
    } else {
        classes = Valeurs.liste(message)
    }
    return {
        "classes": classes.filter(c => c !== null && typeof c === "object").map(ligneClasse),
        "ets": ets.filter(x => x !== null && typeof x === "object").map(ligneEtablissement),
        "nivOnly": choixNiveaux(e.nivOnly)
    }
}

// The class's subjects and teachers as the row keeps them: the server's JSON text; a value
// that came as an object is written as JSON text.
function texteMatiEnsg(valeur) {
    if (valeur === undefined || valeur === null)
        return JSON.stringify(matiEnsgVide())
    if (typeof valeur === "object")
        return JSON.stringify(valeur)
    return String(valeur)
}

function matiEnsgVide() {
    return { "matieres": [], "enseignants": [] }
}

// The two lists of a class's `matiEnsg` (text or object); a text that is not JSON gives
// empty lists (and goes back to the server as received unless the drawer writes a new one).
function listesMatiEnsg(valeur) {
    let v = valeur
    if (typeof v === "string") {
        try {
            v = JSON.parse(v)
        } catch (e) {
            v = null
        }
    }
    if (!v || typeof v !== "object" || Array.isArray(v))
        return matiEnsgVide()
    return { "matieres": Valeurs.liste(v.matieres).filter(x => x && typeof x === "object"),
             "enseignants": Valeurs.liste(v.enseignants).filter(x => x && typeof x === "object") }
}

// A class as a table row: every field as text, plus the row's own state.
function ligneClasse(c) {
    return {
        "idClasse": Valeurs.texte(c.idClasse), "niveau": Valeurs.texte(c.niveau), "numero": Valeurs.texte(c.numero),
        "cycle": Valeurs.texte(c.cycle), "capacite": Valeurs.texte(c.capacite), "idEtablissement": Valeurs.texte(c.idEtablissement),
        "nomEtablissement": Valeurs.texte(c.nomEtablissement), "matiEnsg": texteMatiEnsg(c.matiEnsg),
        "edition": false, "ok_niveau": true, "ok_numero": true, "ok_cycle": true
    }
}

function ligneEtablissement(e) {
    return { "id": Valeurs.texte(e.id), "nom": Valeurs.texte(e.nom), "logo": Valeurs.texte(e.logo), "check": false }
}

// A teacher as the drawer's list keeps it. Every opening of the drawer reads all the school's
// teachers, so the fields are read here by the rules of `texte` and `vrai` written out (text as
// it is, "" for nothing, anything else as text; a cycle or "pp": true or "true"): a call from
// here to a function of a library costs this engine more than the reading itself.
function ligneEnseignant(e) {
    const id = e.idEnseignant, nom = e.nom, prenoms = e.prenoms, statut = e.statut, libelle = e.libelle
    const l = {
        "idEnseignant": typeof id === "string" ? id : id == null ? "" : String(id),
        "nom": typeof nom === "string" ? nom : nom == null ? "" : String(nom),
        "prenoms": typeof prenoms === "string" ? prenoms : prenoms == null ? "" : String(prenoms),
        "statut": typeof statut === "string" ? statut : statut == null ? "" : String(statut),
        "maternelle": e.maternelle === true || e.maternelle === "true",
        "primaire": e.primaire === true || e.primaire === "true",
        "secondaire": e.secondaire === true || e.secondaire === "true",
        "superieur": e.superieur === true || e.superieur === "true",
        "pp": e.pp === true || e.pp === "true", "check": false, "libelle": ""
    }
    const propre = typeof libelle === "string" ? libelle : libelle == null ? "" : String(libelle)
    l.libelle = propre.trim() === "" ? (l.nom + " " + l.prenoms).trim() : propre
    return l
}

// Whether two lists of teacher rows (as `ligneEnseignant` makes them) hold the same teachers,
// field by field and in the same order.
function memesEnseignants(avant, apres) {
    if (!Array.isArray(avant) || !Array.isArray(apres) || avant.length !== apres.length)
        return false
    for (let i = 0; i < apres.length; ++i) {
        const a = avant[i], b = apres[i]
        if (a === b)
            continue
        if (!a || !b || a.idEnseignant !== b.idEnseignant || a.nom !== b.nom || a.prenoms !== b.prenoms
                || a.statut !== b.statut || a.libelle !== b.libelle || a.maternelle !== b.maternelle
                || a.primaire !== b.primaire || a.secondaire !== b.secondaire || a.superieur !== b.superieur
                || a.pp !== b.pp || a.check !== b.check)
            return false
    }
    return true
}

function lireEnseignants(enveloppe) {
    const e = enveloppe && typeof enveloppe === "object" ? enveloppe : {}
    return Valeurs.liste(e.listESG).filter(x => x !== null && typeof x === "object").map(ligneEnseignant)
}

// A subject as the drawer's list keeps it; `coef` keeps the form the server gave. Its text
// fields are read as `ligneEnseignant` reads its own, for the same reason.
function ligneMatiere(m) {
    const id = m.idMatiere, nom = m.nom
    return { "idMatiere": typeof id === "string" ? id : id == null ? "" : String(id),
             "nom": typeof nom === "string" ? nom : nom == null ? "" : String(nom),
             "coef": m.coef === undefined || m.coef === null ? "" : m.coef, "check": false, "index_": 0 }
}

// A subject row as the drawer's list model holds it. That model has fixed roles, each of one
// type (a model whose roles may change type builds every row's roles one by one, far too slowly
// for a list of subjects): the coefficient is held as text, with whether it came as a number,
// so that it is sent back in the form it came in (see coefDeLigne).
// Every field is read here as in `ligneMatiere`, the coefficient as `roleCoef` reads it.
function ligneModeleMatiere(m) {
    const id = m.idMatiere, nom = m.nom, coef = m.coef
    return { "idMatiere": typeof id === "string" ? id : id == null ? "" : String(id),
             "nom": typeof nom === "string" ? nom : nom == null ? "" : String(nom),
             "coef": typeof coef === "string" ? coef : coef == null ? "" : String(coef), "coefNombre": typeof coef === "number",
             "check": m.check === true, "index_": typeof m.index_ === "number" ? m.index_ : 0 }
}

// The two roles of a coefficient in the form it came in: "4", "" or the number 4.
function roleCoef(coef) {
    return { "coef": coef === undefined || coef === null ? "" : Valeurs.texte(coef), "coefNombre": typeof coef === "number" }
}

// A model row's coefficient in the form it came in.
function coefDeLigne(ligne) {
    return ligne.coefNombre === true ? Number(ligne.coef) : Valeurs.texte(ligne.coef)
}

// The subjects of a reply; a row without an identifier cannot be recorded and is left out.
function lireMatieres(enveloppe) {
    const e = enveloppe && typeof enveloppe === "object" ? enveloppe : {}
    return Valeurs.liste(e.message).filter(x => x !== null && typeof x === "object" && !Valeurs.estBlanc(x.idMatiere)).map(ligneMatiere)
}

// The cycles a teacher teaches, in their order, joined by " - ".
function cyclesEnseignant(e) {
    const noms = [["maternelle", "MATERNELLE"], ["primaire", "PRIMAIRE"], ["secondaire", "SECONDAIRE"],
                  ["superieur", "SUPERIEUR"]]
    return noms.filter(n => e && Valeurs.vrai(e[n[0]])).map(n => n[1]).join(" - ")
}

// --- Checks and bodies ---

// Which of the three required cells are filled: { niveau, numero, cycle, valide }.
function verifier(niveau, numero, cycle) {
    const r = { "niveau": !Valeurs.estBlanc(niveau), "numero": !Valeurs.estBlanc(numero), "cycle": !Valeurs.estBlanc(cycle) }
    r.valide = r.niveau && r.numero && r.cycle
    return r
}

// Whether any cell of the entry row holds something (the entry buttons work only then).
function entreeRemplie(niveau, numero, cycle, capacite) {
    return !Valeurs.estBlanc(niveau) || !Valeurs.estBlanc(numero) || !Valeurs.estBlanc(cycle) || !Valeurs.estBlanc(capacite)
}

// The establishments a new class goes to: the chosen ones, else the current one.
function ecolesAjout(ecoles_, defaultEts) {
    const e = Valeurs.liste(ecoles_).slice()
    if (e.length === 0)
        e.push(Valeurs.texte(defaultEts))
    return e
}

// The parts of adding a class, in the order the server reads them.
function partiesAjout(entree, ecoles_, matiEnsg, ctx) {
    return [["niveau", Valeurs.texte(entree.niveau)], ["numero", Valeurs.texte(entree.numero)], ["cycle", Valeurs.texte(entree.cycle)],
            ["capacite", Valeurs.texte(entree.capacite)], ["idClasse", ""], ["ecoles", JSON.stringify(Valeurs.liste(ecoles_))],
            ["matiEnsg", texteMatiEnsg(matiEnsg)], ["anneeScolaire", Valeurs.texte(ctx.A)], ["storedb", Valeurs.texte(ctx.S)]]
}

// The parts of saving a class row: `matiEnsg` comes before `ecoles` here.
function partiesEnregistrement(ligne, choix, ctx) {
    return [["niveau", texteNiveau(ligne.niveau, choix)], ["numero", Valeurs.texte(ligne.numero)],
            ["cycle", texteCycle(ligne.cycle)], ["capacite", Valeurs.texte(ligne.capacite)],
            ["idClasse", Valeurs.texte(ligne.idClasse)], ["matiEnsg", texteMatiEnsg(ligne.matiEnsg)],
            ["ecoles", JSON.stringify([Valeurs.texte(ligne.idEtablissement)])], ["anneeScolaire", Valeurs.texte(ctx.A)],
            ["storedb", Valeurs.texte(ctx.S)]]
}

function champsSuppression(idClasse, idEtablissement, ctx) {
    return [["idEtablissement", JSON.stringify([Valeurs.texte(idEtablissement)])], ["idClasse", Valeurs.texte(idClasse)],
            ["anneeScolaire", Valeurs.texte(ctx.A)], ["storedb", Valeurs.texte(ctx.S)]]
}

// --- The drawer's maps: keyed by row, in tick order; a rewritten row keeps its place, a row
// ticked again after an untick goes last. A map is an array of { cle, valeur }. ---

function poser(carte, cle, valeur) {
    const i = carte.findIndex(p => p.cle === cle)
    if (i >= 0)
        carte[i].valeur = valeur
    else
        carte.push({ "cle": cle, "valeur": valeur })
}

function retirer(carte, cle) {
    const i = carte.findIndex(p => p.cle === cle)
    if (i >= 0)
        carte.splice(i, 1)
}

function contient(carte, cle) {
    return carte.findIndex(p => p.cle === cle) >= 0
}

function valeurDe(carte, cle) {
    const p = carte.find(x => x.cle === cle)
    return p ? p.valeur : undefined
}

function valeurs(carte) {
    return carte.map(p => p.valeur)
}

function cartesVides() {
    return { "ecoles": [], "matieresCoches": [], "ssuperieur": [], "enseignantsCoches": [] }
}

// A teacher's `pp` belongs to the teacher: every entry naming them takes the new flag.
function propagerPP(carte, idEsg, pp) {
    for (const p of carte) {
        if (p.valeur && p.valeur.idEsg === idEsg)
            p.valeur.pp = pp
    }
}

// A coefficient as typed: accepted only when the whole text is a number.
function coefValide(valeur) {
    const t = Valeurs.texte(valeur).trim()
    return t !== "" && /^[0-9]+([.,][0-9]+)?$/.test(t)
}

// The coefficient an entry takes when its teacher or `pp` changes: the whole number of the
// field's text, or the entry's previous one when the field holds none.
function coefDuChamp(texteChamp, precedent) {
    return coefValide(texteChamp) ? parseInt(Valeurs.texte(texteChamp).trim(), 10) : precedent
}

function entreeSecondaire(matiere, enseignant, coef) {
    const e = enseignant || {}
    return { "nom": Valeurs.texte(matiere.nom), "idMtr": Valeurs.texte(matiere.idMatiere), "idEsg": Valeurs.texte(e.idEnseignant),
             "coef": coef, "pp": e.pp === true }
}

function entreePrimaire(matiere, coef) {
    return { "idMtr": Valeurs.texte(matiere.idMatiere), "coef": coef }
}

// What "Appliquer" writes: { ecoles_ } on the page ECOLES, { matiEnsg } on the other pages,
// or null when nothing is written. `precedent` is the class's `matiEnsg` before.
function appliquer(page, curNiv, cartes, precedent) {
    const avant = listesMatiEnsg(precedent)
    if (page === 0)
        return { "ecoles_": valeurs(cartes.ecoles) }
    if (page === 1) {
        if (estSecondaire(curNiv))
            return { "matiEnsg": { "matieres": valeurs(cartes.ssuperieur), "enseignants": [] } }
        if (estPrimaire(curNiv))
            return { "matiEnsg": { "matieres": valeurs(cartes.matieresCoches), "enseignants": avant.enseignants } }
        return null
    }
    if (page === 2)
        return { "matiEnsg": { "matieres": avant.matieres, "enseignants": valeurs(cartes.enseignantsCoches) } }
    return null
}

// The first row of a list whose field equals the value; -1 for none.
function indexDe(lignes, champ, valeur) {
    const v = Valeurs.texte(valeur)
    return Valeurs.liste(lignes).findIndex(l => l && Valeurs.texte(l[champ]) === v)
}

// Which establishment row an element of `ecoles_` names: the element itself, its `id` or its
// `idEts`.
function idDeEcole(element) {
    if (element !== null && typeof element === "object")
        return Valeurs.texte(element.id !== undefined ? element.id : element.idEts)
    return Valeurs.texte(element)
}

// --- Printing ---

const stylePage = "body { font-size:12px; }"
    + " table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + " .sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; font-size:10px; }"
    + " th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + " td { padding: 3px; }"

const styleCellule = "border:1px solid black; border-collapse: collapse; padding: 3px; text-align:center;"

// The printed list of classes, every value escaped.
function pageImpression(ecole, classes) {
    let lignes = Impression.entetes([["NIVEAU", "25%"], ["NUMERO", "25%"], ["CYCLE", "25%"], ["CAPACITE", "25%"]])
    for (const c of Valeurs.liste(classes)) {
        lignes += "<tr>" + [c.niveau, c.numero, c.cycle, c.capacite].map(v =>
            "<td style=\"" + styleCellule + "\">" + Impression.echapper(v) + "</td>").join("") + "</tr>"
    }
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style>" + stylePage + "</style></head><body>"
        + Impression.entete(ecole || {})
        + "<h2 style=\"text-align:center;\">LISTE DES CLASSES</h2><br>"
        + "<table style=\"width:100%;\">" + lignes + "</table></body></html>"
}

function parametresImpression(urlimg) {
    return Impression.parametres("cfg_classes", "LISTE DES CLASSES", urlimg,
                                 { "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100,
                                   "pageSize": "A4", "margins": [10, 10, 10, 10] })
}

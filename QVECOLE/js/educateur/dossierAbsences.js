.pragma library

.import "../fichiers.js" as Fichiers
.import "../tableaux.js" as Tableaux
.import "../valeurs.js" as Valeurs

// The pupil file's absences tab: the search period, the drawer's choices, filling the drawer
// from a row, the HEURE typing aid, the checks and the parts of a save.

// Whole hours the pupil file records.
const DUREES = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"]
const JUSTIFIEE = ["OUI", "NON"]

// --- Search ---

// The request's period: both dates, or nothing when either is missing.
function periode(debut, fin) {
    const d = Valeurs.texte(debut), f = Valeurs.texte(fin)
    return d === "" || f === "" ? "" : d + " - " + f
}

// The search row's dates ("dd/MM/yyyy"), checked with the page's date rules `r`
// { valide(text), apres(d1, d2), enAnglais(text) }: { ok, debut, fin } in "yyyy-MM-dd".
function recherche(d1, d2, r) {
    const a = Valeurs.texte(d1).trim(), b = Valeurs.texte(d2).trim()
    if (!r.valide(a) || !r.valide(b) || r.apres(a, b))
        return { "ok": false, "debut": "", "fin": "" }
    return { "ok": true, "debut": Valeurs.texte(r.enAnglais(a)), "fin": Valeurs.texte(r.enAnglais(b)) }
}

// --- The drawer ---

// The DUREE(Heure) entries: the whole hours, and a recorded length that is none of them (a roll
// call's minutes) as one more entry, so that an edit shows what it would store.
function durees(valeur) {
    const v = Valeurs.texte(valeur)
    return v === "" || DUREES.indexOf(v) >= 0 ? DUREES.slice() : DUREES.concat([v])
}

// What "Editer" puts in the drawer from the model row behind the selection.
function edition(ligne) {
    const l = ligne && typeof ligne === "object" ? ligne : {}
    const cellules = Tableaux.cellules(l.colonnes)
    const cellule = (i) => cellules[i] ? cellules[i].texte : ""
    return {
        "date": cellule(0),
        "motif": cellule(1),
        "justifiee": cellule(3),
        "observation": cellule(5),
        "heure": Valeurs.texte(l.heure_de_cours),
        "duree": Valeurs.texte(l.duree_de_cours),
        "idAbsence": Valeurs.texte(l.idabsence),
        // The server's documents: back by name only, never read from disk (no `choisi`).
        "documents": Valeurs.listeOuModele(l.document).filter(d => d && Valeurs.texte(d.filename) !== "")
                                       .map(d => ({ "filename": Valeurs.texte(d.filename), "supprimer": false }))
    }
}

// A choice list's entry for a text; the first entry for a text it lacks.
function positionDans(entrees, t) {
    const i = entrees.indexOf(Valeurs.texte(t))
    return i >= 0 ? i : 0
}

// --- HEURE ---

// Keys after which the field is left as typed.
function toucheIgnoree(touche) {
    return touche === Qt.Key_Space || touche === Qt.Key_Backspace
}

// The field rebuilt from its letters, digits and underscores, with ":" after the first two.
function aideHeure(t) {
    const c = Valeurs.texte(t).replace(/[^A-Za-z0-9_]/g, "")
    return c.length >= 2 ? c.substring(0, 2) + ":" + c.substring(2) : c
}

// --- Save ---

// The form's checks, every one of them run: { ok, indications: { field id: text } }. `r` gives
// the date and time rules { dateValide(yyyy-MM-dd), heureValide(hh:mm) }.
function verifier(v, r) {
    const indications = {}
    if (!r.dateValide(Valeurs.texte(v.date)))
        indications.fieldDateAbsence = "Date incorrecte"
    if (Valeurs.texte(v.motif).trim() === "")
        indications.fieldMotif = "Champs obligatoire"
    if (!r.heureValide(Valeurs.texte(v.heure)))
        indications.heure_abs = "Heure incorrecte"
    if (Valeurs.texte(v.duree) === "")
        indications.duree_du_cours = "Champs obligatoire"
    return { "ok": Object.keys(indications).length === 0, "indications": indications }
}

// The multipart body of one absence, in order, as [name, value, isFile]. Only files chosen in
// this session become file parts; every other entry of the box goes back by its bare name.
function parties(v, ctx) {
    const absents = [{ "id": Valeurs.texte(v.idEleve), "nom": Valeurs.texte(v.nom) + " " + Valeurs.texte(v.prenom) }]
    const documents = Fichiers.fileListParts("documents", v.documents || [], true)
                             .map(p => [p.name, p.datas, p.file])
    return [
        ["id", Valeurs.texte(v.idAbsence)],
        ["date", Valeurs.texte(v.date)],
        ["classe", Valeurs.texte(v.classe)],
        ["cours", ""],
        ["heure", Valeurs.texte(v.heure)],
        ["duree", Valeurs.texte(v.duree)],
        ["absents", JSON.stringify(absents)],
        ["type_personne", "ELEVE"],
        ["motif", Valeurs.texte(v.motif)],
        ["justifiee", Valeurs.texte(v.justifiee)],
        ["observation", Valeurs.texte(v.observation)]
    ].map(p => [p[0], p[1], false]).concat(documents).concat([
        ["idEtablissement", Valeurs.texte(ctx.E), false],
        ["anneeScolaire", Valeurs.texte(ctx.A), false],
        ["storedb", Valeurs.texte(ctx.S), false]
    ])
}

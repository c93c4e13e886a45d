.pragma library

.import "../fichiers.js" as Fichiers
.import "enseignant.js" as Enseignant
.import "../valeurs.js" as Valeurs

// The mark-entry form's cache and its save. The cache maps a pupil id to
// { eleve, nomeleve, notes }, `notes` being the pupil's marks as the form keeps and sends them:
// { date ("yyyy-MM-dd"), libelle, note, sur, coef, appreciation, xdocs, docs, idnotes,
//   idmatiere, nom_matiere, idx_formNotes }.
// Beside it the page keeps the order in which pupils entered (`ordre`) and, per mark, the full
// address of each server copy held under its bare name (`adresses`), so that a copy shown
// again is still the server's. Every function here returns new values and changes nothing.

function copie(v) {
    return v === undefined ? undefined : JSON.parse(JSON.stringify(v))
}

// --- Dates ---

function dateValide(a, m, j) {
    const d = new Date(Date.UTC(a, m - 1, j))
    return a >= 1 && d.getUTCFullYear() === a && d.getUTCMonth() === m - 1 && d.getUTCDate() === j
}

// "dd/MM/yyyy" -> "yyyy-MM-dd"; "" when it is no date.
function dateEnAnglais(fr) {
    const r = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(Valeurs.texte(fr).trim())
    if (!r || !dateValide(Number(r[3]), Number(r[2]), Number(r[1])))
        return ""
    return r[3] + "-" + r[2] + "-" + r[1]
}

// "yyyy-MM-dd" -> "dd/MM/yyyy"; "" when it is no date.
function dateEnFrancais(eng) {
    const r = /^(\d{4})-(\d{2})-(\d{2})$/.exec(Valeurs.texte(eng).trim())
    if (!r || !dateValide(Number(r[1]), Number(r[2]), Number(r[3])))
        return ""
    return r[3] + "/" + r[2] + "/" + r[1]
}

function dateAnglaiseValide(eng) {
    return dateEnFrancais(eng) !== ""
}

// --- Scale and coefficient ---

// The scale shown for a mark: the whole number at the start of its `sur` ("20.00" -> "20").
function surAffiche(sur) {
    const r = /^\s*(\d+)/.exec(Valeurs.texte(sur))
    return r ? String(parseInt(r[1], 10)) : ""
}

// The coefficient shown for a mark: its last four characters ("01.50" -> "1.50").
function coefAffiche(coef) {
    const s = Valeurs.texte(coef)
    return s.length > 4 ? s.substring(s.length - 4) : s
}

// Two decimals, the third dropped: the coefficient that goes with a scale (sur / 20).
function deuxDecimales(x) {
    if (!isFinite(x))
        return String(x)
    const t = x.toFixed(3)
    return t.substring(0, t.indexOf(".") + 3)
}

function coefPourSur(sur) {
    const s = Valeurs.texte(sur).trim()
    if (s === "")
        return "1.00"
    return deuxDecimales(Number(s) / 20)
}

// The note as typed, with "," read as the decimal point.
function noteSaisie(note) {
    return Valeurs.texte(note).replace(",", ".")
}

// The appreciation line: the numbers at the start of the note and scale texts.
function ligneAppreciation(note, sur) {
    const n = Valeurs.texte(note).trim()
    const t = Valeurs.texte(sur).trim()
    if (n === "" || t === "")
        return ""
    return Enseignant.noteAppreciation(parseFloat(noteSaisie(n)), parseFloat(t))
}

// A mark is a number from 0 to its scale (100 without one); an empty mark is no mark yet.
function noteValide(note, sur) {
    return fauteNote(note, sur) === ""
}

// Why a mark cannot be sent, as the teacher is told ("25 dépasse le barème (20)"); "" when it can.
function fauteNote(note, sur) {
    const tapee = Valeurs.texte(note).trim()
    const n = noteSaisie(tapee)
    if (n === "")
        return ""
    if (!/^\d+(\.\d+)?$/.test(n))
        return "« " + tapee + " » n'est pas une note"
    const s = Valeurs.texte(sur).trim()
    if (/^\d+(\.\d+)?$/.test(s) && Number(s) > 0)
        return Number(n) > Number(s) ? tapee + " dépasse le barème (" + s + ")" : ""
    return Number(n) > 100 ? tapee + " dépasse 100, la plus haute note sans barème" : ""
}

// --- Copies ---

// The copies box's rows split for a stored mark: the teacher's own choices of this session go
// to `docs` by their full name; any other row is the server's and goes to `xdocs` by its bare
// name, its full address kept in `adresses`.
function separerCopies(lignes) {
    const xdocs = []
    const docs = []
    const adresses = {}
    for (const l of Valeurs.listeOuSuite(lignes)) {
        if (!l || typeof l !== "object")
            continue
        const nom = Valeurs.texte(l.filename)
        if (Fichiers.isChosenLocal(l)) {
            docs.push({ "filename": nom, "supprimer": false })
        } else {
            const court = Fichiers.baseName(nom)
            xdocs.push({ "filename": court, "supprimer": l.supprimer === true })
            adresses[court] = nom
        }
    }
    return { "xdocs": xdocs, "docs": docs, "adresses": adresses }
}

// The box's rows for a mark: its local copies (chosen in this session), then its server
// copies under their full addresses.
function lignesCopies(marque, adresses) {
    const a = adresses || {}
    const lignes = []
    for (const d of Valeurs.listeOuSuite(marque ? marque.docs : []))
        lignes.push({ "filename": Valeurs.texte(d.filename), "supprimer": false, "choisi": true })
    for (const x of Valeurs.listeOuSuite(marque ? marque.xdocs : [])) {
        const nom = Valeurs.texte(x.filename)
        lignes.push({ "filename": Object.prototype.hasOwnProperty.call(a, nom) ? a[nom] : nom,
                      "supprimer": x.supprimer === true })
    }
    return lignes
}

// --- Marks ---

// f: { date ("dd/MM/yyyy"), libelle, note, sur, coef, appreciation, copies (box rows),
//      idnotes, idmatiere, nom_matiere }
function marqueDuFormulaire(f, position) {
    const c = separerCopies(f.copies)
    return {
        "marque": {
            "date": dateEnAnglais(f.date), "libelle": Valeurs.texte(f.libelle), "note": noteSaisie(f.note),
            "sur": Valeurs.texte(f.sur), "coef": Valeurs.texte(f.coef), "appreciation": Valeurs.texte(f.appreciation),
            "xdocs": c.xdocs, "docs": c.docs, "idnotes": Valeurs.texte(f.idnotes), "idmatiere": Valeurs.texte(f.idmatiere),
            "nom_matiere": Valeurs.texte(f.nom_matiere), "idx_formNotes": position
        },
        "adresses": c.adresses
    }
}

// A mark of the sheet as the form keeps it: every copy is the server's, by its full address.
function marqueDeLaFeuille(n, position) {
    const m = n && typeof n === "object" ? n : {}
    const note = Valeurs.texte(m.note)
    const sur = Valeurs.texte(m.noteSur)
    const xdocs = Valeurs.listeOuSuite(m.fcopies).filter(c => c && typeof c === "object" && Valeurs.texte(c.filename) !== "")
        .map(c => ({ "filename": Valeurs.texte(c.filename), "supprimer": c.supprimer === true }))
    return {
        "date": dateEnAnglais(m.date), "libelle": Valeurs.texte(m.libelle), "note": note, "sur": sur,
        "coef": Valeurs.texte(m.coef), "appreciation": note === "" || sur === "" ? "" : ligneAppreciation(note, sur),
        "xdocs": xdocs, "docs": [], "idnotes": Valeurs.texte(m.idnotes), "idmatiere": Valeurs.texte(m.idmatiere),
        "nom_matiere": Valeurs.texte(m.nom_matiere), "idx_formNotes": position
    }
}

// The marks of one block of a sheet row: { notes, idx (-1 when the block has no mark there),
// periode (of the selected mark, "" without one) }.
function marquesDuBloc(ligne, idxBloc, idxNote) {
    const blocs = Valeurs.listeOuSuite(ligne ? ligne.notes : [])
    const bloc = idxBloc >= 0 && idxBloc < blocs.length ? blocs[idxBloc] : null
    const notation = bloc ? Valeurs.listeOuSuite(bloc.notation) : []
    const notes = notation.map((n, i) => marqueDeLaFeuille(n, i))
    const idx = idxNote >= 0 && idxNote < notes.length ? idxNote : -1
    return { "notes": notes, "idx": idx, "periode": idx >= 0 ? Valeurs.texte(notation[idx].periode) : "" }
}

// --- The cache ---

// Stores a mark for a pupil: position -1 (or none) appends, any other replaces.
// Returns { cache, ordre, idx, adresses }.
function stocker(etat, eleve, nomeleve, position, marque, adressesMarque) {
    const cache = copie(etat.cache || {})
    const ordre = Valeurs.listeOuSuite(etat.ordre).slice()
    const adresses = copie(etat.adresses || {})
    if (!Object.prototype.hasOwnProperty.call(cache, eleve)) {
        cache[eleve] = { "eleve": eleve, "nomeleve": Valeurs.texte(nomeleve), "notes": [] }
        ordre.push(eleve)
    }
    const notes = cache[eleve].notes
    let i = typeof position === "number" ? position : -1
    const m = copie(marque)
    if (i < 0 || i >= notes.length) {
        i = notes.length
        m.idx_formNotes = i
        notes.push(m)
    } else {
        m.idx_formNotes = i
        notes[i] = m
    }
    adresses[eleve + "#" + i] = Object.assign({}, (adresses[eleve + "#" + i] || {}), adressesMarque || {})
    return { "cache": cache, "ordre": ordre, "idx": i, "adresses": adresses }
}

// Puts a pupil's marks taken from the sheet in place of his entry.
function remplacer(etat, eleve, nomeleve, notes) {
    const cache = copie(etat.cache || {})
    const ordre = Valeurs.listeOuSuite(etat.ordre).slice()
    const adresses = copie(etat.adresses || {})
    if (!Object.prototype.hasOwnProperty.call(cache, eleve))
        ordre.push(eleve)
    cache[eleve] = { "eleve": eleve, "nomeleve": Valeurs.texte(nomeleve), "notes": copie(Valeurs.listeOuSuite(notes)) }
    for (const cle of Object.keys(adresses)) {
        if (cle.indexOf(eleve + "#") === 0)
            delete adresses[cle]
    }
    return { "cache": cache, "ordre": ordre, "adresses": adresses }
}

function adressesDe(etat, eleve, i) {
    return (etat.adresses || {})[eleve + "#" + i] || {}
}

// The cache as JSON text, pupils in the order they entered.
function cacheEnTexte(cache, ordre) {
    const c = cache || {}
    const cles = Valeurs.listeOuSuite(ordre).filter(k => Object.prototype.hasOwnProperty.call(c, k))
    return "{" + cles.map(k => JSON.stringify(k) + ":" + JSON.stringify(c[k])).join(",") + "}"
}

function compte(ordre) {
    return Valeurs.listeOuSuite(ordre).length
}

// The first mark that cannot go: { eleve, idx, date, libelle, matiere, note } (true = faulty),
// or null when every mark may go.
function premiereFaute(cache, ordre) {
    const c = cache || {}
    for (const k of Valeurs.listeOuSuite(ordre)) {
        const entree = c[k]
        if (!entree)
            continue
        const notes = Valeurs.listeOuSuite(entree.notes)
        for (let i = 0; i < notes.length; ++i) {
            const m = notes[i] || {}
            const raison = fauteNote(m.note, m.sur)
            const faute = {
                "eleve": k, "idx": i, "nomeleve": Valeurs.texte(entree.nomeleve),
                "date": !dateAnglaiseValide(m.date),
                "libelle": Valeurs.texte(m.libelle).trim() === "",
                "matiere": Valeurs.texte(m.idmatiere).trim() === "",
                "note": raison !== "", "raisonNote": raison
            }
            if (faute.date || faute.libelle || faute.matiere || faute.note)
                return faute
        }
    }
    return null
}

// The parts of the save, in order: p = { enseignant, classe, idEts, nomEtablissement, periode,
// anneescolaire, cycle, storedb }. One file part list per mark with local copies, under
// "docs" followed by the pupil's id.
function partiesEnrNote(cache, ordre, p) {
    const c = cache || {}
    const parties = [["eleves", cacheEnTexte(c, ordre), false], ["enseignant", Valeurs.texte(p.enseignant), false],
                     ["classe", Valeurs.texte(p.classe), false]]
    for (const k of Valeurs.listeOuSuite(ordre)) {
        const entree = c[k]
        if (!entree)
            continue
        for (const m of Valeurs.listeOuSuite(entree.notes)) {
            const docs = Valeurs.listeOuSuite(m ? m.docs : [])
            if (docs.length > 0)
                parties.push(["docs" + k, JSON.stringify(docs), true])
        }
    }
    parties.push(["idEts", Valeurs.texte(p.idEts), false], ["nomEtablissement", Valeurs.texte(p.nomEtablissement), false],
                 ["periode", Valeurs.texte(p.periode), false], ["anneescolaire", Valeurs.texte(p.anneescolaire), false],
                 ["cycle", Valeurs.texte(p.cycle), false], ["storedb", Valeurs.texte(p.storedb), false])
    return parties
}

// --- Homework ---

// p: { idTaf, date ("dd/MM/yyyy"), idMatiere, tache, description, idClasse, idUser }
function champsTaf(p, ctx) {
    return [["id_taf", Valeurs.texte(p.idTaf)], ["date", dateEnAnglais(p.date)], ["matiere", Valeurs.texte(p.idMatiere)],
            ["tache", Valeurs.texte(p.tache)], ["description", Valeurs.texte(p.description)], ["idclasse", Valeurs.texte(p.idClasse)],
            ["idesg", ctx.U], ["idets", ctx.E], ["storedb", ctx.S]]
}

function champsListeTaf(ctx) {
    return [["idEtablissement", ctx.E], ["idUser", ctx.U], ["storedb", ctx.S]]
}

function champsRmvTaf(idtaf, ctx) {
    return [["idtaf", Valeurs.texte(idtaf)], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

#!/usr/bin/env node
// The demo's replies: written by scripts/demo-data.js, and agreeing with each other.
//
//   node tests/demodata/check-demo.js [demo folder]
//
// 1. The committed replies are exactly what the script writes (run into a fresh folder).
// 2. The replies agree: every pupil a class's marks sheet, report cards, roll call, absences
//    and fee list name is on that class's roster, with the same matricule, name and class;
//    every subject and teacher a class names exists; counts are the roster's; totals are the
//    sums of their lines; each establishment answers its own record.
// 3. Every PDF the demo serves (a reply, a file under medias/, the PDF of a statistics
//    package) is whole: its cross-reference table points at its objects, each stream is as
//    long as it says, and pdftotext (poppler-utils) reads it without a complaint.
// Every failed case is listed; the exit code is the number of failures (at most 100).
"use strict"

const fs = require("fs")
const os = require("os")
const path = require("path")
const { execFileSync, spawnSync } = require("child_process")

const racine = path.resolve(__dirname, "..", "..")
const demo = path.resolve(process.argv[2] || path.join(racine, "tests", "data", "demo"))
const fautes = []
let cas = 0

function verifier(condition, texte) {
    ++cas
    if (!condition)
        fautes.push(texte)
}
function egal(a, b, texte) {
    verifier(JSON.stringify(a) === JSON.stringify(b), texte + " : " + JSON.stringify(a) + " ≠ " + JSON.stringify(b))
}
function proche(a, b, texte) {
    verifier(Math.abs(Number(a) - Number(b)) < 0.015, texte + " : " + a + " ≠ " + b)
}

// The files under a folder, as paths relative to it.
function fichiersSous(dossier, sous) {
    const ici = path.join(dossier, sous || "")
    return fs.readdirSync(ici, { withFileTypes: true }).flatMap(e => {
        const relatif = path.join(sous || "", e.name)
        return e.isDirectory() ? fichiersSous(dossier, relatif) : [relatif]
    })
}

// --- 1. The committed files are the script's ---

{
    const dossier = fs.mkdtempSync(path.join(os.tmpdir(), "demo-"))
    try {
        execFileSync(process.execPath, [path.join(racine, "scripts", "demo-data.js"), dossier])
        const ecrits = fs.readdirSync(dossier).filter(f => f.endsWith(".json")).sort()
        const commis = fs.readdirSync(demo).filter(f => f.endsWith(".json")).sort()
        egal(commis, ecrits, "the demo folder holds the replies the script writes, no more, no less")
        for (const f of fichiersSous(dossier))
            verifier(fs.existsSync(path.join(demo, f)) && fs.readFileSync(path.join(dossier, f)).equals(fs.readFileSync(path.join(demo, f))),
                     f + " differs from what scripts/demo-data.js writes: run it and commit the result")
    } finally {
        fs.rmSync(dossier, { recursive: true, force: true })
    }
}

// --- Reading the replies ---

// A reply's JSON documents: one, or the pieces of a list streamed in pieces.
function documents(nom) {
    const texte = fs.readFileSync(path.join(demo, nom), "utf8")
    return texte.split("_0FIN0_").map(t => JSON.parse(t))
}
function reponse(nom) {
    return documents(nom + ".json")[0]
}
// The whole list of a reply, its pieces joined.
function liste(nom, cle) {
    return documents(nom + ".json").flatMap(d => d[cle || "message"])
}
function selon(nom) {
    return reponse(nom + ".selon").reponses
}
function cellules(ligne) {
    return JSON.parse(ligne.colonnes).map(c => c.colonne)
}
function nombre(t) {
    return Number(String(t).replace(/\s/g, ""))
}

// --- The school as the configuration gives it ---

const session = reponse("seConnecter").message
const etablissements = session.ecoles.map(e => e.id)
const lstClasses = reponse("lstClasses").message.classes
const classes = {}
for (const c of lstClasses)
    classes[c.idClasse] = { "id": c.idClasse, "nom": c.niveau + " " + c.numero, "cycle": c.cycle, "ets": c.idEtablissement,
                            "matiEnsg": JSON.parse(c.matiEnsg) }
const catalogue = {}
for (const [cycle, r] of Object.entries(selon("toutesLesMatieres")))
    for (const m of r.message)
        catalogue[m.idMatiere] = { "nom": m.nom, "coef": m.coef, cycle }
const enseignants = {}
for (const r of [reponse("lstEnseignants")].concat(Object.values(selon("lstEnseignants"))))
    for (const e of r.listESG)
        enseignants[e.idEnseignant] = e.libelle

// Establishments: the session's, the list's, each its own record.
egal(reponse("maLstEcole").message.map(e => e.id), etablissements, "maLstEcole lists the session's establishments")
for (const id of etablissements)
    egal((selon("getEcole")[id] || { "message": {} }).message.id_etablissement, id, "getEcole of " + id + " answers its own record")
egal(reponse("getEcole").message.id_etablissement, etablissements[0], "getEcole's usual answer is the first establishment's")

// Every subject and teacher a class names exists; the drawer's lists hold them.
for (const c of Object.values(classes)) {
    verifier(etablissements.includes(c.ets), c.nom + " belongs to an establishment of the session")
    for (const m of c.matiEnsg.matieres) {
        verifier(catalogue[m.idMtr] && catalogue[m.idMtr].cycle === c.cycle,
                 c.nom + " names the subject " + m.idMtr + ", which toutesLesMatieres of " + c.cycle + " lists")
        if (m.idEsg !== undefined)
            verifier(enseignants[m.idEsg] !== undefined, c.nom + " names the teacher " + m.idEsg + ", which lstEnseignants lists")
    }
    for (const e of c.matiEnsg.enseignants)
        verifier(enseignants[e.idEsg] !== undefined, c.nom + " names the teacher " + e.idEsg + ", which lstEnseignants lists")
}
{
    const cycles = selon("toutesLesMatieres")
    for (const cycle of Object.keys(cycles))
        for (const m of reponse("lstMatieres").message.matieres.filter(x => x.cycle === cycle).flatMap(x => x.lstmatieres))
            verifier(cycles[cycle].message.some(x => x.idMatiere === m.idMatiere_), "the catalogue's " + m.matiere + " is in toutesLesMatieres")
}

// The class lists of each area name the same classes by the same names.
for (const nom of ["appEducateurClasses", "appComptabiliteClasses"]) {
    const parEts = selon(nom)
    for (const ets of etablissements) {
        const lignes = (parEts[ets] || { "message": [] }).message.filter(l => l.id !== "")
        egal(lignes.map(l => l.id).sort(), Object.values(classes).filter(c => c.ets === ets).map(c => c.id).sort(),
             nom + " of " + ets + " lists the establishment's classes")
        for (const l of lignes)
            egal(l.classe, (classes[l.id] || {}).nom, nom + " names " + l.id + " as the configuration does")
    }
}

// --- Rosters ---

const rosters = {} // class id → [{ id, matricule, nom, prenom, nomComplet }]
const eleves = {} // pupil id → { classe, ... }
for (const [params, r] of Object.entries(selon("appEducateurEleves"))) {
    const p = JSON.parse(params)
    const c = classes[p.idclasse]
    verifier(c !== undefined, "the pupil list's class " + p.idclasse + " exists")
    if (!c)
        continue
    egal(p.classe, c.nom, "the pupil list is asked for " + c.id + " by its name")
    rosters[c.id] = r.message.map(l => ({ "id": l.ideleve, "matricule": l.matricule, "nom": l.nom, "prenom": l.prenom,
                                          "nomComplet": l.nom + " " + l.prenom, "classe": c }))
    for (const l of r.message) {
        egal(l.classe, c.nom, "the pupil list of " + c.nom + " names its class")
        egal(cellules(l).slice(0, 2), [l.matricule, l.nom + " " + l.prenom], "the pupil list's cells show " + l.ideleve)
        verifier(eleves[l.ideleve] === undefined, l.ideleve + " is on one roster only")
        eleves[l.ideleve] = rosters[c.id][r.message.indexOf(l)]
    }
    egal([r.garssons, r.filles], [r.message.filter(l => l.sexe === "MASCULIN").length, r.message.filter(l => l.sexe === "FEMININ").length],
         "the counts by sex of " + c.nom)
}
for (const c of Object.values(classes))
    verifier(rosters[c.id] && rosters[c.id].length > 0, c.nom + " has a roster")
{
    // The usual answer is the first class's roster, in pieces.
    const pieces = documents("appEducateurEleves.json")
    const ids = pieces.flatMap(p => p.message.map(l => l.ideleve))
    const premiere = Object.values(rosters).find(r => r.length && r[0].id === ids[0])
    verifier(premiere && JSON.stringify(premiere.map(e => e.id)) === JSON.stringify(ids), "the usual pupil list is a whole roster")
}
for (const [cls, r] of Object.entries(rosters))
    egal(new Set(r.map(e => e.nomComplet)).size, r.length, "no two pupils of " + classes[cls].nom + " share a name")
const matricules = Object.values(eleves).map(e => e.matricule)
egal(new Set(matricules).size, matricules.length, "every pupil has a matricule of his own")

function memeEleve(id, attendu, texte) {
    const e = eleves[id]
    verifier(e !== undefined, texte + " : " + id + " is on no roster")
    if (e && attendu)
        for (const [cle, valeur] of Object.entries(attendu))
            egal(valeur, cle === "classe" ? e.classe.nom : e[cle], texte + " : " + id + "'s " + cle)
    return e
}
function memeListe(ids, classe, texte) {
    egal(ids.slice().sort(), rosters[classe].map(e => e.id).sort(), texte + " holds the roster of " + classes[classe].nom)
}

// The pupil's record.
for (const [id, r] of Object.entries(selon("appEducateurEleve")))
    memeEleve(id, { "matricule": r.message.matricule, "nom": r.message.nom, "prenom": r.message.prenom, "classe": r.message.classe },
              "the pupil's record")
egal(Object.keys(selon("appEducateurEleve")).sort(), Object.keys(eleves).sort(), "every pupil has a record")

// Roll call.
for (const [cls, r] of Object.entries(selon("maliste_de_classe"))) {
    memeListe(r.eleves.map(e => e.idEleve), cls, "the roll call")
    for (const e of r.eleves)
        egal(e.nom, (eleves[e.idEleve] || {}).nomComplet, "the roll call names " + e.idEleve)
    for (const m of r.matieres)
        verifier(classes[cls].matiEnsg.matieres.some(x => x.idMtr === m.id), "the roll call of " + cls + " offers a subject of the class: " + m.id)
}

// Marks sheets: the roster, the class's subjects, and the marks of the pupil's file.
const marquesFeuille = {} // pupil|subject|period → marks
for (const [cle, r] of Object.entries(selon("notesEleves"))) {
    const [cls, periode, matiere] = cle.split("|")
    memeListe(r.eleves.map(e => e.idEleve), cls, "the marks sheet " + cle)
    const moyennes = []
    for (const e of r.eleves) {
        egal(e.nom, (eleves[e.idEleve] || {}).nomComplet, "the marks sheet names " + e.idEleve)
        egal(e.idclasse, cls, "the marks sheet's class of " + e.idEleve)
        for (const bloc of e.notes)
            for (const n of bloc.notation) {
                verifier(classes[cls].matiEnsg.matieres.some(x => x.idMtr === n.idmatiere), "the marks sheet " + cle + " names a subject of the class")
                verifier(matiere === "" || n.idmatiere === matiere, "the marks sheet " + cle + " holds its subject only")
                const k = e.idEleve + "|" + n.idmatiere + "|" + periode
                ;(marquesFeuille[k] = marquesFeuille[k] || []).push([n.date, n.note, n.noteSur, n.coef])
            }
        if (e.moyenne !== "")
            moyennes.push(Number(e.moyenne))
    }
    if (moyennes.length)
        proche(r.moyenne_genele, moyennes.reduce((a, b) => a + b, 0) / moyennes.length, "the general average of " + cle)
}
for (const [cle, r] of Object.entries(selon("notesEleve"))) {
    const [id, periode] = cle.split("|")
    const e = memeEleve(id, null, "the pupil's marks")
    if (!e)
        continue
    for (const m of r.message) {
        const sujet = e.classe.matiEnsg.matieres.find(x => (catalogue[x.idMtr] || {}).nom.toUpperCase() === m.matiere)
        verifier(sujet !== undefined, "the pupil's marks " + cle + " name a subject of the class: " + m.matiere)
        if (!sujet)
            continue
        const siennes = m.notes.flatMap(b => b.notation.map(n => [n.date, n.note, n.noteSur, n.coef]))
        egal(siennes, marquesFeuille[id + "|" + sujet.idMtr + "|" + periode] || [], "the file's and the class sheet's marks of " + id + " in " + m.matiere + ", " + periode)
    }
}

// Report cards: the roster, its size, subjects and teachers of the class, totals of the lines.
for (const [cle, r] of Object.entries(selon("appEnseignantBulletins"))) {
    const [cls, periode] = cle.split("|")
    memeListe(r.message.map(b => b.ideleve), cls, "the report cards " + cle)
    for (const b of r.message) {
        memeEleve(b.ideleve, { "matricule": b.matricule, "nom": b.nom, "prenom": b.prenom }, "the report card " + cle)
        egal(b.effectif, String(rosters[cls].length), "the report card's EFFECTIF of " + b.ideleve + " in " + cle)
        let total = 0, coefs = 0, groupe = null
        for (const d of b.disciplines) {
            if (d.idmatiere === "") {
                if (groupe)
                    proche(groupe.moy_coef, groupe.somme, "the group " + groupe.matiere_ + " of " + b.ideleve + " in " + cle + " sums its subjects")
                groupe = d.matiere_ === "CONDUITE" ? null : Object.assign({ "somme": 0 }, d)
                total += Number(d.moy_coef)
                coefs += Number(d.coef)
                continue
            }
            const sujet = classes[cls].matiEnsg.matieres.find(x => x.idMtr === d.idmatiere)
            verifier(sujet !== undefined, "the report card " + cle + " names a subject of the class: " + d.idmatiere)
            if (groupe)
                groupe.somme += Number(d.moy_coef)
            else {
                total += Number(d.moy_coef)
                coefs += Number(d.coef)
            }
            proche(d.moy_coef, Number(d.moy) * Number(d.coef), "moy × coef of " + d.matiere_ + " for " + b.ideleve)
            const idEsg = sujet && (sujet.idEsg || (classes[cls].matiEnsg.enseignants[0] || {}).idEsg)
            verifier(idEsg && d.enseignant.endsWith(enseignants[idEsg]), "the report card " + cle + " names the teacher of " + d.matiere_ + ": " + d.enseignant)
            // The card's average is the one the marks give.
            const marques = marquesFeuille[b.ideleve + "|" + d.idmatiere + "|" + periode] || []
            let s = 0, c = 0
            for (const [, note, sur, coef] of marques) {
                s += Number(note) * 20 / Number(sur) * Number(coef)
                c += Number(coef)
            }
            if (c > 0)
                proche(d.moy, s / c, "the card's " + d.matiere_ + " of " + b.ideleve + " in " + periode + " and the marks")
        }
        if (groupe)
            proche(groupe.moy_coef, groupe.somme, "the group " + groupe.matiere_ + " of " + b.ideleve + " sums its subjects")
        proche(b.total, total, "the report card's total of " + b.ideleve + " in " + cle)
        proche(b.moyenne, total / coefs, "the report card's average of " + b.ideleve + " in " + cle)
    }
}
for (const [cls, r] of Object.entries(selon("moyAnnuelleBulletin")))
    egal(r.message.length, rosters[cls].length, "the year's averages of " + cls + " are one a pupil")

// Absences: the class view counts the pupil's file.
const absences = selon("dossierEleveAbsences")
for (const [id, r] of Object.entries(absences)) {
    memeEleve(id, null, "the pupil's absences")
    egal(r.total.nbre, String(r.message.length), "the number of absences of " + id)
    const heures = r.message.reduce((s, a) => s + Number(a.duree_de_cours), 0)
    egal(r.total.taux, heures + " h", "the hours of absence of " + id)
}
for (const [cls, r] of Object.entries(selon("appEducateurAbsences")))
    for (const l of r.message) {
        const [matricule, nom, classe, , nombreAbs, heures] = cellules(l)
        const e = Object.values(eleves).find(x => x.matricule === matricule)
        verifier(e && e.classe.id === cls && e.nomComplet === nom && classe === classes[cls].nom,
                 "the class absences of " + cls + " name a pupil of its roster: " + matricule)
        if (!e)
            continue
        const sien = absences[e.id]
        egal([nombreAbs, heures], [sien.total.nbre, sien.total.taux.replace(" h", "")], "the class's and the file's absences of " + e.id)
    }

// A report card's hours of absence are those of the pupil's file that fall in its period.
{
    const ecoles = Object.fromEntries(reponse("maLstEcole").message.map(e => [e.id, e.annescolaire]))
    const mois = ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"]
    const iso = (jour) => jour.split("/").reverse().join("-")
    for (const [cle, r] of Object.entries(selon("appEnseignantBulletins"))) {
        const [cls, periode] = cle.split("|")
        const annee = ecoles[classes[cls].ets]
        let bornes
        if (classes[cls].cycle === "PRIMAIRE") {
            const m = mois.indexOf(periode) + 1
            const a = Number(annee.debut.slice(0, 4)) + (m < 9 ? 1 : 0)
            bornes = [a + "-" + String(m).padStart(2, "0") + "-01", a + "-" + String(m).padStart(2, "0") + "-31"]
        } else {
            const p = annee.decoupage[Number(periode.match(/^\d+/)[0]) - 1]
            bornes = [p.debut, p.fin]
        }
        for (const carte of r.message) {
            const heures = (absences[carte.ideleve] ? absences[carte.ideleve].message : [])
                .filter(a => { const j = iso(cellules(a)[0]); return j >= bornes[0] && j <= bornes[1] })
                .reduce((s, a) => s + Number(a.duree_de_cours), 0)
            egal(carte.absence, String(heures), "the hours of absence on the card " + cle + " of " + carte.ideleve)
        }
    }
}

// --- Stock ---

// The lines in stock hold what each article has: after an article's last exit, "4/18" (four of
// the eighteen it had), its lines in stock hold the fourteen left, plus what came in since.
{
    const stock = reponse("liste_articles").message
    const lignes = [].concat(stock.enstock, stock.sorties, stock.rebut)
    for (const article of new Set(lignes.map(l => l.article))) {
        const siennes = lignes.filter(l => l.article === article).sort((a, b) => Number(a.n) - Number(b.n))
        const enStock = stock.enstock.filter(l => l.article === article).reduce((s, l) => s + Number(l.quantite), 0)
        const sortie = siennes.filter(l => l.quantite.includes("/")).pop()
        if (!sortie)
            continue
        const [q, avant] = sortie.quantite.split("/").map(Number)
        const depuis = siennes.filter(l => Number(l.n) > Number(sortie.n) && l.mouvement === "ENTREE")
        verifier(depuis.length > 0 || enStock === avant - q,
                 "the lines in stock of " + article + " hold " + enStock + ", its last exit left " + (avant - q) + " (" + sortie.quantite + ")")
        verifier(enStock >= avant - q, "the lines in stock of " + article + " hold at least what its last exit left")
    }
}

// --- Fees ---

const tarifs = {}
for (const n of liste("fraisPaiement"))
    tarifs[n.niveau] = n
const STATUTS = ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]
const ZONES = { "inscription_reinscription": "inscription", "scolarite": "scolarite", "droit_dexamen": "examen",
                "frais_annexes": "annexe", "cantine": "cantine", "transport": "transport" }
const recaps = {}
for (const [cle, r] of Object.entries(selon("appComptabiliteEleve"))) {
    const [id, matricule] = cle.split("|")
    const e = id ? eleves[id] : Object.values(eleves).find(x => x.matricule === matricule)
    verifier(e !== undefined && r.message.ideleve === e.id, "the payment drawer answers " + cle + " with that pupil")
    if (id)
        recaps[id] = r
}
for (const [id, r] of Object.entries(recaps)) {
    const f = r.message
    const e = memeEleve(id, { "matricule": f.matricule, "nom": f.nom, "prenom": f.prenom, "classe": f.classe }, "the payment drawer's pupil")
    if (!e)
        continue
    const niveau = lstClasses.find(c => c.idClasse === e.classe.id).niveau
    for (const [zone, cle] of Object.entries(ZONES)) {
        const z = f.recap_paiement[zone]
        const paye = z.paiements.reduce((s, p) => s + Number(p.montant), 0)
        if (paye + z.reste > 0)
            egal(String(paye + z.reste), tarifs[niveau][cle][STATUTS.indexOf(f.statut)].prix,
                 "what " + id + " paid and still owes for " + zone + " is the tariff of " + niveau + ", " + f.statut)
    }
    egal(selon("appComptabiliteRPaiementEleve")[id].message, f.recap_paiement, "the payment recap of " + id + " is the drawer's")
    // The pupil file's receipts are the payments, and its totals their sums.
    const dossier = selon("appEducateurPaieEleve")[id]
    const recus = dossier.message.map(l => nombre(cellules(l)[2]))
    const payes = Object.values(f.recap_paiement).flatMap(z => z.paiements.map(p => Number(p.montant)))
    egal(recus.slice().sort((a, b) => a - b), payes.slice().sort((a, b) => a - b), "the receipts of " + id + "'s file are the payments")
    const [ins, sco] = dossier.totaux
    egal([nombre(ins.inscription), nombre(ins.reste)], [f.recap_paiement.inscription_reinscription.paiements.reduce((s, p) => s + Number(p.montant), 0),
                                                       f.recap_paiement.inscription_reinscription.reste], "the registration totals of " + id + "'s file")
    egal([nombre(sco.scolarite), nombre(sco.reste)], [f.recap_paiement.scolarite.paiements.reduce((s, p) => s + Number(p.montant), 0),
                                                     f.recap_paiement.scolarite.reste], "the schooling totals of " + id + "'s file")
}
egal(Object.keys(recaps).sort(), Object.keys(eleves).sort(), "every pupil has a payment recap")
for (const [cle, r] of Object.entries(selon("appComptabiliteEleves"))) {
    const ets = cle.split("|")[1]
    const ids = r.message.map(l => l.ideleve)
    egal(ids.slice().sort(), Object.values(eleves).filter(e => e.classe.ets === ets).map(e => e.id).sort(), "the fee list of " + ets + " holds its pupils")
    egal(r.nbr_inscrits, String(ids.length), "the fee list's count of " + ets)
    for (const l of r.message) {
        memeEleve(l.ideleve, { "matricule": l.matricule, "nom": l.nom, "prenom": l.prenom, "classe": l.classe }, "the fee list")
        // Each "versé … / reste …" is the drawer's.
        const f = recaps[l.ideleve].message.recap_paiement
        const attendu = Object.entries(f).filter(([, z]) => z.paiements.length > 0 || z.reste > 0)
            .map(([, z]) => [z.paiements.reduce((s, p) => s + Number(p.montant), 0), z.reste])
        const lu = [...cellules(l)[2].matchAll(/versé ([\d ]+) \/ reste <font[^>]*>(-?[\d ]+)</g)].map(m => [nombre(m[1]), nombre(m[2])])
        egal(lu, attendu, "the fee list's figures of " + l.ideleve)
    }
}

// --- Teachers' classes, timetables, work ---

for (const [idUser, r] of Object.entries(selon("appEnseignantClasses")))
    for (const c of r.message)
        egal(c.classe, (classes[c.id] || {}).nom, "the classes of " + idUser + " name " + c.id + " as the configuration does")
for (const [cls, r] of Object.entries(selon("appEducateurEDT")))
    for (const jour of Object.values(r.message))
        for (const l of jour) {
            if (l.idmatiere === "PAUSE")
                continue
            verifier(classes[cls].matiEnsg.matieres.some(x => x.idMtr === l.idmatiere), "the timetable of " + cls + " names a subject of the class")
            for (const e of JSON.parse(l.enseignants))
                egal(e.nom, enseignants[e.idEnseignant], "the timetable of " + cls + " names the teacher " + e.idEnseignant)
        }
for (const l of liste("appEnseignantsTaf"))
    verifier(Object.values(classes).some(c => c.nom === l.nomclasse), "the homework names a class: " + l.nomclasse)
for (const nomClasse of Object.keys(reponse("lstParents").message.parents))
    verifier(Object.values(classes).some(c => c.nom === nomClasse), "the parents' list names a class: " + nomClasse)

// --- Totals of the accounts ---

{
    const depenses = documents("appComptabiliteDepenses.json")
    const lignes = depenses.flatMap(d => d.message)
    const dernier = depenses[depenses.length - 1]
    egal(nombre(dernier.total), lignes.reduce((s, l) => s + Number(l.montant_), 0), "the expenses' total is the sum of the lines")
    const encaisse = Object.entries(recaps).filter(([id]) => eleves[id].classe.ets === etablissements[0])
        .reduce((s, [, r]) => s + Object.values(r.message.recap_paiement).flatMap(z => z.paiements).reduce((t, p) => t + Number(p.montant), 0), 0)
    egal(nombre(dernier.solde), encaisse - nombre(dernier.total), "the balance is the fees collected less the expenses")
}
// Each establishment has its own staff: its list, the account drawer's and its salaries name
// only its members, whose matricules carry its abbreviation.
const personnelDe = (ets) => ets === etablissements[0] ? liste("lstEmployes") : selon("lstEmployes")[ets].message
for (const ets of etablissements) {
    const sigle = session.ecoles.find(e => e.id === ets).sigle
    const personnel = personnelDe(ets)
    verifier(personnel.length > 3, sigle + " has staff")
    for (const p of personnel) {
        verifier(p.matricule.startsWith(sigle + "-"), "the staff member " + p.id + " of " + sigle + " has its matricule")
        for (const autre of etablissements.filter(e => e !== ets))
            verifier(!personnelDe(autre).some(x => x.id === p.id), "the staff member " + p.id + " of " + sigle + " is only its own")
    }
    const tiroir = ets === etablissements[0] ? reponse("lstEmployes2") : selon("lstEmployes2")[ets]
    egal(tiroir.message.map(e => e.id), personnel.filter(p => p.etat === "ACTIF").map(p => p.id),
         "the account drawer of " + sigle + " offers its active staff")
    const s = ets === etablissements[0] ? reponse("appComptabiliteSalaires") : selon("appComptabiliteSalaires")[ets]
    const cles = Object.keys(s.message[0]).slice(0, 21)
    cles.forEach((k, i) => {
        if (i !== 0 && i !== 8)
            egal(s.totaux[i], String(s.message.reduce((t, l) => t + Number(l[k]), 0)), "the salary total of " + k + " in " + sigle)
    })
    for (const l of s.message) {
        const n = (k) => Number(l[k])
        egal(n("saliare_brut"), ["salaire_de_base", "sursalaire", "salaire", "autre_indemnite", "gratification", "acoo",
                                 "preavis_non_respecte"].reduce((t, k) => t + n(k), 0), "the gross pay of " + l.idemploye)
        egal(n("total_retenue"), n("is") + n("cn") + n("igr") + n("cnps"), "the retentions of " + l.idemploye)
        egal(n("salaire_net"), n("saliare_brut") - n("total_retenue") - n("retenue_cmu") - n("retenue_absence")
             - n("rembourssement_pret_personel") + n("transport") + n("prime_assidute"), "the net pay of " + l.idemploye)
    }
    s.noms.forEach((p, i) => {
        const emp = personnel.find(x => x.id === s.message[i].idemploye)
        verifier(emp && emp.matricule === p.matricule && emp.nom + " " + emp.prenom === p.nom,
                 "the salary line " + i + " of " + sigle + " names its employee")
    })
}

// A file a message attaches is told by its size in French units, as the program tells the
// files a user sends: its true size, in octets, Kio or Mio.
for (const fil of [reponse("tous_mes_messages"), ...Object.values(selon("tous_mes_messages"))])
    for (const m of fil.message) {
        const taille = /<br>[A-Z0-9]+ - (\S+) (\S+)$/.exec(m.message)
        if (!m.fichier || !taille)
            continue
        const octets = fs.statSync(path.join(demo, m.fichier.replace("{adresse_serveur}/", ""))).size
        const puissance = octets < 1024 ? 0 : Math.floor(Math.log2(octets) / 10)
        egal([taille[1], taille[2]], [String(Math.round(octets / Math.pow(1024, puissance))), ["octets", "Kio", "Mio"][puissance]],
             "the size told of " + m.fichier)
    }

// --- 3. The PDFs the demo serves are whole ---

// What is wrong with a PDF's structure, or "" when nothing is: the cross-reference table that
// startxref names, each entry's object at its offset, the trailer, and each stream's length.
function defautPdf(octets) {
    const texte = octets.toString("latin1")
    if (!texte.startsWith("%PDF-1."))
        return "no PDF header"
    if (!/%%EOF\r?\n?$/.test(texte))
        return "no %%EOF at the end"
    const debut = /startxref\r?\n(\d+)\r?\n%%EOF\r?\n?$/.exec(texte)
    if (!debut)
        return "no startxref before %%EOF"
    const xref = Number(debut[1])
    const table = /^xref\r?\n0 (\d+)\r?\n/.exec(texte.slice(xref))
    if (!table)
        return "startxref " + xref + " does not point at the cross-reference table"
    const n = Number(table[1])
    const entrees = texte.slice(xref + table[0].length).match(/^(\d{10}) (\d{5}) ([nf])\s?\r?\n/gm) || []
    if (entrees.length < n)
        return "the cross-reference table has " + entrees.length + " entries of " + n
    for (let i = 1; i < n; ++i) {
        const [decalage, , etat] = entrees[i].trim().split(" ")
        if (etat === "n" && !texte.startsWith(i + " 0 obj", Number(decalage)))
            return "object " + i + " is not at offset " + Number(decalage)
    }
    const trailer = /trailer\s*<<([\s\S]*?)>>\s*startxref/.exec(texte)
    if (!trailer || !new RegExp("/Size " + n + "\\b").test(trailer[1]) || !/\/Root \d+ 0 R/.test(trailer[1]))
        return "the trailer does not give /Size " + n + " and /Root"
    const flux = /<<[^]*?\/Length (\d+)(?![\d ]*R)[^]*?>>\s*stream(\r?\n)/g
    let m
    while ((m = flux.exec(texte)) !== null) {
        const fin = m.index + m[0].length + Number(m[1])
        if (!/^\r?\n?endstream/.test(texte.slice(fin)))
            return "a stream is not " + m[1] + " bytes long"
    }
    return ""
}

// The PDF of a statistics package: after the pictures' JSON, both as Qt's QByteArray (a
// big-endian 32-bit length, then the bytes).
function pdfDuPaquet(octets) {
    const images = octets.readUInt32BE(0)
    const debut = 4 + images
    return octets.subarray(debut + 4, debut + 4 + octets.readUInt32BE(debut))
}

{
    const pdfs = []
    for (const f of fichiersSous(demo)) {
        const octets = fs.readFileSync(path.join(demo, f))
        if (f.endsWith(".pkg"))
            pdfs.push([f + " (its PDF)", pdfDuPaquet(octets)])
        else if (octets.subarray(0, 5).toString("latin1") === "%PDF-" || f.endsWith(".pdf"))
            pdfs.push([f, octets])
    }
    verifier(pdfs.length >= 10, "the demo serves its receipt, its print, the messages' PDFs and the packages': " + pdfs.length + " found")
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "demo-pdf-"))
    try {
        for (const [nom, octets] of pdfs) {
            const defaut = defautPdf(octets)
            verifier(defaut === "", nom + " is damaged: " + defaut)
            const fichier = path.join(tmp, "document.pdf")
            fs.writeFileSync(fichier, octets)
            const lu = spawnSync("pdftotext", [fichier, "-"], { encoding: "utf8" })
            if (lu.error) {
                verifier(false, "pdftotext (poppler-utils, which scripts/setup.sh installs) reads the demo's PDFs: " + lu.error.message)
                break
            }
            verifier(lu.status === 0 && lu.stderr === "" && lu.stdout.trim() !== "",
                     nom + " does not read whole with pdftotext: " + (lu.stderr.trim() || "no text"))
        }
    } finally {
        fs.rmSync(tmp, { recursive: true, force: true })
    }
}

console.log(cas + " cases, " + fautes.length + " failed")
for (const f of fautes.slice(0, 50))
    console.log("FAIL " + f)
process.exitCode = Math.min(fautes.length, 100)

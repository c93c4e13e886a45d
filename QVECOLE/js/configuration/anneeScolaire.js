.pragma library

.import "../valeurs.js" as Valeurs

// The school year of the current establishment: reading the session's record into the page,
// checking what the user entered, and the save request with the record the session keeps
// after it. Dates come and go through `outils` (the page hands the program's own date
// helpers), so that this library runs without a window:
//   outils = { dateToFr(t) "yyyy-MM-dd" -> "dd/MM/yyyy", dateToEng(t) the other way,
//              dateValide(t) true when t reads exactly as "dd/MM/yyyy" }

// The tab of each division of the year.
const periode = { "AUCUN": 0, "TRIMESTRE": 1, "SEMESTRE": 2 }
const decoupages = ["AUCUN", "TRIMESTRE", "SEMESTRE"]
const nombrePeriodes = [0, 3, 2]

const mois = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre",
              "Octobre", "Novembre", "Décembre"]

const saisiIncorrecte = "Saisi incorrecte"
const messages = [
    "Assuez-vous qu'au moins un mois est sélectionné et que tous les champs de 'MENSUEL' sont renseignés correctement.",
    "Veuillez remplir correctement les champs de 'TRIMESTRE'.",
    "Veuillez remplir correctement les champs de 'SEMESTRE'."
]

// The periods as the refusals name them, by tab.
const nomsPeriodes = [[], ["1er trimestre", "2ème trimestre", "3ème trimestre"], ["1er semestre", "2ème semestre"]]
// The date boxes of each tab, as the page names them: [start, end] of the year or of a period.
const prefixesBoites = ["m", "trim", "sem"]

// The school year of the establishment at `index`; {} when there is none.
function anneeCourante(ecoles, index) {
    const e = Valeurs.liste(ecoles)[index]
    return Valeurs.estObjet(e) && Valeurs.estObjet(e.annescolaire) ? e.annescolaire : ({})
}

// The tab a division stands for; -1 for an empty or unknown one.
function ongletDe(valeur) {
    const t = Valeurs.texte(valeur)
    return Object.prototype.hasOwnProperty.call(periode, t) ? periode[t] : -1
}

// --- Chosen months: a list of { num, mois } in the order the months were chosen ---

function contientMois(choisis, num) {
    return Valeurs.liste(choisis).some(m => m.num === num)
}

function avecMois(choisis, num, nom) {
    if (contientMois(choisis, num))
        return Valeurs.liste(choisis)
    return Valeurs.liste(choisis).concat([{ "num": num, "mois": Valeurs.texte(nom) }])
}

function sansMois(choisis, num) {
    return Valeurs.liste(choisis).filter(m => m.num !== num)
}

// A stored month number, or -1 when it is not one of the twelve.
function numeroDeMois(valeur) {
    if (valeur === null || valeur === undefined || Valeurs.texte(valeur).trim() === "")
        return -1
    const n = Number(valeur)
    return Number.isInteger(n) && n >= 0 && n <= 11 ? n : -1
}

// What the page shows for a stored school year:
//   { onglet (-1: nothing to show), debutAnnee, finAnnee, mDateD, mDateF,
//     mois: [{ num, mois }] in stored order, periodes: [{ debut, fin }] "dd/MM/yyyy" for the tab's rows }
function etatDe(annee, outils) {
    const a = Valeurs.estObjet(annee) ? annee : ({})
    const onglet = ongletDe(a.periode)
    const etat = { "onglet": onglet, "debutAnnee": "", "finAnnee": "", "mDateD": "", "mDateF": "",
                   "mois": [], "periodes": [] }
    if (onglet < 0)
        return etat
    const parts = Valeurs.texte(a.id).split("-")
    etat.debutAnnee = parts[0] !== undefined ? parts[0] : ""
    etat.finAnnee = parts[1] !== undefined ? parts[1] : ""
    const stockes = Valeurs.liste(a.decoupage)
    if (onglet === 0) {
        etat.mDateD = Valeurs.texte(outils.dateToFr(Valeurs.texte(a.debut)))
        etat.mDateF = Valeurs.texte(outils.dateToFr(Valeurs.texte(a.fin)))
        for (const p of stockes) {
            if (!Valeurs.estObjet(p))
                continue
            const n = numeroDeMois(p.num)
            if (n >= 0)
                etat.mois = avecMois(etat.mois, n, Valeurs.texte(p.mois) !== "" ? p.mois : mois[n])
        }
        return etat
    }
    for (let i = 0; i < nombrePeriodes[onglet]; ++i) {
        const p = Valeurs.estObjet(stockes[i]) ? stockes[i] : ({})
        etat.periodes.push({ "debut": Valeurs.texte(outils.dateToFr(Valeurs.texte(p.debut))),
                             "fin": Valeurs.texte(outils.dateToFr(Valeurs.texte(p.fin))) })
    }
    return etat
}

// A year of four digits.
function anneeValide(t) {
    return /^[0-9]{4}$/.test(Valeurs.texte(t))
}

// What is wrong with two dates typed "dd/MM/yyyy" (a period's start and end: both read as
// dates, the second not before the first), null when nothing: { boite: 0 for the start box,
// 1 for the end box; vide: the box is empty; raison: the sentence that says why, naming the
// period by `nom` and `sujet` (nomPeriode) }.
function fauteIntervalle(debut, fin, outils, nom, sujet) {
    const bornes = [Valeurs.texte(debut), Valeurs.texte(fin)]
    const mots = ["début", "fin"]
    for (let b = 0; b < 2; ++b) {
        if (bornes[b].trim() === "")
            return { "boite": b, "vide": true, "raison": "" }
        if (!outils.dateValide(bornes[b]))
            return { "boite": b, "vide": false,
                     "raison": "La date de " + mots[b] + " " + nom + " n'est pas une date valide." }
    }
    if (Valeurs.texte(outils.dateToEng(bornes[0])) > Valeurs.texte(outils.dateToEng(bornes[1])))
        return { "boite": 1, "vide": false, "raison": sujet + " finit avant de commencer." }
    return null
}

// The period `rang` of a tab as a refusal names it: after "de" ("du 1er trimestre") and as the
// subject of a sentence ("Le 1er trimestre"); the year itself for the months' tab.
function nomPeriode(onglet, rang) {
    if (onglet === 0)
        return ["de l'année scolaire", "L'année scolaire"]
    const nom = nomsPeriodes[onglet][rang]
    return ["du " + nom, "Le " + nom]
}

// Checks what the user entered and makes the save from it.
//   saisie = { onglet, debutAnnee, finAnnee, mDateD, mDateF, mois: [{ num, mois }],
//              periodes: [{ debut, fin }] (the current tab's rows) }
// Returns { indication: the text under the years, message: "" or why the entry is refused,
//           boite: "" or the date box at fault as the page names it ("trim_dateF0"),
//           annee: the record to send and keep (null when refused) }.
// An empty box or no month brings the tab's message; a date that is no date, or a period that
// ends before it starts, says which period and why.
function verifier(saisie, outils) {
    const s = saisie || {}
    const onglet = Number(s.onglet)
    let erreurs = 0
    const anneesBonnes = anneeValide(s.debutAnnee) && anneeValide(s.finAnnee)
                         && parseInt(s.finAnnee, 10) > parseInt(s.debutAnnee, 10)
    if (!anneesBonnes)
        erreurs += 1
    const resultat = { "indication": anneesBonnes ? "" : saisiIncorrecte, "message": "", "boite": "", "annee": null }
    let faute = null
    const noter = (f, rang) => {
        faute = f
        resultat.boite = prefixesBoites[onglet] + "_date" + (f.boite === 0 ? "D" : "F") + (onglet === 0 ? "" : rang)
    }
    const annee = { "id": Valeurs.texte(s.debutAnnee) + "-" + Valeurs.texte(s.finAnnee), "periode": decoupages[onglet] || "",
                    "decoupage": [], "debut": "", "fin": "" }
    if (onglet === 0) {
        const choisis = Valeurs.liste(s.mois)
        const nom = nomPeriode(0, 0)
        const f = fauteIntervalle(s.mDateD, s.mDateF, outils, nom[0], nom[1])
        if (f !== null)
            noter(f, 0)
        if (choisis.length === 0 || f !== null)
            erreurs += 1
        annee.decoupage = choisis.map(m => ({ "num": m.num, "mois": Valeurs.texte(m.mois) }))
        annee.debut = Valeurs.texte(outils.dateToEng(Valeurs.texte(s.mDateD)))
        annee.fin = Valeurs.texte(outils.dateToEng(Valeurs.texte(s.mDateF)))
    } else if (onglet === 1 || onglet === 2) {
        const lignes = Valeurs.liste(s.periodes)
        for (let i = 0; i < nombrePeriodes[onglet]; ++i) {
            const l = Valeurs.estObjet(lignes[i]) ? lignes[i] : ({})
            const nom = nomPeriode(onglet, i)
            const f = fauteIntervalle(l.debut, l.fin, outils, nom[0], nom[1])
            if (f !== null) {
                noter(f, i)
                annee.decoupage = []
                erreurs += 1
                break
            }
            annee.decoupage.push({ "num": i + 1, "debut": Valeurs.texte(outils.dateToEng(Valeurs.texte(l.debut))),
                                   "fin": Valeurs.texte(outils.dateToEng(Valeurs.texte(l.fin))) })
        }
        if (annee.decoupage.length > 0) {
            annee.debut = annee.decoupage[0].debut
            annee.fin = annee.decoupage[annee.decoupage.length - 1].fin
        }
    } else {
        return resultat
    }
    if (erreurs > 0) {
        resultat.message = faute !== null && !faute.vide ? faute.raison : messages[onglet]
        return resultat
    }
    resultat.annee = annee
    return resultat
}

// The fields of the save, in the order the server reads them.
function champs(annee, idEts, storedb) {
    return [["annescolaire", Valeurs.texte(annee.id)], ["periode", Valeurs.texte(annee.periode)],
            ["decoupage", JSON.stringify(Valeurs.liste(annee.decoupage))], ["debut", Valeurs.texte(annee.debut)],
            ["fin", Valeurs.texte(annee.fin)], ["idEts", Valeurs.texte(idEts)], ["storedb", Valeurs.texte(storedb)]]
}

// Where the establishment the save was made for now is in the list; -1 when it is gone.
function indexEtablissement(ecoles, id) {
    if (Valeurs.texte(id) === "")
        return -1
    return Valeurs.liste(ecoles).findIndex(e => Valeurs.estObjet(e) && Valeurs.texte(e.id) === Valeurs.texte(id))
}

// A year the server saved goes into the session for the establishment it was saved for, even
// when another one became current or the page went meanwhile (the server holds it now). The
// user hears of it, and the frame shows it, only while that establishment is the current one.
// capture: { idEts, annee, session (SessionCourante) }.
function enregistree(enveloppe, capture) {
    const session = capture.session
    const options = session.appOptions
    const ecoles = options && options.user ? options.user.ecoles : []
    const index = indexEtablissement(ecoles, capture.idEts)
    if (index < 0)
        return
    const user = Object.assign({}, options.user)
    user.ecoles = Valeurs.liste(ecoles).map((e, i) => i === index ? Object.assign({}, e, { "annescolaire": capture.annee }) : e)
    const courant = Valeurs.texte(session.defaultEts) === Valeurs.texte(capture.idEts)
    if (courant)
        session.setMessage(Valeurs.texte(enveloppe.message), "Info")
    session.remplacerOptions(Object.assign({}, options, { "user": user }))
    if (courant)
        session.anneescolaireChanged()
}

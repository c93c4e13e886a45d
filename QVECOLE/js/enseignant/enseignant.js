.pragma library

.import "../impression.js" as Impression
.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs

// The teacher's work area: the roll call's durations and fields, the period tabs of the
// marks sheet, the appreciation word of a mark, the request fields and the printed marks
// booklet. The page (AppEnseignant.qml) keeps the state; everything here is a plain function.

// --- Classes ---

// The class fields count position 0 as "no class": a list that does not begin with an empty
// entry gets one, so that its first real class can be chosen. The list itself is not changed.
function avecEntreeVide(classes) {
    const l = Valeurs.listeOuSuite(classes).map(c => (c && typeof c === "object") ? Object.assign({}, c) : c)
    const premier = l.length > 0 ? l[0] : null
    if (premier && typeof premier === "object" && Valeurs.texte(premier.id) === "" && Valeurs.texte(premier.classe) === "")
        return l
    return [{ "id": "", "classe": "", "cycle": "", "pp": false }].concat(l)
}

function cycleAMois(cycle) {
    return cycle === "MATERNELLE" || cycle === "PRIMAIRE"
}

// Whether the entry at `index` of a class field is a class.
function classeChoisie(index, ligne) {
    return index > 0 && ligne !== null && ligne !== undefined && Valeurs.texte(ligne.classe) !== ""
}

// "Bulletin" is off without a class, or for a class whose `pp` is the boolean false.
function bulletinActif(index, ligne) {
    return index > 0 && ligne !== null && ligne !== undefined && ligne.pp !== false
}

// The menu's entries in order, and the width of each (the filler takes the rest of the bar).
const entreesMenu = ["Programme", "Elève", "Bulletin", "."]
const largeurEntree = 180

function largeurEntreeMenu(libelle, actif, largeurBarre) {
    if (libelle === ".")
        return Math.max(0, largeurBarre - largeurEntree * 3)
    if (libelle === "Bulletin" && !actif)
        return Math.max(0, largeurBarre - largeurEntree * 2)
    return largeurEntree
}

// The blank report card shown when "Bulletin" is opened.
function bulletinVide() {
    const b = { "nom": "NOM", "prenom": "PRENOM(S)", "datenaiss": "DATE DE NAISSANCE", "matricule": "MATRICULE",
                "redoublant": "REDOULANT?", "disciplines": [], "from_table_bulletins": false }
    for (const cle of ["ideleve", "photo", "effectif", "verrou", "idBull", "total", "moyenne", "rang", "absence",
                       "moyenne_de_classe", "moyenne_forte_classe", "moyenne_faible_classe",
                       "appreciation_proviseur", "appreciation_conseil", "appreciation_directeur",
                       "tableaudhonneur", "sanction", "rappel", "codebarre", "moyenne_annulle"])
        b[cle] = ""
    return b
}

// --- Roll call ---

// The 40 durations: 15, 30, 45 minutes, then "h:mm" by quarters up to "10:00".
const durees = (function () {
    const d = ["15", "30", "45"]
    for (let q = 4; q <= 40; ++q) {
        const h = Math.floor(q / 4)
        const m = (q % 4) * 15
        d.push(h + ":" + (m < 10 ? "0" : "") + m)
    }
    return d
})()

// The unit shown beside the duration at `index`.
function libunite(index) {
    return index > 0 && (index + 1) % 4 === 0 ? "Hrs." : "Min."
}

// A duration as whole minutes: "h:mm" or a number of minutes.
function dureeEnMinutes(t) {
    const s = Valeurs.texte(t)
    if (s.indexOf(":") >= 0) {
        const p = s.split(":")
        return (parseInt(p[0], 10) || 0) * 60 + (parseInt(p[1], 10) || 0)
    }
    return parseInt(s, 10) || 0
}

// "dd/MM/yyyy hh:mm" -> { date: "yyyy-MM-dd", heure: "hh:mm" } (parts as they stand when odd).
function dateEtHeure(valeur) {
    const s = Valeurs.texte(valeur).trim()
    const blanc = s.indexOf(" ")
    const jour = blanc < 0 ? s : s.substring(0, blanc)
    const heure = blanc < 0 ? "" : s.substring(blanc + 1).trim()
    const p = jour.split("/")
    const date = p.length === 3 ? p[2] + "-" + p[1] + "-" + p[0] : jour
    return { "date": date, "heure": heure }
}

// The ticked pupils, in ticking order: [{ rang, id, nom }]. Ticking again moves to the end.
function cocher(coches, rang, ligne) {
    const l = Valeurs.listeOuSuite(coches).filter(c => c.rang !== rang)
    l.push({ "rang": rang, "id": Valeurs.texte(ligne ? ligne.idEleve : ""), "nom": Valeurs.texte(ligne ? ligne.nom : "") })
    return l
}

function decocher(coches, rang) {
    return Valeurs.listeOuSuite(coches).filter(c => c.rang !== rang)
}

// Rows that arrive ticked count as absent, in row order.
function cochesInitiales(eleves) {
    const l = []
    Valeurs.listeOuSuite(eleves).forEach((e, i) => {
        if (e && e.presence === true)
            l.push({ "rang": i, "id": Valeurs.texte(e.idEleve), "nom": Valeurs.texte(e.nom) })
    })
    return l
}

// The ticks of a reloaded list that keeps what the screen shows when the list arrives: a pupil
// the screen showed keeps his tick or its absence, at his new place, in the order the user
// ticked; a pupil the screen did not show takes the list's own.
function cochesGardees(eleves, coches, montres) {
    const rangs = Valeurs.listeOuSuite(eleves)
    const vus = Valeurs.listeOuSuite(montres).map(id => Valeurs.texte(id))
    const l = []
    for (const c of Valeurs.listeOuSuite(coches)) {
        const id = Valeurs.texte(c && c.id)
        const rang = rangs.findIndex(e => e && Valeurs.texte(e.idEleve) === id)
        if (id !== "" && rang >= 0 && !l.some(x => x.id === id))
            l.push({ "rang": rang, "id": id, "nom": Valeurs.texte(rangs[rang].nom) })
    }
    for (const c of cochesInitiales(rangs)) {
        if (vus.indexOf(c.id) < 0 && !l.some(x => x.id === c.id))
            l.push(c)
    }
    return l
}

function absents(coches) {
    return JSON.stringify(Valeurs.listeOuSuite(coches).map(c => ({ "id": c.id, "nom": c.nom })))
}

// A roll-call row as the table model keeps it.
function lignePointage(e) {
    const o = e && typeof e === "object" ? e : {}
    return { "idEleve": Valeurs.texte(o.idEleve), "nom": Valeurs.texte(o.nom), "sexe": Valeurs.texte(o.sexe), "presence": o.presence === true }
}

// --- Period tabs ---

const mois = ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT", "SEPTEMBRE", "OCTOBRE",
              "NOVEMBRE", "DECEMBRE"]
const trimestres = ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
const semestres = ["1er SEMESTRE", "2eme SEMESTRE"]

// What a class choice does to the tabs: { changer, onglets, periodes, cycle }. `changer` false
// leaves the tabs and the form's periods; `cycle` is what the bar records in every case.
function ongletsPour(cycle, cycleActuel, periodeAnnee) {
    const c = Valeurs.texte(cycle)
    if (c === Valeurs.texte(cycleActuel))
        return { "changer": false, "onglets": [], "periodes": [], "cycle": c }
    let onglets = null
    if (cycleAMois(c))
        onglets = mois
    else if (periodeAnnee === "TRIMESTRE")
        onglets = trimestres
    else if (periodeAnnee === "SEMESTRE")
        onglets = semestres
    if (onglets === null)
        return { "changer": false, "onglets": [], "periodes": [], "cycle": c }
    return { "changer": true, "onglets": onglets.slice(), "periodes": [""].concat(onglets), "cycle": c }
}

// --- Marks ---

// The word of a mark n out of t; none unless t is a number above 0 and n a number from -1.
function noteAppreciation(n, t) {
    const note = typeof n === "number" ? n : (Valeurs.texte(n).trim() === "" ? NaN : Number(n))
    const sur = typeof t === "number" ? t : (Valeurs.texte(t).trim() === "" ? NaN : Number(t))
    if (!isFinite(note) || !isFinite(sur) || sur <= 0 || note < -1)
        return ""
    const p = note * 100 / sur
    if (p < 50)
        return "INSUFFISANT"
    if (p < 60)
        return "PASSABLE"
    if (p < 80)
        return "BIEN"
    return "TRES BIEN"
}

// The plain name of a sheet row: its `nom` up to the first "<br>".
function nomSimple(nom) {
    const s = Valeurs.texte(nom)
    const i = s.indexOf("<br>")
    return i < 0 ? s : s.substring(0, i)
}

// The mark form's pupil choices: a blank entry, then one per row in row order.
function choixEleves(eleves) {
    return [{ "eleve": "", "nomeleve": "" }].concat(
        Valeurs.listeOuSuite(eleves).map(e => ({ "eleve": Valeurs.texte(e ? e.idEleve : ""), "nomeleve": nomSimple(e ? e.nom : "") })))
}

// --- Request fields ---

// ctx: { E: establishment, A: school year, U: user id, S: storedb }
function champsClasses(ctx) {
    return [["idUser", ctx.U], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

// classe: null, or the row of the class asked for (its cycle and id are sent).
function champsMatieres(classe, ctx) {
    const c = [["anneeScolaire", ctx.A], ["idEtablissement", ctx.E]]
    if (classe)
        c.push(["cycle", Valeurs.texte(classe.cycle)], ["idClasse", Valeurs.texte(classe.id)])
    c.push(["idUser", ctx.U], ["storedb", ctx.S])
    return c
}

function champsProgramme(ctx) {
    return [["params", ctx.U], ["typeuser", "ENSEIGNANT"], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
            ["storedb", ctx.S]]
}

function champsListeClasse(idClasse, ctx) {
    return [["idClasse", Valeurs.texte(idClasse)], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E], ["storedb", ctx.S]]
}

// p: { dateHeure, classe (row), idMatiere, duree, coches, nomEtablissement }
function champsPointage(p, ctx) {
    const dh = dateEtHeure(p.dateHeure)
    const classe = p.classe || {}
    return [["id", Valeurs.texte(p.idPointage)], ["date", dh.date], ["classe", Valeurs.texte(classe.id)],
            ["cours", cycleAMois(Valeurs.texte(classe.cycle)) ? "" : Valeurs.texte(p.idMatiere)], ["heure", dh.heure],
            ["duree", String(dureeEnMinutes(p.duree))], ["absents", absents(p.coches)],
            ["type_personne", "ELEVE"], ["idEtablissement", ctx.E], ["nomEtablissement", Valeurs.texte(p.nomEtablissement)],
            ["anneeScolaire", ctx.A], ["storedb", ctx.S]]
}

// p: { classe (row), periode, idMatiere, decoupage }
function champsNotes(p, ctx) {
    const classe = p.classe || {}
    return [["idClasse", Valeurs.texte(classe.id)], ["periode", Valeurs.texte(p.periode)], ["cycle", Valeurs.texte(classe.cycle)],
            ["matiere", cycleAMois(Valeurs.texte(classe.cycle)) ? "" : Valeurs.texte(p.idMatiere)], ["anneeScolaire", ctx.A],
            ["decoupage_annuel", Valeurs.texte(p.decoupage)], ["idEtablissement", ctx.E], ["idUser", ctx.U],
            ["storedb", ctx.S]]
}

// --- The marks booklet ---

const styleLivret = "body{font-size:10px;}"
    + "table,th,td{border:1px solid black;border-collapse:collapse;font-size:10px;}"
    + ".sansbordure,.sansbordure th,.sansbordure td{border:none;border-collapse:collapse;padding:3px;color:black;font-size:10px;}"
    + "th,.myTH{background-color:#dcdcdc;padding:3px;color:black;}"
    + "td{padding:3px;}"

const styleCellule = "vertical-align:middle;border:1px solid black;border-collapse:collapse;padding:3px;"

// The marks of a row's first block, each in its small box.
function boitesNotes(ligne) {
    const blocs = Valeurs.listeOuSuite(ligne ? ligne.notes : [])
    const premier = blocs.length > 0 && blocs[0] ? Valeurs.listeOuSuite(blocs[0].notation) : []
    return premier.map(n => {
        const m = n || {}
        return "<div style=\"width:43px;height:27px;border:1px solid black;\"><small>" + Impression.echapper(m.abvt)
            + "</small><br><span style=\"font-weight:700;\">" + Impression.echapper(m.note) + "/"
            + Impression.echapper(m.noteSur) + "</span><br><small>" + Impression.echapper(m.date) + "</small></div>"
    }).join("")
}

// d: { ecole, annee, classe, matiere, periode, eleves, moyenneGenerale }. Each row's `nom` is
// the server's rich text, reduced to formatting; every other value is escaped.
function pageLivret(d) {
    const e = Impression.echapper
    const cel = (contenu, style) => "<td style=\"" + styleCellule + (style || "") + "\">" + contenu + "</td>"
    let lignes = "<tr><td colspan=\"3\" style=\"text-align:center;font-weight:bold;\">Classe: " + e(d.classe)
        + "  -- | -- Matière: " + e(d.matiere) + " -- | -- Période: " + e(d.periode) + "</td></tr>"
        + "<tr><td style=\"text-align:center;width:20%;\">NOM &amp; PRENOM(S)</td>"
        + "<td style=\"text-align:center;width:74%;\">NOTES</td>"
        + "<td style=\"text-align:center;width:6%;\">MOYENNES</td></tr>"
    for (const ligne of Valeurs.listeOuSuite(d.eleves)) {
        const l = ligne || {}
        lignes += "<tr>" + cel(TexteRiche.reduire(l.nom), "text-align:center;")
            + cel("<div style=\"display:flex;flex-wrap:wrap;gap:3px;\">" + boitesNotes(l) + "</div>", "text-align:center;")
            + cel(e(l.moyenne), "text-align:center;") + "</tr>"
    }
    lignes += "<tr>" + "<td colspan=\"2\" style=\"" + styleCellule + "\">MOYENNE GENERALE</td>"
        + cel(e(d.moyenneGenerale), "text-align:center;") + "</tr>"
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style>" + styleLivret + "</style></head><body>"
        + Impression.entete(d.ecole)
        + "<h2 style=\"text-align:center;\">LIVRET DE NOTE<br><small>Année scolaire: " + e(d.annee) + "</small></h2><br>"
        + "<table style=\"width:100%;\">" + lignes + "</table></body></html>"
}

function parametresLivret(logo) {
    return Impression.parametres("lv_notes", "LIVRET DE NOTE", logo)
}

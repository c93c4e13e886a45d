.pragma library

.import "../impression.js" as Impression
.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs

// What the educator area prints, without a window: the four lists (pupils, absences,
// teachers, marks sheet) in the shared list frame, and one pupil's report card from its
// cycle's template. Everything works on plain objects copied out of the models first; every
// value from the server or the user goes in as text (numbers included), except the remarks,
// which are the server's rich text reduced to a few harmless elements.

function brut(html) {
    return Impression.brut(html)
}

// --- Copies out of the models ---

// A list given as a list, a list model (count and get) or JSON text; anything else is empty.
function enListe(valeur) {
    return typeof valeur === "string" ? Valeurs.listeOuJson(valeur) : Valeurs.listeOuModele(valeur)
}

// A plain copy of a model row: nested list models become lists, functions are left out.
function copie(valeur) {
    if (valeur === null || typeof valeur !== "object")
        return valeur
    if (Array.isArray(valeur) || (typeof valeur.count === "number" && typeof valeur.get === "function"))
        return enListe(valeur).map(copie)
    const c = {}
    for (const cle of Object.keys(valeur)) {
        if (typeof valeur[cle] !== "function" && cle !== "objectName")
            c[cle] = copie(valeur[cle])
    }
    return c
}

// Every row of a model, whatever a search shows of it.
function lignes(modele) {
    return enListe(modele).map(copie)
}

// --- The four lists ---

// A header cell spanning `colspan` columns, its content composed here.
function enteteSur(contenu, colspan) {
    return "<tr><th class=\"myTH\" colspan=\"" + colspan + "\" style=\"text-align:center;vertical-align:middle;\">"
        + Impression.echapper(contenu) + "</th></tr>"
}

function rangee(cellules) {
    return "<tr>" + cellules.join("") + "</tr>"
}

const parametresListes = {
    "eleves": "ad_eleve",
    "absences": "sv_absences",
    "enseignants": "educateur_lsesg",
    "notes": "lv_notes"
}

// The parameters every list print sends; only `keymodule` tells them apart.
function parametresListe(liste, urlimg) {
    return Impression.parametres(parametresListes[liste], "LIVRET DE NOTE", urlimg)
}

// Pupils: the count line, then one row per pupil. `comptes` holds the texts of the three
// count labels. An empty list prints nothing: "" is returned.
function pageEleves(ecole, classe, comptes, eleves) {
    const l = enListe(eleves)
    if (l.length === 0)
        return ""
    const c = Valeurs.objet(comptes)
    let t = enteteSur([c.eleves, c.garcons, c.filles].map(Valeurs.texte).join(" - "), 6)
    t += Impression.entetes([["MATRICULE", "15%"], ["NOM & PRENOM(S)", "25%"], ["SEXE", "15%"], ["STATUT", "15%"],
                             ["CLASSE", "15%"], ["PERSONNE A CONCACTER", "15%"]])
    for (const ligne of l) {
        const e = Valeurs.objet(ligne)
        t += rangee([Impression.cellule(e.matricule), Impression.cellule(Valeurs.texte(e.nom) + " " + Valeurs.texte(e.prenom)),
                     Impression.cellule(e.sexe), Impression.cellule(e.statut), Impression.cellule(e.classe),
                     Impression.cellule(e.a_contacter)])
    }
    return Impression.pageListe(ecole, "LISTE DES ELEVES (" + Valeurs.texte(classe) + ")", t)
}

// The texts of a row's cells (`colonnes`, JSON text or list of { colonne }).
function textesCellules(colonnes) {
    return enListe(colonnes).map(c => c !== null && typeof c === "object" ? Valeurs.texte(c.colonne) : Valeurs.texte(c))
}

// A period "start - end" on three lines: start, a dash, end; blank runs shrink to one.
function periodeSurTroisLignes(valeur) {
    return brut(Valeurs.texte(valeur).split(" - ").map(Impression.echapper).join("<br>-<br>").replace(/\s+/g, " ").trim())
}

function pageAbsences(ecole, absences) {
    let t = Impression.entetes([["MATRICULE", "15%"], ["NOM & PRENOM(S)", "30%"], ["CLASSE", "15%"], ["PERIODE", "15%"],
                                ["NBRE", "10%"], ["VOLUME HORAIRE(heure)", "15%"]])
    for (const ligne of enListe(absences)) {
        const c = textesCellules(Valeurs.objet(ligne).colonnes)
        t += rangee([Impression.cellule(c[0]), Impression.cellule(c[1], true), Impression.cellule(c[2]),
                     Impression.cellule(periodeSurTroisLignes(c[3])), Impression.cellule(c[4]), Impression.cellule(c[5])])
    }
    return Impression.pageListe(ecole, "SUIVI DES ABSENCES", t)
}

function pageEnseignants(ecole, enseignants) {
    let t = Impression.entetes([["NOM & PRENOM(S)", "25%"], ["MATRICULE", "15%"], ["ETAT", "10%"], ["MATIERE(S)", "50%"]])
    for (const ligne of enListe(enseignants)) {
        const e = Valeurs.objet(ligne)
        t += rangee([Impression.cellule(Valeurs.texte(e.nom) + " " + Valeurs.texte(e.prenoms), true), Impression.cellule(e.matricule),
                     Impression.cellule(e.etat), Impression.cellule(e.classe_matieres, true)])
    }
    return Impression.pageListe(ecole, "LISTE DES ENSEIGNANTS", t)
}

// The server's name cell: its line breaks ("<br>" or new lines) print, the rest as text.
function nomAvecRetours(valeur) {
    return brut(Valeurs.texte(valeur).split(/<br\s*\/?>|\r?\n/i).map(Impression.echapper).join("<br>"))
}

// The marks of a pupil's first block, one small box each.
function boitesNotes(ligne) {
    const blocs = enListe(Valeurs.objet(ligne).notes)
    const notation = blocs.length > 0 ? enListe(Valeurs.objet(blocs[0]).notation) : []
    let t = "<div style=\"display:flex;flex-wrap:wrap;gap:3px;\">"
    for (const n of notation) {
        const note = Valeurs.objet(n)
        t += "<div style=\"width:43px;height:27px;\"><small>" + Impression.echapper(note.abvt) + "</small><br>"
            + "<span style=\"font-weight:700;\">" + Impression.echapper(Valeurs.texte(note.note) + "/" + Valeurs.texte(note.noteSur)) + "</span><br>"
            + "<small>" + Impression.echapper(note.date) + "</small></div>"
    }
    return brut(t + "</div>")
}

// `etiquettes`: { classe, matiere, periode, annee } as the sheet was loaded; `moyenneGenerale`
// the footer's general average.
function pageNotes(ecole, etiquettes, eleves, moyenneGenerale) {
    const e = Valeurs.objet(etiquettes)
    let t = "<tr><th class=\"myTH\" colspan=\"3\" style=\"text-align:center;vertical-align:middle;\"><b>"
        + Impression.echapper("Classe: " + Valeurs.texte(e.classe) + "  -- | -- Matière: " + Valeurs.texte(e.matiere)
                   + " -- | -- Période: " + Valeurs.texte(e.periode)) + "</b></th></tr>"
    t += Impression.entetes([["NOM & PRENOM(S)", "20%"], ["NOTES", "74%"], ["MOYENNES", "6%"]])
    for (const ligne of enListe(eleves)) {
        const l = Valeurs.objet(ligne)
        t += rangee([Impression.cellule(nomAvecRetours(l.nom)), Impression.cellule(boitesNotes(l)),
                     Impression.cellule(l.moyenne)])
    }
    t += rangee([Impression.cellule("MOYENNE GENERALE", true, 2), Impression.cellule(moyenneGenerale)])
    return Impression.pageListe(ecole, brut("LIVRET DE NOTE<br><small>Année scolaire: " + Impression.echapper(e.annee) + "</small>"), t)
}

// --- The report card ---

const messageEnregistrer = "Veuillez enregistrer le bulletin S.V.P."
const messageCycleInconnu = "Cycle de classe inconnu : impression impossible."

// The template of a cycle: "primaire", "secondaire", or "" for a cycle it does not know.
function modeleDuCycle(cycle) {
    const c = Valeurs.texte(cycle).toLowerCase()
    if (c === "primaire" || c === "maternelle")
        return "primaire"
    if (c === "secondaire" || c === "superieur")
        return "secondaire"
    return ""
}

// A whole number as "1er", "2ème", "12ème"; any other rank ("6e", "1er", "3ème ex") as the card
// shows it.
function rang(valeur) {
    const t = Valeurs.texte(valeur).trim()
    if (!/^\d+$/.test(t))
        return t
    return t + (parseInt(t, 10) > 1 ? "ème" : "er")
}

// `fonctions`: the report-card page's { moyAppreciation, isGoupeMatiere }.
function ligneDiscipline(discipline, secondaire, fonctions) {
    const d = Valeurs.objet(discipline)
    const groupe = fonctions.isGoupeMatiere(Valeurs.texte(d.matiere_)) === true
    const style = groupe ? " style=\"background:lightgray;\"" : ""
    const td = (alignement, contenu, hauteur) => "<td" + style + " valign=\"middle\" align=\"" + alignement + "\""
        + (hauteur ? " height=\"15px\"" : "") + ">" + contenu + "</td>"
    let remarque = Valeurs.texte(d.enseignant).trim() === "" ? "" : "<small>" + Impression.echapper(d.enseignant) + "</small><br>"
    const appreciation = Valeurs.texte(d.appreciation)
    remarque += Impression.echapper(appreciation === "" && !groupe ? fonctions.moyAppreciation(Valeurs.texte(d.moy)) : appreciation)
    let t = "<tr>" + td("left", Impression.echapper(d.matiere_), true) + td("center", Impression.echapper(d.moy))
    if (secondaire)
        t += td("center", Impression.echapper(d.coef)) + td("center", Impression.echapper(d.moy_coef)) + td("center", Impression.echapper(d.rang_))
    return t + td("left", remarque) + "</tr>"
}

function lignesDisciplines(disciplines, secondaire, fonctions) {
    return enListe(disciplines).map(d => ligneDiscipline(d, secondaire, fonctions)).join("")
}

// The annual average's row, or nothing without one.
function ligneMoyenneAnnuelle(moyenne) {
    if (Valeurs.texte(moyenne).trim() === "")
        return ""
    return "<tr><td align=\"center\"><table class=\"n_\" cellspacing=\"0\" cellpadding=\"5\" width=\"98%\" border=\"1\""
        + " align=\"center\"><tr style=\"font-size:9px;\"><td align=\"center\" width=\"30%\">" + Impression.echapper(moyenne)
        + "</td></tr></table></td></tr>"
}

function blocCodeBarre(codebarre) {
    return "<div style=\"text-align:center; color:lightgray;\"><small style=\"color:black;\">Edité par Quorvin 6.0</small>"
        + "<br><img src=\"" + Impression.echapper(codebarre) + "\" style=\"width:200px; height:40px;\" alt=\"\"></div>"
}

// --- Remarks: the server's rich text, reduced ---

const balisesGardees = ["p", "br", "span", "b", "strong", "i", "em", "u"]

// Keeps the body's content with p, br, span, b, strong, i, em and u (and their plain style
// alone); other tags go, and scripts, styles and the like go with their content.
function remarque(valeur) {
    return brut(TexteRiche.reduire(TexteRiche.corps(valeur), balisesGardees))
}

// --- The card's page ---

// The 29 values of the template's placeholders; "{logo}", "{photo}" and "{signature}" stay
// for the print service.
function valeursBulletin(carte, page, ecole, secondaire, fonctions) {
    const c = Valeurs.objet(carte)
    const p = Valeurs.objet(page)
    const e = Valeurs.objet(ecole)
    return {
        "nom_ets": e.nom,
        "situation-geo": e.lieu,
        "bp": e.adresse,
        "tel": Impression.ligneTelephone(e.tel),
        "slogan": e.slogan,
        "titre": p.periode,
        "annee-scolaire": Valeurs.objet(e.annescolaire).id,
        "nom_elev": c.nom,
        "nom_prenom": c.prenom,
        "datenaiss": c.datenaiss,
        "matricule": c.matricule,
        "redoublant": c.redoublant,
        "classe": p.classename,
        "effectif": c.effectif,
        "disciplines": brut(lignesDisciplines(c.disciplines, secondaire, fonctions)),
        "totalmoy": c.total,
        "moyenne": c.moyenne,
        "rang": rang(c.rang),
        "tableau_dhonneur": c.tableaudhonneur,
        "absences": c.absence,
        "moyenne_classe": c.moyenne_de_classe,
        "moyenne_forte": c.moyenne_forte_classe,
        "moyenne_faible": c.moyenne_faible_classe,
        "sanction": c.sanction,
        "rappel": c.rappel,
        "moyenne_annuelle": brut(ligneMoyenneAnnuelle(c.moyenne_annulle)),
        "appreciation_enseignant": remarque(c.appreciation_proviseur),
        "mention_conseil": remarque(c.appreciation_conseil),
        "codebarre": brut(blocCodeBarre(c.codebarre))
    }
}

const styleBulletin = "html, body {height: 99.8%; font-family: Arial;}"
    + "body { font-size:10px; margin:0px;  padding:0px; }"
    + ".notes, .notes th, .notes td { border: 1px solid black; border-collapse: collapse; }"
    + ".n_ { border: 1px solid black; border-collapse: collapse; }"

function pageBulletin(modeleRempli) {
    return "<!DOCTYPE html><html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styleBulletin + "</style></head><body>" + Valeurs.texte(modeleRempli) + "</body></html>"
}

// `images`: { logo, signature } of the establishment; the card gives the photo.
function parametresBulletin(carte, page, ecole, images) {
    const c = Valeurs.objet(carte)
    const i = Valeurs.objet(images)
    return {
        "keymodule": "bull_eleve",
        "filename": Impression.nomFichier("BULL. " + Valeurs.texte(c.nom) + " " + Valeurs.texte(c.prenom) + " " + Valeurs.texte(Valeurs.objet(page).periode)
                                          + " " + Valeurs.texte(Valeurs.objet(Valeurs.objet(ecole).annescolaire).id)),
        "images_pour_bulletin": { "logo": Valeurs.texte(i.logo), "photo": Valeurs.texte(c.photo), "signature": Valeurs.texte(i.signature) },
        "urlimg": "",
        "format": "Native",
        "orientation": "Portrait",
        "w": 1100,
        "h": 793,
        "pageSize": "A4",
        "margins": [10, 10, 10, 6]
    }
}

// What "Imprimer" does on the report-card tab, decided from plain values:
// { action: "rien" } / { action: "message", texte, titre } / { action: "imprimer", modele }.
// `page`: { cycle, currentIndexEleve, enrBullObligatoire }; `carte`: the selected card or null.
function decisionBulletin(page, carte) {
    const p = Valeurs.objet(page)
    if (Valeurs.texte(p.cycle) === "" || p.currentIndexEleve === -1 || carte === null || carte === undefined)
        return { "action": "rien" }
    if (Valeurs.texte(Valeurs.objet(carte).codebarre).trim() === "" || p.enrBullObligatoire === true)
        return { "action": "message", "texte": messageEnregistrer, "titre": "Info" }
    const modele = modeleDuCycle(p.cycle)
    if (modele === "")
        return { "action": "message", "texte": messageCycleInconnu, "titre": "Erreur" }
    return { "action": "imprimer", "modele": modele }
}

// The card's whole page from its template's text.
function composerBulletin(modeleTexte, carte, page, ecole, fonctions) {
    const secondaire = modeleDuCycle(Valeurs.objet(page).cycle) === "secondaire"
    return pageBulletin(Impression.remplir(modeleTexte, valeursBulletin(carte, page, ecole, secondaire, fonctions)))
}

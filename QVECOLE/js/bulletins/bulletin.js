.pragma library

.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs

// The report cards' rules, shared by the card views and the report-card page: the remark word
// of an average, the conduct mark as typed, who may edit what, the dates of a period, the
// lock button's looks, and the lines the screen composes as rich text (every value from the
// server goes in as text).

// An average as the remark word reads it: a number, or a text that is a number (a leading
// "-" allowed, since −1 still has a word); NaN otherwise.
function moyenneLue(valeur) {
    if (typeof valeur === "number")
        return valeur
    const t = Valeurs.texte(valeur).trim().replace(",", ".")
    if (!/^-?(\d+\.?\d*|\.\d+)$/.test(t))
        return NaN
    return Number(t)
}

// The remark word of an average out of 20.
function moyAppreciation(n) {
    const v = moyenneLue(n)
    if (Number.isNaN(v) || v < -1)
        return ""
    if (v < 10)
        return "INSUFFISANT"
    if (v < 12)
        return "PASSABLE"
    if (v < 16)
        return "BIEN"
    return "TRES BIEN"
}

// A figure with two decimals as the server writes them: three decimals, then the third cut.
function deuxDecimales(v) {
    if (!Number.isFinite(v))
        return Number.isNaN(v) ? "nan" : (v > 0 ? "inf" : "-inf")
    const t = v.toFixed(3)
    const point = t.indexOf(".")
    return point < 0 ? t : t.substring(0, point + 3)
}

const groupes = ["SCIENCES", "LETTRES", "AUTRES"]

// Group rows gather subjects on the card; they carry no remark word of their own.
function isGoupeMatiere(matiere_) {
    return groupes.indexOf(Valeurs.texte(matiere_)) >= 0
}

function estConduite(matiere_) {
    return Valeurs.texte(matiere_) === "CONDUITE"
}

// The word a row shows: its own, or the word of its average outside group rows.
function appreciationDeLigne(ligne) {
    const app = Valeurs.texte(ligne.appreciation)
    if (app !== "" || isGoupeMatiere(ligne.matiere_))
        return app
    return moyAppreciation(ligne.moy)
}

// The conduct mark as typed: null unless the whole text is a mark from 0 to 20; otherwise
// the row's new values.
function conduite(saisie, coef) {
    const note = Valeurs.nombreSansSigne(saisie)
    if (Number.isNaN(note) || note < 0 || note > 20)
        return null
    const moy = deuxDecimales(note)
    const produit = Number(moy) * Valeurs.nombreSansSigne(coef)
    return {
        "moy": moy,
        "moy_coef": Number.isFinite(produit) ? deuxDecimales(produit) : "0.00",
        "appreciation": moyAppreciation(Number(moy))
    }
}

const cles = ["idmatiere", "matiere_", "moy", "coef", "moy_coef", "rang_", "appreciation", "idconduite", "enseignant"]

// A subject line with its nine keys, in order, as text.
function discipline(ligne) {
    const l = ligne !== null && typeof ligne === "object" ? ligne : {}
    const d = {}
    for (const cle of cles)
        d[cle] = Valeurs.texte(l[cle])
    return d
}

// The subject lines of a card, given as a list or as a list model; [] for anything else.
function disciplines(valeur) {
    const lignes = []
    if (Array.isArray(valeur)) {
        for (const l of valeur)
            lignes.push(discipline(l))
    } else if (valeur && typeof valeur === "object" && typeof valeur.get === "function"
               && typeof valeur.count === "number") {
        for (let i = 0; i < valeur.count; ++i)
            lignes.push(discipline(valeur.get(i)))
    }
    return lignes
}

// --- Who may edit what ---

const typesRemarqueEnseignant = ["ADMINISTRATEUR", "ENSEIGNANT", "DIRECTEUR DES ETUDES", "EDUCATEUR"]
const typesRemarqueConseil = ["ADMINISTRATEUR", "DIRECTEUR DES ETUDES", "EDUCATEUR"]
const typesRemarqueConseilPrimaire = ["DIRECTEUR DES ETUDES", "EDUCATEUR"]

// element: "conduite", "absence", "enseignant" or "conseil". The account type is compared as
// written, so a type that is none of these lists edits no remark.
function editable(element, typeCompte, verrou, primaire) {
    const verrouille = Valeurs.texte(verrou) === "true"
    const type = Valeurs.texte(typeCompte)
    switch (element) {
    case "conduite":
    case "absence":
        return !verrouille
    case "enseignant":
        return verrouille && typesRemarqueEnseignant.indexOf(type) >= 0
    case "conseil":
        return verrouille && (primaire === true ? typesRemarqueConseilPrimaire : typesRemarqueConseil).indexOf(type) >= 0
    }
    return false
}

const typesVerrou = ["ADMINISTRATEUR", "DIRECTEUR DES ETUDES", "EDUCATEUR"]

function verrouMontre(typeCompte) {
    return typesVerrou.indexOf(Valeurs.texte(typeCompte)) >= 0
}

// --- Locks ---

const glypheFerme = "\uf023"
const glypheOuvert = "\uf3c1"

// The card's lock icon: "" (hidden) for no lock.
function glypheVerrou(verrou) {
    const v = Valeurs.texte(verrou)
    return v === "" ? "" : (v === "true" ? glypheFerme : glypheOuvert)
}

// The lock button's icon and background for the class's lock state.
function boutonVerrou(cloture) {
    const c = Valeurs.texte(cloture)
    if (c === "")
        return { "ico": glypheOuvert, "couleur": "white" }
    if (c === "true")
        return { "ico": glypheFerme, "couleur": "#e13554" }
    return { "ico": glypheOuvert, "couleur": "lightgreen" }
}

// What a click on the lock button asks for.
function clotureSuivante(cloture) {
    const c = Valeurs.texte(cloture)
    return c === "" || c === "false" ? "true" : "false"
}

// The lock record of a load; every key empty when the reply has none.
function clotureDe(valeur) {
    const c = valeur !== null && typeof valeur === "object" && !Array.isArray(valeur) ? valeur : {}
    return { "cloture": Valeurs.texte(c.cloture), "date": Valeurs.texte(c.date), "idcloture": Valeurs.texte(c.idcloture) }
}

// --- Periods ---

const periodeIntrouvable = "Période introuvable dans l'année scolaire."

// The first and last day sent with a load: a trimester or a semester (its label holds "MESTRE",
// in any case) takes the school year's period before its position in the list, any other
// label the school year's own dates. { ok, debut, fin } or { ok: false, erreur }.
function datesPeriode(label, position, annee) {
    const a = annee !== null && typeof annee === "object" ? annee : {}
    if (Valeurs.texte(label).toUpperCase().indexOf("MESTRE") < 0)
        return { "ok": true, "debut": Valeurs.texte(a.debut), "fin": Valeurs.texte(a.fin) }
    const decoupage = Array.isArray(a.decoupage) ? a.decoupage : []
    const entree = position >= 1 ? decoupage[position - 1] : undefined
    if (entree === null || typeof entree !== "object")
        return { "ok": false, "erreur": periodeIntrouvable }
    return { "ok": true, "debut": Valeurs.texte(entree.debut), "fin": Valeurs.texte(entree.fin) }
}

// The period labels of a reply, as texts; null when the reply holds no list.
function periodesDe(message) {
    if (!Array.isArray(message))
        return null
    return message.filter(p => typeof p === "string" || typeof p === "number").map(p => Valeurs.texte(p))
}

// --- Cards ---

const clesTexte = ["ideleve", "nom", "prenom", "matricule", "photo", "datenaiss", "redoublant", "effectif",
                   "verrou", "idBull", "codebarre", "total", "moyenne", "rang", "absence", "moyenne_de_classe",
                   "moyenne_forte_classe", "moyenne_faible_classe", "appreciation_proviseur",
                   "appreciation_conseil", "appreciation_directeur", "tableaudhonneur", "sanction", "rappel",
                   "moyenne_annulle"]

// A card as the list keeps it: every key of the record, as text, and its subject lines as
// a list (a card without one gets an empty list).
function carte(valeur) {
    const v = valeur !== null && typeof valeur === "object" ? valeur : {}
    const c = {}
    for (const cle of clesTexte)
        c[cle] = Valeurs.texte(v[cle])
    c.from_table_bulletins = Valeurs.vrai(v.from_table_bulletins)
    c.disciplines = disciplines(v.disciplines)
    return c
}

// The cards of a reply; null when the reply holds no list.
function cartesDe(message) {
    if (!Array.isArray(message))
        return null
    return message.filter(c => c !== null && typeof c === "object" && !Array.isArray(c)).map(carte)
}

// The card shown while no pupil is chosen.
function carteVide() {
    const c = { "photo": "", "nom": "NOM", "prenom": "PRENOM(S)", "datenaiss": "DATE DE NAISSANCE",
                "matricule": "MATRICULE", "redoublant": "REDOULANT?", "disciplines": [], "from_table_bulletins": false }
    for (const cle of ["total", "moyenne", "rang", "absence", "moyenne_de_classe", "moyenne_forte_classe",
                       "moyenne_faible_classe", "appreciation_proviseur", "appreciation_conseil",
                       "appreciation_directeur", "tableaudhonneur", "sanction", "rappel", "moyenne_annulle", "codebarre"])
        c[cle] = ""
    return c
}

const classeVide = "CLASSE  |  NBRE"

// The name the filter looks in.
function nomComplet(c) {
    return Valeurs.texte(c.nom) + " " + Valeurs.texte(c.prenom)
}

// The cards whose surname, a blank and first names hold the filter, letter case ignored; a
// blank filter keeps every card.
function filtrer(cartes, filtre) {
    const f = Valeurs.texte(filtre).toLowerCase()
    if (Valeurs.estBlanc(f))
        return cartes.slice()
    return cartes.filter(c => nomComplet(c).toLowerCase().indexOf(f) >= 0)
}

// Position of the pupil's card in a list of cards; -1 when it is not there.
function positionDe(cartes, ideleve) {
    const id = Valeurs.texte(ideleve)
    if (id === "")
        return -1
    for (let i = 0; i < cartes.length; ++i) {
        if (Valeurs.texte(cartes[i].ideleve) === id)
            return i
    }
    return -1
}

// Carries changes of a listed card into the cards the filter works on.
function reporter(cartes, ideleve, changements) {
    const i = positionDe(cartes, ideleve)
    if (i < 0)
        return false
    const copie = Object.assign({}, changements)
    if (copie.disciplines !== undefined)
        copie.disciplines = disciplines(copie.disciplines)
    Object.assign(cartes[i], copie)
    return true
}

// --- Rich text composed here ---

// A row of the pupil list: the names, then the registration number in small type.
function ligneEleve(c) {
    return Valeurs.echapper(c.nom) + " " + Valeurs.echapper(c.prenom) + "<br><small>" + Valeurs.echapper(c.matricule) + "</small>"
}

// Whether the class size counts: neither empty nor zero.
function effectifDonne(effectif) {
    const e = Valeurs.texte(effectif).trim()
    return e !== "" && Number(e) !== 0
}

// The class line of a card: the class text, then its size when the card gives one. Runs of
// blanks stay as written.
function ligneClasse(cls, effectif) {
    let t = Valeurs.texte(cls)
    if (effectifDonne(effectif))
        t += "  |  EFFECTIF:" + Valeurs.texte(effectif)
    return Valeurs.echapper(t).replace(/ {2}/g, "&nbsp; ")
}

// The six identity lines of a card.
function lignesIdentite(c, cls) {
    return [Valeurs.echapper(c.nom), Valeurs.echapper(c.prenom), Valeurs.echapper(c.datenaiss), Valeurs.echapper(c.matricule),
            Valeurs.echapper(c.redoublant), ligneClasse(cls, c.effectif)]
}

// --- Remarks ---

const ecrireIci = "Ecrire ici"

// What a remark editor starts with.
function remarqueAffichee(valeur) {
    // The server's rich text keeps its formatting; nothing in it may fetch, embed or run.
    return Valeurs.estBlanc(valeur) ? ecrireIci : TexteRiche.reduire(TexteRiche.corps(valeur))
}

// Whether the editor's text says something: not blank, and not still the invitation.
// Rich text is read without its markup.
function remarqueDonnee(texteBrut) {
    const t = Valeurs.texte(texteBrut)
    return !Valeurs.estBlanc(t) && t.toLowerCase().indexOf(ecrireIci.toLowerCase()) < 0
}

// --- Menus ---

const menuTableau = ["TABLEAU D'HONNEUR ? Cliquez ici", "TABLEAU D'HONNEUR", "TABLEAU D'HONNEUR + ENCOURAGEMENT",
                     "TABLEAU D'HONNEUR + FELICITATION"]
const menuSanction = ["SANCTION ? Cliquez ici", "AVERTISSEMENT POUR TRAVAIL INSUFFISANT", "BLÂME POUR TRAVAIL INSUFFISANT",
                      "AVERTISSEMENT POUR MAUVAISE CONDUITE", "BLÂME POUR MAUVAISE CONDUITE",
                      "AVERTISSEMENT POUR TRAVAIL INSUFFISANT ET MAUVAISE CONDUITE",
                      "BLÂME POUR TRAVAIL INSUFFISANT ET MAUVAISE CONDUITE"]
const menuMoyAnnuelle = ["MOYENNE ANNUELLE ? Cliquez ici", "AFFICHER MOY. ANNUELLE"]

// A label's text: the value, or its menu's first item when the value is empty.
function libelleMenu(valeur, menu) {
    return Valeurs.texte(valeur) === "" ? menu[0] : Valeurs.texte(valeur)
}

// The value a menu item reports: empty for the first item.
function valeurMenu(index, menu) {
    return index <= 0 ? "" : Valeurs.texte(menu[index])
}

const choisirClassePeriode = "Veuilliez choisir une classe et une période S.V.P."

// --- Saving, deleting, the annual averages, the workbook ---

const clesLigneEnvoyee = ["idmatiere", "matiere_", "moy", "coef", "moy_coef", "rang_", "appreciation"]

// A card as the server stores it: 23 keys in this order. `contexte` gives what is not the
// card's: { periode, idClasse, idEtablissement, anneeScolaire }. The barcode is the server's to
// make, so it always goes empty.
function bulletinEnvoye(c, contexte) {
    const x = contexte !== null && typeof contexte === "object" ? contexte : {}
    const lignes = disciplines(c.disciplines).map(l => {
        const r = {}
        for (const cle of clesLigneEnvoyee)
            r[cle] = l[cle]
        return r
    })
    return {
        "idBull": Valeurs.texte(c.idBull),
        "disciplines": JSON.stringify(lignes),
        "total": Valeurs.texte(c.total),
        "moyenne": Valeurs.texte(c.moyenne),
        "rang": Valeurs.texte(c.rang),
        "absence": Valeurs.texte(c.absence),
        "moyenne_de_classe": Valeurs.texte(c.moyenne_de_classe),
        "moyenne_forte_classe": Valeurs.texte(c.moyenne_forte_classe),
        "moyenne_faible_classe": Valeurs.texte(c.moyenne_faible_classe),
        "appreciation_proviseur": Valeurs.texte(c.appreciation_proviseur),
        "appreciation_conseil": Valeurs.texte(c.appreciation_conseil),
        "appreciation_directeur": Valeurs.texte(c.appreciation_directeur),
        "periode": Valeurs.texte(x.periode),
        "ideleve": Valeurs.texte(c.ideleve),
        "idClasse": Valeurs.texte(x.idClasse),
        "nbre_classe": Valeurs.texte(c.effectif),
        "idEtablissement": Valeurs.texte(x.idEtablissement),
        "anneeScolaire": Valeurs.texte(x.anneeScolaire),
        "tableaudhonneur": Valeurs.texte(c.tableaudhonneur),
        "sanction": Valeurs.texte(c.sanction),
        "rappel": Valeurs.texte(c.rappel),
        "moyenne_annulle": Valeurs.texte(c.moyenne_annulle),
        "codebarre": ""
    }
}

const separateurIdBull = "--x-x--"

// An entry of a save's `idBull` list: the new id, the separator, the barcode picture's address.
// null for an entry that is no text or lacks the separator.
function entreeIdBull(entree) {
    if (typeof entree !== "string" || entree.indexOf(separateurIdBull) < 0)
        return null
    const morceaux = entree.split(separateurIdBull)
    return { "idBull": morceaux[0], "codebarre": morceaux[1] }
}

// The answers of a reply given by position to the pupils sent, as [[ideleve, answer], ...]:
// a pupil past the end of the answers, or answers that are no list, get nothing.
function reponsesParEleve(envoyes, reponses) {
    if (!Array.isArray(envoyes) || !Array.isArray(reponses))
        return []
    const r = []
    for (let i = 0; i < envoyes.length && i < reponses.length; ++i)
        r.push([Valeurs.texte(envoyes[i]), reponses[i]])
    return r
}

// The name of the class's workbook: "DSPS_", year, "_", period, "_", class, without the first
// blank of that text, and ".xlsx".
function nomDsps(annee, periode, classe) {
    return ("DSPS_" + Valeurs.texte(annee) + "_" + Valeurs.texte(periode) + "_" + Valeurs.texte(classe)).replace(" ", "") + ".xlsx"
}

// Whether a body is a workbook: it starts with the ZIP signature "PK\x03\x04".
function estClasseur(octets) {
    if (!octets || typeof octets.byteLength !== "number" || octets.byteLength < 4)
        return false
    const t = new Uint8Array(octets, 0, 4)
    return t[0] === 0x50 && t[1] === 0x4b && t[2] === 0x03 && t[3] === 0x04
}

// --- Changes not saved yet ---
// Per pupil, the values the user changed since the card's last load or save:
// { ideleve: { key: value } }, subject lines as plain lists.

function noterChangement(modifs, ideleve, changements) {
    const id = Valeurs.texte(ideleve)
    if (id === "")
        return
    const m = modifs[id] || (modifs[id] = {})
    for (const cle in changements)
        m[cle] = cle === "disciplines" ? disciplines(changements[cle]) : changements[cle]
}

// What is kept of a card's changes when it is saved, to know later what the save carried.
function copieChangements(modifs, ideleve) {
    const m = modifs[Valeurs.texte(ideleve)]
    return m ? JSON.parse(JSON.stringify(m)) : {}
}

// After a save: the changes the save carried are no longer pending; one made meanwhile is.
function oublierEnregistres(modifs, ideleve, envoyes) {
    const id = Valeurs.texte(ideleve)
    const m = modifs[id]
    if (!m)
        return
    for (const cle in envoyes) {
        if (JSON.stringify(m[cle]) === JSON.stringify(envoyes[cle]))
            delete m[cle]
    }
    if (Object.keys(m).length === 0)
        delete modifs[id]
}

// Cards of a reload with the changes not saved put back over the server's values. The pupil
// whose conduct mark was just stored takes the server's subject lines.
function reprendreChangements(cartes, modifs, ideleveConduite) {
    const conduite = Valeurs.texte(ideleveConduite)
    if (conduite !== "" && modifs[conduite]) {
        delete modifs[conduite].disciplines
        if (Object.keys(modifs[conduite]).length === 0)
            delete modifs[conduite]
    }
    for (const c of cartes) {
        const m = modifs[Valeurs.texte(c.ideleve)]
        if (!m)
            continue
        for (const cle in m)
            c[cle] = cle === "disciplines" ? disciplines(m[cle]) : m[cle]
    }
    return cartes
}

// Where a waiting conduct mark belongs: one wait per card.
function cleConduite(marque) {
    return Valeurs.texte(marque.classe) + "|" + Valeurs.texte(marque.periode) + "|" + Valeurs.texte(marque.eleve)
}

// What the user reads of an export body that is no workbook: the server's `erreur` when the
// body is its error envelope, else the body itself as text; either cut to about 2,000
// characters, so that a page of any size never floods the message box.
function texteRefusExport(corps) {
    const t = Valeurs.texte(corps)
    try {
        const e = JSON.parse(t)
        if (e !== null && typeof e === "object" && typeof e.erreur === "string" && !Valeurs.estBlanc(e.erreur))
            return TexteRiche.abrege(e.erreur, longueurRefusMax)
    } catch (err) {
        // Not JSON: the body is the explanation.
    }
    return Valeurs.estBlanc(t) ? "Le serveur a envoyé un classeur vide." : Valeurs.echapper(TexteRiche.abrege(t, longueurRefusMax))
}

const longueurRefusMax = 2000

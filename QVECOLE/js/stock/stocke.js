.pragma library

.import "../impression.js" as Impression
.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs

// The stock page's rules: which lists a reply replaces, what a save sends, how far a line may
// leave, what the form refuses, which rows a filter keeps, and the printed page.

// --- Lists ---

// The three lists, by the name a reply's `tri` gives them and the array that carries them.
const listes = [
    { "nom": "enstock", "tri": "ENTREE", "cle": "enstock" },
    { "nom": "sortie", "tri": "SORTIE", "cle": "sorties" },
    { "nom": "rebut", "tri": "REBUT", "cle": "rebut" }
]

// The lists a `tri` names: one of them, or all three for any other word ("TOUT").
function listesDe(tri) {
    const t = Valeurs.texte(tri)
    const une = listes.filter(l => l.tri === t)
    return (une.length > 0 ? une : listes).map(l => l.nom)
}

// The key of the reply's array for a list.
function cleDe(nom) {
    const l = listes.find(x => x.nom === nom)
    return l ? l.cle : ""
}

// Every key a line is shown and printed from, always as text: a server that writes a quantity
// as a number on one line and as text on the next still fills one list.
const cles = ["id", "n", "date", "mouvement", "article", "quantite", "motif", "description", "html"]

function ligne(brute) {
    const l = {}
    const b = brute !== null && typeof brute === "object" ? brute : {}
    for (const c of cles)
        l[c] = Valeurs.texte(b[c])
    return l
}

// The rows of one list from the reply's message; a missing array is an empty list. Each row
// also carries `source`, its place in the list.
function lignesDe(message, nom) {
    const m = message !== null && typeof message === "object" ? message : {}
    const tableau = m[cleDe(nom)]
    if (!Array.isArray(tableau))
        return []
    const rows = new Array(tableau.length)
    for (let i = 0; i < tableau.length; ++i) {
        rows[i] = ligne(tableau[i])
        rows[i].source = i
    }
    return rows
}

// Requests in flight: each list shows the reply of the latest request that covers it.
// `derniers` maps a list to the serial of the latest request covering it.
function demander(derniers, numero, tri) {
    for (const nom of listesDe(tri))
        derniers[nom] = numero
}

// The lists a reply replaces: those its `tri` names that no later request covers.
function aRemplacer(derniers, numero, triReponse) {
    return listesDe(triReponse).filter(nom => derniers[nom] === numero)
}

function params(annee, tri) {
    return JSON.stringify({ "annee": Valeurs.texte(annee), "tri": Valeurs.texte(tri), "groupe": "" })
}

function paramsSuppression(n, id, annee) {
    return JSON.stringify({ "n": Valeurs.texte(n), "id_article": Valeurs.texte(id), "annee": Valeurs.texte(annee), "tri": "TOUT", "groupe": "" })
}

// --- Numbers ---

// An exit or scrap quantity ("5/…") counts by its part before the first "/".
function partQuantite(quantite) {
    return Valeurs.texte(quantite).split("/")[0].trim()
}

function quantite(quantiteLigne) {
    return Valeurs.nombreGroupe(partQuantite(quantiteLigne))
}

// How much a loaded line may leave with; 0 when its quantity cannot be read.
function maxQte(quantiteLigne) {
    const q = quantite(quantiteLigne)
    return isNaN(q) ? 0 : q
}

// --- The movement form ---

const mouvements = ["", "ENTREE", "SORTIE", "REBUT"]
const prefixes = { "ENTREE": "STC", "SORTIE": "SRT", "REBUT": "RBT" }

function sortant(mvt) {
    return mvt === "SORTIE" || mvt === "REBUT"
}

// What the DESCRIPTION or OBSERVATION field holds after the movement changed.
function texteApresMouvement(mvt, aText) {
    return sortant(Valeurs.texte(mvt)) ? "" : Valeurs.texte(aText)
}

function libelleDescription(mvt) {
    return Valeurs.texte(mvt) === "ENTREE" ? "DESCRIPTION" : "OBSERVATION"
}

// The first occurrence of the old prefix replaced; an id without it goes unchanged.
function reecrire(id, ancien, nouveau) {
    const t = Valeurs.texte(id)
    const i = t.indexOf(ancien)
    return i < 0 ? t : t.substring(0, i) + nouveau + t.substring(i + ancien.length)
}

// The operation of a save: { operation, id, id_article (null when it does not travel) }.
function operation(mvt, ancmvt, id) {
    const nouveau = Valeurs.texte(mvt)
    const ancien = Valeurs.texte(ancmvt)
    const deplacement = prefixes[nouveau] !== undefined && prefixes[ancien] !== undefined && nouveau !== ancien
    if (!deplacement)
        return { "operation": "ajout/modif", "id": Valeurs.texte(id), "id_article": null }
    const noms = { "ENTREE": "entree", "SORTIE": "sortie", "REBUT": "rebut" }
    return {
        "operation": noms[ancien] + "-" + noms[nouveau],
        "id": reecrire(id, prefixes[ancien], prefixes[nouveau]),
        "id_article": Valeurs.texte(id)
    }
}

// "dd/MM/yyyy" naming a real day; its parts, or null.
function lireDate(valeur) {
    const m = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(Valeurs.texte(valeur))
    if (!m)
        return null
    const j = Number(m[1]), mo = Number(m[2]), a = Number(m[3])
    const d = new Date(Date.UTC(a, mo - 1, j))
    if (a < 1 || d.getUTCFullYear() !== a || d.getUTCMonth() !== mo - 1 || d.getUTCDate() !== j)
        return null
    return { "j": j, "m": mo, "a": a }
}

function dateValide(valeur) {
    return lireDate(valeur) !== null
}

function dateEnAnglais(valeur) {
    const d = lireDate(Valeurs.texte(valeur).replace(/\s+/g, ""))
    if (!d)
        return ""
    const deux = n => (n < 10 ? "0" : "") + n
    return String(d.a).padStart(4, "0") + "-" + deux(d.m) + "-" + deux(d.j)
}

const obligatoire = "Champs obligatoire"
const qteMin = 0
const qteMax = 100

// What the QTE. field lets one type: digits, one decimal point (or comma), two decimals.
const saisieQte = /^\d{0,3}([.,]\d{0,2})?$/

function qteValide(valeur) {
    const t = Valeurs.texte(valeur).trim()
    if (!/^\d+([.,]\d{1,2})?$/.test(t))
        return false
    const q = Valeurs.nombreGroupe(t)
    return q >= qteMin && q <= qteMax
}

// The form's checks: each field's indication ("" when it passes) and whether all pass.
// f: { date, mvt, article, qte, motif }
function verifier(f) {
    const mvt = Valeurs.texte(f.mvt)
    const indications = {
        "date": dateValide(f.date) ? "" : "Date invalide",
        "mvt": mouvements.indexOf(mvt) > 0 ? "" : obligatoire,
        "article": Valeurs.estBlanc(f.article) ? obligatoire : "",
        "qte": qteValide(f.qte) ? "" : obligatoire,
        "motif": sortant(mvt) && Valeurs.estBlanc(f.motif) ? obligatoire : ""
    }
    const ok = Object.keys(indications).every(k => indications[k] === "")
    return { "ok": ok, "indications": indications }
}

// An exit or a scrapping may not carry more than the line holds.
function depasse(mvt, qte, max) {
    if (!sortant(Valeurs.texte(mvt)))
        return false
    const q = Valeurs.nombreGroupe(qte)
    return isNaN(q) || q > Number(max)
}

// The fields of a save, in the order the server reads them.
// f: { date, mvt, article, qte, motif, description, id, n, ancmvt }, ctx: { idEtablissement, storedb }
function champsEnregistrement(f, ctx) {
    const op = operation(f.mvt, f.ancmvt, f.id)
    const champs = [["date", dateEnAnglais(f.date)], ["mvt", Valeurs.texte(f.mvt)], ["article", Valeurs.texte(f.article)],
                    ["qte", Valeurs.texte(f.qte)], ["groupe", ""], ["motif", Valeurs.texte(f.motif)],
                    ["descript_ou_observation", Valeurs.texte(f.description)]]
    if (op.id_article !== null)
        champs.push(["id_article", op.id_article])
    champs.push(["id", op.id], ["n", Valeurs.texte(f.n)], ["operation", op.operation],
                ["idEtablissement", Valeurs.texte(ctx.idEtablissement)], ["storedb", Valeurs.texte(ctx.storedb)])
    return champs
}

// The form filled from a row of a tab: { date, mvt, article, qte, maxQte, motif, description, aText, id, n }.
function formulaireDe(row, nom) {
    const l = ligne(row)
    const enStock = nom === "enstock"
    const qte = enStock ? l.quantite : Valeurs.texte(l.quantite).split("/")[0]
    return {
        "date": l.date, "mvt": l.mouvement, "article": l.article, "qte": qte, "maxQte": maxQte(l.quantite),
        "motif": l.motif, "description": l.description, "aText": enStock ? l.description : "",
        "id": l.id, "n": l.n
    }
}

// --- Row filters ---

// A date as a number to compare; unreadable dates come before every readable one.
function cleDate(valeur) {
    const d = lireDate(Valeurs.texte(valeur).trim())
    return d ? d.a * 10000 + d.m * 100 + d.j : -Infinity
}

// A filter text tested as a substring of a row key, case ignored; an empty value fails.
function sousTexte(cle, filtre) {
    const f = filtre.toLowerCase()
    return r => {
        const v = Valeurs.texte(r[cle])
        return v !== "" && v.toLowerCase().indexOf(f) >= 0
    }
}

// The tests of a tab's filters, made once for all its rows: only the filters that hold text.
// f: { date, article, qte, description, motif, observation }
function tests(f, nom) {
    const t = []
    const date = Valeurs.texte(f.date)
    if (date.indexOf("-") >= 0) {
        const bornes = date.split("-")
        const debut = cleDate(bornes[0])
        const fin = cleDate(bornes[1])
        t.push(r => {
            const d = cleDate(r.date)
            return debut <= d && d <= fin
        })
    } else if (date !== "") {
        t.push(sousTexte("date", date))
    }
    const qte = Valeurs.texte(f.qte)
    const signe = qte.charAt(0)
    if (signe === "<" || signe === ">" || signe === "=") {
        const borne = Valeurs.nombreGroupe(qte.substring(1))
        const lues = {}
        t.push(r => {
            const s = Valeurs.texte(r.quantite)
            const q = lues[s] !== undefined ? lues[s] : (lues[s] = quantite(s))
            if (isNaN(borne) || isNaN(q))
                return false
            return signe === "<" ? q < borne : signe === ">" ? q > borne : q === borne
        })
    } else if (qte !== "") {
        t.push(sousTexte("quantite", qte))
    }
    const textes = nom === "enstock" ? [["article", f.article], ["description", f.description]]
                                     : [["article", f.article], ["motif", f.motif], ["description", f.observation]]
    for (const c of textes) {
        if (Valeurs.texte(c[1]) !== "")
            t.push(sousTexte(c[0], Valeurs.texte(c[1])))
    }
    return t
}

// Whether a row passes its tab's filters.
function passe(row, f, nom) {
    return tests(f, nom).every(test => test(row))
}

// The runs of rows that pass: [[first, count], ...] in order.
function plages(rows, f, nom) {
    const t = tests(f, nom)
    if (t.length === 0)
        return rows.length > 0 ? [[0, rows.length]] : []
    const resultat = []
    let debut = -1
    for (let i = 0; i < rows.length; ++i) {
        let ok = true
        for (let k = 0; ok && k < t.length; ++k)
            ok = t[k](rows[i])
        if (ok && debut < 0)
            debut = i
        if (!ok && debut >= 0) {
            resultat.push([debut, i - debut])
            debut = -1
        }
    }
    if (debut >= 0)
        resultat.push([debut, rows.length - debut])
    return resultat
}

// --- Table layout ---

// Column widths: fixed columns at their width, the one without a maximum takes what is left.
// colonnes: [{ min, max (0: none) }]; returns { largeurs, contenu }.
// A table narrower than its columns' minimums narrows them all alike, down to a floor
// (`plancher` of each minimum, half by default), so that a usual window shows every column
// whole; only a narrower table than that scrolls sideways.
function largeurs(colonnes, largeurTable, espace, plancher) {
    const e = espace === undefined ? 1 : espace
    const f = plancher === undefined ? 0.5 : plancher
    const espaces = e * Math.max(0, colonnes.length - 1)
    const somme = colonnes.reduce((s, c) => s + c.min, 0)
    const minimum = somme + espaces
    const place = Math.floor(largeurTable)
    if (place < minimum && somme > 0) {
        const ratio = Math.max(f, (place - espaces) / somme)
        const l = colonnes.map(c => Math.floor(c.min * ratio))
        // What the rounding leaves goes to the column that stretches, so the rows fill the table.
        const reste = place - (l.reduce((s, x) => s + x, 0) + espaces)
        const extensible = colonnes.findIndex(c => !(c.max > 0))
        if (reste > 0 && extensible >= 0)
            l[extensible] += reste
        return { "largeurs": l, "contenu": Math.max(place, l.reduce((s, x) => s + x, 0) + espaces) }
    }
    const contenu = Math.max(minimum, place)
    return {
        "largeurs": colonnes.map(c => c.max > 0 ? c.min : c.min + (contenu - minimum)),
        "contenu": contenu
    }
}

// --- Print ---

const titres = { "enstock": "ARTCLES EN STOCK", "sortie": "ARTICLES SORTIES", "rebut": "ARTICLES REBUT" }

const styles = "body { font-size:12px; }"
    + "table, th, td { border: 1px solid black; border-collapse:collapse; font-size:10px; }"
    + ".sansbordure, .sansbordure th, .sansbordure td { border: 0px; border-collapse:collapse; padding: 3px; color: black; font-size:10px; }"
    + "th, .myTH { background: #dcdcdc; padding: 3px; color: black; }"
    + "td { padding: 3px; }"

// The printed page of a tab: the establishment's values escaped, each row's `html` (the
// server's own table-row markup) reduced to formatting, every row of the list.
function page(ecole, titre, rows) {
    const e = ecole || {}
    const E = Impression.echapper
    const corps = rows.map(r => TexteRiche.reduire(r.html)).join("")
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style type=\"text/css\">" + styles + "</style></head><body>"
        + "<div style=\"display:flex; flex-direction:row; margin-left:10px;\">"
        + "<div style=\"margin:5px;\"><image style=\"width:auto; height:40px;\" src=\"{logoEcole}\" alt=\"\"></div>"
        + "<div style=\"flex:1;\">"
        + "<span style=\"font-weight:700; font-size:15px;\">" + E(e.nom) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + E(e.lieu) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + E(e.adresse) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + E(Impression.ligneTelephone(e.tel)) + "</span>"
        + "</div></div>"
        + "<h2><center>" + E(titre) + "</center></h2><br>"
        + "<table width=\"100%\"><tr><th width=\"20%\">DATE</th><th width=\"30%\">ARTICLE</th>"
        + "<th width=\"20%\">QTE</th><th width=\"30%\">DESCRIPTION</th></tr>"
        + corps + "</table></body></html>"
}

function parametres(titre, urlimg) {
    return Impression.parametres("stck", titre, urlimg, {
        "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
    })
}

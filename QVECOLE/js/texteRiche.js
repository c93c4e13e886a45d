.pragma library

.import "valeurs.js" as Valeurs

// Values are read by the shared readers, under the names used here and by the documents.
function texte(valeur) { return Valeurs.texte(valeur) }

// What text from the server or from other users may become on screen and in prints.
//
// Such text is shown as plain text (Text.PlainText), or, where it is rich text by design
// (table cells with links, list rows, names with "<br>", the server's messages), reduced here
// first: formatting stays; whatever fetches, embeds or runs goes (pictures, frames, objects,
// scripts, style sheets, event attributes, links other than http and https, styles that could
// load anything). The scanner reads its input once from start to end, whatever its shape.
//
// - reduire(html, balises): the reduced rich text; `balises` (a list of tag names) narrows the
//   tags kept, for places that take less than the whole set.
// - echapper(t): text as HTML text, entities kept.
// - style(v): a style attribute's value reduced to plain declarations of a few properties,
//   "" when nothing is left.
// - lienOuvrable(url): whether a link may be offered (http and https only).
// - image(adresse, serveur, parDefaut): the picture address to show: data:image/…, addresses
//   under the school server and the program's own qrc: pictures, else `parDefaut`.
// - sousServeur(adresse, serveur): whether an address lies under the school server.
// - abrege(t, max): a body cut for a message box.
// - corps(html): what lies between <body …> and </body> (the whole text without them).

// Text between tags: entities kept; anything that could open markup or a placeholder escaped.
const aEchapper = /[&<>{}]/

function echapper(valeur) {
    const t = texte(valeur)
    // Most pieces between tags hold nothing to escape: they go out as they are.
    if (!aEchapper.test(t))
        return t
    return t.replace(/&(?!(#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{0,31});)/g, "&amp;")
        .replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\{/g, "&#123;").replace(/\}/g, "&#125;")
}

const nommees = { "amp": "&", "lt": "<", "gt": ">", "quot": "\"", "apos": "'", "colon": ":", "sol": "/",
                  "tab": "\t", "newline": "\n", "lpar": "(", "rpar": ")", "bsol": "\\", "nbsp": "\u00a0" }

// An attribute's value as a browser reads it (the entities that matter decoded; an unknown
// one stays as written and then fails the checks that read it).
function decoder(v) {
    if (v.indexOf("&") < 0)
        return v
    return v.replace(/&(#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{0,31});?/g, (tout, e) => {
        if (e.charAt(0) === "#") {
            const n = e.charAt(1) === "x" || e.charAt(1) === "X" ? parseInt(e.substring(2), 16) : parseInt(e.substring(1), 10)
            return n > 0 && n <= 0x10ffff ? String.fromCodePoint(n) : ""
        }
        const c = nommees[e.toLowerCase()]
        return c !== undefined ? c : tout
    })
}

const aEncoder = /[&<>"{}]/

function encoder(v) {
    if (!aEncoder.test(v))
        return v
    return v.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        .replace(/\{/g, "&#123;").replace(/\}/g, "&#125;")
}

function lienOuvrable(url) {
    return /^https?:\/\/[^\s\\]+$/i.test(texte(url).trim())
}

// Properties whose plain values can only change how text looks.
const proprietes = [
    "color", "background-color", "font-family", "font-size", "font-style", "font-weight", "font-variant",
    "text-align", "text-decoration", "text-indent", "text-transform", "vertical-align", "line-height",
    "white-space", "letter-spacing", "word-spacing",
    "margin", "margin-top", "margin-right", "margin-bottom", "margin-left",
    "padding", "padding-top", "padding-right", "padding-bottom", "padding-left",
    "width", "height", "border", "border-top", "border-right", "border-bottom", "border-left",
    "border-color", "border-style", "border-width", "border-collapse", "break-inside", "page-break-inside"
]

// Prints repeat the same few styles on every row: each is judged once.
const stylesJuges = Object.create(null)
let nombreDeStylesJuges = 0

function style(valeur) {
    const v = texte(valeur)
    const juge = stylesJuges[v]
    if (juge !== undefined)
        return juge
    const resultat = styleJuge(v)
    if (nombreDeStylesJuges < 2000) {
        stylesJuges[v] = resultat
        ++nombreDeStylesJuges
    }
    return resultat
}

function styleJuge(v) {
    // No escapes, entities or functions (url(), image-set(), expression(), var()…) at all.
    if (/[&\\(<>"@]/.test(v) || /\/\*/.test(v))
        return ""
    const gardees = []
    let toutes = true
    for (const declaration of v.split(";")) {
        if (declaration.trim() === "")
            continue
        const i = declaration.indexOf(":")
        const nom = i < 0 ? "" : declaration.substring(0, i).trim().toLowerCase()
        const valeurPropre = i < 0 ? "" : declaration.substring(i + 1).trim()
        if (proprietes.indexOf(nom) >= 0 && /^[#%.,'\w\s\-!]*$/.test(valeurPropre))
            gardees.push(nom + ":" + valeurPropre)
        else
            toutes = false
    }
    // A value that passes whole is kept as written.
    return toutes ? v.trim() : gardees.join(";")
}

const toutesLesBalises = ["a", "b", "br", "div", "em", "font", "i", "p", "small", "span", "strong", "u",
                          "table", "thead", "tbody", "tfoot", "tr", "td", "th", "caption", "col", "colgroup"]
// Elements dropped with everything they hold.
const sansContenu = ["script", "style", "head", "title", "textarea", "noscript", "template", "iframe", "object",
                     "svg", "math", "xmp", "noembed", "noframes", "applet", "select", "plaintext"]
// Plain layout attributes, by the tags they belong to.
const attributsDeTableau = ["align", "valign", "width", "height", "colspan", "rowspan", "border", "cellpadding",
                            "cellspacing", "bgcolor"]

function attributGarde(balise, nom, valeur) {
    const v = decoder(valeur).trim()
    if (nom === "style")
        return style(v)
    if (balise === "a")
        return nom === "href" && lienOuvrable(v) ? v : null
    if (balise === "font")
        return (nom === "color" && /^#?[A-Za-z0-9]{1,20}$/.test(v)) || (nom === "size" && /^[+-]?\d{1,2}$/.test(v)) ? v : null
    if (nom === "align" || nom === "valign")
        return /^[A-Za-z]{1,10}$/.test(v) ? v : null
    if (attributsDeTableau.indexOf(nom) >= 0 && ["table", "thead", "tbody", "tfoot", "tr", "td", "th", "col", "colgroup"].indexOf(balise) >= 0)
        return /^#?[A-Za-z0-9%.]{1,20}$/.test(v) ? v : null
    return null
}

function estLettre(c) {
    return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z")
}

// The scanner walks tags by character codes: a regular expression per step made a match
// object each time, and prints run through tens of thousands of tags. Blanks are those of
// JavaScript's \s.
function codeBlanc(c) {
    return c === 32 || (c >= 9 && c <= 13) || c === 0xa0 || c === 0x1680 || (c >= 0x2000 && c <= 0x200a)
        || c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff
}

// The index of the first non-blank character from `i` on, or the text's length.
function sauterBlancs(t, i) {
    while (i < t.length && codeBlanc(t.charCodeAt(i)))
        ++i
    return i
}

// The index where a name ends from `i` on: a blank, "/", ">" or, for attribute names, "=".
function finDeNom(t, i, egal) {
    while (i < t.length) {
        const c = t.charCodeAt(i)
        if (c === 47 || c === 62 || (egal && c === 61) || codeBlanc(c))
            break
        ++i
    }
    return i
}

// The index where an unquoted value ends from `i` on: a blank or ">".
function finDeValeur(t, i) {
    while (i < t.length) {
        const c = t.charCodeAt(i)
        if (c === 62 || codeBlanc(c))
            break
        ++i
    }
    return i
}

// Reads the tag that starts at `i` ("<" then a letter, or "</" then a letter): its name,
// whether it closes, its attributes and the index after its ">"; null when the text ends
// before the tag does.
function lireBalise(t, i) {
    let j = i + 1
    const fin = t.charAt(j) === "/"
    if (fin)
        ++j
    const debutNom = j
    j = finDeNom(t, j, false)
    const nom = t.substring(debutNom, j).toLowerCase()
    const attributs = []
    while (j < t.length) {
        j = sauterBlancs(t, j)
        const c = t.charAt(j)
        if (c === ">")
            return { "nom": nom, "fin": fin, "attributs": attributs, "suite": j + 1 }
        if (c === "/") {
            ++j
            continue
        }
        if (j >= t.length)
            break
        const debut = j
        j = finDeNom(t, j, true)
        if (j === debut)
            ++j
        const nomAttribut = t.substring(debut, j).toLowerCase()
        let k = sauterBlancs(t, j)
        let valeur = ""
        if (t.charAt(k) === "=") {
            k = sauterBlancs(t, k + 1)
            const q = t.charAt(k)
            if (q === "\"" || q === "'") {
                const f = t.indexOf(q, k + 1)
                if (f < 0)
                    return null
                valeur = t.substring(k + 1, f)
                k = f + 1
            } else {
                const d = k
                k = finDeValeur(t, k)
                valeur = t.substring(d, k)
            }
            j = k
        }
        attributs.push([nomAttribut, valeur])
    }
    return null
}

// The index after the end tag of `nom` from `i` on, or the text's length when there is none.
function apresFin(t, i, nom) {
    const re = new RegExp("</" + nom + "(?=[\\s/>])", "ig")
    re.lastIndex = i
    const m = re.exec(t)
    if (!m)
        return t.length
    const f = t.indexOf(">", m.index)
    return f < 0 ? t.length : f + 1
}

function reduire(valeur, balises) {
    const t = texte(valeur)
    const gardees = Array.isArray(balises) ? balises : toutesLesBalises
    let sortie = ""
    let i = 0
    while (i < t.length) {
        const lt = t.indexOf("<", i)
        if (lt < 0) {
            sortie += echapper(t.substring(i))
            break
        }
        sortie += echapper(t.substring(i, lt))
        const c1 = t.charAt(lt + 1)
        if (t.startsWith("<!--", lt)) {
            const f = t.indexOf("-->", lt + 4)
            i = f < 0 ? t.length : f + 3
            continue
        }
        if (c1 === "!" || c1 === "?") {
            const f = t.indexOf(">", lt)
            if (f < 0) {
                sortie += echapper(t.substring(lt))
                break
            }
            i = f + 1
            continue
        }
        if (!estLettre(c1) && !(c1 === "/" && estLettre(t.charAt(lt + 2)))) {
            sortie += "&lt;"
            i = lt + 1
            continue
        }
        const b = lireBalise(t, lt)
        if (b === null) {
            // A tag that never ends: the rest is text.
            sortie += echapper(t.substring(lt))
            break
        }
        i = b.suite
        if (!b.fin && sansContenu.indexOf(b.nom) >= 0) {
            i = apresFin(t, i, b.nom)
            continue
        }
        if (gardees.indexOf(b.nom) < 0)
            continue
        if (b.nom === "br") {
            sortie += b.fin ? "" : "<br>"
            continue
        }
        if (b.fin) {
            sortie += "</" + b.nom + ">"
            continue
        }
        let attributs = ""
        for (let n = 0; n < b.attributs.length; ++n) {
            const a = b.attributs[n]
            const v = attributGarde(b.nom, a[0], a[1])
            if (v !== null && v !== "" && attributs.indexOf(" " + a[0] + "=") < 0)
                attributs += " " + a[0] + "=\"" + encoder(v) + "\""
        }
        sortie += "<" + b.nom + attributs + ">"
    }
    return sortie
}

// The program's own pictures, data: pictures and addresses under the school server; any
// other address (another host, a local or network file) shows `parDefaut` instead.
function imageSure(adresse, serveur) {
    const a = texte(adresse).trim()
    if (a === "")
        return false
    if (/^data:image\//i.test(a) || /^qrc:\//i.test(a))
        return true
    return sousServeur(a, serveur)
}

// Whether an address names something on the school server (`serveur`: "https://host:port").
function sousServeur(adresse, serveur) {
    const a = texte(adresse).trim()
    const racine = texte(serveur).trim()
    return /^https?:\/\/[^\/\\@?#\s]+$/i.test(racine) && a.startsWith(racine + "/") && a.indexOf("\\") < 0
}

function image(adresse, serveur, parDefaut) {
    return imageSure(adresse, serveur) ? texte(adresse).trim() : texte(parDefaut)
}

// At most `max` characters (about 2,000 by default), marked as cut when cut.
function abrege(valeur, max) {
    const t = texte(valeur)
    const n = max > 0 ? max : 2000
    return t.length <= n ? t : t.substring(0, n) + " […]"
}

function corps(valeur) {
    const t = texte(valeur)
    const debut = /<body(?=[\s\/>])/i.exec(t)
    if (!debut)
        return t
    const ouvert = t.indexOf(">", debut.index)
    if (ouvert < 0)
        return t
    const fin = /<\/body(?=[\s\/>])/ig
    fin.lastIndex = ouvert + 1
    const f = fin.exec(t)
    return t.substring(ouvert + 1, f ? f.index : t.length)
}

// Whether a text needs the rich-text road at all: without "<" or "&" it shows the same as
// plain text, which lays out much faster.
function estRiche(valeur) {
    return /[<&]/.test(texte(valeur))
}

// What a rich-text item shows of a value: the value itself when it holds no markup, else the
// value reduced. Pair it with formatDe(valeur).
function affiche(valeur) {
    const t = texte(valeur)
    return estRiche(t) ? reduire(t) : t
}

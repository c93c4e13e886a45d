.pragma library

.import "texteRiche.js" as TexteRiche
.import "valeurs.js" as Valeurs

// The print composer of the work areas: the pages they send to the print service are made
// here, so that every value from the server or the user goes into the page as text.
//
// - echapper(v): a value as HTML text. Braces are escaped too: no value can form a
//   placeholder that this composer or the print service would fill ("{logo}" prints as
//   written).
// - brut(html): marks HTML this program composed itself, inserted as it stands.
// - riche(html): the server's rich text, reduced to formatting, inserted as such.
// - remplir(modele, valeurs): fills "{cle}" placeholders in one pass; inserted text is never
//   read again for placeholders; unknown placeholders stay for the print service.
// - ligneTelephone, entete, pageListe, parametres: the pieces the list prints share.
// - nomFichier: a title made fit to be a file name.
// - envoyer(cadre, html, params): hands the page to the frame's sendToPrinter, which posts it
//   and opens the PDF (or shows the server's refusal).

const entites = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;", "'": "&#39;", "{": "&#123;", "}": "&#125;" }

// Only what brut() made is composed HTML: an object of the same shape read from a server
// reply is a value like any other and prints escaped.
class Compose {
    constructor(html) {
        this.__html = html
        Object.freeze(this)
    }
}

function echapper(valeur) {
    if (valeur instanceof Compose)
        return valeur.__html
    return Valeurs.texte(valeur).replace(/[&<>"'{}]/g, c => entites[c])
}

function brut(html) {
    return new Compose(Valeurs.texte(html))
}

// The server's rich text reduced to formatting (no picture, frame, script or foreign link),
// then inserted as composed HTML.
function riche(html, balises) {
    return brut(TexteRiche.reduire(html, balises))
}

// Escaped text whose line breaks ("\n") print as line breaks.
function avecRetours(valeur) {
    return brut(echapper(valeur).replace(/\r?\n/g, "<br>"))
}

function remplir(modele, valeurs) {
    const v = valeurs || {}
    return Valeurs.texte(modele).replace(/\{([A-Za-z0-9_\-]+)\}/g, (tout, cle) =>
        Object.prototype.hasOwnProperty.call(v, cle) ? echapper(v[cle]) : tout)
}

// A list given as a list or as JSON text, in which "*" never prints; anything else is empty.
function liste(valeur) {
    if (valeur !== null && typeof valeur === "object")
        return Valeurs.listeOuSuite(valeur)
    return Valeurs.listeOuJson(Valeurs.texte(valeur).replace(/\*/g, ""))
}

// "libelle numero" of each of the first three contacts that has a number, joined by " - ";
// "*" never prints.
function ligneTelephone(tel) {
    const lignes = []
    for (const contact of liste(tel).slice(0, 3)) {
        if (!contact || typeof contact !== "object")
            continue
        const numero = Valeurs.texte(contact.numero).replace(/\*/g, "")
        if (numero.trim() === "")
            continue
        lignes.push(Valeurs.texte(contact.libelle).replace(/\*/g, "") + " " + numero)
    }
    return lignes.join(" - ")
}

// The current establishment's record in the session, {} when there is none.
function ecoleCourante(cadre) {
    try {
        const e = cadre.appOptions.user.ecoles[cadre.defaultEtsIndex]
        return e && typeof e === "object" ? e : ({})
    } catch (e) {
        return ({})
    }
}

const styleListe = "body{font-size:10px;}"
    + "table,th,td{border:1px solid black;border-collapse:collapse;font-size:10px;}"
    + ".sansbordure,.sansbordure th,.sansbordure td{border:none;border-collapse:collapse;padding:3px;color:black;font-size:10px;}"
    + "th,.myTH{background-color:#dcdcdc;padding:3px;color:black;}"
    + "td{padding:3px;}"

// The establishment's block at the top of a list: the logo (put in by the print service from
// the address sent as `urlimg`), name, place, address and telephones.
function entete(ecole) {
    const e = ecole || {}
    return "<div style=\"display:flex;flex-direction:row;margin-left:10px;\">"
        + "<div style=\"margin:5px;\"><img src=\"{logoEcole}\" alt=\"\" style=\"height:40px;width:auto;\"></div>"
        + "<div style=\"flex:1;\">"
        + "<span style=\"font-weight:700;font-size:15px;\">" + echapper(e.nom) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + echapper(e.lieu) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + echapper(e.adresse) + "</span><br>"
        + "<span style=\"font-weight:600;\">" + echapper(ligneTelephone(e.tel)) + "</span>"
        + "</div></div>"
}

// A whole list page: header, centred title (HTML composed by the caller, or text), one table.
function pageListe(ecole, titre, lignesTableau) {
    return "<html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
        + "<style>" + styleListe + "</style></head><body>"
        + entete(ecole)
        + "<h2 style=\"text-align:center;\">" + echapper(titre) + "</h2><br>"
        + "<table style=\"width:100%;\">" + Valeurs.texte(lignesTableau) + "</table>"
        + "</body></html>"
}

// A header cell: centred, with its width ("15%").
function entetes(colonnes) {
    return "<tr>" + colonnes.map(c => "<th class=\"myTH\" style=\"text-align:center;vertical-align:middle;width:"
        + Valeurs.texte(c[1]) + ";\">" + echapper(c[0]) + "</th>").join("") + "</tr>"
}

// A body cell: centred unless `gauche`, bordered inline.
function cellule(valeur, gauche, colspan) {
    return "<td" + (colspan > 1 ? " colspan=\"" + colspan + "\"" : "")
        + " style=\"border:1px solid black;border-collapse:collapse;padding:3px;vertical-align:middle;text-align:"
        + (gauche ? "left" : "center") + ";\">" + echapper(valeur) + "</td>"
}

// Page parameters in the order the print service reads them.
function parametres(keymodule, filename, urlimg, mise) {
    const m = mise || {}
    return {
        "keymodule": Valeurs.texte(keymodule),
        "filename": nomFichier(filename),
        "urlimg": Valeurs.texte(urlimg),
        "format": m.format !== undefined ? m.format : "Native",
        "orientation": m.orientation !== undefined ? m.orientation : "Landscape",
        "w": m.w !== undefined ? m.w : 1100,
        "h": m.h !== undefined ? m.h : 793,
        "pageSize": m.pageSize !== undefined ? m.pageSize : "A4",
        "margins": m.margins !== undefined ? m.margins : [10, 10, 10, 10]
    }
}

// A title fit to be one file name: no folder separators, reserved or control characters,
// no leading dots, a sane length; "document" when nothing is left.
function nomFichier(titre) {
    let t = Valeurs.texte(titre).replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, " ").replace(/\s+/g, " ").trim()
    t = t.replace(/^[.\s]+/, "")
    if (t.length > 120)
        t = t.substring(0, 120).trim()
    return t === "" || t === "." || t === ".." ? "document" : t
}

function envoyer(cadre, html, params) {
    cadre.sendToPrinter(html, params)
}

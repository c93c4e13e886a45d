.pragma library

// Pure rules of the text and list inputs, kept apart from the documents so that they can be
// checked without a window.

// A single-line input keeps to one line: text pasted from a spreadsheet or a mail brings its
// line breaks along, which the server would store in a name. Breaks at either end go, inner
// runs of breaks (with the blanks around them) become one space.
function uneLigne(texte) {
    const t = texte === undefined || texte === null ? "" : String(texte)
    if (!/[\r\n]/.test(t))
        return t
    return t.replace(/^[ \t]*[\r\n]+[ \t\r\n]*/, "")
            .replace(/[ \t\r\n]*[\r\n]+[ \t]*$/, "")
            .replace(/[ \t]*[\r\n]+[ \t\r\n]*/g, " ")
}

// Where the caret goes once uneLigne() has rewritten a text: after the same characters.
function positionApresUneLigne(texte, position) {
    return uneLigne(String(texte).substring(0, position)).length
}

// A choice may carry a second line for the popup ("Nom<br>Classe"); the field shows the first.
function premiereLigne(texte) {
    const t = texte === undefined || texte === null ? "" : String(texte)
    const m = /<br\s*\/?>/i.exec(t)
    return m ? t.substring(0, m.index) : t
}

// The length of a list that may be a script array, a list from C++ or nothing.
function longueur(liste) {
    if (liste === undefined || liste === null)
        return 0
    const n = liste.length !== undefined ? liste.length : liste.count
    return typeof n === "number" ? n : 0
}

// The rows a list input loads from its suggestions: null when there is nothing to load; texts
// become rows {"option": text} shown and valued by "option"; objects are kept as they are, and
// entries that are not objects are left out rather than breaking the list.
function lignesDeSuggestions(liste) {
    const n = longueur(liste)
    if (n === 0)
        return null
    const textes = typeof liste[0] === "string"
    const lignes = []
    for (let i = 0; i < n; ++i) {
        const e = liste[i]
        if (textes)
            lignes.push({ "option": e === undefined || e === null ? "" : String(e) })
        else if (e !== null && typeof e === "object" && !Array.isArray(e))
            lignes.push(e)
    }
    return { "textes": textes, "lignes": lignes }
}

// The row among `lignes` whose `role` holds `valeur` (texts compared as texts), -1 when none does.
function rangDuChoix(lignes, role, valeur) {
    const v = valeur === undefined || valeur === null ? "" : String(valeur)
    for (let i = 0; i < longueur(lignes); ++i) {
        const l = lignes[i]
        const x = l !== null && typeof l === "object" ? l[role] : l
        if ((x === undefined || x === null ? "" : String(x)) === v)
            return i
    }
    return -1
}

// What a list field says when the choice it held is no longer offered.
function avisChoixRetire(texte) {
    const t = texte === undefined || texte === null ? "" : String(texte)
    return t === "" ? "Le choix fait n'est plus proposé : choisissez à nouveau."
                    : "« " + t + " » n'est plus proposé : choisissez à nouveau."
}

// The row of a record's entry among a list's rows: by its value (the id the server gets) when
// the record gives one, else by its text when one row alone shows it. { rang, avis }: rang -1
// with what the field says when no row holds the value, or when no row or several show the text.
function entreeDuChoix(lignes, roleValeur, valeur, roleTexte, texte) {
    const v = valeur === undefined || valeur === null ? "" : String(valeur)
    const t = texte === undefined || texte === null ? "" : String(texte)
    if (v === "" && t === "")
        return { "rang": -1, "avis": "" }
    if (v !== "") {
        const rang = rangDuChoix(lignes, roleValeur, v)
        return { "rang": rang, "avis": rang >= 0 ? "" : avisChoixRetire(t !== "" ? t : v) }
    }
    const rangs = []
    for (let i = 0; i < longueur(lignes); ++i) {
        if (premiereLigne(texteElement(lignes[i], roleTexte)) === t)
            rangs.push(i)
    }
    if (rangs.length === 1)
        return { "rang": rangs[0], "avis": "" }
    return { "rang": -1, "avis": rangs.length === 0 ? avisChoixRetire(t) : avisChoixAmbigu(t) }
}

// What a list field says when a record names its entry by a text that several rows show.
function avisChoixAmbigu(texte) {
    const t = texte === undefined || texte === null ? "" : String(texte)
    return "« " + t + " » est proposé plusieurs fois : choisissez à nouveau."
}

// Long lists get a filter row in their popup.
function filtreVisible(nombreLignes) {
    return nombreLignes >= 11
}

// The chevron of a list input takes no room when there is nothing to choose or no room at all.
function largeurIndicateur(nombreLignes, largeurBoite) {
    return nombreLignes === 0 || largeurBoite < 80 ? 0 : 40
}

// Paddings that make a placeholder float above the typed text, as fractions of the box height.
function margesFlottantes(hauteur, avecPlaceholder, actifOuRempli) {
    if (!avecPlaceholder)
        return { "haut": hauteur * 0.25, "bas": hauteur * 0.25 }
    if (actifOuRempli)
        return { "haut": hauteur * 0.75, "bas": hauteur * 0.10 }
    return { "haut": hauteur * 0.27, "bas": hauteur * 0.27 }
}

// The same for the filter box of the older list input, whose floated state uses fixed sizes.
function margesFiltre(hauteur, avecPlaceholder, actifOuRempli) {
    if (!avecPlaceholder)
        return { "haut": hauteur * 0.25, "bas": hauteur * 0.25 }
    if (actifOuRempli)
        return { "haut": 8, "bas": 4 }
    return { "haut": hauteur * 0.27, "bas": hauteur * 0.27 }
}

// The content field of the older list input.
function margesContenu(avecPlaceholder, actifOuRempli) {
    if (!avecPlaceholder)
        return { "haut": 5, "bas": 21 }
    if (actifOuRempli)
        return { "haut": 8, "bas": 15 }
    return { "haut": 5, "bas": 36 }
}

// What the older list input shows for one of its elements.
function texteElement(element, role) {
    if (element === undefined || element === null)
        return ""
    if (role && typeof element === "object") {
        const v = element[role]
        return v === undefined || v === null ? "" : String(v)
    }
    return typeof element === "object" ? "" : String(element)
}

// The rows of the whole list behind the rows a search kept: the search keeps rows in their
// order, so each kept row is the next row of the whole list with the same text. -1 for a kept
// row that cannot be found.
function rangsDansListe(gardes, tout, role) {
    const rangs = []
    let depuis = 0
    for (let i = 0; i < longueur(gardes); ++i) {
        const t = texteElement(gardes[i], role)
        let r = -1
        for (let j = depuis; j < longueur(tout); ++j) {
            if (texteElement(tout[j], role) === t) {
                r = j
                break
            }
        }
        rangs.push(r)
        if (r >= 0)
            depuis = r + 1
    }
    return rangs
}

// The first of the texts that begins with what was typed, case and accents as typed aside
// (letters compared lower-case): -1 when none does or nothing was typed.
function rangQuiCommence(textes, tape) {
    const t = String(tape).toLocaleLowerCase()
    if (t === "")
        return -1
    for (let i = 0; i < textes.length; ++i) {
        if (String(textes[i]).toLocaleLowerCase().startsWith(t))
            return i
    }
    return -1
}

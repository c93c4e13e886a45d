.pragma library

// Which files of a folder's list are chosen, as a desktop file dialog chooses them. The choice
// is the sorted list of the rows chosen; `ancre` is the row a Shift+click extends from;
// `estFichier(rang)` tells the rows that can be chosen (folders cannot).

// A click on row `rang`: alone it chooses that file only; with Ctrl it adds or takes back that
// file; with Shift it chooses the files from the anchor to it (added to the choice with Ctrl
// too). Returns { choix, ancre }.
function clic(choix, ancre, rang, ctrl, maj, estFichier) {
    if (maj && ancre >= 0) {
        const plage = []
        for (let r = Math.min(ancre, rang); r <= Math.max(ancre, rang); ++r) {
            if (estFichier(r))
                plage.push(r)
        }
        return { "choix": ctrl ? union(choix, plage) : plage, "ancre": ancre }
    }
    if (ctrl) {
        if (!estFichier(rang))
            return { "choix": choix, "ancre": ancre }
        const retire = choix.indexOf(rang) >= 0
        return { "choix": retire ? choix.filter(r => r !== rang) : union(choix, [rang]), "ancre": rang }
    }
    return { "choix": estFichier(rang) ? [rang] : [], "ancre": rang }
}

// Every file of a list of `nombre` rows (Ctrl+A).
function tous(nombre, estFichier) {
    const choix = []
    for (let r = 0; r < nombre; ++r) {
        if (estFichier(r))
            choix.push(r)
    }
    return choix
}

function union(a, b) {
    return Array.from(new Set(a.concat(b))).sort((x, y) => x - y)
}

// The patterns of a name filter as the dialogs write it ("Images(*.JPEG *.jpg)"): the words
// between its parentheses, or the whole text when it has none; [] for no filter.
function motifs(filtre) {
    const texte = filtre === undefined || filtre === null ? "" : String(filtre)
    const dedans = /\(([^)]*)\)/.exec(texte)
    return (dedans ? dedans[1] : texte).split(/\s+/).filter(m => m !== "")
}

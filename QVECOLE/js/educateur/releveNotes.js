.pragma library

.import "../bulletins/lignesNotes.js" as LignesNotes
.import "../valeurs.js" as Valeurs

// The educator area's class marks sheet: what its two requests send and what a load shows.

// The sheet's columns: name 20 %, marks 74 %, average 6 % of the width less the column gaps.
const COLONNES = [20, 74, 6]

function largeurs(widthMax) {
    return COLONNES.map(p => p / 100 * Number(widthMax))
}

// The sheet's request, or null while no period is on the bar (nothing to ask for). `s` holds
// the class { id, cycle, nom }, the period labels and current index, whether the subject choice
// is shown and its { id, nom }, the year's division; `ctx` the session.
function demandeNotes(s, ctx) {
    const libelles = Array.isArray(s.periodes) ? s.periodes : []
    const periode = Valeurs.texte(libelles[s.indexPeriode])
    if (periode === "")
        return null
    const matiere = s.matiereVisible ? Valeurs.texte(s.matiereId) : ""
    return {
        "champs": [["idClasse", Valeurs.texte(s.classeId)], ["periode", periode], ["cycle", Valeurs.texte(s.cycle)],
                   ["matiere", matiere], ["anneeScolaire", Valeurs.texte(ctx.A)], ["decoupage_annuel", Valeurs.texte(s.decoupage)],
                   ["idEtablissement", Valeurs.texte(ctx.E)], ["storedb", Valeurs.texte(ctx.S)]],
        // What the sheet shows once the reply is in, for its print.
        "releve": { "classe": Valeurs.texte(s.classeNom), "matiere": s.matiereVisible ? Valeurs.texte(s.matiereNom) : "", "periode": periode }
    }
}

// The subjects' request; the administrator id is the one the server expects from this area.
function champsMatieres(idClasse, cycle, ctx) {
    return [["anneeScolaire", Valeurs.texte(ctx.A)], ["idEtablissement", Valeurs.texte(ctx.E)], ["idClasse", Valeurs.texte(idClasse)],
            ["idUser", "ESG-ADMIN"], ["cycle", Valeurs.texte(cycle)], ["storedb", Valeurs.texte(ctx.S)]]
}

// The pupils' rows of a reply as the sheet's model holds them.
function lignes(eleves) {
    return (Array.isArray(eleves) ? eleves : []).filter(e => e !== null && typeof e === "object").map(e => {
        const l = Object.assign({}, e)
        for (const cle of ["idEleve", "nom", "idclasse", "cycle", "moyenne"])
            l[cle] = Valeurs.texte(e[cle])
        l.bulletin = Valeurs.vrai(e.bulletin)
        l.notes = LignesNotes.notesEnTexte(e.notes)
        return l
    })
}

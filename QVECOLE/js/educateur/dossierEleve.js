.pragma library

// The pupil file's tab bar: its entries, which of them a click may use, and what each loads.

// The four tabs, then a filler that takes the rest of the bar.
const ONGLETS = ["INFOS GENERALES", "INSCRIPTION & SCOLARITE", "NOTES", "ABSENCES", "."]
const LARGEUR_ONGLET = 197

// The general data is always there; the other tabs need a pupil the server knows; the
// filler is never a tab.
function ongletUtilisable(index, newInscription) {
    if (index === 0)
        return true
    if (index < 0 || index >= ONGLETS.length - 1)
        return false
    return newInscription !== true
}

function actionOnglet(index) {
    return ["", "paiements", "periodes", "absences"][index] || ""
}

.pragma library

// Rows shaped like the server's pupil payments: a `colonnes` JSON text of six cells beside the
// record's own keys. Names, classes, amounts and dates are drawn from a fixed seed, so that two
// runs load the same rows.

const noms = ["KOUASSI", "KOUAME", "KONAN", "KONE", "YAO", "TRAORE", "COULIBALY", "DIALLO", "BAMBA",
              "OUATTARA", "N'GUESSAN", "AKA", "ÉHUI", "DIABATÉ", "SANOGO", "TOURÉ", "KOFFI", "BROU",
              "GNAMIEN", "ASSI", "DJÉ", "SORO", "ZADI", "TANO", "AMANI", "LOBA", "SEKA", "GUÉDÉ"]
const prenoms = ["Jean", "Marie", "Awa", "Ibrahim", "Fatou", "Serge", "Aïcha", "Paul", "Adjoua", "Akissi",
                 "Moussa", "Aminata", "Didier", "Clarisse", "Hervé", "Mariam", "Yves", "Estelle", "Koffi",
                 "Jean-Baptiste", "Marie-Laure", "Emmanuel"]
const classes = ["CP1", "CE2", "CM2", "6ème A", "5ème B", "4ème C", "3ème A", "2nde C", "1ère D", "Tle A"]
const statuts = ["AFFECTE(E)", "NON AFFECTE(E)", "PRISE EN CHARGE"]

function hasard(graine) {
    let s = graine >>> 0
    return function (n) {
        s = (Math.imul(s, 1664525) + 1013904223) >>> 0
        return s % n
    }
}

function millier(n) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, " ")
}

function deuxChiffres(n) {
    return n < 10 ? "0" + n : String(n)
}

function ligne(i, tirer) {
    const nom = noms[tirer(noms.length)] + " " + prenoms[tirer(prenoms.length)]
                + (tirer(3) === 0 ? " " + prenoms[tirer(prenoms.length)] : "")
    const classe = classes[tirer(classes.length)]
    const montant = tirer(301) * 500
    const jour = new Date(2024, 8, 2 + tirer(270))
    const date = deuxChiffres(jour.getDate()) + "/" + deuxChiffres(jour.getMonth() + 1) + "/" + jour.getFullYear()
    const matricule = "ESG-" + String(10000 + i)
    const statut = statuts[tirer(statuts.length)]
    const cells = [
        { "colonne": matricule, "alignment": "left" },
        { "colonne": nom, "alignment": "left" },
        { "colonne": classe, "alignment": "center" },
        { "colonne": millier(montant) },
        { "colonne": date, "alignment": "center" },
        { "colonne": statut, "alignment": "left" }
    ]
    return { "classe": classe, "colonnes": JSON.stringify(cells), "date": date, "id": matricule,
             "montant": String(montant), "nom": nom }
}

// `nombre` rows cut into pieces of `taille`, as the chunked list reply delivers them.
function pieces(nombre, taille, graine) {
    const tirer = hasard(graine)
    const resultat = []
    let piece = []
    for (let i = 0; i < nombre; ++i) {
        piece.push(ligne(i, tirer))
        if (piece.length === taille) {
            resultat.push(piece)
            piece = []
        }
    }
    if (piece.length > 0)
        resultat.push(piece)
    return resultat
}

// A section band per class, as the educator's lists show them.
function section(classe) {
    return { "classe": classe, "colonnes": JSON.stringify([{ "colonne": "Classe : " + classe, "columnSpan": 6,
             "asc": "|||||", "desc": "|||||" }]), "id": "", "montant": "", "nom": "" }
}

var entetes = [
    { "nom": "matricule", "texte": "MATRICULE", "min": 90, "max": 0.12, "order": false },
    { "nom": "nom", "texte": "NOM ET PRENOMS", "min": 220, "max": 0.35, "order": true },
    { "nom": "classe", "texte": "CLASSE", "min": 70, "max": 0.1, "order": true },
    { "nom": "montant", "texte": "MONTANT VERSE", "min": 100, "max": 0.15, "order": true },
    { "nom": "date", "texte": "DATE", "min": 90, "max": 0.12, "order": true },
    { "nom": "statut", "texte": "STATUT", "min": 120, "max": 0.2, "order": false }
]

.pragma library

.import "../valeurs.js" as Valeurs

// The gallery's rules, without a window: columns, counter, the limit of fifteen pictures,
// the order shown and the bodies of its three requests.

const limite = 15
const messageLimite = "Vous ne pouvez pas charger plus de 15 images, veuillez supprimer quelques une et recommencez."
// Both cases of the patterns: a dialog may match them exactly on some systems.
const filtres = ["Images(*.JPEG *.JPG *.jpeg *.jpg)"]

function colonnes(largeur) {
    return largeur >= 900 ? 3 : largeur >= 600 ? 2 : 1
}

function compteur(n) {
    return "Images: " + n + "/" + limite
}

// A picture record as a row: its id (may be empty: then it has no cross) and its address.
function ligne(r) {
    return { "id_": Valeurs.texte(r.id_), "nom": Valeurs.texte(r.nom) }
}

// The rows of a list reply in the order shown: the server's last record first.
function ordreAffiche(message) {
    if (!Array.isArray(message))
        return []
    return message.filter(Valeurs.estObjet).map(ligne).reverse()
}

// What a choice of n files does while c pictures are shown: the limit message, or how many of
// the files (the first ones) go up.
function choix(n, c) {
    if (c >= limite || n > limite)
        return { "refus": true, "nombre": 0 }
    return { "refus": false, "nombre": Math.min(n, limite - c) }
}

function partiesEnvoi(idEtablissement, chemin, storedb) {
    return [["idEtablissement", idEtablissement], ["media", chemin, true], ["storedb", storedb]]
}

function champsChargement(idEtablissement, storedb) {
    return [["idEtablissement", idEtablissement], ["storedb", storedb]]
}

function champsSuppression(id_, nom, storedb) {
    return [["id", id_], ["filename", nom], ["storedb", storedb]]
}

// The row of a model whose id_ is that one, or -1.
function rangDe(modele, id_) {
    const cherche = Valeurs.texte(id_)
    if (cherche === "")
        return -1
    for (let i = 0; i < modele.count; ++i)
        if (Valeurs.texte(modele.get(i).id_) === cherche)
            return i
    return -1
}

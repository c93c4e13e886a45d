.pragma library

.import "../fichiers.js" as Fichiers
.import "../valeurs.js" as Valeurs

// The establishment form's rules: its telephone rows and their key rewrite, the fill from a
// record and the clear, the "ECL" identifier, the checks before a save and the save's parts.

const niveaux = ["MATERNELLE", "PRIMAIRE", "COLLEGE", "LYCEE", "TECHNIQUE", "PROFESSIONNEL",
                 "GRANDE ECOLE", "UNIVERSITE"]

const ministeres = [
    { "num": 1, "m": "MINISTERE DE L'EDUCATION NATIONALE ET DE L'ALPHABETISATION" },
    { "num": 2, "m": "MINISTERE DE L'ENSEIGNEMENT SUPERIEUR ET DE LA RECHERCHE SCIENTIFIQUE" },
    { "num": 3, "m": "MINISTERE DE L'ENSEIGNEMENT TECHNIQUE, DE LA FORMATION PROFESSIONNELLE ET DE L'APPRENTISSAGE" }
]

const libellesContacts = ["Numéro fixe (+225)*", "Numéro mobile (+225)", "Mobile Money (+225)"]

const texteObligatoire = "Champs obligatoire"
const texteErreurs = "Veuillez renseigner correctement les champs."
const ligneNiveau = "<br> - Veuilez choisir au moins un niveau"
const ligneMinistere = "<br> - Veuilez choisir au moins un ministère de tutelle"
const texteTelephone = "Renseignez au moins un numéro téléphonique valide."
const texteEmail = "Email invalide"

// What a telephone field accepts, in full or on its way to it.
const motifTelephone = /^([0-9]{10}|\s|-)+$/
// One valid telephone number: exactly ten digits.
const expReguliere = /^[0-9]{10}$/
// Ordinary addresses: "direction.etudes@ecole.ci", "info@lycee-moderne.edu.ci".
const motifEmail = /^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}$/
// What the e-mail field lets be typed: any prefix of an address.
const motifSaisieEmail = /^[A-Za-z0-9._%+-]*(@[A-Za-z0-9.-]*)?$/
// "ECL", the date and time as ddhh-MMmm-yyss-zzz, "-" and five characters: 27 in all.
const motifId = /^ECL\d{4}-\d{4}-\d{4}-\d{3}-[A-Z0-8]{5}$/

// A row of the telephone list: the Mobile Money row takes up to three numbers.
function ligneContact(libelle, numero) {
    const money = libelle.toLowerCase().indexOf("money") >= 0
    return { "libelle": libelle, "numero": Valeurs.texte(numero), "longueur": money ? 36 : 10,
             "placeholder": money ? "3 numéros max." : "10 chiffres" }
}

// The three rows, their numbers taken by position from a record's `tel` (absent: empty).
function lignesContacts(tel) {
    const lignes = []
    for (let i = 0; i < libellesContacts.length; ++i) {
        const e = Array.isArray(tel) && tel[i] ? tel[i].numero : ""
        lignes.push(ligneContact(libellesContacts[i], e))
    }
    return lignes
}

// Keys that leave the text as it is: Backspace and the keypad's minus.
function sansReecriture(touche, modificateurs) {
    return touche === 0x01000003 || (touche === 0x2d && (modificateurs & 0x20000000) !== 0)
}

// Groups the digits of a Mobile Money field by ten, joined by " - ". A blank keeps its place
// as an empty slot, so the digits after an earlier " - " stay where they were.
function reecrireTelephone(t) {
    const slots = []
    for (const c of Valeurs.texte(t)) {
        if (/[A-Za-z0-9_]/.test(c))
            slots.push(c)
        else if (/\s/.test(c))
            slots.push("")
    }
    if (slots.length > 10)
        slots.splice(10, 0, " - ")
    if (slots.length > 23)
        slots.splice(23, 0, " - ")
    return slots.join("")
}

function telephoneComplet(t) {
    return motifTelephone.test(Valeurs.texte(t))
}

// What a telephone row shows, as the save reads it: blanks only count as no number.
function texteContact(t) {
    return Valeurs.estBlanc(t) ? "" : Valeurs.texte(t)
}

// A row that shows something which is not a whole number (nine digits, "0102030405 - 06").
function contactIncomplet(t) {
    return !Valeurs.estBlanc(t) && !telephoneComplet(t)
}

function emailValide(t) {
    return motifEmail.test(Valeurs.texte(t))
}

// The indication at the end of editing of the e-mail field.
function indicationEmail(t) {
    return Valeurs.texte(t) === "" || emailValide(t) ? "" : texteEmail
}

function nouvelId(genererID, cinq) {
    return "ECL" + Valeurs.texte(genererID) + "-" + Valeurs.texte(cinq)
}

function idValide(id) {
    return motifId.test(Valeurs.texte(id))
}

// The hidden values: field id, reply key, part name.
const caches = [
    ["drenet", "drenet"], ["ddnet", "ddnet"], ["sprefecture", "sous_prefecture"],
    ["nclasseautorises", "nbr_classe_autorisee"], ["nclassefct", "nbr_classe_enfonction"],
    ["nclassef", "nbr_classe_fermee"], ["iep", "iep"], ["nautorisation", "num_autorisation_creation"],
    ["nautorisationou", "num_autorisation_ouverture"], ["nautorisationext", "num_autorisation_extension"],
    ["cttfondateur", "contact_fondateur"], ["mailfondateur", "email_fondateur"], ["nacd", "acd"],
    ["fieldCodeEts", "code_etablissement"],
    ["dateCreation", "date_autorisation_creation"], ["dateOuverture", "date_autorisation_ouverture"],
    ["dateExtension", "date_autorisation_extension"]
]

// The visible texts: field id, reply key.
const textes = [
    ["slogan", "slogan"], ["nom", "nom"], ["sigle", "sigle"], ["email", "email"],
    ["boitepostale", "adresse_postale"], ["siteWeb", "siteWeb"], ["situationgeo", "situation_geo"],
    ["nomfondateur", "fondateur"], ["presentation", "presentation"]
]

// Everything the form shows or keeps of a record; absent lists count as empty.
function valeursRecord(r) {
    r = r || {}
    const v = { "logo": Valeurs.texte(r.logo), "signature": Valeurs.texte(r.signature), "couverture": Valeurs.texte(r.couverture),
                "ville": Valeurs.texte(r.ville), "genre": Valeurs.texte(r.genre), "idEcole": Valeurs.texte(r.id_etablissement) }
    for (const c of caches.concat(textes))
        v[c[0]] = Valeurs.texte(r[c[1]])
    v.contacts = lignesContacts(r.tel)
    const mins = Array.isArray(r.ministere) ? r.ministere : []
    v.ministeres = ministeres.map((m) => mins.some((e) => e && e.num === m.num))
    const nivs = Array.isArray(r.niveau) ? r.niveau : []
    v.niveaux = niveaux.map((n) => nivs.some((e) => e && e.nom === n))
    const docs = Array.isArray(r.documents) ? r.documents : []
    v.documents = docs.filter((d) => d && !Valeurs.estBlanc(d.filename))
                      .map((d) => ({ "filename": Valeurs.texte(d.filename), "supprimer": d.supprimer === true }))
    return v
}

// The checks of a save. f: { slogan, nom, sigle, ville (the text sent), situationgeo, genre,
// numeros: [the three rows' texts as shown], niveaux: [bool x8], ministeres: [bool x3] }.
function verifier(f) {
    const indications = {}
    let erreurs = 0
    for (const id of ["slogan", "nom", "sigle", "ville", "situationgeo", "genre"]) {
        const manque = Valeurs.estBlanc(f[id])
        indications[id] = manque ? texteObligatoire : ""
        if (manque)
            erreurs += 1
    }
    const numeros = f.numeros || []
    // A row left half typed is refused like a missing number: saving it would keep a number
    // the screen no longer shows.
    const telOk = !numeros.some(contactIncomplet) && numeros.some((n) => !Valeurs.estBlanc(n) && expReguliere.test(Valeurs.texte(n)))
    if (!telOk)
        erreurs += 1
    let message = texteErreurs
    const niveauxCoches = niveaux.filter((n, i) => f.niveaux && f.niveaux[i] === true).map((n) => ({ "nom": n }))
    const erreurNiv = niveauxCoches.length === 0
    if (erreurNiv) {
        erreurs += 1
        message += ligneNiveau
    }
    const ministeresCoches = ministeres.filter((m, i) => f.ministeres && f.ministeres[i] === true)
                                       .map((m) => ({ "m": m.m, "num": m.num }))
    const erreurMinistere = ministeresCoches.length === 0
    if (erreurMinistere) {
        erreurs += 1
        message += ligneMinistere
    }
    return { "erreurs": erreurs, "message": message, "indications": indications,
             "errContacts": telOk ? "" : texteTelephone, "erreurNiv": erreurNiv,
             "erreurMinistere": erreurMinistere, "niveaux": niveauxCoches, "ministeres": ministeresCoches }
}

function triple(p) {
    return [p.name, p.datas, p.file]
}

// The 39 parts of a save, in order, as [name, value, isFile]. v holds the field texts (by
// field id), the pictures {source, choisi}, the documents' rows, the contacts rows, the
// ticked levels and ministries (as verifier gives them), idUser and storedb.
function parties(v) {
    const t = (id) => Valeurs.texte(v[id])
    const image = (nom) => triple(Fichiers.picturePart(nom, v[nom] ? v[nom].source : "", v[nom] ? v[nom].choisi : false))
    const contacts = (v.contacts || []).map((c) => ({ "libelle": Valeurs.texte(c.libelle), "numero": Valeurs.texte(c.numero) }))
    const docs = Fichiers.fileListParts("docs", v.documents || [], false).map(triple)
    return [
        image("logo"),
        ["slogan", t("slogan"), false], ["nomEts", t("nom"), false], ["sigle", t("sigle"), false],
        ["drenet", t("drenet"), false], ["ddnet", t("ddnet"), false], ["sous-prefecture", t("sprefecture"), false],
        ["nbrClassesAutorisees", t("nclasseautorises"), false], ["nbrClassesEnFonction", t("nclassefct"), false],
        ["nbrClassesFermees", t("nclassef"), false], ["contacts", JSON.stringify(contacts), false],
        ["email", t("email"), false], ["boite-postale", t("boitepostale"), false], ["siteweb", t("siteWeb"), false],
        ["ville", t("ville"), false], ["situationgeo", t("situationgeo"), false], ["iep", t("iep"), false],
        ["numAutorisationCreation", t("nautorisation"), false], ["dateAutorisationCreation", t("dateCreation"), false],
        ["numAutorisationOuverture", t("nautorisationou"), false], ["dateAutorisationOuverture", t("dateOuverture"), false],
        ["numAutorisationExtention", t("nautorisationext"), false], ["dateAutorisationExtention", t("dateExtension"), false],
        ["nomFondateur", t("nomfondateur"), false], ["contactsFondateur", t("cttfondateur"), false],
        ["emailFondateur", t("mailfondateur"), false], ["acd", t("nacd"), false],
        ["ministere", JSON.stringify(v.ministeres || []), false], ["code_etablissement", t("fieldCodeEts"), false],
        ["ecoles", JSON.stringify(v.niveaux || []), false], ["genre", t("genre"), false],
        ["presentation", t("presentation"), false], image("signature"), image("couverture"),
        docs[0], docs[1], ["id", t("idEcole"), false], ["idUser", t("idUser"), false], ["storedb", t("storedb"), false]
    ]
}

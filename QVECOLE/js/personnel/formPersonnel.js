.pragma library

.import "../fichiers.js" as Fichiers
.import "../valeurs.js" as Valeurs

// The staff form: its choice lists, the record shown in its fields, the checks before a save
// and the parts of "quorvin/enrEmploye".

const situations = ["", "CELIBATAIRE", "MARIE(E)", "DIVORCE(E)"]
const enfants = Array.from({ "length": 26 }, (v, i) => String(i))
const typesContrat = ["", "STAGE", "CONTRACTUEL", "CDD", "CDI"]
const etats = ["ACTIF", "INACTIF"]

const obligatoire = "Champs obligatoire"
const dateIncorrecte = "Date incorrecte"
const avisErreurs = "Veuillez renseigner correctement les champs."

// The form's fields that show a key of the record: [field id, record key], in the order of
// the grid. The picture and the two dates have their own handling.
const champsTexte = [
    ["matricule", "matricule"], ["nom", "nom"], ["prenom", "prenom"], ["piece_ident", "numpiece"],
    ["lieuNaiss", "lieunaiss"], ["nationalite", "nationalite"], ["fonction", "fonction"], ["tel", "tel"],
    ["personne_a_contacter", "a_contacter"], ["information_supplementaires", "info_supp"]
]
const champsDate = [["dateNaiss", "datenaiss"], ["dateEmbauche", "date_embauche"]]
// [field id, record key, entries]
const champsChoix = [
    ["situation_matrimoniale", "situation_matrimoniale", situations], ["nbrEnfant", "nbr_enfant", enfants],
    ["typeContrat", "type_contrat", typesContrat], ["etat", "etat", etats]
]

// The entry a choice shows for a stored value: the entry equal to it, else the first.
function choix(entrees, valeur) {
    const v = Valeurs.texte(valeur)
    return entrees.indexOf(v) >= 0 ? v : entrees[0]
}

// What each field shows for a record (field id -> text). `photo` is the record's picture as
// stored, which a save sends back by name; the picker shows it (`photoAffichee`) only when it
// is a picture of the server: a local path or "file:" text in a record is never read.
function valeursAffichees(enregistrement) {
    const e = enregistrement !== null && typeof enregistrement === "object" ? enregistrement : {}
    const photo = Valeurs.texte(e.photo)
    const valeurs = { "id_employer": Valeurs.texte(e.id), "photo": photo,
                      "photoAffichee": Fichiers.pictureOnServer(photo) ? photo : "" }
    for (const c of champsTexte.concat(champsDate))
        valeurs[c[0]] = Valeurs.texte(e[c[1]])
    for (const c of champsChoix)
        valeurs[c[0]] = choix(c[2], e[c[1]])
    return valeurs
}

// What an empty form shows.
function valeursVides() {
    return valeursAffichees({})
}

// The checks before a save, in the form's order. `saisies` holds the texts of NOM, PRENOM(S),
// DATE DE NAISSANCE (as shown), N° PIECE D'IDENTITE and FONCTION by field id; `dateValide`
// tells whether a text is a "dd/MM/yyyy" date. The hiring date is never checked.
// Returns { erreurs: count, indications: field id -> its indication ("" clears it) }.
function verifier(saisies, dateValide) {
    const s = saisies || {}
    const indications = {}
    let erreurs = 0
    const requis = (id) => {
        indications[id] = Valeurs.estBlanc(s[id]) ? obligatoire : ""
        if (indications[id] !== "")
            erreurs++
    }
    requis("nom")
    requis("prenom")
    const naissance = Valeurs.texte(s.dateNaiss)
    indications["dateNaiss"] = naissance === "" || dateValide(naissance) ? "" : dateIncorrecte
    if (indications["dateNaiss"] !== "")
        erreurs++
    requis("piece_ident")
    requis("fonction")
    return { "erreurs": erreurs, "indications": indications }
}

// The registration number "Gen" makes: the establishment's abbreviation, "-", a new number.
function matricule(sigle, numero) {
    return Valeurs.texte(sigle) + "-" + Valeurs.texte(numero)
}

// The 21 parts of "quorvin/enrEmploye", in order, as [name, value, isFile]. `v` holds the
// values by wire name (dates already "yyyy-MM-dd" or empty), `photo` = { source, choisi }:
// only a picture chosen in this session travels as a file; any other goes back by name.
function partiesEnregistrement(v, photo) {
    const p = photo || {}
    const image = Fichiers.picturePart("photo", p.source, p.choisi === true)
    const t = (cle) => [cle, Valeurs.texte(v[cle]), false]
    return [
        t("id"),
        [image.name, image.datas, image.file],
        t("matricule"), t("nom"), t("prenom"), t("datenaiss"), t("lieunaiss"), t("nationalite"), t("numpiece"),
        t("situation_matrimoniale"), t("nbr_enfant"), t("fonction"), t("tel"), t("a_contacter"),
        t("date_embauche"), t("type_contrat"), t("info_supp"), t("etat"), t("dateEdit"),
        t("idEtablissement"), t("storedb")
    ]
}

// The fields of "quorvin/supprEmploye".
function champsSuppression(id, idEtablissement, storedb) {
    return [["id", Valeurs.texte(id)], ["idEtablissement", Valeurs.texte(idEtablissement)], ["storedb", Valeurs.texte(storedb)]]
}

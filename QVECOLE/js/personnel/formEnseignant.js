.pragma library

.import "../fichiers.js" as Fichiers
.import "../valeurs.js" as Valeurs

// The teacher form's record: what a save and a deletion send, and how read values are shown.

const statuts = ["", "STAGIARE", "ADJOINT", "TITULAIRE", "VACATAIRE", "PERMANENT"]
const typesContrat = ["", "STAGE", "CONTRACTUEL", "CDD", "CDI"]
const etats = ["ACTIF", "INACTIF"]
const niveaux = ["maternelle", "primaire", "secondaire", "superieur"]

const avisErreurs = "Veuillez renseigner correctement les champs."
const avisNiveau = "<br> - Veuilez choisir au moins un niveau"
const obligatoire = "Champs obligatoire"
// "Supprimer" on a form that shows no teacher read from the server.
const rienASupprimer = "Cet enseignant n'est pas enregistré : pour le supprimer, choisissez-le dans la liste "
    + "puis « Editer »."

// A read date as the date fields show it: "yyyy-MM-dd" turned round, anything else unchanged.
function dateAffichee(valeur) {
    const t = Valeurs.texte(valeur)
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t)
    return m ? m[3] + "/" + m[2] + "/" + m[1] : t
}

// The choice shown for a read value: itself when offered, else the first choice.
function choix(entrees, valeur) {
    const t = Valeurs.texte(valeur)
    return entrees.indexOf(t) >= 0 ? t : entrees[0]
}

// The checks of a save: saisies {nom, prenoms, piece}, niveauxCoches (number ticked).
// Gives { indications (field -> text), erreurs, message }.
function verifier(saisies, niveauxCoches) {
    const indications = {}
    let erreurs = 0
    for (const id of ["nom", "prenoms", "piece"]) {
        const vide = Valeurs.texte(saisies[id]).trim() === ""
        indications[id] = vide ? obligatoire : ""
        if (vide)
            erreurs += 1
    }
    const sansNiveau = !(niveauxCoches > 0)
    if (sansNiveau)
        erreurs += 1
    return { "indications": indications, "erreurs": erreurs, "sansNiveau": sansNiveau,
             "message": avisErreurs + (sansNiveau ? avisNiveau : "") }
}

// The establishments a save sends: the ticked rows, else the current establishment alone.
function ecolesEnvoyees(lignes, defaultEts) {
    const choisies = []
    for (let i = 0; i < Fichiers.countOf(lignes); ++i) {
        const l = typeof lignes.get === "function" ? lignes.get(i) : lignes[i]
        if (l && l.check === true)
            choisies.push({ "idEts": l.idEts })
    }
    return choisies.length > 0 ? choisies : [{ "idEts": Valeurs.texte(defaultEts) }]
}

// The 29 parts of "quorvin/enrEnseignant", in order, as [name, value, isFile]. `v` holds the
// values by wire name (dates already "yyyy-MM-dd" or empty); `photo` = { source, choisi };
// `documents` the documents box's rows. Only what the user chose here is ever uploaded.
function partiesEnregistrement(v, photo, documents, niveauxCoches, ecoles) {
    const p = photo || {}
    const image = Fichiers.picturePart("photo", p.source, p.choisi === true)
    const docs = Fichiers.fileListParts("docs", documents || [], true)
    const t = (cle) => [cle, Valeurs.texte(v[cle]), false]
    const n = niveauxCoches || {}
    return [
        t("id"),
        [image.name, image.datas, image.file],
        t("matricule"), t("nom"), t("prenoms"), t("date_naiss"), t("lieu_naiss"), t("nationalite"), t("piece"),
        t("tel"), t("dernier_diplome"), t("diplome_pedagogique"), t("num_autorisation"), t("ecoles_enseignees"),
        t("statut"),
        ["ecoles", JSON.stringify(ecoles || []), false],
        t("type_contrat"), t("date_embauche"), t("date_depart"), t("info_supp"), t("etat"),
        [docs[0].name, docs[0].datas, docs[0].file],
        [docs[1].name, docs[1].datas, docs[1].file]
    ].concat(niveaux.map(k => [k, n[k] === true ? "true" : "false", false]))
     .concat([t("anneeScolaire"), t("storedb")])
}

// The six fields of "quorvin/rmvEnseignant": the server's documents only, by file name.
function champsSuppression(id, photo, documents, anneeScolaire, idEtablissement, storedb) {
    const serveur = Fichiers.fileLists(documents || [], true)[0]
    return [["idEnseignants", Valeurs.texte(id)], ["photo", Valeurs.texte(photo) === "" ? "" : Fichiers.baseName(Valeurs.texte(photo))],
            ["docs", JSON.stringify(serveur)], ["anneeScolaire", Valeurs.texte(anneeScolaire)],
            ["idEtablissement", Valeurs.texte(idEtablissement)], ["storedb", Valeurs.texte(storedb)]]
}

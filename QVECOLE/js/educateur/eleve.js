.pragma library

.import "../fichiers.js" as Fichiers
.import "../valeurs.js" as Valeurs

// A pupil as the server knows it: the statuses in their order (the fee schedule's status
// columns follow it), the record read from "quorvin/appEducateurEleve", the checks before a
// save and the parts of "quorvin/enrEleve". Every builder here takes ready values: the pupil
// form upper-cases what it sends, another caller (the quick registration) may pass texts as
// typed.

const StatutEleve = ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]

// The closed lists of the form, as list entries {option}; the first, empty entry means "none".
function entrees(textes) {
    return textes.map(t => ({ "option": t }))
}
// The same texts as the list inputs take them (each becomes an {option} row).
const textesSexe = ["", "MASCULIN", "FEMININ"]
const textesStatut = [""].concat(StatutEleve)
const textesEngagement = ["", "OUI", "NON"]
const choixSexe = entrees(textesSexe)
const choixStatut = entrees(textesStatut)
const choixEngagement = entrees(textesEngagement)

const obligatoire = "Champs obligatoire"
const avisErreurs = "Veuillez renseigner correctement les champs."
const avisTuteur = "Veuillez renseigner un tuteur légale."
const recordIllisible = "Le serveur a envoyé une fiche d'élève illisible."

const PERSONNES = ["pere", "mere", "tuteur"]
const CHAMPS_PERSONNE = ["nom", "profession", "domicile", "tel"]

// Upper case of the whole text, accented letters included ("é" gives "É").
function majuscules(valeur) {
    return Valeurs.texte(valeur).toUpperCase()
}

// The registration number the form makes: the establishment's abbreviation, "-", a number.
function matricule(sigle, numero) {
    return Valeurs.texte(sigle) + "-" + Valeurs.texte(numero)
}

// The record as the form shows it: every value a text (the tick a boolean), the three persons
// always there, the documents a list of non-empty server names. Nothing in a record can stop
// the fill: a `parents` that is not an object (the quick registration stores ""), a missing
// person or a `fichiers` that is not a list give empty values, so the form always ends under
// the record's own id.
function lireEnregistrement(datas) {
    const d = Valeurs.estObjet(datas) ? datas : {}
    const v = {}
    for (const cle of ["photo", "matricule", "nom", "prenom", "sexe", "datenaiss", "lieunaiss", "docnaiss",
                       "sprefecture", "delivre_le", "delivre_a", "personne_a_contatcer", "statut", "classe",
                       "handicap", "engagement", "id_eleves"])
        v[cle] = Valeurs.texte(d[cle])
    // Only a JSON true (or its text) ticks the box: the text "false" is not a tick.
    // The class's id, when a record carries one, chooses among classes of one name.
    v.idclasse = Valeurs.texte(d.idclasse !== undefined ? d.idclasse : d.idClasse)
    v.redoublant = Valeurs.vraiSouple(d.redoublant)
    const parents = Valeurs.estObjet(d.parents) ? d.parents : {}
    v.parents = {}
    for (const p of PERSONNES) {
        const personne = Valeurs.estObjet(parents[p]) ? parents[p] : {}
        v.parents[p] = {}
        for (const c of CHAMPS_PERSONNE)
            v.parents[p][c] = Valeurs.texte(personne[c])
    }
    const fichiers = Array.isArray(d.fichiers) ? d.fichiers : []
    v.fichiers = []
    for (const f of fichiers) {
        const nom = Valeurs.estObjet(f) ? Valeurs.texte(f.filename) : ""
        if (!Valeurs.estBlanc(nom))
            v.fichiers.push({ "filename": nom, "supprimer": false })
    }
    return v
}

// The class choices for a pupil's class name: the host's choices, in their order, and, when
// the name matches none of them exactly, that name first with an empty id, so the list shows
// the pupil's class and a save refuses it until a real class is picked (falling back to
// another class would move the pupil).
function choixClasses(classes, nomClasse) {
    const liste = Array.isArray(classes) ? classes.slice() : []
    const nom = Valeurs.texte(nomClasse)
    if (nom === "" || liste.some(c => Valeurs.estObjet(c) && Valeurs.texte(c.classe) === nom))
        return liste
    return [{ "classe": nom, "id": "" }].concat(liste)
}

// The checks before a save. `s` holds the texts of the six required fields (nom, prenom and
// the chosen texts of sexe, statut, engagement; for classe the chosen class's id) and the
// three persons' names (nom_pere, nom_mere, nom_tuteur).
// Returns { erreurs, indications (field id -> "" or the indication), tuteur (a name is there),
// message ("" when the save may go) }.
function verifier(s) {
    const saisies = s || {}
    const indications = {}
    let erreurs = 0
    for (const id of ["nom", "prenom", "sexe", "statut", "classe", "engagement"]) {
        indications[id] = Valeurs.estBlanc(saisies[id]) ? obligatoire : ""
        if (indications[id] !== "")
            erreurs++
    }
    const tuteur = !(Valeurs.estBlanc(saisies.nom_pere) && Valeurs.estBlanc(saisies.nom_mere) && Valeurs.estBlanc(saisies.nom_tuteur))
    const message = erreurs > 0 ? avisErreurs : (tuteur ? "" : avisTuteur)
    return { "erreurs": erreurs, "indications": indications, "tuteur": tuteur, "message": message }
}

// The `parents` part: JSON without blanks, persons and keys in their order.
function parentsJson(parents) {
    const p = Valeurs.estObjet(parents) ? parents : {}
    const o = {}
    for (const qui of PERSONNES) {
        const personne = Valeurs.estObjet(p[qui]) ? p[qui] : {}
        o[qui] = {}
        for (const c of CHAMPS_PERSONNE)
            o[qui][c] = Valeurs.texte(personne[c])
    }
    return JSON.stringify(o)
}

// The 24 parts of "quorvin/enrEleve", in order, as [name, value, isFile]. `v` holds the values
// by part name as they are to travel (dates "yyyy-MM-dd" or "", `parents` an object of the
// three persons, `redoublant` a boolean); `photo` = {source, choisi}; `fichiers` the document
// box's rows {filename, supprimer, choisi}: only what was chosen in this session is a file.
function partiesEnregistrement(v, photo, fichiers) {
    const valeurs = v || {}
    const p = photo || {}
    const image = Fichiers.picturePart("photo", p.source, p.choisi === true)
    const documents = Fichiers.fileListParts("fichiers", fichiers || [], true)
    const t = (cle) => [cle, Valeurs.texte(valeurs[cle]), false]
    return [
        [image.name, image.datas, image.file],
        t("matricule"), t("nom"), t("prenom"), t("sexe"), t("datenaiss"), t("lieunaiss"), t("docnaiss"),
        t("sprefecture"), t("delivre_le"), t("delivre_a"),
        [documents[0].name, documents[0].datas, documents[0].file],
        [documents[1].name, documents[1].datas, documents[1].file],
        ["parents", parentsJson(valeurs.parents), false],
        t("tel"), t("engagement"),
        ["redoublant", valeurs.redoublant === true ? "true" : "false", false],
        t("classe"), t("statut"), t("handicap"), t("id"), t("anneeScolaire"), t("idEtablissement"), t("storedb")
    ]
}

// The fields of "quorvin/appEducateurEleve" and of "quorvin/rmvEleve" (the same four).
function champsEleve(id, anneeScolaire, idEtablissement, storedb) {
    return [["id_eleve", Valeurs.texte(id)], ["anneeScolaire", Valeurs.texte(anneeScolaire)],
            ["idEtablissement", Valeurs.texte(idEtablissement)], ["storedb", Valeurs.texte(storedb)]]
}

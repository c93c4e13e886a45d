.pragma library

.import "../educateur/eleve.js" as Eleve
.import "../valeurs.js" as Valeurs
.import "../saisie.js" as Saisie

// The pupil block of the payment drawer: the load of a pupil by id or registration number,
// the quick registration's checks and parts (the pupil form's builder, with the few values
// this block has), the choice lists.

const textesSexe = Eleve.textesSexe
const textesStatut = Eleve.textesStatut
const obligatoire = Eleve.obligatoire
const avisErreurs = Eleve.avisErreurs

// `ctx`: the frame's context { E: establishment, A: school year, S: storedb }.
function champsEleve(idelv, classe, matricule, ctx) {
    const c = ctx || {}
    return [["idEleve", Valeurs.texte(idelv)], ["classe", Valeurs.texte(classe)], ["matricule", Valeurs.texte(matricule)],
            ["anneeScolaire", Valeurs.texte(c.A)], ["idEtablissement", Valeurs.texte(c.E)], ["storedb", Valeurs.texte(c.S)]]
}

// A new pupil's id as the client makes it.
function nouvelId(genere) {
    return "ELV" + Valeurs.texte(genere) + "U"
}

// The position of a text among the choices; 0 (nothing chosen) when none matches.
function indexTexte(textes, valeur) {
    const i = textes.indexOf(Valeurs.texte(valeur))
    return i < 0 ? 0 : i
}

// The class whose `classe` is that name; 0 (no class) when none is.
function indexClasse(classes, nom) {
    const liste = Array.isArray(classes) ? classes : []
    const n = Valeurs.texte(nom)
    for (let i = 1; i < liste.length; ++i) {
        if (Valeurs.estObjet(liste[i]) && Valeurs.texte(liste[i].classe) === n)
            return i
    }
    return 0
}

// How many classes (past element 0) show that name: a pupil's record names his class only by
// it, so with two of one name the record does not say which one holds him.
function nombreClasses(classes, nom) {
    const liste = Array.isArray(classes) ? classes : []
    const n = Valeurs.texte(nom)
    let nombre = 0
    for (let i = 1; i < liste.length; ++i) {
        if (Valeurs.estObjet(liste[i]) && Valeurs.texte(liste[i].classe) === n)
            ++nombre
    }
    return nombre
}

// The record as the block shows it; anything missing gives empty values.
function lireRecord(message) {
    const m = Valeurs.estObjet(message) ? message : {}
    const recap = Valeurs.estObjet(m.recap_paiement) ? m.recap_paiement : {}
    return {
        "ideleve": Valeurs.texte(m.ideleve), "matricule": Valeurs.texte(m.matricule), "nom": Valeurs.texte(m.nom),
        "prenom": Valeurs.texte(m.prenom), "tel": Valeurs.texte(m.tel), "sexe": Valeurs.texte(m.sexe), "statut": Valeurs.texte(m.statut),
        "classe": Valeurs.texte(m.classe),
        "redouble": Valeurs.vraiSouple(m.redouble),
        "recap": recap, "reductions": Valeurs.estObjet(m.reductions) ? m.reductions : {}
    }
}

// The checks of "Appliquer", in order: NOM, PRENOM(S) (blank is empty), SEXE and CLASSE not on
// their first entry, and CLASSE chosen by the user when the record's class name is shared
// (`classeDouteuse`, that name). `s` = { nom, prenom, sexe (index), classe (index), classeDouteuse }.
function verifier(s) {
    const v = s || {}
    const douteuse = Valeurs.texte(v.classeDouteuse)
    const indications = {
        "nom": Valeurs.texte(v.nom).trim() === "" ? obligatoire : "",
        "prenom": Valeurs.texte(v.prenom).trim() === "" ? obligatoire : "",
        "sexe": !(v.sexe > 0) ? obligatoire : "",
        "classe": !(v.classe > 0) ? obligatoire : douteuse !== "" ? Saisie.avisChoixAmbigu(douteuse) : ""
    }
    const ok = Object.keys(indications).every(k => indications[k] === "")
    return { "ok": ok, "indications": indications, "message": ok ? "" : avisErreurs }
}

// The 24 parts of "quorvin/enrEleve" for this block: names as typed, no photo, no document,
// no parents, the engagement given. `s` = { matricule, nom, prenom, sexe, tel, redoublant,
// classe (id), statut, id }.
function partiesEnregistrement(s, ctx) {
    const v = s || {}
    const c = ctx || {}
    const parties = Eleve.partiesEnregistrement({
        "matricule": v.matricule, "nom": v.nom, "prenom": v.prenom, "sexe": v.sexe,
        "datenaiss": "", "lieunaiss": "", "docnaiss": "", "sprefecture": "", "delivre_le": "", "delivre_a": "",
        "parents": "", "tel": v.tel, "engagement": "OUI", "redoublant": v.redoublant === true,
        "classe": v.classe, "statut": v.statut, "handicap": "", "id": v.id,
        "anneeScolaire": c.A, "idEtablissement": c.E, "storedb": c.S
    }, { "source": "", "choisi": false }, [])
    // The builder writes the pupil form's three persons; this block has none and sends "".
    parties[13] = ["parents", "", false]
    return parties
}

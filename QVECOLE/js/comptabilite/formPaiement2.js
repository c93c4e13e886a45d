.pragma library

.import "../valeurs.js" as Valeurs

// The payment form of the accounting drawer: its zones, the rule that shows instalment lines,
// the date typing aid, the reductions it sends, the balance it reads back, and the fields of
// the four requests the drawer sends for it (payment, reduction, recap, receipt).

// The six fee zones, top to bottom: title shown, label sent, recap key, line count, the
// prefix of their lines' names, and whether the zone follows the registration fee's rule.
const ZONES = [
    { "id": "zoneInscription", "titre": "INSCRIPTION/REINSCRIPTION", "libelle": "INSCRIPTION / REINSCRIPTION",
      "cle": "inscription_reinscription", "lignes": 3, "prefixe": "ins_", "reste": "resteIns", "inscription": true },
    { "id": "zoneScolarite", "titre": "SCOLARITE", "libelle": "SCOLARITE", "cle": "scolarite", "lignes": 9,
      "prefixe": "sco_", "reste": "resteSco" },
    { "id": "zoneDrtExamen", "titre": "DROIT D'EXAMEN", "libelle": "DROIT D'EXAMEN", "cle": "droit_dexamen",
      "lignes": 1, "prefixe": "drtExam", "reste": "resteDExam" },
    { "id": "zoneFrsAnnexe", "titre": "FRAIS ANNEXES", "libelle": "FRAIS ANNEXES", "cle": "frais_annexes",
      "lignes": 1, "prefixe": "frsAnnexe", "reste": "resteFAnnexe" },
    { "id": "zoneCantine", "titre": "CANTINE", "libelle": "CANTINE", "cle": "cantine", "lignes": 9,
      "prefixe": "ctne_", "reste": "resteCantine" },
    { "id": "zoneTransport", "titre": "TRANSPORT", "libelle": "TRANSPORT", "cle": "transport", "lignes": 9,
      "prefixe": "tspt_", "reste": "resteTr" }
]

// The reduction fields in the order their reductions are sent.
const REDUCTIONS = ["INSCRIPTION / REINSCRIPTION", "SCOLARITE", "CANTINE", "TRANSPORT"]

const RESTE_NUL = "RESTE : 0"

// The name of line k (1-based) of a zone: "sco_3"; a one-line zone's line has the prefix alone.
function nomLigne(zone, k) {
    return zone.lignes === 1 ? zone.prefixe : zone.prefixe + k
}

function aMontant(montant) {
    return Valeurs.texte(montant).trim() !== ""
}

// Lines 2 to 9 of the schooling, canteen and transport zones.
function show(prField, actuField, resteField) {
    if (!aMontant(prField))
        return false
    if (aMontant(actuField))
        return true
    return Valeurs.texte(resteField) !== RESTE_NUL
}

// Lines 2 and 3 of the registration zone: a line is hidden too once the balance is 0.
function showInscription(prField, resteField) {
    return aMontant(prField) && Valeurs.texte(resteField) !== RESTE_NUL
}

// Whether line k (1-based) of a zone shows, given its lines' amounts and the reste label.
function ligneVisible(zone, k, montants, resteLabel) {
    if (k <= 1)
        return true
    if (zone.inscription === true)
        return showInscription(montants[k - 2], resteLabel)
    return show(montants[k - 2], montants[k - 1], resteLabel)
}

// The reste label for a recap's balance: "RESTE : " and the grouped digits; nothing when the
// recap has no balance.
function libelleReste(recap, millier) {
    if (!Valeurs.estObjet(recap) || recap.reste === undefined || recap.reste === null)
        return ""
    const r = Valeurs.texte(recap.reste).trim()
    if (r === "")
        return ""
    return "RESTE : " + Valeurs.texte(millier(r))
}

// The payments of a recap that fill the zone's lines (the first `nombre`), each a payment
// record with text values; nothing when `paiements` is not a list.
function paiementsDe(recap, nombre) {
    const liste = Valeurs.estObjet(recap) && Array.isArray(recap.paiements) ? recap.paiements : []
    return liste.slice(0, nombre).map(p => {
        const q = Valeurs.estObjet(p) ? p : {}
        return { "id": Valeurs.texte(q.id), "montant": Valeurs.texte(q.montant), "date": Valeurs.texte(q.date) }
    })
}

// The balance as plain digits: the label without "RESTE : " and without any blank.
function chiffresReste(resteLabel) {
    return Valeurs.texte(resteLabel).replace(/^RESTE : /, "").replace(/[\s\u00a0\u202f]/g, "")
}

// The date typing aid: the word characters of the text, "/" put back at positions 2 and 5.
function aideDate(saisie) {
    const c = Valeurs.texte(saisie).match(/\w/g) || []
    if (c.length >= 2)
        c.splice(2, 0, "/")
    if (c.length >= 5)
        c.splice(5, 0, "/")
    return c.join("")
}

// Space and Backspace leave the text as typed.
function aideApresTouche(key) {
    return key !== Qt.Key_Space && key !== Qt.Key_Backspace
}

// The reductions sent: one per filled field (blank counts as empty), in the fields' order.
// `valeurs`: fee label -> text typed.
function reductions(valeurs) {
    const v = Valeurs.estObjet(valeurs) ? valeurs : {}
    const liste = []
    for (const libelle of REDUCTIONS) {
        const m = Valeurs.texte(v[libelle])
        if (m.trim() !== "")
            liste.push({ "montant": m, "reductionDe": libelle })
    }
    return JSON.stringify(liste)
}

// The reduction fields' texts from the server's reductions: fee label -> amount ("" when absent).
function valeursReductions(reductionsServeur) {
    const r = Valeurs.estObjet(reductionsServeur) ? reductionsServeur : {}
    const v = {}
    for (const libelle of REDUCTIONS)
        v[libelle] = r[libelle] === undefined || r[libelle] === null ? "" : Valeurs.texte(r[libelle])
    return v
}

// --- The four requests (ctx: the frame's context { E, A, S }) ---

function champsPaiement(dateEng, libelle, montant, idEleve, idPaiement, ctx, nomEtablissement) {
    const c = ctx || {}
    return [["datepaiement", Valeurs.texte(dateEng)], ["payer", Valeurs.texte(libelle)], ["somme_verse", Valeurs.texte(montant)],
            ["modalites", "[]"], ["idEleve", Valeurs.texte(idEleve)], ["id", Valeurs.texte(idPaiement)],
            ["idEtablissement", Valeurs.texte(c.E)], ["nomEtablissement", Valeurs.texte(nomEtablissement)],
            ["anneeScolaire", Valeurs.texte(c.A)], ["storedb", Valeurs.texte(c.S)]]
}

function champsReduction(reductionsJson, idEleve, ctx, nomEtablissement) {
    const c = ctx || {}
    return [["reduction", Valeurs.texte(reductionsJson)], ["idEleve", Valeurs.texte(idEleve)], ["idEtablissement", Valeurs.texte(c.E)],
            ["nomEtablissement", Valeurs.texte(nomEtablissement)], ["anneeScolaire", Valeurs.texte(c.A)], ["storedb", Valeurs.texte(c.S)]]
}

// What a save whose outcome is unknown sent, shown beside the message while the reload tells
// whether the server has it.
function rappelPaiement(libelle, montant, date) {
    return "Paiement envoyé : " + Valeurs.texte(libelle) + ", " + Valeurs.texte(montant) + " le " + Valeurs.texte(date) + "."
}

function rappelReductions(reductionsJson) {
    let liste = []
    try {
        liste = JSON.parse(Valeurs.texte(reductionsJson))
    } catch (e) {
        liste = []
    }
    const lignes = (Array.isArray(liste) ? liste : []).filter(Valeurs.estObjet)
                                                      .map(r => Valeurs.texte(r.reductionDe) + " " + Valeurs.texte(r.montant))
    return "Réductions envoyées : " + (lignes.length > 0 ? lignes.join(", ") : "aucune") + "."
}

function champsRecap(idEleve, niveau, statut, ctx) {
    const c = ctx || {}
    return [["idEleve", Valeurs.texte(idEleve)], ["niveau", Valeurs.texte(niveau)], ["statut", Valeurs.texte(statut)],
            ["anneeScolaire", Valeurs.texte(c.A)], ["idEtablissement", Valeurs.texte(c.E)], ["storedb", Valeurs.texte(c.S)]]
}

// `r` = { paiementDe, idEleve, logo, ecole (EcoleRecord), telephone, num, nom, prenom,
// matricule, classe, reste (grouped digits) }.
function champsRecu(r, ctx) {
    const c = ctx || {}
    const e = Valeurs.estObjet(r.ecole) ? r.ecole : {}
    return [["paiementDe", Valeurs.texte(r.paiementDe)], ["idEleve", Valeurs.texte(r.idEleve)], ["idEtablissement", Valeurs.texte(c.E)],
            ["anneeScolaire", Valeurs.texte(c.A)], ["storedb", Valeurs.texte(c.S)], ["logo-ecole", Valeurs.texte(r.logo)],
            ["nom-ecole", Valeurs.texte(e.nom)], ["lieu-ecole", Valeurs.texte(e.lieu)], ["adresse-ecole", Valeurs.texte(e.adresse)],
            ["tel-ecole", Valeurs.texte(r.telephone)], ["num", Valeurs.texte(r.num)],
            ["nom", Valeurs.texte(r.nom) + " " + Valeurs.texte(r.prenom)], ["matricule", Valeurs.texte(r.matricule)],
            ["classe", Valeurs.texte(r.classe)], ["reste", Valeurs.texte(r.reste) + " F"]]
}

// Posts the receipt request; the caller hands the reply to the window's document reader,
// which releases both.
function envoyerRecu(backend, champs) {
    const query = backend.createUrlQuery()
    for (const c of champs)
        backend.addQueryItem(c[0], c[1], query)
    return { "reply": backend.requeteHTTP("quorvin/appComptabilitePaiementEleve", query), "corps": query }
}

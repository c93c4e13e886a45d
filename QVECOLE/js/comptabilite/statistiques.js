.pragma library

.import "../impression.js" as Impression
.import "../lectures.js" as Lectures
.import "../valeurs.js" as Valeurs

// The financial report page's rules: the report kinds, the request's fields, how a reply is
// told to be an error, and which page images may be shown.

const rapports = [{ "option": "CHOISIR ..." }, { "option": "SCOLARITE" }, { "option": "TRANSPORT" },
                  { "option": "CANTINE" }, { "option": "POINT FINANCIER" }]

// The request's fields, in order. `ecole` is the current establishment's record.
function champs(rapport, ecole, logo, urlServeur, anneeScolaire, idEtablissement, storedb) {
    const e = ecole || {}
    const racine = Valeurs.texte(urlServeur) + "/"
    const l = Valeurs.texte(logo)
    return [["paiementde", Valeurs.texte(rapport)], ["logo-ecole", l.startsWith(racine) ? l.substring(racine.length) : l],
            ["nom-ecole", Valeurs.texte(e.nom)], ["lieu-ecole", Valeurs.texte(e.lieu)], ["adresse-ecole", Valeurs.texte(e.adresse)],
            ["tel-ecole", Impression.ligneTelephone(e.tel)], ["anneeScolaire", Valeurs.texte(anneeScolaire)],
            ["idEtablissement", Valeurs.texte(idEtablissement)], ["storedb", Valeurs.texte(storedb)]]
}

// A body that is short and speaks of an error is the server's refusal, not a package. Only a
// body of fewer than 500 characters can be one: a larger body is never decoded as text.
const limite = 500

function estRefus(texteCourt) {
    const t = Valeurs.texte(texteCourt)
    return t.length < limite && /erreur/i.test(t)
}

// The body as text when it may be short enough to be a refusal, else null (each character
// takes at most four bytes).
function texteCourt(octets) {
    if (!(octets instanceof ArrayBuffer) || octets.byteLength >= limite * 4)
        return null
    return octets.toString()
}

// What a refusal says: the envelope's `erreur`, else the body as plain text; either held as
// the replies' reader holds a server text (a short body may still be one letter under
// hundreds of marks).
function messageRefus(t) {
    const e = Lectures.objetDe(t)
    if (Valeurs.texte(e.erreur).trim() !== "")
        return Valeurs.texte(e.erreur)
    return Impression.echapper(Lectures.borne(Valeurs.texte(t)))
}

const messageVide = "Le serveur n'a renvoyé aucun rapport."

// The page images that may be shown: texts that are data images, or addresses on our server.
function imagesSures(images, urlServeur) {
    const racine = Valeurs.texte(urlServeur) + "/"
    const l = Array.isArray(images) ? images : (images && typeof images.length === "number" ? Array.from(images) : [])
    return l.filter(i => typeof i === "string" && (i.startsWith("data:image/") || (racine.length > 1 && i.startsWith(racine))))
}

// What an unpacked package gives the page: { ok, images, document }; nothing to show is no report.
function paquet(resultat, urlServeur) {
    const r = resultat || {}
    const images = imagesSures(r.images, urlServeur)
    const document = Valeurs.texte(r.url)
    return { "ok": images.length > 0 || document !== "", "images": images, "document": document }
}

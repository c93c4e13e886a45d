.pragma library

.import "../texteRiche.js" as TexteRiche
.import "../valeurs.js" as Valeurs
.import QVECOLE as Natif

// The messaging page's rules: the parents of the reply, the chosen recipients, the name
// filter, the records of the messages it sends and what a message view shows of a text.

// --- Parents of the "lstParents" reply ---
//
// A school has thousands of parents: the functions below that walk a list do it with indexed
// loops (the engine's for-of and array callbacks cost several times more per row) and read each
// row's id once.

// The reply's `parents` and `enfants` as objects, whatever the server sent.
function annuaire(message) {
    const m = Valeurs.estObjet(message) ? message : {}
    return { "parents": Valeurs.estObjet(m.parents) ? m.parents : {}, "enfants": Valeurs.estObjet(m.enfants) ? m.enfants : {} }
}

// A parent the page can show and choose: an object with an id.
function estParent(p) {
    return idParent(p) !== ""
}

// The id of a parent the page can show and choose, as text; "" for anything else.
function idParent(p) {
    if (p === null || typeof p !== "object" || Array.isArray(p))
        return ""
    const id = typeof p.id === "string" ? p.id : Valeurs.texte(p.id)
    // An id that starts and ends with a visible ASCII character is not blank: no trimmed copy
    // is made for it (a copy per row is what wakes the collector over a school's parents).
    const premier = id.charCodeAt(0)
    const dernier = id.charCodeAt(id.length - 1)
    if (premier > 32 && premier < 127 && dernier > 32 && dernier < 127)
        return id
    return id.trim() === "" ? "" : id
}

// One grid row of a parent: the keys the cell reads, always present.
function ligne(p) {
    return { "id": Valeurs.texte(p.id), "photo": Valeurs.texte(p.photo), "nom": Valeurs.texte(p.nom), "type": Valeurs.texte(p.type) }
}

// The parents' rules are native (the page's grid, ParentsModel, keeps to the same ones): a
// school's thousands of parents are read, made unique and filtered by name at native speed.
// These give back the reply's own records.

// The parents listed under one class, in the reply's order (none for a class that is not a list).
function parentsDeClasse(parents, classe) {
    return Natif.Parents.deClasse(parents, Valeurs.texte(classe))
}

// Every parent of every class once, in one pass: a parent keeps the place of his first class
// and the record of his last one.
function tousLesParents(parents, classes) {
    return Natif.Parents.tous(parents, classes)
}

// The parents under the chosen class (all of them with the blank class) whose name holds the
// text, ignoring case; an empty text keeps them all.
function filtrer(parents, classes, classe, texteCherche) {
    const liste = Valeurs.estBlanc(classe) ? tousLesParents(parents, classes) : parentsDeClasse(parents, classe)
    return Natif.Parents.nomsContenant(liste, Valeurs.texte(texteCherche))
}

// The children of a parent for the information popup, each name as limited rich text.
function enfantsDe(enfants, id) {
    const liste = Valeurs.estObjet(enfants) ? enfants[Valeurs.texte(id)] : undefined
    if (!Array.isArray(liste))
        return []
    return liste.filter(Valeurs.estObjet).map(e => ({ "nom": texteRicheLimite(e.nom) }))
}

// --- The recipients ---
//
// One set of chosen ids (in the order they were chosen) makes the count, the recipient list
// and the ticks of every fill; the records of the chosen parents are kept for the header, so
// a lone recipient ticked under another filter still shows his photo and name.

function selection() {
    return { "ids": [], "fiches": ({}) }
}

function copie(sel) {
    return { "ids": sel.ids.slice(), "fiches": Object.assign({}, sel.fiches) }
}

function estChoisi(sel, id) {
    return sel.ids.indexOf(Valeurs.texte(id)) >= 0
}

// A click on a row (index ≥ 0, its record) or on the select-all box (index -1, the grid's
// rows): the new selection.
function cliquer(sel, index, coche, fiche, lignes) {
    const s = copie(sel)
    if (index < 0) {
        if (!coche)
            return selection()
        const rangees = (lignes || []).filter(estParent)
        if (rangees.length === 0)
            return s
        const n = selection()
        for (const r of rangees) {
            if (n.ids.indexOf(Valeurs.texte(r.id)) < 0)
                n.ids.push(Valeurs.texte(r.id))
            n.fiches[Valeurs.texte(r.id)] = ligne(r)
        }
        return n
    }
    if (!estParent(fiche))
        return s
    const id = Valeurs.texte(fiche.id)
    if (coche) {
        if (s.ids.indexOf(id) < 0)
            s.ids.push(id)
        s.fiches[id] = ligne(fiche)
    } else {
        const i = s.ids.indexOf(id)
        if (i >= 0)
            s.ids.splice(i, 1)
        delete s.fiches[id]
    }
    return s
}

function curid(sel) {
    return sel.ids.join(",")
}

// The conversation header for the selection: { photo, nom, type }.
function entete(sel, photoParDefaut) {
    const n = sel.ids.length
    if (n === 0)
        return { "photo": "", "nom": "", "type": "" }
    if (n === 1) {
        const f = sel.fiches[sel.ids[0]] || { "photo": "", "nom": "", "type": "" }
        return { "photo": Valeurs.estBlanc(f.photo) ? Valeurs.texte(photoParDefaut) : f.photo, "nom": f.nom, "type": f.type }
    }
    return { "photo": "", "nom": "Plusieurs ...", "type": n + " personnes" }
}

// The rows of a fill, each ticked exactly when its id is chosen.
function lignesCochees(parents, sel) {
    const choisis = Object.create(null)
    for (let i = 0; i < sel.ids.length; ++i)
        choisis[sel.ids[i]] = true
    const liste = parents || []
    const lignes = []
    for (let i = 0; i < liste.length; ++i) {
        const p = liste[i]
        const id = idParent(p)
        if (id === "")
            continue
        // Texts as they are: only other values go through the conversion.
        const photo = p.photo
        const nom = p.nom
        const type = p.type
        lignes.push({ "id": id, "photo": typeof photo === "string" ? photo : Valeurs.texte(photo),
                      "nom": typeof nom === "string" ? nom : Valeurs.texte(nom),
                      "type": typeof type === "string" ? type : Valeurs.texte(type), "selected": choisis[id] === true })
    }
    return lignes
}

// --- Messages ---

// A record of a message sent from this page (a text, or a file when `fichier` is given).
function messageEnvoye(v) {
    const r = {
        "id": Valeurs.texte(v.id),
        "date": Valeurs.texte(v.date),
        "message": Valeurs.texte(v.message),
        "nom": Valeurs.texte(v.nom),
        "photo": Valeurs.texte(v.photo),
        "fichier": Valeurs.texte(v.fichier),
        "expediteur": Valeurs.texte(v.expediteur),
        "destinataire": Valeurs.texte(v.destinataire),
        "etat_envoi": "EN-ATTENTE",
        "idEtablissement": Valeurs.texte(v.idEtablissement)
    }
    return r
}

// A message of the server as a row of the view: every key the view reads, as text.
function ligneMessage(m) {
    const r = Valeurs.estObjet(m) ? m : {}
    return {
        "id": Valeurs.texte(r.id), "date": Valeurs.texte(r.date), "message": Valeurs.texte(r.message), "nom": Valeurs.texte(r.nom),
        "photo": Valeurs.texte(r.photo), "fichier": Valeurs.texte(r.fichier), "expediteur": Valeurs.texte(r.expediteur),
        "destinataire": Valeurs.texte(r.destinataire), "etat_envoi": r.etat_envoi === undefined ? "ENVOYE" : Valeurs.texte(r.etat_envoi),
        "idEtablissement": Valeurs.texte(r.idEtablissement)
    }
}

// The rows of a history or of one pushed message.
function lignesMessages(message) {
    const liste = Array.isArray(message) ? message : (Valeurs.estObjet(message) ? [message] : [])
    return liste.filter(Valeurs.estObjet).map(ligneMessage)
}

// The fields of a text sent as "quorvin/tchat", in order.
function champsTexte(record, dateENG, heure, storedb) {
    return [["date", Valeurs.texte(dateENG) + " " + Valeurs.texte(heure)], ["expediteur", record.expediteur],
            ["destinataire", record.destinataire], ["message", record.message], ["fichier_joint", ""],
            ["idEtablissement", record.expediteur], ["storedb", storedb]]
}

// The parts of a file sent as "quorvin/tchat_file", in order.
function partiesFichier(record, dateHeure, storedb) {
    const fichier = Valeurs.texte(record.fichier)
    return [["date", dateHeure], ["expediteur", record.expediteur], ["destinataire", record.destinataire],
            ["message", record.message],
            Valeurs.estBlanc(fichier) ? ["fichier_joint", fichier] : ["fichier_joint", fichier, true],
            ["idEtablissement", record.idEtablissement], ["storedb", storedb]]
}

// What the view shows of a message: plain text always; an attachment's description on two
// lines, split at its first "<br>".
function texteAffiche(message, fichier) {
    const m = Valeurs.texte(message)
    if (Valeurs.estBlanc(fichier))
        return m
    const i = m.indexOf("<br>")
    return i < 0 ? m : m.substring(0, i) + "\n" + m.substring(i + 4)
}

// The name an attachment is saved under: its description up to the first "<br>".
function nomFichier(message) {
    const m = Valeurs.texte(message)
    const i = m.indexOf("<br>")
    return (i < 0 ? m : m.substring(0, i)).trim()
}

// --- Attachments ---

// The only types a parent's attachment may have: documents and media that the desktop shows
// without running anything.
const typesPieceJointe = ["pdf", "png", "jpg", "jpeg", "gif", "webp", "mp3", "mp4", "txt", "csv", "docx", "xlsx",
                          "pptx", "odt", "ods"]

// The extension of the file an address names (its path's last component), in lower case.
function extensionAdresse(adresse) {
    const chemin = Valeurs.texte(adresse).split(/[?#]/)[0]
    const nom = chemin.substring(chemin.lastIndexOf("/") + 1)
    const i = nom.lastIndexOf(".")
    return i <= 0 ? "" : nom.substring(i + 1).toLowerCase()
}

// What a double click on an attachment does: { "ouvrir": true, "nom": name to save it under }
// for a file of an allowed type on the school's server, else { "ouvrir": false, "message" }.
// The type is the server address's; the typed description only names the copy, and gets the
// server's extension when it has another one.
function pieceJointe(fichier, message, serveur) {
    const adresse = Valeurs.texte(fichier).trim()
    if (!TexteRiche.sousServeur(adresse, serveur))
        return { "ouvrir": false, "message": "Cette pièce jointe ne vient pas du serveur de l'établissement : elle n'est pas ouverte." }
    const ext = extensionAdresse(adresse)
    if (typesPieceJointe.indexOf(ext) < 0)
        return { "ouvrir": false, "message": "Ce type de pièce jointe ne s'ouvre pas depuis la messagerie"
                 + (ext === "" ? "." : " (." + ext + ").") }
    let nom = nomFichier(message)
    if (nom === "")
        return { "ouvrir": true, "nom": "" }
    if (!nom.toLowerCase().endsWith("." + ext))
        nom += "." + ext
    return { "ouvrir": true, "nom": nom }
}

// The server's rich text of a name kept to b, i, u, br and span (a span keeps a plain style);
// every other tag goes, with its attributes: no picture is fetched, no link is offered.
function texteRicheLimite(valeur) {
    return TexteRiche.reduire(valeur, ["b", "i", "u", "br", "span"])
}

// --- Pushed messages ---

// Whether the view already holds a message of that id.
function dejaLa(modele, id) {
    const cherche = Valeurs.texte(id)
    if (cherche === "" || !modele)
        return false
    for (let i = modele.count - 1; i >= 0; --i)
        if (Valeurs.texte(modele.get(i).id) === cherche)
            return true
    return false
}

// The notice's acknowledgement, its keys in this order.
function accuse(notice) {
    return { "action": "accuser-reception", "destinataire": Valeurs.texte(notice.expediteur), "id_message": Valeurs.texte(notice.id_message) }
}

// The last row of the view whose id is that one, or -1.
function rangDe(modele, id) {
    for (let i = modele.count - 1; i >= 0; --i)
        if (Valeurs.texte(modele.get(i).id) === Valeurs.texte(id))
            return i
    return -1
}

.pragma library

.import "valeurs.js" as Valeurs

// The frame's shared helpers: the list requests several pages make, the print request,
// model fillers, and the colours and mean of the mark screens.

// The context every request carries, read from the session without failing when it is
// not complete yet (no establishment, no school year).
//   { E: idEtablissement, A: anneeScolaire, U: idUser, S: storedb }
function contexte(appOptions, defaultEts, defaultEtsIndex, storedb) {
    const user = appOptions && appOptions.user ? appOptions.user : {}
    const ecole = Array.isArray(user.ecoles) ? user.ecoles[defaultEtsIndex] : undefined
    const annee = ecole && ecole.annescolaire ? ecole.annescolaire.id : undefined
    return { "E": Valeurs.texte(defaultEts), "A": Valeurs.texte(annee), "U": Valeurs.texte(user.id), "S": Valeurs.texte(storedb) }
}

// Only the boolean true asks the server for the establishments as well.
function loadEts(load) {
    return load === true ? "true" : ""
}

// The fields of each list request, in the order the server reads them.
function champs(endpoint, c, argument) {
    switch (endpoint) {
    case "lstClasses":
    case "lstMatieres":
        return [["idEtablissement", c.E], ["anneeScolaire", c.A], ["loadEts", loadEts(argument)],
                ["idUser", c.U], ["storedb", c.S]]
    case "lstNiveauClasses":
        return [["idEtablissement", c.E], ["anneeScolaire", c.A], ["idUser", c.U],
                ["filtre", Valeurs.texte(argument)], ["storedb", c.S]]
    case "toutesLesMatieres":
        return [["idEtablissement", c.E], ["anneeScolaire", c.A], ["niveau", Valeurs.texte(argument)],
                ["storedb", c.S]]
    case "lstEnseignants":
        return [["idEtablissement", c.E], ["anneeScolaire", c.A], ["etat", Valeurs.texte(argument)],
                ["idUser", c.U], ["storedb", c.S]]
    case "getEnseignant":
        return [["idEnseignant", Valeurs.texte(argument)], ["idEtablissement", c.E], ["anneeScolaire", c.A],
                ["storedb", c.S]]
    case "lstEtablissements":
        return [["idUser", c.U], ["storedb", c.S]]
    }
    return []
}

// Builds and posts one list request; the caller reads and releases the reply.
function demander(backend, endpoint, c, argument) {
    const query = backend.createUrlQuery()
    for (const [nom, valeur] of champs(endpoint, c, argument))
        backend.addQueryItem(nom, valeur, query)
    return backend.requeteHTTP("quorvin/" + endpoint, query)
}

// The document key of a print: module and title, as the stream reads them.
function cleImpression(params_page) {
    const p = params_page === undefined || params_page === null ? {} : params_page
    return String(p.keymodule) + "|" + String(p.filename)
}

// The parts of a print request, in the order the server reads them.
function partiesImpression(html, params_page, idUser) {
    return [["html", Valeurs.texte(html)], ["params", JSON.stringify(params_page === undefined ? null : params_page)],
            ["user", Valeurs.texte(idUser)]]
}

// Posts a print request; the reply is a PDF.
function imprimer(backend, html, params_page, idUser) {
    const corps = backend.createHttpMultiPart()
    for (const [nom, valeur] of partiesImpression(html, params_page, idUser))
        backend.addHttpPart(nom, valeur, false, corps)
    return { "reply": backend.requeteHTTP_v2("quorvin/toPrint", corps), "corps": corps }
}

// Moves the rows of the array into the model, front first; the array is left empty, so the
// same array given twice adds nothing the second time.
// Rows are read into the types of the model's roles.
function addDatasRow(theModel, datasArray) {
    if (!datasArray || !theModel)
        return
    const lignes = Valeurs.lignesPourModele(theModel, Valeurs.listeSouple(datasArray))
    for (let i = 0; i < lignes.length; ++i)
        theModel.append(lignes[i])
    datasArray.length = 0
}

// Replaces the model's rows with copies of the list's, read into the types of the roles the
// model held; the list stays as it was.
function addINTO_2(msg) {
    if (!msg || !msg.model)
        return
    const lignes = msg.datas ? Valeurs.lignesPourModele(msg.model, Valeurs.listeSouple(msg.datas)) : []
    msg.model.clear()
    for (let i = 0; i < lignes.length; ++i)
        msg.model.append(lignes[i])
}

const couleurs = ["#ff3b44", "#ff8a16", "#f55bff", "#5ba600"]

function couleurSelon(valeur, bornes) {
    const n = Valeurs.nombre(valeur)
    if (Number.isNaN(n))
        return ""
    let rang = 0
    while (rang < bornes.length && n >= bornes[rang])
        ++rang
    return couleurs[rang]
}

// Colour of a mark given as a percentage of its scale; "" (no colour) for what is not a number.
function colorNote(n) {
    return couleurSelon(n, [50, 60, 80])
}

// Colour of an average out of 20; "" for what is not a number.
function colorMoyenne(n) {
    return couleurSelon(n, [10, 12, 16])
}

// The mean of the averages that are numbers, not rounded; "0.00" when there is none.
function calculeMoyG(tNote) {
    const notes = Array.from(tNote || []).map(Valeurs.nombre).filter(n => !Number.isNaN(n))
    if (notes.length === 0)
        return "0.00"
    return notes.reduce((somme, n) => somme + n, 0) / notes.length
}

// Column widths of the list tables: maxValeur × pourcent / 100, to the nearest pixel, halves up.
function pourcentEnPixels(maxValeur, pourcent) {
    return Math.round(maxValeur * pourcent / 100)
}

// A menu whose entries were added after it was made: its list lays them out again, or the
// later ones stay outside the height it had worked out and take no click.
function relayoutMenu(menu) {
    const liste = menu ? menu.contentItem : null
    if (liste && typeof liste.forceLayout === "function")
        liste.forceLayout()
}

.pragma library
.import "defilement.js" as Defilement

// A refused save brings the first field it faults into view: a form scrolled down past a field
// whose notice ("Champs obligatoire") just appeared would otherwise say only "Veuillez
// renseigner correctement les champs." Every form marks its faulty fields by their
// `indication` text before it says so, so the faulty fields are found from there whatever the
// form: in each view, the highest field showing an indication is brought into view.

const marge = 10

// The fields shown under `item` (itself included) whose indication is not empty.
function fautifs(item, trouves) {
    if (!item || !item.visible)
        return trouves
    if (typeof item.indication === "string" && item.indication !== "" && item.height > 0)
        trouves.push(item)
    const enfants = item.children
    for (let i = 0; i < enfants.length; ++i)
        fautifs(enfants[i], trouves)
    return trouves
}

// The nearest view around an item, or null.
function vueDe(item) {
    for (let v = item.parent; v; v = v.parent) {
        if (Defilement.estVue(v) && v.interactive)
            return v
    }
    return null
}

// Brings into view, in each view of the window that `racine` is part of, the highest of its
// faulty fields.
function montrerPremiers(racine) {
    let r = racine
    while (r && r.parent)
        r = r.parent
    const premiers = new Map()
    for (const champ of fautifs(r, [])) {
        const vue = vueDe(champ)
        if (vue === null)
            continue
        const haut = champ.mapToItem(vue.contentItem, 0, 0).y
        const avant = premiers.get(vue)
        if (avant === undefined || haut < avant.haut)
            premiers.set(vue, { "champ": champ, "haut": haut })
    }
    for (const p of premiers.values())
        Defilement.montrer(p.champ, marge)
}

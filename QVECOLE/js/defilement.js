.pragma library

// Moving a view (a Flickable, a list, a scroll view's content) within its bounds, for the
// wheel and for the forms that bring a field into view.

// Whether an item is a view that scrolls its content.
function estVue(item) {
    return item !== null && item !== undefined && item.contentItem !== undefined
        && typeof item.contentY === "number" && typeof item.originY === "number"
        && typeof item.cancelFlick === "function"
}

// Moves view `v` to (x, y), held within its content; false when it was there already.
function placer(v, x, y) {
    const xMax = v.originX + Math.max(0, v.contentWidth + v.leftMargin + v.rightMargin - v.width) - v.leftMargin
    const yMax = v.originY + Math.max(0, v.contentHeight + v.topMargin + v.bottomMargin - v.height) - v.topMargin
    const nx = Math.max(v.originX - v.leftMargin, Math.min(xMax, x))
    const ny = Math.max(v.originY - v.topMargin, Math.min(yMax, y))
    if (nx === v.contentX && ny === v.contentY)
        return false
    v.cancelFlick()
    v.contentX = nx
    v.contentY = ny
    return true
}

// How far a view moves so that the band from `haut` to `bas` of its own coordinates shows,
// with `marge` around it; its top first when the view is lower than the band.
function decalage(haut, bas, hauteur, marge) {
    if (haut - marge < 0 || bas - haut + 2 * marge > hauteur)
        return haut - marge
    if (bas + marge > hauteur)
        return bas + marge - hauteur
    return 0
}

// Brings `item` into view in every view around it, the nearest first.
function montrer(item, marge) {
    for (let v = item.parent; v; v = v.parent) {
        if (!estVue(v) || !v.interactive)
            continue
        const haut = item.mapToItem(v, 0, 0).y
        const dy = decalage(haut, haut + item.height, v.height, marge)
        if (dy !== 0)
            placer(v, v.contentX, v.contentY + dy)
    }
}

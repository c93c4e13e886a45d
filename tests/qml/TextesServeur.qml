import QtQuick
import QtTest
import QVECOLE

// Whatever text the server sends in a page's reads, what the page lays out stays within
// bounds: each of the page's reads answered as in the test fixtures, but every text value of a
// reply in one hostile shape at a time (a letter under a mass of marks, a flood of words,
// direction runs, a script change at every character), the page opened in the real frame.
// What each text item hands to Qt is bounded in characters and in marks on a letter, and each
// visible one fits in the window once it stands still (a height on its way is read at its end); so is what the message box was given; the run warns of nothing. A sample value at full size (a
// million marks, a megabyte of words) comes on top. The time a page takes is a benchmark's
// (bench_comptabilite), not this test's.
TestCase {
    id: testCase

    when: windowShown

    // Every page with the fixtures of its reads, what tells that it has shown them, the steps a
    // user takes on it, and the values sent again at full size (see tst_textesserveur.qml).
    // Besides: `nom` tells apart two descriptions of one page; `longueur`, the shapes' length
    // for a page that reads a reply only while it is short; `session(reponse, rendre)`, the
    // login's reply with what the page reads of it made hostile by `rendre`; a step's
    // `defiler` brings its button into view first, `rienDuServeur` says that nothing from the
    // server shows once it is taken; a value sent at full size (`entiers`: the reply, the key,
    // the steps from and to which it shows) may show on a part of the way only.
    property var pages: []
    // For the pages' own functions, which see the file that lists them, not this one's ids.
    readonly property alias hote: hoteId

    HotePage {
        id: hoteId
        test: testCase
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    // Above the reducer's 65,536 characters: a value laid out as it came is seen.
    readonly property int longueur: 66000
    // What any text item may hold: the reducer's most, its cut mark, and a page's own words.
    readonly property int plusLong: 65536 + 64

    property int largeurFenetre: 0

    function initTestCase() {
        hote.demarrer()
        largeurFenetre = hote.win.width
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function cleanup() {
        hote.fermer()
        if (hote.changerSession !== null) {
            hote.arreter()
            hote.changerSession = null
            hote.demarrer()
        }
        hote.win.width = largeurFenetre
        fakeServer.reset()
    }
    // What a page reads from the session is made hostile in the login's reply (`session`: a
    // function given the reply and what makes a value hostile), read by a window started again;
    // `cleanup` gives the next test the usual session back.
    function sessionEn(forme, session, gardees) {
        hote.arreter()
        hote.changerSession = reponse => session(reponse, v => hostile(v, forme, false, gardees))
        hote.demarrer()
    }

    function formes() {
        return {
            "marques": n => "2" + "\u0301".repeat(n - 1),
            "mots": n => "inscrits ".repeat(Math.ceil(n / 9)),
            "sens": n => "a\u200f".repeat(Math.ceil(n / 2)),
            "ecritures": n => "a\u0628\u03b1\u05d0".repeat(Math.ceil(n / 4)),
        }
    }

    // A value with every text in it made by `forme`, but the envelope's success word and the
    // page's own keys (`gardees`: what it tells records apart by); a text that holds JSON (a
    // row's cells) keeps it, with its own texts so made.
    function hostile(valeur, forme, racine, gardees) {
        if (typeof valeur === "string") {
            if (/^\s*[\[{]/.test(valeur)) {
                try {
                    return JSON.stringify(hostile(JSON.parse(valeur), forme, false, gardees))
                } catch (e) {
                    // No JSON: a text like any other.
                }
            }
            return forme
        }
        if (Array.isArray(valeur))
            return valeur.map(v => hostile(v, forme, false, gardees))
        if (valeur !== null && typeof valeur === "object") {
            const r = {}
            for (const cle of Object.keys(valeur))
                r[cle] = racine && cle === "action" || (gardees || []).indexOf(cle) >= 0
                        ? valeur[cle] : hostile(valeur[cle], forme, false, gardees)
            return r
        }
        return valeur
    }
    // The fixture's body with every text (or only `cle`'s, a key of the envelope or a path
    // into it: "message.nom") in that shape.
    function corps(fixture, forme, cle, gardees) {
        return fakeServer.fixtureText(fixture).split(hote.separateur).map(morceau => {
            const e = JSON.parse(morceau)
            if (cle === undefined)
                return JSON.stringify(hostile(e, forme, true, gardees))
            const chemin = cle.split(".")
            let o = e
            for (const c of chemin.slice(0, -1))
                o = o !== null && typeof o === "object" ? o[c] : undefined
            const fin = chemin[chemin.length - 1]
            if (o !== null && typeof o === "object" && o[fin] !== undefined)
                o[fin] = forme
            return JSON.stringify(e)
        }).join(hote.separateur)
    }

    // The text items of the window, depth first.
    function textes(item, r) {
        if (item.text !== undefined && (item.textFormat !== undefined || item.contentWidth !== undefined))
            r.push(item)
        for (let i = 0; i < item.children.length; ++i)
            textes(item.children[i], r)
        return r
    }
    function marquesSurUneLettre(t) {
        let plus = 0
        let n = 0
        for (const c of t) {
            n = c >= "\u0300" && c <= "\u036f" ? n + 1 : 0
            plus = Math.max(plus, n)
        }
        return plus
    }

    // The window drawn as it stands. A window with nothing new to draw draws no frame, and the
    // wait would last its whole time: one is asked for.
    function dessinee() {
        hote.win.update()
        waitForRendering(hote.win.contentItem, 20000)
    }

    // The window once its text items stand still, so that a height that moves (a label's
    // animated height) is read where it ends and not at a moment of its way, whatever the
    // machine's speed: looks a frame apart, until two in a row find every visible text item's
    // place and size as the look before (an animation moves it at every frame it is given).
    function auRepos() {
        let avant = ""
        let pareilles = 0
        for (let look = 0; pareilles < 2; ++look) {
            verify(look < 400, "la fenêtre n'est pas au repos")
            dessinee()
            const ici = textes(hote.win.contentItem.parent || hote.win.contentItem, []).filter(t => t.visible).map(t => {
                const p = t.mapToItem(null, 0, 0)
                return [p.x, p.y, t.width, t.height].join(" ")
            }).join(",")
            pareilles = ici === avant ? pareilles + 1 : 0
            avant = ici
        }
    }

    function montrer(d, reponses) {
        hote.messages = []
        for (const endpoint of Object.keys(reponses))
            hote.repondre(endpoint, reponses[endpoint])
        for (const endpoint of Object.keys(d.autres || {}))
            hote.repondre(endpoint, d.autres[endpoint])
        SessionCourante.dossierPages = Qt.resolvedUrl(d.dossier || ".")
        if (d.fenetre)
            hote.win.width = d.fenetre
        const page = hote.ouvrir(d.page, d.proprietes)
        if (d.ouverture)
            d.ouverture(page)
        tryVerify(() => d.montree(page), 20000, "la page montre ses lectures")
        tryVerify(() => !hote.objet("en_attente").running, 20000, "lectures traitées")
        dessinee()
        // A value sent at full size may show only from one of the user's steps (`apres`) to
        // another (`jusque`).
        const apres = d.apres || 0
        const jusque = d.jusque === undefined ? Infinity : d.jusque
        const montree = n => n >= apres && n <= jusque ? d.forme : ""
        dansLaFenetre(d.sansForme ? "" : montree(0))
        for (const [n, etape] of (d.etapes || []).entries())
            suivre(page, etape, montree(n + 1), n + 1, montree(n))
    }
    // The first cell of a displayed row of a table, where a click selects the row.
    function cellule(t, i) {
        const row = t.view.itemAtIndex(i)
        if (!row)
            return null
        for (let c = 0; c < row.children.length; ++c) {
            const grid = row.children[c]
            if (grid.columns === undefined)
                continue
            for (let k = 0; k < grid.children.length; ++k)
                if (grid.children[k].texteAffiche !== undefined)
                    return grid.children[k].field
        }
        return null
    }
    // The shown row of a list of delegates, once laid out.
    function rangee(liste, i) {
        liste.positionViewAtIndex(i, 0)
        const enfants = liste.contentItem.children
        for (let k = 0; k < enfants.length; ++k)
            if (enfants[k].index === i && enfants[k].nom !== undefined)
                return enfants[k]
        return null
    }
    // What the user does next on the page, and what it shows then. A choice list filled from the
    // server has its popup opened as a user does (its entries are laid out like the rest), and
    // an entry is clicked or the popup closed (a plain choice box of the page's own too); a
    // table's row is clicked and opened for editing. `avant`: the shape shown before the step,
    // and so with a popup opened on the way.
    function suivre(page, etape, nomForme, n, avant) {
        if (etape.ligne) {
            const t = etape.ligne(page)
            // Near its top: a cell that wraps a long text may reach past the window.
            const c = hote.immobile(() => cellule(t, etape.rang))
            mouseClick(c, c.width / 2, Math.min(c.height / 2, 10))
            tryCompare(t.view, "currentIndex", etape.rang)
            mouseClick(hote.immobile(t.btnedit))
        }
        if (etape.clic) {
            // A button low in a form that long texts have made taller: brought into view first.
            if (etape.defiler)
                choix.montrer(hote.immobile(() => etape.clic(page)))
            // Near its top: a row that wraps a long text may reach past the window.
            const cible = hote.immobile(() => etape.clic(page))
            mouseClick(cible, cible.width / 2, Math.min(cible.height / 2, 10))
        }
        if (etape.choix) {
            const entree = choix.ouvrir(etape.choix(page))
            dessinee()
            dansLaFenetre(etape.sansForme ? "" : (avant === undefined ? nomForme : avant))
            if (etape.rang === undefined) {
                keyClick(Qt.Key_Escape)
            } else {
                const liste = findChild(entree.popup.contentItem, "liste")
                let ligne = null
                tryVerify(() => (ligne = liste.itemAtIndex(etape.rang)) !== null && ligne.height > 0, 5000)
                mouseClick(ligne)
            }
            tryCompare(entree.popup, "visible", false, 5000)
        }
        if (etape.boite) {
            // A plain choice box of the page: a click opens its list, a click on the row picks it.
            const boite = hote.immobile(() => etape.boite(page))
            mouseClick(boite)
            tryCompare(boite.popup, "opened", true, 10000)
            const liste = boite.popup.contentItem
            let ligne = null
            tryVerify(() => (ligne = liste.itemAtIndex(etape.rang)) !== null && ligne.height > 0, 5000)
            dessinee()
            dansLaFenetre(etape.sansForme ? "" : (avant === undefined ? nomForme : avant))
            mouseClick(hote.immobile(() => liste.itemAtIndex(etape.rang)))
            tryCompare(boite.popup, "visible", false, 5000)
        }
        tryVerify(() => etape.montree(page), 20000, "la page montre ce qui suit l'étape " + n)
        tryVerify(() => !hote.objet("en_attente").running, 20000, "lectures traitées")
        dessinee()
        // A step that only leads to a part where nothing from the server shows yet.
        dansLaFenetre(etape.rienDuServeur ? "" : nomForme)
    }
    function effacee(item) {
        for (let p = item; p; p = p.parent)
            if (p.opacity === 0)
                return true
        return false
    }
    // What each visible text item of the window lays out; one at least shows the shape (when
    // one is named: what shows only the page's own texts has none).
    function dansLaFenetre(nomForme) {
        auRepos()
        const debut = nomForme === "" ? "" : formes()[nomForme](8).substring(0, 4)
        let montree = false
        const largeur = hote.win.width
        const hauteur = hote.win.height
        // Where a text item lies: the named items it sits in.
        const ou = t => {
            const noms = []
            for (let p = t.parent; p && noms.length < 3; p = p.parent)
                if (p.objectName)
                    noms.push(p.objectName.substring(0, 40))
            return noms.join(" < ")
        }
        // A text that is a scroll view's whole content (a remark's text area) is read through
        // that view, as high as it is; a list's rows are not.
        const hauteurLue = t => {
            const vue = t.parent && t.parent.parent
            return vue && vue.contentY !== undefined && vue.model === undefined ? vue.height : t.height
        }
        let vus = 0
        // The whole window: the frame, the page, and what lies over them.
        for (const t of textes(hote.win.contentItem.parent || hote.win.contentItem, [])) {
            if (!t.visible)
                continue
            const texte = String(t.text)
            const nom = t.objectName || String(t)
            verify(texte.length <= plusLong, nom + " : " + texte.length + " caractères")
            verify(marquesSurUneLettre(texte.substring(0, plusLong)) <= 30, nom + " : plus de 30 marques sur une lettre")
            // A page kept faded out beside the shown one (a work area's other tabs) is laid out
            // for its own width when it shows.
            verify(t.width <= largeur || effacee(t), nom + " : " + t.width + " px de large dans une fenêtre de " + largeur)
            // A row or a label taller than the window can be neither read nor clicked.
            verify(hauteurLue(t) <= hauteur || effacee(t), nom + " (" + ou(t) + ") : " + t.height + " px de haut dans une fenêtre de " + hauteur)
            vus += texte.length > 0 ? 1 : 0
            montree = montree || texte.indexOf(debut) >= 0
        }
        // What the message box was given (the host closes it at once).
        for (const m of hote.messages) {
            for (const texte of [String(m.texte), String(m.titre)]) {
                verify(texte.length <= plusLong, "message : " + texte.length + " caractères")
                verify(marquesSurUneLettre(texte.substring(0, plusLong)) <= 30, "message : plus de 30 marques sur une lettre")
                montree = montree || texte.indexOf(debut) >= 0
            }
        }
        verify(vus > 0)
        verify(montree, "aucun texte ne montre la forme " + nomForme)
    }

    function test_everyTextInOneShape_data() {
        const r = []
        for (const d of pages)
            for (const nom of Object.keys(formes()))
                r.push(Object.assign({ "tag": (d.nom || d.page) + " " + nom, "forme": nom }, d))
        return r
    }
    function test_everyTextInOneShape(d) {
        // A page may read a reply only while it is short (a refusal told from a package).
        const forme = formes()[d.forme](d.longueur || longueur)
        const reponses = {}
        for (const endpoint of Object.keys(d.lectures))
            reponses[endpoint] = corps(d.lectures[endpoint], forme, undefined, d.gardees)
        if (d.session)
            sessionEn(forme, d.session, d.gardees)
        montrer(d, reponses)
    }

    function test_oneTextAtFullSize_data() {
        const r = []
        for (const d of pages)
            for (const [endpoint, cle, apres, jusque] of d.entiers)
                for (const nom of ["marques", "mots"])
                    // The steps a value shows between are its own, not the page's.
                    r.push(Object.assign({}, d, { "tag": (d.nom || d.page) + " " + cle + " " + nom, "forme": nom, "endpoint": endpoint,
                                                  "cle": cle, "apres": apres || 0, "jusque": jusque }))
        return r
    }
    function test_oneTextAtFullSize(d) {
        const forme = formes()[d.forme](1000000)
        const reponses = {}
        for (const endpoint of Object.keys(d.lectures))
            reponses[endpoint] = endpoint === d.endpoint ? corps(d.lectures[endpoint], forme, d.cle)
                                                         : fakeServer.fixtureText(d.lectures[endpoint])
        // The shape shows from the opening on, as the page is checked.
        if (d.session)
            sessionEn(formes()[d.forme](d.longueur || longueur), d.session, d.gardees)
        montrer(d, reponses)
    }
}

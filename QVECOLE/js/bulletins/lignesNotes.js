.pragma library

.import "../valeurs.js" as Valeurs

// The mark rows of the marks tables (DelegateNote, DelegateNote2): what a row draws from its
// record, its colours and sizes, and the gestures that open the teacher's mark form. The
// gestures write into the host's ids in a fixed order; they get those ids as one object
//   { tableNotes, drawer, formnotes, fieldNomEleve, idCls, fieldPeriode, idMtre, menuHorizBas, matiere2 }
// so that the order is the same whoever calls.

const LARGEUR_UNE_COLONNE = 800
const HAUTEUR_MIN = 65
const LARGEUR_ETIQUETTE = 61
const LARGEUR_NOTE = 86
const HAUTEUR_NOTE = 60
const HAUTEUR_NOTE2 = 50
const LARGEUR_BANDE = 30
const FOND_COURANT = "#ffd3b2"
const FOND_VERROU = "#e13554"

// The period blocks of a row, each { decoupage, notation: [marks] }; a block without marks is
// kept (it still shows its label), a mark that is no record is left out. Given `lireModele`
// (the native reader of a list model's rows as plain records), the marks of a block held in a
// list model are read only when first asked for, and the block tells their number in
// `nombre` meanwhile: a long sheet reads only the marks of the rows it shows.
function blocs(notes, lireModele) {
    const estNote = n => n !== undefined && n !== null && typeof n === "object"
    return Valeurs.listeSouple(notes).filter(b => b !== undefined && b !== null && typeof b === "object").map(b => {
        const modele = b.notation
        if (lireModele && Valeurs.estModele(modele)) {
            let lues = null
            return {
                "decoupage": Valeurs.texte(b.decoupage),
                "nombre": modele.count,
                get notation() {
                    if (lues === null)
                        lues = lireModele(modele).filter(estNote)
                    return lues
                }
            }
        }
        return { "decoupage": Valeurs.texte(b.decoupage), "notation": Valeurs.listeSouple(modele).filter(estNote) }
    })
}

// How many marks a block of `blocs` holds.
function nombreNotes(bloc) {
    return typeof bloc.nombre === "number" ? bloc.nombre : bloc.notation.length
}

// A row's `notes` as a list model can hold it whatever the server's kinds: every block and mark
// a record, their plain values as texts.
function notesEnTexte(notes) {
    return blocs(notes).map(b => ({
        "decoupage": b.decoupage,
        "notation": b.notation.map(n => {
            const m = {}
            for (const cle of Object.keys(n)) {
                const v = n[cle]
                m[cle] = v !== null && typeof v === "object" ? v : Valeurs.texte(v)
            }
            return m
        })
    }))
}

// What a mark cell shows of its mark: the mark, " / " and its scale.
function texteNote(note) {
    return Valeurs.texte(note.note) + " / " + Valeurs.texte(note.noteSur)
}

// What the cells of a block's marks show, each { matiere, abvt, valeur, couleur, jour }: the
// subject, the kind of test, the mark over its scale in its grading colour, and the date.
function cellules(notation, colorNote) {
    return Valeurs.listeSouple(notation).map(n => ({
        "matiere": Valeurs.texte(n.nom_matiere),
        "abvt": Valeurs.texte(n.abvt),
        "valeur": texteNote(n),
        "couleur": couleurNote(n.note, n.noteSur, colorNote),
        "jour": Valeurs.texte(n.date)
    }))
}

// The grading colour of a mark: its share of its own scale through the frame's colours; ""
// (the default text colour) when the mark or its scale is no number, or the scale is not above 0.
function couleurNote(note, noteSur, colorNote) {
    const n = Valeurs.nombre(note)
    const sur = Valeurs.nombre(noteSur)
    if (Number.isNaN(n) || Number.isNaN(sur) || sur <= 0)
        return ""
    return Valeurs.texte(colorNote(n * 100 / sur))
}

function couleurMoyenne(moyenne, colorMoyenne) {
    if (Number.isNaN(Valeurs.nombre(moyenne)))
        return ""
    return Valeurs.texte(colorMoyenne(moyenne))
}

// Side by side from the one-column width on; below it the cells stack.
function uneColonne(largeurTable, largeurMaxUneColonne) {
    return Number(largeurTable) < Number(largeurMaxUneColonne)
}

// Width of cell `i` side by side: its share of the header over the divisor, of widthMax.
function largeurCellule(headermodel, i, diviseHeaderBy, widthMax) {
    if (!headermodel || typeof headermodel.count !== "number" || i >= headermodel.count)
        return 0
    const ligne = headermodel.get(i)
    const part = Number(ligne ? ligne.percent : NaN)
    const diviseur = Number(diviseHeaderBy)
    if (!Number.isFinite(part) || !Number.isFinite(diviseur) || diviseur === 0)
        return 0
    return Math.max(0, part / diviseur * Number(widthMax))
}

// How many mark cells a block's grid holds on one line.
function notesParLigne(largeurNotes) {
    return Math.max(1, Math.floor(Number(largeurNotes) / LARGEUR_NOTE) || 1)
}

// Height of one block: its marks' grid, or the name cell's height when it has none.
function hauteurBloc(nombreNotes, largeurNotes, hauteurNote, hauteurNom) {
    if (nombreNotes <= 0)
        return hauteurNom
    return Math.ceil(nombreNotes / notesParLigne(largeurNotes)) * hauteurNote
}

// Height the three side-by-side cells share: the blocks stacked, never less than 65.
function hauteurLigne(hauteursBlocs) {
    return Math.max(HAUTEUR_MIN, hauteursBlocs.reduce((s, h) => s + h, 0))
}

// How far beyond what is shown a row's marks are made ahead of a scroll, and how far a row
// keeps them once made: further away they are let go, and made again when it comes back near.
const MARGE_VUE = 120
const MARGE_GARDE = 600

// Whether a row at `y`, `hauteur` high in its container, lies within `marge` pixels of the
// stretch of the container shown (a PartieMontree); never while the container is hidden.
function pres(partie, y, hauteur, marge) {
    return !!partie && partie.montree && y + hauteur >= partie.haut - marge && y <= partie.bas + marge
}

// Whether a row lies beyond `marge` pixels of the stretch shown; a hidden container keeps its
// rows as they are.
function loin(partie, y, hauteur, marge) {
    return !!partie && partie.montree && (y + hauteur < partie.haut - marge || y > partie.bas + marge)
}

// The mark a block shows as selected: the one chosen last, else its first.
function noteChoisie(choix, indexBloc) {
    const n = choix ? choix[indexBloc] : undefined
    return typeof n === "number" ? n : 0
}

// The row's choices with block `indexBloc` on mark `indexNote`, as a new record.
function choisir(choix, indexBloc, indexNote) {
    const c = Object.assign({}, choix)
    c[indexBloc] = indexNote
    return c
}

// The row's background: the current row's colour, else the table's stripes.
function fond(index, indexCourant, gcolor) {
    return index === indexCourant ? FOND_COURANT : gcolor(index)
}

// A mark takes clicks only in an editable table and while its row's report card is open.
function noteCliquable(readOnly, bulletin) {
    return readOnly !== true && bulletin !== true
}

// A click on a mark: it opens when it already is its block's current mark; otherwise it only
// becomes the current one. Answers { courante, ouvrir }.
function clicNote(courante, indexNote) {
    if (courante !== indexNote)
        return { "courante": indexNote, "ouvrir": false }
    return { "courante": courante, "ouvrir": true }
}

// The position of the row's pupil among the mark form's pupil choices: the choice whose
// `eleve` is the row's pupil (two pupils may share a name), else the row's place + 1.
function choixEleve(choix, idEleve, index) {
    const lignes = Valeurs.listeSouple(choix)
    const id = Valeurs.texte(idEleve)
    for (let i = 0; i < lignes.length; ++i) {
        if (lignes[i] && Valeurs.texte(lignes[i].eleve) === id)
            return i
    }
    return index + 1
}

// A choice list's position of a text; a text the list lacks gives its first entry.
function position(champ, libelle) {
    const i = Number(champ.find(libelle))
    return Number.isInteger(i) && i >= 0 ? i : 0
}

// The label of the period tab the sheet shows.
function periodeCourante(menuHorizBas) {
    const libelles = Valeurs.listeSouple(menuHorizBas.model)
    return Valeurs.texte(libelles[menuHorizBas.currentIndex])
}

// The "+" of a row: a new mark for this row's pupil. The drawer runs the writes once the form
// is emptied, which may wait for the teacher's answer about marks not yet sent (none on "Non").
function nouvelleNote(h, ligne) {
    h.drawer.ouvreDrawer(1, function () {
        h.tableNotes.currentIndex = ligne.index
        h.fieldNomEleve.currentIndex = choixEleve(h.fieldNomEleve.suggestions, ligne.idEleve, ligne.index)
        h.idCls.text = Valeurs.texte(ligne.idclasse)
        h.fieldPeriode.currentIndex = position(h.fieldPeriode, periodeCourante(h.menuHorizBas))
        h.idMtre.currentIndex = position(h.idMtre, Valeurs.texte(h.matiere2.currentText))
    })
}

// Opening a mark of the table, on the same terms. The table's row, block and mark are set
// before the pupil, since choosing the pupil is what makes the form load the marks.
function ouvrirNote(h, ligne, indexBloc, indexNote) {
    h.drawer.ouvreDrawer(1, function () {
        h.formnotes.valueInTable = true
        h.tableNotes.currentIndex = ligne.index
        h.tableNotes.idxDecoupageSelect = indexBloc
        h.tableNotes.idxNoteSelect = indexNote
        h.fieldNomEleve.currentIndex = choixEleve(h.fieldNomEleve.suggestions, ligne.idEleve, ligne.index)
    })
}

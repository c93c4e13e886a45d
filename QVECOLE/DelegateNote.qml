import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/lignesNotes.js" as LignesNotes
import "js/tableaux.js" as Tableaux
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// One pupil's row of a class marks sheet: the name, the marks by period block, the average.
// Its host declares `tableNotes`; in an editable sheet also the teacher's mark form ids that
// the "+" and the marks write into (see js/bulletins/lignesNotes.js). A focus scope, so that an
// opened mark keeps the focus when the table makes its row current.
FocusScope {
    id: ligne

    required property int index
    required property var model

    property int idxDelegate: index
    property bool readOnly: false

    readonly property var blocs: LignesNotes.blocs(model.notes, m => LignesModele.lignes(m))
    // The host's table: its `tableNotes`.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property MyTable table: tableNotes
    // qmllint enable unqualified
    // The window's grading colours and icon font; the mark cells take the font from their row.
    readonly property Coquille coquille: Coquille {}
    readonly property string police: ligne.coquille.police.name
    readonly property bool courante: ligne.table.currentIndex === idxDelegate
    readonly property bool uneColonne: LignesNotes.uneColonne(ligne.table.width, ligne.table.widthMaxOneColumn)
    readonly property color fond: LignesNotes.fond(idxDelegate, ligne.table.currentIndex, i => ligne.table.gcolor(i))
    readonly property bool verrouillee: model.bulletin === true
    readonly property bool bandeVisible: !readOnly
    readonly property real largeurNom: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 0, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real largeurNotes: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 1, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real largeurMoyenne: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 2, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real hauteurBlocs: {
        let h = 0
        for (const b of blocs)
            h += LignesNotes.hauteurBloc(LignesNotes.nombreNotes(b), largeurNotes - LignesNotes.LARGEUR_ETIQUETTE, LignesNotes.HAUTEUR_NOTE, LignesNotes.HAUTEUR_MIN)
        return h
    }
    readonly property real hauteur: LignesNotes.hauteurLigne([hauteurBlocs])
    // The mark cells are made once the row comes near what its page shows, so that a long
    // sheet shows its first screen before the rest are made, and let go once it is far, so
    // that a long scroll does not leave thousands of them behind. The row's size comes from its
    // record alone, so it is the same with and without them. The rows of a table share one
    // measure of what is shown.
    readonly property PartieMontree partie: parent ? PartiesMontrees.de(parent) : null
    // The view places every row but its first after making it: a row not yet placed makes nothing.
    property bool placee: index === 0
    readonly property bool pres: placee && LignesNotes.pres(partie, y, height, LignesNotes.MARGE_VUE)
    // An opened mark keeps the focus: its row keeps its marks.
    readonly property bool loin: LignesNotes.loin(partie, y, height, LignesNotes.MARGE_GARDE) && !activeFocus
    property bool notesFaites: false
    // Where the cells of the table's rows wait between rows.
    readonly property ReserveCellules reserve: parent ? ReservesCellules.de(parent, Qt.resolvedUrl("CelluleNote.qml")) : null
    // The selected mark of each block, by block: the row holds it, not its blocks, so that it
    // survives their being let go. New marks select each block's first again.
    property var choix: ({})

    // Before its blocks go, their cells go back to the table's reserve.
    signal rendreNotes()

    // The host's table and the teacher area's mark form, reached only by the editable gestures.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    function hote() {
        return { "tableNotes": tableNotes, "drawer": drawer, "formnotes": formnotes, "fieldNomEleve": fieldNomEleve,
                 "idCls": idCls, "fieldPeriode": fieldPeriode, "idMtre": idMtre, "menuHorizBas": menuHorizBas,
                 "matiere2": matiere2 }
    }
    // qmllint enable unqualified
    function enregistrement() {
        return { "index": idxDelegate, "idEleve": model.idEleve, "idclasse": model.idclasse }
    }
    function choisir(indexBloc, indexNote) {
        choix = LignesNotes.choisir(choix, indexBloc, indexNote)
    }

    width: ligne.table.width
    height: grille.height + (uneColonne ? 0 : 1)

    onYChanged: placee = true
    onPresChanged: {
        if (pres)
            notesFaites = true
    }
    onLoinChanged: {
        if (!loin)
            return
        // Its cells go back to the table's reserve while still in the window, then its blocks go.
        rendreNotes()
        notesFaites = false
    }
    onBlocsChanged: choix = ({})
    Component.onCompleted: notesFaites = pres

    Grid {
        id: grille

        columns: ligne.uneColonne ? 1 : 3
        columnSpacing: ligne.uneColonne ? 0 : 1
        rowSpacing: 0

        // Name, and the "+" or lock strip of an editable sheet.
        Rectangle {
            objectName: "celluleNom"
            width: ligne.largeurNom
            height: ligne.uneColonne ? Math.max(LignesNotes.HAUTEUR_MIN, nom.height) : ligne.hauteur
            color: ligne.fond
            opacity: zoneNom.containsMouse ? 0.8 : 1

            Label {
                id: nom
                objectName: "nom"

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                // A name the server sends long is cut at a few lines (a line taken at one and a half times
                // the font's size: rich text counts no lines), so the row stays within the window.
                readonly property real hauteurMax: Tableaux.hauteurMaxCellule(font.pixelSize * 1.5, topPadding + bottomPadding)
                height: Math.min(implicitHeight, hauteurMax)
                clip: implicitHeight > hauteurMax
                text: TexteRiche.reduire(ligne.model.nom)
                textFormat: Text.RichText
                font.pixelSize: 12
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                verticalAlignment: clip ? Text.AlignTop : Text.AlignVCenter
                padding: 6
                rightPadding: ligne.bandeVisible ? LignesNotes.LARGEUR_BANDE + 2 : 6

                Loader {
                    anchors { right: parent.right; bottom: parent.bottom }
                    active: parent.clip
                    sourceComponent: CoupureCellule {
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        fond: ligne.fond
                        // qmllint enable unqualified
                    }
                }
            }
            MouseArea {
                id: zoneNom
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: ligne.table.currentIndex = ligne.idxDelegate
            }

            // The pupil's report card: a lock once it is closed, else the "+" of a new mark.
            Rectangle {
                id: bande
                objectName: "bande"

                property bool bull: ligne.verrouillee

                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: LignesNotes.LARGEUR_BANDE
                visible: ligne.bandeVisible
                color: bull ? LignesNotes.FOND_VERROU : Qt.rgba(0, 0, 0, 0.2)
                opacity: !bull && zonePlus.containsMouse ? 0.8 : 1

                Label {
                    anchors.centerIn: parent
                    text: bande.bull ? "\uf023" : "\uf067"
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: ligne.police
                    font.pixelSize: 13
                    font.weight: !bande.bull && ligne.courante ? Font.DemiBold : Font.Normal
                }
                MouseArea {
                    id: zonePlus
                    objectName: "plus"
                    anchors.fill: parent
                    // Enabled on the lock too, so that its click does not reach the name cell.
                    enabled: ligne.bandeVisible
                    hoverEnabled: true
                    cursorShape: bande.bull ? Qt.ArrowCursor : Qt.PointingHandCursor
                    onClicked: {
                        if (!bande.bull)
                            LignesNotes.nouvelleNote(ligne.hote(), ligne.enregistrement())
                    }
                }
            }
        }

        // The period blocks, one under the other, on the row's colour where they are shorter
        // than the row.
        Rectangle {
            objectName: "celluleNotes"
            width: ligne.largeurNotes
            height: ligne.uneColonne ? ligne.hauteurBlocs : ligne.hauteur
            color: ligne.fond

            Loader {
                id: pile

                width: parent.width
                active: ligne.notesFaites
                sourceComponent: pileBlocs
            }
        }

        // The average.
        Item {
            objectName: "celluleMoyenne"
            width: ligne.largeurMoyenne
            // Stacked: 30 high over a 5-pixel margin.
            height: ligne.uneColonne ? 35 : ligne.hauteur

            Label {
                id: moyenne
                objectName: "moyenne"

                readonly property string couleur: LignesNotes.couleurMoyenne(ligne.model.moyenne, n => SessionCourante.colorMoyenne(n))

                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: ligne.uneColonne ? 30 : parent.height
                text: Valeurs.texte(ligne.model.moyenne)
                textFormat: Text.PlainText
                color: couleur !== "" ? couleur : palette.windowText
                font.family: ligne.police
                font.pixelSize: 13
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                padding: 6
                background: Rectangle { color: ligne.fond }
            }
        }
    }

    // The period blocks of a row, made by its cell once the row comes into view. Other
    // documents' tables make the rows, so this document cannot be bound: the blocks take the row
    // once, by its id.
    Component {
        id: pileBlocs

        Column {
            id: pile

            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            readonly property DelegateNote rangee: ligne
            // qmllint enable unqualified

            width: pile.rangee.largeurNotes

            Repeater {
                model: pile.rangee.blocs

                Row {
                    id: bloc

                    required property int index
                    required property var modelData
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    readonly property DelegateNote rangee: ligne
                    // qmllint enable unqualified
                    // The mark a click selected last; the first one when the row's marks are new.
                    readonly property int courante: LignesNotes.noteChoisie(bloc.rangee.choix, index)

                    // What each cell shows, read once for the whole block.
                    readonly property var donnees: LignesNotes.cellules(modelData.notation, p => SessionCourante.colorNote(p))
                    // The cells showing them, taken from the table's reserve.
                    property var cellules: []
                    property ReserveCellules reserve: null
                    property bool fait: false

                    function cliquer(indexNote) {
                        const r = LignesNotes.clicNote(bloc.courante, indexNote)
                        bloc.rangee.choisir(bloc.index, r.courante)
                        if (!r.ouvrir)
                            return
                        bloc.cellules[indexNote].forceActiveFocus()
                        LignesNotes.ouvrirNote(bloc.rangee.hote(), bloc.rangee.enregistrement(), bloc.index, indexNote)
                    }
                    function montrer() {
                        rendre()
                        bloc.reserve = bloc.rangee.reserve
                        const cellules = bloc.reserve ? bloc.reserve.prendre(grilleNotes, index, donnees.length) : []
                        for (let i = 0; i < cellules.length; ++i) {
                            const c = cellules[i]
                            c.donnee = donnees[i]
                            c.bloc = index
                            c.index = i
                            c.parLigne = grilleNotes.parLigne
                            c.police = bloc.rangee.police
                            c.survolee = false
                        }
                        bloc.cellules = cellules
                    }
                    // Before the block goes: its cells wait for other rows.
                    function rendre() {
                        // A block dropped before it was complete has no cells yet.
                        if (bloc.reserve && bloc.cellules && bloc.cellules.length > 0)
                            bloc.reserve.rendre(index, bloc.cellules)
                        bloc.cellules = []
                    }

                    objectName: "bloc_" + index
                    height: LignesNotes.hauteurBloc(donnees.length, grilleNotes.width, LignesNotes.HAUTEUR_NOTE, LignesNotes.HAUTEUR_MIN)

                    // New marks for a block already shown (its first values come before it is complete).
                    onDonneesChanged: {
                        if (fait)
                            montrer()
                    }
                    Component.onCompleted: {
                        fait = true
                        montrer()
                    }
                    // Also when the row itself goes: this reads nothing of it.
                    Component.onDestruction: rendre()
                    // The row asks before its blocks go; the connection goes with the block, so a
                    // block already gone is never asked.
                    Connections {
                        target: bloc.rangee
                        function onRendreNotes() {
                            bloc.rendre()
                        }
                    }

                    Rectangle {
                        width: LignesNotes.LARGEUR_ETIQUETTE
                        height: bloc.height
                        color: bloc.rangee.fond

                        // Long labels shrink to keep whole words ("1er TRIMESTRE").
                        Label {
                            anchors.fill: parent
                            anchors.margins: 1
                            text: bloc.modelData.decoupage
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.bold: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                        }
                        Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 1; color: Qt.rgba(0, 0, 0, 0.2) }
                        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Qt.rgba(0, 0, 0, 0.2) }
                    }

                    Rectangle {
                        width: Math.max(0, bloc.rangee.largeurNotes - LignesNotes.LARGEUR_ETIQUETTE)
                        height: bloc.height
                        color: bloc.rangee.fond

                        // The block's mark cells, placed by hand: they come from the table's
                        // reserve, which keeps the cells of rows gone far for the next rows.
                        Item {
                            id: grilleNotes

                            readonly property int parLigne: LignesNotes.notesParLigne(width)

                            width: parent.width
                            height: Math.ceil(bloc.donnees.length / parLigne) * LignesNotes.HAUTEUR_NOTE

                            onParLigneChanged: {
                                for (const c of bloc.cellules)
                                    c.parLigne = parLigne
                            }
                        }
                        // One hand for the block's marks: the one under the pointer shows it
                        // takes clicks.
                        MouseArea {
                            id: zoneNotes

                            property int survolee: -1

                            function survoler(x, y) {
                                const colonne = Math.floor(x / LignesNotes.LARGEUR_NOTE)
                                const i = Math.floor(y / LignesNotes.HAUTEUR_NOTE) * grilleNotes.parLigne + colonne
                                const n = x >= 0 && y >= 0 && colonne < grilleNotes.parLigne && i < bloc.cellules.length ? i : -1
                                if (n === survolee)
                                    return
                                if (survolee >= 0 && survolee < bloc.cellules.length)
                                    bloc.cellules[survolee].survolee = false
                                survolee = n
                                if (n >= 0)
                                    bloc.cellules[n].survolee = true
                            }

                            width: grilleNotes.width
                            height: grilleNotes.height
                            enabled: LignesNotes.noteCliquable(bloc.rangee.readOnly, bloc.rangee.verrouillee)
                            hoverEnabled: true
                            cursorShape: survolee >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onPositionChanged: (souris) => survoler(souris.x, souris.y)
                            onEntered: survoler(mouseX, mouseY)
                            onExited: survoler(-1, -1)
                            onEnabledChanged: survoler(-1, -1)
                            onClicked: (souris) => {
                                survoler(souris.x, souris.y)
                                if (survolee >= 0)
                                    bloc.cliquer(survolee)
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/lignesNotes.js" as Lignes
import "js/texteRiche.js" as TexteRiche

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

    readonly property var blocs: Lignes.blocs(model.notes)
    readonly property bool courante: tableNotes.currentIndex === idxDelegate
    readonly property bool uneColonne: Lignes.uneColonne(tableNotes.width, tableNotes.widthMaxOneColumn)
    readonly property color fond: Lignes.fond(idxDelegate, tableNotes.currentIndex, i => tableNotes.gcolor(i))
    readonly property bool verrouillee: model.bulletin === true
    readonly property bool bandeVisible: !readOnly
    readonly property real largeurNom: uneColonne ? width : Lignes.largeurCellule(tableNotes.headermodel, 0, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    readonly property real largeurNotes: uneColonne ? width : Lignes.largeurCellule(tableNotes.headermodel, 1, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    readonly property real largeurMoyenne: uneColonne ? width : Lignes.largeurCellule(tableNotes.headermodel, 2, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    readonly property real hauteurBlocs: {
        let h = 0
        for (const b of blocs)
            h += Lignes.hauteurBloc(b.notation.length, largeurNotes - Lignes.LARGEUR_ETIQUETTE, Lignes.HAUTEUR_NOTE, Lignes.HAUTEUR_MIN)
        return h
    }
    readonly property real hauteur: Lignes.hauteurLigne([hauteurBlocs])
    // The mark cells are made once the row comes near what its page shows, so that a long
    // sheet shows its first screen before the rest are made, and let go once it is far, so
    // that a long scroll does not leave thousands of them behind. The row's size comes from its
    // record alone, so it is the same with and without them. The rows of a table share one
    // measure of what is shown.
    readonly property PartieMontree partie: parent ? PartiesMontrees.de(parent) : null
    // The view places every row but its first after making it: a row not yet placed makes nothing.
    property bool placee: index === 0
    readonly property bool pres: placee && Lignes.pres(partie, y, height, Lignes.MARGE_VUE)
    // An opened mark keeps the focus: its row keeps its marks.
    readonly property bool loin: Lignes.loin(partie, y, height, Lignes.MARGE_GARDE) && !activeFocus
    property bool notesFaites: false
    // The selected mark of each block, by block: the row holds it, not its blocks, so that it
    // survives their being let go. New marks select each block's first again.
    property var choix: ({})

    // The mark form's ids, reached only by the editable gestures.
    function hote() {
        return { "tableNotes": tableNotes, "drawer": drawer, "formnotes": formnotes, "fieldNomEleve": fieldNomEleve,
                 "idCls": idCls, "fieldPeriode": fieldPeriode, "idMtre": idMtre, "menuHorizBas": menuHorizBas,
                 "matiere2": matiere2 }
    }
    function enregistrement() {
        return { "index": idxDelegate, "idEleve": model.idEleve, "idclasse": model.idclasse }
    }
    function choisir(indexBloc, indexNote) {
        choix = Lignes.choisir(choix, indexBloc, indexNote)
    }

    width: tableNotes.width
    height: grille.height + (uneColonne ? 0 : 1)

    onYChanged: placee = true
    onPresChanged: {
        if (pres)
            notesFaites = true
    }
    onLoinChanged: {
        if (loin)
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
            height: ligne.uneColonne ? Math.max(Lignes.HAUTEUR_MIN, nom.implicitHeight) : ligne.hauteur
            color: ligne.fond
            opacity: zoneNom.containsMouse ? 0.8 : 1

            Label {
                id: nom
                objectName: "nom"

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: TexteRiche.reduire(ligne.model.nom)
                textFormat: Text.RichText
                font.pixelSize: 12
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                padding: 6
                rightPadding: ligne.bandeVisible ? Lignes.LARGEUR_BANDE + 2 : 6
            }
            MouseArea {
                id: zoneNom
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: tableNotes.currentIndex = ligne.idxDelegate
            }

            // The pupil's report card: a lock once it is closed, else the "+" of a new mark.
            Rectangle {
                id: bande
                objectName: "bande"

                property bool bull: ligne.verrouillee

                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: Lignes.LARGEUR_BANDE
                visible: ligne.bandeVisible
                color: bull ? Lignes.FOND_VERROU : Qt.rgba(0, 0, 0, 0.2)
                opacity: !bull && zonePlus.containsMouse ? 0.8 : 1

                Label {
                    anchors.centerIn: parent
                    text: bande.bull ? "\uf023" : "\uf067"
                    color: "white"
                    font.family: webfont.name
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
                            Lignes.nouvelleNote(ligne.hote(), ligne.enregistrement())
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

                readonly property string couleur: Lignes.couleurMoyenne(ligne.model.moyenne, n => ui_index.colorMoyenne(n))

                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: ligne.uneColonne ? 30 : parent.height
                text: Lignes.texte(ligne.model.moyenne)
                textFormat: Text.PlainText
                color: couleur !== "" ? couleur : palette.windowText
                font.family: webfont.name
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

    // The period blocks of a row, made by its cell once the row comes into view.
    Component {
        id: pileBlocs

        Column {
            width: ligne.largeurNotes

            Repeater {
                model: ligne.blocs

                Row {
                    id: bloc

                    required property int index
                    required property var modelData
                    // The mark a click selected last; the first one when the row's marks are new.
                    readonly property int courante: Lignes.noteChoisie(ligne.choix, index)

                    objectName: "bloc_" + index
                    height: notes.count > 0 ? grilleNotes.height : Lignes.HAUTEUR_MIN

                    Rectangle {
                        width: Lignes.LARGEUR_ETIQUETTE
                        height: bloc.height
                        color: ligne.fond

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
                        width: Math.max(0, ligne.largeurNotes - Lignes.LARGEUR_ETIQUETTE)
                        height: bloc.height
                        color: ligne.fond

                        Flow {
                            id: grilleNotes
                            width: parent.width

                            Repeater {
                                id: notes

                                // What each cell shows, read once for the whole block.
                                model: Lignes.cellules(bloc.modelData.notation, p => ui_index.colorNote(p))

                                // Plain items placed by hand, not controls nor positioners: a
                                // sheet holds thousands of them. The block takes their clicks.
                                Item {
                                    id: note

                                    required property int index
                                    required property var modelData

                                    objectName: "note_" + bloc.index + "_" + index
                                    width: Lignes.LARGEUR_NOTE
                                    height: Lignes.HAUTEUR_NOTE
                                    activeFocusOnTab: false
                                    opacity: zoneNotes.survolee === index ? 0.8 : 1

                                    function cliquer() {
                                        const r = Lignes.clicNote(bloc.courante, note.index)
                                        ligne.choisir(bloc.index, r.courante)
                                        if (!r.ouvrir)
                                            return
                                        note.forceActiveFocus()
                                        Lignes.ouvrirNote(ligne.hote(), ligne.enregistrement(), bloc.index, note.index)
                                    }

                                    Text {
                                        id: matiere
                                        x: 2
                                        y: 2
                                        width: note.width - 4
                                        text: note.modelData.matiere
                                        textFormat: Text.PlainText
                                        color: "black"
                                        font.pixelSize: 11
                                        leftPadding: 5
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        id: abvt
                                        x: 2
                                        y: matiere.y + matiere.height
                                        width: matiere.width
                                        text: note.modelData.abvt
                                        textFormat: Text.PlainText
                                        color: "gray"
                                        font.pixelSize: 8
                                        leftPadding: 5
                                        elide: Text.ElideRight
                                    }
                                    Rectangle {
                                        id: fondValeur
                                        x: 2
                                        y: abvt.y + abvt.height
                                        width: matiere.width
                                        height: Math.max(0, note.height - 4 - matiere.height - abvt.height - jour.height)
                                        color: "#e7e7e7"

                                        Text {
                                            objectName: "valeur"
                                            readonly property string couleur: note.modelData.couleur
                                            width: parent.width
                                            height: parent.height
                                            text: note.modelData.valeur
                                            textFormat: Text.PlainText
                                            color: couleur !== "" ? couleur : palette.windowText
                                            font.family: webfont.name
                                            font.pixelSize: 12
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                    }
                                    Text {
                                        id: jour
                                        x: 2
                                        y: fondValeur.y + fondValeur.height
                                        width: matiere.width
                                        text: note.modelData.jour
                                        textFormat: Text.PlainText
                                        color: "gray"
                                        font.pixelSize: 8
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                }
                            }
                        }
                        // One hand for the block's marks: the one under the pointer shows it
                        // takes clicks.
                        MouseArea {
                            id: zoneNotes

                            property int survolee: -1

                            function survoler(x, y) {
                                const n = grilleNotes.childAt(x, y)
                                let i = notes.count - 1
                                while (i >= 0 && notes.itemAt(i) !== n)
                                    --i
                                survolee = n ? i : -1
                            }

                            width: grilleNotes.width
                            height: grilleNotes.height
                            enabled: Lignes.noteCliquable(ligne.readOnly, ligne.verrouillee)
                            hoverEnabled: true
                            cursorShape: survolee >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onPositionChanged: (souris) => survoler(souris.x, souris.y)
                            onEntered: survoler(mouseX, mouseY)
                            onExited: survolee = -1
                            onEnabledChanged: survolee = -1
                            onClicked: (souris) => {
                                survoler(souris.x, souris.y)
                                if (survolee >= 0)
                                    notes.itemAt(survolee).cliquer()
                            }
                        }
                    }
                }
            }
        }
    }
}

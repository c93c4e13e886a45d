import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/lignesNotes.js" as LignesNotes
import "js/tableaux.js" as Tableaux
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// One subject's row of a pupil's marks: the subject, its marks by period block, the pupil's
// average in it. Read-only; its host declares `tableNotes`.
Item {
    id: ligne

    required property int index
    required property var model

    property int idxDelegate: index

    readonly property var blocs: LignesNotes.blocs(model.notes)
    // The host's table: its `tableNotes`.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property MyTable table: tableNotes
    // qmllint enable unqualified
    // The window's grading colours and icon font.
    readonly property Coquille coquille: Coquille {}
    readonly property string police: ligne.coquille.police.name
    readonly property bool courante: ligne.table.currentIndex === idxDelegate
    readonly property bool uneColonne: LignesNotes.uneColonne(ligne.table.width, ligne.table.widthMaxOneColumn)
    readonly property color fond: LignesNotes.fond(idxDelegate, ligne.table.currentIndex, i => ligne.table.gcolor(i))
    readonly property real largeurNom: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 0, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real largeurNotes: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 1, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real largeurMoyenne: uneColonne ? width : LignesNotes.largeurCellule(ligne.table.headermodel, 2, ligne.table.diviseHeaderBy, ligne.table.widthMax)
    readonly property real hauteurBlocs: {
        let h = 0
        for (const b of blocs)
            h += LignesNotes.hauteurBloc(b.notation.length, largeurNotes - LignesNotes.LARGEUR_ETIQUETTE, LignesNotes.HAUTEUR_NOTE2, LignesNotes.HAUTEUR_MIN)
        return h
    }
    readonly property real hauteur: LignesNotes.hauteurLigne([hauteurBlocs])

    width: ligne.table.width
    height: grille.height + (uneColonne ? 0 : 1)

    Grid {
        id: grille

        columns: ligne.uneColonne ? 1 : 3
        columnSpacing: ligne.uneColonne ? 0 : 1
        rowSpacing: 0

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
                text: TexteRiche.reduire(ligne.model.matiere)
                textFormat: Text.RichText
                font.pixelSize: 12
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                verticalAlignment: clip ? Text.AlignTop : Text.AlignVCenter
                padding: 6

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
        }

        // The row's colour under the blocks, where they are shorter than the row.
        Rectangle {
            objectName: "celluleNotes"
            width: ligne.largeurNotes
            height: ligne.uneColonne ? pileBlocs.implicitHeight : ligne.hauteur
            color: ligne.fond

            Column {
                id: pileBlocs
                width: parent.width

                Repeater {
                    model: ligne.blocs

                    Row {
                        id: bloc

                        required property int index
                        required property var modelData
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        readonly property DelegateNote2 rangee: ligne
                        // qmllint enable unqualified

                        objectName: "bloc_" + index
                        height: notes.count > 0 ? grilleNotes.height : LignesNotes.HAUTEUR_MIN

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

                            Flow {
                                id: grilleNotes
                                width: parent.width

                                Repeater {
                                    id: notes

                                    model: bloc.modelData.notation

                                    Column {
                                        id: note

                                        required property int index
                                        required property var modelData
                                        // qmllint disable unqualified
                                        // This document's own ids, from a delegate that other documents make.
                                        readonly property int indexBloc: bloc.index
                                        readonly property DelegateNote2 rangee: ligne
                                        // qmllint enable unqualified

                                        objectName: "note_" + note.indexBloc + "_" + index
                                        width: LignesNotes.LARGEUR_NOTE
                                        height: LignesNotes.HAUTEUR_NOTE2
                                        padding: 2

                                        Label {
                                            id: abvt
                                            width: note.width - 4
                                            text: Valeurs.texte(note.modelData.abvt)
                                            textFormat: Text.PlainText
                                            color: "gray"
                                            font.pixelSize: 11
                                            leftPadding: 5
                                            elide: Text.ElideRight
                                        }
                                        Label {
                                            objectName: "valeur"
                                            readonly property string couleur: LignesNotes.couleurNote(note.modelData.note, note.modelData.noteSur, p => SessionCourante.colorNote(p))
                                            width: note.width - 4
                                            height: Math.max(0, note.height - 4 - abvt.height - jour.height)
                                            text: LignesNotes.texteNote(note.modelData)
                                            textFormat: Text.PlainText
                                            color: couleur !== "" ? couleur : palette.windowText
                                            font.family: note.rangee.police
                                            font.pixelSize: 12
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            background: Rectangle { color: "#e7e7e7" }
                                        }
                                        Label {
                                            id: jour
                                            width: note.width - 4
                                            text: Valeurs.texte(note.modelData.date)
                                            textFormat: Text.PlainText
                                            color: "gray"
                                            font.pixelSize: 11
                                            horizontalAlignment: Text.AlignHCenter
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "celluleMoyenne"
            width: ligne.largeurMoyenne
            height: ligne.uneColonne ? 30 : ligne.hauteur

            Label {
                id: moyenne
                objectName: "moyenne"

                // An empty average has no grading colour.
                readonly property string couleur: Field.isEmpty(Valeurs.texte(ligne.model.moyenne))
                                                  ? "" : LignesNotes.couleurMoyenne(ligne.model.moyenne, n => SessionCourante.colorMoyenne(n))

                anchors.fill: parent
                text: Valeurs.texte(ligne.model.moyenne)
                textFormat: Text.PlainText
                color: couleur !== "" ? couleur : palette.windowText
                font.family: ligne.police
                font.pixelSize: 12
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                padding: 6
                background: Rectangle { color: ligne.fond }
            }
        }
    }
}

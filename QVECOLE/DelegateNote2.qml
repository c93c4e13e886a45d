import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/lignesNotes.js" as LignesNotes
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
    // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
    // qmllint disable unqualified
    readonly property bool courante: tableNotes.currentIndex === idxDelegate
    readonly property bool uneColonne: LignesNotes.uneColonne(tableNotes.width, tableNotes.widthMaxOneColumn)
    readonly property color fond: LignesNotes.fond(idxDelegate, tableNotes.currentIndex, i => tableNotes.gcolor(i))
    readonly property real largeurNom: uneColonne ? width : LignesNotes.largeurCellule(tableNotes.headermodel, 0, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    readonly property real largeurNotes: uneColonne ? width : LignesNotes.largeurCellule(tableNotes.headermodel, 1, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    readonly property real largeurMoyenne: uneColonne ? width : LignesNotes.largeurCellule(tableNotes.headermodel, 2, tableNotes.diviseHeaderBy, tableNotes.widthMax)
    // qmllint enable unqualified
    readonly property real hauteurBlocs: {
        let h = 0
        for (const b of blocs)
            h += LignesNotes.hauteurBloc(b.notation.length, largeurNotes - LignesNotes.LARGEUR_ETIQUETTE, LignesNotes.HAUTEUR_NOTE2, LignesNotes.HAUTEUR_MIN)
        return h
    }
    readonly property real hauteur: LignesNotes.hauteurLigne([hauteurBlocs])

    // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
    // qmllint disable unqualified
    width: tableNotes.width
    // qmllint enable unqualified
    height: grille.height + (uneColonne ? 0 : 1)

    Grid {
        id: grille

        columns: ligne.uneColonne ? 1 : 3
        columnSpacing: ligne.uneColonne ? 0 : 1
        rowSpacing: 0

        Rectangle {
            objectName: "celluleNom"
            width: ligne.largeurNom
            height: ligne.uneColonne ? Math.max(LignesNotes.HAUTEUR_MIN, nom.implicitHeight) : ligne.hauteur
            color: ligne.fond
            opacity: zoneNom.containsMouse ? 0.8 : 1

            Label {
                id: nom
                objectName: "nom"

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: TexteRiche.reduire(ligne.model.matiere)
                textFormat: Text.RichText
                font.pixelSize: 12
                font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                padding: 6
            }
            MouseArea {
                id: zoneNom
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                onClicked: tableNotes.currentIndex = ligne.idxDelegate
                // qmllint enable unqualified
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

                        objectName: "bloc_" + index
                        height: notes.count > 0 ? grilleNotes.height : LignesNotes.HAUTEUR_MIN

                        Rectangle {
                            width: LignesNotes.LARGEUR_ETIQUETTE
                            height: bloc.height
                            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                            // qmllint disable unqualified
                            color: ligne.fond
                            // qmllint enable unqualified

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
                            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                            // qmllint disable unqualified
                            width: Math.max(0, ligne.largeurNotes - LignesNotes.LARGEUR_ETIQUETTE)
                            height: bloc.height
                            color: ligne.fond
                            // qmllint enable unqualified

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

                                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                                        // qmllint disable unqualified
                                        objectName: "note_" + bloc.index + "_" + index
                                        // qmllint enable unqualified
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
                                            readonly property string couleur: LignesNotes.couleurNote(note.modelData.note, note.modelData.noteSur, p => ui_index.colorNote(p))
                                            width: note.width - 4
                                            height: Math.max(0, note.height - 4 - abvt.height - jour.height)
                                            text: LignesNotes.texteNote(note.modelData)
                                            textFormat: Text.PlainText
                                            color: couleur !== "" ? couleur : palette.windowText
                                            // webfont: shared ids of the window that loads this document, reached by name.
                                            // qmllint disable unqualified
                                            font.family: webfont.name
                                            // qmllint enable unqualified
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
                                                  ? "" : LignesNotes.couleurMoyenne(ligne.model.moyenne, n => ui_index.colorMoyenne(n))

                anchors.fill: parent
                text: Valeurs.texte(ligne.model.moyenne)
                textFormat: Text.PlainText
                color: couleur !== "" ? couleur : palette.windowText
                // webfont: shared ids of the window that loads this document, reached by name.
                // qmllint disable unqualified
                font.family: webfont.name
                // qmllint enable unqualified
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

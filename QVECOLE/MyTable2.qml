import QtQuick
import QtQuick.Controls
import QtQml.Models
import "js/tableaux.js" as Tableaux
import "js/texteRiche.js" as TexteRiche

// The editable grid: captions (with an optional filter field under each), cells edited in
// place, and a footer of totals. Each committed edit reports the change of the cell's whole
// number, from which the screen recomputes its row and its totals.
Item {
    id: grille

    property var model
    property var headermodel: []
    property var footmodel: []
    property var columnWidths: []
    property var cellsAlignement: []
    property int pixelSizeBody: 12
    property int pixelSizeHeader: 13
    property string headercolor: "#0072b2"
    property bool afficherfiltre: false
    property var filtreReadOnly: []
    property bool editable: false
    property int currentFiltre: -1
    property var filtreParams: []
    readonly property alias currentRow: vue.currentRow
    property alias columnWidthProvider: vue.columnWidthProvider
    property alias rowHeightProvider: vue.rowHeightProvider
    property alias table: vue
    property alias delegate: vue.delegate
    property alias selectionModel: vue.selectionModel
    property alias selectionBehavior: vue.selectionBehavior
    // One validator per column for the cell editor (null or missing: any text).
    property var validator: []

    // The header's filter values, one per column; they live as long as the grid.
    property var valeursFiltre: []
    // The cell being edited, if any.
    property int ligneEditee: -1
    property int colonneEditee: -1

    // What the header and the footer lay out; refreshLayout() empties and refills them.
    property var legendes: grille.headermodel
    property int nombreColonnesPied: grille.columnWidths ? grille.columnWidths.length : 0
    readonly property bool suitLaTable: vue.rows > 0
    // The most a cell's text takes, its paddings included (Tableaux.lignesCellule).
    readonly property real hauteurMaxCellule: Tableaux.hauteurMaxCellule(metriquesCorps.height, 12)

    signal rowClicked(int index)
    signal editRow(int idxRow, int idxColumn)
    signal rowToDelete(int index)
    signal editedCell(int row, int column, string valeur, int diff)
    signal filtre(var valuesHeader)
    signal editedCellFinish(int row)

    function clearModel() {
        if (grille.model && typeof grille.model.clear === "function")
            grille.model.clear()
    }
    function clearSelection() {
        vue.selectionModel.clear()
    }
    function refreshLayout() {
        grille.legendes = []
        grille.nombreColonnesPied = 0
        grille.legendes = Qt.binding(() => grille.headermodel)
        grille.nombreColonnesPied = Qt.binding(() => grille.columnWidths ? grille.columnWidths.length : 0)
        vue.forceLayout()
    }

    function largeurColonne(colonne) {
        const l = grille.columnWidths ? grille.columnWidths[colonne] : undefined
        return l === undefined ? 0 : l
    }
    function validateurColonne(colonne) {
        const v = grille.validator ? grille.validator[colonne] : undefined
        return v === undefined ? null : v
    }
    function alignementColonne(colonne) {
        const a = grille.cellsAlignement ? grille.cellsAlignement[colonne] : undefined
        return a === undefined ? Text.AlignLeft : a
    }
    function selectionnerLigne(ligne) {
        vue.selectionModel.clearSelection()
        vue.selectionModel.setCurrentIndex(vue.model.index(ligne, 0),
                                           ItemSelectionModel.SelectCurrent | ItemSelectionModel.Rows)
    }
    function commencerEdition(ligne, colonne) {
        if (!grille.editable || ligne < 0 || colonne < 0)
            return
        grille.ligneEditee = ligne
        grille.colonneEditee = colonne
    }
    function terminerEdition() {
        grille.ligneEditee = -1
        grille.colonneEditee = -1
    }
    // Writes the typed text into the cell first, so that a screen reading the model when the
    // signal arrives sees the new value.
    function validerEdition(cellule, texte) {
        const ligne = cellule.row
        const colonne = cellule.column
        const diff = Tableaux.difference(cellule.display, texte)
        terminerEdition()
        cellule.model.display = texte
        grille.editedCell(ligne, colonne, texte, diff)
    }
    // The pointer over a row selects it; a double tap asks to edit a cell, a long press to
    // delete its row.
    function survoler(ligne) {
        if (vue.selectionModel.currentIndex.row !== ligne) {
            vue.selectionModel.clearSelection()
            vue.selectionModel.select(vue.model.index(ligne, 0), ItemSelectionModel.Select | ItemSelectionModel.Rows)
        }
    }
    function demanderEdition(ligne, colonne) {
        grille.selectionnerLigne(ligne)
        grille.editRow(ligne, colonne)
        console.log("MyTable2::onDoubleClicked")
    }
    function demanderSuppression(ligne) {
        grille.selectionnerLigne(ligne)
        grille.rowToDelete(ligne)
    }
    function noterFiltre(colonne, texte) {
        grille.valeursFiltre = Tableaux.filtreModifie(grille.valeursFiltre, colonne, grille.headermodel[colonne], texte)
        grille.currentFiltre = colonne
        grille.filtre(grille.valeursFiltre)
    }


    LiensCellules { id: liens }

    SystemPalette {
        id: palette
    }

    FontMetrics {
        id: metriquesCorps
        font.pixelSize: grille.pixelSizeBody
    }

    Item {
        id: entete

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: grille.afficherfiltre ? 90 : 45
        clip: true
        z: 2

        Component.onCompleted: {
            grille.valeursFiltre = Tableaux.filtresVides(grille.headermodel ? grille.headermodel.length : 0)
            grille.currentFiltre = -1
        }

        Row {
            objectName: "rangeeEntete"
            x: grille.suitLaTable ? -vue.contentX : 0
            spacing: 1

            Repeater {
                model: grille.legendes

                Column {
                    id: celluleEntete

                    required property int index
                    required property var modelData
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    readonly property bool ecrivable: grille.afficherfiltre && !grille.filtreReadOnly[index]
                    readonly property string texteFiltre: Tableaux.texteFiltre(grille.valeursFiltre, index, modelData)
                    readonly property bool filtreCourant: index === grille.currentFiltre
                    width: grille.largeurColonne(index)
                    height: entete.height
                    // qmllint enable unqualified

                    Component.onCompleted: {
                        champFiltre.text = celluleEntete.texteFiltre
                        if (celluleEntete.filtreCourant)
                            champFiltre.forceActiveFocus()
                    }

                    Label {
                        width: parent.width
                        height: 45
                        text: String(celluleEntete.modelData)
                        textFormat: Text.PlainText
                        color: "white"
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        font.pixelSize: grille.pixelSizeHeader
                        // qmllint enable unqualified
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        padding: 6
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        background: Rectangle { color: grille.headercolor }
                        // qmllint enable unqualified
                    }
                    Item {
                        width: parent.width
                        height: 45
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        visible: grille.afficherfiltre
                        // qmllint enable unqualified

                        TextField {
                            id: champFiltre
                            objectName: "champFiltre"

                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            // qmllint disable unqualified
                            // This document's own ids, from a delegate that other documents make.
                            font.pixelSize: grille.pixelSizeBody
                            // qmllint enable unqualified
                            horizontalAlignment: Text.AlignHCenter
                            selectByMouse: true
                            leftPadding: 7
                            rightPadding: 6
                            topPadding: 7
                            bottomPadding: 6
                            readOnly: !celluleEntete.ecrivable
                            placeholderText: celluleEntete.ecrivable ? String(celluleEntete.modelData) : ""
                            background: Item {
                                implicitHeight: 40
                                Rectangle {
                                    anchors.fill: parent
                                    color: "white"
                                }
                                Rectangle {
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    height: 2
                                    color: "#0790dc"
                                }
                            }
                            // qmllint disable unqualified
                            // This document's own ids, from a delegate that other documents make.
                            onTextEdited: {
                                forceActiveFocus()
                                grille.noterFiltre(celluleEntete.index, text)
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }

    // The wheel moves the rows at once: a cell clicked as it comes under the pointer is chosen.
    readonly property MoletteDirecte molette: MoletteDirecte {
        vue: grille.vueGrille
    }
    readonly property TableView vueGrille: vue

    TableView {
        id: vue

        anchors.top: entete.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: pied.height
        model: grille.model
        columnSpacing: 1
        rowSpacing: 1
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        columnWidthProvider: (colonne) => grille.largeurColonne(colonne)
        selectionBehavior: TableView.SelectRows
        // Columns beyond the right edge show their bar, and are reached with it as well as by
        // dragging; the last row scrolls clear of it.
        bottomMargin: barreHorizontale.deborde ? barreHorizontale.height : 0
        ScrollBar.horizontal: BarreDefilement {
            id: barreHorizontale
            objectName: "barreHorizontale"
        }
        // Rows below the foot show their bar too.
        ScrollBar.vertical: BarreDefilement {
            objectName: "barreVerticale"
        }
        selectionModel: ItemSelectionModel { model: vue.model }

        Keys.onPressed: (event) => {
            // The platform's edit key opens the current cell, as a double tap does.
            if (event.key === Qt.Key_F2 && grille.editable) {
                const courant = vue.selectionModel.currentIndex
                if (courant.valid) {
                    event.accepted = true
                    grille.commencerEdition(courant.row, courant.column)
                }
            }
        }

        delegate: Rectangle {
            id: cellule

            required property int row
            required property int column
            required property bool selected
            required property var display
            required property var model
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            readonly property bool enEdition: grille.ligneEditee === row && grille.colonneEditee === column
            color: vue.selectionModel.currentIndex.row === row ? "#ffd3b2"
                                                                : selected ? "#a2d6f2" : palette.base
            // qmllint enable unqualified

            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            implicitHeight: Math.min(texte.implicitHeight, grille.hauteurMaxCellule)
            // qmllint enable unqualified

            Label {
                id: texte

                anchors.fill: parent
                visible: !cellule.enEdition
                // Rich text reduced to formatting: a cell never fetches, embeds or runs anything.
                text: TexteRiche.reduire(cellule.display)
                textFormat: Text.RichText
                padding: 6
                font.weight: cellule.selected ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                // Cut, the text shows its start.
                verticalAlignment: implicitHeight > grille.hauteurMaxCellule ? Text.AlignTop : Text.AlignVCenter
                // qmllint enable unqualified
                clip: true
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                font.pixelSize: grille.pixelSizeBody
                horizontalAlignment: grille.alignementColonne(cellule.column)
                onLinkActivated: (link) => liens.ouvrir(texte.text, link)
                // qmllint enable unqualified

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    pressAndHoldInterval: 2000
                    cursorShape: texte.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    enabled: !grille.editable
                    onEntered: grille.survoler(cellule.row)
                    // qmllint enable unqualified
                    onClicked: (mouse) => {
                        const lien = texte.linkAt(mouse.x, mouse.y)
                        if (lien !== "") {
                            texte.linkActivated(lien)
                            return
                        }
                        grille.selectionnerLigne(cellule.row)
                        grille.rowClicked(cellule.row)
                    }
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    onDoubleClicked: grille.demanderEdition(cellule.row, cellule.column)
                    onPressAndHold: grille.demanderSuppression(cellule.row)
                    // qmllint enable unqualified
                }
                Loader {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    active: texte.implicitHeight > grille.hauteurMaxCellule
                    sourceComponent: CoupureCellule {
                        font: texte.font
                        fond: cellule.color
                    }
                    // qmllint enable unqualified
                }
            }

            // In an editable grid a double tap opens the editor and selects nothing.
            MouseArea {
                anchors.fill: parent
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                enabled: grille.editable && !cellule.enEdition
                onDoubleClicked: grille.commencerEdition(cellule.row, cellule.column)
                // qmllint enable unqualified
            }

            Loader {
                anchors.fill: parent
                active: cellule.enEdition
                sourceComponent: TextField {
                    id: editeur
                    objectName: "editeur"

                    property bool fini: false

                    function valider() {
                        if (fini)
                            return
                        fini = true
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        grille.validerEdition(cellule, editeur.text)
                        // qmllint enable unqualified
                    }

                    implicitHeight: 55
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    text: cellule.display === undefined || cellule.display === null ? "" : String(cellule.display)
                    font.pixelSize: grille.pixelSizeBody
                    horizontalAlignment: grille.alignementColonne(cellule.column)
                    validator: grille.validateurColonne(cellule.column)
                    // qmllint enable unqualified
                    selectByMouse: true
                    background: Rectangle {
                        color: "white"
                        border.width: 2
                        border.color: "#a2d6f2"
                    }

                    Component.onCompleted: {
                        forceActiveFocus()
                        selectAll()
                    }
                    onAccepted: valider()
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            valider()
                    }
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    Keys.onEscapePressed: {
                        fini = true
                        grille.terminerEdition()
                    }
                    // qmllint enable unqualified
                    Keys.onTabPressed: valider()
                }
            }
        }
    }

    Item {
        id: pied

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 40
        clip: true

        Row {
            objectName: "rangeePied"
            x: grille.suitLaTable ? -vue.contentX : 0
            height: pied.height
            spacing: 1

            Repeater {
                model: grille.nombreColonnesPied

                Label {
                    required property int index

                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    width: grille.largeurColonne(index)
                    height: pied.height
                    text: grille.footmodel && grille.footmodel[index] !== undefined ? String(grille.footmodel[index]) : ""
                    font.pixelSize: grille.pixelSizeHeader
                    // qmllint enable unqualified
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    background: Rectangle { color: "#ebfad5" }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/tableaux.js" as Tableaux
import "js/texteRiche.js" as TexteRiche

// The plain list table: captions, striped rows, optional sections and three row gestures.
// Screens fill `model` themselves, give the column widths in `arrayWidth` and usually bring
// their own row delegate, which follows the default one's conventions below.
ListView {
    id: table

    property ListModel headermodel: ListModel {}
    property ListModel footmodel: ListModel {}
    property var arrayWidth: []
    property int widthMax: 0
    property int diviseHeaderBy: 1
    property int widthMaxOneColumn: 1000
    property bool hideHeader: true
    property bool striped: true
    property string colorstriped: "#cff0ff"
    property string bgcolor: "white"
    property string headercolor: "#0072b2"
    property color linescolor: "black"
    property real pixelSizeBody: 12
    property var widthColumnMobile: []
    property int widthColonne: 0
    property string filtre: ""
    // The room the vertical scroll bar takes over the rows' right edge while it shows: a screen
    // takes it from its column widths, so that no last column lies under the bar.
    readonly property real largeurBarre: contentHeight > height ? barreVerticale.width : 0
    // The same along the foot, where a footer of buttons makes room for the horizontal bar.
    readonly property real hauteurBarre: barreHorizontale.policy === ScrollBar.AlwaysOn ? barreHorizontale.height : 0
    // The most a cell's text takes, its paddings included (Tableaux.lignesCellule).
    readonly property real hauteurMaxCellule: Tableaux.hauteurMaxCellule(metriquesCorps.height, 12)
    // The wheel moves the rows at once: a row clicked as it comes under the pointer is chosen.
    readonly property MoletteDirecte molette: MoletteDirecte {
        vue: table
    }

    signal editRow(int index)
    signal rowClicked(int index)
    signal rowToDelete(int index)

    function gcolor(idx) {
        return Tableaux.gcolor(idx, striped, colorstriped, bgcolor)
    }
    function cellTextAlignment(align) {
        return Tableaux.cellTextAlignment(align)
    }
    function percent_to_pixcel(maxValeur, pourcent) {
        return Tableaux.percent_to_pixcel(maxValeur, pourcent)
    }
    function totalWidthColonne(mwidth, aSoustraire, colonnes) {
        return Tableaux.totalWidthColonne(mwidth, aSoustraire, colonnes, SessionCourante.percent_to_pixcel)
    }
    // A row gesture: the row becomes current, then the screen hears of it.
    function geste(index, avis) {
        currentIndex = index
        avis(index)
    }
    clip: true
    // Rows that scroll out are kept for the rows that scroll in, but never for another model:
    // Qt 6.4 hands the rows it kept to the rows of the next model the view is given (a list
    // reloaded or filtered) still holding their old values, and a reloaded list showed a line it
    // no longer held, or one of its lines twice. Turning reuse off and on lets the kept rows go.
    reuseItems: true
    onModelChanged: {
        reuseItems = false
        reuseItems = true
    }
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    headerPositioning: ListView.OverlayHeader
    footerPositioning: ListView.OverlayFooter

    ScrollBar.vertical: ScrollBar {
        id: barreVerticale

        width: 10
        policy: table.contentHeight > table.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        active: table.contentHeight > table.height || hovered || pressed
    }
    ScrollBar.horizontal: BarreDefilement {
        id: barreHorizontale

        objectName: "barreHorizontale"
        z: 4
    }
    ScrollIndicator.vertical: ScrollIndicator {}
    ScrollIndicator.horizontal: ScrollIndicator {}


    FontMetrics {
        id: metriquesCorps
        font.pixelSize: table.pixelSizeBody
    }

    LiensCellules { id: liens }

    // The lines between cells are this colour showing through the 1-pixel gaps.
    Rectangle {
        objectName: "lignes"
        // With the rows, in content coordinates, so that it scrolls with them: left on the
        // view itself it stayed put while the rows moved down under a header.
        parent: table.contentItem
        z: -1
        x: table.originX
        y: table.originY
        width: Math.max(table.width, table.contentWidth)
        height: Math.max(0, table.contentHeight - (table.footerItem ? table.footerItem.height : 0))
        color: table.linescolor
        clip: true
    }

    section.criteria: ViewSection.FullString
    section.delegate: Label {
        id: bande

        required property string section

        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        width: table.width
        // qmllint enable unqualified
        text: bande.section
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        font.weight: Font.DemiBold
        padding: 7
        horizontalAlignment: Text.AlignHCenter
        background: Rectangle { color: "#c2ddf1" }
    }

    header: Row {
        id: entete

        z: 2
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        width: table.width
        height: table.hideHeader && table.width < table.widthMaxOneColumn ? 0 : 40
        // qmllint enable unqualified
        spacing: 1
        clip: true

        Repeater {
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            model: table.headermodel
            // qmllint enable unqualified

            Label {
                id: legende

                required property int index
                required property var model

                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                width: table.arrayWidth[index] === undefined ? 0 : table.arrayWidth[index]
                height: entete.height
                // qmllint enable unqualified
                objectName: "entete_" + index
                text: model.colonne === undefined ? "" : model.colonne
                textFormat: Text.PlainText
                color: "white"
                // Captions wrap between words; a word wider than its column ("MOYENNES" in a
                // narrow marks sheet) makes the caption smaller instead of being cut in two.
                font.pixelSize: Tableaux.tailleLegende(legende.text, legende.width, (mot) => mesureLegende.advanceWidth(mot), 11, 8)
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                clip: true

                FontMetrics {
                    id: mesureLegende
                    font.family: legende.font.family
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                background: Rectangle { color: table.headercolor }
                // qmllint enable unqualified
            }
        }
    }

    delegate: Item {
        id: ligne

        required property int index
        required property var model
        readonly property bool courante: ListView.isCurrentItem
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property bool uneColonne: ligne.width < table.widthMaxOneColumn
        // qmllint enable unqualified
        // Side by side, every cell is as high as the row's highest, so that no line shows
        // through under a short cell.
        readonly property real hauteurCellules: {
            let h = 0
            for (let i = 0; i < cellules.count; ++i) {
                const c = cellules.itemAt(i)
                if (c)
                    h = Math.max(h, Math.min(c.implicitHeight, table.hauteurMaxCellule))
            }
            return h
        }

        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        width: table.width
        // qmllint enable unqualified
        height: grille.height

        // Under the cells, so that a link in a cell still takes its own click.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            pressAndHoldInterval: 2000
            onEntered: ligne.opacity = 0.8
            onExited: ligne.opacity = 1
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            onClicked: table.geste(ligne.index, table.rowClicked)
            onDoubleClicked: table.geste(ligne.index, table.editRow)
            onPressAndHold: table.geste(ligne.index, table.rowToDelete)
            // qmllint enable unqualified
        }

        Grid {
            id: grille

            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            columns: ligne.uneColonne ? 1 : Math.max(1, table.headermodel.count)
            // qmllint enable unqualified
            columnSpacing: 1
            rowSpacing: 0

            Repeater {
                id: cellules

                model: ligne.model.row

                Label {
                    id: cellule

                    required property int index
                    required property var model

                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    readonly property string brut_: ligne.uneColonne ? Tableaux.texteUneColonne(model.label_, model.colonne)
                                                                     : (model.colonne === undefined ? "" : model.colonne)
                    width: ligne.uneColonne ? table.width
                                            : (table.arrayWidth[index] === undefined ? 0 : table.arrayWidth[index])
                    height: ligne.uneColonne ? Math.min(implicitHeight, table.hauteurMaxCellule) : ligne.hauteurCellules
                    // qmllint enable unqualified
                    // Rich text reduced to formatting: a cell never fetches, embeds or runs anything.
                    text: TexteRiche.affiche(brut_)
                    textFormat: TexteRiche.estRiche(brut_) ? Text.RichText : Text.PlainText
                    // Cut, a rich text shows its start.
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    verticalAlignment: implicitHeight > table.hauteurMaxCellule ? Text.AlignTop : Text.AlignVCenter
                    // qmllint enable unqualified
                    padding: 6
                    wrapMode: Text.Wrap
                    maximumLineCount: Tableaux.lignesCellule
                    elide: Text.ElideRight
                    clip: true
                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    horizontalAlignment: ligne.uneColonne ? Text.AlignLeft
                                                          : table.cellTextAlignment(model.textAlignement === undefined
                                                                                    ? "" : model.textAlignement)
                    font.pixelSize: table.pixelSizeBody
                    font.weight: ligne.courante ? Font.DemiBold : Font.Normal
                    background: Rectangle { color: ligne.courante ? "#ffd3b2" : table.gcolor(ligne.index) }
                    onLinkActivated: (link) => liens.ouvrir(cellule.text, link)
                    // qmllint enable unqualified

                    Loader {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        active: cellule.implicitHeight > table.hauteurMaxCellule
                        sourceComponent: CoupureCellule {
                            font: cellule.font
                            fond: ligne.courante ? "#ffd3b2" : table.gcolor(ligne.index)
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }
}

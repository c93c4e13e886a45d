import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/tableaux.js" as Tableaux

// The searchable data table of the work areas: a tool row (search field and five buttons), a
// header built from `myheader`, and the server's rows seen through the list model that applies
// the search and the column sort. Narrower than `minWidthTable`, each row becomes a card.
//
// Positions: everything the table reports (view.currentIndex, view.count, a cell's row, the
// stripes) counts displayed rows. `model` keeps the rows in arrival order; the displayed row
// at position i is sortFilterProxyModel.get(i), and sourceRow(i) is its row in `model`.
Rectangle {
    id: table

    property var myheader: []
    property ListModel model: ListModel {}
    property alias sortFilterProxyModel: proxy
    property alias view: liste
    property alias filtre: recherche.text
    property alias horizHeader: entete
    property alias repeaterHeader: repEntete
    property alias delegate: liste.delegate
    property alias section: liste.section
    property alias btnprint: btnprint
    property alias btnadd: btnadd
    property alias btnedit: btnedit
    property alias btnsupp: btnsupp
    property alias btnreload: btnreload
    // "Actualiser" as its icon alone, 38 pixels wide (a page turns it on for a narrow list).
    property bool reloadIconeSeule: false
    property int minWidthTable: 768
    property string fontname: ""
    property bool autoscroll: true
    property bool alternateRowColor: true
    property var fonts: table.stylesParDefaut

    // Page settings that the screens' print pages read.
    property string titre: "DATAS"
    property string outputFormat: "Native"
    property string orientation: "Landscape"
    property int w: 1100
    property int h: 793
    property string pageSize: "A4"
    property var margins: [10, 10, 10, 10]

    // Accepted from the screens; the table itself does not read them.
    property var loadDatas
    property var entet_pour_impression: []
    property bool pdfOnServer: true
    property bool pdfToColor: true

    readonly property bool modeCarte: !entete.visible
    readonly property var styleEntete: Tableaux.style(table.fonts, "header", stylesParDefaut)
    readonly property var styleCorps: Tableaux.style(table.fonts, "body", stylesParDefaut)
    readonly property var styleSection: Tableaux.style(table.fonts, "bodySection", stylesParDefaut)
    // The width of every column: the header cells and the row cells below them take it.
    readonly property var largeursColonnes: Tableaux.largeursEntete(table.myheader, liste.width)
    readonly property var stylesParDefaut: ({
        "header": { "pixelSize": AppStyle.tableHeaderpixelSize, "color": "white", "bold": true,
                    "bgcolor": AppStyle.tableHeaderColor },
        "bodySection": { "pixelSize": AppStyle.tableBodypixelSize, "color": "blue", "bold": true,
                         "bgcolor": AppStyle.tableBodySecColor },
        "body": { "pixelSize": AppStyle.tableBodypixelSize, "color": "black", "bold": false,
                  "bgcolor": AppStyle.tableBodyColor },
        "foot": { "pixelSize": AppStyle.tableHeaderpixelSize, "color": "blue", "bold": true,
                  "bgcolor": AppStyle.tableHeaderColor }
    })
    // The row of `model` behind the current row: the current row stays on its record through a
    // search, a sort and new pieces, and leaves it only when the record goes (-1).
    property int ligneSourceCourante: -1
    property bool recalageEnCours: false
    property bool recalageEnAttente: false
    property bool focusARetablir: false
    property bool enteteComplet: false
    property bool listeComplete: false
    property bool pretEmis: false

    signal ready()
    signal edit()
    signal reload()
    signal linkClicked(string link)
    signal rowSelectedByProg(int idx, int col)
    signal fetchMore()
    signal toHtml(string h)

    // The row of `model` behind displayed position i, -1 when nothing is displayed there.
    // Screens that edit or delete the current row act on this one.
    function sourceRow(i) {
        return proxy.sourceRow(i)
    }

    function marquerComplet(partie) {
        if (partie === "entete")
            table.enteteComplet = true
        else
            table.listeComplete = true
        if (table.enteteComplet && table.listeComplete && !table.pretEmis) {
            table.pretEmis = true
            table.ready()
        }
    }
    function titreColonne(colonne) {
        const c = table.myheader ? table.myheader[colonne] : undefined
        return c && c.texte !== undefined && c.texte !== null ? String(c.texte) : ""
    }
    function celluleCourante(ligne, colonne, cellule) {
        // The focus can come back to a cell by itself: a dialog that closes hands it back to the
        // cell that had it, even when a reload has since put that row aside (no position) or
        // given it to another record. Only a press on the cell chooses a row that is not the
        // current one; a cell the focus came back to otherwise lets it go.
        if (ligne < 0 || (ligne !== liste.currentIndex && !cellule.appui)) {
            cellule.field.focus = false
            return
        }
        table.ligneSourceCourante = proxy.sourceRow(ligne)
        liste.myCurrentRow = ligne
        liste.myCurrentColumn = colonne
        liste.currentIndex = ligne
        if (!cellule.field.activeFocus)
            cellule.field.forceActiveFocus()
    }
    // The list takes in the model's changes later, and moves its current row by them as it
    // can; the current row is set on its record once every change has been taken in. Until
    // then only a row chosen through a cell or setCurrentIndex() names a new record.
    function prevoirRecalage() {
        // Nothing to follow while no row is current.
        if (table.ligneSourceCourante < 0 && liste.currentIndex === -1)
            return
        table.recalageEnAttente = true
        minuterieRecalage.restart()
    }
    function recaler() {
        table.recalageEnAttente = false
        const ligne = table.ligneSourceCourante < 0 ? -1 : proxy.proxyRow(table.ligneSourceCourante)
        // Assigned even when it looks unchanged: the list first takes in the changes it has
        // not applied yet, which may move its current row.
        table.recalageEnCours = true
        liste.currentIndex = ligne
        table.recalageEnCours = false
        if (liste.myCurrentRow !== -1)
            liste.myCurrentRow = ligne
        if (table.focusARetablir) {
            table.focusARetablir = false
            const rangee = ligne < 0 ? null : liste.itemAtIndex(ligne)
            if (rangee)
                rangee.focaliser(liste.myCurrentColumn)
        }
    }
    function appliquerLargeur() {
        entete.opacity = table.width >= table.minWidthTable ? 1 : 0
    }

    color: table.alternateRowColor ? "white" : "#eaeaea"

    onWidthChanged: appliquerLargeur()
    Component.onCompleted: appliquerLargeur()

    Timer {
        id: minuterieRecalage

        interval: 0
        onTriggered: table.recaler()
    }

    SortFilterProxyModel {
        id: proxy

        source: table.model
        sortRole: "colonnes"
        sortOrder: Qt.AscendingOrder
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive
        filterString: recherche.text
    }

    // A search or a sort that reshuffles many rows reaches the list as one reset, after which
    // the list would keep the same position on another record.
    Connections {
        target: proxy

        function onModelReset() {
            table.prevoirRecalage()
        }
        function onLayoutChanged() {
            table.prevoirRecalage()
        }
        function onRowsRemoved() {
            table.prevoirRecalage()
        }
        function onRowsInserted() {
            table.prevoirRecalage()
        }
        function onRowsMoved() {
            table.prevoirRecalage()
        }
    }
    Connections {
        target: table.model

        function onRowsInserted(parent, first, last) {
            table.ligneSourceCourante = Tableaux.ligneApresInsertion(table.ligneSourceCourante, first, last)
            table.prevoirRecalage()
        }
        function onRowsRemoved(parent, first, last) {
            table.ligneSourceCourante = Tableaux.ligneApresSuppression(table.ligneSourceCourante, first, last)
            table.prevoirRecalage()
        }
        function onRowsMoved(parent, start, end, destination, row) {
            table.ligneSourceCourante = Tableaux.ligneApresDeplacement(table.ligneSourceCourante, start, end, row)
            table.prevoirRecalage()
        }
        function onModelReset() {
            table.ligneSourceCourante = -1
            table.prevoirRecalage()
        }
    }
    Connections {
        target: liste

        function onCurrentIndexChanged() {
            if (!table.recalageEnCours && !table.recalageEnAttente)
                table.ligneSourceCourante = proxy.sourceRow(liste.currentIndex)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 0

        RowLayout {
            id: outils

            Layout.fillWidth: true
            Layout.bottomMargin: 6
            spacing: 4

            // A narrow table (a list beside a panel) narrows its search field, so that its
            // buttons keep room beside it. The row's layout sizes the column: a width of its
            // own would race the layout, which places the buttons after the column's width of
            // the moment (the field could end up under the buttons, or narrow on a wide table).
            Column {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: Math.min(270, Math.max(120, table.width - 110))

                MyTextField_v2 {
                    id: recherche
                    objectName: "recherche"

                    width: parent.width
                    height: 40
                    placeholderText: qsTr("RECHERCHE")
                }
            }

            // The buttons sit on the bottom of the row; a table narrower than the row wraps
            // them onto a second line instead of cutting them off. A caption wider than the
            // button's usual width widens the button rather than spilling over its border.
            Flow {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                spacing: 4

                MyBtn_2 {
                    id: btnprint

                    width: Math.max(78, implicitWidth)
                    height: 25
                    text: qsTr("Imprimer")
                    onClicked: liste.forceActiveFocus()
                }
                MyBtn_2 {
                    id: btnadd

                    width: Math.max(68, implicitWidth)
                    height: 25
                    ico: "+"
                    text: qsTr("Ajouter")
                }
                MyBtn_2 {
                    id: btnedit

                    width: Math.max(68, implicitWidth)
                    height: 25
                    ico: "\uf5a1"
                    text: qsTr("Editer")
                    visible: liste.currentIndex !== -1
                    onClicked: table.edit()
                }
                MyBtn_2 {
                    id: btnsupp

                    width: Math.max(75, implicitWidth)
                    height: 25
                    ico: "\uf2ed"
                    text: qsTr("Suppimer")
                    color: "#ff8e8e"
                    visible: liste.currentIndex !== -1
                }
                MyBtn_2 {
                    id: btnreload

                    width: table.reloadIconeSeule ? 38 : Math.max(78, implicitWidth)
                    height: 25
                    ico: "\uf2f1"
                    text: table.reloadIconeSeule ? "" : qsTr("Actualiser")
                    onClicked: table.reload()
                }
            }
        }

        // The header row; the card layout is chosen by its visibility, which follows its fade.
        Item {
            id: entete

            Layout.fillWidth: true
            Layout.preferredHeight: 30
            clip: true
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                    easing.type: Easing.OutQuad
                }
            }

            Component.onCompleted: table.marquerComplet("entete")

            Row {
                height: parent.height
                spacing: 0.8

                Repeater {
                    id: repEntete

                    model: table.myheader

                    MyHeaderTable {
                        required property int index
                        required property var modelData

                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                        // qmllint disable unqualified
                        width: index < table.largeursColonnes.length ? table.largeursColonnes[index] : 0
                        height: parent.height
                        text: modelData && modelData.texte !== undefined && modelData.texte !== null
                              ? String(modelData.texte) : ""
                        color: table.styleEntete.color
                        font.pixelSize: table.styleEntete.pixelSize
                        font.weight: table.styleEntete.bold ? Font.DemiBold : Font.Normal
                        background: Rectangle { color: table.styleEntete.bgcolor }
                        fontname: table.fontname
                        // qmllint enable unqualified
                        order: modelData ? modelData.order === true : false
                        onSort: (s) => proxy.makeSort(index, s)
                    }
                }
            }
        }

        MyScrollView {
            id: defilement

            Layout.fillWidth: true
            Layout.fillHeight: table.autoscroll
            Layout.preferredHeight: table.autoscroll ? -1 : liste.contentHeight
            padding: 0
            // The bar takes its own room, so that it never covers the right-aligned amounts of
            // the last column.
            rightPadding: barreVerticale.policy === ScrollBar.AlwaysOn ? barreVerticale.width : 0

            // Whether the rows need the bar is judged after each change settles, not inside it:
            // the bar's room narrows the rows, and rows that wrap or fold into cards can then
            // fit, which took the bar away again, and so on without end. Past two turns in a
            // short while the bar stays.
            property bool barre: false
            property int tours: 0

            function jugerBarre() {
                const veut = liste.contentHeight > liste.height
                if (veut === barre || (!veut && tours >= 2))
                    return
                barre = veut
                ++tours
                oublierTours.restart()
            }

            // Objects that are not items stay out of the view's content (which must be the list
            // alone): they are held in properties.
            readonly property Connections suiviBarre: Connections {
                target: liste
                function onContentHeightChanged() { defilement.aJuger.restart() }
                function onHeightChanged() { defilement.aJuger.restart() }
            }
            readonly property Timer aJuger: Timer {
                interval: 0
                onTriggered: defilement.jugerBarre()
            }
            readonly property Timer oublierTours: Timer {
                interval: 500
                onTriggered: defilement.tours = 0
            }

            ScrollBar.vertical: ScrollBar {
                id: barreVerticale

                parent: defilement
                x: defilement.width - width
                y: defilement.topPadding
                height: defilement.availableHeight
                width: 10
                policy: defilement.barre ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                active: defilement.barre || hovered || pressed
            }
            ScrollBar.horizontal: ScrollBar {
                policy: ScrollBar.AlwaysOff
            }

            ListView {
                id: liste

                property int myCurrentRow: -1
                property int myCurrentColumn: -1
                // Moved there and back by replacerLignes: a change of spacing is what makes the
                // view place every row again.
                property real retouche: 0

                // Appends a whole piece of a reply at once (one insertion for the list model and
                // the views) and leaves the caller's array empty, as the frame's row mover does.
                function loadFetchMore(rows) {
                    if (!rows || !(rows.length > 0))
                        return
                    table.model.append(rows)
                    rows.length = 0
                }
                // The row's delegate, when it exists, gives its first cell the focus as it hears
                // rowSelectedByProg.
                function setCurrentIndex(idx) {
                    table.ligneSourceCourante = proxy.sourceRow(idx)
                    liste.myCurrentRow = idx
                    liste.myCurrentColumn = 0
                    liste.currentIndex = idx
                    table.rowSelectedByProg(idx, 0)
                }
                // A row still bouncing in keeps the place it was given when it started, even when
                // a row above it changes height meanwhile (the list widening, a cell made late):
                // once the bounce ends, every row is placed again under the heights of now.
                function replacerLignes() {
                    liste.retouche = 1
                    liste.retouche = 0
                }
                // Once the view has ended the bounce, not inside it.
                function apresRebond() {
                    Apres.plusTard(liste.replacerLignes, liste)
                }
                function getCurrentRow() {
                    return liste.myCurrentRow
                }
                function getCurrentColumn() {
                    return liste.myCurrentColumn
                }
                function cellMinWidth(value, width) {
                    return Tableaux.largeur(value, width)
                }
                function cellMaxWidth(value, width) {
                    return Tableaux.largeur(value, width)
                }
                function headerCol(i, key) {
                    const c = table.myheader ? table.myheader[i] : undefined
                    return c ? c[key] : undefined
                }

                model: proxy
                clip: true
                reuseItems: true
                // Rows come back from the pool as they scroll in; rows kept ready off screen
                // would all be refreshed for every piece that arrives under a sort.
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1
                spacing: (table.modeCarte ? 15 : 0) + liste.retouche
                delegate: ligneParDefaut
                ScrollIndicator.vertical: ScrollIndicator {}
                ScrollIndicator.horizontal: ScrollIndicator {}

                // A row whose height changes while it bounces in lands where its old height put
                // it, over its neighbours: rows that arrive before the list has its width (a load
                // started at creation) come in without the bounce.
                add: Transition {
                    enabled: liste.width > 0

                    SequentialAnimation {
                        NumberAnimation {
                            properties: "width,x,y"
                            duration: 400
                            easing.type: Easing.OutBounce
                        }
                        ScriptAction { script: liste.apresRebond() }
                    }
                }

                Component.onCompleted: table.marquerComplet("liste")
            }
        }
    }

    Component {
        id: ligneParDefaut

        Item {
            id: ligne

            required property int index
            required property var colonnes
            // A re-sort refreshes every row shown; a row whose record stays stops here.
            readonly property string texteColonnes: ligne.colonnes === undefined || ligne.colonnes === null
                                                    ? "" : String(ligne.colonnes)
            property bool saisie: false
            readonly property var cells: Tableaux.cellules(ligne.texteColonnes)
            readonly property bool sectionLigne: Tableaux.estLigneSection(ligne.cells)
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            readonly property bool carte: table.modeCarte
            // qmllint enable unqualified
            // Counts the cells made and their height changes: a cell made after this row's
            // height was first worked out would otherwise never make the row taller.
            property int versionHauteurs: 0
            readonly property real hauteurTable: {
                const hauteurs = []
                void ligne.versionHauteurs
                for (let i = 0; i < cellules.count; ++i) {
                    const c = cellules.itemAt(i)
                    if (c && c.visible)
                        hauteurs.push(c.contentHeight)
                }
                return Tableaux.hauteurLigne(hauteurs, false)
            }

            // Only the current row outlives a scroll out of view (the list keeps its delegate):
            // it shows its own texts again when it leaves the view, as a rebuilt row would.
            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            readonly property bool courantHorsVue: ListView.isCurrentItem
                                                   && (ligne.y + ligne.height < liste.contentY
                                                       || ligne.y > liste.contentY + liste.height)
            // qmllint enable unqualified

            function reprendreTextes() {
                for (let i = 0; i < cellules.count; ++i) {
                    const c = cellules.itemAt(i) as CellField_v2
                    if (!c.field.activeFocus)
                        c.reprendreTexte()
                }
            }
            // A re-sort gives this row another record without rebuilding it: no cell may keep
            // the previous record's edit or focus. The focus goes back to its record's row.
            function autreEnregistrement() {
                // Only the current row holds the focus; only typing breaks a cell's text.
                if (!ligne.saisie && !ligne.ListView.isCurrentItem)
                    return
                ligne.saisie = false
                let focalisee = null
                for (let i = 0; i < cellules.count; ++i) {
                    const c = cellules.itemAt(i) as CellField_v2
                    if (c.field.activeFocus)
                        focalisee = c
                    else
                        c.reprendreTexte()
                }
                if (!focalisee)
                    return
                liste.forceActiveFocus()
                focalisee.reprendreTexte()
                table.focusARetablir = true
                table.prevoirRecalage()
            }
            // Only the current row keeps a focused cell: the focused cell's text area covers the
            // row's pointer area, so a click on it would not choose its row.
            function lacherFocus() {
                for (let i = 0; i < cellules.count; ++i) {
                    const c = cellules.itemAt(i) as CellField_v2
                    if (c && c.field.focus)
                        c.field.focus = false
                }
            }
            function focaliser(colonne) {
                const c = cellules.itemAt(colonne) as CellField_v2
                if (c)
                    c.field.forceActiveFocus()
            }

            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
            // qmllint disable unqualified
            width: liste.width
            // qmllint enable unqualified
            height: ligne.carte ? grille.implicitHeight : ligne.hauteurTable

            onCourantHorsVueChanged: {
                if (ligne.courantHorsVue)
                    ligne.reprendreTextes()
            }

            Connections {
                // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                // qmllint disable unqualified
                target: table
                // qmllint enable unqualified

                function onRowSelectedByProg(idx) {
                    if (idx === ligne.index && cellules.count > 0)
                        (cellules.itemAt(0) as CellField_v2).field.forceActiveFocus()
                }
            }

            ListView.onReused: ligne.reprendreTextes()
            // A row no longer current (a reload, a row chosen by the program) lets its focused
            // cell go.
            ListView.onIsCurrentItemChanged: {
                if (!ligne.ListView.isCurrentItem)
                    ligne.lacherFocus()
            }
            onTexteColonnesChanged: ligne.autreEnregistrement()

            // One pointer area for the whole row, under its cells: it marks the hovered cell and
            // gives a pressed cell the focus (a link in a cell takes its own click first).
            MouseArea {
                id: pointeur

                property CellField_v2 survolee: null

                function celluleEn(x, y) {
                    return grille.childAt(x - grille.x, y - grille.y) as CellField_v2
                }
                function marquer(cellule) {
                    if (pointeur.survolee === cellule)
                        return
                    if (pointeur.survolee)
                        pointeur.survolee.survoler(false)
                    pointeur.survolee = cellule
                    if (cellule)
                        cellule.survoler(true)
                }

                anchors.fill: parent
                hoverEnabled: true
                onPositionChanged: (souris) => pointeur.marquer(pointeur.celluleEn(souris.x, souris.y))
                onExited: pointeur.marquer(null)
                onPressed: (souris) => {
                    const cellule = pointeur.celluleEn(souris.x, souris.y)
                    if (cellule) {
                        pointeur.marquer(null)
                        cellule.appuyer()
                    } else {
                        souris.accepted = false
                    }
                }
            }

            Grid {
                id: grille

                columns: ligne.carte ? 1 : Math.max(1, ligne.cells.length)
                columnSpacing: 0.8
                rowSpacing: 0

                Repeater {
                    id: cellules

                    model: ligne.cells.length

                    CellField_v2 {
                        id: cellule

                        required property int index
                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                        // qmllint disable unqualified
                        readonly property var cell: cellule.index < ligne.cells.length ? ligne.cells[cellule.index]
                                                                                        : Tableaux.celluleVide
                        // qmllint enable unqualified
                        // Plain values: when a re-sort brings a row of the same shape, the
                        // bindings below see no change and are not evaluated again.
                        readonly property bool section: cellule.cell.section
                        readonly property string alignement: cellule.cell.alignment === undefined
                                                             ? "right" : cellule.cell.alignment
                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                        // qmllint disable unqualified
                        readonly property var style: cellule.section ? table.styleSection : table.styleCorps
                        // qmllint enable unqualified

                        text: cellule.cell.texte
                        color: cellule.style.color
                        font.pixelSize: cellule.style.pixelSize
                        font.weight: cellule.style.bold ? Font.DemiBold : Font.Normal
                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                        // qmllint disable unqualified
                        bgcolor: Tableaux.fondCellule(cellule.section, ligne.index, AppStyle.background,
                                                      table.styleCorps.bgcolor, table.styleSection.bgcolor,
                                                      ligne.ListView.isCurrentItem)
                        isCell: true
                        gestesPropres: false
                        editable: cellule.cell.modifiable
                        row: ligne.index
                        column: cellule.index
                        titre: table.titreColonne(cellule.index)
                        displayTitle: ligne.carte && !(ligne.sectionLigne && cellule.index === 0)
                        visible: ligne.carte ? !(ligne.sectionLigne && cellule.index > 0)
                                             : cellule.section || cellule.index < repEntete.count
                        width: Tableaux.largeurCellule(cellule.section, cellule.index, ligne.carte,
                                                       liste.width, table.largeursColonnes)
                        textAreaWidth: cellule.displayTitle ? Tableaux.largeurTexteCarte(liste.width) : cellule.width
                        height: ligne.carte ? cellule.contentHeight + 12 : ligne.hauteurTable
                        horizontalAlignment: Tableaux.alignement(cellule.alignement, ligne.carte)
                        // qmllint enable unqualified

                        Behavior on width {
                            // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                            // qmllint disable unqualified
                            enabled: ligne.carte
                            // qmllint enable unqualified
                            NumberAnimation {
                                duration: 400
                                easing.type: Easing.OutQuad
                            }
                        }

                        // Made outside this document's context (no Bound on Qt 6.4): reaches its ids by name.
                        // qmllint disable unqualified
                        onContentHeightChanged: ligne.versionHauteurs += 1
                        Component.onCompleted: ligne.versionHauteurs += 1
                        onCurrentCell: (l, c) => table.celluleCourante(l, c, cellule)
                        onLinkActivated: (link) => table.linkClicked(link)
                        onTextEdited: ligne.saisie = true
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }
}

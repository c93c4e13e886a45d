import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/tableaux.js" as Tableaux
import "js/valeurs.js" as Valeurs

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
    property alias repeaterHeader: entete.repeater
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
    // The most a cell's text takes in the rows and in the section rows (Tableaux.lignesCellule).
    readonly property real hauteurMaxCorps: Tableaux.hauteurMaxCellule(metriquesCorps.height, 0)
    readonly property real hauteurMaxSection: Tableaux.hauteurMaxCellule(metriquesSection.height, 0)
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
    // A press on a row still bouncing in to its place, kept until the row stands there: the
    // pressed row in `model` (-1: none) or, for a row the list has not yet told its position,
    // the row's item; and the column of the cell pressed.
    property int appuiSource: -1
    property Item appuiRangee: null
    property int appuiColonne: 0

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
        // A press on a row at rest, or a cell the program focused, outdoes a press kept before.
        table.oublierAppui()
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
    // The row `rangee` was pressed on its way to its place: it is the current row at once (the
    // bounce does not delay the choice), and the cell pressed takes the focus once the rows
    // stand, as a press on a row at rest gives it at once. A row the list has given its record
    // but not yet told its position is chosen as soon as it knows it. The press follows its
    // record through the rows' changes; it is dropped only when the record goes, the row is put
    // aside, or another choice comes.
    function appuyerQuandEnPlace(rangee, colonne) {
        table.oublierAppui()
        table.appuiColonne = colonne
        if (rangee.index < 0)
            table.appuiRangee = rangee
        else
            table.choisirEnChemin(rangee.index)
    }
    function choisirEnChemin(ligne) {
        table.ligneSourceCourante = proxy.sourceRow(ligne)
        liste.myCurrentRow = ligne
        liste.myCurrentColumn = table.appuiColonne
        liste.currentIndex = ligne
        table.appuiSource = table.ligneSourceCourante
    }
    function oublierAppui() {
        table.appuiSource = -1
        table.appuiRangee = null
    }
    function appuyerSiEnPlace() {
        const attendue = table.appuiRangee
        if (attendue !== null) {
            if (attendue.enReserve)
                table.oublierAppui()
            else if (attendue.index >= 0)
                table.choisirEnChemin(attendue.index)
            table.appuiRangee = null
            return
        }
        // A bounce passes the row's place before it ends there: the rows stand once no bounce
        // runs any more.
        if (liste.add.running)
            return
        const ligne = table.appuiSource < 0 ? -1 : proxy.proxyRow(table.appuiSource)
        const rangee = ligne < 0 ? null : liste.itemAtIndex(ligne)
        const colonne = table.appuiColonne
        table.oublierAppui()
        if (rangee !== null && ligne === liste.currentIndex && rangee.aSaPlace())
            rangee.appuyerCellule(colonne)
    }
    function appliquerLargeur() {
        entete.opacity = table.width >= table.minWidthTable ? 1 : 0
    }
    // A link clicked in a cell showing the rich text `texte`: the screens hear of it
    // (linkClicked), and it is asked about as every link of the server's text is.
    function ouvrirLien(texte: string, lien: string) {
        liens.ouvrir(texte, lien)
    }

    color: table.alternateRowColor ? "white" : "#eaeaea"

    onWidthChanged: appliquerLargeur()
    Component.onCompleted: appliquerLargeur()

    LiensCellules { id: liens }

    FontMetrics {
        id: metriquesCorps
        font.pixelSize: table.styleCorps.pixelSize
        font.weight: table.styleCorps.bold ? Font.DemiBold : Font.Normal
    }
    FontMetrics {
        id: metriquesSection
        font.pixelSize: table.styleSection.pixelSize
        font.weight: table.styleSection.bold ? Font.DemiBold : Font.Normal
    }

    Timer {
        id: minuterieRecalage

        interval: 0
        onTriggered: table.recaler()
    }

    // A kept press is looked at after each frame's animations, and as the bounces end, until its
    // row stands.
    Connections {
        target: table.Window.window
        enabled: table.appuiSource >= 0 || table.appuiRangee !== null

        function onAfterAnimating() {
            table.appuyerSiEnPlace()
        }
    }
    Connections {
        target: liste.add
        enabled: table.appuiSource >= 0 || table.appuiRangee !== null

        function onRunningChanged() {
            table.appuyerSiEnPlace()
        }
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
            table.appuiSource = Tableaux.ligneApresInsertion(table.appuiSource, first, last)
            table.prevoirRecalage()
        }
        function onRowsRemoved(parent, first, last) {
            table.ligneSourceCourante = Tableaux.ligneApresSuppression(table.ligneSourceCourante, first, last)
            table.appuiSource = Tableaux.ligneApresSuppression(table.appuiSource, first, last)
            table.prevoirRecalage()
        }
        function onRowsMoved(parent, start, end, destination, row) {
            table.ligneSourceCourante = Tableaux.ligneApresDeplacement(table.ligneSourceCourante, start, end, row)
            table.appuiSource = Tableaux.ligneApresDeplacement(table.appuiSource, start, end, row)
            table.prevoirRecalage()
        }
        function onModelReset() {
            table.ligneSourceCourante = -1
            table.oublierAppui()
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
        EnteteTable_v3 {
            id: entete

            Layout.fillWidth: true
            Layout.preferredHeight: 30
            colonnes: table.myheader
            largeurs: table.largeursColonnes
            styleEntete: table.styleEntete
            fontname: table.fontname

            onTri: (colonne, ordre) => proxy.makeSort(colonne, ordre)
            Component.onCompleted: table.marquerComplet("entete")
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
            property bool aJuger: false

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
            // The list's height and its rows' change as a frame lays them out, and are judged
            // right after that layout: rows that came since the list last laid itself out (a
            // reload: emptied, then its first piece) do not count in its height until then, and
            // judged before, they took the bar away and brought it back, the rows widening and
            // narrowing again.
            readonly property Connections suiviBarre: Connections {
                target: liste
                function onContentHeightChanged() { defilement.aJuger = true }
                function onHeightChanged() { defilement.aJuger = true }
            }
            readonly property Connections apresMiseEnPage: Connections {
                target: defilement.Window.window
                enabled: defilement.aJuger

                function onAfterAnimating() {
                    defilement.aJuger = false
                    defilement.jugerBarre()
                }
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
                // The types of the model's roles, kept while the model is emptied and filled
                // again: the cells are text.
                property var planLignes: Valeurs.plan({ "colonnes": "texte" })

                // Appends a whole piece of a reply at once (one insertion for the list model and
                // the views), read into the types of the model's roles, and leaves the caller's
                // array empty, as the frame's row mover does.
                function loadFetchMore(rows) {
                    if (!rows || !(rows.length > 0))
                        return
                    table.model.append(Valeurs.lignesPourModele(table.model, rows, liste.planLignes))
                    rows.length = 0
                }
                // The row's delegate, when it exists, gives its first cell the focus as it hears
                // rowSelectedByProg.
                function setCurrentIndex(idx) {
                    table.oublierAppui()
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

        LigneTable_v3 {
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            tableau: table
            // qmllint enable unqualified
        }
    }
}

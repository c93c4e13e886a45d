pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import QVECOLE
import "js/selectionFichiers.js" as SelectionFichiers

// The program's file dialog, for one file or several of a folder at once, as a desktop file
// dialog chooses them: a click chooses one file, Ctrl+click adds or takes back one,
// Shift+click the files from the last one clicked to this one, Ctrl+A every file shown; the
// arrows move (with Shift, extend), a double click or Enter opens a folder or chooses a file,
// Backspace goes up; the wheel moves the list. Each row shows the file's size and the time it
// was written, in French. It shows its filter whole, and opens in the folder where the user
// last chose a file with a dialog of its kind, at first in the user's standard folder for that
// kind (documents, or pictures), or in the home folder when he has no such folder; never in
// the folder the program runs in.
// Every file choice of the program goes through it: Qt 6.4's FileDialog, wherever Qt draws it
// itself (every platform without a desktop dialog of its own: Linux outside GTK), chooses one
// file only whatever its fileMode, cuts its filter's caption, and its list does not follow the
// wheel.
Dialog {
    id: dialogue

    // The standard folder of the kind of files chosen here.
    property int dossierDepart: StandardPaths.DocumentsLocation
    // Name filters as FileDialog takes them; the first one applies.
    property var nameFilters: []
    readonly property string filtre: nameFilters && nameFilters.length > 0 ? String(nameFilters[0]) : ""
    // Several files, or one (Ctrl and Shift then choose like a plain click).
    property bool plusieurs: true
    property url currentFolder: dossierInitial()
    // The files chosen (URLs), in the folder's order, and the first of them; either may be set
    // before the dialog opens, as FileDialog's.
    property var selectedFiles: []
    property url selectedFile
    // The rows chosen, and the row a Shift+click extends from.
    property var choix: []
    property int ancre: -1

    function dossierInitial() {
        const dernier = DossiersRecents.dernier(dialogue.dossierDepart)
        if (dernier !== "")
            return dernier
        // The standard folder only where it exists: a dialog given a missing folder would
        // show the folder the program runs in.
        const existant = String(StandardPaths.locate(dialogue.dossierDepart, ".", StandardPaths.LocateDirectory))
        return existant !== "" ? existant.replace(/\/\.$/, "") : StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
    }
    function estFichier(rang) {
        return rang >= 0 && rang < dossier.count && !dossier.isFolder(rang)
    }
    function choisir(c, a) {
        choix = c
        ancre = a
        selectedFiles = c.map(r => dossier.get(r, "fileUrl"))
    }
    function cliquer(rang, modificateurs) {
        const r = SelectionFichiers.clic(choix, ancre, rang, plusieurs && (modificateurs & Qt.ControlModifier) !== 0,
                                         plusieurs && (modificateurs & Qt.ShiftModifier) !== 0, estFichier)
        liste.currentIndex = rang
        choisir(r.choix, r.ancre)
    }
    // Rows are another folder's, or the folder's read anew: none stays chosen. The files
    // chosen stay until the user chooses again, so that an accepted choice outlives the
    // dialog's return to its remembered folder.
    function oublierChoix() {
        choix = []
        ancre = -1
    }
    function toutChoisir() {
        if (plusieurs)
            choisir(SelectionFichiers.tous(dossier.count, estFichier), ancre)
    }
    // A double click or Enter on a row: a folder opens, a file is chosen.
    function ouvrirLigne(rang) {
        if (rang < 0 || rang >= dossier.count)
            return
        if (dossier.isFolder(rang)) {
            currentFolder = dossier.get(rang, "fileUrl")
            return
        }
        if (choix.indexOf(rang) < 0)
            choisir([rang], rang)
        accept()
    }
    function monter() {
        if (String(dossier.parentFolder) !== "")
            currentFolder = dossier.parentFolder
    }

    Coquille { id: coquille }

    onSelectedFilesChanged: {
        const premier = selectedFiles.length > 0 ? String(selectedFiles[0]) : ""
        if (String(selectedFile) !== premier)
            selectedFile = premier
    }
    onSelectedFileChanged: {
        if (selectedFiles.length === 0 || String(selectedFiles[0]) !== String(selectedFile))
            selectedFiles = String(selectedFile) === "" ? [] : [selectedFile]
    }
    onCurrentFolderChanged: oublierChoix()
    onAboutToShow: oublierChoix()
    onOpened: liste.forceActiveFocus()
    onAccepted: {
        DossiersRecents.retenir(dialogue.dossierDepart, dialogue.selectedFile)
        dialogue.currentFolder = Qt.binding(dialogue.dossierInitial)
    }
    onRejected: dialogue.currentFolder = Qt.binding(dialogue.dossierInitial)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(640, parent.width - 40) : 640
    height: parent ? Math.min(480, parent.height - 40) : 480
    modal: true
    focus: true

    header: ColumnLayout {
        spacing: 6

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: dialogue.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.bold: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10

            Button {
                objectName: "dossierParent"
                text: "Dossier parent"
                enabled: String(dossier.parentFolder) !== ""
                onClicked: dialogue.monter()
            }
            Label {
                Layout.fillWidth: true
                text: decodeURIComponent(String(dialogue.currentFolder).replace(/^file:\/\//, ""))
                textFormat: Text.PlainText
                elide: Text.ElideLeft
            }
        }
        // The filter as the page wrote it, whole: the user sees which files the list keeps.
        Label {
            objectName: "filtre"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            visible: dialogue.filtre !== ""
            text: "Filtre : " + dialogue.filtre
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    ListView {
        id: liste

        objectName: "listeFichiers"
        anchors.fill: parent
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        // More files below show at rest, not only while the list moves.
        ScrollBar.vertical: BarreDefilement { objectName: "barreFichiers" }

        readonly property MoletteDirecte molette: MoletteDirecte { vue: liste }

        model: FolderListModel {
            id: dossier

            folder: dialogue.currentFolder
            nameFilters: SelectionFichiers.motifs(dialogue.nameFilters[0])
            showDirsFirst: true
            sortCaseSensitive: false
            onStatusChanged: dialogue.oublierChoix()
        }

        delegate: Rectangle {
            id: ligne

            required property int index
            required property string fileName
            required property bool fileIsDir
            required property int fileSize
            required property date fileModified
            readonly property bool choisie: dialogue.choix.indexOf(index) >= 0

            objectName: "fichier_" + fileName
            width: ListView.view.width
            height: 32
            color: choisie ? dialogue.palette.highlight : "transparent"
            border { width: ligne.ListView.isCurrentItem && liste.activeFocus ? 1 : 0; color: dialogue.palette.highlight }

            Row {
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                spacing: 8

                Text {
                    width: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: ligne.fileIsDir ? "\uf07b" : "\uf15b"
                    textFormat: Text.PlainText
                    font.family: coquille.police ? coquille.police.name : ""
                    color: nom.color
                }
                Label {
                    id: nom

                    width: parent.width - 24 - taille.width - quand.width - 2 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: ligne.fileName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: ligne.choisie ? dialogue.palette.highlightedText : dialogue.palette.text
                }
                Label {
                    id: taille

                    width: 80
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    // In whole units, as the chat writes the size of a file sent, so both agree.
                    text: ligne.fileIsDir ? "" : Qt.locale().formattedDataSize(ligne.fileSize, 0, Locale.DataSizeIecFormat)
                    textFormat: Text.PlainText
                    color: nom.color
                }
                Label {
                    id: quand

                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: Qt.formatDateTime(ligne.fileModified, "dd/MM/yyyy hh:mm")
                    textFormat: Text.PlainText
                    color: nom.color
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: (souris) => dialogue.cliquer(ligne.index, souris.modifiers)
                onDoubleClicked: dialogue.ouvrirLigne(ligne.index)
            }
        }

        Keys.onPressed: (evenement) => {
            const maj = (evenement.modifiers & Qt.ShiftModifier) !== 0
            if (evenement.matches(StandardKey.SelectAll)) {
                dialogue.toutChoisir()
            } else if (evenement.key === Qt.Key_Up || evenement.key === Qt.Key_Down) {
                const rang = Math.max(0, Math.min(dossier.count - 1, liste.currentIndex + (evenement.key === Qt.Key_Up ? -1 : 1)))
                dialogue.cliquer(rang, maj ? Qt.ShiftModifier : Qt.NoModifier)
            } else if (evenement.key === Qt.Key_Return || evenement.key === Qt.Key_Enter) {
                dialogue.ouvrirLigne(liste.currentIndex)
            } else if (evenement.key === Qt.Key_Backspace) {
                dialogue.monter()
            } else {
                return
            }
            evenement.accepted = true
        }
    }

    footer: RowLayout {
        spacing: 8

        Item { Layout.fillWidth: true }
        Button {
            objectName: "ouvrir"
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            text: "Ouvrir"
            enabled: dialogue.choix.length > 0
            onClicked: dialogue.accept()
        }
        Button {
            objectName: "annuler"
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Layout.rightMargin: 10
            text: "Annuler"
            onClicked: dialogue.reject()
        }
    }
}

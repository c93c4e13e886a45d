import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QVECOLE
import "js/fichiers.js" as Fichiers

// A list of documents shown as a column that grows with its entries.
Item {
    id: root

    property ListModel modelViewFiles: ListModel {}
    property alias view: list
    property real bgImplicitHeight: 40
    property Item background: BGTextInput {}
    property bool showContent: true
    property alias activeFocusInput: list.activeFocus
    property alias focusInput: list.focus
    property alias currentFolder: fileDialog.currentFolder
    property alias nameFilters: fileDialog.nameFilters
    // FileDialog.OpenFiles, or OpenFile for one file.
    property int fileMode: FileDialog.OpenFiles

    signal filesChanged()
    signal filesCleared()
    signal contentHeightChanged(real h)

    function clear() {
        modelViewFiles.clear()
        filesCleared()
    }

    function valeur() {
        return Fichiers.fileLists(modelViewFiles, false)
    }

    function link(idx) {
        return Fichiers.link(modelViewFiles, idx)
    }

    function setFocus(f) {
        list.focus = f
        list.forceActiveFocus()
    }

    function addFiles(urls) {
        Fichiers.appendChosen(modelViewFiles, urls)
        filesChanged()
        root.forceActiveFocus()
    }

    function removeAt(idx) {
        if (Fichiers.removeEntry(modelViewFiles, idx)) {
            root.forceActiveFocus()
            filesChanged()
        }
    }

    // Opening only looks in the local folder and reports nothing back, so the busy
    // indicator is stopped as soon as the call returns, whether it worked or threw.
    function openAt(idx) {
        root.forceActiveFocus()
        list.currentIndex = idx
        const name = Fichiers.link(modelViewFiles, idx)
        if (name === "")
            return
        coquille.attente.running = true
        try {
            Field.ouvreCeFichier_v2(name, "DOCUMENTS", "", "QUORVIN_MEDIAS")
        } finally {
            coquille.attente.running = false
        }
    }

    implicitHeight: column.height
    onBackgroundChanged: placeBackground()
    Component.onCompleted: placeBackground()

    function placeBackground() {
        if (!background)
            return
        background.parent = root
        background.z = -1
        background.x = 0
        background.y = 0
        background.width = Qt.binding(() => root.width)
        background.implicitHeight = Qt.binding(() => root.bgImplicitHeight)
        background.height = Qt.binding(() => root.bgImplicitHeight)
    }

    Coquille { id: coquille }

    Column {
        id: column

        width: root.width
        onHeightChanged: root.contentHeightChanged(height)

        Item {
            id: band

            width: parent.width
            height: root.bgImplicitHeight

            // Reached by Tab (framed then); Enter or Space opens the file dialog as a click does.
            BoutonDialogue {
                id: ouvrirFichier
                objectName: "ouvrirFichier"

                width: parent.height
                height: parent.height
                anchors { right: parent.right; rightMargin: 5 }
                topPadding: 5
                margeCadre: 2
                text: "\uf07c"
                font { family: coquille.police.name; pixelSize: 20 }
                color: list.activeFocus || root.activeFocus || ouvrirFichier.activeFocus ? AppStyle.background_ : AppStyle.darkcolor
                opacity: survole ? 0.7 : 1
                onClicked: {
                    root.forceActiveFocus()
                    fileDialog.open()
                }
            }
        }

        ListView {
            id: list

            width: parent.width
            height: contentHeight
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            // The list is as tall as its rows, so every row is shown: none is built ahead out of
            // sight.
            cacheBuffer: 0
            currentIndex: -1
            visible: root.showContent
            model: lignesDeVue.modele

            delegate: Item {
                id: entry

                required property int index
                required property string filename
                required property bool supprimer

                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                width: Fichiers.isShown(supprimer) ? list.width : 0
                // qmllint enable unqualified
                height: Fichiers.isShown(supprimer) ? 38 : 0
                visible: Fichiers.isShown(supprimer)

                Rectangle {
                    anchors { fill: parent; leftMargin: 2; rightMargin: 2; topMargin: 1; bottomMargin: 1 }
                    color: AppStyle.itemFileColor
                    opacity: entryArea.containsMouse || deleteArea.containsMouse ? 0.7 : 1

                    Label {
                        anchors.fill: parent
                        text: Fichiers.baseName(entry.filename)
                        textFormat: Text.PlainText
                        font.weight: entry.ListView.isCurrentItem ? Font.DemiBold : Font.ExtraLight
                        padding: 3
                        rightPadding: 22
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        id: entryArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.ArrowCursor
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        onDoubleClicked: root.openAt(entry.index)
                        // qmllint enable unqualified
                    }

                    Label {
                        width: 25
                        height: parent.height
                        anchors.right: parent.right
                        text: "\uf2ed"
                        color: "darkred"
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        font { family: coquille.police.name; pixelSize: 18 }
                        // qmllint enable unqualified
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter

                        MouseArea {
                            id: deleteArea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            // qmllint disable unqualified
                            // This document's own ids, from a delegate that other documents make.
                            onClicked: root.removeAt(entry.index)
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }

    LignesDeVue {
        id: lignesDeVue

        source: root.modelViewFiles
        vue: list
    }

    // Several files at once, which Qt 6.4's own file dialog cannot choose.
    DialogueFichiers {
        id: fileDialog

        objectName: "fileDialog"
        title: "Choisir un fichier"
        plusieurs: root.fileMode === FileDialog.OpenFiles
        nameFilters: ["Fichiers (*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
        onAccepted: root.addFiles(selectedFiles)
    }
}

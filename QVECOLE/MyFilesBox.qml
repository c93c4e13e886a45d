import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/fichiers.js" as Fichiers
import "js/touches.js" as Touches

// A list of documents shown one entry at a time, with arrows.
Item {
    id: root

    property string label: ""
    property string indication: ""
    property color errcolor: "darkred"
    property ListModel modelViewFiles: ListModel {}
    property real bgImplicitHeight: 40
    property bool showContent: true
    property alias currentFolder: fileDialog.currentFolder
    property alias dialog: fileDialog
    property alias nameFilters: fileDialog.nameFilters
    property alias view: list
    readonly property bool rowFocus: row.activeFocus || list.activeFocus

    signal filesChanged()

    function clear() {
        modelViewFiles.clear()
    }

    function valeur() {
        return Fichiers.fileLists(modelViewFiles, false)
    }

    function link(idx) {
        return Fichiers.link(modelViewFiles, idx)
    }

    function addFiles(urls) {
        Fichiers.appendChosen(modelViewFiles, urls)
        filesChanged()
        row.forceActiveFocus()
    }

    function removeAt(idx) {
        if (Fichiers.removeEntry(modelViewFiles, idx)) {
            row.forceActiveFocus()
            filesChanged()
        }
    }

    function openAt(idx) {
        row.forceActiveFocus()
        list.currentIndex = idx
        const name = Fichiers.link(modelViewFiles, idx)
        if (name !== "")
            coquille.serveur.ouvreCeFichier_v2(name, "DOCUMENTS", "", "QUORVIN_MEDIAS")
    }

    function previous() {
        if (showContent && list.currentIndex > 0)
            list.currentIndex = list.currentIndex - 1
    }

    function next() {
        if (showContent && list.currentIndex < list.count - 1)
            list.currentIndex = list.currentIndex + 1
    }

    implicitHeight: column.height + 3
    clip: true

    Coquille { id: coquille }

    LignesDeVue {
        id: lignesDeVue

        source: root.modelViewFiles
        vue: list
    }

    Column {
        id: column

        width: root.width * 0.95
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3

        Label {
            id: caption

            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            visible: text !== ""
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font { weight: Font.DemiBold; pixelSize: 13 }
            leftPadding: root.rowFocus ? 1 : 6
            color: root.rowFocus ? AppStyle.background_ : AppStyle.darkcolor
            Behavior on leftPadding { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    caption.wrapMode = Text.WordWrap
                    caption.elide = Text.ElideNone
                    row.forceActiveFocus()
                }
            }
        }

        Item {
            id: row

            width: parent.width
            height: root.bgImplicitHeight
            clip: true
            // Reached by Tab (framed then): Space or Enter opens the file dialog, the arrows
            // go through the files.
            activeFocusOnTab: true
            Keys.onPressed: (evenement) => {
                if (Touches.estEspace(evenement) || Touches.estEntree(evenement)) {
                    evenement.accepted = true
                    if (!evenement.isAutoRepeat)
                        fileDialog.open()
                } else if (evenement.key === Qt.Key_Left || evenement.key === Qt.Key_Right) {
                    evenement.accepted = true
                    if (evenement.key === Qt.Key_Left)
                        root.previous()
                    else
                        root.next()
                }
            }

            Rectangle {
                objectName: "cadreFocus"
                anchors.fill: parent
                visible: row.activeFocus
                color: "transparent"
                radius: 2
                border { width: 2; color: AppStyle.background_ }
            }

            Label {
                id: leftArrow

                width: 25
                height: 25
                anchors.verticalCenter: parent.verticalCenter
                visible: list.count > 0
                text: "\uf104"
                font { family: coquille.police.name; pixelSize: 20 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: leftArea.containsMouse ? 0.7 : 1

                MouseArea {
                    id: leftArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.previous()
                }
            }

            ListView {
                id: list

                anchors { left: leftArrow.right; right: rightArrow.left; top: parent.top; bottom: parent.bottom }
                orientation: ListView.Horizontal
                // One document at a time: the next one never shows under the buttons.
                clip: true
                interactive: false
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: 0
                highlightFollowsCurrentItem: true
                highlightMoveDuration: 0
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
                    height: Fichiers.isShown(supprimer) ? list.height : 0
                    // qmllint enable unqualified
                    visible: Fichiers.isShown(supprimer)

                    Rectangle {
                        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
                        color: "#dbdbdb"
                        opacity: entryArea.containsMouse || deleteArea.containsMouse ? 0.7 : 1

                        Label {
                            anchors.fill: parent
                            text: Fichiers.baseName(entry.filename)
                            textFormat: Text.PlainText
                            font.pixelSize: 13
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

            Label {
                id: rightArrow

                width: 25
                height: 25
                anchors { right: openGlyph.left; verticalCenter: parent.verticalCenter }
                visible: list.count > 0
                text: "\uf105"
                font { family: coquille.police.name; pixelSize: 20 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: rightArea.containsMouse ? 0.7 : 1

                MouseArea {
                    id: rightArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.next()
                }
            }

            Label {
                id: openGlyph

                width: parent.height
                height: parent.height
                anchors.right: parent.right
                padding: 5
                text: "\uf07c"
                font { family: coquille.police.name; pixelSize: 20 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: openArea.containsMouse ? 0.7 : 1

                MouseArea {
                    id: openArea
                    objectName: "ouvrirFichier"

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        row.forceActiveFocus()
                        fileDialog.open()
                    }
                }
            }
        }

        Label {
            width: parent.width
            text: root.indication
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            leftPadding: 3
            color: root.errcolor
            opacity: text === "" ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
        }
    }

    // Several files at once, which Qt 6.4's own file dialog cannot choose.
    DialogueFichiers {
        id: fileDialog

        objectName: "fileDialog"
        title: "Choisir un fichier"
        nameFilters: ["Fichiers (*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
        onAccepted: root.addFiles(selectedFiles)
    }
}

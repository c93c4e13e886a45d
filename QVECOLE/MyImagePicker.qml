import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import "js/fichiers.js" as Fichiers

// One picture of a form (logo, signature, photo) in a fixed frame, with a caption while empty.
Label {
    id: root

    property url source: ""
    property string filename: ""
    property bool existe: false
    property string txt: ""
    property bool mouseAreaEnabled: true
    property string indication: ""
    property alias fillMode: picture.fillMode
    property alias image: picture
    property alias dialog: fileDialog

    signal pickerClicked()
    signal filePickerFin()

    function openDialog() {
        fileDialog.open()
    }

    function clear() {
        source = ""
    }

    // The name and the server test follow the picture, never the other way round.
    function refresh() {
        const s = String(source)
        filename = s === "" ? "" : Fichiers.baseName(s)
        existe = Fichiers.pictureOnServer(s)
    }

    function statusChanged_(status) {
        if (status === Image.Ready) {
            picture.visible = true
            text = ""
        } else {
            picture.visible = false
            text = txt
            if ((status === Image.Error || status === Image.Null) && String(source) !== "")
                source = ""
        }
        refresh()
    }

    function accept(url) {
        source = url
        picture.forceActiveFocus()
        text = ""
        if (!mouseAreaEnabled)
            filePickerFin()
    }

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 14
    onTextChanged: if (root.text !== "") root.txt = root.text
    background: Rectangle {
        color: picture.visible ? "transparent" : "lightgray"
        border.width: root.indication !== "" ? 1 : 0
        border.color: "darkred"
    }

    Image {
        id: picture

        anchors.fill: parent
        visible: false
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectFit
        source: root.source
        onStatusChanged: root.statusChanged_(status)
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.mouseAreaEnabled)
                root.openDialog()
            else
                root.pickerClicked()
        }
    }

    FileDialog {
        id: fileDialog

        title: "Choisir une image"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png)"]
        onAccepted: root.accept(selectedFile)
    }
}

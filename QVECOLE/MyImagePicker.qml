import QtCore
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/fichiers.js" as Fichiers
import "js/texteRiche.js" as TexteRiche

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
    // The picture that the user chose in this session (dialog, camera, clipboard), "" when the
    // shown one is the server's. Only choisir() and the dialog set it; any other write to
    // `source` (a record, a binding, clear(), a failed load) drops it for good, so a picture
    // counts as chosen only while `source` still holds the chosen URL.
    readonly property string sourceChoisie: choix_.url
    readonly property bool choisie: choix_.url !== "" && String(source) === choix_.url

    signal pickerClicked()
    signal filePickerFin()

    function openDialog() {
        fileDialog.open()
    }

    // A picture the user gave in this session without the dialog (camera, clipboard).
    function choisir(url) {
        source = url
        // As `source` reads it back, so that the comparison above holds for any spelling.
        choix_.url = String(source)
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
            // A picture refused before loading (not the school server's) shows nothing and
            // keeps its name; only a load that failed empties the picker.
            if (status === Image.Error && String(source) !== "")
                source = ""
        }
        refresh()
    }

    // The dialog's acceptance.
    function accept(url) {
        choisir(url)
        picture.forceActiveFocus()
        text = ""
        if (!mouseAreaEnabled)
            filePickerFin()
    }

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 14
    onTextChanged: if (root.text !== "") root.txt = root.text
    onSourceChanged: if (String(root.source) !== choix_.url) choix_.url = ""
    background: Rectangle {
        color: picture.visible ? "transparent" : "lightgray"
        border.width: root.indication !== "" ? 1 : 0
        border.color: "darkred"
    }

    Coquille { id: coquille }

    QtObject {
        id: choix_

        property string url: ""
    }

    Image {
        id: picture

        anchors.fill: parent
        visible: false
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectFit
        // A picture of a record is shown only from the school server (or data:, or the
        // program's own); the one the user chose in this session shows whatever its address.
        source: root.choisie ? root.source : TexteRiche.image(root.source, coquille.serveur.urlServeur(), "")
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

    DialogueFichiers {
        id: fileDialog

        title: "Choisir une image"
        plusieurs: false
        dossierDepart: StandardPaths.PicturesLocation
        nameFilters: ["Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png)"]
        onAccepted: root.accept(selectedFile)
    }
}

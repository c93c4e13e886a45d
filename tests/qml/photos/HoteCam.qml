import QtQuick
import QtQuick.Controls

// Stands in for the pupil form around the camera page: the popup `fenCam` that holds it and
// the form `ui_formEleve` whose picture box receives the photo, both reached by name.
Item {
    id: hoteCam

    property alias fenCam: fenCam
    readonly property var page: chargeur.item
    property var ui_formEleve: formulaire

    width: 800
    height: 640

    QtObject {
        id: formulaire

        property var photo: QtObject {
            property string source: ""
            property var choisies: []
            property var input: QtObject {
                property int ouvertures: 0
                function openDialog() {
                    ouvertures += 1
                }
            }
            function choisir(url) {
                source = url
                choisies = choisies.concat([url])
            }
        }
    }

    Popup {
        id: fenCam

        width: hoteCam.width
        height: hoteCam.height
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        onOpened: if (chargeur.item) chargeur.item.setDefaultCam()

        Loader {
            id: chargeur
            anchors.fill: parent
            source: "qrc:/QVECOLE/AppCam.qml"
        }
    }
}

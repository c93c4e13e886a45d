import QtQuick
import QVECOLE
import "js/texteRiche.js" as TexteRiche

// A parent's picture, the default one when it is blank or fails to load. The failure belongs
// to the address that failed: the next address wanted is loaded afresh.
Image {
    id: photo

    required property Ui_MessageZone zone
    property string voulue: ""
    property bool echec: false
    // The default picture, under the main window's folder.
    readonly property string parDefaut: SessionCourante.qrc + "icones/photoUser.png"

    // Only pictures of the school server (or data: and the program's own) are fetched.
    source: photo.echec ? photo.parDefaut
                        : TexteRiche.image(photo.voulue, photo.zone.coquille.serveur.urlServeur(), photo.parDefaut)
    asynchronous: true
    onVoulueChanged: photo.echec = false
    onStatusChanged: if (photo.status === Image.Error && !photo.echec) photo.echec = true
}

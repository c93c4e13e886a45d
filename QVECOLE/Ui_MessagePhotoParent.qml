import QtQuick
import "js/texteRiche.js" as TexteRiche

// A parent's picture, the default one when it is blank or fails to load. The failure belongs
// to the address that failed: the next address wanted is loaded afresh.
Image {
    id: photo

    property string voulue: ""
    property bool echec: false

    // Only pictures of the school server (or data: and the program's own) are fetched.
    // qmllint disable unqualified
    // The server's address is the backend's, the default picture under the main window's folder.
    source: photo.echec ? appWin.qrc + "icones/photoUser.png"
                        : TexteRiche.image(photo.voulue, backend.urlServeur(), appWin.qrc + "icones/photoUser.png")
    // qmllint enable unqualified
    asynchronous: true
    onVoulueChanged: photo.echec = false
    onStatusChanged: if (photo.status === Image.Error && !photo.echec) photo.echec = true
}

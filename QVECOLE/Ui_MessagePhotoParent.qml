// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import "js/texteRiche.js" as TexteRiche

// A parent's picture, the default one when it is blank or fails to load. The failure belongs
// to the address that failed: the next address wanted is loaded afresh.
Image {
    property string voulue: ""
    property bool echec: false

    // Only pictures of the school server (or data: and the program's own) are fetched.
    source: echec ? appWin.qrc + "icones/photoUser.png"
                  : TexteRiche.image(voulue, backend.urlServeur(), appWin.qrc + "icones/photoUser.png")
    asynchronous: true
    onVoulueChanged: echec = false
    onStatusChanged: if (status === Image.Error && !echec) echec = true
}

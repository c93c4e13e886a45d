import QtQuick
import QVECOLE

// Stands in for the classes page in the hub's tests: keeps what the hub handed it and reads
// the list reply as the page would.
Item {
    property string pagename: "PAGE-CLASSES"
    property var appels: []

    function replyLstClasse(reply, load) {
        appels = appels.concat([load])
        echange.lire(reply, { "endpoint": "lstClasses" })
    }

    Echangeur { id: echange }
}

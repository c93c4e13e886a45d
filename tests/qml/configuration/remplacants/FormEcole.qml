import QtQuick
import QVECOLE

// Stands in for the establishment form: asks for its city suggestions when it is made, as the
// form does, and keeps what its host asked of it.
Item {
    property string pagename: "FORM-ECOLE"
    property bool newEts: true
    property var rempliAvec: null
    property int effacements: 0

    signal noveauEts()

    function clear() {
        effacements += 1
        rempliAvec = null
    }

    function setValueForm(jsObj) {
        rempliAvec = jsObj
        newEts = false
    }

    Echangeur { id: echange }

    Component.onCompleted: echange.envoyer({ "endpoint": "lstVilles", "champs": [["storedb", SessionCourante.storedb]] })
}

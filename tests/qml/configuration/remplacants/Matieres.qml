import QtQuick
import QVECOLE

// Stands in for the subject catalogue in the hub's tests.
Item {
    property string pagename: "PAGE-MATIERES"
    property alias modelEtablissements: modelEtablissements
    property var appels: []

    function replyLstMatiere(reply, load) {
        appels = appels.concat([load])
        echange.lire(reply, { "endpoint": "lstMatieres" })
    }

    Echangeur { id: echange }
    ListModel { id: modelEtablissements }
}

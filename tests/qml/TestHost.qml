import QtQuick
import QtQuick.Templates as T
import APP 1.0
import QVECOLE

// Stands in for the main window and the frame in component tests: the shared objects that
// documents reach by id, each recording what it was asked to do.
QtObject {
    id: host

    property var messages: []
    property var printRequests: []
    property var addedRows: []
    property var errMessages: []
    property int updateChecks: 0

    property QtObject appWin: QtObject {
        property string url_for_update: ""

        // The session shows the update address, as the window's does.
        onUrl_for_updateChanged: SessionCourante.url_for_update = url_for_update

        function updater() {
            host.updateChecks++
        }
        function setMessage(text, title) {
            host.messages.push({ "text": text, "title": title })
        }
        function percent_to_pixcel(maxValeur, pourcent) {
            return Math.floor(maxValeur * pourcent / 100 + 0.5)
        }
    }

    property Backend backend: Backend {
        onErrMessage: (erreur) => host.errMessages.push(erreur)
    }

    property QtObject ui_index: QtObject {
        property color bgcolorSecondaire: "#ececec"
        property url dossierPages: Qt.resolvedUrl(".")

        function addDatasRow(theModel, datasArray) {
            host.addedRows.push(datasArray.length)
            while (datasArray.length > 0)
                theModel.append(datasArray.shift())
        }
        function sendToPrinter(html, params_page) {
            host.printRequests.push({ "html": html, "params_page": params_page })
        }
    }

    property T.BusyIndicator en_attente: T.BusyIndicator {
        running: false
    }

    property FontLoader webfont: FontLoader {
        source: "qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf"
    }

    // The session set up as the window and the frame do: the backend, the looks, and what
    // pages ask of the window recorded as above.
    property Connections demandes: Connections {
        target: SessionCourante
        function onMessageDemande(texte, titre) {
            host.messages.push({ "text": texte, "title": titre })
        }
        function onImpressionDemandee(html, params_page) {
            host.printRequests.push({ "html": html, "params_page": params_page })
        }
        function onMiseAJourDemandee() {
            host.updateChecks++
        }
    }

    Component.onCompleted: {
        SessionCourante.serveur = host.backend
        SessionCourante.bgcolorSecondaire = "#ececec"
        SessionCourante.dossierPages = Qt.resolvedUrl(".")
    }

    function reset() {
        messages = []
        printRequests = []
        addedRows = []
        errMessages = []
        updateChecks = 0
        appWin.url_for_update = ""
        en_attente.running = false
    }
}

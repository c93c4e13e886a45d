import QtQuick
import APP 1.0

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

    property QtObject en_attente: QtObject {
        property bool running: false
    }

    property FontLoader webfont: FontLoader {
        source: "qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf"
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

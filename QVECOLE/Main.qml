import QtQuick
import QtQuick.Controls
import QVECOLE
import APP 1.0

// The main window; the application shell gives it its frame, dialogs and reply readers.
ApplicationWindow {
    id: appWin

    width: 1000
    height: 570
    visible: true
    title: "QUORVIN " + Qt.application.version

    WindowChrome {
        id: chrome
        window: appWin
    }

    Backend {
        id: backend
    }

    FontLoader {
        id: webfont
        source: "webfont-6.4.0/fa-solid-900.ttf"
    }

    Waiting {
        anchors.fill: parent
        anchors.leftMargin: chrome.left
        anchors.rightMargin: chrome.right
        anchors.bottomMargin: chrome.bottom
        animator: true
    }
}

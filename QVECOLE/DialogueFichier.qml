import QtCore
import QtQuick
import QtQuick.Dialogs
import QVECOLE

// The program's file dialog: it opens in the folder where the user last chose a file with a
// dialog of its kind, and at first in the user's standard folder for that kind (documents,
// or pictures for a picture dialog), or in the home folder when the user has no such folder;
// never in the folder the program runs in. (Its Qt words are made French at start-up, with
// Qt's catalogues.)
FileDialog {
    id: dialogue

    // The standard folder of the kind of files chosen here.
    property int dossierDepart: StandardPaths.DocumentsLocation
    // A choice (or the user's browsing) moves the dialog: it then follows the memory again.
    readonly property Connections suivi: Connections {
        target: dialogue
        function onAccepted() {
            const choisi = dialogue.fileMode === FileDialog.OpenFiles && dialogue.selectedFiles.length > 0
                ? dialogue.selectedFiles[0] : dialogue.selectedFile
            DossiersRecents.retenir(dialogue.dossierDepart, choisi)
            dialogue.currentFolder = Qt.binding(dialogue.dossierInitial)
        }
        function onRejected() {
            dialogue.currentFolder = Qt.binding(dialogue.dossierInitial)
        }
    }

    function dossierInitial() {
        const dernier = DossiersRecents.dernier(dialogue.dossierDepart)
        if (dernier !== "")
            return dernier
        // The standard folder only where it exists: a dialog given a missing folder shows the
        // folder the program runs in.
        const existant = String(StandardPaths.locate(dialogue.dossierDepart, ".", StandardPaths.LocateDirectory))
        return existant !== "" ? existant.replace(/\/\.$/, "") : StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
    }

    currentFolder: dialogue.dossierInitial()
}

pragma Singleton
import QtQuick

// Where the user last chose a file, for each kind of file dialog (the standard folder it first
// opens in: documents, pictures), for as long as the program runs: the next dialog of that
// kind opens there.
QtObject {
    // Starting folder (a StandardPaths location, as text) to the folder last chosen from it.
    property var derniers: ({})

    function dernier(depart) {
        const dossier = derniers[String(depart)]
        return dossier === undefined ? "" : dossier
    }
    // The folder of the file chosen: its address up to its last "/".
    function retenir(depart, fichier) {
        const adresse = String(fichier)
        const fin = adresse.lastIndexOf("/")
        if (fin <= 0)
            return
        const copie = Object.assign({}, derniers)
        copie[String(depart)] = adresse.substring(0, fin)
        derniers = copie
    }
}

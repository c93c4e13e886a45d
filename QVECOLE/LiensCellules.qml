import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/tableaux.js" as Tableaux

// Links clicked in the server's text of a table's cells. A web link opens at once only where
// the text item clicked, as it drew it, plainly shows the host the link reaches, whole on one
// line in sight (not past the lines a cell shows, nor under its cut mark, nor past its edge);
// where it does not, the user is asked first; a text showing another host is refused.
Item {
    id: liens

    // A link clicked in the text item `texte` (the one that drew it).
    function ouvrir(texte: Item, lien: string) {
        if (!Tableaux.estLienWeb(lien) || !coquille.serveur)
            return
        const question = coquille.serveur.ouvreLien(texte, lien)
        if (question !== "")
            questionLien.demander((l) => coquille.serveur.ouvreLienDemande(l), lien, question)
    }

    Coquille { id: coquille }

    Confirmation {
        id: questionLien
        objectName: "questionLien"
        parent: Overlay.overlay
        title: "Ouvrir un lien"
    }
}

import QtQml
import QVECOLE
import "js/echanges.js" as Echanges

// A page's exchanges with the server (see js/echanges.js for what a request may ask):
//   Echangeur { id: echange }
//   echange.envoyer({ "endpoint": "enrClasse", "champs": [...], "bouton": btn, "info": true,
//                     "quandSucces": (enveloppe, capture) => ... })
// The page's replaced requests and the page's end are known here, so a late reply never
// reaches a page that moved on or was closed.
QtObject {
    id: echangeur

    // Bumped whenever a request starts or ends, so that bindings on occupe() follow.
    property int version: 0

    readonly property var etat: {
        const e = Echanges.etatPage()
        e.surChangement = () => { echangeur.version += 1 }
        return e
    }

    // The window's backend, busy indicator and message box, for every request.
    readonly property Coquille coquille: Coquille {}

    function contexte() {
        return { "backend": echangeur.coquille.serveur, "attente": echangeur.coquille.attente,
                 "setMessage": (t, titre) => SessionCourante.setMessage(t, titre) }
    }

    function envoyer(demande) {
        return Echanges.envoyer(contexte(), etat, demande)
    }

    // A reply another document sent (the frame's list helpers), handled as if sent here.
    function lire(reply, demande) {
        return Echanges.lire(contexte(), etat, reply, demande)
    }

    // The replies still to come for that key are dropped.
    function oublier(cle) {
        Echanges.oublier(etat, cle)
    }

    // Cancels that key's requests still out; each is shown as a failed transfer (a write's
    // outcome is then unknown).
    function interrompre(cle) {
        return Echanges.interrompre(contexte(), etat, cle)
    }

    // Whether a request of that key is out; usable in bindings.
    function occupe(cle) {
        return version >= 0 && Echanges.occupe(etat, cle)
    }

    // An exchanger dropped before it was complete never made its state.
    Component.onDestruction: {
        if (etat)
            etat.vivant = false
    }
}

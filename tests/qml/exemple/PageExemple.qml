import QtQuick
import QtQuick.Controls
import QVECOLE

// A small work-area page built as every page is: requests through its Echangeur, a deletion
// behind a Confirmation, a sub-page through a ChargeurPage. The page test host's example.
Rectangle {
    id: pageExemple

    property string pagename: "PAGE-EXEMPLE"
    property alias lignes: lignes
    property alias enregistrer: enregistrer
    property alias sousPage: sousPage
    property alias confirmer_suppr: confirmer_suppr

    function contexte() {
        return [["idEtablissement", SessionCourante.defaultEts], ["anneeScolaire", SessionCourante.contexte().A],
                ["storedb", SessionCourante.storedb]]
    }

    function charger(filtre) {
        lignes.clear()
        echange.envoyer({
            "endpoint": "lstExemple", "cle": "liste", "liste": true,
            "champs": [["filtre", filtre]].concat(contexte()),
            "quandMorceau": (e) => { for (const l of e.message) lignes.append(l) }
        })
    }

    function enregistrerNom(nom) {
        echange.envoyer({
            "endpoint": "enrExemple", "bouton": enregistrer, "info": true,
            "parties": [["nom", nom], ["ligne", JSON.stringify({ "nom": nom })], ["storedb", SessionCourante.storedb]]
        })
    }

    function supprimer(id) {
        confirmer_suppr.demander((idCapture) => echange.envoyer({
            "endpoint": "rmvExemple", "champs": [["id", idCapture]].concat(contexte()),
            "quandSucces": () => { for (let i = lignes.count - 1; i >= 0; --i) if (lignes.get(i).id === idCapture) lignes.remove(i) }
        }), id)
    }

    color: SessionCourante.bgcolorSecondaire

    Echangeur { id: echange }
    ListModel { id: lignes }

    Button {
        id: enregistrer
        objectName: "enregistrer"
        text: "Enregistrer"
        onClicked: pageExemple.enregistrerNom("Koffi & fils")
    }

    ChargeurPage {
        id: sousPage
        objectName: "sousPage"
        anchors { fill: parent; topMargin: 50 }
        dossierPages: SessionCourante.dossierPages
        asynchrone: false
    }

    Confirmation {
        id: confirmer_suppr
        objectName: "confirmer_suppr"
        text: "Souhaitez-vous supprimer cette ligne ?"
    }
}

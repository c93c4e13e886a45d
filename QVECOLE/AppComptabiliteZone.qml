import QtQuick
import QVECOLE
import "js/apres.js" as Apres
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs
import "js/comptabilite/panneauEleve.js" as PanneauEleve
import "js/valeurs.js" as Valeurs

// What the accounting pages and the drawer share: the class list, the pupil the drawer holds,
// the exchange every request goes through, and the requests more than one of them starts. The
// pages and the drawer call it to say what the user did; its signals tell them what to show.
QtObject {
    id: zone

    // The question asked before a pupil is deleted.
    required property Confirmation confirmationEleve

    // The class list of the establishment; element 0 is the server's "no class" entry.
    property var classes: []
    // True while the drawer's pupil is one the server does not know yet.
    property bool nouveleleve: true
    // The drawer's pupil (its id, "" for none) and the class name chosen for it.
    property string idEleve: ""
    property string classeEleve: ""

    readonly property Echangeur echange: Echangeur {}
    // The window's shared objects, for the pages and the drawer too.
    readonly property Coquille coquille: Coquille {}

    // The class list came in.
    signal classesRecues()
    // The drawer is to open on a page (0 the pupil, 1 an expense), to empty a page, to close.
    signal tiroirAOuvrir(int page)
    signal tiroirAVider(int page)
    signal tiroirAFermer()
    // A pupil came from the server, to be shown in the drawer.
    signal eleveRecu(var record)
    // The drawer's message is to be emptied.
    signal messageAEffacer()
    // The fee list is to be reloaded.
    signal elevesAActualiser()
    // The expense list is to be reloaded, its search emptied first when filtreVide is true.
    signal depensesAActualiser(bool filtreVide)
    // An expense of the list is to be corrected in the drawer's form.
    signal depenseARemplir(var formulaire)
    // A request ended: each "Appliquer" comes back unless a request of its own is still out.
    signal boutonsARendre()
    // A filter of the shown page changed.
    signal filtreChange()

    // --- The session ---

    function contexte() {
        return SessionCourante.contexte()
    }

    function anneeScolaire() {
        return zone.contexte().A
    }

    // The establishment's name as the main window's top bar shows it.
    function nomEtablissement() {
        return Valeurs.texte(SessionCourante.defaultEtsName)
    }

    function lstClasses() {
        zone.echange.envoyer({
            "endpoint": "appComptabiliteClasses", "champs": AppComptabiliteJs.champsClasses(zone.contexte()),
            "quandSucces": (enveloppe) => {
                zone.classes = Array.isArray(enveloppe.message) ? enveloppe.message : []
                zone.classesRecues()
            }
        })
    }

    // --- What the pages and the drawer ask of each other ---

    function ouvrirTiroir(page) { zone.tiroirAOuvrir(page) }
    function viderTiroir(page) { zone.tiroirAVider(page) }
    function fermerTiroir() { zone.tiroirAFermer() }
    function effacerMessage() { zone.messageAEffacer() }
    function actualiserEleves() { zone.elevesAActualiser() }
    function actualiserDepenses(filtreVide) { zone.depensesAActualiser(filtreVide) }
    function rendreBoutons() { zone.boutonsARendre() }
    function filtrer() { zone.filtreChange() }

    function editerDepense(formulaire) {
        zone.tiroirAOuvrir(1)
        zone.depenseARemplir(formulaire)
    }

    // --- The pupil ---

    function editRowEleve(idx, idelv, classe, matricule) {
        zone.echange.envoyer({
            "endpoint": "appComptabiliteEleve", "cle": "eleve",
            "champs": PanneauEleve.champsEleve(idelv, classe, matricule, zone.contexte()),
            "quandSucces": (enveloppe) => zone.eleveRecu(PanneauEleve.lireRecord(enveloppe.message))
        })
    }

    // Asks for the pupil at once and keeps what comes back (the record, or the server's
    // refusal) until `liberer()` is called on what this returns; `abandonner()` drops it. The fee
    // list asks for its held pupil this way beside its own request, so that the pupil's reply
    // is in when the list is and still reaches the drawer after the list. `courante()` tells
    // whether it is still the latest ask for a pupil (a later one replaces it).
    function editRowEleveEnAttente(idelv, classe) {
        const demande = { "idelv": idelv, "classe": classe, "numero": 0, "issue": null, "libre": false, "abandon": false }
        const conclure = () => {
            if (!demande.libre || demande.abandon || demande.issue === null)
                return
            const issue = demande.issue
            demande.issue = null
            issue()
        }
        demande.liberer = () => {
            demande.libre = true
            conclure()
        }
        demande.abandonner = () => { demande.abandon = true }
        demande.courante = () => zone.echange.etat.derniers["eleve"] === demande.numero
        demande.numero = zone.echange.envoyer({
            "endpoint": "appComptabiliteEleve", "cle": "eleve",
            "champs": PanneauEleve.champsEleve(idelv, classe, "", zone.contexte()),
            "quandSucces": (enveloppe) => {
                demande.issue = () => zone.eleveRecu(PanneauEleve.lireRecord(enveloppe.message))
                conclure()
            },
            "quandErreur": (texteErreur) => {
                demande.issue = () => SessionCourante.setMessage(texteErreur, "Erreur")
                conclure()
            }
        })
        return demande
    }

    // The pupil named when the question opens is the one deleted.
    function supprimerEleve(idEleve) {
        zone.confirmationEleve.demander((id) => Apres.plusTard(() => zone.rmvEleve(id), zone), idEleve)
    }

    function rmvEleve(idEleve) {
        zone.echange.envoyer({
            "endpoint": "rmvEleve", "champs": AppComptabiliteJs.champsSuppression(idEleve, zone.contexte()), "capture": idEleve,
            "info": true,
            "quandSucces": (enveloppe, idSupprime) => {
                // A deleted pupil held in the drawer would be asked for at every reload.
                if (zone.idEleve === idSupprime)
                    zone.tiroirAVider(0)
                zone.elevesAActualiser()
            },
            "recharger": () => zone.elevesAActualiser()
        })
    }
}

import QtQml
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// What the educator area's tabs share: the class list, the class and subject chosen in the choice
// row, the cycle whose labels the marks tab's period bar holds, the area's exchange with the
// server, and the questions asked over the whole area. The frame makes it once and hands it to
// each tab. Each value is written by the part that owns its control (the choice row, the marks
// tab) and read here and by the other tabs; what a tab needs done to another's control is a
// signal here that the owner handles. A tab tells the area what the user did through these
// functions and signals, never through a sibling.
QtObject {
    id: zone

    // The class list from the server, in its order; element 0 stands for no class.
    property var lstClasses: []
    // The class picker's choice, written by the choice row: its position (0 is no class, -1
    // while the picker is not made), the class record there, its name and its id.
    property int rangClasse: -1
    property var optionClasse: null
    property string nomClasse: ""
    property string idClasse: ""
    // The subject picker, written by the choice row: whether it shows, and its choice.
    property bool matiereMontree: false
    property string idMatiere: ""
    property string nomMatiere: ""
    // The cycle whose labels the marks tab's period bar holds, written by that tab.
    property string cyclePeriodes: ""
    // The questions asked over the whole area.
    property Confirmation confirmerEmploi: null
    property Confirmation confirmerSuppression: null
    // The counts by sex of the pupil list, shown in the choice row.
    property var sexeEleves: ({ "garssons": 0, "filles": 0 })

    readonly property Echangeur echange: Echangeur {}
    // The window's shared objects, for the frame and the tabs too.
    readonly property Coquille coquille: Coquille {}

    // A tab asks to be shown; a pupil's file is to be opened ("" for a new pupil).
    signal ongletDemande(int index)
    signal dossierDemande(string idEleve)
    // The subjects of the chosen class came, for the subject picker.
    signal matieresRecues(var matieres)
    // The period bar is to show these labels, those of `cycle`.
    signal periodesDemandees(var libelles, string cycle)

    // The session every request of the area carries.
    function contexte() {
        return SessionCourante.contexte()
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(zone.lstClasses || []))
    }

    // --- The class choice ---

    function classeEstChoisie() {
        return AppEducateurJs.classeChoisie(zone.rangClasse, zone.optionClasse)
    }

    // The school year's division ("TRIMESTRE", "SEMESTRE", ...).
    function periodeAnnee() {
        const ecole = Impression.ecoleCourante(SessionCourante)
        return ecole.annescolaire ? Valeurs.texte(ecole.annescolaire.periode) : ""
    }

    // Gives `cycle` back; asks the marks tab's bar for that cycle's period labels when the bar
    // holds another's.
    function periodesDuCycle(cycle) {
        const mois = zone.coquille.serveur.myMonths("NONE")
        const etape = AppEducateurJs.etapePeriodes(cycle, zone.cyclePeriodes, zone.periodeAnnee(), mois)
        if (etape.changer)
            zone.periodesDemandees(etape.model, etape.cycle)
        return etape.cycle
    }

    function montrerOnglet(index) {
        zone.ongletDemande(index)
    }

    function ouvrirDossier(idEleve) {
        zone.dossierDemande(Valeurs.texte(idEleve))
    }

    // --- Requests of the area ---

    function appEducateurClasse() {
        zone.echange.envoyer({
            "endpoint": "appEducateurClasses", "champs": AppEducateurJs.champsClasses(zone.contexte()),
            "quandSucces": (enveloppe) => {
                const classes = AppEducateurJs.classesDe(enveloppe.message)
                if (classes === null) {
                    zone.lstClasses = []
                    SessionCourante.setMessage("Le serveur a envoyé une liste de classes illisible.", "Erreur")
                } else {
                    zone.lstClasses = classes
                }
            }
        })
    }

    // The timetable options; the reply is not read.
    function appEducateurOPTs() {
        const option = zone.optionClasse
        zone.echange.envoyer({ "endpoint": "appEducateurOPTs",
                               "champs": AppEducateurJs.champsOPTs(zone.classeEstChoisie() ? option.id : "", zone.contexte()) })
    }
}

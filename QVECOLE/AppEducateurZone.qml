import QtQml
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// What the educator area's tabs share: the class list and the class chosen in the picker, the
// area's exchange with the server, and the questions asked over the whole area. The frame makes
// it once and hands it to each tab; a tab reads the chosen class here and tells the area what
// the user did through these functions and signals, never through a sibling.
QtObject {
    id: zone

    // The class list from the server, in its order; element 0 stands for no class.
    property var lstClasses: []
    // The pickers of the choice row and the marks tab's period bar, set by the frame.
    property MyField_v2 classe: null
    property MyField_v2 matiere2: null
    property BarrePeriodes periodes: null
    // The questions asked over the whole area.
    property Confirmation confirmerEmploi: null
    property Confirmation confirmerSuppression: null
    // The counts by sex of the pupil list, shown in the choice row.
    property var sexeEleves: ({ "garssons": 0, "filles": 0 })

    readonly property Echangeur echange: Echangeur {}

    // A tab asks to be shown; a pupil's file is to be opened ("" for a new pupil).
    signal ongletDemande(int index)
    signal dossierDemande(string idEleve)

    // The session every request of the area carries.
    function contexte() {
        // qmllint disable unqualified
        // The frame's shared window object holds the session.
        return ui_index.contexte()
        // qmllint enable unqualified
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(zone.lstClasses || []))
    }

    // --- The class picker ---

    function indexClasse() {
        return zone.classe && zone.classe.input ? zone.classe.input.currentIndex : -1
    }

    function optionEn(index) {
        return index >= 0 && zone.classe && zone.classe.input && index < zone.classe.countSuggestions()
               ? zone.classe.getSuggestion(index) : null
    }

    function classeEstChoisie() {
        const i = zone.indexClasse()
        return AppEducateurJs.classeChoisie(i, zone.optionEn(i))
    }

    // The picker's input shows `classe` and gives `id`; it is rebuilt with each class list and
    // then stands on element 0, no class.
    function remplirClasses() {
        const entree = zone.classe ? zone.classe.input : null
        if (!entree)
            return
        entree.editable = false
        entree.textRole = "classe"
        entree.valueRole = "id"
        entree.suggestions = zone.copieClasses()
    }

    // The school year's division ("TRIMESTRE", "SEMESTRE", ...).
    function periodeAnnee() {
        // qmllint disable unqualified
        // The session's school is the frame's shared window object's.
        const ecole = Impression.ecoleCourante(ui_index)
        // qmllint enable unqualified
        return ecole.annescolaire ? Valeurs.texte(ecole.annescolaire.periode) : ""
    }

    // The cycle of the option at idx (the chosen one without idx); puts the cycle's period
    // labels on the marks tab's bar when the bar holds another.
    function cycleDe(idx) {
        const i = idx === undefined || idx === null || idx === 0 ? zone.indexClasse() : idx
        const option = zone.optionEn(i)
        const barre = zone.periodes ? zone.periodes.menuHorizBas : null
        // qmllint disable unqualified
        // The months' names come from the shared backend.
        const mois = backend.myMonths("NONE")
        // qmllint enable unqualified
        const etape = AppEducateurJs.etapePeriodes(option ? option.cycle : "", barre ? barre.cycle : "",
                                                   zone.periodeAnnee(), mois)
        if (etape.changer && barre) {
            barre.model = etape.model
            barre.cycle = etape.cycle
        }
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
                    // qmllint disable unqualified
                    // Messages go through the shared window.
                    appWin.setMessage("Le serveur a envoyé une liste de classes illisible.", "Erreur")
                    // qmllint enable unqualified
                } else {
                    zone.lstClasses = classes
                }
            }
        })
    }

    // The timetable options; the reply is not read.
    function appEducateurOPTs() {
        const i = zone.indexClasse()
        const option = zone.optionEn(i)
        zone.echange.envoyer({ "endpoint": "appEducateurOPTs",
                               "champs": AppEducateurJs.champsOPTs(AppEducateurJs.classeChoisie(i, option) ? option.id : "",
                                                                   zone.contexte()) })
    }
}

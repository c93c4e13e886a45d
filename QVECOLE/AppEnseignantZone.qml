import QtQuick
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The teacher work area's shared state, its exchange and the requests of the area as a whole
// (classes, subjects). The frame makes it once and gives it to every tab, form and drawer of
// the area; a tab reads it, calls it, and tells what the user did through it, so that the other
// parts concerned hear it by its signals: no tab reaches another. Each value is written by the
// part that owns its control (the period tabs are the frame's); what a part needs done to
// another's control is a signal here that the owner handles. The window's shared objects are
// reached through `coquille`.
QtObject {
    id: zone

    // The teacher's classes as the last reply gave them, and the class fields' choices (the
    // list with an empty entry in front: position 0 is no class).
    property var lstClasses: []
    readonly property var classesChoix: Enseignant.avecEntreeVide(lstClasses)
    // The marks sheet's rows as the last load gave them (the mark form reads them by position).
    property var lignesNotes: []

    // What the tabs' layout follows: the area's width, the widest one-line field, the length
    // of the fields' width animations.
    property real largeur: 0
    property real maxWidthLineEdit: 380
    property int duration: 500

    // The sub-page of the pupils' page (0 roll call, 1 marks sheet, 2 homework).
    property int sousPage: 0
    // The positions chosen in the marks sheet's and the homework form's class fields.
    property int indexClasseReleve: -1
    property int indexClasseTaf: -1
    // The marks sheet's current row, and the period block and mark a row opened last.
    property int rangReleve: -1
    property int blocReleve: -1
    property int noteReleve: -1
    // The drawer is open; the mark form holds marks stored and not yet sent.
    property bool tiroirOuvert: false
    property bool notesNonEnvoyees: false
    // The period tabs under the marks sheet, written by the frame that holds them: their
    // labels, the current one's position, and the cycle whose labels they hold.
    property var ongletsPeriodes: []
    property int rangPeriode: 0
    property string cycleOnglets: ""

    readonly property Echangeur echange: Echangeur { objectName: "echange" }
    // The window's shared objects, for the area's documents too.
    readonly property Coquille coquille: Coquille {}

    // The subjects of a reply, for the sub-page that asked and the cycle of its class.
    signal matieresRecues(int sousPage, var liste, string cycle)
    // A marks sheet arrived: its pupils and the evaluations its class uses.
    signal releveRecu(var eleves, var evaluations)
    // The period tabs are to show these labels, the first one current; to record the cycle
    // whose labels they hold; to make the tab at that position current.
    signal ongletsDemandes(var onglets)
    signal cycleOngletsDemande(string cycle)
    signal rangPeriodeDemande(int rang)
    // The marks sheet's class changed its period labels: the mark form's periods follow.
    signal periodesChangees(var periodes)
    // The mark form moved the sheet: its row, its mark, its subject.
    signal ligneReleveChoisie(int rang)
    signal noteReleveChoisie(int note)
    signal matiereReleveChoisie(string id)
    // Reloads asked by a form once its save is through.
    signal notesARecharger()
    signal tafsARecharger()
    // The drawer: open a page emptied, empty a page, close; a homework row to edit.
    signal tiroirDemande(int page)
    signal tiroirAVider(int page)
    signal tiroirAFermer()
    signal tafAEditer(var taf)
    // Questions the area asks before it drops marks or deletes a homework.
    signal abandonADemander(var suite)
    signal suppressionADemander(var suite, var valeur)

    function contexte() {
        return SessionCourante.contexte()
    }

    function ecole() {
        return Impression.ecoleCourante(SessionCourante)
    }

    function periodeAnnee() {
        const e = ecole()
        return e.annescolaire ? Valeurs.texte(e.annescolaire.periode) : ""
    }

    function maintenant() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm")
    }

    function aujourdhui() {
        return Qt.formatDateTime(new Date(), "dd/MM/yyyy")
    }

    // --- Choice fields ---

    // Gives a choice field its rows. The input keeps the entry chosen by its value (the id the
    // server gets), wherever the new rows put it, and empties and marks a choice they lack:
    // never by its text, which two entries can share.
    function remplirChoix(champ, lignes, roleTexte, roleValeur) {
        const inp = champ.input
        if (!inp) {
            // The input is still being made: it takes these rows when it is linked.
            champ.placeholder.paramsitem["suggestions"] = lignes
            return
        }
        inp.editable = false
        inp.textRole = roleTexte
        inp.valueRole = roleValeur
        inp.suggestions = lignes
    }

    function lignesClasses() {
        // Read from the list itself: a handler of its change may run before the bound copy follows.
        return Enseignant.avecEntreeVide(lstClasses).map(c => ({ "id": Valeurs.texte(c ? c.id : ""), "classe": Valeurs.texte(c ? c.classe : ""),
                                        "cycle": Valeurs.texte(c ? c.cycle : "") }))
    }

    // Gives a class field the teacher's classes.
    function remplirClasses(champ) {
        remplirChoix(champ, lignesClasses(), "classe", "id")
    }

    // Gives a subject field the subjects of a reply. It sits on the reply's first subject, not
    // on the one shown before (that one may belong to another class), and a reply without
    // subjects leaves none offered and none chosen, so none is sent.
    function remplirMatieres(champ, liste) {
        const lignes = Valeurs.listeOuSuite(liste).map(m => ({ "id": Valeurs.texte(m ? m.id : ""), "matiere": Valeurs.texte(m ? m.matiere : "") }))
        const inp = champ.input
        if (!inp) {
            champ.placeholder.paramsitem["suggestions"] = lignes
            return
        }
        inp.editable = false
        inp.textRole = "matiere"
        inp.valueRole = "id"
        inp.remplacerLignes(lignes)
    }

    // The class row at a position of the class fields, null for position 0 or none.
    function classeA(i) {
        const ligne = i >= 0 && i < classesChoix.length ? classesChoix[i] : null
        return Enseignant.classeChoisie(i, ligne) ? ligne : null
    }

    // The class row chosen in a class field, null for position 0 or none.
    function classeDe(champ) {
        return classeA(champ.currentIndex)
    }

    function classeReleve() {
        return classeA(indexClasseReleve)
    }

    function copieClasses() {
        return JSON.parse(JSON.stringify(Valeurs.listeOuSuite(lstClasses)))
    }

    function bulletinActif() {
        const i = indexClasseReleve
        return Enseignant.bulletinActif(i, i >= 0 && i < classesChoix.length ? classesChoix[i] : null)
    }

    // --- The period tabs ---

    function periodes() {
        return Valeurs.listeOuSuite(zone.ongletsPeriodes)
    }

    function periodeCourante() {
        return Valeurs.texte(periodes()[zone.rangPeriode])
    }

    function cyclePeriodes() {
        return zone.cycleOnglets
    }

    // New labels (the first tab current) when the cycle asks for others; the cycle is kept.
    function changerPeriodes(etape) {
        if (etape.changer) {
            zone.ongletsDemandes(etape.onglets)
            zone.periodesChangees(etape.periodes)
        }
        zone.cycleOngletsDemande(etape.cycle)
    }

    // Makes the tab of that label current, without reloading the sheet.
    function choisirPeriode(libelle) {
        const i = periodes().indexOf(libelle)
        if (i >= 0)
            zone.rangPeriodeDemande(i)
    }

    // --- What the tabs tell the area ---

    function lstNotes() {
        notesARecharger()
    }
    function appEnseignantsTaf() {
        tafsARecharger()
    }
    function ouvrirTiroir(page) {
        tiroirDemande(page)
    }
    function viderTiroir(page) {
        tiroirAVider(page)
    }
    function fermerTiroir() {
        tiroirAFermer()
    }
    function editerTaf(taf) {
        tiroirDemande(2)
        tafAEditer(taf)
    }
    function demanderAbandon(suite) {
        abandonADemander(suite)
    }
    function demanderSuppression(suite, valeur) {
        suppressionADemander(suite, valeur)
    }

    // --- Requests of the area ---

    function appEnseignantClasses() {
        echange.envoyer({
            "endpoint": "appEnseignantClasses", "cle": "classes", "champs": Enseignant.champsClasses(contexte()),
            "quandSucces": (e) => { zone.lstClasses = Valeurs.listeOuSuite(e.message) }
        })
    }

    // The subjects of the class chosen on the current sub-page; the reply goes to that sub-page.
    function appEnseignantMatieres() {
        const sousPageDemande = sousPage
        const ligne = sousPageDemande === 1 ? classeReleve() : (sousPageDemande === 2 ? classeA(indexClasseTaf) : null)
        const demande = sousPageDemande === 1 || sousPageDemande === 2 ? ligne : null
        echange.envoyer({
            "endpoint": "appEnseignantMatieres", "cle": "matieres" + sousPageDemande,
            "champs": Enseignant.champsMatieres(sousPageDemande === 1 || sousPageDemande === 2
                                             ? (demande || { "cycle": "", "id": "" }) : null, contexte()),
            "capture": { "sousPage": sousPageDemande, "cycle": demande ? Valeurs.texte(demande.cycle) : "" },
            "quandSucces": (e, c) => zone.matieresRecues(c.sousPage, e.message, c.cycle)
        })
    }
}

import QtQuick
import QtQuick.Layouts
import QVECOLE

// The report cards of one class for one period: choose the class and the period, load the
// cards the server computed, pick a pupil on the left and read or edit the card on the right;
// lock or unlock the marks of the class for the period. The host (the educator area, the
// teacher area) gives the classes. The area object (PageBulletinZone) holds the cards and
// sends the requests; the choice bar, the pupil list and the card say what the user did. The
// page hands the area what it reads of them, and hands them what the area asks of them.
Item {
    id: rootbull

    // The area of this page, made once.
    readonly property PageBulletinZone zone: zoneBulletin

    // --- Names other documents reach (kept as they are) ---
    // The hosts give the classes; the print reads the choice and the cards and asks the card
    // display; the cards ask for the annual averages through this root's id.
    property var lstClasses: []
    property int duration: 500
    property alias cycle: zoneBulletin.cycle
    property alias replyNoteConduite: conduite.replyNoteConduite
    property alias model_eleves: zoneBulletin.model_eleves
    property alias currentIndexEleve: liste_eleves.currentIndex
    property alias enrBullObligatoire: liste_eleves.enrBullObligatoire
    property alias bullSelected: bullSelected
    property alias classename: barreChoix.classename
    property alias classeid: barreChoix.classeid
    property alias periode: barreChoix.periode
    property alias classe3: barreChoix.classe3
    property alias choixPeriode: barreChoix.choixPeriode
    property alias liste_eleves: liste_eleves
    property alias btnDeClotureNotes3: barreChoix.btnDeClotureNotes3
    property alias menu: barreChoix.menu
    property alias timerflt: zoneBulletin.timerflt
    function getPeriodeBulletin() { zoneBulletin.getPeriodeBulletin() }
    function appEnseignantBulletins() { zoneBulletin.appEnseignantBulletins() }
    function getBulletin(fromnetwork) { zoneBulletin.getBulletin(fromnetwork) }
    function cloturerNotes() { zoneBulletin.cloturerNotes() }
    function bullSetValues() { zoneBulletin.bullSetValues() }
    function moyAppreciation(n) { return bullSelected.moyAppreciation(n) }
    function isGoupeMatiere(matiere_) { return bullSelected.isGoupeMatiere(matiere_) }
    function enrBulletin(curIdx, action_) { zoneBulletin.enrBulletin(curIdx, action_) }
    function unBullToJson(curIndex) { return zoneBulletin.unBullToJson(curIndex) }
    function rmvBulletin(idBull_) { zoneBulletin.rmvBulletin(idBull_) }
    function moyAnnuelleBulletins() { zoneBulletin.moyAnnuelleBulletins() }
    function enrConduite(note, obs, idnote) { conduite.enrConduite(note, obs, idnote) }
    function appEnseignantDsps() { zoneBulletin.appEnseignantDsps() }

    PageBulletinZone {
        id: zoneBulletin
        objectName: "zoneBulletin"
        confirmation: confirmer_suppr

        // What the area reads of the parts.
        classename: barreChoix.classename
        classeid: barreChoix.classeid
        ligneClasse: barreChoix.ligneClasse
        texteClasse: barreChoix.texteClasse
        textePeriode: barreChoix.textePeriode
        rangPeriode: barreChoix.rangPeriode
        periode: barreChoix.periode
        cloture: barreChoix.cloture
        dateCloture: barreChoix.dateCloture
        idCloture: barreChoix.idCloture
        clotureAvant: barreChoix.clotureAvant
        rangEleve: liste_eleves.currentIndex
        filtre: liste_eleves.texteFiltre
        bulletinStocke: bullSelected.from_table_bulletins

        // What the area needs done to them.
        onPeriodesRecues: (periodes) => barreChoix.montrerPeriodes(periodes)
        onPeriodesEffacees: barreChoix.effacerPeriodes()
        onVerrouAMontrer: (cloture, date, idCloture) => barreChoix.montrerVerrou(cloture, date, idCloture)
        onRangDemande: (rang) => { liste_eleves.currentIndex = rang }
        onFocusListeDemande: liste_eleves.forceActiveFocus()
        onCarteAMontrer: (carte, nomClasse) => bullSelected.setValues(carte, nomClasse)
        onEnregistrementRappele: bullSelected.veuillez_enregistrer()
    }
    Confirmation {
        id: confirmer_suppr
        objectName: "confirmer_suppr"
    }
    // The conduct marks typed on the cards, each sent once the user stops typing.
    PageBulletinConduite {
        id: conduite
        objectName: "conduite"
        zone: zoneBulletin
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        rowSpacing: 0
        columnSpacing: 0

        // --- Class, period and the buttons ---
        PageBulletinChoix {
            id: barreChoix

            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.leftMargin: liste_eleves.width
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Layout.preferredHeight: barreChoix.hauteur
            echange: zoneBulletin.echange
            lstClasses: rootbull.lstClasses
            bulletinStocke: zoneBulletin.bulletinStocke
            duration: rootbull.duration

            onClasseChoisie: zoneBulletin.classeChoisie()
            onPeriodeChoisie: zoneBulletin.periodeChoisie()
            onRechercheDemandee: zoneBulletin.rechercher()
            onVerrouClique: zoneBulletin.cloturerNotes()
            onEnregistrementDemande: (quoi) => zoneBulletin.enrBulletin(quoi === "choisi" ? zoneBulletin.rangEleve : -1, quoi)
            onSuppressionDemandee: (quoi) => quoi === "choisi" ? zoneBulletin.supprimerChoisi() : zoneBulletin.supprimerTout()
            onDspsDemande: zoneBulletin.appEnseignantDsps()
        }

        // --- The pupils ---
        PageBulletinEleves {
            id: liste_eleves
            objectName: "liste_eleves"

            Layout.preferredWidth: 290
            Layout.fillHeight: true
            model: zoneBulletin.model_eleves
            tmpmodel: zoneBulletin.cartesChargees
            precendentIndex: zoneBulletin.rangRetenu
            enrBullObligatoire: zoneBulletin.enregistrementAttendu
            onFiltreEdite: zoneBulletin.filtreEdite()
            onEleveClique: (index) => zoneBulletin.ouvrirCarte(index)
        }

        // --- The card ---
        MyBulletin {
            id: bullSelected
            objectName: "bullSelected"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 1
            currentIndex: rootbull.lstClasses && barreChoix.classe3.input !== undefined ? zoneBulletin.pageDeClasse() : 0

            onTotalChanged: (t) => zoneBulletin.changerCarte({ "total": t })
            onMoyenneChanged: (t) => zoneBulletin.changerCarte({ "moyenne": t })
            onRangChanged: (t) => zoneBulletin.changerCarte({ "rang": t })
            onAbsenceChanged: (t) => zoneBulletin.changerCarte({ "absence": t })
            onMoyclasseChanged: (t) => zoneBulletin.changerCarte({ "moyenne_de_classe": t })
            onMoyfoChanged: (t) => zoneBulletin.changerCarte({ "moyenne_forte_classe": t })
            onMoyfaChanged: (t) => zoneBulletin.changerCarte({ "moyenne_faible_classe": t })
            onDisciplinesChanged: (datas) => zoneBulletin.changerCarte({ "disciplines": datas })
            onAppreciationEsgChanged: (t) => zoneBulletin.changerCarte({ "appreciation_proviseur": t })
            onAppreciationCslChanged: (t) => zoneBulletin.changerCarte({ "appreciation_conseil": t })
            onTableaudhonneurChanged: (t) => zoneBulletin.changerCarte({ "tableaudhonneur": t })
            onSanctionChanged: (t) => zoneBulletin.changerCarte({ "sanction": t })
            onMoyAnChanged: (t) => zoneBulletin.moyenneAnnuelleChangee(t)
            onMoyenneConduiteChanged: (t, app, idN) => conduite.conduiteSaisie(t, app, idN)
            onVeuillez_enregistrer: zoneBulletin.aEnregistrer()
        }
    }

    Component.onCompleted: zoneBulletin.bullSetValues()
}

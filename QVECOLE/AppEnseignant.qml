pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant

// The teacher's work area: the own timetable, the pupils' page (a lesson's roll call, the
// class marks sheet, homework) and the report cards, with the edit drawer of marks and
// homework. This frame lays the area out and makes its area object (AppEnseignantZone: the
// classes, the shared state, the exchange); each tab, form and drawer is a document of its own
// (AppEnseignantProgramme, -Appel, -Notes, -Taf, -Tiroir, -FormNote, -FormTaf) given that
// area object.
Rectangle {
    id: rootrect

    property string pagename: "APP_ENSEIGNANT"
    property color oColor: SessionCourante.bgcolorSecondaire
    property string labelcolor: "black"
    property string style: "classic"
    property real maxWidthLineEdit: 380
    property int duration: 500

    // --- Names other documents reach (kept as they are) ---
    // The mark rows, the report-card page and the timetable views reach these by name.
    property alias lstClasses: zone.lstClasses
    readonly property var pageBulletin: chargeurBulletin.item
    property alias titlePage: titlePage
    property alias menuVertical: menuRect.menuVertical
    property alias bodypage: bodypage
    property alias tableEDTEnseignant: pageProgramme.tableEDTEnseignant
    property alias scrollEDT: pageProgramme.scrollEDT
    property alias pStack: pStack
    property alias menuHorizBas: rectMenuHorizontal.menuHorizBas
    property alias rectMenuHorizontal: rectMenuHorizontal
    property alias drawer: drawer
    property alias confirmer_suppression: confirmer_suppression
    property alias date_de_cours: pagepointage.date_de_cours
    property alias duree_du_cours: pagepointage.duree_du_cours
    property alias classe: pagepointage.classe
    property alias matiere: pagepointage.matiere
    property alias libunite: pagepointage.libunite
    property alias tablepointage: pagepointage.tablepointage
    property alias modelPointage: pagepointage.modelPointage
    property alias classe2: pagenotes.classe2
    property alias matiere2: pagenotes.matiere2
    property alias tableNotes: pagenotes.tableNotes
    property alias modelNotes: pagenotes.modelNotes
    property alias moyGle: pagenotes.moyGle
    property alias formnotes: formulaireNote.formnotes
    property alias fieldNomEleve: formulaireNote.fieldNomEleve
    property alias fieldPeriode: formulaireNote.fieldPeriode
    property alias idMtre: formulaireNote.idMtre
    property alias idCls: formulaireNote.idCls
    property alias btnDrawerApply: drawer.btnDrawerApply
    property alias stackpages: drawer.stackpages
    property alias tableTaf: pageTaf.tableTaf
    property alias formtaf: formulaireTaf.formtaf
    property alias fieldDatetaf: formulaireTaf.fieldDatetaf
    property alias idClsTaf: formulaireTaf.idClsTaf
    property alias idMtretaf: formulaireTaf.idMtretaf
    property alias tache: formulaireTaf.tache
    property alias descriptiontaf: formulaireTaf.descriptiontaf
    property alias idTaf: formulaireTaf.idTaf
    function appEnseignantClasses() { zone.appEnseignantClasses() }
    function appEnseignantMatieres() { zone.appEnseignantMatieres() }
    function appEnseignantProgramme() { pageProgramme.appEnseignantProgramme() }
    function initPointage() { pagepointage.initPointage() }
    function lstdesEleves() { pagepointage.lstdesEleves() }
    function pointageAuCours() { pagepointage.pointageAuCours() }
    function lstNotes() { pagenotes.lstNotes() }
    function noteAppreciation(n, t) { return pagenotes.noteAppreciation(n, t) }
    function noteForm(unEleve, set) { formulaireNote.noteForm(unEleve, set) }
    function appEnseignantsTaf() { pageTaf.appEnseignantsTaf() }
    function rmvTaf(idtaf) { pageTaf.rmvTaf(idtaf) }

    // --- The menu ---

    function cliqueMenu(index) {
        const libelle = Enseignant.entreesMenu[index]
        if (libelle === "." || (libelle === "Bulletin" && !zone.bulletinActif()))
            return
        const attente = zone.coquille.attente
        attente.running = true
        menuVertical.currentIndex = index
        if (libelle === "Programme")
            appEnseignantProgramme()
        if (bodypage.currentIndex === index)
            attente.running = false
        bodypage.currentIndex = index
        if (libelle === "Bulletin" && pageBulletin) {
            pageBulletin.model_eleves.clear()
            pageBulletin.bullSelected.setValues(Enseignant.bulletinVide(), "CLASSE  |  NBRE")
        }
        appEnseignantClasses()
    }

    color: Qt.rgba(oColor.r, oColor.g, oColor.b, SessionCourante.flouBG)
    clip: true

    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

    onPageBulletinChanged: {
        if (pageBulletin)
            pageBulletin.lstClasses = zone.copieClasses()
    }

    Component.onCompleted: {
        bodypage.contentItem.highlightMoveDuration = 0
        modelNotes.clear()
        initPointage()
        appEnseignantClasses()
        chargeurBulletin.setSource("PageBulletin.qml", { "lstClasses": zone.copieClasses() })
        pageProgramme.vueEDT()
    }

    AppEnseignantZone {
        id: zone
        objectName: "zone"
        largeur: rootrect.width
        maxWidthLineEdit: rootrect.maxWidthLineEdit
        duration: rootrect.duration
        sousPage: pStack.currentIndex
        // The period tabs are this frame's: it writes what they show into the area and does
        // what the area asks of them.
        ongletsPeriodes: rectMenuHorizontal.menuHorizBas.model
        rangPeriode: rectMenuHorizontal.menuHorizBas.currentIndex
        cycleOnglets: rectMenuHorizontal.menuHorizBas.cycle
        onOngletsDemandes: (onglets) => {
            rectMenuHorizontal.menuHorizBas.model = onglets
            rectMenuHorizontal.menuHorizBas.currentIndex = 0
        }
        onCycleOngletsDemande: (cycle) => { rectMenuHorizontal.menuHorizBas.cycle = cycle }
        onRangPeriodeDemande: (rang) => { rectMenuHorizontal.menuHorizBas.currentIndex = rang }
        onLstClassesChanged: {
            if (rootrect.pageBulletin)
                rootrect.pageBulletin.lstClasses = zone.copieClasses()
        }
        onAbandonADemander: (suite) => confirmer_abandon.demander(suite)
        onSuppressionADemander: (suite, valeur) => confirmer_suppression.demander(suite, valeur)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: titlePage
            objectName: "titlePage"

            Layout.fillWidth: true
            text: "ESPACE ENSEIGNANT"
            color: "orange"
            padding: 3
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { pixelSize: 16; weight: Font.DemiBold }
            background: Rectangle { color: "#434242" }
        }

        AppEnseignantMenu {
            id: menuRect
            zone: zone
            onEntreeCliquee: (index) => rootrect.cliqueMenu(index)
        }

        SwipeView {
            id: bodypage
            objectName: "bodypage"

            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            clip: true
            onCurrentIndexChanged: zone.coquille.attente.running = false

            // 0: the teacher's timetable
            AppEnseignantProgramme {
                id: pageProgramme
                zone: zone
                opacity: bodypage.currentIndex === 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }
            }

            // 1: the pupils: roll call, marks sheet, homework
            Item {
                id: pageEleves
                opacity: bodypage.currentIndex === 1 ? 1 : 0

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Rectangle {
                        Layout.preferredWidth: 250
                        Layout.preferredHeight: 40
                        Layout.topMargin: 6
                        Layout.alignment: Qt.AlignHCenter
                        radius: 10
                        color: "white"

                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Repeater {
                                model: ["POINTAGE", "NOTE", "T.A.F"]
                                RadioButton {
                                    id: radio
                                    required property int index
                                    required property string modelData
                                    objectName: "radio_" + modelData
                                    text: modelData
                                    font.pixelSize: 12
                                    checked: radio.index === 0
                                    autoExclusive: true
                                    onClicked: {
                                        pStack.currentIndex = radio.index
                                        if (radio.index === 2)
                                            rootrect.appEnseignantsTaf()
                                    }
                                }
                            }
                        }
                    }

                    StackLayout {
                        id: pStack
                        objectName: "pStack"

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        currentIndex: 0

                        AppEnseignantAppel {
                            id: pagepointage
                            zone: zone
                        }
                        AppEnseignantNotes {
                            id: pagenotes
                            zone: zone
                        }
                        AppEnseignantTaf {
                            id: pageTaf
                            zone: zone
                        }
                    }

                    BarrePeriodes {
                        id: rectMenuHorizontal
                        objectName: "rectMenuHorizontal"

                        Layout.fillWidth: true
                        couleurCourante: rootrect.oColor
                        largeurOnglet: 150
                        largeurTexte: 185
                        taillePolice: 13
                        visible: pStack.currentIndex === 1 && zone.classeReleve() !== null
                        onPeriodeChoisie: rootrect.lstNotes()
                    }
                }
            }

            // 2: report cards
            Item {
                id: pageBulletins
                opacity: bodypage.currentIndex === 2 ? 1 : 0
                clip: true
                ChargeurPage {
                    id: chargeurBulletin
                    objectName: "chargeurBulletin"
                    anchors.fill: parent
                    dossierPages: SessionCourante.dossierPages
                }
            }
        }
    }

    // --- The edit drawer: the mark form (page 1) and the homework form (page 2) ---

    AppEnseignantTiroir {
        id: drawer
        zone: zone
        surface: rootrect

        AppEnseignantFormNote {
            id: formulaireNote
            zone: zone
            boutonAppliquer: drawer.btnDrawerApply
            duration: drawer.stackpages.duration
            labelcolor: drawer.stackpages.labelcolor
        }
        AppEnseignantFormTaf {
            id: formulaireTaf
            zone: zone
            boutonAppliquer: drawer.btnDrawerApply
            duration: drawer.stackpages.duration
        }
    }

    Confirmation {
        id: confirmer_abandon
        objectName: "confirmer_abandon"
        text: "Abandonner les notes non enregistrées ?"
    }

    Confirmation {
        id: confirmer_suppression
        objectName: "confirmer_suppression"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer la ligne sélectionnée?"
    }
}

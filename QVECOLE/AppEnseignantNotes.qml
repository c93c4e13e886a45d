import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/impression.js" as Impression
import "js/saisie.js" as Saisie
import "js/valeurs.js" as Valeurs

// The class marks sheet: the class and subject searched, the pupils' marks of the period
// chosen in the work area's period bar, the class average and the printed booklet. Its rows
// (DelegateNote) open the mark drawer through the ids the teacher work area keeps for them.
MyScrollView {
    id: pagenotes

    required property AppEnseignantZone zone

    property alias classe2: classe2
    property alias matiere2: matiere2
    property alias btnRechNote: btnRechNote
    property alias btnImprimer: btnImprimer
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias moyGle: moyGle

    function choixClasse2() {
        const zone = pagenotes.zone
        const ligne = zone.classeDe(classe2)
        if (!ligne)
            return
        zone.appEnseignantMatieres()
        if (Enseignant.cycleAMois(ligne.cycle))
            zone.remplirChoix(matiere2, [{ "id": "", "matiere": "" }], "matiere", "id")
        zone.changerPeriodes(Enseignant.ongletsPour(ligne.cycle, zone.cyclePeriodes(), zone.periodeAnnee()))
    }

    function lstNotes() {
        const ligne = pagenotes.zone.classeDe(classe2)
        if (!ligne)
            return
        pagenotes.zone.echange.envoyer({
            "endpoint": "notesEleves", "cle": "notes",
            "champs": Enseignant.champsNotes({ "classe": ligne, "periode": pagenotes.zone.periodeCourante(),
                                            "idMatiere": matiere2.visible ? matiere2.currentValue : "",
                                            "decoupage": pagenotes.zone.periodeAnnee() }, pagenotes.zone.contexte()),
            "quandSucces": (e) => pagenotes.notesRecues(e)
        })
    }

    function notesRecues(e) {
        const eleves = Valeurs.listeOuSuite(e.eleves)
        tableNotes.currentIndex = -1
        pagenotes.zone.lignesNotes = eleves
        SessionCourante.addINTO_2({ "model": modelNotes, "datas": eleves })
        moyGle.text = Valeurs.texte(e.moyenne_genele)
        const evaluations = Valeurs.listeOuSuite(e.evaluations).map(v => Valeurs.texte(v))
        pagenotes.zone.releveRecu(eleves, evaluations)
    }

    function noteAppreciation(n, t) {
        return Enseignant.noteAppreciation(n, t)
    }

    function imprimerLivret() {
        const e = pagenotes.zone.ecole()
        const html = Enseignant.pageLivret({
            "ecole": e, "annee": e.annescolaire ? e.annescolaire.id : "", "classe": classe2.currentText,
            "matiere": matiere2.currentText, "periode": pagenotes.zone.periodeCourante(), "eleves": pagenotes.zone.lignesNotes,
            "moyenneGenerale": moyGle.text
        })
        Impression.envoyer(SessionCourante, html, Enseignant.parametresLivret(SessionCourante.defaultEtsLogo))
    }

    objectName: "pagenotes"

    Column {
        id: contentNotes
        width: pagenotes.availableWidth

        GridLayout {
            id: gridRechNote
            x: 5
            width: parent.width - 10
            // Four in a row only where the two fields and both buttons fit side by side: on a
            // page a little wider than 680 pixels, "Imprimer" would reach past the page's edge,
            // cut off and under its scroll bar, out of reach of a click. Two columns then.
            columns: pagenotes.width < 680 ? 1
                     : (width >= 2 * classe2.largeur + 35 + btnImprimer.implicitWidth
                                 + 3 * columnSpacing ? 4 : 2)
            rowSpacing: 3

            MyField_v2 {
                id: classe2
                objectName: "classe2"
                property real largeur: Math.min(pagenotes.zone.maxWidthLineEdit, pagenotes.zone.largeur - 10)
                Layout.topMargin: 6
                Layout.preferredWidth: largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Behavior on largeur { NumberAnimation { duration: pagenotes.zone.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                onInputready: pagenotes.zone.remplirClasses(classe2)
                function myfct() {
                    pagenotes.choixClasse2()
                }
            }
            MyField_v2 {
                id: matiere2
                objectName: "matiere2"
                Layout.topMargin: 6
                Layout.preferredWidth: classe2.largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                visible: {
                    const l = pagenotes.zone.classeDe(classe2)
                    return l !== null && !Enseignant.cycleAMois(l.cycle)
                }
                resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = false
                    input.textRole = "matiere"
                    input.valueRole = "id"
                }
            }
            MyBtn_2 {
                id: btnRechNote
                objectName: "btnRechNote"
                Layout.topMargin: gridRechNote.columns > 1 ? 4 + 18 : 4
                Layout.preferredWidth: gridRechNote.columns > 1 ? 35 : classe2.Layout.preferredWidth * 0.95
                ico: "\uf002"
                text: ""
                onClicked: {
                    if (Valeurs.texte(classe2.currentValue) !== "")
                        pagenotes.lstNotes()
                }
            }
            MyBtn_2 {
                id: btnImprimer
                objectName: "btnImprimer"
                Layout.topMargin: 6 + 18
                visible: pagenotes.zone.coquille.serveur.platforme() === "ORDINATEUR" && modelNotes.count > 0
                onClicked: pagenotes.imprimerLivret()
            }
        }

        Label {
            width: parent.width
            height: 40
            visible: tableNotes.width < 800
            text: "LISTE DE CLASSE"
            color: "white"
            font { pixelSize: 13; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            background: Rectangle { color: tableNotes.headercolor }
        }

        // Its rows reach the mark drawer's ids through the work area that holds this sheet.
        MyTable {
            id: tableNotes
            objectName: "tableNotes"

            property int idxDecoupageSelect: -1
            property int idxNoteSelect: -1

            x: 5
            width: parent.width - 10
            height: contentHeight
            interactive: false
            reuseItems: false
            model: ListModel { id: modelNotes }
            headercolor: "#23a8f2"
            widthMaxOneColumn: 800
            diviseHeaderBy: 100
            widthMax: width - 2 - largeurBarre
            currentIndex: -1
            arrayWidth: [0.20 * widthMax, 0.74 * widthMax, 0.06 * widthMax]
            headermodel: ListModel {
                ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                ListElement { colonne: "NOTES"; percent: 74 }
                ListElement { colonne: "MOYENNES"; percent: 6 }
            }
            delegate: DelegateNote {}
        }
        Rectangle {
            x: 5
            width: tableNotes.width
            height: tableNotes.width < 800 ? 60 : 30
            color: tableNotes.headercolor
            Grid {
                anchors.fill: parent
                columns: tableNotes.width < 800 ? 1 : 2
                Label {
                    width: tableNotes.width < 800 ? parent.width : parent.width - tableNotes.arrayWidth[2]
                    height: tableNotes.width < 800 ? 30 : parent.height
                    text: "MOYENNE GENERALE"
                    color: "white"
                    padding: 6
                    verticalAlignment: Text.AlignVCenter
                    font { pixelSize: 12; weight: Font.DemiBold }
                }
                Label {
                    id: moyGle
                    objectName: "moyGle"
                    width: tableNotes.width < 800 ? parent.width : tableNotes.arrayWidth[2]
                    height: 30
                    text: "0.00"
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font { family: pagenotes.zone.coquille.police.name; pixelSize: 13; weight: Font.DemiBold }
                }
            }
        }

        Connections {
            target: classe2.input
            ignoreUnknownSignals: true
            function onActivated(index) { classe2.myfct() }
        }
        Connections {
            target: pagenotes.zone
            function onLstClassesChanged() { pagenotes.zone.remplirClasses(classe2) }
            function onNotesARecharger() { pagenotes.lstNotes() }
            function onLigneReleveChoisie(rang) { tableNotes.currentIndex = rang }
            function onNoteReleveChoisie(note) { tableNotes.idxNoteSelect = note }
            // The subject is known by its id: two subjects may share a name.
            function onMatiereReleveChoisie(id) {
                const rang = Saisie.rangDuChoix(matiere2.getSuggestion(), "id", id)
                if (rang >= 0)
                    matiere2.currentIndex = rang
            }
            function onMatieresRecues(sousPage, liste, cycle) {
                if (sousPage === 1 && cycle !== "" && !Enseignant.cycleAMois(cycle))
                    pagenotes.zone.remplirMatieres(matiere2, liste)
            }
        }
        // The mark form reads the class and the position on the sheet through the work area.
        Binding { target: pagenotes.zone; property: "indexClasseReleve"; value: classe2.currentIndex }
        Binding { target: pagenotes.zone; property: "rangReleve"; value: tableNotes.currentIndex }
        Binding { target: pagenotes.zone; property: "blocReleve"; value: tableNotes.idxDecoupageSelect }
        Binding { target: pagenotes.zone; property: "noteReleve"; value: tableNotes.idxNoteSelect }
    }
}

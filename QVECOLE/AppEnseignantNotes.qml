// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The class marks sheet: the class and subject searched, the pupils' marks of the period
// chosen in the work area's period bar, the class average and the printed booklet. Its rows
// (DelegateNote) open the mark drawer of `cadre`, the teacher work area that shows the sheet.
MyScrollView {
    id: pagenotes

    required property var cadre

    property alias classe2: classe2
    property alias matiere2: matiere2
    property alias btnRechNote: btnRechNote
    property alias btnImprimer: btnImprimer
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias moyGle: moyGle

    function choixClasse2() {
        const ligne = cadre.classeDe(classe2)
        if (!ligne)
            return
        cadre.appEnseignantMatieres()
        if (Enseignant.cycleAMois(ligne.cycle))
            cadre.remplirChoix(matiere2, [{ "id": "", "matiere": "" }], "matiere", "id")
        const bar = cadre.menuHorizBas
        const etape = Enseignant.ongletsPour(ligne.cycle, bar.cycle, cadre.periodeAnnee())
        if (etape.changer) {
            bar.model = etape.onglets
            bar.currentIndex = 0
            cadre.remplirChoix(cadre.fieldPeriode, etape.periodes, "option", "option")
        }
        bar.cycle = etape.cycle
    }

    function periodeCourante() {
        const l = Valeurs.listeOuSuite(cadre.menuHorizBas.model)
        return Valeurs.texte(l[cadre.menuHorizBas.currentIndex])
    }

    function lstNotes() {
        const ligne = cadre.classeDe(classe2)
        if (!ligne)
            return
        cadre.echange.envoyer({
            "endpoint": "notesEleves", "cle": "notes",
            "champs": Enseignant.champsNotes({ "classe": ligne, "periode": periodeCourante(),
                                            "idMatiere": matiere2.visible ? matiere2.currentValue : "",
                                            "decoupage": cadre.periodeAnnee() }, cadre.contexte()),
            "quandSucces": (e) => pagenotes.notesRecues(e)
        })
    }

    function notesRecues(e) {
        const eleves = Valeurs.listeOuSuite(e.eleves)
        tableNotes.currentIndex = -1
        cadre.lignesNotes = eleves
        ui_index.addINTO_2({ "model": modelNotes, "datas": JSON.parse(JSON.stringify(eleves)) })
        moyGle.text = Valeurs.texte(e.moyenne_genele)
        const evaluations = Valeurs.listeOuSuite(e.evaluations).map(v => Valeurs.texte(v))
        cadre.remplirChoix(cadre.fieldLibelle, evaluations.length > 0 ? evaluations : [""], "option", "option")
        const choix = Enseignant.choixEleves(eleves)
        const eleve = cadre.fieldNomEleve
        // The mark form keeps the pupil it shows while he is still on the sheet (the sheet
        // comes again after a save whose outcome is unknown, the marks typed still there).
        const courant = cadre.drawer.opened ? cadre.eleveNote() : null
        eleve.suggestions = choix
        cadre.remplirChoix(eleve, choix, "nomeleve", "eleve")
        const rang = courant ? choix.findIndex(c => c.eleve === courant.eleve) : -1
        eleve.currentIndex = Math.max(0, rang)
    }

    function noteAppreciation(n, t) {
        return Enseignant.noteAppreciation(n, t)
    }

    function imprimerLivret() {
        const e = cadre.ecole()
        const html = Enseignant.pageLivret({
            "ecole": e, "annee": e.annescolaire ? e.annescolaire.id : "", "classe": classe2.currentText,
            "matiere": matiere2.currentText, "periode": periodeCourante(), "eleves": cadre.lignesNotes,
            "moyenneGenerale": moyGle.text
        })
        Impression.envoyer(ui_index, html, Enseignant.parametresLivret(ui_index.defaultEtsLogo))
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
                property real largeur: Math.min(pagenotes.cadre.maxWidthLineEdit, pagenotes.cadre.width - 10)
                Layout.topMargin: 6
                Layout.preferredWidth: largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Behavior on largeur { NumberAnimation { duration: pagenotes.cadre.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                onInputready: pagenotes.cadre.remplirChoix(classe2, pagenotes.cadre.lignesClasses(), "classe", "id")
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
                    const l = pagenotes.cadre.classeDe(classe2)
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
                visible: backend.platforme() === "ORDINATEUR" && modelNotes.count > 0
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
            widthMax: width - 2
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
                    font { family: webfont.name; pixelSize: 13; weight: Font.DemiBold }
                }
            }
        }

        Connections {
            target: classe2.input
            ignoreUnknownSignals: true
            function onActivated(index) { classe2.myfct() }
        }
    }
}

import QtQuick
import QVECOLE

// The teacher's marks sheet (its mark rows in a table as tall as its content, scrolled by the
// page) and a bare sheet of the same rows (one Text per mark), one shown at a time, driven by
// bench_notes.cpp.
Item {
    id: scene

    property var eleves: []

    // Pupils with `notes` marks each, in two period blocks.
    function preparer(nombre, notes) {
        const l = []
        for (let i = 0; i < nombre; ++i) {
            const blocs = [[], []]
            for (let j = 0; j < notes; ++j)
                blocs[j % 2].push({ "date": "03/11/2025", "libelle": "DEVOIR", "abvt": "D" + j, "note": String((i + j) % 20),
                                    "noteSur": "20", "coef": "1.00", "nom_matiere": "Mathématiques", "idmatiere": "M1",
                                    "idnotes": "N" + i + "-" + j, "periode": "1er TRIMESTRE", "fcopies": [] })
            l.push({ "idEleve": "E" + i, "nom": "ELEVE " + i + "<br><small>M-" + i + "</small>", "idclasse": "C1",
                     "bulletin": i % 10 === 0, "moyenne": String(10 + i % 10),
                     "notes": [{ "decoupage": "N1", "notation": blocs[0] }, { "decoupage": "N2", "notation": blocs[1] }] })
        }
        scene.eleves = l
        return l.length
    }
    function montrer(laFeuille) {
        pageTable.visible = laFeuille
        pageNue.visible = !laFeuille
    }
    function chargerTable() {
        modelNotes.clear()
        modelNotes.append(JSON.parse(JSON.stringify(scene.eleves)))
    }
    function chargerNue() {
        modeleNu.clear()
        modeleNu.append(JSON.parse(JSON.stringify(scene.eleves)))
    }
    function vider() {
        modelNotes.clear()
        modeleNu.clear()
    }
    function haut() {
        pageTable.contentY = 0
        pageNue.contentY = 0
    }
    function defiler(page) {
        page.contentY = Math.min(page.contentY + page.height, Math.max(0, page.contentHeight - page.height))
    }
    function defilerTable() {
        defiler(pageTable)
    }
    function defilerNue() {
        defiler(pageNue)
    }
    function hauteurs() {
        return [pageTable.contentHeight, pageNue.contentHeight]
    }

    width: 1300
    height: 700

    // The ids a mark row reads in its host.
    QtObject { id: drawer; function ouvreDrawer(i) {} }
    QtObject { id: formnotes; property bool valueInTable: false }
    QtObject { id: fieldNomEleve; property int currentIndex: 0; property var suggestions: [] }
    QtObject { id: idCls; property string text: "" }
    QtObject { id: fieldPeriode; property int currentIndex: 0; function find(t) { return 0 } }
    QtObject { id: idMtre; property int currentIndex: 0; function find(t) { return 0 } }
    QtObject { id: matiere2; property string currentText: "" }
    QtObject { id: menuHorizBas; property var model: []; property int currentIndex: 0 }

    Flickable {
        id: pageTable

        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: tableNotes.height

        MyTable {
            id: tableNotes

            property int idxDecoupageSelect: -1
            property int idxNoteSelect: -1

            width: pageTable.width
            height: contentHeight
            interactive: false
            reuseItems: false
            model: ListModel { id: modelNotes }
            headercolor: "#23a8f2"
            widthMaxOneColumn: 800
            diviseHeaderBy: 100
            widthMax: width - 2
            arrayWidth: [0.20 * widthMax, 0.74 * widthMax, 0.06 * widthMax]
            headermodel: ListModel {
                ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                ListElement { colonne: "NOTES"; percent: 74 }
                ListElement { colonne: "MOYENNES"; percent: 6 }
            }
            delegate: DelegateNote {}
        }
    }

    Flickable {
        id: pageNue

        anchors.fill: parent
        visible: false
        clip: true
        contentWidth: width
        contentHeight: nue.height

        ListView {
            id: nue

            width: pageNue.width
            height: contentHeight
            interactive: false
            model: ListModel { id: modeleNu }
            delegate: Row {
                id: rangee

                required property var model

                width: nue.width
                spacing: 1

                Text { width: 0.2 * nue.width; text: rangee.model.nom; textFormat: Text.RichText; wrapMode: Text.Wrap }
                Column {
                    width: 0.74 * nue.width
                    Repeater {
                        model: rangee.model.notes
                        Flow {
                            required property var model
                            width: parent.width
                            Repeater {
                                model: parent.model.notation
                                Text {
                                    required property var model
                                    width: 86
                                    height: 60
                                    text: model.note + " / " + model.noteSur
                                }
                            }
                        }
                    }
                }
                Text { width: 0.06 * nue.width; text: rangee.model.moyenne }
            }
        }
    }
}

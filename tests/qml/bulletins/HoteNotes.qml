import QtQuick
import QtQuick.Controls
import QVECOLE

// Stands in for the teacher's class marks sheet around its mark rows: it declares the ids that
// an editable row writes into (the table, the drawer and the mark form) and records, in order,
// every write and call they receive.
Item {
    id: hoteNotes

    property var journal: []
    property bool lectureSeule: false
    property bool parMatiere: false
    // The teacher's sheet: the table as tall as its rows, the page scrolling it.
    property bool pleineHauteur: false
    property alias feuille: feuille
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias fieldNomEleve: fieldNomEleve

    function noter(entree) {
        journal.push(entree)
    }
    // Values no gesture writes, so that each write shows as a change.
    function reinitialiser() {
        tableNotes.currentIndex = -7
        tableNotes.idxDecoupageSelect = -7
        tableNotes.idxNoteSelect = -7
        fieldNomEleve.currentIndex = -7
        fieldPeriode.currentIndex = -7
        idMtre.currentIndex = -7
        idCls.text = "?"
        formnotes.valueInTable = false
        journal = []
    }

    width: 1200
    height: 700

    ListModel { id: modelNotes }

    Flickable {
        id: feuille

        anchors.fill: parent
        clip: true
        interactive: hoteNotes.pleineHauteur
        contentWidth: width
        contentHeight: tableNotes.height

        MyTable {
            id: tableNotes

            property int idxDecoupageSelect: -1
            property int idxNoteSelect: -1

            width: feuille.width
            height: hoteNotes.pleineHauteur ? tableNotes.contentHeight : feuille.height
            interactive: !hoteNotes.pleineHauteur
            widthMaxOneColumn: 800
            diviseHeaderBy: 100
            widthMax: width - 2
            headercolor: "#23a8f2"
            model: modelNotes
            headermodel: ListModel {
                ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                ListElement { colonne: "NOTES"; percent: 74 }
                ListElement { colonne: "MOYENNES"; percent: 6 }
            }
            delegate: hoteNotes.parMatiere ? ligneMatiere : ligneEleve

            onCurrentIndexChanged: hoteNotes.noter("currentIndex=" + currentIndex)
            onIdxDecoupageSelectChanged: hoteNotes.noter("idxDecoupageSelect=" + idxDecoupageSelect)
            onIdxNoteSelectChanged: hoteNotes.noter("idxNoteSelect=" + idxNoteSelect)
        }
    }

    Component {
        id: ligneEleve
        DelegateNote { readOnly: hoteNotes.lectureSeule }
    }
    Component {
        id: ligneMatiere
        DelegateNote2 {}
    }

    QtObject {
        id: drawer
        // Empties at once: the opener's writes follow.
        function ouvreDrawer(idx, suite) {
            hoteNotes.noter("ouvreDrawer(" + idx + ")")
            suite()
        }
    }
    QtObject {
        id: formnotes
        property bool valueInTable: false
        onValueInTableChanged: hoteNotes.noter("valueInTable=" + valueInTable)
    }
    QtObject {
        id: fieldNomEleve
        property int currentIndex: -1
        property var suggestions: []
        onCurrentIndexChanged: hoteNotes.noter("fieldNomEleve=" + currentIndex)
    }
    QtObject {
        id: idCls
        property string text: ""
        onTextChanged: hoteNotes.noter("idCls=" + text)
    }
    QtObject {
        id: fieldPeriode
        property int currentIndex: -1
        property var entrees: ["", "JANVIER", "FEVRIER", "MARS"]
        function find(t) { return entrees.indexOf(t) }
        onCurrentIndexChanged: hoteNotes.noter("fieldPeriode=" + currentIndex)
    }
    QtObject {
        id: idMtre
        property int currentIndex: -1
        property var entrees: ["", "FRANCAIS", "MATHEMATIQUES"]
        function find(t) { return entrees.indexOf(t) }
        onCurrentIndexChanged: hoteNotes.noter("idMtre=" + currentIndex)
    }
    QtObject {
        id: menuHorizBas
        property var model: ["JANVIER", "FEVRIER", "MARS"]
        property int currentIndex: 1
    }
    QtObject {
        id: matiere2
        property string currentText: "MATHEMATIQUES"
    }
}

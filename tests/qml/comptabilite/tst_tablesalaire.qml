import QtQuick
import QtTest
import QVECOLE

// The salary grid: an edit through the cell editor recomputes its line and the totals and
// marks the line for saving; amounts take digits only; a locked grid takes no edit.
TestCase {
    id: testCase
    name: "TableSalaire"
    when: windowShown
    visible: true
    width: 1200
    height: 600

    Component {
        id: tableComponent
        TableSalaire {
            width: 1150
            height: 500
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function ligne(base, transport, net) {
        return { "nbr_part": "1", "salaire_de_base": base, "sursalaire": "0", "salaire": "0", "autre_indemnite": "0",
                 "gratification": "0", "acoo": "0", "preavis_non_respecte": "0", "categorie": "B1", "saliare_brut": base,
                 "is": "0", "cn": "0", "igr": "0", "cnps": "0", "total_retenue": "0", "transport": transport,
                 "retenue_cmu": "0", "retenue_absence": "0", "prime_assidute": "0", "rembourssement_pret_personel": "0",
                 "salaire_net": net, "idemploye": "E" + base }
    }
    function pied() {
        return ["", "250000", "0", "0", "0", "0", "0", "0", "", "250000", "0", "0", "0", "0", "0", "15000", "0", "0", "0", "0", "265000"]
    }

    function table() {
        const t = createTemporaryObject(tableComponent, testCase)
        t.charger([ligne("150000", "10000", "160000"), ligne("100000", "5000", "105000")],
                  [{ "matricule": "M001", "nom": "KOUAME Awa" }, { "matricule": "M002", "nom": "YAO Koffi" }], pied())
        waitForRendering(t)
        return t
    }

    function editer(t, row, column, touches) {
        const vue = t.grille.table
        tryVerify(() => {
            vue.positionViewAtCell(Qt.point(column, row), TableView.Contain)
            const c = vue.itemAtCell(Qt.point(column, row))
            return c !== null && c.x >= vue.contentX - 1 && c.x + c.width <= vue.contentX + vue.width + 1
        }, 5000, "cell " + row + "," + column + " in view")
        const item = t.grille.table.itemAtCell(Qt.point(column, row))
        mouseDoubleClickSequence(item, 20, 10)
        const editeur = findChild(t.grille, "editeur")
        verify(editeur, "editor open")
        editeur.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of touches)
            keyClick(c)
        keyClick(Qt.Key_Return)
        return editeur
    }

    function test_transportEditedRaisesNetAndTotals() {
        const t = table()
        const spy = createTemporaryObject(spyComponent, testCase, { "target": t, "signalName": "nbrEnrChanged" })
        editer(t, 0, 15, "15000")
        compare(t.getRow(0).transport, "15000")
        compare(t.getRow(0).salaire_net, "165000")
        compare(t.getRow(0).idemploye, "E150000", "the server's other keys stay")
        compare(t.footmodel[15], "20000")
        compare(t.footmodel[20], "270000")
        compare(Object.keys(t.a_enregistrer), ["0"])
        compare(spy.signalArguments[0][0], 1)
        // The same line again stays once in the set.
        editer(t, 0, 1, "160000")
        compare(t.getRow(0).saliare_brut, "160000")
        compare(t.footmodel[9], "260000")
        compare(t.ordreEnr, [0])
        editer(t, 1, 8, "C2")
        compare(t.ordreEnr, [0, 1])
        compare(t.footmodel[9], "260000", "CATEGORIE recomputes nothing")
        t.addOneEnr(-1)
        compare(t.a_enregistrer, {})
        compare(spy.signalArguments[spy.count - 1][0], 0)
    }

    function test_amountsTakeDigitsOnly_data() {
        return [
            { tag: "amount", column: 2, touches: "12a5", valeur: "125" },
            { tag: "NOMBRE DE PART", column: 0, touches: "2.5", valeur: "2.5" },
            { tag: "CATEGORIE", column: 8, touches: "A1", valeur: "A1" }
        ]
    }
    function test_amountsTakeDigitsOnly(d) {
        const t = table()
        editer(t, 1, d.column, d.touches)
        compare(t.grille.model.data(t.grille.model.index(1, d.column), "display"), d.valeur)
    }

    function test_aLockedGridTakesNoEdit() {
        const t = table()
        t.verrouille = true
        mouseDoubleClickSequence(t.grille.table.itemAtCell(Qt.point(2, 0)), 20, 10)
        verify(!findChild(t.grille, "editeur"))
        compare(t.ordreEnr, [])
    }

    function test_clearingAndLoading() {
        const t = table()
        compare(t.rowCount(), 2)
        compare(t.columnCount(), 21)
        compare(t.leftmodel.length, 2)
        t.clearModel()
        compare(t.rowCount(), 0)
        compare(t.leftmodel, [])
        compare(t.footmodel, [""].concat(Array(20).fill("0")))
        compare(t.getRow(0), undefined)
    }

    function test_filterFieldsSayWhatToLookFor() {
        const t = table()
        const spy = createTemporaryObject(spyComponent, testCase, { "target": t, "signalName": "filtre" })
        mouseClick(findChild(t, "champNom"))
        keyClick("a")
        keyClick("w")
        compare(spy.signalArguments[1][0], [{ "nom": "AW" }])
        mouseClick(findChild(t, "champMatricule"))
        keyClick("m")
        compare(spy.signalArguments[2][0], [{ "matricule": "M" }, { "nom": "AW" }])
        compare(t.nom, "aw")
    }
}

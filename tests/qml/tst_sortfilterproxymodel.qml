import QtQuick
import QtTest
import QVECOLE
import TABLEAU 1.0 as Tableau

Item {
    id: root
    width: 400
    height: 600

    function cells(texts) {
        return JSON.stringify(texts.map(t => ({ "colonne": t, "alignment": "left", "columnSpan": 1 })))
    }

    function shownIds(proxy) {
        const ids = []
        for (let i = 0; i < proxy.count; ++i)
            ids.push(proxy.get(i).id)
        return ids
    }

    ListModel { id: pupils }

    // A table's proxy: the role is named, and declared before its source.
    SortFilterProxyModel {
        id: table
        sortRole: "colonnes"
        filterString: ""
        source: pupils
    }

    // Rows whose first role is not the cells, as the server's sorted keys make them.
    ListModel { id: records }
    SortFilterProxyModel { id: unnamed; source: records }
    Tableau.SortFilterProxyModel { id: named; source: records; sortRole: "colonnes" }

    ListView {
        id: view
        width: 400
        height: 600
        model: table
        delegate: Text {
            required property var model
            text: model.id
        }
    }

    SignalSpy { id: counted; target: table; signalName: "countChanged" }

    TestCase {
        name: "SortFilterProxyModelOverAListModel"
        when: windowShown

        function init() {
            pupils.clear()
            pupils.append({ "colonnes": cells(["KOUASSI Jean", "12 500"]), "id": "a", "rang": 3 })
            pupils.append({ "colonnes": cells(["YAO Awa", "9 000"]), "id": "b", "rang": 1 })
            pupils.append({ "colonnes": cells(["KONE Ali", "-3"]), "id": "c", "rang": 2 })
            table.filterString = ""
            table.sort(-1)
            counted.clear()
        }

        function cleanupTestCase() {
            counted.target = null // the list goes before the proxy at exit
        }

        function test_rolesAreNumberedInTheOrderRowsDefineThem() {
            records.clear()
            records.append({ "annee": "2024", "colonnes": cells(["b", "x"]), "id": "1" })
            records.append({ "annee": "2023", "colonnes": cells(["a", "y"]), "id": "2" })
            unnamed.filterString = "2023"      // role 0 is "annee"
            compare(shownIds(unnamed), ["2"])
            named.filterString = "2023"        // the named role holds the cells
            compare(shownIds(named), [])
            named.filterString = "y"
            compare(shownIds(named), ["2"])
            named.makeSort(0, Qt.AscendingOrder)
            named.filterString = ""
            compare(shownIds(named), ["2", "1"])
            compare(named.sourceModel, records)
        }

        function test_getGivesEveryRoleAsText() {
            table.makeSort(0, Qt.AscendingOrder)
            const row = table.get(0)
            compare(row.id, "c")
            compare(row.rang, "2")
            compare(typeof row.rang, "string")
            compare(row.colonnes, cells(["KONE Ali", "-3"]))
            compare(Object.keys(table.get(table.count)).length, 0)
            compare(Object.keys(table.get(-1)).length, 0)
        }

        function test_filterAndSortRules_data() {
            return [
                { tag: "word", filter: "kou", column: -1, order: Qt.AscendingOrder, ids: ["a"] },
                { tag: "any word", filter: "jean awa", column: -1, order: Qt.AscendingOrder, ids: ["a", "b"] },
                { tag: "amount above", filter: ">10000", column: -1, order: Qt.AscendingOrder, ids: ["a"] },
                { tag: "amount below", filter: "<0", column: -1, order: Qt.AscendingOrder, ids: ["c"] },
                { tag: "blanks", filter: "   ", column: -1, order: Qt.AscendingOrder, ids: ["a", "b", "c"] },
                { tag: "parenthesis", filter: "(", column: -1, order: Qt.AscendingOrder, ids: [] },
                { tag: "bracket", filter: "[", column: -1, order: Qt.AscendingOrder, ids: [] },
                { tag: "star", filter: "*", column: -1, order: Qt.AscendingOrder, ids: [] },
                { tag: "names", filter: "", column: 0, order: Qt.AscendingOrder, ids: ["c", "a", "b"] },
                { tag: "amounts", filter: "", column: 1, order: Qt.AscendingOrder, ids: ["c", "b", "a"] },
                { tag: "amounts, descending", filter: "", column: 1, order: Qt.DescendingOrder, ids: ["a", "b", "c"] },
                { tag: "filtered and sorted", filter: "k", column: 1, order: Qt.DescendingOrder, ids: ["a", "c"] }
            ]
        }
        function test_filterAndSortRules(data) {
            table.filterString = data.filter
            if (data.column >= 0)
                table.makeSort(data.column, data.order)
            compare(shownIds(table), data.ids)
        }

        function test_sortOrderIsMakeSorts() {
            table.makeSort(1, Qt.DescendingOrder)
            table.sortOrder = Qt.AscendingOrder
            compare(table.sortOrder, Qt.DescendingOrder)
            compare(shownIds(table), ["a", "b", "c"])
            table.makeSort(1, Qt.AscendingOrder)
            compare(shownIds(table), ["c", "b", "a"])
        }

        function test_idxFromArrayStringGivesSourceRows() {
            table.makeSort(0, Qt.AscendingOrder)
            table.filterString = "awa"
            compare(table.idxFromArrayString("c", "id"), 2)
            compare(table.idxFromArrayString("b", "id"), 1)
            compare(table.idxFromArrayString("z", "id"), 0)
            compare(table.idxFromArrayString("", "id"), 0)
            compare(table.idxFromArrayString("c"), 0)
            compare(table.sourceRow(0), 1)
            compare(table.proxyRow(1), 0)
            compare(table.proxyRow(0), -1)
        }

        function test_countFollowsTheList() {
            pupils.append({ "colonnes": cells(["DIALLO Fatou", "1"]), "id": "d", "rang": 4 })
            compare(counted.count, 1)
            compare(table.count, 4)
            table.filterString = "fatou"
            compare(counted.count, 2)
            compare(table.count, 1)
            table.filterString = ""
            pupils.remove(0, 2)
            compare(table.count, 2)
            pupils.clear()
            compare(table.count, 0)
            compare(counted.count, 5)
        }

        function test_viewsShowTheRowsAsTheyCome() {
            pupils.clear()
            compare(view.count, 0)
            pupils.append({ "colonnes": cells(["b", "1"]), "id": "x", "rang": 1 })
            pupils.append({ "colonnes": cells(["a", "2"]), "id": "y", "rang": 2 })
            table.makeSort(0, Qt.AscendingOrder)
            view.forceLayout()
            compare(view.count, 2)
            compare(view.itemAtIndex(0).text, "y")
            compare(view.itemAtIndex(1).text, "x")
            pupils.setProperty(1, "colonnes", cells(["c", "2"]))
            view.forceLayout()
            compare(view.itemAtIndex(0).text, "x")
        }

        function test_declaredInAnyOrder() {
            const proxy = Qt.createQmlObject(
                'import QVECOLE; SortFilterProxyModel { filterString: "awa"; sortRole: "colonnes"; source: pupils }',
                root, "inline")
            compare(shownIds(proxy), ["b"])
            proxy.destroy()
        }

        function test_tableauTypeReceivesParserStatus() {
            const proxy = Qt.createQmlObject(
                'import TABLEAU 1.0; SortFilterProxyModel { sortRole: "colonnes"; filterString: "kone"; source: pupils }',
                root, "inline")
            compare(shownIds(proxy), ["c"])
            compare(proxy.source, pupils)
            proxy.destroy()
        }
    }
}

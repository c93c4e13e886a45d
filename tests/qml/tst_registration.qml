import QtQuick
import QtTest
import QVECOLE

TestCase {
    name: "Registration"

    function createFrom(source) {
        try {
            const object = Qt.createQmlObject(source, this, "inline")
            object.destroy()
            return true
        } catch (e) {
            return false
        }
    }

    function test_backendOnlyThroughApp() {
        verify(createFrom("import APP 1.0; Backend {}"))
        verify(!createFrom("import QVECOLE; Backend {}"))
    }

    function test_listModelInBothModules() {
        verify(createFrom("import TABLEAU 1.0; SortFilterProxyModel {}"))
        verify(createFrom("import QVECOLE; SortFilterProxyModel {}"))
        compare(SortFilterProxyModel.RegExp, 0)
        compare(SortFilterProxyModel.Wildcard, 1)
        compare(SortFilterProxyModel.FixedString, 2)
    }

    function test_fieldIsOneSingleton() {
        verify(Field !== null && typeof Field === "object")
        verify(!createFrom("import QVECOLE; Field {}"))
    }

    function test_itemModelBaseIsNotCreatable() {
        verify(!createFrom("import QVECOLE; QAbstractItemModel {}"))
    }
}

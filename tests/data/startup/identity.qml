import QtQuick
import APP 1.0
import TABLEAU 1.0 as T
import QVECOLE as Q

// Exits 0 when the program's identity and registrations are what the documents expect.
QtObject {
    property Backend backend: Backend {}
    property T.SortFilterProxyModel tableau: T.SortFilterProxyModel {}
    property Q.SortFilterProxyModel module: Q.SortFilterProxyModel {}

    Component.onCompleted: {
        const ok = Qt.application.name === "Quorvin"
            && Qt.application.organization === "BRELMONDIA"
            && Qt.application.version === "6.0.1000"
            && Q.SortFilterProxyModel.RegExp === 0
            && Q.SortFilterProxyModel.Wildcard === 1
            && Q.SortFilterProxyModel.FixedString === 2
            && typeof Q.Field === "object"
        Qt.callLater(() => Qt.exit(ok ? 0 : 3))
    }
}

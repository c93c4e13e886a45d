import QtQuick
import QtTest
import QVECOLE

// Opening an entry of the growing documents box: only a copy already in the local documents
// folder is opened (the box never downloads), the folder is made when missing, and the busy
// indicator is on only while the opening runs.
TestCase {
    id: testCase
    name: "MyFilesBox_2Opening"
    when: windowShown
    visible: true
    width: 400
    height: 400

    readonly property string pdf: "%PDF-1.4\nreleve\n%%EOF\n"

    Component {
        id: boxComponent
        MyFilesBox_2 {
            width: 300
        }
    }

    function parentFolder(path) {
        return path.substring(0, path.lastIndexOf("/"))
    }

    function init() {
        desktop.clear()
        fakeServer.reset()
        testHost.reset()
    }

    // The box's twin in Backend fetches a server document into the shared folder and opens it.
    function fetchedByTheBackend(route) {
        fakeServer.setReplyText(route, pdf, { "contentType": "application/pdf" })
        backend.ouvreCeFichier_v2(fakeServer.baseAddress + "/" + route, "DOCUMENTS", "", "QUORVIN_MEDIAS")
        tryVerify(() => desktop.opened.length > 0 || testHost.errMessages.length > 0)
        compare(testHost.errMessages, [])
        compare(desktop.opened.length, 1)
        const copy = desktop.opened[0]
        desktop.clear()
        return copy
    }

    function test_openingAnEntry_data() {
        return [
            { tag: "server entry fetched earlier: its copy is opened", route: "uploads/releve.pdf",
              fetched: true, supprimer: false },
            { tag: "server entry never fetched: nothing opened, the folder is made",
              route: "uploads/jamais-telecharge.pdf", fetched: false, supprimer: false },
            { tag: "chosen entry: only a copy of that name would be opened", name: "file:///nonexistent/a.pdf",
              fetched: false, supprimer: false },
            { tag: "marked entry: nothing is done", route: "uploads/supprime.pdf", fetched: false, supprimer: true }
        ]
    }
    function test_openingAnEntry(data) {
        const name = data.route ? fakeServer.baseAddress + "/" + data.route : data.name
        const copy = desktop.documentCopy(name, "DOCUMENTS", "QUORVIN_MEDIAS")
        verify(copy !== "")
        // The documents folder; each copy sits in a sub-folder named after its address.
        const folder = parentFolder(parentFolder(copy))
        verify(desktop.removeFolder(folder))
        if (data.fetched)
            compare(fetchedByTheBackend(data.route), copy)
        const requestsBefore = fakeServer.requestCount

        const box = createTemporaryObject(boxComponent, testCase)
        box.modelViewFiles.append({ "filename": name, "supprimer": data.supprimer })
        const busy = []
        const record = () => busy.push(en_attente.running)
        en_attente.runningChanged.connect(record)
        box.openAt(0)
        en_attente.runningChanged.disconnect(record)

        compare(box.view.currentIndex, 0)
        compare(desktop.opened, data.fetched ? [copy] : [])
        compare(desktop.isFolder(folder), !data.supprimer)
        compare(busy, data.supprimer ? [] : [true, false])
        compare(fakeServer.requestCount, requestsBefore)
    }
}

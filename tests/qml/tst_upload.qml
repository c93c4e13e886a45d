import QtQuick
import QtTest
import "qrc:/QVECOLE/js/fichiers.js" as Fichiers

// A form's save with pictures and documents, as the school server receives it.
TestCase {
    id: testCase
    name: "Upload"

    ListModel { id: files }

    function init() {
        fakeServer.reset()
        testHost.reset()
        files.clear()
    }

    function post(description) {
        fakeServer.setReplyText("quorvin/enrEleve", '{"action":"enrEleve"}')
        const body = backend.createHttpMultiPart()
        Fichiers.UploadPart(backend, body, description)
        const reply = backend.requeteHTTP_v2("quorvin/enrEleve", body)
        const finished = createTemporaryObject(spy, testCase, { "target": reply, "signalName": "finished" })
        finished.wait(10000)
        backend.deleteNetworkReply(reply)
        return fakeServer.recordedRequests("quorvin/enrEleve")[0].parts
    }

    Component {
        id: spy
        SignalSpy {}
    }

    // A readable local file: a server record that names it must still never be read.
    readonly property string localFile: Qt.resolvedUrl("tst_upload.qml").toString()

    function test_onlyChosenFilesTravelAsFiles() {
        files.append({ "filename": "https://ecole.example/medias/a.pdf", "supprimer": false })
        files.append({ "filename": localFile, "supprimer": false })
        Fichiers.appendChosen(files, [localFile])
        const parts = post({
            "pictures": [{ "name": "photo", "source": "https://ecole.example/photos/p.png" },
                         { "name": "logo", "source": localFile },
                         { "name": "signature", "source": "" }],
            "documents": [{ "name": "docs", "files": files }]
        })
        compare(parts.map(p => p.name), ["photo", "logo", "signature", "xdocs", "docs"])
        compare(parts[0].body, "p.png")
        compare(parts[0].fileName, undefined)
        compare(parts[1].fileName, "tst_upload.qml")
        compare(parts[2].body, "")
        compare(JSON.parse(parts[3].body), [{ "filename": "a.pdf", "supprimer": false },
                                            { "filename": "tst_upload.qml", "supprimer": false }])
        compare(parts.filter(p => p.fileName !== undefined).length, 2)
        verify(parts[4].size > 0)
        compare(testHost.errMessages, [])
    }

    function test_noFilesSendsTwoTextParts() {
        const parts = post({ "documents": [{ "name": "fichiers", "files": files }] })
        compare(parts.map(p => [p.name, p.body, p.fileName]), [["xfichiers", "[]", undefined], ["fichiers", "[]", undefined]])
    }

    // A chosen file removed from the disk before the save is reported, not sent as a success.
    function test_vanishedChosenFileIsReported() {
        Fichiers.appendChosen(files, ["file:///nonexistent/folder/acte.pdf"])
        const parts = post({ "documents": [{ "name": "documents", "files": files }] })
        compare(parts.map(p => p.name), ["xdocuments"])
        compare(testHost.errMessages.length, 1)
    }
}

import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/fichiers.js" as Fichiers

// A form's save with pictures and documents, as the school server receives it.
TestCase {
    id: testCase
    name: "Upload"
    when: windowShown
    visible: true
    width: 400
    height: 400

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
                         { "name": "logo", "source": localFile, "choisi": true },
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

    Component {
        id: pickerComponent

        MyImagePicker {
            width: 200
            height: 200
            text: "PHOTO"
        }
    }

    Component {
        id: fieldComponent

        MyField_v2 {
            property var descriptor: ({ "label": "PHOTO", "type": "imagepicker", "height": 200, "width": 200 })
            property int readyCount: 0

            width: 300
            height: 300
            resultset: set(descriptor)
            onInputready: ++readyCount
        }
    }

    // Pictures as plain-text PPM, so that a recorded part compares byte for byte. The "secret"
    // is a picture too: only a record names it, so it is never shown, and a save still has it
    // as its source.
    readonly property var pictures: ({
        "secret": { "name": "secret.txt", "bytes": "P3\n1 1\n255\n10 20 30\n" },
        "photo": { "name": "photo.ppm", "bytes": "P3\n2 1\n255\n255 0 0 0 0 255\n" }
    })

    // How a picture reaches the picker: a record or a binding writes `source`, the dialog
    // accepts a file (the picker's handler of the dialog's acceptance), or the camera page and
    // the clipboard call choisir().
    function give(holder, picker, step, url) {
        if (step === "record")
            holder.source = url
        else if (step === "dialog")
            picker.accept(url)
        else
            holder.choisir(url)
    }

    function test_aPictureTravelsAsAFileOnlyWhenChosenHere_data() {
        const cases = [
            { tag: "filled from a record", steps: [["record", "secret"]], file: false },
            { tag: "chosen in the dialog", steps: [["dialog", "photo"]], file: true },
            { tag: "from the camera or the clipboard", steps: [["choisir", "photo"]], file: true },
            { tag: "written over after choisir", steps: [["choisir", "photo"], ["record", "secret"]], file: false },
            { tag: "written back to the chosen picture",
              steps: [["choisir", "photo"], ["record", "secret"], ["record", "photo"]], file: false },
            { tag: "chosen after a record", steps: [["record", "secret"], ["dialog", "photo"]], file: true }
        ]
        const rows = []
        for (const holder of ["picker", "field"]) {
            for (const c of cases)
                rows.push({ tag: holder + ": " + c.tag, holder: holder, steps: c.steps, file: c.file, early: false })
        }
        rows.push({ tag: "field: chosen before its picker is loaded", holder: "field",
                    steps: [["choisir", "photo"]], file: true, early: true })
        rows.push({ tag: "field: a record before its picker is loaded", holder: "field",
                    steps: [["record", "secret"]], file: false, early: true })
        rows.push({ tag: "field: written over after choisir, before its picker is loaded", holder: "field",
                    steps: [["choisir", "photo"], ["record", "secret"], ["record", "photo"]], file: false, early: true })
        return rows
    }
    function test_aPictureTravelsAsAFileOnlyWhenChosenHere(data) {
        const urls = {}
        for (const key in pictures) {
            urls[key] = testFiles.write(pictures[key].name, pictures[key].bytes)
            verify(urls[key].startsWith("file:///"), key)
        }
        let holder
        if (data.holder === "picker") {
            holder = createTemporaryObject(pickerComponent, testCase)
        } else {
            holder = createTemporaryObject(fieldComponent, testCase,
                                           data.early ? { "descriptor": { "label": "PHOTO", "type": "" } } : {})
            if (!data.early)
                tryCompare(holder, "readyCount", 1)
        }
        verify(holder)
        for (const step of data.steps) {
            verify(!data.early || step[0] !== "dialog", "no dialog before the picker exists")
            give(holder, data.holder === "picker" ? holder : holder.input, step[0], urls[step[1]])
        }
        if (data.early) {
            compare(holder.input, null)
            holder.descriptor = { "label": "PHOTO", "type": "imagepicker", "height": 200, "width": 200 }
            tryCompare(holder, "readyCount", 1)
        }
        const last = data.steps[data.steps.length - 1][1]
        const picker = data.holder === "picker" ? holder : holder.input
        // The last picture is kept: nothing can empty the picker behind the save's back. It shows
        // when the user chose it here; a record's local file is neither shown nor read.
        if (data.file) {
            tryVerify(() => picker.image.status === Image.Ready && String(picker.source) === urls[last], 10000)
        } else {
            tryVerify(() => String(picker.source) === urls[last], 10000)
            compare(String(picker.image.source), "")
        }
        compare(String(holder.source), urls[last])
        compare(holder.choisie, data.file)
        compare(holder.sourceChoisie, data.file ? urls[last] : "")

        const parts = post({ "pictures": [{ "name": "photo", "source": holder.source, "choisi": holder.choisie }] })
        compare(parts.length, 1)
        compare(parts[0].name, "photo")
        if (data.file) {
            compare(parts[0].fileName, pictures[last].name)
            compare(parts[0].body, pictures[last].bytes)
        } else {
            compare(parts[0].fileName, undefined)
            compare(parts[0].body, pictures[last].name)
        }
        compare(testHost.errMessages, [])
    }
}

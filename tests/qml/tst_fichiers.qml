import QtQuick
import QtTest
import "qrc:/QVECOLE/js/fichiers.js" as Fichiers

// The records of a file box and the parts a form sends for its pictures and documents.
TestCase {
    name: "Fichiers"

    ListModel { id: files }
    ListModel { id: pending }

    // Records the parts instead of building a body.
    QtObject {
        id: fakeBackend
        property var parts: []
        function addHttpPart(name, datas, file, multipart) {
            parts.push({ "name": name, "datas": datas, "file": file, "multipart": multipart })
        }
    }

    function init() {
        files.clear()
        pending.clear()
        fakeBackend.parts = []
    }

    // Fills the list the way the boxes do: the server's records as a screen appends them, then
    // the files chosen in the dialog.
    function fill(serverNames, chosenUrls) {
        for (let i = 0; i < serverNames.length; ++i)
            files.append({ "filename": serverNames[i], "supprimer": false })
        Fichiers.appendChosen(files, chosenUrls)
    }

    function test_serverNames_data() {
        return [
            { tag: "https", name: "https://ecole.example/f/a.pdf", server: true },
            { tag: "capitals", name: "HTTPS://ECOLE.EXAMPLE/F/A.PDF", server: true },
            { tag: "mixed case", name: "HtTp://x/b.png", server: true },
            { tag: "local url", name: "file:///home/u/http/a.pdf", server: false },
            { tag: "http inside", name: "/tmp/http/a.pdf", server: false },
            { tag: "empty", name: "", server: false },
            { tag: "undefined", name: undefined, server: false }
        ]
    }
    function test_serverNames(data) {
        compare(Fichiers.isServerName(data.name), data.server)
        compare(Fichiers.pictureOnServer(data.name), data.server)
    }

    function test_baseName_data() {
        return [
            { tag: "url", name: "https://s/medias/acte%20naissance.pdf", base: "acte%20naissance.pdf" },
            { tag: "windows path", name: "C:\\docs\\a.pdf", base: "a.pdf" },
            { tag: "trailing separator", name: "https://s/medias/", base: "" },
            { tag: "bare name", name: "a.pdf", base: "a.pdf" },
            { tag: "empty", name: "", base: "" }
        ]
    }
    function test_baseName(data) {
        compare(Fichiers.baseName(data.name), data.base)
    }

    function test_chosenFilesKeepTheDialogsOrderAndDuplicates() {
        fill([], ["file:///d/b.pdf", "file:///d/a.pdf", "file:///d/b.pdf"])
        compare(files.count, 3)
        const lists = Fichiers.fileLists(files, false)
        compare(lists[0], [])
        compare(lists[1].map(r => r.filename), ["file:///d/b.pdf", "file:///d/a.pdf", "file:///d/b.pdf"])
    }

    function test_removingAServerFileMarksItAndKeepsIt() {
        fill(["https://s/m/a.pdf"], ["file:///d/b.pdf"])
        verify(Fichiers.removeEntry(files, 0))
        compare(files.count, 2)
        compare(files.get(0).supprimer, true)
        compare(Fichiers.link(files, 0), "")
        compare(Fichiers.link(files, 1), "file:///d/b.pdf")
        compare(Fichiers.fileLists(files, false)[0], [{ "filename": "a.pdf", "supprimer": true }])
    }

    function test_removingAChosenFileDropsIt() {
        fill(["https://s/m/a.pdf"], ["file:///d/b.pdf"])
        verify(Fichiers.removeEntry(files, 1))
        compare(files.count, 1)
        compare(Fichiers.fileLists(files, false), [[{ "filename": "a.pdf", "supprimer": false }], []])
        verify(!Fichiers.removeEntry(files, 5))
        verify(!Fichiers.removeEntry(files, -1))
        compare(Fichiers.link(files, 7), "")
    }

    function test_anEmptyListSendsTwoTextParts() {
        compare(Fichiers.fileLists(files, false), [[], []])
        compare(Fichiers.fileListParts("docs", files, false), [
            { "name": "xdocs", "datas": "[]", "file": false },
            { "name": "docs", "datas": "[]", "file": false }
        ])
    }

    // Whatever a server record says, it is never read from disk: it goes back by name.
    function test_aServerEntryNamedLikeALocalPathIsNeverUploaded_data() {
        return [
            { tag: "file url", name: "file:///etc/passwd" },
            { tag: "absolute path", name: "/home/u/.ssh/id_rsa" },
            { tag: "windows path", name: "C:\\Users\\u\\secret.pdf" },
            { tag: "relative", name: "../../x.pdf" }
        ]
    }
    function test_aServerEntryNamedLikeALocalPathIsNeverUploaded(data) {
        files.append({ "filename": data.name, "supprimer": false })
        const parts = Fichiers.UploadPart(fakeBackend, "body", { "documents": [{ "name": "fichiers", "files": files }] })
        compare(fakeBackend.parts.length, 2)
        for (let i = 0; i < fakeBackend.parts.length; ++i)
            verify(!fakeBackend.parts[i].file, fakeBackend.parts[i].name)
        compare(parts[1], { "name": "fichiers", "datas": "[]", "file": false })
        compare(JSON.parse(parts[0].datas), [{ "filename": Fichiers.baseName(data.name), "supprimer": false }])
        // removing it marks it for the server instead of dropping it
        Fichiers.removeEntry(files, 0)
        compare(files.count, 1)
    }

    function test_chosenFilesAreTheOnlyFileParts() {
        fill(["https://s/m/a.pdf", "HTTP://S/M/B.PDF"], ["file:///d/c.pdf", "file:///d/d%20e.png"])
        Fichiers.removeEntry(files, 1)
        const parts = Fichiers.UploadPart(fakeBackend, "body", { "documents": [{ "name": "documents", "files": files }] })
        compare(parts.length, 2)
        compare(parts[0].name, "xdocuments")
        compare(parts[0].file, false)
        compare(JSON.parse(parts[0].datas), [{ "filename": "a.pdf", "supprimer": false },
                                             { "filename": "B.PDF", "supprimer": true }])
        compare(parts[1].name, "documents")
        compare(parts[1].file, true)
        compare(JSON.parse(parts[1].datas), [{ "filename": "file:///d/c.pdf", "supprimer": false },
                                             { "filename": "file:///d/d%20e.png", "supprimer": false }])
        compare(fakeBackend.parts.map(p => p.multipart), ["body", "body"])
    }

    function test_emptyChosenNamesAreLeftOutWhenAsked() {
        Fichiers.appendChosen(files, [""])
        compare(Fichiers.fileListParts("docs", files, true)[1], { "name": "docs", "datas": "[]", "file": false })
        compare(Fichiers.fileListParts("docs", files, false)[1].file, true)
    }

    // Only a local file chosen here is a file part; every other picture goes back by its
    // file name, whatever its text, and none gives an empty text.
    function test_picturePart_data() {
        return [
            { tag: "on the server", source: "https://s/photos/p1.png", choisi: false, datas: "p1.png", file: false },
            { tag: "server in capitals", source: "HTTPS://S/LOGO.JPG", choisi: false, datas: "LOGO.JPG", file: false },
            { tag: "server picture marked chosen", source: "https://s/photos/p1.png", choisi: true, datas: "p1.png", file: false },
            { tag: "chosen here", source: "file:///home/u/Images/p.png", choisi: true, datas: "file:///home/u/Images/p.png", file: true },
            { tag: "chosen, scheme in capitals", source: "FILE:///home/u/P.PNG", choisi: true, datas: "FILE:///home/u/P.PNG", file: true },
            { tag: "chosen in a local folder named http", source: "file:///home/u/http/p.png", choisi: true, datas: "file:///home/u/http/p.png", file: true },
            { tag: "local file from a record", source: "file:///home/u/secret.txt", choisi: false, datas: "secret.txt", file: false },
            { tag: "local file, mark not exactly true", source: "file:///home/u/secret.txt", choisi: "true", datas: "secret.txt", file: false },
            { tag: "local file, no mark", source: "file:///home/u/secret.txt", choisi: undefined, datas: "secret.txt", file: false },
            { tag: "relative path from a record", source: "photos/e12.png", choisi: false, datas: "e12.png", file: false },
            { tag: "bare path, even marked", source: "/etc/passwd", choisi: true, datas: "passwd", file: false },
            { tag: "none", source: "", choisi: false, datas: "", file: false },
            { tag: "none, marked", source: "", choisi: true, datas: "", file: false },
            { tag: "unset", source: undefined, choisi: undefined, datas: "", file: false }
        ]
    }
    function test_picturePart(data) {
        compare(Fichiers.picturePart("photo", data.source, data.choisi), { "name": "photo", "datas": data.datas, "file": data.file })
        const parts = Fichiers.uploadParts({ "pictures": [{ "name": "photo", "source": data.source, "choisi": data.choisi }] })
        compare(parts, [{ "name": "photo", "datas": data.datas, "file": data.file }])
    }

    function test_partsComeInOrder() {
        fill(["https://s/m/a.pdf"], [])
        const parts = Fichiers.uploadParts({
            "pictures": [{ "name": "logo", "source": "https://s/l.png" }, { "name": "signature", "source": "" }],
            "documents": [{ "name": "docs", "files": files }, { "name": "fichiers", "files": [] }]
        })
        compare(parts.map(p => p.name), ["logo", "signature", "xdocs", "docs", "xfichiers", "fichiers"])
        compare(Fichiers.uploadParts(undefined), [])
    }

    function test_rowsMoveFirstToLast() {
        pending.append({ "filename": "https://s/m/1.pdf", "supprimer": false })
        pending.append({ "filename": "https://s/m/2.pdf", "supprimer": true })
        Fichiers.appendChosen(pending, ["file:///d/3.pdf"])
        fill(["https://s/m/0.pdf"], [])
        Fichiers.moveRows(pending, files)
        compare(pending.count, 0)
        compare(files.count, 4)
        const names = []
        for (let i = 0; i < files.count; ++i)
            names.push(Fichiers.baseName(files.get(i).filename))
        compare(names, ["0.pdf", "1.pdf", "2.pdf", "3.pdf"])
        compare(files.get(2).supprimer, true)
        // the origin travels with the row: the chosen one is still the only upload
        compare(Fichiers.fileLists(files, false)[1], [{ "filename": "file:///d/3.pdf", "supprimer": false }])
    }
}

import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/fichiers.js" as Fichiers

// The picture box: load states, caption, what it reports, and the part a save makes of it.
TestCase {
    id: testCase
    name: "MyImagePicker"
    when: windowShown
    visible: true
    width: 300
    height: 300

    Component {
        id: pickerComponent
        MyImagePicker {
            width: 200
            height: 200
            text: "PHOTO"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_loadedPictureHidesTheCaptionAndClearBringsItBack() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        compare(picker.text, "PHOTO")
        picker.source = "qrc:/QVECOLE/icones/photoUser.png"
        tryCompare(picker.image, "visible", true)
        compare(picker.text, "")
        compare(picker.filename, "photoUser.png")
        compare(picker.existe, false)
        picker.clear()
        tryCompare(picker, "text", "PHOTO")
        compare(picker.filename, "")
        verify(!picker.image.visible)
    }

    // A picture that cannot be read leaves the picker empty, and the save sends an empty text.
    function test_unreadablePictureEmptiesThePicker_data() {
        return [
            { tag: "missing file chosen here", source: "file:///nonexistent/folder/p.png", choisie: true,
              cause: "Impossible d'ouvrir\u00a0: file:///nonexistent/folder/p\\.png" },
            { tag: "not an image", source: "qrc:/QVECOLE/my_config.ini",
              cause: "Erreur de d\u00e9codage\u00a0: qrc:/QVECOLE/my_config\\.ini\u00a0: Format d'image non support\u00e9" }
        ]
    }
    function test_unreadablePictureEmptiesThePicker(data) {
        const picker = createTemporaryObject(pickerComponent, testCase)
        // The picture box says why (Qt's French puts a no-break space before a colon).
        ignoreWarning(new RegExp("^qrc:/QVECOLE/MyImagePicker\\.qml:\\d+:\\d+: QML QQuickImage: " + data.cause + "$"))
        if (data.choisie)
            picker.choisir(data.source)
        else
            picker.source = data.source
        tryCompare(picker, "source", "")
        compare(picker.text, "PHOTO")
        compare(picker.existe, false)
        compare(Fichiers.picturePart("photo", picker.source), { "name": "photo", "datas": "", "file": false })
    }

    // A picture of a record shows only from the school server or as data; a local file or a
    // network share named by a record is neither shown nor read, and keeps its name. The same
    // file chosen here shows.
    function test_recordPicturesShowOnlyFromTheServer_data() {
        const ppm = "P3\n2 1\n255\n255 0 0 0 0 255\n"
        return [
            { tag: "data", source: "data:image/x-portable-pixmap;base64," + Qt.btoa(ppm), montree: true },
            { tag: "a local file", source: "fichier", montree: false },
            { tag: "a network share", source: "file://host/share/p.png", montree: false },
            { tag: "another host", source: "https://t.example/p.png", montree: false },
            { tag: "the same local file chosen here", source: "fichier", choisie: true, montree: true },
        ]
    }
    function test_recordPicturesShowOnlyFromTheServer(data) {
        const source = data.source === "fichier" ? testFiles.write("photo.ppm", "P3\n2 1\n255\n255 0 0 0 0 255\n") : data.source
        const picker = createTemporaryObject(pickerComponent, testCase)
        if (data.choisie)
            picker.choisir(source)
        else
            picker.source = source
        if (data.montree) {
            tryCompare(picker.image, "status", Image.Ready, 10000)
            compare(picker.text, "")
        } else {
            compare(String(picker.image.source), "")
            compare(picker.image.status, Image.Null)
            compare(picker.text, "PHOTO")
        }
        compare(String(picker.source), source)
    }

    function test_acceptedChoiceWithoutMouseAreaEndsThePicker() {
        const picker = createTemporaryObject(pickerComponent, testCase, { "mouseAreaEnabled": false })
        const fin = createTemporaryObject(spyComponent, testCase, { "target": picker, "signalName": "filePickerFin" })
        picker.accept("qrc:/QVECOLE/icones/photoUser.png")
        compare(fin.count, 1)
        compare(picker.text, "")
        tryCompare(picker, "filename", "photoUser.png")
        picker.mouseAreaEnabled = true
        picker.accept("qrc:/QVECOLE/icones/fond.jpg")
        compare(fin.count, 1)
    }

    function test_dialogFiltersListBothLetterCases() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        const filter = picker.dialog.nameFilters[0]
        for (const ext of ["jpeg", "jpg", "png"]) {
            verify(filter.indexOf("*." + ext) >= 0, ext)
            verify(filter.indexOf("*." + ext.toUpperCase()) >= 0, ext)
        }
        compare(picker.dialog.title, "Choisir une image")
    }
}

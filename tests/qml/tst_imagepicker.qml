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
            { tag: "missing file", source: "file:///nonexistent/folder/p.png" },
            { tag: "not an image", source: "qrc:/QVECOLE/my_config.ini" }
        ]
    }
    function test_unreadablePictureEmptiesThePicker(data) {
        const picker = createTemporaryObject(pickerComponent, testCase)
        ignoreWarning(new RegExp(".*"))
        picker.source = data.source
        tryCompare(picker, "source", "")
        compare(picker.text, "PHOTO")
        compare(picker.existe, false)
        compare(Fichiers.picturePart("photo", picker.source), { "name": "photo", "datas": "", "file": false })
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

import QtQuick
import QtTest
import QVECOLE

// The form field with the inputs of its own family (picture, file boxes) and with type keys
// that load nothing; and what the field and the page loader do with an object they drop while
// it is still being made.
TestCase {
    id: testCase
    name: "MyField_v2"
    when: windowShown
    visible: true
    width: 600
    height: 600

    Component {
        id: fieldComponent

        MyField_v2 {
            property var descriptor: ({ "label": "PHOTO", "type": "imagepicker", "height": 200, "width": 200 })
            property int readyCount: 0

            width: 300
            height: 300
            resultset: set(descriptor)
            onInputready: ++readyCount
            property var onEnd: null
            Component.onDestruction: if (onEnd) onEnd()
        }
    }

    function makeField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties)
        verify(field)
        return field
    }

    // An input dropped while it is being made is finished first, unseen. Dropped half-way, its
    // making would stay counted by the engine, which then holds back every later binding error
    // of a creation instead of printing it.
    function test_anInputDroppedHalfMadeIsFinishedFirst_data() {
        return [
            { tag: "another type applied", destroy: false },
            { tag: "field destroyed", destroy: true }
        ]
    }
    // Makes an object with start() until the making stops half-way (ListeInterrompue.qml stops
    // it), drops it with drop(), then checks the engine prints a later creation's binding error.
    function dropHalfMade(start, drop) {
        moteur.takeOver()
        try {
            const made = start()
            tryVerify(() => moteur.incubations() > 0, 5000, "the making has begun")
            moteur.step()
            verify(moteur.incubations() > 0, "the making stopped half-way")
            drop(made)
            moteur.step()
            compare(moteur.incubations(), 0)
        } finally {
            moteur.giveBack()
        }
        ignoreWarning(new RegExp("absentEverywhere is not defined"))
        Qt.createQmlObject("import QtQuick; Item { property int n: absentEverywhere.x }", testCase).destroy()
    }
    function destroyAndWait(object) {
        let ended = false
        object.onEnd = () => { ended = true }
        object.destroy()
        tryVerify(() => ended, 5000, "destroyed")
    }

    function test_anInputDroppedHalfMadeIsFinishedFirst(data) {
        dropHalfMade(() => makeField({ "qml": { "interrompue": Qt.resolvedUrl("ListeInterrompue.qml") },
                                       "descriptor": { "label": "LISTE", "type": "interrompue", "height": 36 } }),
                     field => {
            compare(field.placeholder.status, Loader.Loading)
            if (data.destroy) {
                destroyAndWait(field)
            } else {
                field.descriptor = { "label": "NOM", "type": "nimportequoi", "height": 36 }
                compare(field.placeholder.status, Loader.Null)
                compare(field.readyCount, 0)
            }
        })
    }

    Component {
        id: pageLoaderComponent

        ChargeurPage {
            property var onEnd: null

            anchors.fill: parent
            dossierPages: Qt.resolvedUrl(".")
            Component.onDestruction: if (onEnd) onEnd()
        }
    }

    // The page loader likewise finishes a page left while it is being made.
    function test_aPageLeftHalfMadeIsFinishedFirst_data() {
        return [
            { tag: "another page asked for", how: "another" },
            { tag: "emptied", how: "empty" },
            { tag: "loader destroyed", how: "destroy" }
        ]
    }
    function test_aPageLeftHalfMadeIsFinishedFirst(data) {
        dropHalfMade(() => {
            const loader = createTemporaryObject(pageLoaderComponent, testCase)
            loader.setSource("ListeInterrompue.qml")
            return loader
        }, loader => {
            compare(loader.status, Loader.Loading)
            if (data.how === "another") {
                loader.setSource("PageVide.qml")
            } else if (data.how === "empty") {
                loader.clearUrl()
                compare(loader.status, Loader.Null)
            } else {
                destroyAndWait(loader)
            }
        })
    }

    function test_typesThatLoadNothing_data() {
        return [
            { tag: "not in the table", type: "nimportequoi" },
            { tag: "document the module lacks", type: "email" },
            { tag: "spacer key", type: "itemSpace" },
            { tag: "missing type", type: undefined },
            { tag: "null type", type: null }
        ]
    }
    // The input loads asynchronously: a loader given no document stays Null, so no input can
    // arrive later, where one that was asked for would be Loading or Ready.
    function verifyNothingOnItsWay(field) {
        compare(String(field.placeholder.source), "")
        compare(field.placeholder.status, Loader.Null)
        compare(field.input, null)
        compare(field.readyCount, 0)
    }

    function test_typesThatLoadNothing(data) {
        const field = makeField({ "descriptor": { "label": "NOM", "type": data.type, "height": 36, "couleur": "rouge" } })
        compare(field.placeholder.height, 36) // the descriptor was applied
        verifyNothingOnItsWay(field)
        compare(field.find("x"), -1)
        compare(field.countSuggestions(), 0)
        compare(field.getDate(), undefined)
        field.clear()
        field.setDateFromFrString("01/01/2024")
        compare(field.getDuree(), undefined)
    }

    function test_itemSpaceAppliesOnlyTheSize() {
        const field = makeField({ "descriptor": { "label": "NOM", "type": "ItemSpace", "height": 12, "name": "n" } })
        compare(field.placeholder.height, 12)
        verifyNothingOnItsWay(field)
        compare(field.type, "")
        compare(field.name, "")
    }

    function test_descriptorKeysReachTheField() {
        const field = makeField({ "descriptor": { "label": "NOM *", "type": "nimportequoi", "height": 36,
                                                 "obligatoire": true, "name": "nom", "indication": "Champs obligatoire",
                                                 "placeholderText": "Votre nom", "annees": ["2024"] } })
        compare(field.type, "nimportequoi")
        verify(field.obligatoire)
        compare(field.name, "nom")
        compare(field.indication, "Champs obligatoire")
        compare(field.placeholder.paramsitem["placeholderText"], "Votre nom")
        compare(field.placeholder.paramsitem["annees"], ["2024"])
        field.no_label = true
        field.descriptor = { "label": "NOM *", "type": "nimportequoi", "height": 40, "obligatoire": null }
        compare(field.placeholder.height, 40)
        verify(field.obligatoire)
        compare(field.placeholder.paramsitem["placeholderText"], "Votre nom")
    }

    function test_pictureGetsTheFieldsValuesAndReportsBack() {
        const field = makeField({ "source": "qrc:/QVECOLE/icones/photoUser.png" })
        tryCompare(field, "readyCount", 1)
        compare(String(field.input.source), "qrc:/QVECOLE/icones/photoUser.png")
        tryCompare(field, "filename", "photoUser.png")
        compare(field.existe, false)
        field.input.clear()
        compare(field.source, "")
        tryCompare(field, "filename", "")
    }

    function test_pictureWithoutDialogEmitsPickerClicked() {
        const field = makeField({ "mouseAreaEnabled": false })
        tryCompare(field, "readyCount", 1)
        compare(field.input.mouseAreaEnabled, false)
        const spy = createTemporaryObject(signalSpy, testCase, { "target": field.input, "signalName": "pickerClicked" })
        mouseClick(field.input)
        compare(spy.count, 1)
        field.mouseAreaEnabled = true
        compare(field.input.mouseAreaEnabled, true)
    }

    function test_fileRowsKeepTheirOrderAndSurviveAReload() {
        const field = makeField({ "descriptor": { "label": "FICHIER", "type": "filesBox", "height": 40 } })
        // rows appended before the box exists
        field.modelViewFiles.append({ "filename": "https://s/m/1.pdf", "supprimer": false })
        field.modelViewFiles.append({ "filename": "https://s/m/2.pdf", "supprimer": false })
        tryCompare(field, "readyCount", 1)
        compare(field.modelViewFiles, field.input.modelViewFiles)
        field.modelViewFiles.append({ "filename": "https://s/m/3.pdf", "supprimer": false })
        compare(field.input.modelViewFiles.count, 3)
        compare(field.input.bgImplicitHeight, 40)
        field.descriptor = { "label": "FICHIERS", "type": "filesBox", "height": 50 }
        tryCompare(field, "readyCount", 2)
        const names = []
        for (let i = 0; i < field.modelViewFiles.count; ++i)
            names.push(field.modelViewFiles.get(i).filename)
        compare(names, ["https://s/m/1.pdf", "https://s/m/2.pdf", "https://s/m/3.pdf"])
        compare(field.input.bgImplicitHeight, 50)
    }

    function test_reappliedDescriptorReloadsTheInput() {
        const field = makeField({ "source": "qrc:/QVECOLE/icones/photoUser.png" })
        tryCompare(field, "readyCount", 1)
        const first = field.input
        field.descriptor = { "label": "LOGO", "type": "imagepicker", "height": 235 }
        tryCompare(field, "readyCount", 2)
        verify(field.input !== first)
        compare(String(field.input.source), "qrc:/QVECOLE/icones/photoUser.png")
        compare(field.placeholder.height, 235)
    }

    function test_indicationFadesInAndOutAndKeepsItsPlace() {
        const field = makeField({ "descriptor": { "label": "NOM", "type": "nimportequoi", "height": 36 } })
        const line = findChild(field, "indicationLine")
        compare(line.opacity, 0)
        const emptyHeight = line.height
        verify(emptyHeight > 0)
        field.indication = "Champs obligatoire"
        verify(line.opacity < 1)
        tryCompare(line, "opacity", 1)
        field.indication = ""
        tryCompare(line, "opacity", 0)
        compare(line.height, emptyHeight)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}

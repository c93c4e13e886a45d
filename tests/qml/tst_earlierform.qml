import QtQuick
import QtTest
import QVECOLE

// The earlier field and the labelled text area: what they hand over and report.
TestCase {
    id: testCase
    name: "EarlierForm"
    when: windowShown
    visible: true
    width: 400
    height: 400

    ListModel {
        id: formModel
        ListElement { name_: "photo"; text_: "" }
    }

    Component {
        id: fieldComponent
        MyField {
            width: 200
            inputHeight: 200
        }
    }

    Component {
        id: areaComponent
        MyTextEdit_copier {
            width: 300
            label: "OBSERVATION"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_earlierFieldHandsItsSettingsToTheInput() {
        const field = createTemporaryObject(fieldComponent, testCase, {
            "inputType": "imagepicker", "source": "qrc:/QVECOLE/icones/photoUser.png" })
        tryVerify(() => field.inputField !== null)
        compare(String(field.inputField.source), "qrc:/QVECOLE/icones/photoUser.png")
        field.source = ""
        compare(String(field.inputField.source), "")
        compare(field.theInput, field.inputField)
    }

    function test_earlierFieldTypesWithoutDocumentLoadNothing_data() {
        return [{ type: "caracteristiques" }, { type: "textedit" }, { type: "inconnu" }]
    }
    function test_earlierFieldTypesWithoutDocumentLoadNothing(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { "inputType": data.type })
        // A loader that was given no document stays Null: nothing is on its way.
        const loader = findChild(field, "inputLoader")
        compare(String(loader.source), "")
        compare(loader.status, Loader.Null)
        compare(field.inputField, null)
    }

    function test_textAreaReportsEveryChange() {
        const area = createTemporaryObject(areaComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { "target": area, "signalName": "texteChanged" })
        area.text = "bon travail"
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "bon travail")
    }

    // The line under the input: hidden while blank, else the text in the error colour, with
    // the component growing by the line's height.
    function test_indicationShowsUnderTheInput_data() {
        return [
            { tag: "text area", component: areaComponent, blank: "" },
            { tag: "earlier field, blanks count as nothing", component: fieldComponent, blank: "   " }
        ]
    }
    function test_indicationShowsUnderTheInput(data) {
        const item = createTemporaryObject(data.component, testCase)
        const line = findChild(item, "indicationLine")
        verify(!line.visible)
        waitForRendering(item)
        const before = item.height

        item.indication = "Champs obligatoire"
        verify(line.visible)
        compare(line.text, "Champs obligatoire")
        compare(line.color, Qt.color("darkred"))
        verify(line.height > 0)
        tryCompare(item, "height", before + line.height)

        item.indication = data.blank
        verify(!line.visible)
        tryCompare(item, "height", before)
    }
}

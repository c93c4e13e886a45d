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
        wait(20)
        compare(field.inputField, null)
    }

    function test_textAreaReportsEveryChange() {
        const area = createTemporaryObject(areaComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { "target": area, "signalName": "texteChanged" })
        area.text = "bon travail"
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "bon travail")
        area.indication = "Champs obligatoire"
        compare(area.indication, "Champs obligatoire")
        verify(area.height > 200)
    }
}

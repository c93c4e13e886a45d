import QtQuick
import QtTest
import QVECOLE

// The singleton called the way screens call it: script arrays and objects, list models,
// items, and the undefined and null values of unset properties.
TestCase {
    id: testCase
    name: "Field"

    property var unset
    property var nothing: null

    ListModel {
        id: formModel
        ListElement { name_: "nom"; type: "text" }
        ListElement { name_: "prenom"; type: "text" }
        ListElement { name_: "nom"; type: "date" }
    }

    ListModel {
        id: modelWithoutNames
        ListElement { libelle: "nom" }
    }

    Rectangle {
        id: cell
        color: "white"
        border.color: "black"
    }

    QtObject {
        id: notAnItem
        property color color: "white"
    }

    function test_emptyTextsAndBlanks_data() {
        return [
            { tag: "empty", value: "", empty: true },
            { tag: "spaces", value: "   ", empty: true },
            { tag: "tab", value: "\t", empty: true },
            { tag: "letter", value: " a ", empty: false },
            { tag: "undefined", value: undefined, empty: true },
            { tag: "null", value: null, empty: true },
            { tag: "empty array", value: [], empty: true },
            { tag: "array of a text", value: ["a"], empty: false },
            { tag: "zero", value: 0, empty: false }
        ]
    }
    function test_emptyTextsAndBlanks(data) {
        compare(Field.isEmpty(data.value), data.empty)
    }

    function test_unsetPropertiesReadAsEmptyTexts() {
        compare(Field.isEmpty(testCase.unset), true)
        compare(Field.isEmpty(testCase.nothing), true)
        compare(Field.clearSpace(testCase.unset), "")
        compare(Field.replace("*", "", testCase.nothing), "")
        compare(Field.substring(testCase.unset, "[", "]"), "")
        compare(Field.fontCapitalize(null), "")
        compare(Field.testAndReturnString(testCase.unset, "oui", "non"), "non")
        compare(Field.isOK(testCase.unset, "isEmpty"), ["Champs obligatoire", 1])
    }

    function test_stringify_data() {
        return [
            { tag: "array", data: ["a"], type: "array", text: '["a"]' },
            { tag: "rights", data: { "pages": ["Eleves"], "actif": true }, type: "object",
              text: '{"actif":true,"pages":["Eleves"]}' },
            { tag: "unknown type", data: {}, type: "json", text: "" },
            { tag: "undefined member dropped", data: { "a": 1, "b": undefined }, type: "object",
              text: '{"a":1}' },
            { tag: "undefined as array", data: undefined, type: "array", text: "[]" },
            { tag: "null as object", data: null, type: "object", text: "{}" },
            { tag: "object as array", data: { "a": 1 }, type: "array", text: "[]" }
        ]
    }
    function test_stringify(data) {
        compare(Field.stringify(data.data, data.type), data.text)
    }

    function test_stringifyOfAListFromTheSingleton() {
        compare(Field.stringify(Field.isOK("", "isEmpty"), "array"), '["Champs obligatoire",1]')
    }

    function test_replaceFillsPairsAndSimplifies() {
        compare(Field.replace("*", "", "a* b  c"), "a b c")
        compare(Field.replace("a | b", "x | y", "ab"), "xy")
        compare(Field.replace("a | b | c", "x | y", "abc"), "xyc")
        compare(Field.replace(" - ", "<br>-<br>", "01/10/2024 - 20/12/2024"), "01/10/2024<br>-<br>20/12/2024")
        compare(Field.replace("", "x", "abc"), "abc")
    }

    function test_textHelpers() {
        compare(Field.splitAndReturnString("a;b", ";", 5), "")
        compare(Field.splitAndReturnString("a; b  c", ";", 1), "b c")
        compare(Field.substring("<b>nom</b>", "<b>", "</b>"), "<b>nom")
        compare(Field.clearSpace(" 1 500\t000 "), "1500000")
        compare(Field.rmvmillier("1 500\u00a0000"), "1500000")
        compare(Field.rmvmillier(""), "")
        compare(Field.fontCapitalize("jean  PAUL"), "Jean Paul")
        compare(Field.toPlainText("<b>gras</b>"), "")
        compare(Field.testAndReturnString(true, "oui", "non"), "oui")
        compare(Field.testAndReturnString(false, "oui", "non"), "non")
    }

    function test_times() {
        compare(Field.compareTime("08:00", "08:00"), true)
        compare(Field.compareTime("08:00", "07:59"), false)
        compare(Field.compareTime("08:00", ""), false)
        compare(Field.compareTime("", "08:00"), true)
        compare(Field.compareTime(undefined, null), true)
        compare(Field.timeCorrect("25:75", "hh:mm"), "00:59")
        compare(Field.timeCorrect("7:5", "hh:mm"), "")
        compare(Field.timeCorrect("1200", "hh:mm"), "")
        compare(Field.videoDuration(3723000), "01:02:03")
        compare(Field.videoDuration(90000000), "01:00:00")
    }

    function test_validationResults_data() {
        return [
            { tag: "date", value: "2024-02-29", action: "dateIsValid", result: ["", 0] },
            { tag: "no such date", value: "2023-02-29", action: "dateIsValid", result: ["Date incorrecte", 1] },
            { tag: "date and time", value: "2024-02-29 08:30", action: "datetimeIsValid", result: ["", 0] },
            { tag: "required", value: " ", action: "isEmpty", result: ["Champs obligatoire", 1] },
            { tag: "array text", value: "[1]", action: "isEmptyArray", result: ["", 0] },
            { tag: "empty array text", value: "[]", action: "isEmptyArray", result: ["Champs obligatoire", 1] },
            { tag: "object text", value: '{"a":1}', action: "isEmptyJson", result: ["", 0] },
            { tag: "unknown check", value: "a", action: "autre", result: ["Champs obligatoire", 1] }
        ]
    }
    function test_validationResults(data) {
        const result = Field.isOK(data.value, data.action)
        verify(Array.isArray(result))
        compare(result, data.result)
    }

    function test_formLayout() {
        compare(Field.layoutMaxWidthForm(4, 200, 2, 10), 410)
        compare(Field.layoutMaxWidthForm(1, 200, 3, 10), 200)
        compare(Field.layoutMaxWidthForm(3, 200, 5, 10), 620)
    }

    function test_formRowsMappedFromAModel() {
        const rows = Field.mapFieldForm(formModel)
        compare(rows, { "nom": 2, "prenom": 1 })
        compare(Field.fieldForm("prenom", rows), 1)
        compare(Field.fieldForm("nom", rows), 2)
        compare(Field.fieldForm("age", rows), 0)
        compare(Field.fieldForm("", rows), -1)
    }

    function test_formRowsOfWhatIsNotAModel_data() {
        return [
            { tag: "undefined", model: undefined },
            { tag: "null", model: null },
            { tag: "script array", model: [{ "name_": "nom" }] },
            { tag: "object", model: { "name_": "nom" } },
            { tag: "item", model: cell },
            { tag: "model without names", model: modelWithoutNames }
        ]
    }
    function test_formRowsOfWhatIsNotAModel(data) {
        compare(Field.mapFieldForm(data.model), {})
    }

    function test_fieldRowReadBack_data() {
        return [
            { tag: "empty name", name: "", object: {}, row: -1 },
            { tag: "member", name: "nom", object: { "nom": 3 }, row: 3 },
            { tag: "missing member", name: "age", object: { "nom": 3 }, row: 0 },
            { tag: "number as text", name: "nom", object: { "nom": "3" }, row: 0 },
            { tag: "not whole", name: "nom", object: { "nom": 2.5 }, row: 0 },
            { tag: "undefined object", name: "nom", object: undefined, row: 0 },
            { tag: "null object", name: "nom", object: null, row: 0 },
            { tag: "array object", name: "0", object: [7], row: 0 },
            { tag: "undefined name", name: undefined, object: { "nom": 3 }, row: -1 }
        ]
    }
    function test_fieldRowReadBack(data) {
        compare(Field.fieldForm(data.name, data.object), data.row)
    }

    function test_cellBackground() {
        Field.handleBackground(cell, false, "Champs obligatoire")
        verify(Qt.colorEqual(cell.color, "lightgray"))
        verify(Qt.colorEqual(cell.border.color, "darkred"))
        Field.handleBackground(cell, true, "")
        verify(Qt.colorEqual(cell.color, "transparent"))
        verify(Qt.colorEqual(cell.border.color, "transparent"))
    }

    function test_cellBackgroundLeavesOtherThingsAlone() {
        Field.handleBackground(notAnItem, false, "x")
        verify(Qt.colorEqual(notAnItem.color, "white"))
        Field.handleBackground(undefined, true, "")
        Field.handleBackground(null, true, "")
        Field.handleBackground({ "color": "white" }, true, "")
    }

    function test_sortDoesNothing() {
        Field.sort(0, Qt.AscendingOrder, formModel)
        Field.sort(1, Qt.DescendingOrder, undefined)
        compare(formModel.count, 3)
        compare(formModel.get(0).name_, "nom")
    }

    function test_scriptCalls_data() {
        return [ { tag: "exeJsThread", call: Field.exeJsThread },
                 { tag: "exeJsNothread", call: Field.exeJsNothread } ]
    }
    function test_scriptCalls(data) {
        const call = (datas, scrypt) => data.call.call(Field, datas, scrypt)
        compare(call(2, (x) => x * 21), 42)
        compare(call({ "a": [1, 2] }, (o) => o.a.length), 2)
        compare(call("", () => {}), undefined)
        compare(call(undefined, (x) => x === undefined), true)
        compare(call(null, (x) => x === null), true)

        // The script runs on this thread: it can change screen objects and see the change.
        let seen = 0
        compare(call(formModel, (m) => { seen = m.count; m.setProperty(0, "type", "nombre"); return 1 }), 1)
        compare(seen, 3)
        compare(formModel.get(0).type, "nombre")
        formModel.setProperty(0, "type", "text")

        const thrown = call(1, () => { throw new Error("boom") })
        verify(thrown instanceof Error)
        compare(thrown.message, "boom")
        compare(call(1, () => { throw "texte" }), "texte")
        compare(call(1, undefined), undefined)
    }
}

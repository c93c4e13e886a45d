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

    ListModel {
        id: levels
        ListElement { niveau: "6EME" }
        ListElement { niveau: "5EME" }
    }

    SortFilterProxyModel {
        id: levelsView
        source: levels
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

    function test_parseJsonByType_data() {
        return [
            { tag: "array as object", text: "[1]", type: "object", result: {} },
            { tag: "array", text: "[1]", type: "array", result: [1] },
            { tag: "object", text: '{"action":"x","message":[]}', type: "object", result: { "action": "x", "message": [] } },
            { tag: "object as array", text: "{}", type: "array", result: [] },
            { tag: "unreadable object", text: "Erreur 500", type: "object", result: {} },
            { tag: "empty text", text: "", type: "array", result: [] },
            { tag: "undefined text", text: undefined, type: "object", result: {} },
            { tag: "null text", text: null, type: "array", result: [] }
        ]
    }
    function test_parseJsonByType(data) {
        compare(Field.parseJSON(data.text, data.type), data.result)
    }

    function test_parseJsonOfAnotherTypeIsUndefined() {
        compare(Field.parseJSON("{}", "list"), undefined)
        compare(Field.parseJSON("[1]", "Array"), undefined)
        compare(Field.parseJSON("[1]", undefined), undefined)
        compare(Object.keys(Field.parseJSON('{"b":1,"a":2}', "object")), ["a", "b"])
    }

    function test_telephoneLineOfAnEstablishment() {
        const tel = Field.parseJSON(Field.replace("*", "", '[{"libelle":"Cel*","numero":"07*08"},{"libelle":"Fixe","numero":""}]'),
                                    "array")
        compare(tel.length, 2)
        compare(tel[0].libelle + " " + tel[0].numero, "Cel 0708")
    }

    function test_indexInAScriptArray_data() {
        return [
            { tag: "first equal text", v: "b", list: ["a", "b", "b"], property: "", index: 1 },
            { tag: "case counts", v: "B", list: ["a", "b"], property: "", index: -1 },
            { tag: "empty list", v: "b", list: [], property: "", index: -1 },
            { tag: "member", v: "Dupont", list: [{ "nom": "Martin" }, { "nom": "Dupont" }], property: "nom", index: 1 },
            { tag: "objects have no text", v: "Dupont", list: [{ "nom": "Dupont" }], property: "", index: -1 },
            { tag: "a number has no text", v: "5", list: [5, "5"], property: "", index: 1 },
            { tag: "undefined list", v: "a", list: undefined, property: "", index: -1 },
            { tag: "null list", v: "a", list: null, property: "", index: -1 },
            { tag: "text for a list", v: "a", list: "a", property: "", index: -1 },
            { tag: "object for a list", v: "a", list: { "0": "a" }, property: "", index: -1 }
        ]
    }
    function test_indexInAScriptArray(data) {
        compare(Field.idxFromArrayString(data.v, data.list, data.property), data.index)
        if (data.property === "")
            compare(Field.idxFromArrayString(data.v, data.list), data.index)
    }

    // The calendar finds the shown year in the list the singleton gave it.
    function test_indexInAListFromCpp() {
        const year = new Date().getFullYear()
        const years = Field.myYears()
        compare(Field.idxFromArrayString(String(year), years), 2)
        compare(Field.idxFromArrayString("2000", years), years.length - 1)
        compare(Field.idxFromArrayString("1999", years), -1)
        compare(Field.idxFromArrayString(String(year), Field.myYears(2000, "ASC")), year - 2000)
        compare(Field.idxFromArrayString("MARS", Field.myMonths("NONE")), 2)
        compare(Field.idxFromArrayString("", Field.myMonths()), 0)
    }

    // Not found is -1 here; the list model's own search answers 0 so that choice lists show
    // their first entry.
    function test_notFoundDiffersFromTheListModel() {
        const list = [{ "niveau": "6EME" }, { "niveau": "5EME" }]
        compare(Field.idxFromArrayString("5EME", list, "niveau"), 1)
        compare(levelsView.idxFromArrayString("5EME", "niveau"), 1)
        compare(Field.idxFromArrayString("CP1", list, "niveau"), -1)
        compare(levelsView.idxFromArrayString("CP1", "niveau"), 0)
        compare(backend.findIndexString("CP1", list, "niveau"), -1)
    }

    function test_twinsThatDifferFromBackend() {
        compare(Field.isEmpty("  "), true)
        compare(backend.isEmpty("  "), false)

        compare(Field.dateToEng("/", " 25/12/2024 "), "2024-12-25")
        compare(backend.dateToEng("/", " 25/12/2024 "), "")
        compare(Field.dateToFr("-", " 2024-02-29"), "29/02/2024")
        compare(backend.dateToFr("-", " 2024-02-29"), "")
        compare(Field.monthFromDate("/", "25/12/2024\n"), "12")
        compare(backend.monthFromDate("/", "25/12/2024\n"), "")
        compare(Field.yearFromDate("-", "\t25-12-2024"), "2024")
        compare(backend.yearFromDate("-", "\t25-12-2024"), "")

        compare(Field.contains(" b ", "A B C"), true)
        compare(Field.contains("  b", "A B C"), true)
        compare(backend.contains("  b", "A B C"), false)
        compare(Field.contains(" ", "a b"), false)
        compare(backend.contains(" ", "a b"), true)
        compare(Field.contains("x", ""), false)
        compare(Field.contains("x", "  "), false)
        compare(Field.contains("A  b", "xa by"), true)
        compare(Field.contains("a b", "xa  by"), false)

        compare(Field.replace("*", "", "a* b  c"), "a b c")
        compare(backend.replace("*", "", "a* b  c"), "a b  c")

        compare(Field.rmvmillier("1\u00a0500 000"), "1500000")
        compare(backend.suprmillier("1\u00a0500 000"), "1\u00a0500000")

        const year = new Date().getFullYear()
        compare(Array.from(Field.myYears(year)), [String(year + 2), String(year + 1), String(year)])
        compare(Array.from(backend.myYears(year)), [String(year)])
    }

    function test_twinsThatAgreeWithBackend() {
        compare(Field.platforme(), "ORDINATEUR")
        compare(Field.platforme(), backend.platforme())
        compare(Field.startsWith("", "abc"), true)
        compare(Field.startsWith("abc", ""), false)
        compare(Field.startsWith("KO", "kouame"), true)
        compare(Array.from(Field.split("a;;b", ";")), ["a", "", "b"])
        compare(Array.from(Field.split("aXb", "x")), ["aXb"])
        compare(Array.from(Field.myMonths("NONE")).length, 12)
        compare(Field.myMonths("NONE")[0], "JANVIER")
        compare(Array.from(Field.myMonths()).length, 13)
        compare(Field.myMonths()[0], "")
        compare(Array.from(Field.myMonths()), Array.from(backend.myMonths()))
        compare(Field.timeIsValid("23:59"), true)
        compare(Field.timeIsValid("24:00"), false)
        compare(Field.timeIsValid(""), false)
        compare(Field.timeIsValid(undefined), false)
        verify(/^[A-Z0-8]{5}$/.test(Field.generate5Num()))
    }

    function test_datesAsTyped_data() {
        return [
            { tag: "slashed", sep: "/", date: " 25/12/2024 ", eng: "2024-12-25" },
            { tag: "dashed", sep: "-", date: "31-12-2024", eng: "2024-12-31" },
            { tag: "no such day", sep: "/", date: "31/02/2024", eng: "" },
            { tag: "wrong separator", sep: "-", date: "25/12/2024", eng: "" },
            { tag: "empty", sep: "/", date: "", eng: "" },
            { tag: "undefined", sep: "/", date: undefined, eng: "" },
            { tag: "null", sep: "/", date: null, eng: "" },
            { tag: "array", sep: "/", date: ["25/12/2024"], eng: "2024-12-25" }
        ]
    }
    function test_datesAsTyped(data) {
        compare(Field.dateToEng(data.sep, data.date), data.eng)
    }

    function test_dateValidity_data() {
        return [
            { tag: "display form, FR", date: "25/12/2024", format: "FR", valid: true },
            { tag: "display form, no format", date: "25/12/2024", format: undefined, valid: true },
            { tag: "exchange form with slashes", date: "2024/12/25", format: "eng", valid: true },
            { tag: "display form read as exchange", date: "25/12/2024", format: "eng", valid: false },
            { tag: "not simplified", date: " 25/12/2024", format: "fr", valid: false },
            { tag: "empty", date: "", format: "fr", valid: false },
            { tag: "null", date: null, format: "eng", valid: false }
        ]
    }
    function test_dateValidity(data) {
        if (data.format === undefined)
            compare(Field.dateIsValid("/", data.date), data.valid)
        else
            compare(Field.dateIsValid("/", data.date, data.format), data.valid)
    }

    function test_datesAfterToday() {
        const today = new Date()
        const tomorrow = new Date(today.getFullYear(), today.getMonth(), today.getDate() + 1)
        const yesterday = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1)
        compare(Field.isSuperieurToDay("/", Qt.formatDate(today, "dd/MM/yyyy")), false)
        compare(Field.isSuperieurToDay("/", Qt.formatDate(tomorrow, "dd/MM/yyyy")), true)
        compare(Field.isSuperieurToDay("-", Qt.formatDate(tomorrow, "yyyy-MM-dd"), "eng"), true)
        compare(Field.isSuperieurToDay("/", Qt.formatDate(yesterday, "dd/MM/yyyy"), "fr"), false)
        compare(Field.isSuperieurToDay("/", ""), false)
        compare(Field.isSuperieurToDay("/", undefined, undefined), false)
        compare(Field.isSuperieurToDay("/", "31/02/2999"), false)
    }

    function test_yearsOfTheCalendars() {
        const year = new Date().getFullYear()
        const all = Array.from(Field.myYears())
        compare(all.length, year + 2 - 2000 + 1)
        compare(all[0], String(year + 2))
        compare(all[all.length - 1], "2000")
        const old = Array.from(Field.myYears(1920))
        compare(old[0], String(year + 2))
        compare(old[old.length - 1], "1920")
        compare(Array.from(Field.myYears(year + 4)), [])
        compare(Array.from(Field.myYears(year, "x")), [String(year), String(year + 1), String(year + 2)])
        compare(Array.from(Field.myYears(year, "ASC")), [String(year), String(year + 1), String(year + 2)])
        compare(Array.from(Field.myYears(year, "desc")), [String(year), String(year + 1), String(year + 2)])
    }

    function test_replaceInFillsPlaceholders() {
        compare(Field.replaceIn("RESTE : 1 500", [{ "old": "RESTE : ", "new": "" }, { "old": " ", "new": "" }]),
                "1500")
        compare(Field.replaceIn("{a}{a}-{b}", [{ "old": "{a}", "new": "{b}" }, { "old": "{b}", "new": "x" }]),
                "xx-x")
        compare(Field.replaceIn("<td>{nom}</td>", [{ "old": "{nom}", "new": "A<B & C" }]), "<td>A<B & C</td>")
        compare(Field.replaceIn("{A}{a}", [{ "old": "{a}", "new": "x" }]), "{A}x")
    }

    function test_replaceInEmptiesValuesThatAreNotText_data() {
        return [
            { tag: "number", pair: { "old": "{n}", "new": 5 } },
            { tag: "boolean", pair: { "old": "{n}", "new": true } },
            { tag: "null", pair: { "old": "{n}", "new": null } },
            { tag: "undefined", pair: { "old": "{n}", "new": undefined } },
            { tag: "missing", pair: { "old": "{n}" } },
            { tag: "object", pair: { "old": "{n}", "new": { "a": 1 } } }
        ]
    }
    function test_replaceInEmptiesValuesThatAreNotText(data) {
        compare(Field.replaceIn("a{n}b{n}", [data.pair]), "ab")
    }

    function test_replaceInWithoutAList() {
        compare(Field.replaceIn("a{n}", undefined), "a{n}")
        compare(Field.replaceIn("a{n}", null), "a{n}")
        compare(Field.replaceIn("a{n}", { "old": "{n}", "new": "x" }), "a{n}")
        compare(Field.replaceIn("abc", [{ "new": "x" }]), "abc")
        compare(Field.replaceIn("abc", ["b", 1, null]), "abc")
        compare(Field.replaceIn(undefined, [{ "old": "a", "new": "b" }]), "")
    }

    // Every function, every argument undefined or null: a result, never a throw or a warning.
    function test_unsetArgumentsNeverThrow_data() {
        const arity = {
            "platforme": 0, "parseJSON": 2, "stringify": 2, "idxFromArrayString": 3, "isEmpty": 1, "startsWith": 2, "replace": 3,
            "replaceIn": 2, "substring": 3, "split": 2, "splitAndReturnString": 3, "clearSpace": 1,
            "contains": 2, "toPlainText": 1, "testAndReturnString": 3, "timeCorrect": 2,
            "dateToEng": 2, "dateToFr": 2, "monthFromDate": 2, "yearFromDate": 2, "myYears": 2,
            "myMonths": 1, "dateIsValid": 3, "timeIsValid": 1, "compareTime": 2, "isSuperieurToDay": 3,
            "exeJsThread": 2, "exeJsNothread": 2, "isOK": 2, "rmvmillier": 1, "fontCapitalize": 1,
            "videoDuration": 1, "layoutMaxWidthForm": 4, "mapFieldForm": 1, "fieldForm": 2,
            "generate5Num": 0, "handleBackground": 3, "sort": 3
        }
        const rows = []
        for (const name in arity) {
            rows.push({ tag: name + " undefined", name: name, args: new Array(arity[name]).fill(undefined) })
            rows.push({ tag: name + " null", name: name, args: new Array(arity[name]).fill(null) })
        }
        return rows
    }
    function test_unsetArgumentsNeverThrow(data) {
        let thrown = null
        try {
            Field[data.name].apply(Field, data.args)
        } catch (e) {
            thrown = e
        }
        compare(thrown, null)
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

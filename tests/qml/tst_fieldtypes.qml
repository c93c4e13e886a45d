import QtQuick
import QtTest
import "qrc:/QVECOLE/js/fieldtypes.js" as FieldTypes

// The form field's type table and what it loads and links for each key.
TestCase {
    name: "FieldTypes"

    function test_tableSizes() {
        compare(Object.keys(FieldTypes.table).length, 28)
        compare(Object.keys(FieldTypes.formTable()).length, 25)
        compare(Object.keys(FieldTypes.earlierFieldTable()).length, 26)
    }

    function test_documentFor_data() {
        return [
            { tag: "list", type: "textinput2", doc: "MyTextInput_v2.qml", known: true },
            { tag: "list without links", type: "combobox2", doc: "MyTextInput_v2.qml", known: true },
            { tag: "period", type: "dateheureperiode", doc: "MyDateTimeEdit.qml", known: true },
            { tag: "picture", type: "imagepicker", doc: "MyImagePicker.qml", known: true },
            { tag: "second box", type: "filesBox2", doc: "MyFilesBox_2.qml", known: true },
            { tag: "no such document", type: "email", doc: "", known: true },
            { tag: "spacer key", type: "itemSpace", doc: "", known: true },
            { tag: "spacer descriptor", type: "ItemSpace", doc: "", known: false },
            { tag: "unknown", type: "nimportequoi", doc: "", known: false },
            { tag: "inherited name", type: "toString", doc: "", known: false },
            { tag: "missing", type: undefined, doc: "", known: false }
        ]
    }
    function test_documentFor(data) {
        const r = FieldTypes.documentFor(FieldTypes.table, data.type)
        compare(r.document, data.doc)
        compare(r.known, data.known)
    }

    function test_earlierTables_data() {
        return [
            { tag: "form heure", table: FieldTypes.formTable(), type: "heure", doc: "MyDateTimeEdit.qml" },
            { tag: "form period", table: FieldTypes.formTable(), type: "periodedateheure", doc: "MyDateTimeEdit.qml" },
            { tag: "form has no date_x", table: FieldTypes.formTable(), type: "date_x", doc: "" },
            { tag: "form text area", table: FieldTypes.formTable(), type: "textedit", doc: "" },
            { tag: "field characteristics", table: FieldTypes.earlierFieldTable(), type: "caracteristiques", doc: "" },
            { tag: "field picture", table: FieldTypes.earlierFieldTable(), type: "imagepicker", doc: "MyImagePicker.qml" }
        ]
    }
    function test_earlierTables(data) {
        compare(FieldTypes.documentFor(data.table, data.type).document, data.doc)
        // the field's own table is left as it is
        compare(FieldTypes.table["heure"], "MyTimeEdit.qml")
    }

    function test_linkKind_data() {
        return [
            { type: "textinput2", kind: "list" },
            { type: "combobox2", kind: "none" },
            { type: "textinput", kind: "none" },
            { type: "basictextinput2", kind: "text" },
            { type: "textedit", kind: "text" },
            { type: "date_x", kind: "date" },
            { type: "dateperiode", kind: "date" },
            { type: "heureperiode", kind: "heure" },
            { type: "checkbox", kind: "checkbox" },
            { type: "imagepicker", kind: "image" },
            { type: "filesBox", kind: "files" },
            { type: "btn2", kind: "none" }
        ]
    }
    function test_linkKind(data) {
        compare(FieldTypes.linkKind(data.type), data.kind)
    }

    function test_optionalKeysCountOnlyWhenSet() {
        verify(FieldTypes.given({ "width": 0 }, "width"))
        verify(FieldTypes.given({ "label": "" }, "label"))
        verify(!FieldTypes.given({ "width": null }, "width"))
        verify(!FieldTypes.given({}, "width"))
        verify(!FieldTypes.given(undefined, "width"))
    }
}

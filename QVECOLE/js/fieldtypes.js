.pragma library

// The form field's table of input types, and what the field links for each kind of input.

// Type key -> document of the module, as the form field's `qml` property holds it.
const table = {
    "textinput2": "MyTextInput_v2.qml",
    "combobox2": "MyTextInput_v2.qml",
    "textinput": "MyTextInput.qml",
    "combobox": "MyTextInput.qml",
    "basictextinput": "MyTextField.qml",
    "basictextinput2": "MyTextField_v2.qml",
    "textedit": "MyTextEdit.qml",
    "date": "MyDateTimeEdit.qml",
    "dateheure": "MyDateTimeEdit.qml",
    "dateperiode": "MyDateTimeEdit.qml",
    "dateheureperiode": "MyDateTimeEdit.qml",
    "date_x": "MyDateX.qml",
    "heure": "MyTimeEdit.qml",
    "heureperiode": "MyTimeEdit.qml",
    "checkbox": "MyCheckBox.qml",
    "imagepicker": "MyImagePicker.qml",
    "filesBox": "MyFilesBox.qml",
    "filesBox2": "MyFilesBox_2.qml",
    "btn": "MyBtn.qml",
    "btn2": "MyBtn_2.qml",
    "itemSpace": "ItemSpace.qml",
    "texteditor": "MyTextEditor.qml",
    "multichoix": "MyMultiChoixFields.qml",
    "btnradio": "MyRadioButton.qml",
    "email": "MyEmailFields.qml",
    "number": "MyNumberFields.qml",
    "pays": "MyCountriesFields.qml",
    "numberinterval": "MyNumberIntervalFields.qml"
}

// Documents that the tables name but the module does not hold. A field of such a type loads
// nothing (and says so on the debug output) rather than asking the engine for a missing file.
const missing = [
    "ItemSpace.qml", "MyTextEditor.qml", "MyMultiChoixFields.qml", "MyRadioButton.qml",
    "MyEmailFields.qml", "MyNumberFields.qml", "MyCountriesFields.qml",
    "MyNumberIntervalFields.qml", "MyTextEditFields.qml", "CaracteresImmobi.qml"
]

// The earlier generated form's table: no period types, "periodedateheure" and "heure" on the
// date and time box, a multi-line text of its own.
function formTable() {
    const t = Object.assign({}, table)
    delete t["dateperiode"]
    delete t["heureperiode"]
    delete t["dateheureperiode"]
    delete t["date_x"]
    t["periodedateheure"] = "MyDateTimeEdit.qml"
    t["heure"] = "MyDateTimeEdit.qml"
    t["textedit"] = "MyTextEditFields.qml"
    return t
}

// The earlier field's table: the form's, plus its characteristics box.
function earlierFieldTable() {
    const t = formTable()
    t["caracteristiques"] = "CaracteresImmobi.qml"
    return t
}

// What a field loads for `type` with the table `types`:
// { document: "" when nothing is loaded, known: whether the type is a key of the table }.
function documentFor(types, type) {
    const key = String(type === undefined || type === null ? "" : type)
    if (!types || !Object.prototype.hasOwnProperty.call(types, key))
        return { "document": "", "known": false }
    const doc = String(types[key])
    return { "document": missing.indexOf(doc) < 0 ? doc : "", "known": true, "named": doc }
}

// The links between the field and its input: "list", "text", "date", "heure", "image",
// "checkbox", "files" or "none".
function linkKind(type) {
    switch (type) {
    case "textinput2": return "list"
    case "basictextinput":
    case "basictextinput2":
    case "textedit": return "text"
    case "date":
    case "dateheure":
    case "dateperiode":
    case "dateheureperiode":
    case "date_x": return "date"
    case "heure":
    case "heureperiode": return "heure"
    case "imagepicker": return "image"
    case "checkbox": return "checkbox"
    case "filesBox":
    case "filesBox2": return "files"
    default: return "none"
    }
}

// Whether the text inputs of `type` take the descriptor's placeholder text.
function takesPlaceholder(type) {
    return type === "basictextinput" || type === "basictextinput2" || type === "textinput2"
}

function isFilesBox(type) {
    return type === "filesBox" || type === "filesBox2"
}

// An optional descriptor key counts only when present and not null.
function given(descriptor, key) {
    return descriptor !== undefined && descriptor !== null
        && descriptor[key] !== undefined && descriptor[key] !== null
}

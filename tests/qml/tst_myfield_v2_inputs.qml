import QtQuick
import QtTest
import QVECOLE

// The form field with the text, list, date, time and check box inputs.
TestCase {
    id: testCase
    name: "MyField_v2Inputs"
    when: windowShown
    visible: true
    width: 600
    height: 600

    Component {
        id: listField

        MyField_v2 {
            property var descriptor: ({ "label": "SEXE", "type": "textinput2", "height": 36,
                                        "suggestions": ["", "MASCULIN", "FEMININ"] })
            property bool editable: false
            // What a screen gives the input as soon as it is made: its own choices and a value
            // among them (a recorded value the default choices lack).
            property var readyChoices: null
            property string readyText: ""
            property int readyCount: 0
            property int indexSignals: 0
            property int textSignals: 0

            width: 300
            height: 80
            resultset: set(descriptor)
            onInputready: {
                input.editable = editable
                if (readyChoices) {
                    input.suggestions = readyChoices
                    text = readyText
                }
                ++readyCount
            }
            onCurIndexChanged: ++indexSignals
            onCurTextChanged: ++textSignals
        }
    }

    Component {
        id: plainField

        MyField_v2 {
            property var descriptor
            property int readyCount: 0

            width: 300
            height: 80
            resultset: set(descriptor)
            onInputready: ++readyCount
        }
    }

    function test_choiceListFollowsTheFieldsText() {
        const field = createTemporaryObject(listField, testCase)
        tryCompare(field, "readyCount", 1)
        compare(field.currentIndex, 0)
        field.text = "FEMININ"
        compare(field.input.currentIndex, 2)
        compare(field.currentIndex, 2)
        compare(field.currentText, "FEMININ")
        compare(field.currentValue, "FEMININ")
        field.text = "AUTRE"
        compare(field.input.currentIndex, 0)
        compare(field.currentText, "")
        compare(field.text, "")
    }

    function test_noMatchSelectsTheFirstRow() {
        const field = createTemporaryObject(listField, testCase, {
            "text": "ZZZ", "descriptor": { "label": "CLASSE", "type": "textinput2", "height": 36, "suggestions": ["6EME A", "5EME B"] } })
        tryCompare(field, "readyCount", 1)
        compare(field.input.currentIndex, 0)
        compare(field.text, "6EME A")
        compare(field.currentText, "6EME A")
    }

    function test_settingTheIndexSignalsFromBothLinks() {
        const field = createTemporaryObject(listField, testCase)
        tryCompare(field, "readyCount", 1)
        field.indexSignals = 0
        field.textSignals = 0
        field.currentIndex = 1
        compare(field.input.currentIndex, 1)
        compare(field.indexSignals, 2)
        compare(field.text, "MASCULIN")
        field.indexSignals = 0
        field.textSignals = 0
        field.input.currentIndex = 2
        compare(field.indexSignals, 2)
        compare(field.textSignals, 1)
    }

    // Choices a reply gave the field before its input was made reach the input when it is made.
    function test_suggestionsBeforeLoadAreHandedOver() {
        const field = createTemporaryObject(listField, testCase, {
            "suggestions": ["A", "B"], "descriptor": { "label": "X", "type": "textinput2", "height": 36 } })
        tryCompare(field, "readyCount", 1)
        compare(field.countSuggestions(), 2)
        compare(field.input.textAt(1), "B")
        field.suggestions = ["C", "D", "E"]
        compare(field.countSuggestions(), 3)
        field.suggestions = []
        compare(field.countSuggestions(), 3)
    }

    // The page writes the row or the text while the input is still being made: the input starts
    // on what was written last, and a row picked then is the row shown and acted on.
    function test_whatThePageWroteBeforeTheInputIsWhatItShows_data() {
        return [
            { tag: "index", writes: [["currentIndex", 2]], index: 2, shown: "FEMININ" },
            { tag: "text then index", writes: [["text", "MASCULIN"], ["currentIndex", 2]], index: 2, shown: "FEMININ" },
            { tag: "index then text", writes: [["currentIndex", 2], ["text", "MASCULIN"]], index: 1, shown: "MASCULIN" },
            { tag: "index past the rows", writes: [["currentIndex", 7]], index: 0, shown: "" }
        ]
    }
    function test_whatThePageWroteBeforeTheInputIsWhatItShows(data) {
        const field = createTemporaryObject(listField, testCase)
        verify(field.input === null, "the input is made asynchronously")
        for (const [property, value] of data.writes)
            field[property] = value
        tryCompare(field, "readyCount", 1)
        compare(field.input.currentIndex, data.index)
        compare(field.input.currentText, data.shown)
        compare(field.currentIndex, data.index)
        compare(field.currentText, data.shown)
        compare(field.text, data.shown)
    }

    // A screen that answers the input's arrival with its own choices keeps them, and the value
    // it wrote then is the one shown, even when the descriptor's choices lack it.
    function test_choicesGivenWhenTheInputIsReadyAreKept_data() {
        return [
            { tag: "one more entry", choices: ["0", "1", "2", "45"], text: "45", index: 3 },
            { tag: "a default entry", choices: ["0", "1", "2", "45"], text: "2", index: 2 },
            { tag: "fewer entries", choices: ["0", "7"], text: "7", index: 1 }
        ]
    }
    function test_choicesGivenWhenTheInputIsReadyAreKept(data) {
        const field = createTemporaryObject(listField, testCase, {
            "readyChoices": data.choices, "readyText": data.text,
            "descriptor": { "label": "DUREE", "type": "textinput2", "height": 36, "suggestions": ["0", "1", "2"] } })
        verify(field.input === null, "the input is made asynchronously")
        tryCompare(field, "readyCount", 1)
        compare(field.countSuggestions(), data.choices.length)
        compare(field.input.currentIndex, data.index)
        compare([field.text, field.currentText, field.currentIndex], [data.text, data.text, data.index])
    }

    function test_reappliedDescriptorKeepsTheText() {
        const field = createTemporaryObject(listField, testCase, {
            "editable": false,
            "descriptor": { "label": "CLASSE", "type": "textinput2", "height": 36, "suggestions": ["6EME", "5EME"] } })
        tryCompare(field, "readyCount", 1)
        field.text = "5EME"
        field.descriptor = { "label": "CLASSE", "type": "textinput2", "height": 36, "suggestions": ["4EME", "5EME", "6EME"] }
        tryCompare(field, "readyCount", 2)
        compare(field.countSuggestions(), 3)
        compare(field.text, "5EME")
        compare(field.currentIndex, 1)
    }

    // New rows from the server (a reload): the field keeps the choice it shows while the rows
    // hold it; one they no longer hold empties the field and says so, until the next choice.
    function test_newRowsKeepOrMarkTheFieldsChoice() {
        const field = createTemporaryObject(listField, testCase)
        tryCompare(field, "readyCount", 1)
        field.text = "FEMININ"
        field.input.remplacerLignes(["", "FEMININ", "MASCULIN"])
        compare([field.currentIndex, field.text, field.currentText, field.currentValue, field.indication],
                [1, "FEMININ", "FEMININ", "FEMININ", ""])
        field.input.remplacerLignes(["", "MASCULIN"])
        compare([field.currentIndex, field.text, field.currentText, field.currentValue], [-1, "", "", ""])
        compare(field.indication, "« FEMININ » n'est plus proposé : choisissez à nouveau.")
        compare(findChild(field, "indicationLine").text, field.indication)
        field.currentIndex = 1
        compare([field.text, field.indication], ["MASCULIN", ""])
        // The page's own indications are the page's to take away.
        field.input.remplacerLignes(["", "FEMININ"])
        field.indication = "Champs obligatoire"
        field.currentIndex = 1
        compare(field.indication, "Champs obligatoire")
    }

    // A typeable list given new rows keeps what was typed.
    function test_newRowsLeaveTheTypedText() {
        const field = createTemporaryObject(listField, testCase, { "editable": true,
            "descriptor": { "label": "MOTIF", "type": "textinput2", "height": 36, "suggestions": ["LOYER", "EAU"] } })
        tryCompare(field, "readyCount", 1)
        field.input.setFocus(true)
        keyClick("a")
        keyClick("b")
        compare(field.text, "ab")
        field.input.suggestions = ["ELECTRICITE", "LOYER"]
        compare(field.countSuggestions(), 2)
        compare([field.text, field.input.field.text], ["ab", "ab"])
    }

    function test_combobox2HasNoLinks() {
        const field = createTemporaryObject(plainField, testCase, {
            "descriptor": { "label": "X", "type": "combobox2", "height": 36, "suggestions": ["A", "B"] } })
        tryCompare(field, "readyCount", 1)
        field.input.currentIndex = 1
        compare(field.text, "")
        compare(field.find("B"), -1)
    }

    function test_textInputsRelayEdits_data() {
        return [{ type: "basictextinput" }, { type: "basictextinput2" }, { type: "textedit" }]
    }
    function test_textInputsRelayEdits(data) {
        const field = createTemporaryObject(plainField, testCase, {
            "text": "avant", "descriptor": { "label": "NOM", "type": data.type, "height": 40, "placeholderText": "Nom" } })
        tryCompare(field, "readyCount", 1)
        compare(field.input.text, "avant")
        field.text = "après"
        compare(field.input.text, "après")
    }

    function test_checkBoxWithoutLabelHasNoText() {
        const field = createTemporaryObject(plainField, testCase, {
            "no_label": true, "descriptor": { "label": "ACTIF", "type": "checkbox", "height": 30 } })
        tryCompare(field, "readyCount", 1)
        compare(field.input.text, "")
        compare(field.input.checked, false)
        field.checked = true
        compare(field.input.checked, true)
        field.input.checked = false
        compare(field.checked, false)
    }

    // A caption computed from another field's choice re-applies the descriptor, without a loop.
    Component {
        id: dependentPair

        Column {
            property alias kind: kindField
            property alias amount: amountField

            width: 300

            MyField_v2 {
                id: kindField

                property int readyCount: 0

                width: 300
                height: 80
                resultset: set({ "label": "TYPE", "type": "textinput2", "height": 36, "suggestions": ["ESPECES", "CHEQUE"] })
                onInputready: {
                    input.editable = false
                    ++readyCount
                }
            }
            MyField_v2 {
                id: amountField

                property int readyCount: 0

                width: 300
                height: 80
                resultset: set({ "label": "MONTANT " + kindField.currentText, "type": "basictextinput2", "height": 36 })
                onInputready: ++readyCount
            }
        }
    }

    function test_captionFromAnotherFieldReappliesTheDescriptor() {
        const pair = createTemporaryObject(dependentPair, testCase)
        tryCompare(pair.kind, "readyCount", 1)
        tryVerify(() => pair.amount.readyCount >= 1)
        pair.amount.text = "15000"
        const before = pair.amount.readyCount
        pair.kind.currentIndex = 1
        tryCompare(pair.amount, "readyCount", before + 1)
        compare(pair.amount.input.text, "15000")
        compare(findChild(pair.amount, "caption").text, "MONTANT CHEQUE")
    }

    // A form fills a record after clear(): the value shown before, written again, shows again.
    function test_aClearedFieldShowsTheSameValueWrittenAgain_data() {
        return [
            { tag: "date", type: "date", valeur: "12/03/1985" },
            { tag: "date and time", type: "dateheure", valeur: "12/03/1985 08:30" },
            { tag: "text", type: "basictextinput", valeur: "KONE" },
            { tag: "long text", type: "textedit", valeur: "Lycée Moderne" }
        ]
    }
    function test_aClearedFieldShowsTheSameValueWrittenAgain(data) {
        const field = createTemporaryObject(plainField, testCase, {
            "descriptor": { "label": "X", "type": data.type, "height": 40 } })
        tryCompare(field, "readyCount", 1)
        field.text = data.valeur
        compare(field.input.text, data.valeur)
        field.clear()
        compare([field.text, field.input.text], ["", ""])
        field.text = data.valeur
        compare(field.input.text, data.valeur)
        if (data.type.startsWith("date"))
            compare(field.getDate(), "1985-03-12")
    }

    function test_dateAndTimeFieldsGetTheirTypeAndYears_data() {
        return [
            { tag: "date with years", type: "date", annees: ["2024", "2025"] },
            { tag: "period, default years", type: "dateperiode", annees: undefined },
            { tag: "time", type: "heure", annees: undefined }
        ]
    }
    function test_dateAndTimeFieldsGetTheirTypeAndYears(data) {
        const descriptor = { "label": "DATE", "type": data.type, "height": 40 }
        if (data.annees !== undefined)
            descriptor.annees = data.annees
        const field = createTemporaryObject(plainField, testCase, { "descriptor": descriptor })
        tryCompare(field, "readyCount", 1)
        compare(field.input.type, data.type)
        if (data.type !== "heure") {
            const expected = data.annees !== undefined ? data.annees : Field.myYears(2023)
            compare(JSON.stringify(field.input.annees), JSON.stringify(expected))
        }
    }
}

import QtQuick
import QtTest
import QVECOLE

// The check box of forms and rights lists: its vocabulary, its mark, and what it sends.
TestCase {
    id: testCase
    name: "CheckBox"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 400
    height: 200

    Component { id: checkBox; MyCheckBox { } }
    Component { id: releves; SignalSpy { } }

    function test_checkBoxVocabulary() {
        const boite = createTemporaryObject(checkBox, testCase)
        const vide = createTemporaryObject(releves, testCase, { target: boite, signalName: "cleared" })
        verify(boite.valeur())
        compare(boite.text, "CheckBox")
        mouseClick(boite)
        verify(!boite.valeur())
        boite.setValeur(true)
        verify(boite.checked)
        boite.clear()
        verify(!boite.checked)
        compare(vide.count, 1)
    }

    function test_checkMarkShowsOnlyWhenChecked() {
        const boite = createTemporaryObject(checkBox, testCase, { text: "Lecture" })
        const fond = boite.indicator.background
        tryCompare(fond, "color", AppStyle.background_)
        compare(boite.indicator.font.family, webfont.name)
        mouseClick(boite)
        // Unchecked, the square takes the colour of the mark, which disappears.
        tryCompare(fond, "color", boite.indicator.color)
    }

    function test_stringValue() {
        const boite = createTemporaryObject(checkBox, testCase, { text: "Comptabilité \"caisse\"" })
        compare(JSON.parse(boite.stringValue()), { "text": "Comptabilité \"caisse\"", "value": true })
        boite.checked = false
        compare(boite.stringValue(), "")
        boite.text = ""
        compare(boite.stringValue(), "")
    }
}

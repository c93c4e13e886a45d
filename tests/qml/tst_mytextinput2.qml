import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The list input of the form fields: rows behind the filtering proxy, a filter row from eleven
// rows, find() through the proxy, and a pick in a filtered list that selects the row shown.
TestCase {
    id: testCase
    name: "ListInput"
    when: windowShown
    // A test case is an invisible item by default, and an invisible item gets no clicks.
    visible: true
    width: 600
    height: 700

    readonly property var dix: ["ANGLAIS", "ALLEMAND", "ESPAGNOL", "FRANCAIS", "HISTOIRE-GEO",
        "MATHEMATIQUES", "PHYSIQUE-CHIMIE", "SVT", "EPS", "PHILOSOPHIE"]
    readonly property var onze: dix.concat(["MUSIQUE"])

    Component { id: liste; MyTextInput_v2 { width: 300; height: 36 } }
    Component { id: releves; SignalSpy { } }

    function ouvrir(entree) {
        entree.ouvrepopup()
        tryCompare(entree.popup, "opened", true)
        waitForRendering(testCase)
    }
    function rangeeFiltre(entree) {
        return findChild(entree.popup.contentItem, "rangeeFiltre")
    }
    function filtre(entree) {
        return findChild(entree.popup.contentItem, "filtre")
    }
    function ligneDuPopup(entree, i) {
        const vue = findChild(entree.popup.contentItem, "liste")
        waitForItemPolished(vue)
        waitForRendering(testCase)
        return vue.itemAtIndex(i)
    }
    function taper(texte) {
        for (const c of texte)
            keyClick(c)
    }

    function test_textsBecomeOptionRowsAndTheFirstIsChosen() {
        const entree = createTemporaryObject(liste, testCase)
        const charge = createTemporaryObject(releves, testCase, { target: entree, signalName: "modelLoaded" })
        entree.suggestions = ["CP1", "CP2", "CE1"]
        compare(entree.textRole, "option")
        compare(entree.valueRole, "option")
        compare(entree.countSuggestions(), 3)
        compare(entree.getSuggestion(1), { "option": "CP2" })
        compare(entree.getSuggestion(), [{ "option": "CP1" }, { "option": "CP2" }, { "option": "CE1" }])
        compare(entree.currentIndex, 0)
        compare(entree.currentText, "CP1")
        compare(entree.suggestions.length, 0)
        compare(charge.count, 1)
    }

    function test_emptySuggestionsKeepTheRows() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: ["CP1", "CP2"] })
        entree.suggestions = []
        compare(entree.countSuggestions(), 2)
    }

    function test_newSuggestionsReplaceTheRows() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: ["CP1", "CP2"] })
        entree.currentIndex = 1
        entree.suggestions = [{ "id": "N1", "niveau": "6ème" }, { "id": "N2", "niveau": "5ème" }, { "id": 3, "niveau": "4ème" }]
        entree.textRole = "niveau"
        entree.valueRole = "id"
        compare(entree.countSuggestions(), 3)
        compare(entree.currentIndex, 0)
        compare(entree.textAt(2), "4ème")
    }

    function test_filterRowFromElevenRows_data() {
        return [
            { tag: "ten rows", lignes: dix, hauteur: 0 },
            { tag: "eleven rows", lignes: onze, hauteur: 40 },
        ]
    }
    function test_filterRowFromElevenRows(data) {
        const entree = createTemporaryObject(liste, testCase, { suggestions: data.lignes })
        ouvrir(entree)
        compare(rangeeFiltre(entree).height, data.hauteur)
        verify(entree.popup.height <= 400)
    }

    function test_typingInAListOfTenDoesNotFilter() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: dix })
        ouvrir(entree)
        taper("mat")
        compare(entree.countSuggestions(), 10)
        compare(entree.filtreTexte, "")
    }

    function test_pickInAFilteredListSelectsTheRowShown() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: onze, editable: false })
        const choisi = createTemporaryObject(releves, testCase, { target: entree, signalName: "activated" })
        ouvrir(entree)
        mouseClick(filtre(entree))
        taper("ph")
        // PHYSIQUE-CHIMIE and PHILOSOPHIE are left, in the order given.
        tryCompare(entree, "count", 2)
        compare(entree.getSuggestion(1).option, "PHILOSOPHIE")
        mouseClick(ligneDuPopup(entree, 1))
        compare(choisi.count, 1)
        compare(choisi.signalArguments[0][0], 1)
        tryCompare(entree.popup, "visible", false)
        compare(entree.countSuggestions(), 11)
        compare(entree.currentText, "PHILOSOPHIE")
        compare(entree.currentIndex, 9)
        compare(entree.field.text, "PHILOSOPHIE")
    }

    function test_pickAtTheSamePositionAsTheOldChoice() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: onze, editable: false })
        entree.currentIndex = 1
        compare(entree.currentText, "ALLEMAND")
        ouvrir(entree)
        mouseClick(filtre(entree))
        taper("ph")
        tryCompare(entree, "count", 2)
        // PHILOSOPHIE is shown at position 1, where ALLEMAND stood in the whole list.
        mouseClick(ligneDuPopup(entree, 1))
        tryCompare(entree.popup, "visible", false)
        compare(entree.currentText, "PHILOSOPHIE")
        compare(entree.currentIndex, 9)
    }

    function test_closingAFilteredListKeepsTheChoice() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: onze, editable: false })
        entree.currentIndex = 5
        ouvrir(entree)
        mouseClick(filtre(entree))
        taper("zzz")
        tryCompare(entree, "count", 0)
        keyClick(Qt.Key_Escape)
        tryCompare(entree.popup, "visible", false)
        compare(entree.filtreTexte, "")
        compare(entree.currentIndex, 5)
        compare(entree.currentText, "MATHEMATIQUES")
    }

    function test_findGoesThroughTheProxy() {
        const entree = createTemporaryObject(liste, testCase)
        compare(entree.find("SVT"), -1)
        entree.suggestions = dix
        compare(entree.find("SVT"), 7)
        compare(entree.find(""), 0)
        compare(entree.find("svt"), 0)
        compare(entree.find("INCONNU"), 0)
    }

    function test_findByValueRole() {
        const matieres = [{ "idMatiere": "M1", "matiere": "ANGLAIS" }, { "idMatiere": "M2", "matiere": "SVT" }]
        const entree = createTemporaryObject(liste, testCase, { suggestions: matieres })
        entree.textRole = "matiere"
        entree.valueRole = "idMatiere"
        compare(entree.find("M2"), 0)
        entree.useValueRoleOnEnr = true
        compare(entree.find("M2"), 1)
        compare(entree.indexOfValue("M2"), 1)
    }

    function test_secondLineOnlyInThePopup() {
        const eleves = [{ "id": "E1", "nom": "KOUASSI Jean<br>6ème A" }, { "id": "E2", "nom": "KONE Awa<br>5ème B" }]
        const entree = createTemporaryObject(liste, testCase, { suggestions: eleves, editable: false })
        entree.textRole = "nom"
        entree.valueRole = "id"
        entree.currentIndex = 1
        compare(entree.field.text, "KONE Awa")
        ouvrir(entree)
        const ligne = ligneDuPopup(entree, 0)
        compare(ligne.contentItem.text, "KOUASSI Jean<br>6ème A")
        verify(ligne.contentItem.lineCount >= 2 || ligne.contentItem.contentHeight > 1.8 * ligne.contentItem.font.pixelSize)
    }

    function test_chevronVanishesWhenThereIsNoRoomOrNoRow() {
        const entree = createTemporaryObject(liste, testCase)
        compare(entree.indicator.width, 0)
        entree.suggestions = onze
        compare(entree.indicator.width, 40)
        entree.width = 79
        compare(entree.indicator.width, 0)
        entree.width = 300
        ouvrir(entree)
        mouseClick(filtre(entree))
        taper("zzz")
        tryCompare(entree.indicator, "width", 0)
    }

    function test_clickOnANonEditableFieldOpensTheList() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: dix, editable: false })
        mouseClick(entree.field)
        tryCompare(entree.popup, "opened", true)
        compare(entree.field.color, Qt.color("#313131"))
        verify(entree.field.readOnly)
    }

    function test_editableTextIsTheUsersAndIsReportedToTheScreen() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: dix })
        const edite = createTemporaryObject(releves, testCase, { target: entree, signalName: "textEdited" })
        const touches = createTemporaryObject(releves, testCase, { target: entree, signalName: "keyPressed" })
        compare(entree.field.text, "")
        entree.setFocus(true)
        verify(entree.field.activeFocus)
        taper("abc")
        compare(entree.valeur(), "abc")
        compare(edite.count, 3)
        compare(touches.count, 3)
        entree.setValeur("SVT")
        compare(entree.field.text, "SVT")
    }

    function test_clearEmptiesTheTypedTextOrGoesBackToTheFirstRow() {
        const libre = createTemporaryObject(liste, testCase, { suggestions: dix })
        const vide = createTemporaryObject(releves, testCase, { target: libre, signalName: "cleared" })
        libre.setValeur("abc")
        libre.clear()
        compare(libre.valeur(), "")
        compare(vide.count, 1)
        const choix = createTemporaryObject(liste, testCase, { suggestions: dix, editable: false })
        choix.currentIndex = 4
        choix.clear()
        compare(choix.currentIndex, 0)
    }

    function test_objectRowsOfMixedTypesLoadQuietly() {
        failOnWarning(/.*/)
        const entree = createTemporaryObject(liste, testCase)
        entree.suggestions = [{ "id": 1, "nom": "A" }, { "id": "X2", "nom": "B" }, { "id": 3, "nom": null }]
        entree.textRole = "nom"
        compare(entree.countSuggestions(), 3)
        ouvrir(entree)
    }

    function test_emptyListAnswersQuietly() {
        failOnWarning(/.*/)
        const entree = createTemporaryObject(liste, testCase, { editable: false })
        compare(entree.find("CP1"), -1)
        compare(entree.countSuggestions(), 0)
        compare(entree.getSuggestion(), [])
        compare(entree.getSuggestion(0), {})
        entree.clear()
        compare(entree.currentIndex, -1)
        entree.ouvrepopup()
        tryCompare(entree.popup, "opened", true)
        compare(entree.indicator.width, 0)
        entree.ouvrepopup()
        tryCompare(entree.popup, "visible", false)
    }

    function test_rowsLongerThanTheBoxAreCutInThePopup() {
        failOnWarning(/.*/)
        const texteLong = "KOUASSI Jean-Baptiste Emmanuel Kouadio N'Guessan Konan, 6ème A, Lycée moderne de Cocody"
        const entree = createTemporaryObject(liste, testCase, { suggestions: [texteLong, "KONE Awa"], editable: false, width: 150 })
        compare(entree.field.text, texteLong)
        ouvrir(entree)
        const ligne = ligneDuPopup(entree, 0)
        compare(ligne.width, 150)
        verify(ligne.contentItem.truncated)
    }
}

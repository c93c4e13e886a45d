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
    readonly property var quinzeMatieres: ["ANGLAIS", "ALLEMAND", "ESPAGNOL", "FRANCAIS", "HISTOIRE-GEO",
        "MATHEMATIQUES", "PHYSIQUE-CHIMIE", "SVT", "EPS", "MUSIQUE", "ARTS", "INFORMATIQUE", "PHILOSOPHIE",
        "LATIN", "ECM"]
    readonly property var quinzeClasses: ["6ème A", "6ème B", "5ème A", "5ème B", "4ème A", "4ème B", "3ème A",
        "3ème B", "2nde A", "2nde C", "1ère A", "1ère C", "Tle A", "Tle C", "Tle D"]
        .map((c, i) => ({ "id": "CL" + String(i + 1).padStart(2, "0"), "classe": c }))

    Component { id: liste; MyTextInput_v2 { width: 300; height: 36 } }
    Component { id: releves; SignalSpy { } }

    function ouvrir(entree) {
        entree.ouvrepopup()
        tryCompare(entree.popup, "opened", true)
        waitForRendering(testCase)
    }
    // Opens the popup as a user does: a click on the field of a choice list, on the chevron of
    // a typeable one.
    function ouvrirParClic(entree) {
        mouseClick(entree.editable ? entree.indicator : entree.field)
        tryCompare(entree.popup, "opened", true)
        waitForRendering(testCase)
    }
    function listeDuPopup(entree) {
        return findChild(entree.popup.contentItem, "liste")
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
        entree.suggestions = [{ "id": "N1", "niveau": "6ème" }, { "id": "N2", "niveau": "5ème" }, { "id": 3, "niveau": "4ème" }]
        entree.textRole = "niveau"
        entree.valueRole = "id"
        compare(entree.countSuggestions(), 3)
        compare(entree.currentIndex, 0)
        compare(entree.textAt(2), "4ème")
    }

    // New rows for a choice list (a reload, a reply): a choice made by the user or the page
    // stays on the row that holds its value, wherever it now stands; one the rows no longer
    // hold leaves the list on no row and is reported, never replaced by another row. A list on
    // its first row, as a fill or an emptied form leaves it, takes the new first row.
    //   geste: how the list came to stand where it does; lignes: the new rows ([] an empty reply)
    function test_newRowsKeepTheChoiceByItsValue_data() {
        const m = (id, nom) => ({ "id": id, "matiere": nom })
        const avant = [m("M1", "Mathématiques"), m("M2", "Physique"), m("M3", "SVT")]
        return [
            { tag: "first fill", geste: "rien", avant: [], lignes: avant, rang: 0, retire: [] },
            { tag: "first row as filled", geste: "rien", avant: avant, lignes: [m("M4", "Anglais"), m("M3", "SVT")],
              rang: 0, retire: [] },
            { tag: "picked, same rows", geste: "clic", avant: avant, lignes: avant, rang: 2, retire: [] },
            { tag: "picked, rows in another order", geste: "clic", avant: avant,
              lignes: [m("M3", "SVT"), m("M4", "Anglais"), m("M1", "Mathématiques")], rang: 0, retire: [] },
            { tag: "picked the first, now second", geste: "clicPremier", avant: avant,
              lignes: [m("M4", "Anglais"), m("M1", "Mathématiques")], rang: 1, retire: [] },
            { tag: "picked, renamed", geste: "clic", avant: avant, lignes: [m("M1", "Mathématiques"), m("M3", "Sciences")],
              rang: 1, retire: [] },
            { tag: "set by the page", geste: "page", avant: avant, lignes: [m("M3", "SVT"), m("M1", "Mathématiques")],
              rang: 0, retire: [] },
            { tag: "picked, no longer offered", geste: "clic", avant: avant, lignes: [m("M1", "Mathématiques"), m("M2", "Physique")],
              rang: -1, retire: ["SVT"] },
            { tag: "picked, empty reply", geste: "clic", avant: avant, lignes: [], rang: -1, retire: ["SVT"] },
            { tag: "emptied form", geste: "vider", avant: avant, lignes: [m("M4", "Anglais"), m("M3", "SVT")], rang: 0, retire: [] },
            { tag: "put back on the first row", geste: "premier", avant: avant, lignes: [m("M4", "Anglais"), m("M3", "SVT")],
              rang: 0, retire: [] },
        ]
    }
    function test_newRowsKeepTheChoiceByItsValue(data) {
        const entree = createTemporaryObject(liste, testCase, { editable: false })
        entree.textRole = "matiere"
        entree.valueRole = "id"
        const retire = createTemporaryObject(releves, testCase, { target: entree, signalName: "choixRetire" })
        if (data.avant.length > 0)
            entree.suggestions = data.avant
        if (data.geste === "clic" || data.geste === "clicPremier") {
            const rang = data.geste === "clic" ? 2 : 0
            ouvrirParClic(entree)
            mouseClick(ligneDuPopup(entree, rang))
            tryCompare(entree.popup, "visible", false)
            compare(entree.currentIndex, rang)
        } else if (data.geste === "page") {
            entree.currentIndex = 2
        } else if (data.geste === "vider") {
            entree.currentIndex = 2
            entree.clear()
        } else if (data.geste === "premier") {
            entree.currentIndex = 2
            entree.currentIndex = 0
        }
        entree.remplacerLignes(data.lignes)
        compare(entree.currentIndex, data.rang)
        compare(entree.field.text, data.rang >= 0 ? entree.textAt(data.rang) : "")
        compare(retire.signalArguments.map(a => a[0]), data.retire)
        // A choice lost is forgotten: the next rows start on their first row.
        if (data.rang < 0) {
            entree.remplacerLignes(data.avant)
            compare(entree.currentIndex, 0)
            compare(retire.count, 1)
        }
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

    // What the page reads after a pick made through the search row: the row of the whole list,
    // whatever position the filter gave it, and still that row once the popup reopens unfiltered.
    function test_pickThroughTheSearchRowGivesTheRowOfTheWholeList_data() {
        return [
            { tag: "classes, second of four", lignes: quinzeClasses, roles: ["classe", "id"], editable: false,
              avant: 0, filtre: "b", montres: 4, source: 3, texte: "5ème B", valeur: "CL04" },
            { tag: "classes, shown where the old choice stood", lignes: quinzeClasses, roles: ["classe", "id"],
              editable: false, avant: 1, filtre: "tle", montres: 3, source: 13, texte: "Tle C", valeur: "CL14" },
            { tag: "typeable texts", lignes: quinzeMatieres, roles: ["option", "option"], editable: true,
              avant: 9, filtre: "ph", montres: 2, source: 12, texte: "PHILOSOPHIE", valeur: "PHILOSOPHIE" },
        ]
    }
    function test_pickThroughTheSearchRowGivesTheRowOfTheWholeList(data) {
        const entree = createTemporaryObject(liste, testCase, { editable: data.editable })
        entree.suggestions = data.lignes
        entree.textRole = data.roles[0]
        entree.valueRole = data.roles[1]
        entree.currentIndex = data.avant
        const choisi = createTemporaryObject(releves, testCase, { target: entree, signalName: "activated" })
        const vue = listeDuPopup(entree)
        ouvrirParClic(entree)
        mouseClick(filtre(entree))
        taper(data.filtre)
        tryCompare(vue, "count", data.montres)
        // Filtering alone chooses nothing.
        compare(entree.currentIndex, data.avant)
        compare(choisi.count, 0)
        mouseClick(ligneDuPopup(entree, 1))
        tryCompare(entree.popup, "visible", false)
        for (const tour of ["picked", "reopened"]) {
            compare(choisi.count, 1, tour)
            compare(choisi.signalArguments[0][0], data.source, tour)
            compare(entree.currentIndex, data.source, tour)
            compare(entree.currentText, data.texte, tour)
            compare(entree.currentValue, data.valeur, tour)
            compare(entree.textAt(entree.currentIndex), data.texte, tour)
            compare(entree.getSuggestion(entree.currentIndex)[data.roles[0]], data.texte, tour)
            if (!data.editable)
                compare(entree.field.text, data.texte, tour)
            if (tour === "picked") {
                ouvrirParClic(entree)
                compare(entree.filtreTexte, "")
                tryCompare(vue, "count", data.lignes.length)
                compare(vue.currentIndex, data.source)
            }
        }
        keyClick(Qt.Key_Escape)
        tryCompare(entree.popup, "visible", false)
        compare(entree.currentIndex, data.source)
        compare(choisi.count, 1)
    }

    // The keyboard in the search row: arrows move among the rows shown, Enter picks one.
    function test_enterInTheSearchRowPicksTheHighlightedRow() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: quinzeClasses, editable: false })
        entree.textRole = "classe"
        entree.valueRole = "id"
        const choisi = createTemporaryObject(releves, testCase, { target: entree, signalName: "activated" })
        ouvrirParClic(entree)
        mouseClick(filtre(entree))
        taper("c")
        tryCompare(listeDuPopup(entree), "count", 3)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(entree.popup, "visible", false)
        compare(choisi.signalArguments[0][0], 13)
        compare(entree.currentValue, "CL14")
    }

    function test_closingAFilteredListKeepsTheChoice() {
        const entree = createTemporaryObject(liste, testCase, { suggestions: onze, editable: false })
        entree.currentIndex = 5
        ouvrir(entree)
        mouseClick(filtre(entree))
        taper("zzz")
        tryCompare(listeDuPopup(entree), "count", 0)
        compare(entree.currentIndex, 5)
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

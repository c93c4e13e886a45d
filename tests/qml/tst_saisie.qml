import QtQuick
import QtTest
import "qrc:/QVECOLE/js/saisie.js" as Saisie
import "qrc:/QVECOLE/js/dialogues.js" as Dialogues

// The pure rules behind the inputs and dialogs.
TestCase {
    name: "InputRules"

    function test_pastedLineBreaksBecomeOneLine_data() {
        return [
            { tag: "inner break", texte: "KOUASSI\nJean", attendu: "KOUASSI Jean" },
            { tag: "windows breaks", texte: "KOUASSI\r\nJean\r\nPaul", attendu: "KOUASSI Jean Paul" },
            { tag: "blank lines and blanks around", texte: "KOUASSI \n\n  Jean", attendu: "KOUASSI Jean" },
            { tag: "trailing break of a spreadsheet cell", texte: "Jean\n", attendu: "Jean" },
            { tag: "leading break", texte: "\r\nJean", attendu: "Jean" },
            { tag: "no break keeps every blank", texte: "  Jean  Paul ", attendu: "  Jean  Paul " },
            { tag: "only breaks", texte: "\n\r\n", attendu: "" },
        ]
    }
    function test_pastedLineBreaksBecomeOneLine(data) {
        compare(Saisie.uneLigne(data.texte), data.attendu)
    }

    function test_caretStaysAfterTheSameCharacters() {
        // "AB\nCD|EF" with the caret after D: after the rewrite it is still after D.
        compare(Saisie.positionApresUneLigne("AB\nCDEF", 5), 5)
        compare(Saisie.positionApresUneLigne("AB\r\nCDEF", 6), 5)
    }

    function test_firstLineOfAChoice_data() {
        return [
            { tag: "two lines", texte: "KOUASSI Jean<br>6ème A", attendu: "KOUASSI Jean" },
            { tag: "self-closing break", texte: "KOUASSI Jean<br/>6ème A", attendu: "KOUASSI Jean" },
            { tag: "capital break", texte: "KOUASSI Jean<BR>6ème A", attendu: "KOUASSI Jean" },
            { tag: "one line", texte: "KOUASSI Jean", attendu: "KOUASSI Jean" },
            { tag: "break first", texte: "<br>6ème A", attendu: "" },
            { tag: "nothing", texte: undefined, attendu: "" },
        ]
    }
    function test_firstLineOfAChoice(data) {
        compare(Saisie.premiereLigne(data.texte), data.attendu)
    }

    function test_suggestionsOfTextsBecomeOptionRows() {
        const plan = Saisie.lignesDeSuggestions(["CP1", "CP2", "CE1"])
        verify(plan.textes)
        compare(plan.lignes, [{ "option": "CP1" }, { "option": "CP2" }, { "option": "CE1" }])
    }

    function test_suggestionsOfObjectsStayAsTheyAre() {
        const plan = Saisie.lignesDeSuggestions([{ "id": 1, "classe": "6ème A" }, null, "x", { "id": 2, "classe": "5ème B" }])
        verify(!plan.textes)
        compare(plan.lignes, [{ "id": 1, "classe": "6ème A" }, { "id": 2, "classe": "5ème B" }])
    }

    function test_emptySuggestionsLoadNothing() {
        compare(Saisie.lignesDeSuggestions([]), null)
        compare(Saisie.lignesDeSuggestions(undefined), null)
        compare(Saisie.lignesDeSuggestions(null), null)
    }

    // The rows a search kept, found again in the whole list: in order, so that of two rows
    // with the same text the second kept is the second of the list.
    // A record's entry: by its id when it gives one, else by a text one row alone shows;
    // otherwise no row, and what the field says.
    function test_entryARecordNames_data() {
        const l = [{ "id": "", "nom": "" }, { "id": "C1", "nom": "6ème A" }, { "id": "C2", "nom": "5ème B" },
                   { "id": "C3", "nom": "6ème A" }]
        return [
            { tag: "by id, its text shared", lignes: l, valeur: "C3", texte: "6ème A", rang: 3, avis: "" },
            { tag: "by id, the text another's", lignes: l, valeur: "C2", texte: "6ème A", rang: 2, avis: "" },
            { tag: "an id the rows lack", lignes: l, valeur: "C9", texte: "4ème C", rang: -1,
              avis: "« 4ème C » n'est plus proposé : choisissez à nouveau." },
            { tag: "by a text one row shows", lignes: l, valeur: "", texte: "5ème B", rang: 2, avis: "" },
            { tag: "a text no row shows", lignes: l, valeur: "", texte: "CM2", rang: -1,
              avis: "« CM2 » n'est plus proposé : choisissez à nouveau." },
            { tag: "a text two rows show", lignes: l, valeur: "", texte: "6ème A", rang: -1,
              avis: "« 6ème A » est proposé plusieurs fois : choisissez à nouveau." },
            { tag: "nothing named", lignes: l, valeur: "", texte: "", rang: -1, avis: "" }
        ]
    }
    function test_entryARecordNames(data) {
        compare(Saisie.entreeDuChoix(data.lignes, "id", data.valeur, "nom", data.texte), { "rang": data.rang, "avis": data.avis })
    }

    function test_keptRowsInTheWholeList_data() {
        const noms = ["KONE Awa", "KOUASSI Jean", "YAO Koffi", "KOUASSI Jean", "KOUAME Ange"]
        return [
            { tag: "texts", gardes: ["KOUASSI Jean", "KOUASSI Jean", "KOUAME Ange"], tout: noms, role: "", attendu: [1, 3, 4] },
            { tag: "objects by their role", gardes: [{ "nom": "YAO Koffi" }], tout: noms.map(n => ({ "nom": n })), role: "nom",
              attendu: [2] },
            { tag: "a row that is not there", gardes: ["INCONNU", "KOUAME Ange"], tout: noms, role: "", attendu: [-1, 4] },
            { tag: "nothing kept", gardes: [], tout: noms, role: "", attendu: [] },
        ]
    }
    function test_keptRowsInTheWholeList(data) {
        compare(Saisie.rangsDansListe(data.gardes, data.tout, data.role), data.attendu)
    }

    function test_cardWidth_data() {
        return [
            { tag: "wide parent", disponible: 1000, attendu: 400 },
            { tag: "just wide enough", disponible: 400, attendu: 400 },
            { tag: "one pixel too narrow", disponible: 399, attendu: 399 * 0.85 },
            { tag: "phone", disponible: 300, attendu: 255 },
        ]
    }
    function test_cardWidth(data) {
        fuzzyCompare(Dialogues.largeurCarte(data.disponible), data.attendu, 1e-9)
    }
}

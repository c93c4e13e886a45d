import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/valeurs.js" as Valeurs

// Rows read into the types of a list model's roles: what is of the right type already is
// handed on as it is (no new record per row, nor a new list when every row is), and everything
// else is read as before, quietly.
TestCase {
    name: "LignesPourModele"

    // A model of its own per case: a list model keeps its roles' types once emptied.
    property ListModel modele: null

    Component {
        id: nouveauModele
        ListModel {}
    }

    function init() {
        modele = createTemporaryObject(nouveauModele, this)
    }

    function piece(texte) {
        return JsonReader.objet(texte).message
    }

    // Rows already of the model's types come back as the same records; a row that is not gets
    // a record of its own, read into the types.
    function test_rowsOfTheModelsTypesAreHandedOnAsTheyAre() {
        modele.append({ "nom": "KONE", "rang": 1 })
        const lignes = [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": "3" }, { "nom": "YAO", "rang": 4, "classe": "6EME" }]
        const lues = Valeurs.lignesPourModele(modele, lignes)
        compare(lues.length, 3)
        verify(lues[0] === lignes[0])
        verify(lues[1] !== lignes[1])
        compare(lues[1], { "nom": "AKA", "rang": 3 })
        verify(lues[2] === lignes[2])
        // The caller's list is left as it was: the row read anew went into a copy.
        verify(lues !== lignes)
        compare(lignes[1], { "nom": "AKA", "rang": "3" })
        compare(lignes.length, 3)
    }

    // A reply's list whose members the reader found of one type each is taken whole when those
    // are the model's types; then its rows append with no warning.
    function test_aReadListOfTheModelsTypesIsTakenWhole_data() {
        return [
            { tag: "an empty model", avant: null, entiere: true, premiere: { "id": "E1", "rang": 1, "actif": true } },
            { tag: "the same types", avant: { "id": "E0", "rang": 0, "actif": false }, entiere: true,
              premiere: { "id": "E1", "rang": 1, "actif": true } },
            { tag: "a role the model holds as text", avant: { "id": "E0", "rang": "0" }, entiere: false,
              premiere: { "id": "E1", "rang": "1", "actif": true } },
            { tag: "a role the model holds as a number", avant: { "id": 7 }, entiere: false,
              premiere: { "rang": 1, "actif": true } },
        ]
    }
    function test_aReadListOfTheModelsTypesIsTakenWhole(data) {
        if (data.avant)
            modele.append(data.avant)
        const lignes = piece('{"action":"liste","message":[{"id":"E1","rang":1,"actif":true},{"id":"E2","rang":2}]}')
        const lues = Valeurs.lignesPourModele(modele, lignes)
        compare(lues === lignes, data.entiere)
        compare(lues[0], data.premiere)
        modele.append(lues)
        compare(modele.count, (data.avant ? 1 : 0) + 2)
    }

    // A reply's list changed in place after it was read (a member, a row, rows pushed or taken
    // away) is judged as it is now, whatever it was when it came: the model gets every row in
    // its roles' types, with no warning.
    function test_aReadListChangedInPlace_data() {
        return [
            { tag: "a member", changer: l => { l[1].rang = "2" },
              attendu: [{ "id": "E1", "rang": 1 }, { "id": "E2", "rang": 2 }] },
            { tag: "a member added", changer: l => { l[0].actif = "oui" },
              attendu: [{ "id": "E1", "rang": 1 }, { "id": "E2", "rang": 2 }] },
            { tag: "a row", changer: l => { l[0] = { "id": 7, "rang": "1" } },
              attendu: [{ "id": "7", "rang": 1 }, { "id": "E2", "rang": 2 }] },
            { tag: "a row taken, another pushed", changer: l => { l.shift(); l.push({ "id": "E3", "rang": "3" }) },
              attendu: [{ "id": "E2", "rang": 2 }, { "id": "E3", "rang": 3 }] },
            { tag: "a row pushed", changer: l => { l.push({ "id": "E3", "rang": "3" }) },
              attendu: [{ "id": "E1", "rang": 1 }, { "id": "E2", "rang": 2 }, { "id": "E3", "rang": 3 }] },
        ]
    }
    function test_aReadListChangedInPlace(data) {
        modele.append({ "id": "E0", "rang": 0, "actif": true })
        const lignes = piece('{"action":"liste","message":[{"id":"E1","rang":1},{"id":"E2","rang":2}]}')
        data.changer(lignes)
        modele.append(Valeurs.lignesPourModele(modele, lignes))
        compare(modele.count, 1 + data.attendu.length)
        for (let i = 0; i < data.attendu.length; ++i) {
            compare(modele.get(i + 1).id, data.attendu[i].id)
            compare(modele.get(i + 1).rang, data.attendu[i].rang)
        }
        // "oui" is no tick: left out, the row shows the role's empty value.
        compare(modele.get(1).actif, false)
    }

    // Lists whose rows are not all of their roles' types: rows with null, rows inside whose
    // members differ in type, members of two types, something that is no record.
    function test_listsTheReaderLeavesUntyped_data() {
        return [
            { tag: "null", texte: '[{"id":"E1","nom":null}]', attendu: [{ "id": "E1" }] },
            { tag: "rows inside", texte: '[{"id":"E1","notes":[{"n":12}]},{"id":"E2","notes":[{"n":"13"}]}]',
              attendu: [{ "id": "E1", "notes": [{ "n": 12 }] }, { "id": "E2", "notes": [{ "n": 13 }] }] },
            { tag: "a member of two types", texte: '[{"id":"E1"},{"id":2}]', attendu: [{ "id": "E1" }, { "id": "2" }] },
            { tag: "not a record", texte: '[{"id":"E1"},"E2"]', attendu: [{ "id": "E1" }] },
        ]
    }
    function test_listsTheReaderLeavesUntyped(data) {
        const lignes = piece('{"action":"liste","message":' + data.texte + '}')
        const lues = Valeurs.lignesPourModele(modele, lignes)
        verify(lues !== lignes)
        compare(lues, data.attendu)
    }

    // Rows a script made, against a model holding { nom: text, rang: number }: rows all of
    // those types are taken whole; a getter, a member of another type or nothing sends the
    // rows through the reading one by one. A member not enumerable is read as the others, a
    // symbol is not.
    function test_rowsAScriptMade_data() {
        return [
            { tag: "all of the model's types", entiere: true,
              attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": 3 }] },
            { tag: "a getter", entiere: false, attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": 3 }] },
            { tag: "a member not enumerable", entiere: false,
              attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": 3, "cache": [] }] },
            { tag: "a symbol", entiere: true, attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": 3 }] },
            { tag: "a number as text", entiere: false, attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA", "rang": 3 }] },
            { tag: "null", entiere: false, attendu: [{ "nom": "TOURE", "rang": 2 }, { "nom": "AKA" }] },
            { tag: "an index as a member", entiere: true,
              attendu: [{ "nom": "TOURE", "rang": 2 }, { "0": "x", "nom": "AKA", "rang": 3 }] },
        ]
    }
    function test_rowsAScriptMade(data) {
        modele.append({ "nom": "KONE", "rang": 1 })
        const seconde = { "nom": "AKA", "rang": 3 }
        switch (data.tag) {
        case "a getter":
            delete seconde.rang
            Object.defineProperty(seconde, "rang", { "get": () => "3", "enumerable": true })
            break
        case "a member not enumerable":
            Object.defineProperty(seconde, "cache", { "value": [1, 2], "enumerable": false })
            break
        case "a symbol":
            seconde[Symbol("cache")] = null
            break
        case "a number as text":
            seconde.rang = "3"
            break
        case "null":
            seconde.rang = null
            break
        case "an index as a member":
            seconde["0"] = "x"
            break
        }
        const lignes = [{ "nom": "TOURE", "rang": 2 }, seconde]
        const lues = Valeurs.lignesPourModele(modele, lignes)
        compare(lues === lignes, data.entiere)
        verify(lues[0] === lignes[0])
        compare(JSON.parse(JSON.stringify(lues)), data.attendu)
        modele.append(lues)
        compare(modele.count, 3)
        compare(modele.get(2).nom, "AKA")
        // A row without the role shows the role's empty value.
        compare(modele.get(2).rang, data.tag === "null" ? 0 : 3)
    }
}

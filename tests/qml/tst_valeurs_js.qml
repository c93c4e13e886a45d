import QtQuick
import QtTest
import "qrc:/QVECOLE/js/valeurs.js" as Valeurs

// How a value from the server, a form or a model is read, one reading per table.
TestCase {
    name: "ValeursJs"

    ListModel {
        id: modele
        ListElement { nom: "A" }
        ListElement { nom: "B" }
    }

    // A QML list property: an object with a length that is not an array.
    Item {
        id: parent2
        Item { objectName: "un" }
        Item { objectName: "deux" }
    }

    function test_texte_data() {
        return [
            { tag: "undefined", v: undefined, texte: "", blanc: true },
            { tag: "null", v: null, texte: "", blanc: true },
            { tag: "text null", v: "null", texte: "null", blanc: false },
            { tag: "empty", v: "", texte: "", blanc: true },
            { tag: "blanks", v: " \t\n\u00a0", texte: " \t\n\u00a0", blanc: true },
            { tag: "text kept untrimmed", v: " a ", texte: " a ", blanc: false },
            { tag: "zero", v: 0, texte: "0", blanc: false },
            { tag: "number", v: -12.5, texte: "-12.5", blanc: false },
            { tag: "false", v: false, texte: "false", blanc: false },
            { tag: "object", v: { "a": 1 }, texte: "[object Object]", blanc: false },
            { tag: "array", v: [1, "b"], texte: "1,b", blanc: false },
            { tag: "empty array", v: [], texte: "", blanc: true },
        ]
    }

    function test_texte(data) {
        compare(Valeurs.texte(data.v), data.texte)
        compare(Valeurs.estBlanc(data.v), data.blanc)
    }

    function test_echapper() {
        compare(Valeurs.echapper("<b a=\"1\">l'é & {x}</b>"), "&lt;b a=&quot;1&quot;&gt;l&#39;é &amp; {x}&lt;/b&gt;")
        compare(Valeurs.echapper(null), "")
        compare(Valeurs.echapper(0), "0")
    }

    function test_objet_data() {
        return [
            { tag: "undefined", v: undefined, objet: false },
            { tag: "null", v: null, objet: false },
            { tag: "text null", v: "null", objet: false },
            { tag: "zero", v: 0, objet: false },
            { tag: "empty text", v: "", objet: false },
            { tag: "array", v: [1], objet: false },
            { tag: "empty object", v: {}, objet: true },
            { tag: "object", v: { "id": 3 }, objet: true },
        ]
    }

    function test_objet(data) {
        compare(Valeurs.estObjet(data.v), data.objet)
        if (data.objet)
            verify(Valeurs.objet(data.v) === data.v)
        else
            compare(Valeurs.objet(data.v), {})
    }

    // Each list reading against each kind of value: [liste, listeOuSuite, listeOuModele,
    // listeSouple, listeOuJson].
    function test_listes_data() {
        const vide = [[], [], [], [], []]
        return [
            { tag: "undefined", v: undefined, attendu: vide },
            { tag: "null", v: null, attendu: vide },
            { tag: "zero", v: 0, attendu: vide },
            { tag: "text null", v: "null", attendu: vide },
            { tag: "empty text", v: "", attendu: vide },
            { tag: "object", v: { "a": 1 }, attendu: vide },
            { tag: "array", v: [1, 2], attendu: [[1, 2], [1, 2], [1, 2], [1, 2], [1, 2]] },
            { tag: "JSON list", v: "[1,\"b\"]", attendu: [[], [], [], [], [1, "b"]] },
            { tag: "JSON object", v: "{\"a\":1}", attendu: vide },
            { tag: "array-like", v: { "length": 2, "0": "x", "1": "y" },
              attendu: [[], ["x", "y"], [], ["x", "y"], []] },
        ]
    }

    function test_listes(data) {
        const lectures = [Valeurs.liste, Valeurs.listeOuSuite, Valeurs.listeOuModele, Valeurs.listeSouple,
                          Valeurs.listeOuJson]
        for (let i = 0; i < lectures.length; ++i)
            compare(lectures[i](data.v), data.attendu[i], "reading " + i)
    }

    function test_listeDuModele() {
        compare(Valeurs.liste(modele), [])
        compare(Valeurs.listeOuSuite(modele), [])
        compare(Valeurs.listeOuJson(modele), [])
        compare(Valeurs.listeOuModele(modele).map(l => l.nom), ["A", "B"])
        compare(Valeurs.listeSouple(modele).map(l => l.nom), ["A", "B"])
    }

    function test_listeQml() {
        const enfants = parent2.children
        verify(!Array.isArray(enfants))
        compare(Valeurs.listeOuSuite(enfants).map(e => e.objectName), ["un", "deux"])
        compare(Valeurs.listeSouple(enfants).map(e => e.objectName), ["un", "deux"])
        compare(Valeurs.liste(enfants), [])
    }

    function test_coches_data() {
        // [vrai, vraiSouple, coche, cocheSouple]
        return [
            { tag: "true", v: true, attendu: [true, true, true, true] },
            { tag: "text true", v: "true", attendu: [true, true, true, true] },
            { tag: "text TRUE", v: "TRUE", attendu: [false, true, false, true] },
            { tag: "text true with blanks", v: " true ", attendu: [false, true, false, false] },
            { tag: "one", v: 1, attendu: [false, false, true, true] },
            { tag: "text one", v: "1", attendu: [false, false, true, true] },
            { tag: "false", v: false, attendu: [false, false, false, false] },
            { tag: "text false", v: "false", attendu: [false, false, false, false] },
            { tag: "zero", v: 0, attendu: [false, false, false, false] },
            { tag: "undefined", v: undefined, attendu: [false, false, false, false] },
            { tag: "null", v: null, attendu: [false, false, false, false] },
            { tag: "text null", v: "null", attendu: [false, false, false, false] },
            { tag: "object", v: {}, attendu: [false, false, false, false] },
        ]
    }

    function test_coches(data) {
        compare([Valeurs.vrai(data.v), Valeurs.vraiSouple(data.v), Valeurs.coche(data.v), Valeurs.cocheSouple(data.v)],
                data.attendu)
    }

    // [nombre, nombreSansSigne, nombreGroupe, entier]; NaN is written as null here.
    function test_nombres_data() {
        const rien = [null, null, null, null]
        return [
            { tag: "undefined", v: undefined, attendu: rien },
            { tag: "null", v: null, attendu: rien },
            { tag: "text null", v: "null", attendu: rien },
            { tag: "empty", v: "", attendu: rien },
            { tag: "blanks", v: "  ", attendu: rien },
            { tag: "object", v: {}, attendu: rien },
            { tag: "array", v: [5], attendu: [5, 5, 5, 5] },
            { tag: "zero", v: 0, attendu: [0, 0, 0, 0] },
            { tag: "text zero", v: "0", attendu: [0, 0, 0, 0] },
            { tag: "number", v: 12.5, attendu: [12.5, 12.5, 12.5, null] },
            { tag: "negative number", v: -3, attendu: [-3, -3, -3, null] },
            { tag: "infinity", v: Infinity, attendu: rien },
            { tag: "comma", v: " 12,5 ", attendu: [12.5, 12.5, 12.5, null] },
            { tag: "signed", v: "-4", attendu: [-4, null, -4, null] },
            { tag: "plus sign", v: "+4", attendu: [4, null, null, null] },
            { tag: "groups", v: "1 000\u00a0000", attendu: [null, null, 1000000, null] },
            { tag: "trailing letters", v: "12abc", attendu: rien },
            { tag: "exponent", v: "1e3", attendu: rien },
            { tag: "whole", v: " 8 ", attendu: [8, 8, 8, 8] },
        ]
    }

    function test_nombres(data) {
        const lu = [Valeurs.nombre(data.v), Valeurs.nombreSansSigne(data.v), Valeurs.nombreGroupe(data.v),
                    Valeurs.entier(data.v)]
        compare(lu.map(n => Number.isNaN(n) ? null : n), data.attendu)
    }
}

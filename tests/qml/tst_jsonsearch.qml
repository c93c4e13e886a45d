import QtQuick
import QtTest

// The JSON reading, searches, script calls and list fillers of `backend`, called as screens
// call them: with script arrays and objects.
TestCase {
    name: "JsonSearches"

    readonly property var names: ["Kouame", "Akoua", "kone"]
    readonly property var people: [{ "nom": "Martin", "id": 1 }, { "nom": "Dupont", "id": 2 }]

    ListModel { id: target }

    function init() {
        target.clear()
    }

    function test_parseJsonReadsTheKindAsked() {
        const reply = backend.parseJSON('{"message":"Élève inscrit","action":"x","erreur":""}')
        compare(Object.keys(reply), ["action", "erreur", "message"])
        compare(reply.message, "Élève inscrit")
        compare(Object.keys(backend.parseJSON("[1,2]")).length, 0)
        compare(Object.keys(backend.parseJSON("Erreur 500")).length, 0)
        compare(backend.parseJSON("").action, undefined)
        compare(backend.parseJSONArray('[1,"a",{"b":2}]'), [1, "a", { "b": 2 }])
        compare(backend.parseJSONArray("{}"), [])
        compare(backend.parseJSONArray(""), [])
    }

    function test_keysInAscendingOrder() {
        compare(backend.keysJSON({ "b": 1, "a": 2, "CM2": [] }), ["CM2", "a", "b"])
        compare(backend.keysJSON({}), [])
        compare(backend.keysJSON("text"), [])
    }

    function test_indexSearches_data() {
        return [
            { tag: "first equal text", v: "b", list: ["a", "b", "b"], property: "", string: 1, integer: 0 },
            { tag: "case counts", v: "B", list: ["a", "b"], property: "", string: -1, integer: 0 },
            { tag: "empty list", v: "b", list: [], property: "", string: -1, integer: -1 },
            { tag: "member", v: "Dupont", list: people, property: "nom", string: 1, integer: 0 },
            { tag: "objects have no text", v: "Dupont", list: people, property: "", string: -1, integer: 0 },
            { tag: "numbers have no text", v: "5", list: [5, "5"], property: "", string: 1, integer: 0 },
            { tag: "whole numbers", v: "12", list: [3, 12, 12], property: "", string: -1, integer: 1 },
            { tag: "member number", v: "2", list: people, property: "id", string: -1, integer: 1 },
            { tag: "not a list", v: "a", list: "a", property: "", string: -1, integer: -1 },
            { tag: "an object", v: "a", list: { "0": "a" }, property: "", string: -1, integer: -1 }
        ]
    }
    function test_indexSearches(data) {
        compare(backend.findString(data.v, data.list, data.property), data.string)
        compare(backend.findIndexString(data.v, data.list, data.property), data.string)
        compare(backend.findInt(data.v, data.list, data.property), data.integer)
        if (data.property === "") {
            compare(backend.findString(data.v, data.list), data.string)
            compare(backend.findInt(data.v, data.list), data.integer)
        }
    }

    function test_suggestions() {
        compare(backend.findStringArray("ko", names), ["Kouame", "kone"])
        compare(backend.arrayContainsString("ko", names), names)
        compare(backend.findStringArray("zz", names), [])
        const found = backend.arrayContainsString("PON", people, "nom")
        compare(found.length, 1)
        compare(found[0].id, 2)
        compare(found[0].nom, "Dupont")
        const many = []
        for (let i = 0; i < 20; ++i)
            many.push({ "nom": "Kone " + i })
        const first = backend.findStringArray("", many, "nom")
        compare(first.length, 9)
        compare(first[8].nom, "Kone 8")
        compare(backend.arrayContainsString("kone", many.map(p => p.nom)).length, 9)
    }

    function test_membership() {
        verify(backend.stringComparaison("a", ["A", "a"]))
        verify(!backend.stringComparaison("a", ["A"]))
        verify(backend.intComparaison(5, [7, 3], ">"))
        verify(!backend.intComparaison(5, [], "="))
        verify(!backend.intComparaison(5, [5], "=="))
        verify(backend.intComparaison(5, [5], ">="))
    }

    function test_scriptCallsGiveWhatTheScriptGives() {
        compare(backend.executeJs("", () => {}), undefined)
        compare(backend.exeJsNothread("", () => {}), undefined)
        compare(backend.executeJs({ "n": 2 }, d => d.n * 21), 42)
        compare(backend.exeJsNothread([1, 2, 3], d => d.length), 3)
        // Scripts change screen objects: they run on the calling thread.
        compare(backend.executeJs("Awa", nom => { target.append({ "nom": nom }); return target.count }), 1)
        compare(target.get(0).nom, "Awa")
    }

    function test_aThrowComesBackAsTheThrownValue() {
        const error = backend.executeJs("", () => { throw new Error("colonne absente") })
        verify(error instanceof Error)
        compare(error.message, "colonne absente")
        compare(backend.exeJsNothread("", () => { throw "texte" }), "texte")
        compare(backend.executeJs(3, d => d + 1), 4) // nothing left pending
    }

    function test_fillersReplaceTheRows() {
        target.append({ "nom": "old" })
        backend.addINTO(target, [{ "nom": "Awa", "age": 7 }, { "nom": "Jean", "age": 9 }])
        compare(target.count, 2)
        compare(target.get(0).nom, "Awa")
        compare(target.get(1).age, 9)
        backend.addINTO_2(target, [{ "nom": "Ali" }])
        compare(target.count, 1)
        compare(target.get(0).nom, "Ali")
        backend.addINTO(target, [])
        compare(target.count, 0)
        backend.addINTO(null, [{ "nom": "x" }])
    }
}

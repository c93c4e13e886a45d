import QtQuick
import QtTest
import "qrc:/QVECOLE/js/lectures.js" as Lectures
import "qrc:/QVECOLE/js/notifications.js" as Notifications

// How replies and notices are read, without a server: chunked lists, the update reply,
// documents refused or shared, and the unread counts.
TestCase {
    name: "ReplyRules"

    function enveloppe(action, message) {
        return JSON.stringify({ "action": action, "message": message })
    }

    function lignes(de, nombre) {
        const r = []
        for (let i = de; i < de + nombre; ++i)
            r.push({ "id": "ELV" + i, "colonnes": "[]" })
        return r
    }

    function test_chunkedList_data() {
        const sep = "_0FIN0_"
        return [
            { tag: "two pieces of three rows", corps: enveloppe("lst", lignes(1, 3)) + sep + enveloppe("lst", lignes(4, 3)) + sep,
              conformes: 2, lignes: 6, erreurs: [], illisibles: 0 },
            { tag: "last separator missing", corps: enveloppe("lst", lignes(1, 2)) + sep + enveloppe("lst", lignes(3, 1)),
              conformes: 2, lignes: 3, erreurs: [], illisibles: 0 },
            { tag: "blank pieces carry nothing", corps: " \n" + sep + enveloppe("lst", lignes(1, 1)) + sep + "\t" + sep,
              conformes: 1, lignes: 1, erreurs: [], illisibles: 0 },
            { tag: "error envelope", corps: JSON.stringify({ "action": "autre", "erreur": "Session expirée" }) + sep,
              conformes: 0, lignes: 0, erreurs: ["Session expirée"], illisibles: 0 },
            { tag: "error among rows", corps: enveloppe("lst", lignes(1, 3)) + sep + JSON.stringify({ "erreur": "Base indisponible" }) + sep,
              conformes: 1, lignes: 3, erreurs: ["Base indisponible"], illisibles: 0 },
            { tag: "other action without error", corps: enveloppe("autre", lignes(1, 3)) + sep,
              conformes: 0, lignes: 0, erreurs: [], illisibles: 0 },
            { tag: "empty message array", corps: enveloppe("lst", []) + sep, conformes: 1, lignes: 0, erreurs: [], illisibles: 0 },
            { tag: "message is an object", corps: enveloppe("lst", { "n": 1 }), conformes: 1, lignes: 0, erreurs: [], illisibles: 0 },
            { tag: "null message", corps: enveloppe("lst", null), conformes: 1, lignes: 0, erreurs: [], illisibles: 0 },
            { tag: "last piece cut", corps: enveloppe("lst", lignes(1, 3)) + sep + enveloppe("lst", lignes(4, 3)).slice(0, 30),
              conformes: 1, lignes: 3, erreurs: [], illisibles: 1 },
            { tag: "not JSON", corps: "<html>502 Bad Gateway</html>", conformes: 0, lignes: 0, erreurs: [], illisibles: 1 },
            { tag: "an array is no envelope", corps: "[1,2,3]", conformes: 0, lignes: 0, erreurs: [], illisibles: 1 },
            { tag: "empty body", corps: "", conformes: 0, lignes: 0, erreurs: [], illisibles: 0 },
            { tag: "action differs in case", corps: enveloppe("LST", lignes(1, 1)), conformes: 0, lignes: 0, erreurs: [], illisibles: 0 }
        ]
    }

    function test_chunkedList(data) {
        const lecture = Lectures.morceauxDeListe(data.corps, "lst")
        compare(lecture.conformes.length, data.conformes)
        let total = 0
        for (const e of lecture.conformes) {
            const rows = Lectures.lignesDe(e)
            total += rows ? rows.length : 0
        }
        compare(total, data.lignes)
        compare(lecture.erreurs, data.erreurs)
        compare(lecture.illisibles, data.illisibles)
    }

    // Every text of a reply is bounded as it is read, by the native reader and by JSON.parse
    // where the native reader declines the text: a million marks on a figure keep 30, a key of
    // a megabyte its first 4,096 characters.
    function test_serverTextsAreBoundedWhoeverReadsThem_data() {
        const marques = "2" + "\u0301".repeat(999999)
        const cle = "k".repeat(1 << 20)
        const corps = '"action":"lst","n":' + JSON.stringify(marques) + ',' + JSON.stringify(cle) + ':1'
        return [
            { tag: "the native reader", texte: "{" + corps + "}" },
            { tag: "JSON.parse, for a __proto__ member", texte: '{"__proto__":{},' + corps + "}" },
            { tag: "JSON.parse, for a deep nesting", texte: '{"p":' + "[".repeat(250) + "]".repeat(250) + "," + corps + "}" },
        ]
    }
    function test_serverTextsAreBoundedWhoeverReadsThem(data) {
        for (const e of [Lectures.objetDe(data.texte), Lectures.morceauxDeListe(data.texte, "lst").conformes[0]]) {
            compare(e.action, "lst")
            compare(e.n, "2" + "\u0301".repeat(30) + " [\u2026]")
            compare(e["k".repeat(4096) + " [\u2026]"], 1)
        }
    }

    function test_rowsKeepTheirOrder() {
        const sep = "_0FIN0_"
        const lecture = Lectures.morceauxDeListe(enveloppe("lst", lignes(1, 3)) + sep + enveloppe("lst", lignes(4, 3)), "lst")
        const ids = [].concat(Lectures.lignesDe(lecture.conformes[0]), Lectures.lignesDe(lecture.conformes[1])).map(r => r.id)
        compare(ids, ["ELV1", "ELV2", "ELV3", "ELV4", "ELV5", "ELV6"])
    }

    // Envelopes read natively come out as JSON.parse makes them: members in the order written,
    // the last of a name written twice, texts, numbers and nesting alike.
    function test_envelopeAsJsonParseMakesIt_data() {
        return [
            { tag: "row keys in the server's order", texte: '{"colonnes":"[]","id":"E1","nom":"KONÉ","classe":"6ème A"}' },
            { tag: "a name written twice", texte: '{"a":1,"b":2,"a":3}' },
            { tag: "nested values", texte: '{"action":"lst","message":[{"x":[1,-2.5,1e3,true,false,null,{}],"y":""}]}' },
            { tag: "escapes", texte: '{"t":"\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00"}' },
            { tag: "texts repeated down a list and changing",
              texte: '{"message":[{"c":"A","d":"x"},{"c":"A","d":"y"},{"c":"B","d":"y"},{"d":"y","c":"B"},["A","y",1],["A","z"]]}' },
            { tag: "names with escapes", texte: '{"n\\u00e9":1,"a\\"b":{"c\\/":2}}' },
            { tag: "index-like names", texte: '{"b":1,"2":2,"1":3,"a":4}' },
            { tag: "a member named __proto__", texte: '{"__proto__":{"x":1},"y":2}' },
            { tag: "blanks around", texte: ' \n{ "a" : [ 1 , 2 ] }\t' }
        ]
    }

    function test_envelopeAsJsonParseMakesIt(data) {
        const attendu = JSON.parse(data.texte)
        const lu = Lectures.objetDe(data.texte)
        compare(JSON.stringify(lu), JSON.stringify(attendu))
        compare(Object.keys(lu), Object.keys(attendu))
        compare(Object.getPrototypeOf(lu), Object.prototype)
        const lecture = Lectures.morceauxDeListe(data.texte + "_0FIN0_" + data.texte, attendu.action)
        compare(lecture.conformes.length, 2)
        compare(JSON.stringify(lecture.conformes[1]), JSON.stringify(attendu))
    }

    function octets(valeurs) {
        const buffer = new ArrayBuffer(valeurs.length)
        new Uint8Array(buffer).set(valeurs)
        return buffer
    }

    function test_characterSplitAcrossReadsIsWhole() {
        // "é" is C3 A9 in UTF-8: the first read ends between the two.
        const morceaux = [octets([0x22, 0xC3]), octets([0xA9, 0x6C, 0xC3]), octets([0xA8, 0x76, 0x65, 0x22])]
        compare(Lectures.texteDe(morceaux), "\"élève\"")
        compare(Lectures.texteDe([]), "")
        // A read that found nothing adds nothing.
        compare(Lectures.texteDe([null, new ArrayBuffer(0), octets([0x41]), undefined]), "A")
    }

    // The reads of a reply give the pieces its whole text gives, wherever the reads were cut:
    // inside a character, inside the separator, around blank and unreadable pieces.
    function test_readsGiveThePiecesOfTheWholeText_data() {
        const sep = "_0FIN0_"
        const texte = enveloppe("lst", [{ "id": "É1", "colonnes": "[{\"colonne\":\"6ème\"}]" }]) + sep + " \n" + sep
                      + JSON.stringify({ "erreur": "Base indisponible" }) + sep + "<html>" + sep + "[1, 2]" + sep
                      + "\"texte\"" + sep
                      + enveloppe("lst", lignes(2, 2)) + sep + '{"__proto__":1,"action":"lst"}'
        const octetsDe = Array.from(unescape(encodeURIComponent(texte)), c => c.charCodeAt(0))
        const e = octetsDe.indexOf(0xC3)
        const s = octetsDe.indexOf(0x5F) // "_" of the first separator
        return [
            { tag: "one read", octets: octetsDe, coupes: [] },
            { tag: "cut inside a character", octets: octetsDe, coupes: [e + 1] },
            { tag: "cut inside the separator", octets: octetsDe, coupes: [s + 3] },
            { tag: "many small reads", octets: octetsDe, coupes: [3, 9, e + 1, s + 1, s + 5, octetsDe.length - 2] },
            { tag: "a byte a read", octets: octetsDe, coupes: octetsDe.map((o, i) => i + 1).slice(0, -1) },
            { tag: "nothing", octets: [], coupes: [] }
        ]
    }

    function test_readsGiveThePiecesOfTheWholeText(data) {
        const lectures = [new ArrayBuffer(0)]
        let de = 0
        for (const a of data.coupes.concat([data.octets.length])) {
            lectures.push(octets(data.octets.slice(de, a)))
            de = a
        }
        const parLectures = Lectures.morceauxDesLectures(lectures, "lst")
        const parTexte = Lectures.morceauxDeListe(Lectures.texteDe(lectures), "lst")
        compare(JSON.stringify(parLectures), JSON.stringify(parTexte))
        compare(parLectures.conformes.length, data.octets.length > 0 ? 3 : 0)
    }

    function test_updateReply_data() {
        return [
            { tag: "new version", texte: '{"action":"updater","url":"https://quorvin.example/telecharger"}',
              attendu: { "url": "https://quorvin.example/telecharger" } },
            { tag: "empty url", texte: '{"action":"updater","url":""}', attendu: { "url": "" } },
            { tag: "blank url", texte: '{"action":"updater","url":"  "}', attendu: { "url": "" } },
            { tag: "no url", texte: '{"action":"updater"}', attendu: { "url": "" } },
            { tag: "url that is no web page", texte: '{"action":"updater","url":"file:///C:/setup.exe"}', attendu: { "url": "" } },
            { tag: "other action", texte: '{"action":"login","url":"https://x"}', attendu: null },
            { tag: "error envelope", texte: '{"erreur":"Version inconnue"}', attendu: null },
            { tag: "not JSON", texte: "Bad Gateway", attendu: null },
            { tag: "empty", texte: "", attendu: null }
        ]
    }

    function test_updateReply(data) {
        compare(Lectures.miseAJourDe(data.texte), data.attendu)
    }

    function test_sharedDocument_data() {
        return [
            { tag: "timetable to share", cle: "partagepgm_6EMEA|EDT", chemin: "/d/EDT123.pdf", attendu: true },
            { tag: "no path saved", cle: "partagepgm_6EMEA|EDT", chemin: "", attendu: false },
            { tag: "capital letter", cle: "Partagepgm_6EMEA|EDT", chemin: "/d/EDT123.pdf", attendu: false },
            { tag: "word only in the title", cle: "pgm_6EMEA|partage", chemin: "/d/x.pdf", attendu: false },
            { tag: "ordinary print", cle: "stck|Stock", chemin: "", attendu: false }
        ]
    }

    function test_sharedDocument(data) {
        compare(Lectures.estAPartager(data.cle, data.chemin), data.attendu)
    }

    function test_refusedDocumentText_data() {
        return [
            { tag: "error envelope", texte: '{"erreur":"Session expirée"}', attendu: "Session expirée" },
            { tag: "short text", texte: "Erreur: modèle introuvable", attendu: "Erreur: modèle introuvable" },
            { tag: "page of markup", texte: "<html><body>Erreur</body></html>", attendu: "Le serveur n'a pas envoyé le document demandé." },
            { tag: "long text", texte: "x".repeat(600), attendu: "Le serveur n'a pas envoyé le document demandé." }
        ]
    }

    function test_refusedDocumentText(data) {
        compare(Lectures.refusDe(data.texte), data.attendu)
    }

    function test_eachDocumentStreamsUnderItsOwnIdentity() {
        verify(Lectures.nouveauFlux() !== Lectures.nouveauFlux())
    }

    function test_newMessageNotices_data() {
        return [
            { tag: "new message", msg: { "action": "newMSG", "expediteur": "PAR1", "id_message": "M1" }, attendu: "PAR1" },
            { tag: "numeric sender", msg: { "action": "newMSG", "expediteur": 12 }, attendu: "12" },
            { tag: "no sender", msg: { "action": "newMSG", "id_message": "M1" }, attendu: "" },
            { tag: "blank sender", msg: { "action": "newMSG", "expediteur": " " }, attendu: "" },
            { tag: "read receipt", msg: { "action": "vue", "expediteur": "PAR1" }, attendu: "" },
            { tag: "typing", msg: { "action": "entrain-d-ecrire", "expediteur": "PAR1" }, attendu: "" },
            { tag: "acknowledgement", msg: { "action": "accuser-reception" }, attendu: "" },
            { tag: "unknown action", msg: { "action": "bonjour", "expediteur": "PAR1" }, attendu: "" },
            { tag: "empty frame", msg: {}, attendu: "" },
            { tag: "nothing", msg: null, attendu: "" }
        ]
    }

    function test_newMessageNotices(data) {
        compare(Notifications.expediteurDe(data.msg), data.attendu)
    }

    function test_unreadCountsGrowPerSender() {
        const vide = {}
        const un = Notifications.avecUnDePlus(vide, "PAR1")
        const deux = Notifications.avecUnDePlus(un, "PAR1")
        const autre = Notifications.avecUnDePlus(deux, "PAR2")
        compare(vide, {})
        compare(un, { "PAR1": 1 })
        compare(autre, { "PAR1": 2, "PAR2": 1 })
        compare(Notifications.avecUnDePlus({ "PAR1": "x" }, "PAR1"), { "PAR1": 1 })
    }

    function test_subscription() {
        compare(Notifications.abonnement("ECL1"), { "action": "subscribe", "id": "ECL1" })
        compare(Notifications.abonnement(undefined), { "action": "subscribe", "id": "" })
    }
}

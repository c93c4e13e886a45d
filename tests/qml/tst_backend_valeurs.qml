import QtQuick
import QtTest

// The value slots as the screens call them through `backend`: shorter calls fill the
// defaults, lists come back as arrays and script objects go in as they are.
TestCase {
    name: "BackendValeurs"

    readonly property var appOptions: ({
        "user": { "ecoles": [ { "annescolaire": {
            "periode": "TRIMESTRE",
            "decoupage": [ { "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" } ]
        } } ] }
    })

    function init() {
        testHost.reset()
    }

    function test_defaultsFilledByShorterCalls() {
        const thisYear = new Date().getFullYear()
        const years = backend.myYears()
        compare(years.length, thisYear - 2000 + 1)
        compare(years[0], String(thisYear))
        compare(backend.myYears(thisYear - 1), [String(thisYear), String(thisYear - 1)])

        compare(backend.myMonths().length, 13)
        compare(backend.myMonths()[0], "")
        compare(backend.myMonths("NONE")[0], "JANVIER")

        verify(backend.dateIsValid("/", "25/12/2024"))
        verify(!backend.dateIsValid("/", "25/12/2024", "eng"))
        compare(backend.genererID().length, 18)
        verify(/^\d{4}-\d{4}-\d{4}-\d{3}$/.test(backend.genererID(1000)))
    }

    // "ddhh-MMmm-yyss-zzz" read back as the moment it names.
    function momentDe(id) {
        const m = /^(\d\d)(\d\d)-(\d\d)(\d\d)-(\d\d)(\d\d)-(\d{3})$/.exec(id)
        verify(m !== null, id)
        return new Date(2000 + Number(m[5]), Number(m[3]) - 1, Number(m[1]), Number(m[2]), Number(m[4]),
                        Number(m[6]), Number(m[7])).getTime()
    }

    // An identifier is the clock plus the offset asked for; one asked for ahead does not carry
    // the identifiers that follow it ahead of the clock.
    function test_anIdentifierAheadLeavesTheNextOnTheClock_data() {
        return [{ tag: "one second", avance: 1000 }, { tag: "one hour", avance: 3600000 }]
    }
    function test_anIdentifierAheadLeavesTheNextOnTheClock(d) {
        const avant = Date.now()
        const devant = momentDe(backend.genererID(d.avance))
        const suivant = momentDe(backend.genererID())
        const apres = Date.now()
        verify(devant >= avant + d.avance && devant <= apres + d.avance, String(devant - avant))
        // A millisecond or two for identifiers of this test given in the same millisecond.
        verify(suivant >= avant && suivant <= apres + 2, String(suivant - apres))
    }

    function test_currentDateOverloads() {
        verify(/^\d\d\/[A-ZÉÛ][a-zéû]+\/\d{4}$/.test(backend.currentDate()))
        verify(/^\d\d-\d\d-\d{4}$/.test(backend.currentDate("-", "FR")))
        verify(/^\d{4}-\d\d-\d\d$/.test(backend.currentDate(".", "en")))
        compare(backend.currentDateENG(), Qt.formatDate(new Date(), "yyyy-MM-dd"))
    }

    function test_listsAndObjectsCrossAsScriptValues() {
        compare(backend.split("a;;b", ";"), ["a", "", "b"])
        compare(backend.replaceIn("RESTE : 1 500", [{ "old": "RESTE : ", "new": "" }, { "old": " ", "new": "" }]),
                "1500")
        compare(backend.periodeASColaire("TRIMESTRE", appOptions, 0), "TRIMESTRE")
        compare(backend.dateASColaire("TRIMESTRE", 1, "fin", appOptions, 0), "19/12/2025")
        compare(backend.periodeASColaire("TRIMESTRE", appOptions, 3), "")
        compare(typeof backend.getDatas(), "object")
    }

    function test_amountsAndNumbers() {
        compare(backend.millier("-150000"), "-150 000")
        compare(backend.doubleToString(12.5), "12.50")
        compare(backend.stringToInt("1 500"), 1500)
        verify(backend.containsflt("", "abc"))
        verify(!backend.contains("", "abc"))
    }

    function test_refusedOpeningsAreShown() {
        backend.onTelechargerRequest("smb://serveur/partage/recu.pdf")
        backend.onTelechargerRequest("/tmp/installer.sh")
        compare(testHost.errMessages.length, 2)
        compare(backend.platforme(), "ORDINATEUR")
    }
}

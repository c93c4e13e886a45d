import QtQuick
import QtTest

// The value slots as the screens call them through `backend`: shorter calls fill the
// defaults, lists come back as arrays and script objects go in as they are.
TestCase {
    name: "Values"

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

import QtQuick
import QtTest
import "qrc:/QVECOLE/js/champsDate.js" as ChampsDate

// The date and time fields' reckoning, without a window.
TestCase {
    name: "ChampsDateLogique"

    function test_repartir_data() {
        return [
            { tag: "blank empties both", texte: " ", type: "dateperiode", debut: "a", fin: "b",
              attendu: { debut: "", fin: "" } },
            { tag: "single date", texte: "15/08/2024", type: "date", debut: "", fin: "x",
              attendu: { debut: "15/08/2024", fin: "" } },
            { tag: "already shown", texte: "15/08/2024", type: "date", debut: "15/08/2024", fin: "",
              attendu: null },
            { tag: "period", texte: "01/02/2024-03/02/2024", type: "dateperiode", debut: "", fin: "",
              attendu: { debut: "01/02/2024", fin: "03/02/2024" } },
            { tag: "period already shown", texte: "01/02/2024-03/02/2024", type: "dateperiode",
              debut: "01/02/2024", fin: "03/02/2024", attendu: null },
            { tag: "period without dash keeps the parts", texte: "01/02/2024", type: "dateheureperiode",
              debut: "x", fin: "y", attendu: null },
            { tag: "start missing", texte: "...-", type: "dateperiode", debut: "", fin: "05/02/2024",
              attendu: { debut: "...", fin: "" } },
            { tag: "third dash ignored", texte: "08:00-10:00-12:00", type: "heureperiode", debut: "",
              fin: "", attendu: { debut: "08:00", fin: "10:00" } },
            { tag: "time", texte: "08:00", type: "heure", debut: "", fin: "",
              attendu: { debut: "08:00", fin: "" } },
        ]
    }

    function test_repartir(data) {
        compare(ChampsDate.repartir(data.texte, data.type, data.debut, data.fin), data.attendu)
    }

    // A period is entered start first: an end chosen while the start is empty is not kept.
    function test_choixDansUnePeriode() {
        let texte = ChampsDate.apresChoixFin("dateperiode", "05/02/2024", "")
        compare(texte, "...-")
        let parts = ChampsDate.repartir(texte, "dateperiode", "", "05/02/2024")
        compare(parts, { debut: "...", fin: "" })
        texte = ChampsDate.apresChoixDebut("dateperiode", "01/02/2024", "")
        compare(texte, "01/02/2024")
        texte = ChampsDate.apresChoixFin("dateperiode", "05/02/2024", "01/02/2024")
        compare(texte, "01/02/2024-05/02/2024")
        compare(ChampsDate.apresChoixDebut("dateperiode", "02/02/2024", "05/02/2024"), "02/02/2024-05/02/2024")
    }

    function test_choixDansUnChampSimple() {
        compare(ChampsDate.apresChoixDebut("date", "15/08/2024", "ignored"), "15/08/2024")
        compare(ChampsDate.apresChoixFin("date", "15/08/2024", "01/08/2024"), null)
        compare(ChampsDate.apresChoixFin("heure", "08:00", ""), null)
        compare(ChampsDate.apresChoixFin("heureperiode", "10:00", "08:00"), "08:00-10:00")
    }

    function test_depuisEng_data() {
        return [
            { tag: "leap day", type: "date", texte: "2024-02-29", attendu: "29/02/2024" },
            { tag: "no leap day", type: "date", texte: "2023-02-29", attendu: "" },
            { tag: "31 April", type: "date", texte: "2024-04-31", attendu: "" },
            { tag: "date with a time on a date field", type: "date", texte: "2024-02-29 10:00", attendu: "" },
            { tag: "date and time", type: "dateheure", texte: "2024-08-15 09:05", attendu: "15/08/2024 09:05" },
            { tag: "date alone on a date-time field", type: "dateheure", texte: "2024-08-15", attendu: "" },
            { tag: "empty", type: "date", texte: "", attendu: "" },
            { tag: "garbage", type: "date", texte: "hier", attendu: "" },
            { tag: "period ignores it", type: "dateperiode", texte: "2024-02-29", attendu: undefined },
        ]
    }

    function test_depuisEng(data) {
        compare(ChampsDate.depuisEng(data.type, data.texte), data.attendu)
    }

    function test_depuisFr_data() {
        return [
            { tag: "date", type: "date", texte: "29/02/2024", attendu: "29/02/2024" },
            { tag: "no leap day", type: "date", texte: "29/02/2023", attendu: "" },
            { tag: "one-digit day", type: "date", texte: "1/02/2024", attendu: "" },
            { tag: "date and time", type: "dateheure", texte: "15/08/2024 09:05", attendu: "15/08/2024 09:05" },
            { tag: "hour 24", type: "dateheure", texte: "15/08/2024 24:00", attendu: "" },
            { tag: "time field ignores it", type: "heure", texte: "15/08/2024", attendu: undefined },
        ]
    }

    function test_depuisFr(data) {
        compare(ChampsDate.depuisFr(data.type, data.texte), data.attendu)
    }

    function test_texteDeDate_data() {
        return [
            { tag: "date", type: "date", texte: "15/08/2024 09:05", attendu: "15/08/2024 09:05" },
            { tag: "dateheure", type: "dateheure", texte: "15/08/2024 09:05", attendu: "15/08/2024" },
            { tag: "dateperiode", type: "dateperiode", texte: "01/02/2024-03/02/2024",
              attendu: "01/02/2024-03/02/2024" },
            { tag: "dateheureperiode", type: "dateheureperiode", texte: "01/02/2024 08:00-03/02/2024 09:00",
              attendu: undefined },
        ]
    }

    function test_texteDeDate(data) {
        compare(ChampsDate.texteDeDate(data.type, data.texte), data.attendu)
    }

    function test_heureDe() {
        compare(ChampsDate.heureDe("dateheure", "15/08/2024 09:05"), "09:05")
        compare(ChampsDate.heureDe("dateheure", "15/08/2024"), "")
        verify(/^[0-2][0-9]:[0-5][0-9]$/.test(ChampsDate.heureDe("date", "15/08/2024 09:05")))
        compare(ChampsDate.heureDe("dateperiode", ""), ChampsDate.heureCourante())
    }

    function test_dureeDates_data() {
        return [
            { tag: "two days", type: "dateperiode", debut: "01/03/2024", fin: "03/03/2024", heures: 48 },
            { tag: "one day", type: "dateperiode", debut: "01/03/2024", fin: "01/03/2024", heures: 1 },
            { tag: "end before start", type: "dateperiode", debut: "03/03/2024", fin: "01/03/2024", heures: 1 },
            { tag: "across a month", type: "dateperiode", debut: "28/02/2024", fin: "01/03/2024", heures: 48 },
            { tag: "across the change to European summer time", type: "dateperiode", debut: "30/03/2024",
              fin: "01/04/2024", heures: 48 },
            { tag: "start missing", type: "dateperiode", debut: "...", fin: "01/03/2024", heures: NaN },
            { tag: "no such day", type: "dateperiode", debut: "29/02/2023", fin: "01/03/2023", heures: NaN },
            { tag: "date with a time in a date period", type: "dateperiode", debut: "01/03/2024 08:00",
              fin: "01/03/2024", heures: NaN },
            { tag: "hours", type: "dateheureperiode", debut: "01/03/2024 08:00", fin: "01/03/2024 10:30",
              heures: 2.5 },
            { tag: "half an hour counts as one", type: "dateheureperiode", debut: "01/03/2024 08:00",
              fin: "01/03/2024 08:30", heures: 1 },
            { tag: "overnight", type: "dateheureperiode", debut: "01/03/2024 22:00", fin: "02/03/2024 06:15",
              heures: 8.25 },
            { tag: "date alone in a date-time period", type: "dateheureperiode", debut: "01/03/2024",
              fin: "02/03/2024 06:15", heures: NaN },
        ]
    }

    function test_dureeDates(data) {
        const h = ChampsDate.dureeDates(data.type, data.debut, data.fin)
        if (isNaN(data.heures))
            verify(isNaN(h), "not a number expected, got " + h)
        else
            compare(h, data.heures)
    }

    function test_dureeHeures_data() {
        return [
            { tag: "two and a half hours", texte: "08:00-10:30", heures: 2.5 },
            { tag: "end before start", texte: "10:00-08:00", heures: 1 },
            { tag: "same time", texte: "10:00-10:00", heures: 1 },
            { tag: "start missing", texte: "...-10:00", heures: NaN },
            { tag: "minutes not a number", texte: "08:aa-10:00", heures: NaN },
            { tag: "hour without minutes", texte: "08-10:00", heures: NaN },
            { tag: "start alone", texte: "08:00", heures: NaN },
            { tag: "end missing", texte: "08:00-", heures: NaN },
        ]
    }

    function test_dureeHeures(data) {
        const h = ChampsDate.dureeHeures(data.texte)
        if (isNaN(data.heures))
            verify(isNaN(h), "not a number expected, got " + h)
        else
            compare(h, data.heures)
    }

    function test_dureeDateX_data() {
        return [
            { tag: "morning", texte: "15/08/2024 08:00-10:30", heures: 2.5 },
            { tag: "end before start", texte: "15/08/2024 10:00-08:00", heures: 1 },
            { tag: "date alone", texte: "15/08/2024", heures: NaN },
            { tag: "not a date", texte: "x 08:00-10:00", heures: NaN },
        ]
    }

    function test_dureeDateX(data) {
        const h = ChampsDate.dureeDateX(data.texte)
        if (isNaN(data.heures))
            verify(isNaN(h), "not a number expected, got " + h)
        else
            compare(h, data.heures)
    }
}

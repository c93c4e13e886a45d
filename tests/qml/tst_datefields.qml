import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The date and time fields: their values, conversions and durations, and the pickers they
// open, driven by real clicks.
TestCase {
    id: testCase
    name: "DateFields"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: dateComponent
        MyDateTimeEdit {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: champDateComponent
        MyField_v2 {
            property string typeChamp: "date"

            x: 20
            y: 20
            width: 300
            resultset: set({ "label": "DATE", "type": typeChamp, "height": 36 })
        }
    }

    Component {
        id: heureComponent
        MyTimeEdit {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: dateXComponent
        MyDateX {
            x: 20
            y: 20
            width: 300
        }
    }

    SignalSpy {
        id: editions
    }

    function champ(component, proprietes) {
        const c = createTemporaryObject(component, testCase, proprietes)
        verify(c)
        editions.target = null
        editions.signalName = component === heureComponent ? "heureEdited" : "dateEdited"
        editions.target = c
        editions.clear()
        return c
    }

    function enfant(racine, nom) {
        const item = findChild(racine, nom)
        verify(item, "no child named " + nom)
        return item
    }

    // Opens the calendar of a part with a click and waits until its day cells are placed.
    function ouvrirCalendrier(partie) {
        mouseClick(partie)
        const cal = partie.calendrier
        tryVerify(() => cal.opened)
        waitForItemPolished(enfant(cal.contentItem, "grille").contentItem)
        return cal
    }

    function choisirJour(partie, annee, mois, jour) {
        const cal = ouvrirCalendrier(partie)
        mouseClick(enfant(cal.contentItem, "jour_" + annee + "-" + mois + "-" + jour))
        mouseClick(enfant(cal.contentItem, "ok"))
        tryVerify(() => !cal.visible)
    }

    function test_aDateFieldTakesTheDayClicked() {
        const c = champ(dateComponent, { type: "date", text: "15/08/2024" })
        const cal = ouvrirCalendrier(c.m_dateD)
        compare(cal.x, 0)
        compare(cal.y, c.m_dateD.height + 2)
        verify(c.isActiveFocus)
        mouseClick(enfant(cal.contentItem, "jour_2024-8-20"))
        mouseClick(enfant(cal.contentItem, "ok"))
        compare(c.text, "20/08/2024")
        compare(c.m_dateD.text, "20/08/2024")
        compare(editions.count, 1)
        compare(c.getDate(), "2024-08-20")
        verify(!c.isActiveFocus)
    }

    // The week's narrow French day names, Monday first, 35 px each and centred over the column
    // of their days, in a date field alone and in a form's date field (whose input is loaded
    // after the field).
    function test_theDayNamesStandOverTheirColumns_data() {
        return [{ tag: "a date field", composant: dateComponent },
                { tag: "a form's date field", composant: champDateComponent }]
    }
    function test_theDayNamesStandOverTheirColumns(d) {
        const c = createTemporaryObject(d.composant, testCase, { text: "15/08/2024" })
        verify(c)
        if (d.composant === champDateComponent)
            tryVerify(() => c.input !== null && c.input.m_dateD !== undefined, 5000)
        const cal = ouvrirCalendrier(d.composant === champDateComponent ? c.input.m_dateD : c.m_dateD)
        const rangee = enfant(cal.contentItem, "joursSemaine")
        waitForItemPolished(rangee.contentItem)
        const fr = Qt.locale("fr_FR")
        const noms = [1, 2, 3, 4, 5, 6, 0].map(j => fr.dayName(j, Locale.NarrowFormat))
        compare(noms, ["L", "M", "M", "J", "V", "S", "D"])
        // The first week of August 2024 runs from Monday 29 July to Sunday 4 August.
        const premiers = ["2024-7-29", "2024-7-30", "2024-7-31", "2024-8-1", "2024-8-2", "2024-8-3", "2024-8-4"]
        for (let i = 0; i < 7; ++i) {
            const nom = enfant(rangee, "jourSemaine_" + i)
            const jour = enfant(cal.contentItem, "jour_" + premiers[i])
            const ici = "day " + i + ": " + nom.width + " px at " + nom.mapToItem(cal.contentItem, 0, 0).x
                      + ", its column " + jour.width + " px at " + jour.mapToItem(cal.contentItem, 0, 0).x
            compare(nom.text, noms[i], ici)
            verify(nom.width === 35 && jour.width === 35, ici)
            compare(nom.horizontalAlignment, Text.AlignHCenter, ici)
            const centreNom = nom.mapToItem(cal.contentItem, nom.width / 2, 0).x
            const centreJour = jour.mapToItem(cal.contentItem, jour.width / 2, 0).x
            verify(Math.abs(centreNom - centreJour) < 0.5, ici)
        }
    }

    function test_aDateAndTimeFieldTakesTheTimeTyped() {
        const c = champ(dateComponent, { type: "dateheure", text: "15/08/2024 09:05" })
        const cal = ouvrirCalendrier(c.m_dateD)
        const hh = enfant(cal.contentItem, "hh")
        mouseClick(hh)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        mouseClick(enfant(cal.contentItem, "ok"))
        compare(c.text, "15/08/2024 14:30")
        compare(c.getDate(), "2024-08-15")
        compare(c.getTime(), "14:30")
        compare(editions.count, 1)
    }

    // A date-and-time field chosen without an hour holds a date alone and gives no time.
    function test_aDateAndTimeFieldWithoutAnHour() {
        const c = champ(dateComponent, { type: "dateheure", text: "" })
        const cal = ouvrirCalendrier(c.m_dateD)
        compare(enfant(cal.contentItem, "hh").text, "")
        const maintenant = new Date()
        mouseClick(enfant(cal.contentItem, "ok"))
        compare(c.text, maintenant.toLocaleString(Qt.locale("fr_FR"), "dd/MM/yyyy"))
        compare(c.getTime(), "")
    }

    function test_valuesOfTheDateTypes_data() {
        return [
            { tag: "date", type: "date", texte: "29/02/2024", date: "2024-02-29", duree: "0" },
            { tag: "date not a day", type: "date", texte: "29/02/2023", date: "", duree: "0" },
            { tag: "date holding a time", type: "date", texte: "15/08/2024 09:05", date: "", duree: "0" },
            { tag: "dateheure", type: "dateheure", texte: "15/08/2024 09:05", date: "2024-08-15", duree: "0" },
            { tag: "two days", type: "dateperiode", texte: "01/03/2024-03/03/2024", date: "", duree: "48.00" },
            { tag: "one day", type: "dateperiode", texte: "01/03/2024-01/03/2024", date: "", duree: "1.00" },
            { tag: "end before start", type: "dateperiode", texte: "03/03/2024-01/03/2024", date: "",
              duree: "1.00" },
            { tag: "31 April", type: "dateperiode", texte: "31/04/2024-03/05/2024", date: "", duree: "nan" },
            { tag: "hours", type: "dateheureperiode", texte: "01/03/2024 08:00-01/03/2024 10:30", date: "",
              duree: "2.50" },
        ]
    }

    function test_valuesOfTheDateTypes(data) {
        const c = champ(dateComponent, { type: data.type, text: data.texte })
        compare(c.getDate(), data.date)
        compare(c.getDuree(), data.duree)
        compare(editions.count, 0)
    }

    // A form's date field gives the date it holds while its input is still being made, as the
    // input gives it once made: a save clicked early on a slow machine sends that date.
    function test_aFormFieldGivesItsDateBeforeItsInputIsMade_data() {
        return [
            { tag: "date", type: "date", texte: "02/10/2025", date: "2025-10-02" },
            { tag: "date not a day", type: "date", texte: "29/02/2023", date: "" },
            { tag: "no date", type: "date", texte: "", date: "" },
            { tag: "dateheure", type: "dateheure", texte: "15/08/2024 09:05", date: "2024-08-15" },
            { tag: "dateperiode", type: "dateperiode", texte: "01/03/2024-03/03/2024", date: "" },
            { tag: "date_x", type: "date_x", texte: "15/08/2024 08:00-10:30", date: "2024-08-15" }
        ]
    }
    function test_aFormFieldGivesItsDateBeforeItsInputIsMade(data) {
        const c = champ(champDateComponent, { typeChamp: data.type, text: data.texte })
        compare(c.input, null)
        compare(c.getDate(), data.date)
        tryVerify(() => c.input !== null, 5000, "input made")
        compare(c.getDate(), data.date)
    }

    function test_spreadingAPeriod() {
        const c = champ(dateComponent, { type: "dateperiode", text: "01/03/2024-03/03/2024" })
        compare(c.m_dateD.text, "01/03/2024")
        compare(c.m_dateF.text, "03/03/2024")
        verify(c.m_dateF.visible)
        compare(c.m_dateD.horizontalAlignment, Text.AlignHCenter)
        fuzzyCompare(c.m_dateD.width, c.m_dateF.width, 0.5)
        c.text = ""
        compare(c.m_dateD.text, "")
        compare(c.m_dateF.text, "")
        c.type = "date"
        c.text = "05/06/2024"
        verify(!c.m_dateF.visible)
        compare(c.m_dateD.horizontalAlignment, Text.AlignLeft)
        compare(c.m_dateD.leftPadding, 6)
        compare(editions.count, 0)
    }

    // The form field sets the type first and the text afterwards; a field that has no value yet
    // shows nothing whatever its type.
    function test_aFreshFieldShowsNothing_data() {
        return [
            { tag: "dateheure", component: dateComponent, type: "dateheure" },
            { tag: "dateperiode", component: dateComponent, type: "dateperiode" },
            { tag: "heureperiode", component: heureComponent, type: "heureperiode" },
        ]
    }

    function test_aFreshFieldShowsNothing(data) {
        const c = champ(data.component, {})
        c.type = data.type
        compare(c.m_dateD.text, "")
        compare(c.m_dateF.text, "")
        c.type = data.type === "heureperiode" ? "heure" : "date"
        compare(c.m_dateD.text, "")
        c.text = data.type === "heureperiode" ? "08:00-09:00" : "01/03/2024-03/03/2024"
        compare(c.m_dateF.text, "")
        c.type = data.type === "heureperiode" ? "heureperiode" : "dateperiode"
        verify(c.m_dateF.text.length > 0)
    }

    // A period is entered start first: an end chosen while the start is empty is not kept.
    function test_enteringAPeriodEndFirst() {
        const c = champ(dateComponent, { type: "dateperiode", text: "" })
        c.annees = ["2025", "2024"]
        compare(c.m_dateF.calendrier.annees, ["2025", "2024"])
        const maintenant = new Date()
        const a = maintenant.getFullYear()
        const m = maintenant.getMonth() + 1
        choisirJour(c.m_dateF, a, m, 20)
        compare(c.text, "...-")
        compare(c.m_dateD.text, "...")
        compare(c.m_dateF.text, "")
        compare(c.getDuree(), "nan")
        choisirJour(c.m_dateD, a, m, 3)
        const debut = new Date(a, m - 1, 3).toLocaleString(Qt.locale("fr_FR"), "dd/MM/yyyy")
        const fin = new Date(a, m - 1, 20).toLocaleString(Qt.locale("fr_FR"), "dd/MM/yyyy")
        compare(c.text, debut)
        choisirJour(c.m_dateF, a, m, 20)
        compare(c.text, debut + "-" + fin)
        compare(c.getDuree(), "408.00")
        compare(editions.count, 3)
    }

    function test_conversionsFromOtherForms_data() {
        return [
            { tag: "leap day", type: "date", fonction: "setDateFromEngString", arg: "2024-02-29", texte: "29/02/2024" },
            { tag: "no leap day", type: "date", fonction: "setDateFromEngString", arg: "2023-02-29", texte: "" },
            { tag: "date and time", type: "dateheure", fonction: "setDateFromEngString", arg: "2024-08-15 09:05",
              texte: "15/08/2024 09:05" },
            { tag: "French date", type: "date", fonction: "setDateFromFrString", arg: "31/12/2024", texte: "31/12/2024" },
            { tag: "31 April", type: "date", fonction: "setDateFromFrString", arg: "31/04/2024", texte: "" },
            { tag: "period ignores it", type: "dateperiode", fonction: "setDateFromEngString", arg: "2024-02-29",
              texte: "01/01/2024-02/01/2024" },
        ]
    }

    function test_conversionsFromOtherForms(data) {
        const c = champ(dateComponent, { type: data.type, text: "01/01/2024-02/01/2024" })
        c[data.fonction](data.arg)
        compare(c.text, data.texte)
        compare(editions.count, 0)
    }

    function test_timeOfADateField() {
        const c = champ(dateComponent, { type: "date", text: "15/08/2024" })
        compare(c.getTime(), new Date().toLocaleString(Qt.locale("fr_FR"), "hh:mm"))
    }

    function test_clearEmitsNothing() {
        const c = champ(dateComponent, { type: "dateperiode", text: "01/03/2024-03/03/2024" })
        c.clear()
        compare(c.text, "")
        compare(c.m_dateD.text, "")
        compare(c.m_dateF.text, "")
        compare(editions.count, 0)
    }

    function test_aTimeFieldTakesTheTimeClicked() {
        const c = champ(heureComponent, { type: "heure", text: "" })
        mouseClick(c.m_dateD)
        const picker = c.m_dateD.picker
        tryVerify(() => picker.opened)
        verify(c.isActiveFocus)
        const cadran = enfant(picker.contentItem, "cadran")
        mouseClick(cadran, 30, 110)         // 9 on the outer ring
        tryCompare(picker, "currentInput", picker.minuteInput)
        mouseClick(cadran, 110, 200)        // 30 minutes
        mouseClick(enfant(picker.contentItem, "ok"))
        compare(c.text, "09:30")
        compare(c.m_dateD.text, "09:30")
        compare(editions.count, 1)
        compare(c.getDuree(), "0")
    }

    function test_aTimePeriodFromTwoClockFaces() {
        const c = champ(heureComponent, { type: "heureperiode", text: "08:00-09:00" })
        mouseClick(c.m_dateF)
        const picker = c.m_dateF.picker
        tryVerify(() => picker.opened)
        compare(picker.hour, 9)
        mouseClick(enfant(picker.contentItem, "cadran"), 110 + 50, 110)   // 15 on the inner ring
        tryCompare(picker, "currentInput", picker.minuteInput)
        mouseClick(enfant(picker.contentItem, "cadran"), 110, 200)
        mouseClick(enfant(picker.contentItem, "ok"))
        compare(c.text, "08:00-15:30")
        compare(c.getDuree(), "7.50")
        compare(editions.count, 1)
    }

    function test_valuesOfTheTimeTypes_data() {
        return [
            { tag: "two and a half hours", type: "heureperiode", texte: "08:00-10:30", debut: "08:00",
              fin: "10:30", duree: "2.50" },
            { tag: "end before start", type: "heureperiode", texte: "10:00-08:00", debut: "10:00",
              fin: "08:00", duree: "1.00" },
            { tag: "blanks around the dash", type: "heureperiode", texte: "08:00 - 10:00", debut: "08:00",
              fin: "10:00", duree: "2.00" },
            { tag: "start missing", type: "heureperiode", texte: "...-10:00", debut: "...", fin: "10:00",
              duree: "nan" },
            { tag: "minutes not a number", type: "heureperiode", texte: "08:xx-10:00", debut: "08:xx",
              fin: "10:00", duree: "nan" },
            { tag: "a single time", type: "heure", texte: "08:00", debut: "08:00", fin: "", duree: "0" },
        ]
    }

    function test_valuesOfTheTimeTypes(data) {
        const c = champ(heureComponent, { type: data.type, text: data.texte })
        compare(c.m_dateD.text, data.debut)
        compare(c.m_dateF.text, data.fin)
        compare(c.getDuree(), data.duree)
        verify(c.text.indexOf(" ") < 0)
        c.text = ""
        compare(c.m_dateD.text, "")
        compare(c.m_dateF.text, "")
    }

    function test_dateXField() {
        const c = champ(dateXComponent, { text: "15/08/2024 08:00-10:30" })
        compare(c.m_dateD.text, "15/08/2024 08:00-10:30")
        compare(c.getDate(), "2024-08-15")
        compare(c.getTime(), "08:00-10:30")
        compare(c.getDuree(), "2.50")
        c.setDateFromEngString("2024-01-01")
        compare(c.text, "15/08/2024 08:00-10:30")
        const cal = ouvrirCalendrier(c.m_dateD)
        verify(!enfant(cal.contentItem, "hh").visible)
        compare(enfant(cal.contentItem, "plage_0").text, "08")
        compare(enfant(cal.contentItem, "plage_3").text, "30")
        mouseClick(enfant(cal.contentItem, "jour_2024-8-16"))
        mouseClick(enfant(cal.contentItem, "ok"))
        compare(c.text, "16/08/2024")
        compare(editions.count, 1)
        compare(c.getTime(), "")
        c.clear()
        compare(c.m_dateD.text, "")
        compare(editions.count, 1)
    }
}

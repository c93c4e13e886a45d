import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The calendar popup under a host label, driven by real clicks and key presses.
TestCase {
    id: testCase
    name: "MyCalendar"
    when: windowShown
    width: 700
    height: 600

    Component {
        id: hoteComponent

        Label {
            id: hote

            property string type: "date"
            property var emis: []
            property MyCalendar calendrier: MyCalendar {
                parent: hote
                y: hote.height + 2
                annees: ["2026", "2025", "2024", "2023"]
                onSetDateTo: (dateselect) => hote.emis.push(dateselect)
            }

            x: 20
            y: 20
            width: 200
            height: 36
        }
    }

    function creerHote(texte, type) {
        const hote = createTemporaryObject(hoteComponent, testCase, { text: texte, type: type || "date" })
        verify(hote)
        return hote
    }

    function ouvrir(hote) {
        hote.calendrier.open()
        tryVerify(() => hote.calendrier.opened)
        // The day cells are placed by the grid's positioner on the next polish.
        waitForItemPolished(enfant(hote.calendrier, "grille").contentItem)
        return hote.calendrier
    }

    function enfant(cal, nom) {
        const item = findChild(cal.contentItem, nom)
        verify(item, "no child named " + nom)
        return item
    }

    function cliquer(cal, nom) {
        mouseClick(enfant(cal, nom))
    }

    function attendrePage(cal, choix) {
        const page = enfant(cal, choix ? "vueChoix" : "pageJours")
        tryCompare(page, "opacity", 1)
        const vue = enfant(cal, "vueChoix")
        tryVerify(() => Math.abs(vue.contentItem.contentX - vue.currentIndex * vue.width) < 0.5)
    }

    function jourMarque(cal, annee, mois, jour) {
        return enfant(cal, "jour_" + annee + "-" + mois + "-" + jour).color.toString() === "#00a0e3"
    }

    function test_openingOnADateShowsItsMonthAndDay() {
        const hote = creerHote("15/08/2024")
        const cal = ouvrir(hote)
        compare(cal.titre, "2024<br>août")
        compare(enfant(cal, "grille").month, 7)
        compare(enfant(cal, "grille").year, 2024)
        verify(jourMarque(cal, 2024, 8, 15))
        verify(!jourMarque(cal, 2024, 8, 16))
        compare(enfant(cal, "hh").visible, false)
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024"])
        verify(!cal.visible)
    }

    function test_clickingADayPicksIt() {
        const hote = creerHote("15/08/2024")
        const cal = ouvrir(hote)
        cliquer(cal, "jour_2024-8-20")
        verify(jourMarque(cal, 2024, 8, 20))
        compare(cal.dateselected.getDate(), 20)
        cliquer(cal, "ok")
        compare(hote.emis, ["20/08/2024"])
    }

    // Days of the neighbouring months are unseen but keep their place and can be picked.
    function test_clickingADayOfTheNextMonth() {
        const hote = creerHote("15/08/2024")
        const cal = ouvrir(hote)
        const cellule = enfant(cal, "jour_2024-9-1")
        compare(cellule.opacity, 0)
        const grille = enfant(cal, "grille")
        const p = cellule.mapToItem(grille, cellule.width / 2, cellule.height / 2)
        mouseClick(grille, p.x, p.y)
        cliquer(cal, "ok")
        compare(hote.emis, ["01/09/2024"])
    }

    function jourCadre(cal, annee, mois, jour) {
        return enfant(cal, "jour_" + annee + "-" + mois + "-" + jour).border.width >= 2
    }

    // By keys alone: the arrows move the day (a week up or down) into the next month, which
    // the grid then shows; Page Up goes back a month; the day the keys stand on is framed, and
    // Enter takes it and closes.
    function test_keysMoveTheDayAcrossMonthsAndEnterTakesIt() {
        const hote = creerHote("30/01/2024")
        const cal = ouvrir(hote)
        tryVerify(() => enfant(cal, "grille").activeFocus, 5000, "the days have the keys at opening")
        verify(jourCadre(cal, 2024, 1, 30))
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(enfant(cal, "grille").month, 1)
        compare(cal.titre, "2024<br>février")
        waitForItemPolished(enfant(cal, "grille").contentItem)
        verify(jourCadre(cal, 2024, 2, 1))
        verify(!jourCadre(cal, 2024, 1, 31))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(enfant(cal, "grille").month, 0)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_PageDown)
        compare(enfant(cal, "grille").month, 1)
        verify(cal.opened, "moving never closes")
        compare(hote.emis, [])
        keyClick(Qt.Key_Return)
        tryVerify(() => !cal.visible)
        compare(hote.emis, ["24/02/2024"])
    }

    // Page Down from the 31st lands on the next month's last day, not in the month after;
    // Page Up crosses the year; Space takes the day.
    function test_pageKeysChangeTheMonth() {
        const hote = creerHote("31/01/2024")
        const cal = ouvrir(hote)
        keyClick(Qt.Key_PageDown)
        compare(cal.titre, "2024<br>février")
        verify(jourMarque(cal, 2024, 2, 29))
        keyClick(Qt.Key_PageUp)
        keyClick(Qt.Key_PageUp)
        compare(enfant(cal, "grille").year, 2023)
        keyClick(Qt.Key_Space)
        tryVerify(() => !cal.visible)
        compare(hote.emis, ["29/12/2023"])
    }

    // Escape after moving: the popup closes and hands back nothing; the next opening shows
    // the host's day again.
    function test_escapeKeepsTheValue() {
        const hote = creerHote("15/08/2024")
        let cal = ouvrir(hote)
        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_Right)
        compare(cal.dateselected.getDate(), 16)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !cal.visible)
        compare(hote.emis, [])
        cal = ouvrir(hote)
        compare(cal.titre, "2024<br>août")
        verify(jourCadre(cal, 2024, 8, 15))
    }

    // With an hour and a minute: Tab goes from the days to the hour, the minute and back, and
    // Enter in the minute takes the day moved to with the time typed.
    function test_theHourAndMinuteStayReachableByTab() {
        const hote = creerHote("15/08/2024 10:30", "dateheure")
        const cal = ouvrir(hote)
        tryVerify(() => enfant(cal, "grille").activeFocus, 5000)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Tab)
        verify(enfant(cal, "hh").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(enfant(cal, "mn").activeFocus)
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Left)
        verify(cal.dateselected.getDate() === 14, "the arrows in the minute stay the minute's")
        keyClick(Qt.Key_Tab)
        verify(enfant(cal, "grille").activeFocus, "the round comes back to the days")
        keyClick(Qt.Key_Backtab)
        verify(enfant(cal, "mn").activeFocus)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        tryVerify(() => !cal.visible)
        compare(hote.emis, ["14/08/2024 10:45"])
    }

    function test_openingOnADateAndTimeFillsTheTimeFields() {
        const hote = creerHote("15/08/2024 09:05", "dateheure")
        const cal = ouvrir(hote)
        verify(enfant(cal, "hh").visible)
        compare(enfant(cal, "hh").text, "09")
        compare(enfant(cal, "mn").text, "05")
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024 09:05"])
    }

    // A time typed at an earlier opening never reaches a host text that has none.
    function test_timeFieldsDoNotOutliveTheHostText() {
        const hote = creerHote("15/08/2024 09:05", "dateheure")
        let cal = ouvrir(hote)
        cliquer(cal, "fermer")
        hote.text = "16/08/2024"
        cal = ouvrir(hote)
        compare(enfant(cal, "hh").text, "")
        compare(enfant(cal, "mn").text, "")
        cliquer(cal, "ok")
        compare(hote.emis, ["16/08/2024"])

        hote.text = "17/08/2024 10:00"
        hote.type = "date"
        cal = ouvrir(hote)
        verify(!enfant(cal, "hh").visible)
        cliquer(cal, "ok")
        compare(hote.emis, ["16/08/2024", "17/08/2024"])
    }

    function test_typingTheHourDigitByDigit() {
        const hote = creerHote("15/08/2024", "dateheure")
        const cal = ouvrir(hote)
        const hh = enfant(cal, "hh")
        const mn = enfant(cal, "mn")
        mouseClick(hh)
        verify(hh.activeFocus)
        keyClick(Qt.Key_1)
        compare(hh.text, "1")
        verify(hh.activeFocus)
        keyClick(Qt.Key_5)
        compare(hh.text, "15")
        verify(mn.activeFocus)
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(mn.text, "42")
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024 15:42"])
    }

    function test_typingAnHourAboveTheDayKeepsTheFocus() {
        const hote = creerHote("15/08/2024", "dateheure")
        const cal = ouvrir(hote)
        const hh = enfant(cal, "hh")
        mouseClick(hh)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_5)
        compare(hh.text, "23")
        verify(hh.activeFocus)
        keyClick(Qt.Key_A)
        compare(hh.text, "23")
        const mn = enfant(cal, "mn")
        mouseClick(mn)
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_5)
        compare(mn.text, "59")
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024 23:59"])
    }

    function test_anHourWithoutMinutes() {
        const hote = creerHote("15/08/2024", "dateheure")
        const cal = ouvrir(hote)
        mouseClick(enfant(cal, "hh"))
        keyClick(Qt.Key_8)
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024 08:00"])
    }

    function test_changingMonthThenYear() {
        const hote = creerHote("05/03/2024")
        const cal = ouvrir(hote)
        cliquer(cal, "titre")
        attendrePage(cal, true)
        compare(cal.moisMarque, 2)
        compare(cal.anneeMarquee, 2)
        cliquer(cal, "mois_3")
        compare(cal.titre, "2024<br>avril")
        tryCompare(enfant(cal, "vueChoix"), "currentIndex", 1)
        attendrePage(cal, true)
        cliquer(cal, "annee_1")
        attendrePage(cal, false)
        compare(enfant(cal, "grille").month, 3)
        compare(enfant(cal, "grille").year, 2025)
        compare(cal.titre, "2025<br>avril")
        // The grid moved, the selected day did not: the 5th stays highlighted in every month.
        verify(jourMarque(cal, 2025, 4, 5))
        cliquer(cal, "ok")
        compare(hote.emis, ["05/03/2024"])
    }

    function test_doubleClickOnAMonthReturnsToTheDays() {
        const hote = creerHote("05/03/2024")
        const cal = ouvrir(hote)
        cliquer(cal, "titre")
        attendrePage(cal, true)
        mouseDoubleClickSequence(enfant(cal, "mois_10"))
        attendrePage(cal, false)
        compare(enfant(cal, "grille").month, 10)
        compare(enfant(cal, "grille").year, 2024)
        cliquer(cal, "jour_2024-11-20")
        cliquer(cal, "ok")
        compare(hote.emis, ["20/11/2024"])
    }

    function test_escapeOnTheChoicePageKeepsItForTheNextOpening() {
        const hote = creerHote("05/03/2024")
        let cal = ouvrir(hote)
        cliquer(cal, "titre")
        attendrePage(cal, true)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !cal.visible)
        compare(hote.emis, [])
        cal = ouvrir(hote)
        verify(cal.pageChoix)
        compare(cal.titre, "2024<br>mars")
    }

    function test_fermerEmitsNothing() {
        const hote = creerHote("05/03/2024")
        const cal = ouvrir(hote)
        cliquer(cal, "jour_2024-3-9")
        cliquer(cal, "fermer")
        verify(!cal.visible)
        compare(hote.emis, [])
        const maintenant = new Date()
        compare(cal.dateselected.getDate(), maintenant.getDate())
    }

    function test_emptyHostTextShowsToday() {
        const hote = creerHote("")
        const cal = ouvrir(hote)
        const maintenant = new Date()
        compare(enfant(cal, "grille").month, maintenant.getMonth())
        verify(jourMarque(cal, maintenant.getFullYear(), maintenant.getMonth() + 1, maintenant.getDate()))
        cliquer(cal, "ok")
        compare(hote.emis, [maintenant.toLocaleString(Qt.locale("fr_FR"), "dd/MM/yyyy")])
    }

    function test_aHostTextThatIsNotADay_data() {
        return [
            { tag: "29 February of a common year", texte: "29/02/2023", mois: 1, annee: 2023 },
            { tag: "31 April", texte: "31/04/2024", mois: 3, annee: 2024 },
            { tag: "words", texte: "pas de date", mois: new Date().getMonth(), annee: new Date().getFullYear() },
        ]
    }

    function test_aHostTextThatIsNotADay(data) {
        const hote = creerHote(data.texte)
        const cal = ouvrir(hote)
        compare(cal.titre, "")
        compare(enfant(cal, "grille").month, data.mois)
        compare(enfant(cal, "grille").year, data.annee)
        cliquer(cal, "ok")
        compare(hote.emis, [""])
        const j = "jour_" + data.annee + "-" + (data.mois + 1) + "-10"
        const again = ouvrir(hote)
        cliquer(again, j)
        cliquer(again, "ok")
        compare(hote.emis[1].substring(0, 3), "10/")
    }

    function test_yearPageLayout_data() {
        return [
            { tag: "4 years", n: 4, colonnes: 1, hauteur: 66 },
            { tag: "6 years", n: 6, colonnes: 1, hauteur: 44 },
            { tag: "30 years", n: 30, colonnes: 3, hauteur: 44 },
        ]
    }

    function test_yearPageLayout(data) {
        const hote = creerHote("05/03/2024")
        const annees = []
        for (let i = 0; i < data.n; ++i)
            annees.push(String(2030 - i))
        hote.calendrier.annees = annees
        const cal = ouvrir(hote)
        const vue = enfant(cal, "vueAnnees")
        compare(vue.cellHeight, data.hauteur)
        fuzzyCompare(vue.cellWidth, vue.width / data.colonnes, 0.01)
        compare(cal.anneeMarquee, -1)
        cliquer(cal, "titre")
        compare(cal.anneeMarquee, data.n > 6 ? 6 : -1)
    }

    function test_timeRangesOfADateXHost() {
        const hote = creerHote("15/08/2024", "date_x")
        const cal = ouvrir(hote)
        verify(!enfant(cal, "hh").visible)
        const maintenant = new Date()
        const hh = (maintenant.getHours() < 10 ? "0" : "") + maintenant.getHours()
        compare(enfant(cal, "plage_0").text, hh)
        cliquer(cal, "plage_0")
        // The drop-down list lives in the window's overlay, beside the calendar.
        let entree = null
        tryVerify(() => (entree = findChild(testCase.Overlay.overlay, "entree_08")) !== null)
        tryVerify(() => entree.ListView.view.count === 23)
        mouseClick(entree)
        tryVerify(() => !entree.visible)
        compare(enfant(cal, "plage_0").text, "08")
        cliquer(cal, "plage_3")
        tryVerify(() => (entree = findChild(testCase.Overlay.overlay, "entree_05")) !== null && entree.visible)
        tryVerify(() => entree.ListView.view.count === 59)
        mouseClick(entree)
        tryVerify(() => !entree.visible)
        compare(enfant(cal, "plage_3").text, "05")
        cliquer(cal, "ok")
        compare(hote.emis, ["15/08/2024"])
    }
}

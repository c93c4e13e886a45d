import QtQuick
import QtQuick.Controls
import QtTest
import QVECOLE

// The clock face under a host label, driven by real clicks and drags on the dial.
TestCase {
    id: testCase
    name: "TimePicker"
    when: windowShown
    width: 600
    height: 500

    Component {
        id: hoteComponent

        Label {
            id: hote

            property var emis: []
            property TimePicker picker: TimePicker {
                parent: hote
                y: hote.height + 2
                onSetHeureTo: (dateselect) => hote.emis.push(dateselect)
            }

            x: 20
            y: 20
            width: 200
            height: 36
        }
    }

    function creerHote(texte) {
        const hote = createTemporaryObject(hoteComponent, testCase, { text: texte })
        verify(hote)
        return hote
    }

    function ouvrir(hote) {
        hote.picker.open()
        tryVerify(() => hote.picker.opened)
        return hote.picker
    }

    function enfant(picker, nom) {
        const item = findChild(picker.contentItem, nom)
        verify(item, "no child named " + nom)
        return item
    }

    // A point of the dial at distance r from its centre in the direction a (degrees, clockwise
    // from the top), on whole pixels as a pointer gives them.
    function point(a, r) {
        const rad = (a - 90) * Math.PI / 180
        return Qt.point(Math.round(110 + r * Math.cos(rad)), Math.round(110 + r * Math.sin(rad)))
    }

    function cliquerCadran(picker, a, r) {
        const p = point(a, r)
        mouseClick(enfant(picker, "cadran"), p.x, p.y)
    }

    function test_openingShowsTheHostTimeOnTheHourPage() {
        const hote = creerHote("14:35")
        const picker = ouvrir(hote)
        compare(picker.hour, 14)
        compare(picker.minute, 35)
        compare(picker.currentInput, picker.hourInput)
        compare(picker.handleOffset, 40)
        compare(picker.handleAngle, 60)
        mouseClick(enfant(picker, "caseMinutes"))
        compare(picker.currentInput, picker.minuteInput)
        compare(picker.handleAngle, 210)
        compare(picker.handleOffset, 0)
        mouseClick(enfant(picker, "caseHeures"))
        compare(picker.handleAngle, 60)
        compare(picker.handleOffset, 40)
    }

    function test_clickingAnHourThenTheMinutePageFollows_data() {
        return [
            { tag: "outer ring at the right", a: 90, r: 90, heure: 3 },
            { tag: "inner ring at the right", a: 90, r: 50, heure: 15 },
            { tag: "outer ring at 350 degrees", a: 350, r: 90, heure: 0 },
            { tag: "inner ring at 350 degrees", a: 350, r: 50, heure: 12 },
            { tag: "outer ring near the edge", a: 200, r: 108, heure: 7 },
        ]
    }

    function test_clickingAnHourThenTheMinutePageFollows(data) {
        const hote = creerHote("09:30")
        const picker = ouvrir(hote)
        cliquerCadran(picker, data.a, data.r)
        compare(picker.hour, data.heure)
        compare(picker.handleAngle, 30 * (data.heure % 12))
        compare(picker.currentInput, picker.hourInput)
        tryCompare(picker, "currentInput", picker.minuteInput)
        compare(picker.minute, 30)
        compare(picker.handleAngle, 180)
    }

    function test_clicksOffTheRingsChangeNothing_data() {
        return [
            { tag: "near the centre", page: 0, x: 130, y: 110 },
            { tag: "corner outside the dial", page: 0, x: 3, y: 3 },
            { tag: "inner ring on the minute page", page: 1, x: 160, y: 110 },
        ]
    }

    function test_clicksOffTheRingsChangeNothing(data) {
        const hote = creerHote("09:30")
        const picker = ouvrir(hote)
        picker.currentInput = data.page
        const angle = picker.handleAngle
        mouseClick(enfant(picker, "cadran"), data.x, data.y)
        compare(picker.hour, 9)
        compare(picker.minute, 30)
        compare(picker.handleAngle, angle)
        compare(picker.currentInput, data.page)
    }

    function test_clickingAMinute_data() {
        return [
            { tag: "40 degrees", a: 40, minute: 7, angle: 30 },
            { tag: "357 degrees", a: 357, minute: 0, angle: 0 },
            { tag: "half past", a: 180, minute: 30, angle: 180 },
        ]
    }

    function test_clickingAMinute(data) {
        const hote = creerHote("09:30")
        const picker = ouvrir(hote)
        mouseClick(enfant(picker, "caseMinutes"))
        cliquerCadran(picker, data.a, 90)
        compare(picker.minute, data.minute)
        compare(picker.handleAngle % 360, data.angle)
        compare(picker.currentInput, picker.minuteInput)
    }

    function test_draggingTheHandleToAMinute() {
        const hote = creerHote("09:00")
        const picker = ouvrir(hote)
        mouseClick(enfant(picker, "caseMinutes"))
        const cadran = enfant(picker, "cadran")
        const poignee = enfant(picker, "poignee")
        compare(picker.handleAngle, 0)
        mousePress(poignee)
        for (let a = 5; a <= 40; a += 5) {
            const p = point(a, 90)
            mouseMove(cadran, p.x, p.y)
        }
        compare(picker.handleAngle, 40)
        compare(picker.minute, 7)
        const fin = point(40, 90)
        mouseRelease(cadran, fin.x, fin.y)
        compare(picker.handleAngle, 40)
        compare(picker.minute, 7)
        mouseClick(enfant(picker, "ok"))
        compare(hote.emis, ["09:07"])
    }

    function test_draggingTheHourHandleKeepsItsRing() {
        const hote = creerHote("15:00")
        const picker = ouvrir(hote)
        const cadran = enfant(picker, "cadran")
        mousePress(enfant(picker, "poignee"))
        for (let a = 90; a <= 150; a += 10) {
            const p = point(a, 90)
            mouseMove(cadran, p.x, p.y)
        }
        compare(picker.hour, 17)
        compare(picker.handleOffset, 40)
        const fin = point(150, 90)
        mouseRelease(cadran, fin.x, fin.y)
        tryCompare(picker, "currentInput", picker.minuteInput)
        compare(picker.hour, 17)
    }

    function test_pressAndReleaseOnTheHandleKeepsTheHour() {
        const hote = creerHote("04:20")
        const picker = ouvrir(hote)
        mouseClick(enfant(picker, "poignee"))
        compare(picker.hour, 4)
        tryCompare(picker, "currentInput", picker.minuteInput)
        compare(picker.hour, 4)
        compare(picker.minute, 20)
    }

    function test_twoQuickClicksKeepTheSecondHour() {
        const hote = creerHote("09:30")
        const picker = ouvrir(hote)
        cliquerCadran(picker, 90, 90)
        cliquerCadran(picker, 150, 90)
        compare(picker.hour, 5)
        tryCompare(picker, "currentInput", picker.minuteInput)
        compare(picker.hour, 5)
    }

    function test_openingOnAnImpossibleTime() {
        const hote = creerHote("25:70")
        const picker = ouvrir(hote)
        compare(picker.hour, 0)
        compare(picker.minute, 0)
        mouseClick(enfant(picker, "ok"))
        compare(hote.emis, ["00:00"])
    }

    function test_openingOnABlankHostKeepsThePreviousChoice() {
        const hote = creerHote("")
        let picker = ouvrir(hote)
        cliquerCadran(picker, 270, 90)
        tryCompare(picker, "currentInput", picker.minuteInput)
        cliquerCadran(picker, 180, 90)
        mouseClick(enfant(picker, "ok"))
        compare(hote.emis, ["09:30"])
        picker = ouvrir(hote)
        compare(picker.hour, 9)
        compare(picker.minute, 30)
        compare(picker.currentInput, picker.hourInput)
        compare(picker.handleAngle, 270)
    }

    function test_okWritesTwoDigits() {
        const hote = creerHote("7:5")
        const picker = ouvrir(hote)
        mouseClick(enfant(picker, "ok"))
        compare(hote.emis, ["07:05"])
        verify(!picker.visible)
    }

    function test_fermerAndEscapeEmitNothing() {
        const hote = creerHote("10:15")
        let picker = ouvrir(hote)
        cliquerCadran(picker, 90, 90)
        mouseClick(enfant(picker, "fermer"))
        tryVerify(() => !picker.visible)
        compare(picker.hour, 3)
        picker = ouvrir(hote)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible)
        compare(hote.emis, [])
    }
}

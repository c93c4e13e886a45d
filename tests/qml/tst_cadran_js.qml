import QtQuick
import QtTest
import "qrc:/QVECOLE/js/cadran.js" as Cadran

// The clock face's geometry and arithmetic, without a window.
TestCase {
    name: "CadranLogique"

    readonly property int heures: Cadran.PAGE_HEURES
    readonly property int minutes: Cadran.PAGE_MINUTES

    // A point of the dial at distance r from the centre, in the direction a (degrees).
    function point(a, r) {
        const rad = (a - 90) * Math.PI / 180
        return { x: 110 + r * Math.cos(rad), y: 110 + r * Math.sin(rad) }
    }

    function test_positionNombre_data() {
        return [
            { tag: "0 at the top", i: 0, r: 90, x: 110, y: 20 },
            { tag: "3 on the right", i: 3, r: 90, x: 200, y: 110 },
            { tag: "6 at the bottom", i: 6, r: 90, x: 110, y: 200 },
            { tag: "9 on the left, inner", i: 9, r: 50, x: 60, y: 110 },
        ]
    }

    function test_positionNombre(data) {
        const p = Cadran.positionNombre(data.i, data.r)
        fuzzyCompare(p.x, data.x, 1e-9)
        fuzzyCompare(p.y, data.y, 1e-9)
    }

    function test_nombres() {
        compare(Cadran.rayonNombres(false), 90)
        compare(Cadran.rayonNombres(true), 50)
        compare(Cadran.nombres(heures, false), ["00", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"])
        compare(Cadran.nombres(heures, true)[0], "12")
        compare(Cadran.nombres(heures, true)[11], "23")
        compare(Cadran.nombres(minutes, false),
                ["00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"])
    }

    function test_poignee_data() {
        return [
            { tag: "hour 14 inner", page: heures, valeur: 14, arrondi: false, angle: 60, decalage: 40 },
            { tag: "hour 3 outer", page: heures, valeur: 3, arrondi: true, angle: 90, decalage: 0 },
            { tag: "hour 0", page: heures, valeur: 0, arrondi: false, angle: 0, decalage: 0 },
            { tag: "hour 12", page: heures, valeur: 12, arrondi: false, angle: 0, decalage: 40 },
            { tag: "minute 35", page: minutes, valeur: 35, arrondi: false, angle: 210, decalage: 0 },
            { tag: "minute 7 rounded", page: minutes, valeur: 7, arrondi: true, angle: 30, decalage: 0 },
            { tag: "minute 7 exact", page: minutes, valeur: 7, arrondi: false, angle: 42, decalage: 0 },
            { tag: "minute 58 rounded up", page: minutes, valeur: 58, arrondi: true, angle: 360, decalage: 0 },
        ]
    }

    function test_poignee(data) {
        const p = Cadran.poignee(data.page, data.valeur, data.arrondi)
        compare(p.angle, data.angle)
        compare(p.decalage, data.decalage)
    }

    function test_centrePoignee() {
        const p = Cadran.centrePoignee(90, 0)
        fuzzyCompare(p.x, 200, 1e-9)
        fuzzyCompare(p.y, 110, 1e-9)
        const q = Cadran.centrePoignee(0, 40)
        fuzzyCompare(q.x, 110, 1e-9)
        fuzzyCompare(q.y, 60, 1e-9)
    }

    function test_angle_data() {
        return [
            { tag: "up", x: 110, y: 20, angle: 0 },
            { tag: "right", x: 200, y: 110, angle: 90 },
            { tag: "down", x: 110, y: 200, angle: 180 },
            { tag: "left", x: 20, y: 110, angle: 270 },
            { tag: "fraction dropped toward zero before wrapping", x: 109, y: 20, angle: 0 },
            { tag: "a whole degree left of up", x: 108, y: 20, angle: 359 },
            { tag: "fraction dropped", x: 111, y: 20, angle: 0 },
        ]
    }

    function test_angle(data) {
        compare(Cadran.angle(data.x, data.y), data.angle)
    }

    function test_valeurs_data() {
        return [
            { tag: "right is 3", a: 90, decalage: 0, heure: 3, minute: 15 },
            { tag: "right inner is 15", a: 90, decalage: 40, heure: 15, minute: 15 },
            { tag: "350 is 00", a: 350, decalage: 0, heure: 0, minute: 58 },
            { tag: "350 inner is 12", a: 350, decalage: 40, heure: 12, minute: 58 },
            { tag: "half way rounds up", a: 15, decalage: 0, heure: 1, minute: 3 },
            { tag: "40 degrees", a: 40, decalage: 0, heure: 1, minute: 7 },
            { tag: "357 degrees", a: 357, decalage: 0, heure: 0, minute: 0 },
        ]
    }

    function test_valeurs(data) {
        compare(Cadran.heureAngle(data.a, data.decalage), data.heure)
        compare(Cadran.minuteAngle(data.a), data.minute)
    }

    function test_anneau_data() {
        return [
            { tag: "centre", page: heures, d: 0, anneau: "" },
            { tag: "30 from the centre", page: heures, d: 30, anneau: "" },
            { tag: "inner ring", page: heures, d: 31, anneau: "interieur" },
            { tag: "inner ring edge", page: heures, d: 70, anneau: "interieur" },
            { tag: "outer ring", page: heures, d: 71, anneau: "exterieur" },
            { tag: "outer ring edge", page: heures, d: 110, anneau: "exterieur" },
            { tag: "outside the dial", page: heures, d: 111, anneau: "" },
            { tag: "inner ring on the minute page", page: minutes, d: 50, anneau: "" },
            { tag: "outer ring on the minute page", page: minutes, d: 90, anneau: "exterieur" },
        ]
    }

    function test_anneau(data) {
        compare(Cadran.anneau(data.page, 110 + data.d, 110), data.anneau)
        compare(Cadran.anneau(data.page, 110, 110 - data.d), data.anneau)
    }

    // A click that lands where the edge cases put it reads the expected value.
    function test_clicsDuCadran_data() {
        return [
            { tag: "outer ring at 350 degrees", a: 350, r: 90, page: heures, valeur: 0 },
            { tag: "inner ring at 350 degrees", a: 350, r: 50, page: heures, valeur: 12 },
            { tag: "minute at 40 degrees", a: 40, r: 90, page: minutes, valeur: 7 },
            { tag: "minute at 357 degrees", a: 357, r: 90, page: minutes, valeur: 0 },
        ]
    }

    function test_clicsDuCadran(data) {
        const p = point(data.a, data.r)
        const a = Cadran.angle(Math.round(p.x), Math.round(p.y))
        const anneau = Cadran.anneau(data.page, Math.round(p.x), Math.round(p.y))
        const valeur = data.page === heures ? Cadran.heureAngle(a, anneau === "interieur" ? 40 : 0)
                                            : Cadran.minuteAngle(a)
        compare(valeur, data.valeur)
    }

    function test_lireHote_data() {
        return [
            { tag: "time", texte: "14:35", h0: 9, m0: 30, heure: 14, minute: 35 },
            { tag: "out of range", texte: "25:70", h0: 9, m0: 30, heure: 0, minute: 0 },
            { tag: "blank keeps the previous choice", texte: " ", h0: 9, m0: 30, heure: 9, minute: 30 },
            { tag: "not a number", texte: "ab:5", h0: 9, m0: 30, heure: 0, minute: 5 },
            { tag: "hour alone", texte: "7", h0: 9, m0: 30, heure: 7, minute: 30 },
            { tag: "start missing", texte: "...", h0: 9, m0: 30, heure: 0, minute: 30 },
        ]
    }

    function test_lireHote(data) {
        const lu = Cadran.lireHote(data.texte, data.h0, data.m0)
        compare(lu.heure, data.heure)
        compare(lu.minute, data.minute)
    }

    function test_sousAiguille() {
        const poignee = Cadran.centrePoignee(90, 0)
        verify(Cadran.sousAiguille(Cadran.positionNombre(3, 90), poignee))
        verify(!Cadran.sousAiguille(Cadran.positionNombre(2, 90), poignee))
        verify(!Cadran.sousAiguille(Cadran.positionNombre(3, 50), poignee))
        verify(Cadran.sousAiguille(Cadran.positionNombre(3, 50), Cadran.centrePoignee(90, 40)))
        verify(!Cadran.sousAiguille(undefined, poignee))
    }

    function test_texteHeure() {
        compare(Cadran.texteHeure(7, 5), "07:05")
        compare(Cadran.texteHeure(23, 59), "23:59")
        compare(Cadran.texteHeure(0, 0), "00:00")
    }
}

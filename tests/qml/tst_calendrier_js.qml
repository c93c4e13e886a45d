import QtQuick
import QtTest
import "qrc:/QVECOLE/js/calendrier.js" as Calendrier

// The calendar's reckoning, without a window.
TestCase {
    name: "CalendrierLogique"

    readonly property date maintenant: new Date(2026, 4, 20, 14, 42)

    function jour(a, m, j) {
        return new Date(a, m - 1, j)
    }

    function test_lireHote_data() {
        return [
            { tag: "blank text shows today", texte: "  ", type: "date",
              date: maintenant, mois: 4, annee: 2026, hh: "", mn: "" },
            { tag: "a date", texte: "15/08/2024", type: "date",
              date: jour(2024, 8, 15), mois: 7, annee: 2024, hh: "", mn: "" },
            { tag: "a date and time", texte: "15/08/2024 09:05", type: "dateheure",
              date: jour(2024, 8, 15), mois: 7, annee: 2024, hh: "09", mn: "05" },
            { tag: "blanks around", texte: "  15/08/2024   9:5 ", type: "dateheure",
              date: jour(2024, 8, 15), mois: 7, annee: 2024, hh: "09", mn: "05" },
            { tag: "time that is not a number", texte: "15/08/2024 ab:cd", type: "dateheure",
              date: jour(2024, 8, 15), mois: 7, annee: 2024, hh: "", mn: "" },
            { tag: "time out of range", texte: "15/08/2024 25:61", type: "dateheure",
              date: jour(2024, 8, 15), mois: 7, annee: 2024, hh: "", mn: "" },
            { tag: "29 February of a common year", texte: "29/02/2023", type: "date",
              date: null, mois: 1, annee: 2023, hh: "", mn: "" },
            { tag: "31 April", texte: "31/04/2024", type: "date",
              date: null, mois: 3, annee: 2024, hh: "", mn: "" },
            { tag: "29 February of a leap year", texte: "29/02/2024", type: "date",
              date: jour(2024, 2, 29), mois: 1, annee: 2024, hh: "", mn: "" },
            { tag: "not a date", texte: "demain", type: "date",
              date: null, mois: 4, annee: 2026, hh: "", mn: "" },
            { tag: "month 13", texte: "01/13/2024", type: "date",
              date: null, mois: 4, annee: 2026, hh: "", mn: "" },
            { tag: "period start only", texte: "...", type: "dateperiode",
              date: null, mois: 4, annee: 2026, hh: "", mn: "" },
        ]
    }

    function test_lireHote(data) {
        const lu = Calendrier.lireHote(data.texte, data.type, maintenant)
        if (data.date === null)
            compare(lu.date, null)
        else
            compare(lu.date.getTime(), data.date.getTime())
        compare(lu.mois, data.mois)
        compare(lu.annee, data.annee)
        compare(lu.hh, data.hh)
        compare(lu.mn, data.mn)
    }

    function test_lireHoteTimeRanges_data() {
        return [
            { tag: "two ranges", texte: "15/08/2024 08:00-10:30", plages: ["08", "00", "10", "30"] },
            { tag: "one range", texte: "15/08/2024 08:00", plages: ["08", "00", "", ""] },
            { tag: "garbage", texte: "15/08/2024 x-y", plages: ["", "", "", ""] },
            { tag: "no time", texte: "15/08/2024", plages: null },
        ]
    }

    function test_lireHoteTimeRanges(data) {
        const lu = Calendrier.lireHote(data.texte, "date_x", maintenant)
        compare(lu.plages, data.plages)
        compare(lu.hh, "")
    }

    function test_afficheHeure_data() {
        return [
            { tag: "date", type: "date", shown: false },
            { tag: "dateheure", type: "dateheure", shown: true },
            { tag: "dateperiode", type: "dateperiode", shown: false },
            { tag: "dateheureperiode", type: "dateheureperiode", shown: true },
            { tag: "date_x", type: "date_x", shown: false },
            { tag: "host without type", type: undefined, shown: false },
        ]
    }

    function test_afficheHeure(data) {
        compare(Calendrier.afficheHeure(data.type), data.shown)
    }

    function test_titre() {
        compare(Calendrier.titre(jour(2024, 8, 15)), "2024<br>août")
        compare(Calendrier.titre(jour(2025, 2, 1)), "2025<br>février")
        compare(Calendrier.titre(new Date(NaN)), "")
        compare(Calendrier.titre(null), "")
        compare(Calendrier.titreMois(2024, 11), "2024<br>décembre")
        compare(Calendrier.MOIS.length, 12)
        compare(Calendrier.MOIS[7], "Août")
    }

    function test_corrigeHeure_data() {
        return [
            { tag: "first digit", texte: "1", garde: "1", suivant: false },
            { tag: "two digits move on", texte: "15", garde: "15", suivant: true },
            { tag: "leading zero moves on", texte: "07", garde: "07", suivant: true },
            { tag: "23 moves on", texte: "23", garde: "23", suivant: true },
            { tag: "above 23 stays", texte: "25", garde: "23", suivant: false },
            { tag: "erased", texte: "", garde: "", suivant: false },
        ]
    }

    function test_corrigeHeure(data) {
        const c = Calendrier.corrigeHeure(data.texte)
        compare(c.texte, data.garde)
        compare(c.suivant, data.suivant)
    }

    function test_corrigeMinute() {
        compare(Calendrier.corrigeMinute("75"), "59")
        compare(Calendrier.corrigeMinute("59"), "59")
        compare(Calendrier.corrigeMinute("5"), "5")
        compare(Calendrier.corrigeMinute(""), "")
    }

    function test_resultat_data() {
        return [
            { tag: "date alone", date: jour(2024, 8, 15), hh: "", mn: "", texte: "15/08/2024" },
            { tag: "blank hour", date: jour(2024, 8, 15), hh: " ", mn: "30", texte: "15/08/2024" },
            { tag: "hour and minute", date: jour(2024, 8, 15), hh: "09", mn: "05", texte: "15/08/2024 09:05" },
            { tag: "one-digit hour", date: jour(2024, 8, 15), hh: "9", mn: "5", texte: "15/08/2024 09:05" },
            { tag: "blank minute is 00", date: jour(2024, 8, 15), hh: "18", mn: "", texte: "15/08/2024 18:00" },
            { tag: "time of the day kept apart", date: new Date(2024, 7, 15, 23, 59), hh: "", mn: "",
              texte: "15/08/2024" },
            { tag: "no day", date: new Date(NaN), hh: "09", mn: "05", texte: "" },
            { tag: "null", date: null, hh: "", mn: "", texte: "" },
        ]
    }

    function test_resultat(data) {
        compare(Calendrier.resultat(data.date, data.hh, data.mn), data.texte)
    }

    function test_jourMarque() {
        verify(Calendrier.jourMarque(5, jour(2024, 3, 5)))
        verify(!Calendrier.jourMarque(6, jour(2024, 3, 5)))
        verify(!Calendrier.jourMarque(5, new Date(NaN)))
    }

    function test_grilleAnnees_data() {
        return [
            { tag: "4 entries", n: 4, colonnes: 1, largeur: 240, hauteur: 66 },
            { tag: "5 entries", n: 5, colonnes: 1, largeur: 240, hauteur: 52 },
            { tag: "6 entries", n: 6, colonnes: 1, largeur: 240, hauteur: 44 },
            { tag: "17 entries", n: 17, colonnes: 1, largeur: 240, hauteur: 44 },
            { tag: "18 entries", n: 18, colonnes: 3, largeur: 80, hauteur: 44 },
            { tag: "30 entries", n: 30, colonnes: 3, largeur: 80, hauteur: 44 },
            { tag: "none", n: 0, colonnes: 1, largeur: 240, hauteur: 264 },
        ]
    }

    function test_grilleAnnees(data) {
        const g = Calendrier.grilleAnnees(data.n, 240)
        compare(g.colonnes, data.colonnes)
        compare(g.largeur, data.largeur)
        compare(g.hauteur, data.hauteur)
    }

    function test_listesDeroulantes() {
        const h = Calendrier.listeHeures()
        compare(h.length, 23)
        compare(h[0], "01")
        compare(h[22], "23")
        const m = Calendrier.listeMinutes()
        compare(m.length, 59)
        compare(m[58], "59")
    }

    function test_plagesInitiales() {
        compare(Calendrier.plagesInitiales(new Date(2024, 0, 1, 9, 7)), ["09", "07", "10", "07"])
        compare(Calendrier.plagesInitiales(new Date(2024, 0, 1, 23, 45)), ["23", "45", "00", "45"])
    }
}

import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/configuration/anneeScolaire.js" as AnneeScolaireJs

// The school year's reading and checking, without a window.
TestCase {
    name: "AnneeScolaireLogique"

    readonly property var outils: ({
        "dateToFr": (t) => Field.dateToFr("-", t),
        "dateToEng": (t) => Field.dateToEng("/", t),
        "dateValide": (t) => Field.dateIsValid("/", t, "fr")
    })

    readonly property var troisMois: [{ "num": 8, "mois": "Septembre" }, { "num": 0, "mois": "Janvier" },
                                      { "num": 5, "mois": "Juin" }]
    readonly property var trimestres: [{ "debut": "15/09/2025", "fin": "19/12/2025" },
                                       { "debut": "05/01/2026", "fin": "27/03/2026" },
                                       { "debut": "13/04/2026", "fin": "30/06/2026" }]
    readonly property var semestres: [{ "debut": "15/09/2025", "fin": "30/01/2026" },
                                      { "debut": "02/02/2026", "fin": "30/06/2026" }]
    readonly property var messages: AnneeScolaireJs.messages

    function saisie(onglet, changements) {
        return Object.assign({ "onglet": onglet, "debutAnnee": "2025", "finAnnee": "2026",
                               "mDateD": "15/09/2025", "mDateF": "30/06/2026", "mois": troisMois,
                               "periodes": onglet === 1 ? trimestres : onglet === 2 ? semestres : [] },
                             changements)
    }
    function avecLigne(lignes, i, ligne) {
        const l = lignes.slice()
        l[i] = ligne
        return l
    }

    // Every tab with each fault; a year fault alone also brings the tab's message.
    function test_verifier_data() {
        const cas = []
        const noms = ["mensuel", "trimestre", "semestre"]
        for (let onglet = 0; onglet < 3; ++onglet) {
            const n = noms[onglet]
            const lignes = onglet === 1 ? trimestres : semestres
            cas.push({ tag: n + ": empty years", s: saisie(onglet, { "debutAnnee": "", "finAnnee": "" }), annee: false, indication: "Saisi incorrecte" })
            cas.push({ tag: n + ": equal years", s: saisie(onglet, { "finAnnee": "2025" }), annee: false, indication: "Saisi incorrecte" })
            cas.push({ tag: n + ": end before start", s: saisie(onglet, { "debutAnnee": "2026", "finAnnee": "2025" }), annee: false, indication: "Saisi incorrecte" })
            cas.push({ tag: n + ": 2025.5", s: saisie(onglet, { "finAnnee": "2025.5" }), annee: false, indication: "Saisi incorrecte" })
            cas.push({ tag: n + ": 20|5", s: saisie(onglet, { "debutAnnee": "20|5" }), annee: false, indication: "Saisi incorrecte" })
            cas.push({ tag: n + ": two years apart", s: saisie(onglet, { "finAnnee": "2027" }), annee: true, indication: "" })
            if (onglet === 0) {
                cas.push({ tag: n + ": no month", s: saisie(0, { "mois": [] }), annee: false, indication: "" })
                cas.push({ tag: n + ": a missing box", s: saisie(0, { "mDateF": "" }), annee: false, indication: "" })
                cas.push({ tag: n + ": a box with an hour", s: saisie(0, { "mDateD": "12/10/2025 08:00" }), annee: false, indication: "" })
                cas.push({ tag: n + ": backwards", s: saisie(0, { "mDateD": "30/06/2026", "mDateF": "15/09/2025" }), annee: false, indication: "" })
                cas.push({ tag: n + ": not a date", s: saisie(0, { "mDateD": "31/02/2026" }), annee: false, indication: "" })
            } else {
                const d = lignes[1]
                cas.push({ tag: n + ": a missing box", s: saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.debut, "fin": "" }) }), annee: false, indication: "" })
                cas.push({ tag: n + ": a box with an hour", s: saisie(onglet, { "periodes": avecLigne(lignes, 0, { "debut": "12/10/2025 08:00", "fin": d.fin }) }), annee: false, indication: "" })
                cas.push({ tag: n + ": a backwards period", s: saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.fin, "fin": d.debut }) }), annee: false, indication: "" })
                cas.push({ tag: n + ": too few rows", s: saisie(onglet, { "periodes": lignes.slice(0, 1) }), annee: false, indication: "" })
                cas.push({ tag: n + ": one-day period", s: saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.debut, "fin": d.debut }) }), annee: true, indication: "" })
                cas.push({ tag: n + ": overlapping periods stay accepted", s: saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": "01/10/2025", "fin": d.fin }) }), annee: true, indication: "" })
                cas.push({ tag: n + ": dates outside the years stay accepted", s: saisie(onglet, { "periodes": avecLigne(lignes, 0, { "debut": "01/01/2020", "fin": lignes[0].fin }) }), annee: true, indication: "" })
            }
            cas.push({ tag: n + ": good entries", s: saisie(onglet, {}), annee: true, indication: "" })
        }
        return cas
    }
    function test_verifier(data) {
        const v = AnneeScolaireJs.verifier(data.s, outils)
        compare(v.indication, data.indication)
        compare(v.annee !== null, data.annee)
        compare(v.message, data.annee ? "" : messages[data.s.onglet])
    }

    function test_theRecordsOfGoodEntries() {
        compare(AnneeScolaireJs.verifier(saisie(0, {}), outils).annee, {
            "id": "2025-2026", "periode": "AUCUN", "decoupage": troisMois, "debut": "2025-09-15", "fin": "2026-06-30" })
        compare(AnneeScolaireJs.verifier(saisie(1, {}), outils).annee, {
            "id": "2025-2026", "periode": "TRIMESTRE", "debut": "2025-09-15", "fin": "2026-06-30", "decoupage": [
                { "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" }, { "num": 2, "debut": "2026-01-05", "fin": "2026-03-27" },
                { "num": 3, "debut": "2026-04-13", "fin": "2026-06-30" }] })
        const semestre = AnneeScolaireJs.verifier(saisie(2, {}), outils).annee
        compare([semestre.periode, semestre.debut, semestre.fin, semestre.decoupage.length], ["SEMESTRE", "2025-09-15", "2026-06-30", 2])
        compare(AnneeScolaireJs.champs(semestre, "ECL1", "{}").map(c => c[0]),
                ["annescolaire", "periode", "decoupage", "debut", "fin", "idEts", "storedb"])
        compare(AnneeScolaireJs.champs(semestre, "ECL1", "{}")[2][1],
                '[{"num":1,"debut":"2025-09-15","fin":"2026-01-30"},{"num":2,"debut":"2026-02-02","fin":"2026-06-30"}]')
    }

    // Months come in the order they were chosen: stored ones first, a re-chosen one last.
    function test_monthsInChoiceOrder() {
        let choisis = AnneeScolaireJs.etatDe({ "id": "2025-2026", "periode": "AUCUN", "debut": "2025-09-15", "fin": "2026-06-30",
                                     "decoupage": troisMois }, outils).mois
        compare(choisis.map(m => m.num), [8, 0, 5])
        choisis = AnneeScolaireJs.avecMois(choisis, 2, "Mars")
        choisis = AnneeScolaireJs.sansMois(choisis, 8)
        choisis = AnneeScolaireJs.avecMois(choisis, 8, "Septembre")
        choisis = AnneeScolaireJs.avecMois(choisis, 0, "Janvier")
        compare(choisis.map(m => m.num), [0, 5, 2, 8])
        compare(AnneeScolaireJs.verifier(saisie(0, { "mois": choisis }), outils).annee.decoupage.map(m => m.mois),
                ["Janvier", "Juin", "Mars", "Septembre"])
    }

    // What a stored year shows, and stored records that are not what they should be.
    function test_etatDe_data() {
        return [
            { tag: "no school year", a: undefined, onglet: -1, annees: ["", ""], periodes: [] },
            { tag: "empty division", a: { "id": "2025-2026", "periode": "" }, onglet: -1, annees: ["", ""], periodes: [] },
            { tag: "unknown division", a: { "id": "2025-2026", "periode": "BIMESTRE" }, onglet: -1, annees: ["", ""], periodes: [] },
            { tag: "trimesters", a: { "id": "2025-2026", "periode": "TRIMESTRE", "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" }] },
              onglet: 1, annees: ["2025", "2026"], periodes: [{ "debut": "15/09/2025", "fin": "19/12/2025" }, { "debut": "", "fin": "" }, { "debut": "", "fin": "" }] },
            { tag: "semesters, decoupage not a list", a: { "id": "2025-2026", "periode": "SEMESTRE", "decoupage": "x" },
              onglet: 2, annees: ["2025", "2026"], periodes: [{ "debut": "", "fin": "" }, { "debut": "", "fin": "" }] },
            { tag: "id without dash", a: { "id": "2025", "periode": "SEMESTRE", "decoupage": [] },
              onglet: 2, annees: ["2025", ""], periodes: [{ "debut": "", "fin": "" }, { "debut": "", "fin": "" }] },
        ]
    }
    function test_etatDe(data) {
        const e = AnneeScolaireJs.etatDe(data.a, outils)
        compare(e.onglet, data.onglet)
        compare([e.debutAnnee, e.finAnnee], data.annees)
        compare(e.periodes, data.periodes)
    }

    function test_storedMonthsOutsideTheYearAreLeftOut() {
        const e = AnneeScolaireJs.etatDe({ "id": "2025-2026", "periode": "AUCUN", "debut": "2025-09-15", "fin": "junk",
                                 "decoupage": [{ "num": 12, "mois": "?" }, { "num": -1 }, { "num": "3" }, "x", null,
                                               { "num": 1.5 }, { "num": 9, "mois": "Octobre" }, { "num": 9, "mois": "Octobre" }] }, outils)
        compare(e.onglet, 0)
        compare([e.mDateD, e.mDateF], ["15/09/2025", ""])
        compare(e.mois, [{ "num": 3, "mois": "Avril" }, { "num": 9, "mois": "Octobre" }])
    }

    function test_theEstablishmentIsFoundById() {
        const ecoles = [{ "id": "A" }, { "id": "B" }]
        compare(AnneeScolaireJs.indexEtablissement(ecoles, "B"), 1)
        compare(AnneeScolaireJs.indexEtablissement(ecoles, "C"), -1)
        compare(AnneeScolaireJs.indexEtablissement(ecoles, ""), -1)
        compare(AnneeScolaireJs.indexEtablissement(undefined, "A"), -1)
        compare(AnneeScolaireJs.anneeCourante(undefined, 0), {})
        compare(AnneeScolaireJs.anneeCourante([{ "annescolaire": { "id": "x" } }], 0), { "id": "x" })
    }
}

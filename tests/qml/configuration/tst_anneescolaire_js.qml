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

    // Every tab with each fault; a year fault alone also brings the tab's message. An empty
    // box or no month brings the tab's message; a date that is none, or a period that ends
    // before it starts, is named with its box.
    function test_verifier_data() {
        const cas = []
        const noms = ["mensuel", "trimestre", "semestre"]
        for (let onglet = 0; onglet < 3; ++onglet) {
            const n = noms[onglet]
            const m = messages[onglet]
            const lignes = onglet === 1 ? trimestres : semestres
            const refus = (tag, s, indication, message, boite) => cas.push({ tag: n + ": " + tag, s: s, annee: false, indication: indication,
                                                                            message: message, boite: boite })
            const accepte = (tag, s) => cas.push({ tag: n + ": " + tag, s: s, annee: true, indication: "", message: "", boite: "" })
            refus("empty years", saisie(onglet, { "debutAnnee": "", "finAnnee": "" }), "Saisi incorrecte", m, "")
            refus("equal years", saisie(onglet, { "finAnnee": "2025" }), "Saisi incorrecte", m, "")
            refus("end before start", saisie(onglet, { "debutAnnee": "2026", "finAnnee": "2025" }), "Saisi incorrecte", m, "")
            refus("2025.5", saisie(onglet, { "finAnnee": "2025.5" }), "Saisi incorrecte", m, "")
            refus("20|5", saisie(onglet, { "debutAnnee": "20|5" }), "Saisi incorrecte", m, "")
            accepte("two years apart", saisie(onglet, { "finAnnee": "2027" }))
            if (onglet === 0) {
                refus("no month", saisie(0, { "mois": [] }), "", m, "")
                refus("a missing box", saisie(0, { "mDateF": "" }), "", m, "m_dateF")
                refus("a box with an hour", saisie(0, { "mDateD": "12/10/2025 08:00" }), "",
                      "La date de début de l'année scolaire n'est pas une date valide.", "m_dateD")
                refus("backwards", saisie(0, { "mDateD": "30/06/2026", "mDateF": "15/09/2025" }), "",
                      "L'année scolaire finit avant de commencer.", "m_dateF")
                refus("not a date", saisie(0, { "mDateF": "31/02/2026" }), "",
                      "La date de fin de l'année scolaire n'est pas une date valide.", "m_dateF")
                refus("backwards and years wrong", saisie(0, { "finAnnee": "", "mDateD": "30/06/2026", "mDateF": "15/09/2025" }), "Saisi incorrecte",
                      "L'année scolaire finit avant de commencer.", "m_dateF")
            } else {
                const p = onglet === 1 ? "trim" : "sem"
                const nom = onglet === 1 ? ["1er trimestre", "2ème trimestre"] : ["1er semestre", "2ème semestre"]
                const d = lignes[1]
                refus("a missing box", saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.debut, "fin": "" }) }), "", m, p + "_dateF1")
                refus("a box with an hour", saisie(onglet, { "periodes": avecLigne(lignes, 0, { "debut": "12/10/2025 08:00", "fin": d.fin }) }), "",
                      "La date de début du " + nom[0] + " n'est pas une date valide.", p + "_dateD0")
                refus("the first period backwards", saisie(onglet, { "periodes": avecLigne(lignes, 0, { "debut": "15/09/2025", "fin": "10/09/2025" }) }), "",
                      "Le " + nom[0] + " finit avant de commencer.", p + "_dateF0")
                refus("the second period backwards", saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.fin, "fin": d.debut }) }), "",
                      "Le " + nom[1] + " finit avant de commencer.", p + "_dateF1")
                refus("too few rows", saisie(onglet, { "periodes": lignes.slice(0, 1) }), "", m, p + "_dateD1")
                accepte("one-day period", saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": d.debut, "fin": d.debut }) }))
                accepte("overlapping periods stay accepted", saisie(onglet, { "periodes": avecLigne(lignes, 1, { "debut": "01/10/2025", "fin": d.fin }) }))
                accepte("dates outside the years stay accepted", saisie(onglet, { "periodes": avecLigne(lignes, 0, { "debut": "01/01/2020", "fin": lignes[0].fin }) }))
            }
            if (onglet === 1)
                refus("the third period backwards", saisie(1, { "periodes": avecLigne(lignes, 2, { "debut": "30/06/2026", "fin": "13/04/2026" }) }), "",
                      "Le 3ème trimestre finit avant de commencer.", "trim_dateF2")
            accepte("good entries", saisie(onglet, {}))
        }
        return cas
    }
    function test_verifier(data) {
        const v = AnneeScolaireJs.verifier(data.s, outils)
        compare(v.indication, data.indication)
        compare(v.annee !== null, data.annee)
        compare(v.message, data.message)
        compare(v.boite, data.boite)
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

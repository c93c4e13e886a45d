import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/frais.js" as Frais

// The fee schedule's rows, pending changes and saved lines, without a window.
TestCase {
    name: "FraisLogique"

    readonly property var statuts: ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]

    // The five lines one kind of one level sends.
    function cinq(niveau, paiement, montants) {
        return statuts.map((s, i) => ({ "niveau": niveau, "statut": s, "paiement": paiement, "montant": montants[i] }))
    }

    function test_kindsAndColumns() {
        compare(Frais.TypePaiement.map(t => [t.libelle, t.cle, t.paiement]), [
            ["INSCRIPTION", "inscription", "INSCRIPTION / REINSCRIPTION"],
            ["SCOLARITE", "scolarite", "SCOLARITE"],
            ["DROIT D'EXAMEN", "examen", "DROIT D'EXAMEN"],
            ["FRAIS ANNEXE", "annexe", "FRAIS ANNEXES"],
            ["CANTINE", "cantine", "CANTINE"],
            ["TRANSPORT", "transport", "TRANSPORT"],
            ["TENUE", "tenue", "TENUE"]])
        compare(Frais.StatutEleve, statuts)
        compare(Frais.colonnes.map(c => c.colonne), ["NIVEAU", "PAIEMENT"].concat(statuts))
    }

    function test_widths_data() {
        return [
            { tag: "narrow table scrolls", table: 900, contenu: 1266, premiere: 180 },
            { tag: "exactly the minimum", table: 1266, contenu: 1266, premiere: 180 },
            { tag: "wide table", table: 1500, contenu: 1500, premiere: 414 },
        ]
    }

    function test_widths(data) {
        compare(Frais.largeurContenu(data.table), data.contenu)
        const largeurs = Frais.largeursColonnes(data.contenu)
        compare(largeurs, [data.premiere, 180, 180, 180, 180, 180, 180])
        compare(largeurs.reduce((a, b) => a + b, 0) + 6, data.contenu, "the columns and their gaps fill the rows")
    }

    function test_rowsAsTheTableHoldsThem_data() {
        const vide = [{ "prix": "" }, { "prix": "" }, { "prix": "" }, { "prix": "" }, { "prix": "" }]
        return [
            { tag: "five amounts, other keys ignored",
              record: { "niveau": "6EME", "scolarite": [{ "prix": "100000", "id": 4 }, { "prix": "80000" }, { "prix": "" },
                                                        { "prix": "120000" }, { "prix": "95000" }] },
              niveau: "6EME", cle: "scolarite",
              attendu: [{ "prix": "100000" }, { "prix": "80000" }, { "prix": "" }, { "prix": "120000" }, { "prix": "95000" }] },
            { tag: "short kind padded", record: { "niveau": "CP1", "cantine": [{ "prix": "25000" }] },
              niveau: "CP1", cle: "cantine",
              attendu: [{ "prix": "25000" }, { "prix": "" }, { "prix": "" }, { "prix": "" }, { "prix": "" }] },
            { tag: "long kind cut", record: { "niveau": "CP1", "tenue": [1, 2, 3, 4, 5, 6].map(n => ({ "prix": "" + n })) },
              niveau: "CP1", cle: "tenue",
              attendu: [{ "prix": "1" }, { "prix": "2" }, { "prix": "3" }, { "prix": "4" }, { "prix": "5" }] },
            { tag: "missing kind", record: { "niveau": "CM2" }, niveau: "CM2", cle: "examen", attendu: vide },
            { tag: "numbers and nulls", record: { "niveau": 6, "annexe": [{ "prix": 15000 }, { "prix": null }, null, "x", {}] },
              niveau: "6", cle: "annexe",
              attendu: [{ "prix": "15000" }, { "prix": "" }, { "prix": "" }, { "prix": "" }, { "prix": "" }] },
            { tag: "no level", record: { "scolarite": [] }, niveau: null },
            { tag: "blank level", record: { "niveau": "  " }, niveau: null },
            { tag: "not a record", record: "6EME", niveau: null },
        ]
    }

    function test_rowsAsTheTableHoldsThem(data) {
        const ligne = Frais.ligneTarif(data.record)
        if (data.niveau === null) {
            compare(ligne, null)
            return
        }
        compare(ligne.niveau, data.niveau)
        compare(ligne[data.cle], data.attendu)
        compare(Object.keys(ligne), ["niveau", "inscription", "scolarite", "examen", "annexe", "cantine", "transport", "tenue"])
    }

    function test_unreadableRowsAreDropped() {
        compare(Frais.lignesTarif([{ "niveau": "A" }, { "x": 1 }, { "niveau": "B" }]).map(l => l.niveau), ["A", "B"])
        compare(Frais.lignesTarif("message"), [])
    }

    // Each edit: [level, kind, the row's five amounts of that kind after the edit].
    function test_pendingLinesInTheOrderOfTheFirstEdits_data() {
        const e = ["", "", "", "", ""]
        return [
            { tag: "no edit", edits: [], attendu: [] },
            { tag: "two amounts of one level and kind: five lines holding both",
              edits: [["6EME", "scolarite", ["100", "", "", "", ""]], ["6EME", "scolarite", ["100", "", "", "", "900"]]],
              attendu: cinq("6EME", "SCOLARITE", ["100", "", "", "", "900"]) },
            { tag: "two kinds of one level: ten lines, the kind edited first first",
              edits: [["6EME", "tenue", ["1", "", "", "", ""]], ["6EME", "inscription", e], ["6EME", "tenue", ["2", "", "", "", ""]]],
              attendu: cinq("6EME", "TENUE", ["2", "", "", "", ""]).concat(cinq("6EME", "INSCRIPTION / REINSCRIPTION", e)) },
            { tag: "one kind in two levels: ten lines, the level edited first first",
              edits: [["CM2", "annexe", ["5", "", "", "", ""]], ["CP1", "annexe", e], ["CM2", "annexe", ["6", "", "", "", ""]]],
              attendu: cinq("CM2", "FRAIS ANNEXES", ["6", "", "", "", ""]).concat(cinq("CP1", "FRAIS ANNEXES", e)) },
            { tag: "levels named by digits keep their order",
              edits: [["6", "cantine", e], ["3", "cantine", e], ["10", "cantine", e]],
              attendu: cinq("6", "CANTINE", e).concat(cinq("3", "CANTINE", e)).concat(cinq("10", "CANTINE", e)) },
            { tag: "an unknown kind records nothing", edits: [["6EME", "bourse", e]], attendu: [] },
        ]
    }

    function test_pendingLinesInTheOrderOfTheFirstEdits(data) {
        let attente = Frais.attenteVide()
        for (const [niveau, cle, prix] of data.edits) {
            const avant = JSON.stringify(attente)
            const apres = Frais.noterEdition(attente, niveau, cle, prix)
            compare(JSON.stringify(attente), avant, "the previous changes are left as they were")
            attente = apres
        }
        const frais = Frais.fraisAEnvoyer(attente)
        compare(frais, data.attendu)
        if (data.attendu.length === 0)
            compare(JSON.stringify(frais), "[]")
        else
            verify(JSON.stringify(frais).startsWith('[{"niveau":'), "keys in the order niveau, statut, paiement, montant")
    }
}

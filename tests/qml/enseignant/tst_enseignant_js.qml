import QtQuick
import QtTest
import "qrc:/QVECOLE/js/enseignant/enseignant.js" as Enseignant

// The teacher area's rules without a window: durations of a lesson, the period tabs of a
// class, the appreciation word, the class lists of the fields, the roll call's fields and the
// printed marks booklet.
TestCase {
    name: "EnseignantLogique"

    readonly property var ctx: ({ "E": "ETS1", "A": "2025-2026", "U": "ESG-7", "S": "{db}" })

    function test_durees_data() {
        return [
            { tag: "minutes", texte: "45", minutes: 45, unite: "Min." },
            { tag: "one hour", texte: "1:00", minutes: 60, unite: "Hrs." },
            { tag: "an hour and a quarter", texte: "1:15", minutes: 75, unite: "Min." },
            { tag: "two hours", texte: "2:00", minutes: 120, unite: "Hrs." },
            { tag: "the longest", texte: "10:00", minutes: 600, unite: "Hrs." },
            { tag: "the shortest", texte: "15", minutes: 15, unite: "Min." },
        ]
    }
    function test_durees(d) {
        const rang = Enseignant.durees.indexOf(d.texte)
        verify(rang >= 0, d.texte + " is offered")
        compare(Enseignant.dureeEnMinutes(d.texte), d.minutes)
        compare(Enseignant.libunite(rang), d.unite)
    }

    function test_listeDesDurees() {
        compare(Enseignant.durees.length, 40)
        compare(Enseignant.durees.slice(0, 6), ["15", "30", "45", "1:00", "1:15", "1:30"])
        compare(Enseignant.durees[39], "10:00")
        // Every duration is a quarter of an hour more than the one before: never sorted as text.
        for (let i = 0; i < 40; ++i)
            compare(Enseignant.dureeEnMinutes(Enseignant.durees[i]), 15 * (i + 1))
    }

    function test_onglets_data() {
        const mois = ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT", "SEPTEMBRE",
                      "OCTOBRE", "NOVEMBRE", "DECEMBRE"]
        const tri = ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
        const sem = ["1er SEMESTRE", "2eme SEMESTRE"]
        return [
            { tag: "primary: months", cycle: "PRIMAIRE", avant: "", annee: "TRIMESTRE", changer: true, onglets: mois },
            { tag: "nursery after secondary", cycle: "MATERNELLE", avant: "SECONDAIRE", annee: "SEMESTRE", changer: true, onglets: mois },
            { tag: "secondary: trimesters", cycle: "SECONDAIRE", avant: "PRIMAIRE", annee: "TRIMESTRE", changer: true, onglets: tri },
            { tag: "higher: semesters", cycle: "SUPERIEUR", avant: "", annee: "SEMESTRE", changer: true, onglets: sem },
            { tag: "same cycle keeps the tabs", cycle: "SECONDAIRE", avant: "SECONDAIRE", annee: "TRIMESTRE", changer: false, onglets: [] },
            { tag: "undivided year changes nothing", cycle: "SECONDAIRE", avant: "", annee: "AUCUN", changer: false, onglets: [] },
        ]
    }
    function test_onglets(d) {
        const e = Enseignant.ongletsPour(d.cycle, d.avant, d.annee)
        compare(e.changer, d.changer)
        compare(e.onglets, d.onglets)
        compare(e.cycle, d.cycle, "the bar records the cycle in every case")
        if (d.changer)
            compare(e.periodes, [""].concat(d.onglets))
        if (d.cycle === "PRIMAIRE")
            compare(e.onglets[7], "AOÛT")
    }

    function test_noteAppreciation_data() {
        return [
            { tag: "9.99 on 20", n: 9.99, t: 20, mot: "INSUFFISANT" },
            { tag: "10 on 20", n: 10, t: 20, mot: "PASSABLE" },
            { tag: "12 on 20", n: 12, t: 20, mot: "BIEN" },
            { tag: "15.9 on 20", n: 15.9, t: 20, mot: "BIEN" },
            { tag: "16 on 20", n: 16, t: 20, mot: "TRES BIEN" },
            { tag: "8 on 20", n: 8, t: 20, mot: "INSUFFISANT" },
            { tag: "45 on 100", n: 45, t: 100, mot: "INSUFFISANT" },
            { tag: "-2", n: -2, t: 20, mot: "" },
            { tag: "-1 is still a mark", n: -1, t: 20, mot: "INSUFFISANT" },
            { tag: "15 on 0", n: 15, t: 0, mot: "" },
            { tag: "abc", n: "abc", t: 20, mot: "" },
            { tag: "texts that are numbers", n: "16", t: "20", mot: "TRES BIEN" },
            { tag: "empty scale", n: 12, t: "", mot: "" },
        ]
    }
    function test_noteAppreciation(d) {
        compare(Enseignant.noteAppreciation(d.n, d.t), d.mot)
    }

    function test_classesAvecEntreeVide_data() {
        const a = { "id": "C1", "classe": "6ème A", "cycle": "SECONDAIRE", "pp": true }
        const vide = { "id": "", "classe": "" }
        return [
            { tag: "a list without the empty entry gets one", l: [a], attendu: [{ "id": "", "classe": "", "cycle": "", "pp": false }, a] },
            { tag: "a list that has it stays", l: [vide, a], attendu: [vide, a] },
            { tag: "no class", l: [], attendu: [{ "id": "", "classe": "", "cycle": "", "pp": false }] },
            { tag: "not a list", l: null, attendu: [{ "id": "", "classe": "", "cycle": "", "pp": false }] },
        ]
    }
    function test_classesAvecEntreeVide(d) {
        const avant = JSON.stringify(d.l)
        compare(Enseignant.avecEntreeVide(d.l), d.attendu)
        compare(JSON.stringify(d.l), avant, "the list sent stays as sent")
    }

    function test_bulletin_data() {
        return [
            { tag: "no class", index: 0, ligne: { "classe": "", "pp": true }, actif: false },
            { tag: "nothing chosen", index: -1, ligne: null, actif: false },
            { tag: "pp false", index: 2, ligne: { "classe": "CM2", "pp": false }, actif: false },
            { tag: "pp true", index: 1, ligne: { "classe": "6ème A", "pp": true }, actif: true },
            { tag: "no pp", index: 1, ligne: { "classe": "6ème A" }, actif: true },
            { tag: "pp as text", index: 1, ligne: { "classe": "6ème A", "pp": "0" }, actif: true },
        ]
    }
    function test_bulletin(d) {
        compare(Enseignant.bulletinActif(d.index, d.ligne), d.actif)
    }

    function test_absentsDansLOrdreDesCoches() {
        const a = { "idEleve": "A", "nom": "Awa" }
        const b = { "idEleve": "B", "nom": "Bakary" }
        let c = Enseignant.cocher([], 0, a)
        c = Enseignant.cocher(c, 1, b)
        c = Enseignant.decocher(c, 0)
        c = Enseignant.cocher(c, 0, a)
        compare(Enseignant.absents(c), '[{"id":"B","nom":"Bakary"},{"id":"A","nom":"Awa"}]')
        compare(Enseignant.absents(Enseignant.decocher(Enseignant.decocher(c, 0), 1)), "[]")
        // Rows sent ticked count as absent, in row order; a row without the key is present.
        compare(Enseignant.absents(Enseignant.cochesInitiales([{ "idEleve": "X", "nom": "Xa", "presence": true }, {},
                                                         { "idEleve": "Y", "nom": "Yo", "presence": true }])),
                '[{"id":"X","nom":"Xa"},{"id":"Y","nom":"Yo"}]')
        compare(Enseignant.cochesInitiales(undefined), [])
    }

    // A list read again keeps the ticks the screen shows when it arrives, by pupil id at the
    // pupils' new places; a pupil the screen did not show takes the list's own tick.
    function test_cochesGardees_data() {
        const e = (id, presence) => ({ "idEleve": id, "nom": "N" + id, "presence": presence === true })
        return [
            { tag: "moved pupils keep their ticks in ticking order", eleves: [e("C"), e("A"), e("B")],
              coches: [{ "rang": 2, "id": "C" }, { "rang": 0, "id": "A" }], montres: ["A", "B", "C"],
              attendu: [{ "rang": 0, "id": "C", "nom": "NC" }, { "rang": 1, "id": "A", "nom": "NA" }] },
            { tag: "an untick on screen wins over the list's tick", eleves: [e("A", true), e("B")],
              coches: [{ "rang": 1, "id": "B" }], montres: ["A", "B"], attendu: [{ "rang": 1, "id": "B", "nom": "NB" }] },
            { tag: "a pupil new to the list keeps the list's tick", eleves: [e("A"), e("D", true)],
              coches: [{ "rang": 0, "id": "A" }], montres: ["A"],
              attendu: [{ "rang": 0, "id": "A", "nom": "NA" }, { "rang": 1, "id": "D", "nom": "ND" }] },
            { tag: "a pupil gone from the list loses his tick", eleves: [e("A")],
              coches: [{ "rang": 1, "id": "Z" }], montres: ["A", "Z"], attendu: [] }
        ]
    }
    function test_cochesGardees(d) {
        compare(Enseignant.cochesGardees(d.eleves, d.coches, d.montres), d.attendu)
    }

    function test_champsDuPointage_data() {
        return [
            { tag: "secondary", cycle: "SECONDAIRE", cours: "MAT-1" },
            { tag: "primary sends no subject", cycle: "PRIMAIRE", cours: "" },
            { tag: "nursery sends no subject", cycle: "MATERNELLE", cours: "" },
        ]
    }
    function test_champsDuPointage(d) {
        const champs = Enseignant.champsPointage({ "idPointage": "", "dateHeure": "03/11/2025 08:15",
                                                "classe": { "id": "C1", "cycle": d.cycle }, "idMatiere": "MAT-1",
                                                "duree": "1:45", "coches": [{ "rang": 3, "id": "E3", "nom": "Eba" }],
                                                "nomEtablissement": "Lycée" }, ctx)
        compare(champs, [["id", ""], ["date", "2025-11-03"], ["classe", "C1"], ["cours", d.cours], ["heure", "08:15"],
                         ["duree", "105"], ["absents", '[{"id":"E3","nom":"Eba"}]'], ["type_personne", "ELEVE"],
                         ["idEtablissement", "ETS1"], ["nomEtablissement", "Lycée"], ["anneeScolaire", "2025-2026"],
                         ["storedb", "{db}"]])
    }

    function test_dateEtHeure_data() {
        return [
            { tag: "date and time", v: "03/11/2025 08:15", date: "2025-11-03", heure: "08:15" },
            { tag: "no time", v: "03/11/2025", date: "2025-11-03", heure: "" },
            { tag: "empty", v: "", date: "", heure: "" },
        ]
    }
    function test_dateEtHeure(d) {
        compare(Enseignant.dateEtHeure(d.v), { "date": d.date, "heure": d.heure })
    }

    function test_choixEleves() {
        compare(Enseignant.choixEleves([{ "idEleve": "E1", "nom": "KONE Awa<br><small>M-01</small>" },
                                     { "idEleve": "E2", "nom": "KONE Awa" }]),
                [{ "eleve": "", "nomeleve": "" }, { "eleve": "E1", "nomeleve": "KONE Awa" },
                 { "eleve": "E2", "nomeleve": "KONE Awa" }])
        compare(Enseignant.choixEleves(null), [{ "eleve": "", "nomeleve": "" }])
    }

    function test_livret() {
        const ecole = { "nom": "Lycée <Les> Flamboyants", "lieu": "Cocody", "adresse": "Bd Latrille",
                        "tel": '[{"libelle":"Secr*étariat","numero":"+225 01"},{"libelle":"Vide","numero":""},{"libelle":"Dir","numero":"+225 02"}]' }
        const eleves = [{
            "nom": "<b>KONE</b> Awa<br>M-01", "moyenne": "12.50",
            "notes": [{ "decoupage": "N1", "notation": [{ "abvt": "D<1>", "note": "12", "noteSur": "20", "date": "03/11/2025" },
                                                       { "abvt": "I1", "note": "8", "noteSur": "", "date": "04/11/2025" }] },
                      { "decoupage": "N2", "notation": [{ "abvt": "SECOND", "note": "19", "noteSur": "20", "date": "" }] }]
        }, { "nom": "Sans notes" }]
        const html = Enseignant.pageLivret({ "ecole": ecole, "annee": "2025-2026", "classe": "6ème <A>", "matiere": "Maths & Co",
                                          "periode": "1er TRIMESTRE", "eleves": eleves, "moyenneGenerale": "11.00" })
        verify(html.indexOf("LIVRET DE NOTE<br><small>Année scolaire: 2025-2026</small>") > 0)
        verify(html.indexOf("Lycée &lt;Les&gt; Flamboyants") > 0, "the establishment's name is escaped")
        verify(html.indexOf("Secrétariat +225 01 - Dir +225 02") > 0, "no empty number, no star")
        verify(html.indexOf("Classe: 6ème &lt;A&gt;  -- | -- Matière: Maths &amp; Co -- | -- Période: 1er TRIMESTRE") > 0)
        verify(html.indexOf("<b>KONE</b> Awa<br>M-01") > 0, "the row's name is the server's rich text")
        verify(html.indexOf("D&lt;1&gt;") > 0)
        verify(html.indexOf("12/20") > 0, "note/noteSur without blanks")
        verify(html.indexOf("8/<") > 0, "an empty scale prints nothing after the slash")
        verify(html.indexOf("SECOND") < 0, "only the first block prints")
        verify(html.indexOf("{logoEcole}") > 0, "the logo is left for the server")
        verify(html.indexOf("MOYENNE GENERALE") > 0 && html.indexOf(">11.00<") > 0)
        compare(Enseignant.parametresLivret("qrc:/logo.jpeg"),
                { "keymodule": "lv_notes", "filename": "LIVRET DE NOTE", "urlimg": "qrc:/logo.jpeg", "format": "Native",
                  "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4", "margins": [10, 10, 10, 10] })
    }

    function test_champsDesRequetes() {
        compare(Enseignant.champsClasses(ctx), [["idUser", "ESG-7"], ["anneeScolaire", "2025-2026"], ["idEtablissement", "ETS1"],
                                             ["storedb", "{db}"]])
        compare(Enseignant.champsMatieres(null, ctx), [["anneeScolaire", "2025-2026"], ["idEtablissement", "ETS1"],
                                                    ["idUser", "ESG-7"], ["storedb", "{db}"]])
        compare(Enseignant.champsMatieres({ "id": "C1", "cycle": "SECONDAIRE" }, ctx),
                [["anneeScolaire", "2025-2026"], ["idEtablissement", "ETS1"], ["cycle", "SECONDAIRE"], ["idClasse", "C1"],
                 ["idUser", "ESG-7"], ["storedb", "{db}"]])
        compare(Enseignant.champsProgramme(ctx), [["params", "ESG-7"], ["typeuser", "ENSEIGNANT"], ["anneeScolaire", "2025-2026"],
                                               ["idEtablissement", "ETS1"], ["storedb", "{db}"]])
        compare(Enseignant.champsNotes({ "classe": { "id": "C2", "cycle": "PRIMAIRE" }, "periode": "MARS", "idMatiere": "M9",
                                      "decoupage": "TRIMESTRE" }, ctx),
                [["idClasse", "C2"], ["periode", "MARS"], ["cycle", "PRIMAIRE"], ["matiere", ""],
                 ["anneeScolaire", "2025-2026"], ["decoupage_annuel", "TRIMESTRE"], ["idEtablissement", "ETS1"],
                 ["idUser", "ESG-7"], ["storedb", "{db}"]])
    }
}

import QtQuick
import QtTest
import "qrc:/QVECOLE/js/bulletins/bulletin.js" as Bulletin

// The report cards' rules, without a window.
TestCase {
    name: "BulletinLogique"

    function test_moyAppreciation_data() {
        return [
            { tag: "-1.5", n: -1.5, mot: "" },
            { tag: "-1", n: -1, mot: "INSUFFISANT" },
            { tag: "9.99", n: 9.99, mot: "INSUFFISANT" },
            { tag: "10", n: 10, mot: "PASSABLE" },
            { tag: "11.99", n: 11.99, mot: "PASSABLE" },
            { tag: "12", n: 12, mot: "BIEN" },
            { tag: "15.99", n: 15.99, mot: "BIEN" },
            { tag: "16", n: 16, mot: "TRES BIEN" },
            { tag: "abc", n: "abc", mot: "" },
            { tag: "undefined", n: undefined, mot: "" },
            { tag: "NaN", n: NaN, mot: "" },
            { tag: "text of a mark", n: "12.50", mot: "BIEN" },
            { tag: "comma", n: "9,75", mot: "INSUFFISANT" },
            { tag: "empty text", n: "", mot: "" },
        ]
    }
    function test_moyAppreciation(data) {
        compare(Bulletin.moyAppreciation(data.n), data.mot)
    }

    // A keystroke counts only when the whole text is a mark out of 20.
    function test_conduite_data() {
        return [
            { tag: "9,75 coef 1", saisie: "9,75", coef: "1", r: { moy: "9.75", moy_coef: "9.75", appreciation: "INSUFFISANT" } },
            { tag: "12,5 coef 2", saisie: "12,5", coef: "2", r: { moy: "12.50", moy_coef: "25.00", appreciation: "BIEN" } },
            { tag: "coef with a comma", saisie: "15", coef: "1,5", r: { moy: "15.00", moy_coef: "22.50", appreciation: "BIEN" } },
            { tag: "empty coef", saisie: "14", coef: "", r: { moy: "14.00", moy_coef: "0.00", appreciation: "BIEN" } },
            { tag: "coef not a number", saisie: "14", coef: "x", r: { moy: "14.00", moy_coef: "0.00", appreciation: "BIEN" } },
            { tag: "0 taken", saisie: "0", coef: "1", r: { moy: "0.00", moy_coef: "0.00", appreciation: "INSUFFISANT" } },
            { tag: "20 taken", saisie: "20", coef: "1", r: { moy: "20.00", moy_coef: "20.00", appreciation: "TRES BIEN" } },
            { tag: "a trailing point while typing", saisie: "9,", coef: "1", r: { moy: "9.00", moy_coef: "9.00", appreciation: "INSUFFISANT" } },
            { tag: "third decimal cut", saisie: "12.999", coef: "1", r: { moy: "12.99", moy_coef: "12.99", appreciation: "BIEN" } },
            { tag: "12abc refused", saisie: "12abc", coef: "1", r: null },
            { tag: "35 refused", saisie: "35", coef: "1", r: null },
            { tag: "-0.5 refused", saisie: "-0.5", coef: "1", r: null },
            { tag: "20.01 refused", saisie: "20.01", coef: "1", r: null },
            { tag: "letters refused", saisie: "abc", coef: "1", r: null },
            { tag: "two commas refused", saisie: "1,2,3", coef: "1", r: null },
            { tag: "blank refused", saisie: "  ", coef: "1", r: null },
            { tag: "exponent refused", saisie: "1e1", coef: "1", r: null },
        ]
    }
    function test_conduite(data) {
        compare(Bulletin.conduite(data.saisie, data.coef), data.r)
    }

    // Who may edit what, by account type (compared as written) and lock.
    function test_editable_data() {
        const cas = []
        const types = ["ADMINISTRATEUR", "DIRECTION", "ENSEIGNANT", "DIRECTEUR DES ETUDES", "EDUCATEUR", "ADMINISTRATEUR**", "administrateur"]
        // [element, primary, types allowed on a locked card, editable on an unlocked card]
        const regles = [["conduite", false, types, true], ["absence", true, types, true],
                        ["enseignant", false, ["ADMINISTRATEUR", "ENSEIGNANT", "DIRECTEUR DES ETUDES", "EDUCATEUR"], false],
                        ["conseil", false, ["ADMINISTRATEUR", "DIRECTEUR DES ETUDES", "EDUCATEUR"], false],
                        ["conseil", true, ["DIRECTEUR DES ETUDES", "EDUCATEUR"], false]]
        for (const [element, primaire, autorises, ouvert] of regles) {
            for (const type of types) {
                for (const verrou of ["", "false", "true", "TRUE"]) {
                    const locked = verrou === "true"
                    const attendu = element === "conduite" || element === "absence" ? !locked
                                  : locked && autorises.indexOf(type) >= 0
                    cas.push({ tag: element + (primaire ? " (primaire) " : " ") + type + " verrou=" + verrou,
                               element: element, primaire: primaire, type: type, verrou: verrou, attendu: attendu })
                }
            }
        }
        return cas
    }
    function test_editable(data) {
        compare(Bulletin.editable(data.element, data.type, data.verrou, data.primaire), data.attendu)
    }

    function test_verrouMontre_data() {
        return [
            { tag: "ADMINISTRATEUR", type: "ADMINISTRATEUR", montre: true },
            { tag: "DIRECTEUR DES ETUDES", type: "DIRECTEUR DES ETUDES", montre: true },
            { tag: "EDUCATEUR", type: "EDUCATEUR", montre: true },
            { tag: "ENSEIGNANT", type: "ENSEIGNANT", montre: false },
            { tag: "ADMINISTRATEUR**", type: "ADMINISTRATEUR**", montre: false },
            { tag: "DIRECTION", type: "DIRECTION", montre: false },
            { tag: "undefined", type: undefined, montre: false },
        ]
    }
    function test_verrouMontre(data) {
        compare(Bulletin.verrouMontre(data.type), data.montre)
    }

    readonly property var annee: ({
        "id": "2025-2026", "periode": "TRIMESTRE", "debut": "2025-09-15", "fin": "2026-06-30",
        "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" },
                      { "num": 2, "debut": "2026-01-05", "fin": "2026-03-27" },
                      { "num": 3, "debut": "2026-04-13", "fin": "2026-06-30" }]
    })

    function test_datesPeriode_data() {
        const introuvable = { ok: false, erreur: "Période introuvable dans l'année scolaire." }
        return [
            { tag: "2eme TRIMESTRE at 2", label: "2eme TRIMESTRE", pos: 2, r: { ok: true, debut: "2026-01-05", fin: "2026-03-27" } },
            { tag: "1er TRIMESTRE at 1", label: "1er TRIMESTRE", pos: 1, r: { ok: true, debut: "2025-09-15", fin: "2025-12-19" } },
            { tag: "lower-case semester", label: "2eme semestre", pos: 3, r: { ok: true, debut: "2026-04-13", fin: "2026-06-30" } },
            { tag: "JANVIER", label: "JANVIER", pos: 4, r: { ok: true, debut: "2025-09-15", fin: "2026-06-30" } },
            { tag: "empty label", label: "", pos: 0, r: { ok: true, debut: "2025-09-15", fin: "2026-06-30" } },
            { tag: "trimester at position 0", label: "1er TRIMESTRE", pos: 0, r: introuvable },
            { tag: "past the end", label: "3eme TRIMESTRE", pos: 4, r: introuvable },
            { tag: "no current period", label: "3eme TRIMESTRE", pos: -1, r: introuvable },
        ]
    }
    function test_datesPeriode(data) {
        compare(Bulletin.datesPeriode(data.label, data.pos, annee), data.r)
    }

    function test_datesPeriodeWithoutSchoolYear() {
        compare(Bulletin.datesPeriode("MARS", 2, undefined), { ok: true, debut: "", fin: "" })
        compare(Bulletin.datesPeriode("1er TRIMESTRE", 1, { "decoupage": "abc" }).ok, false)
        compare(Bulletin.datesPeriode("1er TRIMESTRE", 1, { "decoupage": [null] }).ok, false)
    }

    function test_verrou_data() {
        return [
            { tag: "no lock", v: "", glyphe: "", ico: "\uf3c1", couleur: "white", suivant: "true" },
            { tag: "locked", v: "true", glyphe: "\uf023", ico: "\uf023", couleur: "#e13554", suivant: "false" },
            { tag: "unlocked", v: "false", glyphe: "\uf3c1", ico: "\uf3c1", couleur: "lightgreen", suivant: "true" },
            { tag: "other value", v: "oui", glyphe: "\uf3c1", ico: "\uf3c1", couleur: "lightgreen", suivant: "false" },
        ]
    }
    function test_verrou(data) {
        compare(Bulletin.glypheVerrou(data.v), data.glyphe)
        compare(Bulletin.boutonVerrou(data.v), { ico: data.ico, couleur: data.couleur })
        compare(Bulletin.clotureSuivante(data.v), data.suivant)
    }

    function test_repliesThatAreNotLists() {
        compare(Bulletin.periodesDe("1er TRIMESTRE"), null)
        compare(Bulletin.periodesDe({ "a": 1 }), null)
        compare(Bulletin.periodesDe(["", "1er TRIMESTRE", { "x": 1 }, null]), ["", "1er TRIMESTRE"])
        compare(Bulletin.cartesDe("aucun"), null)
        compare(Bulletin.cartesDe(null), null)
        const cartes = Bulletin.cartesDe([{ "ideleve": "E1", "nom": "A", "disciplines": "abc", "effectif": 31 }, 5, null])
        compare(cartes.length, 1)
        compare(cartes[0].disciplines, [])
        compare(cartes[0].effectif, "31")
        compare(cartes[0].verrou, "")
        compare(cartes[0].from_table_bulletins, false)
        compare(Bulletin.clotureDe(undefined), { cloture: "", date: "", idcloture: "" })
        compare(Bulletin.clotureDe({ "cloture": "true", "date": "2026-01-10", "idcloture": 7 }),
                { cloture: "true", date: "2026-01-10", idcloture: "7" })
    }

    function test_disciplinesFromAListOrAModel() {
        const lignes = [{ "matiere_": "CONDUITE", "moy": "15.00", "coef": "1", "idconduite": "C9", "extra": "x" }]
        const attendu = [{ idmatiere: "", matiere_: "CONDUITE", moy: "15.00", coef: "1", moy_coef: "", rang_: "",
                          appreciation: "", idconduite: "C9", enseignant: "" }]
        compare(Bulletin.disciplines(lignes), attendu)
        const modele = Qt.createQmlObject("import QtQuick; ListModel {}", this)
        modele.append(lignes[0])
        compare(Bulletin.disciplines(modele), attendu)
        compare(Object.keys(Bulletin.disciplines(modele)[0]),
                ["idmatiere", "matiere_", "moy", "coef", "moy_coef", "rang_", "appreciation", "idconduite", "enseignant"])
        modele.destroy()
    }

    function test_automaticWord_data() {
        return [
            { tag: "group row stays empty", l: { matiere_: "SCIENCES", moy: "8", appreciation: "" }, mot: "" },
            { tag: "8 is INSUFFISANT", l: { matiere_: "MATHEMATIQUES", moy: "8", appreciation: "" }, mot: "INSUFFISANT" },
            { tag: "its own word kept", l: { matiere_: "ANGLAIS", moy: "8", appreciation: "EFFORTS" }, mot: "EFFORTS" },
            { tag: "no average", l: { matiere_: "EPS", moy: "", appreciation: "" }, mot: "" },
            { tag: "case matters for groups", l: { matiere_: "Sciences", moy: "13", appreciation: "" }, mot: "BIEN" },
        ]
    }
    function test_automaticWord(data) {
        compare(Bulletin.appreciationDeLigne(data.l), data.mot)
    }

    // Names and the class line are text inside the rich text of the list and the card.
    function test_richTextLines() {
        const c = { "nom": "KONÉ <b>", "prenom": "Awa & Co", "matricule": "M'1", "datenaiss": "01/02/2012",
                    "redoublant": "NON", "effectif": "31" }
        compare(Bulletin.ligneEleve(c), "KONÉ &lt;b&gt; Awa &amp; Co<br><small>M&#39;1</small>")
        compare(Bulletin.lignesIdentite(c, "6EME <A>"),
                ["KONÉ &lt;b&gt;", "Awa &amp; Co", "01/02/2012", "M&#39;1", "NON", "6EME &lt;A&gt;&nbsp; |&nbsp; EFFECTIF:31"])
        compare(Bulletin.ligneClasse("CLASSE  |  NBRE", undefined), "CLASSE&nbsp; |&nbsp; NBRE")
        compare(Bulletin.ligneClasse("6EME A", "0"), "6EME A")
        compare(Bulletin.ligneClasse("6EME A", ""), "6EME A")
    }

    function test_filtrer() {
        const cartes = [{ "ideleve": "1", "nom": "KOUASSI", "prenom": "Jean Marc" },
                        { "ideleve": "2", "nom": "KONE", "prenom": "Awa" },
                        { "ideleve": "3", "nom": "TRAORE", "prenom": "Issa" }]
        compare(Bulletin.filtrer(cartes, "ssi jean").map(c => c.ideleve), ["1"])
        compare(Bulletin.filtrer(cartes, "SSI JEAN").map(c => c.ideleve), ["1"])
        compare(Bulletin.filtrer(cartes, "ko").map(c => c.ideleve), ["1", "2"])
        compare(Bulletin.filtrer(cartes, "").map(c => c.ideleve), ["1", "2", "3"])
        compare(Bulletin.filtrer(cartes, "   ").map(c => c.ideleve), ["1", "2", "3"])
        compare(Bulletin.filtrer(cartes, "zz"), [])
    }

    function test_changesReachTheFilteredCards() {
        const cartes = [{ "ideleve": "1", "absence": "2" }, { "ideleve": "2", "absence": "0" }]
        verify(Bulletin.reporter(cartes, "2", { "absence": "4", "disciplines": [{ "matiere_": "CONDUITE", "moy": "9" }] }))
        compare(cartes[1].absence, "4")
        compare(cartes[1].disciplines[0].moy, "9")
        compare(cartes[1].disciplines[0].idconduite, "")
        compare(cartes[0].absence, "2")
        verify(!Bulletin.reporter(cartes, "9", { "absence": "1" }))
        verify(!Bulletin.reporter(cartes, "", { "absence": "1" }))
        compare(Bulletin.positionDe(cartes, "2"), 1)
        compare(Bulletin.positionDe(cartes, ""), -1)
    }

    function test_remarks() {
        compare(Bulletin.remarqueAffichee(""), "Ecrire ici")
        compare(Bulletin.remarqueAffichee("  \n "), "Ecrire ici")
        compare(Bulletin.remarqueAffichee(undefined), "Ecrire ici")
        compare(Bulletin.remarqueAffichee("<b>Bon travail</b>"), "<b>Bon travail</b>")
        compare(Bulletin.remarqueAffichee("<html><head><style>p{}</style></head><body><p>Bon <img src=\"https://t.example/p.png\">travail</p></body></html>"),
                "<p>Bon travail</p>")
        verify(Bulletin.remarqueDonnee("Bon travail"))
        verify(!Bulletin.remarqueDonnee("   "))
        verify(!Bulletin.remarqueDonnee("Ecrire ici"))
        verify(!Bulletin.remarqueDonnee("Bon travail. ECRIRE ICI"))
        verify(!Bulletin.remarqueDonnee("écrire ici ecrire Ici"))
    }

    function test_menus() {
        compare(Bulletin.libelleMenu("", Bulletin.menuTableau), "TABLEAU D'HONNEUR ? Cliquez ici")
        compare(Bulletin.libelleMenu("TABLEAU D'HONNEUR", Bulletin.menuTableau), "TABLEAU D'HONNEUR")
        compare(Bulletin.valeurMenu(0, Bulletin.menuSanction), "")
        compare(Bulletin.valeurMenu(2, Bulletin.menuSanction), "BLÂME POUR TRAVAIL INSUFFISANT")
        compare(Bulletin.menuSanction.length, 7)
        compare(Bulletin.menuTableau.length, 4)
    }

    function test_emptyCard() {
        const c = Bulletin.carteVide()
        compare([c.nom, c.prenom, c.datenaiss, c.matricule, c.redoublant], ["NOM", "PRENOM(S)", "DATE DE NAISSANCE", "MATRICULE", "REDOULANT?"])
        compare(c.disciplines, [])
        compare(c.from_table_bulletins, false)
        compare(c.verrou, undefined)
        compare(c.effectif, undefined)
        compare(c.moyenne_annulle, "")
    }

    // --- Saving ---

    function test_aSavedCardHas23KeysInOrder() {
        const carte = Bulletin.carte({
            "ideleve": "E1", "idBull": "B1", "codebarre": "https://ecole/cb/B1.png", "effectif": "32", "total": "210.5",
            "moyenne": "11.70", "rang": "7", "absence": "3", "moyenne_de_classe": "10.20", "moyenne_forte_classe": "15.10",
            "moyenne_faible_classe": "6.30", "appreciation_proviseur": "Bon <travail>", "appreciation_conseil": "C",
            "appreciation_directeur": "D", "tableaudhonneur": "TABLEAU D'HONNEUR", "sanction": "", "rappel": "R",
            "moyenne_annulle": "12.00", "nom": "KOUASSI",
            "disciplines": [{ "idmatiere": "MAT-FR", "matiere_": "FRANCAIS", "moy": "8", "coef": "4", "moy_coef": "32.00",
                              "rang_": "12", "appreciation": "", "idconduite": "X", "enseignant": "M. KOFFI" }]
        })
        const b = Bulletin.bulletinEnvoye(carte, { "periode": "1er TRIMESTRE", "idClasse": "CLS-6A",
                                                   "idEtablissement": "ETS1", "anneeScolaire": "2025-2026" })
        compare(Object.keys(b), ["idBull", "disciplines", "total", "moyenne", "rang", "absence", "moyenne_de_classe",
                                 "moyenne_forte_classe", "moyenne_faible_classe", "appreciation_proviseur",
                                 "appreciation_conseil", "appreciation_directeur", "periode", "ideleve", "idClasse",
                                 "nbre_classe", "idEtablissement", "anneeScolaire", "tableaudhonneur", "sanction",
                                 "rappel", "moyenne_annulle", "codebarre"])
        compare(b.idBull, "B1")
        compare(b.codebarre, "", "the barcode is the server's to make")
        compare(b.nbre_classe, "32")
        compare([b.periode, b.idClasse, b.idEtablissement, b.anneeScolaire], ["1er TRIMESTRE", "CLS-6A", "ETS1", "2025-2026"])
        compare(b.appreciation_proviseur, "Bon <travail>")
        compare(b.disciplines, '[{"idmatiere":"MAT-FR","matiere_":"FRANCAIS","moy":"8","coef":"4","moy_coef":"32.00","rang_":"12","appreciation":""}]')
        compare(Bulletin.bulletinEnvoye(Bulletin.carte({ "ideleve": "E2" }), {}).disciplines, "[]")
    }

    function test_anIdEntry_data() {
        return [
            { tag: "id and barcode", entree: "BUL-9--x-x--https://ecole/cb/9.png", attendu: { "idBull": "BUL-9", "codebarre": "https://ecole/cb/9.png" } },
            { tag: "empty barcode", entree: "BUL-9--x-x--", attendu: { "idBull": "BUL-9", "codebarre": "" } },
            { tag: "no separator", entree: "BUL-9", attendu: null },
            { tag: "a number", entree: 9, attendu: null },
            { tag: "null", entree: null, attendu: null },
        ]
    }
    function test_anIdEntry(data) {
        compare(Bulletin.entreeIdBull(data.entree), data.attendu)
    }

    function test_answersGoToThePupilsSent_data() {
        return [
            { tag: "as many", reponses: ["a", "b"], attendu: [["E1", "a"], ["E2", "b"]] },
            { tag: "short", reponses: ["a"], attendu: [["E1", "a"]] },
            { tag: "long", reponses: ["a", "b", "c"], attendu: [["E1", "a"], ["E2", "b"]] },
            { tag: "not a list", reponses: "a", attendu: [] },
            { tag: "missing", reponses: undefined, attendu: [] },
        ]
    }
    function test_answersGoToThePupilsSent(data) {
        compare(Bulletin.reponsesParEleve(["E1", "E2"], data.reponses), data.attendu)
    }

    function test_theWorkbookName_data() {
        return [
            { tag: "6ème A", annee: "2025-2026", periode: "1er TRIMESTRE", classe: "6ème A", nom: "DSPS_2025-2026_1erTRIMESTRE_6ème A.xlsx" },
            { tag: "blanks kept but the first", annee: "2025 2026", periode: "1er TRIMESTRE", classe: "6ème  A", nom: "DSPS_20252026_1er TRIMESTRE_6ème  A.xlsx" },
            { tag: "no blank", annee: "2025-2026", periode: "JANVIER", classe: "CM1", nom: "DSPS_2025-2026_JANVIER_CM1.xlsx" },
        ]
    }
    function test_theWorkbookName(data) {
        compare(Bulletin.nomDsps(data.annee, data.periode, data.classe), data.nom)
    }

    function test_aWorkbookStartsWithTheZipSignature_data() {
        return [
            { tag: "zip", octets: [0x50, 0x4b, 0x03, 0x04, 0x14], classeur: true },
            { tag: "html", octets: [0x3c, 0x68, 0x74, 0x6d, 0x6c], classeur: false },
            { tag: "PK then other", octets: [0x50, 0x4b, 0x05, 0x06], classeur: false },
            { tag: "too short", octets: [0x50, 0x4b, 0x03], classeur: false },
        ]
    }
    function test_aWorkbookStartsWithTheZipSignature(data) {
        compare(Bulletin.estClasseur(new Uint8Array(data.octets).buffer), data.classeur)
        compare(Bulletin.estClasseur(null), false)
    }

    // --- Changes not saved ---

    function test_changesSurviveAReloadUntilSaved() {
        const modifs = {}
        Bulletin.noterChangement(modifs, "E1", { "sanction": "BLÂME POUR MAUVAISE CONDUITE" })
        Bulletin.noterChangement(modifs, "E2", { "disciplines": [{ "matiere_": "CONDUITE", "moy": "14.00" }], "absence": "4" })
        const recues = () => [Bulletin.carte({ "ideleve": "E1", "sanction": "" }),
                              Bulletin.carte({ "ideleve": "E2", "absence": "1", "disciplines": [{ "matiere_": "CONDUITE", "moy": "9.00" }] }),
                              Bulletin.carte({ "ideleve": "E3", "sanction": "S" })]
        let cartes = Bulletin.reprendreChangements(recues(), modifs, "")
        compare(cartes[0].sanction, "BLÂME POUR MAUVAISE CONDUITE")
        compare(cartes[1].disciplines[0].moy, "14.00")
        compare(cartes[1].absence, "4")
        compare(cartes[2].sanction, "S")

        // The pupil whose conduct mark was stored takes the server's lines, and keeps the rest.
        cartes = Bulletin.reprendreChangements(recues(), modifs, "E2")
        compare(cartes[1].disciplines[0].moy, "9.00")
        compare(cartes[1].absence, "4")

        // A save forgets what it carried, not what was changed meanwhile.
        const envoye = Bulletin.copieChangements(modifs, "E1")
        Bulletin.noterChangement(modifs, "E1", { "rappel": "R" })
        Bulletin.oublierEnregistres(modifs, "E1", envoye)
        compare(modifs["E1"], { "rappel": "R" })
        Bulletin.oublierEnregistres(modifs, "E2", Bulletin.copieChangements(modifs, "E2"))
        compare(modifs["E2"], undefined)
    }

    function test_whatARefusedExportSays_data() {
        return [
            { tag: "error envelope", corps: '{"action":"erreur","message":"","erreur":"Classe inconnue"}', texte: "Classe inconnue" },
            { tag: "HTML page", corps: "<h1>502 & co</h1>", texte: "&lt;h1&gt;502 &amp; co&lt;/h1&gt;" },
            { tag: "JSON without error", corps: '{"action":"autre"}', texte: "{&quot;action&quot;:&quot;autre&quot;}" },
            { tag: "empty", corps: "", texte: "Le serveur a envoyé un classeur vide." },
        ]
    }
    function test_whatARefusedExportSays(data) {
        compare(Bulletin.texteRefusExport(data.corps), data.texte)
    }
}

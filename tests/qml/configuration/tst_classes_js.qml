import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/classes.js" as ClassesJs

// The classes page's logic without a window: replies read whatever is missing, the bodies of
// a save and a deletion, the drawer's maps and "Appliquer", the printed list.
TestCase {
    name: "ClassesLogique"

    readonly property var ctx: ({ "E": "ECL-1", "A": "2025-2026", "U": "USR-1", "S": "bd" })

    function test_lireListe_data() {
        return [
            { tag: "full load", load: true,
              env: { "action": "lstClasses", "message": { "classes": [{ "idClasse": "C1", "niveau": "6EME" }],
                                                          "ets": [{ "id": "E1", "nom": "Lycée" }] },
                     "nivOnly": [{ "niveau": "6EME" }] },
              classes: 1, ets: 1, niv: ["", "6EME"] },
            { tag: "level list", load: false,
              env: { "action": "lstClasses", "message": [{ "idClasse": "C1" }, null, "x"] },
              classes: 1, ets: 0, niv: [""] },
            { tag: "classes, ets and nivOnly absent", load: true, env: { "action": "lstClasses", "message": {} },
              classes: 0, ets: 0, niv: [""] },
            { tag: "message absent", load: true, env: { "action": "lstClasses" }, classes: 0, ets: 0, niv: [""] },
            { tag: "message not an array", load: false, env: { "action": "lstClasses", "message": "texte" },
              classes: 0, ets: 0, niv: [""] },
            { tag: "nivOnly already starts empty", load: true,
              env: { "message": { "classes": [] }, "nivOnly": [{ "niveau": "" }, { "niveau": "CP1" }] },
              classes: 0, ets: 0, niv: ["", "CP1"] }
        ]
    }
    function test_lireListe(data) {
        const l = ClassesJs.lireListe(data.env, data.load)
        compare(l.classes.length, data.classes)
        compare(l.ets.length, data.ets)
        compare(l.nivOnly.map(n => n.niveau), data.niv)
    }

    function test_aClassRowHoldsTextsAndItsMatiEnsgAsJsonText() {
        const r = ClassesJs.ligneClasse({ "idClasse": "C1", "capacite": 40, "matiEnsg": { "matieres": [], "enseignants": [] } })
        compare(r.capacite, "40")
        compare(r.matiEnsg, '{"matieres":[],"enseignants":[]}')
        compare(r.numero, "")
        compare(ClassesJs.ligneClasse({ "matiEnsg": "pas du JSON" }).matiEnsg, "pas du JSON")
        compare(ClassesJs.ligneClasse({}).matiEnsg, '{"matieres":[],"enseignants":[]}')
    }

    function test_listsOfAMatiEnsg_data() {
        return [
            { tag: "text", v: '{"matieres":[{"idMtr":"M1"}],"enseignants":[]}', m: 1, e: 0 },
            { tag: "object", v: { "matieres": [], "enseignants": [{ "idEsg": "E" }] }, m: 0, e: 1 },
            { tag: "not JSON", v: "{oops", m: 0, e: 0 },
            { tag: "lists missing", v: "{}", m: 0, e: 0 },
            { tag: "an array", v: "[1,2]", m: 0, e: 0 },
            { tag: "null", v: null, m: 0, e: 0 }
        ]
    }
    function test_listsOfAMatiEnsg(data) {
        const l = ClassesJs.listesMatiEnsg(data.v)
        compare(l.matieres.length, data.m)
        compare(l.enseignants.length, data.e)
    }

    function test_subjectsWithoutIdAndTeachersAreRead() {
        compare(ClassesJs.lireMatieres({ "message": [{ "nom": "X" }, { "idMatiere": "M1", "nom": "Y", "coef": 2 }] })
                .map(m => [m.idMatiere, m.coef, m.index_, m.check]), [["M1", 2, 0, false]])
        compare(ClassesJs.lireMatieres({}).length, 0)
        compare(ClassesJs.lireEnseignants({ "message": [{ "idEnseignant": "E" }] }).length, 0, "listESG, not message")
        const t = ClassesJs.lireEnseignants({ "listESG": [{ "idEnseignant": "E1", "nom": "KONE", "prenoms": "Awa",
                                                          "primaire": "true", "superieur": true, "secondaire": "false" }] })[0]
        compare(t.libelle, "KONE Awa")
        compare(t.pp, false)
        compare(ClassesJs.cyclesEnseignant(t), "PRIMAIRE - SUPERIEUR")
    }

    // A teacher's fields, whatever form the reply gives them in: text as it is, nothing as "",
    // anything else as text; a cycle or "pp" only when true or "true"; the label, when blank,
    // made of the names.
    function test_teacherFieldsAreReadInAnyForm_data() {
        return [
            { tag: "text", e: { "idEnseignant": "E1", "nom": "KONE", "prenoms": "Awa", "statut": "VACATAIRE", "libelle": "Mme KONE" },
              l: ["E1", "KONE", "Awa", "VACATAIRE", "Mme KONE"] },
            { tag: "numbers", e: { "idEnseignant": 12, "nom": 0, "prenoms": 1.5, "statut": false, "libelle": 7 },
              l: ["12", "0", "1.5", "false", "7"] },
            { tag: "nothing", e: { "idEnseignant": null, "nom": undefined, "prenoms": null, "statut": null, "libelle": null },
              l: ["", "", "", "", ""] },
            { tag: "a blank label", e: { "idEnseignant": "E2", "nom": "YAO", "prenoms": " Koffi ", "libelle": " \u00a0 " },
              l: ["E2", "YAO", " Koffi ", "", "YAO  Koffi"] },
            { tag: "a label with blanks around", e: { "idEnseignant": "E3", "libelle": " X " }, l: ["E3", "", "", "", " X "] }
        ]
    }
    function test_teacherFieldsAreReadInAnyForm(data) {
        const t = ClassesJs.ligneEnseignant(data.e)
        compare([t.idEnseignant, t.nom, t.prenoms, t.statut, t.libelle], data.l)
        compare(t.check, false)
    }
    function test_teacherCyclesAndPp_data() {
        return [
            { tag: "true", v: true, r: true },
            { tag: "text true", v: "true", r: true },
            { tag: "text TRUE", v: "TRUE", r: false },
            { tag: "one", v: 1, r: false },
            { tag: "text false", v: "false", r: false },
            { tag: "missing", v: undefined, r: false }
        ]
    }
    function test_teacherCyclesAndPp(data) {
        const t = ClassesJs.ligneEnseignant({ "maternelle": data.v, "primaire": data.v, "secondaire": data.v,
                                            "superieur": data.v, "pp": data.v })
        compare([t.maternelle, t.primaire, t.secondaire, t.superieur, t.pp], [data.r, data.r, data.r, data.r, data.r])
    }

    // Two lists of teacher rows hold the same teachers only field by field and in order.
    function test_sameTeachers_data() {
        const l = () => ClassesJs.lireEnseignants({ "listESG": [{ "idEnseignant": "E1", "nom": "KONE", "primaire": "true" },
                                                               { "idEnseignant": "E2", "nom": "YAO", "pp": true }] })
        const change = (f) => { const x = l(); f(x); return x }
        return [
            { tag: "read twice", a: l(), b: l(), r: true },
            { tag: "the same list", a: l(), b: null, r: true },
            { tag: "both empty", a: [], b: [], r: true },
            { tag: "a name", a: l(), b: change(x => x[1].nom = "YAO-BI"), r: false },
            { tag: "an identifier", a: l(), b: change(x => x[0].idEnseignant = "E9"), r: false },
            { tag: "a cycle", a: l(), b: change(x => x[0].primaire = false), r: false },
            { tag: "pp", a: l(), b: change(x => x[1].pp = false), r: false },
            { tag: "a label", a: l(), b: change(x => x[0].libelle = "M. KONE"), r: false },
            { tag: "a status", a: l(), b: change(x => x[0].statut = "VACATAIRE"), r: false },
            { tag: "the order", a: l(), b: change(x => x.reverse()), r: false },
            { tag: "one more", a: l(), b: change(x => x.push(x[0])), r: false },
            { tag: "none before", a: [], b: l(), r: false },
            { tag: "not a list", a: undefined, b: l(), r: false }
        ]
    }
    function test_sameTeachers(data) {
        compare(ClassesJs.memesEnseignants(data.a, data.b === null ? data.a : data.b), data.r)
    }

    function test_checks_data() {
        return [
            { tag: "all filled", n: "6EME", u: "1", c: "PRIMAIRE", r: { "niveau": true, "numero": true, "cycle": true, "valide": true } },
            { tag: "blanks count as empty", n: "  ", u: " ", c: "PRIMAIRE", r: { "niveau": false, "numero": false, "cycle": true, "valide": false } },
            { tag: "no cycle", n: "6EME", u: "1", c: "", r: { "niveau": true, "numero": true, "cycle": false, "valide": false } }
        ]
    }
    function test_checks(data) {
        compare(ClassesJs.verifier(data.n, data.u, data.c), data.r)
    }

    function test_boxesShowOnlyKnownValues() {
        const choix = ClassesJs.choixNiveaux([{ "niveau": "6EME" }])
        compare(ClassesJs.texteNiveau("6EME", choix), "6EME")
        compare(ClassesJs.texteNiveau("TLE", choix), "")
        compare(ClassesJs.texteCycle("SECONDAIRE"), "SECONDAIRE")
        compare(ClassesJs.texteCycle("LYCEE"), "")
        compare(ClassesJs.entreeRemplie("", " ", "", ""), false)
        compare(ClassesJs.entreeRemplie("", "", "", "30"), true)
    }

    function test_bodies() {
        compare(ClassesJs.ecolesAjout([], "ECL-1"), ["ECL-1"])
        compare(ClassesJs.ecolesAjout(["E2", "E3"], "ECL-1"), ["E2", "E3"])
        const ajout = ClassesJs.partiesAjout({ "niveau": "6EME", "numero": "1", "cycle": "SECONDAIRE", "capacite": "" },
                                          ["E2", "E3"], ClassesJs.matiEnsgVide(), ctx)
        compare(ajout, [["niveau", "6EME"], ["numero", "1"], ["cycle", "SECONDAIRE"], ["capacite", ""], ["idClasse", ""],
                        ["ecoles", '["E2","E3"]'], ["matiEnsg", '{"matieres":[],"enseignants":[]}'],
                        ["anneeScolaire", "2025-2026"], ["storedb", "bd"]])
        const ligne = { "idClasse": "C1", "niveau": "6EME", "numero": "2", "cycle": "PRIMAIRE", "capacite": "30",
                        "idEtablissement": "E2", "matiEnsg": "pas du JSON" }
        compare(ClassesJs.partiesEnregistrement(ligne, ClassesJs.choixNiveaux([{ "niveau": "6EME" }]), ctx),
                [["niveau", "6EME"], ["numero", "2"], ["cycle", "PRIMAIRE"], ["capacite", "30"], ["idClasse", "C1"],
                 ["matiEnsg", "pas du JSON"], ["ecoles", '["E2"]'], ["anneeScolaire", "2025-2026"], ["storedb", "bd"]])
        compare(ClassesJs.champsSuppression("C1", "E2", ctx),
                [["idEtablissement", '["E2"]'], ["idClasse", "C1"], ["anneeScolaire", "2025-2026"], ["storedb", "bd"]])
    }

    function test_mapsKeepTickOrder() {
        const c = []
        ClassesJs.poser(c, 2, "b")
        ClassesJs.poser(c, 0, "a")
        ClassesJs.poser(c, 5, "c")
        ClassesJs.poser(c, 2, "B")
        compare(ClassesJs.valeurs(c), ["B", "a", "c"], "a rewritten row keeps its place")
        ClassesJs.retirer(c, 2)
        ClassesJs.poser(c, 2, "b2")
        compare(ClassesJs.valeurs(c), ["a", "c", "b2"], "a row ticked again goes last")
        ClassesJs.retirer(c, 9)
        compare(c.length, 3)
    }

    function test_sharedPp() {
        const c = []
        ClassesJs.poser(c, 0, { "idEsg": "E1", "pp": false })
        ClassesJs.poser(c, 1, { "idEsg": "E2", "pp": false })
        ClassesJs.poser(c, 2, { "idEsg": "E1", "pp": false })
        ClassesJs.propagerPP(c, "E1", true)
        compare(ClassesJs.valeurs(c).map(v => v.pp), [true, false, true])
    }

    function test_coefficients_data() {
        return [
            { tag: "digits", t: "3", ok: true, champ: 3 },
            { tag: "blanks around", t: " 4 ", ok: true, champ: 4 },
            { tag: "empty", t: "", ok: false, champ: "prev" },
            { tag: "not a number", t: "3a", ok: false, champ: "prev" },
            { tag: "only blanks", t: "  ", ok: false, champ: "prev" }
        ]
    }
    function test_coefficients(data) {
        compare(ClassesJs.coefValide(data.t), data.ok)
        compare(ClassesJs.coefDuChamp(data.t, "prev"), data.champ)
    }

    // A subject row of the drawer's model holds its coefficient as text and gives it back in
    // the form the reply or the class wrote it.
    function test_subjectRowKeepsTheCoefficientsForm_data() {
        return [
            { tag: "a number", coef: 2, texte: "2", rendu: 2 },
            { tag: "a decimal number", coef: 1.5, texte: "1.5", rendu: 1.5 },
            { tag: "text", coef: "4", texte: "4", rendu: "4" },
            { tag: "empty text", coef: "", texte: "", rendu: "" },
            { tag: "none", coef: null, texte: "", rendu: "" },
            { tag: "missing", coef: undefined, texte: "", rendu: "" }
        ]
    }
    function test_subjectRowKeepsTheCoefficientsForm(data) {
        const l = ClassesJs.ligneModeleMatiere(ClassesJs.ligneMatiere({ "idMatiere": 7, "nom": "SVT", "coef": data.coef }))
        compare(l, { "idMatiere": "7", "nom": "SVT", "coef": data.texte, "coefNombre": typeof data.rendu === "number",
                     "check": false, "index_": 0 })
        verify(ClassesJs.coefDeLigne(l) === data.rendu, JSON.stringify(ClassesJs.coefDeLigne(l)))
        const role = ClassesJs.roleCoef(data.coef)
        verify(ClassesJs.coefDeLigne(role) === data.rendu, "roles set from a class's coefficient")
    }

    function test_appliquer_data() {
        const cartes = ClassesJs.cartesVides()
        cartes.ecoles = [{ "cle": 1, "valeur": "E2" }, { "cle": 0, "valeur": "E1" }]
        cartes.ssuperieur = [{ "cle": 0, "valeur": { "idMtr": "M1" } }]
        cartes.matieresCoches = [{ "cle": 3, "valeur": { "idMtr": "M3", "coef": "2" } }]
        cartes.enseignantsCoches = [{ "cle": 0, "valeur": { "idEsg": "E9", "pp": true } }]
        const avant = '{"matieres":[{"idMtr":"M0","coef":1}],"enseignants":[{"idEsg":"E0","pp":false}]}'
        return [
            { tag: "ECOLES", page: 0, niv: "", r: { "ecoles_": ["E2", "E1"] } },
            { tag: "MATIERES secondary", page: 1, niv: "SUPERIEUR",
              r: { "matiEnsg": { "matieres": [{ "idMtr": "M1" }], "enseignants": [] } } },
            { tag: "MATIERES primary keeps the teachers", page: 1, niv: "MATERNELLE",
              r: { "matiEnsg": { "matieres": [{ "idMtr": "M3", "coef": "2" }], "enseignants": [{ "idEsg": "E0", "pp": false }] } } },
            { tag: "MATIERES other cycle writes nothing", page: 1, niv: "", r: null },
            { tag: "ENSEIGNANTS keeps the subjects", page: 2, niv: "PRIMAIRE",
              r: { "matiEnsg": { "matieres": [{ "idMtr": "M0", "coef": 1 }], "enseignants": [{ "idEsg": "E9", "pp": true }] } } }
        ].map(d => Object.assign(d, { "cartes": cartes, "avant": avant }))
    }
    function test_appliquer(data) {
        compare(ClassesJs.appliquer(data.page, data.niv, data.cartes, data.avant), data.r)
    }

    function test_printedListEscapesEveryValue() {
        const ecole = { "nom": "Lycée <Les> & Co", "lieu": "Cocody", "adresse": "BP 12",
                        "tel": '[{"libelle":"Sec","numero":"+225 01*"},{"libelle":"Dir","numero":""},{"libelle":"Int","numero":"03"},{"libelle":"4e","numero":"04"}]' }
        const html = ClassesJs.pageImpression(ecole, [{ "niveau": "6EME", "numero": "2 & <bis>", "cycle": "SECONDAIRE", "capacite": "" }])
        verify(html.indexOf("Lycée &lt;Les&gt; &amp; Co") >= 0)
        verify(html.indexOf(">2 &amp; &lt;bis&gt;</td>") >= 0)
        verify(html.indexOf("<bis>") < 0)
        verify(html.indexOf("Sec +225 01 - Int 03<") >= 0, "first three contacts with a number, no '*'")
        verify(html.indexOf("04") < 0)
        verify(html.indexOf("<h2 style=\"text-align:center;\">LISTE DES CLASSES</h2>") >= 0)
        verify(html.indexOf("body { font-size:12px; }") >= 0)
        compare((html.match(/<th /g) || []).length, 4)
        const sansTel = ClassesJs.pageImpression({ "nom": "X" }, [])
        verify(sansTel.indexOf("<span style=\"font-weight:600;\"></span></div>") >= 0, "an empty telephone line")
        compare(ClassesJs.parametresImpression("logo.png"),
                { "keymodule": "cfg_classes", "filename": "LISTE DES CLASSES", "urlimg": "logo.png", "format": "Pdf",
                  "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10] })
    }
}

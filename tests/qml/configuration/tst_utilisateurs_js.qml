import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/utilisateurs.js" as Utilisateurs

// The accounts page's rules, without a window: rights read and written, the object saved for
// all types, account rows with their passwords taken out, the form's save and the print.
TestCase {
    name: "UtilisateursLogique"

    function type(label, key, privilleges) {
        return { "type": label, "key": key, "privilleges": typeof privilleges === "string" ? privilleges : JSON.stringify(privilleges) }
    }
    function droit(label, lecture, ecriture, check) {
        return { "label": label, "lecture": lecture, "ecriture": ecriture, "check": check }
    }

    function test_readingARight_data() {
        return [
            { tag: "read and write", entree: droit("Stock", true, true, true), choix: "Lecture/Ecriture" },
            { tag: "read only", entree: droit("Stock", true, false, true), choix: "Lecture" },
            { tag: "write without read", entree: droit("Stock", false, true, true), choix: "" },
            { tag: "nothing", entree: droit("Stock", false, false, false), choix: "" },
            { tag: "read as the text true", entree: droit("Stock", "true", true, true), choix: "" },
            { tag: "read as the number 1", entree: droit("Stock", 1, 1, 1), choix: "" },
            { tag: "write as the text true", entree: droit("Stock", true, "true", true), choix: "Lecture" },
            { tag: "no members", entree: {}, choix: "" },
            { tag: "not an object", entree: "Stock", choix: "" },
        ]
    }
    function test_readingARight(data) {
        compare(Utilisateurs.choixDe(data.entree), data.choix)
    }

    function test_gridRowsAndAccountTypeChoices_data() {
        const admin = { "admin": [droit("A", true, true, true), droit("B", false, false, false)] }
        return [
            { tag: "seven types and a stranger", types: [type("ADMINISTRATEUR", "admin", admin), type("COMPTABILITE", "comptabilite", {}),
                                                         type("INTENDANT", "intendant", {}), type("STANDARD", "standard", {})],
              lignes: 2, modele: ["", "ADMINISTRATEUR", "COMPTABILITE", "STANDARD"] },
            { tag: "the super user is never offered", types: [type("ADMINISTRATEUR**", "admin", admin)], lignes: 2, modele: [""] },
            { tag: "first type without admin", types: [type("DIRECTION", "direction", { "direction": [droit("A", true, true, true)] }),
                                                      type("ADMINISTRATEUR", "admin", admin)],
              lignes: 0, modele: ["", "DIRECTION", "ADMINISTRATEUR"] },
            { tag: "privileges not JSON", types: [type("ADMINISTRATEUR", "admin", "{admin:")], lignes: 0, modele: ["", "ADMINISTRATEUR"] },
            { tag: "admin not a list", types: [type("ADMINISTRATEUR", "admin", { "admin": "A" })], lignes: 0, modele: ["", "ADMINISTRATEUR"] },
            { tag: "no type", types: [], lignes: 0, modele: [""] },
            { tag: "not a list", types: "?", lignes: 0, modele: [""] },
        ]
    }
    function test_gridRowsAndAccountTypeChoices(data) {
        compare(Utilisateurs.nombreLignesGrille(data.types), data.lignes)
        compare(Utilisateurs.modeleTypes(data.types), data.modele)
    }

    // Selecting a type shows its list; only rows whose shown choice changes write their entry,
    // and the first write leaves the type's text with its own member only.
    function test_selectionRewritesOnlyChangedChoices_data() {
        return [
            { tag: "grid blank: every non-blank row writes", affiches: ["", "", ""],
              choix: ["Lecture/Ecriture", "", "Lecture"],
              ecrit: { "comptabilite": [droit("Comptabilité", true, true, true), droit("Stock", false, true, false),
                                        { "label": "Personnel", "lecture": true, "ecriture": false, "check": true, "page": "P" }] } },
            { tag: "grid already shows the same choices: nothing written", affiches: ["Lecture/Ecriture", "", "Lecture"],
              choix: ["Lecture/Ecriture", "", "Lecture"], ecrit: null },
            { tag: "write without read over a shown choice becomes blank", affiches: ["Lecture/Ecriture", "Lecture", "Lecture"],
              choix: ["Lecture/Ecriture", "", "Lecture"],
              ecrit: { "comptabilite": [droit("Comptabilité", true, true, true), droit("Stock", false, false, false),
                                        { "label": "Personnel", "lecture": true, "ecriture": false, "check": false, "page": "P" }] } },
        ]
    }
    function test_selectionRewritesOnlyChangedChoices(data) {
        const recu = { "comptabilite": [droit("Comptabilité", true, true, true), droit("Stock", false, true, false),
                                        { "label": "Personnel", "lecture": true, "ecriture": false, "check": false, "page": "P" }],
                       "admin": [droit("vieux", true, true, true)] }
        const t = type("COMPTABILITE", "comptabilite", recu)
        const r = Utilisateurs.selection(t, 4, data.affiches)
        compare(r.lignes.map(l => l.choix), data.choix.concat([""]))
        compare(r.lignes.map(l => l.label), ["Comptabilité", "Stock", "Personnel", ""])
        compare(r.lignes.map(l => l.actif), [true, true, true, false], "a row beyond the type's list takes no input")
        if (data.ecrit === null)
            compare(r.type.privilleges, t.privilleges, "the text stays as received")
        else
            compare(JSON.parse(r.type.privilleges), data.ecrit)
    }

    function test_selectingATypeWithoutItsList_data() {
        return [
            { tag: "not JSON", privilleges: "{{" },
            { tag: "no member for its key", privilleges: JSON.stringify({ "admin": [droit("A", true, true, true)] }) },
            { tag: "member not a list", privilleges: JSON.stringify({ "direction": "A" }) },
        ]
    }
    function test_selectingATypeWithoutItsList(data) {
        const t = type("DIRECTION", "direction", data.privilleges)
        const r = Utilisateurs.selection(t, 2, ["Lecture", "Lecture"])
        compare(r.lignes, [{ "label": "", "choix": "", "actif": false }, { "label": "", "choix": "", "actif": false }])
        compare(r.type.privilleges, data.privilleges)
        compare(Utilisateurs.avecChoix(t, 0, "Lecture"), null, "a change writes nothing")
    }

    function test_aChangeKeepsOnlyTheKeysMember_data() {
        return [
            { tag: "blank", choix: "", ecrit: { "lecture": false, "ecriture": false, "check": false } },
            { tag: "read", choix: "Lecture", ecrit: { "lecture": true, "ecriture": false, "check": true } },
            { tag: "read and write", choix: "Lecture/Ecriture", ecrit: { "lecture": true, "ecriture": true, "check": true } },
        ]
    }
    function test_aChangeKeepsOnlyTheKeysMember(data) {
        const t = type("EDUCATEUR", "educateur", {
            "admin": [droit("Stock", true, true, true)],
            "educateur": [{ "label": "Stock", "lecture": "x", "ecriture": 1, "check": null, "code": 7 }, droit("Galérie", true, false, true)]
        })
        const r = Utilisateurs.avecChoix(t, 0, data.choix)
        compare(JSON.parse(r.privilleges), { "educateur": [Object.assign({ "label": "Stock", "code": 7 }, data.ecrit),
                                                           droit("Galérie", true, false, true)] })
        compare(r.type, "EDUCATEUR")
        verify(JSON.parse(t.privilleges).admin !== undefined, "the type given stays as it was")
        compare(Utilisateurs.avecChoix(t, 2, data.choix), null, "no entry there")
        compare(Utilisateurs.avecChoix(t, 0, "Ecriture"), null, "an unknown choice")
    }

    // Each type's own list wins over an old copy of its member held by another type; of two
    // types of one key, the later one's list is saved.
    function test_theSavedObject_data() {
        const a1 = [droit("Stock", true, true, true)]
        const a2 = [droit("Stock", false, false, false)]
        const d1 = [droit("Stock", true, false, true)]
        const d2 = [droit("Stock", true, true, true)]
        return [
            { tag: "each type its own member", types: [type("ADMINISTRATEUR", "admin", { "admin": a1 }), type("DIRECTION", "direction", { "direction": d1 })],
              config: { "admin": a1, "direction": d1 } },
            { tag: "a later type holds an old copy of a changed member",
              types: [type("DIRECTION", "direction", { "direction": d2 }), type("STANDARD", "standard", { "direction": d1, "standard": a2 })],
              config: { "direction": d2, "standard": a2 } },
            { tag: "members of other names are kept as received",
              types: [type("ADMINISTRATEUR", "admin", { "admin": a1, "extra": "x" })], config: { "admin": a1, "extra": "x" } },
            { tag: "two types of one key: the later list", types: [type("DIRECTION", "direction", { "direction": d1 }), type("DIRECTION", "direction", { "direction": d2 })],
              config: { "direction": d2 } },
            { tag: "a type without JSON adds nothing", types: [type("ADMINISTRATEUR", "admin", "pas du JSON"), type("DIRECTION", "direction", { "direction": d1 })],
              config: { "direction": d1 } },
            { tag: "no type", types: [], config: {} },
        ]
    }
    function test_theSavedObject(data) {
        compare(Utilisateurs.configuration(data.types), data.config)
    }

    function test_theSavedObjectKeepsTheListOrder() {
        const types = [["ADMINISTRATEUR", "admin"], ["DIRECTION", "direction"], ["COMPTABILITE", "comptabilite"], ["EDUCATEUR", "educateur"],
                       ["DIRECTEUR DES ETUDES", "direction_des_etudes"], ["ENSEIGNANT", "enseignant"], ["STANDARD", "standard"]]
            .map(t => { const o = {}; o[t[1]] = [droit("Stock", true, false, true)]; return type(t[0], t[1], o) })
        compare(Object.keys(Utilisateurs.configuration(types)),
                ["admin", "direction", "comptabilite", "educateur", "direction_des_etudes", "enseignant", "standard"])
    }

    // A row of the list reaches the table without its password and with "..." in its password cell.
    function test_accountRowsLoseTheirPassword_data() {
        const cellules = [{ "colonne": "KOUASSI", "alignment": "left" }, { "colonne": "akouassi" },
                          { "colonne": "S3cr3t!", "alignment": "center" }, { "colonne": "COMPTABILITE" }]
        return [
            { tag: "four cells", colonnes: JSON.stringify(cellules),
              cellules: ["KOUASSI", "akouassi", "...", "COMPTABILITE"] },
            { tag: "two cells", colonnes: JSON.stringify(cellules.slice(0, 2)), cellules: ["KOUASSI", "akouassi", "..."] },
            { tag: "no colonnes", colonnes: undefined, cellules: ["", "", "..."] },
            { tag: "colonnes not JSON", colonnes: "S3cr3t!", cellules: ["", "", "..."] },
        ]
    }
    function test_accountRowsLoseTheirPassword(data) {
        const secrets = {}
        const ligne = { "id": "U1", "nom": "KOUASSI", "login": "akouassi", "pwd": "S3cr3t!", "typeCpte": "COMPTABILITE",
                        "pages": [], "ecoles": [{ "id": "E1" }] }
        if (data.colonnes !== undefined)
            ligne.colonnes = data.colonnes
        const lignes = Utilisateurs.lignesComptes([ligne], secrets)
        compare(lignes.length, 1)
        verify(lignes[0].pwd === undefined)
        verify(JSON.stringify(lignes[0]).indexOf("S3cr3t!") < 0)
        compare(JSON.parse(lignes[0].colonnes).map(c => c.colonne), data.cellules)
        compare(lignes[0].ecoles, '[{"id":"E1"}]')
        compare(secrets, { "U1": "S3cr3t!" })
        compare(ligne.pwd, "S3cr3t!", "the reply's row is left as it was")
    }

    function test_employeesEstablishmentsAndTheFill() {
        const employes = Utilisateurs.employes([{ "id": "E1", "nom": "KONE", "photo": "x" }, "bruit", { "id": 2, "nom": "KONE" },
                                                { "id": "E3", "nom": "TRAORE" }])
        compare(employes, [{ "id": "E1", "nom": "KONE" }, { "id": "2", "nom": "KONE" }, { "id": "E3", "nom": "TRAORE" }])
        const ecoles = Utilisateurs.etablissements([{ "id": "A", "nom": "<b>Lycée</b>", "check": true }, { "id": "B", "nom": "GS", "check": "true" },
                                                    { "id": "A", "nom": "Double" }])
        compare(ecoles.map(e => e.check), [true, false, false])
        compare(ecoles[0].nom, "<b>Lycée</b>")
        compare(Utilisateurs.positionsEcoles(ecoles, '[{"id":"A"},{"id":"Z"},"B",{"id":"A"}]'), [0])
        compare(Utilisateurs.positionsEcoles(ecoles, "pas une liste"), [])
    }

    function test_theFormsChecks_data() {
        const plein = { "nom": "KONE", "login": "akone", "pwd": "x", "type": "STANDARD" }
        return [
            { tag: "filled", saisie: plein, echecs: [false, false, false, false] },
            { tag: "no employee", saisie: Object.assign({}, plein, { "nom": "" }), echecs: [true, false, false, false] },
            { tag: "login of blanks", saisie: Object.assign({}, plein, { "login": "   " }), echecs: [false, true, false, false] },
            { tag: "password of blanks", saisie: Object.assign({}, plein, { "pwd": " \t" }), echecs: [false, false, true, false] },
            { tag: "blank type", saisie: Object.assign({}, plein, { "type": "" }), echecs: [false, false, false, true] },
            { tag: "nothing", saisie: null, echecs: [true, true, true, true] },
        ]
    }
    function test_theFormsChecks(data) {
        const e = Utilisateurs.controles(data.saisie)
        compare([e.nom, e.login, e.pwd, e.type], data.echecs)
    }

    function test_theSaveFields_data() {
        return [
            { tag: "two establishments ticked", ecoles: ["A", "B"], acces: '{"pages":[],"ecoles":["A","B"]}' },
            { tag: "none ticked: the current one", ecoles: [], acces: '{"pages":[],"ecoles":["ECL-1"]}' },
        ]
    }
    function test_theSaveFields(data) {
        const cadre = { "defaultEts": "ECL-1", "storedb": "{db}", "defaultEtsIndex": 0,
                        "appOptions": { "user": { "id": "U", "ecoles": [{ "annescolaire": { "id": "2025-2026" } }] } } }
        const s = { "idEmploye": "EMP-1", "nom": "KONE", "login": " akone ", "pwd": " p w ", "type": "STANDARD", "ecoles": data.ecoles }
        compare(Utilisateurs.champsEnrUser(s, cadre),
                [["id_utilisateur", "EMP-1"], ["nom", "KONE"], ["fonction", ""], ["login", " akone "], ["pwd", " p w "],
                 ["type_compte", "STANDARD"], ["acces_aux_pages", data.acces], ["anneeScolaire", "2025-2026"], ["storedb", "{db}"]])
    }

    // Names print as written; the password column reads "..." whatever the row holds.
    function test_thePrintedList() {
        const ecole = { "nom": "Lycée <Moderne>", "lieu": "Abidjan", "adresse": "BP 1", "tel": '[{"libelle":"Tel*","numero":"0102"}]' }
        const html = Utilisateurs.pageImprimee(ecole, [{ "nom": "KONE & <Fils>", "login": "k<1>", "typeCpte": "STANDARD", "pwd": "S3cr3t!" }])
        verify(html.indexOf("KONE &amp; &lt;Fils&gt;") > 0)
        verify(html.indexOf("k&lt;1&gt;") > 0)
        verify(html.indexOf("Lycée &lt;Moderne&gt;") > 0)
        verify(html.indexOf("S3cr3t!") < 0)
        verify(html.indexOf("<h2><center>LISTE DES UTILISATEURS</center></h2>") > 0)
        verify(html.indexOf("<html lang=\"fr_CI\">") === 0)
        compare((html.match(/<tr>/g) || []).length, 2)
        verify(html.indexOf(">...</td>") > 0)
        const vide = Utilisateurs.pageImprimee(ecole, [])
        compare((vide.match(/<tr>/g) || []).length, 1, "only the header row")
        const p = Utilisateurs.parametresImpression("https://x/logo.png")
        compare([p.keymodule, p.filename, p.urlimg, p.format, p.orientation, p.w, p.h, p.pageSize],
                ["cfg_users", "LISTE DES UTILISATEURS", "https://x/logo.png", "Pdf", "Portrait", 793, 1100, "A4"])
        compare(p.margins, [10, 10, 10, 10])
    }
}

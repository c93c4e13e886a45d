import QtQuick
import QtTest
import "qrc:/QVECOLE/js/session.js" as Session

// The session rules of the frame: the user record, the default page, the menu, the current
// establishment and its school years.
TestCase {
    name: "Session"

    readonly property var deuxEcoles: [
        { "id": "ECL-A", "nom": "Lycée Moderne de Cocody", "logo": "https://x/a.png", "signature": "https://x/sa.png",
          "bd": '{"dossier":"lmc"}', "annescolaire": { "id": "2025-2026", "periode": "TRIMESTRE" },
          "ascolairemenu": [{ "id": "2025-2026" }, { "id": "2024-2025" }] },
        { "id": "ECL-B", "nom": "Groupe Scolaire Les Palmiers", "logo": "", "signature": "",
          "bd": '{"dossier":"gsp"}', "annescolaire": { "id": "2025-2026", "periode": "SEMESTRE" },
          "ascolairemenu": [{ "id": "2025-2026" }] }
    ]

    function test_userRecordKeepsSevenKeys_data() {
        return [
            { tag: "complete", message: { "id": "U1", "photo": "p", "nom": "Aya", "fonction": "Secrétaire",
                "ecoles": [{ "id": "E" }], "pages": [{ "label": "Stock" }], "type_compte": "STANDARD", "extra": 1 },
              attendu: { "id": "U1", "photo": "p", "nom": "Aya", "fonction": "Secrétaire", "ecoles": [{ "id": "E" }],
                "pages": [{ "label": "Stock" }], "type_compte": "STANDARD" } },
            { tag: "numbers become texts", message: { "id": 12, "ecoles": [], "pages": [] },
              attendu: { "id": "12", "photo": "", "nom": "", "fonction": "", "ecoles": [], "pages": [], "type_compte": "" } },
            { tag: "missing lists", message: { "id": "U1", "ecoles": null, "pages": "Stock" },
              attendu: { "id": "U1", "photo": "", "nom": "", "fonction": "", "ecoles": [], "pages": [], "type_compte": "" } },
            { tag: "entries that are not records dropped", message: { "ecoles": [null, 3, { "id": "E" }], "pages": ["x"] },
              attendu: { "id": "", "photo": "", "nom": "", "fonction": "", "ecoles": [{ "id": "E" }], "pages": [], "type_compte": "" } },
            { tag: "no message", message: undefined,
              attendu: { "id": "", "photo": "", "nom": "", "fonction": "", "ecoles": [], "pages": [], "type_compte": "" } }
        ]
    }

    function test_userRecordKeepsSevenKeys(data) {
        compare(Session.utilisateur(data.message), data.attendu)
    }

    function test_defaultPage_data() {
        const pages = [{ "label": "Back Office", "qml": "Direction.qml" }, { "label": "Personnel", "qml": "Personnel.qml" },
                       { "label": "Stock", "qml": "Stocke.qml", "default": true }, { "label": "Galérie", "qml": "Galerie.qml", "default": true }]
        return [
            { tag: "super user: the position of its item", type: "ADMINISTRATEUR**", pages: pages, page: "Stocke.qml", index: 1 },
            { tag: "other account: the position of its item", type: "ADMINISTRATEUR", pages: pages, page: "Stocke.qml", index: 1 },
            { tag: "default page without a glyph of its own", type: "ENSEIGNANT",
              pages: [{ "label": "Personnel", "qml": "Personnel.qml" }, { "label": "Direction", "qml": "Direction.qml" },
                      { "label": "Enseignant", "qml": "AppEnseignant.qml", "default": true }, { "label": "Discussion", "qml": "Ui_Message.qml" }],
              page: "AppEnseignant.qml", index: 1 },
            { tag: "no default page", type: "STANDARD", pages: [{ "label": "Stock", "qml": "Stocke.qml", "default": "true" }],
              page: "", index: 0 },
            { tag: "no page at all", type: "STANDARD", pages: [], page: "", index: 0 },
            { tag: "first page default", type: "STANDARD", pages: [{ "label": "Enseignant", "qml": "AppEnseignant.qml", "default": true }],
              page: "AppEnseignant.qml", index: 0 }
        ]
    }

    function test_defaultPage(data) {
        compare(Session.pageParDefaut({ "pages": data.pages, "type_compte": data.type }),
                { "page": data.page, "index": data.index })
    }

    function test_menuKeepsPagesWithGlyphsInServerOrder() {
        const entrees = Session.entreesMenu([{ "label": "Personnel", "qml": "Personnel.qml" },
                                             { "label": "Direction", "qml": "Direction.qml" },
                                             { "label": "Stock", "qml": "Stocke.qml" }])
        compare(entrees, [{ "item_": "\uf0c0 | Personnel", "qml": "Personnel.qml" },
                          { "item_": "\uf466 | Stock", "qml": "Stocke.qml" }])
    }

    // A user who left the default page can always come back to it: it has an item, the others
    // without a glyph still have none.
    function test_defaultPageHasAnItem_data() {
        return [
            { tag: "Enseignant", label: "Enseignant", glyphe: "\uf51c" },
            { tag: "Direction", label: "Direction", glyphe: "\uf19c" },
            { tag: "Back Office", label: "Back Office", glyphe: "\uf085" },
            { tag: "any other label", label: "Accueil", glyphe: "\uf015" },
            { tag: "label with a glyph of its own", label: "Stock", glyphe: "\uf466" }
        ]
    }

    function test_defaultPageHasAnItem(data) {
        const entrees = Session.entreesMenu([{ "label": "Direction", "qml": "Autre.qml" },
                                             { "label": data.label, "qml": "Defaut.qml", "default": true },
                                             { "label": "Enseignant", "qml": "Autre2.qml", "default": true },
                                             { "label": "Discussion", "qml": "Ui_Message.qml" }])
        compare(entrees, [{ "item_": data.glyphe + " | " + data.label, "qml": "Defaut.qml" },
                          { "item_": "\uf086 | Discussion", "qml": "Ui_Message.qml" }])
    }

    function test_glyphOfEachLabel_data() {
        return [
            { tag: "Personnel", glyphe: "\uf0c0" }, { tag: "Comptabilité", glyphe: "\uf53d" },
            { tag: "Comptabilite", glyphe: "\uf53d" }, { tag: "Elève", glyphe: "\uf5da" },
            { tag: "Stock", glyphe: "\uf466" }, { tag: "Discussion", glyphe: "\uf086" },
            { tag: "Configuration", glyphe: "\uf7d9" }, { tag: "Galérie", glyphe: "\uf302" },
            { tag: "Parent", glyphe: "\uf302" }, { tag: "Back Office", glyphe: null },
            { tag: "Direction", glyphe: null }, { tag: "Enseignant", glyphe: null },
            { tag: "stock", glyphe: null }, { tag: "Eleve", glyphe: null }
        ]
    }

    function test_glyphOfEachLabel(data) {
        const entree = Session.entreeMenu({ "label": data.tag, "qml": "X.qml" })
        if (data.glyphe === null) {
            compare(entree, null)
            return
        }
        compare(Session.glypheDe(entree.item_), data.glyphe)
        compare(Session.titreDe(entree.item_), data.tag)
        compare(entree.qml, data.tag === "Parent" ? "--X.qml" : "X.qml")
    }

    function test_menuIndexByDocumentName_data() {
        const entrees = Session.entreesMenu([{ "label": "Back Office", "qml": "Direction.qml" },
                                             { "label": "Personnel", "qml": "Personnel.qml" },
                                             { "label": "Stock", "qml": "Stocke.qml" }])
        return [
            { tag: "after a page without item", entrees: entrees, qml: "Stocke.qml", index: 1 },
            { tag: "first item", entrees: entrees, qml: "Personnel.qml", index: 0 },
            { tag: "page without item", entrees: entrees, qml: "Direction.qml", index: -1 },
            { tag: "no page", entrees: entrees, qml: "", index: -1 },
            { tag: "empty menu", entrees: [], qml: "Stocke.qml", index: -1 }
        ]
    }

    function test_menuIndexByDocumentName(data) {
        compare(Session.indexDuDocument(data.entrees, data.qml), data.index)
    }

    function test_menuColumnOnlyForSeveralPages_data() {
        return [
            { tag: "none", pages: [], visible: false },
            { tag: "one", pages: [{ "label": "Stock" }], visible: false },
            { tag: "two", pages: [{ "label": "Stock" }, { "label": "Direction" }], visible: true },
            { tag: "no user", pages: undefined, visible: false }
        ]
    }

    function test_menuColumnOnlyForSeveralPages(data) {
        compare(Session.menuVisible(data.pages === undefined ? undefined : { "pages": data.pages }), data.visible)
    }

    function test_establishmentBringsItsDatabase() {
        compare(Session.etablissement(deuxEcoles, 1), {
            "defaultEts": "ECL-B", "defaultEtsName": "Groupe Scolaire Les Palmiers", "defaultEtsIndex": 1,
            "defaultEtsLogo": "", "defaultEtsSignature": "", "storedb": '{"dossier":"gsp"}' })
        compare(Session.etablissement(deuxEcoles, 0).storedb, '{"dossier":"lmc"}')
    }

    function test_noEstablishmentThere_data() {
        return [
            { tag: "past the end", ecoles: deuxEcoles, index: 2 },
            { tag: "empty list", ecoles: [], index: 0 },
            { tag: "no list", ecoles: undefined, index: 0 },
            { tag: "not a record", ecoles: ["x"], index: 0 }
        ]
    }

    function test_noEstablishmentThere(data) {
        compare(Session.etablissement(data.ecoles, data.index), null)
    }

    function test_databaseText_data() {
        return [
            { tag: "text as written", bd: '{"dossier":"a"}', attendu: '{"dossier":"a"}' },
            { tag: "object written back as JSON", bd: { "dossier": "a" }, attendu: '{"dossier":"a"}' },
            { tag: "missing", bd: undefined, attendu: "" }
        ]
    }

    function test_databaseText(data) {
        compare(Session.storedbDe({ "bd": data.bd }), data.attendu)
    }

    function test_currentEstablishmentFoundAgainById_data() {
        return [
            { tag: "moved", ecoles: [deuxEcoles[1], deuxEcoles[0]], id: "ECL-A", index: 1 },
            { tag: "still there", ecoles: deuxEcoles, id: "ECL-B", index: 1 },
            { tag: "gone: the first one", ecoles: [deuxEcoles[0]], id: "ECL-B", index: 0 },
            { tag: "nothing current yet", ecoles: deuxEcoles, id: "", index: 0 },
            { tag: "empty list", ecoles: [], id: "ECL-A", index: -1 }
        ]
    }

    function test_currentEstablishmentFoundAgainById(data) {
        compare(Session.indexParId(data.ecoles, data.id), data.index)
    }

    function test_schoolYears_data() {
        return [
            { tag: "two years", ecole: deuxEcoles[0], annee: "2025-2026", annees: 2 },
            { tag: "no year menu", ecole: { "annescolaire": { "id": "2025-2026" } }, annee: "2025-2026", annees: 0 },
            { tag: "no school year", ecole: { "id": "E" }, annee: "", annees: 0 },
            { tag: "no establishment", ecole: undefined, annee: "", annees: 0 }
        ]
    }

    function test_schoolYears(data) {
        compare(Session.anneeDe(data.ecole), data.annee)
        compare(Session.anneesDe(data.ecole).length, data.annees)
    }

    function test_choosingAYearTouchesOnlyThatEstablishment() {
        const annee = { "id": "2024-2025", "periode": "AUCUN", "decoupage": [] }
        const ecoles = Session.avecAnnee(deuxEcoles, 0, annee)
        compare(ecoles[0].annescolaire, annee)
        compare(ecoles[0].nom, deuxEcoles[0].nom)
        compare(ecoles[0].ascolairemenu, deuxEcoles[0].ascolairemenu)
        compare(ecoles[1], deuxEcoles[1])
        compare(deuxEcoles[0].annescolaire.id, "2025-2026")
    }
}

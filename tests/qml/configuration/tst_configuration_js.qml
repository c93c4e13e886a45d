import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/configuration.js" as ConfigurationJs

// The configuration hub's menu and widths, without a window.
TestCase {
    name: "ConfigurationLogique"

    function test_menuEntriesInTheirFixedOrder() {
        const menu = ConfigurationJs.modeleMenu()
        compare(menu.map(m => ConfigurationJs.labelDe(m.item_)),
                ["Etablissement", "Année scolaire", "Classe", "Matière", "Enseignant", "Utilisateurs", "Tarif"])
        compare(menu.map(m => ConfigurationJs.glypheDe(m.item_)),
                ["\uf549", "\uf133", "\ue537", "\uf02d", "\ue53d", "\uf509", "\uf5a1"])
        compare(menu[0].item_, "\uf549 | Etablissement")
        compare([0, 1, 2, 3, 4, 5, 6].map(ConfigurationJs.titreDe),
                ["ETABLISSEMENTS", "ANNEE SCOLAIRE", "CLASSES", "MATIERES", "ENSEIGNANTS", "UTILISATEURS", "TARIF"])
        compare([0, 1, 2, 3, 4, 5, 6].map(ConfigurationJs.documentDe),
                ["Etablissements.qml", "AnneeScolaire.qml", "Classes.qml", "Matieres.qml", "Enseignants.qml",
                 "CFG_Utilisateurs.qml", "FraisPaiement.qml"])
        compare(ConfigurationJs.titreDe(ConfigurationJs.indexClasses), "CLASSES")
        compare(ConfigurationJs.documentDe(7), "")
        compare(ConfigurationJs.appelDe(-1), "")
    }

    function test_itemSplitsAtTheFirstSeparator_data() {
        return [
            { tag: "glyph and label", item: "\uf02d | Matière", glyphe: "\uf02d", label: "Matière" },
            { tag: "no separator", item: "Tarif", glyphe: "", label: "Tarif" },
            { tag: "separator in the label", item: "x | a | b", glyphe: "x", label: "a | b" },
            { tag: "nothing", item: undefined, glyphe: "", label: "" },
        ]
    }

    function test_itemSplitsAtTheFirstSeparator(data) {
        compare(ConfigurationJs.glypheDe(data.item), data.glyphe)
        compare(ConfigurationJs.labelDe(data.item), data.label)
    }

    function test_menuWidth_data() {
        return [
            { tag: "narrow hub", hub: 400, suivie: 30, ouverte: 30, fermee: 30 },
            { tag: "659 pixels", hub: 659, suivie: 30, ouverte: 30, fermee: 30 },
            { tag: "660 pixels", hub: 660, suivie: 130, ouverte: 30, fermee: 130 },
            { tag: "wide hub", hub: 1200, suivie: 130, ouverte: 30, fermee: 130 },
        ]
    }

    // `ouverte`: the bars on a 130-pixel menu; `fermee`: the bars on a 30-pixel menu.
    function test_menuWidth(data) {
        compare(ConfigurationJs.largeurSuivie(data.hub), data.suivie)
        compare(ConfigurationJs.largeurApresBarres(130, data.hub), data.ouverte)
        compare(ConfigurationJs.largeurApresBarres(30, data.hub), data.fermee)
    }

    function test_subjectPageAsksForTheEstablishmentsWhenItHasNone_data() {
        return [
            { tag: "no list", liste: undefined, load: true },
            { tag: "empty model", liste: { "count": 0 }, load: true },
            { tag: "empty array", liste: [], load: true },
            { tag: "one row", liste: { "count": 1 }, load: false },
            { tag: "an array of two", liste: [{}, {}], load: false },
        ]
    }

    function test_subjectPageAsksForTheEstablishmentsWhenItHasNone(data) {
        compare(ConfigurationJs.chargerEtablissements(data.liste), data.load)
    }
}

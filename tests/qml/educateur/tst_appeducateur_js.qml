import QtQuick
import QtTest
import "qrc:/QVECOLE/js/educateur/appEducateur.js" as AppEducateurJs
import "qrc:/QVECOLE/js/educateur/dossierEleve.js" as DossierEleveJs

// The educator area's rules without a window: the period labels a class puts on the marks
// bar, the left menu's width, the counts of a pupil-list piece, the class list of a reply.
TestCase {
    name: "AppEducateurLogique"

    readonly property var mois: ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT",
                                 "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"]
    readonly property var trimestres: ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
    readonly property var semestres: ["1er SEMESTRE", "2eme SEMESTRE"]

    function test_periodesDUneClasse_data() {
        return [
            { tag: "nursery, empty bar", cycle: "MATERNELLE", annee: "TRIMESTRE", barre: "", changer: true, model: mois },
            { tag: "primary, any division", cycle: "PRIMAIRE", annee: "AUCUN", barre: "", changer: true, model: mois },
            { tag: "primary after nursery", cycle: "PRIMAIRE", annee: "SEMESTRE", barre: "MATERNELLE", changer: true, model: mois },
            { tag: "secondary in trimesters", cycle: "SECONDAIRE", annee: "TRIMESTRE", barre: "", changer: true, model: trimestres },
            { tag: "secondary in semesters", cycle: "SECONDAIRE", annee: "SEMESTRE", barre: "PRIMAIRE", changer: true, model: semestres },
            { tag: "higher in semesters", cycle: "SUPERIEUR", annee: "SEMESTRE", barre: "SECONDAIRE", changer: true, model: semestres },
            { tag: "same cycle keeps the bar", cycle: "SECONDAIRE", annee: "TRIMESTRE", barre: "SECONDAIRE", changer: false, model: null },
            { tag: "same months keep the bar", cycle: "PRIMAIRE", annee: "TRIMESTRE", barre: "PRIMAIRE", changer: false, model: null },
            // A year without trimesters or semesters has no period a secondary mark belongs to.
            { tag: "secondary, undivided year, after months", cycle: "SECONDAIRE", annee: "AUCUN", barre: "PRIMAIRE", changer: true, model: [] },
            { tag: "secondary, undivided year, empty bar", cycle: "SECONDAIRE", annee: "AUCUN", barre: "", changer: true, model: [] },
            { tag: "secondary, no division known", cycle: "SECONDAIRE", annee: "", barre: "MATERNELLE", changer: true, model: [] },
        ]
    }
    function test_periodesDUneClasse(data) {
        const e = AppEducateurJs.etapePeriodes(data.cycle, data.barre, data.annee, mois)
        compare(e.changer, data.changer)
        compare(e.cycle, data.cycle)
        compare(e.model, data.model)
    }

    function test_largeurDuMenu_data() {
        return [
            { tag: "wide area, tabs", zone: 1200, page: 0, fixee: -1, largeur: 105 },
            { tag: "wide area, pupil file", zone: 1200, page: 1, fixee: -1, largeur: 30 },
            { tag: "660 pixels is wide", zone: 660, page: 0, fixee: -1, largeur: 105 },
            { tag: "659 pixels is narrow", zone: 659, page: 0, fixee: -1, largeur: 30 },
            { tag: "bars chose open, pupil file", zone: 1200, page: 1, fixee: 105, largeur: 105 },
            { tag: "bars chose closed, tabs", zone: 1200, page: 0, fixee: 30, largeur: 30 },
            { tag: "bars chose open, area narrowed", zone: 500, page: 0, fixee: 105, largeur: 105 },
        ]
    }
    function test_largeurDuMenu(data) {
        compare(AppEducateurJs.largeurMenu(data.zone, data.page, data.fixee), data.largeur)
    }

    function test_clicSurLesBarres_data() {
        return [
            { tag: "open closes", actuelle: 105, zone: 1200, apres: 30 },
            { tag: "closed opens on a wide area", actuelle: 30, zone: 1200, apres: 105 },
            { tag: "closed stays closed on a narrow area", actuelle: 30, zone: 659, apres: 30 },
            { tag: "open closes on a narrow area", actuelle: 105, zone: 500, apres: 30 },
        ]
    }
    function test_clicSurLesBarres(data) {
        compare(AppEducateurJs.largeurParBarres(data.actuelle, data.zone), data.apres)
    }

    function test_comptesDUnMorceau_data() {
        return [
            { tag: "both counts", morceau: { garssons: 12, filles: 13 }, avant: { garssons: 1, filles: 2 }, apres: { garssons: 12, filles: 13 } },
            { tag: "counts as texts", morceau: { garssons: "4", filles: "0" }, avant: { garssons: 1, filles: 2 }, apres: { garssons: 4, filles: 0 } },
            { tag: "no counts keep them", morceau: { message: [] }, avant: { garssons: 7, filles: 8 }, apres: { garssons: 7, filles: 8 } },
            { tag: "one count", morceau: { filles: 3 }, avant: { garssons: 7, filles: 8 }, apres: { garssons: 7, filles: 3 } },
            { tag: "unreadable counts", morceau: { garssons: "beaucoup", filles: null }, avant: { garssons: 7, filles: 8 }, apres: { garssons: 7, filles: 8 } },
        ]
    }
    function test_comptesDUnMorceau(data) {
        compare(AppEducateurJs.comptesApres(data.morceau, data.avant), data.apres)
    }

    function test_listeDeClasses_data() {
        return [
            { tag: "a list", message: [{ id: "", classe: "" }, { id: "C1", classe: "6ème A" }], classes: [{ id: "", classe: "" }, { id: "C1", classe: "6ème A" }] },
            { tag: "no message", message: undefined, classes: null },
            { tag: "a text", message: "Aucune classe", classes: null },
            { tag: "an object", message: { id: "C1" }, classes: null },
            { tag: "stray entries dropped", message: [null, "6ème", { id: "C1" }, [1]], classes: [{ id: "C1" }] },
        ]
    }
    function test_listeDeClasses(data) {
        compare(AppEducateurJs.classesDe(data.message), data.classes)
    }

    function test_periodeEnvoyee_data() {
        return [
            { tag: "two dates", d1: "2025-10-01", d2: "2025-10-31", periode: "2025-10-01 - 2025-10-31" },
            { tag: "one day", d1: "2025-10-01", d2: "2025-10-01", periode: "2025-10-01 - 2025-10-01" },
            { tag: "none", d1: "", d2: "", periode: "" },
            { tag: "one end missing", d1: "2025-10-01", d2: "", periode: "" },
        ]
    }
    function test_periodeEnvoyee(data) {
        compare(AppEducateurJs.periodeDe(data.d1, data.d2), data.periode)
    }

    function test_ongletsDuDossier_data() {
        return [
            { tag: "general data, new pupil", index: 0, nouveau: true, utilisable: true },
            { tag: "fees, new pupil", index: 1, nouveau: true, utilisable: false },
            { tag: "absences, new pupil", index: 3, nouveau: true, utilisable: false },
            { tag: "marks, known pupil", index: 2, nouveau: false, utilisable: true },
            { tag: "filler, known pupil", index: 4, nouveau: false, utilisable: false },
        ]
    }
    function test_ongletsDuDossier(data) {
        compare(DossierEleveJs.ongletUtilisable(data.index, data.nouveau), data.utilisable)
    }
}

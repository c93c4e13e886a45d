import QtQuick
import QtQuick.Controls
import QVECOLE

// Stands in for the report-card page around the two card views: it records, in order, every
// signal the views emit, and the calls they make to the page.
Item {
    id: rootbull

    property var journal: []
    property int demandesMoyAnnuelle: 0
    property alias college: college
    property alias primaire: primaire

    function moyAnnuelleBulletins() {
        demandesMoyAnnuelle += 1
    }

    function noter(vue, nom, args) {
        journal.push([vue, nom].concat(args))
    }

    function suivre(vue, nom) {
        const signaux = ["totalChanged", "moyenneChanged", "rangChanged", "moyclasseChanged", "moyfoChanged", "moyfaChanged",
                         "absenceChanged", "disciplinesChanged", "moyenneConduiteChanged", "indexDiscipline",
                         "appreciationEsgChanged", "appreciationCslChanged", "tableaudhonneurChanged", "sanctionChanged",
                         "moyAnChanged", "veuillez_enregistrer"]
        for (const s of signaux)
            vue[s].connect(function() { rootbull.noter(nom, s, Array.prototype.slice.call(arguments)) })
    }

    width: 1700
    height: 1200

    Row {
        spacing: 20
        BulletinCollege { id: college; objectName: "college" }
        BulletinPrimaire { id: primaire; objectName: "primaire" }
    }

    Component.onCompleted: {
        suivre(college, "college")
        suivre(primaire, "primaire")
    }
}

import QtQuick
import QtQuick.Layouts
import QVECOLE

// The classes of the current establishment and school year: a level filter, an entry row to
// add a class, one editable row per class grouped by establishment, the printed list, and a
// drawer where the establishments of a new class and the subjects, coefficients and teachers
// of a class are chosen. What the drawer chooses reaches the server only when the class is
// added or saved. The table is ClassesTableau.qml (its rows ClassesLigne.qml), the drawer
// ClassesTiroir.qml; what the page knows and does is ClassesZone.qml, made here once.
Rectangle {
    id: rootClasses

    property string pagename: "PAGE-CLASSES"

    // --- Names other documents reach (kept as they are) ---
    property alias tableClasses: tableau.tableClasses
    property alias modelClasses: zone.modelClasses
    property alias modelEtablissements: zone.modelEtablissements
    property alias modelMatieres: zone.modelMatieres
    property alias modelEnseignants: zone.modelEnseignants
    property alias filtreEtat: filtreEtat
    property alias h_niveau: tableau.h_niveau
    property alias h_numero: tableau.h_numero
    property alias h_cycle: tableau.h_cycle
    property alias h_capacite: tableau.h_capacite
    property alias drawer: drawer
    property alias waiting: drawer.waiting
    property alias chkBoxAll: drawer.chkBoxAll
    property alias confirmer_suppr_classe: confirmer_suppr_classe
    function replyLstClasse(reply, load) { zone.replyLstClasse(reply, load) }
    function lstNiveauClasses(reply) { zone.lstNiveauClasses(reply) }
    function replyLstEnseignants(reply, niv) { zone.replyLstEnseignants(reply, niv) }
    function replyLstMatiere(reply, niv) { zone.replyLstMatiere(reply, niv) }
    function setCheckedEcoles(datas) { zone.setCheckedEcoles(datas) }
    function setCheckedMatieres(datas) { zone.setCheckedMatieres(datas) }
    function setCheckedEnseignants(ensgs) { zone.setCheckedEnseignants(ensgs) }
    function setIndexEnseignant(mEnsg) { zone.setIndexEnseignant(mEnsg) }
    function checkedAll() { zone.checkedAll() }

    color: "transparent"

    // The page's ground, translucent over the frame's picture; the content stays opaque.
    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    ClassesZone {
        id: zone
        objectName: "zoneClasses"
        tableClasses: tableau.tableClasses
        niveauFiltre: filtreEtat.text
        onNiveauxLus: (niveaux) => {
            filtreEtat.suggestions = []
            filtreEtat.suggestions = niveaux
        }
        onSuppressionDemandee: (c) => confirmer_suppr_classe.demander((choisie) => zone.envoyerSuppression(choisie), c)
    }

    // --- Tool row ---
    RowLayout {
        id: outils

        anchors { top: parent.top; topMargin: 5; right: parent.right; rightMargin: 25; left: parent.left }
        height: 65
        spacing: 10

        Item { Layout.fillWidth: true }

        MyField_v2 {
            id: filtreEtat
            objectName: "filtreEtat"

            Layout.preferredWidth: 250
            Layout.maximumWidth: 250
            resultset: set({ "label": "FILTRE NIVEAU", "type": "textinput2", "height": 36 })

            onInputready: {
                filtreEtat.input.editable = false
                filtreEtat.input.textRole = "niveau"
                filtreEtat.input.valueRole = "niveau"
                if (tableau.tableClasses.nivOnly.length > 0)
                    filtreEtat.input.suggestions = tableau.tableClasses.nivOnly.slice()
                filtreEtat.input.activated.connect((index) => zone.filtrer(filtreEtat.input.textAt(index)))
            }
        }

        Item { Layout.preferredWidth: 10 }

        MyBtn_2 {
            id: btnImprimer
            objectName: "btnImprimer"
            visible: zone.modelClasses.count > 0
            onClicked: zone.imprimer()
        }
    }

    // --- Table: the header block with the entry row, then the class rows ---
    ClassesTableau {
        id: tableau
        zone: zone
        anchors { top: outils.bottom; topMargin: 5; left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    Confirmation {
        id: confirmer_suppr_classe
        objectName: "confirmer_suppr_classe"
        text: "<b>Souhaitez-vous supprimer cette classe </b>?"
    }

    // --- The drawer: establishments, subjects, teachers ---
    ClassesTiroir {
        id: drawer
        zone: zone
        dessus: rootClasses
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/educateur/releveNotes.js" as ReleveNotes
import "js/valeurs.js" as Valeurs

// The educator area's marks tab: the chosen class's marks sheet over its period bar, for one
// subject where the class's cycle has subjects to choose.
Item {
    id: ongletNotes

    // The educator area: its exchange, its class and subject choices and its tabs. The period
    // bar takes the labels the area asks for (those of the chosen class's cycle) and tells the
    // area the cycle it holds.
    required property AppEducateurZone zone

    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias menuHorizBas: rectMenuHorizontal.menuHorizBas

    // The chosen class's subjects, for the sheet's subject choice.
    function appEnseignantMatieres() {
        const zone = ongletNotes.zone
        zone.montrerOnglet(AppEducateurJs.ONGLET_NOTES)
        const option = zone.optionClasse
        zone.echange.envoyer({
            "endpoint": "appEnseignantMatieres",
            "champs": ReleveNotes.champsMatieres(zone.idClasse, option ? option.cycle : "", zone.contexte()),
            "quandSucces": (enveloppe) => {
                // A class without subjects offers none: the previous class's must not be sent.
                zone.matieresRecues(Array.isArray(enveloppe.message) ? enveloppe.message : [])
            }
        })
    }

    // The chosen class's marks in the current period (and subject); nothing without a period.
    function lstNotes() {
        const zone = ongletNotes.zone
        zone.montrerOnglet(AppEducateurJs.ONGLET_NOTES)
        const option = zone.optionClasse
        const demande = ReleveNotes.demandeNotes({
            "classeId": zone.idClasse, "classeNom": zone.nomClasse, "cycle": option ? option.cycle : "",
            "periodes": ongletNotes.menuHorizBas.model, "indexPeriode": ongletNotes.menuHorizBas.currentIndex,
            "matiereVisible": zone.matiereMontree, "matiereId": zone.idMatiere, "matiereNom": zone.nomMatiere,
            "decoupage": zone.periodeAnnee()
        }, zone.contexte())
        if (!demande)
            return
        zone.echange.envoyer({
            "endpoint": "notesEleves", "champs": demande.champs, "capture": demande.releve,
            "quandSucces": (enveloppe, releve) => {
                tableNotes.currentIndex = -1
                // The main window fills a list model from the rows of a reply.
                SessionCourante.addINTO_2({ "model": modelNotes, "datas": ReleveNotes.lignes(enveloppe.eleves) })
                tableNotes.moyenneGenerale = Valeurs.texte(enveloppe.moyenne_genele)
                tableNotes.releve = releve
            }
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListModel { id: modelNotes }

        MyTable {
            id: tableNotes
            objectName: "tableNotes"

            property int idxDecoupageSelect: -1
            property int idxNoteSelect: -1
            property string moyenneGenerale: "0.00"
            // The class, subject and period of the marks shown.
            property var releve: ({ "classe": "", "matiere": "", "periode": "" })

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 5
            Layout.rightMargin: 6
            Layout.topMargin: width < 800 ? 0 : 3
            headercolor: "#23a8f2"
            headermodel: ListModel {
                ListElement { colonne: "NOM & PRENOM(S)"; percent: 20 }
                ListElement { colonne: "NOTES"; percent: 74 }
                ListElement { colonne: "MOYENNES"; percent: 6 }
            }
            widthMax: width - 2 - largeurBarre
            arrayWidth: ReleveNotes.largeurs(widthMax)
            diviseHeaderBy: 100
            widthMaxOneColumn: 800
            model: modelNotes
            delegate: DelegateNote { readOnly: true }
            // The footer is made by the table from an unbound component (a bound one is never
            // made as a footer here): it reads the table by its id.
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            footer: PiedMoyenne {
                largeur: tableNotes.width
                largeurValeur: tableNotes.arrayWidth[2]
                uneColonne: tableNotes.width < tableNotes.widthMaxOneColumn
                valeur: tableNotes.moyenneGenerale
            }
            // qmllint enable unqualified
        }

        BarrePeriodes {
            id: rectMenuHorizontal

            Layout.fillWidth: true
            // The current tab takes the main window's colour.
            couleurCourante: SessionCourante.bgcolorSecondaire
            onPeriodeChoisie: ongletNotes.lstNotes()
        }
    }

    Connections {
        target: ongletNotes.zone
        function onPeriodesDemandees(libelles, cycle) {
            ongletNotes.menuHorizBas.model = libelles
            ongletNotes.menuHorizBas.cycle = cycle
        }
    }
    Binding { target: ongletNotes.zone; property: "cyclePeriodes"; value: ongletNotes.menuHorizBas.cycle }
}

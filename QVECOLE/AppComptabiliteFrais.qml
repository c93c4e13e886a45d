import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/comptabilite/appComptabilite.js" as AppComptabiliteJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The accounting page "Scolarité": the pupils' fee list. A row opens the pupil in the area's
// drawer; the list is reloaded after every change made there.
Item {
    id: frais

    // The accounting area: its exchange, its drawer and the pupil the drawer holds.
    required property AppComptabiliteZone zone
    // The school year the list's title names.
    property string annee: ""

    property alias tableScolarite: tableScolarite
    // The held pupil asked for beside the list still loading (see lstEleves), or null.
    property var eleveDemande: null

    function lstEleves(vParams, form) {
        tableScolarite.model.clear()
        tableScolarite.view.currentIndex = -1
        let tenu = null
        frais.zone.echange.envoyer({
            "endpoint": "appComptabiliteEleves", "cle": "eleves", "liste": true, "table": tableScolarite,
            "champs": AppComptabiliteJs.champsEleves(vParams, frais.zone.idEleve, frais.zone.contexte()),
            "quandMorceau": (morceau) => {
                tableScolarite.nbr_inscrits = AppComptabiliteJs.compteApres(morceau, tableScolarite.nbr_inscrits)
            },
            "quandFin": (ok) => {
                const id = frais.zone.idEleve
                const classe = frais.zone.classeEleve
                // The pupil asked for beside the list serves when it is still the one held, in
                // the same class, and no other ask for a pupil came since.
                const reprise = tenu !== null && tenu.idelv === id && tenu.classe === classe && tenu.courante()
                if (tenu !== null && !(reprise && ok))
                    tenu.abandonner()
                frais.eleveDemande = null
                if (id === "")
                    return
                // Once per reload, after the last piece: the held pupil again, and its row.
                if (ok && !reprise)
                    frais.zone.editRowEleve(0, id, classe, "")
                selectionnerTenu()
                frais.zone.effacerMessage()
                if (ok && reprise)
                    tenu.liberer()
            }
        })
        // The held pupil is asked for now rather than after the list: its reply waits for the
        // list's end, and only a list that came in whole lets it through.
        if (frais.zone.idEleve !== "") {
            tenu = frais.zone.editRowEleveEnAttente(frais.zone.idEleve, frais.zone.classeEleve)
            frais.eleveDemande = tenu
        }
    }

    // The area closes while the list loads: as far as the user knows the pupil was not asked
    // for yet, so its reply, even a refusal, is not shown.
    function oublierEleveDemande() {
        const d = frais.eleveDemande
        frais.eleveDemande = null
        if (d !== null && d.courante())
            frais.zone.echange.oublier("eleve")
    }

    // The rows shown, in the order shown: the list model's own records, whose fields are read
    // when used (a copy of every field of 5,000 rows cost a tenth of a second per print).
    function lignesMontrees() {
        const vue = tableScolarite.sortFilterProxyModel
        const lignes = []
        for (let i = 0; i < vue.count; ++i)
            lignes.push(tableScolarite.model.get(vue.sourceRow(i)))
        return lignes
    }

    // Selects the shown row of the held pupil; none when the search hides it. The list model
    // finds the pupil's row itself: reading every row at each reload cost a tenth of a second.
    function selectionnerTenu() {
        const id = frais.zone.idEleve
        const source = id === "" ? -1 : tableScolarite.sortFilterProxyModel.idxFromArrayString(id, "ideleve")
        // The search answers row 0 when no row holds the pupil.
        const trouve = source >= 0 && source < tableScolarite.model.count
                       && Valeurs.texte(tableScolarite.model.get(source).ideleve) === id
        const position = trouve ? tableScolarite.sortFilterProxyModel.proxyRow(source) : -1
        if (position >= 0)
            tableScolarite.view.setCurrentIndex(position)
        else
            tableScolarite.view.currentIndex = -1
    }

    // The record of the row selected among the rows shown; null when none is.
    function ligneChoisie() {
        const i = tableScolarite.view.currentIndex
        return i < 0 || i >= tableScolarite.sortFilterProxyModel.count ? null : tableScolarite.sortFilterProxyModel.get(i)
    }

    function editerChoisi() {
        const ligne = ligneChoisie()
        if (ligne)
            frais.zone.editRowEleve(tableScolarite.view.currentIndex, Valeurs.texte(ligne.ideleve), Valeurs.texte(ligne.classe), "")
    }

    // The pupil named when the question opens is the one deleted.
    function supprimerChoisi() {
        const ligne = ligneChoisie()
        if (ligne && Valeurs.texte(ligne.ideleve) !== "")
            frais.zone.supprimerEleve(Valeurs.texte(ligne.ideleve))
    }

    // The printed fee list of the rows shown, in the order shown.
    function pageImprimeeScolarite(lignes) {
        return AppComptabiliteJs.pageScolarite(Impression.ecoleCourante(SessionCourante), tableScolarite.titre,
                                               tableScolarite.nbr_inscrits,
                                     lignes, (l) => Field.replaceIn(Valeurs.texte(l["recap paiement"]), AppComptabiliteJs.remplacementsRecap))
    }

    // The print of the rows shown, as it would be sent.
    function htmlScolarite() {
        return pageImprimeeScolarite(lignesMontrees())
    }

    function imprimerScolarite() {
        const lignes = lignesMontrees()
        if (lignes.length === 0)
            return
        Impression.envoyer(SessionCourante, pageImprimeeScolarite(lignes),
                           AppComptabiliteJs.parametresScolarite(tableScolarite.titre, SessionCourante.defaultEtsLogo))
    }

    opacity: SwipeView.isCurrentItem ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

    // The frame's secondary colour, with the frame's transparency.
    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            id: nbr_inscrit
            objectName: "nbr_inscrit"

            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 10
            Layout.leftMargin: frais.width < 400 ? 0 : 6
            Layout.preferredHeight: 35
            // The server's count, whatever it holds, stays within the page.
            Layout.maximumWidth: frais.width - Layout.leftMargin
            text: AppComptabiliteJs.texteInscrits(tableScolarite.nbr_inscrits)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "darkgreen"
            padding: 6
            verticalAlignment: Text.AlignVCenter
            font { pixelSize: frais.width < 400 ? 11 : 13; weight: Font.DemiBold }
        }

        MyTable_v3 {
            id: tableScolarite
            objectName: "tableScolarite"

            property string nbr_inscrits: ""

            Layout.fillWidth: true
            Layout.fillHeight: true
            fontname: frais.zone.coquille.police.name
            autoscroll: true
            alternateRowColor: true
            myheader: [
                { "nom": "eleve", "texte": "ELEVE", "min": 250, "max": 0.35, "order": false },
                { "nom": "classe", "texte": "CLASSE", "min": 160, "max": 0.18, "order": false },
                { "nom": "recap", "texte": "RECAP PAIEMENT (FCFA)", "min": 300, "max": 0.47, "order": false }
            ]
            titre: "RECAP SCOLARITE " + frais.annee
            orientation: "Portrait"
            w: 793
            h: 1100
            pageSize: "A4"
            margins: [10, 10, 10, 10]
            // Whether the account may delete is the session's, kept by the main window.
            btnsupp.visible: {
                const options = SessionCourante.appOptions
                return tableScolarite.view.currentIndex !== -1
                       && AppComptabiliteJs.suppressionPermise(options && options["user"] ? options["user"].type_compte : "")
            }

            onReady: frais.lstEleves([], false)
            onEdit: frais.editerChoisi()
            // "Actualiser" reloads once the click is handled, the table holding the focus.
            onReload: Apres.plusTard(() => {
                tableScolarite.view.forceActiveFocus()
                frais.lstEleves([], false)
            }, frais)
            Component.onCompleted: {
                view.currentIndex = -1
                // Rows of several lines would land over each other at the end of
                // the table's arrival bounce: they come in at once.
                view.add = null
            }
        }
    }

    Connections {
        target: frais.zone
        function onElevesAActualiser() { frais.lstEleves([], false) }
    }
    Connections {
        target: tableScolarite.btnadd
        function onClicked() { frais.zone.ouvrirTiroir(0) }
    }
    Connections {
        target: tableScolarite.btnsupp
        function onClicked() { frais.supprimerChoisi() }
    }
    Connections {
        target: tableScolarite.btnprint
        function onClicked() { frais.imprimerScolarite() }
    }
}

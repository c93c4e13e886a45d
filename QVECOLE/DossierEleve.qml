import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/cadre.js" as Cadre
import "js/educateur/dossierEleve.js" as DossierEleveJs
import "js/educateur/dossierNotes.js" as DossierNotes
import "js/educateur/dossierAbsences.js" as DossierAbsences
import "js/valeurs.js" as Valeurs

// One pupil's file: the pupil form, then the pupil's fees, marks and absences, one tab at a
// time. The tabs after the first are locked while the form holds a pupil the server does not
// have yet (`newInscription`).
Item {
    id: flick

    property string pagename: "DOSSIER-ELEVE"
    property real maxWidthLineEdit: 380
    property string labelcolor: "black"
    property string style: "classic"
    property int duration: 500
    // Handed to the pupil form; the form's own values once it has them.
    property string id_eleve: ""
    property var classes: []
    property bool newInscription: ui_formEleve.newInscription
    readonly property int heightBody: Math.max(0, height - menuVertical.height)
    property color oColor: SessionCourante.bgcolorSecondaire

    // The pupil form. The other tabs and the camera page reach it by this name.
    property alias ui_formEleve: ui_formEleve
    property alias menuVertical: menuVertical

    // The tabs' own parts.
    property var lstDecoupe: []
    property string moyenneGenerale: SessionCourante.calculeMoyG([])
    property alias echange: echange
    property alias tablePaiement: tablePaiement
    property alias totauxPaiement: totauxPaiement
    property alias decoupeAnnuel: decoupeAnnuel
    property alias menuDecoupe: menuDecoupe
    property alias tableNotes: tableNotes
    property alias modelNotes: modelNotes
    property alias tableAbsences: tableAbsences
    property alias drawer: drawer

    // --- What each tab loads ---

    // The session the file's requests carry.
    function contexte() {
        return SessionCourante.contexte()
    }
    function formulaire(cle) {
        return ui_formEleve ? Valeurs.texte(ui_formEleve[cle]) : ""
    }

    // Fees: the pupil's payments, piece by piece, and the totals a piece may carry.
    function appEducateurPaieEleve() {
        tablePaiement.model.clear()
        const ctx = contexte()
        echange.envoyer({
            "endpoint": "appEducateurPaieEleve", "liste": true, "table": tablePaiement,
            "champs": [["id_eleve", formulaire("id_eleve")], ["classe", formulaire("classe")],
                       ["statut", formulaire("statut")], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["storedb", ctx.S]],
            "quandMorceau": (morceau) => flick.afficherTotaux(morceau)
        })
    }
    function afficherTotaux(morceau) {
        const t = DossierNotes.totaux(morceau)
        for (const cle of ["t_inscription", "ti_reste", "t_scolarie", "ts_reste"]) {
            if (t[cle] !== undefined)
                totauxPaiement[cle] = t[cle]
        }
    }

    // Marks: the periods of the pupil's class, then one period's marks.
    function pediodesScolaire() {
        const ctx = contexte()
        echange.envoyer({
            "endpoint": "pediodesScolaire",
            "champs": [["idClasse", formulaire("classe")], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["storedb", ctx.S]],
            "quandSucces": (enveloppe) => { flick.lstDecoupe = DossierNotes.periodes(enveloppe.message) }
        })
    }

    function choisirPeriode(libelle) {
        decoupeAnnuel.text = libelle
        if (libelle === DossierNotes.LIBELLE_PERIODE) {
            // No period: a request still out must not fill the table under this caption.
            echange.oublier("notesEleve")
            modelNotes.clear()
        } else
            lstNotes(libelle)
    }

    function lstNotes(periode) {
        const ctx = contexte()
        echange.envoyer({
            "endpoint": "notesEleve",
            "champs": [["idEleve", formulaire("id_eleve")], ["idClasse", formulaire("classe")],
                       ["periode", Valeurs.texte(periode)], ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E],
                       ["storedb", ctx.S]],
            "quandSucces": (enveloppe) => flick.addNOTES({ "model": modelNotes, "datas": enveloppe.message })
        })
    }

    function addNOTES(msg) {
        tableNotes.currentIndex = -1
        moyenneGenerale = DossierNotes.remplir(msg.model, msg.datas, (n) => coquille.serveur.doubleToString(n))
    }

    // Absences: the year's, or a typed period's, with the figures a piece may carry.
    function lstAbsences(debut, fin) {
        tableAbsences.model.clear()
        const ctx = contexte()
        echange.envoyer({
            "endpoint": "dossierEleveAbsences", "liste": true, "table": tableAbsences,
            "champs": [["idEleve", formulaire("id_eleve")], ["periode", DossierAbsences.periode(debut, fin)],
                       ["anneeScolaire", ctx.A], ["idEtablissement", ctx.E], ["storedb", ctx.S]],
            "quandMorceau": (morceau) => {
                const total = morceau ? morceau.total : undefined
                if (total !== null && typeof total === "object") {
                    if (total.nbre !== undefined)
                        tableAbsences.nbre = Valeurs.texte(total.nbre)
                    if (total.taux !== undefined)
                        tableAbsences.taux = Valeurs.texte(total.taux)
                }
            }
        })
    }

    function rechercherAbsences() {
        const r = DossierAbsences.recherche(abs_d1.text, abs_d2.text, {
            "valide": (d) => Field.dateIsValid("/", d, "fr"),
            "apres": (a, b) => coquille.serveur.dateSuperieur(a, b, "fr"),
            "enAnglais": (d) => Field.dateToEng("/", d)
        })
        if (!r.ok) {
            SessionCourante.setMessage("La période saisie est incorrecte.", "Erreur")
            return
        }
        lstAbsences(r.debut, r.fin)
    }

    // "Editer": the model row behind the selected line, filter or not.
    function editerAbsence() {
        const rang = tableAbsences.sourceRow(tableAbsences.view.currentIndex)
        if (rang < 0 || rang >= tableAbsences.model.count)
            return
        const valeurs = DossierAbsences.edition(tableAbsences.model.get(rang))
        Apres.plusTard(() => drawer.remplir(valeurs), flick)
    }

    function enrAbsence() {
        drawer.enregistrer()
    }

    // A click on a tab: it becomes current, then loads again, every time.
    function cliqueOnglet(index) {
        if (!DossierEleveJs.ongletUtilisable(index, newInscription))
            return
        menuVertical.currentIndex = index
        switch (DossierEleveJs.actionOnglet(index)) {
        case "paiements":
            appEducateurPaieEleve()
            break
        case "periodes":
            pediodesScolaire()
            break
        case "absences":
            lstAbsences("", "")
            break
        }
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: flick.oColor
        opacity: SessionCourante.flouBG
    }

    ListView {
        id: menuVertical
        objectName: "menuVertical"

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        currentIndex: 0
        model: DossierEleveJs.ONGLETS

        delegate: Label {
            id: onglet

            required property int index
            required property string modelData
            readonly property bool remplissage: onglet.index >= DossierEleveJs.ONGLETS.length - 1
            // qmllint disable unqualified
            // This document's own ids, from a delegate that other documents make.
            readonly property var dossier: flick
            // qmllint enable unqualified
            readonly property bool verrouille: !DossierEleveJs.ongletUtilisable(onglet.index, onglet.dossier.newInscription)
            readonly property bool courant: ListView.isCurrentItem

            objectName: "onglet_" + onglet.index
            width: remplissage ? Math.max(0, ListView.view.width - DossierEleveJs.LARGEUR_ONGLET * (DossierEleveJs.ONGLETS.length - 1))
                               : DossierEleveJs.LARGEUR_ONGLET
            height: ListView.view.height
            text: remplissage ? "" : modelData
            textFormat: Text.PlainText
            color: verrouille && !remplissage ? "transparent" : (courant ? "black" : "white")
            font.pixelSize: 12
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: zoneOnglet.containsMouse && !verrouille ? 0.7 : 1
            background: Rectangle { color: onglet.courant ? "transparent" : "#4f5659" }

            MouseArea {
                id: zoneOnglet
                anchors.fill: parent
                enabled: !onglet.verrouille
                hoverEnabled: true
                cursorShape: onglet.verrouille ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: onglet.dossier.cliqueOnglet(onglet.index)
            }
        }
    }

    // A section of the page: the current tab's takes the height, the others fold.
    component Section: Item {
        id: section

        property bool courante: false
        property real hauteur: 0
        property int duree: 500

        height: courante ? hauteur : 0
        clip: true

        Behavior on height { NumberAnimation { duration: section.duree; easing.type: Easing.OutQuad } }
    }

    Column {
        id: sections

        anchors { left: parent.left; right: parent.right; top: menuVertical.bottom }

        Section {
            objectName: "section_0"
            width: sections.width
            courante: menuVertical.currentIndex === 0
            hauteur: flick.heightBody
            duree: flick.duration

            // The pupil form: takes the file's pupil and classes when it is made, loads that
            // pupil by itself, and gives the file its id from then on.
            FormEleve {
                id: ui_formEleve
                objectName: "ui_formEleve"

                anchors.fill: parent
                visible: parent.courante
                id_eleve: flick.id_eleve
                classes: flick.classes
                hiddenTitle: false
                // The form's identifier is the file's (a new pupil gets one from the form).
                onId_eleveChanged: flick.id_eleve = Valeurs.texte(id_eleve)
            }
        }

        // 1: the pupil's fees and payments
        Section {
            objectName: "section_1"
            width: sections.width
            courante: menuVertical.currentIndex === 1
            hauteur: flick.heightBody
            duree: flick.duration

            Item {
                anchors.fill: parent
                visible: parent.courante

                GridLayout {
                    id: totauxPaiement
                    objectName: "totauxPaiement"

                    property string t_inscription: ""
                    property string ti_reste: ""
                    property string t_scolarie: ""
                    property string ts_reste: ""

                    anchors { top: parent.top; right: parent.right; topMargin: 10; rightMargin: 15 }
                    width: 520
                    height: 70
                    columns: 3
                    columnSpacing: 1
                    rowSpacing: 5

                    Cellule { Layout.preferredWidth: 160; text: "INCRIPTION (FCFA)" }
                    Cellule { objectName: "t_inscription"; text: totauxPaiement.t_inscription; fond: "darkgreen" }
                    Cellule { objectName: "ti_reste"; text: totauxPaiement.ti_reste; fond: "darkred" }
                    Cellule { Layout.preferredWidth: 160; text: "SCOLARITE (FCFA)" }
                    Cellule { objectName: "t_scolarie"; text: totauxPaiement.t_scolarie; fond: "darkgreen" }
                    Cellule { objectName: "ts_reste"; text: totauxPaiement.ts_reste; fond: "darkred" }
                }

                MyTable_v3 {
                    id: tablePaiement
                    objectName: "tablePaiement"

                    anchors { top: totauxPaiement.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; topMargin: 5 }
                    fontname: coquille.police.name
                    alternateRowColor: true
                    autoscroll: true
                    titre: ""
                    myheader: [
                        { "nom": "dat", "texte": "DATE", "min": 200, "max": 0.15, "order": false },
                        { "nom": "typ", "texte": "TYPE", "min": 300, "max": 0.25, "order": false },
                        { "nom": "sver", "texte": "SOMME VERSE", "min": 200, "max": 0.60, "order": false }
                    ]
                    btnadd.visible: false
                    btnedit.visible: false
                    btnsupp.visible: false
                    btnprint.visible: false
                    Component.onCompleted: view.currentIndex = -1
                }
            }
        }

        // 2: the pupil's marks by period
        Section {
            objectName: "section_2"
            width: sections.width
            courante: menuVertical.currentIndex === 2
            hauteur: flick.heightBody
            duree: flick.duration

            ColumnLayout {
                anchors.fill: parent
                visible: parent.courante
                spacing: 0

                Button {
                    id: decoupeAnnuel
                    objectName: "decoupeAnnuel"

                    Layout.preferredWidth: 250
                    Layout.leftMargin: 5
                    flat: true
                    enabled: flick.lstDecoupe.length > 0
                    text: DossierNotes.LIBELLE_PERIODE
                    background: Item {}
                    contentItem: RowLayout {
                        opacity: decoupeAnnuel.enabled ? 1 : 0.3
                        Label {
                            Layout.fillWidth: true
                            text: decoupeAnnuel.text
                            textFormat: Text.PlainText
                            color: decoupeAnnuel.pressed ? "white" : "black"
                            font { pixelSize: 12; weight: Font.DemiBold }
                            elide: Text.ElideRight
                        }
                        Label {
                            text: "\uf078"
                            color: "black"
                            font { family: coquille.police.name; pixelSize: 13 }
                        }
                    }
                    onClicked: {
                        if (DossierNotes.menuOuvrable(flick.lstDecoupe))
                            menuDecoupe.open()
                    }

                    Menu {
                        id: menuDecoupe
                        objectName: "menuDecoupe"
                        onAboutToShow: Cadre.relayoutMenu(menuDecoupe)
                        onOpened: Cadre.relayoutMenu(menuDecoupe)

                        y: decoupeAnnuel.height
                        width: 250
                        padding: 0

                        Instantiator {
                            model: flick.lstDecoupe

                            MenuItem {
                                id: article

                                required property string modelData
                                // qmllint disable unqualified
                                // This document's own ids, from a delegate that other documents make.
                                readonly property var dossier: flick
                                // qmllint enable unqualified

                                width: article.dossier.menuDecoupe.width
                                text: article.modelData
                                contentItem: Label {
                                    text: article.modelData
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    horizontalAlignment: Text.AlignLeft
                                    wrapMode: Text.Wrap
                                }
                                onTriggered: article.dossier.choisirPeriode(article.modelData)
                            }

                            onObjectAdded: (index, object) => menuDecoupe.insertItem(index, object)
                            onObjectRemoved: (index, object) => menuDecoupe.removeItem(object)
                        }
                    }
                }

                Row {
                    id: legendeNotes
                    objectName: "legendeNotes"

                    Layout.preferredHeight: 25
                    Layout.leftMargin: 5
                    spacing: 15

                    Repeater {
                        model: [["INSUFFISANT", "#ff3b44"], ["PASSABLE / MOYEN", "#ff8a16"], ["BIEN", "#f55bff"],
                                ["TRES BIEN", "#5ba600"]]

                        Row {
                            id: entreeLegende

                            required property var modelData

                            // qmllint disable unqualified
                            // This document's own ids, from a delegate that other documents make.
                            height: legendeNotes.height
                            // qmllint enable unqualified
                            spacing: 5

                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; color: entreeLegende.modelData[1] }
                            Label { anchors.verticalCenter: parent.verticalCenter; text: entreeLegende.modelData[0]; textFormat: Text.PlainText; font.pixelSize: 12 }
                        }
                    }
                }

                ListModel { id: modelNotes }

                MyTable {
                    id: tableNotes
                    objectName: "tableNotes"

                    property int idxDecoupageSelect: -1
                    property int idxNoteSelect: -1

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 5
                    Layout.topMargin: width < 800 ? 0 : 3
                    headercolor: "#23a8f2"
                    headermodel: ListModel {
                        ListElement { colonne: "MATIERES"; percent: 20 }
                        ListElement { colonne: "NOTES"; percent: 70 }
                        ListElement { colonne: "MOYENNES"; percent: 10 }
                    }
                    arrayWidth: totalWidthColonne(width, 1, [20, 70, 10])
                    widthMax: width - 2
                    diviseHeaderBy: 100
                    widthMaxOneColumn: 800
                    model: modelNotes
                    delegate: DelegateNote2 {}
                    footer: PiedMoyenne {
                        id: footerNotes
                        property var moys: []
                        objectName: "footerNotes"
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        largeur: tableNotes.width
                        largeurValeur: tableNotes.arrayWidth[2] === undefined ? 0 : tableNotes.arrayWidth[2]
                        uneColonne: tableNotes.width < tableNotes.widthMaxOneColumn
                        valeur: flick.moyenneGenerale
                        // qmllint enable unqualified
                    }
                }
            }
        }

        // 3: the pupil's absences
        Section {
            objectName: "section_3"
            width: sections.width
            courante: menuVertical.currentIndex === 3
            hauteur: flick.heightBody
            duree: flick.duration

            ColumnLayout {
                anchors.fill: parent
                visible: parent.courante
                spacing: 5

                Row {
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: 10
                    Layout.rightMargin: 10
                    spacing: 6

                    ChampRecherche { id: abs_d1; objectName: "abs_d1" }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "-"; font.pixelSize: 13 }
                    ChampRecherche { id: abs_d2; objectName: "abs_d2" }
                    MyBtn_2 {
                        id: btnRechercheAbsences
                        objectName: "btnRechercheAbsences"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 35
                        height: 36
                        ico: "\uf002"
                        text: ""
                        onClicked: flick.rechercherAbsences()
                    }
                }

                MyTable_v3 {
                    id: tableAbsences
                    objectName: "tableAbsences"

                    property string nbre: ""
                    property string taux: ""

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    fontname: coquille.police.name
                    alternateRowColor: true
                    autoscroll: true
                    titre: ""
                    myheader: [
                        { "nom": "dat", "texte": "DATE", "min": 100, "max": 0.14, "order": false },
                        { "nom": "mot", "texte": "MOTIF", "min": 200, "max": 0.21, "order": false },
                        { "nom": "per", "texte": "PERIODE", "min": 100, "max": 0.14, "order": false },
                        { "nom": "jus", "texte": "JUSTIFIEE", "min": 100, "max": 0.14, "order": false },
                        { "nom": "doc", "texte": "DOCUMENT", "min": 150, "max": 0.16, "order": false },
                        { "nom": "obs", "texte": "OBSERVATION", "min": 150, "max": 0.21, "order": false }
                    ]
                    btnsupp.visible: false
                    btnreload.visible: false
                    btnprint.visible: false
                    onEdit: flick.editerAbsence()
                    Component.onCompleted: view.currentIndex = -1
                }
                Connections {
                    target: tableAbsences.btnadd
                    function onClicked() { drawer.ouvreDrawer(0) }
                }

                Row {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 15
                    Layout.bottomMargin: 5

                    Cellule { width: 160; text: "NBRE." }
                    Cellule { objectName: "abs_nvaleur"; width: 180; text: tableAbsences.nbre; fond: "darkgreen" }
                    Cellule { text: "TAUX HORAIRE" }
                    Cellule { objectName: "abs_taux"; width: 180; text: tableAbsences.taux; fond: "darkgreen" }
                }
            }
        }
    }

    // The absence form, over the page from its left edge.
    DossierEleveAbsence {
        id: drawer
        objectName: "drawer"

        dossier: flick
        duree: flick.duration
        width: flick.width > 400 ? 400 : flick.width * 0.85
        height: flick.height
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    // A figure of the totals: 12-pixel demi-bold centred text, white on its colour.
    component Cellule: Label {
        id: cellule
        textFormat: Text.PlainText

        property color fond: "transparent"

        Layout.preferredWidth: 180
        Layout.fillHeight: true
        color: fond.a > 0 ? "white" : "black"
        font { pixelSize: 12; weight: Font.DemiBold }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        padding: 6
        background: Rectangle { color: cellule.fond }
    }

    // A date typed in the search row.
    component ChampRecherche: TextField {
        id: champ

        width: 150
        height: 40
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        placeholderText: ""
        background: Rectangle {
            radius: 8
            border.color: champ.activeFocus ? AppStyle.background_ : "white"
        }
    }
}

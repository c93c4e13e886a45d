import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/stock/stocke.js" as StockeJs
import "js/valeurs.js" as Valeurs

// The stock work area: the articles in stock, the exits and the scrapped articles, each a
// tab with its table, and the drawer that records a line or moves it from one list to another.
Item {
    id: itemRoot

    property int maxWidthLineEdit: 380
    property int duration: 500
    // Each list shows the reply of the latest request that covers it.
    property int numeroListe: 0
    property var derniersListes: ({})
    readonly property var tables: ({ "enstock": tableenstock, "sortie": tablesortie, "rebut": tablerebus })
    property alias modelenstock: modelenstock
    property alias modelsortie: modelsortie
    property alias modelrebus: modelrebus
    property alias tableenstock: tableenstock
    property alias tablesortie: tablesortie
    property alias tablerebus: tablerebus
    property alias annee_sortie: annee_sortie
    property alias annee_rebut: annee_rebut
    property alias drawer: drawer
    property alias onglets: onglets
    property alias confirmer_enstock: confirmer_enstock
    property alias confirmer_sortie: confirmer_sortie
    property alias confirmer_rebut: confirmer_rebut

    function contexte() {
        return [["idEtablissement", SessionCourante.defaultEts], ["storedb", SessionCourante.storedb]]
    }

    function init() {
        const annees = coquille.serveur.myYears()
        annee_sortie.model = annees
        annee_rebut.model = annees
        annee_sortie.currentIndex = 0
        annee_rebut.currentIndex = 0
        lstArticles({ "annee": "", "tri": "TOUT", "groupe": "" })
    }

    function lstArticles(params) {
        const p = params || {}
        const tri = Valeurs.texte(p.tri)
        numeroListe += 1
        StockeJs.demander(derniersListes, numeroListe, tri)
        echange.envoyer({
            "endpoint": "liste_articles", "cle": "liste_articles:" + tri, "capture": numeroListe,
            "champs": [["params", StockeJs.params(p.annee, tri)]].concat(contexte()),
            "quandSucces": (enveloppe, numero) => remplacerListes(enveloppe.message, numero)
        })
    }

    function remplacerListes(message, numero) {
        const m = message !== null && typeof message === "object" ? message : {}
        for (const nom of StockeJs.aRemplacer(derniersListes, numero, m.tri))
            tables[nom].remplacer(StockeJs.lignesDe(m, nom))
        for (const nom of ["enstock", "sortie", "rebut"])
            tables[nom].choisir(-1)
    }

    function supprArticle(params) {
        const p = params || {}
        Apres.plusTard(() => echange.envoyer({
            "endpoint": "supprArticle", "cle": "supprArticle",
            "champs": [["params", StockeJs.paramsSuppression(p.n, p.id_article, p.annee)]].concat(contexte()),
            "quandSucces": (enveloppe) => {
                lstArticles({ "annee": "", "tri": "TOUT", "groupe": "" })
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            "recharger": () => lstArticles({ "annee": "", "tri": "TOUT", "groupe": "" })
        }), itemRoot)
    }

    // The row pressed is the one deleted, whatever is current when the user answers.
    function demanderSuppression(nom, index) {
        const row = tables[nom].lignes.get(index)
        if (!row || Field.isEmpty(row.id))
            return
        const annee = nom === "sortie" ? annee_sortie.currentText : nom === "rebut" ? annee_rebut.currentText : ""
        const confirmation = nom === "sortie" ? confirmer_sortie : nom === "rebut" ? confirmer_rebut : confirmer_enstock
        confirmation.demander((c) => supprArticle({ "n": c.n, "id_article": c.id, "annee": c.annee, "tri": "TOUT", "groupe": "" }),
                              { "n": Valeurs.texte(row.n), "id": Valeurs.texte(row.id), "annee": annee })
    }

    function ajouter() {
        drawer.clearValuesArticle()
        drawer.open()
        id_article.text = "STC" + coquille.serveur.genererID()
    }

    function ouvrirLigne(nom, index) {
        const row = tables[nom].lignes.get(index)
        if (!row)
            return
        const f = StockeJs.formulaireDe(row, nom)
        drawer.clearValuesArticle()
        flddate.text = f.date
        drawer.ancmvt = f.mvt
        drawer.a_text = f.aText
        fldmvt.text = f.mvt
        fldarticle.text = f.article
        drawer.maxQte = f.maxQte
        fldqte.text = f.qte
        fldmotif.text = f.motif
        flddescript_ou_observation.text = f.description
        id_article.text = f.id
        id_n.text = f.n
        drawer.open()
    }

    // Saves and deletions do their work on the turn of the event loop after the click.
    function enrArticle() {
        Apres.plusTard(enregistrer_, itemRoot)
    }

    function enregistrer_() {
        const f = {
            "date": flddate.text, "mvt": fldmvt.text, "article": fldarticle.text, "qte": fldqte.text,
            "motif": fldmotif.text, "description": flddescript_ou_observation.text,
            "id": id_article.text, "n": id_n.text, "ancmvt": drawer.ancmvt
        }
        const v = StockeJs.verifier(f)
        flddate.indication = v.indications.date
        fldmvt.indication = v.indications.mvt
        fldarticle.indication = v.indications.article
        fldqte.indication = v.indications.qte
        fldmotif.indication = v.indications.motif
        if (!v.ok) {
            SessionCourante.setMessage("Veuillez renseigner correctement les champs.", "Erreur")
            return
        }
        if (StockeJs.depasse(f.mvt, f.qte, drawer.maxQte)) {
            SessionCourante.setMessage("Quantité de l'article insufisante.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrArticle", "cle": "enrArticle", "bouton": btnEnregistrer,
            "champs": StockeJs.champsEnregistrement(f, { "idEtablissement": SessionCourante.defaultEts,
                                                         "storedb": SessionCourante.storedb }),
            "quandSucces": (enveloppe) => {
                lstArticles({ "annee": "", "tri": "TOUT", "groupe": "" })
                drawer.clearValuesArticle()
                // The cleared form is a new line, with its own identifier.
                id_article.text = "STC" + coquille.serveur.genererID()
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            // The lists show whether the movement is there; the form keeps what was typed.
            "recharger": () => lstArticles({ "annee": "", "tri": "TOUT", "groupe": "" })
        })
    }

    // The print goes through the frame's printer.
    function imprimer(nom, bouton) {
        bouton.forceActiveFocus()
        const modele = tables[nom].lignes
        const rows = []
        for (let i = 0; i < modele.count; ++i)
            rows.push({ "html": modele.get(i).html })
        const titre = StockeJs.titres[nom]
        const ecole = SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex]
        SessionCourante.sendToPrinter(StockeJs.page(ecole, titre, rows), StockeJs.parametres(titre, SessionCourante.defaultEtsLogo))
    }

    Component.onCompleted: {
        vues.contentItem.highlightMoveDuration = 0
        init()
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    ListModel { id: modelenstock }
    ListModel { id: modelsortie }
    ListModel { id: modelrebus }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: "STOCK"
            color: "orange"
            font { pixelSize: 14; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
            topPadding: 3
            bottomPadding: 3
            background: Rectangle { color: "#33454c" }
        }

        TabBar {
            id: onglets

            Layout.fillWidth: true
            Layout.preferredHeight: 30

            TabButton { text: "En stock"; font.pixelSize: 12; height: 30 }
            TabButton { text: "Sortie"; font.pixelSize: 12; height: 30 }
            TabButton { text: "Rebut"; font.pixelSize: 12; height: 30 }
        }

        SwipeView {
            id: vues

            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            clip: true
            currentIndex: onglets.currentIndex

            Item {
                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }

                GridLayout {
                    id: commandesEnStock

                    anchors { top: parent.top; right: parent.right; margins: 10 }
                    columns: parent.width < 300 ? 1 : 2
                    columnSpacing: 10
                    rowSpacing: 10

                    MyBtn_2 {
                        id: imprimerEnStock
                        objectName: "imprimer_enstock"
                        visible: modelenstock.count > 0
                        onClicked: itemRoot.imprimer("enstock", imprimerEnStock)
                    }
                    MyBtn_2 {
                        objectName: "ajouter"
                        ico: "\uf067"
                        text: "Ajouter"
                        onClicked: itemRoot.ajouter()
                    }
                }

                TableStock {
                    id: tableenstock

                    anchors { top: commandesEnStock.bottom; topMargin: 10; left: parent.left; right: parent.right; bottom: parent.bottom }
                    nomListe: "enstock"
                    lignes: modelenstock
                    ligne: Component { DelegateEnStock {} }
                    headermodel: ListModel {
                        ListElement { colonne: "DATE"; min: 200; max: 200; filtre: "h_date" }
                        ListElement { colonne: "ARTICLE"; min: 400; max: 400; filtre: "h_article" }
                        ListElement { colonne: "QTE"; min: 200; max: 200; filtre: "h_qte" }
                        ListElement { colonne: "DESCRIPTION"; min: 400; max: 0; filtre: "h_description" }
                    }
                    onEditRow: (index) => itemRoot.ouvrirLigne("enstock", index)
                    onRowToDelete: (index) => itemRoot.demanderSuppression("enstock", index)
                }
            }

            Item {
                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }

                GridLayout {
                    id: commandesSortie

                    anchors { top: parent.top; right: parent.right; margins: 10 }
                    columns: parent.width < 300 ? 1 : 2
                    columnSpacing: 10
                    rowSpacing: 10

                    MyBtn_2 {
                        id: imprimerSortie
                        objectName: "imprimer_sortie"
                        visible: modelsortie.count > 0
                        onClicked: itemRoot.imprimer("sortie", imprimerSortie)
                    }
                    ComboBox {
                        id: annee_sortie
                        objectName: "annee_sortie"
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 40
                        popup.topMargin: 50
                        popup.bottomMargin: 50
                        popup.contentItem: ListeDeroulante { boite: annee_sortie }
                        onActivated: (index) => itemRoot.lstArticles({ "annee": textAt(index), "tri": "SORTIE", "groupe": "" })
                    }
                }

                TableStock {
                    id: tablesortie

                    anchors { top: commandesSortie.bottom; topMargin: 10; left: parent.left; right: parent.right; bottom: parent.bottom }
                    nomListe: "sortie"
                    lignes: modelsortie
                    ligne: Component { DelegateSortie {} }
                    headermodel: ListModel {
                        ListElement { colonne: "DATE"; min: 200; max: 200; filtre: "h_date" }
                        ListElement { colonne: "ARTICLE"; min: 400; max: 400; filtre: "h_article" }
                        ListElement { colonne: "QTE"; min: 200; max: 200; filtre: "h_qte" }
                        ListElement { colonne: "MOTIF"; min: 400; max: 0; filtre: "h_motif" }
                        ListElement { colonne: "OBSERVATION"; min: 400; max: 400; filtre: "h_observation" }
                    }
                    onEditRow: (index) => itemRoot.ouvrirLigne("sortie", index)
                    onRowToDelete: (index) => itemRoot.demanderSuppression("sortie", index)
                }
            }

            Item {
                opacity: SwipeView.isCurrentItem ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }

                GridLayout {
                    id: commandesRebut

                    anchors { top: parent.top; right: parent.right; margins: 10 }
                    columns: parent.width < 300 ? 1 : 2
                    columnSpacing: 10
                    rowSpacing: 10

                    MyBtn_2 {
                        id: imprimerRebut
                        objectName: "imprimer_rebut"
                        visible: modelrebus.count > 0
                        onClicked: itemRoot.imprimer("rebut", imprimerRebut)
                    }
                    ComboBox {
                        id: annee_rebut
                        objectName: "annee_rebut"
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 40
                        popup.topMargin: 50
                        popup.bottomMargin: 50
                        popup.contentItem: ListeDeroulante { boite: annee_rebut }
                        onActivated: (index) => itemRoot.lstArticles({ "annee": textAt(index), "tri": "REBUT", "groupe": "" })
                    }
                }

                TableStock {
                    id: tablerebus

                    anchors { top: commandesRebut.bottom; topMargin: 10; left: parent.left; right: parent.right; bottom: parent.bottom }
                    nomListe: "rebut"
                    lignes: modelrebus
                    ligne: Component { DelegateRebut {} }
                    headermodel: ListModel {
                        ListElement { colonne: "DATE"; min: 200; max: 200; filtre: "h_date" }
                        ListElement { colonne: "ARTICLE"; min: 400; max: 400; filtre: "h_article" }
                        ListElement { colonne: "QTE"; min: 200; max: 200; filtre: "h_qte" }
                        ListElement { colonne: "MOTIF"; min: 400; max: 0; filtre: "h_motif" }
                        ListElement { colonne: "OBSERVATION"; min: 400; max: 400; filtre: "h_observation" }
                    }
                    onEditRow: (index) => itemRoot.ouvrirLigne("rebut", index)
                    onRowToDelete: (index) => itemRoot.demanderSuppression("rebut", index)
                }
            }
        }
    }

    RegularExpressionValidator {
        id: saisieQte
        regularExpression: StockeJs.saisieQte
    }

    // The movement form.
    Tiroir {
        id: drawer

        property string ancmvt: ""
        property real maxQte: 0
        property string a_text: ""
        readonly property string mouvement: fldmvt.text
        property alias flddate: flddate
        property alias fldmvt: fldmvt
        property alias fldarticle: fldarticle
        property alias fldqte: fldqte
        property alias fldmotif: fldmotif
        property alias flddescript_ou_observation: flddescript_ou_observation
        property alias id_article: id_article
        property alias id_n: id_n
        property alias btnEnregistrer: btnEnregistrer

        function clearValuesArticle() {
            for (const f of [flddate, fldmvt, fldarticle, fldqte, fldmotif, flddescript_ou_observation])
                f.indication = ""
            flddate.clear()
            flddate.text = coquille.serveur.currentDateShort()
            ancmvt = ""
            a_text = ""
            fldmvt.text = ""
            fldmvt.currentIndex = 0
            fldarticle.text = ""
            fldqte.text = ""
            maxQte = 0
            fldmotif.text = ""
            flddescript_ou_observation.text = ""
            id_article.text = ""
            id_n.text = ""
        }

        edge: Qt.RightEdge
        width: Math.min(400, itemRoot.width)
        height: itemRoot.height
        modal: true
        interactive: false
        padding: 0
        // Beside the page, below the frame's top bar.
        onAboutToShow: y = itemRoot.mapToItem(null, 0, 0).y
        onMouvementChanged: flddescript_ou_observation.text = StockeJs.texteApresMouvement(mouvement, a_text)

        Text { id: id_article; visible: false; textFormat: Text.PlainText }
        Text { id: id_n; visible: false; textFormat: Text.PlainText }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: 35
                text: "ARTICLE"
                color: "white"
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                background: Rectangle { color: "#23a8f2" }
            }

            ScrollView {
                id: defilement

                objectName: "defilement"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 15
                contentWidth: availableWidth
                clip: true
                // On a short screen the form runs under "Terminer": the bar stays in sight so the
                // user sees there is more below.
                ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                // The wheel stops the form at its ends, as the program's lists do: the view the
                // scroll view makes would carry it on past "Enregistrer" and bounce it back.
                Binding {
                    target: defilement.contentItem
                    property: "boundsBehavior"
                    value: Flickable.StopAtBounds
                }

                // A column, not a layout: the fields get their width from here even while the
                // drawer has never been shown.
                Column {
                    id: champs

                    readonly property real largeur: Math.max(0, Math.min(defilement.availableWidth - 10, itemRoot.maxWidthLineEdit))

                    width: defilement.availableWidth
                    topPadding: 10
                    spacing: 20

                    MyField_v2 {
                        id: flddate
                        objectName: "flddate"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears() })
                    }
                    MyField_v2 {
                        id: fldmvt
                        objectName: "fldmvt"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": "MOUVEMENT", "type": "textinput2", "height": 36,
                                         "suggestions": ["", "ENTREE", "SORTIE", "REBUT"] })
                        onInputready: input.editable = false
                    }
                    MyField_v2 {
                        id: fldarticle
                        objectName: "fldarticle"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": "ARTICLE", "type": "textinput2", "height": 36 })
                    }
                    MyField_v2 {
                        id: fldqte
                        objectName: "fldqte"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": "QTE.", "type": "textinput2", "height": 36 })
                        onInputready: input.validator = saisieQte
                    }
                    MyField_v2 {
                        id: fldmotif
                        objectName: "fldmotif"
                        visible: drawer.mouvement === "SORTIE" || drawer.mouvement === "REBUT"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": "MOTIF", "type": "textedit", "height": 200 })
                    }
                    MyField_v2 {
                        id: flddescript_ou_observation
                        objectName: "flddescript_ou_observation"
                        width: champs.largeur
                        anchors.horizontalCenter: parent.horizontalCenter
                        Behavior on width { enabled: drawer.opened; NumberAnimation { duration: itemRoot.duration; easing.type: Easing.OutQuad } }
                        resultset: set({ "label": StockeJs.libelleDescription(drawer.mouvement), "type": "textedit", "height": 200 })
                    }

                    Item { width: 1; height: 20 }

                    // Reached by Tab after the last field, and given by Enter or Space there as
                    // by a click.
                    BoutonDialogue {
                        id: btnEnregistrer

                        objectName: "btnEnregistrer"
                        width: champs.width
                        height: 28
                        text: "Enregistrer"
                        font { pixelSize: 20; weight: Font.DemiBold }
                        opacity: survole || !enabled ? 0.7 : 1

                        onClicked: {
                            btnEnregistrer.forceActiveFocus()
                            itemRoot.enrArticle()
                        }
                    }

                    Item { width: 1; height: 40 }
                }
            }

            Label {
                id: btnTerminer

                objectName: "btnTerminer"
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                Layout.topMargin: 4
                // Off the window's bottom edge, which it otherwise sits on.
                Layout.bottomMargin: 10
                text: "Terminer"
                // A band of its own, so a field scrolled under it reads as cut by the form's edge.
                background: Rectangle {
                    color: "#f0f0f0"
                    Rectangle { width: parent.width; height: 1; color: "#c8c8c8" }
                }
                color: "black"
                font { pixelSize: 20; weight: Font.DemiBold }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: zoneTerminer.containsMouse ? 0.7 : 1

                MouseArea {
                    id: zoneTerminer
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: drawer.close()
                }
            }
        }
    }

    Confirmation {
        id: confirmer_enstock
        objectName: "confirmer_enstock"
        text: "Souhaitez-vous supprimer cet enregistrement?"
        colorMessage: "darkred"
    }
    Confirmation {
        id: confirmer_sortie
        objectName: "confirmer_sortie"
        text: "Souhaitez-vous supprimer cet enregistrement?"
        colorMessage: "darkred"
    }
    Confirmation {
        id: confirmer_rebut
        objectName: "confirmer_rebut"
        text: "Souhaitez-vous supprimer cet enregistrement?"
        colorMessage: "darkred"
    }
}

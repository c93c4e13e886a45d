pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// One pupil's report card on screen, laid out like the printed card: identity, subject lines,
// figures, annual average and remarks. The secondary and primary cards (BulletinCollege,
// BulletinPrimaire) are this sheet with their own columns and sizes. The sheet keeps its own
// copy of the card; each change the user makes is reported by a signal and stored by the page.
Rectangle {
    id: feuille

    property bool from_table_bulletins: false
    property bool verrou_active: false

    // --- What the two layouts set ---
    // The primary card: no conduct figures sent on their own, its own remark rights.
    property bool primaire: false
    // The subject columns: { titre, largeur, cle } with cle a key of the subject line.
    property var colonnes: []
    property int policeTable: 11
    property int policeChiffres: 12
    property int retraitMoyAnnuelle: 10

    // --- State of the card shown ---
    property string verrou: ""
    property var identite: ["NOM", "PRENOM(S)", "DATE DE NAISSANCE", "MATRICULE", "REDOULANT?", "CLASSE&nbsp; |&nbsp; NBRE"]
    property bool carteMontree: false
    // True while setValues fills the sheet: what changes then is not the user's.
    property bool remplissage: false
    // The account of the session is the main window's.
    readonly property string typeCompte: SessionCourante.appOptions && SessionCourante.appOptions.user
                                         ? String(SessionCourante.appOptions.user.type_compte) : ""
    readonly property bool conduiteEditable: Bulletin.editable("conduite", typeCompte, verrou, primaire)
    property alias lignes: lignes
    // The grid's lines are the black background showing between its boxes: gaps of one screen
    // pixel at least, which a 1-pixel gap is not on a screen the program scales below 1.
    readonly property real trait: AppStyle.trait
    // The width the grid's rows fill, inside its frame. It comes from the sheet, never from the
    // rows: the boxes that fill a row's end take their width from it.
    readonly property real largeurTable: corps.width - 2 * trait

    signal totalChanged(string t)
    signal moyenneChanged(string t)
    signal rangChanged(string t)
    signal moyclasseChanged(string t)
    signal moyfoChanged(string t)
    signal moyfaChanged(string t)
    signal absenceChanged(string t)
    signal disciplinesChanged(var datas)
    signal moyenneConduiteChanged(string t, string app, string idN)
    signal indexDiscipline(int idx)
    signal appreciationEsgChanged(string t)
    signal appreciationCslChanged(string t)
    signal tableaudhonneurChanged(string t)
    signal sanctionChanged(string t)
    signal moyAnChanged(string t)
    signal veuillez_enregistrer()

    function setValues(item, cls) {
        if (item === undefined || item === null)
            return
        remplissage = true
        photo.source = TexteRiche.image(item.photo, coquille.serveur.urlServeur(), "")
        identite = Bulletin.lignesIdentite(item, cls)
        total.text = Valeurs.texte(item.total)
        moyenne.text = Valeurs.texte(item.moyenne)
        rang.text = Valeurs.texte(item.rang)
        absence.text = Valeurs.texte(item.absence)
        moyClasse.text = Valeurs.texte(item.moyenne_de_classe)
        moyForte.text = Valeurs.texte(item.moyenne_forte_classe)
        moyFaible.text = Valeurs.texte(item.moyenne_faible_classe)
        remarqueEnseignant.remplir(item.appreciation_proviseur)
        remarqueConseil.remplir(item.appreciation_conseil)
        signature.source = TexteRiche.image(item.appreciation_directeur, coquille.serveur.urlServeur(), "")
        tableau.text = Bulletin.libelleMenu(item.tableaudhonneur, Bulletin.menuTableau)
        sanction.text = Bulletin.libelleMenu(item.sanction, Bulletin.menuSanction)
        rappel.text = Valeurs.texte(item.rappel)
        moyAnnuelle.text = Bulletin.libelleMenu(item.moyenne_annulle, Bulletin.menuMoyAnnuelle)
        from_table_bulletins = item.from_table_bulletins === true
        lignes.clear()
        for (const l of Bulletin.disciplines(item.disciplines)) {
            l.appreciation = Bulletin.appreciationDeLigne(l)
            lignes.append(l)
        }
        verrou = Valeurs.texte(item.verrou)
        verrou_active = verrou === "true"
        carteMontree = true
        remplissage = false
    }

    function setFromTableBulletins(from_tbull) {
        from_table_bulletins = from_tbull === true
    }

    function displine(it) {
        return Bulletin.discipline(it)
    }

    function isGoupeMatiere(matiere_) {
        return Bulletin.isGoupeMatiere(matiere_)
    }

    // The width of a box of a grid row of these widths: each at its own, the last one takes
    // what the others and the lines leave.
    function largeurCase(largeurs, rang) {
        if (rang < largeurs.length - 1)
            return largeurs[rang]
        let reste = largeurTable - trait * (largeurs.length - 1)
        for (let i = 0; i < largeurs.length - 1; ++i)
            reste -= largeurs[i]
        return reste
    }

    // Every subject line, in table order.
    function toutesLesLignes() {
        const datas = []
        for (let i = 0; i < lignes.count; ++i)
            datas.push(displine(lignes.get(i)))
        return datas
    }

    // A keystroke in the conduct cell: only a whole mark from 0 to 20 counts.
    function saisirConduite(index, saisie) {
        if (Valeurs.estBlanc(saisie) || index < 0 || index >= lignes.count)
            return
        const ligne = lignes.get(index)
        const r = Bulletin.conduite(saisie, ligne.coef)
        if (r === null)
            return
        if (!primaire)
            lignes.setProperty(index, "moy_coef", r.moy_coef)
        lignes.setProperty(index, "moy", r.moy)
        lignes.setProperty(index, "appreciation", r.appreciation)
        disciplinesChanged(toutesLesLignes())
        if (primaire)
            return
        moyenneConduiteChanged(r.moy, r.appreciation, lignes.get(index).idconduite)
        indexDiscipline(index)
        veuillez_enregistrer()
    }

    function choisirMenu(menu, index) {
        if (menu === "tableau") {
            tableau.text = Bulletin.menuTableau[index]
            tableaudhonneurChanged(Bulletin.valeurMenu(index, Bulletin.menuTableau))
        } else if (menu === "sanction") {
            sanction.text = Bulletin.menuSanction[index]
            sanctionChanged(Bulletin.valeurMenu(index, Bulletin.menuSanction))
        } else if (index === 0) {
            moyAnnuelle.text = Bulletin.menuMoyAnnuelle[0]
            moyAnChanged("")
        } else {
            // The report-card page asks for the annual averages: its root id is the one the cards reach.
            // qmllint disable unqualified
            // The ids of the document that hosts this one, as its contract names them.
            rootbull.moyAnnuelleBulletins()
            // qmllint enable unqualified
            return
        }
        veuillez_enregistrer()
    }

    width: 793
    height: corps.height + 10
    color: "white"

    Coquille { id: coquille }
    ListModel { id: lignes }

    Label {
        objectName: "iconeVerrou"
        anchors { top: parent.top; right: parent.right; margins: 6 }
        z: 1
        text: Bulletin.glypheVerrou(feuille.verrou)
        textFormat: Text.PlainText
        visible: text !== ""
        font { family: coquille.police.name; pixelSize: 13 }
        color: "darkred"
    }

    Column {
        id: corps

        x: 10
        width: parent.width - 20
        spacing: 0

        // --- Photo and identity ---
        Row {
            topPadding: 10
            bottomPadding: 10
            spacing: 10

            Rectangle {
                width: 110
                height: 140
                color: photo.status === Image.Ready ? "transparent" : SessionCourante.bgcolorSecondaire

                Image {
                    id: photo
                    objectName: "photo"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    visible: status === Image.Ready
                    onStatusChanged: if (status === Image.Error) source = ""
                }
                Label {
                    anchors.centerIn: parent
                    visible: photo.status !== Image.Ready
                    text: "PHOTO"
                    font.pixelSize: 14
                    color: "black"
                }
            }

            Column {
                spacing: 0
                Repeater {
                    model: feuille.identite
                    Label {
                        required property string modelData
                        required property int index
                        objectName: "identite" + index
                        width: 640
                        height: 18
                        text: modelData
                        textFormat: Text.RichText
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: "black"
                    }
                }
            }
        }

        // --- The grid: subject lines, figures, annual average, remarks ---
        Rectangle {
            width: corps.width
            height: grille.height
            color: "black"

            Column {
                id: grille
                objectName: "grille"

                readonly property var largeursColonnes: feuille.colonnes.map(c => c.largeur)

                // The sheet's width, not the widest row's: the boxes that end a row fill what is
                // left of the grid, so a width from the rows came back to them, and with lines
                // other than 1 pixel wide each placing widened the grid again, without end.
                width: parent.width
                padding: feuille.trait
                spacing: feuille.trait

                Row {
                    spacing: feuille.trait
                    Repeater {
                        model: feuille.colonnes
                        Rectangle {
                            id: titreColonne
                            required property var modelData
                            required property int index
                            width: feuille.largeurCase(grille.largeursColonnes, index)
                            height: 30
                            color: "white"
                            Label {
                                anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                                text: titreColonne.modelData.titre
                                textFormat: Text.PlainText
                                horizontalAlignment: titreColonne.index === 0 ? Text.AlignLeft : Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                                font { weight: Font.DemiBold; pixelSize: feuille.policeTable }
                                color: "black"
                            }
                        }
                    }
                }

                Repeater {
                    id: tableMatieres
                    objectName: "tableMatieres"
                    model: lignes

                    Row {
                        id: rangee

                        required property int index
                        required property var model
                        readonly property bool groupe: Bulletin.isGoupeMatiere(model.matiere_)
                        readonly property bool conduite: Bulletin.estConduite(model.matiere_)

                        spacing: feuille.trait

                        Repeater {
                            model: feuille.colonnes
                            Rectangle {
                                id: cellule
                                required property var modelData
                                required property int index
                                readonly property string cle: modelData.cle
                                readonly property bool saisie: cle === "moy" && rangee.conduite

                                width: feuille.largeurCase(grille.largeursColonnes, index)
                                height: 35
                                color: rangee.groupe ? SessionCourante.bgcolorSecondaire : "white"

                                Label {
                                    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                                    visible: !cellule.saisie
                                    text: Valeurs.texte(rangee.model[cellule.cle])
                                    textFormat: Text.PlainText
                                    horizontalAlignment: cellule.cle === "matiere_" ? Text.AlignLeft : Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                    elide: Text.ElideRight
                                    font.pixelSize: cellule.cle === "matiere_" ? feuille.policeTable : 12
                                    color: "black"
                                }

                                TextField {
                                    objectName: "saisieConduite"
                                    anchors.fill: parent
                                    visible: cellule.saisie
                                    enabled: cellule.saisie
                                    // While focused the cell keeps what is typed; then it shows the mark kept.
                                    // A reload empties the rows under the focused cell: its row is gone by
                                    // the time the focus leaves.
                                    property string saisie: ""

                                    text: activeFocus ? saisie : Valeurs.texte(rangee.model.moy)
                                    readOnly: !feuille.conduiteEditable
                                    selectByMouse: !readOnly
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: 12
                                    color: "black"
                                    background: Rectangle { color: "transparent" }

                                    onActiveFocusChanged: if (activeFocus) saisie = Valeurs.texte(rangee.model.moy)
                                    onTextEdited: {
                                        saisie = text
                                        feuille.saisirConduite(rangee.index, text)
                                    }
                                }
                            }
                        }
                    }
                }

                // Figures
                Row {
                    spacing: feuille.trait

                    Rectangle {
                        width: 250
                        height: 140
                        color: "white"
                        Column {
                            x: 8
                            y: 6
                            spacing: 4
                            Row {
                                spacing: 6
                                Intitule { width: 80; text: "TOTAL:" }
                                Valeur { id: total; objectName: "total"; font.pixelSize: feuille.policeChiffres }
                            }
                            Row {
                                spacing: 6
                                Intitule { width: 80; text: "MOYENNE:" }
                                Valeur { id: moyenne; objectName: "moyenne"; font.pixelSize: feuille.policeChiffres }
                                Intitule { text: "/20"; font.weight: Font.Normal }
                            }
                            Row {
                                spacing: 6
                                Intitule { width: 80; text: "RANG:" }
                                Valeur { id: rang; objectName: "rang"; font.pixelSize: feuille.policeChiffres }
                            }
                            Cliquable {
                                id: tableau
                                objectName: "libelleTableau"
                                width: 234
                                height: 40
                                text: Bulletin.menuTableau[0]
                                onClicked: menuTableau.popup(tableau, 0, 0)
                            }
                        }
                    }

                    Rectangle {
                        width: 301
                        height: 140
                        color: "white"
                        Column {
                            x: 8
                            y: 6
                            spacing: 4
                            Row {
                                spacing: 4
                                Intitule { width: 221; text: "NOMBRE D'HEURES D'ABSENCE:" }
                                TextField {
                                    id: absence
                                    objectName: "absence"
                                    width: 60
                                    height: 26
                                    readOnly: !Bulletin.editable("absence", feuille.typeCompte, feuille.verrou, feuille.primaire)
                                    selectByMouse: !readOnly
                                    horizontalAlignment: Text.AlignHCenter
                                    padding: 2
                                    font.pixelSize: feuille.policeChiffres
                                    color: "black"
                                    background: Rectangle { border { color: "black"; width: AppStyle.trait } color: "white" }
                                    onTextEdited: feuille.absenceChanged(text)
                                }
                            }
                            Row {
                                spacing: 4
                                Intitule { width: 221; text: "MOYENNE DE CLASSE:" }
                                Valeur { id: moyClasse; objectName: "moyClasse"; font.pixelSize: feuille.policeChiffres }
                            }
                            Row {
                                spacing: 4
                                Intitule { width: 221; text: "MOYENNE LA PLUS FORTE DE LA CLASSE:" }
                                Valeur { id: moyForte; objectName: "moyForte"; font.pixelSize: feuille.policeChiffres }
                            }
                            Row {
                                spacing: 4
                                Intitule { width: 221; text: "MOYENNE LA PLUS FAIBLE DE LA CLASSE:" }
                                Valeur { id: moyFaible; objectName: "moyFaible"; font.pixelSize: feuille.policeChiffres }
                            }
                        }
                    }

                    Rectangle {
                        width: feuille.largeurCase([250, 301, 0], 2)
                        height: 140
                        color: "white"
                        Column {
                            anchors { fill: parent; margins: 4 }
                            spacing: 0
                            Cliquable {
                                id: sanction
                                objectName: "libelleSanction"
                                width: parent.width
                                height: 50
                                text: Bulletin.menuSanction[0]
                                horizontalAlignment: Text.AlignHCenter
                                onClicked: menuSanction.popup(sanction, (sanction.width - menuSanction.width) / 2, 0)
                            }
                            Rectangle {
                                width: parent.width
                                height: feuille.trait
                                color: "black"
                            }
                            Label {
                                id: rappel
                                objectName: "rappel"
                                width: parent.width
                                height: parent.height - sanction.height - feuille.trait
                                text: "RAPPEL"
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                elide: Text.ElideRight
                                topPadding: 4
                                font.pixelSize: 11
                                color: "black"
                            }
                        }
                    }
                }

                // Annual average
                Rectangle {
                    width: feuille.largeurTable
                    height: 50
                    color: "white"
                    Cliquable {
                        id: moyAnnuelle
                        objectName: "libelleMoyAnnuelle"
                        anchors { fill: parent; leftMargin: feuille.retraitMoyAnnuelle; rightMargin: feuille.retraitMoyAnnuelle }
                        text: Bulletin.menuMoyAnnuelle[0]
                        onClicked: menuMoyAnnuelle.popup(moyAnnuelle, 5 - feuille.retraitMoyAnnuelle, 0)
                    }
                }

                // Remarks
                Row {
                    spacing: feuille.trait

                    CaseRemarque {
                        width: feuille.largeurCase([256, 257, 0], 0)
                        titre: "APPRECIATION - SIGNATURE DE<br>L'ENSEIGNANT PRINCIPAL"
                        RemarqueBulletin {
                            id: remarqueEnseignant
                            objectName: "remarqueEnseignant"
                            anchors.fill: parent
                            readOnly: !Bulletin.editable("enseignant", feuille.typeCompte, feuille.verrou, feuille.primaire)
                            onModifiee: feuille.veuillez_enregistrer()
                            onRemarque: (t) => feuille.appreciationEsgChanged(t)
                        }
                    }
                    CaseRemarque {
                        width: feuille.largeurCase([256, 257, 0], 1)
                        titre: "MENTION DU CONSEIL<br>DE CLASSE"
                        RemarqueBulletin {
                            id: remarqueConseil
                            objectName: "remarqueConseil"
                            anchors.fill: parent
                            readOnly: !Bulletin.editable("conseil", feuille.typeCompte, feuille.verrou, feuille.primaire)
                            onModifiee: feuille.veuillez_enregistrer()
                            onRemarque: (t) => feuille.appreciationCslChanged(t)
                        }
                    }
                    CaseRemarque {
                        width: feuille.largeurCase([256, 257, 0], 2)
                        titre: "NOM, SIGNATURE ET CACHET<br>DU CHEF D'ETABLISSEMENT"
                        Image {
                            id: signature
                            objectName: "signature"
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            onStatusChanged: if (status === Image.Error) source = ""
                        }
                    }
                }
            }
        }
    }

    // A caption of the figures.
    component Intitule: Label {
        height: 26
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font { pixelSize: 10; weight: Font.DemiBold }
        color: "black"
    }
    // A figure from the server, in its box (whose frame, like the grid's lines, covers a screen pixel).
    component Valeur: Label {
        width: 60
        height: 26
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "black"
        background: Rectangle { border { color: "black"; width: AppStyle.trait } color: "white" }
    }
    // A label that opens its menu.
    component Cliquable: Label {
        signal clicked()
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font { pixelSize: 11; weight: Font.DemiBold }
        color: "black"
        opacity: zone.containsMouse ? 0.7 : 1
        MouseArea {
            id: zone
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }
    // A box of the remarks row: its caption, then what it holds.
    component CaseRemarque: Rectangle {
        id: caseRemarque
        property string titre
        default property alias contenu: zoneContenu.data
        height: 140
        color: "white"
        Label {
            id: legende
            width: parent.width
            topPadding: 4
            text: caseRemarque.titre
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: 10; weight: Font.DemiBold }
            color: "black"
        }
        Item {
            id: zoneContenu
            anchors { top: legende.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        }
    }

    Menu {
        id: menuTableau
        objectName: "menuTableau"
        width: 250
        EntreeMenu { famille: "tableau"; rangMenu: 0; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "tableau"; rangMenu: 1; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "tableau"; rangMenu: 2; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "tableau"; rangMenu: 3; onTriggered: feuille.choisirMenu(famille, rangMenu) }
    }
    Menu {
        id: menuSanction
        objectName: "menuSanction"
        width: 390
        EntreeMenu { famille: "sanction"; rangMenu: 0; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 1; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 2; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 3; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 4; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 5; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "sanction"; rangMenu: 6; onTriggered: feuille.choisirMenu(famille, rangMenu) }
    }
    Menu {
        id: menuMoyAnnuelle
        objectName: "menuMoyAnnuelle"
        width: 300
        EntreeMenu { famille: "moyAnnuelle"; rangMenu: 0; onTriggered: feuille.choisirMenu(famille, rangMenu) }
        EntreeMenu { famille: "moyAnnuelle"; rangMenu: 1; onTriggered: feuille.choisirMenu(famille, rangMenu) }
    }

    // An item of the three menus: its text is the menu's entry at its rank.
    component EntreeMenu: MenuItem {
        property string famille
        property int rangMenu
        text: (famille === "tableau" ? Bulletin.menuTableau : famille === "sanction" ? Bulletin.menuSanction
                                                                            : Bulletin.menuMoyAnnuelle)[rangMenu]
        height: 30
        font.pixelSize: 12
    }
}

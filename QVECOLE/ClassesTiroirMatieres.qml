pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/classes.js" as ClassesJs
import "js/saisie.js" as Saisie
import "js/touches.js" as Touches
import "js/valeurs.js" as Valeurs

// The drawer's MATIERES page: one row per subject of the class's cycle, ticked with its
// coefficient and, for secondary and higher classes, its teacher and whether that teacher is
// the class's main one ("pp"). Every change goes through the page's functions. Tab goes through
// a row's tick, coefficient, teacher and pp in that order, each showing its focus; Space ticks,
// opens the teacher list or switches pp.
ListView {
    id: listeMatieres

    // What the page knows and does: the subjects, the teachers and the drawer's rules.
    required property ClassesZone zone
    // The page, over which the teacher list opens, in its coordinates.
    required property Item dessus
    // The teachers offered to a subject row, one list shared by every row.
    property alias choixEnseignant: choixEnseignant

    // The rows were written for another opening: what was typed in them is dropped.
    signal remplie()

    objectName: "listeMatieres"
    // A row wider than a narrow drawer scrolls sideways with the whole list,
    // rather than in a flickable of its own.
    readonly property bool secondaire: ClassesJs.estSecondaire(listeMatieres.zone.curNiv)
    readonly property int largeurLigne: secondaire ? 740 : 390
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(width, largeurLigne)
    flickableDirection: Flickable.AutoFlickIfNeeded
    model: listeMatieres.zone.modelMatieres
    // Rows leaving the view serve the rows coming into it, rather than being made again; and
    // only the rows in view are kept (each opening of the drawer draws every row it holds
    // afresh, rounded boxes and all).
    reuseItems: true
    cacheBuffer: 0
    // Light items only: a list of sixty subjects shows at once, and a check box
    // and a text field of the Controls per row made it slow to open.
    delegate: ClassesLigneTiroir {
        id: ligneMatiere
        required property int index
        required property var model
        readonly property bool secondaire: listeMatieres.secondaire
        width: ListView.view.contentWidth
        height: 65
        coche: model.check
        // The field shows the model's coefficient again when the tick changes (what was typed
        // in an unticked row is dropped), when the model's coefficient changes, when the list
        // is filled for another class and when the row is taken back for another subject.
        readonly property string coefModele: Valeurs.texte(ligneMatiere.model.coef)
        onCocheChanged: leCoef.text = coefModele
        onCoefModeleChanged: leCoef.text = coefModele
        ListView.onReused: leCoef.text = coefModele
        Connections {
            target: listeMatieres
            function onRemplie() { leCoef.text = ligneMatiere.coefModele }
        }

        Row {
            height: 65
            spacing: 5
            MouseArea {
                id: laCoche
                objectName: "laCoche"
                readonly property bool checked: ligneMatiere.coche
                anchors.verticalCenter: parent.verticalCenter
                width: 35
                height: 35
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                onClicked: listeMatieres.zone.cocherMatiere(ligneMatiere.index, !checked)
                Keys.onPressed: (evenement) => {
                    if (!Touches.estEspace(evenement))
                        return
                    evenement.accepted = true
                    if (!evenement.isAutoRepeat)
                        listeMatieres.zone.cocherMatiere(ligneMatiere.index, !laCoche.checked)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    color: laCoche.checked ? AppStyle.background_ : "white"
                    border.color: laCoche.activeFocus ? "black" : laCoche.pressed ? "black" : "gray"
                    border.width: laCoche.activeFocus ? 2 : 1
                    // The focus: a ring around the box.
                    Rectangle {
                        objectName: "cadreFocus"
                        anchors { fill: parent; margins: -5 }
                        visible: laCoche.activeFocus
                        color: "transparent"
                        radius: 3
                        border { width: 2; color: AppStyle.background_ }
                    }
                    // Laid out only once ticked.
                    Text {
                        anchors.centerIn: parent
                        visible: laCoche.checked
                        text: laCoche.checked ? "\uf00c" : ""
                        textFormat: Text.PlainText
                        color: "white"
                        font { family: listeMatieres.zone.coquille.police.name; pixelSize: 14 }
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: ligneMatiere.secondaire ? 250 : 300
                text: ligneMatiere.model.nom
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font { italic: true; pixelSize: 12; weight: ligneMatiere.coche ? Font.DemiBold : Font.Normal }
                color: ligneMatiere.coche ? AppStyle.background_ : "black"
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 36
                color: "white"
                border.color: leCoef.activeFocus ? AppStyle.background_ : "white"
                TextInput {
                    id: leCoef
                    objectName: "leCoef"
                    anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    activeFocusOnTab: true
                    selectByMouse: true
                    font.pixelSize: 12
                    text: Valeurs.texte(ligneMatiere.model.coef)
                    validator: chiffres
                    onActiveFocusChanged: if (activeFocus) selectAll()
                    onTextEdited: listeMatieres.zone.changerCoef(ligneMatiere.index, text)
                }
            }
            // One light box per row; the list of teachers is one popup shared by
            // every row, built only when opened (a choice list per row made the
            // drawer slow to open with many teachers).
            Rectangle {
                id: l_enseignant
                objectName: "l_enseignant"
                readonly property int currentIndex: listeMatieres.zone.libellesEnseignants.length > 0 ? ligneMatiere.model.index_ : -1
                readonly property string currentText: Valeurs.texte(listeMatieres.zone.libellesEnseignants[currentIndex])
                anchors.verticalCenter: parent.verticalCenter
                visible: ligneMatiere.secondaire
                width: 350
                height: 36
                radius: 2
                color: choixZone.pressed ? "#e0e0e0" : "white"
                border.color: activeFocus ? AppStyle.background_ : "#bdbdbd"
                border.width: activeFocus ? 2 : 1
                activeFocusOnTab: visible
                // Space, Enter or an arrow opens the list; letters typed choose the first
                // teacher whose name begins with them.
                Keys.onPressed: (evenement) => {
                    if (Touches.estEspace(evenement) || Touches.estEntree(evenement)
                            || evenement.key === Qt.Key_Down || evenement.key === Qt.Key_Up) {
                        evenement.accepted = true
                        if (!evenement.isAutoRepeat)
                            choixEnseignant.ouvrirPour(l_enseignant, ligneMatiere.index, leCoef)
                    } else if (/^[^\s\x00-\x1f\x7f]+$/.test(evenement.text)) {
                        evenement.accepted = true
                        choixEnseignant.taper(ligneMatiere.index, leCoef, evenement.text)
                    }
                }
                Text {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 28 }
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    text: l_enseignant.currentText
                    textFormat: Text.PlainText
                }
                Text {
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    font { family: listeMatieres.zone.coquille.police.name; pixelSize: 14 }
                    text: "\uf107"
                }
                MouseArea {
                    id: choixZone
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: choixEnseignant.ouvrirPour(l_enseignant, ligneMatiere.index, leCoef)
                }
            }
            PastilleClavier {
                id: lePP
                objectName: "lePP"
                anchors.verticalCenter: parent.verticalCenter
                visible: ligneMatiere.secondaire
                activeFocusOnTab: visible
                width: 36
                height: 36
                actif: listeMatieres.zone.ppEnseignants[ligneMatiere.model.index_] === true
                onBasculer: listeMatieres.zone.basculerPP(ligneMatiere.index, leCoef.text)
            }
        }
    }

    Connections {
        target: listeMatieres.zone
        // From the top, as a list filled anew would be.
        function onMatieresRemplies() {
            listeMatieres.contentY = listeMatieres.originY
            listeMatieres.remplie()
        }
    }

    Timer {
        id: finMot
        interval: 1000
        onTriggered: choixEnseignant.motTape = ""
    }

    // Digits only, for every row's coefficient (one expression compiled for the whole list).
    RegularExpressionValidator {
        id: chiffres
        regularExpression: /[0-9]*/
    }

    // The teachers offered to a subject row, shared by every row of MATIERES.
    Popup {
        id: choixEnseignant
        objectName: "choixEnseignant"
        property int ligne: -1
        property var champCoef: null
        // The box that opened it, which takes the focus back when it closes.
        property Item boite: null
        // What was typed on a closed teacher box since the last pause.
        property string motTape: ""
        function ouvrirPour(boite, i, coef) {
            ligne = i
            champCoef = coef
            choixEnseignant.boite = boite
            const p = boite.mapToItem(listeMatieres.dessus, 0, boite.height)
            x = p.x
            y = Math.max(0, Math.min(p.y, listeMatieres.dessus.height - height))
            width = boite.width
            open()
        }
        function choisir(i) {
            const coef = champCoef ? champCoef.text : ""
            close()
            if (ligne >= 0)
                listeMatieres.zone.choisirEnseignant(ligne, i, coef)
        }
        // Letters typed on row i's closed box: the first teacher whose name begins with what
        // was typed since the last pause.
        function taper(i, coef, texte) {
            motTape += texte
            finMot.restart()
            const t = Saisie.rangQuiCommence(listeMatieres.zone.libellesEnseignants, motTape)
            if (t >= 0)
                listeMatieres.zone.choisirEnseignant(i, t, coef.text)
        }
        // Over the page, in the page's coordinates, whatever row opened it.
        parent: listeMatieres.dessus
        height: Math.min(implicitContentHeight + topPadding + bottomPadding, 300)
        padding: 1
        // Open, it has the keys: the arrows move, Space or Enter chooses, Escape closes it
        // (the drawer stays for the next Escape), and the focus goes back to the box.
        focus: true
        closePolicy: Popup.CloseOnPressOutside
        onOpened: {
            const vue = choixEnseignant.contentItem
            const t = listeMatieres.zone.modelMatieres.get(choixEnseignant.ligne)
            vue.currentIndex = t ? Math.max(0, t.index_) : 0
            vue.forceActiveFocus()
        }
        onClosed: {
            champCoef = null
            if (choixEnseignant.boite)
                choixEnseignant.boite.forceActiveFocus()
            choixEnseignant.boite = null
        }
        contentItem: ListView {
            objectName: "listeChoixEnseignant"
            implicitHeight: contentHeight
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            Keys.onShortcutOverride: (evenement) => { evenement.accepted = evenement.key === Qt.Key_Escape }
            Keys.onPressed: (evenement) => {
                if (evenement.key === Qt.Key_Escape) {
                    evenement.accepted = true
                    choixEnseignant.close()
                } else if (Touches.estEspace(evenement) || Touches.estEntree(evenement)) {
                    evenement.accepted = true
                    if (!evenement.isAutoRepeat && currentIndex >= 0)
                        choixEnseignant.choisir(currentIndex)
                }
            }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: choixEnseignant.visible ? listeMatieres.zone.modelEnseignants : null
            // Names are shown as typed: markup in a name never renders (nor fetches).
            delegate: ClassesRangChoix {
                required property int index
                required property var model
                width: ListView.view.width
                height: 32
                font.pixelSize: 12
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.NoFocus
                text: Valeurs.texte(model.libelle)
                onClicked: choixEnseignant.choisir(index)
            }
            ScrollBar.vertical: BarreDefilement {}
        }
    }
}

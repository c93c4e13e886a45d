pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/classes.js" as ClassesJs
import "js/valeurs.js" as Valeurs

// The drawer's MATIERES page: one row per subject of the class's cycle, ticked with its
// coefficient and, for secondary and higher classes, its teacher and whether that teacher is
// the class's main one ("pp"). Every change goes through the page's functions.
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
                onClicked: listeMatieres.zone.cocherMatiere(ligneMatiere.index, !checked)
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    color: laCoche.checked ? AppStyle.background_ : "white"
                    border.color: laCoche.pressed ? "black" : "gray"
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
                border.color: "#bdbdbd"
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
            Rectangle {
                id: lePP
                objectName: "lePP"
                readonly property bool actif: listeMatieres.zone.ppEnseignants[ligneMatiere.model.index_] === true
                anchors.verticalCenter: parent.verticalCenter
                visible: ligneMatiere.secondaire
                width: 36
                height: 36
                radius: 18
                color: actif ? "#24aa17" : "white"
                border.color: actif ? "darkgreen" : "gray"
                Text {
                    anchors.centerIn: parent
                    text: "pp"
                    color: lePP.actif ? "white" : "black"
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: listeMatieres.zone.basculerPP(ligneMatiere.index, leCoef.text)
                }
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
        function ouvrirPour(boite, i, coef) {
            ligne = i
            champCoef = coef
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
        // Over the page, in the page's coordinates, whatever row opened it.
        parent: listeMatieres.dessus
        height: Math.min(implicitContentHeight + topPadding + bottomPadding, 300)
        padding: 1
        onClosed: champCoef = null
        contentItem: ListView {
            implicitHeight: contentHeight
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
                text: Valeurs.texte(model.libelle)
                onClicked: choixEnseignant.choisir(index)
            }
            ScrollBar.vertical: BarreDefilement {}
        }
    }
}

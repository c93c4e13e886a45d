import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Qt5Compat.GraphicalEffects
import QVECOLE
import "js/saisie.js" as Saisie
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The older labelled list input (the small-screen timetable's day selector): a caption, an
// editable box over a plain list and an indication line. Its filter asks the backend for the
// elements that begin with the typed text, 600 ms after the last key.
FocusScope {
    id: racine

    property alias label: legende.text
    property color labelcolor: "black"
    property color errcolor: "darkred"
    property alias text: contenu.text
    property alias placeholderText: contenu.placeholderText
    property alias placeholderTextColor: contenu.placeholderTextColor
    property alias horizontalAlignment: contenu.horizontalAlignment
    property alias inputMask: contenu.inputMask
    property alias inputDisplayText: contenu.displayText
    property alias leftPadding: contenu.leftPadding
    property alias topPadding: contenu.topPadding
    property alias bottomPadding: contenu.bottomPadding
    property alias rightPadding: contenu.rightPadding
    property alias pixelSize: boite.font.pixelSize
    property alias family: boite.font.family
    property alias capitalization: boite.font.capitalization
    property alias currentIndex: boite.currentIndex
    readonly property alias currentText: boite.currentText
    readonly property alias currentValue: boite.currentValue
    property alias inputMethodHints: contenu.inputMethodHints
    property alias validator: boite.validator
    property alias textRole: boite.textRole
    property alias valueRole: boite.valueRole
    property alias model: boite.model
    property alias contentItem: boite.contentItem
    property alias background: boite.background
    property alias popup: boite.popup
    property var suggestions: []
    property alias indication: ligneIndication.text
    readonly property alias widthChild: colonne.width
    property bool readOnly: false
    property string style: "classic"
    property string inputType: "textinput"
    property bool addBtn: false
    property bool filtre: Saisie.longueur(suggestions) >= 11
    property bool useTextRoleOnActivate: true
    property bool useValueRoleOnActivate: false
    // The rows of `suggestions` behind the rows shown while a search is shown; empty otherwise.
    property var rangsMontres: []

    signal textEdited(string valeur)
    signal displayTextEdited(string valeur)
    signal activated(string valeur)
    signal curIndexChanged()
    signal curTextChanged()
    signal lostFocus()
    signal keyPressed(var event)

    function toutAfficher() {
        if (Saisie.longueur(suggestions) > Saisie.longueur(boite.model))
            boite.model = suggestions
        rangsMontres = []
    }
    // A pick among the rows a search kept: the whole list comes back with the picked row
    // current, so that `currentIndex` counts rows of the whole list as the screen expects.
    function choisir(index) {
        if (rangsMontres.length > 0) {
            const source = index >= 0 && index < rangsMontres.length ? rangsMontres[index] : -1
            toutAfficher()
            if (source >= 0)
                boite.currentIndex = source
        }
        activated(boite.currentText)
    }
    function find(v) {
        toutAfficher()
        return coquille.serveur.findIndexString(v, suggestions, boite.textRole)
    }
    function indexOfValue(v) {
        return boite.indexOfValue(v)
    }
    function focusFiltre() {
        filtreSaisie.myforceActiveFocus()
    }
    function filtrer(texte) {
        minuteur.stop()
        if (Valeurs.estBlanc(texte)) {
            toutAfficher()
            focusFiltre()
            return
        }
        minuteur.texte = texte
        minuteur.restart()
    }
    function element(i) {
        const m = boite.model
        return i >= 0 && i < Saisie.longueur(m) ? m[i] : undefined
    }

    implicitWidth: 200
    implicitHeight: colonne.height + 3

    Coquille { id: coquille }

    Timer {
        id: minuteur

        property string texte: ""

        interval: 600
        repeat: false
        onTriggered: {
            const gardes = coquille.serveur.findStringArray(texte, racine.suggestions, boite.textRole)
            racine.rangsMontres = Saisie.rangsDansListe(gardes, racine.suggestions, boite.textRole)
            boite.model = gardes
            racine.focusFiltre()
        }
    }

    ColumnLayout {
        id: colonne

        anchors.horizontalCenter: parent.horizontalCenter
        width: racine.width * 0.95
        spacing: 2

        Label {
            id: legende
            objectName: "legende"

            property bool deplie: false

            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            Layout.bottomMargin: -5
            visible: !Valeurs.estBlanc(text)
            text: ""
            maximumLineCount: deplie ? 1000 : 1
            wrapMode: deplie ? Text.Wrap : Text.NoWrap
            elide: deplie ? Text.ElideNone : Text.ElideRight
            font.family: boite.font.family
            font.weight: Font.DemiBold
            font.pixelSize: 13
            color: boite.activeFocus || contenu.activeFocus ? AppStyle.background_ : racine.labelcolor
            leftPadding: boite.activeFocus || contenu.activeFocus ? 1 : 6
            clip: true

            Behavior on leftPadding { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    legende.deplie = true
                    boite.forceActiveFocus()
                }
            }
        }

        ComboBox {
            id: boite

            Layout.fillWidth: true
            // A read-only input picks rows through its popup only, never through the keyboard.
            editable: !racine.readOnly
            focus: true
            font.pixelSize: 12
            font.capitalization: Font.AllUppercase
            model: []

            onCurrentTextChanged: {
                if (racine.useTextRoleOnActivate) {
                    contenu.text = currentText
                } else if (racine.useValueRoleOnActivate) {
                    const e = racine.element(currentIndex)
                    contenu.text = valueRole === "" ? Saisie.texteElement(e, "") : Saisie.texteElement(e, valueRole)
                }
                racine.curTextChanged()
            }
            onCurrentIndexChanged: racine.curIndexChanged()
            onActivated: (index) => racine.choisir(index)

            indicator: Item {
                x: boite.width - width
                anchors.verticalCenter: boite.verticalCenter
                width: Saisie.longueur(racine.suggestions) === 0 ? 0 : 40
                height: boite.height
                clip: true

                Label {
                    anchors.centerIn: parent
                    text: "\uf078"
                    font.family: coquille.police.name
                    font.pixelSize: 14
                    color: "black"
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        racine.toutAfficher()
                        parent.forceActiveFocus()
                        if (boite.popup.opened)
                            boite.popup.close()
                        else
                            boite.popup.open()
                    }
                }
            }

            contentItem: contenu
            popup: listePopup

            TextField {
                id: contenu

                readonly property var marges: Saisie.margesContenu(placeholderText !== "", activeFocus || text !== "")

                anchors.bottom: boite.bottom
                anchors.bottomMargin: -3
                inputMethodHints: Qt.ImhNoPredictiveText
                font: boite.font
                leftPadding: 6
                rightPadding: 6
                topPadding: marges.haut
                bottomPadding: marges.bas
                placeholderTextColor: Qt.darker("gray", 1.1)
                // Typing goes to the field whenever the input has the focus.
                focus: true
                enabled: !racine.readOnly
                readOnly: racine.readOnly
                activeFocusOnPress: !racine.readOnly
                selectByMouse: !racine.readOnly
                color: racine.readOnly ? "#313131" : "#000000"
                validator: boite.validator
                background: Item {
                    implicitHeight: 25
                    implicitWidth: boite.width - (Saisie.longueur(racine.suggestions) > 0
                                                  ? boite.indicator.width + boite.spacing : 0)
                }

                onTextEdited: {
                    const t = Saisie.uneLigne(text)
                    if (t !== text)
                        text = t
                    racine.textEdited(text)
                }
                onDisplayTextChanged: racine.displayTextEdited(displayText)
                onEditingFinished: racine.lostFocus()
                Keys.onReleased: (event) => racine.keyPressed(event)
            }

            delegate: ItemDelegate {
                id: ligne

                required property int index
                required property var modelData
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                readonly property ComboBox boite_: boite
                readonly property TextField contenu_: contenu
                // qmllint enable unqualified

                width: ligne.boite_.width
                height: 40
                highlighted: ligne.boite_.highlightedIndex === ligne.index
                contentItem: Label {
                    readonly property string brut_: Saisie.texteElement(ligne.modelData, ligne.boite_.textRole)
                    // Rich text reduced to formatting: a row never fetches, embeds or runs anything.
                    text: TexteRiche.affiche(brut_)
                    textFormat: TexteRiche.estRiche(brut_) ? Text.RichText : Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    padding: 0
                    font.family: ligne.boite_.font.family
                    font.pixelSize: ligne.boite_.font.pixelSize
                    font.weight: ligne.highlighted ? Font.DemiBold : Font.Normal
                }
                onClicked: ligne.contenu_.text = Saisie.texteElement(ligne.modelData, ligne.boite_.textRole)
            }

            Popup {
                id: listePopup

                y: boite.height - 5
                width: boite.width
                height: Math.min(colonnePopup.implicitHeight + 2, 400)
                padding: 1
                margins: 50
                dim: false

                onClosed: filtreSaisie.text = ""

                background: Rectangle {
                    color: "white"
                    border.color: "lightgray"
                    radius: 2
                }

                Column {
                    id: colonnePopup

                    width: boite.width - 2

                    // The filter row stands above the rows.
                    Rectangle {
                        width: parent.width
                        height: racine.filtre ? 40 : 0
                        color: "blue"
                        clip: true

                        STextInput {
                            id: filtreSaisie
                            objectName: "filtre"

                            readonly property var margesFiltre: Saisie.margesFiltre(height, placeholderText !== "",
                                                                                    input.activeFocus || text !== "")

                            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                            width: parent.width - (racine.addBtn ? 40 : 0)
                            font.family: boite.font.family
                            font.pixelSize: boite.font.pixelSize
                            font.capitalization: Font.AllUppercase
                            placeholderText: "filtre"
                            selectByMouse: true
                            topPadding: margesFiltre.haut
                            bottomPadding: margesFiltre.bas
                            background: Item { implicitHeight: 30 }

                            onTextEdited: racine.filtrer(text)
                        }
                        RoundButton {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            visible: racine.addBtn
                            text: "+"
                            onClicked: contenu.text = filtreSaisie.text
                        }
                    }

                    ListView {
                        id: listeChoix
                        objectName: "liste"

                        width: parent.width
                        height: Math.min(contentHeight, 400 - 2 - (racine.filtre ? 40 : 0))
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: listePopup.visible ? boite.delegateModel : null
                        currentIndex: boite.highlightedIndex

                        ScrollBar.vertical: BarreDefilement {}
                    }
                }
            }

            background: Item {
                implicitHeight: 40

                RectangularGlow {
                    anchors.fill: parent
                    visible: racine.style === "classic"
                    glowRadius: 0.2
                    spread: 0
                    cornerRadius: 2
                    color: "#9f9f9f"
                }
                Rectangle {
                    anchors.fill: parent
                    visible: racine.style === "classic"
                    radius: 2
                    border.color: boite.activeFocus || contenu.activeFocus ? AppStyle.background_ : "#9f9f9f"
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 5 }
                    visible: racine.style !== "classic"
                    height: boite.activeFocus || contenu.activeFocus ? 2 : 1
                    color: boite.activeFocus || contenu.activeFocus ? AppStyle.background_ : "#9f9f9f"
                }
            }
        }

        Label {
            id: ligneIndication
            objectName: "indication"
            textFormat: Text.PlainText

            Layout.fillWidth: true
            Layout.preferredHeight: Valeurs.estBlanc(text) ? 0 : implicitHeight
            Layout.topMargin: -5
            color: racine.errcolor
            leftPadding: 3
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: text === "" ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
        }
    }
}

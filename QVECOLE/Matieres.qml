pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/matieres.js" as MatieresJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The subject catalogue of the current establishment and school year, by cycle: a filter on
// the names, a form to create or edit a subject, its removal after a question, and the print
// of the whole list. The hub calls replyLstMatiere(ui_index.lstMatieres(load), load) once
// the page is made.
Rectangle {
    id: rootClasses

    property string pagename: "PAGE-MATIERES"
    property alias modelEtablissements: modelEtablissements
    property alias lstMatieres: lstMatieres
    property alias flick: flick
    property alias fieldMatiere: fieldMatiere
    property alias fieldAbrt: fieldAbrt
    property alias fieldCoef: fieldCoef
    property alias fieldCycle: fieldCycle
    property alias fieldGroupe: fieldGroupe
    property alias fieldNumO: fieldNumO
    property alias filtreMatiere: filtreMatiere
    property alias idMatiere: idMatiere
    property alias viewMatieres: viewMatieres
    property alias btnSuppr: btnSuppr
    property alias btnEnregistrer: btnEnregistrer
    property alias confirmer_suppr_matiere: confirmer_suppr_matiere
    property color fond: SessionCourante.bgcolorSecondaire

    function contexte() {
        return { "defaultEts": SessionCourante.defaultEts, "anneeScolaire": SessionCourante.contexte().A,
                 "storedb": SessionCourante.storedb }
    }

    function lignes(modele) {
        const l = []
        for (let i = 0; i < modele.count; ++i)
            l.push(modele.get(i))
        return l
    }

    // The sections as the list holds them, each with its subjects.
    function sections() {
        return lignes(lstMatieres).map(s => ({ "cycle": s.cycle, "lstmatieres": JSON.parse(s.lstmatieres) }))
    }

    function ajouterSection(s) {
        lstMatieres.append({ "cycle": s.cycle, "lstmatieres": JSON.stringify(s.lstmatieres) })
    }

    // Fills the list from the reply the frame's lstMatieres(load) returned. Reloads share one
    // key: a reply to a replaced request is dropped.
    function replyLstMatiere(reply, load) {
        lstMatieres.clear()
        if (load === true)
            modelEtablissements.clear()
        echange.lire(reply, {
            "endpoint": "lstMatieres", "cle": "lstMatieres",
            "quandSucces": (enveloppe) => {
                if (load === true)
                    modelEtablissements.clear()
                for (const s of MatieresJs.sections(enveloppe, load === true))
                    ajouterSection(s)
                fieldCycle.suggestions = MatieresJs.cycles(enveloppe)
            }
        })
    }

    function recharger() {
        replyLstMatiere(SessionCourante.lstMatieres(false), false)
    }

    function premierChoix(champ) {
        return champ.input ? Valeurs.texte(champ.input.textAt(0)) : ""
    }

    // Empties the form for a new subject; the list and its current cells stay.
    function clear() {
        fieldMatiere.text = ""
        fieldAbrt.text = ""
        fieldCoef.text = ""
        idMatiere.text = "MTR" + coquille.serveur.genererID()
        idMatiere.index = -1
        idMatiere.cycle = ""
        idMatiere.stocke = false
        fieldCycle.text = premierChoix(fieldCycle)
        fieldGroupe.text = premierChoix(fieldGroupe)
        fieldNumO.text = "0"
        modelEtablissements.clear()
    }

    // Loads a subject into the form.
    function currentItem(item) {
        const m = MatieresJs.matiere(item)
        clear()
        fieldMatiere.text = m.matiere
        fieldAbrt.text = m.abrt
        fieldCoef.text = m.coef
        fieldGroupe.text = m.groupe
        fieldNumO.text = m.ordre
        fieldCycle.text = m.cycle
        idMatiere.text = m.idMatiere_
        idMatiere.index = m.index
        idMatiere.cycle = m.cycle
        // Only a stored subject can be removed: the template and a new one are not.
        idMatiere.stocke = m.idMatiere_ !== ""
        for (const e of m.ecoles)
            modelEtablissements.append(e)
    }

    function nouveau() {
        const t = MatieresJs.modele()
        lstMatieres.insert(0, { "cycle": t.cycle, "lstmatieres": JSON.stringify(t.lstmatieres) })
    }

    function enregistrer() {
        const verdict = MatieresJs.verifier({ "matiere": fieldMatiere.text, "abrt": fieldAbrt.text,
                                            "coef": fieldCoef.text })
        if (verdict.matiere !== null)
            fieldMatiere.indication = verdict.matiere
        if (verdict.abrt !== null)
            fieldAbrt.indication = verdict.abrt
        if (verdict.coef !== null)
            fieldCoef.indication = verdict.coef
        if (!verdict.ok)
            return
        echange.envoyer({
            "endpoint": "enrMatiere", "bouton": btnEnregistrer, "info": true,
            "champs": MatieresJs.champsEnregistrement({
                "idMatiere": idMatiere.text, "matiere": fieldMatiere.text, "abrt": fieldAbrt.text,
                "coef": fieldCoef.text, "groupe": fieldGroupe.currentText, "numOrdre": fieldNumO.text,
                "ecoles": lignes(modelEtablissements), "index": idMatiere.index, "cycle": idMatiere.cycle
            }, contexte()),
            "quandSucces": () => {
                rootClasses.clear()
                rootClasses.recharger()
            },
            // The list shows whether the subject is there; the form keeps what was typed.
            "recharger": () => rootClasses.recharger()
        })
    }

    // Asks first; the subject and its establishments are the ones in the form when asked.
    function supprimer() {
        if (!idMatiere.stocke)
            return
        const capture = { "idMatiere": idMatiere.text,
                          "ecoles": MatieresJs.ecolesSuppression(lignes(modelEtablissements)) }
        confirmer_suppr_matiere.demander((c) => {
            differeSuppression.capture = c
            differeSuppression.restart()
        }, capture)
    }

    function envoyerSuppression(capture) {
        echange.envoyer({
            "endpoint": "rmvMatiere", "bouton": btnSuppr, "info": true, "attente": false,
            "champs": MatieresJs.champsSuppression(capture, contexte()),
            "quandSucces": () => {
                rootClasses.clear()
                rootClasses.recharger()
            },
            "recharger": () => rootClasses.recharger()
        })
    }

    // Consecutive sections of one cycle share their header.
    function enTete(index, cycle) {
        const avant = index > 0 && index <= lstMatieres.count ? lstMatieres.get(index - 1) : null
        return !avant || avant.cycle !== cycle
    }

    function imprimer() {
        Impression.envoyer(SessionCourante, MatieresJs.page(Impression.ecoleCourante(SessionCourante), sections()),
                           MatieresJs.parametres(SessionCourante.defaultEtsLogo))
    }

    color: Qt.rgba(fond.r, fond.g, fond.b, SessionCourante.flouBG)

    Coquille { id: coquille }
    Echangeur { id: echange }
    ListModel { id: lstMatieres }

    // "Enregistrer" and the removal act once the event loop has run: a field being edited
    // finishes its editing first.
    Timer {
        id: differeEnregistrer

        interval: 0
        onTriggered: rootClasses.enregistrer()
    }
    Timer {
        id: differeSuppression

        property var capture: null

        interval: 0
        onTriggered: rootClasses.envoyerSuppression(capture)
    }
    ListModel { id: modelEtablissements }

    RegularExpressionValidator { id: valAbrt; regularExpression: /[0-9A-Za-z]{0,4}/ }
    RegularExpressionValidator { id: valCoef; regularExpression: /[0-9]*\.?[0-9]*/ }
    RegularExpressionValidator { id: valOrdre; regularExpression: /[0-9]+/ }

    // The subject under edit.
    Text {
        id: idMatiere

        property int index: -1
        property string cycle: ""
        // Whether it is a subject the server holds (loaded from the list with its id).
        property bool stocke: false

        visible: false
        text: "MTR" + coquille.serveur.genererID()
        textFormat: Text.PlainText
    }

    Confirmation {
        id: confirmer_suppr_matiere

        objectName: "confirmer_suppr_matiere"
        text: MatieresJs.question
    }

    MyScrollView {
        id: flick

        anchors.fill: parent

        ColumnLayout {
            width: flick.availableWidth
            spacing: 10

            GridLayout {
                id: formulaire

                Layout.topMargin: 10
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                columns: flick.width >= 700 ? 2 : 1
                columnSpacing: 20
                rowSpacing: 10

                ColumnLayout {
                    Layout.preferredWidth: 250
                    Layout.maximumWidth: 250
                    Layout.alignment: Qt.AlignTop

                    MyField_v2 {
                        id: filtreMatiere

                        objectName: "filtreMatiere"
                        Layout.fillWidth: true
                        resultset: set({ "label": "FILTRE MATIERE", "type": "textinput2", "height": 36 })
                    }
                    RowLayout {
                        spacing: 8

                        MyBtn_2 {
                            objectName: "btnNouveau"
                            ico: "\uf067"
                            text: "Nouveau"
                            onClicked: rootClasses.nouveau()
                        }
                        MyBtn_2 {
                            objectName: "btnImprimer"
                            visible: lstMatieres.count > 0
                            onClicked: rootClasses.imprimer()
                        }
                    }
                }

                GridLayout {
                    columns: 3
                    columnSpacing: 10
                    rowSpacing: 4
                    Layout.alignment: Qt.AlignTop

                    MyField_v2 {
                        id: fieldMatiere

                        objectName: "fieldMatiere"
                        Layout.preferredWidth: 280
                        Layout.maximumWidth: 280
                        resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                    }
                    RowLayout {
                        Layout.preferredWidth: 250
                        Layout.maximumWidth: 250
                        Layout.alignment: Qt.AlignTop
                        spacing: 4

                        MyField_v2 {
                            id: fieldAbrt

                            objectName: "fieldAbrt"
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            resultset: set({ "label": "ABRT.", "type": "textinput2", "height": 36 })
                            onInputready: input.validator = valAbrt
                        }
                        MyField_v2 {
                            id: fieldCoef

                            objectName: "fieldCoef"
                            Layout.preferredWidth: 86
                            Layout.maximumWidth: 86
                            resultset: set({ "label": "COEF.", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.validator = valCoef
                                input.inputMethodHints = Qt.ImhFormattedNumbersOnly
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.rowSpan: 2
                        Layout.preferredWidth: 90
                        Layout.alignment: Qt.AlignTop
                        spacing: 4

                        MyBtn {
                            id: btnEnregistrer

                            objectName: "btnEnregistrer"
                            text: "Enregistrer"
                            Layout.preferredWidth: 90
                            Layout.fillWidth: false
                            Layout.topMargin: 4
                            onClicked: differeEnregistrer.restart()
                        }
                        MyBtn {
                            objectName: "btnVider"
                            text: "Vider"
                            bgcolor: "#c8c8c8"
                            colorClic: "#8092a4"
                            Layout.preferredWidth: 90
                            Layout.fillWidth: false
                            Layout.topMargin: 4
                            onClicked: rootClasses.clear()
                        }
                        MyBtn {
                            id: btnSuppr

                            objectName: "btnSuppr"
                            text: "Supprimer"
                            bgcolor: "#ff7474"
                            colorClic: "#b04d4d"
                            visible: idMatiere.stocke
                            Layout.preferredWidth: 90
                            Layout.fillWidth: false
                            Layout.topMargin: 4
                            onClicked: rootClasses.supprimer()
                        }
                    }
                    MyField_v2 {
                        id: fieldCycle

                        objectName: "fieldCycle"
                        Layout.preferredWidth: 280
                        Layout.maximumWidth: 280
                        resultset: set({ "label": "CYCLE", "type": "textinput2", "height": 36 })
                        onInputready: {
                            const choix = input
                            choix.editable = false
                            choix.textRole = "niveau"
                            choix.valueRole = "niveau"
                            if (suggestions && suggestions.length > 0)
                                choix.suggestions = suggestions
                            // The cycle sent is the one the user picks, not the one shown.
                            choix.activated.connect((i) => { idMatiere.cycle = Valeurs.texte(choix.textAt(i)) })
                        }
                    }
                    RowLayout {
                        Layout.preferredWidth: 250
                        Layout.maximumWidth: 250
                        Layout.alignment: Qt.AlignTop
                        spacing: 4

                        MyField_v2 {
                            id: fieldGroupe

                            objectName: "fieldGroupe"
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            resultset: set({ "label": "GROUPE", "type": "textinput2", "height": 36,
                                             "suggestions": MatieresJs.groupes })
                            onInputready: input.editable = false
                        }
                        MyField_v2 {
                            id: fieldNumO

                            objectName: "fieldNumO"
                            Layout.preferredWidth: 86
                            Layout.maximumWidth: 86
                            text: "0"
                            resultset: set({ "label": "N° ORDRE", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.validator = valOrdre
                                input.inputMethodHints = Qt.ImhDigitsOnly
                            }
                        }
                    }
                }
            }

            ListView {
                id: viewMatieres

                objectName: "viewMatieres"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                Layout.bottomMargin: 10
                interactive: false
                currentIndex: -1
                model: lstMatieres

                delegate: Column {
                    id: sectionVue

                    required property int index
                    required property string cycle
                    required property string lstmatieres
                    readonly property alias gridView: gridView

                    width: viewMatieres.width

                    Rectangle {
                        visible: rootClasses.enTete(sectionVue.index, sectionVue.cycle)
                        width: parent.width
                        height: visible ? 20 : 0
                        color: "transparent"

                        Label {
                            anchors.centerIn: parent
                            text: sectionVue.cycle
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                        }
                    }

                    GridView {
                        id: gridView

                        // The section's own copy of its subjects, and its current cell.
                        property var modelMatieres: JSON.parse(sectionVue.lstmatieres)
                        property int courant: -1

                        objectName: "gridView" + sectionVue.index
                        width: parent.width
                        height: contentHeight
                        interactive: false
                        cellWidth: 300
                        cellHeight: 50
                        model: modelMatieres

                        Component.onCompleted: {
                            if (MatieresJs.atterrit(sectionVue.index, modelMatieres))
                                courant = 0
                        }
                        onCourantChanged: {
                            if (courant >= 0 && courant < modelMatieres.length)
                                rootClasses.currentItem(modelMatieres[courant])
                        }

                        delegate: Item {
                            id: celluleMatiere

                            required property int index
                            required property var modelData

                            objectName: "matiere_" + Valeurs.texte(modelData.matiere)
                            width: 300
                            height: 50
                            visible: coquille.serveur.containsflt(filtreMatiere.text, Valeurs.texte(modelData.matiere))

                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width * 0.99
                                height: parent.height * 0.98
                                color: gridView.courant === celluleMatiere.index ? "#ffd3b2" : "lightgray"
                                opacity: zoneMatiere.containsMouse ? 0.8 : 1

                                Rectangle {
                                    id: badge

                                    width: height
                                    height: parent.height
                                    color: "#3d454c"

                                    Label {
                                        anchors.centerIn: parent
                                        text: Valeurs.texte(celluleMatiere.modelData.ordre)
                                        textFormat: Text.PlainText
                                        font.pixelSize: 11
                                        color: "lightgray"
                                    }
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: 3
                                        color: Array.isArray(celluleMatiere.modelData.ecoles)
                                               && celluleMatiere.modelData.ecoles.length > 0 ? "#24aa17" : "transparent"
                                    }
                                }
                                Label {
                                    anchors { left: badge.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: 4 }
                                    text: Valeurs.texte(celluleMatiere.modelData.matiere)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    // The tile holds two lines; the drawer opened from it shows the whole name.
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                            MouseArea {
                                id: zoneMatiere

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    gridView.courant = celluleMatiere.index
                                    viewMatieres.currentIndex = sectionVue.index
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

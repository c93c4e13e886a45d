// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs

// Tab "Type de compte" of the accounts page: the account types and the grid of the rights of
// the type chosen, saved together. Rights are only what the server keeps.
MyScrollView {
    id: vueTypes

    // The accounts page: its exchange, the form's type list and the drawer's type field.
    required property var cadre
    // The type chosen in the list, -1 while none is.
    property int typeSelectionne: -1
    readonly property bool deuxColonnes: vueTypes.availableWidth > 770

    property alias modelTypes: modelTypes
    property alias modelDroits: modelDroits
    property alias listeTypes: listeTypes
    property alias grilleDroits: grilleDroits
    property alias btnEnregistrer: btnEnregistrer

    function cfgUsers() {
        cadre.echange.envoyer({
            "endpoint": "cfgUsers", "champs": Utilisateurs.champsCfgUsers(ui_index),
            "quandSucces": (enveloppe) => chargerTypes(enveloppe.message)
        })
    }

    function chargerTypes(message) {
        const types = Array.isArray(message) ? message : []
        cadre.modeltypeCpt = Utilisateurs.modeleTypes(types)
        typeSelectionne = -1
        remplirDroits(Utilisateurs.grilleVide(Utilisateurs.nombreLignesGrille(types)))
        modelTypes.clear()
        for (const t of Utilisateurs.lignesTypes(types))
            modelTypes.append(t)
        cadre.champType.appliquerTypes()
    }

    function remplirDroits(lignes) {
        modelDroits.clear()
        for (const l of lignes)
            modelDroits.append(l)
    }

    function typeEn(i) {
        return i >= 0 && i < modelTypes.count ? ({ "type": modelTypes.get(i).type, "key": modelTypes.get(i).key,
                                                   "privilleges": modelTypes.get(i).privilleges }) : null
    }

    function typesCharges() {
        const types = []
        for (let i = 0; i < modelTypes.count; ++i)
            types.push(typeEn(i))
        return types
    }

    function selectionnerType(i) {
        const type = typeEn(i)
        if (type === null)
            return
        typeSelectionne = i
        const affiches = []
        for (let r = 0; r < modelDroits.count; ++r)
            affiches.push(modelDroits.get(r).choix)
        const resultat = Utilisateurs.selection(type, modelDroits.count, affiches)
        remplirDroits(resultat.lignes)
        modelTypes.setProperty(i, "privilleges", resultat.type.privilleges)
    }

    // A choice of grid row `r` made by the user.
    function changerDroit(r, choix) {
        if (typeSelectionne < 0 || r < 0 || r >= modelDroits.count)
            return
        const ecrit = Utilisateurs.avecChoix(typeEn(typeSelectionne), r, choix)
        if (ecrit === null)
            return
        modelDroits.setProperty(r, "choix", choix)
        modelTypes.setProperty(typeSelectionne, "privilleges", ecrit.privilleges)
    }

    function enrTypeCompte() {
        enregistrerTypes.restart()
    }

    function envoyerTypes() {
        cadre.echange.envoyer({
            "endpoint": "enrTypeCompte", "champs": Utilisateurs.champsEnrTypeCompte(typesCharges(), ui_index),
            "bouton": btnEnregistrer, "info": true
        })
    }

    contentHeight: cadreTypes.height + 20

    Timer {
        id: enregistrerTypes
        interval: 0
        onTriggered: vueTypes.envoyerTypes()
    }

    ListModel { id: modelTypes }
    ListModel { id: modelDroits }

    Item {
        id: cadreTypes

        x: Math.max(0, (vueTypes.availableWidth - width) / 2)
        y: 10
        width: grilleTypes.width + 20
        height: grilleTypes.height + 20

        // Only the background is see-through, not what stands on it.
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: ui_index.bgcolorSecondaire
            opacity: 0.8
        }

        GridLayout {
            id: grilleTypes

            x: 10
            y: 10
            width: vueTypes.deuxColonnes ? 770 : vueTypes.availableWidth * 0.98 - 20
            columns: vueTypes.deuxColonnes ? 2 : 1
            columnSpacing: 0
            rowSpacing: 10

            ListView {
                id: listeTypes
                objectName: "listeTypes"

                Layout.preferredWidth: 400
                Layout.maximumWidth: grilleTypes.width
                Layout.preferredHeight: contentHeight
                Layout.alignment: Qt.AlignTop
                interactive: false
                model: modelTypes
                delegate: Item {
                    id: entreeType

                    required property int index
                    required property string type
                    readonly property bool choisi: index === vueTypes.typeSelectionne

                    width: ListView.view.width
                    height: contenuType.implicitHeight + 10
                    opacity: survolType.hovered ? 0.8 : 1

                    Column {
                        id: contenuType
                        y: 5
                        width: parent.width

                        Text {
                            width: parent.width
                            text: entreeType.type
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: entreeType.choisi ? "#e4a500" : "darkblue"
                            font { bold: true; pixelSize: 13 }
                        }
                        Text {
                            width: parent.width
                            topPadding: -5
                            text: "Droit de <b>LECTURE & ECRITURE</b> (enregistrer, modifier et supprimer) <i> pour <b>toutes les informations.</i></b>"
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                        }
                    }
                    HoverHandler {
                        id: survolType
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: vueTypes.selectionnerType(entreeType.index)
                    }
                }
            }

            Item {
                Layout.preferredWidth: 370
                Layout.maximumWidth: grilleTypes.width
                Layout.preferredHeight: vueTypes.deuxColonnes ? 400 : grilleDroits.height
                Layout.alignment: Qt.AlignTop

                Grid {
                    id: grilleDroits
                    objectName: "grilleDroits"

                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: vueTypes.availableWidth >= 400 ? 2 : 1
                    // A label's line and its 30-px box are a little taller than a cell.
                    rowSpacing: 4
                    // No input, mouse or keyboard, while no type is selected.
                    enabled: vueTypes.typeSelectionne >= 0

                    Repeater {
                        model: modelDroits
                        delegate: Item {
                            id: celluleDroit

                            required property int index
                            required property string label
                            required property string choix
                            required property bool actif

                            objectName: "droit" + index
                            width: 180
                            height: 43
                            enabled: actif

                            Text {
                                id: labelDroit
                                width: choixDroit.width
                                text: celluleDroit.label
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                            }
                            ComboBox {
                                id: choixDroit
                                objectName: "choixDroit"
                                y: labelDroit.height + 2
                                width: celluleDroit.width
                                height: 30
                                model: Utilisateurs.choixDroits
                                currentIndex: Utilisateurs.choixDroits.indexOf(celluleDroit.choix)
                                font.pixelSize: 12
                                background: Rectangle {
                                    implicitHeight: 30
                                    height: 30
                                    radius: 0
                                    color: choixDroit.enabled ? "white" : "#f4f4f4"
                                    border.color: "#bdbdbd"
                                }
                                onActivated: (i) => vueTypes.changerDroit(celluleDroit.index,
                                                                                  Utilisateurs.choixDroits[i])
                            }
                        }
                    }
                }
            }

            Item {
                Layout.columnSpan: grilleTypes.columns
                Layout.fillWidth: true
                Layout.preferredHeight: 50

                MyBtn {
                    id: btnEnregistrer
                    objectName: "btnEnregistrer"
                    anchors.centerIn: parent
                    width: 150
                    text: "Enregistrer"
                    onClicked: vueTypes.enrTypeCompte()
                }
            }
        }
    }
}

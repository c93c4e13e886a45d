import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/classes.js" as ClassesJs

// The classes table: the column captions, the entry row where a class is typed before
// "Ajouter", then one row per class (ClassesLigne.qml), grouped by establishment. The entry
// row's values go to the page's area object, which says by its signals what the row shows.
MyScrollView {
    id: defilement

    // What the page knows and does.
    required property ClassesZone zone

    property alias tableClasses: tableClasses
    property alias h_niveau: h_niveau
    property alias h_numero: h_numero
    property alias h_cycle: h_cycle
    property alias h_capacite: h_capacite
    property alias btnEcole: btnEcole
    property alias btnMatieres: btnMatieres
    property alias btnEnseignant: btnEnseignant
    property alias btnAjouter: btnAjouter

    contentWidth: Math.max(1120, availableWidth)
    contentHeight: availableHeight

    Column {
        width: defilement.contentWidth
        height: defilement.availableHeight

        Rectangle {
            id: blocEntete

            width: parent.width
            height: 82
            color: SessionCourante.bgcolorSecondaire
            z: 2

            // The model strips of the rows' actions, out of sight: the rows show their pictures.
            Item {
                x: -10000
                clip: true

                ClassesActionsModele {
                    id: modeleActionsSecondaires
                    objectName: "modeleActionsSecondaires"
                }
                ClassesActionsModele {
                    id: modeleActionsPrimaires
                    objectName: "modeleActionsPrimaires"
                    actions { cyclePrimaire: true; primaire: true }
                }
            }

            Column {
                Row {
                    spacing: 1
                    Repeater {
                        model: ClassesJs.entetes(tableClasses.arrayWidth)
                        Label {
                            required property var modelData
                            width: modelData.largeur
                            height: 40
                            text: modelData.texte
                            textFormat: Text.PlainText
                            color: "white"
                            font { pixelSize: 11; weight: Font.DemiBold }
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            background: Rectangle { color: "#23a8f2" }
                        }
                    }
                }

                // The entry row.
                Row {
                    height: 40

                    ClassesBoite {
                        id: h_niveau
                        objectName: "h_niveau"
                        width: tableClasses.arrayWidth[0]
                        model: tableClasses.choixNiv
                        textRole: "niveau"
                    }
                    ClassesChamp {
                        id: h_numero
                        objectName: "h_numero"
                        width: tableClasses.arrayWidth[1]
                    }
                    ClassesBoite {
                        id: h_cycle
                        objectName: "h_cycle"
                        width: tableClasses.arrayWidth[2]
                        model: ClassesJs.cycles
                    }
                    ClassesChamp {
                        id: h_capacite
                        objectName: "h_capacite"
                        width: tableClasses.arrayWidth[3]
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    }
                    Item {
                        width: tableClasses.arrayWidth[4]
                        height: 40

                        Row {
                            anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
                            spacing: 5

                            readonly property bool remplie: ClassesJs.entreeRemplie(h_niveau.currentText, h_numero.text,
                                                                                  h_cycle.currentText, h_capacite.text)
                            readonly property bool primaire: ClassesJs.estPrimaire(h_cycle.currentText)

                            MyBtn_2 {
                                id: btnEcole
                                objectName: "btnEcole"
                                ico: "\uf549"
                                text: "Ecole"
                                color: "#cfffca"
                                enabled: parent.remplie
                                opacity: enabled ? 1 : 0.5
                                onClicked: defilement.zone.ouvrirEcoles()
                            }
                            MyBtn_2 {
                                id: btnMatieres
                                objectName: "btnMatieres"
                                ico: parent.primaire ? "\uf02d" : "\uf085"
                                text: parent.primaire ? "Matières" : "  Matières | Enseignants"
                                color: "#95fff9"
                                enabled: parent.remplie
                                opacity: enabled ? 1 : 0.5
                                onClicked: defilement.zone.ouvrirMatieresEntree()
                            }
                            MyBtn_2 {
                                id: btnEnseignant
                                objectName: "btnEnseignant"
                                ico: "\ue53d"
                                text: "Enseignant"
                                color: "#eebf2d"
                                visible: parent.primaire
                                enabled: parent.remplie
                                opacity: enabled ? 1 : 0.5
                                onClicked: defilement.zone.ouvrirEnseignantsEntree()
                            }
                            MyBtn_2 {
                                id: btnAjouter
                                objectName: "btnAjouter"
                                ico: "\uf067"
                                text: "Ajouter"
                                color: "#b7e1ff"
                                enabled: parent.remplie && !tableClasses.ajoutDemande && !defilement.zone.echange.occupe("ajout")
                                opacity: enabled ? 1 : 0.5
                                onClicked: defilement.zone.demanderAjout()
                            }
                        }
                    }
                }

                Rectangle {
                    width: blocEntete.width
                    height: 2
                    color: "#0790dc"
                }
            }
        }

        ClassesVue {
            id: tableClasses
            objectName: "tableClasses"

            width: parent.width
            height: parent.height - blocEntete.height
            model: defilement.zone.modelClasses
            arrayWidth: [160, 160, 160, 160, Math.max(480, width - 640)]
            header: null
            footer: null
            striped: false
            linescolor: SessionCourante.bgcolorSecondaire
            flickableDirection: Flickable.VerticalFlick
            section.property: "nomEtablissement"

            // The table makes its rows outside this document's context: they take its ids by name.
            delegate: ClassesLigne {
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                zone: defilement.zone
                table: tableClasses
                boiteNiveau: h_niveau
                champNumero: h_numero
                boiteCycle: h_cycle
                champCapacite: h_capacite
                actionsPrimaires: modeleActionsPrimaires
                actionsSecondaires: modeleActionsSecondaires
                // qmllint enable unqualified
            }
        }
    }

    // What the page's rules read of the entry row.
    Binding { target: defilement.zone; property: "niveauEntree"; value: h_niveau.currentText }
    Binding { target: defilement.zone; property: "numeroEntree"; value: h_numero.text }
    Binding { target: defilement.zone; property: "cycleEntree"; value: h_cycle.currentText }
    Binding { target: defilement.zone; property: "capaciteEntree"; value: h_capacite.text }
    Connections {
        target: defilement.zone
        function onEntreeVerifiee(niveau, numero, cycle) {
            h_niveau.ok = niveau
            h_numero.ok = numero
            h_cycle.ok = cycle
        }
        function onEntreeAVider() {
            h_niveau.currentIndex = 0
            h_cycle.currentIndex = 0
            h_numero.text = ""
            h_capacite.text = ""
            h_niveau.ok = true
            h_numero.ok = true
            h_cycle.ok = true
        }
    }
}

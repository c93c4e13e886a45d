import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/appEducateur.js" as AppEducateurJs
import "js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs
import "js/valeurs.js" as Valeurs

// The educator area's timetable tab: the chosen class's week, its slot form and the bar that
// saves, deletes, empties and prints the week.
Item {
    id: ongletEmploi

    // The educator area: its exchange, the chosen class, its class list and the question it
    // asks over the whole area.
    required property AppEducateurZone zone
    property real maxWidthLineEdit: 380
    property int duree: 500

    // The class whose week the grid shows, set when its reply is shown and cleared when a load
    // starts or fails: the week is saved or deleted under that class only, never under a class
    // chosen since.
    property string classeSemaine: ""
    readonly property bool semaineChargee: classeSemaine !== ""
    // The class's teachers offered by the slot form's hidden teacher choice.
    property var enseignantsFormulaire: []
    // The slot form's subjects as last received: a reply may come before the list is made.
    property var matieresFormulaire: EmploiDuTempsJs.listeMatieres([])

    property alias gridProgramme: gridProgramme
    property alias fieldHoraire: fieldHoraire
    property alias fieldMatieres: fieldMatieres
    property alias fieldSalle: fieldSalle

    // The class's week; the grid is emptied first, so it never shows one week while another is
    // asked for. A teacher's week is asked under the same name: the later of the two wins.
    function chargerSemaine(vParams) {
        gridProgramme.clearEDT()
        ongletEmploi.classeSemaine = ""
        const zone = ongletEmploi.zone
        zone.echange.envoyer({
            "endpoint": "appEducateurEDT", "action": "appEducateurEDT", "cle": "edtClasse",
            "champs": EmploiDuTempsJs.champsEDT(vParams, zone.contexte()), "capture": Valeurs.texte(vParams),
            "quandSucces": (enveloppe, id) => {
                zone.appEducateurOPTs()
                gridProgramme.clearEDT()
                gridProgramme.setEDT(enveloppe.message)
                ongletEmploi.classeSemaine = id
            }
        })
        zone.montrerOnglet(AppEducateurJs.ONGLET_PROGRAMME)
    }

    function chargerMatieres(vParams) {
        const zone = ongletEmploi.zone
        const option = zone.optionClasse
        zone.echange.envoyer({
            "endpoint": "appEducateurMatieres", "cle": "matieresEDT",
            "champs": EmploiDuTempsJs.champsMatieres(vParams, option ? option.cycle : "", zone.contexte()),
            "quandSucces": (enveloppe) => {
                ongletEmploi.matieresFormulaire = EmploiDuTempsJs.listeMatieres(enveloppe.message)
                if (fieldMatieres.input)
                    fieldMatieres.input.suggestions = ongletEmploi.matieresFormulaire
            }
        })
    }

    // The class's teachers for the form's teacher choice; the tab shown stays. The teachers
    // tab's list is asked under the same name: the later of the two wins.
    function chargerEnseignants(vParams, form) {
        ongletEmploi.enseignantsFormulaire = []
        const zone = ongletEmploi.zone
        zone.echange.envoyer({
            "endpoint": "appEducateurEnseignants", "cle": "enseignantsEDT", "liste": true, "table": null,
            "champs": EmploiDuTempsJs.champsEnseignants(vParams, form, zone.contexte()),
            "quandMorceau": (morceau) => {
                if (Array.isArray(morceau.message) && morceau.message.length > 0) {
                    ongletEmploi.enseignantsFormulaire = ongletEmploi.enseignantsFormulaire.concat(morceau.message)
                    if (fieldEnseignant.input)
                        fieldEnseignant.input.suggestions = ongletEmploi.enseignantsFormulaire
                }
            }
        })
    }

    function clearformprg() {
        fieldHoraire.text = ""
        fieldMatieres.text = ""
        fieldSalle.text = ""
    }

    // The week as the grid shows it, saved under its class without announcing the success.
    function enregistrerEnSilence() {
        if (!ongletEmploi.semaineChargee)
            return
        gridProgramme.enrsilencieux = true
        gridProgramme.enrEDT("classe", ongletEmploi.classeSemaine)
    }

    // "Appliquer": the slot of the form goes into the chosen day (new, or in place of the slot
    // being edited) and the week is saved.
    function appliquer() {
        btnAppliquer.forceActiveFocus()
        const jour = gridProgramme.currentItemObject
        if (!ongletEmploi.semaineChargee || !jour)
            return
        const erreur = EmploiDuTempsJs.erreurHoraire(fieldHoraire.text)
        fieldHoraire.indication = erreur
        if (erreur !== "")
            return
        const entree = fieldMatieres.input ? fieldMatieres.getSuggestion(fieldMatieres.input.currentIndex) : undefined
        const creneau = EmploiDuTempsJs.creneauDe(fieldHoraire.text, entree, fieldSalle.text)
        if (jour.rowSelectedindex < 0 || jour.rowSelectedindex >= jour.model.count) {
            jour.model.append(creneau)
        } else {
            jour.model.set(jour.rowSelectedindex, creneau)
            jour.rowSelectedindex = -1
        }
        ongletEmploi.clearformprg()
        ongletEmploi.enregistrerEnSilence()
    }

    function basculerFormulaire() {
        if (formProgramme.width === 0) {
            ongletEmploi.chargerMatieres(ongletEmploi.zone.idClasse)
            formProgramme.width = 320
        } else {
            formProgramme.width = 0
        }
    }

    function enregistrerSemaine() {
        if (ongletEmploi.semaineChargee)
            gridProgramme.enrEDT("classe", ongletEmploi.classeSemaine)
    }

    // Deleting and emptying wipe the stored week: both ask first, about the class shown.
    function supprimerSemaine() {
        if (!ongletEmploi.semaineChargee)
            return
        ongletEmploi.zone.confirmerEmploi.demander((id) => {
            if (id === ongletEmploi.classeSemaine)
                gridProgramme.rmvEDT("classe", id)
        }, ongletEmploi.classeSemaine, "Supprimer l'emploi du temps de cette classe ?")
    }

    function viderSemaine() {
        ongletEmploi.zone.confirmerEmploi.demander(() => gridProgramme.clearEDT(), null,
                               "Vider l'emploi du temps ? Le prochain enregistrement remplacera celui du serveur.")
    }

    // The class named on a printed week: the one whose week the grid shows, whatever the picker
    // shows by then; the picker's class while no week is loaded.
    function classeImprimee() {
        const zone = ongletEmploi.zone
        const c = ongletEmploi.semaineChargee
                  ? (zone.lstClasses || []).find(o => o && Valeurs.texte(o.id) === ongletEmploi.classeSemaine) : undefined
        return c ? Valeurs.texte(c.classe) : zone.nomClasse
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            id: barreEDT

            Layout.leftMargin: 15
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            spacing: 5

            MyBtn_2 {
                id: btnFormEDT
                objectName: "btnFormEDT"
                ico: "\uf073"
                text: "Form. EDT"
                onClicked: ongletEmploi.basculerFormulaire()
            }
            MyBtn_2 {
                id: btnEnrEDT
                objectName: "btnEnrEDT"
                ico: "\uf0c7"
                text: "Enregistrer"
                enabled: ongletEmploi.semaineChargee && !gridProgramme.occupe
                opacity: enabled ? 1 : 0.5
                onClicked: ongletEmploi.enregistrerSemaine()
            }
            MyBtn_2 {
                id: btnRmvEDT
                objectName: "btnRmvEDT"
                ico: "\uf2ed"
                text: "Supprimer"
                enabled: ongletEmploi.semaineChargee && !gridProgramme.occupe
                opacity: enabled ? 1 : 0.5
                onClicked: ongletEmploi.supprimerSemaine()
            }
            MyBtn_2 {
                id: btnViderEDT
                objectName: "btnViderEDT"
                ico: "\uf51a"
                text: "Vider"
                onClicked: ongletEmploi.viderSemaine()
            }
            MyBtn_2 {
                id: btnExporterEDT
                objectName: "btnExporterEDT"
                ico: "\uf1c1"
                text: "Exporter | Partager"
                onClicked: contextMenuExport.popup(btnExporterEDT, 0, 30)
            }
        }

        Rectangle {
            id: zoneEDT

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 2
            color: Qt.rgba(0, 0, 0, 0.5)

            MyScrollView {
                id: scrollEDT
                objectName: "scrollEDT"

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: formProgramme.left }
                contentWidth: gridProgramme.width
                contentHeight: gridProgramme.height

                EmploiDuTemps {
                    id: gridProgramme
                    objectName: "gridProgramme"

                    height: scrollEDT.availableHeight
                    confirmerRetrait: true
                    onClearForm: ongletEmploi.clearformprg()
                    onLigneProgramSuppr: ongletEmploi.enregistrerEnSilence()
                }
            }

            Rectangle {
                id: formProgramme
                objectName: "formProgramme"

                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 320
                color: "white"
                clip: true

                Behavior on width { NumberAnimation { duration: ongletEmploi.duree; easing.type: Easing.OutQuad } }

                Flickable {
                    id: fklFormProgramme

                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: col_emploi_du_temps.height + 20
                    flickableDirection: Flickable.HorizontalAndVerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: BarreDefilement {}
                    ScrollBar.horizontal: BarreDefilement {}

                    // A press on the form takes the focus from the control that had it (the
                    // class list above): what the user types next is not for that control. On
                    // the form still closed to input, the form says what it waits for.
                    MouseArea {
                        objectName: "zoneFormulaire"
                        width: col_emploi_du_temps.width
                        height: col_emploi_du_temps.height
                        onPressed: (mouse) => {
                            fklFormProgramme.forceActiveFocus(Qt.MouseFocusReason)
                            if (!col_emploi_du_temps.enabled)
                                fieldHoraire.indication = ongletEmploi.semaineChargee ? "Choisissez d'abord un jour."
                                                                                      : "Choisissez d'abord une classe."
                            mouse.accepted = false
                        }
                    }

                    ColumnLayout {
                        id: col_emploi_du_temps
                        objectName: "col_emploi_du_temps"

                        width: fklFormProgramme.width
                        spacing: 0
                        enabled: gridProgramme.currentItemObject !== null && ongletEmploi.semaineChargee
                        // Open to input: what it waited for is there.
                        onEnabledChanged: {
                            if (enabled && fieldHoraire.indication.startsWith("Choisissez d'abord"))
                                fieldHoraire.indication = ""
                        }

                        MyField_v2 {
                            id: fieldHoraire
                            objectName: "fieldHoraire"

                            Layout.fillWidth: true
                            Layout.maximumWidth: ongletEmploi.maxWidthLineEdit
                            Layout.margins: 5
                            Layout.topMargin: 10
                            resultset: set({ "label": "HORAIRE (hh:mm-hh:mm)", "type": "heureperiode", "height": 36 })
                        }
                        MyField_v2 {
                            id: fieldMatieres
                            objectName: "fieldMatieres"

                            Layout.fillWidth: true
                            Layout.maximumWidth: ongletEmploi.maxWidthLineEdit
                            Layout.margins: 5
                            resultset: set({ "label": "MATIERES", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.editable = false
                                input.textRole = "matiere"
                                input.valueRole = "idMatiere"
                                input.suggestions = ongletEmploi.matieresFormulaire
                            }
                        }
                        MyField_v2 {
                            id: fieldEnseignant
                            objectName: "fieldEnseignant"

                            Layout.fillWidth: true
                            Layout.maximumWidth: ongletEmploi.maxWidthLineEdit
                            Layout.margins: 5
                            visible: false
                            resultset: set({ "label": "ENSEIGNANT", "type": "textinput2", "height": 36 })
                            onInputready: {
                                input.editable = false
                                input.textRole = "nom"
                                input.valueRole = "idEnseignant"
                                // The teachers that came before the list was made.
                                if (ongletEmploi.enseignantsFormulaire.length > 0)
                                    input.suggestions = ongletEmploi.enseignantsFormulaire
                            }
                        }
                        MyField_v2 {
                            id: fieldSalle
                            objectName: "fieldSalle"

                            Layout.fillWidth: true
                            Layout.maximumWidth: ongletEmploi.maxWidthLineEdit
                            Layout.margins: 5
                            resultset: set({ "label": "SALLE", "type": "textinput2", "height": 36 })
                        }
                        Rectangle {
                            id: btnAppliquer
                            objectName: "btnAppliquer"

                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 50
                            Layout.preferredWidth: 180
                            Layout.preferredHeight: 36
                            color: "#23a8f2"
                            opacity: zoneAppliquer.containsMouse ? 0.7 : 1
                            activeFocusOnTab: true

                            Label {
                                id: btnEnrElv
                                anchors.centerIn: parent
                                text: "Appliquer"
                                color: "white"
                                font.pointSize: 13
                            }
                            MouseArea {
                                id: zoneAppliquer
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: appliquerEnsuite.restart()
                            }
                        }
                    }
                }
            }
        }
    }

    Menu {
        id: contextMenuExport
        objectName: "contextMenuExport"

        padding: 0

        MenuItem {
            id: menuItemPdf
            objectName: "menuItemPdf"
            height: 30
            text: "PDF"
            font.pixelSize: 12
            onTriggered: gridProgramme.imprimer(ongletEmploi.classeImprimee())
        }
        MenuItem {
            id: menuItemPartager
            objectName: "menuItemPartager"
            height: 30
            text: "Partager"
            font.pixelSize: 12
            onTriggered: gridProgramme.imprimer(ongletEmploi.classeImprimee(), 'partage')
        }
    }

    // "Appliquer" runs once the click has been handled.
    Timer {
        id: appliquerEnsuite
        objectName: "appliquerEnsuite"
        interval: 0
        onTriggered: ongletEmploi.appliquer()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/emploiDuTemps.js" as EmploiDuTempsJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// A week's timetable as six day columns, Monday to Saturday. A click on a slot hands the slot
// to the host's slot form (the ids fieldHoraire, fieldMatieres and fieldSalle, where the host
// has them); the host edits the current day's slot list and saves the week through enrEDT.
GridLayout {
    id: gridProgramme

    property var programme: EmploiDuTempsJs.JOURS
    property var currentItemObject: null
    property int currentItemIndex: -1
    property var colorarray: EmploiDuTempsJs.COULEURS
    // Set by the host before a save of its own: that save's success is not announced. A refusal
    // or a failed transfer is always shown.
    property bool enrsilencieux: false
    // When true, a slot's removal badge asks first (the host saves the week at each removal).
    property bool confirmerRetrait: false
    // Whether a save or a deletion is out.
    readonly property bool occupe: echange.occupe("enrEDT") || echange.occupe("rmvEDT")
    // Bumped whenever the week is replaced, so a question asked about a slot of the week before
    // removes nothing.
    property int version: 0
    readonly property bool badgesVisibles: typeCompte() !== "ENSEIGNANT"
    property alias confirmer_retrait: confirmer_retrait

    signal clearForm()
    signal ligneProgramSuppr()

    function typeCompte() {
        try {
            return Valeurs.texte(SessionCourante.appOptions.user.type_compte)
        } catch (e) {
            return ""
        }
    }

    function jour(i) {
        return repeteur.itemAt(i)
    }

    // The slots of the six days as shown, in column order.
    function jours() {
        const l = []
        for (let i = 0; i < programme.length; ++i)
            l.push(jour(i) ? EmploiDuTempsJs.lignes(jour(i).model) : [])
        return l
    }

    function clearEDT() {
        version += 1
        for (let i = 0; i < repeteur.count; ++i)
            jour(i).model.clear()
    }

    function setEDT(items) {
        clearEDT()
        if (!EmploiDuTempsJs.aDesCles(items))
            return
        const semaine = EmploiDuTempsJs.semaine(items)
        for (let i = 0; i < repeteur.count; ++i) {
            for (const creneau of semaine[i])
                jour(i).model.append(creneau)
            jour(i).rowSelectedindex = -1
        }
    }

    function enrEDT(info, idObject) {
        const silencieux = enrsilencieux
        enrsilencieux = false
        echange.envoyer({
            "endpoint": "enrEDT/:" + Valeurs.texte(info), "cle": "enrEDT",
            "parties": EmploiDuTempsJs.partiesEnregistrement(info, idObject, jours(), SessionCourante.contexte()),
            "info": !silencieux
        })
    }

    function rmvEDT(info, idObject) {
        echange.envoyer({
            "endpoint": "rmvEDT/:" + Valeurs.texte(info), "cle": "rmvEDT",
            "champs": EmploiDuTempsJs.champsSuppression(info, idObject, SessionCourante.contexte()),
            "quandSucces": () => gridProgramme.clearEDT()
        })
    }

    // The page goes out through the main window, which also holds the busy indicator.
    function imprimer(ti, partage) {
        coquille.attente.running = false
        const titre = EmploiDuTempsJs.titreImpression(ti)
        const prefixe = partage !== undefined && partage !== null ? "partagepgm_" : "pgm_"
        Impression.envoyer(SessionCourante, EmploiDuTempsJs.pageImpression(Impression.ecoleCourante(SessionCourante), titre, jours()),
                           EmploiDuTempsJs.parametresImpression(EmploiDuTempsJs.cleImpression(prefixe, ti), titre, SessionCourante.defaultEtsLogo))
    }

    // The host's slot form, where the host has one.
    function remplirFormulaire(heure, matiere, salle) {
        // qmllint disable unqualified
        // The ids of the document that hosts this one, as its contract names them.
        if (typeof fieldHoraire !== "undefined" && fieldHoraire)
            fieldHoraire.text = heure
        if (typeof fieldMatieres !== "undefined" && fieldMatieres)
            fieldMatieres.text = matiere
        if (typeof fieldSalle !== "undefined" && fieldSalle)
            fieldSalle.text = salle
        // qmllint enable unqualified
    }

    function choisirJour(colonne) {
        currentItemObject = colonne
        currentItemIndex = colonne.idx
    }

    function retirer(colonne, index) {
        if (!colonne || index < 0 || index >= colonne.model.count)
            return
        colonne.model.remove(index)
        colonne.rowSelectedindex = EmploiDuTempsJs.selectionApresRetrait(colonne.rowSelectedindex, index, colonne.model.count)
        ligneProgramSuppr()
    }

    function demanderRetrait(colonne, index) {
        if (!confirmerRetrait) {
            retirer(colonne, index)
            return
        }
        confirmer_retrait.demander((c) => {
            if (c.version === gridProgramme.version)
                gridProgramme.retirer(c.colonne, c.index)
        }, { "colonne": colonne, "index": index, "version": version })
    }

    columns: 6
    rowSpacing: 0
    columnSpacing: 0

    Coquille { id: coquille }
    Echangeur { id: echange }

    Repeater {
        id: repeteur

        model: gridProgramme.programme

        delegate: Rectangle {
            id: colonne

            required property int index
            required property var modelData
            readonly property int idx: index
            readonly property string jour: modelData
            property int rowSelectedindex: -1
            readonly property string title: Valeurs.texte(modelData).toUpperCase()
            readonly property color titleBgColor: gridProgramme.colorarray[index % gridProgramme.colorarray.length]
            property ListModel model: ListModel {}

            objectName: "jour_" + modelData
            Layout.preferredWidth: 280
            Layout.minimumWidth: 280
            Layout.maximumWidth: 280
            Layout.fillHeight: true
            Layout.margins: 2
            color: "lightgrey"
            border.width: gridProgramme.currentItemObject === colonne ? 2 : 0
            border.color: titleBgColor

            Label {
                id: titre

                objectName: "titre"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: colonne.border.width }
                text: colonne.title
                textFormat: Text.PlainText
                padding: 10
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                background: Rectangle { color: colonne.titleBgColor }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        colonne.forceActiveFocus()
                        colonne.rowSelectedindex = -1
                        gridProgramme.choisirJour(colonne)
                        gridProgramme.clearForm()
                    }
                }
            }

            ListView {
                id: creneaux

                objectName: "creneaux"
                anchors { left: parent.left; right: parent.right; top: titre.bottom; bottom: parent.bottom
                          margins: colonne.border.width }
                topMargin: 6
                clip: true
                ScrollBar.vertical: BarreDefilement {}
                boundsBehavior: Flickable.StopAtBounds
                model: colonne.model

                delegate: Item {
                    id: creneau

                    required property int index
                    required property string heure
                    required property string matiere
                    required property string salle

                    objectName: "creneau_" + index
                    // Room on the right for the badge, which stands out of the slot.
                    width: ListView.view.width - 6
                    height: 60

                    Label {
                        id: contenu

                        objectName: "contenu"
                        anchors.fill: parent
                        padding: 3
                        // A long subject wraps within the slot, clear of the removal badge.
                        rightPadding: badge.visible ? parent.width - badge.x + 3 : 3
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        text: EmploiDuTempsJs.htmlCreneau(creneau.heure, creneau.matiere, creneau.salle, true)
                        color: colonne.rowSelectedindex === creneau.index ? colonne.titleBgColor : "black"

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                colonne.forceActiveFocus()
                                colonne.rowSelectedindex = creneau.index
                                gridProgramme.remplirFormulaire(creneau.heure, creneau.matiere, creneau.salle)
                                gridProgramme.choisirJour(colonne)
                            }
                        }
                    }

                    Rectangle {
                        id: badge

                        objectName: "badge"
                        visible: gridProgramme.badgesVisibles
                        width: 26
                        height: 26
                        radius: 13
                        x: parent.width - width + 5
                        y: -3
                        color: "darkred"

                        Label {
                            anchors.centerIn: parent
                            text: "-"
                            color: "white"
                            font.pixelSize: 16
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: gridProgramme.demanderRetrait(colonne, creneau.index)
                        }
                    }
                }
            }
        }
    }

    Confirmation {
        id: confirmer_retrait

        objectName: "confirmer_retrait"
        // Over the whole window: the grid is wider than the view that scrolls it.
        parent: Overlay.overlay
        text: "Retirer ce créneau de l'emploi du temps ? L'emploi du temps sera enregistré aussitôt."
    }
}

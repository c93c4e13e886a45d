import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/personnel/enseignants.js" as EnseignantsJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The teachers of the current establishment and year: the list (page 0) and the form of one
// teacher (page 1), with the back arrow and the teacher sheet laid over the form.
SwipeView {
    id: swipeView

    property string pagename: "PAGE-ENSEIGNANTS"
    property color oColor: SessionCourante.bgcolorSecondaire
    // The state the list was last asked for, so that the filter reloads only on a new choice.
    property string etatDemande: ""
    property alias filtreEtat: filtreEtat
    property alias tableEnseignants: tableEnseignants
    property alias formEnseignant: formEnseignant
    property alias btnNouveau: btnNouveau
    property alias btnClasses: btnClasses
    property alias btnFiche: btnFiche
    property alias retour: retour
    property alias echange: echange

    signal toClasses()

    function appEducateurEnseignants(vParams, form, etat) {
        tableEnseignants.model.clear()
        etatDemande = Valeurs.texte(etat)
        echange.envoyer({
            "endpoint": "appEducateurEnseignants", "cle": "liste", "liste": true, "table": tableEnseignants,
            "champs": EnseignantsJs.champsListe(vParams, form, etat, SessionCourante)
        })
    }

    function updateListEnseignants() {
        appEducateurEnseignants("", "", "")
    }

    // The row the user selected, also under the table's search filter; null when none.
    function ligneChoisie() {
        const i = tableEnseignants.view.currentIndex
        return i < 0 ? null : tableEnseignants.sortFilterProxyModel.get(i)
    }

    // A teacher read still on its way would fill the new form over what the user types.
    function nouveau() {
        echange.oublier("lecture")
        formEnseignant.replyLstEcoles(SessionCourante.lstEtablissements())
        formEnseignant.clear()
        swipeView.currentIndex = 1
    }

    // The row's id and classes are taken at the click; a later "Editer" replaces the read out.
    function editer() {
        const ligne = ligneChoisie()
        if (!ligne)
            return
        replyGetEnseignant(SessionCourante.getEnseignant(Valeurs.texte(ligne.idEnseignant)),
                           Valeurs.texte(ligne.classe_matieres))
    }

    function replyGetEnseignant(reply, classeMatieres) {
        if (classeMatieres === undefined) {
            const ligne = ligneChoisie()
            classeMatieres = ligne ? ligne.classe_matieres : ""
        }
        echange.lire(reply, {
            "endpoint": "getEnseignant", "cle": "lecture", "attente": false, "capture": classeMatieres,
            "quandSucces": (enveloppe, capture) => {
                formEnseignant.clear()
                const record = EnseignantsJs.enseignantLu(enveloppe.message, capture)
                if (record === null)
                    return
                formEnseignant.setValueForm(record)
                swipeView.currentIndex = 1
            }
        })
    }

    function versClasses() {
        if (ligneChoisie())
            toClasses()
    }

    // Every loaded row, in the order received, whatever the search filter hides.
    function imprimer() {
        const modele = tableEnseignants.model
        const lignes = []
        for (let i = 0; i < modele.count; ++i)
            lignes.push(modele.get(i))
        Impression.envoyer(SessionCourante, EnseignantsJs.pageImprimee(Impression.ecoleCourante(SessionCourante), lignes),
                           EnseignantsJs.parametresImpression(SessionCourante.defaultEtsLogo))
    }

    // The record as read, never the form's edits.
    function imprimerFiche() {
        const record = formEnseignant.curEnseignant
        if (!record || Valeurs.texte(record.idEnseignant) === "")
            return
        coquille.serveur.print_2(record, "", "FICHE-ENSEIGNANT")
    }

    function retourListe() {
        echange.oublier("lecture")
        retour.forceActiveFocus()
        swipeView.currentIndex = 0
        formEnseignant.curEnseignant = ({})
    }

    interactive: false
    clip: true

    Component.onCompleted: {
        contentItem.highlightMoveDuration = 0
        appEducateurEnseignants("", "", "")
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    // 0: the list
    Item {
        opacity: swipeView.currentIndex === 0 ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 900; easing.type: Easing.OutQuad }
        }

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(swipeView.oColor.r, swipeView.oColor.g, swipeView.oColor.b, SessionCourante.flouBG)
        }

        Column {
            id: colonne

            anchors.fill: parent

            Item {
                width: parent.width
                height: boutons.height

                Row {
                    id: boutons

                    anchors { right: parent.right; rightMargin: 25 }
                    topPadding: 10
                    spacing: 5

                    MyBtn_2 {
                        id: btnNouveau

                        objectName: "btnNouveau"
                        ico: "\uf067"
                        text: "Nouveau"
                        onClicked: swipeView.nouveau()
                    }
                    MyBtn_2 {
                        id: btnClasses

                        objectName: "btnClasses"
                        ico: "\uf013"
                        text: "Classes & Matières"
                        visible: opacity > 0
                        opacity: tableEnseignants.view.currentIndex !== -1 ? 1 : 0
                        onClicked: swipeView.versClasses()

                        Behavior on opacity {
                            NumberAnimation { duration: 500 }
                        }
                    }
                }
            }
            MyField_v2 {
                id: filtreEtat

                objectName: "filtreEtat"
                // 36 px is the choice's own height: its caption stands above it.
                x: 5
                width: 250
                resultset: set({ "label": "ACTIF/INACTIF", "type": "textinput2", "height": 36, "width": 250,
                                 "suggestions": ["", "ACTIF", "INACTIF"] })
                onInputready: input.editable = false
                onCurTextChanged: {
                    if (currentText !== swipeView.etatDemande)
                        swipeView.appEducateurEnseignants("", "", currentText)
                }
            }
            MyTable_v3 {
                id: tableEnseignants

                objectName: "tableEnseignants"
                width: parent.width
                height: parent.height - y
                myheader: EnseignantsJs.colonnes
                fontname: coquille.police.name
                alternateRowColor: true
                autoscroll: true
                titre: ""
                btnadd.visible: false
                btnsupp.visible: false
                btnreload.visible: false
                btnedit.ico: "\uf073"
                Component.onCompleted: view.currentIndex = -1
                onEdit: swipeView.editer()
            }
        }

        Connections {
            target: tableEnseignants.btnprint

            function onClicked() { swipeView.imprimer() }
        }
    }

    // 1: the form
    Item {
        opacity: swipeView.currentIndex === 1 ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 900; easing.type: Easing.OutQuad }
        }

        FormEnseignant {
            id: formEnseignant

            objectName: "formEnseignant"
            anchors.fill: parent
            onUpdateListEnseignants: {
                coquille.attente.running = true
                swipeView.appEducateurEnseignants("", "", "")
                swipeView.currentIndex = 0
            }
            onEnseignantSupprime: swipeView.updateListEnseignants()
            onListeAVerifier: swipeView.updateListEnseignants()
        }
        Label {
            id: retour

            objectName: "retour"
            width: 30
            height: 30
            visible: swipeView.currentIndex === 1
            text: "\uf104"
            color: zone.pressed ? "orange" : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { family: coquille.police.name; pixelSize: 30; weight: zone.pressed ? Font.DemiBold : Font.Normal }

            MouseArea {
                id: zone

                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: swipeView.retourListe()
            }
        }
        MyBtn_2 {
            id: btnFiche

            objectName: "btnFiche"
            anchors { top: parent.top; right: parent.right; margins: 5 }
            text: "Fiche enseignant"
            visible: opacity > 0
            opacity: formEnseignant.curEnseignant && Valeurs.texte(formEnseignant.curEnseignant.idEnseignant) !== "" ? 1 : 0
            onClicked: swipeView.imprimerFiche()

            Behavior on opacity {
                NumberAnimation { duration: 500 }
            }
        }
    }
}

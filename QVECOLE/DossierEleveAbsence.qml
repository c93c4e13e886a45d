import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/dossierAbsences.js" as DossierAbsences
import "js/valeurs.js" as Valeurs

// The pupil file's absence form, over the file from its left edge: a new absence, or the one
// chosen in the absences tab, recorded with its documents.
Tiroir {
    id: drawer

    // The pupil file: its pupil, its session, its exchange and its absence list.
    required property var dossier
    property int duree: 500
    // The length last chosen: the duration list may be made after the form was filled.
    property string dureeChoisie: "0"

    function ouvreDrawer(idx) {
        clear(idx)
        y = drawer.dossier.mapToItem(null, 0, 0).y
        drawer.open()
    }
    function clear(idx) {
        fieldDateAbsence.text = coquille.serveur.currentDate("/", "fr")
        fieldMotif.text = ""
        heure_abs.text = ""
        fieldObservation.text = ""
        idAbsence.text = ""
        choisirDuree("0")
        fieldJustifiee.text = DossierAbsences.JUSTIFIEE[0]
        documents.modelViewFiles.clear()
    }
    // The hours offered, with a recorded length that is none of them as one more entry.
    function choisirDuree(valeur) {
        dureeChoisie = valeur
        const entrees = DossierAbsences.durees(valeur)
        if (duree_du_cours.input && JSON.stringify(duree_du_cours.input.suggestions) !== JSON.stringify(entrees))
            duree_du_cours.input.suggestions = entrees
        duree_du_cours.text = entrees[DossierAbsences.positionDans(entrees, valeur)]
    }

    // The values of an absence of the list, in the form just opened.
    function remplir(valeurs) {
        ouvreDrawer(0)
        fieldDateAbsence.text = valeurs.date
        fieldMotif.text = valeurs.motif
        heure_abs.text = valeurs.heure
        choisirDuree(valeurs.duree)
        fieldJustifiee.text = DossierAbsences.JUSTIFIEE[DossierAbsences.positionDans(DossierAbsences.JUSTIFIEE, valeurs.justifiee)]
        fieldObservation.text = valeurs.observation
        idAbsence.text = valeurs.idAbsence
        for (const d of valeurs.documents)
            documents.modelViewFiles.append(d)
    }

    // "Appliquer": the absence is checked, then recorded for the file's pupil.
    function enregistrer() {
        const dossier = drawer.dossier
        const v = {
            "idAbsence": idAbsence.text, "date": fieldDateAbsence.getDate(), "classe": dossier.formulaire("classe"),
            "heure": heure_abs.text, "duree": duree_du_cours.currentText, "idEleve": dossier.formulaire("id_eleve"),
            "nom": dossier.formulaire("nom"), "prenom": dossier.formulaire("prenom"), "motif": fieldMotif.text,
            "justifiee": fieldJustifiee.currentText, "observation": fieldObservation.text,
            "documents": documents.modelViewFiles
        }
        const verification = DossierAbsences.verifier(v, {
            "dateValide": (d) => Field.dateIsValid("-", d, "eng"),
            "heureValide": (h) => coquille.serveur.timeIsValid(h)
        })
        const champs = { "fieldDateAbsence": fieldDateAbsence, "fieldMotif": fieldMotif, "heure_abs": heure_abs,
                         "duree_du_cours": duree_du_cours }
        for (const cle in verification.indications)
            champs[cle].indication = verification.indications[cle]
        if (!verification.ok) {
            SessionCourante.setMessage("Veuillez renseigner correctement les champs.", "Erreur")
            return
        }
        dossier.echange.envoyer({
            "endpoint": "enrAbsence", "parties": DossierAbsences.parties(v, dossier.contexte()), "bouton": appliquer,
            "quandSucces": (enveloppe) => {
                // Emptied like "Ajouter": applying again records nothing twice.
                drawer.clear(0)
                dossier.lstAbsences("", "")
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            // The list shows whether the absence is there; the drawer keeps what was typed.
            "recharger": () => dossier.lstAbsences("", "")
        })
    }

    edge: Qt.LeftEdge
    modal: true
    interactive: false
    padding: 0

    Coquille { id: coquille }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"

            Label {
                anchors.centerIn: parent
                text: "ABSENCE"
                color: "white"
                font.pixelSize: 13
            }
            Label {
                objectName: "fermerDrawer"
                anchors { top: parent.top; right: parent.right }
                width: 40
                height: 40
                text: "x"
                font { bold: true; pixelSize: 13 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                background: Rectangle { color: "white"; opacity: 0.3 }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: drawer.close() }
            }
        }

        ScrollView {
            id: formAbsence

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            ScrollBar.vertical: BarreDefilement {}

            ColumnLayout {
                width: formAbsence.availableWidth - 20
                x: 10
                spacing: 5

                MyField_v2 {
                    id: fieldDateAbsence
                    objectName: "fieldDateAbsence"
                    Layout.fillWidth: true
                    Layout.topMargin: 15
                    resultset: set({ "label": "DATE", "type": "date", "height": 36, "annees": Field.myYears() })
                }
                MyField_v2 {
                    id: fieldMotif
                    objectName: "fieldMotif"
                    Layout.fillWidth: true
                    resultset: set({ "label": "MOTIF", "type": "textinput2", "height": 36 })
                }
                // HEURE and DUREE(Heure) side by side, each 48 % of the row.
                Item {
                    id: ligneHeure
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(heure_abs.implicitHeight, duree_du_cours.implicitHeight)

                    MyField_v2 {
                        id: heure_abs
                        objectName: "heure_abs"
                        width: ligneHeure.width * 0.48
                        resultset: set({ "label": "HEURE", "type": "textinput2", "height": 36 })
                        // The key codes of Qt, whatever the keyboard.
                        Keys.onReleased: (event) => {
                            if (DossierAbsences.toucheIgnoree(event.key))
                                return
                            const t = DossierAbsences.aideHeure(heure_abs.text)
                            if (t !== heure_abs.text)
                                heure_abs.text = t
                        }
                    }
                    MyField_v2 {
                        id: duree_du_cours
                        objectName: "duree_du_cours"
                        anchors.right: parent.right
                        width: ligneHeure.width * 0.48
                        resultset: set({ "label": "DUREE(Heure)", "type": "textinput2", "height": 36,
                                         "suggestions": DossierAbsences.DUREES })
                        onInputready: {
                            input.editable = false
                            drawer.choisirDuree(drawer.dureeChoisie)
                        }
                        Behavior on width {
                            // Hosted in the educator area, the form follows its animation time (rootrect.duration).
                            // qmllint disable unqualified
                            // The ids of the document that hosts this one, as its contract names them.
                            NumberAnimation { duration: typeof rootrect !== "undefined" && rootrect ? rootrect.duration : drawer.duree }
                            // qmllint enable unqualified
                        }
                    }
                }
                MyField_v2 {
                    id: fieldJustifiee
                    objectName: "fieldJustifiee"
                    Layout.fillWidth: true
                    resultset: set({ "label": "JUSTIFIEE ?", "type": "textinput2", "height": 36,
                                     "suggestions": DossierAbsences.JUSTIFIEE })
                    onInputready: input.editable = false
                }
                MyField_v2 {
                    id: documents
                    objectName: "documents"
                    Layout.fillWidth: true
                    resultset: set({ "label": "DOCUMENTS", "type": "filesBox2", "height": 36 })
                }
                MyField_v2 {
                    id: fieldObservation
                    objectName: "fieldObservation"
                    Layout.fillWidth: true
                    resultset: set({ "label": "OBSERVATION", "type": "textedit", "height": 300 })
                }
                Label {
                    id: idAbsence
                    objectName: "idAbsence"
                    textFormat: Text.PlainText
                    visible: false
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: "#23a8f2"

            // Reached by Tab after OBSERVATION, framed in white then; Enter or Space on it is a
            // click.
            BoutonDialogue {
                id: appliquer
                objectName: "appliquer"

                anchors.centerIn: parent
                leftPadding: 14
                rightPadding: 14
                topPadding: 6
                bottomPadding: 6
                text: "Appliquer"
                color: "white"
                couleurCadre: "white"
                epaisseurCadre: 2
                font.pixelSize: 12
                opacity: survole || !enabled ? 0.7 : 1
                prendFocus: true
                onClicked: drawer.dossier.enrAbsence()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/personnel/formPersonnel.js" as FormPersonnelJs

// The form of one staff member, embedded in the staff page (whose id, `itemRoot`, gives the
// width of the single-line fields and of their animations). It creates, corrects and deletes
// the member through the server; its host reloads the list when it hears updateListEmployes.
MyScrollView {
    id: formPersonnel

    // The id of the member shown, empty for a new member.
    property string id_employer: ""
    // The picture of the record shown, as stored: sent back by name unless another is chosen.
    property var groupe: FormPersonnelJs.typesContrat
    // The host page, by the id it gives.
    // qmllint disable unqualified
    // The ids of the document that hosts this one, as its contract names them.
    readonly property var hote: itemRoot
    // qmllint enable unqualified
    // Single-line fields are as wide as the host page, at most its widest field.
    property real largeurChamp: Math.min(formPersonnel.hote.width, formPersonnel.hote.maxWidthLineEdit)
    property alias gridform: gridform
    property alias btnEnregistrer: btnEnregistrer
    property alias btnVider: btnVider
    property alias btnSupprimer: btnSupprimer
    property alias confirmer_suppression: confirmer_suppression
    property alias echange: echange

    signal updateListEmployes()

    // The fields by their ids, for the record's tables in the form's library.
    function champ(id) {
        const champs = {
            "photo": photo, "matricule": matricule, "nom": nom, "prenom": prenom, "piece_ident": piece_ident,
            "dateNaiss": dateNaiss, "lieuNaiss": lieuNaiss, "nationalite": nationalite,
            "situation_matrimoniale": situation_matrimoniale, "nbrEnfant": nbrEnfant, "fonction": fonction,
            "tel": tel, "personne_a_contacter": personne_a_contacter, "dateEmbauche": dateEmbauche,
            "typeContrat": typeContrat, "information_supplementaires": information_supplementaires, "etat": etat
        }
        return champs[id]
    }

    // Shows the values of the library's valeursAffichees (field id -> text).
    function montrer(valeurs) {
        id_employer = valeurs.id_employer
        photo.source = valeurs.photoAffichee
        photo.sourceEnregistree = valeurs.photo
        for (const c of FormPersonnelJs.champsTexte.concat(FormPersonnelJs.champsDate).concat(FormPersonnelJs.champsChoix))
            champ(c[0]).text = valeurs[c[0]]
    }

    function clear() {
        // A date field shows a date assigned afterwards only once its own text was emptied.
        dateNaiss.clear()
        dateEmbauche.clear()
        montrer(FormPersonnelJs.valeursVides())
    }

    function setValues(datas) {
        clear()
        montrer(FormPersonnelJs.valeursAffichees(datas))
    }

    function genererMatricule() {
        const ecole = SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex]
        matricule.text = FormPersonnelJs.matricule(ecole ? ecole.sigle : "", coquille.serveur.generateNum())
    }

    function enrEmploye() {
        const controle = FormPersonnelJs.verifier({
            "nom": nom.text, "prenom": prenom.text, "dateNaiss": dateNaiss.text,
            "piece_ident": piece_ident.text, "fonction": fonction.text
        }, (t) => Field.dateIsValid("/", t, "fr"))
        for (const id in controle.indications)
            champ(id).indication = controle.indications[id]
        if (controle.erreurs > 0) {
            SessionCourante.setMessage(FormPersonnelJs.avisErreurs, "Erreur")
            return
        }
        const parties = FormPersonnelJs.partiesEnregistrement({
            "id": id_employer, "matricule": matricule.text, "nom": nom.text, "prenom": prenom.text,
            "datenaiss": dateNaiss.getDate(), "lieunaiss": lieuNaiss.text, "nationalite": nationalite.text,
            "numpiece": piece_ident.text, "situation_matrimoniale": situation_matrimoniale.currentText,
            "nbr_enfant": nbrEnfant.currentText, "fonction": fonction.text, "tel": tel.text,
            "a_contacter": personne_a_contacter.text, "date_embauche": dateEmbauche.getDate(),
            "type_contrat": typeContrat.currentText, "info_supp": information_supplementaires.text,
            "etat": etat.currentText, "dateEdit": coquille.serveur.currentDateENG(),
            "idEtablissement": SessionCourante.defaultEts, "storedb": SessionCourante.storedb
        }, photo.pictureToSend())
        echange.envoyer({
            "endpoint": "enrEmploye", "parties": parties, "bouton": btnEnregistrer, "info": true,
            "quandSucces": () => {
                formPersonnel.updateListEmployes()
                formPersonnel.clear()
            },
            // The list shows whether the member is there; the form keeps what was typed.
            "recharger": () => formPersonnel.updateListEmployes()
        })
    }

    // Deletes at once: the questions are asked by the buttons that call it.
    function supprEmploye(params) {
        echange.envoyer({
            "endpoint": "supprEmploye", "bouton": btnSupprimer, "info": true,
            "champs": FormPersonnelJs.champsSuppression(params, SessionCourante.defaultEts, SessionCourante.storedb),
            "quandSucces": () => {
                formPersonnel.updateListEmployes()
                formPersonnel.clear()
            },
            "recharger": () => formPersonnel.updateListEmployes()
        })
    }

    // "Supprimer": the member shown when asked, after "Oui"; nothing for a new member.
    function demanderSuppression() {
        if (id_employer === "")
            return
        confirmer_suppression.demander((id) => formPersonnel.supprEmploye(id), id_employer)
    }

    contentHeight: gridform.height + 20

    Behavior on largeurChamp {
        NumberAnimation { duration: formPersonnel.hote.duration; easing.type: Easing.OutQuad }
    }

    Component.onCompleted: clear()

    Coquille { id: coquille }
    Echangeur { id: echange }

    Item {
        width: formPersonnel.availableWidth
        height: gridform.height + 20

        GridLayout {
            id: gridform

            objectName: "gridform"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            columns: formPersonnel.width >= 1200 ? 3 : formPersonnel.width >= 780 ? 2 : 1
            columnSpacing: 20
            rowSpacing: 15

            MyField_v2 {
                id: photo

                objectName: "photo"
                Layout.columnSpan: gridform.columns
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                Layout.margins: 6
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                resultset: set({ "label": "", "type": "imagepicker", "height": 235, "width": 200 })
                onInputready: input.text = "PHOTO"
            }
            ChampLigne {
                id: matricule

                objectName: "matricule"
                resultset: set({ "label": "MATRICULE *", "type": "textinput2", "height": 36 })
                onInputready: {
                    btngen.visible = true
                    input.field.rightPadding = 40
                }
                onGenclicked: formPersonnel.genererMatricule()
            }
            ChampLigne {
                id: nom

                objectName: "nom"
                resultset: set({ "label": "NOM *", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: prenom

                objectName: "prenom"
                resultset: set({ "label": "PRENOM(S) *", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: piece_ident

                objectName: "piece_ident"
                resultset: set({ "label": "N° PIECE D'IDENTITE *", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: dateNaiss

                objectName: "dateNaiss"
                Layout.leftMargin: 5
                resultset: set({ "label": "DATE DE NAISSANCE", "type": "date", "height": 36, "annees": Field.myYears(1920) })
            }
            ChampLigne {
                id: lieuNaiss

                objectName: "lieuNaiss"
                resultset: set({ "label": "LIEU DE NAISSANCE", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: nationalite

                objectName: "nationalite"
                resultset: set({ "label": "NATIONALITE", "type": "textinput2", "height": 36 })
            }
            ChampChoix {
                id: situation_matrimoniale

                objectName: "situation_matrimoniale"
                resultset: set({ "label": "SITUATION MATRIMONIALE", "type": "textinput2", "height": 36,
                                 "suggestions": FormPersonnelJs.situations })
            }
            ChampChoix {
                id: nbrEnfant

                objectName: "nbrEnfant"
                resultset: set({ "label": "NBRE D'ENFANT(S)", "type": "textinput2", "height": 36,
                                 "suggestions": FormPersonnelJs.enfants })
            }
            ChampLigne {
                id: fonction

                objectName: "fonction"
                resultset: set({ "label": "FONCTION *", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: tel

                objectName: "tel"
                resultset: set({ "label": "TEL. *", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: personne_a_contacter

                objectName: "personne_a_contacter"
                resultset: set({ "label": "PERSONNE A CONTACTER", "type": "textinput2", "height": 36 })
            }
            ChampLigne {
                id: dateEmbauche

                objectName: "dateEmbauche"
                Layout.leftMargin: 5
                resultset: set({ "label": "DATE EMBAUCHE", "type": "date", "height": 36, "annees": Field.myYears() })
            }
            ChampChoix {
                id: typeContrat

                objectName: "typeContrat"
                resultset: set({ "label": "TYPE DE CONTRAT", "type": "textinput2", "height": 36,
                                 "suggestions": formPersonnel.groupe })
            }
            MyField_v2 {
                id: information_supplementaires

                objectName: "information_supplementaires"
                Layout.columnSpan: gridform.columns
                Layout.fillWidth: true
                Layout.leftMargin: 5
                resultset: set({ "label": "AUTRES INFORMATIONS", "type": "textedit", "height": 200 })
            }
            ChampChoix {
                id: etat

                objectName: "etat"
                resultset: set({ "label": "ETAT", "type": "textinput2", "height": 36, "suggestions": FormPersonnelJs.etats })
            }

            RowLayout {
                Layout.columnSpan: gridform.columns
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 15
                Layout.preferredHeight: 50
                spacing: 8

                BoutonForm {
                    id: btnEnregistrer

                    objectName: "btnEnregistrer"
                    text: "Enregistrer"
                    onClicked: formPersonnel.enrEmploye()
                }
                BoutonForm {
                    id: btnVider

                    objectName: "btnVider"
                    text: "Vider"
                    bgcolor: "#c8c8c8"
                    colorClic: "#8092a4"
                    onClicked: formPersonnel.clear()
                }
                BoutonForm {
                    id: btnSupprimer

                    objectName: "btnSupprimer"
                    text: "Supprimer"
                    bgcolor: "#ff7474"
                    colorClic: "#b04d4d"
                    onClicked: formPersonnel.demanderSuppression()
                }
            }
        }
    }

    Confirmation {
        id: confirmer_suppression

        objectName: "confirmer_suppression"
        text: "Souhaitez-vous supprimer cet enregistrement?"
        colorMessage: "darkred"
    }

    // A single-line field: the width the host allows, centred at the top of its cell.
    component ChampLigne: MyField_v2 {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        // The form's width for its fields, read by the form's id from this form's own component.
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        Layout.preferredWidth: formPersonnel.largeurChamp
        Layout.maximumWidth: formPersonnel.largeurChamp
        // qmllint enable unqualified
    }

    // A choice list: the entries of its descriptor, never typed.
    component ChampChoix: ChampLigne {
        onInputready: input.editable = false
    }

    component BoutonForm: MyBtn {
        Layout.fillWidth: false
        Layout.preferredWidth: 180
        Layout.topMargin: 0
        Layout.minimumHeight: 50
        Layout.maximumHeight: 50
    }
}

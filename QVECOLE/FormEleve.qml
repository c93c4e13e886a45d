import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/educateur/eleve.js" as Eleve
import "js/saisie.js" as Saisie
import "js/valeurs.js" as Valeurs

// The general record of one pupil: enrols, corrects and deletes the pupil through the server.
// The pupil file embeds it as its first tab; other tabs read its id, names, class and status.
// Pictures and documents that a record names are the server's: they go back by name, and only
// what the user chooses in this session is ever read from disk.
MyScrollView {
    id: rootFormEleve

    property string pagename: "FORM-ELEVE"
    property string id_eleve: ""
    property var classes: []
    property bool hiddenTitle: true
    property bool newInscription: true
    readonly property var photo: photoField
    readonly property string nom: nomField.text
    readonly property string prenom: prenomField.text
    // The chosen entry's id, read from the row the field stands on (never from its name, which
    // two classes may share): the field's own value falls back to the shown text when an entry
    // has no id, as the pupil's unknown class has.
    readonly property string classe: idClasse(classeField.currentIndex, classeField.currentValue)
    readonly property string statut: statutField.currentText
    // The class choices of the list: the host's, with the pupil's unknown class first if any.
    // The host's classes hold from the start: a list input may be made before the form completes.
    property var choixClasses: Eleve.choixClasses(classes, "")
    // After a failed load the form holds the host's id with empty fields: a save would blank
    // that pupil on the server, so saving and deleting wait for a load that succeeds or "Vider".
    property bool chargementEchoue: false
    property real largeurChamp: Math.min(width, 380)

    property alias gridform: gridform
    property alias btnEnregistrer: btnEnregistrer
    property alias btnSupprimer: btnSupprimer
    property alias btnVider: btnVider
    property alias confirmer_suppression: confirmer_suppression
    property alias fenCam: fenCam
    property alias echange: echange
    readonly property var appCam: chargeurCam.item

    // The title band stays above the scroll area: it is the scroll view's own child, not
    // part of what scrolls.
    property Item bandeTitre: Label {
        id: titre
        objectName: "titre"
        parent: rootFormEleve
        width: rootFormEleve.width
        visible: rootFormEleve.hiddenTitle
        padding: 6
        text: "FICHE ELEVE"
        color: "orange"
        font { pixelSize: 20; weight: Font.DemiBold }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        background: Rectangle { color: "#434242" }
    }

    signal update_eleves()

    function ecole() {
        const user = SessionCourante.appOptions ? SessionCourante.appOptions["user"] : null
        return user && user.ecoles ? user.ecoles[SessionCourante.defaultEtsIndex] : null
    }

    function anneeScolaire() {
        const e = ecole()
        return e && e.annescolaire ? Valeurs.texte(e.annescolaire.id) : ""
    }

    function genererMatricule() {
        const e = ecole()
        matricule.text = Eleve.matricule(e ? e.sigle : "", coquille.serveur.generateNum())
    }

    // The id of the class entry at that row; the pupil's unknown class comes first, with no id.
    // `valeur` only makes a binding follow a row given again with another id.
    function idClasse(rang, valeur) {
        const inp = classeField.input
        const c = inp && rang >= 0 && rang < inp.countSuggestions() ? inp.getSuggestion(rang) : null
        return c ? Valeurs.texte(c.id) : ""
    }

    // The class a record names: by its id when the record gives one, else by a name only one
    // class shows. Two classes may share a name: the field is then left empty and says so
    // rather than enrol the pupil in one of them on a guess.
    property var classeAttendue: ({ "id": "", "nom": "" })

    function choisirClasse(nomClasse, idClasse) {
        classeAttendue = { "id": Valeurs.texte(idClasse), "nom": Valeurs.texte(nomClasse) }
        choixClasses = Eleve.choixClasses(classes, nomClasse)
        if (classeField.input)
            classeField.input.suggestions = choixClasses
        placerClasse()
    }

    function placerClasse() {
        const a = classeAttendue
        if (!classeField.input || (a.id === "" && a.nom === "")) {
            classeField.text = ""
            classeField.text = a.nom
            return
        }
        // An id the list lacks (a record older than the list) falls back to the name.
        const parId = a.id !== "" && Saisie.rangDuChoix(choixClasses, "id", a.id) >= 0
        classeField.choisirEntree(parId ? a.id : "", a.nom)
    }

    function clear() {
        echange.oublier("appEducateurEleve")
        chargementEchoue = false
        newInscription = true
        photoField.clear()
        photoField.source = ""
        genererMatricule()
        for (const f of [nomField, prenomField, lieunaiss, docnaiss, sous_prefecture, delivre_a,
                         nom_pere, profession_pere, domicile_pere, tel_pere,
                         nom_mere, profession_mere, domicile_mere, tel_mere,
                         nom_tuteur, profession_tuteur, domicile_tuteur, tel_tuteur, handicap])
            f.text = ""
        personne_a_contatcer.text = ""
        datenaiss.clear()
        datenaiss.text = ""
        delivre_le.clear()
        delivre_le.text = ""
        fichiers.modelViewFiles.clear()
        redouble.checked = false
        sexe.text = ""
        statutField.text = ""
        engagement.text = ""
        choisirClasse("")
        if (classeField.input)
            classeField.input.clear()
        id_eleve = "ELV" + coquille.serveur.genererID()
    }

    function setValues(datas) {
        clear()
        newInscription = false
        const v = Eleve.lireEnregistrement(datas)
        photoField.source = Valeurs.estBlanc(v.photo) || !v.photo.toLowerCase().includes("http") ? "" : v.photo
        photoField.sourceEnregistree = v.photo
        matricule.text = v.matricule
        nomField.text = v.nom
        prenomField.text = v.prenom
        sexe.text = v.sexe
        datenaiss.text = v.datenaiss
        lieunaiss.text = v.lieunaiss
        docnaiss.text = v.docnaiss
        sous_prefecture.text = v.sprefecture
        delivre_le.text = v.delivre_le
        delivre_a.text = v.delivre_a
        for (const f of v.fichiers)
            fichiers.modelViewFiles.append(f)
        const champsParents = {
            "pere": [nom_pere, profession_pere, domicile_pere, tel_pere],
            "mere": [nom_mere, profession_mere, domicile_mere, tel_mere],
            "tuteur": [nom_tuteur, profession_tuteur, domicile_tuteur, tel_tuteur]
        }
        for (const qui in champsParents) {
            const p = v.parents[qui]
            const f = champsParents[qui]
            f[0].text = p.nom
            f[1].text = p.profession
            f[2].text = p.domicile
            f[3].text = p.tel
        }
        personne_a_contatcer.text = v.personne_a_contatcer
        redouble.checked = v.redoublant
        statutField.text = v.statut
        choisirClasse(v.classe, v.idclasse)
        handicap.text = v.handicap
        engagement.text = v.engagement
        id_eleve = v.id_eleves
    }

    function appEducateurEleve() {
        echange.envoyer({
            "endpoint": "appEducateurEleve",
            "champs": Eleve.champsEleve(id_eleve, anneeScolaire(), SessionCourante.defaultEts, SessionCourante.storedb),
            "quandSucces": (enveloppe) => {
                // A reply whose message is no record fills nothing: the form would end
                // without the pupil's id.
                if (!Valeurs.estObjet(enveloppe.message)) {
                    rootFormEleve.chargementEchoue = true
                    SessionCourante.setMessage(Eleve.recordIllisible, "Erreur")
                    return
                }
                rootFormEleve.setValues(enveloppe.message)
            },
            "quandFin": (ok) => {
                if (!ok)
                    rootFormEleve.chargementEchoue = true
            }
        })
    }

    function enrEleve() {
        const controle = Eleve.verifier({
            "nom": nomField.text, "prenom": prenomField.text, "sexe": sexe.currentText,
            "statut": statutField.currentText, "classe": rootFormEleve.classe,
            "engagement": engagement.currentText, "nom_pere": nom_pere.text, "nom_mere": nom_mere.text,
            "nom_tuteur": nom_tuteur.text
        })
        const champs = { "nom": nomField, "prenom": prenomField, "sexe": sexe, "statut": statutField,
                         "classe": classeField, "engagement": engagement }
        for (const id in controle.indications)
            champs[id].indication = controle.indications[id]
        if (controle.message !== "") {
            SessionCourante.setMessage(controle.message, "Erreur")
            return
        }
        const M = Eleve.majuscules
        const personne = (f) => ({ "nom": M(f[0].text), "profession": M(f[1].text), "domicile": M(f[2].text),
                                    "tel": M(f[3].text) })
        const parties = Eleve.partiesEnregistrement({
            "matricule": matricule.text, "nom": M(nomField.text), "prenom": M(prenomField.text),
            "sexe": sexe.currentText, "datenaiss": datenaiss.getDate(), "lieunaiss": M(lieunaiss.text),
            "docnaiss": M(docnaiss.text), "sprefecture": M(sous_prefecture.text), "delivre_le": delivre_le.getDate(),
            "delivre_a": M(delivre_a.text),
            "parents": {
                "pere": personne([nom_pere, profession_pere, domicile_pere, tel_pere]),
                "mere": personne([nom_mere, profession_mere, domicile_mere, tel_mere]),
                "tuteur": personne([nom_tuteur, profession_tuteur, domicile_tuteur, tel_tuteur])
            },
            "tel": personne_a_contatcer.text, "engagement": engagement.currentText, "redoublant": redouble.checked,
            "classe": rootFormEleve.classe, "statut": statutField.currentText, "handicap": M(handicap.text),
            "id": id_eleve, "anneeScolaire": anneeScolaire(), "idEtablissement": SessionCourante.defaultEts,
            "storedb": SessionCourante.storedb
        }, photoField.pictureToSend(), fichiers.modelViewFiles)
        // The reply acts on the pupil saved, and only while the form still shows him ("Vider"
        // or another pupil meanwhile leaves the form as it is).
        const etaitNouveau = newInscription
        const idEnvoye = id_eleve
        echange.envoyer({
            "endpoint": "enrEleve", "parties": parties, "info": true,
            "quandSucces": () => {
                if (rootFormEleve.id_eleve !== idEnvoye || rootFormEleve.newInscription !== etaitNouveau)
                    return
                if (etaitNouveau)
                    rootFormEleve.clear()
                else
                    rootFormEleve.appEducateurEleve()
            },
            "recharger": () => rootFormEleve.chercherEnregistrement(idEnvoye)
        })
    }

    // After a save whose outcome is unknown: the server is asked for the pupil, and the form
    // keeps what was typed. A new pupil the server holds is known from then on (his other tabs
    // open, a save updates him); the fields are not refilled, so nothing typed is lost.
    function chercherEnregistrement(id) {
        echange.envoyer({
            "endpoint": "appEducateurEleve", "cle": "verification", "attente": false,
            "champs": Eleve.champsEleve(id, anneeScolaire(), SessionCourante.defaultEts, SessionCourante.storedb),
            "quandSucces": (enveloppe) => {
                if (rootFormEleve.id_eleve === id && Valeurs.estObjet(enveloppe.message))
                    rootFormEleve.newInscription = false
            },
            // The user was told the outcome is unknown: this look adds no message of its own.
            "quandErreur": () => {}
        })
    }

    function rmvEleve(id) {
        echange.envoyer({
            "endpoint": "rmvEleve", "info": true,
            "champs": Eleve.champsEleve(id === undefined ? id_eleve : id, anneeScolaire(), SessionCourante.defaultEts,
                                        SessionCourante.storedb),
            "quandSucces": () => {
                rootFormEleve.update_eleves()
                rootFormEleve.clear()
            },
            "recharger": () => rootFormEleve.update_eleves()
        })
    }

    // "Supprimer": asks first; "Oui" deletes the pupil shown when asked.
    function demanderSuppression() {
        confirmer_suppression.demander((id) => rootFormEleve.rmvEleve(id), id_eleve)
    }

    // A picture given without the picker's dialog (clipboard, camera): chosen in this session.
    function prendrePhoto(url) {
        photoField.choisir(url)
        fenCam.close()
    }

    contentHeight: contenu.height + 10
    clip: true
    // The scroll area starts 20 px below the title's place, the title shown or not.
    topPadding: (hiddenTitle ? titre.height : 0) + 20
    rightPadding: 5

    Component.onCompleted: {
        chargeurCam.setSource("AppCam.qml")
        if (Valeurs.estBlanc(id_eleve)) {
            id_eleve = "ELV" + coquille.serveur.genererID()
            genererMatricule()
        } else {
            appEducateurEleve()
        }
    }

    Behavior on largeurChamp {
        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    // The two values without a field.
    Item {
        visible: false
        Text { id: personne_a_contatcer; objectName: "personne_a_contatcer"; textFormat: Text.PlainText }
        Text { id: hiddenId; objectName: "id_eleve"; text: rootFormEleve.id_eleve; textFormat: Text.PlainText }
    }

    Item {
        id: contenu

        width: rootFormEleve.availableWidth
        height: gridform.height + 10

        GridLayout {
            id: gridform

            objectName: "gridform"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: rootFormEleve.width >= 1200 ? 3 : rootFormEleve.width >= 780 ? 2 : 1
            columnSpacing: 20
            rowSpacing: 10

            MyField_v2 {
                id: photoField

                objectName: "photo"
                Layout.columnSpan: gridform.columns
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                Layout.margins: 6
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                // A click opens the camera popup, not the picker's dialog: set on the field, which
                // hands it to each picker it loads after `inputready`.
                mouseAreaEnabled: false
                resultset: set({ "label": "", "type": "imagepicker", "height": 235, "width": 200 })
                onInputready: {
                    input.text = "PHOTO"
                    input.pickerClicked.connect(() => fenCam.open())
                    input.filePickerFin.connect(() => fenCam.close())
                    const dialogue = input.dialog
                    dialogue.visibleChanged.connect(() => fenCam.dialoguePhotoOuvert = dialogue.visible)
                }
            }
            Ligne {
                id: matricule
                objectName: "matricule"
                resultset: set({ "label": "MATRICULE", "type": "textinput2", "height": 36 })
                onInputready: {
                    btngen.visible = true
                    input.field.rightPadding = 36 + 5
                }
                onGenclicked: rootFormEleve.genererMatricule()
            }
            Ligne { id: nomField; objectName: "nom"; resultset: set({ "label": "NOM *", "type": "textinput2", "height": 36 }) }
            Ligne { id: prenomField; objectName: "prenom"; resultset: set({ "label": "PRENOM(S) *", "type": "textinput2", "height": 36 }) }
            Choix { id: sexe; objectName: "sexe"; resultset: set({ "label": "SEXE *", "type": "textinput2", "height": 36, "suggestions": Eleve.textesSexe }) }
            Ligne {
                id: datenaiss
                objectName: "datenaiss"
                Layout.leftMargin: 5
                resultset: set({ "label": "DATE DE NAISSANCE", "type": "date", "height": 36, "annees": Field.myYears(1920) })
            }
            Ligne { id: lieunaiss; objectName: "lieunaiss"; resultset: set({ "label": "LIEU DE NAISSANCE", "type": "textinput2", "height": 36 }) }
            Ligne { id: docnaiss; objectName: "docnaiss"; resultset: set({ "label": "ACTE DE NAISSANCE / JUGEMENT SUPPLETIF", "type": "textinput2", "height": 36 }) }
            Ligne { id: sous_prefecture; objectName: "sous_prefecture"; resultset: set({ "label": "SOUS-PREFECTURE DE", "type": "textinput2", "height": 36 }) }
            Ligne {
                id: delivre_le
                objectName: "delivre_le"
                Layout.leftMargin: 5
                resultset: set({ "label": "DELIVRE LE ", "type": "date", "height": 36, "annees": Field.myYears(1920) })
            }
            Ligne { id: delivre_a; objectName: "delivre_a"; resultset: set({ "label": "A", "type": "textinput2", "height": 36 }) }
            MyField_v2 {
                id: fichiers
                objectName: "fichiers"
                Layout.columnSpan: gridform.columns
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                Layout.bottomMargin: 15
                Layout.preferredWidth: rootFormEleve.largeurChamp
                Layout.maximumWidth: rootFormEleve.largeurChamp
                resultset: set({ "label": "FICHIER", "type": "filesBox", "height": 36 })
            }
            Ligne { id: nom_pere; objectName: "nom_pere"; resultset: set({ "label": "NOM DU PERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: profession_pere; objectName: "profession_pere"; resultset: set({ "label": "PROFESSION DU PERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: domicile_pere; objectName: "domicile_pere"; resultset: set({ "label": "DOMICILE DU PERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: tel_pere; objectName: "tel_pere"; resultset: set({ "label": "TELEPHONE DU PERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: nom_mere; objectName: "nom_mere"; resultset: set({ "label": "NOM DE LA MERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: profession_mere; objectName: "profession_mere"; resultset: set({ "label": "PROFESSION DE LA MERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: domicile_mere; objectName: "domicile_mere"; resultset: set({ "label": "DOMICILE DE LA MERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: tel_mere; objectName: "tel_mere"; resultset: set({ "label": "TELEPHONE DE LA MERE", "type": "textinput2", "height": 36 }) }
            Ligne { id: nom_tuteur; objectName: "nom_tuteur"; resultset: set({ "label": "NOM DU TUTEUR", "type": "textinput2", "height": 36 }) }
            Ligne { id: profession_tuteur; objectName: "profession_tuteur"; resultset: set({ "label": "PROFESSION DU TUTEUR", "type": "textinput2", "height": 36 }) }
            Ligne { id: domicile_tuteur; objectName: "domicile_tuteur"; resultset: set({ "label": "DOMICILE DU TUTEUR", "type": "textinput2", "height": 36 }) }
            Ligne { id: tel_tuteur; objectName: "tel_tuteur"; resultset: set({ "label": "TELEPHONE DU TUTEUR", "type": "textinput2", "height": 36 }) }
            MyField_v2 {
                id: redouble
                objectName: "redouble"
                Layout.alignment: Qt.AlignTop
                resultset: set({ "label": "REDOUBLE ?", "type": "checkbox", "height": 36 })
            }
            Choix { id: statutField; objectName: "statut"; resultset: set({ "label": "STATUT", "type": "textinput2", "height": 36, "suggestions": Eleve.textesStatut }) }
            Ligne {
                id: classeField
                objectName: "classe"
                resultset: set({ "label": "CLASSE *", "type": "textinput2", "height": 36 })
                onInputready: {
                    // Loading the choices selects the first: the class given before the
                    // list existed is chosen again afterwards.
                    input.editable = false
                    input.textRole = "classe"
                    input.valueRole = "id"
                    input.suggestions = rootFormEleve.choixClasses
                    rootFormEleve.placerClasse()
                }
            }
            MyField_v2 {
                id: handicap
                objectName: "handicap"
                Layout.columnSpan: gridform.columns
                Layout.fillWidth: true
                resultset: set({ "label": "HANDICAP", "type": "textedit", "height": 200 })
            }
            Choix { id: engagement; objectName: "engagement"; resultset: set({ "label": "ENGAGEMENT *", "type": "textinput2", "height": 36, "suggestions": Eleve.textesEngagement }) }

            GridLayout {
                id: grpBtn
                objectName: "grpBtn"
                Layout.columnSpan: gridform.columns
                Layout.fillWidth: true
                Layout.topMargin: 15
                Layout.bottomMargin: 10
                columns: gridform.columns
                columnSpacing: 8
                rowSpacing: 8

                Bouton {
                    id: btnEnregistrer
                    objectName: "btnEnregistrer"
                    text: "Enregistrer"
                    enabled: !rootFormEleve.chargementEchoue && !echange.occupe("enrEleve")
                    onClicked: rootFormEleve.enrEleve()
                }
                Bouton {
                    id: btnSupprimer
                    objectName: "btnSupprimer"
                    text: "Supprimer"
                    visible: !rootFormEleve.newInscription
                    enabled: !rootFormEleve.chargementEchoue && !echange.occupe("rmvEleve")
                    bgcolor: "#ff7474"
                    colorClic: "#b04d4d"
                    onClicked: rootFormEleve.demanderSuppression()
                }
                Bouton {
                    id: btnVider
                    objectName: "btnVider"
                    text: "Vider"
                    bgcolor: "#c8c8c8"
                    colorClic: "#8092a4"
                    onClicked: rootFormEleve.clear()
                }
            }
        }
    }

    Confirmation {
        id: confirmer_suppression
        objectName: "confirmer_suppression"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer toutes les informations liées à cet élève?"
        colorMessage: "darkred"
    }

    // The camera popup: covers the form, closed only by code or by its "x".
    Popup {
        id: fenCam

        // The photo's file dialog, opened from here by « Fichier image », is shown.
        property bool dialoguePhotoOuvert: false

        objectName: "fenCam"
        parent: rootFormEleve
        width: rootFormEleve.width
        height: rootFormEleve.height
        // Qt 6.4 gives the wheel to no popup above a modal one, so the file dialog's list would
        // not move with it: while that dialog is open (modal itself, over the whole window), the
        // camera window leaves it the input.
        modal: !dialoguePhotoOuvert
        dim: false
        padding: 1
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black"; border.color: "lightgrey" }
        onOpened: if (rootFormEleve.appCam) rootFormEleve.appCam.setDefaultCam()

        ChargeurPage {
            id: chargeurCam
            anchors.fill: parent
            dossierPages: SessionCourante.dossierPages
            asynchrone: false
            visible: item !== null
        }

        Rectangle {
            objectName: "fermerCam"
            anchors.top: parent.top
            anchors.right: parent.right
            width: 40
            height: 40
            color: Qt.rgba(1, 1, 1, 0.3)
            opacity: zoneFermer.containsMouse ? 0.8 : 1

            Text {
                anchors.centerIn: parent
                text: "x"
                font.bold: true
                font.pixelSize: 12
            }
            MouseArea {
                id: zoneFermer
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    rootFormEleve.forceActiveFocus()
                    if (rootFormEleve.appCam)
                        rootFormEleve.appCam.stopCam()
                    fenCam.close()
                }
            }
        }
    }

    component Ligne: MyField_v2 {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        // The form's width for its fields, read by the form's id from this form's own component.
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        Layout.preferredWidth: rootFormEleve.largeurChamp
        Layout.maximumWidth: rootFormEleve.largeurChamp
        // qmllint enable unqualified
    }

    // A closed list of {option} entries; a text that matches none selects the empty first one.
    component Choix: Ligne {
        onInputready: input.editable = false
    }

    component Bouton: MyBtn {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 180
        Layout.minimumHeight: 50
        Layout.maximumHeight: 50
    }
}

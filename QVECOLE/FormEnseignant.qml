pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/personnel/enseignants.js" as EnseignantsJs
import "js/personnel/formEnseignant.js" as FormEnseignantJs
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The form of one teacher, held by the teacher page. It keeps the record last read (printed by
// the teacher sheet as read), the levels and the establishments of the teacher shown.
Rectangle {
    id: rootFormEcole

    property string pagename: "FORM-ENSEIGNANT"
    // The record last read, {} for a new teacher.
    property var curEnseignant: ({})
    // The identifier a save sends: the teacher's own, or a fresh one for a new teacher.
    property string idEnseignant: ""
    property color oColor: SessionCourante.bgcolorSecondaire
    // A standard field: 380 px, or the whole view when it is narrower.
    property real largeurChamp: Math.min(380, vue.availableWidth)
    property alias modelNivEcole: modelNivEcole
    property alias modelEtablissements: modelEtablissements
    property alias matieres_esg: matieres_esg
    property alias gridform: gridform
    property alias fieldNiv: fieldNiv
    property alias btnEnregistrer: btnEnregistrer
    property alias btnVider: btnVider
    property alias btnSupprimer: btnSupprimer
    property alias confirmer_suppression: confirmer_suppression
    property alias echange: echange
    property alias photo: photo
    property alias matricule: matricule
    property alias nom: nom
    property alias prenoms: prenoms
    property alias pieceID: pieceID
    property alias nationalite: nationalite
    property alias dateNaiss: dateNaiss
    property alias lieuNaiss: lieuNaiss
    property alias tel: tel
    property alias num_autorisation: num_autorisation
    property alias dernier_diplome: dernier_diplome
    property alias diplome_pedagogique: diplome_pedagogique
    property alias ecoles_enseignees: ecoles_enseignees
    property alias statut: statut
    property alias typeContrat: typeContrat
    property alias dateEmbauche: dateEmbauche
    property alias dateDepart: dateDepart
    property alias etat: etat
    property alias info_supp: info_supp
    property alias documents: documents

    // After a successful save: the page reloads its list and shows it.
    signal updateListEnseignants()
    // After a save or a deletion whose outcome is unknown: the list comes again, the form stays
    // in view with what was typed.
    signal listeAVerifier()
    // After a successful deletion: the page reloads its list and the form stays shown.
    signal enseignantSupprime()

    // The single-line texts, by the record's keys.
    function champsTexte() {
        return [["matricule", matricule], ["nom", nom], ["prenoms", prenoms], ["lieu_naiss", lieuNaiss],
                ["piece", pieceID], ["nationalite", nationalite], ["tel", tel], ["dernier_diplome", dernier_diplome],
                ["diplome_pedagogique", diplome_pedagogique], ["num_autorisation", num_autorisation],
                ["info_supp", info_supp], ["ecoles_enseignes", ecoles_enseignees]]
    }

    function choisir(champChoix, valeur) {
        champChoix.text = valeur
    }

    // Every clearing starts a form anew ("Nouveau", "Editer", after a save): it shows from its
    // top, not where the last use of the form left it, at its buttons.
    function clear() {
        const defilement = vue.contentItem as Flickable
        if (defilement)
            defilement.contentY = defilement.originY
        curEnseignant = ({})
        photo.clear()
        // A date field shows a date assigned afterwards only once its own text was emptied.
        dateNaiss.clear()
        dateEmbauche.clear()
        dateDepart.clear()
        for (const c of champsTexte())
            c[1].text = ""
        choisir(statut, FormEnseignantJs.statuts[0])
        choisir(typeContrat, FormEnseignantJs.typesContrat[0])
        choisir(etat, FormEnseignantJs.etats[0])
        for (let i = 0; i < modelNivEcole.count; ++i)
            modelNivEcole.setProperty(i, "check", false)
        for (let j = 0; j < modelEtablissements.count; ++j)
            modelEtablissements.setProperty(j, "check", false)
        documents.modelViewFiles.clear()
        matieres_esg.text = ""
        idEnseignant = "ESG" + coquille.serveur.genererID()
    }

    function setLstEtablissements(liste) {
        modelEtablissements.clear()
        for (const e of (Array.isArray(liste) ? liste : []))
            if (e && typeof e === "object")
                modelEtablissements.append({ "idEts": Valeurs.texte(e.idEts), "nom": Valeurs.texte(e.nom), "check": true })
    }

    function setValueForm(record) {
        clear()
        // A teacher read since replaces the establishments a "Nouveau" asked for.
        echange.oublier("etablissements")
        curEnseignant = record
        photo.source = Valeurs.texte(record.photo)
        photo.sourceEnregistree = Valeurs.texte(record.photo)
        for (const c of champsTexte())
            c[1].text = Valeurs.texte(record[c[0]])
        dateNaiss.text = FormEnseignantJs.dateAffichee(record.date_naiss)
        dateEmbauche.text = FormEnseignantJs.dateAffichee(record.date_embauche)
        dateDepart.text = FormEnseignantJs.dateAffichee(record.date_depart)
        choisir(statut, FormEnseignantJs.choix(FormEnseignantJs.statuts, record.statut))
        choisir(typeContrat, FormEnseignantJs.choix(FormEnseignantJs.typesContrat, record.type_contrat))
        choisir(etat, FormEnseignantJs.choix(FormEnseignantJs.etats, record.etat))
        for (let i = 0; i < FormEnseignantJs.niveaux.length; ++i)
            modelNivEcole.setProperty(i, "check", Valeurs.coche(record[FormEnseignantJs.niveaux[i]]))
        setLstEtablissements(record.ecoles)
        for (const d of (Array.isArray(record.documents) ? record.documents : []))
            if (d && typeof d === "object" && Valeurs.texte(d.filename) !== "")
                documents.modelViewFiles.append({ "filename": Valeurs.texte(d.filename), "supprimer": false })
        matieres_esg.text = TexteRiche.reduire(record.rows)
        idEnseignant = Valeurs.texte(record.idEnseignant)
    }

    function replyLstEcoles(reply) {
        echange.lire(reply, {
            "endpoint": "lstEtablissements", "cle": "etablissements", "attente": false,
            "quandSucces": (enveloppe) => {
                modelEtablissements.clear()
                for (const e of (Array.isArray(enveloppe.message) ? enveloppe.message : []))
                    if (e && typeof e === "object")
                        modelEtablissements.append({ "idEts": Valeurs.texte(e.idEts), "nom": Valeurs.texte(e.nom),
                                                     "check": e.check === true })
            }
        })
    }

    function niveauxCoches() {
        const n = {}
        let total = 0
        for (let i = 0; i < modelNivEcole.count; ++i) {
            n[FormEnseignantJs.niveaux[i]] = modelNivEcole.get(i).check === true
            if (n[FormEnseignantJs.niveaux[i]])
                total += 1
        }
        return { "parNiveau": n, "total": total }
    }

    function enrEnseignant() {
        // One save at a time, whatever calls it (a click, the keyboard).
        if (echange.occupe("enregistrement"))
            return
        const niveaux = niveauxCoches()
        const controle = FormEnseignantJs.verifier({ "nom": nom.text, "prenoms": prenoms.text, "piece": pieceID.text },
                                       niveaux.total)
        nom.indication = controle.indications.nom
        prenoms.indication = controle.indications.prenoms
        pieceID.indication = controle.indications.piece
        fieldNiv.error = controle.sansNiveau
        if (controle.erreurs > 0) {
            SessionCourante.setMessage(controle.message, "Erreur")
            return
        }
        const v = {
            "id": idEnseignant, "matricule": matricule.text, "nom": nom.text, "prenoms": prenoms.text,
            "date_naiss": dateNaiss.getDate(), "lieu_naiss": lieuNaiss.text, "nationalite": nationalite.text,
            "piece": pieceID.text, "tel": tel.text, "dernier_diplome": dernier_diplome.text,
            "diplome_pedagogique": diplome_pedagogique.text, "num_autorisation": num_autorisation.text,
            "ecoles_enseignees": ecoles_enseignees.text, "statut": statut.currentText,
            "type_contrat": typeContrat.currentText, "date_embauche": dateEmbauche.getDate(),
            "date_depart": dateDepart.getDate(), "info_supp": info_supp.text, "etat": etat.currentText,
            "anneeScolaire": EnseignantsJs.anneeScolaire(SessionCourante), "storedb": SessionCourante.storedb
        }
        const parties = FormEnseignantJs.partiesEnregistrement(v, photo.pictureToSend(),
                                                   documents.modelViewFiles, niveaux.parNiveau,
                                                   FormEnseignantJs.ecolesEnvoyees(modelEtablissements, SessionCourante.defaultEts))
        echange.envoyer({
            "endpoint": "enrEnseignant", "parties": parties, "bouton": btnEnregistrer, "cle": "enregistrement",
            "quandSucces": (enveloppe) => {
                rootFormEcole.updateListEnseignants()
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
                rootFormEcole.clear()
            },
            // The list shows whether the teacher is there; the form keeps what was typed.
            "recharger": () => rootFormEcole.listeAVerifier()
        })
    }

    // Deletes at once: "Supprimer" asks first and gives the identifier captured then.
    function rmvEnseignant(params) {
        if (echange.occupe("suppression"))
            return
        echange.envoyer({
            "endpoint": "rmvEnseignant", "bouton": btnSupprimer, "cle": "suppression",
            "champs": FormEnseignantJs.champsSuppression(params, photo.pictureToSend().source, documents.modelViewFiles,
                                             EnseignantsJs.anneeScolaire(SessionCourante), SessionCourante.defaultEts, SessionCourante.storedb),
            "quandSucces": (enveloppe) => {
                rootFormEcole.enseignantSupprime()
                rootFormEcole.clear()
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            "recharger": () => rootFormEcole.listeAVerifier()
        })
    }


    // A teacher never read from the server has nothing to delete there (a new one, or one
    // whose save may not have been done): the user is told why nothing happens.
    function demanderSuppression() {
        if (Valeurs.texte(curEnseignant.idEnseignant) === "") {
            SessionCourante.setMessage(FormEnseignantJs.rienASupprimer, "Erreur")
            return
        }
        confirmer_suppression.demander((id) => rootFormEcole.rmvEnseignant(id), idEnseignant)
    }

    function genererMatricule() {
        const ecole = SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex]
        matricule.text = Valeurs.texte(ecole ? ecole.sigle : "") + "-" + coquille.serveur.generateNum()
    }

    color: Qt.rgba(oColor.r, oColor.g, oColor.b, SessionCourante.flouBG)

    Behavior on largeurChamp {
        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
    }

    Component.onCompleted: clear()

    Coquille { id: coquille }
    Echangeur { id: echange }

    ListModel {
        id: modelNivEcole

        ListElement { nom_: "MATERNELLE"; check: false }
        ListElement { nom_: "PRIMAIRE"; check: false }
        ListElement { nom_: "SECONDAIRE"; check: false }
        ListElement { nom_: "SUPERIEUR"; check: false }
    }
    ListModel { id: modelEtablissements }

    MyScrollView {
        id: vue

        objectName: "vueFormulaire"
        anchors { fill: parent; topMargin: 20 }
        contentHeight: gridform.height + 30

        Item {
            width: vue.availableWidth
            height: gridform.height + 30

            GridLayout {
                id: gridform

                objectName: "gridform"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: vue.width >= 1200 ? 3 : vue.width >= 780 ? 2 : 1
                columnSpacing: 10
                rowSpacing: 10

                MyField_v2 {
                    id: photo

                    objectName: "photo"
                    Layout.columnSpan: gridform.columns
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                    Layout.margins: 6
                    Layout.preferredWidth: 200
                    Layout.maximumWidth: 200
                    resultset: set({ "label": "", "type": "imagepicker", "height": 235, "width": 200 })
                    onInputready: input.txt = "PHOTO"
                }
                Ligne {
                    id: matricule

                    objectName: "matricule"
                    resultset: set({ "label": "MATRICULE *", "type": "textinput2", "height": 36 })
                    onInputready: {
                        btngen.visible = true
                        input.field.rightPadding = 40
                    }
                    onGenclicked: rootFormEcole.genererMatricule()
                }
                Ligne {
                    id: nom

                    objectName: "nom"
                    resultset: set({ "label": "NOM *", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: prenoms

                    objectName: "prenoms"
                    resultset: set({ "label": "PRENOM(S) *", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: pieceID

                    objectName: "pieceID"
                    resultset: set({ "label": "CNI / ATTESTATION *", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: nationalite

                    objectName: "nationalite"
                    resultset: set({ "label": "NATIONALITE", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: dateNaiss

                    objectName: "dateNaiss"
                    resultset: set({ "label": "DATE DE NAISSANCE", "type": "date", "height": 36,
                                     "annees": Field.myYears(1920) })
                }
                Ligne {
                    id: lieuNaiss

                    objectName: "lieuNaiss"
                    resultset: set({ "label": "LIEU DE NAISSANCE", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: tel

                    objectName: "tel"
                    resultset: set({ "label": "TELEPHONE *", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: num_autorisation

                    objectName: "num_autorisation"
                    resultset: set({ "label": "N° D'AUTORISATION D'ENSEIGNER", "type": "textinput2", "height": 36 })
                }
                Ligne {
                    id: dernier_diplome

                    objectName: "dernier_diplome"
                    resultset: set({ "label": "DERNIER DIPLOME", "type": "textinput2", "height": 36 })
                }
                Large {
                    id: diplome_pedagogique

                    objectName: "diplome_pedagogique"
                    resultset: set({ "label": "DIPLOME PEDAGOGIQUE", "type": "textedit", "height": 200 })
                }
                Large {
                    id: ecoles_enseignees

                    objectName: "ecoles_enseignees"
                    resultset: set({ "label": "ECOLES ENSEIGNEES", "type": "textedit", "height": 200 })
                }
                Choix {
                    id: statut

                    objectName: "statut"
                    resultset: set({ "label": "STATUT", "type": "textinput2", "height": 36,
                                     "suggestions": FormEnseignantJs.statuts })
                }
                Choix {
                    id: typeContrat

                    objectName: "typeContrat"
                    resultset: set({ "label": "TYPE DE CONTRAT", "type": "textinput2", "height": 36,
                                     "suggestions": FormEnseignantJs.typesContrat })
                }
                Rectangle {
                    id: fieldNiv

                    property bool error: false

                    objectName: "fieldNiv"
                    Layout.columnSpan: gridform.columns
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 180
                    Layout.preferredHeight: 160
                    color: "transparent"
                    border.color: error ? "darkred" : "transparent"

                    Column {
                        anchors { fill: parent; margins: 5 }

                        Repeater {
                            model: modelNivEcole

                            delegate: Row {
                                id: ligneNiveau

                                required property int index
                                required property var model

                                height: 35

                                CheckBox {
                                    id: cocheNiveau

                                    objectName: "niv_" + ligneNiveau.index
                                    width: 20
                                    height: 35
                                    checked: ligneNiveau.model.check
                                    font { pixelSize: 13; weight: cocheNiveau.checked ? Font.DemiBold : Font.Normal }
                                    onClicked: {
                                        rootFormEcole.modelNivEcole.setProperty(ligneNiveau.index, "check", cocheNiveau.checked)
                                        cocheNiveau.checked = Qt.binding(() => ligneNiveau.model.check)
                                    }
                                }
                                Label {
                                    width: 150
                                    anchors.verticalCenter: parent.verticalCenter
                                    leftPadding: 8
                                    text: ligneNiveau.model.nom_
                                    textFormat: Text.PlainText
                                    font { pixelSize: 13; weight: Font.DemiBold }
                                }
                            }
                        }
                    }
                }
                Ligne {
                    id: dateEmbauche

                    objectName: "dateEmbauche"
                    resultset: set({ "label": "DATE D'EMBAUCHE", "type": "date", "height": 36, "annees": Field.myYears() })
                }
                Ligne {
                    id: dateDepart

                    objectName: "dateDepart"
                    resultset: set({ "label": "DATE DE DEPART", "type": "date", "height": 36 })
                }
                Choix {
                    id: etat

                    objectName: "etat"
                    resultset: set({ "label": "ACTIF/INACTIF *", "type": "textinput2", "height": 36,
                                     "suggestions": FormEnseignantJs.etats })
                }
                Large {
                    id: info_supp

                    objectName: "info_supp"
                    resultset: set({ "label": "AUTRES INFORMATIONS", "type": "textedit", "height": 300 })
                }
                MyField_v2 {
                    id: documents

                    objectName: "documents"
                    Layout.columnSpan: gridform.columns
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                    Layout.preferredWidth: rootFormEcole.largeurChamp
                    resultset: set({ "label": "DOCUMENTS", "type": "filesBox2", "height": 36 })
                }
                // The grid takes its width from the fields: a wrapped rich text's own width
                // follows the width it is given, and the grid sizing on it would lay out again
                // and again ("polish loop") at some widths.
                Item {
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    implicitWidth: 0
                    implicitHeight: matieres_esg.implicitHeight
                    visible: matieres_esg.text !== ""

                    Text {
                        id: matieres_esg

                        objectName: "matieres_esg"
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 13
                        padding: 15

                        Rectangle { anchors.fill: parent; z: -1; color: "lightskyblue" }
                    }
                }
                Grid {
                    Layout.columnSpan: gridform.columns
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 15
                    Layout.bottomMargin: 10
                    columns: gridform.columns
                    spacing: 8

                    Bouton {
                        id: btnEnregistrer

                        objectName: "btnEnregistrer"
                        text: "Enregistrer"
                        onClicked: rootFormEcole.enrEnseignant()
                    }
                    Bouton {
                        id: btnVider

                        objectName: "btnVider"
                        text: "Vider"
                        bgcolor: "#c8c8c8"
                        colorClic: "#8092a4"
                        onClicked: rootFormEcole.clear()
                    }
                    Bouton {
                        id: btnSupprimer

                        objectName: "btnSupprimer"
                        text: "Supprimer"
                        bgcolor: "#ff7474"
                        colorClic: "#b04d4d"
                        onClicked: rootFormEcole.demanderSuppression()
                    }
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

    component Ligne: MyField_v2 {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        // The form's width for its fields, read by the form's id from this form's own component.
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        Layout.preferredWidth: rootFormEcole.largeurChamp
        Layout.maximumWidth: rootFormEcole.largeurChamp
        // qmllint enable unqualified
    }

    component Choix: Ligne {
        onInputready: input.editable = false
    }

    component Large: MyField_v2 {
        // The form's grid, read by its id from this form's own component.
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        Layout.columnSpan: gridform.columns
        // qmllint enable unqualified
        Layout.fillWidth: true
    }

    component Bouton: MyBtn {
        width: 130
        height: 40
    }
}

import QtQuick
import QVECOLE
import "js/personnel/enseignants.js" as Liste
import "js/personnel/formEnseignant.js" as Form

// The form of one teacher, held by the teacher page. It keeps the record last read (printed by
// the teacher sheet as read), the levels and the establishments of the teacher shown.
Rectangle {
    id: rootFormEcole

    property string pagename: "FORM-ENSEIGNANT"
    // The record last read, {} for a new teacher.
    property var curEnseignant: ({})
    // The identifier a save sends: the teacher's own, or a fresh one for a new teacher.
    property string idEnseignant: ""
    property color oColor: ui_index.bgcolorSecondaire
    property alias modelNivEcole: modelNivEcole
    property alias modelEtablissements: modelEtablissements
    property alias matieres_esg: matieres_esg
    property alias echange: echange

    signal updateListEnseignants()

    function clear() {
        curEnseignant = ({})
        for (let i = 0; i < modelNivEcole.count; ++i)
            modelNivEcole.setProperty(i, "check", false)
        for (let j = 0; j < modelEtablissements.count; ++j)
            modelEtablissements.setProperty(j, "check", false)
        matieres_esg.text = ""
        idEnseignant = "ESG" + backend.genererID()
    }

    function setLstEtablissements(liste) {
        modelEtablissements.clear()
        for (const e of (Array.isArray(liste) ? liste : []))
            if (e && typeof e === "object")
                modelEtablissements.append({ "idEts": Liste.texte(e.idEts), "nom": Liste.texte(e.nom), "check": true })
    }

    function setValueForm(record) {
        clear()
        // A teacher read since replaces the establishments a "Nouveau" asked for.
        echange.oublier("etablissements")
        curEnseignant = record
        for (let i = 0; i < Form.niveaux.length; ++i)
            modelNivEcole.setProperty(i, "check", Form.coche(record[Form.niveaux[i]]))
        setLstEtablissements(record.ecoles)
        matieres_esg.text = Liste.texte(record.rows)
        idEnseignant = Liste.texte(record.idEnseignant)
    }

    function replyLstEcoles(reply) {
        echange.lire(reply, {
            "endpoint": "lstEtablissements", "cle": "etablissements", "attente": false,
            "quandSucces": (enveloppe) => {
                modelEtablissements.clear()
                for (const e of (Array.isArray(enveloppe.message) ? enveloppe.message : []))
                    if (e && typeof e === "object")
                        modelEtablissements.append({ "idEts": Liste.texte(e.idEts), "nom": Liste.texte(e.nom),
                                                     "check": e.check === true })
            }
        })
    }

    color: Qt.rgba(oColor.r, oColor.g, oColor.b, ui_index.flouBG)

    Component.onCompleted: clear()

    Echangeur { id: echange }

    ListModel {
        id: modelNivEcole

        ListElement { niveau: "MATERNELLE"; check: false }
        ListElement { niveau: "PRIMAIRE"; check: false }
        ListElement { niveau: "SECONDAIRE"; check: false }
        ListElement { niveau: "SUPERIEUR"; check: false }
    }
    ListModel { id: modelEtablissements }

    Text {
        id: matieres_esg

        objectName: "matieres_esg"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 40 }
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        padding: 15
        Rectangle { anchors.fill: parent; z: -1; color: "lightskyblue"; visible: parent.text !== "" }
    }

    // The fields and the save come with a later version: say so rather than show an empty form.
    Text {
        objectName: "avisFormulaire"
        anchors { left: parent.left; right: parent.right; top: matieres_esg.bottom; margins: 40 }
        text: "Le formulaire de l'enseignant n'est pas encore disponible dans cette version de QUORVIN."
        color: "#595959"
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}

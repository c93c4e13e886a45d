import QtQuick
import QtQuick.Layouts
import QVECOLE

// Messaging: the staff choose parents, read a parent's history, send texts and files in the
// establishment's name, see a parent's new message arrive and share a printed timetable.
//
// The area's state and requests are in its area object (Ui_MessageZone, made once below);
// what it shows is in documents of its own, each given the area object: the header
// (Ui_MessageEntete), the parents' filters and grid (Ui_MessageParents, one cell
// Ui_MessageCelluleParent), the conversation and its composer (Ui_MessageConversation) and a
// parent's information (Ui_MessageInfosParent).
Rectangle {
    id: itemRoot

    readonly property Ui_MessageZone zone: Ui_MessageZone {
        id: messagerie

        onFichierDemande: fileDialog.open()
        onInfosDemandees: (photo, nom, enfants) => {
            popupInfos.photo = photo
            popupInfos.nom = nom
            popupInfos.enfants = enfants
            popupInfos.open()
        }
    }

    // --- Names other documents reach (kept as they are) ---
    property string pageName: "message"
    property alias partage_emploidutemps: messagerie.partage_emploidutemps
    property alias curid: messagerie.curid
    property alias curphoto: messagerie.curphoto
    property alias curnom: messagerie.curnom
    property alias curtype: messagerie.curtype
    property alias listmodel: messagerie.listmodel
    property alias stackHead: entete.stackHead
    property alias chkBoxTousParents: entete.chkBoxTousParents
    property alias rechclasse: pageParents.rechclasse
    property alias rech: pageParents.rech
    property alias listview: pageParents.listview
    property alias message_abonne: conversation.message_abonne
    property alias saisie: conversation.saisie
    property alias listIco: conversation.listIco
    property alias popupInfos: popupInfos
    function init() { itemRoot.zone.lstParents() }
    function lstParents() { itemRoot.zone.lstParents() }
    function setDatas(datas) { itemRoot.zone.setDatas(datas) }
    function getAllParents() { itemRoot.zone.getAllParents() }
    function tacheItemCliquer(index, checked, nom) { itemRoot.zone.tacheItemCliquer(index, checked, nom) }
    function messageByIDabonne(id_abonne) { itemRoot.zone.messageByIDabonne(id_abonne) }
    function replyCNXInternet(xhr) { itemRoot.zone.replyCNXInternet(xhr, conversation.listIco.currentIndex) }
    function replyCNXInternetAvantPartageEDT(xhr) { itemRoot.zone.replyCNXInternetAvantPartageEDT(xhr) }
    function sendMsg() { itemRoot.zone.sendMsg(conversation.saisie.text) }
    function sendMsgFile(nvMsg) { itemRoot.zone.sendMsgFile(nvMsg) }
    function addValue(element) { itemRoot.zone.addValue(element) }
    function updateMsg(newId, reponse) { itemRoot.zone.updateMsg(newId, reponse) }
    function errMsg(newId) { itemRoot.zone.errMsg(newId) }
    function clearField() { conversation.saisie.text = "" }
    function getNewMessage(idMsg) { itemRoot.zone.getNewMessage(idMsg) }

    color: Qt.rgba(0, 0, 0, 0)

    Component.onCompleted: itemRoot.init()

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Ui_MessageEntete {
        id: entete

        width: parent.width
        zone: itemRoot.zone
    }

    StackLayout {
        id: corpsPage

        anchors { fill: parent; topMargin: 45 + 12 }
        currentIndex: entete.stackHead.currentIndex

        Ui_MessageParents {
            id: pageParents
            zone: itemRoot.zone
        }
        Ui_MessageConversation {
            id: conversation
            zone: itemRoot.zone
        }
    }

    DialogueFichiers {
        id: fileDialog
        objectName: "fileDialog"

        title: "Choisir un fichier"
        plusieurs: false
        nameFilters: ["Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
        onAccepted: itemRoot.zone.fichierChoisi(selectedFile)
    }

    Ui_MessageInfosParent {
        id: popupInfos

        parent: itemRoot
        zone: itemRoot.zone
        width: itemRoot.width
        height: itemRoot.height
    }
}

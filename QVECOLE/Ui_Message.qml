// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QVECOLE
import "js/messagerie/messages.js" as Messages
import "js/valeurs.js" as Valeurs

// Messaging: the staff choose parents, read a parent's history, send texts and files in the
// establishment's name, see a parent's new message arrive and share a printed timetable.
//
// The chosen recipients are one set of ids (see js/messagerie/messages.js): it makes the count,
// the recipient list `curid` and the ticks of every fill of the grid, whatever the filters did
// in between.
//
// This document holds the page's behaviour; what it shows is in documents of its own: the
// header (Ui_MessageEntete), the parents' filters and grid (Ui_MessageParents, one cell
// Ui_MessageCelluleParent), the conversation and its composer (Ui_MessageConversation) and a
// parent's information (Ui_MessageInfosParent). They call back the functions below.
Rectangle {
    id: itemRoot

    property string pageName: "message"
    property string partage_emploidutemps: ""
    property string curid: ""
    property string curphoto: ""
    property string curnom: ""
    property string curtype: ""
    property alias listmodel: listmodel
    property alias stackHead: entete.stackHead
    property alias message_abonne: conversation.message_abonne
    property alias rechclasse: pageParents.rechclasse
    property alias rech: pageParents.rech
    property alias listview: pageParents.listview
    property alias saisie: conversation.saisie
    property alias listIco: conversation.listIco
    property alias popupInfos: popupInfos
    property alias chkBoxTousParents: entete.chkBoxTousParents
    property alias btnTerminer: pageParents.btnTerminer
    // The chosen recipients, and the files the user picked in this page's dialog (the only
    // local files a send may read, with the waiting timetable).
    property var selection: Messages.selection()
    property var fichiersChoisis: []
    property int numeroEnvoi: 0

    function init() {
        lstParents()
    }

    function echangeOccupe() {
        return echange.occupe("parents")
    }

    // --- The parents and the recipients ---

    function lstParents() {
        echange.envoyer({
            "endpoint": "lstParents", "cle": "parents",
            "champs": [["idEtablissement", ui_index.defaultEts], ["storedb", ui_index.storedb]],
            "quandSucces": (e) => itemRoot.chargerParents(e.message)
        })
    }

    function chargerParents(message) {
        const a = Messages.annuaire(message)
        listmodel.clear()
        rechclasse.listeparents = a.parents
        rechclasse.enfants_par_idparent = a.enfants
        const cles = backend.keysJSON(a.parents)
        rechclasse.classes = Array.isArray(cles) ? cles.map(c => String(c)) : Object.keys(a.parents)
        rechclasse.suggestions = [""].concat(rechclasse.classes)
        getAllParents()
    }

    function classeChoisie() {
        return rechclasse.input ? rechclasse.input.currentText : ""
    }

    function setDatas(datas) {
        if (Array.isArray(datas))
            listmodel.remplir(datas, selection.ids)
        else
            listmodel.clear()
    }

    function getAllParents() {
        listmodel.montrer("", "", selection.ids)
    }

    function choisirClasse(classe) {
        listmodel.montrer(classe, "", selection.ids)
    }

    function filtrerNoms(texte) {
        listmodel.montrer(classeChoisie(), Valeurs.texte(texte), selection.ids)
    }

    function lignesDeLaGrille() {
        const lignes = []
        for (let i = 0; i < listmodel.count; ++i)
            lignes.push(listmodel.get(i))
        return lignes
    }

    function tacheItemCliquer(index, checked, nom) {
        const tout = index < 0 || nom === "Tout" || nom === "All"
        if (!tout && (index >= listmodel.count))
            return
        const fiche = tout ? null : listmodel.get(index)
        appliquerSelection(Messages.cliquer(selection, tout ? -1 : index, checked, fiche, tout ? lignesDeLaGrille() : []))
    }

    function appliquerSelection(sel) {
        selection = sel
        listview.nbrSelected = sel.ids.length
        curid = Messages.curid(sel)
        const e = Messages.entete(sel, appWin.qrc + "icones/photoUser.png")
        curphoto = e.photo
        curnom = e.nom
        curtype = e.type
        cocherLaGrille()
    }

    function cocherLaGrille() {
        listmodel.cocher(selection.ids)
    }

    function terminer() {
        btnTerminer.forceActiveFocus()
        const nombre = selection.ids.length
        if (nombre > 0) {
            stackHead.currentIndex = 1
            if (nombre === 1)
                messageByIDabonne(curid)
            message_abonne.listmodel.clear()
        }
        // Unticked whatever the count, so that the next click on the box selects everyone.
        chkBoxTousParents.checked = false
        selection = Messages.selection()
        listview.nbrSelected = 0
        cocherLaGrille()
        if (Valeurs.estBlanc(partage_emploidutemps))
            return
        if (nombre === 0)
            appWin.setMessage("Veuillez cocher au moins un parent à qui envoyer l'emploi du temps.", "Info")
        else
            replyCNXInternetAvantPartageEDT(ui_index.testAdresseIP())
    }

    function retour() {
        lstParents()
        stackHead.currentIndex = 0
    }

    function ouvrirInfos(id, photo, nom) {
        popupInfos.photo = Valeurs.texte(photo)
        popupInfos.nom = Valeurs.texte(nom)
        popupInfos.enfants = Messages.enfantsDe(rechclasse.enfants_par_idparent, id)
        popupInfos.open()
    }

    // The sender's unread entry goes, and his badge with it.
    function messagesLus(id) {
        if (appWin.message_nonlus[id] === undefined)
            return
        const reste = Object.assign({}, appWin.message_nonlus)
        delete reste[id]
        appWin.message_nonlus = reste
        appWin.messages_nonlus_changed(id)
    }

    // --- The conversation ---

    // manquants: only the messages the view does not show yet are added (the history asked
    // again after a send whose outcome is unknown).
    function messageByIDabonne(id_abonne, manquants) {
        echange.envoyer({
            "endpoint": "tous_mes_messages", "action": "messageByIDabonne", "cle": "historique",
            "champs": [["id", id_abonne], ["idEcole", ui_index.defaultEts], ["action", "messageByIDabonne"],
                       ["storedb", ui_index.storedb]],
            "capture": Valeurs.texte(id_abonne),
            "quandSucces": (e, id) => {
                // A history asked for another parent than the one now open is not his.
                if (id !== itemRoot.curid)
                    return
                const lignes = Messages.lignesMessages(e.message)
                itemRoot.addValue(manquants === true
                                  ? lignes.filter(l => !Messages.dejaLa(message_abonne.listmodel, l.id)) : lignes)
                itemRoot.messagesLus(id)
            }
        })
    }

    // After a send whose outcome is unknown, the open conversation's history shows whether the
    // server has the message.
    function rechargerConversation(destinataire) {
        if (stackHead.currentIndex === 1 && !Valeurs.estBlanc(destinataire) && destinataire === curid)
            messageByIDabonne(curid, true)
    }

    // The reachability test before a send: `suite` runs when the server answered something.
    function testerConnexion(xhr, suite) {
        numeroEnvoi += 1
        echange.lire(xhr, {
            "endpoint": "", "cle": "connexion-" + numeroEnvoi, "brut": true,
            "quandSucces": (octets) => {
                if (Valeurs.estBlanc(String.fromCharCode.apply(null, new Uint8Array(octets).slice(0, 64))))
                    appWin.setMessage("Impossible d'envoyer ce message.", "Erreur de connexion")
                else
                    suite()
            }
        })
    }

    function replyCNXInternet(xhr) {
        const action_ = listIco.currentIndex
        testerConnexion(xhr, () => {
            if (action_ === 0)
                itemRoot.sendMsg()
            else if (Qt.platform.os !== "android")
                fileDialog.open()
        })
    }

    function nouvelId() {
        return backend.genererID() + backend.generateNum()
    }

    function recordEnvoye(message, fichier) {
        const t = backend.currentTime()
        return {
            "heure": t,
            "record": Messages.messageEnvoye({
                "id": nouvelId(), "date": backend.currentDateShort() + " " + t, "message": message,
                "nom": ui_index.appOptions && ui_index.appOptions.user ? ui_index.appOptions.user.nom : "",
                "photo": ui_index.defaultEtsLogo, "fichier": fichier, "expediteur": ui_index.defaultEts,
                "destinataire": stackHead.currentIndex === 1 ? curid : "",
                "idEtablissement": fichier === "" ? "" : ui_index.defaultEts
            })
        }
    }

    // Nothing leaves without a recipient.
    function sansDestinataire(record) {
        if (!Valeurs.estBlanc(record.destinataire))
            return false
        appWin.setMessage("Veuillez choisir au moins un parent.", "Info")
        return true
    }

    function sendMsg() {
        const texte = saisie.text
        if (Valeurs.estBlanc(texte))
            return
        const envoi = recordEnvoye(texte, "")
        const record = envoi.record
        if (sansDestinataire(record))
            return
        echange.envoyer({
            "endpoint": "tchat", "cle": "tchat-" + record.id,
            "champs": Messages.champsTexte(record, backend.currentDateENG(), envoi.heure, ui_index.storedb),
            "capture": { "id": record.id, "texte": texte },
            "quandSucces": (e, c) => itemRoot.updateMsg(c.id, e),
            "quandErreur": (erreur, c) => {
                itemRoot.errMsg(c.id)
                if (Valeurs.estBlanc(saisie.text))
                    saisie.text = c.texte
                appWin.setMessage(erreur, "Erreur")
            },
            "recharger": () => itemRoot.rechargerConversation(record.destinataire)
        })
        addValue(record)
        clearField()
    }

    // Whether a local file may be read for a send: picked in this page's dialog, or the
    // timetable the frame handed over.
    function fichierPermis(chemin) {
        if (Valeurs.estBlanc(chemin))
            return false
        if (fichiersChoisis.indexOf(chemin) >= 0)
            return true
        return !Valeurs.estBlanc(partage_emploidutemps) && backend.fromPercentEncoding(partage_emploidutemps) === chemin
    }

    function sendMsgFile(nvMsg) {
        const record = Messages.messageEnvoye(nvMsg)
        if (!fichierPermis(record.fichier)) {
            errMsg(record.id)
            appWin.setMessage("Ce fichier n'a pas été choisi dans cette page : il n'est pas envoyé.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "tchat_file", "action": "tchat", "cle": "tchat-" + record.id,
            "parties": Messages.partiesFichier(record, backend.currentDateENG() + " " + backend.currentTime(), ui_index.storedb),
            "capture": record.id,
            "quandSucces": (e, id) => {
                itemRoot.updateMsg(id, e)
                itemRoot.partage_emploidutemps = ""
            },
            "quandErreur": (erreur, id) => {
                itemRoot.errMsg(id)
                appWin.setMessage(erreur, "Erreur")
            },
            "recharger": () => itemRoot.rechargerConversation(record.destinataire)
        })
    }

    function envoyerFichier(chemin) {
        const record = recordEnvoye(backend.msgFileInfo(chemin), chemin).record
        if (sansDestinataire(record))
            return
        addValue(record)
        sendMsgFile(record)
    }

    // The file chooser's choice (a file URL).
    function fichierChoisi(url) {
        const chemin = backend.fromPercentEncoding(Valeurs.texte(url))
        if (Valeurs.estBlanc(chemin))
            return
        if (fichiersChoisis.indexOf(chemin) < 0)
            fichiersChoisis = fichiersChoisis.concat([chemin])
        envoyerFichier(chemin)
    }

    function addValue(element) {
        const lignes = Array.isArray(element) ? element : [element]
        for (const l of lignes)
            message_abonne.listmodel.append(l)
        message_abonne.positionViewAtEnd()
    }

    function updateMsg(newId, reponse) {
        const i = Messages.rangDe(message_abonne.listmodel, newId)
        if (i < 0)
            return
        const r = reponse || {}
        if (!Valeurs.estBlanc(r.id_message))
            message_abonne.listmodel.setProperty(i, "id", Valeurs.texte(r.id_message))
        message_abonne.listmodel.setProperty(i, "etat_envoi", "ENVOYE")
        message_abonne.listmodel.setProperty(i, "fichier", Valeurs.texte(r.fichier))
    }

    function errMsg(newId) {
        const i = Messages.rangDe(message_abonne.listmodel, newId)
        if (i >= 0)
            message_abonne.listmodel.remove(i)
    }

    function clearField() {
        saisie.text = ""
    }

    // --- Pushed messages and the shared timetable ---

    function getNewMessage(idMsg) {
        numeroEnvoi += 1
        echange.envoyer({
            "endpoint": "newMessage", "cle": "nouveau-" + numeroEnvoi,
            "champs": [["idMessage", idMsg], ["storedb", ui_index.storedb]],
            "quandSucces": (e) => {
                for (const l of Messages.lignesMessages(e.message)) {
                    if (l.expediteur === itemRoot.curid && !Messages.dejaLa(message_abonne.listmodel, l.id))
                        itemRoot.addValue(l)
                }
            }
        })
    }

    function recevoir(msg) {
        if (msg === null || typeof msg !== "object" || Valeurs.estBlanc(msg.id_message))
            return
        const expediteur = Valeurs.texte(msg.expediteur)
        if (stackHead.currentIndex === 1) {
            getNewMessage(Valeurs.texte(msg.id_message))
            if (curid === expediteur)
                messagesLus(expediteur)
        }
        backend.sendBinaryMessage(Messages.accuse(msg))
    }

    function replyCNXInternetAvantPartageEDT(xhr) {
        testerConnexion(xhr, () => {
            const chemin = backend.fromPercentEncoding(itemRoot.partage_emploidutemps)
            if (Valeurs.estBlanc(chemin))
                return
            itemRoot.envoyerFichier(chemin)
        })
    }

    color: Qt.rgba(0, 0, 0, 0)

    Component.onCompleted: init()

    Echangeur { id: echange }

    Connections {
        target: appWin
        function onNouveau_message(message) {
            itemRoot.recevoir(message)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ui_index.bgcolorSecondaire
        opacity: ui_index.flouBG
    }

    Ui_MessageEntete {
        id: entete

        width: parent.width
        curphoto: itemRoot.curphoto
        curnom: itemRoot.curnom
        curtype: itemRoot.curtype
        curid: itemRoot.curid
        onTousBascule: (coche) => itemRoot.tacheItemCliquer(-1, coche, "Tout")
        onRetour: itemRoot.retour()
    }

    StackLayout {
        id: corpsPage

        anchors { fill: parent; topMargin: 45 + 12 }
        currentIndex: entete.stackHead.currentIndex

        Ui_MessageParents {
            id: pageParents
            cadre: itemRoot
            modele: listmodel
        }
        Ui_MessageConversation {
            id: conversation
            cadre: itemRoot
        }
    }

    FileDialog {
        id: fileDialog

        title: "Choisir un fichier"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
        onAccepted: itemRoot.fichierChoisi(selectedFile)
    }

    Ui_MessageInfosParent {
        id: popupInfos

        parent: itemRoot
        width: itemRoot.width
        height: itemRoot.height
    }

    // The grid's rows, read natively from the last reply (see ParentsModel).
    ParentsModel {
        id: listmodel

        parents: itemRoot.rechclasse.listeparents
        classes: itemRoot.rechclasse.classes
    }
}

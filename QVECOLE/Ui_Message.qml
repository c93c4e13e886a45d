import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QVECOLE
import "js/messagerie/messages.js" as Messages

// Messaging: the staff choose parents, read a parent's history, send texts and files in the
// establishment's name, see a parent's new message arrive and share a printed timetable.
//
// The chosen recipients are one set of ids (see js/messagerie/messages.js): it makes the count,
// the recipient list `curid` and the ticks of every fill of the grid, whatever the filters did
// in between.
Rectangle {
    id: itemRoot

    property string pageName: "message"
    property string partage_emploidutemps: ""
    property string curid: ""
    property string curphoto: ""
    property string curnom: ""
    property string curtype: ""
    property alias listmodel: listmodel
    property alias stackHead: stackHead
    property alias message_abonne: message_abonne
    property alias rechclasse: rechclasse
    property alias rech: rech
    property alias listview: listview
    property alias saisie: saisie
    property alias listIco: listIco
    property alias popupInfos: popupInfos
    property alias chkBoxTousParents: chkBoxTousParents
    property alias btnTerminer: btnTerminer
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
        listmodel.clear()
        if (Array.isArray(datas))
            listmodel.append(Messages.lignesCochees(datas, selection))
    }

    function getAllParents() {
        setDatas(Messages.tousLesParents(rechclasse.listeparents, rechclasse.classes))
    }

    function choisirClasse(classe) {
        if (Messages.estBlanc(classe))
            getAllParents()
        else
            setDatas(Messages.parentsDeClasse(rechclasse.listeparents, classe))
    }

    function filtrerNoms(texte) {
        setDatas(Messages.filtrer(rechclasse.listeparents, rechclasse.classes, classeChoisie(), texte))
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
        for (let i = 0; i < listmodel.count; ++i) {
            const coche = Messages.estChoisi(selection, listmodel.get(i).id)
            if (listmodel.get(i).selected !== coche)
                listmodel.setProperty(i, "selected", coche)
        }
    }

    function terminer() {
        btnTerminer.forceActiveFocus()
        const nombre = selection.ids.length
        if (nombre === 0) {
            if (!Messages.estBlanc(partage_emploidutemps))
                appWin.setMessage("Veuillez cocher au moins un parent à qui envoyer l'emploi du temps.", "Info")
            return
        }
        stackHead.currentIndex = 1
        if (nombre === 1)
            messageByIDabonne(curid)
        message_abonne.listmodel.clear()
        chkBoxTousParents.checked = false
        selection = Messages.selection()
        listview.nbrSelected = 0
        cocherLaGrille()
        if (!Messages.estBlanc(partage_emploidutemps))
            replyCNXInternetAvantPartageEDT(ui_index.testAdresseIP())
    }

    function retour() {
        lstParents()
        stackHead.currentIndex = 0
    }

    function ouvrirInfos(id, photo, nom) {
        popupInfos.photo = Messages.texte(photo)
        popupInfos.nom = Messages.texte(nom)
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

    function messageByIDabonne(id_abonne) {
        echange.envoyer({
            "endpoint": "tous_mes_messages", "action": "messageByIDabonne", "cle": "historique",
            "champs": [["id", id_abonne], ["idEcole", ui_index.defaultEts], ["action", "messageByIDabonne"],
                       ["storedb", ui_index.storedb]],
            "capture": Messages.texte(id_abonne),
            "quandSucces": (e, id) => {
                // A history asked for another parent than the one now open is not his.
                if (id !== itemRoot.curid)
                    return
                itemRoot.addValue(Messages.lignesMessages(e.message))
                itemRoot.messagesLus(id)
            }
        })
    }

    // The reachability test before a send: `suite` runs when the server answered something.
    function testerConnexion(xhr, suite) {
        numeroEnvoi += 1
        echange.lire(xhr, {
            "endpoint": "", "cle": "connexion-" + numeroEnvoi, "brut": true,
            "quandSucces": (octets) => {
                if (Messages.estBlanc(String.fromCharCode.apply(null, new Uint8Array(octets).slice(0, 64))))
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
        if (!Messages.estBlanc(record.destinataire))
            return false
        appWin.setMessage("Veuillez choisir au moins un parent.", "Info")
        return true
    }

    function sendMsg() {
        const texte = saisie.text
        if (Messages.estBlanc(texte))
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
                if (Messages.estBlanc(saisie.text))
                    saisie.text = c.texte
                appWin.setMessage(erreur, "Erreur")
            }
        })
        addValue(record)
        clearField()
    }

    // Whether a local file may be read for a send: picked in this page's dialog, or the
    // timetable the frame handed over.
    function fichierPermis(chemin) {
        if (Messages.estBlanc(chemin))
            return false
        if (fichiersChoisis.indexOf(chemin) >= 0)
            return true
        return !Messages.estBlanc(partage_emploidutemps) && backend.fromPercentEncoding(partage_emploidutemps) === chemin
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
            }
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
        const chemin = backend.fromPercentEncoding(Messages.texte(url))
        if (Messages.estBlanc(chemin))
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
        if (!Messages.estBlanc(r.id_message))
            message_abonne.listmodel.setProperty(i, "id", Messages.texte(r.id_message))
        message_abonne.listmodel.setProperty(i, "etat_envoi", "ENVOYE")
        message_abonne.listmodel.setProperty(i, "fichier", Messages.texte(r.fichier))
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
        if (msg === null || typeof msg !== "object" || Messages.estBlanc(msg.id_message))
            return
        const expediteur = Messages.texte(msg.expediteur)
        if (stackHead.currentIndex === 1) {
            getNewMessage(Messages.texte(msg.id_message))
            if (curid === expediteur)
                messagesLus(expediteur)
        }
        backend.sendBinaryMessage(Messages.accuse(msg))
    }

    function replyCNXInternetAvantPartageEDT(xhr) {
        testerConnexion(xhr, () => {
            const chemin = backend.fromPercentEncoding(itemRoot.partage_emploidutemps)
            if (Messages.estBlanc(chemin))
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

    // The header: the select-all box on the parents page, the recipient on the conversation.
    Rectangle {
        id: entete

        width: parent.width
        height: 45
        color: "#4f5d73"
        clip: true

        StackLayout {
            id: stackHead

            objectName: "stackHead"
            anchors.fill: parent
            currentIndex: 0

            Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    CaseACocher {
                        id: chkBoxTousParents

                        objectName: "chkBoxTousParents"
                        anchors.verticalCenter: parent.verticalCenter
                        onBascule: {
                            checked = !checked
                            itemRoot.tacheItemCliquer(-1, checked, "Tout")
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Tous les parents"
                        color: "white"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
            }
            Item {
                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, entete.width - 80)
                    spacing: 8

                    Rectangle {
                        width: 45
                        height: Math.max(45, photoEntete.implicitWidth > 0 ? 45 * photoEntete.implicitHeight / photoEntete.implicitWidth : 45)
                        radius: 22.5
                        clip: true
                        color: "transparent"
                        visible: itemRoot.curphoto !== ""
                        anchors.verticalCenter: parent.verticalCenter

                        Image {
                            id: photoEntete
                            anchors.fill: parent
                            source: itemRoot.curphoto
                            sourceSize.width: 45
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            onStatusChanged: if (status === Image.Error) source = appWin.qrc + "icones/photoUser.png"
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(Math.max(nomEntete.implicitWidth, typeEntete.implicitWidth), entete.width - 150)

                        Text {
                            id: nomEntete
                            objectName: "curnom"
                            width: parent.width
                            text: itemRoot.curnom
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Text {
                            id: typeEntete
                            objectName: "curtype"
                            width: parent.width
                            text: itemRoot.curtype
                            textFormat: Text.PlainText
                            color: "#f7f7f7"
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "curid"
                            visible: false
                            text: itemRoot.curid
                        }
                    }
                }
            }
        }
    }

    // Back to the parents, reloaded.
    Rectangle {
        id: btnRetour

        objectName: "btnRetour"
        anchors { top: parent.top; right: parent.right; topMargin: 6; rightMargin: 6 }
        width: 30
        height: 30
        radius: 8
        color: "#1aa4ff"
        opacity: zoneRetour.containsMouse ? 0.7 : 1

        Text {
            anchors.centerIn: parent
            text: "\uf2d2"
            font.family: webfont.name
            font.pixelSize: 13
            color: "white"
        }
        MouseArea {
            id: zoneRetour
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: itemRoot.retour()
        }
    }

    StackLayout {
        id: corpsPage

        anchors { fill: parent; topMargin: 45 + 12 }
        currentIndex: stackHead.currentIndex

        // The parents page.
        Item {
            ColumnLayout {
                width: parent.width * 0.9
                anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 8 }
                spacing: 10

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10

                    MyField_v2 {
                        id: rechclasse

                        property var listeparents: ({})
                        property var enfants_par_idparent: ({})
                        property var classes: []

                        objectName: "rechclasse"
                        width: 250
                        resultset: set({ "label": "Filtre classe", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = false
                            input.activated.connect((index) => itemRoot.choisirClasse(input.textAt(index)))
                            // The classes of a list that came before the choice list was made.
                            if (rechclasse.suggestions.length > 0)
                                input.suggestions = rechclasse.suggestions
                        }
                    }
                    MyField_v2 {
                        id: rech

                        objectName: "rech"
                        width: Math.max(300, Math.min(400, corpsPage.width * 0.9 - 260))
                        resultset: set({ "label": "Filtre", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = true
                            input.textEdited.connect(() => itemRoot.filtrerNoms(input.valeur()))
                        }
                    }
                }

                GridView {
                    id: listview

                    property int nbrSelected: 0

                    objectName: "listview"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 6
                    Layout.rightMargin: 6
                    clip: true
                    model: listmodel
                    cellWidth: width >= 600 ? 500 : width * 0.9
                    cellHeight: 90
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}

                    delegate: CelluleParent {}
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: btnTerminer.height + 10
                    Layout.bottomMargin: 10

                    Rectangle {
                        id: btnTerminer

                        objectName: "btnTerminer"
                        activeFocusOnTab: true
                        anchors.centerIn: parent
                        width: parent.width >= 600 ? 200 : parent.width
                        height: texteTerminer.implicitHeight + 20
                        color: "#1aa4ff"
                        opacity: zoneTerminer.containsMouse ? 0.7 : 1

                        Text {
                            id: texteTerminer
                            anchors.centerIn: parent
                            text: "TERMINER"
                            color: "white"
                            font.pixelSize: 13
                        }
                        MouseArea {
                            id: zoneTerminer
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: itemRoot.terminer()
                        }
                    }
                }
            }
        }

        // The conversation page.
        Item {
            ViewMessages {
                id: message_abonne

                objectName: "message_abonne"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: composeur.top; bottomMargin: 6 }
                onInfo_de_labonne: (id, expediteur) => itemRoot.ouvrirInfos(id, expediteur[0], expediteur[1])
            }

            Item {
                id: composeur

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }
                height: 90

                Rectangle {
                    anchors { left: parent.left; right: listIco.left; top: parent.top; bottom: parent.bottom; leftMargin: 10; rightMargin: 10 }
                    color: "#f6f6f6"
                    radius: 10
                    border.width: 1
                    border.color: saisie.activeFocus ? "#008eec" : "lightgray"

                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 2

                        TextArea {
                            id: saisie

                            objectName: "saisie"
                            font.pixelSize: 12
                            wrapMode: TextEdit.WordWrap
                            padding: 6
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            background: null
                        }
                    }
                }

                ListView {
                    id: listIco

                    objectName: "listIco"
                    anchors { right: parent.right; rightMargin: 10; top: parent.top }
                    width: 40
                    height: 92
                    interactive: false
                    boundsBehavior: Flickable.StopAtBounds
                    currentIndex: 0
                    model: ["\uf1d8", "\uf0c6"]

                    delegate: Item {
                        id: cellule

                        required property int index
                        required property string modelData

                        objectName: "icone" + index
                        width: 40
                        height: 46
                        opacity: zoneIcone.pressed ? 0.7 : 1

                        Rectangle {
                            anchors.centerIn: parent
                            width: 40
                            height: 40
                            radius: 20
                            color: "#f6bf27"

                            Text {
                                anchors.centerIn: parent
                                padding: 5
                                text: cellule.modelData
                                font.family: webfont.name
                                font.pixelSize: 13
                                color: "white"
                            }
                        }
                        MouseArea {
                            id: zoneIcone
                            anchors.fill: parent
                            onClicked: {
                                listIco.currentIndex = cellule.index
                                itemRoot.replyCNXInternet(ui_index.testAdresseIP())
                            }
                        }
                    }
                }
            }
        }
    }

    FileDialog {
        id: fileDialog

        title: "Choisir un fichier"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images(*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
        onAccepted: itemRoot.fichierChoisi(selectedFile)
    }

    // A parent's photo, name and children.
    Popup {
        id: popupInfos

        property string photo: ""
        property string nom: ""
        property var enfants: []

        objectName: "popupInfos"
        parent: itemRoot
        width: itemRoot.width
        height: itemRoot.height
        modal: true
        padding: 1
        background: Rectangle {
            border.color: "lightgray"
            radius: 2
            clip: true

            Image {
                anchors.fill: parent
                source: appWin.qrc + "icones/fond.jpg"
                fillMode: Image.PreserveAspectCrop
                opacity: 0.35
                asynchronous: true
            }
        }

        Rectangle {
            id: carte

            anchors.centerIn: parent
            width: popupInfos.width > 400 ? 380 : popupInfos.width * 0.85
            height: Math.min(550, popupInfos.availableHeight)
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.8)

            Row {
                id: identite

                anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: 8; leftMargin: 10; rightMargin: 10 }
                spacing: 10

                Rectangle {
                    width: 70
                    height: 70
                    radius: 35
                    clip: true
                    color: "lightgray"

                    Image {
                        anchors.fill: parent
                        source: Messages.estBlanc(popupInfos.photo) ? appWin.qrc + "icones/photoUser.png" : popupInfos.photo
                        sourceSize.width: 70
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        onStatusChanged: if (status === Image.Error) source = appWin.qrc + "icones/photoUser.png"
                    }
                }
                Text {
                    objectName: "nomInfos"
                    anchors.verticalCenter: parent.verticalCenter
                    width: identite.width - 80
                    text: popupInfos.nom
                    textFormat: Text.PlainText
                    color: "black"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }

            ListView {
                objectName: "enfants"
                anchors { top: identite.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
                clip: true
                spacing: 5
                model: popupInfos.enfants

                delegate: Rectangle {
                    required property var modelData

                    width: ListView.view.width
                    height: nomEnfant.implicitHeight
                    color: Qt.rgba(1, 1, 1, 0.9)

                    Text {
                        id: nomEnfant
                        width: parent.width
                        padding: 8
                        text: parent.modelData.nom
                        textFormat: Text.RichText
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Rectangle {
            objectName: "fermerInfos"
            x: popupInfos.availableWidth - 25
            y: -25
            width: 50
            height: 50
            radius: 25
            color: "#1aa4ff"
            opacity: zoneFermer.containsMouse ? 0.7 : 1

            Text {
                anchors.centerIn: parent
                text: "X"
                color: "white"
                font.pixelSize: 13
            }
            MouseArea {
                id: zoneFermer
                anchors.fill: parent
                hoverEnabled: true
                onClicked: popupInfos.close()
            }
        }
    }

    ListModel { id: listmodel }

    // The grid's tick box, and the header's.
    component CaseACocher: Rectangle {
        id: caseCocher

        property bool checked: false

        signal bascule()

        width: 26
        height: 26
        radius: 3
        color: "white"
        border.color: zoneCase.pressed ? "#1aa4ff" : "#0d5c90"

        Rectangle {
            x: 6
            y: 6
            width: 14
            height: 14
            radius: 2
            visible: caseCocher.checked
            color: caseCocher.border.color
        }
        MouseArea {
            id: zoneCase
            anchors.fill: parent
            onClicked: caseCocher.bascule()
        }
    }

    // One parent of the grid, with his unread badge.
    component CelluleParent: Item {
        id: cellule

        required property int index
        required property var model
        readonly property string idParent: model.id
        readonly property string photo: model.photo
        readonly property string nom: model.nom
        readonly property string type: model.type
        readonly property bool selected: model.selected
        property string badge: appWin.message_nonlus[idParent] === undefined ? "" : String(appWin.message_nonlus[idParent])

        width: listview.cellWidth
        height: listview.cellHeight

        Connections {
            target: appWin
            function onMessages_nonlus_changed(id_expediteur) {
                if (id_expediteur === cellule.idParent)
                    cellule.badge = appWin.message_nonlus[cellule.idParent] === undefined ? "" : String(appWin.message_nonlus[cellule.idParent])
            }
        }

        Rectangle {
            id: fond

            width: parent.width * 0.98
            height: parent.height * 0.9
            anchors.verticalCenter: parent.verticalCenter
            color: cellule.selected ? "#008eec" : Qt.rgba(1, 1, 1, 0.9)

            MouseArea {
                anchors.fill: parent
                onClicked: itemRoot.tacheItemCliquer(cellule.index, !cellule.selected, cellule.nom)
                onPressAndHold: itemRoot.ouvrirInfos(cellule.idParent, cellule.photo, cellule.nom)
            }

            Row {
                width: parent.width * 0.95
                anchors.centerIn: parent
                spacing: 10

                CaseACocher {
                    objectName: "case"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: cellule.selected
                    onBascule: itemRoot.tacheItemCliquer(cellule.index, !cellule.selected, cellule.nom)
                }
                Image {
                    width: 60
                    height: Math.min(fond.height, implicitWidth > 0 ? 60 * implicitHeight / implicitWidth : 60)
                    anchors.verticalCenter: parent.verticalCenter
                    source: Messages.estBlanc(cellule.photo) ? appWin.qrc + "icones/photoUser.png" : cellule.photo
                    sourceSize.width: 60
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    onStatusChanged: if (status === Image.Error) source = appWin.qrc + "icones/photoUser.png"
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: fond.width * 0.95 - 26 - 60 - 20 - 40

                    Text {
                        width: parent.width
                        text: cellule.nom
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: cellule.selected ? "white" : "black"
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        visible: cellule.type !== ""
                        text: cellule.type
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: cellule.selected ? "lightgray" : "gray"
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Rectangle {
            objectName: "badge"
            visible: cellule.badge.trim() !== ""
            width: 30
            height: 30
            radius: 15
            color: "#1aa4ff"
            anchors { right: fond.right; rightMargin: 3; verticalCenter: fond.verticalCenter }

            Text {
                anchors.centerIn: parent
                text: cellule.badge
                color: "white"
                font.pixelSize: 9
            }
        }
    }
}

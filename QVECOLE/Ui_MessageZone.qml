import QtQml
import QVECOLE
import "js/messagerie/messages.js" as Messages
import "js/valeurs.js" as Valeurs

// The messaging area: the parents and the chosen recipients, the conversation's messages, and
// every request the area sends (the rules are in js/messagerie/messages.js). The page makes it
// once; the header, the parents, the conversation and the cells read it and call it, and hear
// from it by the signals below what only they can do on screen.
//
// The chosen recipients are one set of ids: it makes the count, the recipient list `curid` and
// the ticks of every fill of the grid, whatever the filters did in between.
QtObject {
    id: zone

    // The path of a timetable waiting to be sent to the chosen parents; emptied once sent.
    property string partage_emploidutemps: ""
    property string curid: ""
    property string curphoto: ""
    property string curnom: ""
    property string curtype: ""
    // The face shown: 0 the parents, 1 the conversation.
    property int face: 0
    property bool tousCoches: false
    property var selection: Messages.selection()
    readonly property int nombreChoisis: zone.selection.ids.length
    // The last reply's parents by class, children by parent, and class names.
    property var listeparents: ({})
    property var enfants_par_idparent: ({})
    property var classes: []
    // The files the user picked in this page's dialog: the only local files a send may read,
    // with the waiting timetable.
    property var fichiersChoisis: []
    property int numeroEnvoi: 0

    // The grid's rows, read natively from the last reply (see ParentsModel).
    readonly property ParentsModel listmodel: ParentsModel {
        parents: zone.listeparents
        classes: zone.classes
    }
    // The conversation's bubbles.
    readonly property ListModel messages: ListModel {}
    readonly property Echangeur echange: Echangeur {}
    // The window's shared objects: its messages, unread counts and folder, the backend, the
    // frame's session.
    readonly property Coquille coquille: Coquille {}

    // The parents were loaded again: the class filter takes the new classes.
    signal parentsCharges()
    signal messagesAjoutes()
    // The text of a send that failed comes back to the composer, if it is empty.
    signal texteRendu(string texte)
    signal texteParti()
    // The server answered the test before a text's send: the composer sends its text now.
    signal texteDemande()
    signal fichierDemande()
    signal infosDemandees(string photo, string nom, var enfants)

    function echangeOccupe() {
        return zone.echange.occupe("parents")
    }

    // Messages show in the main window.
    function dire(texte, titre) {
        SessionCourante.setMessage(texte, titre)
    }

    // --- The parents and the recipients ---

    function chargerParents(message) {
        const a = Messages.annuaire(message)
        zone.listmodel.clear()
        zone.listeparents = a.parents
        zone.enfants_par_idparent = a.enfants
        const cles = zone.coquille.serveur.keysJSON(a.parents)
        zone.classes = Array.isArray(cles) ? cles.map(c => String(c)) : Object.keys(a.parents)
        zone.parentsCharges()
        zone.getAllParents()
    }

    function setDatas(datas) {
        if (Array.isArray(datas))
            zone.listmodel.remplir(datas, zone.selection.ids)
        else
            zone.listmodel.clear()
    }

    function getAllParents() {
        zone.listmodel.montrer("", "", zone.selection.ids)
    }

    function choisirClasse(classe) {
        zone.listmodel.montrer(classe, "", zone.selection.ids)
    }

    function filtrerNoms(classe, texte) {
        zone.listmodel.montrer(Valeurs.texte(classe), Valeurs.texte(texte), zone.selection.ids)
    }

    function lignesDeLaGrille() {
        const lignes = []
        for (let i = 0; i < zone.listmodel.count; ++i)
            lignes.push(zone.listmodel.get(i))
        return lignes
    }

    function basculerTous(coche) {
        zone.tousCoches = coche
        zone.tacheItemCliquer(-1, coche, "Tout")
    }

    function tacheItemCliquer(index, checked, nom) {
        const tout = index < 0 || nom === "Tout" || nom === "All"
        if (!tout && (index >= zone.listmodel.count))
            return
        const fiche = tout ? null : zone.listmodel.get(index)
        zone.appliquerSelection(Messages.cliquer(zone.selection, tout ? -1 : index, checked, fiche,
                                                 tout ? zone.lignesDeLaGrille() : []))
    }

    function appliquerSelection(sel) {
        zone.selection = sel
        zone.curid = Messages.curid(sel)
        const e = Messages.entete(sel, SessionCourante.qrc + "icones/photoUser.png")
        zone.curphoto = e.photo
        zone.curnom = e.nom
        zone.curtype = e.type
        zone.listmodel.cocher(sel.ids)
    }

    function terminer() {
        const nombre = zone.selection.ids.length
        if (nombre > 0) {
            zone.face = 1
            if (nombre === 1)
                zone.messageByIDabonne(zone.curid)
            zone.messages.clear()
        }
        // Unticked whatever the count, so that the next click on the box selects everyone.
        zone.tousCoches = false
        zone.appliquerFin()
        if (Valeurs.estBlanc(zone.partage_emploidutemps))
            return
        if (nombre === 0)
            zone.dire("Veuillez cocher au moins un parent à qui envoyer l'emploi du temps.", "Info")
        else
            zone.replyCNXInternetAvantPartageEDT(SessionCourante.testAdresseIP())
    }

    // The selection ends; the recipient list and the header stay for the conversation.
    function appliquerFin() {
        zone.selection = Messages.selection()
        zone.listmodel.cocher(zone.selection.ids)
    }

    function retour() {
        zone.lstParents()
        zone.face = 0
    }

    function ouvrirInfos(id, photo, nom) {
        zone.infosDemandees(Valeurs.texte(photo), Valeurs.texte(nom), Messages.enfantsDe(zone.enfants_par_idparent, id))
    }

    function lstParents() {
        zone.echange.envoyer({
            "endpoint": "lstParents", "cle": "parents",
            "champs": [["idEtablissement", SessionCourante.defaultEts], ["storedb", SessionCourante.storedb]],
            "quandSucces": (e) => zone.chargerParents(e.message)
        })
    }

    // The sender's unread entry goes, and his badge with it.
    function messagesLus(id) {
        if (SessionCourante.message_nonlus[id] === undefined)
            return
        const reste = Object.assign({}, SessionCourante.message_nonlus)
        delete reste[id]
        SessionCourante.remplacerNonLus(reste, id)
    }

    // --- The conversation ---

    // manquants: only the messages the view does not show yet are added (the history asked
    // again after a send whose outcome is unknown).
    function messageByIDabonne(id_abonne, manquants) {
        zone.echange.envoyer({
            "endpoint": "tous_mes_messages", "action": "messageByIDabonne", "cle": "historique",
            "champs": [["id", id_abonne], ["idEcole", SessionCourante.defaultEts], ["action", "messageByIDabonne"],
                       ["storedb", SessionCourante.storedb]],
            "capture": Valeurs.texte(id_abonne),
            "quandSucces": (e, id) => {
                // A history asked for another parent than the one now open is not his.
                if (id !== zone.curid)
                    return
                const lignes = Messages.lignesMessages(e.message)
                zone.addValue(manquants === true
                              ? lignes.filter(l => !Messages.dejaLa(zone.messages, l.id)) : lignes)
                zone.messagesLus(id)
            }
        })
    }

    // After a send whose outcome is unknown, the open conversation's history shows whether the
    // server has the message.
    function rechargerConversation(destinataire) {
        if (zone.face === 1 && !Valeurs.estBlanc(destinataire) && destinataire === zone.curid)
            zone.messageByIDabonne(zone.curid, true)
    }

    // The reachability test before a send: `suite` runs when the server answered something.
    function testerConnexion(xhr, suite) {
        zone.numeroEnvoi += 1
        zone.echange.lire(xhr, {
            "endpoint": "", "cle": "connexion-" + zone.numeroEnvoi, "brut": true,
            "quandSucces": (octets) => {
                if (Valeurs.estBlanc(String.fromCharCode.apply(null, new Uint8Array(octets).slice(0, 64))))
                    zone.dire("Impossible d'envoyer ce message.", "Erreur de connexion")
                else
                    suite()
            }
        })
    }

    // action: the composer's button last clicked, 0 send the text, 1 attach a file. The text
    // sent is the composer's once the server answered.
    function replyCNXInternet(xhr, action) {
        zone.testerConnexion(xhr, () => {
            if (action === 0)
                zone.texteDemande()
            else if (Qt.platform.os !== "android")
                zone.fichierDemande()
        })
    }

    function recordEnvoye(message, fichier) {
        const serveur = zone.coquille.serveur
        const t = serveur.currentTime()
        return {
            "heure": t,
            "record": Messages.messageEnvoye({
                "id": serveur.genererID() + serveur.generateNum(), "date": serveur.currentDateShort() + " " + t,
                "message": message,
                "nom": SessionCourante.appOptions && SessionCourante.appOptions.user ? SessionCourante.appOptions.user.nom : "",
                "photo": SessionCourante.defaultEtsLogo, "fichier": fichier, "expediteur": SessionCourante.defaultEts,
                "destinataire": zone.face === 1 ? zone.curid : "",
                "idEtablissement": fichier === "" ? "" : SessionCourante.defaultEts
            })
        }
    }

    // Nothing leaves without a recipient.
    function sansDestinataire(record) {
        if (!Valeurs.estBlanc(record.destinataire))
            return false
        zone.dire("Veuillez choisir au moins un parent.", "Info")
        return true
    }

    function sendMsg(texte) {
        if (Valeurs.estBlanc(texte))
            return
        const envoi = zone.recordEnvoye(texte, "")
        const record = envoi.record
        if (zone.sansDestinataire(record))
            return
        zone.echange.envoyer({
            "endpoint": "tchat", "cle": "tchat-" + record.id,
            "champs": Messages.champsTexte(record, zone.coquille.serveur.currentDateENG(), envoi.heure,
                                           SessionCourante.storedb),
            "capture": { "id": record.id, "texte": texte },
            "quandSucces": (e, c) => zone.updateMsg(c.id, e),
            "quandErreur": (erreur, c) => {
                zone.errMsg(c.id)
                zone.texteRendu(c.texte)
                zone.dire(erreur, "Erreur")
            },
            "recharger": () => zone.rechargerConversation(record.destinataire)
        })
        zone.addValue(record)
        zone.texteParti()
    }

    // Whether a local file may be read for a send: picked in this page's dialog, or the
    // timetable the frame handed over.
    function fichierPermis(chemin) {
        if (Valeurs.estBlanc(chemin))
            return false
        if (zone.fichiersChoisis.indexOf(chemin) >= 0)
            return true
        return !Valeurs.estBlanc(zone.partage_emploidutemps)
                && zone.coquille.serveur.fromPercentEncoding(zone.partage_emploidutemps) === chemin
    }

    function sendMsgFile(nvMsg) {
        const serveur = zone.coquille.serveur
        const record = Messages.messageEnvoye(nvMsg)
        if (!zone.fichierPermis(record.fichier)) {
            zone.errMsg(record.id)
            zone.dire("Ce fichier n'a pas été choisi dans cette page : il n'est pas envoyé.", "Erreur")
            return
        }
        zone.echange.envoyer({
            "endpoint": "tchat_file", "action": "tchat", "cle": "tchat-" + record.id,
            "parties": Messages.partiesFichier(record, serveur.currentDateENG() + " " + serveur.currentTime(),
                                              SessionCourante.storedb),
            "capture": record.id,
            "quandSucces": (e, id) => {
                zone.updateMsg(id, e)
                zone.partage_emploidutemps = ""
            },
            "quandErreur": (erreur, id) => {
                zone.errMsg(id)
                zone.dire(erreur, "Erreur")
            },
            "recharger": () => zone.rechargerConversation(record.destinataire)
        })
    }

    function envoyerFichier(chemin) {
        const record = zone.recordEnvoye(zone.coquille.serveur.msgFileInfo(chemin), chemin).record
        if (zone.sansDestinataire(record))
            return
        zone.addValue(record)
        zone.sendMsgFile(record)
    }

    // The file chooser's choice (a file URL).
    function fichierChoisi(url) {
        const chemin = zone.coquille.serveur.fromPercentEncoding(Valeurs.texte(url))
        if (Valeurs.estBlanc(chemin))
            return
        if (zone.fichiersChoisis.indexOf(chemin) < 0)
            zone.fichiersChoisis = zone.fichiersChoisis.concat([chemin])
        zone.envoyerFichier(chemin)
    }

    // --- Pushed messages and the shared timetable ---

    function getNewMessage(idMsg) {
        zone.numeroEnvoi += 1
        zone.echange.envoyer({
            "endpoint": "newMessage", "cle": "nouveau-" + zone.numeroEnvoi,
            "champs": [["idMessage", idMsg], ["storedb", SessionCourante.storedb]],
            "quandSucces": (e) => {
                for (const l of Messages.lignesMessages(e.message)) {
                    if (l.expediteur === zone.curid && !Messages.dejaLa(zone.messages, l.id))
                        zone.addValue(l)
                }
            }
        })
    }

    function recevoir(msg) {
        if (msg === null || typeof msg !== "object" || Valeurs.estBlanc(msg.id_message))
            return
        const expediteur = Valeurs.texte(msg.expediteur)
        if (zone.face === 1) {
            zone.getNewMessage(Valeurs.texte(msg.id_message))
            if (zone.curid === expediteur)
                zone.messagesLus(expediteur)
        }
        zone.coquille.serveur.sendBinaryMessage(Messages.accuse(msg))
    }

    function replyCNXInternetAvantPartageEDT(xhr) {
        zone.testerConnexion(xhr, () => {
            const chemin = zone.coquille.serveur.fromPercentEncoding(zone.partage_emploidutemps)
            if (Valeurs.estBlanc(chemin))
                return
            zone.envoyerFichier(chemin)
        })
    }

    readonly property Connections notifications: Connections {
        target: SessionCourante
        function onNouveau_message(message) {
            zone.recevoir(message)
        }
    }

    // --- The conversation's bubbles ---

    function addValue(element) {
        const lignes = Array.isArray(element) ? element : [element]
        for (const l of lignes)
            zone.messages.append(l)
        zone.messagesAjoutes()
    }

    function updateMsg(newId, reponse) {
        const i = Messages.rangDe(zone.messages, newId)
        if (i < 0)
            return
        const r = reponse || {}
        if (!Valeurs.estBlanc(r.id_message))
            zone.messages.setProperty(i, "id", Valeurs.texte(r.id_message))
        zone.messages.setProperty(i, "etat_envoi", "ENVOYE")
        zone.messages.setProperty(i, "fichier", Valeurs.texte(r.fichier))
    }

    function errMsg(newId) {
        const i = Messages.rangDe(zone.messages, newId)
        if (i >= 0)
            zone.messages.remove(i)
    }
}

pragma Singleton
import QtQuick
import APP 1.0
import "js/cadre.js" as Cadre
import "js/session.js" as Session

// The session as every page reads it, and what a page asks of the window, under one typed
// name: a page writes `SessionCourante.storedb`, `SessionCourante.lstClasses(true)` or
// `SessionCourante.setMessage(texte, "Erreur")`, and qmllint checks the member it names.
// This is the session's one home: the frame (Index.qml) writes it here at login and on each
// change of establishment or year, the main window its backend and the channel's unread
// counts; neither keeps a copy. The session is one window's: each main window made starts
// an empty one (commencer), and a window that is going or was replaced writes nothing here
// (ecrire) and carries out nothing that pages ask. A test host writes it directly. The
// functions keep the names pages called on the frame and the window.
QtObject {
    id: session

    // The window whose session this is (null until a main window starts one); any window
    // type, the tests' hosts included, so it is kept as an object and compared by identity.
    property QtObject fenetre: null

    // Every value below starts as depart() gives it, when the session is made and each time
    // a window starts one.

    // --- Written by the frame ---
    // The server's record of the user (pages, establishments, school years): data as it came,
    // read through js/valeurs.js, so it has no type of its own.
    property var appOptions
    property string storedb
    property string defaultEts
    property string defaultEtsName
    property int defaultEtsIndex
    property string defaultEtsLogo
    property string defaultEtsSignature
    property color bgcolorSecondaire
    property real flouBG
    // Where the page loaders find the work areas' documents (tests point it at theirs).
    property url dossierPages

    // --- Written by the main window ---
    property Backend serveur: null
    property string url_for_update
    // The notification channel's unread counts per sender: data, like appOptions.
    property var message_nonlus
    property string qrc
    property int duration

    // --- What pages ask of the window (the main window or the frame does it) ---
    signal messageDemande(string texte, string titre)
    signal impressionDemandee(string html, var params_page)
    signal documentDemande(var reply, string keymodule, var corps)
    signal miseAJourDemandee()
    // The session's record replaced (the establishments edited), then told to the frame.
    signal optionsRemplacees(var options)
    signal optUserChanged()
    signal anneescolaireChanged()
    // The notification channel, as the window tells it, and the counts a page has read.
    signal messages_nonlus_changed(string id_expediteur)
    signal nouveau_message(var message)
    signal nonLusRemplaces(var nonlus, string id_expediteur)

    // What a session holds before anyone writes it: every value, the looks and the pages'
    // folder included, since whatever was written before a window started (a window before
    // it, a test's stand-in for the window) is not that window's.
    function depart() {
        return {
            "appOptions": Session.sessionVide(), "storedb": Session.bdInitiale,
            "defaultEts": "", "defaultEtsName": "", "defaultEtsIndex": 0, "defaultEtsLogo": "", "defaultEtsSignature": "",
            "bgcolorSecondaire": "#ececec", "flouBG": 0.53, "dossierPages": Qt.resolvedUrl("."),
            "url_for_update": "", "message_nonlus": {}, "qrc": "qrc:/QVECOLE/", "duration": 500
        }
    }
    function poser_(valeurs) {
        for (const nom of Object.keys(valeurs))
            session[nom] = valeurs[nom]
    }
    // A new window's session, as it starts: nothing of what was written before stays.
    function commencer(fenetre, serveur) {
        session.poser_(Object.assign(session.depart(), { "fenetre": fenetre, "serveur": serveur }))
    }
    // Whether that window holds the session.
    function estA(fenetre) {
        return fenetre !== null && fenetre === session.fenetre
    }
    // Writes the values given by name when they come from the session's window; says whether
    // they were written.
    function ecrire(fenetre, valeurs) {
        if (!session.estA(fenetre))
            return false
        session.poser_(valeurs)
        return true
    }

    function setMessage(mes, titre) {
        session.messageDemande(mes === undefined || mes === null ? "" : String(mes),
                               titre === undefined || titre === null ? "" : String(titre))
    }
    function sendToPrinter(html, params_page) {
        session.impressionDemandee(html === undefined || html === null ? "" : String(html), params_page)
    }
    function binaryFromServer(reply, keymodule, atReadyRead, atFinished, urlQuery) {
        session.documentDemande(reply, keymodule, urlQuery)
    }
    function updater() {
        session.miseAJourDemandee()
    }
    function remplacerNonLus(nonlus, id_expediteur) {
        session.nonLusRemplaces(nonlus, id_expediteur)
    }
    function remplacerOptions(options) {
        session.optionsRemplacees(options)
    }

    // The context every request carries.
    function contexte() {
        return Cadre.contexte(session.appOptions, session.defaultEts, session.defaultEtsIndex, session.storedb)
    }
    // The shared list requests; the caller reads and releases the reply.
    function lstClasses(load) {
        return Cadre.demander(session.serveur, "lstClasses", session.contexte(), load)
    }
    function lstMatieres(load) {
        return Cadre.demander(session.serveur, "lstMatieres", session.contexte(), load)
    }
    function lstNiveauClasses(filtre) {
        return Cadre.demander(session.serveur, "lstNiveauClasses", session.contexte(), filtre)
    }
    function toutesLesMatieres(niv) {
        return Cadre.demander(session.serveur, "toutesLesMatieres", session.contexte(), niv)
    }
    function lstEnseignants(load) {
        return Cadre.demander(session.serveur, "lstEnseignants", session.contexte(), load)
    }
    function getEnseignant(parametre) {
        return Cadre.demander(session.serveur, "getEnseignant", session.contexte(), parametre)
    }
    function lstEtablissements() {
        return Cadre.demander(session.serveur, "lstEtablissements", session.contexte())
    }
    // The server's reachability test.
    function testAdresseIP() {
        return session.serveur.requeteGET(session.serveur.urlServeur())
    }

    // Model fillers, mark colours and means, table widths.
    function addDatasRow(theModel, datasArray) {
        Cadre.addDatasRow(theModel, datasArray)
    }
    function addINTO_2(msg) {
        Cadre.addINTO_2(msg)
    }
    function colorNote(n) {
        return Cadre.colorNote(n)
    }
    function colorMoyenne(n) {
        return Cadre.colorMoyenne(n)
    }
    function calculeMoyG(tNote) {
        return Cadre.calculeMoyG(tNote)
    }
    function percent_to_pixcel(maxValeur, pourcent) {
        return Cadre.pourcentEnPixels(maxValeur, pourcent)
    }

    Component.onCompleted: session.poser_(session.depart())
}

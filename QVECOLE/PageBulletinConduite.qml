import QtQuick
import "js/apres.js" as Apres
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin
import "js/valeurs.js" as Valeurs

// The conduct marks of the report-card page: a mark typed on a card waits for the user to stop
// typing, then is stored for the pupil, class and period it was typed for; the stored mark
// brings the class's cards again.
QtObject {
    id: conduite

    // The report-card page: its cards, its choices, its requests.
    required property var page
    // The conduct request sent last, while it is out.
    property var replyNoteConduite: null
    // How long a conduct mark waits for the user to stop typing before it is sent.
    property int delaiConduite: 5000
    // The conduct marks waiting, one per card: { "classe|periode|ideleve": { timer, marque } }.
    property var attentesConduite: ({})
    readonly property Component attenteConduite: Component {
        Timer { repeat: false }
    }

    // A mark typed on the card shown waits for the user to stop typing; each card has its
    // own wait, and the mark keeps the pupil, class and period it was typed for.
    function conduiteSaisie(t, app, idN) {
        const i = page.currentIndexEleve
        if (i < 0 || i >= page.model_eleves.count)
            return
        const marque = { "note": t, "obs": app, "idnote": idN, "eleve": Valeurs.texte(page.model_eleves.get(i).ideleve),
                         "classe": Valeurs.texte(page.classeid), "periode": page.periode, "annee": page.idAnnee() }
        const cle = Bulletin.cleConduite(marque)
        // The mark still out for this card is replaced by the new one.
        page.echange.interrompre("conduite:" + cle)
        let attente = attentesConduite[cle]
        if (!attente) {
            const timer = attenteConduite.createObject(page)
            timer.triggered.connect(() => conduite.attenteConduiteFinie(cle))
            attente = attentesConduite[cle] = { "timer": timer, "marque": null }
        }
        attente.marque = marque
        attente.timer.interval = delaiConduite
        attente.timer.restart()
    }

    function attenteConduiteFinie(cle) {
        const attente = attentesConduite[cle]
        if (!attente)
            return
        delete attentesConduite[cle]
        attente.timer.destroy()
        const m = attente.marque
        Apres.plusTard(() => conduite.enrConduite(m.note, m.obs, m.idnote, m), conduite)
    }

    // Whether a conduct mark waits to be sent.
    function conduiteEnAttente() {
        return Object.keys(attentesConduite).length > 0
    }

    // marque: the pupil, class and period the mark was typed for (the current ones by default).
    function enrConduite(note, obs, idnote, marque) {
        const i = page.currentIndexEleve
        const m = marque ? marque : {
            "eleve": i >= 0 && i < page.model_eleves.count ? Valeurs.texte(page.model_eleves.get(i).ideleve) : "",
            "classe": Valeurs.texte(page.classeid), "periode": page.periode, "annee": page.idAnnee()
        }
        const cle = "conduite:" + Bulletin.cleConduite(m)
        page.echange.envoyer({
            "endpoint": "enrNoteConduite", "cle": cle, "attente": false,
            "champs": [["idconduite", idnote], ["eleve", m.eleve], ["note", note], ["sur", "20"], ["coef", "1"],
                       ["observation", obs], ["classe", m.classe], ["periode", m.periode],
                       ["date", Qt.formatDate(new Date(), "yyyy-MM-dd")], ["anneescolaire", m.annee],
                       ["etablissement", ui_index.defaultEts], ["storedb", ui_index.storedb]],
            "capture": m,
            "quandEnvoye": (reply) => { conduite.replyNoteConduite = reply },
            "quandSucces": (enveloppe, marqueEnvoyee) => conduite.conduiteEnregistree(marqueEnvoyee),
            "quandErreur": (texte) => appWin.setMessage(texte, "Erreur - conduite"),
            "quandFin": () => { conduite.replyNoteConduite = null }
        })
    }

    // The stored mark brings the server's new figures: the cards of that class and period
    // load again, keeping what was not saved.
    function conduiteEnregistree(marque) {
        if (page.memeChoix(marque) && !Field.isEmpty(page.classe3.text) && !Field.isEmpty(page.choixPeriode.text))
            page.appEnseignantBulletins(marque.eleve)
    }
}

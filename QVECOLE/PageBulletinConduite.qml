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

    // The report-card area: its cards, its choices, its requests.
    required property PageBulletinZone zone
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
        const ctx = conduite.zone.contexte()
        const i = conduite.zone.rangEleve
        const cartes = conduite.zone.model_eleves
        if (i < 0 || i >= cartes.count)
            return
        const marque = { "note": t, "obs": app, "idnote": idN, "eleve": Valeurs.texte(cartes.get(i).ideleve),
                         "classe": Valeurs.texte(conduite.zone.classeid), "periode": conduite.zone.periode,
                         "annee": ctx.A }
        const cle = Bulletin.cleConduite(marque)
        // The mark still out for this card is replaced by the new one.
        conduite.zone.echange.interrompre("conduite:" + cle)
        let attente = conduite.attentesConduite[cle]
        if (!attente) {
            const timer = conduite.attenteConduite.createObject(conduite)
            timer.triggered.connect(() => conduite.attenteConduiteFinie(cle))
            attente = conduite.attentesConduite[cle] = { "timer": timer, "marque": null }
        }
        attente.marque = marque
        attente.timer.interval = conduite.delaiConduite
        attente.timer.restart()
    }

    function attenteConduiteFinie(cle) {
        const attente = conduite.attentesConduite[cle]
        if (!attente)
            return
        delete conduite.attentesConduite[cle]
        attente.timer.destroy()
        const m = attente.marque
        Apres.plusTard(() => conduite.enrConduite(m.note, m.obs, m.idnote, m), conduite)
    }

    // Whether a conduct mark waits to be sent.
    function conduiteEnAttente() {
        return Object.keys(conduite.attentesConduite).length > 0
    }

    // marque: the pupil, class and period the mark was typed for (the current ones by default).
    function enrConduite(note, obs, idnote, marque) {
        const z = conduite.zone
        const ctx = z.contexte()
        const i = z.rangEleve
        const m = marque ? marque : {
            "eleve": i >= 0 && i < z.model_eleves.count ? Valeurs.texte(z.model_eleves.get(i).ideleve) : "",
            "classe": Valeurs.texte(z.classeid), "periode": z.periode, "annee": ctx.A
        }
        const cle = "conduite:" + Bulletin.cleConduite(m)
        z.echange.envoyer({
            "endpoint": "enrNoteConduite", "cle": cle, "attente": false,
            "champs": [["idconduite", idnote], ["eleve", m.eleve], ["note", note], ["sur", "20"], ["coef", "1"],
                       ["observation", obs], ["classe", m.classe], ["periode", m.periode],
                       ["date", Qt.formatDate(new Date(), "yyyy-MM-dd")], ["anneescolaire", m.annee],
                       ["etablissement", ctx.E], ["storedb", ctx.S]],
            "capture": m,
            "quandEnvoye": (reply) => { conduite.replyNoteConduite = reply },
            "quandSucces": (enveloppe, marqueEnvoyee) => conduite.conduiteEnregistree(marqueEnvoyee),
            "quandErreur": (texte) => z.dire(texte, "Erreur - conduite"),
            "quandFin": () => { conduite.replyNoteConduite = null }
        })
    }

    // The stored mark brings the server's new figures: the cards of that class and period
    // load again, keeping what was not saved.
    function conduiteEnregistree(marque) {
        if (conduite.zone.memeChoix(marque) && conduite.zone.classeEtPeriodeRemplies())
            conduite.zone.appEnseignantBulletins(marque.eleve)
    }
}

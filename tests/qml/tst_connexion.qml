import QtQuick
import QtTest
import "qrc:/QVECOLE/js/connexion.js" as Connexion

// The login page's rules: the request it sends, what the answer means, the lock-out series
// and its label.
TestCase {
    name: "Connexion"

    function test_loginNeedsNameAndPassword_data() {
        return [
            { tag: "both", nom: "aya", mdp: "secret", ok: true },
            { tag: "blank password", nom: "aya", mdp: "  \t", ok: false },
            { tag: "empty name", nom: "", mdp: "secret", ok: false },
            { tag: "nothing", nom: undefined, mdp: undefined, ok: false }
        ]
    }

    function test_loginNeedsNameAndPassword(data) {
        compare(Connexion.peutSeConnecter(data.nom, data.mdp), data.ok)
    }

    function test_requestFieldsInOrderWithTheCodeInCapitals() {
        compare(Connexion.champs("aya k", "p+w&d", "lmc-abj", '{"dossier":"x"}'),
                [["username", "aya k"], ["password", "p+w&d"], ["code_auth", "LMC-ABJ"], ["storedb", '{"dossier":"x"}']])
    }

    function test_savedCodeIsTheCodeAsTyped() {
        compare(JSON.parse(Connexion.donneesSauvees("lmc-abj")), { "dossier": "lmc-abj" })
        compare(Connexion.codeSauve({ "dossier": "lmc-abj" }), "lmc-abj")
        compare(Connexion.codeSauve({}), "")
        compare(Connexion.codeSauve(undefined), "")
    }

    function test_answer_data() {
        const user = { "id": "U1", "nom": "Aya", "type_compte": "STANDARD", "ecoles": [],
                       "pages": [{ "label": "Direction", "qml": "Direction.qml" }, { "label": "Stock", "qml": "Stocke.qml", "default": true }] }
        return [
            { tag: "accepted", reponse: { "action": "seConnecter", "message": user },
              issue: "accepte", page: "Stocke.qml", index: 0 },
            { tag: "refused", reponse: { "action": "erreur", "erreur": "Mot de passe incorrect" },
              issue: "refuse", erreur: "Mot de passe incorrect" },
            { tag: "accepted without a user", reponse: { "action": "seConnecter" },
              issue: "illisible", erreur: Connexion.messageCompteAbsent },
            { tag: "user that is a text", reponse: { "action": "seConnecter", "message": "ok" },
              issue: "illisible", erreur: Connexion.messageCompteAbsent },
            { tag: "unreadable body", reponse: {}, issue: "illisible", erreur: Connexion.messageReponseIllisible },
            { tag: "no body at all", reponse: undefined, issue: "illisible", erreur: Connexion.messageReponseIllisible }
        ]
    }

    function test_answer(data) {
        const r = Connexion.issue(data.reponse)
        compare(r.issue, data.issue)
        if (data.issue === "accepte") {
            compare(r.page, data.page)
            compare(r.index, data.index)
            compare(r.user.id, "U1")
        } else {
            compare(r.erreur, data.erreur)
        }
    }

    // Plays n refusals from a state and gives the state and the lock-outs that began.
    function refus(etat, n) {
        const debuts = []
        for (let i = 0; i < n; ++i) {
            etat = Connexion.apresRefus(etat)
            if (etat.verrouiller)
                debuts.push(etat.attente_apres_tentative)
        }
        return { "etat": etat, "debuts": debuts }
    }

    function test_lockOutSeries_data() {
        return [
            { tag: "five refusals do not lock", n: 5, debuts: [], echecs: 5 },
            { tag: "the sixth locks for 30 s", n: 6, debuts: [30], echecs: 0 },
            { tag: "six more lock for 60 s", n: 12, debuts: [30, 60], echecs: 0 },
            { tag: "then 90 s", n: 18, debuts: [30, 60, 90], echecs: 0 },
            { tag: "a refusal after a lock-out starts counting again", n: 7, debuts: [30], echecs: 1 }
        ]
    }

    function test_lockOutSeries(data) {
        const r = refus(Connexion.etatInitial(), data.n)
        compare(r.debuts, data.debuts)
        compare(r.etat.echecs_de_cnx, data.echecs)
    }

    function test_successRestartsTheSeries() {
        const apres = refus(Connexion.etatInitial(), 13).etat
        compare(apres.attente_nbre, 2)
        compare(refus(Connexion.etatInitial(), 6).debuts, [30])
        compare(Connexion.etatInitial(), { "echecs_de_cnx": 0, "attente_nbre": 0, "attente_apres_tentative": 30 })
    }

    function test_waitLabel_data() {
        return [
            { tag: "start", t: 0, texte: "0 s" },
            { tag: "29 s", t: 29, texte: "29 s" },
            { tag: "a minute", t: 60, texte: "60 s" },
            { tag: "61 s", t: 61, texte: "1 min" },
            { tag: "just under two minutes", t: 119, texte: "1 min" },
            { tag: "an hour", t: 3600, texte: "60 min" },
            { tag: "an hour and a minute", t: 3661, texte: "1:1 min" },
            { tag: "a day", t: 86400, texte: "24:0 min" },
            { tag: "more than a day", t: 90000, texte: "1 jr" }
        ]
    }

    function test_waitLabel(data) {
        compare(Connexion.libelleAttente(data.t), data.texte)
    }

    function test_lockOutLastsItsLengthPlusOneTick() {
        verify(!Connexion.attenteFinie(29, 30))
        verify(Connexion.attenteFinie(30, 30))
    }
}

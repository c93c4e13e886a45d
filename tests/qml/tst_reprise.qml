import QtQuick
import QtTest
import "enseignant"

// Every write whose page reloads after an outcome left unknown: the page is filled through its
// real controls, with an entry other than the first in each of its choice lists; the first
// request is cut before its reply, and the user clicks the same button again once the page
// has reloaded. The second request says what the first said (the fields a row names are the
// only ones that may differ, for the reason it gives), and every field still shows what the
// user set.
TestCase {
    id: testCase

    name: "Reprise"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        session: "enseignant/seConnecter.json"
        dossierPages: Qt.resolvedUrl("enseignant/")
    }
    GestesEnseignant {
        id: gestes
        test: testCase
        hote: hote
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
    }

    // --- What a request said, and what a page shows ---

    // A request as the server read it: its fields in order, or its parts (name, file name,
    // bytes), without those the row lets differ.
    function contenu(requete, differents) {
        const garde = (nom) => !Object.prototype.hasOwnProperty.call(differents, nom)
        return {
            "champs": requete.fields.filter(f => garde(f.name)).map(f => [f.name, f.value]),
            "parties": (requete.parts || []).filter(p => garde(p.name)).map(p => [p.name, p.fileName, p.body])
        }
    }
    // What a list of fields shows: the text of each, and for a choice list its row's value.
    function montres(champs) {
        return champs.map(c => c.currentValue !== undefined && c.input && c.input.editable === false
                          ? [c.objectName, c.currentText, c.currentValue] : [c.objectName, c.text])
    }
    function calmeEnseignant(page) {
        tryVerify(() => ["classes", "programme", "matieres1", "matieres2", "matieres0", "pointage", "enrPointage", "notes",
                         "enrNote", "taf", "enrTaf"].every(c => !findChild(page, "echange").occupe(c)), 10000)
    }

    // --- The pages ---

    // The roll call of 5ème B (not the first class), Physique (not the first subject), 1 h 15
    // (not the first length), its second pupil ticked absent.
    function appel() {
        hote.repondreFixture("appEnseignantClasses", "enseignant/appEnseignantClasses.json")
        hote.repondre("appEducateurEDT2", { "action": "appEducateurEDT", "message": {} })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "M1", "matiere": "Mathématiques" }])
        hote.repondreFixture("maliste_de_classe", "enseignant/maliste_de_classe.json")
        const page = hote.ouvrir("AppEnseignant.qml")
        tryVerify(() => page.classe.countSuggestions() > 2 && page.duree_du_cours.countSuggestions() === 40, 10000)
        calmeEnseignant(page)
        gestes.sousPage(page, "POINTAGE")
        choix.choisirRang(page.classe, 2)
        tryCompare(page.modelPointage, "count", 3, 10000)
        calmeEnseignant(page)
        tryCompare(page.matiere, "currentText", "Mathématiques", 5000)
        choix.choisirRang(page.matiere, 1)
        choix.choisirRang(page.duree_du_cours, 4)
        tryVerify(() => findChild(page.tablepointage, "coche_1") !== null, 5000)
        mouseClick(findChild(page.tablepointage, "coche_1"))
        page.date_de_cours.text = "03/11/2025 08:15"
        compare(montresAppel(page), [["date_de_cours", "03/11/2025 08:15"], ["duree_du_cours", "1:15", "1:15"],
                                     ["classe", "5ème B", "C5B"], ["matiere", "Physique", "M2"], ["coches", "E2"]])
        return page
    }
    function montresAppel(page) {
        return montres([page.date_de_cours, page.duree_du_cours, page.classe, page.matiere])
               .concat([["coches", page.tablepointage.elevesCoches.map(c => c.id).join()]])
    }

    // What each write does: opens its page filled in, saves, shows what the user set.
    //   endpoint, reponse   the write and the server's answer to the second request
    //   recharge            the read the page sends after the outcome left unknown
    //   ouvrir()            the page, filled in through its controls
    //   enregistrer(page)   the user's click (and what it asks) that sends the write
    //   montre(page)        what the fields show
    //   differents          { field: why it differs between the two requests }
    //   issue(page)         where the page tells the outcome, when not in the message box
    function ecritures() {
        return {
            "appel": {
                "endpoint": "pointageAuCours", "reponse": { "action": "pointageAuCours", "message": "Pointage enregistré." },
                "recharge": "maliste_de_classe",
                "ouvrir": appel,
                "enregistrer": (page) => {
                    tryCompare(findChild(page, "btnPointage"), "enabled", true, 5000)
                    mouseClick(findChild(page, "btnPointage"))
                },
                "montre": montresAppel,
                "differents": {}
            }
        }
    }

    function test_laRepriseEnvoieLeMeme_data() {
        return [
            { tag: "roll call", ecriture: "appel", close: "orderly" }
        ]
    }
    function test_laRepriseEnvoieLeMeme(data) {
        const e = ecritures()[data.ecriture]
        const page = e.ouvrir()
        const avant = e.montre(page)
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondre(e.endpoint, e.reponse, { "cut": "before", "close": data.close, "cutOnce": true })
        e.enregistrer(page)
        if (e.issue)
            tryVerify(() => e.issue(page).startsWith(hote.issueInconnue), 10000, e.issue(page))
        else
            compare(hote.attendreMessage(), { "texte": hote.issueInconnue, "titre": "Erreur" })
        hote.attendreReponses(e.recharge, 1)
        hote.sentinelle()
        compare(e.montre(page), avant, "every field still shows what the user set")

        e.enregistrer(page)
        hote.attendreReponses(e.endpoint, 2)
        hote.sentinelle()
        const requetes = hote.requetes(e.endpoint)
        compare(requetes.length, 2, "one more request for the second click")
        compare(contenu(requetes[1], e.differents), contenu(requetes[0], e.differents), "the retry says what the first said")
    }
}

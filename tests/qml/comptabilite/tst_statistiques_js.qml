import QtQuick
import QtTest
import "qrc:/QVECOLE/js/comptabilite/statistiques.js" as Statistiques

// The financial report page's rules, without a window.
TestCase {
    name: "StatistiquesLogique"

    function corps(n, mot) {
        return mot + "x".repeat(n - mot.length)
    }

    function test_aShortReplySpeakingOfAnErrorIsARefusal_data() {
        return [
            { tag: "499 characters", t: corps(499, "ERREUR"), refus: true },
            { tag: "500 characters", t: corps(500, "ERREUR"), refus: false },
            { tag: "any case", t: "Erreur: session expirée", refus: true },
            { tag: "no error word", t: "rien", refus: false },
            { tag: "empty", t: "", refus: false }
        ]
    }
    function test_aShortReplySpeakingOfAnErrorIsARefusal(d) {
        compare(Statistiques.estRefus(d.t), d.refus)
    }

    function test_onlyShortBodiesAreReadAsText() {
        const court = new Uint8Array([69, 114, 114, 101, 117, 114]).buffer
        compare(Statistiques.texteCourt(court), "Erreur")
        compare(Statistiques.texteCourt(new ArrayBuffer(2000)), null)
        compare(Statistiques.texteCourt("texte"), null)
    }

    function test_whatARefusalSays_data() {
        return [
            { tag: "envelope", t: '{"action":"erreur","erreur":"Année inconnue"}', m: "Année inconnue" },
            { tag: "envelope without erreur", t: '{"action":"erreur"}', m: "&#123;&quot;action&quot;:&quot;erreur&quot;&#125;" },
            { tag: "plain text", t: "<b>Erreur</b> & co", m: "&lt;b&gt;Erreur&lt;/b&gt; &amp; co" }
        ]
    }
    function test_whatARefusalSays(d) {
        compare(Statistiques.messageRefus(d.t), d.m)
    }

    // A short body is still the server's text: a letter under hundreds of marks is held as the
    // replies' reader holds one, in an envelope or as it stands.
    function test_aRefusalIsHeldAsAServerText_data() {
        const lettre = "e" + "\u0301".repeat(400)
        return [
            { tag: "envelope", t: JSON.stringify({ "action": "erreur", "erreur": "Erreur " + lettre }) },
            { tag: "plain text", t: "Erreur " + lettre }
        ]
    }
    function test_aRefusalIsHeldAsAServerText(d) {
        const m = Statistiques.messageRefus(d.t)
        verify(m.startsWith("Erreur e\u0301"), m.substring(0, 20))
        compare((m.match(/\u0301/g) || []).length, 30)
    }

    function test_onlySafeImagesAreShown() {
        const serveur = "https://127.0.0.1:8443"
        compare(Statistiques.imagesSures(["data:image/png;base64,AAAA", serveur + "/medias/p1.png", "https://ailleurs.ci/p.png",
                                   "file:///etc/passwd", 12, null, { "src": "x" }, serveur + ".evil.ci/p.png"], serveur),
                ["data:image/png;base64,AAAA", serveur + "/medias/p1.png"])
        compare(Statistiques.imagesSures("pas une liste", serveur), [])
        compare(Statistiques.paquet({ "images": [], "url": "" }, serveur).ok, false)
        compare(Statistiques.paquet({ "images": [12], "url": "" }, serveur).ok, false)
        compare(Statistiques.paquet({ "images": [], "url": "/tmp/r.pdf" }, serveur), { "ok": true, "images": [], "document": "/tmp/r.pdf" })
    }

    function test_theRequestFields() {
        const ecole = { "nom": "LMF", "lieu": "Abidjan", "adresse": "BP 12", "tel": '[{"libelle":"Fixe","numero":"27 22 00"},{"libelle":"Cel","numero":""}]' }
        compare(Statistiques.champs("CANTINE", ecole, "https://srv:8443/medias/logo.png", "https://srv:8443", "2025-2026", "ECL1", "db"),
                [["paiementde", "CANTINE"], ["logo-ecole", "medias/logo.png"], ["nom-ecole", "LMF"], ["lieu-ecole", "Abidjan"],
                 ["adresse-ecole", "BP 12"], ["tel-ecole", "Fixe 27 22 00"], ["anneeScolaire", "2025-2026"],
                 ["idEtablissement", "ECL1"], ["storedb", "db"]])
        compare(Statistiques.rapports.map(r => r.option), ["CHOISIR ...", "SCOLARITE", "TRANSPORT", "CANTINE", "POINT FINANCIER"])
    }
}

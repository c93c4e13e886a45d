import QtQuick
import QtTest
import "qrc:/QVECOLE/js/messagerie/messages.js" as Messages

// The messaging page's rules, without a window: the recipients, the parents of the reply,
// the name filter and what a bubble shows.
TestCase {
    name: "MessagesLogique"

    readonly property var parents: ({
        "6ème A": [{ "id": "P1", "nom": "Koné Awa", "photo": "", "type": "Mère" },
                   { "id": "P2", "nom": "Yao Koffi", "photo": "p2.jpg", "type": "Père" }],
        "5ème B": [{ "id": "P3", "nom": "Bamba Issa", "photo": "", "type": "" },
                   { "id": "P1", "nom": "Koné Awa (2)", "photo": "", "type": "Mère" }],
        "4ème C": [{ "id": "P4", "nom": "Kouassi Ama", "photo": "", "type": "Tutrice" }, { "nom": "sans id" }, "x"],
        "3ème": "pas une liste"
    })
    readonly property var classes: ["", "6ème A", "5ème B", "4ème C", "3ème"]

    function fiche(id) {
        return Messages.tousLesParents(parents, classes).find(p => p.id === id)
    }

    // Each step: [index (-1 select-all), ticked, parent id or the grid's ids]; then the count,
    // the recipient list and the header's name and type.
    function test_selection_data() {
        const grille = ["P1", "P2", "P3", "P4", "P5"]
        return [
            { tag: "one row", pas: [[0, true, "P1"]], n: 1, curid: "P1", nom: "Koné Awa (2)", type: "Mère" },
            { tag: "A, B, then B off", pas: [[0, true, "P1"], [1, true, "P2"], [1, false, "P2"]], n: 1, curid: "P1", nom: "Koné Awa (2)", type: "Mère" },
            { tag: "A, B, both off", pas: [[0, true, "P1"], [1, true, "P2"], [1, false, "P2"], [0, false, "P1"]], n: 0, curid: "", nom: "", type: "" },
            { tag: "two rows", pas: [[0, true, "P1"], [1, true, "P2"]], n: 2, curid: "P1,P2", nom: "Plusieurs ...", type: "2 personnes" },
            { tag: "two rows then all of five", pas: [[0, true, "P1"], [1, true, "P2"], [-1, true, grille]], n: 5, curid: "P1,P2,P3,P4,P5", nom: "Plusieurs ...", type: "5 personnes" },
            { tag: "all on an empty grid", pas: [[0, true, "P3"], [-1, true, []]], n: 1, curid: "P3", nom: "Bamba Issa", type: "" },
            { tag: "all then none", pas: [[-1, true, grille], [-1, false, []]], n: 0, curid: "", nom: "", type: "" },
            { tag: "all of one row", pas: [[-1, true, ["P2"]]], n: 1, curid: "P2", nom: "Yao Koffi", type: "Père" },
            { tag: "untick with nothing chosen", pas: [[0, false, "P1"]], n: 0, curid: "", nom: "", type: "" },
            { tag: "same row ticked twice", pas: [[0, true, "P1"], [0, true, "P1"]], n: 1, curid: "P1", nom: "Koné Awa (2)", type: "Mère" },
            // A ticked, the class changed (A no longer shown), back, A ticked again: one recipient.
            { tag: "tick under another filter", pas: [[0, true, "P1"], [0, true, "P3"], [0, false, "P3"], [3, true, "P1"]], n: 1, curid: "P1", nom: "Koné Awa (2)", type: "Mère" },
            { tag: "lone recipient outside the grid keeps his header", pas: [[0, true, "P4"], [0, true, "P2"], [0, false, "P2"]], n: 1, curid: "P4", nom: "Kouassi Ama", type: "Tutrice" }
        ]
    }
    function test_selection(d) {
        let sel = Messages.selection()
        for (const pas of d.pas) {
            if (pas[0] < 0)
                sel = Messages.cliquer(sel, -1, pas[1], null, pas[2].map(id => fiche(id) || { "id": id, "nom": id }))
            else
                sel = Messages.cliquer(sel, pas[0], pas[1], fiche(pas[2]), [])
        }
        compare(sel.ids.length, d.n)
        compare(Messages.curid(sel), d.curid)
        const e = Messages.entete(sel, "defaut.png")
        compare([e.nom, e.type], [d.nom, d.type])
        // Every fill ticks exactly the chosen rows.
        const rangs = Messages.lignesCochees(Messages.tousLesParents(parents, classes), sel)
        compare(rangs.filter(r => r.selected).map(r => r.id).sort(), d.curid === "" ? [] : d.curid.split(",").filter(id => id !== "P5").sort())
    }

    function test_headerPhoto_data() {
        return [
            { tag: "no photo: the default", ids: ["P1"], photo: "defaut.png" },
            { tag: "his photo", ids: ["P2"], photo: "p2.jpg" },
            { tag: "several: none", ids: ["P1", "P2"], photo: "" }
        ]
    }
    function test_headerPhoto(d) {
        let sel = Messages.selection()
        for (const id of d.ids)
            sel = Messages.cliquer(sel, 0, true, fiche(id), [])
        compare(Messages.entete(sel, "defaut.png").photo, d.photo)
    }

    function test_allParents() {
        const tous = Messages.tousLesParents(parents, classes)
        // Once each, at the place of the first class, with the record of the last.
        compare(tous.map(p => p.id), ["P1", "P2", "P3", "P4"])
        compare(tous[0].nom, "Koné Awa (2)")
        compare(Messages.tousLesParents({}, [""]), [])
        compare(Messages.tousLesParents(null, ["6ème A"]), [])
    }

    // Asked again for the same reply, the list is the same; a list the caller altered, a
    // class's list grown or replaced, another class list or another reply give their own.
    function test_allParentsAskedAgain() {
        const reponse = { "A": [{ "id": "X1", "nom": "Un" }], "B": [{ "id": "X2", "nom": "Deux" }] }
        const lesClasses = ["", "A", "B"]
        const ids = () => Messages.tousLesParents(reponse, lesClasses).map(p => p.id)
        compare(ids(), ["X1", "X2"])
        Messages.tousLesParents(reponse, lesClasses).length = 0
        compare(ids(), ["X1", "X2"])
        reponse.A.push({ "id": "X3", "nom": "Trois" })
        compare(ids(), ["X1", "X3", "X2"])
        reponse.B = [{ "id": "X4", "nom": "Quatre" }]
        compare(ids(), ["X1", "X3", "X4"])
        compare(Messages.tousLesParents(reponse, ["A"]).map(p => p.id), ["X1", "X3"])
        lesClasses[2] = "A"
        compare(ids(), ["X1", "X3"])
        lesClasses[2] = "B"
        compare(Messages.tousLesParents({ "A": [{ "id": "X5" }] }, lesClasses).map(p => p.id), ["X5"])
        compare(ids(), ["X1", "X3", "X4"])
    }

    function test_replyShapes_data() {
        return [
            { tag: "object", message: { "parents": { "A": [] }, "enfants": { "P1": [] } }, classes: ["A"] },
            { tag: "empty parents", message: { "parents": {}, "enfants": {} }, classes: [] },
            { tag: "parents not an object", message: { "parents": [1, 2], "enfants": "x" }, classes: [] },
            { tag: "message a text", message: "rien", classes: [] },
            { tag: "no message", message: undefined, classes: [] }
        ]
    }
    function test_replyShapes(d) {
        const a = Messages.annuaire(d.message)
        compare(Object.keys(a.parents), d.classes)
        compare(typeof a.enfants, "object")
    }

    function test_filter_data() {
        return [
            { tag: "blank class, all once", classe: "", texte: "", ids: ["P1", "P2", "P3", "P4"] },
            { tag: "blank class, a name", classe: "", texte: "ko", ids: ["P1", "P2", "P4"] },
            { tag: "ignoring case", classe: "", texte: "KOUASSI", ids: ["P4"] },
            { tag: "a class", classe: "5ème B", texte: "a", ids: ["P3", "P1"] },
            { tag: "a class, empty text shows all", classe: "6ème A", texte: "", ids: ["P1", "P2"] },
            { tag: "nobody", classe: "6ème A", texte: "zzz", ids: [] },
            { tag: "a class that is no list", classe: "3ème", texte: "a", ids: [] },
            { tag: "an unknown class", classe: "Terminale", texte: "", ids: [] }
        ]
    }
    function test_filter(d) {
        compare(Messages.filtrer(parents, classes, d.classe, d.texte).map(p => p.id), d.ids)
    }

    function test_filterIsUncapped() {
        const beaucoup = { "CM2": [] }
        for (let i = 0; i < 12; ++i)
            beaucoup.CM2.push({ "id": "X" + i, "nom": "Parent " + i })
        compare(Messages.filtrer(beaucoup, ["", "CM2"], "CM2", "parent").length, 12)
    }

    function test_shownText_data() {
        return [
            { tag: "a text stays plain", message: "Bonjour <b>Madame</b>", fichier: "", attendu: "Bonjour <b>Madame</b>" },
            { tag: "an image tag as written", message: "<img src=\"http://x/y.png\">", fichier: "", attendu: "<img src=\"http://x/y.png\">" },
            { tag: "a file on two lines", message: "bulletin 1.pdf<br>PDF - 12 Kio", fichier: "/tmp/x.pdf", attendu: "bulletin 1.pdf\nPDF - 12 Kio" },
            { tag: "only the first <br>", message: "a<br>b<br>c", fichier: "f", attendu: "a\nb<br>c" },
            { tag: "a file without <br>", message: "a.pdf", fichier: "f", attendu: "a.pdf" }
        ]
    }
    function test_shownText(d) {
        compare(Messages.texteAffiche(d.message, d.fichier), d.attendu)
    }

    function test_childNames_data() {
        return [
            { tag: "kept tags", nom: "<b>KONE</b> <i>Awa</i><br><u>6ème</u>", attendu: "<b>KONE</b> <i>Awa</i><br><u>6ème</u>" },
            { tag: "span keeps a plain style", nom: "<span style=\"color:red\">A</span>", attendu: "<span style=\"color:red\">A</span>" },
            { tag: "span style with a url", nom: "<span style=\"background:url(http://x)\">A</span>", attendu: "<span>A</span>" },
            { tag: "image dropped", nom: "A<img src=\"http://x/y.png\">B", attendu: "AB" },
            { tag: "link dropped, text kept", nom: "<a href=\"http://x\">A</a>", attendu: "A" },
            { tag: "attributes dropped", nom: "<b onclick=\"x\">A</b>", attendu: "<b>A</b>" },
            { tag: "stray signs escaped", nom: "1 < 2 & 3 > 2", attendu: "1 &lt; 2 &amp; 3 &gt; 2" },
            { tag: "entities kept", nom: "Ama&nbsp;K", attendu: "Ama&nbsp;K" },
            { tag: "nothing", nom: undefined, attendu: "" }
        ]
    }
    function test_childNames(d) {
        compare(Messages.texteRicheLimite(d.nom), d.attendu)
    }

    function test_requestBodies() {
        const r = Messages.messageEnvoye({ "id": "T1", "message": "Bonjour", "expediteur": "ECL1", "destinataire": "P1,P2",
                                           "fichier": "/tmp/emploi du temps.pdf", "idEtablissement": "ECL1" })
        compare(r.etat_envoi, "EN-ATTENTE")
        compare(Messages.champsTexte(r, "2026-01-05", "08:30", "db"),
                [["date", "2026-01-05 08:30"], ["expediteur", "ECL1"], ["destinataire", "P1,P2"], ["message", "Bonjour"],
                 ["fichier_joint", ""], ["idEtablissement", "ECL1"], ["storedb", "db"]])
        compare(Messages.partiesFichier(r, "2026-01-05 08:30", "db"),
                [["date", "2026-01-05 08:30"], ["expediteur", "ECL1"], ["destinataire", "P1,P2"], ["message", "Bonjour"],
                 ["fichier_joint", "/tmp/emploi du temps.pdf", true], ["idEtablissement", "ECL1"], ["storedb", "db"]])
        compare(Messages.accuse({ "action": "newMSG", "expediteur": "P1", "id_message": 42 }),
                { "action": "accuser-reception", "destinataire": "P1", "id_message": "42" })
        compare(Object.keys(Messages.accuse({ "expediteur": "P1", "id_message": "1" })), ["action", "destinataire", "id_message"])
    }

    function test_historyRows() {
        compare(Messages.lignesMessages([{ "id": "1", "message": "a" }, null, 3]).length, 1)
        compare(Messages.lignesMessages({ "id": "1" })[0].etat_envoi, "ENVOYE")
        compare(Messages.lignesMessages("x"), [])
        compare(Messages.nomFichier("bulletin.pdf<br>PDF - 1 Kio"), "bulletin.pdf")
        compare(Messages.enfantsDe({ "P1": [{ "nom": "<b>A</b>" }, "x"] }, "P1"), [{ "nom": "<b>A</b>" }])
        compare(Messages.enfantsDe({ "P1": "x" }, "P1"), [])
    }
}

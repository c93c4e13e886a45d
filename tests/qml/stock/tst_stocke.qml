import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import QVECOLE

// The stock page in the real frame, against the fake server: the three lists, the year
// choices, deletions, the movement form and the prints.
TestCase {
    id: testCase

    name: "Stocke"
    when: windowShown

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var tout: ({ "annee": "", "tri": "TOUT", "groupe": "" })

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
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

    function params(p) {
        return [["params", JSON.stringify(p)], ["idEtablissement", ets], ["storedb", storedb]]
    }
    function fixture() {
        return JSON.parse(fakeServer.fixtureText("stock/liste_articles.json"))
    }
    function ligne(id, quantite, article) {
        return { "id": id, "n": "9", "date": "01/01/2025", "mouvement": "SORTIE", "article": article || "Craie",
                 "quantite": quantite, "motif": "m", "description": "", "html": "<tr><td>" + id + "</td></tr>" }
    }
    function reponse(tri, enstock, sorties, rebut) {
        return { "action": "liste_articles", "message": { "tri": tri, "enstock": enstock, "sorties": sorties, "rebut": rebut } }
    }
    function ids(modele) {
        const r = []
        for (let i = 0; i < modele.count; ++i)
            r.push(modele.get(i).id)
        return r
    }
    // The page, loaded with the fixture's lists.
    function ouvrir() {
        hote.repondreFixture("liste_articles", "stock/liste_articles.json")
        const page = hote.ouvrir("Stocke.qml")
        hote.attendreRequetes("liste_articles", 1)
        tryCompare(page.modelrebus, "count", 2, 10000)
        fakeServer.clearRecords()
        return page
    }
    function choisirAnnee(choix, index) {
        choix.currentIndex = index
        choix.activated(index)
    }
    function champsPrets(page) {
        const d = page.drawer
        for (const f of [d.flddate, d.fldmvt, d.fldarticle, d.fldqte, d.fldmotif, d.flddescript_ou_observation])
            tryVerify(() => f.input !== null, 5000)
    }
    // Scrolls the form down to "Enregistrer" and clicks it.
    function enregistrer(page) {
        const vue = findChild(page.drawer.contentItem, "defilement").contentItem
        waitForRendering(vue)
        vue.contentY = Math.max(0, vue.contentHeight - vue.height)
        waitForRendering(vue)
        mouseClick(page.drawer.btnEnregistrer)
    }
    function remplir(page, valeurs) {
        const d = page.drawer
        for (const cle in valeurs)
            d[cle].text = valeurs[cle]
    }

    function test_initLoadsTheThreeListsAndFillsTheYears() {
        const page = ouvrir()
        compare(ids(page.modelenstock), ["STC0510-0330-2412-101", "STC2011-0315-2420-102", "STC0109-0401-2405-103", " "])
        compare(page.modelsortie.count, 3)
        compare(page.modelenstock.get(1).quantite, "3", "a number from the server is kept as text")
        const annees = hote.objet("backend").myYears()
        compare(page.annee_sortie.count, annees.length)
        compare(page.annee_sortie.currentText, annees[0])
        compare(page.annee_rebut.currentText, annees[0])
        compare(annees[annees.length - 1], "2000")
        for (const t of [page.tableenstock, page.tablesortie, page.tablerebus])
            compare(t.currentIndex, -1)
        hote.sentinelle()
        compare(hote.requetes("liste_articles").length, 0, "filling the year choices loads nothing")
    }

    function test_initRequest() {
        hote.repondreFixture("liste_articles", "stock/liste_articles.json")
        hote.ouvrir("Stocke.qml")
        hote.attendreRequetes("liste_articles", 1)
        compare(hote.champs("liste_articles"), params(tout))
    }

    function test_aYearPickReplacesTheExitsOnly() {
        const page = ouvrir()
        page.tableenstock.currentIndex = 1
        page.tablerebus.currentIndex = 0
        hote.repondre("liste_articles", reponse("SORTIE", [], [ligne("SRT-A", "1/2")], []))
        choisirAnnee(page.annee_sortie, 1)
        tryCompare(page.modelsortie, "count", 1, 10000)
        compare(hote.champs("liste_articles"), params({ "annee": page.annee_sortie.textAt(1), "tri": "SORTIE", "groupe": "" }))
        compare(page.modelenstock.count, 4)
        compare(page.modelrebus.count, 2)
        compare(page.tableenstock.currentIndex, -1)
        compare(page.tablerebus.currentIndex, -1)
        hote.repondre("liste_articles", reponse("REBUT", [], [], [ligne("RBT-A", "1/2")]))
        choisirAnnee(page.annee_rebut, 2)
        tryCompare(page.modelrebus, "count", 1, 10000)
        compare(JSON.parse(hote.champs("liste_articles")[0][1]).tri, "REBUT")
        compare(ids(page.modelsortie), ["SRT-A"])
    }

    function test_repliesAnsweredOutOfOrder_data() {
        return [
            { tag: "two year picks", premier: "SORTIE", second: "SORTIE" },
            { tag: "a year pick, then all lists", premier: "SORTIE", second: "TOUT" },
            { tag: "all lists, then a year pick", premier: "TOUT", second: "SORTIE" }
        ]
    }
    function test_repliesAnsweredOutOfOrder(d) {
        const page = ouvrir()
        const ancien = [ligne("SRT-ANCIEN", "1/2")]
        const nouveau = [ligne("SRT-NOUVEAU", "1/2")]
        hote.repondreUneFois("liste_articles", reponse(d.premier, [ligne("STC-ANCIEN", "4")], ancien, []), { "delay": 600 })
        hote.repondreUneFois("liste_articles", reponse(d.second, [ligne("STC-NOUVEAU", "4")], nouveau, []))
        // The second leaves once the first has reached the server, so that the slow reply is
        // the first request's: two requests sent together may arrive in either order.
        let n = 0
        for (const tri of [d.premier, d.second]) {
            if (tri === "SORTIE")
                choisirAnnee(page.annee_sortie, 1)
            else
                page.lstArticles(tout)
            hote.attendreRequetes("liste_articles", ++n)
        }
        // The older reply arrives last (the busy indicator stops with the last reply) and
        // finds newer lists.
        tryVerify(() => hote.objet("en_attente").running === false, 10000)
        compare(hote.requetes("liste_articles").length, 2)
        compare(ids(page.modelsortie), ["SRT-NOUVEAU"])
        if (d.second === "TOUT")
            compare(ids(page.modelenstock), ["STC-NOUVEAU"])
        else if (d.premier === "TOUT")
            compare(ids(page.modelenstock), ["STC-ANCIEN"], "the all-lists reply still fills the lists no later request covers")
    }

    function test_deletingAnExitSendsTheYearShownAndReloadsAll() {
        const page = ouvrir()
        hote.repondre("liste_articles", fixture())
        choisirAnnee(page.annee_sortie, 2)
        hote.attendreRequetes("liste_articles", 1)
        const annee = page.annee_sortie.currentText
        fakeServer.clearRecords()
        hote.repondreEnveloppe("supprArticle", "Article supprimé.")
        page.tablesortie.rowToDelete(1)
        tryCompare(page.confirmer_sortie, "opened", true, 5000)
        compare(page.confirmer_sortie.text, "Souhaitez-vous supprimer cet enregistrement?")
        // The row pressed is deleted, whatever is current at "Oui".
        page.tablesortie.currentIndex = 0
        page.confirmer_sortie.yes()
        page.confirmer_sortie.close()
        compare(hote.attendreMessage(), { "texte": "Article supprimé.", "titre": "Info" })
        compare(hote.champs("supprArticle"), params({ "n": "22", "id_article": "SRT1210-0412-2411-202", "annee": annee, "tri": "TOUT", "groupe": "" }))
        hote.attendreRequetes("liste_articles", 1)
        compare(hote.champs("liste_articles"), params(tout))
        compare(page.annee_sortie.currentText, annee)
    }

    function test_deletingFromStockSendsNoYear() {
        const page = ouvrir()
        hote.repondreEnveloppe("supprArticle", "Article supprimé.")
        page.tableenstock.rowToDelete(0)
        tryCompare(page.confirmer_enstock, "opened", true, 5000)
        page.confirmer_enstock.yes()
        page.confirmer_enstock.close()
        hote.attendreMessage()
        compare(JSON.parse(hote.champs("supprArticle")[0][1]), { "n": "11", "id_article": "STC0510-0330-2412-101", "annee": "", "tri": "TOUT", "groupe": "" })
    }

    function test_noDeletionWithoutAnswerOrId() {
        const page = ouvrir()
        page.tableenstock.rowToDelete(3)
        hote.sentinelle()
        compare(page.confirmer_enstock.visible, false, "a blank id is not offered for deletion")
        compare(page.confirmer_enstock.opened, false, "a blank id is not offered for deletion")
        page.tablerebus.rowToDelete(0)
        tryCompare(page.confirmer_rebut, "opened", true, 5000)
        page.confirmer_rebut.no()
        page.confirmer_rebut.close()
        hote.sentinelle()
        compare(hote.requetes("supprArticle").length, 0)
    }

    function test_aRefusedDeletionShowsTheServersWords() {
        const page = ouvrir()
        hote.repondreErreur("supprArticle", "Article introuvable")
        page.tablerebus.rowToDelete(1)
        tryCompare(page.confirmer_rebut, "opened", true, 5000)
        page.confirmer_rebut.yes()
        page.confirmer_rebut.close()
        compare(hote.attendreMessage(), { "texte": "Article introuvable", "titre": "Erreur" })
        hote.sentinelle()
        compare(hote.requetes("liste_articles").length, 0)
        compare(page.modelrebus.count, 2)
    }

    // The movement form: what is sent, or refused, for each case.
    function test_form_data() {
        return [
            { tag: "new entry", ouvrir: "ajouter", valeurs: { fldmvt: "ENTREE", fldarticle: "Craie", fldqte: "12.5" },
              attendu: { operation: "ajout/modif", idPrefixe: "STC", n: "", id_article: null, qte: "12.5" } },
            { tag: "new exit of 2", ouvrir: "ajouter", valeurs: { fldmvt: "SORTIE", fldarticle: "Craie", fldqte: "2", fldmotif: "CM2" },
              message: "Quantité de l'article insufisante." },
            { tag: "new exit of 0", ouvrir: "ajouter", valeurs: { fldmvt: "SORTIE", fldarticle: "Craie", fldqte: "0", fldmotif: "CM2" },
              attendu: { operation: "ajout/modif", idPrefixe: "STC", n: "", id_article: null, qte: "0" } },
            { tag: "stock line leaves with 4", ouvrir: ["enstock", 0], valeurs: { fldmvt: "SORTIE", fldqte: "4", fldmotif: "6ème" },
              attendu: { operation: "entree-sortie", id: "SRT0510-0330-2412-101", n: "11", id_article: "STC0510-0330-2412-101", qte: "4" } },
            { tag: "stock line leaves with 11", ouvrir: ["enstock", 0], valeurs: { fldmvt: "SORTIE", fldqte: "11", fldmotif: "6ème" },
              message: "Quantité de l'article insufisante." },
            { tag: "stock line scrapped", ouvrir: ["enstock", 1], valeurs: { fldmvt: "REBUT", fldqte: "3", fldmotif: "Humidité" },
              attendu: { operation: "entree-rebut", id: "RBT2011-0315-2420-102", n: "12", id_article: "STC2011-0315-2420-102", qte: "3" } },
            { tag: "exit of 5 with 6", ouvrir: ["sortie", 0], valeurs: { fldqte: "6" }, message: "Quantité de l'article insufisante." },
            { tag: "exit of 5 unchanged", ouvrir: ["sortie", 0], valeurs: {},
              attendu: { operation: "ajout/modif", id: "SRT1009-0320-2430-201", n: "21", id_article: null, qte: "5" } },
            { tag: "exit scrapped", ouvrir: ["sortie", 0], valeurs: { fldmvt: "REBUT" },
              attendu: { operation: "sortie-rebut", id: "RBT1009-0320-2430-201", n: "21", id_article: "SRT1009-0320-2430-201", qte: "5" } },
            { tag: "exit back to stock above it", ouvrir: ["sortie", 1], valeurs: { fldmvt: "ENTREE", fldqte: "50" },
              attendu: { operation: "sortie-entree", id: "STC1210-0412-2411-202", n: "22", id_article: "SRT1210-0412-2411-202", qte: "50" } },
            { tag: "scrap leaves", ouvrir: ["rebut", 0], valeurs: { fldmvt: "SORTIE" },
              attendu: { operation: "rebut-sortie", id: "SRT0208-0205-2401-301", n: "31", id_article: "RBT0208-0205-2401-301", qte: "3" } },
            { tag: "unreadable exit quantity", ouvrir: ["sortie", 2], valeurs: {}, indications: { fldqte: "Champs obligatoire" } },
            { tag: "no such day", ouvrir: "ajouter", valeurs: { flddate: "31/02/2024", fldmvt: "ENTREE", fldarticle: "Craie", fldqte: "1" },
              indications: { flddate: "Date invalide" } },
            { tag: "all four faulty", ouvrir: "ajouter", valeurs: { flddate: "", fldarticle: " " },
              indications: { flddate: "Date invalide", fldmvt: "Champs obligatoire", fldarticle: "Champs obligatoire", fldqte: "Champs obligatoire" } },
            { tag: "exit without a reason", ouvrir: ["enstock", 0], valeurs: { fldmvt: "SORTIE", fldqte: "1" },
              indications: { fldmotif: "Champs obligatoire" } }
        ]
    }
    function test_form(d) {
        const page = ouvrir()
        if (d.ouvrir === "ajouter")
            mouseClick(findChild(page, "ajouter"))
        else
            page.tables[d.ouvrir[0]].editRow(d.ouvrir[1])
        tryCompare(page.drawer, "opened", true, 5000)
        champsPrets(page)
        remplir(page, d.valeurs)
        hote.repondreEnveloppe("enrArticle", "Article enregistré.")
        enregistrer(page)
        if (d.attendu === undefined) {
            compare(JSON.stringify(hote.attendreMessage()),
                    JSON.stringify(d.message !== undefined ? { "texte": d.message, "titre": "Erreur" }
                                                           : { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" }))
            const champsForm = ["flddate", "fldmvt", "fldarticle", "fldqte", "fldmotif"]
            for (const c of champsForm)
                compare(page.drawer[c].indication, (d.indications || {})[c] || "", c)
            hote.sentinelle()
            compare(hote.requetes("enrArticle").length, 0)
            return
        }
        compare(JSON.stringify(hote.attendreMessage()), JSON.stringify({ "texte": "Article enregistré.", "titre": "Info" }))
        const champs = hote.champs("enrArticle")
        const noms = champs.map(c => c[0])
        const valeur = (nom) => { const c = champs.find(x => x[0] === nom); return c ? c[1] : null }
        compare(noms, ["date", "mvt", "article", "qte", "groupe", "motif", "descript_ou_observation"]
                .concat(d.attendu.id_article !== null ? ["id_article"] : [])
                .concat(["id", "n", "operation", "idEtablissement", "storedb"]))
        compare(valeur("operation"), d.attendu.operation)
        compare(valeur("qte"), d.attendu.qte)
        compare(valeur("n"), d.attendu.n)
        compare(valeur("id_article"), d.attendu.id_article)
        if (d.attendu.id !== undefined)
            compare(valeur("id"), d.attendu.id)
        else
            verify(/^STC\d{4}-\d{4}-\d{4}-\d{3}$/.test(valeur("id")), valeur("id"))
        verify(/^\d{4}-\d{2}-\d{2}$/.test(valeur("date")), valeur("date"))
        compare(valeur("groupe"), "")
        compare(valeur("idEtablissement"), ets)
    }

    // The form scrolls in a column that ends above "Terminer", which stays inside the window, off
    // its bottom edge:
    // where the form is taller than the column, what runs past the column's end is not drawn
    // (nothing dark in the gap above the bar); scrolled to its end by the wheel, "Enregistrer"
    // shows whole above "Terminer" and takes a click (the empty form's indications come up).
    function test_theFormEndsAboveTerminer_data() {
        return [{ tag: "1366 x 768", hauteur: 768 }, { tag: "1366 x 600", hauteur: 600 },
                { tag: "1366 x 768, an exit with its reason", hauteur: 768, mouvement: "SORTIE" }]
    }
    function test_theFormEndsAboveTerminer(d) {
        const taille = [hote.win.width, hote.win.height]
        hote.win.width = 1366
        hote.win.height = d.hauteur
        try {
            const page = ouvrir()
            mouseClick(findChild(page, "ajouter"))
            tryCompare(page.drawer, "opened", true, 5000)
            champsPrets(page)
            if (d.mouvement)
                page.drawer.fldmvt.text = d.mouvement
            const racine = hote.win.contentItem
            const boite = (item) => {
                const p = item.mapToItem(racine, 0, 0)
                return { "gauche": p.x, "haut": p.y, "droite": p.x + item.width, "bas": p.y + item.height }
            }
            const terminer = findChild(page.drawer.contentItem, "btnTerminer")
            const defilement = findChild(page.drawer.contentItem, "defilement")
            const vue = defilement.contentItem
            tryVerify(() => vue.contentHeight > vue.height, 5000, "a form taller than its column")
            waitForRendering(vue)
            const bt = boite(terminer), bd = boite(defilement)
            const ici = "Terminer " + JSON.stringify(bt) + ", column " + JSON.stringify(bd) + ", window " + racine.height
            // Clear of the window's bottom edge, not sitting on it.
            verify(bt.bas <= racine.height - 8, ici)
            verify(bd.bas <= bt.haut + 0.5, ici)
            // Between the column's end and the bar, only the drawer's own background, as in the
            // column's top padding.
            const image = grabImage(racine)
            const fond = image.pixel(Math.round(bd.gauche + 2), Math.round(bd.haut + 2))
            for (let y = Math.ceil(bd.bas); y < Math.floor(bt.haut); ++y)
                for (let x = Math.ceil(bd.gauche); x < Math.floor(bd.droite) - 12; ++x)
                    verify(Qt.colorEqual(image.pixel(x, y), fond), ici + ": drawn at " + x + ", " + y)
            // Scrolled to the end the way a user does, by the wheel over the form: the form stops
            // there, never carried past it (and bounced back), and is measured once at rest.
            const fin = () => vue.contentHeight - vue.height
            let auDela = 0
            const suivre = () => { auDela = Math.max(auDela, vue.contentY - fin()) }
            vue.contentYChanged.connect(suivre)
            try {
                for (let i = 0; i < 40 && vue.contentY < fin() - 0.5; ++i)
                    mouseWheel(defilement, defilement.width / 2, defilement.height / 2, 0, -120)
                tryVerify(() => vue.contentY >= fin() - 0.5 && !vue.moving, 5000, "scrolled to the end, at rest")
            } finally {
                vue.contentYChanged.disconnect(suivre)
            }
            verify(auDela <= 0.5, ici + ": carried " + auDela + " px past the end")
            waitForRendering(vue)
            const be = boite(page.drawer.btnEnregistrer)
            const la = ici + ", Enregistrer " + JSON.stringify(be)
            verify(be.haut >= bd.haut - 0.5 && be.bas <= bd.bas + 0.5, la)
            mouseClick(page.drawer.btnEnregistrer)
            tryCompare(page.drawer.fldarticle, "indication", "Champs obligatoire", 5000)
            compare(hote.requetes("enrArticle").length, 0)
        } finally {
            hote.win.width = taille[0]
            hote.win.height = taille[1]
        }
    }

    // A save refused for its fields, clicked at the foot of the form scrolled down by the wheel,
    // brings the first faulty field back into view with its notice: the box alone says only
    // "Veuillez renseigner correctement les champs.".
    function test_aRefusedSaveShowsTheFirstFaultyField_data() {
        return [
            { tag: "ARTICLE empty", valeurs: { fldmvt: "ENTREE", fldqte: "3" }, premier: "fldarticle" },
            { tag: "MOUVEMENT empty", valeurs: { fldarticle: "Cahier", fldqte: "3" }, premier: "fldmvt" },
            { tag: "all faulty", valeurs: { flddate: "" }, premier: "flddate" },
        ]
    }
    function test_aRefusedSaveShowsTheFirstFaultyField(d) {
        const taille = [hote.win.width, hote.win.height]
        hote.win.width = 1366
        hote.win.height = 600
        try {
            const page = ouvrir()
            mouseClick(findChild(page, "ajouter"))
            tryCompare(page.drawer, "opened", true, 5000)
            champsPrets(page)
            remplir(page, d.valeurs)
            const defilement = findChild(page.drawer.contentItem, "defilement")
            const vue = defilement.contentItem
            tryVerify(() => vue.contentHeight > vue.height, 5000, "a form taller than its column")
            for (let i = 0; i < 40 && vue.contentY < vue.contentHeight - vue.height - 0.5; ++i)
                mouseWheel(defilement, defilement.width / 2, defilement.height / 2, 0, -120)
            tryVerify(() => vue.contentY >= vue.contentHeight - vue.height - 0.5, 5000, "scrolled to the end")
            const champ = page.drawer[d.premier]
            const dans = () => {
                const h = champ.mapToItem(defilement, 0, 0).y
                return h >= -0.5 && h + champ.height <= defilement.height + 0.5
            }
            verify(!dans(), "the field is out of view before the save")
            mouseClick(hote.immobile(page.drawer.btnEnregistrer))
            compare(hote.attendreMessage(), { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" })
            verify(champ.indication !== "")
            tryVerify(dans, 5000, d.premier + " brought into view")
            compare(hote.requetes("enrArticle").length, 0)
        } finally {
            hote.win.width = taille[0]
            hote.win.height = taille[1]
        }
    }

    function test_theMovementChoiceAndTheDescription() {
        const page = ouvrir()
        const d = page.drawer
        page.tableenstock.editRow(0)
        tryCompare(d, "opened", true, 5000)
        champsPrets(page)
        compare(d.flddate.text, "05/03/2024")
        compare(d.fldmvt.currentText, "ENTREE")
        compare(d.fldqte.text, "10")
        compare(d.maxQte, 10)
        compare(d.ancmvt, "ENTREE")
        compare(d.flddescript_ou_observation.text, "Boîtes de 100 bâtons")
        compare(d.fldmotif.visible, false)
        d.fldmvt.text = "SORTIE"
        compare(d.flddescript_ou_observation.text, "")
        compare(d.fldmotif.visible, true)
        d.fldmvt.text = "ENTREE"
        compare(d.flddescript_ou_observation.text, "Boîtes de 100 bâtons")
        compare(d.fldmotif.visible, false)
        page.tablesortie.editRow(0)
        compare(d.fldqte.text, "5")
        compare(d.maxQte, 5)
        compare(d.a_text, "")
        compare(d.flddescript_ou_observation.text, "Remis au censeur")
        d.fldmvt.text = "ENTREE"
        compare(d.flddescript_ou_observation.text, "")
    }

    function test_quantityTyping_data() {
        return [
            { tag: "decimal", touches: "12.5", attendu: "12.5" },
            { tag: "letters refused", touches: "1a2", attendu: "12" },
            { tag: "minus refused", touches: "-3", attendu: "3" },
            { tag: "third decimal refused", touches: "1.234", attendu: "1.23" }
        ]
    }
    function test_quantityTyping(d) {
        const page = ouvrir()
        mouseClick(findChild(page, "ajouter"))
        tryCompare(page.drawer, "opened", true, 5000)
        champsPrets(page)
        page.drawer.fldqte.input.field.forceActiveFocus()
        for (const c of d.touches)
            keyClick(c)
        compare(page.drawer.fldqte.text, d.attendu)
    }

    function test_aSaveClearsTheFormWithAFreshIdAndReloads() {
        const page = ouvrir()
        const d = page.drawer
        page.tableenstock.editRow(0)
        tryCompare(d, "opened", true, 5000)
        champsPrets(page)
        hote.repondreEnveloppe("enrArticle", "Article enregistré.", {}, { "delay": 300 })
        enregistrer(page)
        tryCompare(d.btnEnregistrer, "enabled", false, 5000)
        compare(JSON.stringify(hote.attendreMessage()), JSON.stringify({ "texte": "Article enregistré.", "titre": "Info" }))
        compare(d.btnEnregistrer.enabled, true)
        compare(hote.requetes("enrArticle").length, 1)
        hote.attendreRequetes("liste_articles", 1)
        compare(hote.champs("liste_articles"), params(tout))
        compare(d.opened, true)
        compare(d.flddate.text, hote.objet("backend").currentDateShort())
        compare(d.fldmvt.currentIndex, 0)
        compare(d.fldarticle.text, "")
        compare(d.ancmvt, "")
        compare(d.maxQte, 0)
        compare(d.id_n.text, "")
        verify(/^STC\d{4}-\d{4}-\d{4}-\d{3}$/.test(d.id_article.text), d.id_article.text)
        const nouvelId = d.id_article.text
        remplir(page, { fldmvt: "ENTREE", fldarticle: "Cahier", fldqte: "3" })
        enregistrer(page)
        hote.attendreMessage(2)
        const champs = hote.champs("enrArticle")
        compare(champs.find(c => c[0] === "id")[1], nouvelId, "the next line is a new one, with its own id")
        compare(champs.find(c => c[0] === "n")[1], "")
        compare(champs.find(c => c[0] === "operation")[1], "ajout/modif")
    }

    // What the built rows of a table show, top to bottom: [shown article, article of the row's
    // place in the list]. A row scrolled out stays built a while (kept for the next rows).
    function lignesMontrees(t) {
        const vues = []
        for (let i = 0; i < t.count; ++i) {
            const item = t.itemAtIndex(i)
            if (item !== null && item.visible)
                vues.push({ "y": item.y, "montre": findChild(item, "cellule_article").text,
                            "attendu": t.lignes.get(i).article })
        }
        vues.sort((a, b) => a.y - b.y)
        return vues
    }
    function verifierLignes(t, ici) {
        const vues = lignesMontrees(t)
        verify(vues.length > 0, ici + ": rows shown")
        for (const v of vues)
            compare(v.montre, v.attendu, ici + ": " + JSON.stringify(vues.map(x => x.montre)))
        compare(new Set(vues.map(v => v.montre)).size, vues.length, ici + ": each line once")
    }

    // A long list scrolled by the wheel, its last line opened by a double click and saved by
    // the drawer, twice: each time the lists come again, and every line of « En stock » shows
    // once, in the list's order (none shows a line the list had before, or another's text).
    function test_aSaveShowsEachLineOnceInItsOrder_data() {
        return [
            { tag: "a new line first", ordre: "nouvelle" },
            { tag: "the saved line comes first", ordre: "enregistree" },
            { tag: "the first line gone", ordre: "retiree" }
        ]
    }
    function test_aSaveShowsEachLineOnceInItsOrder(d) {
        let lignes = []
        for (let i = 0; i < 30; ++i)
            lignes.push(ligne("STC" + i, String(i + 1), "Article " + i))
        hote.repondre("liste_articles", reponse("TOUT", lignes, [], []))
        const page = hote.ouvrir("Stocke.qml")
        const t = page.tableenstock
        tryCompare(page.modelenstock, "count", 30, 10000)
        tryVerify(() => t.itemAtIndex(0) !== null, 5000)
        for (let tour = 1; tour <= 2; ++tour) {
            const ici = "save " + tour
            waitForRendering(t)
            verify(t.contentHeight > t.height, "more lines than the table shows")
            // Down to the end, up to the start and down again, as one looks for a line.
            for (const sens of [-1, 1, -1]) {
                const auBout = () => sens < 0 ? t.atYEnd : t.atYBeginning
                for (let i = 0; i < 40 && !auBout(); ++i)
                    mouseWheel(t, t.width / 2, t.height / 2, 0, 120 * sens)
                tryVerify(() => auBout() && !t.moving, 5000, ici + ": scrolled to the " + (sens < 0 ? "end" : "start"))
            }
            waitForRendering(t)
            verifierLignes(t, ici + ", scrolled down")
            const n = lignes.length - 1
            mouseDoubleClickSequence(hote.immobile(() => t.itemAtIndex(n)))
            tryCompare(page.drawer, "opened", true, 5000)
            champsPrets(page)
            compare(page.drawer.fldarticle.text, lignes[n].article)
            remplir(page, { fldqte: "1" })
            lignes = lignes.map(l => Object.assign({}, l))
            lignes[n].quantite = "1"
            if (d.ordre === "nouvelle")
                lignes.unshift(ligne("STC-NV" + tour, "4", "Article nouveau " + tour))
            else if (d.ordre === "enregistree")
                lignes.unshift(lignes.pop())
            else
                lignes.shift()
            hote.repondre("liste_articles", reponse("TOUT", lignes, [], []))
            hote.repondreEnveloppe("enrArticle", "Article enregistré.")
            enregistrer(page)
            compare(hote.attendreMessage(tour), { "texte": "Article enregistré.", "titre": "Info" })
            hote.attendreReponses("liste_articles", tour + 1)
            tryVerify(() => page.modelenstock.count === lignes.length
                            && page.modelenstock.get(0).article === lignes[0].article, 10000, ici + ": reloaded")
            tryVerify(() => t.itemAtIndex(0) !== null, 5000)
            waitForRendering(t)
            verifierLignes(t, ici + ", under the drawer")
            mouseClick(findChild(page.drawer.contentItem, "btnTerminer"))
            tryCompare(page.drawer, "visible", false, 5000)
            waitForRendering(t)
            verifierLignes(t, ici + ", the drawer closed")
        }
    }

    // The year choice runs back to 2000, past its popup: the popup's bar shows at rest, its
    // handle drawn, before any wheel or drag.
    function test_theYearChoiceShowsItsBarAtRest() {
        const page = ouvrir()
        page.onglets.currentIndex = 1
        const choix = page.annee_sortie
        tryVerify(() => choix.width > 0 && choix.mapToItem(null, 0, 0).x > 0, 5000)
        mouseClick(hote.immobile(choix))
        tryCompare(choix.popup, "opened", true, 5000)
        const liste = choix.popup.contentItem
        tryVerify(() => liste.contentHeight > liste.height && liste.height > 0, 5000, "more years than the popup shows")
        waitForRendering(liste)
        compare(liste.moving, false)
        const barre = liste.ScrollBar.vertical
        verify(barre !== null && barre.visible, "a bar")
        const poignee = barre.contentItem
        verify(poignee.height > 0 && poignee.opacity > 0, "a handle " + poignee.height + " high")
        const racine = hote.win.contentItem
        const centre = poignee.mapToItem(racine, poignee.width / 2, poignee.height / 2)
        const couleur = grabImage(racine).pixel(Math.round(centre.x), Math.round(centre.y))
        verify(Qt.colorEqual(couleur, poignee.color), "drawn " + couleur + " where the handle is " + poignee.color)
        keyClick(Qt.Key_Escape)
        tryCompare(choix.popup, "visible", false, 5000)
    }

    function test_theKeyboardGoesFromTheLastFieldToASave_data() {
        return [
            { tag: "Enter", touche: Qt.Key_Return, modificateurs: Qt.NoModifier },
            { tag: "keypad Enter", touche: Qt.Key_Enter, modificateurs: Qt.KeypadModifier },
            { tag: "Space", touche: Qt.Key_Space, modificateurs: Qt.NoModifier }
        ]
    }
    function test_theKeyboardGoesFromTheLastFieldToASave(d) {
        const page = ouvrir()
        const dr = page.drawer
        mouseClick(findChild(page, "ajouter"))
        tryCompare(dr, "opened", true, 5000)
        champsPrets(page)
        remplir(page, { fldmvt: "ENTREE", fldarticle: "Cahier", fldqte: "3" })
        const vue = findChild(dr.contentItem, "defilement").contentItem
        waitForRendering(vue)
        vue.contentY = Math.max(0, vue.contentHeight - vue.height)
        waitForRendering(vue)
        const derniere = dr.flddescript_ou_observation.input
        mouseClick(hote.immobile(derniere))
        tryVerify(() => derniere.field.activeFocus, 5000, "the last field has the focus")
        keyClick(Qt.Key_Tab)
        tryVerify(() => dr.btnEnregistrer.activeFocus, 5000, "Tab went on to « Enregistrer »")
        hote.repondreEnveloppe("enrArticle", "Article enregistré.")
        keyClick(d.touche, d.modificateurs)
        compare(JSON.stringify(hote.attendreMessage()), JSON.stringify({ "texte": "Article enregistré.", "titre": "Info" }))
        compare(hote.requetes("enrArticle").length, 1)
        compare(hote.champs("enrArticle").find(c => c[0] === "article")[1], "Cahier")
    }

    function test_aRefusedSaveKeepsTheForm() {
        const page = ouvrir()
        const d = page.drawer
        mouseClick(findChild(page, "ajouter"))
        tryCompare(d, "opened", true, 5000)
        champsPrets(page)
        const id = d.id_article.text
        remplir(page, { fldmvt: "ENTREE", fldarticle: "Cahier", fldqte: "3" })
        hote.repondreErreur("enrArticle", "Base indisponible")
        enregistrer(page)
        compare(hote.attendreMessage(), { "texte": "Base indisponible", "titre": "Erreur" })
        compare(d.fldarticle.text, "Cahier")
        compare(d.id_article.text, id)
        // The host closes the message box on the next turn; the click must not land on it.
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        mouseClick(findChild(d.contentItem, "btnTerminer"))
        tryCompare(d, "visible", false, 5000)
    }

    // Every key typed in a filter field stays in it, also when the filter was emptied on the way
    // and the current row came back into view.
    function test_aFilterFieldKeepsEveryKey() {
        const page = ouvrir()
        const t = page.tableenstock
        t.currentIndex = 2
        const champ = findChild(t.headerItem, "filtre_h_qte")
        tryVerify(() => champ.visible && champ.width > 0, 5000)
        mouseClick(champ)
        tryVerify(() => champ.activeFocus, 5000)
        // "<" alone keeps no row; emptied, the filter shows every row again.
        keyClick("<")
        compare(t.count, 0)
        keyClick(Qt.Key_Backspace)
        compare(champ.text, "")
        compare([t.count, t.currentIndex], [4, 2])
        keyClick("=")
        keyClick("5")
        compare(champ.text, "=5")
        verify(champ.activeFocus)
        compare(t.headerItem.h_qte, "=5")
    }

    // The table builds the rows below the visible ones ahead, one at a time between frames. The
    // rows it shows change while it waits for one (a filter emptied, lists reloaded as a reply
    // does through `remplacer`): it neither warns nor stays waiting for a row that went away.
    // A new cache buffer (twenty rows' height) has it ask for its first row ahead at once;
    // `loin` is a row past the visible ones within that buffer.
    function test_rowsChangeWhileTheTableBuildsAhead_data() {
        return [
            { tag: "filter emptied", lignes: 80, filtre: "7", montres: 40, recharge: null, apres: 80, loin: 25 },
            { tag: "lists reloaded under a filter that kept every row", lignes: 40, filtre: "7", montres: 40,
              recharge: ["7", "3", "17"], apres: 2, loin: 1 }
        ]
    }
    function test_rowsChangeWhileTheTableBuildsAhead(d) {
        failOnWarning(/DelegateModel/)
        const rows = []
        for (let i = 0; i < d.lignes; ++i)
            rows.push(ligne("STC" + i, i % 2 || d.montres === d.lignes ? "7" : "3"))
        hote.repondre("liste_articles", reponse("TOUT", rows, [], []))
        const page = hote.ouvrir("Stocke.qml")
        tryCompare(page.modelenstock, "count", d.lignes, 10000)
        const t = page.tableenstock
        const champ = findChild(t.headerItem, "filtre_h_qte")
        tryVerify(() => champ.visible && champ.width > 0, 5000)
        mouseClick(champ)
        tryVerify(() => champ.activeFocus, 5000)
        keyClick(d.filtre)
        compare(t.count, d.montres)
        t.cacheBuffer = 28 * 20
        verify(t.itemAtIndex(d.montres - 1) === null, "rows are left to build ahead")
        if (d.recharge === null)
            keyClick(Qt.Key_Backspace)
        else
            t.remplacer(d.recharge.map((q, i) => ligne("NV" + i, q)))
        compare(t.count, d.apres)
        tryVerify(() => t.itemAtIndex(d.loin) !== null, 10000, "the table builds its rows ahead again")
        compare(champ.text, d.recharge === null ? "" : d.filtre)
    }

    // A save or a deletion whose transfer failed once sent may have been done: the user is told
    // so, the form keeps what was typed and the lists come again to show it.
    function test_aFailedTransferChangesNothing_data() {
        return [
            { tag: "save, HTTP 500", endpoint: "enrArticle", options: { "status": 500 } },
            { tag: "save, cut", endpoint: "enrArticle", options: { "cut": "inside" } },
            { tag: "deletion, HTTP 500", endpoint: "supprArticle", options: { "status": 500 } },
            { tag: "deletion, cut", endpoint: "supprArticle", options: { "cut": "inside" } }
        ]
    }
    function test_aFailedTransferChangesNothing(d) {
        const page = ouvrir()
        hote.repondreEnveloppe(d.endpoint, "Fait.", {}, d.options)
        const dr = page.drawer
        let id = ""
        if (d.endpoint === "enrArticle") {
            mouseClick(findChild(page, "ajouter"))
            tryCompare(dr, "opened", true, 5000)
            champsPrets(page)
            id = dr.id_article.text
            remplir(page, { fldmvt: "ENTREE", fldarticle: "Cahier", fldqte: "3" })
            enregistrer(page)
        } else {
            page.tablerebus.rowToDelete(1)
            tryCompare(page.confirmer_rebut, "opened", true, 5000)
            page.confirmer_rebut.yes()
            page.confirmer_rebut.close()
        }
        const message = hote.attendreMessage()
        compare(message, { "titre": "Erreur", "texte": hote.issueSelon(d.options) })
        hote.attendreReponses("liste_articles", 1)
        compare(hote.requetes(d.endpoint).length, 1)
        if (d.endpoint === "enrArticle") {
            compare([dr.fldarticle.text, dr.fldqte.text, dr.id_article.text], ["Cahier", "3", id])
            tryCompare(dr.btnEnregistrer, "enabled", true, 5000)
        }
        compare([page.modelenstock.count, page.modelsortie.count, page.modelrebus.count], [4, 3, 2])
        compare(hote.requetes("liste_articles").length, 1)
    }

    // Every row lies on the table's dark background, which draws the lines, and every column
    // fits without sideways scrolling, in the test's window (about 900 pixels for the page,
    // narrower than the 1364 of the program's pixels the page has on a 1366-pixel screen).
    function test_theTableFitsItsRowsAndItsWidth_data() {
        return [
            { tag: "in stock", nom: "tableenstock", onglet: 0 },
            { tag: "exits", nom: "tablesortie", onglet: 1 },
            { tag: "scrap", nom: "tablerebus", onglet: 2 }
        ]
    }
    function test_theTableFitsItsRowsAndItsWidth(d) {
        const page = ouvrir()
        page.onglets.currentIndex = d.onglet
        const t = page[d.nom]
        const fond = findChild(t, "lignes")
        tryVerify(() => t.count > 0 && t.itemAtIndex(t.count - 1) !== null, 5000)
        waitForRendering(t)
        const derniere = t.itemAtIndex(t.count - 1)
        const bas = derniere.mapToItem(fond, 0, derniere.height).y

        verify(bas <= fond.height + 0.5, "the last row ends " + bas + " px down the background, which is " + fond.height + " px high")
        verify(t.contentWidth <= t.width, "content " + t.contentWidth + " px wide in a view of " + t.width + " px")
        compare(t.largeurColonne(t.colonnes.length - 1) > 0, true)
    }

    function test_filtersNarrowTheTableAndThePrintHoldsEveryRow() {
        const page = ouvrir()
        const t = page.tableenstock
        compare(t.count, 4)
        t.currentIndex = 2
        t.headerItem.h_qte = "<5"
        compare(t.count, 2, "lines of 3 and 2")
        compare(page.modelenstock.count, 4, "the list itself is untouched")
        compare(t.ligneSource, 2)
        compare(t.currentIndex, -1)
        t.headerItem.h_qte = ""
        compare(t.currentIndex, 2, "the current row comes back with its row")
        t.headerItem.h_date = "01/03/2024 - 31/03/2024"
        compare(t.count, 2)
        t.headerItem.h_article = "RAMETTE"
        compare(t.count, 1)
        // The row's gestures carry its place in the list, not its place on screen.
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'editRow' }", testCase)
        spy.target = t
        tryVerify(() => t.itemAtIndex(0) !== null)
        mouseDoubleClickSequence(t.itemAtIndex(0))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 1)
        tryCompare(page.drawer, "opened", true, 5000)
        compare(page.drawer.fldarticle.text, "Ramette de papier A4")
        page.drawer.close()
        tryCompare(page.drawer, "visible", false, 5000)

        mouseClick(findChild(page, "imprimer_enstock"))
        // The print's reply is awaited here: a late one would land in the next test's page.
        hote.attendreReponses("toPrint", 1)
        const parts = hote.parties("toPrint")
        compare(parts.map(p => p.name), ["html", "params", "user"])
        const html = parts[0].body
        for (let i = 0; i < page.modelenstock.count; ++i)
            verify(html.indexOf(page.modelenstock.get(i).html) > 0, "row " + i)
        verify(html.indexOf("<h2><center>ARTCLES EN STOCK</center></h2>") > 0)
        verify(html.indexOf("Lycée Moderne Les Flamboyants") > 0)
        verify(html.indexOf("Secrétariat +225 27 22 44 10 10 - Direction +225 07 07 10 10 10</span>") > 0)
        compare(JSON.parse(parts[1].body), { "keymodule": "stck", "filename": "ARTCLES EN STOCK", "urlimg": ui_index_logo(),
                                             "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4",
                                             "margins": [10, 10, 10, 10] })
    }
    function ui_index_logo() {
        return SessionCourante.defaultEtsLogo
    }

    function test_printTitlesAndButtons_data() {
        return [
            { tag: "exits", nom: "sortie", titre: "ARTICLES SORTIES" },
            { tag: "scrap", nom: "rebut", titre: "ARTICLES REBUT" }
        ]
    }
    function test_printTitlesAndButtons(d) {
        const page = ouvrir()
        const bouton = findChild(page, "imprimer_" + d.nom)
        page.onglets.currentIndex = d.nom === "sortie" ? 1 : 2
        tryCompare(bouton, "visible", true)
        // The tab's layout places the button after it shows: click where it ends up.
        tryVerify(() => bouton.width > 0 && bouton.height > 0 && bouton.mapToItem(null, 0, 0).x > 0, 5000)
        waitForRendering(page)
        mouseClick(bouton)
        hote.attendreReponses("toPrint", 1)
        compare(JSON.parse(hote.parties("toPrint")[1].body).filename, d.titre)
        verify(hote.parties("toPrint")[0].body.indexOf("<th width=\"30%\">DESCRIPTION</th>") > 0)
        hote.repondre("liste_articles", reponse(d.nom === "sortie" ? "SORTIE" : "REBUT", [], [], []))
        choisirAnnee(d.nom === "sortie" ? page.annee_sortie : page.annee_rebut, 1)
        tryCompare(bouton, "visible", false, 10000)
    }

    function test_badReplies_data() {
        return [
            { tag: "arrays missing", corps: { "action": "liste_articles", "message": { "tri": "TOUT", "enstock": [{ "id": "STC1", "article": "<i>x</i>" }] } },
              enstock: 1, sortie: 0 },
            { tag: "unknown tri", corps: reponse("XYZ", [], [ligne("S1", "1/2")], []), enstock: 0, sortie: 1 },
            { tag: "message not an object", corps: { "action": "liste_articles", "message": "?" }, enstock: 0, sortie: 0 },
            { tag: "refusal", corps: { "action": "erreur", "erreur": "Accès refusé" }, enstock: 4, sortie: 3, message: "Accès refusé" }
        ]
    }
    function test_badReplies(d) {
        const page = ouvrir()
        hote.repondre("liste_articles", d.corps)
        page.lstArticles(tout)
        hote.attendreRequetes("liste_articles", 1)
        if (d.message !== undefined)
            compare(hote.attendreMessage(), { "texte": d.message, "titre": "Erreur" })
        tryCompare(page.modelenstock, "count", d.enstock, 10000)
        compare(page.modelsortie.count, d.sortie)
        if (d.enstock === 1) {
            compare(page.modelenstock.get(0).quantite, "")
            page.tableenstock.editRow(0)
            tryCompare(page.drawer, "opened", true, 5000)
            compare(page.drawer.maxQte, 0)
            compare(page.drawer.fldarticle.text, "<i>x</i>")
        }
    }
}

import QtQuick
import QtTest
import ".."

// The salary page of the accounting work area: the month's lines, their edits, the save of
// the edited lines under the month loaded, and the pay sheet, against the fake server.
TestCase {
    id: testCase

    name: "ComptaSalaire"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'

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

    function ligne(id, base, transport) {
        const net = String(Number(base) + Number(transport))
        return { "nbr_part": "2.5", "salaire_de_base": base, "sursalaire": "0", "salaire": "0", "autre_indemnite": "0",
                 "gratification": "0", "acoo": "0", "preavis_non_respecte": "0", "categorie": "B2", "saliare_brut": base,
                 "is": "0", "cn": "0", "igr": "0", "cnps": "0", "total_retenue": "0", "transport": transport,
                 "retenue_cmu": "0", "retenue_absence": "0", "prime_assidute": "0", "rembourssement_pret_personel": "0",
                 "salaire_net": net, "idsalaire": id }
    }
    function reponse(mois, lignes) {
        const totaux = [""]
        const cles = Object.keys(lignes[0] || ligne("", "0", "0")).slice(1, 21)
        for (const c of cles)
            totaux.push(c === "categorie" ? "" : String(lignes.reduce((s, l) => s + Number(l[c]), 0)))
        return { "action": "appComptabiliteSalaires", "message": lignes, "mois": mois, "totaux": totaux,
                 "noms": lignes.map((l, i) => ({ "matricule": "M00" + (i + 1), "nom": "EMPLOYE " + (i + 1) })) }
    }

    function ouvrir(corps) {
        hote.repondreEnveloppe("appComptabiliteClasses", [])
        hote.repondreListe("appComptabiliteEleves", [[]])
        hote.repondre("appComptabiliteSalaires", corps)
        const page = hote.ouvrir("AppComptabilite.qml")
        fakeServer.clearRecords()
        page.cliqueMenu(1)
        hote.attendreRequetes("appComptabiliteSalaires", 1)
        return page
    }
    function grille(page) {
        return findChild(page, "tableSalaire")
    }
    function charge(page, n) {
        tryVerify(() => grille(page).rowCount() === n, 10000, "lines loaded: " + n)
        waitForRendering(grille(page))
    }

    function editer(page, row, column, touches) {
        const t = grille(page)
        const vue = t.grille.table
        tryVerify(() => {
            vue.positionViewAtCell(Qt.point(column, row), TableView.Contain)
            const c = vue.itemAtCell(Qt.point(column, row))
            return c !== null && c.x >= vue.contentX - 1 && c.x + c.width <= vue.contentX + vue.width + 1
        }, 5000, "cell " + row + "," + column + " in view")
        const item = t.grille.table.itemAtCell(Qt.point(column, row))
        mouseDoubleClickSequence(item, 20, 10)
        const editeur = findChild(t.grille, "editeur")
        verify(editeur, "editor open")
        editeur.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of touches)
            keyClick(c)
        keyClick(Qt.Key_Return)
    }
    function enregistrer(page) {
        mouseClick(findChild(page, "btnEnrSalaire"))
    }
    function couleur(page) {
        return String(findChild(page, "btnEnrSalaire").color)
    }

    function test_theMenuLoadsTheDefaultMonth() {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000"), ligne("S2", "100000", "5000")]))
        charge(page, 2)
        compare(hote.champs("appComptabiliteSalaires"), [["params", ""], ["filtre", ""], ["idEtablissement", ets], ["storedb", storedb]])
        compare(findChild(page, "moisSalaire").text, "05/2026")
        compare(grille(page).leftmodel[1], { "matricule": "M002", "nom": "EMPLOYE 2" })
        compare(grille(page).footmodel[20], "265000")
        compare(couleur(page), "#ffffff")
        compare(hote.messages, [])
    }

    function test_typingAMonthLoadsItWithTheFilters() {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000")]))
        charge(page, 1)
        mouseClick(findChild(grille(page), "champNom"))
        keyClick("k")
        const mois = findChild(page, "moisSalaire")
        mois.selectAll()
        mouseClick(mois)
        mois.selectAll()
        keyClick(Qt.Key_Delete)
        fakeServer.clearRecords()
        for (const c of "06a2026")
            keyClick(c)
        compare(mois.text, "06/2026")
        hote.attendreRequetes("appComptabiliteSalaires", 1)
        compare(hote.requetes("appComptabiliteSalaires").length, 1, "one load, once the month is whole")
        compare(hote.champs("appComptabiliteSalaires").slice(0, 2), [["params", "06/2026"], ["filtre", '[{"nom":"k"}]']])
    }

    function test_anEditedLineIsSavedOnceUnderTheMonthLoaded() {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000"), ligne("S2", "100000", "5000")]))
        charge(page, 2)
        editer(page, 0, 15, "15000")
        compare(grille(page).getRow(0).salaire_net, "165000")
        compare(grille(page).footmodel[15], "20000")
        compare(grille(page).footmodel[20], "270000")
        compare(couleur(page), "#00d4d6")
        editer(page, 0, 1, "160000")
        // The month field is being typed: the lines are still those of May.
        findChild(page, "moisSalaire").text = "07/20"
        hote.repondreUneFois("enr_salaires", hote.enveloppe("enr_salaires", "Salaires enregistrés."), { "held": true })
        enregistrer(page)
        hote.attendreRetenues("enr_salaires", 1)
        verify(grille(page).verrouille, "no edit while the save is out")
        hote.relacher("enr_salaires")
        compare(hote.attendreMessage(), { "texte": "Salaires enregistrés.", "titre": "Info" })
        const champs = hote.champs("enr_salaires")
        compare(champs.map(c => c[0]), ["salaires", "mois", "idEtablissement", "anneeScolaire", "storedb"])
        const lignes = JSON.parse(champs[0][1])
        compare(lignes.length, 1)
        compare([lignes[0].idsalaire, lignes[0].salaire_de_base, lignes[0].saliare_brut, lignes[0].salaire_net], ["S1", "160000", "160000", "175000"])
        compare(champs[1][1], "05/2026")
        tryCompare(grille(page), "verrouille", false, 5000)
        compare(grille(page).ordreEnr, [])
        compare(couleur(page), "#ffffff")
        // With nothing edited, "Enregistrer" sends nothing.
        fakeServer.clearRecords()
        enregistrer(page)
        hote.sentinelle()
        compare(hote.requetes("enr_salaires").length, 0)
    }

    function test_aFailedSaveKeepsTheLines_data() {
        return [
            { "tag": "refused", "options": null },
            { "tag": "HTTP 500", "options": { "status": 500 } },
            { "tag": "cut", "options": { "cut": "inside" } }
        ]
    }
    function test_aFailedSaveKeepsTheLines(d) {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000")]))
        charge(page, 1)
        editer(page, 0, 16, "1000")
        if (d.options === null)
            hote.repondreErreur("enr_salaires", "Mois clôturé.")
        else
            hote.repondreEnveloppe("enr_salaires", "Salaires enregistrés.", {}, d.options)
        enregistrer(page)
        const message = hote.attendreMessage()
        compare(message.titre, "Erreur")
        if (d.options === null)
            compare(message.texte, "Mois clôturé.")
        else
            compare(message.texte, hote.issueSelon(d.options))
        compare(hote.requetes("enr_salaires").length, 1)
        compare(hote.requetes("appComptabiliteSalaires").length, 1)
        compare(grille(page).ordreEnr, [0])
        compare(couleur(page), "#00d4d6")
        verify(!grille(page).verrouille)
    }

    function test_aLoadTakesTheEditsAwayWithItsLines() {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000"), ligne("S2", "100000", "5000")]))
        charge(page, 2)
        editer(page, 1, 15, "9000")
        compare(couleur(page), "#00d4d6")
        hote.repondre("appComptabiliteSalaires", reponse("06/2026", [ligne("J1", "90000", "0"), ligne("J2", "80000", "0")]))
        page.salaireDuMois("06/2026", [])
        tryCompare(findChild(page, "moisSalaire"), "text", "06/2026", 10000)
        compare(grille(page).getRow(1).idsalaire, "J2")
        compare(grille(page).ordreEnr, [])
        compare(couleur(page), "#ffffff")
        fakeServer.clearRecords()
        enregistrer(page)
        hote.sentinelle()
        compare(hote.requetes("enr_salaires").length, 0)
    }

    function test_aLineHoldingATextAmountIsNotSent() {
        const mauvaise = ligne("S2", "100000", "5000")
        mauvaise.cnps = "six mille"
        const page = ouvrir(reponse("05/2026", [ligne("S1", "150000", "10000"), mauvaise]))
        charge(page, 2)
        editer(page, 1, 8, "C1")
        editer(page, 0, 8, "C2")
        compare(grille(page).ordreEnr, [1, 0])
        hote.repondreEnveloppe("enr_salaires", "Salaires enregistrés.")
        enregistrer(page)
        hote.attendreMessage(2)
        compare(hote.messages[0], { "texte": "Salaires enregistrés.", "titre": "Info" })
        compare(hote.messages[1], { "texte": "Montant non numérique : ligne non enregistrée.<br>EMPLOYE 2 (M002) : CNPS", "titre": "Erreur" })
        const lignes = JSON.parse(hote.champs("enr_salaires")[0][1])
        compare(lignes.map(l => l.idsalaire), ["S1"])
        compare(grille(page).ordreEnr, [1], "the line kept back stays to be saved")
    }

    function test_badReplies_data() {
        return [
            { tag: "noms shorter, totaux short, no mois",
              corps: { "action": "appComptabiliteSalaires", "message": [{ "salaire_net": 1 }, {}], "noms": [{ "matricule": "M1", "nom": "A" }], "totaux": ["", "5"] },
              lignes: 2, mois: "", message: null },
            { tag: "refusal", corps: { "action": "erreur", "message": "", "erreur": "Aucun employé." }, lignes: 0, mois: "", message: "Aucun employé." },
            { tag: "not JSON", corps: "<html>erreur</html>", lignes: 0, mois: "", message: "Le serveur a envoyé une réponse illisible." }
        ]
    }
    function test_badReplies(d) {
        const page = ouvrir(d.corps)
        if (d.message !== null) {
            compare(hote.attendreMessage(), { "texte": d.message, "titre": "Erreur" })
        } else {
            charge(page, d.lignes)
            compare(grille(page).footmodel.length, 21)
            compare(grille(page).leftmodel[1], { "matricule": "", "nom": "" })
        }
        compare(grille(page).rowCount(), d.lignes)
        compare(findChild(page, "moisSalaire").text, d.mois)
    }

    function test_thePaySheet() {
        const page = ouvrir(reponse("05/2026", [ligne("S1", "1500000", "10000")]))
        charge(page, 1)
        findChild(page, "titreSalaire").text = "paie de mai"
        fakeServer.clearRecords()
        mouseClick(findChild(page, "btnImprimerSalaire"))
        hote.attendreRequetes("toPrint", 1)
        const p = hote.parties("toPrint")
        const html = p[0].body
        verify(html.indexOf(">PAIE DE MAI</h2>") > 0)
        verify(html.indexOf(">1 500 000</td>") > 0, "amounts grouped")
        verify(html.indexOf(">2.5</td>") > 0, "NOMBRE DE PART as it stands")
        verify(html.indexOf("EMPLOYE 1<br><span style=\"color:gray;\">M001</span>") > 0)
        const params = JSON.parse(p[1].body)
        compare([params.keymodule, params.filename, params.orientation, params.margins], ["compta_salaire", "PAIE DE MAI", "Landscape", [6, 6, 6, 6]])
    }
}

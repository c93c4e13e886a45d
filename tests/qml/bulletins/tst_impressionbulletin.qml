import QtQuick
import QtTest
import ".."
import QVECOLE

// "Imprimer" in the educator work area prints the card chosen on the real report-card page:
// the class, period and pupil picked there, the card's nested subject lines with its groups
// and the remarks the page's own rules give.
TestCase {
    id: testCase

    name: "ImpressionBulletin"
    when: windowShown

    // This folder holds no stand-in of the report-card page: the program's own is loaded.
    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    readonly property var trimestres: ["", "1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]

    function initTestCase() {
        hote.demarrer()
        hote.win.width = 1366
        hote.win.height = 768
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        fakeServer.clearRecords()
        hote.messages = []
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreListe("appEducateurAbsences", [[]])
        hote.repondreEnveloppe("periodeBulletin", trimestres)
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        // The class's cards, KONE Awa's saved (it has a bar code).
        const cartes = JSON.parse(fakeServer.fixtureText("bulletins/cartes6A.json"))
        cartes.message[1].codebarre = "CB-6A-E2"
        hote.repondre("appEnseignantBulletins", cartes)
    }
    function cleanup() {
        hote.fermer()
    }

    function choisir(champ, index) {
        champ.input.currentIndex = index
        champ.input.activated(index)
    }
    function ligne(b, i) {
        b.liste_eleves.positionViewAtIndex(i, 0)
        let trouvee = null
        tryVerify(() => {
            const enfants = b.liste_eleves.contentItem.children
            for (let k = 0; k < enfants.length; ++k)
                if (enfants[k].index === i && enfants[k].nom !== undefined) { trouvee = enfants[k]; return true }
            return false
        }, 5000)
        return trouvee
    }

    function test_theChosenCardPrintsWithItsGroupsAndRemarks() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() > 1, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        const b = page.pageBulletin
        verify(b !== null && b.objectName !== "pageBulletinRemplacant", "the program's report-card page")
        page.cliqueMenu(6)
        compare(page.swipeOfTables.currentIndex, 1)

        tryVerify(() => b.classe3.input !== null && b.classe3.countSuggestions() > 1, 10000)
        let rang = -1
        tryVerify(() => (rang = b.classe3.input.find("6ème A")) >= 0, 5000)
        choisir(b.classe3, rang)
        hote.attendreRequetes("periodeBulletin", 1)
        tryVerify(() => b.choixPeriode.countSuggestions() === trimestres.length, 5000)
        choisir(b.choixPeriode, 1)
        mouseClick(findChild(b, "btnRecherche"))
        tryCompare(b.model_eleves, "count", 6, 10000)
        tryVerify(() => !b.zone.chargementEnCours(), 5000)
        mouseClick(ligne(b, 1))
        compare(b.currentIndexEleve, 1)

        page.cliqueMenu(4)
        const r = hote.attendreRequetes("toPrint", 1)[0]
        const html = r.parts[0].body
        const params = JSON.parse(r.parts[1].body)
        const annee = SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex].annescolaire.id
        compare(params.filename, "BULL. KONE Awa 1er TRIMESTRE " + annee)
        compare(params.keymodule, "bull_eleve")
        verify(html.indexOf("\n              KONE<br>\n              Awa<br>") > 0, "the chosen pupil's card")
        verify(html.indexOf(">MOY. COEF.</th>") > 0, "the secondary template")
        // Group lines come out grey and without a remark of their own; subject lines with the
        // remark the page's rule gives their average, or their teacher's own.
        verify(html.indexOf("<td style=\"background:lightgray;\" valign=\"middle\" align=\"left\" height=\"15px\">LETTRES</td>") > 0)
        verify(html.indexOf("<td style=\"background:lightgray;\" valign=\"middle\" align=\"left\" height=\"15px\">SCIENCES</td>") > 0)
        verify(html.indexOf("<small>M. KOFFI Paul</small><br>INSUFFISANT</td>") > 0)
        verify(html.indexOf("<small>Mme ASSI Rose</small><br>ASSEZ BIEN</td>") > 0)
        verify(html.indexOf("<small>M. TRA Bi Marc</small><br>BIEN</td>") > 0)
        verify(html.indexOf(">FRANCAIS</td>") > 0 && html.indexOf(">CONDUITE</td>") > 0)
        compare(hote.messages, [])
    }
}

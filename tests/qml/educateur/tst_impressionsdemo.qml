import QtQuick
import QtTest
import ".."

// What the demo school's print service gives back for the pages the educator area sends, read
// as a user reads the PDF: a pupil's report card with pictures where the card leaves its
// "{logo}", "{photo}" and "{signature}" for the service, and a class's week with its six days
// side by side and its hours whole. Against the demo server's own data, through the pages as a
// user meets them: the menu, the pickers, the pupil's row, "Imprimer".
TestCase {
    id: testCase

    name: "ImpressionsDemo"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    function initTestCase() {
        hote.demarrer()
        verify(ecoleDemo.servir("demo") > 0, "the demo school")
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        desktop.clear()
        hote.messages = []
    }
    function cleanup() {
        hote.fermer()
    }

    // The shown item under `dans` whose text holds `texte`, the last drawn.
    function montre(dans, texte) {
        let trouve = null
        const parcourir = (item) => {
            if (!item.visible || item.opacity <= 0)
                return
            if (typeof item.text === "string" && item.text.indexOf(texte) >= 0 && item.width > 0 && item.height > 0)
                trouve = item
            for (let i = 0; i < item.children.length; ++i)
                parcourir(item.children[i])
        }
        parcourir(dans)
        return trouve
    }
    // The user's click on an entry of the area's menu, once it has unfolded.
    function cliquerEntree(page, libelle) {
        let e = null
        tryVerify(() => page.menuVertical.visible && (e = findChild(page.menuVertical, "entree_" + libelle)) !== null
                        && e.height === 25, 10000, "entrée " + libelle)
        mouseClick(hote.immobile(e))
    }
    // Picks the entry of that text, through the list as a user does.
    function choisir(champ, texte) {
        const entree = choix.entreeDe(champ)
        let rang = -1
        tryVerify(() => {
            for (let i = 0; i < entree.count; ++i) {
                if (entree.textAt(i) === texte)
                    rang = i
            }
            return rang >= 0
        }, 10000, texte + " in the list")
        choix.choisirRang(champ, rang)
    }
    function ouvrirZone() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() > 1, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        return page
    }
    // The PDF the print service sent back, as the desktop was asked to open it: its text, its
    // layout kept, and its pictures.
    function pdfOuvert() {
        tryCompare(desktop.opened, "length", 1, 30000)
        const chemin = String(desktop.opened[0]).replace(/^file:\/\//, "")
        const texte = testFiles.pdfText(chemin)
        verify(texte !== "", "pdftotext reads " + chemin)
        return { "texte": texte, "images": testFiles.pdfImages(chemin) }
    }

    function test_aReportCardPrintsWithItsPictures() {
        const page = ouvrirZone()
        cliquerEntree(page, "Bulletin")
        let bulletin = null
        tryVerify(() => (bulletin = page.pageBulletin) !== null && findChild(bulletin, "classe3") !== null, 10000,
                  "the report-card page")
        choisir(findChild(bulletin, "classe3"), "6EME A")
        choisir(findChild(bulletin, "choixPeriode"), "1er TRIMESTRE")
        mouseClick(hote.immobile(() => findChild(bulletin, "btnRecherche")))
        const liste = findChild(bulletin, "liste_eleves")
        mouseClick(hote.immobile(() => montre(liste, "LMF-AQK10234")))
        tryVerify(() => bulletin.currentIndexEleve >= 0
                        && bulletin.model_eleves.get(bulletin.currentIndexEleve).matricule === "LMF-AQK10234", 10000,
                  "her card chosen")
        cliquerEntree(page, "Imprimer")
        const pdf = pdfOuvert()
        compare(hote.messages, [])
        // The service got the placeholders and left none of them in the print.
        const envoye = hote.parties("toPrint")[0].body
        for (const p of ["{logo}", "{photo}", "{signature}"]) {
            compare(envoye.split(p).length, 2, p + " sent once")
            verify(pdf.texte.indexOf(p) < 0, p + " printed as text:\n" + pdf.texte)
        }
        // The establishment's logo (the demo's default one) stands where "{logo}" stood.
        verify(pdf.images.some(i => Number(i.split(" ")[1]) > 1), "pictures: " + pdf.images)
        // Her card reads as it shows: her name, a subject and its average on one line.
        const texte = pdf.texte.replace(/[ \t]+/g, " ")
        verify(texte.indexOf("KONÉ Aya Grâce") >= 0 || texte.indexOf("KONÉ") >= 0 && texte.indexOf("Aya Grâce") >= 0, texte)
        verify(texte.indexOf("LMF-AQK10234") >= 0, texte)
        verify(/MATH[ÉE]MATIQUES \d+[.,]\d+/.test(texte), texte)
        // Her rank as her card shows it (the school writes "1er", "6e").
        const rang = findChild(bulletin, "rang")
        verify(rang !== null && rang.text !== "", "her rank on screen")
        verify(envoye.indexOf("RANG: <span style=\"font-size:12px; font-weight:600;\">" + rang.text + "</span>") > 0,
               "RANG: " + rang.text)
        verify(texte.indexOf("RANG: " + rang.text) >= 0, texte)
    }

    function test_aClassWeekPrintsItsDaysSideBySide() {
        const page = ouvrirZone()
        choisir(page.classe, "6EME A")
        cliquerEntree(page, "Programme")
        tryVerify(() => montre(page, "Histoire-Géographie") !== null, 10000, "the class's week")
        cliquerEntree(page, "Imprimer")
        const pdf = pdfOuvert()
        compare(hote.messages, [])
        const texte = pdf.texte
        // The six days, each in its own column of one header row.
        verify(/LUNDI {2,}MARDI {2,}MERCREDI {2,}JEUDI {2,}VENDREDI {2,}SAMEDI/.test(texte), texte)
        // Every hour whole: no line holds a digit or a colon alone.
        verify(!/^\s*[\d:]{1,2}\s*$/m.test(texte), texte)
        verify(/\b0?[7-9]:\d\d\b/.test(texte), "an hour of the morning, whole:\n" + texte)
        verify(texte.indexOf("Histoire-Géographie") >= 0 || texte.indexOf("Histoire-") >= 0, texte)
        verify(texte.indexOf("EMPLOI DU TEMPS 6EME A") >= 0, texte)
    }
}

import QtQuick
import QtTest
import ".."
import "qrc:/QVECOLE/js/impression.js" as Impression
import QVECOLE

// "Imprimer" in the educator work area, in the real frame against the fake server: what each
// tab sends to the print service, that a search never narrows a print, and the report card
// of the pupil chosen on the report-card page (the stand-in of this folder).
TestCase {
    id: testCase

    name: "ImpressionsEducateurPage"
    when: windowShown

    readonly property var donnees: JSON.parse(fakeServer.fixtureText("educateur/impressions.json"))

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
        hote.repondreFixture("appEducateurClasses", "educateur/appEducateurClasses.json")
        hote.repondreListe("appEducateurAbsences", [[]])
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        hote.repondreEnveloppe("appEnseignantMatieres", [{ "id": "MAT-FR", "matiere": "FRANCAIS" },
                                                         { "id": "MAT-MA", "matiere": "MATHEMATIQUES" }])
    }
    function cleanup() {
        hote.fermer()
    }

    // --- Helpers ---

    function ecole() {
        return SessionCourante.appOptions.user.ecoles[SessionCourante.defaultEtsIndex]
    }
    function ouvrirZone() {
        const page = hote.ouvrir("AppEducateur.qml")
        tryVerify(() => page.classe.input !== null && page.classe.countSuggestions() > 1, 10000)
        tryVerify(() => !page.zone.echange.occupe("appEducateurClasses"), 10000)
        return page
    }
    // The user's click on an entry of the area's menu, once the entry is in place (the menu is
    // shown and the entry has unfolded to its full height) and no message box covers it.
    function cliquerEntree(page, libelle) {
        let e = null
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        tryVerify(() => page.menuVertical.visible && (e = findChild(page.menuVertical, "entree_" + libelle)) !== null
                        && e.height === 25, 10000, "entrée " + libelle)
        mouseClick(hote.immobile(e))
    }
    function imprimer(page) {
        cliquerEntree(page, "Imprimer")
    }
    // The parts of the n-th print request (the last by default): { html, params, user }.
    function impression(n) {
        const requetes = hote.attendreRequetes("toPrint", n === undefined ? 1 : n)
        const r = requetes[n === undefined ? requetes.length - 1 : n - 1]
        compare(r.parts.map(p => p.name), ["html", "params", "user"])
        verify(r.parts.every(p => p.fileName === null || p.fileName === undefined))
        return { "html": r.parts[0].body, "params": JSON.parse(r.parts[1].body), "user": r.parts[2].body }
    }
    function eleveListe(e) {
        return Object.assign({ "colonnes": JSON.stringify([e.matricule, e.nom].map(c => ({ "colonne": c }))) }, e)
    }
    function chargerEleves(page, eleves, comptes) {
        hote.repondreListe("appEducateurEleves", [Object.assign({ "action": "appEducateurEleves", "message": eleves },
                                                                comptes || {})])
        page.classe.input.currentIndex = 1
        page.classe.input.activated(1)
        tryVerify(() => !page.zone.echange.occupe("eleves"), 10000)
    }
    function chargerAbsences(page, absences) {
        hote.repondreListe("appEducateurAbsences", [absences])
        page.lstAbsences("2025-10-01", "2025-11-30", "CLS-6A")
        tryVerify(() => !page.zone.echange.occupe("absences"), 10000)
    }
    function cellules(html, texte) {
        return html.split(texte).length - 1
    }

    // --- The lists ---

    function test_pupilListPrintsEveryRowUnderTheLoadedClass() {
        const page = ouvrirZone()
        chargerEleves(page, donnees.eleves.map(eleveListe), { "garssons": 1, "filles": 1 })
        // A search that hides a row, and another class shown in the picker but not loaded.
        page.mytable.filtre = "YAO"
        tryCompare(page.mytable.view, "count", 1, 5000)
        page.classe.input.currentIndex = 2
        imprimer(page)
        const p = impression()
        compare(p.params, { "keymodule": "ad_eleve", "filename": "LIVRET DE NOTE", "urlimg": SessionCourante.defaultEtsLogo,
                            "format": "Native", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4",
                            "margins": [10, 10, 10, 10] })
        verify(p.html.indexOf("LISTE DES ELEVES (6ème A)</h2>") > 0, p.html)
        verify(p.html.indexOf(">2 ELEVES - 1 GARÇONS - 1 FILLES</th>") > 0)
        verify(p.html.indexOf(">KONÉ Awa</td>") > 0, "rows hidden by the search are printed")
        verify(p.html.indexOf(">YAO Koffi</td>") > 0)
        verify(p.html.indexOf("{logoEcole}") > 0)
        verify(p.html.indexOf(SessionCourante.defaultEtsLogo) < 0 || SessionCourante.defaultEtsLogo === "")
        verify(p.html.indexOf(">" + Impression.echapper(ecole().nom) + "</span>") > 0)
        compare(page.menuVertical.currentIndex, 5, "the highlight stays")
        compare(hote.messages, [])
    }

    // An empty pupil list prints nothing; an empty absence list prints its headers alone.
    function test_emptyLists() {
        const page = ouvrirZone()
        chargerEleves(page, [])
        imprimer(page)
        compare(page.mytable.model.count, 0)
        page.swipeOfTables.currentIndex = 2
        imprimer(page)
        const p = impression()
        compare(hote.requetes("toPrint").map(r => JSON.parse(r.parts[1].body).keymodule), ["sv_absences"],
                "only the absences were sent")
        compare(cellules(p.html, "<tr>"), 1)
        compare(hote.messages, [])
    }

    function test_absenceListPrintsEveryRow() {
        const page = ouvrirZone()
        const absences = donnees.absences.map((a, i) => Object.assign({ "ideleve": "ELV" + i }, a))
        chargerAbsences(page, absences)
        page.tableAbsences.filtre = "KONÉ"
        tryCompare(page.tableAbsences.view, "count", 1, 5000)
        imprimer(page)
        const p = impression()
        compare([p.params.keymodule, p.params.filename, p.params.orientation], ["sv_absences", "LIVRET DE NOTE", "Landscape"])
        verify(p.html.indexOf(">SUIVI DES ABSENCES</h2>") > 0)
        verify(p.html.indexOf(">2025-10-01<br>-<br>2025-10-31</td>") > 0)
        verify(p.html.indexOf(">YAO Koffi</td>") > 0, "rows hidden by the search are printed")
        compare(cellules(p.html, "<tr>"), 3)
    }

    // The marks sheet names the class, subject and period its marks were loaded for, even when
    // the pickers show another class by then; the footer's average as the server wrote it.
    function test_marksSheetPrintsWhatIsShown() {
        const page = ouvrirZone()
        page.classe.input.currentIndex = 1
        page.classe.input.activated(1)
        cliquerEntree(page, "Notes")
        tryVerify(() => !page.zone.echange.occupe("appEnseignantMatieres") && page.matiere2.countSuggestions() === 2, 10000)
        page.matiere2.input.currentIndex = 1
        const eleves = donnees.notes.map((e, i) => Object.assign({ "idEleve": "E" + i }, e))
        hote.repondreEnveloppe("notesEleves", "", { "eleves": eleves, "moyenne_genele": "11,75" })
        page.lstNotes()
        tryVerify(() => page.modelNotes.count === 2 && !page.zone.echange.occupe("notesEleves"), 10000)
        // Another class picked, not loaded.
        page.classe.input.currentIndex = 2
        page.classe.input.activated(2)
        page.menuVertical.currentIndex = 10
        imprimer(page)
        const p = impression()
        compare(page.menuVertical.currentIndex, 10, "the highlight stays")
        compare([p.params.keymodule, p.params.filename, p.params.orientation, p.params.urlimg],
                ["lv_notes", "LIVRET DE NOTE", "Landscape", SessionCourante.defaultEtsLogo])
        verify(p.html.indexOf("LIVRET DE NOTE<br><small>Année scolaire: " + ecole().annescolaire.id + "</small></h2>") > 0)
        verify(p.html.indexOf("<b>Classe: 6ème A  -- | -- Matière: MATHEMATIQUES -- | -- Période: 1er TRIMESTRE</b>") > 0,
               p.html)
        verify(p.html.indexOf(">KONÉ<br>Awa</td>") > 0)
        compare(cellules(p.html, "width:43px;height:27px;"), 2, "the first block's marks")
        verify(p.html.indexOf(">MOYENNE GENERALE</td><td") > 0)
        verify(p.html.indexOf(">11,75</td></tr></table>") > 0)
    }

    // --- The class timetable and the class's teachers ---

    function creneau(heure, matiere, salle) {
        return { "heure": heure, "matiere": matiere, "salle": salle, "idmatiere": "ID-" + matiere, "enseignants": "[]" }
    }
    function enseignantListe(id, nom, matiere) {
        return { "idEnseignant": id, "nom": nom, "prenoms": "", "matricule": "M-" + id, "etat": "ACTIF",
                 "classe_matieres": matiere,
                 "colonnes": JSON.stringify([nom, "M-" + id, "ACTIF", matiere].map(c => ({ "colonne": c }))) }
    }
    // The timetable tab with the week of "6ème A" loaded through the menu entry.
    function chargerSemaineClasse(page, semaine) {
        hote.repondreEnveloppe("appEducateurOPTs", {})
        hote.repondreEnveloppe("appEducateurEDT", semaine)
        hote.repondreEnveloppe("appEducateurMatieres", [])
        hote.repondreListe("appEducateurEnseignants", [[]])
        page.classe.input.currentIndex = 1
        cliquerEntree(page, "Programme")
        tryVerify(() => findChild(page, "ongletEmploi").classeSemaine === "CLS-6A"
                  && ["edtClasse", "matieresEDT", "enseignantsEDT", "appEducateurOPTs"].every(c => !page.zone.echange.occupe(c)),
                  10000)
        compare(page.swipeOfTables.currentIndex, 3)
    }

    function test_timetablePrintsTheLoadedWeek() {
        const page = ouvrirZone()
        chargerSemaineClasse(page, { "lundi": [creneau("07:30-09:30", "MATHEMATIQUES", "Salle 12")],
                                     "mardi": [], "mercredi": [creneau("08:00-10:00", "<b>SVT</b>", "Labo")],
                                     "jeudi": [], "vendredi": [], "samedi": [] })
        // Another class shown in the picker but not loaded: the page names the week's class.
        page.classe.input.currentIndex = 2
        page.menuVertical.currentIndex = 8
        imprimer(page)
        const p = impression()
        compare(page.menuVertical.currentIndex, 8, "the highlight stays")
        compare(page.swipeOfTables.currentIndex, 3)
        compare(p.params, { "keymodule": "pgm_6èmeA", "filename": "EMPLOI DU TEMPS 6ème A", "urlimg": SessionCourante.defaultEtsLogo,
                            "format": "Pdf", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4",
                            "margins": [6, 6, 6, 6] })
        verify(p.html.indexOf(">EMPLOI DU TEMPS 6ème A</h2>") > 0, p.html)
        verify(p.html.indexOf(">07:30<br>09:30</td>") > 0)
        verify(p.html.indexOf(">MATHEMATIQUES<br><small>Salle 12</small></td>") > 0)
        verify(p.html.indexOf(">&lt;b&gt;SVT&lt;/b&gt;<br><small>Labo</small></td>") > 0, "a subject prints as text")
        verify(p.html.indexOf(">" + Impression.echapper(ecole().nom) + "</span>") > 0)
        compare(hote.requetes("toPrint").length, 1)
        compare(hote.messages, [])
    }

    function test_teacherListPrintsEveryLoadedRow() {
        const page = ouvrirZone()
        hote.repondreListe("appEducateurEnseignants", [[enseignantListe("ESG1", "KOUASSI Yao", "Mathématiques")],
                                                       [enseignantListe("ESG2", "KONE Mariam", "Français"),
                                                        enseignantListe("ESG3", "TRAORE Issa", "Physique")]])
        page.classe.input.currentIndex = 1
        cliquerEntree(page, "Enseignant")
        compare(page.swipeOfTables.currentIndex, 4)
        const table = findChild(page, "tableEnseignants")
        tryVerify(() => table.model.count === 3 && !page.zone.echange.occupe("enseignants"), 10000)
        table.filtre = "TRAORE"
        tryCompare(table.view, "count", 1, 5000)
        page.menuVertical.currentIndex = 9
        imprimer(page)
        const p = impression()
        compare(page.menuVertical.currentIndex, 9, "the highlight stays")
        compare(p.params, { "keymodule": "educateur_lsesg", "filename": "LIVRET DE NOTE", "urlimg": SessionCourante.defaultEtsLogo,
                            "format": "Native", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4",
                            "margins": [10, 10, 10, 10] })
        verify(p.html.indexOf(">LISTE DES ENSEIGNANTS</h2>") > 0, p.html)
        for (const nom of ["KOUASSI Yao", "KONE Mariam", "TRAORE Issa"])
            verify(p.html.indexOf(">" + nom + " </td>") > 0, nom + ": rows hidden by the search are printed")
        verify(p.html.indexOf(">M-ESG1</td>") > 0)
        compare(cellules(p.html, "<tr>"), 4, "the header and the three teachers")
        compare(hote.messages, [])
    }

    // --- The report card ---

    function carte(changements) {
        return Object.assign(JSON.parse(JSON.stringify(donnees.carte)), changements || {})
    }
    function bulletin(page, reglages, cartes) {
        const b = page.pageBulletin
        b.model_eleves.clear()
        for (const c of cartes || [carte()])
            b.model_eleves.append(c)
        b.cycle = reglages.cycle
        b.classename = "6ème A"
        b.periode = "1er TRIMESTRE"
        b.currentIndexEleve = reglages.index === undefined ? 0 : reglages.index
        b.enrBullObligatoire = reglages.enr === true
        page.swipeOfTables.currentIndex = 1
        return b
    }

    function test_reportCardGuards_data() {
        const enr = { "texte": "Veuillez enregistrer le bulletin S.V.P.", "titre": "Info" }
        return [
            { tag: "no class", reglages: { "cycle": "" }, message: null },
            { tag: "no pupil", reglages: { "cycle": "SECONDAIRE", "index": -1 }, message: null },
            { tag: "never saved", reglages: { "cycle": "SECONDAIRE" }, cartes: [carte({ "codebarre": "" })], message: enr },
            { tag: "unsaved edit", reglages: { "cycle": "SECONDAIRE", "enr": true }, message: enr },
            { tag: "unknown cycle", reglages: { "cycle": "UNIVERSITE" },
              message: { "texte": "Cycle de classe inconnu : impression impossible.", "titre": "Erreur" } },
        ]
    }
    function test_reportCardGuards(data) {
        const page = ouvrirZone()
        const b = bulletin(page, data.reglages, data.cartes)
        imprimer(page)
        compare(hote.messages.length > 0 ? hote.dernierMessage() : null, data.message)
        // Then a card that prints: it is the first request the server gets. The message box is
        // closed first, as the user would.
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        hote.messages = []
        b.model_eleves.set(0, carte())
        b.cycle = "PRIMAIRE"
        b.currentIndexEleve = 0
        b.enrBullObligatoire = false
        imprimer(page)
        impression(1)
        compare(hote.requetes("toPrint").length, 1)
        compare(hote.messages, [])
    }

    function test_reportCardTemplateFollowsTheCycle_data() {
        return [
            { tag: "nursery", cycle: "MATERNELLE", entete: ">NOTES</th>", cellules: 3 },
            { tag: "primary", cycle: "PRIMAIRE", entete: ">NOTES</th>", cellules: 3 },
            { tag: "secondary", cycle: "SECONDAIRE", entete: ">MOY. COEF.</th>", cellules: 6 },
            { tag: "higher", cycle: "SUPERIEUR", entete: ">MOY. COEF.</th>", cellules: 6 },
        ]
    }
    function test_reportCardTemplateFollowsTheCycle(data) {
        const page = ouvrirZone()
        const autre = carte({ "ideleve": "ELV2", "nom": "YAO", "prenom": "Koffi", "rang": "1",
                              "photo": "https://ecole.example/medias/eleves/yao.png" })
        bulletin(page, { "cycle": data.cycle, "index": 1 }, [carte(), autre])
        page.menuVertical.currentIndex = 6
        imprimer(page)
        const p = impression()
        compare(page.menuVertical.currentIndex, 6, "the highlight stays")
        verify(p.html.startsWith("<!DOCTYPE html><html lang=\"fr_CI\">"))
        verify(p.html.indexOf(data.entete) > 0)
        compare(p.html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
        verify(p.html.indexOf("\n              YAO<br>\n              Koffi<br>") > 0, "the selected pupil's card")
        verify(p.html.indexOf(">1er</span>") > 0)
        verify(p.html.indexOf("<small>M. KOUASSI</small><br>INSUFFISANT") > 0)
        const francais = p.html.substring(p.html.indexOf(">FRANCAIS</td>"))
        compare(francais.substring(0, francais.indexOf("</tr>")).split("<td").length, data.cellules)
        compare(p.params, {
            "keymodule": "bull_eleve", "filename": "BULL. YAO Koffi 1er TRIMESTRE " + ecole().annescolaire.id,
            "images_pour_bulletin": { "logo": SessionCourante.defaultEtsLogo, "photo": "https://ecole.example/medias/eleves/yao.png",
                                      "signature": SessionCourante.defaultEtsSignature },
            "urlimg": "", "format": "Native", "orientation": "Portrait", "w": 1100, "h": 793, "pageSize": "A4",
            "margins": [10, 10, 10, 6] })
        compare(hote.messages, [])
    }

    // Names and remarks as the server might send them: printed as text, or dropped.
    function test_reportCardOfHostileValues() {
        const page = ouvrirZone()
        bulletin(page, { "cycle": "SECONDAIRE" }, [carte({
            "nom": "<img src=x onerror=alert(1)>", "prenom": "{codebarre}", "rang": 12,
            "appreciation_proviseur": "<p>Bien<script>alert(1)</script></p>", "moyenne": 13.5 })])
        imprimer(page)
        const p = impression()
        verify(p.html.indexOf("&lt;img src=x onerror=alert(1)&gt;<br>") > 0)
        verify(p.html.indexOf("&#123;codebarre&#125;<br>") > 0)
        verify(p.html.indexOf("<script") < 0)
        verify(p.html.indexOf("<p>Bien</p>") > 0)
        verify(p.html.indexOf(">12ème</span>") > 0)
        verify(p.html.indexOf(">13.5</span>/20") > 0)
        compare(p.html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
        compare(p.params.filename, "BULL. img src=x onerror=alert(1) {codebarre} 1er TRIMESTRE " + ecole().annescolaire.id)
    }
}

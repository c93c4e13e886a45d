import QtQuick
import QtTest
import "qrc:/QVECOLE/js/educateur/impressions.js" as Impressions
import "qrc:/QVECOLE/js/bulletins/bulletin.js" as Bulletin

// The educator area's prints without a window: the four list pages, the report card's rows,
// values and template, what the print decides, and how server text goes into the pages.
TestCase {
    name: "ImpressionsEducateur"

    readonly property var donnees: JSON.parse(fakeServer.fixtureText("educateur/impressions.json"))
    readonly property var fonctions: ({ "moyAppreciation": Bulletin.moyAppreciation,
                                        "isGoupeMatiere": Bulletin.isGoupeMatiere })
    readonly property var placeholders: ["{nom_ets}", "{situation-geo}", "{bp}", "{tel}", "{logo}", "{slogan}", "{titre}",
        "{annee-scolaire}", "{photo}", "{nom_elev}", "{nom_prenom}", "{datenaiss}", "{matricule}", "{redoublant}",
        "{classe}", "{effectif}", "{disciplines}", "{totalmoy}", "{moyenne}", "{rang}", "{tableau_dhonneur}",
        "{absences}", "{moyenne_classe}", "{moyenne_forte}", "{moyenne_faible}", "{sanction}", "{rappel}",
        "{moyenne_annuelle}", "{appreciation_enseignant}", "{mention_conseil}", "{signature}", "{codebarre}"]
    readonly property var vue: ({ "cycle": "SECONDAIRE", "periode": "1er TRIMESTRE", "classename": "6ème A" })

    function copie(v) {
        return JSON.parse(JSON.stringify(v))
    }
    function occurrences(texte, motif) {
        return texte.split(motif).length - 1
    }
    // The rows of a page's table: each row's cells as [tag, inner HTML].
    function rangees(html) {
        const table = html.substring(html.indexOf("<table"))
        return table.split("<tr>").slice(1).map(r => {
            const cellules = []
            const re = /<(th|td)([^>]*)>([\s\S]*?)<\/\1>/g
            let m
            while ((m = re.exec(r)) !== null)
                cellules.push([m[1], m[3], m[2]])
            return cellules
        })
    }
    function modele(nom) {
        return backend.getByteFile(":/QVECOLE/bulletin_" + nom + ".html")
    }
    function bulletin(carte, page) {
        const p = page || vue
        return Impressions.composerBulletin(modele(Impressions.modeleDuCycle(p.cycle)), carte, p, donnees.ecole, fonctions)
    }

    // --- The telephone line, in the list header and on the card ---

    function test_telephoneLine_data() {
        const tel = (entrees) => JSON.stringify(entrees.map(e => ({ "libelle": e[0], "numero": e[1] })))
        return [
            { tag: "stars removed, empty number skipped", tel: donnees.ecole.tel, ligne: "Cel 07 07 45 12 30 - Fax 27 31 63 00 11" },
            { tag: "two numbers", tel: tel([["Cel", "01"], ["Fixe", "02"], ["Fax", " "]]), ligne: "Cel 01 - Fixe 02" },
            { tag: "no number", tel: tel([["Cel", ""], ["Fixe", ""], ["Fax", ""]]), ligne: "" },
            { tag: "fewer than three entries", tel: tel([["Cel", "05 05 05 05 05"]]), ligne: "Cel 05 05 05 05 05" },
            { tag: "no entry", tel: "[]", ligne: "" },
            { tag: "not JSON", tel: "07 07 45", ligne: "" },
            { tag: "not a list", tel: "{\"libelle\":\"Cel\"}", ligne: "" },
        ]
    }
    function test_telephoneLine(data) {
        const ecole = Object.assign(copie(donnees.ecole), { "tel": data.tel })
        const page = Impressions.pageEnseignants(ecole, [])
        verify(page.indexOf("<span style=\"font-weight:600;\">" + data.ligne + "</span></div></div>") > 0, page)
        const carte = Impressions.composerBulletin(modele("secondaire"), donnees.carte, vue, ecole, fonctions)
        verify(carte.indexOf("Tél.: " + data.ligne + "</span>") > 0)
    }

    // --- The four lists ---

    function test_listParameters_data() {
        return [
            { tag: "pupils", liste: "eleves", keymodule: "ad_eleve" },
            { tag: "absences", liste: "absences", keymodule: "sv_absences" },
            { tag: "teachers", liste: "enseignants", keymodule: "educateur_lsesg" },
            { tag: "marks", liste: "notes", keymodule: "lv_notes" },
        ]
    }
    function test_listParameters(data) {
        const p = Impressions.parametresListe(data.liste, "https://ecole.example/logo.png")
        compare(Object.keys(p), ["keymodule", "filename", "urlimg", "format", "orientation", "w", "h", "pageSize", "margins"])
        compare(p, { "keymodule": data.keymodule, "filename": "LIVRET DE NOTE", "urlimg": "https://ecole.example/logo.png",
                     "format": "Native", "orientation": "Landscape", "w": 1100, "h": 793, "pageSize": "A4",
                     "margins": [10, 10, 10, 10] })
    }

    function test_pupilList() {
        const html = Impressions.pageEleves(donnees.ecole, "6ème A",
            { "eleves": "32 ELEVES", "garcons": "15 GARÇONS", "filles": "17 FILLES" }, donnees.eleves)
        verify(html.startsWith("<html lang=\"fr_CI\"><head>"))
        compare(occurrences(html, "{logoEcole}"), 1)
        verify(html.indexOf("<h2 style=\"text-align:center;\">LISTE DES ELEVES (6ème A)</h2><br>") > 0)
        const r = rangees(html)
        compare(r.length, 4)
        compare(r[0].map(c => c[1]), ["32 ELEVES - 15 GARÇONS - 17 FILLES"])
        verify(r[0][0][2].indexOf("colspan=\"6\"") >= 0)
        compare(r[1].map(c => c[1]), ["MATRICULE", "NOM &amp; PRENOM(S)", "SEXE", "STATUT", "CLASSE", "PERSONNE A CONCACTER"])
        compare(r[1].map(c => /width:([0-9]+%)/.exec(c[2])[1]), ["15%", "25%", "15%", "15%", "15%", "15%"])
        compare(r[2].map(c => c[1]), ["LMF-0001", "KONÉ Awa", "F", "AFFECTE(E)", "6ème A", "07 08 22 33 44"])
        compare(r[3].map(c => c[1]), ["LMF-0002", "YAO Koffi", "M", "NON AFFECTE(E)", "6ème A", ""])
        verify(r[2].every(c => c[2].indexOf("text-align:center") >= 0 && c[2].indexOf("border:1px solid black") >= 0))
        // No pupil: nothing to print.
        compare(Impressions.pageEleves(donnees.ecole, "6ème A", {}, []), "")
    }

    function test_absenceList() {
        const r = rangees(Impressions.pageAbsences(donnees.ecole, donnees.absences))
        compare(r.length, 3)
        compare(r[0].map(c => c[1]), ["MATRICULE", "NOM &amp; PRENOM(S)", "CLASSE", "PERIODE", "NBRE", "VOLUME HORAIRE(heure)"])
        compare(r[0].map(c => /width:([0-9]+%)/.exec(c[2])[1]), ["15%", "30%", "15%", "15%", "10%", "15%"])
        compare(r[1].map(c => c[1]), ["LMF-0001", "KONÉ Awa", "6ème A", "2025-10-01<br>-<br>2025-10-31", "2", "4"])
        // Blank runs around the dash shrink to one.
        compare(r[2][3][1], "2025-11-03 <br>-<br> 2025-11-28")
        compare(r[1].map(c => /text-align:(\w+)/.exec(c[2])[1]), ["center", "left", "center", "center", "center", "center"])
        // Headers alone without a row; a row without cells prints empty cells.
        compare(rangees(Impressions.pageAbsences(donnees.ecole, [])).length, 1)
        compare(rangees(Impressions.pageAbsences(donnees.ecole, [{ "colonnes": "pas du JSON" }]))[1].map(c => c[1]),
                ["", "", "", "", "", ""])
    }

    function test_teacherList() {
        const html = Impressions.pageEnseignants(donnees.ecole, donnees.enseignants)
        verify(html.indexOf(">LISTE DES ENSEIGNANTS</h2>") > 0)
        const r = rangees(html)
        compare(r[0].map(c => c[1] + " " + /width:([0-9]+%)/.exec(c[2])[1]),
                ["NOM &amp; PRENOM(S) 25%", "MATRICULE 15%", "ETAT 10%", "MATIERE(S) 50%"])
        compare(r[1].map(c => c[1]), ["KOUASSI Jean-Marc", "ENS-014", "PERMANENT", "6ème A : MATHEMATIQUES"])
        compare(r[1].map(c => /text-align:(\w+)/.exec(c[2])[1]), ["left", "center", "center", "left"])
        compare(r.length, 3)
    }

    function test_marksSheet() {
        const html = Impressions.pageNotes(donnees.ecole, { "classe": "6ème A", "matiere": "MATHEMATIQUES",
                                                            "periode": "1er TRIMESTRE", "annee": "2025-2026" },
                                           donnees.notes, "11.62")
        verify(html.indexOf("<h2 style=\"text-align:center;\">LIVRET DE NOTE<br><small>Année scolaire: 2025-2026</small></h2>") > 0)
        const r = rangees(html)
        compare(r[0][0][1], "<b>Classe: 6ème A  -- | -- Matière: MATHEMATIQUES -- | -- Période: 1er TRIMESTRE</b>")
        verify(r[0][0][2].indexOf("colspan=\"3\"") >= 0)
        compare(r[1].map(c => c[1] + " " + /width:([0-9]+%)/.exec(c[2])[1]), ["NOM &amp; PRENOM(S) 20%", "NOTES 74%", "MOYENNES 6%"])
        // The name keeps its line breaks; only the first block's marks print.
        compare(r[2][0][1], "KONÉ<br>Awa")
        const boites = r[2][1][1]
        verify(boites.startsWith("<div style=\"display:flex;flex-wrap:wrap;gap:3px;\">"))
        compare(occurrences(boites, "width:43px;height:27px;"), 2)
        verify(boites.indexOf("<small>DS1</small><br><span style=\"font-weight:700;\">12/20</span><br><small>02/10</small>") > 0)
        verify(boites.indexOf("DS9") < 0)
        compare(r[2][2][1], "13.50")
        // A row without a block prints an empty marks cell.
        compare(r[3][0][1], "YAO<br>Koffi")
        compare(r[3][1][1], "<div style=\"display:flex;flex-wrap:wrap;gap:3px;\"></div>")
        compare(r[4].map(c => c[1]), ["MOYENNE GENERALE", "11.62"])
        verify(r[4][0][2].indexOf("colspan=\"2\"") >= 0 && r[4][0][2].indexOf("text-align:left") >= 0)
        // No row, no class: the headers, empty labels and the general average's row.
        const vide = rangees(Impressions.pageNotes(donnees.ecole, {}, [], ""))
        compare(vide.length, 3)
        compare(vide[0][0][1], "<b>Classe:   -- | -- Matière:  -- | -- Période: </b>")
    }

    // Rows copied out of list models, nested lists included.
    ListModel { id: modeleNotes }
    function test_rowsAreCopiedOutOfModels() {
        modeleNotes.clear()
        for (const n of donnees.notes)
            modeleNotes.append(copie(n))
        const lignes = Impressions.lignes(modeleNotes)
        compare(lignes.length, 2)
        verify(Array.isArray(lignes[0].notes) && Array.isArray(lignes[0].notes[0].notation))
        compare(lignes[0].notes[0].notation[1].abvt, "IE1")
        const html = Impressions.pageNotes(donnees.ecole, {}, lignes, "")
        compare(occurrences(html, "width:43px;height:27px;"), 2)
        modeleNotes.clear()
        compare(Impressions.lignes(modeleNotes), [])
    }

    // --- The report card ---

    function test_ranks_data() {
        return [
            { tag: "first", rang: "1", texte: "1er" },
            { tag: "second", rang: "2", texte: "2ème" },
            { tag: "tenth", rang: "10", texte: "10ème" },
            { tag: "twelfth", rang: " 12 ", texte: "12ème" },
            { tag: "a number", rang: 3, texte: "3ème" },
            { tag: "empty", rang: "", texte: "" },
            { tag: "absent", rang: undefined, texte: "" },
            { tag: "already an ordinal", rang: "6e", texte: "6e" },
            { tag: "the first, written", rang: " 1er ", texte: "1er" },
            { tag: "ex aequo", rang: "3ème ex", texte: "3ème ex" },
            { tag: "not whole", rang: "2.5", texte: "2.5" },
        ]
    }
    function test_ranks(data) {
        compare(Impressions.rang(data.rang), data.texte)
        const carte = Object.assign(copie(donnees.carte), { "rang": data.rang })
        verify(bulletin(carte).indexOf("RANG: <span style=\"font-size:12px; font-weight:600;\">" + data.texte + "</span>") > 0)
    }

    function test_subjectRows_data() {
        return [
            { tag: "secondary", secondaire: true, cellules: 6 },
            { tag: "primary", secondaire: false, cellules: 3 },
        ]
    }
    function test_subjectRows(data) {
        const r = rangees("<table>" + Impressions.lignesDisciplines(donnees.carte.disciplines, data.secondaire, fonctions))
        compare(r.length, 3)
        verify(r.every(l => l.length === data.cellules))
        const dernier = data.cellules - 1
        // A group row: shaded, no word for its empty appreciation.
        verify(r[0].every(c => c[2].indexOf("style=\"background:lightgray;\"") >= 0))
        compare(r[0][dernier][1], "")
        // An empty appreciation gets the word for the average; the teacher's name comes first, small.
        compare(r[1][dernier][1], "<small>M. KOUASSI</small><br>INSUFFISANT")
        verify(r[1].every(c => c[2].indexOf("lightgray") < 0 && c[2].indexOf("valign=\"middle\"") >= 0))
        compare(r[2][dernier][1], "Bons efforts")
        compare(r[1][0][1], "FRANCAIS")
        verify(r[1][0][2].indexOf("align=\"left\"") >= 0 && r[1][0][2].indexOf("height=\"15px\"") >= 0)
        compare(r[1].slice(1, dernier).map(c => c[1]), data.secondaire ? ["9.5", "3", "28.50", "20ème"] : ["9.5"])
        verify(r[1].slice(1, dernier).every(c => c[2].indexOf("align=\"center\"") >= 0))
        verify(r[1][dernier][2].indexOf("align=\"left\"") >= 0)
    }

    function test_subjectWordOfAnAverage_data() {
        return [
            { tag: "9.5", moy: "9.5", mot: "INSUFFISANT" },
            { tag: "comma", moy: "12,25", mot: "BIEN" },
            { tag: "a number", moy: 16, mot: "TRES BIEN" },
            { tag: "not a number", moy: "abs", mot: "" },
            { tag: "empty", moy: "", mot: "" },
        ]
    }
    function test_subjectWordOfAnAverage(data) {
        const ligne = Impressions.ligneDiscipline({ "matiere_": "SVT", "moy": data.moy, "appreciation": "" }, true, fonctions)
        const r = rangees("<table>" + ligne)[0]
        compare(r[5][1], data.mot)
        compare(r[1][1], String(data.moy))
    }

    function test_annualAverageRow() {
        const sans = bulletin(donnees.carte)
        verify(sans.indexOf("{moyenne_annuelle}") < 0)
        verify(sans.indexOf("width=\"30%\">") < 0)
        const avec = bulletin(Object.assign(copie(donnees.carte), { "moyenne_annulle": "12.80" }))
        verify(avec.indexOf("<tr><td align=\"center\"><table class=\"n_\" cellspacing=\"0\" cellpadding=\"5\" width=\"98%\""
                            + " border=\"1\" align=\"center\"><tr style=\"font-size:9px;\"><td align=\"center\" width=\"30%\">"
                            + "12.80</td></tr></table></td></tr>") > 0)
        compare(Impressions.ligneMoyenneAnnuelle("  "), "")
    }

    function test_templatesHoldEachPlaceholderOnce_data() {
        return [{ tag: "primary", nom: "primaire", entetes: ["DISCIPLINES", "NOTES"] },
                { tag: "secondary", nom: "secondaire", entetes: ["DISCIPLINES", "MOY./20", "COEF.", "MOY. COEF.", "RANG"] }]
    }
    function test_templatesHoldEachPlaceholderOnce(data) {
        const t = modele(data.nom)
        verify(t.length > 0)
        for (const p of placeholders)
            compare(occurrences(t, p), 1, p)
        compare(t.match(/\{[A-Za-z0-9_\-]+\}/g).length, 32)
        verify(t.indexOf("<html") < 0 && t.indexOf("<body") < 0)
        verify(t.indexOf("width:19.5cm; height:28.5cm;") > 0)
        const notes = t.substring(t.indexOf("class=\"notes\""))
        compare(rangees("<table>" + notes.substring(0, notes.indexOf("{disciplines}")))[0].map(c => c[1]),
                data.entetes.concat(["NOM, APPRECIATIONS &amp; SIGNATURE ENSEIGNANT"]))
    }

    function test_filledCardKeepsOnlyThePicturesPlaceholders_data() {
        return [{ tag: "primary", cycle: "PRIMAIRE" }, { tag: "secondary", cycle: "SECONDAIRE" }]
    }
    function test_filledCardKeepsOnlyThePicturesPlaceholders(data) {
        const html = bulletin(donnees.carte, Object.assign({}, vue, { "cycle": data.cycle }))
        compare(html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
        verify(html.startsWith("<!DOCTYPE html><html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\""
                               + " content=\"text/html; charset=UTF-8\"><style type=\"text/css\">html, body {height: 99.8%;"
                               + " font-family: Arial;}"))
        verify(html.endsWith("</div>\n</body></html>"))
        // The pictures' addresses are never in the page, except the barcode's image.
        verify(html.indexOf(donnees.carte.photo) < 0)
        verify(html.indexOf("<div style=\"text-align:center; color:lightgray;\"><small style=\"color:black;\">Edité par"
                            + " Quorvin 6.0</small><br><img src=\"" + donnees.carte.codebarre
                            + "\" style=\"width:200px; height:40px;\" alt=\"\"></div>") > 0)
        for (const t of ["<span style=\"font-size:10px; font-weight:900;\">LYCÉE MODERNE FRATERNITÉ</span>",
                         "BULLETIN: 1er TRIMESTRE", "ANNEE SCOLAIRE: 2025-2026", "NE(E) LE 14/02/2013",
                         "6ème A &nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;EFFECTIF: 42", "Discipline - Travail - Succès",
                         "<i>Travail à poursuivre</i>", "Passe en classe supérieure",
                         "<small style=\"font-weight:600;\">TABLEAU D&#39;HONNEUR</small>"])
            verify(html.indexOf(t) > 0, t)
    }

    function test_cardParameters() {
        const p = Impressions.parametresBulletin(donnees.carte, vue, donnees.ecole,
                                                 { "logo": "https://ecole.example/logo.png", "signature": "" })
        compare(Object.keys(p), ["keymodule", "filename", "images_pour_bulletin", "urlimg", "format", "orientation",
                                 "w", "h", "pageSize", "margins"])
        compare(p, { "keymodule": "bull_eleve", "filename": "BULL. KONÉ Awa 1er TRIMESTRE 2025-2026",
                     "images_pour_bulletin": { "logo": "https://ecole.example/logo.png", "photo": donnees.carte.photo,
                                               "signature": "" },
                     "urlimg": "", "format": "Native", "orientation": "Portrait", "w": 1100, "h": 793, "pageSize": "A4",
                     "margins": [10, 10, 10, 6] })
        // Three keys, empty values included; the name is fit for a file.
        const vide = Impressions.parametresBulletin({ "nom": "../A/B", "prenom": "C:D" }, {}, {}, {})
        compare(vide.images_pour_bulletin, { "logo": "", "photo": "", "signature": "" })
        compare(vide.filename, "BULL. .. A B C D")
    }

    function test_printDecision_data() {
        const carte = donnees.carte
        const sansCode = Object.assign({}, carte, { "codebarre": " " })
        const enr = "Veuillez enregistrer le bulletin S.V.P."
        return [
            { tag: "no cycle", cycle: "", index: 0, carte: carte, action: "rien" },
            { tag: "no pupil", cycle: "PRIMAIRE", index: -1, carte: null, action: "rien" },
            { tag: "no barcode", cycle: "PRIMAIRE", index: 0, carte: sansCode, action: "message", texte: enr, titre: "Info" },
            { tag: "unsaved edit", cycle: "PRIMAIRE", index: 0, carte: carte, enr: true, action: "message", texte: enr, titre: "Info" },
            { tag: "unknown cycle", cycle: "LYCEE", index: 0, carte: carte, action: "message",
              texte: "Cycle de classe inconnu : impression impossible.", titre: "Erreur" },
            { tag: "nursery", cycle: "MATERNELLE", index: 0, carte: carte, action: "imprimer", modele: "primaire" },
            { tag: "primary", cycle: "PRIMAIRE", index: 2, carte: carte, action: "imprimer", modele: "primaire" },
            { tag: "secondary", cycle: "SECONDAIRE", index: 0, carte: carte, action: "imprimer", modele: "secondaire" },
            { tag: "higher", cycle: "SUPERIEUR", index: 0, carte: carte, action: "imprimer", modele: "secondaire" },
        ]
    }
    function test_printDecision(data) {
        const d = Impressions.decisionBulletin({ "cycle": data.cycle, "currentIndexEleve": data.index,
                                                 "enrBullObligatoire": data.enr === true }, data.carte)
        compare(d.action, data.action)
        if (data.texte !== undefined)
            compare([d.texte, d.titre], [data.texte, data.titre])
        if (data.modele !== undefined)
            compare(d.modele, data.modele)
    }

    // --- Server and user text in the pages ---

    function test_valuesPrintAsText_data() {
        return [
            { tag: "markup", valeur: "<img src=x onerror=alert(1)>", attendu: "&lt;img src=x onerror=alert(1)&gt;" },
            { tag: "a placeholder of the card", valeur: "{codebarre}", attendu: "&#123;codebarre&#125;" },
            { tag: "a placeholder of the service", valeur: "{logo}", attendu: "&#123;logo&#125;" },
            { tag: "ampersand and quotes", valeur: "N'GUESSAN & \"Fils\"", attendu: "N&#39;GUESSAN &amp; &quot;Fils&quot;" },
            { tag: "a number", valeur: 12.5, attendu: "12.5" },
            { tag: "zero", valeur: 0, attendu: "0" },
            { tag: "null", valeur: null, attendu: "" },
        ]
    }
    function test_valuesPrintAsText(data) {
        const carte = Object.assign(copie(donnees.carte), { "nom": data.valeur, "moyenne": data.valeur })
        const html = bulletin(carte)
        verify(html.indexOf("<td style=\"vertical-align:middle;\">\n              " + data.attendu + "<br>") > 0, html)
        verify(html.indexOf("MOYENNE: <span style=\"font-size:12px; font-weight:600;\">" + data.attendu + "</span>/20") > 0)
        compare(html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
        // The same in every list.
        const eleve = Object.assign(copie(donnees.eleves[0]), { "nom": data.valeur, "prenom": "" })
        compare(rangees(Impressions.pageEleves({ "nom": data.valeur }, data.valeur, {}, [eleve]))[2][1][1], data.attendu + " ")
        const ens = rangees(Impressions.pageEnseignants({}, [{ "nom": "", "prenoms": "", "matricule": data.valeur }]))
        compare(ens[1][1][1], data.attendu)
        const notes = Impressions.pageNotes({}, { "classe": data.valeur, "annee": data.valeur },
                                            [{ "nom": data.valeur, "moyenne": data.valeur,
                                               "notes": [{ "notation": [{ "abvt": data.valeur }] }] }], data.valeur)
        verify(notes.indexOf("<small>" + data.attendu + "</small>") > 0)
        verify(notes.indexOf("Année scolaire: " + data.attendu + "</small>") > 0)
        verify(notes.indexOf("<img src=x") < 0)
        verify(notes.match(/\{[A-Za-z0-9_\-]+\}/g) === null || notes.match(/\{[A-Za-z0-9_\-]+\}/g).every(p => p === "{logoEcole}"))
    }

    function test_remarks_data() {
        return [
            { tag: "the editor's page keeps its body", valeur: donnees.carte.appreciation_proviseur,
              attendu: "<p style=\"margin:0px;\">Bon <b>travail</b></p>" },
            { tag: "plain text", valeur: "Bon trimestre", attendu: "Bon trimestre" },
            { tag: "script with its content", valeur: "Bien<script>alert(1)</script> travaillé", attendu: "Bien travaillé" },
            { tag: "picture", valeur: "<p>A<img src=\"x\" onerror=\"alert(1)\">B</p>", attendu: "<p>AB</p>" },
            { tag: "link keeps its text", valeur: "<a href=\"javascript:alert(1)\">Voir</a>", attendu: "Voir" },
            { tag: "event attribute", valeur: "<span onclick=\"alert(1)\" style=\"color:red\">Oui</span>",
              attendu: "<span style=\"color:red\">Oui</span>" },
            { tag: "style fetching a picture", valeur: "<span style=\"background:url(http://x/y)\">Oui</span>",
              attendu: "<span>Oui</span>" },
            { tag: "kept elements", valeur: "<P><B>a</B><STRONG>b</STRONG><I>c</I><EM>d</EM><U>e</U><br/>f</P>",
              attendu: "<p><b>a</b><strong>b</strong><i>c</i><em>d</em><u>e</u><br>f</p>" },
            { tag: "braces and stray signs", valeur: "{signature} 3 < 4 & 5 > 2 &eacute;", attendu: "&#123;signature&#125; 3 &lt; 4 &amp; 5 &gt; 2 &eacute;" },
            { tag: "comment and unclosed tag", valeur: "A<!-- {logo} -->B<style>p{}</style>C<div", attendu: "ABC&lt;div" },
            { tag: "empty", valeur: "", attendu: "" },
            { tag: "absent", valeur: undefined, attendu: "" },
        ]
    }
    function test_remarks(data) {
        compare(Impressions.remarque(data.valeur).__html, data.attendu)
        const carte = Object.assign(copie(donnees.carte), { "appreciation_conseil": data.valeur })
        const html = bulletin(carte)
        verify(html.indexOf("MENTION DU CONSEIL<br>DE CLASSE<br>" + data.attendu + "</td>") > 0)
        compare(html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
    }

    function test_malformedCardPrintsWhatItHas_data() {
        return [
            { tag: "no keys", carte: {} },
            { tag: "disciplines not a list", carte: { "disciplines": "MATHS" } },
            { tag: "disciplines of nulls", carte: { "disciplines": [null, 3, "x"] } },
            { tag: "not an object", carte: "carte" },
        ]
    }
    function test_malformedCardPrintsWhatItHas(data) {
        const ecole = Object.assign(copie(donnees.ecole), { "tel": "{pas une liste" })
        const html = Impressions.composerBulletin(modele("secondaire"), data.carte, vue, ecole, fonctions)
        compare(html.match(/\{[A-Za-z0-9_\-]+\}/g), ["{logo}", "{photo}", "{signature}"])
        verify(html.indexOf("Tél.: </span>") > 0)
        verify(html.indexOf("RANG: <span style=\"font-size:12px; font-weight:600;\"></span>") > 0)
        const p = Impressions.parametresBulletin(data.carte, vue, ecole, {})
        compare(p.images_pour_bulletin, { "logo": "", "photo": "", "signature": "" })
    }
}

import QtQuick
import QtTest
import ".."
import QVECOLE

// The two report-card views: what they show, what the user may edit, and the signals they
// emit for each change, in order.
TestCase {
    id: testCase

    name: "VuesBulletin"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
        dossierPages: Qt.resolvedUrl(".")
    }

    property var sessionDeDepart: null
    property var hoteVues: null

    function initTestCase() {
        hote.demarrer()
        sessionDeDepart = SessionCourante.appOptions
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        SessionCourante.appOptions = sessionDeDepart
        hoteVues = hote.ouvrir("HoteVues.qml")
    }
    function cleanup() {
        hote.fermer()
    }

    function avecType(type) {
        const user = Object.assign({}, sessionDeDepart.user, { "type_compte": type })
        SessionCourante.appOptions = Object.assign({}, sessionDeDepart, { "user": user })
    }

    function carte(changements) {
        const base = JSON.parse(fakeServer.fixtureText("bulletins/cartes6A.json")).message[0]
        return Object.assign(base, changements || {})
    }
    function vue(nom) {
        return nom === "primaire" ? hoteVues.primaire : hoteVues.college
    }
    function montrer(nom, changements) {
        const v = vue(nom)
        v.setValues(carte(changements), "6EME A")
        hoteVues.journal = []
        return v
    }
    function celluleConduite(v) {
        let cellule = null
        tryVerify(() => {
            cellule = null
            // The conduct row holds the one visible entry cell.
            const pile = [v]
            while (pile.length > 0) {
                const o = pile.pop()
                if (o.objectName === "saisieConduite" && o.visible)
                    cellule = o
                for (let k = 0; k < o.children.length; ++k)
                    pile.push(o.children[k])
            }
            return cellule !== null
        }, 5000)
        return cellule
    }
    function taper(champ, texte) {
        champ.forceActiveFocus()
        champ.selectAll()
        for (const c of texte)
            keyClick(c)
    }
    function noms(journal) {
        return journal.map(e => e[0] + "." + e[1])
    }
    function ligneConduite(v) {
        return v.lignes.get(5)
    }

    // --- Conduct entry ---

    function test_theConductMarkOfASecondaryCard() {
        const v = montrer("college")
        const cellule = celluleConduite(v)
        verify(!cellule.readOnly)
        taper(cellule, "9,75")
        compare(cellule.text, "9,75", "the cell keeps what is typed while it has the focus")
        compare(ligneConduite(v).moy, "9.75")
        compare(ligneConduite(v).moy_coef, "9.75")
        compare(ligneConduite(v).appreciation, "INSUFFISANT")
        // The last keystroke's signals, in order.
        const dernier = hoteVues.journal.slice(-4)
        compare(noms(dernier), ["college.disciplinesChanged", "college.moyenneConduiteChanged",
                                "college.indexDiscipline", "college.veuillez_enregistrer"])
        compare(dernier[1].slice(2), ["9.75", "INSUFFISANT", "CND-6A-1"])
        compare(dernier[2][2], 5)
        const lignes = dernier[0][2]
        compare(lignes.length, 6)
        compare(lignes[5], { "idmatiere": "MAT-CO", "matiere_": "CONDUITE", "moy": "9.75", "coef": "1", "moy_coef": "9.75",
                             "rang_": "", "appreciation": "INSUFFISANT", "idconduite": "CND-6A-1", "enseignant": "Vie scolaire" })
        compare(lignes[1].appreciation, "INSUFFISANT", "the automatic words travel with the lines")
        findChild(v, "absence").forceActiveFocus()
        compare(cellule.text, "9.75", "out of focus the cell shows the mark kept")
    }

    function test_conductKeystrokesThatDoNotCount_data() {
        return [
            { tag: "12abc", saisie: "12abc", moy: "12.00", emissions: 2 },
            { tag: "35", saisie: "35", moy: "3.00", emissions: 1 },
            { tag: "-0.5", saisie: "-0.5", moy: "14.00", emissions: 0 },
            { tag: "20.01", saisie: "20.01", moy: "20.00", emissions: 4 },
            { tag: "letters", saisie: "abc", moy: "14.00", emissions: 0 },
        ]
    }
    function test_conductKeystrokesThatDoNotCount(data) {
        const v = montrer("college")
        const cellule = celluleConduite(v)
        taper(cellule, data.saisie)
        compare(ligneConduite(v).moy, data.moy)
        compare(hoteVues.journal.filter(e => e[1] === "moyenneConduiteChanged").length, data.emissions)
    }

    function test_theCoefficientOfTheConductRow_data() {
        return [
            { tag: "coef 2", coef: "2", saisie: "12,5", moy: "12.50", moy_coef: "25.00", app: "BIEN" },
            { tag: "empty coef", coef: "", saisie: "12,5", moy: "12.50", moy_coef: "0.00", app: "BIEN" },
        ]
    }
    function test_theCoefficientOfTheConductRow(data) {
        const lignes = carte().disciplines
        lignes[5].coef = data.coef
        const v = montrer("college", { "disciplines": lignes })
        taper(celluleConduite(v), data.saisie)
        compare([ligneConduite(v).moy, ligneConduite(v).moy_coef, ligneConduite(v).appreciation], [data.moy, data.moy_coef, data.app])
    }

    function test_aPrimaryCardOnlyReportsItsLines() {
        const v = montrer("primaire")
        taper(celluleConduite(v), "15")
        compare(ligneConduite(v).moy, "15.00")
        compare(ligneConduite(v).moy_coef, "14.00", "the primary card has no weighted mark")
        compare(ligneConduite(v).appreciation, "BIEN")
        compare(noms(hoteVues.journal), ["primaire.disciplinesChanged", "primaire.disciplinesChanged"])
        compare(hoteVues.journal[1][2][5].moy, "15.00")
    }

    // --- What the views show ---

    function test_automaticWords() {
        const v = montrer("college")
        compare(v.lignes.get(0).matiere_, "LETTRES")
        compare(v.lignes.get(0).appreciation, "", "a group row keeps an empty word")
        compare(v.lignes.get(1).appreciation, "INSUFFISANT", "8 is INSUFFISANT")
        compare(v.lignes.get(2).appreciation, "ASSEZ BIEN", "a word of its own is kept")
        compare(v.lignes.get(4).appreciation, "BIEN")
        compare(hoteVues.journal, [], "no signal reports them")
    }

    function test_linesGivenAsAListModel() {
        const v = vue("college")
        const modele = Qt.createQmlObject("import QtQuick; ListModel {}", testCase)
        const c = carte()
        for (const l of c.disciplines)
            modele.append(l)
        c.disciplines = modele
        v.setValues(c, "6EME A")
        compare(v.lignes.count, 6)
        compare(v.lignes.get(4).matiere_, "MATHEMATIQUES")
        modele.destroy()
    }

    function test_showingNothingChangesNothing_data() {
        return [{ tag: "college", vue: "college" }, { tag: "primaire", vue: "primaire" }]
    }
    function test_showingNothingChangesNothing(data) {
        const v = montrer(data.vue)
        v.setValues(undefined, "X")
        v.setValues(null, "X")
        compare(findChild(v, "identite0").text, "KOUASSI")
        compare(v.lignes.count, 6)
    }

    function test_theLockIcon_data() {
        return [
            { tag: "no lock", verrou: "", visible: false, texte: "", active: false },
            { tag: "locked", verrou: "true", visible: true, texte: "\uf023", active: true },
            { tag: "unlocked", verrou: "false", visible: true, texte: "\uf3c1", active: false },
            { tag: "another value", verrou: "oui", visible: true, texte: "\uf3c1", active: false },
        ]
    }
    function test_theLockIcon(data) {
        const v = montrer("college", { "verrou": data.verrou })
        const icone = findChild(v, "iconeVerrou")
        compare(icone.visible, data.visible)
        compare(icone.text, data.texte)
        compare(v.verrou_active, data.active)
        compare(celluleConduite(v).readOnly, data.active)
        compare(findChild(v, "absence").readOnly, data.active)
    }

    function test_theAbsenceIsReportedWithoutNotice() {
        const v = montrer("college")
        const absence = findChild(v, "absence")
        taper(absence, "5")
        compare(noms(hoteVues.journal), ["college.absenceChanged"])
        compare(hoteVues.journal[0][2], "5")
    }

    // --- The grid's lines ---

    // The screen pixels whose centres lie in [debut, fin) of the scene, along one axis.
    function pixelsCouverts(debut, fin) {
        const ratio = Screen.devicePixelRatio
        return Math.ceil(fin * ratio - 0.5) - Math.ceil(debut * ratio - 0.5)
    }
    // The boxes of a grid row, left to right: a row's cells, or the one box that fills it.
    function cases(rangee) {
        return rangee.spacing === undefined ? [rangee]
                                            : Array.from(rangee.children).filter(c => c.width > 0 && c.height > 0)
    }

    // The lines are the grid's black background showing between its boxes: each one, around
    // and between the rows and between the cells of a row, covers a screen pixel at least, on
    // this run's screen (the suite runs this file at scale 1 and at 0.911458, the program's
    // scale on a 1366-pixel screen, where a 1-pixel gap now and then covers none).
    function test_everyLineOfTheGridShows_data() {
        return [{ tag: "college", vue: "college", colonnes: 6 }, { tag: "primaire", vue: "primaire", colonnes: 3 }]
    }
    function test_everyLineOfTheGridShows(data) {
        const v = montrer(data.vue)
        const grille = findChild(v, "grille")
        // The rows once the grid has placed them, top to bottom.
        const placees = () => Array.from(grille.children).filter(r => r.width > 0 && r.height > 0).sort((a, b) => a.y - b.y)
        tryVerify(() => placees().length === 10 && placees().every((r, i, t) => i === 0 || r.y > t[i - 1].y), 5000)
        waitForRendering(v)
        const fond = grille.parent
        const rangees = placees()
        compare(rangees.map(r => cases(r).length), [data.colonnes, data.colonnes, data.colonnes, data.colonnes, data.colonnes,
                                                     data.colonnes, data.colonnes, 3, 1, 3])
        const lacunes = []
        const haut = fond.mapToItem(null, 0, 0)
        const bas = fond.mapToItem(null, fond.width, fond.height)
        for (let i = 0; i < rangees.length; ++i) {
            const r = rangees[i]
            const debut = r.mapToItem(null, 0, 0)
            const fin = r.mapToItem(null, r.width, r.height)
            const avant = i === 0 ? haut.y : rangees[i - 1].mapToItem(null, 0, rangees[i - 1].height).y
            if (pixelsCouverts(avant, debut.y) < 1)
                lacunes.push("above the row " + i)
            if (pixelsCouverts(haut.x, debut.x) < 1 || pixelsCouverts(fin.x, bas.x) < 1)
                lacunes.push("beside the row " + i)
            const c = cases(r)
            for (let k = 1; k < c.length; ++k) {
                if (pixelsCouverts(c[k - 1].mapToItem(null, c[k - 1].width, 0).x, c[k].mapToItem(null, 0, 0).x) < 1)
                    lacunes.push("between the cells " + (k - 1) + " and " + k + " of the row " + i)
            }
        }
        const derniere = rangees[rangees.length - 1]
        if (pixelsCouverts(derniere.mapToItem(null, 0, derniere.height).y, bas.y) < 1)
            lacunes.push("under the last row")
        compare(lacunes, [], "lines not drawn at scale " + Screen.devicePixelRatio)
    }

    // --- Remarks ---

    // Who may write the remarks of a locked card; no one writes on an unlocked one.
    function test_remarkRights_data() {
        return [
            { tag: "ADMINISTRATEUR", type: "ADMINISTRATEUR", college: [true, true], primaire: [true, false] },
            { tag: "ENSEIGNANT", type: "ENSEIGNANT", college: [true, false], primaire: [true, false] },
            { tag: "DIRECTEUR DES ETUDES", type: "DIRECTEUR DES ETUDES", college: [true, true], primaire: [true, true] },
            { tag: "EDUCATEUR", type: "EDUCATEUR", college: [true, true], primaire: [true, true] },
            { tag: "ADMINISTRATEUR**", type: "ADMINISTRATEUR**", college: [false, false], primaire: [false, false] },
            { tag: "STANDARD", type: "STANDARD", college: [false, false], primaire: [false, false] },
        ]
    }
    function test_remarkRights(data) {
        avecType(data.type)
        for (const nom of ["college", "primaire"]) {
            const v = montrer(nom, { "verrou": "true" })
            compare([!findChild(v, "remarqueEnseignant").readOnly, !findChild(v, "remarqueConseil").readOnly], data[nom], nom)
            v.setValues(carte({ "verrou": "false" }), "6EME A")
            compare([findChild(v, "remarqueEnseignant").readOnly, findChild(v, "remarqueConseil").readOnly], [true, true], nom)
        }
    }

    function test_aSavedRemarkShownRaisesNoNotice() {
        const v = vue("college")
        hoteVues.journal = []
        v.setValues(carte({ "appreciation_proviseur": "<p><b>Bon</b> travail</p>", "appreciation_conseil": "Encouragements" }), "6EME A")
        v.setValues(carte({ "appreciation_proviseur": "Autre remarque" }), "6EME A")
        compare(hoteVues.journal, [])
        compare(findChild(v, "remarqueConseil").texteBrut(), "Ecrire ici")
    }

    function test_aRemarkTheUserWrites() {
        const v = montrer("college", { "verrou": "true" })
        const remarque = findChild(v, "remarqueEnseignant")
        remarque.zone.forceActiveFocus()
        remarque.zone.selectAll()
        keyClick("B")
        keyClick("o")
        verify(hoteVues.journal.length >= 2)
        verify(hoteVues.journal.every(e => e[1] === "veuillez_enregistrer"), JSON.stringify(hoteVues.journal))
        hoteVues.journal = []
        findChild(v, "absence").forceActiveFocus()
        compare(noms(hoteVues.journal), ["college.appreciationEsgChanged"])
        verify(hoteVues.journal[0][2].indexOf("Bo") > 0)
        verify(hoteVues.journal[0][2].indexOf("<") >= 0, "the remark goes on as rich text")
    }

    function test_ecrireIciIsNeverPassedOn_data() {
        return [
            { tag: "the invitation kept", valeur: "", toutRemplacer: false, saisie: " x" },
            { tag: "the invitation in another case", valeur: "Bon travail, ecrire ICI", toutRemplacer: false, saisie: " x" },
            { tag: "blank", valeur: "", toutRemplacer: true, saisie: " " },
        ]
    }
    function test_ecrireIciIsNeverPassedOn(data) {
        const v = montrer("college", { "verrou": "true", "appreciation_conseil": data.valeur })
        const remarque = findChild(v, "remarqueConseil")
        remarque.zone.forceActiveFocus()
        if (data.toutRemplacer)
            remarque.zone.selectAll()
        else
            remarque.zone.cursorPosition = remarque.zone.length
        for (const c of data.saisie)
            keyClick(c)
        verify(remarque.modifie)
        findChild(v, "absence").forceActiveFocus()
        compare(hoteVues.journal, [])
    }

    // --- Menus ---

    function test_menus_data() {
        return [
            { tag: "honour board", menu: "menuTableau", libelle: "libelleTableau", rang: 2, texte: "TABLEAU D'HONNEUR + ENCOURAGEMENT",
              signal: "tableaudhonneurChanged", valeur: "TABLEAU D'HONNEUR + ENCOURAGEMENT" },
            { tag: "honour board first item", menu: "menuTableau", libelle: "libelleTableau", rang: 0, texte: "TABLEAU D'HONNEUR ? Cliquez ici",
              signal: "tableaudhonneurChanged", valeur: "" },
            { tag: "sanction", menu: "menuSanction", libelle: "libelleSanction", rang: 4, texte: "BLÂME POUR MAUVAISE CONDUITE",
              signal: "sanctionChanged", valeur: "BLÂME POUR MAUVAISE CONDUITE" },
            { tag: "sanction first item", menu: "menuSanction", libelle: "libelleSanction", rang: 0, texte: "SANCTION ? Cliquez ici",
              signal: "sanctionChanged", valeur: "" },
            { tag: "annual average first item", menu: "menuMoyAnnuelle", libelle: "libelleMoyAnnuelle", rang: 0,
              texte: "MOYENNE ANNUELLE ? Cliquez ici", signal: "moyAnChanged", valeur: "" },
        ]
    }
    function test_menus(data) {
        // Locked or not, whatever the account: the menus work.
        avecType("ADMINISTRATEUR**")
        for (const verrou of ["true", "false"]) {
            const v = montrer("college", { "verrou": verrou, "tableaudhonneur": "TABLEAU D'HONNEUR", "sanction": "BLÂME POUR TRAVAIL INSUFFISANT",
                                           "moyenne_annulle": "12.40" })
            const libelle = findChild(v, data.libelle)
            libelle.clicked()
            const menu = findChild(v, data.menu)
            tryCompare(menu, "opened", true, 5000)
            menu.itemAt(data.rang).triggered()
            menu.close()
            compare(libelle.text, data.texte)
            compare(noms(hoteVues.journal), ["college." + data.signal, "college.veuillez_enregistrer"])
            compare(hoteVues.journal[0][2], data.valeur)
        }
    }

    function test_theAnnualAverageAskedFromTheMenu() {
        const v = montrer("primaire", { "moyenne_annulle": "12.40" })
        const menu = findChild(v, "menuMoyAnnuelle")
        compare(menu.count, 2)
        menu.itemAt(1).triggered()
        compare(hoteVues.demandesMoyAnnuelle, 1)
        compare(findChild(v, "libelleMoyAnnuelle").text, "12.40")
        compare(hoteVues.journal, [])
    }
}

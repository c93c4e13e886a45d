import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import QVECOLE

// The accounts page in the real frame, against the fake server: the account types and their
// rights grid, the accounts' table, the drawer's fill and save, the deletion, the print, and
// passwords that never reach a row, a search, a print or the debug output.
TestCase {
    id: testCase

    name: "Utilisateurs"
    when: windowShown

    HotePage {
        id: hote
        test: testCase
    }
    ChoixParRecherche {
        id: choix
        test: testCase
    }

    readonly property string ets: "ECL1412-0925-2600-101-K7Q2M"
    readonly property string storedb: '{"dossier":"lmf","base":"quorvin_lmf"}'
    readonly property var employes: [{ "id": "EMP-1", "nom": "KOUASSI Aya", "photo": "p.png" }, { "id": "EMP-2", "nom": "KONE & <Fils>" },
                                     { "id": "EMP-3", "nom": "BAMBA Fatou" }, { "id": "EMP-4", "nom": "BAMBA Fatou" }]
    readonly property var ecoles: [{ "id": "ECL1412-0925-2600-101-K7Q2M", "nom": "Lycée <b>Moderne</b>", "check": false },
                                   { "id": "ETS-2", "nom": "Groupe Scolaire", "check": true },
                                   { "id": "ETS-3", "nom": "Collège", "check": "true" }]
    readonly property var motsDePasse: ["Secret-Aya!", "Mot2Passe?", "Bamba#2025"]

    function initTestCase() {
        hote.demarrer()
    }
    function cleanupTestCase() {
        hote.arreter()
    }
    function init() {
        hote.repondreFixture("cfgUsers", "configuration/utilisateurs_cfgUsers.json")
        hote.repondreFixture("lstUsers", "configuration/utilisateurs_lstUsers.json")
        hote.repondre("lstEmployes2", { "action": "lstEmployes", "message": employes })
        hote.repondreEnveloppe("lstEtablissements", ecoles)
        hote.repondreEnveloppe("enrTypeCompte", "Droits enregistrés.")
        hote.repondreEnveloppe("enrUser", "Compte enregistré.")
        hote.repondreEnveloppe("rmvUser", "Compte supprimé.")
        fakeServer.clearRecords()
        hote.messages = []
        debugOutput.clear()
    }
    function cleanup() {
        hote.fermer()
    }

    function typesFixture() {
        return JSON.parse(fakeServer.fixtureText("configuration/utilisateurs_cfgUsers.json")).message
    }
    function droitsDe(i) {
        const t = typesFixture()[i]
        return JSON.parse(t.privilleges)[t.key]
    }
    function ouvrirTypes() {
        const page = hote.ouvrir("CFG_Utilisateurs.qml")
        page.cfgUsers()
        hote.attendreRequetes("cfgUsers", 1)
        tryCompare(zone(page).modelTypes, "count", 5, 10000)
        return page
    }
    // The area object, which holds the types, the rights grid and the establishments.
    function zone(page) {
        return findChild(page, "zone")
    }
    // A control of the page, or of its drawer, by its object name.
    function ctl(page, nom) {
        return findChild(page, nom) || findChild(findChild(page, "drawer").contentItem, nom)
    }
    function grille(page) {
        const r = []
        for (let i = 0; i < zone(page).modelDroits.count; ++i) {
            const l = zone(page).modelDroits.get(i)
            r.push([l.label, l.choix, l.actif])
        }
        return r
    }
    function choisirType(page, i) {
        // The list grows to its rows once the layout has taken them in.
        tryVerify(() => ctl(page, "listeTypes").itemAtIndex(i) !== null, 5000, "type " + i)
        const entree = ctl(page, "listeTypes").itemAtIndex(i)
        waitForRendering(entree)
        mouseClick(entree)
        compare(zone(page).typeSelectionne, i)
    }
    function choixDroit(page, r) {
        return findChild(findChild(ctl(page, "grilleDroits"), "droit" + r), "choixDroit")
    }
    function config() {
        return JSON.parse(hote.champs("enrTypeCompte")[0][1])
    }
    function ouvrirComptes() {
        const page = ouvrirTypes()
        mouseClick(findChild(ctl(page, "ongletsBar"), "onglet1"))
        compare(zone(page).ongletCourant, 1)
        hote.attendreRequetes("lstUsers", 1)
        tryCompare(ctl(page, "tableUsers").model, "count", 3, 10000)
        return page
    }
    function choisirCompte(page, recherche, i) {
        ctl(page, "tableUsers").filtre = recherche
        tryVerify(() => ctl(page, "tableUsers").view.count === (recherche === "" ? 3 : 1), 5000)
        ctl(page, "tableUsers").view.setCurrentIndex(i)
        tryCompare(ctl(page, "tableUsers").btnedit, "visible", true, 5000)
        waitForRendering(ctl(page, "tableUsers"))
    }
    function attendreForm(page) {
        tryVerify(() => ctl(page, "champNom").input !== null && ctl(page, "champType").input !== null && ctl(page, "champPwd").input !== null
                  && ctl(page, "champLogin").input !== null, 10000, "form inputs")
    }
    function editer(page, recherche, i) {
        attendreForm(page)
        choisirCompte(page, recherche, i)
        mouseClick(ctl(page, "tableUsers").btnedit)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
    }
    // The message `n`, once its box (closed at once by the host) no longer covers the page.
    function message(n) {
        const m = hote.attendreMessage(n)
        tryCompare(hote.objet("messageDialog"), "visible", false, 5000)
        return m
    }
    function fermerTiroir(page) {
        mouseClick(findChild(ctl(page, "drawer").contentItem, "btnFermer"))
        tryCompare(ctl(page, "drawer"), "visible", false, 5000)
    }
    function appliquer(page) {
        mouseClick(ctl(page, "btnAppliquer"))
    }
    function indications(page) {
        return [ctl(page, "champNom").indication, ctl(page, "champLogin").indication, ctl(page, "champPwd").indication, ctl(page, "champType").indication]
    }

    function test_typesLoadSelectChangeAndSave() {
        const page = ouvrirTypes()
        compare(hote.champs("cfgUsers"), [["idEtablissement", ets], ["storedb", storedb]])
        compare(zone(page).ongletCourant, 0)
        compare(page.modeltypeCpt, ["", "ADMINISTRATEUR", "DIRECTION", "STANDARD", "ENSEIGNANT"])
        compare(zone(page).typeSelectionne, -1)
        compare(grille(page), [["", "", false], ["", "", false], ["", "", false]])
        verify(!ctl(page, "grilleDroits").enabled, "no input while no type is selected")

        // No type selected: every type as received, each type's own list on top of old copies.
        // The button is held while the save is out.
        hote.repondreEnveloppe("enrTypeCompte", "Droits enregistrés.", {}, { "delay": 300 })
        mouseClick(ctl(page, "btnEnregistrer"))
        tryCompare(ctl(page, "btnEnregistrer"), "enabled", false, 5000)
        mouseClick(ctl(page, "btnEnregistrer"))
        hote.attendreRequetes("enrTypeCompte", 1)
        tryCompare(ctl(page, "btnEnregistrer"), "enabled", true, 5000)
        compare(hote.requetes("enrTypeCompte").length, 1)
        compare(hote.champs("enrTypeCompte").slice(1), [["idEtablissement", ets], ["storedb", storedb]])
        compare(config(), { "admin": droitsDe(0), "direction": droitsDe(1), "standard": droitsDe(2), "intendant": droitsDe(3) })
        compare(Object.keys(config()), ["admin", "direction", "standard", "intendant"])
        compare(message(), { "texte": "Droits enregistrés.", "titre": "Info" })

        choisirType(page, 1)
        verify(ctl(page, "grilleDroits").enabled)
        compare(grille(page), [["Direction", "Lecture/Ecriture", true], ["Stock", "", true], ["Galérie", "Lecture", true]])
        compare(choixDroit(page, 0).currentText, "Lecture/Ecriture")
        // The user's change, then the save: STANDARD's old copy of "direction" does not win.
        const choix = choixDroit(page, 1)
        choix.currentIndex = 2
        choix.activated(2)
        compare(grille(page)[1], ["Stock", "Lecture/Ecriture", true])
        compare(JSON.parse(zone(page).modelTypes.get(1).privilleges), { "direction": [
            { "label": "Direction", "lecture": true, "ecriture": true, "check": true },
            { "label": "Stock", "lecture": true, "ecriture": true, "check": true },
            { "label": "Galérie", "lecture": true, "ecriture": false, "check": true }] })
        compare(zone(page).modelTypes.get(2).privilleges, typesFixture()[2].privilleges, "other types untouched")
        fakeServer.clearRecords()
        mouseClick(ctl(page, "btnEnregistrer"))
        hote.attendreRequetes("enrTypeCompte", 1)
        const c = config()
        compare(c.direction[1], { "label": "Stock", "lecture": true, "ecriture": true, "check": true })
        compare(c.standard, droitsDe(2))
        message(2)
        compare(zone(page).typeSelectionne, 1, "a save changes nothing on the page")

        // The tab reloads the types: nothing selected, the grid blank again.
        mouseClick(findChild(ctl(page, "ongletsBar"), "onglet0"))
        hote.attendreRequetes("cfgUsers", 1)
        tryCompare(zone(page), "typeSelectionne", -1, 10000)
        compare(zone(page).modelTypes.get(1).privilleges, typesFixture()[1].privilleges, "the types as the server sends them")
        compare(grille(page), [["", "", false], ["", "", false], ["", "", false]])
    }

    // Each type's name stands clear of the rights caption under it, whatever its length.
    function test_aTypesNameStandsClearOfItsCaption() {
        const page = ouvrirTypes()
        const liste = ctl(page, "listeTypes")
        for (let i = 0; i < zone(page).modelTypes.count; ++i) {
            tryVerify(() => liste.itemAtIndex(i) !== null, 5000, "type " + i)
            const nom = findChild(liste.itemAtIndex(i), "nomType")
            const legende = findChild(liste.itemAtIndex(i), "legendeType")
            const basNom = nom.mapToItem(liste, 0, nom.height).y
            const hautLegende = legende.mapToItem(liste, 0, legende.topPadding).y
            verify(hautLegende >= basNom + 2, nom.text + ": name ends at " + basNom + ", caption starts at " + hautLegende)
        }
    }

    // Escape closes the account drawer, as its "x" does, from a field being typed into too;
    // nothing is sent, and the next opening shows a new form.
    function test_escapeClosesTheAccountDrawer() {
        const page = ouvrirComptes()
        attendreForm(page)
        mouseClick(ctl(page, "tableUsers").btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        const login = ctl(page, "champLogin")
        mouseClick(hote.immobile(login.input))
        keyClick(Qt.Key_A)
        compare(login.text, "a")
        keyClick(Qt.Key_Escape)
        tryCompare(ctl(page, "drawer"), "visible", false, 5000)
        mouseClick(ctl(page, "tableUsers").btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        compare(login.text, "")
        compare(hote.requetes("enrUser").length, 0)
    }

    // Rows beyond the selected type's list, and types without a list, show an empty label and
    // take no input; nothing is written into them.
    function test_selectingTypesOfOtherShapes_data() {
        return [
            { tag: "a shorter list", type: 3, grille: [["Direction", "Lecture", true], ["Stock", "", true], ["", "", false]] },
            { tag: "privileges not JSON", type: 4, grille: [["", "", false], ["", "", false], ["", "", false]] },
            { tag: "old copy of another member only read for its own", type: 2,
              grille: [["Direction", "", true], ["Stock", "Lecture", true], ["Galérie", "", true]] },
        ]
    }
    function test_selectingTypesOfOtherShapes(data) {
        const page = ouvrirTypes()
        choisirType(page, data.type)
        compare(grille(page), data.grille)
        if (data.type === 4) {
            compare(zone(page).modelTypes.get(4).privilleges, "pas du JSON")
            zone(page).changerDroit(0, "Lecture")
            compare(zone(page).modelTypes.get(4).privilleges, "pas du JSON")
        }
        if (data.type === 3) {
            const ecrit = JSON.parse(zone(page).modelTypes.get(3).privilleges)
            compare(ecrit.intendant[1], { "label": "Stock", "lecture": "true", "ecriture": 1, "check": true },
                    "a shown blank over a blank grid writes nothing")
            verify(!findChild(ctl(page, "grilleDroits"), "droit2").enabled)
        }
    }

    function test_aRefusedTypeLoadKeepsThePage() {
        const page = ouvrirTypes()
        hote.repondreErreur("cfgUsers", "Accès refusé.")
        page.cfgUsers()
        compare(message(), { "texte": "Accès refusé.", "titre": "Erreur" })
        compare(zone(page).modelTypes.count, 5)
        compare(page.modeltypeCpt.length, 5)
    }

    // Under a search, "Editer" opens the row shown: employees, then establishments, then the fill.
    function test_editingTheRowShownUnderASearch() {
        const page = ouvrirComptes()
        compare(hote.champs("lstUsers"), [["idEtablissement", ets], ["storedb", storedb]])
        hote.repondreUneFois("lstEmployes2", { "action": "lstEmployes", "message": employes }, { "held": true })
        editer(page, "BAMBA", 0)
        hote.attendreRetenues("lstEmployes2", 1)
        compare(hote.champs("lstEmployes2"), [["anneeScolaire", "2025-2026"], ["idEtablissement", ets], ["storedb", storedb]])
        compare(hote.requetes("lstEtablissements").length, 0, "the establishments wait for the employees")
        verify(!ctl(page, "btnAppliquer").enabled, "nothing to apply before the account is filled")
        hote.relacher("lstEmployes2")
        hote.attendreRequetes("lstEtablissements", 1)
        compare(hote.champs("lstEtablissements"), [["idUser", "USR-DEMO-01"], ["storedb", storedb]])
        tryCompare(page, "onEditRow", false, 10000)
        verify(ctl(page, "btnAppliquer").enabled)
        // The account names its employee by a name two employees share: neither is chosen.
        compare(ctl(page, "champNom").currentText, "")
        compare(ctl(page, "champNom").indication, "« BAMBA Fatou » est proposé plusieurs fois : choisissez à nouveau.")
        compare(ctl(page, "champLogin").text, "fbamba")
        compare(ctl(page, "champPwd").input.field.echoMode, TextInput.Password)
        verify(ctl(page, "champPwd").input.field.displayText.indexOf("Bamba") < 0)
        compare(ctl(page, "champType").currentText, "", "ADMINISTRATEUR** is never offered")
        compare([0, 1, 2].map(i => zone(page).modelEcoles.get(i).check), [false, true, false], "ticks as the server sent them")
        // The employee and the type fail the check.
        appliquer(page)
        compare(message(), { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" })
        compare(indications(page), ["Champs obligatoire", "", "", "Champs obligatoire"])
        hote.sentinelle()
        compare(hote.requetes("enrUser").length, 0)
        // The user chooses the second BAMBA Fatou in the list.
        const nom = ctl(page, "champNom")
        const rang = [0, 1, 2, 3].find(i => nom.getSuggestion(i).id === "EMP-4")
        choix.choisirRang(nom, rang)
        compare([nom.currentText, nom.currentValue, nom.indication], ["BAMBA Fatou", "EMP-4", "Champs obligatoire"])
        ctl(page, "champType").text = "STANDARD"
        appliquer(page)
        hote.attendreRequetes("enrUser", 1)
        compare(hote.champs("enrUser"), [["id_utilisateur", "EMP-4"], ["nom", "BAMBA Fatou"], ["fonction", ""], ["login", "fbamba"],
                                         ["pwd", "Bamba#2025"], ["type_compte", "STANDARD"],
                                         ["acces_aux_pages", '{"pages":[],"ecoles":["ETS-2"]}'], ["anneeScolaire", "2025-2026"],
                                         ["storedb", storedb]])
        compare(message(2), { "texte": "Compte enregistré.", "titre": "Info" })
        compare(indications(page), ["", "", "", ""])
        hote.attendreRequetes("lstUsers", 2)
        verify(ctl(page, "drawer").opened, "the drawer stays open")
        tryCompare(ctl(page, "champLogin"), "text", "", 5000)
        compare(ctl(page, "champPwd").text, "")
        compare(ctl(page, "champType").currentText, "")
        compare(ctl(page, "champNom").currentText, "KOUASSI Aya")
    }

    // The account types read again by the types tab come back while the user fills a new
    // account: the type chosen stays chosen (the types in another order), or, gone from the
    // types, leaves the field empty and says so.
    function test_theTypeChosenOutlivesAReloadOfTheTypes_data() {
        const types = typesFixture()
        return [
            { tag: "another order", types: types.slice().reverse(), type: "DIRECTION", avis: "" },
            { tag: "no longer offered", types: types.filter(t => t.type !== "DIRECTION"), type: "",
              avis: "« DIRECTION » n'est plus proposé : choisissez à nouveau." },
        ]
    }
    function test_theTypeChosenOutlivesAReloadOfTheTypes(data) {
        const page = ouvrirComptes()
        hote.repondreUneFois("cfgUsers", { "action": "cfgUsers", "message": data.types }, { "held": true })
        mouseClick(findChild(ctl(page, "ongletsBar"), "onglet0"))
        hote.attendreRetenues("cfgUsers", 1)
        mouseClick(findChild(ctl(page, "ongletsBar"), "onglet1"))
        hote.attendreRequetes("lstUsers", 2)
        tryCompare(ctl(page, "tableUsers").model, "count", 3, 10000)
        attendreForm(page)
        mouseClick(ctl(page, "tableUsers").btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        tryCompare(zone(page).modelEcoles, "count", 3, 10000)
        const type = ctl(page, "champType")
        choix.choisirRang(type, type.input.find("DIRECTION"))
        compare(type.currentText, "DIRECTION")
        for (const [champ, texte] of [["champLogin", "dkone"], ["champPwd", "pw"]]) {
            mouseClick(ctl(page, champ).input)
            for (const c of texte)
                keyClick(c)
        }
        hote.relacher("cfgUsers")
        hote.attendreReponses("cfgUsers", 2)
        tryCompare(zone(page).modelTypes, "count", data.types.length, 5000)
        compare([type.currentText, type.indication], [data.type, data.avis])
        appliquer(page)
        if (data.type === "") {
            compare(message(), { "texte": "Veuillez renseigner correctement les champs.", "titre": "Erreur" })
            compare(type.indication, "Champs obligatoire")
            hote.sentinelle()
            compare(hote.requetes("enrUser").length, 0)
            return
        }
        hote.attendreRequetes("enrUser", 1)
        compare(hote.champs("enrUser").slice(0, 6), [["id_utilisateur", "EMP-1"], ["nom", "KOUASSI Aya"], ["fonction", ""],
                                                     ["login", "dkone"], ["pwd", "pw"], ["type_compte", "DIRECTION"]])
        message()
    }

    function test_anAccountOfNoListedEmployeeOpensWithNone() {
        const page = ouvrirComptes()
        hote.repondre("lstEmployes2", { "action": "lstEmployes", "message": employes.slice(1) })
        editer(page, "akouassi", 0)
        tryCompare(page, "onEditRow", false, 10000)
        compare(ctl(page, "champNom").currentText, "")
        compare(ctl(page, "champLogin").text, "akouassi")
        compare(ctl(page, "champType").currentText, "DIRECTION")
        compare(zone(page).modelEcoles.get(0).check, true, "the account's establishment is ticked")
        appliquer(page)
        compare(message().titre, "Erreur")
        compare(indications(page), ["Champs obligatoire", "", "", ""])
        compare(hote.requetes("enrUser").length, 0)
    }

    // A new account: the first employee; blanks around the login and password travel; with no
    // establishment ticked, the current one.
    function test_aNewAccount() {
        const page = ouvrirComptes()
        attendreForm(page)
        mouseClick(ctl(page, "tableUsers").btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        hote.attendreRequetes("lstEtablissements", 1)
        tryCompare(zone(page).modelEcoles, "count", 3, 10000)
        compare(ctl(page, "champNom").currentText, "KOUASSI Aya")
        verify(ctl(page, "btnAppliquer").enabled)
        // Only blanks: the login and password fail.
        ctl(page, "champLogin").text = "   "
        ctl(page, "champPwd").text = " "
        appliquer(page)
        compare(message().titre, "Erreur")
        compare(indications(page), ["", "Champs obligatoire", "Champs obligatoire", "Champs obligatoire"])
        ctl(page, "champLogin").text = " a.kouassi "
        ctl(page, "champPwd").text = " p w "
        ctl(page, "champType").text = "DIRECTION"
        zone(page).modelEcoles.setProperty(1, "check", false)
        hote.repondreEnveloppe("enrUser", "Compte enregistré.", {}, { "delay": 300 })
        appliquer(page)
        tryCompare(ctl(page, "btnAppliquer"), "enabled", false, 5000)
        appliquer(page)
        message(2)
        compare(hote.requetes("enrUser").length, 1, "one request per click while out")
        compare(hote.champs("enrUser"), [["id_utilisateur", "EMP-1"], ["nom", "KOUASSI Aya"], ["fonction", ""], ["login", " a.kouassi "],
                                         ["pwd", " p w "], ["type_compte", "DIRECTION"],
                                         ["acces_aux_pages", '{"pages":[],"ecoles":["' + ets + '"]}'],
                                         ["anneeScolaire", "2025-2026"], ["storedb", storedb]])
        verify(ctl(page, "btnAppliquer").enabled)
        // "x" closes without sending; reopening resets the form and keeps the indications.
        ctl(page, "champLogin").text = "x"
        appliquer(page)
        message(3)
        fermerTiroir(page)
        mouseClick(ctl(page, "tableUsers").btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        compare(ctl(page, "champLogin").text, "")
        compare(indications(page)[2], "Champs obligatoire")
        compare(hote.requetes("enrUser").length, 1)
    }

    // A save reloads the accounts; the user closes the drawer and types a search at once,
    // before the reload comes back: the click reaches the search field under the drawer, the
    // keys go to it, and the reload keeps what was typed.
    function test_aSearchTypedWhileTheAccountsReloadAfterASave() {
        const page = ouvrirComptes()
        attendreForm(page)
        const table = ctl(page, "tableUsers")
        mouseClick(table.btnadd)
        tryCompare(ctl(page, "drawer"), "opened", true, 5000)
        tryCompare(zone(page).modelEcoles, "count", 3, 10000)
        ctl(page, "champLogin").text = "a.kouassi"
        ctl(page, "champPwd").text = "pw"
        ctl(page, "champType").text = "DIRECTION"
        hote.retenir("lstUsers")
        appliquer(page)
        compare(message(), { "texte": "Compte enregistré.", "titre": "Info" })
        hote.attendreRetenues("lstUsers", 1)
        // Closed, and the search typed at once.
        mouseClick(hote.immobile(findChild(ctl(page, "drawer").contentItem, "btnFermer")))
        const recherche = findChild(table, "recherche")
        mouseClick(recherche)
        for (const c of "BAMBA")
            keyClick(c)
        tryCompare(ctl(page, "drawer"), "visible", false, 5000)
        compare(table.filtre, "BAMBA")
        hote.relacher("lstUsers")
        hote.attendreReponses("lstUsers", 2)
        tryCompare(table.model, "count", 3, 10000)
        compare(table.filtre, "BAMBA")
        tryCompare(table.view, "count", 1, 5000)
        verify(recherche.activeFocus, "the search keeps the focus")
    }

    // A failed load after "Editer" leaves "Appliquer" off.
    function test_aFailedLoadLeavesApplyOff_data() {
        return [
            { tag: "employees refused", endpoint: "lstEmployes2", etablissements: 0 },
            { tag: "establishments refused", endpoint: "lstEtablissements", etablissements: 1 },
        ]
    }
    function test_aFailedLoadLeavesApplyOff(data) {
        const page = ouvrirComptes()
        hote.repondreErreur(data.endpoint, "Refusé.")
        editer(page, "", 0)
        compare(message(), { "texte": "Refusé.", "titre": "Erreur" })
        hote.sentinelle()
        compare(hote.requetes("lstEtablissements").length, data.etablissements)
        verify(!ctl(page, "btnAppliquer").enabled)
        compare(page.onEditRow, true)
        ctl(page, "champLogin").text = "x"
        mouseClick(ctl(page, "btnAppliquer"))
        hote.sentinelle()
        compare(hote.requetes("enrUser").length, 0)
    }

    // A later "Editer" replaces the one still loading: the form gets the later account.
    function test_aLaterEditReplacesTheOneLoading() {
        const page = ouvrirComptes()
        fakeServer.queueReplyText("quorvin/lstEmployes2", JSON.stringify({ "action": "lstEmployes", "message": employes }), { "held": true })
        editer(page, "", 0)
        hote.attendreRequetes("lstEmployes2", 1)
        fermerTiroir(page)
        editer(page, "", 2)
        tryCompare(page, "onEditRow", false, 10000)
        compare(ctl(page, "champLogin").text, "fbamba")
        // The replaced load's reply comes back last, and is dropped.
        hote.relacher("lstEmployes2")
        hote.attendreReponses("lstEmployes2", 2)
        hote.sentinelle()
        compare(ctl(page, "champLogin").text, "fbamba")
        compare(hote.requetes("lstEtablissements").length, 1)
    }

    function test_deletionAsksAndSendsTheCapturedId() {
        const page = ouvrirComptes()
        choisirCompte(page, "KONE", 0)
        mouseClick(ctl(page, "tableUsers").btnsupp)
        tryCompare(ctl(page, "confirmerSuppr"), "opened", true, 5000)
        compare(ctl(page, "confirmerSuppr").title, "Supprimer")
        compare(ctl(page, "confirmerSuppr").text, "Souhaitez-vous supprimer la ligne sélectionnée?")
        ctl(page, "confirmerSuppr").no()
        ctl(page, "confirmerSuppr").close()
        hote.sentinelle()
        compare(hote.requetes("rmvUser").length, 0)
        mouseClick(ctl(page, "tableUsers").btnsupp)
        tryCompare(ctl(page, "confirmerSuppr"), "opened", true, 5000)
        // Another row chosen while the question is open: the one asked about goes.
        choisirCompte(page, "", 0)
        ctl(page, "confirmerSuppr").yes()
        hote.attendreRequetes("rmvUser", 1)
        compare(hote.champs("rmvUser"), [["idUser", "USR-2"], ["storedb", storedb]])
        compare(message(), { "texte": "Compte supprimé.", "titre": "Info" })
        hote.attendreRequetes("lstUsers", 2)
    }

    // An account saved or deleted while the transfer fails once sent: it may have been done, as
    // the user is told; the drawer keeps what was typed and the list comes again to show it.
    function test_aFailedTransferKeepsTheAccounts_data() {
        return [
            { tag: "save, HTTP 500", endpoint: "enrUser", options: { "status": 500 } },
            { tag: "save, cut", endpoint: "enrUser", options: { "cut": "inside" } },
            { tag: "deletion, HTTP 500", endpoint: "rmvUser", options: { "status": 500 } },
            { tag: "deletion, cut", endpoint: "rmvUser", options: { "cut": "inside" } }
        ]
    }
    function test_aFailedTransferKeepsTheAccounts(data) {
        const page = ouvrirComptes()
        const listes = hote.requetes("lstUsers").length
        hote.repondreEnveloppe(data.endpoint, "Fait.", {}, Object.assign({ "delay": 300 }, data.options))
        if (data.endpoint === "enrUser") {
            attendreForm(page)
            mouseClick(ctl(page, "tableUsers").btnadd)
            tryCompare(ctl(page, "drawer"), "opened", true, 5000)
            tryCompare(zone(page).modelEcoles, "count", 3, 10000)
            ctl(page, "champLogin").text = "a.kouassi"
            ctl(page, "champPwd").text = "pw"
            ctl(page, "champType").text = "DIRECTION"
            appliquer(page)
        } else {
            choisirCompte(page, "KONE", 0)
            mouseClick(ctl(page, "tableUsers").btnsupp)
            tryCompare(ctl(page, "confirmerSuppr"), "opened", true, 5000)
            ctl(page, "confirmerSuppr").yes()
        }
        const m = message()
        compare(m.titre, "Erreur")
        compare(m.texte, hote.issueSelon(data.options))
        hote.attendreReponses("lstUsers", listes + 1)
        compare(hote.requetes("lstUsers").length, listes + 1)
        compare(hote.requetes(data.endpoint).length, 1)
        if (data.endpoint === "enrUser") {
            verify(ctl(page, "drawer").opened)
            compare([ctl(page, "champLogin").text, ctl(page, "champType").text], ["a.kouassi", "DIRECTION"])
            tryCompare(ctl(page, "btnAppliquer"), "enabled", true, 5000)
        }
        compare(ctl(page, "tableUsers").model.count, 3)
    }

    function test_aRefusalInTheListIsShown() {
        const page = ouvrirTypes()
        hote.repondreErreur("lstUsers", "Session expirée.")
        mouseClick(findChild(ctl(page, "ongletsBar"), "onglet1"))
        compare(message(), { "texte": "Session expirée.", "titre": "Erreur" })
        compare(ctl(page, "tableUsers").model.count, 0)
    }

    // Passwords: never in a table row, found by no search, never printed, never in the debug
    // output, even after "Editer" put one into the masked field.
    function test_passwordsReachNoRowSearchPrintOrLog() {
        const page = ouvrirComptes()
        hote.repondre("toPrint", "%PDF-1.4\n%%EOF\n", { "contentType": "application/pdf" })
        editer(page, "", 1)
        tryCompare(page, "onEditRow", false, 10000)
        compare(ctl(page, "champPwd").text, "Mot2Passe?")
        fermerTiroir(page)
        const modele = ctl(page, "tableUsers").model
        for (let i = 0; i < modele.count; ++i) {
            const ligne = modele.get(i)
            const texte = [ligne.id, ligne.nom, ligne.login, ligne.typeCpte, ligne.pages, ligne.ecoles, ligne.colonnes].join("|")
            for (const mdp of motsDePasse)
                verify(texte.indexOf(mdp) < 0, "row " + i)
            verify(ligne.pwd === undefined)
            compare(JSON.parse(ligne.colonnes)[2].colonne, "...")
        }
        for (const mdp of motsDePasse) {
            ctl(page, "tableUsers").filtre = mdp
            tryCompare(ctl(page, "tableUsers").view, "count", 0, 5000)
        }
        ctl(page, "tableUsers").filtre = "..."
        tryCompare(ctl(page, "tableUsers").view, "count", 3, 5000)
        ctl(page, "tableUsers").filtre = "KONE"
        tryCompare(ctl(page, "tableUsers").view, "count", 1, 5000)
        mouseClick(ctl(page, "tableUsers").btnprint)
        hote.attendreRequetes("toPrint", 1)
        const parties = hote.parties("toPrint")
        const html = parties.find(p => p.name === "html").body
        verify(html.indexOf("KONE &amp; &lt;Fils&gt;") > 0)
        verify(html.indexOf("KOUASSI Aya") > 0, "rows the search hides are printed")
        verify(html.indexOf("LISTE DES UTILISATEURS") > 0)
        compare((html.match(/>\.\.\.<\/td>/g) || []).length, 3)
        compare(JSON.parse(parties.find(p => p.name === "params").body), {
            "keymodule": "cfg_users", "filename": "LISTE DES UTILISATEURS", "urlimg": SessionCourante.defaultEtsLogo,
            "format": "Pdf", "orientation": "Portrait", "w": 793, "h": 1100, "pageSize": "A4", "margins": [10, 10, 10, 10]
        })
        console.log("fin du parcours")
        const journal = debugOutput.lines().join("\n")
        verify(journal.indexOf("fin du parcours") >= 0, "the debug output is recorded")
        for (const mdp of motsDePasse) {
            verify(html.indexOf(mdp) < 0)
            verify(journal.indexOf(mdp) < 0, "debug output")
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/classes.js" as Classes
import "js/impression.js" as Impression
import "js/texteRiche.js" as TexteRiche

// The classes of the current establishment and school year: a level filter, an entry row to
// add a class, one editable row per class grouped by establishment, the printed list, and a
// drawer where the establishments of a new class and the subjects, coefficients and teachers
// of a class are chosen. What the drawer chooses reaches the server only when the class is
// added or saved.
Rectangle {
    id: rootClasses

    property string pagename: "PAGE-CLASSES"
    // The drawer's working maps (see js/configuration/classes.js), from opening to closing.
    property var cartes: Classes.cartesVides()
    // Bumped when a teacher's `pp` changes, so that the toggles showing it follow.
    property int versionPP: 0
    // Whether a class list (full or level) is out.
    readonly property bool chargementEnCours: echange.occupe("classes")
    // Whether the subjects and teachers of this opening have arrived. Until then (or after
    // they failed) the lists may still show another class's rows, unticked: applying them
    // would empty this class's subjects or teachers.
    property bool listesChargees: true
    readonly property bool peutAppliquer: drawer.page === 0 || listesChargees

    property alias tableClasses: tableClasses
    property alias modelClasses: modelClasses
    property alias modelEtablissements: modelEtablissements
    property alias modelMatieres: modelMatieres
    property alias modelEnseignants: modelEnseignants
    property alias filtreEtat: filtreEtat
    property alias btnImprimer: btnImprimer
    property alias h_niveau: h_niveau
    property alias h_numero: h_numero
    property alias h_cycle: h_cycle
    property alias h_capacite: h_capacite
    property alias btnEcole: btnEcole
    property alias btnMatieres: btnMatieres
    property alias btnEnseignant: btnEnseignant
    property alias btnAjouter: btnAjouter
    property alias drawer: drawer
    property alias waiting: waiting
    property alias chkBoxAll: chkBoxAll
    property alias confirmer_suppr_classe: confirmer_suppr_classe

    // --- Class lists ---

    // A full load: the classes, the establishments (`load` true) and the levels.
    function replyLstClasse(reply, load) {
        modelClasses.clear()
        tableClasses.currentIndex = -1
        if (load === true)
            modelEtablissements.clear()
        echange.lire(reply, {
            "endpoint": "lstClasses", "cle": "classes",
            "quandSucces": (e) => remplir(Classes.lireListe(e, load === true), load === true),
            "quandFin": () => { waiting.running = false }
        })
    }

    // The classes of one level; the levels and establishments stay.
    function lstNiveauClasses(reply) {
        modelClasses.clear()
        tableClasses.currentIndex = -1
        echange.lire(reply, {
            "endpoint": "lstNiveauClasses", "cle": "classes",
            "quandSucces": (e) => remplirLignes(Classes.lireListe(e, false).classes),
            "quandFin": () => { waiting.running = false }
        })
    }

    function remplirLignes(classes) {
        modelClasses.clear()
        for (const c of classes)
            modelClasses.append(c)
        tableClasses.currentIndex = -1
    }

    function remplir(lecture, load) {
        remplirLignes(lecture.classes)
        if (load) {
            modelEtablissements.clear()
            for (const e of lecture.ets)
                modelEtablissements.append(e)
        }
        filtreEtat.suggestions = []
        filtreEtat.suggestions = lecture.nivOnly.slice()
        tableClasses.nivOnly = lecture.nivOnly.slice()
    }

    function filtrer(niveau) {
        if (Classes.estVide(niveau))
            replyLstClasse(ui_index.lstClasses(true), true)
        else
            lstNiveauClasses(ui_index.lstNiveauClasses(niveau))
    }

    // --- Entry row ---

    function contexte() {
        return ui_index.contexte()
    }

    // "Ajouter" does its work once the click has been handled; a second click meanwhile is
    // ignored, and the button stays held until the reply.
    function demanderAjout() {
        if (tableClasses.ajoutDemande || echange.occupe("ajout"))
            return
        tableClasses.ajoutDemande = true
        plusTard(() => {
            tableClasses.ajoutDemande = false
            ajouter()
        })
    }

    // Runs once the click being handled is done (a field being edited finishes first).
    function plusTard(fonction) {
        apres.actions.push(fonction)
        apres.restart()
    }

    function ajouter() {
        tableClasses.currentIndex = -1
        tableClasses.ecoles_ = Classes.ecolesAjout(tableClasses.ecoles_, ui_index.defaultEts)
        const v = Classes.verifier(h_niveau.currentText, h_numero.text, h_cycle.currentText)
        h_niveau.ok = v.niveau
        h_numero.ok = v.numero
        h_cycle.ok = v.cycle
        if (!v.valide) {
            appWin.setMessage("Veuillez remplir correctement les champs.", "Erreur")
            return
        }
        const entree = { "niveau": h_niveau.currentText, "numero": h_numero.text, "cycle": h_cycle.currentText,
                         "capacite": h_capacite.text }
        echange.envoyer({
            "endpoint": "enrClasse", "cle": "ajout",
            "parties": Classes.partiesAjout(entree, tableClasses.ecoles_, tableClasses.matiEnsg, contexte()),
            "quandSucces": () => {
                replyLstClasse(ui_index.lstClasses(true), true)
                viderEntree()
            }
        })
    }

    function viderEntree() {
        h_niveau.currentIndex = 0
        h_cycle.currentIndex = 0
        h_numero.text = ""
        h_capacite.text = ""
        h_niveau.ok = true
        h_numero.ok = true
        h_cycle.ok = true
        tableClasses.ecoles_ = []
        tableClasses.matiEnsg = Classes.matiEnsgVide()
    }

    // --- Class rows ---

    function editer(i) {
        tableClasses.currentIndex = i
        modelClasses.setProperty(i, "edition", true)
    }

    function modifier(i, champ, valeur) {
        tableClasses.currentIndex = i
        modelClasses.setProperty(i, champ, valeur)
    }

    function rechargerSelonFiltre() {
        filtrer(filtreEtat.text)
    }

    function enregistrer(i) {
        tableClasses.currentIndex = i
        const ligne = modelClasses.get(i)
        const choix = tableClasses.choixNiv
        const v = Classes.verifier(Classes.texteNiveau(ligne.niveau, choix), ligne.numero, Classes.texteCycle(ligne.cycle))
        modelClasses.setProperty(i, "ok_niveau", v.niveau)
        modelClasses.setProperty(i, "ok_numero", v.numero)
        modelClasses.setProperty(i, "ok_cycle", v.cycle)
        if (!v.valide) {
            appWin.setMessage("Veuillez remplir correctement les champs.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrClasse", "cle": "enrClasse:" + ligne.idClasse, "info": true,
            "parties": Classes.partiesEnregistrement(ligne, choix, contexte()),
            "quandSucces": () => rechargerSelonFiltre()
        })
    }

    // Asks first; the class deleted is the one asked about, whatever row is current then.
    function supprimer(i) {
        tableClasses.currentIndex = i
        const ligne = modelClasses.get(i)
        confirmer_suppr_classe.demander((c) => envoyerSuppression(c),
                                        { "idClasse": ligne.idClasse, "idEtablissement": ligne.idEtablissement })
    }

    function envoyerSuppression(c) {
        echange.envoyer({
            "endpoint": "rmvClasse", "cle": "rmvClasse:" + c.idClasse, "info": true,
            "champs": Classes.champsSuppression(c.idClasse, c.idEtablissement, contexte()),
            "capture": c,
            "quandSucces": (e, capture) => {
                for (let k = modelClasses.count - 1; k >= 0; --k) {
                    if (modelClasses.get(k).idClasse === capture.idClasse)
                        modelClasses.remove(k)
                }
                tableClasses.currentIndex = -1
            }
        })
    }

    function imprimer() {
        if (modelClasses.count === 0)
            return
        const lignes = []
        for (let i = 0; i < modelClasses.count; ++i)
            lignes.push(modelClasses.get(i))
        ui_index.sendToPrinter(Classes.pageImpression(Impression.ecoleCourante(ui_index), lignes),
                               Classes.parametresImpression(ui_index.defaultEtsLogo))
    }

    // --- Opening the drawer ---

    function ouvrirEcoles() {
        tableClasses.currentIndex = -1
        if (tableClasses.ecoles_.length === 0)
            tableClasses.ecoles_ = [ui_index.defaultEts]
        ouvreDrawer(0)
        setCheckedEcoles(tableClasses.ecoles_)
    }

    function ouvrirMatieresEntree() {
        tableClasses.currentIndex = -1
        tableClasses.curNiv = ""
        const cycle = h_cycle.currentText
        if (Classes.estVide(cycle))
            return
        tableClasses.curNiv = cycle
        replyLstEnseignants(ui_index.lstEnseignants("ACTIF"), cycle)
        ouvreDrawer(1)
    }

    function ouvrirEnseignantsEntree() {
        tableClasses.currentIndex = -1
        const cycle = h_cycle.currentText
        tableClasses.curNiv = cycle
        ouvreDrawer(2)
        replyLstEnseignants(ui_index.lstEnseignants("ACTIF"), cycle)
    }

    function ouvrirDepuisLigne(i, page) {
        tableClasses.currentIndex = i
        const cycle = modelClasses.get(i).cycle
        tableClasses.curNiv = cycle
        replyLstEnseignants(ui_index.lstEnseignants("ACTIF"), cycle)
        ouvreDrawer(page)
    }

    function ouvreDrawer(idx) {
        drawer.page = idx
        if (idx === 0)
            listesChargees = true
        stackpages.currentIndex = idx
        // As high as the page, from the page's top (the frame's bar stays visible above it).
        drawer.y = rootClasses.mapToItem(null, 0, 0).y
        drawer.open()
        const vide = [modelEtablissements, modelMatieres, modelEnseignants][idx].count === 0
        if (vide) {
            en_attente.running = false
            // Establishments come only with a full class load: wait only while one is out.
            waiting.running = idx === 0 ? chargementEnCours : true
        }
    }

    // --- The drawer's lists ---

    // The `matiEnsg` the drawer works on: the current row's, or the entry row's.
    function matiEnsgCourant() {
        const i = tableClasses.currentIndex
        return i >= 0 && i < modelClasses.count ? modelClasses.get(i).matiEnsg : tableClasses.matiEnsg
    }

    function replyLstEnseignants(reply, niv) {
        listesChargees = false
        echange.lire(reply, {
            "endpoint": "lstEnseignants", "cle": "tiroir",
            "quandFin": () => { waiting.running = false },
            "quandSucces": (e) => {
                replyLstMatiere(ui_index.toutesLesMatieres(niv), niv)
                remplirEnseignants(Classes.lireEnseignants(e))
            }
        })
    }

    // The teachers of a reply, with those of the class ticked.
    function remplirEnseignants(enseignants) {
        modelEnseignants.clear()
        cartes.enseignantsCoches = []
        // All rows in one insertion: the views and the subject rows' boxes update once.
        if (enseignants.length > 0)
            modelEnseignants.append(enseignants)
        versionPP += 1
        const ensgs = Classes.listesMatiEnsg(matiEnsgCourant()).enseignants
        if (ensgs.length > 0)
            setCheckedEnseignants(ensgs)
    }

    function replyLstMatiere(reply, niv) {
        echange.lire(reply, {
            "endpoint": "toutesLesMatieres", "cle": "tiroir",
            "quandFin": () => { waiting.running = false },
            "quandSucces": (e) => {
                remplirMatieres(Classes.lireMatieres(e), niv)
                listesChargees = true
            }
        })
    }

    // The subjects of a reply, with those of the class ticked with their coefficients and
    // (secondary and higher) their teachers.
    function remplirMatieres(matieresCycle, niv) {
        modelMatieres.clear()
        cartes.ssuperieur = []
        cartes.matieresCoches = []
        if (matieresCycle.length > 0)
            modelMatieres.append(matieresCycle)
        const matieres = Classes.listesMatiEnsg(matiEnsgCourant()).matieres
        if (matieres.length === 0)
            return
        setCheckedMatieres(matieres)
        if (Classes.estSecondaire(niv))
            setIndexEnseignant(matieres)
    }

    function lignes(modele) {
        const l = []
        for (let i = 0; i < modele.count; ++i)
            l.push(modele.get(i))
        return l
    }

    function setCheckedEcoles(datas) {
        const l = lignes(modelEtablissements)
        for (const d of Classes.liste(datas)) {
            const i = Classes.indexDe(l, "id", Classes.idDeEcole(d))
            if (i >= 0)
                cocherEcole(i, true)
        }
    }

    function setCheckedMatieres(datas) {
        const l = lignes(modelMatieres)
        for (const d of Classes.liste(datas)) {
            const i = Classes.indexDe(l, "idMatiere", d.idMtr)
            if (i < 0)
                continue
            modelMatieres.setProperty(i, "coef", d.coef === undefined || d.coef === null ? "" : d.coef)
            cocherMatiere(i, true)
        }
    }

    function setCheckedEnseignants(ensgs) {
        const l = lignes(modelEnseignants)
        for (const d of Classes.liste(ensgs)) {
            const i = Classes.indexDe(l, "idEnseignant", d.idEsg)
            if (i < 0)
                continue
            changerPP(i, d.pp === true)
            cocherEnseignant(i, true)
        }
    }

    function setIndexEnseignant(mEnsg) {
        const lm = lignes(modelMatieres)
        const le = lignes(modelEnseignants)
        for (const d of Classes.liste(mEnsg)) {
            const im = Classes.indexDe(lm, "idMatiere", d.idMtr)
            const ie = Classes.indexDe(le, "idEnseignant", d.idEsg)
            if (im < 0 || ie < 0)
                continue
            changerPP(ie, d.pp === true)
            cocherEnseignant(ie, true)
            modelMatieres.setProperty(im, "index_", ie)
            const m = modelMatieres.get(im)
            if (m.check) {
                const avant = Classes.valeurDe(cartes.ssuperieur, im)
                Classes.poser(cartes.ssuperieur, im,
                              Classes.entreeSecondaire(m, enseignantA(ie), avant ? avant.coef : m.coef))
            }
        }
    }

    function enseignantA(i) {
        return i >= 0 && i < modelEnseignants.count ? modelEnseignants.get(i) : null
    }

    // A teacher's `pp` changes for every entry that names the teacher.
    function changerPP(i, pp) {
        const t = enseignantA(i)
        if (!t)
            return
        modelEnseignants.setProperty(i, "pp", pp)
        Classes.propagerPP(cartes.ssuperieur, t.idEnseignant, pp)
        Classes.propagerPP(cartes.enseignantsCoches, t.idEnseignant, pp)
        versionPP += 1
    }

    function ppDe(i) {
        const t = enseignantA(i)
        return versionPP >= 0 && t !== null && t.pp === true
    }

    function cocherEcole(i, coche) {
        modelEtablissements.setProperty(i, "check", coche)
        if (coche)
            Classes.poser(cartes.ecoles, i, modelEtablissements.get(i).id)
        else
            Classes.retirer(cartes.ecoles, i)
    }

    function cocherMatiere(i, coche) {
        modelMatieres.setProperty(i, "check", coche)
        const m = modelMatieres.get(i)
        const niv = tableClasses.curNiv
        if (Classes.estSecondaire(niv)) {
            if (coche) {
                Classes.poser(cartes.ssuperieur, i, Classes.entreeSecondaire(m, enseignantA(m.index_), m.coef))
            } else {
                changerPP(m.index_, false)
                modelMatieres.setProperty(i, "index_", 0)
                Classes.retirer(cartes.ssuperieur, i)
            }
        } else if (Classes.estPrimaire(niv)) {
            if (coche)
                Classes.poser(cartes.matieresCoches, i, Classes.entreePrimaire(m, m.coef))
            else
                Classes.retirer(cartes.matieresCoches, i)
        }
    }

    function cocherEnseignant(i, coche) {
        modelEnseignants.setProperty(i, "check", coche)
        const t = modelEnseignants.get(i)
        if (coche)
            Classes.poser(cartes.enseignantsCoches, i, { "idEsg": t.idEnseignant, "pp": t.pp === true })
        else
            Classes.retirer(cartes.enseignantsCoches, i)
    }

    // Typing a coefficient: only a ticked subject and a number are recorded.
    function changerCoef(i, texteChamp) {
        const m = modelMatieres.get(i)
        if (!m.check || !Classes.coefValide(texteChamp))
            return
        modelMatieres.setProperty(i, "coef", texteChamp)
        if (Classes.estSecondaire(tableClasses.curNiv))
            Classes.poser(cartes.ssuperieur, i, Classes.entreeSecondaire(m, enseignantA(m.index_), texteChamp))
        else if (Classes.estPrimaire(tableClasses.curNiv))
            Classes.poser(cartes.matieresCoches, i, Classes.entreePrimaire(m, texteChamp))
    }

    function coefPrecedent(i) {
        const avant = Classes.valeurDe(cartes.ssuperieur, i)
        return avant ? avant.coef : modelMatieres.get(i).coef
    }

    function choisirEnseignant(i, t, texteChamp) {
        const m = modelMatieres.get(i)
        if (!m.check || !Classes.estSecondaire(tableClasses.curNiv))
            return
        modelMatieres.setProperty(i, "index_", t)
        Classes.poser(cartes.ssuperieur, i, Classes.entreeSecondaire(m, enseignantA(t),
                                                                   Classes.coefDuChamp(texteChamp, coefPrecedent(i))))
    }

    function basculerPP(i, texteChamp) {
        const m = modelMatieres.get(i)
        if (modelEnseignants.count === 0 || !m.check || !Classes.estSecondaire(tableClasses.curNiv))
            return
        const t = m.index_
        const coef = Classes.coefDuChamp(texteChamp, coefPrecedent(i))
        changerPP(t, !(enseignantA(t) && enseignantA(t).pp === true))
        Classes.poser(cartes.ssuperieur, i, Classes.entreeSecondaire(m, enseignantA(t), coef))
    }

    function basculerPP2(i) {
        if (modelEnseignants.count === 0)
            return
        const t = modelEnseignants.get(i)
        if (!t.check)
            return
        changerPP(i, !(t.pp === true))
        Classes.poser(cartes.enseignantsCoches, i, { "idEsg": t.idEnseignant, "pp": t.pp === true })
    }

    function checkedAll() {
        chkBoxAll.checked = true
        if (drawer.page === 0) {
            for (let i = 0; i < modelEtablissements.count; ++i)
                cocherEcole(i, true)
        } else if (drawer.page === 1) {
            for (let i = 0; i < modelMatieres.count; ++i) {
                modelMatieres.setProperty(i, "index_", 0)
                cocherMatiere(i, true)
            }
        } else {
            // Teachers without an identifier are not shown, so they are not ticked either.
            for (let i = 0; i < modelEnseignants.count; ++i) {
                if (!Classes.estVide(modelEnseignants.get(i).idEnseignant))
                    cocherEnseignant(i, true)
            }
        }
    }

    function reset() {
        cartes = Classes.cartesVides()
        chkBoxAll.checked = false
        for (let i = 0; i < modelEtablissements.count; ++i)
            modelEtablissements.setProperty(i, "check", false)
        for (let i = 0; i < modelMatieres.count; ++i) {
            modelMatieres.setProperty(i, "check", false)
            modelMatieres.setProperty(i, "index_", 0)
        }
        for (let i = 0; i < modelEnseignants.count; ++i) {
            modelEnseignants.setProperty(i, "check", false)
            modelEnseignants.setProperty(i, "pp", false)
        }
        versionPP += 1
    }

    function appliquer() {
        if (!peutAppliquer)
            return
        const r = Classes.appliquer(drawer.page, tableClasses.curNiv, cartes, matiEnsgCourant())
        if (r !== null && r.ecoles_ !== undefined)
            tableClasses.ecoles_ = r.ecoles_
        if (r !== null && r.matiEnsg !== undefined) {
            const i = tableClasses.currentIndex
            if (i >= 0 && i < modelClasses.count)
                modelClasses.setProperty(i, "matiEnsg", JSON.stringify(r.matiEnsg))
            else
                tableClasses.matiEnsg = r.matiEnsg
        }
        reset()
        drawer.close()
    }

    color: "transparent"

    // The page's ground, translucent over the frame's picture; the content stays opaque.
    Rectangle {
        anchors.fill: parent
        color: ui_index.bgcolorSecondaire
        opacity: ui_index.flouBG
    }

    Echangeur { id: echange }

    Timer {
        id: apres

        property var actions: []

        interval: 0
        onTriggered: {
            const a = actions
            actions = []
            for (const f of a)
                f()
        }
    }

    ListModel { id: modelClasses }
    ListModel { id: modelEtablissements }
    ListModel {
        id: modelMatieres
        // A coefficient keeps the form it came in (text or number).
        dynamicRoles: true
    }
    // Every teacher row has the same roles of the same types: fixed roles fill much faster.
    ListModel { id: modelEnseignants }

    // --- Tool row ---
    RowLayout {
        id: outils

        anchors { top: parent.top; topMargin: 5; right: parent.right; rightMargin: 25; left: parent.left }
        height: 65
        spacing: 10

        Item { Layout.fillWidth: true }

        MyField_v2 {
            id: filtreEtat
            objectName: "filtreEtat"

            Layout.preferredWidth: 250
            Layout.maximumWidth: 250
            resultset: set({ "label": "FILTRE NIVEAU", "type": "textinput2", "height": 36 })

            onInputready: {
                input.editable = false
                input.textRole = "niveau"
                input.valueRole = "niveau"
                if (tableClasses.nivOnly.length > 0)
                    input.suggestions = tableClasses.nivOnly.slice()
                input.activated.connect((index) => rootClasses.filtrer(input.textAt(index)))
            }
        }

        Item { Layout.preferredWidth: 10 }

        MyBtn_2 {
            id: btnImprimer
            objectName: "btnImprimer"
            visible: modelClasses.count > 0
            onClicked: rootClasses.imprimer()
        }
    }

    // --- Table: the header block with the entry row, then the class rows ---
    MyScrollView {
        id: defilement

        anchors { top: outils.bottom; topMargin: 5; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: Math.max(1120, availableWidth)
        contentHeight: availableHeight

        Column {
            width: defilement.contentWidth
            height: defilement.availableHeight

            Rectangle {
                id: blocEntete

                width: parent.width
                height: 82
                color: ui_index.bgcolorSecondaire
                z: 2

                Column {
                    Row {
                        spacing: 1
                        Repeater {
                            model: ["NIVEAU", "NUMERO", "CYCLE", "CAPACITE", "ACTIONS"]
                            Label {
                                required property int index
                                required property string modelData
                                width: tableClasses.arrayWidth[index] - (index < 4 ? 1 : 0)
                                height: 40
                                text: modelData
                                color: "white"
                                font { pixelSize: 11; weight: Font.DemiBold }
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.Wrap
                                background: Rectangle { color: "#23a8f2" }
                            }
                        }
                    }

                    // The entry row.
                    Row {
                        height: 40

                        BoiteClasse {
                            id: h_niveau
                            objectName: "h_niveau"
                            width: tableClasses.arrayWidth[0]
                            model: tableClasses.choixNiv
                            textRole: "niveau"
                        }
                        ChampClasse {
                            id: h_numero
                            objectName: "h_numero"
                            width: tableClasses.arrayWidth[1]
                        }
                        BoiteClasse {
                            id: h_cycle
                            objectName: "h_cycle"
                            width: tableClasses.arrayWidth[2]
                            model: Classes.cycles
                        }
                        ChampClasse {
                            id: h_capacite
                            objectName: "h_capacite"
                            width: tableClasses.arrayWidth[3]
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        }
                        Item {
                            width: tableClasses.arrayWidth[4]
                            height: 40

                            Row {
                                anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
                                spacing: 5

                                readonly property bool remplie: Classes.entreeRemplie(h_niveau.currentText, h_numero.text,
                                                                                      h_cycle.currentText, h_capacite.text)
                                readonly property bool primaire: Classes.estPrimaire(h_cycle.currentText)

                                MyBtn_2 {
                                    id: btnEcole
                                    objectName: "btnEcole"
                                    ico: "\uf549"
                                    text: "Ecole"
                                    color: "#cfffca"
                                    enabled: parent.remplie
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootClasses.ouvrirEcoles()
                                }
                                MyBtn_2 {
                                    id: btnMatieres
                                    objectName: "btnMatieres"
                                    ico: parent.primaire ? "\uf02d" : "\uf085"
                                    text: parent.primaire ? "Matières" : "  Matières | Enseignants"
                                    color: "#95fff9"
                                    enabled: parent.remplie
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootClasses.ouvrirMatieresEntree()
                                }
                                MyBtn_2 {
                                    id: btnEnseignant
                                    objectName: "btnEnseignant"
                                    ico: "\ue53d"
                                    text: "Enseignant"
                                    color: "#eebf2d"
                                    visible: parent.primaire
                                    enabled: parent.remplie
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootClasses.ouvrirEnseignantsEntree()
                                }
                                MyBtn_2 {
                                    id: btnAjouter
                                    objectName: "btnAjouter"
                                    ico: "\uf067"
                                    text: "Ajouter"
                                    color: "#b7e1ff"
                                    enabled: parent.remplie && !tableClasses.ajoutDemande && !echange.occupe("ajout")
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: rootClasses.demanderAjout()
                                }
                            }
                        }
                    }

                    Rectangle {
                        width: blocEntete.width
                        height: 2
                        color: "#0790dc"
                    }
                }
            }

            MyTable {
                id: tableClasses
                objectName: "tableClasses"

                property var nivOnly: []
                readonly property var choixNiv: Classes.choixNiveaux(nivOnly)
                property var matiEnsg: Classes.matiEnsgVide()
                property var ecoles_: []
                property string curNiv: ""
                property bool ajoutDemande: false

                width: parent.width
                height: parent.height - blocEntete.height
                model: modelClasses
                arrayWidth: [160, 160, 160, 160, Math.max(480, width - 640)]
                header: null
                footer: null
                striped: false
                linescolor: ui_index.bgcolorSecondaire
                flickableDirection: Flickable.VerticalFlick
                section.property: "nomEtablissement"

                delegate: Rectangle {
                    id: ligne

                    required property int index
                    required property var model
                    readonly property bool courante: tableClasses.currentIndex === index
                    readonly property bool primaire: Classes.estPrimaire(col_cycle.currentText)
                                                     || Classes.estPrimaire(model.cycle)

                    width: tableClasses.width
                    height: 42
                    color: ui_index.bgcolorSecondaire
                    border { color: courante ? "#23a8f2" : "transparent"; width: courante ? 2 : 0 }

                    Row {
                        x: 1
                        y: 1
                        height: 40

                        BoiteClasse {
                            id: col_niveau
                            objectName: "col_niveau"
                            width: tableClasses.arrayWidth[0]
                            model: tableClasses.choixNiv
                            textRole: "niveau"
                            enabled: ligne.model.edition
                            ok: ligne.model.ok_niveau
                            currentIndex: Classes.indexNiveau(ligne.model.niveau, tableClasses.choixNiv)
                            onActivated: (i) => rootClasses.modifier(ligne.index, "niveau", textAt(i))
                            onActiveFocusChanged: if (activeFocus) tableClasses.currentIndex = ligne.index
                        }
                        ChampClasse {
                            id: col_numero
                            objectName: "col_numero"
                            width: tableClasses.arrayWidth[1]
                            text: ligne.model.numero
                            readOnly: !ligne.model.edition
                            ok: ligne.model.ok_numero
                            topPadding: 8
                            bottomPadding: 8
                            onTextEdited: rootClasses.modifier(ligne.index, "numero", text)
                            onActiveFocusChanged: if (activeFocus) tableClasses.currentIndex = ligne.index
                        }
                        BoiteClasse {
                            id: col_cycle
                            objectName: "col_cycle"
                            width: tableClasses.arrayWidth[2]
                            model: Classes.cycles
                            enabled: ligne.model.edition
                            ok: ligne.model.ok_cycle
                            currentIndex: Classes.cycles.indexOf(ligne.model.cycle)
                            onActivated: (i) => rootClasses.modifier(ligne.index, "cycle", textAt(i))
                            onActiveFocusChanged: if (activeFocus) tableClasses.currentIndex = ligne.index
                        }
                        ChampClasse {
                            id: col_capacite
                            objectName: "col_capacite"
                            width: tableClasses.arrayWidth[3]
                            text: ligne.model.capacite
                            readOnly: !ligne.model.edition
                            topPadding: 8
                            bottomPadding: 8
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                            onTextEdited: rootClasses.modifier(ligne.index, "capacite", text)
                            onActiveFocusChanged: if (activeFocus) tableClasses.currentIndex = ligne.index
                        }
                        Item {
                            width: tableClasses.arrayWidth[4]
                            height: 40

                            Row {
                                anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
                                spacing: 5

                                MyBtn_2 {
                                    objectName: "btnEditer"
                                    ico: "\uf5a1"
                                    text: "Editer"
                                    onClicked: rootClasses.editer(ligne.index)
                                }
                                MyBtn_2 {
                                    objectName: "btnMatieresLigne"
                                    ico: Classes.estPrimaire(ligne.model.cycle) ? "\uf02d" : "\uf085"
                                    text: Classes.estPrimaire(ligne.model.cycle) ? "Matières" : "Matières | Enseignants"
                                    color: "#95fff9"
                                    onClicked: rootClasses.ouvrirDepuisLigne(ligne.index, 1)
                                }
                                MyBtn_2 {
                                    objectName: "btnEnseignantLigne"
                                    ico: "\ue53d"
                                    text: "Enseignant"
                                    color: "#eebf2d"
                                    visible: ligne.primaire
                                    onClicked: rootClasses.ouvrirDepuisLigne(ligne.index, 2)
                                }
                                MyBtn_2 {
                                    objectName: "btnEnregistrer"
                                    ico: "\uf0c7"
                                    text: "Enregistrer"
                                    color: "#b7e1ff"
                                    enabled: !echange.occupe("enrClasse:" + ligne.model.idClasse)
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: {
                                        forceActiveFocus()
                                        const i = ligne.index
                                        rootClasses.plusTard(() => rootClasses.enregistrer(i))
                                    }
                                }
                                MyBtn_2 {
                                    objectName: "btnSupprimer"
                                    ico: "\uf2ed"
                                    text: "Suppimer"
                                    color: "#ff8e8e"
                                    enabled: !echange.occupe("rmvClasse:" + ligne.model.idClasse)
                                    opacity: enabled ? 1 : 0.5
                                    onClicked: {
                                        forceActiveFocus()
                                        rootClasses.supprimer(ligne.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Confirmation {
        id: confirmer_suppr_classe
        objectName: "confirmer_suppr_classe"
        text: "<b>Souhaitez-vous supprimer cette classe </b>?"
    }

    // --- The drawer: establishments, subjects, teachers ---
    Drawer {
        id: drawer
        objectName: "drawer"

        // 0 ECOLES, 1 MATIERES, 2 ENSEIGNANTS; chosen at opening.
        property int page: 0
        readonly property bool large: page === 1 && Classes.estSecondaire(tableClasses.curNiv)

        // Pressed while the drawer is open: whether the press landed in it (see fermerSiDehors).
        property bool appuiDedans: false
        property bool appuiDehors: false

        // The overlay hears every press while the drawer shows, inside it too; the drawer's
        // own handler says which were inside once the press has gone through.
        function fermerSiDehors() {
            if (appuiDehors && !appuiDedans)
                close()
            appuiDehors = false
            appuiDedans = false
        }

        edge: Qt.LeftEdge
        modal: true
        // Not dragged: a sideways drag in a subject row scrolls the row. A non-interactive
        // drawer ignores Escape and presses outside, so the drawer closes on them itself.
        interactive: false
        height: rootClasses.height
        width: rootClasses.width > 750 ? (large ? 750 : 400) : rootClasses.width * 0.85
        padding: 0

        onClosed: rootClasses.reset()
        Overlay.onPressed: {
            // The overlay also reports the press that opens the drawer, made while it was hidden.
            if (!visible)
                return
            // A press while the subjects' teacher list is open is that list's (it closes on
            // a press outside it); the drawer stays.
            appuiDehors = !choixEnseignant.visible
            apresAppui.restart()
        }

        // Once the press has gone through the drawer's own handler.
        Timer {
            id: apresAppui
            interval: 0
            onTriggered: drawer.fermerSiDehors()
        }

        Shortcut {
            sequences: [StandardKey.Cancel]
            enabled: drawer.opened
            onActivated: drawer.close()
        }
        // Above the drawer's content, seeing its presses without taking them.
        Item {
            anchors.fill: parent
            z: 100
            PointHandler {
                onActiveChanged: if (active) drawer.appuiDedans = true
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"

                CheckBox {
                    id: chkBoxAll
                    objectName: "chkBoxAll"
                    x: 2
                    y: 2
                    width: 35
                    height: 35
                    onToggled: checked ? rootClasses.checkedAll() : rootClasses.reset()
                }
                Label {
                    anchors.centerIn: parent
                    text: ["ECOLES", "MATIERES", "ENSEIGNANTS"][drawer.page]
                    color: "white"
                    font.pixelSize: 12
                }
                Label {
                    id: btnCloseDrawer
                    objectName: "btnCloseDrawer"
                    anchors { right: parent.right; top: parent.top }
                    width: 40
                    height: 40
                    text: "x"
                    font { bold: true; pixelSize: 12 }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: fermer.containsMouse ? 0.8 : 1
                    background: Rectangle { color: "white"; opacity: 0.3 }
                    MouseArea {
                        id: fermer
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: drawer.close()
                    }
                }
            }

            StackLayout {
                id: stackpages
                objectName: "stackpages"

                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    objectName: "listeEcoles"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: modelEtablissements
                    delegate: LigneTiroir {
                        id: ligneEcole
                        required property int index
                        required property var model
                        width: ListView.view.width
                        height: 65
                        coche: model.check

                        Row {
                            anchors.fill: parent
                            spacing: 5
                            CheckBox {
                                anchors.verticalCenter: parent.verticalCenter
                                height: 35
                                checked: ligneEcole.model.check
                                onToggled: rootClasses.cocherEcole(ligneEcole.index, checked)
                            }
                            Rectangle {
                                width: 65
                                height: 65
                                color: "lightgray"
                                Label {
                                    anchors.centerIn: parent
                                    visible: logo.status !== Image.Ready && logo.status !== Image.Error
                                    text: "LOGO"
                                    font.pixelSize: 12
                                }
                                Image {
                                    id: logo
                                    anchors.fill: parent
                                    source: TexteRiche.image(ligneEcole.model.logo, backend.urlServeur(), "")
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                    visible: status === Image.Ready
                                }
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 120
                                text: ligneEcole.model.nom
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font { italic: true; pixelSize: 12; weight: ligneEcole.coche ? Font.DemiBold : Font.Normal }
                                color: ligneEcole.coche ? AppStyle.background_ : "black"
                            }
                        }
                    }
                }

                ListView {
                    id: listeMatieres
                    objectName: "listeMatieres"
                    // A row wider than a narrow drawer scrolls sideways with the whole list,
                    // rather than in a flickable of its own.
                    readonly property bool secondaire: Classes.estSecondaire(tableClasses.curNiv)
                    readonly property int largeurLigne: secondaire ? 740 : 390
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: Math.max(width, largeurLigne)
                    flickableDirection: Flickable.AutoFlickIfNeeded
                    model: modelMatieres
                    // Light items only: a list of sixty subjects shows at once, and a check box
                    // and a text field of the Controls per row made it slow to open.
                    delegate: LigneTiroir {
                        id: ligneMatiere
                        required property int index
                        required property var model
                        readonly property bool secondaire: listeMatieres.secondaire
                        width: ListView.view.contentWidth
                        height: 65
                        coche: model.check
                        onCocheChanged: leCoef.text = Classes.texte(ligneMatiere.model.coef)

                        Row {
                            height: 65
                            spacing: 5
                            MouseArea {
                                id: laCoche
                                objectName: "laCoche"
                                readonly property bool checked: ligneMatiere.coche
                                anchors.verticalCenter: parent.verticalCenter
                                width: 35
                                height: 35
                                cursorShape: Qt.PointingHandCursor
                                onClicked: rootClasses.cocherMatiere(ligneMatiere.index, !checked)
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 22
                                    height: 22
                                    color: laCoche.checked ? AppStyle.background_ : "white"
                                    border.color: laCoche.pressed ? "black" : "gray"
                                    Text {
                                        anchors.centerIn: parent
                                        visible: laCoche.checked
                                        text: "\uf00c"
                                        color: "white"
                                        font { family: webfont.name; pixelSize: 14 }
                                    }
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: ligneMatiere.secondaire ? 250 : 300
                                text: ligneMatiere.model.nom
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font { italic: true; pixelSize: 12; weight: ligneMatiere.coche ? Font.DemiBold : Font.Normal }
                                color: ligneMatiere.coche ? AppStyle.background_ : "black"
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 40
                                height: 36
                                color: "white"
                                border.color: leCoef.activeFocus ? AppStyle.background_ : "white"
                                TextInput {
                                    id: leCoef
                                    objectName: "leCoef"
                                    anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                                    verticalAlignment: TextInput.AlignVCenter
                                    clip: true
                                    activeFocusOnTab: true
                                    selectByMouse: true
                                    font.pixelSize: 12
                                    text: Classes.texte(ligneMatiere.model.coef)
                                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                                    onActiveFocusChanged: if (activeFocus) selectAll()
                                    onTextEdited: rootClasses.changerCoef(ligneMatiere.index, text)
                                }
                            }
                            // One light box per row; the list of teachers is one popup shared by
                            // every row, built only when opened (a choice list per row made the
                            // drawer slow to open with many teachers).
                            Rectangle {
                                id: l_enseignant
                                objectName: "l_enseignant"
                                readonly property int currentIndex: modelEnseignants.count > 0 ? ligneMatiere.model.index_ : -1
                                readonly property string currentText: rootClasses.versionPP >= 0 && currentIndex >= 0
                                    && currentIndex < modelEnseignants.count ? Classes.texte(modelEnseignants.get(currentIndex).libelle) : ""
                                anchors.verticalCenter: parent.verticalCenter
                                visible: ligneMatiere.secondaire
                                width: 350
                                height: 36
                                radius: 2
                                color: choixZone.pressed ? "#e0e0e0" : "white"
                                border.color: "#bdbdbd"
                                Text {
                                    anchors { fill: parent; leftMargin: 8; rightMargin: 28 }
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    text: l_enseignant.currentText
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    font { family: webfont.name; pixelSize: 14 }
                                    text: "\uf107"
                                }
                                MouseArea {
                                    id: choixZone
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: choixEnseignant.ouvrirPour(l_enseignant, ligneMatiere.index, leCoef)
                                }
                            }
                            Rectangle {
                                id: lePP
                                objectName: "lePP"
                                readonly property bool actif: rootClasses.ppDe(ligneMatiere.model.index_)
                                anchors.verticalCenter: parent.verticalCenter
                                visible: ligneMatiere.secondaire
                                width: 36
                                height: 36
                                radius: 18
                                color: actif ? "#24aa17" : "white"
                                border.color: actif ? "darkgreen" : "gray"
                                Text {
                                    anchors.centerIn: parent
                                    text: "pp"
                                    color: lePP.actif ? "white" : "black"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: rootClasses.basculerPP(ligneMatiere.index, leCoef.text)
                                }
                            }
                        }
                    }
                }

                ListView {
                    objectName: "listeEnseignants"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // Rows are made only while this page shows: a long list of teachers is
                    // filled with every subject list too.
                    model: stackpages.currentIndex === 2 ? modelEnseignants : null
                    delegate: LigneTiroir {
                        id: ligneEnseignant
                        required property int index
                        required property var model
                        width: ListView.view.width
                        // A teacher without an identifier is not shown here.
                        height: Classes.estVide(model.idEnseignant) ? 0 : 75
                        visible: height > 0
                        coche: model.check

                        RowLayout {
                            anchors.fill: parent
                            anchors.rightMargin: 8
                            spacing: 5
                            CheckBox {
                                objectName: "cocheEnseignant"
                                Layout.preferredWidth: 35
                                Layout.preferredHeight: 35
                                checked: ligneEnseignant.model.check
                                onToggled: rootClasses.cocherEnseignant(ligneEnseignant.index, checked)
                            }
                            Column {
                                Layout.fillWidth: true
                                Label {
                                    text: ligneEnseignant.model.nom + " " + ligneEnseignant.model.prenoms
                                    textFormat: Text.PlainText
                                    font { italic: true; pixelSize: 12; weight: ligneEnseignant.coche ? Font.DemiBold : Font.Normal }
                                    color: ligneEnseignant.coche ? AppStyle.background_ : "black"
                                }
                                Label {
                                    text: ligneEnseignant.model.statut
                                    textFormat: Text.PlainText
                                    font { italic: true; pixelSize: 11; weight: ligneEnseignant.coche ? Font.DemiBold : Font.Normal }
                                    color: ligneEnseignant.coche ? AppStyle.background_ : "black"
                                }
                                Label {
                                    text: Classes.cyclesEnseignant(ligneEnseignant.model)
                                    textFormat: Text.PlainText
                                    font { italic: true; pixelSize: 11; weight: ligneEnseignant.coche ? Font.DemiBold : Font.Normal }
                                    color: ligneEnseignant.coche ? AppStyle.background_ : "black"
                                }
                            }
                            Rectangle {
                                id: lePP2
                                objectName: "lePP2"
                                readonly property bool actif: rootClasses.versionPP >= 0 && ligneEnseignant.model.pp === true
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                radius: 20
                                color: actif ? "#24aa17" : "white"
                                border.color: actif ? "darkgreen" : "gray"
                                Label {
                                    anchors.centerIn: parent
                                    text: "pp"
                                    color: lePP2.actif ? "white" : "black"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: rootClasses.basculerPP2(ligneEnseignant.index)
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"

                Label {
                    id: btnDrawerApply
                    objectName: "btnDrawerApply"
                    anchors.centerIn: parent
                    text: "Appliquer"
                    color: "white"
                    font.pixelSize: 12
                    enabled: rootClasses.peutAppliquer
                    opacity: !enabled ? 0.4 : appliquerZone.containsMouse ? 0.7 : 1
                    MouseArea {
                        id: appliquerZone
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rootClasses.appliquer()
                    }
                }
            }
        }

        BusyIndicator {
            id: waiting
            objectName: "waiting"
            anchors.centerIn: parent
            running: false
        }
    }

    // The cells of the entry row and of the class rows.
    component BoiteClasse: ComboBox {
        id: boite
        property bool ok: true
        height: 40
        font.pixelSize: 12
        leftPadding: 5
        rightPadding: 5
        // Levels are shown as typed: markup in a level's name never renders (nor fetches).
        // (Wrapped in a Component by hand: an inline component's delegate is not wrapped for it.)
        delegate: Component {
            RangChoix {
                required property int index
                width: boite.width
                highlighted: boite.highlightedIndex === index
                text: boite.textAt(index)
                font: boite.font
            }
        }
        background: Rectangle {
            color: "white"
            border.color: boite.activeFocus ? AppStyle.background_ : "white"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 2
                color: "darkred"
                visible: !boite.ok
            }
        }
    }
    component ChampClasse: TextField {
        id: champ
        property bool ok: true
        height: 40
        font.pixelSize: 12
        leftPadding: 5
        rightPadding: 5
        selectByMouse: true
        background: Rectangle {
            color: "white"
            border.color: champ.activeFocus ? AppStyle.background_ : "white"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 2
                color: "darkred"
                visible: !champ.ok
            }
        }
    }
    // The teachers offered to a subject row, shared by every row of MATIERES.
    Popup {
        id: choixEnseignant
        objectName: "choixEnseignant"
        property int ligne: -1
        property var champCoef: null
        function ouvrirPour(boite, i, coef) {
            ligne = i
            champCoef = coef
            const p = boite.mapToItem(rootClasses, 0, boite.height)
            x = p.x
            y = Math.max(0, Math.min(p.y, rootClasses.height - height))
            width = boite.width
            open()
        }
        function choisir(i) {
            const coef = champCoef ? champCoef.text : ""
            close()
            if (ligne >= 0)
                rootClasses.choisirEnseignant(ligne, i, coef)
        }
        height: Math.min(implicitContentHeight + topPadding + bottomPadding, 300)
        padding: 1
        onClosed: champCoef = null
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: choixEnseignant.visible ? modelEnseignants : null
            // Names are shown as typed: markup in a name never renders (nor fetches).
            delegate: RangChoix {
                required property int index
                required property var model
                width: ListView.view.width
                height: 32
                font.pixelSize: 12
                text: Classes.texte(model.libelle)
                onClicked: choixEnseignant.choisir(index)
            }
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    // A row of a choice list: its text as typed, never read as markup.
    component RangChoix: ItemDelegate {
        id: rangChoix
        contentItem: Text {
            text: rangChoix.text
            textFormat: Text.PlainText
            font: rangChoix.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A drawer row: dims under the mouse, ends with a thin line.
    component LigneTiroir: Item {
        property bool coche: false
        opacity: survol.hovered ? 0.8 : 1
        HoverHandler { id: survol }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10; rightMargin: 10 }
            height: 1
            color: "#23a8f2"
        }
    }
}

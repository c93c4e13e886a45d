// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/configuration/classes.js" as ClassesJs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The classes of the current establishment and school year: a level filter, an entry row to
// add a class, one editable row per class grouped by establishment, the printed list, and a
// drawer where the establishments of a new class and the subjects, coefficients and teachers
// of a class are chosen. What the drawer chooses reaches the server only when the class is
// added or saved. The table is ClassesTableau.qml (its rows ClassesLigne.qml), the drawer
// ClassesTiroir.qml; this frame holds the page's models and what the page does.
Rectangle {
    id: rootClasses

    property string pagename: "PAGE-CLASSES"
    // The drawer's working maps (see js/configuration/classes.js), from opening to closing.
    property var cartes: ClassesJs.cartesVides()
    // Bumped when a teacher's `pp` changes, so that the toggles showing it follow.
    property int versionPP: 0
    // Whether a class list (full or level) is out.
    readonly property bool chargementEnCours: echange.occupe("classes")
    // Whether the subjects and teachers of this opening have arrived. Until then (or after
    // they failed) the lists may still show another class's rows, unticked: applying them
    // would empty this class's subjects or teachers.
    property bool listesChargees: true
    readonly property bool peutAppliquer: drawer.page === 0 || listesChargees

    property alias tableClasses: tableau.tableClasses
    property alias modelClasses: modelClasses
    property alias modelEtablissements: modelEtablissements
    property alias modelMatieres: modelMatieres
    property alias modelEnseignants: modelEnseignants
    property alias filtreEtat: filtreEtat
    property alias btnImprimer: btnImprimer
    property alias h_niveau: tableau.h_niveau
    property alias h_numero: tableau.h_numero
    property alias h_cycle: tableau.h_cycle
    property alias h_capacite: tableau.h_capacite
    property alias btnEcole: tableau.btnEcole
    property alias btnMatieres: tableau.btnMatieres
    property alias btnEnseignant: tableau.btnEnseignant
    property alias btnAjouter: tableau.btnAjouter
    property alias drawer: drawer
    property alias waiting: drawer.waiting
    property alias chkBoxAll: drawer.chkBoxAll
    property alias confirmer_suppr_classe: confirmer_suppr_classe
    // The page's exchanges, for its table and drawer.
    property alias echange: echange

    // --- Class lists ---

    // A full load: the classes, the establishments (`load` true) and the levels.
    function replyLstClasse(reply, load) {
        modelClasses.clear()
        tableClasses.currentIndex = -1
        if (load === true)
            modelEtablissements.clear()
        echange.lire(reply, {
            "endpoint": "lstClasses", "cle": "classes",
            "quandSucces": (e) => remplir(ClassesJs.lireListe(e, load === true), load === true),
            "quandFin": () => { waiting.running = false }
        })
    }

    // The classes of one level; the levels and establishments stay.
    function lstNiveauClasses(reply) {
        modelClasses.clear()
        tableClasses.currentIndex = -1
        echange.lire(reply, {
            "endpoint": "lstNiveauClasses", "cle": "classes",
            "quandSucces": (e) => remplirLignes(ClassesJs.lireListe(e, false).classes),
            "quandFin": () => { waiting.running = false }
        })
    }

    // All rows in one insertion: the table lays out and builds its rows once.
    function remplirLignes(classes) {
        modelClasses.clear()
        if (classes.length > 0)
            modelClasses.append(classes)
        tableClasses.currentIndex = -1
    }

    function remplir(lecture, load) {
        remplirLignes(lecture.classes)
        if (load) {
            modelEtablissements.clear()
            if (lecture.ets.length > 0)
                modelEtablissements.append(lecture.ets)
        }
        filtreEtat.suggestions = []
        filtreEtat.suggestions = lecture.nivOnly.slice()
        tableClasses.nivOnly = lecture.nivOnly.slice()
    }

    function filtrer(niveau) {
        if (Valeurs.estBlanc(niveau))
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
        Apres.plusTard(() => {
            tableClasses.ajoutDemande = false
            ajouter()
        })
    }

    function ajouter() {
        tableClasses.currentIndex = -1
        tableClasses.ecoles_ = ClassesJs.ecolesAjout(tableClasses.ecoles_, ui_index.defaultEts)
        const v = ClassesJs.verifier(h_niveau.currentText, h_numero.text, h_cycle.currentText)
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
            "parties": ClassesJs.partiesAjout(entree, tableClasses.ecoles_, tableClasses.matiEnsg, contexte()),
            "quandSucces": () => {
                replyLstClasse(ui_index.lstClasses(true), true)
                viderEntree()
            },
            // The list shows whether the class is there; the entry row keeps what was typed.
            "recharger": () => rechargerSelonFiltre()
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
        tableClasses.matiEnsg = ClassesJs.matiEnsgVide()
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
        const v = ClassesJs.verifier(ClassesJs.texteNiveau(ligne.niveau, choix), ligne.numero, ClassesJs.texteCycle(ligne.cycle))
        modelClasses.setProperty(i, "ok_niveau", v.niveau)
        modelClasses.setProperty(i, "ok_numero", v.numero)
        modelClasses.setProperty(i, "ok_cycle", v.cycle)
        if (!v.valide) {
            appWin.setMessage("Veuillez remplir correctement les champs.", "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrClasse", "cle": "enrClasse:" + ligne.idClasse, "info": true,
            "parties": ClassesJs.partiesEnregistrement(ligne, choix, contexte()),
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
            "champs": ClassesJs.champsSuppression(c.idClasse, c.idEtablissement, contexte()),
            "capture": c,
            "quandSucces": (e, capture) => {
                for (let k = modelClasses.count - 1; k >= 0; --k) {
                    if (modelClasses.get(k).idClasse === capture.idClasse)
                        modelClasses.remove(k)
                }
                tableClasses.currentIndex = -1
            },
            "recharger": () => rechargerSelonFiltre()
        })
    }

    function imprimer() {
        if (modelClasses.count === 0)
            return
        const lignes = []
        for (let i = 0; i < modelClasses.count; ++i)
            lignes.push(modelClasses.get(i))
        ui_index.sendToPrinter(ClassesJs.pageImpression(Impression.ecoleCourante(ui_index), lignes),
                               ClassesJs.parametresImpression(ui_index.defaultEtsLogo))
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
        if (Valeurs.estBlanc(cycle))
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
                remplirEnseignants(ClassesJs.lireEnseignants(e))
            }
        })
    }

    function replyLstMatiere(reply, niv) {
        echange.lire(reply, {
            "endpoint": "toutesLesMatieres", "cle": "tiroir",
            "quandFin": () => { waiting.running = false },
            "quandSucces": (e) => {
                remplirMatieres(ClassesJs.lireMatieres(e), niv)
                listesChargees = true
            }
        })
    }

    // --- What the drawer does (ClassesTiroir.qml), under the page's names ---

    function remplirEnseignants(enseignants) { return drawer.remplirEnseignants(enseignants) }
    function remplirMatieres(matieresCycle, niv) { return drawer.remplirMatieres(matieresCycle, niv) }
    function lignes(modele) { return drawer.lignes(modele) }
    function setCheckedEcoles(datas) { return drawer.setCheckedEcoles(datas) }
    function setCheckedMatieres(datas) { return drawer.setCheckedMatieres(datas) }
    function setCheckedEnseignants(ensgs) { return drawer.setCheckedEnseignants(ensgs) }
    function setIndexEnseignant(mEnsg) { return drawer.setIndexEnseignant(mEnsg) }
    function enseignantA(i) { return drawer.enseignantA(i) }
    function changerPP(i, pp) { return drawer.changerPP(i, pp) }
    function ppDe(i) { return drawer.ppDe(i) }
    function cocherEcole(i, coche) { return drawer.cocherEcole(i, coche) }
    function cocherMatiere(i, coche) { return drawer.cocherMatiere(i, coche) }
    function cocherEnseignant(i, coche) { return drawer.cocherEnseignant(i, coche) }
    function changerCoef(i, texteChamp) { return drawer.changerCoef(i, texteChamp) }
    function coefPrecedent(i) { return drawer.coefPrecedent(i) }
    function choisirEnseignant(i, t, texteChamp) { return drawer.choisirEnseignant(i, t, texteChamp) }
    function basculerPP(i, texteChamp) { return drawer.basculerPP(i, texteChamp) }
    function basculerPP2(i) { return drawer.basculerPP2(i) }
    function checkedAll() { return drawer.checkedAll() }
    function reset() { return drawer.reset() }
    function appliquer() { return drawer.appliquer() }

    color: "transparent"

    // The page's ground, translucent over the frame's picture; the content stays opaque.
    Rectangle {
        anchors.fill: parent
        color: ui_index.bgcolorSecondaire
        opacity: ui_index.flouBG
    }

    Echangeur { id: echange }

    ListModel { id: modelClasses }
    ListModel { id: modelEtablissements }
    // Fixed roles, each of one type, fill much faster than dynamic ones: a subject row holds its
    // coefficient as text with the form it came in (see js/configuration/classes.js).
    ListModel { id: modelMatieres }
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
    ClassesTableau {
        id: tableau
        cadre: rootClasses
        anchors { top: outils.bottom; topMargin: 5; left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    Confirmation {
        id: confirmer_suppr_classe
        objectName: "confirmer_suppr_classe"
        text: "<b>Souhaitez-vous supprimer cette classe </b>?"
    }

    // --- The drawer: establishments, subjects, teachers ---
    ClassesTiroir {
        id: drawer
        cadre: rootClasses
    }
}

// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/classes.js" as ClassesJs
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The classes page's drawer: the establishments of a new class (ECOLES), the subjects and
// coefficients of a class with their teachers (MATIERES, ClassesTiroirMatieres.qml) and the
// teachers of a primary class (ENSEIGNANTS). What is ticked is kept in the page's working maps
// (`cartes`, see js/configuration/classes.js) and becomes the class's `matiEnsg` or its
// establishments on "Appliquer"; it reaches the server only when the class is added or saved.
Drawer {
    id: drawer

    // The classes page: its models, its working maps and its table.
    property var cadre

    property alias waiting: waiting
    property alias chkBoxAll: chkBoxAll
    property alias btnDrawerApply: bandes.texteAppliquer
    property alias btnCloseDrawer: bandes.btnCloseDrawer

    // 0 ECOLES, 1 MATIERES, 2 ENSEIGNANTS; chosen at opening.
    property int page: 0
    readonly property bool large: page === 1 && ClassesJs.estSecondaire(drawer.cadre.tableClasses.curNiv)

    // What the subject rows show of each teacher, by teacher row: built once per teacher reply,
    // so that a row reads its teacher's name and "pp" without asking the model for the teacher.
    property var libellesEnseignants: []
    property var ppEnseignants: []
    // The identifiers of the teacher and subject rows, by row, for finding the class's own.
    property var idsEnseignants: []
    property var idsMatieres: []
    // The teacher rows the model was last filled with, as given.
    property var enseignantsLus: []

    // The press going on while the drawer is open: whether it landed in it (see fermerSiDehors).
    property bool appuiDedans: false
    property bool appuiDehors: false

    // The overlay hears every press while the drawer shows, inside it too, before any item
    // does: there each press starts unmarked, and the drawer's own handler marks it as inside
    // as it goes through; the decision waits for that (apresAppui). A mark an earlier press
    // left, its decision still pending, never counts for a later one.
    function fermerSiDehors() {
        if (appuiDehors && !appuiDedans)
            close()
        appuiDehors = false
        appuiDedans = false
    }

    // The teachers of a reply, with those of the class ticked. Each opening asks for them again
    // and a school's list seldom changes between two: a reply with the teachers the rows hold
    // keeps the rows, and only what the page changes in them (the ticks and "pp") goes back to
    // what the reply says.
    function remplirEnseignants(enseignants) {
        const modele = drawer.cadre.modelEnseignants
        if (modele.count === enseignants.length && ClassesJs.memesEnseignants(enseignantsLus, enseignants)) {
            // The ticked rows are those of the working map (see cocherEnseignant).
            for (const c of drawer.cadre.cartes.enseignantsCoches)
                modele.setProperty(c.cle, "check", false)
            drawer.cadre.cartes.enseignantsCoches = []
            let pp = null
            for (let i = 0; i < enseignants.length; ++i) {
                const v = enseignants[i].pp === true
                if (ppEnseignants[i] !== v) {
                    modele.setProperty(i, "pp", enseignants[i].pp)
                    if (pp === null)
                        pp = ppEnseignants.slice()
                    pp[i] = v
                }
            }
            if (pp !== null)
                ppEnseignants = pp
        } else {
            modele.clear()
            drawer.cadre.cartes.enseignantsCoches = []
            // All rows in one insertion: the views update once.
            if (enseignants.length > 0)
                modele.append(enseignants)
            // In one pass; the rows of a reply hold text already, and only other values are read
            // as text (a call into a library per teacher would cost more than the rest).
            const pp = [], libelles = [], ids = []
            for (let i = 0; i < enseignants.length; ++i) {
                const e = enseignants[i]
                pp.push(e.pp === true)
                libelles.push(typeof e.libelle === "string" ? e.libelle : Valeurs.texte(e.libelle))
                ids.push(typeof e.idEnseignant === "string" ? e.idEnseignant : Valeurs.texte(e.idEnseignant))
            }
            ppEnseignants = pp
            libellesEnseignants = libelles
            idsEnseignants = ids
        }
        enseignantsLus = enseignants
        drawer.cadre.versionPP += 1
        const ensgs = ClassesJs.listesMatiEnsg(drawer.cadre.matiEnsgCourant()).enseignants
        if (ensgs.length > 0)
            setCheckedEnseignants(ensgs)
    }

    // The subjects of a reply, with those of the class ticked with their coefficients and
    // (secondary and higher) their teachers.
    function remplirMatieres(matieresCycle, niv) {
        drawer.cadre.cartes.ssuperieur = []
        drawer.cadre.cartes.matieresCoches = []
        remplacerLignes(drawer.cadre.modelMatieres, matieresCycle.map(ClassesJs.ligneModeleMatiere))
        idsMatieres = matieresCycle.map(m => typeof m.idMatiere === "string" ? m.idMatiere : Valeurs.texte(m.idMatiere))
        // From the top, as a list filled anew would be.
        listeMatieres.contentY = listeMatieres.originY
        listeMatieres.remplie()
        const matieres = ClassesJs.listesMatiEnsg(drawer.cadre.matiEnsgCourant()).matieres
        if (matieres.length === 0)
            return
        setCheckedMatieres(matieres)
        if (ClassesJs.estSecondaire(niv))
            setIndexEnseignant(matieres)
    }

    // The rows of the previous opening are overwritten in place: a list of the same cycle's
    // subjects keeps its rows on screen, and only what differs is redrawn.
    function remplacerLignes(modele, lignes) {
        if (modele.count > lignes.length)
            modele.remove(lignes.length, modele.count - lignes.length)
        const gardees = modele.count
        for (let i = 0; i < gardees; ++i)
            modele.set(i, lignes[i])
        if (lignes.length > gardees)
            modele.append(lignes.slice(gardees))
    }

    function lignes(modele) {
        const l = []
        for (let i = 0; i < modele.count; ++i)
            l.push(modele.get(i))
        return l
    }

    function setCheckedEcoles(datas) {
        const l = lignes(drawer.cadre.modelEtablissements)
        for (const d of Valeurs.liste(datas)) {
            const i = ClassesJs.indexDe(l, "id", ClassesJs.idDeEcole(d))
            if (i >= 0)
                cocherEcole(i, true)
        }
    }

    function setCheckedMatieres(datas) {
        for (const d of Valeurs.liste(datas)) {
            const i = idsMatieres.indexOf(Valeurs.texte(d.idMtr))
            if (i < 0)
                continue
            const c = ClassesJs.roleCoef(d.coef)
            drawer.cadre.modelMatieres.setProperty(i, "coef", c.coef)
            drawer.cadre.modelMatieres.setProperty(i, "coefNombre", c.coefNombre)
            cocherMatiere(i, true)
        }
    }

    function setCheckedEnseignants(ensgs) {
        for (const d of Valeurs.liste(ensgs)) {
            const i = idsEnseignants.indexOf(Valeurs.texte(d.idEsg))
            if (i < 0)
                continue
            changerPP(i, d.pp === true)
            cocherEnseignant(i, true)
        }
    }

    function setIndexEnseignant(mEnsg) {
        for (const d of Valeurs.liste(mEnsg)) {
            const im = idsMatieres.indexOf(Valeurs.texte(d.idMtr))
            const ie = idsEnseignants.indexOf(Valeurs.texte(d.idEsg))
            if (im < 0 || ie < 0)
                continue
            changerPP(ie, d.pp === true)
            cocherEnseignant(ie, true)
            drawer.cadre.modelMatieres.setProperty(im, "index_", ie)
            const m = drawer.cadre.modelMatieres.get(im)
            if (m.check) {
                const avant = ClassesJs.valeurDe(drawer.cadre.cartes.ssuperieur, im)
                ClassesJs.poser(drawer.cadre.cartes.ssuperieur, im,
                              ClassesJs.entreeSecondaire(m, enseignantA(ie), avant ? avant.coef : ClassesJs.coefDeLigne(m)))
            }
        }
    }

    function enseignantA(i) {
        return i >= 0 && i < drawer.cadre.modelEnseignants.count ? drawer.cadre.modelEnseignants.get(i) : null
    }

    // A teacher's `pp` changes for every entry that names the teacher.
    function changerPP(i, pp) {
        const t = enseignantA(i)
        if (!t)
            return
        drawer.cadre.modelEnseignants.setProperty(i, "pp", pp)
        if (ppEnseignants[i] !== pp) {
            const p = ppEnseignants.slice()
            p[i] = pp
            ppEnseignants = p
        }
        ClassesJs.propagerPP(drawer.cadre.cartes.ssuperieur, t.idEnseignant, pp)
        ClassesJs.propagerPP(drawer.cadre.cartes.enseignantsCoches, t.idEnseignant, pp)
        drawer.cadre.versionPP += 1
    }

    function ppDe(i) {
        return drawer.cadre.versionPP >= 0 && ppEnseignants[i] === true
    }

    function cocherEcole(i, coche) {
        drawer.cadre.modelEtablissements.setProperty(i, "check", coche)
        if (coche)
            ClassesJs.poser(drawer.cadre.cartes.ecoles, i, drawer.cadre.modelEtablissements.get(i).id)
        else
            ClassesJs.retirer(drawer.cadre.cartes.ecoles, i)
    }

    function cocherMatiere(i, coche) {
        drawer.cadre.modelMatieres.setProperty(i, "check", coche)
        const m = drawer.cadre.modelMatieres.get(i)
        const niv = drawer.cadre.tableClasses.curNiv
        if (ClassesJs.estSecondaire(niv)) {
            if (coche) {
                ClassesJs.poser(drawer.cadre.cartes.ssuperieur, i, ClassesJs.entreeSecondaire(m, enseignantA(m.index_), ClassesJs.coefDeLigne(m)))
            } else {
                changerPP(m.index_, false)
                drawer.cadre.modelMatieres.setProperty(i, "index_", 0)
                ClassesJs.retirer(drawer.cadre.cartes.ssuperieur, i)
            }
        } else if (ClassesJs.estPrimaire(niv)) {
            if (coche)
                ClassesJs.poser(drawer.cadre.cartes.matieresCoches, i, ClassesJs.entreePrimaire(m, ClassesJs.coefDeLigne(m)))
            else
                ClassesJs.retirer(drawer.cadre.cartes.matieresCoches, i)
        }
    }

    function cocherEnseignant(i, coche) {
        drawer.cadre.modelEnseignants.setProperty(i, "check", coche)
        const t = drawer.cadre.modelEnseignants.get(i)
        if (coche)
            ClassesJs.poser(drawer.cadre.cartes.enseignantsCoches, i, { "idEsg": t.idEnseignant, "pp": t.pp === true })
        else
            ClassesJs.retirer(drawer.cadre.cartes.enseignantsCoches, i)
    }

    // Typing a coefficient: only a ticked subject and a number are recorded.
    function changerCoef(i, texteChamp) {
        const m = drawer.cadre.modelMatieres.get(i)
        if (!m.check || !ClassesJs.coefValide(texteChamp))
            return
        drawer.cadre.modelMatieres.setProperty(i, "coef", texteChamp)
        drawer.cadre.modelMatieres.setProperty(i, "coefNombre", false)
        if (ClassesJs.estSecondaire(drawer.cadre.tableClasses.curNiv))
            ClassesJs.poser(drawer.cadre.cartes.ssuperieur, i, ClassesJs.entreeSecondaire(m, enseignantA(m.index_), texteChamp))
        else if (ClassesJs.estPrimaire(drawer.cadre.tableClasses.curNiv))
            ClassesJs.poser(drawer.cadre.cartes.matieresCoches, i, ClassesJs.entreePrimaire(m, texteChamp))
    }

    function coefPrecedent(i) {
        const avant = ClassesJs.valeurDe(drawer.cadre.cartes.ssuperieur, i)
        return avant ? avant.coef : ClassesJs.coefDeLigne(drawer.cadre.modelMatieres.get(i))
    }

    function choisirEnseignant(i, t, texteChamp) {
        const m = drawer.cadre.modelMatieres.get(i)
        if (!m.check || !ClassesJs.estSecondaire(drawer.cadre.tableClasses.curNiv))
            return
        drawer.cadre.modelMatieres.setProperty(i, "index_", t)
        ClassesJs.poser(drawer.cadre.cartes.ssuperieur, i, ClassesJs.entreeSecondaire(m, enseignantA(t),
                                                                   ClassesJs.coefDuChamp(texteChamp, coefPrecedent(i))))
    }

    function basculerPP(i, texteChamp) {
        const m = drawer.cadre.modelMatieres.get(i)
        if (drawer.cadre.modelEnseignants.count === 0 || !m.check || !ClassesJs.estSecondaire(drawer.cadre.tableClasses.curNiv))
            return
        const t = m.index_
        const coef = ClassesJs.coefDuChamp(texteChamp, coefPrecedent(i))
        changerPP(t, !(enseignantA(t) && enseignantA(t).pp === true))
        ClassesJs.poser(drawer.cadre.cartes.ssuperieur, i, ClassesJs.entreeSecondaire(m, enseignantA(t), coef))
    }

    function basculerPP2(i) {
        if (drawer.cadre.modelEnseignants.count === 0)
            return
        const t = drawer.cadre.modelEnseignants.get(i)
        if (!t.check)
            return
        changerPP(i, !(t.pp === true))
        ClassesJs.poser(drawer.cadre.cartes.enseignantsCoches, i, { "idEsg": t.idEnseignant, "pp": t.pp === true })
    }

    function checkedAll() {
        chkBoxAll.checked = true
        if (drawer.page === 0) {
            for (let i = 0; i < drawer.cadre.modelEtablissements.count; ++i)
                cocherEcole(i, true)
        } else if (drawer.page === 1) {
            for (let i = 0; i < drawer.cadre.modelMatieres.count; ++i) {
                drawer.cadre.modelMatieres.setProperty(i, "index_", 0)
                cocherMatiere(i, true)
            }
        } else {
            // Teachers without an identifier are not shown, so they are not ticked either.
            for (let i = 0; i < drawer.cadre.modelEnseignants.count; ++i) {
                if (!Valeurs.estBlanc(drawer.cadre.modelEnseignants.get(i).idEnseignant))
                    cocherEnseignant(i, true)
            }
        }
    }

    function reset() {
        drawer.cadre.cartes = ClassesJs.cartesVides()
        chkBoxAll.checked = false
        for (let i = 0; i < drawer.cadre.modelEtablissements.count; ++i)
            drawer.cadre.modelEtablissements.setProperty(i, "check", false)
        for (let i = 0; i < drawer.cadre.modelMatieres.count; ++i) {
            drawer.cadre.modelMatieres.setProperty(i, "check", false)
            drawer.cadre.modelMatieres.setProperty(i, "index_", 0)
        }
        for (let i = 0; i < drawer.cadre.modelEnseignants.count; ++i) {
            drawer.cadre.modelEnseignants.setProperty(i, "check", false)
            drawer.cadre.modelEnseignants.setProperty(i, "pp", false)
        }
        ppEnseignants = ppEnseignants.map(() => false)
        drawer.cadre.versionPP += 1
    }

    function appliquer() {
        if (!drawer.cadre.peutAppliquer)
            return
        const r = ClassesJs.appliquer(drawer.page, drawer.cadre.tableClasses.curNiv, drawer.cadre.cartes, drawer.cadre.matiEnsgCourant())
        if (r !== null && r.ecoles_ !== undefined)
            drawer.cadre.tableClasses.ecoles_ = r.ecoles_
        if (r !== null && r.matiEnsg !== undefined) {
            const i = drawer.cadre.tableClasses.currentIndex
            if (i >= 0 && i < drawer.cadre.modelClasses.count)
                drawer.cadre.modelClasses.setProperty(i, "matiEnsg", JSON.stringify(r.matiEnsg))
            else
                drawer.cadre.tableClasses.matiEnsg = r.matiEnsg
        }
        reset()
        drawer.close()
    }

    objectName: "drawer"
    edge: Qt.LeftEdge
    modal: true
    // Not dragged: a sideways drag in a subject row scrolls the row. A non-interactive
    // drawer ignores Escape and presses outside, so the drawer closes on them itself.
    interactive: false
    height: drawer.cadre.height
    width: drawer.cadre.width > 750 ? (large ? 750 : 400) : drawer.cadre.width * 0.85
    padding: 0

    onClosed: drawer.reset()
    Overlay.onPressed: {
        // The overlay also reports the press that opens the drawer, made while it was hidden.
        if (!visible)
            return
        // A press while the subjects' teacher list is open is that list's (it closes on
        // a press outside it); the drawer stays.
        appuiDehors = !listeMatieres.choixEnseignant.visible
        appuiDedans = false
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

    BandesTiroir {
        id: bandes

        anchors.fill: parent
        popup: drawer
        titre: ["ECOLES", "MATIERES", "ENSEIGNANTS"][drawer.page]
        titreAncre: true
        fermerPrendFocus: false
        bandeBouton: false
        estompe: true
        actif: drawer.cadre.peutAppliquer
        onAppliquer: drawer.appliquer()

        entete: CheckBox {
            id: chkBoxAll
            objectName: "chkBoxAll"
            x: 2
            y: 2
            width: 35
            height: 35
            onToggled: checked ? drawer.checkedAll() : drawer.reset()
        }

        StackLayout {
            id: stackpages
            objectName: "stackpages"

            currentIndex: drawer.page

            anchors.fill: parent

            ListView {
                objectName: "listeEcoles"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: drawer.cadre.modelEtablissements
                delegate: ClassesLigneTiroir {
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
                            onToggled: drawer.cocherEcole(ligneEcole.index, checked)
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

            ClassesTiroirMatieres {
                id: listeMatieres
                cadre: drawer.cadre
                libellesEnseignants: drawer.libellesEnseignants
                ppEnseignants: drawer.ppEnseignants
            }

            ListView {
                objectName: "listeEnseignants"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Rows are made only while this page shows: a long list of teachers is
                // filled with every subject list too.
                model: stackpages.currentIndex === 2 ? drawer.cadre.modelEnseignants : null
                delegate: ClassesLigneTiroir {
                    id: ligneEnseignant
                    required property int index
                    required property var model
                    width: ListView.view.width
                    // A teacher without an identifier is not shown here.
                    height: Valeurs.estBlanc(model.idEnseignant) ? 0 : 75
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
                            onToggled: drawer.cocherEnseignant(ligneEnseignant.index, checked)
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
                                text: ClassesJs.cyclesEnseignant(ligneEnseignant.model)
                                textFormat: Text.PlainText
                                font { italic: true; pixelSize: 11; weight: ligneEnseignant.coche ? Font.DemiBold : Font.Normal }
                                color: ligneEnseignant.coche ? AppStyle.background_ : "black"
                            }
                        }
                        Rectangle {
                            id: lePP2
                            objectName: "lePP2"
                            readonly property bool actif: drawer.cadre.versionPP >= 0 && ligneEnseignant.model.pp === true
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
                                onClicked: drawer.basculerPP2(ligneEnseignant.index)
                            }
                        }
                    }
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

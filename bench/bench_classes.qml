import QtQuick
import QtQuick.Controls
import QVECOLE
import APP 1.0
import "qrc:/QVECOLE/js/configuration/classes.js" as ClassesJs

// The classes page, with stand-ins for the frame's shared objects, and a bare list view of
// five text cells per row over the same classes; one shown at a time, driven by
// bench_classes.cpp.
Item {
    id: scene

    width: 1366
    height: 768

    property var classes: []

    // The session and the window's objects the page reaches, as the window sets them up; nothing
    // is asked of the server here.
    Component.onCompleted: {
        SessionCourante.appOptions = { "user": { "id": "USR-1", "ecoles": [{ "annescolaire": { "id": "2025-2026" } }] } }
        SessionCourante.defaultEts = "ECL-1"
        SessionCourante.storedb = "bd"
        SessionCourante.serveur = backend
    }
    Backend { id: backend }
    BusyIndicator { id: en_attente; visible: false }

    function preparer(nombre) {
        const noms = ["Lycée Moderne Les Flamboyants", "Groupe Scolaire Les Palmiers", "Collège Les Cocotiers"]
        const niveaux = ["6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TLE"]
        const c = []
        for (let i = 0; i < nombre; ++i) {
            const e = Math.floor(i * 3 / nombre)
            c.push({ "idClasse": "CLS-" + i, "niveau": niveaux[i % niveaux.length], "numero": String(i), "cycle": "SECONDAIRE",
                     "capacite": String(40 + i % 20), "idEtablissement": "ECL-" + e, "nomEtablissement": noms[e],
                     "matiEnsg": "{\"matieres\":[],\"enseignants\":[]}" })
        }
        scene.classes = c
    }
    function montrer(laPage) {
        page.visible = laPage
        nue.visible = !laPage
    }
    function vider() {
        page.modelClasses.clear()
        modeleNu.clear()
        page.tableClasses.contentY = 0
        nue.contentY = 0
    }
    // The page's area object, as its drawer is given it.
    function zone() {
        return page.drawer.zone
    }
    function remplirPage() {
        scene.zone().remplir(ClassesJs.lireListe({ "action": "lstClasses", "nivOnly": [{ "niveau": "6EME" }],
                                          "message": { "classes": scene.classes, "ets": [] } }, true), true)
    }
    function remplirNue() {
        for (const c of scene.classes)
            modeleNu.append(c)
    }
    // One page further down; false at the bottom.
    function defilerPage() {
        const t = page.tableClasses
        const fin = Math.max(0, t.contentHeight - t.height)
        if (t.contentY >= fin)
            return false
        t.contentY = Math.min(t.contentY + t.height, fin)
        return true
    }
    function defilerNue() {
        const fin = Math.max(0, nue.contentHeight - nue.height)
        if (nue.contentY >= fin)
            return false
        nue.contentY = Math.min(nue.contentY + nue.height, fin)
        return true
    }
    // The drawer on MATIERES for a secondary class: 60 subjects, 200 teachers.
    function ouvrirMatieres(nbMatieres, nbEnseignants) {
        const ensg = []
        for (let i = 0; i < nbEnseignants; ++i)
            ensg.push(ClassesJs.ligneEnseignant({ "idEnseignant": "ESG-" + i, "nom": "NOM" + i, "prenoms": "Prénom", "secondaire": "true" }))
        const mat = []
        for (let i = 0; i < nbMatieres; ++i)
            mat.push(ClassesJs.ligneMatiere({ "idMatiere": "MTR-" + i, "nom": "MATIERE " + i, "coef": "2" }))
        page.tableClasses.currentIndex = -1
        page.tableClasses.curNiv = "SECONDAIRE"
        scene.zone().remplirEnseignants(ensg)
        scene.zone().remplirMatieres(mat, "SECONDAIRE")
        scene.zone().tiroirDemande(1)
    }
    function fermerTiroir() {
        page.drawer.close()
    }
    // How far the drawer is out: 0 closed, 1 fully open.
    function positionTiroir() {
        return page.drawer.visible ? page.drawer.position : 0
    }
    function ouvrirNue(nbMatieres) {
        const l = []
        for (let i = 0; i < nbMatieres; ++i)
            l.push({ "niveau": "MATIERE " + i, "numero": "2", "cycle": "", "capacite": "", "nomEtablissement": "" })
        modeleNu.clear()
        for (const x of l)
            modeleNu.append(x)
    }

    Classes {
        id: page
        anchors.fill: parent
    }

    ListModel { id: modeleNu }
    ListView {
        id: nue
        anchors.fill: parent
        visible: false
        clip: true
        model: modeleNu
        delegate: Row {
            required property var model
            height: 42
            spacing: 1
            Text { width: 160; height: 42; text: parent.model.niveau; verticalAlignment: Text.AlignVCenter }
            Text { width: 160; height: 42; text: parent.model.numero; verticalAlignment: Text.AlignVCenter }
            Text { width: 160; height: 42; text: parent.model.cycle; verticalAlignment: Text.AlignVCenter }
            Text { width: 160; height: 42; text: parent.model.capacite; verticalAlignment: Text.AlignVCenter }
            Text { width: 480; height: 42; text: parent.model.nomEtablissement; verticalAlignment: Text.AlignVCenter }
        }
    }
}

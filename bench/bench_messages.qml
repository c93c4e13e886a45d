import QtQuick
import QVECOLE
import "qrc:/QVECOLE/js/messagerie/messages.js" as Messages

// The message view and the parents' rules against bare views of the same rows, driven by
// bench_messages.cpp.
Item {
    id: scene

    property var messages: []
    property var parents: ({})
    property var classes: []

    // The messaging area's object, as the page makes it: the view reads the window's objects
    // through it and shows its bubbles.
    readonly property Ui_MessageZone zone: Ui_MessageZone {}

    // 3,000 messages of both sides, one in five an attachment; 3,000 parents in 40 classes.
    function preparer(nombre, nombreParents, nombreClasses) {
        const m = []
        for (let i = 0; i < nombre; ++i) {
            const propre = i % 2 === 0
            const fichier = i % 5 === 0 ? "https://127.0.0.1/medias/doc" + i + ".pdf" : ""
            m.push({ "id": "M" + i, "date": "05/01/2026 08:" + String(i % 60).padStart(2, "0"),
                     "message": fichier !== "" ? "doc" + i + ".pdf<br>PDF - 12 KiB" : "Message numéro " + i + " : la réunion des parents est samedi à 9 h.",
                     "nom": "Parent " + i, "photo": "qrc:/QVECOLE/icones/photoUser.png", "fichier": fichier,
                     "expediteur": propre ? SessionCourante.defaultEts : "PAR-" + i, "destinataire": "", "etat_envoi": "ENVOYE",
                     "idEtablissement": "" })
        }
        scene.messages = m
        const p = {}
        const c = []
        for (let k = 0; k < nombreClasses; ++k) {
            c.push("Classe " + k)
            p["Classe " + k] = []
        }
        for (let j = 0; j < nombreParents; ++j) {
            const r = { "id": "PAR-" + j, "photo": "", "nom": "Parent " + j, "type": "Mère", "selected": false }
            p[c[j % nombreClasses]].push(r)
            if (j % 10 === 0)
                p[c[(j + 1) % nombreClasses]].push(r)
        }
        scene.parents = p
        scene.classes = [""].concat(c)
        return m.length
    }
    function montrer(laVue) {
        vue.visible = laVue
        nue.visible = !laVue
        grille.visible = false
        grilleNue.visible = false
    }
    function montrerGrilles(laVraie) {
        vue.visible = false
        nue.visible = false
        grille.visible = laVraie
        grilleNue.visible = !laVraie
    }
    function chargerVue() {
        vue.listmodel.clear()
        vue.listmodel.append(scene.messages)
        vue.positionViewAtEnd()
    }
    function chargerNue() {
        modeleNu.clear()
        modeleNu.append(scene.messages)
        nue.positionViewAtEnd()
    }
    function hautVue() {
        vue.positionViewAtBeginning()
    }
    function hautNue() {
        nue.positionViewAtBeginning()
    }
    function ajouterVue() {
        vue.listmodel.append(scene.messages[1])
        vue.positionViewAtEnd()
    }
    function ajouterNue() {
        modeleNu.append(scene.messages[1])
        nue.positionViewAtEnd()
    }
    function nouvelleReponse() {
        const p = {}
        for (const c of Object.keys(scene.parents))
            p[c] = scene.parents[c].map(r => Object.assign({}, r))
        scene.parents = p
    }
    // As the page fills its grid: the model reads the reply it is bound to at its first fill.
    function tousLesParents() {
        modeleParents.montrer("", "", Messages.selection().ids)
    }
    function filtrerParents(texte) {
        modeleParents.montrer("", texte, Messages.selection().ids)
    }
    function grilleNueTous() {
        modeleGrilleNue.clear()
        modeleGrilleNue.append(scene.grilleBrute)
    }
    property var grilleBrute: []
    function preparerGrille() {
        const vus = {}
        const l = []
        for (const c of scene.classes)
            for (const p of (scene.parents[c] || []))
                if (!vus[p.id]) { vus[p.id] = true; l.push(p) }
        scene.grilleBrute = l
    }
    function compteParents() {
        return modeleParents.count
    }

    width: 1200
    height: 700

    ViewMessages {
        id: vue
        anchors.fill: parent
        zone: scene.zone
        listmodel: scene.zone.messages
    }

    ListView {
        id: nue

        anchors.fill: parent
        visible: false
        clip: true
        model: ListModel { id: modeleNu }
        delegate: Text {
            required property string message
            width: ListView.view.width
            padding: 10
            wrapMode: Text.WordWrap
            text: message
        }
    }

    GridView {
        id: grille

        anchors.fill: parent
        visible: false
        clip: true
        cellWidth: 500
        cellHeight: 90
        model: ParentsModel {
            id: modeleParents

            parents: scene.parents
            classes: scene.classes
        }
        delegate: Rectangle {
            required property string nom
            required property string type
            required property bool selected
            width: 490
            height: 81
            color: selected ? "#008eec" : "white"
            Image { width: 60; height: 60; source: "qrc:/QVECOLE/icones/photoUser.png"; sourceSize.width: 60; asynchronous: true }
            Column { x: 100; Text { text: nom } Text { text: type } }
        }
    }

    GridView {
        id: grilleNue

        anchors.fill: parent
        visible: false
        clip: true
        cellWidth: 500
        cellHeight: 90
        model: ListModel { id: modeleGrilleNue }
        delegate: Text {
            required property string nom
            width: 490
            height: 81
            text: nom
        }
    }
}

import QtQuick
import QVECOLE
import "js/chargement.js" as Chargement
import "js/session.js" as Session
import "js/valeurs.js" as Valeurs

// The page loader of the frame and of the work areas' sub-pages: loads a document by its bare
// file name, shows the splash while it loads, and says so in words when there is no page or
// when a page is named that this program does not have, so the user never faces an empty
// area. Initial properties are set before the page completes.
Item {
    id: racine

    readonly property alias source: chargeur.source
    readonly property alias status: chargeur.status
    readonly property alias item: chargeur.item
    // The text shown while no page is asked for.
    property string aucunePage: ""
    // The document last asked for that this program does not have; "" otherwise.
    property string indisponible: ""
    // Where the pages are looked for first (tests point it at their stand-ins); the program's
    // own documents come next.
    property url dossierPages: Qt.resolvedUrl(".")
    readonly property url dossierModule: Qt.resolvedUrl(".")
    // False where the host needs the page at once (the page is made inside setSource).
    property bool asynchrone: true

    // The address of the named document, "" when neither folder has a usable one.
    function adresseDe(nom) {
        for (const dossier of [String(dossierPages), String(dossierModule)]) {
            // The loader would only report a missing or broken document in the debug output.
            const document = Session.documentDePage(nom, dossier)
            if (document !== null && Qt.createComponent(dossier + document).status === Component.Ready)
                return dossier + document
        }
        return ""
    }

    // A page still being made is finished before another takes its place (see achever()).
    function finir_() {
        if (Chargement.achever(chargeur))
            chargeur.asynchronous = Qt.binding(() => racine.asynchrone)
    }
    Component.onDestruction: Chargement.achever(chargeur)

    // The busy indicator is the main window's, shared by every page.
    function setSource(name, properties) {
        finir_()
        indisponible = ""
        const nom = Valeurs.texte(name)
        if (nom === "") {
            chargeur.source = ""
            coquille.attente.running = false
            return
        }
        const adresse = adresseDe(nom)
        if (adresse === "") {
            chargeur.source = ""
            indisponible = nom
            coquille.attente.running = false
            return
        }
        chargeur.setSource(adresse, properties === undefined || properties === null ? {} : properties)
    }

    function clear() {
        finir_()
        indisponible = ""
        chargeur.source = ""
        chargeur.active = false
        chargeur.active = true
    }

    function clearUrl() {
        finir_()
        indisponible = ""
        chargeur.source = ""
    }

    Coquille { id: coquille }

    Loader {
        id: chargeur
        objectName: "chargeur"
        anchors.fill: parent
        asynchronous: racine.asynchrone
        visible: status === Loader.Ready
        // The busy indicator is the main window's, shared by every page.
        onStatusChanged: {
            if (status === Loader.Loading) {
                coquille.attente.running = true
            } else if (status === Loader.Error) {
                racine.indisponible = Valeurs.texte(source)
                source = ""
                coquille.attente.running = false
            } else {
                coquille.attente.running = false
            }
        }
    }

    Waiting {
        objectName: "attente"
        anchors.fill: parent
        visible: chargeur.status === Loader.Loading
        animator: visible
    }

    Rectangle {
        objectName: "avisPage"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 460)
        height: avis.implicitHeight + 40
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.92)
        visible: chargeur.status === Loader.Null && (racine.indisponible !== "" || racine.aucunePage !== "")

        Column {
            id: avis
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            spacing: 8

            Text {
                objectName: "avisTitre"
                width: parent.width
                text: racine.indisponible !== "" ? "Page indisponible" : "Bienvenue"
                textFormat: Text.PlainText
                color: "#1aa4ff"
                font { pixelSize: 15; weight: Font.DemiBold }
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "avisTexte"
                width: parent.width
                text: racine.indisponible !== ""
                      ? "Cette rubrique n'est pas encore disponible dans cette version de QUORVIN. Choisissez-en une autre ou adressez-vous à l'administrateur."
                      : racine.aucunePage
                textFormat: Text.PlainText
                color: "#595959"
                font.pixelSize: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                visible: racine.indisponible !== ""
                text: "(" + racine.indisponible.replace(/^.*\//, "") + ")"
                textFormat: Text.PlainText
                color: "#8a8a8a"
                font.pixelSize: 11
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/apres.js" as Apres

// The teacher work area's edit drawer: a close button, a title, the pages it is given (page 1
// the mark form, page 2 the homework form; page 0 is empty) and "Appliquer". Each page offers
// vider(), appliquer() and peutAppliquer(). It covers `surface`, the work area, and hears the
// area object's requests to open, empty or close it.
Tiroir {
    id: drawer

    required property AppEnseignantZone zone
    // The item the drawer covers, below the frame's top bar.
    required property Item surface
    // The forms the work area puts in the drawer, after the empty page 0.
    default property alias pages: stackpages.data

    property alias stackpages: stackpages
    property alias btnDrawerApply: bandes.bandeAppliquer
    property alias btnCloseDrawer: bandes.btnCloseDrawer

    // Empties page idx, shows it and opens the drawer; then `suite`, when given, makes the
    // opener's choices on the emptied page. Marks stored and not sent are dropped only on
    // "Oui": until the answer the opener writes nothing, so "Non" leaves the form, its mode
    // and the sheet as they were, shown in the drawer for the teacher to send.
    function ouvreDrawer(idx, suite) {
        const ouvrir = () => {
            clear(idx)
            if (typeof suite === "function")
                suite()
        }
        if (idx === 1 && drawer.zone.notesNonEnvoyees) {
            stackpages.currentIndex = 1
            open()
            drawer.zone.demanderAbandon(ouvrir)
            return
        }
        ouvrir()
    }
    function clear(idx) {
        const p = page(idx)
        if (p)
            p.vider()
        stackpages.currentIndex = idx
        open()
    }
    // The form shown at idx, null for the empty page.
    function page(idx) {
        return idx > 0 && idx < stackpages.children.length ? stackpages.children[idx] : null
    }
    function appliquer() {
        drawer.btnDrawerApply.forceActiveFocus()
        const p = page(stackpages.currentIndex)
        if (p)
            p.appliquer()
    }

    width: surface.width < 700 ? 0.95 * surface.width : 500
    height: surface.height
    // Over the area, below the frame's top bar: placed at the window's top it would cover the
    // bar and leave the foot of the area uncovered.
    onAboutToShow: y = surface.mapToItem(null, 0, 0).y
    // Escape and a press outside close it (a drawer that is not interactive ignores both);
    // with no drag margin no swipe from the edge opens it.
    interactive: true
    dragMargin: 0
    modal: true
    edge: Qt.LeftEdge

    Connections {
        target: drawer.zone
        function onTiroirDemande(page) { drawer.ouvreDrawer(page) }
        function onTiroirAVider(page) { drawer.clear(page) }
        function onTiroirAFermer() { drawer.close() }
    }
    Binding { target: drawer.zone; property: "tiroirOuvert"; value: drawer.opened }

    BandesTiroir {
        id: bandes

        anchors.fill: parent
        popup: drawer
        titre: stackpages.currentIndex === 1 ? "NOTE" : ""
        formatTitre: Text.RichText
        taillePolice: 14
        tailleAppliquer: 14
        margeBasFermer: 5
        appliquerVisible: {
            const p = drawer.page(stackpages.currentIndex)
            return p !== null && p.peutAppliquer()
        }
        onAppliquer: Apres.plusTard(drawer.appliquer, drawer)

        StackLayout {
            id: stackpages
            objectName: "stackpages"

            property string labelcolor: "black"
            property int duration: 500

            anchors.fill: parent
            currentIndex: 0

            Item {}
        }
    }
}

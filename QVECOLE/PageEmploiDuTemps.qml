import QtQuick

// Shows a timetable either as the desktop grid or as the mobile view: the host sets `source`
// ("EmploiDuTemps.qml" or "Emploi_du_temps_mobile.qml") with `type` ("pc" or "mobile") and asks
// for the timetable again on itemReady. The operations go to the view loaded; only the grid
// saves and deletes, and a print made here is never shared.
Loader {
    id: e_d_t

    property string type: ""
    // The view loaded, either kind.
    readonly property var vue: item

    signal itemReady()

    function pret() {
        return status === Loader.Ready && vue !== null
    }

    function enrEDT(info, idObject) {
        if (pret() && type === "pc")
            vue.enrEDT(info, idObject)
    }

    function rmvEDT(info, idObject) {
        if (pret() && type === "pc")
            vue.rmvEDT(info, idObject)
    }

    function clearEDT() {
        if (pret())
            vue.clearEDT()
    }

    function setEDT(items) {
        if (pret())
            vue.setEDT(items)
    }

    function imprimer(ti) {
        if (pret())
            vue.imprimer(ti)
    }

    clip: true

    onLoaded: itemReady()
}

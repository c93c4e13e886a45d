import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/valeurs.js" as Valeurs

// The teacher's own timetable: the desktop week grid, or the one-day view below 600 pixels,
// and its export, asked through the teacher work area's exchange.
Item {
    id: pageProgramme

    required property AppEnseignantZone zone

    property alias scrollEDT: scrollEDT
    property alias tableEDTEnseignant: tableEDTEnseignant

    function appEnseignantProgramme() {
        pageProgramme.zone.echange.envoyer({
            "endpoint": "appEducateurEDT2", "action": "appEducateurEDT", "cle": "programme",
            "champs": Enseignant.champsProgramme(pageProgramme.zone.contexte()),
            "quandSucces": (e) => tableEDTEnseignant.setEDT(e.message)
        })
    }

    function vueEDT() {
        const mobile = scrollEDT.width < 600
        const nom = mobile ? "Emploi_du_temps_mobile.qml" : "EmploiDuTemps.qml"
        if (tableEDTEnseignant.nom === nom)
            return
        tableEDTEnseignant.nom = nom
        tableEDTEnseignant.type = mobile ? "mobile" : "pc"
        const adresse = resolveur.adresseDe(nom)
        tableEDTEnseignant.source = adresse
        if (adresse === "")
            appEnseignantProgramme()
    }

    // Finds the documents of the timetable views (a missing one leaves the page empty).
    ChargeurPage {
        id: resolveur
        visible: false
        width: 0
        height: 0
        dossierPages: SessionCourante.dossierPages
    }

    StackLayout {
        id: pStack1
        anchors.fill: parent
        Item {
            MyBtn_2 {
                id: btnExporter
                objectName: "btnExporter"
                anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
                visible: pageProgramme.zone.coquille.serveur.platforme() !== "ANDROID"
                         && pageProgramme.zone.coquille.serveur.platforme() !== "IOS"
                text: "Exporter"
                ico: "\uf1c1"
                onClicked: {
                    // Without a view nothing is printed, and nothing would stop the indicator.
                    if (!tableEDTEnseignant.pret())
                        return
                    const coquille = pageProgramme.zone.coquille
                    coquille.attente.running = true
                    tableEDTEnseignant.imprimer(Valeurs.texte(SessionCourante.appOptions.user.nom))
                }
            }

            MyScrollView {
                id: scrollEDT
                objectName: "scrollEDT"

                anchors { fill: parent; topMargin: 55; margins: 5 }
                contentWidth: width < 600 ? width : Math.max(width, tableEDTEnseignant.width)
                contentHeight: height
                onWidthChanged: pageProgramme.vueEDT()

                // The timetable: the desktop grid, or the mobile view below 600 pixels.
                PageEmploiDuTemps {
                    id: tableEDTEnseignant
                    objectName: "tableEDTEnseignant"

                    // The view's document name, so that only a crossing of 600 pixels replaces it.
                    property string nom: ""

                    width: scrollEDT.width < 600 || !vue ? scrollEDT.width : Math.max(scrollEDT.width, vue.implicitWidth)
                    height: scrollEDT.height
                    onItemReady: pageProgramme.appEnseignantProgramme()
                }
            }
        }
    }
}

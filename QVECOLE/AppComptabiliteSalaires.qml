import QtQuick
import QtQuick.Controls
import "js/apres.js" as Apres
import QVECOLE
import "js/comptabilite/salaires.js" as Salaires
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The accounting page "Salaire": the salary grid of a month, its edits saved line by line.
Item {
    id: salaires

    // The accounting area: its exchange, and the filter the grid's search goes through.
    required property AppComptabiliteZone zone
    // The month of the lines the grid holds: what a save files them under.
    property string moisSalaireCharge: ""

    property alias tableSalaire: tableSalaire

    // What a click on "Salaire" loads (every click).
    function surSalaire() {
        salaireDuMois("", [])
    }

    function salaireDuMois(vCritere, vFiltre) {
        const c = salaires.zone.contexte()
        salaires.zone.echange.envoyer({
            "endpoint": "appComptabiliteSalaires", "cle": "salaires",
            "champs": Salaires.champsCharger(vCritere, vFiltre, c.E, c.S),
            "quandSucces": (enveloppe) => {
                const l = Salaires.chargement(enveloppe)
                tableSalaire.charger(l.lignes, l.noms, l.pied)
                // The edits went with the lines they were made on.
                tableSalaire.addOneEnr(-1)
                salaires.moisSalaireCharge = l.mois !== "" ? l.mois : Valeurs.texte(vCritere)
                moisSalaire.text = salaires.moisSalaireCharge
            }
        })
    }

    function enr_salaires() {
        if (tableSalaire.ordreEnr.length === 0)
            return
        const envoi = Salaires.aEnvoyer(tableSalaire.ordreEnr, (i) => tableSalaire.getRow(i), (i) => tableSalaire.leftmodel[i])
        if (envoi.lignes.length === 0) {
            SessionCourante.setMessage(Salaires.messageRefus(envoi.refus), "Erreur")
            return
        }
        const c = salaires.zone.contexte()
        tableSalaire.verrouille = true
        salaires.zone.echange.envoyer({
            "endpoint": "enr_salaires", "cle": "enr_salaires", "attente": false, "info": true, "bouton": btnEnrSalaire,
            "champs": Salaires.champsEnr(envoi.lignes, salaires.moisSalaireCharge, c.E, c.A, c.S),
            "quandSucces": () => tableSalaire.retirerEnr(envoi.indexes),
            "quandFin": () => {
                tableSalaire.verrouille = false
                if (envoi.refus.length > 0)
                    SessionCourante.setMessage(Salaires.messageRefus(envoi.refus), "Erreur")
            }
        })
    }

    // Prints name the school and go out through the main window.
    function imprimerSalaires() {
        if (tableSalaire.rowCount() === 0)
            return
        const lignes = []
        for (let i = 0; i < tableSalaire.rowCount(); ++i)
            lignes.push(tableSalaire.getRow(i))
        const coquille = salaires.zone.coquille
        Impression.envoyer(SessionCourante, Salaires.page(Impression.ecoleCourante(SessionCourante), titreSalaire.text, lignes,
                                                         tableSalaire.leftmodel, tableSalaire.footmodel,
                                                         (v) => coquille.serveur.millier(v)),
                           Salaires.parametres(titreSalaire.text, SessionCourante.defaultEtsLogo))
    }

    opacity: SwipeView.isCurrentItem ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        color: SessionCourante.bgcolorSecondaire
        opacity: SessionCourante.flouBG
    }

    Row {
        id: outilsSalaire

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 15
        height: 40
        spacing: 6

        MyBtn_2 {
            id: btnEnrSalaire
            objectName: "btnEnrSalaire"

            anchors.verticalCenter: parent.verticalCenter
            ico: "\uf0c7"
            text: "Enregistrer"
            color: tableSalaire.ordreEnr.length > 0 ? "#00d4d6" : "#fff"
            onClicked: {
                btnEnrSalaire.forceActiveFocus()
                Apres.plusTard(salaires.enr_salaires, salaires)
            }
        }
        MyBtn_2 {
            id: btnImprimerSalaire
            objectName: "btnImprimerSalaire"

            anchors.verticalCenter: parent.verticalCenter
            onClicked: salaires.imprimerSalaires()
        }
        Item { width: 14; height: 1 }
        TextField {
            id: moisSalaire
            objectName: "moisSalaire"

            // The text before the last edit: erasing the "/" must not bring it back.
            property string avant: ""

            width: 110
            height: 40
            placeholderText: "mm/aaaaa"
            horizontalAlignment: Text.AlignHCenter
            selectByMouse: true
            onTextEdited: {
                const t = Salaires.saisieMois(avant, text)
                if (t !== text)
                    text = t
                avant = text
                if (text.length >= 7)
                    salaires.salaireDuMois(text, Salaires.filtres(tableSalaire.matricule, tableSalaire.nom, false))
            }
            onTextChanged: avant = text
        }
        Item { width: 14; height: 1 }
        TextField {
            id: titreSalaire
            objectName: "titreSalaire"

            width: Math.min(400, salaires.width)
            height: 40
            placeholderText: "TITRE ..."
            horizontalAlignment: Text.AlignHCenter
            selectByMouse: true
        }
    }

    Rectangle {
        anchors.top: outilsSalaire.bottom
        anchors.topMargin: 7
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5
        color: Qt.rgba(0, 0, 0, 0.3)

        TableSalaire {
            id: tableSalaire
            objectName: "tableSalaire"

            anchors.fill: parent
            onFiltre: salaires.zone.filtrer()
        }
    }
}

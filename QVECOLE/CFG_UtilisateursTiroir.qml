pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/apres.js" as Apres

// The drawer of the accounts page: the form of a login account (its employee, login, password,
// type and establishments). "Appliquer" asks the area to save it.
Tiroir {
    id: tiroir

    required property CFG_UtilisateursZone zone
    // The page's size, followed by the drawer.
    property real largeurCadre: 0
    property real hauteurCadre: 0
    // The choices of "TYPE DE COMPTE" and the employees offered by "NOM & PRENOM(S)".
    readonly property var typesCompte: tiroir.zone.modeltypeCpt
    readonly property var employes: tiroir.zone.employesProposes
    readonly property ListModel modelEcoles: tiroir.zone.modelEcoles
    // The main window's animation length, for the fields' widths.
    readonly property int duree: SessionCourante.duration

    // Fills the form with an account (password included) once the employees and the
    // establishments are in. The account names its employee by name only: a name two employees
    // share chooses neither and says so, and the save waits for the user's choice.
    function remplirCompte(compte) {
        if (tiroir.employes.length > 0 && champNom.input)
            champNom.choisirEntree("", compte.nom)
        champLogin.text = compte.login
        champPwd.text = compte.pwd
        champType.text = tiroir.typesCompte.indexOf(compte.typeCpte) >= 0 ? compte.typeCpte : ""
        const ecoles = []
        for (let i = 0; i < tiroir.modelEcoles.count; ++i)
            ecoles.push({ "id": tiroir.modelEcoles.get(i).id })
        for (const p of Utilisateurs.positionsEcoles(ecoles, compte.ecoles))
            tiroir.modelEcoles.setProperty(p, "check", true)
    }

    function resetForm() {
        if (champNom.input)
            champNom.input.currentIndex = champNom.input.count > 0 ? 0 : -1
        champLogin.text = ""
        champPwd.text = ""
        champType.text = ""
        if (champType.input)
            champType.input.currentIndex = 0
        for (let i = 0; i < tiroir.modelEcoles.count; ++i)
            tiroir.modelEcoles.setProperty(i, "check", false)
    }

    // What the form holds, as a save sends it.
    function saisie() {
        const ecoles = []
        for (let i = 0; i < tiroir.modelEcoles.count; ++i) {
            if (tiroir.modelEcoles.get(i).check === true)
                ecoles.push(tiroir.modelEcoles.get(i).id)
        }
        const avecEmploye = champNom.input && champNom.input.currentIndex >= 0
        return {
            "idEmploye": avecEmploye ? champNom.currentValue : "",
            "nom": avecEmploye ? champNom.currentText : "",
            "login": champLogin.text, "pwd": champPwd.text,
            "type": champType.currentText, "ecoles": ecoles
        }
    }

    // Marks the fields a save found missing.
    function indiquer(echecs) {
        champNom.indication = echecs.nom ? Utilisateurs.obligatoire : ""
        champLogin.indication = echecs.login ? Utilisateurs.obligatoire : ""
        champPwd.indication = echecs.pwd ? Utilisateurs.obligatoire : ""
        champType.indication = echecs.type ? Utilisateurs.obligatoire : ""
    }

    // "Appliquer": once the click is handled (the field being typed into has let go), the form
    // as it then holds.
    function enrUser() {
        Apres.plusTard(() => tiroir.zone.envoyerUser(tiroir.saisie()), tiroir)
    }

    edge: Qt.RightEdge
    modal: true
    interactive: false
    width: Math.min(400, tiroir.largeurCadre)
    height: tiroir.hauteurCadre
    padding: 0

    Connections {
        target: tiroir.zone
        function onModeltypeCptChanged() { champType.appliquerTypes() }
        function onEmployesProposesChanged() { champNom.appliquerEmployes() }
        function onCompteARemplir(compte) { tiroir.remplirCompte(compte) }
        function onFormARemettre() { tiroir.resetForm() }
        function onChampsManquants(echecs) { tiroir.indiquer(echecs) }
    }

    BandesTiroir {
        id: bandes

        anchors.fill: parent
        popup: tiroir
        titre: "UTILISATEUR"
        taillePolice: 13
        titreAncre: true
        nomFermer: "btnFermer"
        nomAppliquer: "btnAppliquer"
        estompe: true
        // Held while its save is out, and after "Editer" until the account is filled in.
        actif: !tiroir.zone.attenteRemplissage && !tiroir.zone.echange.occupe("enrUser")
        onAppliquer: {
            bandes.bandeAppliquer.forceActiveFocus()
            tiroir.enrUser()
        }

        Rectangle {
            anchors.fill: parent
            color: "white"

            MyScrollView {
                id: vueForm
                anchors.fill: parent
                contentHeight: colonneForm.height + 30

                Column {
                    id: colonneForm

                    readonly property int largeurChamp: Math.min(vueForm.availableWidth, 380)

                    y: 15
                    width: vueForm.availableWidth
                    spacing: 15

                    MyField_v2 {
                        id: champNom
                        objectName: "champNom"

                        // The employees received, once the input is there to take them.
                        function appliquerEmployes() {
                            if (!input || tiroir.employes.length === 0)
                                return
                            input.suggestions = tiroir.employes
                        }

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "NOM & PRENOM(S)", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = false
                            input.textRole = "nom"
                            input.valueRole = "id"
                            appliquerEmployes()
                        }

                        Behavior on width { NumberAnimation { duration: tiroir.duree } }
                    }
                    MyField_v2 {
                        id: champLogin
                        objectName: "champLogin"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "NOM UTILISATEUR", "type": "textinput2", "height": 36 })

                        Behavior on width { NumberAnimation { duration: tiroir.duree } }
                    }
                    MyField_v2 {
                        id: champPwd
                        objectName: "champPwd"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "MOT DE PASSE", "type": "textinput2", "height": 36 })
                        onInputready: input.field.echoMode = TextInput.Password

                        Behavior on width { NumberAnimation { duration: tiroir.duree } }
                    }
                    MyField_v2 {
                        id: champType
                        objectName: "champType"

                        // The account types received, once the input is there to take them: a
                        // type chosen stays chosen wherever it now stands, and one no longer
                        // received leaves the field empty and says so.
                        function appliquerTypes() {
                            if (!input)
                                return
                            input.suggestions = tiroir.typesCompte
                        }

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "TYPE DE COMPTE", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = false
                            appliquerTypes()
                        }

                        Behavior on width { NumberAnimation { duration: tiroir.duree } }
                    }
                    Column {
                        id: listeEcoles
                        objectName: "listeEcoles"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp - 10

                        Repeater {
                            model: tiroir.modelEcoles
                            delegate: Row {
                                id: ligneEcole

                                required property int index
                                required property string nom
                                required property bool check

                                width: listeEcoles.width
                                spacing: 4

                                CheckBox {
                                    objectName: "coche" + ligneEcole.index
                                    width: 35
                                    height: 35
                                    checked: ligneEcole.check
                                    onToggled: tiroir.modelEcoles.setProperty(ligneEcole.index, "check", checked)
                                }
                                Text {
                                    width: ligneEcole.width - 39
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ligneEcole.nom
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                    font { pixelSize: 13; weight: Font.DemiBold }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs

// The drawer of the accounts page: the form of a login account (its employee, login, password,
// type and establishments). "Appliquer" asks the page to save it.
Drawer {
    id: tiroir

    // The accounts page, which saves the form.
    required property var cadre
    // The page's size, followed by the drawer.
    property real largeurCadre: 0
    property real hauteurCadre: 0
    // The choices of "TYPE DE COMPTE" and the employees offered by "NOM & PRENOM(S)".
    property var typesCompte: [""]
    property var employes: []
    // "Appliquer" is held while the account "Editer" opened is not filled in yet, and while its
    // save is out.
    property bool attente: false
    property bool enregistrementEnCours: false

    property alias champNom: champNom
    property alias champLogin: champLogin
    property alias champPwd: champPwd
    property alias champType: champType
    property alias modelEcoles: modelEcoles
    property alias btnAppliquer: bandes.bandeAppliquer

    // Fills the form with an account (password included) once the employees and the
    // establishments are in.
    function remplirCompte(compte) {
        if (employes.length > 0 && champNom.input)
            champNom.input.currentIndex = Utilisateurs.positionEmploye(employes, compte.nom)
        champLogin.text = compte.login
        champPwd.text = compte.pwd
        champType.text = typesCompte.indexOf(compte.typeCpte) >= 0 ? compte.typeCpte : ""
        const ecoles = []
        for (let i = 0; i < modelEcoles.count; ++i)
            ecoles.push({ "id": modelEcoles.get(i).id })
        for (const p of Utilisateurs.positionsEcoles(ecoles, compte.ecoles))
            modelEcoles.setProperty(p, "check", true)
    }

    function resetForm() {
        if (champNom.input)
            champNom.input.currentIndex = champNom.input.count > 0 ? 0 : -1
        champLogin.text = ""
        champPwd.text = ""
        champType.text = ""
        if (champType.input)
            champType.input.currentIndex = 0
        for (let i = 0; i < modelEcoles.count; ++i)
            modelEcoles.setProperty(i, "check", false)
    }

    // What the form holds, as a save sends it.
    function saisie() {
        const ecoles = []
        for (let i = 0; i < modelEcoles.count; ++i) {
            if (modelEcoles.get(i).check === true)
                ecoles.push(modelEcoles.get(i).id)
        }
        const avecEmploye = champNom.input && champNom.input.currentIndex >= 0
        return {
            "idEmploye": avecEmploye ? champNom.currentValue : "",
            "nom": avecEmploye ? champNom.currentText : "",
            "login": champLogin.text, "pwd": champPwd.text,
            "type": champType.currentText, "ecoles": ecoles
        }
    }

    // Marks the fields a save found missing; true when none is.
    function indiquer(echecs) {
        champNom.indication = echecs.nom ? Utilisateurs.obligatoire : ""
        champLogin.indication = echecs.login ? Utilisateurs.obligatoire : ""
        champPwd.indication = echecs.pwd ? Utilisateurs.obligatoire : ""
        champType.indication = echecs.type ? Utilisateurs.obligatoire : ""
        return !(echecs.nom || echecs.login || echecs.pwd || echecs.type)
    }

    edge: Qt.RightEdge
    modal: true
    interactive: false
    width: Math.min(400, tiroir.largeurCadre)
    height: tiroir.hauteurCadre
    padding: 0

    ListModel { id: modelEcoles }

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
        actif: !tiroir.attente && !tiroir.enregistrementEnCours
        onAppliquer: {
            tiroir.btnAppliquer.forceActiveFocus()
            tiroir.cadre.enrUser()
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

                        Behavior on width { NumberAnimation { duration: appWin.duration } }
                    }
                    MyField_v2 {
                        id: champLogin
                        objectName: "champLogin"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "NOM UTILISATEUR", "type": "textinput2", "height": 36 })

                        Behavior on width { NumberAnimation { duration: appWin.duration } }
                    }
                    MyField_v2 {
                        id: champPwd
                        objectName: "champPwd"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "MOT DE PASSE", "type": "textinput2", "height": 36 })
                        onInputready: input.field.echoMode = TextInput.Password

                        Behavior on width { NumberAnimation { duration: appWin.duration } }
                    }
                    MyField_v2 {
                        id: champType
                        objectName: "champType"

                        // The account types received, once the input is there to take them.
                        function appliquerTypes() {
                            if (!input)
                                return
                            input.suggestions = tiroir.typesCompte
                            input.currentIndex = 0
                        }

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp
                        resultset: set({ "label": "TYPE DE COMPTE", "type": "textinput2", "height": 36 })
                        onInputready: {
                            input.editable = false
                            appliquerTypes()
                        }

                        Behavior on width { NumberAnimation { duration: appWin.duration } }
                    }
                    Column {
                        id: listeEcoles
                        objectName: "listeEcoles"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: colonneForm.largeurChamp - 10

                        Repeater {
                            model: modelEcoles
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
                                    onToggled: modelEcoles.setProperty(ligneEcole.index, "check", checked)
                                }
                                Text {
                                    width: ligneEcole.width - 39
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ligneEcole.nom
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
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

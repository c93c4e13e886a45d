import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/impression.js" as Impression

// The accounts page of the configuration hub: the rights of each account type (tab "Type de
// compte") and the login accounts with their drawer form (tab "Utilisateurs"). Rights are
// only what the server keeps: the server decides from the session who may change them.
Item {
    id: cfgUtilisateurs

    property string pagename: "PAGE-UTILISATEURS"
    // The choices of the form's "TYPE DE COMPTE".
    property var modeltypeCpt: [""]
    // The drawer was opened by "Editer" and its account is not filled in yet.
    property bool onEditRow: false
    // The account "Editer" opened (password included), kept until the form is filled.
    property var compteAOuvrir: null
    // The type chosen in the list, -1 while none is.
    property int typeSelectionne: -1
    // The tab shown: 0 the types, 1 the accounts.
    property int ongletCourant: 0
    // The employees offered by "NOM & PRENOM(S)" ({ id, nom }, in received order).
    property var employesProposes: []
    // "Appliquer" waits for the account "Editer" opened to be filled.
    property bool attenteRemplissage: false

    property alias echange: echange
    property alias ongletsBar: ongletsBar
    property alias modelTypes: modelTypes
    property alias modelDroits: modelDroits
    property alias listeTypes: listeTypes
    property alias grilleDroits: grilleDroits
    property alias btnEnregistrer: btnEnregistrer
    property alias tableUsers: tableUsers
    property alias drawer: drawer
    property alias champNom: champNom
    property alias champLogin: champLogin
    property alias champPwd: champPwd
    property alias champType: champType
    property alias modelEcoles: modelEcoles
    property alias btnAppliquer: btnAppliquer
    property alias confirmerSuppr: confirmerSuppr

    // Passwords of the loaded accounts by account id: never in a row, a search or a print.
    property var secrets_: ({})

    // --- Account types ---

    function cfgUsers() {
        echange.envoyer({
            "endpoint": "cfgUsers", "champs": Utilisateurs.champsCfgUsers(ui_index),
            "quandSucces": (enveloppe) => chargerTypes(enveloppe.message)
        })
    }

    function chargerTypes(message) {
        const types = Array.isArray(message) ? message : []
        modeltypeCpt = Utilisateurs.modeleTypes(types)
        typeSelectionne = -1
        remplirDroits(Utilisateurs.grilleVide(Utilisateurs.nombreLignesGrille(types)))
        modelTypes.clear()
        for (const t of Utilisateurs.lignesTypes(types))
            modelTypes.append(t)
        champType.appliquerTypes()
    }

    function remplirDroits(lignes) {
        modelDroits.clear()
        for (const l of lignes)
            modelDroits.append(l)
    }

    function typeEn(i) {
        return i >= 0 && i < modelTypes.count ? ({ "type": modelTypes.get(i).type, "key": modelTypes.get(i).key,
                                                   "privilleges": modelTypes.get(i).privilleges }) : null
    }

    function typesCharges() {
        const types = []
        for (let i = 0; i < modelTypes.count; ++i)
            types.push(typeEn(i))
        return types
    }

    function selectionnerType(i) {
        const type = typeEn(i)
        if (type === null)
            return
        typeSelectionne = i
        const affiches = []
        for (let r = 0; r < modelDroits.count; ++r)
            affiches.push(modelDroits.get(r).choix)
        const resultat = Utilisateurs.selection(type, modelDroits.count, affiches)
        remplirDroits(resultat.lignes)
        modelTypes.setProperty(i, "privilleges", resultat.type.privilleges)
    }

    // A choice of grid row `r` made by the user.
    function changerDroit(r, choix) {
        if (typeSelectionne < 0 || r < 0 || r >= modelDroits.count)
            return
        const ecrit = Utilisateurs.avecChoix(typeEn(typeSelectionne), r, choix)
        if (ecrit === null)
            return
        modelDroits.setProperty(r, "choix", choix)
        modelTypes.setProperty(typeSelectionne, "privilleges", ecrit.privilleges)
    }

    function enrTypeCompte() {
        enregistrerTypes.restart()
    }

    function envoyerTypes() {
        echange.envoyer({
            "endpoint": "enrTypeCompte", "champs": Utilisateurs.champsEnrTypeCompte(typesCharges(), ui_index),
            "bouton": btnEnregistrer, "info": true
        })
    }

    // --- Accounts ---

    function lstUsers() {
        tableUsers.model.clear()
        secrets_ = ({})
        echange.envoyer({
            "endpoint": "lstUsers", "liste": true, "champs": Utilisateurs.champsLstUsers(ui_index),
            "quandMorceau": (enveloppe) => {
                const lignes = Utilisateurs.lignesComptes(enveloppe.message, secrets_)
                tableUsers.view.loadFetchMore(lignes)
            }
        })
    }

    function lstEmployes() {
        echange.envoyer({
            "endpoint": "lstEmployes2", "action": "lstEmployes", "cle": "tiroir",
            "champs": Utilisateurs.champsLstEmployes(ui_index),
            "quandSucces": (enveloppe, capture) => {
                const employes = Utilisateurs.employes(enveloppe.message)
                if (employes.length > 0) {
                    employesProposes = employes
                    champNom.appliquerEmployes()
                }
                lstEcoles(capture)
            },
            "capture": compteAOuvrir
        })
    }

    // The establishments, then the account "Editer" opened (`compte`, captured at the click).
    function lstEcoles(compte) {
        echange.envoyer({
            "endpoint": "lstEtablissements", "cle": "tiroir", "champs": Utilisateurs.champsLstEtablissements(ui_index),
            "capture": compte === undefined ? compteAOuvrir : compte,
            "quandSucces": (enveloppe, capture) => {
                modelEcoles.clear()
                for (const e of Utilisateurs.etablissements(enveloppe.message))
                    modelEcoles.append(e)
                if (onEditRow && capture) {
                    onEditRow = false
                    remplirForm(capture)
                }
            }
        })
    }

    function remplirForm(compte) {
        if (employesProposes.length > 0 && champNom.input)
            champNom.input.currentIndex = Utilisateurs.positionEmploye(employesProposes, compte.nom)
        champLogin.text = compte.login
        champPwd.text = compte.pwd
        champType.text = modeltypeCpt.indexOf(compte.typeCpte) >= 0 ? compte.typeCpte : ""
        const ecoles = []
        for (let i = 0; i < modelEcoles.count; ++i)
            ecoles.push({ "id": modelEcoles.get(i).id })
        for (const p of Utilisateurs.positionsEcoles(ecoles, compte.ecoles))
            modelEcoles.setProperty(p, "check", true)
        compteAOuvrir = null
        attenteRemplissage = false
    }

    // The row the user selected, as the table shows it under its search.
    function compteChoisi() {
        const i = tableUsers.view.currentIndex
        if (i < 0)
            return null
        const ligne = tableUsers.sortFilterProxyModel.get(i)
        if (!ligne || Utilisateurs.texte(ligne.id) === "")
            return null
        return ligne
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

    function ouvrirDrawer() {
        resetForm()
        drawer.y = cfgUtilisateurs.mapToItem(null, 0, 0).y
        drawer.open()
    }

    function ajouter() {
        onEditRow = false
        compteAOuvrir = null
        attenteRemplissage = false
        lstEmployes()
        ouvrirDrawer()
    }

    function editer() {
        const ligne = compteChoisi()
        if (ligne === null)
            return
        compteAOuvrir = {
            "id": Utilisateurs.texte(ligne.id), "nom": Utilisateurs.texte(ligne.nom),
            "login": Utilisateurs.texte(ligne.login), "typeCpte": Utilisateurs.texte(ligne.typeCpte),
            "ecoles": Utilisateurs.texte(ligne.ecoles),
            "pwd": Utilisateurs.texte(secrets_[Utilisateurs.texte(ligne.id)])
        }
        attenteRemplissage = true
        lstEmployes()
        onEditRow = true
        ouvrirDrawer()
    }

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

    function enrUser() {
        validerUser.restart()
    }

    function envoyerUser() {
        if (attenteRemplissage || echange.occupe("enrUser"))
            return
        const s = saisie()
        const echecs = Utilisateurs.controles(s)
        champNom.indication = echecs.nom ? Utilisateurs.obligatoire : ""
        champLogin.indication = echecs.login ? Utilisateurs.obligatoire : ""
        champPwd.indication = echecs.pwd ? Utilisateurs.obligatoire : ""
        champType.indication = echecs.type ? Utilisateurs.obligatoire : ""
        if (echecs.nom || echecs.login || echecs.pwd || echecs.type) {
            appWin.setMessage(Utilisateurs.invalide, "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrUser", "champs": Utilisateurs.champsEnrUser(s, ui_index),
            "quandSucces": (enveloppe) => {
                lstUsers()
                appWin.setMessage(Utilisateurs.texte(enveloppe.message), "Info")
                resetForm()
            }
        })
    }

    function supprimer() {
        const ligne = compteChoisi()
        if (ligne === null)
            return
        confirmerSuppr.demander((id) => suppression.lancer(id), Utilisateurs.texte(ligne.id))
    }

    function rmvUser(idCompte) {
        echange.envoyer({
            "endpoint": "rmvUser", "champs": Utilisateurs.champsRmvUser(idCompte, ui_index),
            "quandSucces": (enveloppe) => {
                lstUsers()
                appWin.setMessage(Utilisateurs.texte(enveloppe.message), "Info")
            }
        })
    }

    // Every loaded account, in load order, whatever the search shows.
    function imprimer() {
        const comptes = []
        for (let i = 0; i < tableUsers.model.count; ++i)
            comptes.push(tableUsers.model.get(i))
        Impression.envoyer(ui_index, Utilisateurs.pageImprimee(Impression.ecoleCourante(ui_index), comptes),
                           Utilisateurs.parametresImpression(ui_index.defaultEtsLogo))
    }

    function choisirOnglet(i) {
        if (i !== ongletCourant) {
            ongletCourant = i
            en_attente.running = false
        }
        if (i === 0)
            cfgUsers()
        else
            lstUsers()
    }

    Echangeur { id: echange }

    Timer {
        id: enregistrerTypes
        interval: 0
        onTriggered: cfgUtilisateurs.envoyerTypes()
    }
    Timer {
        id: validerUser
        interval: 0
        onTriggered: cfgUtilisateurs.envoyerUser()
    }
    Timer {
        id: rechargement
        interval: 0
        onTriggered: {
            tableUsers.forceActiveFocus()
            cfgUtilisateurs.lstUsers()
        }
    }
    QtObject {
        id: suppression

        property string idCompte: ""

        function lancer(id) {
            idCompte = id
            minuterieSuppression.restart()
        }
    }
    Timer {
        id: minuterieSuppression
        interval: 0
        onTriggered: cfgUtilisateurs.rmvUser(suppression.idCompte)
    }

    ListModel { id: modelTypes }
    ListModel { id: modelDroits }
    ListModel { id: modelEcoles }

    Confirmation {
        id: confirmerSuppr
        objectName: "confirmerSuppr"
        title: "Supprimer"
        text: "Souhaitez-vous supprimer la ligne sélectionnée?"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The tab strip.
        ListView {
            id: ongletsBar
            objectName: "ongletsBar"

            Layout.fillWidth: true
            Layout.preferredHeight: 35
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            model: ["Type de compte", "Utilisateurs", ""]
            delegate: Rectangle {
                id: onglet

                required property int index
                required property string modelData
                readonly property bool courant: index === cfgUtilisateurs.ongletCourant
                readonly property bool bouche: index === 2

                objectName: "onglet" + index
                width: bouche ? Math.max(0, ListView.view.width - 2 * 185) : 185
                height: 35
                color: courant ? "transparent" : "#4f5659"
                opacity: survol.hovered && !bouche ? 0.7 : 1

                Text {
                    anchors.fill: parent
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 5
                    bottomPadding: 5
                    text: onglet.modelData
                    color: onglet.bouche ? "transparent" : (onglet.courant ? "black" : "white")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                }
                HoverHandler {
                    id: survol
                    enabled: !onglet.bouche
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    enabled: !onglet.bouche
                    onTapped: {
                        onglet.forceActiveFocus()
                        cfgUtilisateurs.choisirOnglet(onglet.index)
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: cfgUtilisateurs.ongletCourant

            // Tab "Type de compte".
            MyScrollView {
                id: vueTypes

                readonly property bool deuxColonnes: vueTypes.availableWidth > 770

                contentHeight: cadreTypes.height + 20

                Item {
                    id: cadreTypes

                    x: Math.max(0, (vueTypes.availableWidth - width) / 2)
                    y: 10
                    width: grilleTypes.width + 20
                    height: grilleTypes.height + 20

                    // Only the background is see-through, not what stands on it.
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: ui_index.bgcolorSecondaire
                        opacity: 0.8
                    }

                    GridLayout {
                        id: grilleTypes

                        x: 10
                        y: 10
                        width: vueTypes.deuxColonnes ? 770 : vueTypes.availableWidth * 0.98 - 20
                        columns: vueTypes.deuxColonnes ? 2 : 1
                        columnSpacing: 0
                        rowSpacing: 10

                        ListView {
                            id: listeTypes
                            objectName: "listeTypes"

                            Layout.preferredWidth: 400
                            Layout.maximumWidth: grilleTypes.width
                            Layout.preferredHeight: contentHeight
                            Layout.alignment: Qt.AlignTop
                            interactive: false
                            model: modelTypes
                            delegate: Item {
                                id: entreeType

                                required property int index
                                required property string type
                                readonly property bool choisi: index === cfgUtilisateurs.typeSelectionne

                                width: ListView.view.width
                                height: contenuType.implicitHeight + 10
                                opacity: survolType.hovered ? 0.8 : 1

                                Column {
                                    id: contenuType
                                    y: 5
                                    width: parent.width

                                    Text {
                                        width: parent.width
                                        text: entreeType.type
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        color: entreeType.choisi ? "#e4a500" : "darkblue"
                                        font { bold: true; pixelSize: 13 }
                                    }
                                    Text {
                                        width: parent.width
                                        topPadding: -5
                                        text: "Droit de <b>LECTURE & ECRITURE</b> (enregistrer, modifier et supprimer) <i> pour <b>toutes les informations.</i></b>"
                                        textFormat: Text.RichText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 11
                                    }
                                }
                                HoverHandler {
                                    id: survolType
                                    cursorShape: Qt.PointingHandCursor
                                }
                                TapHandler {
                                    onTapped: cfgUtilisateurs.selectionnerType(entreeType.index)
                                }
                            }
                        }

                        Item {
                            Layout.preferredWidth: 370
                            Layout.maximumWidth: grilleTypes.width
                            Layout.preferredHeight: vueTypes.deuxColonnes ? 400 : grilleDroits.height
                            Layout.alignment: Qt.AlignTop

                            Grid {
                                id: grilleDroits
                                objectName: "grilleDroits"

                                anchors.horizontalCenter: parent.horizontalCenter
                                columns: vueTypes.availableWidth >= 400 ? 2 : 1
                                // A label's line and its 30-px box are a little taller than a cell.
                                rowSpacing: 4
                                // No input, mouse or keyboard, while no type is selected.
                                enabled: cfgUtilisateurs.typeSelectionne >= 0

                                Repeater {
                                    model: modelDroits
                                    delegate: Item {
                                        id: celluleDroit

                                        required property int index
                                        required property string label
                                        required property string choix
                                        required property bool actif

                                        objectName: "droit" + index
                                        width: 180
                                        height: 43
                                        enabled: actif

                                        Text {
                                            id: labelDroit
                                            width: choixDroit.width
                                            text: celluleDroit.label
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            font.pixelSize: 11
                                        }
                                        ComboBox {
                                            id: choixDroit
                                            objectName: "choixDroit"
                                            y: labelDroit.height + 2
                                            width: celluleDroit.width
                                            height: 30
                                            model: Utilisateurs.choixDroits
                                            currentIndex: Utilisateurs.choixDroits.indexOf(celluleDroit.choix)
                                            font.pixelSize: 12
                                            background: Rectangle {
                                                implicitHeight: 30
                                                height: 30
                                                radius: 0
                                                color: choixDroit.enabled ? "white" : "#f4f4f4"
                                                border.color: "#bdbdbd"
                                            }
                                            onActivated: (i) => cfgUtilisateurs.changerDroit(celluleDroit.index,
                                                                                              Utilisateurs.choixDroits[i])
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.columnSpan: grilleTypes.columns
                            Layout.fillWidth: true
                            Layout.preferredHeight: 50

                            MyBtn {
                                id: btnEnregistrer
                                objectName: "btnEnregistrer"
                                anchors.centerIn: parent
                                width: 150
                                text: "Enregistrer"
                                onClicked: cfgUtilisateurs.enrTypeCompte()
                            }
                        }
                    }
                }
            }

            // Tab "Utilisateurs".
            Rectangle {
                color: "white"

                MyTable_v3 {
                    id: tableUsers
                    objectName: "tableUsers"

                    anchors.fill: parent
                    myheader: Utilisateurs.colonnes
                    fontname: webfont.name
                    alternateRowColor: true
                    autoscroll: true
                    titre: ""
                    Component.onCompleted: view.currentIndex = -1
                    onEdit: cfgUtilisateurs.editer()
                    onReload: rechargement.restart()
                }
                Connections {
                    target: tableUsers.btnprint
                    function onClicked() { cfgUtilisateurs.imprimer() }
                }
                Connections {
                    target: tableUsers.btnadd
                    function onClicked() { cfgUtilisateurs.ajouter() }
                }
                Connections {
                    target: tableUsers.btnsupp
                    function onClicked() { cfgUtilisateurs.supprimer() }
                }
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "drawer"

        edge: Qt.RightEdge
        modal: true
        interactive: false
        width: Math.min(400, cfgUtilisateurs.width)
        height: cfgUtilisateurs.height
        padding: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"

                Label {
                    anchors.centerIn: parent
                    text: "UTILISATEUR"
                    color: "white"
                    font.pixelSize: 13
                }
                Label {
                    id: btnFermer
                    objectName: "btnFermer"
                    anchors { right: parent.right; top: parent.top }
                    width: 40
                    height: 40
                    text: "x"
                    font { bold: true; pixelSize: 13 }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: fermer.containsMouse ? 0.8 : 1
                    background: Rectangle { color: "white"; opacity: 0.3 }

                    MouseArea {
                        id: fermer
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            btnFermer.forceActiveFocus()
                            drawer.close()
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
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
                                if (!input || cfgUtilisateurs.employesProposes.length === 0)
                                    return
                                input.suggestions = cfgUtilisateurs.employesProposes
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
                                input.suggestions = cfgUtilisateurs.modeltypeCpt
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

            Rectangle {
                id: btnAppliquer
                objectName: "btnAppliquer"

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: "#23a8f2"
                // Held while its save is out, and after "Editer" until the account is filled in.
                enabled: !cfgUtilisateurs.attenteRemplissage && !echange.occupe("enrUser")
                opacity: !enabled ? 0.4 : (survolAppliquer.hovered ? 0.7 : 1)
                activeFocusOnTab: true

                Label {
                    anchors.centerIn: parent
                    text: "Appliquer"
                    color: "white"
                    font.pixelSize: 12
                }
                HoverHandler {
                    id: survolAppliquer
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: {
                        btnAppliquer.forceActiveFocus()
                        cfgUtilisateurs.enrUser()
                    }
                }
            }
        }
    }
}

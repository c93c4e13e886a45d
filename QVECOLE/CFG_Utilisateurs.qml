// qmllint disable unqualified
// TODO-AREA: unqualified access not yet reviewed
import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// The accounts page of the configuration hub: the rights of each account type (tab "Type de
// compte", a document of its own) and the login accounts with their drawer form (tab
// "Utilisateurs"). Rights are only what the server keeps: the server decides from the session
// who may change them.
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
    property alias typeSelectionne: ongletTypes.typeSelectionne
    // The tab shown: 0 the types, 1 the accounts.
    property int ongletCourant: 0
    // The employees offered by "NOM & PRENOM(S)" ({ id, nom }, in received order).
    property var employesProposes: []
    // "Appliquer" waits for the account "Editer" opened to be filled.
    property bool attenteRemplissage: false

    property alias echange: echange
    property alias ongletsBar: ongletsBar
    property alias modelTypes: ongletTypes.modelTypes
    property alias modelDroits: ongletTypes.modelDroits
    property alias listeTypes: ongletTypes.listeTypes
    property alias grilleDroits: ongletTypes.grilleDroits
    property alias btnEnregistrer: ongletTypes.btnEnregistrer
    property alias tableUsers: tableUsers
    property alias drawer: drawer
    property alias champNom: drawer.champNom
    property alias champLogin: drawer.champLogin
    property alias champPwd: drawer.champPwd
    property alias champType: drawer.champType
    property alias modelEcoles: drawer.modelEcoles
    property alias btnAppliquer: drawer.btnAppliquer
    property alias confirmerSuppr: confirmerSuppr

    // Passwords of the loaded accounts by account id: never in a row, a search or a print.
    property var secrets_: ({})

    // --- Account types (tab "Type de compte") ---

    function cfgUsers() { ongletTypes.cfgUsers() }
    function chargerTypes(message) { ongletTypes.chargerTypes(message) }
    function remplirDroits(lignes) { ongletTypes.remplirDroits(lignes) }
    function typeEn(i) { return ongletTypes.typeEn(i) }
    function typesCharges() { return ongletTypes.typesCharges() }
    function selectionnerType(i) { ongletTypes.selectionnerType(i) }
    function changerDroit(r, choix) { ongletTypes.changerDroit(r, choix) }
    function enrTypeCompte() { ongletTypes.enrTypeCompte() }
    function envoyerTypes() { ongletTypes.envoyerTypes() }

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
        drawer.remplirCompte(compte)
        compteAOuvrir = null
        attenteRemplissage = false
    }

    // The row the user selected, as the table shows it under its search.
    function compteChoisi() {
        const i = tableUsers.view.currentIndex
        if (i < 0)
            return null
        const ligne = tableUsers.sortFilterProxyModel.get(i)
        if (!ligne || Valeurs.texte(ligne.id) === "")
            return null
        return ligne
    }

    function resetForm() {
        drawer.resetForm()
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
            "id": Valeurs.texte(ligne.id), "nom": Valeurs.texte(ligne.nom),
            "login": Valeurs.texte(ligne.login), "typeCpte": Valeurs.texte(ligne.typeCpte),
            "ecoles": Valeurs.texte(ligne.ecoles),
            "pwd": Valeurs.texte(secrets_[Valeurs.texte(ligne.id)])
        }
        attenteRemplissage = true
        lstEmployes()
        onEditRow = true
        ouvrirDrawer()
    }

    function saisie() {
        return drawer.saisie()
    }

    function enrUser() {
        validerUser.restart()
    }

    function envoyerUser() {
        if (attenteRemplissage || echange.occupe("enrUser"))
            return
        const s = saisie()
        const echecs = Utilisateurs.controles(s)
        if (!drawer.indiquer(echecs)) {
            appWin.setMessage(Utilisateurs.invalide, "Erreur")
            return
        }
        echange.envoyer({
            "endpoint": "enrUser", "champs": Utilisateurs.champsEnrUser(s, ui_index),
            "quandSucces": (enveloppe) => {
                lstUsers()
                appWin.setMessage(Valeurs.texte(enveloppe.message), "Info")
                resetForm()
            },
            // The list shows whether the account is there; the form keeps what was typed.
            "recharger": () => lstUsers()
        })
    }

    function supprimer() {
        const ligne = compteChoisi()
        if (ligne === null)
            return
        confirmerSuppr.demander((id) => suppression.lancer(id), Valeurs.texte(ligne.id))
    }

    function rmvUser(idCompte) {
        echange.envoyer({
            "endpoint": "rmvUser", "champs": Utilisateurs.champsRmvUser(idCompte, ui_index),
            "quandSucces": (enveloppe) => {
                lstUsers()
                appWin.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            "recharger": () => lstUsers()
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
                    textFormat: Text.PlainText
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
            CFG_UtilisateursTypes {
                id: ongletTypes

                cadre: cfgUtilisateurs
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

    CFG_UtilisateursTiroir {
        id: drawer
        objectName: "drawer"

        cadre: cfgUtilisateurs
        largeurCadre: cfgUtilisateurs.width
        hauteurCadre: cfgUtilisateurs.height
        typesCompte: cfgUtilisateurs.modeltypeCpt
        employes: cfgUtilisateurs.employesProposes
        attente: cfgUtilisateurs.attenteRemplissage
        enregistrementEnCours: echange.occupe("enrUser")
    }
}

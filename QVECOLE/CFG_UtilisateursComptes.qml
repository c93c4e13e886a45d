import QtQuick
import QVECOLE
import "js/valeurs.js" as Valeurs
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/apres.js" as Apres

// Tab "Utilisateurs" of the accounts page: the login accounts of the current establishment,
// with "Ajouter", "Editer", "Supprimer", "Imprimer" and "Actualiser". The drawer holds the form.
Rectangle {
    id: onglet

    required property CFG_UtilisateursZone zone

    // "Ajouter" or "Editer" opens the drawer with a blank form.
    signal tiroirDemande()
    // "Supprimer" on the account `idCompte`: the page asks before it goes.
    signal suppressionDemandee(string idCompte)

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

    function ajouter() {
        onglet.zone.ajouter()
        onglet.tiroirDemande()
    }

    function editer() {
        const ligne = onglet.compteChoisi()
        if (ligne === null)
            return
        onglet.zone.editer(ligne)
        onglet.tiroirDemande()
    }

    function supprimer() {
        const ligne = onglet.compteChoisi()
        if (ligne === null)
            return
        onglet.suppressionDemandee(Valeurs.texte(ligne.id))
    }

    // Every loaded account, in load order, whatever the search shows.
    function imprimer() {
        const comptes = []
        for (let i = 0; i < tableUsers.model.count; ++i)
            comptes.push(tableUsers.model.get(i))
        onglet.zone.imprimer(comptes)
    }

    color: "white"

    Connections {
        target: onglet.zone
        function onComptesVides() { tableUsers.model.clear() }
        function onComptesRecus(lignes) { tableUsers.view.loadFetchMore(lignes) }
    }

    MyTable_v3 {
        id: tableUsers
        objectName: "tableUsers"

        anchors.fill: parent
        myheader: Utilisateurs.colonnes
        fontname: onglet.zone.coquille.police.name
        alternateRowColor: true
        autoscroll: true
        titre: ""
        Component.onCompleted: view.currentIndex = -1
        onEdit: onglet.editer()
        onReload: Apres.plusTard(() => {
            tableUsers.forceActiveFocus()
            onglet.zone.lstUsers()
        }, onglet)
    }
    Connections {
        target: tableUsers.btnprint
        function onClicked() { onglet.imprimer() }
    }
    Connections {
        target: tableUsers.btnadd
        function onClicked() { onglet.ajouter() }
    }
    Connections {
        target: tableUsers.btnsupp
        function onClicked() { onglet.supprimer() }
    }
}

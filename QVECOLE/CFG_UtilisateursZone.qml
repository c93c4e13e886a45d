import QtQuick
import QVECOLE
import "js/configuration/utilisateurs.js" as Utilisateurs
import "js/impression.js" as Impression
import "js/valeurs.js" as Valeurs

// What the tabs and the drawer of the accounts page share: the account types and the rights
// grid, the accounts' passwords, the account the drawer is opening, and every request of the
// page. The tabs read it and tell it what the user did; it tells them, by its signals, what
// came back.
QtObject {
    id: zone

    // The choices of the form's "TYPE DE COMPTE".
    property var modeltypeCpt: [""]
    // The drawer was opened by "Editer" and its account is not filled in yet.
    property bool onEditRow: false
    // The account "Editer" opened (password included), kept until the form is filled.
    property var compteAOuvrir: null
    // "Appliquer" waits for the account "Editer" opened to be filled.
    property bool attenteRemplissage: false
    // The employees offered by "NOM & PRENOM(S)" ({ id, nom }, in received order).
    property var employesProposes: []
    // The tab shown: 0 the types, 1 the accounts.
    property int ongletCourant: 0
    // The type chosen in the list, -1 while none is.
    property int typeSelectionne: -1
    // Passwords of the loaded accounts by account id: never in a row, a search or a print.
    property var secrets_: ({})

    readonly property ListModel modelTypes: ListModel {}
    readonly property ListModel modelDroits: ListModel {}
    readonly property ListModel modelEcoles: ListModel {}
    readonly property Echangeur echange: Echangeur {}
    // The window's shared objects, for the tabs and the drawer too.
    readonly property Coquille coquille: Coquille {}

    // The accounts' list is emptied, then gets its rows as the reply is read.
    signal comptesVides()
    signal comptesRecus(var lignes)
    // The drawer is to show the account "Editer" opened, or to start blank again.
    signal compteARemplir(var compte)
    signal formARemettre()
    // The fields a save found missing (true: missing).
    signal champsManquants(var echecs)

    // --- Account types ---

    function cfgUsers() {
        const champs = Utilisateurs.champsCfgUsers(SessionCourante)
        zone.echange.envoyer({
            "endpoint": "cfgUsers", "champs": champs,
            "quandSucces": (enveloppe) => zone.chargerTypes(enveloppe.message)
        })
    }

    function chargerTypes(message) {
        const types = Array.isArray(message) ? message : []
        zone.modeltypeCpt = Utilisateurs.modeleTypes(types)
        zone.typeSelectionne = -1
        zone.remplirDroits(Utilisateurs.grilleVide(Utilisateurs.nombreLignesGrille(types)))
        zone.modelTypes.clear()
        for (const t of Utilisateurs.lignesTypes(types))
            zone.modelTypes.append(t)
    }

    function remplirDroits(lignes) {
        zone.modelDroits.clear()
        for (const l of lignes)
            zone.modelDroits.append(l)
    }

    function typeEn(i) {
        const m = zone.modelTypes
        return i >= 0 && i < m.count ? ({ "type": m.get(i).type, "key": m.get(i).key, "privilleges": m.get(i).privilleges })
                                     : null
    }

    function typesCharges() {
        const types = []
        for (let i = 0; i < zone.modelTypes.count; ++i)
            types.push(zone.typeEn(i))
        return types
    }

    function selectionnerType(i) {
        const type = zone.typeEn(i)
        if (type === null)
            return
        zone.typeSelectionne = i
        const affiches = []
        for (let r = 0; r < zone.modelDroits.count; ++r)
            affiches.push(zone.modelDroits.get(r).choix)
        const resultat = Utilisateurs.selection(type, zone.modelDroits.count, affiches)
        zone.remplirDroits(resultat.lignes)
        zone.modelTypes.setProperty(i, "privilleges", resultat.type.privilleges)
    }

    // A choice of grid row `r` made by the user.
    function changerDroit(r, choix) {
        if (zone.typeSelectionne < 0 || r < 0 || r >= zone.modelDroits.count)
            return
        const ecrit = Utilisateurs.avecChoix(zone.typeEn(zone.typeSelectionne), r, choix)
        if (ecrit === null)
            return
        zone.modelDroits.setProperty(r, "choix", choix)
        zone.modelTypes.setProperty(zone.typeSelectionne, "privilleges", ecrit.privilleges)
    }

    // Every type's rights in one request; `bouton` is held while it is out.
    function envoyerTypes(bouton) {
        const champs = Utilisateurs.champsEnrTypeCompte(zone.typesCharges(), SessionCourante)
        zone.echange.envoyer({ "endpoint": "enrTypeCompte", "champs": champs, "bouton": bouton, "info": true })
    }

    // --- Accounts ---

    function lstUsers() {
        zone.comptesVides()
        zone.secrets_ = ({})
        const champs = Utilisateurs.champsLstUsers(SessionCourante)
        zone.echange.envoyer({
            "endpoint": "lstUsers", "liste": true, "champs": champs,
            "quandMorceau": (enveloppe) => zone.comptesRecus(Utilisateurs.lignesComptes(enveloppe.message, zone.secrets_))
        })
    }

    function lstEmployes() {
        const champs = Utilisateurs.champsLstEmployes(SessionCourante)
        zone.echange.envoyer({
            "endpoint": "lstEmployes2", "action": "lstEmployes", "cle": "tiroir", "champs": champs,
            "quandSucces": (enveloppe, capture) => {
                const employes = Utilisateurs.employes(enveloppe.message)
                if (employes.length > 0)
                    zone.employesProposes = employes
                zone.lstEcoles(capture)
            },
            "capture": zone.compteAOuvrir
        })
    }

    // The establishments, then the account "Editer" opened (`compte`, captured at the click).
    function lstEcoles(compte) {
        const champs = Utilisateurs.champsLstEtablissements(SessionCourante)
        zone.echange.envoyer({
            "endpoint": "lstEtablissements", "cle": "tiroir", "champs": champs,
            "capture": compte === undefined ? zone.compteAOuvrir : compte,
            "quandSucces": (enveloppe, capture) => {
                zone.modelEcoles.clear()
                for (const e of Utilisateurs.etablissements(enveloppe.message))
                    zone.modelEcoles.append(e)
                if (zone.onEditRow && capture) {
                    zone.onEditRow = false
                    zone.compteARemplir(capture)
                    zone.compteAOuvrir = null
                    zone.attenteRemplissage = false
                }
            }
        })
    }

    // "Ajouter": a blank form.
    function ajouter() {
        zone.onEditRow = false
        zone.compteAOuvrir = null
        zone.attenteRemplissage = false
        zone.lstEmployes()
    }

    // "Editer" on `ligne`, the row shown selected: its password is the one kept aside.
    function editer(ligne) {
        zone.compteAOuvrir = {
            "id": Valeurs.texte(ligne.id), "nom": Valeurs.texte(ligne.nom),
            "login": Valeurs.texte(ligne.login), "typeCpte": Valeurs.texte(ligne.typeCpte),
            "ecoles": Valeurs.texte(ligne.ecoles),
            "pwd": Valeurs.texte(zone.secrets_[Valeurs.texte(ligne.id)])
        }
        zone.attenteRemplissage = true
        zone.lstEmployes()
        zone.onEditRow = true
    }

    // Saves `saisie`, what the drawer's form holds.
    function envoyerUser(saisie) {
        if (zone.attenteRemplissage || zone.echange.occupe("enrUser"))
            return
        const echecs = Utilisateurs.controles(saisie)
        zone.champsManquants(echecs)
        if (!Utilisateurs.saisieComplete(echecs)) {
            SessionCourante.setMessage(Utilisateurs.invalide, "Erreur")
            return
        }
        zone.echange.envoyer({
            "endpoint": "enrUser", "champs": Utilisateurs.champsEnrUser(saisie, SessionCourante),
            "quandSucces": (enveloppe) => {
                zone.lstUsers()
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
                zone.formARemettre()
            },
            // The list shows whether the account is there; the form keeps what was typed.
            "recharger": () => zone.lstUsers()
        })
    }

    function rmvUser(idCompte) {
        zone.echange.envoyer({
            "endpoint": "rmvUser", "champs": Utilisateurs.champsRmvUser(idCompte, SessionCourante),
            "quandSucces": (enveloppe) => {
                zone.lstUsers()
                SessionCourante.setMessage(Valeurs.texte(enveloppe.message), "Info")
            },
            "recharger": () => zone.lstUsers()
        })
    }

    // The accounts given, in their order, whatever the search shows.
    function imprimer(comptes) {
        Impression.envoyer(SessionCourante, Utilisateurs.pageImprimee(Impression.ecoleCourante(SessionCourante), comptes),
                           Utilisateurs.parametresImpression(SessionCourante.defaultEtsLogo))
    }

    function choisirOnglet(i) {
        if (i !== zone.ongletCourant) {
            zone.ongletCourant = i
            // The main window's busy indicator stops with the tab change.
            zone.coquille.attente.running = false
        }
        if (i === 0)
            zone.cfgUsers()
        else
            zone.lstUsers()
    }
}

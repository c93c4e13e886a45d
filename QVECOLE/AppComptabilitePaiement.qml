import QtQuick
import QtQuick.Controls
import "js/apres.js" as Apres
import QVECOLE
import "js/comptabilite/panneauEleve.js" as PanneauEleve
import "js/comptabilite/formPaiement2.js" as FormPaiement2Js
import "js/impression.js" as Impression
import "js/texteRiche.js" as TexteRiche
import "js/touches.js" as Touches
import "js/valeurs.js" as Valeurs

// Page 0 of the accounting drawer: a pupil (new or found by its registration number) and the
// payment form of its fees: payments, reductions, the recap and the receipts.
Item {
    id: paiement

    // The accounting area: its exchange, its class list and the drawer's pupil.
    required property AppComptabiliteZone zone
    // The width of the pupil block's fields.
    property int largeurChamp: 380
    // True once a new pupil's registration went out and its outcome is unknown: the server may
    // hold the pupil under that id, so the next click saves it again under the same id instead
    // of making another pupil.
    property bool idEnvoye: false
    // The class name of a loaded pupil that several classes show: until the user chooses one,
    // the field stands on the first of them and the pupil cannot be saved into it on a guess.
    property string classeDouteuse: ""

    property alias idElv: idElv
    property alias fieldMatricule: fieldMatricule
    property alias fieldNom: fieldNom
    property alias fieldPrenom: fieldPrenom
    property alias fieldSexe: fieldSexe
    property alias fieldTel: fieldTel
    property alias fieldStatut: fieldStatut
    property alias fieldClasse: fieldClasse
    property alias fieldRedouble: fieldRedouble
    property alias btnEnrElv: btnEnrElv
    property alias ui_formpaiement2: ui_formpaiement2

    // The class field shows `classe` and gives `id`; a new list stands on element 0.
    function remplirClasses() {
        const entree = fieldClasse.input
        if (!entree)
            return
        entree.editable = false
        entree.textRole = "classe"
        entree.valueRole = "id"
        entree.suggestions = JSON.parse(JSON.stringify(paiement.zone.classes))
    }

    // Empties the panel for a new pupil.
    function viderEleve() {
        for (const f of [fieldMatricule, fieldNom, fieldPrenom, fieldTel])
            f.text = ""
        for (const f of [fieldMatricule, fieldNom, fieldPrenom, fieldSexe, fieldTel, fieldStatut, fieldClasse])
            f.indication = ""
        fieldSexe.text = ""
        fieldStatut.text = ""
        choisirClasse("")
        idElv.text = ""
        idEnvoye = false
        fieldRedouble.checked = false
        ui_formpaiement2.viderZones()
        paiement.zone.nouveleleve = true
        ui_formpaiement2.msg_serveur.text = ""
        ui_formpaiement2.msg_serveur.color = "black"
    }

    function remplirEleve(r) {
        paiement.zone.ouvrirTiroir(0)
        fieldMatricule.text = r.matricule
        fieldNom.text = r.nom
        fieldPrenom.text = r.prenom
        fieldTel.text = r.tel
        fieldSexe.text = PanneauEleve.textesSexe[PanneauEleve.indexTexte(PanneauEleve.textesSexe, r.sexe)]
        fieldStatut.text = PanneauEleve.textesStatut[PanneauEleve.indexTexte(PanneauEleve.textesStatut, r.statut)]
        choisirClasse(r.classe)
        idElv.text = r.ideleve
        idEnvoye = false
        fieldRedouble.checked = r.redouble
        ui_formpaiement2.remplirZones(r.recap)
        ui_formpaiement2.zoneReduction.setValues(r.reductions)
        paiement.zone.nouveleleve = false
    }

    // A class name not in the list stands on element 0, no class.
    function choisirClasse(nom) {
        const i = PanneauEleve.indexClasse(paiement.zone.classes, nom)
        fieldClasse.text = i > 0 ? Valeurs.texte(paiement.zone.classes[i].classe) : ""
        if (fieldClasse.input)
            fieldClasse.input.currentIndex = i
        classeDouteuse = PanneauEleve.nombreClasses(paiement.zone.classes, nom) > 1 ? Valeurs.texte(nom) : ""
        fieldClasse.indication = classeDouteuse !== "" ? PanneauEleve.verifier({ "classe": i, "classeDouteuse": nom }).indications.classe : ""
    }

    function indexClasse() {
        return fieldClasse.input ? fieldClasse.input.currentIndex : -1
    }

    function classeChoisie() {
        const i = indexClasse()
        return i > 0 && i < paiement.zone.classes.length ? paiement.zone.classes[i] : null
    }

    function cliqueEnrElv() {
        if (!btnEnrElv.enabled)
            return
        btnEnrElv.forceActiveFocus()
        btnEnrElv.enabled = false
        if (paiement.zone.nouveleleve && !paiement.idEnvoye) {
            // A new pupil's id comes from the application's backend.
            idElv.text = PanneauEleve.nouvelId(paiement.zone.coquille.serveur.genererID())
        }
        Apres.plusTard(paiement.new_eleve, paiement)
    }

    function message(texteMessage, couleur) {
        ui_formpaiement2.msg_serveur.text = TexteRiche.affiche(texteMessage)
        ui_formpaiement2.msg_serveur.color = couleur
    }

    function new_eleve() {
        const verdict = PanneauEleve.verifier({ "nom": fieldNom.text, "prenom": fieldPrenom.text,
                                           "sexe": fieldSexe.input ? fieldSexe.input.currentIndex : 0,
                                           "classe": indexClasse(), "classeDouteuse": classeDouteuse })
        fieldNom.indication = verdict.indications.nom
        fieldPrenom.indication = verdict.indications.prenom
        fieldSexe.indication = verdict.indications.sexe
        fieldClasse.indication = verdict.indications.classe
        if (!verdict.ok) {
            btnEnrElv.enabled = true
            message(verdict.message, "darkred")
            return
        }
        const classe = classeChoisie()
        paiement.zone.echange.envoyer({
            "endpoint": "enrEleve", "cle": "enrEleve",
            "parties": PanneauEleve.partiesEnregistrement({
                "matricule": fieldMatricule.text, "nom": fieldNom.text, "prenom": fieldPrenom.text,
                "sexe": fieldSexe.currentText, "tel": fieldTel.text, "redoublant": fieldRedouble.checked,
                "classe": classe ? Valeurs.texte(classe.id) : "", "statut": fieldStatut.currentText, "id": idElv.text
            }, paiement.zone.contexte()),
            "quandSucces": (enveloppe) => {
                // The returned id first, and the pupil known from now on: a second click
                // updates this pupil instead of making another.
                const etaitNouveau = paiement.zone.nouveleleve
                const nouvelId = Valeurs.texte(enveloppe.newID)
                if (nouvelId !== "" && nouvelId !== idElv.text)
                    idElv.text = nouvelId
                paiement.zone.nouveleleve = false
                recap_paiement_eleve()
                message("Info: " + Valeurs.texte(enveloppe.message), "darkgreen")
                if (etaitNouveau)
                    paiement.zone.actualiserEleves()
            },
            "quandErreur": (texteErreur, capture, transport, genre) => {
                if (genre === "outcomeUnknown")
                    paiement.idEnvoye = true
                message(texteErreur, "darkred")
            },
            "quandFin": () => { btnEnrElv.enabled = true }
        })
    }

    // --- Payments, reductions, recap and receipts ---

    function enrPaiementAvant(idpaie, montant_verse, datepaie, description) {
        const ligne = ui_formpaiement2.ligneEnvoyee
        Apres.plusTard(() => paiement.enr_paiement(idpaie, montant_verse, datepaie, description, ligne), paiement)
    }

    function relacher(ligne) {
        if (ligne)
            ligne.retenu = false
    }

    function enr_paiement(idpaie, montant_verse, datepaie, description, ligne) {
        // Money is never recorded against no pupil.
        if (idElv.text === "" || paiement.zone.nouveleleve) {
            relacher(ligne)
            paiement.zone.rendreBoutons()
            message("Veuillez d'abord enregistrer l'élève.", "darkred")
            return
        }
        if (!Field.dateIsValid("/", datepaie, "fr")) {
            relacher(ligne)
            paiement.zone.rendreBoutons()
            message(Valeurs.texte(description) + ": Veuillez renseigner correctement la date(Date incorrecte).", "darkred")
            return
        }
        paiement.zone.echange.envoyer({
            "endpoint": "paiement", "action": "enrPaiementEleve", "cle": "paiement-" + Math.random(),
            "champs": FormPaiement2Js.champsPaiement(Field.dateToEng("/", datepaie), description, montant_verse, idElv.text,
                                              idpaie, paiement.zone.contexte(), paiement.zone.nomEtablissement()),
            "quandSucces": (enveloppe) => {
                message("Info: " + Valeurs.texte(enveloppe.message), "darkgreen")
                paiement.zone.nouveleleve = false
                paiement.zone.actualiserEleves()
            },
            "quandErreur": (texteErreur, capture, transport, genre) => {
                relacher(ligne)
                message(genre === "outcomeUnknown"
                        ? texteErreur + " " + FormPaiement2Js.rappelPaiement(description, montant_verse, datepaie)
                        : texteErreur, "darkred")
            },
            "quandFin": () => paiement.zone.rendreBoutons(),
            // The recap shows whether the payment is there; a line it has no payment for keeps
            // what was typed.
            "recharger": () => recap_paiement_eleve(true)
        })
    }

    function enr_reduction(reductions) {
        if (idElv.text === "" || paiement.zone.nouveleleve) {
            paiement.zone.rendreBoutons()
            message("Veuillez d'abord enregistrer l'élève.", "darkred")
            return
        }
        ui_formpaiement2.zoneReduction.enCours = true
        const idEleve = idElv.text
        Apres.plusTard(() => paiement.zone.echange.envoyer({
            "endpoint": "reduction", "cle": "reduction",
            "champs": FormPaiement2Js.champsReduction(reductions, idEleve, paiement.zone.contexte(), paiement.zone.nomEtablissement()),
            "quandSucces": (enveloppe) => {
                message("Info: " + Valeurs.texte(enveloppe.message), "darkgreen")
                paiement.zone.nouveleleve = false
                paiement.zone.actualiserEleves()
            },
            "quandErreur": (texteErreur, capture, transport, genre) => {
                message(genre === "outcomeUnknown" ? texteErreur + " " + FormPaiement2Js.rappelReductions(reductions)
                                                   : texteErreur, "darkred")
            },
            "quandFin": () => {
                ui_formpaiement2.zoneReduction.enCours = paiement.zone.echange.occupe("reduction")
                paiement.zone.rendreBoutons()
            },
            // The recap shows what the server holds (the balances follow its reductions); the
            // reductions typed stay in their fields, so that a second click sends them again.
            "recharger": () => recap_paiement_eleve(true)
        }), paiement)
    }

    // garderSaisie: after a write whose outcome is unknown, the reductions typed are left as
    // they are.
    function recap_paiement_eleve(garderSaisie) {
        const classe = classeChoisie()
        paiement.zone.echange.envoyer({
            "endpoint": "appComptabiliteRPaiementEleve", "cle": "recap",
            "champs": FormPaiement2Js.champsRecap(idElv.text, classe ? Valeurs.texte(classe.niveau) : "", fieldStatut.currentText,
                                           paiement.zone.contexte()),
            "quandSucces": (enveloppe) => {
                ui_formpaiement2.remplirZones(enveloppe.message)
                if (garderSaisie !== true)
                    ui_formpaiement2.zoneReduction.setValues(enveloppe.reductions)
                paiement.zone.nouveleleve = false
            }
        })
    }

    // The school, the backend and the main window's print road are the application's.
    function printRessuPaiement(paiementDe, num, montant, dateduPaiement, reste) {
        const coquille = paiement.zone.coquille
        const ecole = Impression.ecoleCourante(SessionCourante)
        const chiffres = Valeurs.texte(reste)
        const champs = FormPaiement2Js.champsRecu({
            "paiementDe": paiementDe, "idEleve": idElv.text, "logo": SessionCourante.defaultEtsLogo, "ecole": ecole,
            "telephone": Impression.ligneTelephone(ecole.tel), "num": num, "nom": fieldNom.text,
            "prenom": fieldPrenom.text, "matricule": fieldMatricule.text, "classe": fieldClasse.currentText,
            "reste": chiffres === "" ? "" : coquille.serveur.millier(chiffres)
        }, paiement.zone.contexte())
        const envoi = FormPaiement2Js.envoyerRecu(coquille.serveur, champs)
        SessionCourante.binaryFromServer(envoi.reply, "rs_paiement|RPAIE", null, null, envoi.corps)
        coquille.attente.running = true
    }

    Text { id: idElv; objectName: "idElv"; visible: false; textFormat: Text.PlainText }

    // The area knows the pupil held here, for the fee list's reloads.
    Binding { target: paiement.zone; property: "idEleve"; value: idElv.text }
    Binding { target: paiement.zone; property: "classeEleve"; value: fieldClasse.currentText }

    Connections {
        target: paiement.zone
        function onClassesRecues() { paiement.remplirClasses() }
        function onEleveRecu(record) { paiement.remplirEleve(record) }
        function onMessageAEffacer() {
            ui_formpaiement2.msg_serveur.text = ""
            ui_formpaiement2.msg_serveur.color = "black"
        }
        function onBoutonsARendre() { btnEnrElv.enabled = !paiement.zone.echange.occupe("enrEleve") }
    }

    Flickable {
        id: defilementPaiement
        objectName: "defilementPaiement"

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: blocEleve.width + panneauForm.width
        contentHeight: rangeePaiement.height + 10
        ScrollBar.vertical: BarreDefilement {}
        ScrollBar.horizontal: BarreDefilement {}

        Row {
            id: rangeePaiement

            height: Math.max(defilementPaiement.height, blocEleve.height, panneauForm.height)

            // The pupil block.
            Column {
                id: blocEleve

                width: paiement.largeurChamp + 20
                leftPadding: 10
                rightPadding: 10
                topPadding: 15
                spacing: 4

                MyField_v2 {
                    id: fieldMatricule
                    objectName: "fieldMatricule"
                    width: paiement.largeurChamp
                    resultset: set({ "label": "MATRICULE", "type": "textinput2", "height": 36 })
                }
                MyField_v2 {
                    id: fieldNom
                    objectName: "fieldNom"
                    width: paiement.largeurChamp
                    enabled: paiement.zone.nouveleleve
                    resultset: set({ "label": "NOM", "type": "textinput2", "height": 36 })
                }
                MyField_v2 {
                    id: fieldPrenom
                    objectName: "fieldPrenom"
                    width: paiement.largeurChamp
                    enabled: paiement.zone.nouveleleve
                    resultset: set({ "label": "PRENOM(S)", "type": "textinput2", "height": 36 })
                }
                MyField_v2 {
                    id: fieldSexe
                    objectName: "fieldSexe"
                    width: paiement.largeurChamp
                    enabled: paiement.zone.nouveleleve
                    resultset: set({ "label": "SEXE", "type": "textinput2", "height": 36,
                                     "suggestions": PanneauEleve.textesSexe })
                    onInputready: input.editable = false
                }
                MyField_v2 {
                    id: fieldTel
                    objectName: "fieldTel"
                    width: paiement.largeurChamp
                    enabled: paiement.zone.nouveleleve
                    resultset: set({ "label": "CONTACT(S)", "type": "textinput2", "height": 36 })
                }
                MyField_v2 {
                    id: fieldStatut
                    objectName: "fieldStatut"
                    width: paiement.largeurChamp
                    resultset: set({ "label": "STATUT(AFF/NAFF/AUTRES)", "type": "textinput2", "height": 36,
                                     "suggestions": PanneauEleve.textesStatut })
                    onInputready: input.editable = false
                }
                MyField_v2 {
                    id: fieldClasse
                    objectName: "fieldClasse"
                    width: paiement.largeurChamp
                    resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                    onInputready: paiement.remplirClasses()
                    Connections {
                        target: fieldClasse.input
                        ignoreUnknownSignals: true
                        function onActivated() {
                            paiement.classeDouteuse = ""
                            fieldClasse.indication = ""
                        }
                    }
                }
                MyField_v2 {
                    id: fieldRedouble
                    objectName: "fieldRedouble"
                    width: paiement.largeurChamp
                    resultset: set({ "label": "REDOUBLANT ?", "type": "checkbox", "height": 36 })
                }

                Item { width: 1; height: 46 }

                // Tab reaches it after REDOUBLANT ? (framed in white then); Enter or Space on it
                // is a click.
                BoutonDialogue {
                    id: btnEnrElv
                    objectName: "btnEnrElv"

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180
                    height: 36
                    padding: 6
                    text: "Appliquer"
                    color: "white"
                    couleurCadre: "white"
                    epaisseurCadre: 2
                    font.pixelSize: 17
                    background: Rectangle { color: "#23a8f2" }
                    onClicked: paiement.cliqueEnrElv()
                }
            }

            // Enter in MATRICULE searches the registration number.
            Connections {
                target: fieldMatricule.input
                ignoreUnknownSignals: true
                function onKeyPressed(event) {
                    if (Touches.estEntree(event))
                        paiement.zone.editRowEleve(0, "", fieldClasse.currentText, fieldMatricule.text)
                }
            }

            // The payment form, enabled while a class is chosen.
            Rectangle {
                id: panneauForm

                // The form keeps room for its three columns of lines.
                width: Math.max(560, defilementPaiement.width - blocEleve.width)
                height: ui_formpaiement2.height
                // The main window's secondary colour.
                color: SessionCourante.bgcolorSecondaire

                FormPaiement2 {
                    id: ui_formpaiement2
                    objectName: "ui_formpaiement2"

                    x: 8
                    width: parent.width - 16
                    enabled: paiement.indexClasse() > 0

                    onEnr: (date, montant, idInBD, description) =>
                           paiement.enrPaiementAvant(idInBD, montant, date, description)
                    onImp: (date, montant, reste, idInBD, description) =>
                           paiement.printRessuPaiement(description, idInBD, montant, date, reste)
                    onEnrReduction: (reductions) => paiement.enr_reduction(reductions)
                }
            }
        }
    }
}

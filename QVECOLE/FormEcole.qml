pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "js/apres.js" as Apres
import QVECOLE
import "js/configuration/formEcole.js" as FormEcoleJs

// The establishment form: a new establishment (from clear(), with its own "ECL" identifier) or
// one read from the server (setValueForm). Saving sends the whole establishment; the list that
// holds the form reloads when it hears noveauEts().
Item {
    id: rootFormEcole

    property string pagename: "FORM-ECOLE"
    property bool newEts: true
    // The server's cities, null until they came.
    property var villes: null
    property real maxWidthLineEdit: 380
    readonly property real largeurChamp: Math.min(flick.width, maxWidthLineEdit)

    property alias idEcole: idEcole
    property alias modelContacts: modelContacts
    property alias modelNivEcole: modelNivEcole
    property alias modelMinistere: modelMinistere
    property alias fieldNiv: fieldNiv
    property alias ministere: ministere
    property alias errContacts: errContacts
    property alias listContacts: listContacts
    property alias gridform: gridform
    property alias btnEnregistrer: btnEnregistrer
    property alias btnVider: btnVider
    property alias echange: echange
    property alias logo: logo
    property alias slogan: slogan
    property alias nom: nom
    property alias sigle: sigle
    property alias ville: ville
    property alias situationgeo: situationgeo
    property alias genre: genre
    property alias email: email
    property alias signature: signature
    property alias couverture: couverture
    property alias documents: documents

    signal noveauEts()

    function cache(id) {
        return ({ "drenet": drenet, "ddnet": ddnet, "sprefecture": sprefecture, "nclasseautorises": nclasseautorises,
                  "nclassefct": nclassefct, "nclassef": nclassef, "iep": iep, "nautorisation": nautorisation,
                  "nautorisationou": nautorisationou, "nautorisationext": nautorisationext,
                  "cttfondateur": cttfondateur, "mailfondateur": mailfondateur, "nacd": nacd,
                  "fieldCodeEts": fieldCodeEts, "dateCreation": dateCreation, "dateOuverture": dateOuverture,
                  "dateExtension": dateExtension })[id]
    }

    function champ(id) {
        return ({ "slogan": slogan, "nom": nom, "sigle": sigle, "email": email, "boitepostale": boitepostale,
                  "siteWeb": siteWeb, "situationgeo": situationgeo, "nomfondateur": nomfondateur,
                  "presentation": presentation })[id]
    }

    // The rows keep their fields: the numbers and the shown texts are written in place.
    function remplirContacts(lignes) {
        if (modelContacts.count !== lignes.length) {
            modelContacts.clear()
            for (const l of lignes)
                modelContacts.append(l)
        }
        for (let i = 0; i < lignes.length; ++i) {
            modelContacts.set(i, lignes[i])
            const ligne = repContacts.itemAt(i)
            if (ligne)
                ligne.champ.text = lignes[i].numero
        }
    }

    function choisirDansListe(champListe, valeur) {
        if (!champListe.input)
            return
        const idx = champListe.input.find(valeur)
        champListe.input.currentIndex = idx
        if (champListe.input.editable)
            champListe.input.field.text = idx >= 0 ? String(champListe.input.textAt(idx)) : ""
    }

    function montrer(v) {
        for (const c of FormEcoleJs.caches)
            cache(c[0]).text = v[c[0]]
        for (const t of FormEcoleJs.textes)
            champ(t[0]).text = v[t[0]]
        remplirContacts(v.contacts)
        for (let i = 0; i < modelMinistere.count; ++i)
            modelMinistere.setProperty(i, "check", v.ministeres[i] === true)
        for (let j = 0; j < modelNivEcole.count; ++j)
            modelNivEcole.setProperty(j, "check", v.niveaux[j] === true)
        for (const image of [[logo, v.logo], [signature, v.signature], [couverture, v.couverture]]) {
            image[0].source = image[1]
            image[0].sourceEnregistree = image[1]
        }
        documents.modelViewFiles.clear()
        for (const d of v.documents)
            documents.modelViewFiles.append(d)
        idEcole.text = v.idEcole
    }

    function clear() {
        newEts = true
        logo.clear()
        signature.clear()
        couverture.clear()
        montrer(FormEcoleJs.valeursRecord({}))
        errContacts.text = ""
        ministere.error = false
        fieldNiv.error = false
        choisirDansListe(ville, "")
        choisirDansListe(genre, "PUBLIC")
        idEcole.text = FormEcoleJs.nouvelId(coquille.serveur.genererID(), coquille.serveur.generate5Num())
    }

    function setValueForm(jsObj) {
        clear()
        newEts = false
        const v = FormEcoleJs.valeursRecord(jsObj)
        montrer(v)
        choisirDansListe(ville, v.ville)
        choisirDansListe(genre, v.genre)
    }

    function lstVilles() {
        echange.envoyer({
            "endpoint": "lstVilles",
            "champs": [["storedb", SessionCourante.storedb]],
            "quandSucces": (enveloppe) => {
                if (!Array.isArray(enveloppe.message)) {
                    SessionCourante.setMessage("La liste des villes est illisible.", "Erreur")
                    return
                }
                rootFormEcole.villes = enveloppe.message
                rootFormEcole.montrerVilles()
            }
        })
    }

    // The city field makes its input in the background: the list can come back before it,
    // and is then given to it once it is made.
    function montrerVilles() {
        if (!ville.input || villes === null)
            return
        ville.input.suggestions = villes
        choisirDansListe(ville, "")
    }

    function villeEnvoyee() {
        return ville.input ? String(ville.input.field.text) : ""
    }

    // The rows' numbers become what their fields show: an emptied field (which the validator
    // never lets finish its editing) empties its number, a whole number is taken even before
    // its editing finished. A partial text is returned as shown, for the checks to refuse.
    function lireContacts() {
        const textes = []
        for (let i = 0; i < modelContacts.count; ++i) {
            const ligne = repContacts.itemAt(i)
            const t = ligne ? FormEcoleJs.texteContact(ligne.champ.text) : modelContacts.get(i).numero
            if (!FormEcoleJs.contactIncomplet(t))
                modelContacts.setProperty(i, "numero", t)
            textes.push(t)
        }
        return textes
    }

    function enrEcole() {
        const numeros = lireContacts()
        const controle = FormEcoleJs.verifier({
            "slogan": slogan.text, "nom": nom.text, "sigle": sigle.text, "ville": villeEnvoyee(),
            "situationgeo": situationgeo.text, "genre": genre.input ? genre.input.currentText : "",
            "numeros": numeros,
            "niveaux": Array.from({ "length": modelNivEcole.count }, (_, i) => modelNivEcole.get(i).check),
            "ministeres": Array.from({ "length": modelMinistere.count }, (_, i) => modelMinistere.get(i).check)
        })
        for (const id in controle.indications)
            (id === "ville" ? ville : id === "genre" ? genre : champ(id)).indication = controle.indications[id]
        errContacts.text = controle.errContacts
        fieldNiv.error = controle.erreurNiv
        ministere.error = controle.erreurMinistere
        if (controle.erreurs > 0) {
            SessionCourante.setMessage(controle.message, "Erreur")
            return
        }
        const v = { "ville": villeEnvoyee(), "genre": genre.input.currentText, "idEcole": idEcole.text,
                    "contacts": listContacts.getContacts(), "niveaux": controle.niveaux,
                    "ministeres": controle.ministeres, "logo": logo.pictureToSend(),
                    "signature": signature.pictureToSend(), "couverture": couverture.pictureToSend(),
                    "documents": documents.modelViewFiles,
                    "idUser": SessionCourante.appOptions.user.id, "storedb": SessionCourante.storedb }
        for (const c of FormEcoleJs.caches)
            v[c[0]] = cache(c[0]).text
        for (const t of FormEcoleJs.textes)
            v[t[0]] = champ(t[0]).text
        echange.envoyer({
            "endpoint": "enrEcole", "parties": FormEcoleJs.parties(v), "bouton": btnEnregistrer,
            "quandSucces": (enveloppe) => {
                rootFormEcole.noveauEts()
                SessionCourante.setMessage(String(enveloppe.message), "Info")
            }
        })
    }

    Component.onCompleted: {
        lstVilles()
        remplirContacts(FormEcoleJs.lignesContacts([]))
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    ListModel { id: modelContacts }
    ListModel {
        id: modelNivEcole
        Component.onCompleted: {
            for (const n of FormEcoleJs.niveaux)
                append({ "nom": n, "check": false })
        }
    }
    ListModel {
        id: modelMinistere
        Component.onCompleted: {
            for (const m of FormEcoleJs.ministeres)
                append({ "m": m.m, "check": false, "num": m.num })
        }
    }

    RegularExpressionValidator { id: mailvalidator; regularExpression: FormEcoleJs.motifSaisieEmail }

    // Values kept from the record and sent back unchanged; empty for a new establishment.
    component Cache: QtObject { property string text: "" }
    Cache { id: drenet }
    Cache { id: ddnet }
    Cache { id: sprefecture }
    Cache { id: nclasseautorises }
    Cache { id: nclassefct }
    Cache { id: nclassef }
    Cache { id: iep }
    Cache { id: nautorisation }
    Cache { id: nautorisationou }
    Cache { id: nautorisationext }
    Cache { id: cttfondateur }
    Cache { id: mailfondateur }
    Cache { id: nacd }
    Cache { id: fieldCodeEts }
    Cache { id: dateCreation }
    Cache { id: dateOuverture }
    Cache { id: dateExtension }
    Cache { id: idEcole }

    MyScrollView {
        id: flick

        objectName: "flick"
        anchors.fill: parent
        anchors.topMargin: 20
        contentHeight: gridform.height + 20

        Item {
            width: flick.availableWidth
            height: gridform.height + 20

            GridLayout {
                id: gridform

                objectName: "gridform"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: flick.width >= 1200 ? 3 : flick.width >= 780 ? 2 : 1
                columnSpacing: 10
                rowSpacing: 20

                Image_ { id: logo; objectName: "logo"; Layout.columnSpan: gridform.columns; legende: "LOGO" }
                Ligne { id: slogan; largeur: rootFormEcole.largeurChamp; objectName: "slogan"; resultset: set({ "label": "SLOGAN *", "type": "textinput2", "height": 36 }) }
                Ligne { id: nom; largeur: rootFormEcole.largeurChamp; objectName: "nom"; resultset: set({ "label": "NOM DE L'ETABLISSEMENT *", "type": "textinput2", "height": 36 }) }
                Ligne { id: sigle; largeur: rootFormEcole.largeurChamp; objectName: "sigle"; resultset: set({ "label": "NOM ABREGE *", "type": "textinput2", "height": 36 }) }
                Ligne {
                    largeur: rootFormEcole.largeurChamp
                    id: ville
                    objectName: "ville"
                    resultset: set({ "label": "VILLE *", "type": "textinput2", "height": 36 })
                    onInputready: {
                        input.textRole = "option"
                        input.valueRole = "option"
                        // After the field has handed its own text to the input.
                        Apres.plusTard(rootFormEcole.montrerVilles, rootFormEcole)
                    }
                }
                Ligne { id: situationgeo; largeur: rootFormEcole.largeurChamp; objectName: "situationgeo"; resultset: set({ "label": "SITUATION GEOGRAPHIQUE *", "type": "textinput2", "height": 36 }) }
                Ligne {
                    largeur: rootFormEcole.largeurChamp
                    id: genre
                    objectName: "genre"
                    resultset: set({ "label": "PUBLIC / PRIVE", "type": "textinput2", "height": 36, "suggestions": ["PUBLIC", "PRIVE"] })
                    onInputready: input.editable = false
                }
                Ligne {
                    largeur: rootFormEcole.largeurChamp
                    id: email
                    objectName: "email"
                    resultset: set({ "label": "EMAIL", "type": "textinput2", "height": 36 })
                    onInputready: {
                        input.field.validator = mailvalidator
                        input.field.inputMethodHints = Qt.ImhEmailCharactersOnly
                        input.field.editingFinished.connect(() => email.indication = FormEcoleJs.indicationEmail(email.input.field.text))
                    }
                }
                Ligne { id: boitepostale; largeur: rootFormEcole.largeurChamp; objectName: "boitepostale"; resultset: set({ "label": "BOÎTE POSTALE", "type": "textinput2", "height": 36 }) }
                Ligne {
                    largeur: rootFormEcole.largeurChamp
                    id: siteWeb
                    objectName: "siteWeb"
                    // As wide as its cell: its text's own width would widen the whole form.
                    Layout.maximumWidth: 100000
                    Layout.fillWidth: true
                    resultset: set({ "label": "SITE INTERNET / PAGE FACEBOOK", "type": "textinput2", "height": 36 })
                }

                Rectangle {
                    id: fieldNiv
                    property bool error: false
                    objectName: "fieldNiv"
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    Layout.preferredHeight: flowNiv.implicitHeight + 10
                    color: "transparent"
                    border.color: error ? "darkred" : "transparent"
                    Flow {
                        id: flowNiv
                        anchors { fill: parent; margins: 5 }
                        Repeater {
                            model: modelNivEcole
                            delegate: Row {
                                id: ligneNiv
                                required property int index
                                required property var model
                                width: 200
                                height: 35
                                CheckBox {
                                    id: cocheNiv
                                    width: 40
                                    objectName: "niv_" + ligneNiv.index
                                    checked: ligneNiv.model.check
                                    onClicked: {
                                        modelNivEcole.setProperty(ligneNiv.index, "check", cocheNiv.checked)
                                        cocheNiv.checked = Qt.binding(() => ligneNiv.model.check)
                                    }
                                }
                                Label {
                                    width: 160
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ligneNiv.model.nom
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                MyField_v2 {
                    id: presentation
                    objectName: "presentation"
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    resultset: set({ "label": "PRESENTATION", "type": "textedit", "height": 300 })
                }
                Ligne { id: nomfondateur; largeur: rootFormEcole.largeurChamp; objectName: "nomfondateur"; resultset: set({ "label": "NOM DU FONDATEUR", "type": "textinput2", "height": 36 }) }

                Item {
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    Layout.preferredHeight: colContacts.height + 20
                    Column {
                        id: colContacts
                        width: 600
                        anchors.centerIn: parent
                        Column {
                            id: listContacts
                            objectName: "listContacts"
                            property var expReguliere: FormEcoleJs.expReguliere
                            function getContacts() {
                                const l = []
                                for (let i = 0; i < modelContacts.count; ++i)
                                    l.push({ "libelle": modelContacts.get(i).libelle, "numero": modelContacts.get(i).numero })
                                return l
                            }
                            width: parent.width * 0.95
                            Repeater {
                            id: repContacts
                            model: modelContacts
                            delegate: RowLayout {
                                id: ligneTel
                                required property int index
                                required property var model
                                property alias champ: contacts
                                width: listContacts.width
                                height: contacts.height + 10
                                Label {
                                    text: ligneTel.model.libelle + ":"
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    // At most 145 px: a longer label goes on two lines rather than losing its end.
                                    Layout.maximumWidth: 145
                                    Layout.preferredWidth: Math.min(implicitWidth, 145)
                                    wrapMode: Text.Wrap
                                    MouseArea { anchors.fill: parent; onClicked: contacts.forceActiveFocus() }
                                }
                                TextField {
                                    id: contacts
                                    objectName: "contacts_" + ligneTel.index
                                    Layout.fillWidth: true
                                    Layout.maximumHeight: 40
                                    text: ligneTel.model.numero
                                    placeholderText: ligneTel.model.placeholder
                                    maximumLength: ligneTel.model.longueur
                                    selectByMouse: true
                                    validator: RegularExpressionValidator { regularExpression: /([0-9]{10}|\s|-)+/ }
                                    Keys.onPressed: (event) => {
                                        if (!FormEcoleJs.sansReecriture(event.key, event.modifiers))
                                            contacts.text = FormEcoleJs.reecrireTelephone(contacts.text)
                                        event.accepted = false
                                    }
                                    onEditingFinished: {
                                        if (FormEcoleJs.telephoneComplet(text))
                                            modelContacts.setProperty(ligneTel.index, "numero", text)
                                    }
                                }
                            }
                            }
                        }
                        Label {
                            id: errContacts
                            objectName: "errContacts"
                            textFormat: Text.PlainText
                            color: "#bd0000"
                            font.pixelSize: 12
                            // Hidden, it takes no room in the column.
                            visible: text !== ""
                        }
                    }
                }

                Rectangle {
                    id: ministere
                    property bool error: false
                    objectName: "ministere"
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.preferredHeight: colMin.implicitHeight + 10
                    color: "transparent"
                    radius: 4
                    border.color: error ? "darkred" : "transparent"
                    Column {
                        id: colMin
                        anchors { fill: parent; margins: 5 }
                        Label {
                            text: "MINISTERE DE TUTELLE *"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: listMin.activeFocus ? AppStyle.background_ : "black"
                            leftPadding: listMin.activeFocus ? 1 : 6
                            width: parent.width
                            wrapMode: Text.Wrap
                            MouseArea { anchors.fill: parent; onClicked: listMin.forceActiveFocus() }
                        }
                        ListView {
                            id: listMin
                            width: parent.width
                            height: contentHeight
                            interactive: false
                            model: modelMinistere
                            delegate: Row {
                                id: ligneMin
                                required property int index
                                required property var model
                                width: ListView.view.width
                                CheckBox {
                                    id: cocheMin
                                    height: 35
                                    objectName: "min_" + ligneMin.index
                                    checked: ligneMin.model.check
                                    onClicked: {
                                        modelMinistere.setProperty(ligneMin.index, "check", cocheMin.checked)
                                        cocheMin.checked = Qt.binding(() => ligneMin.model.check)
                                        listMin.forceActiveFocus()
                                    }
                                }
                                Label {
                                    width: parent.width - 50
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: ligneMin.model.m
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                Image_ { id: signature; objectName: "signature"; legende: "Signature Directeur" }
                Image_ { id: couverture; objectName: "couverture"; legende: "Image de couverture" }
                Item { Layout.columnSpan: gridform.columns; Layout.preferredHeight: 20 }
                MyField_v2 {
                    id: documents
                    objectName: "documents"
                    Layout.columnSpan: gridform.columns
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    resultset: set({ "label": "DOCUMENTS", "type": "filesBox2", "height": 40 })
                }
                GridLayout {
                    id: grpBtn
                    Layout.columnSpan: gridform.columns
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 15
                    Layout.bottomMargin: 10
                    columns: gridform.columns
                    MyBtn {
                        id: btnEnregistrer
                        objectName: "btnEnregistrer"
                        text: "Enregistrer"
                        Layout.preferredWidth: 130
                        onClicked: rootFormEcole.enrEcole()
                    }
                    MyBtn {
                        id: btnVider
                        objectName: "btnVider"
                        text: "Vider"
                        bgcolor: "#c8c8c8"
                        colorClic: "#8092a4"
                        Layout.preferredWidth: 130
                        onClicked: rootFormEcole.clear()
                    }
                }
            }
        }
    }

    component Ligne: MyField_v2 {
        // The form's field width (largeurChamp).
        required property real largeur
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        Layout.preferredWidth: largeur
        Layout.maximumWidth: largeur
    }

    component Image_: MyField_v2 {
        property string legende: ""
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        Layout.margins: 6
        Layout.preferredWidth: 200
        Layout.maximumWidth: 200
        resultset: set({ "label": "", "type": "imagepicker", "height": 200, "width": 200 })
        onInputready: input.txt = legende
    }
}

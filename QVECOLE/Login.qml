import QtQuick
import QtQuick.Controls.Fusion
import QVECOLE
import "js/connexion.js" as Connexion
import "js/lectures.js" as Lectures
import "js/touches.js" as Touches
import "js/valeurs.js" as Valeurs

// The login page: the establishment code, the user name and the password, the lock-out after
// repeated refusals, and the first contact with the server.
Item {
    id: page

    // The frame that holds the session and the lock-out counters.
    property Item cadre: null
    // One tick of the lock-out count; tests shorten it.
    property int intervalleTic: 1000
    // The login sent last: a reply to an earlier one is ignored.
    property int derniereDemande: 0
    // The lock-out label: shown while a lock-out lasts, with the seconds gone by.
    property bool verrouillee: false
    property string libelleEchecs: "0"
    // True once the page has shown its first frame.
    property bool montree: false

    signal loadpage(string p, var idx)

    // The dark square at the left edge of a field, holding its glyph: in the accent colour
    // while the field has the focus.
    component IconeChamp: Rectangle {
        id: icone

        property string glyphe: ""
        property bool actif: false
        // The icon font's family: the page's, as this component cannot reach the page's ids.
        property string police: ""

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: height
        color: "#33454c"

        Text {
            anchors.centerIn: parent
            text: icone.glyphe
            textFormat: Text.PlainText
            font { family: icone.police; pixelSize: 20 }
            color: icone.actif ? AppStyle.background_ : "white"
        }
    }

    // The pointing hand over a clickable part of the page, and whether the pointer is over it
    // (which pales it). Made once the page has shown: the page's pointer handlers cost its
    // first frame about 3 ms, and nobody points at the page before it is there.
    component Survol: Loader {
        id: survol

        property bool survole: false

        anchors.fill: parent
        sourceComponent: Item {
            HoverHandler {
                id: pointeur
                cursorShape: Qt.PointingHandCursor
                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                onHoveredChanged: survol.survole = pointeur.hovered
                // qmllint enable unqualified
            }
        }
    }

    function seConnecter() {
        se_connecter.forceActiveFocus()
        if (!se_connecter.enabled)
            return
        if (!Connexion.peutSeConnecter(login.text, password.text)) {
            SessionCourante.setMessage(Connexion.messageChampsVides, "Erreur")
            return
        }
        const code = code_auth.text
        const query = coquille.serveur.createUrlQuery()
        for (const [nom, valeur] of Connexion.champs(login.text, password.text, code, SessionCourante.storedb))
            coquille.serveur.addQueryItem(nom, valeur, query)
        const reply = coquille.serveur.requeteHTTP("quorvin/seConnecter", query)
        const demande = ++derniereDemande
        coquille.attente.running = true
        reply.finished.connect(function() {
            const sansErreur = coquille.serveur.noNetworkError(reply)
            const corps = sansErreur ? coquille.serveur.readAllNetwork(reply) : null
            const erreurReseau = sansErreur ? "" : Lectures.echecDe(coquille.serveur, reply, []).texte
            coquille.serveur.deleteUrlQuery(query)
            coquille.serveur.deleteNetworkReply(reply)
            if (demande !== page.derniereDemande)
                return
            coquille.attente.running = false
            if (!sansErreur) {
                SessionCourante.setMessage(erreurReseau, "Erreur")
                return
            }
            page.lireReponse(Connexion.issue(coquille.serveur.parseJSON(corps)), code)
        })
    }

    function lireReponse(r, code) {
        if (r.issue === "accepte") {
            // A window that no longer holds the session (another one was opened) logs nobody in.
            if (!SessionCourante.ecrire(page.Window.window, { "appOptions": { "user": r.user } }))
                return
            page.appliquerEtat(Connexion.etatInitial())
            coquille.serveur.saveDatas(Connexion.donneesSauvees(code))
            password.text = ""
            page.loadpage(r.page, r.index)
            return
        }
        SessionCourante.setMessage(r.erreur, "Erreur")
        if (r.issue !== "refuse")
            return
        const etat = Connexion.apresRefus(page.cadre)
        page.appliquerEtat(etat)
        if (etat.verrouiller) {
            se_connecter.enabled = false
            page.libelleEchecs = "0"
            page.verrouillee = true
            chronoechecs.decompte = 0
            chronoechecs.start()
        }
    }

    function appliquerEtat(etat) {
        page.cadre.echecs_de_cnx = etat.echecs_de_cnx
        page.cadre.attente_nbre = etat.attente_nbre
        page.cadre.attente_apres_tentative = etat.attente_apres_tentative
    }

    // The end of a reachability test: a server that answers opens the login.
    function replyCNXInternet(xhr) {
        xhr.finished.connect(function() {
            coquille.attente.running = false
            if (coquille.serveur.noNetworkError(xhr)) {
                if (Valeurs.estBlanc(coquille.serveur.readAllNetwork(xhr).toString())) {
                    SessionCourante.setMessage(Connexion.messageServeurMuet, "Erreur de connexion")
                } else {
                    if (!chronoechecs.running)
                        se_connecter.enabled = true
                    SessionCourante.updater()
                }
            }
            coquille.serveur.deleteNetworkReply(xhr)
        })
    }

    function entree(ev) {
        if (Touches.estEntree(ev) && Connexion.peutSeConnecter(login.text, password.text))
            seConnecter()
    }

    Component.onCompleted: {
        coquille.serveur.loadini()
        premiereImage.enabled = true
        const code = Connexion.codeSauve(coquille.serveur.getDatas())
        if (code !== "")
            code_auth.text = code
        if (Valeurs.estBlanc(code_auth.text))
            code_auth.forceActiveFocus()
        else
            login.forceActiveFocus()
    }

    // The reachability test leaves once the page is on screen: its request brings up the TLS
    // backend, which takes longer than drawing the page. Some platforms call the handler
    // inside the swap itself, hence the timer.
    Coquille { id: coquille }

    Connections {
        id: premiereImage
        target: page.Window.window
        enabled: false
        function onFrameSwapped() {
            premiereImage.enabled = false
            page.montree = true
            testDeDemarrage.start()
        }
    }

    Timer {
        id: testDeDemarrage
        interval: 0
        // qmllint disable type
        // The frame makes this page, so its type (Index) cannot be named for `cadre`.
        onTriggered: page.replyCNXInternet(page.cadre.testAdresseIP())
        // qmllint enable type
    }

    // The picture is a small one (400 x 300): stretched over a whole screen it turned into a
    // blur of pixels. It shows at most at its own size, in the middle, behind the fields, and
    // its own pale-blue shading continues above and below it to the page's edges.
    Rectangle {
        id: degrade

        readonly property real haut: height > 0 ? Math.max(0, fond.y) / height : 0
        readonly property real bas: height > 0 ? Math.min(height, fond.y + fond.height) / height : 1

        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#f8f9fb" }
            GradientStop { position: degrade.haut; color: "#f8f9fb" }
            GradientStop { position: degrade.bas; color: "#d0e3f1" }
            GradientStop { position: 1; color: "#d0e3f1" }
        }
    }
    Image {
        id: fond
        objectName: "fondConnexion"
        anchors.centerIn: parent
        width: Math.min(parent.width, implicitWidth)
        height: Math.min(parent.height, implicitHeight)
        source: "icones/security.jpg"
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    // A plain button (not a RoundButton, a type of its own to load before the first frame):
    // its look is all its own, the round background included.
    Button {
        id: quitter
        objectName: "quitter"
        anchors { top: parent.top; topMargin: 8; right: parent.right; rightMargin: 8 }
        width: 40
        height: 40
        padding: 6
        opacity: survolQuitter.survole ? 0.7 : 1
        contentItem: Text {
            text: "\uf2f5"
            font { family: coquille.police.name; pixelSize: 20 }
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 20
            color: "lightgray"
        }
        onClicked: Qt.quit()

        Survol {
            id: survolQuitter
            active: page.montree
        }
    }

    Column {
        id: colonne
        anchors.centerIn: parent
        width: page.width > 400 ? 400 : page.width * 0.95
        spacing: 6

        MyTextField {
            id: code_auth
            objectName: "code_auth"
            width: colonne.width
            height: 40
            placeholderText: "CODE D'AUTHENTIFICATION"
            font.capitalization: Font.AllUppercase
            inputMethodHints: Connexion.indicesCode
            leftPadding: 46
            vBarreVisible: false
            color: activeFocus ? AppStyle.background_ : "black"
            onKeyPress: (ev) => page.entree(ev)

            IconeChamp {
                glyphe: "\uf132"
                police: coquille.police.name
                actif: code_auth.activeFocus
            }
        }

        MyTextField {
            id: login
            objectName: "login"
            width: colonne.width
            height: Valeurs.estBlanc(code_auth.text) ? 0 : 40
            clip: true
            placeholderText: "NOM UTILISATEUR"
            leftPadding: 46
            color: activeFocus ? AppStyle.background_ : "black"
            onKeyPress: (ev) => page.entree(ev)

            Behavior on height { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

            IconeChamp {
                glyphe: "\uf007"
                police: coquille.police.name
                actif: login.activeFocus
            }
        }

        MyTextField {
            id: password
            objectName: "password"
            width: colonne.width
            height: login.height
            clip: true
            placeholderText: "MOT DE PASSE"
            echoMode: TextInput.Password
            passwordCharacter: "*"
            leftPadding: 40 + 6
            rightPadding: 40 + 6
            color: activeFocus ? AppStyle.background_ : "black"
            onKeyPress: (ev) => page.entree(ev)

            IconeChamp {
                glyphe: "\uf023"
                police: coquille.police.name
                actif: password.activeFocus
            }

            Text {
                objectName: "oeil"
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: password.echoMode === TextInput.Password ? "\uf070" : "\uf06e"
                textFormat: Text.PlainText
                font { family: coquille.police.name; pixelSize: 16 }
                color: "black"
                opacity: survolOeil.survole ? 0.7 : 1

                Survol {
                    id: survolOeil
                    active: page.montree
                }
                TapHandler {
                    onTapped: password.echoMode = password.echoMode === TextInput.Password
                              ? TextInput.Normal : TextInput.Password
                }
            }
        }

        Item {
            width: 1
            height: 4
        }

        Button {
            id: se_connecter
            objectName: "se_connecter"
            width: colonne.width
            topPadding: 8
            bottomPadding: 8
            opacity: survolBouton.survole && enabled ? 0.7 : 1
            contentItem: Text {
                text: "Se connecter"
                color: "white"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: se_connecter.enabled ? "#1aa4ff" : "transparent"
            }
            onClicked: page.seConnecter()

            Survol {
                id: survolBouton
                active: page.montree
            }
        }

        // Made at the first lock-out and kept (a hidden text still costs its layout and its
        // font at start-up).
        Loader {
            id: avisEchecs
            width: colonne.width
            active: page.verrouillee || item !== null
            visible: page.verrouillee
            sourceComponent: Label {
                objectName: "echecs_de_cnx"
                textFormat: Text.PlainText
                color: "lightpink"
                font { pixelSize: 14; weight: Font.DemiBold }
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The lock-out label, once made, shows the seconds gone by.
    Binding {
        target: avisEchecs.item
        property: "text"
        value: page.libelleEchecs
        when: avisEchecs.item !== null
    }

    Timer {
        id: chronoechecs
        objectName: "chronoechecs"

        property int decompte: 0

        interval: page.intervalleTic
        repeat: true
        onTriggered: {
            const t = decompte
            decompte = decompte + 1
            if (Connexion.attenteFinie(t, page.cadre.attente_apres_tentative)) {
                page.verrouillee = false
                page.libelleEchecs = "0"
                se_connecter.enabled = true
                decompte = 0
                stop()
            } else {
                page.libelleEchecs = Connexion.libelleAttente(t)
            }
        }
    }
}

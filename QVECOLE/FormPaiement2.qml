import QtQuick
import QtQuick.Controls
import "js/comptabilite/formPaiement2.js" as FormPaiement2Js
import "js/tableaux.js" as Tableaux

// The payment form of the accounting drawer: the pupil's individual reductions and six fee
// zones with their balances and instalment lines. It sends nothing itself: its signals go to
// the work area's requests, which write their outcome into its message label.
Item {
    id: ui_formpaiement2

    property alias msg_serveur: msg_serveur
    property alias zoneReduction: zoneReduction
    property alias fieldInscription: zoneInscription
    property alias fieldScolarite: zoneScolarite
    property alias fieldDrtExamen: zoneDrtExamen
    property alias fieldFrsAnnexe: zoneFrsAnnexe
    property alias fieldCantine: zoneCantine
    property alias fieldTransport: zoneTransport
    property alias fieldReduction: zoneReduction
    // The line whose save button raised the last `enr` (the host holds and releases it).
    property var ligneEnvoyee: null

    signal enr(string date, string montant, string idInBD, string description)
    signal imp(string date, string montant, string reste, string idInBD, string description)
    signal enrReduction(string reductions)

    function show(prField, actuField, resteField) {
        return FormPaiement2Js.show(prField, actuField, resteField)
    }

    function zones() {
        return [zoneInscription, zoneScolarite, zoneDrtExamen, zoneFrsAnnexe, zoneCantine, zoneTransport]
    }

    // The six fee zones from a pupil's recap (by their recap keys), without clearing them.
    function remplirZones(recap) {
        const r = recap && typeof recap === "object" ? recap : {}
        for (const z of zones())
            z.setValues(r[z.modele.cle])
    }

    function viderZones() {
        for (const z of zones())
            z.clear()
        zoneReduction.clear()
    }

    // A line's save: the line is held until the host releases it or the zone is refilled.
    function envoyerLigne(date, montant, idInBD, description, ligne) {
        ligneEnvoyee = ligne
        enr(date, montant, idInBD, description)
    }

    implicitHeight: colonne.implicitHeight
    height: implicitHeight
    clip: true

    // The window's objects, for this form and its fee lines.
    Coquille { id: coquille }

    Column {
        id: colonne

        width: parent.width
        spacing: 0

        Label {
            id: msg_serveur
            objectName: "msg_serveur"

            readonly property bool plein: text !== ""
            // A long message of the server is cut at a few lines (a line taken at one and a half
            // times the font's size: rich text counts no lines), so the height the label moves to
            // keeps the drawer's fee zones in the window, whatever the text.
            readonly property real hauteurMax: Tableaux.hauteurMaxCellule(font.pixelSize * 1.5, 6 + 15)
            readonly property bool coupe: plein && contentHeight + topPadding + bottomPadding > hauteurMax

            // Once the height has moved, the label shows only while it holds text.
            function apresAnimation() {
                visible = plein
            }

            width: parent.width
            height: plein ? Math.min(contentHeight + topPadding + bottomPadding, hauteurMax) : 0
            clip: true
            topPadding: plein ? 6 : 0
            bottomPadding: plein ? 15 : 0
            leftPadding: plein ? 10 : 0
            rightPadding: plein ? 10 : 0
            // The drawer writes the server's message and its own error texts (lines joined by
            // "<br>") reduced.
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            opacity: zoneMessage.containsMouse ? 0.7 : 1
            background: Rectangle { color: msg_serveur.plein ? "#f2f2f2" : "transparent" }

            Behavior on height {
                SequentialAnimation {
                    // The animation time is the host work area's, reached by its root's id.
                    // qmllint disable unqualified
                    // The ids of the document that hosts this one, as its contract names them.
                    NumberAnimation { duration: typeof rootrect !== "undefined" ? rootrect.duration : 500; easing.type: Easing.OutQuad }
                    // qmllint enable unqualified
                    ScriptAction { script: msg_serveur.apresAnimation() }
                }
            }
            onTextChanged: {
                if (plein)
                    visible = true
            }

            CoupureCellule {
                anchors { right: parent.right; bottom: parent.bottom }
                visible: msg_serveur.coupe
                fond: "#f2f2f2"
            }

            MouseArea {
                id: zoneMessage

                anchors.fill: parent
                hoverEnabled: true
                onClicked: msg_serveur.text = ""
            }
        }

        Item { width: 1; height: 10 }

        // The individual reductions.
        Item {
            id: zoneReduction
            objectName: "zoneReduction"

            // True while the reductions' request is out.
            property bool enCours: false
            readonly property var champs: [reductionInscription, reductionScolarite, reductionCantine, reductionTransport]
            readonly property bool rempli: champs.some(c => c.text.trim() !== "")
            property alias btnReduction: btnReduction

            function valeurs() {
                const v = {}
                for (let i = 0; i < champs.length; ++i)
                    v[FormPaiement2Js.REDUCTIONS[i]] = champs[i].text
                return v
            }

            function setValues(reductions) {
                const v = FormPaiement2Js.valeursReductions(reductions)
                for (let i = 0; i < champs.length; ++i)
                    champs[i].text = v[FormPaiement2Js.REDUCTIONS[i]]
            }

            function clear() {
                for (const c of champs)
                    c.text = ""
            }

            // The title stands on the band's upper border, its rule over the border: centred
            // on it, the title would cover the first field and the save glyph sit on the border.
            width: parent.width
            height: titreReduction.height - 2 + 50 + 20

            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: titreReduction.height - 2 }
                height: 50
                color: "transparent"
                border { color: "orange"; width: 2 }

                Row {
                    id: rangeeReductions

                    readonly property real largeur: (width - 3 * spacing) / 4

                    anchors.centerIn: parent
                    width: parent.width * 0.99
                    spacing: 5

                    TextField {
                        id: reductionInscription
                        objectName: "reductionInscription"
                        width: rangeeReductions.largeur
                        height: 36
                        placeholderText: "INSCRIPTION / REINSCRIPTION"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                    }
                    TextField {
                        id: reductionScolarite
                        objectName: "reductionScolarite"
                        width: rangeeReductions.largeur
                        height: 36
                        placeholderText: "SCOLARITE"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                    }
                    TextField {
                        id: reductionCantine
                        objectName: "reductionCantine"
                        width: rangeeReductions.largeur
                        height: 36
                        placeholderText: "CANTINE"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                    }
                    TextField {
                        id: reductionTransport
                        objectName: "reductionTransport"
                        width: rangeeReductions.largeur
                        height: 36
                        placeholderText: "TRANSPORT"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
                    }
                }
            }

            Row {
                id: titreReduction

                height: 37
                x: 10

                TitleItem {
                    id: titreRed
                    width: 260
                    titre: "REDUCTION INDIVIDUELLE"
                }
                // Tab reaches it after the four fields it saves (framed then); Enter or Space on
                // it is a click.
                BoutonDialogue {
                    id: btnReduction
                    objectName: "btnReduction"

                    width: 36
                    height: 36
                    padding: 6
                    margeCadre: 2
                    enabled: zoneReduction.rempli && !zoneReduction.enCours
                    opacity: enabled && survole ? 0.8 : 1
                    text: "\uf0c7"
                    color: btnReduction.enabled ? "#01a22a" : "gray"
                    font { family: coquille.police.name; pixelSize: 20 }
                    prendFocus: true
                    onClicked: ui_formpaiement2.enrReduction(FormPaiement2Js.reductions(zoneReduction.valeurs()))
                }
            }
        }

        Item { width: 1; height: 10 }

        Column {
            width: parent.width
            spacing: 30

            ZoneFrais {
                id: zoneInscription
                width: parent.width
                modele: FormPaiement2Js.ZONES[0]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
            ZoneFrais {
                id: zoneScolarite
                width: parent.width
                modele: FormPaiement2Js.ZONES[1]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
            ZoneFrais {
                id: zoneDrtExamen
                width: parent.width
                modele: FormPaiement2Js.ZONES[2]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
            ZoneFrais {
                id: zoneFrsAnnexe
                width: parent.width
                modele: FormPaiement2Js.ZONES[3]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
            ZoneFrais {
                id: zoneCantine
                width: parent.width
                modele: FormPaiement2Js.ZONES[4]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
            ZoneFrais {
                id: zoneTransport
                width: parent.width
                modele: FormPaiement2Js.ZONES[5]
                onEnr: (date, montant, idInBD, description, ligne) => ui_formpaiement2.envoyerLigne(date, montant, idInBD, description, ligne)
                onImp: (date, montant, reste, idInBD, description) => ui_formpaiement2.imp(date, montant, reste, idInBD, description)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/enseignant/enseignant.js" as Enseignant
import "js/tableaux.js" as Tableaux
import "js/texteRiche.js" as TexteRiche
import "js/valeurs.js" as Valeurs

// The teacher's roll call of a lesson: the date and length of the lesson, the class and its
// subject, the class list with a tick per pupil absent, and the button that records it.
// The class choices and the exchange are the teacher work area's.
MyScrollView {
    id: pagepointage

    required property AppEnseignantZone zone

    property alias date_de_cours: date_de_cours
    property alias duree_du_cours: duree_du_cours
    property alias classe: classe
    property alias matiere: matiere
    property alias libunite: libunite
    property alias tablepointage: tablepointage
    property alias modelPointage: modelPointage
    property alias btnPointage: btnPointage

    function initPointage() {
        date_de_cours.text = pagepointage.zone.maintenant()
    }

    // garder: the list comes again for the same lesson (after a roll call whose outcome is
    // unknown): the ticks are those the screen shows when the list arrives, not those of the
    // click, since the user may have changed them meanwhile.
    function lstdesEleves(garder) {
        const ligne = pagepointage.zone.classeDe(classe)
        if (!ligne)
            return
        pagepointage.zone.echange.envoyer({
            "endpoint": "maliste_de_classe", "cle": "pointage",
            "champs": Enseignant.champsListeClasse(ligne.id, pagepointage.zone.contexte()),
            "capture": ligne,
            "quandSucces": (e, c) => {
                const eleves = Valeurs.listeOuSuite(e.eleves)
                const montres = []
                for (let i = 0; garder === true && i < modelPointage.count; ++i)
                    montres.push(modelPointage.get(i).idEleve)
                const coches = garder === true ? Enseignant.cochesGardees(eleves, tablepointage.elevesCoches, montres)
                                               : Enseignant.cochesInitiales(eleves)
                modelPointage.clear()
                for (const r of eleves)
                    modelPointage.append(Enseignant.lignePointage(r))
                for (const coche of coches)
                    modelPointage.setProperty(coche.rang, "presence", true)
                tablepointage.elevesCoches = coches
                pagepointage.zone.remplirMatieres(matiere, e.matieres)
            }
        })
    }

    function cocher(rang) {
        const r = modelPointage.get(rang)
        if (r.presence) {
            modelPointage.setProperty(rang, "presence", false)
            tablepointage.elevesCoches = Enseignant.decocher(tablepointage.elevesCoches, rang)
        } else {
            modelPointage.setProperty(rang, "presence", true)
            tablepointage.elevesCoches = Enseignant.cocher(tablepointage.elevesCoches, rang, r)
        }
    }

    function pointageAuCours() {
        const dh = Enseignant.dateEtHeure(date_de_cours.text)
        const coquille = pagepointage.zone.coquille
        const dateOk = coquille.serveur.dateIsValid("-", dh.date, "eng")
        const heureOk = coquille.serveur.timeIsValid(dh.heure)
        date_de_cours.indication = !dateOk ? "Date incorrecte" : (!heureOk ? "Heure incorrecte" : "")
        const ligne = pagepointage.zone.classeDe(classe)
        classe.indication = ligne && Valeurs.texte(ligne.id) !== "" ? "" : "Champs obligatoire"
        if (!dateOk || !heureOk || !ligne || Valeurs.texte(ligne.id) === "") {
            coquille.attente.running = false
            SessionCourante.setMessage("Veuillez remplir correctement les champs.", "Erreur")
            return
        }
        pagepointage.zone.echange.envoyer({
            "endpoint": "pointageAuCours", "cle": "enrPointage", "bouton": btnPointage, "info": true,
            "champs": Enseignant.champsPointage({ "idPointage": tablepointage.idPointage, "dateHeure": date_de_cours.text,
                                               "classe": ligne, "idMatiere": matiere.currentValue,
                                               "duree": duree_du_cours.currentText, "coches": tablepointage.elevesCoches,
                                               "nomEtablissement": SessionCourante.defaultEtsName }, pagepointage.zone.contexte()),
            "quandSucces": () => {
                for (let i = 0; i < modelPointage.count; ++i)
                    modelPointage.setProperty(i, "presence", false)
                tablepointage.elevesCoches = []
            },
            // The class list comes again; the ticks stay as the screen shows them until the user decides.
            "recharger": () => pagepointage.lstdesEleves(true)
        })
    }

    objectName: "pagepointage"

    Column {
        width: pagepointage.availableWidth
        spacing: 10

        GridLayout {
            id: grillePointage
            x: 5
            y: 10
            width: parent.width - 10
            // Four in a row only where the four fields fit side by side, else the class and its
            // subject under the date: on a page narrower than that, the subject field would reach
            // past the page's edge, cut off.
            columns: pagepointage.width < 700 ? 1
                     : (width >= date_de_cours.largeur + duree_du_cours.width + libunite.width + 2 * classe.largeur
                                 + 3 * columnSpacing ? 4 : (width >= 2 * classe.largeur + columnSpacing ? 2 : 1))
            columnSpacing: 5
            rowSpacing: 3

            MyField_v2 {
                id: date_de_cours
                objectName: "date_de_cours"
                // The field's width, reached in `duration` ms: 105 pixels, or what a date and time
                // take in the field's text where that is more, so that the minutes are never cut.
                property real largeur: Math.min(Math.max(105, Math.ceil(mesureDate.advanceWidth) + 12),
                                                pagepointage.zone.largeur)
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Behavior on largeur { NumberAnimation { duration: pagepointage.zone.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "DATE", "type": "dateheure", "height": 36,
                                 "annees": Field.myYears(2023, "ASC") })
                onDateEdited: {
                    const dh = Enseignant.dateEtHeure(text)
                    if (Field.isSuperieurToDay("-", dh.date, "eng"))
                        text = pagepointage.zone.maintenant()
                }

                TextMetrics {
                    id: mesureDate
                    font.pixelSize: 12
                    text: "00/00/0000 00:00"
                }
            }

            Row {
                Layout.alignment: Qt.AlignTop
                MyField_v2 {
                    id: duree_du_cours
                    objectName: "duree_du_cours"
                    width: Math.min(75, pagepointage.zone.largeur - 40)
                    Behavior on width { NumberAnimation { duration: pagepointage.zone.duration; easing.type: Easing.OutQuad } }
                    resultset: set({ "label": "DUREE", "type": "textinput2", "height": 36 })
                    onInputready: {
                        input.editable = false
                        input.suggestions = Enseignant.durees
                        libunite.visible = true
                    }
                }
                Label {
                    id: libunite
                    objectName: "libunite"
                    width: 40
                    height: 36
                    y: 16
                    visible: false
                    text: Enseignant.libunite(duree_du_cours.currentIndex)
                    textFormat: Text.PlainText
                    color: "black"
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    background: Rectangle { color: "lightgray" }
                }
            }

            MyField_v2 {
                id: classe
                objectName: "classe"
                property real largeur: Math.min(pagepointage.zone.maxWidthLineEdit, pagepointage.zone.largeur - 10)
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                Behavior on largeur { NumberAnimation { duration: pagepointage.zone.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "CLASSE", "type": "textinput2", "height": 36 })
                onInputready: pagepointage.zone.remplirClasses(classe)
            }

            MyField_v2 {
                id: matiere
                objectName: "matiere"
                property real largeur: Math.min(pagepointage.zone.maxWidthLineEdit, pagepointage.zone.largeur - 10)
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: largeur
                Layout.minimumWidth: Layout.preferredWidth
                Layout.maximumWidth: Layout.preferredWidth
                visible: {
                    const l = pagepointage.zone.classeDe(classe)
                    return l !== null && !Enseignant.cycleAMois(l.cycle)
                }
                Behavior on largeur { NumberAnimation { duration: pagepointage.zone.duration; easing.type: Easing.OutQuad } }
                resultset: set({ "label": "MATIERE", "type": "textinput2", "height": 36 })
                onInputready: {
                    input.editable = false
                    input.textRole = "matiere"
                    input.valueRole = "id"
                }
            }
        }

        MyTable {
            id: tablepointage
            objectName: "tablepointage"

            // The pupils ticked absent, in ticking order: [{ rang, id, nom }].
            property var elevesCoches: []
            property string idPointage: ""

            x: 5
            width: parent.width - 10
            height: contentHeight
            interactive: false
            model: ListModel { id: modelPointage }
            headercolor: "#23a8f2"
            widthMaxOneColumn: 500
            widthMax: width - 2
            arrayWidth: [0.70 * widthMax, 0.20 * widthMax, 0.10 * widthMax]
            headermodel: ListModel {
                ListElement { colonne: "NOM & PRENOM(S)" }
                ListElement { colonne: "SEXE" }
                ListElement { colonne: "ABSENCE" }
            }

            delegate: Grid {
                id: lignePointage

                required property int index
                required property var model
                readonly property bool uneColonne: tablepointage.width < tablepointage.widthMaxOneColumn

                width: tablepointage.width
                columns: uneColonne ? 1 : 3
                columnSpacing: uneColonne ? 0 : 1

                Label {
                    width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[0]
                    // A name the server sends long is cut at a few lines (a line taken at one and a half times
                    // the font's size: rich text counts no lines), so the row stays within the window.
                    readonly property real hauteurMax: Tableaux.hauteurMaxCellule(font.pixelSize * 1.5, topPadding + bottomPadding)
                    height: Math.max(40, Math.min(implicitHeight, hauteurMax))
                    clip: implicitHeight > hauteurMax
                    text: TexteRiche.reduire(lignePointage.model.nom)
                    textFormat: Text.RichText
                    padding: 6
                    font.pixelSize: lignePointage.uneColonne ? 12 : 14
                    wrapMode: Text.Wrap
                    verticalAlignment: clip ? Text.AlignTop : Text.AlignVCenter
                    background: Rectangle { color: tablepointage.gcolor(lignePointage.index) }

                    CoupureCellule {
                        anchors { right: parent.right; bottom: parent.bottom }
                        visible: parent.clip
                        fond: tablepointage.gcolor(lignePointage.index)
                    }
                }
                Label {
                    width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[1]
                    height: Math.max(40, implicitHeight)
                    text: lignePointage.model.sexe
                    textFormat: Text.PlainText
                    padding: 6
                    font.pixelSize: lignePointage.uneColonne ? 12 : 14
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: lignePointage.uneColonne ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    background: Rectangle { color: tablepointage.gcolor(lignePointage.index) }
                }
                Rectangle {
                    width: lignePointage.uneColonne ? tablepointage.width : tablepointage.arrayWidth[2]
                    height: 40
                    color: lignePointage.model.presence ? "#24aa17" : "#3d454c"
                    CheckBox {
                        objectName: "coche_" + lignePointage.index
                        anchors.centerIn: parent
                        height: 35
                        checked: lignePointage.model.presence
                        onClicked: pagepointage.cocher(lignePointage.index)
                        indicator: Rectangle {
                            implicitWidth: 26
                            implicitHeight: 26
                            x: (parent.width - width) / 2
                            y: (parent.height - height) / 2
                            radius: 2
                            color: lignePointage.model.presence ? "transparent" : "lightgray"
                            Text {
                                anchors.centerIn: parent
                                visible: lignePointage.model.presence
                                text: "\uf00c"
                                color: "white"
                                font { family: pagepointage.zone.coquille.police.name; pointSize: 20; italic: true }
                            }
                        }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 40
            Button {
                id: btnPointage
                objectName: "btnPointage"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: 180
                visible: modelPointage.count > 0
                text: "Enregistrer"
                onClicked: pagepointage.pointageAuCours()
            }
        }

        Connections {
            target: classe.input
            ignoreUnknownSignals: true
            function onActivated(index) { pagepointage.lstdesEleves() }
        }
        Connections {
            target: duree_du_cours.input
            ignoreUnknownSignals: true
            function onActivated(index) { classe.forceActiveFocus() }
        }
        Connections {
            target: pagepointage.zone
            function onLstClassesChanged() { pagepointage.zone.remplirClasses(classe) }
        }
    }
}

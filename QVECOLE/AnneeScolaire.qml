pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/configuration/anneeScolaire.js" as AnneeScolaireJs
import "js/valeurs.js" as Valeurs

// The school year of the current establishment: its start and end years, its division (by
// month, trimesters or semesters) and the months or dates of its periods. The hub calls
// ascCurrent() once the page is made; "Appliquer" saves the year and puts it in the session.
MyScrollView {
    id: flick

    property string pagename: "ANNEE-SCOLAIRE"
    // The tab of each division of the year.
    readonly property var periode: AnneeScolaireJs.periode
    property alias d_annee: d_annee
    property alias f_annee: f_annee
    property alias labelIndic: labelIndic
    property alias rowLayoutMenu: rowLayoutMenu
    property alias bodyanneesc: bodyanneesc
    property alias gridViewMensuel: gridViewMensuel
    property alias m_dateD: m_dateD
    property alias m_dateF: m_dateF
    property alias modeltrimestre: modeltrimestre
    property alias modelsemestre: modelsemestre
    property alias btnAppliquer: btnAppliquer
    // The date box a refusal is about ("trim_dateF0"), framed until a date is chosen again.
    property string boiteFautive: ""

    // --- The current school year, read from the session at each call ---

    function annee() {
        return AnneeScolaireJs.anneeCourante(SessionCourante.appOptions.user.ecoles, SessionCourante.defaultEtsIndex)
    }
    function ascid() {
        return Valeurs.texte(annee().id)
    }
    function ascperiode() {
        return Valeurs.texte(annee().periode)
    }
    function ascdecoupage() {
        return annee().decoupage
    }
    function ascdebut_et_fin() {
        const a = annee()
        return [a.debut, a.fin]
    }

    function outils() {
        return {
            "dateToFr": (t) => coquille.serveur.dateToFr("-", t),
            "dateToEng": (t) => Field.dateToEng("/", t),
            "dateValide": (t) => Field.dateIsValid("/", t, "fr")
        }
    }

    function modeleDe(onglet) {
        return onglet === 1 ? modeltrimestre : onglet === 2 ? modelsemestre : null
    }

    // Fills the page from the current school year; an unknown division leaves it empty.
    function ascCurrent() {
        const etat = AnneeScolaireJs.etatDe(annee(), outils())
        if (etat.onglet < 0)
            return
        rowLayoutMenu.currentindex = etat.onglet
        d_annee.text = etat.debutAnnee
        f_annee.text = etat.finAnnee
        if (etat.onglet === 0) {
            m_dateD.text = etat.mDateD
            m_dateF.text = etat.mDateF
            for (const m of etat.mois) {
                gridViewMensuel.selected = AnneeScolaireJs.avecMois(gridViewMensuel.selected, m.num, m.mois)
                gridViewMensuel.selectionChanged(m.num)
            }
            return
        }
        const modele = modeleDe(etat.onglet)
        for (let i = 0; i < etat.periodes.length && i < modele.count; ++i) {
            modele.setProperty(i, "debut", etat.periodes[i].debut)
            modele.setProperty(i, "fin", etat.periodes[i].fin)
        }
    }

    // A click on the cell of month `num`: chosen months are taken back, others chosen.
    function basculerMois(num, nom) {
        if (AnneeScolaireJs.contientMois(gridViewMensuel.selected, num)) {
            gridViewMensuel.selected = AnneeScolaireJs.sansMois(gridViewMensuel.selected, num)
            gridViewMensuel.retire(num)
            return
        }
        gridViewMensuel.selected = AnneeScolaireJs.avecMois(gridViewMensuel.selected, num, nom)
        gridViewMensuel.selectionChanged(num)
    }

    // A date chosen in the months' tab: the refusal it answers is done with.
    function dateChoisie(boite, date) {
        boiteFautive = ""
        boite.text = date
    }

    function lignes(modele) {
        const l = []
        for (let i = 0; modele && i < modele.count; ++i)
            l.push({ "debut": modele.get(i).debut, "fin": modele.get(i).fin })
        return l
    }

    function appliquer() {
        const onglet = rowLayoutMenu.currentindex
        const verdict = AnneeScolaireJs.verifier({
            "onglet": onglet, "debutAnnee": d_annee.text, "finAnnee": f_annee.text,
            "mDateD": m_dateD.text, "mDateF": m_dateF.text, "mois": gridViewMensuel.selected,
            "periodes": lignes(modeleDe(onglet))
        }, outils())
        labelIndic.text = verdict.indication
        boiteFautive = verdict.boite
        if (verdict.annee === null) {
            SessionCourante.setMessage(verdict.message, "Erreur")
            return
        }
        // The year goes to the establishment current now, whatever is current at the reply;
        // its success is kept when the page goes meanwhile (another establishment chosen).
        const idEts = SessionCourante.defaultEts
        echange.envoyer({
            "endpoint": "anScolaire", "bouton": btnAppliquer,
            "champs": AnneeScolaireJs.champs(verdict.annee, idEts, SessionCourante.storedb),
            "capture": { "idEts": idEts, "annee": verdict.annee, "session": SessionCourante },
            "quandSuccesToujours": AnneeScolaireJs.enregistree
        })
    }

    // A date box: a click opens the calendar just below it; the chosen date comes back
    // through `choisie`.
    component BoiteDate: Label {
        id: boite

        // Date only: the calendar offers no hour to this box.
        readonly property string type: "date"
        property var annees: []
        // The box a refusal is about.
        property bool fautive: false

        signal choisie(string date)

        width: 120
        height: 40
        Layout.preferredWidth: 120
        Layout.preferredHeight: 40
        textFormat: Text.PlainText
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        background: Rectangle {
            color: "white"
            border { width: boite.fautive ? 2 : 1; color: boite.fautive ? "darkred" : "#d0d0d0" }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: calendrier.open()
        }
        MyCalendar {
            id: calendrier

            objectName: "calendrier"
            y: boite.height + 2
            annees: boite.annees
            onSetDateTo: (date) => boite.choisie(date)
        }
    }

    component ChampAnnee: TextField {
        implicitWidth: 150
        implicitHeight: 45
        font { pixelSize: 29; weight: Font.DemiBold }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{4}/ }
        background: Rectangle {
            radius: 2
            border { width: 1; color: parent.activeFocus ? AppStyle.background_ : "#9f9f9f" }
        }
    }

    Coquille { id: coquille }
    Echangeur { id: echange }

    // "Appliquer" acts once the event loop has run, so a year being typed is finished first.
    Timer {
        id: differeAppliquer

        interval: 0
        onTriggered: flick.appliquer()
    }

    ListModel {
        id: modeltrimestre

        ListElement { label: "1<sup>er</sup> TRIMESTRE"; debut: ""; fin: "" }
        ListElement { label: "2<sup>ème</sup> TRIMESTRE"; debut: ""; fin: "" }
        ListElement { label: "3<sup>ème</sup> TRIMESTRE"; debut: ""; fin: "" }
    }
    ListModel {
        id: modelsemestre

        ListElement { label: "1<sup>er</sup> SEMESTRE"; debut: ""; fin: "" }
        ListElement { label: "2<sup>ème</sup> SEMESTRE"; debut: ""; fin: "" }
    }

    Item {
        implicitWidth: flick.availableWidth
        implicitHeight: Math.max(flick.availableHeight, colonne.implicitHeight + 20)

        ColumnLayout {
            id: colonne

            anchors.centerIn: parent
            width: parent.width
            spacing: 8

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                ChampAnnee { id: d_annee; objectName: "d_annee" }
                Label { text: "-"; font { pixelSize: 30; bold: true } }
                ChampAnnee { id: f_annee; objectName: "f_annee" }
            }

            MyLabel {
                id: labelIndic

                objectName: "labelIndic"
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: flick.availableWidth - 20
                interactive: false
                visible: text !== ""
                color: "darkred"
                font.pixelSize: 12
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
            }

            Row {
                id: rowLayoutMenu

                property int currentindex: 0

                objectName: "rowLayoutMenu"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                enabled: bodyanneesc.enabled

                Repeater {
                    model: ["MENSUEL", "TRIMESTRE", "SEMESTRE"]

                    delegate: Rectangle {
                        id: onglet

                        required property int index
                        required property string modelData
                        readonly property bool courant: rowLayoutMenu.currentindex === index

                        objectName: "onglet" + index
                        width: bodyanneesc.width / 3
                        height: 30
                        radius: 4
                        color: "transparent"

                        Label {
                            anchors.centerIn: parent
                            text: onglet.modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: onglet.courant ? "#1aa4ff" : "black"
                        }
                        Rectangle {
                            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                            height: 2
                            width: onglet.courant ? 30 : 0
                            color: "#1aa4ff"
                            visible: onglet.courant
                            Behavior on width { NumberAnimation { duration: 500 } }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: rowLayoutMenu.currentindex = onglet.index
                        }
                    }
                }
            }

            Rectangle {
                id: bodyanneesc

                // The years the calendars offer.
                property var annees: Field.myYears(2023)

                objectName: "bodyanneesc"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: flick.availableWidth / 2
                Layout.preferredHeight: 300
                enabled: d_annee.text !== "" && f_annee.text !== ""
                property color fond: SessionCourante.bgcolorSecondaire

                radius: 8
                color: Qt.rgba(fond.r, fond.g, fond.b, 0.8)

                StackLayout {
                    anchors { fill: parent; margins: 5 }
                    currentIndex: rowLayoutMenu.currentindex

                    // MENSUEL
                    Item {
                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 8

                            RowLayout {
                                Layout.alignment: Qt.AlignHCenter
                                BoiteDate {
                                    id: m_dateD
                                    objectName: "m_dateD"
                                    annees: bodyanneesc.annees
                                    fautive: flick.boiteFautive === objectName
                                    onChoisie: (d) => flick.dateChoisie(m_dateD, d)
                                }
                                Label { text: "-"; font.bold: true }
                                BoiteDate {
                                    id: m_dateF
                                    objectName: "m_dateF"
                                    annees: bodyanneesc.annees
                                    fautive: flick.boiteFautive === objectName
                                    onChoisie: (d) => flick.dateChoisie(m_dateF, d)
                                }
                            }

                            GridView {
                                id: gridViewMensuel

                                // The chosen months, [{ num, mois }] in the order they were chosen.
                                property var selected: []

                                signal selectionChanged(int i)
                                signal retire(int i)

                                objectName: "gridViewMensuel"
                                Layout.alignment: Qt.AlignHCenter
                                Layout.preferredWidth: bodyanneesc.width < 300 ? bodyanneesc.width - 10 : 300
                                Layout.preferredHeight: contentHeight > 200 ? 200 : contentHeight + 4
                                cellWidth: width < 300 ? width : 100
                                cellHeight: 40
                                clip: true
                                ScrollBar.vertical: BarreDefilement {}
                                interactive: contentHeight > height
                                model: AnneeScolaireJs.mois

                                delegate: Rectangle {
                                    id: cellule

                                    required property int index
                                    required property string modelData

                                    objectName: "mois" + index
                                    // A grid narrower than 300 gives each month its whole width.
                                    width: gridViewMensuel.width < 300 ? gridViewMensuel.cellWidth : 98
                                    height: 38
                                    color: "#f9f9f9"
                                    border { width: 1; color: "darkgray" }
                                    opacity: zone.containsMouse ? 0.95 : 1

                                    Component.onCompleted: {
                                        if (AnneeScolaireJs.contientMois(gridViewMensuel.selected, index))
                                            color = "#ffd3b2"
                                    }

                                    Label {
                                        anchors.centerIn: parent
                                        text: cellule.modelData
                                        textFormat: Text.PlainText
                                        font.pixelSize: 12
                                    }
                                    MouseArea {
                                        id: zone

                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: flick.basculerMois(cellule.index, cellule.modelData)
                                    }
                                    Connections {
                                        target: gridViewMensuel

                                        function onSelectionChanged(i) {
                                            if (i === cellule.index)
                                                cellule.color = "#ffd3b2"
                                        }
                                        function onRetire(i) {
                                            if (i === cellule.index)
                                                cellule.color = "lightgray"
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // TRIMESTRE and SEMESTRE: one block of two dates per period.
                    Repeater {
                        model: [modeltrimestre, modelsemestre]

                        delegate: Item {
                            id: pagePeriodes

                            required property int index
                            required property var modelData
                            readonly property string prefixe: index === 0 ? "trim" : "sem"

                            Column {
                                anchors.centerIn: parent
                                width: 250
                                spacing: 10

                                Repeater {
                                    model: pagePeriodes.modelData

                                    delegate: Column {
                                        id: bloc

                                        required property int index
                                        required property string label
                                        required property string debut
                                        required property string fin

                                        width: 250
                                        spacing: 2

                                        Label {
                                            text: bloc.label
                                            textFormat: Text.RichText
                                            font { pixelSize: 12; weight: Font.DemiBold }
                                        }
                                        Row {
                                            spacing: 5

                                            BoiteDate {
                                                objectName: pagePeriodes.prefixe + "_dateD" + bloc.index
                                                text: bloc.debut
                                                annees: bodyanneesc.annees
                                                fautive: flick.boiteFautive === objectName
                                                onChoisie: (d) => {
                                                    flick.boiteFautive = ""
                                                    pagePeriodes.modelData.setProperty(bloc.index, "debut", d)
                                                }
                                            }
                                            Label { text: "-"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                                            BoiteDate {
                                                objectName: pagePeriodes.prefixe + "_dateF" + bloc.index
                                                text: bloc.fin
                                                annees: bodyanneesc.annees
                                                fautive: flick.boiteFautive === objectName
                                                onChoisie: (d) => {
                                                    flick.boiteFautive = ""
                                                    pagePeriodes.modelData.setProperty(bloc.index, "fin", d)
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            MyBtn {
                id: btnAppliquer

                objectName: "btnAppliquer"
                text: "Appliquer"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 180
                Layout.preferredHeight: 30
                Layout.fillWidth: false
                Layout.fillHeight: false
                Layout.topMargin: 5
                onClicked: differeAppliquer.restart()
            }
        }
    }
}

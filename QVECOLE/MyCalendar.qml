pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/calendrier.js" as Calendrier
import "js/touches.js" as Touches

// The date picker that a label showing a date opens under itself. It reads the label's
// `text` (and `type`) at every opening and hands back the chosen day through setDateTo.
Popup {
    id: root

    property date dateselected: new Date()
    property var annees: []

    // The label that declared the popup: its text is read at every opening.
    readonly property var hote: parent
    readonly property string typeHote: hote && hote.type !== undefined ? String(hote.type) : ""
    readonly property bool plagesHoraires: typeHote === "date_x"
    readonly property bool heureVisible: Calendrier.afficheHeure(typeHote)

    property int moisGrille: new Date().getMonth()
    property int anneeGrille: new Date().getFullYear()
    property string titre: Calendrier.titre(dateselected)
    property bool pageChoix: false
    property int moisMarque: -1
    property int anneeMarquee: -1
    property var plages: Calendrier.plagesInitiales()
    // A day's column: 35 px, or a seventh of the popup where it is narrower. The day names and
    // the month grid both give their content exactly seven columns (the rest is right padding),
    // so that their items come out as wide whether the controls size them or they keep their own.
    readonly property real largeurJour: Math.min(35, availableWidth / 7)

    signal setDateTo(string dateselect)

    function ouvrir() {
        const maintenant = new Date()
        dateselected = maintenant
        moisGrille = maintenant.getMonth()
        anneeGrille = maintenant.getFullYear()
        const texte = hote && hote.text !== undefined ? String(hote.text) : ""
        // A date-only host never gets a time appended, and a host text without a time does
        // not inherit the one typed at an earlier opening.
        if (!heureVisible || Field.isEmpty(texte)) {
            hh.text = ""
            mn.text = ""
        }
        if (Field.isEmpty(texte))
            return
        const lu = Calendrier.lireHote(texte, typeHote, maintenant)
        moisGrille = lu.mois
        anneeGrille = lu.annee
        dateselected = lu.date === null ? new Date(NaN) : lu.date
        if (plagesHoraires) {
            if (lu.plages !== null)
                plages = lu.plages.map((t, i) => t === "" ? plages[i] : t)
        } else if (heureVisible) {
            hh.text = lu.hh
            mn.text = lu.mn
        }
    }

    function ouvrirChoix() {
        const valide = !isNaN(dateselected.getTime())
        moisMarque = valide ? dateselected.getMonth() : -1
        anneeMarquee = valide ? Field.idxFromArrayString(String(dateselected.getFullYear()), annees) : -1
        vueChoix.setCurrentIndex(0)
        pageChoix = true
    }

    function choisirMois(index, retour) {
        moisGrille = index
        moisMarque = index
        titre = Calendrier.titreMois(anneeGrille, moisGrille)
        if (retour)
            pageChoix = false
        else
            vueChoix.setCurrentIndex(1)
    }

    function choisirAnnee(index) {
        const annee = parseInt(annees[index], 10)
        if (isNaN(annee))
            return
        anneeGrille = annee
        anneeMarquee = index
        pageChoix = false
        titre = Calendrier.titreMois(anneeGrille, moisGrille)
    }

    function choisirJour(annee, mois, jour) {
        dateselected = new Date(annee, mois, jour)
    }

    // The day shown moved by keys: by days, or by months with the day kept where the month
    // has it (31 January and a month on: the last day of February). The grid follows the day
    // into its month.
    function deplacer(jours, mois) {
        const depart = isNaN(dateselected.getTime()) ? new Date() : dateselected
        let d
        if (mois !== 0) {
            const dernier = new Date(depart.getFullYear(), depart.getMonth() + mois + 1, 0).getDate()
            d = new Date(depart.getFullYear(), depart.getMonth() + mois, Math.min(depart.getDate(), dernier))
        } else {
            d = new Date(depart.getFullYear(), depart.getMonth(), depart.getDate() + jours)
        }
        dateselected = d
        moisGrille = d.getMonth()
        anneeGrille = d.getFullYear()
    }

    function valider() {
        const heure = heureVisible ? hh.text : ""
        const resultat = Calendrier.resultat(dateselected, heure, mn.text)
        if (!Field.isEmpty(heure) && resultat.length > 10)
            dateselected = Date.fromLocaleString(Qt.locale("fr_FR"), resultat, "dd/MM/yyyy hh:mm")
        root.setDateTo(resultat)
        close()
    }

    function fermer() {
        dateselected = new Date()
        close()
    }

    function choisirPlage(index, texte) {
        const p = plages.slice()
        p[index] = texte
        plages = p
    }

    onDateselectedChanged: titre = Calendrier.titre(dateselected)
    onAboutToShow: ouvrir()
    // The keys go to the days at every opening, and again on coming back from the month page.
    onOpened: grille.forceActiveFocus(Qt.PopupFocusReason)
    onPageChoixChanged: {
        if (!pageChoix && opened)
            grille.forceActiveFocus(Qt.OtherFocusReason)
    }

    width: 250
    height: 270
    margins: 0
    padding: 0
    clip: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}

    Coquille { id: coquille }

    Rectangle {
        anchors.fill: parent
        color: "#f8f1f1"
        radius: 4

        // Day page.
        ColumnLayout {
            id: pageJours
            objectName: "pageJours"

            anchors.fill: parent
            spacing: 0
            opacity: root.pageChoix ? 0 : 1
            visible: opacity > 0
            enabled: !root.pageChoix
            Behavior on opacity { NumberAnimation { duration: 500 } }

            // A date picker's keys on the days: the arrows move the day (a week up or down),
            // Page Up and Page Down the month, Enter or Space take the day; Enter in the hour
            // or the minute takes them too. Escape is the popup's: it closes, choosing nothing.
            Keys.onPressed: (evenement) => {
                const surJours = grille.activeFocus
                const pas = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [-7, 0],
                              [Qt.Key_Down]: [7, 0], [Qt.Key_PageUp]: [0, -1], [Qt.Key_PageDown]: [0, 1] }[evenement.key]
                if (surJours && pas !== undefined && evenement.modifiers === Qt.NoModifier) {
                    evenement.accepted = true
                    root.deplacer(pas[0], pas[1])
                } else if (Touches.estEntree(evenement) || (surJours && Touches.estEspace(evenement))) {
                    evenement.accepted = true
                    if (!evenement.isAutoRepeat)
                        root.valider()
                }
            }

            Rectangle {
                id: entete

                Layout.fillWidth: true
                Layout.preferredHeight: 56
                color: "#00a0e3"

                RowLayout {
                    anchors.centerIn: parent
                    width: parent.width - 4
                    height: 48
                    spacing: 2

                    Label {
                        id: titreLabel
                        objectName: "titre"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        padding: 3
                        text: root.titre
                        textFormat: Text.StyledText
                        color: "white"
                        font.weight: Font.DemiBold
                        font.capitalization: Font.Capitalize
                        verticalAlignment: Text.AlignVCenter
                        opacity: zoneTitre.pressed ? 0.9 : 1

                        // Shows that the title opens the month and year pages.
                        Text {
                            visible: root.titre !== ""
                            x: titreLabel.leftPadding + titreLabel.contentWidth + 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf078"
                            font.family: coquille.police.name
                            font.pixelSize: 10
                            color: "white"
                        }

                        MouseArea {
                            id: zoneTitre
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.ouvrirChoix()
                        }
                    }

                    TextField {
                        id: hh
                        objectName: "hh"

                        // A click that gives the focus would otherwise drop the selection.
                        property bool vientDeFocus: false

                        visible: root.heureVisible
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 35
                        padding: 3
                        color: "white"
                        font.pixelSize: 12
                        horizontalAlignment: TextInput.AlignHCenter
                        maximumLength: 2
                        inputMethodHints: Qt.ImhDigitsOnly
                        placeholderText: "hh"
                        placeholderTextColor: "#cceeff"
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                        background: Item {
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2
                                color: "darkblue"
                            }
                        }
                        onActiveFocusChanged: {
                            if (activeFocus) {
                                selectAll()
                                vientDeFocus = true
                            }
                        }
                        onReleased: {
                            if (vientDeFocus)
                                selectAll()
                            vientDeFocus = false
                        }
                        onTextEdited: {
                            const c = Calendrier.corrigeHeure(text)
                            if (c.texte !== text) {
                                text = c.texte
                            } else if (c.suivant) {
                                mn.forceActiveFocus()
                                mn.selectAll()
                            }
                        }
                    }

                    Label {
                        visible: root.heureVisible
                        text: ":"
                        color: "white"
                        font.pixelSize: 13
                    }

                    TextField {
                        id: mn
                        objectName: "mn"

                        // A click that gives the focus would otherwise drop the selection.
                        property bool vientDeFocus: false

                        visible: root.heureVisible
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 35
                        padding: 3
                        color: "white"
                        font.pixelSize: 12
                        horizontalAlignment: TextInput.AlignHCenter
                        maximumLength: 2
                        inputMethodHints: Qt.ImhDigitsOnly
                        placeholderText: "mm"
                        placeholderTextColor: "#cceeff"
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                        background: Item {
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2
                                color: "darkblue"
                            }
                        }
                        onActiveFocusChanged: {
                            if (activeFocus) {
                                selectAll()
                                vientDeFocus = true
                            }
                        }
                        onReleased: {
                            if (vientDeFocus)
                                selectAll()
                            vientDeFocus = false
                        }
                        onTextEdited: {
                            const t = Calendrier.corrigeMinute(text)
                            if (t !== text)
                                text = t
                        }
                    }

                    // Time ranges of a "date_x" host, each label opening a list of values.
                    Column {
                        id: colonnePlages

                        visible: root.plagesHoraires
                        Layout.preferredWidth: 80

                        Repeater {
                            model: 2

                            Row {
                                id: rangee

                                required property int index

                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 2

                                Label {
                                    objectName: "plage_" + (rangee.index * 2)
                                    width: 24
                                    text: root.plages[rangee.index * 2]
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignHCenter
                                    background: Rectangle { color: "lightgray" }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: listePlage.ouvrirPour(rangee.index * 2)
                                    }
                                }
                                Label {
                                    text: ":"
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                }
                                Label {
                                    objectName: "plage_" + (rangee.index * 2 + 1)
                                    width: 24
                                    text: root.plages[rangee.index * 2 + 1]
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignHCenter
                                    background: Rectangle { color: "lightgray" }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: listePlage.ouvrirPour(rangee.index * 2 + 1)
                                    }
                                }
                            }
                        }
                    }
                }

                Popup {
                    id: listePlage
                    objectName: "listePlage"

                    property int plage: 0

                    function ouvrirPour(index) {
                        plage = index
                        x = entete.width - (index % 2 === 0 ? 90 : 53)
                        y = index < 2 ? 28 : 53
                        open()
                    }

                    width: 50
                    height: 230
                    padding: 0

                    ListView {
                        anchors.fill: parent
                        clip: true
                        ScrollBar.vertical: BarreDefilement {}
                        model: listePlage.plage % 2 === 0 ? Calendrier.listeHeures() : Calendrier.listeMinutes()
                        delegate: ItemDelegate {
                            id: entree
                            objectName: "entree_" + modelData

                            required property string modelData

                            width: ListView.view.width
                            height: 22
                            padding: 0
                            contentItem: Text {
                                text: entree.modelData
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: {
                                root.choisirPlage(listePlage.plage, modelData)
                                listePlage.close()
                            }
                        }
                    }
                }
            }

            DayOfWeekRow {
                id: joursSemaine
                objectName: "joursSemaine"

                Layout.fillWidth: true
                Layout.preferredHeight: 25
                spacing: 0
                padding: 0
                rightPadding: Math.max(0, width - 7 * root.largeurJour)
                background: Rectangle { color: "#00a0e3" }
                // Each name as wide as its column of the month below, centred over it.
                delegate: Text {
                    required property string narrowName
                    required property int index

                    objectName: "jourSemaine_" + index
                    width: root.largeurJour
                    height: joursSemaine.availableHeight
                    text: narrowName
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The French week starts on Monday; set by name, as the linter lacks the locale type.
            Binding {
                target: grille
                property: "locale"
                value: Qt.locale("fr_FR")
            }
            Binding {
                target: joursSemaine
                property: "locale"
                value: Qt.locale("fr_FR")
            }

            MyCalendarJours {
                id: grille
                objectName: "grille"

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 6 * 38
                // A stop of the popup's own Tab round, with the hour and the minute.
                activeFocusOnTab: true
                month: root.moisGrille
                year: root.anneeGrille
                spacing: 0
                padding: 0
                rightPadding: Math.max(0, width - 7 * root.largeurJour)
                largeurJour: root.largeurJour
                dateChoisie: root.dateselected
                onJourClique: (annee, mois, jour) => root.choisirJour(annee, mois, jour)
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 5
                Layout.topMargin: 5
                Layout.bottomMargin: 3
                spacing: 8

                Label {
                    id: boutonOk
                    objectName: "ok"

                    Layout.preferredHeight: 25
                    text: "OK"
                    font.pixelSize: 13
                    padding: 6
                    verticalAlignment: Text.AlignVCenter
                    opacity: zoneOk.pressed ? 0.9 : 1
                    MouseArea {
                        id: zoneOk
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.valider()
                    }
                }

                Label {
                    id: boutonFermer
                    objectName: "fermer"

                    Layout.preferredHeight: 25
                    text: "FERMER"
                    color: "#fb1b69"
                    font.pixelSize: 13
                    padding: 6
                    verticalAlignment: Text.AlignVCenter
                    opacity: zoneFermer.pressed ? 0.9 : 1
                    MouseArea {
                        id: zoneFermer
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.fermer()
                    }
                }
            }
        }

        // Choice page: the months, then the years, side by side.
        SwipeView {
            id: vueChoix
            objectName: "vueChoix"

            anchors.fill: parent
            clip: true
            opacity: root.pageChoix ? 1 : 0
            visible: opacity > 0
            enabled: root.pageChoix
            Behavior on opacity { NumberAnimation { duration: 500 } }

            Item {
                id: pageMois

                Grid {
                    anchors.fill: parent
                    anchors.margins: 3
                    columns: 2

                    Repeater {
                        model: Calendrier.MOIS

                        Item {
                            id: caseMois
                            objectName: "mois_" + index

                            required property int index
                            required property string modelData

                            width: Math.floor((root.width - 6) / 2)
                            height: Math.floor((root.height - 6) / 6)

                            Label {
                                anchors.centerIn: parent
                                width: parent.width * 0.99
                                height: parent.height * 0.98
                                padding: 3
                                text: caseMois.modelData
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: "black"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                opacity: zoneMois.containsMouse ? 0.8 : 1
                                background: Rectangle {
                                    color: caseMois.index === root.moisMarque ? "lightskyblue" : "lightgray"
                                }
                            }

                            MouseArea {
                                id: zoneMois
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.choisirMois(caseMois.index, false)
                                onDoubleClicked: root.choisirMois(caseMois.index, true)
                            }
                        }
                    }
                }
            }

            Item {
                id: pageAnnees

                GridView {
                    id: vueAnnees
                    objectName: "vueAnnees"

                    readonly property var disposition: Calendrier.grilleAnnees(root.annees ? root.annees.length : 0, width)

                    anchors.fill: parent
                    anchors.margins: 5
                    clip: true
                    model: root.annees
                    cellWidth: disposition.largeur
                    cellHeight: disposition.hauteur
                    // Older years lie below the fold: say so.
                    ScrollBar.vertical: BarreDefilement {}

                    delegate: Item {
                        id: caseAnnee
                        objectName: "annee_" + index

                        required property int index
                        required property var modelData

                        width: vueAnnees.cellWidth
                        height: vueAnnees.cellHeight

                        Label {
                            anchors.centerIn: parent
                            width: parent.width * 0.99
                            height: parent.height * 0.98
                            padding: 3
                            text: caseAnnee.modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: "black"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            opacity: zoneAnnee.containsMouse ? 0.8 : 1
                            background: Rectangle {
                                color: caseAnnee.index === root.anneeMarquee ? "lightskyblue" : "lightgray"
                            }
                        }

                        MouseArea {
                            id: zoneAnnee
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.choisirAnnee(caseAnnee.index)
                        }
                    }
                }
            }
        }
    }
}

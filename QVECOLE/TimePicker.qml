pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/cadran.js" as Cadran

// The clock face on which a time field's part has its time picked: the hour first, on two
// rings, then the minute. It reads its host's `text` at every opening and hands back the
// time through setHeureTo.
Popup {
    id: root

    property int hour: 0
    property int minute: 0
    property color backgroundColor: "white"
    property color circleColor: "#E5E4E2"
    property color handleColor: "blue"
    property color timeNumberColor: "black"
    property color timeNumberOverlayColor: "white"
    property color timeSelectedColor: "#CCCCFF"
    property color timeUnselectedColor: "#E5E4E2"
    property int timeFontPointSize: 16
    property int timeHandleSize: 40

    readonly property int hourInput: Cadran.PAGE_HEURES
    readonly property int minuteInput: Cadran.PAGE_MINUTES
    property int currentInput: hourInput
    property int handleOffset: 0
    property int handleAngle: 0

    // The part that declared the popup: its text is read at every opening.
    readonly property var hote: parent

    signal setHeureTo(string dateselect)

    function setHandlePositionByValue(value, roundPrecision) {
        const p = Cadran.poignee(currentInput, value, roundPrecision, timeHandleSize)
        handleOffset = p.decalage
        handleAngle = p.angle
    }

    function updateHandlePosition(point, roundPrecision) {
        handleAngle = Cadran.angle(point.x, point.y)
        if (currentInput === hourInput) {
            hour = Cadran.heureAngle(handleAngle, handleOffset)
            if (roundPrecision)
                setHandlePositionByValue(hour, true)
        } else {
            minute = Cadran.minuteAngle(handleAngle)
            if (roundPrecision)
                setHandlePositionByValue(minute, true)
        }
    }

    function cliquerCadran(x, y) {
        const anneau = Cadran.anneau(currentInput, x, y, timeHandleSize)
        if (anneau === "")
            return
        handleOffset = anneau === "interieur" ? timeHandleSize : 0
        updateHandlePosition(Qt.point(x, y), true)
        if (currentInput === hourInput)
            switchToMinuteTimer.start()
    }

    function ouvrir() {
        switchToMinuteTimer.stop()
        const texte = hote && hote.text !== undefined ? String(hote.text) : ""
        if (!Field.isEmpty(texte)) {
            const lu = Cadran.lireHote(texte, hour, minute)
            hour = lu.heure
            minute = lu.minute
        }
        currentInput = hourInput
        setHandlePositionByValue(hour, false)
    }

    function valider() {
        root.setHeureTo(Cadran.texteHeure(hour, minute))
        close()
    }

    onCurrentInputChanged: setHandlePositionByValue(currentInput === hourInput ? hour : minute, false)
    onAboutToShow: ouvrir()

    width: 280
    height: 290
    modal: true
    focus: true
    padding: 0
    margins: 2
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Rounded corners and a soft shadow, drawn by hand: the style's own rounding needs a
    // newer Qt.
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.leftMargin: 1
            anchors.rightMargin: -1
            anchors.bottomMargin: -3
            radius: 12
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: root.backgroundColor
        }
    }

    Timer {
        id: switchToMinuteTimer
        interval: 250
        onTriggered: root.currentInput = root.minuteInput
    }

    // Inline components see only their own properties, so each is given what it draws.
    component CaseHeure: Rectangle {
        id: caseHeure

        property int valeur
        property bool choisie
        property color couleurChoisie
        property color couleurAutre
        property color couleurTexte
        property int taille

        signal clicked()

        width: chiffres.implicitWidth * 2
        height: chiffres.implicitHeight * 1.2
        radius: 5
        color: choisie ? couleurChoisie : couleurAutre

        Text {
            id: chiffres
            anchors.centerIn: parent
            text: Cadran.deuxChiffres(caseHeure.valeur)
            textFormat: Text.PlainText
            color: caseHeure.couleurTexte
            font.pointSize: caseHeure.taille
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: caseHeure.clicked()
        }
    }

    // The numbers of a page, on one ring (minutes) or two (hours); a number that the
    // handle covers reads in the overlay colour.
    component Chiffres: Item {
        id: chiffresCadran

        property int page
        property int tailleAiguille
        property int taille
        property color couleur
        property color couleurSurAiguille
        property var centreAiguille

        width: Cadran.DIAMETRE
        height: Cadran.DIAMETRE

        Repeater {
            model: chiffresCadran.page === Cadran.PAGE_HEURES ? [false, true] : [false]

            Item {
                id: anneauChiffres

                required property bool modelData
                readonly property real rayon: Cadran.rayonNombres(modelData, chiffresCadran.tailleAiguille)

                anchors.fill: parent

                Repeater {
                    model: Cadran.nombres(chiffresCadran.page, anneauChiffres.modelData)

                    Text {
                        id: nombre

                        required property int index
                        required property string modelData
                        readonly property var centre: Cadran.positionNombre(index, anneauChiffres.rayon)

                        x: centre.x - width / 2
                        y: centre.y - height / 2
                        text: modelData
                        textFormat: Text.PlainText
                        color: Cadran.sousAiguille(centre, chiffresCadran.centreAiguille,
                                                   chiffresCadran.tailleAiguille)
                               ? chiffresCadran.couleurSurAiguille : chiffresCadran.couleur
                        font.pointSize: chiffresCadran.taille
                    }
                }
            }
        }
    }

    // The handle, its line and the centre dot.
    component Aiguille: Item {
        id: aiguille

        property int angle
        property int decalage
        property int taille
        property color couleur
        readonly property var centre: Cadran.centrePoignee(angle, decalage, taille)

        width: Cadran.DIAMETRE
        height: Cadran.DIAMETRE

        Rectangle {
            x: Cadran.CENTRE - 1
            y: Cadran.CENTRE - height
            width: 2
            height: Cadran.RAYON - aiguille.decalage
            transformOrigin: Item.Bottom
            rotation: aiguille.angle
            color: aiguille.couleur
        }
        Rectangle {
            x: aiguille.centre.x - width / 2
            y: aiguille.centre.y - height / 2
            width: aiguille.taille
            height: aiguille.taille
            radius: width / 2
            color: aiguille.couleur
        }
        Rectangle {
            x: Cadran.CENTRE - 5
            y: Cadran.CENTRE - 5
            width: 10
            height: 10
            radius: 5
            color: aiguille.couleur
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: entete

            anchors.horizontalCenter: parent.horizontalCenter
            y: (40 - height) / 2
            spacing: 5

            CaseHeure {
                id: caseHeures
                objectName: "caseHeures"
                valeur: root.hour
                choisie: root.currentInput === root.hourInput
                couleurChoisie: root.timeSelectedColor
                couleurAutre: root.timeUnselectedColor
                couleurTexte: root.timeNumberColor
                taille: root.timeFontPointSize
                onClicked: root.currentInput = root.hourInput
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                color: root.timeNumberColor
                font.pointSize: root.timeFontPointSize
                font.bold: true
            }
            CaseHeure {
                id: caseMinutes
                objectName: "caseMinutes"
                valeur: root.minute
                choisie: root.currentInput === root.minuteInput
                couleurChoisie: root.timeSelectedColor
                couleurAutre: root.timeUnselectedColor
                couleurTexte: root.timeNumberColor
                taille: root.timeFontPointSize
                onClicked: root.currentInput = root.minuteInput
            }
        }

        Item {
            id: zoneCadran

            anchors.top: parent.top
            anchors.topMargin: 40
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: boutons.top

            Rectangle {
                id: cadran
                objectName: "cadran"

                anchors.horizontalCenter: parent.horizontalCenter
                y: 5
                width: Cadran.DIAMETRE
                height: Cadran.DIAMETRE
                radius: Cadran.RAYON
                color: root.circleColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: (mouse) => root.cliquerCadran(mouse.x, mouse.y)
                }

                Aiguille {
                    angle: root.handleAngle
                    decalage: root.handleOffset
                    taille: root.timeHandleSize
                    couleur: root.handleColor
                }

                Chiffres {
                    page: root.currentInput
                    tailleAiguille: root.timeHandleSize
                    taille: root.timeFontPointSize - 4
                    couleur: root.timeNumberColor
                    couleurSurAiguille: root.timeNumberOverlayColor
                    centreAiguille: poignee.centre
                }

                MouseArea {
                    id: poignee
                    objectName: "poignee"

                    readonly property var centre: Cadran.centrePoignee(root.handleAngle, root.handleOffset,
                                                                       root.timeHandleSize)

                    x: centre.x - width / 2
                    y: centre.y - height / 2
                    width: root.timeHandleSize
                    height: root.timeHandleSize
                    preventStealing: true
                    onPositionChanged: (mouse) => {
                        if (pressed)
                            root.updateHandlePosition(mapToItem(cadran, mouse.x, mouse.y), false)
                    }
                    onReleased: {
                        if (root.currentInput === root.hourInput)
                            switchToMinuteTimer.start()
                    }
                }
            }
        }

        Row {
            id: boutons

            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            spacing: 8

            Label {
                height: 25
                text: "OK"
                font.pixelSize: 13
                padding: 6
                verticalAlignment: Text.AlignVCenter
                objectName: "ok"
                opacity: zoneOk.pressed ? 0.9 : 1
                MouseArea {
                    id: zoneOk
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.valider()
                }
            }

            Label {
                height: 25
                text: "FERMER"
                color: "#fb1b69"
                font.pixelSize: 13
                padding: 6
                verticalAlignment: Text.AlignVCenter
                objectName: "fermer"
                opacity: zoneFermer.pressed ? 0.9 : 1
                MouseArea {
                    id: zoneFermer
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }
    }
}

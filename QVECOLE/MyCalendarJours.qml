import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/calendrier.js" as Calendrier

// The days of the date picker's month. Kept in a document of its own, whose delegates are not
// bound to the picker's: the month grid of this Qt records each cell's "pressed" state in the
// context the cell was made in, which a bound delegate shares with its whole document, where
// nothing may be set.
MonthGrid {
    id: grille

    // The width of a day's cell, and the day shown as chosen.
    required property real largeurJour
    required property date dateChoisie

    // A day clicked, by year, month (from 0) and day.
    signal jourClique(int annee, int mois, int jour)

    delegate: Rectangle {
        id: cellule
        objectName: "jour_" + year + "-" + (month + 1) + "-" + day

        required property int day
        required property int month
        required property int year
        // qmllint disable unqualified
        // This document's own ids, from a delegate that other documents make.
        readonly property MyCalendarJours jours: grille
        // qmllint enable unqualified
        readonly property bool marque: Calendrier.jourMarque(day, cellule.jours.dateChoisie)
        // The day the keys stand on, framed while the days have the focus.
        readonly property bool focusJour: cellule.jours.activeFocus && month === cellule.jours.month
                                          && Calendrier.memeJour(year, month, day, cellule.jours.dateChoisie)

        // Cells of 35 x 38 fitted to the grid's area; the grid of this Qt places
        // its rows by the cells' own height, so they ask for the fitted size.
        implicitWidth: cellule.jours.largeurJour
        implicitHeight: Math.min(38, cellule.jours.availableHeight / 6)
        // Days of the neighbouring months keep their place, unseen but clickable.
        opacity: month === cellule.jours.month ? 1 : 0
        color: marque ? "#00a0e3" : (zoneJour.containsMouse ? "lightblue" : "transparent")
        border.width: focusJour ? 2 : 0
        border.color: "#0b2e59"

        Text {
            anchors.centerIn: parent
            text: cellule.day
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: cellule.marque ? "white" : "black"
        }

        MouseArea {
            id: zoneJour
            anchors.fill: parent
            hoverEnabled: true
            onClicked: cellule.jours.jourClique(cellule.year, cellule.month, cellule.day)
        }
    }
}

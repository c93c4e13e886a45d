import QtQuick
import QtQuick.Controls

// A row of the classes page's choice lists: its text as typed, never read as markup.
ItemDelegate {
    id: rangChoix
    contentItem: Text {
        text: rangChoix.text
        textFormat: Text.PlainText
        font: rangChoix.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}

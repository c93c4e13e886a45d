import QtQuick
import QtQuick.Controls
import QVECOLE

// The multi-line input (remarks, descriptions): its scrollable content grows with the text.
ScrollView {
    id: vue

    property alias text: field.text
    property alias field: field
    property alias readOnly: field.readOnly

    // A text area has no edit signal of its own: a change while it has the focus is the user's.
    signal textEdited()
    signal editingFinished()

    function clear() {
        field.clear()
    }

    padding: 0
    contentWidth: availableWidth
    contentHeight: field.contentHeight + 20
    background: BGTextInput {
        isActiveFocus: field.activeFocus
    }

    TextArea {
        id: field

        width: vue.availableWidth
        height: Math.max(vue.availableHeight, vue.contentHeight)
        placeholderTextColor: AppStyle.placeholderColor
        font.pixelSize: AppStyle.inputPixelSize
        padding: 10
        wrapMode: TextEdit.Wrap
        inputMethodHints: Qt.ImhNoPredictiveText
        background: null

        onTextChanged: {
            if (activeFocus)
                vue.textEdited()
        }
        onEditingFinished: vue.editingFinished()
    }
}

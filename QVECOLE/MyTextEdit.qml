import QtQuick
import QtQuick.Controls
import QVECOLE

// The multi-line input (remarks, descriptions): its scrollable content grows with the text.
// A text area placed in a scroll view is sized by Qt itself: as wide as the view when it wraps,
// as high as its text, and the view's content follows it. Sizes bound here as well pulled
// against that, and a long wrapped text in a laid-out form looped on them.
ScrollView {
    ScrollBar.vertical: BarreDefilement {}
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

    function passer(evenement, enAvant) {
        evenement.accepted = true
        const suivant = field.nextItemInFocusChain(enAvant)
        if (suivant && suivant !== field)
            suivant.forceActiveFocus(enAvant ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    padding: 0
    // A text that fits leaves the wheel to the form around it (kept out of the view's content,
    // which is the text area alone).
    readonly property MoletteDirecte molette: MoletteDirecte {
        vue: vue.contentItem as Flickable
    }
    background: BGTextInput {
        isActiveFocus: field.activeFocus
    }

    TextArea {
        id: field

        placeholderTextColor: AppStyle.placeholderColor
        font.pixelSize: AppStyle.inputPixelSize
        padding: 10
        wrapMode: TextEdit.Wrap
        inputMethodHints: Qt.ImhNoPredictiveText
        background: null

        // Tab leaves the text for the next field, as in every other field of the form: a text
        // area keeps it otherwise, writing tab characters into the remark and trapping the
        // keyboard there.
        Keys.onTabPressed: (evenement) => vue.passer(evenement, true)
        Keys.onBacktabPressed: (evenement) => vue.passer(evenement, false)

        onTextChanged: {
            if (activeFocus)
                vue.textEdited()
        }
        onEditingFinished: vue.editingFinished()
    }
}

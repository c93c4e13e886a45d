import QtQuick
import QtQuick.Controls
import QVECOLE
import "js/fieldtypes.js" as FieldTypes

// The first form field: a caption, an input chosen by `inputType`, an indication line. It
// carries every input kind's settings and hands each to the input that has it.
Column {
    id: root

    property string label: ""
    property bool no_label: false
    property bool obligatoire: true
    property color placeholderTextColor: AppStyle.placeholderColor
    property bool checked: false
    property string source: ""
    property int orientation: Qt.Horizontal
    property string text: ""
    property string ico: ""
    property string paysphonecode: ""
    property string horizontalAlignment: "left"
    property int inputPixelSize: AppStyle.inputPixelSize
    property real inputHeight: 40
    property bool readOnly: false
    property int echoMode: TextInput.Normal
    property string passwordCharacter: "*"
    property int fileMode: 0
    property var nameFilters: ["Fichiers (*.JPEG *.jpeg *.JPG *.jpg *.PNG *.png *.PDF *.pdf)"]
    property int textFormat: Text.AutoText
    property string textRole: ""
    property string valueRole: ""
    property bool useTextRoleOnActivate: true
    property bool useValueRoleOnActivate: false
    property bool useValueRoleOnEnr: false
    property int capitalization: Font.MixedCase
    property bool toolbarVisible: false
    property var suggestions: []
    property string name: ""
    property int idxInForm: -1
    property string inputType: "basictextinput"
    property string indication: ""
    property color errcolor: "darkred"
    // The host form's list model, whose role "text_" of row `idxInForm` receives the edits.
    property var formModel: null
    readonly property var inputField: loader.item
    readonly property var theInput: loader.item

    signal au_suivant(string lettre)
    signal textEdited(string valeur)
    signal activated(string valeur)
    signal currentTextChanged()
    signal editingFinished()
    signal toucheAppuyee(var ev)
    signal checkBoxClicked(bool state)
    signal choixChanged(int index, string propriete, var value)
    signal filesChanged()
    signal contentHeightChanged(real h)
    signal initModelFinished(var list)

    // Settings handed to the input, under the input's names.
    readonly property var handed_: ["placeholderTextColor", "checked", "source", "orientation", "text",
        "ico", "paysphonecode", "readOnly", "echoMode", "passwordCharacter", "fileMode", "nameFilters",
        "textFormat", "textRole", "valueRole", "useTextRoleOnActivate", "useValueRoleOnActivate",
        "useValueRoleOnEnr", "toolbarVisible", "suggestions"]

    function alignment_() {
        return horizontalAlignment === "center" ? Text.AlignHCenter
             : horizontalAlignment === "right" ? Text.AlignRight : Text.AlignLeft
    }

    function handOver_(name) {
        const inp = root.inputField
        if (inp && name in inp && inp[name] !== root[name])
            inp[name] = root[name]
    }

    function handAll_() {
        for (const name of handed_)
            handOver_(name)
        const inp = root.inputField
        if (inp && "horizontalAlignment" in inp)
            inp.horizontalAlignment = alignment_()
        if (inp && inp.font !== undefined) {
            inp.font.pixelSize = inputPixelSize
            inp.font.capitalization = capitalization
        }
    }

    function record_(valeur) {
        if (formModel && idxInForm >= 0 && idxInForm < formModel.count)
            formModel.setProperty(idxInForm, "text_", String(valeur))
    }

    Component.onCompleted: {
        for (const name of handed_)
            root[name + "Changed"].connect(() => root.handOver_(name))
    }
    onHorizontalAlignmentChanged: handAll_()
    onInputPixelSizeChanged: handAll_()
    onCapitalizationChanged: handAll_()

    Label {
        width: root.width
        text: root.label
        textFormat: Text.PlainText
        visible: !root.no_label && text !== ""
        font { weight: Font.DemiBold; pixelSize: AppStyle.inputLabelPixelSize }

        MouseArea {
            anchors.fill: parent
            onClicked: if (root.inputField) root.inputField.forceActiveFocus()
        }
    }

    Loader {
        id: loader

        objectName: "inputLoader"

        width: root.width
        height: root.inputHeight
        source: {
            const found = FieldTypes.documentFor(FieldTypes.earlierFieldTable(), root.inputType)
            return found.document === "" ? "" : Qt.resolvedUrl(found.document)
        }
        onLoaded: root.handAll_()
    }

    Label {
        objectName: "indicationLine"

        width: root.width
        text: root.indication
        textFormat: Text.PlainText
        visible: !Field.isEmpty(text)
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: root.errcolor
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true

        function onTextEdited(valeur) {
            const v = valeur !== undefined ? valeur : root.inputField.text
            root.text = String(v)
            root.record_(v)
            root.textEdited(String(v))
        }
        function onActivated(valeur) { root.activated(String(valeur)) }
        function onEditingFinished() { root.editingFinished() }
        function onKeyPressed(ev) { root.toucheAppuyee(ev) }
        function onKeyPress(ev) { root.toucheAppuyee(ev) }
        function onCheckedChanged() {
            root.checked = root.inputField.checked === true
            root.record_(root.checked)
            root.checkBoxClicked(root.checked)
        }
        function onFilesChanged() { root.filesChanged() }
        function onContentHeightChanged(h) { root.contentHeightChanged(h) }
        function onCurTextChanged() { root.currentTextChanged() }
    }
}

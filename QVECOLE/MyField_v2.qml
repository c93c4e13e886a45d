import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/champsDate.js" as ChampsDate
import "js/chargement.js" as Chargement
import "js/fieldtypes.js" as FieldTypes
import "js/fichiers.js" as Fichiers
import "js/saisie.js" as Saisie

// The form field of every form: a caption, an input chosen by a type key, and a line for an
// error or help text. The field's own properties and its input's stay in step both ways, so a
// screen may set a value before the input exists.
ColumnLayout {
    id: root

    property string type: ""
    property string text: ""
    property int currentIndex: -1
    property string currentText: ""
    property string currentValue: ""
    property var suggestions: []
    property bool checked: false
    property string source: ""
    property string filename: ""
    property bool existe: false
    property bool mouseAreaEnabled: true
    // The picture chosen in this session, as the picker reports it (see MyImagePicker); kept
    // by the field itself while no picker is loaded, and handed over when one is.
    readonly property string sourceChoisie: choix_.url
    readonly property bool choisie: choix_.url !== "" && source === choix_.url
    // The picture a record named, as the form filled it in: what a save or a deletion names
    // when the picture was not chosen in this session, even if it failed to load (the box then
    // drops it from `source`). Forgotten by clear() and once the user chooses a picture.
    property string sourceEnregistree: ""
    property ListModel modelViewFiles: ownFiles
    property font font
    property bool no_label: false
    property color errcolor: "darkred"
    property alias indication: indicationLine.text
    property bool obligatoire: false
    property string name: ""
    readonly property var input: placeholder.item
    property alias placeholder: placeholder
    property alias btngen: btngen
    property bool resultset
    property var qml: FieldTypes.table

    // How the loaded input is linked ("" while there is none), and whether its kind hides
    // the caption (check box, picture).
    property string linkKind_: ""
    property bool captionHidden_: false
    // Which of `text` and `currentIndex` the page wrote last while no input was linked
    // ("text", "index" or ""): a list input made later starts on that one, so a row the page
    // picked before the input existed is the row it shows and acts on.
    property string writtenAhead_: ""
    // The indication a list input's lost choice put on the field: it goes with the next choice.
    property string avisRetrait_: ""

    signal inputready()
    signal genclicked()
    signal textEdited()
    signal curTextChanged()
    signal curIndexChanged()
    signal dateEdited()
    signal heureEdited()
    signal applying_(var descriptor, bool noLabel)

    // Screens bind `resultset` to a call of set(). Only what the descriptor's own computation
    // and the caption rule read may re-apply it: the rest runs in a handler, where reads are
    // not bindings' dependencies, so the field's own writes never loop back into set().
    function set(descriptor) {
        applying_(descriptor, no_label)
        return true
    }

    function apply_(descriptor, noLabel) {
        const d = descriptor !== null && typeof descriptor === "object" ? descriptor : {}
        const type_ = FieldTypes.given(d, "type") ? String(d.type) : ""
        const params = placeholder.paramsitem
        if (!FieldTypes.isFilesBox(type_)) {
            const h = Number(d.height) || 0
            placeholder.height = h
            placeholder.Layout.preferredHeight = h
            placeholder.Layout.minimumHeight = h
            placeholder.Layout.maximumHeight = h
            if (FieldTypes.given(d, "width")) {
                const w = Number(d.width) || 0
                placeholder.width = w
                placeholder.Layout.preferredWidth = w
                placeholder.Layout.minimumWidth = w
                placeholder.Layout.maximumWidth = w
            }
        } else {
            params["height"] = Number(d.height) || 0
            placeholder.Layout.preferredHeight = -1
            placeholder.Layout.minimumHeight = 0
            placeholder.Layout.maximumHeight = Number.POSITIVE_INFINITY
        }
        if (type_ === "ItemSpace") {
            unload_()
            return
        }
        caption.text = noLabel ? "" : (FieldTypes.given(d, "label") ? String(d.label) : "")
        type = type_
        for (const key of ["annees", "suggestions", "placeholderText"]) {
            if (FieldTypes.given(d, key))
                params[key] = d[key]
        }
        if (FieldTypes.given(d, "obligatoire"))
            obligatoire = d.obligatoire === true
        if (FieldTypes.given(d, "name"))
            name = String(d.name)
        if (FieldTypes.given(d, "indication"))
            indication = String(d.indication)
        unload_()
        const found = FieldTypes.documentFor(qml, type_)
        if (found.document !== "")
            placeholder.source = Qt.resolvedUrl(found.document)
        else if (found.known)
            console.log("MyField_v2: le type " + type_ + " désigne " + found.named + ", absent du module")
    }

    // A picture the user gave in this session without the dialog (camera, clipboard).
    function choisir(url) {
        if (linkKind_ === "image") {
            input.choisir(url)
            return
        }
        source = text_(url)
        choix_.url = source
    }

    // Empties the input and the field's own copy of its value, so that the next value written,
    // the one shown before included, reaches the input.
    function clear() {
        if (input)
            input.clear()
        sourceEnregistree = ""
        const kind = FieldTypes.linkKind(type)
        if (kind === "text" || kind === "date" || kind === "heure")
            text = input ? text_(input.text) : ""
        else if (kind === "image" && !input)
            source = ""
    }

    // The picture a save or a deletion names, as Fichiers.picturePart takes it.
    function pictureToSend() {
        return Fichiers.pictureToSend(source, choisie, sourceEnregistree)
    }

    function find(t) {
        return input && type === "textinput2" ? input.find(t) : -1
    }

    // Puts a list field on the entry a record names (Saisie.entreeDuChoix): an entry the rows
    // lack, or a text several entries share, leaves the field empty and says so, as a choice
    // lost to new rows does. Whether an entry was chosen.
    // Also while the input is being linked (from inputready): the row is then written ahead
    // by its rank, which the link keeps, where a text would be looked up again.
    function choisirEntree(valeur, texte) {
        const enLiaison = linkKind_ === "" && input !== null && FieldTypes.linkKind(type) === "list"
        if ((linkKind_ !== "list" && !enLiaison) || input.editable)
            return false
        const r = Saisie.entreeDuChoix(input.getSuggestion(), input.roleDeValeur(), valeur, input.textRole, texte)
        if (enLiaison) {
            text = r.rang >= 0 ? text_(input.textAt(r.rang)) : ""
            currentIndex = r.rang
            writtenAhead_ = "entree"
        } else {
            input.currentIndex = r.rang
        }
        if (r.avis !== "") {
            avisRetrait_ = r.avis
            indication = r.avis
        }
        return r.rang >= 0
    }

    function getSuggestion(v) {
        if (!input)
            return undefined
        return v === undefined ? input.getSuggestion() : input.getSuggestion(v)
    }

    function countSuggestions() {
        return input ? input.countSuggestions() : 0
    }

    // The date in the exchange form. Until the input is made (it loads asynchronously, late on
    // a busy machine) the field reads its own copy of the value as the input will: a save
    // clicked before the input shows sends the date the form holds, not none.
    function getDate() {
        if (input)
            return input.getDate()
        if (FieldTypes.linkKind(type) !== "date")
            return undefined
        const date = ChampsDate.texteDeDateDuChamp(type, text)
        return date === undefined ? "" : Field.dateToEng("/", date)
    }

    function getTime() {
        return input ? input.getTime() : undefined
    }

    function setDateFromFrString(s) {
        if (input)
            input.setDateFromFrString(s)
    }

    function setDateFromEngString(s) {
        if (input)
            input.setDateFromEngString(s)
    }

    function getDuree() {
        if (input && (type === "dateperiode" || type === "heureperiode"))
            return input.getDuree()
        return undefined
    }

    // Discards the input with its links. File rows go back to the field so that a
    // re-applied descriptor hands them to the next box.
    function unload_() {
        if (linkKind_ === "files" && modelViewFiles !== ownFiles) {
            if (modelViewFiles)
                Fichiers.moveRows(modelViewFiles, ownFiles)
            modelViewFiles = ownFiles
        }
        linkKind_ = ""
        captionHidden_ = false
        abandon_()
        placeholder.source = ""
    }

    // An input still being made is finished before it is dropped, unseen: nobody is told it is
    // ready.
    property bool abandonne_: false
    function abandon_() {
        abandonne_ = true
        Chargement.achever(placeholder)
        abandonne_ = false
    }
    Component.onDestruction: abandon_()

    function text_(v) {
        return v === undefined || v === null ? "" : String(v)
    }

    function loaded_() {
        if (abandonne_)
            return
        const inp = input
        // The descriptor's choices reach a list input before the screen hears of it: choices the
        // screen gives it then (a recorded value the defaults lack) are the ones it keeps, and
        // the value the screen writes then is found among them.
        if (inp && FieldTypes.linkKind(type) === "list")
            giveChoices_(inp, placeholder.paramsitem)
        inputready()
        if (!inp)
            return
        if (inp.font !== undefined)
            font = inp.font
        const kind = FieldTypes.linkKind(type)
        const params = placeholder.paramsitem
        switch (kind) {
        case "list":
            linkList_(inp)
            break
        case "text":
            inp.text = text
            if (type !== "textedit")
                inp.placeholderText = text_(params["placeholderText"])
            break
        case "date":
            inp.type = type
            inp.text = text
            inp.annees = params["annees"] !== undefined ? params["annees"] : Field.myYears(2023)
            break
        case "heure":
            inp.type = type
            inp.text = text
            break
        case "image":
            captionHidden_ = true
            if (choisie)
                inp.choisir(source)
            else
                inp.source = source
            inp.mouseAreaEnabled = mouseAreaEnabled
            break
        case "checkbox":
            captionHidden_ = true
            inp.text = caption.text
            inp.checked = checked
            break
        case "files":
            inp.bgImplicitHeight = Number(params["height"]) || 0
            if (modelViewFiles && modelViewFiles !== inp.modelViewFiles)
                Fichiers.moveRows(modelViewFiles, inp.modelViewFiles)
            modelViewFiles = inp.modelViewFiles
            break
        }
        linkKind_ = kind
        writtenAhead_ = ""
        // A picture may have loaded (or failed) while it was handed over, before the link.
        if (kind === "image") {
            source = text_(inp.source)
            choix_.url = text_(inp.sourceChoisie)
            filename = text_(inp.filename)
            existe = inp.existe === true
        }
    }

    function giveChoices_(inp, params) {
        inp.field.placeholderText = text_(params["placeholderText"])
        if (params["suggestions"] !== undefined)
            inp.suggestions = params["suggestions"]
        // Choices the screen gave the field before its input was made (a reply that came first).
        if (suggestions && suggestions.length > 0)
            inp.suggestions = suggestions
    }

    function linkList_(inp) {
        if (inp.editable) {
            inp.field.text = text
            currentText = text
            currentValue = text
            return
        }
        const byIndex = writtenAhead_ === "index" && currentIndex >= 0
                        && currentIndex < inp.countSuggestions()
        // An entry chosen ahead (choisirEntree) holds, no row included: find() would give the
        // first row for a text no row shows.
        const parEntree = writtenAhead_ === "entree" && currentIndex < inp.countSuggestions()
        const idx = byIndex || parEntree ? currentIndex : inp.find(text)
        inp.currentIndex = idx
        if (currentIndex !== inp.currentIndex)
            currentIndex = inp.currentIndex
        const shown = text_(inp.textAt(idx))
        if (text !== shown)
            text = shown
        if (currentText !== shown)
            currentText = shown
        const value = text_(inp.currentValue) !== "" ? text_(inp.valueAt(idx)) : ""
        if (currentValue !== value)
            currentValue = value
    }

    function fieldTextChanged_() {
        const inp = input
        switch (linkKind_) {
        case "list":
            if (text === text_(inp.field.text))
                return
            if (inp.editable) {
                inp.field.text = text
                currentValue = text
                currentText = text
            } else {
                const idx = inp.find(text)
                inp.currentIndex = idx
                currentText = text_(inp.textAt(idx))
                const value = text_(inp.valueAt(idx))
                currentValue = value !== "" ? value : text_(inp.textAt(idx))
            }
            currentText = text_(inp.currentText)
            break
        case "text":
        case "date":
        case "heure":
            if (text !== text_(inp.text))
                inp.text = text
            break
        }
    }

    spacing: 0
    clip: true

    onApplying_: (descriptor, noLabel) => apply_(descriptor, noLabel)
    onTextChanged: {
        if (linkKind_ === "")
            writtenAhead_ = "text"
        fieldTextChanged_()
    }
    onCurrentIndexChanged: {
        if (linkKind_ === "")
            writtenAhead_ = "index"
        if (linkKind_ !== "list")
            return
        if (currentIndex !== input.currentIndex)
            input.currentIndex = currentIndex
        curIndexChanged()
    }
    onSuggestionsChanged: {
        if (linkKind_ !== "list")
            return
        const mine = suggestions ? suggestions : []
        const theirs = input.suggestions ? input.suggestions : []
        if (Field.stringify(mine, "array") !== Field.stringify(theirs, "array") && mine.length > theirs.length)
            input.suggestions = mine
    }
    onCheckedChanged: if (linkKind_ === "checkbox" && checked !== input.checked) input.checked = checked
    onSourceChoisieChanged: if (sourceChoisie !== "") sourceEnregistree = ""
    onSourceChanged: {
        if (source !== choix_.url)
            choix_.url = ""
        if (linkKind_ === "image" && source !== text_(input.source))
            input.source = source
    }
    onFilenameChanged: if (linkKind_ === "image" && filename !== text_(input.filename)) input.filename = filename
    onExisteChanged: if (linkKind_ === "image" && existe !== input.existe) input.existe = existe
    onMouseAreaEnabledChanged: {
        if (linkKind_ === "image" && mouseAreaEnabled !== input.mouseAreaEnabled)
            input.mouseAreaEnabled = mouseAreaEnabled
    }

    ListModel { id: ownFiles }

    Label {
        id: caption

        objectName: "caption"

        Layout.fillWidth: true
        text: "LABEL"
        visible: !root.no_label && !root.captionHidden_ && placeholder.height > 0 && !Field.isEmpty(text)
        leftPadding: 10
        verticalAlignment: Text.AlignVCenter
        font { weight: Font.DemiBold; pixelSize: AppStyle.inputLabelPixelSize }
        color: root.input && root.input.activeFocus ? Qt.darker(AppStyle.background_, 1.1) : "black"
    }

    Loader {
        id: placeholder

        property var paramsitem: ({})

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.bottomMargin: 0
        asynchronous: true
        clip: true
        onLoaded: root.loaded_()

        Label {
            id: btngen

            anchors { top: parent.top; right: parent.right }
            z: 1
            visible: false
            width: visible ? placeholder.height - 2 : 0
            height: width
            text: "Gen"
            color: "black"
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            background: Rectangle { color: "lightgray" }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onPressed: btngen.opacity = 0.85
                onReleased: btngen.opacity = 1
                onClicked: root.genclicked()
            }
        }
    }

    Label {
        id: indicationLine

        objectName: "indicationLine"

        Layout.fillWidth: true
        leftPadding: 3
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        // A notice naming a server's text (a choice withdrawn) stays a notice under its field.
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: 12
        color: root.errcolor
        opacity: Field.isEmpty(text) ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
    }

    Connections {
        target: root.linkKind_ === "list" ? root.input : null
        ignoreUnknownSignals: true

        function onCurrentTextChanged() {
            // New rows under a typeable list leave the text typed as it is.
            if (root.input.editable && root.input.remplacement_)
                return
            const t = root.text_(root.input.currentText)
            root.text = t
            root.currentText = t
            root.curTextChanged()
        }
        function onCurrentIndexChanged() {
            root.currentIndex = root.input.currentIndex
            if (root.input.currentIndex >= 0 && root.avisRetrait_ !== "") {
                if (root.indication === root.avisRetrait_)
                    root.indication = ""
                root.avisRetrait_ = ""
            }
            root.curIndexChanged()
        }
        // The choice shown is no longer offered: the field stays empty and says so.
        function onChoixRetire(texte) {
            root.avisRetrait_ = Saisie.avisChoixRetire(texte)
            root.indication = root.avisRetrait_
        }
        function onCurrentValueChanged() {
            root.currentValue = root.text_(root.input.currentValue)
        }
        function onTextEdited() {
            root.text = root.text_(root.input.field.text)
            root.textEdited()
        }
    }

    Connections {
        target: root.linkKind_ === "text" ? root.input : null
        ignoreUnknownSignals: true

        function onTextEdited() {
            root.text = root.text_(root.input.text)
            root.textEdited()
        }
    }

    Connections {
        target: root.linkKind_ === "date" || root.linkKind_ === "heure" ? root.input : null
        ignoreUnknownSignals: true

        function onDateEdited() {
            root.text = root.text_(root.input.text)
            root.dateEdited()
        }
        function onHeureEdited() {
            root.text = root.text_(root.input.text)
            root.heureEdited()
        }
    }

    QtObject {
        id: choix_

        property string url: ""
    }

    Connections {
        target: root.linkKind_ === "image" ? root.input : null
        ignoreUnknownSignals: true

        function onSourceChanged() { root.source = root.text_(root.input.source) }
        function onSourceChoisieChanged() { choix_.url = root.text_(root.input.sourceChoisie) }
        function onFilenameChanged() { root.filename = root.text_(root.input.filename) }
        function onExisteChanged() { root.existe = root.input.existe === true }
        function onMouseAreaEnabledChanged() { root.mouseAreaEnabled = root.input.mouseAreaEnabled === true }
    }

    Connections {
        target: root.linkKind_ === "checkbox" ? root.input : null
        ignoreUnknownSignals: true

        function onCheckedChanged() { root.checked = root.input.checked === true }
    }

    Connections {
        target: root.linkKind_ === "files" && root.type === "filesBox2" ? root.input : null
        ignoreUnknownSignals: true

        function onContentHeightChanged(h) {
            placeholder.height = h
            placeholder.Layout.preferredHeight = h
            placeholder.Layout.minimumHeight = h
            placeholder.Layout.maximumHeight = h
        }
    }
}

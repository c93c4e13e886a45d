import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QVECOLE
import "js/fieldtypes.js" as FieldTypes

// A form generated from a list model: one field per row, in a grid whose columns follow the
// form's width, with buttons that save, empty and delete the record.
ColumnLayout {
    id: root

    required property var model
    property bool multipart: false
    property real minWidth: 280
    property real maxWidth: 400
    property int maxColumns: 3
    property alias rowSpacing: grid.rowSpacing
    property alias columnSpacing: grid.columnSpacing
    property string id_form: ""
    property bool no_label: true
    property var paramsQuery: []
    property var itemsForm: ({})
    property var replyEnr: null
    property var replyRmv: null
    property var grpBtn: [
        { "label": "Enregistrer", "enr": true, "action": "" },
        { "label": "Vider", "clr": true },
        { "label": "Supprimer", "suppr": true, "action": "" }
    ]
    property var mapTypesField: FieldTypes.formTable()
    readonly property int columns_: width >= 1090 ? Math.min(maxColumns, 3) : (width >= 620 ? Math.min(maxColumns, 2) : 1)

    signal vider_tous_champs()
    signal enrFinished()
    signal rmvFinished()
    signal setFinished()

    function field(name) {
        const idx = Field.fieldForm(name, itemsForm)
        return inputOf_(idx >= 0 ? fields.itemAt(idx) : null)
    }

    function inputOf_(cell) {
        return cell ? cell.input : null
    }

    function clear() {
        id_form = ""
        vider_tous_champs()
    }

    function query_(withFields) {
        const serveur = coquille.serveur
        const q = serveur.createUrlQuery()
        serveur.addQueryItem("id", id_form, q)
        if (withFields) {
            for (let i = 0; i < fields.count; ++i) {
                const cell = fields.itemAt(i)
                if (cell && cell.input && typeof cell.input.valeur === "function")
                    serveur.addQueryItem(cell.name, String(cell.input.valeur()), q)
            }
        }
        for (const item of paramsQuery || [])
            serveur.addQueryItem(String(item.name), String(item.value), q)
        return q
    }

    function send_(action, q, done) {
        const serveur = coquille.serveur
        const reply = serveur.requeteHTTP(action, q)
        reply.finished.connect(() => {
            serveur.deleteUrlQuery(q)
            serveur.deleteNetworkReply(reply)
            done()
        })
        return reply
    }

    function button_(key) {
        for (const b of grpBtn || [])
            if (b[key])
                return b
        return null
    }

    function fctEnr() {
        const b = button_("enr")
        if (b)
            replyEnr = send_(String(b.action), query_(true), () => root.enrFinished())
    }

    function fctVid() {
        clear()
    }

    function fctRmv() {
        const b = button_("suppr")
        if (b && id_form !== "")
            replyRmv = send_(String(b.action), query_(false), () => root.rmvFinished())
    }

    function setValues(action, id) {
        id_form = String(id)
        send_(String(action), query_(false), () => root.setFinished())
    }

    onModelChanged: itemsForm = Field.mapFieldForm(model)
    Component.onCompleted: itemsForm = Field.mapFieldForm(model)

    Coquille { id: coquille }

    ScrollView {
        ScrollBar.vertical: BarreDefilement {}
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 10

        GridLayout {
            id: grid

            width: root.width - 20
            columns: root.columns_
            rowSpacing: 20
            columnSpacing: 20

            Repeater {
                id: fields

                model: root.model
                delegate: MyField_v2 {
                    id: cell

                    required property string inputType_
                    required property string label_
                    required property real height_
                    required property string name_
                    required property bool obligatoire_
                    required property int span_

                    // qmllint disable unqualified
                    // This document's own ids, from a delegate that other documents make.
                    qml: root.mapTypesField
                    no_label: root.no_label
                    Layout.fillWidth: true
                    Layout.columnSpan: Math.max(1, Math.min(span_, grid.columns))
                    Layout.maximumWidth: Field.layoutMaxWidthForm(grid.columns, root.maxWidth, Layout.columnSpan, grid.columnSpacing)
                    // qmllint enable unqualified
                    resultset: set({ "label": label_, "type": inputType_, "height": height_,
                                     "name": name_, "obligatoire": obligatoire_ })

                    Connections {
                        // qmllint disable unqualified
                        // This document's own ids, from a delegate that other documents make.
                        target: root
                        // qmllint enable unqualified
                        function onVider_tous_champs() {
                            cell.clear()
                            cell.indication = ""
                        }
                    }
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: root.grpBtn
            delegate: MyBtn {
                required property var modelData

                // qmllint disable unqualified
                // This document's own ids, from a delegate that other documents make.
                width: root.width < 470 || root.columns_ === 1 ? root.width - 20 : 150
                // qmllint enable unqualified
                text: String(modelData.label)
                bgcolor: modelData.clr ? "#c8c8c8" : (modelData.suppr ? "#ff7474" : "#1aa4ff")
                colorClic: modelData.clr ? "#8092a4" : (modelData.suppr ? "#b04d4d" : "skyblue")
                visible: modelData.suppr ? root.id_form !== "" : true
                onClicked: {
                    if (modelData.enr)
                        root.fctEnr()
                    else if (modelData.clr)
                        root.fctVid()
                    else if (modelData.suppr)
                        confirmation.open()
                }
            }
        }
    }

    MyQuestionDialog {
        id: confirmation

        title: "Confirmation"
        text: "Voulez-vous supprimer cet enregistrement ?"
        onYes: root.fctRmv()
    }
}

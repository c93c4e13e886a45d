import QtQuick
import QtTest
import QVECOLE

// The generated form: one field per row, columns that follow the width, and its save.
TestCase {
    id: testCase
    name: "MyForm"
    when: windowShown
    visible: true
    width: 1300
    height: 700

    ListModel {
        id: rows
        ListElement { inputType_: "basictextinput2"; label_: "NOM"; height_: 40; name_: "nom"; obligatoire_: true; span_: 1 }
        ListElement { inputType_: "basictextinput2"; label_: "PRENOMS"; height_: 40; name_: "prenoms"; obligatoire_: false; span_: 5 }
    }

    Component {
        id: formComponent
        MyForm {
            model: rows
            width: 1200
            height: 600
            grpBtn: [{ "label": "Enregistrer", "enr": true, "action": "quorvin/enrTest" }, { "label": "Vider", "clr": true }]
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_columnsFollowTheWidth_data() {
        return [
            { tag: "wide", width: 1200, columns: 3 },
            { tag: "middle", width: 700, columns: 2 },
            { tag: "narrow", width: 500, columns: 1 }
        ]
    }
    function test_columnsFollowTheWidth(data) {
        const form = createTemporaryObject(formComponent, testCase, { "width": data.width })
        compare(form.columns_, data.columns)
    }

    function test_saveSendsEveryFieldByName() {
        fakeServer.reset()
        fakeServer.setReplyText("quorvin/enrTest", '{"action":"enrTest"}')
        const form = createTemporaryObject(formComponent, testCase)
        tryVerify(() => form.field("nom") !== null && form.field("prenoms") !== null)
        form.field("nom").text = "KOUAME"
        form.field("prenoms").text = "Aya"
        form.paramsQuery = [{ "name": "storedb", "value": "ecole1" }]
        const done = createTemporaryObject(spyComponent, testCase, { "target": form, "signalName": "enrFinished" })
        form.fctEnr()
        done.wait(10000)
        const fields = fakeServer.recordedRequests("quorvin/enrTest")[0].fields
        compare(fields.map(f => f.name + "=" + f.value), ["id=", "nom=KOUAME", "prenoms=Aya", "storedb=ecole1"])
        form.clear()
        compare(form.field("nom").text, "")
        compare(form.id_form, "")
    }
}

import QtQuick
import QtTest
import QVECOLE

// A large form: about thirty fields of every type the module holds, in one window.
TestCase {
    id: testCase
    name: "FieldGallery"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    // A large form: about thirty fields of every type become ready without an engine warning.
    Component {
        id: galleryComponent

        Flow {
            id: gallery

            property int ready: 0
            readonly property var types: ["textinput2", "combobox2", "textinput", "combobox", "basictextinput",
                "basictextinput2", "textedit", "date", "dateheure", "dateperiode", "dateheureperiode", "date_x",
                "heure", "heureperiode", "checkbox", "imagepicker", "filesBox", "filesBox2", "btn", "btn2",
                "textinput2", "basictextinput2", "date", "heure", "checkbox", "textinput2", "imagepicker",
                "filesBox2", "basictextinput", "textedit"]

            width: 1200
            height: 2000

            Repeater {
                model: gallery.types
                delegate: MyField_v2 {
                    required property string modelData
                    required property int index

                    width: 280
                    height: 120
                    resultset: set({ "label": "CHAMP " + index, "type": modelData, "height": 40,
                                     "suggestions": ["A", "B"], "placeholderText": "texte", "annees": ["2024", "2025"] })
                    onInputready: ++gallery.ready
                }
            }
        }
    }

    function test_galleryOfEveryType() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        tryCompare(gallery, "ready", 30, 10000)
    }
}

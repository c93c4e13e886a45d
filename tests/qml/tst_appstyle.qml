import QtQuick
import QtTest
import QVECOLE

TestCase {
    id: testCase
    name: "AppStyleAndSplash"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: splashComponent
        Waiting { anchors.fill: parent }
    }

    function test_values_data() {
        return [
            { tag: "background", key: "background", value: "#f8f9fa" },
            { tag: "accent", key: "background_", value: "#00acfc" },
            { tag: "background_2", key: "background_2", value: "#3a3a3a" },
            { tag: "darkcolor", key: "darkcolor", value: "#000000" },
            { tag: "darkcolor_", key: "darkcolor_", value: "#111111" },
            { tag: "graycolor", key: "graycolor", value: "#676767" },
            { tag: "graycolor_", key: "graycolor_", value: "#262626" },
            { tag: "pressed", key: "pressed", value: "#0a8cc9" },
            { tag: "placeholder", key: "placeholderColor", value: "#808080" },
            { tag: "header", key: "tableHeaderColor", value: "#005e9b" },
            { tag: "body", key: "tableBodyColor", value: "#e3f2fc" },
            { tag: "section", key: "tableBodySecColor", value: "#90ee90" },
            { tag: "file", key: "itemFileColor", value: "#e7e6e6" },
        ]
    }

    function test_values(data) {
        compare(AppStyle[data.key].toString(), data.value)
    }

    function test_sizes() {
        compare(AppStyle.tableHeaderpixelSize, 12)
        compare(AppStyle.tableBodypixelSize, 12)
        compare(AppStyle.btnPixelSize, 12)
        compare(AppStyle.btn2IcoPixelSize, 13)
        compare(AppStyle.btn2PixelSize, 12)
        compare(AppStyle.inputLabelPixelSize, 12)
        compare(AppStyle.inputPixelSize, 13)
    }

    function test_membersAreReadOnly() {
        let threw = false
        try {
            AppStyle.background_ = "red"
        } catch (e) {
            threw = true
        }
        verify(threw)
        compare(AppStyle.background_.toString(), "#00acfc")
    }

    function test_splashStaysStillWithoutAnimator() {
        const splash = createTemporaryObject(splashComponent, testCase, { animator: false })
        verify(splash)
        const bloc = splash.children[0].children[1].children[0]
        const x = bloc.x
        wait(100)
        compare(bloc.x, x)
        compare(bloc.width, 50)
        compare(bloc.color.toString(), "#1aa4ff")
    }

    function test_splashSlidesWithAnimator() {
        const splash = createTemporaryObject(splashComponent, testCase, { animator: true })
        const barre = splash.children[0].children[1]
        const bloc = barre.children[0]
        bloc.x = barre.width + 1
        tryVerify(() => bloc.x < barre.width, 2000)
    }
}

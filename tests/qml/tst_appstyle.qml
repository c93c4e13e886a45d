import QtQuick
import QtTest
import QVECOLE

TestCase {
    id: testCase
    name: "AppStyleAndSplash"
    when: windowShown
    visible: true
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

    // The splash's parts, found by name.
    function splashParts(splash) {
        const parts = { "barre": findChild(splash, "barre"), "bloc": findChild(splash, "bloc"),
                        "glissement": findChild(splash, "glissement") }
        verify(parts.barre && parts.bloc && parts.glissement)
        return parts
    }

    // Still: no animation drives the block, which rests at the bar's right end.
    function verifyStill(parts) {
        verify(!parts.glissement.running)
        compare(parts.bloc.x, parts.barre.width)
    }

    // Sliding: the block keeps crossing the bar from just left of it.
    function verifySliding(parts) {
        verify(parts.glissement.running)
        tryVerify(() => parts.bloc.x < parts.barre.width, 3000)
        verify(parts.bloc.x >= -45)
    }

    function test_splashSlidesOnlyWhileAnimated_data() {
        return [
            { tag: "started still, then animated", animator: false },
            { tag: "started animated, then still", animator: true }
        ]
    }
    function test_splashSlidesOnlyWhileAnimated(data) {
        const splash = createTemporaryObject(splashComponent, testCase, { animator: data.animator })
        const parts = splashParts(splash)
        compare(parts.bloc.width, 50)
        compare(parts.bloc.color, Qt.color("#1aa4ff"))
        for (const animator of [data.animator, !data.animator, data.animator]) {
            splash.animator = animator
            compare(splash.animator, animator)
            if (animator)
                verifySliding(parts)
            else
                verifyStill(parts)
        }
    }

    Component {
        id: loaderComponent
        ChargeurPage {
            anchors.fill: parent
            dossierPages: Qt.resolvedUrl(".")
        }
    }

    // In the frame's page loader the splash shows and slides while a page loads; once the
    // page is shown it is hidden and still, and it stays so when there is no page.
    function test_splashInThePageLoader() {
        const loader = createTemporaryObject(loaderComponent, testCase)
        const splash = findChild(loader, "attente")
        const parts = splashParts(splash)
        verify(!splash.visible)
        verifyStill(parts)

        loader.setSource("PageVide.qml")
        compare(loader.status, Loader.Loading)
        verify(splash.visible)
        verify(parts.glissement.running)

        tryCompare(loader, "status", Loader.Ready)
        verify(findChild(loader, "chargeur").visible)
        verify(loader.item.visible)
        verify(!splash.visible)
        verifyStill(parts)

        loader.clearUrl()
        verify(!splash.visible)
        verifyStill(parts)
    }
}

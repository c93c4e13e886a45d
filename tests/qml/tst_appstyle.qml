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

    // --- Table lines ---

    // A line between two cells is at least one screen pixel wide, whatever the screen's scale
    // (the program scales by 0.91 on a 1366-pixel screen), and one program pixel on others.
    function test_lineCoversAScreenPixel_data() {
        return [0.5, 0.75, 0.911458, 1, 1.25, 2].map(r => ({ tag: String(r), ratio: r }))
    }
    function test_lineCoversAScreenPixel(data) {
        const trait = AppStyle.traitPour(data.ratio)
        verify(trait * data.ratio >= 1 - 1e-9, "line of " + trait * data.ratio + " screen pixel")
        compare(trait, Math.max(1, 1 / data.ratio))
        compare(AppStyle.trait, AppStyle.traitPour(Screen.devicePixelRatio))
    }

    // The fee schedule's stand-ins for its page: the table its levels read and its model.
    QtObject {
        id: table

        property int currentIndex: -1
        property var arrayWidth: [90, 130, 95, 95, 95, 95, 95]
        property real contentWidth: 700
        property real pixelSizeBody: 12

        signal rowInEdit(int ligne, int colonne, string texte, string cle)

        function gcolor(i) {
            return "white"
        }
    }
    ListModel { id: mymodel }
    Component {
        id: niveauComponent
        DelegateFrais {}
    }

    // The screen pixels whose centres lie in [debut, fin) of the scene, along one axis.
    function pixelsCouverts(debut, fin) {
        const ratio = Screen.devicePixelRatio
        return Math.ceil(fin * ratio - 0.5) - Math.ceil(debut * ratio - 0.5)
    }
    // Between each two neighbours of a row or a column of cells, a line of a screen pixel at
    // least shows the table's colour through: on this run's screen (the suite runs this file at
    // scale 1 and at 0.911458).
    function test_feeScheduleLinesShowAtTheScreensScale() {
        const cles = ["inscription", "scolarite", "examen", "annexe", "cantine", "transport", "tenue"]
        const niveau = { "niveau": "6EME" }
        for (const cle of cles)
            niveau[cle] = [0, 1, 2, 3, 4].map(i => ({ "prix": String(1000 * i), "id": cle }))
        mymodel.clear()
        mymodel.append(niveau)
        const ligne = createTemporaryObject(niveauComponent, testCase, { "index": 0, "model": mymodel.get(0), "y": 3 })
        waitForRendering(ligne)
        const grille = findChild(ligne, "niveau_0").parent
        const colonne = grille.children[1]
        const types = Array.from(colonne.children).filter(r => r.width > 0 && r.height > 0)
        compare(types.length, cles.length)
        const lacunes = []
        for (let i = 1; i < types.length; ++i) {
            const fin = types[i - 1].mapToItem(null, 0, types[i - 1].height).y
            const debut = types[i].mapToItem(null, 0, 0).y
            if (pixelsCouverts(fin, debut) < 1)
                lacunes.push("between the kinds " + (i - 1) + " and " + i)
        }
        const cellules = [findChild(ligne, "niveau_0")].concat(Array.from(types[0].children).filter(c => c.width > 0))
        compare(cellules.length, 7)
        for (let i = 1; i < cellules.length; ++i) {
            const fin = cellules[i - 1].mapToItem(null, cellules[i - 1].width, 0).x
            const debut = cellules[i].mapToItem(null, 0, 0).x
            if (pixelsCouverts(fin, debut) < 1)
                lacunes.push("between the cells " + (i - 1) + " and " + i)
        }
        compare(lacunes, [], "lines not drawn at scale " + Screen.devicePixelRatio)
    }
}

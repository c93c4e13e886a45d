import QtQuick
import QtTest

// The pictures of the documents are fetched by the engine's own network access, which follows
// a redirect only within the school server's origin (scheme, host and port): a school address
// that sends the picture elsewhere fails as a refused address does, and the other server is
// never asked. `otherServer` is another origin: the same machine on another port.
TestCase {
    id: testCase

    name: "Redirects"
    when: windowShown

    readonly property string ppm: "P3\n2 1\n255\n255 0 0 0 0 255\n"

    Component {
        id: imageComponent

        Image {
            cache: false
        }
    }

    function init() {
        fakeServer.reset()
        otherServer.reset()
        for (const server of [fakeServer, otherServer])
            server.setReplyText("medias/fin.ppm", ppm, { "contentType": "image/x-portable-pixmap" })
    }

    function test_picturesFollowRedirectsWithinTheSchoolServerOnly_data() {
        const ici = fakeServer.baseAddress
        const ailleurs = otherServer.baseAddress
        return [
            { tag: "a school picture", hops: [], shown: true },
            { tag: "within the school server", hops: [ici + "/medias/fin.ppm"], shown: true },
            { tag: "a path on the school server", hops: ["/medias/fin.ppm"], shown: true },
            { tag: "two hops within the school server", hops: [ici + "/medias/hop1.ppm", "/medias/fin.ppm"], shown: true },
            { tag: "the school's address in capitals", hops: [ici.toUpperCase() + "/medias/fin.ppm"], shown: true },
            { tag: "another port", hops: [ailleurs + "/medias/fin.ppm"], shown: false },
            { tag: "a second hop to another port", hops: [ici + "/medias/hop1.ppm", ailleurs + "/medias/fin.ppm"], shown: false },
            { tag: "another name of the same machine", hops: ["https://localhost:" + fakeServer.port + "/medias/fin.ppm"], shown: false },
            { tag: "plain http of the same host and port", hops: ["http://127.0.0.1:" + fakeServer.port + "/medias/fin.ppm"], shown: false },
        ]
    }
    function test_picturesFollowRedirectsWithinTheSchoolServerOnly(d) {
        for (let i = 0; i < d.hops.length; ++i)
            fakeServer.setReplyText("medias/hop" + i + ".ppm", "", { "location": d.hops[i] })
        // The picture says why it did not show.
        if (!d.shown)
            ignoreWarning(new RegExp("^" + Qt.resolvedUrl("tst_redirects.qml").toString().replace(/\./g, "\\.")
                                     + ":\\d+:\\d+: QML Image: Insecure redirect$"))
        const source = fakeServer.baseAddress + "/medias/" + (d.hops.length > 0 ? "hop0.ppm" : "fin.ppm")
        const image = createTemporaryObject(imageComponent, testCase, { "source": source })
        tryVerify(() => image.status === Image.Ready || image.status === Image.Error, 10000)
        compare(image.status, d.shown ? Image.Ready : Image.Error)
        // The engine may send a read again on a connection of its own choosing: what counts is
        // whether the picture was fetched at all, and from where.
        compare(fakeServer.recordedRequests("medias/fin.ppm").length > 0, d.shown)
        compare(otherServer.recordedRequests().length, 0)
    }
}

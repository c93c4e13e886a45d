import QtQuick
import QtTest
import QVECOLE

// The PDF stream and the statistics package as the screens reach them: bytes arrive as an
// ArrayBuffer (what readAllNetwork gives), results come back as script arrays and objects.
TestCase {
    name: "Documents"

    function bytesOf(text) {
        const buffer = new ArrayBuffer(text.length)
        const view = new Uint8Array(buffer)
        for (let i = 0; i < text.length; ++i)
            view[i] = text.charCodeAt(i) & 0xff
        return buffer
    }

    // A Qt data stream of a JSON array then the PDF bytes, as the server sends it.
    function packageOf(images, pdf) {
        const json = JSON.stringify(images)
        const buffer = new ArrayBuffer(8 + json.length + pdf.length)
        const view = new DataView(buffer)
        view.setUint32(0, json.length)
        for (let i = 0; i < json.length; ++i)
            view.setUint8(4 + i, json.charCodeAt(i))
        view.setUint32(4 + json.length, pdf.length)
        for (let j = 0; j < pdf.length; ++j)
            view.setUint8(8 + json.length + j, pdf.charCodeAt(j))
        return buffer
    }

    readonly property string pdf: "%PDF-1.4\nstatistiques\n%%EOF\n"

    function test_sharedDocumentGivesItsPath() {
        let r = backend.pdfFromServer(bytesOf(pdf.substring(0, 3)), "partagepgm_x|Emploi du temps", false)
        compare(r.length, 2)
        compare(r[0], true)
        compare(r[1], "")
        r = backend.pdfFromServer(bytesOf(pdf.substring(3)), "partagepgm_x|Emploi du temps", true)
        compare(r.length, 2)
        compare(r[0], true)
        verify(/\/quorvin_medias\/Emploi_du_temps[^/]*\.pdf$/.test(r[1]), r[1])
    }

    function test_eachReplyKeepsItsStream() {
        backend.pdfFromServer(bytesOf(pdf), "partage_a|A", false, "reponse-1")
        backend.pdfFromServer(bytesOf(pdf), "partage_a|A", false, "reponse-2")
        verify(backend.abortPdfStream("partage_a|A", "reponse-1"))
        const r = backend.pdfFromServer(bytesOf(""), "partage_a|A", true, "reponse-2")
        compare(r[0], true)
        verify(r[1].length > 0)
        verify(!backend.abortPdfStream("partage_a|A", "reponse-2"))
    }

    function test_refusedBodyComesBackAsText() {
        const r = backend.pdfFromServer(bytesOf('{"erreur":"Session expiree"}'), "rs_paiement|RPAIE", true)
        compare(r.length, 3)
        compare(r[0], false)
        compare(r[1], "")
        compare(JSON.parse(r[2]).erreur, "Session expiree")
    }

    function test_statisticsPackageUnpacks() {
        const result = Field.savePKGfile(packageOf(["page1", "page2"], pdf))
        compare(result.images.length, 2)
        compare(result.images[1], "page2")
        verify(/\/quorvin_medias\/[A-Z0-9]{5}\.pdf$/.test(result.url), result.url)
    }

    function test_brokenPackagesGiveNothing_data() {
        return [
            { tag: "empty", bytes: new ArrayBuffer(0) },
            { tag: "truncated", bytes: packageOf(["page1"], pdf).slice(0, 20) },
            { tag: "forged length", bytes: bytesOf("\x7f\xff\xff\xff[]") }
        ]
    }

    function test_brokenPackagesGiveNothing(data) {
        const result = Field.savePKGfile(data.bytes)
        compare(result.images.length, 0)
        compare(result.url, "")
    }

    function test_savepdfRefusesWhatIsNotAPdf() {
        compare(Field.savepdf(bytesOf("<html>Erreur</html>")), "")
        verify(Field.savepdf(bytesOf(pdf)).length > 0)
    }

    // Unset arguments from a screen: a result, never a throw, nothing written or opened.
    function test_unsetArgumentsNeverThrow_data() {
        const arity = { "fileName": 1, "copyFile": 1, "rmvFromAppData": 1, "ouvreCeFichier_v2": 4,
                        "savepdf": 1, "savePKGfile": 1 }
        const rows = []
        for (const name in arity) {
            rows.push({ tag: name + " undefined", name: name, args: new Array(arity[name]).fill(undefined) })
            rows.push({ tag: name + " null", name: name, args: new Array(arity[name]).fill(null) })
        }
        return rows
    }

    function test_unsetArgumentsNeverThrow(data) {
        let thrown = null
        let result
        try {
            result = Field[data.name].apply(Field, data.args)
        } catch (e) {
            thrown = e
        }
        compare(thrown, null)
        if (data.name === "savePKGfile") {
            compare(result.images.length, 0)
            compare(result.url, "")
        } else if (data.name === "savepdf" || data.name === "copyFile") {
            compare(result, "")
        }
    }
}

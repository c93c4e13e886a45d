import QtQuick
import QtTest
import QVECOLE

// A document reaches the window's shared objects through one Coquille: each resolves to the
// object its host declares under the window's id, and one the host lacks is null, not an error.
TestCase {
    name: "Coquille"

    Coquille {
        id: coquille
    }

    function test_theSharedIdsResolveOnce_data() {
        return [
            { tag: "backend", nom: "serveur", objet: () => backend },
            { tag: "busy indicator", nom: "attente", objet: () => en_attente },
            { tag: "icon font", nom: "police", objet: () => webfont }
        ]
    }
    function test_theSharedIdsResolveOnce(data) {
        verify(coquille[data.nom] !== null)
        compare(coquille[data.nom], data.objet())
    }

    function test_anIdTheHostLacksIsNull() {
        compare(coquille.messages, null)
    }
}

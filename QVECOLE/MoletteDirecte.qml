import QtQuick
import "js/defilement.js" as Defilement

// A mouse wheel moves its view at once, by steps, with no glide. A view still gliding after
// the wheel takes the next press to stop itself, so a click on the button just brought under
// the pointer did nothing; here the view is still when the wheel's turn ends. At an edge the
// turn goes on to the view around it, as a gliding view hands it on.
WheelHandler {
    id: molette

    // It acts on the view's content, whatever lies over it: a handler given as a property, out
    // of the view's content, is attached there once the view is known (on the view itself, the
    // view's own wheel would come first).
    required property Flickable vue
    onVueChanged: parent = vue ? vue.contentItem : null
    Component.onCompleted: parent = vue ? vue.contentItem : null

    target: null
    acceptedDevices: PointerDevice.Mouse
    enabled: vue.interactive

    // One notch of the wheel moves three lines, as the desktop's lists do.
    readonly property real pasParCran: 60

    function deplacer(v, dx, dy) {
        return Defilement.placer(v, v.contentX + dx, v.contentY + dy)
    }

    onWheel: evenement => {
        const pixels = evenement.pixelDelta.x !== 0 || evenement.pixelDelta.y !== 0
        let dx = -(pixels ? evenement.pixelDelta.x : evenement.angleDelta.x / 120 * pasParCran)
        let dy = -(pixels ? evenement.pixelDelta.y : evenement.angleDelta.y / 120 * pasParCran)
        // Shift turns the wheel sideways, as in the desktop's own lists.
        if (evenement.modifiers & Qt.ShiftModifier && dx === 0) {
            dx = dy
            dy = 0
        }
        for (let v = vue; v; v = v.parent) {
            if (v instanceof Flickable && v.interactive && deplacer(v, dx, dy))
                return
        }
    }
}

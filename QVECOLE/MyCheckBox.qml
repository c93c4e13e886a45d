import QtQuick
import QtQuick.Controls.Basic
import QVECOLE

// The check box of forms and rights lists: an accent square with the icon font's check mark.
CheckBox {
    id: boite

    signal cleared()

    function valeur() {
        return checked
    }
    function setValeur(t) {
        checked = t
    }
    function setFocus(f) {
        focus = f
    }
    function clear() {
        checked = false
        cleared()
    }
    function stringValue() {
        return checked ? Field.stringify({ "text": text, "value": true }, "object") : ""
    }

    text: "CheckBox"
    checked: true
    font.pixelSize: 12
    indicator: Label {
        x: boite.leftPadding
        y: boite.height / 2 - height / 2 + 1
        width: 30
        height: 30
        text: "\uf00c"
        font.family: coquille.police.name
        font.pixelSize: 16
        color: AppStyle.background
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        background: Rectangle {
            color: boite.checked ? AppStyle.background_ : AppStyle.background
            border.width: 1
            border.color: boite.pressed ? AppStyle.pressed : AppStyle.background_

            Behavior on color { ColorAnimation { duration: 500 } }
        }
    }

    Coquille { id: coquille }
}

import QtQuick
import QtQuick.Controls
import "js/bulletins/bulletin.js" as Bulletin

// A remark box of the report card: rich text, centred. It says when the user changed the
// remark (`modifiee`) and, when the box loses the focus after such a change, passes the
// remark on as rich text (`remarque`), unless it is blank or still the invitation to write.
// Text put in by `remplir` is the card's, not the user's: it raises nothing.
ScrollView {
    id: boite

    property alias readOnly: zone.readOnly
    property alias text: zone.text
    property alias zone: zone
    // The user changed the remark since the card was shown.
    property bool modifie: false
    property bool remplissage: false

    signal modifiee()
    signal remarque(string t)

    function remplir(valeur) {
        remplissage = true
        modifie = false
        zone.text = Bulletin.remarqueAffichee(valeur)
        remplissage = false
    }

    function texteBrut() {
        return zone.getText(0, zone.length)
    }

    padding: 0
    contentWidth: availableWidth
    clip: true
    ScrollBar.vertical: BarreDefilement {}

    TextArea {
        id: zone

        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        font.pixelSize: 12
        color: "black"
        padding: 4
        selectByMouse: !readOnly
        background: null

        onTextChanged: {
            if (boite.remplissage || !activeFocus || readOnly)
                return
            boite.modifie = true
            if (Bulletin.remarqueDonnee(boite.texteBrut()))
                boite.modifiee()
        }
        onActiveFocusChanged: {
            if (!activeFocus && boite.modifie && Bulletin.remarqueDonnee(boite.texteBrut()))
                boite.remarque(text)
        }
    }
}

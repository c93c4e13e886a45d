import QtQuick
import QtQuick.Controls
import "js/tableaux.js" as Tableaux

// A column's caption in a table's header, with the glyph through which the user sorts by the
// column. The glyph keeps its own state: the first click asks for a descending sort.
Label {
    id: entete

    property string fontname: ""
    property bool order: false
    property bool etatTri: false

    signal sort(int s)

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    rightPadding: 24

    Label {
        id: glyphe
        objectName: "glyphe"

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: entete.order
        text: Tableaux.glyphe(entete.etatTri)
        textFormat: Text.PlainText
        font.family: entete.fontname
        font.pixelSize: 16
        color: entete.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: zoneGlyphe.containsMouse ? 0.8 : 1

        MouseArea {
            id: zoneGlyphe
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                const ordre = Tableaux.ordreDemande(entete.etatTri)
                entete.etatTri = !entete.etatTri
                entete.sort(ordre)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls

// The scroll container of long forms and pages: vertical by default; a bar takes room only
// when its content differs from the view in that direction.
ScrollView {
    id: vue

    clip: true
    contentWidth: availableWidth

    // Kept out of the view's content: an object there comes before a list given as the content,
    // and the view would then wrap that list in a flickable of its own.
    readonly property MoletteDirecte molette: MoletteDirecte {
        vue: vue.contentItem as Flickable
    }

    ScrollBar.vertical: ScrollBar {
        parent: vue
        x: vue.mirrored ? 0 : vue.width - width
        y: vue.topPadding
        width: vue.contentHeight === vue.availableHeight ? 0 : 10
        height: vue.availableHeight
        policy: ScrollBar.AlwaysOn
    }
    // Over the content, which would otherwise cover it: a wide page (a week's timetable) shows
    // that more lies to the right.
    ScrollBar.horizontal: BarreDefilement {
        objectName: "barreHorizontale"
        parent: vue
        x: vue.leftPadding
        y: vue.height - height
        z: 1
        width: vue.availableWidth
    }
}

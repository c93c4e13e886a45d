import QtQuick
import QtQuick.Controls

// An edit drawer over a page. Closed, it is gone at once: sliding out it would still lie over
// the page for a while and take the click meant for the field under it (a list's search), and
// the keys typed next would go to the form.
Drawer {
    exit: Transition {}
}

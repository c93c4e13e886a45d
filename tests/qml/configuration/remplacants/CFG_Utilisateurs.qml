import QtQuick

// Stands in for the user accounts in the hub's tests.
Item {
    property string pagename: "PAGE-UTILISATEURS"
    property int appels: 0

    function cfgUsers() {
        appels += 1
    }
}

import QtQuick
import QVECOLE
import "js/configuration/classes.js" as ClassesJs

// The classes table's view, with the page's state it holds: the levels of the last full load,
// the subjects and teachers and the establishments chosen for the class being added, the cycle
// the drawer works for, and (its current index) the class the user last worked on.
MyTable {
    id: vue

    property var nivOnly: []
    readonly property var choixNiv: ClassesJs.choixNiveaux(vue.nivOnly)
    property var matiEnsg: ClassesJs.matiEnsgVide()
    property var ecoles_: []
    property string curNiv: ""
    property bool ajoutDemande: false
}

import QtQuick
import QtQuick.Layouts
import QVECOLE
import "js/bulletins/bulletin.js" as Bulletin

// The card display of the report-card page: an empty page, the secondary card or the primary
// card, one at a time. What either card reports is passed on unchanged.
Item {
    id: leBull

    property alias currentIndex: swipeBull.currentIndex
    property bool from_table_bulletins: false
    property alias bullCollege: bullCollege
    property alias bullPrimaire: bullPrimaire

    signal totalChanged(string t)
    signal moyenneChanged(string t)
    signal rangChanged(string t)
    signal moyclasseChanged(string t)
    signal moyfoChanged(string t)
    signal moyfaChanged(string t)
    signal absenceChanged(string t)
    signal disciplinesChanged(var datas)
    signal moyenneConduiteChanged(string t, string app, string idN)
    signal appreciationEsgChanged(string t)
    signal appreciationCslChanged(string t)
    signal tableaudhonneurChanged(string t)
    signal sanctionChanged(string t)
    signal moyAnChanged(string t)
    signal veuillez_enregistrer()

    // The flag is the card's given here, not only a view's change: a view that already held
    // false would leave the previous card's true (and its deleting entries) in place.
    function setValues(item, cls) {
        if (currentIndex !== 2)
            bullCollege.setValues(item, cls)
        if (currentIndex !== 1)
            bullPrimaire.setValues(item, cls)
        if (item !== undefined && item !== null)
            from_table_bulletins = item.from_table_bulletins === true
    }

    function setFromTableBulletins(fromtbull) {
        if (currentIndex !== 2)
            bullCollege.setFromTableBulletins(fromtbull)
        if (currentIndex !== 1)
            bullPrimaire.setFromTableBulletins(fromtbull)
        from_table_bulletins = fromtbull === true
    }

    function moyAppreciation(n) {
        return Bulletin.moyAppreciation(n)
    }

    function isGoupeMatiere(matiere_) {
        if (currentIndex === 1)
            return bullCollege.isGoupeMatiere(matiere_)
        if (currentIndex === 2)
            return bullPrimaire.isGoupeMatiere(matiere_)
        return undefined
    }

    // Pages switch at once, without a slide.
    StackLayout {
        id: swipeBull

        objectName: "swipeBull"
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        clip: true
        currentIndex: 0

        Item {}

        PageCarte {
            carte: bullCollege
            BulletinCollege {
                id: bullCollege
                objectName: "bullCollege"
                anchors.horizontalCenter: parent.horizontalCenter

                onTotalChanged: (t) => leBull.totalChanged(t)
                onMoyenneChanged: (t) => leBull.moyenneChanged(t)
                onRangChanged: (t) => leBull.rangChanged(t)
                onMoyclasseChanged: (t) => leBull.moyclasseChanged(t)
                onMoyfoChanged: (t) => leBull.moyfoChanged(t)
                onMoyfaChanged: (t) => leBull.moyfaChanged(t)
                onAbsenceChanged: (t) => leBull.absenceChanged(t)
                onDisciplinesChanged: (datas) => leBull.disciplinesChanged(datas)
                onMoyenneConduiteChanged: (t, app, idN) => leBull.moyenneConduiteChanged(t, app, idN)
                onAppreciationEsgChanged: (t) => leBull.appreciationEsgChanged(t)
                onAppreciationCslChanged: (t) => leBull.appreciationCslChanged(t)
                onTableaudhonneurChanged: (t) => leBull.tableaudhonneurChanged(t)
                onSanctionChanged: (t) => leBull.sanctionChanged(t)
                onMoyAnChanged: (t) => leBull.moyAnChanged(t)
                onVeuillez_enregistrer: leBull.veuillez_enregistrer()
                onFrom_table_bulletinsChanged: leBull.from_table_bulletins = from_table_bulletins
            }
        }

        PageCarte {
            carte: bullPrimaire
            BulletinPrimaire {
                id: bullPrimaire
                objectName: "bullPrimaire"
                anchors.horizontalCenter: parent.horizontalCenter

                onTotalChanged: (t) => leBull.totalChanged(t)
                onMoyenneChanged: (t) => leBull.moyenneChanged(t)
                onRangChanged: (t) => leBull.rangChanged(t)
                onMoyclasseChanged: (t) => leBull.moyclasseChanged(t)
                onMoyfoChanged: (t) => leBull.moyfoChanged(t)
                onMoyfaChanged: (t) => leBull.moyfaChanged(t)
                onAbsenceChanged: (t) => leBull.absenceChanged(t)
                onDisciplinesChanged: (datas) => leBull.disciplinesChanged(datas)
                onAppreciationEsgChanged: (t) => leBull.appreciationEsgChanged(t)
                onAppreciationCslChanged: (t) => leBull.appreciationCslChanged(t)
                onTableaudhonneurChanged: (t) => leBull.tableaudhonneurChanged(t)
                onSanctionChanged: (t) => leBull.sanctionChanged(t)
                onMoyAnChanged: (t) => leBull.moyAnChanged(t)
                onVeuillez_enregistrer: leBull.veuillez_enregistrer()
                onFrom_table_bulletinsChanged: leBull.from_table_bulletins = from_table_bulletins
            }
        }
    }

    // A page of the display: the card centred, scrolled when the display is smaller.
    component PageCarte: MyScrollView {
        id: vue
        default property alias contenuCarte: contenu.data
        property Item carte: null
        padding: 0
        contentWidth: Math.max(availableWidth, carte ? carte.width : 0)
        contentHeight: (carte ? carte.height : 0) + 40

        Item {
            id: contenu
            width: vue.contentWidth
            height: vue.contentHeight
        }
    }
}

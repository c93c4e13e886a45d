import QtQuick

// The report card of nursery and primary classes: three subject columns; the conduct mark
// only changes the subject lines, and the council remark is the studies' and educators'.
BulletinBase {
    id: leBulletin

    primaire: true
    colonnes: [{ "titre": "DISCIPLINES", "largeur": 334, "cle": "matiere_" },
               { "titre": "MOY", "largeur": 80, "cle": "moy" },
               { "titre": "APPRECIATIONS", "largeur": 355, "cle": "appreciation" }]
    policeTable: 12
    policeChiffres: 13
    retraitMoyAnnuelle: 0
}

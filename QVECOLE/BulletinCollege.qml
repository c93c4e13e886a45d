import QtQuick

// The report card of secondary classes: six subject columns, the conduct mark sent on its own.
BulletinBase {
    id: leBulletin

    primaire: false
    colonnes: [{ "titre": "DISCIPLINES", "largeur": 200, "cle": "matiere_" },
               { "titre": "MOY /20", "largeur": 75, "cle": "moy" },
               { "titre": "COEF", "largeur": 75, "cle": "coef" },
               { "titre": "MOY. COEF", "largeur": 75, "cle": "moy_coef" },
               { "titre": "RANG", "largeur": 75, "cle": "rang_" },
               { "titre": "NOM, APPRECIATION SIGNATURE ENSEIGNANT", "largeur": 266, "cle": "appreciation" }]
    policeTable: 11
    policeChiffres: 12
    retraitMoyAnnuelle: 10
}

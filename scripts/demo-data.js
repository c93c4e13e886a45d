#!/usr/bin/env node
// The demo school, and every reply the demo server gives, written from it.
//
//   node scripts/demo-data.js [folder]      (default: tests/data/demo)
//
// One school holds everything: its two establishments with their years and periods, classes
// with their subjects and teachers, pupils with their classes, marks, absences, fees and
// payments, staff and salaries, parents and messages, stock and expenses. Every reply file is
// built from it, so every page agrees with every other: the same rosters, ids, names, counts
// and totals. Edit the school here, run the script and commit the files it writes; the check
// tests/demodata/check-demo.js (under CTest) fails when the committed files differ from what
// this script writes, or when the replies contradict each other.
//
// Pictures, documents, statistics packages and the workbook under the folder are served as
// they are; this script leaves them alone and writes only the .json replies, the PDFs the
// messages attach (medias/messagerie/*.pdf), which it makes as it makes the printed ones, and
// the pupils' portraits (medias/eleves/ELV*.png), drawn here.
"use strict"

const fs = require("fs")
const path = require("path")
const zlib = require("zlib")

// --- Plain helpers ---

// A fixed sequence of pseudo-random numbers: the same school at every run.
function generateur(graine) {
    let a = graine >>> 0
    return () => {
        a = (a + 0x6D2B79F5) >>> 0
        let t = a
        t = Math.imul(t ^ (t >>> 15), t | 1)
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296
    }
}
const hasard = generateur(20252026)
function entre(min, max) {
    return min + Math.floor(hasard() * (max - min + 1))
}
function choisir(liste) {
    return liste[Math.floor(hasard() * liste.length)]
}

function pad(n, largeur) {
    return String(n).padStart(largeur, "0")
}

// "150000" → "150 000", as the server groups amounts.
function groupe(n) {
    const s = String(Math.round(Math.abs(n)))
    const g = s.replace(/\B(?=(\d{3})+(?!\d))/g, " ")
    return n < 0 ? "-" + g : g
}

// A figure with two decimals as the server writes them: three decimals, then the third cut.
function deux(v) {
    const t = v.toFixed(3)
    return t.substring(0, t.indexOf(".") + 3)
}

// The cell list a data table row carries.
function colonnes(cellules, sansPortee) {
    return JSON.stringify(cellules.map(([colonne, alignment]) => sansPortee
        ? { "colonne": String(colonne), "alignment": alignment }
        : { "colonne": String(colonne), "alignment": alignment, "columnSpan": 1, "modifiable": false }))
}

function echapperHtml(t) {
    return String(t).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#x27;")
}

// "2025-10-02" → "02/10/2025"
function dateFr(iso) {
    const [a, m, j] = iso.split("-")
    return j + "/" + m + "/" + a
}
function iso(annee, mois, jour) {
    return annee + "-" + pad(mois, 2) + "-" + pad(jour, 2)
}

const MOIS = ["JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT", "SEPTEMBRE", "OCTOBRE",
              "NOVEMBRE", "DECEMBRE"]

// --- The establishments, their years and periods ---

const telLMF = [{ "libelle": "Secrétariat", "numero": "+225 27 22 44 10 10" },
                { "libelle": "Direction", "numero": "+225 07 07 10 10 10" }, { "libelle": "", "numero": "" }]
const telGSP = [{ "libelle": "Secrétariat", "numero": "+225 27 23 45 20 20" }, { "libelle": "", "numero": "" },
                { "libelle": "", "numero": "" }]

const ANNEE = "2025-2026"
const ETABLISSEMENTS = [
    {
        "id": "ECL1412-0925-2600-101-K7Q2M", "nom": "Lycée Moderne Les Flamboyants", "sigle": "LMF", "lieu": "Cocody",
        "adresse": "Boulevard Latrille, Abidjan", "tel": telLMF, "slogan": "Travail, discipline, réussite",
        "bd": { "dossier": "lmf", "base": "quorvin_lmf" },
        "annee": { "id": ANNEE, "periode": "TRIMESTRE", "debut": "2025-09-15", "fin": "2026-06-30",
                   "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2025-12-19" },
                                 { "num": 2, "debut": "2026-01-05", "fin": "2026-03-27" },
                                 { "num": 3, "debut": "2026-04-13", "fin": "2026-06-30" }] },
        "anciennes": [{ "id": "2024-2025", "periode": "TRIMESTRE",
                        "decoupage": [{ "num": 1, "debut": "2024-09-16", "fin": "2024-12-20" },
                                      { "num": 2, "debut": "2025-01-06", "fin": "2025-03-28" },
                                      { "num": 3, "debut": "2025-04-14", "fin": "2025-06-27" }] }],
        "fiche": {
            "drenet": "Abidjan 1", "ddnet": "Cocody", "sous_prefecture": "Cocody", "nbr_classe_autorisee": "24",
            "nbr_classe_fermee": "1",
            "tel": [{ "libelle": "Numéro fixe (+225)*", "numero": "2722441010" },
                    { "libelle": "Numéro mobile (+225)", "numero": "0707101010" },
                    { "libelle": "Mobile Money (+225)", "numero": "0707101011 - 0505101012" }],
            "email": "secretariat@flamboyants.ci", "adresse_postale": "08 BP 1520 Abidjan 08",
            "siteWeb": "https://www.facebook.com/lyceeflamboyants", "ville": "ABIDJAN",
            "situation_geo": "Cocody, Boulevard Latrille, près du carrefour de la Vie", "iep": "Cocody 1",
            "num_autorisation_creation": "0425/MENA/DELC", "date_autorisation_creation": "2009-07-14",
            "num_autorisation_ouverture": "0612/MENA/DELC", "date_autorisation_ouverture": "2010-09-01",
            "num_autorisation_extension": "", "date_autorisation_extension": "",
            "fondateur": "M. Ange Kouamé N'Dri", "contact_fondateur": "0707202020",
            "email_fondateur": "fondateur@flamboyants.ci", "acd": "ACD 1456/2008",
            "ministere": [{ "m": "MINISTERE DE L'EDUCATION NATIONALE ET DE L'ALPHABETISATION", "num": 1 }],
            "code_etablissement": "LMF-011458", "niveau": [{ "nom": "COLLEGE" }, { "nom": "LYCEE" }], "genre": "PRIVE",
            "presentation": "Le Lycée Moderne Les Flamboyants accueille les élèves de la 6ème à la Terminale, en séries A, C et D.\nInternat, cantine et transport scolaire.",
            "signature": "{adresse_serveur}/medias/etablissements/lmf_signature.png",
            "couverture": "{adresse_serveur}/medias/etablissements/lmf_couverture.png",
            "documents": [{ "filename": "{adresse_serveur}/medias/etablissements/arrete_ouverture_2010.txt", "supprimer": false },
                          { "filename": "{adresse_serveur}/medias/etablissements/reglement_interieur.txt", "supprimer": false }]
        }
    },
    {
        "id": "ECL1412-0925-2600-102-P3D8R", "nom": "Groupe Scolaire Les Palmiers", "sigle": "GSP", "lieu": "Yopougon",
        "adresse": "Quartier Maroc, Abidjan", "tel": telGSP, "slogan": "Apprendre pour grandir",
        "bd": { "dossier": "gsp", "base": "quorvin_gsp" },
        "annee": { "id": ANNEE, "periode": "SEMESTRE", "debut": "2025-09-15", "fin": "2026-06-30",
                   "decoupage": [{ "num": 1, "debut": "2025-09-15", "fin": "2026-01-30" },
                                 { "num": 2, "debut": "2026-02-02", "fin": "2026-06-30" }] },
        "anciennes": [],
        "fiche": {
            "drenet": "Abidjan 4", "ddnet": "Yopougon", "sous_prefecture": "Yopougon", "nbr_classe_autorisee": "12",
            "nbr_classe_fermee": "0",
            "tel": [{ "libelle": "Numéro fixe (+225)*", "numero": "2723452020" },
                    { "libelle": "Numéro mobile (+225)", "numero": "0505202020" },
                    { "libelle": "", "numero": "" }],
            "email": "contact@gs-palmiers.ci", "adresse_postale": "21 BP 3310 Abidjan 21", "siteWeb": "",
            "ville": "ABIDJAN", "situation_geo": "Yopougon, Quartier Maroc, derrière la pharmacie du Maroc",
            "iep": "Yopougon 2", "num_autorisation_creation": "0188/MENA/DEPPRI", "date_autorisation_creation": "2012-05-22",
            "num_autorisation_ouverture": "0231/MENA/DEPPRI", "date_autorisation_ouverture": "2013-09-16",
            "num_autorisation_extension": "", "date_autorisation_extension": "",
            "fondateur": "Mme Henriette Akissi Boni", "contact_fondateur": "0505303030",
            "email_fondateur": "fondatrice@gs-palmiers.ci", "acd": "ACD 0877/2011",
            "ministere": [{ "m": "MINISTERE DE L'EDUCATION NATIONALE ET DE L'ALPHABETISATION", "num": 1 }],
            "code_etablissement": "GSP-020331", "niveau": [{ "nom": "PRIMAIRE" }], "genre": "PRIVE",
            "presentation": "Le Groupe Scolaire Les Palmiers accueille les enfants du CP1 au CM2.\nCantine et garderie.",
            "signature": "", "couverture": "", "documents": []
        }
    }
]
const [LMF, GSP] = ETABLISSEMENTS

// The periods a mark or a card belongs to: the division of the year, or the months for
// primary classes.
function libellesPeriodes(classe) {
    if (classe.cycle === "PRIMAIRE")
        return MOIS.slice()
    const ets = etablissementDe(classe)
    return ets.annee.periode === "TRIMESTRE" ? ["1er TRIMESTRE", "2eme TRIMESTRE", "3eme TRIMESTRE"]
                                             : ["1er SEMESTRE", "2eme SEMESTRE"]
}
// The periods that hold marks so far, with the month each mark of a secondary period falls in.
function periodesNotees(classe) {
    if (classe.cycle === "PRIMAIRE")
        return [{ "libelle": "OCTOBRE", "dates": [iso(2025, 10, 8), iso(2025, 10, 22)] },
                { "libelle": "NOVEMBRE", "dates": [iso(2025, 11, 12), iso(2025, 11, 26)] },
                { "libelle": "DECEMBRE", "dates": [iso(2025, 12, 3), iso(2025, 12, 10)] }]
    return [{ "libelle": "1er TRIMESTRE", "dates": [iso(2025, 10, 2), iso(2025, 11, 6), iso(2025, 12, 4)] },
            { "libelle": "2eme TRIMESTRE", "dates": [iso(2026, 1, 22), iso(2026, 2, 19)] }]
}

// --- Subjects ---

// Catalogue of each cycle: id, name, short name, coefficient, card group, order.
const MATIERES = {
    "SECONDAIRE": [
        ["MTR1009-0825-2531-101", "Français", "FR", 3, "LETTRES"],
        ["MTR1009-0825-2531-102", "Anglais", "ANG", 2, "LETTRES"],
        ["MTR1009-0825-2531-103", "Histoire-Géographie", "HG", 2, "LETTRES"],
        ["MTR1009-0825-2531-104", "Mathématiques", "MATH", 3, "SCIENCES"],
        ["MTR1009-0825-2531-105", "Physique-Chimie", "PC", 2, "SCIENCES"],
        ["MTR1009-0825-2531-106", "Sciences de la vie et de la terre", "SVT", 2, "SCIENCES"],
        ["MTR1009-0825-2531-107", "Éducation aux droits de l'homme", "EDHC", 1, "AUTRES"],
        ["MTR1009-0825-2531-108", "Éducation physique et sportive", "EPS", 1, "AUTRES"]
    ],
    "PRIMAIRE": [
        ["MTR1009-0825-2531-001", "Lecture", "LECT", 2, "LETTRES"],
        ["MTR1009-0825-2531-002", "Écriture", "ECR", 1, "LETTRES"],
        ["MTR1009-0825-2531-003", "Orthographe", "ORTH", 1, "LETTRES"],
        ["MTR1009-0825-2531-004", "Mathématiques", "MATH", 3, "SCIENCES"],
        ["MTR1009-0825-2531-005", "Sciences et technologie", "SCT", 1, "SCIENCES"],
        ["MTR1009-0825-2531-006", "Histoire-Géographie", "HG", 1, "LETTRES"],
        ["MTR1009-0825-2531-007", "Éducation aux droits de l'homme", "EDHC", 1, "AUTRES"]
    ]
}
const toutesMatieres = {}
for (const cycle of Object.keys(MATIERES))
    MATIERES[cycle] = MATIERES[cycle].map(([id, nom, abrt, coef, groupe], i) => {
        const m = { id, nom, abrt, coef, groupe, "ordre": i + 1, cycle }
        toutesMatieres[id] = m
        return m
    })
const CYCLES = ["MATERNELLE", "PRIMAIRE", "SECONDAIRE", "SUPERIEUR"]

// --- Teachers ---

const ENSEIGNANTS = [
    // id suffix, name, first names, sex, cycle, establishment, status, subjects (secondary)
    ["101", "KOUASSI", "Yao Bernard", "M", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-104", "MTR1009-0825-2531-105"]],
    ["102", "KONE", "Mariam", "F", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-101"]],
    ["103", "TRAORE", "Seydou", "M", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-103", "MTR1009-0825-2531-107"]],
    ["104", "YAO", "Amenan Christine", "F", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-106"]],
    ["105", "BAMBA", "Lassina", "M", "SECONDAIRE", LMF, "VACATAIRE", ["MTR1009-0825-2531-102"]],
    ["106", "DIABATE", "Moussa", "M", "SECONDAIRE", LMF, "VACATAIRE", ["MTR1009-0825-2531-108"]],
    ["107", "KOFFI", "Kouadio Hervé", "M", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-104", "MTR1009-0825-2531-105"]],
    ["108", "ASSI", "Rose Estelle", "F", "SECONDAIRE", LMF, "PERMANENT", ["MTR1009-0825-2531-101", "MTR1009-0825-2531-102"]],
    ["109", "N'GUESSAN", "Affoué Clarisse", "F", "PRIMAIRE", GSP, "PERMANENT", []],
    ["110", "OUATTARA", "Fatoumata", "F", "PRIMAIRE", GSP, "PERMANENT", []],
    ["111", "COULIBALY", "Ibrahim", "M", "PRIMAIRE", GSP, "PERMANENT", []],
    ["112", "ADJOUMANI", "Rita", "F", "PRIMAIRE", GSP, "VACATAIRE", []]
].map(([n, nom, prenoms, sexe, cycle, ets, statut, matieres], i) => ({
    "id": "ESG0309-0825-2514-" + n, nom, prenoms, sexe, cycle, ets, statut, matieres,
    "matricule": ets.sigle + "-ESG" + (1201 + i), "libelle": nom + " " + prenoms,
    "civilite": sexe === "F" ? "Mme" : "M.",
    "tel": "+225 07 " + pad(11 + i * 3, 2) + " " + pad(21 + i, 2) + " " + pad(31 + i * 2, 2) + " " + pad(41 + i, 2),
    "etat": "ACTIF", "classes": []
}))
const enseignantParId = Object.fromEntries(ENSEIGNANTS.map(e => [e.id, e]))
const DEMO_ENSEIGNANT = ENSEIGNANTS[0]

// --- Classes, with their subjects and teachers ---

const CLASSES = [
    // id, level, number, establishment, capacity, pupils, teacher per subject (secondary) or class teacher (primary), head teacher
    ["CLS0109-0825-2500-001", "6EME", "A", LMF, 50, 12, { "101": "102", "102": "105", "103": "103", "104": "101", "105": "101", "106": "104", "107": "103", "108": "106" }, "101"],
    ["CLS0109-0825-2500-002", "5EME", "B", LMF, 50, 11, { "101": "108", "102": "105", "103": "103", "104": "101", "105": "107", "106": "104", "107": "103", "108": "106" }, "108"],
    ["CLS0109-0825-2500-003", "4EME", "C", LMF, 50, 10, { "101": "102", "102": "108", "103": "103", "104": "107", "105": "107", "106": "104", "107": "103", "108": "106" }, "102"],
    ["CLS0109-0825-2500-004", "3EME", "A", LMF, 45, 11, { "101": "108", "102": "105", "103": "103", "104": "107", "105": "101", "106": "104", "107": "103", "108": "106" }, "103"],
    ["CLS0109-0825-2500-005", "2NDE", "C", LMF, 45, 10, { "101": "102", "102": "105", "103": "103", "104": "101", "105": "107", "106": "104", "107": "103", "108": "106" }, "107"],
    ["CLS0109-0825-2500-006", "CP1", "A", GSP, 40, 9, "109", "109"],
    ["CLS0109-0825-2500-007", "CE1", "A", GSP, 40, 9, "110", "110"],
    ["CLS0109-0825-2500-008", "CM1", "A", GSP, 40, 10, "111", "111"],
    ["CLS0109-0825-2500-009", "CM2", "A", GSP, 45, 9, "112", "112"]
].map(([id, niveau, numero, ets, capacite, taille, profs, pp]) => {
    const cycle = ets === GSP ? "PRIMAIRE" : "SECONDAIRE"
    const matieres = MATIERES[cycle].map(m => ({
        "matiere": m,
        "enseignant": enseignantParId["ESG0309-0825-2514-" + (typeof profs === "string" ? profs : profs[m.id.slice(-3)])]
    }))
    return { id, niveau, numero, "nom": niveau + " " + numero, ets, capacite, taille, cycle, matieres,
             "pp": enseignantParId["ESG0309-0825-2514-" + pp], "eleves": [] }
})
const classeParId = Object.fromEntries(CLASSES.map(c => [c.id, c]))
for (const c of CLASSES)
    for (const m of c.matieres)
        if (!m.enseignant.classes.includes(c))
            m.enseignant.classes.push(c)

function etablissementDe(classe) {
    return classe.ets
}
function classesDe(ets) {
    return CLASSES.filter(c => c.ets === ets)
}
function enseignantsDe(ets) {
    return ENSEIGNANTS.filter(e => e.ets === ets)
}
// What a teacher teaches in a class.
function matieresDe(enseignant, classe) {
    return classe.matieres.filter(m => m.enseignant === enseignant).map(m => m.matiere)
}

// --- Pupils ---

const NOMS = ["KONÉ", "KOUASSI", "TRAORÉ", "OUATTARA", "YAO", "N'GUESSAN", "BAMBA", "COULIBALY", "KOFFI", "DIABATÉ",
              "SORO", "TOURÉ", "AKA", "KOUAMÉ", "DIALLO", "GNAHORÉ", "ASSI", "BROU", "SANOGO", "FOFANA", "KONAN",
              "DOSSO", "CISSÉ", "ZADI", "MEITÉ", "TANO", "SILUÉ", "EHOUMAN", "AHOUA", "DJÉ"]
const PRENOMS_F = ["Aminata", "Awa", "Mariam", "Affoué Estelle", "Akissi Prisca", "Fatoumata", "Adjoua Lydie",
                   "Aïcha", "Amenan Carine", "Ahou Esther", "Marie-Laure", "Sita", "Kadiatou", "Nadège", "Rokia",
                   "Grâce Emmanuelle", "Salimata", "Ange Divine"]
const PRENOMS_M = ["Ibrahim", "Mamadou", "Jean-Marc", "Yao Serge", "Salif", "Koffi Jean", "Moussa", "Ehui Marc",
                   "Nanourgo", "Kouassi Éric", "Tanoh Paul", "Oumar", "Lacina", "Ange", "Bi Tra Hervé", "Bakary",
                   "Gnahoré Luc", "Kouakou Didier", "Lassina", "Issa"]
const PROFESSIONS = ["COMPTABLE", "INFIRMIÈRE", "COMMERÇANT", "ENSEIGNANT", "CHAUFFEUR", "COUTURIÈRE",
                     "MÉCANICIEN", "FONCTIONNAIRE", "MÉNAGÈRE", "AGENT DE BANQUE"]
const QUARTIERS = ["COCODY ANGRÉ", "COCODY RIVIERA", "YOPOUGON", "ABOBO", "MARCORY", "II PLATEAUX", "KOUMASSI"]
const LETTRES = "ABCDEFGHJKLMNPQRSTUVWXYZ"

const ELEVES = []
let numeroEleve = 0
function telephone() {
    return choisir(["07", "05", "01"]) + " " + pad(entre(0, 99), 2) + " " + pad(entre(0, 99), 2) + " "
        + pad(entre(0, 99), 2) + " " + pad(entre(0, 99), 2)
}
for (const classe of CLASSES) {
    const anneeNaissance = { "6EME": 2014, "5EME": 2013, "4EME": 2012, "3EME": 2011, "2NDE": 2010, "CP1": 2019,
                             "CE1": 2018, "CM1": 2016, "CM2": 2015 }[classe.niveau]
    for (let i = 0; i < classe.taille; ++i) {
        ++numeroEleve
        const premiere = classe === CLASSES[0] && i === 0
        const fille = premiere || hasard() < 0.5
        let nom = "KONÉ", prenom = "Aya Grâce"
        // No two pupils of a class share a name.
        while (!premiere && (nom === "KONÉ" && prenom === "Aya Grâce" || classe.eleves.some(x => x.nom === nom && x.prenom === prenom))) {
            nom = choisir(NOMS)
            prenom = choisir(fille ? PRENOMS_F : PRENOMS_M)
        }
        const e = {
            "id": "ELV" + pad(numeroEleve, 2) + "10-0925-2600-" + pad(100 + numeroEleve, 3),
            "matricule": premiere ? "LMF-AQK10234"
                : classe.ets.sigle + "-" + LETTRES[entre(0, 23)] + LETTRES[entre(0, 23)] + LETTRES[entre(0, 23)]
                  + pad(10000 + numeroEleve * 137, 5),
            nom, prenom, "sexe": fille ? "FEMININ" : "MASCULIN", classe,
            "datenaiss": premiere ? "12/02/2013" : pad(entre(1, 28), 2) + "/" + pad(entre(1, 12), 2) + "/" + (anneeNaissance - (hasard() < 0.15 ? 1 : 0)),
            "statut": classe.cycle === "PRIMAIRE" ? "NON AFFECTE(E)" : (hasard() < 0.7 ? "AFFECTE(E)" : "NON AFFECTE(E)"),
            "redoublant": hasard() < 0.1,
            "cantine": hasard() < 0.35, "transport": hasard() < 0.25,
            "absences": [], "paiements": [], "notes": {}
        }
        if (premiere) {
            e.statut = "AFFECTE(E)"
            e.redoublant = false
            e.cantine = true
            e.transport = false
        }
        const pere = nom + " " + choisir(["ADAMA", "IBRAHIM", "KOFFI", "YAO", "SEYDOU", "LASSINA", "PAUL", "SERGE"])
        const mere = choisir(NOMS) + " " + choisir(["MARIAM", "AWA", "ROSE", "CLARISSE", "AMA", "FATOU", "NADÈGE"])
        const quartier = classe.ets === GSP ? choisir(["YOPOUGON", "YOPOUGON MAROC", "ATTÉCOUBÉ"]) : choisir(QUARTIERS)
        e.parents = {
            "pere": { "nom": pere, "profession": choisir(PROFESSIONS), "domicile": quartier, "tel": telephone() },
            "mere": { "nom": mere, "profession": choisir(PROFESSIONS), "domicile": quartier, "tel": telephone() },
            "tuteur": { "nom": "", "profession": "", "domicile": "", "tel": "" }
        }
        if (premiere)
            e.parents = {
                "pere": { "nom": "KONÉ ADAMA", "profession": "COMPTABLE", "domicile": "COCODY ANGRÉ", "tel": "07 07 12 34 56" },
                "mere": { "nom": "TRAORÉ MARIAM", "profession": "INFIRMIÈRE", "domicile": "COCODY ANGRÉ", "tel": "05 44 21 87 90" },
                "tuteur": { "nom": "KONÉ IBRAHIM", "profession": "COMMERÇANT", "domicile": "YOPOUGON", "tel": "01 02 33 44 55" }
            }
        e.aContacter = aContacter(e.parents)
        e.nomComplet = nom + " " + prenom
        classe.eleves.push(e)
        ELEVES.push(e)
    }
}
const KONE = ELEVES[0]
// Two pupils in three have a photo (the third shows the empty frame); KONÉ Aya has her own.
ELEVES.forEach((e, i) => { e.photo = i === 0 ? "kone_aya.png" : i % 3 === 2 ? "" : e.id + ".png" })
const eleveParId = Object.fromEntries(ELEVES.map(e => [e.id, e]))

// --- Marks ---

const EVALUATIONS = [["INTERROGATION", "I", 1], ["DEVOIR", "D", 2], ["COMPOSITION", "C", 3]]
let numeroNote = 0
for (const classe of CLASSES) {
    for (const e of classe.eleves) {
        const niveauEleve = e === KONE ? 15 : 7 + hasard() * 9 // the pupil's usual level out of 20
        for (const { matiere } of classe.matieres) {
            const penchant = (hasard() - 0.5) * 5
            for (const periode of periodesNotees(classe)) {
                const notes = periode.dates.map((date, k) => {
                    const [libelle, lettre, coef] = classe.cycle === "PRIMAIRE" ? ["DEVOIR", "D", 1] : EVALUATIONS[k % 3]
                    const brute = Math.min(20, Math.max(2, niveauEleve + penchant + (hasard() - 0.5) * 6))
                    ++numeroNote
                    return { date, libelle, "abvt": lettre + (k + 1), "note": Math.round(brute * 2) / 2, "sur": 20, coef,
                             "id": "NTE" + pad(numeroNote, 6) }
                })
                e.notes[matiere.id + "|" + periode.libelle] = notes
            }
        }
    }
}
// A pupil's average in a subject for a period: each mark on 20, weighted by its coefficient.
function moyenneMatiere(e, matiere, periode) {
    const notes = e.notes[matiere.id + "|" + periode] || []
    let s = 0, c = 0
    for (const n of notes) {
        s += n.note * 20 / n.sur * n.coef
        c += n.coef
    }
    return c > 0 ? s / c : NaN
}

// --- Absences ---

// Whom the lists name to call: the father, else the mother, else the guardian (the demo server
// names them so for a pupil it enrols).
function aContacter(parents) {
    for (const [qui, titre] of [["pere", "M. "], ["mere", "Mme "], ["tuteur", ""]]) {
        const noms = (parents[qui].nom || "").split(" ").filter(Boolean)
        if (noms.length === 0)
            continue
        const tel = (parents[qui].tel || "").trim()
        return titre + [noms[0]].concat(noms.slice(1).map(x => x[0] + x.slice(1).toLowerCase())).join(" ")
            + (tel ? " (" + tel + ")" : "")
    }
    return ""
}
const MOTIFS = [["Paludisme", true, "Certificat remis par la mère"], ["Retard de transport", false, "Car scolaire en panne"],
                ["Rendez-vous médical", true, "Justificatif présenté"], ["Sans motif", false, ""],
                ["Décès dans la famille", true, "Mot des parents"]]
let numeroAbsence = 0
for (const e of ELEVES) {
    const nombre = e === KONE ? 3 : (hasard() < 0.45 ? entre(1, 3) : 0)
    for (let k = 0; k < nombre; ++k) {
        ++numeroAbsence
        const mois = [9, 10, 11, 12, 1, 2][entre(0, 5)]
        const annee = mois >= 9 ? 2025 : 2026
        const [motif, justifiee, observation] = e === KONE ? MOTIFS[k] : choisir(MOTIFS)
        const heure = choisir(["07:30", "08:00", "10:00", "14:00"])
        const duree = choisir([1, 2, 2, 4])
        // School days only: September from the start of the year, December before the holidays.
        const jour = mois === 9 ? entre(15, 29) : mois === 12 ? entre(1, 19) : entre(5, 28)
        e.absences.push({ "id": "ABS" + pad(numeroAbsence, 5), "date": iso(annee, mois, jour), motif, justifiee,
                          observation, heure, duree,
                          "document": justifiee && e === KONE && k === 0 ? "certificat_medical.pdf" : "" })
    }
    e.absences.sort((a, b) => a.date.localeCompare(b.date))
}
function heuresAbsence(e, debut, fin) {
    return e.absences.filter(a => a.date >= debut && a.date <= fin).reduce((s, a) => s + a.duree, 0)
}
function finHeure(heure, duree) {
    const [h, m] = heure.split(":").map(Number)
    return pad(h + duree, 2) + ":" + pad(m, 2)
}

// --- Fees and payments ---

const STATUTS = ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"]
// Per level, per fee, the amount of each status (STATUTS order); "" = not charged.
function tarif(niveau) {
    const secondaire = !["CP1", "CE1", "CM1", "CM2"].includes(niveau)
    const lycee = niveau === "2NDE"
    const examen = niveau === "3EME" || niveau === "CM2"
    const ins = secondaire ? (lycee ? 30000 : 25000) : 15000
    const sco = secondaire ? (lycee ? [180000, 90000, 0, 240000, 160000] : [150000, 75000, 0, 210000, 130000])
                           : [90000, 90000, 0, 90000, 80000]
    return {
        "inscription": [ins, ins, ins, ins, ins],
        "scolarite": sco,
        "examen": examen ? [10000, 10000, 10000, 10000, 10000] : ["", "", "", "", ""],
        "annexe": [15000, 15000, 15000, 15000, ""],
        "cantine": [90000, 90000, "", "", ""],
        "transport": [120000, 120000, "", "", ""],
        "tenue": [18000, 18000, 18000, 18000, 18000]
    }
}
const NIVEAUX_TARIFES = [...new Set(CLASSES.map(c => c.niveau))]

// The recap's zones: key, tariff key, label on the lists, label of a payment line.
const ZONES = [["inscription_reinscription", "inscription", "INSCRIPTION / REINSCRIPTION", "FRAIS D'INSCRIPTION"],
               ["scolarite", "scolarite", "SCOLARITE", "SCOLARITE"],
               ["droit_dexamen", "examen", "DROIT D'EXAMEN", "DROIT D'EXAMEN"],
               ["frais_annexes", "annexe", "FRAIS ANNEXES", "FRAIS ANNEXES"],
               ["cantine", "cantine", "CANTINE", "CANTINE"],
               ["transport", "transport", "TRANSPORT", "TRANSPORT"]]

// What a pupil owes per zone (0 = nothing owed, null = not charged).
function du(e, zone) {
    const t = tarif(e.classe.niveau)[zone[1]][STATUTS.indexOf(e.statut)]
    if (t === "" || t === undefined)
        return null
    if (zone[1] === "cantine" && !e.cantine)
        return null
    if (zone[1] === "transport" && !e.transport)
        return null
    return t
}
let numeroPaiement = 0
for (const e of ELEVES) {
    const assiduite = e === KONE ? 0.8 : hasard()
    for (const zone of ZONES) {
        const montant = du(e, zone)
        if (!montant)
            continue
        let verse = 0
        const tranches = zone[1] === "inscription" || zone[1] === "examen" || zone[1] === "annexe" ? 1 : 3
        const dates = [iso(2025, 9, entre(5, 20)), iso(2025, 11, entre(3, 28)), iso(2026, 1, entre(5, 28))]
        for (let k = 0; k < tranches; ++k) {
            if (hasard() > assiduite + 0.25 && !(e === KONE && k === 0))
                break
            // Her last schooling instalment is still due: her file, the fee list and the
            // drawer show the same remainder.
            if (e === KONE && zone[1] === "scolarite" && k === 2)
                break
            const part = k === tranches - 1 ? montant - verse : Math.round(montant / tranches / 5000) * 5000
            if (part <= 0)
                break
            verse += part
            ++numeroPaiement
            e.paiements.push({ "id": "PAI" + pad(numeroPaiement, 5), "zone": zone, "montant": part, "date": dates[k],
                               "tranche": k + 1, "recu": "RES-2025-" + pad(numeroPaiement, 4) })
        }
    }
}
function verse(e, zone) {
    return e.paiements.filter(p => p.zone === zone).reduce((s, p) => s + p.montant, 0)
}
function libellePaiement(p) {
    if (p.zone[1] === "inscription" || p.zone[1] === "examen" || p.zone[1] === "annexe")
        return p.zone[3]
    return p.zone[3] + " - " + (p.tranche === 1 ? "1er" : p.tranche + "eme") + " VERSEMENT"
}

// --- Staff and salaries ---

const PERSONNEL = [
    ["204", "KOUASSI", "Aya Mireille", "14/02/1979", "Bouaké", "MARIE(E)", "3", "Econome", "02/09/2008", "CDI", "Responsable de la caisse et des achats.", "kouassi_aya.png", 350000, "B3"],
    ["205", "DIABATE", "Souleymane", "03/07/1975", "Korhogo", "MARIE(E)", "4", "Censeur", "16/09/2010", "CDI", "", "diabate_souleymane.png", 420000, "A2"],
    ["206", "YAO", "Amenan Pélagie", "21/11/1985", "Abidjan", "CELIBATAIRE", "1", "Secrétaire de direction", "05/09/2012", "CDI", "", "", 250000, "B1"],
    ["207", "TOURE", "Bakary", "09/05/1981", "Odienné", "MARIE(E)", "2", "Surveillant général", "01/09/2014", "CDI", "", "", 230000, "B1"],
    ["208", "KOUAME", "Ahou Odile", "17/08/1990", "Yamoussoukro", "CELIBATAIRE", "0", "Bibliothécaire", "04/09/2017", "CDD", "", "", 180000, "C1"],
    ["209", "N'GUESSAN", "Koffi Hervé", "30/01/1983", "Dimbokro", "MARIE(E)", "2", "Comptable", "03/09/2013", "CDI", "", "", 320000, "B2"],
    ["210", "SORO", "Nanourgo", "12/12/1977", "Ferkessédougou", "MARIE(E)", "5", "Gardien", "10/09/2009", "CDI", "Service de nuit.", "", 90000, "D1"],
    ["211", "BROU", "Adjoua Lydie", "25/04/1992", "Abengourou", "CELIBATAIRE", "0", "Infirmière", "07/09/2019", "CDD", "", "", 200000, "C1"],
    ["212", "OUATTARA", "Salimata", "08/03/1988", "Ferkessédougou", "MARIE(E)", "3", "Caissière", "06/09/2014", "CDD", "", "", 170000, "C1"],
    ["213", "KONAN", "Kouassi Éric", "19/06/1986", "Daoukro", "MARIE(E)", "2", "Chauffeur", "02/09/2016", "CDI", "Conduit le car scolaire.", "", 150000, "C2"],
    ["214", "SANOGO", "Adama", "28/10/1991", "Séguéla", "CELIBATAIRE", "0", "Informaticien", "01/09/2020", "CDD", "", "", 260000, "B2"],
    ["215", "GBAGBO", "Rosine", "02/02/1980", "Gagnoa", "VEUF(VE)", "2", "Agent d'entretien", "11/09/2011", "CDI", "", "", 85000, "D1"]
].map(membreDuPersonnel(LMF, 0, 11))
// The primary school's own staff: a smaller team, none of them the secondary school's.
const PERSONNEL_GSP = [
    ["301", "ASSI", "Marie-Laure", "06/06/1982", "Abidjan", "MARIE(E)", "2", "Directrice", "01/09/2011", "CDI", "Directrice des études du primaire.", "", 380000, "A2"],
    ["302", "KOFFI", "Ange Désiré", "15/01/1987", "Agboville", "MARIE(E)", "1", "Secrétaire", "03/09/2015", "CDI", "", "", 210000, "B1"],
    ["303", "COULIBALY", "Awa", "22/09/1990", "Katiola", "CELIBATAIRE", "0", "Caissière", "05/09/2018", "CDD", "", "", 165000, "C1"],
    ["304", "YEO", "Nanga Paul", "11/11/1979", "Korhogo", "MARIE(E)", "4", "Gardien", "09/09/2010", "CDI", "Service de nuit.", "", 90000, "D1"],
    ["305", "AHOUA", "Clarisse", "30/03/1993", "Dabou", "CELIBATAIRE", "0", "Aide-maternelle", "02/09/2021", "CDD", "", "", 120000, "C2"],
    ["306", "BAMBA", "Mamadou", "04/12/1984", "Touba", "MARIE(E)", "3", "Cuisinier", "06/09/2016", "CDI", "Cantine scolaire.", "", 110000, "C2"]
].map(membreDuPersonnel(GSP, 20, -1))
// A member of an establishment's staff; `decalage` makes his numbers his own, `inactif` the
// position of the one who has left.
function membreDuPersonnel(ets, decalage, inactif) {
    return ([n, nom, prenom, datenaiss, lieunaiss, situation, enfants, fonction, embauche, contrat, info, photo, base, categorie], rang) => {
        const i = rang + decalage
        return {
            "id": "EMP1503-0924-2511-" + n, nom, prenom, datenaiss, lieunaiss, situation, enfants, fonction, embauche, contrat,
            info, "photo": photo ? "{adresse_serveur}/medias/personnel/" + photo : "", "ets": ets.id,
            "matricule": ets.sigle + "-" + nom.replace(/[^A-Z]/g, "").slice(0, 2) + prenom[0].toUpperCase() + pad(4400 + i * 13, 4),
            "tel": "+225 07 " + pad(8 + i * 7, 2) + " " + pad(45 + i, 2) + " " + pad(12 + i * 5, 2) + " " + pad(20 + i, 2),
            "numpiece": "CI00" + pad(4512879 + i * 1031, 7), base, categorie, "etat": rang === inactif ? "INACTIF" : "ACTIF"
        }
    }
}
const MOIS_PAIE = "11/2025"
function salaire(p, i) {
    const sursalaire = Math.round(p.base * 0.2 / 5000) * 5000
    const gratification = i % 3 === 0 ? 10000 : 0
    const brut = p.base + sursalaire + gratification
    const is = Math.round(brut * 0.012), cn = Math.round(brut * 0.008), igr = Math.round(brut * 0.02)
    const cnps = Math.round(brut * 0.063)
    const retenue = is + cn + igr + cnps
    const transport = 10000, cmu = 1000, absence = 0, prime = i % 2 === 0 ? 5000 : 0, pret = i % 4 === 1 ? 15000 : 0
    const net = brut - retenue - cmu - absence - pret + transport + prime
    return { "nbr_part": String(1 + Math.min(4, Number(p.enfants)) * 0.5 + (p.situation === "MARIE(E)" ? 1 : 0)),
             "salaire_de_base": String(p.base), "sursalaire": String(sursalaire), "salaire": "0", "autre_indemnite": "0",
             "gratification": String(gratification), "acoo": "0", "preavis_non_respecte": "0", "categorie": p.categorie,
             "saliare_brut": String(brut), "is": String(is), "cn": String(cn), "igr": String(igr), "cnps": String(cnps),
             "total_retenue": String(retenue), "transport": String(transport), "retenue_cmu": String(cmu),
             "retenue_absence": String(absence), "prime_assidute": String(prime),
             "rembourssement_pret_personel": String(pret), "salaire_net": String(net),
             "idsalaire": "SAL1125-" + pad(i + 1, 3), "idemploye": p.id }
}

// --- Expenses ---

const DEPENSES = []
const MOTIFS_DEPENSE = ["Achat de craies et éponges", "Facture CIE (électricité)", "Facture SODECI (eau)",
                        "Carburant du car scolaire", "Réparation de tables-bancs", "Rames de papier A4",
                        "Encre pour photocopieuse", "Produits d'entretien", "Entretien du groupe électrogène",
                        "Connexion internet (Orange)", "Frais de banque", "Transport des examens",
                        "Achat de ballons (EPS)", "Réparation de la toiture", "Peinture des salles",
                        "Cantine : riz et huile", "Cantine : légumes et poisson", "Fournitures de bureau",
                        "Honoraires du comptable", "Réception de fin de trimestre"]
for (let i = 0; i < 45; ++i) {
    const mois = [9, 10, 11, 12, 1, 2, 3][i % 7]
    const montant = choisir([5000, 7500, 12000, 15000, 25000, 35000, 48000, 60000, 75000, 120000, 150000])
    const accompte = hasard() < 0.3 ? montant / choisir([2, 4]) : 0
    DEPENSES.push({ "id": "DEP" + pad(mois, 2) + "25-" + pad(i + 1, 3), "date": iso(mois >= 9 ? 2025 : 2026, mois, [1, 8, 15, 22][i % 4]),
                    "motif": MOTIFS_DEPENSE[i % MOTIFS_DEPENSE.length], "facture": hasard() < 0.7 ? "FAC-" + (1100 + i) : "",
                    "cheque": i % 4 === 0 ? "CHQ-" + (345000 + i * 13) : "", montant, accompte })
}

// --- Parents and messages ---

// One parent account per pupil's father (the demo's messaging lists LMF's classes).
const PARENTS = []
for (const e of ELEVES) {
    const nom = e.parents.pere.nom
    let parent = PARENTS.find(p => p.nom === nom && p.ets === e.classe.ets)
    if (!parent) {
        parent = { "id": "PAR-" + pad(PARENTS.length + 1, 3), nom, "type": "Père", "ets": e.classe.ets, "enfants": [] }
        PARENTS.push(parent)
    }
    parent.enfants.push(e)
}
const PARENT_KONE = PARENTS.find(p => p.enfants.includes(KONE))

// --- Stock ---

const ARTICLES = ["Boîte de craies blanches", "Boîte de craies de couleur", "Cahier 100 pages", "Cahier 200 pages",
                  "Rame de papier ministre", "Ramette de papier A4", "Stylo à bille bleu", "Marqueur pour tableau blanc",
                  "Brosse à tableau", "Règle de tableau 1 m", "Registre d'appel", "Classeur à levier", "Agrafeuse",
                  "Boîte d'agrafes 24/6", "Enveloppe kraft A4", "Cartouche d'encre HP 305", "Toner Brother TN-2420",
                  "Ballon de football", "Ballon de handball", "Sifflet", "Trousse de secours", "Savon liquide",
                  "Seau plastique", "Balai", "Ampoule LED 18 W", "Rallonge électrique", "Dictionnaire Larousse",
                  "Globe terrestre", "Table-banc", "Chaise élève"]
const MOUVEMENTS = []
// What leaves stock is taken out of the article's entries still in stock, the oldest first (as
// the demo server takes it): each entry's line shows what is left of it, and leaves the articles
// in stock once empty. So an exit's "4/18" agrees with the lines in stock, which hold the 18.
function sortirDuStock(article, quantite) {
    for (const m of MOUVEMENTS) {
        if (quantite === 0)
            break
        if (m.mouvement !== "ENTREE" || m.article !== article || m.reste === 0)
            continue
        const pris = Math.min(m.reste, quantite)
        m.reste -= pris
        quantite -= pris
    }
}
{
    let n = 0
    const stock = {}
    const date = (k) => iso(k < 40 ? 2025 : 2026, k < 40 ? 9 + Math.floor(k / 10) : 1 + Math.floor((k - 40) / 10), 1 + (k * 7) % 27)
    for (let k = 0; k < 100; ++k) {
        ++n
        const article = ARTICLES[(k * 7) % ARTICLES.length]
        const dispo = stock[article] || 0
        if (k % 10 < 6 || dispo < 3) {
            const q = entre(5, 30)
            stock[article] = dispo + q
            MOUVEMENTS.push({ "id": "STC" + pad(n, 4), n, "date": date(k), "mouvement": "ENTREE", article, "quantite": q,
                              "reste": q,
                              "motif": "", "description": choisir(["Livraison du fournisseur", "Don de l'association des parents", "", "Achat au marché"]) })
        } else if (k % 10 < 9) {
            const q = entre(1, Math.min(6, dispo))
            MOUVEMENTS.push({ "id": "SRT" + pad(n, 4), n, "date": date(k), "mouvement": "SORTIE", article, "quantite": q,
                              "avant": dispo, "motif": choisir(["Cours d'EPS", "Salle des professeurs", "Secrétariat", "Salle 12"]),
                              "description": choisir(["Remis à M. Kouassi", "Remis au surveillant", ""]) })
            sortirDuStock(article, q)
            stock[article] = dispo - q
        } else {
            const q = entre(1, Math.min(3, dispo))
            MOUVEMENTS.push({ "id": "RBT" + pad(n, 4), n, "date": date(k), "mouvement": "REBUT", article, "quantite": q,
                              "avant": dispo, "motif": choisir(["Abîmé par l'humidité", "Cassé", "Périmé"]), "description": "" })
            sortirDuStock(article, q)
            stock[article] = dispo - q
        }
    }
}

// ======================================================================================
// The replies
// ======================================================================================

const fichiers = {}
function ecrire(nom, valeur) {
    fichiers[nom] = JSON.stringify(valeur, null, 1) + "\n"
}
// A list sent in pieces: each piece its own envelope, joined as the server streams them.
function ecrireMorceaux(nom, morceaux) {
    fichiers[nom] = morceaux.map(m => JSON.stringify(m)).join("_0FIN0_") + "\n"
}
function morceaux(liste, taille) {
    const r = []
    for (let i = 0; i < liste.length; i += taille)
        r.push(liste.slice(i, i + taille))
    return r.length > 0 ? r : [[]]
}
// Replies chosen by the value(s) of request fields: one reply a line, the files stay small.
function ecrireSelon(nom, champ, reponses) {
    fichiers[nom + ".selon.json"] = "{\"champ\": " + JSON.stringify(champ) + ", \"reponses\": {\n"
        + Object.entries(reponses).map(([cle, r]) => JSON.stringify(cle) + ": " + JSON.stringify(r)).join(",\n") + "\n}}\n"
}
function envoi(action, message, extra) {
    return Object.assign({ action, message }, extra || {})
}

// --- Session and establishments ---

function ecoleSession(ets) {
    return {
        "id": ets.id, "nom": ets.nom, "sigle": ets.sigle, "lieu": ets.lieu, "adresse": ets.adresse,
        "tel": JSON.stringify(ets.tel), "logo": "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg", "signature": "",
        "slogan": ets.slogan, "bd": JSON.stringify(ets.bd),
        "annescolaire": ets.annee,
        "ascolairemenu": [{ "id": ets.annee.id, "periode": ets.annee.periode, "decoupage": ets.annee.decoupage }]
            .concat(ets.anciennes)
    }
}
const PAGES_SECRETAIRE = [
    { "label": "Direction", "qml": "Direction.qml", "lecture": true, "ecriture": true },
    { "label": "Configuration", "qml": "Configuration.qml", "default": true, "lecture": true, "ecriture": true },
    { "label": "Elève", "qml": "AppEducateur.qml", "lecture": true, "ecriture": true },
    { "label": "Comptabilité", "qml": "AppComptabilite.qml", "lecture": true, "ecriture": true },
    { "label": "Personnel", "qml": "Personnel.qml", "lecture": true, "ecriture": true },
    { "label": "Discussion", "qml": "Ui_Message.qml", "lecture": true, "ecriture": true },
    { "label": "Stock", "qml": "Stocke.qml", "lecture": true, "ecriture": false },
    { "label": "Galérie", "qml": "Galerie.qml", "lecture": true, "ecriture": true }
]
const SECRETAIRE = PERSONNEL.find(p => p.fonction === "Secrétaire de direction")
ecrire("seConnecter.json", envoi("seConnecter", {
    "id": "USR-DEMO-01", "photo": "", "nom": SECRETAIRE.nom + " " + SECRETAIRE.prenom, "fonction": SECRETAIRE.fonction,
    "type_compte": "ADMINISTRATEUR", "ecoles": ETABLISSEMENTS.map(ecoleSession), "pages": PAGES_SECRETAIRE
}))
fichiers["seConnecter.accept.json"] = JSON.stringify({
    "accept": [{ "code_auth": "LMF", "username": "secretaire", "password": "demo" }],
    "refusal": "Code d'authentification, nom utilisateur ou mot de passe incorrect."
}, null, 1) + "\n"
ecrireSelon("seConnecter", "username", {
    "enseignant": envoi("seConnecter", {
        "id": DEMO_ENSEIGNANT.id, "photo": "", "nom": DEMO_ENSEIGNANT.libelle, "fonction": "Professeur de mathématiques",
        "type_compte": "ENSEIGNANT", "ecoles": ETABLISSEMENTS.map(ecoleSession),
        "pages": [{ "label": "Enseignant", "qml": "AppEnseignant.qml", "default": true, "lecture": true, "ecriture": true },
                  { "label": "Discussion", "qml": "Ui_Message.qml", "lecture": true, "ecriture": true }]
    })
})
ecrire("maLstEcole.json", envoi("maLstEcole", ETABLISSEMENTS.map(ecoleSession)))
ecrire("lstEtablissements.json", envoi("lstEtablissements", ETABLISSEMENTS.map((e, i) => ({
    "id": e.id, "idEts": e.id, "nom": e.nom, "check": i === 0 }))))

function ficheEcole(ets) {
    const f = ets.fiche
    return Object.assign({ "id_etablissement": ets.id, "logo": "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg",
                           "slogan": ets.slogan, "nom": ets.nom, "sigle": ets.sigle }, {
        "drenet": f.drenet, "ddnet": f.ddnet, "sous_prefecture": f.sous_prefecture,
        "nbr_classe_autorisee": f.nbr_classe_autorisee, "nbr_classe_enfonction": String(classesDe(ets).length),
        "nbr_classe_fermee": f.nbr_classe_fermee
    }, Object.fromEntries(Object.entries(f).filter(([k]) => !["drenet", "ddnet", "sous_prefecture", "nbr_classe_autorisee",
                                                               "nbr_classe_fermee"].includes(k))))
}
ecrire("getEcole.json", envoi("getEcole", ficheEcole(LMF)))
ecrireSelon("getEcole", "idEtablissement", Object.fromEntries(ETABLISSEMENTS.map(e => [e.id, envoi("getEcole", ficheEcole(e))])))

// --- Configuration: classes, subjects, teachers, fees, accounts ---

function matiEnsg(classe) {
    if (classe.cycle === "PRIMAIRE")
        return JSON.stringify({ "matieres": classe.matieres.map(m => ({ "idMtr": m.matiere.id, "coef": String(m.matiere.coef) })),
                                "enseignants": [{ "idEsg": classe.pp.id, "pp": true }] })
    return JSON.stringify({ "matieres": classe.matieres.map(m => ({
        "nom": m.matiere.nom, "idMtr": m.matiere.id, "idEsg": m.enseignant.id, "coef": String(m.matiere.coef),
        "pp": m.enseignant === classe.pp && m === classe.matieres.find(x => x.enseignant === classe.pp) })),
                            "enseignants": [] })
}
function ligneClasse(c) {
    return { "idClasse": c.id, "niveau": c.niveau, "numero": c.numero, "cycle": c.cycle, "capacite": String(c.capacite),
             "idEtablissement": c.ets.id, "nomEtablissement": c.ets.nom, "matiEnsg": matiEnsg(c) }
}
const NIVEAUX = ["CP1", "CP2", "CE1", "CE2", "CM1", "CM2", "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TLE"]
ecrire("lstClasses.json", envoi("lstClasses", {
    "classes": CLASSES.map(ligneClasse),
    "ets": ETABLISSEMENTS.map(e => ({ "id": e.id, "nom": e.nom, "logo": "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg", "check": false }))
}, { "nivOnly": [{ "niveau": "" }].concat(NIVEAUX.map(n => ({ "niveau": n }))) }))
ecrire("lstNiveauClasses.json", envoi("lstNiveauClasses", CLASSES.filter(c => c.niveau === "6EME").map(ligneClasse)))
ecrireSelon("lstNiveauClasses", "filtre", Object.fromEntries(NIVEAUX.map(n =>
    [n, envoi("lstNiveauClasses", CLASSES.filter(c => c.niveau === n).map(ligneClasse))])))

function toutesLesMatieres(cycle) {
    return envoi("toutesLesMatieres", (MATIERES[cycle] || []).map(m => ({ "idMatiere": m.id, "nom": m.nom, "coef": String(m.coef) })))
}
ecrire("toutesLesMatieres.json", toutesLesMatieres("SECONDAIRE"))
ecrireSelon("toutesLesMatieres", "niveau", Object.fromEntries(CYCLES.map(c => [c, toutesLesMatieres(c)])))

ecrire("lstMatieres.json", envoi("lstMatieres", {
    "matieres": Object.keys(MATIERES).map(cycle => ({
        cycle, "lstmatieres": MATIERES[cycle].map((m, i) => {
            const ets = cycle === "PRIMAIRE" ? GSP : LMF
            return { "idMatiere_": m.id, "matiere": m.nom, "abrt": m.abrt, "coef": String(m.coef), "groupe": m.groupe,
                     "ordre": String(m.ordre), "ecoles": [{ "idEts": ets.id, "nom": ets.nom, "check": true }],
                     "index": i + 1, cycle }
        })
    }))
}, { "cycles": CYCLES.map(c => ({ "niveau": c })) }))

function ligneLstEnseignant(e) {
    return { "idEnseignant": e.id, "nom": e.nom, "prenoms": e.prenoms, "matricule": e.matricule, "statut": e.statut,
             "etat": e.etat, "maternelle": false, "primaire": e.cycle === "PRIMAIRE", "secondaire": e.cycle === "SECONDAIRE",
             "superieur": false, "pp": false, "check": false, "libelle": e.libelle }
}
// Teachers of the session's establishment (the frame asks with its id).
ecrire("lstEnseignants.json", { "action": "lstEnseignants", "listESG": enseignantsDe(LMF).map(ligneLstEnseignant) })
ecrireSelon("lstEnseignants", "idEtablissement", Object.fromEntries(ETABLISSEMENTS.map(ets =>
    [ets.id, { "action": "lstEnseignants", "listESG": enseignantsDe(ets).map(ligneLstEnseignant) }])))

function classeMatieres(e) {
    return e.classes.map(c => c.nom + " : " + (c.cycle === "PRIMAIRE" ? "Toutes les matières" : matieresDe(e, c).map(m => m.nom).join(", "))).join("<br>")
}
function ligneEnseignant(e) {
    const cm = classeMatieres(e)
    return { "idEnseignant": e.id, "nom": e.nom, "prenoms": e.prenoms, "matricule": e.matricule, "etat": e.etat,
             "classe_matieres": cm,
             "colonnes": colonnes([[e.libelle, "left"], [e.matricule, "center"], [e.etat, "center"], [cm, "left"]], true) }
}
ecrire("appEducateurEnseignants.json", envoi("appEducateurEnseignants", enseignantsDe(LMF).map(ligneEnseignant)))
{
    const r = {}
    for (const ets of ETABLISSEMENTS)
        r["|" + ets.id] = envoi("appEducateurEnseignants", enseignantsDe(ets).map(ligneEnseignant))
    for (const c of CLASSES)
        r[c.id + "|" + c.ets.id] = envoi("appEducateurEnseignants",
            [...new Set(c.matieres.map(m => m.enseignant))].map(ligneEnseignant))
    ecrireSelon("appEducateurEnseignants", ["idClasse", "idEtablissement"], r)
}

function ficheEnseignant(e, i) {
    return { "idEnseignant": e.id, "photo": e === DEMO_ENSEIGNANT ? "{adresse_serveur}/medias/enseignants/esg_photo.png" : "",
             "matricule": e.matricule, "nom": e.nom, "prenoms": e.prenoms, "date_naiss": iso(1970 + (i * 3) % 20, 1 + i % 12, 11 + i),
             "lieu_naiss": ["Bouaké", "Abidjan", "Daloa", "Korhogo", "Man", "Yamoussoukro"][i % 6], "nationalite": "Ivoirienne",
             "piece": "CI00" + pad(4512037 + i * 977, 7), "tel": e.tel,
             "dernier_diplome": e.cycle === "PRIMAIRE" ? "BEPC" : ["Licence", "Maîtrise", "Master"][i % 3],
             "diplome_pedagogique": e.cycle === "PRIMAIRE" ? "CAP" : "CAP/CEG", "num_autorisation": "AE-2019-" + pad(401 + i, 4),
             "ecoles_enseignes": e.ets.nom, "statut": e.statut, "type_contrat": e.statut === "PERMANENT" ? "CDI" : "CDD",
             "date_embauche": iso(2010 + i % 10, 9, 16), "date_depart": "", "etat": e.etat, "info_supp": "",
             "maternelle": false, "primaire": e.cycle === "PRIMAIRE", "secondaire": e.cycle === "SECONDAIRE", "superieur": false,
             "ecoles": [{ "idEts": e.ets.id, "nom": e.ets.nom }],
             "documents": e === DEMO_ENSEIGNANT ? [{ "filename": "{adresse_serveur}/medias/enseignants/diplome.txt", "supprimer": false }] : [] }
}
ecrire("getEnseignant.json", envoi("getEnseignant", ficheEnseignant(DEMO_ENSEIGNANT, 0)))
ecrireSelon("getEnseignant", "idEnseignant", Object.fromEntries(ENSEIGNANTS.map((e, i) => [e.id, envoi("getEnseignant", ficheEnseignant(e, i))])))

function grilleTarifs() {
    return NIVEAUX_TARIFES.map(n => {
        const t = tarif(n)
        return Object.assign({ "niveau": n }, Object.fromEntries(Object.entries(t).map(([k, v]) => [k, v.map(p => ({ "prix": String(p) }))])))
    })
}
ecrireMorceaux("fraisPaiement.json", morceaux(grilleTarifs(), 5).map(m => envoi("fraisPaiement", m)))
ecrireMorceaux("initFrais.json", morceaux(grilleTarifs(), 5).map(m => envoi("initFrais", m)))

// --- Educator area ---

function listeClasses(ets, action, avecNiveau) {
    return envoi(action, [{ "id": "", "classe": "", "cycle": "", ...(avecNiveau ? { "niveau": "" } : {}) }].concat(
        classesDe(ets).map(c => ({ "id": c.id, "classe": c.nom, "cycle": c.cycle, ...(avecNiveau ? { "niveau": c.niveau } : {}) }))))
}
ecrire("appEducateurClasses.json", listeClasses(LMF, "appEducateurClasses", false))
ecrireSelon("appEducateurClasses", "idEtablissement", Object.fromEntries(ETABLISSEMENTS.map(e => [e.id, listeClasses(e, "appEducateurClasses", false)])))
ecrire("appComptabiliteClasses.json", listeClasses(LMF, "appComptabiliteClasses", true))
ecrireSelon("appComptabiliteClasses", "idEtablissement", Object.fromEntries(ETABLISSEMENTS.map(e => [e.id, listeClasses(e, "appComptabiliteClasses", true)])))

// The pupil list of a class, in two pieces, with the counts by sex of each piece.
function listeEleves(classe) {
    return morceaux(classe.eleves, Math.ceil(classe.eleves.length / 2)).map(piece => envoi("appEducateurEleves", piece.map(e => ({
        "ideleve": e.id,
        "colonnes": colonnes([[e.matricule, "center"], [e.nomComplet, "left"], [e.sexe, "center"], [e.statut, "center"],
                              [classe.nom, "center"], [e.aContacter, "left"]]),
        "matricule": e.matricule, "nom": e.nom, "prenom": e.prenom, "sexe": e.sexe, "statut": e.statut, "classe": classe.nom,
        "a_contacter": e.aContacter
    })), { "garssons": piece.filter(e => e.sexe === "MASCULIN").length, "filles": piece.filter(e => e.sexe === "FEMININ").length }))
}
// The list's request names the class in a JSON text: its id, its name and the filter.
function paramsEleves(classe) {
    return JSON.stringify({ "idclasse": classe.id, "classe": classe.nom, "filtre": {} })
}
ecrireMorceaux("appEducateurEleves.json", listeEleves(CLASSES[0]))
{
    // A list in pieces cannot sit in a variant file: the server streams the pieces of the
    // route's own file only. The variant gives the whole roster in one piece.
    const r = {}
    for (const c of CLASSES) {
        const pieces = listeEleves(c)
        r[paramsEleves(c)] = envoi("appEducateurEleves", pieces.flatMap(p => p.message),
            { "garssons": c.eleves.filter(e => e.sexe === "MASCULIN").length, "filles": c.eleves.filter(e => e.sexe === "FEMININ").length })
    }
    ecrireSelon("appEducateurEleves", "params", r)
}

function photoEleve(e) {
    return e.photo ? "{adresse_serveur}/medias/eleves/" + e.photo : ""
}
function ficheEleve(e) {
    const kone = e === KONE
    return {
        "id_eleves": e.id, "photo": photoEleve(e), "matricule": e.matricule,
        "nom": e.nom, "prenom": e.prenom, "sexe": e.sexe, "datenaiss": e.datenaiss,
        "lieunaiss": kone ? "ABIDJAN" : e.parents.pere.domicile.split(" ")[0],
        "docnaiss": kone ? "N° 0452 DU 14/02/2013" : "", "sprefecture": kone ? "COCODY" : "",
        "delivre_le": kone ? "14/02/2013" : "", "delivre_a": kone ? "COCODY" : "",
        "fichiers": kone ? [{ "filename": "{adresse_serveur}/medias/eleves/kone_aya_extrait_naissance.txt", "supprimer": false },
                            { "filename": "{adresse_serveur}/medias/eleves/kone_aya_certificat_scolarite.txt", "supprimer": false }] : [],
        "parents": e.parents, "personne_a_contatcer": e.aContacter, "redoublant": e.redoublant, "statut": e.statut,
        "classe": e.classe.nom, "handicap": "", "engagement": "OUI"
    }
}
ecrire("appEducateurEleve.json", envoi("appEducateurEleve", ficheEleve(KONE)))
ecrireSelon("appEducateurEleve", "id_eleve", Object.fromEntries(ELEVES.map(e => [e.id, envoi("appEducateurEleve", ficheEleve(e))])))

// Absences of a class over the whole year, one row per pupil who missed lessons.
function absencesClasse(classe) {
    const annee = classe.ets.annee
    return envoi("appEducateurAbsences", classe.eleves.filter(e => e.absences.length > 0).map(e => ({
        "colonnes": colonnes([[e.matricule, "center"], [e.nomComplet, "left"], [classe.nom, "center"],
                              [dateFr(annee.debut) + " - " + dateFr(annee.fin), "center"], [e.absences.length, "center"],
                              [heuresAbsence(e, annee.debut, annee.fin), "center"]])
    })))
}
ecrire("appEducateurAbsences.json", absencesClasse(CLASSES[0]))
ecrireSelon("appEducateurAbsences", "idClasse", Object.fromEntries(CLASSES.map(c => [c.id, absencesClasse(c)])))

function absencesEleve(e) {
    const heures = e.absences.reduce((s, a) => s + a.duree, 0)
    return envoi("dossierEleveAbsences", e.absences.map(a => ({
        "colonnes": colonnes([[dateFr(a.date), "center"], [a.motif, "left"], [a.heure + " - " + finHeure(a.heure, a.duree), "center"],
                              [a.justifiee ? "OUI" : "NON", "center"], [a.document, "center"], [a.observation, "center"]]),
        "idabsence": a.id, "heure_de_cours": a.heure, "duree_de_cours": String(a.duree),
        "document": a.document ? [{ "filename": "{adresse_serveur}/medias/messagerie/" + a.document, "supprimer": false }] : []
    })), { "total": { "nbre": String(e.absences.length), "taux": heures + " h" } })
}
ecrire("dossierEleveAbsences.json", absencesEleve(KONE))
ecrireSelon("dossierEleveAbsences", "idEleve", Object.fromEntries(ELEVES.map(e => [e.id, absencesEleve(e)])))

// The payments of a pupil's file, in two pieces; the last carries the totals.
function paiementsEleve(e) {
    const lignes = e.paiements.slice().sort((a, b) => a.date.localeCompare(b.date)).map(p => ({
        "colonnes": colonnes([[dateFr(p.date), "center"], [libellePaiement(p), "left"], [groupe(p.montant), "center"]])
    }))
    const [ins, sco] = [ZONES[0], ZONES[1]]
    const totaux = [{ "inscription": groupe(verse(e, ins)), "reste": groupe((du(e, ins) || 0) - verse(e, ins)) },
                    { "scolarite": groupe(verse(e, sco)), "reste": groupe((du(e, sco) || 0) - verse(e, sco)) }]
    const pieces = morceaux(lignes, Math.max(1, Math.ceil(lignes.length / 2)))
    return pieces.map((m, i) => envoi("appEducateurPaieEleve", m, i === pieces.length - 1 ? { totaux } : {}))
}
ecrireMorceaux("appEducateurPaieEleve.json", paiementsEleve(KONE))
ecrireSelon("appEducateurPaieEleve", "id_eleve", Object.fromEntries(ELEVES.map(e => {
    const pieces = paiementsEleve(e)
    return [e.id, envoi("appEducateurPaieEleve", pieces.flatMap(p => p.message), { "totaux": pieces[pieces.length - 1].totaux })]
})))

// Marks of one pupil for one period, subject by subject.
// A mark of a class sheet, with what the teacher's mark form edits; only a scanned copy adds
// "fcopies".
function noteEnvoyee(n, matiere, periode, avecCopie) {
    const r = { "date": dateFr(n.date), "libelle": n.libelle, "abvt": n.abvt, "note": deux(n.note), "noteSur": String(n.sur),
                "coef": String(n.coef), "nom_matiere": matiere.nom, "idmatiere": matiere.id, "idnotes": n.id, periode }
    if (avecCopie)
        r.fcopies = [{ "filename": "{adresse_serveur}/medias/copies/copie-ELV-001.png", "supprimer": false }]
    return r
}
// A mark of the pupil's file: what its rows show.
function noteDossier(n) {
    return { "abvt": n.abvt, "note": deux(n.note), "noteSur": String(n.sur), "coef": String(n.coef), "date": dateFr(n.date) }
}
function notesEleve(e, periode) {
    return envoi("notesEleve", e.classe.matieres.map(({ matiere }) => ({
        "matiere": matiere.nom.toUpperCase(), "coefmatiere": String(matiere.coef),
        "notes": [{ "decoupage": periode, "notation": (e.notes[matiere.id + "|" + periode] || []).map(noteDossier) }]
    })))
}
// A period without marks yet answers an empty list.
ecrire("notesEleve.json", envoi("notesEleve", []))
{
    const r = {}
    for (const e of ELEVES)
        for (const periode of periodesNotees(e.classe).map(p => p.libelle))
            r[e.id + "|" + periode] = notesEleve(e, periode)
    ecrireSelon("notesEleve", ["idEleve", "periode"], r)
}
function periodesEvaluation(classe) {
    return envoi("pediodesScolaire", ["PERIODE D'EVALUATION"].concat(libellesPeriodes(classe)))
}
ecrire("pediodesScolaire.json", periodesEvaluation(CLASSES[0]))
// The pupil file names the class by its name.
ecrireSelon("pediodesScolaire", "idClasse", Object.fromEntries(CLASSES.flatMap(c => [[c.nom, periodesEvaluation(c)], [c.id, periodesEvaluation(c)]])))

// The class marks sheet (educator and teacher): one subject (secondary) or every subject
// (primary) for one period.
function feuilleNotes(classe, periode, matiereId) {
    const matieres = classe.cycle === "PRIMAIRE" ? classe.matieres.map(m => m.matiere) : [toutesMatieres[matiereId]]
    const eleves = classe.eleves.map((e, i) => {
        const blocs = matieres.map(m => ({
            "decoupage": classe.cycle === "PRIMAIRE" ? m.nom : periode,
            "notation": (e.notes[m.id + "|" + periode] || []).map(n => noteEnvoyee(n, m, periode, e === KONE && m.id === matiereId && n.libelle === "DEVOIR"))
        }))
        let s = 0, c = 0
        for (const m of matieres) {
            const moy = moyenneMatiere(e, m, periode)
            if (!Number.isNaN(moy)) {
                s += moy * m.coef
                c += m.coef
            }
        }
        return { "idEleve": e.id, "nom": e.nomComplet, "idclasse": classe.id, "cycle": classe.cycle, "bulletin": false,
                 "moyenne": c > 0 ? deux(s / c) : "", "notes": blocs }
    })
    const moyennes = eleves.filter(e => e.moyenne !== "").map(e => Number(e.moyenne))
    return envoi("notesEleves", undefined, {
        "moyenne_genele": moyennes.length ? deux(moyennes.reduce((a, b) => a + b, 0) / moyennes.length) : "",
        eleves, "evaluations": EVALUATIONS.map(x => x[0])
    })
}
function sansMessage(o) {
    delete o.message
    return o
}
ecrire("notesEleves.json", sansMessage(feuilleNotes(CLASSES[0], "1er TRIMESTRE", "MTR1009-0825-2531-104")))
{
    const r = {}
    for (const c of CLASSES)
        for (const periode of periodesNotees(c).map(p => p.libelle)) {
            if (c.cycle === "PRIMAIRE")
                r[c.id + "|" + periode + "|"] = sansMessage(feuilleNotes(c, periode, ""))
            else
                for (const { matiere } of c.matieres)
                    r[c.id + "|" + periode + "|" + matiere.id] = sansMessage(feuilleNotes(c, periode, matiere.id))
        }
    ecrireSelon("notesEleves", ["idClasse", "periode", "matiere"], r)
}

// The subjects a sheet can show: the educator asks for a class's (as "ESG-ADMIN"), a teacher
// for his own, in a class or in all of them.
function matieresEnvoyees(matieres) {
    return envoi("appEnseignantMatieres", matieres.map(m => ({ "id": m.id, "matiere": m.nom })))
}
ecrire("appEnseignantMatieres.json", matieresEnvoyees(CLASSES[0].matieres.map(m => m.matiere)))
{
    const r = {}
    for (const c of CLASSES) {
        r["ESG-ADMIN|" + c.id] = matieresEnvoyees(c.matieres.map(m => m.matiere))
        for (const e of ENSEIGNANTS)
            if (e.classes.includes(c))
                r[e.id + "|" + c.id] = matieresEnvoyees(matieresDe(e, c))
    }
    for (const e of ENSEIGNANTS)
        r[e.id + "|"] = matieresEnvoyees([...new Set(e.classes.flatMap(c => matieresDe(e, c)))])
    ecrireSelon("appEnseignantMatieres", ["idUser", "idClasse"], r)
}

// --- Timetables ---

const JOURS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"]
const CRENEAUX = ["07:30-09:30", "09:45-11:45", "14:00-16:00"]
const SALLES = { "6EME A": "Salle 12", "5EME B": "Salle 8", "4EME C": "Salle 4", "3EME A": "Salle 14", "2NDE C": "Salle 2" }
const EDT = {} // class id → day → slot → subject row
const occupe = {} // teacher id → "day|slot"
for (const c of CLASSES) {
    EDT[c.id] = {}
    for (const j of JOURS.slice(0, 5))
        EDT[c.id][j] = {}
    // Weekly sessions: two for coefficients of 2 or more, one otherwise.
    const seances = c.matieres.flatMap(m => (m.matiere.coef >= 2 ? [m, m] : [m]))
    let k = 0
    for (const m of seances) {
        for (let essai = 0; essai < 15; ++essai, ++k) {
            const jour = JOURS[k % 5], creneau = CRENEAUX[Math.floor(k / 5) % 3]
            const cle = jour + "|" + creneau
            if (EDT[c.id][jour][creneau] || (occupe[m.enseignant.id] || []).includes(cle))
                continue
            EDT[c.id][jour][creneau] = m
            ;(occupe[m.enseignant.id] = occupe[m.enseignant.id] || []).push(cle)
            ++k
            break
        }
    }
}
function salle(c) {
    return SALLES[c.nom] || "Classe " + c.nom
}
function ligneEDT(c, m, creneau, avecClasse) {
    return { "heure": creneau, "matiere": m.matiere.nom + (avecClasse ? " (" + c.nom + ")" : ""), "salle": salle(c),
             "idmatiere": m.matiere.id, "enseignants": JSON.stringify([{ "idEnseignant": m.enseignant.id, "nom": m.enseignant.libelle }]) }
}
function edtClasse(c) {
    const semaine = {}
    for (const jour of JOURS) {
        const jourEdt = EDT[c.id][jour] || {}
        const lignes = []
        for (const creneau of CRENEAUX) {
            if (jourEdt[creneau])
                lignes.push(ligneEDT(c, jourEdt[creneau], creneau, false))
            if (creneau === CRENEAUX[0] && lignes.length > 0)
                lignes.push({ "heure": "09:30-09:45", "matiere": "- RECREATION -", "salle": "", "idmatiere": "PAUSE", "enseignants": "[]" })
        }
        semaine[jour] = lignes
    }
    return envoi("appEducateurEDT", semaine)
}
function edtEnseignant(e) {
    const semaine = {}
    for (const jour of JOURS) {
        semaine[jour] = []
        for (const creneau of CRENEAUX)
            for (const c of e.classes) {
                const m = (EDT[c.id][jour] || {})[creneau]
                if (m && m.enseignant === e)
                    semaine[jour].push(ligneEDT(c, m, creneau, true))
            }
    }
    return envoi("appEducateurEDT", semaine)
}
ecrire("appEducateurEDT.json", envoi("appEducateurEDT", {}))
ecrireSelon("appEducateurEDT", "params", Object.fromEntries(CLASSES.map(c => [c.id, edtClasse(c)])))
ecrire("appEducateurEDT2.json", edtEnseignant(DEMO_ENSEIGNANT))
ecrireSelon("appEducateurEDT2", "params", Object.fromEntries(ENSEIGNANTS.map(e => [e.id, edtEnseignant(e)])))
ecrire("appEducateurOPTs.json", envoi("appEducateurOPTs", { "salles": [...new Set(CLASSES.map(salle))].concat(["Laboratoire"]),
                                                            "horaires": CRENEAUX }))
function matieresEDT(c) {
    return envoi("appEducateurMatieres", [{ "idMatiere": "", "matiere": "-- Choisir --", "enseignants": "[]" }].concat(
        c.matieres.map(m => ({ "idMatiere": m.matiere.id, "matiere": m.matiere.nom,
                               "enseignants": JSON.stringify([{ "idEnseignant": m.enseignant.id, "nom": m.enseignant.libelle }]) }))))
}
ecrire("appEducateurMatieres.json", matieresEDT(CLASSES[0]))
ecrireSelon("appEducateurMatieres", "idClasse", Object.fromEntries(CLASSES.map(c => [c.id, matieresEDT(c)])))

// --- Teacher area ---

function classesEnseignant(e) {
    return envoi("appEnseignantClasses", e.classes.map(c => ({ "id": c.id, "classe": c.nom, "cycle": c.cycle, "pp": c.pp === e })))
}
ecrire("appEnseignantClasses.json", classesEnseignant(DEMO_ENSEIGNANT))
ecrireSelon("appEnseignantClasses", "idUser", Object.fromEntries(ENSEIGNANTS.map(e => [e.id, classesEnseignant(e)])))

// The roll call: the class's roster, and the subjects the demo teacher gives there.
function listeAppel(c) {
    const siennes = matieresDe(DEMO_ENSEIGNANT, c)
    return { "action": "maliste_de_classe",
             "eleves": c.eleves.map(e => ({ "idEleve": e.id, "nom": e.nomComplet, "sexe": e.sexe === "FEMININ" ? "F" : "M", "presence": false })),
             "matieres": (siennes.length ? siennes : c.matieres.map(m => m.matiere)).map(m => ({ "id": m.id, "matiere": m.nom })) }
}
ecrire("maliste_de_classe.json", listeAppel(CLASSES[0]))
ecrireSelon("maliste_de_classe", "idClasse", Object.fromEntries(CLASSES.map(c => [c.id, listeAppel(c)])))

// The homework form offers these two tasks only: a homework shown with another could not be
// edited without choosing again.
const TACHES = [["EXERCICE", "Exercices 3 à 7 page 42."], ["DEVOIR", "Apprendre la leçon sur les fractions."],
                ["DEVOIR", "Devoir de maison à rendre lundi."], ["EXERCICE", "Préparer l'exposé en groupe."]]
{
    const taf = []
    let k = 0
    for (const c of DEMO_ENSEIGNANT.classes)
        for (const m of matieresDe(DEMO_ENSEIGNANT, c))
            for (let i = 0; i < 5; ++i) {
                ++k
                const [tache, description] = TACHES[(k + i) % TACHES.length]
                const date = iso(2025, 10 + (k % 3), 1 + (k * 3) % 27)
                taf.push({ "idtaf": "TAF-" + pad(k, 3), date, "nomclasse": c.nom, "matiere": m.nom, tache, description,
                           "colonnes": colonnes([[dateFr(date), "center"], [c.nom, "left"], [m.nom, "left"], [tache + " : " + description, "left"]], true) })
            }
    taf.sort((a, b) => a.date.localeCompare(b.date))
    ecrireMorceaux("appEnseignantsTaf.json", morceaux(taf, 10).map(m => envoi("appEnseignantsTaf", m)))
}

// --- Report cards ---

function appreciation(moy) {
    return moy >= 16 ? "Très bien" : moy >= 14 ? "Bien" : moy >= 12 ? "Assez bien" : moy >= 10 ? "Passable" : "Insuffisant"
}
function rangTexte(r) {
    return r === 1 ? "1er" : r + "e"
}
// Ranks of values (higher first; equal values share a rank).
function rangs(valeurs) {
    return valeurs.map(v => Number.isNaN(v) ? "" : String(1 + valeurs.filter(w => !Number.isNaN(w) && w > v).length))
}
const CONDUITE = 16
// The picture of a stored card's barcode: the demo server draws it from the card's id.
function codeBarre(idBull) {
    return "{adresse_serveur}/medias/codebarres/" + idBull + ".png"
}
function cartes(classe, periode, indexPeriode) {
    // The period whose marks the server refuses (enrNote below): its cards are locked.
    const verrouillee = classe === CLASSES[4] && indexPeriode === 0
    const debutFin = classe.cycle === "PRIMAIRE"
        ? (() => { const m = MOIS.indexOf(periode) + 1, a = m >= 9 ? 2025 : 2026; return [iso(a, m, 1), iso(a, m, 31)] })()
        : [classe.ets.annee.decoupage[indexPeriode].debut, classe.ets.annee.decoupage[indexPeriode].fin]
    const moyennes = {} // subject id → averages of the pupils, roster order
    for (const { matiere } of classe.matieres)
        moyennes[matiere.id] = classe.eleves.map(e => Number(deux(moyenneMatiere(e, matiere, periode))))
    const rangsMatiere = Object.fromEntries(Object.entries(moyennes).map(([id, v]) => [id, rangs(v)]))
    const fiches = classe.eleves.map((e, i) => {
        const disciplines = []
        let total = 0, coefs = 0
        const ligne = (m) => {
            const moy = moyennes[m.matiere.id][i]
            const moyCoef = Number(deux(moy * m.matiere.coef))
            return { "idmatiere": m.matiere.id, "matiere_": m.matiere.nom.toUpperCase(), "moy": deux(moy), "coef": String(m.matiere.coef),
                     "moy_coef": deux(moyCoef), "rang_": rangsMatiere[m.matiere.id][i], "appreciation": "", "idconduite": "",
                     "enseignant": m.enseignant.civilite + " " + m.enseignant.libelle, "_moyCoef": moyCoef }
        }
        if (classe.cycle === "PRIMAIRE") {
            for (const m of classe.matieres) {
                const l = ligne(m)
                total += l._moyCoef
                coefs += m.matiere.coef
                disciplines.push(l)
            }
        } else {
            for (const groupeNom of ["LETTRES", "SCIENCES", "AUTRES"]) {
                const lignes = classe.matieres.filter(m => m.matiere.groupe === groupeNom).map(ligne)
                const gCoef = lignes.reduce((s, l) => s + Number(l.coef), 0)
                const gMoyCoef = lignes.reduce((s, l) => s + l._moyCoef, 0)
                disciplines.push({ "idmatiere": "", "matiere_": groupeNom, "moy": deux(gMoyCoef / gCoef), "coef": String(gCoef),
                                   "moy_coef": deux(gMoyCoef), "rang_": "", "appreciation": "", "idconduite": "", "enseignant": "" })
                disciplines.push(...lignes)
                total += gMoyCoef
                coefs += gCoef
            }
        }
        const conduite = CONDUITE - (e.absences.filter(a => !a.justifiee).length)
        disciplines.push({ "idmatiere": "", "matiere_": "CONDUITE", "moy": deux(conduite), "coef": "1", "moy_coef": deux(conduite),
                           "rang_": "", "appreciation": "", "idconduite": "CND-" + e.id.slice(3, 5) + pad(indexPeriode + 1, 2),
                           "enseignant": "Vie scolaire" })
        total += conduite
        coefs += 1
        for (const d of disciplines)
            delete d._moyCoef
        return { e, disciplines, total, "moyenne": total / coefs }
    })
    const moyGen = fiches.map(f => Number(deux(f.moyenne)))
    const rangGen = rangs(moyGen)
    const moyClasse = moyGen.reduce((a, b) => a + b, 0) / moyGen.length
    return envoi("appEnseignantBulletins", fiches.map((f, i) => ({
        "ideleve": f.e.id, "nom": f.e.nom, "prenom": f.e.prenom, "matricule": f.e.matricule, "photo": photoEleve(f.e),
        "datenaiss": f.e.datenaiss, "redoublant": f.e.redoublant ? "OUI" : "NON", "effectif": String(classe.eleves.length),
        "verrou": String(verrouillee), "idBull": "BUL-" + f.e.id.slice(3, 5) + "-" + pad(indexPeriode + 1, 2),
        "codebarre": codeBarre("BUL-" + f.e.id.slice(3, 5) + "-" + pad(indexPeriode + 1, 2)), "from_table_bulletins": true,
        "disciplines": f.disciplines,
        "total": deux(f.total), "moyenne": deux(f.moyenne), "rang": rangTexte(Number(rangGen[i])),
        "absence": String(heuresAbsence(f.e, debutFin[0], debutFin[1])),
        "moyenne_de_classe": deux(moyClasse), "moyenne_forte_classe": deux(Math.max(...moyGen)),
        "moyenne_faible_classe": deux(Math.min(...moyGen)),
        "appreciation_proviseur": "<p>" + (f.moyenne >= 12 ? "Bon travail, continuez ainsi." : "Des efforts sont attendus.") + "</p>",
        "appreciation_conseil": "<p>" + appreciation(f.moyenne) + ".</p>", "appreciation_directeur": "",
        "tableaudhonneur": f.moyenne >= 14 ? "TABLEAU D'HONNEUR" : "", "sanction": "", "rappel": "", "moyenne_annulle": ""
    })), { "cloture_des_notes": { "cloture": String(verrouillee), "date": verrouillee ? dateFr(debutFin[1]) : "",
                                  "idcloture": "CLO-" + classe.id.slice(-3) + "-" + (indexPeriode + 1) } })
}
ecrire("appEnseignantBulletins.json", cartes(CLASSES[0], "1er TRIMESTRE", 0))
{
    const r = {}
    for (const c of CLASSES)
        for (const p of periodesNotees(c))
            r[c.id + "|" + p.libelle] = cartes(c, p.libelle, c.cycle === "PRIMAIRE" ? MOIS.indexOf(p.libelle) : libellesPeriodes(c).indexOf(p.libelle))
    ecrireSelon("appEnseignantBulletins", ["idClasse", "periode"], r)
}
function periodesBulletin(c) {
    return envoi("periodeBulletin", [""].concat(c.cycle === "PRIMAIRE" ? ["SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE", "JANVIER",
                                                                          "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN"] : libellesPeriodes(c)))
}
ecrire("periodeBulletin.json", periodesBulletin(CLASSES[0]))
ecrireSelon("periodeBulletin", "idClasse", Object.fromEntries(CLASSES.map(c => [c.id, periodesBulletin(c)])))
// The year's average: the periods marked so far, in roster order.
function moyennesAnnuelles(c) {
    const periodes = periodesNotees(c).map(p => p.libelle)
    return envoi("moyAnnuelleBulletin", c.eleves.map(e => {
        let s = 0, n = 0
        for (const p of periodes)
            for (const { matiere } of c.matieres) {
                const m = moyenneMatiere(e, matiere, p)
                if (!Number.isNaN(m)) {
                    s += m * matiere.coef
                    n += matiere.coef
                }
            }
        return n > 0 ? deux(s / n) : ""
    }))
}
ecrire("moyAnnuelleBulletin.json", moyennesAnnuelles(CLASSES[0]))
ecrireSelon("moyAnnuelleBulletin", "idClasse", Object.fromEntries(CLASSES.map(c => [c.id, moyennesAnnuelles(c)])))
ecrire("enrBulletin.json", envoi("enrBulletin", "Bulletin(s) enregistré(s) avec succès.", {
    "idBull": CLASSES[0].eleves.map((e, i) => "BUL-NEW-" + pad(i + 1, 3) + "--x-x--" + codeBarre("BUL-NEW-" + pad(i + 1, 3))) }))

// --- Accounting ---

function recap(e) {
    const r = {}
    for (const zone of ZONES) {
        const montant = du(e, zone)
        r[zone[0]] = { "paiements": e.paiements.filter(p => p.zone === zone).map(p => ({ "id": p.id, "montant": String(p.montant), "date": dateFr(p.date) })),
                       "reste": montant ? montant - verse(e, zone) : 0 }
    }
    return r
}
// The fee list's cell: what is paid and what remains of every fee the pupil owes.
function lignesRecap(e) {
    return ZONES.filter(z => du(e, z)).map(z => [z[2], groupe(verse(e, z)), du(e, z) - verse(e, z)])
}
function ligneFrais(e) {
    const l = lignesRecap(e)
    return {
        "ideleve": e.id,
        "colonnes": colonnes([["<b>" + e.nomComplet + "</b><br><small>" + e.matricule + "</small>", "left"], [e.classe.nom, "center"],
                              [l.map(([n, v, r]) => "<b>" + n + "</b> : versé " + v + " / reste <font color=\"" + (r > 0 ? "darkred" : "darkgreen") + "\">" + groupe(r) + "</font>").join("<br>"), "left"]]),
        "classe": e.classe.nom, "nom": e.nom, "prenom": e.prenom, "matricule": e.matricule,
        "recap paiement": l.map(([n, v, r]) => "<div style=\"margin-bottom:5px;\"><span style=\"font-weight:600;\">" + n
                                + "</span> : versé " + v + " / reste <span style=\"color:" + (r > 0 ? "darkred" : "darkgreen") + ";\">" + groupe(r) + "</span></div>").join("")
    }
}
function listeFrais(ets) {
    const eleves = ELEVES.filter(e => e.classe.ets === ets)
    return morceaux(eleves, 25).map(m => envoi("appComptabiliteEleves", m.map(ligneFrais), { "nbr_inscrits": String(eleves.length), "indexOfEleve": -1 }))
}
ecrireMorceaux("appComptabiliteEleves.json", listeFrais(LMF))
ecrireSelon("appComptabiliteEleves", ["params", "idEtablissement"], Object.fromEntries(ETABLISSEMENTS.map(ets => {
    const pieces = listeFrais(ets)
    return ["|" + ets.id, envoi("appComptabiliteEleves", pieces.flatMap(p => p.message), { "nbr_inscrits": pieces[0].nbr_inscrits, "indexOfEleve": -1 })]
})))
function dossierFrais(e) {
    return envoi("appComptabiliteEleve", {
        "ideleve": e.id, "matricule": e.matricule, "nom": e.nom, "prenom": e.prenom, "sexe": e.sexe, "tel": e.parents.pere.tel,
        "statut": e.statut, "classe": e.classe.nom, "redouble": e.redoublant, "recap_paiement": recap(e), "reductions": {}
    })
}
ecrire("appComptabiliteEleve.json", dossierFrais(KONE))
// The drawer loads a pupil by his id (a row of the list) or by his matricule (typed).
ecrireSelon("appComptabiliteEleve", ["idEleve", "matricule"], Object.fromEntries(ELEVES.flatMap(e =>
    [[e.id + "|", dossierFrais(e)], ["|" + e.matricule, dossierFrais(e)]])))
ecrire("appComptabiliteRPaiementEleve.json", envoi("appComptabiliteRPaiementEleve", recap(KONE), { "reductions": {} }))
ecrireSelon("appComptabiliteRPaiementEleve", "idEleve", Object.fromEntries(ELEVES.map(e =>
    [e.id, envoi("appComptabiliteRPaiementEleve", recap(e), { "reductions": {} })])))

// Expenses: the balance is what the establishment collected less what it spent.
{
    const encaisse = ELEVES.filter(e => e.classe.ets === LMF).reduce((s, e) => s + e.paiements.reduce((t, p) => t + p.montant, 0), 0)
    const total = DEPENSES.reduce((s, d) => s + d.montant, 0)
    const lignes = DEPENSES.map(d => ({
        "colonnes": colonnes([[dateFr(d.date), "center"], [d.motif, "left"], [d.facture, "center"], [d.cheque, "center"],
                              [groupe(d.accompte), "right"], [groupe(d.montant), "right"]]),
        "iddepense": d.id, "date": dateFr(d.date), "motif": d.motif, "num_facture": d.facture, "num_cheque": d.cheque,
        "accompte": groupe(d.accompte), "montant": groupe(d.montant), "accompte_": String(d.accompte), "montant_": String(d.montant)
    }))
    const pieces = morceaux(lignes, 20).map(m => envoi("appComptabiliteDepenses", m))
    Object.assign(pieces[pieces.length - 1], { "solde": groupe(encaisse - total), "total": groupe(total) })
    ecrireMorceaux("appComptabiliteDepenses.json", pieces)
}
{
    // Each establishment pays its own staff.
    const salaires = (personnel) => {
        const lignes = personnel.filter(p => p.etat === "ACTIF").map(salaire)
        const noms = personnel.filter(p => p.etat === "ACTIF").map(p => ({ "matricule": p.matricule, "nom": p.nom + " " + p.prenom }))
        const cles = ["nbr_part", "salaire_de_base", "sursalaire", "salaire", "autre_indemnite", "gratification", "acoo",
                      "preavis_non_respecte", "categorie", "saliare_brut", "is", "cn", "igr", "cnps", "total_retenue", "transport",
                      "retenue_cmu", "retenue_absence", "prime_assidute", "rembourssement_pret_personel", "salaire_net"]
        const totaux = cles.map((k, i) => (i === 0 || i === 8 ? "" : String(lignes.reduce((s, l) => s + Number(l[k]), 0))))
        return envoi("appComptabiliteSalaires", lignes, { noms, "mois": MOIS_PAIE, totaux })
    }
    ecrire("appComptabiliteSalaires.json", salaires(PERSONNEL))
    ecrireSelon("appComptabiliteSalaires", "idEtablissement", { [GSP.id]: salaires(PERSONNEL_GSP) })
}

// --- Staff ---

function ligneEmploye(p) {
    return {
        "id": p.id, "photo": p.photo, "matricule": p.matricule, "nom": p.nom, "prenom": p.prenom, "datenaiss": p.datenaiss,
        "lieunaiss": p.lieunaiss, "nationalite": "Ivoirienne", "numpiece": p.numpiece, "situation_matrimoniale": p.situation,
        "nbr_enfant": p.enfants, "fonction": p.fonction, "tel": p.tel,
        "a_contacter": p.nom + " " + (p.situation === "MARIE(E)" ? "(conjoint) " : "") + p.tel.replace("+225 ", "").replace(/\d\d$/, "99"),
        "date_embauche": p.embauche, "type_contrat": p.contrat, "info_supp": p.info, "etat": p.etat,
        "colonnes": colonnes([[p.matricule, "center"], [p.nom + " " + p.prenom, "left"], [p.fonction, "left"], [p.tel, "center"],
                              [p.contrat, "center"], [p.etat, "center"]], true)
    }
}
// Each establishment lists its own staff: the first one's answer any other request.
const employesActifs = (personnel) => envoi("lstEmployes", personnel.filter(p => p.etat === "ACTIF")
    .map(p => ({ "id": p.id, "nom": p.nom + " " + p.prenom, "fonction": p.fonction, "etat": p.etat })))
ecrireMorceaux("lstEmployes.json", morceaux(PERSONNEL.map(ligneEmploye), 6).map(m => envoi("lstEmployes", m)))
ecrireSelon("lstEmployes", "idEtablissement", { [GSP.id]: envoi("lstEmployes", PERSONNEL_GSP.map(ligneEmploye)) })
ecrire("lstEmployes2.json", employesActifs(PERSONNEL))
ecrireSelon("lstEmployes2", "idEtablissement", { [GSP.id]: employesActifs(PERSONNEL_GSP) })

// --- Accounts ---

{
    const pages = PAGES_SECRETAIRE.map(p => p.label)
    const types = [["ADMINISTRATEUR", "admin", pages], ["DIRECTION", "direction", pages.filter(p => p !== "Configuration")],
                   ["SECRETARIAT", "secretariat", ["Elève", "Discussion", "Galérie"]], ["COMPTABILITE", "comptabilite", ["Comptabilité", "Stock"]],
                   ["EDUCATEUR", "educateur", ["Elève", "Discussion"]], ["ENSEIGNANT", "enseignant", ["Enseignant", "Discussion"]],
                   ["ECONOMAT", "economat", ["Comptabilité", "Stock", "Personnel"]]]
    ecrire("cfgUsers.json", envoi("cfgUsers", types.map(([type, key, droits]) => ({
        type, key, "privilleges": JSON.stringify({ [key]: (key === "enseignant" ? ["Enseignant", "Discussion"] : pages).map(label => ({
            label, "lecture": droits.includes(label), "ecriture": droits.includes(label) && key !== "direction", "check": droits.includes(label) })) })
    }))))
    const comptes = [["USR-DEMO-01", SECRETAIRE, "secretaire", "demo", "ADMINISTRATEUR", ETABLISSEMENTS],
                     ["USR-0925-02", PERSONNEL[1], "sdiabate", "Sd-2025!", "DIRECTION", [LMF]],
                     ["USR-0925-03", PERSONNEL[0], "akouassi", "Ak-2025!", "COMPTABILITE", [LMF]],
                     ["USR-0925-04", PERSONNEL[5], "knguessan", "Kh-2025!", "COMPTABILITE", ETABLISSEMENTS],
                     ["USR-0925-05", { "nom": DEMO_ENSEIGNANT.nom, "prenom": DEMO_ENSEIGNANT.prenoms }, "enseignant", "demo", "ENSEIGNANT", ETABLISSEMENTS],
                     ["USR-0925-06", PERSONNEL[3], "btoure", "Bt-2025!", "EDUCATEUR", [LMF]]]
    ecrireMorceaux("lstUsers.json", morceaux(comptes, 3).map(m => envoi("lstUsers", m.map(([id, p, login, pwd, type, ets]) => ({
        id, "nom": p.nom + " " + p.prenom, login, pwd, "typeCpte": type, "pages": [], "ecoles": ets.map(e => ({ "id": e.id })),
        "colonnes": colonnes([[p.nom + " " + p.prenom, "left"], [login, "left"], [pwd, "center"], [type, "center"]], true)
    })))))
}

// --- Messaging ---

// The files the messages attach.
const PIECES_JOINTES = Object.fromEntries([["reunion_parents_janvier.pdf", "Réunion des parents - janvier 2026 - " + LMF.nom],
                                           ["certificat_medical.pdf", "Certificat médical"],
                                           ["bulletin_trimestre_1.pdf", "Bulletin du 1er trimestre - " + LMF.nom],
                                           ["liste_fournitures.pdf", "Liste des fournitures du 2e trimestre - " + LMF.nom]]
    .map(([nom, texte]) => [nom, pdf(texte)]))

{
    // Parents by class (LMF), each with his children.
    const parClasse = {}
    const enfants = {}
    for (const c of classesDe(LMF)) {
        parClasse[c.nom] = []
        for (const e of c.eleves) {
            const p = PARENTS.find(x => x.enfants.includes(e))
            if (!parClasse[c.nom].some(x => x.id === p.id))
                parClasse[c.nom].push({ "id": p.id, "photo": "", "nom": p.nom, "type": p.type, "selected": false })
            enfants[p.id] = p.enfants.map(x => ({ "nom": "<b>" + x.nom + "</b> " + x.prenom + "<br>" + x.classe.nom }))
        }
    }
    ecrire("lstParents.json", envoi("lstParents", { "parents": parClasse, "enfants": enfants }))
    // A file sent in a message is told by its name, its type and its size in French units, as
    // the program writes it for the files a user sends (QLocale's binary units, no decimals).
    const tailleFichier = (octets) => {
        const puissance = octets < 1024 ? 0 : Math.min(3, Math.floor(Math.log2(octets) / 10))
        return puissance === 0 ? octets + " octets" : Math.round(octets / Math.pow(1024, puissance)) + " " + ["", "Kio", "Mio", "Gio"][puissance]
    }
    const fil = [
        ["05/01/2026 08:00", "Bonjour, la réunion des parents d'élèves aura lieu samedi à 9 h dans la salle polyvalente.", false, ""],
        ["05/01/2026 09:07", "Bonjour, merci pour l'information. Je serai présent.", true, ""],
        ["05/01/2026 10:14", "reunion_parents_janvier.pdf<br>PDF - " + tailleFichier(Buffer.byteLength(PIECES_JOINTES["reunion_parents_janvier.pdf"])),
         false, "reunion_parents_janvier.pdf"],
        ["12/01/2026 16:40", "{enfant} a été absent(e) ce matin pour une consultation ; voici le certificat.", true, "certificat_medical.pdf"],
        ["12/01/2026 17:02", "Bien reçu, l'absence est justifiée. Bonne soirée.", false, ""],
        ["20/01/2026 11:30", "Le bulletin du 1er trimestre de {enfant} est disponible.", false, "bulletin_trimestre_1.pdf"],
        ["20/01/2026 12:15", "Merci beaucoup.", true, ""],
        ["02/02/2026 08:20", "Rappel : la liste des fournitures du 2e trimestre est jointe.", false, "liste_fournitures.pdf"]
    ]
    // Each parent's thread names his own child.
    const messages = (parent, ets) => fil.map(([date, texte, duParent, fichier], i) => ({
        "id": "MSG-" + pad(i + 1, 3), date, "message": texte.replace("{enfant}", parent.enfants[0].prenom.split(" ")[0]), "nom": duParent ? parent.nom : "Secrétariat", "photo": "",
        "fichier": fichier ? "{adresse_serveur}/medias/messagerie/" + fichier : "",
        "expediteur": duParent ? parent.id : ets.id, "destinataire": duParent ? ets.id : parent.id, "etat_envoi": "ENVOYE"
    }))
    ecrire("tous_mes_messages.json", envoi("messageByIDabonne", messages(PARENT_KONE, LMF)))
    ecrireSelon("tous_mes_messages", "id", Object.fromEntries(PARENTS.filter(p => p.ets === LMF)
        .map(p => [p.id, envoi("messageByIDabonne", messages(p, LMF))])))
}

// --- Stock ---

{
    const html = (m, quantite, texteMotif) => "<tr><td align=\"center\">" + dateFr(m.date) + "</td><td>" + echapperHtml(m.article)
        + "</td><td align=\"center\">" + quantite + "</td><td>" + echapperHtml(texteMotif) + "</td></tr>"
    const ligne = (m) => {
        const quantite = m.mouvement === "ENTREE" ? String(m.reste) : m.quantite + "/" + m.avant
        const texteMotif = m.mouvement === "ENTREE" ? m.description : [m.motif, m.description].filter(Boolean).join(" — ")
        return { "id": m.id, "n": String(m.n), "date": dateFr(m.date), "mouvement": m.mouvement, "article": m.article, quantite,
                 "motif": m.motif, "description": m.description, "html": html(m, quantite, texteMotif) }
    }
    const recents = (liste) => liste.slice().reverse().map(ligne)
    ecrire("liste_articles.json", envoi("liste_articles", {
        "tri": "TOUT",
        "enstock": recents(MOUVEMENTS.filter(m => m.mouvement === "ENTREE" && m.reste > 0)),
        "sorties": recents(MOUVEMENTS.filter(m => m.mouvement === "SORTIE")),
        "rebut": recents(MOUVEMENTS.filter(m => m.mouvement === "REBUT"))
    }))
}

// --- Lists the forms offer ---

ecrire("lstVilles.json", envoi("lstVilles", ["ABIDJAN", "ABENGOUROU", "BONDOUKOU", "BOUAFLE", "BOUAKE", "DALOA", "DIMBOKRO",
                                              "GAGNOA", "KORHOGO", "MAN", "ODIENNE", "SAN-PEDRO", "SEGUELA", "YAMOUSSOUKRO", "DIVO"]
    .map(v => ({ "option": v }))))
ecrire("loadImageGalerie.json", envoi("loadImageGalerie", ["salle_de_classe", "espace_sportif", "transport", "toilettes",
                                                           "bibliotheque", "cantine", "infirmerie", "salle_informatique"]
    .map((n, i) => ({ "id_": "GAL-" + pad(i + 1, 2), "nom": "{adresse_serveur}/medias/galerie/" + n + ".jpg" }))))

// --- What a save or a deletion answers ---

const SUCCES = {
    "anScolaire": "L'année scolaire a été enregistrée.",
    "enrAbsence": "L'absence a été enregistrée.",
    "enrArticle": "Article enregistré avec succès.",
    "enrClasse": "La classe a été enregistrée.",
    "enrClotureMoy": "Le verrouillage des notes a été enregistré.",
    "enrDepense": "Dépense enregistrée.",
    "enrEDT%2F:classe": ["enrEDT", "Emploi du temps enregistré."],
    "enrEcole": "L'établissement a été enregistré.",
    "enrEmploye": "Les informations du membre du personnel ont été enregistrées.",
    "enrEnseignant": "L'enseignant a été enregistré.",
    "enrFraisPaiement": "Le tarif de l'année 2025-2026 a été enregistré.",
    "enrMatiere": "La matière a été enregistrée.",
    "enrNote": "Les notes ont été enregistrées.",
    "enrNoteConduite": "Note de conduite enregistrée.",
    "enrTaf": "Le travail à faire a été enregistré.",
    "enrTypeCompte": "Les droits des types de compte ont été enregistrés.",
    "enrUser": "Le compte utilisateur a été enregistré.",
    "enr_salaires": "Salaires enregistrés.",
    "pointageAuCours": "Le pointage du cours a été enregistré.",
    "reduction": "La réduction a été enregistrée.",
    "rmvBulletin": "Bulletin(s) supprimé(s).",
    "rmvClasse": "La classe a été supprimée.",
    "rmvDepense": "Dépense supprimée.",
    "rmvEDT%2F:classe": ["rmvEDT", "Emploi du temps supprimé."],
    "rmvEleve": "L'élève a été supprimé.",
    "rmvEnseignant": "L'enseignant a été supprimé.",
    "rmvMatiere": "La matière a été supprimée.",
    "rmvTaf": "Le travail à faire a été supprimé.",
    "rmvUser": "Le compte utilisateur a été supprimé.",
    "supprArticle": "Article supprimé avec succès.",
    "supprEmploye": "Le membre du personnel a été supprimé.",
    "supprImageGalerie": "Image supprimée."
}
for (const [nom, m] of Object.entries(SUCCES))
    ecrire(nom + ".json", Array.isArray(m) ? envoi(m[0], m[1]) : envoi(nom, m))
ecrire("enrEleve.json", envoi("enrEleve", "Les informations de l'élève ont été enregistrées.",
                              { "newID": "ELV" + pad(ELEVES.length + 1, 2) + "10-0925-2600-" + pad(101 + ELEVES.length, 3) }))
ecrire("paiement.json", envoi("enrPaiementEleve", "Le paiement a été enregistré.", { "numRes": "RES-2025-" + pad(numeroPaiement + 1, 4) }))
// A class whose first period is locked refuses new marks.
ecrireSelon("enrNote", "classe", { [CLASSES[4].id]: { "action": "verrou", "verrou": "Les notes du 1er TRIMESTRE de la classe " + CLASSES[4].nom + " sont verrouillées." } })
ecrire("enrImagesloaded.json", envoi("enrImagesloaded", { "id_": "GAL-NEW", "nom": "{adresse_serveur}/medias/galerie/salle_de_classe.jpg" }))
ecrire("tchat.json", envoi("tchat", "Message envoyé.", { "id_message": "", "fichier": "" }))
ecrire("tchat_file.json", envoi("tchat", "Fichier envoyé.", { "id_message": "", "fichier": "{adresse_serveur}/medias/messagerie/liste_fournitures.pdf" }))
ecrire("updater.json", { "action": "updater", "url": "" })
ecrire("appComptabiliteStats.json", { "action": "erreur", "message": "", "erreur": "Rapport inconnu." })
fichiers["appComptabiliteStats.selon.json"] = JSON.stringify({ "champ": "paiementde", "reponses": {
    "SCOLARITE": "statistiques/SCOLARITE.pkg", "TRANSPORT": "statistiques/TRANSPORT.pkg", "CANTINE": "statistiques/CANTINE.pkg",
    "POINT FINANCIER": "statistiques/POINT_FINANCIER.pkg" } }, null, 1) + "\n"

// The PDFs the server makes (a receipt, a print) and those the messages attach: one small page
// that names what it is. The page's text is kept to printable ASCII, which the standard font
// reads as it is, so every length and offset below is also a count of the file's bytes.
function pdf(texte) {
    const ascii = texte.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/[^\x20-\x7e]/g, "?")
    const flux = "BT /F1 14 Tf 72 770 Td (" + ascii.replace(/[()\\]/g, "") + ") Tj ET"
    const objets = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
                    "<< /Length " + Buffer.byteLength(flux) + " >>\nstream\n" + flux + "\nendstream",
                    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    let corps = "%PDF-1.4\n"
    const positions = []
    objets.forEach((o, i) => {
        positions.push(Buffer.byteLength(corps))
        corps += (i + 1) + " 0 obj\n" + o + "\nendobj\n"
    })
    const xref = Buffer.byteLength(corps)
    corps += "xref\n0 " + (objets.length + 1) + "\n0000000000 65535 f \n" + positions.map(p => pad(p, 10) + " 00000 n \n").join("")
    corps += "trailer\n<< /Size " + (objets.length + 1) + " /Root 1 0 R >>\nstartxref\n" + xref + "\n%%EOF\n"
    return corps
}
// --- Portraits ---

const CRC = Array.from({ length: 256 }, (_, n) => {
    let c = n
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1
    return c >>> 0
})
function crc32(octets) {
    let c = 0xFFFFFFFF
    for (const o of octets)
        c = CRC[(c ^ o) & 0xFF] ^ (c >>> 8)
    return (c ^ 0xFFFFFFFF) >>> 0
}
function morceauPng(type, donnees) {
    const corps = Buffer.concat([Buffer.from(type, "latin1"), donnees])
    const longueur = Buffer.alloc(4), crc = Buffer.alloc(4)
    longueur.writeUInt32BE(donnees.length)
    crc.writeUInt32BE(crc32(corps))
    return Buffer.concat([longueur, corps, crc])
}
// An RGB PNG, `pixel(x, y)` giving each pixel's [r, g, b].
function png(largeur, hauteur, pixel) {
    const ligne = largeur * 3 + 1
    const brut = Buffer.alloc(ligne * hauteur)
    for (let y = 0; y < hauteur; ++y)
        for (let x = 0; x < largeur; ++x)
            brut.set(pixel(x, y), y * ligne + 1 + x * 3)
    const entete = Buffer.alloc(13)
    entete.writeUInt32BE(largeur, 0)
    entete.writeUInt32BE(hauteur, 4)
    entete[8] = 8
    entete[9] = 2
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), morceauPng("IHDR", entete),
                          morceauPng("IDAT", zlib.deflateSync(brut, { "level": 9 })), morceauPng("IEND", Buffer.alloc(0))])
}
// A pupil's portrait, 90 × 110: head and shoulders, colours by his place in the school.
function portrait(rang) {
    const fonds = [[222, 235, 247], [247, 228, 214], [226, 240, 217], [240, 226, 243], [252, 243, 207]]
    const peaux = [[141, 85, 36], [198, 134, 66], [110, 66, 36], [168, 108, 60]]
    const habits = [[52, 101, 164], [204, 60, 40], [78, 154, 6], [117, 80, 123], [32, 74, 135], [196, 160, 0]]
    const fond = fonds[rang % fonds.length], peau = peaux[rang % peaux.length], habit = habits[rang % habits.length]
    return png(90, 110, (x, y) => {
        if ((x - 45) ** 2 + (y - 42) ** 2 <= 20 ** 2)
            return peau
        if (y >= 70 && ((x - 45) / 40) ** 2 + ((y - 112) / 42) ** 2 <= 1)
            return habit
        return fond
    })
}
ELEVES.forEach((e, i) => {
    if (e.photo && e !== KONE)
        fichiers["medias/eleves/" + e.photo] = portrait(i)
})

fichiers["appComptabilitePaiementEleve.json"] = pdf("Recu de paiement - " + LMF.nom)
fichiers["toPrint.json"] = pdf("Document imprime - Quorvin")
for (const [nom, corps] of Object.entries(PIECES_JOINTES))
    fichiers["medias/messagerie/" + nom] = corps

// ======================================================================================

function main() {
    const dossier = path.resolve(process.argv[2] || path.join(__dirname, "..", "tests", "data", "demo"))
    fs.mkdirSync(dossier, { recursive: true })
    // Replies this script no longer writes would keep answering: they go.
    for (const f of fs.readdirSync(dossier))
        if (f.endsWith(".json") && !(f in fichiers))
            fs.unlinkSync(path.join(dossier, f))
    for (const [nom, texte] of Object.entries(fichiers)) {
        fs.mkdirSync(path.dirname(path.join(dossier, nom)), { recursive: true })
        fs.writeFileSync(path.join(dossier, nom), texte)
    }
}

if (require.main === module)
    main()

module.exports = { fichiers }

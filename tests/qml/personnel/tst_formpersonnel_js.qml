import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/personnel/formPersonnel.js" as FormPersonnelJs
import "qrc:/QVECOLE/js/fichiers.js" as Fichiers

// The staff form's library: the checks, the record shown, the choices and the save's parts.
TestCase {
    name: "FormPersonnelJs"

    function dateValide(t) {
        return Field.dateIsValid("/", t, "fr")
    }

    readonly property var valides: ({ "nom": "KOUADIO", "prenom": "Ange", "dateNaiss": "12/03/1985",
                                      "piece_ident": "CI0012345", "fonction": "Comptable" })

    function test_theChecks_data() {
        const sans = (cles) => Object.assign({}, valides, cles)
        const vides = { "nom": "", "prenom": "", "dateNaiss": "", "piece_ident": "", "fonction": "" }
        return [
            { "tag": "all filled", "saisies": valides, "erreurs": 0, "indications": vides },
            { "tag": "blank NOM", "saisies": sans({ "nom": "   " }), "erreurs": 1,
              "indications": Object.assign({}, vides, { "nom": "Champs obligatoire" }) },
            { "tag": "empty PRENOM(S), PIECE and FONCTION", "saisies": sans({ "prenom": "", "piece_ident": "\t", "fonction": "" }),
              "erreurs": 3, "indications": Object.assign({}, vides, { "prenom": "Champs obligatoire",
                  "piece_ident": "Champs obligatoire", "fonction": "Champs obligatoire" }) },
            { "tag": "no birth date", "saisies": sans({ "dateNaiss": "" }), "erreurs": 0, "indications": vides },
            { "tag": "a birth date that does not read", "saisies": sans({ "dateNaiss": "31/02/1990" }), "erreurs": 1,
              "indications": Object.assign({}, vides, { "dateNaiss": "Date incorrecte" }) },
            { "tag": "a birth date in the wire form", "saisies": sans({ "dateNaiss": "1985-03-12" }), "erreurs": 1,
              "indications": Object.assign({}, vides, { "dateNaiss": "Date incorrecte" }) },
            { "tag": "MATRICULE, TEL. and DATE EMBAUCHE are not checked",
              "saisies": sans({ "matricule": "", "tel": "", "dateEmbauche": "n'importe" }), "erreurs": 0, "indications": vides }
        ]
    }
    function test_theChecks(data) {
        const r = FormPersonnelJs.verifier(data.saisies, dateValide)
        compare(r.erreurs, data.erreurs)
        compare(r.indications, data.indications)
    }

    function test_theChoices() {
        compare(FormPersonnelJs.situations, ["", "CELIBATAIRE", "MARIE(E)", "DIVORCE(E)"])
        compare(FormPersonnelJs.enfants.length, 26)
        compare([FormPersonnelJs.enfants[0], FormPersonnelJs.enfants[25]], ["0", "25"])
        compare(FormPersonnelJs.typesContrat, ["", "STAGE", "CONTRACTUEL", "CDD", "CDI"])
        compare(FormPersonnelJs.etats, ["ACTIF", "INACTIF"])
    }

    // A stored value among the entries shows; any other shows the first entry.
    function test_aStoredChoice_data() {
        return [
            { "tag": "known", "entrees": FormPersonnelJs.situations, "valeur": "MARIE(E)", "attendu": "MARIE(E)" },
            { "tag": "unknown", "entrees": FormPersonnelJs.situations, "valeur": "VEUF", "attendu": "" },
            { "tag": "30 children", "entrees": FormPersonnelJs.enfants, "valeur": "30", "attendu": "0" },
            { "tag": "a number", "entrees": FormPersonnelJs.enfants, "valeur": 3, "attendu": "3" },
            { "tag": "empty state", "entrees": FormPersonnelJs.etats, "valeur": "", "attendu": "ACTIF" },
            { "tag": "lower case", "entrees": FormPersonnelJs.etats, "valeur": "inactif", "attendu": "ACTIF" },
            { "tag": "absent", "entrees": FormPersonnelJs.typesContrat, "valeur": undefined, "attendu": "" }
        ]
    }
    function test_aStoredChoice(data) {
        compare(FormPersonnelJs.choix(data.entrees, data.valeur), data.attendu)
    }

    function test_theRecordShown() {
        const v = FormPersonnelJs.valeursAffichees({ "id": "EMP7", "photo": "https://x/p.png", "matricule": "LMF-ABC12",
            "nom": "DIALLO", "prenom": "Fatou", "datenaiss": "02/05/1990", "lieunaiss": "Bouaké",
            "nationalite": "Ivoirienne", "numpiece": "C 0099", "situation_matrimoniale": "VEUVE",
            "nbr_enfant": "2", "fonction": "Infirmière", "tel": "05 05", "a_contacter": "Mariam",
            "date_embauche": "2020-09-01", "type_contrat": "CDI", "info_supp": "ligne 1\nligne 2", "etat": "INACTIF" })
        compare(v, { "id_employer": "EMP7", "photo": "https://x/p.png", "photoAffichee": "https://x/p.png",
            "matricule": "LMF-ABC12", "nom": "DIALLO",
            "prenom": "Fatou", "piece_ident": "C 0099", "lieuNaiss": "Bouaké", "nationalite": "Ivoirienne",
            "fonction": "Infirmière", "tel": "05 05", "personne_a_contacter": "Mariam",
            "information_supplementaires": "ligne 1\nligne 2", "dateNaiss": "02/05/1990", "dateEmbauche": "2020-09-01",
            "situation_matrimoniale": "", "nbrEnfant": "2", "typeContrat": "CDI", "etat": "INACTIF" })
        const vide = FormPersonnelJs.valeursVides()
        compare([vide.id_employer, vide.photo, vide.nom, vide.dateNaiss, vide.situation_matrimoniale, vide.nbrEnfant,
                 vide.typeContrat, vide.etat], ["", "", "", "", "", "0", "", "ACTIF"])
        // Rows without the keys show an empty form.
        compare(FormPersonnelJs.valeursAffichees(null), vide)
    }

    // The picker shows only the server's pictures; a save sends the chosen picture, else the
    // record's as stored (even one the picker could not show).
    function test_thePhotoShownAndSent_data() {
        return [
            { "tag": "the server's", "enregistree": "https://s/medias/p.png", "affichee": "https://s/medias/p.png",
              "choisie": false, "source": "", "envoi": { "source": "https://s/medias/p.png", "choisi": false } },
            { "tag": "a file URL", "enregistree": "file:///etc/passwd", "affichee": "", "choisie": false,
              "source": "", "envoi": { "source": "file:///etc/passwd", "choisi": false } },
            { "tag": "a local path", "enregistree": "/home/x/p.png", "affichee": "", "choisie": false,
              "source": "", "envoi": { "source": "/home/x/p.png", "choisi": false } },
            { "tag": "chosen over the server's", "enregistree": "https://s/medias/p.png", "affichee": "https://s/medias/p.png",
              "choisie": true, "source": "file:///tmp/n.png", "envoi": { "source": "file:///tmp/n.png", "choisi": true } },
            { "tag": "none", "enregistree": "", "affichee": "", "choisie": false, "source": "",
              "envoi": { "source": "", "choisi": false } }
        ]
    }
    function test_thePhotoShownAndSent(data) {
        compare(FormPersonnelJs.valeursAffichees({ "photo": data.enregistree }).photoAffichee, data.affichee)
        compare(Fichiers.pictureToSend(data.source, data.choisie, data.enregistree), data.envoi)
    }

    // The picture part: only a picture chosen here is a file; any other goes back by name.
    function test_theSaveParts_data() {
        return [
            { "tag": "no picture", "photo": { "source": "", "choisi": false }, "partie": ["photo", "", false] },
            { "tag": "the server's picture", "photo": { "source": "https://127.0.0.1:9/medias/personnel/p1.png", "choisi": false },
              "partie": ["photo", "p1.png", false] },
            { "tag": "a local path from a record", "photo": { "source": "C:\\Users\\x\\photo.jpg", "choisi": false },
              "partie": ["photo", "photo.jpg", false] },
            { "tag": "a file URL from a record", "photo": { "source": "file:///etc/passwd", "choisi": false },
              "partie": ["photo", "passwd", false] },
            { "tag": "chosen here", "photo": { "source": "file:///tmp/p.png", "choisi": true },
              "partie": ["photo", "file:///tmp/p.png", true] }
        ]
    }
    function test_theSaveParts(data) {
        const v = { "id": "EMP1", "matricule": "M", "nom": "N", "prenom": "P", "datenaiss": "1985-03-12", "lieunaiss": "L",
                    "nationalite": "NA", "numpiece": "NP", "situation_matrimoniale": "S", "nbr_enfant": "3", "fonction": "F",
                    "tel": "T", "a_contacter": "A", "date_embauche": "", "type_contrat": "CDD", "info_supp": "I",
                    "etat": "ACTIF", "dateEdit": "2026-12-15", "idEtablissement": "E", "storedb": "DB" }
        const parties = FormPersonnelJs.partiesEnregistrement(v, data.photo)
        compare(parties.map(p => p[0]), ["id", "photo", "matricule", "nom", "prenom", "datenaiss", "lieunaiss",
            "nationalite", "numpiece", "situation_matrimoniale", "nbr_enfant", "fonction", "tel", "a_contacter",
            "date_embauche", "type_contrat", "info_supp", "etat", "dateEdit", "idEtablissement", "storedb"])
        compare(parties[1], data.partie)
        compare(parties.filter((p, i) => i !== 1).map(p => p[1]), ["EMP1", "M", "N", "P", "1985-03-12", "L", "NA", "NP",
            "S", "3", "F", "T", "A", "", "CDD", "I", "ACTIF", "2026-12-15", "E", "DB"])
        verify(parties.every((p, i) => i === 1 || p[2] === false))
    }

    function test_theRegistrationNumberAndTheDeletion() {
        compare(FormPersonnelJs.matricule("LMF", "KQZ4521"), "LMF-KQZ4521")
        compare(FormPersonnelJs.champsSuppression("EMP3", "E", "DB"), [["id", "EMP3"], ["idEtablissement", "E"], ["storedb", "DB"]])
    }
}

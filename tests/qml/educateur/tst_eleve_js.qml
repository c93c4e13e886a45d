import QtQuick
import QtTest
import QVECOLE
import "qrc:/QVECOLE/js/educateur/eleve.js" as Eleve

// The pupil's library: the statuses, the record as the form reads it, the checks before a
// save and the 24 parts of the save.
TestCase {
    name: "EleveJs"

    readonly property var valeurs: ({
        "matricule": "lmf-0042", "nom": "KONAN", "prenom": "AÏCHA ÉLODIE", "sexe": "FEMININ",
        "datenaiss": "2012-03-05", "lieunaiss": "BOUAKÉ", "docnaiss": "N° 123", "sprefecture": "BOUAKÉ",
        "delivre_le": "", "delivre_a": "BOUAKÉ",
        "parents": { "pere": { "nom": "KONAN YAO", "profession": "", "domicile": "", "tel": "07 07" },
                     "mere": { "nom": "", "profession": "", "domicile": "", "tel": "" },
                     "tuteur": { "nom": "", "profession": "", "domicile": "", "tel": "" } },
        "tel": "contact tel quel", "engagement": "OUI", "redoublant": true, "classe": "C12",
        "statut": "AFFECTE(E)", "handicap": "", "id": "ELV77", "anneeScolaire": "A3",
        "idEtablissement": "E1", "storedb": "db1"
    })

    function test_theStatusesKeepTheFeeScheduleOrder() {
        compare(Eleve.StatutEleve, ["NON AFFECTE(E)", "AFFECTE(E)", "PRISE EN CHARGE", "PENSIONNAIRE", "PROMOTION"])
        compare(Eleve.choixStatut.map(e => e.option), [""].concat(Eleve.StatutEleve))
        compare(Eleve.choixSexe.map(e => e.option), ["", "MASCULIN", "FEMININ"])
        compare(Eleve.choixEngagement.map(e => e.option), ["", "OUI", "NON"])
    }

    function test_upperCaseTakesAccents() {
        compare(Eleve.majuscules("élodie aïcha ç"), "ÉLODIE AÏCHA Ç")
        compare(Eleve.majuscules(null), "")
    }

    function test_theTwentyFourParts_data() {
        const docs = [{ "filename": "https://srv/doc/acte naissance.pdf", "supprimer": true },
                      { "filename": "file:///tmp/bulletin.pdf", "supprimer": false, "choisi": true },
                      { "filename": "file:///tmp/carnet.pdf", "supprimer": false, "choisi": true }]
        return [
            { "tag": "server photo, no document", "photo": { "source": "https://srv/photos/p1.jpg", "choisi": false },
              "fichiers": [], "image": ["photo", "p1.jpg", false],
              "xfichiers": ["xfichiers", "[]", false], "nouveaux": ["fichiers", "[]", false] },
            { "tag": "no photo", "photo": { "source": "", "choisi": false }, "fichiers": [],
              "image": ["photo", "", false], "xfichiers": ["xfichiers", "[]", false], "nouveaux": ["fichiers", "[]", false] },
            { "tag": "a record's local-looking photo goes back by name",
              "photo": { "source": "file:///etc/passwd", "choisi": false }, "fichiers": [],
              "image": ["photo", "passwd", false], "xfichiers": ["xfichiers", "[]", false], "nouveaux": ["fichiers", "[]", false] },
            { "tag": "new picture, a deleted server document and two new ones",
              "photo": { "source": "file:///tmp/cam.png", "choisi": true }, "fichiers": docs,
              "image": ["photo", "file:///tmp/cam.png", true],
              "xfichiers": ["xfichiers", "[{\"filename\":\"acte naissance.pdf\",\"supprimer\":true}]", false],
              "nouveaux": ["fichiers", "[{\"filename\":\"file:///tmp/bulletin.pdf\",\"supprimer\":false},{\"filename\":\"file:///tmp/carnet.pdf\",\"supprimer\":false}]", true] }
        ]
    }
    function test_theTwentyFourParts(data) {
        const parties = Eleve.partiesEnregistrement(valeurs, data.photo, data.fichiers)
        compare(parties.map(p => p[0]), ["photo", "matricule", "nom", "prenom", "sexe", "datenaiss", "lieunaiss",
            "docnaiss", "sprefecture", "delivre_le", "delivre_a", "xfichiers", "fichiers", "parents", "tel",
            "engagement", "redoublant", "classe", "statut", "handicap", "id", "anneeScolaire", "idEtablissement", "storedb"])
        compare(parties[0], data.image)
        compare(parties[11], data.xfichiers)
        compare(parties[12], data.nouveaux)
        compare(parties[1], ["matricule", "lmf-0042", false])
        compare(parties[5], ["datenaiss", "2012-03-05", false])
        compare(parties[9], ["delivre_le", "", false])
        compare(parties[13], ["parents", "{\"pere\":{\"nom\":\"KONAN YAO\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"07 07\"},"
                              + "\"mere\":{\"nom\":\"\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"\"},"
                              + "\"tuteur\":{\"nom\":\"\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"\"}}", false])
        compare(parties[14], ["tel", "contact tel quel", false])
        compare(parties[16], ["redoublant", "true", false])
        for (let i = 1; i < parties.length; ++i)
            if (i !== 12)
                compare(parties[i][2], false, parties[i][0] + " is a text part")
    }

    function test_quickRegistrationPassesParentsAsText() {
        const v = Object.assign({}, valeurs, { "parents": "", "redoublant": "false" })
        const parties = Eleve.partiesEnregistrement(v, { "source": "" }, [])
        compare(parties[13][1], "{\"pere\":{\"nom\":\"\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"\"},"
                + "\"mere\":{\"nom\":\"\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"\"},"
                + "\"tuteur\":{\"nom\":\"\",\"profession\":\"\",\"domicile\":\"\",\"tel\":\"\"}}")
        compare(parties[16][1], "false")
    }

    function test_theChecks_data() {
        const ok = { "nom": "KONAN", "prenom": "Aïcha", "sexe": "FEMININ", "statut": "AFFECTE(E)", "classe": "C1",
                     "engagement": "OUI", "nom_pere": "", "nom_mere": "", "nom_tuteur": "KOFFI" }
        const avec = (x) => Object.assign({}, ok, x)
        const aucune = { "nom": "", "prenom": "", "sexe": "", "statut": "", "classe": "", "engagement": "" }
        const O = "Champs obligatoire"
        return [
            { "tag": "all given, guardian only", "s": ok, "erreurs": 0, "ind": aucune, "message": "" },
            { "tag": "father only", "s": avec({ "nom_tuteur": "", "nom_pere": "KONAN" }), "erreurs": 0, "ind": aucune, "message": "" },
            { "tag": "blank surname", "s": avec({ "nom": "   " }), "erreurs": 1,
              "ind": Object.assign({}, aucune, { "nom": O }), "message": "Veuillez renseigner correctement les champs." },
            { "tag": "status on the empty entry", "s": avec({ "statut": "" }), "erreurs": 1,
              "ind": Object.assign({}, aucune, { "statut": O }), "message": "Veuillez renseigner correctement les champs." },
            { "tag": "a class of no id", "s": avec({ "classe": "" }), "erreurs": 1,
              "ind": Object.assign({}, aucune, { "classe": O }), "message": "Veuillez renseigner correctement les champs." },
            { "tag": "all six empty and no person", "s": { "nom_pere": " " }, "erreurs": 6,
              "ind": { "nom": O, "prenom": O, "sexe": O, "statut": O, "classe": O, "engagement": O },
              "message": "Veuillez renseigner correctement les champs." },
            { "tag": "no father, mother or guardian", "s": avec({ "nom_tuteur": "  " }), "erreurs": 0, "ind": aucune,
              "message": "Veuillez renseigner un tuteur légale." }
        ]
    }
    function test_theChecks(data) {
        const r = Eleve.verifier(data.s)
        compare(r.erreurs, data.erreurs)
        compare(r.indications, data.ind)
        compare(r.message, data.message)
    }

    function test_readingARecord_data() {
        return [
            { "tag": "parents as text", "d": { "parents": "", "id_eleves": "E9" }, "pere": "", "fichiers": [], "coche": false },
            { "tag": "a missing mother", "d": { "parents": { "pere": { "nom": "YAO" } }, "id_eleves": "E9" },
              "pere": "YAO", "fichiers": [], "coche": false },
            { "tag": "documents not a list", "d": { "fichiers": "x", "id_eleves": "E9" }, "pere": "", "fichiers": [], "coche": false },
            { "tag": "empty document names skipped",
              "d": { "fichiers": [{ "filename": " " }, { "filename": "https://s/a.pdf" }, null], "id_eleves": "E9", "redoublant": true },
              "pere": "", "fichiers": [{ "filename": "https://s/a.pdf", "supprimer": false }], "coche": true },
            { "tag": "repeat flag as the text false", "d": { "redoublant": "false", "id_eleves": "E9" },
              "pere": "", "fichiers": [], "coche": false },
            { "tag": "not an object", "d": "oops", "pere": "", "fichiers": [], "coche": false, "id": "" }
        ]
    }
    function test_readingARecord(data) {
        const v = Eleve.lireEnregistrement(data.d)
        compare(v.parents.pere.nom, data.pere)
        compare(v.parents.tuteur.tel, "")
        compare(v.fichiers, data.fichiers)
        compare(v.redoublant, data.coche)
        compare(v.id_eleves, data.id === undefined ? "E9" : data.id)
    }

    function test_classChoices() {
        const classes = [{ "id": "C1", "classe": "6EME 1" }, { "id": "C2", "classe": "5EME 2" }]
        compare(Eleve.choixClasses(classes, "5EME 2"), classes)
        compare(Eleve.choixClasses(classes, ""), classes)
        compare(Eleve.choixClasses(classes, "6eme 1")[0], { "classe": "6eme 1", "id": "" })
        compare(Eleve.choixClasses(classes, "3EME 4").length, 3)
        compare(Eleve.choixClasses(undefined, "3EME 4"), [{ "classe": "3EME 4", "id": "" }])
    }

    function test_requestFields() {
        compare(Eleve.champsEleve("ELV1", "A3", "E1", "db"),
                [["id_eleve", "ELV1"], ["anneeScolaire", "A3"], ["idEtablissement", "E1"], ["storedb", "db"]])
        compare(Eleve.matricule("LMF", "0042"), "LMF-0042")
    }
}

import QtQuick
import QtTest
import "qrc:/QVECOLE/js/configuration/formEcole.js" as FormEcoleJs

// The establishment form's rules, without a window.
TestCase {
    name: "FormEcoleLogique"

    // Types keys into a field of `longueur` characters as the form does: the rewrite first,
    // then the key, refused when the text would pass the length or leave the pattern.
    function taper(depart, touches, longueur) {
        let t = depart
        for (const k of touches) {
            t = FormEcoleJs.reecrireTelephone(t)
            const suivant = t + k
            if (suivant.length <= longueur && /^([0-9]{10}|\s|-|[0-9]{1,9}$)+$/.test(suivant))
                t = suivant
        }
        return t
    }

    function test_telephoneRewrite_data() {
        return [
            { tag: "twelve digits", depart: "", touches: "123456789012", longueur: 36, attendu: "1234567890 - 12" },
            { tag: "thirty digits", depart: "", touches: "123456789012345678901234567890", longueur: 36,
              attendu: "1234567890 - 1234567890 - 1234567890" },
            { tag: "digits after a group stay in place", depart: "1234567890 - 12", touches: "3", longueur: 36,
              attendu: "1234567890 - 123" },
            { tag: "fixed line stops at ten", depart: "", touches: "123456789012", longueur: 10, attendu: "1234567890" },
        ]
    }

    function test_telephoneRewrite(data) {
        compare(taper(data.depart, data.touches, data.longueur), data.attendu)
        compare(data.attendu.length <= data.longueur, true)
    }

    function test_rewriteOfOneText_data() {
        return [
            { tag: "pasted groups, then an arrow", t: "1234567890 0987654321", attendu: "1234567890 - 0987654321" },
            { tag: "blanks and dashes leave a short number", t: "01-02 03", attendu: "010203" },
            { tag: "empty", t: "", attendu: "" },
        ]
    }

    function test_rewriteOfOneText(data) {
        compare(FormEcoleJs.reecrireTelephone(data.t), data.attendu)
    }

    function test_keysWithoutRewrite_data() {
        return [
            { tag: "Backspace", touche: Qt.Key_Backspace, mod: Qt.NoModifier, sans: true },
            { tag: "keypad minus", touche: Qt.Key_Minus, mod: Qt.KeypadModifier, sans: true },
            { tag: "minus", touche: Qt.Key_Minus, mod: Qt.NoModifier, sans: false },
            { tag: "right arrow", touche: Qt.Key_Right, mod: Qt.NoModifier, sans: false },
            { tag: "digit", touche: Qt.Key_5, mod: Qt.NoModifier, sans: false },
        ]
    }

    function test_keysWithoutRewrite(data) {
        compare(FormEcoleJs.sansReecriture(data.touche, data.mod), data.sans)
    }

    function valides(f) {
        const base = { "slogan": "Savoir", "nom": "Lycée", "sigle": "LM", "ville": "Bouaké", "situationgeo": "Centre",
                       "genre": "PUBLIC", "numeros": ["0102030405", "", ""],
                       "niveaux": [false, false, true, false, false, false, false, false],
                       "ministeres": [true, false, false] }
        for (const k in f)
            base[k] = f[k]
        return base
    }

    function test_checks_data() {
        const m = "Veuillez renseigner correctement les champs."
        return [
            { tag: "all good", f: {}, erreurs: 0, message: m, tel: "", niv: false, min: false },
            { tag: "only telephones", f: { "numeros": ["", "", ""] }, erreurs: 1, message: m,
              tel: "Renseignez au moins un numéro téléphonique valide.", niv: false, min: false },
            { tag: "no level, no ministry", f: { "niveaux": [], "ministeres": [false, false, false] }, erreurs: 2,
              message: m + "<br> - Veuilez choisir au moins un niveau<br> - Veuilez choisir au moins un ministère de tutelle",
              tel: "", niv: true, min: true },
            { tag: "two Mobile Money numbers", f: { "numeros": ["", "", "0102030405 - 0708091011"] }, erreurs: 1,
              message: m, tel: "Renseignez au moins un numéro téléphonique valide.", niv: false, min: false },
            { tag: "ten digits in the third row", f: { "numeros": ["", "", "0708091011"] }, erreurs: 0, message: m,
              tel: "", niv: false, min: false },
            { tag: "ten digits in the second row", f: { "numeros": ["", "0708091011", ""] }, erreurs: 0, message: m,
              tel: "", niv: false, min: false },
            { tag: "blanks count as no number", f: { "numeros": ["   ", "0708091011", ""] }, erreurs: 0, message: m,
              tel: "", niv: false, min: false },
            { tag: "a partial number beside a valid one", f: { "numeros": ["123", "0708091011", ""] }, erreurs: 1,
              message: m, tel: "Renseignez au moins un numéro téléphonique valide.", niv: false, min: false },
            { tag: "a partial second Mobile Money number", f: { "numeros": ["0102030405", "", "0102030405 - 06"] },
              erreurs: 1, message: m, tel: "Renseignez au moins un numéro téléphonique valide.", niv: false, min: false },
            { tag: "blank name and cleared city", f: { "nom": "  ", "ville": "" }, erreurs: 2, message: m,
              tel: "", niv: false, min: false },
        ]
    }

    function test_checks(data) {
        const r = FormEcoleJs.verifier(valides(data.f))
        compare(r.erreurs, data.erreurs)
        compare(r.message, data.message)
        compare(r.errContacts, data.tel)
        compare(r.erreurNiv, data.niv)
        compare(r.erreurMinistere, data.min)
        if (data.tag === "blank name and cleared city") {
            compare(r.indications.nom, "Champs obligatoire")
            compare(r.indications.ville, "Champs obligatoire")
            compare(r.indications.sigle, "")
        }
    }

    function test_tickedListsInOrder() {
        const r = FormEcoleJs.verifier(valides({ "niveaux": [false, true, false, true], "ministeres": [false, true, true] }))
        compare(r.niveaux, [{ "nom": "PRIMAIRE" }, { "nom": "LYCEE" }])
        compare(r.ministeres.map((x) => x.num), [2, 3])
    }

    function test_idPattern_data() {
        return [
            { tag: "made here", id: FormEcoleJs.nouvelId("1509-1204-2637-123", "AZ08K"), ok: true },
            { tag: "a nine", id: "ECL1509-1204-2637-123-AZ09K", ok: false },
            { tag: "lower case", id: "ECL1509-1204-2637-123-az08k", ok: false },
            { tag: "short", id: "ECL1509-1204-2637-12-AZ08K", ok: false },
            { tag: "other prefix", id: "ETS1509-1204-2637-123-AZ08K", ok: false },
        ]
    }

    function test_idPattern(data) {
        compare(FormEcoleJs.idValide(data.id), data.ok)
        if (data.ok)
            compare(data.id.length, 27)
    }

    function test_email_data() {
        return [
            { tag: "dotted local part", t: "direction.etudes@ecole.ci", ok: true, ind: "" },
            { tag: "hyphen and sub-domain", t: "info@lycee-moderne.edu.ci", ok: true, ind: "" },
            { tag: "plus", t: "a+b@x.org", ok: true, ind: "" },
            { tag: "empty", t: "", ok: false, ind: "" },
            { tag: "no domain", t: "info@", ok: false, ind: "Email invalide" },
            { tag: "one-letter top", t: "info@ecole.c", ok: false, ind: "Email invalide" },
            { tag: "no at", t: "ecole.ci", ok: false, ind: "Email invalide" },
        ]
    }

    function test_email(data) {
        compare(FormEcoleJs.emailValide(data.t), data.ok)
        compare(FormEcoleJs.indicationEmail(data.t), data.ind)
    }

    function test_recordRead_data() {
        return [
            { tag: "full", r: { "tel": [{ "numero": "1" }, { "numero": "2" }, { "numero": "3" }],
                                "ministere": [{ "num": 1 }, { "num": "2" }], "niveau": [{ "nom": "LYCEE" }, { "nom": "college" }],
                                "documents": [{ "filename": "http://s/a.pdf", "supprimer": false }, { "filename": " " }],
                                "date_autorisation_creation": "2001-09-01" },
              numeros: ["1", "2", "3"], min: [true, false, false], niv: [false, false, false, true, false, false, false, false],
              docs: 1, date: "2001-09-01" },
            { tag: "lists absent", r: { "tel": [{ "numero": "1" }] }, numeros: ["1", "", ""], min: [false, false, false],
              niv: [false, false, false, false, false, false, false, false], docs: 0, date: "" },
        ]
    }

    function test_recordRead(data) {
        const v = FormEcoleJs.valeursRecord(data.r)
        compare(v.contacts.map((c) => c.numero), data.numeros)
        compare(v.contacts[2].longueur, 36)
        compare(v.contacts[0].placeholder, "10 chiffres")
        compare(v.ministeres, data.min)
        compare(v.niveaux, data.niv)
        compare(v.documents.length, data.docs)
        compare(v.dateCreation, data.date)
    }

    function test_thirtyNineParts() {
        const v = { "nom": "Lycée", "ville": "Man", "idEcole": "ECL1", "idUser": "U1", "storedb": "db",
                    "dateOuverture": "2005-01-01",
                    "logo": { "source": "file:///tmp/secret.txt", "choisi": false },
                    "signature": { "source": "file:///tmp/sig.png", "choisi": true },
                    "documents": [{ "filename": "http://s/d/a.pdf", "supprimer": true },
                                  { "filename": "file:///tmp/secret.txt", "supprimer": false }],
                    "contacts": FormEcoleJs.lignesContacts([{ "numero": "0102030405" }]) }
        const p = FormEcoleJs.parties(v)
        compare(p.length, 39)
        compare(p.map((x) => x[0]), ["logo", "slogan", "nomEts", "sigle", "drenet", "ddnet", "sous-prefecture",
            "nbrClassesAutorisees", "nbrClassesEnFonction", "nbrClassesFermees", "contacts", "email", "boite-postale",
            "siteweb", "ville", "situationgeo", "iep", "numAutorisationCreation", "dateAutorisationCreation",
            "numAutorisationOuverture", "dateAutorisationOuverture", "numAutorisationExtention",
            "dateAutorisationExtention", "nomFondateur", "contactsFondateur", "emailFondateur", "acd", "ministere",
            "code_etablissement", "ecoles", "genre", "presentation", "signature", "couverture", "xdocs", "docs", "id",
            "idUser", "storedb"])
        compare(p[0], ["logo", "secret.txt", false], "a record's picture is never read from disk")
        compare(p[32], ["signature", "file:///tmp/sig.png", true])
        compare(p[33], ["couverture", "", false])
        compare(JSON.parse(p[34][1]), [{ "filename": "a.pdf", "supprimer": true }, { "filename": "secret.txt", "supprimer": false }])
        compare(p[35], ["docs", "[]", false], "a record's document goes back by name")
        compare(p[20][1], "2005-01-01")
        compare(JSON.parse(p[10][1])[0], { "libelle": "Numéro fixe (+225)*", "numero": "0102030405" })
        compare(p[36][1], "ECL1")
    }

    function test_chosenDocumentsAreFileParts() {
        const p = FormEcoleJs.parties({ "documents": [{ "filename": "file:///tmp/a.pdf", "supprimer": false, "choisi": true }] })
        compare(p[34], ["xdocs", "[]", false])
        compare(p[35][0], "docs")
        compare(p[35][2], true)
        compare(JSON.parse(p[35][1]), [{ "filename": "file:///tmp/a.pdf", "supprimer": false }])
    }
}

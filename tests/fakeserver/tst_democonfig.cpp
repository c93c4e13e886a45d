/*
 * Saves, corrects and deletes the school's configuration on the demo's fake server: classes,
 * subjects, teachers, fees, rights, establishments and years. Each change is then looked for in
 * the replies that depend on it. Small helpers wrap the reading roads, and the tests take a reply
 * before the change to compare with afterwards. An id often passes from one step to the next: a
 * record is added, its id read from the list, then corrected and deleted under it. One long table
 * covers the refusals, and the last tests check that the work areas' lists are built from the same
 * configuration.
 */
#include "demotest.h"

// The configuration's roads (democonfig.h): classes, subjects, teachers, establishments,
// school years, account types, the fee schedule, and the work areas' lists made from them.

class TestDemoConfig : public DemoTest {
    Q_OBJECT

private slots:
    // --- Configuration ---

    QJsonObject classesReply() { return json(post(QStringLiteral("lstClasses"), { { "loadEts", "true" } })); }

    // Asks for one level at a time; the message is the list itself. The classes page and this list
    // are two views of the same classes, so tests that change a class look at both.
    QJsonArray classesOfLevel(const QString &level)
    {
        return json(post(QStringLiteral("lstNiveauClasses"), { { "filtre", level } }))[QStringLiteral("message")].toArray();
    }

    // A class added shows in the classes page and its level's list, corrected in place, and
    // deleted leaves both as they were.
    void aClassAddedCorrectedAndDeleted()
    {
        // Both replies are kept whole, since the end of the test compares them with those after
        // the deletion, not just the number of rows.
        const QJsonObject before = classesReply();
        const QJsonArray levelBefore = classesOfLevel(QStringLiteral("6EME"));
        // An empty id asks for a new class. The establishments go as a JSON list in a text field,
        // because one save may name several of them.
        QCOMPARE(json(post(QStringLiteral("enrClasse"), classFields("", "6EME", "D", "[\"" + lmf + "\"]")))
                     [QStringLiteral("message")].toString(),
            QStringLiteral("La classe a été enregistrée."));
        QJsonArray rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rows.size(), before[QStringLiteral("message")][QStringLiteral("classes")].toArray().size() + 1);
        // The position is part of what is tested: the class joins the rows of its own
        // establishment, so it is not simply the last row of the page.
        const QJsonObject added = rows.at(5).toObject(); // after its establishment's five
        QCOMPARE(added[QStringLiteral("niveau")].toString() + added[QStringLiteral("numero")].toString(), QStringLiteral("6EMED"));
        QCOMPARE(added[QStringLiteral("nomEtablissement")].toString(), QStringLiteral("Lycée Moderne Les Flamboyants"));
        const QString id = added[QStringLiteral("idClasse")].toString();
        // The id is fully predictable: the first new class of a fresh demo takes number 010. A
        // later test relies on this same id without reading it from a reply.
        QCOMPARE(id, QStringLiteral("CLS0109-0825-2500-010"));
        QCOMPARE(classesOfLevel(QStringLiteral("6EME")).size(), levelBefore.size() + 1);

        // Corrected: in its place, moved to the list of its new level.
        post(QStringLiteral("enrClasse"), classFields(id, "5EME", "D", "[\"" + lmf + "\"]", "30"));
        // The reply to the correction is not looked at; the capacity of 30 in the row found under
        // the same id shows that it was applied.
        rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rowWith(rows, QStringLiteral("idClasse"), id)[QStringLiteral("capacite")].toString(), QStringLiteral("30"));
        // The old level's list must equal the one taken at the start, so the class has left it and
        // has not been listed under both levels.
        QCOMPARE(classesOfLevel(QStringLiteral("6EME")), levelBefore);
        QVERIFY(!rowWith(classesOfLevel(QStringLiteral("5EME")), QStringLiteral("idClasse"), id).isEmpty());

        QCOMPARE(json(post(QStringLiteral("rmvClasse"), { { "idClasse", id }, { "idEtablissement", "[\"" + lmf + "\"]" } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvClasse"));
        // The whole replies are compared, so the order of the remaining classes and the other keys
        // must also be back as they were.
        QCOMPARE(classesReply(), before);
        QVERIFY(rowWith(classesOfLevel(QStringLiteral("5EME")), QStringLiteral("idClasse"), id).isEmpty());
    }

    // A new class for two establishments is one class in each.
    void aClassForTwoEstablishments()
    {
        // The count is enough here, as the rows themselves are examined further down.
        const qsizetype before = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray().size();
        post(QStringLiteral("enrClasse"), classFields("", "CP2", "B", "[\"" + lmf + "\",\"" + gsp + "\"]", "40", "PRIMAIRE"));
        const QJsonArray rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rows.size(), before + 2);
        // Both copies are in the level's list, and since it holds two in all, the demo had no CP2
        // before.
        QCOMPARE(classesOfLevel(QStringLiteral("CP2")).size(), 2);
        // Each with its establishment's classes: the page starts a band at each change of school.
        QStringList bands;
        // Notes an establishment only where it differs from the row above. Rows ordered lmf, lmf,
        // gsp, gsp give two entries; a gsp class placed among those of lmf would give lmf, gsp,
        // lmf, gsp and fail.
        for (const QJsonValue &row : rows)
            if (bands.isEmpty() || bands.last() != row[QStringLiteral("idEtablissement")].toString())
                bands << row[QStringLiteral("idEtablissement")].toString();
        QCOMPARE(bands, QStringList({ lmf, gsp }));
        QCOMPARE(rowWith(rows, QStringLiteral("idEtablissement"), gsp)[QStringLiteral("niveau")].toString(), QStringLiteral("CP1"));
    }

    // With loadEts set to "true" the reply holds the subjects under a key of the message, grouped
    // by cycle. The tests below read the first group, which is the secondary one.
    QJsonObject subjectsReply() { return json(post(QStringLiteral("lstMatieres"), { { "loadEts", "true" } })); }

    // The other view of the subjects, those offered for a class of one cycle. Its rows are smaller
    // and name the id idMatiere, where the page's rows say idMatiere_.
    QJsonArray subjectsOfCycle(const QString &cycle)
    {
        return json(post(QStringLiteral("toutesLesMatieres"), { { "niveau", cycle } }))[QStringLiteral("message")].toArray();
    }

    // A subject added shows in the subjects page and among those a class of its cycle can be
    // given; corrected in place; deleted leaves both as they were.
    void aSubjectAddedCorrectedAndDeleted()
    {
        const QJsonObject before = subjectsReply();
        const QJsonArray choicesBefore = subjectsOfCycle(QStringLiteral("SECONDAIRE"));
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique")))[QStringLiteral("action")].toString(),
            QStringLiteral("enrMatiere"));
        // The list is read again after each save: a QJsonObject or QJsonArray is a value, and an
        // earlier copy does not follow the server.
        QJsonArray secondary = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        const QJsonObject added = secondary.last().toObject();
        QCOMPARE(added[QStringLiteral("matiere")].toString(), QStringLiteral("Informatique"));
        // The index shown counts from 1, so that of the last row equals the number of rows.
        QCOMPARE(added[QStringLiteral("index")].toInt(), int(secondary.size()));
        QCOMPARE(added[QStringLiteral("ecoles")][0][QStringLiteral("nom")].toString(), QStringLiteral("Lycée Moderne Les Flamboyants"));
        const QString id = added[QStringLiteral("idMatiere_")].toString();
        QCOMPARE(id, QStringLiteral("MTR1009-0825-2531-109"));
        // The choice holds these three keys and no more. The coefficient of 2 comes from the
        // default of subjectFields and stays a string.
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last().toObject(),
            QJsonObject({ { "idMatiere", id }, { "nom", "Informatique" }, { "coef", "2" } }));

        post(QStringLiteral("enrMatiere"), subjectFields(id, "Informatique", "3"));
        secondary = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        QCOMPARE(rowWith(secondary, QStringLiteral("idMatiere_"), id)[QStringLiteral("coef")].toString(), QStringLiteral("3"));
        // One more than at the start, even after two saves: the second, sent under the id, changed
        // the coefficient without adding a second subject.
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).size(), choicesBefore.size() + 1);

        QCOMPARE(json(post(QStringLiteral("rmvMatiere"), { { "idMatiere", id }, { "idEtablissement", "[\"" + lmf + "\"]" } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvMatiere"));
        QCOMPARE(subjectsReply(), before);
        // The choices must be undone as well as the page, otherwise a class could still be given a
        // subject that no longer exists.
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")), choicesBefore);
    }

    // The form asks only for the name and the abbreviation: a subject saved without a
    // coefficient is taken, counted once, in the page and among a class's choices.
    void aSubjectWithoutCoefficient()
    {
        // A coefficient of a single space counts as left out. This is not the same as a wrong one:
        // "deux" is refused in the table below.
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique", " ")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrMatiere"));
        const QJsonArray secondary
            = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        // A missing coefficient is written out as "1" and not left empty, and both views must
        // agree on it.
        QCOMPARE(secondary.last()[QStringLiteral("coef")].toString(), QStringLiteral("1"));
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last()[QStringLiteral("coef")].toString(), QStringLiteral("1"));
    }

    // Builds a list of one price line, as the form would send it. Compact matters: its text ends
    // with the closing bracket and no line break, and the refusal table cuts off that last
    // character to join two lists into one.
    static QString feeLine(const QString &level, const QString &status, const QString &kind, const QString &price)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray { QJsonObject {
            { "niveau", level }, { "statut", status }, { "paiement", kind }, { "montant", price } } })
                                     .toJson(QJsonDocument::Compact));
    }

    // The schedule comes in several JSON documents with a separator between them, so each piece is
    // searched in turn. An empty object means the level has no row.
    QJsonObject scheduleOf(const QString &level)
    {
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.toUtf8())[QStringLiteral("message")].toArray())
                if (row[QStringLiteral("niveau")].toString() == level)
                    return row.toObject();
        return {};
    }

    // A price saved shows in the schedule, which still comes in its pieces; saved back as it
    // was, the level's row is the folder's again.
    void aFeeScheduleSaved()
    {
        const QJsonObject before = scheduleOf(QStringLiteral("6EME"));
        // Counts the separators, one fewer than the pieces. The test compares this count with a
        // later one, so that difference does not matter.
        const qsizetype pieces = QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).count(QStringLiteral("_0FIN0_"));
        QCOMPARE(json(post(QStringLiteral("enrFraisPaiement"),
                     { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "80000") }, { "idEtablissement", lmf } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrFraisPaiement"));
        // Each fee holds one price per status, and the status sent, AFFECTE(E), is at position 1.
        // The price stays a string.
        QCOMPARE(scheduleOf(QStringLiteral("6EME"))[QStringLiteral("scolarite")][1][QStringLiteral("prix")].toString(),
            QStringLiteral("80000"));
        // Changing a price adds no row, so the reply must be cut into the same number of pieces.
        QCOMPARE(QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).count(QStringLiteral("_0FIN0_")), pieces);
        // 75 000 is the price the folder gives, so this save undoes the first. It names no
        // establishment and is taken all the same.
        post(QStringLiteral("enrFraisPaiement"), { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "75000") } });
        QCOMPARE(scheduleOf(QStringLiteral("6EME")), before);
        // A level not in the schedule yet gets a row of its own.
        post(QStringLiteral("enrFraisPaiement"), { { "frais", feeLine("TLE", "PROMOTION", "DROIT D'EXAMEN", "30000") } });
        // PROMOTION is the status at position 4, and the fee sent as DROIT D'EXAMEN is read under
        // the key examen. The new row thus has its prices laid out by status like the others.
        QCOMPARE(scheduleOf(QStringLiteral("TLE"))[QStringLiteral("examen")][4][QStringLiteral("prix")].toString(),
            QStringLiteral("30000"));
    }

    // The rights of a type saved show as the client writes them.
    void accountTypeRightsSaved()
    {
        // The keys are deliberately not in alphabetical order. A QJsonObject sorts its keys, so
        // rights parsed and written out again would come back as another text and fail the
        // comparison below.
        const QString rights = QStringLiteral("{\"direction\":[{\"label\":\"Direction\",\"lecture\":true,\"ecriture\":false,\"check\":true}]}");
        QCOMPARE(json(post(QStringLiteral("enrTypeCompte"), { { "config", rights }, { "idEtablissement", lmf } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrTypeCompte"));
        const QJsonArray types = json(post(QStringLiteral("cfgUsers"), {}))[QStringLiteral("message")].toArray();
        // The rights are kept as text inside the reply, not as an object, and that text is the
        // whole of what was sent, with the name of the type around the list.
        QCOMPARE(rowWith(types, QStringLiteral("key"), QStringLiteral("direction"))[QStringLiteral("privilleges")].toString(), rights);
        // The save named a single account type. The others keep their rights: the administrator
        // can still write.
        QVERIFY(rowWith(types, QStringLiteral("key"), QStringLiteral("admin"))[QStringLiteral("privilleges")].toString().contains(
            QStringLiteral("\"ecriture\":true")));
    }

    // Here the rows are under listESG and not under message, unlike most of the lists read in
    // these tests.
    QJsonArray teachersOf(const QString &school)
    {
        return json(post(QStringLiteral("lstEnseignants"), { { "idEtablissement", school } }))[QStringLiteral("listESG")].toArray();
    }

    // A teacher added shows in his establishment's list and his record opens as saved; moved to
    // another establishment, he leaves the first's list; deleted, both lists are as they were.
    void aTeacherAddedMovedAndDeleted()
    {
        // Both establishments' lists are taken first, because the teacher will pass through each
        // of them and must leave no trace in either.
        const QJsonArray ours = teachersOf(lmf), theirs = teachersOf(gsp);
        QCOMPARE(json(postParts(QStringLiteral("enrEnseignant"), teacherParts("", "DIALLO", "LMF-ESG9001", lmf)))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEnseignant"));
        QJsonArray rows = teachersOf(lmf);
        QCOMPARE(rows.size(), ours.size() + 1);
        const QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("libelle")].toString(), QStringLiteral("DIALLO Awa"));
        QCOMPARE(added[QStringLiteral("primaire")].toBool(), true);
        const QString id = added[QStringLiteral("idEnseignant")].toString();
        // The right side borrows the last three characters of the id itself, so the line checks
        // the fixed part and the length but leaves the number open. The next line makes up for it:
        // the id must be new to both lists.
        QCOMPARE(id, QStringLiteral("ESG0309-0825-2514-%1").arg(id.right(3)));
        QVERIFY(rowWith(ours, QStringLiteral("idEnseignant"), id).isEmpty() && rowWith(theirs, QStringLiteral("idEnseignant"), id).isEmpty());
        // Asked without an establishment, the road answers for the first one. This is checked
        // after the save, so both forms of the question must follow the change.
        QCOMPARE(json(post(QStringLiteral("lstEnseignants"), {})), json(post(QStringLiteral("lstEnseignants"), { { "idEtablissement", lmf } })));
        // The list shows a ready-made label, while the record gives the fields one by one as the
        // form needs them, with the birth date in the form it is sent in.
        const QJsonObject record
            = json(post(QStringLiteral("getEnseignant"), { { "idEnseignant", id } }))[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("date_naiss")].toString(), QStringLiteral("1988-04-02"));
        QCOMPARE(record[QStringLiteral("statut")].toString(), QStringLiteral("VACATAIRE"));
        QCOMPARE(record[QStringLiteral("ecoles")][0][QStringLiteral("idEts")].toString(), lmf);

        // He is sent again with his own number, which is accepted: a number counts as taken only
        // when another teacher has it.
        postParts(QStringLiteral("enrEnseignant"), teacherParts(id, "DIALLO", "LMF-ESG9001", gsp));
        QCOMPARE(teachersOf(lmf), ours);
        // Moving puts him at the end of the new list under the same id. It is a correction of one
        // record and not a second teacher.
        QCOMPARE(teachersOf(gsp).last()[QStringLiteral("idEnseignant")].toString(), id);

        // The deletion names its field idEnseignants, in the plural, where reading a record uses
        // idEnseignant.
        QCOMPARE(json(postParts(QStringLiteral("rmvEnseignant"), { { "idEnseignants", id }, { "idEtablissement", gsp } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvEnseignant"));
        QCOMPARE(teachersOf(gsp), theirs);
    }

    // The forms give a new teacher or subject an id of their own: one the demo has never seen is
    // a new record under that id.
    void aFreshIdIsANewRecord()
    {
        // The last group has four digits, while the ids given by the demo end in three, so this
        // one cannot be confused with one of them.
        const QString teacher = QStringLiteral("ESG1702-1226-0401-4821");
        QCOMPARE(json(postParts(QStringLiteral("enrEnseignant"), teacherParts(teacher, "DIALLO", "LMF-ESG9001", lmf)))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEnseignant"));
        QCOMPARE(teachersOf(lmf).last()[QStringLiteral("idEnseignant")].toString(), teacher);
        // Opening the record by the same id shows that it was stored under the id sent and not
        // under one made by the server.
        QCOMPARE(json(post(QStringLiteral("getEnseignant"), { { "idEnseignant", teacher } }))[QStringLiteral("message")]
                     [QStringLiteral("nom")].toString(),
            QStringLiteral("DIALLO"));

        const QString subject = QStringLiteral("MTR1702-1226-0401-7310");
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields(subject, "Informatique")))[QStringLiteral("action")].toString(),
            QStringLiteral("enrMatiere"));
        // The subject is looked for in the page and among the choices of its cycle, under the two
        // names its id has there. Classes do not work this way: an unknown class id is refused, as
        // the table below shows.
        const QJsonArray secondary
            = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        QCOMPARE(rowWith(secondary, QStringLiteral("idMatiere_"), subject)[QStringLiteral("matiere")].toString(), QStringLiteral("Informatique"));
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last()[QStringLiteral("idMatiere")].toString(), subject);
    }

    // The classes and subjects lists come as asked: with the establishments (`loadEts` "true")
    // the list under the message's key, else the message is the list itself, as the pages'
    // reloads after a save ask for it; the other keys stay.
    void eachListInTheFormItIsAskedIn_data()
    {
        // The last column names a key outside the message that both forms must keep.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::newRow("classes") << "lstClasses" << "classes" << "nivOnly";
        QTest::newRow("subjects") << "lstMatieres" << "matieres" << "cycles";
    }

    void eachListInTheFormItIsAskedIn()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique")); // the list as changed
        // Both forms are asked for after the same save, so neither can come from the folder while
        // the other is rebuilt.
        const QJsonObject whole = json(post(endpoint, { { "loadEts", "true" } }));
        const QJsonObject shortForm = json(post(endpoint, { { "loadEts", "" } }));
        // Two empty lists would compare as equal, so the list must first be shown to hold
        // something.
        QVERIFY(!whole[QStringLiteral("message")][key].toArray().isEmpty());
        // One list at two depths: under its key in the whole form, and as the message itself in
        // the short one.
        QCOMPARE(shortForm[QStringLiteral("message")].toArray(), whole[QStringLiteral("message")][key].toArray());
        QCOMPARE(shortForm[kept], whole[kept]);
        QCOMPARE(shortForm[QStringLiteral("action")].toString(), endpoint);
    }

    // An establishment's record corrected opens as saved; its name and acronym show in the list
    // of establishments; the other establishment's record is untouched.
    void anEstablishmentCorrected()
    {
        // Kept as raw bytes, because the other establishment's record must not be rewritten at
        // all, not even with its keys in another order.
        const QByteArray other = post(QStringLiteral("getEcole"), { { "idEtablissement", gsp } });
        QCOMPARE(json(postParts(QStringLiteral("enrEcole"), schoolParts(lmf, "Lycée Les Flamboyants", "LLF")))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEcole"));
        const QJsonObject record
            = json(post(QStringLiteral("getEcole"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("nom")].toString(), QStringLiteral("Lycée Les Flamboyants"));
        // The slogan, the telephone line and the logo are filled in by schoolParts. Reading them
        // back shows that the fields beyond the name are saved too.
        QCOMPARE(record[QStringLiteral("slogan")].toString(), QStringLiteral("Savoir et servir"));
        QCOMPARE(record[QStringLiteral("tel")][0][QStringLiteral("libelle")].toString(), QStringLiteral("Secrétariat"));
        QCOMPARE(record[QStringLiteral("logo")].toString(), QStringLiteral("qrc:/QVECOLE/icones/defaultLogoEcole.jpeg"));
        const QJsonObject listed = rowWith(json(post(QStringLiteral("maLstEcole"), {}))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), lmf);
        // Name and acronym are joined so that one comparison covers both, and a failure prints the
        // two together.
        QCOMPARE(listed[QStringLiteral("nom")].toString() + QLatin1Char('/') + listed[QStringLiteral("sigle")].toString(),
            QStringLiteral("Lycée Les Flamboyants/LLF"));
        QCOMPARE(post(QStringLiteral("getEcole"), { { "idEtablissement", gsp } }), other);
    }

    void aRefusedConfigurationChangesNothing_data()
    {
        // A row gives the road, the fields sent, the error expected and then the road to read,
        // with its own fields, where a wrongly kept change would show. An empty Fields asks that
        // road for its whole reply.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::addColumn<QString>("read");
        QTest::addColumn<Fields>("readFields");
        const QString ours = "[\"" + lmf + "\"]";
        // A level made of spaces counts as missing. The subject's name and the teacher's name are
        // treated alike further down.
        QTest::newRow("a class without level") << "enrClasse" << classFields("", " ", "D", ours)
                                               << "Le niveau de la classe est obligatoire." << "lstClasses" << Fields {};
        QTest::newRow("a class of no cycle") << "enrClasse" << classFields("", "6EME", "D", ours, "45", "LYCEE")
                                             << "Cycle inconnu : « LYCEE »." << "lstClasses" << Fields {};
        QTest::newRow("a capacity of letters") << "enrClasse" << classFields("", "6EME", "D", ours, "beaucoup")
                                               << "Capacité incorrecte : « beaucoup » n'est pas un nombre d'élèves."
                                               << "lstClasses" << Fields {};
        // An empty list is readable but names no establishment. It is refused, not taken as a
        // class for all of them or for a default one.
        QTest::newRow("a class of no establishment") << "enrClasse" << classFields("", "6EME", "D", "[]")
                                                     << "Aucun établissement choisi pour la classe." << "lstClasses" << Fields {};
        QTest::newRow("a class of an unknown establishment") << "enrClasse" << classFields("", "6EME", "D", "[\"ECL-X\"]")
                                                             << "Établissement introuvable : « ECL-X »." << "lstClasses" << Fields {};
        // The same level and number in the same establishment make the duplicate. The level's own
        // list is read here, where a second 6EME A would appear.
        QTest::newRow("a class twice") << "enrClasse" << classFields("", "6EME", "A", ours)
                                       << "La classe 6EME A existe déjà dans l'établissement Lycée Moderne Les Flamboyants."
                                       << "lstNiveauClasses" << Fields { { "filtre", "6EME" } };
        // For a class an id means a correction, so an unknown one is an error, and no class is
        // made under it.
        QTest::newRow("an unknown class corrected") << "enrClasse" << classFields("CLS-X", "6EME", "D", ours)
                                                    << "Classe introuvable : aucune n'a l'identifiant « CLS-X »."
                                                    << "lstClasses" << Fields {};
        QTest::newRow("an unknown class deleted") << "rmvClasse" << Fields { { "idClasse", "CLS-X" } }
                                                  << "Classe introuvable : aucune n'a l'identifiant « CLS-X »."
                                                  << "lstClasses" << Fields {};
        // A class is not deleted while it has pupils, who would be left pointing to a class that
        // is gone. The message counts them.
        QTest::newRow("a class with pupils deleted")
            << "rmvClasse" << Fields { { "idClasse", "CLS0109-0825-2500-001" } }
            << "La classe 6EME A compte 12 élève(s) : elle ne peut pas être supprimée." << "lstClasses" << Fields {};
        QTest::newRow("a subject without name") << "enrMatiere" << subjectFields("", "  ")
                                                << "Le nom de la matière est obligatoire." << "lstMatieres" << Fields {};
        // The bounds are in the message, 1 to 99. Only a blank coefficient falls back to 1; a text
        // that is no number does not.
        QTest::newRow("a coefficient of letters") << "enrMatiere" << subjectFields("", "Informatique", "deux")
                                                  << "Coefficient incorrect : « deux » n'est pas un nombre de 1 à 99."
                                                  << "lstMatieres" << Fields {};
        // An empty cycle has no default, unlike an empty coefficient, since it decides which
        // classes can be given the subject.
        QTest::newRow("a subject of no cycle") << "enrMatiere" << subjectFields("", "Informatique", "2", "")
                                               << "Cycle inconnu : « »." << "lstMatieres" << Fields {};
        // The folder writes "Français" with a capital, so names are compared without regard to
        // case. The message repeats the name as it was typed.
        QTest::newRow("a subject twice") << "enrMatiere" << subjectFields("", "français")
                                         << "La matière « français » existe déjà au SECONDAIRE."
                                         << "toutesLesMatieres" << Fields { { "niveau", "SECONDAIRE" } };
        QTest::newRow("a subject of an unknown establishment")
            << "enrMatiere" << subjectFields("", "Informatique", "2", "SECONDAIRE", "[{\"idEts\":\"ECL-X\"}]")
            << "Établissement introuvable : « ECL-X »." << "lstMatieres" << Fields {};
        QTest::newRow("an unknown subject deleted") << "rmvMatiere" << Fields { { "idMatiere", "MTR-X" } }
                                                    << "Matière introuvable : aucune n'a l'identifiant « MTR-X »."
                                                    << "lstMatieres" << Fields {};
        // A subject is held by the classes that are taught it, as a class is held by its pupils.
        // The message names such a class so the user knows where to look.
        QTest::newRow("a subject a class is taught deleted")
            << "rmvMatiere" << Fields { { "idMatiere", "MTR1009-0825-2531-101" }, { "idEtablissement", ours } }
            << "La matière « Français » est enseignée en 6EME A : elle ne peut pas être supprimée."
            << "lstMatieres" << Fields {};
        QTest::newRow("an unknown fee") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "GOUTER", "500") } }
                                        << "Frais inconnus : « GOUTER »." << "fraisPaiement" << Fields {};
        QTest::newRow("an unknown status") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "BOURSIER", "SCOLARITE", "500") } }
                                           << "Statut inconnu : « BOURSIER »." << "fraisPaiement" << Fields {};
        // The message does not ask for more than 0, unlike that of a payment.
        QTest::newRow("a price of letters") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "cent") } }
                                            << "Montant incorrect : « cent » n'est pas un nombre entier de francs."
                                            << "fraisPaiement" << Fields {};
        // Cutting the last bracket of one list and the first of the other, with a comma between,
        // gives one list of two lines. The first is right and the second is not, so the first must
        // not be saved either: all lines are checked before one is written.
        QTest::newRow("a good price then a wrong one")
            << "enrFraisPaiement"
            << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "1").chopped(1) + ","
                            + feeLine("5EME", "AFFECTE(E)", "SCOLARITE", "-1").mid(1) } }
            << "Montant incorrect : « -1 » n'est pas un nombre entier de francs." << "fraisPaiement" << Fields {};
        // An empty list is an error of its own and not a save that succeeds with nothing to do.
        QTest::newRow("no fees") << "enrFraisPaiement" << Fields { { "frais", "[]" } } << "Aucun frais à enregistrer."
                                 << "fraisPaiement" << Fields {};
        QTest::newRow("an unknown account type") << "enrTypeCompte" << Fields { { "config", "{\"pirate\":[]}" } }
                                                 << "Type de compte inconnu : « pirate »." << "cfgUsers" << Fields {};
        // The text is valid JSON, but it is a list, where an object keyed by account type is
        // needed. Being readable is not enough.
        QTest::newRow("rights unreadable") << "enrTypeCompte" << Fields { { "config", "[1]" } }
                                           << "Droits illisibles : le serveur attend les droits de chaque type de compte."
                                           << "cfgUsers" << Fields {};
        QTest::newRow("a teacher without name") << "enrEnseignant" << teacherParts("", " ", "LMF-ESG9001", lmf)
                                                << "Le nom et les prénoms de l'enseignant sont obligatoires."
                                                << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        // The number belongs to another teacher, whom the message names. The comparison covers
        // records already there, not only those added by the test.
        QTest::newRow("a teacher's number taken") << "enrEnseignant" << teacherParts("", "DIALLO", "LMF-ESG1201", lmf)
                                                  << "Le matricule LMF-ESG1201 est déjà celui de KOUASSI Yao Bernard."
                                                  << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        // The number is left empty here, yet the error is about the establishment, so an empty
        // number is not what gets refused.
        QTest::newRow("a teacher of an unknown establishment") << "enrEnseignant" << teacherParts("", "DIALLO", "", "ECL-X")
                                                               << "Établissement introuvable : « ECL-X »."
                                                               << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("an unknown teacher deleted") << "rmvEnseignant" << Fields { { "idEnseignants", "ESG-X" } }
                                                    << "Enseignant introuvable : aucun n'a l'identifiant « ESG-X »."
                                                    << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        // A teacher who still has classes cannot go, since those classes name him by his id. The
        // message lists all of them, so the user can free him before trying again.
        QTest::newRow("a teacher with classes deleted")
            << "rmvEnseignant" << Fields { { "idEnseignants", "ESG0309-0825-2514-105" } }
            << "BAMBA Lassina enseigne en 6EME A, 5EME B, 3EME A, 2NDE C : il ne peut pas être supprimé." << "lstEnseignants"
            << Fields { { "idEtablissement", lmf } };
        QTest::newRow("an establishment without name") << "enrEcole" << schoolParts(lmf, " ", "LMF")
                                                       << "Le nom et le sigle de l'établissement sont obligatoires."
                                                       << "getEcole" << Fields { { "idEtablissement", lmf } };
        // An unknown id makes a new teacher or subject but never a new establishment. A missing
        // id, in the row after, has a different message.
        QTest::newRow("a new establishment") << "enrEcole" << schoolParts("ECL0101-0126-2600-101-ABCDE", "Collège Neuf", "CN")
                                             << "La démonstration ne crée pas d'établissement : seuls ceux qu'elle a peuvent être modifiés."
                                             << "maLstEcole" << Fields {};
        QTest::newRow("an establishment without id") << "enrEcole" << schoolParts("", "Collège Neuf", "CN")
                                                     << "L'établissement n'a pas d'identifiant." << "maLstEcole" << Fields {};
    }

    void aRefusedConfigurationChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        QFETCH(QString, read);
        QFETCH(Fields, readFields);
        // One body serves all the roads. The reading road comes from the row, because a change to
        // a class, a fee or a teacher shows in different replies.
        refusalChangesNothing(endpoint, fields, erreur, read, readFields);
    }

    // --- School years ---

    static Fields yearFields(const QString &year, const QString &division, const QString &periods,
        const QString &start = QStringLiteral("2026-09-14"), const QString &end = QStringLiteral("2027-06-30"),
        const QString &school = lmf)
    {
        // The periods are passed as JSON text, ready for the form's field. The default dates suit
        // a year 2026-2027, so a row of the refusal table need only give the part it spoils.
        return { { "annescolaire", year }, { "periode", division }, { "decoupage", periods }, { "debut", start },
            { "fin", end }, { "idEts", school }, { "storedb", "{}" } };
    }

    // Gives the parsed reply of a login, which holds the establishments with their current year
    // and their menu of years. By default it is the secretary's.
    QJsonObject login(const QString &user = QStringLiteral("secretaire"), const QString &password = QStringLiteral("demo"))
    {
        return json(post(QStringLiteral("seConnecter"),
            { { "username", user }, { "password", password }, { "code_auth", "LMF" }, { "storedb", "" } }));
    }

    // A school year saved is the establishment's year at the next login, first in its menu of
    // years (the earlier years stay), and in the list of establishments; the other
    // establishment's year is untouched, and a wrong password is still refused.
    void aSchoolYearShowsAtTheNextLogin()
    {
        const QJsonObject before = login();
        const QString periods = QStringLiteral("[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2027-01-29\"},"
                                               "{\"num\":2,\"debut\":\"2027-02-01\",\"fin\":\"2027-06-30\"}]");
        QCOMPARE(json(post(QStringLiteral("anScolaire"), yearFields("2026-2027", "SEMESTRE", periods)))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("L'année scolaire a été enregistrée."));
        // Apart from the names of its keys, the year differs from the form in one point: decoupage
        // is sent as text but must come back as a real JSON list.
        const QJsonObject expected { { "id", "2026-2027" }, { "periode", "SEMESTRE" }, { "debut", "2026-09-14" },
            { "fin", "2027-06-30" }, { "decoupage", QJsonDocument::fromJson(periods.toUtf8()).array() } };
        // Two accounts are tried because each login has a reply of its own with its own copy of
        // the establishments, and the new year must reach both.
        for (const QJsonObject &user : { login(), login(QStringLiteral("enseignant"), QStringLiteral("x")) }) {
            const QJsonArray schools = user[QStringLiteral("message")][QStringLiteral("ecoles")].toArray();
            const QJsonObject ours = rowWith(schools, QStringLiteral("id"), lmf);
            QCOMPARE(ours[QStringLiteral("annescolaire")].toObject(), expected);
            const QJsonArray menu = ours[QStringLiteral("ascolairemenu")].toArray();
            QCOMPARE(menu[0][QStringLiteral("id")].toString(), QStringLiteral("2026-2027"));
            QCOMPARE(menu[0][QStringLiteral("periode")].toString(), QStringLiteral("SEMESTRE"));
            // Three entries: the new year in front and the two the menu had before it.
            QCOMPARE(menu.size(), 3);
        }
        const QJsonArray schools = login()[QStringLiteral("message")][QStringLiteral("ecoles")].toArray();
        // The other establishment is compared whole, menu included, so a year written to all of
        // them would fail here.
        QCOMPARE(rowWith(schools, QStringLiteral("id"), gsp),
            rowWith(before[QStringLiteral("message")][QStringLiteral("ecoles")].toArray(), QStringLiteral("id"), gsp));
        const QJsonObject listed
            = rowWith(json(post(QStringLiteral("maLstEcole"), {}))[QStringLiteral("message")].toArray(), QStringLiteral("id"), lmf);
        // The list of establishments is a separate road that carries the same year. Both are
        // checked, as the client may read either.
        QCOMPARE(listed[QStringLiteral("annescolaire")].toObject(), expected);
        QCOMPARE(listed[QStringLiteral("ascolairemenu")][0][QStringLiteral("id")].toString(), QStringLiteral("2026-2027"));
        // Logins are rewritten to show the new year, and the refusal must come through that
        // unchanged.
        QCOMPARE(login(QStringLiteral("secretaire"), QStringLiteral("faux"))[QStringLiteral("erreur")].toString(),
            QStringLiteral("Code d'authentification, nom utilisateur ou mot de passe incorrect."));

        // Corrected: the same year in its place, not twice.
        post(QStringLiteral("anScolaire"), yearFields("2026-2027", "AUCUN", "[{\"num\":8,\"mois\":\"Septembre\"}]"));
        // The division goes from semesters to none and the menu still has three entries: the year
        // is found by its name and replaced, not put in front once more.
        const QJsonObject ours = rowWith(login()[QStringLiteral("message")][QStringLiteral("ecoles")].toArray(), QStringLiteral("id"), lmf);
        QCOMPARE(ours[QStringLiteral("annescolaire")][QStringLiteral("periode")].toString(), QStringLiteral("AUCUN"));
        QCOMPARE(ours[QStringLiteral("ascolairemenu")].toArray().size(), 3);
    }

    void aRefusedSchoolYearChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // Three periods that are right in themselves, so that the rows using them fail for the one
        // thing each row spoils.
        const QString three = QStringLiteral("[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-12-18\"},"
                                             "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-03-26\"},"
                                             "{\"num\":3,\"debut\":\"2027-04-12\",\"fin\":\"2027-06-30\"}]");
        QTest::newRow("unknown establishment") << yearFields("2026-2027", "TRIMESTRE", three, "2026-09-14", "2027-06-30", "ECL-X")
                                               << "Établissement introuvable : « ECL-X ».";
        // Two messages are alike but for the value: a single year lacks the form, and 2027-2026
        // has the form but runs backwards.
        QTest::newRow("no year") << yearFields("2026", "TRIMESTRE", three)
                                 << "Année scolaire incorrecte : « 2026 » n'est pas de la forme 2025-2026, la fin après le début.";
        QTest::newRow("the end before the start")
            << yearFields("2027-2026", "TRIMESTRE", three)
            << "Année scolaire incorrecte : « 2027-2026 » n'est pas de la forme 2025-2026, la fin après le début.";
        QTest::newRow("unknown division") << yearFields("2026-2027", "TRIMESTRES", three)
                                          << "Découpage inconnu : « TRIMESTRES » n'est ni AUCUN, ni TRIMESTRE, ni SEMESTRE.";
        QTest::newRow("a first day that is none") << yearFields("2026-2027", "TRIMESTRE", three, "2026-02-30")
                                                  << "Date incorrecte : « 2026-02-30 » n'est pas un jour (aaaa-mm-jj).";
        // The start is moved to September 2027 while the end stays in June 2027. The dates are
        // sent as yyyy-mm-dd, but the message shows them day first.
        QTest::newRow("ending before it starts") << yearFields("2026-2027", "TRIMESTRE", three, "2027-09-14", "2027-06-30")
                                                 << "L'année scolaire finit le 30/06/2027, avant son début, le 14/09/2027.";
        QTest::newRow("unreadable periods") << yearFields("2026-2027", "TRIMESTRE", "{")
                                            << "Périodes illisibles : le serveur attend la liste des périodes de l'année.";
        // Both periods are well formed; it is their number that does not fit, since TRIMESTRE
        // needs three.
        QTest::newRow("two trimesters")
            << yearFields("2026-2027", "TRIMESTRE", "[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-12-18\"},"
                                                    "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-06-30\"}]")
            << "Le découpage TRIMESTRE compte 3 périodes : 2 reçue(s).";
        // The number of periods is right for SEMESTRE, so the check goes on to the days of each:
        // the first ends on 1 September, before it starts on the 14th. The message gives the
        // period's number.
        QTest::newRow("a period that ends first")
            << yearFields("2026-2027", "SEMESTRE", "[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-09-01\"},"
                                                   "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-06-30\"}]")
            << "Période 1 incorrecte : du « 2026-09-14 » au « 2026-09-01 ».";
        // Months are numbered from 0, as September is 8 in the test above, so 12 would be a
        // thirteenth. The message quotes the name, not the number.
        QTest::newRow("a thirteenth month") << yearFields("2026-2027", "AUCUN", "[{\"num\":12,\"mois\":\"Treizième\"}]")
                                            << "Mois incorrect : « Treizième » n'est pas un mois de l'année.";
    }

    void aRefusedSchoolYearChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // A year shows in two places, the login and the list of establishments. The helper reads
        // the list, so the login is taken here as raw bytes and compared again at the end.
        const QByteArray before = post(QStringLiteral("seConnecter"),
            { { "username", "secretaire" }, { "password", "demo" }, { "code_auth", "LMF" }, { "storedb", "" } });
        refusalChangesNothing(QStringLiteral("anScolaire"), fields, erreur, QStringLiteral("maLstEcole"));
        QCOMPARE(post(QStringLiteral("seConnecter"),
                     { { "username", "secretaire" }, { "password", "demo" }, { "code_auth", "LMF" }, { "storedb", "" } }),
            before);
    }

    // --- The work areas' lists of classes, subjects and teachers ---

    // Every reply of a list, by the fields that choose it, and its own (no field).
    QHash<QString, QJsonObject> listReplies(const QString &list)
    {
        // The folder describes such a list in a file beside it: which fields choose the reply, and
        // the replies by the values of those fields. The keys give the questions to ask, while the
        // answers come from the server. With no file the result is empty.
        QFile file(demo + QLatin1Char('/') + list + QStringLiteral(".selon.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
        QStringList fields;
        // The description gives a single field as a string and several as a list. Both become a
        // list here, so the loop below has one case to handle.
        if (description[QStringLiteral("champ")].isArray())
            for (const QJsonValue &f : description[QStringLiteral("champ")].toArray())
                fields << f.toString();
        else
            fields << description[QStringLiteral("champ")].toString();
        // The empty key stands for the list asked without any field, which has an answer of its
        // own.
        QHash<QString, QJsonObject> replies { { QString(), json(post(list, {})) } };
        for (const QString &key : description[QStringLiteral("reponses")].toObject().keys()) {
            // A key joins its values with a bar in the order of the fields: for fields idClasse
            // and idEtablissement, a key "A|B" sends A as the first and B as the second. value(i)
            // gives an empty string when a key has fewer parts than there are fields.
            const QStringList values = key.split(u'|');
            Fields sent;
            for (int i = 0; i < fields.size(); ++i)
                sent.append({ fields[i], values.value(i) });
            replies.insert(key, json(post(list, sent)));
        }
        return replies;
    }

    static QStringList workLists()
    {
        // The classes of three work areas, then the educator's subjects and teachers. A list named
        // here is covered by the next test without more code.
        return { QStringLiteral("appEducateurClasses"), QStringLiteral("appComptabiliteClasses"),
            QStringLiteral("appEnseignantClasses"), QStringLiteral("appEducateurMatieres"),
            QStringLiteral("appEducateurEnseignants") };
    }

    // The configuration saved as it is gives every list back as the folder holds it: they are
    // made from the configuration as the folder's are.
    void theWorkListsAreTheConfigurations()
    {
        // Lists by name, then replies by key, all taken before the save. The save makes the server
        // build the lists again, and what it builds must match these.
        QHash<QString, QHash<QString, QJsonObject>> before;
        for (const QString &list : workLists())
            before.insert(list, listReplies(list));
        const QJsonObject sixA = rowWith(classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray(),
            QStringLiteral("idClasse"), QStringLiteral("CLS0109-0825-2500-001"));
        // Position 6 holds the class's subjects and teachers. It is filled from the class's own
        // record, for a save without them would take them away and the lists would rightly change.
        Fields fields = classFields(QStringLiteral("CLS0109-0825-2500-001"), "6EME", "A", "[\"" + lmf + "\"]", "50");
        fields[6].second = sixA[QStringLiteral("matiEnsg")].toString();
        // The save has to be accepted: after a refusal the lists would be unchanged too, and the
        // test would prove nothing.
        QCOMPARE(json(post(QStringLiteral("enrClasse"), fields))[QStringLiteral("action")].toString(), QStringLiteral("enrClasse"));
        for (const QString &list : workLists()) {
            const QHash<QString, QJsonObject> after = listReplies(list);
            // The sizes are compared first, since the loop goes through the replies after the save
            // and would not notice a missing one.
            QCOMPARE(after.size(), before[list].size());
            // Parsed objects are compared, so key order does not count here. The message names the
            // list and the key, and cuts the reply to 700 characters to stay readable.
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                QVERIFY2(*it == before[list].value(it.key()),
                    qPrintable(list + QStringLiteral(" «") + it.key() + QStringLiteral("»:\n")
                        + QString::fromUtf8(QJsonDocument(*it).toJson(QJsonDocument::Compact)).left(700)));
        }
    }

    // A class added with a subject and its teacher shows in the educator's and the accountant's
    // classes, in the teacher's classes, with its subject and teacher for the timetable, and
    // among the teacher's classes in the teachers' lists; a subject renamed is renamed there; a
    // teacher added is in his establishment's teachers; the class deleted leaves them all.
    void theWorkListsFollowTheConfiguration()
    {
        // Both records are in the folder already, so the class can refer to them by id. Only the
        // class itself is new.
        const QString kouassi = QStringLiteral("ESG0309-0825-2514-101");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        Fields fields = classFields("", "6EME", "D", "[\"" + lmf + "\"]");
        // The subject is given with its name, its id, the teacher's id and the mark pp. The name
        // is sent too, but the renaming below shows that the lists go by the id.
        fields[6].second = QStringLiteral("{\"matieres\":[{\"nom\":\"Mathématiques\",\"idMtr\":\"%1\",\"idEsg\":\"%2\","
                                          "\"coef\":\"3\",\"pp\":true}],\"enseignants\":[]}")
                               .arg(math, kouassi);
        post(QStringLiteral("enrClasse"), fields);
        // The id is known in advance, being the first one given to a new class. The checks that
        // follow would find nothing if the numbering changed.
        const QString id = QStringLiteral("CLS0109-0825-2500-010");
        const QJsonObject educator = rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } }))
                                                 [QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id);
        // An exact object: level and number are joined into "6EME D", and no key of the
        // configuration, such as the capacity, slips into this shorter row.
        QCOMPARE(educator, QJsonObject({ { "id", id }, { "classe", "6EME D" }, { "cycle", "SECONDAIRE" } }));
        QCOMPARE(json(post(QStringLiteral("appEducateurClasses"), {})), json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } })));
        // The other establishment's educator must not see the class. rowWith gives an empty object
        // when no row has the id.
        QVERIFY(rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", gsp } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
        // The accountant's list keeps the level apart, where the educator's has it joined to the
        // number.
        QCOMPARE(rowWith(json(post(QStringLiteral("appComptabiliteClasses"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toArray(),
                     QStringLiteral("id"), id)[QStringLiteral("niveau")].toString(),
            QStringLiteral("6EME"));
        // This list is chosen by the teacher and not by the establishment. The class reaches it
        // only through the teacher's id given with the subject, and the row adds pp, taken from
        // there.
        const QJsonArray his = json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", kouassi } }))[QStringLiteral("message")].toArray();
        QCOMPARE(his.last().toObject(), QJsonObject({ { "id", id }, { "classe", "6EME D" }, { "cycle", "SECONDAIRE" }, { "pp", true } }));
        // The first row is the prompt of a choice box, with an empty id, so the subjects start at
        // position 1. The teachers of a subject are JSON text inside a string and not a list.
        QCOMPARE(json(post(QStringLiteral("appEducateurMatieres"), { { "idClasse", id } }))[QStringLiteral("message")],
            QJsonArray({ QJsonObject { { "idMatiere", "" }, { "matiere", "-- Choisir --" }, { "enseignants", "[]" } },
                QJsonObject { { "idMatiere", math }, { "matiere", "Mathématiques" },
                    { "enseignants", "[{\"idEnseignant\":\"" + kouassi + "\",\"nom\":\"KOUASSI Yao Bernard\"}]" } } }));
        const QJsonArray ofClass = json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", id }, { "idEtablissement", lmf } }))
                                       [QStringLiteral("message")].toArray();
        QCOMPARE(ofClass.size(), 1);
        // Only the end is checked, because he teaches elsewhere too: the new class must come last,
        // after a line break, behind the classes he had.
        QVERIFY2(ofClass[0][QStringLiteral("classe_matieres")].toString().endsWith(QStringLiteral("<br>6EME D : Mathématiques")),
            qPrintable(ofClass[0][QStringLiteral("classe_matieres")].toString()));
        // Asked for the whole establishment, his row is the same as when asked for the one class.
        // The class asked for chooses which teachers are listed, but does not shorten the classes
        // shown for each.
        QCOMPARE(rowWith(json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", "" }, { "idEtablissement", lmf } }))
                             [QStringLiteral("message")].toArray(),
                     QStringLiteral("idEnseignant"), kouassi),
            ofClass[0].toObject());

        // The class is not saved again. It still holds the name "Mathématiques" it was sent with,
        // so "Maths" can only appear if the list looks the name up by the subject's id.
        post(QStringLiteral("enrMatiere"), subjectFields(math, "Maths", "3", "SECONDAIRE"));
        QCOMPARE(json(post(QStringLiteral("appEducateurMatieres"), { { "idClasse", id } }))[QStringLiteral("message")][1]
                     [QStringLiteral("matiere")].toString(),
            QStringLiteral("Maths"));

        postParts(QStringLiteral("enrEnseignant"), teacherParts("", "DIALLO", "LMF-ESG9001", lmf));
        const QJsonObject added = rowWith(json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", "" }, { "idEtablissement", lmf } }))
                                              [QStringLiteral("message")].toArray(),
            QStringLiteral("nom"), QStringLiteral("DIALLO"));
        // A teacher without classes is listed all the same, with an empty text, and his own list
        // of classes is empty rather than an error.
        QCOMPARE(added[QStringLiteral("classe_matieres")].toString(), QString());
        QCOMPARE(json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", added[QStringLiteral("idEnseignant")].toString() } }))
                     [QStringLiteral("message")].toArray(),
            QJsonArray());

        // This class can be deleted although it has a subject and a teacher: what holds a class
        // back is its pupils, and it has none.
        post(QStringLiteral("rmvClasse"), { { "idClasse", id }, { "idEtablissement", "[\"" + lmf + "\"]" } });
        QVERIFY(rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
        // The teacher's list is checked apart from the educator's, as it is chosen by another
        // field and could keep the class after the other has dropped it.
        QVERIFY(rowWith(json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", kouassi } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
    }
};

// Each test file is a program of its own with its own main. As the class is declared in the .cpp,
// its moc output must be included after it for the program to link.
QTEST_MAIN(TestDemoConfig)

#include "tst_democonfig.moc"

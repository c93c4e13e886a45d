/*
 * Posts the forms of the school's pages to the server under test and compares its JSON replies
 * before and after: a write goes out with post or postParts, then the reads that should show it
 * are asked again. Qt Test runs the slots that return void and take no argument, once per row of
 * the matching _data slot; the others are helpers for reading and picking rows. The figures
 * expected hold only from the starting data, so no test or row may count on what another wrote.
 * The checks are of four kinds: a write shows everywhere it should, a refusal changes nothing,
 * saving a record as it is changes nothing, a deletion clears every list tested.
 */
#include "demotest.h"

// The pupils' roads (demopupils.h): pupils enrolled, corrected and deleted, roll calls and
// absences, marks.

class TestDemoPupils : public DemoTest {
    Q_OBJECT

private slots:
    // --- Absences ---

    QJsonObject absences(const QString &pupil)
    {
        // The reply carries the rows under "message" and their count and hours under "total". A
        // pupil with no absences, or one who has been deleted, gives an empty "message" array,
        // which the tests below rely on.
        return json(post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } }));
    }

    QJsonObject classAbsences(const QString &classId)
    {
        return json(post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } }));
    }

    // A row's "colonnes" is a text that itself holds a JSON array, so it is parsed a second time
    // to get the cells. Text that does not parse, or a row without the field, gives an empty list
    // rather than a failure. The double coding also explains the escaped quotes in the tests that
    // search "colonnes" without going through here.
    static QStringList cellsOf(const QJsonValue &row)
    {
        QStringList texts;
        for (const QJsonValue &cell :
            QJsonDocument::fromJson(row[QStringLiteral("colonnes")].toString().toUtf8()).array())
            texts << cell[QStringLiteral("colonne")].toString();
        return texts;
    }

    // Finds a row by its first cell, the pupil's number. value(0) gives an empty text for a row
    // without cells, where [0] would be out of range. The empty object returned when nothing
    // matches is itself a result: the deletion test compares against it to prove that the row is
    // gone.
    QJsonObject classRow(const QString &classId, const QString &number)
    {
        for (const QJsonValue &row : classAbsences(classId)[QStringLiteral("message")].toArray())
            if (cellsOf(row).value(0) == number)
                return row.toObject();
        return {};
    }

    // A roll call gives each pupil marked absent an absence of the lesson, its length in
    // minutes; his file and his class's absences count it.
    void aRollCall()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // Taken before the roll call, because the sums below build on it: 3 absences and 6 h
        // become 4 and 7.25 h once 75 minutes, 1.25 h, are added.
        const QJsonObject koneBefore = absences(kone);
        QCOMPARE(koneBefore[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "3" }, { "taux", "6 h" } }));
        QVERIFY(absences(aka)[QStringLiteral("message")].toArray().isEmpty());
        // The absent pupils travel as JSON text inside one form field. The two ids go in through a
        // single arg call, which fills %1 and %2 in one pass.
        const QString absents = QStringLiteral(
            "[{\"id\":\"%1\",\"nom\":\"KONÉ Aya Grâce\"},{\"id\":\"%2\",\"nom\":\"AKA Moussa\"}]")
                                    .arg(kone, aka);
        // An empty "id" asks for new absences. In a roll call "duree" counts minutes, so a lesson
        // from 08:15 lasting 75 must come back as 08:15 - 09:30 and as 1.25 h.
        const Fields fields { { "id", "" }, { "date", "2026-02-09" }, { "classe", sixA },
            { "cours", "MTR1009-0825-2531-104" }, { "heure", "08:15" }, { "duree", "75" },
            { "absents", absents }, { "type_personne", "ELEVE" }, { "idEtablissement", lmf } };
        QCOMPARE(json(post(QStringLiteral("pointageAuCours"), fields))[QStringLiteral("action")].toString(),
            QStringLiteral("pointageAuCours"));

        const QJsonObject theirs = absences(aka);
        QCOMPARE(theirs[QStringLiteral("message")].toArray().size(), 1);
        const QJsonValue row = theirs[QStringLiteral("message")][0];
        // The cells are, in order, the date, the reason, the hours, whether it is justified, the
        // document and the remark. A roll call knows nothing of the reason, document or remark, so
        // these stay empty and the absence counts as unjustified, "NON".
        QCOMPARE(cellsOf(row), QStringList({ "09/02/2026", "", "08:15 - 09:30", "NON", "", "" }));
        QCOMPARE(row[QStringLiteral("heure_de_cours")].toString(), QStringLiteral("08:15"));
        QCOMPARE(row[QStringLiteral("duree_de_cours")].toString(), QStringLiteral("75"));
        QCOMPARE(theirs[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "1" }, { "taux", "1.25 h" } }));
        // Hers come by date: the new one after the three of the first term.
        const QJsonArray hers = absences(kone)[QStringLiteral("message")].toArray();
        QCOMPARE(hers.size(), 4);
        QCOMPARE(cellsOf(hers[3]).value(0), QStringLiteral("09/02/2026"));
        // The oldest row must be the very one read before the roll call: adding an absence may not
        // rewrite or reorder those already there.
        QCOMPARE(hers[0], koneBefore[QStringLiteral("message")][0]);
        QCOMPARE(absences(kone)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "4" }, { "taux", "7.25 h" } }));
        QCOMPARE(cellsOf(classRow(sixA, akaNumber)),
            QStringList({ akaNumber, "AKA Moussa", "6EME A", "15/09/2025 - 30/06/2026", "1", "1.25" }));
        // mid(4) drops the number, name, class and dates and keeps the two figures that the roll
        // call changes, the count and the hours.
        QCOMPARE(
            cellsOf(classRow(sixA, QStringLiteral("LMF-AQK10234"))).mid(4), QStringList({ "4", "7.25" }));
        // A pupil of the class without absences has no row.
        QCOMPARE(classRow(sixA, QStringLiteral("none")), QJsonObject());
    }

    // A pupil's report card shows the hours of his absences in its period: a roll call, or an
    // absence recorded in his file, adds to the card of the period it falls in, and to no other.
    void anAbsenceShowsOnTheCardOfItsPeriod_data()
    {
        // Column names and types have to match the QFETCH calls of the test. "period" is the card
        // that must gain "hours", and "other" is a card of the same pupil that must stay as it
        // was.
        QTest::addColumn<QString>("road");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("other");
        QTest::addColumn<double>("hours");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString cp1 = QStringLiteral("CLS0109-0825-2500-006");
        const QString silue = QStringLiteral("ELV5510-0925-2600-155");
        const auto absent = [](const QString &id) { return QStringLiteral("[{\"id\":\"%1\",\"nom\":\"X\"}]").arg(id); };
        // A quarter of an hour is the case where whole hours would lose the absence: 15 minutes
        // must add 0.25 to the card. The ninth of February falls in the second term, so the first
        // term's card is the one watched for no change.
        QTest::newRow("a roll call of a quarter of an hour")
            << "pointageAuCours"
            << Fields { { "id", "" }, { "date", "2026-02-09" }, { "classe", sixA }, { "cours", "MTR1009-0825-2531-104" },
                   { "heure", "08:15" }, { "duree", "15" }, { "absents", absent(aka) }, { "type_personne", "ELEVE" },
                   { "idEtablissement", lmf } }
            << sixA << aka << "2eme TRIMESTRE" << "1er TRIMESTRE" << 0.25;
        // From the pupil's file "duree" counts hours, not minutes as in the roll call: 2 adds 2.0
        // to the card. A primary class has months for periods, so the fourteenth of November
        // belongs to NOVEMBRE and the card of OCTOBRE must not move.
        QTest::newRow("an absence of a primary month, from the file")
            << "enrAbsence"
            << Fields { { "id", "" }, { "date", "2025-11-14" }, { "classe", cp1 }, { "cours", "" }, { "heure", "10:00" },
                   { "duree", "2" }, { "absents", absent(silue) }, { "type_personne", "ELEVE" }, { "motif", "Paludisme" },
                   { "justifiee", "OUI" }, { "observation", "" }, { "xdocuments", "[]" } }
            << cp1 << silue << "NOVEMBRE" << "OCTOBRE" << 2.0;
    }

    void anAbsenceShowsOnTheCardOfItsPeriod()
    {
        QFETCH(QString, road);
        QFETCH(Fields, fields);
        QFETCH(QString, classId);
        QFETCH(QString, pupil);
        QFETCH(QString, period);
        QFETCH(QString, other);
        QFETCH(double, hours);
        // Reads the hours as text from the pupil's card among all those of his class for the
        // period asked. It goes back to the server at each call, so the same lambda gives the
        // figure before and after the write.
        const auto cardHours = [&](const QString &of) {
            const QJsonArray cards = json(post(QStringLiteral("appEnseignantBulletins"),
                { { "idClasse", classId }, { "periode", of } }))[QStringLiteral("message")]
                                         .toArray();
            return rowWith(cards, QStringLiteral("ideleve"), pupil)[QStringLiteral("absence")].toString();
        };
        const QString before = cardHours(period);
        const QString untouched = cardHours(other);
        QVERIFY(!before.isEmpty());
        // The pupil's file posts its form in parts, the roll call as a plain form.
        const QByteArray answer = road == QLatin1String("enrAbsence") ? postParts(road, fields) : post(road, fields);
        QCOMPARE(json(answer)[QStringLiteral("action")].toString(), road);
        // Compared as numbers, since the text may change its number of decimals as hours are
        // added; the untouched card below is compared as text, to the letter.
        QCOMPARE(cardHours(period).toDouble(), before.toDouble() + hours);
        QCOMPARE(cardHours(other), untouched);
    }

    // Each row spoils one value and leaves the date, time, length and list otherwise well formed,
    // so the message expected can come from that value alone. The messages quote the value
    // received, which is why an empty one shows as « ».
    void aRefusedRollCallChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString one = QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka);
        QTest::newRow("no date") << Fields { { "date", "" }, { "heure", "08:00" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte : « » à « 08:00 » n'est pas un jour "
                                    "(aaaa-mm-jj) à une heure (hh:mm).";
        QTest::newRow("no time") << Fields { { "date", "2026-02-09" }, { "heure", "8h" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte : « 2026-02-09 » à « 8h » n'est pas un "
                                    "jour (aaaa-mm-jj) à une heure (hh:mm).";
        QTest::newRow("no length") << Fields { { "date", "2026-02-09" }, { "heure", "08:00" },
            { "duree", "" }, { "absents", one } }
                                   << "Durée du cours incorrecte : « » n'est pas un nombre de minutes de 1 à 600.";
        QTest::newRow("absents unreadable") << Fields { { "date", "2026-02-09" }, { "heure", "08:00" },
            { "duree", "60" }, { "absents", "AKA Moussa" } }
                                            << "Liste des absents illisible : le serveur attend une liste d'élèves.";
        // The first pupil of the list is a real one and the second is not. The whole roll call
        // must be refused, without recording the first: this is the row where writing pupil by
        // pupil would leave half a roll call behind. The message takes the name from the form, as
        // the unknown id has none on the server.
        QTest::newRow("an unknown pupil among them") << Fields { { "date", "2026-02-09" },
            { "heure", "08:00" }, { "duree", "60" },
            { "absents",
                QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"},{\"id\":\"X\",\"nom\":\"Personne\"}]")
                    .arg(aka) } } << "Élève introuvable : Personne.";
    }

    void aRefusedRollCallChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The absences of aka are the reply to watch, because he is the valid pupil in the rows
        // whose list can be read: a roll call recorded in part would show in his file.
        refusalChangesNothing(QStringLiteral("pointageAuCours"), fields, erreur, QStringLiteral("dossierEleveAbsences"),
            { { "idEleve", aka } });
    }

    // An absence recorded in the pupil's file, with a document, then corrected without it.
    void anAbsenceFromThePupilsFile()
    {
        // The order of these fields counts: the correction further down changes entries 0, 5 and
        // 11 by position, which are "id", "duree" and "xdocuments". Inserting a field before them
        // means changing those indexes too.
        const Fields fields { { "id", "" }, { "date", "2026-01-12" }, { "classe", "CLS0109-0825-2500-001" },
            { "cours", "" }, { "heure", "10:00" }, { "duree", "2" },
            { "absents", QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka) },
            { "type_personne", "ELEVE" }, { "motif", "Paludisme" }, { "justifiee", "OUI" },
            { "observation", "Certificat remis" }, { "xdocuments", "[]" } };
        // The file name carries a folder, a space and an accented letter on purpose. The server
        // must keep the last part of the path and put one underscore for each character it does
        // not accept: "../certificat médical.pdf" becomes "certificat_m_dical.pdf".
        const QByteArray answer = postParts(QStringLiteral("enrAbsence"), fields,
            { filePart("form-data; name=\"documents\"; filename=\"../certificat médical.pdf\"", "%PDF-1.4 certificat",
                "application/pdf") });
        QCOMPARE(json(answer)[QStringLiteral("action")].toString(), QStringLiteral("enrAbsence"));

        QJsonObject theirs = absences(aka);
        const QJsonValue row = theirs[QStringLiteral("message")][0];
        // Here "duree" is 2 hours, so 10:00 gives 10:00 - 12:00 and a total of 2 h. The document's
        // cell shows the name as stored, not the one sent.
        QCOMPARE(cellsOf(row),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 12:00", "OUI", "certificat_m_dical.pdf",
                "Certificat remis" }));
        QCOMPARE(
            theirs[QStringLiteral("total")].toObject(), QJsonObject({ { "nbre", "1" }, { "taux", "2 h" } }));
        // The row gives the document's full address, which is then fetched with a plain GET: that
        // the name is listed does not prove that the bytes were kept and can be read back.
        const QString address = row[QStringLiteral("document")][0][QStringLiteral("filename")].toString();
        QCOMPARE(address, server->baseAddress() + QStringLiteral("/medias/absences/certificat_m_dical.pdf"));
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        // The spy is set up before the event loop runs again, so the end of the request cannot be
        // missed. The reply belongs to the unique_ptr, which has to outlive both the wait and
        // readAll.
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 certificat"));

        // Corrected: an hour, the document named back as deleted.
        const QString id = row[QStringLiteral("idabsence")].toString();
        Fields again = fields;
        // The id given by the server turns the same form into a correction. One hour in place of
        // two moves the end to 11:00, and "supprimer" set to true removes the document, which is
        // named by its stored name and not by its address. No file part goes with this second
        // form.
        again[0].second = id;
        again[5].second = QStringLiteral("1");
        again[11].second = QStringLiteral("[{\"filename\":\"certificat_m_dical.pdf\",\"supprimer\":true}]");
        QCOMPARE(json(postParts(QStringLiteral("enrAbsence"), again))[QStringLiteral("action")].toString(),
            QStringLiteral("enrAbsence"));
        theirs = absences(aka);
        // Still one row, under the same id: a correction that recorded a second absence would give
        // two.
        QCOMPARE(theirs[QStringLiteral("message")].toArray().size(), 1);
        QCOMPARE(cellsOf(theirs[QStringLiteral("message")][0]),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 11:00", "OUI", "", "Certificat remis" }));
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("idabsence")].toString(), id);
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("document")].toArray(), QJsonArray());
    }

    // Every recorded absence saved again from the pupil's file as it is changes no reply.
    void savingAnAbsenceAsItIsChangesNoReply()
    {
        // Counts the absences really saved again. The check after the loop needs more than 15, so
        // that the test cannot pass by skipping pupil after pupil.
        int saved = 0;
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", lmf } }))[QStringLiteral("message")]
                                         .toArray()) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QJsonArray rows = absences(pupil)[QStringLiteral("message")].toArray();
            if (rows.isEmpty())
                continue;
            // The fee list gives the class by its name while the absences are asked by class id. A
            // name that is not in this table yields an empty id; the check a few lines down, that
            // the class has absences, stops the test there instead of comparing two empty replies.
            const QString classId = QHash<QString, QString> {
                { "6EME A", "CLS0109-0825-2500-001" }, { "5EME B", "CLS0109-0825-2500-002" },
                { "4EME C", "CLS0109-0825-2500-003" }, { "3EME A", "CLS0109-0825-2500-004" },
                { "2NDE C", "CLS0109-0825-2500-005" }
            }.value(row[QStringLiteral("classe")].toString());
            // Both replies are kept as raw bytes, not as parsed JSON, so that a change in the
            // order of the fields, in the spacing or in the form of a number is noticed as well.
            const QByteArray file = post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } });
            const QByteArray list = post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } });
            QVERIFY(!classAbsences(classId)[QStringLiteral("message")].toArray().isEmpty());
            // The last row of the pupil's file is the one sent back, one absence for each pupil
            // who has any.
            const QJsonValue last = rows.last();
            const QStringList c = cellsOf(last);
            // Documents go back by bare name: section takes what follows the last slash of the
            // address. "supprimer" false says to keep them; the form carries no file, so this list
            // is what speaks for the documents already there.
            QJsonArray named;
            for (const QJsonValue &document : last[QStringLiteral("document")].toArray())
                named.append(QJsonObject {
                    { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                    { "supprimer", false } });
            // The form is rebuilt from what the replies show. The date is turned round, 12/01/2026
            // becoming 2026-01-12; the reason, the justification and the remark come from cells 1,
            // 3 and 5; the time and length come from their own fields, since cell 2 shows them
            // merged as a span. The name is left empty in "absents": the id alone must be enough
            // for a known pupil.
            const Fields fields { { "id", last[QStringLiteral("idabsence")].toString() },
                { "date",
                    QDate::fromString(c[0], QStringLiteral("dd/MM/yyyy"))
                        .toString(QStringLiteral("yyyy-MM-dd")) },
                { "heure", last[QStringLiteral("heure_de_cours")].toString() },
                { "duree", last[QStringLiteral("duree_de_cours")].toString() },
                { "absents", QStringLiteral("[{\"id\":\"%1\",\"nom\":\"\"}]").arg(pupil) }, { "motif", c[1] },
                { "justifiee", c[3] }, { "observation", c[5] },
                { "xdocuments", QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact)) } };
            // The action is checked first, because a refused save would also leave both replies as
            // they were and the comparisons after it would prove nothing.
            QCOMPARE(
                json(postParts(QStringLiteral("enrAbsence"), fields))[QStringLiteral("action")].toString(),
                QStringLiteral("enrAbsence"));
            QVERIFY2(post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } }) == file,
                qPrintable(pupil));
            QVERIFY2(post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } }) == list,
                qPrintable(pupil));
            ++saved;
        }
        QVERIFY(saved > 15);
    }

    // --- Marks ---

    QJsonObject marksSheet(const QString &classId, const QString &period, const QString &subject)
    {
        return json(post(QStringLiteral("notesEleves"),
            { { "idClasse", classId }, { "periode", period }, { "matiere", subject } }));
    }

    // The same marks from the pupil's side: his subjects for the period, each with its own
    // "notes", whatever the sheet they were entered in.
    QJsonObject pupilMarks(const QString &pupil, const QString &period)
    {
        return json(post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", period } }));
    }

    // A pupil who is not in the sheet gives an empty object, from which every later read yields an
    // empty text or array.
    static QJsonObject entryOf(const QJsonObject &sheet, const QString &pupil)
    {
        for (const QJsonValue &entry : sheet[QStringLiteral("eleves")].toArray())
            if (entry[QStringLiteral("idEleve")].toString() == pupil)
                return entry.toObject();
        return {};
    }

    // Works out the average the server should give: each mark is brought to 20, weighted by its
    // coefficient, and the sum divided by the coefficients. With 14.5 on 20, coefficient 2, and 5
    // on 10, coefficient 1: (29 + 10) / 3 = 13. It needs at least one mark and a scale for each,
    // or it divides by zero; the test of marks without a scale fills the scale in before calling.
    static double average(const QJsonArray &marks)
    {
        double sum = 0, coefs = 0;
        for (const QJsonValue &m : marks) {
            sum += m[QStringLiteral("note")].toString().toDouble() * 20
                / m[QStringLiteral("noteSur")].toString().toDouble()
                * m[QStringLiteral("coef")].toString().toDouble();
            coefs += m[QStringLiteral("coef")].toString().toDouble();
        }
        return sum / coefs;
    }

    // A mark a teacher records shows in the class's sheet, with the pupil's new average and the
    // class's, and in the pupil's file.
    void aMarkShowsInTheSheetAndTheFile()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        const QJsonObject before = marksSheet(sixA, term, math);
        // A second subject of the same class and period, read before the mark is recorded and
        // again after it, to show that the write stays within its own subject.
        const Fields french { { "idClasse", sixA }, { "periode", term },
            { "matiere", "MTR1009-0825-2531-101" } };
        const QByteArray frenchSheet = post(QStringLiteral("notesEleves"), french);
        // In a secondary class block 0 is the subject asked. The two marks he starts with put the
        // new one at index 2, which the reads below use.
        const QJsonArray had
            = entryOf(before, aka)[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(had.size(), 2);
        // The form holds one part per pupil, whose JSON lists his marks. This one also carries his
        // id and name as "eleve" and "nomeleve"; the other tests send "notes" alone, and the
        // server must take both.
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "eleve", aka }, { "nomeleve", "AKA Moussa" },
                        { "notes",
                            QJsonArray { sentMark("2026-02-12", "DEVOIR", "14.5", "2", math) } } } } })));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrNote"));

        const QJsonObject after = marksSheet(sixA, term, math);
        const QJsonObject entry = entryOf(after, aka);
        const QJsonArray marks = entry[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(marks.size(), 3);
        QCOMPARE(marks[0], had[0]);
        // The new mark comes last. Its id is made by the server, so its form is checked and take
        // removes it from the copy; what is left can then be compared as a whole object, which
        // also catches a field too many.
        QJsonObject added = marks[2].toObject();
        QVERIFY(QRegularExpression(QStringLiteral("^NTE\\d{6}$"))
                    .match(added.take(QStringLiteral("idnotes")).toString())
                    .hasMatch());
        QCOMPARE(added,
            QJsonObject({ { "date", "12/02/2026" }, { "libelle", "DEVOIR" }, { "abvt", "D3" },
                { "note", "14.5" }, { "noteSur", "20" }, { "coef", "2" }, { "nom_matiere", "Mathématiques" },
                { "idmatiere", math }, { "periode", term } }));
        // The server cuts averages to two decimals and does not round them: 13.456 is written
        // "13.456", then loses its last character to give "13.45", where two decimals asked
        // directly would give 13.46. Going through three decimals first also absorbs the tiny
        // errors of binary fractions, so that 13.4999999 gives 13.50.
        const QString expected = QString::number(average(marks), 'f', 3).chopped(1);
        QCOMPARE(entry[QStringLiteral("moyenne")].toString(), expected);
        // Makes sure that the mark chosen really moves the average; if it did not, the comparison
        // above could pass on an average that was not worked out again.
        QVERIFY(entry[QStringLiteral("moyenne")] != entryOf(before, aka)[QStringLiteral("moyenne")]);
        // The class's average is the mean of the pupils' averages as shown, already cut to two
        // decimals. Pupils without a mark have an empty average and are left out of both the sum
        // and the count: they do not count as 0.
        double sum = 0;
        int n = 0;
        for (const QJsonValue &e : after[QStringLiteral("eleves")].toArray())
            if (!e[QStringLiteral("moyenne")].toString().isEmpty()) {
                sum += e[QStringLiteral("moyenne")].toString().toDouble();
                ++n;
            }
        QCOMPARE(
            after[QStringLiteral("moyenne_genele")].toString(), QString::number(sum / n, 'f', 3).chopped(1));
        // Other subjects' sheets are as they were.
        QCOMPARE(post(QStringLiteral("notesEleves"), french), frenchSheet);

        const QJsonArray file = pupilMarks(aka, term)[QStringLiteral("message")].toArray();
        // The file lists the class's eight subjects for the period, mathematics being the fourth,
        // under its name in capitals. Its marks carry fewer fields than those of the sheet: no id,
        // subject or period.
        QCOMPARE(file.size(), 8);
        QCOMPARE(file[3][QStringLiteral("matiere")].toString(), QStringLiteral("MATHÉMATIQUES"));
        QCOMPARE(file[3][QStringLiteral("notes")][0][QStringLiteral("notation")][2].toObject(),
            QJsonObject({ { "abvt", "D3" }, { "note", "14.5" }, { "noteSur", "20" }, { "coef", "2" },
                { "date", "12/02/2026" } }));

        // Corrected under its id, the mark keeps its place and its name.
        const QString id = marks[2][QStringLiteral("idnotes")].toString();
        // The id of the mark is what tells a correction from a new mark. Sent without it, the same
        // values would add a fourth mark, and the count of 3 below would fail.
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-02-12", "DEVOIR", "9", "2", math, id) } } } } }));
        const QJsonArray corrected = entryOf(
            marksSheet(sixA, term, math), aka)[QStringLiteral("notes")][0][QStringLiteral("notation")]
                                         .toArray();
        QCOMPARE(corrected.size(), 3);
        QCOMPARE(corrected[2][QStringLiteral("note")].toString(), QStringLiteral("9"));
        QCOMPARE(corrected[2][QStringLiteral("abvt")].toString(), QStringLiteral("D3"));
    }

    // A mark recorded shows on the pupil's report card of the period: the subject's line is his
    // average of the sheet with its rank, the line of its group and the card's figures follow.
    void aMarkShowsOnTheCard()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        const QJsonObject before = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        // Full marks with a coefficient of 5 weigh enough to move his average in the subject, and
        // with it the lines and totals that the card derives from it.
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka, QJsonObject { { "notes", QJsonArray { sentMark("2026-02-12", "DEVOIR", "20", "5", math) } } } } }));
        // The sheet's average serves as the reference for the card, so the two pages must agree to
        // the letter. The name hides the helper average for the rest of this method.
        const QString average = entryOf(marksSheet(sixA, term, math), aka)[QStringLiteral("moyenne")].toString();
        const QJsonArray cards = cardsOf(sixA, term);
        const QJsonObject card = rowWith(cards, QStringLiteral("ideleve"), aka);
        const QJsonArray lines = card[QStringLiteral("disciplines")].toArray();
        const QJsonObject line = rowWith(lines, QStringLiteral("idmatiere"), math);
        QCOMPARE(line[QStringLiteral("moy")].toString(), average);
        QVERIFY(line[QStringLiteral("moy")] != rowWith(before[QStringLiteral("disciplines")].toArray(), QStringLiteral("idmatiere"), math)[QStringLiteral("moy")]);
        const double coef = line[QStringLiteral("coef")].toString().toDouble();
        // The weighted figure starts from the average as shown, already cut, and is cut to two
        // decimals in its turn.
        QCOMPARE(line[QStringLiteral("moy_coef")].toString(), QString::number(average.toDouble() * coef, 'f', 3).chopped(1));
        // The rank is one more than the number of classmates strictly ahead, so equal averages
        // share a rank: with 15, 14 and 14, both pupils at 14 are second. An empty average reads
        // as 0 and is not ahead of anyone.
        int ahead = 0;
        for (const QJsonValue &other : cards)
            ahead += rowWith(other[QStringLiteral("disciplines")].toArray(), QStringLiteral("idmatiere"), math)[QStringLiteral("moy")]
                         .toString()
                         .toDouble()
                > average.toDouble();
        QCOMPARE(line[QStringLiteral("rang_")].toString(), QString::number(ahead + 1));
        // Its group (the line above the group's subjects) sums them; the card's total counts them all.
        double group = 0, total = 0;
        // Walks the card from top to bottom to find the group that mathematics belongs to. A line
        // without a subject id opens a group and starts the sum again; the first such line met
        // after mathematics ends the walk, leaving in groupLine and group the right heading and
        // its sum. CONDUITE has no id either but is not a heading, so it does not restart the sum.
        // With A, s1, B, mathematics, s2, CONDUITE, the sum is mathematics plus s2, compared with
        // line B.
        qsizetype groupLine = -1, mathLine = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i][QStringLiteral("idmatiere")].toString() == math)
                mathLine = i;
            if (lines[i][QStringLiteral("idmatiere")].toString().isEmpty()) {
                if (mathLine >= 0)
                    break;
                if (lines[i][QStringLiteral("matiere_")].toString() != QLatin1String("CONDUITE")) {
                    groupLine = i;
                    group = 0;
                }
                continue;
            }
            group += lines[i][QStringLiteral("moy_coef")].toString().toDouble();
        }
        // QCOMPARE allows doubles a small relative difference, which a sum of decimal figures
        // needs.
        QCOMPARE(lines[groupLine][QStringLiteral("moy_coef")].toString().toDouble(), group);
        // The group headings are left out, as they repeat the sum of their subjects and would
        // count them twice. CONDUITE belongs to no subject but does count in the total, so it is
        // let in by its name.
        for (const QJsonValue &each : lines)
            if (!each[QStringLiteral("idmatiere")].toString().isEmpty() || each[QStringLiteral("matiere_")].toString() == QLatin1String("CONDUITE"))
                total += each[QStringLiteral("moy_coef")].toString().toDouble();
        QCOMPARE(card[QStringLiteral("total")].toString(), QString::number(total, 'f', 3).chopped(1));
        QVERIFY(card[QStringLiteral("moyenne")] != before[QStringLiteral("moyenne")]);
    }

    // A mark given without a scale is kept without one, and every mark as the teacher typed it
    // (no decimals added): the sheet and the file show it so, and the average counts it as it is.
    void aMarkWithoutAScale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole, no scale") << "15" << "" << "15 / ";
        QTest::newRow("one decimal, no scale") << "12.5" << "" << "12.5 / ";
        QTest::newRow("two decimals, no scale") << "15.00" << "" << "15.00 / ";
        QTest::newRow("whole, on 20") << "15" << "20" << "15 / 20";
    }

    void aMarkWithoutAScale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, scale);
        QFETCH(QString, shown);
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        // The scale is the last argument of sentMark; the two empty ones before it stand for no id
        // and no copies.
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-02-12", "DEVOIR", typed, "2", math, {}, {}, scale) } } } } })));
        // Action and error are joined so that, when the mark is refused, the failure prints the
        // server's message instead of an empty action.
        QCOMPARE(answer[QStringLiteral("action")].toString() + answer[QStringLiteral("erreur")].toString(),
            QStringLiteral("enrNote"));
        const QJsonObject entry = entryOf(marksSheet(sixA, term, math), aka);
        const QJsonArray marks = entry[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(marks.size(), 3);
        // What the marks pages show of it (lignesNotes.js, texteNote): the mark, " / ", its scale.
        QCOMPARE(marks[2][QStringLiteral("note")].toString() + QStringLiteral(" / ")
                + marks[2][QStringLiteral("noteSur")].toString(),
            shown);
        // A mark without a scale counts as one on 20. The copy gets that scale written in, because
        // average divides by it and an empty text would read as 0. The array hands out copies of
        // its elements, hence the replace that puts the changed object back.
        QJsonArray onTwenty = marks;
        QJsonObject last = onTwenty[2].toObject();
        last.insert(QStringLiteral("noteSur"), QStringLiteral("20"));
        onTwenty.replace(2, last);
        QCOMPARE(entry[QStringLiteral("moyenne")].toString(), QString::number(average(onTwenty), 'f', 3).chopped(1));
        const QJsonObject inFile = pupilMarks(aka, term)[QStringLiteral("message")][3][QStringLiteral("notes")][0]
                                                        [QStringLiteral("notation")][2]
                                                            .toObject();
        // The pupil's file must give back the scale empty and the mark as typed: "15.00" may not
        // become "15", nor "15" become "15.00".
        QCOMPARE(inFile[QStringLiteral("noteSur")].toString(), scale);
        QCOMPARE(inFile[QStringLiteral("note")].toString(), typed);
    }

    // A period without marks yet: the first one makes its sheet, the class's pupils without
    // marks beside the one who has it; a primary class's sheet holds every subject.
    void theFirstMarksOfAPeriod_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("sheetSubject"); // the sheet's subject field
        QTest::addColumn<int>("block"); // the block the mark goes in
        QTest::newRow("secondary") << "CLS0109-0825-2500-001"
                                   << "3eme TRIMESTRE"
                                   << "MTR1009-0825-2531-104"
                                   << "MTR1009-0825-2531-104" << 0;
        // A primary sheet is asked without a subject and holds them all, so the mark has to be
        // looked for in its own block, the fourth. The secondary row asks for one subject and
        // finds it in block 0.
        QTest::newRow("primary") << "CLS0109-0825-2500-006"
                                 << "JANVIER"
                                 << "MTR1009-0825-2531-004"
                                 << "" << 3;
    }

    void theFirstMarksOfAPeriod()
    {
        QFETCH(QString, classId);
        QFETCH(QString, period);
        QFETCH(QString, subject);
        QFETCH(QString, sheetSubject);
        QFETCH(int, block);
        // The roll call gives the class's pupils in order. The sheet is expected to hold as many
        // and to start with the same one, which is why pupils[0] below is the pupil marked and
        // pupils[1] one without marks.
        const QJsonArray roster = json(
            post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } }))[QStringLiteral("eleves")]
                                      .toArray();
        const QString first = roster[0][QStringLiteral("idEleve")].toString();
        postParts(QStringLiteral("enrNote"),
            markParts(classId, period,
                { { first,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-01-20", "INTERROGATION", "16", "1", subject) } } } } }));
        const QJsonObject sheet = marksSheet(classId, period, sheetSubject);
        const QJsonArray pupils = sheet[QStringLiteral("eleves")].toArray();
        QCOMPARE(pupils.size(), roster.size());
        QCOMPARE(pupils[0][QStringLiteral("nom")], roster[0][QStringLiteral("nom")]);
        // A single mark of 16 with coefficient 1 gives 16.00. The class's average below is 16.00
        // as well, although the other pupils have no marks: they are left out of it, not counted
        // as 0.
        QCOMPARE(pupils[0][QStringLiteral("moyenne")].toString(), QStringLiteral("16.00"));
        QCOMPARE(
            pupils[0][QStringLiteral("notes")][block][QStringLiteral("notation")][0][QStringLiteral("abvt")]
                .toString(),
            QStringLiteral("I1"));
        // Without a mark the average is an empty text, not "0.00", and the list of marks is there
        // but empty, so the page can show the pupil's line all the same.
        QCOMPARE(pupils[1][QStringLiteral("moyenne")].toString(), QString());
        QCOMPARE(
            pupils[1][QStringLiteral("notes")][block][QStringLiteral("notation")].toArray(), QJsonArray());
        QCOMPARE(sheet[QStringLiteral("moyenne_genele")].toString(), QStringLiteral("16.00"));
        const QJsonArray file = pupilMarks(first, period)[QStringLiteral("message")].toArray();
        // The file lists all the subjects for both kinds of class. The secondary mark, in block 0
        // of a sheet of one subject, is therefore fourth in the file; the primary one has the same
        // place, 3, in both.
        QCOMPARE(file[block == 0 ? 3 : block][QStringLiteral("notes")][0][QStringLiteral("notation")][0]
                     [QStringLiteral("note")]
                         .toString(),
            QStringLiteral("16")); // as the teacher typed it
        QCOMPARE(file[0][QStringLiteral("notes")][0][QStringLiteral("decoupage")].toString(), period);
    }

    void refusedMarksChangeNothing_data()
    {
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        // Wraps one mark in the form of a save, for aka in 6EME A unless told otherwise. The rows
        // can then spoil a single value of the mark, or the pupil and class around it, and keep
        // the rest valid.
        const auto one = [&](const QJsonObject &mark, const QString &pupil = aka,
                             const QString &classId = QStringLiteral("CLS0109-0825-2500-001")) {
            return markParts(
                classId, "2eme TRIMESTRE", { { pupil, QJsonObject { { "notes", QJsonArray { mark } } } } });
        };
        QTest::newRow("over 20") << one(sentMark("2026-02-12", "DEVOIR", "21", "2", math))
                                 << "Note incorrecte pour AKA Moussa : 21 dépasse le barème (20).";
        // 12 would pass on 20, so this row proves that the limit is the scale sent with the mark
        // and not a fixed 20.
        QTest::newRow("over its own scale")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math, {}, {}, "10"))
            << "Note incorrecte pour AKA Moussa : 12 dépasse le barème (10).";
        QTest::newRow("a scale of letters")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math, {}, {}, "vingt"))
            << "Note incorrecte pour AKA Moussa : le barème « vingt » n'est pas un nombre plus grand que 0.";
        // The mark is 0 as well, so that it does not exceed the scale: the refusal has to come
        // from the scale itself, by which the average would divide.
        QTest::newRow("a scale of 0") << one(sentMark("2026-02-12", "DEVOIR", "0", "2", math, {}, {}, "0"))
                                      << "Note incorrecte pour AKA Moussa : le barème « 0 » n'est pas un "
                                         "nombre plus grand que 0.";
        QTest::newRow("letters") << one(sentMark("2026-02-12", "DEVOIR", "12abc", "2", math))
                                 << "Note incorrecte pour AKA Moussa : « 12abc » n'est pas une note (un "
                                    "nombre, deux décimales au plus).";
        // Mark and scale are both empty here. An empty scale alone is accepted, as the tests of
        // marks without a scale show, so the message must be about the missing mark.
        QTest::newRow("no mark") << one(sentMark("2026-02-12", "DEVOIR", "", "2", math, {}, {}, ""))
                                 << "Note incorrecte pour AKA Moussa : « » n'est pas une note (un nombre, "
                                    "deux décimales au plus).";
        QTest::newRow("no date") << one(sentMark("", "DEVOIR", "12", "2", math))
                                 << "Note incorrecte pour AKA Moussa : la date « » n'est pas un jour.";
        // The kind of test is a single space: blanks count as empty.
        QTest::newRow("no kind of test") << one(sentMark("2026-02-12", " ", "12", "2", math))
                                         << "Note incorrecte pour AKA Moussa : le type d'évaluation est vide.";
        QTest::newRow("no coefficient") << one(sentMark("2026-02-12", "DEVOIR", "12", "", math))
                                        << "Note incorrecte pour AKA Moussa : le coefficient « » n'est pas un "
                                           "nombre plus grand que 0.";
        QTest::newRow("a subject of another cycle")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", "MTR1009-0825-2531-001"))
            << "Matière inconnue de la classe.";
        // The pupil exists but sits in another class than the one named in the form, so knowing
        // his id is not enough: he is looked for in that class.
        QTest::newRow("a pupil of another class") << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math),
            aka, "CLS0109-0825-2500-002") << "Élève introuvable dans la classe.";
        // The lock is answered before the pupil is looked for: aka is not in 2NDE C either, and
        // the message expected is still that of the locked period.
        QTest::newRow("a locked period")
            << markParts("CLS0109-0825-2500-005", "1er TRIMESTRE",
                   { { aka, QJsonObject { { "notes", QJsonArray { sentMark("2026-02-12", "DEVOIR", "12", "2", math) } } } } })
            << "Les notes du 1er TRIMESTRE de la classe 2NDE C sont verrouillées.";
    }

    void refusedMarksChangeNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // The sheet and the file watched are those of aka in 6EME A whatever the row, including
        // the rows that name another class: a mark written to the wrong place would still show
        // under his name.
        const QByteArray sheet = post(QStringLiteral("notesEleves"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" },
                { "matiere", "MTR1009-0825-2531-104" } });
        const QByteArray file
            = post(QStringLiteral("notesEleve"), { { "idEleve", aka }, { "periode", "2eme TRIMESTRE" } });
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"), parts));
        // A refusal comes under "erreur" or, for a locked period, may come under "verrou". Joining
        // the two compares the message wherever it is, and fails if both are filled.
        QCOMPARE(answer[QStringLiteral("erreur")].toString() + answer[QStringLiteral("verrou")].toString(),
            erreur);
        QCOMPARE(post(QStringLiteral("notesEleves"),
                     { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" },
                         { "matiere", "MTR1009-0825-2531-104" } }),
            sheet);
        QCOMPARE(post(QStringLiteral("notesEleve"), { { "idEleve", aka }, { "periode", "2eme TRIMESTRE" } }),
            file);
    }

    // Every sheet: its first pupil's marks saved again as they are change neither the sheet nor
    // his file (copies named back stay).
    void savingMarksAsTheyAreChangesNoReply()
    {
        // The sheets to go through are taken from the demo data's own file, whose keys read
        // class|period|subject. The file gives the marks to send; the replies compared come from
        // the server itself.
        QFile variants(demo + QStringLiteral("/notesEleves.selon.json"));
        QVERIFY(variants.open(QIODevice::ReadOnly));
        const QJsonObject sheets
            = QJsonDocument::fromJson(variants.readAll())[QStringLiteral("reponses")].toObject();
        // Without a minimum, a file that was empty or had changed shape would leave the loop with
        // nothing to do and the test would pass.
        QVERIFY(sheets.size() > 80);
        for (auto it = sheets.begin(); it != sheets.end(); ++it) {
            const QStringList key = it.key().split(u'|');
            if (key[0] == QLatin1String("CLS0109-0825-2500-005"))
                continue; // its first term is locked
            const QJsonObject entry = it.value()[QStringLiteral("eleves")][0].toObject();
            const QString pupil = entry[QStringLiteral("idEleve")].toString();
            // All the pupil's marks of the sheet go in one save, whatever their block, each with
            // its own subject. A primary sheet has several blocks, a secondary one has its single
            // subject.
            QJsonArray marks;
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
                for (const QJsonValue &m : block[QStringLiteral("notation")].toArray()) {
                    // The copies joined to a mark are named back by bare file name with
                    // "supprimer" false, which tells the server to keep them though no file is
                    // sent again.
                    QJsonArray xdocs;
                    for (const QJsonValue &copy : m[QStringLiteral("fcopies")].toArray())
                        xdocs.append(QJsonObject {
                            { "filename", copy[QStringLiteral("filename")].toString().section(u'/', -1) },
                            { "supprimer", false } });
                    // Each mark goes back under its own id, so that it is corrected in place and
                    // not added a second time. The replies write the date as dd/MM/yyyy and the
                    // form wants yyyy-MM-dd.
                    marks.append(sentMark(
                        QDate::fromString(m[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                            .toString(Qt::ISODate),
                        m[QStringLiteral("libelle")].toString(), m[QStringLiteral("note")].toString(),
                        m[QStringLiteral("coef")].toString(), m[QStringLiteral("idmatiere")].toString(),
                        m[QStringLiteral("idnotes")].toString(), xdocs));
                }
            QVERIFY(!marks.isEmpty());
            const QByteArray sheet = post(QStringLiteral("notesEleves"),
                { { "idClasse", key[0] }, { "periode", key[1] }, { "matiere", key[2] } });
            const QByteArray file
                = post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", key[1] } });
            // A refused save would leave the replies as they were and look like success in the
            // comparisons that follow, so the answer is checked before them.
            QCOMPARE(json(postParts(QStringLiteral("enrNote"),
                         markParts(key[0], key[1],
                             { { pupil, QJsonObject { { "notes", marks } } } })))[QStringLiteral("action")]
                         .toString(),
                QStringLiteral("enrNote"));
            QVERIFY2(post(QStringLiteral("notesEleves"),
                         { { "idClasse", key[0] }, { "periode", key[1] }, { "matiere", key[2] } })
                    == sheet,
                qPrintable(it.key()));
            QVERIFY2(
                post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", key[1] } }) == file,
                qPrintable(it.key()));
        }
    }

    // --- Pupils ---

    static Fields pupilParts(const QString &id, const QString &surname, const QString &given,
        const QString &sex, const QString &status, const QString &classId, const QString &number = QString(),
        const QString &parents = QString(), const QString &phone = QString())
    {
        return { { "photo", "" }, { "matricule", number }, { "nom", surname }, { "prenom", given },
            { "sexe", sex }, { "datenaiss", "2013-03-05" }, { "lieunaiss", "BOUAKÉ" }, { "docnaiss", "" },
            { "sprefecture", "" }, { "delivre_le", "" }, { "delivre_a", "" }, { "xfichiers", "[]" },
            { "fichiers", "[]" }, { "parents", parents }, { "tel", phone }, { "engagement", "OUI" },
            { "redoublant", "false" }, { "classe", classId }, { "statut", status }, { "handicap", "" },
            { "id", id }, { "anneeScolaire", "2025-2026" }, { "idEtablissement", lmf }, { "storedb", "{}" } };
    }

    // The filter of the page travels as JSON text in the one field "params". The class's id and
    // name are put in as they are, without escaping, so they must not hold quotes or backslashes.
    QJsonObject roster(const QString &classId, const QString &name)
    {
        return json(post(QStringLiteral("appEducateurEleves"),
            { { "params",
                QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                    .arg(classId, name) } }));
    }

    // A pupil enrolled from his form shows in his class's roster and roll call, his file, the
    // fee list and the accounting drawer with the fees the schedule gives his level and status,
    // and in his class's marks sheets, where he may be given marks and pay.
    void aNewPupilShowsInEveryList()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QJsonObject before = roster(sixA, "6EME A");
        // The mother is an empty object and not a missing one. The record read back further down
        // must give her four fields all the same, each with an empty text, so that the form always
        // finds them.
        const QString parents = QStringLiteral(
            "{\"pere\":{\"nom\":\"KONAN YAO JEAN\",\"profession\":\"INSTITUTEUR\",\"domicile\":\"BOUAKÉ\","
            "\"tel\":\"07 07 12 34 56\"},\"mere\":{},\"tuteur\":{}}");
        // The given names hold angle brackets to follow them through the replies: the cells of the
        // lists are HTML and must show &lt; and &gt;, while the record, the roll call and the
        // marks give the plain text. The id is one the server does not know yet; it must be kept
        // and returned as "newID".
        Fields parts = pupilParts("ELV-KONAN-01", "KONAN", "Aïcha <Élodie>", "FEMININ", "AFFECTE(E)", sixA,
            "", parents, "07 07 12 34 56");
        const QJsonObject answer = json(postParts(QStringLiteral("enrEleve"), parts));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrEleve"));
        QCOMPARE(answer[QStringLiteral("newID")].toString(), QStringLiteral("ELV-KONAN-01"));
        const QString id = QStringLiteral("ELV-KONAN-01");

        const QJsonObject after = roster(sixA, "6EME A");
        const QJsonArray rows = after[QStringLiteral("message")].toArray();
        QCOMPARE(rows.size(), before[QStringLiteral("message")].toArray().size() + 1);
        // A new pupil is added at the end of the roster, so the last row is his.
        const QJsonObject row = rows.last().toObject();
        const QString number = row[QStringLiteral("matricule")].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^LMF-INS\\d{5}$")).match(number).hasMatch(),
            qPrintable(number));
        // The number is the one the server made, as the form left it empty. The contact comes from
        // the parents' JSON: the surname stays in capitals and the other names get one capital
        // each, KONAN YAO JEAN becoming KONAN Yao Jean.
        QCOMPARE(cellsOf(row),
            QStringList({ number, "KONAN Aïcha &lt;Élodie&gt;", "FEMININ", "AFFECTE(E)", "6EME A",
                "M. KONAN Yao Jean (07 07 12 34 56)" }));
        // One girl more and the same number of boys: checking both shows that she was counted once
        // and on the right side.
        QCOMPARE(after[QStringLiteral("filles")].toInt(), before[QStringLiteral("filles")].toInt() + 1);
        QCOMPARE(after[QStringLiteral("garssons")], before[QStringLiteral("garssons")]);

        const QJsonObject record = json(
            post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                       .toObject();
        // Names and dates differ in how they come back: the name exactly as typed, the date turned
        // from 2013-03-05 into 05/03/2013.
        QCOMPARE(record[QStringLiteral("prenom")].toString(), QStringLiteral("Aïcha <Élodie>"));
        QCOMPARE(record[QStringLiteral("datenaiss")].toString(), QStringLiteral("05/03/2013"));
        QCOMPARE(record[QStringLiteral("classe")].toString(), QStringLiteral("6EME A"));
        QCOMPARE(record[QStringLiteral("parents")][QStringLiteral("mere")].toObject(),
            QJsonObject({ { "nom", "" }, { "profession", "" }, { "domicile", "" }, { "tel", "" } }));

        // The roll call writes the sex as one letter, and the whole object is compared so that a
        // field too many would show.
        QCOMPARE(json(post(
                     QStringLiteral("maliste_de_classe"), { { "idClasse", sixA } }))[QStringLiteral("eleves")]
                     .toArray()
                     .last()
                     .toObject(),
            QJsonObject({ { "idEleve", id }, { "nom", "KONAN Aïcha <Élodie>" }, { "sexe", "F" },
                { "presence", false } }));
        QCOMPARE(absences(id)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "0" }, { "taux", "0 h" } }));

        // Accounting: 6EME, AFFECTE(E): registration 25 000, schooling 75 000, extra fees 15 000.
        const QJsonObject list = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        // The count of pupils enrolled is a text and has to follow the number of rows, the new
        // pupil included.
        QCOMPARE(list[QStringLiteral("nbr_inscrits")].toString(),
            QString::number(list[QStringLiteral("message")].toArray().size()));
        QCOMPARE(cellsOf(feeListRow(id)),
            QStringList({ "<b>KONAN Aïcha &lt;Élodie&gt;</b><br><small>" + number + "</small>", "6EME A",
                "<b>INSCRIPTION / REINSCRIPTION</b> : versé 0 / reste <font color=\"darkred\">25 "
                "000</font><br>"
                "<b>SCOLARITE</b> : versé 0 / reste <font color=\"darkred\">75 000</font><br>"
                "<b>FRAIS ANNEXES</b> : versé 0 / reste <font color=\"darkred\">15 000</font>" }));
        // The replies are used by position: 1 and 2 give the pupil with a summary of his payments,
        // 4 gives the totals. He must be found by each of them, with 75 000 of schooling still due
        // and nothing due for the canteen.
        const QList<QByteArray> fees = feeReplies(id, number, lmf);
        for (int i : { 1, 2 }) {
            const QJsonObject held = json(fees[i])[QStringLiteral("message")].toObject();
            QCOMPARE(held[QStringLiteral("nom")].toString() + held[QStringLiteral("tel")].toString(),
                QStringLiteral("KONAN07 07 12 34 56"));
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                    .toInteger(),
                75000);
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("cantine")][QStringLiteral("reste")]
                    .toInteger(),
                0);
        }
        QCOMPARE(json(fees[4])[QStringLiteral("totaux")].toArray(),
            QJsonArray({ QJsonObject { { "inscription", "0" }, { "reste", "25 000" } },
                QJsonObject { { "scolarite", "0" }, { "reste", "75 000" } } }));
        // The amount is the whole registration fee, so that line must go from 25 000 left to 0 and
        // change colour from red to green.
        QCOMPARE(json(post(QStringLiteral("paiement"),
                     paymentFields(id, "INSCRIPTION / REINSCRIPTION", "25000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrPaiementEleve"));
        // This searches the raw "colonnes" text, where the quotes of the HTML are still escaped by
        // the JSON around them. That is why the pattern holds a backslash before each quote,
        // unlike the cells compared above, which cellsOf has decoded.
        QVERIFY(feeListRow(id)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>INSCRIPTION / REINSCRIPTION</b> : versé 25 000 / reste <font "
                           "color=\\\"darkgreen\\\">0</font>")));

        // Marks: a line in the sheets of his class, and his own.
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        // His average is empty as long as he has no mark, while his file already lists the eight
        // subjects of the class. A first mark of 13 must then become his average, 13.00.
        QCOMPARE(entryOf(marksSheet(sixA, "1er TRIMESTRE", math), id)[QStringLiteral("moyenne")].toString(),
            QString());
        QCOMPARE(pupilMarks(id, "1er TRIMESTRE")[QStringLiteral("message")].toArray().size(), 8);
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, "1er TRIMESTRE",
                { { id,
                    QJsonObject {
                        { "notes", QJsonArray { sentMark("2025-12-01", "DEVOIR", "13", "2", math) } } } } }));
        QCOMPARE(entryOf(marksSheet(sixA, "1er TRIMESTRE", math), id)[QStringLiteral("moyenne")].toString(),
            QStringLiteral("13.00"));
    }

    // The quick registration sends no id of the server's, no number and no parents: the
    // server gives them.
    void aPupilWithoutIdOrNumber()
    {
        // A primary class, while the form names lmf as the establishment. The pupil must still be
        // found in the fee list of gsp, with a number that starts with GSP: the class decides
        // where he belongs, not the field sent.
        const QString cp1 = QStringLiteral("CLS0109-0825-2500-006");
        const QJsonObject answer = json(postParts(
            QStringLiteral("enrEleve"), pupilParts("", "ZADI", "Luc", "MASCULIN", "NON AFFECTE(E)", cp1)));
        const QString id = answer[QStringLiteral("newID")].toString();
        // The id made by the server has fixed parts around two varying groups, of two and three
        // digits. Tests may rely on the pattern but not on the digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^ELV\\d{2}10-0925-2600-\\d{3}$")).match(id).hasMatch(),
            qPrintable(id));
        const QJsonObject row = feeListRow(id, gsp);
        QVERIFY(row[QStringLiteral("matricule")].toString().startsWith(QStringLiteral("GSP-INS")));
        QCOMPARE(
            json(post(QStringLiteral("appEducateurEleve"),
                { { "id_eleve", id } }))[QStringLiteral("message")][QStringLiteral("personne_a_contatcer")]
                .toString(),
            QString());
        // A second one gets another id and another number.
        const QString other = json(postParts(QStringLiteral("enrEleve"),
            pupilParts("", "ZADI", "Marc", "MASCULIN", "NON AFFECTE(E)", cp1)))[QStringLiteral("newID")]
                                  .toString();
        // The two forms differ by the given name alone, so an id or a number drawn from the
        // surname, class or status would come out twice. Both must differ.
        QVERIFY(other != id);
        QVERIFY(feeListRow(other, gsp)[QStringLiteral("matricule")] != row[QStringLiteral("matricule")]);
    }

    // The lists name whom to call: the father, else the mother, else the guardian.
    void whomToCall_data()
    {
        QTest::addColumn<QString>("parents");
        QTest::addColumn<QString>("toCall");
        // Pieces of JSON without their outer braces, joined by the rows. The rows so cover a
        // parent given, a parent present but empty, and a parent left out altogether; the last two
        // must count the same, as nobody to call.
        const QString father = QStringLiteral("\"pere\":{\"nom\":\"KONAN YAO JEAN\",\"tel\":\"07 07 12 34 56\"}");
        const QString mother = QStringLiteral("\"mere\":{\"nom\":\"TRAORÉ MARIAM\",\"tel\":\"05 44 21 87 90\"}");
        const QString guardian = QStringLiteral("\"tuteur\":{\"nom\":\"KONÉ IBRAHIM\",\"tel\":\"\"}");
        QTest::newRow("father and mother") << "{" + father + "," + mother + "}" << "M. KONAN Yao Jean (07 07 12 34 56)";
        QTest::newRow("a mother only") << "{\"pere\":{}," + mother + ",\"tuteur\":{}}" << "Mme TRAORÉ Mariam (05 44 21 87 90)";
        // A guardian gets no title, unlike the father's M. and the mother's Mme, and without a
        // phone the brackets go too instead of staying empty.
        QTest::newRow("a guardian only, no phone") << "{" + guardian + "}" << "KONÉ Ibrahim";
        QTest::newRow("nobody") << "{\"pere\":{},\"mere\":{},\"tuteur\":{}}" << "";
    }

    void whomToCall()
    {
        QFETCH(QString, parents);
        QFETCH(QString, toCall);
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString id = json(postParts(QStringLiteral("enrEleve"),
            pupilParts("", "KONAN", "Aïcha", "FEMININ", "AFFECTE(E)", sixA, "", parents)))[QStringLiteral("newID")]
                               .toString();
        // A refused enrolment gives an empty id. Stopping here keeps the row that expects nobody
        // from passing on a pupil who was not enrolled.
        QVERIFY(!id.isEmpty());
        QCOMPARE(json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                     [QStringLiteral("personne_a_contatcer")]
                         .toString(),
            toCall);
        // The contact is the last cell of the row, and the pupil just enrolled the last row of the
        // roster. It must agree with the contact of his record.
        QCOMPARE(cellsOf(roster(sixA, "6EME A")[QStringLiteral("message")].toArray().last().toObject()).last(), toCall);
    }

    void aRefusedPupilChangesNothing_data()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        // The surname is a single space: blanks do not make a name.
        QTest::newRow("no surname") << pupilParts("", " ", "Luc", "MASCULIN", "AFFECTE(E)", sixA)
                                    << "Le nom et les prénoms de l'élève sont obligatoires.";
        QTest::newRow("no sex") << pupilParts("", "ZADI", "Luc", "", "AFFECTE(E)", sixA)
                                << "Le sexe de l'élève est obligatoire.";
        QTest::newRow("no class") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)", "")
                                  << "Classe introuvable.";
        // The status is filled in but is not one the fees know. The message lists those accepted,
        // so a status added to the server changes this text as well.
        QTest::newRow("no status") << pupilParts("", "ZADI", "Luc", "MASCULIN", "BOURSIER", sixA)
                                   << "Statut de l'élève incorrect : « BOURSIER » n'est pas l'un de ceux-ci : NON "
                                      "AFFECTE(E), AFFECTE(E), PRISE EN CHARGE, PENSIONNAIRE, PROMOTION.";
        // The number is that of kone, from the same class. Two pupils under one number could not
        // be told apart by the reads that look a pupil up by number alone.
        QTest::newRow("another pupil's number") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)",
            sixA, "LMF-AQK10234") << "Le matricule LMF-AQK10234 est déjà celui d'un autre élève.";
        // The form names a pupil already enrolled, with his own number and a different class. A
        // new pupil may go into that class; it is the move of a known one that is refused.
        QTest::newRow("another class")
            << pupilParts(aka, "AKA", "Moussa", "MASCULIN", "AFFECTE(E)", "CLS0109-0825-2500-002", akaNumber)
            << "Le changement de classe d'un élève inscrit n'est pas possible ici.";
    }

    void aRefusedPupilChangesNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // Two replies are watched, the establishment's fee list and the roster of 6EME A, because
        // a pupil recorded in part could show in one and not in the other. They are compared as
        // raw bytes.
        const QByteArray list
            = post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } });
        const QByteArray sixA = post(QStringLiteral("appEducateurEleves"),
            { { "params", "{\"idclasse\":\"CLS0109-0825-2500-001\",\"classe\":\"6EME A\",\"filtre\":{}}" } });
        QCOMPARE(
            json(postParts(QStringLiteral("enrEleve"), parts))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }),
            list);
        QCOMPARE(post(QStringLiteral("appEducateurEleves"),
                     { { "params",
                         "{\"idclasse\":\"CLS0109-0825-2500-001\",\"classe\":\"6EME A\",\"filtre\":{}}" } }),
            sixA);
    }

    // A known pupil's record corrected: his name where it shows, his new number (the old one no
    // longer finds him), and his status's fees.
    void aPupilCorrected()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // His parents are read first and sent back as they are, so that the correction bears on
        // his name, status and number and not on his family.
        const QJsonObject parents = json(post(QStringLiteral("appEducateurEleve"),
            { { "id_eleve", aka } }))[QStringLiteral("message")][QStringLiteral("parents")]
                                        .toObject();
        // The id is that of a known pupil, which makes the form a correction. The number changes
        // while the id stays, so whatever is kept under the id must follow.
        postParts(QStringLiteral("enrEleve"),
            pupilParts(aka, "AKA", "Moussa Junior", "MASCULIN", "NON AFFECTE(E)", sixA, "LMF-DRL10275",
                QString::fromUtf8(QJsonDocument(parents).toJson(QJsonDocument::Compact))));
        QCOMPARE(cellsOf(feeListRow(aka)).value(0),
            QStringLiteral("<b>AKA Moussa Junior</b><br><small>LMF-DRL10275</small>"));
        // NON AFFECTE(E) pays 150 000 of schooling.
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 0 / reste <font color=\\\"darkred\\\">150 000</font>")));
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toInteger(),
            150000);
        // With an empty "idEleve" the pupil is looked up by number alone, so this shows that the
        // new number leads to him. The next check shows that the old one no longer does.
        QCOMPARE(
            json(post(QStringLiteral("appComptabiliteEleve"),
                { { "idEleve", "" },
                    { "matricule", "LMF-DRL10275" } }))[QStringLiteral("message")][QStringLiteral("statut")]
                .toString(),
            QStringLiteral("NON AFFECTE(E)"));
        QVERIFY(json(post(QStringLiteral("appComptabiliteEleve"),
                    { { "idEleve", "" },
                        { "matricule", akaNumber } }))[QStringLiteral("message")][QStringLiteral("ideleve")]
                    .toString()
            != aka);
        const QJsonArray rows = roster(sixA, "6EME A")[QStringLiteral("message")].toArray();
        // He is still second in the roster: a correction keeps his place, whereas a new pupil goes
        // to the end.
        QCOMPARE(rows[1][QStringLiteral("prenom")].toString(), QStringLiteral("Moussa Junior"));
        QCOMPARE(
            entryOf(marksSheet(sixA, "1er TRIMESTRE", "MTR1009-0825-2531-104"), aka)[QStringLiteral("nom")]
                .toString(),
            QStringLiteral("AKA Moussa Junior"));
        // His report cards, his name, number and photo as his record gives them.
        for (const char *term : { "1er TRIMESTRE", "2eme TRIMESTRE" }) {
            const QJsonObject card = rowWith(cardsOf(sixA, QLatin1String(term)), QStringLiteral("ideleve"), aka);
            QCOMPARE(card[QStringLiteral("prenom")].toString() + QLatin1Char(' ') + card[QStringLiteral("matricule")].toString(),
                QStringLiteral("Moussa Junior LMF-DRL10275"));
            // The card's photo is compared with the one the record gives now, not with a fixed
            // address, so the check holds whatever photo the data has.
            QCOMPARE(card[QStringLiteral("photo")],
                json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", aka } }))[QStringLiteral("message")][QStringLiteral("photo")]);
        }
    }

    // Every pupil's record saved again from his form as it is changes no reply.
    void savingAPupilAsHeIsChangesNoReply()
    {
        for (const QString &classId :
            { QStringLiteral("CLS0109-0825-2500-001"), QStringLiteral("CLS0109-0825-2500-008") }) {
            // The last digit of the id is enough to tell the two classes apart, 001 of lmf from
            // 008 of gsp. A third class in the list would need a real table here.
            const QString name = classId.endsWith(u'1') ? QStringLiteral("6EME A") : QStringLiteral("CM1 A");
            const QString establishment = classId.endsWith(u'1') ? lmf : gsp;
            for (const QJsonValue &row : roster(classId, name)[QStringLiteral("message")].toArray()) {
                const QString id = row[QStringLiteral("ideleve")].toString();
                const QString number = row[QStringLiteral("matricule")].toString();
                const QJsonObject record = json(post(
                    QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                               .toObject();
                // The phone is not taken from the record but from the second of the fee replies.
                // It has to be sent back, or the save would replace it with an empty one and the
                // replies would differ.
                const QString phone = json(feeReplies(
                    id, number, establishment)[1])[QStringLiteral("message")][QStringLiteral("tel")]
                                          .toString();
                QJsonArray named;
                for (const QJsonValue &document : record[QStringLiteral("fichiers")].toArray())
                    named.append(QJsonObject {
                        { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                        { "supprimer", false } });
                Fields parts = pupilParts(id, record[QStringLiteral("nom")].toString(),
                    record[QStringLiteral("prenom")].toString(), record[QStringLiteral("sexe")].toString(),
                    record[QStringLiteral("statut")].toString(), classId, number,
                    QString::fromUtf8(QJsonDocument(record[QStringLiteral("parents")].toObject())
                                          .toJson(QJsonDocument::Compact)),
                    phone);
                // Every field that the record holds as a text under the same name replaces the
                // default of pupilParts, so the form says what the record says. "classe" is left
                // alone: the record gives the class's name, the form needs its id. The date of
                // birth goes back as the record writes it, day first, and must be understood as
                // well as the form's year first. The loop takes references, so it changes parts
                // itself.
                for (auto &[key, value] : parts) {
                    if (record.contains(key) && record[key].isString() && key != QLatin1String("classe"))
                        value = record[key].toString();
                    // The record holds this one as a boolean, which the text test above passes
                    // over; the form wants it as the word true or false.
                    if (key == QLatin1String("redoublant"))
                        value = record[key].toBool() ? QStringLiteral("true") : QStringLiteral("false");
                    if (key == QLatin1String("xfichiers"))
                        value = QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact));
                }
                // The fee replies come first, then the record, the roster and the roll call. The
                // list after the save is built in the same order, since the two are compared index
                // by index and the index is what a failure prints.
                const QList<QByteArray> before = feeReplies(id, number, establishment)
                    << post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } })
                    << post(QStringLiteral("appEducateurEleves"),
                           { { "params",
                               QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                                   .arg(classId, name) } })
                    << post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } });
                // The id returned must be the pupil's own: another one would mean that he was
                // enrolled a second time instead of saved.
                QCOMPARE(
                    json(postParts(QStringLiteral("enrEleve"), parts))[QStringLiteral("newID")].toString(),
                    id);
                const QList<QByteArray> after = feeReplies(id, number, establishment)
                    << post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } })
                    << post(QStringLiteral("appEducateurEleves"),
                           { { "params",
                               QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                                   .arg(classId, name) } })
                    << post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } });
                // The id and index are filled in first and the two replies together in one last
                // arg call, so a percent sign inside a reply is not taken for a place to fill. The
                // texts are cut to 600 bytes to keep a failure readable.
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i],
                        qPrintable(QStringLiteral("%1, reply %2:\n%3\n%4")
                                       .arg(id)
                                       .arg(i)
                                       .arg(QString::fromUtf8(before[i].left(600)),
                                           QString::fromUtf8(after[i].left(600)))));
            }
        }
    }

    // --- Deletions ---

    // Every read that names AKA Moussa (6EME A) before he is deleted, and none after.
    void aDeletedPupilLeavesEveryList_data()
    {
        const QString cls = QStringLiteral("CLS0109-0825-2500-001");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("roster")
            << "appEducateurEleves"
            << Fields { { "params", "{\"idclasse\":\"" + cls + "\",\"classe\":\"6EME A\",\"filtre\":{}}" } };
        QTest::newRow("roll call") << "maliste_de_classe" << Fields { { "idClasse", cls } };
        QTest::newRow("marks sheet") << "notesEleves"
                                     << Fields { { "idClasse", cls }, { "periode", "1er TRIMESTRE" },
                                            { "matiere", "MTR1009-0825-2531-101" } };
        QTest::newRow("report cards")
            << "appEnseignantBulletins" << Fields { { "idClasse", cls }, { "periode", "1er TRIMESTRE" } };
        QTest::newRow("fee list") << "appComptabiliteEleves"
                                  << Fields { { "params", "" }, { "idEtablissement", lmf } };
        // The drawer is asked both ways, by id and by number, because a pupil removed from one
        // lookup could still be found through the other.
        QTest::newRow("drawer by id")
            << "appComptabiliteEleve" << Fields { { "idEleve", aka }, { "matricule", "" } };
        QTest::newRow("drawer by number")
            << "appComptabiliteEleve" << Fields { { "idEleve", "" }, { "matricule", akaNumber } };
        QTest::newRow("his file") << "appEducateurEleve" << Fields { { "id_eleve", aka } };
        // This reply is the one recognised by its amount: the test looks for the 75 000 of
        // schooling left to pay when neither id nor number shows.
        QTest::newRow("his fees") << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", aka } };
    }

    void aDeletedPupilLeavesEveryList()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        // Looks for the id and the number but not for the name, which another pupil might share in
        // part.
        const auto names = [](const QByteArray &body) {
            return body.contains(aka.toUtf8()) || body.contains(akaNumber.toUtf8());
        };
        const auto money = [](const QByteArray &body) { return body.contains("\"reste\":75000"); };
        const QByteArray before = post(endpoint, fields);
        // The read has to show him first, by name or by amount. Without this, an endpoint that
        // never listed him would pass the check made after the deletion.
        QVERIFY(names(before) || money(before));
        QCOMPARE(json(post(QStringLiteral("rmvEleve"),
                     { { "id_eleve", aka }, { "idEtablissement", lmf }, { "anneeScolaire", "2025-2026" },
                         { "storedb", "" } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEleve"));
        const QByteArray after = post(endpoint, fields);
        QVERIFY2(!names(after) && !money(after), after.left(300).constData());
        // The endpoint must still answer something: an empty body holds no trace of him either,
        // and would pass the line above.
        QVERIFY(!after.isEmpty());
    }

    // A pupil deleted takes his absences with him: his class's row of them, and his file's.
    void aDeletedPupilLeavesTheAbsences()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // His row has to exist before the deletion, since classRow gives the same empty object for
        // a row removed and for one that was not there.
        QVERIFY(!classRow(sixA, QStringLiteral("LMF-AQK10234")).isEmpty());
        QCOMPARE(json(post(QStringLiteral("rmvEleve"), { { "id_eleve", kone }, { "idEtablissement", lmf } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEleve"));
        QCOMPARE(classRow(sixA, QStringLiteral("LMF-AQK10234")), QJsonObject());
        // Asked for a pupil who no longer exists, the server gives an empty list of absences.
        QVERIFY(absences(kone)[QStringLiteral("message")].toArray().isEmpty());
    }

    // The counts follow: the roster's boys, the fee list's pupils, the cards' class size, and the
    // sheet's class average is that of the pupils left.
    void aDeletedPupilLeavesTheCounts()
    {
        const QString cls = QStringLiteral("CLS0109-0825-2500-001");
        const Fields roster { { "params",
            "{\"idclasse\":\"" + cls + "\",\"classe\":\"6EME A\",\"filtre\":{}}" } };
        const Fields sheet { { "idClasse", cls }, { "periode", "1er TRIMESTRE" },
            { "matiere", "MTR1009-0825-2531-101" } };
        const Fields cards { { "idClasse", cls }, { "periode", "1er TRIMESTRE" } };
        const Fields list { { "params", "" }, { "idEtablissement", lmf } };
        const QJsonObject rosterBefore = json(post(QStringLiteral("appEducateurEleves"), roster));
        const QJsonObject listBefore = json(post(QStringLiteral("appComptabiliteEleves"), list));
        const QJsonObject cardsBefore = json(post(QStringLiteral("appEnseignantBulletins"), cards));
        // The local kone holds the reply with her record and hides the global id of the same name,
        // which is why the id is written ::kone here and at the comparison below.
        const QByteArray kone = post(QStringLiteral("appEducateurEleve"), { { "id_eleve", ::kone } });
        post(QStringLiteral("rmvEleve"), { { "id_eleve", aka }, { "idEtablissement", lmf } });
        const QJsonObject rosterAfter = json(post(QStringLiteral("appEducateurEleves"), roster));
        // The pupil deleted is a boy: one boy fewer and as many girls, in a roster one row
        // shorter.
        QCOMPARE(rosterAfter[QStringLiteral("garssons")].toInt(),
            rosterBefore[QStringLiteral("garssons")].toInt() - 1);
        QCOMPARE(
            rosterAfter[QStringLiteral("filles")].toInt(), rosterBefore[QStringLiteral("filles")].toInt());
        QCOMPARE(rosterAfter[QStringLiteral("message")].toArray().size(),
            rosterBefore[QStringLiteral("message")].toArray().size() - 1);
        const QJsonObject listAfter = json(post(QStringLiteral("appComptabiliteEleves"), list));
        QCOMPARE(listAfter[QStringLiteral("nbr_inscrits")].toString().toInt(),
            listBefore[QStringLiteral("nbr_inscrits")].toString().toInt() - 1);
        const QJsonArray cardsAfter
            = json(post(QStringLiteral("appEnseignantBulletins"), cards))[QStringLiteral("message")]
                  .toArray();
        QCOMPARE(cardsAfter.size(), cardsBefore[QStringLiteral("message")].toArray().size() - 1);
        // The class size is printed on the card of each pupil who stays, so it has to drop there
        // too, and not just through the number of cards.
        QCOMPARE(cardsAfter.first()[QStringLiteral("effectif")].toString().toInt(),
            cardsBefore[QStringLiteral("message")][0][QStringLiteral("effectif")].toString().toInt() - 1);
        const QJsonObject marks = json(post(QStringLiteral("notesEleves"), sheet));
        double sum = 0;
        int n = 0;
        for (const QJsonValue &entry : marks[QStringLiteral("eleves")].toArray())
            if (!entry[QStringLiteral("moyenne")].toString().isEmpty()) {
                sum += entry[QStringLiteral("moyenne")].toString().toDouble();
                ++n;
            }
        // With no average left in the sheet, the division below would be 0 by 0 and compare
        // nothing.
        QVERIFY(n > 0);
        // The average expected is worked out from the pupils left, as the sheet shows them, then
        // cut to two decimals: 12.348 gives floor(1234.8) / 100 = 12.34.
        QCOMPARE(
            marks[QStringLiteral("moyenne_genele")].toString().toDouble(), std::floor(sum / n * 100) / 100);
        // The others' records are untouched; a pupil deleted twice is no more found.
        QCOMPARE(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", ::kone } }), kone);
        QCOMPARE(json(post(QStringLiteral("rmvEleve"), { { "id_eleve", aka } }))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Élève introuvable."));
    }

    // An unknown id and an empty one must get the same answer. The empty one matters in its own
    // right: it may not be taken as meaning any pupil, or all of them.
    void aRefusedPupilDeletionChangesNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown pupil") << "ELV-X";
        QTest::newRow("no pupil") << "";
    }

    void aRefusedPupilDeletionChangesNothing()
    {
        QFETCH(QString, id);
        // The fee list of the whole establishment is the reply to watch, since a deletion of the
        // wrong pupil would shorten it whichever class he is in.
        refusalChangesNothing(QStringLiteral("rmvEleve"), { { "id_eleve", id }, { "idEtablissement", lmf } },
            QStringLiteral("Élève introuvable."), QStringLiteral("appComptabiliteEleves"),
            { { "params", "" }, { "idEtablissement", lmf } });
    }
};

// Makes the main function, with the application object whose event loop the network requests need,
// and runs the slots. The class is declared in this source file, so the code that moc makes for
// Q_OBJECT has to be included after it, as the next line does.
QTEST_MAIN(TestDemoPupils)

#include "tst_demopupils.moc"

/*
 * Checks, through the server's own endpoints, that a teaching write shows in what is read
 * afterwards and that a refused write leaves the reply as it was. Most tests follow one path: read
 * the reply, post a change, read again, then compare both the row that should differ and its
 * neighbours. The refusal tests take their bad inputs and expected French messages from a _data
 * slot, and Qt Test runs the slot of the same name once per row. The builders of form fields are
 * shared between the good and the refused cases, so a row differs from a valid request in one
 * chosen field. The helpers stand among the private slots too, but Qt Test runs as tests only
 * slots that take no argument and return void.
 */
#include "demotest.h"

// The teaching's roads (demoteaching.h): the lock of a period's marks, homework, conduct marks,
// report cards and timetables.

class TestDemoTeaching : public DemoTest {
    Q_OBJECT

private slots:
    // --- The lock of a period's marks ---

    QJsonObject lockOf(const QString &classId, const QString &period)
    {
        // The lock comes in the same reply as the cards, beside their list. A reply without it
        // gives an empty object, whose fields read as empty strings, so the comparisons with
        // "true" or "false" fail rather than crash.
        return json(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }))
            .value(QStringLiteral("cloture_des_notes"))
            .toObject();
    }

    // The pairs are kept in order and a name may come twice, as "id" does here. The date goes out
    // empty: the day shown once the period is locked is the server's own.
    static Fields lockFields(const QString &classId, const QString &period, const QString &lock)
    {
        // This id is the one the lock must show as idcloture after the save.
        return { { "id", "CLO-001-2" }, { "date", "" }, { "classe", classId }, { "matiere", "" }, { "enseignant", "" },
            { "periode", period }, { "cloture", lock }, { "id", "CLO-001-2" }, { "idEts", lmf },
            { "anneescolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // Locked, a period's cards say so when they load again, and its marks are refused; opened
    // again, they are taken. Another period stays as it was.
    void theLockShowsInTheCards()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        // Read before the first write, so that the other term can be compared whole once the
        // second term is locked.
        const QJsonObject other = lockOf(sixA, QStringLiteral("1er TRIMESTRE"));
        // The term must start open, otherwise the change to "true" below would prove nothing.
        QCOMPARE(lockOf(sixA, term)[QStringLiteral("cloture")].toString(), QStringLiteral("false"));
        QCOMPARE(json(post(QStringLiteral("enrClotureMoy"), lockFields(sixA, term, "true")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le verrouillage des notes a été enregistré."));
        // The save's own answer is only a message, so the lock is read again from the cards'
        // reply.
        QJsonObject lock = lockOf(sixA, term);
        QCOMPARE(lock[QStringLiteral("cloture")].toString(), QStringLiteral("true"));
        QCOMPARE(lock[QStringLiteral("idcloture")].toString(), QStringLiteral("CLO-001-2"));
        QCOMPARE(lock[QStringLiteral("date")].toString(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(lockOf(sixA, QStringLiteral("1er TRIMESTRE")), other);
        // Each card follows: the remarks are written on locked cards.
        const auto cardLocks = [&] {
            // Gathers the lock of every card and drops repeats, so a list of one value means that
            // the cards all agree. Thirty cards at "true" give { "true" }; one card left behind
            // gives two values, and no cards at all give an empty list, which fails as well.
            QStringList locks;
            for (const QJsonValue &card : cardsOf(sixA, term))
                locks << card[QStringLiteral("verrou")].toString();
            locks.removeDuplicates();
            return locks;
        };
        QCOMPARE(cardLocks(), QStringList { QStringLiteral("true") });
        // Built once and sent twice, first to the locked term and then to the open one: since the
        // request is the same, the lock alone explains the two different answers.
        const Fields mark = markParts(sixA, term,
            { { aka,
                QJsonObject { { "notes",
                    QJsonArray { sentMark("2026-02-12", "DEVOIR", "12", "2", "MTR1009-0825-2531-104") } } } } });
        // A mark refused by the lock is told under "verrou", not under "erreur" as the other
        // refusals of these tests are.
        QCOMPARE(json(postParts(QStringLiteral("enrNote"), mark))[QStringLiteral("verrou")].toString(),
            QStringLiteral("Les notes du 2eme TRIMESTRE de la classe 6EME A sont verrouillées."));

        // The same fields with "false" open the period again; there is no separate endpoint for
        // it.
        post(QStringLiteral("enrClotureMoy"), lockFields(sixA, term, "false"));
        lock = lockOf(sixA, term);
        QCOMPARE(lock[QStringLiteral("cloture")].toString(), QStringLiteral("false"));
        // An open period shows no date, so the day of the earlier lock must not linger.
        QCOMPARE(lock[QStringLiteral("date")].toString(), QString());
        QCOMPARE(cardLocks(), QStringList { QStringLiteral("false") });
        // A write that is taken answers with its own endpoint's name under "action". The tests
        // below read success the same way.
        QCOMPARE(json(postParts(QStringLiteral("enrNote"), mark))[QStringLiteral("action")].toString(),
            QStringLiteral("enrNote"));
    }

    void aRefusedLockChangesNothing_data()
    {
        // The column names and types must match the QFETCH lines of the test exactly, as Qt Test
        // looks them up by name and checks the type.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown class") << lockFields("CLS-X", "2eme TRIMESTRE", "true")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        // The period is checked against the class's own periods, and the message gives the class's
        // name, not its id.
        QTest::newRow("unknown period")
            << lockFields("CLS0109-0825-2500-001", "4eme TRIMESTRE", "true")
            << "Période introuvable : « 4eme TRIMESTRE » n'est pas une période de la classe 6EME A.";
        // The lock travels as text, and just the two words "true" and "false" are taken; another
        // word is refused rather than read as open.
        QTest::newRow("neither locked nor open") << lockFields("CLS0109-0825-2500-001", "2eme TRIMESTRE", "oui")
                                                 << "Verrouillage incorrect : « oui » n'est ni true ni false.";
    }

    void aRefusedLockChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The watched reply is the second term of 6EME A in each row, even where the refused class
        // or period is another: a wrong id must not fall back on a real class.
        refusalChangesNothing(QStringLiteral("enrClotureMoy"), fields, erreur, QStringLiteral("appEnseignantBulletins"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" } });
    }

    // --- Homework ---

    QJsonArray homeworkList()
    {
        // The reply is not one JSON document but several, with a marker between them. Each piece
        // is parsed by itself and its rows are appended in order, so a position in this list is a
        // position in the whole reply, which the tests below rely on.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("appEnseignantsTaf"), {}))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }

    // An empty id asks for a new homework, a filled one corrects the homework that has it. The
    // defaults make a valid request for 6EME A, so a caller names only what it wants to change.
    static Fields homeworkFields(const QString &id, const QString &date, const QString &description,
        const QString &subject = QStringLiteral("MTR1009-0825-2531-104"),
        const QString &classId = QStringLiteral("CLS0109-0825-2500-001"), const QString &task = QStringLiteral("DEVOIR"))
    {
        return { { "id_taf", id }, { "date", date }, { "matiere", subject }, { "tache", task },
            { "description", description }, { "idclasse", classId }, { "idesg", "USR-0925-05" }, { "idets", lmf },
            { "storedb", "{}" } };
    }

    // Gives the position of the row, or -1 when no row has the id. The tests use it both to find a
    // place in the list and to prove a row gone.
    static int rowOf(const QJsonArray &rows, const QString &id)
    {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idtaf")].toString() == id)
                return int(i);
        return -1;
    }

    // A homework added shows in the list among those of its day, corrected it shows changed,
    // deleted it is gone; the others are as they were.
    void homeworkAddedCorrectedDeleted()
    {
        const QJsonArray before = homeworkList();
        // The test needs a well-filled list: it reads the first two rows at the end and looks at
        // the neighbours of the one it adds.
        QVERIFY(before.size() > 10);
        // The signs < > and & are in the text on purpose: they must come back as typed, both in
        // the description and inside the column text.
        QCOMPARE(json(post(QStringLiteral("enrTaf"),
                     homeworkFields("", "2025-10-10", "Exercices <1> & 2 page 58.")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le travail à faire a été enregistré."));
        QJsonArray rows = homeworkList();
        QCOMPARE(rows.size(), before.size() + 1);
        // The new id follows the number of homeworks, padded to three digits: with 41 rows before,
        // the new one is TAF-042.
        const QString id = QStringLiteral("TAF-%1").arg(before.size() + 1, 3, 10, QLatin1Char('0'));
        const int at = rowOf(rows, id);
        // Being found is not enough: the row must not be the first, as the line below reads the
        // one before it.
        QVERIFY(at > 0);
        // The list goes by day, and a new homework comes last among those of its day: the row
        // before has the same date, the row after a later one. Dates written year first compare
        // rightly as plain text.
        QCOMPARE(rows[at - 1][QStringLiteral("date")].toString(), QStringLiteral("2025-10-10"));
        QVERIFY(rows[at + 1][QStringLiteral("date")].toString() > QStringLiteral("2025-10-10"));
        // The whole row is compared, so an extra or missing key fails too. The ids that were sent
        // come back as names, and "colonnes" is itself JSON written in a string, with the date
        // turned round: 2025-10-10 becomes 10/10/2025.
        QCOMPARE(rows[at].toObject(),
            QJsonObject({ { "idtaf", id }, { "date", "2025-10-10" }, { "nomclasse", "6EME A" },
                { "matiere", "Mathématiques" }, { "tache", "DEVOIR" }, { "description", "Exercices <1> & 2 page 58." },
                { "colonnes",
                    "[{\"colonne\":\"10/10/2025\",\"alignment\":\"center\"},{\"colonne\":\"6EME "
                    "A\",\"alignment\":\"left\"},{\"colonne\":\"Mathématiques\",\"alignment\":\"left\"},{"
                    "\"colonne\":\"DEVOIR : Exercices <1> & 2 page 58.\",\"alignment\":\"left\"}]" } }));
        // Corrected on its day: in its place. On another day: among that day's.
        post(QStringLiteral("enrTaf"), homeworkFields(id, "2025-10-10", "Exercices 3 et 4 page 58."));
        // A correction must not take the row out and append it at the end of its day: the position
        // stays the one it had when added.
        rows = homeworkList();
        QCOMPARE(rowOf(rows, id), at);
        QCOMPARE(rows[at][QStringLiteral("description")].toString(), QStringLiteral("Exercices 3 et 4 page 58."));
        // The last day used here, 30 June 2026, must bring the row to the very end of the list,
        // while the count shows that it was moved and not copied.
        post(QStringLiteral("enrTaf"), homeworkFields(id, "2026-06-30", "Exercices 3 et 4 page 58."));
        rows = homeworkList();
        QCOMPARE(rows.size(), before.size() + 1);
        QCOMPARE(rowOf(rows, id), rows.size() - 1);
        QCOMPARE(rows.last()[QStringLiteral("date")].toString(), QStringLiteral("2026-06-30"));
        // Deleted, a homework of the folder's and the new one are gone.
        const QString first = before[0][QStringLiteral("idtaf")].toString();
        // One homework was there from the start and the other was made by this test: deletion has
        // to work for both kinds.
        for (const QString &gone : { first, id })
            QCOMPARE(json(post(QStringLiteral("rmvTaf"), { { "idtaf", gone }, { "idEtablissement", lmf } }))
                         [QStringLiteral("action")]
                             .toString(),
                QStringLiteral("rmvTaf"));
        rows = homeworkList();
        // The list had one more than at the start and lost two, so it is one shorter than before:
        // from 41 to 42, then to 40.
        QCOMPARE(rows.size(), before.size() - 1);
        QCOMPARE(rowOf(rows, first), -1);
        QCOMPARE(rowOf(rows, id), -1);
        // With the first row gone the second one takes its place, and its content is unchanged,
        // its id included: ids are not counted anew after a deletion.
        QCOMPARE(rows[0], before[1]);
    }

    void aRefusedHomeworkChangesNothing_data()
    {
        // Two endpoints share this table, so the endpoint is a column of its own.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no date") << "enrTaf" << homeworkFields("", "", "Lire")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        QTest::newRow("unknown class") << "enrTaf" << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-104", "X")
                                       << "Classe introuvable : « X » n'est pas une classe de l'école.";
        // The subject's id is well formed but is not taught in this class, which is what the
        // refusal says. The default subject, ending in 104, is accepted for the same class above.
        QTest::newRow("a subject the class has not")
            << "enrTaf" << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-001")
            << "Matière inconnue de la classe : « MTR1009-0825-2531-001 » n'est pas enseignée en 6EME A.";
        // A lone space counts as empty, for the task here and for the description in the next row.
        QTest::newRow("no task") << "enrTaf"
                                 << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-104",
                                        "CLS0109-0825-2500-001", " ")
                                 << "Le type de travail est vide.";
        QTest::newRow("no description") << "enrTaf" << homeworkFields("", "2026-01-12", "  ")
                                        << "La description du travail à faire est vide.";
        // An id that no homework has is refused. It must not be taken as a request to add one,
        // which is what an empty id means.
        QTest::newRow("an unknown one corrected") << "enrTaf" << homeworkFields("TAF-999", "2026-01-12", "Lire")
                                                  << "Travail à faire introuvable : aucun n'a l'identifiant « TAF-999 ».";
        QTest::newRow("an unknown one deleted") << "rmvTaf" << Fields { { "idtaf", "TAF-999" } }
                                                << "Travail à faire introuvable : aucun n'a l'identifiant « TAF-999 ».";
    }

    void aRefusedHomeworkChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The homework list is asked for without fields, so it is the whole list that must stay
        // the same, whatever class the refused row named.
        refusalChangesNothing(endpoint, fields, erreur, QStringLiteral("appEnseignantsTaf"));
    }

    // --- Timetables ---

    QJsonObject week(const QString &endpoint, const QString &owner)
    {
        // A class's week and a teacher's week are asked for in the same way and have the same
        // shape, days holding lists of slots, so one reader serves both endpoints.
        return json(post(endpoint, { { "params", owner } }))[QStringLiteral("message")].toObject();
    }

    // A week as the timetable page sends it: each slot's teachers as a list.
    static QString sentWeek(const QJsonObject &shown)
    {
        // The reply holds a slot's teachers as a string of JSON, but the save wants a real list,
        // so the string is parsed and put back under the same key. The rest of the slot goes
        // through untouched. Each slot is changed on a copy, so the week given by the caller keeps
        // its form.
        QJsonObject sent;
        // These are the six days the server takes. A day missing from the shown week is sent as an
        // empty list.
        for (const QString &day : { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" }) {
            QJsonArray daySlots;
            for (const QJsonValue &slot : shown[day].toArray()) {
                QJsonObject one = slot.toObject();
                one.insert(QStringLiteral("enseignants"),
                    QJsonDocument::fromJson(one[QStringLiteral("enseignants")].toString().toUtf8()).array());
                daySlots.append(one);
            }
            sent.insert(day, daySlots);
        }
        return QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact));
    }

    QByteArray saveWeek(const QString &classId, const QString &sent)
    {
        // The ":classe" is part of the endpoint's name as it is posted and is not replaced; the
        // class is told by the idclasse field.
        return postParts(QStringLiteral("enrEDT/:classe"),
            { { "idclasse", classId }, { "emploi_du_temps", sent }, { "idEtablissement", lmf },
                { "storedb", "" } });
    }

    QList<QByteArray> allWeeks()
    {
        // A class's save also reaches its teachers' weeks, so both sides are read: the 9 classes
        // come first, at positions 0 to 8, then the 12 teachers, at 9 to 20.
        QList<QByteArray> all;
        // The id has its two zeros written out, so this pattern holds for numbers of one digit
        // only.
        for (int i = 1; i <= 9; ++i)
            all << post(QStringLiteral("appEducateurEDT"),
                { { "params", QStringLiteral("CLS0109-0825-2500-00%1").arg(i) } });
        for (int i = 101; i <= 112; ++i)
            all << post(QStringLiteral("appEducateurEDT2"),
                { { "params", QStringLiteral("ESG0309-0825-2514-%1").arg(i) } });
        return all;
    }

    // Every class's week saved as the page shows it changes no week, of a class or a teacher.
    void savingTheWeeksAsTheyAreChangesNoReply()
    {
        // Raw bytes are kept, not parsed JSON, so a change in the order of keys or slots would
        // show as well.
        const QList<QByteArray> before = allWeeks();
        for (int i = 1; i <= 9; ++i) {
            const QString classId = QStringLiteral("CLS0109-0825-2500-00%1").arg(i);
            // Each week is read just before it is saved. What the earlier saves of this loop did
            // is therefore part of what is sent, and an error would carry on to the final
            // comparison.
            QCOMPARE(
                json(saveWeek(classId,
                    sentWeek(week(QStringLiteral("appEducateurEDT"), classId))))[QStringLiteral("action")]
                    .toString(),
                QStringLiteral("enrEDT"));
        }
        const QList<QByteArray> after = allWeeks();
        // Compared one by one so that a failure prints the position: 3 is the class ending in 004,
        // 9 the teacher ending in 101.
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
    }

    // A lesson moved shows in the class's week and in its teacher's; a deleted week leaves the
    // class empty and its teachers with their other classes only.
    void aWeekShowsInItsTeachersWeeks()
    {
        const QString classId = QStringLiteral("CLS0109-0825-2500-001"); // 6EME A
        const QString kouassi = QStringLiteral("ESG0309-0825-2514-101");
        // Turns a teacher's day into lines such as "09:45-11:45 Mathématiques (6EME A)", in the
        // order of the reply. In a teacher's week the subject carries the class in brackets; in
        // the class's own week it stands alone.
        const auto lessons = [this](const QString &teacher, const QString &day) {
            QStringList list;
            for (const QJsonValue &slot : week(QStringLiteral("appEducateurEDT2"), teacher)[day].toArray())
                list << slot[QStringLiteral("heure")].toString() + QLatin1Char(' ')
                        + slot[QStringLiteral("matiere")].toString();
            return list;
        };
        // The lesson to be moved must be there at the start, or its absence after the move would
        // mean nothing.
        QVERIFY(lessons(kouassi, "mardi").contains("09:45-11:45 Mathématiques (6EME A)"));
        // Another teacher's Monday is kept as a witness: the move touches Tuesday and Saturday of
        // the class, so this day must stay the same.
        const QStringList otherBefore = lessons(QStringLiteral("ESG0309-0825-2514-102"), "lundi");
        QJsonObject shown = week(QStringLiteral("appEducateurEDT"), classId);
        QJsonArray tuesday = shown[QStringLiteral("mardi")].toArray();
        QJsonObject maths;
        // Takes the lesson out of Tuesday and keeps it for Saturday. The loop stops at once, since
        // removing an element shifts the ones after it.
        for (qsizetype i = 0; i < tuesday.size(); ++i)
            if (tuesday[i][QStringLiteral("heure")].toString() == QLatin1String("09:45-11:45")) {
                maths = tuesday[i].toObject();
                tuesday.removeAt(i);
                break;
            }
        // Also proves that the lesson was found: otherwise the object is still empty and so is its
        // subject.
        QCOMPARE(maths[QStringLiteral("matiere")].toString(), QStringLiteral("Mathématiques"));
        // The hours are written with spaces round the dash here. The save takes them so, and both
        // weeks must show them as they were sent.
        maths.insert(QStringLiteral("heure"), QStringLiteral("07:30 - 09:30"));
        QJsonArray saturday = shown[QStringLiteral("samedi")].toArray();
        // Put first on Saturday, so the checks below can look for it at position 0.
        saturday.prepend(maths);
        // The arrays read from the week are copies: without putting them back, the week sent would
        // be the old one.
        shown.insert(QStringLiteral("mardi"), tuesday);
        shown.insert(QStringLiteral("samedi"), saturday);
        QCOMPARE(json(saveWeek(classId, sentWeek(shown)))[QStringLiteral("action")].toString(),
            QStringLiteral("enrEDT"));

        QCOMPARE(week(QStringLiteral("appEducateurEDT"),
                     classId)[QStringLiteral("samedi")][0][QStringLiteral("heure")]
                     .toString(),
            QStringLiteral("07:30 - 09:30"));
        QVERIFY(!lessons(kouassi, "mardi").contains("09:45-11:45 Mathématiques (6EME A)"));
        // Asking for value(0) gives an empty string if Saturday has no lesson, so the comparison
        // fails instead of reading past the end.
        QCOMPARE(lessons(kouassi, "samedi").value(0), QStringLiteral("07:30 - 09:30 Mathématiques (6EME A)"));
        QCOMPARE(lessons(QStringLiteral("ESG0309-0825-2514-102"), "lundi"), otherBefore);

        // Deletes the week of the class only; the teachers' weeks are not named in the request and
        // must follow by themselves.
        QCOMPARE(json(post(QStringLiteral("rmvEDT/:classe"),
                     { { "idclasse", classId }, { "idEtablissement", lmf } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEDT"));
        const QJsonObject empty = week(QStringLiteral("appEducateurEDT"), classId);
        for (const QJsonValue &day : empty)
            QVERIFY(day.toArray().isEmpty());
        // The teacher's six days are searched for the class in brackets, so the moved lesson and
        // the ones that never moved must all be gone.
        for (const QString &day : { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" })
            for (const QString &lesson : lessons(kouassi, day))
                QVERIFY2(!lesson.endsWith(QLatin1String("(6EME A)")), qPrintable(lesson));
        // The same teacher's lesson in another class proves that his week was not simply emptied.
        QVERIFY(lessons(kouassi, "lundi").contains("14:00-16:00 Mathématiques (5EME B)"));
    }

    void aRefusedWeekChangesNothing_data()
    {
        // A slot with two places to fill: the hours, then the subject's id. For example
        // slot.arg("10:00-09:00", "PAUSE") makes a break with those hours.
        const QString slot = QStringLiteral("{\"heure\":\"%1\",\"idmatiere\":\"%2\",\"matiere\":\"Cours\","
                                            "\"salle\":\"\",\"enseignants\":[]}");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown class") << "CLS-X"
                                       << "{}"
                                       << "Classe introuvable.";
        // The text is cut short and is not valid JSON, so the week is refused before any day is
        // looked at.
        QTest::newRow("unreadable") << "CLS0109-0825-2500-001"
                                    << "[1"
                                    << "Emploi du temps illisible : la semaine envoyée n'est pas lisible.";
        // The day is refused for its name even though its list is empty and would save nothing.
        QTest::newRow("no day")
            << "CLS0109-0825-2500-001"
            << "{\"dimanche\":[]}"
            << "Jour inconnu : « dimanche » n'est pas un jour de la semaine (lundi à samedi).";
        QTest::newRow("a day that is no list")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":3}"
            << "Emploi du temps illisible : le lundi n'est pas une liste de créneaux.";
        QTest::newRow("no times")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":[" + slot.arg("", "PAUSE") + "]}"
            << "Horaire incorrect le lundi : « » n'est pas un créneau hh:mm-hh:mm qui finit après son début.";
        QTest::newRow("ends before it starts") << "CLS0109-0825-2500-001"
                                               << "{\"mardi\":[" + slot.arg("10:00-09:00", "PAUSE") + "]}"
                                               << "Horaire incorrect le mardi : « 10:00-09:00 » n'est pas un "
                                                  "créneau hh:mm-hh:mm qui finit après son début.";
        // The end comes after the start if the figures are merely compared, so this row checks
        // that the hours must exist on a clock too.
        QTest::newRow("no such hour") << "CLS0109-0825-2500-001"
                                      << "{\"mardi\":[" + slot.arg("24:00-25:00", "PAUSE") + "]}"
                                      << "Horaire incorrect le mardi : « 24:00-25:00 » n'est pas un créneau "
                                         "hh:mm-hh:mm qui finit après son début.";
        // The later slot is sent first, yet the message names 07:30-09:30 before 09:00-10:00: the
        // slots are put in order of time before they are compared. They share the half hour from
        // 09:00 to 09:30.
        QTest::newRow("overlapping") << "CLS0109-0825-2500-001"
                                     << "{\"jeudi\":[" + slot.arg("09:00-10:00", "PAUSE") + ","
                + slot.arg("07:30-09:30", "PAUSE") + "]}"
                                     << "Créneaux qui se chevauchent le jeudi : 07:30-09:30 et 09:00-10:00.";
        // The message gives both the name that was sent with the slot, "Cours", and the id that
        // the class does not have.
        QTest::newRow("another class's subject")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":[" + slot.arg("07:30-09:30", "MTR1009-0825-2531-001") + "]}"
            << "Matière inconnue en 6EME A : « Cours » (MTR1009-0825-2531-001).";
    }

    void aRefusedWeekChangesNothing()
    {
        QFETCH(QString, classId);
        QFETCH(QString, sent);
        QFETCH(QString, erreur);
        // All the weeks are read, not just the named class's, so a week half saved before its
        // fault was found would show, in a teacher's week too.
        const QList<QByteArray> before = allWeeks();
        QCOMPARE(json(saveWeek(classId, sent))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(allWeeks(), before);
    }

    void aRefusedWeekDeletionChangesNothing()
    {
        // The watched week is that of the unknown class itself: asking to delete it must not
        // change what the server answers for that id.
        refusalChangesNothing(QStringLiteral("rmvEDT/:classe"), { { "idclasse", "CLS-X" } },
            QStringLiteral("Classe introuvable."), QStringLiteral("appEducateurEDT"),
            { { "params", "CLS-X" } });
    }

    // The conduct mark is one line among the subjects of a card, known by its subject's text. A
    // card without one gives an empty object, whose fields read as empty strings.
    static QJsonObject conductLine(const QJsonObject &card)
    {
        for (const QJsonValue &line : card[QStringLiteral("disciplines")].toArray())
            if (line[QStringLiteral("matiere_")].toString() == QLatin1String("CONDUITE"))
                return line.toObject();
        return {};
    }

    // The mark is out of 20 with a weight of 1, so the weighted mark equals the mark. The order of
    // the pairs matters: the row with a scale of 0 below changes "sur" by its position, 3.
    static Fields conductFields(const QString &classId, const QString &period, const QString &pupil,
        const QString &note, const QString &word = QStringLiteral("TRES BIEN"), const QString &id = QString())
    {
        return { { "idconduite", id }, { "eleve", pupil }, { "note", note }, { "sur", "20" }, { "coef", "1" },
            { "observation", word }, { "classe", classId }, { "periode", period }, { "date", "2026-03-20" },
            { "anneescolaire", "2025-2026" }, { "etablissement", lmf }, { "storedb", "{}" } };
    }

    // A conduct mark is the card's conduct line when the cards load again; the card's total and
    // average, the ranks and the class's figures follow it. The other period is untouched.
    void aConductMarkShowsInTheCards()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        // Both terms are read before the write: the first to measure the change, the second to
        // show that there is none.
        const QJsonArray before = cardsOf(sixA, term);
        const QJsonArray other = cardsOf(sixA, QStringLiteral("2eme TRIMESTRE"));
        const QJsonObject card = rowWith(before, QStringLiteral("ideleve"), aka);
        const QJsonObject was = conductLine(card);
        // Sent with the id the line already has, so the mark is replaced and the card does not
        // gain a second conduct line; the id is checked again below.
        QCOMPARE(json(post(QStringLiteral("enrNoteConduite"),
                     conductFields(sixA, term, aka, "6.00", "INSUFFISANT", was[QStringLiteral("idconduite")].toString())))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("enrNoteConduite"));
        const QJsonArray after = cardsOf(sixA, term);
        const QJsonObject shown = rowWith(after, QStringLiteral("ideleve"), aka);
        const QJsonObject line = conductLine(shown);
        QCOMPARE(line[QStringLiteral("moy")].toString(), QStringLiteral("6.00"));
        QCOMPARE(line[QStringLiteral("moy_coef")].toString(), QStringLiteral("6.00"));
        QCOMPARE(line[QStringLiteral("appreciation")].toString(), QStringLiteral("INSUFFISANT"));
        QCOMPARE(line[QStringLiteral("idconduite")], was[QStringLiteral("idconduite")]);
        // What the mark loses, the card's total must lose as well: a conduct of 15.00 brought down
        // to 6.00 takes 9 off, so a total of 180.00 becomes 171.00. The total is text with two
        // decimals, hence the same format here.
        const double drop = was[QStringLiteral("moy_coef")].toString().toDouble() - 6;
        QCOMPARE(shown[QStringLiteral("total")].toString(),
            QString::number(card[QStringLiteral("total")].toString().toDouble() - drop, 'f', 2));
        // Strictly lower, which needs a conduct mark above 6 at the start. The class's average
        // must move too, since this pupil counts in it.
        QVERIFY(shown[QStringLiteral("moyenne")].toString().toDouble() < card[QStringLiteral("moyenne")].toString().toDouble());
        QVERIFY(shown[QStringLiteral("moyenne_de_classe")] != card[QStringLiteral("moyenne_de_classe")]);
        // Every other card keeps its own lines.
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before[i][QStringLiteral("ideleve")].toString() != aka)
                QCOMPARE(after[i][QStringLiteral("disciplines")], before[i][QStringLiteral("disciplines")]);
        QCOMPARE(cardsOf(sixA, QStringLiteral("2eme TRIMESTRE")), other);
    }

    // Each card's conduct mark sent back as it shows changes no figure of any card: the figures
    // are counted as the folder's.
    void savingConductMarksAsTheyAreChangesNoReply_data()
    {
        // The two rows differ in how the year is cut: the secondary class goes by terms, the
        // primary one by months.
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("period");
        QTest::newRow("secondary") << "CLS0109-0825-2500-003" << "2eme TRIMESTRE";
        QTest::newRow("primary") << "CLS0109-0825-2500-008" << "NOVEMBRE";
    }

    void savingConductMarksAsTheyAreChangesNoReply()
    {
        QFETCH(QString, classId);
        QFETCH(QString, period);
        // The reply is kept as bytes and compared as bytes at the end, so a figure counted right
        // but written otherwise, 12.5 for 12.50, would fail.
        const QByteArray before = post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } });
        for (const QJsonValue &card : json(before)[QStringLiteral("message")].toArray()) {
            const QJsonObject line = conductLine(card.toObject());
            // The mark goes back as the text that was shown, never turned into a number, so the
            // test itself adds no rounding.
            QCOMPARE(json(post(QStringLiteral("enrNoteConduite"),
                         conductFields(classId, period, card[QStringLiteral("ideleve")].toString(), line[QStringLiteral("moy")].toString(),
                             line[QStringLiteral("appreciation")].toString(), line[QStringLiteral("idconduite")].toString())))
                         [QStringLiteral("action")]
                             .toString(),
                QStringLiteral("enrNoteConduite"));
        }
        QCOMPARE(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }), before);
    }

    void aRefusedConductMarkChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        QTest::newRow("unknown class") << conductFields("CLS-X", "1er TRIMESTRE", aka, "12.00")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        // The class has a first and a second term in these tests, but the third is not one of its
        // periods.
        QTest::newRow("unknown period") << conductFields(sixA, "3eme TRIMESTRE", aka, "12.00")
                                        << "Période introuvable : « 3eme TRIMESTRE » n'est pas une période de la classe 6EME A.";
        // The pupil is looked for among the cards of the class, so an unknown pupil gets the same
        // message as one of another class.
        QTest::newRow("pupil of another class")
            << conductFields(sixA, "1er TRIMESTRE", "ELV-X", "12.00")
            << "Élève introuvable : « ELV-X » n'a pas de bulletin en 6EME A.";
        QTest::newRow("above the scale") << conductFields(sixA, "1er TRIMESTRE", aka, "21.00")
                                         << "Note de conduite incorrecte : « 21.00 » n'est pas une note de 0 à 20.";
        // An empty mark has a message of its own: it is told as missing, not read as 0 or as a
        // wrong figure.
        QTest::newRow("no mark") << conductFields(sixA, "1er TRIMESTRE", aka, "")
                                 << "Note de conduite manquante : donnez une note de 0 à 20.";
        // No argument of conductFields sets the scale, so a valid request is made first and its
        // fourth pair, "sur", is changed. Moving a pair in conductFields would make this line
        // change another field.
        Fields noScale = conductFields(sixA, "1er TRIMESTRE", aka, "12.00");
        noScale[3].second = QStringLiteral("0");
        QTest::newRow("a scale of 0") << noScale << "Barème incorrect : « 0 » n'est pas un nombre plus grand que 0.";
    }

    void aRefusedConductMarkChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The first term is watched because the rows with a valid period aim at it.
        refusalChangesNothing(QStringLiteral("enrNoteConduite"), fields, erreur, QStringLiteral("appEnseignantBulletins"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "1er TRIMESTRE" } });
    }

    // A card as the report-card page saves it: its own keys, the page's class and period.
    static QJsonObject savedCard(const QJsonObject &card, const QString &classId, const QString &period)
    {
        // The lines are cut down to seven keys, and the list is then sent as a string of JSON
        // inside the card. The card's id is passed on as it is: empty for a card not stored,
        // filled for one to be saved again.
        QJsonArray lines;
        for (const QJsonValue &line : card[QStringLiteral("disciplines")].toArray())
            lines.append(QJsonObject { { "idmatiere", line[QStringLiteral("idmatiere")] }, { "matiere_", line[QStringLiteral("matiere_")] },
                { "moy", line[QStringLiteral("moy")] }, { "coef", line[QStringLiteral("coef")] },
                { "moy_coef", line[QStringLiteral("moy_coef")] }, { "rang_", line[QStringLiteral("rang_")] },
                { "appreciation", line[QStringLiteral("appreciation")] } });
        // Some names differ between what is shown and what is saved: "effectif" goes out as
        // "nbre_classe". The barcode goes out empty, as it is the server that gives it.
        QJsonObject saved { { "idBull", card[QStringLiteral("idBull")] },
            { "disciplines", QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)) },
            { "periode", period }, { "ideleve", card[QStringLiteral("ideleve")] }, { "idClasse", classId },
            { "nbre_classe", card[QStringLiteral("effectif")] }, { "idEtablissement", lmf }, { "anneeScolaire", "2025-2026" },
            { "codebarre", "" } };
        // These keys have the same name both ways. A key the card does not have is left out, since
        // inserting an undefined value in a QJsonObject removes the key.
        for (const char *key : { "total", "moyenne", "rang", "absence", "moyenne_de_classe", "moyenne_forte_classe",
                 "moyenne_faible_classe", "appreciation_proviseur", "appreciation_conseil", "appreciation_directeur",
                 "tableaudhonneur", "sanction", "rappel", "moyenne_annulle" })
            saved.insert(QLatin1String(key), card[QLatin1String(key)]);
        return saved;
    }

    // The cards go as one JSON list in a single field, so one card is saved as a list of one, and
    // a whole class in one request.
    QByteArray saveCards(const QJsonArray &cards)
    {
        return postParts(QStringLiteral("enrBulletin"),
            { { "bulletin", QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact)) }, { "storedb", "{}" } });
    }

    // An empty id means every card of the class and period; a filled one means that card alone.
    static Fields cardDeletion(const QString &classId, const QString &period, const QString &id)
    {
        return { { "periode", period }, { "idBull", id }, { "idClasse", classId }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // A stored card deleted shows as not stored; saved again with its remarks it gets an id and
    // a barcode, and shows what was written on it. Every card of a class deleted, then saved.
    void reportCardsDeletedAndSaved()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        const QJsonArray before = cardsOf(sixA, term);
        const QJsonObject card = rowWith(before, QStringLiteral("ideleve"), kone);
        QCOMPARE(json(post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, card[QStringLiteral("idBull")].toString())))
                     [QStringLiteral("message")]
                         .toString(),
            QStringLiteral("Bulletin(s) supprimé(s)."));
        QJsonArray cards = cardsOf(sixA, term);
        QJsonObject deleted = rowWith(cards, QStringLiteral("ideleve"), kone);
        // The two texts are joined so that one comparison proves both empty.
        QCOMPARE(deleted[QStringLiteral("idBull")].toString() + deleted[QStringLiteral("codebarre")].toString(), QString());
        QCOMPARE(deleted[QStringLiteral("from_table_bulletins")].toBool(), false);
        // The deleted card is still in the list: what goes is its stored record, and the card is
        // then shown from the marks, without id or barcode.
        QCOMPARE(cards.size(), before.size());
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (cards[i][QStringLiteral("ideleve")].toString() != kone)
                QCOMPARE(cards[i], before[i]);

        // Made from the card as it shows after the deletion, so it goes out with an empty id and
        // the server must give it a new one.
        QJsonObject written = savedCard(deleted, sixA, term);
        written.insert(QStringLiteral("appreciation_proviseur"), QStringLiteral("<p>Trimestre excellent.</p>"));
        written.insert(QStringLiteral("tableaudhonneur"), QStringLiteral("FÉLICITATIONS"));
        written.insert(QStringLiteral("absence"), QStringLiteral("6"));
        // In the saved form the lines are a string, so they are parsed, changed on a copy and
        // written back. The second line, at position 1, is the one changed, and the same position
        // is read again after the save.
        QJsonArray lines = QJsonDocument::fromJson(written[QStringLiteral("disciplines")].toString().toUtf8()).array();
        QJsonObject french = lines[1].toObject();
        french.insert(QStringLiteral("appreciation"), QStringLiteral("BIEN"));
        lines.replace(1, french);
        written.insert(QStringLiteral("disciplines"), QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)));
        const QJsonObject answer = json(saveCards({ written }));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Bulletin(s) enregistré(s) avec succès."));
        QCOMPARE(answer[QStringLiteral("idBull")].toArray().size(), 1);
        // For each card the server answers with the id and the barcode in one string: "A--x-x--B"
        // gives A and B. Exactly two parts are wanted, neither of them empty.
        const QStringList given = answer[QStringLiteral("idBull")][0].toString().split(QStringLiteral("--x-x--"));
        QCOMPARE(given.size(), 2);
        QVERIFY(!given[0].isEmpty() && !given[1].isEmpty());
        // The answer's id and barcode must be those that the card shows when it loads again, along
        // with the remarks that were written.
        const QJsonObject saved = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), kone);
        QCOMPARE(saved[QStringLiteral("idBull")].toString(), given[0]);
        QCOMPARE(saved[QStringLiteral("codebarre")].toString(), given[1]);
        QCOMPARE(saved[QStringLiteral("from_table_bulletins")].toBool(), true);
        QCOMPARE(saved[QStringLiteral("appreciation_proviseur")].toString(), QStringLiteral("<p>Trimestre excellent.</p>"));
        QCOMPARE(saved[QStringLiteral("tableaudhonneur")].toString(), QStringLiteral("FÉLICITATIONS"));
        QCOMPARE(saved[QStringLiteral("absence")].toString(), QStringLiteral("6"));
        QCOMPARE(saved[QStringLiteral("disciplines")][1][QStringLiteral("appreciation")].toString(), QStringLiteral("BIEN"));
        // The deletion and the new save must leave the average as it was before both.
        QCOMPARE(saved[QStringLiteral("moyenne")], card[QStringLiteral("moyenne")]);

        // Saved again under its id: the same id, the same barcode.
        QCOMPARE(json(saveCards({ savedCard(saved, sixA, term) }))[QStringLiteral("idBull")][0].toString(),
            answer[QStringLiteral("idBull")][0].toString());

        // Every card of the class and period.
        post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, QString()));
        cards = cardsOf(sixA, term);
        // The cards are all gathered first and then saved in one request; the answer must hold one
        // entry for each.
        QJsonArray all;
        for (const QJsonValue &each : cards) {
            QCOMPARE(each[QStringLiteral("from_table_bulletins")].toBool(), false);
            all.append(savedCard(each.toObject(), sixA, term));
        }
        QCOMPARE(json(saveCards(all))[QStringLiteral("idBull")].toArray().size(), cards.size());
        // Both marks of a stored card are wanted on every card, so one that was skipped in the
        // common save would show here.
        for (const QJsonValue &each : cardsOf(sixA, term))
            QVERIFY(each[QStringLiteral("from_table_bulletins")].toBool() && !each[QStringLiteral("idBull")].toString().isEmpty());
    }

    // A stored card's barcode is a picture of bars the server serves, a card saved since gets
    // one too; the card shows its pupil's photo, his record's, where he has one.
    void theCardsShowBarcodesAndPhotos()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        // A barcode is told by its shape: an image that loads and is more than twice as wide as it
        // is high. An image of 200 by 60 passes, one of 100 by 60 does not.
        const auto isBarcode = [](const QImage &bars) { return !bars.isNull() && bars.width() > 2 * bars.height(); };
        int photos = 0;
        for (const QJsonValue &card : cardsOf(sixA, term)) {
            QVERIFY(isBarcode(picture(card[QStringLiteral("codebarre")].toString())));
            const QString photo = card[QStringLiteral("photo")].toString();
            // The card and the pupil's record must give the same text, so a pupil without a photo
            // has to be empty in both.
            QCOMPARE(photo,
                json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", card[QStringLiteral("ideleve")].toString() } }))
                    [QStringLiteral("message")][QStringLiteral("photo")].toString());
            if (!photo.isEmpty()) {
                ++photos;
                QVERIFY(!picture(photo).isNull());
            }
        }
        // Without this count the loop could pass with no photo looked at.
        QVERIFY(photos >= 6);
        const QJsonObject card = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        // The loop saw the barcodes that were there already; deleting the card and saving it again
        // makes the server give one during the test.
        post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, card[QStringLiteral("idBull")].toString()));
        const QJsonObject deleted = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        const QString given = json(saveCards({ savedCard(deleted, sixA, term) }))[QStringLiteral("idBull")][0].toString();
        // The part after the separator is the barcode's. If the separator were missing this would
        // be an empty string and not the id.
        QVERIFY(isBarcode(picture(given.section(QStringLiteral("--x-x--"), 1))));
    }

    void aRefusedReportCardChangesNothing_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // A card with just the keys that say whose it is, and no lines: the refusals below are
        // about the class, the period, the pupil or the id.
        const auto one = [&](const QString &classId, const QString &period, const QString &pupil, const QString &id) {
            const QJsonObject card { { "idBull", id }, { "disciplines", "[]" }, { "periode", period }, { "ideleve", pupil },
                { "idClasse", classId } };
            return Fields { { "bulletin", QString::fromUtf8(QJsonDocument(QJsonArray { card }).toJson(QJsonDocument::Compact)) },
                { "storedb", "{}" } };
        };
        // The field must hold a list of cards, and this text is not even complete JSON.
        QTest::newRow("unreadable") << "enrBulletin" << Fields { { "bulletin", "{" } }
                                    << "Bulletins illisibles : le serveur attend la liste des bulletins à enregistrer.";
        QTest::newRow("unknown class") << "enrBulletin" << one("CLS-X", "1er TRIMESTRE", kone, "")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("unknown period")
            << "enrBulletin" << one(sixA, "JANVIER", kone, "")
            << "Période introuvable : « JANVIER » n'est pas une période de la classe 6EME A.";
        QTest::newRow("pupil of another class") << "enrBulletin" << one(sixA, "1er TRIMESTRE", "ELV-X", "")
                                                << "Élève introuvable : « ELV-X » n'a pas de bulletin en 6EME A.";
        // The id is not that of this pupil's card, so the save must not write his card over
        // another one. The message names the pupil, not the class.
        QTest::newRow("another card's id")
            << "enrBulletin" << one(sixA, "1er TRIMESTRE", kone, "BUL-02-01")
            << "Bulletin introuvable : « BUL-02-01 » n'est pas le bulletin de KONÉ Aya Grâce.";
        QTest::newRow("deletion, unknown class") << "rmvBulletin" << cardDeletion("CLS-X", "1er TRIMESTRE", "")
                                                 << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("deletion, unknown period")
            << "rmvBulletin" << cardDeletion(sixA, "JANVIER", "")
            << "Période introuvable : « JANVIER » n'est pas une période de la classe 6EME A.";
        // An unknown id must be refused and not treated like an empty one, which would delete the
        // cards of the whole class.
        QTest::newRow("deletion, unknown card")
            << "rmvBulletin" << cardDeletion(sixA, "1er TRIMESTRE", "BUL-X")
            << "Bulletin introuvable : aucun bulletin de la classe 6EME A au 1er TRIMESTRE n'a l'identifiant « BUL-X ».";
    }

    void aRefusedReportCardChangesNothing()
    {
        QFETCH(QString, write);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        const Fields cards { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "1er TRIMESTRE" } };
        const QByteArray before = post(QStringLiteral("appEnseignantBulletins"), cards);
        // The two writes travel differently: a save is posted in parts, as saveCards does, and a
        // deletion as plain fields. Sent the wrong way, a request might be refused for a reason
        // other than the one the row is about.
        const QByteArray answer = write == QLatin1String("enrBulletin") ? postParts(write, fields) : post(write, fields);
        QCOMPARE(json(answer)[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(post(QStringLiteral("appEnseignantBulletins"), cards), before);
    }
};

// Makes the program's main, which runs the slots in the order they are declared. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestDemoTeaching)

#include "tst_demoteaching.moc"

/*
 * Posts payments, fee reductions, receipts and expenses to the demo's fake server, then reads back
 * the replies that show them and compares figures, texts and whole JSON values. A save is mostly
 * judged by a second read: recap, feeReplies and feeListRow for the pupils, expenses() for the
 * expense list. Several tests start from the same figures, such as the 75 000 that aka owes for
 * his schooling, so nothing saved by one test may reach the next. The refusal tests run on tables
 * of bad input and compare the replies read before and after.
 */
#include "demotest.h"

// The accounting's roads (demoaccounting.h): payments, reductions, receipts and expenses.

class TestDemoAccounting : public DemoTest {
    Q_OBJECT

private slots:
    // The road: AKA Moussa pays 25 000 of his schooling; the drawer's recap, his record
    // by id and by number, the fee list and his file all show it.
    void aPaymentShowsWhereverTheFeesShow()
    {
        // Neither an id nor a date is passed, so paymentFields fills in its defaults: the payment
        // is recorded as a new one, and the date expected further down, 15/11/2025, comes from the
        // helper.
        const QByteArray answer = post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QFile envelope(demo + QStringLiteral("/paiement.json"));
        QVERIFY(envelope.open(QIODevice::ReadOnly));
        // The answer is the folder's fixed file byte for byte, so it carries no amount and no
        // balance. What the payment did can only be seen by reading the other roads.
        QCOMPARE(answer, envelope.readAll());

        const QJsonObject sco = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        // He owed 75 000 and pays 25 000, so 50 000 remains. The recap gives the balance as a
        // number, while the amount of each payment is a string of plain digits.
        QCOMPARE(sco[QStringLiteral("reste")].toDouble(), 50000.0);
        const QJsonArray paid = sco[QStringLiteral("paiements")].toArray();
        QCOMPARE(paid.size(), 1);
        QCOMPARE(paid[0][QStringLiteral("montant")].toString(), QStringLiteral("25000"));
        QCOMPARE(paid[0][QStringLiteral("date")].toString(), QStringLiteral("15/11/2025"));
        // The number itself is left open: the id is made by the server, and the test holds it to
        // the form alone, PAI and five digits from start to end.
        QVERIFY(QRegularExpression(QStringLiteral("^PAI\\d{5}$"))
                    .match(paid[0][QStringLiteral("id")].toString())
                    .hasMatch());

        // The order of this list matters: replies 1 and 2 are the pupil's record, asked by id and
        // by number, and reply 4 is his file. Both records must hold the very same schooling
        // object as the recap, payment id included.
        const QList<QByteArray> replies = feeReplies(aka, akaNumber, lmf);
        for (int i : { 1, 2 })
            QCOMPARE(json(replies[i])[QStringLiteral("message")][QStringLiteral("recap_paiement")]
                                     [QStringLiteral("scolarite")]
                                         .toObject(),
                sco);
        const QJsonObject row = feeListRow(aka);
        // This string is itself JSON text with HTML inside, so the quotes around the colour are
        // still escaped: the C++ literal stands for a backslash and a quote. Parsing the outer
        // reply does not remove them.
        QVERIFY2(row[QStringLiteral("colonnes")].toString().contains(QStringLiteral(
                     "<b>SCOLARITE</b> : versé 25 000 / reste <font color=\\\"darkred\\\">50 000</font>")),
            qPrintable(row[QStringLiteral("colonnes")].toString()));
        // The same figures in a second form: here the value is plain HTML, so its quotes have no
        // backslash, and the colour is set by a style instead of a font tag.
        QVERIFY(row[QStringLiteral("recap paiement")].toString().contains(QStringLiteral(
            "SCOLARITE</span> : versé 25 000 / reste <span style=\"color:darkred;\">50 000</span>")));
        const QJsonObject file = json(replies[4]);
        // The file's rows are turned back into text and searched as a whole, so the test depends
        // neither on the row a payment lands in nor on its column. It does depend on the
        // instalment's wording and on the grouped amount.
        const QString rows
            = QString::fromUtf8(QJsonDocument(file[QStringLiteral("message")].toArray()).toJson());
        QVERIFY2(rows.contains(QStringLiteral("15/11/2025"))
                && rows.contains(QStringLiteral("SCOLARITE - 1er VERSEMENT"))
                && rows.contains(QStringLiteral("25 000")),
            qPrintable(rows));
        // Whole objects are compared, so this total may hold no further key. Both figures are
        // grouped strings here, unlike the numeric balance of the recap.
        QCOMPARE(file[QStringLiteral("totaux")][1].toObject(),
            QJsonObject({ { "scolarite", "25 000" }, { "reste", "50 000" } }));

        // The next instalment is the second, and settles the schooling.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("50000")));
        // Paying 50 000 when exactly 50 000 remains is accepted: the limit is the balance itself,
        // not one franc below it. The list then shows 75 000 paid and turns from dark red to dark
        // green at 0.
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toDouble(),
            0.0);
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(QStringLiteral(
            "<b>SCOLARITE</b> : versé 75 000 / reste <font color=\\\"darkgreen\\\">0</font>")));
        // The instalment's rank comes from the payments already made for the fee: one was recorded
        // above, so this one is named the second.
        QVERIFY(QString::fromUtf8(post(QStringLiteral("appEducateurPaieEleve"), { { "id_eleve", aka } }))
                    .contains(QStringLiteral("SCOLARITE - 2eme VERSEMENT")));
    }

    // A recorded payment saved again as it is changes nothing: every reply that shows the
    // pupil's fees is rewritten exactly as the folder wrote it, for every pupil who paid
    // something (payments of one day in several fees keep their order in the file).
    void savingAPaymentAsItIsChangesNoReply()
    {
        // This reply is kept whole, since it later serves to tell which establishment a pupil
        // belongs to. Appending to the copy in rows leaves it as it was.
        const QJsonObject lists = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        QJsonArray rows = lists[QStringLiteral("message")].toArray();
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")]
                                         .toArray())
            rows.append(row);
        // A guard against a test that passes on nothing: with empty or short lists the loop below
        // would compare little or no data and still succeed.
        QVERIFY(rows.size() > 80);
        int saved = 0;
        for (const QJsonValue &row : rows) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QString number = row[QStringLiteral("matricule")].toString();
            // The merged rows do not say where they came from, so the row is looked up by value in
            // the first establishment's reply, and one not found there belongs to the second.
            // feeReplies needs the right one to ask for the pupil's fee list.
            const QString establishment
                = lists[QStringLiteral("message")].toArray().contains(row) ? lmf : gsp;
            const QJsonObject all = recap(pupil)[QStringLiteral("message")].toObject();
            // Fees are tried in this order until one has a payment, then the break moves on to the
            // next pupil. One payment is thus saved per pupil at most, and a pupil who paid
            // nothing is passed over.
            for (const QString &fee : { "scolarite", "inscription_reinscription", "cantine", "transport",
                     "frais_annexes", "droit_dexamen" }) {
                const QJsonArray paid = all[fee][QStringLiteral("paiements")].toArray();
                if (paid.isEmpty())
                    continue;
                // Sending the last payment back under its own id makes it a correction that
                // changes nothing. Without the id it would be a further payment, which would alter
                // the balance or be refused.
                const QJsonObject last = paid.last().toObject();
                const QList<QByteArray> before = feeReplies(pupil, number, establishment);
                // The recap names its fees by key and the payment form by label, so the key is
                // translated: "droit_dexamen" becomes "DROIT D'EXAMEN". A fee added to the loop
                // needs its pair here too, else value() gives an empty label.
                const QString label = QHash<QString, QString> {
                    { "scolarite", "SCOLARITE" },
                    { "inscription_reinscription", "INSCRIPTION / REINSCRIPTION" }, { "cantine", "CANTINE" },
                    { "transport", "TRANSPORT" }, { "frais_annexes", "FRAIS ANNEXES" },
                    { "droit_dexamen", "DROIT D'EXAMEN" }
                }.value(fee);
                // Replies show days as 15/11/2025 while the form sends 2025-11-15. A text that is
                // no such day would give an invalid date, and so an empty string.
                const QString date
                    = QDate::fromString(last[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                          .toString(QStringLiteral("yyyy-MM-dd"));
                const QJsonObject answer = json(post(QStringLiteral("paiement"),
                    paymentFields(pupil, label, last[QStringLiteral("montant")].toString(),
                        last[QStringLiteral("id")].toString(), date)));
                // Without this check a refused save would pass too, since a refusal also leaves
                // the replies as they were.
                QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrPaiementEleve"));
                const QList<QByteArray> after = feeReplies(pupil, number, establishment);
                // Raw bytes are compared, not parsed JSON, so key order, spacing and number format
                // must come out as before as well. The message names the pupil, the fee and the
                // index of the reply that differs.
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i],
                        qPrintable(QStringLiteral("%1, %2, reply %3").arg(pupil, fee).arg(i)));
                ++saved;
                break;
            }
        }
        // Counted apart from the rows: it proves that more than 80 payments were really sent and
        // compared, not merely that the lists were long.
        QVERIFY(saved > 80);
    }

    void aRefusedPaymentChangesNothing_data()
    {
        // Qt Test calls this function first and runs the test of the same name once for each row.
        // A row pairs the fields sent with the exact error text expected.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown pupil") << paymentFields("ELV-X", "SCOLARITE", "1000") << "Élève introuvable.";
        // Two refusals stand close together here: TENUE is a fee the server does not know, while
        // TRANSPORT further down is a known fee that this pupil does not owe. Each has its own
        // message.
        QTest::newRow("unknown fee") << paymentFields(aka, "TENUE", "1000") << "Frais inconnus : TENUE.";
        // The text must be a number to its last character: reading "12abc" as 12 would record a
        // payment of 12 francs.
        QTest::newRow("not a whole amount") << paymentFields(aka, "SCOLARITE", "12abc")
                                            << "Montant incorrect : « 12abc » n'est pas un nombre entier de "
                                               "francs plus grand que 0.";
        QTest::newRow("nothing") << paymentFields(aka, "SCOLARITE", "0")
                                 << "Montant incorrect : « 0 » n'est pas un nombre entier de francs plus grand que 0.";
        QTest::newRow("negative") << paymentFields(aka, "SCOLARITE", "-5000")
                                  << "Montant incorrect : « -5000 » n'est pas un nombre entier de francs plus "
                                     "grand que 0.";
        // One franc over the 75 000 he owes, the smallest amount that must be refused. The message
        // gives the limit grouped and with its currency.
        QTest::newRow("more than remains") << paymentFields(aka, "SCOLARITE", "75001")
                                           << "Le montant versé dépasse le reste à payer (75 000 F).";
        QTest::newRow("a fee he does not owe")
            << paymentFields(aka, "TRANSPORT", "1000") << "L'élève ne doit pas de frais « TRANSPORT ».";
        // An id that is not empty asks for a correction, so an unknown one is an error and never
        // falls back to recording a new payment.
        QTest::newRow("a payment he never made")
            << paymentFields(aka, "SCOLARITE", "1000", "PAI99999") << "Paiement introuvable.";
        QTest::newRow("no date") << paymentFields(aka, "SCOLARITE", "1000", "", "")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        // The text has the right form but the calendar has no such day. It must be refused, not
        // moved to early March.
        QTest::newRow("no such day") << paymentFields(aka, "SCOLARITE", "1000", "", "2026-02-31")
                                     << "Date incorrecte : « 2026-02-31 » n'est pas un jour (aaaa-mm-jj).";
    }

    void aRefusedPaymentChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The whole replies are taken before the attempt and compared at the end, so a partial
        // write shows even where the error is the right one.
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        const QJsonObject answer = json(post(QStringLiteral("paiement"), fields));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
        QCOMPARE(answer[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(feeReplies(aka, akaNumber, lmf), before);
    }

    // A corrected payment replaces the recorded one; the balance counts the new amount once.
    void aCorrectedPaymentReplacesTheRecordedOne()
    {
        // This pupil is used because his schooling already holds two payments: correcting the
        // first shows whether the order of the list is kept.
        const QJsonArray paid
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("paiements")]
                  .toArray();
        QCOMPARE(paid.size(), 2);
        const qint64 reste
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                  .toInteger();
        // The new amount is worked out from the recorded one, so the test does not depend on what
        // the folder holds. The amount is a string in the recap and must be read as a number
        // first.
        const qint64 first = paid[0][QStringLiteral("montant")].toString().toLongLong();
        post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000),
                paid[0][QStringLiteral("id")].toString(), "2025-09-20"));
        const QJsonObject sco
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        // Still two payments, with the same id in first place: the correction neither adds a
        // payment nor moves the old one to the end, even though its date changes too.
        QCOMPARE(sco[QStringLiteral("paiements")].toArray().size(), 2);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("id")], paid[0][QStringLiteral("id")]);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("montant")].toString(),
            QString::number(first - 5000));
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("date")].toString(),
            QStringLiteral("20/09/2025"));
        // Paying 5 000 less leaves 5 000 more to pay. With 30 000 paid first and 10 000 remaining,
        // say, the correction to 25 000 must leave 15 000. Subtracting the new amount without
        // giving back the old would leave the balance negative.
        QCOMPARE(sco[QStringLiteral("reste")].toInteger(), reste + 5000);
        // A correction may take what remains plus what it replaces, no more.
        const QJsonObject refused = json(post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000 + reste + 5000 + 1),
                paid[0][QStringLiteral("id")].toString())));
        // The amount sent comes to first + reste + 1. After the first correction, first - 5000 is
        // recorded and reste + 5000 remains, so first + reste is the most this payment can become.
        QCOMPARE(refused[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
    }

    void reductions()
    {
        // The form sends its reductions as one JSON text inside a field, with amounts as strings
        // and each fee given by its label.
        const QString sent = QStringLiteral("[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{"
                                            "\"montant\":\"5000\",\"reductionDe\":\"CANTINE\"}]");
        QCOMPARE(json(post(QStringLiteral("reduction"),
                     { { "reduction", sent }, { "idEleve", aka } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("reduction"));
        QJsonObject r = recap(aka);
        // The recap gives the reductions back keyed by fee label, with the amounts still strings
        // of plain digits.
        QCOMPARE(r[QStringLiteral("reductions")].toObject(),
            QJsonObject({ { "SCOLARITE", "20000" }, { "CANTINE", "5000" } }));
        // A reduction lowers what is owed without counting as a payment: 75 000 less 20 000 leaves
        // 55 000 here, and 90 000 less 5 000 leaves 85 000 for the canteen. The fee list below
        // still shows 0 paid.
        QCOMPARE(
            r[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toInteger(),
            55000);
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(),
            85000);
        const QJsonObject record
            = json(feeReplies(aka, akaNumber, lmf)[1])[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("reductions")].toObject(), r[QStringLiteral("reductions")].toObject());
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 0 / reste <font color=\\\"darkred\\\">55 000</font>")));
        // A payment now may take what remains after the reduction, no more.
        QCOMPARE(json(post(QStringLiteral("paiement"),
                     paymentFields(aka, "SCOLARITE", "55001")))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Le montant versé dépasse le reste à payer (55 000 F)."));
        // The list sent is the whole of them: an emptied field takes its reduction away.
        post(QStringLiteral("reduction"),
            { { "reduction", "[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"}]" },
                { "idEleve", aka } });
        // The canteen was left out of the second list, so its reduction is gone and the full 90
        // 000 is owed again. The schooling keeps its 20 000 and does not take it off twice.
        r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(), QJsonObject({ { "SCOLARITE", "20000" } }));
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(),
            90000);
        // More than remains to pay, or on a fee without a reduction field, is refused.
        for (const QString &bad : { QStringLiteral("[{\"montant\":\"75001\",\"reductionDe\":\"SCOLARITE\"}]"),
                 QStringLiteral("[{\"montant\":\"100\",\"reductionDe\":\"FRAIS ANNEXES\"}]"),
                 QStringLiteral("[{\"montant\":\"1e3\",\"reductionDe\":\"SCOLARITE\"}]"),
                 QStringLiteral("pas une liste") })
            QCOMPARE(json(post(QStringLiteral("reduction"),
                         { { "reduction", bad }, { "idEleve", aka } }))[QStringLiteral("action")]
                         .toString(),
                QStringLiteral("erreur"));
        // One comparison after all four attempts is enough, since none may leave a trace. The
        // first, 75 001, is more than the whole schooling fee, so it is too much whether or not
        // the reduction in place is counted.
        QCOMPARE(recap(aka), r);
    }

    // The receipt of a payment is a PDF naming the school, the pupil, the fee, the amount, its
    // date and the balance the client sent.
    void theReceipt()
    {
        // The payment comes first because a receipt needs a recorded one: the id of the receipt is
        // read from the recap just below.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        const QString id = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")]
                                     [QStringLiteral("paiements")][0][QStringLiteral("id")]
                                         .toString();
        // Neither the amount nor the date of the payment is among these fields, so the 25 000 F
        // and 15/11/2025 expected on the receipt come from the server's own record, found by num.
        // The name holds <, > and & to show that such signs are printed as they are.
        const Fields fields { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" },
            { "logo-ecole", "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg" },
            { "nom-ecole", "Lycée Moderne Les Flamboyants" }, { "lieu-ecole", "Cocody" },
            { "adresse-ecole", "Boulevard Latrille, Abidjan" },
            { "tel-ecole", "Secrétariat +225 27 22 44 10 10" }, { "num", id },
            { "nom", "AKA <Moussa> & Cie" }, { "matricule", akaNumber }, { "classe", "6EME A" },
            { "reste", "50 000 F" } };
        const QByteArray pdf = post(QStringLiteral("appComptabilitePaiementEleve"), fields);
        // The first bytes tell a PDF from an error, which comes as plain text. On failure the
        // start of the answer is printed, so that text can be read.
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        // Text taken from a PDF breaks where the layout does. simplified() turns each run of
        // spaces and line breaks into one space, so a label and its value can be searched for as
        // one phrase.
        const QString text = pdfText(pdf).simplified();
        for (const QString &shown : { QStringLiteral("Lycée Moderne Les Flamboyants"),
                 QStringLiteral("REÇU DE PAIEMENT N° ") + id, QStringLiteral("ÉLÈVE AKA <Moussa> & Cie"),
                 QStringLiteral("MATRICULE ") + akaNumber, QStringLiteral("CLASSE 6EME A"),
                 QStringLiteral("FRAIS SCOLARITE"), QStringLiteral("MONTANT VERSÉ 25 000 F"),
                 QStringLiteral("DATE DU PAIEMENT 15/11/2025"), QStringLiteral("RESTE À PAYER 50 000 F") })
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in: ") + text));

        // What the client leaves out prints as nothing.
        const QString bare = pdfText(post(QStringLiteral("appComptabilitePaiementEleve"),
            { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "num", id } }));
        // The label must still be there, which shows that a receipt was made, and a brace in the
        // text would mean a field name printed in place of its missing value.
        QVERIFY2(bare.contains(QStringLiteral("MONTANT VERSÉ")) && !bare.contains(u'{'), qPrintable(bare));

        // A payment the pupil never made has no receipt: a short error the client shows.
        Fields other = fields;
        // Position 10 is num, counting from 0 in the list above. A field added before it there
        // would make this line change another one.
        other[10].second = QStringLiteral("PAI99999");
        QCOMPARE(post(QStringLiteral("appComptabilitePaiementEleve"), other),
            QByteArray("Erreur : paiement introuvable."));
    }

    // --- Expenses ---

    QList<QJsonObject> expenses()
    {
        // Returning a value keeps Qt Test from running this as a test although it stands among the
        // slots. The reply is not one JSON document but several, joined by a separator, and each
        // is parsed alone.
        QList<QJsonObject> list;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("appComptabiliteDepenses"), {}))
                                        .split(QStringLiteral("_0FIN0_")))
            list << json(piece.trimmed().toUtf8());
        return list;
    }

    // Joins the rows of all the pieces in their order, so an index in the result is a place in the
    // whole list. A piece without a message adds nothing.
    static QJsonArray rowsOf(const QList<QJsonObject> &pieces)
    {
        QJsonArray rows;
        for (const QJsonObject &piece : pieces)
            for (const QJsonValue &row : piece[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }

    // Reads an amount written for the eye: "48 000" gives 48000. A missing key or a text that is
    // no number gives 0, so two of them would compare as equal.
    static qint64 figure(const QJsonValue &grouped) { return grouped.toString().remove(u' ').toLongLong(); }

    Fields expenseFields(const QString &id, const QString &motif, const QString &amount,
        const QString &advance = QStringLiteral("0"), const QString &date = QStringLiteral("2026-02-10"))
    {
        // An empty iddepense asks for a new expense and a known one corrects it. Amounts stay
        // strings, so the refusal table can send texts that are no amounts. The establishment is
        // the first one, whose balance the tests follow.
        return { { "iddepense", id }, { "date", date }, { "motif", motif }, { "numfacture", "FAC-9001" },
            { "numcheque", "" }, { "accompte", advance }, { "montant", amount }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" } };
    }

    // A new expense comes last in the list, in its pieces of twenty; the total and the balance
    // follow it, and the balance follows what the pupils pay.
    void anExpenseAndTheBalance()
    {
        const QList<QJsonObject> before = expenses();
        const QJsonArray rows = rowsOf(before);
        // The total and the balance are read from the last piece, so before must hold the whole
        // list as it was ahead of the save.
        const qint64 total = figure(before.last()[QStringLiteral("total")]);
        const qint64 balance = figure(before.last()[QStringLiteral("solde")]);
        QCOMPARE(json(post(QStringLiteral("enrDepense"),
                     expenseFields(
                         "", "Achat de ballons <EPS> & filets", "48000", "12000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrDepense"));
        QList<QJsonObject> after = expenses();
        // Rounds up to whole pieces of twenty: 39 rows and the new one give 59 / 20 = 2 pieces,
        // and 40 rows and the new one give 60 / 20 = 3.
        QCOMPARE(after.size(), (rows.size() + 1 + 19) / 20);
        QJsonArray now = rowsOf(after);
        QCOMPARE(now.size(), rows.size() + 1);
        const QJsonObject added = now.last().toObject();
        // The digits 0226 match the month and year of the expense's date, 2026-02-10. The number
        // is the next place in the list on three digits, so after 45 expenses it would be 046.
        QCOMPARE(added[QStringLiteral("iddepense")].toString(),
            QStringLiteral("DEP0226-%1").arg(rows.size() + 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(
            added[QStringLiteral("motif")].toString(), QStringLiteral("Achat de ballons <EPS> & filets"));
        // The columns are compared as exact text. The reason is escaped here because the cell
        // shows HTML, while motif above keeps it as typed; the empty cheque number still takes its
        // column.
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral(
                "[{\"colonne\":\"10/02/"
                "2026\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"Achat de ballons &lt;EPS&gt; &amp; "
                "filets\",\"alignment\":\"left\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"FAC-9001\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"12 000\",\"alignment\":\"right\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"48 000\",\"alignment\":\"right\",\"columnSpan\":1,\"modifiable\":false}]"));
        // Two amounts of one row in two forms: the advance is grouped, but montant_ is plain
        // digits. The tests below read montant_ without figure() for that reason.
        QCOMPARE(QStringList({ added[QStringLiteral("accompte")].toString(),
                     added[QStringLiteral("montant_")].toString() }),
            QStringList({ "12 000", "48000" }));
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000);
        // The balance falls by the full 48 000 and not by the 12 000 paid in advance.
        QCOMPARE(figure(after.last()[QStringLiteral("solde")]), balance - 48000);
        for (qsizetype i = 0; i + 1 < after.size(); ++i)
            QVERIFY(!after[i].contains(QStringLiteral("solde")));

        // Corrected under its id, it stays in its place.
        const QString first = rows.first()[QStringLiteral("iddepense")].toString();
        // The reply to this correction is not checked. The id, the reason and the total of the
        // list read next show that it was taken, and the total grows by the difference alone, 1
        // 000.
        const qint64 firstAmount = rows.first()[QStringLiteral("montant_")].toString().toLongLong();
        post(QStringLiteral("enrDepense"),
            expenseFields(first, "Craies", QString::number(firstAmount + 1000), "0", "2025-09-01"));
        after = expenses();
        now = rowsOf(after);
        QCOMPARE(now.first()[QStringLiteral("iddepense")].toString(), first);
        QCOMPARE(now.first()[QStringLiteral("motif")].toString(), QStringLiteral("Craies"));
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000 + 1000);

        // A payment of the establishment's pupils adds to the balance; another's does not.
        const qint64 solde = figure(after.last()[QStringLiteral("solde")]);
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
        // The other establishment's first pupil is taken from its list, so no id of his is written
        // here. Which fee he still owes is looked up next, for the same reason.
        const QJsonObject row = json(post(QStringLiteral("appComptabiliteEleves"),
            { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")][0]
                                    .toObject();
        const QString gspPupil = row[QStringLiteral("ideleve")].toString();
        const QJsonObject theirs = recap(gspPupil)[QStringLiteral("message")].toObject();
        for (const QString &fee : { "scolarite", "frais_annexes", "inscription_reinscription" })
            if (theirs[fee][QStringLiteral("reste")].toInteger() > 0) {
                const QString label = fee == QLatin1String("scolarite") ? "SCOLARITE"
                    : fee == QLatin1String("frais_annexes")             ? "FRAIS ANNEXES"
                                                                        : "INSCRIPTION / REINSCRIPTION";
                // The payment must be accepted, else the unchanged balance checked after the loop
                // would prove nothing.
                QCOMPARE(json(post(QStringLiteral("paiement"),
                             paymentFields(gspPupil, label, "1000")))[QStringLiteral("action")]
                             .toString(),
                    QStringLiteral("enrPaiementEleve"));
                break;
            }
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
    }

    void aRefusedExpenseChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no date") << expenseFields("", "Craies", "5000", "0", "")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        // Spaces alone count as no reason at all.
        QTest::newRow("no reason") << expenseFields("", "  ", "5000")
                                   << "Le motif de la dépense est obligatoire.";
        QTest::newRow("no amount") << expenseFields("", "Craies", "")
                                   << "Montant incorrect : « » n'est pas un nombre entier de francs plus grand que 0.";
        // Grouping is for display: the form must send 5000, and "5 000" is refused even though the
        // replies write it so.
        QTest::newRow("not a whole amount")
            << expenseFields("", "Craies", "5 000")
            << "Montant incorrect : « 5 000 » n'est pas un nombre entier de francs plus grand que 0.";
        // The advance has a message of its own without "plus grand que 0", since an advance of 0
        // is allowed and is what expenseFields sends by default.
        QTest::newRow("an advance that is no amount") << expenseFields("", "Craies", "5000", "1e3")
                                                      << "Acompte incorrect : « 1e3 » n'est pas un nombre entier de francs.";
        // One franc over the amount. Both figures are right as numbers, so this refusal comes from
        // comparing the two.
        QTest::newRow("advance over the amount")
            << expenseFields("", "Craies", "5000", "5001")
            << "Acompte incorrect : 5 001 F dépasse le montant de la dépense (5 000 F).";
        QTest::newRow("unknown expense")
            << expenseFields("DEP-X", "Craies", "5000") << "Dépense introuvable.";
    }

    void aRefusedExpenseChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The error shows in the reply to the save; the expense list is the road that would show a
        // wrongly kept expense, so it is the one given to be read.
        refusalChangesNothing(QStringLiteral("enrDepense"), fields, erreur, QStringLiteral("appComptabiliteDepenses"));
    }

    // An expense deleted leaves the list; its amount leaves the total and comes back to the
    // balance. The next new expense takes a number no other has, the last one's included.
    void aDeletedExpense()
    {
        // A new expense is added first so that the last number in use is a known one, made with
        // the same month as the expense added after the deletion.
        post(QStringLiteral("enrDepense"), expenseFields("", "Brosses", "3000"));
        const QList<QJsonObject> before = expenses();
        const QJsonArray rows = rowsOf(before);
        QVERIFY(rows.size() >= 2);
        // The second row is removed, not the last, so that the rows after it must close up: the
        // third takes its place while the first stays.
        const QJsonObject gone = rows.at(1).toObject();
        const qint64 amount = gone[QStringLiteral("montant_")].toString().toLongLong();
        QCOMPARE(
            json(post(QStringLiteral("rmvDepense"),
                { { "iddepense", gone[QStringLiteral("iddepense")].toString() }, { "idEtablissement", lmf },
                    { "anneeScolaire", "2025-2026" } }))[QStringLiteral("action")]
                .toString(),
            QStringLiteral("rmvDepense"));
        const QList<QJsonObject> after = expenses();
        const QJsonArray now = rowsOf(after);
        QCOMPARE(now.size(), rows.size() - 1);
        QCOMPARE(now.at(0), rows.at(0));
        QCOMPARE(now.at(1), rows.at(2));
        QCOMPARE(figure(after.last()[QStringLiteral("total")]),
            figure(before.last()[QStringLiteral("total")]) - amount);
        // The balance moves against the total: the amount that leaves the one comes back to the
        // other.
        QCOMPARE(figure(after.last()[QStringLiteral("solde")]),
            figure(before.last()[QStringLiteral("solde")]) + amount);

        post(QStringLiteral("enrDepense"), expenseFields("", "Craies", "5000"));
        // A set keeps one copy of each id, so its size falls short if two are alike. With 40
        // expenses, deleting one leaves 39, and a number taken from the count would be 40 again,
        // the number of the last expense, which still exists.
        QSet<QString> ids;
        for (const QJsonValue &row : rowsOf(expenses()))
            ids.insert(row[QStringLiteral("iddepense")].toString());
        QCOMPARE(ids.size(), rows.size());
    }

    void aRefusedExpenseDeletionChangesNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown expense")
            << "DEP-X"
            << "Dépense introuvable : aucune dépense n'a l'identifiant « DEP-X ».";
        // An empty id is refused as unknown. It does not mean a new record here, as it does when
        // an expense is saved.
        QTest::newRow("no expense") << ""
                                    << "Dépense introuvable : aucune dépense n'a l'identifiant « ».";
    }

    void aRefusedExpenseDeletionChangesNothing()
    {
        QFETCH(QString, id);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("rmvDepense"),
            { { "iddepense", id }, { "idEtablissement", lmf } }, erreur,
            QStringLiteral("appComptabiliteDepenses"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it;
// without that line its meta-object is not defined and the program does not link.
QTEST_MAIN(TestDemoAccounting)

#include "tst_demoaccounting.moc"

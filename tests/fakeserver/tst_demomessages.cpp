/*
 * Posts pages to be printed and messages to parents to the demo server, then checks what comes
 * back. A print is judged by the PDF's text and the size of its sheet. A message is judged by
 * reading the parents' conversations again after sending, and a file also by fetching it from its
 * address. Parents' answers are held before anything is sent and released later, so the sent
 * message can be checked while it is still the last of its conversation.
 */
#include "demotest.h"

// The roads of messages to parents and of prints (demomessages.h).

class TestDemoMessages : public DemoTest {
    Q_OBJECT

private slots:
    // A print comes back as the PDF of the page sent, on the sheet its parameters describe.
    void thePrint_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QSizeF>("points"); // the page's width and height
        // A4 is 210 x 297 mm, which at 72 points to the inch is 595.3 x 841.9, compared as 595 x
        // 842.
        QTest::newRow("portrait A4")
            << R"({"orientation":"Portrait","pageSize":"A4","margins":[10,10,10,10]})" << QSizeF(595, 842);
        // Landscape swaps the two sides; the w and h given here do not set the size of the sheet.
        QTest::newRow("landscape A4")
            << R"({"format":"Pdf","orientation":"Landscape","w":1100,"h":793,"pageSize":"A4","margins":[6,6,6,6]})"
            << QSizeF(842, 595);
        // A5 is 148 x 210 mm, or 419.5 x 595.3 points. No margins are given, and the print must
        // still succeed.
        QTest::newRow("A5, case ignored")
            << R"({"orientation":"portrait","pageSize":"a5"})" << QSizeF(420, 595);
        QTest::newRow("no parameters") << "" << QSizeF(595, 842);
        // The JSON itself parses, but its values have the wrong type or name no known sheet; the
        // print falls back to portrait A4 instead of failing.
        QTest::newRow("unreadable ones")
            << R"({"orientation":3,"pageSize":"Z9","margins":"x"})" << QSizeF(595, 842);
    }

    void thePrint()
    {
        QFETCH(QString, params);
        QFETCH(QSizeF, points);
        // The accented names check the encoding from the post to the PDF, and the escaped brackets
        // check that entities are decoded: &lt;Moussa&gt; must read <Moussa> on the sheet.
        const QString html = QStringLiteral(
            "<html><body><h3>RECAP SCOLARITE 2025-2026</h3><img src=\"{logoEcole}\" width=\"40\">"
            "<table><tr><td>KONÉ Aya Grâce</td><td>AKA &lt;Moussa&gt;</td></tr></table></body></html>");
        const QByteArray pdf = postParts(
            QStringLiteral("toPrint"), { { "html", html }, { "params", params }, { "user", "USR-DEMO-01" } });
        // A refusal comes back as a sentence in place of the PDF, so the first 80 bytes are enough
        // to show the reason.
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("RECAP SCOLARITE 2025-2026"))
                && text.contains(QStringLiteral("KONÉ Aya Grâce"))
                && text.contains(QStringLiteral("AKA <Moussa>")),
            qPrintable(text));
        // Latin-1 turns each byte into one character, so the PDF's binary parts cannot upset the
        // search. The first MediaBox found is the one measured.
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                             .match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(qRound(box.captured(1).toDouble()), qRound(points.width()));
        QCOMPARE(qRound(box.captured(2).toDouble()), qRound(points.height()));
    }

    void anEmptyPrintIsRefused()
    {
        // A page holding only a space counts as empty, and the refusal is plain text, not JSON.
        QCOMPARE(postParts(QStringLiteral("toPrint"), { { "html", " " }, { "params", "{}" } }),
            QByteArray("Erreur : la page à imprimer est vide."));
    }

    // --- Messages ---

    QJsonArray conversation(const QString &parent)
    {
        // An answer without a message array gives an empty list, so callers would see a size of 0
        // and not an error here.
        return json(
            post(QStringLiteral("tous_mes_messages"), { { "id", parent } }))[QStringLiteral("message")]
            .toArray();
    }

    // A text to two parents joins both conversations; the first answers it: a notice is pushed,
    // the answer is fetched by its id and joins his conversation.
    void aMessageAndItsAnswer()
    {
        // Must come before the post: an answer arriving early would make the counts below wrong
        // and take the place of the last message.
        school->holdParentsAnswers();
        QWebSocket channel;
        QSignalSpy connected(&channel, &QWebSocket::connected);
        QSignalSpy pushed(&channel, &QWebSocket::binaryMessageReceived);
        channel.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->port())));
        QVERIFY(connected.wait(10000));
        // The sizes are taken before sending, so the test does not depend on how many messages the
        // demo data holds.
        const qsizetype first = conversation(QStringLiteral("PAR-001")).size();
        const qsizetype second = conversation(QStringLiteral("PAR-002")).size();
        // One post with two recipients separated by a comma gives one id, which both conversations
        // then carry.
        const QJsonObject answer = json(post(QStringLiteral("tchat"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-001,PAR-002" },
                { "message", "La réunion est à 9 h." }, { "fichier_joint", "" },
                { "idEtablissement", lmf } }));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("tchat"));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Message envoyé."));
        const QString id = answer[QStringLiteral("id_message")].toString();
        QVERIFY(!id.isEmpty());
        for (const auto &[parent, before] : { std::pair { QStringLiteral("PAR-001"), first },
                 std::pair { QStringLiteral("PAR-002"), second } }) {
            const QJsonArray messages = conversation(parent);
            QCOMPARE(messages.size(), before + 1);
            // The date is taken out of this copy and checked by its form only, such as 10/02/2026
            // 09:00. What remains can then be compared whole, so a missing or an extra field fails
            // too.
            QJsonObject sent = messages.last().toObject();
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"))
                        .match(sent.take(QStringLiteral("date")).toString())
                        .hasMatch());
            // Each conversation names its own parent as the recipient, not the list that was
            // posted.
            QCOMPARE(sent,
                QJsonObject({ { "id", id }, { "message", "La réunion est à 9 h." }, { "nom", "Secrétariat" },
                    { "photo", "" }, { "fichier", "" }, { "expediteur", lmf }, { "destinataire", parent },
                    { "etat_envoi", "ENVOYE" } }));
        }

        // Only the first parent answers.
        QCOMPARE(school->parentsAnswersHeld(), 1);
        school->releaseParentsAnswers();
        // The wait runs the event loop, without which the socket could not deliver the notice.
        QTRY_COMPARE_WITH_TIMEOUT(pushed.size(), 1, 10000);
        // The spy keeps one list of arguments for each signal: the first call picks the signal,
        // the second its bytes.
        const QJsonObject notice = json(pushed.first().first().toByteArray());
        QCOMPARE(notice[QStringLiteral("action")].toString(), QStringLiteral("newMSG"));
        QCOMPARE(notice[QStringLiteral("expediteur")].toString(), QStringLiteral("PAR-001"));
        const QJsonObject fetched = json(post(QStringLiteral("newMessage"),
            { { "idMessage", notice[QStringLiteral("id_message")].toString() } }));
        QCOMPARE(fetched[QStringLiteral("action")].toString(), QStringLiteral("newMessage"));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("message")].toString(),
            QStringLiteral("Merci, c'est bien noté."));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("nom")].toString(),
            QStringLiteral("KONÉ ADAMA"));
        // The message fetched by its id and the conversation's last entry must agree in every
        // field.
        QCOMPARE(conversation(QStringLiteral("PAR-001")).last().toObject(),
            fetched[QStringLiteral("message")].toObject());
        // Still one more than before sending: the second parent has the message but gave no
        // answer.
        QCOMPARE(conversation(QStringLiteral("PAR-002")).size(), second + 1);
        QCOMPARE(json(post(QStringLiteral("newMessage"),
                     { { "idMessage", "DEMO-REP-X" } }))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Message introuvable."));
    }

    // A file sent is kept by the server and named in the conversation by its address; the
    // parent answers it as he answers a text.
    void aFileToParents()
    {
        // Held so that the file is still the last message when its address is checked.
        school->holdParentsAnswers();
        const QJsonObject answer = json(postParts(QStringLiteral("tchat_file"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-003" },
                { "message", "emploi_du_temps_6A.pdf<br>PDF - 1 Kio" } },
            { filePart("form-data; name=\"fichier_joint\"; filename=\"emploi_du_temps_6A.pdf\"",
                "%PDF-1.4 emploi du temps") }));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Fichier envoyé."));
        const QString address
            = server->baseAddress() + QStringLiteral("/medias/messagerie/envoyes/emploi_du_temps_6A.pdf");
        QCOMPARE(answer[QStringLiteral("fichier")].toString(), address);
        QCOMPARE(
            conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("fichier")].toString(), address);
        // The file is fetched with a plain GET, as a link would be opened. The spy can be set
        // after the request starts because the reply finishes only once the event loop runs.
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 emploi du temps"));
        school->releaseParentsAnswers();
        // Each try posts a new request for the conversation, until its last message comes from the
        // parent.
        QTRY_COMPARE_WITH_TIMEOUT(conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("expediteur")].toString(),
            QStringLiteral("PAR-003"), 10000);
        QCOMPARE(conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("message")].toString(),
            QStringLiteral("Merci, document bien reçu."));
    }
};

QTEST_MAIN(TestDemoMessages)

#include "tst_demomessages.moc"

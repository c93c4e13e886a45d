/*
 * Checks a fake HTTPS and WebSocket server by talking to it over loopback with real Qt clients. A
 * typical test sets the replies of some routes, or loads a folder of reply files, sends requests,
 * then compares what the client got with what the server recorded. init() makes a new server and
 * network manager before a test function or data row and cleanup() deletes them, so routes,
 * records and open connections do not leak from one test to the next. Most requests go through
 * post() and get(), which block until the reply ends. The last two tests run the server as a
 * separate program and learn its port from its output.
 */
#include "fakeserver.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <memory>
#include "warnings.h"

using fake::FakeServer;
using fake::Reply;

namespace {

// The macro has to expand to a plain string literal, since the compiler joins it to the literal
// that follows it.
const QString fixtures = QStringLiteral(QUORVIN_TEST_DATA_DIR "/exchange/server");

const QString demo = QStringLiteral(QUORVIN_TEST_DATA_DIR "/demo");
// Compared word for word with the reply of the demo folder, so a change of the text there has to
// be made here too.
const QString demoRefusal = QStringLiteral("Code d'authentification, nom utilisateur ou mot de passe incorrect.");

// One route per reply file of the demo folder: accept and variant files are no routes.
int demoRoutes()
{
    // The pattern *.json also matches the two excluded endings, so they are filtered by name:
    // x.json, x.accept.json and x.selon.json together count as one route.
    int routes = 0;
    for (const QString &file : QDir(demo).entryList({ QStringLiteral("*.json") }, QDir::Files))
        if (!file.endsWith(QLatin1String(".accept.json")) && !file.endsWith(QLatin1String(".selon.json")))
            ++routes;
    // Spreadsheet files count as one route each, on top of the JSON ones. The cast turns Qt's size
    // type into the int that loadFixtures() is compared with.
    return routes + int(QDir(demo).entryList({ QStringLiteral("*.xlsx") }, QDir::Files).size());
}

// Gives an empty array when the file cannot be opened, so a caller has to check for that before
// comparing: an empty expected value could match an empty reply.
QByteArray fixture(const char *name)
{
    QFile file(fixtures + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any file of that name and reports a short write as a failure. The file is closed when
// the function returns, so the bytes are on disk before the server loads the folder.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Waits for a reply to finish; returns it for reading.
QNetworkReply *finished(QNetworkReply *reply)
{
    // A reply that has already finished does not emit the signal again, so waiting for it would
    // waste the whole ten seconds.
    if (!reply->isFinished()) {
        QSignalSpy done(reply, &QNetworkReply::finished);
        // Waiting runs the event loop, so sockets, timers and other replies of this thread go on
        // meanwhile.
        done.wait(10000);
    }
    // After a timeout the reply comes back unfinished instead of blocking the run, which is why
    // some tests check isFinished() themselves.
    return reply;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// supplies the rows of the test with the same name, which reads them by column name with QFETCH.
// The helpers above the slots section are not run as tests.
class TestFakeServer : public QObject {
    Q_OBJECT

    FakeServer *server = nullptr;
    // Shared by the requests of one test, so they can reuse a kept-alive connection.
    QNetworkAccessManager *network = nullptr;

    // The route is given without a leading slash, which is added here. The caller owns the reply:
    // tests hold it in a unique_ptr or delete it by hand, in either case before cleanup() deletes
    // the manager that is its parent.
    QNetworkReply *post(const QString &route, const QByteArray &body,
        const QByteArray &type = "application/x-www-form-urlencoded")
    {
        QNetworkRequest request(QUrl(server->baseAddress() + QLatin1Char('/') + route));
        // The default form type suits the tests that read the body back as fields.
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        return finished(network->post(request, body));
    }

    // Starts the program on a folder and returns its port (0 when it did not start); `out`
    // collects what it wrote.
    int startProgram(QProcess &program, const QString &folder, QByteArray &out)
    {
        // The caller owns the process object, so the program goes on running after this helper
        // returns and the caller has to stop it.
        program.start(QStringLiteral(FAKESERVER_PROGRAM), { QStringLiteral("--data"), folder });
        if (!program.waitForStarted())
            return 0;
        // Output may arrive in pieces, even with a word cut in two, so the marker is looked for in
        // everything collected so far. The loop also ends when the program exits or stays silent
        // for ten seconds.
        while (!out.contains("fixtures=") && program.waitForReadyRead(10000))
            out += program.readAllStandardOutput();
        // A line "port=40123" gives 40123: the first five characters are dropped and the rest is
        // read as a number. Text that is no number gives 0, the same value as a failed start.
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith("port="))
                return line.mid(5).toInt();
        // Also reached when the program started but printed no port line, so the callers' check
        // for a port above 0 covers both cases.
        return 0;
    }

    // An empty route asks for the root. The caller owns the reply, as with post(). Redirects are
    // followed, which is Qt 6's default and which sendsTheClientElsewhere() relies on.
    QNetworkReply *get(const QString &route)
    {
        return finished(
            network->get(QNetworkRequest(QUrl(server->baseAddress() + QLatin1Char('/') + route))));
    }

private slots:
    // Runs once before the other tests, and a failure here ends the run. Without a trusted
    // authority the TLS handshake of the later requests would fail, as the "unknown authority" row
    // further down shows.
    void initTestCase() { QVERIFY(FakeServer::trustAuthority()); }

    void init()
    {
        // Comes before the server starts, so it is already in effect during the start. A test that
        // expects a warning announces it with QTest::ignoreMessage().
        testwarnings::failOnUndeclaredWarnings();
        server = new FakeServer(this);
        // A failure here skips the test function, so the tests can use the server without checking
        // that it listens.
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        network = new QNetworkAccessManager(this);
    }

    void cleanup()
    {
        // The client goes first, while the server still exists. Deleting the manager also deletes
        // replies it still owns, such as one left behind when a failed check returned early from a
        // test.
        delete network;
        delete server;
    }

    void answersTheRootOnLoopback()
    {
        QVERIFY(server->port() > 0);
        QCOMPARE(server->baseAddress(), QStringLiteral("https://127.0.0.1:%1").arg(server->port()));
        std::unique_ptr<QNetworkReply> reply(get(QString()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!reply->readAll().isEmpty());
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().first().method, QByteArray("GET"));
        // Paths are recorded without their leading slash, so the root is the empty string.
        QCOMPARE(server->requests().first().path, QString());
    }

    // Qt Test calls the _data slots before init(), so rows can hold file contents and plain values
    // but cannot use the server or its address.
    void servesFixtureFilesByteForByte_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one envelope") << "quorvin/lstClasses" << fixture("lstClasses.json");
        QTest::newRow("chunked list") << "quorvin/appEducateurEleves" << fixture("appEducateurEleves.json");
    }

    void servesFixtureFilesByteForByte()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, expected);
        // loadFixtures() returns the number of routes it set up, here one for each of the two
        // files of the folder.
        QCOMPARE(server->loadFixtures(fixtures), 2);
        // Stops a missing file, which fixture() reports as an empty array, from passing as a match
        // with an empty reply.
        QVERIFY(!expected.isEmpty());
        std::unique_ptr<QNetworkReply> reply(post(route, "a=1"));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), expected);
    }

    void recordsUrlEncodedFieldsInOrder()
    {
        server->setReply(QStringLiteral("quorvin/x"), Reply::envelope(QStringLiteral("x"), QString()));
        // The body holds the awkward cases together: a repeated name, an escaped "&", a raw blank,
        // a "+", an empty name and a name without "=".
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/x"), "b=1&a=x%26y&b=a b+c&=v&k"));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // value(0) gives a default request when nothing was recorded, so the test fails on a
        // comparison instead of reading past the end of the list.
        const fake::Request request = server->requestsTo(QStringLiteral("quorvin/x")).value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.body, QByteArray("b=1&a=x%26y&b=a b+c&=v&k"));
        // The body is split at "&" before escapes are decoded, so x%26y stays one value and
        // becomes "x&y". The "+" in "a b+c" is kept as it is and not turned into a blank, and a
        // name without "=" gets an empty value.
        const QList<QPair<QString, QString>> expected { { "b", "1" }, { "a", "x&y" }, { "b", "a b+c" },
            { "", "v" }, { "k", "" } };
        QCOMPARE(request.fields, expected);
        // Of the two "b" fields, field() returns the first, "1", and not "a b+c".
        QCOMPARE(request.field(QStringLiteral("b")), QStringLiteral("1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void recordsMultipartPartsWithFileNamesAndBytes()
    {
        server->setReply(QStringLiteral("quorvin/up"), Reply::envelope(QStringLiteral("up"), QString()));
        // The request gets no content type here: Qt writes the multipart header itself, with the
        // boundary this object generates.
        auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart text;
        text.setRawHeader("Content-Disposition", "form-data; name=\"params\"");
        text.setBody("{\"nom\":\"Aya\"}");
        QHttpPart file;
        file.setRawHeader("Content-Type", "application/octet-stream");
        file.setRawHeader(
            "Content-Disposition", "form-data; name=\"docs\"; filename=\"acte_de_naissance.pdf\"");
        // The length is given because the bytes contain a zero, where a plain C string would end:
        // 8 for the signature, 2 for the line break, 2 dashes, the zero and 0xff make 14. The line
        // break followed by two dashes looks like the start of a boundary, so a parser that looked
        // for less than the whole boundary would cut the file here.
        file.setBody(QByteArray("%PDF-1.4\r\n--\0\xff", 14));
        body->append(text);
        body->append(file);
        QNetworkRequest request(QUrl(server->baseAddress() + QStringLiteral("/quorvin/up")));
        std::unique_ptr<QNetworkReply> reply(finished(network->post(request, body)));
        // The multipart object has to live as long as the request that reads from it. As a child
        // of the reply it is deleted together with it.
        body->setParent(reply.get());
        QCOMPARE(reply->error(), QNetworkReply::NoError);

        const QList<fake::Part> parts = server->requests().value(0).parts;
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].name, QStringLiteral("params"));
        // This part was sent without a file name, unlike the second one.
        QVERIFY(!parts[0].isFile());
        QCOMPARE(parts[0].body, QByteArray("{\"nom\":\"Aya\"}"));
        QCOMPARE(parts[1].name, QStringLiteral("docs"));
        QCOMPARE(parts[1].fileName, QStringLiteral("acte_de_naissance.pdf"));
        QCOMPARE(parts[1].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[1].body, QByteArray("%PDF-1.4\r\n--\0\xff", 14));
    }

    void recordsAChunkedUploadWhole()
    {
        // A raw TLS socket is used because the network manager would send a body of bytes with a
        // Content-Length header instead of chunks.
        QSslSocket socket;
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(server->port()));
        QVERIFY(encrypted.wait(10000));
        // Two chunks of 3 and 4 bytes, "a=1" and "&b=2", then the zero chunk that ends the body.
        // Joined without their size lines they give the 7 bytes "a=1&b=2" expected below.
        socket.write("POST /quorvin/x HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"
                     "3\r\na=1\r\n4\r\n&b=2\r\n0\r\n\r\n");
        // The encrypted bytes leave once wait() runs the event loop, so a spy made after write()
        // still sees the request.
        QSignalSpy received(server, &FakeServer::requestReceived);
        QVERIFY(received.wait(10000));
        QCOMPARE(server->requests().value(0).body, QByteArray("a=1&b=2"));
    }

    void answersWhatTheRouteSays_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        // An application error still travels as HTTP 200, so the client sees no network error and
        // has to read the envelope to notice it.
        QTest::newRow("error envelope")
            << "quorvin/e" << 200 << QByteArray(R"({"action":"erreur","erreur":"Refusé","message":""})")
            << QNetworkReply::NoError;
        QTest::newRow("not json") << "quorvin/t" << 200 << QByteArray("<html>oops</html>")
                                  << QNetworkReply::NoError;
        QTest::newRow("empty") << "quorvin/v" << 200 << QByteArray() << QNetworkReply::NoError;
        QTest::newRow("server error")
            << "quorvin/s" << 500 << QByteArray("boom") << QNetworkReply::InternalServerError;
        // A route under quorvin/ that was not set up still answers 200, with an error envelope
        // that names the route. The next row shows that a path elsewhere gets a plain 404.
        QTest::newRow("unknown endpoint")
            << "quorvin/nowhere" << 200
            << QByteArray(R"({"action":"erreur","erreur":"Service inconnu du serveur : quorvin/nowhere","message":""})")
            << QNetworkReply::NoError;
        QTest::newRow("unknown path") << "elsewhere" << 404 << QByteArray() << QNetworkReply::ContentNotFoundError;
    }

    void answersWhatTheRouteSays()
    {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QNetworkReply::NetworkError, error);
        // The routes are set up again for each row, because init() gives the row a new server. The
        // row then asks for one of them, or for a path that has none.
        server->setReply(QStringLiteral("quorvin/e"), Reply::errorEnvelope(QStringLiteral("Refusé")));
        server->setReply(QStringLiteral("quorvin/t"), Reply::text("<html>oops</html>", "text/html"));
        server->setReply(QStringLiteral("quorvin/v"), Reply::text({}));
        server->setReply(QStringLiteral("quorvin/s"), Reply::withStatus(500, "boom"));
        std::unique_ptr<QNetworkReply> reply(post(route, "a=1"));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(reply->error(), error);
        // Bodies are compared for status 200, so the 404 and 500 rows check the status and the
        // network error.
        if (status == 200)
            QCOMPARE(reply->readAll(), body);
    }

    // Queued replies answer the next requests of their route in order, then the route's own
    // reply takes over; a route may carry a parameter after a colon.
    void answersQueuedRepliesFirst()
    {
        // The ":classe" part is sent literally as part of the path. The value itself travels in
        // the form field "idclasse".
        const QString route = QStringLiteral("quorvin/enrEDT/:classe");
        server->setReply(route, Reply::envelope(QStringLiteral("enrEDT"), QStringLiteral("standing")));
        server->queueReply(route, Reply::envelope(QStringLiteral("enrEDT"), QStringLiteral("first")));
        server->queueReply(route, Reply::errorEnvelope(QStringLiteral("second")));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<QNetworkReply> reply(post(route, "idclasse=C1"));
            const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
            // Each of these replies fills one of the two keys and leaves the other empty or
            // absent, so joining them gives the text of whichever it was: "first" from a message,
            // "second" from an error, then "standing" from a message.
            seen << envelope.value(QStringLiteral("message")).toString() + envelope.value(QStringLiteral("erreur")).toString();
        }
        QCOMPARE(seen, QStringList({ "first", "second", "standing" }));
        QCOMPARE(server->requestsTo(route).size(), 3);
        QCOMPARE(server->requestsTo(route).at(0).field(QStringLiteral("idclasse")), QStringLiteral("C1"));
    }

    // The demo's login fixture answers the demo login only; any other gets the server's
    // refusal envelope, which the login page shows and counts.
    void answersOnlyTheAcceptedFields_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the demo login") << QByteArray("username=secretaire&password=demo&code_auth=LMF&storedb=bd_quorvin") << true;
        // Neither the order of the fields nor the value of "storedb" matters: "x" is accepted here
        // as well as "bd_quorvin" above.
        QTest::newRow("fields in another order")
            << QByteArray("code_auth=LMF&storedb=x&password=demo&username=secretaire") << true;
        // Values are compared exactly. A capital, an added character or an empty value is enough
        // for a refusal, and a missing field is refused too.
        QTest::newRow("wrong password") << QByteArray("username=secretaire&password=Demo&code_auth=LMF&storedb=bd_quorvin") << false;
        QTest::newRow("password with a blank") << QByteArray("username=secretaire&password=demo+&code_auth=LMF") << false;
        QTest::newRow("empty password") << QByteArray("username=secretaire&password=&code_auth=LMF") << false;
        QTest::newRow("no password") << QByteArray("username=secretaire&code_auth=LMF") << false;
        QTest::newRow("another user") << QByteArray("username=directeur&password=demo&code_auth=LMF") << false;
        QTest::newRow("another establishment") << QByteArray("username=secretaire&password=demo&code_auth=GSP") << false;
        QTest::newRow("code not in capitals") << QByteArray("username=secretaire&password=demo&code_auth=lmf") << false;
    }

    void answersOnlyTheAcceptedFields()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        // The expected count is worked out from the folder itself, so adding a reply file to the
        // demo does not break this test.
        QCOMPARE(server->loadFixtures(demo), demoRoutes());
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/seConnecter"), body));
        // Holds for the refused rows too: a refusal is an ordinary reply whose envelope says
        // "erreur".
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (accepted) {
            QCOMPARE(answer.value(QStringLiteral("action")).toString(), QStringLiteral("seConnecter"));
            // The value comes from the demo folder's login record and has to stay in step with it.
            // A missing "message" turns into an empty object, so the comparison fails cleanly.
            QCOMPARE(answer.value(QStringLiteral("message")).toObject().value(QStringLiteral("id")).toString(),
                QStringLiteral("USR-DEMO-01"));
        } else {
            QCOMPARE(answer.value(QStringLiteral("action")).toString(), QStringLiteral("erreur"));
            QCOMPARE(answer.value(QStringLiteral("erreur")).toString(), demoRefusal);
        }
    }

    // A record names a picture of this server whatever port it listens on; the picture is served
    // byte for byte with its image type.
    void fixturesNameTheServersOwnFiles()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("medias/personnel")));
        QFile answer(folder.filePath(QStringLiteral("lstX.json")));
        // {adresse_serveur} is a placeholder that the server replaces with its own base address,
        // port included. The blank in the file name is there on purpose, see the request for the
        // picture below.
        QVERIFY(answer.open(QIODevice::WriteOnly)
            && answer.write(R"({"action":"lstX","message":[{"photo":"{adresse_serveur}/medias/personnel/p 1.png"}]})") > 0);
        answer.close();
        // Bytes that are not valid UTF-8 and mixed line ends, so any handling of the picture as
        // text would change them and show in the last comparison.
        const QByteArray picture = QByteArrayLiteral("\x89PNG\r\n\x1a\n not really a picture");
        QFile media(folder.filePath(QStringLiteral("medias/personnel/p 1.png")));
        QVERIFY(media.open(QIODevice::WriteOnly) && media.write(picture) == picture.size());
        // Closing writes out what is still buffered, so the server finds the whole file when it
        // reads the folder.
        media.close();
        // Named as the program is given it: relative to its working folder.
        QCOMPARE(server->loadFixtures(QDir::current().relativeFilePath(folder.path())), 1);

        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/lstX"), "a=1"));
        const QString photo = QJsonDocument::fromJson(reply->readAll())
                                  .object().value(QStringLiteral("message")).toArray().at(0)
                                  .toObject().value(QStringLiteral("photo")).toString();
        // The blank is still plain in the JSON text. QUrl escapes it as %20 for the request, so
        // the server has to decode the path to find "p 1.png".
        QCOMPARE(photo, server->baseAddress() + QStringLiteral("/medias/personnel/p 1.png"));
        std::unique_ptr<QNetworkReply> image(finished(network->get(QNetworkRequest(QUrl(photo)))));
        QCOMPARE(image->error(), QNetworkReply::NoError);
        QCOMPARE(image->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
        QCOMPARE(image->readAll(), picture);
    }

    // An accept file that says nothing readable closes the route rather than opening it.
    void anUnreadableAcceptFileRefusesEverything_data()
    {
        QTest::addColumn<QByteArray>("acceptFile");
        // These rows cover the two ways of being unreadable: text that is not JSON at all, and
        // valid JSON that gives a refusal text but no set of accepted fields.
        QTest::newRow("not JSON") << QByteArray("username=secretaire");
        QTest::newRow("no accepted set") << QByteArray(R"({ "refusal": "Non." })");
    }

    void anUnreadableAcceptFileRefusesEverything()
    {
        QFETCH(QByteArray, acceptFile);
        QTemporaryDir folder;
        QFile answer(folder.filePath(QStringLiteral("seConnecter.json")));
        // The reply an open route would give. Getting "erreur" instead of this "seConnecter" shows
        // that the accept file closed the route.
        QVERIFY(answer.open(QIODevice::WriteOnly) && answer.write(R"({"action":"seConnecter","message":{}})") > 0);
        answer.close();
        QFile accept(folder.filePath(QStringLiteral("seConnecter.accept.json")));
        QVERIFY(accept.open(QIODevice::WriteOnly) && accept.write(acceptFile) > 0);
        accept.close();
        // Has to come before loadFixtures(), which emits the warning. It also makes the test fail
        // if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lists no accepted fields")));
        // The accept file is not counted as a route, and the closed route still is.
        QCOMPARE(server->loadFixtures(folder.path()), 1);
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/seConnecter"), "username=secretaire"));
        const QJsonObject refused = QJsonDocument::fromJson(reply->readAll()).object();
        QCOMPARE(refused.value(QStringLiteral("action")).toString(), QStringLiteral("erreur"));
        // The wording is left open, since one of the rows brings its own refusal text and the
        // other brings none.
        QVERIFY(!refused.value(QStringLiteral("erreur")).toString().isEmpty());
    }

    // A variant file gives other replies for some values of one field; other requests get
    // the route's usual reply.
    void answersByTheValueOfOneField_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a value with its own reply") << QByteArray("idClasse=CM1&x=1") << QStringLiteral("primaire");
        QTest::newRow("another value") << QByteArray("idClasse=6A") << QStringLiteral("secondaire");
        QTest::newRow("no such field") << QByteArray("classe=CM1") << QStringLiteral("secondaire");
        // The value is matched with its case, so "cm1" does not find the reply of "CM1" and the
        // usual one is sent.
        QTest::newRow("value in another case") << QByteArray("idClasse=cm1") << QStringLiteral("secondaire");
        QTest::newRow("a value answered by a file") << QByteArray("idClasse=CE2") << QStringLiteral("élémentaire");
    }

    void answersByTheValueOfOneField()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, answer);
        QTemporaryDir folder;
        // The temporary folder deletes itself with its contents at the end of the test, so each
        // row starts with an empty one.
        const auto write = [&folder](const QString &name, const QByteArray &bytes) {
            return writeFile(folder.filePath(name), bytes);
        };
        QVERIFY(write(QStringLiteral("periodeBulletin.json"), R"({"action":"periodeBulletin","message":"secondaire"})"));
        // "champ" names the field to look at and "reponses" maps its values to replies. An object
        // is the reply itself, while a string such as "ce2.paquet" names a file of the same folder
        // that holds it.
        QVERIFY(write(QStringLiteral("periodeBulletin.selon.json"),
            R"({"champ":"idClasse","reponses":{"CM1":{"action":"periodeBulletin","message":"primaire"},"CE2":"ce2.paquet"}})"));
        QVERIFY(write(QStringLiteral("ce2.paquet"), QStringLiteral(R"({"message":"élémentaire"})").toUtf8()));
        // Three files give one route: the variant file and the .paquet file belong to
        // periodeBulletin and are not routes of their own.
        QCOMPARE(server->loadFixtures(folder.path()), 1);
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/periodeBulletin"), body));
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("message")).toString(), answer);
    }

    // A variant file may name several fields: their values, joined with "|" in its order,
    // choose the reply; a missing field counts as empty.
    void answersByTheValuesOfSeveralFields_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answer");
        // The fields arrive as periode, then idEleve, but the key follows the order in the variant
        // file, so it is "E1|T1" as for a body sent the other way round.
        QTest::newRow("both values") << QByteArray("periode=T1&idEleve=E1") << QStringLiteral("E1 au T1");
        QTest::newRow("another period") << QByteArray("idEleve=E1&periode=T2") << QStringLiteral("E1 au T2");
        // With no "periode" in the body the key becomes "E1|", which has a reply of its own. In
        // the next row "E2|T1" is not listed, so the usual reply is sent.
        QTest::newRow("one value only") << QByteArray("idEleve=E1") << QStringLiteral("E1 sans période");
        QTest::newRow("a pair with no reply") << QByteArray("idEleve=E2&periode=T1") << QStringLiteral("habituelle");
    }

    void answersByTheValuesOfSeveralFields()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, answer);
        QTemporaryDir folder;
        const auto write = [&folder](const QString &name, const QByteArray &bytes) {
            return writeFile(folder.filePath(name), bytes);
        };
        QVERIFY(write(QStringLiteral("notesEleve.json"), R"({"message":"habituelle"})"));
        // Here "champ" is a list instead of a single name. The two raw strings are joined by the
        // compiler into one JSON text.
        QVERIFY(write(QStringLiteral("notesEleve.selon.json"), QStringLiteral(R"({"champ":["idEleve","periode"],"reponses":{)"
            R"("E1|T1":{"message":"E1 au T1"},"E1|T2":{"message":"E1 au T2"},"E1|":{"message":"E1 sans période"}}})").toUtf8()));
        QCOMPARE(server->loadFixtures(folder.path()), 1);
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/notesEleve"), body));
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("message")).toString(), answer);
    }

    // A route with a "/" in it cannot be a file name: the file names it with "%2F".
    void aFileNamesARouteWithASlash()
    {
        QTemporaryDir folder;
        // The name without .json, with %2F read as "/", is "enrEDT/:classe", and the route is that
        // name under quorvin/.
        QFile answer(folder.filePath(QStringLiteral("enrEDT%2F:classe.json")));
        QVERIFY(answer.open(QIODevice::WriteOnly) && answer.write(R"({"action":"enrEDT","message":"ok"})") > 0);
        answer.close();
        QCOMPARE(server->loadFixtures(folder.path()), 1);
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/enrEDT/:classe"), "idclasse=6A"));
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("message")).toString(),
                 QStringLiteral("ok"));
    }

    // A route sends the client elsewhere: from a fixture folder's redirections, or as a test asks.
    void sendsTheClientElsewhere()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("medias")));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("medias/nouveau.png")), "image"));
        // Each key is a path without a leading slash and each value is the address to send the
        // client to. No status is given, and the first case below expects 302.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("redirections.json")),
            R"({"medias/ancien.png": "{adresse_serveur}/medias/nouveau.png"})"));
        // The single redirection gives the count of 1, and the picture under medias adds nothing
        // to it.
        QCOMPARE(server->loadFixtures(folder.path()), 1);
        // The same thing asked for through an option map, with an empty body. The location is
        // relative and a status is named.
        server->setReplyText(QStringLiteral("medias/vieux.png"), QString(),
            { { QStringLiteral("location"), QStringLiteral("/medias/nouveau.png") },
              { QStringLiteral("status"), 301 } });
        server->setReply(QStringLiteral("medias/autre.png"), Reply::redirect("https://ailleurs.example/x.png", 307));

        struct Case { const char *route; int status; QByteArray location; };
        // The placeholder from the file arrives as the full base address, while the two locations
        // set by the test are sent exactly as written.
        for (const Case &c : { Case { "medias/ancien.png", 302, server->baseAddress().toUtf8() + "/medias/nouveau.png" },
                 Case { "medias/vieux.png", 301, "/medias/nouveau.png" },
                 Case { "medias/autre.png", 307, "https://ailleurs.example/x.png" } }) {
            QNetworkRequest request(QUrl(server->baseAddress() + QLatin1Char('/') + QLatin1String(c.route)));
            // Qt would otherwise follow the redirect and report the final reply, which hides the
            // status and the Location header checked below. It would also try to reach the outside
            // host of the last case.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            std::unique_ptr<QNetworkReply> reply(finished(network->get(request)));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), c.status);
            QCOMPARE(reply->rawHeader("Location"), c.location);
        }
        // get() leaves the policy at its default, so this request ends at the picture.
        std::unique_ptr<QNetworkReply> followed(get(QStringLiteral("medias/ancien.png")));
        QCOMPARE(followed->readAll(), QByteArray("image"));
        // One request, from the followed redirect: the three manual cases did not reach the
        // target.
        QCOMPARE(server->requestsTo(QStringLiteral("medias/nouveau.png")).size(), 1);
    }

    void splitsABodyIntoSeveralWrites()
    {
        const QByteArray body = QStringLiteral(R"({"message":"Élève"})").toUtf8();
        // The 12 bytes of {"message":" come first, so "É" takes bytes 12 and 13 and this offset is
        // 13.
        const qsizetype insideE = body.indexOf("\xc3\x89") + 1; // between the two bytes of "É"
        server->setReply(QStringLiteral("quorvin/split"), [&] {
            Reply reply = Reply::text(body, "application/json");
            // The offsets cut the 21 bytes into pieces of 5, 8, 1 and 7. The third piece is the
            // second byte of "É" alone, so a client that decoded each piece by itself would spoil
            // the letter.
            reply.splitAt = { 5, insideE, 14 };
            reply.pieceGapMs = 200; // long enough for the client to read each piece on its own
            return reply;
        }());
        // Sent without post(), which would wait for the end before the test could connect to
        // readyRead.
        QNetworkReply *reply
            = network->post(QNetworkRequest(QUrl(server->baseAddress() + "/quorvin/split")), "");
        QByteArray arrived;
        int reads = 0;
        connect(reply, &QNetworkReply::readyRead, this, [&] {
            ++reads;
            arrived += reply->readAll();
        });
        finished(reply);
        // Collects whatever came in after the last readyRead.
        arrived += reply->readAll();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(arrived, body);
        // Two reads are enough although four pieces are sent, since the network may deliver some
        // of them together.
        QVERIFY2(reads >= 2, "the pieces arrived as one");
        delete reply;
    }

    void delaysAReply()
    {
        server->setReply(QStringLiteral("quorvin/slow"), Reply::text("late").delayed(200));
        QNetworkReply *reply
            = network->post(QNetworkRequest(QUrl(server->baseAddress() + "/quorvin/slow")), "");
        // Marks the moment the request has reached the server, so the next check shows that the
        // reply is being delayed and not that the request is still on its way.
        QSignalSpy received(server, &FakeServer::requestReceived);
        QVERIFY(received.wait(10000));
        QVERIFY(!reply->isFinished());
        finished(reply);
        QCOMPARE(reply->readAll(), QByteArray("late"));
        delete reply;
    }

    void holdsAReplyUntilReleased()
    {
        // The option map form of a held reply, used for two routes so the test can release one and
        // see that the other stays held.
        QVariantMap held { { QStringLiteral("held"), true } };
        server->setReplyText(QStringLiteral("quorvin/held"), QStringLiteral("kept"), held);
        server->setReplyText(QStringLiteral("quorvin/other"), QStringLiteral("free"), held);
        // post() would block for its full ten seconds here, since nothing comes back until the
        // reply is released.
        QNetworkReply *reply
            = network->post(QNetworkRequest(QUrl(server->baseAddress() + "/quorvin/held")), "");
        QNetworkReply *other
            = network->post(QNetworkRequest(QUrl(server->baseAddress() + "/quorvin/other")), "");
        // Repeats the check while running the event loop, because the two requests arrive
        // independently and in no fixed order.
        QTRY_COMPARE_WITH_TIMEOUT(server->heldReplies(), 2, 10000);
        QCOMPARE(server->heldReplies(QStringLiteral("quorvin/held")), 1);
        // Nothing comes back while it is held, while another exchange goes to its end.
        std::unique_ptr<QNetworkReply> sentinel(get(QString()));
        QCOMPARE(sentinel->error(), QNetworkReply::NoError);
        QVERIFY(!reply->isFinished());
        // Returns how many replies were let go. Naming the route leaves the reply of quorvin/other
        // held.
        QCOMPARE(server->releaseHeld(QStringLiteral("quorvin/held")), 1);
        finished(reply);
        QCOMPARE(reply->readAll(), QByteArray("kept"));
        QVERIFY(!other->isFinished());
        QCOMPARE(server->heldReplies(), 1);
        // reset() lets held replies go instead of dropping them: the waiting client still receives
        // "free" below.
        server->reset();
        QCOMPARE(server->heldReplies(), 0);
        finished(other);
        QCOMPARE(other->readAll(), QByteArray("free"));
        delete reply;
        delete other;

        // Only the next request is held, with the route's usual reply.
        server->setReply(QStringLiteral("quorvin/next"), Reply::text("usual"));
        // Unlike the "held" option this applies once. The first request is kept waiting, while the
        // second on the same route is answered straight away.
        server->holdNext(QStringLiteral("quorvin/next"));
        QNetworkReply *first
            = network->post(QNetworkRequest(QUrl(server->baseAddress() + "/quorvin/next")), "");
        QTRY_COMPARE_WITH_TIMEOUT(server->heldReplies(QStringLiteral("quorvin/next")), 1, 10000);
        std::unique_ptr<QNetworkReply> second(post(QStringLiteral("quorvin/next"), ""));
        QCOMPARE(second->readAll(), QByteArray("usual"));
        QVERIFY(!first->isFinished());
        // Without a route it releases whatever is held, here the one remaining reply.
        QCOMPARE(server->releaseHeld(), 1);
        finished(first);
        QCOMPARE(first->readAll(), QByteArray("usual"));
        delete first;
    }

    void closesTheConnectionEarly_data()
    {
        QTest::addColumn<Reply::Cut>("cut");
        QTest::newRow("before the reply") << Reply::Cut::BeforeReply;
        QTest::newRow("inside the body") << Reply::Cut::InsideBody;
    }

    void closesTheConnectionEarly()
    {
        QFETCH(Reply::Cut, cut);
        // The cut applies to each request of the route, so the tries Qt makes on its own after a
        // cut before the reply fail too and the client ends with an error.
        server->setReply(QStringLiteral("quorvin/cut"), Reply::text("0123456789").cutAt(cut));
        std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("quorvin/cut"), "a=1"));
        // Tells a real end with an error from a timeout in finished(), which would return a reply
        // still running.
        QVERIFY(reply->isFinished());
        QCOMPARE_NE(reply->error(), QNetworkReply::NoError);
    }

    // Qt's HTTP/1.1 channel sends a request again, whatever its method, when the connection
    // closes after the request went out and before the reply: a plain post of bytes reaches the
    // server more than once, however the connection ends. (The client's network code keeps its
    // writes from that; these cuts are what its tests use.)
    void aCutBeforeTheReplyGetsAPlainPostSentAgain_data()
    {
        QTest::addColumn<Reply::Close>("close");
        QTest::newRow("orderly close") << Reply::Close::Orderly;
        QTest::newRow("abrupt close") << Reply::Close::Abrupt;
        QTest::newRow("TCP reset") << Reply::Close::Reset;
    }

    void aCutBeforeTheReplyGetsAPlainPostSentAgain()
    {
        QFETCH(Reply::Close, close);
        const QString route = QStringLiteral("quorvin/paiement");
        // The three ways of closing differ at the TCP and TLS level, but the expectations below
        // are the same for each.
        server->setReply(route, Reply::text("ok").cutAt(Reply::Cut::BeforeReply).closing(close));
        std::unique_ptr<QNetworkReply> reply(post(route, "somme_verse=15000"));
        QVERIFY(reply->isFinished());
        QCOMPARE_NE(reply->error(), QNetworkReply::NoError);
        const int received = int(server->requestsTo(route).size());
        qInfo("a plain post cut before its reply reached the server %d times", received);
        // The exact number of tries is up to Qt, so the test asks for more than one and logs what
        // it saw.
        QCOMPARE_GT(received, 1);
        // The repeated requests carry the whole body again, so a server that did not detect
        // repeats would take the payment more than once.
        for (const fake::Request &request : server->requestsTo(route))
            QCOMPARE(request.field(QStringLiteral("somme_verse")), QStringLiteral("15000"));
    }

    // "cut once": the route's first request is cut, the next ones answered; setting the route
    // again arms the cut again.
    void cutsOnlyTheFirstRequestOfARouteWhenAskedOnce()
    {
        const QString route = QStringLiteral("quorvin/lstClasses");
        // The options "cut" and "cutOnce" do for a text reply what cutAt() and once() do for a
        // Reply further down.
        server->setReplyText(route, QStringLiteral("liste"),
            { { QStringLiteral("cut"), QStringLiteral("before") }, { QStringLiteral("cutOnce"), true } });
        std::unique_ptr<QNetworkReply> first(post(route, "a=1")); // Qt's own second try is answered
        QCOMPARE(first->error(), QNetworkReply::NoError);
        QCOMPARE(first->readAll(), QByteArray("liste"));
        // Two requests for one post: the cut one and Qt's repeat, which was answered.
        QCOMPARE(server->requestsTo(route).size(), 2);
        std::unique_ptr<QNetworkReply> later(post(route, "a=2"));
        QCOMPARE(later->readAll(), QByteArray("liste"));
        // The cut is used up, so this post adds a single request.
        QCOMPARE(server->requestsTo(route).size(), 3);

        server->setReply(route, Reply::text("encore").cutAt(Reply::Cut::BeforeReply).once());
        std::unique_ptr<QNetworkReply> again(post(route, "a=3"));
        QCOMPARE(again->readAll(), QByteArray("encore"));
        // Setting the route again armed a new cut but kept the record: the 3 earlier requests, the
        // cut one and its repeat make 5.
        QCOMPARE(server->requestsTo(route).size(), 5);
    }

    // Each request names the connection it came on, so a test can tell a fresh connection from
    // a kept-alive one.
    void recordsTheConnectionOfEachRequest()
    {
        server->setReply(QStringLiteral("quorvin/a"), Reply::text("a"));
        std::unique_ptr<QNetworkReply> first(post(QStringLiteral("quorvin/a"), "n=1"));
        std::unique_ptr<QNetworkReply> second(post(QStringLiteral("quorvin/a"), "n=2"));
        QCOMPARE(server->requests().size(), 2);
        // Connections are numbered from 1. The second post reuses the kept-alive connection, so it
        // shows the same number.
        QCOMPARE(server->requests().at(0).connection, 1);
        QCOMPARE(server->requests().at(1).connection, 1);
        QCOMPARE(server->connectionCount(), 1);
        // The same record in its generic map form has to agree with the typed one.
        QCOMPARE(server->recordedRequests().at(1).toMap().value(QStringLiteral("connection")).toInt(), 1);
        // Drops the idle connection the manager kept, which forces the third post to open a new
        // one.
        network->clearConnectionCache();
        std::unique_ptr<QNetworkReply> third(post(QStringLiteral("quorvin/a"), "n=3"));
        QCOMPARE(server->requests().at(2).connection, 2);
    }

    void showsTheIdentityItWasStartedWith_data()
    {
        QTest::addColumn<FakeServer::Identity>("identity");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("trusted") << FakeServer::Identity::Trusted << true;
        QTest::newRow("wrong host name") << FakeServer::Identity::WrongHost << false;
        QTest::newRow("unknown authority") << FakeServer::Identity::Untrusted << false;
    }

    void showsTheIdentityItWasStartedWith()
    {
        QFETCH(FakeServer::Identity, identity);
        QFETCH(bool, accepted);
        // A second server, since the one from init() is already running with its default identity.
        // It is declared before the reply, so the reply is destroyed first.
        FakeServer other;
        QVERIFY(other.start(identity));
        std::unique_ptr<QNetworkReply> reply(
            finished(network->get(QNetworkRequest(QUrl(other.baseAddress())))));
        // Both bad identities end in a handshake error, because Qt checks the host name as well as
        // the authority.
        QCOMPARE(reply->error(), accepted ? QNetworkReply::NoError : QNetworkReply::SslHandshakeFailedError);
        // The client breaks off during the handshake, before it sends any HTTP, so the server has
        // no request to record.
        QCOMPARE(other.requestCount(), accepted ? 1 : 0);
    }

    void webSocketOnTheSamePort()
    {
        QWebSocket client;
        QSignalSpy connected(&client, &QWebSocket::connected);
        client.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/quorvin_sockets").arg(server->port())));
        QVERIFY(connected.wait(10000));
        // The client may report the connection before the server has counted it, so the count is
        // polled. The same goes for the count of 0 at the end.
        QTRY_COMPARE(server->webSocketCount(), 1);
        // WebSocket paths keep their leading slash, unlike the paths of recorded HTTP requests.
        QCOMPARE(server->webSocketPaths(), QStringList { QStringLiteral("/quorvin_sockets") });

        QSignalSpy frames(server, &FakeServer::frameReceived);
        client.sendBinaryMessage(R"({"action":"subscribe","id":"ETS1"})");
        client.sendTextMessage(QStringLiteral("bonjour"));
        // Both messages go over one connection, so they arrive in the order sent and can be
        // checked by position.
        QTRY_COMPARE(frames.count(), 2);
        QCOMPARE(server->frames().at(0).binary, true);
        QCOMPARE(server->frames().at(0).data, QByteArray(R"({"action":"subscribe","id":"ETS1"})"));
        QCOMPARE(server->frames().at(1).binary, false);
        QCOMPARE(server->frames().at(1).data, QByteArray("bonjour"));

        // Listens for binary messages: a push sent as a text frame would not be seen here and the
        // wait would fail.
        QSignalSpy pushed(&client, &QWebSocket::binaryMessageReceived);
        server->pushJson({ { QStringLiteral("action"), QStringLiteral("newMSG") } });
        QVERIFY(pushed.wait(10000));
        // The first argument of the first signal caught. The JSON is compact, without blanks or
        // line ends.
        QCOMPARE(pushed.first().first().toByteArray(), QByteArray(R"({"action":"newMSG"})"));

        QSignalSpy closed(&client, &QWebSocket::disconnected);
        server->closeWebSockets();
        QVERIFY(closed.wait(10000));
        QTRY_COMPARE(server->webSocketCount(), 0);
    }

    void theProgramServesAFolderOnLoopback()
    {
        QProcess program;
        QByteArray out;
        const int port = startProgram(program, fixtures, out);
        QString ca;
        // startProgram() returns just the port, so the path of the authority's certificate is
        // taken from the collected output.
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith("ca="))
                ca = QString::fromUtf8(line.mid(3));
        // On failure the message shows what the program printed, the best clue to why it did not
        // start.
        QVERIFY2(port > 0, out.constData());
        QVERIFY(QFile::exists(ca));
        QVERIFY(out.contains("fixtures=2"));

        // Nothing is loaded from the file named by "ca=": the request relies on the authority
        // trusted in initTestCase(), so the program has to use that one too.
        std::unique_ptr<QNetworkReply> root(
            finished(network->get(QNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port))))));
        QCOMPARE(root->error(), QNetworkReply::NoError);
        QVERIFY(!root->readAll().isEmpty());
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/quorvin/lstClasses").arg(port)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> classes(finished(network->post(request, "a=1")));
        QCOMPARE(classes->readAll(), fixture("lstClasses.json"));

        // The program is asked to stop and waited for, because destroying a QProcess that still
        // runs kills it and prints a warning.
        program.terminate();
        QVERIFY(program.waitForFinished());
    }

    // The demo program checks the login, and what it writes out holds no password.
    void theDemoProgramChecksTheLoginAndWritesNoPassword()
    {
        QProcess program;
        QByteArray out;
        const int port = startProgram(program, demo, out);
        QVERIFY2(port > 0, out.constData());
        // Returns the "action" of the answer, which tells an accepted login from a refused one. It
        // takes the port by reference, so it is defined after the start succeeded.
        const auto login = [&](const QByteArray &password) {
            QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/quorvin/seConnecter").arg(port)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            std::unique_ptr<QNetworkReply> reply(
                finished(network->post(request, "username=secretaire&password=" + password + "&code_auth=LMF")));
            return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("action")).toString();
        };
        // The wrong password goes first, so the next line also shows that a refusal does not block
        // a correct login afterwards.
        QCOMPARE(login("mauvais-secret"), QStringLiteral("erreur"));
        QCOMPARE(login("demo"), QStringLiteral("seConnecter"));

        program.terminate();
        QVERIFY(program.waitForFinished());
        // Read after the program has ended, so nothing it wrote late is missed. Standard error is
        // added here because startProgram() collects standard output alone.
        out += program.readAllStandardOutput() + program.readAllStandardError();
        // Looking for the field name "password" as well catches a request body written out with
        // its value masked or changed.
        QVERIFY2(!out.contains("mauvais-secret") && !out.contains("password"), out.constData());
    }
};

// Runs with a core application and no display, which is enough for the event loop that sockets and
// timers need.
QTEST_GUILESS_MAIN(TestFakeServer)
#include "tst_fakeserver.moc"

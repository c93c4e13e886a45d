/*
 * Checks what Backend exchanges with the server: form and multipart requests, replies and
 * failures, the release of their objects, the configured address and the notification channel. A
 * test sets a reply for a route, has Backend build and post a query or a body, waits for the reply
 * to finish, then compares what was sent with what the fake server recorded. Each test has its own
 * server and Backend, joined in init and deleted in cleanup, which also runs the pending deferred
 * deletions. Helpers that return a value put their checks inside a lambda, because QVERIFY and
 * QCOMPARE leave the enclosing function with a bare return.
 */
#include "backend.h"
#include "channel.h"
#include "fakeserver.h"
#include "network.h"
#include "servertext.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <memory>
#include "warnings.h"

using fake::FakeServer;
using fake::Reply;
using Pairs = QList<QPair<QString, QString>>;

namespace {

// Runs the deletions asked for with deleteLater. processEvents alone does not do them, so they are
// sent by name first. The lifetime tests call this before they look at their QPointers.
void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// False when the reply has not finished after ten seconds. A reply already finished is told by its
// flag: its signal will not come again, and the wait would run to the end for nothing.
bool waitFinished(QNetworkReply *reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy done(reply, &QNetworkReply::finished);
    return done.wait(10000);
}

// Collects a reply's body the way a screen does: whatever is ready at each readyRead.
QByteArray readWhole(Backend &backend, QNetworkReply *reply)
{
    QByteArray body;
    // Connected before the wait, since the event loop does not run in between and no readyRead can
    // be missed. The reply is also the context object, so the connection goes with it.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { body += backend.readAllNetwork(reply); });
    waitFinished(reply);
    // Takes what came after the last readyRead, or the whole body when the reply had finished
    // before this function was called.
    body += backend.readAllNetwork(reply);
    return body;
}

// Port 0 lets the system pick a free port. The probe stops listening when it goes out of scope, so
// a connection to the returned port is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestExchange : public QObject {
    Q_OBJECT

    QTemporaryDir workDir;
    // Files to upload, kept apart from workDir, where setUrlServeur writes its configuration.
    QTemporaryDir files;
    FakeServer *server = nullptr;
    Backend *backend = nullptr;

    // The name may hold folders, as in "a b/mon fichier.pdf": they are created first. An existing
    // file is overwritten. The file is closed on return, so its bytes are on disk before Backend
    // reads it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Opens the notification channel and waits until the server holds it.
    bool openChannel()
    {
        QSignalSpy connected(backend, &Backend::websocketConnted);
        backend->connectToWebsocket(QStringLiteral("quorvin"));
        // The client may learn of the connection before the server has counted it. Tests that push
        // frames need both sides ready, or the frame would have nobody to go to.
        return connected.wait(10000) && QTest::qWaitFor([this] { return server->webSocketCount() == 1; }, 10000);
    }

    // Fails the test unless exactly one request came. The failure leaves just the lambda, so the
    // function goes on, and value(0) then gives a default Request when the list is empty.
    fake::Request onlyRequest()
    {
        [&] { QCOMPARE(server->requests().size(), 1); }();
        return server->requests().value(0);
    }

    // Posts a multipart body filled by `fill`, waits for the reply, returns what the server got.
    QList<fake::Part> postParts(const std::function<void(QHttpMultiPart *)> &fill)
    {
        // The reply is set before the post. The route is fixed, so a test using this helper gets
        // its parts from the single request recorded.
        server->setReply(QStringLiteral("quorvin/enr"), Reply::envelope(QStringLiteral("enr"), QString()));
        QHttpMultiPart *body = backend->createHttpMultiPart();
        fill(body);
        QNetworkReply *reply = backend->requeteHTTP_v2(QStringLiteral("quorvin/enr"), body);
        [&] { QVERIFY(waitFinished(reply)); }();
        // The error text is printed on failure, which tells a refused connection from a bad
        // status.
        [&] { QVERIFY2(backend->noNetworkError(reply), qPrintable(backend->networkError(reply))); }();
        // The parts are read from the server's record, so the reply is no longer needed.
        backend->deleteNetworkReply(reply);
        return onlyRequest().parts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(workDir.path())); // setUrlServeur writes into the working folder
        QVERIFY(FakeServer::trustAuthority());
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        server = new FakeServer(this);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        // Made after the server has started, because the port is known only then.
        backend = new Backend(this);
        backend->setUrlServeur(QStringLiteral("127.0.0.1"), server->port());
    }

    void cleanup()
    {
        delete backend;
        delete server;
        // Comes last, so that what the two destructors leave to deleteLater is freed within this
        // test and not during the next one.
        releaseDeferred();
    }

    // --- URL-encoded requests ---

    void formPostSendsTheQueryBytes_data()
    {
        // The expected bytes are those of the body as sent: pairs in the order they were added,
        // with repeated keys kept.
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("repeated key")
            << Pairs { { "a", "1" }, { "b", "2" }, { "a", "3" } } << QByteArray("a=1&b=2&a=3");
        // A blank and a plus sign travel as they are, not as %20 or %2B.
        QTest::newRow("blank and plus sign") << Pairs { { "v", "a b+c" } } << QByteArray("v=a b+c");
        // An ampersand has to be escaped: left alone, "v=x&y" would be read as two pairs.
        QTest::newRow("ampersand") << Pairs { { "v", "x&y" }, { "w", "z" } } << QByteArray("v=x%26y&w=z");
        QTest::newRow("empty list") << Pairs { { "docs", "[]" } } << QByteArray("docs=[]");
        QTest::newRow("empty name") << Pairs { { "", "v" } } << QByteArray("=v");
        // The accent goes as its two UTF-8 bytes, C3 A9, with no percent escapes.
        QTest::newRow("outside ASCII") << Pairs { { "nom", "Koné" } } << QByteArray("nom=Kon\xc3\xa9");
    }

    void formPostSendsTheQueryBytes()
    {
        QFETCH(Pairs, pairs);
        QFETCH(QByteArray, expected);
        server->setReply(
            QStringLiteral("quorvin/lstClasses"), Reply::envelope(QStringLiteral("lstClasses"), {}));
        MyUrlQuery *query = backend->createUrlQuery();
        for (const auto &[name, value] : pairs)
            backend->addQueryItem(name, value, query);
        // Checked before posting: the preview given by toByteArray has to match the body the
        // server receives further down.
        QCOMPARE(backend->toByteArray(query), expected);

        QNetworkReply *reply = backend->requeteHTTP(QStringLiteral("quorvin/lstClasses"), query);
        // Once posted, the query is a child of the reply and is released with it.
        QCOMPARE(query->parent(), reply);
        QCOMPARE(readWhole(*backend, reply), QByteArray(R"({"action":"lstClasses","message":null})"));
        QVERIFY(backend->noNetworkError(reply));

        const fake::Request request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("quorvin/lstClasses"));
        QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.body, expected);
        // The server's decoding gives back the original pairs, so the light escaping loses
        // nothing, the row with "a b+c" included.
        QCOMPARE(request.fields, pairs);
        backend->deleteNetworkReply(reply);
    }

    void requestAddressAndCompression_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("plain endpoint") << "quorvin/lstClasses" << false << QByteArray("/quorvin/lstClasses");
        // The colon is not escaped and the parameter's name is not filled in.
        QTest::newRow("path with a parameter travels as written")
            << "quorvin/enrEDT/:classe" << false << QByteArray("/quorvin/enrEDT/:classe");
        QTest::newRow("compression asked")
            << "quorvin/lstClasses" << true << QByteArray("/quorvin/lstClasses");
    }

    void requestAddressAndCompression()
    {
        QFETCH(QString, action);
        QFETCH(bool, encode);
        QFETCH(QByteArray, target);
        server->setReply(action, Reply::text("ok"));
        // The unique_ptr frees the reply even when a check below returns early. The same goes for
        // the multipart one.
        std::unique_ptr<QNetworkReply> form(backend->requeteHTTP(action, backend->createUrlQuery(), encode));
        std::unique_ptr<QNetworkReply> multipart(
            backend->requeteHTTP_v2(action, backend->createHttpMultiPart(), encode));
        QVERIFY(waitFinished(form.get()) && waitFinished(multipart.get()));
        QCOMPARE(server->requestCount(), 2);
        for (const fake::Request &request : server->requests()) {
            QCOMPARE(request.target, target);
            // When compression is not asked for, the header only has to be something other than
            // exactly "gzip". The loop applies this to the form post and to the multipart post.
            QCOMPARE(request.header("accept-encoding") == "gzip", encode);
        }
    }

    void getOfTheBaseAddressHasNoPath()
    {
        QNetworkReply *reply = backend->requeteGET(backend->urlServeur());
        // No reply is set for this address, so the test asks just for a body that is not empty.
        QVERIFY(!readWhole(*backend, reply).isEmpty());
        QCOMPARE(onlyRequest().method, QByteArray("GET"));
        // The configured address ends after the port, and HTTP still needs a target, so a slash
        // goes out.
        QCOMPARE(onlyRequest().target, QByteArray("/"));
        backend->deleteNetworkReply(reply);
    }

    // --- Multipart requests ---

    void multipartTextAndFileParts()
    {
        // The length is given because the bytes hold a null, at which a plain C string would stop:
        // 8 characters, a line feed, the null and FF make 11.
        const QString pdf
            = writeFile(QStringLiteral("a b/mon fichier.pdf"), QByteArray("%PDF-1.4\n\0\xff", 11));
        const QString png = writeFile(QStringLiteral("photo élève.png"), "PNG");
        const QString doc = writeFile(QStringLiteral("notes.txt"), "notes");
        // One address with both an encoded blank and a plain one: the two have to lead to the same
        // file on disk.
        const QString pdfUrl
            = QStringLiteral("file://") + files.path() + QStringLiteral("/a%20b/mon fichier.pdf");
        // One entry is a file address and the other a plain path. Both forms are accepted, and the
        // extra "supprimer" key changes nothing.
        const QString list = QStringLiteral(R"([{"filename":"%1","supprimer":false},{"filename":"%2"}])")
                                 .arg(QUrl::fromLocalFile(png).toString(), doc);

        // Eight calls give six parts: one each for params, photo, n and ok, two for the list in
        // docs, none for the empty list, and none for the two calls without a name.
        const QList<fake::Part> parts = postParts([&](QHttpMultiPart *body) {
            backend->addHttpPart(QStringLiteral("params"), QStringLiteral(R"({"nom":"Aya"})"), false, body);
            backend->addHttpPart(QStringLiteral("photo"), pdfUrl, true, body);
            backend->addHttpPart(QStringLiteral("docs"), list, true, body);
            backend->addHttpPart(QStringLiteral("fichiers"), QStringLiteral("[]"), true, body);
            backend->addHttpPart(QString(), QStringLiteral("ignoré"), false, body);
            backend->addHttpPart(QString(), pdfUrl, true, body);
            backend->addHttpPart(QStringLiteral("n"), 12, false, body);
            backend->addHttpPart(QStringLiteral("ok"), true, false, body);
        });
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts[0].name, QStringLiteral("params"));
        QVERIFY(!parts[0].isFile());
        QCOMPARE(parts[0].body, QByteArray(R"({"nom":"Aya"})"));
        QCOMPARE(parts[1].name, QStringLiteral("photo"));
        // Blanks in the file name become underscores and the folder is left out. The accents of
        // "photo_élève.png" below are kept.
        QCOMPARE(parts[1].fileName, QStringLiteral("mon_fichier.pdf"));
        // The type is the general one, although the name ends in .pdf.
        QCOMPARE(parts[1].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[1].body, QByteArray("%PDF-1.4\n\0\xff", 11));
        QCOMPARE(parts[2].name, QStringLiteral("docs"));
        QCOMPARE(parts[2].fileName, QStringLiteral("photo_élève.png"));
        QCOMPARE(parts[2].body, QByteArray("PNG"));
        // A list gives one part per file, each under the same field name, in the order of the
        // list.
        QCOMPARE(parts[3].name, QStringLiteral("docs"));
        QCOMPARE(parts[3].fileName, QStringLiteral("notes.txt"));
        QCOMPARE(parts[3].body, QByteArray("notes"));
        // Numbers and booleans travel as their text.
        QCOMPARE(parts[4].body, QByteArray("12"));
        QCOMPARE(parts[5].body, QByteArray("true"));
    }

    void unreadableFileAddsNoPartAndIsReported_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<int>("parts");
        // The name is reported decoded, with a blank in place of %20, as the user knows it.
        QTest::newRow("missing file")
            << "file:///nulle/part/absent%20ici.pdf" << QStringList { "absent ici.pdf" } << 0;
        // DIR, like GOOD below, is replaced in the test itself, since the temporary folder is not
        // known when the row is made.
        QTest::newRow("a folder") << "DIR" << QStringList { "sous dossier" } << 0;
        // Just local files can be attached: a document already on the server is reported, not
        // fetched.
        QTest::newRow("a server address") << "https://srv/docs/x.pdf" << QStringList { "x.pdf" } << 0;
        // One bad entry does not hold back the others: the readable file still goes, and a single
        // message names the missing one.
        QTest::newRow("one of a list")
            << R"([{"filename":"GOOD"},{"filename":"/nulle/part/b.pdf"}])" << QStringList { "b.pdf" } << 1;
    }

    void unreadableFileAddsNoPartAndIsReported()
    {
        QFETCH(QString, reference);
        QFETCH(QStringList, reported);
        QFETCH(int, parts);
        QDir(files.path()).mkpath(QStringLiteral("sous dossier"));
        reference.replace(QLatin1String("DIR"), files.filePath(QStringLiteral("sous dossier")));
        reference.replace(QLatin1String("GOOD"), writeFile(QStringLiteral("good.pdf"), "ok"));
        QSignalSpy errors(backend, &Backend::errMessage);
        const QList<fake::Part> sent = postParts([&](QHttpMultiPart *body) {
            backend->addHttpPart(QStringLiteral("docs"), reference, true, body);
        });
        QCOMPARE(sent.size(), parts);
        // One message for each unreadable file, in the order given. The request itself is still
        // posted, as postParts has checked.
        QCOMPARE(errors.size(), reported.size());
        for (int i = 0; i < reported.size(); ++i)
            QVERIFY2(errors.at(i).first().toString().contains(reported.at(i)),
                qPrintable(errors.at(i).first().toString()));
    }

    // --- Replies ---

    void replyBodyIsReadWholeAndUnchanged_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qsizetype>>("splitAt");
        // Two JSON texts, each followed by the marker _0FIN0_. Backend hands them over with the
        // markers still in place, so taking them apart is left to the caller.
        const QByteArray chunked = QStringLiteral(
            R"({"action":"x","message":[{"nom":"Élève"}]}_0FIN0_{"action":"x","message":[]}_0FIN0_)")
                                       .toUtf8();
        QByteArray large;
        // Makes 154890 bytes: 35 fixed bytes for each of the 4000 entries, plus the digits of
        // their numbers. The last split, at 150000, therefore still falls inside.
        for (int i = 0; i < 4000; ++i)
            large += "{\"colonnes\":\"Koné Éric\",\"id\":\"" + QByteArray::number(i) + "\"},";
        QTest::newRow("JSON") << QByteArray(R"({"action":"x","message":"ok"})") << QList<qsizetype> {};
        QTest::newRow("not JSON") << QByteArray("<html>502</html>") << QList<qsizetype> {};
        QTest::newRow("empty") << QByteArray() << QList<qsizetype> {};
        // The É begins at byte 33, so the split at 34 parts its two bytes. A reader that decoded
        // each piece by itself would spoil the letter.
        QTest::newRow("pieces, one inside a UTF-8 character")
            << chunked << QList<qsizetype> { 3, chunked.indexOf("\xc3\x89") + 1, 40, 60 };
        QTest::newRow("large body in pieces") << large << QList<qsizetype> { 1, 1000, 70000, 150000 };
    }

    void replyBodyIsReadWholeAndUnchanged()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<qsizetype>, splitAt);
        Reply reply = Reply::text(body, "application/json");
        reply.splitAt = splitAt;
        server->setReply(QStringLiteral("quorvin/x"), reply);
        QNetworkReply *answer = backend->requeteHTTP(QStringLiteral("quorvin/x"), backend->createUrlQuery());
        // Compared as bytes with nothing parsed, so an HTML page or an empty body goes through
        // like JSON.
        QCOMPARE(readWhole(*backend, answer), body);
        QVERIFY(backend->noNetworkError(answer));
        // This is the text of a reply that had no error, so success has to be told by
        // noNetworkError and not by an empty text.
        QCOMPARE(backend->networkError(answer), QStringLiteral("Unknown error"));
        backend->deleteNetworkReply(answer);
    }

    void failuresEndWithAnErrorText_data()
    {
        QTest::addColumn<QString>("failure");
        // The exact Qt error is compared as well as the wording, because the wording alone may
        // differ between systems and TLS backends.
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<QString>("wording");
        QTest::newRow("404") << "404" << QNetworkReply::ContentNotFoundError << "Not Found";
        QTest::newRow("500") << "500" << QNetworkReply::InternalServerError << "Internal Server Error";
        QTest::newRow("connection refused")
            << "refused" << QNetworkReply::ConnectionRefusedError << "refused";
        QTest::newRow("untrusted certificate")
            << "untrusted" << QNetworkReply::SslHandshakeFailedError << "SSL";
        QTest::newRow("wrong host name") << "wronghost" << QNetworkReply::SslHandshakeFailedError << "SSL";
        QTest::newRow("connection cut inside the body")
            << "cut" << QNetworkReply::RemoteHostClosedError << "closed";
    }

    void failuresEndWithAnErrorText()
    {
        QFETCH(QString, failure);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(QString, wording);
        // The three replies are set for every row: the row's own word completes the route, as in
        // "quorvin/404".
        server->setReply(QStringLiteral("quorvin/404"), Reply::withStatus(404));
        server->setReply(QStringLiteral("quorvin/500"), Reply::withStatus(500, "boom"));
        server->setReply(
            QStringLiteral("quorvin/cut"), Reply::text("0123456789").cutAt(Reply::Cut::InsideBody));
        // Started just for the two certificate rows. In the others it stays idle, and its count of
        // zero holds trivially.
        FakeServer other;
        if (failure == QLatin1String("refused"))
            backend->setUrlServeur(QStringLiteral("127.0.0.1"), closedPort());
        if (failure == QLatin1String("untrusted") || failure == QLatin1String("wronghost")) {
            QVERIFY(other.start(failure == QLatin1String("untrusted") ? FakeServer::Identity::Untrusted
                                                                      : FakeServer::Identity::WrongHost));
            backend->setUrlServeur(QStringLiteral("127.0.0.1"), other.port());
        }
        QNetworkReply *reply
            = backend->requeteHTTP(QStringLiteral("quorvin/") + failure, backend->createUrlQuery());
        QVERIFY(waitFinished(reply));
        QVERIFY(!backend->noNetworkError(reply));
        QCOMPARE(reply->error(), error);
        QVERIFY2(backend->networkError(reply).contains(wording, Qt::CaseInsensitive),
            qPrintable(backend->networkError(reply)));
        // A failed handshake has to end the exchange before any of the request is sent.
        QCOMPARE(other.requestCount(), 0);
        backend->deleteNetworkReply(reply);
    }

    void abortEndsTheReplyAsCancelled()
    {
        // The delay of a minute is far longer than the waits below, so the reply cannot end by
        // itself before the abort.
        server->setReply(QStringLiteral("quorvin/slow"), Reply::text("trop tard").delayed(60000));
        QNetworkReply *reply
            = backend->requeteHTTP(QStringLiteral("quorvin/slow"), backend->createUrlQuery());
        // Made after the post, which is early enough: the request reaches the server only once the
        // event loop runs, in the wait that follows.
        QSignalSpy arrived(server, &FakeServer::requestReceived);
        QVERIFY(arrived.wait(10000));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        backend->abort(reply);
        // abort finishes the reply inside the call, so the signal is counted without any wait.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!backend->noNetworkError(reply));
        QVERIFY(!backend->networkError(reply).isEmpty());
        backend->deleteNetworkReply(reply);
    }

    // --- A write reaches the server once ---

    // What one test request sends: a URL-encoded write, or a multipart write with a file.
    QNetworkReply *sendWrite(const QString &route, bool multipart, const QByteArray &fileBytes = "PNG")
    {
        if (!multipart) {
            MyUrlQuery *query = backend->createUrlQuery();
            backend->addQueryItem(QStringLiteral("somme_verse"), QStringLiteral("15000"), query);
            backend->addQueryItem(QStringLiteral("payer"), QStringLiteral("SCOLARITE"), query);
            return backend->requeteHTTP(route, query);
        }
        QHttpMultiPart *body = backend->createHttpMultiPart();
        backend->addHttpPart(QStringLiteral("params"), QStringLiteral(R"({"nom":"Aya"})"), false, body);
        // Written again under the same name at each call, so two sendings in one test must not
        // expect different files to last.
        backend->addHttpPart(QStringLiteral("photo"), writeFile(QStringLiteral("photo.png"), fileBytes), true, body);
        return backend->requeteHTTP_v2(route, body);
    }

    // A read first, answered, so that the write goes out on a connection kept alive.
    void keepAConnectionAlive()
    {
        // This route counts as a read, and its request is recorded: a test may compare its
        // connection with that of the write sent next.
        server->setReply(QStringLiteral("quorvin/lstClasses"), Reply::envelope(QStringLiteral("lstClasses"), {}));
        QNetworkReply *read = backend->requeteHTTP(QStringLiteral("quorvin/lstClasses"), backend->createUrlQuery());
        [&] { QVERIFY(waitFinished(read)); }();
        backend->deleteNetworkReply(read);
    }

    void aWriteCutBeforeItsReplyReachesTheServerOnce_data()
    {
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<bool>("keptAlive");
        QTest::addColumn<Reply::Close>("close");
        const QList<QPair<const char *, Reply::Close>> closes { { "orderly close", Reply::Close::Orderly },
            { "abrupt close", Reply::Close::Abrupt }, { "TCP reset", Reply::Close::Reset } };
        // Twelve rows: two kinds of body, two states of the connection and three ways of closing
        // it. Each can take its own path through the network layer.
        for (const bool multipart : { false, true })
            for (const bool keptAlive : { false, true })
                for (const auto &[name, close] : closes)
                    QTest::addRow("%s, %s, %s", multipart ? "multipart with a file" : "URL-encoded",
                        keptAlive ? "kept-alive connection" : "fresh connection", name)
                        << multipart << keptAlive << close;
    }

    void aWriteCutBeforeItsReplyReachesTheServerOnce()
    {
        QFETCH(bool, multipart);
        QFETCH(bool, keptAlive);
        QFETCH(Reply::Close, close);
        const QString route = QStringLiteral("quorvin/paiement");
        if (keptAlive)
            keepAConnectionAlive();
        // The server has the whole request when it drops the connection, but the client sees no
        // byte of the reply. It cannot know whether the payment was recorded.
        server->setReply(route,
            Reply::envelope(QStringLiteral("enrPaiementEleve"), QStringLiteral("ok")).cutAt(Reply::Cut::BeforeReply).closing(close));
        QNetworkReply *reply = sendWrite(route, multipart);
        QVERIFY(waitFinished(reply));
        QVERIFY(!backend->noNetworkError(reply));
        // The word for a write that may or may not have been done. Calling it a plain failure
        // would invite the user to pay twice.
        QCOMPARE(backend->networkFailure(reply), QStringLiteral("outcomeUnknown"));
        backend->deleteNetworkReply(reply);

        // Whatever the network layer had still to do is done once a later request is back.
        server->setReply(QStringLiteral("quorvin/lstClasses"), Reply::envelope(QStringLiteral("lstClasses"), {}));
        QNetworkReply *later = backend->requeteHTTP(QStringLiteral("quorvin/lstClasses"), backend->createUrlQuery());
        QVERIFY(waitFinished(later));
        backend->deleteNetworkReply(later);

        // The point of the test: Qt's HTTP layer can send a request again by itself when the
        // connection closes before a reply, and for a write that would record it twice.
        const QList<fake::Request> received = server->requestsTo(route);
        QCOMPARE(received.size(), 1);
        const QList<fake::Request> reads = server->requestsTo(QStringLiteral("quorvin/lstClasses"));
        // With a connection kept alive, the first read came before the write and shares its
        // connection. On a fresh one the only read is the later one, which needs a new connection
        // because the write's was closed.
        QCOMPARE(received.first().connection == reads.first().connection, keptAlive);
        if (multipart) {
            // The single sending has to be complete, with the file's bytes, and not merely arrive.
            QCOMPARE(received.first().parts.size(), 2);
            QCOMPARE(received.first().parts.at(1).body, QByteArray("PNG"));
        } else {
            QCOMPARE(received.first().field(QStringLiteral("somme_verse")), QStringLiteral("15000"));
        }
    }

    // A read keeps the network layer's second try: cut once before its reply, it is answered
    // on the second sending.
    void aReadCutOnceIsAnsweredOnTheSecondTry_data()
    {
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<bool>("keptAlive");
        QTest::newRow("URL-encoded, fresh connection") << false << false;
        QTest::newRow("URL-encoded, kept-alive connection") << false << true;
        QTest::newRow("multipart, kept-alive connection") << true << true;
    }

    void aReadCutOnceIsAnsweredOnTheSecondTry()
    {
        QFETCH(bool, multipart);
        QFETCH(bool, keptAlive);
        const QString route = QStringLiteral("quorvin/toPrint");
        if (keptAlive)
            keepAConnectionAlive();
        // The cut applies to the first request alone, so the second gets the full reply.
        server->setReply(route, Reply::text("%PDF-1.4").cutAt(Reply::Cut::BeforeReply).once());
        QNetworkReply *reply = sendWrite(route, multipart);
        // The same helper as for writes is used: the route is what makes this a read.
        QCOMPARE(readWhole(*backend, reply), QByteArray("%PDF-1.4"));
        QVERIFY(backend->noNetworkError(reply));
        QCOMPARE(backend->networkFailure(reply), QString());
        // Both sendings are counted, although the caller saw a single reply and no error.
        QCOMPARE(server->requestsTo(route).size(), 2);
        // The second sending has to carry the body again from its start. A file already read to
        // its end would otherwise arrive empty.
        const fake::Request again = server->requestsTo(route).at(1);
        if (multipart)
            QCOMPARE(again.parts.at(1).body, QByteArray("PNG"));
        else
            QCOMPARE(again.field(QStringLiteral("somme_verse")), QStringLiteral("15000"));
        backend->deleteNetworkReply(reply);
    }

    // Writes and reads deliver their bodies whole when nothing is cut, a large file included.
    void bodiesArriveUnchanged_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("URL-encoded write") << "quorvin/paiement" << false << 0;
        QTest::newRow("URL-encoded read") << "quorvin/lstClasses" << false << 0;
        QTest::newRow("multipart write, 3 MB file") << "quorvin/enrEleve" << true << 3 * 1024 * 1024;
        QTest::newRow("multipart read, 3 MB file") << "quorvin/toPrint" << true << 3 * 1024 * 1024;
        // An empty file still makes a part of its own, with its name and no bytes.
        QTest::newRow("multipart write, empty file") << "quorvin/tchat_file" << true << 0;
    }

    void bodiesArriveUnchanged()
    {
        QFETCH(QString, route);
        QFETCH(bool, multipart);
        QFETCH(int, fileSize);
        QByteArray file(fileSize, Qt::Uninitialized);
        // The i / 7 term makes the pattern repeat every 1792 bytes instead of every 256, so blocks
        // that are swapped or shifted are more likely to show. At i = 7 the value is 917 + 1 =
        // 918, and its low byte is 150.
        for (int i = 0; i < fileSize; ++i)
            file[i] = char((i * 131 + i / 7) & 0xff);
        server->setReply(route, Reply::text("fait"));
        QNetworkReply *reply = sendWrite(route, multipart, file);
        QCOMPARE(readWhole(*backend, reply), QByteArray("fait"));
        QVERIFY(backend->noNetworkError(reply));
        const fake::Request request = onlyRequest();
        if (multipart) {
            QCOMPARE(request.parts.size(), 2);
            QCOMPARE(request.parts.at(0).body, QByteArray(R"({"nom":"Aya"})"));
            QCOMPARE(request.parts.at(1).fileName, QStringLiteral("photo.png"));
            QCOMPARE(request.parts.at(1).body.size(), file.size());
            // QVERIFY keeps three megabytes out of the failure text. The sizes are compared just
            // before, so a short file is reported with its numbers.
            QVERIFY(request.parts.at(1).body == file);
        } else {
            QCOMPARE(request.body, QByteArray("somme_verse=15000&payer=SCOLARITE"));
            QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        }
        backend->deleteNetworkReply(reply);
    }

    void readsAndWritesAreToldByTheirEndpoint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("writes");
        QTest::newRow("a list") << "quorvin/lstClasses" << "lstClasses" << false;
        QTest::newRow("a receipt") << "quorvin/appComptabilitePaiementEleve" << "appComptabilitePaiementEleve" << false;
        QTest::newRow("the login") << "quorvin/seConnecter" << "seConnecter" << false;
        QTest::newRow("a payment") << "quorvin/paiement" << "paiement" << true;
        // What follows the endpoint's name is left out of the decision.
        QTest::newRow("a timetable save, its path after the endpoint")
            << "quorvin/enrEDT/:classe" << "enrEDT" << true;
        QTest::newRow("a read's name followed by a path") << "quorvin/lstClasses/x" << "lstClasses" << false;
        QTest::newRow("a full address") << "https://srv:9002/quorvin/notesEleves" << "notesEleves" << false;
        QTest::newRow("a chat file") << "quorvin/tchat_file" << "tchat_file" << true;
        QTest::newRow("a wipe") << "quorvin/initFrais" << "initFrais" << true;
        // What is not known to be a read counts as a write. That is the cautious side, since a
        // write is not sent a second time. The two rows below follow the same rule.
        QTest::newRow("no endpoint") << "" << "" << true;
        QTest::newRow("another path") << "autre/lstClasses" << "" << true;
        // Endpoint names are compared with their case.
        QTest::newRow("a read's name in another case") << "quorvin/LSTCLASSES" << "LSTCLASSES" << true;
    }

    void readsAndWritesAreToldByTheirEndpoint()
    {
        QFETCH(QString, action);
        QFETCH(QString, endpoint);
        QFETCH(bool, writes);
        QCOMPARE(network::endpointOf(action), endpoint);
        QCOMPARE(network::writes(action), writes);
    }

    // A failed request is told by what it means: sent or not, and for a write whether it may
    // have been recorded.
    void failuresAreToldByWhatTheyMean_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("word");
        // How many requests the server must have recorded: 0 when the failure came before the
        // sending, 1 otherwise, and never 2.
        QTest::addColumn<int>("received");
        QTest::newRow("write answered") << "quorvin/enrClasse" << "none" << "" << 1;
        QTest::newRow("write, connection refused") << "quorvin/enrClasse" << "refused" << "notSent" << 0;
        QTest::newRow("read, connection refused") << "quorvin/lstClasses" << "refused" << "notSent" << 0;
        QTest::newRow("write, untrusted certificate") << "quorvin/enrClasse" << "untrusted" << "notSent" << 0;
        QTest::newRow("write, cut inside the reply") << "quorvin/enrClasse" << "inside" << "outcomeUnknown" << 1;
        // The same cut as in the row above gives a milder word: a read changes nothing on the
        // server, so there is no outcome to doubt.
        QTest::newRow("read, cut inside the reply") << "quorvin/lstClasses" << "inside" << "failed" << 1;
        QTest::newRow("write, HTTP 500") << "quorvin/enrClasse" << "500" << "outcomeUnknown" << 1;
        QTest::newRow("write, HTTP 503") << "quorvin/enrClasse" << "503" << "outcomeUnknown" << 1;
        QTest::newRow("read, HTTP 500") << "quorvin/lstClasses" << "500" << "failed" << 1;
        // A 404 is an answer that the request was not taken, so it is told as refused. After a 500
        // or 503 the write may have been recorded before the server failed.
        QTest::newRow("write, HTTP 404") << "quorvin/enrClasse" << "404" << "refused" << 1;
        // A redirect is not followed for a write, as the single request shows, and it does not
        // tell whether the write was done.
        QTest::newRow("write answered by a redirect") << "quorvin/enrClasse" << "redirect" << "outcomeUnknown" << 1;
        QTest::newRow("write interrupted while out") << "quorvin/enrClasse" << "abort" << "outcomeUnknown" << 1;
        QTest::newRow("read interrupted while out") << "quorvin/lstClasses" << "abort" << "failed" << 1;
    }

    void failuresAreToldByWhatTheyMean()
    {
        QFETCH(QString, route);
        QFETCH(QString, failure);
        QFETCH(QString, word);
        QFETCH(int, received);
        // The default is a normal answer. The branches below spoil it in one way, while "none",
        // "refused" and "untrusted" leave it as it is.
        Reply reply = Reply::envelope(QStringLiteral("x"), QStringLiteral("ok"));
        if (failure == QLatin1String("inside"))
            reply.cutAt(Reply::Cut::InsideBody);
        else if (failure == QLatin1String("500") || failure == QLatin1String("503") || failure == QLatin1String("404"))
            reply.status = failure.toInt();
        else if (failure == QLatin1String("abort"))
            reply.held = true;
        else if (failure == QLatin1String("redirect"))
            reply = Reply::withStatus(302);
        // Set after the branches, so that the server gets the reply in its final form.
        server->setReply(route, reply);
        FakeServer other;
        if (failure == QLatin1String("refused"))
            backend->setUrlServeur(QStringLiteral("127.0.0.1"), closedPort());
        if (failure == QLatin1String("untrusted")) {
            QVERIFY(other.start(FakeServer::Identity::Untrusted));
            backend->setUrlServeur(QStringLiteral("127.0.0.1"), other.port());
        }
        QNetworkReply *answer = backend->requeteHTTP(route, backend->createUrlQuery());
        if (failure == QLatin1String("abort")) {
            // The abort has to fall while the server holds the request. Sooner, the request might
            // not have gone out at all, and the expected count of 1 would not be reached.
            QTRY_COMPARE_WITH_TIMEOUT(server->heldReplies(route), 1, 10000);
            backend->abort(answer);
        }
        QVERIFY(waitFinished(answer));
        QCOMPARE(backend->networkFailure(answer), word);
        // An empty word and the absence of an error must agree, so a caller may test either one.
        QCOMPARE(backend->noNetworkError(answer), word.isEmpty());
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(server->requestsTo(route).size()), received);
        QCOMPARE(other.requestCount(), 0);
        backend->deleteNetworkReply(answer);
    }

    // A server text the bound cut names another record: a request that would carry it back, in a
    // field, a text part or its address, is not sent, and ends as held back. A text that only
    // ends like a cut one goes.
    void aCutServerTextNeverGoesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("sent");
        // 5010 characters, which is over the bound, so the result is a cut text. Its last digits
        // are lost, and with them the difference between two ids that begin alike.
        const QString cut = servertext::bounded(QString(5002, u'5') + QStringLiteral("6789abcd"));
        // Ends in the bracketed ellipsis as a quotation may. That ending alone must not hold a
        // request back.
        const QString citation = QStringLiteral("« je ne sais pas [\u2026]");
        for (const char *how : { "field", "part", "address" }) {
            QTest::addRow("cut id as %s", how) << how << cut << false;
            QTest::addRow("citation as %s", how) << how << citation << true;
        }
        QTest::newRow("cut id in a part's list") << "list" << cut << false;
        QTest::newRow("citation in a part's list") << "list" << citation << true;
    }

    void aCutServerTextNeverGoesBack()
    {
        QFETCH(QString, how);
        QFETCH(QString, value);
        QFETCH(bool, sent);
        // For the address rows the value is part of the route itself, so the reply has to be set
        // on the same route.
        const QString route = how == u"address" ? QStringLiteral("quorvin/enrEDT/") + value
                                                : QStringLiteral("quorvin/appComptabiliteEleve");
        server->setReply(route, Reply::envelope(QStringLiteral("x"), QStringLiteral("ok")));
        QNetworkReply *answer = nullptr;
        if (how == u"part" || how == u"list") {
            QHttpMultiPart *body = backend->createHttpMultiPart();
            // The list puts a sound id before the tested one, so each item has to be looked at and
            // not just the first.
            backend->addHttpPart(QStringLiteral("idEleve"),
                how == u"list" ? QVariant(QVariantList { QStringLiteral("E1"), value }) : QVariant(value), false, body);
            answer = backend->requeteHTTP_v2(route, body);
        } else {
            MyUrlQuery *query = backend->createUrlQuery();
            // In the address rows the field holds a plain id, so the address is the only thing
            // that can hold the request back.
            backend->addQueryItem(QStringLiteral("idEleve"), how == u"field" ? value : QStringLiteral("E1"), query);
            answer = backend->requeteHTTP(route, query);
        }
        // A request held back still gives a reply that finishes, so callers need no separate path
        // for it.
        QVERIFY(waitFinished(answer));
        QCOMPARE(backend->networkFailure(answer), sent ? QString() : QStringLiteral("withheld"));
        QCOMPARE(server->requestCount(), sent ? 1 : 0);
        backend->deleteNetworkReply(answer);
    }

    void aCutServerTextNeverGoesOnTheChannel()
    {
        QVERIFY(openChannel());
        QSignalSpy errors(backend, &Backend::errMessage);
        QSignalSpy frames(server, &FakeServer::frameReceived);
        const QString cut = servertext::bounded(QString(5002, u'5'));
        // Nothing is returned to tell that the message was held back: the error counted straight
        // after is the sign of it.
        backend->sendBinaryMessage(QVariantMap { { QStringLiteral("action"), QStringLiteral("lu") },
            { QStringLiteral("id"), cut } });
        QCOMPARE(errors.size(), 1);
        // A sound message is sent second. Frames arrive in order, so once this one is in and is
        // alone, the first cannot still be on its way.
        backend->sendBinaryMessage(QVariantMap { { QStringLiteral("action"), QStringLiteral("lu") },
            { QStringLiteral("id"), QStringLiteral("M1") } });
        QVERIFY(frames.wait(10000));
        QCOMPARE(server->frames().size(), 1);
        QCOMPARE(server->frames().first().data, QByteArray(R"({"action":"lu","id":"M1"})"));
    }

    void aMissingReplyWasNotSent()
    {
        // With no reply object nothing went out, so the caller may try again without fear of a
        // double write.
        QCOMPARE(backend->networkFailure(nullptr), QStringLiteral("notSent"));
    }

    // --- Object lifetime ---

    void postedQueryGoesWithItsReplyWhateverTheReleaseOrder_data()
    {
        QTest::addColumn<bool>("queryFirst");
        QTest::newRow("query, then reply") << true;
        QTest::newRow("reply, then query") << false;
    }

    void postedQueryGoesWithItsReplyWhateverTheReleaseOrder()
    {
        QFETCH(bool, queryFirst);
        QPointer<MyUrlQuery> query = backend->createUrlQuery();
        backend->addQueryItem(QStringLiteral("a"), QStringLiteral("1"), query);
        // With an empty action the post goes to the bare server address. The answer does not
        // matter, only that the reply ends.
        QPointer<QNetworkReply> reply = backend->requeteHTTP(QString(), query);
        QVERIFY(waitFinished(reply));
        if (queryFirst) {
            // Asking for the query's release is without effect while its reply owns it. Deleting
            // it here would leave the reply to release it again.
            backend->deleteUrlQuery(query);
            releaseDeferred();
            QVERIFY(query); // it stays with its reply
            backend->deleteNetworkReply(reply);
        } else {
            backend->deleteNetworkReply(reply);
            // The opposite order: the query is released after the reply that owns it, and this
            // must not free it twice.
            backend->deleteUrlQuery(query);
        }
        releaseDeferred();
        QVERIFY(!reply);
        QVERIFY(!query);
    }

    void postedBodyIsNeverFreedUnderARunningRequest_data()
    {
        QTest::addColumn<bool>("throughQueryRelease");
        QTest::newRow("deleteHttpMultiPart") << false;
        QTest::newRow("deleteUrlQuery") << true;
    }

    void postedBodyIsNeverFreedUnderARunningRequest()
    {
        QFETCH(bool, throughQueryRelease);
        // The delay keeps the request open for a while after the early release asked for below.
        server->setReply(QStringLiteral("quorvin/enr"), Reply::text("ok").delayed(100));
        // Large enough for the body to be still unsent when its release is asked for.
        const QByteArray bytes(300000, 'x');
        const QString path = writeFile(QStringLiteral("gros.bin"), bytes);
        QPointer<QHttpMultiPart> body = backend->createHttpMultiPart();
        backend->addHttpPart(QStringLiteral("docs"), path, true, body);
        QPointer<QNetworkReply> reply = backend->requeteHTTP_v2(QStringLiteral("quorvin/enr"), body);
        // Both release calls accept a multipart body, so both have to respect one in use.
        if (throughQueryRelease)
            backend->deleteUrlQuery(body);
        else
            backend->deleteHttpMultiPart(body);
        releaseDeferred();
        // The request reads from the body while it is being sent, so the body has to outlive the
        // release that was asked for.
        QVERIFY(body);
        QCOMPARE(readWhole(*backend, reply), QByteArray("ok"));
        // The file arrives whole, which shows that the early release did not cut the upload.
        QCOMPARE(onlyRequest().parts.value(0).body, bytes);
        backend->deleteNetworkReply(reply);
        releaseDeferred();
        QVERIFY(!reply);
        QVERIFY(!body);
    }

    void unpostedObjectsAreReleasedOthersLeftAlone()
    {
        QPointer<MyUrlQuery> query = backend->createUrlQuery();
        QPointer<QHttpMultiPart> body = backend->createHttpMultiPart();
        // Given to deleteUrlQuery on purpose: a body that was not posted is released by that call
        // too.
        QPointer<QHttpMultiPart> bodyAsQuery = backend->createHttpMultiPart();
        QObject stranger;
        // Neither a reply, a query nor a body, and owned by another object. deleteNetworkReply has
        // to leave it alone, or its owner would be left without it.
        QPointer<QTimer> timer = new QTimer(&stranger);
        backend->deleteUrlQuery(query);
        backend->deleteHttpMultiPart(body);
        backend->deleteUrlQuery(bodyAsQuery);
        backend->deleteNetworkReply(timer);
        backend->deleteUrlQuery(nullptr);
        backend->deleteHttpMultiPart(nullptr);
        backend->deleteNetworkReply(nullptr);
        // The three null calls are made before this, so they are covered by reaching this point.
        releaseDeferred();
        QVERIFY(!query);
        QVERIFY(!body);
        QVERIFY(!bodyAsQuery);
        QVERIFY(timer);
    }

    void missingObjectsAreHarmless()
    {
        // No reply does not count as success, so a caller that lost its reply does not go on as if
        // it had data.
        QVERIFY(!backend->noNetworkError(nullptr));
        QCOMPARE(backend->readAllNetwork(nullptr), QByteArray());
        QCOMPARE(backend->networkError(nullptr), QString());
        backend->abort(nullptr);
        backend->addQueryItem(QStringLiteral("a"), QStringLiteral("1"), nullptr);
        QCOMPARE(backend->toByteArray(nullptr), QByteArray());
        backend->addHttpPart(QStringLiteral("a"), QStringLiteral("1"), false, nullptr);
        server->setReply(QStringLiteral("quorvin/x"), Reply::text("ok"));
        // A missing query or body gives a request with nothing in it: both are sent and answered.
        std::unique_ptr<QNetworkReply> form(backend->requeteHTTP(QStringLiteral("quorvin/x"), nullptr));
        std::unique_ptr<QNetworkReply> multipart(
            backend->requeteHTTP_v2(QStringLiteral("quorvin/x"), nullptr));
        QVERIFY(waitFinished(form.get()) && waitFinished(multipart.get()));
        QVERIFY(backend->noNetworkError(form.get()) && backend->noNetworkError(multipart.get()));
        QCOMPARE(server->requestCount(), 2);
    }

    // --- Server address ---

    void setUrlServeurWritesTheWorkingFolderConfiguration()
    {
        backend->setUrlServeur(QStringLiteral("srv"), 8080);
        QCOMPARE(backend->urlServeur(), QStringLiteral("https://srv:8080"));
        // Opened after the call, so it reads what was written to disk. The path is relative to the
        // current folder, which initTestCase moved to workDir.
        QSettings written(QDir::current().filePath(QStringLiteral("my_config.ini")), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("serveur/server")).toString(), QStringLiteral("srv"));
        QCOMPARE(written.value(QStringLiteral("serveur/port")).toInt(), 8080);

        // Without arguments the built-in host and port apply, not the values written just before.
        backend->setUrlServeur();
        QCOMPARE(backend->urlServeur(), QStringLiteral("https://127.0.0.1:9001"));
        // Calls it by name with the host alone, as QML can. The short form exists in the
        // meta-object because moc lists a method once more for each default argument.
        QVERIFY(QMetaObject::invokeMethod(backend, "setUrlServeur", Q_ARG(QString, QStringLiteral("h"))));
        QCOMPARE(backend->urlServeur(), QStringLiteral("https://h:9001"));
    }

    void loadiniReadsTheBuiltInConfiguration()
    {
        backend->loadini();
        QCOMPARE(backend->urlServeur(), QStringLiteral("https://ecole.example.ci:9002"));
        // loadini also writes the address it read, so the file follows the configuration in use
        // and no longer holds that of an earlier test.
        QSettings written(QDir::current().filePath(QStringLiteral("my_config.ini")), QSettings::IniFormat);
        QCOMPARE(
            written.value(QStringLiteral("serveur/server")).toString(), QStringLiteral("ecole.example.ci"));
    }

    // --- Notification channel ---

    void channelOpensOnTheServersPort_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("path");
        QTest::newRow("no word") << ""
                                 << "/sockets";
        // The word comes before "_sockets". Without a word there is no underscore either.
        QTest::newRow("quorvin") << "quorvin"
                                 << "/quorvin_sockets";
    }

    void channelOpensOnTheServersPort()
    {
        QFETCH(QString, word);
        QFETCH(QString, path);
        QSignalSpy connected(backend, &Backend::websocketConnted);
        backend->connectToWebsocket(word);
        QVERIFY(connected.wait(10000));
        // Tried for a while, since the client's signal may come before the server has recorded the
        // path.
        QTRY_COMPARE(server->webSocketPaths(), QStringList { path });
    }

    void subscribeGoesAsOneCompactBinaryFrame()
    {
        QSignalSpy connected(backend, &Backend::websocketConnted);
        backend->connectToWebsocket(QStringLiteral("quorvin"));
        QVERIFY(connected.wait(10000));
        QSignalSpy frames(server, &FakeServer::frameReceived);
        // A QVariantMap keeps its keys sorted, so "action" comes before "id" whatever the order
        // written here, and the frame can be compared byte for byte.
        backend->sendBinaryMessage(QVariantMap { { QStringLiteral("action"), QStringLiteral("subscribe") },
            { QStringLiteral("id"), QStringLiteral("X") } });
        QVERIFY(frames.wait(10000));
        QCOMPARE(server->frames().size(), 1);
        // A text frame with the same bytes would not do: the kind of frame is checked apart from
        // its content.
        QVERIFY(server->frames().first().binary);
        QCOMPARE(server->frames().first().data, QByteArray(R"({"action":"subscribe","id":"X"})"));
    }

    void incomingFramesReachTheirSignals_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("binary");
        // A QVariant, because a binary frame ends as a map and a text frame as a string.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("object") << QByteArray(R"({"action":"newMSG","de":"PAR1"})") << true
                                << QVariant(QVariantMap { { "action", "newMSG" }, { "de", "PAR1" } });
        // What is not a JSON object still raises the signal, with an empty map. A receiver
        // therefore has to cope with missing keys.
        QTest::newRow("array gives an empty object")
            << QByteArray("[1,2]") << true << QVariant(QVariantMap {});
        QTest::newRow("not JSON gives an empty object")
            << QByteArray("\x01\x02") << true << QVariant(QVariantMap {});
        QTest::newRow("text frame") << QByteArray("bonjour é") << false
                                    << QVariant(QStringLiteral("bonjour é"));
    }

    void incomingFramesReachTheirSignals()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, binary);
        QFETCH(QVariant, expected);
        QVERIFY(openChannel());
        QSignalSpy binaries(backend, &Backend::binaryMessageReceived);
        QSignalSpy texts(backend, &Backend::textMessageReceived);
        if (binary)
            server->pushBinary(frame);
        else
            server->pushText(QString::fromUtf8(frame));
        QSignalSpy &spy = binary ? binaries : texts;
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.first().first(), expected);
        // The other signal stays silent: a frame is delivered by its kind and not through both.
        QCOMPARE((binary ? texts : binaries).size(), 0);
    }

    // A notification larger than the channel takes closes the channel, and reaches no screen.
    void oversizedNotificationsCloseTheChannel_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<bool>("taken");
        // Taken from the channel's own constant, so the rows follow it when it changes.
        const auto limit = qsizetype(channel::maxMessageBytes);
        // The limit is included: a frame of exactly that size is delivered, and one more byte
        // closes the channel.
        QTest::newRow("binary at the limit") << limit << true << true;
        QTest::newRow("binary one byte over") << limit + 1 << true << false;
        QTest::newRow("text at the limit") << limit << false << true;
        QTest::newRow("text far over") << 8 * limit << false << false;
    }

    void oversizedNotificationsCloseTheChannel()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, binary);
        QFETCH(bool, taken);
        QVERIFY(openChannel());
        QSignalSpy binaries(backend, &Backend::binaryMessageReceived);
        QSignalSpy texts(backend, &Backend::textMessageReceived);
        QSignalSpy lost(backend, &Backend::websocketDisconected);
        QByteArray frame = "{\"action\":\"newMSG\",\"texte\":\"";
        // Fills the frame to exactly the size asked: 28 bytes of opening, size - 30 letters and 2
        // bytes of closing. All are ASCII, so a text frame has as many characters as bytes.
        frame += QByteArray(size - frame.size() - 2, 'a') + "\"}";
        if (binary)
            server->pushBinary(frame);
        else
            server->pushText(QString::fromUtf8(frame));
        // A short message after it shows what the channel still takes.
        server->pushText(QStringLiteral("fin"));
        // Ends on either outcome, so a refused row does not wait for a "fin" that cannot come.
        QVERIFY(QTest::qWaitFor(
            [&] { return !lost.isEmpty() || (!texts.isEmpty() && texts.last().first() == QStringLiteral("fin")); },
            10000));
        if (taken) {
            // The frame and the "fin" after it. In the binary rows they come through one signal
            // each, in the text rows both through the same one.
            QCOMPARE(binaries.size() + texts.size(), 2);
            QCOMPARE(lost.size(), 0);
        } else {
            // Not even the short message gets through, since the channel closed at the large one.
            QCOMPARE(binaries.size() + texts.size(), 0);
            QCOMPARE(lost.size(), 1);
        }
    }

    void channelLossIsReported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("server closes") << "close";
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("untrusted certificate") << "untrusted";
    }

    void channelLossIsReported()
    {
        QFETCH(QString, how);
        FakeServer other;
        QSignalSpy connected(backend, &Backend::websocketConnted);
        QSignalSpy lost(backend, &Backend::websocketDisconected);
        if (how == QLatin1String("close")) {
            backend->connectToWebsocket(QStringLiteral("quorvin"));
            QVERIFY(connected.wait(10000));
            // closeWebSockets can close only what the server already holds, and the client may be
            // ahead of it.
            QTRY_COMPARE(server->webSocketCount(), 1);
            server->closeWebSockets();
        } else {
            if (how == QLatin1String("refused")) {
                backend->setUrlServeur(QStringLiteral("127.0.0.1"), closedPort());
            } else {
                QVERIFY(other.start(FakeServer::Identity::Untrusted));
                backend->setUrlServeur(QStringLiteral("127.0.0.1"), other.port());
            }
            // The address is changed before this call, so the channel goes to the closed port or
            // to the untrusted server.
            backend->connectToWebsocket(QStringLiteral("quorvin"));
        }
        QVERIFY(lost.wait(10000));
        // A failed attempt is reported as a loss, exactly once, so a receiver that reconnects on
        // this signal starts one new attempt and not several.
        QCOMPARE(lost.size(), 1);
        QCOMPARE(connected.size(), how == QLatin1String("close") ? 1 : 0);
        // An untrusted certificate has to stop the channel before it opens, as it does for
        // requests.
        QCOMPARE(other.webSocketCount(), 0);
    }

    void reconnectTimerFiresOnceAfterTheFirstPause()
    {
        QSignalSpy lost(backend, &Backend::websocketDisconected);
        backend->startTimerRCNX();
        QVERIFY(backend->reconnectTimer()->isActive());
        QCOMPARE(backend->reconnectTimer()->interval(), 1000);
        // The timer's end is announced by the same signal as a lost connection, so one handler
        // serves for both.
        QVERIFY(lost.wait(10000));
        QCOMPARE(lost.size(), 1);
        // The timer does not repeat by itself: startTimerRCNX has to be called again for another
        // pause.
        QVERIFY(!backend->reconnectTimer()->isActive());
        QTest::qWait(50);
        QCOMPARE(lost.size(), 1);
    }

    void reconnectPausesGrowAndAConnectionResetsThem()
    {
        QList<int> pauses;
        for (int i = 0; i < 8; ++i) {
            // Each start takes the next pause, and stopping the timer does not go back to the
            // first.
            backend->startTimerRCNX();
            pauses.append(backend->reconnectTimer()->interval());
            backend->stopTimerRCNX();
        }
        // Doubled from one second: the sixth pause is 32000, and the seventh would be 64000 but is
        // held at 60000, where it stays.
        QCOMPARE(pauses, (QList<int> { 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000 }));

        backend->startTimerRCNX(); // a connection made while the timer runs stops it
        QSignalSpy connected(backend, &Backend::websocketConnted);
        backend->connectToWebsocket(QStringLiteral("quorvin"));
        QVERIFY(connected.wait(10000));
        QVERIFY(!backend->reconnectTimer()->isActive());
        backend->startTimerRCNX();
        // The connection put the pauses back to the start. Otherwise this one would be 60000.
        QCOMPARE(backend->reconnectTimer()->interval(), 1000);
    }
};

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"

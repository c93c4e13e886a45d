#include "backend.h"
#include "documents.h"
#include "fakeserver.h"
#include "opener.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "warnings.h"

using fake::FakeServer;
using fake::Reply;

// A school address that answers with a redirect is followed only within the school server's
// origin (scheme, host and port); anywhere else the request fails as a refused address does,
// and the other server never hears of it. Checked on the program's own requests: documents
// fetched to be opened, and the reads the main window makes (requeteGET).
class TestRedirects : public QObject {
    Q_OBJECT

    QTemporaryDir m_workDir;
    FakeServer *m_school = nullptr;
    FakeServer *m_other = nullptr; // another origin: the same machine on another port
    QStringList m_opened;
    opener::HandlerOverride m_desktop { [this](const QUrl &u) {
        m_opened << u.toLocalFile();
        return true;
    } };

    static constexpr char body[] = "%PDF-1.4 le document de l'école";

    // Serves the row's chain: "medias/hop0.pdf" redirects to hops[0], "medias/hop1.pdf" to
    // hops[1]…; "medias/fin.pdf" is the document, on both servers.
    void serveChain(const QStringList &hops, int status)
    {
        const QString school = m_school->baseAddress();
        for (qsizetype i = 0; i < hops.size(); ++i) {
            QString location = hops.at(i);
            location.replace(QStringLiteral("{ICI}"), school.toUpper())
                .replace(QStringLiteral("{ici}"), school)
                .replace(QStringLiteral("{ailleurs}"), m_other->baseAddress())
                .replace(QStringLiteral("{port}"), QString::number(m_school->port()));
            m_school->setReply(
                QStringLiteral("medias/hop%1.pdf").arg(i), Reply::redirect(location.toUtf8(), status));
        }
        for (FakeServer *server : { m_school, m_other })
            server->setReply(QStringLiteral("medias/fin.pdf"), Reply::text(body, "application/pdf"));
    }

    QString start() const { return m_school->baseAddress() + QStringLiteral("/medias/hop0.pdf"); }

    void chainRows()
    {
        QTest::addColumn<QStringList>("hops");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("followed");
        QTest::newRow("within the school server") << QStringList { "{ici}/medias/fin.pdf" } << 302 << true;
        QTest::newRow("a path on the school server") << QStringList { "/medias/fin.pdf" } << 302 << true;
        QTest::newRow("two hops within the school server")
            << QStringList { "{ici}/medias/hop1.pdf", "/medias/fin.pdf" } << 307 << true;
        QTest::newRow("the school's address in capitals")
            << QStringList { "{ICI}/medias/fin.pdf" } << 302 << true;
        QTest::newRow("another port") << QStringList { "{ailleurs}/medias/fin.pdf" } << 302 << false;
        QTest::newRow("another port, permanently")
            << QStringList { "{ailleurs}/medias/fin.pdf" } << 308 << false;
        QTest::newRow("a second hop to another port")
            << QStringList { "{ici}/medias/hop1.pdf", "{ailleurs}/medias/fin.pdf" } << 302 << false;
        QTest::newRow("another name of the same machine")
            << QStringList { "https://localhost:{port}/medias/fin.pdf" } << 302 << false;
        QTest::newRow("plain http of the same host and port")
            << QStringList { "http://127.0.0.1:{port}/medias/fin.pdf" } << 302 << false;
    }

    // Whether the other server was asked anything.
    bool otherWasAsked() const { return !m_other->requests().isEmpty(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir::setCurrent(m_workDir.path())); // setUrlServeur writes into the working folder
        QVERIFY(FakeServer::trustAuthority());
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/QUORVIN_MEDIAS")
            .removeRecursively();
        m_school = new FakeServer(this);
        m_other = new FakeServer(this);
        QVERIFY2(m_school->start(), qPrintable(m_school->errorString()));
        QVERIFY2(m_other->start(), qPrintable(m_other->errorString()));
        m_opened.clear();
    }

    void cleanup()
    {
        delete m_school;
        delete m_other;
    }

    void documentsFollowRedirectsWithinTheSchoolServerOnly_data() { chainRows(); }
    void documentsFollowRedirectsWithinTheSchoolServerOnly()
    {
        QFETCH(QStringList, hops);
        QFETCH(int, status);
        QFETCH(bool, followed);
        serveChain(hops, status);
        Backend backend;
        backend.setUrlServeur(QStringLiteral("127.0.0.1"), m_school->port());
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(start(), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(QTest::qWaitFor([&] { return !m_opened.isEmpty() || !errors.isEmpty(); }, 10000));
        const QString copy = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", start(), "");
        if (followed) {
            QCOMPARE(errors.size(), 0);
            QCOMPARE(m_opened, QStringList { copy });
            QCOMPARE(m_school->requestsTo("medias/fin.pdf").size(), 1);
        } else {
            QCOMPARE(errors.size(), 1);
            QVERIFY(errors.first().first().toString().startsWith(
                "Le document « hop0.pdf » n'a pas pu être téléchargé"));
            QVERIFY(m_opened.isEmpty());
            QTRY_VERIFY(!QFileInfo::exists(copy));
        }
        QVERIFY(!otherWasAsked());
    }

    void readsFollowRedirectsWithinTheSchoolServerOnly_data() { chainRows(); }
    void readsFollowRedirectsWithinTheSchoolServerOnly()
    {
        QFETCH(QStringList, hops);
        QFETCH(int, status);
        QFETCH(bool, followed);
        serveChain(hops, status);
        Backend backend;
        QNetworkReply *reply = backend.requeteGET(start());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QCOMPARE(backend.noNetworkError(reply), followed);
        if (followed)
            QCOMPARE(backend.readAllNetwork(reply), QByteArray(body));
        else
            QCOMPARE(reply->error(), QNetworkReply::InsecureRedirectError);
        backend.deleteNetworkReply(reply);
        QVERIFY(!otherWasAsked());
    }
};

QTEST_MAIN(TestRedirects)
#include "tst_redirects.moc"

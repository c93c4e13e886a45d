#include "backend.h"
#include "documents.h"
#include "fakeserver.h"
#include "field.h"
#include "opener.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(fake::Reply)

using fake::FakeServer;
using fake::Reply;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray body = QByteArrayLiteral("%PDF-1.4\n") + QByteArray(100000, 'd') + "\n%%EOF\n";

} // namespace

// Server documents fetched through Backend from the fake school server.
class TestDocumentsDownload : public QObject {
    Q_OBJECT

    FakeServer *m_server = nullptr;
    QStringList m_opened;
    QByteArrayList m_openedBytes;
    // What the desktop is handed, and what the file holds at that moment.
    opener::HandlerOverride m_desktop { [this](const QUrl &u) {
        m_opened << u.toLocalFile();
        m_openedBytes << readFile(u.toLocalFile());
        return true;
    } };

    QString url(const QString &route) const { return m_server->baseAddress() + u'/' + route; }
    QString cacheRoot() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/QUORVIN_MEDIAS";
    }
    // Runs the event loop until the document is opened or an error is raised.
    bool settle(QSignalSpy &errors, int openedBefore)
    {
        return QTest::qWaitFor([&] { return m_opened.size() > openedBefore || !errors.isEmpty(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(FakeServer::trustAuthority());
    }

    void init()
    {
        QDir(cacheRoot()).removeRecursively();
        m_server = new FakeServer(this);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_opened.clear();
        m_openedBytes.clear();
    }

    void cleanup() { delete m_server; }

    void aDocumentIsFetchedOnceThenOpenedFromTheCache()
    {
        m_server->setReply(
            "uploads/releve.pdf", Reply::text(body, "application/pdf").split({ 10, 5000, 60000 }));
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);

        backend.ouvreCeFichier_v2(url("uploads/releve.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 0);
        const QString path
            = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/releve.pdf"), "");
        QCOMPARE(m_opened, QStringList { path });
        QCOMPARE(m_openedBytes.first(), body); // opened only once complete

        backend.ouvreCeFichier_v2(url("uploads/releve.pdf"), "documents", "", "QUORVIN_MEDIAS");
        QCOMPARE(m_opened, QStringList(2, path)); // at once, from the cache
        Field field;
        field.ouvreCeFichier_v2(url("uploads/releve.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QCOMPARE(m_opened, QStringList(3, path));
        QCOMPARE(m_server->requestsTo("uploads/releve.pdf").size(), 1);
    }

    void twoDocumentsOfTheSameNameAreKeptApart()
    {
        m_server->setReply("classes/6A/bulletin.pdf", Reply::text("%PDF-1.4 six A", "application/pdf"));
        m_server->setReply("classes/6B/bulletin.pdf", Reply::text("%PDF-1.4 six B", "application/pdf"));
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("classes/6A/bulletin.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        backend.ouvreCeFichier_v2(url("classes/6B/bulletin.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 1));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(m_opened.size(), 2);
        QVERIFY(m_opened.at(0) != m_opened.at(1));
        QCOMPARE(QFileInfo(m_opened.at(0)).fileName(), QStringLiteral("bulletin.pdf"));
        QCOMPARE(m_openedBytes, QByteArrayList({ "%PDF-1.4 six A", "%PDF-1.4 six B" }));
    }

    void theChatsNameIsKeptInsideTheCache()
    {
        m_server->setReply("chat/f1234", Reply::text("bonjour", "text/plain"));
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("chat/f1234"), "DOCUMENTS", "../../Compte rendu.txt", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(QFileInfo(m_opened.value(0)).fileName(), QStringLiteral("Compte rendu.txt"));
        QVERIFY(m_opened.value(0).startsWith(cacheRoot() + '/'));
    }

    void aDownloadErrorOpensNothing_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("not found") << Reply::withStatus(404, "absent");
        QTest::newRow("server error") << Reply::withStatus(500, "{\"erreur\":\"x\"}");
        QTest::newRow("cut before the reply") << Reply::text(body).cutAt(Reply::Cut::BeforeReply);
        QTest::newRow("cut inside the body")
            << Reply::text(body).split({ 50000 }).cutAt(Reply::Cut::InsideBody);
        QTest::newRow("empty body") << Reply::text(QByteArray());
    }

    void aDownloadErrorOpensNothing()
    {
        QFETCH(Reply, reply);
        m_server->setReply("uploads/x.pdf", reply);
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("uploads/x.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().first().toString().contains("x.pdf"));
        QVERIFY(m_opened.isEmpty());
        // No partial copy is left to be opened next time.
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/x.pdf"), "");
        QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aRefusedServerIsAnError()
    {
        const QString address = m_server->baseAddress();
        delete m_server;
        m_server = nullptr;
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(address + "/uploads/x.pdf", "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_opened.isEmpty());
        m_server = new FakeServer(this);
    }
};

QTEST_MAIN(TestDocumentsDownload)
#include "tst_documents_download.moc"

/*
 * Checks the way a server document takes from a call on Backend or Field, through a copy in the
 * cache folder, to the desktop. A test sets a reply on the fake server, asks for the document,
 * then runs the event loop until the desktop handler is called or an error message comes. The
 * handler is replaced while the test object lives: it records the path it is given and what the
 * file holds at that moment, so a copy opened too early shows up as short bytes. init starts a
 * server, empties the cache and clears both records, so the counts in a test start from zero.
 */
#include "backend.h"
#include "documents.h"
#include "fakeserver.h"
#include "field.h"
#include "opener.h"
#include "safename.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include "warnings.h"

// Lets a Reply be stored in a QVariant, which addColumn<Reply> and QFETCH(Reply, reply) rely on.
Q_DECLARE_METATYPE(fake::Reply)

using fake::FakeServer;
using fake::Reply;

namespace {

// An unreadable file and an empty one both give an empty array, so a comparison with expected
// bytes fails in either case.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 100016 bytes: 9 of header, 100000 of filling and 7 of trailer. The splits used below (10, 5000,
// 50000, 60000) all fall inside it, and the trailer shows whether the end arrived.
const QByteArray body = QByteArrayLiteral("%PDF-1.4\n") + QByteArray(100000, 'd') + "\n%%EOF\n";

} // namespace

// Server documents fetched through Backend from the fake school server.
class TestDocumentsDownload : public QObject {
    Q_OBJECT

    FakeServer *m_server = nullptr;
    // Paths handed to the desktop, in order. Entry i of m_openedBytes is the content of entry i
    // here, since the handler appends to both in one call.
    QStringList m_opened;
    QByteArrayList m_openedBytes;
    // What the desktop is handed, and what the file holds at that moment.
    opener::HandlerOverride m_desktop { [this](const QUrl &u) {
        m_opened << u.toLocalFile();
        m_openedBytes << readFile(u.toLocalFile());
        return true;
    } };

    QTemporaryDir m_workDir; // setUrlServeur writes the address into the working folder
    // Routes are written without a leading slash, the form setReply and requestsTo take too, so
    // one string serves for the reply and for the address.
    QString url(const QString &route) const { return m_server->baseAddress() + u'/' + route; }
    // The backend of a client of the fake school server.
    void ofTheSchool(Backend &backend) const { backend.setUrlServeur(QStringLiteral("127.0.0.1"), m_server->port()); }
    // Has to name the same folder as the last argument given to ouvreCeFichier_v2: init empties
    // this one, and a copy left elsewhere would be opened without a request.
    QString cacheRoot() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/QUORVIN_MEDIAS";
    }
    // Runs the event loop until the document is opened or an error is raised.
    bool settle(QSignalSpy &errors, int openedBefore, int timeoutMs = 10000)
    {
        // openedBefore is how many openings are already recorded. For a second document in the
        // same test it is 1, so the first opening does not end the wait. An error already in the
        // spy does end it at once. The result is false when the time runs out.
        return QTest::qWaitFor([&] { return m_opened.size() > openedBefore || !errors.isEmpty(); }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        // Comes before the first use of cacheRoot, so that every path in the run is worked out in
        // the same mode.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(FakeServer::trustAuthority());
        // Has to precede the first ofTheSchool call, whose setUrlServeur writes into the current
        // folder.
        QVERIFY(QDir::setCurrent(m_workDir.path()));
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        // A copy left by an earlier test would be opened from the cache, and the download under
        // test would not happen.
        QDir(cacheRoot()).removeRecursively();
        m_server = new FakeServer(this);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_opened.clear();
        m_openedBytes.clear();
    }

    // Runs after a failed test as well, so a test that deletes the server itself has to leave
    // m_server null or pointing to a live one.
    void cleanup() { delete m_server; }

    // Asks for one address three times: by download, from the cache through Backend, then from the
    // cache through Field. The request count at the end shows that the last two did not reach the
    // server.
    void aDocumentIsFetchedOnceThenOpenedFromTheCache()
    {
        // Sent in four pieces, cut at 10, 5000 and 60000, so that an opening on the first data
        // would be caught by the comparison of the bytes.
        m_server->setReply(
            "uploads/releve.pdf", Reply::text(body, "application/pdf").split({ 10, 5000, 60000 }));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);

        backend.ouvreCeFichier_v2(url("uploads/releve.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 0);
        const QString path
            = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/releve.pdf"), "");
        QCOMPARE(m_opened, QStringList { path });
        QCOMPARE(m_openedBytes.first(), body); // opened only once complete

        // The folder word is in lower case this time and must lead to the same copy. The result is
        // compared with no wait between, so opening from the cache has to be done before the call
        // returns.
        backend.ouvreCeFichier_v2(url("uploads/releve.pdf"), "documents", "", "QUORVIN_MEDIAS");
        QCOMPARE(m_opened, QStringList(2, path)); // at once, from the cache
        Field field;
        // Field is given no server here: it finds the copy from the address and the folder words
        // alone.
        field.ouvreCeFichier_v2(url("uploads/releve.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QCOMPARE(m_opened, QStringList(3, path));
        QCOMPARE(m_server->requestsTo("uploads/releve.pdf").size(), 1);
    }

    // The two addresses differ in the class folder and end in the same name. A cache keyed by the
    // name alone would show class 6A's report for 6B.
    void twoDocumentsOfTheSameNameAreKeptApart()
    {
        m_server->setReply("classes/6A/bulletin.pdf", Reply::text("%PDF-1.4 six A", "application/pdf"));
        m_server->setReply("classes/6B/bulletin.pdf", Reply::text("%PDF-1.4 six B", "application/pdf"));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("classes/6A/bulletin.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        backend.ouvreCeFichier_v2(url("classes/6B/bulletin.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        // One opening is already recorded, so the wait is for a second.
        QVERIFY(settle(errors, 1));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(m_opened.size(), 2);
        QVERIFY(m_opened.at(0) != m_opened.at(1));
        // The copies are told apart by their folder, while the user still sees the plain document
        // name.
        QCOMPARE(QFileInfo(m_opened.at(0)).fileName(), QStringLiteral("bulletin.pdf"));
        QCOMPARE(m_openedBytes, QByteArrayList({ "%PDF-1.4 six A", "%PDF-1.4 six B" }));
    }

    void theChatsNameIsKeptInsideTheCache()
    {
        m_server->setReply("chat/f1234.txt", Reply::text("bonjour", "text/plain"));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        // The given name climbs two folders. Just its last part may be used, or the copy would be
        // written outside the cache.
        backend.ouvreCeFichier_v2(url("chat/f1234.txt"), "DOCUMENTS", "../../Compte rendu.txt", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(QFileInfo(m_opened.value(0)).fileName(), QStringLiteral("Compte rendu.txt"));
        // The slash at the end matters: without it a neighbouring folder whose name merely begins
        // with the cache's would pass.
        QVERIFY(m_opened.value(0).startsWith(cacheRoot() + '/'));
    }

    void aDownloadErrorOpensNothing_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("not found") << Reply::withStatus(404, "absent");
        QTest::newRow("server error") << Reply::withStatus(500, "{\"erreur\":\"x\"}");
        QTest::newRow("cut before the reply") << Reply::text(body).cutAt(Reply::Cut::BeforeReply);
        // Part of the body is out before the cut, which is the row that could leave a partial copy
        // behind.
        QTest::newRow("cut inside the body")
            << Reply::text(body).split({ 50000 }).cutAt(Reply::Cut::InsideBody);
        // The transfer itself succeeds here, yet a document without bytes counts as an error and
        // is not opened.
        QTest::newRow("empty body") << Reply::text(QByteArray());
    }

    void aDownloadErrorOpensNothing()
    {
        QFETCH(Reply, reply);
        m_server->setReply("uploads/x.pdf", reply);
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("uploads/x.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 1);
        // The user may have asked for several documents, so the message has to name the one that
        // failed.
        QVERIFY(errors.first().first().toString().contains("x.pdf"));
        QVERIFY(m_opened.isEmpty());
        // No partial copy is left to be opened next time.
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/x.pdf"), "");
        // Hidden files are listed too, since a temporary copy may have a dotted name. A folder
        // that was not created gives an empty list and passes as well.
        QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // What the desktop is handed from a server address (a record's document, a chat
    // attachment): the name, its type and the allowed types are read from the address's path,
    // never from its query or fragment.
    void addressRows()
    {
        QTest::addColumn<QString>("target"); // after the server's address
        QTest::addColumn<QString>("name"); // the name the chat gives, "" for a record's document
        QTest::addColumn<QString>("opened"); // the copy's name handed to the desktop, "" when refused
        QTest::newRow("a school PDF") << "uploads/devoir.pdf" << "" << "devoir.pdf";
        QTest::newRow("a PDF with a description")
            << "uploads/devoir.pdf" << "Devoir de maths.pdf" << "Devoir de maths.pdf";
        QTest::newRow("a picture in capitals") << "uploads/PHOTO.JPG" << "" << "PHOTO.JPG";
        QTest::newRow("a workbook") << "uploads/notes.xlsx" << "" << "notes.xlsx";
        // The text after the last slash of the whole address is evil.html, while the path ends in
        // doc.pdf. The path decides, here and in the two rows that follow.
        QTest::newRow("a query naming a page") << "uploads/doc.pdf?f=/evil.html" << "" << "doc.pdf";
        QTest::newRow("a fragment naming a script") << "uploads/doc.pdf#/evil.py" << "" << "doc.pdf";
        QTest::newRow("a query giving a type") << "uploads/doc.pdf?x=.jnlp" << "" << "doc.pdf";
        // A description does not change the type: the path's own .pdf is added after it, giving
        // evil.html.pdf.
        QTest::newRow("a description of another type") << "uploads/doc.pdf" << "evil.html" << "evil.html.pdf";
        // The encoded slash stays encoded in the copy's name, so it does not become a folder
        // separator, and the type is read from the end: pdf.
        QTest::newRow("an encoded slash before a PDF")
            << "uploads/evil.html%2Fdoc.pdf" << "" << "evil.html%2Fdoc.pdf";
        QTest::newRow("a page") << "uploads/evil.html" << "" << "";
        QTest::newRow("a page in capitals") << "uploads/EVIL.HTML" << "" << "";
        // Windows drops dots at the end of a file name, so a copy under this name would open there
        // as evil.html.
        QTest::newRow("a page with trailing dots") << "uploads/evil.html.." << "" << "";
        // %2e is a dot once decoded, so the type has to be read from the decoded path.
        QTest::newRow("a page with an encoded dot") << "uploads/evil%2ehtml" << "" << "";
        QTest::newRow("an encoded slash before a page") << "uploads/doc.pdf%2fevil.html" << "" << "";
        // The reverse of the description row above: a harmless name does not make a page
        // acceptable, as the type comes from the path.
        QTest::newRow("a page described as a PDF") << "uploads/evil.html" << "doc.pdf" << "";
        QTest::newRow("a launch file") << "uploads/app.jnlp" << "" << "";
        QTest::newRow("a script") << "uploads/evil.py" << "" << "";
        // With no type in the path there is nothing to allow, even when the description has one.
        QTest::newRow("no type") << "uploads/document" << "document.pdf" << "";
    }

    void theBackendOpensWhatTheAddressesPathNames_data() { addressRows(); }
    void theBackendOpensWhatTheAddressesPathNames()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QString, opened);
        const QString address = url(target);
        // The server knows a document by its decoded path, without slash, query or fragment:
        // "uploads/doc.pdf?f=/evil.html" is served as "uploads/doc.pdf".
        const QString route = QUrl(address).path(QUrl::FullyDecoded).mid(1);
        // The reply's content type is the same neutral one in all rows, so the outcome can come
        // only from the address and the name.
        m_server->setReply(route, Reply::text("%PDF-1.4 copie", "application/octet-stream"));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(address, "DOCUMENTS", name, "QUORVIN_MEDIAS");
        if (opened.isEmpty()) {
            // Counted with no run of the event loop: the refusal has to be raised inside the call
            // itself.
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().first().toString().startsWith("Ce type de fichier ne peut pas être ouvert"),
                qPrintable(errors.first().first().toString()));
            QVERIFY(m_server->requests().isEmpty()); // refused before anything is fetched
        } else {
            QVERIFY(settle(errors, 0));
            QCOMPARE(errors.size(), 0);
            QCOMPARE(m_opened.size(), 1);
            QCOMPARE(QFileInfo(m_opened.first()).fileName(), opened);
            QCOMPARE(m_openedBytes.first(), QByteArray("%PDF-1.4 copie"));
        }
        // Holds for both branches, and is what shows that a refused row opened nothing.
        QVERIFY(m_opened.isEmpty() == opened.isEmpty());
    }

    // Field's twin only opens copies that are already there: whatever else lies in the copy's
    // folder (a file named after the query, a page), it opens the path's name of an allowed type.
    void theFieldOpensWhatTheAddressesPathNames_data() { addressRows(); }
    void theFieldOpensWhatTheAddressesPathNames()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QString, opened);
        const QString address = url(target);
        const QString folder = documents::cacheFolder("DOCUMENTS", "QUORVIN_MEDIAS", address);
        QVERIFY(QDir().mkpath(folder));
        // The names a reading of the whole address would give, and the name of the path.
        const QString wholeName = safename::component(safename::lastComponent(name.isEmpty() ? address : name));
        // For the row with "?f=/evil.html", the whole address ends in evil.html and the path in
        // doc.pdf. Both files are put in the folder, and doc.pdf is the one that may be opened.
        const QString pathName = documents::documentName(address, name);
        // When both readings give the same name, the file is just written twice, since WriteOnly
        // truncates it.
        for (const QString &file : { wholeName, pathName }) {
            QFile copy(folder + '/' + file);
            // The empty name is ruled out first: it would make the path that of the folder itself.
            QVERIFY(!file.isEmpty() && copy.open(QIODevice::WriteOnly));
            copy.write("%PDF-1.4 " + file.toUtf8());
        }
        Field field;
        field.ouvreCeFichier_v2(address, "DOCUMENTS", name, "QUORVIN_MEDIAS");
        // For a refused row the file is there under its own name and still must not be opened, so
        // being in the cache is not enough.
        QCOMPARE(m_opened, opened.isEmpty() ? QStringList() : QStringList { folder + '/' + opened });
    }

    // A body over the limit is refused with a message, and nothing of it is kept or opened.
    void aDocumentOverTheLimitIsRefused_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QList<qsizetype>>("pieces");
        QTest::addColumn<bool>("opened");
        // The limit is included: 4096 bytes pass and 4097 do not.
        QTest::newRow("at the limit") << qsizetype(4096) << QList<qsizetype> { 1000 } << true;
        QTest::newRow("one byte over") << qsizetype(4097) << QList<qsizetype> {} << false;
        // The pieces end at 100, 4000 and 4200, so the limit of 4096 is passed in the third, when
        // earlier bytes may already have been stored.
        QTest::newRow("over, in pieces") << qsizetype(20000) << QList<qsizetype> { 100, 4000, 4200 } << false;
    }
    void aDocumentOverTheLimitIsRefused()
    {
        QFETCH(qsizetype, size);
        QFETCH(QList<qsizetype>, pieces);
        QFETCH(bool, opened);
        m_server->setReply("uploads/gros.pdf", Reply::text(QByteArray(size, 'x'), "application/pdf").split(pieces));
        Backend backend;
        ofTheSchool(backend);
        // Errors come here through a callback and not through Backend's signal, so settle, which
        // needs a spy, cannot be used.
        QStringList errors;
        // Called directly in order to pass 4096 as the limit: the boundary can then be tried with
        // small bodies.
        documents::openServerDocument(backend.networkManager(), url("uploads/gros.pdf"), "DOCUMENTS", "",
            "QUORVIN_MEDIAS", [&errors](const QString &e) { errors << e; }, 4096);
        QVERIFY(QTest::qWaitFor([&] { return !m_opened.isEmpty() || !errors.isEmpty(); }, 10000));
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/gros.pdf"), "");
        if (opened) {
            QCOMPARE(m_opened, QStringList { path });
            QCOMPARE(m_openedBytes.first().size(), size);
            return;
        }
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Le document « gros.pdf » dépasse la taille permise")),
            qPrintable(errors.first()));
        QVERIFY(m_opened.isEmpty());
        // The partial body goes with the reply.
        QTRY_VERIFY(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void theBackendTakesDocumentsOfFiftyMegabytesAtMost()
    {
        // One byte over the limit, the smallest body that has to be refused.
        m_server->setReply("uploads/enorme.pdf",
            Reply::text(QByteArray(documents::maxDocumentBytes + 1, 'x'), "application/pdf"));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(url("uploads/enorme.pdf"), "DOCUMENTS", "", "QUORVIN_MEDIAS");
        // 50 Mo through TLS, server and client in one process: a busy machine takes its time.
        QVERIFY(settle(errors, 0, 120000));
        QCOMPARE(errors.size(), 1);
        // The limit also stands in this text, as 50 Mo, so a change of maxDocumentBytes has to be
        // followed here.
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Le document « enorme.pdf » dépasse la taille permise (50 Mo) : il n'a pas été enregistré."));
        QVERIFY(m_opened.isEmpty());
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url("uploads/enorme.pdf"), "");
        // Tried again for a while, as the message may come before the partial copy is removed.
        QTRY_VERIFY(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aRefusedServerIsAnError()
    {
        // Taken before the server goes, since url() reads it from m_server.
        const QString address = m_server->baseAddress();
        Backend backend;
        ofTheSchool(backend);
        delete m_server;
        // cleanup deletes this pointer even when a check below fails, and deleting null does
        // nothing.
        m_server = nullptr;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(address + "/uploads/x.pdf", "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(settle(errors, 0));
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_opened.isEmpty());
        m_server = new FakeServer(this);
    }

    // A record names its documents by address: only the school server's are fetched, so that a
    // record cannot make the program reach another server.
    void documentsComeOnlyFromTheSchoolServer_data()
    {
        QTest::addColumn<QString>("address"); // %1: the school's host and port, %2: another server's
        QTest::addColumn<bool>("fetched");
        QTest::newRow("the school server") << "https://%1/uploads/doc.pdf" << true;
        // The scheme is compared without regard to case, as URLs define it.
        QTest::newRow("the school server in capitals") << "HTTPS://%1/uploads/doc.pdf" << true;
        QTest::newRow("another port") << "https://%2/uploads/doc.pdf" << false;
        QTest::newRow("plain http") << "http://%1/uploads/doc.pdf" << false;
        // What stands before the @ is user info. The address begins like the school's, but its
        // host is the other server.
        QTest::newRow("the school as user info") << "https://%1@%2/uploads/doc.pdf" << false;
        // %3 is the school's port alone. The name leads to the same machine, yet the host has to
        // be the one configured and is not resolved to find out.
        QTest::newRow("another host name") << "https://localhost:%3/uploads/doc.pdf" << false;
    }
    void documentsComeOnlyFromTheSchoolServer()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        // A live server holding the same document, so a request sent to it by mistake would
        // succeed and be counted.
        FakeServer other;
        QVERIFY2(other.start(), qPrintable(other.errorString()));
        for (FakeServer *server : { m_server, &other })
            server->setReply("uploads/doc.pdf", Reply::text("%PDF-1.4 doc", "application/pdf"));
        // replace changes the string in place, so it works on a copy of the fetched value.
        const QString target = QString(address)
                                   .replace("%1", QStringLiteral("127.0.0.1:%1").arg(m_server->port()))
                                   .replace("%2", QStringLiteral("127.0.0.1:%1").arg(other.port()))
                                   .replace("%3", QString::number(m_server->port()));
        Backend backend;
        ofTheSchool(backend);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2(target, "DOCUMENTS", "", "QUORVIN_MEDIAS");
        if (fetched) {
            QVERIFY(settle(errors, 0));
            QCOMPARE(errors.size(), 0);
            QCOMPARE(m_server->requestsTo("uploads/doc.pdf").size(), 1);
        } else {
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().first().toString(),
                QStringLiteral("Ce document ne vient pas du serveur de l'établissement : il n'a pas été ouvert."));
            QVERIFY(m_opened.isEmpty());
        }
        // Checked for the accepted rows too: whatever the address, the other server must hear
        // nothing.
        QVERIFY(other.requests().isEmpty());
    }
};

// The test class is declared in a .cpp, so its moc output has to be included below it in the same
// file.
QTEST_MAIN(TestDocumentsDownload)
#include "tst_documents_download.moc"

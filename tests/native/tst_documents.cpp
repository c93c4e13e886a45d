/*
 * Checks where copies of server documents are stored, which documents are refused, and what is
 * handed to the desktop. Nothing is really opened: m_desktop catches each url and m_onError each
 * message, and both fill lists that init() empties before every test and every row. A manager that
 * counts requests shows whether the network was touched. The path tests compare text alone, while
 * the opening and saving tests work with real files.
 */
#include "documents.h"
#include "opener.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include "warnings.h"

namespace {

// Counts the requests it is asked to make and makes none.
class CountingManager : public QNetworkAccessManager {
public:
    int requests = 0;

protected:
    // QNetworkAccessManager sends its get, post and other calls through this virtual function, so
    // one counter covers every kind of request.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// Works out the expected folder name apart from the code under test: the first eight hex digits of
// the SHA-1 of the url. The whole url is hashed, query and fragment included.
QString hash8(const QString &url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

    QString m_documents;
    // These lists are declared before the handlers that write to them. Members are destroyed in
    // reverse order, so the lists outlive the handlers.
    QStringList m_opened;
    QByteArrayList m_openedBytes;
    QStringList m_errors;
    documents::ErrorHandler m_onError = [this](const QString &e) { m_errors << e; };
    // What the desktop would be handed, and what the file held at that moment.
    opener::HandlerOverride m_desktop { [this](const QUrl &url) {
        m_opened << url.toLocalFile();
        // The bytes are read inside the handler because a later save may replace the file at the
        // same path; reading after the test would show the last version alone.
        m_openedBytes << readFile(url.toLocalFile());
        return true;
    } };

private slots:
    void initTestCase()
    {
        // Test mode comes before the first look-up, so the path kept here is found under the same
        // setting as those the tested code asks for later.
        QStandardPaths::setTestModeEnabled(true);
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        m_opened.clear();
        m_openedBytes.clear();
        m_errors.clear();
    }

    void copiesLiveUnderTheHashOfTheirUrl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to Documents; "" for none

        const QString url = "https://127.0.0.1:9002/uploads/eleves/mon%20acte.pdf";
        const QString dir = "QUORVIN_MEDIAS/" + hash8(url) + '/';
        // Without a name of its own the copy takes the last part of the url's path as it stands:
        // %20 is not turned into a space.
        QTest::newRow("name from the url, escapes kept")
            << "DOCUMENTS" << url << "" << dir + "mon%20acte.pdf";
        QTest::newRow("kind in lower case") << "documents" << url << "" << dir + "mon%20acte.pdf";
        QTest::newRow("name of its own")
            << "DOCUMENTS" << url << "Acte de naissance.pdf" << dir + "Acte de naissance.pdf";
        // Only the last part of a given name is kept, so "../" cannot lead out of the hash folder.
        // The next row expects the same of backslashes, on every platform.
        QTest::newRow("directory part dropped")
            << "DOCUMENTS" << url << "../../../Bureau/x.pdf" << dir + "x.pdf";
        QTest::newRow("windows directory dropped")
            << "DOCUMENTS" << url << "C:\\Temp\\y.pdf" << dir + "y.pdf";
        // Reserved characters are removed, not replaced: a:b*c?.pdf becomes abc.pdf.
        QTest::newRow("reserved characters") << "DOCUMENTS" << url << "a:b*c?.pdf" << dir + "abc.pdf";
        // The address decides the type. A name ending otherwise gets the address's suffix added,
        // lancer.SH becoming lancer.SH.pdf, while Acte.PDF is kept because case does not count.
        QTest::newRow("a name of another type takes the address's")
            << "DOCUMENTS" << url << "lancer.SH" << dir + "lancer.SH.pdf";
        QTest::newRow("the address's type in capitals is the same type")
            << "DOCUMENTS" << url << "Acte.PDF" << dir + "Acte.PDF";
        // The address names a file by its path alone: a query or a fragment never names it.
        const QString query = "https://127.0.0.1:9002/doc.pdf?f=/evil.html";
        // Taking everything after the last slash would give evil.html here. The name comes from
        // the path, yet the folder hash still covers the query, so urls with different queries get
        // different folders.
        QTest::newRow("a query naming another file")
            << "DOCUMENTS" << query << "" << "QUORVIN_MEDIAS/" + hash8(query) + "/doc.pdf";
        const QString fragment = "https://127.0.0.1:9002/doc.pdf#/evil.py";
        QTest::newRow("a fragment naming another file")
            << "DOCUMENTS" << fragment << "" << "QUORVIN_MEDIAS/" + hash8(fragment) + "/doc.pdf";
        const QString type = "https://127.0.0.1:9002/doc.pdf?x=.jnlp";
        QTest::newRow("a query giving a type")
            << "DOCUMENTS" << type << "" << "QUORVIN_MEDIAS/" + hash8(type) + "/doc.pdf";
        // A path ending in a slash has no file name and the row offers none, so there is no place
        // for a copy and the result is empty.
        QTest::newRow("url ending with a separator") << "DOCUMENTS"
                                                     << "https://srv/docs/"
                                                     << ""
                                                     << "";
        QTest::newRow("name of dots") << "DOCUMENTS" << url << ".."
                                      << "";
        QTest::newRow("unknown kind") << "MUSIQUE" << url << ""
                                      << "";
    }

    void copiesLiveUnderTheHashOfTheirUrl()
    {
        QFETCH(QString, kind);
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = documents::cachePath(kind, "QUORVIN_MEDIAS", url, name);
        // An empty expectation means no path at all, so the Documents prefix must not be added to
        // it.
        QCOMPARE(path, expected.isEmpty() ? QString() : m_documents + '/' + expected);
    }

    void twoDocumentsOfOneNameAreKeptApart()
    {
        const QString a
            = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", "https://srv/a/bulletin.pdf", "");
        const QString b
            = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", "https://srv/b/bulletin.pdf", "");
        // The folders differ because the urls do, while the file name the user sees stays the
        // same.
        QVERIFY(a != b);
        QCOMPARE(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    }

    void aCopyOnDiskIsOpenedWithoutARequest()
    {
        const QString url = "https://127.0.0.1:1/docs/deja.pdf";
        // The file is put exactly where cachePath says, since that is where openServerDocument has
        // to find it.
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url, "");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("copie locale");
        // Closing writes out the buffered bytes, so the copy is complete on disk before it is
        // looked for.
        file.close();

        CountingManager manager;
        documents::openServerDocument(&manager, url, "DOCUMENTS", "", "QUORVIN_MEDIAS", m_onError);
        QCOMPARE(manager.requests, 0);
        QCOMPARE(m_opened, QStringList { path });
        QVERIFY(m_errors.isEmpty());
    }

    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("program") << "https://srv/setup.exe"
                                 << "DOCUMENTS"
                                 << ""
                                 << "Ce type de fichier ne peut pas être ouvert : setup.exe";
        // The given name looks harmless, but the address's type is added before the check:
        // notes.pdf becomes notes.pdf.SH and is refused under that name.
        QTest::newRow("script described as a PDF") << "https://srv/lancer.SH"
                                                   << "DOCUMENTS"
                                                   << "notes.pdf"
                                                   << "Ce type de fichier ne peut pas être ouvert : notes.pdf.SH";
        // Types are accepted from a list, so one that is not on it is refused even though it is no
        // program.
        QTest::newRow("a type off the list") << "https://srv/page.html"
                                             << "DOCUMENTS"
                                             << ""
                                             << "Ce type de fichier ne peut pas être ouvert : page.html";
        QTest::newRow("unknown kind") << "https://srv/doc.pdf"
                                      << "MUSIQUE"
                                      << ""
                                      << "Dossier de documents inconnu : « MUSIQUE ».";
        QTest::newRow("no usable name") << "https://srv/"
                                        << "DOCUMENTS"
                                        << ""
                                        << "Nom de document invalide.";
        QTest::newRow("local file url") << "file:///etc/passwd"
                                        << "DOCUMENTS"
                                        << ""
                                        << "Adresse de document invalide.";
        // The file name would be accepted, so the scheme alone causes the refusal.
        QTest::newRow("other scheme") << "ftp://srv/doc.pdf"
                                      << "DOCUMENTS"
                                      << ""
                                      << "Adresse de document invalide.";
    }

    void refusedBeforeAnyRequest()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, error);
        CountingManager manager;
        documents::openServerDocument(&manager, url, kind, name, "QUORVIN_MEDIAS", m_onError);
        QCOMPARE(manager.requests, 0);
        // Comparing the whole list also proves that the refusal is reported once, not twice.
        QCOMPARE(m_errors, QStringList { error });
        QVERIFY(m_opened.isEmpty());
    }

    void savedDocumentsAreOpenedWhenComplete()
    {
        QTemporaryDir top;
        // The folder is not created here, so saveAndOpen has to make it. The temporary directory
        // removes everything when it goes out of scope.
        const QString folder = top.path() + "/quorvin_medias";
        QVERIFY(documents::saveAndOpen(folder, "DSPS_2024_T1_6eA.xlsx", "premier", m_onError));
        QVERIFY(documents::saveAndOpen(folder, "DSPS_2024_T1_6eA.xlsx", "second", m_onError));
        // The constructor with a count gives the same path twice: the second save replaces the
        // first file instead of taking a new name.
        QCOMPARE(m_opened, QStringList(2, folder + "/DSPS_2024_T1_6eA.xlsx"));
        QCOMPARE(m_openedBytes, QByteArrayList({ "premier", "second" }));
        // A single file may remain, so a temporary file left behind by saving would fail the test.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "DSPS_2024_T1_6eA.xlsx" });
        QVERIFY(m_errors.isEmpty());
    }

    void documentsThatCannotBeSavedOpenNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("reported");
        // Empty bytes are the one case that fails without a message; the other rows expect exactly
        // one.
        QTest::newRow("empty bytes") << "a.xlsx" << QByteArray() << false << false;
        QTest::newRow("program") << "a.exe" << QByteArray("MZ") << false << true;
        QTest::newRow("empty name") << "" << QByteArray("x") << false << true;
        QTest::newRow("unwritable folder") << "a.xlsx" << QByteArray("x") << true << true;
    }

    void documentsThatCannotBeSavedOpenNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, blocked);
        QFETCH(bool, reported);
        QTemporaryDir top;
        QString folder = top.path() + "/quorvin_medias";
        if (blocked) {
            // A plain file stands where a directory is needed, so the folder below it cannot be
            // created. Unlike removed permissions, this also stops a user with full rights.
            QFile blocker(top.path() + "/Downloads");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = blocker.fileName() + "/quorvin_medias";
        }
        QVERIFY(!documents::saveAndOpen(folder, name, bytes, m_onError));
        QCOMPARE(m_errors.size(), reported ? 1 : 0);
        QVERIFY(m_opened.isEmpty());
        // A folder that does not exist lists no files either, so the check holds whether or not
        // the folder was made before the refusal.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }
};

// Runs under a QCoreApplication, without a display, which is enough because the handler above
// takes the place of the desktop.
QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"

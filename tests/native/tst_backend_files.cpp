/*
 * Drives the file operations of Backend and Field against real folders and checks the results on
 * disk. Standard paths are switched to test mode once, and the media and data folders are emptied
 * before each test, so file counts start at zero. A handler standing in for the desktop records in
 * m_opened the files that would have been opened. Tests therefore look at three things: what a
 * call returns or signals, which files exist with which bytes, and what was handed to the desktop.
 */
#include "backend.h"
#include "documents.h"
#include "field.h"
#include "localfiles.h"
#include "opener.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include "warnings.h"

namespace {

// Small enough to cut by hand: the first 9 bytes are the whole header line with its line end,
// while the first 7 stop in the middle of the version number.
const QByteArray pdf = QByteArrayLiteral("%PDF-1.5\ncontenu\n%%EOF\n");

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders first and replaces earlier content. A short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Backend's and Field's file slots, called as the screens call them.
class TestBackendFiles : public QObject {
    Q_OBJECT

    QString m_media;
    QStringList m_opened;
    // Returning true tells the caller that a program took the file. The override lasts as long as
    // the test object, and a test may lay its own over it.
    opener::HandlerOverride m_desktop { [this](const QUrl &url) {
        m_opened << url.toLocalFile();
        return true;
    } };

    QStringList mediaFiles() const { return QDir(m_media).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        // Must come before mediaFolder() is asked for, since the path is kept for the whole run.
        // If the check on the home folder fails, Qt Test runs none of the tests, and init() never
        // gets to delete anything.
        QStandardPaths::setTestModeEnabled(true);
        m_media = localfiles::mediaFolder();
        QVERIFY(m_media.startsWith(QDir::homePath()));
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        QDir(m_media).removeRecursively();
        QDir(localfiles::appDataFolder()).removeRecursively();
        m_opened.clear();
    }

    // Calls by name through the meta-object system with one to four arguments, so each shorter
    // form must exist as an invokable method and not just as a C++ default.
    void pdfFromServerAnswersEveryArgumentCount()
    {
        Backend backend;
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(
            &backend, "pdfFromServer", Q_RETURN_ARG(QVariant, result), Q_ARG(QByteArray, pdf)));
        QCOMPARE(result.toList(), QVariantList({ true, QString() }));
        QVERIFY(QMetaObject::invokeMethod(&backend, "pdfFromServer", Q_RETURN_ARG(QVariant, result),
            Q_ARG(QByteArray, pdf), Q_ARG(QString, "partage_x|Doc")));
        QCOMPARE(result.toList().value(1).toString().startsWith(m_media + "/Doc"), true);
        QVERIFY(QMetaObject::invokeMethod(&backend, "pdfFromServer", Q_RETURN_ARG(QVariant, result),
            Q_ARG(QByteArray, pdf), Q_ARG(QString, "m|A"), Q_ARG(bool, false)));
        // With false as the third argument the document is not finished, so its stream stays open.
        QCOMPARE(result.toList(), QVariantList({ true, QString() }));
        QCOMPARE(backend.openStreamCount(), 1);
        QVERIFY(QMetaObject::invokeMethod(&backend, "pdfFromServer", Q_RETURN_ARG(QVariant, result),
            Q_ARG(QByteArray, pdf), Q_ARG(QString, "m|A"), Q_ARG(bool, true), Q_ARG(QString, "reply-7")));
        QCOMPARE(backend.openStreamCount(), 1); // another reply's stream: the first stays open
        // Four calls left four files, the unfinished one included, but only two went to the
        // desktop.
        QCOMPARE(mediaFiles().size(), 4);
        QCOMPARE(m_opened.size(), 2);
    }

    // Saved is saved: a desktop with no program for the document says which file it is and
    // where it lies, as an information (the fourth value titles it), whole or streamed, and for
    // a file opened again.
    void aDocumentNoProgramOpensIsSavedAndSaid()
    {
        // Takes the place of m_desktop for this test only and refuses every file.
        const opener::HandlerOverride noProgram([](const QUrl &) { return false; });
        // Builds the full expected sentence, with the folder in the platform's own separators,
        // since the results are compared whole.
        const auto said = [this](const QString &name) {
            return QStringLiteral("Le document « %1 » a été enregistré dans %2 mais aucun programme n'a pu l'ouvrir.")
                .arg(name, QDir::toNativeSeparators(m_media));
        };
        Backend backend;
        const QVariantList whole = backend.pdfFromServer(pdf, QString(), true).toList();
        QCOMPARE(mediaFiles().size(), 1);
        const QString first = mediaFiles().first();
        QCOMPARE(whole, QVariantList({ true, QString(), said(first), "Info" }));
        // Two parts of one document: 7 bytes with the stream left open, then the rest with true to
        // finish it. Both calls must give the same name for the bytes to land in one file.
        backend.pdfFromServer(pdf.left(7), "m|Recu", false);
        const QVariantList streamed = backend.pdfFromServer(pdf.mid(7), "m|Recu", true).toList();
        QStringList others = mediaFiles();
        others.removeOne(first);
        QCOMPARE(others.size(), 1);
        QVERIFY2(others.first().startsWith("Recu"), qPrintable(others.first()));
        QCOMPARE(streamed, QVariantList({ true, QString(), said(others.first()), "Info" }));
        for (const QString &name : mediaFiles())
            QCOMPARE(readFile(m_media + '/' + name), pdf);

        // Created after the saves above, so they count only what the two requests below emit. The
        // local path gives one information; the web address adds neither an information nor an
        // error.
        QSignalSpy infos(&backend, &Backend::message);
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.onTelechargerRequest(m_media + '/' + others.first());
        QCOMPARE(infos.size(), 1);
        QCOMPARE(infos.first().first().toString(), said(others.first()));
        backend.onTelechargerRequest(QStringLiteral("https://ecole.example.ci/telechargement"));
        QCOMPARE(infos.size(), 1);
        QCOMPARE(errors.size(), 0);
    }

    void destroyingBackendKeepsWhatWasWritten()
    {
        {
            // The inner block destroys the Backend before the folder is read, so the test sees
            // what is left once the open stream has been closed by destruction.
            Backend backend;
            backend.pdfFromServer(pdf.left(9), "m|Inacheve", false);
            QCOMPARE(backend.openStreamCount(), 1);
        }
        QCOMPARE(mediaFiles().size(), 1);
        QCOMPARE(readFile(m_media + '/' + mediaFiles().first()), pdf.left(9));
        QVERIFY(m_opened.isEmpty());
    }

    void anAbortedStreamLeavesNothing()
    {
        Backend backend;
        backend.pdfFromServer(pdf.left(9), "m|Coupe", false, "r1");
        // A stream is found by its name and reply identifier together. Aborting removes the
        // partial file as well, and a second abort answers false because nothing is left to abort.
        QVERIFY(backend.abortPdfStream("m|Coupe", "r1"));
        QCOMPARE(backend.openStreamCount(), 0);
        QVERIFY(mediaFiles().isEmpty());
        QVERIFY(!backend.abortPdfStream("m|Coupe", "r1"));
    }

    void aRefusedBodyComesBackAsText()
    {
        Backend backend;
        // The body does not start like a PDF, so it is not saved: the first value is false and the
        // third carries the text for the caller to show.
        const QVariantList r = backend.pdfFromServer("{\"erreur\":\"Accès refusé\"}", "m|A", true).toList();
        QCOMPARE(r, QVariantList({ false, QString(), QString::fromUtf8("{\"erreur\":\"Accès refusé\"}") }));
        QVERIFY(mediaFiles().isEmpty());
    }

    void savepdfReservesAFreshPath()
    {
        Backend backend;
        // Only a path is handed out; no file is created. Two calls in a row must still differ,
        // even though the first path is not yet taken on disk.
        const QString path = backend.savepdf();
        QCOMPARE(QFileInfo(path).absolutePath(), m_media);
        QVERIFY(path.endsWith(".pdf"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(backend.savepdf() != path);
    }

    void ouvreDspsReplacesAndOpens()
    {
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        // Empty content is refused with false, without a file and without an error signal, as the
        // count of 0 at the end confirms.
        QVERIFY(!backend.ouvreDsps({}, "DSPS_2024.xlsx"));
        QVERIFY(!QFile::exists(m_media + "/DSPS_2024.xlsx"));
        QVERIFY(backend.ouvreDsps("un", "DSPS_2024.xlsx"));
        QVERIFY(backend.ouvreDsps("deux", "DSPS_2024.xlsx"));
        QCOMPARE(readFile(m_media + "/DSPS_2024.xlsx"), QByteArray("deux"));
        // The second save replaced the first under the same name, so the same path is opened
        // twice.
        QCOMPARE(m_opened, QStringList(2, m_media + "/DSPS_2024.xlsx"));
        QCOMPARE(errors.size(), 0);
    }

    void anUnwritableDownloadsFolderIsReported()
    {
        // A plain file where the folder should be makes creating the folder fail without relying
        // on permissions. It can be put there because init() has just removed the folder.
        QVERIFY(writeFile(m_media, "un fichier à la place du dossier"));
        // Runs even when a check ends the test early; otherwise the file would still block the
        // folder in later tests.
        const auto cleanup = qScopeGuard([this] { QFile::remove(m_media); });
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        QVERIFY(!backend.ouvreDsps("x", "DSPS.xlsx"));
        QCOMPARE(errors.size(), 1);
        const QVariantList r = backend.pdfFromServer(pdf, "m|A", true).toList();
        QCOMPARE(r.value(0).toBool(), false);
        QVERIFY(!r.value(2).toString().isEmpty());
        QCOMPARE(backend.pdfFromServer(pdf).toList().value(0).toBool(), false);
        QVERIFY(m_opened.isEmpty());
    }

    void bothTwinsFindTheSameCopy()
    {
        const QString url = "https://127.0.0.1:1/uploads/releve.pdf";
        const QString path = documents::cachePath("DOCUMENTS", "QUORVIN_MEDIAS", url, "");
        // With the copy already in place, both classes can open it without a download from the
        // address.
        QVERIFY(writeFile(path, pdf));
        Backend backend;
        const QTemporaryDir workDir; // setUrlServeur writes the address into the working folder
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workDir.path()));
        backend.setUrlServeur("127.0.0.1", 1);
        // Put back at once, because other tests build their expected paths from the working
        // folder.
        QVERIFY(QDir::setCurrent(before));
        backend.ouvreCeFichier_v2(url, "DOCUMENTS", "", "QUORVIN_MEDIAS");
        Field field;
        // The kind is in lower case here and in upper case above, yet both must lead to the same
        // path.
        field.ouvreCeFichier_v2(url, "documents", "", "QUORVIN_MEDIAS");
        QCOMPARE(m_opened, QStringList(2, path));
    }

    void fieldNeverDownloads()
    {
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/QUORVIN_MEDIAS";
        // init() does not clear this folder, so it is removed here; otherwise finding it
        // afterwards would not show that Field created it.
        QDir(folder).removeRecursively();
        Field field;
        field.ouvreCeFichier_v2("https://127.0.0.1:1/uploads/jamais.pdf", "DOCUMENTS", "", "QUORVIN_MEDIAS");
        QVERIFY(m_opened.isEmpty());
        QVERIFY(QDir(folder).exists());
        field.ouvreCeFichier_v2("https://127.0.0.1:1/uploads/jamais.pdf", "MUSIQUE", "", "QUORVIN_MEDIAS");
        QVERIFY(m_opened.isEmpty());
    }

    void unknownKindsAreReported()
    {
        Backend backend;
        QSignalSpy errors(&backend, &Backend::errMessage);
        backend.ouvreCeFichier_v2("https://127.0.0.1:1/a.pdf", "MUSIQUE", "", "QUORVIN_MEDIAS");
        // Exactly one error, and no attempt to open anything.
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_opened.isEmpty());
    }

    void fieldCopiesIntoTheApplicationDataFolder()
    {
        Field field;
        const QString source = QDir::home().filePath("choisi.pdf");
        QVERIFY(writeFile(source, pdf));
        // init() removed the data folder and copyFile does not create it, so the copy fails with
        // an empty string until mkpath below.
        QCOMPARE(field.copyFile(QUrl::fromLocalFile(source).toString()), QString()); // folder not there
        QVERIFY(QDir().mkpath(localfiles::appDataFolder()));
        const QString copy = field.copyFile(QUrl::fromLocalFile(source).toString());
        QCOMPARE(copy, localfiles::appDataFolder() + "/choisi.pdf");
        QCOMPARE(readFile(copy), pdf);
        // A name that climbs out of the data folder is refused; the plain name removes the copy
        // only, and the source stays.
        QVERIFY(!field.rmvFromAppData("../choisi.pdf"));
        QVERIFY(field.rmvFromAppData("choisi.pdf"));
        QVERIFY(!QFile::exists(copy));
        QVERIFY(QFile::exists(source));
    }

    void backendCopiesIntoItsDataFolder()
    {
        Backend backend;
        const QString source = QDir::home().filePath("piece.txt");
        QVERIFY(writeFile(source, "x"));
        QVERIFY(QDir().mkpath(localfiles::appDataFolder()));
        QCOMPARE(backend.copyFile("file://" + source), localfiles::appDataFolder() + "/piece.txt");
        QVERIFY(backend.rmvFileFromDataFolder("piece.txt"));
    }

    void fieldUnpacksTheStatisticsPackage()
    {
        QByteArray package;
        QDataStream out(&package, QIODevice::WriteOnly);
        // The order is part of the format: the array of images first, then the bytes of the PDF.
        out << QJsonArray { "page1", "page2" } << pdf;
        Field field;
        const QJsonObject result = field.savePKGfile(package);
        QCOMPARE(result.value("images").toArray(), QJsonArray({ "page1", "page2" }));
        const QString url = result.value("url").toString();
        QCOMPARE(QFileInfo(url).absolutePath(), m_media);
        // The file gets a new name of five capitals or digits, such as "/A1B2C.pdf", and url holds
        // a plain path to it.
        QVERIFY(QRegularExpression("/[A-Z0-9]{5}\\.pdf$").match(url).hasMatch());
        QCOMPARE(readFile(url), pdf);
        QVERIFY(m_opened.isEmpty());
        // Seven bytes end inside the first value, so nothing can be unpacked: both keys are still
        // there, but empty.
        QCOMPARE(
            field.savePKGfile(package.left(7)), QJsonObject({ { "images", QJsonArray() }, { "url", "" } }));
        QCOMPARE(field.savepdf("pas un pdf"), QString());
    }

    void savedFilesUnderTheirLocks()
    {
        Backend backend;
        backend.saveToDisk("notes.txt", "texte");
        QCOMPARE(backend.openToDisk("notes.txt"), QStringLiteral("texte"));
        // The lock files must be gone once the save and the read are done.
        QVERIFY(!QFile::exists(QDir::current().filePath("keLDA.apps.lock")));
        QVERIFY(!QFile::exists(QDir::current().filePath("Quorvin.apps.lock")));

        backend.saveToDisk("liste.pdf", pdf, "telechargements", true);
        // One opening in all: the plain save of notes.txt above did not open its file, the save
        // with true did.
        QCOMPARE(m_opened.size(), 1);
        // Six characters are put between the name and the extension, so "liste.pdf" becomes
        // something like "liste_aB3dE9.pdf".
        QVERIFY(QRegularExpression("/liste_[A-Za-z0-9]{6}\\.pdf$").match(m_opened.first()).hasMatch());
        QCOMPARE(QFileInfo(m_opened.first()).absolutePath(), localfiles::downloadsFolder());

        QSignalSpy errors(&backend, &Backend::errMessage);
        // ".." names a folder, not a file, and must end in one error.
        backend.saveToDisk("..", "x");
        QCOMPARE(errors.size(), 1);
    }

    void historyIsWrittenOnThePool()
    {
        Backend backend;
        backend.saveToDisk2("journal.txt", QString::fromUtf8("élève"));
        // The write happens on another thread; without this wait the file might be read before it
        // is there.
        QThreadPool::globalInstance()->waitForDone();
        // Compared as bytes: the five letters take seven in UTF-8, so another encoding would show.
        QCOMPARE(readFile(localfiles::historyFolder() + "/journal.txt"), QString::fromUtf8("élève").toUtf8());
        QCOMPARE(localfiles::historyFolder(), QDir::currentPath() + "/historic");
    }

    void twinsShareTheirNames()
    {
        Backend backend;
        Field field;
        // Only agreement between the two classes is checked, not the name itself: for a web
        // address, a path with backslashes, an empty string and an address without a file name.
        for (const QString &name : { "https://srv/a/b.pdf", "C:\\x\\y.xlsx", "", "https://srv/" })
            QCOMPARE(field.fileName(name), backend.fileName(name));
    }
};

QTEST_MAIN(TestBackendFiles)
#include "tst_backend_files.moc"

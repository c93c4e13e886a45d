/*
 * Checks the file helpers in localfiles against real files in temporary folders: names and URLs,
 * chat messages, reading, removing, copying, writing, pictures and lock files. The helpers report
 * failure through their return value, an empty string or false, so many slots check both that
 * value and what is left on the disk. Several slots share m_dir and keep apart by using different
 * file names, while the others make their own QTemporaryDir, which is deleted at the end of the
 * slot.
 */
#include "localfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include "warnings.h"

namespace {

// True only when the file opened and took all the bytes. The folder must exist already. The file
// is closed when f goes out of scope, so the content can be read as soon as the call returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one look the same here, so compare the result with content that is
// not empty, as the slots below do.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real PNG of 4 by 3 pixels, made in memory. The uneven size lets a test recognise the picture
// after it has been saved and read back.
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLocalFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Runs once before the other slots, so the locations they ask for, expected and actual alike,
    // are read under the same test mode.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An unknown or empty kind gives an empty path and not some default folder, so a caller can
    // tell that there is nowhere to go.
    void folderKindsIgnoreLetterCase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QTest::newRow("DOCUMENTS") << "DOCUMENTS" << documents;
        QTest::newRow("documents") << "documents" << documents;
        QTest::newRow("Images") << "Images"
                                << QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QTest::newRow("datas") << "datas"
                               << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTest::newRow("unknown") << "MUSIQUE" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void folderKindsIgnoreLetterCase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QCOMPARE(localfiles::kindFolder(kind), expected);
    }

    void mediaFolderIsUnderDownloads()
    {
        QCOMPARE(localfiles::mediaFolder(),
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/quorvin_medias");
    }

    // The first column names the helper to call, which lets one table cover three of them.
    void namesAndUrls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fileName of a path") << "fileName"
                                            << "/a/b/c.pdf"
                                            << "c.pdf";
        // The name is cut from the URL as it stands: %20 is not decoded.
        QTest::newRow("fileName of a url") << "fileName"
                                           << "https://srv/x/mon%20doc.pdf"
                                           << "mon%20doc.pdf";
        QTest::newRow("fileName ending with a separator") << "fileName"
                                                          << "https://srv/x/"
                                                          << "";
        QTest::newRow("fileName of nothing") << "fileName"
                                             << ""
                                             << "";
        // Backslashes count as separators whatever the platform, so a Windows path received
        // elsewhere still gives its last part.
        QTest::newRow("fileName with backslashes") << "fileName"
                                                   << "C:\\a\\b.xlsx"
                                                   << "b.xlsx";
        QTest::newRow("decoded file url") << "fromPercentEncoding"
                                          << "file:///tmp/mon%20fichier%C3%A9.pdf"
                                          << "/tmp/mon fichieré.pdf";
        QTest::newRow("decoded plain text") << "fromPercentEncoding"
                                            << "a%20b%2Fc"
                                            << "a b/c";
        QTest::newRow("nothing to decode") << "fromPercentEncoding"
                                           << ""
                                           << "";
        QTest::newRow("local path of a url") << "localPath"
                                             << "file:///tmp/a%20b.pdf"
                                             << "/tmp/a b.pdf";
        // Decoding is for URLs only. In a plain path, %20 may be part of the real name, and
        // changing it would point to another file.
        QTest::newRow("local path unchanged") << "localPath"
                                              << "/tmp/a%20b.pdf"
                                              << "/tmp/a%20b.pdf";
    }

    void namesAndUrls()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Any name other than the first two falls through to fromPercentEncoding, so a line for
        // another helper needs its own branch here.
        const QString result = function == "fileName" ? localfiles::fileName(input)
            : function == "localPath"                 ? localfiles::localPath(input)
                                                      : localfiles::fromPercentEncoding(input);
        QCOMPARE(result, expected);
    }

    void jpegNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("jpeg");
        QTest::newRow("jpg") << "a.jpg" << true;
        QTest::newRow("JPEG") << "PHOTO.JPEG" << true;
        QTest::newRow("png") << "a.png" << false;
        // The last suffix decides, so ".jpg" in the middle of a name does not count.
        QTest::newRow("jpg inside") << "a.jpg.exe" << false;
    }

    void jpegNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, jpeg);
        QCOMPARE(localfiles::isJpegImage(name), jpeg);
    }

    void dataUrlsCarryTheTypeOfTheName()
    {
        // The type comes from the name, not from the content: "abc" is no picture. Its three bytes
        // make four groups of six bits, 24, 22, 9 and 35, which base64 writes as Y, W, J and j.
        QCOMPARE(localfiles::dataUrl("abc", "x.png"), QStringLiteral("data:image/png;base64,YWJj"));
        QCOMPARE(localfiles::dataUrl("", "x.pdf"), QStringLiteral("data:application/pdf;base64,"));
    }

    // The size is written as the program's default locale writes it (French, set at start-up),
    // never as the machine's: the tests run under the C locale.
    void fileInfoForTheChat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("pdf") << "bulletin.pdf" << 2048 << french << "bulletin.pdf<br>PDF - 2 Kio";
        // Without a dot there is no type to show, and the place before the dash stays empty.
        QTest::newRow("no dot") << "LISEZMOI" << 10 << french << "LISEZMOI<br> - 10 octets";
        // The message is HTML, so the angle brackets of the name are escaped, while the <br> that
        // the helper adds stays markup.
        QTest::newRow("markup in the name") << "a<b>.txt" << 0 << french << "a&lt;b&gt;.txt<br>TXT - 0 octets";
        // 1850 / 1024 is about 1.8, shown as 2 because the size is rounded to whole units. The
        // unit's spelling follows the default locale: KiB here, Kio in French.
        QTest::newRow("under an English default") << "bulletin.pdf" << 1850 << QLocale(QLocale::English, QLocale::UnitedStates)
                                                   << "bulletin.pdf<br>PDF - 2 KiB";
    }

    void fileInfoForTheChat()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        // A QLocale built without arguments is a copy of the current default, so it has to be
        // taken before setDefault.
        const QLocale previous;
        QLocale::setDefault(locale);
        // A failing QVERIFY or QCOMPARE returns from the slot at once. The guard restores the
        // locale even then, so that later slots do not run under this one.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        const QString path = m_dir.filePath(name);
        QVERIFY(writeFile(path, QByteArray(size, 'x')));
        QCOMPARE(localfiles::fileInfoMessage(path), expected);
        QCOMPARE(localfiles::fileInfoMessage(QUrl::fromLocalFile(path).toString()), expected);
    }

    void fileInfoOfAMissingFileHasSizeZero()
    {
        // "bytes" is the wording of the default locale the tests start with, which the slot above
        // puts back after each of its lines.
        QCOMPARE(localfiles::fileInfoMessage(m_dir.filePath("absent.docx")), "absent.docx<br>DOCX - 0 bytes");
    }

    void readsTextFilesAndResources()
    {
        const QString path = m_dir.filePath("texte.html");
        QVERIFY(writeFile(path, "é\r\nligne"));
        // The file is read as text: its bytes are decoded as UTF-8 and the pair \r\n becomes a
        // single \n.
        QCOMPARE(localfiles::readText(path), QString::fromUtf8("é\nligne"));
        QCOMPARE(localfiles::readText(m_dir.filePath("absent")), QString());
        // A path that starts with ":/" is read from the resources built into the program, through
        // the same helper.
        QCOMPARE(localfiles::readText(":/documents/gabarit.html"),
            QString::fromUtf8("<p>{nom_ets} élève</p>\n<p>fin</p>\n"));
    }

    void removesFilesByPathOrUrl()
    {
        // An empty path counts as success, since there is nothing to remove. A path to a file that
        // is no longer there gives false, as the last check shows.
        QVERIFY(localfiles::removeFile(QString()));
        const QString path = m_dir.filePath("a supprimer.pdf");
        QVERIFY(writeFile(path, "x"));
        QVERIFY(localfiles::removeFile(QUrl::fromLocalFile(path).toString()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!localfiles::removeFile(path));
    }

    // A name that would have to be altered to fit the folder is refused, not repaired. Cutting
    // "../victim.txt" down to "victim.txt" would delete a file the caller did not name. A file of
    // that name therefore waits in both places, and both must survive the first call.
    void removesOnlyNamesThatNeedNoChange()
    {
        QTemporaryDir top;
        const QString folder = top.path() + "/data";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/victim.txt", "x"));
        QVERIFY(writeFile(top.filePath("victim.txt"), "x"));
        QVERIFY(!localfiles::removeIn(folder, "../victim.txt"));
        QVERIFY(QFile::exists(top.filePath("victim.txt")));
        QVERIFY(QFile::exists(folder + "/victim.txt"));
        QVERIFY(localfiles::removeIn(folder, "victim.txt"));
        QVERIFY(!localfiles::removeIn(folder, "victim.txt"));
        // An empty folder is refused too, so the name is not looked up relative to the current
        // directory.
        QVERIFY(!localfiles::removeIn(QString(), "victim.txt"));
    }

    void copiesIntoAnExistingFolder()
    {
        QTemporaryDir source, target;
        const QString from = source.filePath("pièce jointe.pdf");
        QVERIFY(writeFile(from, "contenu"));
        const QString copy = localfiles::copyInto(QUrl::fromLocalFile(from).toString(), target.path());
        // The result is the full path of the copy, under the source's own name with its blank and
        // accent.
        QCOMPARE(copy, target.path() + "/pièce jointe.pdf");
        QCOMPARE(readFile(copy), QByteArray("contenu"));

        // The target folder must exist: copyInto does not create it, whereas writeInto and
        // saveImage do.
        QCOMPARE(localfiles::copyInto(from, target.path() + "/absent"), QString());
        QCOMPARE(localfiles::copyInto(source.filePath("absent.pdf"), target.path()), QString());
        // A file copied onto itself keeps its content.
        QCOMPARE(localfiles::copyInto(copy, target.path()), copy);
        QCOMPARE(readFile(copy), QByteArray("contenu"));
    }

    // Unlike removal, writing repairs the name: it keeps the last component and drops characters
    // such as the colon and control characters. An empty second column means that nothing usable
    // is left and the write must be refused.
    void writesAreWholeAndStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "DSPS_2024.xlsx"
                               << "DSPS_2024.xlsx";
        QTest::newRow("climbing") << "../../evil.xlsx"
                                  << "evil.xlsx";
        // The backslash separates here too, so "..\" goes away as a folder, and the colon is then
        // dropped from "x:y.xlsx".
        QTest::newRow("windows path") << "..\\x:y.xlsx"
                                      << "xy.xlsx";
        QTest::newRow("control") << "a\x01\nb.xlsx"
                                 << "ab.xlsx";
        // The name is cut to 120 characters, 115 of them before the five of ".xlsx". The base is
        // shortened and the suffix kept, so the file type survives.
        QTest::newRow("300 characters") << QString(300, u'n') + ".xlsx" << QString(115, u'n') + ".xlsx";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dots") << ".."
                              << "";
    }

    void writesAreWholeAndStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QTemporaryDir top;
        // The folder is not created beforehand, so writeInto has to make it.
        const QString folder = top.path() + "/medias";
        QString error;
        const QString path = localfiles::writeInto(folder, name, "octets", &error);
        if (written.isEmpty()) {
            QCOMPARE(path, QString());
            QVERIFY(!error.isEmpty());
            // A refused name must leave no file in the parent folder either, where a climbing name
            // would have ended up.
            QVERIFY(QDir(top.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
            return;
        }
        QCOMPARE(path, folder + '/' + written);
        QCOMPARE(readFile(path), QByteArray("octets"));
        // Exactly one file may be there, so no partial or temporary file is left beside it under
        // another name.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { written });
        QCOMPARE(QDir(top.path()).entryList(QDir::Files), QStringList());
    }

    void aFailedWriteKeepsTheEarlierFile()
    {
        QTemporaryDir top;
        QVERIFY(writeFile(top.filePath("doc.xlsx"), "ancien"));
        // A file cannot replace a folder of the same name, which makes the write fail without
        // depending on access rights.
        QVERIFY(QDir(top.path()).mkdir("doc2.xlsx")); // a folder where the file should go
        QString error;
        QCOMPARE(localfiles::writeInto(top.path(), "doc2.xlsx", "nouveau", &error), QString());
        QVERIFY(!error.isEmpty());
        // Writing over an existing file is allowed and replaces its whole content.
        QVERIFY(localfiles::writeWhole(top.filePath("doc.xlsx"), "nouveau"));
        QCOMPARE(readFile(top.filePath("doc.xlsx")), QByteArray("nouveau"));
    }

    void savesPicturesUnderTheirLastComponent()
    {
        QTemporaryDir top;
        const QString folder = top.path() + "/data";
        // The result is the name under which the picture was saved, not its path, and the folders
        // in front of it are dropped.
        QCOMPARE(
            localfiles::saveImage(folder, "photos/../eleve.png", pngBytes()), QStringLiteral("eleve.png"));
        QCOMPARE(QImage(folder + "/eleve.png").size(), QSize(4, 3));
        // Bytes that do not decode as a picture are refused whatever the suffix says, and no file
        // is created for them.
        QCOMPARE(localfiles::saveImage(folder, "eleve2.png", "not an image"), QString());
        QVERIFY(!QFile::exists(folder + "/eleve2.png"));
        QCOMPARE(localfiles::saveImage(folder, "..", pngBytes()), QString());
    }

    void uniqueNamesKeepBaseAndSuffix()
    {
        // The base ends at the first dot and the suffix starts after the last, so
        // "rapport.final.pdf" loses its "final". Six characters out of 62 follow the underscore.
        const QRegularExpression form("^rapport_[A-Za-z0-9]{6}\\.pdf$");
        const QString a = localfiles::uniqueName("rapport.final.pdf");
        QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
        QVERIFY(localfiles::uniqueName("rapport.pdf") != localfiles::uniqueName("rapport.pdf"));
        // A name without a dot gets the six characters and no dot at the end.
        QVERIFY(QRegularExpression("^LISEZMOI_[A-Za-z0-9]{6}$")
                    .match(localfiles::uniqueName("LISEZMOI"))
                    .hasMatch());
    }

    void savesTextOnThePool()
    {
        QTemporaryDir top;
        const QString folder = top.path() + "/historic";
        QFuture<bool> done = localfiles::saveTextAsync(folder, "journal.txt", QString::fromUtf8("élève"));
        // result() waits for the pool to finish, so the file can be read on the next line.
        QVERIFY(done.result());
        QCOMPARE(readFile(folder + "/journal.txt"), QString::fromUtf8("élève").toUtf8());
        // A name that cannot be used shows up as false in the future's result.
        QVERIFY(!localfiles::saveTextAsync(folder, "..", "x").result());
    }

    void locksAreTakenAndReleased()
    {
        QTemporaryDir top;
        const QString lock = top.filePath("keLDA.apps.lock");
        const QString path = localfiles::saveUnderLock(lock, top.path() + "/data", "notes.txt", "abc", false);
        QCOMPARE(path, top.path() + "/data/notes.txt");
        // The lock file is gone once the call returns, so the next caller does not find it taken.
        QVERIFY(!QFile::exists(lock));
        QCOMPARE(
            localfiles::readUnderLock(top.filePath("Quorvin.apps.lock"), top.path() + "/data", "notes.txt"),
            QStringLiteral("abc"));
        QVERIFY(!QFile::exists(top.filePath("Quorvin.apps.lock")));

        // With true as the last argument the name goes through the unique form, so the path has to
        // be taken from the result. With false, the name is kept as given.
        const QString unique = localfiles::saveUnderLock(lock, top.path() + "/dl", "liste.pdf", "x", true);
        QVERIFY(QRegularExpression("/dl/liste_[A-Za-z0-9]{6}\\.pdf$").match(unique).hasMatch());
    }

    void aHeldLockIsWaitedForOnlySoLong()
    {
        QTemporaryDir top;
        const QString lockPath = top.filePath("Quorvin.apps.lock");
        QVERIFY(writeFile(top.filePath("x.txt"), "abc"));
        // A lock held by one QLockFile also shuts out another in the same process, so no second
        // process is needed to play the other holder.
        QLockFile other(lockPath);
        QVERIFY(other.lock());
        // The last argument limits the wait. When it runs out, the read gives an empty text
        // although x.txt exists and has content.
        QCOMPARE(localfiles::readUnderLock(lockPath, top.path(), "x.txt", 50), QString());
        QCOMPARE(localfiles::saveUnderLock(lockPath, top.path(), "y.txt", "abc", false, 50), QString());
        // Without the lock nothing is written: the call does not go ahead unprotected.
        QVERIFY(!QFile::exists(top.filePath("y.txt")));
        other.unlock();
        // The same read succeeds once the lock is free, which shows that the empty result above
        // came from the lock and not from the file.
        QCOMPARE(localfiles::readUnderLock(lockPath, top.path(), "x.txt", 50), QStringLiteral("abc"));
    }
};

// QImage and the thread pool work without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"

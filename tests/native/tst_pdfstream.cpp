/*
 * Checks how PDF bodies, whole or in pieces, become files that are opened or handed back. feed()
 * takes a piece, a key of module and file name, a last-piece flag and optionally a reply id: the
 * first piece names the file, later ones are appended, and the last ends the stream. init() gives
 * every test row an empty folder and a counter yielding ABC1, ABC2 and so on, which makes file
 * names predictable. A desktop handler records the paths it is asked to open. parseKey(),
 * reservePath() and saveWhole() are static and need no stream.
 */
#include "opener.h"
#include "pdfstream.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <sys/resource.h>
#include "warnings.h"

namespace {

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These 35 bytes start with the PDF header, and the tests cut them at various offsets, some of
// them inside that header.
const QByteArray pdf = QByteArrayLiteral("%PDF-1.7\n1 0 obj\n<<>>\nendobj\n%%EOF\n");

} // namespace

class TestPdfStream : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // The folder callback given to PdfStreams reads this at each call, so a test can redirect the
    // streams after init() by assigning a new path.
    QString m_folder;
    QStringList m_opened;
    // Returning true reports the file as opened. The lambda writes to m_opened, which is declared
    // earlier and therefore outlives this member.
    opener::HandlerOverride m_desktop { [this](const QUrl &url) {
        m_opened << url.toLocalFile();
        return true;
    } };
    int m_counter = 0;
    std::unique_ptr<PdfStreams> m_streams;

    // Sorted by name, so expected lists must be in that order and not in order of creation. A
    // folder that does not exist gives an empty list.
    QStringList files() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        m_folder = m_home.path() + "/Downloads/quorvin_medias";
        // Test rows share one temporary home; files left by an earlier row would upset the exact
        // comparisons of files().
        QDir(m_folder).removeRecursively();
        m_opened.clear();
        m_counter = 0;
        // Each name asked for advances the counter, so the number in a file name tells in which
        // order the streams obtained their names.
        m_streams = std::make_unique<PdfStreams>(
            [this] { return m_folder; }, [this] { return QStringLiteral("ABC%1").arg(++m_counter); });
    }

    // Ends the streams here, before the next init() removes the folder and resets the counter that
    // their callbacks use.
    void cleanup() { m_streams.reset(); }

    void keysSplitIntoModuleAndFileName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("both parts") << "rs_paiement|RPAIE"
                                    << "rs_paiement"
                                    << "RPAIE";
        QTest::newRow("empty file name") << "bulletins|"
                                         << "bulletins"
                                         << "";
        QTest::newRow("no bar") << "bulletins"
                                << "bulletins"
                                << "";
        QTest::newRow("empty key") << ""
                                   << ""
                                   << "";
        QTest::newRow("only a bar") << "|x"
                                    << ""
                                    << "x";
        // The key is cut at its bars and only the first two parts count, so "c" is dropped and
        // does not become part of the file name.
        QTest::newRow("third part ignored") << "a|b|c"
                                            << "a"
                                            << "b";
        QTest::newRow("case kept") << "Partage|Doc"
                                   << "Partage"
                                   << "Doc";
    }

    void keysSplitIntoModuleAndFileName()
    {
        QFETCH(QString, key);
        QFETCH(QString, module);
        QFETCH(QString, fileName);
        const PdfStreams::Key parsed = PdfStreams::parseKey(key);
        QCOMPARE(parsed.module, module);
        QCOMPARE(parsed.fileName, fileName);
    }

    void fileNamesFollowTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "rs_paiement|RPAIE"
                               << "RPAIEABC1.pdf";
        // Blanks turn into underscores and Û into a plain U, whereas the next row shows É, è and ô
        // passing unchanged.
        QTest::newRow("blanks and U circumflex") << "m|Liste 6e Û"
                                                 << "Liste_6e_UABC1.pdf";
        QTest::newRow("other accents kept") << "m|Élève ô"
                                            << "Élève_ôABC1.pdf";
        QTest::newRow("empty part") << "m|"
                                    << "ABC1.pdf";
        QTest::newRow("no bar") << "m"
                                << "ABC1.pdf";
        // Dots and slashes are removed, not resolved: "../../x" shrinks to "x", and the file stays
        // directly inside the folder.
        QTest::newRow("climbing up") << "m|../../x"
                                     << "xABC1.pdf";
        QTest::newRow("separators and drive") << "m|C:\\a/b"
                                              << "CabABC1.pdf";
        QTest::newRow("only dots") << "m|.."
                                   << "ABC1.pdf";
        QTest::newRow("control characters") << "m|a\nb\tc"
                                            << "abcABC1.pdf";
        // The name part is cut to 100 characters before the unique part and the extension are
        // added, so neither can be lost to the cut.
        QTest::newRow("300 characters")
            << QStringLiteral("m|") + QString(300, u'x') << QString(100, u'x') + QStringLiteral("ABC1.pdf");
    }

    void fileNamesFollowTheKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const PdfStreams::Result r = m_streams->feed(pdf, key, true);
        QVERIFY(r.ok);
        QCOMPARE(files(), QStringList { expected });
        // The handler must receive the very path that was written, once, and the file must already
        // be complete by then.
        QCOMPARE(m_opened, QStringList { m_folder + u'/' + expected });
        QCOMPARE(readAll(m_opened.value(0)), pdf);
    }

    void oneShotWithoutKeyIsWrittenAndOpened()
    {
        // With an empty key the body counts as whole even though the last-piece flag is false,
        // since there is no module to match later pieces with.
        const PdfStreams::Result r = m_streams->feed(pdf, QString(), false);
        QVERIFY(r.ok);
        QVERIFY(r.path.isEmpty());
        QCOMPARE(files(), QStringList { "ABC1.pdf" });
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(readAll(m_opened.first()), pdf);
        // A success without a path gives two elements; a refusal, tested further down, adds the
        // text to show as a third.
        QCOMPARE(r.toVariant(), QVariantList({ true, QString() }));
    }

    void piecesAreJoinedAndOpenedAtTheEnd()
    {
        // Later pieces may carry any file-name part: the first one names the file.
        QVERIFY(m_streams->feed(pdf.left(2), "rs_paiement|RPAIE", false).ok);
        // The first piece is only "%P", too short to be judged, yet accepted. The loop sends ten
        // pieces of three bytes, from offset 2 up to 32, and leaves the last three bytes for the
        // closing call.
        qsizetype done = 2;
        for (; done < pdf.size() - 3; done += 3)
            QVERIFY(m_streams->feed(pdf.mid(done, 3), "rs_paiement|autre", false).ok);
        QCOMPARE(m_streams->openCount(), 1);
        QVERIFY(m_opened.isEmpty());
        // The closing key has an empty file-name part, which must not rename the file: the stream
        // is found by its module.
        const PdfStreams::Result r = m_streams->feed(pdf.mid(done), "rs_paiement|", true);
        QVERIFY(r.ok);
        QCOMPARE(m_streams->openCount(), 0);
        QCOMPARE(files(), QStringList { "RPAIEABC1.pdf" });
        QCOMPARE(readAll(m_folder + "/RPAIEABC1.pdf"), pdf);
        QCOMPARE(m_opened.size(), 1);
    }

    void sharedDocumentsComeBackUnopened_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("shared");
        // The match is case-sensitive and may sit anywhere in the module name, so "Partagepgm" in
        // the next row is opened like any other document.
        QTest::newRow("partage inside") << "partagepgm_emploi" << true;
        QTest::newRow("capital first letter") << "Partagepgm" << false;
        QTest::newRow("no partage") << "rs_paiement" << false;
    }

    void sharedDocumentsComeBackUnopened()
    {
        QFETCH(QString, module);
        QFETCH(bool, shared);
        QVERIFY(m_streams->feed(pdf.left(10), module + "|EDT", false).ok);
        const PdfStreams::Result r = m_streams->feed(pdf.mid(10), module + "|EDT", true);
        QVERIFY(r.ok);
        // Exactly one of two things happens to a finished document: a shared one comes back as a
        // path, any other is opened and its path left empty.
        QCOMPARE(r.path.isEmpty(), !shared);
        QCOMPARE(m_opened.isEmpty(), shared);
        const QString saved = m_folder + "/EDTABC1.pdf";
        if (shared)
            QCOMPARE(r.path, saved);
        QCOMPARE(readAll(saved), pdf);
    }

    void emptyFirstPieceStartsTheStreamAndItsFile()
    {
        QVERIFY(m_streams->feed(QByteArray(), "m|Doc", false).ok);
        QCOMPARE(m_streams->openCount(), 1);
        // The file exists before any byte has come, so its name is settled by the first call even
        // when that call brings no data.
        QCOMPARE(files(), QStringList { "DocABC1.pdf" });
        QVERIFY(m_streams->feed(pdf, "m|Doc", true).ok);
        QCOMPARE(readAll(m_folder + "/DocABC1.pdf"), pdf);
    }

    void theSameModuleWithoutIdentityMakesOneFile()
    {
        const QByteArray other = QByteArrayLiteral("%PDF-2.0 other");
        // Without a reply id the module alone identifies the stream. The "m|B" piece therefore
        // goes on with the file of "m|A", and its own PDF header is appended as plain data.
        QVERIFY(m_streams->feed(pdf, "m|A", false).ok);
        QVERIFY(m_streams->feed(other, "m|B", false).ok);
        QVERIFY(m_streams->feed({}, "m|B", true).ok);
        QCOMPARE(files(), QStringList { "AABC1.pdf" });
        QCOMPARE(readAll(m_folder + "/AABC1.pdf"), pdf + other);
    }

    void eachReplyHasItsOwnStream()
    {
        const QByteArray other = QByteArrayLiteral("%PDF-2.0 other document");
        QVERIFY(m_streams->feed(pdf.left(7), "m|A", false, "reply-1").ok);
        // The key is the same as above; only the reply id keeps the interleaved pieces apart.
        // Numbers follow the order of starting, so reply-1 owns ABC1 although it finishes last.
        QVERIFY(m_streams->feed(other.left(3), "m|A", false, "reply-2").ok);
        QVERIFY(m_streams->feed(other.mid(3), "m|A", false, "reply-2").ok);
        QCOMPARE(m_streams->openCount(), 2);
        QVERIFY(m_streams->feed(other.left(0), "m|A", true, "reply-2").ok);
        QVERIFY(m_streams->feed(pdf.mid(7), "m|A", true, "reply-1").ok);
        QCOMPARE(readAll(m_folder + "/AABC1.pdf"), pdf);
        QCOMPARE(readAll(m_folder + "/AABC2.pdf"), other);
        QCOMPARE(m_opened.size(), 2);
    }

    void differentModulesMakeDifferentFiles()
    {
        QVERIFY(m_streams->feed(pdf, "a|A", false).ok);
        QVERIFY(m_streams->feed(pdf, "b|B", false).ok);
        // Closed in the reverse order of opening, to show that ending one module's stream leaves
        // the other's untouched.
        QVERIFY(m_streams->feed({}, "b|B", true).ok);
        QVERIFY(m_streams->feed({}, "a|A", true).ok);
        QCOMPARE(files(), QStringList({ "AABC1.pdf", "BABC2.pdf" }));
    }

    void bodiesThatAreNotPdfAreRefusedAndGivenBack_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        // The e after the accented letter is written \x65 because a plain e is a hexadecimal digit
        // and would be read as part of the escape before it.
        QTest::newRow("error envelope in pieces") << QByteArrayList { "{\"err", "eur\":\"Session expir",
            "\xC3\xA9\x65\"}" } << "m|A" << QString::fromUtf8("{\"erreur\":\"Session expirée\"}");
        QTest::newRow("shorter than the magic") << QByteArrayList { "%PD" } << "m|A"
                                                << "%PD";
        // "%P" alone could still begin a PDF; the second piece settles it. The text shown must
        // include the bytes held back while undecided.
        QTest::newRow("magic split then wrong") << QByteArrayList { "%P", "DX-1", "..." } << "m|A"
                                                << "%PDX-1...";
        // An empty body has nothing to give back, so a fixed message takes its place.
        QTest::newRow("empty body") << QByteArrayList { "" } << "m|A"
                                    << QStringLiteral("Le serveur n'a pas envoyé de document.");
        QTest::newRow("one shot") << QByteArrayList { "<html>Erreur 500</html>" } << ""
                                  << "<html>Erreur 500</html>";
    }

    void bodiesThatAreNotPdfAreRefusedAndGivenBack()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        PdfStreams::Result r;
        // Only the last index sets the last-piece flag, and r keeps just the final result, the one
        // that carries the whole text.
        for (qsizetype i = 0; i < pieces.size(); ++i)
            r = m_streams->feed(pieces.at(i), key, i + 1 == pieces.size());
        QVERIFY(!r.ok);
        QCOMPARE(r.shown, shown);
        QCOMPARE(r.toVariant(), QVariantList({ false, QString(), shown }));
        QVERIFY(files().isEmpty());
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_streams->openCount(), 0);
    }

    void aRefusedBodyIsHeldWithinALimit()
    {
        QVERIFY(!m_streams->feed("not a pdf", "m|A", false).ok);
        // 9 bytes and then 100 pieces of 1024 make 102409 bytes, of which 16384 characters are
        // kept. Pieces past the limit are still taken, and each one reports the refusal.
        for (int i = 0; i < 100; ++i)
            QVERIFY(!m_streams->feed(QByteArray(1024, 'x'), "m|A", false).ok);
        const PdfStreams::Result r = m_streams->feed({}, "m|A", true);
        QVERIFY(!r.ok);
        QCOMPARE(r.shown.size(), 16 * 1024);
    }

    void abortDropsTheStreamAndItsPartialFile()
    {
        QVERIFY(m_streams->feed(pdf.left(12), "m|A", false, "r1").ok);
        QVERIFY(m_streams->feed(pdf.left(12), "m|B", false, "r2").ok);
        // An id that was never fed matches nothing, even though its module has open streams, and
        // the call returns false.
        QVERIFY(!m_streams->abort("m|A", "r3"));
        QVERIFY(m_streams->abort("m|A", "r1"));
        QVERIFY(!m_streams->abort("m|A", "r1"));
        QCOMPARE(m_streams->openCount(), 1);
        QCOMPARE(files(), QStringList { "BABC2.pdf" });
        // The next reply of the module starts afresh under a new name.
        QVERIFY(m_streams->feed(pdf, "m|A", true, "r1").ok);
        QCOMPARE(files(), QStringList({ "AABC3.pdf", "BABC2.pdf" }));
        QVERIFY(m_opened.size() == 1);
    }

    void anUnwritableFolderIsAFailureToTheEnd()
    {
        QFile blocker(m_home.path() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The parent of this folder is a regular file, so creating the folder fails whatever
        // rights the user running the test has.
        m_folder = blocker.fileName() + "/quorvin_medias";

        QVERIFY(!m_streams->feed(pdf.left(4), "m|A", false).ok);
        // The stream stays on record after the first failure, so later pieces keep failing instead
        // of starting a new file with the middle of a document.
        QVERIFY(!m_streams->feed(pdf.mid(4), "m|A", false).ok);
        const PdfStreams::Result r = m_streams->feed({}, "m|A", true);
        QVERIFY(!r.ok);
        QVERIFY(r.shown.startsWith("Le document n'a pas pu être enregistré"));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_streams->openCount(), 0);

        const PdfStreams::Result once = m_streams->feed(pdf, QString(), true);
        QVERIFY(!once.ok);
        QVERIFY(!once.shown.isEmpty());
        QVERIFY(m_opened.isEmpty());
    }

    void aWriteThatFailsIsReportedAndLeavesNoFile()
    {
        // A file-size limit makes the disk refuse the second megabyte.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Only the soft limit is lowered. The hard one stays, so the guard can raise the soft
        // limit again without special rights.
        small.rlim_cur = 1 << 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Runs on every way out, including the early return of a failed check; otherwise the limit
        // would hold for the rest of the process.
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });

        // Each piece is 35 + 524288 = 524323 bytes. One fits under the limit of 1048576; two make
        // 1048646 and pass it by 70.
        const QByteArray big = pdf + QByteArray(1 << 19, 'x');
        QVERIFY(m_streams->feed(big, "m|A", false).ok);
        m_streams->feed(big, "m|A", false);
        const PdfStreams::Result r = m_streams->feed(big, "m|A", true);
        QVERIFY(!r.ok);
        QVERIFY(r.shown.startsWith("Le document n'a pas pu être enregistré"));
        QVERIFY(files().isEmpty());
        QVERIFY(m_opened.isEmpty());

        // The same limit met in a single call: the body of 2097187 bytes is about twice what is
        // allowed, and nothing may remain of it.
        QVERIFY(!m_streams->feed(pdf + QByteArray(2 << 20, 'x'), QString(), true).ok);
        QVERIFY(files().isEmpty());
    }

    void destroyingKeepsWhatWasWritten()
    {
        QVERIFY(m_streams->feed(pdf.left(20), "m|A", false).ok);
        QVERIFY(m_streams->feed(pdf.left(3), "n|B", false).ok);
        // Unlike abort(), destruction keeps the partial files and opens none of them. The second
        // stream has received just "%PD", and only the existence of its file is checked.
        m_streams.reset();
        QCOMPARE(readAll(m_folder + "/AABC1.pdf"), pdf.left(20));
        QVERIFY(QFile::exists(m_folder + "/BABC2.pdf"));
        QVERIFY(m_opened.isEmpty());
    }

    void aFileTheDesktopWouldRunIsNotOpened()
    {
        QVERIFY(m_streams->feed(pdf, "m|A", false).ok);
        // The document is already written, and becomes executable before the closing call. That
        // call still succeeds, because the file is saved, but it returns a text to show and opens
        // nothing.
        QVERIFY(QFile::setPermissions(
            m_folder + "/AABC1.pdf", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const PdfStreams::Result r = m_streams->feed({}, "m|A", true);
        QVERIFY(r.ok);
        QVERIFY(r.shown.startsWith("Ce type de fichier ne peut pas être ouvert"));
        QVERIFY(m_opened.isEmpty());
    }

    void reservedPathsAreFreshAndEmpty()
    {
        const QString path = PdfStreams::reservePath(m_folder);
        QVERIFY(path.startsWith(m_folder + '/'));
        QVERIFY(path.endsWith(".pdf"));
        // Ten characters leave six for the unique part in front of ".pdf".
        QCOMPARE(QFileInfo(path).fileName().size(), 10);
        // init() removed the folder, so reservePath() itself has created it; the file is left for
        // the caller to create.
        QVERIFY(QDir(m_folder).exists());
        QVERIFY(!QFile::exists(path));
    }

    void wholePdfsNeverReplaceAnother()
    {
        QStringList names { "AAAAA", "AAAAA", "BBBBB" };
        // Each call uses up one name. The second save draws the taken "AAAAA" and then "BBBBB"; a
        // third draw within it would find the list empty.
        const auto next = [&] { return names.takeFirst(); };
        QCOMPARE(PdfStreams::saveWhole(m_folder, pdf, next), m_folder + "/AAAAA.pdf");
        QCOMPARE(PdfStreams::saveWhole(m_folder, pdf + "2", next), m_folder + "/BBBBB.pdf");
        QCOMPARE(readAll(m_folder + "/AAAAA.pdf"), pdf);
        // A body that is no PDF, or is empty, gives an empty path and leaves no file under the
        // offered name.
        QCOMPARE(PdfStreams::saveWhole(m_folder, "not a pdf", [] { return QStringLiteral("C"); }), QString());
        QCOMPARE(
            PdfStreams::saveWhole(m_folder, QByteArray(), [] { return QStringLiteral("C"); }), QString());
        QVERIFY(!QFile::exists(m_folder + "/C.pdf"));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestPdfStream)
#include "tst_pdfstream.moc"

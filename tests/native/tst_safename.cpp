/*
 * Exercises the safename functions, which turn text from elsewhere into something usable as a
 * single entry of a folder. Most tests are table driven: a _data slot fills the rows, and the slot
 * it is named after runs once per row against an exact expected value. component repairs a name,
 * isSafe only judges one, lastComponent only cuts at separators, and pathInside joins a repaired
 * name to a folder. The last two tests work in real temporary folders, because where a link leads
 * can be checked only on disk.
 */
#include "safename.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "warnings.h"

class TestSafeName : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // An empty expected string means that nothing usable was left, which a caller has to treat as
    // having no name. The climbing row combines two effects: without its slashes
    // "../../etc/passwd" is "....etcpasswd", and without its leading dots that is "etcpasswd".
    void reducesToOneComponent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain name") << "rapport.pdf"
                                    << "rapport.pdf";
        QTest::newRow("accents and blanks kept") << "élève Û 6e A.pdf"
                                                 << "élève Û 6e A.pdf";
        QTest::newRow("climbing up") << "../../etc/passwd"
                                     << "etcpasswd";
        QTest::newRow("windows climbing up") << "..\\..\\Windows\\win.ini"
                                             << "Windowswin.ini";
        QTest::newRow("drive letter") << "C:\\Users\\x.pdf"
                                      << "CUsersx.pdf";
        QTest::newRow("inner separator") << "CM1/CM2.pdf"
                                         << "CM1CM2.pdf";
        QTest::newRow("reserved characters") << "a*b?c\"d<e>f|g"
                                             << "abcdefg";
        QTest::newRow("control characters") << "bul\tletin\n\r\x01.pdf"
                                            << "bulletin.pdf";
        // U+202E makes the text after it display from right to left, so this name would be shown
        // ending in "exe.pdf" although it really ends in ".exe".
        QTest::newRow("bidi override") << QString::fromUtf8("facture\u202Efdp.exe") << "facturefdp.exe";
        QTest::newRow("leading dots and blanks") << "  ..hidden"
                                                 << "hidden";
        QTest::newRow("trailing dots and blanks") << "name. . "
                                                  << "name";
        // Windows reserves device names whatever their case and even with an extension, so an
        // underscore is put in front. "console.txt" below merely begins like one and stays as it
        // is.
        QTest::newRow("device name") << "con"
                                     << "_con";
        QTest::newRow("device name with extension") << "NUL.txt"
                                                    << "_NUL.txt";
        QTest::newRow("numbered device") << "com1.pdf"
                                         << "_com1.pdf";
        QTest::newRow("not a device") << "console.txt"
                                      << "console.txt";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("separators only") << "/\\/"
                                         << "";
        // Half a surrogate pair stands for no character and has no valid UTF-8 form.
        QTest::newRow("lone surrogate dropped") << QString(QChar(0xD800)) + "a"
                                                << "a";
    }

    void reducesToOneComponent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString name = safename::component(text);
        QCOMPARE(name, expected);
        // A repaired name must pass isSafe in its turn, which keeps the two functions in
        // agreement. Empty is let through here because isSafe refuses it.
        QVERIFY(name.isEmpty() || safename::isSafe(name));
    }

    void keepsASaneLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The stem gives way before the extension: 116 letters and the 4 characters of ".pdf" make
        // the 120 bytes allowed.
        QTest::newRow("300 letters keep the extension")
            << QString(300, u'x') + ".pdf" << QString(116, u'x') + ".pdf";
        QTest::newRow("300 letters without extension") << QString(300, u'x') << QString(120, u'x');
        QTest::newRow("two-byte letters counted in bytes") << QString(300, u'é') << QString(60, u'é');
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two UTF-16 units
        // 119 bytes and the 4 of this character would make 123. Keeping one of its two UTF-16
        // units would leave a lone surrogate, so the whole character goes.
        QTest::newRow("no split pair") << QString(119, u'a') + smile << QString(119, u'a');
        // Beside ".pdf" there is room for 116 characters of the stem, here 115 letters and one
        // blank. That blank is dropped as well, which leaves 119.
        QTest::newRow("cut leaves no trailing blank")
            << QString(115, u'a') + "     b.pdf" << QString(115, u'a') + ".pdf";
    }

    void keepsASaneLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString name = safename::component(text);
        QCOMPARE(name, expected);
        // Measured in UTF-8 bytes, since size() on the QString would count 60 for the accented row
        // that fills all 120.
        QVERIFY(name.toUtf8().size() <= 120);
    }

    void lastComponent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Percent escapes stay encoded: the function cuts and does not decode.
        QTest::newRow("url") << "https://srv/docs/mon%20doc.pdf"
                             << "mon%20doc.pdf";
        QTest::newRow("windows path") << "C:\\a\\b.pdf"
                                      << "b.pdf";
        QTest::newRow("trailing separator") << "https://srv/docs/"
                                            << "";
        QTest::newRow("no separator") << "b.pdf"
                                      << "b.pdf";
    }

    void lastComponent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(safename::lastComponent(text), expected);
    }

    void isSafeOnlyForNamesThatNeedNoChange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a.pdf" << true;
        QTest::newRow("climbing") << "../a.pdf" << false;
        QTest::newRow("folder") << "sub/a.pdf" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot dot") << ".." << false;
    }

    void isSafeOnlyForNamesThatNeedNoChange()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(safename::isSafe(name), safe);
    }

    void pathStaysInsideItsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(safename::pathInside(dir.path(), "../../x.pdf"), dir.path() + "/x.pdf");
        QCOMPARE(safename::pathInside(dir.path(), "a/b"), dir.path() + "/ab");
        QCOMPARE(safename::pathInside(dir.path(), ".."), QString());
        QCOMPARE(safename::pathInside(QString(), "a.pdf"), QString());
        // "sub" does not exist, so the expected path can only come from resolving ".." in the text
        // of the folder's path.
        QCOMPARE(safename::pathInside(dir.path() + "/sub/../", "a.pdf"), dir.path() + "/a.pdf");
    }

    void linksLeadingElsewhereAreRefused()
    {
        QTemporaryDir dir, elsewhere;
        QVERIFY(dir.isValid() && elsewhere.isValid());
        QFile target(elsewhere.filePath("secret.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        QVERIFY(QFile::link(target.fileName(), dir.filePath("doc.pdf")));
        QCOMPARE(safename::pathInside(dir.path(), "doc.pdf"), QString());

        // The missing target would lie inside the folder, yet a link that resolves to nothing is
        // refused too.
        QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("dangling.pdf")));
        QCOMPARE(safename::pathInside(dir.path(), "dangling.pdf"), QString());

        QFile inside(dir.filePath("real.pdf"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        // A link that stays inside is accepted, and the path returned is that of the link, not of
        // its target.
        QVERIFY(QFile::link(inside.fileName(), dir.filePath("alias.pdf")));
        QCOMPARE(safename::pathInside(dir.path(), "alias.pdf"), dir.path() + "/alias.pdf");
    }
};

QTEST_GUILESS_MAIN(TestSafeName)
#include "tst_safename.moc"

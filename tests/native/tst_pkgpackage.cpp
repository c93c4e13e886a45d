/*
 * Checks the reading of a two-part byte package, a JSON array of images followed by a PDF, and the
 * saving of that PDF to a folder. Packages are built with QDataStream, then cut or given false
 * lengths by hand to cover damaged input. Most tests go through the unpack() helper, which
 * supplies the folder and numbered file names, and look at both the returned object and the files
 * on disk. A part that is absent or of the wrong kind costs only itself, while a truncated package
 * loses everything.
 */
#include "pkgpackage.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include "warnings.h"

namespace {

const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\nstatistiques\n%%EOF\n");
const QJsonArray pages { QStringLiteral("data:image/png;base64,AAAA"),
    QStringLiteral("data:image/png;base64,BBBB") };

// What the server sends: Qt's own serialisation of the two values.
QByteArray package(const QJsonArray &images, const QByteArray &bytes)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << images << bytes;
    return out;
}

// QDataStream writes big-endian by default, so this gives the four-byte length that precedes each
// block: be32(2) is 00 00 00 02.
QByteArray be32(quint32 v)
{
    QByteArray out;
    QDataStream(&out, QIODevice::WriteOnly) << v;
    return out;
}

} // namespace

class TestPkgPackage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    // init() does not reset this, so numbers run on from test to test. The test expecting
    // STAT1.pdf relies on being the first to ask for a name; a test that saves a PDF must not be
    // put before it.
    int m_counter = 0;

    QJsonObject unpack(const QByteArray &bytes)
    {
        return pkgpackage::unpack(
            bytes, m_folder, [this] { return QStringLiteral("STAT%1").arg(++m_counter); });
    }
    QStringList files() const { return QDir(m_folder).entryList(QDir::Files); }

private slots:
    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        m_folder = m_dir.path() + "/Downloads/quorvin_medias";
        QDir(m_folder).removeRecursively();
    }

    void readsWhatQtWrites()
    {
        const pkgpackage::Package p = pkgpackage::read(package(pages, pdf));
        QVERIFY(p.valid);
        QCOMPARE(p.images, pages);
        QCOMPARE(p.pdf, pdf);
    }

    void unpacksImagesAndSavesThePdf()
    {
        const QJsonObject result = unpack(package(pages, pdf));
        QCOMPARE(result.keys(), QStringList({ "images", "url" }));
        QCOMPARE(result.value("images").toArray(), pages);
        const QString url = result.value("url").toString();
        QCOMPARE(url, m_folder + "/STAT1.pdf");
        QFile saved(url);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), pdf);
    }

    void partsThatAreMissingOrWrong_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QJsonArray>("images");
        QTest::addColumn<bool>("saved");

        // The braces give a null QByteArray, which is written as the length 0xFFFFFFFF and no
        // data. Cutting those 4 bytes leaves the image block alone.
        const QByteArray imagesOnly = package(pages, {}).chopped(4);
        const QByteArray pdfBlock = package({}, pdf).mid(4 + 2); // after "[]"
        // QByteArray("") is empty but not null, so it is written with length 0, unlike the null
        // marker in the next row.
        QTest::newRow("empty pdf block") << package(pages, QByteArray("")) << pages << false;
        QTest::newRow("null pdf block") << imagesOnly + be32(0xFFFFFFFF) << pages << false;
        QTest::newRow("no pdf block at all") << imagesOnly << pages << false;
        QTest::newRow("first block an object") << be32(2) + "{}" + pdfBlock << QJsonArray() << true;
        QTest::newRow("first block not json") << be32(3) + "abc" + pdfBlock << QJsonArray() << true;
        QTest::newRow("first block null") << be32(0xFFFFFFFF) + pdfBlock << QJsonArray() << true;
        // An error text in place of the PDF must not reach the disk, yet the images that came with
        // it are kept.
        QTest::newRow("pdf that is not a pdf") << package(pages, "{\"erreur\":\"x\"}") << pages << false;
        QTest::newRow("trailing bytes ignored") << package(pages, pdf) + "junk" << pages << true;
    }

    void partsThatAreMissingOrWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QJsonArray, images);
        QFETCH(bool, saved);
        const QJsonObject result = unpack(bytes);
        QCOMPARE(result.value("images").toArray(), images);
        QCOMPARE(result.value("url").toString().isEmpty(), !saved);
        QCOMPARE(files().size(), saved ? 1 : 0);
    }

    void brokenPackagesGiveTheFailureResult_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = package(pages, pdf);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three bytes") << whole.left(3);
        QTest::newRow("cut in the images") << whole.left(20);
        // Leaves two of the four length bytes. Ending right after the images is accepted, as "no
        // pdf block at all" shows, but ending inside the length is a failure.
        QTest::newRow("cut in the pdf length") << whole.left(whole.size() - pdf.size() - 2);
        QTest::newRow("cut in the pdf") << whole.chopped(5);
        QTest::newRow("images claim 2 GB") << be32(0x7FFFFFFF) + whole.mid(4);
        // One below the null marker 0xFFFFFFFF, so it has to be taken as a real length, far beyond
        // the bytes present.
        QTest::newRow("images claim 4 GB") << be32(0xFFFFFFFE) + whole.mid(4);
        QTest::newRow("pdf claims more than is left")
            << package(pages, {}).chopped(4) + be32(quint32(pdf.size() + 1)) + pdf;
        QTest::newRow("pdf claims 4 GB") << package(pages, {}).chopped(4) + be32(0xFFFFFFFE) + pdf;
    }

    void brokenPackagesGiveTheFailureResult()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!pkgpackage::read(bytes).valid);
        const QJsonObject result = unpack(bytes);
        QCOMPARE(result, QJsonObject({ { "images", QJsonArray() }, { "url", QString() } }));
        QVERIFY(files().isEmpty());
    }

    // The page images are server texts like any other: what is not a picture as a data:
    // address is held to what a server text may hold; a picture is never cut.
    void imagesAreHeldAsServerTexts_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("longest");
        const QString picture = QStringLiteral("data:image/png;base64,") + QString(200000, QLatin1Char('A'));
        QTest::newRow("a picture of 200,000 characters") << picture << int(picture.size());
        // U+0301 is a combining accent, so the million marks join the character before them. A
        // limit counted in visible letters would let them all through.
        QTest::newRow("a letter under a million marks")
            << QStringLiteral("https://ecole.example.ci/") + QString(1000000, QChar(0x0301)) << 4096 + 5;
        QTest::newRow("a megabyte of words") << QStringLiteral("page ").repeated(200000) << 4096 + 5;
    }

    void imagesAreHeldAsServerTexts()
    {
        QFETCH(QString, image);
        QFETCH(int, longest);
        const QJsonArray images = unpack(package({ image }, pdf)).value("images").toArray();
        QCOMPARE(images.size(), 1);
        const QString held = images.at(0).toString();
        QVERIFY2(held.size() <= longest, qPrintable(QString::number(held.size())));
        // A shortened text must show that it was cut; one that kept its length must be unchanged.
        if (held.size() < image.size())
            QVERIFY(held.endsWith(QStringLiteral(" […]")));
        else
            QCOMPARE(held, image);
    }

    void anUnwritableFolderGivesNoPath()
    {
        QFile blocker(m_dir.path() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The parent is a plain file, so the folder cannot be created. The images must still come
        // back, with only the path empty; init() restores m_folder before another test.
        m_folder = blocker.fileName() + "/quorvin_medias";
        const QJsonObject result = unpack(package(pages, pdf));
        QCOMPARE(result.value("images").toArray(), pages);
        QCOMPARE(result.value("url").toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPkgPackage)
#include "tst_pkgpackage.moc"

/*
 * Checks how a picture is taken from the clipboard, scaled, cropped and saved as a PNG, first
 * through the photos functions and then through Backend and its signals. Each _data table feeds
 * the test of the same name. initTestCase() switches to test folders and writes the sample files,
 * and init() then deletes the pictures folder before each row, so file counts start from zero. The
 * Backend tests prepare the input, attach spies where they need them, start the work and then
 * wait, because a save may finish after the call that began it.
 */
#include "backend.h"
#include "opener.h"
#include "photos.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include "warnings.h"

namespace {

QImage filled(int width, int height, QColor color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

const QString noImage = QStringLiteral("Le presse-papiers ne contient pas d'image.");

} // namespace

class TestPhotos : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    // Set once by initTestCase() and deleted with all its content by init(), so it must not point
    // at a folder that holds real pictures.
    QString m_pictures;

    // Clipboard content as a test describes it; file names are taken in the test's folder.
    std::unique_ptr<QMimeData> mime(
        const QString &text, const QString &html, const QStringList &files, const QImage &image)
    {
        // A null argument leaves its format out altogether, while an empty but non-null string
        // would still be offered as text or HTML.
        auto data = std::make_unique<QMimeData>();
        if (!files.isEmpty()) {
            QList<QUrl> urls;
            // An entry with a colon goes in as a complete URL; any other is a name inside m_files,
            // turned into a file URL.
            for (const QString &file : files)
                urls << (file.contains(u':') ? QUrl(file) : QUrl::fromLocalFile(m_files.filePath(file)));
            data->setUrls(urls);
        }
        // A percent sign marks text that needs the folder's URL, so "%1/eleve.png" becomes the
        // sample's file URL. Other text skips arg(), which warns when it finds no place marker.
        if (!text.isNull())
            data->setText(
                text.contains(u'%') ? text.arg(QUrl::fromLocalFile(m_files.path()).toString()) : text);
        if (!html.isNull())
            data->setHtml(html);
        if (!image.isNull())
            data->setImageData(image);
        return data;
    }

    QStringList picturesNow() const { return QDir(m_pictures).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        // Test mode changes the folders QStandardPaths hands out, so it has to be on before
        // picturesFolder() is asked.
        QStandardPaths::setTestModeEnabled(true);
        m_pictures = photos::picturesFolder();
        // A failure here ends the run before init() deletes anything. An empty path, which QDir
        // would take as the current folder, does not pass.
        QVERIFY(m_pictures.startsWith(QDir::homePath()));
        QVERIFY(m_files.isValid());
        QVERIFY(filled(200, 100).save(m_files.filePath(QStringLiteral("eleve.png"))));
        // Used in two ways: as a file that exists but holds no image, and as a plain file placed
        // where a folder is wanted.
        QFile notes(m_files.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("pas une image") > 0);
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        // This runs before each data row too. The folder itself goes, not just its files, so
        // photos::save() has to create it again.
        QDir(m_pictures).removeRecursively();
    }

    void takesAnImageFromTheClipboardOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("size"); // of the image taken, invalid when none
        QTest::addColumn<QString>("error");

        // A null QImage has size (0, 0), whereas QSize() is (-1, -1) and would not compare equal.
        const QSize none(0, 0); // the size of no image
        const QImage noPicture;
        QTest::newRow("nothing") << QString() << QString() << QStringList() << noPicture << none << noImage;
        QTest::newRow("an image") << QString() << QString() << QStringList() << filled(640, 480)
                                  << QSize(640, 480) << QString();
        QTest::newRow("plain text") << "Konan" << QString() << QStringList() << noPicture << none << noImage;
        QTest::newRow("a file URL as plain text alone")
            << "%1/eleve.png" << QString() << QStringList() << noPicture << none << noImage;
        QTest::newRow("a file URL offered as a URI list")
            << "%1/eleve.png" << QString() << QStringList { "eleve.png" } << noPicture << QSize(200, 100)
            << QString();
        QTest::newRow("a file offered as a URI list only")
            << QString() << QString() << QStringList { "eleve.png" } << noPicture << QSize(200, 100)
            << QString();
        // The image is there but is refused because HTML comes with it; the next row expects the
        // same when text does.
        QTest::newRow("HTML and an image but no text (a picture from a web page)")
            << QString() << "<img src=\"x.png\">" << QStringList() << filled(50, 50) << none << noImage;
        QTest::newRow("text with an image")
            << "Konan" << QString() << QStringList() << filled(50, 50) << none << noImage;
        QTest::newRow("several files")
            << QString() << QString() << QStringList { "eleve.png", "notes.txt" } << noPicture << none
            << "Le presse-papiers contient plusieurs fichiers : copiez une seule image.";
        QTest::newRow("a file that is no image")
            << QString() << QString() << QStringList { "notes.txt" } << noPicture << none
            << "L'image « notes.txt » n'a pas pu être lue.";
        QTest::newRow("a file that is gone")
            << QString() << QString() << QStringList { "parti.png" } << noPicture << none
            << "L'image « parti.png » n'a pas pu être lue.";
        // The colon makes mime() keep this as a URL. A remote address gives the no-image message,
        // not the one for an unreadable file.
        QTest::newRow("a web address")
            << QString() << QString() << QStringList { "https://127.0.0.1:9/a.png" } << noPicture << none
            << noImage;
    }

    void takesAnImageFromTheClipboardOrSaysWhyNot()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QStringList, files);
        QFETCH(QImage, image);
        QFETCH(QSize, size);
        QFETCH(QString, error);

        const auto data = mime(text, html, files, image);
        QString why;
        const QImage taken = photos::imageFrom(photos::copyOf(data.get()), &why);
        QCOMPARE(taken.size(), size);
        QCOMPARE(why, error);
    }

    void scalesToFitWithin350By420_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("saved");
        // The scale is the smaller of 350 / width and 420 / height. For 1000 by 500 that is 0.35
        // rather than 0.84, giving 350 by 175; for 100 by 200 it is 2.1 rather than 3.5, giving
        // 210 by 420.
        QTest::newRow("wide") << QSize(1000, 500) << QSize(350, 175);
        QTest::newRow("tall, enlarged") << QSize(100, 200) << QSize(210, 420);
        QTest::newRow("square") << QSize(700, 700) << QSize(350, 350);
        QTest::newRow("small, enlarged") << QSize(35, 42) << QSize(350, 420);
    }

    void scalesToFitWithin350By420()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, saved);
        QCOMPARE(photos::fitted(filled(original.width(), original.height())).size(), saved);
    }

    void cropsToTheZoneInsideTheImage_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QRect>("kept"); // in the frame's pixels; null when nothing is kept
        QTest::addColumn<QString>("error");

        QTest::newRow("a zone inside") << QRect(10, 20, 100, 200) << QRect(10, 20, 100, 200) << QString();
        // A zone at least as high as the frame, here 480 of 480, returns the whole frame; its x of
        // 50 and width of 10 no longer count.
        QTest::newRow("as tall as the frame keeps it whole")
            << QRect(50, 0, 10, 480) << QRect(0, 0, 640, 480) << QString();
        QTest::newRow("taller than the frame keeps it whole")
            << QRect(-5, -5, 10, 900) << QRect(0, 0, 640, 480) << QString();
        QTest::newRow("over the right and bottom edges")
            << QRect(600, 400, 100, 60) << QRect(600, 400, 40, 60) << QString();
        // The part with negative coordinates is dropped: -20 + 50 leaves 30 columns and -30 + 50
        // leaves 20 rows, both starting at 0.
        QTest::newRow("over the top left corner")
            << QRect(-20, -30, 50, 50) << QRect(0, 0, 30, 20) << QString();
        QTest::newRow("wholly outside")
            << QRect(700, 10, 50, 50) << QRect() << "La zone de recadrage est en dehors de l'image.";
        QTest::newRow("no width") << QRect(10, 10, 0, 50) << QRect()
                                  << "La zone de recadrage est en dehors de l'image.";
    }

    void cropsToTheZoneInsideTheImage()
    {
        QFETCH(QRect, zone);
        QFETCH(QRect, kept);
        QFETCH(QString, error);

        // Each pixel tells where it came from, so the crop is checked pixel for pixel.
        QImage frame(640, 480, QImage::Format_RGB32);
        // Red and green hold x and y modulo 256, and blue holds both quotients, that of x in steps
        // of 16. Pixel (600, 400) gets red 88, green 144 and blue 2 * 16 + 1 = 33. As y / 256
        // stays below 16, no two pixels share a colour.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));

        QString why;
        const QImage result = photos::cropped(frame, zone, &why);
        QCOMPARE(why, error);
        QCOMPARE(result.size(), kept.size());
        // copy() with a null rectangle returns the whole image, so rows that keep nothing must
        // skip this comparison.
        if (!kept.isNull())
            QCOMPARE(result, frame.copy(kept));
    }

    void nothingToCropWithoutAnImage()
    {
        QString why;
        QVERIFY(photos::cropped(QImage(), QRect(0, 0, 10, 10), &why).isNull());
        QCOMPARE(why, QStringLiteral("Aucune image à recadrer."));
    }

    void savesANewPngEachTime()
    {
        const photos::Outcome first = photos::save(filled(35, 42), m_pictures);
        // The same content saved twice must give two files, so a name cannot depend on the image
        // alone.
        const photos::Outcome second = photos::save(filled(35, 42), m_pictures);
        QCOMPARE(first.error, QString());
        QVERIFY(first.path != second.path);
        QCOMPARE(picturesNow().size(), 2);

        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]{6}\\.png$"));
        const QFileInfo file(first.path);
        QCOMPARE(file.absolutePath(), QDir(m_pictures).absolutePath());
        QVERIFY2(name.match(file.fileName()).hasMatch(), qPrintable(file.fileName()));
        QImageReader reader(first.path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(35, 42));
        // filled() sets no resolution, so the 100 comes from save(). PNG stores pixels per metre,
        // which lets the number come back unchanged.
        QCOMPARE(saved.dotsPerMeterX(), 100);
        QCOMPARE(saved.dotsPerMeterY(), 100);
    }

    void aFolderThatCannotBeWrittenGivesAnError()
    {
        // notes.txt is a plain file, so no folder can be created beneath it, whatever rights the
        // test runs with.
        const QString blocked = m_files.filePath(QStringLiteral("notes.txt/Images"));
        const photos::Outcome outcome = photos::save(filled(10, 10), blocked);
        QCOMPARE(outcome.path, QString());
        QCOMPARE(
            outcome.error, QStringLiteral("La photo n'a pas pu être enregistrée dans le dossier Images."));
    }

    void aPasteAnnouncesItsPhotoOnlyOnceSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("saved"); // invalid when nothing may be saved
        QTest::addColumn<QString>("error");

        QTest::newRow("an image") << QString() << filled(1000, 500) << QSize(350, 175) << QString();
        // QSize() is invalid and so selects the failure branch of the test; a size of (0, 0) would
        // count as valid.
        QTest::newRow("text") << "Konan" << QImage() << QSize() << noImage;
        QTest::newRow("empty") << QString() << QImage() << QSize() << noImage;
    }

    void aPasteAnnouncesItsPhotoOnlyOnceSaved()
    {
        QFETCH(QString, text);
        QFETCH(QImage, image);
        QFETCH(QSize, saved);
        QFETCH(QString, error);

        // The clipboard takes ownership of the data, hence release(); a unique_ptr still holding
        // it would delete it a second time.
        QGuiApplication::clipboard()->setMimeData(mime(text, QString(), {}, image).release());
        Backend backend;
        QSignalSpy photo(&backend, &Backend::capturePhotoTerminer);
        QSignalSpy failure(&backend, &Backend::errMessage);
        backend.loadPhoto();
        // Runs the event loop until a signal arrives. Adding the two counts lets success or
        // failure end the wait, so an unexpected failure shows up at once instead of after the
        // timeout.
        QTRY_COMPARE(photo.count() + failure.count(), 1);

        if (saved.isValid()) {
            QCOMPARE(failure.count(), 0);
            const QString path = photo.first().first().toString();
            // By the time its path is announced, the photo must already be in the folder, and
            // alone there.
            QCOMPARE(picturesNow(), QStringList { QFileInfo(path).fileName() });
            QCOMPARE(QImage(path).size(), saved);
        } else {
            QCOMPARE(failure.first().first().toString(), error);
            QVERIFY(picturesNow().isEmpty());
        }
    }

    void twoPastesGiveTwoPhotos()
    {
        QGuiApplication::clipboard()->setImage(filled(100, 200));
        Backend backend;
        QSignalSpy photo(&backend, &Backend::capturePhotoTerminer);
        backend.loadPhoto();
        // The second paste starts without waiting for the first, so the saves may overlap and must
        // still end in different files.
        backend.loadPhoto();
        QTRY_COMPARE(photo.count(), 2);
        QVERIFY(photo.at(0).first() != photo.at(1).first());
        QCOMPARE(picturesNow().size(), 2);
    }

    void aTaskThatOutlivesTheBackendStillSavesItsPhoto()
    {
        QGuiApplication::clipboard()->setImage(filled(100, 200));
        {
            Backend backend;
            backend.loadPhoto();
        }
        // The Backend is already destroyed here, perhaps with its save still running. Waiting
        // first means that anything the task posted is in the queue when events are processed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents(); // the announcement has no one left to reach
        QCOMPARE(picturesNow().size(), 1);
    }

    void aCropAnnouncesItsPhotoOnlyOnceSaved_data()
    {
        QTest::addColumn<QVariant>("frame");
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QString>("error");

        // A crop is saved at its own size: fitting it to 350 by 420 would have turned 300 by 400
        // into 315 by 420.
        QTest::newRow("a grabbed frame")
            << QVariant(filled(640, 480)) << QRect(100, 50, 300, 400) << QSize(300, 400) << QString();
        QTest::newRow("a pixmap") << QVariant(QPixmap::fromImage(filled(640, 480))) << QRect(0, 0, 64, 48)
                                  << QSize(64, 48) << QString();
        QTest::newRow("no image") << QVariant(QStringLiteral("frame")) << QRect(0, 0, 10, 10) << QSize()
                                  << "Aucune image à recadrer.";
        QTest::newRow("a zone outside the frame")
            << QVariant(filled(640, 480)) << QRect(-100, 0, 50, 50) << QSize()
            << "La zone de recadrage est en dehors de l'image.";
    }

    void aCropAnnouncesItsPhotoOnlyOnceSaved()
    {
        QFETCH(QVariant, frame);
        QFETCH(QRect, zone);
        QFETCH(QSize, saved);
        QFETCH(QString, error);

        Backend backend;
        QSignalSpy photo(&backend, &Backend::capturePhotoTerminer);
        QSignalSpy failure(&backend, &Backend::errMessage);
        backend.save_photo_edite(
            frame, zone.x(), zone.y(), zone.width(), zone.height(), QStringLiteral("ignoré"));
        QTRY_COMPARE(photo.count() + failure.count(), 1);

        if (saved.isValid()) {
            const QString path = photo.first().first().toString();
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_pictures).absolutePath());
            QCOMPARE(QImage(path).size(), saved);
        } else {
            QCOMPARE(failure.first().first().toString(), error);
            QVERIFY(picturesNow().isEmpty());
        }
    }

    void voiceNotesStayEmptyOnTheDesktop()
    {
        int opened = 0;
        // Counts the URLs handed to the opener while recorder is in scope, so that the final check
        // can show that playing a voice note opened nothing.
        opener::HandlerOverride recorder([&opened](const QUrl &) { return ++opened > 0; });
        Backend backend;
        backend.enrVocal();
        backend.stopVocal();
        QCOMPARE(backend.urlvocal(), QString());
        backend.ecouteVocal();
        backend.supprVocal();
        QCOMPARE(backend.urlvocal(), QString());
        QCOMPARE(opened, 0);
    }
};

// The clipboard and QPixmap need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(TestPhotos)
#include "tst_photos.moc"

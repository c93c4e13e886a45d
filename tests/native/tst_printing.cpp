/*
 * Prints through Backend and reads the pages back with pdftotext and pdfinfo, so that the checks
 * bear on the finished PDF. A printing test takes a fresh path, installs a PdfDialog that sends
 * the printer there, calls print(), print_2() or print_3(), then compares text, page size or left
 * edge. Other tests call the sheet filler, the print document and the system dialog directly. The
 * tests share one temporary folder and a file counter. initTestCase() has to run first, since it
 * switches Qt's standard data folders to test ones and checks for the two tools.
 */
#include "backend.h"
#include "localfiles.h"
#include "printing.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include "warnings.h"
#endif

// Stands in for the person at the print dialog: "accepts" by choosing a PDF file, or cancels.
class PdfDialog : public printing::PrintDialog {
public:
    explicit PdfDialog(QString path, bool accept = true)
        : m_path(std::move(path))
        , m_accept(accept)
    {
    }

    // Plays one run of the dialog in a fixed order: note what the backend set up, run the hook
    // while the dialog still counts as open, then either return or point the printer at the file.
    // The callback runs before this returns, so a test can read the PDF right after the backend
    // call.
    void exec(QPrinter &printer, const Accepted &accepted) override
    {
        ++shown;
        // Read before the format is changed below; afterwards it would be PdfFormat whatever the
        // backend had chosen.
        formatShown = printer.outputFormat();
        if (whileOpen)
            whileOpen();
        if (!m_accept)
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        accepted(&printer);
    }

    int shown = 0;
    QPrinter::OutputFormat formatShown = QPrinter::NativeFormat;
    std::function<void()> whileOpen;

private:
    QString m_path;
    bool m_accept;
};

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit. A program that can't start or exits with an error gives an
    // empty text, in which no expected text is found.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text read back from a page, compared as a reader sees it: a font may set "fi" or "ffi" as one
// ligature glyph, which pdftotext gives back as U+FB01 or U+FB03; compatibility normalisation
// turns those back into their letters (and composes accents), whichever font printed the page.
QString readable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

QString pdfText(const QString &path)
{
    // The last "-" sends the text to standard output, and the encoding matches the UTF-8 that
    // run() decodes.
    return readable(run(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") }));
}

// "Page size:" of pdfinfo, in points, rounded.
QSize pdfPageSize(const QString &path)
{
    static const QRegularExpression line(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto match = line.match(run(QStringLiteral("pdfinfo"), { path }));
    // An invalid size, -1 x -1, equals none of the expected page sizes, so an unreadable PDF fails
    // the comparison.
    if (!match.hasMatch())
        return {};
    return QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

// Left edge, in points, of the first occurrence of a word on the first page.
double wordLeft(const QString &path, const QString &word)
{
    const QString boxes = readable(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") }));
    // The word goes into the pattern as it stands, so callers pass plain letters without regular
    // expression characters.
    const QRegularExpression box(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>%1</word>").arg(word));
    const auto match = box.match(boxes);
    // -1 lies left of every margin, so a missing word fails the position checks.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

QJsonObject teacher()
{
    QFile file(QStringLiteral(QUORVIN_TEST_DATA_DIR "/printing/teacher.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Puts the table cells and lines of a page on one line with single blanks, which is why two cells
// are expected as "Niveau Montant".
QString simplified(const QString &text)
{
    return text.simplified();
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;

    // Counting up first gives print-1.pdf, print-2.pdf and so on. No two tests share a file, so a
    // check that nothing was printed can't meet an older PDF.
    QString newPdfPath() { return m_dir.filePath(QStringLiteral("print-%1.pdf").arg(++m_count)); }

    // A backend whose dialog prints into `path`; the dialog stays reachable for checks.
    PdfDialog *install(Backend &backend, const QString &path, bool accept = true)
    {
        auto dialog = std::make_unique<PdfDialog>(path, accept);
        // Taken before the move, which empties the unique pointer. The backend owns the dialog, so
        // the returned pointer is good only while the backend keeps it.
        PdfDialog *view = dialog.get();
        backend.setPrintDialog(std::move(dialog));
        return view;
    }

    static QByteArray pngBytes()
    {
        // Two pixels wide and high, to differ from the 1 x 1 blank that stands for a refused
        // picture.
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Places the pictures the rows name (once), and returns their paths by name.
    QHash<QString, QString> placePictures()
    {
        const QString media = localfiles::mediaFolder();
        const QString elsewhere = m_dir.filePath(QStringLiteral("ailleurs"));
        // The keys are the names used by the rows of the picture test. "{sortie}" keeps its ".."
        // because its row must hand over a path that starts in the media folder and leaves it.
        const QHash<QString, QString> files {
            { "{media}", media + "/photo.png" },
            { "{copie}", localfiles::kindFolder("DOCUMENTS") + "/QUORVIN_MEDIAS/1a2b3c4d/photo.png" },
            { "{donnees}", localfiles::appDataFolder() + "/photo.png" },
            { "{limite}", media + "/limite.png" },
            { "{trop}", media + "/trop.png" },
            { "{ailleurs}", elsewhere + "/photo.png" },
            { "{images}", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/photo.png" },
            { "{sortie}", media + "/../photo.png" },
            { "{zero}", media + "/zero.png" },
            { "{lien}", media + "/lien.png" },
            { "{dossier}", media + "/dossier.png" },
            { "{tube}", media + "/tube.png" },
        };
        // The test slot runs anew for each row; once the first picture exists the files are taken
        // as placed.
        if (QFileInfo::exists(files.value("{media}")))
            return files;
        const QByteArray png = pngBytes();
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // The files outside the allowed folders are real pictures too, so their rows are refused
        // for the place and not for a missing or broken file.
        for (const char *name : { "{media}", "{copie}", "{donnees}", "{ailleurs}", "{images}" })
            write(files.value(QLatin1String(name)), png);
        // Gives the relative row "photo.png" a file it would find from the working folder.
        write(QDir::current().filePath(QStringLiteral("photo.png")), png);
        write(QDir::cleanPath(files.value("{sortie}")), png);
        // Zero bytes after the picture bring the file to exactly maxPictureBytes: a 75-byte PNG
        // would get maxPictureBytes - 75 of them. The next file gets one more and is over the
        // limit.
        write(files.value("{limite}"), png + QByteArray(printing::maxPictureBytes - png.size(), '\0'));
        write(files.value("{trop}"), png + QByteArray(printing::maxPictureBytes + 1 - png.size(), '\0'));
        // Both links sit in the media folder and lead out of it, since a link has to be judged by
        // its target.
        QFile::link(QStringLiteral("/dev/zero"), files.value("{zero}"));
        QFile::link(files.value("{ailleurs}"), files.value("{lien}"));
        QDir().mkpath(files.value("{dossier}"));
#ifdef Q_OS_UNIX
        ::mkfifo(QFile::encodeName(files.value("{tube}")).constData(), 0600);
#endif
        return files;
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Without both tools no page can be read; a skip in initTestCase() skips every test of the
        // class.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is needed to read the printed pages back");
        QVERIFY(m_dir.isValid());
    }

    void printsTheTitledTableOrTheCallersPage_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("entete");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("notPrinted");

        QTest::newRow("title above a table whose first row is the header")
            << QStringLiteral("Barème des frais") << QStringLiteral("<th>Niveau</th><th>Montant</th>")
            << QStringLiteral("<tr><td>6ème</td><td>150 000</td></tr><tr><td>Tle</td><td>210 000</td></tr>")
            << QStringList { "Barème des frais", "Niveau Montant", "6ème 150 000", "Tle 210 000" }
            << QStringList {};
        // Here the header is a switch and not markup: this exact text makes the body a whole page,
        // and neither title nor header may show up in it.
        QTest::newRow("BILAN-IMMOBILIER prints the caller's page alone")
            << QStringLiteral("Titre ignoré") << QStringLiteral("BILAN-IMMOBILIER")
            << QStringLiteral("<html><body><p>Bilan du mobilier : 12 tables</p></body></html>")
            << QStringList { "Bilan du mobilier : 12 tables" }
            << QStringList { "Titre ignoré", "BILAN-IMMOBILIER" };
        // Small letters and the th tags make it differ from the switch, so it is printed as an
        // ordinary header row.
        QTest::newRow("header compared exactly")
            << QStringLiteral("Inventaire") << QStringLiteral("<th>bilan-immobilier</th>")
            << QStringLiteral("<tr><td>Chaises</td></tr>")
            << QStringList { "Inventaire", "bilan-immobilier", "Chaises" } << QStringList {};
    }

    void printsTheTitledTableOrTheCallersPage()
    {
        QFETCH(QString, titre);
        QFETCH(QString, entete);
        QFETCH(QString, body);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);

        Backend backend;
        const QString pdf = newPdfPath();
        PdfDialog *dialog = install(backend, pdf);
        backend.print(body, titre, entete);

        QCOMPARE(dialog->shown, 1);
        QCOMPARE(pdfPageSize(pdf), QSize(595, 842)); // A4 portrait
        const QString text = simplified(pdfText(pdf));
        for (const QString &expected : printed)
            QVERIFY2(
                text.contains(expected), qPrintable(expected + QStringLiteral(" missing from: ") + text));
        for (const QString &unexpected : notPrinted)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
        // 10 mm margins: nothing starts left of 28 points.
        QVERIFY(wordLeft(pdf, printed.first().section(u' ', 0, 0)) >= 28);
    }

    void cancellingPrintsNothing()
    {
        Backend backend;
        const QString pdf = newPdfPath();
        PdfDialog *dialog = install(backend, pdf, false);
        backend.print(
            QStringLiteral("<tr><td>x</td></tr>"), QStringLiteral("Titre"), QStringLiteral("<th>A</th>"));
        // A second print through a different slot: a count of 2 shows that a cancelled dialog does
        // not block the next one.
        backend.print_2(QVariant(), QString(), QStringLiteral("FICHE-ENSEIGNANT"));
        QCOMPARE(dialog->shown, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void aPrintAskedForWhileTheDialogIsOpenIsIgnored()
    {
        Backend backend;
        const QString pdf = newPdfPath();
        PdfDialog *dialog = install(backend, pdf);
        // Runs inside the first print's exec(), while its dialog counts as open. Were the second
        // request taken, the dialog would be shown again and the count would exceed 1.
        dialog->whileOpen = [&backend] {
            backend.print(QStringLiteral("<p>Second</p>"), QString(), QStringLiteral("BILAN-IMMOBILIER"));
        };
        backend.print(QStringLiteral("<p>Premier</p>"), QString(), QStringLiteral("BILAN-IMMOBILIER"));
        QCOMPARE(dialog->shown, 1);
        QCOMPARE(simplified(pdfText(pdf)), QStringLiteral("Premier"));

        // Once the dialog has closed, the next print goes through.
        dialog->whileOpen = nullptr;
        // The same dialog writes to the same path, so the new page replaces "Premier".
        backend.print(QStringLiteral("<p>Suivant</p>"), QString(), QStringLiteral("BILAN-IMMOBILIER"));
        QCOMPARE(dialog->shown, 2);
        QCOMPARE(simplified(pdfText(pdf)), QStringLiteral("Suivant"));
    }

    void printsTheTeacherSheet_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("entete");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("notPrinted");

        const QStringList labels { "FICHE ENSEIGNANT", "Date de naissance", "Classes et matières",
            "Documents" };
        // "{" catches a placeholder left unfilled; "docs/ENS-0042" checks that a document prints
        // as its file name, such as "diplome.pdf", without its path.
        QTest::newRow("a complete record")
            << teacher() << QStringLiteral("FICHE-ENSEIGNANT")
            << QStringList { "KOUASSI Aya Bérénice", "ENS-0042", "12/03/1985", "Bouaké", "CNI C0012345",
                   "+225 07 07 07 07", "Master de lettres", "CAP-PC", "AE-2019-118",
                   "Lycée moderne de Cocody", "Vacataire", "Collège Les Palmiers", "Groupe scolaire Akwaba",
                   "01/10/2019", "En activité", "diplome.pdf", "Classe Matière", "6ème A Français",
                   "Tle D Philosophie" }
            << QStringList { "{", "docs/ENS-0042", "https" };

        // Starts from the complete record and alters single fields, so the untouched ones still
        // print: "Aya Bérénice" follows the altered name.
        QJsonObject odd = teacher();
        odd.insert(QStringLiteral("nom"), QStringLiteral("<b>KONAN</b> & fils"));
        odd.insert(QStringLiteral("tel"), 2250707);
        odd.insert(QStringLiteral("statut"), QJsonArray { QStringLiteral("Permanent") });
        // The value looks like a placeholder and must print as it stands, not turn into the
        // record's own etat.
        odd.insert(QStringLiteral("lieu_naiss"), QStringLiteral("{etat}"));
        odd.remove(QStringLiteral("idEnseignant"));
        odd.insert(QStringLiteral("ecoles"), QStringLiteral("pas une liste"));
        odd.remove(QStringLiteral("rows"));
        QTest::newRow("markup, numbers, lists and missing keys print as given or not at all")
            << odd << QStringLiteral("FICHE-ENSEIGNANT")
            << QStringList { "<b>KONAN</b> & fils Aya Bérénice", "{etat}" }
            << QStringList { "2250707", "Permanent", "ENS-0042", "Les Palmiers", "6ème A" };

        // One blank at the end makes it another header: it is compared without trimming. The page
        // still comes out in A4, only without the sheet.
        QTest::newRow("another header prints an empty page")
            << teacher() << QStringLiteral("FICHE-ENSEIGNANT ") << QStringList {}
            << labels + QStringList { "KOUASSI" };
    }

    void printsTheTeacherSheet()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, entete);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);

        Backend backend;
        const QString pdf = newPdfPath();
        install(backend, pdf);
        backend.print_2(record.toVariantMap(), QStringLiteral("ignoré"), entete);

        QCOMPARE(pdfPageSize(pdf), QSize(595, 842));
        const QString text = simplified(pdfText(pdf));
        QVERIFY(!text.contains(QStringLiteral("ignoré")));
        for (const QString &expected : printed)
            QVERIFY2(
                text.contains(expected), qPrintable(expected + QStringLiteral(" missing from: ") + text));
        for (const QString &unexpected : notPrinted)
            QVERIFY2(
                !text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" printed in: ") + text));
    }

    void theTeacherSheetTakesTheScriptObjectOfAScreen()
    {
        QJSEngine engine;
        // The outer parentheses make the script engine read an object and not a block.
        const QJSValue record = engine.evaluate(QStringLiteral(
            "({nom: 'YAO', prenoms: 'Koffi', idEnseignant: 'ENS-7', ecoles: [{nom: 'EPP Riviera'}],"
            " rows: [{row: [{colonne: 'CM2'}, {colonne: 'Calcul'}]}]})"));
        QVERIFY(!record.isError());

        Backend backend;
        const QString pdf = newPdfPath();
        install(backend, pdf);
        // Called by name, with the script value itself inside the QVariant instead of the map the
        // other tests pass. invokeMethod() returns false if print_2 can't be called by name with
        // these types.
        QVERIFY(QMetaObject::invokeMethod(&backend, "print_2", Q_ARG(QVariant, QVariant::fromValue(record)),
            Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("FICHE-ENSEIGNANT"))));
        const QString text = simplified(pdfText(pdf));
        for (const char *expected : { "YAO Koffi", "ENS-7", "EPP Riviera", "CM2 Calcul" })
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    void fillsEveryPlaceholderOnceAndEscaped_data()
    {
        QTest::addColumn<QString>("sheetTemplate");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("page");

        using Object = QJsonObject;
        using Array = QJsonArray;
        QTest::newRow("name and first names joined by a blank")
            << "<p>{nom}</p>" << Object { { "nom", "N'GUESSAN" }, { "prenoms", "Ama" } }
            << "<p>N'GUESSAN Ama</p>";
        // The quotes in the photo are escaped, so the value can't end the src attribute and add
        // one of its own.
        QTest::newRow("markup and quotes escaped, in text and attribute")
            << "<img src=\"{photo}\"><p>{statut}</p>"
            << Object { { "photo", "data:image/png;base64,x\" onload=\"y" }, { "statut", "<i>A & B</i>" } }
            << "<img src=\"data:image/png;base64,x&quot; onload=&quot;y\"><p>&lt;i&gt;A &amp; B&lt;/i&gt;</p>";
        // The placeholder is "{dateNaiss} " with its blank. The first one is filled and loses the
        // blank; the second is followed by "|" and stays.
        QTest::newRow("the birth date placeholder takes its blank with it")
            << "<td>{dateNaiss} </td>|{dateNaiss}|" << Object { { "date_naiss", "01/02/1990" } }
            << "<td>01/02/1990</td>|{dateNaiss}|";
        // Filled values are not searched again: "{lieuNaiss}" gives the text "{etat}", and only
        // the template's own "{etat}" gives "Actif". Filling field after field could give
        // "Actif/Actif".
        QTest::newRow("a value holding a placeholder is not filled in turn")
            << "{lieuNaiss}/{etat}" << Object { { "lieu_naiss", "{etat}" }, { "etat", "Actif" } }
            << "{etat}/Actif";
        QTest::newRow("placeholders are case-sensitive")
            << "{Nom}{ETAT}" << Object { { "nom", "A" }, { "etat", "B" } } << "{Nom}{ETAT}";
        // The last pair of brackets holds one blank, since name and first names are joined by it
        // even when both are empty.
        QTest::newRow("missing keys, numbers and lists are empty texts")
            << "[{id}][{tel}][{piece}][{nom}]" << Object { { "tel", 707 }, { "piece", Array { "CNI" } } }
            << "[][][][ ]";
        QTest::newRow("establishments as a disc list")
            << "{enseigne}"
            << Object { { "ecoles", Array { Object { { "nom", "A&B" } }, Object { { "id", 3 } } } } }
            << "<ul type=\"disc\"><li type=\"disc\">A&amp;B</li><li type=\"disc\"></li></ul>";
        QTest::newRow("no establishments, no list")
            << "[{enseigne}][{documents}]" << Object { { "ecoles", Array {} }, { "documents", Object {} } }
            << "[][]";
        // Both "/" and "\" end a folder name, so "C:\x\cv.pdf" gives "cv.pdf"; the name that
        // remains is escaped.
        QTest::newRow("documents by the last part of their path")
            << "{documents}"
            << Object { { "documents",
                   Array { Object { { "filename", "https://h/quorvin/docs/7/<acte>.pdf" } },
                       Object { { "filename", "C:\\x\\cv.pdf" } } } } }
            << "<ul type=\"disc\"><li type=\"disc\">&lt;acte&gt;.pdf</li><li type=\"disc\">cv.pdf</li></ul>";
        // The first row has one cell of two and the second holds a text instead of a list; both
        // still give two cells, so the columns stay aligned.
        QTest::newRow("classes table, short rows give empty cells")
            << "{classeETmatieres}"
            << Object { { "rows",
                   Array { Object { { "row", Array { Object { { "colonne", "5ème" } } } } },
                       Object { { "row", "x" } } } } }
            << "<table width=\"100%\"><tr><th width=\"30%\">Classe</th><th width=\"70%\">Matière</th></tr>"
               "<tr><td align=\"center\">5ème</td><td align=\"center\"></td></tr>"
               "<tr><td align=\"center\"></td><td align=\"center\"></td></tr></table>";
        QTest::newRow("no rows, no table")
            << "[{classeETmatieres}]" << Object { { "rows", Array {} } } << "[]";
    }

    void fillsEveryPlaceholderOnceAndEscaped()
    {
        QFETCH(QString, sheetTemplate);
        QFETCH(QJsonObject, record);
        QFETCH(QString, page);
        QCOMPARE(printing::teacherSheet(sheetTemplate, record), page);
    }

    // The record names the photo: only a picture the markup carries itself may print, never a
    // file of the machine (a device would be read without end).
    void theTeacherPhotoIsAnEmbeddedPictureOrNothing_data()
    {
        QTest::addColumn<QString>("photo");
        // What is left in the src attribute: the photo as given, letter case included, or nothing.
        QTest::addColumn<QString>("source");
        const QString png = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        QTest::newRow("a data picture") << png << png;
        QTest::newRow("a data picture in capitals") << "DATA:IMAGE/PNG;base64,iVBORw0KGgo="
                                                    << "DATA:IMAGE/PNG;base64,iVBORw0KGgo=";
        QTest::newRow("a picture of the program") << "qrc:/QVECOLE/icones/photoUser.png"
                                                  << "qrc:/QVECOLE/icones/photoUser.png";
        QTest::newRow("a device") << "file:///dev/zero" << "";
        QTest::newRow("a device in capitals") << "FILE:///dev/zero" << "";
        QTest::newRow("a picture of the user") << "file:///home/eleve/Images/photo.png" << "";
        QTest::newRow("a local path") << "/home/eleve/Images/photo.png" << "";
        QTest::newRow("a relative path") << "../../.ssh/id_rsa" << "";
        QTest::newRow("a network share") << "file://serveur/partage/photo.png" << "";
        QTest::newRow("the school server") << "https://ecole.example.ci:9002/medias/photo.png" << "";
        QTest::newRow("data that is no picture") << "data:text/html,<b>x</b>" << "";
    }
    void theTeacherPhotoIsAnEmbeddedPictureOrNothing()
    {
        QFETCH(QString, photo);
        QFETCH(QString, source);
        QCOMPARE(printing::teacherSheet(QStringLiteral("<img src=\"{photo}\">"), QJsonObject { { "photo", photo } }),
            QStringLiteral("<img src=\"%1\">").arg(source.toHtmlEscaped()));
    }

    void aTeacherSheetNamingADevicePrints()
    {
        QJsonObject record = teacher();
        // If the device were read the print would not end, so reaching the check below is part of
        // the test.
        record.insert(QStringLiteral("photo"), QStringLiteral("file:///dev/zero"));
        Backend backend;
        const QString pdf = newPdfPath();
        install(backend, pdf);
        backend.print_2(record.toVariantMap(), QString(), QStringLiteral("FICHE-ENSEIGNANT"));
        QVERIFY(simplified(pdfText(pdf)).contains(simplified(record.value(QStringLiteral("nom")).toString())));
    }

    // What the print document reads for a picture: data:image/…, the program's resources and
    // regular files of its own download folders, up to the limit. Anything else prints as a
    // blank and is never read.
    void picturesComeOnlyFromTheProgramsOwnPlaces_data()
    {
        QTest::addColumn<QString>("source"); // "{name}" stands for a file placed by placePictures()
        QTest::addColumn<bool>("printed");
        const QString png = QString::fromLatin1(pngBytes().toBase64());
        QTest::newRow("a data picture") << "data:image/png;base64," + png << true;
        QTest::newRow("a data picture, type in capitals") << "data:IMAGE/PNG;base64," + png << true;
        // The same bytes as above, refused for the type they are declared with and not for their
        // content.
        QTest::newRow("data that is no picture") << "data:text/plain;base64," + png << false;
        QTest::newRow("a picture of the program") << "qrc:/QVECOLE/icones/photoUser.png" << true;
        QTest::newRow("a downloaded picture") << "{media}" << true;
        QTest::newRow("a copy of a server document") << "{copie}" << true;
        QTest::newRow("a picture of the data folder") << "{donnees}" << true;
        QTest::newRow("a picture at the size limit") << "{limite}" << true;
        QTest::newRow("a picture over the size limit") << "{trop}" << false;
        QTest::newRow("a file elsewhere") << "{ailleurs}" << false;
        QTest::newRow("the user's pictures") << "{images}" << false;
        // The path begins with the media folder's own text, so comparing beginnings without
        // resolving ".." would let it in.
        QTest::newRow("a way out of the downloads") << "{sortie}" << false;
        QTest::newRow("a device") << "file:///dev/zero" << false;
        QTest::newRow("a link to a device among the downloads") << "{zero}" << false;
        QTest::newRow("a link from the downloads to elsewhere") << "{lien}" << false;
        QTest::newRow("a folder named like a picture") << "{dossier}" << false;
#ifdef Q_OS_UNIX
        // Opening a pipe that nobody writes to can block, so the kind of file has to be known
        // before it is opened.
        QTest::newRow("a pipe among the downloads") << "{tube}" << false;
#endif
        QTest::newRow("a network share") << "file://serveur/partage/photo.png" << false;
        QTest::newRow("a relative name") << "photo.png" << false;
        QTest::newRow("the school server") << "https://127.0.0.1:1/medias/photo.png" << false;
    }
    void picturesComeOnlyFromTheProgramsOwnPlaces()
    {
        QFETCH(QString, source);
        QFETCH(bool, printed);
        const QHash<QString, QString> files = placePictures();
        // A braced name becomes the file URL of its placed file; other sources are parsed as they
        // are, and "photo.png" stays a URL without a scheme.
        const QUrl url = source.startsWith(u'{') ? QUrl::fromLocalFile(files.value(source)) : QUrl(source);
        // A name missing from the table gives an empty path and thus an empty URL, which is
        // stopped here.
        QVERIFY(!url.isEmpty());
        printing::PrintDocument document;
        // resource() makes the document load the URL, as laying out a page does. A failed load
        // would give a null image of 0 x 0, which counts as printed below, so a refusal must
        // return the one-pixel blank.
        const QImage image = document.resource(QTextDocument::ImageResource, url).value<QImage>();
        // A blank is one transparent pixel; every picture of the rows is larger.
        QCOMPARE(image.size() != QSize(1, 1), printed);
    }

    void theTemplateHoldsEveryPlaceholder()
    {
        const QString sheet = printing::teacherSheetTemplate();
        for (const char *placeholder : { "{photo}", "{nom}", "{id}", "{dateNaiss} ", "{lieuNaiss}", "{piece}",
                 "{tel}", "{dernierDiplome}", "{diplomePedagogique}", "{authEnseigner}", "{ecolesEnseignees}",
                 "{statut}", "{enseigne}", "{dateEmbauche}", "{dateDepart}", "{etat}", "{documents}",
                 "{classeETmatieres}" })
            QVERIFY2(sheet.contains(QLatin1String(placeholder)), placeholder);
        // Only letters between braces match, so a style rule such as "{color: red}" is not taken
        // for a placeholder.
        static const QRegularExpression unfilled(QStringLiteral("\\{[A-Za-z]+\\}"));
        QVERIFY(!printing::teacherSheet(sheet, teacher()).contains(unfilled));
    }

    void printsOnTheNamedPage_data()
    {
        QTest::addColumn<QString>("outputFormat");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QVariantList>("margins");
        QTest::addColumn<QSize>("points");

        const QVariantList margins { 20, 15, 20, 15 };
        QTest::newRow("a5 in small letters, portrait")
            << "pdf"
            << "portrait" << 148.0 << 210.0 << "a5" << margins << QSize(420, 595);
        // 420 mm are 1190.55 points, rounded to 1191: the long side lies across.
        QTest::newRow("A3, anything but portrait is landscape")
            << "PDF"
            << "paysage" << 420.0 << 297.0 << "A3" << margins << QSize(1191, 842);
        QTest::newRow("custom size in millimetres")
            << "PDF"
            << "Portrait" << 100.0 << 150.0 << "custom" << margins << QSize(283, 425);
        // 210.3 mm alone would round to 596 points; 595 shows that the size has snapped to A4.
        QTest::newRow("custom close to A4 is A4")
            << "PDF"
            << "PORTRAIT" << 210.3 << 296.8 << "CUSTOM" << margins << QSize(595, 842);
        // w and h do not decide here: 279 mm would be 791 points, while Letter is 792 high.
        QTest::newRow("a name outside the table gives Letter")
            << "natif"
            << "PORTRAIT" << 216.0 << 279.0 << "B5" << margins << QSize(612, 792);
        QTest::newRow("whole millimetres, missing margins are none")
            << "PDF"
            << "PORTRAIT" << 105.0 << 148.0 << "A6" << QVariantList { 20.9 } << QSize(297, 420);
    }

    void printsOnTheNamedPage()
    {
        QFETCH(QString, outputFormat);
        QFETCH(QString, orientation);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, pageSize);
        QFETCH(QVariantList, margins);
        QFETCH(QSize, points);

        Backend backend;
        const QString pdf = newPdfPath();
        PdfDialog *dialog = install(backend, pdf);
        backend.print_3(
            QStringLiteral("<p>Marge gauche</p>"), outputFormat, orientation, w, h, pageSize, margins);

        // Checked only for a PDF request, in capitals or not. The test dialog prints to PDF
        // whatever was asked, so the "natif" row can be read back too.
        if (outputFormat.toUpper() == QLatin1String("PDF"))
            QCOMPARE(dialog->formatShown, QPrinter::PdfFormat);
        QCOMPARE(pdfPageSize(pdf), points);
        QCOMPARE(simplified(pdfText(pdf)), QStringLiteral("Marge gauche"));
        // Text starts just inside the left margin, counted in whole millimetres.
        const double margin = margins.first().toInt() * 72 / 25.4;
        // A margin of 20 mm is 56.7 points, so the text must start from there to just under 76.7.
        const double left = wordLeft(pdf, QStringLiteral("Marge"));
        QVERIFY2(
            left >= margin && left < margin + 20, qPrintable(QStringLiteral("%1 %2").arg(left).arg(margin)));
    }

    void theSystemDialogIsTitledAndPrintsOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void theSystemDialogIsTitledAndPrintsOnlyWhenAccepted()
    {
        QFETCH(bool, accept);
        printing::SystemPrintDialog dialog;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(newPdfPath());
        QString title;
        bool remembered = false;
        // exec() blocks until the dialog closes. The timer is set before it and fires in the
        // dialog's own event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(shown);
            title = shown->windowTitle();
            // current() points to the dialog while it is open and is empty again once exec() has
            // returned.
            remembered = dialog.current() == shown;
            accept ? shown->accept() : shown->reject();
        });
        int printed = 0;
        dialog.exec(printer, [&](QPrinter *on) { printed += on == &printer; });
        QCOMPARE(title, QStringLiteral("Imprimer Document(s)"));
        QVERIFY(remembered);
        QCOMPARE(printed, accept ? 1 : 0);
        QVERIFY(!dialog.current());
    }

    // With Qt's translations that start-up installs, the system dialog speaks French, and it
    // opens large enough to show what it holds.
    void theSystemDialogSpeaksFrenchAndShowsAll()
    {
        QVERIFY(startup::installQtTranslations(*QCoreApplication::instance()) > 0);
        // Runs on every way out, a failed check included, so that later tests get untranslated
        // texts. The translators are looked for as direct children of the application.
        const auto englishAgain = qScopeGuard([] {
            for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
                QCoreApplication::removeTranslator(t);
        });
        printing::SystemPrintDialog dialog;
        QPrinter printer;
        QStringList texts;
        QSize size, needed;
        QTimer::singleShot(0, [&] {
            auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(shown);
            // Texts and sizes are copied while the dialog is open, since the checks run only after
            // exec() has returned.
            for (const QGroupBox *box : shown->findChildren<QGroupBox *>())
                texts << box->title();
            // The mark for the keyboard shortcut is taken out, so "&Annuler" matches "Annuler".
            for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>())
                texts << button->text().remove(u'&');
            size = shown->size();
            // The larger of the least and the preferred size, taken for width and height apart.
            needed = shown->minimumSizeHint().expandedTo(shown->sizeHint());
            shown->reject();
        });
        dialog.exec(printer, [](QPrinter *) {});
        QVERIFY2(texts.contains(QStringLiteral("Imprimante")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Annuler")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Printer")) && !texts.contains(QStringLiteral("Cancel")),
            qPrintable(texts.join(u'|')));
        QVERIFY2(size.width() >= needed.width() && size.height() >= needed.height(),
            qPrintable(QStringLiteral("%1x%2 < %3x%4").arg(size.width()).arg(size.height()).arg(needed.width()).arg(needed.height())));
    }

    void acceptedPrintWithoutPrinterDoesNothing()
    {
        Backend backend;
        // No comparison is needed: a crash ends the run, and an undeclared warning fails the test
        // through init().
        backend.acceptedPrint(nullptr);
    }
};

// QPrintDialog is a widget, so a full application is created here and not just a core one.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"

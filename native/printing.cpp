/*
 * Builds the HTML of table pages and teacher sheets, and prints HTML through a dialog. The page
 * builders just return text; printSheet and printSized each make and set up a printer, then hand
 * it to run, which fills the caller's document and ties it to that printer while the dialog is up.
 * A document in use that way turns a second print down. PrintDocument decides which pictures a
 * page may load: program resources, data pictures and files from the download folders.
 */
#include "printing.h"

#include "localfiles.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

namespace printing {

namespace {

constexpr QSizeF sheetSize { 793, 1100 }; // layout units

// A missing key, or a value that is not a JSON string, such as the number 12, gives an empty text.
// The result is escaped, so callers put it straight into markup.
QString textOf(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString().toHtmlEscaped();
}

// Either kind of slash ends a folder: "C:\docs\cv.pdf" gives "cv.pdf". With no slash both searches
// return -1, and mid(0) keeps the whole text.
QString lastPathComponent(const QString &path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// An unordered list with one item per element, or nothing when there is no element.
QString bulletList(const QJsonValue &elements, const std::function<QString(const QJsonObject &)> &itemText)
{
    const QJsonArray array = elements.toArray();
    if (array.isEmpty())
        return {};
    QString list = QStringLiteral("<ul type=\"disc\">");
    // The item's text goes in as markup, so itemText has to escape what it takes from the object.
    for (const QJsonValue &element : array)
        list += QStringLiteral("<li type=\"disc\">") + itemText(element.toObject()) + QStringLiteral("</li>");
    return list + QStringLiteral("</ul>");
}

QString classesTable(const QJsonValue &rows)
{
    const QJsonArray array = rows.toArray();
    if (array.isEmpty())
        return {};
    QString table = QStringLiteral("<table width=\"100%\"><tr><th width=\"30%\">Classe</th>"
                                   "<th width=\"70%\">Matière</th></tr>");
    for (const QJsonValue &element : array) {
        // A row short of cells shows empty cells where the class or the subject would be.
        const QJsonArray cells = element.toObject().value(QStringLiteral("row")).toArray();
        // Both cells go into one arg call: chained calls would also replace a "%2" that stands in
        // the class name.
        table += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr>")
                     .arg(textOf(cells.at(0).toObject(), QStringLiteral("colonne")),
                         textOf(cells.at(1).toObject(), QStringLiteral("colonne")));
    }
    return table + QStringLiteral("</table>");
}

void setUpSheetPrinter(QPrinter &printer)
{
    const QPageSize a4(QPageSize::A4);
    const QMarginsF margins(10, 10, 10, 10);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageLayout(QPageLayout(a4, QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(a4);
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

// For CUSTOM, w and h are millimetres, and the fuzzy match may settle on a standard size that is
// nearly the same. Other names are looked up in upper case, so the keys of pageSizes must be upper
// case; an unknown name gives Letter.
QPageSize pageSizeFor(const QMap<QString, QPageSize> &pageSizes, const QString &name, double w, double h)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("CUSTOM"))
        return QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return pageSizes.value(upper, QPageSize(QPageSize::Letter));
}

void setUpSizedPrinter(QPrinter &printer, const QMap<QString, QPageSize> &pageSizes, const SizedPage &page)
{
    const auto margin = [&page](int i) { return int(page.margins.at(i).toDouble()); }; // 0 when missing
    // The order is left, top, right, bottom, in whole millimetres: 12.7 becomes 12.
    const QMarginsF margins(margin(0), margin(1), margin(2), margin(3));
    // Anything but "portrait", in whatever case, means landscape, an empty text included.
    const auto orientation = page.orientation.toUpper() == QLatin1String("PORTRAIT") ? QPageLayout::Portrait
                                                                                     : QPageLayout::Landscape;
    const QPageSize size = pageSizeFor(pageSizes, page.pageSize, page.w, page.h);
    printer.setOutputFormat(
        page.outputFormat.toUpper() == QLatin1String("PDF") ? QPrinter::PdfFormat : QPrinter::NativeFormat);
    printer.setPageLayout(QPageLayout(size, orientation, margins, QPageLayout::Millimeter));
    printer.setPageOrientation(orientation);
    printer.setPageSize(size);
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

// Lays `html` out in `document` for `printer` and runs the dialog; does nothing when the
// document is still in use by a print whose dialog is open.
bool run(QTextDocument &document, const QString &html, QSizeF pageSize, QPrinter &printer,
    PrintDialog &dialog, const PrintDialog::Accepted &accepted)
{
    // The document's layout holds the printer of the print in progress; a second print asked
    // for while the modal dialog runs its own event loop would pull the pages from under it.
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    if (layout->paintDevice())
        return false;
    document.setHtml(html);
    document.setPageSize(pageSize);
    document.setUseDesignMetrics(true);
    layout->setPaintDevice(&printer);
    // The document must keep the printer for the whole call: SystemPrintDialog runs accepted
    // inside it, before the pointer is cleared below.
    dialog.exec(printer, accepted);
    // The printer goes with the caller; the document must not keep pointing at it.
    layout->setPaintDevice(nullptr);
    return true;
}

// The bytes of a regular file inside one of the program's download folders (links resolved
// first), when it holds at most maxPictureBytes; nothing for any other file.
QByteArray downloadedFile(const QUrl &url)
{
    // With a host, toLocalFile would give a network path such as //host/share; it is turned down
    // before the disk is touched.
    if (!url.host().isEmpty())
        return {};
    const QString real = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QFileInfo target(real);
    if (real.isEmpty() || !target.isFile() || target.size() > maxPictureBytes)
        return {};
    const QStringList folders = localfiles::downloadFolders();
    const bool inside = std::any_of(folders.begin(), folders.end(), [&real](const QString &folder) {
        // The folder is resolved like the file, or a folder reached through a link would not
        // match. One that does not exist resolves to an empty text, whose prefix "/" would fit any
        // absolute Unix path. The added slash keeps /a/Downloads2/x out of /a/Downloads.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return !canonical.isEmpty() && real.startsWith(canonical + u'/');
    });
    QFile file(real);
    if (!inside || !file.open(QIODevice::ReadOnly))
        return {};
    // The file may have grown since its size was checked; one byte over the limit is enough to
    // tell, without reading the rest.
    const QByteArray bytes = file.read(maxPictureBytes + 1);
    return bytes.size() > maxPictureBytes ? QByteArray() : bytes;
}

// A resource of the program (qrc:/…), read from the resources it was built with.
QByteArray programResource(const QUrl &url)
{
    // "qrc:/a/b.png" has the path "/a/b.png" and opens as ":/a/b.png"; an address with a host
    // gives nothing.
    QFile file(u':' + url.path());
    return url.host().isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// For "data:image/png;base64,…" the URL's path is what follows "data:", so it starts with the
// media type.
bool isDataPicture(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0
        && url.path().startsWith(QLatin1String("image/"), Qt::CaseInsensitive);
}

} // namespace

bool isEmbeddedPicture(const QString &address)
{
    const QString text = address.trimmed();
    return text.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive);
}

QVariant PrintDocument::loadResource(int type, const QUrl &name)
{
    // Requests other than images, such as style sheets, are answered from the program's resources
    // or not at all.
    const bool resource = name.scheme() == QLatin1String("qrc");
    if (type != QTextDocument::ImageResource)
        return resource ? QVariant(programResource(name)) : QVariant();
    QVariant data;
    if (resource)
        data = programResource(name);
    else if (isDataPicture(name))
        data = QTextDocument::loadResource(type, name);
    else if (name.isLocalFile())
        data = downloadedFile(name);
    // The file and resource readers give raw bytes, while the base class may return a data picture
    // already decoded; both end as a QImage. An address of any other kind left data empty and
    // gives a null image.
    const QImage image = data.typeId() == QMetaType::QByteArray ? QImage::fromData(data.toByteArray())
                                                                : data.value<QImage>();
    if (!image.isNull())
        return image;
    // A valid pixel is returned instead of nothing, so that the text layout does not draw its own
    // mark for a missing picture.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

// bodyHtml holds the table's rows and entete the cells of its heading row. They and titre go in as
// markup, so the caller escapes them. For "BILAN-IMMOBILIER" the body is returned as it is and
// titre is not used.
QString tablePage(const QString &bodyHtml, const QString &titre, const QString &entete)
{
    if (entete == QLatin1String("BILAN-IMMOBILIER"))
        return bodyHtml;
    return QStringLiteral("<html lang=\"fr_CI\"><head>"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                          "<style type=\"text/css\">"
                          "body { font-size:14px; }"
                          "table, th, td { border: 1px solid black; border-collapse: collapse; }"
                          "th { background: #dcdcdc; padding: 3px; color: black; }"
                          "td { padding: 3px; }"
                          "</style></head><body>"
                          "<center><h2>%1</h2></center><br>"
                          "<table width=\"100%\"><tr>%2</tr>%3</table>"
                          "</body></html>")
        .arg(titre, entete, bodyHtml);
}

QString teacherSheet(const QString &sheetTemplate, const QJsonObject &teacher)
{
    const auto text = [&teacher](const char *key) { return textOf(teacher, QLatin1String(key)); };
    // Each value is escaped text or markup built from escaped text. A photo that is not embedded,
    // such as a file path or a web address, leaves its place empty.
    const QHash<QString, QString> values {
        { QStringLiteral("{photo}"), isEmbeddedPicture(text("photo")) ? text("photo") : QString() },
        { QStringLiteral("{nom}"), text("nom") + u' ' + text("prenoms") },
        { QStringLiteral("{id}"), text("idEnseignant") },
        { QStringLiteral("{dateNaiss} "), text("date_naiss") },
        { QStringLiteral("{lieuNaiss}"), text("lieu_naiss") },
        { QStringLiteral("{piece}"), text("piece") },
        { QStringLiteral("{tel}"), text("tel") },
        { QStringLiteral("{dernierDiplome}"), text("dernier_diplome") },
        { QStringLiteral("{diplomePedagogique}"), text("diplome_pedagogique") },
        { QStringLiteral("{authEnseigner}"), text("num_autorisation") },
        { QStringLiteral("{ecolesEnseignees}"), text("ecoles_enseignes") },
        { QStringLiteral("{statut}"), text("statut") },
        { QStringLiteral("{enseigne}"),
            bulletList(teacher.value(QStringLiteral("ecoles")),
                [](const QJsonObject &ecole) { return textOf(ecole, QStringLiteral("nom")); }) },
        { QStringLiteral("{dateEmbauche}"), text("date_embauche") },
        { QStringLiteral("{dateDepart}"), text("date_depart") },
        { QStringLiteral("{etat}"), text("etat") },
        { QStringLiteral("{documents}"),
            bulletList(teacher.value(QStringLiteral("documents")),
                [](const QJsonObject &document) {
                    return lastPathComponent(document.value(QStringLiteral("filename")).toString())
                        .toHtmlEscaped();
                }) },
        { QStringLiteral("{classeETmatieres}"), classesTable(teacher.value(QStringLiteral("rows"))) },
    };

    // One pass over the template: a value that happens to contain a placeholder's text is
    // printed as given, never filled in turn.
    QStringList alternatives;
    // Braces have a meaning in a regular expression, hence the escaping. The hash gives the keys
    // in no set order, which does no harm as none of them is the beginning of another.
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it)
        alternatives << QRegularExpression::escape(*it);
    const QRegularExpression placeholder(alternatives.join(u'|'));
    QString page;
    qsizetype from = 0;
    // In "A {tel} B" the match covers 2 to 7: "A " is copied, the value follows, and from becomes
    // 7, so " B" is left for the last append.
    for (auto it = placeholder.globalMatch(sheetTemplate); it.hasNext();) {
        const auto match = it.next();
        page.append(QStringView(sheetTemplate).sliced(from, match.capturedStart() - from));
        page.append(values.value(match.captured()));
        from = match.capturedEnd();
    }
    return page.append(QStringView(sheetTemplate).sliced(from));
}

QString teacherSheetTemplate()
{
    QFile file(QStringLiteral(":/QUORVN_v2/ficheEnseignant.html"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Any other entete gives an empty text, as does a template that cannot be opened.
QString teacherPage(const QJsonObject &teacher, const QString &entete)
{
    return entete == QLatin1String("FICHE-ENSEIGNANT") ? teacherSheet(teacherSheetTemplate(), teacher)
                                                       : QString();
}

QPrintDialog *SystemPrintDialog::current() const
{
    return m_current;
}

void SystemPrintDialog::exec(QPrinter &printer, const Accepted &accepted)
{
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Imprimer Document(s)"));
    // Left to itself the dialog can open at the size of its folded form, its content cut: it
    // opens at least as large as its content asks, and never smaller than a usable size.
    dialog.adjustSize();
    // expandedTo takes the larger of each dimension: 400 by 250 with a hint of 700 by 300 opens at
    // 700 by 440.
    dialog.resize(dialog.size().expandedTo(dialog.sizeHint()).expandedTo(QSize(560, 440)));
    // Set before exec, which blocks, so that current() can reach the dialog while it is open.
    m_current = &dialog;
    // The result decides, as every platform's dialog reports it.
    if (dialog.exec() == QDialog::Accepted)
        accepted(&printer);
}

void printSheet(
    QTextDocument &document, const QString &html, PrintDialog &dialog, const PrintDialog::Accepted &accepted)
{
    // The printer lives until this function returns, so accepted must finish with the pointer it
    // gets and not keep it.
    QPrinter printer(QPrinter::ScreenResolution);
    setUpSheetPrinter(printer);
    run(document, html, sheetSize, printer, dialog, accepted);
}

void printSized(QTextDocument &document, const QString &html, const SizedPage &page,
    const QMap<QString, QPageSize> &pageSizes, PrintDialog &dialog, const PrintDialog::Accepted &accepted)
{
    QPrinter printer(QPrinter::ScreenResolution);
    setUpSizedPrinter(printer, pageSizes, page);
    // w and h size the text's page in layout units here, whatever paper was chosen; pageSizeFor
    // reads the same numbers as millimetres for CUSTOM.
    run(document, html, QSizeF(page.w, page.h), printer, dialog, accepted);
}

void printDocument(QTextDocument &document, QPrinter *printer)
{
    // Once run has given the document a page size, print keeps those page breaks and scales the
    // pages to the paper. A null printer prints nothing.
    if (printer)
        document.print(printer);
}

} // namespace printing

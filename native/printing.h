#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <QVariant>
#include <functional>

class QPrintDialog;
class QPrinter;

// Printing an HTML page on a local printer, without the server: the page is laid out in the
// backend's print document and printed on the printer that the user accepts in the print dialog.
namespace printing {

// The largest picture file a print reads (16 Mio).
inline constexpr qint64 maxPictureBytes = 16 * 1024 * 1024;

// The backend's print document. It fetches nothing from the network and reads no file a record
// could name: a picture comes from data:image/…, from the program's resources (qrc:) or from a
// regular file of the program's own download folders (localfiles::downloadFolders) of at most
// maxPictureBytes; any other (a server's address, another local file, a device) prints as a
// blank of its size, never as a broken icon. Other resources come from qrc: only.
class PrintDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// Whether a record's picture may go into a print's markup as it is: data:image/… or qrc: only,
// never a file of the machine.
bool isEmbeddedPicture(const QString &address);

// The titled one-table page of `print`, or the caller's page alone for "BILAN-IMMOBILIER".
QString tablePage(const QString &bodyHtml, const QString &titre, const QString &entete);

// The teacher sheet: the template with every placeholder filled from the teacher record.
// Values are HTML-escaped; missing keys and values that are not texts print as nothing, and so
// does a photo that is no embedded picture (isEmbeddedPicture).
QString teacherSheet(const QString &sheetTemplate, const QJsonObject &teacher);
QString teacherSheetTemplate(); // the application's own template, empty when unreadable
// The page of `print_2`: the teacher sheet for "FICHE-ENSEIGNANT", an empty page otherwise.
QString teacherPage(const QJsonObject &teacher, const QString &entete);

// The print dialog and the printer behind it: the one step that needs a person. Tests put a
// dialog in its place that "accepts" by sending the printer to a PDF file.
class PrintDialog {
public:
    using Accepted = std::function<void(QPrinter *)>;
    virtual ~PrintDialog() = default;
    // Shows the dialog for `printer`, modally; calls `accepted` when the user accepts.
    virtual void exec(QPrinter &printer, const Accepted &accepted) = 0;
};

// The system's print dialog, titled "Imprimer Document(s)".
class SystemPrintDialog : public PrintDialog {
public:
    void exec(QPrinter &printer, const Accepted &accepted) override;
    QPrintDialog *current() const; // the open dialog, if any

private:
    QPointer<QPrintDialog> m_current;
};

// `print` and `print_2`: `html` on an A4 portrait sheet with 10 mm margins, native printer.
void printSheet(
    QTextDocument &document, const QString &html, PrintDialog &dialog, const PrintDialog::Accepted &accepted);

// `print_3`: output, orientation, size and margins as the caller names them.
struct SizedPage {
    QString outputFormat; // "PDF" (any case) for a PDF file, else the native printer
    QString orientation; // "PORTRAIT" (any case), else landscape
    double w = 0, h = 0; // millimetres for "CUSTOM"; also the document's layout size
    QString pageSize; // a name of the page-size table (any case), "CUSTOM", else Letter
    QJsonArray margins; // left, top, right, bottom, in millimetres, fractions dropped
};
void printSized(QTextDocument &document, const QString &html, const SizedPage &page,
    const QMap<QString, QPageSize> &pageSizes, PrintDialog &dialog, const PrintDialog::Accepted &accepted);

// Prints the document on `printer`, page by page as it lays itself out.
void printDocument(QTextDocument &document, QPrinter *printer);

} // namespace printing

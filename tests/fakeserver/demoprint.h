#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

// The demo server's print service: an HTML page laid out by Qt's own text document and written
// as a PDF, as a school's server answers a print with the PDF of the page it was sent. Needs a
// QGuiApplication (fonts); the offscreen platform is enough.
namespace demoprint {

// A page as the client describes it: A4, portrait, 10 mm margins unless the parameters say
// otherwise.
struct Page {
    QPageSize size { QPageSize::A4 };
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins { 10, 10, 10, 10 }; // millimetres: left, top, right, bottom
};

// The page a print's `params_page` asks for: `orientation` ("Portrait" or "Landscape", any
// case), `pageSize` (a standard name such as "A4", "A5", "Letter"; "CUSTOM" with `w` and `h`
// in millimetres) and `margins` (four numbers, millimetres). What is missing or unreadable
// keeps the default.
Page pageOf(const QJsonObject &params);

// The PDF of `html` on pages of that kind. Pictures are not fetched: the page prints as
// text, whatever its markup names (a server never reads its client's files or resources).
QByteArray pdf(const QString &html, const Page &page = {});

// `modele` with each "{key}" of `values` replaced by its value, HTML-escaped, in one pass:
// inserted text is never read again for placeholders. A placeholder without a value is left
// as it is, or emptied when `emptyMissing` is true.
QString fill(const QString &modele, const QHash<QString, QString> &values, bool emptyMissing = false);

QString escaped(const QString &text); // &, <, > and " as entities

} // namespace demoprint

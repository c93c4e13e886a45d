#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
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
    // The pictures the service puts in place of the page's placeholders: placeholder name
    // ("logoEcole", "logo", "photo", "signature") to the picture's address, "" for none.
    QHash<QString, QString> pictures;
};

// The page a print's `params_page` asks for: `orientation` ("Portrait" or "Landscape", any
// case), `pageSize` (a standard name such as "A4", "A5", "Letter"; "CUSTOM" with `w` and `h`
// in millimetres) and `margins` (four numbers, millimetres). What is missing or unreadable
// keeps the default. The pictures: `urlimg` for "{logoEcole}" (the logo of a list's header),
// and a report card's `images_pour_bulletin` for "{logo}", "{photo}" and "{signature}".
Page pageOf(const QJsonObject &params);

// The PDF of `html` on pages of that kind, laid out as a browser would: a word is never cut
// across lines, a table keeps its columns wide enough for their words.
//
// Pictures: each placeholder of `page.pictures` becomes its picture ("{logoEcole}" inside a
// tag is the source of its image element; "{logo}", "{photo}" and "{signature}" standing as
// text become an image element of their own, fitted in the room a card gives them); one
// without a picture that can be read is emptied. The pictures the service reads, there and in
// the page's own image elements, are only those a school server has: the files this server
// serves at its own address (FakeServer::ownFile), data: pictures, and its own copy of the
// client's default pictures, which records name by their resource address
// ("qrc:/QVECOLE/icones/defaultLogoEcole.jpeg"). Anything else prints as nothing, in the room
// its markup gives it: a server never reads its client's files.
QByteArray pdf(const QString &html, const Page &page = {});

// The picture the service reads at that address, null when it reads none there (above).
QImage picture(const QString &address);

// `html` with the placeholders of `pictures` filled, each with the resource name under which
// pdf() hands the document its picture ("demo-picture:<name>"), or emptied when `found` holds
// no picture of that name. A placeholder outside `pictures` stays as it is.
QString withPictures(const QString &html, const QHash<QString, QImage> &found,
    const QHash<QString, QString> &pictures);

// `modele` with each "{key}" of `values` replaced by its value, HTML-escaped, in one pass:
// inserted text is never read again for placeholders. A placeholder without a value is left
// as it is, or emptied when `emptyMissing` is true.
QString fill(const QString &modele, const QHash<QString, QString> &values, bool emptyMissing = false);

QString escaped(const QString &text); // &, <, > and " as entities

} // namespace demoprint

#include "demoprint.h"

#include "fakeserver.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace demoprint {

namespace {

const QString pictureScheme = QStringLiteral("demo-picture");

// The page's pictures as the service has them; any other picture its markup names is read if
// the service can (picture()), else prints as nothing, in the room its markup gives it.
class PrintedDocument : public QTextDocument {
public:
    explicit PrintedDocument(const QHash<QString, QImage> &pictures)
        : m_pictures(pictures)
    {
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        QImage image = name.scheme() == pictureScheme ? m_pictures.value(name.path()) : picture(name.toString());
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        return image;
    }

private:
    QHash<QString, QImage> m_pictures;
};

// A table's cells written without a row of their own stand in a row that an HTML parser opens
// for them (and closes at the next row or at the end of the table); the text document would
// otherwise run them into the row before.
QString withImpliedRows(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(table|tr|td|th)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QList<bool> rowOpen; // per open table, innermost last
    QString out;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        out += html.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        if (name == QLatin1String("table")) {
            if (!closing) {
                rowOpen.append(false);
            } else if (!rowOpen.isEmpty()) {
                if (rowOpen.takeLast())
                    out += QLatin1String("</tr>");
            }
        } else if (!rowOpen.isEmpty()) {
            if (name == QLatin1String("tr")) {
                if (!closing && rowOpen.last())
                    out += QLatin1String("</tr>");
                rowOpen.last() = !closing;
            } else if (!closing && !rowOpen.last()) {
                out += QLatin1String("<tr>");
                rowOpen.last() = true;
            }
        }
        out += match.captured(0);
    }
    return out + html.mid(from);
}

// An image element sized by its style ("height:40px; width:auto") gets the same size as
// attributes, which the text document reads (it ignores those style properties): a browser
// draws the picture at that size, the text document would draw it at its own.
QString withPictureSizes(const QString &html)
{
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*(\"[^\"]*\"|'[^']*')"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        out += html.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        QString tag = match.captured(0);
        const QString declarations = style.match(tag).captured(1);
        QString sizes;
        for (const char *property : { "width", "height" }) {
            const QString name = QLatin1String(property);
            const QRegularExpression attribute(QStringLiteral("\\s%1\\s*=").arg(name), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression declared(QStringLiteral("(?:^|[;\"'\\s])%1\\s*:\\s*([0-9.]+)px").arg(name),
                QRegularExpression::CaseInsensitiveOption);
            const auto value = declared.match(declarations);
            if (value.hasMatch() && !attribute.match(tag).hasMatch())
                sizes += QStringLiteral(" %1=\"%2\"").arg(name, value.captured(1));
        }
        const qsizetype end = tag.endsWith(QLatin1String("/>")) ? tag.size() - 2 : tag.size() - 1;
        out += tag.insert(end, sizes);
    }
    return out + html.mid(from);
}

// The room a report card gives a picture that stands as text, in the page's pixels.
QSize roomFor(const QString &name)
{
    if (name == QLatin1String("photo"))
        return { 66, 80 };
    if (name == QLatin1String("signature"))
        return { 150, 60 };
    return { 110, 60 }; // the logos
}

QPageSize sizeNamed(const QString &name, const QJsonObject &params)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == QLatin1String("CUSTOM")) {
        const double w = params.value(QStringLiteral("w")).toDouble();
        const double h = params.value(QStringLiteral("h")).toDouble();
        if (w > 0 && h > 0 && w <= 2000 && h <= 2000)
            return QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        return QPageSize(QPageSize::A4);
    }
    static const QHash<QString, QPageSize::PageSizeId> sizes {
        { QStringLiteral("A3"), QPageSize::A3 },
        { QStringLiteral("A4"), QPageSize::A4 },
        { QStringLiteral("A5"), QPageSize::A5 },
        { QStringLiteral("A6"), QPageSize::A6 },
        { QStringLiteral("B5"), QPageSize::B5 },
        { QStringLiteral("LETTER"), QPageSize::Letter },
        { QStringLiteral("LEGAL"), QPageSize::Legal },
    };
    return QPageSize(sizes.value(upper, QPageSize::A4));
}

} // namespace

Page pageOf(const QJsonObject &params)
{
    Page page;
    if (params.contains(QStringLiteral("urlimg")))
        page.pictures.insert(QStringLiteral("logoEcole"), params.value(QStringLiteral("urlimg")).toString());
    const QJsonValue cardPictures = params.value(QStringLiteral("images_pour_bulletin"));
    if (cardPictures.isObject()) {
        for (const char *name : { "logo", "photo", "signature" })
            page.pictures.insert(QLatin1String(name), cardPictures[QLatin1String(name)].toString());
    }
    page.size = sizeNamed(params.value(QStringLiteral("pageSize")).toString(), params);
    if (params.value(QStringLiteral("orientation")).toString().trimmed().toUpper()
        == QLatin1String("LANDSCAPE"))
        page.orientation = QPageLayout::Landscape;
    const QJsonArray margins = params.value(QStringLiteral("margins")).toArray();
    if (margins.size() == 4) {
        double m[4];
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            m[i] = margins.at(i).toDouble(-1);
            ok = ok && m[i] >= 0 && m[i] <= 50;
        }
        if (ok)
            page.margins = QMarginsF(m[0], m[1], m[2], m[3]);
    }
    return page;
}

QByteArray pdf(const QString &html, const Page &page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quorvin demo server"));
        writer.setPageLayout(QPageLayout(page.size, page.orientation, page.margins, QPageLayout::Millimeter));
        QHash<QString, QImage> found;
        for (auto it = page.pictures.constBegin(); it != page.pictures.constEnd(); ++it) {
            const QImage image = picture(it.value());
            if (!image.isNull())
                found.insert(it.key(), image);
        }
        PrintedDocument document(found);
        document.setUseDesignMetrics(true);
        // A browser moves a word that does not fit to the next line whole, and widens a table's
        // column to its longest word; the text document would cut words anywhere instead.
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        document.setHtml(withPictureSizes(withImpliedRows(withPictures(html, found, page.pictures))));
        // The page is laid out at the screen's 96 dots per inch on the sheet's printable area,
        // as the client composed it (a page of 793 pixels for A4), then scaled onto the sheet.
        const QRectF area = writer.pageLayout().paintRect(QPageLayout::Point);
        document.setPageSize(QSizeF(area.width() * 96 / 72, area.height() * 96 / 72));
        document.print(&writer);
    }
    return bytes;
}

QImage picture(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = trimmed.indexOf(QLatin1Char(','));
        if (comma < 0)
            return {};
        const QString header = trimmed.left(comma);
        const QByteArray payload = trimmed.mid(comma + 1).toLatin1();
        return QImage::fromData(header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
                ? QByteArray::fromBase64(payload)
                : QByteArray::fromPercentEncoding(payload));
    }
    // The client's default pictures: the server's own copies, and nothing else of the client.
    static const QRegularExpression clientDefault(QStringLiteral("^(?:qrc:|:)/QVECOLE/icones/([A-Za-z0-9_-]+\\.(?:png|jpe?g))$"));
    const auto match = clientDefault.match(trimmed);
    if (match.hasMatch())
        return QImage(QStringLiteral(":/ecoledemo/icones/") + match.captured(1));
    if (const fake::FakeServer *server = fake::FakeServer::answering())
        return QImage::fromData(server->ownFile(trimmed));
    return {};
}

QString withPictures(const QString &html, const QHash<QString, QImage> &found, const QHash<QString, QString> &pictures)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_-]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QString name = match.captured(1);
        if (!pictures.contains(name))
            continue;
        out += html.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const auto image = found.constFind(name);
        if (image == found.constEnd())
            continue;
        const QString source = pictureScheme + QLatin1Char(':') + name;
        // Inside a tag the placeholder is an attribute's value (an image's source); elsewhere
        // it stands where the picture goes.
        const qsizetype opening = html.lastIndexOf(QLatin1Char('<'), match.capturedStart());
        if (opening > html.lastIndexOf(QLatin1Char('>'), match.capturedStart())) {
            out += source;
            continue;
        }
        const QSize size = image->size().scaled(roomFor(name), Qt::KeepAspectRatio);
        out += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                   .arg(source)
                   .arg(std::max(1, size.width()))
                   .arg(std::max(1, size.height()));
    }
    return out + html.mid(from);
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString fill(const QString &modele, const QHash<QString, QString> &values, bool emptyMissing)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_-]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(modele); it.hasNext();) {
        const auto match = it.next();
        out += modele.mid(from, match.capturedStart() - from);
        const auto value = values.constFind(match.captured(1));
        if (value != values.constEnd())
            out += escaped(*value);
        else if (!emptyMissing)
            out += match.captured(0);
        from = match.capturedEnd();
    }
    return out + modele.mid(from);
}

} // namespace demoprint

#include "demoprint.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace demoprint {

namespace {

// Pictures print as nothing, in the room their markup gives them.
class TextOnlyDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl &) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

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
        TextOnlyDocument document;
        document.setUseDesignMetrics(true);
        document.setHtml(html);
        // The page is laid out at the screen's 96 dots per inch on the sheet's printable area,
        // as the client composed it (a page of 793 pixels for A4), then scaled onto the sheet.
        const QRectF area = writer.pageLayout().paintRect(QPageLayout::Point);
        document.setPageSize(QSizeF(area.width() * 96 / 72, area.height() * 96 / 72));
        document.print(&writer);
    }
    return bytes;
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

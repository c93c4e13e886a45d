#include "demoprint.h"

#include "fakeserver.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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

// A cell that spans more columns than its table has elsewhere ("colspan=3" in a table of one
// column): a browser gives the columns that no cell of their own starts in no width, so the
// cell is as wide as the others; the text document shares the width among them, and the rows
// of the other cells take a third of it. Such a cell spans the columns that other cells use.
QString withSpansTheTableUses(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(table|tr|td|th)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spanning(QStringLiteral("\\s(col|row)span\\s*=\\s*[\"']?\\s*([0-9]+)"),
        QRegularExpression::CaseInsensitiveOption);
    struct Cell {
        qsizetype at, length;
        int column, span;
    };
    struct Table {
        QList<QList<Cell>> rows;
        bool rowSpans = false;
    };
    QList<Table> open; // innermost last
    QList<std::pair<qsizetype, Cell>> edits; // the cells whose span changes, by where their tag stands
    QList<int> newSpans;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("table")) {
            if (!closing) {
                open.append(Table());
                continue;
            }
            if (open.isEmpty())
                continue;
            const Table table = open.takeLast();
            if (table.rowSpans)
                continue;
            int columns = 0;
            for (const QList<Cell> &row : table.rows)
                for (const Cell &cell : row)
                    columns = std::max(columns, cell.column + cell.span);
            QList<bool> used(columns, false);
            for (const QList<Cell> &row : table.rows)
                for (const Cell &cell : row)
                    if (cell.span == 1)
                        used[cell.column] = true;
            if (!used.contains(true) || !used.contains(false))
                continue;
            for (const QList<Cell> &row : table.rows)
                for (const Cell &cell : row) {
                    if (cell.span == 1)
                        continue;
                    const int span = std::max<int>(1, int(std::count(used.begin() + cell.column, used.begin() + cell.column + cell.span, true)));
                    if (span != cell.span) {
                        edits.append({ cell.at, cell });
                        newSpans.append(span);
                    }
                }
        } else if (!open.isEmpty() && !closing) {
            Table &table = open.last();
            if (name == QLatin1String("tr")) {
                table.rows.append(QList<Cell>());
                continue;
            }
            if (table.rows.isEmpty())
                table.rows.append(QList<Cell>());
            int span = 1;
            for (auto attribute = spanning.globalMatch(match.captured(0)); attribute.hasNext();) {
                const auto value = attribute.next();
                if (value.captured(1).compare(QLatin1String("row"), Qt::CaseInsensitive) == 0)
                    table.rowSpans = table.rowSpans || value.captured(2).toInt() > 1;
                else
                    span = std::clamp(value.captured(2).toInt(), 1, 1000);
            }
            QList<Cell> &row = table.rows.last();
            const int column = row.isEmpty() ? 0 : row.last().column + row.last().span;
            row.append({ match.capturedStart(), match.capturedLength(), column, span });
        }
    }
    // The tags changed, from the last so that the earlier ones stay where they were found.
    QString out = html;
    QList<qsizetype> order(edits.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&edits](qsizetype a, qsizetype b) { return edits[a].first > edits[b].first; });
    static const QRegularExpression colspan(QStringLiteral("\\scolspan\\s*=\\s*[\"']?\\s*[0-9]+[\"']?"),
        QRegularExpression::CaseInsensitiveOption);
    for (const qsizetype i : order) {
        const Cell &cell = edits[i].second;
        QString opening = html.mid(cell.at, cell.length);
        opening.replace(colspan, QStringLiteral(" colspan=\"%1\"").arg(newSpans[i]));
        out.replace(cell.at, cell.length, opening);
    }
    return out;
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

QString styleIn(const QString &attributes)
{
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*(\"[^\"]*\"|'[^']*')"), QRegularExpression::CaseInsensitiveOption);
    const QString quoted = style.match(attributes).captured(1);
    return quoted.size() >= 2 ? quoted.mid(1, quoted.size() - 2) : QString();
}

// A table or a cell sized by its style ("width:100%") gets the same width as an attribute, which
// the text document reads (it ignores that style property).
QString withTableWidths(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<(?:table|td|th)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral("\\swidth\\s*="), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression declared(QStringLiteral("(?:^|[;\\s])width\\s*:\\s*([0-9.]+)(%|px)"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        out += html.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        QString opening = match.captured(0);
        const auto width = declared.match(styleIn(opening));
        if (width.hasMatch() && !attribute.match(opening).hasMatch())
            opening.insert(opening.size() - 1,
                QStringLiteral(" width=\"%1%2\"").arg(width.captured(1), width.captured(2) == QLatin1String("%") ? QStringLiteral("%") : QString()));
        out += opening;
    }
    return out + html.mid(from);
}

// The boxes of a wrapping row ("display:flex; flex-wrap:wrap", each box a block of a fixed
// width): a browser sets them side by side and starts a new line when one no longer fits. The
// text document knows no such row and would stack them one a line: each row of boxes becomes a
// table of as many boxes a line as the room it is given holds. That room is measured first: with
// `rooms` empty, each row of boxes becomes a marker as wide as its room (rowRooms() reads them).
const QColor roomMarker(0xfe, 0x01, 0xfe);

double pixels(const QString &style, const QString &property)
{
    const QRegularExpression declared(QStringLiteral("(?:^|[;\\s])%1\\s*:\\s*([0-9.]+)px").arg(property),
        QRegularExpression::CaseInsensitiveOption);
    return declared.match(style).captured(1).toDouble();
}

QString withWrappedBoxes(const QString &html, const QList<double> &rooms)
{
    static const QRegularExpression divTag(QStringLiteral("<(/?)div\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression wrapping(QStringLiteral("(?:^|[;\\s])flex-wrap\\s*:\\s*wrap"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sizes(QStringLiteral("(?:^|[;\\s])(?:width|height)\\s*:\\s*[0-9.]+px\\s*;?"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression border(QStringLiteral("(?:^|[;\\s])border\\s*:\\s*[0-9.]+px"), QRegularExpression::CaseInsensitiveOption);
    struct Box {
        QString style, inner;
    };
    QString out;
    qsizetype from = 0;
    int index = 0;
    for (auto it = divTag.globalMatch(html); it.hasNext();) {
        const auto open = it.next();
        const QString rowStyle = styleIn(open.captured(2));
        if (!open.captured(1).isEmpty() || !wrapping.match(rowStyle).hasMatch())
            continue;
        // The row's own boxes, up to its end.
        QList<Box> boxes;
        int depth = 1;
        qsizetype boxStart = -1, end = -1;
        QString boxStyle;
        while (end < 0 && it.hasNext()) {
            const auto tag = it.next();
            if (tag.captured(1).isEmpty()) {
                if (depth == 1) {
                    boxStart = tag.capturedEnd();
                    boxStyle = styleIn(tag.captured(2));
                }
                ++depth;
            } else if (--depth == 1 && boxStart >= 0) {
                boxes.append({ boxStyle, html.mid(boxStart, tag.capturedStart() - boxStart) });
                boxStart = -1;
            } else if (depth == 0) {
                end = tag.capturedEnd();
            }
        }
        if (end < 0)
            break; // a row never closed is left as it is
        out += html.mid(from, open.capturedStart() - from);
        from = end;
        if (rooms.isEmpty()) {
            out += QStringLiteral("<table width=\"100%\" bgcolor=\"%1\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td></td></tr></table>")
                       .arg(roomMarker.name());
            continue;
        }
        const double room = rooms.value(index++);
        const int gap = int(pixels(rowStyle, QStringLiteral("gap")));
        double widest = 0;
        for (const Box &box : std::as_const(boxes))
            widest = std::max(widest, pixels(box.style, QStringLiteral("width")) + (border.match(box.style).hasMatch() ? 2 : 0));
        const int perLine = widest > 0 ? std::max(1, int((room - gap) / (widest + gap))) : 1;
        // Neither the rows nor the boxes take the borders and paddings the page's style gives
        // its own tables and cells: only a box's own style draws it.
        out += QStringLiteral("<table border=\"0\" cellspacing=\"%1\" cellpadding=\"0\" style=\"border-width:0;margin:0;\">").arg(gap);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const Box &box = boxes.at(i);
            if (i % perLine == 0)
                out += i == 0 ? QStringLiteral("<tr>") : QStringLiteral("</tr><tr>");
            QString rest = box.style;
            rest.remove(sizes);
            QString attributes;
            for (const char *property : { "width", "height" })
                if (const double value = pixels(box.style, QLatin1String(property)); value > 0)
                    attributes += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(property)).arg(value);
            out += QStringLiteral("<td style=\"border-width:0;padding:0;\"><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "style=\"border-width:0;margin:0;\"%1><tr><td style=\"border-width:0;padding:0;%2\">%3</td></tr></table></td>")
                       .arg(attributes, rest.toHtmlEscaped(), box.inner);
        }
        out += boxes.isEmpty() ? QStringLiteral("</table>") : QStringLiteral("</tr></table>");
    }
    return out + html.mid(from);
}

// The widths of the markers withWrappedBoxes() put in place of the rows of boxes, in the order
// of the page.
QList<double> rowRooms(const QTextDocument &document, QTextFrame *frame)
{
    QList<double> rooms;
    for (QTextFrame *child : frame->childFrames()) {
        if (child->frameFormat().background().color() == roomMarker)
            rooms << document.documentLayout()->frameBoundingRect(child).width();
        rooms << rowRooms(document, child);
    }
    return rooms;
}

// The first row of a table of the page (the tables not inside another, in the page's order)
// that runs from one page onto the next although a page could hold it; false when none does.
bool rowAcrossPages(const QTextDocument &document, int &table, int &row)
{
    const double page = document.pageSize().height();
    int t = -1;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *grid = qobject_cast<QTextTable *>(frame);
        if (!grid)
            continue;
        ++t;
        for (int r = 1; r < grid->rows(); ++r) {
            double top = std::numeric_limits<double>::max(), bottom = 0;
            for (int c = 0; c < grid->columns(); ++c) {
                const QTextTableCell cell = grid->cellAt(r, c);
                top = std::min(top, document.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top());
                bottom = std::max(bottom, document.documentLayout()->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
            }
            if (bottom - top < page * 0.9 && std::floor(top / page) != std::floor((bottom - 1) / page)) {
                table = t;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// The page with that table cut before that row: the rest is a table of its own, on a new page.
QString cutBefore(const QString &html, int table, int row)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(table|tr)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    int depth = 0, tables = -1, rows = -1;
    QString opening;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        if (match.captured(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0) {
            if (!closing && depth++ == 0 && ++tables == table)
                opening = match.captured(0);
            if (closing)
                --depth;
        } else if (!closing && depth == 1 && tables == table && ++rows == row) {
            QString again = opening;
            static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
            const auto declared = style.match(again);
            if (declared.hasMatch())
                again.replace(declared.capturedStart(1), declared.capturedLength(1), declared.captured(1) + QStringLiteral(";page-break-before:always"));
            else
                again.insert(again.size() - 1, QStringLiteral(" style=\"page-break-before:always\""));
            return html.left(match.capturedStart()) + QStringLiteral("</table>") + again + html.mid(match.capturedStart());
        }
    }
    return html;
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
        // The page is laid out at the screen's 96 dots per inch on the sheet's printable area,
        // as the client composed it (a page of 793 pixels for A4), then scaled onto the sheet.
        const QRectF area = writer.pageLayout().paintRect(QPageLayout::Point);
        const auto layOut = [&](const QString &text) {
            document.setHtml(text);
            document.setPageSize(QSizeF(area.width() * 96 / 72, area.height() * 96 / 72));
        };
        QString text = withTableWidths(withPictureSizes(withSpansTheTableUses(withImpliedRows(withPictures(html, found, page.pictures)))));
        layOut(withWrappedBoxes(text, {}));
        if (const QList<double> rooms = rowRooms(document, document.rootFrame()); !rooms.isEmpty()) {
            text = withWrappedBoxes(text, rooms);
            layOut(text);
        }
        // A browser keeps a table's row whole on a page when it can (a pupil and his marks):
        // the text document would cut it at the page's foot.
        for (int cuts = 0, table = 0, row = 0; cuts < 1000 && rowAcrossPages(document, table, row); ++cuts) {
            text = cutBefore(text, table, row);
            layOut(text);
        }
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

#include "richtextlayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace richtext {

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype maxDepth = 32;
constexpr qsizetype maxTableDepth = 4;
constexpr qsizetype maxTags = 5000;
constexpr qsizetype maxGridCells = 600;
// What a text's tables may hold together, nested ones included, whatever their grids: so many
// tables, and cells spanning so much (columns x rows, summed over every cell that spans).
constexpr qsizetype maxTables = 100;
constexpr qsizetype maxSpanArea = 600;
constexpr double sizesBudget = 1 << 20;
constexpr double extentBudget = 1 << 21;

// A line of DejaVu Sans is 1.16 times its font's size; a little more covers other fonts. A
// glyph is at most about twice as wide as the font's size.
constexpr double lineRatio = 1.25;
constexpr double glyphRatio = 2;
// The least a character costs, whatever its size: what it costs at the document's own size
// (16 px). Qt's work is per character too (shaping, line breaking), and a text at one pixel or
// less lays out no faster than at 16 px; so a text holds at most 2^21 / 32 = 65,536 characters.
constexpr double leastCharacter = 32;
// What an item of Qt's costs more than its characters, in characters: Qt shapes each item on
// its own (and looks for a font for it), and 66,000 characters of alternating scripts took it
// 0.6 to 0.9 s where 65,536 letters of one script take 40 ms.
constexpr double itemCharacters = 16;
// What 100 % of a width is at most: a page.
constexpr double pageWidth = 1100;
// The most a size adjustment (<font size="7">, "xx-large") makes of the document's font, and
// the margins Qt gives a paragraph.
constexpr double adjustedFont = 48;
constexpr double paragraphMargins = 24;
// Qt's spacing between the cells of a table that names none.
constexpr double defaultCellSpacing = 2;

bool isBlock(QStringView tag)
{
    return tag == u"p" || tag == u"div" || tag == u"td" || tag == u"th" || tag == u"caption";
}

bool isCell(QStringView tag)
{
    return tag == u"td" || tag == u"th";
}

// The elements of a table that hold rows or cells, not text.
bool isTableStructure(QStringView tag)
{
    return tag == u"table" || tag == u"thead" || tag == u"tbody" || tag == u"tfoot" || tag == u"tr";
}

// Where Qt's reader lets an element be a child of another; elsewhere it goes up until it is.
bool allowedIn(QStringView tag, QStringView parent)
{
    if (tag == u"tr")
        return parent == u"table" || parent == u"thead" || parent == u"tbody" || parent == u"tfoot";
    if (isCell(tag))
        return parent == u"tr";
    if (tag == u"thead" || tag == u"tbody" || tag == u"tfoot" || tag == u"caption")
        return parent == u"table";
    return true;
}

// --- Numbers, as the reducer keeps them: a sign, digits with at most one ".", a unit ---

struct Number
{
    double value = 0;
    QString unit; // lower case; "" for a plain number
};

std::optional<Number> number(QStringView t)
{
    qsizetype i = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    const qsizetype start = i;
    while (i < t.size() && ((t[i] >= u'0' && t[i] <= u'9') || t[i] == u'.'))
        ++i;
    if (i == start)
        return std::nullopt;
    bool ok = false;
    const double value = t.left(i).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return Number { std::abs(value), t.mid(i).toString().toLower() };
}

// A length in pixels; `font` is what an em is, `whole` what 100 % is.
std::optional<double> pixels(const Number &n, double font, double whole)
{
    if (n.unit.isEmpty() || n.unit == u"px")
        return n.value;
    if (n.unit == u"pt")
        return n.value * 4 / 3;
    if (n.unit == u"cm")
        return n.value * 96 / 2.54;
    if (n.unit == u"mm")
        return n.value * 96 / 25.4;
    if (n.unit == u"em")
        return n.value * font;
    if (n.unit == u"%")
        return n.value / 100 * whole;
    return std::nullopt;
}

// The pieces of a style value between blanks, commas, quotes and "!".
template<typename Each>
void forEachPiece(QStringView value, Each each)
{
    const auto separator = [](QChar c) { return c.isSpace() || c == u',' || c == u'\'' || c == u'!'; };
    qsizetype i = 0;
    while (i < value.size()) {
        while (i < value.size() && separator(value[i]))
            ++i;
        const qsizetype start = i;
        while (i < value.size() && !separator(value[i]))
            ++i;
        if (i > start)
            each(value.mid(start, i - start));
    }
}

// The sum of the lengths in a value, in pixels.
double lengths(QStringView value, double font, double whole)
{
    double sum = 0;
    forEachPiece(value, [&](QStringView piece) {
        if (const auto n = number(piece))
            sum += pixels(*n, font, whole).value_or(0);
    });
    return sum;
}

template<typename Each>
void forEachDeclaration(QStringView style, Each each)
{
    for (const QStringView declaration : style.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0)
            each(declaration.left(colon).trimmed().toString().toLower(), declaration.mid(colon + 1).trimmed(),
                declaration.trimmed());
    }
}

// --- Sizes ---

bool isSizeProperty(QStringView name)
{
    return name == u"font-size" || name == u"line-height" || name == u"letter-spacing" || name == u"word-spacing"
        || name == u"text-indent" || name == u"width" || name == u"height" || name.startsWith(u"margin")
        || name.startsWith(u"padding")
        || (name.startsWith(u"border") && name != u"border-color" && name != u"border-style"
            && name != u"border-collapse");
}

bool isSizeAttribute(QStringView name)
{
    return name == u"width" || name == u"height" || name == u"border" || name == u"cellpadding"
        || name == u"cellspacing" || name == u"size";
}

void takeSizesOut(QList<WrittenAttribute> &attributes)
{
    attributes.removeIf([](const WrittenAttribute &a) { return isSizeAttribute(a.name); });
    for (WrittenAttribute &a : attributes) {
        if (a.name != u"style")
            continue;
        QStringList kept;
        forEachDeclaration(a.value, [&](const QString &name, QStringView, QStringView written) {
            if (!isSizeProperty(name))
                kept.append(written.toString());
        });
        a.value = kept.join(u';');
    }
    attributes.removeIf([](const WrittenAttribute &a) { return a.value.isEmpty(); });
}

void takeSpansOut(QList<WrittenAttribute> &attributes)
{
    attributes.removeIf([](const WrittenAttribute &a) { return a.name == u"colspan" || a.name == u"rowspan"; });
}

// What an element's own attributes make of it.
struct Declared
{
    double font = 0;
    double lineFactor = 0;
    double linePx = 0;
    double spacing = 0;
    double once = 0; // its own margins, paddings, widths, heights, indents, borders
    double perCell = 0; // for a table: what each cell of its grid adds
    qsizetype colspan = 1;
    qsizetype rowspan = 1;
};

Declared declared(QStringView tag, const QList<WrittenAttribute> &attributes, double outerFont)
{
    Declared d;
    d.font = outerFont;
    const QString *style = nullptr;
    for (const WrittenAttribute &a : attributes) {
        if (a.name == u"style")
            style = &a.value;
        else if (a.name == u"size")
            d.font = std::max(d.font, adjustedFont);
    }
    // The font first: an em is the element's own font.
    if (style) {
        forEachDeclaration(*style, [&](const QString &name, QStringView value, QStringView) {
            if (name != u"font-size")
                return;
            if (const auto n = number(value)) {
                if (!n->unit.isEmpty())
                    d.font = pixels(*n, outerFont, outerFont).value_or(d.font);
            } else {
                d.font = std::max(d.font, adjustedFont); // "large", "xx-large"…
            }
        });
    }
    const bool table = tag == u"table";
    const double font = d.font;
    if (style) {
        forEachDeclaration(*style, [&](const QString &name, QStringView value, QStringView) {
            if (name == u"font-size")
                return;
            if (name == u"line-height") {
                if (const auto n = number(value)) {
                    if (n->unit.isEmpty())
                        d.lineFactor = n->value;
                    else if (n->unit == u"%")
                        d.lineFactor = n->value / 100;
                    else
                        d.linePx = pixels(*n, font, font).value_or(0);
                }
            } else if (name == u"letter-spacing" || name == u"word-spacing") {
                d.spacing += lengths(value, font, font);
            } else if (table && (name.startsWith(u"padding") || name.startsWith(u"border"))) {
                d.perCell += 2 * lengths(value, font, pageWidth);
            } else if (isSizeProperty(name)) {
                d.once += lengths(value, font, pageWidth);
            }
        });
    }
    for (const WrittenAttribute &a : attributes) {
        const auto n = number(a.value);
        if (!n)
            continue;
        if (a.name == u"colspan")
            d.colspan = std::max<qsizetype>(1, qsizetype(n->value));
        else if (a.name == u"rowspan")
            d.rowspan = std::max<qsizetype>(1, qsizetype(n->value));
        else if (table && (a.name == u"cellpadding" || a.name == u"border"))
            d.perCell += 2 * pixels(*n, font, pageWidth).value_or(0);
        else if (table && a.name == u"cellspacing")
            d.perCell += pixels(*n, font, pageWidth).value_or(0);
        else if (a.name == u"width" || a.name == u"height" || a.name == u"border" || a.name == u"cellpadding"
            || a.name == u"cellspacing")
            d.once += pixels(*n, font, pageWidth).value_or(0);
    }
    return d;
}

} // namespace

LayoutCost::LayoutCost() = default;

QStringView LayoutCost::cutMark()
{
    return u" […]";
}

bool LayoutCost::isFull() const
{
    return m_cut || m_tags >= maxTags;
}

bool LayoutCost::isCut() const
{
    return m_cut;
}

LayoutCost::Context LayoutCost::context() const
{
    return m_open.isEmpty() ? Context {} : m_open.constLast().context;
}

// The grid of the nearest table at or below `from` among the open elements.
qsizetype LayoutCost::tableOf(qsizetype from) const
{
    for (qsizetype i = from; i >= 0; --i) {
        if (m_open[i].grid >= 0)
            return m_open[i].grid;
    }
    return -1;
}

namespace {

double lineCost(double font, double lineFactor, double linePx)
{
    return std::max(font * lineRatio * std::max(1.0, lineFactor), linePx);
}

double charCostIn(double font, double lineFactor, double linePx, double spacing)
{
    return std::max({ lineCost(font, lineFactor, linePx), font * glyphRatio + spacing, leastCharacter });
}

// Rows by columns, every row as wide as the widest, spans included.
qsizetype cellsOf(qsizetype rows, qsizetype deepestSpan, qsizetype columns, qsizetype spanColumns)
{
    return (rows + deepestSpan - 1) * (columns + spanColumns);
}

} // namespace

bool LayoutCost::open(const QString &tag, QList<WrittenAttribute> &attributes)
{
    if (isFull())
        return false;

    // Where Qt's reader puts the element: its parent among the open elements (those after it
    // end), and the table, or table and row, it makes for a row or a cell outside them.
    qsizetype parent = m_open.size() - 1;
    const auto chainHas = [&](QStringView name) {
        for (qsizetype i = parent; i >= 0; --i) {
            if (m_open[i].tag == name)
                return true;
        }
        return false;
    };
    // A row outside a table, or a cell outside a row, gets a table of its own from Qt, and the
    // end tags after it close nothing of that table: Qt nested such tables a dozen deep where
    // they seemed side by side, and took seconds over a few hundred of them. A text keeps the
    // first (a print's row of server cells is reduced alone, then set in its page's table),
    // held open to its end; any later one goes, its text stays.
    int made = 0; // 1: a table, 2: a table and a row
    if (isCell(tag) && !chainHas(u"tr"))
        made = 2;
    else if (tag == u"tr" && !chainHas(u"table"))
        made = 1;
    if (made > 0 && m_madeTable)
        return false;
    if (made == 0) {
        // A paragraph ends the paragraph it would be in, unless a division or a cell is nearer.
        if (tag == u"p") {
            qsizetype block = parent;
            while (block >= 0 && !isBlock(m_open[block].tag))
                --block;
            if (block >= 0 && m_open[block].tag == u"p")
                parent = block - 1;
        }
        while (parent >= 0 && !allowedIn(tag, m_open[parent].tag))
            --parent;
    }
    const bool opens = tag != u"br";
    if (parent + 1 + made + (opens ? 1 : 0) > maxDepth)
        return false;
    // A table between a table's rows and cells, outside any cell, is laid out by Qt as if each
    // held the next: a dozen of them in a row took it minutes. So is one inside a link, a span
    // or a paragraph opened there, outside any cell too. It goes; its rows and cells join the
    // table around.
    qsizetype holder = parent;
    while (holder >= 0 && !isCell(m_open[holder].tag) && !isTableStructure(m_open[holder].tag))
        --holder;
    if (tag == u"table" && holder >= 0 && isTableStructure(m_open[holder].tag))
        return false;
    const bool table = tag == u"table";
    if ((table || made > 0) && m_tables >= maxTables)
        return false;
    qsizetype tables = (made > 0 ? 1 : 0) + (table ? 1 : 0);
    for (qsizetype i = 0; i <= parent; ++i)
        tables += m_open[i].tag == u"table" ? 1 : 0;
    if (tables > maxTableDepth)
        return false;
    // A table whose first cell would pass the grids' bound goes at once: its rows and cells
    // would go, and text left between a table's rows is not shown.
    if (table && m_gridCells + (qsizetype(1) << (tables - 1)) > maxGridCells)
        return false;

    if (m_total > sizesBudget)
        takeSizesOut(attributes);
    Context outer = parent >= 0 ? m_open[parent].context : Context {};
    if (made > 0)
        outer.weight *= 2;
    Declared d = declared(tag, attributes, outer.font);
    Context inner = outer;
    if (table)
        inner.weight *= 2;
    inner.font = d.font;
    if (d.lineFactor > 0)
        inner.lineFactor = d.lineFactor;
    if (d.linePx > 0)
        inner.linePx = d.linePx;
    inner.spacing += d.spacing;
    const double line = lineCost(inner.font, inner.lineFactor, inner.linePx);

    // The grid a row or a cell goes into, as it becomes.
    const qsizetype depthWeight = qsizetype(1) << std::max<qsizetype>(0, tables - 1 - (table ? 1 : 0));
    const Grid madeGrid { 0, 0, 0, 0, 1, 0, defaultCellSpacing + lineCost(outer.font, outer.lineFactor, outer.linePx),
        depthWeight };
    qsizetype gridIndex = -1;
    Grid before;
    Grid after;
    qsizetype spanArea = 0;
    if (tag == u"tr" || isCell(tag)) {
        gridIndex = made > 0 ? m_grids.size() : tableOf(parent);
        if (gridIndex < 0)
            return false;
        before = made > 0 ? madeGrid : m_grids[gridIndex];
        if (made == 2)
            before.rows = 1;
        const auto place = [&](qsizetype colspan, qsizetype rowspan) {
            Grid g = before;
            if (tag == u"tr") {
                g.rows += 1;
                g.rowColumns = 0;
            } else {
                g.rowColumns += colspan;
                g.columns = std::max(g.columns, g.rowColumns);
                if (rowspan > 1) {
                    g.spanColumns += colspan;
                    g.deepestSpan = std::max(g.deepestSpan, rowspan);
                }
            }
            g.cells = cellsOf(std::max<qsizetype>(g.rows, 1), g.deepestSpan, g.columns, g.spanColumns);
            return g;
        };
        const auto fits = [&](const Grid &g) {
            return m_gridCells + (g.cells - before.cells) * g.weight <= maxGridCells;
        };
        after = place(d.colspan, d.rowspan);
        if (d.colspan > 1 || d.rowspan > 1) {
            spanArea = d.colspan * d.rowspan;
            if (!fits(after) || m_spanArea + spanArea > maxSpanArea) {
                takeSpansOut(attributes);
                spanArea = 0;
                after = place(1, 1);
            }
        }
        if (!fits(after))
            return false;
    }

    double charge = d.once;
    if (tag == u"p" || tag == u"div" || tag == u"caption" || tag == u"br")
        charge += line;
    if (tag == u"p")
        charge += paragraphMargins;
    if (gridIndex >= 0)
        charge += (after.cells - before.cells) * after.perCell;
    charge *= outer.weight;
    if (m_total + charge > extentBudget) {
        m_cut = true;
        return false;
    }

    m_open.resize(parent + 1);
    if (made > 0) {
        m_madeTable = true;
        ++m_tables;
        m_grids.append(madeGrid);
        m_open.append(Element { u"table"_s, outer, m_grids.size() - 1, true });
        if (made == 2)
            m_open.append(Element { u"tr"_s, outer, -1, true });
    }
    if (gridIndex >= 0) {
        m_gridCells += (after.cells - before.cells) * after.weight;
        m_grids[gridIndex] = after;
    }
    m_spanArea += spanArea;
    if (table) {
        ++m_tables;
        m_grids.append(Grid { 0, 0, 0, 0, 1, 0, defaultCellSpacing + line + d.perCell, qsizetype(1) << (tables - 1) });
        m_open.append(Element { tag, inner, m_grids.size() - 1 });
    } else if (opens) {
        m_open.append(Element { tag, inner, -1 });
    }
    m_total += charge;
    ++m_tags;
    return true;
}

bool LayoutCost::close(QStringView tag)
{
    // Nothing at or under a table Qt made for a stray row closes: it stays open to the end.
    for (qsizetype i = m_open.size() - 1; i >= 0 && !m_open[i].lasting; --i) {
        if (m_open[i].tag == tag) {
            m_open.resize(i);
            return true;
        }
    }
    return false;
}

qsizetype LayoutCost::text(qsizetype length, const QList<qsizetype> &items)
{
    if (m_cut || length <= 0)
        return 0;
    const Context here = context();
    const double cost = charCostIn(here.font, here.lineFactor, here.linePx, here.spacing) * here.weight;
    const double perItem = itemCharacters * leastCharacter * here.weight;
    const double room = extentBudget - m_total;
    if (length * cost + items.size() * perItem <= room) {
        m_total += length * cost + items.size() * perItem;
        return length;
    }
    m_cut = true;
    // As many characters as fit with the items they start.
    double spent = 0;
    qsizetype kept = 0;
    qsizetype limit = length;
    for (const qsizetype item : items) {
        if (item >= length)
            break;
        const double upTo = spent + (item - kept) * cost;
        if (upTo + perItem > room) {
            limit = item;
            break;
        }
        spent = upTo + perItem;
        kept = item;
    }
    return std::min(limit, kept + qsizetype(std::max(0.0, room - spent) / cost));
}

bool LayoutCost::isOpen(QStringView tag) const
{
    return std::any_of(m_open.begin(), m_open.end(), [&](const Element &e) { return e.tag == tag; });
}

} // namespace richtext

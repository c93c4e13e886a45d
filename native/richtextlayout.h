#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What laying out a reduced text may cost, followed as the reducer writes it, so that whatever
// the server sends lays out in well under a second and within the 2^23 px that Qt's text
// layout can hold. It builds the same tree of open elements as Qt's HTML reader (a <p> ends
// the <p> before it, a cell ends the cell before it, a closing tag closes up to the nearest
// element of its name) and charges
// the text, in pixels, the most it may stretch the page at the size it is drawn:
// - each character the height of its line (font size x 1.25 x line-height multiple, or the
//   line-height length) or its width with its letter and word spacing, whichever is larger,
//   and never less than at the document's own size (32 px for 16 px): Qt's cost is per
//   character too, and a character at one pixel or less costs it as much;
// - each line break, paragraph and division one line; each length an element declares
//   (margins, paddings, widths, heights, indents, borders) once; each cell of a table's grid
//   its table's padding, spacing and border;
// - inside a table, twice that for each table around: Qt lays a table's cells out more than
//   once, and sixty thousand letters four tables deep take a quarter of a second.
// The limits, for a whole text:
// - elements open within each other at most 32 deep, tables within tables at most 4: a deeper
//   tag is dropped and its text stays (Qt's reader walks the open elements at each tag);
// - at most 5,000 tags written: the ones after are dropped and their text stays;
// - a row outside a table, or a cell outside a row, gets a table of its own from Qt's reader,
//   which no end tag closes, and the next such row or cell goes inside it (forty of them in a
//   row, each seemingly closed, were nested forty deep): a text keeps the first, counted as
//   that table open to its end (a print's row of server cells is reduced alone), and later
//   ones are dropped, their text staying;
// - a table opened between a table's rows or cells (outside any cell, directly or inside a link,
//   a span or a paragraph opened there) is dropped, its rows and
//   cells join the table around: Qt lays such tables out as if each held the next;
// - at most 100 tables in the whole text, nested ones included: the table tags after them
//   are dropped (Qt's time grows with their number: 600 tables of one cell each take it more
//   than a tenth of a second);
// - the grids of all tables (rows x columns, as the spans of the cells make them) hold at
//   most 600 cells together, a cell of a table within a table counting twice as much as one
//   of the table around it, and the spans of all cells (columns x rows, summed over every
//   cell that spans) at most 600 too: a cell whose spans would pass either loses its spans,
//   and a row or a cell that passes the grid's bound even so is dropped (its text stays in
//   the cell before);
// - past 2^20 px, a tag keeps no size of its own (font size, line height, spacing, margins,
//   paddings, widths, heights, borders);
// - past 2^21 px, a quarter of what Qt's layout can hold, the text is cut there and ends
//   with " […]";
// - each item Qt makes of the text (a run of one script and one direction) costs sixteen
//   characters more: a text whose script or direction changes at every character is cut at
//   about 3,900 of them.
namespace richtext {

// An attribute as the reducer writes it; a style holds only plain declarations.
struct WrittenAttribute
{
    QString name;
    QString value;
};

class LayoutCost
{
public:
    LayoutCost();

    // Whether no tag can be written any more (the most tags, or the text was cut).
    bool isFull() const;

    // Whether the opening tag `tag` is written, with `attributes` as it leaves them (sizes
    // taken out past 2^20 px, spans taken out to keep the grids small). When it is not, its
    // text stays, unless the text was cut here (isCut()).
    bool open(const QString &tag, QList<WrittenAttribute> &attributes);
    // Whether a closing tag is written: only when it closes an open element.
    bool close(QStringView tag);
    // How many of `length` characters of text (escaped, as written) are kept: all of them, or
    // as many as fit when the text is cut there. `items` are the offsets, in order, where Qt
    // starts an item of its own (another script or direction): each costs as many pixels as
    // several characters, since Qt shapes and places each item on its own.
    qsizetype text(qsizetype length, const QList<qsizetype> &items = {});

    // Whether an element of this name is open.
    bool isOpen(QStringView tag) const;

    bool isCut() const;

    // The mark that ends a cut text (not charged: it ends the text).
    static QStringView cutMark();

private:
    // What an element passes on to the text inside it.
    struct Context
    {
        double font = 16; // px
        double lineFactor = 1;
        double linePx = 0; // a line-height length: the least height of a line
        double spacing = 0; // letter and word spacing, px
        double weight = 1; // what a pixel costs here: twice as much in each table around
    };
    struct Element
    {
        QString tag;
        Context context;
        qsizetype grid = -1; // a table's grid in m_grids
        bool lasting = false; // made by Qt for a stray row or cell: no end tag closes it
    };
    // A table's grid as Qt makes it: every row as wide as the widest, spans included.
    struct Grid
    {
        qsizetype rows = 0;
        qsizetype rowColumns = 0;
        qsizetype columns = 0;
        qsizetype spanColumns = 0; // columns that cells spanning several rows may push aside
        qsizetype deepestSpan = 1;
        qsizetype cells = 0;
        double perCell = 0;
        qsizetype weight = 1; // what each of its cells counts for: Qt lays a table in a table out twice
    };

    Context context() const;
    qsizetype tableOf(qsizetype from) const;

    QList<Element> m_open;
    QList<Grid> m_grids; // one per table, open or closed
    double m_total = 0;
    qsizetype m_tags = 0;
    qsizetype m_gridCells = 0;
    qsizetype m_tables = 0;
    qsizetype m_spanArea = 0;
    bool m_madeTable = false;
    bool m_cut = false;
};

} // namespace richtext

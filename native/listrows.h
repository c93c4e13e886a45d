#pragma once

#include <QCollator>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <vector>

// How the list model reads a row's value: JSON text of cells (a table row's "colonnes"), a JSON
// object, or plain text; which rows a filter text keeps; and the keys rows sort by. Each row is
// read once into a Row and kept until the row changes, so a keystroke in a search field costs
// one pass of plain string matching over the rows.
namespace listrows {

// The whole text, trimmed, as a number: group blanks (space, no-break space, narrow no-break
// space) are dropped, a leading "-" is allowed and a comma counts as the decimal point.
// "12 500" is 12500, "12,5" is 12.5, "KOUASSI Jean", "12 kg" and "" are no number.
std::optional<double> numberOf(QStringView text);

// Case folding for "contains, ignoring case" by plain comparison of folded texts.
QString folded(QStringView text);

// One row's value, read once.
struct Row {
    enum Kind : quint8 { Text, Object, Cells };

    QString text; // Cells: the cells' texts joined by '\n'; Object: the member's text; Text: as is
    QVarLengthArray<int, 8> cellEnds; // Cells: where each cell ends in text
    QVarLengthArray<double, 4> numbers; // the cells (or the text) that are numbers
    QString asc, desc; // a one-cell row's sort keys, one per column, separated by "|"
    // Last, what a search reads of every row: next to whatever follows the row in memory (the
    // list model's "read" flag), so that a search touches one cache line per row.
    Kind kind = Text;
    QString foldedText; // text, case-folded

    int cellCount() const { return int(cellEnds.size()); }
    QStringView cell(int i) const;
    // The text this row sorts by on a column: a section row (fewer than two cells) by its
    // "asc" or "desc" key of that column, a row of cells by that cell, others by their text.
    QString sortText(int column, Qt::SortOrder order) const;
};

// Where the list model keeps its rows' folded texts: one after the other in large blocks, so
// that a search's pass over the rows in order reads memory in order rather than a small
// allocation per row scattered over the heap (at 100,000 rows the scattered reads cost more
// than the comparisons).
class TextPool {
public:
    // A copy of text, valid until clear() or until the pool is destroyed.
    QString keep(QStringView text);
    void clear();
    qsizetype size() const { return m_kept; } // the characters kept since the last clear()

private:
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    qsizetype m_used = 0; // in the last block
    qsizetype m_capacity = 0; // of the last block
    qsizetype m_kept = 0;
};

// Reads a row's value. member names the object member an object value is read by.
Row readRow(QStringView value, const QString &member);

// A filter word's comparison: ">=", ">", "<=" or "<" (looked for in that order) followed by a
// number. A word without an operator, or whose operand is no number, compares nothing.
struct Comparison {
    enum Op : quint8 { None, Ge, Gt, Le, Lt };
    Op op = None;
    double operand = 0;

    static Comparison parse(QStringView word);
    bool holdsFor(double value) const;
};

// A filter text, compiled once. A row of cells is kept when one of the text's words is found in
// one of its cells (ignoring case) or compares true with a cell that is a number. An object or
// a plain text is kept when the whole filter text compares true with it or is found in it as a
// regular expression (ignoring case); a text that is no valid expression is looked for as is.
class Filter {
public:
    Filter() = default;
    explicit Filter(const QString &text);

    bool isEmpty() const { return m_text.isEmpty(); }
    QString text() const { return m_text; }
    bool accepts(const Row &row) const;
    // A filter of plain words (no comparison, no expression) reads nothing of a row but its
    // kind and folded text; acceptsFolded then answers as accepts would.
    bool isPlain() const { return !m_useExpression && !m_anyComparison && m_whole.op == Comparison::None; }
    bool acceptsFolded(Row::Kind kind, QStringView foldedText) const;
    // True when every row this filter keeps, wider keeps too, seen from the texts alone: each
    // word extends the word of wider at its place (and the whole text extends wider's), with
    // neither holding a comparison or an expression. A search keystroke that adds a letter
    // then only tests the rows wider kept.
    bool narrows(const Filter &wider) const;

private:
    struct Word {
        QString text; // folded
        Comparison comparison;
    };
    bool acceptsCells(const Row &row) const;
    bool acceptsText(const Row &row) const;

    QString m_text; // trimmed, inner blanks made single
    QList<Word> m_words;
    bool m_anyComparison = false;
    Comparison m_whole;
    QString m_literal; // the folded text, when it holds no expression characters
    QRegularExpression m_expression;
    bool m_useExpression = false;
};

// A sort key: a number when the whole text is one, otherwise the text's collation key. A key
// that is a number also carries its collation key when it has to be compared with a text.
struct SortKey {
    std::optional<double> number;
    std::optional<QCollatorSortKey> collation;
};

// Both numbers: by value; otherwise by collation (both keys then need their collation keys).
int compare(const SortKey &left, const SortKey &right);

} // namespace listrows

#include "listrows.h"

#include "jsonreader.h"

#include <QJsonValue>
#include <QVariant>
#include <algorithm>
#include <charconv>

namespace listrows {

namespace {

// JSON nesting deeper than this is not read (QJsonDocument's own limit).
constexpr int maxDepth = 1024;

// A strict JSON reader over the row's UTF-16 text that keeps only what the list rules read: the
// "colonne", "asc" and "desc" members of a row of cells, or one member of an object. It avoids
// building a document per row, which was most of the cost of reading a list of thousands of
// rows, and appends what it keeps straight into the row. It accepts what QJsonDocument accepts,
// so a row reads the same either way; anything that is not exactly one JSON array or object is
// refused.
class RowReader {
public:
    explicit RowReader(QStringView text)
        : m_p(text.begin())
        , m_end(text.end())
    {
    }

    bool read(Row &row, const QString &member)
    {
        if (m_p != m_end && m_p->unicode() == 0xFEFF)
            ++m_p;
        skipSpace();
        if (m_p == m_end)
            return false;
        bool ok = false;
        if (m_p->unicode() == u'[') {
            row.kind = Row::Cells;
            row.text.reserve(m_end - m_p); // one allocation, trimmed once read
            ok = cells(row);
        } else if (m_p->unicode() == u'{') {
            row.kind = Row::Object;
            const QStringView keys[] = { member };
            QString *outs[] = { &row.text };
            ok = object(keys, outs, 1);
        }
        skipSpace();
        return ok && m_p == m_end;
    }

private:
    void skipSpace()
    {
        while (m_p != m_end) {
            const char16_t c = m_p->unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                return;
            ++m_p;
        }
    }

    bool at(char16_t c) const { return m_p != m_end && m_p->unicode() == c; }

    // Ends the current array or object at its closing character, or steps over the comma
    // before the next entry; false on anything else.
    bool next(char16_t close, bool &done)
    {
        skipSpace();
        if (at(u',')) {
            ++m_p;
            return true;
        }
        if (at(close)) {
            ++m_p;
            done = true;
            --m_depth;
            return true;
        }
        return false;
    }

    bool enter()
    {
        ++m_p;
        return ++m_depth <= maxDepth;
    }

    bool cells(Row &row)
    {
        if (!enter())
            return false;
        skipSpace();
        if (at(u']')) {
            ++m_p;
            --m_depth;
            return true;
        }
        for (bool done = false; !done;) {
            if (!row.cellEnds.isEmpty())
                row.text += u'\n';
            skipSpace();
            if (at(u'{')) {
                // Only the first cell's sort keys count.
                const QStringView keys[] = { u"colonne", u"asc", u"desc" };
                QString *outs[] = { &row.text, &row.asc, &row.desc };
                if (!object(keys, outs, row.cellEnds.isEmpty() ? 3 : 1))
                    return false;
            } else if (!value(nullptr)) {
                return false;
            }
            row.cellEnds.append(int(row.text.size()));
            if (!next(u']', done))
                return false;
        }
        return true;
    }

    // Reads an object, appending to outs[i] the text of the member named keys[i] (the last of
    // equal keys wins, as in QJsonDocument).
    bool object(const QStringView *keys, QString *const *outs, int count)
    {
        if (!enter())
            return false;
        qsizetype starts[3] = {};
        for (int i = 0; i < count; ++i)
            starts[i] = outs[i]->size();
        skipSpace();
        if (at(u'}')) {
            ++m_p;
            --m_depth;
            return true;
        }
        for (bool done = false; !done;) {
            skipSpace();
            QStringView key;
            if (!at(u'"') || !string(key))
                return false;
            skipSpace();
            if (!at(u':'))
                return false;
            ++m_p;
            QString *out = nullptr;
            for (int i = 0; i < count && !out; ++i) {
                if (key == keys[i]) {
                    out = outs[i];
                    out->truncate(starts[i]);
                }
            }
            if (!value(out) || !next(u'}', done))
                return false;
        }
        return true;
    }

    bool skipArray()
    {
        if (!enter())
            return false;
        skipSpace();
        if (at(u']')) {
            ++m_p;
            --m_depth;
            return true;
        }
        for (bool done = false; !done;) {
            if (!value(nullptr) || !next(u']', done))
                return false;
        }
        return true;
    }

    // Any value; out, when given, receives its text: a string as is, a number in decimal,
    // true and false by name, and nothing for null, objects and arrays.
    bool value(QString *out)
    {
        skipSpace();
        if (m_p == m_end)
            return false;
        switch (m_p->unicode()) {
        case u'{':
            return object(nullptr, nullptr, 0);
        case u'[':
            return skipArray();
        case u'"': {
            QStringView text;
            if (!string(text))
                return false;
            if (out)
                out->append(text);
            return true;
        }
        case u't':
            return word(u"true", out);
        case u'f':
            return word(u"false", out);
        case u'n':
            return word(u"null", nullptr);
        default:
            return number(out);
        }
    }

    bool word(QStringView w, QString *out)
    {
        if (m_end - m_p < w.size() || QStringView(m_p, w.size()) != w)
            return false;
        m_p += w.size();
        if (out)
            out->append(w);
        return true;
    }

    void digits()
    {
        while (m_p != m_end && m_p->unicode() >= u'0' && m_p->unicode() <= u'9')
            ++m_p;
    }

    // As lenient as QJsonDocument: "1." and ".5" are numbers there, and so here.
    bool number(QString *out)
    {
        const QChar *start = m_p;
        if (at(u'-'))
            ++m_p;
        const QChar *integer = m_p;
        if (at(u'0'))
            ++m_p;
        else
            digits();
        bool plain = m_p != integer;
        if (at(u'.')) {
            ++m_p;
            digits();
            plain = false;
        }
        if (at(u'e') || at(u'E')) {
            ++m_p;
            if (at(u'+') || at(u'-'))
                ++m_p;
            digits();
            plain = false;
        }
        if (plain && !out)
            return true; // a whole number needs no conversion to be known valid
        bool ok = false;
        const double value = QStringView(start, m_p).toDouble(&ok);
        if (ok && out) // the same text as QJsonValue gives for the number
            out->append(QJsonValue(value).toVariant().toString());
        return ok;
    }

    // A string's content: a view of the text itself, or of a scratch copy when it holds
    // escapes (valid until the next string is read).
    bool string(QStringView &content)
    {
        ++m_p;
        const QChar *start = m_p;
        while (m_p != m_end) {
            const char16_t c = m_p->unicode();
            if (c == u'"') {
                content = QStringView(start, m_p);
                ++m_p;
                return true;
            }
            if (c == u'\\')
                break;
            ++m_p;
        }
        m_scratch.truncate(0);
        m_scratch.append(QStringView(start, m_p));
        while (m_p != m_end) {
            const char16_t c = m_p->unicode();
            ++m_p;
            if (c == u'"') {
                content = m_scratch;
                return true;
            }
            if (c != u'\\') {
                m_scratch.append(QChar(c));
                continue;
            }
            if (m_p == m_end)
                return false;
            char16_t e = m_p->unicode();
            ++m_p;
            switch (e) {
            case u'b':
                e = u'\b';
                break;
            case u'f':
                e = u'\f';
                break;
            case u'n':
                e = u'\n';
                break;
            case u'r':
                e = u'\r';
                break;
            case u't':
                e = u'\t';
                break;
            case u'u': {
                if (m_end - m_p < 4)
                    return false;
                e = 0;
                for (int i = 0; i < 4; ++i, ++m_p) {
                    const int h = jsonreader::hexDigit(m_p->unicode());
                    if (h < 0)
                        return false;
                    e = char16_t(e * 16 + h);
                }
                break;
            }
            default: // '"', '\\', '/', and like QJsonDocument any other character
                break;
            }
            m_scratch.append(QChar(e));
        }
        return false;
    }

    const QChar *m_p;
    const QChar *m_end;
    int m_depth = 0;
    QString m_scratch;
};

// Whether needle occurs in haystack, comparing code units. Search words are short and rows'
// texts a few dozen characters: looking for the word's first character with QStringView's
// vectorised search, then comparing the rest there, beats a Boyer-Moore matcher's set-up and
// skips on such texts.
bool occurs(QStringView needle, QStringView haystack)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    const QChar first = needle.front();
    const char16_t *rest = reinterpret_cast<const char16_t *>(needle.data()) + 1;
    const char16_t *hay = reinterpret_cast<const char16_t *>(haystack.data());
    const qsizetype last = haystack.size() - n;
    for (qsizetype at = 0; at <= last; ++at) {
        at = haystack.first(last + 1).indexOf(first, at);
        if (at < 0)
            return false;
        if (std::equal(rest, rest + n - 1, hay + at + 1))
            return true;
    }
    return false;
}

bool isGroupBlank(char16_t c)
{
    return c == u' ' || c == 0x00A0 || c == 0x202F;
}

} // namespace

std::optional<double> numberOf(QStringView text)
{
    char buffer[64];
    int size = 0;
    bool point = false;
    bool afterDigit = false;
    for (const QChar qc : text.trimmed()) {
        const char16_t c = qc.unicode();
        if (isGroupBlank(c))
            continue;
        if (size == int(sizeof buffer))
            return std::nullopt;
        if (c >= u'0' && c <= u'9') {
            buffer[size++] = char(c);
            afterDigit = true;
        } else if (c == u'-' && size == 0) {
            buffer[size++] = '-';
        } else if ((c == u',' || c == u'.') && afterDigit && !point) {
            buffer[size++] = '.';
            point = true;
            afterDigit = false;
        } else {
            return std::nullopt;
        }
    }
    if (!afterDigit)
        return std::nullopt;
    double value = 0;
    if (std::from_chars(buffer, buffer + size, value).ec != std::errc())
        return std::nullopt;
    return value;
}

QString folded(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            d[i] = (c >= u'A' && c <= u'Z') ? QChar(c + 32) : QChar(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            d[i] = QChar(QChar::highSurrogate(u));
            d[++i] = QChar(QChar::lowSurrogate(u));
        } else {
            d[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
    return out;
}

QStringView Row::cell(int i) const
{
    if (i < 0 || i >= cellCount())
        return {};
    const int start = i == 0 ? 0 : cellEnds[i - 1] + 1;
    return QStringView(text).mid(start, cellEnds[i] - start);
}

QString Row::sortText(int column, Qt::SortOrder order) const
{
    if (kind != Cells)
        return text;
    if (cellCount() >= 2)
        return cell(column).toString();
    if (column < 0)
        return {};
    const QString &keys = order == Qt::AscendingOrder ? asc : desc;
    qsizetype start = 0;
    for (int i = 0; i < column; ++i) {
        const qsizetype bar = keys.indexOf(u'|', start);
        if (bar < 0)
            return {};
        start = bar + 1;
    }
    const qsizetype bar = keys.indexOf(u'|', start);
    return keys.mid(start, bar < 0 ? -1 : bar - start);
}

QString TextPool::keep(QStringView text)
{
    constexpr qsizetype blockSize = 64 * 1024;
    const qsizetype n = text.size();
    if (n == 0)
        return {};
    if (m_blocks.empty() || m_capacity - m_used < n) {
        m_capacity = std::max(blockSize, n);
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(m_capacity)));
        m_used = 0;
    }
    char16_t *at = m_blocks.back().get() + m_used;
    std::copy(text.utf16(), text.utf16() + n, at);
    m_used += n;
    m_kept += n;
    return QString::fromRawData(reinterpret_cast<const QChar *>(at), n);
}

void TextPool::clear()
{
    m_blocks.clear();
    m_used = m_capacity = m_kept = 0;
}

Row readRow(QStringView value, const QString &member)
{
    Row row;
    if (!RowReader(value).read(row, member)) {
        row = Row();
        row.text = value.toString();
    }
    row.text.squeeze();
    row.foldedText = folded(row.text);
    if (row.kind == Row::Cells) {
        for (int i = 0; i < row.cellCount(); ++i) {
            if (const auto n = numberOf(row.cell(i)))
                row.numbers.append(*n);
        }
    } else if (const auto n = numberOf(row.text)) {
        row.numbers.append(*n);
    }
    return row;
}

Comparison Comparison::parse(QStringView word)
{
    static constexpr struct {
        QStringView token;
        Op op;
    } operators[] = { { u">=", Ge }, { u">", Gt }, { u"<=", Le }, { u"<", Lt } };
    for (const auto &o : operators) {
        const qsizetype at = word.indexOf(o.token);
        if (at < 0)
            continue;
        QStringView operand = word.mid(at + o.token.size());
        if (const qsizetype end = operand.indexOf(o.token); end >= 0)
            operand = operand.left(end);
        const auto number = numberOf(operand);
        return number ? Comparison { o.op, *number } : Comparison {};
    }
    return {};
}

bool Comparison::holdsFor(double value) const
{
    switch (op) {
    case Ge:
        return value >= operand;
    case Gt:
        return value > operand;
    case Le:
        return value <= operand;
    case Lt:
        return value < operand;
    case None:
        break;
    }
    return false;
}

Filter::Filter(const QString &text)
    : m_text(text.simplified())
{
    if (m_text.isEmpty())
        return;
    for (const QStringView word : QStringView(m_text).split(u' ', Qt::SkipEmptyParts)) {
        const Word w { folded(word), Comparison::parse(word) };
        m_anyComparison = m_anyComparison || w.comparison.op != Comparison::None;
        m_words.append(w);
    }
    m_whole = Comparison::parse(m_text);

    // Most filter texts are plain words: those are looked for as they are, which is what the
    // expression would match, without running an expression over every row.
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    const bool plain
        = std::none_of(m_text.cbegin(), m_text.cend(), [](QChar c) { return special.contains(c); });
    if (!plain) {
        m_expression = QRegularExpression(m_text, QRegularExpression::CaseInsensitiveOption);
        m_useExpression = m_expression.isValid();
        if (m_useExpression)
            m_expression.optimize();
    }
    if (!m_useExpression)
        m_literal = folded(m_text);
}

bool Filter::accepts(const Row &row) const
{
    if (isEmpty())
        return true;
    return row.kind == Row::Cells ? acceptsCells(row) : acceptsText(row);
}

bool Filter::acceptsFolded(Row::Kind kind, QStringView foldedText) const
{
    if (isEmpty())
        return true;
    if (kind != Row::Cells)
        return occurs(m_literal, foldedText);
    for (const Word &w : m_words) {
        if (occurs(w.text, foldedText))
            return true;
    }
    return false;
}

bool Filter::narrows(const Filter &wider) const
{
    if (wider.isEmpty())
        return true;
    if (isEmpty() || !isPlain() || !wider.isPlain() || m_words.size() != wider.m_words.size())
        return false;
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (!m_words[i].text.contains(wider.m_words[i].text))
            return false;
    }
    return m_literal.contains(wider.m_literal);
}

bool Filter::acceptsCells(const Row &row) const
{
    for (const Word &w : m_words) {
        if (occurs(w.text, row.foldedText))
            return true;
    }
    if (!m_anyComparison)
        return false;
    for (const Word &w : m_words) {
        if (w.comparison.op == Comparison::None)
            continue;
        for (const double n : row.numbers) {
            if (w.comparison.holdsFor(n))
                return true;
        }
    }
    return false;
}

bool Filter::acceptsText(const Row &row) const
{
    if (m_whole.op != Comparison::None && !row.numbers.isEmpty() && m_whole.holdsFor(row.numbers[0]))
        return true;
    if (m_useExpression)
        return m_expression.match(row.text).hasMatch();
    return occurs(m_literal, row.foldedText);
}

int compare(const SortKey &left, const SortKey &right)
{
    if (left.number && right.number)
        return *left.number < *right.number ? -1 : (*right.number < *left.number ? 1 : 0);
    if (left.collation && right.collation)
        return left.collation->compare(*right.collation);
    return 0;
}

} // namespace listrows

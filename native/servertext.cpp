#include "servertext.h"

#include "jsonreader.h"
#include "richtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QLocale>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace servertext {

namespace {

const QString cutMark = QStringLiteral(" [\u2026]");

// Whether nothing in the text can cost more than a letter: Latin, its marks and blanks come
// after these, and nothing below them goes on a letter or turns the direction.
bool plainly(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

// A picture written into its address, which is never laid out as text and must stay whole.
bool isDataPicture(QStringView text)
{
    if (!text.startsWith(u"data:image/", Qt::CaseInsensitive))
        return false;
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

// Looks for the longest text of a JSON value, member names included.
class Longest : public jsonreader::Builder {
public:
    qsizetype longest = 0;

    void text(QStringView value) override { longest = std::max(longest, value.size()); }
    void number(double) override { }
    void boolean(bool) override { }
    void null() override { }
    void beginArray() override { }
    void endArray() override { }
    void beginObject() override { }
    void key(QStringView name) override { longest = std::max(longest, name.size()); }
    void endObject() override { }
};

// A JSON array or object whose own texts are each within a value's bound: the page reads it
// apart and lays out its texts, not the whole.
bool isJsonText(QStringView text)
{
    const QStringView t = text.trimmed();
    if (!t.startsWith(u'[') && !t.startsWith(u'{'))
        return false;
    Longest texts;
    return jsonreader::read(t, texts) && texts.longest <= mostCharacters;
}

bool startsJson(QStringView text)
{
    const QStringView t = text.trimmed();
    return t.startsWith(u'[') || t.startsWith(u'{');
}

// What a character's items and marks are judged by.
struct Facts {
    char32_t code = 0xffffffff;
    bool goesWithLetter = false;
    QChar::Script script = QChar::Script_Unknown;
    QChar::Direction direction = QChar::DirL;
};

// Qt's tables looked up once for each character a text repeats: a hostile text is thousands of
// a few characters, and each of their facts is a lookup of its own.
class FactsOf {
public:
    const Facts &operator()(char32_t c)
    {
        if (m_last->code == c)
            return *m_last;
        Facts &f = m_facts[(c ^ (c >> 6)) & (m_facts.size() - 1)];
        if (f.code != c)
            f = Facts { c, richtext::LetterMarks::goesWithLetter(c), QChar::script(c), QChar::direction(c) };
        m_last = &f;
        return f;
    }

private:
    std::array<Facts, 64> m_facts {};
    const Facts *m_last = m_facts.data();
};

// Where Qt starts an item of its own: it lays each run of one script and one direction out as
// an item, and each direction control starts one.
struct ItemRun {
    qsizetype items = 1;
    QChar::Script script = QChar::Script_Unknown;
    int direction = -1; // 0 left to right, 1 right to left

    // Whether an ASCII character, the next one, starts the item past the most.
    bool passes(char16_t c)
    {
        // Other ASCII characters have no script and no direction of their own.
        if (!((c | 0x20) >= u'a' && (c | 0x20) <= u'z'))
            return false;
        const bool starts = (script != QChar::Script_Unknown && script != QChar::Script_Latin) || direction == 1;
        script = QChar::Script_Latin;
        direction = 0;
        return starts && ++items > mostItems;
    }
    // The same for any character.
    bool passes(const Facts &c)
    {
        bool starts = false;
        if (c.script != QChar::Script_Common && c.script != QChar::Script_Inherited && c.script != QChar::Script_Unknown) {
            starts = script != QChar::Script_Unknown && c.script != script;
            script = c.script;
        }
        switch (c.direction) {
        case QChar::DirL:
            starts = starts || direction == 1;
            direction = 0;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            starts = starts || direction == 0;
            direction = 1;
            break;
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            starts = true;
            break;
        default:
            break;
        }
        return starts && ++items > mostItems;
    }
};

// The code point at `i` and how many units it takes.
char32_t codeAt(QStringView text, qsizetype i, qsizetype &unit)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        unit = 2;
        return QChar::surrogateToUcs4(c, text[i + 1].unicode());
    }
    unit = 1;
    return c;
}

// Where the item past the most starts; the whole length when within.
qsizetype itemsEnd(QStringView text)
{
    ItemRun run;
    FactsOf facts;
    qsizetype unit = 1;
    for (qsizetype i = 0; i < text.size(); i += unit) {
        const char32_t c = codeAt(text, i, unit);
        if (c < 0x80 ? run.passes(char16_t(c)) : run.passes(facts(c)))
            return i;
    }
    return text.size();
}

// The text with no more marks on a letter than richtext::plainText leaves it, without the break
// chances the plain text adds (an id or a JSON text must come back as it was written), and
// where the item past the most starts in what is kept: one pass, which a text past the items
// ends early, so that a hostile text costs a few nanoseconds a character.
struct Kept {
    QString text;
    bool marksTaken = false;
    qsizetype itemsEnd = -1; // -1: within
};

Kept kept(QStringView looked, qsizetype most)
{
    Kept k;
    richtext::LetterMarks letter;
    ItemRun items;
    qsizetype copied = 0; // of `looked`: what k.text holds up to, once marks were taken
    qsizetype unit = 1;
    qsizetype i = 0;
    FactsOf facts;
    for (; i < looked.size(); i += unit) {
        const char32_t c = codeAt(looked, i, unit);
        const Facts *f = c < 0x80 ? nullptr : &facts(c);
        bool onLetter = false;
        if (!(f ? letter.take(c, f->goesWithLetter, onLetter) : letter.take(c, onLetter))) {
            if (!k.marksTaken)
                k.text.reserve(looked.size());
            k.marksTaken = true;
            k.text += looked.sliced(copied, i - copied);
            copied = i + unit;
            continue;
        }
        // Counted here only while the kept text is the looked one: characters around a mark
        // taken out may come together as one (two halves of a pair), and are counted on the
        // kept text afterwards.
        if (!k.marksTaken && k.itemsEnd < 0 && (f ? items.passes(*f) : items.passes(char16_t(c)))) {
            k.itemsEnd = i;
            // A cut well within the most is where the text ends, whatever follows.
            if (i < most - 1)
                break;
        }
    }
    if (k.marksTaken) {
        k.text += looked.sliced(copied);
        k.itemsEnd = -1;
    } else {
        k.text = looked.first(i).toString();
    }
    return k;
}

// Ends before `at`, never inside a surrogate pair.
qsizetype cutAt(QStringView text, qsizetype at)
{
    if (at > 0 && at < text.size() && text[at - 1].isHighSurrogate())
        --at;
    return at;
}

// The cuts made so far, each by the characters before its mark (at most `tailLength`) with the
// mark: what no text holds unless it came from that cut. Readers may run on several threads.
constexpr qsizetype tailLength = 32;

struct Cuts {
    QMutex lock;
    QSet<QString> tails;
    QSet<qsizetype> lengths; // the tails' lengths, the mark included
};

Cuts &cuts()
{
    static Cuts all;
    return all;
}

void rememberCut(QStringView out)
{
    const QStringView tail = out.last(std::min(out.size(), tailLength + cutMark.size()));
    Cuts &c = cuts();
    const QMutexLocker locker(&c.lock);
    c.tails.insert(tail.toString());
    c.lengths.insert(tail.size());
}

bool holdsRememberedCut(QStringView text)
{
    Cuts &c = cuts();
    const QMutexLocker locker(&c.lock);
    if (c.tails.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(cutMark); at >= 0; at = text.indexOf(cutMark, at + 1)) {
        const qsizetype end = at + cutMark.size();
        for (const qsizetype length : std::as_const(c.lengths)) {
            if (length <= end && c.tails.contains(text.sliced(end - length, length).toString()))
                return true;
        }
    }
    return false;
}

} // namespace

bool plainlyWithin(QStringView text)
{
    return text.size() <= mostCharacters && plainly(text);
}

static QString jsonTextBounded(QStringView text);
static QString boundedTo(const QString &value, qsizetype mostText);

namespace {

// A JSON text written again, compact, with each of its texts (member names included) bounded
// to `mostText`: members in the order written, duplicates kept, so that the page reads it as
// the server wrote it. The writing stops once past a JSON text's bound.
class Rewriter : public jsonreader::Builder {
public:
    explicit Rewriter(qsizetype mostText)
        : m_mostText(mostText)
    {
    }

    QString out;
    bool changed = false; // a text of its own was bounded
    bool over = false; // past a JSON text's bound: `out` is left unfinished
    qsizetype longest = 0; // of its own texts
    qsizetype least = 0; // what any writing of it takes, whatever its texts are cut to

    void text(QStringView value) override
    {
        separate();
        string(value);
    }
    void number(double value) override
    {
        separate();
        // As JSON.parse reads it back: an integer as one, others at their shortest.
        if (!std::isfinite(value))
            put(value > 0 ? u"1e999" : u"-1e999");
        else if (value == std::floor(value) && std::abs(value) < 9007199254740992.0)
            put(QString::number(qint64(value)));
        else
            put(QString::number(value, 'g', QLocale::FloatingPointShortest));
    }
    void boolean(bool value) override
    {
        separate();
        put(value ? u"true" : u"false");
    }
    void null() override
    {
        separate();
        put(u"null");
    }
    void beginArray() override
    {
        separate();
        put(u"[");
        m_first.append(true);
    }
    void endArray() override
    {
        put(u"]");
        m_first.removeLast();
    }
    void beginObject() override
    {
        separate();
        put(u"{");
        m_first.append(true);
    }
    void key(QStringView name) override
    {
        separate();
        string(name);
        put(u":");
        m_afterKey = true;
    }
    void endObject() override
    {
        put(u"}");
        m_first.removeLast();
    }

private:
    void separate()
    {
        if (m_afterKey)
            m_afterKey = false;
        else if (!m_first.isEmpty() && !std::exchange(m_first.last(), false))
            put(u",");
    }
    void put(QStringView written)
    {
        least += written.size();
        if (!over)
            out += written;
        over = over || out.size() > mostJsonCharacters;
    }
    void string(QStringView value)
    {
        longest = std::max(longest, value.size());
        least += 2;
        if (over)
            return;
        QString within;
        if (value.size() > m_mostText || !plainly(value)) {
            within = boundedTo(value.toString(), m_mostText);
            changed = changed || within != value;
            value = within;
        }
        out += u'"';
        qsizetype copied = 0;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            if (c >= 0x20 && c != u'"' && c != u'\\')
                continue;
            out += value.sliced(copied, i - copied);
            copied = i + 1;
            switch (c) {
            case u'"': out += u"\\\""; break;
            case u'\\': out += u"\\\\"; break;
            case u'\b': out += u"\\b"; break;
            case u'\f': out += u"\\f"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\t': out += u"\\t"; break;
            default: out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
            }
        }
        out += value.sliced(copied);
        out += u'"';
        over = out.size() > mostJsonCharacters;
    }

    qsizetype m_mostText;
    QList<bool> m_first; // per open array or object: nothing written in it yet
    bool m_afterKey = false;
};

enum class JsonRead { Declined, Within, Written };

// A JSON text (unmarked) as it may be kept: whole when each of its own texts is within a value's
// bound and the whole within a JSON text's (`Within`), else written again with its texts bounded
// to a value's bound, or less until it fits (`Written`, into `written`; null when no writing
// fits). Cut as a whole, it would no longer be JSON and the page would show nothing of it (a
// row with no cells); its own texts, not the whole, are what the page lays out.
JsonRead jsonBounded(QStringView text, QString &written, qsizetype &longest)
{
    const QStringView t = text.trimmed();
    // Plain characters: only a text's length can pass (a row's cells with a long remark).
    if (text.size() <= mostJsonCharacters && plainly(text)) {
        Longest texts;
        if (!jsonreader::read(t, texts))
            return JsonRead::Declined;
        longest = texts.longest;
        if (texts.longest <= mostCharacters)
            return JsonRead::Within;
    }
    for (qsizetype mostText = mostCharacters; mostText >= 64; mostText /= 2) {
        Rewriter w(mostText);
        if (!jsonreader::read(t, w))
            return JsonRead::Declined;
        if (mostText == mostCharacters) {
            longest = w.longest;
            if (!w.changed && !w.over && text.size() <= mostJsonCharacters)
                return JsonRead::Within;
        }
        if (!w.over) {
            written = std::move(w.out);
            return JsonRead::Written;
        }
        if (w.least > mostJsonCharacters)
            break;
    }
    written = QString();
    return JsonRead::Written;
}

} // namespace

// A value held to `mostText` characters (a value's bound, or less for the texts of a JSON text
// written again).
static QString boundedAnew(const QString &value, qsizetype mostText);

static QString boundedTo(const QString &value, qsizetype mostText)
{
    if (value.size() <= mostText && plainly(value))
        return value;
    if (isDataPicture(value))
        return value;
    // A row sends its remark twice, as a member and in its cells' JSON text: the last two long
    // texts bounded (a JSON text and a text of its own) are not bounded again.
    struct Last {
        QString value;
        qsizetype mostText = 0;
        QString bounded;
    };
    thread_local std::array<Last, 2> last; // the one used last first
    if (value.size() < 256)
        return boundedAnew(value, mostText);
    for (size_t i = 0; i < last.size(); ++i) {
        if (last[i].mostText == mostText && last[i].value == value) {
            std::rotate(last.begin(), last.begin() + i, last.begin() + i + 1);
            return last[0].bounded;
        }
    }
    QString bounded = boundedAnew(value, mostText);
    std::rotate(last.begin(), last.end() - 1, last.end());
    last[0] = Last { value, mostText, bounded };
    return bounded;
}

static QString boundedAnew(const QString &value, qsizetype mostText)
{
    // A text cut before is cut at the same place again.
    QStringView text(value);
    const bool marked = text.endsWith(cutMark);
    if (marked)
        text.chop(cutMark.size());
    qsizetype most = mostText;
    bool declined = false; // a JSON text the reader leaves to Qt's
    if (mostText == mostCharacters && startsJson(text)) {
        if (marked) {
            if (text.size() > mostCharacters && isJsonText(text))
                most = mostJsonCharacters;
        } else {
            QString written;
            qsizetype longest = 0;
            switch (jsonBounded(text, written, longest)) {
            case JsonRead::Within:
                return value;
            case JsonRead::Written:
                if (!written.isNull())
                    return written;
                // Even short texts do not fit: cut as a whole.
                if (longest <= mostCharacters)
                    most = mostJsonCharacters;
                break;
            case JsonRead::Declined:
                declined = true;
                if (text.size() > mostText) {
                    written = jsonTextBounded(text);
                    if (!written.isNull())
                        return written;
                }
                break;
            }
        }
    }
    // Marks dropped first, from a little more than is kept: what follows is cut anyway.
    const QStringView looked = text.first(std::min(text.size(), most + 1));
    Kept k = kept(looked, most);
    QString out = std::move(k.text);
    // Marks taken off a letter change the value as much as characters cut off its end.
    if (k.marksTaken && declined && looked.size() == text.size()) {
        const QString written = jsonTextBounded(text);
        if (!written.isNull())
            return written;
    }
    bool cut = looked.size() < text.size() || k.marksTaken;
    if (out.size() > most) {
        out.truncate(cutAt(out, most));
        cut = true;
    }
    const qsizetype end = k.marksTaken ? itemsEnd(out) : k.itemsEnd;
    if (end >= 0 && end <= out.size() && (end < out.size() || !k.marksTaken)) {
        out.truncate(cutAt(out, end));
        cut = true;
    }
    if (!cut && !marked)
        return value;
    out += cutMark;
    if (cut)
        rememberCut(out);
    return out;
}

static QJsonValue boundedTo(const QJsonValue &value, qsizetype mostText)
{
    switch (value.type()) {
    case QJsonValue::String:
        return boundedTo(value.toString(), mostText);
    case QJsonValue::Array: {
        QJsonArray array;
        for (const QJsonValue v : value.toArray())
            array.append(boundedTo(v, mostText));
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object;
        const QJsonObject source = value.toObject();
        for (auto i = source.begin(); i != source.end(); ++i)
            object.insert(boundedTo(i.key(), mostText), boundedTo(i.value(), mostText));
        return object;
    }
    default:
        return value;
    }
}

QString bounded(const QString &value)
{
    return boundedTo(value, mostCharacters);
}

QJsonValue bounded(const QJsonValue &value)
{
    return boundedTo(value, mostCharacters);
}

bool carriesCut(QStringView text)
{
    if (!text.contains(cutMark))
        return false;
    if (holdsRememberedCut(text))
        return true;
    // A JSON text writes a cut text's quotes and backslashes escaped: read, its texts are seen
    // as they were given out.
    const QStringView t = text.trimmed();
    if (!t.startsWith(u'[') && !t.startsWith(u'{'))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(t.toUtf8());
    if (document.isArray())
        return carriesCut(QJsonValue(document.array()));
    return document.isObject() && carriesCut(QJsonValue(document.object()));
}

bool carriesCut(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return carriesCut(value.toString());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue &v) { return carriesCut(v); });
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto i = object.begin(); i != object.end(); ++i) {
            if (carriesCut(i.key()) || carriesCut(i.value()))
                return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// The same as jsonBounded, by Qt's reader, for a JSON text the program's reader declines (a
// "__proto__" member, deeper than it reads): Qt's writer orders the members and keeps one of
// each name. A null string when even short texts do not fit.
static QString jsonTextBounded(QStringView text)
{
    const QStringView t = text.trimmed();
    if (!t.startsWith(u'[') && !t.startsWith(u'{'))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(t.toUtf8());
    if (document.isNull())
        return {};
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    for (qsizetype mostText = mostCharacters; mostText >= 64; mostText /= 2) {
        const QJsonValue within = boundedTo(value, mostText);
        const QJsonDocument written = within.isArray() ? QJsonDocument(within.toArray())
                                                       : QJsonDocument(within.toObject());
        const QString out = QString::fromUtf8(written.toJson(QJsonDocument::Compact));
        if (out.size() <= mostJsonCharacters)
            return out;
    }
    return {};
}

} // namespace servertext

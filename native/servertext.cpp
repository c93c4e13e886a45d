#include "servertext.h"

#include "jsonreader.h"
#include "richtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QMutex>
#include <QSet>

#include <algorithm>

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

// The text with no more marks on a letter than richtext::plainText leaves it: its characters
// that the plain text keeps, without the break chances the plain text adds (an id or a JSON
// text must come back as it was written).
QString withMarksBounded(QStringView text)
{
    const QString shaped = richtext::plainText(text);
    QString out;
    out.reserve(text.size());
    qsizetype j = 0;
    for (qsizetype i = 0; i < shaped.size() && j < text.size();) {
        if (shaped[i] == text[j]) {
            out += shaped[i];
            ++i;
            ++j;
        } else if (shaped[i] == QChar(0x200b)) {
            ++i; // a break chance it added
        } else {
            ++j; // a mark it dropped
        }
    }
    return out;
}

// Where the item past the most starts: Qt lays each run of one script and one direction out as
// an item of its own, and each direction control starts one. The whole length when within.
qsizetype itemsEnd(QStringView text)
{
    qsizetype items = 1;
    QChar::Script script = QChar::Script_Unknown;
    int direction = -1; // 0 left to right, 1 right to left
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype unit = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            unit = 2;
        }
        bool starts = false;
        const QChar::Script s = QChar::script(c);
        if (s != QChar::Script_Common && s != QChar::Script_Inherited && s != QChar::Script_Unknown) {
            starts = script != QChar::Script_Unknown && s != script;
            script = s;
        }
        switch (QChar::direction(c)) {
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
        if (starts && ++items > mostItems)
            return i;
        i += unit;
    }
    return text.size();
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

// A value held to `mostText` characters (a value's bound, or less for the texts of a JSON text
// written again).
static QString boundedTo(const QString &value, qsizetype mostText)
{
    if (value.size() <= mostText && plainly(value))
        return value;
    if (isDataPicture(value))
        return value;
    // A text cut before is cut at the same place again.
    QStringView text(value);
    const bool marked = text.endsWith(cutMark);
    if (marked)
        text.chop(cutMark.size());
    const bool json = mostText == mostCharacters && text.size() > mostCharacters && isJsonText(text);
    // A JSON text of plain characters within its bound comes back as it is (a table row's
    // cells with a long remark): nothing in it goes on a letter or starts an item of its own,
    // so the passes below would give it back unchanged, at a cost of tens of microseconds a row.
    if (json && !marked && text.size() <= mostJsonCharacters && plainly(text))
        return value;
    if (!json && !marked && text.size() > mostText) {
        const QString written = jsonTextBounded(text);
        if (!written.isNull())
            return written;
    }
    const qsizetype most = json ? mostJsonCharacters : mostText;
    // Marks dropped first, from a little more than is kept: what follows is cut anyway.
    const QStringView looked = text.first(std::min(text.size(), most + 1));
    QString out = withMarksBounded(looked);
    // Marks taken off a letter change the value as much as characters cut off its end. Taken
    // out of a JSON text's own texts, they are cut there: the whole stays JSON.
    const bool marksTaken = out.size() < looked.size();
    if (marksTaken && !marked && looked.size() == text.size()) {
        const QString written = jsonTextBounded(text);
        if (!written.isNull())
            return written;
    }
    bool cut = looked.size() < text.size() || marksTaken;
    if (out.size() > most) {
        out.truncate(cutAt(out, most));
        cut = true;
    }
    const qsizetype end = itemsEnd(out);
    if (end < out.size()) {
        out.truncate(cutAt(out, end));
        cut = true;
    }
    if (!cut && !marked)
        return value;
    if (cut || marked)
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

// A JSON text with a text of its own past a value's bound: cut as a whole, it would no longer be
// JSON and the page would show nothing of it (a row with no cells). It is written again with
// each of its texts bounded, to a value's bound or less, until it fits a JSON text's bound; a
// null string when even short texts do not fit.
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

#include "jsonreadertype.h"

#include "jsonreader.h"
#include "network.h"
#include "servertext.h"

#include <QHash>
#include <QJSEngine>
#include <QList>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Beyond these, objects are made member by member: a function per shape costs more than it
// saves for rare or very wide shapes.
constexpr int maxShapes = 256;
constexpr int maxShapeMembers = 64;
// The places of arrays and objects whose last text is remembered.
constexpr int maxRemembered = 64;

// Makes the script values, innermost first. The values of every open array and object wait
// on one stack; an object's member names are taken from the last shape made when they match
// it, so that the rows of a list, all of one shape, make no name of their own.
class ValueBuilder : public jsonreader::Builder {
public:
    // `bounded`: the texts it is given are already held to the server text's bounds.
    ValueBuilder(QJSEngine *engine, JsonReader::Shapes &shapes, bool bounded = false)
        : m_engine(engine)
        , m_shapes(shapes)
        , m_bounded(bounded)
    {
    }

    QJSValue result() const { return m_result; }

    // A text equal to the last one at the same place of an array or object (a class, a
    // status, repeated down a list) is the same script string again: no text nor script
    // string is made for it.
    void text(QStringView value) override
    {
        if (!m_bounded && !servertext::plainlyWithin(value)) {
            add(QJSValue(servertext::bounded(value.toString())));
            return;
        }
        const qsizetype place = m_values.size() - (m_frames.isEmpty() ? 0 : m_frames.last().first);
        if (place >= maxRemembered) {
            add(QJSValue(value.toString()));
            return;
        }
        if (m_remembered.size() <= place)
            m_remembered.resize(place + 1);
        Remembered &r = m_remembered[place];
        if (!r.script.isString() || r.text != value) {
            r.text = value.toString();
            r.script = m_engine->toScriptValue(r.text);
        }
        add(r.script);
    }
    void number(double value) override { add(QJSValue(value)); }
    void boolean(bool value) override { add(QJSValue(value)); }
    void null() override { add(QJSValue(QJSValue::NullValue)); }
    void beginArray() override { m_frames.append(Frame { m_values.size(), {} }); }
    void endArray() override
    {
        const Frame frame = m_frames.takeLast();
        QJSValue array = m_engine->newArray(uint(m_values.size() - frame.first));
        for (qsizetype i = frame.first; i < m_values.size(); ++i)
            array.setProperty(quint32(i - frame.first), m_values[i]);
        m_values.resize(frame.first);
        add(array);
    }
    void beginObject() override
    {
        m_frames.append(Frame { m_values.size(), {} });
        m_frames.last().keys.reserve(m_shapes.lastKeys.size());
    }
    void key(QStringView name) override
    {
        QStringList &keys = m_frames.last().keys;
        const QStringList &last = m_shapes.lastKeys;
        if (keys.size() < last.size() && last[keys.size()] == name)
            keys.append(last[keys.size()]);
        else if (!m_bounded && !servertext::plainlyWithin(name))
            keys.append(servertext::bounded(name.toString()));
        else
            keys.append(name.toString());
    }
    void endObject() override
    {
        const Frame frame = m_frames.takeLast();
        const QJSValueList values(m_values.cbegin() + frame.first, m_values.cend());
        m_values.resize(frame.first);
        QJSValue make = m_shapes.find(frame.keys, m_engine);
        QJSValue object;
        if (make.isCallable()) {
            object = make.call(values);
        } else {
            object = m_engine->newObject();
            for (qsizetype i = 0; i < values.size(); ++i)
                object.setProperty(frame.keys[i], values[i]);
        }
        add(object);
    }

private:
    struct Frame {
        qsizetype first; // of its values on the stack
        QStringList keys;
    };

    void add(QJSValue value)
    {
        if (m_frames.isEmpty()) {
            m_result = std::move(value);
            return;
        }
        m_values.append(std::move(value));
    }

    struct Remembered {
        QString text;
        QJSValue script;
    };

    QJSEngine *m_engine;
    JsonReader::Shapes &m_shapes;
    bool m_bounded;
    QList<Remembered> m_remembered; // per place in an array or object
    QList<Frame> m_frames;
    QJSValueList m_values;
    QJSValue m_result;
};

} // namespace

// A piece of a reply read away from the window's thread: its value's parts in text order, each
// text already bounded, to be made into script values on the engine's thread; or its text, when
// the reader declines it.
class PieceRead : public jsonreader::Builder {
public:
    static PieceRead of(const QByteArray &buffer, qsizetype from, qsizetype length)
    {
        PieceRead read;
        const QByteArrayView piece = QByteArrayView(buffer).sliced(from, length);
        // A piece that starts with a byte order mark is left whole to the script.
        if (!piece.startsWith("\xEF\xBB\xBF")) {
            read.m_decoded = QString(piece.size(), Qt::Uninitialized); // UTF-16 is never longer than its UTF-8
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QChar *end = decoder.appendToBuffer(read.m_decoded.data(), piece);
            // What holds no object is left to the script as text too, which tells it apart.
            read.m_declined = !jsonreader::read(QStringView(read.m_decoded.constData(), end), read)
                || read.m_parts.isEmpty() || read.m_parts.first().kind != Part::BeginObject;
        }
        if (read.m_declined) {
            read = PieceRead();
            read.m_declinedText = QString::fromUtf8(piece);
        }
        return read;
    }

    // The piece's value made by builder; false when the reader declined it.
    bool replay(jsonreader::Builder &builder) const
    {
        if (m_declined)
            return false;
        for (const Part &p : m_parts) {
            switch (p.kind) {
            case Part::Text:
                builder.text(QStringView(p.decoded ? m_decoded : m_texts).sliced(p.from, p.length));
                break;
            case Part::Key:
                builder.key(QStringView(p.decoded ? m_decoded : m_texts).sliced(p.from, p.length));
                break;
            case Part::Number:
                builder.number(p.number);
                break;
            case Part::True:
            case Part::False:
                builder.boolean(p.kind == Part::True);
                break;
            case Part::Null:
                builder.null();
                break;
            case Part::BeginArray:
                builder.beginArray();
                break;
            case Part::EndArray:
                builder.endArray();
                break;
            case Part::BeginObject:
                builder.beginObject();
                break;
            case Part::EndObject:
                builder.endObject();
                break;
            }
        }
        return true;
    }

    const QString &declinedText() const { return m_declinedText; }

    void text(QStringView value) override { addText(Part::Text, value); }
    void number(double value) override { m_parts.append(Part { Part::Number, false, 0, 0, value }); }
    void boolean(bool value) override { m_parts.append(Part { value ? Part::True : Part::False }); }
    void null() override { m_parts.append(Part { Part::Null }); }
    void beginArray() override { m_parts.append(Part { Part::BeginArray }); }
    void endArray() override { m_parts.append(Part { Part::EndArray }); }
    void beginObject() override { m_parts.append(Part { Part::BeginObject }); }
    void key(QStringView name) override { addText(Part::Key, name); }
    void endObject() override { m_parts.append(Part { Part::EndObject }); }

private:
    struct Part {
        enum Kind : quint8 { Text, Key, Number, True, False, Null, BeginArray, EndArray, BeginObject, EndObject };
        Kind kind;
        bool decoded = false; // a text or a key as it stands in m_decoded, else in m_texts
        qsizetype from = 0;
        qsizetype length = 0;
        double number = 0;
    };

    void addText(Part::Kind kind, QStringView value)
    {
        const QChar *decoded = m_decoded.constData();
        if (servertext::plainlyWithin(value) && value.data() >= decoded
            && value.data() + value.size() <= decoded + m_decoded.size()) {
            m_parts.append(Part { kind, true, value.data() - decoded, value.size() });
            return;
        }
        const qsizetype from = m_texts.size();
        if (servertext::plainlyWithin(value))
            m_texts += value;
        else
            m_texts += servertext::bounded(value.toString());
        m_parts.append(Part { kind, false, from, m_texts.size() - from });
    }

    QList<Part> m_parts;
    QString m_decoded; // the piece's text, where most texts and keys are read as they stand
    QString m_texts; // the others (escaped, or bounded), one after the other
    bool m_declined = true;
    QString m_declinedText;
};

namespace {

// A member name as a script string literal of escapes only, whatever it holds.
QString literal(const QString &name)
{
    QString s = QStringLiteral("\"");
    for (const QChar c : name)
        s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return s + QLatin1Char('"');
}

} // namespace

JsonReader::JsonReader(QObject *parent)
    : QObject(parent)
{
}

QJSValue JsonReader::Shapes::find(const QStringList &keys, QJSEngine *engine)
{
    if (keys == lastKeys)
        return lastMake;
    if (keys.size() > maxShapeMembers)
        return {};
    QString signature;
    for (const QString &k : keys)
        signature += QString::number(k.size()) + QLatin1Char(':') + k;
    auto found = made.constFind(signature);
    if (found == made.cend()) {
        if (made.size() >= maxShapes)
            return {};
        QString source = QStringLiteral("(function(");
        for (qsizetype i = 0; i < keys.size(); ++i)
            source += (i > 0 ? QStringLiteral(",v") : QStringLiteral("v")) + QString::number(i);
        source += QStringLiteral(") { return {");
        for (qsizetype i = 0; i < keys.size(); ++i)
            source += (i > 0 ? QStringLiteral(",") : QString()) + literal(keys[i]) + QStringLiteral(":v") + QString::number(i);
        source += QStringLiteral("} })");
        found = made.insert(signature, engine->evaluate(source));
    }
    lastKeys = keys;
    lastMake = *found;
    return lastMake;
}

QJSValue JsonReader::objectOf(QStringView text)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    ValueBuilder builder(engine, m_shapes);
    if (!jsonreader::read(text, builder))
        return QJSValue(QJSValue::NullValue);
    const QJSValue value = builder.result();
    return value.isObject() && !value.isArray() ? value : QJSValue(QJSValue::NullValue);
}

QJSValue JsonReader::objet(const QString &texte)
{
    return objectOf(texte);
}

QJSValue JsonReader::morceaux(const QString &corps, const QString &separateur)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    const QList<QStringView> pieces = jsonreader::pieces(corps, separateur);
    QJSValue result = engine->newArray(uint(pieces.size()));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QJSValue object = objectOf(pieces[i]);
        result.setProperty(quint32(i), object.isNull() ? QJSValue(pieces[i].toString()) : object);
    }
    return result;
}

MorceauxLus *JsonReader::lecteur(const QString &separateur)
{
    return new MorceauxLus(this, separateur); // no parent: the script owns it
}

QJSValue JsonReader::valueOf(const PieceRead &piece)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    ValueBuilder builder(engine, m_shapes, true);
    const QJSValue value = piece.replay(builder) ? builder.result() : QJSValue();
    return value.isObject() && !value.isArray() ? value : QJSValue(piece.declinedText());
}

MorceauxLus::MorceauxLus(JsonReader *reader, const QString &separator)
    : m_reader(reader)
    , m_separator(separator.toUtf8())
{
}

void MorceauxLus::ajouter(const QByteArray &lu)
{
    if (lu.isEmpty())
        return;
    m_reads.append(lu);
    // A separator may have begun in the read before.
    qsizetype from = std::max<qsizetype>(0, m_pending.size() - m_from - (m_separator.size() - 1));
    // A read that holds whole pieces is read where it is; only what follows its last separator
    // waits, copied, for the reads after it.
    if (m_from == m_pending.size()) {
        m_pending = lu;
    } else {
        m_pending.remove(0, m_from);
        m_pending += lu;
    }
    m_from = 0;
    if (m_separator.isEmpty())
        return;
    for (qsizetype at = m_pending.indexOf(m_separator, from); at >= 0; at = m_pending.indexOf(m_separator, from)) {
        readPiece(m_from, at - m_from);
        m_from = from = at + m_separator.size();
    }
}

void MorceauxLus::lire(QNetworkReply *reply)
{
    ajouter(network::takeBytes(reply));
}

QByteArray MorceauxLus::octets() const
{
    return m_reads.join();
}

QJSValue MorceauxLus::morceaux()
{
    readPiece(m_from, m_pending.size() - m_from);
    m_pending.clear();
    m_from = 0;
    m_reads.clear();
    const QList<QFuture<std::shared_ptr<const PieceRead>>> pieces = std::exchange(m_pieces, {});
    QJSEngine *engine = qjsEngine(this);
    if (!engine && m_reader)
        engine = qjsEngine(m_reader);
    if (!engine || !m_reader)
        return {};
    QJSValue result = engine->newArray(uint(pieces.size()));
    for (qsizetype i = 0; i < pieces.size(); ++i)
        result.setProperty(quint32(i), m_reader->valueOf(*pieces[i].result()));
    return result;
}

// Each piece is read on a thread of the pool as soon as it is whole (decoded, its texts
// bounded), and only made into script values here, in order, once the reply has ended.
void MorceauxLus::readPiece(qsizetype from, qsizetype length)
{
    const QByteArrayView piece = QByteArrayView(m_pending).sliced(from, length);
    if (std::all_of(piece.begin(), piece.end(), [](char c) { return jsonreader::isBlank(c); }))
        return;
    // The buffer is shared with the task, not copied: what follows in it is changed on a copy.
    m_pieces.append(QtConcurrent::run([buffer = m_pending, from, length] {
        return std::make_shared<const PieceRead>(PieceRead::of(buffer, from, length));
    }));
}

QString JsonReader::borne(const QString &texte) const
{
    return servertext::bounded(texte);
}

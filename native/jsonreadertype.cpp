#include "jsonreadertype.h"

#include "jsonreader.h"
#include "servertext.h"

#include <QHash>
#include <QJSEngine>
#include <QList>
#include <QStringDecoder>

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
    ValueBuilder(QJSEngine *engine, JsonReader::Shapes &shapes)
        : m_engine(engine)
        , m_shapes(shapes)
    {
    }

    QJSValue result() const { return m_result; }

    // A text equal to the last one at the same place of an array or object (a class, a
    // status, repeated down a list) is the same script string again: no text nor script
    // string is made for it.
    void text(QStringView value) override
    {
        if (!servertext::plainlyWithin(value)) {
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
        else if (!servertext::plainlyWithin(name))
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
    QList<Remembered> m_remembered; // per place in an array or object
    QList<Frame> m_frames;
    QJSValueList m_values;
    QJSValue m_result;
};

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

QJSValue JsonReader::morceauxLus(const QJSValue &lectures, const QString &separateur)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    QByteArrayList reads;
    const int count = lectures.property(QStringLiteral("length")).toInt();
    qsizetype size = 0;
    for (int i = 0; i < count; ++i) {
        reads.append(lectures.property(quint32(i)).toVariant().toByteArray());
        size += reads.last().size();
    }
    QByteArray body;
    body.reserve(size);
    for (const QByteArray &read : std::as_const(reads))
        body += read;
    reads.clear();
    const QByteArray separator = separateur.toUtf8();
    const QList<QByteArrayView> pieces = jsonreader::pieces(QByteArrayView(body), QByteArrayView(separator));
    qsizetype longest = 0;
    for (const QByteArrayView piece : pieces)
        longest = std::max(longest, piece.size());
    QString text(longest, Qt::Uninitialized); // UTF-16 is never longer than its UTF-8
    QJSValue result = engine->newArray(uint(pieces.size()));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArrayView piece = pieces[i];
        QJSValue object(QJSValue::NullValue);
        // A piece that starts with a byte order mark is left whole to the script.
        if (!piece.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QChar *end = decoder.appendToBuffer(text.data(), piece);
            object = objectOf(QStringView(text.constData(), end));
        }
        result.setProperty(quint32(i), object.isNull() ? QJSValue(QString::fromUtf8(piece)) : object);
    }
    return result;
}

QString JsonReader::borne(const QString &texte) const
{
    return servertext::bounded(texte);
}

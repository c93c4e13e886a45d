#include "jsonreadertype.h"

#include "jsonreader.h"

#include <QJSEngine>
#include <QList>
#include <QStringDecoder>

namespace {

// Beyond these, objects are made member by member: a function per shape costs more than it
// saves for rare or very wide shapes.
constexpr int maxShapes = 256;
constexpr int maxShapeMembers = 64;

// Makes the script values, innermost first.
class ValueBuilder : public jsonreader::Builder {
public:
    using MakeShape = std::function<QJSValue(const QStringList &)>;

    ValueBuilder(QJSEngine *engine, MakeShape makeShape)
        : m_engine(engine)
        , m_makeShape(std::move(makeShape))
    {
    }

    QJSValue result() const { return m_result; }

    void text(QString value) override { add(QJSValue(std::move(value))); }
    void number(double value) override { add(QJSValue(value)); }
    void boolean(bool value) override { add(QJSValue(value)); }
    void null() override { add(QJSValue(QJSValue::NullValue)); }
    void beginArray() override { m_frames.append(Frame { false, {}, {} }); }
    void endArray() override
    {
        Frame frame = m_frames.takeLast();
        QJSValue array = m_engine->newArray(uint(frame.values.size()));
        for (qsizetype i = 0; i < frame.values.size(); ++i)
            array.setProperty(quint32(i), frame.values[i]);
        add(array);
    }
    void beginObject() override { m_frames.append(Frame { true, {}, {} }); }
    void key(QString name) override { m_frames.last().keys.append(std::move(name)); }
    void endObject() override
    {
        Frame frame = m_frames.takeLast();
        QJSValue make = m_makeShape(frame.keys);
        if (make.isCallable()) {
            add(make.call(frame.values));
            return;
        }
        QJSValue object = m_engine->newObject();
        for (qsizetype i = 0; i < frame.values.size(); ++i)
            object.setProperty(frame.keys[i], frame.values[i]);
        add(object);
    }

private:
    struct Frame {
        bool object;
        QStringList keys;
        QJSValueList values;
    };

    void add(QJSValue value)
    {
        if (m_frames.isEmpty())
            m_result = std::move(value);
        else
            m_frames.last().values.append(std::move(value));
    }

    QJSEngine *m_engine;
    MakeShape m_makeShape;
    QList<Frame> m_frames;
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

QJSValue JsonReader::shape(const QStringList &keys)
{
    if (keys.size() > maxShapeMembers)
        return {};
    QString signature;
    for (const QString &k : keys)
        signature += QString::number(k.size()) + QLatin1Char(':') + k;
    if (const auto found = m_shapes.constFind(signature); found != m_shapes.cend())
        return *found;
    QJSEngine *engine = qjsEngine(this);
    if (!engine || m_shapes.size() >= maxShapes)
        return {};
    QString source = QStringLiteral("(function(");
    for (qsizetype i = 0; i < keys.size(); ++i)
        source += (i > 0 ? QStringLiteral(",v") : QStringLiteral("v")) + QString::number(i);
    source += QStringLiteral(") { return {");
    for (qsizetype i = 0; i < keys.size(); ++i)
        source += (i > 0 ? QStringLiteral(",") : QString()) + literal(keys[i]) + QStringLiteral(":v") + QString::number(i);
    source += QStringLiteral("} })");
    const QJSValue make = engine->evaluate(source);
    m_shapes.insert(signature, make);
    return make;
}

QJSValue JsonReader::objectOf(QStringView text)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    ValueBuilder builder(engine, [this](const QStringList &keys) { return shape(keys); });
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
    QByteArray body;
    const int count = lectures.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
        body += lectures.property(quint32(i)).toVariant().toByteArray();
    const QByteArray separator = separateur.toUtf8();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    QList<QByteArrayView> pieces;
    for (qsizetype from = 0; from <= body.size();) {
        qsizetype to = separator.isEmpty() ? -1 : body.indexOf(separator, from);
        if (to < 0)
            to = body.size();
        const QByteArrayView piece = QByteArrayView(body).sliced(from, to - from);
        if (!std::all_of(piece.begin(), piece.end(), blank))
            pieces.append(piece);
        if (to == body.size())
            break;
        from = to + separator.size();
    }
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

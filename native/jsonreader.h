#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

// Reads JSON text as the program's JavaScript JSON.parse does, for the screens' list replies:
// one pass over the text, strings seen in place (or decoded once when they hold escapes), the
// values handed to a builder in text order (an object's members in the order written, duplicates included).
// The reader takes strict JSON only; it declines whatever it does not take (anything that is
// no JSON, a "__proto__" member, nesting deeper than maxDepth), and the caller then leaves
// that text to JSON.parse, so that every text ends as JSON.parse would have it.
namespace jsonreader {

constexpr int maxDepth = 200;

// The value of one hexadecimal digit of a \u escape, or -1.
int hexDigit(char16_t c);

// Receives a value's parts in text order.
class Builder {
public:
    virtual ~Builder() = default;
    // A string value, valid only during the call.
    virtual void text(QStringView value) = 0;
    virtual void number(double value) = 0;
    virtual void boolean(bool value) = 0;
    virtual void null() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;
    virtual void beginObject() = 0;
    // The next value is this member's; the name is valid only during the call.
    virtual void key(QStringView name) = 0;
    virtual void endObject() = 0;
};

// Hands the value of json to builder; false when the reader declines the text (the builder
// may then have received a part of it, to be thrown away).
bool read(QStringView json, Builder &builder);

// A blank of JSON: space, tab, line feed, carriage return.
inline bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
inline bool isBlank(QChar c)
{
    return isBlank(c.unicode());
}
inline bool isBlank(char c)
{
    return isBlank(char16_t(uchar(c)));
}

// The pieces of a body cut by separator, in body order, without those that hold nothing but
// blanks of JSON; for a decoded text (QStringView) or a reply's bytes (QByteArrayView), where
// a separator and blanks of ASCII are the same bytes whatever the UTF-8 around them.
template <typename View>
QList<View> piecesOf(View body, View separator)
{
    QList<View> result;
    qsizetype from = 0;
    while (from <= body.size()) {
        qsizetype to = separator.isEmpty() ? -1 : body.indexOf(separator, from);
        if (to < 0)
            to = body.size();
        const View piece = body.sliced(from, to - from);
        if (!std::all_of(piece.begin(), piece.end(), [](auto c) { return isBlank(c); }))
            result.append(piece);
        from = to + separator.size();
        if (to == body.size())
            break;
    }
    return result;
}

inline QList<QStringView> pieces(QStringView body, QStringView separator)
{
    return piecesOf(body, separator);
}

} // namespace jsonreader
